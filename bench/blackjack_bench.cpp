// Blackjack and 17 und 4, measured:
//  - the strategy table: the basic strategy under this program's rules, computed from the
//    bank's outcome chances, its house edge and that of each computer strength, each exact
//    for a hand from a full shoe and simulated with a 95 % interval that must hold the exact
//    figure (fresh shoe every hand; a figure outside the 99.9 % interval fails the run, since
//    one of sixteen 95 % intervals misses now and then by chance); beside it the same
//    simulated on one shoe played on until 39 cards went back, as the program plays (for a
//    person to compare; no check);
//  - the strength measure: Blackjack's self-play at five seats, strength 3 against strength 1
//    on the same shoes, the seats swapped (seats 1 and 5 against 2 and 4, then the other way
//    round); the mean difference of the money a seat wins a game with its 95 % interval over
//    the seeds, which must lie above zero.
// Deals per second of the self-play are bench_selfplay's.
//
//   bench_blackjack [--hands N] [--packs 1..3] [--seeds S] [--games G] [--no-strength]
// Exit status 1 when a figure lies outside its 99.9 % interval or the strength difference is
// not above 0.
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench/blackjackmodel.h"
#include "core/central.h"
#include "core/gtool.h"
#include "platform/sys/files.h"
#include "shell/selfplay.h"

namespace {

using namespace bjmodel;

const char* const upnames[12] = {"", "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "A"};
const char* const smallnames[12] = {"", "", "B", "D", "K", "", "", "7", "8", "9", "10", "A"};

void printtable(const TRules& r, const TStrategy& t) {
  std::vector<int> ups;
  for (int v : {2, 3, 4, 5, 6, 7, 8, 9, 10, 1, 11})
    if (fullshoe(r)[size_t(v)] > 0) ups.push_back(v);
  std::printf("  first decision (D double, H card, S stand; later cards: H/S after the slash where it differs)\n");
  std::printf("  %-9s", "hand");
  for (int u : ups) std::printf(" %4s", (r.small ? smallnames : upnames)[u]);
  std::printf("\n");
  for (int s = 0; s <= (r.small ? 0 : 1); ++s) {
    for (int total = s ? 13 : 4; total <= 20; ++total) {
      std::printf("  %-5s %2d ", s ? "soft" : "hard", total);
      for (int u : ups) {
        const char a = t.first[size_t(s)][size_t(total)][size_t(u)], b = t.later[size_t(s)][size_t(total)][size_t(u)];
        const char later = a == 'D' ? 'H' : a;
        if (b != later)
          std::printf("  %c/%c", a, b);
        else
          std::printf("    %c", a);
      }
      std::printf("\n");
    }
  }
}

// Prints one policy's edge: exact, simulated on fresh shoes (checked), simulated as played.
bool edgeline(const char* name, const TRules& r, const TPolicy& p, int64_t hands, uint64_t seed) {
  const double exact = exactvalue(r, p);
  const TEstimate fresh = simulate(r, p, hands, seed, false);
  const TEstimate played = simulate(r, p, hands, seed + 1, true);
  // A 95 % interval misses its figure one time in twenty by chance (of the sixteen here, one
  // now and then); a figure outside the 99.9 % interval (3.29 standard errors) shows a fault.
  const double off = std::fabs(fresh.mean - exact);
  const bool holds = off <= fresh.half, sound = off <= fresh.half * 3.29 / 1.96;
  std::printf("  %-16s house edge %+7.3f %%   simulated %+7.3f %% +- %.3f %% (%s)   one shoe played on %+7.3f %% +- %.3f %%\n",
              name, -100 * exact, -100 * fresh.mean, 100 * fresh.half,
              holds ? "holds" : sound ? "misses, inside 99.9 %" : "MISSES", -100 * played.mean, 100 * played.half);
  return sound;
}

bool strategytable(const TRules& r, const char* title, int64_t hands) {
  std::printf("\n%s, %d pack(s)%s\n", title, r.packs,
              r.small ? (r.twoaces ? ", two aces pay double, the bank plays \"Normal\"" : ", the bank plays \"Normal\"")
                      : (r.soft17 ? ", the bank draws on ace and six" : ", the bank stands on ace and six"));
  const TStrategy t = basicstrategy(r);
  printtable(r, t);
  bool ok = edgeline("basic strategy", r, [&t](const TSituation& s) { return strategychoice(t, s); }, hands, 11);
  static const char* const names[4] = {"", "strength 1", "strength 2", "strength 3"};
  for (int strength = 1; strength <= 3; ++strength)
    ok = edgeline(names[strength], r, [strength](const TSituation& s) { return strengthchoice(strength, s); }, hands,
                  uint64_t(100 + strength)) &&
         ok;
  return ok;
}

// Each game's money of seats 1 .. 6 in a self-played Blackjack match.
bool match(uint32_t seed, int games, const std::string& strengths, std::vector<std::array<int32_t, 7>>& money) {
  selfplay::TOptions o;
  std::string error;
  if (!selfplay::parse({"--selfplay", "blackjack", "--games", std::to_string(games), "--seed", std::to_string(seed),
                        "--strength", strengths},
                       o, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return false;
  }
  const selfplay::TResult r = selfplay::play(o);
  for (const std::string& p : r.problems) std::fprintf(stderr, "seed %u: %s\n", seed, p.c_str());
  if (r.games != games) return false;
  money.assign(size_t(games) + 1, {});
  for (int g = 1; g <= games; ++g)
    for (int s = 1; s <= 6; ++s) money[size_t(g)][size_t(s)] = central::cg().lookup201(g, s);
  return true;
}

bool strengthmeasure(int seeds, int games) {
  selfplay::registergames();
  gtool::gamerandom().perdeal(true);
  // Seats 1, 2, 4 and 5 play against the bank at seat 3; "a,b,c,d" gives seats 5 and 6 the
  // strengths of seats 1 and 2.
  std::vector<double> diffs;
  for (int i = 0; i < seeds; ++i) {
    std::vector<std::array<int32_t, 7>> a, b;
    const uint32_t seed = uint32_t(1 + i);
    if (!match(seed, games, "3,1,3,1", a) || !match(seed, games, "1,3,1,3", b)) return false;
    double strong = 0, weak = 0;
    for (int g = 1; g <= games; ++g) {
      strong += a[size_t(g)][1] + a[size_t(g)][5] + b[size_t(g)][2] + b[size_t(g)][4];
      weak += a[size_t(g)][2] + a[size_t(g)][4] + b[size_t(g)][1] + b[size_t(g)][5];
    }
    diffs.push_back((strong - weak) / (4.0 * games));
  }
  double mean = 0, squares = 0;
  for (double d : diffs) mean += d;
  mean /= double(diffs.size());
  for (double d : diffs) squares += (d - mean) * (d - mean);
  const double half = diffs.size() > 1 ? 1.96 * std::sqrt(squares / double(diffs.size() - 1) / double(diffs.size())) : 0;
  std::printf("\nBlackjack self-play, %d matches of %d games on the same shoes, seats swapped:\n", seeds, games);
  std::printf("  strength 3 wins %+.3f chip units a seat and game more than strength 1, 95 %% interval %+.3f .. %+.3f (%s)\n",
              mean, mean - half, mean + half, mean - half > 0 ? "above zero" : "NOT above zero");
  return mean - half > 0;
}

}  // namespace

int main(int argc, char** argv) {
  int64_t hands = 10000000;
  int packs = 1, seeds = 200, games = 50;
  bool strength = true;
  for (int i = 1; i < argc; ++i) {
    const bool more = i + 1 < argc;
    if (!std::strcmp(argv[i], "--hands") && more)
      hands = std::atoll(argv[++i]);
    else if (!std::strcmp(argv[i], "--packs") && more)
      packs = std::atoi(argv[++i]);
    else if (!std::strcmp(argv[i], "--seeds") && more)
      seeds = std::atoi(argv[++i]);
    else if (!std::strcmp(argv[i], "--games") && more)
      games = std::atoi(argv[++i]);
    else if (!std::strcmp(argv[i], "--no-strength"))
      strength = false;
    else {
      std::fprintf(stderr, "bench_blackjack [--hands N] [--packs 1..3] [--seeds S] [--games 1..100] [--no-strength]\n");
      return 2;
    }
  }
  if (hands < 2 || packs < 1 || packs > 3 || seeds < 2 || games < 1 || games > 100) {
    std::fprintf(stderr, "hands 2 or more, packs 1..3, seeds 2 or more, games 1..100 (one self-play match)\n");
    return 2;
  }
  sys::init_args(argc, argv);
  bool ok = true;
  TRules r;
  r.packs = packs;
  ok = strategytable(r, "Blackjack", hands) && ok;
  r.soft17 = true;
  ok = strategytable(r, "Blackjack", hands) && ok;
  TRules small;
  small.small = true;
  small.packs = packs;
  small.doubling = false;
  ok = strategytable(small, "17 und 4", hands) && ok;
  if (strength) ok = strengthmeasure(seeds, games) && ok;
  return ok ? 0 : 1;
}
