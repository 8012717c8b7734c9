#pragma once
// The games' shared test fixture: a program just started with one game's records, a clock
// the test moves, the random generators pinned, and frames as the self-play runs them (the
// rules step, then every card motion ends at once) driven until a condition holds. A game's
// fixture derives from Game with its Start and keeps only its own part: its match, its
// table laid by hand, its answers (beforestep) and what it reads back.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>

#include "core/central.h"
#include "core/controller.h"
#include "core/gamehooks.h"
#include "core/glu.h"
#include "core/gtool.h"
#include "core/instantmotions.h"
#include "core/outside.h"
#include "core/skat_1.h"
#include "core/speechlink.h"
#include "platform/sys/log.h"
#include "tests/core/standins.h"
#include "tests/support/outsidefakes.h"
#include "tests/support/world.h"

namespace gametest {

inline typen::TCard card(int rank, int suit) { return skat_1::makecard(rank, suit); }

// The cards in this order, each tagged with its place.
inline typen::THand cards(std::initializer_list<typen::TCard> list) {
  typen::THand h;
  int place = 0;
  for (typen::TCard c : list) {
    c.tag = uint16_t(++place);
    skat_1::handaddk(h, c);
  }
  return h;
}

// Frames on the real controller and the loop that drives them. A fixture that has a base of
// its own (the trick games' tables) takes it in beside that base.
class Frames {
 public:
  virtual ~Frames() = default;

 protected:
  // The program's clock reads the test's.
  void useclock() {
    central::clocklink() = [this] { return clock; };
  }
  // What a game does in a frame around the rules' step: the seats' answers before it, the
  // chips landing after it.
  virtual void beforestep() {}
  virtual void afterstep() {}

  // One frame: 20 ms later, the rules step, every card motion ends at once.
  void frame() {
    clock += 20;
    beforestep();
    central::cg().step();
    glu::finishmotions();
    afterstep();
  }
  // Frames until `done` holds; false when it does not within `limit` frames (the fixture's
  // framelimit unless told), or when the game ends first where the fixture stops there.
  bool drive(const std::function<bool()>& done, int limit) {
    for (int i = 0; i < limit && !done(); ++i) {
      if (stopatgameover && over()) break;
      frame();
    }
    return done();
  }
  bool drive(const std::function<bool()>& done) { return drive(done, framelimit); }
  // Frames to the end of the game.
  bool finish() { return drive(over); }
  static bool over() { return central::cg().gs.phase == central::kPhaseGameOver; }

  uint64_t clock = 1000000;
  int framelimit = 20000;
  bool stopatgameover = false;  // drive() gives up once the game is over
};

// How a game's fixture starts the program.
struct Start {
  void (*registergame)() = nullptr;  // the game's records
  uint32_t seed = 17;                // the game random's pin; 0: not pinned
  uint32_t cosmeticseed = 0;         // the cosmetic random's pin; 0: not pinned
  int players = 0;                   // the table's seats; 0: as the reset leaves them
  bool sound = true;                 // a sound unit installed that runs fast and quiet
  bool corerules = false;            // the core's own rules: they make the computer players' object
                                     // when a game is set up and play the core's random move
  bool standins = false;             // the other games' stand-in records (tests/core/standins.h)
  bool unattended = false;           // no seat waits for a bubble to be read
  int framelimit = 20000;            // the frames drive() runs at the most
  bool stopatgameover = false;       // drive() gives up once the game is over
};

class Game : public ::testing::Test, public Frames {
 protected:
  explicit Game(const Start& start) : start_(start) {
    framelimit = start.framelimit;
    stopatgameover = start.stopatgameover;
  }

  void SetUp() override { fresh(); }
  void TearDown() override {
    gtool::gamerandom().unpin();
    gtool::cosmeticrandom().unpin();
    if (start_.unattended) speech::setunattended(false);
    testsupport::resetworld();
  }

  // A program just started: nothing of the earlier run is left but the files.
  void fresh() {
    testsupport::resetworld();
    if (start_.standins) coretest::registerstandins();
    start_.registergame();
    if (start_.sound) {
      central::install(&sound);
      sound.on.fastrun = [] { return true; };
    }
    if (start_.corerules) central::install(&central::corerules());
    useclock();
    central::dealtime() = central::hudtime() = 0;
    if (start_.players > 0) glu::playercount() = start_.players;
    if (start_.unattended) speech::setunattended(true);
    if (start_.seed != 0) gtool::gamerandom().pin(start_.seed);
    if (start_.cosmeticseed != 0) gtool::cosmeticrandom().pin(start_.cosmeticseed);
  }

  // Replaces a seat's hand by these cards, each tagged with its slot.
  static void give(int seat, const typen::THand& h) {
    typen::TSpieler& stack = glu::stacks()[seat];
    for (int i = 1; i <= h.anz; ++i) {
      stack.slot[i].card = h.k[i];
      stack.slot[i].card.tag = uint16_t(i);
    }
    stack.anz = h.anz;
  }
  // The slot of the seat's hand that holds this card; 0 when none does.
  static int slotof(int seat, typen::TCard c) {
    const typen::TSpieler& hand = glu::stacks()[seat];
    for (int i = 1; i <= hand.anz; ++i)
      if (hand.slot[i].card.sameas(c)) return i;
    return 0;
  }
  static std::string lastreport() {
    const auto r = sys::recent_reports();
    return r.empty() ? std::string() : r.back();
  }
  // The game count and the seats' scores, "3 12 -4 0 7": a match's end to compare.
  static std::string scores(int seats) {
    std::string s = std::to_string(central::cg().gs.gamecount);
    for (int seat = 1; seat <= seats; ++seat) s += " " + std::to_string(central::cg().gs.score[seat]);
    return s;
  }

  testsupport::Sound sound;

 private:
  Start start_;
};

}  // namespace gametest
