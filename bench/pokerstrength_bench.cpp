// Poker's computer strengths on the same deals: every seed's hands are played twice, the
// stronger strength once at seats 1, 3 and 5 and once at seats 2, 4 and 6 (in a match of two
// seats, at seat 1 and at seat 2). Seat 1 always plays as strength 3 (the player's seat), so
// every seat's chips count for the strength it played with. With LEARN -1 every hand is played
// with the case base the program ships (the data folder's); with LEARN above 0 the base is
// first learnt from empty in a seeded pass of that many hands and then kept for every seed;
// with 0 every hand is played with an empty base. Prints one line per seed:
//   <seed> <chips won by the strong seats> <their seat-hands> <chips of the weak> <their seat-hands>
// (both runs of the seed together); bench/poker_strength.py runs it and reports.
//
//   bench_pokerstrength FIRST-SEED SEEDS HANDS STRONG WEAK LEARN
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/gtool.h"
#include "games/poker/pokerdecide.h"
#include "games/poker/pokerflow.h"
#include "platform/sys/files.h"
#include "shell/selfplay.h"

namespace {

struct Sides {
  long long strong = 0, weak = 0;  // chips won (net) by the seats of each side
  long long strongseats = 0, weakseats = 0;  // seat-hands of each side
};

// One run of a seed: every hand's net chips of each seat to the side of its strength.
bool run(uint32_t seed, int hands, const std::string& strengths, int learn, int strong, int weak, Sides& sides) {
  selfplay::TOptions o;
  std::string error;
  if (!selfplay::parse({"--selfplay", "poker", "--games", std::to_string(hands), "--seed", std::to_string(seed),
                        "--strength", strengths},
                       o, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return false;
  }
  o.learn = learn;
  selfplay::TRun r(o);
  bool more = true;
  int counted = 0;
  while (more) {
    more = r.playgame();
    if (r.result().games == counted) break;
    counted = r.result().games;
    for (int s = 1; s <= poker::players(); ++s) {
      const central::TPokerSeat& p = poker::seat(s);
      if (p.status == 0 && p.stake == 0) continue;  // out of the match before this hand
      const int level = pokerki::playerstrength(s);
      const long long net = p.winnings - p.stake;
      if (level == strong) {
        sides.strong += net;
        ++sides.strongseats;
      } else if (level == weak) {
        sides.weak += net;
        ++sides.weakseats;
      }
    }
  }
  const selfplay::TResult result = r.result();
  for (const std::string& p : result.problems) std::fprintf(stderr, "seed %u: %s\n", seed, p.c_str());
  return result.ok() && result.games == hands;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 7) {
    std::fprintf(stderr, "bench_pokerstrength FIRST-SEED SEEDS HANDS STRONG WEAK LEARN\n");
    return 2;
  }
  const uint32_t first = uint32_t(std::strtoul(argv[1], nullptr, 10));
  const int seeds = std::atoi(argv[2]), hands = std::atoi(argv[3]);
  const int strong = std::atoi(argv[4]), weak = std::atoi(argv[5]), learn = std::atoi(argv[6]);
  if (hands < 1 || seeds < 1 || strong < 1 || strong > 3 || weak < 1 || weak > 3 || strong == weak || learn < -1) {
    std::fprintf(stderr, "HANDS and SEEDS 1 or more, STRONG and WEAK two of 1..3, LEARN -1 (shipped) or more\n");
    return 2;
  }
  sys::init_args(argc, argv);
  selfplay::registergames();
  gtool::gamerandom().perdeal(true);
  const std::string s = std::to_string(strong), w = std::to_string(weak);
  // The base learnt once, in a pass of its own seed (a run of one hand after it), the shipped
  // one, or empty.
  Sides unused;
  if (!run(0, 1, "2", learn == -1 ? selfplay::shippedmemory : learn, strong, weak, unused)) return 1;
  for (int i = 0; i < seeds; ++i) {
    const uint32_t seed = first + uint32_t(i);
    Sides sides;
    if (!run(seed, hands, s + "," + w + "," + s + "," + w, -1, strong, weak, sides) ||
        !run(seed, hands, w + "," + s + "," + w + "," + s, -1, strong, weak, sides))
      return 1;
    std::printf("%u %lld %lld %lld %lld\n", seed, sides.strong, sides.strongseats, sides.weak, sides.weakseats);
    std::fflush(stdout);
  }
  return 0;
}
