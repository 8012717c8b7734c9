#include "games/schwimmen/schwimmen_hooks.h"

#include "core/central.h"
#include "games/schwimmen/schwimmenblock.h"

namespace schwimmen {

namespace {

central::TSchwimmenBlock& block() { return central::cgblock<central::TSchwimmenBlock>(); }

}  // namespace

void recordslots(central::TGameHooks& h) {
  h.rowplace = [](int place) { block().rowplace = place; };
}

void registergame() { recordslots(central::gamerecord(central::gidschwimmen)); }

}  // namespace schwimmen
