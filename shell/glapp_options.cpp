// The option dialogs of the games, the Skat rule dialogs and the display options. Each is
// made at its place of the construction order, titled and styled; the elements of each
// game are added by its record (hook optionpage), and maketabcon turns a game's flat list of options
// into the tabbed dialog the player sees.
#include <algorithm>
#include <utility>
#include <vector>

#include "framework/korvex.h"
#include "core/gamehooks.h"
#include "core/optionpage.h"
#include "shell/glapp.h"
#include "shell/mitspieler.h"

namespace Unit1 {

using namespace korvex;
using namespace central::optionrows;

namespace {

// Moves an element and its children (a selector's arrows and value text) by (dx, dy), all
// but the child `except`.
void movetree(TKVXApplication& app, int32_t d, int32_t e, int32_t dx, int32_t dy, int32_t except = 0) {
  const auto move = [&](int32_t m) {
    TKVXElement& el = app.element(d, m);
    el.x = to16(el.x + dx, "element x");
    el.y = to16(el.y + dy, "element y");
  };
  move(e);
  const TKVXElement& el = app.element(d, e);
  for (int i = 1; i <= el.childcount; ++i)
    if (el.child(i) != except) move(el.child(i));
}

// The element before the first element of `d` captioned `caption`'s successor: the match
// controls are found by the caption of the label or check box just before them.
int32_t afterlabel(const TKVXApplication& app, int32_t d, const std::string& caption) {
  if (!app.diags.valid(d)) return 0;
  const TKVXDialog& dlg = app.dialog(d);
  for (int32_t e = 1; e < dlg.count; ++e)
    if ((dlg.element(e).type == et_textline || dlg.element(e).type == et_checkbox) &&
        app.getcaptionraw(d, e) == caption && dlg.element(e + 1).type == et_selector)
      return e + 1;
  return 0;
}

}  // namespace

void Tglapp::makeskatextras() {
  di_kontra = largedialog("Kontra");
  menubuttonat(242, 440, 196, 45, "Zurück");
  app.addelement(et_group, 88, 90, "Kontra", 470, 150, 0.0f, 1.0f);
  const int32_t k1 = check(app, 160, 130, "Mit Kontra", 1);
  const int32_t k2 = check(app, 160, 165, "Mit Kontra und Re", 0);
  const int32_t k3 = check(app, 160, 200, "Mit Kontra, Re, Sup, Hirsch", 0);
  exclusive(app, "Kontra", {k1, k2, k3});
  app.addelement(et_group, 88, 255, "Kontra/Re Ansage", 470, 150, 0.0f, 1.0f);
  const int32_t a1 = check(app, 160, 295, "Nach der Spielansage", 1);
  const int32_t a2 = check(app, 160, 330, "Nach dem ersten Stich", 0);
  exclusive(app, "Kontraansage", {a1, a2});

  di_bockramsch = largedialog("Bock und Ramsch");
  menubuttonat(242, 462, 196, 45, "Zurück");
  app.addelement(et_group, 33, 50, "Bock/Ramschspiele", 575, 228, 0.0f, 1.0f);
  const char* const bock[] = {"Bei eingepasstem Spiel", "Kontra verloren",   "Wenn Grand Hand gewonnen",
                              "Wenn Grand Hand verloren", "Nach 60:60",     "Bei Spiel über 100",
                              "Spieler ist Schneider",  "Bei Spielabschluss"};
  int32_t b[8] = {};
  for (int i = 0; i < 8; ++i) {
    b[i] = check(app, 60, 70 + 27 * i, bock[i], 0);
    app.element(app.seldialog, b[i]).height = 25;
  }
  // The Bock conditions are not exclusive; "Kontra verloren" stands outside the list.
  const int32_t bockwenn = app.addelement(et_radiogroup, 0, 0, "BockWenn", -1, -1, 0.0f, 1.0f);
  for (const int i : {0, 2, 3, 4, 5, 6, 7}) app.addchild(bockwenn, b[i]);
  label(app, 360, 85, "Bockrunden");
  label(app, 360, 165, "Ramschrunden");
  const std::vector<std::string> rounds = {"Keine", "Ein Spiel", "Eine Runde", "Zwei Runden", "Drei Runden"};
  selector(app, 400, 120, 170, rounds);
  selector(app, 400, 200, 170, rounds);
  const char* const allowed[] = {"Buben schieben erlaubt", "Jungfrau ansagen erlaubt", "Grand Hand erlaubt",
                                 "Durchmarsch erlaubt"};
  int32_t al[4] = {};
  for (int i = 0; i < 4; ++i) al[i] = check(app, 335, 312 + 27 * i, allowed[i], 1);
  app.addelement(et_group, 33, 291, "Skat", 285, 119, 0.0f, 1.0f);
  const int32_t s1 = check(app, 50, 345, "Spieler mit meisten Augen", 1);
  const int32_t s2 = check(app, 50, 375, "Gewinner des letzten Stichs", 0);
  exclusive(app, "Skatgehtan", {s1, s2});
  app.addelement(et_group, 323, 290, "Ramsch", 285, 150, 0.0f, 1.0f);
  const int32_t ramsch = check(app, 335, 420, "Ramsch, wenn keiner reizt", 0);
  for (const int32_t e : {al[0], al[1], al[2], al[3], ramsch}) app.element(app.seldialog, e).height = 25;
  label(app, 50, 319, "Beim Ramsch geht der Skat an");

  di_umgeld = largedialog("Um Geld spielen");
  menubuttonat(242, 440, 196, 45, "Zurück");
  app.addelement(et_group, 78, 100, "Geldbetrag pro Punkt", 470, 200, 0.0f, 1.0f);
  const int32_t m1 = check(app, 240, 150, "1/10 Cent", 1);
  const int32_t m2 = check(app, 240, 185, "1/4 Cent", 0);
  const int32_t m3 = check(app, 240, 220, "1/2 Cent", 0);
  const int32_t m4 = check(app, 240, 255, "1 Cent", 0);
  exclusive(app, "Geldbetrag", {m1, m2, m3, m4});
}

void Tglapp::makeoptiondialog(int game) {
  const auto g = static_cast<size_t>(game);
  di_spieloptionen[g] = largedialog(gamenames[g]);
  // Every dialog starts with the start button (element 2): a game whose record brings no
  // page of its own still starts from it.
  menubuttonat(365, 460, 120, 40, "Starten");
  const central::TGameHooks& record = central::gamehooks(game);
  if (!record.optionpage) return;
  // The game adds its elements; the main window's buttons, the reset buttons and the shared
  // layout come from here.
  central::TOptionPage page;
  page.app = &app;
  page.dialog = di_spieloptionen[g];
  page.button = [this](int32_t x, int32_t y, int32_t w, int32_t h, const std::string& caption) {
    return menubuttonat(x, y, w, h, caption);
  };
  page.maketabs = [this, &page, g] {
    i_standardregeln[g] = page.resetbutton;
    i_standardregeln2[g] = page.resetbutton2;
    return maketabcon(page.dialog);
  };
  record.optionpage(page);
}

void Tglapp::makeoptiondialogs(central::TOptionDialogGroup group) {
  // The games in their places; the records that name none come last by game id, after the
  // placed ones of the last group.
  std::vector<std::pair<int, int>> placed;
  for (int g = 0; g < kGames - 1; ++g) {
    const central::TGameHooks& record = central::gamehooks(g);
    if (record.optiondialoggroup == group) placed.emplace_back(record.optiondialogplace, g);
  }
  std::sort(placed.begin(), placed.end());
  for (const auto& [place, game] : placed) makeoptiondialog(game);
}

void Tglapp::makeanzeige() {
  di_anzeige = largedialog("Anzeige");
  const int32_t d = di_anzeige;
  const auto numbered = [](const std::string& word) {
    std::vector<std::string> out;
    for (int i = 1; i <= 5; ++i) out.push_back(word + " " + std::to_string(i));
    return out;
  };
  menubuttonat(242, 455, 196, 45, "Zurück");
  label(app, 20, 100, "");
  label(app, 20, 100, "");
  i_table = selector(app, 385, 273, 180, numbered("Tisch"));
  app.addelement(et_group, 30, 227, "Spezial", 345, 217, 0.0f, 1.0f);
  label(app, 20, 275, "");
  i_back = selector(app, 385, 140, 180, numbered("Rückseite"));
  i_cardfacelabel = label(app, 37, 181, "Kartenbild");
  i_cardface1 = selector(app, 161, 186, 160, {"Französisch", "Deutsch"});
  label(app, 20, 315, "Ausblenden");
  i_fade = selector(app, 120, 320, 150, {"Nicht", "Dunkel", "Transparent", "Dunkel&Transp."});
  label(app, 37, 299, "Kartengröße");
  i_cardsize = selector(app, 150, 304, 171, {"Klein", "Normal", "Groß"});
  label(app, 37, 334, "Perspektive");
  i_perspective = selector(app, 150, 339, 171, {"Von oben", "Seitlich"});
  app.addelement(et_group, 30, 44, "Karten", 345, 172, 0.0f, 1.0f);
  label(app, 37, 77, "Geschwindigkeit");
  i_speed = selector(app, 178, 82, 143,
                     {"Sehr langsam", "Langsam", "Normal", "Schnell", "Sehr schnell", "Blitzschnell"});
  app.element(d, i_speed).height = 25;
  label(app, 37, 112, "Anzeigedauer");
  i_showtime = selector(app, 161, 116, 160, {"Minimal", "Sehr kurz", "Kurz", "Normal", "Lange", "Sehr lange"});
  label(app, 0, 0, "");
  label(app, 37, 146, "Austeilen");
  i_dealmode = selector(app, 161, 151, 160, {"Einzeln", "Alle auf einmal"});
  label(app, 40, 270, "Richtung");
  i_direction = selector(app, 130, 275, 150, {"Uhrzeigersinn", "Gegen Uhrzeigersinn"});
  label(app, 0, 0, "");
  label(app, 37, 370, "Sprache");
  i_speech = selector(app, 150, 375, 171, {"Ausgeschaltet", "Nur Kommentare", "Eingeschaltet"});
  i_hints = check(app, 45, 266, "Hilfshinweise automatisch zeigen", 1);
  i_room = selector(app, 385, 405, 180, numbered("Raum"));
  i_cardface2 = selector(app, 161, 186, 160, {"Französisch", "Bayerisch", "Deutsch"});
  label(app, 37, 405, "Kommentare");
  i_comments = selector(app, 150, 410, 171, {"Ausgeschaltet", "Selten", "Standard", "Häufig"});

  // First values: table, back and room 1, French faces (Bavarian in the own games), normal
  // size and speeds, the side view, cards dealt one by one, speech and comments on.
  for (const auto& [e, top] : {std::pair{i_table, 1}, {i_back, 1}, {i_cardface1, 1}, {i_fade, 4}, {i_cardsize, 2},
                               {i_perspective, 2}, {i_speed, 3}, {i_showtime, 4}, {i_dealmode, 1},
                               {i_direction, 1}, {i_speech, 3}, {i_room, 1}, {i_cardface2, 2}, {i_comments, 3}})
    app.settopindex(d, e, top);
  // The dimming is fixed in the trick games; the hint switch takes the direction's row (the
  // direction is the rules' own in this edition).
  for (const int32_t e : {i_fade - 1, i_fade, i_direction - 1, i_direction}) showtree(app, d, e, 0);
  // With the seat order hidden the deal keeps its first value; the deal's row says which.
  for (const int32_t e : {i_dealmode - 1, i_dealmode}) app.sethint(d, e, app.gettext("f_hint_dealorder"), 0);
  showpreviews();
}

void Tglapp::showpreviews() {
  // The table, back and room selectors show their value as a picture of its strip above them
  // (picture height and width factor); the speed selector shows the level pictures of the
  // detail strip below it. A strip that is not loaded leaves its selector a plain one.
  struct Preview {
    int32_t element, texture, height;
    float widthfactor;
  };
  const Preview previews[] = {{i_table, textures.optionpics[0], 90, 0.62f},
                              {i_back, textures.optionpics[2], 80, 0.36f},
                              {i_room, textures.optionpics[1], 90, 0.62f},
                              {i_speed, app.detailtex > 0 ? -int32_t(app.detailtex) : -1, 16, 0.65f}};
  const int32_t d = di_anzeige;
  for (const Preview& p : previews) {
    if (!app.haselement(d, p.element) || p.texture == -1 || p.texture == 0) continue;
    app.settexture(d, p.element, p.texture);
    TKVXElement& el = app.element(d, p.element);
    el.thumb = p.height;
    el.step = p.widthfactor;
  }
}

int Tglapp::getga(int32_t dialog) const {
  for (size_t g = 0; g < di_spieloptionen.size(); ++g)
    if (dialog > 0 && di_spieloptionen[g] == dialog) return static_cast<int>(g);
  return 18;
}

int32_t Tglapp::getRundenElem(int game) const {
  static const char* const captions[18] = {"Rundenzahl", nullptr, "Rundenzahl", "Rundenzahl", "Rundenzahl",
                                           "Anzahl Spiele", "Anzahl Spiele", "Bummerl/Partie", nullptr,
                                           "Rundenzahl", "Bummerl/Partie", "Rundenzahl", "Rundenzahl",
                                           "Rundenzahl", "Rundenzahl", "Rundenzahl", "Rundenzahl", "Rundenzahl"};
  if (game < 0 || game > 17 || !captions[game]) return 0;
  return afterlabel(app, di_spieloptionen[static_cast<size_t>(game)], captions[game]);
}

int32_t Tglapp::getPunkteElem(int game) const {
  static const char* const captions[18] = {"Bis Punktzahl", nullptr, "Spielen bis", "Spielen bis", "Spielen bis",
                                           "Spielen bis", "Spielen bis", "Punkte/Bummerl", nullptr, nullptr,
                                           "Punkte/Bummerl", nullptr, "Spielen bis", "Bis Punktzahl",
                                           "Bis Punktzahl", "Bis Punktzahl", "Bis Punktzahl", "Bis Punktzahl"};
  if (game < 0 || game > 17 || !captions[game]) return 0;
  return afterlabel(app, di_spieloptionen[static_cast<size_t>(game)], captions[game]);
}

int32_t Tglapp::maketabcon(int32_t d) {
  const int g = getga(d);
  const auto gi = static_cast<size_t>(g);
  app.selectdialog(d);
  const int32_t n = app.dialog(d).count;
  const int32_t tabs = app.addelement(et_tabs, 35, 100, "Allgemein/Regeln", 570, 345, 240.0f, 1.0f);
  const int32_t r = getRundenElem(g), p = getPunkteElem(g);
  const int32_t rl = r > 0 ? r - 1 : 0, pl = p > 0 ? p - 1 : 0;
  i_rundenlabel[gi] = rl;
  i_runden[gi] = r;
  i_punktelabel[gi] = pl;
  i_punkte[gi] = p;
  const auto page = [&](int32_t e, int16_t pg) {
    app.element(d, e).page = pg;
    app.attachchild(tabs, e);
  };
  const auto pressable = [](uint8_t type) { return type == et_label || type == et_checkbox; };
  // Where the game's record puts its elements and the shared rows.
  const central::TOptionLayout& layout = central::gamehooks(g).optionlayout;
  const auto within = [](int32_t i, const std::pair<int32_t, int32_t>& range) {
    return i >= range.first && i <= range.second;
  };
  const auto general = [&](int32_t i) {
    return std::any_of(layout.general.begin(), layout.general.end(), [&](const auto& range) { return within(i, range); });
  };
  const int dy = layout.generaldy;
  // The third page's elements, and the second reset button with them.
  const bool hasthird = layout.third.first <= layout.third.second;
  const auto third = [&](int32_t i) {
    return hasthird && (within(i, layout.third) || (i > 0 && i == i_standardregeln2[gi]));
  };
  // Check boxes as the length rows (one of the two on) are members of an exclusive group. The
  // group itself draws nothing and stays off the pages: paged, it would show or hide its
  // members with its own page instead of theirs.
  const auto lengthgroup = [&](int32_t row) {
    return row > 0 && app.element(d, row).type == et_checkbox && app.element(d, row).parent > 0 &&
                   app.element(d, app.element(d, row).parent).type == et_radiogroup
               ? int32_t(app.element(d, row).parent)
               : 0;
  };
  const int32_t groups[] = {lengthgroup(rl), lengthgroup(pl)};
  for (int32_t i = 3; i <= n; ++i) {
    if (within(i, layout.untouched)) continue;
    if (i == groups[0] || i == groups[1]) continue;
    TKVXElement& el = app.element(d, i);
    if (general(i)) {
      if (el.parent > 0) continue;
      if (pressable(el.type)) el.texture = -1;
      page(i, 1);
      continue;
    }
    if (i == rl || i == r || i == pl || i == p) {
      // The match length moves to its fixed place on the general page.
      const int32_t tx = (i == rl || i == pl) ? 120 : 270;
      const int32_t ty = (i == rl ? 340 : i == r ? 350 : i == pl ? 377 : 387) + dy;
      // A check box's own selector (its child) has a place of its own and moves on its turn.
      const int32_t ex = i == rl ? r : i == pl ? p : 0;
      movetree(app, d, i, tx - el.x, ty - el.y, ex);
      // A radio button keeps its group and a check box's selector its check box, for the
      // clicks that check one and enable the other: the tabs only show and hide them.
      const uint8_t owner = el.parent > 0 ? app.element(d, el.parent).type : 0;
      if (owner == et_radiogroup || owner == et_checkbox) {
        el.page = 1;
        app.addchild(tabs, i);
      } else {
        page(i, 1);
      }
      continue;
    }
    if (el.parent > 0) {
      // A member of a group is paged through its group; arrows and list texts follow theirs.
      if (pressable(el.type)) page(el.parent, third(el.parent) ? 3 : 2);
      continue;
    }
    if (pressable(el.type)) el.texture = -1;
    page(i, third(i) ? 3 : 2);
  }

  const int32_t first = app.dialog(d).count + 1;
  int32_t x0 = layout.namex, y0 = 87;
  label(app, x0 - 20, y0 + 60, "Name");
  i_name[gi] =
      app.addelement(et_textfield, x0 + 138, y0 + 64, startname(), 163, 0, float(kNameFieldLength), 1.0f);
  label(app, x0 - 20, y0 + 117, "Schwierigkeit");
  i_schwierigkeit[gi] = selector(app, x0 + 130, y0 + 121, 160, {"Anfänger", "Normal", "Profi"});
  if (!layout.strengthhint.empty())
    for (const int32_t e : {i_schwierigkeit[gi] - 1, i_schwierigkeit[gi]})
      app.sethint(d, e, app.gettext(layout.strengthhint), 0);
  if (layout.nostrength) {
    // No strength to choose: the row lies outside the dialog.
    for (const int32_t e : {i_schwierigkeit[gi] - 1, i_schwierigkeit[gi]}) movetree(app, d, e, 0, -1000);
    app.element(d, i_schwierigkeit[gi]).width = 140;
  }
  // This edition's game: the player's own voice and the computer players' page.
  // The own-voice row takes the place of the gender selector's row; the frames keep theirs.
  const int32_t yframes = y0;
  y0 = mitspieler::addownvoice(*this, x0, y0, g);
  mitspieler::buildpage(*this, d, tabs);
  // The player count of the games that have one.
  static const std::vector<std::string> counts26 = {"2 Spieler", "3 Spieler", "4 Spieler", "5 Spieler",
                                                    "6 Spieler"};
  if (layout.playercounts == 1) {
    label(app, x0 - 20, y0 + 156, "Spielerzahl");
    i_spielerzahl[gi] = selector(app, x0 + 130, y0 + 161, 140,
                                 {"1 Spieler", "2 Spieler", "3 Spieler", "4 Spieler", "5 Spieler"});
  } else if (layout.playercounts == 2) {
    label(app, x0 - 20, y0 + 153, "Spielerzahl");
    i_spielerzahl[gi] = selector(app, x0 + 130, y0 + 158, 140, counts26);
  }
  i_geschlecht[gi] = app.addelement(et_selector, x0 + 280, y0 + 85, "HorList3", 56, 20, 0.02f, 1.0f);
  app.addstring(i_geschlecht[gi], std::string(1, '\x07'), 0);
  app.addstring(i_geschlecht[gi], std::string(1, '\x06'), 0);
  app.settopindex(d, i_geschlecht[gi], 2);  // male until the name says otherwise
  x0 += layout.framedx;
  // The frames stand a little higher than the rows' own places, so that the rows' texts lie
  // inside their surfaces.
  app.addelement(et_group, x0 - 65, yframes + 34, "Spieler", 490, layout.playerframe, 0.0f, 1.0f);
  const int32_t yduration = yframes + 15;
  // A game without the shared match-length rows (Skat) has its own frame for them.
  if (r > 0 || p > 0)
    app.addelement(et_group, x0 - 65, yduration + layout.durationy, "Spieldauer", 490, layout.durationheight, 0.0f,
                   1.0f);
  for (int32_t e = first; e <= app.dialog(d).count; ++e)
    if (app.element(d, e).parent == 0) page(e, 1);
  // The gender selector is kept for the stored dialog states' element numbers but never
  // shown: its two symbols are no glyphs of the dialog font, and the player's voice follows
  // the "Spielerstimme" row or his name.
  app.element(d, i_geschlecht[gi]).page = -1;

  i_zurueck[gi] = menubuttonat(195, 460, 120, 40, "Zurück");
  i_allgemein[gi] = menubuttonat(125, 64, 110, 40, "Allgemein");
  i_regeln[gi] = menubuttonat(281, 64, 100, 40, "Regeln");
  if (!layout.extrabutton.empty()) i_extra[gi] = menubuttonat(426, 64, 132, 40, layout.extrabutton);
  // The game-level strength stays, hidden: the computer seats have their own; a game that
  // shows it keeps it on the general page.
  if (layout.strengthhint.empty()) {
    app.element(d, i_schwierigkeit[gi]).page = -3;
    app.element(d, i_schwierigkeit[gi] - 1).page = -3;
  }
  i_tabs[gi] = tabs;
  return tabs;
}

}  // namespace Unit1
