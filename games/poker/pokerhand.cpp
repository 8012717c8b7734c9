/*
 * Rates a set of cards by finding its strongest category and reducing it to a few values that two
 * hands can be compared by. evaluatehand sorts a copy highest first and tries the patterns of
 * setpattern one by one; matchpattern splits the cards into matched ones and a rest, and both feed
 * the record. compareevals ranks two such records, and handname turns their values back into ranks
 * through cardofvalue. All of this reads the shared value table, so the table must be filled
 * before a hand is rated and still hold the same values when it is named. The money texts are
 * independent of the hands.
 */
#include "games/poker/pokerhand.h"

#include <cstdlib>

#include "core/central.h"
#include "core/gamehooks.h"
#include "core/gtool.h"
#include "core/gtool_cardnames.h"
#include "games/chips/pokerchips.h"

namespace pokerchips {

using typen::TCard;
using typen::THand64;

int32_t cardvalue(TCard c) { return gtool::prlwert(c); }

// Where several suits share a value the lowest suit is returned, so only the rank of the result
// means anything; handname reads nothing else.
TCard cardofvalue(int32_t v) {
  const gtool::TValueTab& tab = gtool::valuetab();
  for (int suit = 1; suit <= 4; ++suit)
    for (int rank = 1; rank <= 13; ++rank)
      if (tab[suit][rank] == v) return TCard{uint8_t(rank), uint8_t(suit), 0};
  return TCard{};
}

int lowerrank(int rank) {
  using namespace typen;
  switch (rank) {
    case r7: return r6;
    case r8: return r7;
    case r9: return r8;
    case r10: return r9;
    case rJack: return r10;
    case rQueen: return rJack;
    case rKing: return rQueen;
    case rAce: return rKing;
    case r2: return rAce;
    case r3: return r2;
    case r4: return r3;
    case r5: return r4;
    case r6: return r5;
    default: return 0;
  }
}

namespace {

using TValueTab = gtool::TValueTab;

int32_t valueof(const TValueTab& tab, TCard c) {
  // The indices below are zero-based, so a suit or rank of 0 would read in front of the table
  // without this test.
  if (!gtool::intable(c)) [[unlikely]]
    return gtool::prlwertoutside(c);
  return tab.v[c.suit - 1].v[c.rank - 1];
}

// Highest first; cards of equal value keep their order (as the card library's bubble sort
// by value leaves them).
void sortdown(THand64& h, const TValueTab& tab) {
  // Holds the values in step with h.k, counted from 1 as the cards are; slot 0 stays unused, and
  // both loops stop at h.anz, so no unset entry is read.
  int32_t value[typen::maxhand64 + 1];
  for (int i = 1; i <= h.anz; ++i) value[i] = valueof(tab, h.k[i]);
  for (int i = 2; i <= h.anz; ++i) {
    const TCard c = h.k[i];
    const int32_t v = value[i];
    int j = i - 1;
    // The strict comparison is what keeps cards of equal value in their order.
    for (; j >= 1 && value[j] < v; --j) {
      h.k[j + 1] = h.k[j];
      value[j + 1] = value[j];
    }
    h.k[j + 1] = c;
    value[j + 1] = v;
  }
}

// Sorts its own copy and then jumps from rank to rank. For K K 9 and n = 2, i runs over the second
// king and lands on the 9; for n = 3 it passes the end and the result is 0.
int32_t nthvalue(THand64 cards, int n, const TValueTab& tab) {
  if (cards.anz < 1 || n < 1) return 0;
  sortdown(cards, tab);
  int i = 1;
  for (int step = 1; step < n; ++step) {
    while (i < cards.anz && cards.k[i + 1].rank == cards.k[i].rank) ++i;
    ++i;
    if (i > cards.anz) return 0;
  }
  return valueof(tab, cards.k[i]);
}

// Moves card i of `from` to the end of `to`.
void movecard(THand64& from, int i, THand64& to) {
  to.k[++to.anz] = from.k[i];
  // Closing the gap keeps the rest in its order, which the matcher and the filling of the best
  // five rely on.
  for (int j = i; j < from.anz; ++j) from.k[j] = from.k[j + 1];
  from.k[from.anz--] = TCard{};
}

int countrankin(const THand64& h, int rank) {
  int n = 0;
  for (int i = 1; i <= h.anz; ++i) n += h.k[i].rank == rank;
  return n;
}

bool isrun(uint8_t category) {
  return category == hcstraight || category == hcstraightflush || category == hcroyalflush;
}

}  // namespace

int32_t nthrankvalue(THand64 cards, int n) { return nthvalue(cards, n, gtool::valuetab()); }

void setpattern(int category, THandPattern& p) {
  // evaluatehand reuses one pattern for all categories, so flags of the previous one must not
  // survive.
  p = THandPattern{};
  p.category = static_cast<uint8_t>(category);
  switch (category) {
    case hcroyalflush: p.needed = 5; p.consecutive = p.samesuit = p.acefirst = true; break;
    case hcstraightflush: p.needed = 5; p.consecutive = p.samesuit = true; break;
    case hcfour: p.needed = 4; p.samerank = true; break;
    case hcfullhouse: p.needed = 5; p.twogroups = true; p.g1 = 3; p.g2 = 2; p.samerank = true; break;
    case hcflush: p.needed = 5; p.samesuit = true; break;
    case hcstraight: p.needed = 5; p.consecutive = true; break;
    case hcthree: p.needed = 3; p.samerank = true; break;
    case hctwopairs: p.needed = 4; p.twogroups = true; p.g1 = 2; p.g2 = 2; p.samerank = true; break;
    case hcpair: p.needed = 2; p.samerank = true; break;
    case hchighcard: p.needed = 1; break;
    default: p.category = hcnone; break;
  }
}

bool matchpattern(TMatchSets& w, const THandPattern& p) {
  // Has to come before the restart copy, so that every restart scans the same order. An attempt
  // only moves forward, so an ace can close 5 4 3 2 A only from behind the 2.
  if (p.category == hcstraight || p.category == hcstraightflush) gtool::aceslow(w.r);
  w.s = w.r;
  w.m.anz = 0;
  w.sm.anz = 0;
  int i = 1, start = 1, next = 0;
  bool second = false, found = false;
  // Back to the restart copy, the scan resuming at the first card rejected since the last
  // restart (one further when that is where the last attempt began).
  const auto restart = [&] {
    // Without the step further, a set with a king on top would restart at card 1 forever in the
    // royal flush pattern, which rejects it as an opener each time.
    i = next == start ? next + 1 : next;
    start = i;
    next = 0;
    w.r = w.s;
    w.m = w.sm;
  };
  // With a need of zero, the first card scanned would already count as a find.
  if (p.needed < 1) return false;
  while (!found && w.r.anz > 0 && i <= w.r.anz) {
    const TCard c = w.r.k[i];
    bool accept;
    // An empty match or a completed first group lets a new card open; otherwise the card is
    // measured against the one matched last.
    if (w.m.anz == 0 || (p.twogroups && w.m.anz == p.g1)) {
      accept = !p.acefirst || c.rank == typen::rAce;
    } else {
      const TCard m = w.m.k[w.m.anz];
      accept = !(p.consecutive && c.rank != lowerrank(m.rank)) && !(p.samerank && c.rank != m.rank) &&
               !(p.samesuit && c.suit != m.suit);
    }
    if (accept) {
      // i stays put, because the next card slides into the freed place.
      movecard(w.r, i, w.m);
    } else {
      // Converts i to a place in the restart copy, which still has the cards matched since. Three
      // of a kind in K K 9 9 9: both kings are taken, the first 9 is rejected at i = 1, so next =
      // 1 + 2 - 0 = 3, and the restart begins at that 9.
      if (next == 0) next = i + w.m.anz - w.sm.anz;
      if (i < w.r.anz)
        ++i;
      else
        restart();
    }
    found = w.m.anz >= p.needed;
    // The first group is now fixed, and restarts return to this point. The flag is needed because
    // a restart brings w.m back to g1 cards; without it i would be rewound to 1 again and the scan
    // could run endlessly.
    if (!found && p.twogroups && !second && w.m.anz == p.g1) {
      second = true;
      w.sm = w.m;
      w.s = w.r;
      i = 1;
      start = 1;
      next = 0;
    }
    // An accepted last card ends the scan too: without a restart here a pattern that begins
    // at a rejected card would be missed (A, K, Q, J, 9, 8 of spades and the 2 of hearts
    // behind the ace of hearts is a flush).
    if (!found && i > w.r.anz && next != 0) restart();
  }
  return found;
}

void evaluatehand(THand64 cards, bool best, THandValue& out) {
  const TValueTab& tab = gtool::valuetab();
  out = THandValue{};
  sortdown(cards, tab);
  if (cards.anz < 1) return;
  TMatchSets w;
  THandPattern p;
  // The order matters, since a royal flush also fits the patterns of straight flush, flush and
  // straight. One card is enough for the last pattern, so the loop ends with a match. w.r is
  // refilled each time because a failed attempt leaves it changed.
  for (int category = hcroyalflush; category >= hchighcard; --category) {
    setpattern(category, p);
    w.r = cards;
    if (matchpattern(w, p)) break;
  }
  out.category = p.category;
  out.categorynumber = p.category;
  const THand64& m = w.m;
  out.first = nthvalue(m, 1, tab);
  out.second = nthvalue(m, 2, tab);
  if (isrun(p.category) || p.category == hcflush) {
    for (int j = 1; j <= 3; ++j) out.kicker[j] = valueof(tab, m.k[j + 2]);
  } else {
    // Sorting by value would put the pair first in 2 2 2 K K, so the group sizes decide here:
    // first becomes the value of the 2, second that of the king.
    if (p.category == hcfullhouse) {
      out.first = out.second = 0;
      for (int i = m.anz; i >= 1; --i) {
        const int n = countrankin(m, m.k[i].rank);
        if (n == 3) out.first = valueof(tab, m.k[i]);
        if (n == 2) out.second = valueof(tab, m.k[i]);
      }
    }
    for (int j = 1; p.needed + j <= 5; ++j) out.kicker[j] = nthvalue(w.r, j, tab);
  }
  if (best) {
    // The rest is still highest first, so A K 9 9 5 3 2 gives 9 9 A K 5.
    out.bestfive = m;
    while (out.bestfive.anz < 5 && w.r.anz > 0) movecard(w.r, 1, out.bestfive);
  }
}

int compareevals(const THandValue& a, const THandValue& b) {
  const auto cmp = [](int32_t x, int32_t y) { return x > y ? 1 : (x < y ? 2 : 0); };
  if (int c = cmp(a.categorynumber, b.categorynumber)) return c;
  // The low run 5 4 3 2 A has the ace as its first value and would beat 6 5 4 3 2. Without that
  // value both have a 5 as second, and the first kicker, 3 against 4, decides for the six-high
  // run.
  const bool runs = a.category == b.category && isrun(a.category);
  if (!runs)
    if (int c = cmp(a.first, b.first)) return c;
  if (int c = cmp(a.second, b.second)) return c;
  // Four are enough: a high card needs one matched card and so fills the most kickers, four.
  for (int j = 1; j <= 4; ++j)
    if (int c = cmp(a.kicker[j], b.kicker[j])) return c;
  return 0;
}

// --- hand names -----------------------------------------------------------------------

namespace {

const char* categoryname(int category, bool german) {
  static constexpr const char* de[] = {"", "Höchste Karte", "Paar", "Zwei Paare", "Drilling", "Straße",
                                       "Flush", "Full House", "Poker", "Straight Flush", "Royal Flush"};
  static constexpr const char* en[] = {"", "High Card", "Pair", "Two Pairs", "Three Of A Kind", "Straight",
                                       "Flush", "Full House", "Four Of A Kind", "Straight Flush", "Royal Flush"};
  if (category < 0 || category > 10) return "";
  return german ? de[category] : en[category];
}

// The rank's name: plural for the categories named by their sets, else the card's name.
std::string rankword(int rank, bool plural, bool german) {
  if (rank < 1 || rank > 13) return {};
  if (german) return gtool::ranknames[plural ? 4 : 1][rank];
  std::string s = gtool::ranknames[5][rank];
  if (plural) s += rank == typen::r6 ? "es" : "s";
  return s;
}

// The short form: the first character; a ten shows "10" in every language, whatever the
// wording of its name ("Zehner").
std::string shortened(const std::string& name, int rank) {
  return rank == typen::r10 || name.rfind("10", 0) == 0 ? "10" : name.substr(0, 1);
}

}  // namespace

std::string handname(const THandValue& v, bool german, int abbreviation) {
  const int cat = v.category;
  const std::string name = categoryname(cat, german);
  if (cat == hcnone || (abbreviation != 2 && abbreviation != 3)) return name;
  int r1 = cardofvalue(v.first).rank;
  const int r2 = cardofvalue(v.second).rank;
  // The second value tells the low run from the ace-high one, whose second is the king; the low
  // run is named by its 5.
  if ((cat == hcstraight || cat == hcstraightflush) && r1 == typen::rAce &&
      r2 == typen::r5)
    r1 = typen::r5;
  const bool plural = cat == hcpair || cat == hctwopairs || cat == hcthree || cat == hcfullhouse || cat == hcfour;
  const bool two = cat == hctwopairs || cat == hcfullhouse;
  std::string a = rankword(r1, plural, german);
  std::string b = two ? rankword(r2, true, german) : std::string();
  if (abbreviation == 2) {
    a = shortened(a, r1);
    if (two) b = shortened(b, r2);
  }
  return name + " (" + a + (two ? "," + b : std::string()) + ")";
}

std::string handname(const THandValue& v) {
  // Without a hook for the terms the name is German.
  const auto& terms = central::currenthooks().germanterms;
  return handname(v, !terms || terms(), chipoptions().abbreviation);
}

// --- money texts ------------------------------------------------------------------------

TChipOptions& chipoptions() { return central::world().part<TChipOptions>(); }

std::string moneytext(int32_t amount, int mode, bool cents) {
  const bool negative = amount < 0;
  // Widened first, so that the lowest int32_t has an absolute value and the products below cannot
  // overflow.
  const int64_t a = std::llabs(int64_t{amount});
  std::string text;
  if (mode == 3) {
    text = "$\x1A" + std::to_string(a * 25);
  } else if (mode == 1 && cents) {
    // Two cents a unit: 52 units make c = 104, e = 1, r = 4, and the padding zero gives 1,04.
    const int64_t c = 2 * a, e = c / 100, r = c % 100;
    if (e > 0)
      text = std::to_string(e) + "," + (r < 10 ? "0" : "") + std::to_string(r) + " \x80";
    else
      text = std::to_string(r) + " ct";
  } else {
    text = std::to_string(a * 25) + " \x80";
  }
  return negative ? "- " + text : text;
}

std::string moneytext(int32_t amount) {
  const int game = central::cg().gameid;
  const TChipOptions& o = chipoptions();
  const bool blackjack = game == central::gidblackjack || game == central::gid174;
  return moneytext(amount, blackjack ? o.blackjackcurrency : o.pokercurrency, centmode());
}

}  // namespace pokerchips
