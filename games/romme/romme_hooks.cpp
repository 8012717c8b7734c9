#include "games/romme/romme_hooks.h"

#include "core/central.h"
#include "core/skat_1.h"
#include "games/romme/rommeblock.h"

namespace romme {

namespace {

central::TRommeBlock& block() { return central::cgblock<central::TRommeBlock>(); }

}  // namespace

void recordslots(central::TGameHooks& h) {
  h.traits.meldstyle = central::meldsruns;
  h.variantrunning = [] { return block().ginrummy != 0; };
  h.leavevariant = [] { block().ginrummy = 0; };
  h.negativepoints = [] { return block().pluspoints == 0; };
  h.laidcards = [](typen::THand& cards) {
    if (block().ginrummy) skat_1::addall(cards, block().ginlaid);
  };
  h.jokeronsets = [] { return block().jokerrule != 0; };
}

void registergame() { recordslots(central::gamerecord(central::gidromme)); }

}  // namespace romme
