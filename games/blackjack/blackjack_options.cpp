// The option dialogs of Blackjack and 17 und 4, the options read from them at a new match, and
// the self-play's table and check.
#include <algorithm>
#include <charconv>
#include <string>
#include <utility>
#include <vector>

#include "core/central.h"
#include "core/glu.h"
#include "core/lessontable.h"
#include "core/netport.h"
#include "core/optionpage.h"
#include "core/outside.h"
#include "core/world.h"
#include "framework/korvex.h"
#include "games/blackjack/blackjack.h"
#include "games/poker/pokerhand.h"

namespace blackjack {

namespace {

using namespace central::optionrows;

struct TElements {
  int32_t dialog = 0, packs = 0, start = 0, currency = 0, least = 0, most = 0, second = 0;
  int32_t soft17 = 0, reshuffle = 0, doubling = 0, twoaces = 0, games = 0, seats = 0;
};
struct TOptionDialogs {
  TElements blackjack, siebzehnundvier;
};
TElements& elements(bool small) {
  TOptionDialogs& d = central::world().part<TOptionDialogs>();
  return small ? d.siebzehnundvier : d.blackjack;
}

const std::vector<std::string>& roundlimits() {
  static const std::vector<std::string> items = {
      "1 Runde",   "2 Runden",  "3 Runden",  "6 Runden",  "9 Runden",  "10 Runden",  "12 Runden",   "15 Runden",
      "18 Runden", "20 Runden", "25 Runden", "30 Runden", "36 Runden", "50 Runden", "100 Runden", "Keine Grenze"};
  return items;
}

int32_t leadingnumber(const std::string& text) {
  int32_t value = 0;
  const auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), value);
  return err == std::errc() && end != text.data() && value > 0 ? value : 99999;
}

// The dialogs are built before any game runs: their amounts are written in Blackjack's own
// money, in the currency of the chip options.
std::string optionmoney(int32_t amount) {
  const int currency = pokerchips::chipoptions().blackjackcurrency;
  return pokerchips::moneytext(amount, currency, currency == 1);
}

std::vector<std::string> betlist(bool small, bool most) {
  std::vector<std::string> out;
  const int choices = most || small ? 5 : 6;
  for (int c = 1; c <= choices; ++c) out.push_back(optionmoney(most ? maxbet(c, small) : minbet(c, small)));
  if (most && !small) out.push_back(central::linktext("f_unbegrenzt"));
  return out;
}

// The start-chip and bet lists of the page written anew in the currency chosen, each keeping
// the place it shows.
void moneylists(korvex::TKVXApplication& app, const TElements& e, bool small) {
  std::vector<std::string> starts;
  for (int32_t v : {100, 200, 400, 800}) starts.push_back(optionmoney(v));
  const std::pair<int32_t, std::vector<std::string>> lists[] = {
      {e.start, starts}, {e.least, betlist(small, false)}, {e.most, betlist(small, true)}};
  const int32_t was = app.seldialog;
  app.seldialog = e.dialog;
  for (const auto& [list, items] : lists) {
    const int top = app.gettopindex(e.dialog, list);
    app.clearlist(e.dialog, list, 0);
    for (const std::string& item : items) app.addstring(list, item, 0);
    app.settopindex(e.dialog, list, std::clamp(top, 1, int(items.size())));
  }
  app.seldialog = was;
}

// The variant's page when it is built and the currency row has its list, else none.
const TElements* page(korvex::TKVXApplication*& app, bool small) {
  app = central::links().app;
  const TElements& e = elements(small);
  const int d = central::form().optiondialog(small ? central::gid174 : central::gidblackjack);
  if (!app || d <= 0 || d != e.dialog || !app->diags.valid(d) || e.currency <= 0) return nullptr;
  return &e;
}

// The currency row into the chip options Blackjack and 17 und 4 share.
void readcurrency(korvex::TKVXApplication& app, const TElements& e) {
  pokerchips::chipoptions().blackjackcurrency = std::clamp(app.gettopindex(e.dialog, e.currency), 1, 3);
}

void makepage(central::TOptionPage& page, bool small) {
  korvex::TKVXApplication& app = *page.app;
  const int32_t d = page.dialog;
  TElements& e = elements(small);
  e.dialog = d;
  // The rules' check boxes have rows of their own under the lists, where their texts stay
  // inside the page's frame and left of the reset button.
  page.resetbutton = page.button(350, 407, 210, 40, "Standardregeln");
  label(app, 35, 110, "Kartenblatt");
  e.packs = selector(app, 185, 115, 170,
                     small ? std::vector<std::string>{"1 Satz (32 Karten)", "2 Sätze (64 Karten)", "3 Sätze (96 Karten)"}
                           : std::vector<std::string>{"1 Satz (52 Karten)", "2 Sätze (104 Karten)", "3 Sätze (156 Karten)"});
  label(app, 35, 145, "Startguthaben");
  std::vector<std::string> starts;
  for (int32_t v : {100, 200, 400, 800}) starts.push_back(optionmoney(v));
  e.start = selector(app, 185, 150, 170, starts);
  label(app, 35, 180, "Spielwährung");
  e.currency = selector(app, 185, 185, 170, {"Euromünzen", "Chips (Euro)", "Chips (Dollar)"});
  label(app, 35, 215, "Mindesteinsatz");
  e.least = selector(app, 185, 220, 170, betlist(small, false));
  label(app, 35, 250, "Höchsteinsatz");
  e.most = selector(app, 185, 255, 170, betlist(small, true));
  if (small) {
    // The bank stays the middle seat: the dealer's change has no other rule.
    label(app, 35, 285, "Dealer wechselt");
    e.second = selector(app, 185, 290, 170,
                        {"Nur wenn D. pleite ist", "Alle 3 Runden", "Alle 5 Runden", "Alle 10 Runden"});
    app.element(d, e.second).enabled = false;
    e.twoaces = check(app, 35, 395, "Zwei Asse gewinnen doppelt   ", 1);
  } else {
    label(app, 35, 285, "Zweite Karte");
    e.second = selector(app, 185, 290, 170, {"Bei allen offen", "Bei Dealer verdeckt", "Bei allen verdeckt"});
    // The soft-17 rule's caption is too long for the column beside the lists: it has the
    // row under them; the short rules stand left of the reset button.
    e.soft17 = check(app, 35, 322, "Dealer zieht bei \"Soft 17\" (As und 6) keine weitere Karte   ", 1);
    e.doubling = check(app, 35, 395, "Verdoppeln erlaubt  ", 1);
  }
  e.reshuffle = check(app, 35, 425, "Stapel vor jedem Spiel mischen   ", 0);
  label(app, 35, 320, "Rundenzahl");
  e.games = selector(app, 185, 325, 170, roundlimits());
  label(app, 35, 355, "Spielerzahl");
  e.seats = selector(app, 185, 360, 170, {"2 Spieler", "3 Spieler", "4 Spieler", "5 Spieler", "6 Spieler"});

  for (const auto& [el, top] : {std::pair{e.packs, 1}, {e.start, 2}, {e.currency, 2}, {e.least, 2}, {e.most, 2},
                                {e.second, small ? 1 : 2}, {e.games, 16}, {e.seats, 4}})
    app.settopindex(d, el, top);
  page.maketabs();
}

}  // namespace

void optionpage(central::TOptionPage& page) { makepage(page, false); }
void optionpage174(central::TOptionPage& page) { makepage(page, true); }

void readoptions() {
  central::TBlackjackBlock& b = block();
  const bool small = smallgame();
  korvex::TKVXApplication* app = central::links().app;
  const TElements& e = elements(small);
  const int d = central::form().optiondialog(small ? central::gid174 : central::gidblackjack);
  if (!central::isnetgame() && app && d > 0 && app->diags.valid(d) && e.packs > 0) {
    b.packs = std::clamp(app->gettopindex(d, e.packs), 1, 3);
    const int start = app->gettopindex(d, e.start);
    b.startchips = start == 1 ? 100 : start == 2 ? 200 : start == 3 ? 400 : 800;
    const int least = app->gettopindex(d, e.least), most = app->gettopindex(d, e.most);
    if (least >= 1 && least <= (small ? 5 : 6)) b.minbet = minbet(least, small);
    if (most >= 1 && most <= (small ? 5 : 6)) b.maxbet = maxbet(most, small);
    b.reshuffle = app->ischecked(d, e.reshuffle) ? 1 : 0;
    b.gamelimit = leadingnumber(app->getitemtext(d, e.games));
    b.seats = std::clamp(app->gettopindex(d, e.seats) + 1, 2, 6);
    readcurrency(*app, e);
    if (small) {
      b.twoaces = app->ischecked(d, e.twoaces) ? 1 : 0;
    } else {
      b.shown = std::clamp(app->gettopindex(d, e.second), 1, 3);
      b.soft17 = app->ischecked(d, e.soft17) ? 0 : 1;
      b.doubling = app->ischecked(d, e.doubling) ? 1 : 0;
    }
  }
  // The lessons are written for one table whatever the player chose: five seats (or the
  // count the script set), two packs, 200 to start with, bets of 4 to 20, doubling allowed,
  // no fresh shoe every game.
  if (central::cg().gs.tutorial && !central::isnetgame()) {
    b.seats = central::lessonseats(2, 6);
    b.packs = 2;
    b.startchips = 200;
    b.gamelimit = 99999;
    b.minbet = 4;
    b.maxbet = 20;
    b.soft17 = 0;
    b.doubling = 1;
    b.reshuffle = 0;
  }
  if (small) {
    b.shown = 3;
    b.soft17 = 0;
    b.doubling = 0;
  } else {
    b.twoaces = 0;
  }
  b.packs = std::clamp(b.packs, 1, 3);
  b.seats = std::clamp(b.seats, 2, 6);
}

void optionschanged(bool small, int element) {
  if (central::isnetgame()) return;
  korvex::TKVXApplication* app = nullptr;
  const TElements* e = page(app, small);
  if (!e) return;
  const int32_t parent = element > 0 && app->haselement(e->dialog, element) ? app->element(e->dialog, element).parent : 0;
  if (element != 0 && element != e->currency && parent != e->currency) return;
  readcurrency(*app, *e);
  moneylists(*app, *e, small);
}

void selfplaytable() {
  // Matches of 100 games one after the other: Blackjack at five seats; 17 und 4 at six seats
  // and at two (a seat against the dealer) in turn. The bet limits and packs by the game, the
  // rules of the single game in turn by the game count. Every seat is the computer's.
  central::TBlackjackBlock& b = block();
  const central::TGameState& gs = central::cg().gs;
  const bool small = smallgame();
  if (gs.gamecount == 0 || gs.matchover) {
    // The run's first match has six seats, every later one the other count.
    const bool first = gs.gamecount == 0 && !gs.matchover;
    b.seats = !small ? 5 : (first || b.seats != 6 ? 6 : 2);
    b.packs = small ? 2 : 3;
    b.startchips = 200;
    b.minbet = minbet(2, small);
    b.maxbet = maxbet(3, small);
    b.gamelimit = 100;
    central::cg().players = b.seats;
    glu::playercount() = b.seats;
  }
  const int g = gs.matchover ? 0 : gs.gamecount;
  b.shown = 1 + g % 3;
  b.soft17 = uint8_t(g % 2);
  b.doubling = uint8_t((g / 2) % 2 == 0);
  b.twoaces = uint8_t(g % 2);
  b.reshuffle = uint8_t(g % 4 == 3);
  if (small) {
    b.shown = 3;
    b.soft17 = b.doubling = 0;
  } else {
    b.twoaces = 0;
  }
  for (int s = 1; s <= 6; ++s) central::cg().seat[s].kind = 1;
}

std::string selfplaycheck(const central::TGameResult& r) {
  const central::TBlackjackBlock& b = block();
  const int n = players();
  // The seats' chips at the start of the game: those the last game left them, at a match's
  // first game the start chips every seat at the table is handed.
  const bool first = central::cg().gs.gamecount == 1;
  int32_t points = 0, money = b.bank;
  for (int s = 1; s <= n; ++s) {
    const central::TBlackjackSeat& seat = b.seat[s];
    const std::string name = "Platz " + std::to_string(s);
    points += r.points[s];
    money += seat.chips + seat.betarea;
    if (s == b.dealer) continue;
    if (seat.betarea != 0) return name + ": " + std::to_string(seat.betarea) + " im Setzfeld";
    if (r.points[s] != seat.netwin)
      return name + ": Punkte " + std::to_string(r.points[s]) + " statt des Gewinns " + std::to_string(seat.netwin);
    const int32_t before = first ? b.startchips : seat.snapshot;
    if (seat.chips - before != seat.netwin)
      return name + ": Chips um " + std::to_string(seat.chips - before) + " statt um den Gewinn " +
             std::to_string(seat.netwin) + " bewegt";
  }
  if (points != 0) return "die Punkte ergeben " + std::to_string(points);
  // The bank holds what the seats lack: the match's money stays what the seats were handed.
  if (money != 0) return "Bank und Plätze ergeben " + std::to_string(money) + " statt 0";
  int cards = 0;
  for (int s = 1; s <= 20; ++s) cards += glu::stacks()[s].anz;
  if (cards != b.shoesize)
    return std::to_string(cards) + " Karten statt " + std::to_string(b.shoesize) + " des Schuhs";
  return {};
}

}  // namespace blackjack
