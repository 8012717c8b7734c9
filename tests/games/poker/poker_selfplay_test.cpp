// Poker played by computer seats without a window: matches one after the other, six seats
// and two, no limit, pot limit and fixed limit in turn; every hand passes the game's own check
// (its points sum to 0, the seats and the pot keep every chip, places are given once), the
// same seed plays the same hands, and the computer players keep their signature.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <utility>

#include "core/central.h"
#include "core/controller.h"
#include "core/gamehooks.h"
#include "core/gameplayable.h"
#include "games/poker/clusterer.h"
#include "games/poker/pokerflow.h"
#include "games/poker/pokermatch.h"
#include "platform/sys/files.h"
#include "shell/selfplay.h"
#include "tests/support/selfplayrun.h"

namespace {

using central::cg;

class PokerSelfPlay : public testsupport::SelfPlayTest {
 protected:
  static selfplay::TOptions options(int games, uint32_t seed, const std::string& strength) {
    return SelfPlayTest::options("poker", games, seed, strength);
  }
};

TEST_F(PokerSelfPlay, TheSameSeedPlaysTheSameTwoHundredHands) {
  const selfplay::TOptions o = options(200, 4711, "3,1,2,1");
  const selfplay::TResult first = playtwice(o);
  EXPECT_EQ(selfplay::line(o, first).rfind("selfplay poker games=200 deals/s=", 0), 0u);
}

// Every strength plays hands of matches at both table sizes and in every limit kind; the
// game's own check (the self-play's) passes after every hand.
TEST_F(PokerSelfPlay, EveryStrengthPlaysMatchesOfSixSeatsAndTwoInEveryLimit) {
  std::set<std::pair<int, int>> tables;  // seats, limit kind
  for (const char* strength : {"1", "2", "3"}) {
    central::resetworld();
    selfplay::registergames();
    selfplay::TRun run(options(100, 5, strength));
    int matches = 0;
    while (run.playgame()) {
      tables.insert({poker::players(), poker::limitkind()});
      matches += cg().gs.matchover;
    }
    const selfplay::TResult r = run.result();
    ASSERT_TRUE(r.ok()) << strength << ": " << r.problems.front();
    EXPECT_EQ(r.games, 100) << strength;
    EXPECT_GE(matches, 2) << strength;
  }
  for (int seats : {6, 2})
    for (int limit : {1, 2, 3}) EXPECT_TRUE(tables.count({seats, limit})) << seats << " seats, limit kind " << limit;
  EXPECT_TRUE(central::selfplayable(central::gidpoker));
  EXPECT_TRUE(central::playable(central::gidpoker)) << "the main menu starts Poker in the window";
}

// The check finds a hand whose points, chips or places are wrong.
TEST_F(PokerSelfPlay, TheGamesCheckFindsAFault) {
  selfplay::TRun run(options(3, 9, "2"));
  while (run.playgame()) {
  }
  ASSERT_TRUE(run.result().ok()) << run.result().problems.front();
  central::TGameResult r;
  for (int s = 1; s <= poker::players(); ++s) r.points[s] = poker::seat(s).winnings - poker::seat(s).stake;
  EXPECT_EQ(poker::selfplaycheck(r), "");
  central::TGameResult shifted = r;
  shifted.points[1] += 1;
  EXPECT_NE(poker::selfplaycheck(shifted), "");
  poker::block().startchips += 1;
  EXPECT_NE(poker::selfplaycheck(r), "") << "a chip lost";
  poker::block().startchips -= 1;
  central::TPokerSeat& out = poker::seat(2);
  out.status = 0;
  out.finalplace = 1;
  EXPECT_NE(poker::selfplaycheck(r), "") << "a seat out on a place of the seats still playing";
}

// A run starts with the case base the program ships (the data folder's, read as a first start
// has it, and never written); --learn 0 starts it empty; --learn L first teaches an empty base
// in a seeded pass (learning mode 1) and the run plays with the cases learnt. Each plays the
// same line twice, and the three play otherwise.
TEST_F(PokerSelfPlay, ARunStartsWithTheShippedBaseOrAnEmptyOrALearntOne) {
  struct Emptied {
    ~Emptied() { central::gamehooks(central::gidpoker).selfplaylearning(false, true); }
  } emptied;
  const std::optional<std::string> file = sys::read_file(sys::data_folder() + "brain.txt");
  ASSERT_TRUE(file) << "the build ships the case base";
  pokerki::tClusterer shipped(std::string(), false);
  ASSERT_TRUE(shipped.parse(*file));
  EXPECT_GT(shipped.count, 1000) << "a base learnt by the build";

  const selfplay::TOptions asshipped = options(40, 17, "3,1,2,1");
  EXPECT_EQ(asshipped.learn, selfplay::shippedmemory);
  const std::string withbase = selfplay::signature(selfplay::line(asshipped, playtwice(asshipped)));
  ASSERT_TRUE(pokerki::clusterer);
  EXPECT_EQ(pokerki::clusterer->count, shipped.count);
  EXPECT_EQ(pokerki::clusterer->image(), *file);
  EXPECT_EQ(pokerki::clusterer->learning, 0) << "the run itself does not learn";
  EXPECT_TRUE(pokerki::clusterer->filename.empty()) << "nothing is written back";

  auto parsed = [](const std::string& learn) {
    selfplay::TOptions o;
    std::string error;
    EXPECT_TRUE(selfplay::parse({"--selfplay", "poker", "--games", "40", "--seed", "17", "--strength", "3,1,2,1",
                                 "--learn", learn},
                                o, error))
        << error;
    return o;
  };
  const selfplay::TOptions empty = parsed("0");
  const std::string plain = selfplay::signature(selfplay::line(empty, playtwice(empty)));
  EXPECT_EQ(pokerki::clusterer->count, 0);
  const selfplay::TOptions learnt = parsed("60");
  EXPECT_EQ(learnt.learn, 60);
  const std::string taught = selfplay::signature(selfplay::line(learnt, playtwice(learnt)));
  EXPECT_GT(pokerki::clusterer->count, 0) << "the pass learnt cases";
  EXPECT_EQ(pokerki::clusterer->learning, 0) << "the run itself does not learn";
  EXPECT_NE(taught, plain);
  EXPECT_NE(withbase, plain);
  EXPECT_NE(withbase, taught);
  EXPECT_EQ(selfplay::signature(selfplay::line(asshipped, selfplay::play(asshipped))), withbase)
      << "whatever the run before learnt";
}

// The learning pass is Poker's: a game whose players do not learn refuses it, as does a
// count out of range.
TEST_F(PokerSelfPlay, TheLearningPassIsRefusedWhereNothingLearns) {
  struct Case {
    std::string game, learn;
    bool taken;
  };
  const Case cases[] = {{"poker", "0", true}, {"poker", "10000000", true}, {"poker", "-1", false},
                        {"poker", "x", false}, {"schafkopf", "5", false}, {"schafkopf", "0", true}};
  for (const Case& c : cases) {
    selfplay::TOptions o;
    std::string error;
    EXPECT_EQ(selfplay::parse({"--selfplay", c.game, "--games", "1", "--seed", "1", "--learn", c.learn}, o, error),
              c.taken)
        << c.game << " --learn " << c.learn << ": " << error;
  }
}

// The computer players' signature, pinned: a change of any Poker move (or of the rules behind
// it, or of the shipped case base they start with) changes this line, and a deliberate change
// of play writes the new line here. The first line plays with an empty base.
TEST_F(PokerSelfPlay, TheComputerPlayersKeepTheirSignature) {
  struct Case {
    int learn;
    std::string strength, line;
  };
  const Case cases[] = {
      {0, "2", "selfplay poker games=100 checksum=29a5effafccc1afc scores=50,156,150,244"},
      {selfplay::shippedmemory, "3,1,2,1", "selfplay poker games=100 checksum=e65ae84bc6bfcb36 scores=84,216,0,0"},
  };
  for (const Case& c : cases) {
    selfplay::TOptions o = options(100, 42, c.strength);
    o.learn = c.learn;
    const selfplay::TResult r = selfplay::play(o);
    ASSERT_TRUE(r.ok()) << r.problems.front();
    EXPECT_EQ(selfplay::signature(selfplay::line(o, r)), c.line);
  }
}

}  // namespace
