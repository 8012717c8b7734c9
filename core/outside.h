#pragma once
// What the core asks of the units outside it, one interface per unit that answers: the main
// form, the table view, the chip stacks, the running game's rules beyond its record, the
// texts, and in headers of their own the network (core/outside_net.h) and the sound
// (core/outside_sound.h). Each interface is implemented once by the program (the shell's wiring,
// shell/corewiring.cpp, installs the implementations at start) and answers every question:
// the compiler names a question the implementation leaves out.
//
// While an interface is not installed its neutral form answers (No<Interface>): every
// question answers as noted there. A test derives its fake from the neutral form, overrides
// only what it needs and installs it for its own lifetime (central::Installed).
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/typen.h"

namespace sys {
class ByteReader;
class ByteWriter;
}  // namespace sys

namespace central {

// The main form: the pacing of its display options, its dialogs and panels.
class IForm {
 public:
  virtual ~IForm() = default;
  // The computer players' pacing from the display options: ms a computer seat waits, and the
  // panel delay (the computer playing seat 1 waits twice that).
  virtual int computerdelay() = 0;
  virtual int paneldelay() = 0;
  virtual bool paused() = 0;           // the framework's pause flag
  virtual void resetstarttime() = 0;   // the framework's idle clock starts again
  // After a load: the suit panel and the button panel of the table hidden; the seat-order
  // option of the display options := value.
  virtual void hidetablepanels() = 0;
  virtual void setseatorder(int value) = 0;
  // The in-game panel: the window is wider than 4:3; one dialog or every dialog laid out
  // again; the texture of a picture of the picture folder by its file name ("f_x.jpg") as the
  // form has loaded it (-1: none); the form's panel-visible flag.
  virtual bool iswidescreen() = 0;
  virtual void layoutdialog(int dialog) = 0;
  virtual void relayout() = 0;
  virtual int picture(const std::string& file) = 0;
  virtual bool panelshown() = 0;
  // A network game with seat 1 asked: the game menu is visible, and gets out of the way.
  virtual bool gamemenuvisible() = 0;
  virtual void clearview() = 0;
  // The dialogs the game object fills: the menu-button dialog, a game's option dialog and the
  // second copy of it that shows a network game's rules (0: none).
  virtual int menubuttondialog() = 0;
  virtual int optiondialog(int game) = 0;
  virtual int rulescopy(int game) = 0;
  // The option dialogs' sub-dialogs 1..3 a game's options open (the doubling, the special
  // games and the money); 0: none.
  virtual int optionsubdialog(int n) = 0;
  // The hidden developer display: a line into its label n (1..10, 13), then the repaint of
  // its panel once the lines are written. The highscore dialog rebuilds its view after a reset.
  virtual void debuglabel(int label, const std::string& text) = 0;
  virtual void debugrepaint() = 0;
  virtual void refreshhighscores() = 0;
  // A deal's set-up of the table dialog: all its elements hidden, the dialog and its menu
  // element shown; the seats' name elements hidden; the help arrow hidden; the action buttons
  // of the menu dialog enabled; one of its four buttons placed (pixels); the menu dialog
  // hidden (in the tutorial); the slow-frame counter reset.
  virtual void showtabledialog() = 0;
  virtual void hideseatnames() = 0;
  virtual void hidehelparrow() = 0;
  virtual void enableactionbuttons() = 0;
  virtual void placemenubutton(int button, int width, int left) = 0;
  virtual void hidemenudialog() = 0;
  virtual void resetslowframes() = 0;
  // The card size applied anew; the table environment reloaded.
  virtual void setksize() = 0;
  virtual void reloadenvironment() = 0;
  // The in-game help page opened (inline help on); the inline-help dialog hidden and its
  // text cleared; the help button of the menu-button dialog shown or hidden.
  virtual void openinlinehelp() = 0;
  virtual void hideinlinehelp() = 0;
  virtual void showhelpbutton(bool show) = 0;
  // The card drag reset and its up/down moves checked (a random move).
  virtual void resetdrag() = 0;
  // The seat names: the table dialog's name label of seat 1..6 (0 none), the name switch
  // that keeps every name shown (0 or 1), the seat whose table area is under the pointer (the
  // chips' seat test; 0 none) and the running tutorial's target seat (0 none).
  virtual int labelelement(int seat) = 0;
  virtual int nameswitch() = 0;
  virtual int seatatmouse() = 0;
  virtual int tutorialseat() = 0;
  // What the table view asks of the window: the chat texts the first four players have on
  // the table in a network game; the clock in milliseconds; the measured frame rate; the hot
  // spot over hand card `index` shown (its hover fade restarted) or hidden by the form (false:
  // the table view does it through the in-game panel's table dialog).
  virtual int chatcount() = 0;
  virtual uint64_t now() = 0;
  virtual float framerate() = 0;
  virtual bool showhandspot(int index, bool show) = 0;
};

struct TSeatRecord;

// The options the main form holds: its display options, the option dialogs of the games and
// the computer-player options.
class IOptions {
 public:
  virtual ~IOptions() = default;
  // The computer plays seat 1; the developer switch; the game speed 1..6.
  virtual bool autoplay() = 0;
  virtual bool developer() = 0;
  virtual int gamespeed() = 0;
  // The deal's options: the seat order (0 clockwise), the dealing (0 one card at a time), the
  // deal's cards drawn small, the situation help shown at once, German poker terms.
  virtual int seatorder() = 0;
  virtual int dealing() = 0;
  virtual bool smallcards() = 0;
  virtual bool inlinehelp() = 0;
  virtual bool germanpoker() = 0;
  // A game's option dialog: the player's name and the strength selector (0: the computer
  // seats keep their own strengths).
  virtual std::string playername(int game) = 0;
  virtual int strength(int game) = 0;
  // The voice kind of a game's option dialog is a woman's; the main window takes it as the
  // player's. Seat 1's voice chosen at a new match.
  virtual bool playerfemale(int game) = 0;
  virtual void setplayerfemale(bool female) = 0;
  virtual void choosevoice1() = 0;
  // The computer-player options: a drawn computer player's name replaced by the one typed
  // there; the seat's final voice (and maybe its strength) set from them.
  virtual void typedname(int seat, TSeatRecord& rec) = 0;
  virtual void optionvoice(int seat, TSeatRecord& rec) = 0;
  // The table as the display options show it: seen from above or from the side; the card size
  // 1 "Klein", 2 "Normal", 3 "Groß"; the speed of card and stack motions; the dimming of
  // unplayable cards 1..4; the meld table's card size (1 small, 2 middle, else full); the
  // hidden tuning sliders 0..100.
  virtual bool istopview() = 0;
  virtual bool issideview() = 0;
  virtual int cardsize() = 0;
  virtual int cardspeed() = 0;
  virtual int fade() = 0;
  virtual int meldcardsize() = 0;
  virtual int varx() = 0;
  virtual int vary() = 0;
  virtual int varz() = 0;
};

// The table view: where the card moves put the cards, how the table is seen, the last-trick
// panel over it, and the seats' names drawn beside their seats.
class IView {
 public:
  virtual ~IView() = default;
  virtual void nameplatetimer() = 0;  // restarts the name plates' timer after an accepted move
  // The card moves: the place of a seat's card in the trick; a mirror stack laid out for
  // `count` cards (flag 1: open); the stack's hand is shown face up; the base speed of every
  // card motion; the table is seen from above.
  virtual typen::TCardPlace placetrickcard(int seat) = 0;
  virtual void layoutstack(typen::TSpieler& mirror, int flag, float count) = 0;
  virtual bool showhandopen(int stack) = 0;
  virtual int cardspeed() = 0;
  virtual bool istopview() = 0;
  // The whole table laid out again (start: for a new deal); the rest place of an open hand
  // set in the stack and its mirror.
  virtual void layouttable(bool start) = 0;
  virtual void openhandplace(int stack) = 0;
  // The last trick's panel: its fade level while shown or fading (0: hidden); shown or
  // hidden.
  virtual float lasttrickalpha() = 0;
  virtual void showlasttrick(bool show) = 0;
  // A seat's name: the drawing moved to the seat, the text drawn there (kind: the seat),
  // the drawing scaled by `factor`.
  virtual void transformtoseat(int seat) = 0;
  virtual void draw3dtext(const std::string& text, int kind, bool seatstyle, float alpha) = 0;
  virtual void scaleview(float factor) = 0;
};

// The window and mouse the chip table's hit tests read.
struct TMouseView {
  int mx = 0, my = 0;         // mouse in window pixels
  int width = 1, height = 1;  // window size
  int left = 0, top = 0;      // window position
  float scale = 1.0f;         // the framework's display scale
};

// One chip as the table draws it: its place (table units, 502 to a scene unit) and turns,
// its solid (scene units), its value's rank 1..5 (10 a marker, with its code 0..2), and its
// alpha; `covered`: a chip at rest lies directly on it; `level`: its place in its column from
// the foot.
struct TChipSight {
  float x = 0, y = 0, z = 0, rx = 0, ry = 0, rz = 0;
  float radius = 0, height = 0;
  int rank = 1, code = 0;
  float alpha = 1;
  bool coin = false;
  bool covered = false;
  int level = 0;
  // At rest (not in a flight, fade or lift); a chip of the bank; the last chip at rest of its
  // run in the column (the chips above it, if any, are on their way) and that chip's level.
  bool resting = true;
  bool bank = false;
  bool columntop = false;
  int toplevel = 0;
  // The pick name of the pile the chip lies on: 10 + rank for the local player's piles,
  // 20 + rank for the bank's; 0 for the chips the pointer does not lift.
  int pickname = 0;
  // The side the chip shows: 1 its second face picture.
  int face = 0;
};

// The pictures of the chip set in use, GL texture names (0: not loaded; the chips are then
// drawn as shaded solids): the faces (five ranks side by side, rank r in the cell from
// (r - 1) / 5 to r / 5 across), the second face picture, the edge strip; the markers' faces
// (code c in cell c + 1) and edge.
struct TChipPictures {
  unsigned face = 0, reverse = 0, edge = 0;
  unsigned markerface = 0, markeredge = 0;
};

// One money or name label of the chip table: its text ("!" in front: right-aligned), where
// it stands (table units from the labels' frame, whose height over the table is `lift` scene
// units), its alpha, and whether it is drawn against the scene's depth (a money label) or
// over everything (a seat's name).
struct TChipLabel {
  std::string text;
  float x = 0, y = 0, z = 0;
  float lift = -2.56f;
  float alpha = 1;
  bool depthtest = true;
  int stack = 0;
};

// The chip stacks and the chip games (Poker, Blackjack) that bet with them.
class IChips {
 public:
  virtual ~IChips() = default;
  virtual bool chipsmoving() = 0;  // a chip is in motion
  // The chips' step of every frame (and of every headless step): flights and lifts move on,
  // landed chips leave their old piles.
  virtual void animate() = 0;
  // Every chip to draw this frame, bottom up, stack by stack.
  virtual void chipsights(std::vector<TChipSight>& out) = 0;
  // The table's pick under the pointer: the largest name it hit, 0 for none. The pile that
  // name gives rises, the one the pointer left sinks.
  virtual void pilehover(int name) = 0;
  // The pictures of the running game's chip set (coins in cent mode).
  virtual TChipPictures chippictures() = 0;
  // The money and name labels to draw with the chips this frame.
  virtual void chiplabels(std::vector<TChipLabel>& out) = 0;
  // A save's 256-byte summary of the stacks written at `off`; checked at `off` and kept for
  // restorechiptail; the stacks rebuilt from the kept summary.
  virtual void writechiptail(sys::ByteWriter& w, size_t off) = 0;
  virtual bool checkchiptail(const sys::ByteReader& r, size_t off) = 0;
  virtual void restorechiptail() = 0;
  // The amount panels, the permissions 1..3 of the seat (check/call, raise, all in) and the
  // last action code of a seat (7: out of the hand).
  virtual void layoutbetpanel() = 0;
  virtual void layoutraisepanel() = 0;
  virtual bool pokerallowed(int seat, int permission) = 0;
  virtual int pokerlastaction(int seat) = 0;
  // A new game: the chip animation starts afresh; the table dialog's hand-card buttons, the
  // ones of a game that deals them (traits.handbuttons) or the common ones.
  virtual void resetchips() = 0;
  virtual void handbuttons(bool dealt) = 0;
  // What the chip table asks of the window and the options: the mouse and window; the grid
  // cell under the mouse for the diagnostic label; the simple-chip option; the table seen
  // from above; a seat's class on the table.
  virtual TMouseView mouse() = 0;
  virtual void gridlabel(const std::string& text) = 0;
  virtual bool simplechips() = 0;
  virtual bool topview() = 0;
  virtual int seatclass(int seat) = 0;
  // The framework's fast play; the table is drawn (not an unattended run): the chip table
  // waits for speech texts only while they can be read.
  virtual bool fastplay() = 0;
  virtual bool tabledrawn() = 0;
};

// What the turn, the menu and a load ask of the running game's rules beyond its record.
class IRules {
 public:
  virtual ~IRules() = default;
  // Posts a random legal move for the seat on turn (timeout: the network turn ran out).
  virtual void randommove(bool timeout) = 0;
  // Runs after every menu: the help chapter of the question.
  virtual void situationhelp() = 0;
  // The tutorial lets the game go on; the tutorial's seat names written again after a load.
  virtual bool tutorialgo() = 0;
  virtual void tutorialnames() = 0;
  // A new game: the tutorial's forced options set again (also after every screen set-up).
  virtual void tutorialforce() = 0;
  // A new game: the game's card-AI object made, when its computer players are objects.
  virtual void createcardai() = 0;
  // The table laid out again while the tutorial shows its card illustration: the illustration too.
  virtual void tutorialcards() = 0;
  // Rommé and Canasta: a selection received from the network taken into their records.
  virtual void netselection(const typen::THand& selection) = 0;
};

// The texts the core shows beyond the text tables.
class ITexts {
 public:
  virtual ~ITexts() = default;
  virtual std::string suitname(int suit) = 0;  // a suit's name in the card-face style
};

// The neutral forms: what the core gets while nothing is installed.
class NoForm : public IForm {
 public:
  int computerdelay() override { return 0; }
  int paneldelay() override { return 0; }
  bool paused() override { return false; }
  void resetstarttime() override {}
  void hidetablepanels() override {}
  void setseatorder(int) override {}
  bool iswidescreen() override { return true; }
  void layoutdialog(int) override {}
  void relayout() override {}
  int picture(const std::string&) override { return -1; }
  bool panelshown() override { return false; }
  bool gamemenuvisible() override { return false; }
  void clearview() override {}
  int menubuttondialog() override { return 0; }
  int optiondialog(int) override { return 0; }
  int rulescopy(int) override { return 0; }
  int optionsubdialog(int) override { return 0; }
  void debuglabel(int, const std::string&) override {}
  void debugrepaint() override {}
  void refreshhighscores() override {}
  void showtabledialog() override {}
  void hideseatnames() override {}
  void hidehelparrow() override {}
  void enableactionbuttons() override {}
  void placemenubutton(int, int, int) override {}
  void hidemenudialog() override {}
  void resetslowframes() override {}
  void setksize() override {}
  void reloadenvironment() override {}
  void openinlinehelp() override {}
  void hideinlinehelp() override {}
  void showhelpbutton(bool) override {}
  void resetdrag() override {}
  int labelelement(int) override { return 0; }
  int nameswitch() override { return 0; }
  int seatatmouse() override { return 0; }
  int tutorialseat() override { return 0; }
  int chatcount() override { return 0; }
  uint64_t now() override;     // the system's clock (sys::ticks)
  float framerate() override;  // the application's measured rate (0 without one)
  bool showhandspot(int, bool) override { return false; }
};

class NoOptions : public IOptions {
 public:
  bool autoplay() override { return false; }
  bool developer() override { return false; }
  int gamespeed() override { return 1; }
  int seatorder() override { return 0; }
  int dealing() override { return 0; }
  bool smallcards() override { return false; }
  bool inlinehelp() override { return false; }
  bool germanpoker() override { return false; }
  std::string playername(int game) override;  // seat 1's name as it stands
  int strength(int) override { return 2; }
  bool playerfemale(int) override { return false; }
  void setplayerfemale(bool) override {}
  void choosevoice1() override {}
  void typedname(int, TSeatRecord&) override {}
  void optionvoice(int, TSeatRecord&) override {}
  bool istopview() override { return false; }
  bool issideview() override { return false; }
  int cardsize() override { return 2; }
  int cardspeed() override { return 18; }
  int fade() override { return 1; }
  int meldcardsize() override { return 3; }
  int varx() override { return 50; }
  int vary() override { return 50; }
  int varz() override { return 50; }
};

class NoView : public IView {
 public:
  void nameplatetimer() override {}
  typen::TCardPlace placetrickcard(int) override { return {}; }
  void layoutstack(typen::TSpieler&, int, float) override {}
  bool showhandopen(int) override { return false; }
  int cardspeed() override { return 1; }
  bool istopview() override { return false; }
  void layouttable(bool) override {}
  void openhandplace(int) override {}
  float lasttrickalpha() override { return 0.0f; }
  void showlasttrick(bool) override {}
  void transformtoseat(int) override {}
  void draw3dtext(const std::string&, int, bool, float) override {}
  void scaleview(float) override {}
};

class NoChips : public IChips {
 public:
  bool chipsmoving() override { return false; }
  void animate() override {}
  void chipsights(std::vector<TChipSight>& out) override { out.clear(); }
  void pilehover(int) override {}
  TChipPictures chippictures() override { return {}; }
  void chiplabels(std::vector<TChipLabel>& out) override { out.clear(); }
  void writechiptail(sys::ByteWriter&, size_t) override {}  // the summary stays zeros
  bool checkchiptail(const sys::ByteReader&, size_t) override { return true; }
  void restorechiptail() override {}
  void layoutbetpanel() override {}
  void layoutraisepanel() override {}
  bool pokerallowed(int, int) override { return true; }
  int pokerlastaction(int) override { return 0; }
  void resetchips() override {}
  void handbuttons(bool) override {}
  TMouseView mouse() override { return {}; }
  void gridlabel(const std::string&) override {}
  bool simplechips() override { return false; }
  bool topview() override { return false; }
  int seatclass(int seat) override { return seat; }
  bool fastplay() override { return false; }
  bool tabledrawn() override { return true; }
};

class NoRules : public IRules {
 public:
  void randommove(bool) override {}
  void situationhelp() override {}
  bool tutorialgo() override { return true; }
  void tutorialnames() override {}
  void tutorialforce() override {}
  void createcardai() override {}
  void tutorialcards() override {}
  void netselection(const typen::THand&) override {}
};

class NoTexts : public ITexts {
 public:
  std::string suitname(int suit) override;  // the card-face style's (gtool::suitname)
};

// The rules' answers the core gives itself: the random move of the game tools, the situation
// help of the game object and the running game's card-AI object (central::createai); no
// tutorial holds the game in this edition, no game of it takes a network selection.
IRules& corerules();

// The installed implementation of each interface, or its neutral form.
IForm& form();
IOptions& options();
IView& view();
IChips& chips();
IRules& rules();
ITexts& texts();

// Installs an implementation (nullptr: back to the neutral form). The caller keeps it alive
// while it is installed.
void install(IForm* impl);
void install(IOptions* impl);
void install(IView* impl);
void install(IChips* impl);
void install(IRules* impl);
void install(ITexts* impl);
// What is installed now (nullptr: the neutral form answers).
template <class I>
I* installed();
template <>
IForm* installed<IForm>();
template <>
IOptions* installed<IOptions>();
template <>
IView* installed<IView>();
template <>
IChips* installed<IChips>();
template <>
IRules* installed<IRules>();
template <>
ITexts* installed<ITexts>();

// Installs `impl` for its own lifetime and then puts back what was installed before.
template <class I>
class Installed {
 public:
  explicit Installed(I& impl) : before_(installed<I>()) { install(&impl); }
  ~Installed() { install(before_); }
  Installed(const Installed&) = delete;
  Installed& operator=(const Installed&) = delete;

 private:
  I* before_;
};

// The clock the controller and the panel read: milliseconds; not set: sys::ticks. The
// self-play run and the tests set their own.
std::function<uint64_t()>& clocklink();

// Nothing installed, the clock the system's.
void resetoutside();

}  // namespace central

// The interfaces of their own headers.
#include "core/outside_net.h"
#include "core/outside_sound.h"
