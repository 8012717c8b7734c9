// A change of the card-face style as the main form makes it (kbladen and lkb): the sheets of
// the new style cut in memory and uploaded, with the plain face and the nine backs and their
// mirror images, at each texture detail. Goal: under 300 ms a change.
//   SDL_VIDEODRIVER=offscreen bin/bench_cardstyle
// The cut alone (no GL) is measured beside it.
#include <GL/gl.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/central.h"
#include "core/glu.h"
#include "core/gtool.h"
#include "platform/sys/files.h"
#include "tableview/cardtextures.h"
#include "bench/benchscene.h"
#include "tests/tableview/tablescene.h"

namespace {

tabletest::TableScene& scene() { return benchscene::shared("bench_cardstyle"); }

std::string folder(int detail) { return sys::data_folder() + "bilder/" + std::to_string(detail) + "/"; }

glu::TCardPlan plan(int deck, bool shortdeck, const std::string& f) {
  return glu::cardplan(deck, shortdeck, [&f](const std::string& file) { return sys::file_exists(f + file); });
}

// Arguments: texture detail, short deck (Schafkopf) or the long one.
void BM_CardStyleChange(benchmark::State& state) {
  auto& s = scene();
  const std::string f = folder(static_cast<int>(state.range(0)));
  const bool shortdeck = state.range(1) != 0;
  int deck = 1;
  for (auto _ : state) {
    deck = deck % 3 + 1;
    glu::cutsheets(plan(deck, shortdeck, f), f);
    glu::loadfacetextures(s.app(), f, 1);
    glFinish();
  }
}
BENCHMARK(BM_CardStyleChange)
    ->Args({1, 1})->Args({2, 1})->Args({3, 1})->Args({3, 0})
    ->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CutOnly(benchmark::State& state) {
  const std::string f = folder(static_cast<int>(state.range(0)));
  int deck = 1;
  for (auto _ : state) {
    deck = deck % 3 + 1;
    glu::cutsheets(plan(deck, true, f), f);
    benchmark::DoNotOptimize(glu::cutfaces().faces[1][1].rgba.data());
  }
}
BENCHMARK(BM_CutOnly)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
