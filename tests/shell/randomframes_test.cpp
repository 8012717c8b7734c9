// Seat 1 clicked at random in the program's own frame loop (SDL_VIDEODRIVER=offscreen): the
// cards fly by the program's clock, frame by frame, as in the window, not at once as in the
// self-play. The rules and the computer players meet the table while cards are on their way.
// Every deal ends, and nothing is reported; every third deal is saved and loaded in the
// middle of a turn of seat 1.
// Nothing is drawn, so a deal takes a fraction of a second. ROVI_RANDOMFRAMES_DEALS sets the
// deals a game (10 by default), ROVI_RANDOMFRAMES_SEED the first seed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/central.h"
#include "core/controller.h"
#include "core/gamehooks.h"
#include "core/gameplayable.h"
#include "core/glu.h"
#include "core/gtool.h"
#include "games/chips/pokerchips.h"
#include "platform/sys/log.h"
#include "shell/glapp.h"
#include "shell/randomseat.h"
#include "tableview/viewstate.h"
#include "tests/shell/tablewindow.h"

namespace {

using central::cg;

int envnumber(const char* name, int fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::atoi(v) : fallback;
}

class RandomFrames : public ::testing::TestWithParam<int>, protected tablewindow::TableWindow {
 protected:
  void SetUp() override { open(200, 117); }
  void TearDown() override {
    pokerchips::animation.setclock(nullptr);
    gtool::gamerandom().unpin();
    close();
  }
};

TEST_P(RandomFrames, SeatOneClickedAtRandomWhileCardsFlyEndsEveryDealWithoutAReport) {
  const int game = GetParam();
  ASSERT_TRUE(form_->built());
  ASSERT_TRUE(central::playable(game));
  uint64_t clock = 1000000;
  central::clocklink() = [&clock] { return clock; };
  // The chips of the chip games fly by the same clock as the cards.
  pokerchips::animation.setclock([&clock] { return clock; });
  app_->closedialog(form_->di_gamemenu);
  app_->appopt.shadows = 0;
  const int deals = envnumber("ROVI_RANDOMFRAMES_DEALS", 10);
  const int first = envnumber("ROVI_RANDOMFRAMES_SEED", 1);
  int reloads = 0;
  for (int deal = 0; deal < deals; ++deal) {
    const int seed = first + deal;
    SCOPED_TRACE("seed " + std::to_string(seed));
    sys::clear_reports();
    gtool::gamerandom().pin(uint32_t(seed));
    // A match goes on from deal to deal; a match that is over starts anew.
    const bool matches = central::gamehooks(game).traits.selfplaymatches;
    cg().newgame(game, deal > 0 && !(matches && cg().gs.matchover));
    cg().setmenubutton(1);
    cg().seat[1].kind = 0;
    for (int s = 2; s <= 6; ++s) {
      cg().seat[s].kind = 1;
      cg().gs.seatopt[s][central::optstrength] = 1 + (seed + s) % 3;
    }
    randomseat::TRandomSeat clicker{uint32_t(seed)};
    // Every third deal is saved and loaded again while seat 1 is asked (its 2nd to 7th
    // question of the deal; in a meld game often in the middle of a turn), as a player may
    // press "Speichern" and "Laden" there.
    const bool reload = deal % 3 == 2;
    int asked = 0;
    int frames = 0;
    // A deal in which the random seat rarely melds may take half a million frames (Rommé's
    // talon is turned over again and again); the bound only stops a deal that hangs.
    for (; frames < 2000000 && cg().gs.phase != central::kPhaseGameOver && clicker.stuck().empty(); ++frames) {
      clock += 100;
      korvex::clock::advance(100);
      const auto& g = cg().gs;
      if (reload && g.akspieler == 1 && g.pending == 2 && cg().queuedmoves().empty() && ++asked == 2 + deal / 3 % 6) {
        const std::string path = home_.path() + "/midturn";
        bool written = false;
        ASSERT_FALSE(cg().savegame(path, "midturn", true, &written)) << "saving in the middle of a turn";
        ASSERT_TRUE(written);
        if (!cg().loadgame(path)) {
          std::string said;
          for (const std::string& r : sys::recent_reports()) said += "\n" + r;
          FAIL() << "loading the save made in the middle of a turn, situation " << int(g.situation) << " phase "
                 << int(g.phase) << said;
        }
        cg().restoreview();
        ++reloads;
      }
      clicker.frame();
      // Nothing is drawn: the cards fly by the frame's animation tick all the same.
      app_->resting = 1;
      app_->hook(korvex::kHookFrame, korvex::kHookFrame);
    }
    // The cards still queued to fly, should the deal stand still.
    std::string flying;
    for (int k = 1; k <= glu::movecount(); ++k) {
      const typen::TMoveEntry& e = glu::movequeue()[k];
      const typen::TCardMotion& m = glu::stackat(e.src).slot[e.srcidx].motion;
      flying += "\n  type " + std::to_string(e.type) + " " + std::to_string(e.src) + "." + std::to_string(e.srcidx) +
                " -> " + std::to_string(e.dst) + "." + std::to_string(e.dstidx) + ", active " +
                std::to_string(m.active) + " mode " + std::to_string(m.mode) + " queuepos " + std::to_string(m.queuepos) +
                " progress " + std::to_string(m.progress) + " speed " + std::to_string(m.speed) + " delay " +
                std::to_string(m.delay) + " kind " + std::to_string(m.kind) + " param2 " + std::to_string(m.param2);
    }
    EXPECT_TRUE(clicker.stuck().empty()) << clicker.stuck();
    EXPECT_EQ(cg().gs.phase, 5) << "the deal did not end in " << frames << " frames: phase " << int(cg().gs.phase)
                                << " step " << int(cg().gs.substep) << " seat " << int(cg().gs.akspieler)
                                << " question " << int(cg().gs.situation) << " pending " << int(cg().gs.pending)
                                << " animwait " << int(cg().gs.animwait) << " moves " << glu::movecount()
                                << " menu " << int(cg().gs.menuopen) << " bubble " << int(cg().gs.bubbleactive)
                                << " sound " << int(cg().gs.soundbusy) << " queued " << cg().queuedmoves().size() << " fps "
                                << glu::tvs().fps << " step " << glu::tvs().framestep << " elapsed " << glu::tvs().elapsedms
                                << " rate " << app_->appinfo.rate << flying;
    for (const std::string& r : sys::recent_reports())
      EXPECT_TRUE(r.find("ACHTUNG") == std::string::npos && r.find("ATTENTION") == std::string::npos &&
                  r.find("ERROR") == std::string::npos && r.find("Fehler") == std::string::npos)
          << r;
    if (HasFailure()) break;
  }
  if (deals >= 3 && !HasFailure()) {
    EXPECT_GE(reloads, 1) << "no deal was saved and loaded in a turn of seat 1";
  }
}

INSTANTIATE_TEST_SUITE_P(Games, RandomFrames, ::testing::Range(int(central::gidmaumau), int(central::gidoldmaid) + 1),
                         [](const auto& info) { return "game" + std::to_string(info.param); });

}  // namespace
