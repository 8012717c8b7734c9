// The edition a run starts as: the switch and the settings line that choose it, the main menu
// of the edition with every game (a button per game, enabled by the game's record), its way
// into a game's menu and back, and the program started either way.
#include <string>
#include <vector>

#include "core/central.h"
#include "core/gamehooks.h"
#include "core/gameplayable.h"
#include "core/optionpage.h"
#include "core/results.h"
#include "games/poker/pokerflow.h"
#include "platform/sys/appshare.h"
#include "platform/sys/files.h"
#include "platform/sys/log.h"
#include "shell/entry.h"
#include "tests/shell/mainform.h"
#include "tests/shell/programrun.h"
#include "tests/support/tempdir.h"

namespace {

struct EditionCase {
  std::vector<std::string> args;
  std::string setting;
  int edition;
  bool problem;
};

TEST(EditionChoice, TheSwitchWinsOverTheSettingAndOnlySixOrEighteenAreTaken) {
  const EditionCase cases[] = {
      {{}, "", 6, false},
      {{"--edition", "18"}, "", 18, false},
      {{}, "18", 18, false},
      {{}, "6", 6, false},
      {{"--edition", "6"}, "18", 6, false},   // the switch wins
      {{"--edition", "18"}, "6", 18, false},
      {{"/install", "--edition", "18"}, "", 18, false},
      {{}, "5", 6, true},                     // the Doppelkopf edition is not this program's
      {{}, "18 ", 6, true},
      {{}, "achtzehn", 6, true},
      {{}, "\xff\x01", 6, true},
      {{"--edition", "0"}, "18", 6, true},    // a bad switch is not passed over for the setting
      {{"--edition"}, "18", 6, true},
  };
  for (const EditionCase& c : cases) {
    std::string problem;
    const int got = Unit1::chooseedition(c.args, c.setting, problem);
    std::string label;
    for (const std::string& a : c.args) label += a + " ";
    label += "| " + c.setting;
    EXPECT_EQ(got, c.edition) << label;
    EXPECT_EQ(!problem.empty(), c.problem) << label << ": " << problem;
  }
}

TEST(EditionChoice, TheSwitchAndItsValueLeaveTheArguments) {
  EXPECT_EQ(Unit1::withoutedition({"--edition", "18", "--selfplay", "schafkopf"}),
            (std::vector<std::string>{"--selfplay", "schafkopf"}));
  EXPECT_EQ(Unit1::withoutedition({"/install", "--edition", "6"}), (std::vector<std::string>{"/install"}));
  EXPECT_EQ(Unit1::withoutedition({"--edition"}), (std::vector<std::string>{}));
}

// The settings file lies in the default edition's user folder; the run then uses the folder
// of the edition chosen, and a value it cannot use is written to that folder's error log.
class EditionStart : public testing::Test {
 protected:
  void SetUp() override {
    oldhome_ = std::getenv("HOME") ? std::getenv("HOME") : "";
    testsupport::use_home(home_.path());
    appshare::reset_for_test();
    sys::clear_reports();
  }
  void TearDown() override {
    appshare::edition = 6;
    appshare::startedition = 6;
    appshare::reset_for_test();
    sys::clear_reports();
    testsupport::use_home(oldhome_);
  }
  void setting(const std::string& line) {
    const std::string folder = appshare::getenvvar("APPDATA") + "/ROVIVUD274";
    ASSERT_TRUE(sys::make_dirs(folder));
    ASSERT_TRUE(sys::write_file_atomic(folder + "/registry.txt", "# Einstellungen\n" + line + "\n"));
  }
  testsupport::TempDir home_;
  std::string oldhome_;
};

TEST_F(EditionStart, TheSettingChoosesTheEditionAndItsUserFolder) {
  setting("edition=18");
  Unit1::startedition({});
  EXPECT_EQ(appshare::edition, 18);
  EXPECT_EQ(appshare::startedition, 18);
  EXPECT_EQ(appshare::productnumber(), 273);
  const std::string folder = appshare::getappdatafolder();
  EXPECT_EQ(folder.substr(folder.size() - 10), "ROVIVUD273");
  EXPECT_TRUE(sys::recent_reports().empty());
}

TEST_F(EditionStart, AGarbledSettingIsLoggedAndTheSchafkopfEditionStarts) {
  setting("edition=eighteen");
  Unit1::startedition({});
  EXPECT_EQ(appshare::edition, 6);
  EXPECT_EQ(appshare::startedition, 6);
  EXPECT_EQ(appshare::productnumber(), 274);
  const std::vector<std::string> reports = sys::recent_reports();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_NE(reports[0].find("eighteen"), std::string::npos) << reports[0];
}

// The main form of the edition with every game, built on the program's records.
class AllGamesMenu : public mainform::MainForm {
 protected:
  uint8_t startedition() override { return 18; }
  void SetUp() override {
    MainForm::SetUp();
    app().runstate = 0;
    app().closequery = [this] {
      ++quits;
      return false;
    };
  }
  void TearDown() override {
    central::screenmode() = 0;
    MainForm::TearDown();
  }
  bool shown(int32_t d) { return app().dialog(d).visible != 0; }
  int quits = 0;
};

TEST_F(AllGamesMenu, TheProgramOpensOnTheMainMenuWithAButtonPerGame) {
  Unit1::Tglapp& f = form();
  const int32_t d = f.di_hauptmenu;
  EXPECT_EQ(appshare::edition, 18);
  EXPECT_TRUE(shown(d));
  EXPECT_EQ(app().curdialog, d);
  // Titled as the collection, as the window is.
  EXPECT_EQ(app().dialog(d).title, "Kartenspiele");
  EXPECT_EQ(app().windowtitle, "Kartenspiele");
  EXPECT_FALSE(shown(f.di_gamemenu));
  // The back button of a game's menu leads back here: it keeps its "Zurück".
  EXPECT_EQ(caption(f.di_gamemenu, 2), "Zurück");

  const korvex::TKVXDialog& menu = app().dialog(d);
  std::vector<int32_t> buttons;
  for (int g = 0; g < Unit1::kGames - 1; ++g) {
    const int32_t first = f.i_spielbutton[size_t(g)];
    ASSERT_GT(first, 0) << "game " << g;
    // A game with several buttons (Poker, one a limit kind) has them one after the other,
    // captioned by its record; every other game its one button with its name.
    const central::TGameHooks& record = central::gamehooks(g);
    const int count = record.menuentry ? f.spielentries[size_t(g)] : 1;
    if (record.menuentry) {
      EXPECT_GT(count, 1) << g;
    }
    for (int k = 0; k < count; ++k) {
      const int32_t e = first + k;
      buttons.push_back(e);
      EXPECT_EQ(caption(d, e), record.menuentry ? record.menuentry(k) : f.gamenames[size_t(g)]) << g << " " << k;
      EXPECT_TRUE(el(d, e).visible) << g;
      // Enabled exactly when the game's record is complete (its computer player included).
      EXPECT_EQ(el(d, e).enabled != 0, central::playable(g)) << g;
    }
  }
  EXPECT_EQ(f.i_spielbutton[size_t(Unit1::kGames - 1)], 0);
  EXPECT_TRUE(el(d, f.i_spielbutton[central::gidschafkopf]).enabled);
  EXPECT_TRUE(el(d, f.i_spielbutton[central::giddoppelkopf]).enabled);
  EXPECT_TRUE(el(d, f.i_spielbutton[central::gidskat]).enabled);
  // Every button inside the menu, none over another, "Ende" below them all.
  const korvex::TKVXElement& ende = el(d, f.i_hm_ende);
  EXPECT_EQ(caption(d, f.i_hm_ende), "Ende");
  for (size_t i = 0; i < buttons.size(); ++i) {
    const korvex::TKVXElement& a = el(d, buttons[i]);
    EXPECT_GE(a.x, 0);
    EXPECT_LE(a.x + a.width, menu.w);
    EXPECT_GE(a.y, 0);
    EXPECT_LE(a.y + a.height, ende.y) << i;
    for (size_t j = i + 1; j < buttons.size(); ++j) {
      const korvex::TKVXElement& b = el(d, buttons[j]);
      const bool apart = a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y || b.y + b.height <= a.y;
      EXPECT_TRUE(apart) << i << " " << j;
    }
  }
  EXPECT_LE(ende.y + ende.height, menu.h);
}

TEST_F(AllGamesMenu, AGameButtonOpensItsMenuWhoseBackButtonReturnsHere) {
  Unit1::Tglapp& f = form();
  const int32_t d = f.di_hauptmenu;
  for (const int game : {int(central::giddoppelkopf), int(central::gidschafkopf)}) {
    ASSERT_TRUE(f.dialogevent(d, f.i_spielbutton[size_t(game)]));
    EXPECT_EQ(central::cg().gameid, game);
    EXPECT_EQ(central::cg().gs.menugame, game);
    EXPECT_TRUE(shown(f.di_gamemenu));
    EXPECT_EQ(caption(f.di_gamemenu, 1), f.gamenames[size_t(game)]);
    ASSERT_TRUE(f.dialogevent(f.di_gamemenu, 2));
    EXPECT_FALSE(shown(f.di_gamemenu)) << game;
    EXPECT_TRUE(shown(d)) << game;
    EXPECT_EQ(quits, 0) << "the back button of a game's menu does not end the program here";
  }
  // "Ende" asks the close query.
  ASSERT_TRUE(f.dialogevent(d, f.i_hm_ende));
  EXPECT_EQ(quits, 1);
}

// Each of Poker's buttons opens the game's menu under its own name with its limit kind.
TEST_F(AllGamesMenu, EachPokerButtonOpensThePokerMenuOfItsLimitKind) {
  Unit1::Tglapp& f = form();
  const int32_t d = f.di_hauptmenu, first = f.i_spielbutton[central::gidpoker];
  ASSERT_EQ(f.spielentries[central::gidpoker], 3);
  const char* const names[] = {"No Limit Poker", "Pot Limit Poker", "Split Limit Poker"};
  for (int k : {1, 2, 0}) {
    ASSERT_TRUE(f.dialogevent(d, first + k));
    EXPECT_EQ(central::cg().gameid, central::gidpoker);
    const central::TPokerBlock& b = poker::block();
    EXPECT_EQ(b.potlimit, k == 1 ? 1 : 0) << k;
    EXPECT_EQ(b.splitlimit, k == 2 ? 1 : 0) << k;
    EXPECT_EQ(caption(f.di_gamemenu, 1), names[k]);
    ASSERT_TRUE(f.dialogevent(f.di_gamemenu, 2));
    EXPECT_TRUE(shown(d)) << k;
  }
}

// The Schafkopf edition stays as it was: its game menu is the first screen, and its back
// button ends the program.
class SchafkopfEditionMenu : public AllGamesMenu {
 protected:
  uint8_t startedition() override { return 6; }
};

TEST_F(SchafkopfEditionMenu, TheGameMenuOpensAndItsBackButtonEndsTheProgram) {
  Unit1::Tglapp& f = form();
  EXPECT_EQ(appshare::edition, 6);
  EXPECT_TRUE(shown(f.di_gamemenu));
  EXPECT_FALSE(shown(f.di_hauptmenu));
  EXPECT_EQ(caption(f.di_gamemenu, 1), "Schafkopf");
  EXPECT_EQ(caption(f.di_gamemenu, 2), app().gettext("f_menu_quitgame"));
  // Its main menu keeps the two buttons of its games.
  int buttons = 0;
  for (const int32_t e : f.i_spielbutton) buttons += e > 0 ? 1 : 0;
  EXPECT_EQ(buttons, 2);
  ASSERT_TRUE(f.dialogevent(f.di_gamemenu, 2));
  EXPECT_EQ(quits, 1);
}

// A game the build has no rules for, given a complete record of its own with one option of
// its page: its button of the main menu is enabled, and its menu, option dialog and start
// button take it into a match, with no line of the shell naming it.
constexpr int kTestGame = central::gidhearts;
constexpr int kPendingGame = central::gidwar;

class TestGameRecord : public AllGamesMenu {
 protected:
  void registerrecords() override {
    corewiring::registergames();
    central::TGameHooks r;
    r.name = "Testspiel";
    r.traits.minseats = r.traits.maxseats = 4;
    r.step = [](central::TGameState&, const central::TMove*) {};
    r.newgame = [this](bool newmatch) { starts.push_back(newmatch); };
    r.menurows = [](int) { return false; };
    r.builddeck = [] {};
    r.resultlist1 = [](const central::TGameResult&, std::string&) {};
    r.matchover = [](const central::TGameResult&) { return false; };
    r.aiturn = [] {};
    r.optionpage = [this](central::TOptionPage& page) {
      rule = central::optionrows::check(*page.app, 60, 150, "Testregel", 1);
      page.maketabs();
    };
    central::registergame(kTestGame, r);
    // And a game whose window part is still to come, for the disabled button's hint.
    central::TGameHooks pending = central::gamehooks(kPendingGame);
    pending.traits.windowpending = true;
    central::registergame(kPendingGame, pending);
  }
  std::vector<bool> starts;
  int32_t rule = 0;
};

TEST_F(TestGameRecord, ACompleteRecordEnablesItsButtonAndItsDialogStartsTheGame) {
  ASSERT_TRUE(central::playable(kTestGame));
  Unit1::Tglapp& f = form();
  const int32_t button = f.i_spielbutton[size_t(kTestGame)];
  ASSERT_GT(button, 0);
  EXPECT_TRUE(el(f.di_hauptmenu, button).enabled);
  ASSERT_TRUE(f.dialogevent(f.di_hauptmenu, button));
  EXPECT_EQ(central::cg().gameid, kTestGame);
  EXPECT_TRUE(shown(f.di_gamemenu));
  f.dialogevent(f.di_gamemenu, f.i_gm_neuesspiel);
  f.dialogevent(f.di_neuesspiel, f.i_ns_einzelspiel);
  const int32_t d = f.di_spieloptionen[size_t(kTestGame)];
  EXPECT_TRUE(shown(d));
  ASSERT_GT(rule, 0);
  EXPECT_EQ(app().getcaptionraw(d, rule), "Testregel");
  EXPECT_EQ(caption(d, 2), "Starten");
  // The hint of a disabled game button the pointer passed on its way stays behind in the
  // menus only.
  app().appopt.hints = 1;
  ASSERT_FALSE(central::playable(kPendingGame));
  ASSERT_FALSE(el(f.di_hauptmenu, f.i_spielbutton[size_t(kPendingGame)]).enabled);
  app().showhint(f.di_hauptmenu, f.i_spielbutton[size_t(kPendingGame)]);
  ASSERT_EQ(app().hinton, 1);
  f.dialogevent(d, 2);
  EXPECT_EQ(central::screenmode(), 1);
  EXPECT_EQ(starts, std::vector<bool>{true});
  EXPECT_EQ(app().hinton, 0);
  EXPECT_EQ(app().dialog(app().appopt.di_hint).visible, 0);
}

// A complete record without a page of its own: its option dialog is the bare titled dialog
// with its start button, which starts the game.
class PagelessRecord : public TestGameRecord {
 protected:
  void registerrecords() override {
    TestGameRecord::registerrecords();
    central::gamerecord(kTestGame).optionpage = nullptr;
  }
};

TEST_F(PagelessRecord, ItsBareOptionDialogStillStartsTheGame) {
  Unit1::Tglapp& f = form();
  ASSERT_TRUE(f.dialogevent(f.di_hauptmenu, f.i_spielbutton[size_t(kTestGame)]));
  f.dialogevent(f.di_gamemenu, f.i_gm_neuesspiel);
  f.dialogevent(f.di_neuesspiel, f.i_ns_einzelspiel);
  const int32_t d = f.di_spieloptionen[size_t(kTestGame)];
  ASSERT_TRUE(shown(d));
  EXPECT_EQ(app().dialog(d).count, 2);
  EXPECT_EQ(caption(d, 2), "Starten");
  f.dialogevent(d, 2);
  EXPECT_EQ(central::screenmode(), 1);
  EXPECT_EQ(starts, std::vector<bool>{true});
}

// The program started as a player starts it: the edition chosen by the switch or the setting
// shows its first screen under its title and keeps its files in its own user folder.
struct ProgramCase {
  std::string args, setting;
  bool mainmenu;
  const char* folder;
};

TEST(EditionProgram, TheProgramOpensOnTheEditionsFirstScreen) {
  const ProgramCase cases[] = {
      {"", "", false, "ROVIVUD274"},
      {"--edition 18", "", true, "ROVIVUD273"},
      {"", "edition=18", true, "ROVIVUD273"},
      {"", "edition=7", false, "ROVIVUD274"},
  };
  for (const ProgramCase& c : cases) {
    testsupport::TempDir home;
    if (!c.setting.empty()) {
      const std::string folder = home.path() + "/.local/share/ROVIVUD274";
      ASSERT_TRUE(sys::make_dirs(folder));
      ASSERT_TRUE(sys::write_file_atomic(folder + "/registry.txt", c.setting + "\n"));
    }
    const programrun::Result r = programrun::run(home.path(), c.args, "ROVI_EXIT_AFTER_FRAMES=12");
    const std::string label = c.args + " | " + c.setting;
    EXPECT_EQ(r.status, 0) << label << "\n" << r.out;
    const std::string screen = c.mainmenu ? "screen: gamemenu=0 title=Game Men" : "screen: gamemenu=1 title=Game Men";
    EXPECT_NE(r.out.find(screen), std::string::npos) << label << "\n" << r.out;
    EXPECT_NE(r.out.find(c.mainmenu ? "hauptmenu=1" : "hauptmenu=0"), std::string::npos) << label;
    // The edition of all games has the collection's title, not that of one of its games.
    EXPECT_NE(r.out.find(c.mainmenu ? "window=Kartenspiele" : "window=Schafkopf"), std::string::npos) << label;
    EXPECT_TRUE(sys::dir_exists(home.path() + "/.local/share/" + c.folder)) << label;
    if (c.setting == "edition=7") {
      const auto log = sys::read_file(home.path() + "/.local/share/ROVIVUD274/errors.txt");
      ASSERT_TRUE(log.has_value());
      EXPECT_NE(log->find("\"7\""), std::string::npos) << *log;
    }
  }
}

}  // namespace
