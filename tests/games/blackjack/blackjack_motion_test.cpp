// Blackjack driven by the table view's own motion driver, frame by frame, as in the window:
// the cards gathered after a settled hand go under the shoe and slide to their places while
// the next seat is asked, and a card it takes is dealt from the shoe before they are done.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tableview/cardmotion.h"
#include "tableview/tablelayout.h"
#include "tableview/tableview.h"
#include "tests/games/blackjack/blackjacktest.h"
#include "tests/tableview/testview.h"

namespace {

using blackjacktest::Game;
using central::cg;

class BlackjackMotion : public Game {
 protected:
  void SetUp() override {
    Game::SetUp();
    glu::tableview_reset_for_test();
    glu::wiretableview();
    tabletest::installview();
    frameclock.emplace(clock, 50.0f);  // frames of 20 ms
    central::install(&*frameclock);
    glu::layouttable(true);
  }
  void TearDown() override {
    glu::tableview_reset_for_test();
    Game::TearDown();
  }

  // One frame of the program: the seat's answer, the rules' step, the card motions, the
  // finished motions reported once none runs.
  void realframe() {
    clock += 20;
    answer();
    cg().step();
    glu::animatetick();
    glu::reportfinishedmotions();
  }
  // Frames until the game is over; false when it stands still on the way.
  bool playout(int limit = 60000) {
    for (int i = 0; i < limit && cg().gs.phase != central::kPhaseGameOver; ++i) realframe();
    return cg().gs.phase == central::kPhaseGameOver;
  }
  // The game's state and what its step waits for, for a failure's message.
  static std::string waiting() {
    const central::TGameState& g = cg().gs;
    return where() + ", wait " + std::to_string(g.watchsrc) + "." + std::to_string(g.watchidx) + ", moves " +
           std::to_string(glu::movecount()) + ", shoe " + std::to_string(glu::stacks()[blackjack::shoe].anz);
  }

  std::optional<testsupport::FrameClock> frameclock;
};

// Every seat draws to its bust: each busted hand is gathered and goes under the shoe, and the
// next seat's card comes off the shoe while the returned cards still slide. Several games, so
// that the shoe is kept, refilled and dealt from after returns at the bets too.
TEST_F(BlackjackMotion, ASeatDrawsWhileTheReturnedCardsStillSlideAndTheGameGoesOn) {
  blackjack::block().packs = 1;
  newmatch(4);
  play = [](int) { return int(blackjack::mvCard); };
  for (int game = 0; game < 6; ++game) {
    sys::clear_reports();
    ASSERT_TRUE(playout()) << "game " << game << ": " << waiting();
    EXPECT_TRUE(sys::recent_reports().empty()) << "game " << game << ": " << sys::recent_reports().back();
    // Nothing stays queued or waits, and every card is on the table once.
    for (int i = 0; i < 200 && glu::movecount() > 0; ++i) realframe();
    EXPECT_EQ(glu::movecount(), 0) << "game " << game;
    EXPECT_EQ(cg().gs.animwait, 0) << "game " << game;
    int cards = 0;
    for (int s = 1; s <= 20; ++s) cards += glu::stacks()[s].anz;
    EXPECT_EQ(cards, 52) << "game " << game;
    nextgame();
  }
}

}  // namespace
