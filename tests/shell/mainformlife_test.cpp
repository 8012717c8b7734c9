// The main form's life and events: the early start-up dots, the start-up into the game
// menu, the close query, the frame driver (nested frames, finished motions), the relayout,
// table clicks and the wheel, the guarded shut-down, and the program itself reaching the
// game menu.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "core/central.h"
#include "core/glu.h"
#include "core/skat_1.h"
#include "framework/korvex.h"
#include "framework/kvxclock.h"
#include "tableview/picking.h"
#include "framework/kvxlife.h"
#include "platform/sys/appshare.h"
#include "platform/sys/files.h"
#include "shell/corewiring.h"
#include "shell/glapp.h"
#include "shell/unit1.h"
#include "tableview/cardmotion.h"
#include "tests/support/outsidefakes.h"
#include "tests/shell/mainform.h"
#include "tests/shell/programrun.h"
#include "tests/support/tempdir.h"
#include "tableview/viewstate.h"

namespace {

// The main form as the program makes it, its start-up event run. Boxes do not wait: the run
// state is "quitting" until a test needs otherwise.
class Life : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::use_home(home_.path());
    program_.start(1000);
    // Every call of the hook is recorded before the form handles it.
    app().apphook = [this](int x, int y) {
      calls.push_back(x);
      form().FormMouseWheelDown(x, y);
    };
  }
  void TearDown() override {
    program_.stop();
    korvex::reset_for_test();
  }
  korvex::TKVXApplication& app() { return *program_.app; }
  Unit1::Tglapp& form() { return *program_.form; }
  bool boxshown() { return app().dialog(app().msgdialog).visible != 0; }

  testsupport::TempDir home_;
  mainform::StartedForm program_;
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
  EXPECT_EQ(central::screenmode(), 0);
  // Only the three-way face selector remains in the display options.
  const auto shown = [this](int32_t e) { return app().element(form().di_anzeige, e).visible != 0; };
  EXPECT_TRUE(shown(form().i_cardfacelabel));
  EXPECT_FALSE(shown(form().i_cardface1));
  EXPECT_FALSE(shown(form().i_direction));
  EXPECT_TRUE(shown(form().i_cardface2));
  // With the seat order hidden, the deal's row says which way the cards go.
  for (const int32_t e : {form().i_dealmode - 1, form().i_dealmode})
    EXPECT_EQ(app().gethinttextraw(form().di_anzeige, e), "Reihum im Uhrzeigersinn") << e;
}

// A first start says in the status line what the player is called at the table and where he
// changes it; the line goes with the first game. A later start says nothing.
TEST(LifeFirstStart, TheFirstStartNamesThePlayerAndWhereToChangeIt) {
  testsupport::TempDir home;
  testsupport::use_home(home.path());
  for (const bool first : {true, false}) {
    mainform::StartedForm program;
    program.start(1000, nullptr, [first](korvex::TKVXApplication& app) {
      app.firstrunmarker = first ? "first" : "second";
    });
    korvex::TKVXApplication& app = *program.app;
    Unit1::Tglapp& f = *program.form;
    const int32_t d = f.di_toppanel, e = f.i_statuslabel;
    ASSERT_TRUE(app.haselement(d, e));
    if (first) {
      const std::string note = app.getcaptionraw(d, e);
      EXPECT_TRUE(app.element(d, e).visible);
      // The status line holds 50 characters.
      EXPECT_NE(note.find("Spielername"), std::string::npos) << note;
      EXPECT_NE(note.find("\"Einzelspiel\""), std::string::npos) << note;
      EXPECT_LE(note.size(), 50u) << note;
      app.apphook = [&f](int x, int y) { f.FormMouseWheelDown(x, y); };
      central::screenmode() = 1;
      app.hook(korvex::kHookFrame, korvex::kHookFrame);
      EXPECT_FALSE(app.element(d, e).visible) << "the note goes with the first game";
      central::screenmode() = 0;
      app.apphook = nullptr;
    } else {
      EXPECT_FALSE(app.element(d, e).visible && !app.getcaptionraw(d, e).empty());
    }
    program.stop();
  }
  korvex::reset_for_test();
}

TEST_F(Life, ClosingWithoutANetworkGameAsksNothing) {
  app().runstate = 1;
  app().requestquit();
  EXPECT_TRUE(app().quitting());
  EXPECT_FALSE(boxshown());
  EXPECT_TRUE(form().closeconfirmed);
}

TEST_F(Life, InANetworkGameTheQuestionDecidesAndASecondRequestIsNoAnswer) {
  testsupport::Net net;
  net.host = true;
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
  central::cg().gameid = 0;  // a game without rules in this edition: the step only keeps time
  central::screenmode() = 1;
  central::cg().gs.elapsed = -1;
  app().hook(korvex::kHookFrame, 0);  // a frame drawn inside a modal wait
  EXPECT_EQ(central::cg().gs.elapsed, -1);
  app().hook(korvex::kHookFrame, korvex::kHookFrame);
  EXPECT_GE(central::cg().gs.elapsed, 0);
  // No game: the controller does not step either.
  central::screenmode() = 0;
  central::cg().gs.elapsed = -1;
  app().hook(korvex::kHookFrame, korvex::kHookFrame);
  EXPECT_EQ(central::cg().gs.elapsed, -1);
}

TEST_F(Life, FinishedMotionsAreReportedOnlyOnceTheQueueIsEmptyAllInOneFrame) {
  central::screenmode() = 1;
  central::cg().gameid = 0;
  glu::pushfinished({1, 12, 1, 1, 0});
  glu::pushfinished({2, 12, 1, 2, 0});
  // A queued motion still runs: it waits long before its flight.
  glu::stacks()[3].anz = 1;
  glu::stacks()[3].slot[1].card = skat_1::makecard(typen::r7, 1);
  glu::movecard(3, 1, 12, 1, true, glu::mkFlight, glu::arOutAndBack, 1000, 0);
  app().hook(korvex::kHookFrame, korvex::kHookFrame);
  ASSERT_EQ(glu::movecount(), 1);
  EXPECT_EQ(glu::tvs().finishedcount, 2);
  glu::finishmove(1);
  glu::pushfinished({3, 12, 1, 3, 0});
  app().hook(korvex::kHookFrame, 0);  // nested frames report too
  EXPECT_EQ(glu::tvs().finishedcount, 0);
}

TEST_F(Life, ARelayoutWithinTheSlackOfTheLastAspectDoesNotLayOutAgain) {
  struct Case {
    float lastoffset;
    bool layout;
  };
  for (const Case c : {Case{0.04f, false}, Case{-0.05f, false}, Case{0.06f, true}, Case{-0.3f, true}}) {
    const float now = static_cast<float>(korvex::kvx().projaspect);
    form().layoutaspect = now + c.lastoffset;
    app().hook(korvex::kHookRelayout, 0);
    EXPECT_EQ(form().layoutaspect == now, c.layout) << c.lastoffset;
  }
  // While the controller waits for a card motion nothing is laid out.
  central::cg().gs.animwait = 3;
  form().layoutaspect = 0.5f;
  app().hook(korvex::kHookRelayout, 0);
  EXPECT_EQ(form().layoutaspect, 0.5f);
}

class TableClick : public Life {
 protected:
  void SetUp() override {
    Life::SetUp();
    central::cg().gs.allowcard = 1;
    central::cg().clearmoves();
    glu::pickedstack() = 1;
    glu::hovercard() = 3;
  }
  bool posted() const { return !central::cg().queuedmoves().empty(); }
};

TEST_F(TableClick, AClickOnAHoveredCardPostsItOnceAndAnimationBlocksTheNext) {
  glu::aStatus() = glu::asPick;
  app().hook(korvex::kHookTableClick, korvex::kHookTableClick);
  ASSERT_TRUE(posted());
  EXPECT_EQ(central::cg().queuedmoves().back().type, 0);
  EXPECT_EQ(central::cg().queuedmoves().back().res_ii, 3);
  EXPECT_EQ(glu::aStatus(), glu::asAnimation);
  central::cg().clearmoves();
  app().hook(korvex::kHookTableClick, korvex::kHookTableClick);
  EXPECT_FALSE(posted());
}

TEST_F(TableClick, AClickOnAPileCardPostsThePickAndForgetsIt) {
  glu::aStatus() = glu::asPick;
  central::cg().gs.allowpick = 1;
  glu::hovercard() = 0;
  glu::pickedstack() = 11;
  glu::pickedslot() = 4;
  app().hook(korvex::kHookTableClick, korvex::kHookTableClick);
  ASSERT_EQ(central::cg().queuedmoves().size(), 1u);
  const central::TMove m = central::cg().queuedmoves().back();
  EXPECT_EQ(m.type, central::mtpick);
  EXPECT_EQ(m.res_i, 11);
  EXPECT_EQ(m.res_ii, 4);
  EXPECT_FALSE(m.fromnet);
  EXPECT_EQ(glu::currentpick().stack, 0) << "the taken pile card is no longer hovered";
  EXPECT_EQ(glu::currentpick().slot, 0);
  EXPECT_EQ(glu::aStatus(), glu::asPick) << "a pile pick leaves the table open";
}

TEST_F(TableClick, AClickWhileCardsMovePostsNothing) {
  for (const uint8_t status : {glu::asAnimation, glu::asNone}) {
    glu::aStatus() = status;
    app().hook(korvex::kHookTableClick, korvex::kHookTableClick);
    EXPECT_FALSE(posted()) << int(status);
    EXPECT_EQ(glu::aStatus(), status);
  }
}

TEST_F(TableClick, AWheelTurnOverTheTableActivatesNothing) {
  glu::aStatus() = glu::asPick;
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
  EXPECT_EQ(glu::aStatus(), glu::asPick);
}

TEST_F(Life, AFailingShutDownStepDoesNotSkipTheOthers) {
  const std::string folder = appshare::getappdatafolder();
  // The dialog states cannot be written: their index file is a folder.
  std::filesystem::remove(folder + "/indexes.txt");
  std::filesystem::create_directories(folder + "/indexes.txt");
  std::filesystem::remove(folder + "/hs.dat");
  central::cg().hs[6][1][1].hsname = "Nach dem Fehler";
  app().hook(korvex::kHookShutdown, korvex::kHookShutdown);
  ASSERT_TRUE(sys::file_exists(folder + "/hs.dat"));
  central::cg().hs = central::THighscores{};
  central::cg().loadhighscores();
  EXPECT_EQ(central::cg().hs[6][1][1].hsname, "Nach dem Fehler");
}

// What the reset buttons of an option dialog restore: the values a player sets (check boxes,
// selectors, edit fields).
struct OptionValue {
  uint8_t checked = 0;
  int16_t top = 0;
  std::string text;
  bool operator==(const OptionValue&) const = default;
};

void PrintTo(const OptionValue& v, std::ostream* os) {
  *os << "{checked " << int(v.checked) << ", top " << v.top << ", \"" << v.text << "\"}";
}

OptionValue optionvalue(korvex::TKVXApplication& app, int32_t d, int32_t e) {
  const korvex::TKVXElement& el = app.element(d, e);
  return {el.checked, el.TopIndex, el.type == korvex::et_textfield ? app.getcaptionraw(d, e) : ""};
}

void setoptionvalue(korvex::TKVXApplication& app, int32_t d, int32_t e, const OptionValue& v) {
  korvex::TKVXElement& el = app.element(d, e);
  el.checked = v.checked;
  el.TopIndex = v.top;
  if (el.type == korvex::et_textfield) app.setcaption(d, e, v.text);
}

// Sets every value element of the dialog away from what it holds.
void turnall(korvex::TKVXApplication& app, int32_t d) {
  for (int32_t e = 1; e <= app.dialog(d).count; ++e) {
    korvex::TKVXElement& el = app.element(d, e);
    if (el.type == korvex::et_checkbox) el.checked = el.checked ? 0 : 1;
    if (el.type == korvex::et_selector) el.TopIndex = static_cast<int16_t>(el.TopIndex == 1 ? 2 : 1);
    if (el.type == korvex::et_textfield) app.setcaption(d, e, app.getcaptionraw(d, e) == "77" ? "78" : "77");
  }
}

// The reset buttons of the started program load the shipped rule presets: every value of the
// button's page goes back to the standard rules, the other pages keep what the player chose.
TEST_F(Life, TheResetButtonsBringBackTheStandardRulesOfTheirPage) {
  Unit1::Tglapp& f = form();
  const struct {
    int game, page;
    int32_t button;
  } cases[] = {
      {central::gidschafkopf, 2, f.i_standardregeln[central::gidschafkopf]},
      {central::giddoppelkopf, 2, f.i_standardregeln[central::giddoppelkopf]},
      {central::giddoppelkopf, 3, f.i_standardregeln2[central::giddoppelkopf]},
  };
  // The dialogs as the program starts them hold the standard rules.
  std::map<int32_t, std::vector<OptionValue>> started;
  for (const auto& c : cases) {
    const int32_t d = f.di_spieloptionen[size_t(c.game)];
    for (int32_t e = 1; e <= app().dialog(d).count; ++e) started[d].push_back(optionvalue(app(), d, e));
  }
  for (const auto& c : cases) {
    const int32_t d = f.di_spieloptionen[size_t(c.game)];
    ASSERT_GT(c.button, 0) << c.game;
    central::cg().gameid = c.game;
    const int32_t count = app().dialog(d).count;
    const std::vector<OptionValue>& standard = started[d];
    for (int32_t e = 1; e <= count; ++e) setoptionvalue(app(), d, e, standard[size_t(e - 1)]);
    turnall(app(), d);
    std::vector<OptionValue> turned;
    for (int32_t e = 1; e <= count; ++e) turned.push_back(optionvalue(app(), d, e));
    // The player stands on the button's page: what it shows stays shown.
    app().opendialog(d);
    app().settabpage(d, f.i_tabs[size_t(c.game)], c.page);
    std::vector<uint8_t> shown;
    for (int32_t e = 1; e <= count; ++e) shown.push_back(app().element(d, e).visible);
    f.dialogevent(d, c.button);
    int restored = 0;
    for (int32_t e = 1; e <= count; ++e) {
      const bool onpage = app().element(d, e).page == c.page;
      const OptionValue& want = (onpage ? standard : turned)[size_t(e - 1)];
      EXPECT_EQ(optionvalue(app(), d, e), want) << "game " << c.game << " page " << c.page << " element " << e;
      EXPECT_EQ(int(app().element(d, e).visible), int(shown[size_t(e - 1)])) << "game " << c.game << " element " << e;
      restored += onpage && !(want == turned[size_t(e - 1)]) ? 1 : 0;
    }
    EXPECT_GT(restored, 3) << c.game << " " << c.page;
    app().closedialog(d);
  }
}

// A damaged preset, or none at all, leaves the dialog as the player set it.
TEST_F(Life, ADamagedOrMissingPresetLeavesTheDialogAlone) {
  Unit1::Tglapp& f = form();
  const int32_t d = f.di_spieloptionen[central::gidschafkopf], button = f.i_standardregeln[central::gidschafkopf];
  central::cg().gameid = central::gidschafkopf;
  turnall(app(), d);
  std::vector<OptionValue> turned;
  for (int32_t e = 1; e <= app().dialog(d).count; ++e) turned.push_back(optionvalue(app(), d, e));
  const auto unchanged = [&](const char* what) {
    for (int32_t e = 1; e <= app().dialog(d).count; ++e)
      EXPECT_EQ(optionvalue(app(), d, e), turned[size_t(e - 1)]) << what << " element " << e;
  };
  // The program reads its presets through a copy in the user folder: a damaged copy.
  const std::string copy = appshare::getappdatafolder() + "/di_" + std::to_string(d) + "_def.dco";
  const std::string shipped = sys::data_folder() + "settings/di_" + std::to_string(d) + "_def.dco";
  const auto good = sys::read_file(shipped);
  ASSERT_TRUE(good);
  for (const std::string& bad : {good->substr(0, good->size() / 2), "*|" + std::to_string(d) + "|>|1|x|", std::string()}) {
    ASSERT_TRUE(sys::write_file_atomic(copy, bad));
    f.dialogevent(d, button);
    unchanged("damaged");
  }
  // No preset anywhere: a data folder without one.
  std::filesystem::remove(copy);
  testsupport::TempDir empty;
  const std::string program = sys::program_folder();
  sys::set_program_folder(empty.path());
  f.dialogevent(d, button);
  sys::set_program_folder(program);
  unchanged("missing");
  EXPECT_FALSE(sys::file_exists(copy));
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
