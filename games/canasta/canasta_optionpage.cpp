// The Canasta page of the option dialog: the dealers, the packs, the match's length, the
// cards dealt and drawn, the rule boxes and, on the third page, the scoring values; the rows
// kept consistent while the player edits them, and the options read at a new match.
#include <algorithm>
#include <string>
#include <vector>

#include "core/central.h"
#include "core/glu.h"
#include "core/optionpage.h"
#include "core/outside.h"
#include "core/world.h"
#include "framework/korvex.h"
#include "games/canasta/canasta.h"
#include "games/canasta/canasta_options.h"
#include "games/canasta/canasta_optionpage.h"

namespace canasta {

namespace {

using namespace central::optionrows;

// The texts double as data: readoptions takes the limit from the leading number, so "36 Runden"
// gives 36, while "Keine Grenze" has none and gives 99999. The preset in optionpage picks entry 16
// by position, so an entry added or moved here shifts it.
const std::vector<std::string>& roundlist() {
  static const std::vector<std::string> items = {
      "1 Runde",   "2 Runden",  "3 Runden",  "6 Runden",  "9 Runden",  "10 Runden",  "12 Runden",  "15 Runden",
      "18 Runden", "20 Runden", "25 Runden", "30 Runden", "36 Runden", "50 Runden", "200 Runden", "Keine Grenze"};
  return items;
}

const std::vector<std::string>& pointlist() {
  static const std::vector<std::string> items = {
      "1000 Punkte",  "1500 Punkte",  "2000 Punkte",  "2500 Punkte",  "3000 Punkte",  "4000 Punkte",
      "5000 Punkte",  "6000 Punkte",  "7500 Punkte",  "10000 Punkte", "15000 Punkte", "20000 Punkte",
      "25000 Punkte", "30000 Punkte", "50000 Punkte", "Keine Grenze"};
  return items;
}

// Null unless the remembered dialog is still valid and its dealer list was made; optionschanged
// then does nothing, and readoptions works out the hand size alone.
korvex::TKVXApplication* dialogapp() {
  korvex::TKVXApplication* app = central::links().app;
  const TOptionElements& e = optionelements();
  return app && e.dialog > 0 && app->diags.valid(e.dialog) && e.dealer > 0 ? app : nullptr;
}

// A row: its caption, its list beside it; the selector's children take the next three
// numbers, so rows lie five numbers apart.
int32_t row(korvex::TKVXApplication& app, int32_t x, int32_t y, const std::string& caption,
            const std::vector<std::string>& items) {
  label(app, x, y, caption);
  return selector(app, x + 175, y + 5, 150, items);
}

// The shared player-count row the general page adds after the game's elements: the list
// after its caption; 0 when the dialog has none.
int32_t playersrow(korvex::TKVXApplication& app, int32_t d) {
  for (int32_t i = 1; i < app.dialog(d).count; ++i)
    if (app.getcaptionraw(d, i) == "Spielerzahl") return i + 1;
  return 0;
}

int players(korvex::TKVXApplication& app) {
  const TOptionElements& e = optionelements();
  const int32_t row = playersrow(app, e.dialog);
  // Without the shared row the current player count stands. Otherwise the list starts at two
  // players, so entry 3 means four.
  if (row <= 0) return glu::playercount();
  return std::clamp(app.gettopindex(e.dialog, row) + 1, 2, 6);
}

bool ticked(korvex::TKVXApplication& app, int32_t element) {
  return element > 0 && app.ischecked(optionelements().dialog, element);
}

}  // namespace

// One set of element numbers for the world: optionpage fills it, optionschanged and readoptions
// find the rows through it.
TOptionElements& optionelements() { return central::world().part<TOptionElements>(); }

// The order is shared with the captions and fields in optionpage and with the pointer list in
// readoptions; a value moved in one place must move in all of them. The texts also stand in for a
// field that holds no number.
const std::vector<std::string>& scoringpresets() {
  static const std::vector<std::string> values = {"50", "100", "200", "100", "800", "300", "500", "1000"};
  return values;
}

void optionpage(central::TOptionPage& page) {
  korvex::TKVXApplication& app = *page.app;
  const int32_t d = page.dialog;
  TOptionElements& e = optionelements();
  // Numbers from an earlier dialog are dropped first, so a row not made this time reads as 0.
  e = TOptionElements{};
  e.dialog = d;
  page.resetbutton = page.button(380, 407, 180, 40, "Zurücksetzen");
  page.resetbutton2 = page.button(380, 407, 180, 40, "Zurücksetzen");
  std::vector<std::string> dealers = {"Zufall"};
  // Entry 1 is random and seat s stands at entry s + 1, which is why fitoptions compares
  // firstdealer - 1 with the player count.
  for (int s = 1; s <= 6; ++s) dealers.push_back("Spieler " + std::to_string(s));
  e.dealer = row(app, 45, 110, "Erster Kartengeber", dealers);
  e.nextdealer = row(app, 45, 140, "Nächster Geber",
                     {"Zufall", "Letzter Spieler", "Gewinner", "Verlierer", "Uhrzeigersinn", "gegen Uhrzeiger",
                      "wie 1. Geber"});
  e.packs = row(app, 45, 170, "Kartenblatt", {"1 Satz (52+2)", "2 Sätze (104+4)", "3 Sätze (156+6)"});
  // The match's length (the shared layout moves both rows to the general page).
  e.gamesbox = check(app, 60, 115, "Rundenzahl", 0);
  e.games = selector(app, 250, 120, 170, roundlist());
  e.pointsbox = check(app, 60, 155, "Spielen bis", 1);
  e.points = selector(app, 250, 160, 170, pointlist());
  std::vector<std::string> starts = {"Standard"};
  // n cards stand at entry n - 6: 8 at entry 2, 16 at entry 10. readoptions adds the 6 back.
  for (int n = 8; n <= 16; ++n) starts.push_back(std::to_string(n) + " Karten");
  e.startcards = row(app, 45, 200, "Startkarten", starts);
  e.draws = row(app, 45, 230, "Karten ziehen", {"1 Karte", "2 Karten"});
  e.team = check(app, 60, 270, "In Zweierteams spielen (gegenübersitzende Spieler)", 0);
  e.wild = check(app, 60, 300, "Wilde Canastas erlauben", 0);
  e.frozen = check(app, 60, 330, "Ablagestapel immer eingefroren", 0);
  label(app, 60, 355, "");
  e.negative = check(app, 60, 360, "Negative Wertung, wenn kein Canasta vorhanden", 0);
  e.redpositive = check(app, 60, 390, "Rote 3 immer positiv werten", 0);
  static const char* const captions[8] = {"Joker",        "Fertigmachen Bonus", "Hand fertigmachen Bonus",
                                          "Rote 3 Bonus", "4x Rote 3 Bonus",    "Unechter Canasta",
                                          "Echter Canasta", "Wilder Canasta"};
  for (int i = 0; i < 8; ++i) {
    // Two columns of four: i = 5 lands in the right column at x 335, on its second line at y 225 +
    // 35 = 260.
    const int32_t x = i < 4 ? 75 : 335, y = 225 + 35 * (i % 4);
    e.valuelabels[size_t(i)] = label(app, x, y, captions[i]);
    e.values[size_t(i)] = app.addelement(korvex::et_textfield, x + 165, y + 4, scoringpresets()[size_t(i)], 70, 0, 24.0f, 1.0f);
  }
  exclusive(app, "Spieldauer", {e.gamesbox, e.pointsbox});
  app.attachchild(e.gamesbox, e.games);
  app.attachchild(e.pointsbox, e.points);
  // The preset: a random first dealer, clockwise after it, two packs, to 5000 points.
  const std::pair<int32_t, int32_t> first[] = {{e.dealer, 1},  {e.nextdealer, 5}, {e.packs, 2},
                                               {e.games, 16},  {e.points, 7},     {e.startcards, 1},
                                               {e.draws, 1}};
  for (const auto& [el, top] : first) app.settopindex(d, el, top);
  const int32_t tabs = page.maketabs();
  if (tabs > 0) {
    const int32_t frame = app.addelement(korvex::et_group, 53, 205, "Abrechnung", 531, 184, 0.0f, 1.0f);
    app.element(d, frame).page = 3;
    app.attachchild(tabs, frame);
  }
  // Four seats (the shared player-count row comes with the tabs).
  if (const int32_t seats = playersrow(app, d); seats > 0) app.settopindex(d, seats, 3);
  // Element 0 counts as a change of the seats, the one case that checks dealer, packs and teams
  // together, so the page opens with consistent rows. It has to follow the presets and the player
  // count, which it reads.
  optionschanged(0, 0);
}

void optionlayout(central::TOptionLayout& l) {
  // The scoring values and the second reset button lie on the third page.
  l.third = {46, 61};
  l.extrabutton = "Abrechnung";
  l.playercounts = 2;
}

// Copies the rows into a TOptionState, lets fitoptions correct it for the row that changed and
// writes the result back. A nonzero direction moves an impossible dealer down the list.
void optionschanged(int element, int direction) {
  korvex::TKVXApplication* app = dialogapp();
  if (!app) return;
  TOptionElements& e = optionelements();
  const int32_t d = e.dialog;
  const int32_t playerlist = playersrow(*app, d);
  const int32_t parent = element > 0 && app->haselement(d, element) ? app->element(d, element).parent : 0;
  // A change that names a child of a list counts for the list itself. The test for el > 0 keeps a
  // row that was not made from matching element 0 or a parent of 0.
  const auto is = [&](int32_t el) { return el > 0 && (element == el || parent == el); };
  TOptionState s;
  s.players = players(*app);
  s.firstdealer = app->gettopindex(d, e.dealer);
  s.packs = app->gettopindex(d, e.packs);
  s.team = ticked(*app, e.team);
  s.running = central::screenmode() != 0;
  TOptionRow changed = TOptionRow::none;
  if (is(e.dealer)) changed = TOptionRow::dealer;
  if (is(e.packs)) changed = TOptionRow::packs;
  if (is(e.team)) changed = TOptionRow::team;
  if (element == 0 || is(playerlist)) changed = TOptionRow::seats;
  fitoptions(s, changed, direction != 0);
  app->settopindex(d, e.dealer, s.firstdealer);
  app->settopindex(d, e.packs, s.packs);
  // fitoptions works out teamenabled only for these two changes; after a change of dealer or packs
  // it is still false and would grey out the team box.
  if (changed == TOptionRow::seats || changed == TOptionRow::team) {
    app->setenabled(d, e.team, s.teamenabled ? 1 : 0);
    // fitoptions can clear the team setting but never sets it, so unticking is the only correction
    // needed.
    if (!s.team) app->setchecked(d, e.team, 0);
  }
  // The wild canasta's bonus keeps its preset.
  app->setenabled(d, e.values[7], 0);
  app->setenabled(d, e.valuelabels[7], 1);
}

void readoptions() {
  central::TCanastaBlock& b = block();
  korvex::TKVXApplication* app = dialogapp();
  if (!app) {
    // With no dialog the options already in the block stand, and the hand size follows from them.
    b.cardsperhand = defaultdeal();
    return;
  }
  const TOptionElements& e = optionelements();
  const int32_t d = e.dialog;
  glu::playercount() = players(*app);
  central::cg().players = glu::playercount();
  b.firstdealer = std::clamp(app->gettopindex(d, e.dealer), 1, 7);
  b.nextdealer = std::clamp(app->gettopindex(d, e.nextdealer), 1, 7);
  b.packs = std::clamp(app->gettopindex(d, e.packs), 1, 3);
  b.teamplay = ticked(*app, e.team) ? 1 : 0;
  b.negativewithout = ticked(*app, e.negative) ? 1 : 0;
  b.wildcanastas = ticked(*app, e.wild) ? 1 : 0;
  b.redalwayspositive = ticked(*app, e.redpositive) ? 1 : 0;
  b.alwaysfrozen = ticked(*app, e.frozen) ? 1 : 0;
  b.gamelimit = leadingnumber(app->getitemtext(d, e.games));
  b.pointlimit = leadingnumber(app->getitemtext(d, e.points));
  // 99999 is leadingnumber's answer for "Keine Grenze"; for the points it becomes 0 before
  // readlimitoption gets both limits.
  if (b.pointlimit == 99999) b.pointlimit = 0;
  central::cg().readlimitoption(b.gamelimit, b.pointlimit, e.games, central::gidcanasta);
  int32_t* values[8] = {&b.jokervalue,    &b.outbonus,   &b.concealedbonus, &b.redthreebonus,
                        &b.fourredbonus, &b.mixedbonus, &b.naturalbonus,   &b.wildbonus};
  for (size_t i = 0; i < 8; ++i) {
    // A text that does not start with a digit gives 99999 and takes its preset: "abc" for the
    // joker becomes 50, while "120x" is read as 120.
    const int v = leadingnumber(app->getcaptionraw(d, e.values[i]));
    *values[i] = v == 99999 ? leadingnumber(scoringpresets()[i]) : v;
  }
  b.drawcount = app->gettopindex(d, e.draws) == 2 ? 2 : 1;
  const int start = app->gettopindex(d, e.startcards);
  // Entry 2 gives 8 cards and entry 10 gives 16; "Standard" stores 0, which leaves the number to
  // defaultdeal.
  b.startcards = start >= 2 && start <= 10 ? start + 6 : 0;
  // Comes last because defaultdeal reads the packs and startcards stored above.
  b.cardsperhand = defaultdeal();
}

}  // namespace canasta
