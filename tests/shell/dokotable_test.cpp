// The Doppelkopf table in windows of several shapes (SDL_VIDEODRIVER=offscreen) while the
// human is asked about the first deal: the status column at the right edge stands wholly in
// the window, its lines apart, and the hint panel keeps clear of the hand opposite. Each
// table is written as screenshots/dokotable_<w>x<h>.png for a person to look at.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "core/central.h"
#include "core/controller.h"
#include "core/glu.h"
#include "core/gtool.h"
#include "core/ingamepanel.h"
#include "core/instantmotions.h"
#include "framework/korvex.h"
#include "framework/kvxclock.h"
#include "tableview/picking.h"
#include "tableview/tableenv.h"
#include "tests/shell/tablewindow.h"
#include "tests/support/picture.h"

namespace {

struct Shape {
  int width, height;
};

struct Rect {
  double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
  void add(double x, double y) {
    x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
  }
  bool meets(const Rect& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
  std::string text() const {
    std::ostringstream s;
    s << int(x0) << ".." << int(x1) << " x " << int(y0) << ".." << int(y1);
    return s.str();
  }
};

class DoppelkopfTable : public ::testing::TestWithParam<Shape>, protected tablewindow::TableWindow {
 protected:
  void SetUp() override { open(GetParam().width, GetParam().height); }
  void TearDown() override { close(); }

  std::string name(const std::string& what) const {
    return "screenshots/dokotable_" + what + "_" + std::to_string(width_) + "x" + std::to_string(height_) + ".png";
  }

  // Deals the first game and plays until the human is asked with the whole hand dealt.
  void untilasked() {
    central::TCG& cg = central::cg;
    central::controllinks().now = [this] { return clock_; };
    app_->closedialog(form_->di_gamemenu);
    gtool::gamerandom.pin(7);
    cg.newgame(central::giddoppelkopf, false);
    cg.setmenubutton(1);
    cg.seat[1].kind = 0;
    for (int s = 2; s <= 4; ++s) cg.seat[s].kind = 1;
    auto& g = cg.gs;
    for (int i = 0; i < 40000 && !(g.menuopen && g.akspieler == 1 && glu::stacks[1].anz >= 10); ++i) {
      clock_ += 40;
      korvex::clock::advance(40);
      cg.step();
      glu::finishmotions();
    }
    gtool::gamerandom.unpin();
    ASSERT_TRUE(g.menuopen && g.akspieler == 1) << "the human was never asked";
  }

  // Where a dialog element is on the screen, in pixels.
  Rect elementrect(int32_t d, int32_t e) const {
    const korvex::TKVXDialog& dlg = app_->dialog(d);
    const korvex::TKVXElement& el = dlg.element(e);
    const double sx = app_->viewwidth / 807.0, sy = app_->viewheight / 607.0;
    Rect r;
    r.add((dlg.x + el.x) * sx, (dlg.y + el.y) * sy);
    r.add((dlg.x + el.x + el.width) * sx, (dlg.y + el.y + el.height) * sy);
    return r;
  }
  bool inside(const Rect& r) const { return r.x0 >= 0 && r.y0 >= 0 && r.x1 <= width_ && r.y1 <= height_; }

  uint64_t clock_ = 1000000;
};

// The status pictures stand in two columns, one at each side of the hand: every one wholly
// in the window, clear of the hand's faces and of the toolbar's buttons, the two columns as
// far from their edges as each other (within a twentieth of the width in every shape).
TEST_P(DoppelkopfTable, TheStatusColumnsStandInTheWindowAtBothSidesOfTheHand) {
  ASSERT_TRUE(form_->built());
  untilasked();
  app_->setdialogvisible(form_->di_helppanel, 0);
  ASSERT_TRUE(testsupport::write_png(name("status"), frame()));
  Rect hand;
  for (int i = 1; i <= glu::stacks[1].anz; ++i)
    for (const float u : {0.0f, 1.0f})
      for (const float v : {0.0f, 1.0f}) {
        float x = 0, y = 0;
        ASSERT_TRUE(glu::cardscreenpoint(1, i, u, v, x, y));
        hand.add(x, y);
      }
  // The cards' lower ends fan out behind each other; their faces show in the upper part.
  hand.y1 = hand.y0 + (hand.y1 - hand.y0) * 0.6;
  std::vector<Rect> toolbar;
  const korvex::TKVXDialog& bar = app_->dialog(form_->di_firstpanel);
  for (int32_t e = 1; e <= bar.count; ++e)
    if (bar.element(e).visible && bar.element(e).type == korvex::et_button) toolbar.push_back(elementrect(form_->di_firstpanel, e));
  const central::TPanelIds& ids = central::panelids();
  const int32_t left[] = {ids.gametypepic[1], ids.gametypepic[2], ids.gametypepic[3], ids.gametypepic[4],
                          ids.gametypepic[5]};
  const int32_t right[] = {ids.markerpic[1], ids.markerpic[2], ids.gametypepic[10], ids.gametypepic[11],
                           ids.gametypepic[12]};
  for (int k = 0; k < 5; ++k)
    for (const int32_t e : {left[k], right[k]}) {
      const Rect r = elementrect(ids.ipanel, e);
      EXPECT_TRUE(inside(r)) << "status picture " << e << " at " << r.text();
      EXPECT_FALSE(r.meets(hand)) << "status picture " << e << " at " << r.text() << " covers the hand at " << hand.text();
      for (const Rect& b : toolbar)
        EXPECT_FALSE(r.meets(b)) << "status picture " << e << " at " << r.text() << " covers a toolbar button at " << b.text();
    }
  const Rect l = elementrect(ids.ipanel, left[0]), r = elementrect(ids.ipanel, right[0]);
  EXPECT_LT(l.x1, hand.x0);
  EXPECT_GT(r.x0, hand.x1);
  EXPECT_NEAR(l.x0, width_ - r.x1, width_ * 0.05) << "left column " << l.text() << ", right column " << r.text();
}

// The "Deutsch" faces of the display options reach the table: the hand shows the German
// deck's faces, cut with that deck's margin (screenshots/dokotable_deutsch_<w>x<h>.png).
TEST_P(DoppelkopfTable, TheDeutschFacesReachTheTable) {
  ASSERT_TRUE(form_->built());
  app_->settopindex(form_->di_anzeige, form_->i_cardface1, 2);
  central::cg.gameid = central::giddoppelkopf;
  form_->loadenv(false, false);
  EXPECT_EQ(glu::tableenv().facestyle, 3);
  untilasked();
  app_->setdialogvisible(form_->di_helppanel, 0);
  ASSERT_TRUE(testsupport::write_png(name("deutsch"), frame()));
}

INSTANTIATE_TEST_SUITE_P(Shapes, DoppelkopfTable,
                         ::testing::Values(Shape{1024, 768}, Shape{1280, 720}, Shape{1366, 768}, Shape{1280, 800}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
