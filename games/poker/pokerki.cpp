/*
 * Supplies the full deck and the chances of drawing needed cards, computed in closed form rather
 * than by dealing. hypergeometric weights one order of draws by binomial, while drawprobability
 * builds on the chance of missing every good card.
 */
#include "games/poker/pokerki.h"

namespace pokerki {

typen::THand64 fulldeck() {
  static constexpr uint8_t ranks[13] = {typen::r2, typen::r3,    typen::r4,     typen::r5,    typen::r6,
                                        typen::r7, typen::r8,    typen::r9,     typen::r10,   typen::rJack,
                                        typen::rQueen, typen::rKing, typen::rAce};
  typen::THand64 deck;
  for (uint8_t suit = 1; suit <= 4; ++suit)
    for (uint8_t rank : ranks) deck.k[++deck.anz] = typen::TCard{rank, suit, 0};
  return deck;
}

uint64_t binomial(int n, int k) {
  if (k < 0 || n < 0 || k > n) return 0;
  uint64_t c = 1;
  // Multiplying first keeps each division exact, as c is a binomial coefficient after every step:
  // C(5, 2) goes 1, 4, 10.
  for (int i = 1; i <= k; ++i) c = c * uint64_t(n - k + i) / uint64_t(i);
  return c;
}

float hypergeometric(int K, int N, int a, int k) {
  if (a < k || a > N || N <= 0) return 0.0f;
  float sum = 0.0f;
  for (int j = k; j <= a; ++j) {
    // j good cards first, then a - j others: each draw i from N - i cards.
    float p = static_cast<float>(binomial(a, j));
    for (int i = 0; i < a && p > 0.0f; ++i) {
      // Once the j good cards are drawn, K - j good ones remain and must be avoided. For K = 2, N
      // = 5, a = 2, k = 1 the terms are 0.6 and 0.1, together 0.7.
      const int left = i < j ? K - i : N - i - (K - j);
      p *= left > 0 ? static_cast<float>(left) / static_cast<float>(N - i) : 0.0f;
    }
    sum += p;
  }
  return sum;
}

namespace {

// At least one of g good cards in a draws from N.
float atleastone(int g, int N, int a) {
  if (a <= 0 || N <= 0) return 0.0f;
  if (a == 1) return static_cast<float>(g) / static_cast<float>(N);
  // Once no other cards are left the factor is 0, so a good card is certain.
  float none = 1.0f;
  for (int i = 0; i < a && i < N; ++i)
    none *= N - i - g > 0 ? static_cast<float>(N - i - g) / static_cast<float>(N - i) : 0.0f;
  return 1.0f - none;
}

}  // namespace

float drawprobability(int g, int N, int a, bool pair, int e) {
  if (a <= 0 || N <= 0) return 0.0f;
  if (a == 1) return static_cast<float>(g) / static_cast<float>(N);
  if (!pair) return atleastone(g, N, a);
  // Keeps N - 1 below from being zero.
  if (N < 2) return 0.0f;
  const float both = static_cast<float>(e) * (static_cast<float>(g) / static_cast<float>(N)) / static_cast<float>(N - 1);
  if (a == 2) return both;
  return (both + atleastone(g, N, a) * atleastone(e, N - 1, a - 1)) / 2.0f;
}

}  // namespace pokerki
