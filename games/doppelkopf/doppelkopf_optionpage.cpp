// The Doppelkopf option dialog: dealer, match length, the Dulle and the nines, the special
// points, reservations, pigs, limits, the lead of a solo, the solo games and the compulsory
// solo.
#include <tuple>
#include <utility>

#include "core/central.h"
#include "core/optionpage.h"
#include "framework/korvex.h"
#include "games/doppelkopf/doppelkopf.h"

namespace doppelkopf {

using namespace korvex;
using namespace central::optionrows;

void optionpage(central::TOptionPage& page) {
  TKVXApplication& app = *page.app;
  const int32_t d = page.dialog;
  page.resetbutton = app.addstyledelement(et_button, 448, 397, 157, 40, 8, "Zurücksetzen", "", 5, 20, 40, 45, 1.25f);
  page.resetbutton2 = app.addstyledelement(et_button, 448, 397, 157, 40, 8, "Zurücksetzen", "", 5, 20, 40, 45, 1.25f);
  label(app, 46, 113, "Kartengeber");
  const int32_t dealer = selector(app, 166, 118, 120, {"Zufall", "Spieler 1", "Spieler 2", "Spieler 3", "Spieler 4"});
  label(app, 310, 130, "Anzahl Spiele");
  const int32_t games = selector(app, 450, 135, 160, gameslimits());
  label(app, 310, 170, "Spielen bis");
  const int32_t points = selector(app, 450, 175, 160, pointlimits());
  check(app, 56, 152, "2. Dulle (Herz Zehn) zählt höher", 1);
  check(app, 56, 181, "Ohne Neunen spielen", 0);
  // The special points, 29 units apart (the third page).
  constexpr int32_t row = 29;
  check(app, 69, 152, "Fuchs fangen", 1);
  check(app, 69, 152 + row, "Karlchen Müller (Letzten Stich mit Kreuz Bube machen)", 1);
  check(app, 69, 152 + 2 * row, "Doppelkopf (Stich mit 40 oder mehr Augen)", 1);
  check(app, 69, 152 + 3 * row, "Letzten Stich mit dem Fuchs machen", 0);
  check(app, 69, 152 + 4 * row, "Karlchen fangen (im letzten Stich)", 0);
  check(app, 49, 344, "Schmeißen...", 1);
  check(app, 49, 373, "Armut erlaubt (bei 3 oder weniger Trümpfen)", 1);
  label(app, 41, 403, "Schweine");
  const int32_t pigs =
      selector(app, 125, 407, 240, {"Ohne Schweine", "Mit (Ansage vor Spiel)", "Mit (Ansage vor Ausspiel)"});
  check(app, 69, 152 + 5 * row, "Dulle fangen", 0);
  const char* const limits[] = {"Re / Kontra", "Keine 90", "Keine 60", "Keine 30", "Schwarz"};
  for (int i = 0; i < 5; ++i) check(app, 425, 149 + 35 * i, limits[i], 1);
  label(app, 51, 357, "Beim Solospiel zieht an");
  const int32_t lead = selector(app, 250, 361, 180, {"Solospieler", "normal", "nicht Solospieler"});
  check(app, 81, 250, "Farbsolo", 1);
  check(app, 81, 281, "Bubensolo", 1);
  check(app, 209, 281, "Damensolo", 1);
  check(app, 81, 312, "Buben-Damensolo", 0);
  check(app, 196, 250, "Fleischloses Solo", 0);
  check(app, 59, 398, "Pflichtsolo", 0);
  label(app, 171, 394, "(alle        Spiele)");
  app.addelement(et_textfield, 225, 398, "4", 40, 0, 24.0f, 1.0f);
  // First values: a random dealer, twelve games, no point limit, pigs announced before the
  // game, the normal lead.
  for (const auto& [e, top] : {std::pair{dealer, 1}, {games, 7}, {points, 16}, {pigs, 2}, {lead, 2}})
    app.settopindex(d, e, top);

  const int32_t tabs = page.maketabs();
  for (const auto& [x, y, w, h, pg, caption] :
       {std::tuple{400, 109, 190, 230, 2, "Limits"}, std::tuple{52, 116, 538, 215, 3, "Sonderpunkte"},
        std::tuple{61, 213, 327, 133, 2, "Solospiele"}}) {
    const int32_t f = app.addelement(et_group, x, y, caption, w, h, 0.0f, 1.0f);
    app.element(d, f).page = static_cast<int16_t>(pg);
    app.attachchild(tabs, f);
  }
  app.settabpage(d, tabs, 1);
}

void optionlayout(central::TOptionLayout& l) {
  // The special points ("Fuchs fangen" .. "Dulle fangen") and the second reset button lie on
  // the third page, opened by "Extra".
  l.third = {22, 34};
  l.extrabutton = "Extra";
}

void selfplaytable() {
  // Every special, solo and reservation allowed, the Schweine before the game, a compulsory
  // solo every eight games, no end.
  TRuleOptions& d = central::cgblock<central::TDoppelkopfBlock>().options;
  d = TRuleOptions{};
  d.gamelimit = 99999;
  d.pointlimit = 0;
  d.dealeroption = 1;
  d.seconddulle = 1;
  for (int level = 1; level <= 5; ++level) d.announce[level] = 1;
  d.schweinerule = swBeforeGame;
  d.fox = d.doppelkopf = d.karlchen = d.foxlast = d.karlchencaught = d.dullecaught = 1;
  d.fleischlos = d.bubensolo = d.damensolo = d.bubendamencopy = d.bubendamensolo = d.farbsolo = 1;
  d.pflichtsolo = 1;
  d.pflichtn = 8;
  d.schmeissen = d.armut = 1;
  d.sololead = 2;
}

}  // namespace doppelkopf
