// The rules of Blackjack and 17 und 4 on scripted games: hand values, the comparison and the
// payout, the bank's soft-17 rule, the all-bust rule, the shoe and the match frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/lessontable.h"
#include "games/chips/pokerchips.h"
#include "tests/games/blackjack/blackjacktest.h"

namespace {

using blackjacktest::Game;
using central::cg;
using namespace typen;

// The fixture adds no state of its own. The tests set options in blackjack::block(), start a match
// with newmatch(), then either lay a hand with give() or let drive() and finish() run the rules
// until a condition holds or the game ends. Options and match state sit behind global accessors,
// so a test that loops over several set-ups calls fresh() before each one.
class BlackjackRules : public Game {};

TEST_F(BlackjackRules, HandValuesCountAcesHighWhileTheyFit) {
  newmatch(2);
  struct Case {
    std::initializer_list<int> ranks;
    int points;
  };
  // An ace counts 11 and falls to 1 while the hand is over 21. Two aces and a nine make 31, and
  // one lowered ace gives 21. Four aces make 44, and three lowered ones give 14. King, six and
  // nine stay at 25, as there is no ace to lower.
  const Case cases[] = {
      {{rAce, rAce, r9}, 21}, {{rAce, rAce, rAce, rAce}, 14}, {{rKing, r6, r9}, 25},
      {{rAce, r6}, 17},       {{rAce, r2, r4}, 17},           {{rAce, r10}, 21},
  };
  for (const Case& c : cases) {
    give(1, c.ranks);
    EXPECT_EQ(blackjack::seatpoints(1), c.points);
  }
  give(1, {rAce, rQueen});
  EXPECT_TRUE(blackjack::hasblackjack(1));
  give(1, {rAce, r6});
  EXPECT_TRUE(blackjack::issoftseventeen(1));
  give(1, {rAce, r2, r4});
  EXPECT_FALSE(blackjack::issoftseventeen(1)) << "three-card soft totals do not count";
}

TEST_F(BlackjackRules, TheSmallGameCountsPicturesLowAndTwoAcesAsTwentyOne) {
  newmatch(2, true);
  struct Case {
    std::initializer_list<int> ranks;
    int points;
  };
  // Aces stay at 11 here: two aces and a seven are 11 + 11 + 7 = 29, a bust. Only a hand of
  // exactly two aces is taken as 21 instead of 22.
  const Case cases[] = {{{rAce, rAce}, 21}, {{rJack, rQueen, rKing}, 9}, {{rAce, r10}, 21}, {{rAce, rAce, r7}, 29}};
  for (const Case& c : cases) {
    give(1, c.ranks);
    EXPECT_EQ(blackjack::seatpoints(1), c.points);
  }
  give(1, {rAce, rAce});
  EXPECT_TRUE(blackjack::istwoaces(1));
  EXPECT_FALSE(blackjack::hasblackjack(1)) << "17 und 4 knows no natural";
}

// Two seats: seat 1 plays, seat 2 is the bank. The deal gives seat 1, the bank, seat 1, the
// bank; further cards follow in the order drawn.
struct Showdown {
  const char* what;
  bool small;
  // Rank and suit in the order the cards leave the shoe, not grouped by seat.
  std::vector<std::pair<int, int>> cards;
  std::vector<int> moves;   // seat 1's moves in turn, then stand
  // The outcome is 1 for a win, 0 for a push and -1 for a loss. The net is seat 1's gain in chips
  // with the stake not counted in, so a plain win at a bet of 4 is 4.
  int32_t outcome, net;
};

// Game already brings the gtest base class, so only the parameter interface is added.
// TestWithParam would bring in a second testing::Test.
class BlackjackShowdown : public Game, public ::testing::WithParamInterface<Showdown> {};

TEST_P(BlackjackShowdown, TheComparisonPaysAsTheRulesSay) {
  const Showdown& c = GetParam();
  // The nets in the table below are worked out for a stake of 4, so changing this minimum means
  // changing them too.
  blackjack::block().minbet = 4;
  blackjack::block().twoaces = 1;
  newmatch(2, c.small);
  size_t next = 0;
  // The bank of 17 und 4 takes cards below 17.
  play = [&](int seat) {
    if (seat == 2) return blackjack::seatpoints(2) < 17 ? int(blackjack::mvCard) : int(blackjack::mvStand);
    // A row without moves stands at once, and a row with one move stands after it if the seat is
    // asked again.
    if (next >= c.moves.size()) return int(blackjack::mvStand);
    return c.moves[next++];
  };
  // The shoe can only be stacked between its filling and the first card dealt, so the run halts as
  // the deal phase begins.
  ASSERT_TRUE(drive([] { return cg().gs.phase == blackjack::phDeal; }));
  typen::TSpieler& shoe = glu::stacks()[blackjack::shoe];
  int at = shoe.anz;
  // Cards are dealt from the highest slot downwards, so the first listed card goes into slot[anz]
  // and the next one below it. In the first row seat 1 gets the ace and the king, the bank the
  // nine and the five, and the seven is the bank's draw to 21. The cards are overwritten, not
  // added, so the shoe's count stays right.
  for (const auto& [rank, suit] : c.cards) shoe.slot[at--].card = skat_1::makecard(rank, suit);
  ASSERT_TRUE(finish()) << c.what << ": " << where();
  const central::TBlackjackSeat& s = blackjack::block().seat[1];
  EXPECT_EQ(s.outcome, c.outcome) << c.what;
  EXPECT_EQ(s.netwin, c.net) << c.what;
  EXPECT_EQ(s.chips, 200 + c.net) << c.what;
  // The bank's value for the game must be the exact opposite of seat 1's.
  EXPECT_EQ(cg().lookup201(cg().gs.gamecount, 1) + cg().lookup201(cg().gs.gamecount, 2), 0) << c.what;
}

// A natural pays three to two, so a stake of 4 brings 6. The doubled hand is 5 + 6 + 10 = 21
// against 17 with 8 at stake, hence 8. In the bust row both sides reach 25, yet seat 1 loses
// because it busts first. Equal points push only in Blackjack; in 17 und 4 the bank takes them.
INSTANTIATE_TEST_SUITE_P(
    Cases, BlackjackShowdown,
    ::testing::Values(
        Showdown{"a natural beats a three-card 21", false, {{rAce, 1}, {r9, 1}, {rKing, 1}, {r5, 2}, {r7, 3}}, {}, 1, 6},
        Showdown{"natural against natural pushes", false, {{rAce, 1}, {rAce, 2}, {rKing, 1}, {r10, 2}}, {}, 0, 0},
        Showdown{"a three-card 21 beats a bank's 20", false, {{r5, 1}, {r10, 2}, {r6, 1}, {rQueen, 2}, {r10, 3}},
                 {blackjack::mvCard}, 1, 4},
        Showdown{"a bust loses though the bank busts too", false,
                 {{r10, 1}, {r10, 2}, {r6, 1}, {r6, 2}, {r9, 3}, {r9, 4}}, {blackjack::mvCard}, -1, -4},
        Showdown{"a doubled 11 wins twice", false, {{r5, 1}, {r10, 2}, {r6, 1}, {r7, 2}, {r10, 3}},
                 {blackjack::mvDouble}, 1, 8},
        Showdown{"two aces pay double in 17 und 4", true, {{rAce, 1}, {r10, 2}, {rAce, 2}, {r9, 3}}, {}, 1, 8},
        Showdown{"20 against the bank's 20 loses in 17 und 4", true, {{r10, 1}, {r10, 2}, {r10, 3}, {r10, 4}}, {},
                 -1, -4}));

// While the tutorial runs a new match is the lessons' table, whatever the player chose: five
// seats, two packs, 200 to start with, bets of 4 to 20, doubling, the shoe kept. Outside it
// the player's options stand.
TEST_F(BlackjackRules, TheTutorialSetsTheLessonsTable) {
  for (const bool tutorial : {false, true}) {
    fresh();
    central::TBlackjackBlock& b = blackjack::block();
    // Each option differs from the lessons' value, so the checks can tell whether the player's
    // choice was kept or replaced.
    b.packs = 3;
    b.startchips = 800;
    b.minbet = 10;
    b.maxbet = 50;
    b.doubling = 0;
    b.reshuffle = 1;
    cg().settutorial(tutorial);
    newmatch(3);
    EXPECT_EQ(cg().players, tutorial ? 5 : 3) << tutorial;
    EXPECT_EQ(b.seats, tutorial ? 5 : 3);
    EXPECT_EQ(b.packs, tutorial ? 2 : 3);
    EXPECT_EQ(b.startchips, tutorial ? 200 : 800);
    EXPECT_EQ(b.minbet, tutorial ? 4 : 10);
    EXPECT_EQ(b.maxbet, tutorial ? 20 : 50);
    EXPECT_EQ(b.doubling, tutorial ? 1 : 0);
    EXPECT_EQ(b.reshuffle, tutorial ? 0 : 1);
    // A script's seat count stands for the lessons' five; outside a lesson it changes nothing.
    central::lessontable().seats = 3;
    newmatch(4);
    EXPECT_EQ(cg().players, 3 + (tutorial ? 0 : 1)) << tutorial;
    // The lesson table outlives the match. A 3 left here would give the next pass, the one with
    // the tutorial on, three seats where five are expected.
    central::lessontable().seats = 0;
    cg().settutorial(false);
  }
}

TEST_F(BlackjackRules, TheSmallGameNeverOffersDoubling) {
  newmatch(2, true);
  // Both checks ask about the seat whose turn it is, so the game must first reach seat 1's play
  // question.
  ASSERT_TRUE(drive([] { return blackjack::block().question == blackjack::qPlay && cg().gs.akspieler == 1; }));
  EXPECT_FALSE(blackjack::candouble());
  EXPECT_FALSE(central::buttonoffered(blackjack::mvDouble));
}

TEST_F(BlackjackRules, TheBankDrawsOnASoftSeventeenByTheRuleAndStandsOnAThreeCardOne) {
  struct Case {
    const char* what;
    uint8_t rule;
    std::vector<std::pair<int, int>> cards;
    int bankcards;
  };
  // Ace and six are a soft 17: with the rule the bank draws the two and ends with three cards,
  // without it the bank stands on two. In the last row ace and two make 13, the four brings 17 on
  // three cards, and the bank stands with the five still undrawn.
  const Case cases[] = {
      {"ace and six with the rule", 1, {{r10, 1}, {rAce, 2}, {r9, 1}, {r6, 2}, {r2, 3}}, 3},
      {"ace and six without it", 0, {{r10, 1}, {rAce, 2}, {r9, 1}, {r6, 2}, {r2, 3}}, 2},
      {"ace, two and four with the rule", 1, {{r10, 1}, {rAce, 2}, {r9, 1}, {r2, 2}, {r4, 3}, {r5, 3}}, 3},
  };
  for (const Case& c : cases) {
    fresh();
    blackjack::block().soft17 = c.rule;
    newmatch(2);
    ASSERT_TRUE(drive([] { return cg().gs.phase == blackjack::phDeal; }));
    typen::TSpieler& shoe = glu::stacks()[blackjack::shoe];
    int at = shoe.anz;
    for (const auto& [rank, suit] : c.cards) shoe.slot[at--].card = skat_1::makecard(rank, suit);
    ASSERT_TRUE(drive([] { return cg().gs.substep >= 20; })) << c.what;
    EXPECT_EQ(glu::stacks()[2].anz, c.bankcards) << c.what;
  }
}

TEST_F(BlackjackRules, WhenEverySeatBustsTheBankNeitherDrawsNorReveals) {
  blackjack::block().shown = 3;
  newmatch(3);
  // The stacked cards below fit only this seating, so a different bank seat ends the test here.
  ASSERT_EQ(blackjack::block().dealer, 2);
  play = [](int) { return int(blackjack::mvCard); };
  // Deal order 3, 1, bank, 3, 1, bank; then seat 3 and seat 1 draw to bust.
  ASSERT_TRUE(drive([] { return cg().gs.phase == blackjack::phDeal; }));
  typen::TSpieler& shoe = glu::stacks()[blackjack::shoe];
  int at = shoe.anz;
  // Seats 3 and 1 get two tens each and bust with their kings at 30. The bank holds two and three,
  // only 5 points, so it would certainly have to draw if it played its hand.
  for (int rank : {r10, r10, r2, r10, r10, r3, rKing, rKing}) shoe.slot[at--].card = skat_1::makecard(rank, 1);
  bool revealed = false;
  int most = 0;
  // The condition also serves as an observer: drive() keeps evaluating it on the way, so a card
  // turned up or drawn in passing is remembered even if the table looks different at the end.
  ASSERT_TRUE(drive([&] {
    revealed = revealed || blackjack::block().faceup[2][2] != 0;
    most = std::max(most, glu::stacks()[2].anz);
    return cg().gs.phase == central::kPhaseGameOver;
  }));
  EXPECT_FALSE(revealed);
  EXPECT_EQ(most, 2);
  EXPECT_EQ(blackjack::block().seat[1].outcome, -1);
  EXPECT_EQ(blackjack::block().seat[3].outcome, -1);
}

TEST_F(BlackjackRules, ThirtyNineReturnedCardsBringAFreshShoeAndEveryCardIsKept) {
  blackjack::block().packs = 1;
  newmatch(6);
  int fresh = 0;
  for (int game = 0; game < 12; ++game) {
    ASSERT_TRUE(finish()) << where();
    int cards = 0;
    for (int s = 1; s <= 20; ++s) cards += glu::stacks()[s].anz;
    EXPECT_EQ(cards, 52) << "game " << game;
    // Read before nextgame(), which decides on the refill. With one pack the limit of 39 is three
    // quarters of the 52 cards.
    const int32_t used = blackjack::block().cardsused;
    nextgame();
    EXPECT_EQ(blackjack::block().fresh != 0, used >= 39) << "game " << game << ", " << used << " used";
    fresh += blackjack::block().fresh;
  }
  // Without this the loop would also pass if the limit was never reached and no refill was ever
  // tried.
  EXPECT_GT(fresh, 0);
}

TEST_F(BlackjackRules, FiveSeatsPutTheBankInTheMiddleAndTheSeatsRoundIt) {
  newmatch(5);
  EXPECT_EQ(blackjack::block().dealer, 3);
  const int offsets[] = {0, -1, 0, 2, 1};
  for (int s = 1; s <= 5; ++s) EXPECT_EQ(blackjack::seatoffset(s), offsets[s - 1]) << "seat " << s;
  EXPECT_EQ(blackjack::seatoffset(blackjack::shoe), 0);
  EXPECT_FLOAT_EQ(blackjack::seatangle(3), 95.0f);
  // The angle is 95 plus the offset times 115 / 5, and a negative offset is widened by 1.25. Seat
  // 2 at offset -1 lies at 95 - 28.75 = 66.25, seat 4 at offset 2 at 95 + 46 = 141.
  EXPECT_FLOAT_EQ(blackjack::seatangle(2), 95.0f - 115.0f * 1.25f / 5.0f);
  EXPECT_FLOAT_EQ(blackjack::seatangle(4), 95.0f + 115.0f * 2.0f / 5.0f);
}

// The start chips go round the table seat by seat: from the seat after the bank, or with the
// counter-clockwise seat order from the seat before it.
TEST_F(BlackjackRules, TheStartChipsGoRoundTheTableInTheSeatOrder) {
  for (const int16_t order : {0, 1}) {
    SCOPED_TRACE(order);
    fresh();
    newmatch(5);
    cg().gs.direction = order;
    cg().gs.dealmode = 0;
    const central::TBlackjackBlock& b = blackjack::block();
    ASSERT_EQ(b.dealer, 3);
    std::vector<int> served;
    ASSERT_TRUE(drive([&] {
      // Notes each seat when its chips are first seen above zero, so the list holds the order of
      // serving. Seats served between two looks would be listed by number.
      for (int s = 1; s <= 5; ++s)
        if (s != b.dealer && b.seat[s].chips > 0 && std::find(served.begin(), served.end(), s) == served.end())
          served.push_back(s);
      return served.size() == 4;
    })) << where();
    const std::vector<int> want = order == 0 ? std::vector<int>{4, 5, 1, 2} : std::vector<int>{2, 1, 5, 4};
    EXPECT_EQ(served, want);
  }
}

TEST_F(BlackjackRules, AMatchValuesEveryGameAtZeroAndMovesTheChipsByTheNetWins) {
  newmatch(5, false, true);
  for (int game = 0; game < 30; ++game) {
    int32_t before[7] = {};
    for (int s = 1; s <= 5; ++s) before[s] = blackjack::block().seat[s].chips;
    ASSERT_TRUE(finish()) << where();
    int32_t sum = 0;
    for (int s = 1; s <= 5; ++s) {
      const int32_t v = cg().lookup201(cg().gs.gamecount, s);
      sum += v;
      // The first game is left out because its start chips are handed out during the run, after
      // the chips were noted, and would count as winnings. Seat 3 is the bank and has no chips of
      // its own to compare.
      if (s != 3 && game > 0) {
        EXPECT_EQ(blackjack::block().seat[s].chips - before[s], v) << "seat " << s;
      }
      // The chips on the table follow the money: the seat's stack holds (once its queued
      // chips have landed) what its record holds, the bet area is empty again.
      if (s != 3) {
        EXPECT_EQ(pokerchips::pendingvalue(s), blackjack::block().seat[s].chips) << "seat " << s << ", game " << game;
        EXPECT_EQ(pokerchips::pendingvalue(blackjack::betstack(s)), 0) << "seat " << s << ", game " << game;
      }
    }
    EXPECT_EQ(sum, 0) << "game " << game;
    nextgame();
  }
}

TEST_F(BlackjackRules, SeatsDropOutTogetherOnOnePlaceAndAMinimumOfZeroDropsNobody) {
  central::TBlackjackBlock& b = blackjack::block();
  b.minbet = 4;
  newmatch(5);
  b.seat[1].chips = 100;
  b.seat[2].chips = 3;
  b.seat[4].chips = 0;
  b.seat[5].chips = 50;
  cg().gs.gamecount = 7;
  blackjack::eliminatebroke(false);
  // Seats 2 and 4 are both below the minimum of 4. Two players stay in, so both leavers share
  // place 3, whatever they had left.
  EXPECT_EQ(b.seat[2].finalplace, 3);
  EXPECT_EQ(b.seat[4].finalplace, 3);
  EXPECT_EQ(b.seat[2].status, 0);
  EXPECT_EQ(b.seat[4].outgame, 7);
  EXPECT_EQ(b.seat[1].status, 1);
  EXPECT_EQ(b.seat[3].status, 1) << "the bank never drops out";
  EXPECT_EQ(blackjack::playablecount(), 2);

  fresh();
  blackjack::block().minbet = 0;
  newmatch(5);
  for (int s = 1; s <= 5; ++s) blackjack::block().seat[s].chips = 0;
  blackjack::eliminatebroke(false);
  for (int s = 1; s <= 5; ++s) EXPECT_EQ(blackjack::block().seat[s].status, 1) << "seat " << s;
}

TEST_F(BlackjackRules, BetsAreClampedAndTheBetPanelFollowsTheLimits) {
  central::TBlackjackBlock& b = blackjack::block();
  b.minbet = 4;
  b.maxbet = 30;
  newmatch(2);
  ASSERT_TRUE(drive([] { return blackjack::block().question == blackjack::qBet && cg().gs.pending == 2; }));
  ASSERT_EQ(cg().gs.akspieler, 1);
  struct Case {
    int32_t chips, amount, bet;
  };
  // The bet is raised to the minimum, then held to the table's maximum or the seat's chips,
  // whichever is lower: 50 becomes 30, and 20 with 12 chips becomes 12. With 3 chips not even the
  // minimum can be paid, which gives -1.
  for (const Case& c : {Case{200, 1, 4}, Case{200, 50, 30}, Case{12, 20, 12}, Case{3, 4, -1}}) {
    b.seat[1].chips = c.chips;
    EXPECT_EQ(blackjack::clampbet(c.amount), c.bet) << c.chips << " " << c.amount;
  }
  b.seat[1].chips = 12;
  b.placing = 4;
  EXPECT_TRUE(blackjack::betbutton(1));
  EXPECT_FALSE(blackjack::betbutton(2)) << "at the minimum";
  // Ten more would make 14; the click is cut to 12, not ignored.
  blackjack::betclick(3);
  EXPECT_EQ(b.placing, 12) << "ten more stop at the seat's chips";
  EXPECT_FALSE(blackjack::betbutton(1)) << "at the seat's chips";
  EXPECT_TRUE(blackjack::betbutton(4));
  blackjack::betclick(2);
  EXPECT_EQ(b.placing, 11);
}

TEST_F(BlackjackRules, APostedBetBelowTheMinimumIsRefusedAndAskedAgain) {
  central::TBlackjackBlock& b = blackjack::block();
  b.minbet = 4;
  newmatch(2);
  ASSERT_TRUE(drive([] { return blackjack::block().question == blackjack::qBet && cg().gs.pending == 2; }));
  // Lowered only once the question stands, so the seat is still asked although it can no longer
  // pay the minimum.
  b.seat[1].chips = 3;
  cg().postmove(central::mtbutton, 0, 0, nullptr, false);
  cg().step();
  EXPECT_EQ(b.seat[1].betarea, 0);
  EXPECT_EQ(b.seat[1].chips, 3);
  EXPECT_EQ(cg().gs.phase, blackjack::phBets);
  EXPECT_EQ(b.question, blackjack::qBet);
}

TEST_F(BlackjackRules, TheLabelTextsNameTheNaturalOrThePoints) {
  newmatch(2);
  // This hand is worth 21 too, but the natural's name takes the place of the number.
  give(1, {rAce, rKing});
  EXPECT_EQ(blackjack::pointstext(1), central::linktext("f_blackjack_blackjack"));
  give(1, {r9, rKing});
  EXPECT_EQ(blackjack::pointstext(1), "19" + central::linktext("f_dialog_punkte"));
}

}  // namespace
