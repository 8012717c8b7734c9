#pragma once
// Copies between a table stack and the stack's own card set. A game copies the stack into
// its set, sorts, shuffles or swaps there and writes the set back: the slots keep their
// placements while the cards change places.
//
// They work on any stack record with the fields of the table stacks: slot[1..] (each with
// its card), anz, place, hand and extra.savedplace.
#include <cstdint>

namespace skat {

// The stack's cards 1..anz into its set, each tagged with its slot index; the stack's place
// is saved in extra.savedplace.
template <class TStack>
void stacktohand(TStack& s) {
  for (int i = 1; i <= s.anz; ++i) {
    s.hand.k[i] = s.slot[i].card;
    s.hand.k[i].tag = uint16_t(i);
  }
  s.hand.anz = static_cast<decltype(s.hand.anz)>(s.anz);
  s.extra.savedplace = s.place;
}

// The set's cards back into slots 1..hand.anz (tags included); nothing else of the slots
// changes.
template <class TStack>
void handtostack(TStack& s) {
  for (int i = 1; i <= s.hand.anz; ++i) s.slot[i].card = s.hand.k[i];
  s.anz = s.hand.anz;
}

}  // namespace skat
