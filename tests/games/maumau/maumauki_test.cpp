// Mau Mau's computer player: announcing the last card by strength, the draw and skip cards
// against a seat about to go out, a lone reverse or skip card kept back, and the wish.
#include <gtest/gtest.h>

#include "core/controller.h"
#include "tests/games/maumau/maumautest.h"

namespace maumautest {
namespace {

using maumau::ansAnnounce;
using maumau::ansContinue;

class MaumauKi : public Game {
 protected:
  // The move the computer player posts for the seat on turn (and takes back off the queue).
  static central::TMove decide() {
    cg().clearmoves();
    maumau::aiturn();
    EXPECT_EQ(cg().queuedmoves().size(), 1u);
    const central::TMove m = cg().queuedmoves().empty() ? central::TMove{} : cg().queuedmoves().front();
    cg().clearmoves();
    return m;
  }
  static TCard played(const central::TMove& m) { return stack(gs().akspieler).slot[m.res_ii].card; }
};

// A pro always announces; a beginner forgets about one time in three, a normal seat one in
// ten.
TEST_F(MaumauKi, AProAlwaysAnnouncesABeginnerForgetsAboutOneTimeInThree) {
  struct Case {
    int strength;
    double low, high;
  };
  const Case cases[] = {{3, 0.0, 0.0}, {2, 0.07, 0.13}, {1, 0.30, 0.40}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.strength);
    lay(3, {{card(cJ, 3), card(c9, 3), card(c2, 3)}, {card(cK, 1), card(c3, 4)}, {card(cJ, 4), card(c9, 4)}},
        card(c10, 1), filler(10), 2);
    computer(2, c.strength);
    ASSERT_TRUE(waitfor(2, ansContinue));
    ASSERT_EQ(gs().btnvalue[1], ansAnnounce);
    gtool::gamerandom().pin(1234);
    int forgot = 0;
    const int tries = 2000;
    for (int i = 0; i < tries; ++i) forgot += decide().type != central::mtbutton;
    const double rate = double(forgot) / tries;
    EXPECT_GE(rate, c.low);
    EXPECT_LE(rate, c.high);
  }
}

// The next seat holds two cards: a draw or skip card goes before any plain card.
TEST_F(MaumauKi, AgainstASeatOnTwoCardsADrawOrSkipCardComesFirst) {
  for (const TCard special : {card(c7, 1), card(cA, 1)}) {
    SCOPED_TRACE(int(special.rank));
    lay(3, {{card(cJ, 3), card(c9, 3), card(c2, 3)}, {card(cK, 1), special, card(c10, 2), card(c3, 4)},
            {card(cJ, 4), card(c9, 4)}},
        card(c10, 1), filler(10), 2);
    computer(2, 3);
    ASSERT_TRUE(waitfor(2, ansContinue));
    const central::TMove m = decide();
    ASSERT_EQ(m.type, central::mtcard);
    EXPECT_EQ(played(m).rank, special.rank);
    // With the next seat far from going out a plain card goes first.
    put(3, {card(cJ, 4), card(c9, 4), card(cQ, 4), card(cK, 4)});
    const central::TMove later = decide();
    ASSERT_EQ(later.type, central::mtcard);
    EXPECT_NE(played(later).rank, special.rank);
  }
}

// A lone playable reverse card is kept while the previous seat holds one card and fewer than
// the next: the seat draws instead. A lone skip card is kept when the seat after the skip is
// about to go out.
TEST_F(MaumauKi, ALoneReverseOrSkipCardIsKeptWhenItWouldHelpASeatGoOut) {
  struct Case {
    const char* what;
    TCard lone;
    std::vector<TCard> prev, next, after;
    bool plays;
  };
  const Case cases[] = {
      {"reverse, previous seat on one card", card(c9, 1), {card(cJ, 3)}, {card(cJ, 4), card(c9, 4)}, {card(c2, 2), card(c2, 3)}, false},
      {"reverse, previous seat on two", card(c9, 1), {card(cJ, 3), card(c2, 3)}, {card(cJ, 4), card(c9, 4)}, {card(c2, 2), card(c2, 3)}, true},
      {"skip, the seat after it on one card", card(cA, 1), {card(cJ, 3), card(c2, 3)}, {card(cJ, 4), card(c9, 4)}, {card(c2, 2)}, false},
      {"skip, the seat after it on two", card(cA, 1), {card(cJ, 3), card(c2, 3)}, {card(cJ, 4), card(c9, 4)}, {card(c2, 2), card(c3, 2)}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    lay(4, {c.prev, {c.lone, card(c3, 4), card(typen::r4, 4)}, c.next, c.after}, card(c10, 1), filler(10), 2);
    block().announce = 0;
    computer(2, 3);
    ASSERT_TRUE(waitfor(2, ansContinue));
    const central::TMove m = decide();
    EXPECT_EQ(m.type, c.plays ? central::mtcard : central::mtpick);
  }
}

// The wish goes to the suit the hand holds most of, wish cards not counted.
TEST_F(MaumauKi, TheWishIsTheHandsLongestSuit) {
  lay(2, {{card(cJ, 3)}, {card(c8, 1), card(c2, 3), card(c3, 3), card(cK, 2), card(c8, 2)}}, card(c10, 1), filler(10), 2);
  EXPECT_EQ(maumau::ki::bestsuit(), 3);
  put(2, {card(c8, 1), card(c8, 2)});
  EXPECT_EQ(maumau::ki::bestsuit(), 4) << "only wish cards: the highest suit";
  put(2, {card(c2, 1), card(c3, 2)});
  EXPECT_EQ(maumau::ki::bestsuit(), 2) << "a tie goes to the higher suit";
}

// An empty group gives its fraction 0: the first card of a game scores without the pile.
TEST_F(MaumauKi, AnEmptyGroupCountsNothing) {
  lay(2, {{card(cJ, 3)}, {card(cK, 1), card(cQ, 1)}}, card(c10, 1), {}, 2);
  put(maumau::pile, {});
  block().announce = 0;
  gs().allowcard = 1;
  gs().situation = ansContinue;
  const maumau::ki::TScored s = maumau::ki::scorecandidates();
  ASSERT_EQ(s.cards.anz, 2);
  // Each follows the other (f1 = 1); pile and stock empty; seat 1's jack is no follower.
  EXPECT_DOUBLE_EQ(s.score[1], 60.0);
  EXPECT_DOUBLE_EQ(s.score[2], 60.0);
}

}  // namespace
}  // namespace maumautest
