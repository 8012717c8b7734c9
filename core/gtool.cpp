#include "core/gtool.h"

#include <chrono>

#include "core/skat_1.h"
#include "platform/sys/log.h"

namespace gtool {

TRandom gamerandom;
TRandom cosmeticrandom;
TValueTab valuetab;
TValueTab valuetab0;

namespace {

constexpr int gidpoker = 8;

void (*warnbox)(const std::string&) = nullptr;

bool inrange(typen::TCard c) { return c.suit >= 1 && c.suit <= 4 && c.rank >= 1 && c.rank <= 14; }

// Exchange sort of places start..start+count-1: a neighbour pair stays when
// worth(k[i+1], k[i]) equals the order flag, else it is exchanged.
template <class H, class Worth>
void bubblesort(H& h, int start, int count, int order, Worth worth) {
  if (count == 0) {
    start = 1;
    count = h.anz;
  }
  sys::checkrange(start, 1, h.anz + 1, "sort start");
  sys::checkrange(start + count - 1, start - 1, h.anz, "sort end");
  for (int pass = 1; pass < count; ++pass)
    for (int i = start; i < start + count - 1; ++i)
      if (worth(h.k[i + 1], h.k[i]) != (order == 1)) skat_1::swapcards(h.k[i], h.k[i + 1]);
}

}  // namespace

// --- notices ---------------------------------------------------------------------------

void warn(const std::string& text) {
  sys::report(text);
  if (warnbox) warnbox(text);
}

void setwarnbox(void (*box)(const std::string&)) { warnbox = box; }

// --- random numbers ----------------------------------------------------------------------

TRandom::TRandom() { randomize(); }

void TRandom::seed(uint32_t s) { gen_.seed(s); }

void TRandom::randomize() {
  const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  const auto here = reinterpret_cast<uintptr_t>(this);
  gen_.seed(uint32_t(now) ^ uint32_t(uint64_t(now) >> 32) ^ uint32_t(here));
}

double TRandom::real() {
  // 53 random bits, so that every double in [0, 1) of that grid is equally likely.
  const uint64_t a = gen_() >> 5, b = gen_() >> 6;
  return double(a * 67108864u + b) / 9007199254740992.0;
}

int TRandom::below(int n) {
  if (n < 1) return 0;
  const int i = int(real() * n);
  return i < n ? i : n - 1;
}

// --- card value tables -------------------------------------------------------------------

int32_t prlwert(typen::TCard c) {
  if (!inrange(c)) {
    warn("ACHTUNG! gtool.prlwert: Bereichsfehler beim Lesen des Prioritätswerts von f,t: " +
         std::to_string(c.suit) + "," + std::to_string(c.rank));
    return 0;
  }
  return valuetab[c.suit][c.rank];
}

bool worthmore(const TValueTab& tab, typen::TCard a, typen::TCard b, const char* routine) {
  if (!inrange(a) || !inrange(b)) {
    warn(std::string("ATTENTION! ") + routine + ": range error while comparing card values");
    return false;
  }
  return tab[a.suit][a.rank] > tab[b.suit][b.rank];
}

bool mehrwertn(typen::TCard a, typen::TCard b) { return worthmore(valuetab, a, b, "gtool.mehrwertn"); }

bool mehrwertn0(typen::TCard a, typen::TCard b) { return worthmore(valuetab0, a, b, "gtool.mehrwertn0"); }

void sorthand(typen::THand& h, int start, int count, int order) {
  bubblesort(h, start, count, order, mehrwertn);
}

void sorthand0(typen::THand& h, int start, int count, int order) {
  bubblesort(h, start, count, order, mehrwertn0);
}

void sorthand64(typen::THand64& h, int start, int count, int order) {
  bubblesort(h, start, count, order, mehrwertn);
}

// --- small card helpers ------------------------------------------------------------------

void aceslow(typen::THand64& h) {
  if (skat_1::gameid() != gidpoker || h.anz < 1) return;
  const auto holdswheel = [&] {
    for (int r = typen::r2; r <= typen::r5; ++r)
      if (!skat_1::containsrank64(h, r)) return false;
    return true;
  };
  // The loop ends: a set holding a 2 to 5 does not consist of aces only.
  while (h.k[1].rank == typen::rAce && holdswheel()) {
    const typen::TCard ace = h.k[1];
    for (int i = 1; i < h.anz; ++i) h.k[i] = h.k[i + 1];
    h.k[h.anz] = ace;
  }
}

bool validcard(typen::TCard16 c) {
  const int rank = c & 0xFF, suit = c >> 8;
  return suit >= 1 && suit <= 4 && rank >= 1 && rank <= 15;
}

uint32_t cardcell(typen::TCard16 c) { return c; }

bool isbetcode(int situation) { return situation == 'b' || situation == 'j'; }

void reset_for_test() {
  valuetab = {};
  valuetab0 = {};
  gamerandom.seed(1);
  cosmeticrandom.seed(2);
  warnbox = nullptr;
}

}  // namespace gtool
