// Whole Schafkopf games driven by the table view's own motion driver, frame by frame, with
// the table laid out by the table view: every card must end where the rules put it, exactly
// as when every motion ends at once.
#include <optional>
#include <string>
#include <vector>

#include "core/netport.h"
#include "tableview/cardmotion.h"
#include "tableview/tablelayout.h"
#include "tableview/tableview.h"
#include "tests/tableview/testview.h"
#include "tests/games/schafkopfflow.h"
#include "tests/support/outsidefakes.h"
#include "tableview/viewstate.h"

namespace {

using namespace shkflow;

// Every stack's cards and count, the scores and the questions asked: what a game leaves.
struct Outcome {
  std::vector<std::string> stacks;
  std::vector<int> scores;
  std::string questions;
  int doubling = 0;
};

class RealMotion : public Flow {
 protected:
  void SetUp() override {
    Flow::SetUp();
    connect();
  }
  void TearDown() override {
    glu::tableview_reset_for_test();
    Flow::TearDown();
  }
  void connect() {
    glu::tableview_reset_for_test();
    glu::wiretableview();
    tabletest::installview();
    frameclock.emplace(clock, 50.0f);  // frames of 20 ms
    central::install(&*frameclock);
  }

  // One frame of the program: the game's step, the card motions, the finished motions
  // reported to the game once none runs.
  void frame() {
    clock += 20;
    central::cg().step();
    glu::animatetick();
    glu::reportfinishedmotions();
  }
  bool drive(const std::function<bool()>& done, int limit = 60000) {
    for (int i = 0; i < limit && !done(); ++i) {
      frame();
      ++frames;
    }
    return done();
  }

  // The game of the flow test with Kontra and Re, played with `real` motions or instant ones.
  void playgame(bool real) {
    kontraregame();
    glu::layouttable(true);
    newgame(4);
    if (real) {
      ASSERT_TRUE(drive([] { return gs().phase == shk::phAuction; }));
      give(1, H1), give(2, H2), give(3, H3), give(4, H4);
      ASSERT_TRUE(drive([] { return gs().phase == central::kPhaseGameOver; }));
    } else {
      dealthen(H1, H2, H3, H4);
      ASSERT_TRUE(finish());
    }
  }

  Outcome outcome() const {
    Outcome o;
    for (int s = 1; s <= 20; ++s) {
      std::string cards = std::to_string(glu::stacks()[s].anz) + ":";
      for (int i = 1; i <= glu::stacks()[s].anz; ++i) cards += " " + show(stackcards(s).k[i]);
      o.stacks.push_back(cards);
    }
    for (int s = 1; s <= 4; ++s) o.scores.push_back(gs().score[s]);
    o.questions = questions();
    o.doubling = block().doubling;
    return o;
  }
  static std::string show(const TCard& c) { return std::to_string(c.rank) + "/" + std::to_string(c.suit); }

  int frames = 0;
  std::optional<testsupport::FrameClock> frameclock;
};

TEST_F(RealMotion, WholeDealAndGameEndWithEveryCardWhereTheRulesPutIt) {
  playgame(true);
  ASSERT_FALSE(HasFatalFailure());
  const Outcome real = outcome();
  EXPECT_EQ(glu::movecount(), 0);
  EXPECT_EQ(glu::tvs().finishedcount, 0);
  EXPECT_EQ(gs().animwait, 0);
  EXPECT_EQ(shk::cardsinhands(), 0);
  EXPECT_EQ(pile(1) + pile(2) + pile(3) + pile(4), 32);
  EXPECT_EQ(glu::stacks()[12].anz, 0);
  // Nothing still flies or waits in a slot.
  for (int s = 1; s <= 20; ++s)
    for (int i = 1; i <= 166; ++i) {
      ASSERT_EQ(glu::stacks()[s].slot[i].motion.active, 0) << s << "." << i;
      ASSERT_EQ(glu::startstacks()[s].slot[i].motion.active, 0) << s << "." << i;
    }
  // The won piles hold 32 distinct cards of the deck.
  THand all;
  for (int s = 7; s <= 10; ++s) skat_1::addall(all, stackcards(s));
  THand deck;
  shk::deckcards(deck);
  skat_1::removeeachof(deck, all);
  EXPECT_EQ(all.anz, 32);
  EXPECT_EQ(deck.anz, 0);
  // Cards took their time: a flight lasts 10 / 18 seconds, 28 frames of 20 ms.
  EXPECT_GT(frames, 32 * 28);

  // The same game with every motion ending at once leaves the same table.
  TearDown();
  SetUp();
  frames = 0;
  asked.clear();
  script.clear();
  playgame(false);
  ASSERT_FALSE(HasFatalFailure());
  const Outcome instant = outcome();
  EXPECT_EQ(real.questions, instant.questions);
  EXPECT_EQ(real.doubling, instant.doubling);
  EXPECT_EQ(real.scores, instant.scores);
  for (int s = 1; s <= 20; ++s) EXPECT_EQ(real.stacks[size_t(s - 1)], instant.stacks[size_t(s - 1)]) << "stack " << s;
}

TEST_F(RealMotion, FastDealGivesEachSeatItsHandThroughTheDriver) {
  gs().dealmode = 1;
  glu::layouttable(true);
  newgame(2);
  ASSERT_TRUE(drive([] { return gs().phase == shk::phAuction; }));
  for (int seat = 1; seat <= 4; ++seat) EXPECT_EQ(glu::stacks()[seat].anz, 8) << seat;
  EXPECT_EQ(glu::stacks()[11].anz, 0);
  EXPECT_EQ(glu::movecount(), 0);
  // The human's hand lies fanned in its start copy's places.
  for (int i = 1; i <= 8; ++i) {
    EXPECT_EQ(glu::stacks()[1].slot[i].pos.x, glu::startstacks()[1].slot[i].pos.x) << i;
    EXPECT_NE(glu::stacks()[1].slot[i].card.rank, 0) << i;
  }
  EXPECT_LT(glu::stacks()[1].slot[1].pos.x, glu::stacks()[1].slot[8].pos.x);
}

}  // namespace
