// Schwimmen's computer player: the dealer's choice, a swap to 31, taking the whole middle,
// knocking, the look-ahead of a strong seat with positive scoring, and the repeat guard.
#include <gtest/gtest.h>

#include <vector>

#include "tests/games/schwimmen/schwimmentest.h"

namespace {

using namespace schwimmentest;

class SchwimmenKi : public Game {
 protected:
  // A match of `players` test seats at its first turn, seat `seat` on turn with the hands
  // and middle given (the other seats get low hands of their own).
  void position(int players, int seat, const THand& own, const THand& mid, central::TSchwimmenOptions o = {}) {
    newmatch(players, {}, o);
    ASSERT_TRUE(tofirstturn());
    const THand lows[] = {cards({{r7, kreuz}, {r8, pik}, {r9, herz}}), cards({{r7, pik}, {r8, herz}, {r9, karo}}),
                          cards({{r7, herz}, {r8, karo}, {r9, kreuz}}), cards({{r7, karo}, {r8, kreuz}, {r9, pik}})};
    int next = 0;
    for (int s = 1; s <= players; ++s)
      if (s != seat) give(s, lows[next++ % 4]);
    give(seat, own);
    give(schwimmen::middle, mid);
    cg().gs.akspieler = seat;
  }
  // The move the computer player of the seat on turn posts now.
  static central::TMove decide() {
    cg().clearmoves();
    schwimmenki::aiturn();
    EXPECT_EQ(cg().queuedmoves().size(), 1u);
    return cg().queuedmoves().empty() ? central::TMove{} : cg().queuedmoves().back();
  }
  static bool isbutton(const central::TMove& m, int value) { return m.type == central::mtbutton && m.res_ii == value; }
  static bool iscard(const central::TMove& m, int place) { return m.type == central::mtcard && m.res_ii == place; }
};

TEST_F(SchwimmenKi, TheDealerTakesNewCardsOnlyWhenTheyAreWorthMore) {
  struct Case {
    THand own, fresh;
    int answer;
  };
  const std::vector<Case> cases = {
      {cards({{rAce, herz}, {r9, herz}, {r7, pik}}), cards({{r10, kreuz}, {r8, kreuz}, {r7, karo}}), schwimmen::aKeep},
      {cards({{rAce, herz}, {r7, herz}, {r7, pik}}), cards({{r10, kreuz}, {r8, kreuz}, {r7, karo}}), schwimmen::aKeep},
      {cards({{rAce, herz}, {r7, pik}, {r8, karo}}), cards({{r10, kreuz}, {r8, kreuz}, {r7, karo}}), schwimmen::aNewCards},
  };
  for (const Case& c : cases) {
    newmatch(4);
    ASSERT_TRUE(drive([] { return asks(schwimmen::qDealer); }));
    give(cg().gs.dealer, c.own);
    typen::TSpieler& t = glu::stacks()[schwimmen::talon];
    for (int i = 1; i <= 3; ++i) t.slot[t.anz + 1 - i].card = c.fresh.k[i];
    EXPECT_TRUE(isbutton(decide(), c.answer)) << schwimmen::stackvalue(cg().gs.dealer);
  }
}

TEST_F(SchwimmenKi, ASwapToThirtyOneIsMadeAtOnce) {
  // Ace and 10 of hearts in hand, the king of hearts in the middle: the third card goes.
  position(3, 2, cards({{rAce, herz}, {r10, herz}, {r7, kreuz}}), cards({{r8, pik}, {rKing, herz}, {r9, karo}}));
  EXPECT_TRUE(iscard(decide(), 3));
  // Played out: the seat takes the king and the game ends with Knack.
  cg().clearmoves();
  cg().seat[2].kind = 1;
  ASSERT_TRUE(drive([] { return over(); }));
  EXPECT_EQ(schwimmen::stackvalue(2), schwimmen::knack);
}

TEST_F(SchwimmenKi, AMiddleWorthThirtyOneIsTakenWhole) {
  position(3, 2, cards({{rAce, kreuz}, {r10, kreuz}, {r7, karo}}), cards({{rAce, pik}, {rKing, pik}, {rQueen, pik}}));
  EXPECT_TRUE(isbutton(decide(), schwimmen::aSwapAll));
  central::TSchwimmenOptions o;
  o.swapall = 0;
  // Without swapping all the seat takes the best single card: the ace of spades for its 7.
  position(3, 2, cards({{r10, pik}, {r9, pik}, {r7, karo}}), cards({{rAce, pik}, {rKing, herz}, {rQueen, herz}}), o);
  EXPECT_TRUE(iscard(decide(), 3));
  EXPECT_TRUE(schwimmen::block().decisions[2].taken.sameas(card(rAce, pik)));
}

TEST_F(SchwimmenKi, TwentyNineOrThreeQueensKnockTwentyEightPasses) {
  struct Case {
    const char* name;
    THand own;
    bool knocked;  // somebody knocked before
    int answer;
    int turns = 0;  // turns begun in the deal
  };
  const THand low = cards({{r7, kreuz}, {r7, herz}, {r8, karo}});
  const std::vector<Case> cases = {
      {"29", cards({{rAce, pik}, {r10, pik}, {r8, pik}}), false, schwimmen::aKnock},
      {"30,5", cards({{rQueen, herz}, {rQueen, pik}, {rQueen, karo}}), false, schwimmen::aKnock},
      {"28", cards({{rAce, pik}, {r10, pik}, {r7, pik}}), false, schwimmen::aPass},
      {"29 after a knock", cards({{rAce, pik}, {r10, pik}, {r8, pik}}), true, schwimmen::aPass},
      // Only after sixty rounds of turns without a knock a seat knocks whatever it holds, so
      // that seats swapping in a circle end the deal; before, a weak hand passes.
      {"28 after 49 turns", cards({{rAce, pik}, {r10, pik}, {r7, pik}}), false, schwimmen::aPass, 49},
      {"28 after 240 turns", cards({{rAce, pik}, {r10, pik}, {r7, pik}}), false, schwimmen::aPass, 240},
      {"28 after 241 turns", cards({{rAce, pik}, {r10, pik}, {r7, pik}}), false, schwimmen::aKnock, 241},
  };
  for (const Case& c : cases) {
    position(4, 3, c.own, low);
    schwimmen::block().knocked = c.knocked;
    schwimmen::block().turns = c.turns;
    EXPECT_TRUE(isbutton(decide(), c.answer)) << c.name;
  }
}

TEST_F(SchwimmenKi, AStrongSeatWithPositiveScoringLeavesNoMiddleForTheNextSeatsThirty) {
  central::TSchwimmenOptions o;
  o.positive = 1;
  // The 10 of spades for the ace of clubs is worth 28, but seat 2 would make 31 of the 10;
  // the 8 of clubs for the ace is worth 20 and leaves nothing.
  const THand own = cards({{r10, pik}, {r9, kreuz}, {r8, kreuz}});
  const THand mid = cards({{rAce, kreuz}, {r7, herz}, {r7, karo}});
  for (int level : {2, 3}) {
    position(3, 1, own, mid, o);
    give(2, cards({{rAce, pik}, {rKing, pik}, {r8, herz}}));
    give(3, cards({{r8, karo}, {r9, herz}, {r7, pik}}));
    cg().gs.seatopt[1][central::optstrength] = level;
    const central::TMove m = decide();
    EXPECT_EQ(m.type, central::mtcard) << level;
    EXPECT_EQ(m.res_ii, level == 3 ? 3 : 1) << level;
  }
}

TEST_F(SchwimmenKi, AMoveMadeInTheTwoTurnsBeforeLastIsNotRepeated) {
  const THand own = cards({{r10, pik}, {r9, kreuz}, {r8, herz}});
  const THand mid = cards({{rAce, kreuz}, {r7, herz}, {r7, karo}});
  position(3, 1, own, mid);
  central::TSchwimmenDecision probe = schwimmen::block().decisions[1];
  schwimmenki::evaluate(probe);
  ASSERT_EQ(probe.kind, 1);
  ASSERT_NE(probe.key, 0);
  // The key of the decision before last: the seat does not swap but passes.
  schwimmen::block().decisions[1].keys = {0, probe.key, 0};
  EXPECT_TRUE(isbutton(decide(), schwimmen::aPass));
  EXPECT_EQ(schwimmen::block().decisions[1].keys, (std::array<int32_t, 3>{probe.key, 0, probe.key}));
  // The key of the last decision alone does not stop it.
  position(3, 1, own, mid);
  schwimmen::block().decisions[1].keys = {probe.key, 0, 0};
  EXPECT_EQ(decide().type, central::mtcard);
}

TEST_F(SchwimmenKi, TheObserverNotesTheSuitASeatCollects) {
  position(3, 1, cards({{rAce, herz}, {r9, herz}, {r7, pik}}), cards({{r8, pik}, {rKing, kreuz}, {r9, karo}}));
  schwimmenki::observemove(central::mtbutton, 0, schwimmen::aPass);
  EXPECT_EQ(schwimmen::block().decisions[1].suit, herz);
  EXPECT_TRUE(schwimmenki::suitfree(herz));  // the seat's own suit does not count
  cg().gs.akspieler = 2;
  EXPECT_FALSE(schwimmenki::suitfree(herz));
  EXPECT_TRUE(schwimmenki::suitfree(karo));
}

}  // namespace
