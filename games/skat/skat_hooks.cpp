#include "games/skat/skat_hooks.h"

#include "core/central.h"
#include "games/skat/skatblock.h"
#include "games/skat/skat_optionpage.h"

namespace skat {

namespace {

central::TSkatBlock& block() { return central::cgblock<central::TSkatBlock>(); }

}  // namespace

void recordslots(central::TGameHooks& h) {
  h.cardrules.gametype = [] { return int(block().gametype); };
}

void registergame() {
  recordslots(central::gamerecord(central::gidskat));
  // Skat's option dialog is built in this edition too (its number is part of the dialog-state
  // files): its page stands in Skat's record.
  registeroptionpage();
}

}  // namespace skat
