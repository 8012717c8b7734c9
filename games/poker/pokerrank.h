#pragma once
// The fast rank of a poker hand of 5 to 7 cards: one number 1..7462 per hand whose order
// is the order of the evaluator's records (compareevals): 1 the worst high card (7-5-4-3-2),
// 7462 the royal flush; equal numbers are ties. The enumerations of the win chances and the
// pre-flop table use it; the labels and the showdown use the evaluator's record.
//
// A card is a number 0..51: rank index (0 the 2 .. 12 the ace) times 4 plus the suit 0..3.
// Each card has a 64-bit key: in bits 0..24 a rank number chosen so that the sum over any
// set of up to seven cards tells its ranks apart, in bits 32..47 a 4-bit counter per suit,
// and in bits 48..63 a second number of its rank that spreads the sets of ranks over the
// buckets of the hash. The sum of a hand's keys names its ranks; a counter reaching 8 (they
// start at 3) names a flush suit. Without a flush the rank is one look-up after one other:
// the bucket (the sum's top 12 bits) gives a displacement, and the rank sum's low bits plus
// it the place in a table of ranks; no multiplication. The sets of seven ranks have a table
// of their own, 65,536 places for 49,205 sets (128 kB), so that seven cards, the hands the
// enumerations and the pre-flop table rate, find their rank in a table half the size of
// one for every set of 5 to 7 ranks, with its bucket table (8 kB) in the first-level cache;
// the sets of five and six ranks share a second one (32,768 places). With a flush (one hand
// in thirty) the cards' bits in the suits' rank masks, one look-up a card, give the flush
// suit's 13-bit rank mask, looked up in a table of 8,192 ranks. The tables (about 230 kB)
// are built once, on first use.
#include <array>
#include <cstdint>
#include <vector>

#include "core/typen.h"

namespace pokerchips {

constexpr int handranks = 7462;

class TRankTables {
 public:
  static constexpr uint64_t suitstart = 0x3333ull << 32;  // the suit counters' start
  static constexpr uint64_t flushbits = 0x8888ull << 32;

  // The key of card 0..51.
  uint64_t key(int card) const { return cardkey_[size_t(card)]; }
  // The rank of a hand of 5 to 7 cards whose keys were added to suitstart: `cards` are
  // asked only for a flush.
  int rankofsum(uint64_t sum, const uint8_t* cards, int n) const {
    if (sum & flushbits) [[unlikely]] {
      uint64_t masks = 0;
      for (int i = 0; i < n; ++i) masks |= cardmask_[cards[i]];
      return rankofsum(sum, masks, n);
    }
    return plainrank(sum, n);
  }
  // The same when the caller kept the suits' rank masks (bit 16 x suit + rank index); n the
  // number of cards, 5 to 7.
  int rankofsum(uint64_t sum, uint64_t suitmasks, int n = 7) const {
    if (sum & flushbits) [[unlikely]] {
      // The flush counter's top bit is bit 35 + 4 x suit; its rank mask starts at 16 x suit.
      const int fours = __builtin_ctzll(sum & flushbits) - 35;
      return flush_[(suitmasks >> (4 * fours)) & 0x1FFF];
    }
    return plainrank(sum, n);
  }
  // The rank of 7 cards (each 0..51, all different).
  int rank7(const uint8_t* c) const {
    const uint64_t sum = suitstart + cardkey_[c[0]] + cardkey_[c[1]] + cardkey_[c[2]] + cardkey_[c[3]] +
                         cardkey_[c[4]] + cardkey_[c[5]] + cardkey_[c[6]];
    return rankofsum(sum, c, 7);
  }
  // The rank of n = 5, 6 or 7 different cards.
  int rank(const uint8_t* c, int n) const {
    uint64_t sum = suitstart;
    for (int i = 0; i < n; ++i) sum += cardkey_[c[i]];
    return rankofsum(sum, c, n);
  }
  // The rank of the sum's ranks (n of them) with no regard to the suits: the rank of the
  // hand when it holds no flush. The suit counters do not enter (a key less its suit bit
  // will do).
  int plainrank(uint64_t sum, int n = 7) const { return n == 7 ? seven_.rank(sum) : fewer_.rank(sum); }
  // The rank of the best flush of one suit's 13-bit rank mask; 0 for fewer than five ranks.
  // A hand's rank is the higher of its plain rank and the flush rank of each suit.
  int flushrank(unsigned mask) const { return flush_[mask & 0x1FFF]; }
  // Bytes the tables take.
  size_t bytes() const;

  TRankTables();

 private:
  struct TRankSet;
  // A perfect hash of sets of ranks: 2^Bucketbits displacements, 2^Slotbits places.
  template <int Slotbits, int Bucketbits>
  struct THash {
    static constexpr uint32_t slotmask = (1u << Slotbits) - 1;
    int rank(uint64_t sum) const {
      return ranks[(static_cast<uint32_t>(sum) + displacement[sum >> (64 - Bucketbits)]) & slotmask];
    }
    // Places the sets of ranks with the current bucket numbers; false when they do not fit.
    bool place(const std::vector<TRankSet>& sets);
    std::array<uint16_t, size_t{1} << Bucketbits> displacement{};
    std::array<uint16_t, size_t{1} << Slotbits> ranks{};
  };

  std::array<uint64_t, 52> cardkey_{};
  // The card's bit in the suits' rank masks (bit 16 x suit + rank index).
  std::array<uint64_t, 52> cardmask_{};
  THash<16, 12> seven_;  // the sets of seven ranks
  THash<15, 12> fewer_;  // those of five and six
  std::array<uint16_t, 8192> flush_{};
};

// The tables, built on first use (a few tens of milliseconds) and never changed after.
const TRankTables& ranktables();

// The category 1..10 of a rank (as the evaluator's: 10 the royal flush); 0 for rank 0.
int rankcategory(int rank);
// The card number 0..51 of a poker card; -1 for a card that is none (a joker, rank 0).
int cardnumber(typen::TCard c);
// The rank of a set of 5 to 7 different poker cards; 0 for another set.
int handrank(const typen::THand64& h);
// Compares two sets of 5 to 7 cards by their ranks: 1 the first is better, 2 the second,
// 0 a tie. Another set is rated by the evaluator (evaluatehand and compareevals).
int comparehands64(const typen::THand64& a, const typen::THand64& b);

// Counts, over every hand of n = 5 or 7 cards out of 52 (nested loops adding one card at a
// time), the hands of each category 0..10 and the distinct ranks that occur.
struct THandCensus {
  std::array<uint64_t, 11> category{};
  int distinct = 0;
};
THandCensus handcensus(int n);

}  // namespace pokerchips
