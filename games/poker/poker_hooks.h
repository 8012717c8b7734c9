#pragma once
// Poker's registration: its record with the traits the core asks, the slots through which
// the core reads Poker's block, and the hooks of its rules.
#include <functional>
#include <string>

#include "core/gamehooks.h"

namespace poker {

// Fills the slots of a record of Poker that read its block: the big blind as the least bet, the
// match line's note of the raised blinds, and what the chip table asks of the hand.
void recordslots(central::TGameHooks& h);
// Poker's traits, menu rows, look, display and table, and its block slots.
void recordtraits(central::TGameHooks& h);
// Registers Poker's record (the list of games calls it).
void registergame();
// The developer panel: the statistics text (the series' matches, the game count, the seats
// still playing, the player's aggression) and the test buttons 16 (the chips laid out again),
// 18 (seat 4's chance against one and three opponents, with the walk's masses) and 19 (the
// timing of the chance routines for seat 1).
std::string developerstats();
bool developerbutton(int button, const std::function<void(const std::string&)>& message);
// The developer panel's fixed test position: fifteen chips of 20 in the pot.
void testposition();

}  // namespace poker
