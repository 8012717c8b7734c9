#include "games/poker/pokerwin.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "games/chips/pokerchips.h"
#include "games/poker/pokercounter.h"
#include "games/poker/pokerhand.h"
#include "games/poker/pokerki.h"
#include "games/poker/pokerrank.h"
#include "games/poker/pokerwalk.h"

namespace pokerki {

namespace {

using namespace pokerwalk;

THand64 joined(THand64 a, const THand64& b) {
  for (int i = 1; i <= b.anz; ++i) add(a, b.k[i]);
  return a;
}

// A card's bit in a set of cards (suit and rank code).
uint64_t bit(TCard c) { return 1ull << ((((c.suit - 1) & 3) << 4) | (c.rank & 15)); }

uint64_t bits(const THand64& h) {
  uint64_t b = 0;
  for (int i = 1; i <= h.anz; ++i) b |= bit(h.k[i]);
  return b;
}

// A hand an opponent's instance makes, for the comparison with the seat's: its cards and
// their fast rank (0 when the fast rank does not know them; the evaluator compares then).
struct TMade {
  std::array<TCard, 5> cards{};
  int n = 0, rank = 0;
};

TMade made(const THand64& h) {
  TMade m;
  m.n = std::min<int>(h.anz, 5);
  for (int i = 0; i < m.n; ++i) m.cards[size_t(i)] = h.k[i + 1];
  m.rank = h.anz <= 5 ? pokerchips::handrank(h) : 0;
  return m;
}

// The seat's hand an opponent must beat, with its fast rank.
struct TSeatHand {
  const THand64* hand = nullptr;
  int rank = 0;
  uint64_t cards = 0;
};

TSeatHand rated(const THand64& h) { return {&h, pokerchips::handrank(h), bits(h)}; }

// The made hand beats the seat's (by the fast rank when both have one, else the evaluator's
// comparison, as comparehands64 does).
bool beats(const TMade& m, const TSeatHand& s) {
  if (m.rank > 0 && s.rank > 0) return m.rank > s.rank;
  THand64 h;
  for (int i = 0; i < m.n; ++i) add(h, m.cards[size_t(i)]);
  return pokerchips::comparehands64(h, *s.hand) == 1;
}

// An opponent's instance as the walk builds it, whatever the seat's hand: its completion
// chance before the cap, the rank weight of its hidden cards, its cards, and the hands it is
// compared by: completed to five, or for a flush that still misses a card, each unseen card
// of the suit in place of the first missing one (`made` of them in the pool from `first`).
struct TRival {
  float pc = 0.0f, weight = 1.0f;
  bool weighted = false, flushdraw = false;
  uint64_t cards = 0;
  TMade hand;
  int first = 0, made = 0;
};

constexpr int maxrivals = 160;  // the walk's instances of a category: at most 13 x 12
constexpr int maxpooled = 4 * 13;

// The rivals of one category against which every instance of the seat is compared; the
// pool holds the flush hands; the unseen cards' values serve the kicker share.
struct TRivals {
  int category = 0, needed = 0, count = 0, pooled = 0;
  std::array<TRival, maxrivals> rival;
  std::array<TMade, maxpooled> pool;
  const TDeck* deck = nullptr;
};

void prepare(TRivals& out, int category, const TDeck& deck) {
  pokerchips::THandPattern p;
  pokerchips::setpattern(category, p);
  out.category = category;
  out.needed = p.needed;
  out.count = out.pooled = 0;
  out.deck = &deck;
}

TRival rival(const TInstance& in, int category, const THand64& known, uint64_t left, const TWeighting* weighting,
             TRivals& into) {
  const TDeck& deck = *into.deck;
  TRival r;
  r.cards = bits(in.cards);
  if (weighting && in.m > 0) {
    // The opponent's hidden cards of the instance weighted by their ranks.
    THand64 holding;
    for (int i = 0; i < in.m; ++i) add(holding, in.drawn[i]);
    r.weighted = true;
    r.weight = rankweight(holding, *weighting, true);
  }
  r.flushdraw = category == pokerchips::hcflush && in.m > 0;
  if (!r.flushdraw) {
    r.hand = made(completed(in.cards, known, deck, left));
    return r;
  }
  r.first = into.pooled;
  for (uint64_t m = left & fitting(deck, TSlot{0, in.missing[0].suit}); m; m &= m - 1) {
    const TCard c = deck.cards.k[__builtin_ctzll(m) + 1];
    if (holds(in.cards, c) || into.pooled >= maxpooled) continue;
    THand64 h = in.cards;
    for (int j = 1; j <= h.anz; ++j)
      if (h.k[j].rank == in.drawn[0].rank && h.k[j].suit == in.drawn[0].suit) h.k[j] = c;
    into.pool[size_t(into.pooled++)] = made(completed(h, known, deck, left));
    ++r.made;
  }
  return r;
}

// The share with which an opponent's instance of the seat's own category counts.
float share(const TRival& r, const TRivals& all, const TSeatHand& seat) {
  if (r.flushdraw) {
    int better = 0;
    for (int i = r.first; i < r.first + r.made; ++i) better += beats(all.pool[size_t(i)], seat) ? 1 : 0;
    return r.made > 0 ? float(better) / float(r.made) : 0.0f;
  }
  if (all.category != pokerchips::hcflush && all.needed < 5 && (r.cards & ~seat.cards) == 0) {
    // The two hands share the pattern, only kickers decide: the chance of an unseen card
    // above the seat's best kicker.
    int32_t kicker = 0;
    const THand64& h = *seat.hand;
    for (int i = 1; i <= h.anz; ++i)
      if (!(r.cards & bit(h.k[i]))) kicker = std::max(kicker, pokerchips::cardvalue(h.k[i]));
    const TDeck& deck = *all.deck;
    int above = 0;
    for (int i = 0; i < deck.cards.anz; ++i) above += deck.value[size_t(i)] > kicker ? 1 : 0;
    return deck.cards.anz > 0 ? float(above) / float(deck.cards.anz) : 0.0f;
  }
  return beats(r.hand, seat) ? 1.0f : 0.0f;
}

// The rivals of a category: every instance an opponent of the query can build.
void rivals(const TOddsQuery& q, int category, const TDeck& deck, TRivals& out) {
  prepare(out, category, deck);
  const THand64 known = sorted(q.known);
  const TWeighting* weighting = q.recurse ? nullptr : q.weighting;
  eachbuilt(category, known, deck, q.opponentcards + q.tocome, [&](const TInstance& in, float pc, uint64_t left) {
    if (out.count >= maxrivals) return;
    TRival& r = out.rival[size_t(out.count++)];
    r = rival(in, category, known, left, weighting, out);
    r.pc = pc;
  });
}

// The mass of the rivals that beat the seat's hand: each instance's completion chance,
// capped so that the mass never exceeds 1, times its share and weight.
float beatenmass(const TRivals& all, const TSeatHand& seat) {
  float x = 0.0f;
  for (int i = 0; i < all.count; ++i) {
    const TRival& r = all.rival[size_t(i)];
    const float pc = std::min(r.pc, 1.0f - x);
    if (pc > 0.0f) {
      float s = share(r, all, seat);
      if (r.weighted) s *= r.weight;
      x += pc * s;
    }
  }
  return x;
}

// What a seat's enumeration keeps for all its instances: the deck of the cards it has not
// seen; the opponents' mass of each category above the seat's own, which depends only on
// that deck, the board, the cards to come and the weights, so one walk of a category serves
// every instance; and the opponents' instances of the seat's own category, built once and
// compared with each instance of the seat.
struct TSeatWalk {
  explicit TSeatWalk(const THand64& unseen) : deck(deckof(unseen)) {}
  TDeck deck;
  std::array<float, 11> x{};
  std::array<bool, 11> known{};
  TRivals rivals;
};

TOdds oddsw(const TOddsQuery& q, int category, TSeatWalk& walk);

TChances opponentsbetterm(int count, int count2, const THand64& seathand, int category, const THand64& board,
                          int tocome, const TWeighting* weighting, TSeatWalk& seatwalk) {
  TOddsQuery o;
  o.weighting = weighting;
  o.unseen = seatwalk.deck.cards;
  o.known = board;
  o.board = board;
  o.seat = seathand;
  o.opponentcards = 2;
  o.tocome = tocome;
  const auto combined = [](float x, int n) { return n == 1 ? x : 1.0f - std::pow(1.0f - x, float(n)); };
  TChances P{1.0f, 1.0f}, r{1.0f, 1.0f};
  for (int b = pokerchips::hcroyalflush; b >= category; --b) {
    float x;
    if (b == category) {
      // The rivals are built at the walk's first instance of the category.
      TRivals& all = seatwalk.rivals;
      if (all.category != b) rivals(o, b, seatwalk.deck, all);
      x = beatenmass(all, rated(o.seat));
    } else {
      if (!seatwalk.known[size_t(b)]) {
        seatwalk.x[size_t(b)] = oddsw(o, b, seatwalk).x;
        seatwalk.known[size_t(b)] = true;
      }
      x = seatwalk.x[size_t(b)];
    }
    const float xa = combined(x, count), xb = combined(x, count2);
    P.a -= xa * r.a;
    r.a -= r.a * xa;
    P.b -= xb * r.b;
    r.b -= r.b * xb;
  }
  return P;
}

// The category walk of a query whose unseen cards are the walk's deck.
// The walk of oddsw; with compare `one` holds each instance as a rival of the seat's hand,
// made on its own (the rivals, some 11 KB, are made only for such a query: oddsw runs for
// every category of every instance the seat's walk visits).
TOdds walkodds(const TOddsQuery& q, int category, TSeatWalk& seatwalk, TRivals* one) {
  const THand64 known = sorted(q.known);
  const TWeighting* weighting = q.recurse ? nullptr : q.weighting;
  TOdds odds;
  TSeatHand seat;
  if (one) {
    seat = rated(q.seat);
    prepare(*one, category, seatwalk.deck);
  }
  eachbuilt(category, known, seatwalk.deck, q.opponentcards + q.tocome,
            [&](const TInstance& in, float completes, uint64_t left) {
              const float pc = std::min(completes, 1.0f - odds.x);
              if (pc <= 0.0f) return;
              float s = 1.0f;
              if (one) {
                one->pooled = 0;
                s = share(rival(in, category, known, left, nullptr, *one), *one, seat);
              }
              if (weighting && in.m > 0) {
                // The opponent's hidden cards of the instance weighted by their ranks.
                THand64 holding;
                for (int i = 0; i < in.m; ++i) add(holding, in.drawn[i]);
                s *= rankweight(holding, *weighting, true);
              }
              odds.x += pc * s;
              if (q.recurse) {
                THand64 hand = q.known;
                for (int i = 0; i < in.m; ++i) add(hand, in.drawn[i]);
                const TChances none =
                    opponentsbetterm(q.count, q.count2, hand, category, q.board, q.tocome, q.weighting, seatwalk);
                odds.y += pc * none.a;
                odds.y2 += pc * none.b;
              }
            });
  return odds;
}

TOdds oddsw(const TOddsQuery& q, int category, TSeatWalk& seatwalk) {
  if (!q.compare) return walkodds(q, category, seatwalk, nullptr);
  TRivals one;
  return walkodds(q, category, seatwalk, &one);
}

}  // namespace

bool suitenough(const THand64& known, int suit, int draws) { return pokerwalk::suitenough(known, suit, draws); }

TOdds categoryodds(const TOddsQuery& q, int category) {
  TOddsQuery plain = q;
  plain.weighting = nullptr;
  plain.count2 = 0;
  return categoryoddsw(plain, category);
}

TOdds categoryoddsw(const TOddsQuery& q, int category) {
  TSeatWalk walk(q.unseen);
  return oddsw(q, category, walk);
}

float opponentsbetter(int count, const THand64& seathand, int category, const THand64& unseen, const THand64& board,
                      int tocome) {
  return opponentsbetterw(count, 0, seathand, category, unseen, board, tocome, nullptr).a;
}

TChances opponentsbetterw(int count, int count2, const THand64& seathand, int category, const THand64& unseen,
                          const THand64& board, int tocome, const TWeighting* weighting) {
  TSeatWalk walk(unseen);
  return opponentsbetterm(count, count2, seathand, category, board, tocome, weighting, walk);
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
  TSeatWalk walk(q.unseen);
  float qleft = 1.0f, win = 0.0f, sum = 0.0f;
  for (int c = pokerchips::hcroyalflush; c >= pokerchips::hchighcard; --c) {
    const TOdds o = oddsw(q, c, walk);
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
  TSeatWalk walk(q.unseen);
  TChances out, left{1.0f, 1.0f};
  double start = keeper ? keeper->nowms() : 0.0;
  for (int c = pokerchips::hcroyalflush; c >= pokerchips::hchighcard; --c) {
    const TOdds o = oddsw(q, c, walk);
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
