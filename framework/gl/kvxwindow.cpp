// The program run (the first paint), the window with its OpenGL context, the viewport and
// projection, full screen and back, and the window's sizing.
#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "framework/gl/glneighbours.h"
#include "framework/gl/kvxglstate.h"
#include "framework/gl/uidraw.h"
#include "framework/korvex.h"
#include "framework/kvxclock.h"
#include "framework/kvxwindowshow.h"
#include "platform/sys/clock.h"
#include "platform/sys/errorlog.h"
#include "platform/window.h"

namespace korvex {

namespace {

int64_t now_ms() { return static_cast<int64_t>(clock::now()); }

// Milliseconds after the start-up before the reports' debug information is read: a second
// start shows its menu in about one.
constexpr int64_t kDebugInfoDelayMs = 2000;

int roundi(double v) { return static_cast<int>(std::nearbyint(v)); }

platform::DisplayMode screen() { return platform::desktop_mode(); }

void applylight(GLenum id, const TKVXLight& l) {
  glLightfv(id, GL_POSITION, l.position.data());
  glLightfv(id, GL_DIFFUSE, l.diffuse.data());
  glLightfv(id, GL_SPECULAR, l.specular.data());
  glLightfv(id, GL_AMBIENT, l.ambient.data());
  glLightfv(id, GL_SPOT_DIRECTION, l.spotdirection.data());
  glLightf(id, GL_SPOT_CUTOFF, l.spotcutoff);
  glLightf(id, GL_SPOT_EXPONENT, l.spotexponent);
}

}  // namespace

// --- the program run -------------------------------------------------------------------

void TKVXApplication::run() {
  if (runstate != 0 || inrun_) return;  // a later paint: the loop below is drawing already
  inrun_ = true;
  try {
    startup();
  } catch (const std::exception& e) {
    onexception(e);
  } catch (...) {
    onexception();
  }
  // The application ends the loop: after a quit request its close query shows the final
  // dialog first; a fatal error ends it without asking.
  bool reading = false;
  while (runstate != 3 || !(finalscreenshown || endunasked)) {
    try {
      framestep(0);
    } catch (const std::exception& e) {
      onexception(e);
    } catch (...) {
      onexception();
    }
    // The reports' debug information is read once the first menu is on the screen, so that
    // its reading does not take a core from the start-up's first frames.
    if (!reading && now_ms() - runstarttick >= kDebugInfoDelayMs) {
      exceptions::readdebuginfo();
      reading = true;
    }
  }
  if (appopt.fullscreen || switched) restorescreen();
  platform::hide_window();
}

void TKVXApplication::startup() {
  modalflag = 0;
  appopt.showfps = appopt.wireframe = appopt.wireonly = 0;
  appopt.extra1 = appopt.extra2 = appopt.extra3 = 0;
  appopt.cycle = 0;
  appopt.lightoff = appopt.extra4 = appopt.extra5 = 0;
  appopt.keeprunning = appopt.keeprunning2 = appopt.minimaldrawing = 0;
  appopt.glversion = 0;
  runstarttick = std::max<int64_t>(now_ms(), 1);
  sampletick = secondtick = throttleendtick = 0;
  firstruncheck = -1;

  firstrunmarker = folderfieldcaption();
  firstruntest();
  windowedstart();

  hook(kHookStartBegins, kHookStartBegins);
  if (!depthtoolow) setupwindow(640, 480);
  // Set after the window: the application's textures load with hook -4 during the set-up.
  startupflag = 1;
  if (depthtoolow) {
    if (side) side->errorbox("Error", "Error: Please change the desktop color depth to 16 Bit or more.");
    endunasked = 1;
    runstate = 3;
    return;
  }
  if (endunasked) return;  // the display could not be set up: the program ends
  if (!showwindow()) return;
  startupflag = 0;
  ui::loadfontsandsurfaces(*this);
  hook(kHookStartup, kHookStartup);
  // A close request during the first-run test or the set-up (a closed window, SIGTERM)
  // stands: the loop ends at once instead of running on.
  if (runstate != 3) runstate = 2;
  sampletick = secondtick = now_ms();
  framecounter = 20;
  addmessagebuttons();
  layoutdialogs(1, -1, 0);
  runstarttick = std::max<int64_t>(now_ms(), 1);
}

void TKVXApplication::donegl() { platform::close_window(); }

bool TKVXApplication::showwindow() {
  if (!platform::window_open()) return true;  // no window system: the run is headless
  TWindowShowing w;
  w.shown = [] { return platform::window_shown(); };
  w.show = [] {
    platform::show_window();
    platform::raise_window();
  };
  w.pump = [this] {
    if (side) side->processmessages(*this, false);
  };
  w.now = [] { return sys::ticks(); };
  w.sleep = [](int ms) { sys::sleep_ms(static_cast<uint32_t>(ms)); };
  if (waitwindowshown(w, kWindowShowWaitMs)) return true;
  const std::string text = windownotshowntext(kWindowShowWaitMs, platform::video_driver());
  std::fprintf(stderr, "%s\n", text.c_str());
  if (side) side->errorbox("Error", text);
  endunasked = 1;
  runstate = 3;
  return false;
}

void TKVXApplication::showloadprogress(int percent, int mode) {
  percent = std::clamp(percent, 0, 100);
  loadpercent = percent;
  if (!platform::window_open()) return;
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClearDepth(1.0);
  if (mode != 0) glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  glDisable(GL_DEPTH_TEST);
  glneighbours::drawloadscreen(*this, percent, mode);
  glEnable(GL_DEPTH_TEST);
  platform::swap_buffers();
}

// --- window and OpenGL ------------------------------------------------------------------

void TKVXApplication::setupwindow(int width, int height) {
  depthtoolow = 0;
  if (!platform::window_open()) {
    platform::WindowConfig cfg;
    cfg.width = width;
    cfg.height = height;
    cfg.borderless = true;  // the overlay's own handles move, size and close the window
    cfg.title = windowtitle;
    if (!platform::open_window(cfg))
      throw std::runtime_error("Das Fenster konnte nicht geöffnet werden: " + platform::last_error());
    // Where the options put it (the settings dialog's position labels).
    if (!appopt.fullscreen) platform::set_window_position(appopt.winleft, appopt.wintop);
  } else {
    platform::set_window_size(width, height);
  }
  // The first-run test may have opened the window: its handles and refresh rate are bound
  // here either way.
  glneighbours::bindwindow(*this);
  const int refresh = screen().refresh;
  refreshrate = refresh > 0 ? refresh : 60;
  bool texturesloaded = false;
  if (appopt.fullscreen) {
    setresolution(-1, true);
    texturesloaded = switched != 0;  // the switch loaded them already
  } else {
    initgl();
    if (!depthtoolow) applywindowsize();
  }
  readglversion(true);
  if (!depthtoolow) {
    if (!texturesloaded) loadkvxtextures(appopt.kvxfolder);
    int w = 0, h = 0;
    platform::window_size(w, h);
    setviewport(w, h);
  }
}

void TKVXApplication::initgl() {
  desktopbits = screen().bits;
  if (desktopbits > 0 && desktopbits <= 8) {
    depthtoolow = 1;  // no context on a palette desktop
    return;
  }
  // SDL made the context with the window, with the pixel format asked for before; it
  // survives display changes, so here it is only made current and set up.
  platform::make_current();

  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClearDepth(1.0);
  glEnable(GL_CULL_FACE);
  glShadeModel(GL_SMOOTH);
  const GLfloat pos[4] = {-2.0f, 4.0f, 0.0f, 1.0f}, white[4] = {1.0f, 1.0f, 1.0f, 0.5f},
                dim[4] = {0.1f, 0.1f, 0.1f, 0.1f};
  glLightfv(GL_LIGHT0, GL_POSITION, pos);
  glLightfv(GL_LIGHT0, GL_DIFFUSE, white);
  glLightfv(GL_LIGHT0, GL_SPECULAR, white);
  glLightfv(GL_LIGHT0, GL_AMBIENT, dim);
  glEnable(GL_LIGHT0);
  setlights();
  glDepthFunc(GL_LEQUAL);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glDisable(GL_ALPHA_TEST);
  glEnable(GL_COLOR_MATERIAL);
  glColorMaterial(GL_FRONT_AND_BACK, GL_DIFFUSE);
  texturingon(appopt);
  glEnable(GL_LIGHTING);
  glEnable(GL_LIGHT0);
  glEnable(GL_LIGHT1);

  // The GL choices of the settings dialog.
  kvx().blendingoff = appopt.glblend != 1;
  if (appopt.glcull == 1)
    glEnable(GL_CULL_FACE);
  else
    glDisable(GL_CULL_FACE);
  if (appopt.gldepth == 1)
    glEnable(GL_DEPTH_TEST);
  else
    glDisable(GL_DEPTH_TEST);
  static const GLenum colormodes[] = {GL_EMISSION, GL_AMBIENT, GL_DIFFUSE, GL_SPECULAR, GL_AMBIENT_AND_DIFFUSE};
  if (appopt.glcolormaterial == 1) {
    glDisable(GL_COLOR_MATERIAL);
  } else {
    glEnable(GL_COLOR_MATERIAL);
    if (appopt.glcolormaterial >= 2 && appopt.glcolormaterial <= 6)
      glColorMaterial(GL_FRONT_AND_BACK, colormodes[appopt.glcolormaterial - 2]);
  }

  glFogi(GL_FOG_MODE, GL_LINEAR);
  glFogf(GL_FOG_START, 12.0f);
  glFogf(GL_FOG_END, 40.0f);
  glEnable(GL_FOG);

  int w = 0, h = 0;
  platform::window_size(w, h);
  setviewport(w, h);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  gluLookAt(0.0, 50.0, 20.0, 0.0, 10.0, -30.0, 0.0, 1.0, 0.0);
}

void TKVXApplication::setlights() {
  kvx().light0.position = {0.6f, 3.2f, 15.0f, 1.0f};
  kvx().light0.diffuse = {0.85f, 0.85f, 0.85f, 0.85f};
  kvx().light0.specular = {0.85f, 0.85f, 0.85f, 0.85f};
  kvx().light0.ambient = {0.35f, 0.35f, 0.35f, 0.35f};
  kvx().light0.spotdirection = {0.0f, -0.15f, -1.0f};
  // A cut-off of 128 degrees lies outside GL's range (0..90, or 180 for none) and would be
  // refused: light 0 stays a point light, with the spot exponent set.
  kvx().light0.spotcutoff = 180.0f;
  kvx().light0.spotexponent = 10.0f;
  kvx().light1.position = {0.6f, 3.2f, 15.0f, 1.0f};
  kvx().light1.diffuse = {0.0f, 0.0f, 0.0f, 0.0f};
  kvx().light1.specular = {0.0f, 0.0f, 0.0f, 0.0f};
  kvx().light1.ambient = {0.2f, 0.2f, 0.2f, 0.2f};
  kvx().light1.spotdirection = {0.0f, 0.15f, 0.3f};
  kvx().light1.spotcutoff = 180.0f;
  kvx().light1.spotexponent = 0.0f;
  if (!platform::window_open()) return;
  applylight(GL_LIGHT0, kvx().light0);
  applylight(GL_LIGHT1, kvx().light1);
}

void TKVXApplication::readglversion(bool withversion) {
  swapmode = 0;
  swapavailable = 0;
  try {
    setvsync(1);
  } catch (...) {
    swapmode = 0;  // a driver without a swap interval
    swapavailable = 0;
  }
  if (!platform::window_open()) return;
  GLint aux = 0;
  glGetIntegerv(GL_AUX_BUFFERS, &aux);
  appopt.noauxbuffers = aux < 1;
  if (withversion) appopt.glversion = parseglversion(reinterpret_cast<const char*>(glGetString(GL_VERSION)));
}

std::string TKVXApplication::glinfotext() {
  static const std::pair<GLenum, const char*> items[] = {
      {GL_DEPTH_BITS, "GL_DEPTH_BITS="}, {GL_STENCIL_BITS, "GL_STENCIL_BITS="}, {GL_ALPHA_BITS, "GL_ALPHA_BITS="},
      {GL_RED_BITS, "GL_RED_BITS="},     {GL_GREEN_BITS, "GL_GREEN_BITS="},     {GL_BLUE_BITS, "GL_BLUE_BITS="},
      {GL_STENCIL_FAIL, "GL_STENCIL_FAIL="},
  };
  std::string text;
  for (const auto& [name, label] : items) {
    GLint v = 0;
    if (platform::window_open()) glGetIntegerv(name, &v);
    text += std::string(label) + std::to_string(v) + ", ";
  }
  messagebox(text, "OpenGL Information", mb_ok);
  return text;
}

void TKVXApplication::setviewport(int width, int height) {
  const int screenheight = screen().height;
  if (screenheight > 0) height = std::min(height, screenheight);
  height = std::max(height, 1);
  const double a = projectionaspect(appopt, width, height);
  if (a != kvx().projaspect) {
    kvx().projaspect = a;
    relayout();
  }
  // A window keeps the aspect's shape; a maximised window and the full screen keep their
  // whole width, so no strip of the screen stays black.
  if (!platform::window_maximized() && !switched) width = roundi(height * a);
  viewheight = height;
  viewwidth = width;
  windowed = !switched;
  const int vw = appopt.mode54 ? roundi(height * 5.0 / 4.0) : width;
  kvx().viewportrect = {0, 0, vw, height};
  if (!platform::window_open()) return;
  glViewport(0, 0, vw, height);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  gluPerspective(kvx().fieldofview * 3.0 / 4.0, a, 1.0, 50.0);
  glMatrixMode(GL_MODELVIEW);
  makescreentextures();
}

// --- full screen and window sizes ---------------------------------------------------------

void TKVXApplication::setresolution(int mode, bool reinit) {
  if (mode == -1) mode = appopt.fullmode;
  applyoptions(0);
  if (runstate != 3) runstate = 1;

  bool ok = false;
  std::string error;
  try {
    // Width, height and bits all come from the one mode asked for.
    const TResEntry m = fullscr.mode(mode);
    if (fullscr.switched) fullscr.restore();
    platform::set_bordered(false);
    platform::set_window_position(0, 0);
    platform::set_window_size(m.width, m.height);
    if (!depthtoolow) {
      fullscr.setmode(m, true);
      if (fullscr.switched) {
        switched = 1;
        platform::raise_window();
        ok = true;
      } else {
        error = "Could not change screen resolution to " + std::to_string(m.width) + " x " + std::to_string(m.height);
      }
      initgl();
      if (ok) {
        // The screen's shape decides the aspect mode now, as a resize of the window does;
        // the projection and the dialogs follow it.
        setaspect(appopt, classifyaspect(m.width, m.height));
        appopt.border = borderoffsets(appopt, projectionaspect(appopt, m.width, m.height));
        setviewport(m.width, m.height);
      }
    } else {
      switched = 0;
      ok = true;
    }
  } catch (const std::exception& e) {
    error = e.what();
  }

  if (!ok && reinit) {
    appopt.fullscreen = 0;
    appopt.windowsize = 4;
    fallbacktowindow();
    platform::set_window_size(640, 480);
    showwindowsize(640, 480);
    saveoptiondialogs();
    if (side)
      side->errorbox("Error", "Could not change screen resolution.\rError message: " + error +
                                  " Error No.:0\rScreen resolution has been reset.");
    runstate = 3;
    endunasked = 1;
    return;
  }
  if (ok && reinit && !depthtoolow) {
    loadkvxtextures(appopt.kvxfolder);
    platform::show_cursor(true);
  }
  if (!depthtoolow && reinit) {
    if (runstate != 3) runstate = 2;
    updateoverlay();
  }
}

void TKVXApplication::applywindowsize() {
  applyoptions(0);
  const TResEntry& entry = resolutions.entry(appopt.windowsize);
  const platform::DisplayMode desk = screen();
  int width = 0, height = 0;
  fittodesktop(entry.width, entry.height, desk.width, width, height);
  appopt.winwidth = width;
  appopt.winheight = height;

  int left = 0, top = 0;
  platform::window_position(left, top);
  if (desk.width > 0 && left + width > desk.width) platform::set_window_position(0, top);

  if (switched || fullscr.switched) {
    fullscr.restore();
    switched = 0;
    initgl();
  }
  height = fitwindowheight(height);
  if (runstate != 3) runstate = 1;
  platform::set_window_size(width, height);
  if (runstate != 3) runstate = 2;
  formresize();
  updateoverlay();
}

int TKVXApplication::fitwindowheight(int height) {
  int left = 0, top = 0;
  platform::window_position(left, top);
  const int screenheight = screen().height;
  if (screenheight <= 0) return height;
  const TFitHeight r = fitheight(top, height, screenheight, appopt.windowsize, resolutions);
  if (r.movedtotop) platform::set_window_position(0, 0);
  if (r.index != appopt.windowsize) {
    appopt.windowsize = r.index;
    setwindowsizeselector(r.index);
  }
  return r.height;
}

void TKVXApplication::restorescreen() {
  runstate = 2;
  if (switched || fullscr.switched) {
    platform::hide_window();
    fullscr.restore();
    switched = 0;
  }
  runstate = 3;
}

void TKVXApplication::updateoverlay() { setoverlayhandles(!switched); }

void TKVXApplication::clampwindowsize() {
  if (switched) return;
  int w = 0, h = 0;
  platform::window_size(w, h);
  const int ow = w, oh = h;
  clampsize(w, h, screen().height, appopt.aspect);
  if (w != ow || h != oh) platform::set_window_size(w, h);
}

void TKVXApplication::formresize() {
  clampwindowsize();
  int w = 0, h = 0;
  platform::window_size(w, h);
  const TAspectClass c = classifyaspect(w, h);
  setaspect(appopt, c);
  appopt.border = borderoffsets(appopt, kvx().projaspect);
  if (runstate != 2) return;
  runstate = 1;
  if (!switched) {
    int left = 0, top = 0;
    platform::window_position(left, top);
    const platform::DisplayMode desk = screen();
    const int ow = w, oh = h;
    fittoratio(left, top, w, h, c.ratio, desk.width, desk.height);
    if (w != ow || h != oh) platform::set_window_size(w, h);
    clampwindowsize();
    platform::window_size(w, h);
  }
  runstate = 2;
  setviewport(w, h);
  appopt.winwidth = w;
  appopt.winheight = h;
  showwindowsize(w, h);
}

// --- drawing helpers of the frame ---------------------------------------------------------

void TKVXApplication::dialogtransform() {
  if (!transitionon) return;
  if (transition * 10.0f < 90.0f)
    glTranslatef(0.0f, -transition / 2.0f, 0.0f);  // dialog space runs downwards
  else
    glRotatef(180.0f, 0.0f, 1.0f, 0.0f);
}

void TKVXApplication::stencilbegin() {
  stencilpassflag = 1;
  glPushAttrib(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | GL_POLYGON_BIT);
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  glDepthMask(GL_FALSE);
  glClear(GL_STENCIL_BUFFER_BIT);
  glEnable(GL_STENCIL_TEST);
  glStencilFunc(GL_ALWAYS, 0, 1);
  glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
  glEnable(GL_DEPTH_TEST);
}

void TKVXApplication::stencilapply() {
  stencilpassflag = 0;
  glPopAttrib();
  // Saved once more, so that stencilend's pop leaves the state as it was before the mask.
  glPushAttrib(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | GL_POLYGON_BIT);
  glEnable(GL_STENCIL_TEST);
  glStencilFunc(GL_NOTEQUAL, 0, 255);
  glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
  glDepthFunc(GL_LEQUAL);
}

void TKVXApplication::stencilend() {
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_STENCIL_TEST);
  glPopAttrib();
}

}  // namespace korvex
