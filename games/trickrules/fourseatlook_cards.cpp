/*
 * Switches on the card drawing settings both four-seat games share; fields not named here keep
 * their value, so a game can set its own around the call.
 */
#include "games/trickrules/fourseatlook_cards.h"

namespace trickrules {

void fourseatcards(central::TCardLook& c) {
  c.deepdim = true;
  c.evenlylittrick = true;
  c.brighttrick = true;
  c.trickmirror = true;
  c.faintplainmirror = true;
  c.sidemirrortilt = true;
  c.plainmirrortotalon = true;
  c.plainseatmirror = true;
  c.tableshadows = true;
  c.seatsweepextra = 6;
  c.lasttrickstacksonly = true;
  c.arc = central::TFlightArc::trick;
  c.panelblockspick = true;
}

}  // namespace trickrules
