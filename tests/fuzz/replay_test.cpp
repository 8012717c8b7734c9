// The fuzz targets' inputs run in the test build: every target's seeds as they are, then a
// fixed set of damaged copies of them (bits flipped, bytes set to edge values, cut short,
// lengthened, pieces moved or taken from another seed), and the corpus a libFuzzer run of
// scripts/fuzz.sh left (ROVI_FUZZ_CORPUS, a folder with a subfolder per target), if any. The
// targets check what the readers take and trap on a broken promise; the sanitizers catch the
// rest. One process a target (the targets set up program-wide state as a process of their
// own expects): --gtest_filter='*/<target>'.
#include <gtest/gtest.h>
#include <sanitizer/common_interface_defs.h>
// Present only in a build with a sanitizer's runtime: a build without one links and runs the
// replay without the dump of the killing input.
#pragma weak __sanitizer_set_death_callback

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include "fuzz/fuzzsupport.h"
#include "platform/sys/files.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace {

struct Target {
  const char* name;
  int (*one)(const uint8_t*, size_t);
  std::vector<fuzz::Seed> (*seeds)();
};

}  // namespace

// The table of targets the build writes: their entry points renamed per target.
#include "fuzzreplay_targets.inc"

namespace {

const Target* g_target = nullptr;
// What runs now, for the report of a crash.
std::string g_what;
std::string g_input;

// Writes the input that ended the process next to the working folder and names it.
void dumpinput() {
  if (!g_target) return;
  const std::string path = std::string("fuzz-replay-") + g_target->name + ".bin";
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd >= 0) {
    [[maybe_unused]] ssize_t w = ::write(fd, g_input.data(), g_input.size());
    ::close(fd);
  }
  const std::string line = "fuzz replay: " + std::string(g_target->name) + " ended on " + g_what + ", input in " + path + "\n";
  [[maybe_unused]] ssize_t w = ::write(2, line.data(), line.size());
}

extern "C" void ontrap(int sig) {
  dumpinput();
  std::signal(sig, SIG_DFL);
  std::raise(sig);
}

void run(const std::string& what, std::string input) {
  g_what = what;
  g_input = std::move(input);
  g_target->one(reinterpret_cast<const uint8_t*>(g_input.data()), g_input.size());
}

// A small fixed random source: the same damaged copies on every run.
struct Random {
  uint64_t s;
  uint64_t next() {
    s ^= s << 13;
    s ^= s >> 7;
    s ^= s << 17;
    return s;
  }
  size_t below(size_t n) { return n ? static_cast<size_t>(next() % n) : 0; }
};

std::string damaged(const std::string& seed, const std::string& other, Random& r) {
  std::string b = seed;
  static const uint8_t edges[] = {0x00, 0x01, 0x7F, 0x80, 0xFE, 0xFF};
  const int changes = 1 + static_cast<int>(r.below(4));
  for (int i = 0; i < changes; ++i) {
    switch (r.below(7)) {
      case 0:  // a bit flipped
        if (!b.empty()) b[r.below(b.size())] ^= static_cast<char>(1u << r.below(8));
        break;
      case 1:  // a byte at an edge value
        if (!b.empty()) b[r.below(b.size())] = static_cast<char>(edges[r.below(sizeof edges)]);
        break;
      case 2:  // cut short
        b.resize(r.below(b.size() + 1));
        break;
      case 3:  // bytes added
        b.insert(r.below(b.size() + 1), std::string(1 + r.below(16), static_cast<char>(edges[r.below(sizeof edges)])));
        break;
      case 4: {  // a piece copied elsewhere
        if (b.empty()) break;
        const size_t from = r.below(b.size()), len = 1 + r.below(std::min<size_t>(64, b.size() - from));
        const std::string piece = b.substr(from, len);
        b.replace(r.below(b.size()), std::min(len, b.size()), piece);
        break;
      }
      case 5: {  // a 32-bit field at an edge
        if (b.size() < 4) break;
        const size_t at = r.below(b.size() - 3);
        const uint32_t v = r.below(2) ? 0xFFFFFFFFu : 0x7FFFFFFFu;
        for (int k = 0; k < 4; ++k) b[at + k] = static_cast<char>(v >> (8 * k));
        break;
      }
      default:  // the tail of another seed
        if (!other.empty()) b = b.substr(0, r.below(b.size() + 1)) + other.substr(r.below(other.size()));
        break;
    }
  }
  return b;
}

class FuzzReplay : public testing::TestWithParam<const Target*> {};

TEST_P(FuzzReplay, SeedsDamagedCopiesAndCorpusPassTheTarget) {
  g_target = GetParam();
  static bool initialised = false;
  if (!initialised) {
    initialised = true;
    int argc = 0;
    char** argv = nullptr;
    LLVMFuzzerInitialize(&argc, &argv);
    std::signal(SIGILL, ontrap);
    std::signal(SIGTRAP, ontrap);
    if (&__sanitizer_set_death_callback != nullptr) __sanitizer_set_death_callback(dumpinput);
  }
  const std::vector<fuzz::Seed> seeds = g_target->seeds();
  ASSERT_FALSE(seeds.empty()) << g_target->name << " has no seeds (is ROVI_DATA the build's data folder?)";
  for (const auto& [name, bytes] : seeds) run("seed " + name, bytes);

  // About 8 MB of damaged input a target, at least 4 and at most 64 copies a seed.
  size_t total = 0;
  for (const auto& s : seeds) total += s.second.size() + 1;
  const size_t copies = std::clamp<size_t>((size_t{8} << 20) / total, 4, 64);
  Random r{0x9E3779B97F4A7C15ull ^ std::hash<std::string>{}(g_target->name)};
  for (size_t i = 0; i < seeds.size(); ++i)
    for (size_t k = 0; k < copies; ++k)
      run("seed " + seeds[i].first + " copy " + std::to_string(k),
          damaged(seeds[i].second, seeds[r.below(seeds.size())].second, r));

  if (const char* corpus = std::getenv("ROVI_FUZZ_CORPUS"); corpus && *corpus) {
    const std::filesystem::path dir = std::filesystem::path(corpus) / g_target->name;
    std::error_code ec;
    if (std::filesystem::is_directory(dir, ec))
      for (const auto& e : std::filesystem::directory_iterator(dir, ec))
        if (auto b = sys::read_file(e.path().string())) run("corpus " + e.path().filename().string(), *b);
  }
  g_target = nullptr;
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzReplay, testing::ValuesIn([] {
                           std::vector<const Target*> all;
                           for (const Target& t : kTargets) all.push_back(&t);
                           return all;
                         }()),
                         [](const testing::TestParamInfo<const Target*>& info) { return std::string(info.param->name); });

}  // namespace

// The seeds of the target that runs now (the support's start-up asks for them by this name).
std::vector<fuzz::Seed> fuzz::seeds() { return g_target ? g_target->seeds() : std::vector<fuzz::Seed>{}; }
