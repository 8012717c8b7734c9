// The poker computer player on headless hands: the case actions and the safety rules, a
// beginner's case actions, the pre-flop levels, the rule decider after the flop, the
// aggression offset and the situation record.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "games/poker/clusterer.h"
#include "games/poker/pokerdecide.h"
#include "platform/sys/files.h"
#include "tests/games/pokerflow.h"
#include "tests/support/tempdir.h"

namespace {

using central::cg;
using pokerki::TPokerDecision;

class PokerDecide : public pokertest::PokerHandFlow {
 protected:
  void SetUp() override {
    PokerHandFlow::SetUp();
    ASSERT_TRUE(pokerchips::loadpfp(sys::data_folder()));
  }
  void TearDown() override {
    pokerki::clusterer.reset();
    PokerHandFlow::TearDown();
  }
  // A fresh world for the next hand of a table of cases, the game generator pinned to `seed`.
  void restart(uint32_t seed = 83) {
    pokerki::clusterer.reset();
    PokerHandFlow::TearDown();
    PokerHandFlow::SetUp();
    ASSERT_TRUE(pokerchips::loadpfp(sys::data_folder()));
    gtool::gamerandom().pin(seed);
  }
  // A case base of one case: its action is the nearest whatever the situation.
  void onecase(int16_t action) {
    pokerki::clusterer = std::make_unique<pokerki::tClusterer>(dir.path() + "/brain.txt", false);
    pokerki::clusterer->keepfile = true;
    pokerki::clusterer->cases[0].action = action;
    pokerki::clusterer->count = 1;
  }
  // Drives to the question of `s` in betting street `street` (1, 3, 5, 7).
  void askfor(int s, int street, const std::function<bool()>& also = [] { return true; }) {
    ASSERT_TRUE(drive([&] {
      return cg().gs.pending == 2 && poker::block().answerdue && cg().gs.akspieler == s &&
             poker::block().street == street && also();
    })) << where();
  }
  static TPokerDecision decided(int s) {
    TPokerDecision d;
    pokerki::decide(s, d);
    return d;
  }
  testsupport::TempDir dir;
};

// After the flop, seat 1 (7-high against aces) acts first with nothing to call.
TEST_F(PokerDecide, CaseActionsAfterTheFlop) {
  struct Case {
    int16_t action;
    std::vector<int32_t> chips;
    uint8_t kind;
    int32_t amount;
    const char* what;
  };
  const Case cases[] = {
      {-2, {100, 100}, pokerki::dkCall, 0, "-2 with nothing to call checks"},
      {-1, {100, 100}, pokerki::dkCall, 0, "-1 with nothing to call checks"},
      {0, {100, 100}, pokerki::dkRaise, 2, "0 raises the minimum"},
      {3, {100, 100}, pokerki::dkRaise, 6, "3 raises three big blinds"},
      {2, {7, 100}, pokerki::dkAllIn, 0, "a raise leaving less than a big blind is an all-in"},
      {100, {100, 100}, pokerki::dkAllIn, 0, "100 is an all-in"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    restart();
    newhand(c.chips);
    cards({"2c 7d", "As Ad"}, "Kh 9s 4c 3d Jh");
    askfor(1, 3);
    ASSERT_EQ(poker::tocall(1), 0);
    onecase(c.action);
    const TPokerDecision d = decided(1);
    EXPECT_EQ(d.kind, c.kind);
    if (c.kind == pokerki::dkRaise) {
      EXPECT_EQ(d.unit, pokerki::unitChips);
      EXPECT_EQ(d.amount, c.amount);
    }
  }
}

TEST_F(PokerDecide, ARaiseAgainstSeatsAllInIsACall) {
  // Seat 2 goes all-in on the flop; seat 1 with aces and a case that raises only calls.
  for (uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
    restart(seed);
    script.clear();
    newhand({300, 100});
    script[2] = {{poker::acCheck, 0}, {poker::acAllIn, 0}};
    cards({"As Ad", "2c 7d"}, "Kh 9s 4c 3d Jh");
    askfor(1, 3, [] { return poker::seat(2).allin != 0; });
    onecase(5);
    EXPECT_EQ(decided(1).kind, pokerki::dkCall) << "seed " << seed;
  }
}

TEST_F(PokerDecide, FixedLimitAfterTheLastRaiseCalls) {
  for (uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
    restart(seed);
    script.clear();
    newhand({200, 200}, 2, Limit::fixed);
    script[1] = {{poker::acRaise, 2}, {poker::acRaise, 2}};
    script[2] = {{poker::acRaise, 2}};
    cards({"2c 7d", "As Ad"}, "Kh 9s 4c 3d Jh");
    askfor(2, 1, [] { return poker::block().raisesround == 3; });
    ASSERT_FALSE(poker::seat(2).mayraise);
    EXPECT_EQ(decided(2).kind, pokerki::dkCall) << "seed " << seed;
  }
}

TEST_F(PokerDecide, ABeginnersCaseActions) {
  gtool::gamerandom().pin(86);
  constexpr int draws = 20000;
  int raised = 0, halved = 0, called = 0;
  for (int i = 0; i < draws; ++i) {
    const int a = pokerki::beginnercase(100);
    if (a != 100) {
      ASSERT_GE(a, 4);
      ASSERT_LE(a, 11);
      ++raised;
    }
    const int b = pokerki::beginnercase(7);
    if (b != 7) {
      ASSERT_EQ(b, 4) << "3.5 rounds to even";
      ++halved;
    }
    ASSERT_EQ(pokerki::beginnercase(1), 1);
    ASSERT_EQ(pokerki::beginnercase(-2), -2);
    const int c = pokerki::beginnerraise(5);
    if (c != 5) {
      ASSERT_EQ(c, -1);
      ++called;
    }
    ASSERT_EQ(pokerki::beginnerraise(0), 0);
  }
  EXPECT_NEAR(double(raised) / draws, 0.8, 0.015);
  EXPECT_NEAR(double(halved) / draws, 0.8, 0.015);
  EXPECT_NEAR(double(called) / draws, 0.4, 0.015);
}

TEST_F(PokerDecide, PreFlopLevels) {
  // Four seats, everybody calls: seat 1, the small blind, acts third, late in the round.
  newhand({100, 100, 100, 100});
  cards({"2c 7d", "As Ad", "Ks Kd", "3c 8h"}, "Kh 9s 4c 3d Jh");
  askfor(1, 1);
  struct Base {
    double a, b, g, m;
    int level;
  };
  const Base late[] = {
      {30, 14, 22, 0, 1}, {30, 13.8, 21.9, 0, 0}, {30, 17.52, 22 + 22 * 0.08, 0.08, 1}, {30, 17.4, 23.7, 0.08, 0},
  };
  for (const Base& c : late) EXPECT_EQ(pokerki::preflopbase(1, c.a, c.b, c.g, c.m), c.level) << c.g;
  // A minimum raise of 9 big blinds stops a level-4 raise (bound 8) but not a level-5 one.
  poker::block().minraise = 18;
  EXPECT_EQ(pokerki::leveldecision(1, 4, true).kind, pokerki::dkCall);
  const TPokerDecision five = pokerki::leveldecision(1, 5, true);
  EXPECT_EQ(five.kind, pokerki::dkRaise);
  EXPECT_EQ(five.amount, 10);
  const TPokerDecision unbounded = pokerki::leveldecision(1, 4, false);
  EXPECT_EQ(unbounded.kind, pokerki::dkRaise);
  EXPECT_EQ(unbounded.amount, 9);

  // Seat 3 goes all-in; seat 1 (40 chips) would need every chip to call.
  restart();
  script.clear();
  newhand({40, 100, 100});
  script[3] = {{poker::acAllIn, 0}};
  cards({"2c 7d", "As Ad", "Ks Kd"}, "Kh 9s 4c 3d Jh");
  askfor(1, 1);
  const Base allin[] = {{60, 0, 30, 0, 6}, {55, 0, 27.5, 0, 6}, {49, 47, 48, 0, 0}, {49, 48, 48.5, 0, 1}, {44, 30, 37, 0, 0}};
  for (const Base& c : allin) EXPECT_EQ(pokerki::preflopbase(1, c.a, c.b, c.g, c.m), c.level) << c.a << " " << c.b;
  EXPECT_EQ(pokerki::leveldecision(1, 6, true).kind, pokerki::dkAllIn);
  EXPECT_EQ(pokerki::leveldecision(1, 1, true).kind, pokerki::dkAllIn) << "a call of more than all chips";
  EXPECT_EQ(pokerki::leveldecision(1, 0, true).kind, pokerki::dkFold);
}

TEST_F(PokerDecide, TheRuleDeciderCallsUnraisedPotsOnTheFlopAndFollowsTheTurnTable) {
  // Seat 1 holds four aces after the flop; nothing is raised or to call.
  for (uint32_t seed = 1; seed <= 12; ++seed) {
    restart(seed);
    script.clear();
    newhand({100, 100});
    cards({"As Ad", "2c 7d"}, "Ah Ac 7h 2s 9d");
    askfor(1, 3);
    EXPECT_EQ(pokerki::ruledecision(1).kind, pokerki::dkCall) << "flop, seed " << seed;
    askfor(1, 5);
    const uint8_t turn = pokerki::ruledecision(1).kind;
    EXPECT_TRUE(turn == pokerki::dkRaise || turn == pokerki::dkAllIn) << "turn, seed " << seed;
  }
}

TEST_F(PokerDecide, TheAggressionOffset) {
  struct Case {
    int32_t measure;
    int seats;
    std::vector<int> folded;
    int offset;
  };
  const Case cases[] = {
      {100, 6, {}, 1},      // 2 x 0.6
      {10, 6, {}, -1},      // -2 x 0.6
      {1000, 6, {}, 11},    // 18 x 0.6
      {1000, 2, {}, 11},    // 18 x 0.6 (two seats at the table)
      {1000, 3, {}, 13},    // 18 x 0.9, then x 0.8
      {1000, 4, {1}, 4},    // 18 x 0.8, x 0.3 without seat 1
      {250, 5, {}, 4},      // 6 x 0.6
      {151, 2, {}, 2},      // 4 x 0.6
      {150, 2, {}, 1},      // 2 x 0.6
      {700, 2, {1}, 2},     // 15 x 0.3 = 4.5 rounds to 4, x 0.6
  };
  for (const Case& c : cases) {
    restart();
    newhand(std::vector<int32_t>(size_t(c.seats), 100));
    poker::block().aggression = c.measure;
    for (int s : c.folded) poker::seat(s).status = 2;
    EXPECT_EQ(pokerki::aggressionoffset(), c.offset) << c.measure << " with " << c.seats << " seats";
  }
}

TEST_F(PokerDecide, TheSituationOfAFixedHand) {
  // Pre-flop, two seats, seat 1 (the small blind, always "Profi") acts first with Ace-King.
  newhand({100, 100});
  cards({"As Kd", "2c 7d"}, "Kh 9s 4c 3d Jh");
  askfor(1, 1);
  pokerki::TPokerSituation sit;
  sit.spare3 = 3;
  sit.spare17 = 17;
  sit.action = -10;
  pokerki::buildsituation(1, sit);
  const typen::THand64 hole = pokertest::cards("As Kd");
  const double table = 100.0 * pokerchips::preflopchance(hole.k[1], hole.k[2], 2);
  ASSERT_GT(table, 60);
  ASSERT_LT(table, 70);
  // The strong seat's noise: -7, plus the offset 1 (2 x 0.6 at two seats), plus 4 for the
  // early round (q = 0 + 1 + 2); the pressure 89 (pot 1 big blind, position 0) keeps A.
  const double a = std::nearbyint(table - 2);
  const double p = a / 100;
  const auto lo = [](int v) { return char(uint8_t(v & 0xff)); };
  const auto hi = [](int v) { return char(uint8_t((v >> 8) & 0xff)); };
  const int expected = int(std::nearbyint(p * 3 - (1 - p) * 1));
  const int multiway = int(std::nearbyint(2 * (p * 0.5 - (1 - p))));
  const int chance = int(std::nearbyint(a * 2.55));
  const std::string want = {lo(int(std::nearbyint(a * 255 / 100))), lo(chance), lo(chance), 3, 1, 0, 0, 0, 0, 0, 10,
                            lo(227), lo(expected), hi(expected), lo(multiway), hi(multiway), 1, 17, lo(-10), hi(-10)};
  std::string got(pokerki::situationbytes, '\0');
  pokerki::writesituation(got, 0, sit);
  for (size_t i = 0; i < want.size(); ++i) EXPECT_EQ(uint8_t(got[i]), uint8_t(want[i])) << "byte " << i;
  EXPECT_FLOAT_EQ(poker::seat(1).expected, float(expected));
  EXPECT_FLOAT_EQ(poker::seat(1).winchance, float(uint8_t(want[0])));
}

}  // namespace
