#pragma once
// Fakes of the core's outside interfaces (core/outside.h) that several tests share; each
// installs itself for its lifetime.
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

 private:
  central::Installed<central::INet> installed_;
};

}  // namespace testsupport
