#pragma once
// The application framework's central class: the form that owns the window, the frame
// loop, the dialogs with their elements, the text tables and the input handling.
//
// Its methods are defined in several files: the headless ones (dialogs, elements, texts,
// dialog-state files, input logic) in framework/, the drawing ones in framework/gl/.
#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "framework/fullscreen.h"
#include "framework/kvxdialog.h"
#include "framework/kvxdialoglist.h"
#include "framework/kvxelement.h"
#include "framework/kvxfade.h"
#include "framework/kvxgamelook.h"
#include "framework/kvxkeys.h"
#include "framework/kvxlife.h"
#include "framework/kvxoptions.h"
#include "framework/kvxpictures.h"
#include "framework/kvxquality.h"
#include "framework/kvxstringcontainer.h"
#include "framework/kvxtexts.h"
#include "framework/kvxtimer.h"
#include "framework/kvxrender.h"

namespace korvex {

// One sprite in the dialog plane; positions and sizes in virtual units.
struct TSpriteDraw {
  int32_t picture = 0;  // a texture, a cell of the element sheet (0..kSheetCells-1) or a pic_ code
  int32_t x = 0, y = 0, width = 0, height = 0;
  int32_t state = 0;    // the element's pointer state: 0 none, 1 under the pointer, 2 pressed
  uint8_t flat = 0;     // untextured, coloured (blend, 0, 0)
  float blend = 0.0f;   // -8 the picture's brightness covers, -7 adds; a flat sprite's red
  float step = 1.0f;    // the element's fade step: 0 keeps the sprite in place; with blend -8 its brightness
  uint8_t mode = 0;     // 0 moves under the pointer, 1 only when pressed; 4 the turning marker, 10 opaque
  float alpha = 1.0f;
  float s1 = 1.0f, s2 = 1.0f, t = 1.0f;  // a whole picture's texture range: s1 * s2 across, t down
};

// One line of text (see framework/kvxtextlayout.h for the markup).
struct TTextDraw {
  std::string text{};
  int32_t state = 0;    // 0..3 as the element's
  float scale = 1.0f;
  float x = 0.0f, y = 0.0f;
  float step = 0.0f;    // the element's fade step: above 0 a text under the pointer or pressed moves
  uint8_t kind = 0;     // 1, 2 take the focus colour; 5, 8 glow; 9 the scrolling text; 11 measures only
  int32_t align = 0;    // 0 from x, 1 centred, 2 ending at x
  float alpha = 1.0f;
  int32_t width = 0;    // with left, the space from x to left + width; 0 or less: no cutting
  uint8_t reveal = 0;   // a cut text always hands its rest back
  std::string mask{};   // "~" cuts anywhere and never reveals; "#" runs put boxes over the text
  int32_t left = -1;    // -1 means 90
};

class TKVXApplication {
 public:
  // --- text tables, string store, dialogs and elements -------------------------------

  // Shared state that these operations read (runstate, displayrequest, appopt, apphook,
  // the element callbacks, the pointer and the viewport size) is declared with the life
  // cycle below.

  // Text tables.
  std::string language;
  int32_t textcolumn = 1;  // 1 the first text column, 2 the second
  std::array<TKVXFragment, kMaxFragments> fragments;
  int32_t fragmentcount = 0;
  std::array<TKVXMessage, kMaxMessages> messages;
  int32_t messagecount = 0;

  void setlanguage(const std::string& name, int32_t selector);
  // Read "fragments.txt" and "messages.txt" from the user folder (copied there from the
  // data folder's "local/" when missing). Damaged records are skipped and logged.
  void loadfragments();
  void loadmessages();
  // The text of `key` with each "%" replaced, left to right, by a1..a4; with `second` the
  // other column. Empty for a missing key.
  std::string gettext(const std::string& key, const std::string& a1 = {}, const std::string& a2 = {},
                      const std::string& a3 = {}, const std::string& a4 = {}, bool second = false) const;
  // The message with that id; a cleared record when there is none.
  void getmessage(int32_t id, TKVXMessage& out) const;

  // String store.
  TKVXStringContainer scon;
  // Reserves n + 1 new slots; answers the highest of them.
  int32_t reserveslots(int32_t n);
  void storestring(const std::string& text, int32_t slot);
  std::string fetchstring(int32_t slot) const;
  // String n of an element; dialog + 1000 addresses the second column. Outside the
  // element's slots: the store's error text.
  std::string readliststring(int32_t n, int32_t element, int32_t dialog) const;
  // Writes string n of an element; outside its slots the overflow is reported.
  void writeliststring(const std::string& text, int32_t dialog, int32_t n, int32_t element);

  // Float slots 1..11.
  std::array<float, 11> slots{};
  void setslot(int32_t index, int32_t value);
  float getslot(int32_t index) const;

  // Small shared routines.
  std::string suitsymbols(const std::string& text) const;
  void fitcaption(int32_t dialog, int32_t element, int32_t mode, float start, float minimum);
  float uiscale() const;
  // How wide the dialogs' letters are drawn against their 4:3 width: wide windows draw the
  // dialogs through a 4:3 view stretched over the window and narrow their places and widths
  // by the same factor, so the letters are narrowed by it too and keep their shape.
  float letterwidth() const;
  // The diagnostic text shown after the frame rate in the overlay.
  bool setinfotext(const std::string& text);
  int32_t setactivedialog(int32_t dialog, int32_t value);
  bool effectson() const;
  bool fetchflag();
  uint8_t oneshotflag = 0;
  std::function<void(int dialog, int element)> returnkeyhandler;
  void setreturnkeyhandler(std::function<void(int dialog, int element)> handler);
  // Trace logs: they take a text and write nothing.
  void debuglog(const std::string& text) const;
  void log(const std::string& text) const;
  void tracelog(const std::string& text) const;
  // Width of a text in the current bitmap font, with `aspect` corrected for the screen.
  float textwidth(const std::string& text, bool aspect) const;

  // Dialogs.
  TKVXDialogList diags;
  int32_t curdialog = 0;   // top of the open chain
  int32_t maindialog = 0;  // what the chain falls back to
  int32_t seldialog = 0;   // where element creation goes
  // Keyboard focus and keyboard mode (the player steers with keys).
  uint8_t kbfocus = 0;
  int32_t kbfocuselement = 0;
  int32_t kbfocusdialog = 0;
  uint8_t keyboardmode = 0;
  float widthfactor = 1.14f;  // text width factor
  // Hint slots 0..28 (dialog x 1000 + element; 1..28 are bound by sethint), their shown
  // flags and fades.
  std::array<int32_t, 29> hintslots{};
  std::array<uint8_t, 29> hintshown{};
  std::array<TKVXFade, 29> hintfades{};
  // The application's game-list dialog, whose multi-column list places its arrows apart,
  // and the running game (its id, 18 none) with its look (kvxgamelook.h); the main window
  // sets them (the look from the running game's record, central::currenthooks().look).
  int32_t gamelistdialog = 0;
  std::function<int()> currentgame;
  std::function<TGameLook()> currentlook;
  // The running game's id: 18 while no game answers.
  int gameid() const { return currentgame ? currentgame() : 18; }
  // The running game's look: the defaults while no game answers.
  TGameLook gamelook() const { return currentlook ? currentlook() : TGameLook{}; }

  // Whether dialog d exists and has element e.
  bool haselement(int32_t d, int32_t e) const { return diags.valid(d) && diags.at(d).has(e); }
  TKVXDialog& dialog(int32_t d) { return diags.at(d); }
  const TKVXDialog& dialog(int32_t d) const { return diags.at(d); }
  TKVXElement& element(int32_t d, int32_t e) { return diags.at(d).element(e); }
  const TKVXElement& element(int32_t d, int32_t e) const { return diags.at(d).element(e); }

  int32_t createdialog(int32_t x, int32_t y, int32_t width, int32_t height, uint8_t modal,
                       const std::string& title, uint8_t shadow, int32_t bgstyle, const std::string& picture,
                       float titlescale);
  // Preset dialogs: kind 0 small, 1 and 2 large, 3 the title panel.
  int32_t createstddialog(int32_t kind, const std::string& title);
  void selectdialog(int32_t d);
  // Width or height -1 selects the type's default.
  int32_t addelement(int32_t type, int32_t x, int32_t y, const std::string& caption, int32_t width,
                     int32_t height, float value, float scale);
  int32_t addelementdefault(int32_t type, int32_t x, int32_t y, const std::string& caption);
  int32_t addsizedelement(int32_t type, int32_t x, int32_t y, int32_t width, int32_t height, int32_t style,
                          const std::string& caption);
  int32_t addstyledelement(int32_t type, int32_t x, int32_t y, int32_t width, int32_t height, int32_t style,
                           const std::string& caption, const std::string& text2, int32_t mark, int32_t margin,
                           int32_t selindex, int32_t topindex, float scale);

  // The open chain.
  void showdialog(int32_t d);
  void opendialog(int32_t d);
  void hidedialog(int32_t d);
  void setdialogvisible(int32_t d, uint8_t value);
  void closedialog(int32_t d);

  // Fades, once a frame.
  void updatefades();
  uint8_t fadestep(TKVXFade& fade, uint8_t target) const;
  static bool isdrawn(const TKVXFade& fade);

 private:
  int32_t newelement(TKVXDialog& dlg);
  void addlistchildren(int32_t d, int32_t list, int32_t type, const std::string& caption);

 public:

  // --- element operations and dialog-state files ---------------------------------------

  // Captions: up to 26 characters inline, longer ones in the element's string slots
  // behind "@scon". Mode 1 on a text field also puts its caret at the start.
  void setcaption(int32_t dialog, int32_t element, const std::string& text, int32_t mode = 0);
  std::string getcaptionraw(int32_t dialog, int32_t element) const;
  std::string getcaption(int32_t dialog, int32_t element, bool zero) const;  // zero: "0" for empty
  // Hint and data texts: up to 26 characters inline, longer ones in the string slots from
  // index 1 on.
  std::string gethinttextraw(int32_t dialog, int32_t element) const;
  std::string gethinttext(int32_t dialog, int32_t element, bool zero) const;
  std::string getdatatextraw(int32_t dialog, int32_t element) const;
  std::string getdatatext(int32_t dialog, int32_t element, bool zero) const;
  void sethinttext(int32_t dialog, int32_t element, const std::string& text);
  void setdatatext(int32_t dialog, int32_t element, const std::string& text);
  // The hint text, and for slot 1..28 the binding of hint slot `slot` to the element.
  void sethint(int32_t dialog, int32_t element, const std::string& text, int32_t slot);
  // True when string n of the element lies within its slots.
  bool stringinrange(int32_t n, int32_t element, int32_t dialog) const;

  // Flags and numbers.
  uint8_t ischecked(int32_t dialog, int32_t element) const;
  uint8_t getchecked(int32_t dialog, int32_t element, uint8_t& out) const;
  uint8_t isenabled(int32_t dialog, int32_t element) const;
  bool isvisible(int32_t dialog, int32_t element) const;  // also while it fades out
  void setchecked(int32_t dialog, int32_t element, uint8_t value);
  void setenabled(int32_t dialog, int32_t element, uint8_t value);
  void setvisible(int32_t dialog, int32_t element, uint8_t value);
  void setvisibleinstant(int32_t dialog, int32_t element, uint8_t value);  // without a fade
  void setselindex(int32_t dialog, int32_t element, int32_t value);
  void settopindex(int32_t dialog, int32_t element, int32_t value);
  void settexture(int32_t dialog, int32_t element, int32_t value);
  // A selector's SelIndex and TopIndex are first clamped into 0..Stringscount.
  int32_t getselindex(int32_t dialog, int32_t element);
  int32_t gettopindex(int32_t dialog, int32_t element);

  // Lists. String n (1..Stringscount) of an element; dialog + 1000 is the second column.
  std::string getstring(int32_t dialog, int32_t element, int32_t index) const;
  // The string numbered by TopIndex (a selector's value, a list's current item).
  std::string getitem(int32_t dialog, int32_t element, bool zero);
  std::string getitemtext(int32_t dialog, int32_t element);
  // Adds a string to an element of the selected dialog: position 0 appends, -1 puts it
  // first, above 0 sets that string's second column.
  void addstring(int32_t element, const std::string& text, int32_t position);
  void clearlist(int32_t dialog, int32_t element, uint8_t reset);

  // Trees and pages. Children of an element of the selected dialog (at most 160);
  // attachchild also makes the parent the child's `parent`.
  void addchild(int32_t parent, int32_t child);
  void attachchild(int32_t parent, int32_t child);
  // Enables the descendants; below an unchecked check box they are disabled.
  void setenabledtree(int32_t dialog, int32_t element, uint8_t value);
  // The children get `value`, every deeper descendant is hidden.
  void setvisibletree(int32_t dialog, int32_t element, uint8_t value);
  void settabpage(int32_t dialog, int32_t element, int32_t page);

  // Input on elements, from the hit test and the keyboard. Pressing, entering and leaving
  // call the element callbacks of the life cycle (onpress, onmouseover, onmouseout);
  // dragging has a callback of its own.
  std::function<void(int dialog, int element)> ondrag;
  // Moves (resize false) or resizes the window by (dx, dy) pixels; the window code sets it.
  std::function<void(int dx, int dy, bool resize)> onwindowdrag;
  int32_t anchorx = 0, anchory = 0;  // pointer (mousex, mousey) at a press on a window-drag element
  // The hint box: its text element, and the element whose hint it shows.
  int32_t hinttextelement = 0;
  uint8_t hinton = 0;
  int32_t hintdialog = 0, hintelement = 0;
  void presselement(int32_t dialog, int32_t element);
  void dragelement(int32_t dialog, int32_t element);  // a negated element number is taken as is
  void enterelement(int32_t dialog, int32_t element);
  void leaveelement(int32_t dialog, int32_t element);
  // Shows the element's hint in the hint box (with hints on and a hint to show). A disabled
  // element under the pointer shows its hint too, so that it can say why it is off.
  void showhint(int32_t dialog, int32_t element);
  // An editing key by its virtual-key code: 8 Backspace, 46 Delete, 35 End, 36 Home,
  // 37 Left, 39 Right. Other codes change nothing but still reach the hook (-88).
  void typeinto(int32_t dialog, int32_t element, uint8_t shift, int32_t key);
  // A typed character (cp1252), from the text input: taken by a text field when its input
  // kind allows it (0 any, 1 and 2 digits, 3 what a file name may hold; never "|", "<",
  // ">", "#" or a control character) and it is not full.
  void typechar(int32_t dialog, int32_t element, uint8_t shift, uint8_t ch);

  // Text routines.
  static std::string splitfield(const std::string& text, int32_t n);  // fields split by "|"
  static int glyphindex(uint8_t ch);  // glyph number in the framework's bitmap font

  // Dialog-state files (".dco"), one dialog each, in the user folder. A file is written only
  // when its content changed; it ends in its check ("#" and eight hexadecimal digits). A
  // failed write is logged and noted for the notice at exit (false), never thrown.
  bool savedco(int32_t dialog, const std::string& path);
  // Page 0 applies every element, page p those on page p. A damaged or unreadable file
  // changes nothing and is kept aside for the player's notice.
  void loaddco(int32_t dialog, const std::string& path, int32_t page);

  // The player's files that could not be read (kept aside under a dated name) or written.
  std::vector<std::string> keptaside;  // "<file> (<kept as>)"
  std::vector<std::string> unsaved;    // file names
  // Keeps a file the program cannot read out of its way (sys::keep_aside), logs `problem`
  // and notes it for the notice; answers the name it was kept as (empty: not moved).
  std::string keepaside(const std::string& path, const std::string& problem);
  // Notes a file that could not be written, once.
  void noteunsaved(const std::string& path);
  // The notice of the kept-aside files, shown once without waiting (message 42).
  void showkeptaside();
  // At the end of the run: what could not be saved (message 43), to the log and the player.
  void reportunsaved();
  // The application's dialogs (those after the graphics dialog): "di_<n>.dco".
  void savedialogs();
  void loaddialogs();
  // The settings and the graphics dialog: "kvxopt.dco" and "kvxgraph.dco".
  void saveoptiondialogs();
  void loadoptiondialogs();
  // A binary image of one dialog (95,224 bytes); reading it back restores only the state
  // of the elements that exist.
  void dumpdialog(int32_t dialog, const std::string& path) const;
  void undumpdialog(int32_t dialog, const std::string& path);
  // Application dialogs the state files treat apart; the main window sets them.
  int32_t tabledialog = 0;     // not saved while Skat runs
  int32_t internetdialog = 0;  // not loaded
  int32_t titledialog = 0;     // not loaded

 private:
  void setlongtext(int32_t dialog, int32_t element, const std::string& text, std::string& field);
  std::string getlongtext(int32_t dialog, int32_t element, const std::string& field) const;
  void caretintoview(int32_t dialog, int32_t element);

 public:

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
  // Start-up: waits a bounded time for the window to be on the screen (framework/
  // kvxwindowshow.h); without it the reason is shown and logged and the run ends (false).
  bool showwindow();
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
  // The frame-rate cap: a frame waits until the display's refresh interval has passed
  // (60 Hz when the refresh rate is unknown), so a driver that ignores vsync does not spin.
  // The benchmark switch ("/benchmark" on the command line) turns it off.
  int32_t refreshrate = 60;
  uint8_t uncapped = 0;
  int64_t nextframeus = 0;  // when the next frame may begin (microseconds, 0 none)
  int64_t frameintervalus = 0;  // the frame cap's last time between two frames (microseconds)
  void framecap();
  // The pointer entered the window: like the focus coming back, it ends the idle slowdown.
  void pointerentered();
  // The resting frame (kvxrest.h): while nothing on the screen changes, a frame waits for a
  // window message or the next step and runs the hook without drawing. The application
  // answers whether its scene moves by itself (cards in flight, the title screen) and gives
  // a fingerprint of what its scene shows.
  std::function<bool()> scenemoving;
  std::function<uint64_t()> sceneprint;
  // The frames a second the scene needs while it is all that moves (0: the display's rate).
  std::function<int()> scenerate;
  // How long a resting frame may wait for a window message before the application's step
  // must run again, in milliseconds (unset: kRestStepMs). A thread with news for the step
  // wakes the wait with a message of its own.
  std::function<int()> restwait;
  uint8_t resting = 0;       // this frame rests: the hook does its work but draws nothing
  uint8_t restinput = 0;     // a window message came since the last drawn frame
  int32_t restedframes = 0;  // resting frames in a row
  int64_t lastdrawn = 0;     // tick of the last drawn frame, 0 none yet
  // The processor time of a drawn frame (every thread, from its drawing to its swap), in
  // microseconds, averaged over the last few: how often a scene at a rate of its own may
  // be drawn (scenedelayms).
  int64_t framecpuus = 0;
  // The process's processor time in microseconds (unset: sys::processcpu_us).
  std::function<int64_t()> cpuclock;
  int64_t processcpu() const;
  uint64_t drawnprint = 0;   // the fingerprint of the last drawn frame
  int64_t restsampleelapsed = 0, restsecondelapsed = 0;
  int32_t restframecounter = 0;
  // The fingerprint of what the screen shows: the dialogs' and the scene's.
  uint64_t screenprint() const;
  // Whether this frame may rest (time `now`).
  bool mayrest(int64_t now) const;
  int64_t firstruncheck = -1;  // -1 off, 1 armed, else the tick the count began
  int32_t firstruncount = 0;
  std::string firstrunmarker;
  // The drawing speed the first-run test takes instead of measuring it, in frames a second
  // (0: measured). Tests set it, so that the look a first start chooses does not hang on how
  // busy the machine is at that moment.
  int32_t fixeddrawingspeed = 0;
  // The look the first-run test chooses, with its effects off: no shadows, reflections or
  // soft shadows, and the 3-D detail at most 3 (fewer grabs for the panels' blur). Tests set
  // it where they check what is shown, not how it is lit, since the software GL spends most
  // of their time on the effects.
  bool plaineffects = false;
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
  void reststep(int nested, int64_t now);
  void wake(int64_t now);
  void resume(int64_t now);
  void drawpass(int pass, int nested);
  void firstrunstep(int64_t now);
  void startup();
  bool inrun_ = false;
  bool shutdown_ = false;

 public:

  // --- textures, sprites, bitmap fonts and surfaces ---------------------------------------
  // Picture numbers (0..39 element-sheet cells, 40 and more texture names, negative
  // untextured quads) are described in framework/kvxpictures.h. Everything here needs the
  // window's GL context (framework/gl).

  TCustomTextureList texlist;

  // Picture slots, filled by loadkvxtextures. The drawing code always reads the slot, so an
  // application that changes one changes the look.
  int32_t elemtex = 0;                    // the element sheet "elem.bmp"
  int32_t logotex = 0;                    // "logo.bmp" with alpha, 0 when missing
  int32_t logo2tex = 0;                   // "logo2.bmp", 0 when missing
  int32_t reflecttex = 0;                 // "cm1.bmp" for the reflection passes, 0 when missing
  std::array<int32_t, 3> reflectspare{};  // 0
  int32_t labelpic = 1;                   // labels; drawsprite stretches this picture's right edge
  int32_t elementpic = 0;                 // labels and buttons
  int32_t fonttexture = 0;                // the framework font "font.bmp"
  // Element pictures, cells 6, 7, 26, 27, 24, 25, 8, 9, 5, 12, 13, 21, 32, 33, 35, 36, 34,
  // 10, 11, 0, 5 in this order; entry kThumbPicture is the scroll-bar thumb.
  static constexpr int kThumbPicture = 8;
  std::array<int32_t, 21> elempics{};
  std::array<int16_t, 3> cellpics16{};    // cells 12, 14, 30
  int16_t loadpic0 = 0, loadpic1 = 0;     // "load0.jpg", "load1.jpg"
  int16_t backtex = 0;                    // "back.bmp"
  int16_t titletex = 0, title2tex = 0;    // "titel.bmp", "titel2.bmp"
  int16_t backcopy = 0;                   // the background's texture again
  std::array<int16_t, 5> stylecells{};    // cells 19, 18, 17, 19, 16
  int16_t detailtex = 0;                  // "detail.bmp", the level pictures of the detail selectors
  int32_t markerpic = 5;                  // the turning focus marker

  // Loads `file` into the texture the variable names, into a new name when it is below
  // 40 (names 1..39 are generated on the way and kept, so no picture gets one). A missing
  // file is tried once more with its last "/1" turned into "/2" (or "/2" into "/3"); a
  // picture that is still missing or broken throws GLutil::PictureError, which ends the
  // program. Alpha is on when asked, when a mask "<name>a.bmp" lies beside the file, or
  // with an alpha file. `value` plays no part. Stores the name in the variable and returns it.
  int32_t loadtexture(int32_t& texture, const std::string& file, int32_t value, uint8_t alpha, uint8_t mipmap,
                      const std::string& alphafile = {});
  // For a 16-bit variable; a name that does not fit is a range error.
  int16_t loadtexture16(int16_t& texture, const std::string& file, int32_t value, uint8_t alpha, uint8_t mipmap,
                        const std::string& alphafile = {});
  // A name of 1 or more: its texture is deleted and the name returned; otherwise 0.
  int32_t newtextureid(int32_t texture);
  // The texture of `file` through the texture list: loaded only when the variable is new or
  // last held another file (into the same name then). Returns and stores the name.
  int32_t gettexture(int32_t& texture, const std::string& file, int32_t value, uint8_t mipmap);
  int16_t gettexture16(int16_t& texture, const std::string& file, int32_t value, uint8_t mipmap);
  // The framework's pictures from `folder` into the slots, every texture-list entry loaded
  // again into its own name (after a new GL context), then hook -4 unless starting up.
  void loadkvxtextures(const std::string& folder);

  // The two window-sized screen textures (0 when none): the first for the screen effects,
  // the second the blur behind panels. Made again for every new viewport.
  std::array<uint32_t, 2> screentextures{};
  int32_t screenwidth = 0, screenheight = 0;  // the size they were made with
  bool makescreentextures();

  // A sprite in the dialog plane (TSpriteDraw above names its fields).
  void drawsprite(const TSpriteDraw& sprite);
  // A scroll-bar thumb from its top-left corner: two caps of 5 units and a stretched middle.
  void drawthumb(int32_t picture, int32_t x, int32_t y, int32_t width, int32_t height, int32_t state, uint8_t flat,
                 float alpha);
  // Part s0..s1 of a picture strip; row 1 the lower half, 2 the upper half, else all of it.
  void drawstripcell(int32_t texture, int32_t x, int32_t y, int32_t width, int32_t height, int32_t state, float s0,
                     float s1, float alpha, int32_t row);
  // The model view of the text space at (x, y).
  bool setorigin(float x, float y);

  // What the sprites ask of the application: the table is seen from above, and the turn
  // of whole pictures in that view (the second field of the display settings: 1, 3, 4).
  std::function<bool()> topview;
  std::function<int()> spriteturn;
  // Dialogs of the application whose panels reach 7 units higher (besides the game list).
  std::array<int32_t, 3> tallpaneldialogs{};


  // --- input and message boxes ---------------------------------------------------------

  // Hit test of the pointer over every dialog and element, in client pixels. Mode 0 is a
  // release, 1 a movement, 2 a press; with `wheel` the mode carries the wheel delta.
  // `unchanged`: the pointer has not moved since the last hit test. Answers 1 when an
  // element took the event.
  uint8_t hittest(int32_t x, int32_t y, int32_t mode, uint8_t drag, uint8_t unchanged, uint8_t wheel);
  // The built-in behaviour of the element, then the activation callback, then the hook with
  // (dialog, element). Nothing happens for a text line (type 1).
  void activate(int32_t dialog, int32_t element);

  // Keyboard focus, in reading order (top to bottom, then left to right, then by number).
  void setfocus(int32_t dialog, int32_t element);
  void movefocus(uint8_t direction);  // 2 backward, 4 forward
  int32_t findinorder(uint8_t backward, uint8_t extreme) const;
  uint8_t canfocuselement() const;
  uint8_t canfocusdialog() const;
  // The framework's own key handling after the hook: focus moves, Return activates.
  void keynavigate(int32_t key, uint8_t shift);
  // The window's key-down handler: typed-word switch, developer keys, editing keys.
  void formkeydown(int32_t key, int32_t shift);
  // The application-wide message filter: pointer moves, activation changes, typed
  // characters, key down (hook -8 first) and key up.
  void appmessage(const TKVXWindowMessage& msg);
  void appminimize();
  void apprestore();
  void appactivate();
  void appdeactivate();

  // The three switches the rest of the program asks about: the developer switch (debug
  // mode, developer keys), the autoplay switch (the computer plays seat 1 and the window
  // always counts as active: Shift+Q) and the fast-run switch (empty texts, no sounds or
  // bubbles, drawing only now and then: Shift+S).
  bool developerswitch() const { return appopt.debugmode != 0; }
  bool autoplayswitch() const { return appopt.keeprunning != 0; }
  bool fastrunswitch() const { return appopt.minimaldrawing != 0; }
  void setdeveloperswitch(bool on) { appopt.debugmode = on; }
  void setautoplayswitch(bool on) { appopt.keeprunning = on; }
  // Fast run keeps the loop running while inactive, as Shift+S does.
  void setfastrunswitch(bool on) { appopt.minimaldrawing = appopt.keeprunning = on; }
  // The word that, typed anywhere, toggles the frame-rate display: the setting
  // "fpsword" of the user folder's settings file, "ZEQ" when there is none.
  std::string fpsword();

  // Pointer and keyboard state.
  int32_t lasthitx = 0, lasthity = 0, lasthitmode = 0;  // the last hit test's position and mode
  uint8_t overelement = 0;     // the last hit test found the pointer over an element
  uint8_t keyhandled = 0;      // the hook sets it on -8 to swallow the key
  uint8_t returnlatch = 0;     // Return acted; cleared by the next key-up
  int32_t wheeldialog = 0, wheelelement = 0;  // under the pointer at the last wheel turn
  uint8_t rotationpause = 0;   // the slots stop turning (Space in debug mode, minimising)
  int32_t rotationdelay = 0;   // ms before the slots turn again after a minimise
  std::string typedword;       // the last characters typed, for the frame-rate word

  // What the overlay's window handles and the framework's own dialogs do to the window and
  // the display; the window code fills them in (headless they stay empty).
  struct TKVXWindowOps {
    std::function<void()> minimize;         // the window is minimised
    std::function<void()> snap;             // snapped to the screen edges; winleft/wintop updated
    std::function<void()> applywindowsize;  // the chosen window size applied
    std::function<void(int mode)> setresolution;  // full screen in that mode (-1 the options')
    std::function<void()> reinitgl;         // the GL context made again at the client size
    std::function<void()> reloadtextures;   // the framework textures loaded again
    std::function<void()> glinfo;           // the GL information box
  } windowops;
  // Music around minimising, restoring and display changes; the sound code sets them.
  std::function<void()> pausemusic, resumemusic, forceresume;

  // Message boxes. The message dialog and the error dialog are built with the framework's
  // own dialogs; their numbers are kept here (0 while they do not exist).
  int32_t msgdialog = 0, msgtext = 0;             // the message dialog and its text element
  int32_t msgcentre = 0, msgleft = 0, msgright = 0;  // its buttons (addmessagebuttons)
  int32_t msgcentrecode = 1, msgleftcode = 6, msgrightcode = 7;  // OK, Yes, No
  int32_t msgresult = 0;                          // the code of the button last pressed
  int32_t errordialog = 0, errorok = 0, errortext = 0;
  int32_t resultdialog = 0;  // the application's result dialog (fitmessagedialog)

  // Runs the message dialog modally and answers the code of the button pressed (1 OK,
  // 6 Yes, 7 No), 0 when the box ended without a button. Types: 0 and 1 OK (1 its own
  // layout), 2 OK without a button text, 4 Yes/No, others keep the buttons. Kinds: 0 and 1
  // normal, 100 and more narrow without title, -77 and -78 wrapped by measured width.
  int32_t messagebox(const std::string& text, const std::string& title, int32_t type,
                     const std::string& buttontext = {}, int32_t kind = 0, uint8_t showonly = 0);
  // Raises the message text line's count of characters a row while its widest row of
  // `text`, as drawn, stays inside the box (the box laid out for the window).
  void fitwrap(const std::string& text);
  // Message `n` of "messages.txt" with the first "%1".."%4" filled in.
  int32_t showmessage(int32_t n, const std::string& a1 = {}, const std::string& a2 = {},
                      const std::string& a3 = {}, const std::string& a4 = {});
  // The error dialog, which does not wait (an empty title keeps the title).
  void errorbox(const std::string& text, const std::string& title);
  void infobox(const std::string& text, const std::string& title);
  void exceptionbox(const std::exception& e, const std::string& title);
  void showerror(const std::string& text);
  // Fits a text dialog to its text (the element after `element` is its button) and opens it
  // unless `noopen`. Answers 0.
  int32_t fitmessagedialog(int32_t dialog, int32_t element, const std::string& text, uint8_t noopen);
  // The message dialog's three buttons, made at the end of the start-up.
  void addmessagebuttons();

 private:
  void activatewindowbutton(int32_t dialog, int32_t element);
  void activateselectorvalue(int32_t dialog, int32_t element);
  void activatecheckbox(int32_t dialog, int32_t element);
  void activatearrow(int32_t dialog, int32_t element);
  void activatelist(int32_t dialog, int32_t element);
  void activateframeworkdialogs(int32_t dialog, int32_t element);
  bool wheelover(int32_t dialog, int32_t element, int32_t delta);  // true: the wheel scrolled
  void turnslots();
  void clearediting();
  void searchfocus(uint8_t backward);
  void setmessagebuttons(int32_t type, const std::string& buttontext);
  std::string fpsword_;
  bool fpswordread_ = false;

 public:

  // --- layout, framework dialogs and options -------------------------------------------
  // Layout and panels: framework/kvxlayout.cpp (headless), framework/gl/glpanels.cpp
  // (drawing; the panel shapes are computed in framework/kvxpanels.h). The framework's own
  // dialogs: framework/kvxfwdialogs.cpp; their options: framework/kvxfwoptions.cpp.

  // Layout. The flag turns on with the first full layout; from then on every relayout
  // places the dialogs from the x and width they had then (refx, refw).
  uint8_t layoutflag = 0;
  // The background style; with a title also its scale and shadow, and the elements move
  // down to make room for a larger title.
  void settitlestyle(int32_t dialog, int32_t bgstyle, const std::string& title, float titlescale, uint8_t shadow);
  // The vertical pass (full, only once at start-up) and the horizontal pass for `dialog`,
  // or every dialog for -1 (then hook -22 follows); centred keeps side panels centred.
  void layoutdialogs(uint8_t full, int32_t dialog, uint8_t centred);
  void relayout();
  // The value of the three that belongs to the screen's aspect.
  float aspectvalue(float value169, float value1610, float value43) const;
  // The sideways offset of a panel docked at the right edge while it fades (GL units;
  // negative for a left one), 0 for all other dialogs.
  float slideoffset(int32_t dialog, uint8_t left, float level) const;
  // The same offset applied to the GL origin; answers it in virtual units.
  int32_t dialogslide(int32_t dialog, uint8_t left, float level);
  // A panel at the current GL origin in the chosen border style; the origin ends at the
  // panel's lower edge. `texture` and `second` are not used.
  void drawpanel(int32_t texture, int32_t second, int32_t width, int32_t height, int32_t corner, float alpha,
                 uint8_t compact);
  // The curved-page panel (mode 1: drawn for drawpanel); x is not used.
  void drawcurvedpanel(int32_t mode, int32_t x, int32_t y, int32_t width, int32_t height, float alpha);

  // The framework's own dialogs, built by the constructor: the error and message dialogs,
  // then the first panel, the hint box, the overlay, the settings and the graphics and
  // sound dialog (their numbers and element numbers are kept in appopt).
  void builderrordialogs();
  void buildframeworkdialogs();
  // The full-screen list of the graphics dialog: one string per mode of fullscr.
  void listmodes();
  int32_t i_o_fpsvalue = 0;  // the settings dialog's frame-rate value label

  // Options.
  // "00354570": red, green, blue, alpha as two decimal digits each (00..99), filled up
  // with "0" to eight; false (out unchanged) when a pair is not a number.
  static bool parsecolour(const std::string& text, std::array<float, 4>& out);
  // Reads the option dialogs into appopt; with `apply` the chosen display and sound values
  // count as applied. A value that cannot be read puts every option to its fallback.
  void applyoptions(uint8_t apply);
  // Reads "kvxopt.dco" and "kvxgraph.dco", places the window, applies the options.
  void loadoptions();
  // The five colours the framework starts with.
  void setdefaultcolours();
  // With a desktop of 32 bits the effect boxes can be used, else they are off.
  void seteffectsbydepth(int32_t bits);
  uint8_t depthswitched = 0;  // the framework changed the desktop's colour depth
  // The graphics and sound dialog opened on its graphics or its sound page.
  void showgraphicspage();
  void showsoundpage();
  void resetstarttime();
  // What the frame and the window show in the framework dialogs: the frame rate, the
  // window's size, the window-size choice, windowed after a failed full-screen switch,
  // the overlay's window handles, and the framework-folder field (the first-run marker).
  void showframerate();
  void showwindowsize(int32_t width, int32_t height);
  void setwindowsizeselector(int32_t index);
  void fallbacktowindow();
  // The graphics dialog takes the choices of the first-run test or of a windowed start.
  void setgraphicspreset(const TGraphicsPreset& preset);
  // With the detail strip loaded: the music, speech, sound-effect and 3-D detail selectors
  // show pictures of it; the effects and effects-detail rows leave the dialog for good.
  void detailselectors(int32_t detailtexture);
  void setoverlayhandles(bool shown);
  std::string folderfieldcaption() const;
  void setfolderfieldcaption(const std::string& text);

 private:
  void readsettingsdialog();
  void readdisplaychoices(uint8_t apply);
  void fallbackoptions(uint8_t apply);
  int32_t tabattach(int32_t tabs, int32_t element, int32_t page);
  void attachlast(int32_t tabs, int32_t n, int32_t page);
  void buildsettingsdialog();
  void buildgraphicsdialog();
  void setdefaultchoices();
  void showdisplaylists(uint8_t shown);
  // Page 1 (graphics, with the display lists) or 2 (sound) of the graphics dialog.
  void showgraphicsdialogpage(int32_t page);

 public:

  // --- timers, screen effects and the first-run quality test -----------------------------

  // The profiling timer (framework/kvxtimer.h) on the millisecond clock. The report shows
  // the shares in a message box and waits until it is closed.
  TKVXTimer apptimer;
  void timerreset(int32_t count);
  void timerstart(int32_t section);
  void timerstop(int32_t section);
  void timerreport();

  // The driver's GL extensions (read by setvsync), and whether one of them is offered.
  std::string glextensions;
  bool hasglextension(const std::string& name) const;
  // Reads the extensions and, when the window system can set a swap interval, records the
  // mode swapbuffers applies. Without a GL context it throws; readglversion catches that.
  void setvsync(uint8_t mode);

  // The reflection composite: `texture` (a GL texture name, not negative) laid over the
  // scene in a tilted quad, in one or two passes by `alpha`.
  bool compositescreen(int32_t kind, int32_t texture, float alpha);
  // The soft-shadow composite: the shadow picture of the first auxiliary buffer copied into
  // the first screen texture and laid over the frame 18 times, slightly offset. True when
  // passes were drawn.
  bool blureffect(uint8_t mode);

  // The first-run quality test (framework/kvxquality.h) and the windowed-start switches,
  // start-up steps before the window is set up.
  TKVXQuality quality;
  void firstruntest();
  void windowedstart();

  // --- dialog and text drawing ---------------------------------------------------------
  // The frame's dialogs are drawn by drawdialogs (framework/gl/kvxdialogdraw.cpp), texts by
  // drawtext (framework/gl/kvxtextdraw.cpp, markup in framework/kvxtextlayout.h). The
  // decisions that need no GL (which dialogs and elements, their state, hints and caret)
  // are in framework/kvxrender.cpp.

  // Caret blink: the phase (1 the caret shows), the previous frame's tick and the time
  // spent in the phase.
  uint8_t caretphase = 0;
  int64_t carettick = 0;
  int32_t carettime = 0;
  // Hints: since when the pointer rests on hinted elements (0 none), and the hinted element
  // under the pointer in this frame (0 none).
  int64_t hintstart = 0;
  int32_t hintedelement = 0;
  uint8_t view43 = 0;  // the centred 4:3 view is set
  float framealpha = 1.0f;  // alpha of the frame being drawn; its strips take it

  // Every dialog of the frame (0), or only the background and frame of one dialog: the
  // table view draws the table dialog's background this way inside its scene, and the
  // frame's own pass then draws that dialog's elements without it.
  void drawdialogs(int32_t dialog);
  void renderdialogs(int32_t dialog, uint8_t mode = 0);
  // Frame strips around a rectangle (virtual units), with the title gloss.
  void drawdialogframe(float x, float y, float width, float height, uint8_t gloss, uint8_t frame, float alpha);
  // One strip of the frame: a cell (u, v) of the element sheet, or the gloss (u = v = -1).
  void framestrip(float x, float y, float width, float height, float u, float v);
  // The projection and viewport of the centred 4:3 view, and back to the full window.
  void begin43view();
  void end43view();
  // Texture detail and the active texture filter level 2.
  void setstandardtexturedetail();

  // The hint bubble of a label or button, drawn right after its text at the text anchor
  // (tx, ty); the element drawing calls it with the element's drawing state.
  void drawhint(const TElementDraw& state, float tx, float ty, int32_t width);

  // One line of text (TTextDraw above names its fields). Returns a cut-off part that is
  // handed back (">" + characters), or "".
  std::string drawtext(const TTextDraw& line);
  // One character at the current origin, which moves on; a marked one is a progress disc
  // (the origin moves on past the disc, which takes its own place in the line).
  void drawchar(uint8_t c, float size, int32_t effect, uint8_t marked, float alpha);
  void drawmarkedchar(uint8_t c, float size, int32_t effect, uint8_t marked, float alpha);
  // A text at the current model view of the 3-D scene (the caller sets colour and blending).
  void drawtext3d(const std::string& text, float scale, float alpha, float barscale);
  // The framework font texture bound, blending source alpha / one minus source alpha.
  void bindfonttexture();
  // The pointer in virtual units (807 x 607 over the window).
  void pointervirtual(int32_t& x, int32_t& y) const;
  // The seat on turn of the running game; the progress discs sit a little further right
  // unless it is seat 1. The application sets it.
  std::function<int()> seatonturn;

  // The dialogs a frame visits, in drawing order: plain dialogs, then modal ones, then the
  // first panel and the overlay; for a dialog number only that dialog, background only.
  std::vector<TDialogVisit> dialogvisits(int32_t dialog) const;
  // The dialog is drawn in this frame (a "#"-titled one only while its fade shows it).
  bool dialogdrawn(int32_t dialog) const;
  // The elements of a dialog in drawing order: group frames and tab controls first.
  std::vector<int32_t> elementorder(int32_t dialog) const;
  // The state an element is drawn with; `slide` is the dialog's slide offset. Gives the
  // keyboard focus the look of the pointer (its `mouse` becomes 1).
  TElementDraw elementstate(int32_t dialog, int32_t element, int32_t slide);
  // Per frame: the caret blink and the hint latch, at the time `now` (ms).
  void caretstep(int64_t now);
  void hintlatch(int64_t now);
  // The hint of a label or button: marks it shown once the pointer has rested long enough,
  // and answers the alpha of its bubble (its hint slot's fade level; 0 when not hinted).
  float hintalpha(int32_t dialog, int32_t element, int64_t now);

  // --- element drawing -------------------------------------------------------------------
  // Each element type is drawn by framework/gl/kvxelementdraw.cpp (labels, buttons, text
  // lines, check boxes, frames) and framework/gl/kvxlistdraw.cpp (lists, selectors, bars,
  // text fields); the decisions without GL are in framework/kvxelementlayout.h.

  // How many players take part in the running game (lists of some games narrow their
  // columns from five players on); the application sets it.
  std::function<int()> playercount;
  // A texture on a quad of width x height units at (x, y) of the current model view (y
  // downwards, sizes / 639, places / 497); drawquad shows one fixed cell of the sheet.
  void drawscreenquad(int32_t texture, int32_t width, int32_t y, int32_t x, float alpha, int32_t height);
  void drawquad(int32_t texture, int32_t width, int32_t y, int32_t x, float alpha, int32_t height);
};

}  // namespace korvex
