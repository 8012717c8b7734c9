// The main form's life and events: the early start-up dots, the start-up into the game
// menu, the close query, the frame driver (nested frames, finished motions), the relayout,
// table clicks and the wheel, the guarded shut-down, and the program itself reaching the
// game menu.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/central.h"
#include "core/glu.h"
#include "framework/korvex.h"
#include "framework/kvxclock.h"
#include "framework/kvxlife.h"
#include "platform/sys/appshare.h"
#include "platform/sys/files.h"
#include "shell/corewiring.h"
#include "shell/glapp.h"
#include "shell/unit1.h"
#include "tableview/cardmotion.h"
#include "tests/shell/mainform.h"
#include "tests/shell/programrun.h"
#include "tests/support/tempdir.h"

namespace {

// The main form as the program makes it, its start-up event run. Boxes do not wait: the run
// state is "quitting" until a test needs otherwise.
class Life : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::use_home(home_.path());
    appshare::reset_for_test();
    korvex::clock::fake(1000);
    mainform::resetall();
    glu::reset_for_test();
    app_ = std::make_unique<korvex::TKVXApplication>();
    app_->runstate = 3;
    form_ = std::make_unique<Unit1::Tglapp>(*app_);
    form_->FormCreate();
    app_->addmessagebuttons();
    app_->hook(korvex::kHookStartup, korvex::kHookStartup);
    // Every call of the hook is recorded before the form handles it.
    app_->apphook = [this](int x, int y) {
      calls.push_back(x);
      form_->FormMouseWheelDown(x, y);
    };
  }
  void TearDown() override {
    app_->shutdown();
    form_.reset();
    corewiring::freeobjects();
    mainform::resetall();
    glu::reset_for_test();
    app_.reset();
    korvex::clock::reset_for_test();
  }
  korvex::TKVXApplication& app() { return *app_; }
  Unit1::Tglapp& form() { return *form_; }
  bool boxshown() { return app().dialog(app().msgdialog).visible != 0; }

  testsupport::TempDir home_;
  std::unique_ptr<korvex::TKVXApplication> app_;
  std::unique_ptr<Unit1::Tglapp> form_;
  std::vector<int> calls;
};

TEST_F(Life, EachEarlyStepAddsADotAndTheEndHidesThePanel) {
  EXPECT_FALSE(form().panini.visible);
  for (const std::string dots : {".", "..", "..."}) {
    app().hook(Unit1::Tglapp::kEarlyStep, Unit1::Tglapp::kEarlyStep);
    EXPECT_EQ(form().panini.caption, "Initializing" + dots);
    EXPECT_TRUE(form().panini.visible);
    EXPECT_EQ(form().panini.width, 100);
    EXPECT_EQ(form().panini.height, 20);
  }
  app().hook(Unit1::Tglapp::kEarlyOver, Unit1::Tglapp::kEarlyOver);
  EXPECT_FALSE(form().panini.visible);
  EXPECT_EQ(form().panini.caption, "Initializing...");
}

TEST_F(Life, StartUpBuildsTheDialogsAndLeavesTheSchafkopfGameMenuOpen) {
  ASSERT_TRUE(form().built());
  EXPECT_GT(app().messagecount, 0);
  ASSERT_GT(form().di_gamemenu, 0);
  EXPECT_TRUE(app().dialog(form().di_gamemenu).visible);
  EXPECT_EQ(app().curdialog, form().di_gamemenu);
  EXPECT_EQ(central::screenmode, 0);
  // Only the three-way face selector remains in the display options.
  const auto shown = [this](int32_t e) { return app().element(form().di_anzeige, e).visible != 0; };
  EXPECT_TRUE(shown(form().i_cardfacelabel));
  EXPECT_FALSE(shown(form().i_cardface1));
  EXPECT_FALSE(shown(form().i_direction));
  EXPECT_TRUE(shown(form().i_cardface2));
}

TEST_F(Life, ClosingWithoutANetworkGameAsksNothing) {
  app().runstate = 1;
  app().requestquit();
  EXPECT_TRUE(app().quitting());
  EXPECT_FALSE(boxshown());
  EXPECT_TRUE(form().closeconfirmed);
}

TEST_F(Life, InANetworkGameTheQuestionDecidesAndASecondRequestIsNoAnswer) {
  Unit1::unitlinks().hosting = [] { return true; };
  // The box answers at once here (no one clicks): not Yes, so the program goes on.
  EXPECT_FALSE(form().ccapp());
  EXPECT_FALSE(form().closeconfirmed);
  // A close request while the question is still open is ignored, not taken as "allow".
  form().questionopen = true;
  EXPECT_FALSE(form().ccapp());
  EXPECT_FALSE(form().closeconfirmed);
  form().questionopen = false;
  // Quitting without asking (the framework's flag) allows.
  app().quitqueryflag = 1;
  EXPECT_TRUE(form().ccapp());
  EXPECT_TRUE(form().closeconfirmed);
}

TEST_F(Life, ANestedFrameNeverStepsTheController) {
  central::cg.gameid = 0;  // a game without rules in this edition: the step only keeps time
  central::screenmode = 1;
  central::cg.gs.elapsed = -1;
  app().hook(korvex::kHookFrame, 0);  // a frame drawn inside a modal wait
  EXPECT_EQ(central::cg.gs.elapsed, -1);
  app().hook(korvex::kHookFrame, korvex::kHookFrame);
  EXPECT_GE(central::cg.gs.elapsed, 0);
  // No game: the controller does not step either.
  central::screenmode = 0;
  central::cg.gs.elapsed = -1;
  app().hook(korvex::kHookFrame, korvex::kHookFrame);
  EXPECT_EQ(central::cg.gs.elapsed, -1);
}

TEST_F(Life, FinishedMotionsAreReportedOnlyOnceTheQueueIsEmptyAllInOneFrame) {
  central::screenmode = 1;
  central::cg.gameid = 0;
  glu::pushfinished({1, 12, 1, 1, 0});
  glu::pushfinished({2, 12, 1, 2, 0});
  glu::movecount = 1;  // a queued motion still runs
  app().hook(korvex::kHookFrame, korvex::kHookFrame);
  EXPECT_EQ(glu::finishedcount, 2);
  glu::movecount = 0;
  glu::pushfinished({3, 12, 1, 3, 0});
  app().hook(korvex::kHookFrame, 0);  // nested frames report too
  EXPECT_EQ(glu::finishedcount, 0);
}

TEST_F(Life, ARelayoutWithinTheSlackOfTheLastAspectDoesNotLayOutAgain) {
  struct Case {
    float lastoffset;
    bool layout;
  };
  for (const Case c : {Case{0.04f, false}, Case{-0.05f, false}, Case{0.06f, true}, Case{-0.3f, true}}) {
    const float now = static_cast<float>(korvex::projaspect);
    form().layoutaspect = now + c.lastoffset;
    app().hook(korvex::kHookRelayout, 0);
    EXPECT_EQ(form().layoutaspect == now, c.layout) << c.lastoffset;
  }
  // While the controller waits for a card motion nothing is laid out.
  central::cg.gs.animwait = 3;
  form().layoutaspect = 0.5f;
  app().hook(korvex::kHookRelayout, 0);
  EXPECT_EQ(form().layoutaspect, 0.5f);
}

class TableClick : public Life {
 protected:
  void SetUp() override {
    Life::SetUp();
    central::cg.gs.allowcard = 1;
    central::cg.gs.movetype = 99;
    central::cg.gs.getBlender.res_ii = -1;
    glu::pickedstack = 1;
    glu::hovercard = 3;
  }
  bool posted() const { return central::cg.gs.movetype != 99; }
};

TEST_F(TableClick, AClickOnAHoveredCardPostsItOnceAndAnimationBlocksTheNext) {
  glu::aStatus = glu::asPick;
  app().hook(korvex::kHookTableClick, korvex::kHookTableClick);
  EXPECT_TRUE(posted());
  EXPECT_EQ(central::cg.gs.movetype, 0);
  EXPECT_EQ(central::cg.gs.getBlender.res_ii, 3);
  EXPECT_EQ(glu::aStatus, glu::asAnimation);
  central::cg.gs.movetype = 99;
  app().hook(korvex::kHookTableClick, korvex::kHookTableClick);
  EXPECT_FALSE(posted());
}

TEST_F(TableClick, AClickWhileCardsMovePostsNothing) {
  for (const uint8_t status : {glu::asAnimation, glu::asNone}) {
    glu::aStatus = status;
    app().hook(korvex::kHookTableClick, korvex::kHookTableClick);
    EXPECT_FALSE(posted()) << int(status);
    EXPECT_EQ(glu::aStatus, status);
  }
}

TEST_F(TableClick, AWheelTurnOverTheTableActivatesNothing) {
  glu::aStatus = glu::asPick;
  app().dialog(form().di_gamemenu).visible = 0;
  calls.clear();
  // A point far outside every dialog, both directions of the wheel.
  app().formmousewheel(0, 120, 2, 2);
  app().formmousewheel(0, -120, 2, 2);
  for (const int x : calls) {
    EXPECT_LT(x, 0);
    EXPECT_NE(x, korvex::kHookTableClick);
  }
  EXPECT_FALSE(posted());
  EXPECT_EQ(glu::aStatus, glu::asPick);
}

TEST_F(Life, AFailingShutDownStepDoesNotSkipTheOthers) {
  const std::string folder = appshare::getappdatafolder();
  // The dialog states cannot be written: their index file is a folder.
  std::filesystem::remove(folder + "/indexes.txt");
  std::filesystem::create_directories(folder + "/indexes.txt");
  std::filesystem::remove(folder + "/hs.dat");
  central::cg.hs[6][1][1].hsname = "Nach dem Fehler";
  app().hook(korvex::kHookShutdown, korvex::kHookShutdown);
  ASSERT_TRUE(sys::file_exists(folder + "/hs.dat"));
  central::cg.hs = central::THighscores{};
  central::cg.loadhighscores();
  EXPECT_EQ(central::cg.hs[6][1][1].hsname, "Nach dem Fehler");
}

// The program a player starts: it reaches the Schafkopf game menu over the table.
TEST(ProgramStart, TheProgramShowsTheGameMenu) {
  testsupport::TempDir home;
  const programrun::Result r = programrun::run(home.path(), "", "ROVI_EXIT_AFTER_FRAMES=12");
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_NE(r.out.find("screen: gamemenu=1 title=Game Men"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find(" -1 "), std::string::npos) << r.out;  // the start-up event ran
}

}  // namespace
