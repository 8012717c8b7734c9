// Writes the case base "brain.txt" the program ships: the Poker computer players play a
// seeded self-play of their own and learn as the case base's learning mode 1 does (the
// situations of every seat that wins a hand become cases). The same seed, hand count and
// strengths give the same bytes on every machine and build type. The output lies in the laid
// out data folder, whose pre-flop table "pfp.txt" and help topics the self-play reads.
//
// Usage: braingen <output file> <hands> <seed> <strengths> [--report]
//   strengths as the self-play's --strength (one for all seats, or four a,b,c,d)
//   --report  prints the hands, the cases learnt and the running time
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "core/central.h"
#include "core/gamehooks.h"
#include "games/poker/clusterer.h"
#include "games/chips/pokerchips.h"
#include "platform/sys/files.h"
#include "shell/selfplay.h"

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fprintf(stderr, "usage: braingen <output file> <hands> <seed> <strengths> [--report]\n");
    return 2;
  }
  const bool report = argc > 5 && !std::strcmp(argv[5], "--report");
  const auto start = std::chrono::steady_clock::now();
  // The self-play reads the data folder beside its program: the output's folder, "data".
  const std::filesystem::path target = std::filesystem::absolute(argv[1]);
  const std::string folder = target.parent_path().string();
  if (target.parent_path().filename() != "data") {
    std::fprintf(stderr, "braingen: the output belongs in a folder named data: %s\n", argv[1]);
    return 2;
  }
  sys::set_program_folder(target.parent_path().parent_path().string());
  if (!pokerchips::loadpfp(folder)) {
    std::fprintf(stderr, "braingen: no pre-flop table %s/pfp.txt\n", folder.c_str());
    return 1;
  }
  selfplay::registergames();
  selfplay::TOptions o;
  std::string error;
  if (!selfplay::parse({"--selfplay", "poker", "--games", argv[2], "--seed", argv[3], "--strength", argv[4]}, o, error)) {
    std::fprintf(stderr, "braingen: %s\n", error.c_str());
    return 2;
  }
  // The run learns from an empty base (and keeps it: learn -1).
  o.learn = -1;
  const central::TGameHooks& hooks = central::gamehooks(central::gidpoker);
  hooks.selfplaylearning(true, false);
  const selfplay::TResult r = selfplay::play(o);
  hooks.selfplaylearning(false, false);
  for (const std::string& p : r.problems) std::fprintf(stderr, "braingen: %s\n", p.c_str());
  if (!r.ok() || r.games != o.games || !pokerki::clusterer) return 1;
  const pokerki::tClusterer& base = *pokerki::clusterer;
  if (report)
    std::printf("braingen: %d hands, %d cases, %.1f s\n", r.games, base.count,
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  if (!sys::write_file_atomic(argv[1], base.image())) {
    std::fprintf(stderr, "braingen: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
