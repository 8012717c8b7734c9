// The pick under the pointer (the pick pass hit-tested against a one-pixel region) on a table where
// the human holds 52 cards, offscreen (SDL_VIDEODRIVER=offscreen):
//   SDL_VIDEODRIVER=offscreen LP_NUM_THREADS=2 bin/bench_pick
// Goal: one pick in under 1 ms.
#include <GL/gl.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/central.h"
#include "core/glu.h"
#include "core/gtool.h"
#include "tableview/picking.h"
#include "tableview/tablelayout.h"
#include "bench/benchscene.h"
#include "tests/tableview/tablescene.h"

namespace {

struct PickTable {
  tabletest::TableScene scene;
  int x = 0, y = 0;
  PickTable() {
    benchscene::open(scene, "bench_pick");
    // 52 cards in the human's hand, four suits of 13, fanned by the table layout.
    auto& hand = glu::stacks()[1];
    hand.anz = 52;
    for (int i = 1; i <= 52; ++i) {
      hand.slot[i].card.suit = uint8_t((i - 1) / 13 + 1);
      hand.slot[i].card.rank = uint8_t((i - 1) % 13 + 1);
    }
    glu::layoutstack(hand, false, 52);
    using central::cg;
    cg().gs.akspieler = 1;
    cg().gs.allowcard = 1;
    for (int s = 2; s <= 4; ++s) cg().seat[s].kind = 1;
    glu::aStatus() = glu::asPick;
    scene.draw(0);
    if (!glu::cardpickpoint(1, 26, x, y)) {
      std::fprintf(stderr, "bench_pick: card 26 cannot be picked\n");
      std::exit(1);
    }
  }
};

PickTable& table() {
  static PickTable t;
  return t;
}

void BM_Pick52(benchmark::State& state) {
  PickTable& t = table();
  int found = 0;
  for (auto _ : state) {
    found = glu::picktable(t.x, t.y).hand;
    benchmark::DoNotOptimize(found);
  }
  if (found != 26) state.SkipWithError("the pick did not find card 26");
}
BENCHMARK(BM_Pick52)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
