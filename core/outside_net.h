#pragma once
// The network as the rest of the program sees it, and what the network object asks of the
// program around it: one interface both ways, implemented once by the program (the shell's
// wiring installs it with the others of core/outside.h).
#include <cstdint>
#include <string>

#include "core/outside.h"

namespace central {

class INet {
 public:
  virtual ~INet() = default;
  // The session: this program hosts a game (its server socket is open); it is connected to
  // a host as a client; the end-of-game event arrived. A network game is on while either
  // of the first two holds.
  virtual bool hosting() = 0;
  virtual bool connected() = 0;
  virtual bool ended() = 0;
  bool isnetgame() { return hosting() || connected(); }
  // Leaving a network game: the server closed; the client's connection closed (its leaving
  // flag set first).
  virtual void closeserver() = 0;
  virtual void closeclient() = 0;
  // In a network game, the seat's player has dropped out.
  virtual bool seatdropped(int seat) = 0;

  // What the network object asks: the text of a text key; a message box with an OK button;
  // a network event with its text; the framework's frame counter and its short-timer test
  // switch; a game runs in the main window (its menu button's game mode); the continue
  // button of a network game's result was pressed; the clock in milliseconds.
  virtual std::string text(const std::string& key) = 0;
  virtual void messagebox(const std::string& title, const std::string& text) = 0;
  virtual void netevent(int event, const std::string& text) = 0;
  virtual int32_t framecounter() = 0;
  virtual bool shorttimers() = 0;
  virtual bool ingame() = 0;
  virtual bool continuepressed() = 0;
  virtual uint64_t now() = 0;
  // A box of the message table by its number, with one argument; the answer (6: Yes; 0 when
  // no box can be shown).
  virtual int32_t showmessage(int32_t n, const std::string& a1) {
    (void)n, (void)a1;
    return 0;
  }
  // Opens a help topic in the help browser (the terms of use after a ban); nothing where the
  // program has none.
  virtual void openhelp(const std::string& topic) { (void)topic; }
  // The same with two arguments (without a box of its own: the one-argument box).
  virtual int32_t showreport(int32_t n, const std::string& a1, const std::string& a2) {
    return showmessage(n, a1 + " " + a2);
  }
  // What a seat's name plate shows of the network game: the seat's player holds a connection
  // (a client or the host), has said it is ready for the next game, is played by the computer
  // since it dropped out; the share of the turn time left (-1: no turn timer runs); this
  // program has pressed on from its result list and waits for the others. `ownturn`: seat 1's
  // turn is timed as this program's own (its turn timer runs for it); `readystate`: the
  // player's ready value as its program last sent it (-1 unknown); `statusshown`: the frame
  // rate and its status line are on, and the plates may show the ready value in figures.
  struct TSeatNet {
    bool connected = false, ready = false, takenover = false, ownturn = false;
    int readystate = -1;
  };
  virtual TSeatNet seatnet(int seat) {
    (void)seat;
    return {};
  }
  virtual double turnleft() { return -1; }
  virtual bool statusshown() { return false; }
  virtual bool waitingforothers() { return false; }
  // The panel that shows a network game's result message, and its text element (the element
  // after it is its continue button); 0 where the program has none.
  virtual int messagedialog() { return 0; }
  virtual int messagetext() { return 0; }
};

// Offline: no session; the key itself as its text, no box, no event, frame 0, the system
// clock.
class NoNet : public INet {
 public:
  bool hosting() override { return false; }
  bool connected() override { return false; }
  bool ended() override { return false; }
  void closeserver() override {}
  void closeclient() override {}
  bool seatdropped(int) override { return false; }
  std::string text(const std::string& key) override { return key; }
  void messagebox(const std::string&, const std::string&) override {}
  void netevent(int, const std::string&) override {}
  int32_t framecounter() override { return 0; }
  bool shorttimers() override { return false; }
  bool ingame() override { return false; }
  bool continuepressed() override { return false; }
  uint64_t now() override;  // sys::ticks
};

INet& net();
void install(INet* impl);
template <>
INet* installed<INet>();

}  // namespace central
