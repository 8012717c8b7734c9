#pragma once
// The chip table of the chip tests: a fresh world with four seats of a chip game, every stack
// laid out, fakes for the window, the options and the sounds, and helpers that run the
// queued moves to their end.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/central.h"
#include "core/envparam.h"
#include "core/gamehooks.h"
#include "core/outside.h"
#include "core/world.h"
#include "games/chips/pokerchips.h"
#include "platform/sys/log.h"
#include "tests/support/outsidefakes.h"

namespace chiptest {

using namespace pokerchips;

class ChipTable : public ::testing::Test {
 protected:
  void SetUp() override {
    central::resetworld();
    pokerchips::reset_for_test();
    // The fakes are installed into the fresh world.
    tableinstalled = std::make_unique<central::Installed<central::IChips>>(table);
    windowinstalled = std::make_unique<central::Installed<central::IForm>>(window);
    sound = std::make_unique<testsupport::Sound>();
    options = std::make_unique<testsupport::Switches>();
    central::cg().players = 4;
    chipgame(central::gidpoker);
    for (int s = 1; s <= stackcount; ++s) initstack(s, true);
    sys::clear_reports();
  }
  void TearDown() override {
    options.reset();
    sound.reset();
    windowinstalled.reset();
    tableinstalled.reset();
    pokerchips::reset_for_test();
    central::resetworld();
  }
  static void chipgame(int id) {
    central::TGameHooks h;
    h.traits.chipgame = true;
    central::registergame(id, h);
    central::cg().gameid = static_cast<uint8_t>(id);
  }
  static central::TGameHooks& game() { return central::gamerecord(central::cg().gameid); }

  // Lands every chip in flight at its reserved record and closes up the piles it left: the
  // headless tick (no clock) and the chip pass's upkeep.
  static void landall() {
    animation.tick();
    sweeplanded();
  }
  // Runs the table until every queued move has landed.
  static void settle() {
    for (int frame = 0; frame < 10000; ++frame) {
      animation.update();
      landall();
      if (animation.queue.empty() && animation.slotcount == 0) return;
    }
    FAIL() << "the queue never empties";
  }
  // The values of the chips now in flight, in slot order.
  static std::vector<int> flying() {
    std::vector<int> v;
    for (int k = 0; k < animation.slotcount; ++k) v.push_back(chipvalue(animation.slot[k].sourcetype));
    return v;
  }
  static std::array<int, 5> counts(int stack) {
    std::array<int, 5> c{};
    for (int t = 0; t <= 4; ++t) c[t] = stacks()[stack].pile[t].count;
    return c;
  }
  static bool reported(const std::string& part) {
    for (const std::string& r : sys::recent_reports())
      if (r.find(part) != std::string::npos) return true;
    return false;
  }

  class Table : public central::NoChips {
   public:
    bool simplechips() override { return simple; }
    int pokerlastaction(int seat) override { return seat == showdownseat ? 8 : 0; }
    bool fastplay() override { return fast; }
    bool tabledrawn() override { return drawn; }
    central::TMouseView mouse() override { return view; }
    bool simple = false, fast = false, drawn = true;
    central::TMouseView view{};
    int showdownseat = 0;
  } table;
  std::unique_ptr<central::Installed<central::IChips>> tableinstalled;
  class Window : public central::NoForm {
   public:
    bool iswidescreen() override { return wide; }
    bool wide = false;
  } window;
  std::unique_ptr<central::Installed<central::IForm>> windowinstalled;
  std::unique_ptr<testsupport::Sound> sound;
  std::unique_ptr<testsupport::Switches> options;
};

}  // namespace chiptest
