// Seat 1's raise panel in Poker: which amount buttons it offers, how their steps move the
// offered raise and where they stop, and the raise button's answer carrying that amount.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/controller.h"
#include "core/gamehooks.h"
#include "games/poker/pokerflow.h"
#include "tests/games/pokerflow.h"

namespace {

using central::cg;
using pokertest::PokerHandFlow;

class PokerRaisePanel : public PokerHandFlow {
 protected:
  // Three seats, seat 1 the small blind (big blind 2): seat 3 acts first and calls, seat 2
  // checks nothing yet, and the question waits for seat 1 with 1 chip to call.
  void seatoneonturn(const std::vector<int32_t>& chips, Limit limit) {
    newhand(chips, 2, limit);
    cards({"As Ad", "Ks Kd", "2c 7d"}, "Kh 9s 4c 3d Jh");
    ASSERT_TRUE(drive([] { return cg().gs.akspieler == 1 && poker::block().answerdue && cg().gs.pending == 2; }))
        << where();
  }
  static std::vector<bool> enabled() {
    std::vector<bool> out;
    for (int k = 1; k <= 4; ++k) out.push_back(poker::raisebutton(k));
    return out;
  }
};

TEST_F(PokerRaisePanel, TheStepsMoveTheRaiseBetweenTheMinimumTheCapAndTheSeatsChips) {
  struct Case {
    const char* what;
    Limit limit;
    int32_t chips;
    std::vector<int> clicks;
    int32_t raise;                 // the offered raise after the clicks
    std::vector<bool> buttons;     // then: small up, small down, large up, large down
  };
  const Case cases[] = {
      {"no limit: the minimum raise, only up", Limit::none, 100, {}, 2, {true, false, true, false}},
      {"large up by two big blinds, small up by half of one", Limit::none, 100, {3, 1}, 7, {true, true, true, true}},
      {"down never below the minimum raise", Limit::none, 100, {3, 2, 4, 4}, 2, {true, false, true, false}},
      // 20 chips less the small blind, 1 to call: the raise stops at 18, the seat's last chip.
      {"up never beyond the seat's chips", Limit::none, 20, {3, 3, 3, 3, 3, 3}, 18, {false, true, false, true}},
      // The pot of the blinds and the call (5 chips) caps a pot-limit raise.
      {"pot limit: up to the pot", Limit::pot, 100, {3, 3}, 5, {false, true, false, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    seatoneonturn({c.chips, 100, 100}, c.limit);
    ASSERT_TRUE(poker::raisepanel());
    EXPECT_EQ(poker::seat(1).means, poker::seatchips(1)) << "the seat's means are its chips alone";
    for (int k : c.clicks) poker::raiseclick(k);
    EXPECT_EQ(poker::block().raiseoffer, c.raise);
    EXPECT_EQ(enabled(), c.buttons);
    EXPECT_EQ(poker::answeramount(poker::acRaise), c.raise);
    EXPECT_EQ(poker::answeramount(poker::acCall), 0);
  }
}

TEST_F(PokerRaisePanel, FixedLimitShowsNoPanel) {
  seatoneonturn({100, 100, 100}, Limit::fixed);
  EXPECT_FALSE(poker::raisepanel());
  EXPECT_EQ(enabled(), (std::vector<bool>{false, false, false, false}));
  poker::raiseclick(3);
  EXPECT_EQ(poker::block().raiseoffer, poker::block().minraise) << "a click changes nothing";
}

// The raise button's answer carries the amount set with the steps, and the hand takes it.
TEST_F(PokerRaisePanel, TheRaiseButtonPostsTheAmountSet) {
  seatoneonturn({100, 100, 100}, Limit::none);
  poker::raiseclick(3);
  poker::raiseclick(3);
  const int32_t raise = poker::answeramount(poker::acRaise);
  ASSERT_EQ(raise, 10);
  cg().postmove(central::mtbutton, int16_t(raise), int16_t(poker::acRaise), nullptr, false);
  cg().step();
  ASSERT_TRUE(drive([] { return poker::seat(1).raises == 1; })) << where();
  EXPECT_EQ(poker::seat(1).stake, 2 + raise) << "the call of 1 on the small blind, then the raise";
  EXPECT_FALSE(refused());
  ASSERT_TRUE(finish()) << where();
  expectbalanced();
}

}  // namespace
