// The computer's meld search: its candidates (groups with a joker, runs with one joker), the
// first meld's minimum on the first step only, plans that keep a card to discard, the full
// buffer, a full table, and the chosen plan giving a joker back.
#include <gtest/gtest.h>

#include "games/romme/rommeki.h"
#include "tests/games/romme/rommeflow.h"

namespace rommetest {
namespace {

class RommeSearch : public Flow {
 protected:
  rommeki::TSearch searchfor(const std::string& hand, int depth = 8) {
    fill(1, hand);
    gs().akspieler = 1;
    return rommeki::startsearch(romme::handids(1), depth);
  }
  static bool firststep(const rommeki::TSearch& s, const std::string& cards) {
    for (const auto& p : s.plans)
      if (show(p.step[0].cards) == cards) return true;
    return false;
  }
  static int jokers(const typen::THand& h) {
    int n = 0;
    for (int i = 1; i <= h.anz; ++i) n += romme::isjoker(h.k[i]) ? 1 : 0;
    return n;
  }
};

TEST_F(RommeSearch, AGroupTakesTheJokerAndTheChosenPlanGivesItBack) {
  block().dupsuits = 1;  // a group of five
  rommeki::TSearch s = searchfor("7c 7s 7h 7d *1 Kd 2s");
  EXPECT_TRUE(firststep(s, "7c 7s 7h 7d *1"));
  const auto plan = rommeki::chooseplan(s, 7);
  ASSERT_TRUE(plan);
  EXPECT_EQ(show(plan->step[0].cards), "7c 7s 7h 7d");
  EXPECT_EQ(plan->step[0].points, 20);
}

TEST_F(RommeSearch, ARunHoldsOneJokerAndEndsAtTheNextGap) {
  rommeki::TSearch s = searchfor("5h 7h 9h *1 *2 Kd Qs");
  EXPECT_TRUE(firststep(s, "5h *1 7h"));
  for (const auto& p : s.plans)
    for (int k = 0; k < p.count; ++k) EXPECT_LE(jokers(p.step[size_t(k)].cards), 1) << show(p.step[size_t(k)].cards);
}

TEST_F(RommeSearch, TheFirstMeldsMinimumHoldsForTheFirstStepOnly) {
  block().minmeld = 40;
  rommeki::TSearch s = searchfor("Tc Td Th Js Qs Ks As 4d");
  EXPECT_FALSE(firststep(s, "Tc Td Th"));
  EXPECT_TRUE(firststep(s, "Js Qs Ks As"));
  bool follows = false;
  for (const auto& p : s.plans)
    follows = follows || (p.count >= 2 && show(p.step[0].cards) == "Js Qs Ks As" && show(p.step[1].cards) == "Tc Td Th");
  EXPECT_TRUE(follows);
}

TEST_F(RommeSearch, RommeKeepsACardToDiscardGinRummyMaySpendThemAll) {
  for (const bool gin : {false, true}) {
    SCOPED_TRACE(gin);
    start(gin, 2);
    rommeki::TSearch s = searchfor("7c 8c 9c Kd Ks Kh");
    int most = 0;
    for (const auto& p : s.plans) most = std::max(most, int(p.cards));
    EXPECT_EQ(most, gin ? 6 : 3);
    const auto plan = rommeki::chooseplan(s, 6);
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->cards, gin ? 6 : 3);
  }
}

TEST_F(RommeSearch, TheBufferEndsAtTwoHundredPlans) {
  block().dupsuits = 1;
  rommeki::TSearch s = searchfor("2c 3c 4c 5c 6c 7c 8c 9c 2d 3d 4d 5d 6d 7d *1");
  EXPECT_EQ(int(s.plans.size()), rommeki::maxplans);
  for (const auto& p : s.plans) {
    EXPECT_LE(p.count, rommeki::maxsteps);
    EXPECT_GE(p.count, 1);
  }
}

TEST_F(RommeSearch, AFullTableIsSearched) {
  start(false, 6);
  // As many melds as three decks make: twenty of seat 1's side and thirty-five of the
  // others', three cards each, every card slot of the table in use.
  const char* const runs[] = {"2c 3c 4c", "5d 6d 7d", "8h 9h Th", "Js Qs Ks"};
  for (int m = 0; m < 20; ++m) laymeld(1, runs[m % 4]);
  for (int m = 0; m < 35; ++m) laymeld(2 + m % 5, runs[m % 4]);
  ASSERT_EQ(count(romme::table), 165);
  rommeki::TSearch s = searchfor("5c 4d As 9c Kd Qh");
  EXPECT_FALSE(s.plans.empty());
  EXPECT_LE(int(s.plans.size()), rommeki::maxplans);
  bool layoff = false;
  for (const auto& p : s.plans) layoff = layoff || p.step[0].kind == 1;
  EXPECT_TRUE(layoff);
}

}  // namespace
}  // namespace rommetest
