// The Hearts computer players: the three cards each strength passes, the normal player's
// care with the queen of spades, the rookie's first card, the pro's play-out of its leads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/hearts/heartski.h"
#include "tests/games/hearts/heartstest.h"

namespace {

using namespace typen;
using heartski::TSituation;
using heartstest::card;
using heartstest::cards;

// Feeds hand-built situations to the Hearts computer players and compares the card they return, by
// suit and rank, with the expected one. The fixture turns a set of legal cards and the cards on
// the table into a TSituation for seat 1, after its set-up has called sortkeys. The passing test
// compares whole hands as strings from names, so the order of the passed cards counts too. The
// last two tests cover the play-out, first through the pro's choice and its playouts counter, then
// by calling playout directly on four small hands.
std::string names(const THand& h) {
  std::string s;
  for (int i = 1; i <= h.anz; ++i) s += std::to_string(h.k[i].suit) + ":" + std::to_string(h.k[i].rank) + " ";
  return s;
}

class HeartsAI : public heartstest::Game {
 protected:
  void SetUp() override {
    Game::SetUp();
    hearts::sortkeys();
  }
  // Without a hand of its own the situation takes the legal cards as the whole hand, which suits a
  // seat that may play anything it holds. The seat is fixed at 1, and the four hands in s.hands
  // stay unset, so a test of the play-out has to fill them itself.
  static TSituation situation(const THand& legal, const THand& table, const THand& hand = {}) {
    TSituation s;
    s.seat = 1;
    s.hand = hand.anz ? hand : legal;
    s.legal = legal;
    s.table = table;
    return s;
  }
  static THand trick(std::initializer_list<TCard> played) {
    THand t;
    int seat = 1;
    for (TCard c : played) {
      // The increment comes first, so the cards are tagged 2, 3, 4 in the order played. Three
      // cards therefore come from the other three seats and leave seat 1 to play last.
      c.tag = uint16_t(++seat);
      skat_1::handaddk(t, c);
    }
    return t;
  }
};

TEST_F(HeartsAI, PassingTakesTheHighSpadesThenALoneSuitThenTheHighestCard) {
  const heartski::THeartsAIPlayer rookie(2);
  struct PassCase {
    const char* what;
    THand hand;
    THand passed;
  };
  // The expected cards stand in the order in which they are picked. In the first row that is
  // queen, ace, king, as they lie in the hand and not by rank; in the second the eight of spades
  // goes although the hand holds the ace of hearts.
  const std::vector<PassCase> table = {
      {"the three high spades",
       cards({card(r2, sClubs), card(rQueen, sSpades), card(r3, sClubs), card(rAce, sSpades), card(r2, sDiamonds),
              card(rKing, sSpades), card(r3, sDiamonds), card(r2, sHearts), card(r3, sHearts), card(r4, sHearts),
              card(r4, sClubs), card(r4, sDiamonds), card(r5, sHearts)}),
       cards({card(rQueen, sSpades), card(rAce, sSpades), card(rKing, sSpades)})},
      {"a lone club, then a lone diamond, then the highest",
       cards({card(r5, sClubs), card(r2, sDiamonds), card(r2, sHearts), card(r3, sHearts), card(r4, sHearts),
              card(rAce, sHearts), card(r2, sSpades), card(r3, sSpades), card(r4, sSpades), card(r5, sSpades),
              card(r6, sSpades), card(r7, sSpades), card(r8, sSpades)}),
       cards({card(r5, sClubs), card(r2, sDiamonds), card(r8, sSpades)})},
      {"no lone suit: the highest spades below the queen, then the highest heart",
       cards({card(r2, sClubs), card(r3, sClubs), card(r4, sClubs), card(r2, sDiamonds), card(r3, sDiamonds),
              card(r4, sDiamonds), card(r2, sHearts), card(r3, sHearts), card(r4, sHearts), card(rAce, sHearts),
              card(r9, sSpades), card(rJack, sSpades), card(r5, sHearts)}),
       cards({card(rJack, sSpades), card(r9, sSpades), card(rAce, sHearts)})},
  };
  for (const PassCase& c : table) EXPECT_EQ(names(rookie.passcards(c.hand)), names(c.passed)) << c.what;
}

TEST_F(HeartsAI, TheRookiePlaysTheFirstCardItMay) {
  heartski::THeartsAIPlayer rookie(1);
  const THand legal = cards({card(rQueen, sSpades), card(r2, sDiamonds), card(rAce, sHearts)});
  // The queen of spades stands first among the legal cards, so she is played both as a lead and,
  // below, on a club.
  EXPECT_TRUE(rookie.choosecard(situation(legal, {})).sameas(card(rQueen, sSpades)));
  EXPECT_TRUE(rookie.choosecard(situation(legal, trick({card(rKing, sClubs)}))).sameas(card(rQueen, sSpades)));
}

TEST_F(HeartsAI, TheNormalPlayerLeadsTheQueenOfSpadesOnlyWhenForced) {
  heartski::THeartsProAIPlayer normal(1);
  const TCard queen = card(rQueen, sSpades);
  struct LeadCase {
    THand legal;
    TCard expected;
  };
  // The first row expects the five of diamonds although the four of spades is lower, so the rule
  // is more than the lowest card besides the queen. In the last row she is the one legal card and
  // has to go.
  const std::vector<LeadCase> table = {
      {cards({queen, card(r4, sSpades), card(r5, sDiamonds)}), card(r5, sDiamonds)},
      {cards({queen, card(rKing, sSpades)}), card(rKing, sSpades)},  // the queen is the lowest
      {cards({queen, card(rAce, sHearts)}), card(rAce, sHearts)},
      {cards({queen}), queen},
  };
  for (const LeadCase& c : table) EXPECT_TRUE(normal.choosecard(situation(c.legal, {})).sameas(c.expected)) << names(c.legal);
}

TEST_F(HeartsAI, TheNormalPlayerDropsTheQueenUnderTheKingOrAceAndKeepsItOtherwise) {
  heartski::THeartsProAIPlayer normal(1);
  const TCard queen = card(rQueen, sSpades);
  // The queen lies between the other two, so taking simply the first or the last card would fail
  // the checks below.
  const THand spades = cards({card(r4, sSpades), queen, card(r9, sSpades)});
  EXPECT_TRUE(normal.choosecard(situation(spades, trick({card(rKing, sSpades)}))).sameas(queen));
  // The ace is the second card here: a higher spade counts wherever it lies in the trick, not just
  // as the lead.
  EXPECT_TRUE(normal.choosecard(situation(spades, trick({card(r2, sSpades), card(rAce, sSpades)}))).sameas(queen));
  // Below the queen on the table and others still to play: the highest spade below her.
  EXPECT_TRUE(normal.choosecard(situation(spades, trick({card(r10, sSpades)}))).sameas(card(r9, sSpades)));
  // Last to play under a low spade: the highest card but the queen.
  EXPECT_TRUE(normal.choosecard(situation(spades, trick({card(r2, sSpades), card(r3, sSpades), card(r5, sSpades)})))
                  .sameas(card(r9, sSpades)));
  // Void in the led suit: the queen goes first.
  const THand other = cards({card(rAce, sSpades), queen, card(rAce, sHearts), card(rAce, sClubs)});
  // The hand has no diamond, and the queen goes even before three aces.
  EXPECT_TRUE(normal.choosecard(situation(other, trick({card(r2, sDiamonds)}))).sameas(queen));
}

TEST_F(HeartsAI, WithPenaltyPointsOnTheTableTheNormalPlayerDucksUnderTheHighCard) {
  heartski::THeartsProAIPlayer normal(1);
  const THand clubs = cards({card(rAce, sClubs), card(r9, sClubs), card(r3, sClubs)});
  // The ten leads, a heart lies on it: the nine goes under the ten.
  const THand t = trick({card(r10, sClubs), card(r2, sHearts)});
  // Both the nine and the three stay under the ten; the higher of them is expected, which keeps
  // the three for later.
  EXPECT_TRUE(normal.choosecard(situation(clubs, t)).sameas(card(r9, sClubs)));
  // Last to play with nothing under the two: it takes the trick with the ace.
  const THand high = cards({card(rAce, sClubs), card(r9, sClubs)});
  // Nine and ace would both win against the two, so the trick with its two hearts is taken either
  // way and the higher card goes.
  EXPECT_TRUE(normal.choosecard(situation(high, trick({card(r2, sClubs), card(r2, sHearts), card(r3, sHearts)})))
                  .sameas(card(rAce, sClubs)));
}

TEST_F(HeartsAI, TheProPlaysItsLeadsOutWithSevenCardsNotWithEight) {
  heartski::THeartsProAIPlayer normal(1);
  heartski::THeartsUltraProAIPlayer pro(1);
  // Seat 1 leads; every seat holds eight cards.
  TSituation s;
  s.seat = 1;
  const int suits[] = {sClubs, sDiamonds, sSpades, sHearts};
  for (int seat = 1; seat <= 4; ++seat)
    for (int k = 0; k < 8; ++k) {
      // Rank and suit both follow k + seat, with periods 5 and 4, so eight cards in a row never
      // repeat within a hand. Seat 2 with k = 0 gets the four of spades. Neighbouring seats do
      // share cards, so this is no real deal, just hands of the right size.
      TCard c = card(r2 + (k + seat) % 5, suits[(k + seat) % 4]);
      // Replaces seat 1's three of diamonds, its first card, by a ten, which outranks the twos to
      // sixes dealt elsewhere.
      if (seat == 1 && k == 0) c = card(r10, sDiamonds);
      // The size is read before the card is added, so the tags run from 1 to 8 within a hand.
      c.tag = uint16_t(s.hands[size_t(seat)].anz + 1);
      skat_1::handaddk(s.hands[size_t(seat)], c);
    }
  // Seat 1 leads, so its whole hand is legal. Both copies must be taken again after the hands
  // change, as is done below.
  s.hand = s.legal = s.hands[1];
  const TCard eight = pro.choosecard(s);
  EXPECT_EQ(pro.playouts, 0);
  // With eight cards no play-out runs and the pro's choice equals the normal player's.
  EXPECT_TRUE(eight.sameas(normal.choosecard(s)));
  for (int seat = 1; seat <= 4; ++seat) skat_1::removeat(s.hands[size_t(seat)], 1);
  s.hand = s.legal = s.hands[1];
  const TCard seven = pro.choosecard(s);
  // Seven legal leads give seven play-outs.
  EXPECT_EQ(pro.playouts, 7);
  // Checks that the card is a legal one, without fixing which lead the play-outs prefer.
  EXPECT_TRUE(skat_1::contains(s.legal, seven));
}

TEST_F(HeartsAI, APlayOutAddsTheBranchesPenaltiesToTheirWinners) {
  // Two cards each: seat 1 leads the ace of hearts, takes four hearts, then leads its two.
  std::array<THand, 5> hands{};
  // Index 0 stays empty, since the seats count from 1.
  hands[1] = cards({card(rAce, sHearts), card(r2, sClubs)});
  hands[2] = cards({card(r2, sHearts), card(rAce, sClubs)});
  hands[3] = cards({card(r3, sHearts), card(r3, sClubs)});
  hands[4] = cards({card(r4, sHearts), card(r4, sClubs)});
  std::array<int, 5> score{};
  int moves = 0;
  heartski::playout(hands, 1, 1, score, moves);
  // Eight cards make two tricks, and moves ends at 2.
  EXPECT_EQ(moves, 2);
  // The first trick holds four hearts at one point each. The second is all clubs and goes to seat
  // 2's ace, which adds nothing to that seat's score.
  EXPECT_EQ(score[1], 4);
  EXPECT_EQ(score[2], 0);
}

}  // namespace
