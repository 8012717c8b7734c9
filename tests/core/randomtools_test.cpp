// The random tools: computer-player names and the random move.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/gamestate.h"
#include "core/outside.h"
#include "core/setup.h"
#include "tests/core/turntest.h"
#include "tests/support/outsidefakes.h"

namespace {

using central::cg;

class RandomMove : public turntest::Turns {
 protected:
  void SetUp() override {
    Turns::SetUp();
    cg().gs.akspieler = 1;
    cg().gs.menuopen = 1;
  }
  void TearDown() override {
    Turns::TearDown();
  }
  // The move the random move posted last (type 99: none).
  static central::TMove posted() { return cg().queuedmoves().empty() ? central::TMove{99} : cg().queuedmoves().back(); }
  void buttons(int n) {
    cg().gs.btncount = n;
    for (int k = 1; k <= n; ++k) cg().gs.btnvalue[k] = int16_t(10 * k + 1);
  }
};

TEST_F(RandomMove, TimeoutInSchafkopfTakesTheLastButtonWithItsNumber) {
  buttons(3);
  gtool::randommove(true);
  EXPECT_EQ(posted().type, central::mtbutton);
  EXPECT_EQ(posted().res_i, 3);
  EXPECT_EQ(posted().res_ii, 31);
}

// A network turn that runs out reaches the random move through the controller's link.
TEST_F(RandomMove, TheWiredControllerLinkIsTheRandomMove) {
  central::install(&central::corerules());
  buttons(2);
  central::rules().randommove(true);
  EXPECT_EQ(posted().res_i, 2);
  EXPECT_EQ(posted().res_ii, 21);
}

TEST_F(RandomMove, TimeoutFallbackButtonsOfTheOtherGames) {
  struct Case {
    int game;
    int situation;
    int value;
  } cases[] = {
      {central::gidskat, '7', 11},        // Skat's listed questions: the first button
      {central::gidskat, 'x', 31},        // any other question: the last
      {central::giddoppelkopf, 'B', 11},
      {central::giddoppelkopf, 'A', 31},
      {central::gidjass, 'B', 31},
  };
  for (const auto& c : cases) {
    cg().gameid = uint8_t(c.game);
    cg().gs.situation = c.situation;
    cg().clearmoves();
    buttons(3);
    gtool::randommove(true);
    EXPECT_EQ(posted().type, central::mtbutton) << c.game;
    EXPECT_EQ(posted().res_i, 0) << c.game;
    EXPECT_EQ(posted().res_ii, c.value) << c.game << " " << char(c.situation);
  }
}

TEST_F(RandomMove, SchafkopfWithCardsAllowedPlaysACardFromTheTopOnTimeout) {
  buttons(2);
  fill(1, 5);
  cg().gs.allowcard = 1;
  gtool::randommove(true);
  EXPECT_EQ(posted().type, central::mtcard);
  EXPECT_EQ(posted().res_ii, 5);  // Schafkopf walks the hand from its last card
}

TEST_F(RandomMove, WithoutTimeoutAButtonOfTheOfferedOnesOrAPick) {
  buttons(4);
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) {
    cg().clearmoves();
    gtool::randommove(false);
    ASSERT_EQ(posted().type, central::mtbutton);
    seen.insert(posted().res_ii);
  }
  EXPECT_EQ(seen, (std::set<int>{11, 21, 31, 41}));

  // No menu: a pick from the offered pile.
  cg().gs.menuopen = 0;
  cg().gs.allowpick = 1;
  cg().gs.pickpile1 = 11;
  fill(11, 4);
  gtool::randommove(false);
  EXPECT_EQ(posted().type, central::mtpick);
  EXPECT_EQ(posted().res_i, 11);
  EXPECT_GE(posted().res_ii, 1);
  EXPECT_LE(posted().res_ii, 4);
}

// A melding turn that runs out: in a situation the game's record names, its own stand-in
// answers for the seat (a random button there may be one the rules refuse for as long as the
// player's lay-out stands); in any other situation a button is pressed.
TEST_F(RandomMove, AMeldingTimeoutLetsTheGamesStandInAct) {
  cg().gameid = central::gidcanasta;
  int acted = 0;
  central::TGameHooks& record = central::gamerecord(central::gidcanasta);
  record.timeoutasks = [](int situation) { return situation == 'R'; };
  record.timeoutact = [&] { ++acted; };
  buttons(2);
  cg().gs.situation = 'R';
  cg().clearmoves();
  gtool::randommove(true);
  EXPECT_TRUE(cg().queuedmoves().empty());
  EXPECT_EQ(acted, 1);
  cg().gs.situation = 'Q';
  cg().clearmoves();
  gtool::randommove(true);
  EXPECT_EQ(posted().type, central::mtbutton);
  EXPECT_EQ(acted, 1);
}

// A turn that runs out while a card may be picked up first drops the card the player drags,
// in a game whose record asks for it (Skat, with its skat cards), and only then.
TEST_F(RandomMove, ATimeoutDropsTheDraggedCardWhereTheRecordSaysSo) {
  struct Case {
    int game;
    bool timeout, pick;
    int drops;
  } cases[] = {
      {central::gidskat, true, true, 1},
      {central::gidskat, false, true, 0},
      {central::gidskat, true, false, 0},
      {central::gidschafkopf, true, true, 0},
  };
  for (const auto& c : cases) {
    cg().gameid = uint8_t(c.game);
    cg().gs.allowpick = c.pick ? 1 : 0;
    form.dragresets = 0;
    buttons(2);
    gtool::randommove(c.timeout);
    EXPECT_EQ(form.dragresets, c.drops) << c.game << " " << c.timeout << " " << c.pick;
  }
}

TEST_F(RandomMove, NothingToDoPostsNothing) {
  cg().gs.menuopen = 0;
  cg().clearmoves();
  gtool::randommove(true);
  EXPECT_TRUE(cg().queuedmoves().empty());
}

class RandomName : public coretest::Core {
 protected:
  void TearDown() override {
    Core::TearDown();
  }
};

TEST_F(RandomName, NamesAndVoicesFollowTheVoiceGroup) {
  std::set<std::string> pool;
  for (int i = 0; i < gtool::namepoolsize; ++i) pool.insert(gtool::poolname(i));
  EXPECT_EQ(pool.size(), 60u);
  EXPECT_THROW(gtool::poolname(60), sys::RangeError);

  struct Case {
    int game;
    bool female;
    int lo, hi;
  } cases[] = {
      {central::gidschafkopf, true, 1, 2},
      {central::gidschafkopf, false, 4, 5},
      {central::gidskat, true, 1, 3},
      {central::gidskat, false, 3, 5},
  };
  testsupport::Sound sound;
  for (const auto& c : cases) {
    central::cg().gameid = uint8_t(c.game);
    sound.on.isfemalevoice = [&](int seat) { return seat == 3 && c.female; };
    std::set<int> voices;
    for (int i = 0; i < 100; ++i) {
      central::TSeatRecord rec;
      gtool::randomname(3, rec);
      EXPECT_EQ(rec.female, c.female ? 1 : 0);
      int at = -1;
      for (int k = 0; k < 60; ++k)
        if (gtool::poolname(k) == rec.name) at = k;
      ASSERT_GE(at, 0) << rec.name;
      EXPECT_EQ(at < 30, c.female) << rec.name;
      voices.insert(rec.voice);
    }
    EXPECT_EQ(*voices.begin(), c.lo);
    EXPECT_EQ(*voices.rbegin(), c.hi);
  }
}

}  // namespace
