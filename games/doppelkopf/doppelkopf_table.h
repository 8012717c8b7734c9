#pragma once
// What the Doppelkopf rules' own files share: the block and the round fields.
#include <string>

#include "core/central.h"
#include "core/glu.h"
#include "games/doppelkopf/doppelkopfblock.h"

namespace doppelkopf::table {

inline central::TDoppelkopfBlock& block() { return central::cgblock<central::TDoppelkopfBlock>(); }
inline central::TGameState& gs() { return central::cg().gs; }
// The block of a state a function already holds.
inline central::TDoppelkopfBlock& block(central::TGameState& g) { return central::gameblock<central::TDoppelkopfBlock>(g); }
inline const central::TDoppelkopfBlock& block(const central::TGameState& g) {
  return central::gameblock<central::TDoppelkopfBlock>(g);
}

// Doppelkopf is always played by four.
constexpr int seats = 4;
constexpr int dealpile = 11;
// The open trick, a stack emptied after every trick, and the trick before (its four cards,
// then the seat that played each).
constexpr int tablepile = 12;
constexpr int scratchpile = 16;
constexpr int lasttrickstack = 17;
// The stack where seat 1..4 collects its tricks.
constexpr int trickpile(int seat) { return seat + 6; }

// How many cards equal to c the hand of seat 1..4 holds.
inline int countheld(int seat, typen::TCard c) {
  const typen::TSpieler& s = glu::stacks()[seat];
  int n = 0;
  for (int i = 1; i <= s.anz; ++i) n += s.slot[i].card.sameas(c);
  return n;
}

// The text of a key of the text tables; empty without the application.
inline std::string text(const std::string& key, const std::string& a1 = {}, const std::string& a2 = {}) {
  return central::linktext(key, a1, a2);
}

}  // namespace doppelkopf::table
