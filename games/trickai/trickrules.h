#pragma once
// Small rule pieces Schafkopf and Doppelkopf share: the card points of both games, the
// filter of a card set, and the completion of a party layer.
#include <cstdint>

#include "core/typen.h"

namespace trickrules {

// Jack 2, queen 3, king 4, ten 10, ace 11, the rest 0.
inline int cardpoints(typen::TCard c) {
  switch (c.rank) {
    case typen::rJack: return 2;
    case typen::rQueen: return 3;
    case typen::rKing: return 4;
    case typen::r10: return 10;
    case typen::rAce: return 11;
    default: return 0;
  }
}

// Keeps the cards of h for which keep(card) holds, in their order.
template <class Keep>
void keepif(typen::THand& h, Keep keep) {
  int n = 0;
  for (int i = 1; i <= h.anz; ++i)
    if (keep(h.k[i])) h.k[++n] = h.k[i];
  h.anz = int16_t(n);
}

// A party layer of seats 1..4 (codes: unknown, re, kontra): two seats of one side known,
// the unknown rest belong to the other side.
inline void completesides(typen::Arr<int32_t, 1, 4>& layer, int32_t unknown, int32_t re, int32_t kontra) {
  int nre = 0, nkontra = 0;
  for (int p = 1; p <= 4; ++p) {
    nre += layer[p] == re;
    nkontra += layer[p] == kontra;
  }
  const int32_t rest = nre >= 2 ? kontra : nkontra >= 2 ? re : unknown;
  if (rest == unknown) return;
  for (int p = 1; p <= 4; ++p)
    if (layer[p] == unknown) layer[p] = rest;
}

}  // namespace trickrules
