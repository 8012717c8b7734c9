#pragma once
// The poker hand evaluator: rates a set of 0 to 64 cards by the shared card value table
// (gtool::valuetab, which Poker fills with the pip value plus 7) and returns the category,
// the values that decide within it, the kickers and, on request, the best five cards; the
// comparison of two such records; the hand's name on a seat's label; and the money text of
// an amount in the chosen currency.
//
// Everything here is pure (no state between calls) and allocates nothing except the texts.
// The fast seven-card rank of the enumerations is games/poker/pokerrank.h.
#include <cstdint>
#include <string>

#include "core/typen.h"

namespace pokerchips {

// Hand categories; the number is the strength. 0: no category (an empty set).
enum : uint8_t {
  hcnone = 0, hchighcard = 1, hcpair = 2, hctwopairs = 3, hcthree = 4, hcstraight = 5,
  hcflush = 6, hcfullhouse = 7, hcfour = 8, hcstraightflush = 9, hcroyalflush = 10,
};

// What the matcher looks for in one category.
struct THandPattern {
  uint8_t category = hcnone;
  int32_t needed = 0;       // cards of the pattern
  bool twogroups = false;   // two groups of g1 and g2 cards (g1 + g2 = needed)
  int32_t g1 = 0, g2 = 0;
  bool consecutive = false; // each card one rank below the one before
  bool samerank = false;
  bool samesuit = false;
  bool acefirst = false;    // only an ace opens the pattern
};

struct THandValue {
  uint8_t category = hcnone;
  typen::THand64 bestfive;        // filled only on request
  int32_t categorynumber = 0;     // 1..10, 0 for an empty set
  int32_t first = 0, second = 0;  // card values, 0 when absent
  typen::Arr<int32_t, 1, 5> kicker;
};

// The working sets of one match: the rest R, its restart copy S, the matched cards M and M
// at the restart point SM.
struct TMatchSets {
  typen::THand64 r, s, m, sm;
};

// The card value of a card (its table entry; a card outside the table is reported, 0).
int32_t cardvalue(typen::TCard c);
// The first card (suits 1..4, rank codes 1..13) whose value is v; the empty card when none.
typen::TCard cardofvalue(int32_t v);
// The rank code one step lower in poker order (below the 2 the ace); 0 for another code.
int lowerrank(int rank);
// The value of the n-th distinct rank of the cards, highest first; 0 when they run out.
int32_t nthrankvalue(typen::THand64 cards, int n);

// The pattern of a category (1..10); an empty pattern for another number.
void setpattern(int category, THandPattern& p);
// Looks for the pattern in w.r (sorted highest first); on return w.m holds the matched cards
// and w.r the rest. True when the pattern was found.
bool matchpattern(TMatchSets& w, const THandPattern& p);
// Rates the cards; with best the best five cards are filled too (from at least five cards).
void evaluatehand(typen::THand64 cards, bool best, THandValue& out);

// 1 when a is the better hand, 2 when b is, 0 for a tie: category, first value (skipped
// between two runs of the same category), second value, kickers 1 to 4.
int compareevals(const THandValue& a, const THandValue& b);

// The hand's name: the category in German (german) or English, and by `abbreviation`
// 2 the rank names cut to their first character ("10" kept whole), 3 the full rank names,
// any other value the category alone. The rank names come from gtool::ranknames.
std::string handname(const THandValue& v, bool german, int abbreviation);
// The same with the Poker options (the record's German terms, the abbreviation option).
std::string handname(const THandValue& v);

// --- the options of these texts ---------------------------------------------------------
// The currency mode of Poker and of Blackjack (and 17 und 4): 1 "Euromünzen", 2 "Chips
// (Euro)", 3 "Chips (Dollar)"; and Poker's abbreviation option of the hand names. The option
// readers of the two games set them; they hold for the whole run (a part of the world, so
// that every game reads the Poker currency whatever runs).
struct TChipOptions {
  int32_t pokercurrency = 2;
  int32_t blackjackcurrency = 2;
  int32_t abbreviation = 2;
};
TChipOptions& chipoptions();

// --- money texts ------------------------------------------------------------------------

// An amount of chip units as text in currency mode `mode`: 3 "$", character 26 and 25 per
// unit; 1 with cents two cents a unit ("1,20 €", "98 ct"); anything else 25 euros a unit;
// a negative amount gets "- " in front. The euro sign is the cp1252 byte 128.
std::string moneytext(int32_t amount, int mode, bool cents);
// The same in the running game's currency: Blackjack's setting in Blackjack and 17 und 4,
// Poker's in every other game; cents only where centmode() holds.
std::string moneytext(int32_t amount);

}  // namespace pokerchips
