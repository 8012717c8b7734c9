// The result box of the meld games as the player sees it (SDL_VIDEODRIVER=offscreen): a deal
// of Rommé, Gin Rummy and Canasta is played by the computer at every seat to its end, and at
// the moment the box with the deal's result comes up (before the game list) it is measured
// against the table: it lies inside the window and on none of seat 1's hand cards. Written as
// screenshots/resultbox_<game>_<w>x<h>.png for a person to look at.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "core/central.h"
#include "core/controller.h"
#include "core/glu.h"
#include "core/gtool.h"
#include "core/instantmotions.h"
#include "core/results.h"
#include "framework/korvex.h"
#include "framework/kvxclock.h"
#include "tableview/picking.h"
#include "tests/shell/tablewindow.h"
#include "tests/support/picture.h"

namespace {

using Rect = tablewindow::Rect;

struct BoxCase {
  int game;
  const char* name;
  uint64_t seed;
  int width, height;
};

class ResultBoxCheck : public ::testing::TestWithParam<BoxCase>, protected tablewindow::TableWindow {
 protected:
  void SetUp() override { open(GetParam().width, GetParam().height); }
  void TearDown() override {
    gtool::gamerandom().unpin();
    close();
  }
  uint64_t clock_ = 1000000;
};

TEST_P(ResultBoxCheck, TheDealsResultBoxLiesInTheWindowAndOffSeatOnesHand) {
  using central::cg;
  ASSERT_TRUE(form_->built());
  const int game = GetParam().game;
  central::clocklink() = [this] { return clock_; };
  app_->closedialog(form_->di_gamemenu);
  gtool::gamerandom().pin(GetParam().seed);
  cg().newgame(game, false);
  cg().setmenubutton(1);
  for (int s = 1; s <= cg().players; ++s) cg().seat[s].kind = 1;
  const int32_t box = app_->msgdialog;
  const auto shown = [&] { return app_->dialog(box).visible != 0; };
  for (int i = 0; i < 200000 && !shown(); ++i) {
    clock_ += 40;
    korvex::clock::advance(40);
    cg().step();
    glu::finishmotions();
  }
  ASSERT_TRUE(shown()) << "no result box at the deal's end: phase " << cg().gs.phase;
  // The boxes do not wait here, so the game list opened at once: the player sees it only
  // when the box's button is pressed.
  const int32_t list = central::resultdialog().dialog;
  if (list > 0 && app_->dialog(list).visible) app_->closedialog(list);
  ASSERT_TRUE(shown());
  ASSERT_EQ(app_->curdialog, box) << "the result box is not the dialog in front";
  const std::string shape = std::to_string(width_) + "x" + std::to_string(height_);
  ASSERT_TRUE(testsupport::write_png("screenshots/resultbox_" + std::string(GetParam().name) + "_" + shape + ".png",
                                     frame()));
  const korvex::TKVXDialog& dlg = app_->dialog(box);
  const double sx = app_->viewwidth / 807.0, sy = app_->viewheight / 607.0;
  Rect r;
  r.add(dlg.x * sx, dlg.y * sy);
  r.add((dlg.x + dlg.w) * sx, (dlg.y + dlg.h) * sy);
  std::printf("%s, %s: the result box \"%s\" at %s, seat 1 holds %d cards at %s\n",
              tablewindow::gamename(game).c_str(), shape.c_str(), dlg.element(1).caption.c_str(), r.text().c_str(),
              int(glu::stacks()[1].anz), tablewindow::stackrect(1).text().c_str());
  EXPECT_TRUE(r.x0 >= 0 && r.y0 >= 0 && r.x1 <= width_ && r.y1 <= height_)
      << "the result box at " << r.text() << " leaves the " << shape << " window";
  ASSERT_GT(glu::stacks()[1].anz, 0) << "seat 1 holds no cards at the deal's end: nothing to measure";
  for (int i = 1; i <= glu::stacks()[1].anz; ++i) {
    Rect card;
    for (const float u : {0.0f, 1.0f})
      for (const float v : {0.0f, 1.0f}) {
        float x = 0, y = 0;
        if (glu::cardscreenpoint(1, i, u, v, x, y)) card.add(x, y);
      }
    EXPECT_FALSE(card.x0 < card.x1 && r.meets(card))
        << "the result box at " << r.text() << " lies on seat 1's hand card " << i << " at " << card.text();
  }
}

std::vector<BoxCase> boxcases() {
  std::vector<BoxCase> out;
  struct Game {
    int game;
    const char* name;
    uint64_t seed;
  };
  const Game games[] = {{central::gidromme, "romme", 3}, {central::gidginrummy, "ginrummy", 3},
                        {central::gidcanasta, "canasta", 3}};
  for (const Game& g : games)
    for (const auto& [w, h] : {std::pair{1024, 600}, std::pair{1024, 768}, std::pair{1280, 720}, std::pair{1280, 1024}})
      out.push_back({g.game, g.name, g.seed, w, h});
  return out;
}

INSTANTIATE_TEST_SUITE_P(Meld, ResultBoxCheck, ::testing::ValuesIn(boxcases()), [](const auto& info) {
  return std::string(info.param.name) + "_" + std::to_string(info.param.width) + "x" +
         std::to_string(info.param.height);
});

}  // namespace
