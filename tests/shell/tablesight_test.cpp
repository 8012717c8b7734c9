// The table as the program draws it (SDL_VIDEODRIVER=offscreen), as seat 1 sees it:
// - War's draw piles are face-down piles, seat 1's as well, at its first refill too;
// - a whole deal of every game, every seat played by the computer, the cards flying by the
//   program's own clock frame by frame: no card face the rules hide from seat 1 (the record's
//   seatonesees) is ever drawn, in flight, while a hand sorts or in the mirror image. A deal
//   takes minutes under the sanitizers: by itself the program checks this edition's own game,
//   ROVI_SEATSIGHT_GAMES (a list of game numbers, "1,16", or all) others; the test run gives
//   every other game a test of its own (tests/CMakeLists.txt), so that they run side by side:
//   ROVI_SEATSIGHT_GAMES=all bin/test_shell --gtest_filter='*SeatOneSees*'.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/central.h"
#include "core/controller.h"
#include "core/gamehooks.h"
#include "core/seatsight.h"
#include "core/gameplayable.h"
#include "core/glu.h"
#include "core/gtool.h"
#include "core/tablelook.h"
#include "framework/kvxelement.h"
#include "games/chips/pokerchips.h"
#include "shell/glapp.h"
#include "tableview/picking.h"
#include "tableview/tableenv.h"
#include "tableview/viewstate.h"
#include "tests/shell/tablewindow.h"
#include "tests/support/picture.h"

namespace {

using central::cg;
using Rect = tablewindow::Rect;

constexpr int firstgame = central::gidmaumau, lastgame = central::gidoldmaid;

// The games the hidden-card check plays: ROVI_SEATSIGHT_GAMES, else Schafkopf.
std::vector<int> seatsightgames() {
  const char* env = std::getenv("ROVI_SEATSIGHT_GAMES");
  const std::string list = env ? env : "";
  std::vector<int> games;
  if (list == "all") {
    for (int g = firstgame; g <= lastgame; ++g) games.push_back(g);
  } else {
    std::istringstream in(list);
    for (std::string word; std::getline(in, word, ',');)
      if (const int g = std::atoi(word.c_str()); g >= firstgame && g <= lastgame) games.push_back(g);
  }
  if (games.empty()) games.push_back(central::gidschafkopf);
  return games;
}

// --- the hidden-card check -----------------------------------------------------------------

class SeatOneSees : public ::testing::TestWithParam<int>, protected tablewindow::TableWindow {
 protected:
  // A small window: what is drawn does not depend on its size, the time does.
  void SetUp() override { open(400, 234); }
  void TearDown() override {
    glu::tvs().faces = {};
    pokerchips::animation.setclock(nullptr);
    gtool::gamerandom().unpin();
    close();
  }
};

TEST_P(SeatOneSees, NoFaceTheRulesHideIsDrawnInAWholeDeal) {
  const int game = GetParam();
  ASSERT_TRUE(form_->built());
  ASSERT_TRUE(central::playable(game)) << tablewindow::gamename(game);
  uint64_t clock = 1000000;
  central::clocklink() = [&clock] { return clock; };
  // The chips fly on the same clock as the cards: on the machine's own clock a fast machine
  // plays its frames before the bets have arrived.
  pokerchips::animation.setclock([&clock] { return clock; });
  app_->closedialog(form_->di_gamemenu);
  gtool::gamerandom().pin(23);
  cg().newgame(game, false);
  cg().setmenubutton(1);
  for (int s = 1; s <= 6; ++s) cg().seat[s].kind = 1;
  // Shadows cost the most and show no face; the mirror image shows faces and stays on.
  app_->appopt.shadows = 0;
  glu::TFaceLog& log = glu::tvs().faces;
  log.on = true;
  // The face log is the drawing code's own: each frame is drawn whole through it, the
  // software GL filling no pixel (no picture of the deal is read).
  const tablewindow::PixelFree pixelfree;
  int drawn = 0, frames = 0;
  std::set<std::string> faults;
  // A frame in which nothing moves and nothing changed shows what the last drawn one showed:
  // it is stepped without drawing (the computer players' thinking time).
  // The bound only stops a deal that hangs: a deal of Blackjack once took more than 12000
  // frames on a quiet machine and fewer on a busy one.
  std::string last;
  for (; frames < 60000 && cg().gs.phase != central::kPhaseGameOver; ++frames) {
    clock += 100;
    korvex::clock::advance(100);
    log.faces.clear();
    std::string now = std::to_string(cg().gs.phase) + "/" + std::to_string(glu::movecount());
    bool moving = false;
    for (int s = 1; s <= typen::maxstacks; ++s) {
      now += "," + std::to_string(glu::stacks()[s].anz);
      for (int i = 1; i <= glu::stacks()[s].anz && !moving; ++i) moving = glu::stacks()[s].slot[i].motion.active != 0;
    }
    app_->resting = moving || now != last ? 0 : 1;
    last = now;
    app_->hook(korvex::kHookFrame, korvex::kHookFrame);
    for (const glu::TDrawnFace& f : log.faces) {
      ++drawn;
      if (central::seatoneseescard(f.stack, f.index)) continue;
      const auto& slot = glu::stacks()[f.stack].slot[f.index];
      std::ostringstream o;
      o << "stack " << f.stack << " card " << f.index << (f.tostack != 0 ? " moving " : " at rest ")
        << f.fromstack << "->" << f.tostack << " (phase " << int(cg().gs.phase) << ", card " << int(slot.card.suit)
        << "/" << int(slot.card.rank) << ")";
      if (faults.size() < 12) faults.insert(o.str());
    }
  }
  EXPECT_EQ(cg().gs.phase, 5) << "the deal did not end in " << frames << " frames";
  EXPECT_GT(drawn, 0) << "the table drew no face at all";
  for (const std::string& f : faults) ADD_FAILURE() << tablewindow::gamename(game) << ": hidden face drawn: " << f;
}

class SeatOneSeesWar : public ::testing::Test, protected tablewindow::TableWindow {
 protected:
  void SetUp() override { open(1024, 768); }
  void TearDown() override {
    gtool::gamerandom().unpin();
    close();
  }
};

INSTANTIATE_TEST_SUITE_P(Games, SeatOneSees, ::testing::ValuesIn(seatsightgames()),
                         [](const auto& info) { return "game" + std::to_string(info.param); });

// War's draw piles are face-down piles: seat 1's lies on the table before it as a small pile,
// at the first refill as well, when its won cards have come back onto it.
TEST_F(SeatOneSeesWar, TheOwnDrawPileIsASmallFaceDownPileAtItsFirstRefill) {
  ASSERT_TRUE(form_->built());
  uint64_t clock = 1000000;
  central::clocklink() = [&clock] { return clock; };
  app_->closedialog(form_->di_gamemenu);
  gtool::gamerandom().pin(5);
  cg().newgame(central::gidwar, false);
  cg().setmenubutton(1);
  for (int s = 1; s <= 2; ++s) cg().seat[s].kind = 1;
  constexpr int drawpile = 1;
  // The refill: after the deal, seat 1's draw pile grows (its won pile came back onto it).
  bool refilled = false;
  int before = 0;
  for (int i = 0; i < 40000 && !refilled && cg().gs.phase != central::kPhaseGameOver; ++i) {
    clock += 40;
    korvex::clock::advance(40);
    cg().step();
    glu::finishmotions();
    const int now = glu::stacks()[drawpile].anz;
    refilled = cg().gs.phase == central::kPhasePlay && before > 0 && now > before;
    before = cg().gs.phase == central::kPhasePlay ? now : 0;
  }
  ASSERT_TRUE(refilled) << "no refill of seat 1's draw pile";
  const testsupport::Picture pic = frame();
  EXPECT_TRUE(testsupport::write_png("screenshots/tablesight_War_refill.png", pic));
  EXPECT_FALSE(central::seatonesees(drawpile, 1));
  Rect pile;
  for (int i = 1; i <= glu::stacks()[drawpile].anz; ++i)
    for (const float u : {0.0f, 1.0f})
      for (const float v : {0.0f, 1.0f}) {
        float x = 0, y = 0;
        ASSERT_TRUE(glu::cardscreenpoint(drawpile, i, u, v, x, y));
        pile.add(x, y);
      }
  EXPECT_TRUE(pile.x0 >= 0 && pile.y0 >= 0 && pile.x1 <= width_ && pile.y1 <= height_) << pile.text();
  EXPECT_LT(pile.y1 - pile.y0, height_ / 3.0) << "the pile stands up the window: " << pile.text();
  EXPECT_LT(pile.x1 - pile.x0, width_ / 4.0) << "the pile is spread out: " << pile.text();
}

}  // namespace
