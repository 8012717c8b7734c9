// A Schafkopf game of the program in its window (SDL_VIDEODRIVER=offscreen) at a slow frame
// rate (below 40 frames a second the table is picked again only when something changed),
// the human's cards played by clicks through the program's own frames with the pointer
// never moved: after each card the hand is laid out anew, and the card that then lies under
// the resting pointer must be hovered and taken by the next click.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "core/central.h"
#include "core/controller.h"
#include "core/glu.h"
#include "core/gtool.h"
#include "core/gtool_seatnames.h"
#include "core/ingamepanel.h"
#include "games/schafkopf/schafkopf.h"
#include "tableview/picking.h"
#include "tests/shell/tablewindow.h"

namespace {

using central::cg;

class RestingPointer : public ::testing::Test, protected tablewindow::TableWindow {
 protected:
  void SetUp() override { open(1024, 576); }
  void TearDown() override {
    gtool::gamerandom().unpin();
    close();
  }
  // The program's frames at `rate` frames a second until `done` (at most `limit`). With
  // `resting`, frames in which the program picks and draws nothing (the framework's resting
  // frames, which do all the rest of a frame's work): for the play that only leads up to
  // what is checked.
  // No picture is read: the frames are drawn whole, the software GL filling no pixel.
  bool until(const std::function<bool()>& done, int limit = 3000, bool resting = false) {
    const tablewindow::PixelFree pixelfree;
    app_->resting = resting ? 1 : 0;
    for (int i = 0; i < limit && !done(); ++i) {
      clock_ += 40;
      korvex::clock::advance(40);
      app_->appinfo.rate = 25;
      app_->hook(korvex::kHookFrame, korvex::kHookFrame);
    }
    app_->resting = 0;
    return done();
  }
  static bool myturn() {
    return cg().gs.akspieler == 1 && cg().gs.allowcard && glu::aStatus() == glu::asPick && glu::tablestill();
  }
  // The hand card a pick at the pointer finds now, 0 none (or one the rules do not allow).
  int underpointer() const {
    const std::vector<unsigned> names = glu::pickhits(app_->mousex, app_->mousey);
    if (names.empty()) return 0;
    glu::TPickedName p;
    if (!glu::decodename(glu::choosename(names.data(), int(names.size())), p) || p.stack != 1) return 0;
    return glu::cardallowed(glu::stacks()[1].slot[p.index]) ? p.index : 0;
  }
  void pointat(int x, int y) {
    app_->mousex = app_->lastmousex = x;
    app_->mousey = app_->lastmousey = y;
  }

  uint64_t clock_ = 1000000;
};

TEST_F(RestingPointer, TheCardLaidUnderARestingPointerIsHoveredAndTakenByTheNextClick) {
  ASSERT_TRUE(form_->built());
  central::clocklink() = [this] { return clock_; };
  app_->closedialog(form_->di_gamemenu);
  app_->setdialogvisible(form_->di_helppanel, 0);
  gtool::gamerandom().pin(11);
  cg().newgame(central::gidschafkopf, false);
  cg().setmenubutton(1);
  // The computer bids for every seat; the human takes seat 1 for the tricks.
  for (int s = 1; s <= 4; ++s) cg().seat[s].kind = 1;
  ASSERT_TRUE(until([] { return cg().gs.phase == schafkopf::phTricks; }, 20000, true)) << "no trick was played";
  cg().seat[1].kind = 0;
  ASSERT_TRUE(until(myturn)) << "the human was never on turn";
  // The pointer on the middle of the hand's middle card.
  const int mid = (glu::stacks()[1].anz + 1) / 2;
  float x = 0, y = 0;
  ASSERT_TRUE(glu::cardscreenpoint(1, mid, 0.5f, 0.6f, x, y));
  pointat(int(x), int(y));
  int checked = 0;
  for (int turn = 0; turn < 6 && myturn(); ++turn) {
    SCOPED_TRACE(turn);
    until([] { return false; }, 3);
    const int under = underpointer();
    if (under == 0) {
      // Nothing the rules allow lies there now: the pointer moves onto an allowed card.
      for (int i = 1; i <= glu::stacks()[1].anz; ++i)
        if (glu::cardallowed(glu::stacks()[1].slot[i]) && glu::cardscreenpoint(1, i, 0.5f, 0.6f, x, y)) {
          pointat(int(x), int(y));
          break;
        }
      until([] { return glu::hovercard() != 0; }, 10);
    } else {
      EXPECT_EQ(glu::hovercard(), under) << "the card under the resting pointer is hovered";
      ++checked;
    }
    const int cards = glu::stacks()[1].anz;
    form_->tableclick();
    ASSERT_TRUE(until([cards] { return glu::stacks()[1].anz < cards; }, 200)) << "the click played no card";
    if (!until(myturn)) break;
  }
  EXPECT_GE(checked, 2) << "the pointer rested over an allowed card too seldom";
}

}  // namespace

namespace {

// The seat names of a game that shows its plates only under the pointer (Skat): the pointer
// resting on seat 3's plate shows seat 3's name, and no other; moved away, the name goes.
TEST_F(RestingPointer, ThePointerOnASeatsPlateShowsThatSeatsName) {
  ASSERT_TRUE(form_->built());
  ASSERT_TRUE(untilasked(central::gidskat, 10, clock_));
  central::screenmode() = 1;
  // The seat's name label is shown (it fades in and out with the framework's fades).
  const auto label = [this](int seat) {
    const int e = central::panelids().seatplate[seat];
    return e > 0 && app_->element(app_->tabledialog, e).visible != 0;
  };
  // Seat 3's plate point on the grid of 80 x 60 cells over the window: (51, 10) in Skat.
  const double w = app_->viewwidth, h = app_->viewheight, s = app_->uiscale();
  pointat(int(std::lround((51 * 1.25 * w / 80 - w / 2) / (s * 0.75) + w / 2)), int(std::lround(10 * 1.33 * h / 60)));
  EXPECT_TRUE(until([&] { return label(3); }, 50)) << "seat 3's name did not show";
  EXPECT_FALSE(label(2));
  EXPECT_EQ(gtool::seatatmouse(true), 3);
  // The middle of the table finds no seat.
  pointat(int(w / 2), int(h * 0.4));
  EXPECT_TRUE(until([&] { return !label(3); }, 50)) << "seat 3's name stayed";
  central::screenmode() = 0;
}

}  // namespace
