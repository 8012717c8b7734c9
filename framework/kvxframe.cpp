// One frame of the program: frame-rate measurement, the idle rule, the resting frame (while
// nothing on the screen changes: wait for a message or the application's next step, run the
// hook without drawing), the drawing passes around the application hook, the buffer swap, window messages
// and the pointer's hit test.
// The drawing and the window messages go through the window side; without one a frame
// only keeps its timing and calls the hook.
#include <algorithm>
#include <chrono>
#include <thread>

#include "framework/korvex.h"
#include "framework/kvxclock.h"
#include "framework/kvxrest.h"
#include "platform/sys/clock.h"

namespace korvex {

namespace {

int64_t now_ms() { return static_cast<int64_t>(clock::now()); }

// Tick values 0 (unset), -1 and 1 mean something to the fields that hold ticks.
int64_t tickvalue(int64_t now) { return std::max<int64_t>(now, 2); }

constexpr char kSlowDrawing[] =
    "HARDWARE-GRAFIKBESCHLEUNIGUNG FÜR OPENGL MÖGLICHERWEISE NICHT AKTIV.\r\r"
    "Das Spiel kann nur stark ruckelnd ausgeführt werden.\r"
    "Abhilfe schafft ein Grafiktreiber mit OpenGL-Beschleunigung für Ihre "
    "Grafikkarte (das Treiberpaket Ihres Systems), oder unter \"Optionen\", "
    "\"Grafik\" ein kleineres Fenster und eine niedrigere 3D - Detailstufe.";

// Sets the resting flag for as long as it lives and puts the old value back.
class RestingFlag {
 public:
  RestingFlag(uint8_t& flag, uint8_t value) : flag_(flag), old_(flag) { flag_ = value; }
  ~RestingFlag() { flag_ = old_; }
  RestingFlag(const RestingFlag&) = delete;
  RestingFlag& operator=(const RestingFlag&) = delete;

 private:
  uint8_t& flag_;
  uint8_t old_;
};

}  // namespace

bool TKVXFrameSide::waitmessage(TKVXApplication&, int timeoutms) {
  sys::sleep_ms(static_cast<uint32_t>(std::max(timeoutms, 0)));
  return false;
}

void TKVXApplication::framestep(int nested) {
  framecounter += 1;
  appinfo.totalframes += 1;
  measured = 0;
  const int64_t now = now_ms();
  // A resting frame leaves the measured frame rate as it was.
  const bool rests = mayrest(now);
  if (!rests) {
    if (restedframes > 0) wake(now);
    measureframe(now);
  }
  if (throttle(now)) return;
  if (rests) {
    reststep(nested, now);
    return;
  }
  resume(now);
  updateramps();

  const int64_t cpu0 = processcpu();
  {
    // A frame drawn inside a resting frame's hook (a message box's wait) draws all the same.
    const RestingFlag flag(resting, 0);
    if (!appopt.wireonly) drawpass(1, nested);
    if (appopt.wireframe) drawpass(2, nested);
  }
  // What this frame showed; a message from here on is news for the next one.
  lastdrawn = tickvalue(now);
  drawnprint = screenprint();
  restinput = 0;
  if (!skipswap) swapbuffers();
  skipswap = 0;
  // A software rasteriser's threads have drawn the frame once the swap returns.
  framecpuus = (3 * framecpuus + processcpu() - cpu0) / 4;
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

int64_t TKVXApplication::processcpu() const {
  return cpuclock ? cpuclock() : static_cast<int64_t>(sys::processcpu_us());
}

uint64_t TKVXApplication::screenprint() const {
  const uint64_t scene = sceneprint ? sceneprint() : 0;
  return dialogprint(*this) ^ (scene * 0x9E3779B97F4A7C15ULL);
}

bool TKVXApplication::mayrest(int64_t now) const {
  TRestState s;
  s.window = side != nullptr;
  s.keepdrawing = uncapped || appopt.minimaldrawing || skipswap;
  s.firstruncheck = firstruncheck != -1;
  s.drawnonce = lastdrawn != 0;
  s.input = restinput != 0;
  s.sincedrawn = now - lastdrawn;
  // The cheap answers first: the fingerprint is only taken when nothing else decides.
  if (!restframe(s)) return false;
  // A scene that alone moves at a rate of its own waits between its frames for as long as
  // its share of the processor asks.
  const bool scene = scenemoving && scenemoving();
  const bool ownrate = scene && scenerate && scenerate() > 0;
  s.moving = transitionon || dialogsmoving(*this) ||
             (scene && (!ownrate || s.sincedrawn >= scenedelayms(framecpuus, kSceneCpuShare)));
  if (!restframe(s)) return false;
  s.changed = screenprint() != drawnprint;
  return restframe(s);
}

void TKVXApplication::reststep(int nested, int64_t now) {
  if (restedframes == 0) {
    restsampleelapsed = now - sampletick;
    restsecondelapsed = now - secondtick;
    restframecounter = framecounter - 1;
  }
  restedframes = std::min(restedframes + 1, 1000000);
  nextframeus = 0;  // the frame cap starts over with the next drawn frame
  if (side) {
    side->waitmessage(*this, restwaitms(now - lastdrawn, restwait ? restwait() : -1));
    side->processmessages(*this, false);
  }
  // A message goes straight to a drawn frame; otherwise the application takes its step.
  if (restinput) return;
  const RestingFlag flag(resting, 1);
  hook(kHookFrame, nested ? 0 : kHookFrame);
}

void TKVXApplication::wake(int64_t now) {
  // The measurement goes on as if the resting frames had not been.
  sampletick = now - restsampleelapsed;
  secondtick = now - restsecondelapsed;
  framecounter = restframecounter + 1;
  restedframes = 0;
}

void TKVXApplication::framecap() {
  // Headless runs (no window side) and the benchmark switch run as fast as they can.
  if (!side || uncapped || appopt.minimaldrawing) {
    nextframeus = 0;
    return;
  }
  using namespace std::chrono;
  const int64_t now = duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
  // A scene that alone moves by itself may ask for fewer frames; a fade, a pulse or the
  // caret of the dialogs keeps the display's rate.
  const bool busy = transitionon || dialogsmoving(*this);
  const int64_t interval = frameinterval(refreshrate, scenerate ? scenerate() : 0, busy);
  frameintervalus = interval;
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
  if (fixeddrawingspeed > 0) firstruncount = fixeddrawingspeed * 2;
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
