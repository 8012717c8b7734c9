// Old Maid's option page, the options read from it at a new match and the self-play's table.
#include <charconv>
#include <string>

#include "core/central.h"
#include "core/glu.h"
#include "core/netport.h"
#include "core/optionpage.h"
#include "core/outside.h"
#include "core/world.h"
#include "framework/korvex.h"
#include "games/oldmaid/oldmaid.h"

namespace oldmaid {

namespace {

using namespace central::optionrows;

// The element ids of the option page, the current world's.
struct TOptionElements {
  int32_t games = 0, points = 0, seats = 0, colours = 0, card = 0, source = 0;
};
TOptionElements& elements() { return central::world().part<TOptionElements>(); }

const std::vector<std::string>& roundlimits() {
  static const std::vector<std::string> items = {
      "1 Runde",   "2 Runden",  "3 Runden",  "6 Runden",  "9 Runden",  "10 Runden",  "12 Runden",   "15 Runden",
      "18 Runden", "20 Runden", "25 Runden", "30 Runden", "36 Runden", "50 Runden", "100 Runden", "Keine Grenze"};
  return items;
}

const std::vector<std::string>& penaltylimits() {
  static const std::vector<std::string> items = {"10 Punkte",  "20 Punkte",  "30 Punkte",  "40 Punkte",  "50 Punkte",
                                                 "75 Punkte",  "100 Punkte", "150 Punkte", "200 Punkte", "Keine Grenze"};
  return items;
}

}  // namespace

int32_t parselimit(const std::string& text) {
  const size_t blank = text.find(' ');
  if (blank == std::string::npos) return 99999;
  int32_t value = 0;
  const auto [end, err] = std::from_chars(text.data(), text.data() + blank, value);
  return err == std::errc() && end == text.data() + blank ? value : 99999;
}

void optionpage(central::TOptionPage& page) {
  korvex::TKVXApplication& app = *page.app;
  const int32_t d = page.dialog;
  TOptionElements& e = elements();
  page.resetbutton = page.button(340, 407, 220, 40, "Standardregeln");
  // The match's length (the shared layout moves both rows to the general page).
  label(app, 62, 60, "Rundenzahl");
  e.games = selector(app, 230, 65, 160, roundlimits());
  label(app, 62, 90, "Bis Punktzahl");
  e.points = selector(app, 230, 95, 160, penaltylimits());
  // The rules page: the odd card, the seat drawn from, the colours of a pair, the seats.
  label(app, 62, 127, "Schwarzer Peter");
  e.card = selector(app, 230, 132, 160, {"Pik Dame", "Joker"});
  label(app, 62, 162, "Karte ziehen von");
  e.source = selector(app, 230, 167, 160, {"Rechtem Spieler", "Beliebigem Spieler"});
  e.colours = check(app, 75, 208, app.suitsymbols("Bei einem Paar müssen die Farben passen (s_kreuz+s_pik,s_herz+s_karo)"), 0);
  label(app, 62, 250, "Spielerzahl");
  e.seats = selector(app, 230, 255, 160, {"2 Spieler", "3 Spieler", "4 Spieler", "5 Spieler", "6 Spieler"});
  // First values: ten rounds, no point limit, the queen of spades, the seat before, four
  // players.
  for (const auto& [el, top] : {std::pair{e.games, 6}, {e.points, 10}, {e.card, 1}, {e.source, 1}, {e.seats, 3}})
    app.settopindex(d, el, top);
  page.maketabs();
}

void readoptions() {
  if (central::isnetgame()) return;
  korvex::TKVXApplication* app = central::links().app;
  const int d = central::form().optiondialog(central::gidoldmaid);
  const TOptionElements& e = elements();
  if (!app || d <= 0 || !app->diags.valid(d) || e.games <= 0) return;
  central::TOldmaidBlock& b = block();
  b.gamelimit = parselimit(app->getitemtext(d, e.games));
  b.pointlimit = parselimit(app->getitemtext(d, e.points));
  if (b.pointlimit == 99999) b.pointlimit = 0;
  b.seats = std::clamp(app->gettopindex(d, e.seats) + 1, 2, 6);
  b.colourpairs = app->ischecked(d, e.colours) ? 1 : 0;
  b.oldmaidcard = std::clamp(app->gettopindex(d, e.card), 1, 2);
  b.seatchoice = app->gettopindex(d, e.source) == 2 ? 1 : 0;
}

void selfplaytable() {
  // Every rule and every seat count from two to six in turn, game by game; every seat is the
  // computer's.
  central::TOldmaidBlock& b = block();
  const int g = central::cg().gs.gamecount;
  b.seats = 2 + g % 5;
  b.gamelimit = 99999;
  b.pointlimit = 0;
  b.colourpairs = uint8_t((g / 5) % 2);
  b.oldmaidcard = 1 + (g / 10) % 2;
  b.seatchoice = uint8_t((g / 20) % 2);
  central::cg().players = b.seats;
  glu::playercount() = b.seats;
  for (int s = 1; s <= 6; ++s) central::cg().seat[s].kind = 1;
}

}  // namespace oldmaid
