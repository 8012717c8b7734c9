// The Schafkopf table in windows of several shapes (SDL_VIDEODRIVER=offscreen), with a
// question to the human open: every card of the human's hand lies wholly inside the window
// and clear of the answer buttons, the side hands lie inside it, and the toolbar's menu
// button is on the screen. The same after the display went to a full screen of another
// shape, where the viewport must fill the whole screen. Each table is written as
// screenshots/tablefit_<w>x<h>[_full].png for a person to look at.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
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
#include "core/speechlink.h"
#include "core/bubbles.h"
#include "framework/gl/glwindow.h"
#include "framework/gl/uidraw.h"
#include "framework/korvex.h"
#include "framework/kvxelementlayout.h"
#include "framework/kvxclock.h"
#include "framework/ui.h"
#include "games/schafkopf/schafkopf.h"
#include "platform/sys/appshare.h"
#include "platform/window.h"
#include "shell/corewiring.h"
#include "shell/glapp.h"
#include "tableview/picking.h"
#include "tableview/plates.h"
#include "tableview/tableenv.h"
#include "tests/shell/mainform.h"
#include "tests/shell/tablewindow.h"
#include "tests/support/glframe.h"
#include "tests/support/picture.h"
#include "tests/support/tempdir.h"
#include "shell/linkanswers.h"

namespace {

struct Shape {
  int width, height;
  bool full;  // the display switched to a full screen of this size from a 4:3 window
};

using Rect = tablewindow::Rect;

class TableFit : public ::testing::TestWithParam<Shape>, protected tablewindow::TableWindow {
 protected:
  void SetUp() override {
    const Shape shape = GetParam();
    // A full screen starts from a 4:3 window of the program's usual size.
    open(shape.full ? 1024 : shape.width, shape.full ? 768 : shape.height);
    if (shape.full) {
      // The switch to the full screen: the display has the new size, the options still
      // the window's 4:3 shape when the context is set up again; then the size's event.
      width_ = shape.width;
      height_ = shape.height;
      platform::set_window_size(width_, height_);
      app_->switched = 1;
      app_->setviewport(width_, height_);
      EXPECT_EQ(app_->viewwidth, width_) << "the full screen's viewport leaves a strip of the screen black";
      app_->runstate = 2;
      app_->formresize();
      app_->runstate = 3;
    }
  }
  void TearDown() override { close(); }

  std::string name() const {
    return "screenshots/tablefit_" + std::to_string(width_) + "x" + std::to_string(height_) +
           (GetParam().full ? "_full" : "") + ".png";
  }

  // Where card `i` of `stack` is drawn, in pixels.
  static bool cardrect(int stack, int i, Rect& r) {
    for (const float u : {0.0f, 1.0f})
      for (const float v : {0.0f, 1.0f}) {
        float x = 0, y = 0;
        if (!glu::cardscreenpoint(stack, i, u, v, x, y)) return false;
        r.add(x, y);
      }
    return true;
  }
  void handshowswhole();
  bool inside(const Rect& r) const { return r.x0 >= 0 && r.y0 >= 0 && r.x1 <= width_ && r.y1 <= height_; }
};

TEST_P(TableFit, HandSideHandsAnswerButtonsAndToolbarAllFit) {
  ASSERT_TRUE(form_->built());
  uint64_t clock = 1000000;
  // Until the human is asked and sees the answer buttons, the whole hand dealt.
  ASSERT_TRUE(untilasked(central::gidschafkopf, 6, clock)) << "the human was never asked";
  const int32_t m = form_->di_ingamedialog;
  ASSERT_TRUE(app_->dialog(m).visible);
  const testsupport::Picture pic = frame();
  ASSERT_TRUE(testsupport::write_png(name(), pic));

  Rect hand;
  for (int i = 1; i <= glu::stacks()[1].anz; ++i) {
    Rect card;
    ASSERT_TRUE(cardrect(1, i, card));
    EXPECT_TRUE(inside(card)) << "hand card " << i << " at " << card.text();
    hand.add(card.x0, card.y0);
    hand.add(card.x1, card.y1);
  }
  // Only the upper part of the hand matters for the answer buttons: the cards' lower ends
  // fan out behind each other, their faces show in the upper half.
  Rect faces = hand;
  faces.y1 = hand.y0 + (hand.y1 - hand.y0) * 0.6;
  const korvex::TKVXDialog& dlg = app_->dialog(m);
  int buttons = 0;
  for (int32_t e = 1; e <= dlg.count; ++e) {
    const korvex::TKVXElement& el = dlg.element(e);
    if (!el.visible) continue;
    if (el.type != korvex::et_textline) ++buttons;
    const Rect b = elementrect(m, e);
    EXPECT_TRUE(inside(b)) << "answer element " << e << " at " << b.text();
    EXPECT_FALSE(b.meets(faces)) << "answer element " << e << " at " << b.text() << " covers the hand at "
                                 << faces.text();
  }
  EXPECT_GT(buttons, 0);
  for (const int seat : {2, 3, 4})
    for (int i = 1; i <= glu::stacks()[seat].anz; ++i) {
      Rect card;
      ASSERT_TRUE(cardrect(seat, i, card));
      EXPECT_TRUE(inside(card)) << "seat " << seat << " card " << i << " at " << card.text();
    }
  // The hint of the question (shown by itself with the display option on) keeps clear of the
  // hand across the table and stays in the upper half of the window: the table's middle,
  // where the trick lies, is in sight. The panel's dark green, looked for down a column left
  // of the middle (the seat opposite has its badge in the middle).
  ASSERT_TRUE(app_->dialog(form_->di_helppanel).visible) << "the question shows no hint";
  int hinttop = height_, hintbottom = 0;
  for (int y = 0; y < height_ / 2; ++y) {
    const uint8_t* p = pic.at(width_ * 7 / 20, y);
    if (p[0] < 40 && p[1] > 35 && p[1] < 100 && p[2] < 80) hinttop = std::min(hinttop, y), hintbottom = y;
  }
  EXPECT_GT(hintbottom, 0);
  EXPECT_LT(hintbottom, height_ * 9 / 20) << "the hint panel reaches down to row " << hintbottom;
  Rect across;
  for (int i = 1; i <= glu::stacks()[3].anz; ++i) {
    Rect card;
    ASSERT_TRUE(cardrect(3, i, card));
    across.add(card.x0, card.y0);
    across.add(card.x1, card.y1);
  }
  EXPECT_GT(hinttop, across.y1 - 2) << "the hint panel from row " << hinttop << " covers the hand across the table at "
                                    << across.text();
  const int32_t f = form_->di_firstpanel;
  ASSERT_TRUE(app_->dialog(f).visible);
  ASSERT_TRUE(app_->element(f, form_->i_menubtn).visible);
  const Rect menu = elementrect(f, form_->i_menubtn);
  EXPECT_TRUE(inside(menu)) << "the toolbar's menu button at " << menu.text();
  // The doubling marks, once said, and the contract picture stand in the window clear of
  // the hand.
  const central::TPanelIds& ids = central::panelids();
  for (const int32_t e : {ids.markerpic[1], ids.markerpic[2], ids.gametypepic[1]}) {
    const Rect r = elementrect(ids.ipanel, e);
    EXPECT_TRUE(inside(r)) << "status picture " << e << " at " << r.text();
    EXPECT_FALSE(r.meets(hand)) << "status picture " << e << " at " << r.text() << " covers the hand at "
                                << hand.text();
  }
  handshowswhole();
  gtool::gamerandom().unpin();
}

// Where the screen point (x, y) lies inside the card's outline (its four corners in order).
bool incard(const std::array<std::pair<float, float>, 4>& q, float x, float y) {
  int sign = 0;
  for (int k = 0; k < 4; ++k) {
    const auto [ax, ay] = q[k];
    const auto [bx, by] = q[(k + 1) % 4];
    const float c = (bx - ax) * (y - ay) - (by - ay) * (x - ax);
    const int sc = c > 0 ? 1 : c < 0 ? -1 : 0;
    if (sc != 0 && sign != 0 && sc != sign) return false;
    if (sc != 0) sign = sc;
  }
  return true;
}

// The table without the overlays on it (plates, badges, bubbles): every hand card's face
// shows where no later card of the hand lies over it, and nothing behind the hand (the
// table's dark rim, which the cards' lower ends reach below) shows through. The last card,
// shown whole, is left out: its picture may have dark parts of its own (an Ober's boots).
void TableFit::handshowswhole() {
  glu::tableenv().text3d = false;
  const testsupport::Picture pic = frame();
  glu::tableenv().text3d = true;
  const int n = glu::stacks()[1].anz;
  std::vector<std::array<std::pair<float, float>, 4>> quads(size_t(n) + 1);
  for (int i = 1; i <= n; ++i) {
    const float corner[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int k = 0; k < 4; ++k) {
      auto& [x, y] = quads[size_t(i)][size_t(k)];
      ASSERT_TRUE(glu::cardscreenpoint(1, i, corner[k][0], corner[k][1], x, y));
    }
  }
  for (int i = 1; i < n; ++i) {
    int dark = 0, looked = 0;
    std::string where;
    for (int a = 2; a <= 18; ++a)
      for (int b = 2; b <= 18; ++b) {
        float x = 0, y = 0;
        ASSERT_TRUE(glu::cardscreenpoint(1, i, a / 20.0f, b / 20.0f, x, y));
        bool covered = false;
        // A little way inside the later cards' outlines, which the bent cards leave uncertain.
        for (int j = i + 1; j <= n && !covered; ++j)
          for (const float dx : {-4.0f, 0.0f, 4.0f}) covered = covered || incard(quads[size_t(j)], x + dx, y);
        if (covered || x < 0 || y < 0 || x >= width_ || y >= height_) continue;
        ++looked;
        const uint8_t* p = pic.at(int(x), int(y));
        if (std::max({p[0], p[1], p[2]}) < 40) {
          ++dark;
          where += " " + std::to_string(int(x)) + "," + std::to_string(int(y));
        }
      }
    EXPECT_GT(looked, 0) << "hand card " << i << " lies wholly under the others";
    EXPECT_EQ(dark, 0) << "hand card " << i << " shows dark at" << where;
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, TableFit,
                         ::testing::Values(Shape{1024, 768, false}, Shape{1280, 720, false}, Shape{1366, 768, true},
                                           Shape{1280, 720, true}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height) +
                                  (info.param.full ? "Full" : "Window");
                         });

// Records the words the plates and bubbles draw.
class Words : public glu::TPlateCalls {
 public:
  std::vector<std::string> lines;
  void text3d(const std::string& text, float size, float alpha) override {
    lines.push_back(text);
    TPlateCalls::text3d(text, size, alpha);
  }
};

// A computer seat's Kontra is on the table at once: its words stand in a bubble over its
// plate, the doubling mark shows, and in a Sauspiel its plate's badge turns to Kontra, all
// before the next card is played.
class Announcements : public TableFit {};

TEST_P(Announcements, AComputersKontraShowsOnTheTableAtOnce) {
  ASSERT_TRUE(form_->built());
  using central::cg;
  uint64_t clock = 1000000;
  central::clocklink() = [&clock] { return clock; };
  // The speech bubbles keep the test's clock too.
  struct ClockedSound : corewiring::SoundAnswers {
    ClockedSound(korvex::TKVXApplication& app, const uint64_t& clock) : SoundAnswers(app), clock_(clock) {}
    uint64_t now() override { return clock_; }
    const uint64_t& clock_;
  } sound(*app_, clock);
  const central::Installed<central::ISound> installed(sound);
  app_->closedialog(form_->di_gamemenu);
  auto& g = cg().gs;
  const central::TSchafkopfBlock& b = central::gameblock<central::TSchafkopfBlock>(g);
  const central::TPanelIds& ids = central::panelids();
  int kontra = 0;
  for (uint32_t seed = 1; seed <= 60 && kontra == 0; ++seed) {
    gtool::gamerandom().pin(seed);
    cg().newgame(central::gidschafkopf, false);
    cg().setmenubutton(1);
    for (int s = 1; s <= 4; ++s) cg().seat[s].kind = 1;
    for (int i = 0; i < 20000 && g.phase != central::kPhaseGameOver && g.phase != schafkopf::phTricks; ++i) {
      const int asked = g.akspieler;
      clock += 40;
      cg().step();
      glu::finishmotions();
      if (b.doubling == 1) {
        kontra = asked;
        break;
      }
    }
  }
  gtool::gamerandom().unpin();
  ASSERT_GT(kontra, 0) << "no computer said Kontra in 60 deals";
  const int tablecards = glu::stacks()[12].anz;
  // The doubling mark and the seat's bubble with its words.
  EXPECT_TRUE(app_->element(ids.ipanel, ids.markerpic[1]).visible);
  EXPECT_EQ(app_->element(ids.ipanel, ids.markerpic[1]).texture, form_->picture("f_k.jpg"));
  EXPECT_FALSE(app_->element(ids.ipanel, ids.markerpic[2]).visible) << "no Re yet";
  const int32_t bubble = central::sound().bubbleelement(kontra);
  ASSERT_GT(bubble, 0);
  EXPECT_TRUE(app_->isvisible(central::sound().bubbledialog(), bubble));
  const std::string said = app_->element(central::sound().bubbledialog(), bubble).caption;
  EXPECT_NE(said.find("Kontra"), std::string::npos) << said;
  if (b.contract.kind == schafkopf::kSauspiel) {
    EXPECT_EQ(app_->element(ids.ipanel, ids.seatbadge[kontra]).texture, form_->picture("f_k.jpg"));
  }
  // Drawn: the words reach the screen over the seat.
  Words words;
  glu::setplatecalls(&words);
  const testsupport::Picture pic = frame(true);
  glu::setplatecalls(nullptr);
  ASSERT_TRUE(testsupport::write_png("screenshots/tablefit_kontra.png", pic));
  EXPECT_NE(std::find_if(words.lines.begin(), words.lines.end(),
                         [](const std::string& l) { return l.find("Kontra") != std::string::npos; }),
            words.lines.end());
  EXPECT_EQ(glu::stacks()[12].anz, tablecards);
}

INSTANTIATE_TEST_SUITE_P(Window, Announcements, ::testing::Values(Shape{1024, 768, false}));

}  // namespace
