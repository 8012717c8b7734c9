#pragma once
// The poker computer player's probabilities: the full deck the enumerations draw from and
// the chances of drawing the cards a hand still needs. Pure and allocation-free.
#include "core/typen.h"

namespace pokerki {

// The 52 poker cards: per suit 1 to 4 the 2 to 6, the 7, 8 and 9, the 10, jack, queen, king
// and the ace.
typen::THand64 fulldeck();

// C(n, k) in exact integers (the product of the k top factors divided step by step by 1 to
// k); 0 outside 0 <= k <= n.
uint64_t binomial(int n, int k);

// The chance of at least k of K good cards among a cards drawn from N: 0 when a < k; else
// the sum over j = k .. a of C(a, j) times the chance of j good cards in one order.
float hypergeometric(int K, int N, int a, int k);

// The chance of drawing a needed card (g good ones among N unseen) in a draws: with one
// draw g / N; else at least one of the g. The pair form asks for two cards, first one of g,
// then one of the e left for the second: with two draws e x (g / N) / (N - 1) (exact when
// the e are what the g leave, as the two missing cards of a flush: K and K - 1); with more,
// the mean of that and the product of the one-card chances of g in a draws and of e in
// a - 1 draws from N - 1.
float drawprobability(int g, int N, int a, bool pair = false, int e = 0);

}  // namespace pokerki
