// Mau Mau's option page: the dealer, the deck, the cards dealt, the scoring, the match length,
// the cards of the roles, stacked draw and skip cards, the sort order, the rebuilt stock, the
// last-card announcement and the seats; the rows kept consistent while the player edits them,
// and the options read at a new match.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/central.h"
#include "core/glu.h"
#include "core/gtool_cardnames.h"
#include "core/netport.h"
#include "core/optionpage.h"
#include "core/outside.h"
#include "core/world.h"
#include "framework/korvex.h"
#include "games/maumau/maumau.h"

namespace maumau {

namespace {

using namespace central::optionrows;


// Positions 1..12 of a role row name the cards A, 2 .. 6, 7, 9, 10, J, Q, K; 13 is none.
constexpr int nonepos = 13;

std::vector<std::string> cardlist() {
  std::vector<std::string> out;
  for (int pos = 1; pos < nonepos; ++pos) out.push_back(gtool::rankname(typen::TCard{uint8_t(listtorank(pos)), 1, 0}));
  out.push_back(central::linktext("*Keine"));
  return out;
}

const std::vector<std::string>& roundlist() {
  static const std::vector<std::string> items = {
      "1 Runde",   "2 Runden",  "3 Runden",  "6 Runden",  "9 Runden",  "10 Runden",  "12 Runden",   "15 Runden",
      "18 Runden", "20 Runden", "25 Runden", "30 Runden", "36 Runden", "50 Runden", "100 Runden", "Keine Grenze"};
  return items;
}

const std::vector<std::string>& pointlist() {
  static const std::vector<std::string> items = {
      "100 Punkte",  "150 Punkte",  "200 Punkte",  "250 Punkte",  "300 Punkte",  "400 Punkte",   "500 Punkte",
      "600 Punkte",  "800 Punkte",  "1000 Punkte", "1200 Punkte", "1500 Punkte", "2000 Punkte", "Keine Grenze"};
  return items;
}

korvex::TKVXApplication* dialogapp() {
  korvex::TKVXApplication* app = central::links().app;
  const TOptionElements& e = optionelements();
  return app && e.dialog > 0 && app->diags.valid(e.dialog) && e.dealer > 0 ? app : nullptr;
}

// The fixed wish card by its name in the current card style.
std::string wishcardtext() {
  return "Karte \"Farbe wählen\": " + gtool::rankname(typen::TCard{typen::r8, 1, 0}) + " (immer)";
}

// The role rows' card names in the current card style; their positions stay.
void fillcardlists(korvex::TKVXApplication& app) {
  const TOptionElements& e = optionelements();
  const int32_t before = app.seldialog;
  app.selectdialog(e.dialog);
  const std::vector<std::string> names = cardlist();
  for (const int32_t row : e.roles) {
    const int32_t pos = app.gettopindex(e.dialog, row);
    app.clearlist(e.dialog, row, 0);
    for (const std::string& name : names) app.addstring(row, name, 0);
    app.settopindex(e.dialog, row, std::clamp(pos, 1, nonepos));
  }
  if (before > 0) app.selectdialog(before);
}

// A row of one line: its caption, its list beside it.
int32_t row(korvex::TKVXApplication& app, int32_t x, int32_t y, const std::string& caption,
            const std::vector<std::string>& items, int32_t* labelout = nullptr) {
  const int32_t l = label(app, x, y, caption);
  if (labelout) *labelout = l;
  return selector(app, x + 150, y + 5, 130, items);
}

// A row of two lines, for the narrow right column: its caption above, its list below, clear
// of the caption's letters.
int32_t tallrow(korvex::TKVXApplication& app, int32_t x, int32_t y, const std::string& caption,
                const std::vector<std::string>& items, int32_t* labelout = nullptr) {
  const int32_t l = label(app, x, y, caption);
  if (labelout) *labelout = l;
  return selector(app, x, y + 24, 150, items);
}

// A row for a long caption that takes the page's width: the list on the line below it.
int32_t widerow(korvex::TKVXApplication& app, int32_t y, const std::string& caption,
                const std::vector<std::string>& items, int32_t* labelout = nullptr) {
  const int32_t l = label(app, 45, y, caption);
  if (labelout) *labelout = l;
  return selector(app, 140, y + 22, 215, items);
}

}  // namespace

TOptionElements& optionelements() { return central::world().part<TOptionElements>(); }

void optionpage(central::TOptionPage& page) {
  korvex::TKVXApplication& app = *page.app;
  const int32_t d = page.dialog;
  TOptionElements& e = optionelements();
  e.dialog = d;
  // The reset button stands in the right column under the roles' cards: the bottom rows'
  // long check-box texts take the page's width.
  page.resetbutton = page.button(410, 300, 175, 40, "Standardregeln");
  std::vector<std::string> dealers = {"Zufall"};
  for (int s = 1; s <= 6; ++s) dealers.push_back("Spieler " + std::to_string(s));
  // The left column: the table and the deal.
  e.dealer = row(app, 45, 108, "Kartengeber", dealers);
  // The packs by the cards the game deals from them.
  e.sets = row(app, 45, 134, "Kartenblatt",
               {std::to_string(packsize(1)) + " Karten", std::to_string(packsize(2)) + " Karten"});
  e.handsize = row(app, 45, 160, "Startkarten", {"3 Karten", "4 Karten", "5 Karten", "6 Karten", "7 Karten"});
  e.scoring = row(app, 45, 186, "Punkte-Wertung", {"Positiv", "Negativ"});
  e.seats = row(app, 45, 212, "Spielerzahl", {"2 Spieler", "3 Spieler", "4 Spieler", "5 Spieler", "6 Spieler"});
  // The match's length (the shared layout moves both rows to the general page).
  e.gamesbox = check(app, 60, 115, "Rundenzahl", 1);
  e.games = selector(app, 250, 120, 170, roundlist());
  e.pointsbox = check(app, 60, 155, "Bis Punktzahl", 0);
  e.points = selector(app, 250, 160, 170, pointlist());
  exclusive(app, "Spieldauer", {e.gamesbox, e.pointsbox});
  app.attachchild(e.gamesbox, e.games);
  app.attachchild(e.pointsbox, e.points);
  // The right column: the cards of the roles; below both columns their stacking, whose
  // captions take the page's width, then the stock and the announcement above the reset
  // button.
  const std::vector<std::string> cards = cardlist();
  e.roles[0] = tallrow(app, 380, 105, "Karte \"2 Ziehen\"", cards);
  e.roles[1] = tallrow(app, 380, 156, "Karte \"Aussetzen\"", cards);
  e.roles[3] = tallrow(app, 380, 207, "Karte \"Richtungswechsel\"", cards);
  e.drawsstack = widerow(app, 270, "Mehrere \"2 Ziehen\"-Karten aufeinander gelegt",
                         {"Nur 2 Karten ziehen", "4,6 usw. Karten ziehen"}, &e.drawslabel);
  e.skipsstack = widerow(app, 319, "Mehrere \"Aussetzen\"-Karten aufeinander gel.",
                         {"Nur einer setzt aus", "Mehrere setzen aus"}, &e.skipslabel);
  e.sortby = row(app, 45, 238, "Sortieren nach", {"Kartenfarbe", "Kartenwert"});
  e.rebuild = check(app, 60, 367, "Karten neu mischen, wenn der Stapel aufgebraucht ist", 1);
  e.announce = check(app, 60, 395, "Wer die letzte Karte nicht ankündigt, muss 2 Karten ziehen", 1);
  // The fixed rules: the wish card is the 8, no card plays again, an 8 may go on an 8.
  int32_t wishlabel = 0, againlabel = 0;
  e.roles[2] = tallrow(app, 380, 110, "Karte \"Farbe wählen\"", cards, &wishlabel);
  e.roles[4] = tallrow(app, 380, 160, "Karte \"Nochmal ablegen\"", cards, &againlabel);
  e.wildonwild = check(app, 60, 430, "Bube darf auf Bube gelegt werden", 1);
  // The rules page names the wish card with the other roles' cards, in one line under them
  // (a second line would meet the arrows of the stacking row below).
  e.wishcard = label(app, 380, 258, wishcardtext());
  // The preset: ten games, the 7 draws two, the ace skips, the 9 reverses, draws add up,
  // four seats.
  const std::pair<int32_t, int32_t> first[] = {{e.dealer, 1},    {e.sets, 1},     {e.handsize, 3},  {e.scoring, 1},
                                               {e.seats, 3},     {e.games, 6},    {e.points, 3},    {e.roles[0], 7},
                                               {e.roles[1], 1},  {e.roles[2], 13}, {e.roles[3], 8}, {e.roles[4], 13},
                                               {e.drawsstack, 2}, {e.skipsstack, 1}, {e.sortby, 1}};
  for (const auto& [el, top] : first) app.settopindex(d, el, top);
  page.maketabs();
  // Page 3 has no button: its rules stay as set.
  for (const int32_t fixed : {wishlabel, e.roles[2], againlabel, e.roles[4], e.wildonwild}) app.element(d, fixed).page = 3;
}

void sortbutton(bool byrank) {
  setsortorder(byrank);
  const TOptionElements& e = optionelements();
  if (korvex::TKVXApplication* app = dialogapp(); app && e.sortby > 0) app->settopindex(e.dialog, e.sortby, byrank ? 2 : 1);
}

void optionschanged(int element, int backwards) {
  korvex::TKVXApplication* app = dialogapp();
  if (!app) return;
  const TOptionElements& e = optionelements();
  const int32_t d = e.dialog;
  if (element == 0) {
    fillcardlists(*app);
    if (e.wishcard > 0) app->setcaption(d, e.wishcard, wishcardtext());
  }
  // The element itself or the arrow of its list.
  const int32_t parent = element > 0 && app->haselement(d, element) ? app->element(d, element).parent : 0;
  const auto is = [&](int32_t el) { return el > 0 && (element == el || parent == el); };
  // The sort row applies at once to a running game of Mau Mau.
  if (central::cg().gameid == central::gidmaumau) setsortorder(app->gettopindex(d, e.sortby) == 2);
  if (is(e.dealer) || is(e.seats) || element == 0) {
    const int seats = std::clamp(app->gettopindex(d, e.seats) + 1, 2, 6);
    app->settopindex(d, e.dealer, fitdealer(app->gettopindex(d, e.dealer), seats, backwards != 0));
  }
  for (int r = 0; r < 5; ++r)
    if (is(e.roles[size_t(r)])) {
      std::array<int, 5> pos{};
      for (int k = 0; k < 5; ++k) pos[size_t(k)] = app->gettopindex(d, e.roles[size_t(k)]);
      uniqueroles(pos, r, backwards != 0);
      app->settopindex(d, e.roles[size_t(r)], pos[size_t(r)]);
    }
  // The wild-card box names the 8, the wish card whatever the row shows.
  const std::string eight = gtool::rankname(typen::TCard{typen::r8, 1, 0});
  app->setcaption(d, e.wildonwild, eight + central::linktext("f_maumauoption1") + eight);
  app->setenabled(d, e.wildonwild, central::isnetgame() ? 0 : 1);
  // Stacking rows only for roles that some card has.
  app->setenabled(d, e.drawslabel, app->gettopindex(d, e.roles[0]) < nonepos);
  app->setenabled(d, e.drawsstack, app->gettopindex(d, e.roles[0]) < nonepos);
  app->setenabled(d, e.skipslabel, app->gettopindex(d, e.roles[1]) < nonepos);
  app->setenabled(d, e.skipsstack, app->gettopindex(d, e.roles[1]) < nonepos);
}

void readoptions() {
  korvex::TKVXApplication* app = dialogapp();
  if (!app) return;
  const TOptionElements& e = optionelements();
  const int32_t d = e.dialog;
  TMaumauBlock& b = block();
  for (int r = 0; r < 5; ++r) {
    const int pos = app->gettopindex(d, e.roles[size_t(r)]);
    b.roles[size_t(r)] = pos >= 1 && pos < nonepos ? listtorank(pos) : -1;
  }
  b.roles[2] = typen::r8;
  b.dealerchoice = std::clamp(app->gettopindex(d, e.dealer), 1, 7);
  b.sets = std::clamp(app->gettopindex(d, e.sets), 1, 2);
  b.handsize = std::clamp(app->gettopindex(d, e.handsize) + 2, 3, 7);
  b.pluspoints = app->gettopindex(d, e.scoring) == 1 ? 1 : 0;
  b.gamelimit = parselimit(app->getitemtext(d, e.games));
  b.pointlimit = parselimit(app->getitemtext(d, e.points));
  if (b.pointlimit == 99999) b.pointlimit = 0;
  central::cg().readlimitoption(b.gamelimit, b.pointlimit, e.games, central::gidmaumau);
  b.drawsstack = app->gettopindex(d, e.drawsstack) == 2 ? 1 : 0;
  b.skipsstack = app->gettopindex(d, e.skipsstack) == 2 ? 1 : 0;
  b.wildonwild = app->ischecked(d, e.wildonwild) ? 1 : 0;
  b.sortbyrank = app->gettopindex(d, e.sortby) == 2 ? 1 : 0;
  b.rebuild = app->ischecked(d, e.rebuild) ? 1 : 0;
  b.announce = app->ischecked(d, e.announce) ? 1 : 0;
  glu::playercount() = std::clamp(app->gettopindex(d, e.seats) + 1, 2, 6);
  central::cg().players = glu::playercount();
}

}  // namespace maumau
