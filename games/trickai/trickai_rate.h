#pragma once
// Rating the cards a seat may play, shared by the trick-game computer players: the
// trick-chance record of a candidate, the keep value of a trump by the unseen cards above
// it, the gamble ladder, and the frame that picks the best candidate with its tie-break,
// its default and the developer traces.
#include <cstdint>
#include <functional>
#include <string>

#include "core/typen.h"

namespace trickai {

// What a candidate card is worth to play now.
struct TTrickChance {
  float chance = 0;        // that the trick ends on the wanted side (see the game's rules)
  std::string reason;      // why, for the developer traces (at most 50 characters)
  float trickvalue = 0;    // expected card points of the trick with the card in it
  int32_t signal = 0;      // Doppelkopf only
  int32_t foxvalue = 0;    // Doppelkopf only
  int32_t spare = 0;
  int32_t dkvalue = 0;     // Doppelkopf only
  int32_t special = 0;     // Doppelkopf only
  float keep = 0;          // what spending the card costs (0 for a plain card)
  float lowerpoints = 0;   // points of the unseen cards ranking below, per unseen card
};

// One record per candidate, 1..12.
using TChanceTable = typen::Arr<TTrickChance, 1, 12>;

// The keep value of a trump that `higher` unseen cards outrank: 120, 80, 60, 40, 20 (4, 5),
// 10 (6..8), 5 (9..11), 0 (12 and more).
int keepbase(int higher);

// The gamble amount for chance P, trick value T and lower-points average Q: 0 unless P is
// above 0.5; else a rung by Q against the average card of the trick (T / 4), scaled by P.
int gambleamount(float P, float T, float Q);

// The position 1..n the rating starts from: 1 in odd-numbered games, n in even ones.
int defaultposition(int n, int gamecount);

// The frame of a rating: scores candidates 1..n in order with `score` (which appends its
// items to the candidate trace it is given, already holding "Sp<seat> ") and returns the
// position of the strictly best score above -10000; ties keep the earlier candidate, and
// when none scores above -10000 the default position stands. `besttrace` receives the
// best candidate's trace.
int bestcandidate(int n, int gamecount, int seat, const std::function<double(int i, std::string& trace)>& score,
                  std::string& besttrace);

}  // namespace trickai
