// Writes the pre-flop table "pfp.txt" of the data folder: for every pair of hole cards
// (rank index 1..13 for 2..ace of each card, suited or not) and 1..6 opponents, the chance
// times 255 that the two cards win a hand of Texas Hold'em played to the river against
// that many random hands, a tie counting as the share of the pot. The game's own rank and
// equities compute it (pokerpreflop.h): exact against one opponent, dealt out with a fixed
// seed against more, so every build writes the same bytes.
//
// Usage: pfpgen <output file> [--report]
//   --report  prints the running time and the largest standard error of the dealt entries
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>

#include "games/poker/pokerpreflop.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: pfpgen <output file> [--report]\n");
    return 2;
  }
  const bool report = argc > 2 && !std::strcmp(argv[2], "--report");
  const auto start = std::chrono::steady_clock::now();
  const int threads = int(std::max(1u, std::min(4u, std::thread::hardware_concurrency())));
  double largest = 0.0;
  const std::array<uint8_t, 2028> table = pokerki::preflopbytes(threads, &largest);
  if (report)
    std::printf("pfpgen: %.1f s on %d threads, largest standard error of a dealt entry %.5f\n",
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), threads, largest);

  // The data folder may not exist yet in a fresh build: the generators run side by side.
  const std::filesystem::path target(argv[1]);
  std::error_code made;
  if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), made);
  const std::string tmp = std::string(argv[1]) + ".tmp";
  FILE* f = std::fopen(tmp.c_str(), "wb");
  if (!f) {
    std::fprintf(stderr, "pfpgen: cannot write %s\n", tmp.c_str());
    return 1;
  }
  const bool ok = std::fwrite(table.data(), 1, table.size(), f) == table.size();
  if (std::fclose(f) != 0 || !ok || std::rename(tmp.c_str(), argv[1]) != 0) {
    std::fprintf(stderr, "pfpgen: cannot write %s\n", argv[1]);
    std::remove(tmp.c_str());
    return 1;
  }
  return 0;
}
