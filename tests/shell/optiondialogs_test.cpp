// The Schafkopf option dialog: its element numbers, its two pages made by maketabcon, and
// the options it holds reaching the Schafkopf rules through a dialog-state file.
#include <cstdlib>
#include <string>
#include <vector>

#include "games/schafkopf/schafkopf.h"
#include "shell/mitspieler.h"
#include "tests/shell/mainform.h"
#include "tests/support/tempdir.h"
#include "games/schafkopf/schafkopf_table.h"

namespace {

using namespace korvex;

class SchafkopfOptions : public mainform::MainForm {
 protected:
  int32_t dlg() { return form().di_spieloptionen[6]; }
  std::vector<std::string> entries(int32_t e) {
    std::vector<std::string> out;
    for (int i = 1; i <= el(dlg(), e).Stringscount; ++i) out.push_back(app().getstring(dlg(), e, i));
    return out;
  }
};

TEST_F(SchafkopfOptions, TheElementNumbersTheRulesRead) {
  const int32_t d = dlg();
  const struct {
    int32_t e;
    uint8_t type;
    const char* caption;
  } cases[] = {{2, et_label, "Starten"},          {3, et_label, "Zurücksetzen"},   {4, et_textline, "Kartengeber"},
               {5, et_selector, "HorList2"},      {9, et_textline, "Anzahl Spiele"}, {10, et_selector, "HorList2"},
               {14, et_textline, "Spielen bis"}, {19, et_checkbox, "Tout"},        {23, et_checkbox, "Sie"},
               {24, et_checkbox, "Kontra"},      {25, et_checkbox, "Re"},          {26, et_textline, "Um Geld spielen"},
               {31, et_checkbox, "Ramsch, wenn keiner spielen will"},
               {32, et_checkbox, "Eigenes As rufen erlauben (Stilles Solo)"},
               {33, et_textline, "Solo, Wenz und Geier Spielwert"},
               {38, et_checkbox, "Laufende zählen"},
               {39, et_checkbox, "Kurzes Blatt (Ohne 8er und 7er)"}};
  for (const auto& c : cases) {
    EXPECT_EQ(el(d, c.e).type, c.type) << c.e;
    EXPECT_EQ(app().getcaptionraw(d, c.e), c.caption) << c.e;
  }
  const schafkopf::TOptionElements& o = schafkopf::optionelements();
  EXPECT_EQ(o.dealer, 5);
  EXPECT_EQ(o.games, 10);
  EXPECT_EQ(o.points, 15);
  EXPECT_EQ(o.tout, 19);
  EXPECT_EQ(o.sie, 23);
  EXPECT_EQ(o.re, 25);
  EXPECT_EQ(o.money, 27);
  EXPECT_EQ(o.ownace, 32);
  EXPECT_EQ(o.gamevalue, 34);
  EXPECT_EQ(o.laufende, 38);
  EXPECT_EQ(o.shortdeck, 39);
  EXPECT_EQ(form().i_standardregeln[6], 3);
  // "Keine Grenze" is the last entry of both limit lists.
  EXPECT_EQ(entries(10).size(), 19u);
  EXPECT_EQ(entries(10).back(), "Keine Grenze");
  EXPECT_EQ(entries(15).size(), 16u);
  EXPECT_EQ(entries(15).back(), "Keine Grenze");
  EXPECT_EQ(entries(34), (std::vector<std::string>{"2 Punkte", "4 Punkte", "5 Punkte"}));
}

TEST_F(SchafkopfOptions, TheGeneralPageAndTheRulesPage) {
  const Unit1::Tglapp& f = form();
  const int32_t d = dlg(), tabs = f.i_tabs[6];
  EXPECT_EQ(tabs, 40);  // right after the last option
  EXPECT_EQ(el(d, tabs).type, et_tabs);
  EXPECT_EQ(f.i_runden[6], 10);
  EXPECT_EQ(f.i_rundenlabel[6], 9);
  EXPECT_EQ(f.i_punkte[6], 15);
  EXPECT_EQ(f.i_punktelabel[6], 14);
  EXPECT_EQ(f.getga(d), 6);
  EXPECT_EQ(f.getRundenElem(1), 0);  // Skat has none
  // The match length at its fixed places (8 lower for the title), the arrows with it.
  EXPECT_EQ(el(d, 10).x, 270);
  EXPECT_EQ(el(d, 10).y, 350 + 8);
  EXPECT_EQ(el(d, 11).x - el(d, 10).x, 6);  // the left arrow kept its place beside the list
  EXPECT_EQ(el(d, 15).y, 387 + 8);
  // The own voice stands in the gender selector's place, which is never shown here.
  const std::vector<int32_t> general{9, 10, 14, 15, f.i_name[6], mitspieler::elements(form()).i_eigenestimme};
  const std::vector<int32_t> rules{4, 5, 19, 23, 24, 27, 31, 34, 38, 39, 3};
  for (const int page : {2, 1, 2}) {
    app().settabpage(d, tabs, page);
    for (const int32_t e : general) EXPECT_EQ(el(d, e).visible != 0, page == 1) << "page " << page << " " << e;
    for (const int32_t e : rules) EXPECT_EQ(el(d, e).visible != 0, page == 2) << "page " << page << " " << e;
    // The game-level strength exists and is never shown; title, start and page buttons always.
    EXPECT_FALSE(el(d, f.i_schwierigkeit[6]).visible);
    EXPECT_EQ(el(d, f.i_schwierigkeit[6]).page, -3);
    for (const int32_t e : {1, 2, f.i_allgemein[6], f.i_regeln[6], f.i_zurueck[6]}) EXPECT_TRUE(el(d, e).visible) << e;
    // The arrows of a list follow it.
    EXPECT_EQ(el(d, 6).visible != 0, page == 2);
  }
  EXPECT_EQ(entries(f.i_schwierigkeit[6]), (std::vector<std::string>{"Anfänger", "Normal", "Profi"}));
  EXPECT_EQ(f.i_extra[6], 0);
}

TEST_F(SchafkopfOptions, WhatTheDialogKeepsIsWhatTheRulesReadBack) {
  const int32_t d = dlg();
  testsupport::TempDir dir;
  const std::string file = dir.file("di_37.dco");
  // The player's choices: 24 games, no point limit, dealer seat 2, 10 cents a point, solo 5,
  // Farbwenz and Bettel on, Re off, Ramsch on, the short deck.
  app().settopindex(d, 10, 11);
  app().settopindex(d, 15, 16);
  app().settopindex(d, 5, 3);
  app().settopindex(d, 27, 5);
  app().settopindex(d, 34, 3);
  for (const auto& [e, on] : {std::pair{21, 1}, {22, 1}, {25, 0}, {31, 1}, {39, 1}, {38, 0}})
    app().setchecked(d, e, static_cast<uint8_t>(on));
  app().savedco(d, file);
  // Other values in between; the file brings the choices back.
  app().settopindex(d, 10, 1);
  app().settopindex(d, 27, 1);
  for (const int32_t e : {21, 22, 31, 39}) app().setchecked(d, e, 0);
  app().setchecked(d, 25, 1);
  app().loaddco(d, file, 0);
  schafkopf::readoptions();
  const auto& o = schafkopf::table::block().options;
  EXPECT_EQ(o.gamelimit, 24);
  EXPECT_EQ(o.pointlimit, 0);
  EXPECT_EQ(o.firstdealer, 3);
  EXPECT_EQ(o.moneypos, 5);
  EXPECT_EQ(o.centsperpoint, 10);
  EXPECT_EQ(o.gamevalue, 5 + 100);
  EXPECT_EQ(o.farbwenz, 1);
  EXPECT_EQ(o.bettel, 1);
  EXPECT_EQ(o.tout, 1);
  EXPECT_EQ(o.re, 0);
  EXPECT_EQ(o.kontra, 1);
  EXPECT_EQ(o.ramsch, 1);
  EXPECT_EQ(o.laufende, 0);
  EXPECT_EQ(o.ownace, 0);
}

TEST_F(SchafkopfOptions, FirstValuesAreAMatchOfTwelveGames) {
  schafkopf::readoptions();
  const auto& o = schafkopf::table::block().options;
  EXPECT_EQ(o.gamelimit, 12);
  EXPECT_EQ(o.pointlimit, 0);
  EXPECT_EQ(o.firstdealer, 1);
  EXPECT_EQ(o.centsperpoint, 0);
  EXPECT_EQ(o.gamevalue, 4);
  EXPECT_EQ(o.kontra, 1);
  EXPECT_EQ(o.re, 1);
  EXPECT_EQ(o.laufende, 1);
}

// The games whose match length is a pair of check boxes, one of them on, each with its list.
class CheckedLengthRows : public mainform::MainForm {
 protected:
  uint8_t startedition() override { return 18; }
  int32_t find(int32_t d, const std::string& caption, int type = -1) {
    for (int32_t e = 1; e <= app().dialog(d).count; ++e)
      if (app().getcaptionraw(d, e) == caption && (type < 0 || el(d, e).type == type)) return e;
    return 0;
  }
};

// The rows stand on the general page in the frame "Spieldauer" and nowhere else, and checking
// the other box of the pair switches the lists and nothing else of the dialog.
TEST_F(CheckedLengthRows, StandOnTheGeneralPageAndSwitchOnlyTheirOwnLists) {
  const struct {
    int game;
    const char* rulebox;  // a rule's check box of the rules page, on at first
  } cases[] = {{0, "Karten neu mischen, wenn der Stapel aufgebraucht ist"}, {2, "Mit 3er Pasch"}};
  for (const auto& c : cases) {
    const Unit1::Tglapp& f = form();
    const size_t g = size_t(c.game);
    const int32_t d = f.di_spieloptionen[g], tabs = f.i_tabs[g];
    const int32_t rl = f.i_rundenlabel[g], r = f.i_runden[g], pl = f.i_punktelabel[g], p = f.i_punkte[g];
    ASSERT_GT(rl, 0) << c.game;
    ASSERT_GT(pl, 0) << c.game;
    ASSERT_EQ(el(d, rl).type, et_checkbox) << c.game;
    const int32_t rule = find(d, c.rulebox);
    ASSERT_GT(rule, 0) << c.rulebox;
    for (const int page : {1, 2, 1}) {
      app().settabpage(d, tabs, page);
      for (const int32_t e : {rl, r, pl, p}) EXPECT_EQ(el(d, e).visible != 0, page == 1) << c.game << " " << e;
      EXPECT_EQ(el(d, rule).visible != 0, page == 2) << c.game;
    }
    // Inside the frame, the lists beside their boxes, the arrows beside their lists.
    const int32_t frame = find(d, "Spieldauer", et_group);
    ASSERT_GT(frame, 0);
    for (const int32_t e : {rl, r, pl, p}) {
      EXPECT_GE(el(d, e).y, el(d, frame).y) << c.game << " " << e;
      EXPECT_LT(el(d, e).y, el(d, frame).y + el(d, frame).height) << c.game << " " << e;
    }
    EXPECT_LT(std::abs(el(d, r).y - el(d, rl).y), 20) << c.game;
    EXPECT_LT(std::abs(el(d, p).y - el(d, pl).y), 20) << c.game;
    EXPECT_LT(std::abs(el(d, r + 1).y - el(d, r).y), 10) << c.game;
    EXPECT_LT(std::abs(el(d, p + 1).y - el(d, p).y), 10) << c.game;

    ASSERT_TRUE(el(d, rl).checked);
    ASSERT_TRUE(el(d, rule).checked);
    app().activate(d, pl);
    EXPECT_FALSE(el(d, rl).checked) << c.game;
    EXPECT_TRUE(el(d, pl).checked) << c.game;
    EXPECT_FALSE(el(d, r).enabled) << c.game;
    EXPECT_TRUE(el(d, p).enabled) << c.game;
    EXPECT_TRUE(el(d, rule).checked) << c.game << ": a rule's box went off";
    EXPECT_TRUE(el(d, rule).enabled) << c.game;
    EXPECT_TRUE(el(d, f.i_name[g]).enabled) << c.game;
  }
}

// In the edition of all games every option dialog has the player's name on its general page:
// the account's name (or "Spieler") to start with, and no unlabelled selector beside it (the
// gender selector, whose symbols the dialog font does not draw, is never shown).
TEST_F(CheckedLengthRows, TheNameFieldStartsWithANameAndHasNoUnlabelledSelectorBesideIt) {
  const Unit1::Tglapp& f = form();
  const std::string start = appshare::accountplayername(Unit1::Tglapp::kNameFieldLength, "Spieler");
  int dialogs = 0;
  for (size_t g = 0; g + 1 < size_t(Unit1::kGames); ++g) {
    const int32_t d = f.di_spieloptionen[g], name = f.i_name[g], gender = f.i_geschlecht[g];
    if (d <= 0 || name <= 0) continue;
    ++dialogs;
    EXPECT_EQ(app().getcaptionraw(d, name), start) << g;
    EXPECT_NE(app().getcaptionraw(d, name), "Name") << g;
    ASSERT_GT(gender, 0) << g;
    for (const int page : {1, 2, 3, 1}) {
      app().settabpage(d, f.i_tabs[g], page);
      EXPECT_EQ(el(d, name).visible != 0, page == 1) << g;
      EXPECT_EQ(el(d, gender).visible, 0) << g << " page " << page;
    }
  }
  EXPECT_GE(dialogs, 17);
}

// A name field holding the placeholder "Name" that earlier versions stored gets the start
// name when the dialog states are loaded; a name the player chose stays.
TEST_F(CheckedLengthRows, AStoredPlaceholderNameBecomesTheStartName) {
  Unit1::Tglapp& f = form();
  const int32_t d = f.di_spieloptionen[6], e = f.i_name[6];
  const int32_t d2 = f.di_spieloptionen[1], e2 = f.i_name[1];
  app().setcaption(d, e, "Name");
  app().setcaption(d2, e2, "Wastl");
  f.fillplaceholdernames();
  EXPECT_EQ(app().getcaptionraw(d, e), f.startname());
  EXPECT_EQ(app().getcaptionraw(d2, e2), "Wastl");
}

}  // namespace

namespace {

using DisplayOptions = mainform::MainForm;

TEST_F(DisplayOptions, TheElementNumbersOfTheDisplayOptions) {
  const Unit1::Tglapp& f = form();
  const int32_t d = f.di_anzeige;
  const struct {
    int32_t e, variable;
    const char* first;
    int entries;
  } selectors[] = {{5, f.i_table, "Tisch 1", 5},         {11, f.i_back, "Rückseite 1", 5},
                   {16, f.i_cardface1, "Französisch", 2}, {21, f.i_fade, "Nicht", 4},
                   {26, f.i_cardsize, "Klein", 3},        {31, f.i_perspective, "Von oben", 2},
                   {37, f.i_speed, "Sehr langsam", 6},    {42, f.i_showtime, "Minimal", 6},
                   {48, f.i_dealmode, "Einzeln", 2},      {53, f.i_direction, "Uhrzeigersinn", 2},
                   {59, f.i_speech, "Ausgeschaltet", 3},  {64, f.i_room, "Raum 1", 5},
                   {68, f.i_cardface2, "Französisch", 3}, {73, f.i_comments, "Ausgeschaltet", 4}};
  for (const auto& s : selectors) {
    EXPECT_EQ(s.variable, s.e);
    EXPECT_EQ(el(d, s.e).type, et_selector) << s.e;
    EXPECT_EQ(app().getstring(d, s.e, 1), s.first) << s.e;
    EXPECT_EQ(el(d, s.e).Stringscount, s.entries) << s.e;
  }
  EXPECT_EQ(app().getstring(d, 68, 2), "Bayerisch");
  EXPECT_EQ(f.i_hints, 63);
  EXPECT_EQ(app().getcaptionraw(d, 63), "Hilfshinweise automatisch zeigen");
  EXPECT_EQ(app().getcaptionraw(d, 15), "Kartenbild");
  EXPECT_EQ(app().getcaptionraw(d, 72), "Kommentare");
  EXPECT_EQ(app().dialog(d).count, 76);
  EXPECT_EQ(el(d, 9).type, et_group);
  EXPECT_EQ(el(d, 35).type, et_group);
  EXPECT_FALSE(el(d, 21).visible);  // the dimming is fixed in this edition's games
}

TEST_F(DisplayOptions, TheCardFaceSelectorFollowsTheChosenGame) {
  const Unit1::Tglapp& f = form();
  const int32_t d = f.di_anzeige;
  const auto shown = [&](int32_t e) { return el(d, e).visible && el(d, e + 1).visible && el(d, e + 3).visible; };
  // Schafkopf (the first screen): the three faces with the Bavarian ones.
  EXPECT_TRUE(shown(68));
  EXPECT_FALSE(el(d, 16).visible);
  EXPECT_TRUE(el(d, 15).visible);
  Unit1::selectgame(central::giddoppelkopf, 2);
  EXPECT_TRUE(shown(16));
  EXPECT_FALSE(el(d, 68).visible);
  EXPECT_EQ(app().getcaptionraw(f.di_gamemenu, 1), "Doppelkopf");
  Unit1::selectgame(central::gidskat, 0);
  EXPECT_FALSE(el(d, 16).visible);
  EXPECT_FALSE(el(d, 68).visible);
  EXPECT_FALSE(el(d, 15).visible);
  EXPECT_FLOAT_EQ(el(f.di_gamemenu, 1).scale, 2.2f);
  EXPECT_EQ(el(f.di_gamemenu, 1).y, 12);
  Unit1::selectgame(central::gidschafkopf, 0);
  EXPECT_TRUE(shown(68));
  EXPECT_EQ(central::cg().gameid, central::gidschafkopf);
  EXPECT_EQ(app().curdialog, f.di_gamemenu);
}

}  // namespace
