// The option dialog of Texas Hold'em Poker: its elements, the options read from it at a new
// match, written back to it (a loaded game) and refreshed while the player changes them.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/central.h"
#include "core/netport.h"
#include "core/optionpage.h"
#include "core/outside.h"
#include "core/world.h"
#include "framework/korvex.h"
#include "games/chips/pokerchips.h"
#include "games/poker/pokerhand.h"
#include "games/poker/pokerflow.h"
#include "games/poker/pokermatch.h"

namespace poker {

namespace {

using namespace central::optionrows;

// The start chips and the big blinds the lists offer, and the blind intervals ("Nie" first).
constexpr std::array<int32_t, 3> startlist = {100, 200, 500};
constexpr std::array<int32_t, 3> blindlist = {2, 4, 10};
constexpr std::array<int32_t, 7> intervallist = {100000, 7, 10, 15, 20, 25, 30};

const char* const germancaption = "Abk\xFCrzungen verwenden (z.B. \"Paar K\" statt \"Paar K\xF6nig\")";
const char* const englishcaption = "Abk\xFCrzungen verwenden (z.B. \"Paar K\" statt \"Pair King\")";

struct TPokerOptionElements {
  int32_t dialog = 0, start = 0, blinds = 0, interval = 0, currency = 0, seats = 0;
  int32_t english = 0, abbreviation = 0, speed = 0;
};
TPokerOptionElements& elements() { return central::world().part<TPokerOptionElements>(); }

korvex::TKVXApplication* dialogapp(int32_t& d) {
  korvex::TKVXApplication* app = central::links().app;
  d = central::form().optiondialog(central::gidpoker);
  if (!app || d <= 0 || !app->diags.valid(d) || elements().start <= 0) return nullptr;
  return app;
}

template <size_t N>
int entryof(const std::array<int32_t, N>& list, int32_t value) {
  const auto at = std::find(list.begin(), list.end(), value);
  return at == list.end() ? int(N) : int(at - list.begin()) + 1;
}

std::vector<std::string> startitems(int currency) {
  std::vector<std::string> out;
  for (const int32_t v : startlist) out.push_back(pokerchips::moneytext(v, currency, currency == 1));
  return out;
}

std::vector<std::string> blinditems(int currency) {
  std::vector<std::string> out;
  for (const int32_t v : blindlist)
    out.push_back(pokerchips::moneytext(v, currency, currency == 1) + " (B), " +
                  pokerchips::moneytext(v / 2, currency, currency == 1) + " (S)");
  return out;
}

// Refills a list with `items`, keeping the entry shown.
void refill(korvex::TKVXApplication& app, int32_t d, int32_t list, const std::vector<std::string>& items) {
  const int top = app.gettopindex(d, list);
  const int32_t was = app.seldialog;
  app.clearlist(d, list, 0);
  app.seldialog = d;
  for (const std::string& item : items) app.addstring(list, item, 0);
  app.seldialog = was;
  app.settopindex(d, list, std::clamp(top, 1, int(items.size())));
}

}  // namespace

void optionpage(central::TOptionPage& page) {
  korvex::TKVXApplication& app = *page.app;
  const int32_t d = page.dialog;
  TPokerOptionElements& e = elements();
  e.dialog = d;
  // The dialog is built with the values of Standard No Limit, which its reset button loads.
  page.resetbutton = page.button(340, 407, 220, 40, "Standardregeln");
  const int currency = 2;
  label(app, 35, 110, "Startguthaben");
  e.start = selector(app, 170, 115, 190, startitems(currency));
  label(app, 35, 145, "Blinds");
  e.blinds = selector(app, 170, 150, 190, blinditems(currency));
  label(app, 35, 180, "Blinds erh\xF6hen");
  e.interval = selector(app, 170, 185, 190,
                        {"Nie", "Alle 7 Spiele", "Alle 10 Spiele", "Alle 15 Spiele", "Alle 20 Spiele",
                         "Alle 25 Spiele", "Alle 30 Spiele"});
  label(app, 35, 215, "Spielw\xE4hrung");
  e.currency = selector(app, 170, 220, 190, {"Eurom\xFCnzen", "Chips (Euro)", "Chips (Dollar)"});
  label(app, 35, 250, "Spielerzahl");
  e.seats = selector(app, 170, 255, 190, {"2 Spieler", "3 Spieler", "4 Spieler", "5 Spieler", "6 Spieler"});
  // The selectors are wide enough for the longest blinds between their arrows in the
  // narrowed layout of wide windows. The two long check-box texts take the page's whole
  // width below the selectors, and the speed's long label its own row below them: beside
  // the selectors it ran past the page's frame.
  e.english = check(app, 35, 295, "Offizielle Pokerbegriffe verwenden (Englisch)", 0);
  e.abbreviation = check(app, 35, 330, germancaption, 1);
  label(app, 35, 370, "Geschwindigkeit, wenn man gepasst hat");
  e.speed = selector(app, 300, 375, 160, {"Normal", "Doppelt", "Dreifach"});
  for (const auto& [el, top] :
       {std::pair{e.start, 2}, {e.blinds, 1}, {e.interval, 3}, {e.currency, 2}, {e.seats, 5}, {e.speed, 1}})
    app.settopindex(d, el, top);
  page.maketabs();
}

void readfromdialog() {
  central::TPokerBlock& b = block();
  pokerchips::TChipOptions& o = pokerchips::chipoptions();
  int32_t d = 0;
  korvex::TKVXApplication* app = dialogapp(d);
  if (!app || central::isnetgame()) return;
  const TPokerOptionElements& e = elements();
  b.seats = std::clamp(app->gettopindex(d, e.seats) + 1, 2, 6);
  o.pokercurrency = std::clamp(app->gettopindex(d, e.currency), 1, 3);
  const int start = app->gettopindex(d, e.start);
  b.startchips = start == 1 ? 100 : start == 2 ? 200 : 500;
  const int blind = app->gettopindex(d, e.blinds);
  b.bigblindstart = blind == 1 ? 2 : blind == 2 ? 4 : 10;
  const int interval = app->gettopindex(d, e.interval);
  b.blindinterval = interval >= 1 && interval <= 6 ? intervallist[size_t(interval - 1)] : 30;
  o.abbreviation = app->ischecked(d, e.abbreviation) ? 2 : 3;
  b.speed = std::clamp(app->gettopindex(d, e.speed), 1, 3);
  b.germanterms = app->ischecked(d, e.english) ? 0 : 1;
}

void writeoptions() {
  const central::TPokerBlock& b = block();
  const pokerchips::TChipOptions& o = pokerchips::chipoptions();
  int32_t d = 0;
  korvex::TKVXApplication* app = dialogapp(d);
  if (!app) return;
  const TPokerOptionElements& e = elements();
  app->setchecked(d, e.abbreviation, o.abbreviation == 2 ? 1 : 0);
  app->settopindex(d, e.speed, std::clamp(b.speed, 1, 3));
  app->setchecked(d, e.english, b.germanterms ? 0 : 1);
  app->settopindex(d, e.currency, std::clamp(o.pokercurrency, 1, 3));
  app->settopindex(d, e.seats, std::clamp(b.seats, 2, 6) - 1);
  app->settopindex(d, e.start, entryof(startlist, b.startchips));
  app->settopindex(d, e.blinds, entryof(blindlist, b.bigblindstart));
  app->settopindex(d, e.interval, entryof(intervallist, b.blindinterval));
  optionschanged(0, 0);
}

void optionschanged(int element, int) {
  int32_t d = 0;
  korvex::TKVXApplication* app = dialogapp(d);
  if (!app) return;
  const TPokerOptionElements& e = elements();
  central::TPokerBlock& b = block();
  pokerchips::TChipOptions& o = pokerchips::chipoptions();
  // The money lists follow the currency chosen.
  const int currency = std::clamp(app->gettopindex(d, e.currency), 1, 3);
  refill(*app, d, e.start, startitems(currency));
  refill(*app, d, e.blinds, blinditems(currency));
  // The hand names and the pace while seat 1 is out take effect at once.
  o.abbreviation = app->ischecked(d, e.abbreviation) ? 2 : 3;
  b.abbreviation = o.abbreviation;
  b.speed = std::clamp(app->gettopindex(d, e.speed), 1, 3);
  const bool german = !app->ischecked(d, e.english);
  if (element == e.english && element > 0) {
    b.germanterms = german ? 1 : 0;
    if (central::cg().gameid == central::gidpoker && central::screenmode() != 0) updatedisplay();
  }
  app->setcaption(d, e.abbreviation, german ? germancaption : englishcaption);
  // What a match reads at its start stays locked while one runs; the terms, the
  // abbreviations and the pace take effect at once and stay free.
  const uint8_t free = central::screenmode() == 0 ? 1 : 0;
  for (const int32_t el : {e.start, e.blinds, e.interval, e.currency, e.seats}) app->setenabled(d, el, free);
}

}  // namespace poker
