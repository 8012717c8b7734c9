#pragma once
// Old Maid's computer player: one object for every computer seat. Which card of a hand is
// drawn cannot be told by its back, so it plays the controller's random move at every
// strength.
#include <memory>

#include "core/icardai.h"

namespace oldmaidki {

class TOldMaidAI : public icardai::TAbstractCardAIImpl {
 public:
  TOldMaidAI();
  // Logs "done".
  void cleanup() override;
  // The cards that move tell it nothing.
  void karte_bewegt(int tostack, int fromstack, typen::TCard card) override;
  // The random move: the one button of the pair, else a card of the hand to draw from, the
  // later places the likelier.
  void play() override;
};

// The one object of a game of Old Maid.
std::unique_ptr<icardai::TAbstractCardAIImpl> createai();

}  // namespace oldmaidki
