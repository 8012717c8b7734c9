// Duplicate-deal matches of two computer strengths: every seed's match is played twice on
// the same deals, once with the stronger seats at 1 and 3 and once at 2 and 4. Prints one
// line per game:
//   <seed> <game> <stronger side's points per seat> <weaker side's points per seat>
// (each side's four seat-games averaged); bench/duplicate_strength.py runs it and reports.
//
//   bench_strength GAME FIRST-SEED SEEDS GAMES STRONG WEAK
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/central.h"
#include "core/gtool.h"
#include "platform/sys/files.h"
#include "shell/selfplay.h"

namespace {

// The points of every game of a match with the given strengths (games 1..n, seats 1..4).
bool match(const std::string& game, uint32_t seed, int games, const std::string& strengths,
           std::vector<std::array<int32_t, 5>>& points) {
  selfplay::TOptions o;
  std::string error;
  if (!selfplay::parse({"--selfplay", game, "--games", std::to_string(games), "--seed", std::to_string(seed),
                        "--strength", strengths},
                       o, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return false;
  }
  const selfplay::TResult r = selfplay::play(o);
  // Reports about data files a build without data lacks are not the players' business.
  for (const std::string& p : r.problems) std::fprintf(stderr, "seed %u: %s\n", seed, p.c_str());
  if (r.games != games) return false;
  points.assign(size_t(games) + 1, {});
  for (int g = 1; g <= games; ++g)
    for (int s = 1; s <= 4; ++s) points[size_t(g)][size_t(s)] = central::cg().lookup201(g, s);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 7) {
    std::fprintf(stderr, "bench_strength GAME FIRST-SEED SEEDS GAMES STRONG WEAK\n");
    return 2;
  }
  const std::string game = argv[1];
  const uint32_t first = uint32_t(std::strtoul(argv[2], nullptr, 10));
  const int seeds = std::atoi(argv[3]), games = std::atoi(argv[4]);
  const std::string strong = argv[5], weak = argv[6];
  if (games < 1 || games > 200 || seeds < 1) {
    std::fprintf(stderr, "GAMES 1..200, SEEDS 1 or more\n");
    return 2;
  }
  sys::init_args(argc, argv);
  selfplay::registergames();
  gtool::gamerandom().perdeal(true);
  std::vector<std::array<int32_t, 5>> a, b;
  for (int i = 0; i < seeds; ++i) {
    const uint32_t seed = first + uint32_t(i);
    if (!match(game, seed, games, strong + "," + weak + "," + strong + "," + weak, a) ||
        !match(game, seed, games, weak + "," + strong + "," + weak + "," + strong, b))
      return 1;
    for (int g = 1; g <= games; ++g) {
      const auto& x = a[size_t(g)];
      const auto& y = b[size_t(g)];
      std::printf("%u %d %.2f %.2f\n", seed, g, (x[1] + x[3] + y[2] + y[4]) / 4.0, (x[2] + x[4] + y[1] + y[3]) / 4.0);
    }
  }
  return 0;
}
