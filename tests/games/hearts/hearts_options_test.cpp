// The Hearts page of the option dialog: its preset (up to 100 points, no sun), the match
// limits and the sun rule read back at a new match.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "framework/korvex.h"
#include "framework/ui.h"
#include "games/hearts/hearts_optionpage.h"
#include "tests/games/hearts/heartstest.h"

namespace {

using hearts::block;
using heartstest::cg;

// Builds the Hearts option page in a dialog of its own and checks what the game makes of the
// settings. SetUp links an application, lets optionpage add its controls through the button
// callback and opens the test's dialog helper on the result. The tests then set check boxes and
// list entries, and readoptions carries them into block(), where the limits and the sun rule are
// looked up. TearDown undoes the shared links before the base class shuts down.
class HeartsOptions : public heartstest::Game {
 protected:
  void SetUp() override {
    Game::SetUp();
    korvex::reset_for_test();
    app = std::make_unique<korvex::TKVXApplication>();
    app->loadfragments();
    central::links().app = app.get();
    d = app->createdialog(10, 10, 600, 500, 0, "Hearts", 0, 0, "", 1.0f);
    app->selectdialog(d);
    central::TOptionPage page;
    page.app = app.get();
    page.dialog = d;
    page.button = [this](int32_t x, int32_t y, int32_t w, int32_t h, const std::string& caption) {
      return app->addelement(korvex::et_button, x, y, caption, w, h, 0, 1.0f);
    };
    page.maketabs = [] { return 0; };
    hearts::optionpage(page);
    dialogs.emplace();
    dialogs->game = central::gidhearts;
    dialogs->gamedialog = d;
  }
  void TearDown() override {
    dialogs.reset();
    // The element numbers live outside the fixture, so they are emptied here and cannot point into
    // the next test's dialog.
    hearts::optionelements() = {};
    central::links().app = nullptr;
    korvex::reset_for_test();
    Game::TearDown();
  }
  // The list entry with this text, 1..n.
  int entry(int list, const std::string& text) {
    for (int i = 1; i <= 20; ++i) {
      // The search also selects: the list stays on the entry that matched, and the limit test
      // relies on that instead of setting the index again.
      app->settopindex(d, list, i);
      if (app->getitemtext(d, list) == text) return i;
    }
    return 0;
  }

  std::unique_ptr<korvex::TKVXApplication> app;
  std::optional<testsupport::Dialogs> dialogs;
  int d = 0;
};

TEST_F(HeartsOptions, ThePresetPlaysToAHundredPointsWithoutTheSun) {
  hearts::readoptions();
  EXPECT_EQ(block().punktgrenze, 100);
  EXPECT_EQ(block().spielgrenze, 99999);
  EXPECT_EQ(block().sonne, 0);
}

TEST_F(HeartsOptions, TheCheckedLimitCountsAndNoLimitInEitherListIsNone) {
  const hearts::TOptionElements& e = hearts::optionelements();
  struct Case {
    bool bydeals;
    const char* deals;
    const char* points;
    int32_t spielgrenze, punktgrenze;
  };
  // Both lists hold a limit in the first two cases, so the checked box alone decides: 12 deals
  // with points at 0, or 200 points with deals at 99999.
  for (const Case& c : {Case{true, "12 Runden", "200 Punkte", 12, 0}, Case{false, "12 Runden", "200 Punkte", 99999, 200},
                        Case{true, "Keine Grenze", "Keine Grenze", 99999, 0},
                        Case{false, "Keine Grenze", "Keine Grenze", 99999, 0}}) {
    app->setchecked(d, e.gamesbox, c.bydeals ? 1 : 0);
    app->setchecked(d, e.pointsbox, c.bydeals ? 0 : 1);
    ASSERT_GT(entry(e.games, c.deals), 0) << c.deals;
    ASSERT_GT(entry(e.points, c.points), 0) << c.points;
    app->setchecked(d, e.sun, c.bydeals ? 1 : 0);
    hearts::readoptions();
    EXPECT_EQ(block().spielgrenze, c.spielgrenze) << c.deals << " " << c.points;
    EXPECT_EQ(block().punktgrenze, c.punktgrenze) << c.deals << " " << c.points;
    EXPECT_EQ(block().sonne, c.bydeals ? 1 : 0);
    // 5000 lies above 12 deals and 200 points but below 99999, so matchover may answer true just
    // where a real limit was read.
    cg().gs.gamecount = 5000;
    for (int seat = 1; seat <= 4; ++seat) cg().gs.score[seat] = 5000;
    EXPECT_EQ(hearts::matchover(), c.spielgrenze != 99999 || c.punktgrenze != 0) << c.deals << " " << c.points;
  }
}

}  // namespace
