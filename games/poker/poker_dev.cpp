// Poker's part of the developer panel: its statistics text and its test buttons.
#include <string>

#include "core/central.h"
#include "core/glu.h"
#include "games/poker/poker_hooks.h"
#include "games/poker/pokerblock.h"
#include "games/chips/pokerchips.h"
#include "games/poker/pokercounter.h"
#include "games/poker/pokerflow.h"
#include "games/poker/pokerwin.h"

namespace poker {

namespace {

typen::THand64 cardsof(int stack) {
  typen::THand64 h;
  const typen::TSpieler& from = glu::stacks()[stack];
  for (int i = 1; i <= from.anz && h.anz < typen::maxhand64; ++i) h.k[++h.anz] = from.slot[i].card;
  return h;
}

}  // namespace

std::string developerstats() {
  const int matches = pokercounter ? pokercounter->matches : 0;
  return std::to_string(matches) + " - " + std::to_string(central::cg().gs.gamecount) +
         " - live: " + std::to_string(ingamecount()) + "\rAggro:" +
         std::to_string(block().aggression);
}

void testposition() {
  // The pot's three smallest piles give way to fifteen chips of 20, while no chip flies (a
  // flight holds records of the piles).
  pokerchips::tChipStack& pot = pokerchips::stacks()[pokerchips::potstack];
  if (pokerchips::animation.slotcount > 0 || pokerchips::animation.queued() > 0 || pot.landed > 0) return;
  for (int type = 0; type <= 2; ++type)
    if (pot.pile[type].arriving > 0) return;
  for (int type = 0; type <= 2; ++type) pot.pile[type].count = 0;
  pokerchips::addchips(pokerchips::potstack, 2, 15, -1, 0);
}

bool developerbutton(int button, const std::function<void(const std::string&)>& message) {
  switch (button) {
    case 16:
      pokerchips::relayoutchips();
      return true;
    case 18: {
      // Seat 4's chance with the walk's masses; the turn stays where it is.
      constexpr int kSeat = 4;
      const typen::THand64 hole = cardsof(kSeat), board = cardsof(boardstack);
      std::string text;
      pokerki::winprobability(hole, board, 1, &text);
      text += "\n\r\n\r3-GEGENSPIELER:";
      pokerki::winprobability(hole, board, 3, &text);
      message("Testfall1: " + text);
      return true;
    }
    case 19: {
      const typen::THand64 hole = cardsof(1), board = cardsof(boardstack);
      message(timewinprobability(hole, board, inhandcount(), ingamecount()));
      return true;
    }
    default:
      return false;
  }
}

}  // namespace poker
