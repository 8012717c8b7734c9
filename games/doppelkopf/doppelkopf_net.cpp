// Doppelkopf in a network game: its rows of the network dialog, the match length from the
// host's rules, and the rule text that carries the rest of its options from the host to the
// other programs (doppelkopf_nettext.cpp).
#include <string>

#include "core/central.h"
#include "core/netport.h"
#include "core/netrules.h"
#include "games/doppelkopf/doppelkopf.h"
#include "games/doppelkopf/doppelkopf_table.h"

namespace doppelkopf {

using table::block;

std::vector<central::TNetOptionRow> netrows() {
  return {
      {"Spielerzahl", {"4 Spieler"}, 1},
      {},
      {"Anzahl Spiele", {"1 Spiel", "3 Spiele", "6 Spiele", "12 Spiele", "16 Spiele", "24 Spiele", "32 Spiele", "48 Spiele", "60 Spiele"}, 3},
      {"Solospiele", {"Ohne Solospiele", "Alle Soli erlaubt", "Nur Farbsoli", "Nur Farbsoli+Fleischl.", "Nur Bubens.+Damens.", "Ohne Bub.-Damensolo", "Ohne Fleischloses"}, 2},
      {"Pflichtsolo", {"Ohne", "Alle 8 Spiele", "Alle 12 Spiele", "Alle 16 Spiele", "Alle 20 Spiele", "Alle 24 Spiele", "Alle 32 Spiele", "Alle 48 Spiele", "Alle 60 Spiele"}, 1},
      {"Sonderpunkte 1", {"Ohne", "Karlchen Müller", "Fuchs", "Doppelkopf", "Karlch.,Fuchs,Dopp."}, 5},
      {"Sonderpunkte 2", {"Ohne", "Letzt. Stich m. Fuchs", "Karlchen fangen", "Dulle fangen", "Alle"}, 1},
      {"Armut/Schmeißen", {"Ohne", "Mit Armut", "Mit Schmeißen", "Armut und Schmeißen"}, 1},
      {"Sonderregeln", {"Ohne", "Mit Schwein", "Ohne 9er spielen", "Ohne Ansagen spielen", "2. Dulle zählt höher"}, 1},
  };
}

// Only the match length comes from the dialog's rules. A point limit of 0 is the value readoptions
// also stores for "Keine Grenze", so only the number of games limits the match; the other options
// arrive through applynetrulestext.
void applynetrules(const central::tUniRegelStruktur& rules) {
  TRuleOptions& o = block().options;
  o.gamelimit = rules.matchlength;
  o.pointlimit = 0;
}

// In a network game readoptions sets only the player counts and returns, so the text then shows
// the options as the block holds them; otherwise the dialog is read first.
std::string netrulestext() {
  readoptions();
  return rulestextof(block().options);
}

bool applynetrulestext(const std::string& text, std::string& why) {
  // readrulestext changes the options only when the whole text passes, so a refusal leaves them as
  // they were, with the reason in why.
  if (!readrulestext(text, block().options, why)) return false;
  if (central::isnetgame()) writeoptions();
  updateoptiondialog();
  return true;
}

std::string netoptionline() {
  const TRuleOptions& o = block().options;
  static constexpr char hex[] = "0123456789ABCDEF";
  std::string rules;
  for (const char ch : rulestextof(o)) {
    // Codes can be unprintable, so each becomes two hex digits: pflichtn 99 is 0x63 and gives
    // "63", three set flags are 7 and give "07".
    rules += hex[(static_cast<unsigned char>(ch) >> 4) & 15];
    rules += hex[ch & 15];
  }
  return "Spiele=" + std::to_string(o.gamelimit) + " Punkte=" + std::to_string(o.pointlimit) + " Regeln=" + rules;
}

}  // namespace doppelkopf
