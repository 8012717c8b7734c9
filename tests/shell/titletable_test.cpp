// The main form in a window of its own (SDL_VIDEODRIVER=offscreen) from its start-up on: the
// title screen it shows behind the game menu, with its tumbling cards, and a Schafkopf table
// in the trick phase with the seats' badges and names. Each is written as
// screenshots/<what>_<w>x<h>.png for a person to look at; the checks make sure the cards and
// the badges reached the screen. The offscreen driver keeps a window within its own screen,
// so the 1920 x 1080 pictures are whole under an X server of that size (SDL_VIDEODRIVER=x11
// and xvfb-run -s "-screen 0 1920x1080x24"), one size a run.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "core/central.h"
#include "core/gamehooks.h"
#include "core/glu.h"
#include "core/gtool.h"
#include "core/ingamepanel.h"
#include "core/instantmotions.h"
#include "core/controller.h"
#include "core/outside.h"
#include "core/speechlink.h"
#include "framework/gl/glwindow.h"
#include "framework/gl/uidraw.h"
#include "framework/korvex.h"
#include "framework/kvxclock.h"
#include "framework/ui.h"
#include "games/schafkopf/schafkopf.h"
#include "games/schafkopf/schafkopf_table.h"
#include "platform/sys/appshare.h"
#include "platform/window.h"
#include "shell/corewiring.h"
#include "shell/glapp.h"
#include "tableview/cardmotion.h"
#include "tableview/cardtextures.h"
#include "tableview/plates.h"
#include "tableview/titlescreen.h"
#include "tests/shell/mainform.h"
#include "tests/shell/tablewindow.h"
#include "tests/support/glframe.h"
#include "tests/support/picture.h"
#include "tests/support/tempdir.h"
#include "tableview/viewstate.h"

namespace {

class TitleAndTable : public ::testing::TestWithParam<std::pair<int, int>>, protected tablewindow::TableWindow {
 protected:
  void SetUp() override { open(GetParam().first, GetParam().second); }
  void TearDown() override { close(); }
  std::string file(const std::string& what) const {
    return "screenshots/" + what + "_" + std::to_string(width_) + "x" + std::to_string(height_) + ".png";
  }
};

// Counts the draw calls of the plates that reach the framework.
class CountingPlates : public glu::TPlateCalls {
 public:
  int quads = 0, texts = 0;
  std::vector<std::string> lines;
  void quad(int32_t texture, int side, float alpha) override {
    if (texture > 0) ++quads;
    TPlateCalls::quad(texture, side, alpha);
  }
  void text3d(const std::string& text, float size, float alpha) override {
    ++texts;
    lines.push_back(text);
    TPlateCalls::text3d(text, size, alpha);
  }
};

TEST_P(TitleAndTable, TitleScreenThrowsItsCardsBehindTheGameMenu) {
  ASSERT_TRUE(form_->built());
  ASSERT_EQ(central::screenmode(), 0);
  {
    // The frames before the picture are drawn whole, the software GL filling no pixel.
    const tablewindow::PixelFree pixelfree;
    // The first frame of the title screen throws the cards; they rise from below.
    app_->appinfo.rate = 60.0f;
    app_->hook(korvex::kHookFrame, korvex::kHookFrame);
    EXPECT_EQ(glu::tvs().flyingcards[1].number, 1);
    EXPECT_EQ(glu::tvs().flyingcards[1].coasting, 1);
    // Two and a half seconds on: the cards are spread over the picture.
    for (int i = 0; i < 150; ++i) app_->hook(korvex::kHookFrame, korvex::kHookFrame);
    EXPECT_EQ(glu::tvs().flyingcards[1].coasting, 0);  // it has passed y 600: gravity acts
    // A game and back to the main menu: the cards are thrown anew from below.
    const uint8_t game = central::cg().gameid;
    central::cg().gameid = 0;  // a game without rules in this edition: the step only keeps time
    central::screenmode() = 1;
    app_->hook(korvex::kHookFrame, korvex::kHookFrame);
    central::screenmode() = 0;
    central::cg().gameid = game;
    app_->hook(korvex::kHookFrame, korvex::kHookFrame);
    EXPECT_EQ(glu::tvs().flyingcards[1].coasting, 1);
    EXPECT_GT(glu::tvs().flyingcards[1].y, 600.0f);
    for (int i = 0; i < 150; ++i) app_->hook(korvex::kHookFrame, korvex::kHookFrame);
  }
  const testsupport::Picture pic = frame();
  ASSERT_TRUE(testsupport::write_png(file("title"), pic));
  // The cards are light sheets in front of the picture: some pixels are nearly white.
  int light = 0;
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      const uint8_t* p = pic.at(x, y);
      if (p[0] > 200 && p[1] > 200 && p[2] > 190) ++light;
    }
  EXPECT_GT(light, width_ * height_ / 1000);
}

// One title card alone over the picture, the motion paused: facing the eye it shows its face
// (mostly light), turned half round about an axis in its plane its back (dark), turned round
// about both its face again; bent as well. It lies wholly in the window and is no speck.
TEST_P(TitleAndTable, TitleCardShowsTheSideThatFacesTheEye) {
  ASSERT_TRUE(form_->built());
  ASSERT_EQ(central::screenmode(), 0);
  app_->appinfo.rate = 60.0f;
  app_->hook(korvex::kHookFrame, korvex::kHookFrame);  // the cards are thrown
  app_->rotationpause = 1;
  const glu::TFlyingCard first = glu::tvs().flyingcards[1];
  for (auto& f : glu::tvs().flyingcards) f.x = 100000;  // every card out of sight
  const auto draw = [&] {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    app_->hook(korvex::kHookFrame, korvex::kHookFrame);
    return grab();
  };
  const testsupport::Picture bare = draw();
  struct Case {
    float turn1, turn2;
    int bend;
    bool face;
  };
  for (const Case c : {Case{0, 0, 0, true}, {0, 180, 0, false}, {180, 0, 0, false}, {180, 180, 0, true},
                       {25, -30, 0, true}, {0, 0, 10, true}, {0, 180, 10, false}}) {
    glu::TFlyingCard& f = glu::tvs().flyingcards[1];
    f = first;
    f.x = 280;
    f.y = 0;
    f.z = -300;
    f.turn1 = c.turn1;
    f.turn2 = c.turn2;
    f.turn3 = 0;
    f.bendamount = c.bend;
    f.spin = 90;
    // One face and one bend for every case: the thrown card's are drawn at random, and a face
    // with much green would count fewer pixels against the green background.
    f.face = glu::facetexture(2, 1);
    f.bendacross = 0;
    f.bendfalloff = 0.5f;
    const testsupport::Picture pic = draw();
    int card = 0, light = 0, left = width_, right = 0, top = height_, bottom = 0;
    for (int y = 0; y < height_; ++y)
      for (int x = 0; x < width_; ++x) {
        const uint8_t *p = pic.at(x, y), *q = bare.at(x, y);
        if (std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) < 40) continue;
        ++card;
        if (p[0] > 190 && p[1] > 190 && p[2] > 180) ++light;
        left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
      }
    const std::string what = std::to_string(int(c.turn1)) + " " + std::to_string(int(c.turn2)) + " bend " +
                             std::to_string(c.bend) + " at " + std::to_string(left) + ".." + std::to_string(right) +
                             " x " + std::to_string(top) + ".." + std::to_string(bottom);
    // At least some 100 x 140 pixels (the offscreen driver may keep the window smaller than
    // asked, and a card turned away from the eye shows less of itself).
    EXPECT_GT(card, 100 * 140) << what;
    // Wholly inside the window.
    EXPECT_GT(left, 0) << what;
    EXPECT_LT(right, width_ - 1) << what;
    EXPECT_GT(top, 0) << what;
    EXPECT_LT(bottom, height_ - 1) << what;
    if (c.face)
      EXPECT_GT(light, card * 2 / 5) << what << " light " << light << " of " << card;
    else
      EXPECT_LT(light, card / 5) << what << " light " << light << " of " << card;
  }
}

TEST_P(TitleAndTable, SchafkopfTrickPhaseShowsBadgesAndSeatNames) {
  ASSERT_TRUE(form_->built());
  using central::cg;
  // Every seat played by the computer, motions over at once, until the second trick runs.
  // An unattended run: no sounds, no bubbles.
  struct Unattended {
    Unattended() { speech::setunattended(true); }
    ~Unattended() { speech::setunattended(false); }
  } unattended;
  uint64_t clock = 1000000;
  central::clocklink() = [&clock] { return clock; };
  app_->closedialog(form_->di_gamemenu);
  auto& g = cg().gs;
  // A deal that ends in a Sauspiel, so every seat shows its party picture.
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    gtool::gamerandom().pin(seed);
    cg().newgame(central::gidschafkopf, false);
    cg().setmenubutton(1);
    for (int s = 1; s <= 4; ++s) cg().seat[s].kind = 1;
    for (int i = 0; i < 20000 && g.phase != central::kPhaseGameOver &&
                    !(g.phase == schafkopf::phTricks && schafkopf::table::block().tricknumber == 3 && g.roundval[1] >= 1);
         ++i) {
      clock += 40;
      cg().step();
      glu::finishmotions();
    }
    if (g.phase == schafkopf::phTricks && schafkopf::table::block().contract.kind == schafkopf::kSauspiel) break;
  }
  ASSERT_EQ(g.phase, schafkopf::phTricks);
  cg().seat[1].kind = 0;
  schafkopf::showstatus();
  form_->nameswitch = 1;
  CountingPlates counting;
  glu::setplatecalls(&counting);
  const testsupport::Picture pic = frame();
  glu::setplatecalls(nullptr);
  ASSERT_TRUE(testsupport::write_png(file("schafkopf_tricks"), pic));
  // Four status badges and the three other seats' names.
  EXPECT_GE(counting.quads, 4);
  EXPECT_GE(counting.texts, 3);
  gtool::gamerandom().unpin();
}

INSTANTIATE_TEST_SUITE_P(Sizes, TitleAndTable, ::testing::Values(std::pair{1280, 720}, std::pair{1920, 1080}),
                         [](const auto& info) {
                           return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

}  // namespace
