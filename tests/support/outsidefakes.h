#pragma once
// Fakes of the core's outside interfaces (core/outside.h) that several tests share; each
// installs itself for its lifetime.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/outside.h"
#include "core/typen.h"

namespace testsupport {

// The main form's pictures of the picture folder, answered by a function of the file name.
class Pictures : public central::NoForm {
 public:
  explicit Pictures(std::function<int(const std::string& file)> answer)
      : answer_(std::move(answer)), installed_(*this) {}
  int picture(const std::string& file) override { return answer_(file); }

 private:
  std::function<int(const std::string& file)> answer_;
  central::Installed<central::IForm> installed_;
};

// The main form's switches the computer players' log and deal read: the computer plays
// seat 1, the developer switch and the game speed 1..6.
class Switches : public central::NoOptions {
 public:
  Switches() : installed_(*this) {}
  bool autoplay() override { return computerplays; }
  bool developer() override { return developerswitch; }
  int gamespeed() override { return speed; }

  bool computerplays = false, developerswitch = false;
  int speed = 1;

 private:
  central::Installed<central::IOptions> installed_;
};

// The main form's dialogs the game object fills: the menu-button dialog and the option dialog
// of one game (0 for every other game).
class Dialogs : public central::NoForm {
 public:
  Dialogs() : installed_(*this) {}
  int menubuttondialog() override { return menubutton; }
  int optiondialog(int g) override { return g == game ? gamedialog : 0; }

  int menubutton = 0, game = -1, gamedialog = 0;

 private:
  central::Installed<central::IForm> installed_;
};

// The table view's clock, the one a test keeps, and a fixed frame rate. Installed by its user.
class FrameClock : public central::NoForm {
 public:
  FrameClock(const uint64_t& clock, float fps) : clock_(clock), fps_(fps) {}
  uint64_t now() override { return clock_; }
  float framerate() override { return fps_; }

 private:
  const uint64_t& clock_;
  float fps_;
};

// The table view answered by what a test sets; a question left unset answers as the neutral
// view does.
class View : public central::NoView {
 public:
  View() : installed_(*this) {}
  bool topview = false;
  int speed = 1;
  float alpha = 0.0f;  // the last-trick panel's fade level
  std::function<typen::TCardPlace(int seat)> trickplace;
  std::function<bool(int stack)> openhand;
  std::function<void(typen::TSpieler& mirror, int flag, float count)> onlayoutstack;
  std::function<void(bool start)> onlayouttable;
  std::function<void(bool show)> onshowlasttrick;

  typen::TCardPlace placetrickcard(int seat) override { return trickplace ? trickplace(seat) : typen::TCardPlace{}; }
  void layoutstack(typen::TSpieler& mirror, int flag, float count) override {
    if (onlayoutstack) onlayoutstack(mirror, flag, count);
  }
  bool showhandopen(int stack) override { return openhand && openhand(stack); }
  int cardspeed() override { return speed; }
  bool istopview() override { return topview; }
  void layouttable(bool start) override {
    if (onlayouttable) onlayouttable(start);
  }
  float lasttrickalpha() override { return alpha; }
  void showlasttrick(bool show) override {
    if (onshowlasttrick) onshowlasttrick(show);
  }

 private:
  central::Installed<central::IView> installed_;
};

// The network answered by what a test sets: the session's flags, dropped seats and the clock
// (the system's while unset); the texts it gives are "<key>"; the boxes ("title|text"), the
// events and the closings it is asked for are written down.
class Net : public central::NoNet {
 public:
  Net() : installed_(*this) {}
  bool host = false, client = false, over = false;
  std::function<bool(int seat)> dropped;
  std::function<uint64_t()> clock;
  std::vector<std::string> boxes;
  std::vector<int> events;
  int serverclosed = 0, clientclosed = 0;

  bool hosting() override { return host; }
  bool connected() override { return client; }
  bool ended() override { return over; }
  void closeserver() override { ++serverclosed; }
  void closeclient() override { ++clientclosed; }
  bool seatdropped(int seat) override { return dropped && dropped(seat); }
  std::string text(const std::string& key) override { return "<" + key + ">"; }
  void messagebox(const std::string& title, const std::string& text) override { boxes.push_back(title + "|" + text); }
  void netevent(int event, const std::string&) override { events.push_back(event); }
  uint64_t now() override { return clock ? clock() : NoNet::now(); }
  // The plates' network states: per seat, the turn time left (-1 none), waiting for the others.
  std::function<TSeatNet(int seat)> seats;
  double left = -1;
  bool waiting = false, status = false;
  TSeatNet seatnet(int seat) override { return seats ? seats(seat) : TSeatNet{}; }
  double turnleft() override { return left; }
  bool waitingforothers() override { return waiting; }
  bool statusshown() override { return status; }

 private:
  central::Installed<central::INet> installed_;
};

// The sound answered by functions a test sets, by the names of the questions (sound.on.gameid
// = ...); a question left unset answers as the neutral sound does. Installed for its
// lifetime.
class Sound : public central::NoSound {
 public:
  Sound() : installed_(*this) {}
  struct Answers {
    std::function<int()> gameid, players, akspieler, roundvalue;
    std::function<int(int seat)> voice;
    std::function<bool()> tutorial, narrating;
    std::function<bool(int stack, int card, double& x, double& z)> cardplace;
    std::function<double()> random;
    std::function<uint64_t()> now;
    std::function<int()> speechoption, commentsoption, messagetime, voicelevel, effectslevel, musiclevel, musicchoice;
    std::function<bool(int seat)> isfemalevoice;
    std::function<bool()> fastrun, quitting, windowactive;
    std::function<int()> bubbledialog;
    std::function<int(int seat)> bubbleelement;
    std::function<void(int dialog, int element, const std::string& text)> setcaption;
    std::function<void(int dialog, int element, bool visible)> setvisible;
    std::function<void(const std::string& text)> message;
    std::function<void(int id, const std::string& arg)> showmessage;
    std::function<bool(const std::string& title, const std::string& text)> askyesno;
    std::function<void()> closemain, clearcomments;
    std::function<void(int code, int stack, int slot)> playevent;
  } on;

  int gameid() override { return on.gameid ? on.gameid() : NoSound::gameid(); }
  int players() override { return on.players ? on.players() : NoSound::players(); }
  int voice(int seat) override { return on.voice ? on.voice(seat) : NoSound::voice(seat); }
  int akspieler() override { return on.akspieler ? on.akspieler() : NoSound::akspieler(); }
  int roundvalue() override { return on.roundvalue ? on.roundvalue() : NoSound::roundvalue(); }
  bool tutorial() override { return on.tutorial ? on.tutorial() : NoSound::tutorial(); }
  bool narrating() override { return on.narrating ? on.narrating() : NoSound::narrating(); }
  bool cardplace(int stack, int card, double& x, double& z) override {
    return on.cardplace ? on.cardplace(stack, card, x, z) : NoSound::cardplace(stack, card, x, z);
  }
  double random() override { return on.random ? on.random() : NoSound::random(); }
  uint64_t now() override { return on.now ? on.now() : NoSound::now(); }
  int speechoption() override { return on.speechoption ? on.speechoption() : NoSound::speechoption(); }
  int commentsoption() override { return on.commentsoption ? on.commentsoption() : NoSound::commentsoption(); }
  int messagetime() override { return on.messagetime ? on.messagetime() : NoSound::messagetime(); }
  int voicelevel() override { return on.voicelevel ? on.voicelevel() : NoSound::voicelevel(); }
  int effectslevel() override { return on.effectslevel ? on.effectslevel() : NoSound::effectslevel(); }
  int musiclevel() override { return on.musiclevel ? on.musiclevel() : NoSound::musiclevel(); }
  int musicchoice() override { return on.musicchoice ? on.musicchoice() : NoSound::musicchoice(); }
  bool isfemalevoice(int seat) override { return on.isfemalevoice ? on.isfemalevoice(seat) : NoSound::isfemalevoice(seat); }
  bool fastrun() override { return on.fastrun ? on.fastrun() : NoSound::fastrun(); }
  bool quitting() override { return on.quitting ? on.quitting() : NoSound::quitting(); }
  bool windowactive() override { return on.windowactive ? on.windowactive() : NoSound::windowactive(); }
  int bubbledialog() override { return on.bubbledialog ? on.bubbledialog() : NoSound::bubbledialog(); }
  int bubbleelement(int seat) override { return on.bubbleelement ? on.bubbleelement(seat) : NoSound::bubbleelement(seat); }
  void setcaption(int dialog, int element, const std::string& text) override {
    if (on.setcaption) on.setcaption(dialog, element, text);
  }
  void setvisible(int dialog, int element, bool visible) override {
    if (on.setvisible) on.setvisible(dialog, element, visible);
  }
  void message(const std::string& text) override { on.message ? on.message(text) : NoSound::message(text); }
  void showmessage(int id, const std::string& arg) override {
    if (on.showmessage) on.showmessage(id, arg);
  }
  bool askyesno(const std::string& title, const std::string& text) override {
    return on.askyesno ? on.askyesno(title, text) : NoSound::askyesno(title, text);
  }
  void closemain() override {
    if (on.closemain) on.closemain();
  }
  void playevent(int code, int stack, int slot) override {
    on.playevent ? on.playevent(code, stack, slot) : NoSound::playevent(code, stack, slot);
  }
  void clearcomments() override {
    if (on.clearcomments) on.clearcomments();
  }

 private:
  central::Installed<central::ISound> installed_;
};

}  // namespace testsupport
