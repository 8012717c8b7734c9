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

// A meld of the search's copy of the table: its cards (tagged with their table slots), its
// owner and its id on the table (0: laid by the plan).
struct TSnapMeld {
  typen::THand cards;
  int owner = 0;
  int id = 0;
};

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

  // The answers of the search's lay-off questions that depend on a meld's cards and the
  // card's face alone (how the card fits: 1 in front, 2 at the end, 3 in a joker's place, 0
  // not; and its best way; -1: not asked yet), a row of `faces` pairs for each meld, found by
  // the meld's faces. A search asks them again and again for the same melds (the table's, and
  // those its plans make), and so does the next search: the rows are kept while the rules
  // they depend on (`rules`) stay as they are. A row the running search uses (`search`
  // counts the searches) is never given to another meld.
  struct TFits {
    static constexpr int faces = 75;  // rank code x 5 + suit
    static constexpr int width = 2 * faces;
    static constexpr size_t rows = 2048;
    static constexpr int longest = 32;  // the most cards of a meld a row is kept for
    struct TKey {
      uint64_t hash = 0;
      uint32_t search = 0;  // the last search that used the row
      uint8_t n = 0;        // the meld's cards; 0: the row is free
      uint8_t face[longest];
    };
    std::vector<TKey> keys;
    std::vector<int8_t> answers;
    uint64_t rules = 0;
    uint32_t search = 0;
  };
  TFits fits;

  // The search's copy of the table's melds and the room for the melds its plans add, kept
  // from search to search so that its card sets are made once.
  std::vector<TSnapMeld> snap;
  // The search's version of each snapshot meld, and the row of answers of each version (its
  // lists, kept so that a search makes none).
  std::vector<int> versions;
  std::vector<int32_t> rowof;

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
  // The card set the discard's questions are asked in (only its first three places are
  // written).
  typen::THand three;

  // Forgets every answer and frees the card sets.
  void clear() {
    levels_ = {};
    fits = TFits{};
    snap = {};
    versions = {};
    rowof = {};
    variant = typen::THand{};
    melds = TMeldAnswers{};
    three = typen::THand{};
  }

 private:
  std::vector<TLevel> levels_;
};

}  // namespace rommeki
