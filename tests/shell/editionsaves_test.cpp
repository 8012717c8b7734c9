// A Doppelkopf game of the edition with every game, started from the main menu, saved
// through the save screen in the middle of a trick and loaded through "Spiel laden" into a
// fresh start of that edition: it goes on with the same moves to the same end as the game
// that was never saved.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/central.h"
#include "core/controller.h"
#include "core/gamehooks.h"
#include "core/glu.h"
#include "core/gtool.h"
#include "core/instantmotions.h"
#include "games/doppelkopf/doppelkopf.h"
#include "games/doppelkopf/doppelkopf_table.h"
#include "platform/sys/appshare.h"
#include "platform/sys/files.h"
#include "tests/shell/mainform.h"
#include "tests/support/outsidefakes.h"

namespace {

using central::cg;

class AllGamesSaves : public mainform::MainForm {
 protected:
  uint8_t startedition() override { return 18; }
  void SetUp() override {
    MainForm::SetUp();
    started();
  }
  void TearDown() override {
    sound_.reset();
    central::clocklink() = nullptr;
    central::screenmode() = 0;
    MainForm::TearDown();
  }
  // What a start of the program adds for a headless run: the clock, instant motions, no
  // waiting boxes, and every move written down.
  void started() {
    app().runstate = 3;
    sound_ = std::make_unique<testsupport::Sound>();
    sound_->on.fastrun = [] { return true; };
    central::clocklink() = [this] { return clock; };
    central::dealtime() = central::hudtime() = 0;
    sys::make_dirs(appshare::getsavefolder());
    central::TGameHooks& record = central::gamerecord(central::giddoppelkopf);
    const auto observe = record.observemove;
    record.observemove = [this, observe](int type, int a, int b) {
      moves.push_back(std::to_string(cg().gs.akspieler) + ":" + std::to_string(type) + "/" + std::to_string(a) + "/" +
                      std::to_string(b));
      if (observe) observe(type, a, b);
    };
  }
  void click(int32_t d, int32_t e) { form().FormMouseWheelDown(d, e); }
  // Every seat is played by the computer from here on.
  static void computerseats() {
    for (int s = 1; s <= 4; ++s) {
      cg().seat[s].kind = 1;
      cg().gs.seatopt[s][central::optstrength] = 3;
    }
  }
  bool run(const std::function<bool()>& stop) {
    for (int frame = 0; frame < 40000; ++frame) {
      if (stop() || cg().gs.phase == central::kPhaseGameOver) return true;
      clock += 20;
      cg().step();
      glu::finishmotions();
    }
    return false;
  }
  static std::string end() {
    std::string s = std::to_string(cg().gs.gamecount);
    for (int seat = 1; seat <= 4; ++seat) s += " " + std::to_string(cg().gs.score[seat]);
    return s;
  }

  uint64_t clock = 1000000;
  std::unique_ptr<testsupport::Sound> sound_;
  std::vector<std::string> moves;
};

TEST_F(AllGamesSaves, ASavedDoppelkopfGameLoadsAndGoesOnAsTheUnsavedOne) {
  Unit1::Tglapp& f = form();
  ASSERT_EQ(app().curdialog, f.di_hauptmenu);
  gtool::gamerandom().pin(4711);
  gtool::cosmeticrandom().pin(815);
  // From the main menu's button through the game menu and the option dialog into the game.
  click(f.di_hauptmenu, f.i_spielbutton[central::giddoppelkopf]);
  ASSERT_EQ(cg().gameid, central::giddoppelkopf);
  click(f.di_gamemenu, f.i_gm_neuesspiel);
  click(f.di_neuesspiel, f.i_ns_einzelspiel);
  const int32_t options = f.di_spieloptionen[central::giddoppelkopf];
  ASSERT_EQ(app().curdialog, options);
  click(options, 2);  // "Starten"
  ASSERT_EQ(central::screenmode(), 1);
  computerseats();
  ASSERT_TRUE(run([] {
    const central::TDoppelkopfBlock& b = doppelkopf::table::block();
    return cg().gs.phase == doppelkopf::phTricks && b.subcounter == 5 && b.trick.anz == 2;
  }));
  ASSERT_EQ(cg().gs.phase, doppelkopf::phTricks);

  // Saved through the in-game menu's save screen, in this edition's save folder.
  click(f.di_firstpanel, f.i_menubtn);
  ASSERT_EQ(app().curdialog, f.di_spielmenu);
  click(f.di_spielmenu, f.i_sm_speichern);
  ASSERT_EQ(app().curdialog, f.di_speichern);
  app().setcaption(f.di_speichern, f.i_savename, "Mitte");
  click(f.di_speichern, f.i_saveok);
  const std::string saved = appshare::getsavefolder() + "/Mitte.dok";
  ASSERT_TRUE(sys::file_exists(saved));
  EXPECT_NE(saved.find("ROVIVUD273"), std::string::npos) << saved;
  click(f.di_speichern, 2);
  click(f.di_spielmenu, 2);  // back to the game
  ASSERT_EQ(central::screenmode(), 1);
  const gtool::TRandom game = gtool::gamerandom(), cosmetic = gtool::cosmeticrandom();
  const uint64_t at = clock;
  const size_t before = moves.size();

  ASSERT_TRUE(run([] { return false; }));
  ASSERT_EQ(cg().gs.phase, 5);
  const std::vector<std::string> reference(moves.begin() + long(before), moves.end());
  const std::string reference_end = end();
  ASSERT_FALSE(reference.empty());

  // A fresh start of the edition: the main menu, Doppelkopf's game menu, "Spiel laden".
  TearDown();
  SetUp();
  Unit1::Tglapp& g = form();
  moves.clear();
  gtool::gamerandom() = game;
  gtool::cosmeticrandom() = cosmetic;
  clock = at;
  click(g.di_hauptmenu, g.i_spielbutton[central::giddoppelkopf]);
  click(g.di_gamemenu, g.i_gm_laden);
  ASSERT_EQ(app().curdialog, g.di_laden);
  ASSERT_EQ(el(g.di_laden, g.i_loadlist).Stringscount, 1);
  app().setselindex(g.di_laden, g.i_loadlist, 1);
  EXPECT_EQ(g.chosenload(), "Mitte");
  click(g.di_laden, g.i_loadok);
  ASSERT_EQ(central::screenmode(), 1);
  ASSERT_EQ(cg().gameid, central::giddoppelkopf);
  computerseats();
  ASSERT_TRUE(run([] { return false; }));
  EXPECT_EQ(moves, reference);
  EXPECT_EQ(end(), reference_end);
}

}  // namespace
