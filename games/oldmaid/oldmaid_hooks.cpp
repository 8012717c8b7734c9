#include "games/oldmaid/oldmaid_hooks.h"

#include "core/central.h"
#include "games/oldmaid/oldmaidblock.h"

namespace oldmaid {

namespace {

central::TOldmaidBlock& block() { return central::cgblock<central::TOldmaidBlock>(); }

}  // namespace

void recordslots(central::TGameHooks& h) {
  h.choosesseat = [] { return block().seatchoice != 0; };
}

void registergame() { recordslots(central::gamerecord(central::gidoldmaid)); }

}  // namespace oldmaid
