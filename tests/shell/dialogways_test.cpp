// The ways back out of the program's dialogs: every dialog a player reaches from the game
// menu or the in-game menu has a way back, its "Zurück" (or what stands for it) leads to the
// dialog it came from, and Escape takes the same way; the display options' "Zurück" takes the
// dialog's values over; typing a save name updates the save dialog's buttons; buttons of
// features not in this build are off and say so, also after the dialog states of an earlier
// run are read.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <tuple>
#include <string>
#include <vector>

#include "core/central.h"
#include "core/envparam.h"
#include "core/glu.h"
#include "core/savegame.h"
#include "framework/korvex.h"
#include "framework/kvxclock.h"
#include "framework/kvxkeys.h"
#include "framework/kvxlife.h"
#include "platform/sys/appshare.h"
#include "platform/sys/files.h"
#include "shell/corewiring.h"
#include "shell/glapp.h"
#include "shell/unit1.h"
#include "tests/shell/mainform.h"
#include "tests/support/tempdir.h"

namespace {

using T = Unit1::Tglapp;
using korvex::TKVXApplication;

// The program's main form after its start-up event, on a user folder of its own that a
// second start can read again. Boxes do not wait (no one is there to close them).
class Ways : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::use_home(home_.path());
    start();
  }
  void TearDown() override {
    stop();
    korvex::reset_for_test();
  }
  void start() {
    program_.start(1000);
    app().closequery = [this] {
      ++quitrequests;
      return false;
    };
  }
  void stop() {
    central::screenmode() = 0;
    program_.stop();
  }
  TKVXApplication& app() { return *program_.app; }
  T& form() { return *program_.form; }
  bool shown(int32_t d) { return app().diags.valid(d) && app().dialog(d).visible != 0; }
  // An element activated as a click activates it.
  void click(int32_t d, int32_t e) {
    ASSERT_TRUE(app().haselement(d, e)) << d << "/" << e;
    app().activate(d, e);
  }
  void key(int k) {
    korvex::TKVXWindowMessage m;
    m.msg = korvex::wm_keydown;
    m.key = k;
    app().appmessage(m);
  }
  // A game runs, and its menu is open (the game halts).
  void ingamemenu() {
    app().closedialog(form().di_gamemenu);
    central::screenmode() = 1;
    central::cg().gs.gamecount = 1;
    central::cg().gs.phase = 2;
    click(form().di_firstpanel, form().i_menubtn);
    ASSERT_EQ(central::screenmode(), 2);
    ASSERT_EQ(app().curdialog, form().di_spielmenu);
  }

  testsupport::TempDir home_;
  mainform::StartedForm program_;
  int quitrequests = 0;
};

// A click on the way: element `element` of dialog `dialog`.
struct Step {
  int32_t T::*dialog;
  int32_t T::*element;
};

struct Way {
  const char* name;
  bool ingame;              // reached from the in-game menu of a running game
  std::vector<Step> path;   // the clicks that open the dialog
  int32_t T::*expected;     // the dialog the way back leads to; nullptr: back to the game
  const char* caption;      // the caption of the way back
};

const std::vector<Way>& ways() {
  static const std::vector<Way> w = {
      {"NeuesSpiel", false, {{&T::di_gamemenu, &T::i_gm_neuesspiel}}, &T::di_gamemenu, "Zurück"},
      {"SpielLaden", false, {{&T::di_gamemenu, &T::i_gm_laden}}, &T::di_gamemenu, "Zurück"},
      {"Optionen", false, {{&T::di_gamemenu, &T::i_gm_optionen}}, &T::di_gamemenu, "Zurück"},
      {"OptionenAnzeige", false,
       {{&T::di_gamemenu, &T::i_gm_optionen}, {&T::di_optionsmenu, &T::i_om_anzeige}}, &T::di_optionsmenu, "Zurück"},
      {"OptionenGrafik", false,
       {{&T::di_gamemenu, &T::i_gm_optionen}, {&T::di_optionsmenu, &T::i_om_grafik}}, &T::di_optionsmenu, "Zurück"},
      {"OptionenSound", false,
       {{&T::di_gamemenu, &T::i_gm_optionen}, {&T::di_optionsmenu, &T::i_om_sound}}, &T::di_optionsmenu, "Zurück"},
      {"Extras", false, {{&T::di_gamemenu, &T::i_gm_extras}}, &T::di_gamemenu, "Zurück"},
      {"ExtrasHilfe", false, {{&T::di_gamemenu, &T::i_gm_extras}, {&T::di_extras, &T::i_ex_hilfe}}, &T::di_extras,
       "Zurück"},
      {"ExtrasBestenliste", false,
       {{&T::di_gamemenu, &T::i_gm_extras}, {&T::di_extras, &T::i_ex_bestenliste}}, &T::di_extras, "Zurück"},
      {"ExtrasMitwirkende", false,
       {{&T::di_gamemenu, &T::i_gm_extras}, {&T::di_extras, &T::i_ex_credits}}, &T::di_extras, "Zurück"},
      {"Einzelspiel", false,
       {{&T::di_gamemenu, &T::i_gm_neuesspiel}, {&T::di_neuesspiel, &T::i_ns_einzelspiel}}, &T::di_neuesspiel,
       "Zurück"},
      {"Spielmenue", true, {}, nullptr, "Weiterspielen"},
      {"SpielmenueEinstellungen", true, {{&T::di_spielmenu, &T::i_sm_einstellungen}}, &T::di_spielmenu, "Zurück"},
      {"SpielmenueEinstellungenAnzeige", true,
       {{&T::di_spielmenu, &T::i_sm_einstellungen}, {&T::di_optionsmenu, &T::i_om_anzeige}}, &T::di_optionsmenu,
       "Zurück"},
      {"SpielmenueSpeichern", true, {{&T::di_spielmenu, &T::i_sm_speichern}}, &T::di_spielmenu, "Zurück"},
      {"SpielmenueHilfe", true, {{&T::di_spielmenu, &T::i_sm_hilfe}}, &T::di_spielmenu, "Zurück"},
      {"SpielmenueSpielliste", true, {{&T::di_spielmenu, &T::i_sm_spielliste}}, &T::di_spielmenu, "Zurück"},
  };
  return w;
}

// Escape or the click on the way back.
class WayBack : public Ways, public ::testing::WithParamInterface<std::tuple<size_t, bool>> {};

TEST_P(WayBack, LeadsToTheDialogItCameFrom) {
  const Way& way = ways()[std::get<0>(GetParam())];
  const bool escape = std::get<1>(GetParam());
  if (way.ingame) ingamemenu();
  // The saving button is offered while the game is halted.
  if (way.ingame) app().setenabled(form().di_spielmenu, form().i_sm_speichern, 1);
  for (const Step& s : way.path) click(form().*s.dialog, form().*s.element);
  const int32_t d = app().curdialog;
  ASSERT_TRUE(shown(d));
  ASSERT_NE(d, way.path.empty() ? 0 : form().*way.path.back().dialog) << "the last click opened nothing";
  const int32_t back = form().wayback(d);
  ASSERT_GT(back, 0) << "no way back";
  EXPECT_EQ(app().getcaption(d, back, false), way.caption);
  EXPECT_EQ(app().element(d, back).enabled, 1);
  EXPECT_EQ(app().element(d, back).visible, 1);

  if (escape) {
    key(27);
    EXPECT_TRUE(app().keyhandled);
  } else {
    click(d, back);
  }
  EXPECT_FALSE(shown(d));
  if (way.expected) {
    EXPECT_EQ(app().curdialog, form().*way.expected);
    EXPECT_TRUE(shown(form().*way.expected));
  } else {
    EXPECT_EQ(central::screenmode(), 1);  // the game goes on
  }
  EXPECT_EQ(quitrequests, 0);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, WayBack, ::testing::Combine(::testing::Range<size_t>(0, ways().size()), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<size_t, bool>>& info) {
                           return std::string(ways()[std::get<0>(info.param)].name) +
                                  (std::get<1>(info.param) ? "Escape" : "Click");
                         });

TEST_F(Ways, EscapeOnTheFirstScreenAsksToEndTheProgram) {
  ASSERT_EQ(app().curdialog, form().di_gamemenu);
  key(27);
  EXPECT_EQ(quitrequests, 1);
  // Escape during a running game opens its menu instead.
  app().closedialog(form().di_gamemenu);
  central::screenmode() = 1;
  key(27);
  EXPECT_EQ(quitrequests, 1);
  EXPECT_TRUE(shown(form().di_spielmenu));
}

TEST_F(Ways, EscapeOnTheComputerPlayersPageLeadsToTheGeneralPageFirst) {
  const int g = central::gidschafkopf;
  const int32_t d = form().di_spieloptionen[g], tabs = form().i_tabs[g];
  click(form().di_gamemenu, form().i_gm_neuesspiel);
  click(form().di_neuesspiel, form().i_ns_einzelspiel);
  ASSERT_EQ(app().curdialog, d);
  app().settabpage(d, tabs, 4);
  key(27);
  EXPECT_TRUE(shown(d));
  EXPECT_EQ(app().element(d, tabs).page, 1);
  key(27);
  EXPECT_FALSE(shown(d));
  EXPECT_EQ(app().curdialog, form().di_neuesspiel);
}

TEST_F(Ways, TheDisplayOptionsZurueckTakesTheChosenValues) {
  T& f = form();
  click(f.di_gamemenu, f.i_gm_optionen);
  click(f.di_optionsmenu, f.i_om_anzeige);
  const int32_t d = f.di_anzeige;
  // Values that only the dialog's "Zurück" takes over: speed, display duration, speech.
  app().settopindex(d, f.i_speed, 6);
  app().settopindex(d, f.i_showtime, 1);
  app().settopindex(d, f.i_speech, 1);
  ASSERT_NE(envparam().speed, 6);
  click(d, 2);
  EXPECT_EQ(envparam().speed, 6);
  EXPECT_EQ(envparam().showtime, 6);
  EXPECT_EQ(envparam().speech, 1);
  EXPECT_EQ(app().curdialog, f.di_optionsmenu);
}

TEST_F(Ways, TypingASaveNameOffersDeletingOnlyAnExistingSave) {
  T& f = form();
  ingamemenu();
  app().setenabled(f.di_spielmenu, f.i_sm_speichern, 1);
  click(f.di_spielmenu, f.i_sm_speichern);
  const int32_t d = f.di_speichern, name = f.i_savename;
  ASSERT_EQ(app().curdialog, d);
  const std::string folder = appshare::getsavefolder();
  sys::make_dirs(folder);
  ASSERT_TRUE(sys::write_file_atomic(central::savefilename(folder + "/Abend", 0), "x"));
  // The name is typed into the field a character at a time.
  app().setcaption(d, name, "");
  app().element(d, name).SelIndex = 0;
  struct Case {
    char typed;
    bool deletable;
  };
  for (const Case c : {Case{'A', false}, Case{'b', false}, Case{'e', false}, Case{'n', false}, Case{'d', true},
                       Case{'s', false}}) {
    app().typechar(d, name, 0, static_cast<uint8_t>(c.typed));
    EXPECT_EQ(app().element(d, f.i_savedelete).enabled, c.deletable ? 1 : 0) << app().getcaptionraw(d, name);
    EXPECT_EQ(app().element(d, f.i_saveok).enabled, 1);
  }
  // Backspace takes the "s" away again: the save is there once more.
  app().typeinto(d, name, 0, korvex::vk_back);
  EXPECT_EQ(app().getcaptionraw(d, name), "Abend");
  EXPECT_EQ(app().element(d, f.i_savedelete).enabled, 1);
}

// The network buttons of the new-game menu, off for a game without network rules (Hearts).
struct Unbuilt {
  const char* name;
  int32_t T::*dialog;
  int32_t T::*element;
};
const Unbuilt kUnbuilt[] = {{"Netzwerkspiel", &T::di_neuesspiel, &T::i_ns_netzwerk},
                            {"Internetspiel", &T::di_neuesspiel, &T::i_ns_internet}};

// "Netzwerkspiel" and "Internetspiel" of the new-game menu work for a game whose record has
// network rules, "Netzwerkspiel" leading to the network menu; for any other game both stay
// off and say so, and a click does nothing.
TEST_F(Ways, NetworkPlayIsOnlyForGamesWithNetworkRules) {
  T& f = form();
  const std::string notice = app().gettext("f_notinthisbuild");
  const int32_t d = f.di_neuesspiel, e = f.i_ns_netzwerk;
  struct Case {
    int game;
    bool on;
  };
  for (const Case c : {Case{central::gidschafkopf, true}, Case{central::giddoppelkopf, true},
                       Case{central::gidcanasta, true}, Case{central::gidskat, true},
                       Case{central::gidhearts, false}}) {
    SCOPED_TRACE(c.game);
    central::cg().gs.menugame = uint8_t(c.game);
    app().opendialog(d);
    f.netroomframe();
    for (const int32_t button : {e, f.i_ns_internet}) {
      EXPECT_EQ(app().element(d, button).enabled, c.on ? 1 : 0);
      EXPECT_EQ(app().gethinttext(d, button, false), c.on ? "" : notice);
    }
    app().activate(d, e);
    EXPECT_EQ(app().curdialog, c.on ? f.di_netzmenu : d);
    if (c.on) {
      // The network menu leads on to the host and join dialogs.
      click(f.di_netzmenu, f.i_nm_teilnehmen);
      EXPECT_EQ(app().curdialog, f.di_teilnehmen);
      app().closedialog(f.di_teilnehmen);
      click(f.di_netzmenu, f.i_nm_einleiten);
      EXPECT_EQ(app().curdialog, f.di_einleiten);
      // The host dialog of the local network has no private room.
      EXPECT_EQ(app().element(f.di_einleiten, f.i_einlprivat).visible, 0);
      EXPECT_EQ(app().element(f.di_einleiten, f.i_einlpasswort).visible, 0);
      app().closedialog(f.di_einleiten);
      app().closedialog(f.di_netzmenu);
    }
    app().closedialog(d);
  }
}

TEST_F(Ways, NetworkButtonsOfAGameWithoutNetworkRulesAreOffAndSaySo) {
  T& f = form();
  const std::string notice = app().gettext("f_notinthisbuild");
  ASSERT_FALSE(notice.empty());
  app().appopt.hints = 1;
  central::cg().gs.menugame = uint8_t(central::gidhearts);
  for (const Unbuilt& u : kUnbuilt) {
    const int32_t d = f.*u.dialog, e = f.*u.element;
    SCOPED_TRACE(u.name);
    app().opendialog(d);
    f.netroomframe();
    EXPECT_EQ(app().getcaption(d, e, false), u.name);
    EXPECT_EQ(app().element(d, e).enabled, 0);
    EXPECT_EQ(app().element(d, e).visible, 1);
    EXPECT_EQ(app().gethinttext(d, e, false), notice);
    // A click on it does nothing; the pointer resting on it shows the hint, leaving hides it.
    std::vector<std::pair<int, int>> hooked;
    app().apphook = [&](int x, int y) {
      hooked.push_back({x, y});
      f.FormMouseWheelDown(x, y);
    };
    const korvex::TKVXDialog& dlg = app().dialog(d);
    const korvex::TKVXElement& el = app().element(d, e);
    const int x = dlg.x + el.x + el.width / 2, y = dlg.y + el.y + el.height / 2;
    app().formmousedown(1, 0, x, y);
    app().formmouseup(1, 0, x, y);
    EXPECT_EQ(std::count(hooked.begin(), hooked.end(), std::pair<int, int>{d, e}), 0);
    EXPECT_EQ(app().curdialog, d);
    app().hittest(x, y, 1, 1, 0, 0);
    ASSERT_TRUE(app().dialog(app().appopt.di_hint).visible);
    EXPECT_EQ(app().getcaption(app().appopt.di_hint, app().hinttextelement, false), notice);
    app().hittest(x, y, 1, 1, 1, 0);  // resting: the hint stays
    EXPECT_TRUE(app().dialog(app().appopt.di_hint).visible);
    app().hittest(2, 2, 1, 1, 0, 0);
    EXPECT_FALSE(app().dialog(app().appopt.di_hint).visible);
    app().apphook = [&f](int x2, int y2) { f.FormMouseWheelDown(x2, y2); };
    app().closedialog(d);
  }
}

TEST_F(Ways, NetworkButtonsOfAGameWithoutNetworkRulesStayOffAfterTheNextStart) {
  // An earlier run's dialog states with the buttons on.
  for (const Unbuilt& u : kUnbuilt) app().setenabled(form().*u.dialog, form().*u.element, 1);
  stop();
  start();
  central::cg().gs.menugame = uint8_t(central::gidhearts);
  app().opendialog(form().di_neuesspiel);
  form().netroomframe();
  for (const Unbuilt& u : kUnbuilt) EXPECT_EQ(app().element(form().*u.dialog, form().*u.element).enabled, 0) << u.name;
}

TEST_F(Ways, TheTutorialButtonOpensTheChapters) {
  T& f = form();
  central::cg().gameid = central::gidschafkopf;
  click(f.di_gamemenu, f.i_gm_extras);
  ASSERT_EQ(app().element(f.di_extras, f.i_ex_tutorial).enabled, 1);
  click(f.di_extras, f.i_ex_tutorial);
  ASSERT_EQ(app().curdialog, f.di_tutorial);
  const char* const starts[] = {"I. ", "II. ", "III. ", "IV. ", "V. "};
  for (size_t c = 0; c < 5; ++c) {
    const int32_t e = f.i_tut_chapter[c];
    EXPECT_EQ(app().getcaption(f.di_tutorial, e, false).rfind(starts[c], 0), 0u) << c;
    EXPECT_EQ(app().element(f.di_tutorial, e).visible, 1) << c;
  }
}

}  // namespace
