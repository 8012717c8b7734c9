#include "games/maumau/maumau_hooks.h"

#include "core/central.h"
#include "games/maumau/maumaublock.h"

namespace maumau {

namespace {

central::TMaumauBlock& block() { return central::cgblock<central::TMaumauBlock>(); }

}  // namespace

void recordslots(central::TGameHooks& h) {
  h.wishedsuit = [] { return int(block().wishsuit); };
}

void registergame() { recordslots(central::gamerecord(central::gidmaumau)); }

}  // namespace maumau
