/*
 * Adds up milliseconds for numbered sections of a run and reports their shares of the whole. A
 * reset puts the run's start in slot 0 and clears the totals, pairs of start and stop fill them,
 * and the report divides by the time since slot 0. The free functions take the time as an
 * argument; the application's methods pass its own timer and the system ticks.
 */
#include "framework/kvxtimer.h"

#include <cmath>

#include "framework/korvex.h"
#include "platform/sys/clock.h"
#include "platform/sys/errors.h"

namespace korvex {

void timerreset(TKVXTimer& t, int32_t count, uint64_t now) {
  if (count > kTimerSections) sys::checkrange(count, 0, kTimerSections, "timerreset count");
  t.starts[0] = now;
  t.count = count;
  for (int32_t n = 1; n <= count; ++n) t.totals[static_cast<size_t>(n)] = 0;
}

void timerstart(TKVXTimer& t, int32_t section, uint64_t now) {
  sys::checkrange(section, 0, kTimerSections, "timerstart section");
  // Section 0 is the run itself: starting it again moves the base of the shares.
  t.starts[static_cast<size_t>(section)] = now;
}

// The start stays set after a stop, so a second stop without a new start counts the same stretch
// again.
void timerstop(TKVXTimer& t, int32_t section, uint64_t now) {
  sys::checkrange(section, 0, kTimerSections, "timerstop section");
  const size_t n = static_cast<size_t>(section);
  // 64-bit ticks do not wrap; a stop in its start's millisecond adds nothing.
  if (now > t.starts[n]) t.totals[n] += now - t.starts[n];
}

std::string timerreporttext(const TKVXTimer& t, uint64_t now) {
  const uint64_t total = now > t.starts[0] ? now - t.starts[0] : 0;
  std::string text = "Zeit gesamt: " + std::to_string(total) + " ms";
  for (int32_t n = 1; n <= t.count && n <= kTimerSections; ++n) {
    const size_t i = static_cast<size_t>(n);
    const float share = total > 0 ? static_cast<float>(t.totals[i]) / static_cast<float>(total) : 0.0f;
    // 500 of 2000 ms is a share of 0.25 and prints as 25.
    const auto percent = static_cast<long long>(std::nearbyint(share * 100.0f));
    text += "\n\r";
    text += "Nr. " + std::to_string(n) + " " + t.names[i] + ": " + std::to_string(percent) + " %";
  }
  return text;
}

// --- the application's timer -----------------------------------------------------------------

void TKVXApplication::timerreset(int32_t count) { korvex::timerreset(apptimer, count, sys::ticks()); }
// Without korvex:: the name would find this member, not the free function.
void TKVXApplication::timerstart(int32_t section) { korvex::timerstart(apptimer, section, sys::ticks()); }
void TKVXApplication::timerstop(int32_t section) { korvex::timerstop(apptimer, section, sys::ticks()); }

void TKVXApplication::timerreport() {
  const std::string text = timerreporttext(apptimer, sys::ticks());
  messagebox(text, gettext("f_dialog_spielergebnis"), mb_ok, "!" + gettext("f_dialog_weiter"));
}

}  // namespace korvex
