#pragma once
// What the sound container, the voice table and the speaking tools read of the running game:
// the game, the options and the window through central::sound() (core/outside_sound.h); the
// per-game details through the links here, filled at start; a link that is not set answers
// with the value given here, so the sound units work alone (tests, tools).
#include <cstdint>
#include <functional>
#include <string>

namespace speech {

struct Links {
};

Links& links();

// Calls link f with args, or answers the fallback when the link is not set.
template <typename R, typename... A>
R linked(const std::function<R(A...)>& f, R fallback, A... args) {
  return f ? f(args...) : fallback;
}
// Forgets every link and clears the speech bubbles (bubbles.h).
void reset_for_test();

// The sound's answers (central::sound()).
int gameid();
int players();
int voiceofseat(int seat);
bool fastrun();
uint64_t now();
// Uniform random integer lo..hi, and a real in [0, 1).
int randomint(int lo, int hi);
double random01();
// Seeds the cosmetic generator (tests).
void seed(uint32_t value);
// An unattended run (the self-play) is a fast run whatever the window says.
void setunattended(bool on);

}  // namespace speech
