// The table of Blackjack after a saved game was loaded.
#include <utility>

#include "core/glu.h"
#include "core/ingamepanel.h"
#include "framework/korvex.h"
#include "core/gtool.h"
#include "games/blackjack/blackjack.h"

namespace blackjack {

void restoreview(int) {
  // A hidden second card is dealt anew from the shoe, so that saving and loading cannot tell
  // it; the shoe is shuffled after. With every card open the game goes on as it was.
  typen::TSpieler& from = glu::stacks()[shoe];
  bool exchanged = false;
  for (int s = 1; s <= players(); ++s) {
    typen::TSpieler& hand = glu::stacks()[s];
    if (hand.anz < 2 || cardfaceup(s, 2) || from.anz < 1) continue;
    const int k = 1 + gtool::gamerandom().below(from.anz);
    std::swap(hand.slot[2].card, from.slot[k].card);
    exchanged = true;
  }
  if (exchanged) gtool::shufflestack(from);
  for (int s = 1; s <= 20; ++s) glu::gethand(s, 0, 0, 0, shoe, 0);
}

std::string platetext(int seat) {
  std::string text = central::cg().playername(seat);
  if (seat != block().dealer && isingame(seat)) text += ": " + central::linkmoney(block().seat[seat].chips);
  return text;
}

void refreshplates() { central::seatplates(players(), platetext, false); }

}  // namespace blackjack
