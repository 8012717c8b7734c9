// The score of a Rommé or Gin Rummy hand, the end of the match, Gin Rummy's bonuses, and a Gin
// Rummy hand saved after a knock that plays on as it would have.
#include <gtest/gtest.h>

#include "core/results.h"
#include "tests/games/romme/rommeflow.h"
#include "tests/support/savedrun.h"
#include "tests/support/tempdir.h"

namespace rommetest {
namespace {

// Scores prepared hands and compares the points booked for each seat, then plays one Gin Rummy
// hand through its questions to the end. Most tests call start first, write options and cards into
// the game state, and call scorehand or matchover directly. The points of a hand are read back by
// game number and seat, while the match's end is judged from the running totals and the limits in
// the block. The last test plays the same hand twice, once with a save and load in the middle, and
// compares the endings.
class RommeScore : public Flow {};

TEST_F(RommeScore, AHandIsScored) {
  struct Case {
    const char* what;
    bool gin, plus;
    int players;
    const char* hands[3];
    const char* melds1;  // seat 1's meld, "" none
    const char* melds2;
    // The first two matter to the Rommé rows, the knocker to the Gin rows; the other rows leave
    // them at 0.
    int lastdiscarder, drawnsize, knocker;
    // Seat 1 comes first. With two players the third value is not compared.
    int points[3];
  } const cases[] = {
      {"Rommé plus: the melds count, not the hand", false, true, 3, {"Kd", "", "Ah 2s"}, "7c 8c 9c", "Qd Kd Ad", 2, 6, 0,
       {15, 35, 0}},
      {"Rommé minus: the others' hands", false, false, 3, {"Kd 7h", "", "Ah *1"}, "7c 8c 9c", "", 2, 6, 0,
       {-15, 0, -30}},
      {"Rommé minus: a whole hand doubles", false, false, 3, {"Kd 7h", "", "Ah *1"}, "", "7c 8c 9c", 2, 14, 0,
       {-30, 0, -60}},
      {"Gin: the knocker's lower deadwood", true, false, 2, {"3c", "Kd 7h", ""}, "", "", 0, 0, 1, {14, 0, 0}},
      {"Gin: equal deadwood is an undercut", true, false, 2, {"4c", "4d", ""}, "", "", 0, 0, 1, {0, 25, 0}},
      {"Gin: a gin against 31", true, false, 2, {"", "Kd Ks Ah Tc", ""}, "", "", 0, 0, 1, {56, 0, 0}},
      {"Gin: the other seat knocked and lost", true, false, 2, {"2c", "5d", ""}, "", "", 0, 0, 2, {28, 0, 0}},
  };
  // In the first row seat 2 gets 10 + 10 + 15 = 35 for its meld. With a drawnsize of 14 the
  // penalties of 15 and 30 double. In Gin, 17 against 3 gives 14, an undercut adds 25 to the
  // difference (5 - 2 + 25 = 28), and a gin adds 25 to 31.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    start(c.gin, c.players);
    block().pluspoints = c.plus ? 1 : 0;
    block().jokervalue = 15;
    for (int s = 1; s <= c.players; ++s) fill(s, c.hands[s - 1]);
    if (*c.melds1) laymeld(1, c.melds1);
    if (*c.melds2) laymeld(2, c.melds2);
    block().lastdiscarder = c.lastdiscarder;
    block().drawnsize = c.drawnsize;
    if (c.gin) {
      // The hand must count as knocked, with the discard made and the answer given; without a
      // knock Gin scores nobody.
      block().knocked = block().knockdiscarded = block().knockanswered = 1;
      block().knocker = c.knocker;
    }
    romme::scorehand();
    // The points are looked up under game 1, so start must have reset the count for each row.
    ASSERT_EQ(gs().gamecount, 1);
    for (int s = 1; s <= c.players; ++s) EXPECT_EQ(cg().lookup201(1, s), c.points[s - 1]) << "seat " << s;
  }
}

TEST_F(RommeScore, GinRummyWithoutAKnockScoresNobody) {
  start(true, 2);
  fill(1, "Kd");
  fill(2, "Qd");
  block().stockout = 1;
  romme::scorehand();
  EXPECT_EQ(cg().lookup201(1, 1), 0);
  EXPECT_EQ(cg().lookup201(1, 2), 0);
  // The hand still reaches its end phase although no points were given.
  EXPECT_EQ(cg().gs.phase, 5);
  // Its winner field names seat 1, but no win is heard.
  const auto& sound = central::gamerecord(central::gidromme).winsound;
  // The hook can be empty, so it is checked before it is called.
  ASSERT_TRUE(sound);
  central::TGameResult r;
  r.winner = 1;
  EXPECT_FALSE(sound(r));
  // The same result now gives a sound: the hook looks at the block's knock as well as at the
  // winner.
  block().knocked = 1;
  EXPECT_TRUE(sound(r));
}

TEST_F(RommeScore, TheMatchEndsAtItsLimits) {
  struct Case {
    const char* what;
    bool gin, plus;
    // 99999 keeps the games' limit out of reach, and a point limit of 0 means none.
    int gamelimit, pointlimit;
    int games;
    int score1, score2;
    bool over;
  } const cases[] = {
      {"penalty points reach 500", false, false, 99999, 500, 4, -120, -500, true},
      {"penalty points below 500", false, false, 99999, 500, 4, -120, -499, false},
      {"plus points reach the limit", false, true, 99999, 500, 4, 510, 20, true},
      {"Gin counts its totals as they are", true, false, 99999, 100, 3, 100, 0, true},
      {"the games' limit", false, true, 5, 0, 5, 10, 20, true},
      {"no limit", false, true, 99999, 0, 50, 10000, 20, false},
  };
  // Penalty totals are negative and count by their size, so -500 meets a limit of 500 and -499
  // does not. Gin's positive 100 meets 100 even with pluspoints off.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    start(c.gin, c.gin ? 2 : 3);
    block().pluspoints = c.plus ? 1 : 0;
    block().gamelimit = c.gamelimit;
    block().pointlimit = c.pointlimit;
    gs().gamecount = c.games;
    gs().score[1] = c.score1;
    gs().score[2] = c.score2;
    // The empty result shows that the answer comes from the totals, the game count and the block.
    EXPECT_EQ(romme::matchover(central::TGameResult{}), c.over);
  }
}

// A match won 250 to 0 in five games, each won with 50.
TEST_F(RommeScore, GinRummyBonusesAtTheMatchEnd) {
  start(true, 2);
  block().pointlimit = 250;
  for (int game = 1; game <= 5; ++game) {
    fill(1, "");
    fill(2, "Kd Ks Qh Qd Tc");
    // The meld records and the table's cards are kept apart, so both are emptied before the next
    // hand.
    central::k12().clear();
    glu::stacks()[romme::table].anz = 0;
    block().knocked = block().knockdiscarded = block().knockanswered = 1;
    block().knocker = 1;
    // Until the match is over there is no bonus text, not even just before the fifth hand is
    // scored.
    EXPECT_TRUE(romme::bonustext(0).empty());
    romme::scorehand();
    // 50 less the gin bonus of 25 is the difference; the hand's score is 75 with it.
    gs().score[1] += 50 - cg().lookup201(game, 1);
  }
  ASSERT_EQ(gs().score[1], 250);
  EXPECT_EQ(gs().matchover, 1);
  EXPECT_EQ(romme::bonuspoints(1, 0), 250);
  // Five times the 25 points taken off above.
  EXPECT_EQ(romme::bonuspoints(1, 1), 125);
  EXPECT_EQ(romme::bonuspoints(1, 2), 100);
  EXPECT_EQ(romme::bonuspoints(1, 3), 100);
  EXPECT_EQ(romme::bonuspoints(2, 1) + romme::bonuspoints(2, 2) + romme::bonuspoints(2, 3), 0);
  EXPECT_EQ(romme::bonustext(0), " " + central::linktext("f_ginrummy_inclbonus"));
}

TEST_F(RommeScore, AGinHandSavedAfterAKnockPlaysOnAlike) {
  testsupport::TempDir dir;
  std::string endings[2];
  for (const bool reload : {false, true}) {
    SCOPED_TRACE(reload ? "saved and loaded" : "played through");
    start(true, 2);
    block().draws = 2;
    fill(1, "Ac 2c 3c 4d 5d 6d 7h 8h 9h 4s");
    fill(2, "As 2s 3s Jc Jd Js Kh Kd 5c 4c");
    turnof(1, "Th Td Tc Ts 9s 8s Qh", "7c");
    // The last card of the stock's string lies on top, so seat 1 draws the queen of hearts and
    // later discards her, keeping three runs and the four of spades.
    pick(romme::talon, count(romme::talon));
    ASSERT_TRUE(waitfor(1, 71));
    press(71);
    ASSERT_TRUE(waitfor(1, 80));
    discard(1, "Qh");
    ASSERT_TRUE(waitfor(1, 125));
    select(1, "Ac 2c 3c");
    press(79);
    ASSERT_TRUE(waitfor(1, 125));
    // One of the knocker's three runs is down at this point, so the save has to carry a
    // half-finished laying down as well as the knock.
    if (reload) {
      ASSERT_TRUE(testsupport::reloadfresh(central::gidromme, dir.file("gin"), clock, [this] { start(true, 2); }));
      cg().setmenubutton(1);
      EXPECT_EQ(block().knocked, 1);
      EXPECT_EQ(block().knocker, 1);
      ASSERT_TRUE(waitfor(1, 125));
    }
    for (const char* meld : {"4d 5d 6d", "7h 8h 9h"}) {
      select(1, meld);
      press(79);
      ASSERT_TRUE(waitfor(1, 125));
    }
    // Ends the knocker's laying down and hands the question to the other seat.
    press(0);
    ASSERT_TRUE(waitfor(2, 125));
    for (const char* meld : {"As 2s 3s", "Jc Jd Js"}) {
      select(2, meld);
      press(79);
      ASSERT_TRUE(waitfor(2, 125));
    }
    // The four of spades? It is the knocker's; the five and four of clubs go nowhere.
    press(0);
    ASSERT_TRUE(drive([] { return gs().phase == central::kPhaseGameOver; })) << state();
    // Cards left and points go into one string, so a difference in either shows when the two
    // endings are compared.
    endings[reload] = held(1) + "|" + held(2) + "|" + std::to_string(cg().lookup201(1, 1)) + "/" +
                      std::to_string(cg().lookup201(1, 2));
  }
  // Knocker 4, the other seat 10 + 10 + 5 + 4: the knocker wins 25.
  EXPECT_EQ(endings[0], "4s|Kh Kd 5c 4c|25/0");
  // The line above fixes the right result for the hand played through; this one holds the loaded
  // hand to it.
  EXPECT_EQ(endings[0], endings[1]);
}

}  // namespace
}  // namespace rommetest
