// Frames of the dealt Schafkopf table at 1280 x 720, offscreen (SDL_VIDEODRIVER=offscreen),
// in every frame mode, and the single passes, so the cost of each effect shows; and the same
// table as a six-seat Poker table with full chip stacks, a chip in flight, the mirror, the
// shadows and the labels, in chips (0) and coins (1) (BM_ChipTable; goal: 60 frames a second
// with four rasteriser threads):
//   SDL_VIDEODRIVER=offscreen LP_NUM_THREADS=4 bin/bench_table
// (TABLEBENCH_QUALITY=2 draws the chip table at 3-D quality 2, where covered chips and most of
// the mirror's chips are left out)
// or, for frames a second at 1, 2 and 4 rasteriser threads in one go, bench/tablefps.sh.
// The chip table at quality 4 costs about 460 million instructions a frame (callgrind, one
// rasteriser thread, TABLEBENCH_CHIPS=0 below; 550 before a column's shadow volumes became one
// volume round its outline, 660 before the chips of a pass went to GL as a few joined strips):
// the table without chips about 245, the chips' shadow volumes about 45, their mirror image
// about 60, the chips themselves the rest. About 84 million of them run on the program's
// thread, where the rasteriser transforms, sets up and sorts the triangles into its tiles
// before its threads draw them, about 375 on the rasteriser's; at quality 3 62 and 324, at
// quality 2 24 and 248. The frame hands the room and the table top, and then the mirror image,
// to the rasteriser before it works out the next passes (glu::drawframe), so the rasteriser's
// threads draw those while the program's thread works out the chips' triangles: at four
// threads the frame takes about 16.5 ms, 60 to 62 frames a second at quality 4 on a quiet
// machine (chips and coins, median of seven; 40 before the hand-over and the column volumes,
// a busy machine gives 50 to 58), about 71 at quality 3 and 93 at quality 2.
// Shadow volumes that end just below the table top would save the rasteriser about a tenth,
// but the human's piles in front of the table and the chips at its edge cast their shadows
// onto the table's edge bands below the top. Drawing the chips' volumes once with the
// stencil's two sides (adding and taking away in one pass) saves the second pass's
// transforms, but the count then wraps where the two passes' count stopped at 0, and the
// coins beside the table take shadows they do not have. The pass's strips drawn as one
// multi-draw instead of one strip joined by triangles without area, and a third hand-over
// after the chips, measured no faster.
//
// Each benchmark reports frames a second ("fps", wall clock: it falls when the machine is
// busy) and the CPU time of the whole process per frame ("cpu_ms": the program's thread and
// the rasteriser's threads together, which a busy machine hardly changes; it is the figure
// to compare between builds). Before the benchmarks the program prints the renderer and a
// digest of each frame mode's picture: a change that must not alter the picture keeps the
// digests.
#include <GL/gl.h>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "core/central.h"
#include "core/glu.h"
#include "core/gtool.h"
#include "framework/gl/uidraw.h"
#include "tableview/framepasses.h"
#include "bench/benchscene.h"
#include "tests/tableview/chipscene.h"
#include "tests/tableview/tablescene.h"

namespace {

// The table with shadows and reflections on.
tabletest::TableScene& scene() {
  return benchscene::shared("bench_table", [](tabletest::TableScene& s) {
    s.app().appopt.shadows = 1;
    s.app().appopt.reflections = 1;
  });
}

double processcpu() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Runs `frame` once per iteration and reports frames a second and CPU per frame.
template <typename Frame>
void measure(benchmark::State& state, Frame frame) {
  frame();  // one frame outside the clock: shaders and textures are ready
  glFinish();
  const double cpu0 = processcpu();
  for (auto _ : state) {
    frame();
    glFinish();
  }
  const double cpu = processcpu() - cpu0;
  const auto n = static_cast<double>(state.iterations());
  state.counters["fps"] = benchmark::Counter(n, benchmark::Counter::kIsRate);
  state.counters["cpu_ms"] = benchmark::Counter(n > 0 ? cpu * 1000 / n : 0);
}

void BM_Frame(benchmark::State& state) {
  auto& s = scene();
  const auto mode = static_cast<uint8_t>(state.range(0));
  measure(state, [&] { s.draw(mode); });
}
BENCHMARK(BM_Frame)->Arg(5)->Arg(4)->Arg(2)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

// Passes alone, without fog as in the frame: 0 table top with light map (without the room's
// picture), 1 mirror (stencil mark, mirrored stacks, depth of the top), 2 stacks, 3 shadow
// volumes (both passes, cut below the table) and darkening.
void BM_Pass(benchmark::State& state) {
  scene();
  const int pass = static_cast<int>(state.range(0));
  glDisable(GL_FOG);
  measure(state, [pass] {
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
        glu::volumesbelowtablecut(true);
        glu::drawscene(4, 2, false, false);
        glu::shadowpassdecr();
        glu::drawscene(4, 2, false, false);
        glu::volumesbelowtablecut(false);
        glu::shadowmaskon();
        glDisable(GL_DEPTH_TEST);
        glu::drawscene(5, 2, false, false);
        glu::enablecap(GL_DEPTH_TEST);
        glu::shadowmaskoff();
        break;
    }
  });
  glEnable(GL_FOG);
}
BENCHMARK(BM_Pass)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->UseRealTime();

// The six-seat chip table on the bench's scene while it lives, in chips or coins, with a chip
// in flight, a fading pile and the dealer's button; the Schafkopf table's game and cards come
// back afterwards, so the benchmarks keep their pictures whatever runs first.
// TABLEBENCH_QUALITY=1..5 draws it at that 3-D quality (the scene's own is 4).
class ChipTable {
 public:
  ChipTable(tabletest::TableScene& s, bool coins)
      : s_(s), game_(central::cg().gameid), players_(central::cg().players), seats_(glu::playercount()),
        cards_(glu::stacks()), quality_(s.app().appopt.detail3d), installed_(chips_) {
    if (const char* q = std::getenv("TABLEBENCH_QUALITY")) s.app().appopt.detail3d = std::atoi(q);
    s.app().loadkvxtextures(s.app().appopt.kvxfolder);
    ui::loadfontsandsurfaces(s.app());
    tabletest::fillchiptable([coins] { return coins; });
    pokerchips::addchips(3, pokerchips::markertype, 1, -1, 0);
    pokerchips::setfade(4, 1.0f, 0);
    pokerchips::animation.movechips(2, pokerchips::potstack, 40, true, 4);
    pokerchips::animation.update();
    if (pokerchips::animation.slotcount > 0) pokerchips::animation.slot[0].progress = 0.45f;
  }
  ~ChipTable() {
    pokerchips::reset_for_test();
    s_.app().appopt.detail3d = quality_;
    central::cg().gameid = game_;
    central::cg().players = players_;
    glu::playercount() = seats_;
    glu::stacks() = cards_;
  }
  ChipTable(const ChipTable&) = delete;
  ChipTable& operator=(const ChipTable&) = delete;

 private:
  tabletest::TableScene& s_;
  const uint8_t game_;
  const int players_, seats_;
  const std::remove_reference_t<decltype(glu::stacks())> cards_;
  const int quality_;
  tabletest::SceneChips chips_;
  central::Installed<central::IChips> installed_;
};

// The chip table in frame mode 5, in chips (0) and coins (1).
void BM_ChipTable(benchmark::State& state) {
  auto& s = scene();
  const ChipTable table(s, state.range(0) != 0);
  measure(state, [&] { s.draw(5); });
}
BENCHMARK(BM_ChipTable)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// FNV-1a over the frame's pixels.
uint64_t digest(int w, int h) {
  std::vector<uint8_t> px(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  glFinish();
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
  uint64_t x = 1469598103934665603ull;
  for (uint8_t b : px) x = (x ^ b) * 1099511628211ull;
  return x;
}

void printsetup() {
  auto& s = scene();
  const char* threads = std::getenv("LP_NUM_THREADS");
  std::printf("renderer: %s, LP_NUM_THREADS=%s\n", reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
              threads ? threads : "(default)");
  for (const uint8_t mode : {5, 4, 2, 0}) {
    s.draw(mode);
    std::printf("frame mode %d picture digest %016llx\n", mode,
                static_cast<unsigned long long>(digest(s.width(), s.height())));
  }
  std::fflush(stdout);
}

// TABLEBENCH_FRAMES=n: n frames of mode 5 (or TABLEBENCH_MODE) and nothing else, for an
// instruction count that no load changes, e.g. under valgrind --tool=callgrind with n = 0
// and n = 10: the difference over 10 is the cost of one frame (bench/tablefps.sh). With
// TABLEBENCH_CHIPS=0 or 1 the frames are the chip table's, in chips or coins.
bool fixedframes() {
  const char* n = std::getenv("TABLEBENCH_FRAMES");
  if (!n) return false;
  const char* m = std::getenv("TABLEBENCH_MODE");
  const auto mode = static_cast<uint8_t>(m ? std::atoi(m) : 5);
  auto& s = scene();
  const char* chips = std::getenv("TABLEBENCH_CHIPS");
  std::optional<ChipTable> table;
  if (chips) table.emplace(s, std::atoi(chips) != 0);
  s.draw(mode);  // shaders and textures ready, as in the measured runs
  glFinish();
  for (int i = std::atoi(n); i > 0; --i) {
    s.draw(mode);
    glFinish();
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (fixedframes()) return 0;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  printsetup();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
