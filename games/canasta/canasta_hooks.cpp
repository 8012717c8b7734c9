#include "games/canasta/canasta_hooks.h"

#include "core/central.h"
#include "games/canasta/canastablock.h"

namespace canasta {

namespace {

central::TCanastaBlock& block() { return central::cgblock<central::TCanastaBlock>(); }

}  // namespace

void recordslots(central::TGameHooks& h) {
  h.traits.sidenamesscaled = true;
  h.traits.meldstyle = central::meldsofrank;
  h.traits.netrandompick = true;
  h.seatteam = [](int seat) { return seat >= 1 && seat <= 6 ? int(block().team[seat]) : 0; };
}

void registergame() { recordslots(central::gamerecord(central::gidcanasta)); }

}  // namespace canasta
