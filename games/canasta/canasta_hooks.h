#pragma once
// How the game core, the table view and the main window reach the Canasta rules: the game's
// record, and the image of its block in saved games. The turn is not part of this build yet:
// the record holds the rules of the melds, the sides and the deck.
#include <functional>
#include <string>

#include "core/gamehooks.h"
#include "core/gamestate.h"
#include "platform/sys/binio.h"

namespace canasta {

// The traits every Canasta record has (the test programs' stand-in takes them too).
void recordtraits(central::TGameHooks& h);
// The slots through which the core reads Canasta's block: the seats' teams.
void recordslots(central::TGameHooks& h);
// The rules the meld table, the card moves and the table view ask: melds, points, sides,
// wild cards, the deck and the open hands.
void recordrules(central::TGameHooks& h);
// Fills Canasta's registered record (the list of games calls it).
void registergame();
// The developer panel's test button 10 ("X"), a test of taking the discard pile: the human's
// hand is cut to its queens but the first, a joker goes onto the discard pile, the turn's
// judgement of the pile is made again and the draw question's menu (81) is shown. Other
// buttons are not Canasta's.
bool developerbutton(int button, const std::function<void(const std::string&)>& message);
// The developer panel's fixed test position on the running deal.
void testposition();

// The block in a saved game; a block with any value out of its range is refused whole.
void writeblock(sys::ByteWriter& w, const central::TGameState& g);
bool readblock(const sys::ByteReader& r, central::TGameState& g);

}  // namespace canasta
