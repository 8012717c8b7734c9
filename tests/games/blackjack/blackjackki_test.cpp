// The computer players of Blackjack and 17 und 4: the count, the bets and the draws.
#include <gtest/gtest.h>

#include "tests/games/blackjack/blackjacktest.h"

namespace {

using blackjacktest::Game;
using central::cg;
using namespace typen;

// Puts the computer players into known situations and checks their answers. Hands come from
// give(), while the cards seen, the count, the betting style and the zero-bet allowance are
// written straight into the shared record of blackjackki::counting(), from which wantscard and
// choosebet are asked to decide. newmatch comes before these settings in each test, so that they
// apply to the match at hand. The last test sets only the strengths and lets whole matches run.
class BlackjackKI : public Game {
 protected:
  static void strength(int seat, int s) { cg().gs.seatopt[seat][central::optstrength] = s; }
  // Every card of one pack seen but `aces` aces and `others` cards of other ranks.
  static void seeall(int aces, int others, bool small) {
    central::TBlackjackCount& k = blackjackki::counting();
    k.seen = 0;
    k.shoesize = small ? 32 : 52;
    for (int r = 1; r <= (small ? 8 : 13); ++r)
      for (int suit = 1; suit <= 4; ++suit) {
        // Cards are left out in loop order, so the unseen others come from the first ranks that
        // are not aces: five of them are all four suits of one rank and one card of the next.
        if (r == rAce && aces > 0) {
          --aces;
          continue;
        }
        if (r != rAce && others > 0) {
          --others;
          continue;
        }
        k.cards[++k.seen] = skat_1::makecard(r, suit);
      }
  }
};

TEST_F(BlackjackKI, AProWithElevenOrLessAlwaysDraws) {
  for (bool small : {false, true}) {
    fresh();
    newmatch(2, small);
    strength(1, 3);
    // In 17 und 4 an ace busts eleven: ten is the most no card can bust.
    give(1, small ? std::initializer_list<int>{rQueen, r7} : std::initializer_list<int>{r5, r6});
    ASSERT_EQ(blackjack::seatpoints(1), small ? 10 : 11);
    // Four of the six unseen cards are aces, and still the draw must be taken.
    seeall(4, 2, small);
    EXPECT_TRUE(blackjackki::wantscard(1)) << (small ? "17 und 4" : "Blackjack");
  }
}

TEST_F(BlackjackKI, ABlackjackProWithTwentyDrawsOnlyWhileMoreThanFortyPercentOfTheUnseenAreAces) {
  newmatch(2);
  strength(1, 3);
  // The share is aces against all unseen cards: 4 of 9 is about 44 percent and draws, 4 of 10 is
  // exactly 40 and stands, 2 of 4 draws, 1 of 10 stands.
  struct Case {
    int aces, others;
    bool draws;
  };
  // The hand's king and queen count as seen; "others" leave further cards unseen.
  for (const Case& c : {Case{4, 5, true}, Case{4, 6, false}, Case{2, 2, true}, Case{1, 9, false}}) {
    give(1, {rKing, rQueen});
    seeall(c.aces, c.others, false);
    EXPECT_EQ(blackjackki::wantscard(1), c.draws) << c.aces << " aces, " << c.others << " others unseen";
  }
}

TEST_F(BlackjackKI, AProOfTheSmallGameStandsOnTwenty) {
  newmatch(2, true);
  strength(1, 3);
  give(1, {r10, r10});
  // Only aces are left unseen, which would make the Blackjack pro draw; here an ace counts 11 and
  // would take 20 to 31.
  seeall(4, 0, true);
  EXPECT_FALSE(blackjackki::wantscard(1));
}

TEST_F(BlackjackKI, AStrictBettorBetsTheMinimumUntilTheCountRises) {
  central::TBlackjackBlock& b = blackjack::block();
  b.minbet = 4;
  b.maxbet = 80;
  newmatch(2);
  cg().gs.akspieler = 1;
  b.seat[1].chips = 200;
  central::TBlackjackCount& k = blackjackki::counting();
  k.style[1] = blackjackki::strictly;
  struct Case {
    int count;
    int32_t bet;
  };
  // The bet is the count times the minimum, held between the limits: 3 times 4 is 12, 50 times 4
  // would be 200 and is cut to 80, and counts of 0 or below stay at 4.
  for (const Case& c : {Case{0, 4}, Case{-3, 4}, Case{1, 4}, Case{3, 12}, Case{50, 80}}) {
    k.count = c.count;
    // Refilled for each case because choosebet can use up allowance, and no case should depend on
    // the one before.
    k.allowance[1] = 3;
    EXPECT_EQ(blackjackki::choosebet(1), c.bet) << "count " << c.count;
  }
  b.minbet = 0;
  k.count = 2;
  EXPECT_EQ(blackjackki::choosebet(1), 4) << "two units of at least 2";
}

TEST_F(BlackjackKI, ASeatWithoutZeroBetsLeftBetsTwo) {
  blackjack::block().minbet = 0;
  newmatch(2);
  cg().gs.akspieler = 1;
  blackjack::block().seat[1].chips = 200;
  central::TBlackjackCount& k = blackjackki::counting();
  k.style[1] = blackjackki::strictly;
  k.count = 0;
  // With the allowance used up a zero bet is no longer open to the seat, although the table's
  // minimum is 0.
  k.allowance[1] = 0;
  EXPECT_EQ(blackjackki::choosebet(1), 2);
  k.allowance[1] = 2;
  EXPECT_EQ(blackjackki::choosebet(1), 0) << "a zero bet while the allowance lasts";
  EXPECT_EQ(k.allowance[1], 1);
}

TEST_F(BlackjackKI, TheCountTakesFaceUpCardsByTheGamesValues) {
  newmatch(2, true);
  central::TBlackjackCount& k = blackjackki::counting();
  // Cleared after newmatch so that the sums below start from nothing.
  k.count = 0;
  k.seen = 0;
  blackjackki::observecard(0, true, skat_1::makecard(rJack, 1));
  EXPECT_EQ(k.count, 1) << "a jack of 17 und 4 is worth 2";
  blackjackki::observecard(3, true, skat_1::makecard(rAce, 1));
  EXPECT_EQ(k.count, 0);
  // Neither call may touch the record: the first card is face down, the second comes with 2 as its
  // first argument, the mark of a collected card.
  blackjackki::observecard(0, false, skat_1::makecard(r6, 1));
  blackjackki::observecard(2, true, skat_1::makecard(rJack, 2));
  EXPECT_EQ(k.count, 0) << "a face-down card and a collected one are not counted";
  EXPECT_EQ(k.seen, 2);
  blackjackki::observecard(4, true, skat_1::makecard(rJack, 1));
  EXPECT_EQ(k.count, 1) << "a card put back in place counts again";
}

TEST_F(BlackjackKI, ComputerSeatsPlayWholeMatchesOfBothGames) {
  for (bool small : {false, true}) {
    fresh();
    newmatch(small ? 6 : 5, small, true);
    // Seats 1 to 6 get the strengths 2, 3, 1, 2, 3, 1, so all three meet at one table in both
    // games.
    for (int s = 1; s <= 6; ++s) strength(s, 1 + s % 3);
    for (int game = 0; game < 20; ++game) {
      ASSERT_TRUE(finish()) << "game " << game << ": " << where();
      nextgame();
    }
  }
}

}  // namespace
