/*
 * Serves the time from platform ticks or, once faked, from a value held in the shared kvx() state.
 */
#include "framework/kvxclock.h"

#include "framework/kvxstate.h"
#include "platform/sys/clock.h"

namespace korvex::clock {

uint64_t now() { return kvx().clockfaked ? kvx().clocktime : sys::ticks(); }

void fake(uint64_t ms) {
  kvx().clockfaked = true;
  kvx().clocktime = ms;
}

void advance(uint64_t ms) { kvx().clocktime += ms; }

}  // namespace korvex::clock
