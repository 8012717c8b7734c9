// Rommé's meld tests: runs and groups in both variants with the table's options, the first
// meld's minimum, and the points of the cards.
#include <gtest/gtest.h>

#include "core/k12container.h"
#include "tests/games/romme/rommetest.h"

namespace {

using rommetest::cards;
using rommetest::Rules;

// Puts questions straight to the rule functions, with no turn played: whether cards form a meld,
// what they are worth, how far apart two ranks lie. Cards come from short strings, while the
// variant and the table's options are written into one block that the rules read. So each check
// depends on the options set before it, and an option written for one row or check still stands
// for the next until something writes it again.
struct MeldCase {
  const char* name;
  // Rank then suit, T for ten, and * with a number for a joker. The order counts in a run: 6h 5h
  // 7h is refused although the same cards sorted would be a run.
  const char* cards;
  // corner lets a run continue past the ace to the two; dupsuits lets a group hold the same suit
  // twice.
  bool gin, corner, dupsuits;
  bool meld;
};

TEST_F(Rules, MeldsAsOneTable) {
  // Several rows repeat the same cards with one option changed, so the option alone decides. A
  // joker just before a two is refused with corner off and on, although Ks As 2s passes with it
  // on.
  const MeldCase cases[] = {
      {"two jokers among three", "7c *1 *2", false, false, false, false},
      {"two cards", "7c 7h", false, false, true, false},
      {"queen king ace in Rummy", "Qc Kc Ac", false, false, false, true},
      {"queen king ace in Gin", "Qc Kc Ac", true, false, false, false},
      {"ace two three in Rummy", "Ah 2h 3h", false, false, false, true},
      {"ace two three in Gin", "Ah 2h 3h", true, false, false, true},
      {"king ace two straight", "Ks As 2s", false, false, false, false},
      {"king ace two around the corner", "Ks As 2s", false, true, false, true},
      {"king ace two in Gin", "Ks As 2s", true, false, false, false},
      {"joker after a clubs ace", "Qc Kc Ac *1", false, false, false, false},
      {"joker after an ace around the corner", "Qc Kc Ac *1", false, true, false, true},
      {"joker right before a two", "*1 2d 3d", false, false, false, false},
      {"joker right before a two around the corner", "*1 2d 3d", false, true, false, false},
      {"joker first before a three", "*2 3d 4d", false, false, false, true},
      {"joker in a gap", "5h *1 7h", false, false, false, true},
      {"joker in a gap of two", "5h *1 8h", false, false, false, false},
      {"joker at the end", "9s Ts *3", false, false, false, true},
      {"a run across suits", "5h 6c 7h", false, false, false, false},
      {"a run with a hole", "5h 6h 8h", false, false, false, false},
      {"a run out of order", "6h 5h 7h", false, false, false, false},
      {"jack queen king in Gin", "Jd Qd Kd", true, false, false, true},
      {"four sevens", "7c 7s 7h 7d", false, false, false, true},
      {"a fifth seven", "7c 7s 7h 7d 7c", false, false, false, false},
      {"a fifth seven with duplicate suits", "7c 7s 7h 7d 7c", false, false, true, true},
      {"two sevens of hearts", "7h 7h 7c", false, false, false, false},
      {"two sevens of hearts with duplicate suits", "7h 7h 7c", false, false, true, true},
      {"three sevens and a joker", "7h *1 7c 7d", false, false, false, true},
      {"a group of two ranks", "7h 8h 7c", false, false, false, false},
  };
  for (const MeldCase& c : cases) {
    // All three options are set for each row, or a row would inherit those of the row before. The
    // minimum is left to the fixture and must stay low: 7h 7h 7c is worth only 15 points and has
    // to pass.
    setvariant(c.gin);
    block().corner = c.corner;
    block().dupsuits = c.dupsuits;
    EXPECT_EQ(romme::canmeld(cards(c.cards), 0, false, false), c.meld) << c.name;
  }
}

TEST_F(Rules, FirstMeldMinimumAppliesUntilTheSeatHasAMeld) {
  // The minimum is inclusive: 5 + 10 + 10 + 10 falls short of 40, while four tens reach it
  // exactly.
  block().minmeld = 40;
  EXPECT_FALSE(romme::canmeld(cards("9c Tc Jc Qc"), 0, false, false));  // 35 points
  EXPECT_TRUE(romme::canmeld(cards("Tc Jc Qc Kc"), 0, false, false));   // 40 points
  EXPECT_TRUE(romme::canmeld(cards("7c 8c 9c"), 0, false, true));       // minimum skipped
  EXPECT_FALSE(romme::canmeld(cards("Tc Jc Qc Kc"), 0, true, false));   // the seat needs its own meld

  // One registered meld turns two answers round: the 15 points of 7c 8c 9c now suffice, and the
  // call that demands an own meld succeeds.
  central::k12().newmeld(1, 3);
  EXPECT_TRUE(romme::canmeld(cards("7c 8c 9c"), 0, false, false));
  EXPECT_TRUE(romme::canmeld(cards("Tc Jc Qc Kc"), 0, true, false));
  // Another seat without a meld still meets the minimum.
  EXPECT_FALSE(romme::canmeld(cards("7c 8c 9c"), 2, false, false));

  // Seat 2 was just refused with 15 points; in Gin its 2 + 3 + 4 = 9 points pass under the same
  // minimum of 40.
  setvariant(true);
  block().minmeld = 40;  // Gin Rummy knows no minimum
  EXPECT_TRUE(romme::canmeld(cards("2c 3c 4c"), 2, false, false));
}

TEST_F(Rules, CardPointsOfBothVariants) {
  struct Case {
    const char* card;
    int rummy, gin;
  } const cases[] = {{"Ac", 15, 1}, {"Kd", 10, 10}, {"Th", 10, 10}, {"9s", 5, 9},
                     {"7c", 5, 7},  {"2h", 5, 2},   {"6d", 5, 6},   {"*1", 20, 0}};
  for (const Case& c : cases) {
    setvariant(false);
    // 20 differs from the ace's 15, so a joker scored like an ace would show.
    block().jokervalue = 20;
    EXPECT_EQ(romme::cardpoints(rommetest::card(c.card)), c.rummy) << c.card;
    setvariant(true);
    EXPECT_EQ(romme::cardpoints(rommetest::card(c.card)), c.gin) << c.card;
  }
  setvariant(false);
  // The joker is expected at 15 here, not at the 20 written in the loop, which makes 50 in total.
  EXPECT_EQ(romme::handpoints(cards("Ac Kc Qc *1")), 15 + 10 + 10 + 15);
}

TEST_F(Rules, RankDistanceAndCycle) {
  EXPECT_EQ(romme::getdif(rommetest::card("Ah"), rommetest::card("2h"), true), 1);
  EXPECT_EQ(romme::getdif(rommetest::card("Ah"), rommetest::card("3h"), true), 2);
  // The last argument decides whether the ace sits below the two. This is asked before corner is
  // switched on, since a run may then pass from the ace to the two anyway.
  EXPECT_NE(romme::getdif(rommetest::card("Ah"), rommetest::card("2h"), false), 1);
  block().corner = 1;
  // Around the corner the way from king to two leads over the ace, hence two steps.
  EXPECT_EQ(romme::getdif(rommetest::card("Kh"), rommetest::card("2h"), false), 2);
  // A card that is none gives 0 rather than a distance.
  EXPECT_EQ(romme::getdif(typen::TCard{}, rommetest::card("2h"), false), 0);
  int rank = typen::rAce;
  // Thirteen ranks make one full round, so the steps must end where they began.
  for (int i = 0; i < 13; ++i) rank = romme::rankabove(rank);
  EXPECT_EQ(rank, typen::rAce);
  EXPECT_EQ(romme::rankabove(typen::r9), typen::r10);
  EXPECT_EQ(romme::rankbelow(typen::r2), typen::rAce);
  EXPECT_EQ(romme::rankbelow(typen::rJack), typen::r10);
}

}  // namespace
