#include "games/poker/poker_hooks.h"

#include <string>

#include "core/central.h"
#include "games/poker/poker.h"
#include "games/poker/pokerblock.h"

namespace poker {

namespace {

central::TPokerBlock& block() { return central::cgblock<central::TPokerBlock>(); }

}  // namespace

void recordslots(central::TGameHooks& h) {
  // The betting kinds share the first highscore table: a reset asked for in a game clears
  // only that one.
  h.hstable = [] { return 1; };
  h.traits.ownseatlabels = true;
  h.leastbet = [] { return block().bigblind; };
  moneyslots(h, false);
  h.matchline = [](int count, std::string& line) {
    const central::TPokerBlock& b = block();
    if (count <= 0 || b.blindinterval <= 0 || count % b.blindinterval != 0) return;
    line += "Blinds wurden erh\xF6ht auf " + central::linkmoney(b.bigblind) + " (B), " +
            central::linkmoney(b.bigblind / 2) + " (S).";
  };
}

void registergame() { recordslots(central::gamerecord(central::gidpoker)); }

}  // namespace poker
