// The Schwimmen page of the option dialog: its preset read at a new match, the checked match
// limit, and the first dealer kept among the seats while the player edits the page.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/games/schwimmen/schwimmentest.h"
#include "tests/support/optionpagehost.h"

namespace {

using namespace schwimmentest;

class SchwimmenOptionPage : public Game {
 protected:
  void SetUp() override {
    Game::SetUp();
    host.emplace(central::gidschwimmen, "Schwimmen", schwimmen::optionpage);
    app = host->app.get();
    d = host->d;
  }
  void TearDown() override {
    host.reset();
    schwimmen::optionelements() = {};
    Game::TearDown();
  }
  const schwimmen::TOptionElements& e() const { return schwimmen::optionelements(); }
  int entry(int32_t list, const std::string& text) { return host->entry(list, text); }

  std::optional<testsupport::OptionPageHost> host;
  korvex::TKVXApplication* app = nullptr;
  int32_t d = 0;
};

// The preset: a random first dealer, the worst hand loses a point, ten games, three of a kind
// and swapping all allowed, four seats; a new match takes it, whatever the block held.
TEST_F(SchwimmenOptionPage, ANewMatchTakesThePage) {
  central::TSchwimmenOptions& o = schwimmen::block().options;
  o.players = 6;
  o.positive = 1;
  o.threeofakind = 0;
  o.swapall = 0;
  o.gamelimit = 3;
  cg().newgame(central::gidschwimmen, false);
  EXPECT_EQ(o.players, 4);
  EXPECT_EQ(cg().players, 4);
  EXPECT_EQ(o.positive, 0);
  EXPECT_EQ(o.threeofakind, 1);
  EXPECT_EQ(o.swapall, 1);
  EXPECT_EQ(o.gamelimit, 10);
  EXPECT_EQ(o.pointlimit, 0);
  EXPECT_EQ(o.firstdealer, 1);

  app->setchecked(d, e().gamesbox, 0);
  app->setchecked(d, e().pointsbox, 1);
  ASSERT_GT(entry(e().points, "12 Punkte"), 0);
  ASSERT_GT(entry(e().scoring, "Positiv"), 0);
  app->setchecked(d, e().swapall, 0);
  cg().newgame(central::gidschwimmen, false);
  EXPECT_EQ(o.gamelimit, 99999);
  EXPECT_EQ(o.pointlimit, 12);
  EXPECT_EQ(o.positive, 1);
  EXPECT_EQ(o.swapall, 0);
}

TEST_F(SchwimmenOptionPage, FewerSeatsMoveTheFirstDealerToASeatThatPlays) {
  struct Case {
    int dealer, backwards, want;
  };
  for (const Case c : {Case{6, 1, 4}, Case{6, 0, 1}, Case{3, 0, 3}}) {
    app->settopindex(d, e().dealer, c.dealer);
    ASSERT_GT(entry(e().seats, "3 Spieler"), 0);
    schwimmen::pageoptionschanged(e().seats, c.backwards);
    EXPECT_EQ(app->gettopindex(d, e().dealer), c.want) << c.dealer << " " << c.backwards;
  }
  // The block's own options are not the page's.
  EXPECT_EQ(schwimmen::block().options.players, 4);
}

}  // namespace
