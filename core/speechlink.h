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
  // --- per-game details ------------------------------------------------------------------
  // The running game may turn an announcement's key into the key that is spoken (the path is
  // the phrase file of the key in the seat's voice folder); the game object passes on its
  // record's slot (core/gamehooks.h: spokenkey).
  std::function<void(std::string& key, const std::string& path)> spokenkey;
  // Doppelkopf/Schafkopf: the full trick just went to seat 1 and no card moves (its short
  // bubble need not stay).
  std::function<bool()> trickwonbyseat1;
  // Poker: the speed factor while the human is out of the hand, else 0.
  std::function<double()> pokerspeed;
  // Blackjack: the seat's speech text (cut to 150 characters) for its seat panel.
  std::function<void(int seat, const std::string& text)> blackjacktext;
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
