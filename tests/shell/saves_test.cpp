// The highscore screen and the saved-game screens of the main form: the player's name, the
// load and save lists, deleting, the test save, and the menus' elements reached through the
// form's hook as the running program reaches them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/glu.h"
#include "core/savegame.h"
#include "platform/sys/files.h"
#include "shell/appshare_ui.h"
#include "shell/corewiring.h"
#include "tests/support/outsidefakes.h"
#include "tests/shell/mainform.h"

namespace {

class Saves : public mainform::MainForm {
 protected:
  void SetUp() override {
    MainForm::SetUp();
    corewiring::registergames();
    // Message boxes end at once instead of waiting for a click.
    app().runstate = 3;
    sys::make_dirs(appshare::getsavefolder());
    central::cg().gameid = central::gidschafkopf;
    central::cg().gs.menugame = central::gidschafkopf;
    central::cg().players = 4;
    glu::playercount() = 4;
  }

  static std::string file(const std::string& name) { return appshare::getsavefolder() + "/" + name; }
  static void touch(const std::string& name) { ASSERT_TRUE(sys::write_file_atomic(file(name), "x")); }

  std::vector<std::string> list(int32_t d, int32_t e) {
    std::vector<std::string> out;
    for (int i = 1; i <= el(d, e).Stringscount; ++i) out.push_back(app().getstring(d, e, i));
    std::sort(out.begin(), out.end());
    return out;
  }
  // An activation as the framework reports it to the form.
  void click(int32_t d, int32_t e) { form().FormMouseWheelDown(d, e); }
};

TEST_F(Saves, PlayerNameFromAField) {
  struct Case {
    std::string typed, name;
  };
  const Case cases[] = {
      {"", "Spieler 1"}, {" ", "Spieler 1"}, {" Max", "Max"}, {"Max", "Max"}, {"  ", " "},
  };
  const int32_t d = form().di_speichern, e = form().i_savename;
  for (const Case& c : cases) {
    app().setcaption(d, e, c.typed);
    form().setPlayerName(d, e);
    EXPECT_EQ(central::cg().name[1], c.name) << "typed \"" << c.typed << "\"";
    EXPECT_EQ(app().getcaptionraw(d, e), c.name);
    EXPECT_EQ(el(d, e).SelIndex, int(c.name.size()));
  }
}

TEST_F(Saves, ListsShowOnlyTheRunningGamesSaves) {
  for (const char* f : {"a.shk", "a._shk", "b.shk", "c.dok", "d.shkx"}) touch(f);
  form().showladen(false);
  EXPECT_EQ(list(form().di_laden, form().i_loadlist), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(app().curdialog, form().di_laden);
  form().showspeichern(false);
  EXPECT_EQ(list(form().di_speichern, form().i_savelist), (std::vector<std::string>{"a", "b"}));
  // The delete button follows the typed name.
  const int32_t d = form().di_speichern;
  for (const auto& [name, on] : std::vector<std::pair<std::string, int>>{{"a", 1}, {"c", 0}, {"../a", 0}}) {
    app().setcaption(d, form().i_savename, name);
    form().slrefresh();
    EXPECT_EQ(app().isenabled(d, form().i_savedelete), on) << name;
  }
}

TEST_F(Saves, DeleteRemovesEveryFileAndSaysSoOnlyThen) {
  touch("g.shk");
  touch("g.xshk");  // the dialog file is missing
  EXPECT_TRUE(form().candeletegame("g"));
  EXPECT_TRUE(form().deletegame("g"));
  EXPECT_FALSE(sys::file_exists(file("g.shk")));
  EXPECT_FALSE(sys::file_exists(file("g.xshk")));
  EXPECT_FALSE(form().deletegame("g"));  // nothing left to delete
  touch("h.dok");
  for (const char* name : {"", "..", "../h", "/h", ".h"}) {
    EXPECT_FALSE(form().candeletegame(name)) << name;
    EXPECT_FALSE(form().deletegame(name)) << name;
  }
  EXPECT_TRUE(sys::file_exists(file("h.dok")));
}

TEST_F(Saves, HighscoreScreenFollowsTheGame) {
  const int32_t d = form().di_highscore;
  const appshare::THighscoreElements& hs = appshare::highscoreelements();
  struct Case {
    int game;
    int buttons;
  };
  for (const Case& c : {Case{central::gidschafkopf, 3}, Case{central::gidwar, 0}, Case{central::gidmaumau, 2}}) {
    central::cg().gs.menugame = uint8_t(c.game);
    form().buildhighscore(1);
    for (int b = 1; b <= 3; ++b) EXPECT_EQ(el(d, hs.buttons[size_t(b - 1)]).visible != 0, b <= c.buttons) << c.game << " " << b;
  }
  central::cg().gs.menugame = central::gidschafkopf;
  central::cg().hs[6][2][1].hsscore = 321;
  central::cg().hs[6][2][1].hsname = "Vroni";
  central::cg().hs[6][2][2].hsname = "";
  form().buildhighscore(2);
  EXPECT_EQ(app().getcaptionraw(d, hs.label), "!12 bis 25 Spiele");
  const int32_t list = hs.list;
  ASSERT_EQ(el(d, list).Stringscount, 5 * 12);
  EXPECT_EQ(app().getstring(d, list, 2), "Platz");
  EXPECT_EQ(app().getstring(d, list, 6 + 1), "1.");
  EXPECT_EQ(app().getstring(d, list, 6 + 2), "321");
  EXPECT_EQ(app().getstring(d, list, 6 + 4), "Vroni");
  EXPECT_EQ(app().getstring(d, list, 11 + 4), app().gettext("f_highscore_leer"));
  EXPECT_EQ(app().getstring(d, list, 60), "!");
}

// Every game's lists, as its record names them, in their order: the buttons carry the names
// (a text key's text), the label the chosen list's; a game of one list shows no button.
TEST_F(Saves, EveryGamesHighscoreListsInTheirOrder) {
  const int32_t d = form().di_highscore;
  const appshare::THighscoreElements& hs = appshare::highscoreelements();
  const std::vector<std::string> bj = {"f_highscore_blackjack_anfänger", "f_highscore_blackjack_standard",
                                       "f_highscore_blackjack_profi"};
  const std::vector<std::string> rounds = {"Unter 12 Spiele", "12 bis 25 Spiele", "Über 25 Spiele"};
  const std::vector<std::vector<std::string>> lists = {
      {"f_highscore_maumau_unter", "f_highscore_maumau_über"},                                     // 0 Mau Mau
      {"f_highscore_skat_isko", "f_highscore_skat_nichtisko", "f_highscore_skat_über"},            // 1 Skat
      {"Unter 10 Runden", "Über 10 Runden"},                                                       // 2 Schwimmen
      {"f_highscore_romme_unter", "f_highscore_romme_über"},                                       // 3 Rommé
      {"f_highscore_canasta_zweier", "f_highscore_canasta_einzel", "f_highscore_canasta_über"},    // 4 Canasta
      rounds, rounds,                                                       // 5 Doppelkopf, 6 Schafkopf
      bj, {}, bj, bj, bj, bj, bj,               // 7 Schnapsen, 8 Poker, 9 Blackjack, 66, 17 und 4, Jass, Hearts
      {}, {}, bj, bj, {},                       // 14 Gin Rummy, 15 War, 16 Go Fish, 17 Old Maid, 18 none
  };
  ASSERT_EQ(lists.size(), 19u);
  const auto shown = [&](const std::string& name) { return name.rfind("f_", 0) == 0 ? app().gettext(name) : name; };
  for (int game = 0; game <= 18; ++game) {
    const std::vector<std::string>& names = lists[size_t(game)];
    EXPECT_EQ(central::gamehooks(game).highscorelists, names) << game;
    central::cg().gs.menugame = uint8_t(game);
    for (int t = 1; t <= 3; ++t) {
      form().buildhighscore(t);
      const std::string label = t <= int(names.size()) ? "!" + shown(names[size_t(t - 1)]) : std::string("!");
      EXPECT_EQ(app().getcaptionraw(d, hs.label), label) << game << " " << t;
    }
    for (int b = 1; b <= 3; ++b) {
      const int32_t e = hs.buttons[size_t(b - 1)];
      const bool on = names.size() >= 2 && b <= int(names.size());
      EXPECT_EQ(el(d, e).visible != 0, on) << game << " " << b;
      if (on) {
        EXPECT_EQ(app().getcaptionraw(d, e), shown(names[size_t(b - 1)])) << game << " " << b;
      }
    }
  }
}

// Poker keeps a packed place, game count and level as a highscore's value: the screen shows
// the record's text of it, not an amount of money.
TEST_F(Saves, PokersHighscoresShowThePlaceAfterTheGames) {
  const int32_t d = form().di_highscore;
  const int32_t list = appshare::highscoreelements().list;
  central::cg().gs.menugame = central::gidpoker;
  auto& row = central::cg().hs[central::gidpoker][1];
  row[1].hsscore = 5 * 10000 + 3 * 1000 + 14;  // second place after 14 games, "Profi"
  row[1].hsname = "Vroni";
  row[2].hsname = "";
  row[2].hsscore = 0;
  form().buildhighscore(1);
  EXPECT_EQ(app().getstring(d, list, 6 + 2), "Vroni");
  EXPECT_EQ(app().getstring(d, list, 6 + 4), "2. Platz nach 14 Spielen (Profi)");
  EXPECT_EQ(app().getstring(d, list, 11 + 4), "-");
}

TEST_F(Saves, TestSaveRotatesAndNamesTheFileItWrites) {
  struct Case {
    int active, n;
  };
  for (const Case& c : {Case{1, 4}, Case{3, 1}}) {
    touch("autosave" + std::to_string(c.n) + ".shk");
    touch("autosave" + std::to_string(c.n) + "._shk");
    central::cg().gs.akspieler = c.active;
    const std::string written = form().dotestsave(false);
    EXPECT_EQ(written, file("autosave" + std::to_string(c.active) + ".shk"));
    EXPECT_TRUE(sys::file_exists(written));
    EXPECT_TRUE(sys::file_exists(file("test.shk")));
    EXPECT_FALSE(sys::file_exists(file("autosave" + std::to_string(c.n) + ".shk")) && c.n != c.active);
  }
}

// The program's own path: the game menu opens the load list, the in-game menu the save
// dialog, whose "OK" saves under the typed name; the load dialog's "OK" brings it back.
TEST_F(Saves, MenusSaveAndLoadThroughTheFormsHook) {
  central::screenmode() = 0;
  click(form().di_gamemenu, form().i_gm_extras);
  EXPECT_EQ(app().curdialog, form().di_extras);
  click(form().di_extras, form().i_ex_bestenliste);
  EXPECT_EQ(app().curdialog, form().di_highscore);
  click(form().di_highscore, appshare::highscoreelements().back);
  EXPECT_NE(app().curdialog, form().di_highscore);

  central::cg().gs.score[1] = 42;
  central::screenmode() = 2;  // a game runs, halted by the in-game menu
  click(form().di_spielmenu, form().i_sm_speichern);
  EXPECT_EQ(app().curdialog, form().di_speichern);
  app().setcaption(form().di_speichern, form().i_savename, " Max");
  click(form().di_speichern, form().i_saveok);
  EXPECT_EQ(app().getcaptionraw(form().di_speichern, form().i_savename), "Max");
  ASSERT_TRUE(sys::file_exists(file("Max.shk")));
  EXPECT_EQ(sys::read_file(file("Max.shk"))->size(), central::savebytes);
  EXPECT_TRUE(sys::file_exists(file("Max._shk")));
  // A name that would leave the folder saves nothing.
  app().setcaption(form().di_speichern, form().i_savename, "../weg");
  click(form().di_speichern, form().i_saveok);
  EXPECT_FALSE(sys::file_exists(appshare::getsavefolder() + "/../weg.shk"));

  central::cg().gs.score[1] = 7;
  central::screenmode() = 0;
  click(form().di_gamemenu, form().i_gm_laden);
  EXPECT_EQ(app().curdialog, form().di_laden);
  ASSERT_EQ(list(form().di_laden, form().i_loadlist), std::vector<std::string>{"Max"});
  app().setselindex(form().di_laden, form().i_loadlist, 1);
  EXPECT_EQ(form().chosenload(), "Max");
  click(form().di_laden, form().i_loadok);
  EXPECT_EQ(central::cg().gs.score[1], 42);
  EXPECT_EQ(central::screenmode(), 1);
}

// "Speichern" of the in-game menu is there to be used exactly while a game runs on this
// machine alone; where it is off, an activation reaching the form saves nothing either.
TEST_F(Saves, TheInGameMenuSavesOnlyALocalGame) {
  struct Case {
    const char* what;
    uint8_t mode;
    bool host, client, tutorial, on;
  };
  const Case cases[] = {
      {"a local game", 1, false, false, false, true},
      {"no game", 0, false, false, false, false},
      {"hosting a network game", 1, true, false, false, false},
      {"in another's network game", 1, false, true, false, false},
      {"the tutorial", 1, false, false, true, false},
  };
  const int32_t menu = form().di_spielmenu, save = form().i_sm_speichern;
  testsupport::Net net;
  for (const Case& c : cases) {
    net.host = c.host;
    net.client = c.client;
    central::cg().gs.tutorial = c.tutorial ? 1 : 0;
    central::screenmode() = c.mode;
    app().closedialog(form().di_speichern);
    app().setenabled(menu, save, 1);
    // The toolbar's menu button opens the in-game menu while a game runs.
    if (c.mode != 0) {
      click(form().di_firstpanel, form().i_menubtn);
      ASSERT_EQ(app().curdialog, menu) << c.what;
      EXPECT_EQ(app().isenabled(menu, save), c.on ? 1 : 0) << c.what;
    }
    EXPECT_EQ(form().cansave(), c.on) << c.what;
    click(menu, save);
    EXPECT_EQ(app().curdialog == form().di_speichern, c.on) << c.what;
    // "OK" of a save dialog left open saves only a local game.
    const std::string name = "Fall" + std::to_string(&c - cases);
    app().setcaption(form().di_speichern, form().i_savename, name);
    click(form().di_speichern, form().i_saveok);
    EXPECT_EQ(sys::file_exists(file(name + ".shk")), c.on) << c.what;
    app().closedialog(form().di_speichern);
    app().closedialog(menu);
  }
}

// A local game saved through the save screen under a typed name: its files are written, the
// save screen closes after the notice (back at the in-game menu, one "Zurück" from the
// game), shows the name when opened again, and after the game is ended the game menu's
// "Spiel laden" lists it.
TEST_F(Saves, ASaveMadeInTheGameShowsInTheLoadList) {
  central::screenmode() = 1;
  click(form().di_firstpanel, form().i_menubtn);
  ASSERT_EQ(app().curdialog, form().di_spielmenu);
  ASSERT_EQ(app().isenabled(form().di_spielmenu, form().i_sm_speichern), 1);
  click(form().di_spielmenu, form().i_sm_speichern);
  ASSERT_EQ(app().curdialog, form().di_speichern);
  EXPECT_TRUE(list(form().di_speichern, form().i_savelist).empty());
  app().setcaption(form().di_speichern, form().i_savename, "Wirtshaus");
  click(form().di_speichern, form().i_saveok);
  EXPECT_TRUE(sys::file_exists(file("Wirtshaus.shk")));
  EXPECT_TRUE(sys::file_exists(file("Wirtshaus._shk")));
  EXPECT_EQ(app().dialog(form().di_speichern).visible, 0) << "the save screen closes once the game is saved";
  EXPECT_EQ(app().curdialog, form().di_spielmenu);
  click(form().di_spielmenu, form().i_sm_speichern);
  ASSERT_EQ(app().curdialog, form().di_speichern);
  EXPECT_EQ(list(form().di_speichern, form().i_savelist), std::vector<std::string>{"Wirtshaus"});
  app().setcaption(form().di_speichern, form().i_savename, "Wirtshaus");
  form().slrefresh();
  EXPECT_EQ(app().isenabled(form().di_speichern, form().i_savedelete), 1);

  click(form().di_speichern, 2);
  EXPECT_EQ(app().curdialog, form().di_spielmenu);
  click(form().di_spielmenu, form().i_sm_beenden);
  ASSERT_EQ(central::screenmode(), 0);
  click(form().di_gamemenu, form().i_gm_laden);
  ASSERT_EQ(app().curdialog, form().di_laden);
  EXPECT_EQ(list(form().di_laden, form().i_loadlist), std::vector<std::string>{"Wirtshaus"});
}

}  // namespace
