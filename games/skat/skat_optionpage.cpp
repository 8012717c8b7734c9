#include "games/skat/skat_optionpage.h"

#include <tuple>

#include "core/central.h"
#include "core/gamehooks.h"
#include "core/optionpage.h"
#include "framework/korvex.h"

namespace skat {

using namespace korvex;
using namespace central::optionrows;

void optionpage(central::TOptionPage& page) {
  TKVXApplication& app = *page.app;
  const int32_t d = page.dialog;
  // The rule set: the choice between the official rules and own rules is no longer offered
  // (hidden at once); "Eigene" keeps enabling the own-rule controls it lists.
  const int32_t rulesetlabel = label(app, 4, 35, "REGELWERK");
  const int32_t official = check(app, 30, 75, "Internationale Skatordnung", 0);
  const int32_t own = check(app, 30, 105, "Eigene", 1);
  for (const int32_t e : {rulesetlabel, official, own}) app.element(d, e).visible = 0;
  app.addelement(et_radiogroup, 0, 0, "Regelwerk", -1, -1, 0.0f, 1.0f);
  // The match length: three fixed lengths or an own number of games.
  app.addelement(et_group, 75, 255, "Spieldauer", 490, 172, 0.0f, 1.0f);
  const int32_t r1 = check(app, 225, 287, "1 Runde (3 Spiele)", 0);
  const int32_t r2 = check(app, 225, 317, "12 Runden (36 Spiele)", 1);
  const int32_t r3 = check(app, 225, 347, "24 Runden (72 Spiele)", 0);
  const int32_t rown = app.addelement(et_checkbox, 225, 377, "Eigene:", 125, 30, 0.0f, 1.0f);
  exclusive(app, "Runden", {r1, r2, r3, rown});
  // The dealer of the first game.
  const int32_t firstdealer = app.addelement(et_radiogroup, 0, 0, "xGeber 1. Spiel", -1, -1, 0.0f, 1.0f);
  const char* const dealers[] = {"1. Spieler (Mensch)", "2. Spieler (Computer)", "3. Spieler (Computer)", "Zufällig"};
  int32_t dl[4] = {};
  for (int i = 0; i < 4; ++i) dl[i] = check(app, 320, 250 + 30 * i, dealers[i], i == 3 ? 1 : 0);
  const int32_t dealer = app.addelement(et_radiogroup, 280, 300, "xGeber", -1, -1, 0.0f, 1.0f);
  for (const int32_t m : {dl[0], dl[1], dl[2], dl[3], firstdealer}) app.attachchild(dealer, m);
  app.addelement(et_textfield, 333, 377, "10", 45, 0, 24.0f, 1.0f);
  label(app, 385, 374, "Spiele");
  // The rules page: the rule columns, the sub-dialog buttons, the scoring.
  const char* const left[] = {"Mit Rum", "Mit Spitze", "Grand zählt nur 20"};
  for (int i = 0; i < 3; ++i) check(app, 60, 115 + 30 * i, left[i], 0);
  const char* const right[] = {"Kontra/Re", "Bock/Ramsch", "Um Geld"};
  for (int i = 0; i < 3; ++i) check(app, 280, 115 + 33 * i, right[i], 0);
  for (int i = 0; i < 3; ++i) app.addelement(et_label, 440, 109 + 33 * i, "Optionen", 100, 33, 0.0f, 1.0f);
  const int32_t list = app.addelement(et_radiogroup, 48, 0, "xSpielliste", -1, -1, 0.0f, 1.0f);
  const char* const scoring[] = {"Standardwertung", "Turnierwertung", "Nur Minuspunkte", "Nur Pluspunkte"};
  int32_t sc[4] = {};
  for (int i = 0; i < 4; ++i) sc[i] = check(app, 100, 250 + 30 * i, scoring[i], i == 0 ? 1 : 0);
  const int32_t wertung = exclusive(app, "Wertung", {sc[0], sc[1], sc[2], sc[3]});
  app.addchild(wertung, list);
  const int32_t other = label(app, 308, 40, "#SONSTIGES");
  for (int32_t e = 21; e <= 25; ++e) app.addchild(other, e);
  app.addelement(et_checkbox, 60, 400, "Internationale Skatordnung (ISkO)", 140, 30, 0.0f, 1.0f);
  page.resetbutton = page.button(380, 392, 180, 40, "Zurücksetzen");
  page.resetbutton2 = page.button(380, 392, 180, 40, "Zurücksetzen");
  // "Eigene" enables the own round count, the scoring and, through "#SONSTIGES", the rules.
  for (const int32_t e : {rown, wertung, other}) app.addchild(own, e);

  const int32_t tabs = page.maketabs();
  // Both reset buttons do the same and stand on one place: the second is never shown.
  app.element(d, page.resetbutton2).page = -1;
  app.element(d, page.resetbutton2).visible = 0;
  for (const auto& [x, caption, w] : {std::tuple{300, "Geber (1. Spiel)", 300}, std::tuple{82, "Spielliste", 200}}) {
    const int32_t f = app.addelement(et_group, x, 220, caption, w, 155, 0.0f, 1.0f);
    app.element(d, f).page = 2;
    app.attachchild(tabs, f);
  }
  app.settabpage(d, tabs, 1);
}

void registeroptionpage() {
  central::TGameHooks& record = central::gamerecord(central::gidskat);
  record.optionpage = optionpage;
  central::TOptionLayout& l = record.optionlayout;
  // The hidden rule-set choice (3..5) stays as it is; the rule set, the match length and its
  // round choices (6..12) and the own number of games (19..20) lie on the general page.
  l.untouched = {3, 5};
  l.general = {{6, 12}, {19, 20}};
  l.playerframe = 125;
  // The strength row is Skat's own: the seats take it, and its hint says that the Skat
  // computer players have one way of playing at every strength.
  l.strengthhint = "f_skatstrength";
}

}  // namespace skat
