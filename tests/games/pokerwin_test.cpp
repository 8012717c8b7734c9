// The poker computer player's win chance after the flop: the category walk, the opponents'
// chance of a better hand and the trace.
#include "games/poker/pokerwin.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>

#include "core/central.h"
#include "games/poker/poker.h"
#include "games/chips/pokerchips.h"
#include "games/poker/pokercounter.h"
#include "games/poker/pokerhand.h"
#include "games/poker/pokerki.h"
#include "games/poker/poker_hooks.h"
#include "games/poker/pokerflow.h"
#include "core/glu.h"
#include "tests/games/pokercards.h"

namespace {

using namespace pokerchips;
using pokerki::TOddsQuery;
using typen::TCard;
using typen::THand64;

using pokertest::cards;

THand64 joined(THand64 a, const THand64& b) {
  for (int i = 1; i <= b.anz; ++i) a.k[++a.anz] = b.k[i];
  return a;
}

THand64 without(const THand64& deck, const THand64& seen) {
  THand64 out;
  for (int i = 1; i <= deck.anz; ++i) {
    bool hit = false;
    for (int j = 1; j <= seen.anz; ++j) hit = hit || (deck.k[i].rank == seen.k[j].rank && deck.k[i].suit == seen.k[j].suit);
    if (!hit) out.k[++out.anz] = deck.k[i];
  }
  return out;
}

class WinChance : public pokertest::PokerTable {
 protected:

  // The seat's own enumeration (no opponents' chances asked).
  static TOddsQuery seatquery(const std::string& hole, const std::string& board) {
    TOddsQuery q;
    q.board = cards(board);
    q.known = joined(cards(hole), q.board);
    q.unseen = without(pokerki::fulldeck(), q.known);
    q.tocome = 5 - q.board.anz;
    return q;
  }
};

TEST_F(WinChance, OnTheRiverEveryCategoryIsMadeOrNotAndTheAnswerIsTheMadeHandsChance) {
  struct Case {
    const char *hole, *board;
    int made;
  } cases[] = {
      {"Ac Ad", "2h 7h 9s Js 4c", hcpair},
      {"Ac 2d", "3h 4h 5s Js Kc", hcstraight},
      {"Kh Ah", "2h 7h 9h Js 4c", hcflush},
      {"7c 7d", "7h 2s 2c Js 4c", hcfullhouse},
      {"8c 3d", "2h 6h 9s Js Kc", hchighcard},
      {"10h 9h", "8h 7h 6h 2s 2c", hcstraightflush},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.hole) + " / " + c.board);
    const TOddsQuery q = seatquery(c.hole, c.board);
    for (int cat = hcroyalflush; cat >= hchighcard; --cat) {
      const float x = pokerki::categoryodds(q, cat).x;
      EXPECT_TRUE(x == 0.0f || x == 1.0f) << cat;
      if (cat > c.made) {
        EXPECT_EQ(0.0f, x) << cat;
      } else if (cat == c.made) {
        EXPECT_EQ(1.0f, x);
      }
    }
    for (int count : {1, 3}) {
      const float none = pokerki::opponentsbetter(count, q.known, c.made, q.unseen, q.board, 0);
      EXPECT_FLOAT_EQ(none, pokerki::winprobability(cards(c.hole), q.board, count));
    }
  }
}

TEST_F(WinChance, ARoyalFlushOnTheBoardIsATieThatCountsAsAWin) {
  for (const char* hole : {"2c 3d", "Ac Ad", "9h 8h"})
    for (int count : {1, 4}) EXPECT_FLOAT_EQ(1.0f, pokerki::winprobability(cards(hole), cards("Ah Kh Qh Jh 10h"), count));
}

TEST_F(WinChance, ManyOpponentsCombineAsOneMinusTheSingleMassToTheirCount) {
  // Each category's opponent mass x becomes 1 - (1 - x)^n, so the chance that none of n
  // opponents is better is the single chance to the power n.
  struct Case {
    const char *hole, *board;
    int made;
  } cases[] = {{"Ac Ad", "2h 7h 9s Js 4c", hcpair}, {"Kh Ah", "2h 7h 9h Js", hcflush}, {"Ac Ad", "2h 7h 9s Js", hcpair}};
  for (const Case& c : cases) {
    const TOddsQuery q = seatquery(c.hole, c.board);
    const float one = pokerki::opponentsbetter(1, q.known, c.made, q.unseen, q.board, q.tocome);
    EXPECT_GT(one, 0.0f);
    EXPECT_LT(one, 1.0f);
    for (int n : {2, 5}) EXPECT_NEAR(std::pow(one, float(n)), pokerki::opponentsbetter(n, q.known, c.made, q.unseen, q.board, q.tocome), 1e-5) << c.hole << " " << n;
    EXPECT_FLOAT_EQ(1.0f, pokerki::opponentsbetter(0, q.known, c.made, q.unseen, q.board, q.tocome));
  }
}

TEST_F(WinChance, DrawsCountTheirOutsExactly) {
  // One card to come: the wheel needs one of four fives (the ace low after the 2), the flush
  // one of nine hearts; a king-high run round the corner is no straight.
  struct Case {
    const char *hole, *board;
    int category;
    float x;
  } cases[] = {
      {"Ac 2d", "3h 4h 9s Kc", hcstraight, 4.0f / 46.0f},
      {"Ah Kh", "2h 7h 9c Js", hcflush, 9.0f / 46.0f},
      {"Kc Ad", "2h 3h 4s 9c 7d", hcstraight, 0.0f},
      {"Kc Ad", "2h 3h 4s 9c", hcstraight, 4.0f / 46.0f},  // the five makes 5-4-3-2-A
      {"Ac Ad", "2h 7h 9c Js", hcthree, 2.0f / 46.0f},  // one of the two aces left
      {"Ac Ad", "2h 7h 9c Js", hcfour, 0.0f},           // two aces with one card to come
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.hole) + " / " + c.board);
    EXPECT_NEAR(c.x, pokerki::categoryodds(seatquery(c.hole, c.board), c.category).x, 1e-6);
  }
}

TEST_F(WinChance, AnOpponentsHiddenCardsCanMakeAFlushOnTheRiver) {
  // Three hearts on the board: an opponent needs both hole cards of the ten hearts left
  // among 45 unseen cards; no other suit can reach five.
  TOddsQuery o;
  o.board = o.known = cards("2h 7h 9h Js 4c");
  o.unseen = without(pokerki::fulldeck(), joined(cards("Ac Ad"), o.board));
  o.opponentcards = 2;
  EXPECT_NEAR(10.0f / 45.0f * 9.0f / 44.0f, pokerki::categoryodds(o, hcflush).x, 1e-6);
  EXPECT_TRUE(pokerki::suitenough(o.known, typen::sHearts, 2));
  EXPECT_FALSE(pokerki::suitenough(o.known, typen::sSpades, 2));
  EXPECT_FALSE(pokerki::suitenough(o.known, typen::sHearts, 1));
}

TEST_F(WinChance, StrongerHandsAndFewerOpponentsWinMore) {
  const THand64 board = cards("2h 7h 9s Js");
  const float aces = pokerki::winprobability(cards("Ac Ad"), board, 1);
  const float low = pokerki::winprobability(cards("3c 4d"), board, 1);
  EXPECT_GT(aces, 0.6f);
  EXPECT_LT(low, aces);
  EXPECT_LT(pokerki::winprobability(cards("Ac Ad"), board, 4), aces);
  for (float v : {aces, low}) {
    EXPECT_GE(v, 0.0f);
    EXPECT_LE(v, 1.0f);
  }
}

TEST_F(WinChance, AnEmptyBoardReadsThePreflopTable) {
  const THand64 hole = cards("Ac Kc");
  EXPECT_FLOAT_EQ(preflopchance(hole.k[1], hole.k[2], 3), pokerki::winprobability(hole, THand64{}, 2));
}

TEST_F(WinChance, TheTraceListsEachCategoryAndTheSum) {
  std::string trace;
  const float win = pokerki::winprobability(cards("Kh Ah"), cards("2h 7h 9c Js"), 2, &trace);
  size_t lines = 0;
  for (size_t at = trace.find("\n\r"); at != std::string::npos; at = trace.find("\n\r", at + 1)) ++lines;
  EXPECT_EQ(11u, lines);
  // Royal flush impossible with one card to come: no mass and no win.
  EXPECT_EQ(0u, trace.find("\n\r-, win: -\n\r"));
  char tail[64];
  std::snprintf(tail, sizeof tail, ", WINWK: %.2f%%", double(win) * 100.0);
  EXPECT_NE(std::string::npos, trace.find("\n\rSUMME: "));
  EXPECT_EQ(trace.size() - std::string(tail).size(), trace.rfind(tail));
}

TEST_F(WinChance, TwoChancesWithoutWeightsAreThePlainChanceForEachCount) {
  struct Case {
    const char *hole, *board;
  } cases[] = {{"Ac Kc", ""}, {"Kh Ah", "2h 7h 9c"}, {"Ac Ad", "2h 7h 9s Js"}, {"7c 7d", "7h 2s 2c Js 4c"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.hole) + " / " + c.board);
    const pokerki::TChances two = pokerki::winchances(cards(c.hole), cards(c.board), 1, 3, nullptr, nullptr);
    EXPECT_FLOAT_EQ(pokerki::winprobability(cards(c.hole), cards(c.board), 1), two.a);
    EXPECT_FLOAT_EQ(pokerki::winprobability(cards(c.hole), cards(c.board), 3), two.b);
  }
}

TEST_F(WinChance, TheRankWeightHoldsOnlyForAStrongSeatInTheLaterRounds) {
  poker::TPokerCounter counter;
  const THand64 holding = cards("Kc 4d");
  const pokerki::TWeighting on{2, 3, false, &counter};  // sub-step 2: round 2
  const float mean = (counter.rankweight(2, pfprankindex(typen::rKing) - 1) + counter.rankweight(2, pfprankindex(typen::r4) - 1)) / 2;
  EXPECT_FLOAT_EQ(0.8f * mean + 0.2f, pokerki::rankweight(holding, on, true));
  // Sub-step 7 is round 4, the last that weighs.
  const pokerki::TWeighting last{7, 3, false, &counter};
  const float mean4 = (counter.rankweight(4, pfprankindex(typen::rKing) - 1) + counter.rankweight(4, pfprankindex(typen::r4) - 1)) / 2;
  EXPECT_FLOAT_EQ(0.8f * mean4 + 0.2f, pokerki::rankweight(holding, last, true));
  struct Off {
    pokerki::TWeighting w;
    bool opponent;
  } off[] = {
      {{1, 3, false, &counter}, true},   // round 1
      {{8, 3, false, &counter}, true},   // round 5
      {{2, 2, false, &counter}, true},   // another strength
      {{2, 3, true, &counter}, true},    // the no-weight flag
      {{2, 3, false, &counter}, false},  // the seat's own cards
      {{2, 3, false, nullptr}, true},    // no counter
  };
  for (const Off& o : off) EXPECT_FLOAT_EQ(1.0f, pokerki::rankweight(holding, o.w, o.opponent));
}

TEST_F(WinChance, WeightedOpponentsChangeTheChancesOnlyUnderTheirConditions) {
  poker::TPokerCounter counter;
  const THand64 hole = cards("Ac Ad"), board = cards("2h 7h 9s Js");
  const pokerki::TChances plain = pokerki::winchances(hole, board, 1, 3, nullptr, nullptr);
  const pokerki::TWeighting idle{2, 1, false, &counter};
  const pokerki::TChances same = pokerki::winchances(hole, board, 1, 3, &idle, nullptr);
  EXPECT_FLOAT_EQ(plain.a, same.a);
  EXPECT_FLOAT_EQ(plain.b, same.b);
  const pokerki::TWeighting strong{2, 3, false, &counter};
  const pokerki::TChances weighted = pokerki::winchances(hole, board, 1, 3, &strong, nullptr);
  EXPECT_NE(plain.a, weighted.a);
  for (float v : {weighted.a, weighted.b}) {
    EXPECT_GE(v, 0.0f);
    EXPECT_LE(v, 1.0f);
  }
  EXPECT_LE(weighted.b, weighted.a);
}

// A clock that moves one millisecond a reading and five a frame.
class FakeKeeper : public pokerki::TFrameKeeper {
 public:
  double nowms() override { return t += 1.0; }
  void frame() override {
    t += 5.0;
    ++frames;
  }
  double t = 0.0;
  int frames = 0;
};

TEST_F(WinChance, ALongEnumerationRunsAtMostThreeFramesACategory) {
  const THand64 hole = cards("Kh Ah"), board = cards("2h 7h 9c");
  const pokerki::TChances plain = pokerki::winchances(hole, board, 1, 2, nullptr, nullptr);
  FakeKeeper late;  // always over the budget
  late.budgetms = 0.0;
  const pokerki::TChances kept = pokerki::winchances(hole, board, 1, 2, nullptr, &late);
  EXPECT_EQ(30, late.frames);
  EXPECT_TRUE(late.ran);
  EXPECT_FLOAT_EQ(plain.a, kept.a);
  EXPECT_FLOAT_EQ(plain.b, kept.b);
  FakeKeeper quick;  // never over it
  quick.budgetms = 1e9;
  pokerki::winchances(hole, board, 1, 2, nullptr, &quick);
  EXPECT_EQ(0, quick.frames);
  EXPECT_FALSE(quick.ran);
  // A budget a few readings long: frames only once the readings have used it up.
  FakeKeeper some;
  some.budgetms = 4.0;
  pokerki::winchances(hole, board, 1, 2, nullptr, &some);
  EXPECT_GT(some.frames, 0);
  EXPECT_LT(some.frames, 30);
}

TEST_F(WinChance, TheTimingTestShowsBothWaysWithTheirTimes) {
  const THand64 hole = cards("Ac Ad"), board = cards("2h 7h 9s Js");
  const std::string text = poker::timewinprobability(hole, board, 3, 5);
  char expect[64];
  std::snprintf(expect, sizeof expect, "GETWKT2.1: 2: %.2f%%\n", double(pokerki::winprobability(hole, board, 2)) * 100.0);
  EXPECT_EQ(0u, text.find(expect));
  std::snprintf(expect, sizeof expect, "GETWKT3.2: 4: %.2f%%\n", double(pokerki::winprobability(hole, board, 4)) * 100.0);
  EXPECT_NE(std::string::npos, text.find(expect));
  const size_t plain = text.find("GETWKT2.2: 4: "), both = text.find("GETWKT3.1: 2: ");
  ASSERT_NE(std::string::npos, plain);
  ASSERT_NE(std::string::npos, both);
  EXPECT_NE(std::string::npos, text.find(" ms\n", plain));
  EXPECT_LT(text.find(" ms\n", plain), both);
  EXPECT_EQ(text.size() - 4, text.rfind(" ms\n"));
}

// The developer panel's "Testfall1" shows seat 4's chance against one and against three
// opponents with the walk's masses, and leaves the turn where it was; "Testfall2" is the
// timing test for seat 1; other buttons are not Poker's.
TEST_F(WinChance, TheDeveloperTestButtonsShowTheChancesOfTheSeatsOnTheTable) {
  const auto put = [](int stack, const THand64& h) {
    typen::TSpieler& s = glu::stacks()[stack];
    s.anz = 0;
    for (int i = 1; i <= h.anz; ++i) s.slot[++s.anz].card = h.k[i];
  };
  const THand64 four = cards("Kc Kd"), one = cards("Ac Ad"), board = cards("2h 7h 9s Js");
  put(4, four);
  put(1, one);
  put(poker::boardstack, board);
  central::cg().gs.akspieler = 2;
  std::vector<std::string> shown;
  const auto message = [&shown](const std::string& t) { shown.push_back(t); };
  ASSERT_TRUE(poker::developerbutton(18, message));
  ASSERT_EQ(shown.size(), 1u);
  std::string one1, three;
  pokerki::winprobability(four, board, 1, &one1);
  pokerki::winprobability(four, board, 3, &three);
  EXPECT_EQ(shown[0], "Testfall1: " + one1 + "\n\r\n\r3-GEGENSPIELER:" + three);
  EXPECT_FALSE(one1.empty()) << "the walk writes its masses";
  EXPECT_EQ(central::cg().gs.akspieler, 2);
  ASSERT_TRUE(poker::developerbutton(19, message));
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[1].rfind("GETWKT2.1: ", 0), 0u) << shown[1];
  EXPECT_FALSE(poker::developerbutton(10, message));
  EXPECT_EQ(shown.size(), 2u);
  for (const int s : {1, 4, int(poker::boardstack)}) glu::stacks()[s].anz = 0;
}

}  // namespace
