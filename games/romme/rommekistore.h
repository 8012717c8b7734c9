#pragma once
// The working storage of Rommé's computer player: the card sets its meld search reuses level
// by level, the answers it keeps within one search, and the answers of the three-card meld
// questions its discard asks, kept while the rules stay as they are. The Rommé block holds
// one beside the computer's memory, so each game state has its own and two games in one
// thread never share an answer. Nothing in it is part of the game: it is not saved, a copy
// of a block starts with an empty store, and a block assigned over another empties its store.
#include <cstdint>
#include <vector>

#include "core/typen.h"

namespace rommeki {

class TSearchStore {
 public:
  TSearchStore() = default;
  TSearchStore(const TSearchStore&) {}
  TSearchStore& operator=(const TSearchStore&) {
    clear();
    return *this;
  }
  ~TSearchStore() = default;

  // The card sets one level of the meld search works on: a new meld, the hand that stays, a
  // meld grown by a lay-off and as it was before. Made once (a search is often short, and
  // they are large); the search leaves each as a card set made anew.
  struct TLevel {
    typen::THand cand, rest, grown, before;
  };
  // The levels 0..count-1, made on first use.
  TLevel* levels(int count) {
    if (levels_.size() < size_t(count)) levels_.resize(size_t(count));
    return levels_.data();
  }

  // The answers of the search's lay-off questions by meld version and card face (-1: not
  // asked yet), each marked with the search that found them; `search` counts the searches.
  struct TFits {
    std::vector<uint32_t> search_of;
    std::vector<int8_t> fit, best;
    uint32_t search = 0;
  };
  TFits fits;

  // The card set the variants of one lay-off question are built in (only its first cards
  // are read).
  typen::THand variant;

  // The answers of the discard's three-card meld questions (-1: not asked yet), the places
  // answered since the rules last changed, and the key of the rules they hold for.
  struct TMeldAnswers {
    std::vector<int8_t> known;
    std::vector<uint32_t> found;
    uint64_t rules = 0;
  };
  TMeldAnswers melds;

  // Forgets every answer and frees the card sets.
  void clear() {
    levels_ = {};
    fits = TFits{};
    variant = typen::THand{};
    melds = TMeldAnswers{};
  }

 private:
  std::vector<TLevel> levels_;
};

}  // namespace rommeki
