// The Jass cards: the follow rule with its two exceptions, the trick winner in every kind of
// mode, the card points, and the Weis found in a hand with their names and tie-break values.
#include <gtest/gtest.h>

#include "games/jass/jass.h"
#include "tests/games/jass/jasstest.h"

namespace {

using jasstest::card;
using jasstest::cards;
using jasstest::trick;
using jass::TTable;
using namespace typen;

TTable order(int mode, int completed = 0) {
  TTable t{};
  jass::buildorder(t, mode, completed);
  return t;
}

bool alllegal(const THand& hand, const THand& t, int mode) {
  return jass::legalset(hand, t, mode, order(mode)).anz == hand.anz;
}

TEST(JassFollow, TheTrumpJackAloneNeverHasToFollowATrumpLead) {
  // Hearts are trumps; the lead is a trump, the hand's only trump is the jack.
  const THand hand = cards({card(rJack, sHearts), card(rAce, sClubs), card(r7, sSpades)});
  EXPECT_TRUE(alllegal(hand, trick(2, {card(r9, sHearts)}), sHearts));
  // With a second trump the hand must follow with a trump (the jack or the other).
  const THand two = cards({card(rJack, sHearts), card(r6, sHearts), card(rAce, sClubs)});
  const THand legal = jass::legalset(two, trick(2, {card(r9, sHearts)}), sHearts, order(sHearts));
  EXPECT_EQ(legal.anz, 2);
  for (int i = 1; i <= legal.anz; ++i) EXPECT_EQ(legal.k[i].suit, sHearts);
}

TEST(JassFollow, UndertrumpingIsRefusedAndAHandWithNothingElsePlaysAnyCard) {
  // Clubs led, seat 1 trumped with the trump nine; the next seat holds no club and only
  // lower trumps: nothing passes the rule, so every card is legal.
  const THand t = trick(3, {card(rAce, sClubs), card(r9, sHearts)});
  const THand hand = cards({card(r6, sHearts), card(rKing, sHearts)});
  EXPECT_TRUE(alllegal(hand, t, sHearts));
  // Holding another suit too, the lower trumps are refused and only that suit is legal.
  const THand mixed = cards({card(r6, sHearts), card(r10, sSpades), card(rJack, sHearts)});
  const THand legal = jass::legalset(mixed, t, sHearts, order(sHearts));
  ASSERT_EQ(legal.anz, 2);
  EXPECT_TRUE(legal.k[1].sameas(card(r10, sSpades)));
  EXPECT_TRUE(legal.k[2].sameas(card(rJack, sHearts)));  // overtrumping is fine
  // A seat holding the led suit follows it or trumps over.
  const THand follows = cards({card(r7, sClubs), card(r8, sSpades), card(r6, sHearts)});
  EXPECT_EQ(jass::legalset(follows, t, sHearts, order(sHearts)).anz, 1);
}

TEST(JassTricks, TheWinnerFollowsTheModeAndSlalomTurnsTheOrderEachTrick) {
  struct Case {
    int mode, completed;
    THand t;
    int winner;
  };
  const Case cases[] = {
      // Trump suit: the jack over the nine over the ace; a trump over the led suit.
      {sHearts, 0, trick(4, {card(rAce, sHearts), card(r9, sHearts), card(rJack, sHearts), card(r6, sHearts)}), 2},
      {sHearts, 0, trick(4, {card(rAce, sClubs), card(r6, sHearts), card(rKing, sClubs), card(r10, sClubs)}), 3},
      // A higher card of another suit never wins without trumps.
      {jass::mObenabe, 0, trick(4, {card(r8, sClubs), card(rAce, sSpades), card(r10, sClubs), card(r7, sClubs)}), 2},
      {jass::mUndenufe, 0, trick(4, {card(r8, sClubs), card(r6, sSpades), card(r10, sClubs), card(r7, sClubs)}), 1},
      // Slalom Obenabe: highest in the first trick, lowest in the second.
      {jass::mSlalomObenabe, 0, trick(4, {card(r8, sClubs), card(rAce, sClubs), card(r6, sClubs), card(r7, sClubs)}), 3},
      {jass::mSlalomObenabe, 1, trick(4, {card(r8, sClubs), card(rAce, sClubs), card(r6, sClubs), card(r7, sClubs)}), 2},
      {jass::mSlalomUndenufe, 0, trick(4, {card(r8, sClubs), card(rAce, sClubs), card(r6, sClubs), card(r7, sClubs)}), 2},
      {jass::mSlalomUndenufe, 1, trick(4, {card(r8, sClubs), card(rAce, sClubs), card(r6, sClubs), card(r7, sClubs)}), 3},
  };
  for (const Case& c : cases)
    EXPECT_EQ(jass::trickwinner(c.t, c.mode, order(c.mode, c.completed)).tag, c.winner)
        << "mode " << c.mode << " after " << c.completed;
}

TEST(JassPoints, EveryModeDealsOneHundredFiftyTwoCardPoints) {
  const THand deck = jass::deckcards();
  ASSERT_EQ(deck.anz, 36);
  for (int mode : {1, 2, 3, 4, 15, 16, 18, 19}) EXPECT_EQ(jass::handpoints(deck, mode), 152) << mode;
  // Slalom counts by its starting order in every trick.
  const THand low = cards({card(r6, sClubs), card(r8, sClubs), card(rAce, sClubs)});
  EXPECT_EQ(jass::handpoints(low, jass::mSlalomObenabe), 19);
  EXPECT_EQ(jass::handpoints(low, jass::mSlalomUndenufe), 19);
  EXPECT_EQ(jass::handpoints(cards({card(rJack, sHearts), card(r9, sHearts)}), sHearts), 34);
}

TEST(JassWeis, TheHandOffersItsWeisByValue) {
  const THand hand = cards({card(r6, sClubs), card(r7, sClubs), card(r8, sClubs), card(r9, sClubs), card(r10, sClubs),
                            card(rJack, sClubs), card(rJack, sSpades), card(rJack, sHearts), card(rJack, sDiamonds)});
  // A run of six is worth 100; no higher run value exists. Four jacks are 200.
  EXPECT_EQ(jass::findweis(hand, 100, sHearts).anz, 6);
  EXPECT_EQ(jass::findweis(hand, 50, sHearts).anz, 4);
  EXPECT_EQ(jass::findweis(hand, 20, sHearts).anz, 3);
  EXPECT_EQ(jass::findweis(hand, 200, sHearts).anz, 4);
  EXPECT_EQ(jass::findweis(hand, 150, sHearts).anz, 0);
  // The run's cards come highest first: the jack of clubs leads the Sechsblatt.
  EXPECT_TRUE(jass::findweis(hand, 50, sHearts).k[1].sameas(card(rJack, sClubs)));
  const THand queens = cards({card(rQueen, sClubs), card(rQueen, sSpades), card(rQueen, sHearts), card(rQueen, sDiamonds),
                              card(r9, sClubs), card(r9, sSpades), card(r9, sHearts), card(r9, sDiamonds)});
  EXPECT_EQ(jass::findweis(queens, 100, sHearts).anz, 4);
  EXPECT_EQ(jass::findweis(queens, 150, sHearts).anz, 4);
  EXPECT_EQ(jass::findweis(queens, 20, sHearts).anz, 0);
  EXPECT_EQ(jass::weisname(jass::findweis(queens, 150, sHearts), 5, 0), "Vier Neunen");
  EXPECT_EQ(jass::weisname(jass::findweis(hand, 20, sHearts), 1, 0), "Dreiblatt");
  EXPECT_EQ(jass::weisname(jass::findweis(hand, 50, sHearts), 4, 1), "Als 1. angesagt");
}

TEST(JassWeis, EqualVierblattArePartedByTheTrumpSuit) {
  const THand hearts = cards({card(rKing, sHearts), card(rQueen, sHearts), card(rJack, sHearts), card(r10, sHearts)});
  const THand clubs = cards({card(rKing, sClubs), card(rQueen, sClubs), card(rJack, sClubs), card(r10, sClubs)});
  const TTable t = order(sHearts);
  for (int level : {1, 2}) EXPECT_EQ(jass::weisrank(hearts, level, sHearts, t, 1, 0), jass::weisrank(clubs, level, sHearts, t, 2, 0));
  EXPECT_EQ(jass::weisrank(hearts, 3, sHearts, t, 2, 0), 1);
  EXPECT_EQ(jass::weisrank(clubs, 3, sHearts, t, 1, 0), 0);
  // Without trumps the earlier announcement is higher.
  const TTable o = order(jass::mObenabe);
  EXPECT_EQ(jass::weisrank(hearts, 3, jass::mObenabe, o, 2, 0), jass::weisrank(clubs, 3, jass::mObenabe, o, 1, 0));
  EXPECT_GT(jass::weisrank(clubs, 4, jass::mObenabe, o, 1, 0), jass::weisrank(hearts, 4, jass::mObenabe, o, 2, 0));
}

}  // namespace
