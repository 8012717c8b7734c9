#pragma once
// What the core asks of the units outside it, one interface per unit that answers: the main
// form, the table view, the chip stacks, the running game's rules beyond its record, and the
// texts. Each interface is implemented once by the program (the shell's wiring,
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

#include "core/typen.h"

namespace sys {
class ByteReader;
class ByteWriter;
}  // namespace sys

namespace central {

// The main form: the display options it keeps, its dialogs and panels.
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
};

// The table view.
class IView {
 public:
  virtual ~IView() = default;
  virtual void nameplatetimer() = 0;  // restarts the name plates' timer after an accepted move
};

// The window and mouse the chip table's hit tests read.
struct TMouseView {
  int mx = 0, my = 0;         // mouse in window pixels
  int width = 1, height = 1;  // window size
  int left = 0, top = 0;      // window position
  float scale = 1.0f;         // the framework's display scale
};

// The chip stacks and the chip games (Poker, Blackjack) that bet with them.
class IChips {
 public:
  virtual ~IChips() = default;
  virtual bool chipsmoving() = 0;  // a chip is in motion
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
  // cell under the mouse for the diagnostic label; a chip game's start chips; the simple-chip
  // option; the table seen from above; a seat's class on the table.
  virtual TMouseView mouse() = 0;
  virtual void gridlabel(const std::string& text) = 0;
  virtual int32_t startchips() = 0;
  virtual bool simplechips() = 0;
  virtual bool topview() = 0;
  virtual int seatclass(int seat) = 0;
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
};

class NoView : public IView {
 public:
  void nameplatetimer() override {}
};

class NoChips : public IChips {
 public:
  bool chipsmoving() override { return false; }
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
  int32_t startchips() override { return 100; }
  bool simplechips() override { return false; }
  bool topview() override { return false; }
  int seatclass(int seat) override { return seat; }
};

class NoRules : public IRules {
 public:
  void randommove(bool) override {}
  void situationhelp() override {}
  bool tutorialgo() override { return true; }
  void tutorialnames() override {}
  void tutorialforce() override {}
  void createcardai() override {}
  void netselection(const typen::THand&) override {}
};

class NoTexts : public ITexts {
 public:
  std::string suitname(int suit) override;  // the card-face style's (gtool::suitname)
};

// The rules' answers the core gives itself: the random move of the game tools and the
// situation help of the game object; no tutorial holds the game in this edition, no game of
// it takes a network selection or plays its computer seats by card-AI objects.
IRules& corerules();

// The installed implementation of each interface, or its neutral form.
IForm& form();
IView& view();
IChips& chips();
IRules& rules();
ITexts& texts();

// Installs an implementation (nullptr: back to the neutral form). The caller keeps it alive
// while it is installed.
void install(IForm* impl);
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
