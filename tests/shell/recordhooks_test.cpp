// The main window follows the game's record instead of naming the game: a record with its
// own option page and layout gets its dialog built, paged and given its buttons; the rules
// copy is made of the record that asks for one; the voices' sample, the developer's words
// and test position, the variant's entry, the face selectors, the highscore columns and the
// self-play's table all come from the record.
#include <string>
#include <vector>

#include "core/central.h"
#include "core/gamehooks.h"
#include "games/canasta/canasta_optionpage.h"
#include "games/doppelkopf/doppelkopfblock.h"
#include "core/optionpage.h"
#include "core/setup.h"
#include "framework/kvxkeys.h"
#include "shell/glapp.h"
#include "shell/mitspieler.h"
#include "shell/selfplay.h"
#include "shell/unit1.h"
#include "tableview/tableenv.h"
#include "tests/shell/mainform.h"
#include "games/doppelkopf/doppelkopf_table.h"

namespace {

using central::cg;
using namespace korvex;

// A game the program has no rules for, given a record of its own: Hearts' id.
constexpr int kTestGame = central::gidhearts;
constexpr int kBareGame = central::gidwar;

// The test record's page after the window's start button: two reset buttons, a rule on the rules page and
// one on the third page, then the shared layout.
struct PageLog {
  int32_t rule = 0, extra = 0, reset = 0, reset2 = 0, tabs = 0;
  int calls = 0;
};
PageLog g_page;

void testpage(central::TOptionPage& page) {
  ++g_page.calls;
  TKVXApplication& app = *page.app;
  page.resetbutton = g_page.reset = page.button(420, 407, 140, 40, "Zurücksetzen");
  page.resetbutton2 = g_page.reset2 = page.button(420, 407, 140, 40, "Zurücksetzen");
  g_page.rule = central::optionrows::check(app, 60, 150, "Testregel", 1);
  g_page.extra = central::optionrows::check(app, 60, 180, "Zusatzregel", 0);
  g_page.tabs = page.maketabs();
}

class RecordHooks : public mainform::MainForm {
 protected:
  void registerrecords() override {
    g_page = PageLog{};
    corewiring::registergames();
    central::TGameHooks record;
    record.name = "Testspiel";
    record.optionpage = testpage;
    // Elements 2..4 are the start and reset buttons; 5 the rule, 6 the third page's rule.
    record.optionlayout.third = {6, 6};
    record.optionlayout.extrabutton = "Mehr";
    record.optionlayout.playercounts = 2;
    central::registergame(kTestGame, record);
    // And one without a page (every game of the program has one): War's id.
    central::TGameHooks bare;
    bare.name = "Ohne Seite";
    central::registergame(kBareGame, bare);
  }
  void SetUp() override {
    MainForm::SetUp();
    // Keys and panel clicks reach the main form as in the program.
    app().apphook = [this](int x, int y) { form().FormMouseWheelDown(x, y); };
  }
  void TearDown() override {
    app().apphook = nullptr;
    MainForm::TearDown();
  }
  void type(const std::string& s) {
    for (const char c : s) {
      TKVXWindowMessage m;
      m.msg = wm_keydown;
      m.key = static_cast<unsigned char>(c);
      app().appmessage(m);
    }
  }
};

TEST_F(RecordHooks, ARecordsOptionPageIsBuiltAndPagedWithoutTheShellNamingTheGame) {
  const Unit1::Tglapp& f = form();
  const auto g = size_t(kTestGame);
  const int32_t d = f.di_spieloptionen[g];
  ASSERT_EQ(g_page.calls, 1);
  ASSERT_GT(d, 0);
  EXPECT_EQ(app().getcaptionraw(d, g_page.rule), "Testregel");
  // The reset buttons the page made are the window's; the second goes with the third page.
  EXPECT_EQ(f.i_standardregeln[g], g_page.reset);
  EXPECT_EQ(f.i_standardregeln2[g], g_page.reset2);
  EXPECT_EQ(f.i_tabs[g], g_page.tabs);
  EXPECT_EQ(el(d, g_page.rule).page, 2);
  EXPECT_EQ(el(d, g_page.extra).page, 3);
  EXPECT_EQ(el(d, g_page.reset2).page, 3);
  EXPECT_EQ(el(d, g_page.reset).page, 2);
  // The layout's shared rows: the third page's button with its caption, the player count.
  ASSERT_GT(f.i_extra[g], 0);
  EXPECT_EQ(app().getcaptionraw(d, f.i_extra[g]), "Mehr");
  ASSERT_GT(f.i_spielerzahl[g], 0);
  EXPECT_EQ(el(d, f.i_spielerzahl[g]).page, 1);
  // A game without a page keeps the bare titled dialog.
  EXPECT_EQ(f.i_tabs[size_t(kBareGame)], 0);
  EXPECT_EQ(f.i_standardregeln[size_t(kBareGame)], 0);
  // The two games of the edition keep their pages; Doppelkopf's is the one copied.
  EXPECT_GT(f.i_tabs[size_t(central::gidschafkopf)], 0);
  EXPECT_EQ(f.rulescopygame, central::giddoppelkopf);
}

class RulesCopyRecord : public RecordHooks {
 protected:
  void registerrecords() override {
    RecordHooks::registerrecords();
    // The rules copy follows the record that asks for one.
    central::gamerecord(central::giddoppelkopf).rulescopy = false;
    central::gamerecord(kTestGame).rulescopy = true;
  }
};

TEST_F(RulesCopyRecord, TheRulesCopyIsMadeOfTheRecordThatAsksForOne) {
  const Unit1::Tglapp& f = form();
  EXPECT_EQ(f.rulescopygame, kTestGame);
  ASSERT_GT(f.di_spieloptionen_dk2, 0);
  const int32_t source = f.di_spieloptionen[size_t(kTestGame)];
  EXPECT_EQ(app().dialog(f.di_spieloptionen_dk2).count, app().dialog(source).count);
  EXPECT_EQ(app().getcaptionraw(f.di_spieloptionen_dk2, g_page.rule), "Testregel");
}

// The option dialogs are made where the records place them: the two records that name no
// place come after the placed ones of the last group, by game id (after Gin Rummy's, the
// group's last, and before the extras); a record placed before Skat in the first group takes
// its number.
TEST_F(RecordHooks, OptionDialogsAreMadeWhereTheRecordsPlaceThem) {
  const Unit1::Tglapp& f = form();
  const auto& o = f.di_spieloptionen;
  EXPECT_EQ(o[size_t(central::gidginrummy)], 60);
  EXPECT_EQ(o[size_t(kTestGame)], 61);
  EXPECT_EQ(o[size_t(kBareGame)], 62);
  EXPECT_EQ(f.di_extras, 63);
  EXPECT_EQ(app().dialog(o[size_t(kTestGame)]).title, "Hearts");
}

class PlacedRecord : public RecordHooks {
 protected:
  void registerrecords() override {
    RecordHooks::registerrecords();
    central::gamerecord(kTestGame).optiondialoggroup = central::TOptionDialogGroup::firstmenus;
    central::gamerecord(kTestGame).optiondialogplace = 0;
  }
};

TEST_F(PlacedRecord, ItsOptionDialogTakesItsPlaceInItsGroup) {
  const Unit1::Tglapp& f = form();
  const auto& o = f.di_spieloptionen;
  EXPECT_EQ(o[size_t(kTestGame)], 19);
  EXPECT_EQ(o[size_t(central::gidskat)], 20);
  EXPECT_EQ(o[size_t(central::gidmaumau)], 21);
  EXPECT_EQ(f.di_anzeige, 22);
  EXPECT_EQ(o[size_t(kBareGame)], 62);
}

TEST_F(RecordHooks, TheVoiceSampleAndTheStrengthsFollowTheRunningRecord) {
  central::TGameHooks& record = central::gamerecord(kTestGame);
  record.voicephrase = "Hallo";
  cg().gameid = kTestGame;
  std::vector<std::string> played;
  const mitspieler::PlayFn play = [&](const std::string& key, int) { played.push_back(key); };
  mitspieler::previewvoice(form(), 3, 3, true, 50'000, play);
  ASSERT_EQ(played.size(), 1u);
  EXPECT_EQ(played[0], "3/Hallo");
  // With two voices a sex, the list skips the unrecorded folder 3.
  record.traits.twovoices = true;
  mitspieler::previewvoice(form(), 3, 4, true, 60'000, play);
  ASSERT_EQ(played.size(), 2u);
  EXPECT_EQ(played[1], "5/Hallo");
}

TEST_F(RecordHooks, TheDeveloperWordsAndTestPositionAreTheRunningRecords) {
  std::vector<std::string> messages, typed;
  int positions = 0;
  form().formlinks.message = [&](const std::string& text) { messages.push_back(text); };
  central::TGameHooks& record = central::gamerecord(kTestGame);
  record.developerword = [&](const std::string& w, const std::function<void(const std::string&)>& message) {
    typed.push_back(w);
    if (w.size() < 6 || w.compare(w.size() - 6, 6, "ZAUBER") != 0) return false;
    message("Zauber!");
    return true;
  };
  record.testposition = [&] { ++positions; };
  cg().gameid = kTestGame;
  app().setdeveloperswitch(true);
  type("ZAUBER");
  EXPECT_EQ(messages, std::vector<std::string>{"Zauber!"});
  EXPECT_FALSE(typed.empty()) << "the record sees every typed word";
  // The window's own words stay the window's.
  const bool text3d = glu::tableenv().text3d;
  type("MOTE");
  EXPECT_NE(glu::tableenv().text3d, text3d);
  app().hook(form().di_infopanel, 9);
  EXPECT_EQ(positions, 1);
  // Another game's record has neither: Schafkopf's words do nothing in the test game.
  messages.clear();
  type("QAJ");
  EXPECT_TRUE(messages.empty());
  glu::tableenv().text3d = text3d;
}

TEST_F(RecordHooks, CanastasPageKeepsTheDialogsNumbersAndPutsTheScoringOnItsThirdPage) {
  const Unit1::Tglapp& f = form();
  const auto g = size_t(central::gidcanasta);
  const int32_t d = f.di_spieloptionen[g];
  const canasta::TOptionElements& e = canasta::optionelements();
  ASSERT_EQ(e.dialog, d);
  EXPECT_EQ(f.i_standardregeln[g], 3);
  EXPECT_EQ(f.i_standardregeln2[g], 4);
  EXPECT_EQ(e.dealer, 6);
  EXPECT_EQ(e.nextdealer, 11);
  EXPECT_EQ(e.games, 21);
  EXPECT_EQ(e.points, 26);
  EXPECT_EQ(e.team, 40);
  EXPECT_EQ(e.valuelabels[0], 46);
  EXPECT_EQ(e.values[7], 61);
  EXPECT_EQ(el(d, e.dealer).page, 2);
  EXPECT_EQ(el(d, e.team).page, 2);
  EXPECT_EQ(el(d, e.valuelabels[0]).page, 3);
  EXPECT_EQ(el(d, e.values[7]).page, 3);
  EXPECT_EQ(el(d, f.i_standardregeln2[g]).page, 3);
  EXPECT_EQ(el(d, e.games).page, 1);
  ASSERT_GT(f.i_extra[g], 0);
  EXPECT_EQ(app().getcaptionraw(d, f.i_extra[g]), "Abrechnung");
  ASSERT_GT(f.i_spielerzahl[g], 0);
}

TEST_F(RecordHooks, AVariantRecordTakesBackItsOwnIdAfterTheMatch) {
  central::TGameHooks variant;
  variant.name = "Variante";
  variant.traits.variantof = kTestGame;
  bool active = false;
  variant.variantactive = [&] { return active; };
  central::registergame(central::gidwar, variant);
  cg().gameid = kTestGame;
  form().resetGameNames();
  EXPECT_EQ(cg().gameid, kTestGame) << "the variant's flag is not set";
  active = true;
  form().resetGameNames();
  EXPECT_EQ(cg().gameid, central::gidwar);
  EXPECT_EQ(cg().gs.menugame, central::gidwar);
}

TEST_F(RecordHooks, TheGameMenuAndTheFaceSelectorsFollowTheChosenRecord) {
  central::TGameHooks& record = central::gamerecord(kTestGame);
  record.twofacestyles = true;
  record.owntitle = true;
  record.menusubheading = "Unter dem Titel";
  const Unit1::Tglapp& f = form();
  Unit1::selectgame(kTestGame, 0);
  EXPECT_TRUE(el(f.di_anzeige, f.i_cardface1).visible);
  EXPECT_FALSE(el(f.di_anzeige, f.i_cardface2).visible);
  EXPECT_FLOAT_EQ(el(f.di_gamemenu, 1).scale, 2.0f);
  EXPECT_EQ(app().getcaptionraw(f.di_gamemenu, f.i_gm_subheading), "Unter dem Titel");
}

// The self-play sets the running game's fixed table before every game, and only that game's.
TEST(SelfPlayRecord, TheSelfPlayAsksTheRecordForItsTable) {
  central::resetworld();
  selfplay::registergames();
  int tables = 0;
  central::TGameHooks& record = central::gamerecord(central::gidschafkopf);
  const auto table = record.selfplaytable;
  ASSERT_TRUE(table);
  record.selfplaytable = [&] {
    ++tables;
    table();
  };
  doppelkopf::table::block().options.gamelimit = 7;
  selfplay::TOptions o;
  std::string error;
  ASSERT_TRUE(selfplay::parse({"--selfplay", "schafkopf", "--games", "3", "--seed", "11"}, o, error)) << error;
  const selfplay::TResult r = selfplay::play(o);
  EXPECT_TRUE(r.ok());
  EXPECT_EQ(r.games, 3);
  EXPECT_EQ(tables, 3);
  EXPECT_EQ(doppelkopf::table::block().options.gamelimit, 7) << "another game's block is left alone";
  central::resetworld();
}

}  // namespace
