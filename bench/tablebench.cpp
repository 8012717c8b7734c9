// Frames of the dealt Schafkopf table at 1280 x 720, offscreen (SDL_VIDEODRIVER=offscreen),
// in every frame mode, and the single passes, so the cost of each effect shows:
//   SDL_VIDEODRIVER=offscreen LP_NUM_THREADS=4 bin/bench_table
// Each benchmark reports frames per second ("fps"); the pass benchmarks draw one pass (or
// the pair of shadow-volume passes) per frame on top of a cleared buffer.
#include <GL/gl.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/central.h"
#include "core/glu.h"
#include "core/gtool.h"
#include "tableview/framepasses.h"
#include "bench/benchscene.h"
#include "tests/tableview/tablescene.h"

namespace {

// The table with shadows and reflections on.
tabletest::TableScene& scene() {
  return benchscene::shared("bench_table", [](tabletest::TableScene& s) {
    s.app().appopt.shadows = 1;
    s.app().appopt.reflections = 1;
  });
}

void fps(benchmark::State& state) {
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_Frame(benchmark::State& state) {
  auto& s = scene();
  const auto mode = static_cast<uint8_t>(state.range(0));
  for (auto _ : state) {
    s.draw(mode);
    glFinish();
  }
  fps(state);
}
BENCHMARK(BM_Frame)->Arg(5)->Arg(4)->Arg(2)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

// Passes alone: 0 background and table top with light map, 1 mirror (stencil mark, mirrored
// stacks, depth of the top), 2 stacks, 3 shadow volumes (both passes) and darkening.
void BM_Pass(benchmark::State& state) {
  scene();
  const int pass = static_cast<int>(state.range(0));
  for (auto _ : state) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    switch (pass) {
      case 0:
        glu::drawscene(1, 0, false, false);
        glu::drawscene(1, 1, false, false);
        break;
      case 1:
        glu::mirrorstencilon();
        glu::drawscene(1, 7, true, false);
        glu::mirrorstenciltest();
        glu::drawscene(2, 4, false, false);
        glu::mirrorstenciloff();
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        glu::drawscene(1, 6, false, false);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        break;
      case 2:
        glu::drawscene(2, 2, false, false);
        break;
      default:
        glu::shadowpassincr();
        glu::drawscene(4, 2, false, false);
        glu::shadowpassdecr();
        glu::drawscene(4, 2, false, false);
        glu::shadowmaskon();
        glDisable(GL_DEPTH_TEST);
        glu::drawscene(5, 2, false, false);
        glu::enablecap(GL_DEPTH_TEST);
        glu::shadowmaskoff();
        break;
    }
    glFinish();
  }
  fps(state);
}
BENCHMARK(BM_Pass)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
