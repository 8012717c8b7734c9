#include "games/blackjack/blackjack_hooks.h"

#include "core/central.h"
#include "games/blackjack/blackjackblock.h"
#include "games/poker/poker.h"

namespace blackjack {

namespace {

central::TBlackjackBlock& block() { return central::cgblock<central::TBlackjackBlock>(); }

}  // namespace

void recordslots(central::TGameHooks& h) {
  h.bankseat = [] { return int(block().dealer); };
  h.packs = [] { return int(block().packs); };
  h.leastbet = [] { return block().minbet; };
  h.variantrunning = [] { return block().siebzehnundvier != 0; };
  h.leavevariant = [] { block().siebzehnundvier = 0; };
  poker::moneyslots(h, true);
}

void registergame() { recordslots(central::gamerecord(central::gidblackjack)); }

}  // namespace blackjack
