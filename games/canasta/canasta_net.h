#pragma once
// Canasta in a network game: the rows of the network dialog, the option block from the host's
// rules, the team row, and the turn time a seat keeps while it melds.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/netrules.h"

namespace canasta {

std::vector<central::TNetOptionRow> netrows();
// The option block from the rule rows: the values the rows do not set are fixed.
void applynetrules(const central::tUniRegelStruktur& r);
// The block's options as one line, as the programs of a network game print them.
std::string netoptionline();
// The team row follows the player count (row 1): teams only for 4 and 6 players; an odd
// count sets "Ohne Teams".
void checkteamrow(std::array<int32_t, 10>& values, std::array<bool, 10>& changeable);

// What renewturn is told of a lay-off onto a meld (the other answers are the meld question's).
constexpr int layoffanswer = -1;
// In a network game, the meld question's answer (82, 83, a lay-off, or finished with
// `selected` cards raised) renews the running turn time: a new meld and a restart while
// actions are allowed (a meld uses one, a restart one and five more while above 10), a
// lay-off always; finishing counts the time anew and starts seat 1's timer for the discard.
void renewturn(int answer, int selected);
// The start of a turn in a network game: before the draw question (`asked` false) seat 1's
// timer stops; once the question is open the chat bubbles age.
void turnstartnet(bool asked);
// The end of a turn: the actions allowed while the timer runs are 20 again.
void turnendnet();

}  // namespace canasta
