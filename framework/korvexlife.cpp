// The application object's life: construction, the end, quitting and the exception
// display. The window and OpenGL side (framework/gl) runs the program itself.
#include <cstdio>

#include "framework/glutil.h"
#include "framework/korvex.h"
#include "platform/sys/errors.h"
#include "platform/sys/files.h"
#include "platform/sys/text.h"
#include "platform/sys/appshare.h"
#include "platform/sys/errorlog.h"

namespace korvex {

namespace {

// The report text of an exception (type and message): the stack recorded at the throw
// stays; otherwise the handling path is recorded now.
std::string errorreport(const std::exception& e) {
  // A failure while recording the stack is swallowed, so the report of e is still built.
  try {
    exceptions::capturestack();
  } catch (...) {
  }
  return exceptions::errorreport(e, {});
}

}  // namespace

TKVXApplication::TKVXApplication(TKVXFrameSide* s) : side(s) {
  runstarttick = 0;
  progfolder = sys::program_folder();
  sys::make_dirs(appshare::gettempfolder());
  // The error log set below lies in this folder, so the folder has to be made first.
  sys::make_dirs(appshare::getappdatafolder());

  minimisedbyframework = 0;
  finalscreenshown = 0;
  endunasked = 0;
  exceptions::setlogfile(appshare::getappdatafolder() + "/errors.txt");

  appopt.kvxfolder = sys::data_folder() + "korvex";
  builderrordialogs();

  kvx().fieldofview = 47.0f;
  onactivate = [this](int d, int e) { defaultactivate(d, e); };
  onpress = [](int, int) {};
  onfocus = [](int, int) {};

  appopt.fontname = kDefaultFontName;
  setdefaultcolours();

  fullscr.fill(side ? side->displaymodes() : std::vector<TResEntry>{});
  switched = 0;

  resolutions = windowsizes();
  for (const std::string& p : sys::params())
    if (p == "/benchmark") uncapped = 1;

  buildframeworkdialogs();
  loadoptions();
  listmodes();
}

// A destructor is noexcept by default, so an exception leaving it would end the process through
// std::terminate; both handlers print to stderr instead.
TKVXApplication::~TKVXApplication() {
  try {
    shutdown();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", sys::cp1252_to_utf8(errorreport(e)).c_str());
  } catch (...) {
    std::fprintf(stderr, "unknown exception at shut-down\n");
  }
}

// The flag is set before any work, so the destructor's call after an explicit shutdown, or a call
// made from the hook, returns at once. The hook runs first, before the dialogs are saved, and the
// side is released last.
void TKVXApplication::shutdown() {
  if (shutdown_) return;
  shutdown_ = true;
  hook(kHookShutdown, kHookShutdown);
  saveoptiondialogs();
  resolutions = TResObject{};
  if (side) side->release(*this);
}

void TKVXApplication::hook(int x, int y) {
  if (apphook) apphook(x, y);
}

// A closequery that returns false cancels the quit and leaves runstate as it was.
void TKVXApplication::requestquit() {
  if (closequery) {
    if (!closequery()) return;
  } else {
    finalscreenshown = 1;  // no application dialog to show before the end
  }
  runstate = 3;
}

void TKVXApplication::setloadtext(const std::string& text) { loadtext = text; }

bool TKVXApplication::isactive() const { return appactive || appopt.keeprunning; }

void TKVXApplication::defaultactivate(int dialog, int element) {
  lastactivedialog = dialog;
  lastactiveelement = element;
}

// The position is stored before hittest and the hook run, so both can read the new one. Only a
// hittest result of 0 raises the table click. Button 2 sets rightbutton; any other clears it.
void TKVXApplication::formmousedown(int button, int, int x, int y) {
  if (oninput) oninput();
  rightbutton = button == 2;
  mousex = x;
  mousey = y;
  if (hittest(x, y, 2, 1, 0, 0) == 0) hook(kHookTableClick, kHookTableClick);
  buttondown = 1;
  keyboardmode = 0;
  pressflag = 1;
  minimisedbyframework = 0;
}

// Whichever button is released, buttondown is cleared; rightbutton keeps the value of the last
// press.
void TKVXApplication::formmouseup(int, int, int x, int y) {
  if (oninput) oninput();
  mousex = x;
  mousey = y;
  hittest(x, y, 0, 1, 0, 0);
  buttondown = 0;
}

// delta takes the place where a press passes 2 and a release 0; the final argument is 1 here and 0
// for those two.
void TKVXApplication::formmousewheel(int, int delta, int x, int y) {
  if (oninput) oninput();
  mousex = x;
  mousey = y;
  hittest(x, y, delta, 1, 0, 1);
}

void TKVXApplication::formclose() { requestquit(); }

void TKVXApplication::onexception(const std::exception& e) {
  if (dynamic_cast<const sys::SocketError*>(&e)) return;  // the network code recovers itself
  // A missing or broken picture is a data error; its text names the file.
  const bool picture = dynamic_cast<const GLutil::PictureError*>(&e) != nullptr;
  // A picture error shows its bare message. The report stays in cp1252 for the box and is
  // converted only for stderr.
  const std::string report = picture ? std::string(e.what()) : errorreport(e);
  std::fprintf(stderr, "%s\n", sys::cp1252_to_utf8(report).c_str());
  showfatalerror(report);
}

void TKVXApplication::onexception() {
  const std::string report = "Unknown exception";
  std::fprintf(stderr, "%s\n", report.c_str());
  showfatalerror(report);
}

// Sets runstate directly instead of calling requestquit, so closequery cannot refuse the end. The
// box gets the program's bare file name: "/opt/app/game" becomes "game", and a path without a
// slash stays whole.
void TKVXApplication::showfatalerror(const std::string& text) {
  std::string program = sys::program_path();
  const auto slash = program.rfind('/');
  if (slash != std::string::npos) program.erase(0, slash + 1);
  const TErrorBox box = fatalerrorbox(text, program);
  if (side)
    side->errorbox(box.title, box.text);
  else
    std::fprintf(stderr, "%s: %s\n", sys::cp1252_to_utf8(box.title).c_str(), sys::cp1252_to_utf8(box.text).c_str());
  endunasked = 1;
  runstate = 3;
}

}  // namespace korvex
