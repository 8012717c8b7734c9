// The computer's turn in Rommé and Gin Rummy: the draw (a joker always taken by a strong
// player, the beginner's and the normal player's random draws, a full plan buffer), melds
// held back for a whole hand, Gin Rummy's knock, the discard's scores and the chance of an
// unseen card, and the pressure of the table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/controller.h"
#include "games/romme/rommeki.h"
#include "tests/games/romme/rommeflow.h"

namespace rommetest {
namespace {

using romme::pile;
using romme::table;
using romme::talon;

class RommeKi : public Flow {
 protected:
  static void level(int seat, int strength) { gs().seatopt[seat][central::optstrength] = strength; }
  // The computer of the seat on turn decides; the move it posted (the selection aside).
  static central::TMove decide() {
    cg().clearmoves();
    block().ki.postedat = -1;
    rommeki::aiturn();
    EXPECT_FALSE(cg().queuedmoves().empty()) << state();
    return cg().queuedmoves().empty() ? central::TMove{} : cg().queuedmoves().back();
  }
  static bool takespile(const central::TMove& m) { return m.type == central::mtpick && m.res_i == pile; }
  // Cards with no meld between them, to fill stacks: n cards of the given suits in turn.
  static std::string filler(int n) {
    static const char* const cards[] = {"2c", "9d", "5s", "Qh", "7c", "Jd", "4s", "Kh", "3d", "8s", "Ac", "6h", "Th"};
    std::string s;
    for (int i = 0; i < n; ++i) s += std::string(i > 0 ? " " : "") + cards[i % 13];
    return s;
  }
};

TEST_F(RommeKi, AStrongPlayerAlwaysTakesAJokerOffThePile) {
  const char* const hands[] = {"2c 9d 5s Qh 7c Jd 4s Kh 3d 8s Ac 6h Th", "7c 8c 9c Tc Jh Jd Js 2s 3s 4s 6d 6h Kc",
                               "Ac Ad 2h 5h 9s Qs Kd Kc 3c 8d Td 4h 7s"};
  for (const char* hand : hands) {
    SCOPED_TRACE(hand);
    start(false, 3);
    level(2, 3);
    fill(1, "3c 3d 4h");
    fill(2, hand);
    fill(3, "Kh 6s 6h");
    turnof(2, "6d 2c 4c", "4s *1");
    ASSERT_TRUE(waitfor(2, 78));
    EXPECT_TRUE(takespile(decide()));
  }
}

// The pile's card is taken when the plans with it place more cards than those without; with
// a full plan buffer the plans found so far decide.
TEST_F(RommeKi, TheDrawTakesThePilesCardOnlyWhenItPlacesMoreCards) {
  struct Case {
    const char* hand;
    const char* top;
    int without, with;  // the most cards placed; -1: as the search finds them
  };
  const Case cases[] = {
      {"7c 8c 2d 5s Qh Jd 4s Kh 3d 8s Ac 6h Th", "9c", 0, 3},  // a run of three
      {"7c 8c 2d 5s Qh Jd 4s Kh 3d 8s Ac 6h Th", "2s", 0, 0},  // nothing new
      {"2c 3c 4c 5c 6c 7c 8c 2d 2s 2h 3d 3s 3h", "9c", -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hand);
    start(false, 3);
    level(2, 3);
    fill(1, "3c 3d 4h");
    fill(2, c.hand);
    fill(3, "Kh 6s 6h");
    turnof(2, "6d 2c 4c", std::string("4s ") + c.top);
    ASSERT_TRUE(waitfor(2, 78));
    typen::THand hand = romme::handids(2);
    const rommeki::TSearch without = rommeki::startsearch(hand, 8);
    typen::TCard top = glu::stacks()[pile].slot[count(pile)].card;
    top.tag = uint16_t(pile * 50 + count(pile));
    skat_1::handaddk(hand, top);
    const rommeki::TSearch with = rommeki::startsearch(hand, 8);
    if (c.without < 0) {
      EXPECT_EQ(int(with.plans.size()), rommeki::maxplans);
    } else {
      EXPECT_EQ(rommeki::mostcards(without), c.without);
      EXPECT_EQ(rommeki::mostcards(with), c.with);
    }
    const central::TMove m = decide();
    EXPECT_EQ(takespile(m), rommeki::mostcards(without) < rommeki::mostcards(with));
    if (!takespile(m)) {
      EXPECT_EQ(m.res_i, talon);
    }
  }
}

// Over many seeded draws where the pile's card places nothing, only a random draw takes it:
// two random numbers, the first below the second about half the time.
TEST_F(RommeKi, BeginnersAndNormalPlayersDrawAtRandomNowAndThen) {
  struct Case {
    int strength;
    double low, high;
  };
  for (const Case c : {Case{1, 0.30 * 0.5 - 0.03, 0.30 * 0.5 + 0.03}, Case{2, 0.10 * 0.5 - 0.02, 0.10 * 0.5 + 0.02},
                       Case{3, 0.0, 0.0}}) {
    SCOPED_TRACE(c.strength);
    start(false, 3);
    level(2, c.strength);
    fill(1, "3c 3d 4h");
    fill(2, "2c 9d 5s Qh Jd");
    fill(3, "Kh 6s 6h");
    turnof(2, "6d 2c 4c", "4s 2s");
    ASSERT_TRUE(waitfor(2, 78));
    gtool::gamerandom().pin(1234);
    const int draws = 2000;
    int taken = 0;
    for (int i = 0; i < draws; ++i) taken += takespile(decide()) ? 1 : 0;
    const double share = double(taken) / draws;
    EXPECT_GE(share, c.low);
    EXPECT_LE(share, c.high);
  }
}

// Thirteen cards of which ten make melds, early in the game: a strong (and a beginning)
// player waits to lay them out at once and discards a card outside them; a normal player
// lays out.
TEST_F(RommeKi, AStrongPlayerHoldsAWholeHandBackANormalOneNever) {
  for (const int strength : {3, 2}) {
    SCOPED_TRACE(strength);
    start(false, 3);
    level(2, strength);
    fill(1, filler(13));
    fill(2, "2c 3c 4c 5c 7h 8h 9h Jd Qd Kd Ks 9c 5d");
    fill(3, filler(13));
    turnof(2, "6d 2s 6s", "4s Ah");
    ASSERT_TRUE(waitfor(2, 78));
    pick(talon, count(talon));
    ASSERT_TRUE(waitfor(2, 79));
    ASSERT_EQ(count(2), 14);
    const central::TMove m = decide();
    if (strength == 2) {
      EXPECT_EQ(m.type, central::mtbutton);
      EXPECT_EQ(m.res_ii, 79);
      continue;
    }
    EXPECT_EQ(m.type, central::mtbutton);
    EXPECT_EQ(m.res_ii, 0);
    int kept = 0;
    for (int i = 1; i <= count(2); ++i) kept += block().ki.keep[2][size_t(i)];
    EXPECT_EQ(kept, 10);
    ASSERT_TRUE(waitfor(2, 80));
    const central::TMove d = decide();
    ASSERT_EQ(d.type, central::mtcard);
    typen::THand out;
    skat_1::handaddk(out, glu::stacks()[2].slot[d.res_ii].card);
    const std::string gone = show(out);
    EXPECT_TRUE(gone == "Ks" || gone == "9c" || gone == "5d" || gone == "6s") << gone;
  }
}

// The meld phase weighs the joker by the table as it stands at the offer: with the other seats
// about to go out a strong seat lays its joker off (it held it back for ever when its search
// read the pressure the previous decision had left, and nobody could go out), with full hands
// around it keeps it.
TEST_F(RommeKi, AStrongPlayerLaysItsJokerOffWhenTheOthersAreAboutToGoOut) {
  struct Case {
    bool plus;       // positive scoring
    int othercards;  // cards of seats 1 and 3
    bool lays;
  };
  const Case cases[] = {
      {false, 1, true},    // pressure 10 + 10 + 1 + 6
      {true, 1, true},     // positive scoring: onto its own meld
      {false, 3, true},    // 10 + 10 + 1 + 6
      {false, 13, false},  // 1 + 6: the joker waits
      {true, 13, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.plus ? "plus " : "minus ") + std::to_string(c.othercards));
    start(false, 3);
    block().pluspoints = c.plus ? 1 : 0;
    block().layoffothers = 1;
    level(2, 3);
    fill(1, filler(c.othercards));
    fill(2, "*1 2c 9d");
    fill(3, filler(c.othercards));
    laymeld(2, "5h 6h 7h");
    turnof(2, "6d 4c Qs", "4s");
    ASSERT_TRUE(waitfor(2, 78));
    pick(talon, count(talon));
    ASSERT_TRUE(waitfor(2, 79));
    ASSERT_EQ(count(2), 4) << held(2);
    decide();
    ASSERT_TRUE(next()) << state();
    EXPECT_EQ(held(2).find("*1") == std::string::npos, c.lays) << held(2);
  }
}

TEST_F(RommeKi, GinRummyKnocksAsSoonAsTheDeadwoodAllowsIt) {
  struct Case {
    const char* hand;  // eleven cards after the draw
    bool knocks;
  };
  const Case cases[] = {
      {"2c 3c 4c 5h 5d 5s 9d Td Jd Ks Qh", true},   // 10 left after the king goes
      {"2c 3c 4c 5h 5d 5s 9d Td Jd Ks 2h", true},   // 2 left
      {"2c 3c 4c 5h 5d 5s 9d Td Jd Ks Ah", true},   // 1 left
      {"2c 3c 4c 5h 5d 5s 9d Td Kd Ks Qh", false},  // 29 left
      {"2c 3c 4c 5h 5d 7s 9d Td Jd 2s Ah", false},  // 5+5+7+2+1 - 7 = 13
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hand);
    start(true, 2);
    level(2, 3);
    fill(1, "3h 3d 4h 8c 8s Tc Th 6c 6d 7d");
    fill(2, c.hand);
    turnof(2, "6s 2d 4d", "4s");
    block().draws = 2;
    gs().substep = 2;
    ASSERT_TRUE(waitfor(2, 71));
    const central::TMove m = decide();
    EXPECT_EQ(m.type == central::mtbutton && m.res_ii == 71, c.knocks);
    if (!c.knocks) {
      EXPECT_EQ(m.type, central::mtcard);
    }
  }
}

// Gin Rummy: a computer seat never takes back from the pile a card it discarded itself in the
// hand (two strong seats taking each other's discards went round for ever).
TEST_F(RommeKi, GinRummyNeverTakesBackItsOwnDiscard) {
  for (const bool earlier : {false, true}) {
    SCOPED_TRACE(earlier);
    start(true, 2);
    level(1, 3);
    block().draws = 2;
    if (earlier) {
      // Seat 1 is to discard, no knock allowed: the nine of clubs goes, the one card that
      // neither makes nor waits for a meld.
      block().knocklimit = 0;
      fill(1, "9c Kh Kd Ks Qh Qd Qs Jh Jd Js 4h");
      fill(2, "2c 3c 5d 6d 8h 9h Ah 2s 3s 5h");
      turnof(1, "Kc Qc Jc 6s", "5c");
      gs().substep = 2;
      ASSERT_TRUE(waitfor(1, 71));
      const central::TMove d = decide();
      ASSERT_EQ(d.type, central::mtcard);
      EXPECT_EQ(d.res_ii, slotof(1, "9c"));
      cg().clearmoves();
    }
    // Later in the hand the nine lies on the pile, where it makes a run of clubs.
    fill(1, "7c 8c 2d 5s Qh Jd 4s Kh 3d 8s");
    fill(2, "2c 3c 5d 6d 8h 9h Ah 2s 3s 5h");
    turnof(1, "6s 2h 4d", "4c 9c");
    ASSERT_TRUE(waitfor(1, 78));
    const central::TMove m = decide();
    EXPECT_EQ(takespile(m), !earlier);
  }
}

// The chance of a card among those the seat has not seen: the other hands and the talon,
// not the own hand, the pile or the table.
TEST_F(RommeKi, TheChanceOfACardCountsOnlyUnseenCards) {
  start(false, 3);
  fill(1, "7h 7s 2c");
  fill(2, "7c *1 Kd");
  fill(3, "9s 7d");
  fill(talon, "3c 7c 4d");
  fill(pile, "7s 7h");
  laymeld(2, "7s 7h 7d");
  struct Case {
    int suit, rank, excluded;
    bool jokerused;
    int excluded2;
    double chance;
  };
  const Case cases[] = {
      {0, typen::r7, 0, false, 0, 4.0 / 8},  // 7c 7d 7c and the joker
      {0, typen::r7, 0, true, 0, 3.0 / 8},
      {0, typen::r7, 1, false, 0, 2.0 / 8},  // no clubs: 7d and the joker
      {0, typen::r7, 1, true, 4, 0.0},
      {4, 0, 0, true, 0, 3.0 / 8},           // Kd 7d 4d
      {2, typen::r9, 0, true, 0, 1.0 / 8},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(romme::cardchance(c.suit, c.rank, c.excluded, c.jokerused, 1, c.excluded2), c.chance)
        << c.suit << "/" << c.rank << " without " << c.excluded << "," << c.excluded2;
}

// The discard's scores where nothing is left unseen (every chance 0): a card marked keep
// scores 1, a second copy 0, a joker 0.5 more; the lowest goes, a tie to the later card
// worth at least as much.
TEST_F(RommeKi, TheDiscardScoresKeepCopiesAndJokers) {
  struct Case {
    const char* hand;
    std::vector<int> keep;  // hand slots marked keep
    std::vector<double> scores;
    const char* discard;
  };
  const Case cases[] = {
      {"2c 9d Ks", {}, {0, 0, 0}, "Ks"},
      {"Kd 2c", {}, {0, 0}, "Kd"},
      {"Ks 9d Ks *1", {1}, {1, 0, 0, 0.5}, "Ks"},
      {"Qh *2 Qh", {}, {0, 0.5, 0}, "Qh"},
      {"5c 6c 7c", {1, 2, 3}, {1, 1, 1}, "7c"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hand);
    start(false, 3);
    level(1, 3);
    block().decks = 2;
    fill(1, c.hand);
    fill(2, "");
    fill(3, "");
    fill(talon, "");
    gs().akspieler = 1;
    block().ki.keep[1].fill(0);
    for (int slot : c.keep) block().ki.keep[1][size_t(slot)] = 1;
    const typen::THand cands = romme::handof(1);
    EXPECT_EQ(rommeki::discardscores(cands), c.scores);
    const typen::TCard d = rommeki::choosediscard(cands);
    typen::THand h;
    skat_1::handaddk(h, d);
    EXPECT_EQ(show(h), c.discard);
  }
}

// Two cards of a run or a set score the chance of the cards that make them a meld of three.
TEST_F(RommeKi, TheDiscardScoresTheCardsThatWouldCompleteAMeld) {
  start(false, 3);
  level(1, 3);
  fill(1, "5c 6c Kd Ks 2h");
  fill(2, "7c 4c Kh");
  fill(3, "Kc 9s");
  fill(talon, "3d 8h 5h");
  gs().akspieler = 1;
  block().ki.keep[1].fill(0);
  const std::vector<double> s = rommeki::discardscores(romme::handof(1));
  ASSERT_EQ(s.size(), 5u);
  // 5c and 6c: 4c below, 7c above; Kd and Ks: Kh or Kc; the two alone.
  EXPECT_DOUBLE_EQ(s[0], 2.0 / 8);
  EXPECT_DOUBLE_EQ(s[1], 2.0 / 8);
  EXPECT_DOUBLE_EQ(s[2], 2.0 / 8);
  EXPECT_DOUBLE_EQ(s[3], 2.0 / 8);
  EXPECT_DOUBLE_EQ(s[4], 0.0);
  typen::THand h;
  skat_1::handaddk(h, rommeki::choosediscard(romme::handof(1)));
  EXPECT_EQ(show(h), "2h");
}

// The discard keeps the answers of its three-card meld questions in the block's store from
// one discard to the next while the rules stay the same. The rules change under a store that
// holds answers (Rommé to Gin Rummy, around the corner and back): each discard scores the hand
// as a store that knows nothing does, never by an answer of the rules before.
TEST_F(RommeKi, TheDiscardsAnswersNeverOutliveTheRules) {
  struct Rules {
    bool gin, corner;
  };
  const Rules rules[] = {{false, false}, {true, false}, {false, true}, {false, false}, {true, false}};
  // Two clubs each, the other clubs unseen: Q K A is a run of Rommé alone, K A 2 one around
  // the corner alone.
  const char* const hands[] = {"Qc Kc 2d 7s", "Kc Ac 5d 9s", "Ac 2c 8d Js"};
  const auto unseenclubs = [](const std::string& hand) {
    std::string talon;
    for (const char* c : {"2c", "3c", "4c", "5c", "6c", "7c", "8c", "9c", "Tc", "Jc", "Qc", "Kc", "Ac"})
      if (hand.find(c) == std::string::npos) talon += std::string(talon.empty() ? "" : " ") + c;
    return talon;
  };
  start(false, 2);
  level(1, 3);
  fill(2, "");
  gs().akspieler = 1;
  block().ki.keep[1].fill(0);
  // The scores of each hand under each rules, from a store that knows nothing; then again,
  // with one store all along.
  const auto scores = [&](bool fresh) {
    std::vector<std::vector<double>> out;
    for (const Rules& r : rules) {
      // The rules changed in place: the block and its store stay.
      block().ginrummy = r.gin ? 1 : 0;
      block().corner = r.corner ? 1 : 0;
      romme::buildweights();
      for (const char* hand : hands) {
        fill(1, hand);
        fill(talon, unseenclubs(hand));
        if (fresh) block().kistore.clear();
        out.push_back(rommeki::discardscores(romme::handof(1)));
      }
    }
    return out;
  };
  const std::vector<std::vector<double>> fresh = scores(true);
  block().kistore.clear();
  const std::vector<std::vector<double>> kept = scores(false);
  EXPECT_EQ(kept, fresh);
  // The store held answers; a copy of the block starts with none.
  EXPECT_FALSE(block().kistore.melds.found.empty());
  const central::TRommeBlock copy = block();
  EXPECT_TRUE(copy.kistore.melds.known.empty() && copy.kistore.melds.found.empty());
  // The rules give each hand different scores: a stale answer would show.
  const size_t n = std::size(hands);
  for (size_t h = 0; h < n; ++h) {
    bool differ = false;
    for (size_t k = h + n; k < fresh.size(); k += n) differ = differ || fresh[k] != fresh[h];
    EXPECT_TRUE(differ) << hands[h];
  }
}

TEST_F(RommeKi, ThePressureOfTheTable) {
  struct Case {
    std::vector<int> held;  // cards of seats 1..n
    int turns;
    int pressure;
  };
  const Case cases[] = {
      {{13, 13, 13}, 0, 0},
      {{14, 13, 13}, 1, 1},               // 1 turn of 3 seats: 1
      {{6, 13, 13}, 4, 1 + 4 + 4},        // a seat of six; 32/3 rounds to 11: 12 and 11
      {{2, 13}, 1, 2 + 2 + 6},            // a seat of two; 1.5 turns round to 2; 7.5 to 8: all three
      {{3, 13}, 5, 10 + 8 + 6},           // a seat of three; 7.5 to 8
      {{1, 12, 12}, 0, 10 + 2 + 2 + 2},   // a seat of one; 25/3 rounds to 8
      {{12, 13}, 1, 2 + 2},               // 12.5 rounds to 12
      {{11, 12}, 3, 4 + 2},               // 4.5 turns round to 4; 11.5 to 12
      {{13, 13, 13, 13, 13, 13}, 3, 2},   // 1.5 turns round to 2
      {{13, 13, 13, 13, 13, 13}, 1, 0},   // 0.5 rounds to 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.held) + " turns " + std::to_string(c.turns));
    start(false, int(c.held.size()));
    for (size_t s = 0; s < c.held.size(); ++s) fill(int(s) + 1, filler(c.held[s]));
    block().turns = c.turns;
    EXPECT_EQ(rommeki::pressure(), c.pressure);
  }
}

}  // namespace
}  // namespace rommetest
