// A Poker match saved mid-hand or between hands and loaded into a fresh program plays on to
// the same moves and chips; a damaged block is refused whole.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/controller.h"
#include "core/glu.h"
#include "core/gsimage.h"
#include "core/instantmotions.h"
#include "core/outside.h"
#include "core/setup.h"
#include "core/world.h"
#include "games/poker/pokerchips.h"
#include "games/poker/pokerflow.h"
#include "games/poker/pokermatch.h"
#include "platform/sys/binio.h"
#include "platform/sys/files.h"
#include "shell/coreanswers.h"
#include "shell/selfplay.h"
#include "tests/support/outsidefakes.h"
#include "tests/support/savedrun.h"
#include "tests/support/tempdir.h"

namespace {

using central::cg;

class PokerSaved : public ::testing::Test {
 protected:
  void SetUp() override { fresh(); }
  void TearDown() override {
    central::install(static_cast<central::IChips*>(nullptr));
    central::install(static_cast<central::IRules*>(nullptr));
    central::install(static_cast<central::ISound*>(nullptr));
    central::resetworld();
  }
  // A program started afresh: the game's record, the chips that land at once, the clock.
  void fresh() {
    central::install(static_cast<central::IChips*>(nullptr));
    central::resetworld();
    selfplay::registergames();
    central::install(&chips);
    central::install(&sound);
    central::install(&central::corerules());
    sound.on.fastrun = [] { return true; };
    central::clocklink() = [this] { return clock; };
    central::dealtime() = central::hudtime() = 0;
    pokerchips::animation.clock = nullptr;
    ASSERT_TRUE(pokerchips::loadpfp(sys::data_folder()));
    glu::playercount() = 4;
    // The saved games' names end in the code of the limit kind ("nlp").
    central::applyvarianttables();
  }
  void seed() {
    gtool::gamerandom().pin(86);
    gtool::cosmeticrandom().pin(8686);
  }
  // A match of four computer seats at Standard No Limit.
  void newmatch() {
    seed();
    clock = 1000000;
    central::TPokerBlock& b = poker::block();
    b.seats = 4;
    cg().newgame(central::gidpoker, false);
    computers();
  }
  void nexthand() {
    cg().newgame(central::gidpoker, true);
    computers();
  }
  static void computers() {
    cg().setmenubutton(1);
    for (int s = 1; s <= 6; ++s) {
      cg().seat[s].kind = 1;
      cg().gs.seatopt[s][central::optstrength] = 2;
    }
  }
  bool drive(const std::function<bool()>& done) {
    for (int frame = 0; frame < 20000 && !done(); ++frame) {
      clock += 20;
      cg().step();
      glu::finishmotions();
    }
    return done();
  }
  // Plays to the end of hand `hands` of the match; the chips of every seat then.
  std::string playto(int hands) {
    while (true) {
      if (!drive([] { return cg().gs.phase == 5; }))
        return "stalled: phase " + std::to_string(cg().gs.phase) + ", step " + std::to_string(cg().gs.substep) +
               ", pending " + std::to_string(cg().gs.pending) + ", seat " + std::to_string(cg().gs.akspieler);
      if (cg().gs.gamecount >= hands) break;
      nexthand();
    }
    std::string s;
    for (int seat = 1; seat <= 4; ++seat) s += std::to_string(poker::seatchips(seat)) + " ";
    return s + std::to_string(cg().gs.gamecount);
  }

  testsupport::Sound sound;
  corewiring::ChipAnswers chips;
  testsupport::TempDir dir;
  uint64_t clock = 1000000;
};

TEST_F(PokerSaved, AMatchSavedMidHandOrBetweenHandsPlaysOnAlike) {
  newmatch();
  const std::string reference = playto(6);
  ASSERT_EQ(reference.find("stalled"), std::string::npos) << reference;

  // Saved on the flop of the fourth hand, a seat asked for its move.
  fresh();
  newmatch();
  ASSERT_EQ(playto(3).find("stalled"), std::string::npos);
  nexthand();
  ASSERT_TRUE(drive([] { return poker::block().street == 3 && cg().gs.pending == 2; }));
  const central::TPokerBlock saved = poker::block();
  std::vector<int32_t> stacks;
  for (int s = 1; s <= 4; ++s) stacks.push_back(poker::seatchips(s));
  ASSERT_TRUE(testsupport::reloadfresh(central::gidpoker, dir.file("midhand"), clock, [this] { fresh(); }));
  computers();
  EXPECT_EQ(poker::block().pot, saved.pot);
  EXPECT_EQ(poker::block().tomatch, saved.tomatch);
  for (int s = 1; s <= 4; ++s) {
    EXPECT_EQ(poker::seatchips(s), stacks[size_t(s - 1)]) << "seat " << s;
    EXPECT_EQ(poker::seat(s).stake, saved.seat[s].stake) << "seat " << s;
  }
  EXPECT_EQ(playto(6), reference);

  // Saved between the second and the third hand.
  fresh();
  newmatch();
  ASSERT_EQ(playto(2).find("stalled"), std::string::npos);
  ASSERT_TRUE(testsupport::reloadfresh(central::gidpoker, dir.file("between"), clock, [this] { fresh(); }));
  computers();
  nexthand();
  EXPECT_EQ(playto(6), reference);
}

// Every field out of its range refuses the whole block; a written block reads back alike.
TEST(PokerBlock, ADamagedBlockIsRefusedWhole) {
  auto g = std::make_unique<central::TGameState>();
  central::TPokerBlock& b = central::gameblock<central::TPokerBlock>(*g);
  b.bigblind = 4;
  b.pot = 30;
  b.aggressionhistory[3] = 100;
  b.seat[2].label = "Erh\xF6ht 4";
  b.seat[5].finalplace = 4;
  sys::ByteWriter w(central::gsblockbytes);
  poker::writeblock(w, *g);
  const std::string good = w.data();
  auto back = std::make_unique<central::TGameState>();
  ASSERT_TRUE(poker::readblock(sys::ByteReader(good), *back));
  const central::TPokerBlock& r = central::gameblock<central::TPokerBlock>(*back);
  EXPECT_EQ(r.pot, 30);
  EXPECT_EQ(r.aggressionhistory[3], 100);
  EXPECT_EQ(r.seat[2].label, "Erh\xF6ht 4");
  EXPECT_EQ(r.seat[5].finalplace, 4);
  struct Case {
    const char* what;
    size_t at;
    char value;
  };
  const Case cases[] = {
      {"fixed-limit flag 2", 0, 2},
      {"a negative big blind", 5, char(0x80)},
      {"seven seats", 2 + 4 * 4, 7},
      {"an aggression sample above 100", 2 + 4 * 5 + 1 + 4 + 2 + 4 + 4, 101},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string bytes = good;
    bytes[c.at] = c.value;
    auto into = std::make_unique<central::TGameState>();
    central::gameblock<central::TPokerBlock>(*into).pot = 77;
    EXPECT_FALSE(poker::readblock(sys::ByteReader(bytes), *into));
    EXPECT_EQ(central::gameblock<central::TPokerBlock>(*into).pot, 77) << "nothing taken";
  }
}

}  // namespace
