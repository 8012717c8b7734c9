// Skat in a network game: its rows of the network dialog, its option block from the rules
// the host chose, and the block as one line that the programs compare.
#include "games/skat/skat_net.h"

#include <string>

#include "core/central.h"
#include "core/netport.h"
#include "games/skat/skat_cards.h"

namespace skat {

namespace {

// The values of the Bock and Ramsch rows past "Keine ...": the trigger each stands for (the
// numbers bocktriggers hands to addspecial).
enum : int32_t { after6060 = 2, afterlostkontra = 3, aftergrandhand = 4, after100 = 5 };

void settrigger(central::TSkatOptions& o, int32_t value) {
  switch (value) {
    case after6060: o.bock6060 = 1; break;
    case afterlostkontra: o.bockkontra = 1; break;
    case aftergrandhand: o.bockgrandgewonnen = o.bockgrandverloren = 1; break;
    case after100: o.bockueber100 = 1; break;
    default: break;
  }
}

}  // namespace

std::vector<central::TNetOptionRow> netrows() {
  const std::vector<std::string> triggers = {"Nach 60:60", "Nach verlor. Kontra", "Nach Grand Hand",
                                             "Nach Spiel über 100"};
  auto list = [&](const char* none) {
    std::vector<std::string> values = {none};
    values.insert(values.end(), triggers.begin(), triggers.end());
    return values;
  };
  return {
      {"Spielerzahl", {"3 Spieler"}, 1},
      {},
      {"Anzahl Spiele", {"1 Spiel", "3 Spiele", "6 Spiele", "12 Spiele", "18 Spiele", "24 Spiele", "30 Spiele", "48 Spiele", "60 Spiele"}, 4},
      {"Kontra erlauben", {"Ohne Kontra", "Mit Kontra", "Mit Kontra und Re", "Kont.,Re,Sup,Hirsch"}, 1},
      {"Niemand reizt", {"Einpassen", "Ramsch"}, 1},
      {"Bockrunde", list("Keine Bockrunden"), 1},
      {"Ramschrunde", list("Keine Ramschrunden"), 1},
      {"Sonderregeln", {"Keine Sonderregel", "Mit Rum", "Mit Spitze", "Grand zählt nur 20"}, 1},
  };
}

void applynetrules(const central::tUniRegelStruktur& r) {
  const auto& rule = r.rules;
  central::TSkatOptions& o = block().skopt;
  // The standard rules and scoring, the match the host chose, player 1 deals first; every
  // special rule off until the rows say otherwise.
  o.isko = 1;
  o.wertung = 1;
  o.eigenedauer = 1;
  o.spiele = r.matchlength;
  o.geber1 = 1;
  o.mitrum = o.mitspitze = o.grand20 = 0;
  o.grandwert = 24;
  o.kontrare = 0;
  o.kontrastufen = 0;
  o.kontrawann = 2;
  o.bockramsch = 0;
  // "Keine" for both lists (the lists start at 1).
  o.bockrunden = o.ramschrunden = 1;
  o.bockeingepasst = o.bockkontra = o.bockgrandgewonnen = o.bockgrandverloren = 0;
  o.bock6060 = o.bockueber100 = o.bockschneider = o.bockabschluss = 0;
  o.ramschkeiner = 0;
  o.bubenschieben = o.jungfrau = o.grandhand = o.durchmarsch = o.skatmeisteaugen = 0;
  o.umgeld = 0;
  o.geldbetrag = 1;
  // "Kontra erlauben": the levels up to Re, Sup and Hirsch, asked after the game is announced.
  if (rule[4] >= 2) {
    o.kontrare = 1;
    o.kontrawann = 1;
    o.kontrastufen = uint8_t(rule[4] - 1);
  }
  // "Niemand reizt": Ramsch. A Ramsch when nobody bids needs the Bock/Ramsch switch as well
  // (the bidding asks both), which lists no special games by itself.
  if (rule[5] == 2) o.ramschkeiner = o.bockramsch = 1;
  // "Bockrunde": one Bock game after the chosen event.
  if (rule[6] >= 2) {
    o.bockrunden = 2;
    o.bockramsch = 1;
    settrigger(o, rule[6]);
  }
  // "Ramschrunde": one Ramsch game after the chosen event, with the Ramsch rules.
  if (rule[7] >= 2) {
    o.ramschrunden = 2;
    o.bockramsch = 1;
    o.bubenschieben = o.jungfrau = o.grandhand = o.durchmarsch = o.skatmeisteaugen = 1;
    settrigger(o, rule[7]);
  }
  // "Sonderregeln".
  o.mitrum = rule[8] == 2;
  o.mitspitze = rule[8] == 3;
  o.grand20 = rule[8] == 4;
  if (o.grand20) o.grandwert = 20;
}

std::string netoptionline() {
  const central::TSkatOptions& o = block().skopt;
  auto v = [](const char* name, int32_t value) { return std::string(name) + "=" + std::to_string(value); };
  return v("Spiele", o.spiele) + " " + v("Geber", o.geber1) + " " + v("Rum", o.mitrum) + " " +
         v("Spitze", o.mitspitze) + " " + v("Grand", o.grandwert) + " " + v("Kontra", o.kontrare) + " " +
         v("Stufen", o.kontrastufen) + " " + v("BockRamsch", o.bockramsch) + " " + v("Bock", o.bockrunden) + " " +
         v("Ramsch", o.ramschrunden) + " " + v("Keiner", o.ramschkeiner) + " " + v("6060", o.bock6060) + " " +
         v("KontraVerloren", o.bockkontra) + " " + v("GrandHand", o.bockgrandgewonnen + o.bockgrandverloren) + " " +
         v("Ueber100", o.bockueber100) + " " + v("Ramschregeln", o.bubenschieben + o.jungfrau + o.grandhand +
                                                                   o.durchmarsch + o.skatmeisteaugen);
}

}  // namespace skat
