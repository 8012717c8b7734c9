#pragma once
// What the sound container, the voice table and the speaking tools read of the running game:
// the game, the options and the window through central::sound() (core/outside_sound.h), the
// game's own details through its record.
#include <cstdint>
#include <functional>
#include <string>

namespace speech {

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
