#pragma once
// The application's life cycle without a window: hook codes, the option and information
// records, the window-size list, the aspect classes, the frame-rate measurement, the idle
// rule and the window sizing rules. Everything here is plain computation; the window and
// OpenGL side (framework/gl) applies the results.
#include "framework/kvxstate.h"
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace korvex {

class TKVXApplication;

// Event codes of the application hook (X of the hook call; X >= 1 is a dialog whose
// element Y was activated).
enum HookCode : int {
  kHookStartup = -1,        // start-up finished: the application builds its dialogs and state
  kHookFrame = -2,          // every drawing pass; Y is -2 from the run loop, 0 from a nested wait
  kHookTableClick = -3,     // a click that no dialog element took
  kHookTextures = -4,       // load the application's textures
  kHookShutdown = -5,       // the application saves and frees its objects
  kHookStartBegins = -7,    // start-up begins, before the window and GL are set up
  kHookKey = -8,            // a key was pressed (Y = virtual-key code)
  kHookGraphicsLeft = -9,   // graphics dialog left or applied, the GL context kept
  kHookGlRecreated = -10,   // display or window size changed and the GL context made anew
  kHookElementPress = -12,  // Y = the pressed element
  kHookElementEnter = -13,  // Y = dialog x 100 + element
  kHookElementLeave = -14,
  kHookTestFrame = -15,     // first-run test: draw one test frame of kind Y (1, 2, 3)
  kHookTestWindow = -17,    // first-run test: the window or context was (re)made
  kHookTestOver = -18,      // first-run test over
  kHookWheel = -19,         // Y = wheel delta over an element
  kHookRelayout = -22,      // all dialogs laid out again
  kHookTextTyped = -88,     // Y = character typed into a text field
};

// A value that runs from 0 to 1 (mode 1) or from 1 to 0 (any other mode but 0, which is
// idle) over `duration` milliseconds from `start`.
struct TKVXRamp {
  float value = 0.0f;
  int32_t mode = 0;
  int64_t start = 0;
  int32_t duration = 0;
};

inline constexpr int kRampCount = 11;

// Advances every running ramp to the time `now`.
void updateramps(std::array<TKVXRamp, kRampCount>& ramps, int64_t now);

// The framework's options record TKVXOptions is in framework/kvxoptions.h.

// Frame rate and information texts.
struct TKVXInfo {
  float rate = 0.0f;      // frames per second: the sum of the five 200 ms samples
  float weighted = 0.0f;  // 0.4 rate + 0.3 h1 + 0.2 h2 + 0.1 h3, once a second
  float h1 = 0.0f, h2 = 0.0f, h3 = 0.0f;
  int32_t constant = 0;
  std::array<float, 5> ring{};  // frames per 200 ms of the last five samples (slots 1..5)
  float savedrate = 0.0f;
  std::array<float, 5> savedring{};
  float savedh1 = 0.0f, savedh2 = 0.0f, savedh3 = 0.0f;
  int32_t ringindex = 0, savedringindex = 0;
  uint8_t overlaywanted = 0;
  std::array<std::string, 3> texts;  // texts[1] is the diagnostic text shown after the rate
  int32_t totalframes = 0;
};

// The once-a-second step of the frame-rate measurement.
void secondstep(TKVXInfo& info);
// One 200 ms sample: `frames` frames in `elapsedms` milliseconds. A change of more than 30 %
// against the sample five steps back fills the whole ring with the new value. Answers the
// frames per sample.
float samplestep(TKVXInfo& info, int frames, double elapsedms);
// Keeps the measured rate (rate, ring, ring index, history) aside while frames run slowly,
// and brings it back.
void saverate(TKVXInfo& info);
void restorerate(TKVXInfo& info);
// "59.87": the rate rounded to two decimals.
std::string ratetext(float rate);
// The overlay's frame-rate label: "FPS ", the rate and the diagnostic text.
std::string fpslabel(const TKVXInfo& info);

// The window sizes offered in a window: entries 1..count, entry 0 unused.
struct TResEntry {
  int32_t width = 0, height = 0, bits = 0;
};
struct TResObject {
  std::vector<TResEntry> entries;
  int32_t count = 0;
  const TResEntry& entry(int index) const;  // 1..count, else sys::RangeError
};
// The fixed list of 27 sizes from 640 x 480 to 1920 x 1200.
TResObject windowsizes();

// Aspect classes of a window.
enum class Aspect { Free, A169, A1610, A43, A54 };
struct TAspectClass {
  Aspect aspect = Aspect::A43;
  double ratio = 4.0 / 3.0;
};
// Classifies a window of width x height by its height / width ratio.
TAspectClass classifyaspect(int width, int height);
// Writes a class into the aspect state of the options (mode bytes, sub-mode cleared, ratio).
struct TKVXOptions;  // framework/kvxoptions.h

void setaspect(TKVXOptions& opt, const TAspectClass& c);
// The three border offsets of the loading screen for the options' aspect state; `projaspect`
// is the projection's aspect.
std::array<int32_t, 3> borderoffsets(const TKVXOptions& opt, double projaspect);
// The projection's aspect for a window of width x height in the options' aspect state.
double projectionaspect(const TKVXOptions& opt, int width, int height);

// Everything the idle rule looks at in one frame.
struct TIdleState {
  int64_t runstart = 0;  // run start tick, 0 unset
  int64_t now = 0;
  bool active = true;            // the window is active (or counts as active)
  bool minimisedbyframe = false; // the framework minimised the window itself
  bool keepdrawing = false;      // minimal drawing or the second keep-running toggle
  int32_t totalframes = 0;
  bool nothrottle = false;
  bool firstruncheck = false;    // the first-run frame count is running
  bool tutorial = false;
};
// True when this frame only sleeps: more than five seconds since the run start, inactive,
// and not one of the frames (every 50th) that are still drawn.
bool idleframe(const TIdleState& s);

// "1.5.0" gives 15, "2.1 Mesa" 21, "3" 30; 0 when there is no leading digit.
int32_t parseglversion(const char* version);

// Title and text of the system box that shows a fatal error text.
struct TErrorBox {
  std::string title, text;
};
TErrorBox fatalerrorbox(const std::string& text, const std::string& programname);

// Window sizing. A window-size entry wider than the desktop is shrunk to the desktop's width
// with its aspect ratio kept.
void fittodesktop(int entrywidth, int entryheight, int desktopwidth, int& width, int& height);

// The height a window at `top` may have on a screen `screenheight` high. When the window does
// not fit it moves to the top edge; when it still does not fit, smaller window sizes of the
// list are tried down to its first entry; a first entry that is still too high gives the
// screen's height.
struct TFitHeight {
  int32_t height = 0;
  int32_t index = 0;   // the window-size entry now chosen
  bool movedtotop = false;
};
TFitHeight fitheight(int top, int height, int screenheight, int index, const TResObject& sizes);

// At least 400 x 300; a window higher than the screen gets the screen's height and the width
// that keeps `ratio`.
void clampsize(int& width, int& height, int screenheight, double ratio);

// The resize step: the window becomes the aspect ratio's shape, its height the mean of the
// old height and width / ratio, and it is kept on the screen (30 pixels to spare).
void fittoratio(int left, int top, int& width, int& height, double ratio, int screenwidth,
                int screenheight);

// What a frame needs of the window and of OpenGL. The GL layer (framework/gl) hands one to
// the application; without one the application runs headless: frames keep their timing and
// call the application hook but draw nothing and read no window messages.
class TKVXFrameSide {
 public:
  virtual ~TKVXFrameSide() = default;
  // The display modes the screen offers (width, height, bits per pixel).
  virtual std::vector<TResEntry> displaymodes() = 0;
  // GL state of drawing pass 1 (filled) or 2 (wireframe).
  virtual void passstate(TKVXApplication& app, int pass) = 0;
  // Clears depth and colour buffer.
  virtual void clearframe(TKVXApplication& app) = 0;
  // The optional reflection passes of the table and the dialogs of pass 1.
  virtual void drawreflections(TKVXApplication& app) = 0;
  virtual void drawdialogs(TKVXApplication& app) = 0;
  virtual void swapbuffers(TKVXApplication& app) = 0;
  // Handles pending window messages: all of them, or at most one.
  virtual void processmessages(TKVXApplication& app, bool justone) = 0;
  // Waits up to `timeoutms` for a window message without taking it; true when one waits.
  // A side without messages waits the whole time.
  virtual bool waitmessage(TKVXApplication& app, int timeoutms);
  // The pointer position in client pixels.
  virtual void cursor(TKVXApplication& app, int& x, int& y) = 0;
  // Restores the display mode and releases OpenGL and the window (end of the program).
  virtual void release(TKVXApplication& app) = 0;
  // A system message box for errors.
  virtual void errorbox(const std::string& title, const std::string& text) = 0;
  // The desktop's size in pixels; 0 when it cannot be told.
  virtual void screensize(int& width, int& height) { width = height = 0; }
  // The window's place and client size from the options (applied when it opens, if it is
  // not open yet).
  virtual void placewindow(TKVXApplication& app, int left, int top, int width, int height) {
    (void)app, (void)left, (void)top, (void)width, (void)height;
  }
  // Reads the GL version and what the context offers again.
  virtual void rereadgl(TKVXApplication& app) { (void)app; }
};

// The projection, the lights, the fonts and the clock are the framework's state record
// (kvxstate.h). Back to the values after construction: the whole record.
void reset_for_test();

}  // namespace korvex
