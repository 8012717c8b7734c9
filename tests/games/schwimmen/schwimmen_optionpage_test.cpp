// The Schwimmen page of the option dialog: its preset read at a new match, the checked match
// limit, and the first dealer kept among the seats while the player edits the page.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "framework/korvex.h"
#include "framework/ui.h"
#include "tests/games/schwimmen/schwimmentest.h"

namespace {

using namespace schwimmentest;

class SchwimmenOptionPage : public Game {
 protected:
  void SetUp() override {
    Game::SetUp();
    korvex::reset_for_test();
    app = std::make_unique<korvex::TKVXApplication>();
    app->loadfragments();
    central::links().app = app.get();
    d = app->createdialog(10, 10, 600, 500, 0, "Schwimmen", 0, 0, "", 1.0f);
    app->selectdialog(d);
    central::TOptionPage page;
    page.app = app.get();
    page.dialog = d;
    page.button = [this](int32_t x, int32_t y, int32_t w, int32_t h, const std::string& caption) {
      return app->addelement(korvex::et_button, x, y, caption, w, h, 0, 1.0f);
    };
    page.maketabs = [] { return 0; };
    schwimmen::optionpage(page);
    dialogs.emplace();
    dialogs->game = central::gidschwimmen;
    dialogs->gamedialog = d;
  }
  void TearDown() override {
    dialogs.reset();
    schwimmen::optionelements() = {};
    central::links().app = nullptr;
    korvex::reset_for_test();
    Game::TearDown();
  }
  const schwimmen::TOptionElements& e() const { return schwimmen::optionelements(); }
  int entry(int32_t list, const std::string& text) {
    for (int i = 1; i <= 20; ++i) {
      app->settopindex(d, list, i);
      if (app->getitemtext(d, list) == text) return i;
    }
    return 0;
  }

  std::unique_ptr<korvex::TKVXApplication> app;
  std::optional<testsupport::Dialogs> dialogs;
  int d = 0;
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
