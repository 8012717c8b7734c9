// The answer row as the player meets it (SDL_VIDEODRIVER=offscreen), in two window shapes:
// what the table draws over its seats (the name plates, the turn marker and the other
// badges) keeps off every answer button the player may press. The table is drawn once with
// these overlays and once without them; where the two pictures differ inside a button, an
// overlay lies there. Each table is written as screenshots/answercover_<game>_<w>x<h>.png.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "core/central.h"
#include "core/controller.h"
#include "core/gamehooks.h"
#include "core/gameplayable.h"
#include "core/glu.h"
#include "core/gtool.h"
#include "core/ingamepanel.h"
#include "framework/kvxelement.h"
#include "shell/glapp.h"
#include "tableview/tableenv.h"
#include "tests/shell/tablewindow.h"
#include "tests/support/picture.h"

namespace {

using central::cg;
using Rect = tablewindow::Rect;

struct Case {
  int game;
  int cards;  // the player is asked with at least this many cards in the hand
  int width, height;
};

class AnswerRowClear : public ::testing::TestWithParam<Case>, protected tablewindow::TableWindow {
 protected:
  void SetUp() override { open(GetParam().width, GetParam().height); }
  void TearDown() override {
    gtool::gamerandom().unpin();
    close();
  }
  // The table alone, without the dialogs over it: with or without the overlays on the seats.
  testsupport::Picture table(bool overlays) {
    glu::tableenv().text3d = overlays;
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    app_->hook(korvex::kHookFrame, korvex::kHookFrame);
    glu::tableenv().text3d = true;
    return grab();
  }
};

TEST_P(AnswerRowClear, NoPlateOrBadgeLiesOnAnAnswerButton) {
  const Case c = GetParam();
  ASSERT_TRUE(form_->built());
  ASSERT_TRUE(central::playable(c.game));
  uint64_t clock = 1000000;
  ASSERT_TRUE(untilasked(c.game, c.cards, clock)) << tablewindow::gamename(c.game) << ": the player was never asked";
  const int32_t m = form_->di_ingamedialog;
  const testsupport::Picture shown = frame();
  ASSERT_TRUE(app_->dialog(m).visible) << tablewindow::gamename(c.game) << ": no answer row";
  const std::string name = "screenshots/answercover_" + tablewindow::gamename(c.game) + "_" + std::to_string(width_) + "x" +
                           std::to_string(height_) + ".png";
  EXPECT_TRUE(testsupport::write_png(name, shown));
  const testsupport::Picture with = table(true), without = table(false);
  const korvex::TKVXDialog& dlg = app_->dialog(m);
  int buttons = 0;
  for (int32_t e = 1; e <= dlg.count; ++e) {
    const korvex::TKVXElement& el = dlg.element(e);
    if (!el.visible || el.type == korvex::et_textline) continue;
    ++buttons;
    const Rect b = elementrect(m, e);
    int differ = 0, looked = 0;
    for (int y = std::max(0, int(b.y0)); y < std::min(height_, int(b.y1)); ++y)
      for (int x = std::max(0, int(b.x0)); x < std::min(width_, int(b.x1)); ++x) {
        const uint8_t* p = with.at(x, y);
        const uint8_t* q = without.at(x, y);
        ++looked;
        if (std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 60) ++differ;
      }
    EXPECT_LT(differ, looked / 50 + 1) << tablewindow::gamename(c.game) << ": answer button " << e << " \"" << el.caption
                                       << "\" at " << b.text() << " lies under a plate or badge (" << differ
                                       << " of " << looked << " pixels)";
  }
  EXPECT_GT(buttons, 0);
}

std::vector<Case> cases() {
  std::vector<Case> out;
  for (const auto& [w, h] : {std::pair{1024, 768}, std::pair{1024, 600}})
    for (const auto& [game, cards] : {std::pair{central::gidschwimmen, 3}, std::pair{central::gidgofish, 5},
                                       std::pair{central::gidoldmaid, 5}})
      out.push_back({game, cards, w, h});
  return out;
}

INSTANTIATE_TEST_SUITE_P(Games, AnswerRowClear, ::testing::ValuesIn(cases()), [](const auto& info) {
  return tablewindow::gamename(info.param.game) + "_" + std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
});

}  // namespace
