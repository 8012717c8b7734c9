// The main form's dialog table: the numbers of the dialogs in their order of creation, the
// elements the program addresses by number, the name tables, the first screen, and a walk
// over every dialog that checks each is tidy (elements inside, none on another).
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/gamehooks.h"
#include "core/gtool_cardnames.h"
#include "core/ingamepanel.h"
#include "core/results.h"
#include "shell/appshare_ui.h"
#include "shell/coreanswers.h"
#include "tests/shell/mainform.h"
#include "tests/support/outsidefakes.h"
#include "tests/support/dialogboxes.h"

namespace {

using namespace korvex;
using mainform::MainForm;

using DialogTable = MainForm;

TEST_F(DialogTable, DialogNumbersFollowTheConstructionOrder) {
  const Unit1::Tglapp& f = form();
  const auto& o = f.di_spieloptionen;
  const struct {
    int32_t number;
    int32_t expected;
    const char* title;
  } cases[] = {
      {f.di_firstpanel, 3, "#firstpanel"},     {f.di_toppanel, 5, ""},
      {f.di_optionen0, 8, "Optionen"},         {f.di_fpspanel, 9, "#fpspanel"},
      {f.di_ipanel, 10, "#ipanel"},            {f.di_helppanel, 11, "#helppanel"},
      {f.di_gamemenu, 12, nullptr},            {f.di_highscore, 13, "Highscore"},
      {f.di_hilfe, 14, "Hilfe"},               {f.di_farbsortiermenu_skat, 15, "#farbsortiermenü_skat"},
      {f.di_kontra, 16, "Kontra"},             {f.di_bockramsch, 17, "Bock und Ramsch"},
      {f.di_umgeld, 18, "Um Geld spielen"},    {o[1], 19, "Skat"},
      {o[0], 20, "Mau Mau"},                   {f.di_anzeige, 21, "Anzeige"},
      {f.di_optionsmenu, 22, "Optionen"},      {f.di_spielmenu, 23, "Spielmenü"},
      {f.di_hauptmenu, 24, nullptr},           {f.di_farbpanel, 25, "#farbpanel"},
      {f.di_ingamedialog, 26, "#ingamedialog"}, {f.di_textpanel, 27, "#textpanel"},
      {f.di_buttonpanel, 28, "#buttonpanel"},  {f.di_infopanel, 29, "#infopanel"},
      {f.di_speichern, 30, "Speichern"},       {f.di_laden, 31, "Spiel laden"},
      {f.di_spielliste, 32, "Spielliste"},     {o[2], 33, "Schwimmen"},
      {o[3], 34, "Rommé"},                     {o[4], 35, "Canasta"},
      {o[5], 36, "Doppelkopf"},                {o[6], 37, "Schafkopf"},
      {o[8], 38, "Texas Hold'em Poker"},       {f.di_neuesspiel, 39, "Neues Spiel"},
      {f.di_netzwerkspiel, 40, "Netzwerkspiel"}, {f.di_netzmenu, 41, "Netzwerkspiel"},
      {f.di_teilnehmen, 42, "Netzwerkspiel teilnehmen"}, {f.di_chatpanel, 43, "#chatpanel"},
      {f.di_message, 44, " "},                 {f.di_netzspiele, 45, "Spiele im Netzwerk"},
      {f.di_internetinfo, 46, nullptr},        {f.di_internetspiel, 47, "Internetspiel"},
      {f.di_einleiten, 48, "Netzwerkspiel einleiten"}, {f.di_credits, 49, "Mitwirkende"},
      {f.di_pokerpanel, 50, "#pokerpanel"},    {f.di_sortiermenu_romme, 51, "#sortiermenü_romme"},
      {f.di_clusterpanel, 52, "#clusterpanel"}, {o[7], 53, "Schnapsen"},
      {o[9], 54, "Blackjack"},                 {o[11], 55, "17 und 4"},
      {o[10], 56, "Sechsundsechzig"},          {o[12], 57, "Jass"},
      {o[13], 58, "Hearts"},                   {o[16], 59, "Quartett"},
      {o[17], 60, "Schwarzer Peter"},          {o[15], 61, "Krieg"},
      {o[14], 62, "Gin Rommé"},                {f.di_extras, 63, "Extras"},
      {f.di_tutorialpanel, 64, "#TutorialPanel"}, {f.di_tutorial, 65, "Einführung"},
      {f.di_letzterstich, 66, "Letzter Stich"}, {f.di_spieloptionen_dk2, 67, "Doppelkopf"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.number, c.expected) << c.expected;
    if (c.title) {
      EXPECT_EQ(app().dialog(c.expected).title, c.title) << c.expected;
    }
  }
  EXPECT_EQ(app().diags.count, 67);  // the last dialog is the second Doppelkopf dialog
  // Option dialogs carry the game's display name as their title label.
  EXPECT_EQ(caption(o[6], 1), "Schafkopf");
}

TEST_F(DialogTable, ABlankTitleGetsATitleLabelAHashTitleNone) {
  // " " (the message panel): element 1 is the title label.
  EXPECT_EQ(el(form().di_message, 1).type, et_textline);
  EXPECT_EQ(app().getcaptionraw(form().di_message, 1), " ");
  // "#": the first element is the panel's own.
  EXPECT_EQ(el(form().di_ipanel, 1).type, et_button);
  EXPECT_EQ(app().getcaptionraw(form().di_textpanel, 1), "!Information");
  EXPECT_EQ(form().i_information, 1);
  EXPECT_EQ(form().i_fpslabel, 1);
  // "Optionen" (8) has its title and nothing else.
  EXPECT_EQ(app().dialog(form().di_optionen0).count, 1);
}

TEST_F(DialogTable, TheOverlaysHotSpotsAndPictures) {
  const int32_t d = form().di_ipanel;
  EXPECT_EQ(form().i_handspot[1], 52);
  EXPECT_EQ(el(d, 52).x, 20);
  EXPECT_EQ(form().i_handspot[55], 106);
  EXPECT_EQ(el(d, 106).x, 1100);
  for (int i = 1; i <= 55; ++i) {
    const int32_t e = form().i_handspot[static_cast<size_t>(i)];
    EXPECT_EQ(e, 51 + i);
    EXPECT_TRUE(el(d, e).visible) << i;
    EXPECT_EQ(el(d, e).width, 10);
    EXPECT_EQ(el(d, e).y, 20);
  }
  for (int i = 1; i <= 6; ++i) {
    EXPECT_EQ(form().i_handspot2[static_cast<size_t>(i)], 107 + i);
    EXPECT_FALSE(el(d, 107 + i).visible) << i;
  }
  EXPECT_EQ(form().i_sparespot, 107);
  EXPECT_EQ(form().i_separator, 114);
  EXPECT_EQ(el(d, 114).texture, 124);
  EXPECT_EQ(form().i_glyphlabel, 116);
  EXPECT_EQ(app().getcaptionraw(d, 116), std::string(1, '\x13'));
  // The score line last, hidden, and known to the panel.
  EXPECT_EQ(form().i_scoreline, 117);
  EXPECT_FALSE(el(d, 117).visible);
  EXPECT_EQ(central::panelids().scoreline, 117);
  EXPECT_EQ(app().dialog(d).count, 117);
  // The chip buttons: style 9 with the value divided by 100 as their step.
  const float values[] = {1.00f, 0.80f, 0.60f, 0.40f, 0.30f, 0.20f, 0.10f, 0.10f};
  for (int i = 1; i <= 8; ++i) {
    EXPECT_EQ(form().i_chipbutton[static_cast<size_t>(i)], i);
    EXPECT_EQ(el(d, i).style, 9);
    EXPECT_FLOAT_EQ(el(d, i).step, values[i - 1]);
    EXPECT_EQ(el(d, i).y, 470 - 60 * (i - 1));
  }
  EXPECT_EQ(form().i_markerbutton[1], 9);
  EXPECT_EQ(form().i_cardsymbol[1], 11);
  EXPECT_EQ(form().i_gamesymbol[3], 18);
  // Two pictures and a label for each seat index 0..10, hidden.
  for (int s = 0; s <= 10; ++s) {
    const auto i = static_cast<size_t>(s);
    EXPECT_EQ(form().i_seatpic1[i], 19 + 3 * s);
    EXPECT_EQ(form().i_seatlabel[i], 21 + 3 * s);
    for (const int32_t e : {form().i_seatpic1[i], form().i_seatpic2[i], form().i_seatlabel[i]})
      EXPECT_FALSE(el(d, e).visible) << s;
  }
  // The game object's panel finds the same numbers in its defaults.
  const central::TPanelIds ids = central::defaultpanelids();
  EXPECT_EQ(central::panelids().ipanel, d);
  for (int n = 1; n <= 54; ++n) EXPECT_EQ(ids.hotspot[n], form().i_handspot[static_cast<size_t>(n)]) << n;
  EXPECT_EQ(ids.markerpic[1], form().i_markerbutton[1]);
  EXPECT_EQ(ids.gametypepic[1], form().i_cardsymbol[1]);
  EXPECT_EQ(ids.gametypepic[12], form().i_gamesymbol[3]);
  EXPECT_EQ(ids.seatbadge[1], form().i_seatpic1[1]);
}

TEST_F(DialogTable, TheActionMenuHasAllItsElementsFromTheStart) {
  const int32_t d = form().di_ingamedialog;
  EXPECT_EQ(app().dialog(d).count, 34);
  EXPECT_EQ(central::panelids().ingamedialog, d);
  const struct {
    int32_t e;
    const char* caption;
    int32_t x, width;
  } cases[] = {{1, "!Weiter", 65, 160}, {3, "Nein", 160, 120}, {4, "1", -50, 120},  {10, "Karo", 240, 75},
               {11, "?", -250, 85},     {12, "Kein Spiel", -160, 87}, {18, "Null", 380, 87},
               {19, "1", -110, 105},    {23, "5", 330, 105},   {24, "1", -180, 105}, {29, "6", 370, 105}};
  for (const auto& c : cases) {
    EXPECT_EQ(app().getcaptionraw(d, c.e), c.caption) << c.e;
    EXPECT_EQ(el(d, c.e).x, c.x) << c.e;
    EXPECT_EQ(el(d, c.e).width, c.width) << c.e;
    EXPECT_EQ(el(d, c.e).height, 40) << c.e;
  }
  for (int e = 30; e <= 33; ++e) {
    EXPECT_EQ(el(d, e).width, 18);
    EXPECT_EQ(el(d, e).height, 18);
    EXPECT_FLOAT_EQ(el(d, e).step, 0.008f);
  }
  EXPECT_EQ(el(d, 34).texture, 123);
  // The core's rows name the same elements.
  const central::TPanelIds ids = central::defaultpanelids();
  EXPECT_EQ(ids.rowfirst[7], 12);
  EXPECT_EQ(ids.eighthbutton, 11);
  EXPECT_EQ(ids.info, 34);
  for (int e = 1; e <= 34; ++e) EXPECT_EQ(form().i_ingame[static_cast<size_t>(e)], e);
}

TEST_F(DialogTable, TheGameButtonsOfTheMainMenu) {
  const int32_t d = form().di_hauptmenu;
  for (int g = 0; g < Unit1::kGames; ++g) {
    const int32_t e = form().i_spielbutton[static_cast<size_t>(g)];
    if (g == 5 || g == 6) {
      EXPECT_NE(e, 0) << g;
    } else {
      EXPECT_EQ(e, 0) << g;
    }
  }
  EXPECT_EQ(form().i_spielbutton[5], 2);
  EXPECT_EQ(form().i_spielbutton[6], 3);
  EXPECT_EQ(caption(d, 2), "Doppelkopf");
  EXPECT_EQ(caption(d, 3), "Schafkopf");
  // 68 passed, the framework reaches 20 further left; rows 5 and 4, moved for the title.
  EXPECT_EQ(el(d, 2).x, 48);
  EXPECT_EQ(el(d, 2).y, 225 + 18);
  EXPECT_EQ(el(d, 3).y, 175 + 18);
  EXPECT_EQ(caption(d, form().i_hm_ende), "Ende");
  EXPECT_EQ(caption(d, 1), "");  // the title picture stands in for the title
  EXPECT_EQ(el(d, form().i_hm_titlepic).width, 320);
}

TEST_F(DialogTable, TheMenusAndTheirRows) {
  const Unit1::Tglapp& f = form();
  // Row r at y 60 + 50 r, then 18 lower for the title; the back button in row 6.
  const auto row = [&](int32_t d, int32_t e) { return (el(d, e).y - 18 - 60) / 50; };
  const struct {
    int32_t d, e;
    const char* caption;
    int row;
  } cases[] = {
      {f.di_gamemenu, f.i_gm_neuesspiel, "Neues Spiel", 0}, {f.di_gamemenu, f.i_gm_extras, "Extras", 3},
      {f.di_gamemenu, 2, "Beenden", 6},                      {f.di_optionsmenu, f.i_om_anzeige, "Anzeige", 0},
      {f.di_optionsmenu, f.i_om_sound, "Sound", 2},          {f.di_spielmenu, f.i_sm_beenden, "Spiel beenden", 0},
      {f.di_spielmenu, 2, "Weiterspielen", 6},               {f.di_spielmenu, f.i_sm_spielliste, "Spielliste", 3},
      {f.di_spielmenu, f.i_sm_hilfe, "Hilfe", 4},            {f.di_neuesspiel, f.i_ns_internet, "Internetspiel", 2},
      {f.di_extras, f.i_ex_credits, "Mitwirkende", 3},       {f.di_tutorial, 2, "Zurück", 6},
      {f.di_netzmenu, f.i_nm_teilnehmen, "Teilnehmen", 1},   {f.di_speichern, f.i_saveok, "OK", 4},
      {f.di_laden, f.i_loaddelete, "Löschen", 5},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(caption(c.d, c.e), c.caption) << c.d << "/" << c.e;
    EXPECT_EQ(row(c.d, c.e), c.row) << c.caption;
    EXPECT_EQ(el(c.d, c.e).x, 50) << c.caption;
  }
  // The tutorial's chapter buttons span its wider menu: their names are long.
  EXPECT_EQ(caption(f.di_tutorial, f.i_tut_chapter[4]), "V.");
  EXPECT_EQ(row(f.di_tutorial, f.i_tut_chapter[4]), 4);
  EXPECT_EQ(el(f.di_tutorial, f.i_tut_chapter[4]).x, 20);
  EXPECT_GT(el(f.di_tutorial, f.i_tut_chapter[4]).width, el(f.di_tutorial, 2).width);
  EXPECT_EQ(f.i_gm_neuesspiel, 3);
  EXPECT_EQ(f.i_gm_heading, 7);
  EXPECT_EQ(f.i_sm_subheading, 9);
  // "Netzwerkspiel" sits in the row of the hidden "Turnier": y 110 before the title shift.
  const int32_t n = f.di_neuesspiel;
  EXPECT_FALSE(el(n, f.i_ns_turnier).visible);
  EXPECT_TRUE(el(n, f.i_ns_netzwerk).visible);
  EXPECT_EQ(el(n, f.i_ns_netzwerk).y, el(n, f.i_ns_turnier).y);
  EXPECT_EQ(el(n, f.i_ns_netzwerk).y - 18, 110);
  EXPECT_EQ(f.i_ns_netzwerk, 5);
}

TEST_F(DialogTable, TheToolbarAndTheTopPanel) {
  const Unit1::Tglapp& f = form();
  const int32_t d = f.di_firstpanel;
  EXPECT_TRUE(app().dialog(d).visible);
  const struct {
    int32_t e;
    int32_t x, y, texture, slot;
  } cases[] = {{1, 768, 3, 19, 4}, {2, 768, 105, 12, 13}, {3, 767, 196, 26, 24}, {4, 768, 120, 18, 21},
               {5, 768, 159, 19, 22}};
  for (const auto& c : cases) {
    EXPECT_EQ(el(d, c.e).x, c.x) << c.e;
    EXPECT_EQ(el(d, c.e).y, c.y) << c.e;
    EXPECT_EQ(el(d, c.e).texture, c.texture) << c.e;
    EXPECT_EQ(el(d, c.e).width, 39) << c.e;
    EXPECT_EQ(app().hintslots[static_cast<size_t>(c.slot)], d * 1000 + c.e) << c.e;
    EXPECT_FALSE(el(d, c.e).visible) << c.e;
  }
  // Hidden at once: no fade-out.
  EXPECT_EQ(el(d, 1).fade.shown, 0);
  EXPECT_EQ(el(d, 3).fade.shown, 0);
  EXPECT_EQ(app().gethinttext(d, 3, false), "Letzten Stich zeigen");
  EXPECT_EQ(app().gethinttext(d, 1, false), "Programm beenden");  // game mode 0
  const int32_t top = f.di_toppanel;
  EXPECT_EQ(f.i_statuslabel, 7);
  EXPECT_EQ(el(top, 7).y, 580 - 5);
  EXPECT_EQ(app().hintslots[1], top * 1000 + 2);
  EXPECT_EQ(app().hintslots[3], top * 1000 + 3);
  EXPECT_EQ(app().gethinttext(top, 4, false), "Fenstergröße ändern");
}

TEST_F(DialogTable, TheFirstScreenIsTheGameMenuOfSchafkopf) {
  const int32_t m = form().di_gamemenu;
  EXPECT_TRUE(app().dialog(m).visible);
  EXPECT_EQ(app().curdialog, m);
  EXPECT_EQ(caption(m, 1), "Schafkopf");
  EXPECT_FLOAT_EQ(el(m, 1).scale, 2.0f);
  EXPECT_EQ(caption(m, 2), app().gettext("f_menu_quitgame"));
  EXPECT_EQ(central::cg().gameid, central::gidschafkopf);
  EXPECT_EQ(central::cg().gs.menugame, central::gidschafkopf);
  EXPECT_EQ(appshare::edition, 6);
  EXPECT_EQ(app().windowtitle, "Schafkopf");
  // Every other dialog of the table starts closed but the first panel and the overlay.
  for (int32_t d = 8; d <= app().diags.count; ++d)
    if (d != m) {
      EXPECT_FALSE(app().dialog(d).visible) << d;
    }
  EXPECT_FALSE(app().dialog(form().di_farbsortiermenu_skat).visible);
  EXPECT_FALSE(app().dialog(form().di_sortiermenu_romme).visible);
}

TEST_F(DialogTable, TheResultListHasEightyPresetRows) {
  const int32_t d = form().di_spielliste;
  const TKVXElement& list = el(d, form().i_resultlist);
  EXPECT_EQ(form().i_resultlist, 3);
  EXPECT_EQ(form().i_resulttotals, 7);
  EXPECT_EQ(list.Stringscount, 80);
  EXPECT_EQ(app().getstring(d, 3, 1), "Nr. 1");
  EXPECT_EQ(app().getstring(d, 3, 80), "Nr. 80");
  EXPECT_EQ(el(d, form().i_resulttotals).Stringscount, 0);
  EXPECT_EQ(form().i_resultline, 11);
  EXPECT_EQ(form().i_extraline, 12);
  EXPECT_EQ(app().dialog(d).keepopen, 1);
  // The game object fills this dialog.
  const central::TResultDialog& rd = central::resultdialog();
  EXPECT_EQ(rd.dialog, d);
  EXPECT_EQ(rd.gamelist, 3);
  EXPECT_EQ(rd.totals, 7);
  EXPECT_EQ(rd.resultline, 11);
  EXPECT_EQ(rd.continuebutton, 2);
  EXPECT_EQ(app().gamelistdialog, d);
  // Widened: 25 wider, the lists 30 further right, the upper one 70 taller, the lower 80 down.
  EXPECT_EQ(app().dialog(d).w, 665);
  EXPECT_EQ(list.x, 20 + 30);
  EXPECT_EQ(el(d, 7).y, 325 + 8 + 80);
}

TEST_F(DialogTable, TheHelpBrowsersSearchPageBelongsToTheSecondTabControl) {
  const Unit1::Tglapp& f = form();
  const int32_t d = f.di_hilfe;
  EXPECT_EQ(f.i_contentlist, 5);
  EXPECT_EQ(f.i_searchterm, 9);
  EXPECT_EQ(f.i_searchlist, 14);
  EXPECT_EQ(f.i_helptabs1, 18);
  EXPECT_EQ(f.i_helptabs2, 19);
  EXPECT_EQ(f.i_helptext1, 20);
  EXPECT_EQ(f.i_helptext2, 24);
  EXPECT_EQ(f.i_hilfethemen, 3);
  EXPECT_EQ(f.i_suchen, 12);  // "Suchen" became "Suchbegriff:"
  const struct {
    int32_t e;
    int16_t page;
  } pages[] = {{9, 1}, {10, 1}, {11, 2}, {12, 1}, {13, 2}, {14, 2}};
  for (const auto& p : pages) {
    EXPECT_EQ(el(d, p.e).page, p.page) << p.e;
    EXPECT_EQ(el(d, p.e).parent, 19) << p.e;
  }
  EXPECT_EQ(el(d, 19).rows, 0);
  EXPECT_EQ(app().getdatatext(d, 20, false), "de");
  EXPECT_EQ(el(d, 20).twocolumn, 1);
  EXPECT_EQ(el(d, 9).rows, 28);  // the search term's length
  // 100 taller; the lower text list 90 taller, the back button 90 lower.
  EXPECT_EQ(app().dialog(d).h, 643);
  EXPECT_EQ(el(d, 2).y, 478 + 8 + 90);
}

TEST_F(DialogTable, NameTablesOfGamesAndCardFaces) {
  EXPECT_EQ(form().gamenames[6], "Schafkopf");
  EXPECT_EQ(form().gamenames[0], "Mau Mau");
  EXPECT_EQ(form().gamekeys[10], "66");
  EXPECT_EQ(form().gamecodes[11], "174");
  EXPECT_EQ(form().gamecodes[6], "shk");
  EXPECT_EQ(form().gamenames[18], "");
  EXPECT_EQ(form().gamekeys[18], "");
  EXPECT_EQ(form().gamecodes[18], "");
  const auto& t = gtool::suitnames;
  const auto& r = gtool::ranknames;
  EXPECT_EQ(t[1][1], "Kreuz");
  EXPECT_EQ(t[2][1], "Eichel");
  EXPECT_EQ(t[1][0], "Überreizt");
  EXPECT_EQ(t[2][18], "Slalom Obenabe");
  EXPECT_EQ(t[3][13], "");
  // Style 3: the words of style 2 for suits and ranks 1..13, a joker of its own.
  for (int s = 1; s <= 4; ++s) EXPECT_EQ(t[3][s], t[2][s]) << s;
  for (int k = 1; k <= 13; ++k) EXPECT_EQ(r[3][k], r[2][k]) << k;
  EXPECT_EQ(r[3][typen::rJoker], app().gettext("f_en_joker"));
  EXPECT_EQ(r[1][typen::r10], "10");
  EXPECT_EQ(r[1][typen::rJack], "Bube");
  EXPECT_EQ(r[2][typen::rJack], "Unter");
  EXPECT_EQ(r[2][typen::rAce], "Sau");
  EXPECT_EQ(r[4][typen::r7], "Siebener");
  EXPECT_EQ(r[4][typen::rKing], "Könige");
  EXPECT_EQ(r[5][typen::rQueen], "Queen");
  EXPECT_EQ(r[5][typen::r2], "2");
}

TEST_F(DialogTable, TheSecondDoppelkopfDialogIsACopyWithStringsOfItsOwn) {
  const int32_t a = form().di_spieloptionen[5], b = form().di_spieloptionen_dk2;
  ASSERT_EQ(app().dialog(b).count, app().dialog(a).count);
  EXPECT_EQ(app().dialog(b).title, app().dialog(a).title);
  EXPECT_EQ(caption(b, 1), caption(a, 1));
  // A list of its own: strings written to one stay out of the other.
  app().selectdialog(a);
  const int32_t list = app().addelement(et_listbox, 30, 50, "Liste", 200, 100, 0.0f, 1.0f);
  app().addstring(list, "eins", 0);
  Unit1::copydialog(app(), a, b);
  EXPECT_EQ(app().getstring(b, list, 1), "eins");
  EXPECT_NE(el(b, list).slotbase, el(a, list).slotbase);
  app().writeliststring("zwei", b, 1, list);
  EXPECT_EQ(app().getstring(a, list, 1), "eins");
  EXPECT_EQ(app().getstring(b, list, 1), "zwei");
}

TEST_F(DialogTable, TheCreditsAreOurOwn) {
  const int32_t d = form().di_credits, e = form().i_credits;
  EXPECT_EQ(e, 3);
  EXPECT_EQ(el(d, e).type, et_scrolltext);
  const int n = el(d, e).Stringscount;
  std::vector<std::string> lines;
  for (int i = 1; i <= n; ++i) lines.push_back(app().getstring(d, e, i));
  ASSERT_GT(lines.size(), 40u);
  EXPECT_EQ(lines[1], "CREDITS");
  EXPECT_EQ(lines[4], "- Produktion -");
  // 29 blank lines close the text, so that it scrolls out.
  for (size_t i = lines.size() - 29; i < lines.size(); ++i) EXPECT_EQ(lines[i], "") << i;
  const auto has = [&](const std::string& part) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
  };
  EXPECT_TRUE(has("Schafkopf-Projekt"));
  EXPECT_TRUE(has("DejaVu"));
  EXPECT_TRUE(has("espeak-ng"));
  for (const char* heading : {"- Programmierung -", "- Kartenbilder -", "- Musik -", "- Grafik -", "- Betatest -"})
    EXPECT_TRUE(has(heading)) << heading;
  // The logos have no pictures headless: they are not shown.
  for (const int32_t logo : form().i_logo) EXPECT_FALSE(el(d, logo).visible);
  EXPECT_EQ(form().i_logo[0], 4);
  EXPECT_EQ(form().i_logo[2], 6);
}

TEST_F(DialogTable, TheLastTrickMessageAndDeveloperPanels) {
  const Unit1::Tglapp& f = form();
  // The title above the panel, the close button on its corner (both 18 lower for the title).
  // The title inside the panel, its letters below the upper rim; the close box on the corner.
  EXPECT_EQ(el(f.di_letzterstich, 1).y, -6 + 18);
  EXPECT_EQ(el(f.di_letzterstich, 2).y, -19 + 18);
  EXPECT_EQ(f.i_lasttrickclose, 2);
  EXPECT_EQ(el(f.di_letzterstich, 2).texture, Unit1::kCloseCell) << "the element sheet's close box";
  EXPECT_EQ(el(f.di_helppanel, f.i_helpclose).texture, Unit1::kCloseCell);
  EXPECT_EQ(app().dialog(f.di_letzterstich).modal, 0);
  EXPECT_EQ(el(f.di_message, 1).x, 270);
  EXPECT_EQ(f.i_messagetext, 2);
  EXPECT_EQ(f.i_messageweiter, 3);
  EXPECT_EQ(app().dialog(f.di_message).modal, 1);
  EXPECT_EQ(app().dialog(f.di_infopanel).count, 20);
  EXPECT_EQ(f.i_sbstring, 20);
  EXPECT_EQ(caption(f.di_infopanel, 19), "Testfall2");
  EXPECT_EQ(f.i_cluster[9], 9);
  EXPECT_EQ(caption(f.di_clusterpanel, 6), "!reset");
  EXPECT_EQ(app().dialog(f.di_farbpanel).count, 4);
  EXPECT_EQ(caption(f.di_farbpanel, 4), "Karo");
  EXPECT_EQ(caption(f.di_pokerpanel, 2), "Einsatz: 0 €");
  // The Skat sort buttons and their hints; the diamonds button has one of its own.
  const int32_t s = f.di_farbsortiermenu_skat;
  EXPECT_EQ(app().dialog(s).count, 6);
  EXPECT_EQ(app().gethinttext(s, 4, false), "Karo zuerst sortieren");
  EXPECT_EQ(el(s, 6).y, 544);
  EXPECT_EQ(app().hintslots[10], s * 1000 + 4);
  EXPECT_EQ(app().hintslots[6], f.di_sortiermenu_romme * 1000 + 2);
}

TEST_F(DialogTable, TheTitlesMakeRoomOnlyInLargeTitledDialogs) {
  // A dialog below y 50 moves its elements 8 down, one lower 18; "#" panels stay.
  EXPECT_EQ(el(form().di_spielliste, form().i_resultline).y, 399 - 5 + 8);
  EXPECT_EQ(el(form().di_speichern, form().i_savename).y, 208 + 18);
  EXPECT_EQ(el(form().di_ipanel, 52).y, 20);
  EXPECT_EQ(el(form().di_helppanel, form().i_helpclose).y, -3);
}

TEST_F(DialogTable, TheDialogsAreBuiltOnce) {
  const int32_t count = app().diags.count;
  EXPECT_THROW(form().diagcreate(), std::logic_error);
  EXPECT_EQ(app().diags.count, count);
}

// --- every dialog tidy --------------------------------------------------------------------

using dialogboxes::Box;

class DialogWalk : public MainForm {
 protected:
  // The panel the elements must keep to: a titled dialog's rim below its title, a titleless
  // panel's rectangle, and for a panel of no size (an overlay) the screen.
  Box panel(int32_t d) {
    const TKVXDialog& dlg = app().dialog(d);
    if (dlg.w == 0 || dlg.h == 0) return Box{-double(dlg.x), -double(dlg.y), 807.0 - dlg.x, 607.0 - dlg.y};
    if (!dlg.title.empty() && dlg.title[0] == '#') return Box{0, 0, double(dlg.w), double(dlg.h)};
    return Box{8, 8, dlg.w - 8.0, dlg.h - 8.0};
  }
};

TEST_F(DialogWalk, EveryDialogKeepsItsElementsInsideAndApart) {
  const Unit1::Tglapp& f = form();
  for (int32_t d = 3; d <= app().diags.count; ++d) {
    if (d == 4 || d == 6 || d == 7) continue;  // the framework's own hint box and option dialogs
    std::vector<int32_t> onrim;
    std::vector<std::pair<int32_t, int32_t>> apart;
    if (d == f.di_ipanel) {
      // The hot spots follow the hand cards, which the table view places.
      for (int32_t e = f.i_handspot[1]; e <= f.i_handspot2[6]; ++e) onrim.push_back(e);
      // The chip buttons (Poker) and the status pictures (Doppelkopf, Schafkopf) share their
      // places; the game shows its own.
      for (int32_t a = 1; a <= 18; ++a)
        for (int32_t b = std::max(a + 1, 9); b <= 18; ++b) apart.emplace_back(a, b);
    }
    // Close buttons sit on the corner of their panel.
    if (d == f.di_helppanel) onrim.push_back(f.i_helpclose);
    if (d == f.di_letzterstich) onrim.push_back(f.i_lasttrickclose);
    // The headings of the help browser's two tab pages stand on the pages' upper edges.
    std::vector<int32_t> ontop;
    if (d == f.di_hilfe) ontop = {f.i_hilfethemen, 4};
    // The page buttons of a game option dialog stand on its tab pages' upper edge.
    const int game = d == f.di_spieloptionen_dk2 ? central::giddoppelkopf : f.getga(d);
    if (game < 18) {
      const auto gi = static_cast<size_t>(game);
      ontop = {f.i_allgemein[gi], f.i_regeln[gi]};
      if (f.i_extra[gi] > 0) ontop.push_back(f.i_extra[gi]);
    }
    // Doppelkopf's compulsory-solo interval is typed into the gap of its label.
    if (game == central::giddoppelkopf) apart.emplace_back(51, 52);
    // The result list is checked as each game that plays shows it, in its wide layout: the
    // sum box, the game counter and the continue button one below the other.
    if (d == f.di_spielliste) {
      for (const int game : {central::giddoppelkopf, central::gidschafkopf}) {
        central::cg().gameid = game;
        central::cg().widelayout();
        central::cg().showresultline("Spiel 1 von 1");
        if (game != central::gidschafkopf)
          dialogboxes::expecttidy(app(), d, panel(d), "the result list of game " + std::to_string(game), {}, {}, {});
      }
    }
    if (d == f.di_hauptmenu) {
      // The title picture is the backdrop of the main menu's buttons.
      onrim.push_back(f.i_hm_titlepic);
      for (int32_t e = 2; e <= app().dialog(d).count; ++e)
        if (e != f.i_hm_titlepic) apart.emplace_back(std::min(e, f.i_hm_titlepic), std::max(e, f.i_hm_titlepic));
    }
    const std::string name = "dialog " + std::to_string(d) + " '" + app().dialog(d).title + "'";
    // Each page of a tab control that holds pages.
    std::set<std::pair<int32_t, int>> pages;
    for (int32_t e = 2; e <= app().dialog(d).count; ++e)
      if (el(d, e).type == et_tabs && el(d, e).childcount > 0) pages.insert({e, 1}), pages.insert({e, 2});
    if (pages.empty()) {
      dialogboxes::expecttidy(app(), d, panel(d), name, ontop, onrim, apart);
    } else {
      for (const auto& [tabs, page] : pages) {
        app().settabpage(d, tabs, page);
        dialogboxes::expecttidy(app(), d, panel(d), name + " page " + std::to_string(page), ontop, onrim, apart);
      }
    }
  }
}

TEST_F(DialogWalk, EachRowOfTheActionMenuStaysOnTheScreenWithoutOverlaps) {
  const int32_t d = form().di_ingamedialog;
  // The rows as the game shows them (and the row of eight: "?" before the row of seven).
  const std::vector<std::vector<int32_t>> rows = {{1},          {2, 3},           {4, 5, 6},
                                                  {7, 8, 9, 10}, {19, 20, 21, 22, 23}, {24, 25, 26, 27, 28, 29},
                                                  {12, 13, 14, 15, 16, 17, 18},     {11, 12, 13, 14, 15, 16, 17, 18}};
  for (const auto& row : rows) {
    for (int32_t e = 1; e <= 34; ++e) app().setvisible(d, e, 0);
    for (const int32_t e : row) app().setvisible(d, e, 1);
    dialogboxes::expecttidy(app(), d, panel(d), "row from " + std::to_string(row.front()), {});
  }
}

// --- the shared predicates ------------------------------------------------------------------

using Predicates = MainForm;

TEST_F(Predicates, NetworkFlagsAndViews) {
  EXPECT_FALSE(Unit1::isnetgame());  // no network object
  EXPECT_FALSE(Unit1::isnetgameorended());
  testsupport::Net net;
  bool &host = net.host, &client = net.client, &ended = net.over;
  const struct {
    bool host, client, ended, net, netorended;
  } cases[] = {{false, false, false, false, false}, {true, false, false, true, true},
               {false, true, false, true, true},    {false, false, true, false, true}};
  for (const auto& c : cases) {
    host = c.host;
    client = c.client;
    ended = c.ended;
    EXPECT_EQ(Unit1::isnetgame(), c.net);
    EXPECT_EQ(Unit1::isnetgameorended(), c.netorended);
  }
  for (const int v : {0, 1, 2, 3, -1}) {
    form().perspective = v;
    EXPECT_EQ(Unit1::istopview(), v == 1);
    EXPECT_EQ(Unit1::issideview(), v == 2);
  }
  EXPECT_TRUE(Unit1::alwaystrue());
  EXPECT_EQ(Unit1::getCardAIByType(13), nullptr);  // an empty card-AI list
}

TEST_F(Predicates, LeavingANetworkGameClosesBothSides) {
  testsupport::Net net;
  net.host = net.client = true;
  const int &server = net.serverclosed, &clientclosed = net.clientclosed;
  app().modalflag = 1;
  app().dialog(form().di_ipanel).visible = 1;
  app().dialog(form().di_textpanel).visible = 1;
  Unit1::leavenetgame();
  EXPECT_EQ(server, 1);
  EXPECT_EQ(clientclosed, 1);
  EXPECT_EQ(app().modalflag, 0);
  EXPECT_FALSE(app().dialog(form().di_ipanel).visible);
  EXPECT_FALSE(app().dialog(form().di_textpanel).visible);
  // Offline: the panels go, nothing is closed.
  net.host = net.client = false;
  Unit1::leavenetgame();
  EXPECT_EQ(server, 1);
  EXPECT_EQ(clientclosed, 1);
}

TEST_F(Predicates, HidingTheLastTrickGivesTheActionMenuTheInput) {
  const int32_t trick = form().di_letzterstich, menu = form().di_ingamedialog;
  Unit1::showlasttrick(true);
  EXPECT_TRUE(app().dialog(trick).visible);
  app().opendialog(menu);
  app().curdialog = trick;
  Unit1::showlasttrick(false);
  EXPECT_FALSE(app().dialog(trick).visible);
  EXPECT_EQ(app().curdialog, menu);
  // Without a visible action menu the current dialog stays.
  app().closedialog(menu);
  const int32_t before = app().curdialog;
  Unit1::showlasttrick(false);
  EXPECT_EQ(app().curdialog, before);
  // The game object reaches it through its link, and the menu hides a shown last trick.
  corewiring::ViewAnswers view;
  const central::Installed<central::IView> installed(view);
  central::view().showlasttrick(true);
  EXPECT_TRUE(app().dialog(trick).visible);
  for (int i = 0; i < 3; ++i) {
    app().updatefades();
    korvex::clock::advance(400);
  }
  EXPECT_GT(central::view().lasttrickalpha(), 0.0f);
  central::cg().setmenubutton(2);
  EXPECT_FALSE(app().dialog(trick).visible);
  EXPECT_EQ(central::view().lasttrickalpha(), 0.0f);
}

TEST_F(Predicates, ThePerspectiveFollowsTheSelector) {
  // A perspective selector of the display options (made here; its dialog's builder makes the
  // real one).
  Unit1::Tglapp& f = form();
  app().selectdialog(f.di_anzeige);
  f.i_perspective = app().addelement(et_selector, 100, 100, "HorList2", 150, 20, 0.02f, 1.0f);
  for (const char* s : {"Von oben", "Von der Seite", "Schräg"}) app().addstring(f.i_perspective, s, 0);
  int layouts = 0, tricks = 0;
  testsupport::View view;
  view.onlayouttable = [&](bool start) { layouts += !start; };
  central::TGameHooks hooks;
  hooks.layouttable = [&] { ++tricks; };
  central::registergame(central::gidschafkopf, hooks);
  central::cg().gameid = central::gidschafkopf;

  app().settopindex(f.di_anzeige, f.i_perspective, 1);
  Unit1::applyperspective();
  EXPECT_EQ(form().perspective, 1);
  EXPECT_EQ(layouts, 1);
  EXPECT_EQ(tricks, 1);
  Unit1::applyperspective();  // unchanged: no new layout
  EXPECT_EQ(layouts, 1);
  // While a card motion is awaited nothing changes, not even the enabled state.
  central::cg().gs.animwait = 1;
  central::cg().gs.tutorial = 1;
  app().settopindex(f.di_anzeige, f.i_perspective, 3);
  Unit1::applyperspective();
  EXPECT_EQ(form().perspective, 1);
  EXPECT_EQ(app().isenabled(f.di_anzeige, f.i_perspective), 1);
  // The tutorial always ends with the side view and a disabled selector.
  central::cg().gs.animwait = 0;
  Unit1::applyperspective();
  EXPECT_EQ(form().perspective, 2);
  EXPECT_EQ(app().isenabled(f.di_anzeige, f.i_perspective), 0);
  EXPECT_EQ(layouts, 2);
  central::cg().gs.tutorial = 0;
  Unit1::applyperspective();
  EXPECT_EQ(app().isenabled(f.di_anzeige, f.i_perspective), 1);
}

TEST(ForeignText, ControlCharactersNeverReachACaption) {
  const std::string picture = std::string("Hans") + '\x05' + "Wurst" + '\x19' + "2";
  EXPECT_EQ(Unit1::cleanforeign(picture, false), "HansWurst2");
  EXPECT_EQ(Unit1::cleanforeign("Zeile 1\rZeile 2", true), "Zeile 1\rZeile 2");
  EXPECT_EQ(Unit1::cleanforeign("Zeile 1\rZeile 2", false), "Zeile 1Zeile 2");
  EXPECT_EQ(Unit1::cleanforeign(std::string("a\nb\tc") + '\x1e' + "d", true), "abcd");
}

// --- title fitting ------------------------------------------------------------------------------

TEST_F(MainForm, TitlesOfSmallCentredDialogsShrinkUntilTheyFit) {
  ui::buildfonts();  // the widths of the bitmap fonts
  // Three standard small dialogs centred on the screen, one moved off the centre.
  const auto small = [&](int32_t x, const std::string& title, float scale) {
    const int32_t d = app().createdialog(x, 96, 300, 369, 1, title, 0, 0, "", 1.0f);
    app().element(d, 1).scale = scale;
    return d;
  };
  const int32_t low = small(255, "Kurz", 1.2f);
  const int32_t fits = small(255, "Ok", 1.8f);
  const int32_t longer = small(255, "Ein sehr langer Titel hier", 1.8f);
  const int32_t aside = small(275, "Ein sehr langer Titel hier", 1.8f);
  appshare::fitdialogtitles(app(), form().di_netzmenu);
  EXPECT_FLOAT_EQ(el(low, 1).scale, 1.2f);  // at 1.2 or less: unchanged
  EXPECT_FLOAT_EQ(el(fits, 1).scale, 2.1f);
  EXPECT_EQ(el(fits, 1).y, 12);
  const float w = app().textwidth("Ein sehr langer Titel hier", false);
  const float s = el(longer, 1).scale;
  EXPECT_LE(w * s, 13.0f);
  EXPECT_GT(w * (s + 0.01f), 13.0f - 1e-4f);  // the first step at which it fits
  EXPECT_FLOAT_EQ(el(aside, 1).scale, 1.8f);
  EXPECT_FLOAT_EQ(el(form().di_netzmenu, 1).scale, 1.7f);
}

}  // namespace
