// A Canasta game of four seats played by the program in its window (SDL_VIDEODRIVER=offscreen)
// until both sides have melds and the human is on turn, the fading display option on. The
// pointer moves over a hand card and off the hand again, through the program's own frames:
// with the pointer on the hand the human's side's melds show in full and every other seat's
// fade; off the hand the melds of the side of the seat before the human (seat 4's) show in
// full and the others fade. Written as screenshots/meldhover_on.png and _off.png for a
// person to look at.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/central.h"
#include "core/controller.h"
#include "core/envparam.h"
#include "core/glu.h"
#include "core/gtool.h"
#include "core/k12container.h"
#include "games/canasta/canasta.h"
#include "tableview/hoverfade.h"
#include "tableview/meldeffects.h"
#include "tableview/picking.h"
#include "tests/shell/tablewindow.h"
#include "tests/support/picture.h"

namespace {

class MeldHover : public ::testing::Test, protected tablewindow::TableWindow {
 protected:
  void SetUp() override { open(1280, 720); }
  void TearDown() override {
    envparam().fade = fade_;
    gtool::gamerandom().unpin();
    close();
  }

  // The program's frames until `done` (at most `limit`); false when it never holds. With
  // `resting`, frames in which the program picks and draws nothing (the framework's resting
  // frames, which do all the rest of a frame's work): for the play that only leads up to
  // what is measured.
  bool until(const std::function<bool()>& done, int limit = 4000, bool resting = false) {
    app_->resting = resting ? 1 : 0;
    for (int i = 0; i < limit && !done(); ++i) {
      clock_ += 40;
      korvex::clock::advance(40);
      app_->hook(korvex::kHookFrame, korvex::kHookFrame);
      glu::finishmotions();
    }
    app_->resting = 0;
    return done();
  }
  // The pointer at (x, y), then frames until the hover levels have settled.
  void pointat(float x, float y) {
    app_->mousex = app_->lastmousex = int(x);
    app_->mousey = app_->lastmousey = int(y);
    for (int i = 0; i < 30; ++i) {
      clock_ += 40;
      korvex::clock::advance(40);
      app_->hook(korvex::kHookFrame, korvex::kHookFrame);
    }
  }
  // The alpha of every meld card of the human's side, of seat 4's side (the seat before
  // him) and of any other seat, as drawn now (-1: no melds): false when the cards of one of
  // them do not all share one.
  struct Alphas {
    float own = -1, before = -1, rest = -1;
  };
  static bool sidealphas(Alphas& out) {
    out = Alphas{};
    const typen::TSpieler& t = glu::stacks()[12];
    for (int i = 1; i <= t.anz; ++i) {
      const int m = glu::meldofslot(i);
      if (m == 0) continue;
      const int owner = central::k12().melds[m].owner;
      const float a = glu::meldfadealpha(i, glu::melddimmed(i));
      float& side = canasta::sameteam(1, owner) ? out.own : canasta::sameteam(4, owner) ? out.before : out.rest;
      if (side >= 0 && side != a) return false;
      side = a;
    }
    return out.own >= 0 && out.before >= 0;
  }
  // The human's side's melds drawn with alpha `own`, seat 4's side's with `before`, any other
  // seat's faded.
  static void expectalphas(float own, float before) {
    Alphas a;
    ASSERT_TRUE(sidealphas(a));
    EXPECT_FLOAT_EQ(a.own, own) << "the human's side";
    EXPECT_FLOAT_EQ(a.before, before) << "seat 4's side";
    EXPECT_TRUE(a.rest < 0 || a.rest == 0.7f) << a.rest;
  }
  // The brightness of the first card of the human's first meld in the frame.
  static int ownmeldbrightness(const testsupport::Picture& pic) {
    const typen::TSpieler& t = glu::stacks()[12];
    for (int i = 1; i <= t.anz; ++i) {
      const int m = glu::meldofslot(i);
      if (m == 0 || central::k12().melds[m].owner != 1 || t.slot[i].pos.meldplace != 1) continue;
      float x = 0, y = 0;
      if (!glu::cardscreenpoint(12, i, 0.3f, 0.5f, x, y)) return -1;
      const uint8_t* px = pic.at(int(x), int(y));
      return px[0] + px[1] + px[2];
    }
    return -1;
  }

  uint64_t clock_ = 1000000;
  int32_t fade_ = envparam().fade;
};

TEST_F(MeldHover, TheMeldsFadeByThePointerOverTheHand) {
  using central::cg;
  ASSERT_TRUE(form_->built());
  central::clocklink() = [this] { return clock_; };
  app_->closedialog(form_->di_gamemenu);
  gtool::gamerandom().pin(5);
  cg().newgame(central::gidcanasta, false);
  cg().setmenubutton(1);
  ASSERT_EQ(cg().players, 4);
  // The computer plays every seat until the human's side and seat 4's have melds and seat 4
  // is on turn; then the human takes seat 1, waits for his turn and draws. The fading
  // display option is switched on once the game runs.
  for (int s = 1; s <= 4; ++s) cg().seat[s].kind = 1;
  const auto bothsides = [] {
    bool own = false, other = false;
    const central::Tk12Container& k = central::k12();
    for (int m = 1; m <= central::maxmelds; ++m) {
      if (k.melds[m].anz < 3) continue;
      if (canasta::sameteam(1, k.melds[m].owner)) own = true;
      if (canasta::sameteam(4, k.melds[m].owner)) other = true;
    }
    return own && other;
  };
  const auto bothlaid = [&] { return bothsides() && cg().gs.akspieler == 4 && cg().gs.phase == central::kPhasePlay; };
  ASSERT_TRUE(until(bothlaid, 40000, true))
      << "the human's side and seat 4's never both laid melds";
  cg().seat[1].kind = 0;
  ASSERT_TRUE(until([] { return cg().gs.akspieler == 1 && glu::aStatus() == glu::asPick && cg().gs.allowpick; }))
      << "the human was never on turn";
  // He draws from the stock; then his hand cards may be pointed at.
  cg().postmove(central::mtpick, canasta::stock, glu::stacks()[canasta::stock].anz, nullptr, false);
  ASSERT_TRUE(until([] { return glu::aStatus() == glu::asPick && cg().gs.allowcard; })) << "the drawn card never came";
  ASSERT_GE(glu::stacks()[1].anz, 3);
  envparam().fade = 4;

  // The pointer on hand card 2's left edge (the card beside it lies over its right part).
  float x = 0, y = 0;
  ASSERT_TRUE(glu::cardscreenpoint(1, 2, 0.1f, 0.25f, x, y));
  pointat(x, y);
  EXPECT_EQ(glu::hovercard(), 2);
  EXPECT_FLOAT_EQ(glu::meldturnhover(), 1.0f);
  expectalphas(1.0f, 0.7f);
  const testsupport::Picture on = frame();
  ASSERT_TRUE(testsupport::write_png("screenshots/meldhover_on.png", on));

  // The pointer off the hand, above the table.
  pointat(float(width_) / 2, 4);
  EXPECT_EQ(glu::hovercard(), 0);
  EXPECT_FLOAT_EQ(glu::meldturnhover(), 0.0f);
  expectalphas(0.7f, 1.0f);
  const testsupport::Picture off = frame();
  ASSERT_TRUE(testsupport::write_png("screenshots/meldhover_off.png", off));
  const int brighton = ownmeldbrightness(on), brightoff = ownmeldbrightness(off);
  ASSERT_GE(brighton, 0);
  EXPECT_LT(brightoff + 60, brighton) << "the human's meld is drawn darker with the pointer off the hand";
}

}  // namespace
