#pragma once
// Calls from the life cycle and the frame loop into the framework units that surround them
// (dialogs, element operations, option dialogs, input, the error log). Each forwards to the
// real operation; while a unit is still missing its call here does nothing.
#include <exception>
#include <string>

namespace korvex {
class TKVXApplication;
struct TGraphicsPreset;
}

namespace korvex::neighbours {

// Error log: points the log at "errors.txt" in the user folder.
void setlogfile(const std::string& path);
// Error log: the report text of an exception (type and message).
std::string errorreport(const std::exception& e);

// Framework dialogs: the error and message dialogs, then the first panel, hint, overlay,
// settings and graphics dialogs.
void builderrordialogs(TKVXApplication& app);
void buildframeworkdialogs(TKVXApplication& app);
// Framework options: the default colours, the option dialogs read from "kvxopt.dco" and
// "kvxgraph.dco" (window placed and sized, options applied), saved again, applied (the
// chosen display values then count as applied).
void setdefaultcolours(TKVXApplication& app);
void loadoptions(TKVXApplication& app);
void saveoptiondialogs(TKVXApplication& app);
void applyoptions(TKVXApplication& app, int mode);
// The graphics dialog's full-screen list gets one string per mode of `fullscr`.
void listmodes(TKVXApplication& app);
// The settings dialog's framework-folder field ("first" on a fresh installation).
std::string folderfieldcaption(TKVXApplication& app);
void setfolderfieldcaption(TKVXApplication& app, const std::string& text);
// Settings and overlay labels: the frame rate (the overlay's label is fpslabel(appinfo),
// shown when the show-frame-rate toggle is on), the window size.
void showframerate(TKVXApplication& app);
void showwindowsize(TKVXApplication& app, int width, int height);
// Graphics dialog: the display, effect and detail choices of the first-run test and of the
// windowed-start switches (framework/kvxquality.h).
void setgraphicspreset(TKVXApplication& app, const TGraphicsPreset& preset);
// Graphics dialog: the window-size list shows entry `index`.
void setwindowsizeselector(TKVXApplication& app, int index);
// Graphics dialog: the music, speech, sound-effects and 3-D detail selectors become picture
// selectors of the detail strip `detailtexture`; the effects-detail and the effects
// selector are hidden with their labels, for good.
void detailselectors(TKVXApplication& app, int detailtexture);
// Graphics dialog after a failed switch to full screen: windowed, window size 4.
void fallbacktowindow(TKVXApplication& app);
// Overlay: its elements 2 and 3 (the window handles) shown (windowed) or hidden (full
// screen); element 4 hidden.
void setoverlayhandles(TKVXApplication& app, bool shown);

// Dialogs: fades advanced once a frame; whether the current dialog is visible.
void updatefades(TKVXApplication& app);
bool currentdialogvisible(TKVXApplication& app);
// Dialog layout: all dialogs laid out again; one dialog (or all: -1), the vertical pass too
// when `full`.
void relayout(TKVXApplication& app);
void layoutdialogs(TKVXApplication& app, int full, int dialog, int centred);
// Message boxes: the three buttons of the message dialog; a framework message box, waiting
// until it is closed (`button` the caption of its one button, empty for the usual one).
void addmessagebuttons(TKVXApplication& app);
void messagebox(TKVXApplication& app, const std::string& title, const std::string& text,
                const std::string& button = {});

// Shell: the caption scale of the application's standard message dialogs, fitted once at
// the end of the start-up.
void fitdialogtitles();

// Input: the dialog hit test (true when an element took the event); a mouse press ends
// keyboard navigation.
bool hittest(TKVXApplication& app, int x, int y, int mode, int drag, int unchanged, int wheel);
void keyboardoff(TKVXApplication& app);

}  // namespace korvex::neighbours
