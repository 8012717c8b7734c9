// The computer's meld search of Rommé and Gin Rummy: plans of up to nine steps, each a new
// meld laid out of the hand or one card laid off onto a meld, found on copies of the hand and
// of the table's melds (never on the table itself), and the choice of the plan to follow.
#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <new>
#include <string>

#include "core/central.h"
#include "core/glu.h"
#include "core/k12container.h"
#include "core/skat_1.h"
#include "games/romme/romme.h"
#include "games/romme/rommeki.h"
#include "games/romme/rommekistore.h"

namespace rommeki {

namespace {

using typen::TCard;
using typen::THand;

// Sets the cards of `h` to v[0..n-1], the places after them empty, as a card set made anew
// with these cards would be: the search's buffers serve one card set after another.
void setcards(THand& h, const TCard* v, int n) {
  for (int i = 0; i < n; ++i) h.k[i + 1] = v[i];
  for (int i = n + 1; i <= h.anz; ++i) h.k[i] = TCard{};
  h.anz = int16_t(n);
}

// Room for the cards of a card set, not cleared first (a card's members start at zero, which
// would clear every place): only the places written hold cards.
struct TCardRoom {
  alignas(TCard) unsigned char room[typen::maxhand * sizeof(TCard)];
  int n = 0;
  void add(TCard c) { new (room + size_t(n++) * sizeof(TCard)) TCard(c); }
  const TCard* cards() const { return std::launder(reinterpret_cast<const TCard*>(room)); }
};

// The hand without its card `at`, into `out`.
void without(const THand& h, int at, THand& out) {
  TCardRoom v;
  for (int i = 1; i <= h.anz && v.n < typen::maxhand; ++i)
    if (i != at) v.add(h.k[i]);
  setcards(out, v.cards(), v.n);
}

// The hand without the cards of `gone`, into `out`.
void minus(const THand& h, const THand& gone, THand& out) {
  TCardRoom v;
  for (int i = 1; i <= h.anz && v.n < typen::maxhand; ++i)
    if (!skat_1::containsexact(gone, h.k[i])) v.add(h.k[i]);
  setcards(out, v.cards(), v.n);
}

THand single(TCard c) {
  THand h;
  skat_1::handaddk(h, c);
  return h;
}

bool plainmeld(const THand& h) { return romme::canmeld(h, 0, false, true); }

// May plan `steps` steps long take one more? A full plan is logged.
bool steproom(int steps) {
  if (steps < maxsteps) return true;
  central::cg().ailog("Romm\xe9: \xdc" "berlauf Zugbuffer.next[" + std::to_string(steps) + "]", "");
  return false;
}

// Appends plan `parent` (none for -1) with one more step; its index. A plan is large (nine
// steps of card sets): it is built in its place, the parent's steps copied and no more.
int appendplan(TSearch& s, int parent, uint8_t kind, const THand& cards, int meld, int slot, int points) {
  // Room for every plan at once: the parent stays where it is while its child is made.
  if (s.plans.capacity() < size_t(maxplans)) s.plans.reserve(size_t(maxplans));
  s.plans.emplace_back();
  TRommePlan& p = s.plans.back();
  if (parent >= 0) {
    const TRommePlan& q = s.plans[size_t(parent)];
    std::copy(q.step.begin(), q.step.begin() + q.count, p.step.begin());
    p.count = q.count;
    p.points = q.points;
    p.cards = q.cards;
  }
  TPlanStep& step = p.step[size_t(p.count)];
  step.kind = kind;
  step.cards = cards;
  step.meld = meld;
  step.slot = slot;
  step.points = points;
  ++p.count;
  p.points += points;
  p.cards += cards.anz;
  return int(s.plans.size()) - 1;
}

int bestlayoffkind(const THand& meld, TCard c, THand& v);
int fitof(const TSearch& s, const THand& meld, TCard c, THand& v);
bool growmeld(const THand& meld, TCard c, int kind, THand& best, TCard* joker);

// What a search that keeps no plans notes of each: its steps and its cards. It stops once a
// plan places `enough` cards (the question it answers is settled then).
struct TTally {
  // (Only the plans counted are read.)
  std::array<int, maxplans> steps;
  std::array<int, maxplans> cards;
  int plans = 0;
  int most = 0;
  int enough = 0;
  bool done = false;
};

class Searcher {
 public:
  // deep: each step is followed by the search's next level; else one-step plans only. With a
  // tally the plans are counted, not kept: the same plans in the same order, so that the
  // most cards placed are those the kept plans would show.
  // The store lends the search its card sets and keeps its answers.
  Searcher(TSearch& s, TSearchStore& store, bool deep, TTally* tally = nullptr)
      : s_(s), deep_(deep), tally_(tally), store_(store), levels_(store.levels(maxsteps + 1)) {
    one_.anz = 1;
    // The rule options stay as they are for the whole search.
    dupsuits_ = romme::block().dupsuits != 0;
    corner_ = romme::block().corner != 0;
    // maylayoffonmeld's answers stay the same for the whole search (it works on copies).
    TCard joker{};
    joker.rank = typen::rJoker;
    const TSnapMeld any{};
    plainonothers_ = maylayoffonmeld(s_, any, TCard{});
    jokeronothers_ = maylayoffonmeld(s_, any, joker);
  }

  // Searches the hand over the snapshot of the table's melds.
  void start(const THand& hand, std::vector<TSnapMeld>& snap) {
    version_.assign(snap.capacity(), 0);
    for (size_t m = 0; m < snap.size(); ++m) version_[m] = nextversion_++;
    ++store_.fits.search;
    search(hand, snap, 0, -1);
  }

  // The snapshot is changed for a step's search below it and put back after: a meld grown by
  // a lay-off, or a new meld at its end (room for those is reserved, so the melds stay put).
  void search(const THand& hand, std::vector<TSnapMeld>& snap, int depth, int parent) {
    if (depth > s_.depthlimit) return;
    for (int i = 1; i <= hand.anz; ++i)
      if (hand.k[i].rank == 0) {
        central::cg().ailog("error recursivecalc.cardtyp=0", "");
        return;
      }
    layoffs(hand, snap, depth, parent);
    newmelds(hand, snap, depth, parent);
  }

 private:
  // Lay-offs onto the others' melds first, then the own side's.
  void layoffs(const THand& hand, std::vector<TSnapMeld>& snap, int depth, int parent) {
    for (int i = 1; i <= hand.anz; ++i) {
      const TCard c = hand.k[i];
      for (size_t m = 0; m < snap.size() && room(); ++m) {
        const TSnapMeld& meld = snap[m];
        if (meld.cards.anz == 0) continue;
        if (meld.owner != s_.seat && !(romme::isjoker(c) ? jokeronothers_ : plainonothers_)) continue;
        const int f = fit(m, meld.cards, c);
        one_.k[1] = c;  // (the search below sets it for its own cards)
        if (f == 0 || (f == 3 && romme::isjoker(c)) || !romme::leavesdiscard(hand, one_)) continue;
        TSearchStore::TLevel& level = levels_[depth];
        TCard back{};
        if (!growmeld(meld.cards, c, bestkind(m, meld.cards, c), level.grown, &back)) {
          central::cg().ailog("ki-Fehler anlegen", "");
          continue;
        }
        const int slot = f == 1 ? meld.cards.k[1].tag : meld.cards.k[meld.cards.anz].tag;
        const int at = add(parent, 1, one_, meld.id, slot,
                           tally_ ? 0 : romme::handpoints(level.grown) - romme::handpoints(meld.cards));
        if (at < 0) return;
        if (!deep_) continue;
        without(hand, i, level.rest);
        if (back.rank != 0) skat_1::handaddk(level.rest, back);
        // The meld grown for the search below, then as it was.
        THand& table = snap[m].cards;
        setcards(level.before, &table.k[1], table.anz);
        setcards(table, &level.grown.k[1], level.grown.anz);
        const int was = version_[m];
        version_[m] = nextversion_++;
        search(level.rest, snap, depth + 1, at);
        version_[m] = was;
        setcards(table, &level.before.k[1], level.before.anz);
      }
    }
  }

  // A candidate meld, built on the stack: most seeds give fewer than three cards, and a full
  // card set is made only for the others. Its room is not cleared first (a card's members
  // start at zero, which would clear the whole room for every candidate): only the first n
  // places hold cards.
  struct TCand {
    alignas(TCard) unsigned char room[32 * sizeof(TCard)];
    int n = 0;
    static constexpr int most = 32;
    const TCard* cards() const { return std::launder(reinterpret_cast<const TCard*>(room)); }
    void add(TCard c) {
      if (n < most) new (room + size_t(n++) * sizeof(TCard)) TCard(c);
    }
    void addfront(TCard c) {
      if (n >= most) return;
      std::memmove(room + sizeof(TCard), room, size_t(n) * sizeof(TCard));
      new (room) TCard(c);
      ++n;
    }
    bool holds(TCard c) const {
      const TCard* v = cards();
      for (int k = 0; k < n; ++k)
        if (v[k].exactly(c)) return true;
      return false;
    }
  };

  void newmelds(const THand& hand, std::vector<TSnapMeld>& snap, int depth, int parent) {
    const Held held(hand);
    for (int i = 1; i <= hand.anz && room(); ++i) {
      const TCard seed = hand.k[i];
      if (romme::isjoker(seed)) continue;
      // The seed's partners come from the rest of the hand (every card but the seed's).
      const TCand cands[3] = {group(seed, hand, i), run(seed, hand, held, i, true), run(seed, hand, held, i, false)};
      for (const TCand& c : cands) {
        if (c.n < 3 || !room()) continue;
        THand& cand = levels_[depth].cand;
        setcards(cand, c.cards(), c.n);
        // The first meld's minimum holds for the first step; every step must be a meld.
        if (depth == 0 && !minimummet(cand)) continue;
        if (!plainmeld(cand)) continue;
        if (!romme::leavesdiscard(hand, cand)) continue;
        const int at = add(parent, 0, cand, 0, 0, tally_ ? 0 : romme::handpoints(cand));
        if (at < 0) return;
        if (!deep_) continue;
        snap.push_back({cand, s_.seat, 0});
        version_[snap.size() - 1] = nextversion_++;
        THand& rest = levels_[depth].rest;
        minus(hand, cand, rest);
        search(rest, snap, depth + 1, at);
        snap.pop_back();
      }
    }
  }

  // The seed with every card of its rank in the other suits (in every suit with duplicate
  // suits) and a joker; the hand's card `skip` is the seed.
  TCand group(TCard seed, const THand& hand, int skip) const {
    TCand out;
    out.add(seed);
    const bool dup = dupsuits_;
    bool suit[5] = {};
    suit[seed.suit] = true;
    TCard joker{};
    for (int i = 1; i <= hand.anz; ++i) {
      if (i == skip) continue;
      const TCard c = hand.k[i];
      if (romme::isjoker(c)) {
        if (joker.rank == 0) joker = c;
      } else if (c.rank == seed.rank && (dup || !suit[c.suit])) {
        suit[c.suit] = true;
        out.add(c);
      }
    }
    if (joker.rank != 0) out.add(joker);
    return out;
  }

  // What the run builder looks up in a hand: the ranks held of each suit, and the places of
  // its first two jokers.
  struct Held {
    explicit Held(const THand& hand) {
      for (int i = 1; i <= hand.anz; ++i) {
        const TCard c = hand.k[i];
        if (romme::isjoker(c)) {
          if (joker1 == 0) joker1 = i;
          else if (joker2 == 0) joker2 = i;
        } else if (c.suit <= 4 && c.rank < 16) {
          ranks[c.suit] = uint16_t(ranks[c.suit] | (1u << c.rank));
        }
      }
    }
    bool has(int suit, int rank) const { return suit > 4 || rank >= 16 || (ranks[suit] >> rank & 1u) != 0; }
    uint16_t ranks[5] = {};
    int joker1 = 0, joker2 = 0;
  };

  // The run from the seed upward (or downward, each card put in front); one joker may fill
  // one gap, the run ends at the next missing card.
  TCand run(TCard seed, const THand& hand, const Held& held, int skip, bool up) const {
    const bool corner = corner_;
    TCand v;
    v.add(seed);
    // The first joker that is not the seed.
    const int j = held.joker1 != skip ? held.joker1 : held.joker2;
    const TCard joker = j != 0 ? hand.k[j] : TCard{};
    bool jokerfree = joker.rank != 0;
    int rank = seed.rank;
    for (int n = 0; n < 13; ++n) {
      if (up && rank == typen::rAce && !corner && n > 0) break;
      if (!up && rank == typen::rAce && !corner) break;
      const int nextrank = up ? romme::rankabove(rank) : romme::rankbelow(rank);
      TCard found{};
      if (held.has(seed.suit, nextrank))
        for (int i = 1; i <= hand.anz; ++i)
          if (i != skip && hand.k[i].rank == nextrank && hand.k[i].suit == seed.suit && !v.holds(hand.k[i]))
            found = hand.k[i];
      if (found.rank == 0) {
        if (!jokerfree) break;
        found = joker;
        jokerfree = false;
      }
      if (up)
        v.add(found);
      else
        v.addfront(found);
      rank = nextrank;
    }
    return v;
  }

  // How the card fits onto snapshot meld m (layofffit). Within one search the answer
  // depends on the meld's cards and the card's face alone: each version of a meld (a meld
  // grown below a step is a new one, and the old one again once the step is put back) is
  // asked once per face.
  int fit(size_t m, const THand& meld, TCard c) {
    if (c.rank > 14 || c.suit > 4) return fitof(s_, meld, c, store_.variant);
    TSearchStore::TFits& f = store_.fits;
    const size_t at = size_t(version_[m]) * 75 + size_t(c.rank * 5 + c.suit);
    if (at >= f.search_of.size()) {
      f.search_of.resize(at + 75 * 64, 0);
      f.fit.resize(at + 75 * 64, 0);
      f.best.resize(at + 75 * 64, -1);
    }
    if (f.search_of[at] != f.search) {
      f.search_of[at] = f.search;
      f.fit[at] = int8_t(fitof(s_, meld, c, store_.variant));
      f.best[at] = -1;
    }
    return f.fit[at];
  }

  // The best way the card grows snapshot meld m (bestlayoffkind), asked as fit is: once per
  // version of the meld and face, when the card fits at all.
  int bestkind(size_t m, const THand& meld, TCard c) {
    if (c.rank > 14 || c.suit > 4) return bestlayoffkind(meld, c, store_.variant);
    TSearchStore::TFits& f = store_.fits;
    const size_t at = size_t(version_[m]) * 75 + size_t(c.rank * 5 + c.suit);
    if (f.best[at] < 0) f.best[at] = int8_t(bestlayoffkind(meld, c, store_.variant));
    return f.best[at];
  }

  // The first meld's minimum (romme::canmeld for the seat): a seat with a meld on the table
  // (the search's table never changes) and Gin Rummy have none.
  bool minimummet(const THand& cand) const {
    return romme::gin() || s_.ownmeld || romme::handpoints(cand) >= romme::block().minmeld;
  }

  bool room() const { return tally_ ? !tally_->done && tally_->plans < maxplans : planroom(s_); }

  // A new plan: the parent's steps (none for -1) and this one; its index, -1 when there is
  // no room.
  int add(int parent, uint8_t kind, const THand& cards, int meld, int slot, int points) {
    if (!room()) return -1;
    if (!tally_) {
      if (parent >= 0 && !steproom(s_.plans[size_t(parent)].count)) return -1;
      return appendplan(s_, parent, kind, cards, meld, slot, points);
    }
    TTally& t = *tally_;
    const int steps = parent < 0 ? 0 : t.steps[size_t(parent)];
    if (!steproom(steps)) return -1;
    const int placed = (parent < 0 ? 0 : t.cards[size_t(parent)]) + cards.anz;
    t.steps[size_t(t.plans)] = steps + 1;
    t.cards[size_t(t.plans)] = placed;
    t.most = std::max(t.most, placed);
    t.done = t.most >= t.enough;
    return t.plans++;
  }

  TSearch& s_;
  bool deep_;
  TTally* tally_;
  THand one_;  // a lay-off's card
  bool dupsuits_ = false, corner_ = false;  // the rule options of duplicate suits and runs around the corner
  bool plainonothers_ = false, jokeronothers_ = false;  // may a card, a joker go onto others' melds
  TSearchStore& store_;
  TSearchStore::TLevel* levels_;  // the store's, one for each depth
  std::vector<int> version_;  // of each snapshot meld
  int nextversion_ = 0;
};

// A card other than a joker joins a meld only when it shares the suit or the rank of the meld's
// cards (a run or a group): the meld's first card that is no joker answers for them all.
bool mayjoin(const THand& meld, TCard c) {
  if (romme::isjoker(c)) return true;
  for (int i = 1; i <= meld.anz; ++i)
    if (!romme::isjoker(meld.k[i])) return meld.k[i].suit == c.suit || meld.k[i].rank == c.rank;
  return true;
}

// Writes into `out` the meld with the card in front (kind 1), at the end (2) or in a joker's
// place (3, the joker given back in `joker`); false when kind 3 finds no joker. Only the
// cards up to out.anz are written: `out` serves every variant of one question.
bool variant(const THand& meld, TCard c, int kind, THand& out, TCard* joker) {
  if (meld.anz + 1 > typen::maxhand) return false;
  const int shift = kind == 1 ? 1 : 0;
  for (int i = 1; i <= meld.anz; ++i) out.k[i + shift] = meld.k[i];
  out.anz = meld.anz;
  if (kind == 1 || kind == 2) {
    out.k[kind == 1 ? 1 : meld.anz + 1] = c;
    ++out.anz;
    return true;
  }
  for (int i = 1; i <= out.anz; ++i)
    if (romme::isjoker(out.k[i])) {
      if (joker) *joker = out.k[i];
      out.k[i] = c;
      return true;
    }
  return false;
}

// The best-scoring legal way the card grows the meld (the kind of variant, the first of equal
// points); 0 when there is none. The variants are built in `v`.
int bestlayoffkind(const THand& meld, TCard c, THand& v) {
  if (!mayjoin(meld, c)) return 0;
  int points = -1, best = 0;
  for (int kind = 1; kind <= 3; ++kind) {
    if (!variant(meld, c, kind, v, nullptr) || !plainmeld(v) || romme::handpoints(v) <= points) continue;
    points = romme::handpoints(v);
    best = kind;
  }
  return best;
}

// The meld grown by the card in the way `kind` into `best` (the joker it frees in `joker`,
// else no card); false for kind 0.
bool growmeld(const THand& meld, TCard c, int kind, THand& best, TCard* joker) {
  setcards(best, nullptr, 0);
  if (kind == 0) return false;
  TCard freed{};
  variant(meld, c, kind, best, &freed);
  *joker = kind == 3 ? freed : TCard{};
  return true;
}

// The meld grown by the card in its best-scoring legal way into `best` (the joker it frees in
// `joker`, else no card); false when there is none.
bool bestlayoff(const THand& meld, TCard c, THand& best, TCard* joker) {
  return growmeld(meld, c, bestlayoffkind(meld, c, romme::block().kistore.variant), best, joker);
}

// layofffit, the variants built in `v`.
int fitof(const TSearch& s, const THand& meld, TCard c, THand& v) {
  if (romme::isjoker(c) && s.pressure <= 18 && glu::stacks()[s.seat].anz > 2 && romme::layoffonothers()) return 0;
  // A seat lays off once it has a meld on the table (in Gin Rummy at once).
  if (!s.ownmeld && !romme::gin()) return 0;
  if (!mayjoin(meld, c)) return 0;
  for (int kind = 1; kind <= 3; ++kind)
    if (variant(meld, c, kind, v, nullptr) && romme::canmeld(v, s.seat, false, true)) return kind;
  return 0;
}

}  // namespace

bool planroom(const TSearch& s) { return int(s.plans.size()) < maxplans; }

int addplan(TSearch& s, const TPlanStep& step, int parent) {
  if (!planroom(s) || (parent >= 0 && !steproom(s.plans[size_t(parent)].count))) return -1;
  return appendplan(s, parent, step.kind, step.cards, step.meld, step.slot, step.points);
}

bool maylayoffonmeld(const TSearch& s, const TSnapMeld& /*meld*/, TCard c) {
  // A joker stays in hand while the seat holds more than two cards: always with positive
  // scoring, with penalty points while the pressure is low. Down to two cards it goes, so
  // that the seat can go out (kept, it would be neither laid off nor discarded, and a hand
  // whose other cards fit nowhere would go on for ever).
  if (romme::isjoker(c) && glu::stacks()[s.seat].anz > 2 && (romme::block().pluspoints || s.pressure < 19))
    return false;
  return romme::layoffonothers();
}

int layofffit(const TSearch& s, const THand& meld, TCard c) {
  return fitof(s, meld, c, romme::block().kistore.variant);
}

THand bestlayoffvariant(const THand& meld, TCard c, THand* back) {
  THand best;
  TCard joker{};
  if (bestlayoff(meld, c, best, &joker) && back) *back = joker.rank != 0 ? single(joker) : THand{};
  return best;
}

int layoffgain(const THand& meld, TCard c) {
  const THand best = bestlayoffvariant(meld, c, nullptr);
  return best.anz == 0 ? 0 : romme::handpoints(best) - romme::handpoints(meld);
}

namespace {

TSearch run(const THand& hand, int depth, int pressure, bool deep, TTally* tally = nullptr) {
  TSearch s;
  s.depthlimit = depth;
  s.pressure = pressure;
  s.seat = central::cg().gs.akspieler;
  s.ownmeld = romme::hasmeld(s.seat);
  if (!tally) s.plans.reserve(maxplans);
  std::vector<TSnapMeld> snap;
  const central::Tk12Container& table = central::k12();
  // Room for the table's melds and one more for each step of a plan, made once (a snapshot
  // meld is a large card set: none is copied).
  size_t melds = 0;
  for (int m = 1; m <= central::maxmelds; ++m) melds += table.melds[m].anz != 0 ? 1 : 0;
  snap.reserve(melds + size_t(maxsteps) + 1);
  // The others' melds first, then seat 1's side.
  for (const int m0 : {central::ownmelds + 1, 1}) {
    const int last = m0 == 1 ? central::ownmelds : central::maxmelds;
    for (int m = m0; m <= last; ++m) {
      if (table.melds[m].anz == 0) continue;
      TSnapMeld& meld = snap.emplace_back();
      meld.owner = int(table.melds[m].owner);
      meld.id = m;
      table.meldtohand(m, meld.cards);
    }
  }
  Searcher(s, romme::block().kistore, deep, tally).start(hand, snap);
  return s;
}

}  // namespace

TSearch startsearch(const THand& hand, int depth, int pressure) { return run(hand, depth, pressure, true); }

bool placesmore(const THand& hand, TCard extra, int depth, int pressure) {
  // A plan may place more cards than the hand holds (a joker it takes back is laid again):
  // the first search goes on to its end.
  TTally without;
  without.enough = std::numeric_limits<int>::max();
  run(hand, depth, pressure, true, &without);
  // Only whether some plan with the card places more matters.
  THand with = hand;
  skat_1::handaddk(with, extra);
  TTally more;
  more.enough = without.most + 1;
  run(with, depth, pressure, true, &more);
  return more.most > without.most;
}

TSearch simplesearch(const THand& hand, int pressure) { return run(hand, 0, pressure, false); }

bool firststephasjoker(const TRommePlan& p) {
  const THand& h = p.step[0].cards;
  for (int i = 1; i <= h.anz; ++i)
    if (romme::isjoker(h.k[i])) return true;
  return false;
}

void stripjoker(TRommePlan& p) {
  TPlanStep& first = p.step[0];
  THand plain;
  TCard joker{};
  for (int i = 1; i <= first.cards.anz; ++i)
    if (romme::isjoker(first.cards.k[i]) && joker.rank == 0)
      joker = first.cards.k[i];
    else
      skat_1::handaddk(plain, first.cards.k[i]);
  if (joker.rank == 0 || first.kind != 0 || !plainmeld(plain)) return;
  first.cards = plain;
  first.points = romme::handpoints(plain);
  p.cards -= 1;
  p.points -= romme::cardpoints(joker);
}

std::optional<TRommePlan> chooseplan(TSearch& s, int handsize) {
  const bool others = romme::layoffonothers();
  int best = -1, bestvalue = 0;
  for (size_t i = 0; i < s.plans.size(); ++i) {
    TRommePlan& p = s.plans[i];
    if (p.step[0].cards.anz >= handsize) continue;
    int value = p.cards;
    if (others) {
      int f = -1;
      if (p.cards != handsize - 1) {
        stripjoker(p);
        f = firststephasjoker(p) ? 1 : 0;
      }
      value = p.cards - f;
    }
    if (best < 0 || value > bestvalue) {
      best = int(i);
      bestvalue = value;
    }
  }
  if (best < 0) {
    if (romme::gin() && !s.plans.empty()) return s.plans.front();
    s.plans.clear();
    return std::nullopt;
  }
  TRommePlan chosen = s.plans[size_t(best)];
  if (s.pressure <= 18 && others) stripjoker(chosen);
  return chosen;
}

}  // namespace rommeki
