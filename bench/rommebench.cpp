// Rommé's computer meld search and Gin Rummy's discard test after a knock: the time of one
// depth-8 search of a fourteen-card hand beside melds on the table, and of greying a full Gin
// Rummy hand (every card's deadwood without it) once the seat has knocked.
#include <benchmark/benchmark.h>

#include <string>

#include "core/central.h"
#include "core/glu.h"
#include "core/k12container.h"
#include "core/skat_1.h"
#include "core/world.h"
#include "games/romme/romme.h"
#include "games/romme/rommeki.h"

namespace {

using typen::TCard;

// "7c" and the like: rank 2..9, T, J, Q, K, A or * (joker), suit c, s, h, d or 1..3.
TCard card(const std::string& t) {
  static const std::string ranks = "789JQKTA23456*";
  const char s = t.at(1);
  return TCard{uint8_t(ranks.find(t.at(0)) + 1), uint8_t(s == 'c' ? 1 : s == 's' ? 2 : s == 'h' ? 3 : s == 'd' ? 4 : s - '0'), 0};
}

void fill(int stack, const std::string& text) {
  typen::TSpieler& st = glu::stacks()[stack];
  st.anz = 0;
  for (size_t at = 0; at + 1 < text.size(); at += 3) {
    ++st.anz;
    st.slot[st.anz] = typen::TCardSlot{};
    st.slot[st.anz].card = card(text.substr(at, 2));
  }
}

void meld(int owner, const std::string& text) {
  typen::TSpieler& t = glu::stacks()[romme::table];
  const int n = int(text.size() + 1) / 3;
  const int id = central::k12().newmeld(owner, n);
  for (int i = 1; i <= n; ++i) {
    typen::TCardSlot& s = t.slot[++t.anz];
    s = typen::TCardSlot{};
    s.card = card(text.substr(size_t(3 * (i - 1)), 2));
    s.pos.meldid = id;
    s.pos.meldplace = i;
    central::k12().melds[id].k[i].tag = uint16_t(t.anz);
  }
}

void setup(bool gin) {
  romme::block() = central::TRommeBlock{};
  romme::block().ginrummy = gin ? 1 : 0;
  romme::block().jokervalue = 15;
  glu::playercount() = gin ? 2 : 4;
  central::cg().players = glu::playercount();
  central::cg().gs.akspieler = 1;
  central::k12().clear();
  glu::stacks()[romme::table].anz = 0;
  romme::buildweights();
}

void DepthEightSearch(benchmark::State& state) {
  setup(false);
  meld(1, "2c 3c 4c");
  meld(2, "Jd Qd Kd");
  meld(3, "9h 9s 9d");
  fill(1, "5c 6c 7c 8c 5h 6h 7h 8h Th Jh Qh *1 Ts Ad");
  for (auto _ : state) benchmark::DoNotOptimize(rommeki::startsearch(romme::handids(1), 8).plans.size());
}
BENCHMARK(DepthEightSearch)->Unit(benchmark::kMillisecond);

void GreyGinHandAfterKnock(benchmark::State& state) {
  setup(true);
  romme::block().knocked = 1;
  romme::block().knocker = 1;
  romme::block().knocklimit = 10;
  fill(1, "Ac 2c 3c 4c 5d 6d 7d 7h 7s 9h Kh");
  for (auto _ : state) {
    int allowed = 0;
    for (int i = 1; i <= glu::stacks()[1].anz; ++i) allowed += romme::gincanplaycard(i) ? 1 : 0;
    benchmark::DoNotOptimize(allowed);
  }
}
BENCHMARK(GreyGinHandAfterKnock)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
