#include "core/gtool.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "core/central.h"
#include "core/outside.h"
#include "core/gamehooks.h"
#include "core/glu.h"
#include "core/skat.h"
#include "core/gtool_seatnames.h"
#include "core/skat_1.h"
#include "platform/sys/log.h"

namespace gtool {

namespace {

void (*warnbox)(const std::string&) = nullptr;

// Exchange sort of places start..start+count-1 of a container of anz items (count 0: the
// whole container): a neighbour pair (i, i+1) stays when later(i) -- item i+1 worth more
// than item i -- equals the order flag, else exchange(i) swaps it.
template <class Later, class Exchange>
void exchangesort(int anz, int start, int count, int order, Later later, Exchange exchange) {
  if (count == 0) {
    start = 1;
    count = anz;
  }
  sys::checkrange(start, 1, anz + 1, "sort start");
  sys::checkrange(start + count - 1, start - 1, anz, "sort end");
  for (int pass = 1; pass < count; ++pass) {
    bool exchanged = false;
    for (int i = start; i < start + count - 1; ++i)
      if (later(i) != (order == 1)) {
        exchange(i);
        exchanged = true;
      }
    // A pass without an exchange leaves every later pass the same places: done.
    if (!exchanged) break;
  }
}

template <class H, class Worth>
void bubblesort(H& h, int start, int count, int order, Worth worth) {
  exchangesort(
      h.anz, start, count, order, [&](int i) { return worth(h.k[i + 1], h.k[i]); },
      [&](int i) { skat_1::swapcards(h.k[i], h.k[i + 1]); });
}

// On a stack the cards change places by rank, suit and slot id; tags, placements and
// motions stay with the slots. The places are sorted as a copy of their cards and ids (a slot
// is some 200 bytes: an exchange sort through the slots themselves read and wrote them over
// and over), the same exchanges in the same order, and written back once.
//
// Cards of equal worth change places too (an ascending pass exchanges every neighbour pair
// that is not rising), so the order of equal cards, and of their ids, is the one these very
// exchanges leave. When every card is in the table, the same exchanges run on the cards'
// worths read once, moving the places' numbers, and the cards and ids follow at the end; a
// card outside the table is reported at each comparison, so such a stack is sorted by the
// comparisons themselves.
void stacksort(typen::TSpieler& s, int start, int count, int order, const TValueTab& tab, const char* routine) {
  if (count == 0) {
    start = 1;
    count = s.anz;
  }
  sys::checkrange(start, 1, s.anz + 1, "sort start");
  sys::checkrange(start + count - 1, start - 1, s.anz, "sort end");
  sys::checkrange(count, 0, typen::maxslots, "sort count");
  typen::TCard cards[typen::maxslots];
  int32_t ids[typen::maxslots];
  bool intab = true;
  for (int k = 0; k < count; ++k) {
    cards[k] = s.slot[start + k].card;
    ids[k] = s.slot[start + k].pos.id;
    intab = intab && intable(cards[k]);
  }
  if (intab) {
    int32_t worth[typen::maxslots];
    uint8_t from[typen::maxslots];  // the copy's place each place's card came from
    for (int k = 0; k < count; ++k) {
      worth[k] = tab.v[cards[k].suit - 1].v[cards[k].rank - 1];
      from[k] = uint8_t(k);
    }
    const bool rising = order == 1;
    for (int pass = 1; pass < count; ++pass) {
      bool exchanged = false;
      for (int i = 1; i < count; ++i)
        if ((worth[i] > worth[i - 1]) != rising) {
          std::swap(worth[i - 1], worth[i]);
          std::swap(from[i - 1], from[i]);
          exchanged = true;
        }
      if (!exchanged) break;
    }
    for (int k = 0; k < count; ++k) {
      typen::TCardSlot& slot = s.slot[start + k];
      slot.card.rank = cards[from[k]].rank;
      slot.card.suit = cards[from[k]].suit;
      slot.pos.id = ids[from[k]];
    }
    return;
  }
  // Place p of the copy (1..count) is cards[p - 1].
  const auto exchange = [&](int i) {
    std::swap(cards[i - 1].rank, cards[i].rank);
    std::swap(cards[i - 1].suit, cards[i].suit);
    std::swap(ids[i - 1], ids[i]);
  };
  exchangesort(
      count, 1, count, order, [&](int i) { return worthmore(tab, cards[i], cards[i - 1], routine); }, exchange);
  for (int k = 0; k < count; ++k) {
    typen::TCardSlot& slot = s.slot[start + k];
    slot.card.rank = cards[k].rank;
    slot.card.suit = cards[k].suit;
    slot.pos.id = ids[k];
  }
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

void TRandom::pin(uint32_t s) {
  gen_.seed(s);
  pinned_ = true;
  pinseed_ = s;
  deals_ = 0;
}

void TRandom::randomize() {
  if (pinned_) {
    if (perdeal_) {
      std::seed_seq mix{pinseed_, ++deals_, 0x0dea15u};
      gen_.seed(mix);
    }
    return;
  }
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

int32_t prlwertoutside(typen::TCard c) {
  warn("ACHTUNG! gtool.prlwert: Bereichsfehler beim Lesen des Prioritätswerts von f,t: " +
       std::to_string(c.suit) + "," + std::to_string(c.rank));
  return 0;
}

bool worthmoreoutside(const char* routine) {
  warn(std::string("ATTENTION! ") + routine + ": range error while comparing card values");
  return false;
}

bool mehrwertn(typen::TCard a, typen::TCard b) { return worthmore(valuetab(), a, b, "gtool.mehrwertn"); }

bool mehrwertn0(typen::TCard a, typen::TCard b) { return worthmore(valuetab0(), a, b, "gtool.mehrwertn0"); }

void sorthand(typen::THand& h, int start, int count, int order) {
  bubblesort(h, start, count, order, [](typen::TCard a, typen::TCard b) { return mehrwertn(a, b); });
}

void sorthand0(typen::THand& h, int start, int count, int order) {
  bubblesort(h, start, count, order, [](typen::TCard a, typen::TCard b) { return mehrwertn0(a, b); });
}

void sorthand64(typen::THand64& h, int start, int count, int order) {
  bubblesort(h, start, count, order, [](typen::TCard a, typen::TCard b) { return mehrwertn(a, b); });
}

// --- small card helpers ------------------------------------------------------------------

void aceslow(typen::THand64& h) {
  if (!skat_1::cardrules().acebelowtwo || h.anz < 1) return;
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

// --- stack tools -------------------------------------------------------------------------

void sortstack(typen::TSpieler& s, int start, int count, int order) {
  stacksort(s, start, count, order, valuetab(), "gtool.mehrwert");
}

void sortstack0(typen::TSpieler& s, int start, int count, int order) {
  stacksort(s, start, count, order, valuetab0(), "gtool.mehrwertn0");
}

int sortpos(const typen::TSpieler& s, typen::TCard c) {
  for (int i = 1; i <= s.anz; ++i)
    if (mehrwertn(c, s.slot[i].card)) return i;
  return s.anz + 1;
}

int findslot(const typen::TCardSlot& slot, const typen::TSpieler& s) {
  for (int i = 1; i <= s.anz; ++i) {
    const typen::TCardSlot& k = s.slot[i];
    if (k.card.sameas(slot.card) && k.pos.id == slot.pos.id) return i;
  }
  return s.anz;
}

int insertcard(typen::TSpieler& s, const typen::TCardSlot& slot, bool atfront) {
  const int n = s.anz + 1;
  sys::checkrange(n, 1, typen::maxslots, "gtool.insertcard");
  int at = n;
  if (atfront) {
    for (int i = s.anz; i >= 1; --i) {
      s.slot[i + 1].card = s.slot[i].card;
      s.slot[i + 1].pos.id = s.slot[i].pos.id;
    }
    at = 1;
  }
  s.slot[at].card = skat_1::makecard(slot.card.rank, slot.card.suit);
  s.slot[at].pos.id = slot.pos.id;
  s.anz = n;
  return n;
}

void pilecard(typen::TCardSlot& target) { target = glu::stacks()[14].slot[1]; }

int givecards(int seat, const typen::TCard* wanted, int n, int from, int to) {
  const auto trade = [](typen::TCardSlot& a, typen::TCardSlot& b) {
    std::swap(a.card.rank, b.card.rank);
    std::swap(a.card.suit, b.card.suit);
    std::swap(a.pos.id, b.pos.id);
  };
  typen::TSpieler& own = glu::stacks()[seat];
  int given = 0;
  for (int i = 1; i <= std::min(n, int(own.anz)); ++i) {
    const typen::TCard want = wanted[i - 1];
    typen::TCardSlot* holder = nullptr;
    for (int j = i; j <= own.anz && !holder; ++j)
      if (own.slot[j].card.sameas(want)) holder = &own.slot[j];
    for (int s = std::max(from, 1); s <= std::min(to, typen::maxstacks) && !holder; ++s) {
      if (s == seat) continue;
      typen::TSpieler& other = glu::stacks()[s];
      for (int j = 1; j <= other.anz && !holder; ++j)
        if (other.slot[j].card.sameas(want)) holder = &other.slot[j];
    }
    if (!holder) continue;
    if (holder != &own.slot[i]) trade(own.slot[i], *holder);
    ++given;
  }
  return given;
}

void shufflestack(typen::TSpieler& s) {
  skat::stacktohand(s);
  skat_1::shufflehand(s.hand);
  skat::handtostack(s);
}

void shuffleshoe() { shufflestack(glu::stacks()[11]); }

std::pair<int, int> premixpair(int g, int i, int n) {
  if (n < 1) n = 1;
  const auto place = [n](long long v) { return int((v % n + n) % n) + 1; };
  const int p = place(7LL * g + 1027 + i);
  const int q = place(171002LL + 3LL * i + 11LL * g);
  return p == q ? std::pair{1, n} : std::pair{p, q};
}

void seededshuffle(typen::TSpieler& s) {
  const int g = central::cg().gs.gamecount;
  skat::stacktohand(s);
  typen::THand& h = s.hand;
  const int n = h.anz < 1 ? 1 : h.anz;
  // A fixed pre-mix that depends only on the game count and the cards.
  for (int i = 1; i <= 250; ++i) {
    const auto [p, q] = premixpair(g, i, n);
    skat_1::swapcards(h.k[p], h.k[q]);
  }
  skat::handtostack(s);

  uint32_t seed = uint32_t(123878 + 118LL * g);
  const std::string name = central::cg().playerlabel(1, false);
  if (central::options().developer() && !name.empty() && name[0] == reproduciblemarker) {
    for (unsigned char ch : name) seed += ch;
    gamerandom().seed(seed);
  } else {
    gamerandom().randomize();
  }
  shufflestack(s);
}

namespace {

int fillpacks(int ranks) {
  const auto& count = central::currenthooks().packs;
  const int packs = count ? count() : 0;
  sys::checkrange(packs, 1, 3, "packs in the shoe");
  int n = 0;
  for (int p = 1; p <= packs; ++p)
    for (int r = 1; r <= ranks; ++r)
      for (int suit = 1; suit <= 4; ++suit) glu::stacks()[11].slot[++n].card = skat_1::makecard(r, suit);
  return n;
}

}  // namespace

int fillshoe() { return fillpacks(13); }

int fillshoe32() { return fillpacks(8); }

}  // namespace gtool
