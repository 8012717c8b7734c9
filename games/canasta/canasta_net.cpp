// Canasta in a network game: its rows of the network dialog, the option block from the rules
// the host chose, the team row that follows the player count, and the turn time a seat's
// actions renew while it melds.
#include <string>

#include "core/central.h"
#include "core/netport.h"
#include "core/netrules.h"
#include "games/canasta/canasta.h"
#include "games/canasta/canasta_net.h"

namespace canasta {

// The position of a row is its index in applynetrules and checkteamrow, counted from 1. The empty
// second row keeps "Spielen bis" at 3 and "Teammodus" at 4, so a row put in or taken out shifts
// the meaning of those after it.
std::vector<central::TNetOptionRow> netrows() {
  return {
      {"Spielerzahl", {"2 Spieler", "3 Spieler", "4 Spieler", "5 Spieler", "6 Spieler"}, 1},
      {},
      {"Spielen bis", {"2500 Punkte", "4000 Punkte", "5000 Punkte", "6000 Punkte", "7500 Punkte", "10000 Punkte",
                       "15000 Punkte"}, 1},
      {"Teammodus", {"Ohne Teams", "2er Teams"}, 1},
      {"Sonderregeln", {"Ohne Sonderregel", "Wilde Canastas erlaubt", "Rote 3 immer positiv", "Neg. Wertung ohne Can.",
                        "Ablagest. immer eingefr."}, 1},
      {"Kartensätze", {"2 Sätze (104+4)", "3 Sätze (156+6)"}, 1},
      {"Nächster Geber", {"Letzter Spieler", "Gewinner", "Verlierer", "Uhrzeigersinn", "Gegen Uhrzeigersinn",
                          "wie 1. Geber"}, 1},
  };
}

namespace {

// The same two counts for which newgame deals out teams.
bool teamcount(int players) { return players == 4 || players == 6; }

}  // namespace

void applynetrules(const central::tUniRegelStruktur& r) {
  // Choices count from 1, so entry 0 only fills the gap: choice 2 is 4000 points. A choice outside
  // 1 to 7 falls back to 5000.
  static constexpr int32_t limits[8] = {5000, 2500, 4000, 5000, 6000, 7500, 10000, 15000};
  const auto& rule = r.rules;
  central::TCanastaBlock& b = block();
  // With 1 choosedealer takes its random branch, which in a network game goes through netdealer
  // and so agrees everywhere.
  b.firstdealer = 1;
  // The row's choices lie one below choosedealer's cases: "Letzter Spieler" is 1 and becomes 2,
  // "wie 1. Geber" is 6 and becomes 7, which picks as for a new match.
  b.nextdealer = rule[7] + 1;
  b.gamelimit = 99999;
  b.pointlimit = rule[3] >= 1 && rule[3] <= 7 ? limits[rule[3]] : 5000;
  b.reserved = 0;
  b.packs = rule[6] == 2 ? 3 : 2;
  // Partners sit opposite: with an odd player count the row cannot ask for teams.
  b.teamplay = rule[4] == 2 && teamcount(r.maxplayers);
  // The special rules share one row, so at most one of the four flags is set, and assigning all
  // four clears an earlier choice.
  b.negativewithout = rule[5] == 4;
  b.wildcanastas = rule[5] == 2;
  b.cardsperhand = 11;
  b.redalwayspositive = rule[5] == 3;
  b.outbonus = 100;
  b.concealedbonus = 200;
  b.mixedbonus = 300;
  b.naturalbonus = 500;
  b.wildbonus = 1000;
  b.redthreebonus = 100;
  b.fourredbonus = 800;
  b.jokervalue = 50;
  b.drawcount = 1;
  b.startcards = 0;
  b.alwaysfrozen = rule[5] == 5;
}

// The bonuses, the joker's value and startcards are left out, as applynetrules gives them fixed
// values.
std::string netoptionline() {
  const central::TCanastaBlock& b = block();
  auto v = [](const char* name, int32_t value) { return std::string(name) + "=" + std::to_string(value); };
  return v("Geber", b.firstdealer) + " " + v("Naechster", b.nextdealer) + " " + v("Spiele", b.gamelimit) + " " +
         v("Punkte", b.pointlimit) + " " + v("Saetze", b.packs) + " " + v("Teams", b.teamplay) + " " +
         v("Negativ", b.negativewithout) + " " + v("Wild", b.wildcanastas) + " " + v("Karten", b.cardsperhand) + " " +
         v("Rot3", b.redalwayspositive) + " " + v("Eingefroren", b.alwaysfrozen) + " " + v("Ziehen", b.drawcount);
}

void checkteamrow(std::array<int32_t, 10>& values, std::array<bool, 10>& changeable) {
  // Row 1's value k is "k + 1 Spieler".
  const int players = values[1] + 1;
  // Two players only lock the row and keep its value; applynetrules still refuses teams for that
  // count.
  if (players > 2 && players % 2 == 1) values[4] = 1;
  changeable[4] = changeable[4] && players > 2 && players % 2 == 0;
}

// Melding spends an allowance so that a seat cannot renew its time without end. Once it is used
// up, new melds and restarts no longer renew the time.
void renewturn(int answer, int selected) {
  if (!central::isnetgame()) return;
  central::TNetPort& n = *central::netport();
  if (answer == ansmeld || answer == ansrestart || answer == layoffanswer) {
    if (!n.turnintime()) return;
    if (answer == layoffanswer) return n.renewturntime();
    const int32_t left = n.actionallowance();
    if (left <= 0) return;
    n.renewturntime();
    // From 20 a new meld leaves 19 and a restart 14. A restart at 11 leaves 5, but at 10 it costs
    // just one and leaves 9.
    n.setactionallowance(left - 1 - (answer == ansrestart && left > 10 ? 5 : 0));
    return;
  }
  // Finished melding: a seat with cards still raised is asked again.
  if (selected > 1) return;
  if (n.turntimerrunning()) n.renewturntime();
  if (central::cg().gs.akspieler == 1) {
    n.stopturntimer();
    n.startturntimer(false);
  }
  // One raised card means the timer stops at once, even if it was just started above; with none
  // raised it keeps running.
  if (selected == 1) n.stopturntimer();
}

void turnstartnet(bool asked) {
  if (!central::isnetgame()) return;
  central::TNetPort& n = *central::netport();
  if (!asked) {
    if (central::cg().gs.akspieler == 1) n.stopturntimer();
    return;
  }
  n.agechat(3);
}

// Refills the allowance that renewturn draws on, so what one turn used up does not shorten the
// next.
void turnendnet() {
  if (central::isnetgame()) central::netport()->setactionallowance(20);
}

}  // namespace canasta
