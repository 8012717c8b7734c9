// Schafkopf in a network game: its rows of the network dialog and its option block from the
// rules the host chose.
#include <string>

#include "core/netrules.h"
#include "games/schafkopf/schafkopf.h"
#include "games/schafkopf/schafkopf_table.h"

namespace schafkopf {

using table::block;

// Offers the host a fixed list of choices for a network game and turns the picks into the
// Schafkopf option block. A row and its rule are tied only by position, counted from 1, so the
// empty second row keeps "Kontra und Re" at rule[4] and "Wenn keiner will" at rule[9]. Moving a
// row means changing applynetrules with it.
std::vector<central::TNetOptionRow> netrows() {
  return {
      {"Spielerzahl", {"4 Spieler"}, 1},
      {},
      {"Anzahl Spiele", {"1 Spiel", "3 Spiele", "6 Spiele", "12 Spiele", "18 Spiele", "24 Spiele", "32 Spiele", "48 Spiele", "60 Spiele"}, 3},
      {"Kontra und Re", {"Ohne", "Mit Kontra", "Mit Kontra und Re"}, 3},
      {"Kartenblatt", {"Kurzes Blatt", "Langes Blatt"}, 2},
      {"Farbgeier/-wenz", {"Ohne", "Mit Farbgeier", "Mit Farbwenz", "Farbgeier+Farbwenz"}, 1},
      {"Bettel und Sie", {"Ohne", "Mit Bettel", "Mit Sie", "Mit Bettel und Sie"}, 3},
      {"Stilles Solo", {"Erlaubt", "Nicht erlaubt"}, 1},
      {"Wenn keiner will", {"Einpassen", "Ramsch"}, 1},
  };
}

void applynetrules(const central::tUniRegelStruktur& r) {
  const auto& rule = r.rules;
  TOptions& o = block().options;
  o.gamelimit = r.matchlength;
  o.pointlimit = 0;
  // newgame turns option 3 into player 2 and then maps that player to a seat with playertoseat.
  o.firstdealer = 3;
  o.centsperpoint = 0;
  o.moneypos = 1;
  o.tout = 1;
  o.farbgeier = rule[6] == 2 || rule[6] == 4;
  o.farbwenz = rule[6] == 3 || rule[6] == 4;
  // Choices count from 1: 2 is Bettel, 3 is Sie, and 4 switches on both.
  o.bettel = rule[7] == 2 || rule[7] == 4;
  o.sie = rule[7] == 3 || rule[7] == 4;
  o.kontra = rule[4] == 2 || rule[4] == 3;
  o.re = rule[4] == 3;
  o.ramsch = rule[9] == 1 ? 0 : 1;
  o.laufende = 0;
  // The row says whether a silent solo is allowed; calling one's own ace is what plays it.
  o.ownace = rule[8] == 1;
  // The hundred marks the short deck and the rest is the solo value, so 104 scores as 4.
  o.gamevalue = rule[5] == 1 ? 104 : 4;
}

// Leaves out the money, Tout and Laufende fields, which applynetrules sets to constants.
std::string netoptionline() {
  const TOptions& o = block().options;
  auto v = [](const char* name, int32_t value) { return std::string(name) + "=" + std::to_string(value); };
  return v("Spiele", o.gamelimit) + " " + v("Punkte", o.pointlimit) + " " + v("Geber", o.firstdealer) + " " +
         v("Farbgeier", o.farbgeier) + " " + v("Farbwenz", o.farbwenz) + " " + v("Bettel", o.bettel) + " " +
         v("Sie", o.sie) + " " + v("Kontra", o.kontra) + " " + v("Re", o.re) + " " + v("Ramsch", o.ramsch) + " " +
         v("EigenesAs", o.ownace) + " " + v("Blatt", o.gamevalue);
}

}  // namespace schafkopf
