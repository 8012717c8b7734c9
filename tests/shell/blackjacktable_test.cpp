// The Blackjack table of five seats in windows of two shapes (SDL_VIDEODRIVER=offscreen): the
// bets placed, the human asked for his play with his hidden card peeking at him and the value
// label on his open card, the pointer on seat 2's cards so that its hidden card tilts towards
// that seat. Every seat's cards lie in the window, apart from the other seats'; the pointer over
// a seat's cards finds that seat; the bank's hand, shown, lies face up. Written as
// screenshots/blackjacktable_<w>x<h>.png (and _later, at the bank's showdown, and _gathered, a
// hand gathered under the shoe) for a person to look at.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "core/central.h"
#include "core/controller.h"
#include "core/glu.h"
#include "core/gtool.h"
#include "games/blackjack/blackjack.h"
#include "games/chips/pokerchips.h"
#include "tableview/hoverfade.h"
#include "tableview/picking.h"
#include "tableview/viewstate.h"
#include "tests/shell/tablewindow.h"
#include "tests/support/picture.h"

namespace {

struct BlackjackShape {
  int width, height;
};

using BlackjackRect = tablewindow::Rect;

class BlackjackWindow : public ::testing::TestWithParam<BlackjackShape>, protected tablewindow::TableWindow {
 protected:
  void SetUp() override { open(GetParam().width, GetParam().height); }
  void TearDown() override {
    pokerchips::animation.setclock(nullptr);
    gtool::gamerandom().unpin();
    close();
  }

  std::string name(const std::string& what) const {
    return "screenshots/blackjacktable_" + std::to_string(width_) + "x" + std::to_string(height_) + what + ".png";
  }

  // The program's frames until `done`, the human betting 10 when asked; false when it never
  // holds. They lead up to the pictures: drawn whole, the software GL filling no pixel.
  bool until(const std::function<bool()>& done) {
    using central::cg;
    const tablewindow::PixelFree pixelfree;
    const central::TGameState& g = cg().gs;
    central::TBlackjackBlock& b = blackjack::block();
    for (int i = 0; i < 4000 && !done(); ++i) {
      if (g.pending == 2 && b.answerdue && g.akspieler == 1 && b.question == blackjack::qBet) {
        b.placing = blackjack::clampbet(10);
        cg().postmove(central::mtbutton, 0, 0, nullptr, false);
      }
      clock_ += 40;
      korvex::clock::advance(40);
      app_->hook(korvex::kHookFrame, korvex::kHookFrame);
      glu::finishmotions();
    }
    return done();
  }

  // A new five-seat match whose second cards lie face down, the human at seat 1.
  void deal() {
    using central::cg;
    central::clocklink() = [this] { return clock_; };
    // The bets fly on the test's clock, not the machine's, so a busy or a quiet machine plays
    // the same frames.
    pokerchips::animation.setclock([this] { return clock_; });
    app_->closedialog(form_->di_gamemenu);
    gtool::gamerandom().pin(11);
    // A test before this one in the process may have left a lesson running, whose table the
    // game would take instead of the options.
    cg().settutorial(false);
    cg().newgame(central::gidblackjack, false);
    cg().setmenubutton(1);
    blackjack::block().shown = 3;
    cg().seat[1].kind = 0;
    for (int s = 2; s <= 6; ++s) cg().seat[s].kind = 1;
  }

  // Where the game stands, for a failure's message.
  static std::string where() {
    const central::TGameState& g = central::cg().gs;
    const central::TBlackjackBlock& b = blackjack::block();
    return "phase " + std::to_string(g.phase) + ", step " + std::to_string(g.substep) + ", stage " +
           std::to_string(b.stage) + ", seat " + std::to_string(g.akspieler) + ", pending " + std::to_string(g.pending) +
           ", question " + std::to_string(b.question) + "/" + std::to_string(b.answerdue) + ", players " +
           std::to_string(central::cg().players);
  }
  bool inside(const BlackjackRect& r) const { return r.x0 >= 0 && r.y0 >= 0 && r.x1 <= width_ && r.y1 <= height_; }

  uint64_t clock_ = 1000000;
};

TEST_P(BlackjackWindow, FiveSeatsWithBetsAPeekedCardAndLabels) {
  using central::cg;
  ASSERT_TRUE(form_->built());
  deal();
  ASSERT_EQ(blackjack::players(), 5);
  ASSERT_TRUE(until([] {
    const central::TBlackjackBlock& b = blackjack::block();
    return cg().gs.pending == 2 && b.answerdue && cg().gs.akspieler == 1 && b.question == blackjack::qPlay;
  })) << "the human was never asked for his play: " << where();
  const int dealer = blackjack::block().dealer;
  EXPECT_EQ(dealer, 3);

  // Every other seat's cards in the window, each hand's first card clear of the other hands;
  // the human's hand stands at the window's lower edge, its upper half in the window.
  BlackjackRect rects[6];
  for (int s = 1; s <= 5; ++s) rects[s] = tablewindow::stackrect(s);
  for (int s = 2; s <= 5; ++s) EXPECT_TRUE(inside(rects[s])) << "seat " << s << ": " << rects[s].text();
  EXPECT_LT(rects[1].y0, height_ - 0.5 * (rects[1].y1 - rects[1].y0)) << rects[1].text();
  for (int s = 1; s <= 5; ++s) {
    float cx = 0, cy = 0;
    ASSERT_TRUE(glu::cardscreenpos(s, 1, cx, cy));
    for (int t = 1; t <= 5; ++t) {
      if (t == s) continue;
      const BlackjackRect& r = rects[t];
      EXPECT_FALSE(cx > r.x0 && cx < r.x1 && cy > r.y0 && cy < r.y1) << "seat " << s << "'s first card in seat " << t << "'s hand";
    }
  }

  // The pointer on seat 2's hidden card finds seat 2, on the human's hand none; seat 2's
  // hidden card then tilts towards that seat.
  float x = 0, y = 0;
  ASSERT_TRUE(glu::cardscreenpos(2, 2, x, y));
  EXPECT_EQ(glu::seatunderpoint(int(x), int(y)), 2);
  ASSERT_TRUE(glu::cardscreenpos(1, 1, x, y));
  EXPECT_EQ(glu::seatunderpoint(int(x), int(y)), 0);
  float restx = 0, resty = 0, peekx = 0, peeky = 0;
  ASSERT_TRUE(glu::cardscreenpoint(2, 2, 0.5f, 1.0f, restx, resty));
  glu::tvs().seatunderpointer = 2;
  glu::tvs().seathoverlevels[2] = 1;
  ASSERT_TRUE(glu::cardscreenpoint(2, 2, 0.5f, 1.0f, peekx, peeky));
  EXPECT_GT(std::abs(peekx - restx) + std::abs(peeky - resty), 3.0f) << "the hovered seat's card stays flat";
  ASSERT_TRUE(testsupport::write_png(name(""), frame()));

  // The showdown: every hand open with its value label.
  glu::tvs().seatunderpointer = 0;
  glu::tvs().seathoverlevels.fill(0);
  cg().seat[1].kind = 1;
  ASSERT_TRUE(until([] { return cg().gs.phase == blackjack::phPlay && cg().gs.substep >= 20; }));
  ASSERT_TRUE(testsupport::write_png(name("_later"), frame()));
  // The bank's hand, shown, lies face up: no card keeps the place of a closed hand, whose face
  // the table would not draw.
  for (int i = 1; i <= glu::stacks()[dealer].anz; ++i) {
    ASSERT_TRUE(blackjack::cardfaceup(dealer, i));
    EXPECT_LT(std::abs(glu::stacks()[dealer].slot[i].pos.turny), 1.0f) << "the bank's card " << i << " lies face down";
  }
  // A settled seat's cards gathered under the shoe: the shoe still stands in the window.
  ASSERT_TRUE(until([] { return glu::stacks()[blackjack::holding].anz > 0; }));
  const int top = glu::stacks()[blackjack::shoe].anz;
  ASSERT_GT(top, 0);
  ASSERT_TRUE(glu::cardscreenpos(blackjack::shoe, top, x, y)) << "the shoe is not drawn";
  EXPECT_TRUE(x > 0 && x < width_ && y > 0 && y < height_) << x << " " << y;
  ASSERT_TRUE(testsupport::write_png(name("_gathered"), frame()));
}

INSTANTIATE_TEST_SUITE_P(Shapes, BlackjackWindow, ::testing::Values(BlackjackShape{1024, 600}, BlackjackShape{1280, 720}),
                         [](const ::testing::TestParamInfo<BlackjackShape>& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
