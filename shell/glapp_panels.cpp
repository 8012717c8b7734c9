// The panels over the card table: the frame-rate read-out, the overlay "#ipanel" with its
// chip and symbol buttons, seat overlays and the hot spots over the human's hand, the hint
// panel, the suit choice, the action menu, the information line, the continue panel, the
// poker pot and the sort buttons of Skat and Rommé. None of them shows a title.
#include "framework/korvex.h"
#include "core/ingamepanel.h"
#include "shell/glapp.h"

namespace Unit1 {

using namespace korvex;

namespace {

// A picture button of style 9, passed as 20 x 60, whose value is stored divided by 100.
int32_t chipbutton(TKVXApplication& app, int32_t x, int32_t y, float value) {
  return app.addstyledelement(et_button, x, y, 20, 60, 9, " ", "", static_cast<int32_t>(value * 100.0f + 0.5f), 0,
                              0, 0, 1.0f);
}

// A plain button: text scale 1.0 and the value 0.02 unless given.
int32_t button(TKVXApplication& app, int32_t x, int32_t y, int32_t width, int32_t height, const std::string& caption,
               float value = 0.02f) {
  return app.addelement(et_label, x, y, caption, width, height, value, 1.0f);
}

}  // namespace

void Tglapp::makefpspanel() {
  di_fpspanel = app.createdialog(200, 20, 120, 50, 0, "#fpspanel", 0, 10, "", 1.0f);
  i_fpslabel = app.addelement(et_textline, 6, 6, "", -1, -1, 0.0f, 2.5f);
}

void Tglapp::makeipanel() {
  di_ipanel = app.createdialog(0, 0, 800, 600, 0, "#ipanel", 0, 0, "", 2.0f);
  const int32_t d = di_ipanel;
  // 1..8: the value buttons of the chips, one above the other.
  const float values[] = {1.00f, 0.80f, 0.60f, 0.40f, 0.30f, 0.20f, 0.10f, 0.10f};
  for (int i = 0; i < 8; ++i) i_chipbutton[static_cast<size_t>(i + 1)] = chipbutton(app, 56, 470 - 60 * i, values[i]);
  // They belong to the chip games, which show them; over a trick game they stay away.
  for (int i = 1; i <= 8; ++i) app.setvisible(d, i_chipbutton[static_cast<size_t>(i)], 0);

  loadsymboltextures();
  makechipbuttons();

  // 19..51: two pictures and a label for each seat index, hidden until a game uses them.
  for (int s = 0; s <= 10; ++s) {
    const auto i = static_cast<size_t>(s);
    i_seatpic1[i] = app.addelementdefault(et_textholder, 20, 20, "");
    i_seatpic2[i] = app.addelementdefault(et_textholder, 20, 20, "");
    i_seatlabel[i] = app.addelementdefault(et_textline, 20, 20, "");
    for (const int32_t e : {i_seatpic1[i], i_seatpic2[i], i_seatlabel[i]}) app.setvisible(d, e, 0);
    // The label is the caption of the seat's name plate, which the table draws in 3-D beside
    // the seat; the dialog itself shows it nowhere.
    app.element(d, i_seatlabel[i]).x = -4000;
  }
  // 52..106: a hot spot for each hand card; the table view keeps each over its card.
  for (int i = 0; i <= 54; ++i) i_handspot[static_cast<size_t>(i + 1)] = button(app, 20 + 20 * i, 20, 10, 10, "_");
  i_sparespot = button(app, 3, 20, 10, 10, "_");
  for (int i = 1; i <= 6; ++i) {
    i_handspot2[static_cast<size_t>(i)] = button(app, 20 + 20 * i, 50, 10, 10, "_");
    app.setvisible(d, i_handspot2[static_cast<size_t>(i)], 0);
  }
  i_separator = app.addelementdefault(et_textline, -2, 250, "-------------------------------------------------------------");
  app.settexture(d, i_separator, 124);
  app.setvisible(d, i_separator, 0);  // shown by the table view where it needs the line
  app.addelementdefault(et_textline, 0, 0, "");
  i_glyphlabel = app.addelement(et_textline, 5, 550, std::string(1, '\x13'), 10, 10, 0.0f, 1.0f);
  // The running score of a game that shows it at the top left (Jass's two teams), hidden until then.
  i_scoreline = app.addelementdefault(et_textline, 12, 12, "");
  app.setvisible(d, i_scoreline, 0);
}

void Tglapp::makechipbuttons() {
  const int32_t d = di_ipanel;
  // 9, 10: the two marker pictures.
  for (int i = 1; i <= 2; ++i) {
    i_markerbutton[static_cast<size_t>(i)] = chipbutton(app, 56, 536, 1.0f);
    app.settexture(d, i_markerbutton[static_cast<size_t>(i)], textures.chips[static_cast<size_t>(i - 1)]);
  }
  // 11..15: the game-type pictures; the first four take the card-symbol textures as the card
  // textures have them at this moment (none yet at start-up), the fifth none.
  for (int i = 1; i <= 5; ++i) {
    i_cardsymbol[static_cast<size_t>(i)] = chipbutton(app, 56, 470, 1.0f);
    app.settexture(d, i_cardsymbol[static_cast<size_t>(i)], i <= 4 ? cardsymbols[static_cast<size_t>(i - 1)] : -1);
  }
  // 16..18: the three "f1" symbols.
  for (int i = 1; i <= 3; ++i) {
    i_gamesymbol[static_cast<size_t>(i)] = chipbutton(app, 56, 470, 1.0f);
    app.settexture(d, i_gamesymbol[static_cast<size_t>(i)], textures.symbols[static_cast<size_t>(i - 1)]);
  }
  // The panel's layout puts these pictures on the buttons again each time it lays them out.
  central::TPanelIds& ids = central::panelids();
  for (int i = 1; i <= 2; ++i) ids.markertexture[i] = textures.chips[static_cast<size_t>(i - 1)];
  // The status pictures of Doppelkopf and Schafkopf: 0 Re, 1 Kontra, 2 to 5 the further
  // announcements. A picture the folder lacks stays -1, so its element shows nothing.
  for (int k = 0; k <= 5; ++k) ids.statustexture[k] = picture("f_u" + std::to_string(k) + ".jpg");
  for (int i = 1; i <= 5; ++i) ids.gametypetexture[i] = i <= 4 ? cardsymbols[static_cast<size_t>(i - 1)] : -1;
  for (int i = 1; i <= 3; ++i) ids.gametypetexture[9 + i] = textures.symbols[static_cast<size_t>(i - 1)];
}

void Tglapp::makehelppanel() {
  di_helppanel = app.createdialog(105, 20, 590, 120, 0, "#helppanel", 0, 0, "", 2.0f);
  app.settitlestyle(di_helppanel, 10, "", 2.0f, 0);
  i_helptext = app.addelement(et_textline, 10, 0, "text", 70, 100, 0.02f, 1.0f);
  i_helpclose = app.addsizedelement(et_button, 547, -3, 39, 39, 0, "");
  app.settexture(di_helppanel, i_helpclose, kCloseCell);
}

void Tglapp::makeskatsort() {
  // As wide as the screen and of no height: the layout keeps it centred, so that in a wide
  // window the column moves in toward the middle as the hand does, never onto its cards.
  di_farbsortiermenu_skat = app.createdialog(0, 0, 807, 0, 0, "#farbsortiermenü_skat", 0, 0, "", 1.0f);
  const int32_t d = di_farbsortiermenu_skat;
  struct Sort {
    const char* caption;
    int32_t y, slot;
    const char* key;
  };
  const Sort sorts[] = {
      {"1", 404, 7, "f_label_sortclubsbtn"},   {"2", 432, 8, "f_label_sortspadesbtn"},
      {"3", 460, 9, "f_label_sortheartsbtn"},  {"4", 488, 10, "f_label_sortdiamondsbtn"},
      {"G", 516, 11, "f_label_sortgrandbtn"},  {"N", 544, 12, "f_label_sortnullbtn"},
  };
  for (int i = 0; i < 6; ++i) {
    const Sort& s = sorts[i];
    i_skatsort[static_cast<size_t>(i + 1)] = app.addsizedelement(et_button, 780, s.y, 39, 39, 12, s.caption);
    // 27 square: the buttons stand 28 apart, the column drawn at 0.92 of its places from below
    // the answer row, which stands over the hand (a wide window stretches the row across the
    // column's place), down to above the strip along the foot (an element reaching into it
    // keeps to the foot).
    TKVXElement& el = app.element(d, i_skatsort[static_cast<size_t>(i + 1)]);
    el.width = el.height = 27;
    app.sethint(d, i_skatsort[static_cast<size_t>(i + 1)], app.gettext(s.key), s.slot);
  }
  app.hidedialog(d);
}

void Tglapp::makeingamepanels() {
  di_farbpanel = app.createdialog(310, 560, 280, 35, 1, "#farbpanel", 0, 10, "", 2.0f);
  const char* const suits[] = {"Kreuz", "Pik", "Herz", "Karo"};
  for (int i = 0; i < 4; ++i) i_farbe[static_cast<size_t>(i)] = button(app, 70 * i, 0, 60, 35, suits[i]);

  // The action menu: every button the questions of the games need exists from the start,
  // hidden; the game shows the row it asks with (TCG::actionmenu).
  di_ingamedialog = app.createdialog(290, 560, 0, 0, 1, "#ingamedialog", 0, 10, "menu2.jpg", 2.0f);
  const int32_t d = di_ingamedialog;
  struct Row {
    int32_t width;
    std::vector<std::pair<const char*, int32_t>> buttons;  // caption, x
  };
  const Row rows[] = {
      {160, {{"!Weiter", 65}}},
      {120, {{"Ja", 20}, {"Nein", 160}}},
      {120, {{"1", -50}, {"2", 80}, {"3", 210}}},
      {75, {{"Kreuz", 0}, {"Pik", 80}, {"Herz", 160}, {"Karo", 240}}},
      {85, {{"?", -250}}},
      {87, {{"Kein Spiel", -160}}},
      {87, {{"Kreuz", -70}, {"Pik", 20}, {"Herz", 110}, {"Karo", 200}, {"Grand", 290}, {"Null", 380}}},
      {105, {{"1", -110}, {"2", 0}, {"3", 110}, {"4", 220}, {"5", 330}}},
      {105, {{"1", -180}, {"2", -70}, {"3", 40}, {"4", 150}, {"5", 260}, {"6", 370}}},
  };
  int n = 0;
  for (const Row& r : rows)
    for (const auto& [caption, x] : r.buttons) i_ingame[static_cast<size_t>(++n)] = button(app, x, 0, r.width, 40, caption);
  // 30..33: the raise panel's four small arrows (sheet cells 28, 29, 16, 17).
  const int32_t arrows[][2] = {{28, 10}, {29, 28}, {16, 10}, {17, 28}};
  for (const auto& a : arrows) {
    const int32_t e = app.addsizedelement(et_button, 100, a[1], 39, 39, a[0], "");
    TKVXElement& el = app.element(d, e);
    el.width = el.height = 18;
    el.step = 0.008f;
    i_ingame[static_cast<size_t>(++n)] = e;
  }
  i_ingame[34] = app.addelementdefault(et_textline, -25, -35, "text");
  app.settexture(d, i_ingame[34], 123);
  for (int e = 1; e <= 34; ++e) app.setvisible(d, i_ingame[static_cast<size_t>(e)], 0);

  di_textpanel = app.createdialog(200, 25, 400, 32, 0, "#textpanel", 0, 50, "", 2.0f);
  i_information = app.addelement(et_textline, 190, -3, "!Information", 150, 35, 0.02f, 1.0f);

  di_buttonpanel = app.createdialog(370, 560, 150, 35, 1, "#buttonpanel", 0, 10, "", 2.0f);
  i_continue = button(app, 0, 0, 150, 35, "!Weiter");
}

void Tglapp::makepokerpanel() {
  // Left above the action menu's row of buttons.
  di_pokerpanel = app.createdialog(15, 440, 140, 60, 0, "#pokerpanel", 0, 10, "", 2.0f);
  i_pot = app.addelementdefault(et_textline, 6, 6, "Pot: 0 €");
  i_stake = app.addelementdefault(et_textline, 6, 26, "Einsatz: 0 €");
}

void Tglapp::makerommesort() {
  di_sortiermenu_romme = app.createdialog(0, 0, 0, 0, 0, "#sortiermenü_romme", 0, 0, "", 1.0f);
  const int32_t d = di_sortiermenu_romme;
  i_rommesortsuit = app.addsizedelement(et_button, 785, 523, 39, 39, 12, std::string(1, '\x8a'));
  app.sethint(d, i_rommesortsuit, app.gettext("f_label_sortbysuitbtn"), 5);
  i_rommesortrank = app.addsizedelement(et_button, 785, 545, 39, 39, 12, std::string(1, '\x89'));
  app.sethint(d, i_rommesortrank, app.gettext("f_label_sortbyrankbtn"), 6);
  // 22 square: the two stand 22 apart and end at the screen's edge.
  for (const int32_t e : {i_rommesortsuit, i_rommesortrank}) app.element(d, e).width = app.element(d, e).height = 22;
  app.hidedialog(d);
}

}  // namespace Unit1
