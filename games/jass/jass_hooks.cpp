#include "games/jass/jass_hooks.h"

#include "core/central.h"
#include "games/jass/jassblock.h"

namespace jass {

namespace {

central::TJassBlock& block() { return central::cgblock<central::TJassBlock>(); }

}  // namespace

void recordslots(central::TGameHooks& h) {
  h.targetpoints = [] { return block().targetpoints; };
}

void registergame() { recordslots(central::gamerecord(central::gidjass)); }

}  // namespace jass
