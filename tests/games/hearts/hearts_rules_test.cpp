// The cards the Hearts rules let a seat play, who takes a trick and where passed cards go.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/games/hearts/heartstest.h"

namespace {

using namespace typen;
using heartstest::card;
using heartstest::cards;
using heartstest::cg;
using hearts::legalset;

// Runs the Hearts rule functions on hand-made cards and compares their answers with tables of
// expected results. The hands count from 1, and this helper turns one into text such as suit:rank
// pairs, so a comparison covers both the cards and their order and a failure prints them. A card's
// tag carries different things here: its slot in the hand for the legal cards, the seat that
// played it for a trick. The last tests check the passing cycle and the reading of limit texts
// with plain numbers.
std::string names(const THand& h) {
  std::string s;
  for (int i = 1; i <= h.anz; ++i) s += std::to_string(h.k[i].suit) + ":" + std::to_string(h.k[i].rank) + " ";
  return s;
}

// An empty trick means the seat leads; otherwise the trick's first card sets the suit to follow.
// The expected cards must stand in the order of the hand, because they are compared as text.
struct LegalCase {
  const char* what;
  THand hand;
  THand trick;
  bool broken;
  bool firsttrick;
  THand expected;
};

class HeartsLegal : public heartstest::Game {};

TEST_F(HeartsLegal, TheRulesOfLeadingFollowingAndTheFirstTrick) {
  const TCard c2 = card(r2, sClubs), c9 = card(r9, sClubs), cA = card(rAce, sClubs);
  const TCard h3 = card(r3, sHearts), hK = card(rKing, sHearts);
  const TCard sQ = card(rQueen, sSpades), s4 = card(r4, sSpades), d5 = card(r5, sDiamonds);
  const std::vector<LegalCase> table = {
      {"the two of clubs must lead", cards({h3, c2, sQ, d5}), {}, false, true, cards({c2})},
      {"no heart led before one is broken", cards({h3, c9, sQ, hK}), {}, false, false, cards({c9, sQ})},
      {"the queen of spades may always lead", cards({h3, sQ}), {}, false, false, cards({sQ})},
      {"only hearts left: a heart leads", cards({h3, hK}), {}, false, false, cards({h3, hK})},
      {"hearts broken: any lead", cards({h3, c9}), {}, true, false, cards({h3, c9})},
      {"the led suit must be followed", cards({h3, c9, cA, d5}), cards({card(rKing, sClubs)}), false, false,
       cards({c9, cA})},
      {"void in the led suit: anything", cards({h3, sQ, d5}), cards({c9}), false, false, cards({h3, sQ, d5})},
      {"first trick, void: no heart, no queen", cards({h3, sQ, d5, s4}), cards({c2}), false, true, cards({d5, s4})},
      {"first trick, only penalty cards: the hearts, not the queen", cards({h3, sQ, hK}), cards({c2}), false, true,
       cards({h3, hK})},
      {"first trick, only the queen of spades: she must go", cards({sQ}), cards({c2}), false, true, cards({sQ})},
      {"first trick, following clubs stays clubs", cards({h3, cA}), cards({c2}), false, true, cards({cA})},
  };
  for (const LegalCase& c : table) {
    const THand got = legalset(c.hand, c.trick, c.broken, c.firsttrick);
    EXPECT_EQ(names(got), names(c.expected)) << c.what;
    // The cards keep their slots in the hand.
    for (int i = 1; i <= got.anz; ++i) EXPECT_TRUE(c.hand.k[got.k[i].tag].sameas(got.k[i])) << c.what;
  }
}

TEST_F(HeartsLegal, TheHighestCardOfTheLedSuitTakesTheTrick) {
  hearts::sortkeys();
  struct TrickCase {
    THand trick;
    int winner;
  };
  const auto trick = [](std::initializer_list<std::pair<TCard, int>> played) {
    THand h;
    // Each pair is copied, not referenced: the elements of an initializer list are const, and the
    // seat has to be written into the card's tag before it is added.
    for (auto [c, seat] : played) {
      c.tag = uint16_t(seat);
      skat_1::handaddk(h, c);
    }
    return h;
  };
  const std::vector<TrickCase> table = {
      {trick({{card(r2, sClubs), 3}, {card(rAce, sHearts), 4}, {card(r10, sClubs), 1}, {card(r9, sClubs), 2}}), 1},
      {trick({{card(rKing, sSpades), 2}, {card(rAce, sSpades), 3}, {card(rQueen, sSpades), 4}, {card(r6, sSpades), 1}}),
       3},
      // A two of the led suit beats the aces of the others.
      {trick({{card(r2, sDiamonds), 4}, {card(rAce, sClubs), 1}, {card(rAce, sSpades), 2}, {card(rAce, sHearts), 3}}),
       4},
      {trick({{card(rJack, sHearts), 1}, {card(r10, sHearts), 2}, {card(rQueen, sHearts), 3}, {card(r7, sHearts), 4}}),
       3},
  };
  // The winning card names its seat by its tag. In the first trick clubs are led, so the ace of
  // hearts does not count and the ten beats the nine and the two: seat 1.
  for (const TrickCase& c : table) EXPECT_EQ(hearts::trickwinnercard(c.trick).tag, c.winner) << names(c.trick);
}

// The argument counts the deals already played, so 0 is the first deal. The cycle has length four:
// 6 is 4 + 2 and gives the same as 2, and 7 gives the pause of 3.
TEST_F(HeartsLegal, PassingGoesLeftRightAcrossAndPausesEveryFourthDeal) {
  EXPECT_EQ(hearts::passdirection(0), -1);
  EXPECT_EQ(hearts::passdirection(1), 1);
  EXPECT_EQ(hearts::passdirection(2), 2);
  EXPECT_EQ(hearts::passdirection(3), 0);
  EXPECT_EQ(hearts::passdirection(6), 2);
  EXPECT_EQ(hearts::passdirection(7), 0);
  struct TargetCase {
    int direction;
    int targets[5];
  };
  // Direction -1 passes to the next seat, with 4 wrapping to 1; direction 1 passes to the seat
  // before, with 1 wrapping to 4; direction 2 passes to the seat opposite. Index 0 of the targets
  // is a filler, as seats start at 1.
  for (const TargetCase& c : {TargetCase{-1, {0, 2, 3, 4, 1}}, TargetCase{1, {0, 4, 1, 2, 3}},
                              TargetCase{2, {0, 3, 4, 1, 2}}})
    for (int seat = 1; seat <= 4; ++seat)
      EXPECT_EQ(hearts::passtarget(seat, c.direction), c.targets[seat]) << c.direction << " seat " << seat;
}

TEST_F(HeartsLegal, ALimitTextGivesItsLeadingNumberAndNoLimitGivesNone) {
  EXPECT_EQ(hearts::parselimit("10 Runden"), 10);
  EXPECT_EQ(hearts::parselimit("1 Runde"), 1);
  EXPECT_EQ(hearts::parselimit("1000 Punkte"), 1000);
  // 99999 stands for no limit. This text does contain a space, so a space without digits before it
  // must not yield a number.
  EXPECT_EQ(hearts::parselimit("Keine Grenze"), 99999);
  EXPECT_EQ(hearts::parselimit(""), 99999);
  EXPECT_EQ(hearts::parselimit("25"), 99999);  // no space: no number taken
}

}  // namespace
