#pragma once
// The real program on a real X display, for the window tests: starting it with a screen
// report (ROVI_SCREEN_DUMP), reading the report, and the X server's test extension
// (xdotool) for pointer clicks and key presses, with screenshots of the whole screen.
#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/picture.h"
#include "tests/support/tempdir.h"

namespace windowtest {

// A clickable element of a visible dialog, at its place on the screen.
struct Element {
  int dialog = 0, element = 0, type = 0, parent = 0, checked = 0, x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  std::string caption;
  int cx() const { return (x0 + x1) / 2; }
  int cy() const { return (y0 + y1) / 2; }
};

// A card of the player's hand: its index, whether the rules allow it now, the screen pixel
// where a click takes it (-1 -1: none), its bounds on the screen, its rank and suit codes,
// whether it is in the selection handed to the rules, and whether it sways held up under the
// pointer.
struct HandCard {
  int index = 0, allowed = 0, px = -1, py = -1, x0 = 0, y0 = 0, x1 = 0, y1 = 0, rank = 0, suit = 0, selected = 0;
  int sway = 0;
};

// A card of another seat's hand (a game that draws from the others' hands) or of a pile (the
// stock, the middle, the melds) that a click takes now: the stack, the card's index and the
// screen pixel; of a pile card its rank and suit codes, and of a meld card the meld's owner
// and number; whether it sways held up under the pointer.
struct SeatCard {
  int stack = 0, index = 0, px = -1, py = -1, rank = 0, suit = 0, owner = 0, meld = 0, sway = 0;
};

// One screen report of the program.
struct Screen {
  long frame = -1;
  int left = 0, top = 0, width = 0, height = 0;
  int shown = 0;  // the window is on the screen (its window-system flags)
  int mode = 0, phase = 0, astatus = 0, cur = 0, gamecount = 0;
  int gamemenu = 0, neuesspiel = 0, options = 0, ingame = 0, results = 0, msg = 0;
  int firstpanel = 0, spielmenu = 0, ipanel = 0, hauptmenu = 0, helppanel = 0, helpbtn = 0, helptext = 0, infopanel = 0;
  int gameid = -1;       // the game of the controller
  int gameoptions = 0;   // the option dialog of the game chosen in the menus
  std::vector<int> scores;
  int handcount = 0, allowcard = 0, onturn = 0, hover = 0;
  int pointerx = -1, pointery = -1;  // where the program last saw the pointer, window pixels
  int fading = 0;                    // dialogs still fading in or out
  std::string body;                  // the whole report but its frame number
  std::vector<int> dialogs;
  std::vector<Element> elements;
  std::vector<Element> disabled;  // shown but not to be pressed: dialog, element, type, caption
  std::string boxtitle, boxtext;
  bool box = false;
  std::vector<std::string> rows;
  std::vector<HandCard> cards;
  std::vector<SeatCard> seatcards;
  std::vector<SeatCard> pilecards;  // cards of the piles (stock, middle) a click takes now
  // What the program's screen watch found wrong on any frame so far (a hidden face drawn, a
  // dialog that breaks the layout check), a line each.
  std::vector<std::string> faults;

  bool shows(int d) const;
  std::optional<Element> find(int d, const std::string& caption) const;
  std::optional<Element> find(int d, int element) const;
};

// The report in `path`; nothing while it is missing or not yet complete.
std::optional<Screen> readscreen(const std::string& path);

// Two screen reports show the same to a player: every line alike, but that a card held up
// under the pointer in both (it sways there by design, a little every frame) may stand a
// little apart: by less than an eighth of its height (a hand card), or a fortieth of the
// window's height (a pile's or another seat's card, whose report gives only a point).
// Anything else that changed, however little, makes them differ: a card lifted, lowered,
// selected, moved in the hand; the hover, a caption, a count.
bool alike(const std::string& a, const std::string& b);

// The pace of a test that drives the program: it looks at a screen only once the program
// has drawn it at least twice the same (a frame drawn after the state changed, alike) and no
// dialog fades any more, and after each action it waits until the screen shows an answer
// (the report no longer alike). Nothing counts frames: on a loaded machine a frame may take
// long. When no answer shows within `patience`, the screen is offered again, so that the test
// may repeat or change its action.
class Pace {
 public:
  explicit Pace(std::chrono::milliseconds patience = std::chrono::seconds(15)) : patience_(patience) {}
  // Every new report goes through here; true when the test may look at `s` and act on it.
  bool ready(const Screen& s);
  // The test acted on `s` (a click, a key, a pointer move).
  void acted(const Screen& s);
  // The last ready screen came after an action that showed no answer in time.
  bool unanswered() const { return unanswered_; }
  // How long neither the screen changed nor the test acted.
  std::chrono::steady_clock::duration still() const { return std::chrono::steady_clock::now() - changedat_; }

 private:
  std::chrono::milliseconds patience_;
  std::string last_, acted_;
  long lastframe_ = -1;
  bool waiting_ = false, unanswered_ = false;
  std::chrono::steady_clock::time_point actedat_{};
  std::chrono::steady_clock::time_point changedat_ = std::chrono::steady_clock::now();
};

// xdotool with `args`; false when it failed.
bool xdo(const std::string& args);
// The pointer to (x, y) of the screen, waiting until it is there; true when it is.
bool movepointer(int x, int y);
bool click(int x, int y);
bool click(const Element& e);

// The screen as a picture (the X server's root window), through the bitmap `bmp`; a failed
// screenshot is tried again for up to 30 seconds.
std::optional<testsupport::Picture> grab(const std::string& bmp);

// The program (the file ROVI_WINDOW_PROGRAM names, else the one of the build folder), started
// with a user folder of its own at `home`, the screen report written to `dump` with the
// screen watch's findings (ROVI_SCREEN_CHECK) and the program's parameters `args`. Killed at
// the end unless it has ended.
class Program {
 public:
  Program(const std::string& home, const std::string& dump, const std::vector<std::string>& args = {});
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  bool started() const { return pid_ > 0; }
  pid_t pid() const { return pid_; }
  bool ended();
  int status() const { return status_; }

 private:
  pid_t pid_ = -1;
  int status_ = -1;
  bool done_ = false;
};

// What the screen watch of the program found on the screens of a run, as its last report
// gives them: a failure of the test for each (`who` names the run). Nothing when the report
// is missing.
void expectnofaults(const std::string& dump, const std::string& who);
// The program run in user folder `home` wrote nothing to its error log.
void expectnoerrorlog(const std::string& home, const std::string& who);

// One start of the program for a window test: a user folder of its own, the report file in
// it, and the build folder where the screenshots go. At its end, what the screen watch found
// and any line of the program's error log fail the test.
struct Session {
  explicit Session(const std::vector<std::string>& args = {});
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;
  testsupport::TempDir home;
  std::string dump, shots;
  Program program;
};

// The message box's own button ("!OK", "!Weiter", ...), when a box is shown.
std::optional<Element> boxbutton(const Screen& s);
// The answer to the action menu's question: "Weiter" (the player leaves the game to the
// others), else the first button offered.
std::optional<Element> answer(const Screen& s);
// An enabled element of the action dialog whose caption holds `part`; with `buttons`, only
// its buttons.
std::optional<Element> ingame(const Screen& s, const std::string& part, bool buttons = false);
// The result list's button that leads on ("Weiter") or ends the match ("Ende").
std::optional<Element> resultbutton(const Screen& s);

// What a test that ran out of time saw last, for its failure text: the report's state lines,
// its dialogs' elements by caption, and the lines that changed over half a second (a screen
// that never settles shows there).
std::string stuckreport(const std::string& dump);

// The next screen the pace lets the test look at, after a short wait; nothing when the
// report is missing, incomplete or not yet settled.
std::optional<Screen> nextscreen(const std::string& dump, Pace& pace);

// The box on `s` is one of the program's own error reports ("ACHTUNG! ...", "ATTENTION!
// ..."), never a box for a player.
bool errorbox(const Screen& s);

// Plays the human's hand by clicks: the pointer goes onto a card the rules allow (where the
// screen report says a click takes it), and once the table input names the hovered card the
// click plays it. A click that shows no answer was a card the rules refused: the next card
// is tried. `played` counts the cards played.
// Where the pointer still rests where the last card was clicked, over the middle of a card,
// and the rules allow every card of the hand, the card under it must be hovered without a
// move once the hand is laid out again: the player waits for that (the pace's patience)
// before it moves the pointer. `resting` counts the cards played so, `missed` the turns on
// which no card came up under the resting pointer.
// With `aimrest` set, the pointer goes onto the middle of a card whenever the rules allow
// every card of the hand, so that the next hand of as many cards lays a card under it: a
// test that asks for a resting click gets a chance at every such turn, not by luck of the
// card it tried.
class HandPlayer {
 public:
  // The human may play a card on this screen.
  static bool turn(const Screen& s);
  // Called with every screen the test looks at, before it acts on it.
  void look(const Pace& pace);
  // One step on a screen where turn() holds: a pointer move, a wait or a click.
  void step(const Screen& s, Pace& pace);
  int played = 0, resting = 0, missed = 0;
  bool aimrest = false;

 private:
  // Points at the middle of a card where `aimrest` asks for it; false where it does not apply.
  bool aimatmiddle(const Screen& s);
  // The pointer rests where the last click was, over the middle of a card, and the rules
  // allow every card of the hand: whichever card lies there is to be hovered.
  bool restsoncard(const Screen& s) const;
  bool clicked_ = false, refused_ = false, unanswered_ = false;
  int slot_ = 0, waits_ = 0;
  int clickx_ = -1, clicky_ = -1;  // where the last click was (window pixels)
};

// The list (selector) beside the label `label` of dialog `d`; nothing when the page shown
// has no such label.
std::optional<Element> listbeside(const Screen& s, int d, const std::string& label);

// A choice the test makes on a dialog before it starts the match: the list beside `label`
// set to `value`, by its left arrow (an entry before the value shown) or, with `right`, by
// its right arrow; with `tick`, the check box captioned `label` ticked instead (`value`
// unused).
struct Choice {
  std::string label, value;
  bool right = false;
  bool tick = false;
};

// The "Anzeige" dialog's quickest card motions and shortest display time: a test that plays
// whole deals of a game by clicks waits less for the computer seats' moves. (A test that
// does not ask for them keeps the first values.)
const std::vector<Choice>& quickdisplay();

// One window test's run of the program in the edition with every game ("edition=18" in the
// settings file of its user folder, written before the program starts): the pace, the hand
// player, screenshots taken once a name ("<prefix>_<name>.png" in the build folder), the
// time limit of the test's loop, message boxes answered with their own button, and the menus
// walked from a game's main-menu button to its option dialog's "Starten".
class EditionRun {
 public:
  EditionRun(std::string prefix, std::chrono::minutes limit, const std::vector<std::string>& args = {});
  // Ends the program; a line the program wrote to its error log during the run fails the
  // test, whatever the test played (the player would find it in "errors.txt"), and so does
  // whatever the screen watch found on a screen of the run.
  ~EditionRun();
  EditionRun(const EditionRun&) = delete;
  EditionRun& operator=(const EditionRun&) = delete;
  bool started() const { return program_ && program_->started(); }
  Program& program() { return *program_; }
  const testsupport::TempDir& home() const { return home_; }

  // The loop goes on: the program runs and the time limit has not passed (else `failure`
  // says so; a program that ends is no failure of its own, the test judges it).
  bool going();
  // The next screen to act on, after the hand player has looked at the pace; nothing while
  // none is settled. A screen whose report carries a finding of the screen watch sets
  // `failure` (screenshot "fault").
  std::optional<Screen> next();
  // A click on `e` of the screen `s`, and the pace told.
  void act(const Screen& s, const Element& e);
  void screenshot(const std::string& name);
  // Answers a message box with its own button; true when `s` showed one. A box of the
  // program's error reports sets `failure` instead.
  bool box(const Screen& s);
  // On the menus (mode 0): the main menu's `button` (once, until `restart`, or again when
  // the menu still stands 20 seconds after the press), "Neues Spiel",
  // "Einzelspiel" and the option dialog's "Starten" (screenshot "options"). True when `s` is
  // a menu screen, acted on or not; `failure` is set when the main menu has no enabled
  // `button`.
  bool menus(const Screen& s, const std::string& button);
  // The choices `menus` makes on the option dialog, in turn, before "Starten".
  void choose(std::vector<Choice> choices) { choices_ = std::move(choices); }
  // The choices `menus` makes on the "Anzeige" dialog (from the game menu's "Optionen")
  // before "Neues Spiel".
  void display(std::vector<Choice> choices) { display_ = std::move(choices); }
  // The match was started from the option dialog.
  bool startedmatch() const { return startedmatch_; }
  void restart() { startedmatch_ = pressed_ = false; }

  Pace pace;
  HandPlayer hand;
  std::string failure;

 private:
  testsupport::TempDir home_;
  std::string dump_, prefix_;
  std::optional<Program> program_;
  std::chrono::steady_clock::time_point until_;
  std::vector<std::string> shot_;
  bool startedmatch_ = false, pressed_ = false;
  std::chrono::steady_clock::time_point pressedat_{};  // the main menu's button or "Starten"
  std::vector<Choice> choices_, display_;
  size_t chosen_ = 0, displayed_ = 0;
  int pagetries_ = 0, steps_ = 0;
  // One step towards choice `next` of `choices` on dialog `d` (`next` moves on once the
  // list shows the value).
  void choosestep(const Screen& s, int d, const std::vector<Choice>& choices, size_t& next);
  // On the way to the "Anzeige" dialog and back while display choices are left; true when
  // `s` was such a step.
  bool displaystep(const Screen& s);
};
// Moves the pointer onto a card of the hand the rules allow, at the place the screen report
// gives for it (`slot` counts the cards tried, so a card refused makes way for the next);
// when the report offers none, to the next place over the hand along the lower edge. The
// test clicks once the table input names the hovered card. A pointer already there is
// moved two pixels aside, so that the program sees a move.
void pointathand(const Screen& s, int& slot);

}  // namespace windowtest
