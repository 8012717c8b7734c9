// The option dialogs of Rommé and Gin Rummy: Rommé's dealers, deck, scoring, match length,
// joker value, first-meld minimum, the three rule boxes and the sort order; Gin Rummy's match
// length, sort order and its three boxes. The rows are kept consistent while the player edits
// them, and the rules read them at a new match.
#include <algorithm>
#include <string>
#include <vector>

#include "core/central.h"
#include "core/glu.h"
#include "core/netport.h"
#include "core/optionpage.h"
#include "core/world.h"
#include "framework/korvex.h"
#include "games/romme/romme.h"
#include "games/romme/romme_optionpage.h"
#include "games/romme/romme_options.h"

namespace romme {

namespace {

using namespace central::optionrows;

// The elements of each variant's dialog live in the world with the game's other parts.
struct TOptionDialogs {
  TOptionElements romme, gin;
};

std::vector<std::string> roundlist(bool gin) {
  return {"1 Runde",   "2 Runden",  "3 Runden",  "6 Runden",  "9 Runden",  "10 Runden",
          "12 Runden", "15 Runden", "18 Runden", "20 Runden", "25 Runden", "30 Runden",
          "36 Runden", "50 Runden", gin ? "100 Runden" : "200 Runden", "Keine Grenze"};
}

// A row: its caption, its list beside it (the list's children take the next three numbers).
int32_t row(korvex::TKVXApplication& app, int32_t x, int32_t y, const std::string& caption,
            const std::vector<std::string>& items) {
  // The selector as wide as the longest entries ("Letzter Spieler", "2 Sätze (104+6)") need
  // between its arrows; its label keeps 114 units.
  label(app, x, y, caption);
  return selector(app, x + 114, y + 5, 126, items);
}

// The match's length: the number of games or the points, one of the two (the shared layout
// moves both rows to the general page).
void lengthrows(korvex::TKVXApplication& app, TOptionElements& e, bool gin) {
  e.gamesbox = check(app, 60, 115, "Rundenzahl", gin ? 0 : 1);
  e.games = selector(app, 250, 120, 170, roundlist(gin));
  e.pointsbox = check(app, 60, 155, gin ? "Bis Punktzahl" : "Spielen bis", gin ? 1 : 0);
  e.points = selector(app, 250, 160, 170,
                      gin ? std::vector<std::string>{"20 Punkte", "40 Punkte", "60 Punkte", "80 Punkte", "100 Punkte",
                                                     "150 Punkte", "200 Punkte", "300 Punkte", "500 Punkte",
                                                     "1000 Punkte", "Keine Grenze"}
                          : std::vector<std::string>{"100 Punkte", "200 Punkte", "300 Punkte", "400 Punkte",
                                                     "500 Punkte", "750 Punkte", "1000 Punkte", "1500 Punkte",
                                                     "2000 Punkte", "2500 Punkte", "3000 Punkte", "4000 Punkte",
                                                     "5000 Punkte", "10000 Punkte", "Keine Grenze"});
  exclusive(app, "Spieldauer", {e.gamesbox, e.pointsbox});
  app.attachchild(e.gamesbox, e.games);
  app.attachchild(e.pointsbox, e.points);
}

// The shared player-count row the general page adds after the game's elements: the list
// after its caption; 0 when the dialog has none.
int32_t playersrow(const korvex::TKVXApplication& app, int32_t d) {
  for (int32_t i = 1; i < app.dialog(d).count; ++i)
    if (app.getcaptionraw(d, i) == "Spielerzahl") return i + 1;
  return 0;
}

korvex::TKVXApplication* dialogapp(const TOptionElements& e) {
  korvex::TKVXApplication* app = central::links().app;
  return app && e.dialog > 0 && app->diags.valid(e.dialog) && e.sortby > 0 ? app : nullptr;
}

bool ticked(const korvex::TKVXApplication& app, const TOptionElements& e, int32_t element) {
  return element > 0 && app.ischecked(e.dialog, element);
}

void rommepage(central::TOptionPage& page) {
  korvex::TKVXApplication& app = *page.app;
  const int32_t d = page.dialog;
  TOptionElements& e = optionelements(false);
  e = TOptionElements{};
  e.dialog = d;
  page.resetbutton = page.button(340, 407, 220, 40, "Standardregeln");
  std::vector<std::string> dealers = {"Zufall"};
  for (int s = 1; s <= 6; ++s) dealers.push_back("Spieler " + std::to_string(s));
  // The left column: the dealers, the deck and the scoring.
  e.firstdealer = row(app, 45, 108, "1. Kartengeber", dealers);
  e.nextdealer = row(app, 45, 138, "Nächster Geber",
                     {"Zufall", "Letzter Spieler", "Gewinner", "Verlierer", "Uhrzeigersinn", "gegen Uhrzeiger",
                      "wie 1. Geber"});
  e.decks = row(app, 45, 168, "Kartenblatt", {"1 Satz (52+3)", "2 Sätze (104+6)", "3 Sätze (156+9)"});
  e.scoring = row(app, 45, 198, "Punkte-Wertung", {"Positiv", "Negativ"});
  lengthrows(app, e, false);
  // The right column: the joker, the first meld and the sort order.
  e.joker = row(app, 325, 108, "Joker zählt", {"15 Punkte", "20 Punkte", "25 Punkte", "40 Punkte"});
  e.minimum = row(app, 325, 138, "1. Satz ab",
                  {"0 Punkte", "20 Punkte", "25 Punkte", "30 Punkte", "35 Punkte", "40 Punkte"});
  e.sortby = row(app, 325, 168, "Sortieren nach", {"Kartenfarbe", "Kartenwert"});
  // Below both columns the rule boxes.
  e.corner = check(app, 60, 245, "Um die Ecke legen erlauben", 0);
  e.dupsuits = check(app, 60, 280, "Doppelte Farben in Sätzen erlauben", 0);
  e.layoffothers = check(app, 60, 315, "Anlegen an fremde Sätze erlauben", 1);
  // The preset: a random first dealer, then clockwise; one deck, penalty points, ten games;
  // the joker 15 points and a first meld of 40 points at least.
  for (const auto& [el, top] : {std::pair{e.firstdealer, 1}, {e.nextdealer, 5}, {e.decks, 1}, {e.scoring, 2},
                                {e.games, 6}, {e.points, 5}, {e.joker, 1}, {e.minimum, 6}, {e.sortby, 1}})
    app.settopindex(d, el, top);
  page.maketabs();
  // Three seats.
  if (const int32_t seats = playersrow(app, d); seats > 0) app.settopindex(d, seats, 2);
}

void ginpage(central::TOptionPage& page) {
  korvex::TKVXApplication& app = *page.app;
  const int32_t d = page.dialog;
  TOptionElements& e = optionelements(true);
  e = TOptionElements{};
  e.dialog = d;
  page.resetbutton = page.button(340, 407, 220, 40, "Standardregeln");
  lengthrows(app, e, true);
  e.sortby = row(app, 60, 108, "Sortieren nach", {"Kartenfarbe", "Kartenwert"});
  e.oklahoma = check(app, 60, 150, "Oklahoma Gin", 0);
  e.layoffknock = check(app, 60, 185, "Zweiter Spieler darf Karten an Hand des Klopfers anlegen", 1);
  e.layoffgin = check(app, 60, 220, "Zweiter Spieler darf Karten an Gin-Hand des Klopfers anlegen", 0);
  // The preset: a match to 100 points.
  for (const auto& [el, top] : {std::pair{e.games, 16}, {e.points, 5}, {e.sortby, 1}}) app.settopindex(d, el, top);
  page.maketabs();
}

}  // namespace

TOptionElements& optionelements(bool gin) {
  TOptionDialogs& dialogs = central::world().part<TOptionDialogs>();
  return gin ? dialogs.gin : dialogs.romme;
}

void optionpage(central::TOptionPage& page) { rommepage(page); }
void ginoptionpage(central::TOptionPage& page) { ginpage(page); }

void optionlayout(central::TOptionLayout& l) { l.playercounts = 2; }

int fitfirstdealer(int index, int seats, bool down) {
  // "Zufall" is 1, "Spieler k" is k + 1.
  while (index > seats + 1) {
    index += down ? -1 : 1;
    if (index < 1 || index > 7) index = 1;
  }
  return index;
}

void optionschanged(bool gin, int element, int direction) {
  const TOptionElements& e = optionelements(gin);
  korvex::TKVXApplication* app = dialogapp(e);
  if (!app) return;
  const int32_t d = e.dialog;
  const int32_t parent = element > 0 && app->haselement(d, element) ? app->element(d, element).parent : 0;
  const auto is = [&](int32_t el) { return el > 0 && (element == el || parent == el); };
  // The sort row applies at once to a running game of the variant.
  if (is(e.sortby) && central::cg().gameid == central::gidromme && romme::gin() == gin &&
      gs().phase >= central::kPhaseDeal)
    setsortorder(app->gettopindex(d, e.sortby) == 2);
  if (gin) return;
  const int32_t seatsrow = playersrow(*app, d);
  const int seats = seatsrow > 0 ? std::clamp(app->gettopindex(d, seatsrow) + 1, 2, 6) : glu::playercount();
  const bool seatschanged = seatsrow > 0 && is(seatsrow);
  if (element == 0 || is(e.firstdealer) || seatschanged)
    app->settopindex(d, e.firstdealer, fitfirstdealer(app->gettopindex(d, e.firstdealer), seats, direction != 0));
  // Four or more seats of thirteen cards need two decks at least.
  if ((element == 0 || is(e.decks) || seatschanged) && seats >= 4 && app->gettopindex(d, e.decks) == 1)
    app->settopindex(d, e.decks, 2);
}

bool readoptions() {
  const bool gin = block().ginrummy != 0;
  const TOptionElements& e = optionelements(gin);
  korvex::TKVXApplication* app = dialogapp(e);
  if (!app) return false;
  const int32_t d = e.dialog;
  TRommeChoices c;
  c.games = app->getitemtext(d, e.games);
  c.points = app->getitemtext(d, e.points);
  c.sortbyrank = app->gettopindex(d, e.sortby) == 2;
  if (gin) {
    c.oklahoma = ticked(*app, e, e.oklahoma);
    c.layoffknock = ticked(*app, e, e.layoffknock);
    c.layoffgin = ticked(*app, e, e.layoffgin);
  } else {
    const int32_t seatsrow = playersrow(*app, d);
    c.seats = seatsrow > 0 ? app->gettopindex(d, seatsrow) : 2;
    c.firstdealer = app->gettopindex(d, e.firstdealer);
    c.nextdealer = app->gettopindex(d, e.nextdealer);
    c.decks = app->gettopindex(d, e.decks);
    c.scoring = app->gettopindex(d, e.scoring);
    c.jokervalue = app->getitemtext(d, e.joker);
    c.minmeld = app->getitemtext(d, e.minimum);
    c.corner = ticked(*app, e, e.corner);
    c.dupsuits = ticked(*app, e, e.dupsuits);
    c.layoffothers = ticked(*app, e, e.layoffothers);
  }
  applyoptions(c);
  TRommeBlock& b = block();
  central::cg().readlimitoption(b.gamelimit, b.pointlimit, e.games, gin ? central::gidginrummy : central::gidromme);
  return true;
}

}  // namespace romme
