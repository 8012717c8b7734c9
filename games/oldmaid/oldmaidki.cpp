// Old Maid's computer player.
#include "games/oldmaid/oldmaidki.h"

#include "core/central.h"

namespace oldmaidki {

// Leaves every decision to the base class: play forwards to it unchanged, moved cards are ignored,
// and createai passes ownership of the object to its caller.
TOldMaidAI::TOldMaidAI() : TAbstractCardAIImpl("Old Maid KI", central::gidoldmaid) {}

void TOldMaidAI::cleanup() { log("done"); }

void TOldMaidAI::karte_bewegt(int, int, typen::TCard) {}

void TOldMaidAI::play() { TAbstractCardAIImpl::play(); }

std::unique_ptr<icardai::TAbstractCardAIImpl> createai() { return std::make_unique<TOldMaidAI>(); }

}  // namespace oldmaidki
