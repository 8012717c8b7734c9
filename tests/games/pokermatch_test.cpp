// The Poker match around the hands: the blind schedule, seats going out with their places,
// the end of a match with the counter's points, the aggression measure, the highscore lines
// and the showdown remarks.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/chipseats.h"
#include "core/envparam.h"
#include "games/poker/pokercounter.h"
#include "games/poker/pokerhand.h"
#include "games/poker/pokermatch.h"
#include "tests/games/pokerflow.h"

namespace {

using central::cg;
using pokertest::PokerHandFlow;

class PokerMatch : public PokerHandFlow {
 protected:
  void SetUp() override {
    PokerHandFlow::SetUp();
    poker::pokercounter = std::make_unique<poker::TPokerCounter>();
  }
  void TearDown() override {
    poker::pokercounter.reset();
    PokerHandFlow::TearDown();
  }
  // Everybody goes all-in as soon as it acts; the hole cards decide.
  void allin(const std::vector<std::string>& holes) {
    script.clear();
    for (int s = 1; s <= int(holes.size()); ++s) script[s] = {{poker::acAllIn, 0}};
    cards(holes, "Qh 9s 4c 8d Jc");
  }
  // The next hand of the match through the game core (which marks the broke seats out).
  void nextmatchhand() {
    glu::playercount() = poker::players();
    cg().newgame(central::gidpoker, true);
    cg().gs.aiblock = 1;
    for (int s = 1; s <= 6; ++s) cg().seat[s].kind = 0;
    for (int s = 1; s <= poker::players(); ++s) want[size_t(s - 1)] = poker::seatchips(s);
  }
};

TEST_F(PokerMatch, TheBlindsRiseByTheScheduleWhileASeatHoldsTwoBigBlinds) {
  struct Case {
    const char* what;
    int32_t bigblind, startchips, interval;
    std::vector<int32_t> chips;
    std::vector<int32_t> rises;  // the big blind after each interval
  };
  const Case cases[] = {
      {"doubling below half the start chips, then half of them more", 4, 200, 10, {600, 200},
       {8, 16, 32, 64, 128, 228, 328}},
      {"big blind 10 with 100 start chips", 10, 100, 7, {600, 100}, {20, 40, 80, 130, 180}},
      {"no seat holds two big blinds: the blinds stay", 4, 200, 10, {120, 100}, {8, 16, 32, 64, 64, 64}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    newhand(c.chips, c.bigblind);
    central::TPokerBlock& b = poker::block();
    b.startchips = c.startchips;
    b.blindinterval = c.interval;
    std::vector<int32_t> got;
    for (int hand = 1; hand <= c.interval * int(c.rises.size()); ++hand) {
      cg().gs.gamecount = hand;
      b.bigblind = poker::nextblind();
      if (hand % c.interval == 0) got.push_back(b.bigblind);
      if (hand % c.interval != 0) {
        EXPECT_EQ(b.bigblind, got.empty() ? c.bigblind : got.back()) << "hand " << hand;
      }
    }
    EXPECT_EQ(got, c.rises);
  }
  // "Nie": the interval of 100,000 hands never comes in a match.
  newhand({600, 200}, 2);
  poker::block().blindinterval = 100000;
  for (int hand = 1; hand <= 5000; ++hand) {
    cg().gs.gamecount = hand;
    ASSERT_EQ(poker::nextblind(), 2) << hand;
  }
}

// The bank is stocked for the match's own start chips: every seat is paid in full, and the
// chips on the table are the stock the bank began with.
TEST_F(PokerMatch, TheBankIsStockedForTheStartChipsOfTheMatch) {
  struct Case {
    int seats;
    int32_t start;
  };
  for (const Case c : {Case{6, 500}, Case{6, 200}, Case{3, 100}, Case{2, 500}}) {
    SCOPED_TRACE(std::to_string(c.seats) + " seats of " + std::to_string(c.start));
    newhand(std::vector<int32_t>(size_t(c.seats), c.start));  // asserts that every seat holds them
    const std::array<int32_t, 5> stock = pokerchips::bankstock(true, c.seats, c.start);
    int32_t stocked = 0, ontable = 0;
    for (int t = 0; t <= 4; ++t) stocked += stock[size_t(t)] * pokerchips::chipvalue(t);
    for (int st = 1; st <= pokerchips::stackcount; ++st) ontable += pokerchips::stackvalue(st);
    EXPECT_EQ(ontable, stocked);
  }
}

TEST_F(PokerMatch, TwoSeatsBrokeInOneHandShareAPlaceAndTheWinnerTakesTheCounterPoints) {
  newhand({100, 10, 10});
  allin({"As Ad", "2c 7d", "3c 8h"});
  cg().gs.gamecount = 600;  // past the 500 hands the packed highscore can count
  ASSERT_TRUE(finish()) << where();
  expectbalanced();
  EXPECT_EQ(poker::seat(2).finalplace, 2);
  EXPECT_EQ(poker::seat(3).finalplace, 2);
  EXPECT_EQ(poker::seat(1).finalplace, 0);
  EXPECT_EQ(cg().gs.matchover, 1) << "only seat 1 can pay the big blind";
  EXPECT_EQ(poker::pokercounter->points[1], 4);
  EXPECT_EQ(poker::pokercounter->points[2], 2);
  EXPECT_EQ(poker::pokercounter->points[3], 2);
  EXPECT_EQ(poker::pokercounter->rounds, 2) << "the new series' first, and this hand";
  EXPECT_EQ(poker::pokercounter->matches, 2) << "the new series' first, and this match";
  // The core packed the places; the lines decode them after 601 hands.
  EXPECT_EQ(poker::highscoreentry(cg().gs.hsvalue[1]), "1. Platz nach 499 Spielen (Anf\xE4nger)");
  EXPECT_EQ(poker::highscoreentry(cg().gs.hsvalue[2]), "2. Platz nach 499 Spielen (Anf\xE4nger)");
}

TEST_F(PokerMatch, Seat1BrokeEndsTheMatchUnlessTheTestPlayFlagPlaysOnToOneSeat) {
  // Seat 3 folds, seat 1 goes all-in and loses to the aces of seat 2.
  const auto seat1allin = [this] {
    script.clear();
    script[3] = {{poker::acFold, 0}};
    script[1] = {{poker::acAllIn, 0}};
    cards({"2c 7d", "As Ad", "3c 8h"}, "Qh 9s 4c 8d Jc");
  };
  newhand({10, 100, 100});
  seat1allin();
  ASSERT_TRUE(finish()) << where();
  EXPECT_EQ(cg().gs.matchover, 1);
  for (int s = 1; s <= 3; ++s) EXPECT_EQ(poker::pokercounter->points[s], 0) << "no counter points, seat " << s;

  newhand({10, 100, 40});
  poker::block().testplay = 1;
  seat1allin();
  ASSERT_TRUE(finish()) << where();
  EXPECT_EQ(cg().gs.matchover, 0) << "the test-play flag plays on";
  nextmatchhand();
  EXPECT_EQ(poker::seat(1).status, 0);
  EXPECT_EQ(poker::seat(1).finalplace, 3);
  EXPECT_EQ(poker::ingamecount(), 2);
  allin({"", "As Ad", "3c 8h"});
  ASSERT_TRUE(finish()) << where();
  expectbalanced();
  EXPECT_EQ(cg().gs.matchover, 1);
  EXPECT_EQ(poker::seat(3).finalplace, 2);
  EXPECT_EQ(poker::seat(2).finalplace, 0);
  EXPECT_EQ(poker::pokercounter->points[1], 1);
  EXPECT_EQ(poker::pokercounter->points[3], 2);
  EXPECT_EQ(poker::pokercounter->points[2], 4);
}

TEST_F(PokerMatch, TheAggressionMeasure) {
  newhand({100, 100});
  central::TPokerBlock& b = poker::block();
  cg().gs.gamecount = 0;
  poker::seat(1).allin = 1;
  poker::aggression();
  EXPECT_EQ(b.aggression, 180) << "fewer than two hands";
  cg().gs.gamecount = 1;
  poker::aggression();
  EXPECT_EQ(b.aggression, 400) << "two all-ins: (2 + 2) / 2 x 2 seats x 100";
  poker::seat(1).allin = 0;
  for (int hand = 2; hand <= 40; ++hand) {
    cg().gs.gamecount = hand;
    poker::aggression();
  }
  EXPECT_EQ(b.aggression, 0) << "the all-ins have left the history";
}

// The speed option hurries the game's clock, the card and chip flights and the speech texts
// while seat 1 is not in the hand, and never while it plays; with the test-play flag the
// display duration "Minimal" hurries the computer seats' hands even while seat 1 plays.
TEST_F(PokerMatch, ThePlayHurriesByTheSpeedOptionWhileSeat1IsOut) {
  newhand({100, 100, 100});
  const central::TGameHooks& h = central::gamehooks(central::gidpoker);
  ASSERT_TRUE(h.stepspeed && h.outspeed);
  const TEnvParam saved = envparam();
  struct Case {
    int speed, status, testplay, showtime;
    bool out;
    float step;
  };
  const Case cases[] = {{3, 1, 0, 3, false, 1.0f}, {3, 2, 0, 3, true, 2.8f}, {2, 2, 0, 3, true, 1.7f},
                        {2, 0, 0, 6, true, 1.7f},  {1, 2, 0, 3, true, 1.0f}, {2, 1, 0, 6, false, 1.0f},
                        {3, 1, 1, 6, true, 2.8f},  {3, 1, 1, 5, false, 1.0f}, {2, 0, 1, 1, true, 1.7f}};
  for (const Case& c : cases) {
    SCOPED_TRACE("speed " + std::to_string(c.speed) + ", seat 1 status " + std::to_string(c.status) +
                 ", test play " + std::to_string(c.testplay) + ", display duration " + std::to_string(c.showtime));
    poker::block().speed = c.speed;
    poker::block().testplay = uint8_t(c.testplay);
    envparam().showtime = c.showtime;
    poker::seat(1).status = uint8_t(c.status);
    EXPECT_EQ(poker::playerisout(), c.out);
    EXPECT_FLOAT_EQ(h.stepspeed(), c.step);
    EXPECT_FLOAT_EQ(h.outspeed(), c.out ? c.step : 0.0f);
  }
  envparam() = saved;
}

// The option "Offizielle Pokerbegriffe verwenden (Englisch)" (the block's German-terms byte)
// names the actions and the hands of the running match.
TEST_F(PokerMatch, TheTermsOptionNamesActionsAndHands) {
  newhand({100, 100});
  pokerchips::chipoptions().abbreviation = 3;
  pokerchips::THandValue pair;
  pokerchips::evaluatehand(pokertest::cards("Jc Jd"), false, pair);
  struct Case {
    uint8_t german;
    const char *fold, *allin, *hand;
  };
  const Case cases[] = {{1, "Passen", "Alles setzen", "Paar"}, {0, "Fold", "All-In", "Pair"}};
  for (const Case& c : cases) {
    poker::block().germanterms = c.german;
    EXPECT_EQ(pokerchips::actiontext(3), c.fold);
    EXPECT_EQ(pokerchips::actiontext(4), c.allin);
    EXPECT_EQ(pokerchips::handname(pair).rfind(c.hand, 0), 0u) << pokerchips::handname(pair);
  }
}

TEST_F(PokerMatch, HighscoreLinesAndTheSixSeatTable) {
  struct Case {
    int place, strength, games;
    const char* line;
  };
  const Case cases[] = {
      {0, 3, 14, "1. Platz nach 14 Spielen (Profi)"},
      {2, 2, 1, "2. Platz nach 1 Spiel (Normal)"},
      {6, 1, 37, "6. Platz nach 37 Spielen (Anf\xE4nger)"},
      {3, 3, 1200, "3. Platz nach 499 Spielen (Profi)"},
      {0, 2, 700, "1. Platz nach 499 Spielen (Normal)"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(poker::highscoreentry(poker::packhighscore(c.place, c.strength, c.games)), c.line) << c.games;
  EXPECT_EQ(poker::highscoreentry(0), "-");
  newhand({100, 100, 100, 100});
  cg().gs.hsvalue[1] = poker::packhighscore(0, 3, 20);
  std::string text = "x";
  poker::highscoretext(text);
  EXPECT_EQ(text, "") << "fewer than six seats enter no highscore";
}

TEST_F(PokerMatch, ShowdownRemarksOfTheWinnerAndTheLoser) {
  struct Case {
    const char* what;
    int32_t start, winnings, stake, othersstake;  // seat 1 wins, seat 2 loses its stake
    double chance1, chance2;                      // percent
    float expected2;
    poker::TRemark winner, loser;
  };
  // Big blind 2, every seat holding 100 chips besides its stake.
  const Case cases[] = {
      {"small pot: no remark", 100, 6, 10, 2, 50, 50, 0, {}, {}},
      {"ten big blinds, a modest chance", 100, 20, 10, 2, 45, 50, 0, {1, 1, 90}, {}},
      {"the start chips won against the odds", 50, 50, 10, 2, 30, 50, 0, {2, 1, 98}, {}},
      {"thirty big blinds", 100, 60, 10, 2, 55, 50, 0, {3, 1, 92}, {}},
      {"three times its means, a favourite", 1000, 330, 10, 2, 80, 50, 0, {3, 1, 86}, {}},
      {"a loser of twenty big blinds that was ahead", 100, 20, 10, 40, 50, 80, 8, {1, 1, 90}, {13, 2, 100}},
      {"a loser of twelve big blinds", 100, 20, 10, 24, 50, 50, 8, {1, 1, 90}, {12, 2, 92}},
      {"a loser of six big blinds with little hope", 100, 20, 10, 12, 50, 20, 8, {1, 1, 90}, {11, 2, 80}},
      {"a loser that expected little", 100, 20, 10, 40, 50, 80, 3, {1, 1, 90}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    newhand({100, 100, 100});
    central::TPokerBlock& b = poker::block();
    b.startchips = c.start;
    central::TPokerSeat& w = poker::seat(1);
    central::TPokerSeat& l = poker::seat(2);
    w.winnings = c.winnings;
    w.potpass = 1;
    w.stake = c.stake;
    w.winchance = float(c.chance1 * 2.55);
    l.stake = c.othersstake;
    l.winchance = float(c.chance2 * 2.55);
    l.expected = c.expected2;
    poker::seat(3).status = 2;  // folded
    const poker::TRemark rw = poker::winnerremark(), rl = poker::loserremark();
    EXPECT_EQ(rw.code, c.winner.code);
    if (c.winner.code) {
      EXPECT_EQ(rw.seat, c.winner.seat);
      EXPECT_EQ(rw.rating, c.winner.rating);
    }
    EXPECT_EQ(rl.code, c.loser.code);
    if (c.loser.code) {
      EXPECT_EQ(rl.seat, c.loser.seat);
      EXPECT_EQ(rl.rating, c.loser.rating);
    }
  }
}

}  // namespace
