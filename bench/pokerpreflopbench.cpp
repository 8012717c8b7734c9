// The pre-flop table's generator (tools/pfpgen, pokerpreflop.h), measured: the exact
// one-opponent chances of all 169 kinds of hole cards on one thread, then the whole table as
// the build makes it, in wall time and processor time (goal: about a minute of processor
// time in all, the build running it on two cores in CI), with the largest standard error of
// the dealt entries (goal: below 0.001).
//
//   bench_pokerpreflop [--threads N]
#include <time.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "games/poker/pokerpreflop.h"

namespace {

double processtime() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) + 1e-9 * double(t.tv_nsec);
}

double walltime() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

int main(int argc, char** argv) {
  int threads = 4;
  for (int i = 1; i + 1 < argc; ++i)
    if (!std::strcmp(argv[i], "--threads")) threads = std::max(1, std::atoi(argv[i + 1]));

  double c0 = processtime(), w0 = walltime();
  const auto kinds = pokerki::headsupkinds(1);
  std::printf("exact one-opponent chances of the 169 kinds: %.2f s of processor time on one thread"
              " (two aces %.6f)\n",
              processtime() - c0, kinds[size_t(pokerki::kindindex({12, 12, false}))].value());

  c0 = processtime();
  w0 = walltime();
  double largest = 0.0;
  const auto table = pokerki::preflopbytes(threads, &largest);
  std::printf("whole table on %d threads: %.2f s wall, %.2f s of processor time; largest standard error %.5f"
              " (goal < 0.001)\n",
              threads, walltime() - w0, processtime() - c0, largest);
  unsigned sum = 0;
  for (uint8_t b : table) sum = sum * 31 + b;
  std::printf("table checksum %08x\n", sum);
  return 0;
}
