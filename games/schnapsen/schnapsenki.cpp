// The computer player's entry points. Without the search a reset and a request only leave
// their trace in the game's block.
#include "games/schnapsen/schnapsenki.h"

#include "games/schnapsen/schnapsen.h"

namespace schnapsenki {

void reset() {}

void requestsearch(int seat, int position) {
  schnapsen::block().searchseat = seat;
  schnapsen::block().searchcard = position;
}

}  // namespace schnapsenki
