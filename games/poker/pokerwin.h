#pragma once
// The poker computer player's win chance after the flop, computed without sampling: the hand
// categories are walked from the royal flush down; for each the chance that the seat ends
// with it (from its hole cards, the board and the cards still to come) and the chance that
// no opponent then holds something better are multiplied and summed.
// Pure and allocation-free (fixed-size card sets by value) except for the optional trace text.
#include <string>

#include "core/typen.h"

namespace poker {
class TPokerCounter;
}

namespace pokerki {

// When opponents' holdings are weighted by rank: the betting sub-step (the round is
// sub-step div 2 + 1), the acting seat's strength, the no-weight flag and the counter that
// carries the weights.
struct TWeighting {
  int substep = 0;
  int strength = 0;
  bool noweight = false;
  const poker::TPokerCounter* counter = nullptr;
};

// The weight of an opponent's holding: 0.8 x the mean counter weight of its cards for the
// round + 0.2 in rounds 2 to 4 for a strength-3 seat with the flag clear and at the level of
// an opponent's holding; 1 otherwise.
float rankweight(const typen::THand64& hand, const TWeighting& w, bool opponentlevel);
// The round (2 to 4) whose weights an opponent's holding gets under w; 0 when every weight
// is 1 (the chances are then those without weights).
int weightround(const TWeighting& w);

// One category's result: x the chance of ending with it, y the chance of making it and not
// being beaten.
struct TOdds {
  float x = 0.0f, y = 0.0f;
  float y2 = 0.0f;  // the weighted twin: y against the second count
};

// What the category enumerator works on.
struct TOddsQuery {
  typen::THand64 unseen;        // the cards the seat has not seen
  typen::THand64 known;         // the enumerating side's known cards (board, own hole cards)
  typen::THand64 board;         // the board (the opponents' known cards when recursing)
  typen::THand64 seat;          // with compare: the seat's hand the opponent must beat
  int count = 1;                // opponents
  bool compare = false;         // opponent instances of the seat's own category
  bool recurse = false;         // the seat's own instances: y from opponentsbetter
  int opponentcards = 0;        // hidden hole cards drawn besides the cards to come
  int tocome = 0;               // board cards still to come
  int count2 = 0;               // the weighted twin: the second count of opponents
  const TWeighting* weighting = nullptr;  // the weighted twin: the opponents' rank weights
};

// True when the known cards of the suit plus the draws still available can reach five.
bool suitenough(const typen::THand64& known, int suit, int draws);

// The category enumerator for category 1..10 (count, no weights).
TOdds categoryodds(const TOddsQuery& q, int category);
// Its weighted twin: one x and y for count and y2 for count2, the opponents' instances
// scaled by their rank weight.
TOdds categoryoddsw(const TOddsQuery& q, int category);

// The chance that none of count opponents (each with two hidden hole cards plus the cards
// to come) holds a better hand than seathand, which is of the given category.
float opponentsbetter(int count, const typen::THand64& seathand, int category, const typen::THand64& unseen,
                      const typen::THand64& board, int tocome);

// The weighted twin for two counts at once (the same masses combined once with each count).
struct TChances {
  float a = 0.0f, b = 0.0f;
};
TChances opponentsbetterw(int count, int count2, const typen::THand64& seathand, int category,
                          const typen::THand64& unseen, const typen::THand64& board, int tocome,
                          const TWeighting* weighting);

// The seat's chance to win against count opponents: the pre-flop table on an empty board,
// else the category walk. With trace the per-category masses and the sum are appended.
float winprobability(const typen::THand64& hole, const typen::THand64& board, int count,
                     std::string* trace = nullptr);

// Keeps the window alive during a long enumeration: between categories, while more than the
// budget has passed since the start, runs one frame (which only draws and reads input) and
// moves the start on by the budget plus the frame's time, at most three frames a category.
class TFrameKeeper {
 public:
  virtual ~TFrameKeeper() = default;
  virtual double nowms() = 0;
  virtual void frame() = 0;
  double budgetms = 0.0;  // half a frame: 1000 / frame rate / 2
  bool ran = false;       // a frame was run
};

// The two chances against k and against T opponents: the pre-flop table on an empty board,
// else the weighted category walk, keeping the window alive through keeper (may be null).
TChances winchances(const typen::THand64& hole, const typen::THand64& board, int k, int T,
                    const TWeighting* weighting, TFrameKeeper* keeper);

}  // namespace pokerki

namespace poker {

// The developer timing test: the plain chance of the seat against the other seats in the hand
// (inhand - 1) and at the table (ingame - 1), then the two chances at once, each with its
// time, as the text of the message box:
// "GETWKT2.1: k: p", "GETWKT2.2: T: p", "t ms", "GETWKT3.1: k: p", "GETWKT3.2: T: p", "t ms".
std::string timewinprobability(const typen::THand64& hole, const typen::THand64& board, int inhand, int ingame);

}  // namespace poker
