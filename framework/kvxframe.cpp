// One frame of the program: frame-rate measurement, the idle rule, the drawing passes
// around the application hook, the buffer swap, window messages and the pointer's hit test.
// The drawing and the window messages go through the window side; without one a frame
// only keeps its timing and calls the hook.
#include <algorithm>
#include <chrono>
#include <thread>

#include "framework/korvex.h"
#include "framework/kvxclock.h"
#include "platform/sys/clock.h"

namespace korvex {

namespace {

int64_t now_ms() { return static_cast<int64_t>(clock::now()); }

// Tick values 0 (unset), -1 and 1 mean something to the fields that hold ticks.
int64_t tickvalue(int64_t now) { return std::max<int64_t>(now, 2); }

const char* const kSlowDrawing =
    "HARDWARE-GRAFIKBESCHLEUNIGUNG FÜR OPENGL MÖGLICHERWEISE NICHT AKTIV.\r"
    "INSTALLIEREN SIE DEN NEUESTEN GRAFIKKARTENTREIBER.\r\r"
    "Das Spiel kann nur stark ruckelnd ausgeführt werden.\r"
    "Hilfe zu dem Problem finden Sie im Startmenü unter \"Technische Probleme\".";

}  // namespace

void TKVXApplication::framestep(int nested) {
  framecounter += 1;
  appinfo.totalframes += 1;
  measured = 0;
  const int64_t now = now_ms();
  measureframe(now);
  if (throttle(now)) return;
  resume(now);
  updateramps();

  if (!appopt.wireonly) drawpass(1, nested);
  if (appopt.wireframe) drawpass(2, nested);
  if (!skipswap) swapbuffers();
  skipswap = 0;
  framecap();

  if (minimisedbyframework && netgame && netgame()) sys::sleep_ms(50);
  if (side) side->processmessages(*this, false);
  firstrunstep(now_ms());

  if (side && (!appopt.minimaldrawing || appinfo.totalframes % 200 == 0)) {
    side->cursor(*this, mousex, mousey);
    if (isactive()) {
      const int unchanged = mousex == lastmousex && mousey == lastmousey;
      hittest(mousex, mousey, 1, 1, unchanged, 0);
    }
    lastmousex = mousex;
    lastmousey = mousey;
  }
}

void TKVXApplication::framecap() {
  // Headless runs (no window side) and the benchmark switch run as fast as they can.
  if (!side || uncapped || appopt.minimaldrawing) {
    nextframeus = 0;
    return;
  }
  using namespace std::chrono;
  const int64_t now = duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
  const int64_t interval = 1000000 / std::max(refreshrate, 1);
  // Far behind (a slow frame, a wait): the cap starts over instead of racing to catch up.
  if (nextframeus == 0 || now - nextframeus > 4 * interval) nextframeus = now;
  nextframeus += interval;
  if (nextframeus > now) std::this_thread::sleep_for(microseconds(nextframeus - now));
}

void TKVXApplication::pointerentered() {
  resetstarttime();
  if (oninput) oninput();
}

void TKVXApplication::measureframe(int64_t now) {
  if (now - secondtick >= 1001) {
    secondstep(appinfo);
    secondtick = now;
  }
  if (now - sampletick > 200) {
    framespersample = samplestep(appinfo, framecounter, static_cast<double>(now - sampletick));
    sampletick = now;
    showframerate();
    framecounter = 0;
    measured = 1;
  }
}

bool TKVXApplication::throttle(int64_t now) {
  TIdleState s;
  s.runstart = runstarttick;
  s.now = now;
  s.active = isactive();
  s.minimisedbyframe = minimisedbyframework != 0;
  s.keepdrawing = appopt.minimaldrawing || appopt.keeprunning2;
  s.totalframes = appinfo.totalframes;
  s.nothrottle = nothrottle != 0;
  s.firstruncheck = firstruncheck != -1;
  s.tutorial = tutorialrunning && tutorialrunning();
  if (!idleframe(s)) return false;

  sys::sleep_ms(static_cast<uint32_t>(std::max(idlesleepms, 0)));
  if (side) side->processmessages(*this, true);
  if (throttledframes == 0) {
    // Keep the measured rate: the slow idle frames must not count.
    saverate(appinfo);
    savedframecounter = framecounter;
    savedsampleelapsed = now - sampletick;
    savedsecondelapsed = now - secondtick;
    if (!autoplay) appinfo.overlaywanted = 1;
    inactiveaccum = 0;
  }
  throttledframes = std::min(throttledframes + 1, 100);
  return true;
}

void TKVXApplication::resume(int64_t now) {
  if (!isactive() || (minimisedbyframework && !(netgame && netgame()))) return;
  if (throttledframes > 0) {
    restorerate(appinfo);
    sampletick = now - savedsampleelapsed;
    secondtick = now - savedsecondelapsed;
    framecounter = savedframecounter;
    throttleendtick = tickvalue(now);
  }
  if (throttleendtick != 0 && now - throttleendtick < 200) restorerate(appinfo);
  throttledframes = 0;
  if (!autoplay && now - throttleendtick > (switched ? 800 : 200)) appinfo.overlaywanted = 0;
}

void TKVXApplication::drawpass(int pass, int nested) {
  if (side) side->passstate(*this, pass);
  const bool draw = !appopt.minimaldrawing || appinfo.totalframes % 200 == 0;
  if (draw && (pass == 1 || appopt.wireonly)) {
    if (side) side->clearframe(*this);
    updatefades();
  }
  // The scene of pass 1 is drawn filled; a local copy survives nested frames.
  const uint8_t wire = appopt.wireframe;
  if (pass == 1) appopt.wireframe = 0;
  hook(kHookFrame, nested ? 0 : kHookFrame);
  if (draw && side) {
    side->drawreflections(*this);
    if (pass == 1 && drawdialogsflag && !skipswap) side->drawdialogs(*this);
  }
  appopt.wireframe = wire;
}

void TKVXApplication::swapbuffers() {
  if (appopt.minimaldrawing && appinfo.totalframes % 200 != 0) return;
  if (side) side->swapbuffers(*this);
}

void TKVXApplication::updateramps() { korvex::updateramps(appopt.ramps, now_ms()); }

void TKVXApplication::firstrunstep(int64_t now) {
  if (firstruncheck == -1) return;
  if (firstruncheck == 1) {
    firstruncheck = tickvalue(now);
    firstruncount = 0;
    return;
  }
  if (now - firstruncheck < 2000) {
    firstruncount += 1;
    return;
  }
  firstruncheck = -1;
  setfolderfieldcaption("second");
  if (firstruncount < 21) messagebox(kSlowDrawing, "Achtung!", mb_ok);
}

void TKVXApplication::runmodal() {
  modalflag = 1;
  while (diags.valid(curdialog) && dialog(curdialog).visible && runstate != 3) {
    framestep(1);
    if (!modalflag) break;
  }
  modalflag = 0;
}

}  // namespace korvex
