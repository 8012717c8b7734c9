// What the menus, the option dialogs' buttons, the action menu and the result list do when the
// player activates them: the way into a match, its answers, and the way from its end back to
// the game menu.
#include <string>
#include <vector>

#include "core/central.h"
#include "core/controller.h"
#include "core/gamehooks.h"
#include "core/results.h"
#include "core/glu.h"
#include "games/doppelkopf/doppelkopf.h"
#include "tableview/tableview.h"
#include "platform/sys/files.h"
#include "shell/tutorial.h"
#include "tests/shell/mainform.h"

namespace {

using namespace korvex;

// The main form with a Schafkopf record that only counts what the events ask of it.
class MenuEvents : public mainform::MainForm {
 protected:
  void SetUp() override {
    MainForm::SetUp();
    central::TGameHooks hooks = countingschafkopf(starts);
    hooks.traits.buttonplace = true;
    hooks.optionschanged = [this](int element, int flag) { notices.push_back({element, flag}); };
    hooks.highscoretext = [](std::string& text) { text.clear(); };
    playschafkopf(hooks);
    central::cg().gs.menugame = central::gidschafkopf;
    // A modal box returns at once: no window runs its frames here.
    app().runstate = 3;
  }
  void TearDown() override {
    central::screenmode() = 0;
    MainForm::TearDown();
  }
  bool shown(int32_t d) { return app().dialog(d).visible != 0; }
  bool event(int32_t d, int32_t e) { return form().dialogevent(d, e); }

  std::vector<bool> starts;
  std::vector<std::pair<int, int>> notices;
};

TEST_F(MenuEvents, TheGameMenuReactsOnlyWhileNoGameRuns) {
  Unit1::Tglapp& f = form();
  for (const int mode : {1, 2}) {
    central::screenmode() = uint8_t(mode);
    EXPECT_FALSE(event(f.di_gamemenu, f.i_gm_neuesspiel)) << mode;
    EXPECT_FALSE(shown(f.di_neuesspiel)) << mode;
    EXPECT_FALSE(event(f.di_gamemenu, f.i_gm_optionen)) << mode;
    EXPECT_FALSE(shown(f.di_optionsmenu)) << mode;
  }
  central::screenmode() = 0;
  EXPECT_TRUE(event(f.di_gamemenu, f.i_gm_neuesspiel));
  EXPECT_TRUE(shown(f.di_neuesspiel));
  EXPECT_EQ(app().curdialog, f.di_neuesspiel);
}

TEST_F(MenuEvents, EinzelspielOpensTheOptionDialogOnItsFirstPageAndStartenStartsAMatch) {
  Unit1::Tglapp& f = form();
  const int32_t d = f.di_spieloptionen[6];
  central::cg().netbytes[0] = central::cg().netbytes[2] = 1;
  app().settabpage(d, f.i_tabs[6], 2);
  event(f.di_gamemenu, f.i_gm_neuesspiel);
  event(f.di_neuesspiel, f.i_ns_einzelspiel);
  EXPECT_TRUE(shown(d));
  EXPECT_EQ(el(d, f.i_tabs[6]).page, 1);
  EXPECT_EQ(central::cg().netbytes[0] + central::cg().netbytes[1] + central::cg().netbytes[2], 0);
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0], (std::pair<int, int>{0, 0}));  // the game refreshes its dialog first

  central::cg().gs.tutorial = 1;
  event(d, 2);  // "Starten"
  EXPECT_FALSE(shown(d));
  EXPECT_EQ(central::screenmode(), 1);
  EXPECT_EQ(central::cg().gs.tutorial, 0);
  EXPECT_EQ(starts, std::vector<bool>{true});
}

TEST_F(MenuEvents, SchafkopfAnswersCarryTheSlotAndTheSlotsCode) {
  Unit1::Tglapp& f = form();
  struct Case {
    int element, slot;
  };
  // "!Weiter", "Ja"/"Nein", the rows of three, four, five and six, "Kein Spiel", "Null", "?".
  const Case cases[] = {{1, 1},  {2, 1},  {3, 2},  {6, 3},  {10, 4}, {12, 1}, {13, 2},
                        {16, 5}, {17, 6}, {18, 7}, {11, 8}, {23, 5}, {24, 1}, {29, 6}};
  for (const Case& c : cases) {
    for (int k = 1; k <= 8; ++k) central::cg().gs.btnvalue[k] = int16_t(100 + k);
    central::cg().clearmoves();
    app().showdialog(f.di_ingamedialog);
    EXPECT_TRUE(event(f.di_ingamedialog, c.element));
    ASSERT_EQ(central::cg().queuedmoves().size(), 1u) << c.element;
    const central::TMove& m = central::cg().queuedmoves().back();
    EXPECT_EQ(m.type, central::mtbutton) << c.element;
    EXPECT_EQ(m.res_i, c.slot) << c.element;
    EXPECT_EQ(m.res_ii, 100 + c.slot) << c.element;
    EXPECT_FALSE(shown(f.di_ingamedialog)) << c.element;
  }
  // A game whose answers need no place posts 0 as the first value.
  central::TGameHooks plain = central::gamehooks(central::gidschafkopf);
  plain.traits.buttonplace = false;
  central::registergame(central::gidschafkopf, plain);
  central::cg().clearmoves();
  event(f.di_ingamedialog, 18);
  ASSERT_EQ(central::cg().queuedmoves().size(), 1u);
  EXPECT_EQ(central::cg().queuedmoves().back().res_i, 0);
  EXPECT_EQ(central::cg().queuedmoves().back().res_ii, 107);
  // The stake buttons and the info line are no answers.
  for (const int e : {30, 33, 34}) {
    central::cg().clearmoves();
    event(f.di_ingamedialog, e);
    EXPECT_TRUE(central::cg().queuedmoves().empty()) << e;
  }
  EXPECT_EQ(Unit1::actionslot(0), 0);
  EXPECT_EQ(Unit1::actionslot(30), 0);
}

TEST_F(MenuEvents, ThePresetButtonsLoadOnlyInTheCurrentGamesDialog) {
  Unit1::Tglapp& f = form();
  const int32_t d = f.di_spieloptionen[6];
  // A rules-page check box of the Schafkopf dialog, turned away from its standard value (the
  // shipped first preset holds the dialog as built).
  int32_t box = 0;
  for (int32_t e = 1; e <= app().dialog(d).count && box == 0; ++e)
    if (el(d, e).type == et_checkbox && el(d, e).page == 2) box = e;
  ASSERT_GT(box, 0);
  const uint8_t standard = el(d, box).checked;
  ASSERT_TRUE(sys::file_exists(sys::data_folder() + "settings/di_" + std::to_string(d) + "_def.dco"));

  // Another game runs: the button is an ordinary element of the Schafkopf dialog.
  central::cg().gameid = central::giddoppelkopf;
  app().setchecked(d, box, standard ? 0 : 1);
  event(d, f.i_standardregeln[6]);
  EXPECT_NE(el(d, box).checked, standard);
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0].first, f.i_standardregeln[6]);

  central::cg().gameid = central::gidschafkopf;
  event(d, f.i_standardregeln[6]);
  EXPECT_EQ(el(d, box).checked, standard);
  EXPECT_EQ(notices.size(), 2u);  // the game hears of the preset too
}

TEST_F(MenuEvents, TheResultListsButtonFollowsItsCaption) {
  Unit1::Tglapp& f = form();
  const int32_t d = f.di_spielliste, b = f.i_resultweiter;
  struct Case {
    std::string caption;
    int modeafter;
    std::vector<bool> starts;
    bool gamemenu;
  };
  const Case cases[] = {
      {app().gettext("f_dialog_weiter"), 1, {false}, false},  // the next game of the match
      {app().gettext("*Zurück").substr(0, 26), 2, {}, false},  // opened from the in-game menu
      {app().gettext("f_dialog_ende"), 0, {}, true},           // the match is over
  };
  for (const Case& c : cases) {
    starts.clear();
    central::screenmode() = 2;
    app().closedialog(f.di_gamemenu);
    app().setcaption(d, b, c.caption);
    app().opendialog(d);
    EXPECT_TRUE(event(d, b)) << c.caption;
    EXPECT_FALSE(shown(d)) << c.caption;
    EXPECT_EQ(central::screenmode(), c.modeafter) << c.caption;
    EXPECT_EQ(starts, c.starts) << c.caption;
    EXPECT_EQ(shown(f.di_gamemenu), c.gamemenu) << c.caption;
  }
  // Neither current nor visible while a game runs: the activation goes on to later dialogs.
  central::screenmode() = 1;
  app().hidedialog(d);
  EXPECT_FALSE(event(d, b));
}

TEST_F(MenuEvents, TheInGameMenuHaltsTheGameAndItsResultListOnlyClosesAfterTheGameEnded) {
  Unit1::Tglapp& f = form();
  central::screenmode() = 1;
  central::cg().gs.gamecount = 1;
  event(f.di_firstpanel, f.i_menubtn);
  EXPECT_EQ(central::screenmode(), 2);
  ASSERT_TRUE(shown(f.di_spielmenu));
  EXPECT_EQ(el(f.di_spielmenu, f.i_sm_spielliste).enabled, 1);

  central::cg().gs.phase = 5;
  event(f.di_spielmenu, f.i_sm_spielliste);
  EXPECT_FALSE(shown(f.di_spielmenu));
  EXPECT_FALSE(shown(f.di_spielliste));

  central::cg().gs.phase = 2;
  event(f.di_firstpanel, f.i_menubtn);
  event(f.di_spielmenu, f.i_sm_spielliste);
  EXPECT_TRUE(shown(f.di_spielliste));
  EXPECT_EQ(caption(f.di_spielliste, f.i_resultweiter), "Zurück");
  event(f.di_spielliste, f.i_resultweiter);
  EXPECT_FALSE(shown(f.di_spielliste));

  // "Zurück" resumes the game; ending it leads back to the game menu.
  event(f.di_spielmenu, 2);
  EXPECT_EQ(central::screenmode(), 1);
  event(f.di_firstpanel, f.i_menubtn);
  event(f.di_spielmenu, f.i_sm_beenden);
  EXPECT_EQ(central::screenmode(), 0);
  EXPECT_FALSE(shown(f.di_spielmenu));
  EXPECT_TRUE(shown(f.di_gamemenu));
}

// The sort panels beside the hand reach the running game's record: the suit panel with the
// game type its button names ("1".."4", "G" Grand 11, "N" Null 10), the two buttons of the
// other panel with by suit or by rank.
TEST_F(MenuEvents, TheSortButtonsAskTheRunningRecordToSort) {
  Unit1::Tglapp& f = form();
  std::vector<std::string> asked;
  central::TGameHooks hooks = countingschafkopf(starts);
  hooks.sortbygame = [&asked](int type) { asked.push_back("type " + std::to_string(type)); };
  hooks.sortorder = [&asked](bool byrank) { asked.push_back(byrank ? "by rank" : "by suit"); };
  playschafkopf(hooks);
  for (size_t k = 1; k <= 6; ++k) EXPECT_TRUE(event(f.di_farbsortiermenu_skat, f.i_skatsort[k]));
  EXPECT_TRUE(event(f.di_sortiermenu_romme, f.i_rommesortsuit));
  EXPECT_TRUE(event(f.di_sortiermenu_romme, f.i_rommesortrank));
  EXPECT_EQ(asked, (std::vector<std::string>{"type 1", "type 2", "type 3", "type 4", "type 11", "type 10", "by suit",
                                             "by rank"}));
  // A record without the hooks: the buttons do nothing.
  playschafkopf(countingschafkopf(starts));
  EXPECT_TRUE(event(f.di_farbsortiermenu_skat, f.i_skatsort[5]));
  EXPECT_TRUE(event(f.di_sortiermenu_romme, f.i_rommesortrank));
  EXPECT_EQ(asked.size(), 8u);
}

}  // namespace

namespace {

// Between the start of a match and the player's first turn the hand is dealt: the cards fly
// into the hand while the table takes no pick, and the hover lift must leave their flights
// alone (a flight turned into a lift never arrives, and the deal would wait for it forever).
TEST_F(MenuEvents, TheDealsFlightsIntoTheHandSurviveTheHoverLift) {
  glu::stacks()[1].anz = 2;
  typen::TCardMotion& flying = glu::stacks()[1].slot[1].motion;
  typen::TCardMotion& lifted = glu::stacks()[1].slot[2].motion;
  flying.active = 1;
  flying.kind = glu::mkFlight;
  lifted.active = 1;
  lifted.kind = glu::mkLift;
  lifted.mode = 2;  // held up
  glu::aStatus() = glu::asNone;
  form().checkupdownmoves(false);
  EXPECT_EQ(flying.kind, glu::mkFlight);
  EXPECT_EQ(lifted.kind, glu::mkLift);
  EXPECT_EQ(lifted.mode, 1);  // the lifted card sinks
  flying = typen::TCardMotion{};
  lifted = typen::TCardMotion{};
  glu::stacks()[1].anz = 0;
}

TEST_F(MenuEvents, DoppelkopfAnswersCarryTheirCodeWithFirstValueZero) {
  Unit1::Tglapp& f = form();
  doppelkopf::registergame();
  central::cg().gameid = central::giddoppelkopf;
  for (const int element : {1, 3, 18}) {
    for (int k = 1; k <= 8; ++k) central::cg().gs.btnvalue[k] = int16_t(100 + k);
    central::cg().clearmoves();
    app().showdialog(f.di_ingamedialog);
    EXPECT_TRUE(event(f.di_ingamedialog, element));
    ASSERT_EQ(central::cg().queuedmoves().size(), 1u) << element;
    const central::TMove& m = central::cg().queuedmoves().back();
    EXPECT_EQ(m.type, central::mtbutton) << element;
    EXPECT_EQ(m.res_i, 0) << element;
    EXPECT_EQ(m.res_ii, 100 + Unit1::actionslot(element)) << element;
  }
}

}  // namespace

// A lesson ends at the chapter list it was chosen from: by its chapter's last "Weiter" (the
// script's end step) and by the in-game menu's end button alike. A lesson that cannot go on
// (a stored state is missing) leaves the player at the game menu.
TEST_F(MenuEvents, AChaptersLastWeiterLeadsBackToTheChapterList) {
  Unit1::Tglapp& f = form();
  testsupport::TempDir scripts;
  tutorial::folder() = scripts.path() + "/";
  ASSERT_TRUE(sys::write_file_atomic(scripts.path() + "/schafkopft.txt", "32##2#I. Eins#6##36##"));
  std::vector<std::string> messages;
  tutorial::messagehook() = [&](const std::string& text) { messages.push_back(text); };
  app().apphook = [this](int x, int y) { form().FormMouseWheelDown(x, y); };
  const auto lesson = [&] {
    event(f.di_gamemenu, f.i_gm_extras);
    event(f.di_extras, f.i_ex_tutorial);
    ASSERT_TRUE(shown(f.di_tutorial));
    event(f.di_tutorial, f.i_tut_chapter[0]);
    ASSERT_TRUE(tutorial::running());
    EXPECT_FALSE(shown(f.di_tutorial));
    for (int i = 0; i < 10 && !tutorial::state().buttons; ++i) tutorial::step();
    ASSERT_TRUE(tutorial::state().buttons) << "the lesson waits for \"Weiter\"";
  };
  const auto atchapters = [&](const char* what) {
    EXPECT_FALSE(tutorial::running()) << what;
    EXPECT_EQ(central::cg().gs.tutorial, 0) << what;
    EXPECT_TRUE(shown(f.di_tutorial)) << what;
    EXPECT_EQ(app().curdialog, f.di_tutorial) << what;
    EXPECT_EQ(caption(f.di_tutorial, f.i_tut_chapter[0]), "I. Eins") << what;
    // Its "Zurück" leads on to the extras, and theirs to the game menu.
    event(f.di_tutorial, 2);
    EXPECT_EQ(app().curdialog, f.di_extras) << what;
    event(f.di_extras, 2);
    EXPECT_EQ(app().curdialog, f.di_gamemenu) << what;
  };

  lesson();
  app().hook(f.di_tutorialpanel, tutorial::state().weiter);
  atchapters("the chapter's last \"Weiter\"");

  lesson();
  app().hook(f.di_spielmenu, f.i_sm_beenden);
  atchapters("\"Tutorial beenden\"");

  lesson();
  tutorial::abort(f, "tut9.shk");
  EXPECT_FALSE(tutorial::running());
  EXPECT_FALSE(shown(f.di_tutorial)) << "a broken lesson ends at the game menu";
  EXPECT_EQ(app().curdialog, f.di_gamemenu);
  app().apphook = nullptr;
  tutorial::messagehook() = nullptr;
  tutorial::folder().clear();
}
