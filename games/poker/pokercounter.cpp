/*
 * Keeps the running totals of a match series and the rank weights by betting stage. Construction
 * runs reset, which reads the current game's player count through countmatch, so that game record
 * must be reachable by then.
 */
#include "games/poker/pokercounter.h"

#include <algorithm>

#include "core/central.h"
#include "framework/korvex.h"

namespace poker {

std::unique_ptr<TPokerCounter> pokercounter;

void TPokerCounter::reset() {
  static constexpr float table[3][13] = {
      {0.62f, 0.72f, 0.77f, 0.82f, 0.87f, 0.92f, 1.03f, 1.08f, 1.13f, 1.18f, 1.23f, 1.28f, 1.38f},
      {0.58f, 0.66f, 0.73f, 0.76f, 0.89f, 0.93f, 0.99f, 1.08f, 1.16f, 1.23f, 1.26f, 1.32f, 1.41f},
      {0.50f, 0.61f, 0.72f, 0.77f, 0.85f, 0.89f, 0.99f, 1.11f, 1.21f, 1.25f, 1.29f, 1.36f, 1.49f}};
  limit = 20;
  rounds = 0;
  matches = 0;
  for (int s = 0; s <= 6; ++s) points[s] = 0;
  // Must follow the zeroing: both counts start at 1, so with limit 20 the nineteenth further
  // countmatch makes islimitreached true.
  countmatch();
  countround();
  if (central::links().app) central::links().app->timerreset(10);
  // Stage st takes row st - 2: weights[4][12], the ace, becomes 1.49.
  for (int st = 2; st <= 4; ++st)
    for (int r = 0; r <= 12; ++r) weights[st][r] = table[st - 2][r];
}

void TPokerCounter::countmatch() {
  seats = central::cg().players;
  ++matches;
}

void TPokerCounter::addpoints(int seat, int32_t p) {
  // Points for a seat outside 0..6 are dropped silently.
  if (seat >= 0 && seat <= 6) points[seat] += p;
}

std::string TPokerCounter::resulttext() const {
  std::string t = std::to_string(matches) + " Matches, " + std::to_string(rounds) + " Runden";
  // Capped at 6 because points ends at that index.
  const int n = std::min(central::cg().players, 6);
  for (int i = 1; i <= n; ++i)
    t += "\n\rSpieler " + std::to_string(i) + ": " + std::to_string(points[i]) + " Punkte";
  return t;
}

void TPokerCounter::showresult() const {
  if (korvex::TKVXApplication* app = central::links().app)
    app->messagebox(resulttext(), "Spielergebnis", 0, "!Weiter");
}

float TPokerCounter::rankweight(int stage, int rankindex) const {
  if (stage < 2 || stage > 4 || rankindex < 0 || rankindex > 12) return 1.0f;
  return weights[stage][rankindex];
}

}  // namespace poker
