#pragma once
// Skat in a network game: its rows of the network dialog and its option block from the
// rules the host chose.
#include <string>
#include <vector>

#include "core/netrules.h"

namespace skat {

// The rows of the network dialog ("3 Spieler", the match, Kontra, Ramsch when nobody bids,
// the Bock and Ramsch rounds, the special rules).
std::vector<central::TNetOptionRow> netrows();
// The option block from the host's rules.
void applynetrules(const central::tUniRegelStruktur& r);
// The option block as network play sets it, one line.
std::string netoptionline();

}  // namespace skat
