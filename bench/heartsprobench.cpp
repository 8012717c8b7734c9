// The Hearts pro's time per decision: a lead from seven cards, which it plays out with the
// real hands of all four seats (its slowest decision), and a lead from eight, which it makes
// by rules of thumb.
#include <benchmark/benchmark.h>

#include "core/gtool.h"
#include "core/skat_1.h"
#include "core/world.h"
#include "games/hearts/hearts.h"
#include "games/hearts/heartski.h"

namespace {

// The hands of a shuffled pack, `cards` a seat; seat 1 leads.
heartski::TSituation situation(int cards, uint32_t seed) {
  gtool::gamerandom().pin(seed);
  central::cg().new52deck();
  const typen::TSpieler& pack = glu::stacks()[11];
  heartski::TSituation s;
  s.seat = 1;
  for (int seat = 1; seat <= 4; ++seat)
    for (int k = 1; k <= cards; ++k) {
      typen::TCard c = pack.slot[(seat - 1) * 13 + k].card;
      c.tag = uint16_t(k);
      skat_1::handaddk(s.hands[size_t(seat)], c);
    }
  s.hand = s.legal = s.hands[1];
  gtool::gamerandom().unpin();
  return s;
}

void ProDecision(benchmark::State& state) {
  hearts::sortkeys();
  heartski::THeartsUltraProAIPlayer pro(1);
  const heartski::TSituation s = situation(int(state.range(0)), 7);
  for (auto _ : state) benchmark::DoNotOptimize(pro.choosecard(s));
}
BENCHMARK(ProDecision)->Arg(7)->Arg(8)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
