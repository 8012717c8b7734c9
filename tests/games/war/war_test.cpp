// War: the deal, the battle rules, the wars and their count, a game saved in the middle of a
// war, a damaged block, and the self-play with every game decided and every card kept.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>

#include "core/controller.h"
#include "core/gamehooks.h"
#include "core/glu.h"
#include "core/gsimage.h"
#include "core/instantmotions.h"
#include "core/outside.h"
#include "core/savegame.h"
#include "core/setup.h"
#include "core/skat_1.h"
#include "games/war/war.h"
#include "games/war/war_hooks.h"
#include "platform/sys/binio.h"
#include "shell/selfplay.h"
#include "tests/games/gametest.h"
#include "tests/support/tempdir.h"
#include "tests/support/world.h"

namespace {

using central::cg;
using namespace typen;

// Every seat the computer's; drive() gives up once the game is over.
class War : public gametest::Game {
 protected:
  War()
      : gametest::Game({.registergame = war::registergame,
                        .seed = 23,
                        .corerules = true,
                        .framelimit = 200000,
                        .stopatgameover = true}) {}
  // The jokers and the number of wars go into the block before newgame(), because the deal already
  // depends on them. A warstowin of 0 leaves running out of cards as the only way to lose.
  void newmatch(bool jokers, int warstowin) {
    war::block().jokers = jokers;
    war::block().warstowin = warstowin;
    cg().newgame(central::gidwar, false);
    cg().setmenubutton(1);
    for (int s = 1; s <= 6; ++s) cg().seat[s].kind = 1;
  }
  // The last rank listed ends up on top, the end a pile is played from. Suits cycle 2, 3, 4, 1
  // with the position. Just the card of a slot is replaced, so place and motion stay, and an empty
  // list leaves an empty pile.
  static void lay(int stack, std::initializer_list<int> ranks) {
    typen::TSpieler& p = glu::stacks()[stack];
    int i = 0;
    for (int r : ranks) {
      ++i;
      p.slot[i].card = skat_1::makecard(r, 1 + i % 4);
    }
    p.anz = i;
  }
  // Sums stacks 1 to 20, so a card counts wherever it lies: draw, won or battle pile. A total that
  // differs from the deck means a card was lost or doubled.
  static int cards() {
    int n = 0;
    for (int s = 1; s <= 20; ++s) n += glu::stacks()[s].anz;
    return n;
  }
  // The battle about to be compared: both cards played.
  static bool compared() {
    // Stops one step ahead of the comparison, so that a test can ask iswar() itself while the two
    // cards lie open on the battle piles.
    const central::TGameState& g = cg().gs;
    return g.phase == central::kPhasePlay && war::block().stage == war::stNext && g.substep == 2;
  }
};

TEST_F(War, WithJokersEachSeatGetsTwentySevenCards) {
  for (bool jokers : {false, true}) {
    fresh();
    newmatch(jokers, 3);
    ASSERT_TRUE(drive([] { return cg().gs.phase == central::kPhasePlay; }));
    // The deck is split evenly: 52 cards give 26 each, the two jokers make it 54 and 27.
    EXPECT_EQ(glu::stacks()[1].anz, jokers ? 27 : 26);
    EXPECT_EQ(glu::stacks()[2].anz, jokers ? 27 : 26);
  }
}

// While the tutorial runs the game is the lessons' one, without jokers whatever the player
// chose; outside it the player's choice stands.
TEST_F(War, TheTutorialPlaysWithoutJokers) {
  for (const bool tutorial : {false, true}) {
    fresh();
    // Set before the match starts, since the deal decides whether jokers are in. The flag is
    // cleared again at the end of the pass.
    cg().settutorial(tutorial);
    newmatch(true, 3);
    ASSERT_TRUE(drive([] { return cg().gs.phase == central::kPhasePlay; }));
    EXPECT_EQ(glu::stacks()[1].anz, tutorial ? 26 : 27) << tutorial;
    cg().settutorial(false);
  }
}

TEST_F(War, TheBattleRulesDecideWarsAndWinners) {
  newmatch(true, 3);
  ASSERT_TRUE(drive([] { return cg().gs.phase == central::kPhasePlay; }));
  struct Case {
    const char* what;
    int one, two, draw1, draw2;
    bool war;
    int winner;
  };
  // The winner is checked in the war rows too, as battlewinner() gives its answer whatever iswar()
  // says. On equal ranks the pile sizes decide: 5 against 5 goes to seat 1, 3 against 5 to seat 2.
  // In the last row seat 2 has nothing left to lay, so the tie is settled at once, 5 cards against
  // 0.
  const Case cases[] = {
      {"the higher card wins", rKing, r10, 5, 5, false, 1},
      {"the ace beats the king", rKing, rAce, 5, 5, false, 2},
      {"equal ranks start a war", r9, r9, 5, 5, true, 1},
      {"a tie goes to seat 2 with the larger draw pile", r9, r9, 3, 5, true, 2},
      {"a joker on top starts a war", rJoker, r2, 5, 5, true, 1},
      {"a joker on the other top too", r3, rJoker, 5, 5, true, 2},
      {"no war a seat without cards cannot feed", r9, r9, 5, 0, false, 1},
  };
  for (const Case& c : cases) {
    lay(war::battlepile(1), {c.one});
    lay(war::battlepile(2), {c.two});
    // Setting the counts is enough here; the slots keep the cards they had. The won piles are
    // emptied as well, so that a draw pile of 0 really means a seat without any card.
    glu::stacks()[war::drawpile(1)].anz = c.draw1;
    glu::stacks()[war::drawpile(2)].anz = c.draw2;
    glu::stacks()[war::wonpile(1)].anz = glu::stacks()[war::wonpile(2)].anz = 0;
    EXPECT_EQ(war::iswar(), c.war) << c.what;
    EXPECT_EQ(war::battlewinner(), c.winner) << c.what;
  }
}

TEST_F(War, AWarLaysThreeCardsDownAndALastCardPlaysFaceUp) {
  newmatch(false, 0);
  ASSERT_TRUE(drive([] { return cg().gs.phase == central::kPhasePlay; }));
  // The kings tie. Seat 1 then lays 10, 9 and 8 face down and the 7 face up, while seat 2 has just
  // its 2 to turn up. The 7 wins, and seat 2 is out of cards.
  lay(war::drawpile(1), {r5, r6, r7, r8, r9, r10, rKing});   // played from the top: king first
  lay(war::drawpile(2), {r2, rKing});
  glu::stacks()[war::wonpile(1)].anz = glu::stacks()[war::wonpile(2)].anz = 0;
  ASSERT_TRUE(drive(compared));
  ASSERT_TRUE(war::iswar());
  // The piles are counted at this stage because the battle's cards still lie there; once it is
  // settled they go to the winner.
  ASSERT_TRUE(drive([] { return war::block().stage == war::stShow; }));
  // Seat 1 laid three face down and one up; seat 2 had one card left and played it face up.
  EXPECT_EQ(glu::stacks()[war::battlepile(1)].anz, 5);
  EXPECT_EQ(glu::stacks()[war::battlepile(2)].anz, 2);
  ASSERT_TRUE(finish());
  // A negative number names the seat that ran out of cards, a positive one the seat that won
  // enough wars. All 9 cards laid above must still be there, now with seat 1.
  EXPECT_EQ(war::decidedseat(), -2);
  EXPECT_EQ(cards(), 9);
}

TEST_F(War, WarsCountByTheirCardsAndTheThirdEndsTheGame) {
  newmatch(false, 3);
  ASSERT_TRUE(drive([] { return cg().gs.phase == central::kPhasePlay; }));
  central::TWarBlock& b = war::block();
  struct Case {
    int won, wars;
  };
  // The settling of a battle seat 1 won, no question open.
  const auto settle = [&](int won) {
    // An open menu, queued moves or an answer still due would keep the next step from reaching the
    // settling, so all of them are cleared before the stage is set.
    cg().hideactionmenu();
    cg().clearmoves();
    cg().gs.pending = 0;
    b.answerdue = 0;
    b.cardswon = won;
    b.winner = 1;
    b.stage = war::stSettle;
    cg().gs.substep = 0;
  };
  // A plain battle brings 2 cards and each full war adds 8, four from either seat. So 10 cards are
  // one war, 18 are two and 26 are three.
  for (const Case& c : {Case{2, 0}, Case{10, 1}, Case{18, 2}, Case{26, 3}}) {
    b.wars[1] = 0;
    settle(c.won);
    cg().step();
    EXPECT_EQ(b.wars[1], c.wars) << c.won << " cards";
  }
  // With two wars on the account, a battle of 10 cards adds the third and reaches warstowin. The
  // recorded score of seat 1 is its number of wars.
  b.wars[1] = 2;
  settle(10);
  ASSERT_TRUE(finish());
  EXPECT_EQ(b.wars[1], 3);
  EXPECT_EQ(war::decidedseat(), 1);
  EXPECT_EQ(cg().lookup201(cg().gs.gamecount, 1), 3);
}

TEST_F(War, AGameSavedInTheMiddleOfAWarGoesOnAsTheUnsavedOne) {
  testsupport::TempDir dir;
  gtool::gamerandom().pin(4711);
  newmatch(true, 6);
  ASSERT_TRUE(drive([] { return war::block().stage == war::stWar; }));
  const std::string path = dir.file("war");
  // The two calls report success in opposite ways: savegame() with false, loadgame() further down
  // with true.
  ASSERT_FALSE(cg().savegame(path, "war", true));
  // Random generator and clock are copied at the moment of saving, as playing on to the reference
  // result advances both. The loaded game gets them back and so draws the same numbers.
  const gtool::TRandom game = gtool::gamerandom();
  const uint64_t at = clock;
  ASSERT_TRUE(finish());
  const std::string reference = std::to_string(war::block().wars[1]) + ":" + std::to_string(war::block().wars[2]) +
                                ":" + std::to_string(war::block().battles);
  fresh();
  gtool::gamerandom() = game;
  clock = at;
  cg().gameid = central::gidwar;
  ASSERT_TRUE(cg().loadgame(path));
  cg().restoreview();
  for (int s = 1; s <= 6; ++s) cg().seat[s].kind = 1;
  EXPECT_EQ(war::block().stage, war::stWar);
  ASSERT_TRUE(finish());
  EXPECT_EQ(std::to_string(war::block().wars[1]) + ":" + std::to_string(war::block().wars[2]) + ":" +
                std::to_string(war::block().battles),
            reference);
  EXPECT_EQ(cards(), 54);
}

TEST_F(War, ABlockOutOfItsRangesIsRefusedAndChangesNothing) {
  newmatch(true, 3);
  ASSERT_TRUE(drive([] { return cg().gs.phase == central::kPhasePlay; }));
  central::TGameState loaded;
  struct Case {
    const char* what;
    std::function<void(central::TWarBlock&)> damage;
  };
  const Case cases[] = {
      {"ten wars to win", [](central::TWarBlock& b) { b.warstowin = 10; }},
      {"a stage of 9", [](central::TWarBlock& b) { b.stage = 9; }},
      {"a third seat", [](central::TWarBlock& b) { b.winner = 3; }},
  };
  for (const Case& c : cases) {
    // The damaged block is written out and the live one put back at once, so each image carries a
    // single fault and the next case starts from a valid block.
    central::TWarBlock saved = war::block();
    c.damage(war::block());
    sys::ByteWriter bad(central::gsbytes);
    central::writegamestate(bad, 0, cg().gs, central::gidwar);
    war::block() = saved;
    // 77 is a mark in the target state: if it survives, the refused read has written nothing into
    // the block.
    central::gameblock<central::TWarBlock>(loaded).battles = 77;
    EXPECT_FALSE(central::readgamestate(sys::ByteReader(bad.data()), 0, loaded, central::gidwar)) << c.what;
    EXPECT_EQ(central::gameblock<central::TWarBlock>(loaded).battles, 77) << c.what;
  }
}

// The record's check after a self-played game: a game played to its end holds; a card gone,
// a game nobody has won and a score other than the wars won are each found.
TEST_F(War, TheSelfPlayCheckFindsALostCardAnUndecidedGameAndAWrongScore) {
  struct Case {
    const char* what;
    std::function<void(central::TGameResult&)> spoil;
    const char* finds;  // a word of the check's answer; empty: the game holds
  };
  // Each spoiling touches one thing. With warstowin at 0 the wars no longer decide, and as both
  // seats still hold cards, nobody has won by cards either.
  const Case cases[] = {
      {"as played", [](central::TGameResult&) {}, ""},
      {"a card gone", [](central::TGameResult&) { --glu::stacks()[war::drawpile(1)].anz; }, "Karten"},
      {"nobody won", [](central::TGameResult&) { war::block().warstowin = 0; }, "nicht entschieden"},
      {"a wrong score", [](central::TGameResult& r) { ++r.points[2]; }, "Kriege"},
  };
  for (const Case& c : cases) {
    fresh();
    newmatch(false, 3);
    ASSERT_TRUE(finish()) << c.what;
    // Decided by the wars: both seats still hold cards.
    ASSERT_GT(war::decidedseat(), 0) << c.what;
    // Takes the winner's draw and won piles off the total; what remains lies outside them. Without
    // this the undecided case could still count as won by cards.
    ASSERT_GT(cards() - glu::stacks()[war::drawpile(war::decidedseat())].anz -
                  glu::stacks()[war::wonpile(war::decidedseat())].anz,
              0)
        << c.what;
    central::TGameResult r;
    for (int s = 1; s <= 2; ++s) r.points[s] = cg().lookup201(cg().gs.gamecount, s);
    // Runs after the result is filled from the score table, so a spoiled score differs from the
    // wars in the block.
    c.spoil(r);
    const std::string problem = war::selfplaycheck(r);
    if (*c.finds == 0)
      EXPECT_EQ(problem, "") << c.what;
    else
      EXPECT_NE(problem.find(c.finds), std::string::npos) << c.what << ": " << problem;
  }
}

class WarSelfPlay : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::resetworld();
    selfplay::registergames();
  }
  void TearDown() override { testsupport::resetworld(); }
};

TEST_F(WarSelfPlay, TwoHundredGamesAreEachDecidedWithEveryCardKept) {
  std::string signatures[3];
  for (int strength = 1; strength <= 3; ++strength) {
    testsupport::resetworld();
    selfplay::registergames();
    selfplay::TOptions o;
    std::string error;
    ASSERT_TRUE(selfplay::parse({"--selfplay", "war", "--games", "200", "--seed", "9", "--strength",
                                 std::to_string(strength)},
                                o, error))
        << error;
    {
      // The inner scope ends this run before play() below starts another one. Playing game by game
      // lets the piles be counted after each game, not just at the end of the match.
      selfplay::TRun run(o);
      for (bool more = true; more;) {
        more = run.playgame();
        // A game that stopped short of its end leaves the loop; the run's own result then has to
        // report the problem.
        if (cg().gs.phase != central::kPhaseGameOver) break;
        int n = 0;
        for (int s = 1; s <= 20; ++s) n += glu::stacks()[s].anz;
        ASSERT_EQ(n, war::decksize()) << "game " << cg().gs.gamecount;
        // Either sign will do here: won by wars or by the other seat running out of cards.
        ASSERT_NE(war::decidedseat(), 0) << "game " << cg().gs.gamecount;
      }
      const selfplay::TResult r = run.result();
      ASSERT_TRUE(r.ok()) << r.problems.front();
      EXPECT_EQ(r.games, 200);
    }
    const selfplay::TResult again = selfplay::play(o);
    signatures[strength - 1] = selfplay::signature(selfplay::line(o, again));
    // The same seed plays the same match.
    testsupport::resetworld();
    // The second match starts from a reset world, the first from what the run above left behind;
    // both must give the same signature.
    selfplay::registergames();
    EXPECT_EQ(selfplay::signature(selfplay::line(o, selfplay::play(o))), signatures[strength - 1]);
  }
  // One way of playing: every strength plays the same games.
  const auto games = [](const std::string& s) { return s.substr(s.find("checksum")); };
  // The comparison starts at the word "checksum", leaving out whatever stands before it. Should
  // the word be missing, substr() throws and the test fails.
  EXPECT_EQ(games(signatures[0]), games(signatures[1]));
  EXPECT_EQ(games(signatures[1]), games(signatures[2]));
}

}  // namespace
