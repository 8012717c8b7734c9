#pragma once
// What the Doppelkopf rules' own files share: the block and the round fields.
#include "core/central.h"
#include "core/glu.h"
#include "core/gsblocks/doppelkopfblock.h"

namespace doppelkopf::table {

inline central::TDoppelkopfBlock& block() { return central::cg.gs.doppelkopf; }
inline central::TGameState& gs() { return central::cg.gs; }

// Doppelkopf is always played by four.
constexpr int seats = 4;
constexpr int dealpile = 11;

}  // namespace doppelkopf::table
