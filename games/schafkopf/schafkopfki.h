#pragma once
// The Schafkopf computer player: the hand evaluation that decides, before a seat's first
// bidding answer, which contract it wants to play and how far it will double, and the turn
// that answers the rules' questions and plays the cards of a computer seat.
//
// The evaluation works on the seat's bid plan (table::block().bids[seat].plan). It sets the
// contract record to each contract it rates (so the trumps, the card order and the suit
// classes describe that contract) and leaves kind 0 set when it is done.
#include <cstdint>

#include "games/schafkopf/schafkopfblock.h"
#include "core/typen.h"

namespace schafkopfki {

using typen::TCard;
using typen::THand;

// The thresholds of one evaluation: side value w, trump value D and total E, and the
// position of the seat in the bidding.
struct TThresholds {
  int32_t w = 56, D = 56, E = 130;
  bool forehand = false;  // the first seat after the dealer
  bool third = false;     // strength 3, nobody has announced, the third seat after the dealer
  bool dealer = false;    // strength 3, nobody has announced, the dealer (the last to bid)
};

// Position flags and thresholds of `seat` for the auction as it stands.
TThresholds thresholds(int seat);

// Trump value of a hand for the contract now set, about 0..100 (higher with more and higher
// trumps); `forehand` as in the thresholds.
int trumpvalue(const THand& hand, bool forehand);
// Side value 0..100 of the plain suits; calledsuit 1..4 rates the suit called in a Sauspiel
// (0 none), and in the second (defending) pass that suit scores nothing.
int sidevalue(const THand& hand, int calledsuit, bool secondpass);
// How far the seat will double another player's contract of this kind (0..4), from its own
// trump value c and side value d for that contract.
int kontralevel(int kind, int c, int d, const TThresholds& t);
// Can the hand win every trick of the contract now set (kinds 1..6, option "Tout")? Reads the
// other seats' hands.
bool canplaytout(const THand& hand, int seat);
// 0..100: how safe a Bettel is with this hand against the other seats' cards (the contract
// must be set to Bettel).
int bettelvalue(const THand& hand, int seat);
// A Sie hand (the rules' own test).
bool hassie(const THand& hand);

// Fills the bid plan of `seat` (the seat to move): the planned contract with its tout flag
// and Re levels, the Kontra levels of every contract another may play, and the side score;
// may remark aloud on a poor hand.
void evaluatehand(int seat);

// The game's computer turn (the controller calls it for a computer seat on turn): answers the
// open question with one of its menu's ids, plays a card or picks one, through TCG::postmove.
void aiturn();

// How often a planned answer was not on the menu and the first button was pressed instead.
int fallbacks();

}  // namespace schafkopfki
