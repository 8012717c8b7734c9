#pragma once
#include <cstdint>
#include <exception>
#include <functional>
#include <string>

#include "framework/fullscreen.h"
#include "framework/kvxlife.h"

// The application framework's central class: the form that owns the window, the frame
// loop, the dialogs with their elements, the text tables and the input handling.
//
// Its methods are defined in several files: the headless ones (dialogs, elements, texts,
// dialog-state files, input logic) in framework/, the drawing ones in framework/gl/.

namespace korvex {

class TKVXApplication {
 public:
  // --- text tables, string store, dialogs and elements -------------------------------


  // --- element operations and dialog-state files ---------------------------------------


  // --- life cycle, window and frame loop -----------------------------------------------
  // Construction prepares the framework's state and its own dialogs; nothing is shown until
  // run(). `side` is the window and OpenGL side (framework/gl); without it the application
  // runs headless.
  explicit TKVXApplication(TKVXFrameSide* side = nullptr);
  ~TKVXApplication();
  TKVXApplication(const TKVXApplication&) = delete;
  TKVXApplication& operator=(const TKVXApplication&) = delete;

  // The first paint, which is the whole program run: start-up, the frame loop until the
  // program ends, the display restored and the window hidden. Later calls do nothing.
  void run();
  // The end of the object's life: hook -5, the framework's option dialogs saved, display and
  // OpenGL released. Runs once; the destructor calls it when nobody did. A main form derived
  // from this class calls it from its own destructor, while its hook can still run.
  void shutdown();

  // Ends the program unless the close query answers false.
  void requestquit();
  bool quitting() const { return runstate == 3; }
  bool quitunasked() const { return quitqueryflag != 0; }
  void setloadtext(const std::string& text);
  // The loading screen at `percent`; mode 0 keeps the buffers, 1 shows the logo too.
  void showloadprogress(int percent, int mode);
  // Shows a fatal error text in a system box and ends the program.
  void showfatalerror(const std::string& text);
  // The exception display: every exception but socket errors ends the program with a report.
  void onexception(const std::exception& e);
  void onexception();  // an exception of no known type
  void donegl();

  // The application hook: X >= 1 element Y of dialog X was activated, X < 0 a HookCode.
  std::function<void(int x, int y)> apphook;
  void hook(int x, int y);
  // Asked by requestquit whether the program may end. The application may show its final
  // dialog instead, set finalscreenshown and answer false; the next request ends it.
  std::function<bool()> closequery;
  // Element callbacks, each called with (dialog, element).
  std::function<void(int, int)> onactivate, onpress, onfocus, onmouseover, onmouseout;
  void defaultactivate(int dialog, int element);
  int32_t lastactivedialog = 0, lastactiveelement = 0;
  // What the framework asks of the application: input seen (the game object's flag), the
  // tutorial running, a network game on.
  std::function<void()> oninput;
  std::function<bool()> tutorialrunning;
  std::function<bool()> netgame;

  // Window events.
  void formmousedown(int button, int shift, int x, int y);
  void formmouseup(int button, int shift, int x, int y);
  void formmousewheel(int shift, int delta, int x, int y);
  void formresize();
  void formclose();
  void clampwindowsize();
  // The window is active, or the keep-running option counts it as active.
  bool isactive() const;

  // Frame loop.
  // One frame; nested is 1 for a wait that runs frames itself (the hook then gets Y = 0).
  void framestep(int nested);
  // Runs frames while the current dialog stays visible, the modal flag set and the program
  // not quitting.
  void runmodal();
  void swapbuffers();
  void updateramps();
  void dialogtransform();
  void stencilbegin();
  void stencilapply();
  void stencilend();

  // OpenGL window and display modes.
  // Makes the GL context current for the window (opened with the pixel format: double
  // buffer, RGBA 8-8-8-8, depth 24, stencil 8) and sets the GL state.
  void initgl();
  void readglversion(bool withversion);
  std::string glinfotext();
  void setviewport(int width, int height);
  void setlights();
  void setupwindow(int width, int height);
  // Full screen in mode `mode` (a number of the mode list; -1 the mode of the options).
  void setresolution(int mode, bool reinit);
  void applywindowsize();
  int fitwindowheight(int height);
  void restorescreen();
  void updateoverlay();

  TKVXFrameSide* side = nullptr;
  uint8_t runstate = 0;  // 0 before the first paint, 1 resizing, 2 running, 3 quit requested
  int64_t runstarttick = 0;  // 0 unset
  uint8_t finalscreenshown = 0;
  int32_t finaldialog = 0;
  uint8_t endunasked = 0;    // end without asking (fatal errors, a failed display change)
  uint8_t quitqueryflag = 0;
  uint8_t startupflag = 0, modalflag = 0, autoplay = 0, drawdialogsflag = 1, nothrottle = 0, skipswap = 0;
  uint8_t stencilpassflag = 0;
  int32_t passindex = -1;
  float transition = 0.0f;
  uint8_t transitionon = 0;
  // Frame-rate measurement and throttling.
  int32_t framecounter = 0;
  int64_t sampletick = 0, secondtick = 0;
  float framespersample = 0.0f;
  uint8_t measured = 0;
  int32_t throttledframes = 0;
  int64_t throttleendtick = 0, savedsampleelapsed = 0, savedsecondelapsed = 0;
  int32_t savedframecounter = 0, inactiveaccum = 0;
  int32_t idlesleepms = 100;  // the sleep of an idle frame
  int64_t firstruncheck = -1;  // -1 off, 1 armed, else the tick the count began
  int32_t firstruncount = 0;
  std::string firstrunmarker;
  // Window.
  int32_t viewwidth = 0, viewheight = 0;  // the size the viewport was last set for
  uint8_t windowed = 1, switched = 0;
  int32_t mousex = 0, mousey = 0, lastmousex = 0, lastmousey = 0;
  uint8_t buttondown = 0, rightbutton = 0, pressflag = 0, minimisedbyframework = 0;
  uint8_t appactive = 1;  // the window has the input focus
  uint8_t depthtoolow = 0;
  int32_t desktopbits = 0;
  int32_t displayrequest = 0;  // 1 start windowed, 2 display change from the graphics dialog
  int32_t vram = 0;            // video memory in MB, 0 unknown
  uint8_t swapmode = 0, swapavailable = 0;
  int32_t loadpercent = 0;
  std::string loadtext;
  std::string progfolder;
  std::string windowtitle;
  tFullScreen fullscr;
  TResObject resolutions;
  TKVXOptions appopt;
  TKVXInfo appinfo;

 private:
  void measureframe(int64_t now);
  bool throttle(int64_t now);
  void resume(int64_t now);
  void drawpass(int pass, int nested);
  void firstrunstep(int64_t now);
  void startup();
  bool inrun_ = false;
  bool shutdown_ = false;

 public:


  // --- input and message boxes ---------------------------------------------------------


  // --- layout, framework dialogs and options -------------------------------------------


};

}  // namespace korvex
