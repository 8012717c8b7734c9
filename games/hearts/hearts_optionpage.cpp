/*
 * Builds the dialog page on which a Hearts match gets its length and the sun rule, and keeps the
 * element numbers in a record held by the world. Each limit is a check box with its list attached,
 * and the two boxes exclude each other. The rules later read the choice back through these numbers
 * as the lists' texts, so the wording of the entries matters.
 */
#include "games/hearts/hearts_optionpage.h"

#include <string>
#include <vector>

#include "core/central.h"
#include "core/world.h"
#include "framework/korvex.h"

namespace hearts {

namespace {

// An entry needs its number first and then a space, as parselimit reads it: "10 Runden" gives 10,
// while "Keine Grenze" starts with no digit and gives 99999.
constexpr const char* deals[] = {"1 Runde",   "2 Runden",  "3 Runden",   "6 Runden",   "9 Runden",   "10 Runden",
                                 "12 Runden", "15 Runden", "18 Runden",  "20 Runden",  "25 Runden",  "30 Runden",
                                 "36 Runden", "50 Runden", "100 Runden", "Keine Grenze"};
constexpr const char* points[] = {"80 Punkte",  "90 Punkte",  "100 Punkte", "110 Punkte",  "120 Punkte",
                                  "150 Punkte", "200 Punkte", "250 Punkte", "300 Punkte",  "350 Punkte",
                                  "400 Punkte", "450 Punkte", "500 Punkte", "1000 Punkte", "Keine Grenze"};

std::vector<std::string> items(const char* const* first, int count) { return {first, first + count}; }

}  // namespace

TOptionElements& optionelements() { return central::world().part<TOptionElements>(); }

const char* const* dealitems(int& count) {
  count = int(std::size(deals));
  return deals;
}

const char* const* pointitems(int& count) {
  count = int(std::size(points));
  return points;
}

void optionpage(central::TOptionPage& page) {
  using namespace central::optionrows;
  korvex::TKVXApplication& app = *page.app;
  TOptionElements& e = optionelements();
  // The preset: a match up to 100 points, without the sun.
  e.gamesbox = check(app, 60, 115, "Rundenzahl", 0);
  // The list must exist before attachchild and settopindex can use its number.
  e.games = selector(app, 250, 120, 170, items(deals, int(std::size(deals))));
  e.pointsbox = check(app, 60, 155, "Bis Punktzahl", 1);
  e.points = selector(app, 250, 160, 170, items(points, int(std::size(points))));
  exclusive(app, "Spieldauer", {e.gamesbox, e.pointsbox});
  app.attachchild(e.gamesbox, e.games);
  app.attachchild(e.pointsbox, e.points);
  e.sun = check(app, 60, 200, "Mit Sonderregel \"Die Sonne abschießen\"", 0);
  page.resetbutton = page.button(340, 407, 220, 40, "Standardregeln");
  page.maketabs();
  // Positions count from 1, so an entry inserted ahead of the preset one shifts the preset.
  app.settopindex(page.dialog, e.games, 6);   // "10 Runden"
  app.settopindex(page.dialog, e.points, 3);  // "100 Punkte"
}

}  // namespace hearts
