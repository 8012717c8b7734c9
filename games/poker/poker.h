#pragma once
// The Poker unit's services that the whole program uses, whatever game runs: the chip
// objects made at start-up and freed at shut-down, and the chip stacks of a loaded game.
#include <cstddef>
#include <string>

#include "games/chips/pokerchips.h"

namespace central {
struct TGameHooks;
}

namespace sys {
class ByteWriter;
}

namespace poker {

// Start-up: the case base from `userfolder` + "/brain.txt" (empty when missing or
// damaged), the pre-flop table from `userfolder` + "/pfp.txt" (copied first from
// `datafolder` + "pfp.txt" when missing), a fresh poker counter and a reset chip
// animation handler.
void createchipobjects(const std::string& userfolder, const std::string& datafolder);
// Shut-down: writes the case base back (unless its file was found damaged) and frees the
// case base and the counter.
void freechipobjects();

// Saving a game (every game): the 256-byte chip summary of the stacks as they are, at `off`
// (a saved game's last 256 bytes). Loading reads it back with pokerchips::readsummary,
// which refuses a damaged summary as a whole, and hands it to restorestacks once the whole
// saved game has been accepted.
void savechiptail(sys::ByteWriter& w, size_t off);

// Loading a saved game, after its game state (the player count) is in place: lays the
// table out and rebuilds the sixteen chip stacks from the summary of the saved game.
void restorestacks(const pokerchips::tChipSummaries& summary);

// Fills the shared card value table for Poker, all four suits alike: the pip value plus 7
// (the 2 is 9, the ace 21), the joker 22.
void setcardvalues();

// The money texts and the currency's cent mode of a chip game's record: Poker's currency
// setting, or with blackjack Blackjack's (which 17 und 4 shares).
void moneyslots(central::TGameHooks& h, bool blackjack);

}  // namespace poker
