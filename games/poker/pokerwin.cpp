#include "games/poker/pokerwin.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "games/poker/pokerchips.h"
#include "games/poker/pokercounter.h"
#include "games/poker/pokerhand.h"
#include "games/poker/pokerki.h"
#include "games/poker/pokerrank.h"

namespace pokerki {

namespace {

using typen::TCard;
using typen::THand64;

// One card a pattern instance needs: a rank, a suit, or both (0 for any).
struct TSlot {
  uint8_t rank = 0, suit = 0;
};

// An instance of a pattern: its slots and, once built, its cards.
struct TInstance {
  TSlot slot[5];
  int slots = 0;
  THand64 cards;           // the instance's cards, known ones and drawn ones
  TSlot missing[5];        // the slots filled from the unseen deck
  TCard drawn[5];
  int m = 0;
};

bool fits(TCard c, TSlot s) { return (s.rank == 0 || c.rank == s.rank) && (s.suit == 0 || c.suit == s.suit); }

bool holds(const THand64& h, TCard c) {
  for (int i = 1; i <= h.anz; ++i)
    if (h.k[i].rank == c.rank && h.k[i].suit == c.suit) return true;
  return false;
}

void add(THand64& h, TCard c) {
  if (h.anz < typen::maxhand64) h.k[++h.anz] = c;
}

void remove(THand64& h, TCard c) {
  for (int i = 1; i <= h.anz; ++i)
    if (h.k[i].rank == c.rank && h.k[i].suit == c.suit) {
      for (int j = i; j < h.anz; ++j) h.k[j] = h.k[j + 1];
      --h.anz;
      return;
    }
}

THand64 joined(THand64 a, const THand64& b) {
  for (int i = 1; i <= b.anz; ++i) add(a, b.k[i]);
  return a;
}

// Highest card value first.
THand64 sorted(THand64 h) {
  for (int i = 2; i <= h.anz; ++i)
    for (int j = i; j > 1 && pokerchips::cardvalue(h.k[j]) > pokerchips::cardvalue(h.k[j - 1]); --j)
      std::swap(h.k[j], h.k[j - 1]);
  return h;
}

int countfitting(const THand64& h, TSlot s) {
  int n = 0;
  for (int i = 1; i <= h.anz; ++i) n += fits(h.k[i], s) ? 1 : 0;
  return n;
}

// Fills the instance's slots from the known cards, then from the deck copy while draws are
// left; false when a slot stays empty.
bool build(TInstance& in, const THand64& known, const THand64& deck, int draws) {
  in.cards.anz = 0;
  in.m = 0;
  for (int s = 0; s < in.slots; ++s) {
    bool found = false;
    for (int i = 1; i <= known.anz && !found; ++i)
      if (fits(known.k[i], in.slot[s]) && !holds(in.cards, known.k[i])) {
        add(in.cards, known.k[i]);
        found = true;
      }
    for (int i = deck.anz; i >= 1 && !found && in.m < draws; --i)
      if (fits(deck.k[i], in.slot[s]) && !holds(in.cards, deck.k[i])) {
        add(in.cards, deck.k[i]);
        in.missing[in.m] = in.slot[s];
        in.drawn[in.m++] = deck.k[i];
        found = true;
      }
    if (!found) return false;
  }
  return true;
}

// The instance made up to five cards with the highest remaining known cards, then from the
// deck (`rest`: the deck sorted, highest first).
THand64 completed(const THand64& cards, const THand64& known, const THand64& rest) {
  THand64 h = cards;
  for (int i = 1; i <= known.anz && h.anz < 5; ++i)
    if (!holds(h, known.k[i])) add(h, known.k[i]);
  for (int i = 1; i <= rest.anz && h.anz < 5; ++i)
    if (!holds(h, rest.k[i])) add(h, rest.k[i]);
  return h;
}

// The completion chance of a built instance.
float completion(const TInstance& in, int category, const THand64& deck, int N, int a) {
  using namespace pokerchips;
  if (in.m == 0 || category == hchighcard) return 1.0f;
  const int c0 = countfitting(deck, in.missing[0]);
  const int c1 = in.m > 1 ? countfitting(deck, in.missing[1]) : 0;
  switch (category) {
    case hcroyalflush:
    case hcstraightflush:
      if (in.m == 1) return drawprobability(1, N, a);
      if (in.m == 2) return drawprobability(1, N, a, true, 1);
      return hypergeometric(in.m, N, a, in.m);
    case hcflush:
      if (in.m == 1) return drawprobability(c0, N, a);
      if (in.m == 2) return drawprobability(c0, N, a, true, c0 - 1);
      return hypergeometric(c0, N, a, in.m);
    case hcstraight: {
      if (in.m == 1) return drawprobability(c0, N, a);
      if (in.m == 2) return drawprobability(c0, N, a, true, c1);
      int good = 0;
      for (int i = 0; i < in.m; ++i) good += countfitting(deck, in.missing[i]);
      return hypergeometric(good, N, a, in.m);
    }
    case hcfullhouse:
    case hctwopairs: {
      if (in.m == 1) return hypergeometric(c0, N, a, 1);
      if (in.m == 2 && in.missing[0].rank == in.missing[1].rank) return hypergeometric(c0, N, a, 2);
      if (in.m == 2) return drawprobability(c0, N, a, true, c1);
      // More than two missing cards: each rank's share drawn on its own.
      int need0 = 0;
      for (int i = 0; i < in.m; ++i) need0 += in.missing[i].rank == in.missing[0].rank ? 1 : 0;
      const int need1 = in.m - need0;
      TSlot other{};
      for (int i = 0; i < in.m; ++i)
        if (in.missing[i].rank != in.missing[0].rank) other = in.missing[i];
      const float p0 = hypergeometric(c0, N, a, need0);
      return need1 > 0 ? p0 * hypergeometric(countfitting(deck, other), N - need0, a - need0, need1) : p0;
    }
    default:
      return hypergeometric(c0, N, a, in.m);
  }
}

// Calls visit with every instance of the category's pattern in walking order: ranks from the
// ace down, straights by top rank from the ace down to the 5 (the ace low again after the
// 2), suits 1 to 4, two groups by first rank and then second rank.
template <class F>
void walk(int category, F&& visit) {
  using namespace pokerchips;
  using namespace typen;
  pokerchips::THandPattern p;
  setpattern(category, p);
  TInstance in;
  if (p.consecutive) {
    for (int top = rAce, tops = 0; tops < 10; top = lowerrank(top), ++tops) {
      if (p.acefirst && top != rAce) break;
      for (uint8_t suit = 1; suit <= (p.samesuit ? 4 : 1); ++suit) {
        in.slots = 5;
        for (int i = 0, r = top; i < 5; ++i, r = lowerrank(r)) in.slot[i] = TSlot{uint8_t(r), p.samesuit ? suit : uint8_t(0)};
        visit(in);
      }
    }
  } else if (p.samesuit) {
    for (uint8_t suit = 1; suit <= 4; ++suit) {
      in.slots = 5;
      for (auto& s : in.slot) s = TSlot{0, suit};
      visit(in);
    }
  } else if (p.twogroups) {
    for (int r1 = rAce, i1 = 0; i1 < 13; r1 = lowerrank(r1), ++i1)
      for (int r2 = category == hcfullhouse ? int(rAce) : lowerrank(r1), i2 = category == hcfullhouse ? 0 : i1 + 1;
           i2 < 13; r2 = lowerrank(r2), ++i2) {
        if (r2 == r1) continue;
        in.slots = 0;
        for (int i = 0; i < p.g1; ++i) in.slot[in.slots++] = TSlot{uint8_t(r1), 0};
        for (int i = 0; i < p.g2; ++i) in.slot[in.slots++] = TSlot{uint8_t(r2), 0};
        visit(in);
      }
  } else {
    for (int r = rAce, i = 0; i < 13; r = lowerrank(r), ++i) {
      in.slots = p.needed;
      for (int s = 0; s < p.needed; ++s) in.slot[s] = TSlot{uint8_t(r), 0};
      visit(in);
    }
  }
}

// The share with which an opponent's instance of the seat's own category counts.
float comparedshare(const TInstance& in, int category, const TOddsQuery& q, const THand64& known,
                    const THand64& deck, const THand64& rest) {
  using namespace pokerchips;
  THandPattern p;
  setpattern(category, p);
  if (category == hcflush && in.m > 0) {
    // The unseen cards of the suit in place of the first missing card.
    int better = 0, tried = 0;
    for (int i = 1; i <= deck.anz; ++i) {
      const TCard c = deck.k[i];
      if (c.suit != in.missing[0].suit || holds(in.cards, c)) continue;
      THand64 h = in.cards;
      for (int j = 1; j <= h.anz; ++j)
        if (h.k[j].rank == in.drawn[0].rank && h.k[j].suit == in.drawn[0].suit) h.k[j] = c;
      ++tried;
      better += comparehands64(completed(h, known, rest), q.seat) == 1 ? 1 : 0;
    }
    return tried > 0 ? float(better) / float(tried) : 0.0f;
  }
  bool shared = category != hcflush && p.needed < 5;
  for (int i = 1; i <= in.cards.anz && shared; ++i) shared = holds(q.seat, in.cards.k[i]);
  if (shared) {
    // Only kickers decide: the chance of an unseen card above the seat's best kicker.
    int32_t kicker = 0;
    for (int i = 1; i <= q.seat.anz; ++i)
      if (!holds(in.cards, q.seat.k[i])) kicker = std::max(kicker, cardvalue(q.seat.k[i]));
    int above = 0;
    for (int i = 1; i <= q.unseen.anz; ++i) above += cardvalue(q.unseen.k[i]) > kicker ? 1 : 0;
    return q.unseen.anz > 0 ? float(above) / float(q.unseen.anz) : 0.0f;
  }
  return comparehands64(completed(in.cards, known, rest), q.seat) == 1 ? 1.0f : 0.0f;
}

// The opponents' mass of each category above the seat's own: it depends only on the cards
// the seat has not seen, the board, the cards to come and the weights, not on the seat's
// instance, so one walk of a category serves every instance of the seat's enumeration.
struct TOpponentMasses {
  std::array<float, 11> x{};
  std::array<bool, 11> known{};
};

TOdds oddsw(const TOddsQuery& q, int category, TOpponentMasses& masses);

TChances opponentsbetterm(int count, int count2, const THand64& seathand, int category, const THand64& unseen,
                          const THand64& board, int tocome, const TWeighting* weighting, TOpponentMasses& masses) {
  TOddsQuery o;
  o.weighting = weighting;
  o.unseen = unseen;
  o.known = board;
  o.board = board;
  o.seat = seathand;
  o.opponentcards = 2;
  o.tocome = tocome;
  const auto combined = [](float x, int n) { return n == 1 ? x : 1.0f - std::pow(1.0f - x, float(n)); };
  TChances P{1.0f, 1.0f}, r{1.0f, 1.0f};
  for (int b = pokerchips::hcroyalflush; b >= category; --b) {
    o.compare = b == category;
    float x;
    if (o.compare) {
      TOpponentMasses none;
      x = oddsw(o, b, none).x;
    } else {
      if (!masses.known[size_t(b)]) {
        TOpponentMasses none;
        masses.x[size_t(b)] = oddsw(o, b, none).x;
        masses.known[size_t(b)] = true;
      }
      x = masses.x[size_t(b)];
    }
    const float xa = combined(x, count), xb = combined(x, count2);
    P.a -= xa * r.a;
    r.a -= r.a * xa;
    P.b -= xb * r.b;
    r.b -= r.b * xb;
  }
  return P;
}

TOdds oddsw(const TOddsQuery& q, int category, TOpponentMasses& masses) {
  const THand64 known = sorted(q.known);
  THand64 deck = q.unseen;
  // The deck sorted, highest first, kept beside it (a card taken out of both): what the
  // compared instances are completed from.
  THand64 rest = q.compare ? sorted(deck) : THand64{};
  const int N = q.unseen.anz, draws = q.opponentcards + q.tocome;
  const bool suited = category == pokerchips::hcflush || category == pokerchips::hcstraightflush ||
                      category == pokerchips::hcroyalflush;
  TOdds odds;
  walk(category, [&](TInstance& in) {
    if (suited && !suitenough(known, in.slot[0].suit, draws)) return;
    if (!build(in, known, deck, draws)) return;
    const float pc = std::min(completion(in, category, deck, N, draws), 1.0f - odds.x);
    if (pc > 0.0f) {
      float share = q.compare ? comparedshare(in, category, q, known, deck, rest) : 1.0f;
      if (q.weighting && !q.recurse && in.m > 0) {
        // The opponent's hidden cards of the instance weighted by their ranks.
        THand64 holding;
        for (int i = 0; i < in.m; ++i) add(holding, in.drawn[i]);
        share *= rankweight(holding, *q.weighting, true);
      }
      odds.x += pc * share;
      if (q.recurse) {
        THand64 hand = q.known;
        for (int i = 0; i < in.m; ++i) add(hand, in.drawn[i]);
        const TChances none = opponentsbetterm(q.count, q.count2, hand, category, q.unseen, q.board, q.tocome,
                                               q.weighting, masses);
        odds.y += pc * none.a;
        odds.y2 += pc * none.b;
      }
    }
    if (in.m == 1) {
      remove(deck, in.drawn[0]);
      if (q.compare) remove(rest, in.drawn[0]);
    }
  });
  return odds;
}

}  // namespace

bool suitenough(const THand64& known, int suit, int draws) {
  return countfitting(known, TSlot{0, uint8_t(suit)}) + draws >= 5;
}

TOdds categoryodds(const TOddsQuery& q, int category) {
  TOddsQuery plain = q;
  plain.weighting = nullptr;
  plain.count2 = 0;
  return categoryoddsw(plain, category);
}

TOdds categoryoddsw(const TOddsQuery& q, int category) {
  TOpponentMasses masses;
  return oddsw(q, category, masses);
}

float opponentsbetter(int count, const THand64& seathand, int category, const THand64& unseen, const THand64& board,
                      int tocome) {
  return opponentsbetterw(count, 0, seathand, category, unseen, board, tocome, nullptr).a;
}

TChances opponentsbetterw(int count, int count2, const THand64& seathand, int category, const THand64& unseen,
                          const THand64& board, int tocome, const TWeighting* weighting) {
  TOpponentMasses masses;
  return opponentsbetterm(count, count2, seathand, category, unseen, board, tocome, weighting, masses);
}

int weightround(const TWeighting& w) {
  const int round = w.substep / 2 + 1;
  return round < 2 || round > 4 || w.noweight || w.strength != 3 || !w.counter ? 0 : round;
}

float rankweight(const THand64& hand, const TWeighting& w, bool opponentlevel) {
  const int round = weightround(w);
  if (round == 0 || !opponentlevel || hand.anz <= 0) return 1.0f;
  float sum = 0.0f;
  for (int i = 1; i <= hand.anz; ++i)
    sum += w.counter->rankweight(round, pokerchips::pfprankindex(hand.k[i].rank) - 1);
  return 0.8f * (sum / float(hand.anz)) + 0.2f;
}

namespace {

void percent(std::string& out, float v) {
  if (v == 0.0f) {
    out += "-";
    return;
  }
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f%%", double(v) * 100.0);
  out += buf;
}

}  // namespace

// The seat's own enumeration: its known cards, the cards it has not seen, the board and the
// cards to come.
TOddsQuery seatquery(const THand64& hole, const THand64& board) {
  TOddsQuery q;
  q.unseen = fulldeck();
  q.known = joined(board, hole);
  for (int i = 1; i <= q.known.anz; ++i) remove(q.unseen, q.known.k[i]);
  q.board = board;
  q.recurse = true;
  q.tocome = std::max(0, 5 - int(board.anz));
  return q;
}

float winprobability(const THand64& hole, const THand64& board, int count, std::string* trace) {
  if (board.anz == 0)
    return hole.anz >= 2 ? pokerchips::preflopchance(hole.k[1], hole.k[2], count + 1) : 0.0f;
  TOddsQuery q = seatquery(hole, board);
  q.count = count;
  TOpponentMasses masses;
  float qleft = 1.0f, win = 0.0f, sum = 0.0f;
  for (int c = pokerchips::hcroyalflush; c >= pokerchips::hchighcard; --c) {
    const TOdds o = oddsw(q, c, masses);
    win += o.y * qleft;
    qleft -= qleft * o.x;
    sum += o.x;
    if (trace) {
      *trace += "\n\r";
      percent(*trace, o.x);
      *trace += ", win: ";
      percent(*trace, o.y);
    }
  }
  if (trace) {
    *trace += "\n\rSUMME: ";
    percent(*trace, sum);
    *trace += ", WINWK: ";
    percent(*trace, win);
  }
  return win;
}

TChances winchances(const THand64& hole, const THand64& board, int k, int T, const TWeighting* weighting,
                    TFrameKeeper* keeper) {
  if (board.anz == 0) {
    if (hole.anz < 2) return {};
    return {pokerchips::preflopchance(hole.k[1], hole.k[2], k + 1), pokerchips::preflopchance(hole.k[1], hole.k[2], T + 1)};
  }
  TOddsQuery q = seatquery(hole, board);
  q.count = k;
  q.count2 = T;
  q.weighting = weighting;
  TOpponentMasses masses;
  TChances out, left{1.0f, 1.0f};
  double start = keeper ? keeper->nowms() : 0.0;
  for (int c = pokerchips::hcroyalflush; c >= pokerchips::hchighcard; --c) {
    const TOdds o = oddsw(q, c, masses);
    out.a += o.y * left.a;
    out.b += o.y2 * left.b;
    left.a -= left.a * o.x;
    left.b -= left.b * o.x;
    for (int frames = 0; keeper && frames < 3 && keeper->nowms() - start > keeper->budgetms; ++frames) {
      const double before = keeper->nowms();
      keeper->frame();
      keeper->ran = true;
      start += keeper->budgetms + (keeper->nowms() - before);
    }
  }
  return out;
}

}  // namespace pokerki

namespace poker {

std::string timewinprobability(const typen::THand64& hole, const typen::THand64& board, int inhand, int ingame) {
  using clock = std::chrono::steady_clock;
  const int k = std::max(0, inhand - 1), T = std::max(0, ingame - 1);
  const auto line = [](const char* head, int count, float chance) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%s%d: %.2f%%\n", head, count, double(chance) * 100.0);
    return std::string(buf);
  };
  const auto ms = [](clock::time_point from) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f ms\n", std::chrono::duration<double, std::milli>(clock::now() - from).count());
    return std::string(buf);
  };
  auto start = clock::now();
  const float plaink = pokerki::winprobability(hole, board, k), plaint = pokerki::winprobability(hole, board, T);
  std::string text = line("GETWKT2.1: ", k, plaink) + line("GETWKT2.2: ", T, plaint) + ms(start);
  start = clock::now();
  const pokerki::TChances two = pokerki::winchances(hole, board, k, T, nullptr, nullptr);
  text += line("GETWKT3.1: ", k, two.a) + line("GETWKT3.2: ", T, two.b) + ms(start);
  return text;
}

}  // namespace poker
