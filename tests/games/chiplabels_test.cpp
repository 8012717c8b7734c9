// The labels of the chip table: which stacks show their money, the seats' names under the
// pointer and while the game list shows, their fades on a test clock, where a seat's label
// stands; and the showdown lift of the best hand's cards under the pointer on a plate.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/korvex.h"
#include "games/poker/pokerblock.h"
#include "games/poker/pokerflow.h"
#include "games/poker/pokerhand.h"
#include "tests/games/chiptable.h"

namespace {

using namespace pokerchips;
using central::cg;

class ChipLabels : public chiptest::ChipTable {
 protected:
  void SetUp() override {
    ChipTable::SetUp();
    korvex::reset_for_test();
    app = std::make_unique<korvex::TKVXApplication>();
    central::links().app = app.get();
    gamelist = app->createdialog(0, 0, 800, 600, 0, "h", 0, 0, "", 1.0f);
    app->gamelistdialog = gamelist;
    for (int s = 1; s <= 6; ++s) cg().name[s] = std::string("Spieler") + char('A' + s - 1);
    relayoutstacks();
  }
  void TearDown() override {
    central::links().app = nullptr;
    app.reset();
    korvex::reset_for_test();
    ChipTable::TearDown();
  }
  std::vector<central::TChipLabel> labels() {
    std::vector<central::TChipLabel> out;
    collectlabels(out);
    return out;
  }
  // The texts of the labels, "stack:text" each, in the order they are drawn.
  std::vector<std::string> texts() {
    std::vector<std::string> out;
    for (const auto& l : labels()) out.push_back(std::to_string(l.stack) + ":" + l.text);
    return out;
  }
  void showgamelist(float level) { app->dialog(gamelist).fade.level = level; }

  std::unique_ptr<korvex::TKVXApplication> app;
  int gamelist = 0;
};

using Texts = std::vector<std::string>;

TEST_F(ChipLabels, OnlyTheHumansChipsAndAFilledPotShowTheirMoney) {
  EXPECT_EQ(texts(), Texts{}) << "an empty table";
  addchips(bankstack, 2, 20, -1, 0);
  addchips(9, 1, 3, -1, 0);    // a bet area
  addchips(2, 1, 3, -1, 0);    // another seat: its name label is hidden
  EXPECT_EQ(texts(), Texts{}) << "the bank, a bet area and another seat show nothing";
  addchips(1, 1, 3, -1, 0);
  addchips(potstack, 0, 2, -1, 0);
  EXPECT_EQ(texts(), (Texts{"1:" + moneytext(12), "8:" + moneytext(2)}));
  for (const auto& l : labels()) {
    // The pot's label lies in the scene; the human's stands over the table's near rim, which
    // would hide it.
    EXPECT_EQ(l.depthtest, l.stack != 1) << "stack " << l.stack;
    EXPECT_FLOAT_EQ(l.alpha, 1.0f);
  }
  // A chip on its way out of the pot no longer counts for its label.
  ASSERT_TRUE(animation.movechips(potstack, 1, 1, true, 4));
  ASSERT_TRUE(animation.movechips(potstack, 1, 1, true, 4));
  EXPECT_EQ(texts(), Texts{"1:" + moneytext(12)}) << "the pot is on its way out: no label";
}

TEST_F(ChipLabels, ASeatShowsItsNameAndMoneyUnderThePointerAndItsNameWithTheGameList) {
  for (int s = 1; s <= 4; ++s) addchips(s, 2, s, -1, 0);
  struct Case {
    float label, list;
    Texts want;
    float alpha;
  };
  const Case cases[] = {
      {0.0f, 0.0f, {"1:" + moneytext(20)}, 0},
      {0.5f, 0.0f, {"1:" + moneytext(20), "3:SpielerC: " + moneytext(60)}, 0.5f},
      {0.5f, 0.8f, {"1:" + moneytext(20), "2:!SpielerB", "3:SpielerC: " + moneytext(60), "4:!SpielerD"}, 0.8f},
      {0.0f, 0.3f, {"1:" + moneytext(20), "2:!SpielerB", "3:!SpielerC", "4:!SpielerD"}, 0.3f},
  };
  for (const Case& c : cases) {
    setfade(3, c.label, 0);
    showgamelist(c.list);
    const auto got = labels();
    EXPECT_EQ(texts(), c.want) << c.label << " " << c.list;
    for (const auto& l : got) {
      if (l.stack != 3) continue;
      EXPECT_FALSE(l.depthtest) << "a name stands over everything";
      EXPECT_FLOAT_EQ(l.alpha, c.alpha) << "the larger of the two fades";
    }
  }
  // A seat out of the game (no chips, not in the hand) has no name label.
  showgamelist(1.0f);
  initstack(4, true);
  game().inhand = [](int s) { return s != 4; };
  EXPECT_EQ(texts(), (Texts{"1:" + moneytext(20), "2:!SpielerB", "3:!SpielerC"}));
}

TEST_F(ChipLabels, TheLabelsFadeWithThePointerOnTheTestClock) {
  uint64_t now = 1000;
  animation.setclock([&now] { return now; });
  setfade(3, 0, 0);
  EXPECT_FLOAT_EQ(labelfade(3), 0.0f);
  EXPECT_FLOAT_EQ(labelfade(1), 1.0f) << "the human has no chip label of his own";
  EXPECT_FLOAT_EQ(labelfade(7), 1.0f);
  EXPECT_FLOAT_EQ(platefade(0), 1.0f);
  // Without a window the pointer is nowhere: a shown label fades out, a quarter second in all.
  setfade(3, 1, 1);
  now += 125;
  animation.tick();
  EXPECT_NEAR(labelfade(3), 0.5f, 0.01f);
  EXPECT_NEAR(platefade(3), 0.5f, 0.01f);
  now += 5000;  // a long pause counts as 300 ms
  animation.tick();
  EXPECT_FLOAT_EQ(labelfade(3), 0.0f);
  // Headless (no clock) the fades jump.
  setfade(3, 1, 1);
  animation.setclock(nullptr);
  animation.tick();
  EXPECT_FLOAT_EQ(labelfade(3), 0.0f);
}

TEST_F(ChipLabels, ASeatsLabelRisesWithItsMarkersAndStandsBeforeItsChips) {
  EXPECT_FLOAT_EQ(labellift(2), -2.56f);
  addchips(2, markertype, 1, -1, 0);
  EXPECT_FLOAT_EQ(labellift(2), -2.56f) << "one marker lies under the chips";
  addchips(2, markertype, 2, -1, 0);
  EXPECT_NEAR(labellift(2), -2.58f + 0.06f, 1e-6f);
  addchips(potstack, markertype, 3, -1, 0);
  EXPECT_FLOAT_EQ(labellift(potstack), -2.56f) << "only a seat's label rises";
  // A seat's label stands before its chips: the near seats further in, the far ones
  // further back (at a table of four).
  struct Case {
    int stack;
    float dx, dy;
  };
  for (const Case c : {Case{1, -150, -185}, Case{2, -130, -185}, Case{3, -150, -185 - (0.75f - 0.55f) / 0.45f * 55 - 20}, Case{4, -150, -260}}) {
    const tChipPlace at = seatpanelplace(c.stack), base = stacks()[c.stack].base;
    EXPECT_NEAR(at.x - base.x, c.dx, 1e-3f) << "seat " << c.stack;
    EXPECT_NEAR(at.y - base.y, c.dy, 1e-3f) << "seat " << c.stack;
  }
  // The human's money stands close at the right of his chips, further beside a tall pile of
  // 20s (the window's check of the table, TableCover, holds it off the window's edge).
  EXPECT_NEAR(moneylabelplace(1).x - stacks()[1].base.x, -20, 1e-3f);
  EXPECT_NEAR(moneylabelplace(1).y - stacks()[1].base.y, -35, 1e-3f);
  addchips(1, 2, 67, -1, 0);
  EXPECT_NEAR(moneylabelplace(1).x - stacks()[1].base.x, 35, 1e-3f);
  const tChipPlace pot = moneylabelplace(potstack);
  EXPECT_FLOAT_EQ(pot.x, stacks()[potstack].base.x - 90);
  EXPECT_FLOAT_EQ(pot.y, stacks()[potstack].base.y - 175);
}

// The showdown lift: seat 1's best hand is its first hole card and board cards 1, 2, 4, 5.
class ShowdownLift : public ChipLabels {
 protected:
  void SetUp() override {
    ChipLabels::SetUp();
    cg().gameid = central::gidpoker;
    poker::block() = central::TPokerBlock{};
    for (int s = 1; s <= 4; ++s) poker::seat(s).status = 1;
    poker::seat(1).used = {1, 0, 1, 1, 0, 1, 1};
    cg().gs.substep = 9;  // the showdown
    central::screenmode() = 1;
  }
  // The pointer on seat 1's plate (grid cell 30, 32 of a window of 800 x 600) stores seat 1.
  void pointatseat1() {
    table.view = central::TMouseView{367, 426, 800, 600, 0, 0, 1.0f};
    ASSERT_EQ(seatatmouse(false), 1);
    setfade(1, 0, 0.75f);
  }
  // The lifts of seat 1's two hole cards and the five board cards.
  std::vector<float> lifts() {
    std::vector<float> out;
    for (int i = 1; i <= 2; ++i) out.push_back(cardhoverheight(1, i));
    for (int i = 1; i <= 5; ++i) out.push_back(cardhoverheight(poker::boardstack, i));
    return out;
  }
};

TEST_F(ShowdownLift, OnlyTheHoveredSeatsBestCardsRiseAndNothingWhileTheGameListShows) {
  using Lifts = std::vector<float>;
  const Lifts none(7, 0.0f);
  EXPECT_EQ(lifts(), none) << "no seat under the pointer yet";
  pointatseat1();
  EXPECT_EQ(lifts(), (Lifts{0.75f, 0, 0.75f, 0.75f, 0, 0.75f, 0.75f}));
  EXPECT_EQ(cardhoverheight(2, 1), 0.0f) << "another seat's cards";
  struct Case {
    const char* what;
    std::function<void()> make;
  };
  const Case cases[] = {
      {"the game list shows", [this] { showgamelist(0.1f); }},
      {"one seat left in the hand", [] { for (int s = 2; s <= 4; ++s) poker::seat(s).status = 2; }},
      {"the game paused behind the menu", [] { central::screenmode() = 2; }},
      {"the plate faded out", [] { setfade(1, 0, 0); }},
  };
  for (const Case& c : cases) {
    c.make();
    EXPECT_EQ(lifts(), none) << c.what;
    showgamelist(0);
    for (int s = 2; s <= 4; ++s) poker::seat(s).status = 1;
    central::screenmode() = 1;
    setfade(1, 0, 0.75f);
    ASSERT_EQ(lifts()[0], 0.75f) << "back as it was after " << c.what;
  }
}

TEST_F(ShowdownLift, AnotherSeatsBestCardsRiseOnlyOnceItsHandIsShown) {
  poker::seat(3).used = {0, 1, 1, 0, 0, 0, 0};
  // The pointer on seat 3's plate (grid cell 34, 5 at a table of four).
  table.view = central::TMouseView{433, 67, 800, 600, 0, 0, 1.0f};
  ASSERT_EQ(seatatmouse(false), 3);
  setfade(3, 0, 1.0f);
  EXPECT_FLOAT_EQ(cardhoverheight(3, 2), 1.0f);
  EXPECT_FLOAT_EQ(cardhoverheight(poker::boardstack, 1), 1.0f);
  EXPECT_FLOAT_EQ(cardhoverheight(3, 1), 0.0f);
  cg().gs.substep = 5;  // before the showdown the cards stay hidden
  EXPECT_FLOAT_EQ(cardhoverheight(3, 2), 0.0f);
}

}  // namespace
