#pragma once
// What the Schafkopf rules' own files share: the Schafkopf block, the seat count, the
// cards of a table stack and the texts of the text tables.
#include <string>

#include "core/central.h"
#include "core/glu.h"
#include "games/schafkopf/schafkopfblock.h"
#include "core/skat_1.h"
#include "framework/korvex.h"
#include "platform/sys/errors.h"

namespace schafkopf::table {

inline central::TSchafkopfBlock& block() { return central::cgblock<central::TSchafkopfBlock>(); }
inline central::TGameState& gs() { return central::cg().gs; }
// The block of a state a function already holds.
inline central::TSchafkopfBlock& block(central::TGameState& g) { return central::gameblock<central::TSchafkopfBlock>(g); }
inline const central::TSchafkopfBlock& block(const central::TGameState& g) {
  return central::gameblock<central::TSchafkopfBlock>(g);
}

// The phase's second counter (see schafkopf.h).
inline int32_t& phasecounter() { return central::cg().gs.roundval[1]; }

// The text of a key of the text tables; empty without the application.
inline std::string text(const std::string& key) {
  const korvex::TKVXApplication* app = central::links().app;
  return app ? app->gettext(key) : std::string();
}

// The game core's player count; Schafkopf is played by four until it is set.
inline int players() { return glu::playercount() > 0 ? glu::playercount() : 4; }

// The cards of stack n, each tagged with its slot.
inline typen::THand cards(int n) {
  const typen::TSpieler& s = glu::stacks()[n];
  typen::THand h;
  for (int i = 1; i <= s.anz; ++i) {
    h.k[i] = s.slot[i].card;
    h.k[i].tag = uint16_t(i);
  }
  h.anz = int16_t(s.anz);
  return h;
}

// The table stacks the rules use besides the hands: the open trick, a stack emptied after
// every trick, and the trick before (its four cards, then the seat that played each).
constexpr int tablepile = 12;
constexpr int scratchpile = 16;
constexpr int lasttrickstack = 17;

// The stack where seat 1..4 collects its tricks.
constexpr int trickpile(int seat) { return seat + 6; }

// The ace called in a Sauspiel.
inline typen::TCard calledace() { return skat_1::makecard(typen::rAce, block().contract.suit); }

// The last trick lies where the open trick lies.
inline void placelasttrick() {
  const typen::TSpieler& table = glu::stacks()[tablepile];
  typen::TSpieler& last = glu::stacks()[lasttrickstack];
  for (int k = 0; k < 6; ++k) {
    last.restplace[k] = table.restplace[k];
    last.curplace[k] = table.curplace[k];
  }
}

// The hand of a seat 1..player count.
inline typen::THand hand(int seat) {
  sys::checkrange(seat, 1, players(), "seat");
  return cards(seat);
}

}  // namespace schafkopf::table
