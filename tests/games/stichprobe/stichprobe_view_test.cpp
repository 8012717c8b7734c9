// Stichprobe on the program's screens: its dealt table drawn offscreen by the table view
// with the game's own table look (screenshots/stichprobe_table.png), and its option page
// built by the main window's option dialogs and read by a new match.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <utility>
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

using DrawnStichprobe = tabletest::SceneTest<stichprobetest::Game, kW, kH>;

TEST_F(DrawnStichprobe, TheDealtHandsAreDrawnWhereTheGamesLookLaysThemOut) {
  ASSERT_TRUE(dealt());
  ASSERT_EQ(&central::tablelook(), central::gamehooks(gameid).table.get());
  glu::layouttable(false);
  scene.draw(5);
  const testsupport::Picture table = testsupport::grabframe(kW, kH);
  EXPECT_TRUE(testsupport::write_png("screenshots/stichprobe_table.png", table));
  // The same table without the hands.
  int32_t counts[seats + 1] = {};
  for (int seat = 1; seat <= seats; ++seat) std::swap(counts[seat], glu::stacks[seat].anz);
  scene.draw(5);
  const testsupport::Picture bare = testsupport::grabframe(kW, kH);
  for (int seat = 1; seat <= seats; ++seat) std::swap(counts[seat], glu::stacks[seat].anz);

  float meanx[seats + 1] = {}, meany[seats + 1] = {};
  for (int seat = 1; seat <= seats; ++seat)
    for (int i = 1; i <= handsize; ++i) {
      // The card's centre; for the human a point high on the card (its fan reaches below the
      // window's edge).
      float x = 0, y = 0;
      ASSERT_TRUE(glu::cardscreenpoint(seat, i, 0.5f, seat == 1 ? 0.8f : 0.5f, x, y)) << seat << "." << i;
      ASSERT_TRUE(x >= 2 && x < kW - 2 && y >= 2 && y < kH - 2) << seat << "." << i << " at " << x << "," << y;
      // The card is drawn where the layout puts it (a card seen edge-on is a few pixels wide).
      int drawn = 0;
      for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
          drawn = std::max(drawn, std::abs(brightness(table, int(x) + dx, int(y) + dy) -
                                           brightness(bare, int(x) + dx, int(y) + dy)));
      EXPECT_GT(drawn, 60) << seat << "." << i << " at " << x << "," << y;
      meanx[seat] += x / handsize;
      meany[seat] += y / handsize;
    }
  // The human's hand at the bottom, the seat across at the top, the others left and right.
  EXPECT_GT(meany[1], kH * 0.6f);
  EXPECT_LT(meany[3], meany[1] - kH * 0.3f);
  EXPECT_GT(std::abs(meanx[2] - meanx[4]), kW * 0.4f);
}

class StichprobeOptions : public mainform::MainForm {
 protected:
  void registerrecords() override {
    corewiring::registergames();
    stichprobe::registergame();
  }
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
  cg.newgame(gameid, false);
  EXPECT_EQ(block().options.matchgames, 6);
}

}  // namespace
