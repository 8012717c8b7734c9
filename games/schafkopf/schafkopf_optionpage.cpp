// The Schafkopf option dialog: dealer, match length, money, the game value, the solo games,
// Kontra and Re, Ramsch, the own ace, the Laufende and the short deck. The rules read their
// options from its elements (optionelements).
#include <tuple>
#include <utility>

#include "core/central.h"
#include "core/optionpage.h"
#include "framework/korvex.h"
#include "games/schafkopf/schafkopf.h"

namespace schafkopf {

using namespace korvex;
using namespace central::optionrows;

void optionpage(central::TOptionPage& page) {
  TKVXApplication& app = *page.app;
  const int32_t d = page.dialog;
  page.resetbutton = page.button(380, 407, 180, 40, "Zurücksetzen");
  // The rules page: the left column with the dealer, the money and the game value, the
  // doubling frame below it, the solo games in the right column.
  label(app, 60, 125, "Kartengeber");
  const int32_t dealer = selector(app, 230, 130, 140, {"Zufall", "Spieler 1", "Spieler 2", "Spieler 3", "Spieler 4"});
  label(app, 10, 108, "Anzahl Spiele");
  const int32_t games = selector(app, 155, 113, 160, gameslimits());
  label(app, 10, 146, "Spielen bis");
  const int32_t points = selector(app, 155, 151, 160, pointlimits());
  const char* const solos[] = {"Tout", "Farbgeier", "Farbwenz", "Bettel", "Sie"};
  int32_t solo[5] = {};
  for (int i = 0; i < 5; ++i) solo[i] = check(app, 442, 150 + 38 * i, solos[i], i == 0 || i == 4 ? 1 : 0);
  const int32_t kontra = check(app, 80, 300, "Kontra", 1);
  const int32_t re = check(app, 220, 300, "Re", 1);
  label(app, 60, 165, "Um Geld spielen");
  const int32_t money = selector(app, 230, 170, 140,
                                 {"Ohne Geld", "1 Cent / Punkt", "2 Cent / Punkt", "5 Cent / Punkt",
                                  "10 Cent / Punkt", "20 Cent / Punkt", "50 Cent / Punkt"});
  const int32_t ramsch = check(app, 60, 352, "Ramsch, wenn keiner spielen will", 0);
  const int32_t ownace = check(app, 60, 380, "Eigenes As rufen erlauben (Stilles Solo)", 0);
  label(app, 60, 205, "Solo, Wenz und Geier Spielwert");
  const int32_t value = selector(app, 230, 233, 140, {"2 Punkte", "4 Punkte", "5 Punkte"});
  const int32_t laufende = check(app, 442, 352, "Laufende zählen", 1);
  const int32_t shortdeck = check(app, 60, 408, "Kurzes Blatt (Ohne 8er und 7er)", 0);
  // First values: a random dealer, twelve games, no point limit, no money, solo worth 4.
  for (const auto& [e, top] : {std::pair{dealer, 1}, {games, 7}, {points, 16}, {money, 1}, {value, 2}})
    app.settopindex(d, e, top);

  const int32_t tabs = page.maketabs();
  for (const auto& [x, y, w, h, caption] :
       {std::tuple{427, 110, 165, 230, "Solo"}, std::tuple{57, 265, 350, 75, "Kontra und Re"}}) {
    const int32_t f = app.addelement(et_group, x, y, caption, w, h, 0.0f, 1.0f);
    app.element(d, f).page = 2;
    app.attachchild(tabs, f);
  }
  app.settabpage(d, tabs, 1);

  // The rules read their options from these elements.
  TOptionElements& o = optionelements();
  o.dealer = dealer;
  o.games = games;
  o.points = points;
  o.money = money;
  o.tout = solo[0];
  o.farbgeier = solo[1];
  o.farbwenz = solo[2];
  o.bettel = solo[3];
  o.sie = solo[4];
  o.kontra = kontra;
  o.re = re;
  o.ramsch = ramsch;
  o.ownace = ownace;
  o.laufende = laufende;
  o.gamevalue = value;
  o.shortdeck = shortdeck;
}

void selfplaytable() {
  // Every contract and doubling allowed, the dealer drawn, the full deck, no end.
  TOptions& o = central::cgblock<central::TSchafkopfBlock>().options;
  o = TOptions{};
  o.gamelimit = 99999;
  o.pointlimit = 0;
  o.firstdealer = 1;
  o.tout = o.farbgeier = o.farbwenz = o.bettel = o.sie = 1;
  o.kontra = o.re = o.ramsch = o.laufende = 1;
  o.gamevalue = 4;
}

}  // namespace schafkopf
