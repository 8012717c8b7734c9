// Stichprobe on the program's screens: its dealt table drawn offscreen by the table view
// with the game's own table look (screenshots/stichprobe_table.png), and its option page
// built by the main window's option dialogs and read by a new match.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>
#include <string>

#include "core/gamehooks.h"
#include "tableview/picking.h"
#include "tests/games/stichprobe/stichprobetest.h"
#include "tests/shell/mainform.h"
#include "tests/support/glframe.h"
#include "tests/support/picture.h"
#include "tests/tableview/tablescene.h"

namespace {

using namespace stichprobe;
using stichprobetest::cg;

constexpr int kW = 1280, kH = 720;

int brightness(const testsupport::Picture& p, int x, int y) {
  const uint8_t* px = p.rgba.data() + (size_t(y) * size_t(p.width) + size_t(x)) * 4;
  return px[0] + px[1] + px[2];
}

// How much the frame `with` differs from `without` around (x, y): a card seen edge-on is a few
// pixels wide.
int difference(const testsupport::Picture& with, const testsupport::Picture& without, float x, float y) {
  int most = 0;
  for (int dy = -2; dy <= 2; ++dy)
    for (int dx = -2; dx <= 2; ++dx)
      most = std::max(most, std::abs(brightness(with, int(x) + dx, int(y) + dy) -
                                     brightness(without, int(x) + dx, int(y) + dy)));
  return most;
}

class DrawnStichprobe : public tabletest::SceneTest<stichprobetest::Game, kW, kH> {
 protected:
  // The frame with stacks `first`..`last`, and without their cards.
  std::pair<testsupport::Picture, testsupport::Picture> drawwithout(int first, int last) {
    scene.draw(5);
    const testsupport::Picture with = testsupport::grabframe(kW, kH);
    std::vector<int32_t> counts;
    for (int s = first; s <= last; ++s) counts.push_back(std::exchange(glu::stacks()[s].anz, 0));
    scene.draw(5);
    const testsupport::Picture without = testsupport::grabframe(kW, kH);
    for (int s = first; s <= last; ++s) glu::stacks()[s].anz = int16_t(counts[size_t(s - first)]);
    return {with, without};
  }
};

TEST_F(DrawnStichprobe, TheDealtHandsAreDrawnWhereTheGamesLookLaysThemOut) {
  ASSERT_TRUE(dealt());
  ASSERT_EQ(&central::tablelook(), central::gamehooks(gameid).table.get());
  glu::layouttable(false);
  const auto [table, bare] = drawwithout(1, seats);
  EXPECT_TRUE(testsupport::write_png("screenshots/stichprobe_table.png", table));

  float meanx[seats + 1] = {}, meany[seats + 1] = {};
  for (int seat = 1; seat <= seats; ++seat)
    for (int i = 1; i <= handsize; ++i) {
      // The card's centre; for the human a point high on the card (its fan reaches below the
      // window's edge).
      float x = 0, y = 0;
      ASSERT_TRUE(glu::cardscreenpoint(seat, i, 0.5f, seat == 1 ? 0.8f : 0.5f, x, y)) << seat << "." << i;
      ASSERT_TRUE(x >= 2 && x < kW - 2 && y >= 2 && y < kH - 2) << seat << "." << i << " at " << x << "," << y;
      // The card is drawn where the layout puts it.
      EXPECT_GT(difference(table, bare, x, y), 60) << seat << "." << i << " at " << x << "," << y;
      meanx[seat] += x / handsize;
      meany[seat] += y / handsize;
    }
  // The human's hand at the bottom, the seat across at the top, the others left and right.
  EXPECT_GT(meany[1], kH * 0.6f);
  EXPECT_LT(meany[3], meany[1] - kH * 0.3f);
  EXPECT_GT(std::abs(meanx[2] - meanx[4]), kW * 0.4f);
}

TEST_F(DrawnStichprobe, TheTrickLiesOnTheTableBeforeTheSeatsThatPlayedIt) {
  ASSERT_TRUE(dealt());
  glu::layouttable(false);
  cg().gs.akspieler = 2;  // seats 2, 3 and 4 play before the human
  ASSERT_TRUE(drive([] { return asks(1); }));
  ASSERT_EQ(glu::stacks()[tablepile].anz, 3);
  const auto [table, bare] = drawwithout(tablepile, tablepile);
  EXPECT_TRUE(testsupport::write_png("screenshots/stichprobe_trick.png", table));
  float x[seats + 1] = {}, y[seats + 1] = {};
  for (int i = 1; i <= 3; ++i) {
    const int seat = block().trick.k[i].tag;
    ASSERT_EQ(seat, i + 1);
    ASSERT_TRUE(glu::cardscreenpos(tablepile, i, x[seat], y[seat])) << i;
    EXPECT_GT(difference(table, bare, x[seat], y[seat]), 30) << seat << " at " << x[seat] << "," << y[seat];
  }
  // Seat 2's card on the left, seat 4's on the right, seat 3's behind them.
  EXPECT_LT(x[2], x[3]);
  EXPECT_LT(x[3], x[4]);
  EXPECT_LT(y[3], std::min(y[2], y[4]));
}

class StichprobeOptions : public mainform::MainForm {
 protected:
  void SetUp() override {
    MainForm::SetUp();
    noreload_ = std::make_unique<NoReload>(app());
    central::install(noreload_.get());
  }
  void TearDown() override {
    central::install(answers_.get());
    noreload_.reset();
    MainForm::TearDown();
  }
  void registerrecords() override {
    corewiring::registergames();
    stichprobe::registergame();
  }
  // The main form's answers without the reload of the table environment, which reads the
  // running game's help again: this game has no help text.
  struct NoReload : corewiring::FormAnswers {
    using FormAnswers::FormAnswers;
    void reloadenvironment() override {}
  };
  std::unique_ptr<NoReload> noreload_;
};

TEST_F(StichprobeOptions, TheOptionPageIsBuiltIntoTheDialogAndANewMatchReadsIt) {
  const auto g = size_t(gameid);
  const int32_t d = form().di_spieloptionen[g];
  ASSERT_GT(d, 0);
  const int32_t games = optionelements().games;
  ASSERT_GT(games, 0);
  EXPECT_EQ(app().getitemtext(d, games), "4 Spiele");
  // The window's shared layout put the game's rows on the rules page with its reset button.
  EXPECT_GT(form().i_tabs[g], 0);
  EXPECT_GT(form().i_standardregeln[g], 0);
  EXPECT_EQ(el(d, games).page, 2);
  // A new match plays as many games as the page says.
  app().settopindex(d, games, 3);
  cg().newgame(gameid, false);
  EXPECT_EQ(block().options.matchgames, 6);
}

}  // namespace
