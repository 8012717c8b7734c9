#pragma once
// What the sound container, the voices, the speech bubbles and the music read of the running
// game, the options and the window, and what the card moves, a new deal and the random move
// ask of the sound: one interface, implemented once by the program (the shell's wiring
// installs it with the others of core/outside.h). The core answers the game's part itself
// (CoreSound); the program's implementation derives from it and answers the rest.
#include <cstdint>
#include <string>

#include "core/outside.h"

namespace central {

class ISound {
 public:
  virtual ~ISound() = default;
  // --- the game --------------------------------------------------------------------------
  // The running game's id 0..18 (18 none), the seats in play, a seat's voice as the game
  // object holds it, the seat on turn, the round value the comments compare (one per turn),
  // the tutorial runs, its narration plays.
  virtual int gameid() = 0;
  virtual int players() = 0;
  virtual int voice(int seat) = 0;
  virtual int akspieler() = 0;
  virtual int roundvalue() = 0;
  virtual bool tutorial() = 0;
  virtual bool narrating() = 0;
  // The table position of a card for the stereo place of its sound: x of the stack's rest
  // place plus x of the card's slot, and z of the rest place. False when unknown.
  virtual bool cardplace(int stack, int card, double& x, double& z) = 0;
  // Uniform in [0, 1): the cosmetic generator of the game tools, never the deal's.
  virtual double random() = 0;
  virtual uint64_t now() = 0;  // milliseconds

  // --- the options -----------------------------------------------------------------------
  virtual int speechoption() = 0;    // 1 off, 2 comments only, 3 on
  virtual int commentsoption() = 0;  // 1 no computer comments
  virtual int messagetime() = 0;     // how long a speech bubble stays, ms
  virtual int voicelevel() = 0;      // sound levels 1 (loudest) .. 6 (off)
  virtual int effectslevel() = 0;
  virtual int musiclevel() = 0;
  virtual int musicchoice() = 0;     // the music title setting 1..10
  // The seat speaks with a female voice (the voice chooser draws from the game generator:
  // every call draws, in the order of the calls).
  virtual bool isfemalevoice(int seat) = 0;

  // --- the framework and the window ------------------------------------------------------
  virtual bool fastrun() = 0;       // unattended runs: no sounds, no bubbles
  virtual bool quitting() = 0;      // the program is closing
  virtual bool windowactive() = 0;  // the main window is active and not minimised
  // The table dialog and a seat's speech-bubble element on it; an element's caption and
  // visibility.
  virtual int bubbledialog() = 0;
  virtual int bubbleelement(int seat) = 0;
  virtual void setcaption(int dialog, int element, const std::string& text) = 0;
  virtual void setvisible(int dialog, int element, bool visible) = 0;
  // A plain message box; the box of message record `id` with `arg` as its first argument; a
  // Yes/No box (true for Yes); the main window closed.
  virtual void message(const std::string& text) = 0;
  virtual void showmessage(int id, const std::string& arg) = 0;
  virtual bool askyesno(const std::string& title, const std::string& text) = 0;
  virtual void closemain() = 0;

  // --- the sounds the core starts --------------------------------------------------------
  // The event sound `code` for the card in (stack, slot); a new deal forgets in which round
  // each seat last remarked.
  virtual void playevent(int code, int stack, int slot) = 0;
  virtual void clearcomments() = 0;
};

// The neutral answers: no game (id 18, four seats), every option at its loudest and on, a
// bubble stays 2.5 s, the window active; a message goes to the log, a Yes/No question is
// logged and answered Yes; a card's sound goes straight to the sound container, if there is
// one.
class NoSound : public ISound {
 public:
  int gameid() override { return 18; }
  int players() override { return 4; }
  int voice(int) override { return 0; }
  int akspieler() override { return 0; }
  int roundvalue() override { return 0; }
  bool tutorial() override { return false; }
  bool narrating() override { return false; }
  bool cardplace(int, int, double&, double&) override { return false; }
  double random() override;    // the cosmetic generator
  uint64_t now() override;     // sys::ticks
  int speechoption() override { return 3; }
  int commentsoption() override { return 3; }
  int messagetime() override { return 2500; }
  int voicelevel() override { return 1; }
  int effectslevel() override { return 1; }
  int musiclevel() override { return 1; }
  int musicchoice() override { return 1; }
  bool isfemalevoice(int) override { return false; }
  bool fastrun() override { return false; }
  bool quitting() override { return false; }
  bool windowactive() override { return true; }
  int bubbledialog() override { return 0; }
  int bubbleelement(int) override { return 0; }
  void setcaption(int, int, const std::string&) override {}
  void setvisible(int, int, bool) override {}
  void message(const std::string& text) override;  // sys::report
  void showmessage(int, const std::string&) override {}
  bool askyesno(const std::string& title, const std::string& text) override;  // logged, Yes
  void closemain() override {}
  void playevent(int code, int stack, int slot) override;  // the sound container's
  void clearcomments() override {}
};

// The game's part as the core answers it from the game object (cg), the cosmetic generator
// and the system clock; the program's implementation derives from it.
class CoreSound : public ISound {
 public:
  int gameid() override;
  int players() override;
  int voice(int seat) override;
  int akspieler() override;
  int roundvalue() override;
  bool tutorial() override;
  bool narrating() override;     // the program answers from its tutorial
  double random() override;
  uint64_t now() override;
};

ISound& sound();
void install(ISound* impl);
template <>
ISound* installed<ISound>();

}  // namespace central
