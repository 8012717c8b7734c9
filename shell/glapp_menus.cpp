// The toolbar on the framework's first panel, the status line of its top panel, and the
// menus: game menu, options, in-game menu, main menu, new game, extras, tutorial chapters and
// network menu. Every menu is a small centred dialog of kind 3 with its buttons in rows.
#include <algorithm>
#include <string>
#include <vector>

#include "core/gamehooks.h"
#include "core/gameplayable.h"
#include "framework/korvex.h"
#include "platform/sys/appshare.h"
#include "shell/glapp.h"

namespace Unit1 {

using namespace korvex;

int32_t Tglapp::menubuttonat(int32_t x, int32_t y, int32_t width, int32_t height, const std::string& caption) {
  // Label style 8 at text scale 1.3 with the style values 5, 20, 40, 45: the framework makes
  // it a 40-high button reaching 20 units further left.
  return app.addstyledelement(et_button, x, y, width, height, 8, caption, "", 5, 20, 40, 45, 1.3f);
}

int32_t Tglapp::menubutton(int row, const std::string& caption) {
  return menubuttonat(70, 60 + 50 * row, 196, 45, caption);
}

namespace {

// The heading and sub-heading labels that the menu's events fill.
int32_t headinglabel(TKVXApplication& app, int32_t y, float scale) {
  return app.addelement(et_textline, 0, y, "", 200, 32, 0.0f, scale);
}

}  // namespace

void Tglapp::maketoolbar() {
  const int32_t d = di_firstpanel;
  app.selectdialog(d);
  struct Tool {
    int32_t x, y, cell, slot;
    std::string hint;
  };
  const Tool tools[] = {
      {768, 3, 0, 4, app.gettext("f_label_exitbtn")},
      {768, 105, 12, 13, app.gettext("f_label_helpbtn")},
      {767, 196, 26, 24, "Letzten Stich zeigen"},
      {768, 120, 18, 21, app.gettext("f_label_chatbtn")},
      {768, 159, 19, 22, app.gettext("f_label_namebtn")},
  };
  int32_t made[5] = {};
  for (int i = 0; i < 5; ++i) {
    const Tool& t = tools[i];
    made[i] = app.addsizedelement(et_button, t.x, t.y, 39, 39, 0, "");
    app.settexture(d, made[i], t.cell);
    app.sethint(d, made[i], t.hint, t.slot);
  }
  i_menubtn = made[0];
  i_helpbtn = made[1];
  i_lasttrickbtn = made[2];
  i_chatbtn = made[3];
  i_namebtn = made[4];
  // The menu button is hidden at once (no fade) and then shows its menu picture.
  app.setvisibleinstant(d, i_menubtn, 0);
  app.settexture(d, i_menubtn, 19);
  app.element(d, i_helpbtn).scale = 1.5f;
  app.setvisible(d, i_helpbtn, 0);
  app.setvisibleinstant(d, i_lasttrickbtn, 0);
  app.setvisible(d, i_chatbtn, 0);
  app.setvisible(d, i_namebtn, 0);
  app.showdialog(d);

  // The top panel: hints on the framework's window handles, and the status line.
  const int32_t top = di_toppanel;
  app.sethint(top, 2, app.gettext("f_label_mininimizebtn"), 1);
  app.sethint(top, 4, app.gettext("f_label_sizebtn"), 2);
  app.sethint(top, 3, app.gettext("f_label_movebtn"), 3);
  app.selectdialog(top);
  i_statuslabel = app.addelement(et_textline, 0, 580, "", 52, 1, 0.0f, 0.8f);
}

void Tglapp::makemainmenus() {
  di_gamemenu = app.createstddialog(3, "Game Menü");
  menubutton(6, "Zurück");
  i_gm_neuesspiel = menubutton(0, "Neues Spiel");
  i_gm_laden = menubutton(1, "Spiel laden");
  i_gm_optionen = menubutton(2, "Optionen");
  i_gm_extras = menubutton(3, "Extras");
  i_gm_heading = headinglabel(app, -34, 1.9f);
  i_gm_subheading = headinglabel(app, 41, 1.14f);
}

void Tglapp::makeoptionsmenu() {
  di_optionsmenu = app.createstddialog(3, "Optionen");
  menubutton(6, "Zurück");
  i_om_grafik = menubutton(1, "Grafik");
  i_om_sound = menubutton(2, "Sound");
  i_om_anzeige = menubutton(0, "Anzeige");
}

void Tglapp::makespielmenu() {
  di_spielmenu = app.createstddialog(3, "Spielmenü");
  menubutton(6, app.gettext("f_Zurück2"));
  i_sm_beenden = menubutton(0, app.gettext("f_spielbeenden"));
  i_sm_speichern = menubutton(1, "Speichern");
  i_sm_einstellungen = menubutton(2, "Einstellungen");
  i_sm_hilfe = menubutton(4, "Hilfe");
  i_sm_spielliste = menubutton(3, "Spielliste");
  i_sm_heading = headinglabel(app, -34, 1.9f);
  i_sm_subheading = headinglabel(app, 41, 1.235f);
}

void Tglapp::makehauptmenu() {
  // Titled with the application's title: the collection's in the edition of all games, else
  // the name of this edition's game.
  di_hauptmenu = app.createstddialog(3, applicationtitle(appshare::edition));
  const int32_t d = di_hauptmenu;
  if (appshare::edition == kAllGames) {
    makegamegrid();
    return;
  }
  // The games of this edition, each at its place of the menu's grid (column, row).
  const auto place = [](int game, int& column, int& row) {
    switch (game) {
      case 5: column = 1; row = 5; return true;
      case 6: column = 1; row = 4; return true;
      default: return false;
    }
  };
  for (int g = 0; g < kGames; ++g) {
    int column = 0, row = 0;
    i_spielbutton[static_cast<size_t>(g)] =
        place(g, column, row) ? menubuttonat(68 + 200 * (column - 1), 50 * row - 25, 204, 38, gamenames[static_cast<size_t>(g)])
                              : 0;
  }
  i_hm_label = app.addelementdefault(et_textline, 0, 0, "");
  i_hm_ende = menubuttonat(68, 360, 204, 38, "Ende");
  // The title picture above the buttons.
  i_hm_titlepic = app.addstyledelement(et_button, 127, -3, 159, 156, 9, "", "", 0, 0, 0, 0, 1.0f);
  TKVXElement& pic = app.element(d, i_hm_titlepic);
  pic.step = 0.006f;
  app.settexture(d, i_hm_titlepic, app.titletex);
  app.setvisible(d, i_hm_titlepic, 1);
  pic.x = -10;
  pic.y = -103;
  pic.width = 320;
  pic.height = 300;
  app.setcaption(d, 1, "");
  app.element(d, 1).y = to16(app.element(d, 1).y + 50, "element y");
}

namespace {

// The grid of the main menu with every game: three columns under the title picture, the
// games' buttons in id order down each column (a game with several buttons has them one
// under the other), "Ende" centred below. Past six rows the rows close up.
constexpr int kGridColumns = 3, kGridRows = 6;
constexpr int32_t kGridWidth = 720, kGridHeight = 565, kGridLeft = 40, kGridTop = 20;
constexpr int32_t kGridColumnStep = 230, kGridRowStep = 50, kGridFirstRow = 4;
constexpr int32_t kButtonWidth = 204, kButtonHeight = 38;
// The space the rows of six fill, from the first row's top to the last button's foot.
constexpr int32_t kGridSpan = kGridRowStep * (kGridRows - 1) + kButtonHeight;

struct GridCell {
  int game = 0;
  std::string caption;
};

}  // namespace

void Tglapp::makegamegrid() {
  const int32_t d = di_hauptmenu;
  TKVXDialog& dlg = app.dialog(d);
  dlg.refx = dlg.x = kGridLeft;
  dlg.y = kGridTop;
  dlg.refw = dlg.w = kGridWidth;
  dlg.h = kGridHeight;
  const int32_t margin = (kGridWidth - (kGridColumns - 1) * kGridColumnStep - kButtonWidth) / 2;
  std::vector<GridCell> cells;
  for (int g = 0; g < kGames - 1; ++g) {
    const central::TGameHooks& record = central::gamehooks(g);
    std::string caption = record.menuentry ? record.menuentry(0) : std::string();
    if (caption.empty()) {
      cells.push_back({g, gamenames[static_cast<size_t>(g)]});
      continue;
    }
    for (int k = 1; !caption.empty(); caption = record.menuentry(k++)) cells.push_back({g, caption});
  }
  const int rows = std::max<int>(kGridRows, (int(cells.size()) + kGridColumns - 1) / kGridColumns);
  const int32_t step = rows > kGridRows ? (kGridSpan - kButtonHeight) / (rows - 1) : kGridRowStep;
  const int32_t top = kGridRowStep * kGridFirstRow - 25;
  i_spielbutton.fill(0);
  spielentries.fill(0);
  for (size_t c = 0; c < cells.size(); ++c) {
    const int column = int(c) / rows, row = int(c) % rows;
    const auto g = static_cast<size_t>(cells[c].game);
    const int32_t e = menubuttonat(margin + kGridColumnStep * column, top + step * row, kButtonWidth, kButtonHeight,
                                   cells[c].caption);
    // A game's buttons follow each other: the chosen one is told by its distance from the first.
    if (spielentries[g] == 0) i_spielbutton[g] = e;
    if (e == i_spielbutton[g] + spielentries[g]) ++spielentries[g];
  }
  i_hm_label = app.addelementdefault(et_textline, 0, 0, "");
  i_hm_ende = menubuttonat((kGridWidth - kButtonWidth) / 2, top + kGridSpan + 32,
                           kButtonWidth, kButtonHeight, "Ende");
  // The title picture above the buttons, centred.
  i_hm_titlepic = app.addstyledelement(et_button, 127, -3, 159, 156, 9, "", "", 0, 0, 0, 0, 1.0f);
  TKVXElement& pic = app.element(d, i_hm_titlepic);
  pic.step = 0.006f;
  app.settexture(d, i_hm_titlepic, app.titletex);
  app.setvisible(d, i_hm_titlepic, 1);
  pic.x = to16((kGridWidth - 320) / 2, "element x");
  pic.y = -103;
  pic.width = 320;
  pic.height = 300;
  app.setcaption(d, 1, "");
  app.element(d, 1).y = to16(app.element(d, 1).y + 50, "element y");
  enablegamebuttons();
}

void Tglapp::enablegamebuttons() {
  // A game without a complete record keeps its button, shown disabled with a hint.
  const int32_t d = di_hauptmenu;
  for (int g = 0; g < kGames - 1; ++g) {
    const bool on = central::playable(g);
    for (int k = 0; k < std::max(1, spielentries[static_cast<size_t>(g)]); ++k) {
      const int32_t e = i_spielbutton[static_cast<size_t>(g)] + k;
      if (i_spielbutton[static_cast<size_t>(g)] <= 0 || !app.haselement(d, e)) continue;
      app.setenabled(d, e, on ? 1 : 0);
      app.sethint(d, e, on ? "" : app.gettext("f_notinthisbuild"), 0);
    }
  }
}

void Tglapp::makeneuesspiel() {
  di_neuesspiel = app.createstddialog(3, "Neues Spiel");
  menubutton(6, "Zurück");
  i_ns_einzelspiel = menubutton(0, "Einzelspiel");
  i_ns_turnier = menubutton(1, "Turnier");
  app.setvisible(di_neuesspiel, i_ns_turnier, 0);
  // Network play takes the row of the hidden tournament button.
  i_ns_netzwerk = menubutton(1, "Netzwerkspiel");
  i_ns_internet = menubutton(2, "Internetspiel");
  // "Netzwerkspiel" and "Internetspiel" are enabled for a game with network rules
  // (Tglapp::netroomframe).
}

void Tglapp::keepunbuiltoff() {
  // The dialog states of an earlier run may hold them enabled: the main menu's buttons of the
  // games without a complete record stay off.
  if (appshare::edition == kAllGames) enablegamebuttons();
}

void Tglapp::makeextras() {
  di_extras = app.createstddialog(3, "Extras");
  menubutton(6, "Zurück");
  i_ex_tutorial = menubutton(0, app.gettext("f_tutorialtitel"));
  i_ex_hilfe = menubutton(1, "Hilfe");
  i_ex_bestenliste = menubutton(2, "Bestenliste");
  i_ex_credits = menubutton(3, "Mitwirkende");
}

void Tglapp::maketutorialmenu() {
  di_tutorial = app.createstddialog(3, app.gettext("f_tutorialtitel"));
  // The chapters' names ("II. Das Reizen und die Spielarten") are longer than a menu
  // button: the menu is wider than the others and its chapter buttons span it, wide enough
  // for the longest name in the narrowed layout of wide windows too.
  TKVXDialog& menu = app.dialog(di_tutorial);
  menu.x = 140;
  menu.w = 530;
  menubutton(6, "Zurück");
  const char* const chapters[] = {"I.", "II.", "III.", "IV.", "V."};
  for (int i = 0; i < 5; ++i) i_tut_chapter[static_cast<size_t>(i)] = menubuttonat(40, 60 + 50 * i, 450, 45, chapters[i]);
}

}  // namespace Unit1
