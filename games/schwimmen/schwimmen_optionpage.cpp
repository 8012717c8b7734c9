// Schwimmen's option page: the first dealer, the scoring, the match length, three of a kind,
// swapping all three cards and the seats; the first dealer kept among the seats while the
// player edits the page, and the options read at a new match.
#include <algorithm>
#include <string>
#include <vector>

#include "core/central.h"
#include "core/optionpage.h"
#include "core/outside.h"
#include "core/world.h"
#include "framework/korvex.h"
#include "games/schwimmen/schwimmen.h"

namespace schwimmen {

namespace {

using namespace central::optionrows;


const std::vector<std::string>& roundlist() {
  static const std::vector<std::string> items = {
      "1 Runde",   "2 Runden",  "3 Runden",  "6 Runden",  "9 Runden",  "10 Runden",  "12 Runden",   "15 Runden",
      "18 Runden", "20 Runden", "25 Runden", "30 Runden", "36 Runden", "50 Runden", "200 Runden", "Keine Grenze"};
  return items;
}

const std::vector<std::string>& pointlist() {
  static const std::vector<std::string> items = {"3 Punkte",  "5 Punkte",  "10 Punkte", "12 Punkte",  "15 Punkte",
                                                 "20 Punkte", "25 Punkte", "30 Punkte", "40 Punkte",  "50 Punkte",
                                                 "75 Punkte", "100 Punkte", "200 Punkte", "Keine Grenze"};
  return items;
}

korvex::TKVXApplication* dialogapp() {
  korvex::TKVXApplication* app = central::links().app;
  const TOptionElements& e = optionelements();
  return app && e.dialog > 0 && app->diags.valid(e.dialog) && e.dealer > 0 ? app : nullptr;
}

}  // namespace

TOptionElements& optionelements() { return central::world().part<TOptionElements>(); }

void optionpage(central::TOptionPage& page) {
  korvex::TKVXApplication& app = *page.app;
  const int32_t d = page.dialog;
  TOptionElements& e = optionelements();
  e.dialog = d;
  page.resetbutton = page.button(340, 407, 220, 40, "Standardregeln");
  std::vector<std::string> dealers = {"Zufall"};
  for (int s = 1; s <= 6; ++s) dealers.push_back("Spieler " + std::to_string(s));
  label(app, 62, 120, "Kartengeber");
  e.dealer = selector(app, 230, 125, 160, dealers);
  label(app, 62, 155, "Punkte-Wertung");
  e.scoring = selector(app, 230, 160, 160, {"Positiv", "Negativ"});
  // The match's length (the shared layout moves both rows to the general page).
  e.gamesbox = check(app, 60, 115, "Rundenzahl", 1);
  e.games = selector(app, 250, 120, 170, roundlist());
  e.pointsbox = check(app, 60, 155, "Spielen bis", 0);
  e.points = selector(app, 250, 160, 170, pointlist());
  exclusive(app, "Spieldauer", {e.gamesbox, e.pointsbox});
  app.attachchild(e.gamesbox, e.games);
  app.attachchild(e.pointsbox, e.points);
  e.threeofakind = check(app, 75, 200, "Mit 3er Pasch", 1);
  e.swapall = check(app, 75, 235, "Alle Karten tauschen erlaubt", 1);
  label(app, 62, 280, "Spielerzahl");
  e.seats = selector(app, 230, 285, 160, {"2 Spieler", "3 Spieler", "4 Spieler", "5 Spieler", "6 Spieler"});
  // The preset: a random first dealer, a point lost by the worst hand, ten games, four seats.
  for (const auto& [el, top] : {std::pair{e.dealer, 1}, {e.scoring, 2}, {e.games, 6}, {e.points, 3}, {e.seats, 3}})
    app.settopindex(d, el, top);
  page.maketabs();
}

void pageoptionschanged(int element, int backwards) {
  korvex::TKVXApplication* app = dialogapp();
  if (!app) return;
  const TOptionElements& e = optionelements();
  const int32_t d = e.dialog;
  const int32_t parent = element > 0 && app->haselement(d, element) ? app->element(d, element).parent : 0;
  const auto is = [&](int32_t el) { return element == el || parent == el; };
  if (element != 0 && !is(e.dealer) && !is(e.seats)) return;
  // The block's rule on the page's rows: the dealer moves to a seat that plays.
  central::TSchwimmenOptions& o = block().options;
  const central::TSchwimmenOptions kept = o;
  o.players = std::clamp(app->gettopindex(d, e.seats) + 1, 2, 6);
  o.firstdealer = app->gettopindex(d, e.dealer);
  optionschanged(element, backwards);
  app->settopindex(d, e.dealer, o.firstdealer);
  o = kept;
}

bool readpageoptions(central::TSchwimmenOptions& o) {
  korvex::TKVXApplication* app = dialogapp();
  if (!app) return false;
  const TOptionElements& e = optionelements();
  const int32_t d = e.dialog;
  o.players = std::clamp(app->gettopindex(d, e.seats) + 1, 2, 6);
  o.firstdealer = std::clamp(app->gettopindex(d, e.dealer), 1, 7);
  o.positive = app->gettopindex(d, e.scoring) == 1 ? 1 : 0;
  o.threeofakind = app->ischecked(d, e.threeofakind) ? 1 : 0;
  o.swapall = app->ischecked(d, e.swapall) ? 1 : 0;
  o.gamelimit = parselimit(app->getitemtext(d, e.games));
  o.pointlimit = parselimit(app->getitemtext(d, e.points));
  if (o.pointlimit == 99999) o.pointlimit = 0;
  central::cg().readlimitoption(o.gamelimit, o.pointlimit, e.games, central::gidschwimmen);
  return true;
}

}  // namespace schwimmen
