// The Doppelkopf table in windows of several shapes (SDL_VIDEODRIVER=offscreen): the status
// columns at both sides of the hand, the "Deutsch" faces of the display options on the table,
// and the last-trick panel fading as one. The tables are written as
// screenshots/dokotable_<what>_<w>x<h>.png for a person to look at.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/central.h"
#include "core/controller.h"
#include "core/glu.h"
#include "core/gtool.h"
#include "core/ingamepanel.h"
#include "core/instantmotions.h"
#include "core/outside.h"
#include "framework/korvex.h"
#include "framework/kvxfade.h"
#include "framework/kvxclock.h"
#include "tableview/picking.h"
#include "tableview/tableenv.h"
#include "tests/shell/tablewindow.h"
#include "tests/support/picture.h"

namespace {

struct Shape {
  int width, height;
};

using Rect = tablewindow::Rect;

class DoppelkopfTable : public ::testing::TestWithParam<Shape>, protected tablewindow::TableWindow {
 protected:
  void SetUp() override { open(GetParam().width, GetParam().height); }
  void TearDown() override { close(); }

  std::string name(const std::string& what) const {
    return "screenshots/dokotable_" + what + "_" + std::to_string(width_) + "x" + std::to_string(height_) + ".png";
  }

  // Deals the first game and plays until the human is asked with the whole hand dealt.
  void untilasked() { ASSERT_TRUE(TableWindow::untilasked(central::giddoppelkopf, 10, clock_)) << "the human was never asked"; }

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
  for (int i = 1; i <= glu::stacks()[1].anz; ++i)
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

// The reservation's long hint keeps clear of the hand across the table: it stands below it,
// in the window and above the human's hand.
TEST_P(DoppelkopfTable, TheHintKeepsClearOfTheHandAcrossTheTable) {
  ASSERT_TRUE(form_->built());
  untilasked();
  ASSERT_TRUE(app_->dialog(form_->di_helppanel).visible) << "the question shows no hint";
  ASSERT_TRUE(testsupport::write_png(name("hint"), frame()));
  const auto handrect = [](int seat) {
    Rect r;
    for (int i = 1; i <= glu::stacks()[seat].anz; ++i)
      for (const float u : {0.0f, 1.0f})
        for (const float v : {0.0f, 1.0f}) {
          float x = 0, y = 0;
          if (glu::cardscreenpoint(seat, i, u, v, x, y)) r.add(x, y);
        }
    return r;
  };
  const Rect top = handrect(3), own = handrect(1);
  const korvex::TKVXDialog& h = app_->dialog(form_->di_helppanel);
  const double sx = app_->viewwidth / 807.0, sy = app_->viewheight / 607.0;
  Rect hint;
  hint.add(h.x * sx, h.y * sy);
  hint.add((h.x + h.w) * sx, (h.y + h.h) * sy);
  EXPECT_FALSE(hint.meets(top)) << "the hint at " << hint.text() << " covers the hand across the table at " << top.text();
  EXPECT_TRUE(inside(hint)) << hint.text();
  EXPECT_LT(hint.y1, own.y0) << "the hint at " << hint.text() << " reaches the own hand at " << own.text();
}

// What does not depend on the window's shape, looked at in the program's usual window.
class DoppelkopfLook : public DoppelkopfTable {};

// The "Deutsch" faces of the display options reach the table: the hand shows the German
// deck's faces, cut with that deck's margin (screenshots/dokotable_deutsch_<w>x<h>.png).
TEST_P(DoppelkopfLook, TheDeutschFacesReachTheTable) {
  ASSERT_TRUE(form_->built());
  app_->settopindex(form_->di_anzeige, form_->i_cardface1, 2);
  central::cg().gameid = central::giddoppelkopf;
  form_->loadenv(false, false);
  EXPECT_EQ(glu::tableenv().facestyle, 3);
  untilasked();
  app_->setdialogvisible(form_->di_helppanel, 0);
  ASSERT_TRUE(testsupport::write_png(name("deutsch"), frame()));
}

// The last-trick panel fades in and out as one: half way through either fade its background
// and its cards both show half (screenshots/dokotable_lasttrick_<fade>_<w>x<h>.png).
TEST_P(DoppelkopfLook, TheLastTrickPanelsBackgroundFadesWithItsCards) {
  ASSERT_TRUE(form_->built());
  using central::cg;
  untilasked();
  for (int s = 1; s <= 4; ++s) cg().seat[s].kind = 1;
  app_->setdialogvisible(form_->di_helppanel, 0);
  for (int i = 0; i < 40000 && glu::stacks()[17].anz == 0; ++i) {
    clock_ += 40;
    korvex::clock::advance(40);
    cg().step();
    glu::finishmotions();
  }
  ASSERT_GT(glu::stacks()[17].anz, 0) << "no trick was taken";
  // The table without its overlays (plates, badges, bubbles), which the panel leaves out.
  glu::tableenv().text3d = false;
  // Where the cards show, and where only the panel's background does.
  const auto differ = [](const testsupport::Picture& a, const testsupport::Picture& b, int x, int y) {
    const uint8_t *p = a.at(x, y), *q = b.at(x, y);
    return std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]);
  };
  // How far a frame `m` has come from `from` toward `to`, over the pixels of the cards (the
  // white of their faces in the open panel) or of the panel's background alone.
  const auto progress = [&](const testsupport::Picture& from, const testsupport::Picture& m,
                            const testsupport::Picture& to, const testsupport::Picture& open, bool ofcards) {
    const korvex::TKVXDialog& panel = app_->dialog(form_->di_letzterstich);
    const double sx = app_->viewwidth / 807.0, sy = app_->viewheight / 607.0;
    double moved = 0, whole = 0;
    for (int y = int(panel.y * sy) + 40; y < std::min(height_, int((panel.y + panel.h) * sy)); ++y)
      for (int x = int(panel.x * sx); x < std::min(width_, int((panel.x + panel.w) * sx)); ++x) {
        const uint8_t* o = open.at(x, y);
        const bool card = std::min({o[0], o[1], o[2]}) > 215;
        if (card != ofcards || differ(from, to, x, y) < 60) continue;
        moved += differ(m, from, x, y);
        whole += differ(to, from, x, y);
      }
    return whole > 0 ? moved / whole : -1.0;
  };
  // A frame `ms` after the last, the fades brought up to then before the table is drawn.
  const auto after = [&](int ms) {
    korvex::clock::advance(ms);
    app_->updatefades();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    app_->hook(korvex::kHookFrame, korvex::kHookFrame);
    app_->drawdialogs(0);
    return grab();
  };
  const int half = korvex::kFadeDuration / 2, settled = 4 * korvex::kFadeDuration;
  central::view().showlasttrick(false);
  const testsupport::Picture closed = after(settled);
  central::view().showlasttrick(true);
  app_->updatefades();
  const testsupport::Picture fadein = after(half);
  ASSERT_TRUE(testsupport::write_png(name("lasttrick_in"), fadein));
  const testsupport::Picture open = after(settled);
  central::view().showlasttrick(false);
  app_->updatefades();
  const testsupport::Picture fadeout = after(half);
  ASSERT_TRUE(testsupport::write_png(name("lasttrick_out"), fadeout));
  const testsupport::Picture closedagain = after(settled);
  struct Fade {
    const testsupport::Picture *from, *half, *to;
    const char* what;
  } const fades[] = {{&closed, &fadein, &open, "fading in"}, {&open, &fadeout, &closedagain, "fading out"}};
  for (const Fade& f : fades)
    for (const bool ofcards : {true, false}) {
      const double p = progress(*f.from, *f.half, *f.to, open, ofcards);
      EXPECT_GT(p, 0.1) << (ofcards ? "the cards " : "the background ") << f.what;
      EXPECT_LT(p, 0.9) << (ofcards ? "the cards " : "the background ") << f.what;
    }
  glu::tableenv().text3d = true;
}

INSTANTIATE_TEST_SUITE_P(Shapes, DoppelkopfTable,
                         ::testing::Values(Shape{1024, 768}, Shape{1280, 720}, Shape{1366, 768}, Shape{1280, 800}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

INSTANTIATE_TEST_SUITE_P(Window, DoppelkopfLook, ::testing::Values(Shape{1024, 768}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
