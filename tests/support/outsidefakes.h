#pragma once
// Fakes of the core's outside interfaces (core/outside.h) that several tests share; each
// installs itself for its lifetime.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "core/outside.h"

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

}  // namespace testsupport
