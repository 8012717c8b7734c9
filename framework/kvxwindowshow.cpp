/*
 * Repeats show requests and message pumping until the window reports itself shown or the time is
 * up, and words the message for a window that never came.
 */
#include "framework/kvxwindowshow.h"

namespace korvex {

bool waitwindowshown(const TWindowShowing& w, int timeoutms) {
  const auto pump = [&w] {
    if (w.pump) w.pump();
  };
  pump();
  if (w.shown()) return true;
  const uint64_t start = w.now();
  uint64_t asked = 0;
  bool first = true;
  for (;;) {
    const uint64_t t = w.now();
    if (first || t - asked >= 1000) {
      if (w.show) w.show();
      asked = t;
      first = false;
    }
    pump();
    if (w.shown()) return true;
    // Tested after the request and the pump, so a timeout of 0 or less still gets one try.
    if (t - start >= static_cast<uint64_t>(timeoutms > 0 ? timeoutms : 0)) return false;
    w.sleep(10);
  }
}

std::string windownotshowntext(int timeoutms, const std::string& driver) {
  // Rounds up to whole seconds: 1500 ms reads as 2.
  return "Das Programmfenster wurde nach " + std::to_string((timeoutms + 999) / 1000) +
         " Sekunden noch nicht angezeigt (Videotreiber: " + (driver.empty() ? std::string("keiner") : driver) +
         "). Das Programm wird beendet.";
}

}  // namespace korvex
