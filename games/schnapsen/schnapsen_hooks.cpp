#include "games/schnapsen/schnapsen_hooks.h"

#include "core/central.h"
#include "games/schnapsen/schnapsenblock.h"

namespace schnapsen {

namespace {

central::TSchnapsenBlock& block() { return central::cgblock<central::TSchnapsenBlock>(); }

}  // namespace

void recordslots(central::TGameHooks& h) {
  h.variantrunning = [] { return block().sechsundsechzig != 0; };
  h.leavevariant = [] { block().sechsundsechzig = 0; };
  h.lostmatches = [](int seat) { return seat == 1 || seat == 2 ? block().bummerl[seat - 1] : 0; };
}

void registergame() { recordslots(central::gamerecord(central::gidschnapsen)); }

}  // namespace schnapsen
