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
#include "games/romme/rommeki_layoff.h"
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

using romme::above;
using romme::below;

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

using layoff::bestlayoffkind;
using layoff::fitkind;
using layoff::fitof;
using layoff::growmeld;
using layoff::jokerkeptback;
using layoff::maylayoff;
using layoff::plainmeld;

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
      : s_(s), deep_(deep), tally_(tally), store_(store), levels_(store.levels(maxsteps + 1)), snap_(store.snap),
        version_(store.versions), rowof_(store.rowof) {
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
    // So do fitof's answers that do not depend on the meld.
    jokerkept_ = jokerkeptback(s_);
    nolayoff_ = !maylayoff(s_);
    keeprows();
  }

  // Searches the hand over the snapshot of the table's melds: the store's first `melds`
  // (and room for one more for each step of a plan after them).
  void start(const THand& hand, size_t melds) {
    melds_ = melds;
    version_.assign(snap_.size(), 0);
    for (size_t m = 0; m < melds_; ++m) version_[m] = nextversion_++;
    rowof_.clear();
    ++store_.fits.search;
    search(hand, 0, -1);
  }

  // The snapshot is changed for a step's search below it and put back after: a meld grown by
  // a lay-off, or a new meld after the melds in use (its room made before the search, so the
  // melds stay put).
  void search(const THand& hand, int depth, int parent) {
    if (depth > s_.depthlimit) return;
    for (int i = 1; i <= hand.anz; ++i)
      if (hand.k[i].rank == 0) {
        central::cg().ailog("error recursivecalc.cardtyp=0", "");
        return;
      }
    layoffs(hand, depth, parent);
    newmelds(hand, depth, parent);
  }

 private:
  // Lay-offs onto the others' melds first, then the own side's.
  void layoffs(const THand& hand, int depth, int parent) {
    // fitof's answer is 0 for every card of a seat that may not lay off yet, and for a joker
    // kept back: no lay-off to look for.
    if (nolayoff_) return;
    // The rows of answers of the melds as they are at this step (a step below puts back
    // what it changed), looked up once for all cards.
    constexpr size_t rowsheld = 80;
    int8_t* rows[rowsheld];
    const size_t held = std::min(melds_, rowsheld);
    for (size_t m = 0; m < held; ++m) rows[m] = snap_[m].cards.anz == 0 ? nullptr : answers(m, snap_[m].cards);
    for (int i = 1; i <= hand.anz; ++i) {
      const TCard c = hand.k[i];
      const bool joker = romme::isjoker(c);
      if (joker && jokerkept_) continue;
      const bool others = joker ? jokeronothers_ : plainonothers_;
      const bool face = c.rank <= 14 && c.suit <= 4;  // (else fit asks fitof each time)
      const int at2 = 2 * (c.rank * 5 + c.suit);
      for (size_t m = 0; m < melds_ && room(); ++m) {
        const TSnapMeld& meld = snap_[m];
        if (meld.cards.anz == 0) continue;
        if (meld.owner != s_.seat && !others) continue;
        int f;
        if (face && m < held && rows[m] != nullptr) {
          int8_t& a = rows[m][at2];
          if (a < 0) a = int8_t(fitkind(s_, meld.cards, c, store_.variant));
          f = a;
        } else {
          f = fit(m, meld.cards, c);
        }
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
        THand& table = snap_[m].cards;
        setcards(level.before, &table.k[1], table.anz);
        setcards(table, &level.grown.k[1], level.grown.anz);
        const int was = version_[m];
        version_[m] = nextversion_++;
        search(level.rest, depth + 1, at);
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

  void newmelds(const THand& hand, int depth, int parent) {
    const Held held(hand);
    for (int i = 1; i <= hand.anz && room(); ++i) {
      const TCard seed = hand.k[i];
      if (romme::isjoker(seed)) continue;
      // The seed's partners come from the rest of the hand (every card but the seed's): its
      // group, its run upward and downward. A candidate that cannot reach three cards is not
      // built (it would be passed over).
      for (int kind = 0; kind < 3; ++kind) {
        if (!(kind == 0 ? groupmay(seed, held) : runmay(seed, held, kind == 1))) continue;
        const TCand c = kind == 0 ? group(seed, hand, held, i) : run(seed, hand, held, i, kind == 1);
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
        // The new meld after the melds in use (its card set made anew with its cards).
        TSnapMeld& added = snap_[melds_];
        setcards(added.cards, &cand.k[1], cand.anz);
        added.owner = s_.seat;
        added.id = 0;
        version_[melds_++] = nextversion_++;
        THand& rest = levels_[depth].rest;
        minus(hand, cand, rest);
        search(rest, depth + 1, at);
        --melds_;
      }
    }
  }

  // What the group and run builders look up in a hand: the ranks held of each suit, the places
  // of its first two jokers, and the places of each rank and of each face in hand order (when
  // every card but the jokers has a suit 1..4 and a rank below 16: `indexed`).
  struct Held {
    explicit Held(const THand& hand) {
      uint8_t ranklast[16] = {}, facelast[5][16] = {};
      for (int i = 1; i <= hand.anz; ++i) {
        const TCard c = hand.k[i];
        if (romme::isjoker(c)) {
          if (joker1 == 0) joker1 = i;
          else if (joker2 == 0) joker2 = i;
          continue;
        }
        if (c.suit <= 4 && c.rank < 16) ranks[c.suit] = uint16_t(ranks[c.suit] | (1u << c.rank));
        if (c.suit < 1 || c.suit > 4 || c.rank >= 16) {
          indexed = false;
          continue;
        }
        const uint8_t at = uint8_t(i);
        ++rankcount[c.rank];
        rankafter[i] = 0;
        faceafter[i] = 0;
        if (ranklast[c.rank] != 0) rankafter[ranklast[c.rank]] = at;
        else rankfirst[c.rank] = at;
        ranklast[c.rank] = at;
        if (facelast[c.suit][c.rank] != 0) faceafter[facelast[c.suit][c.rank]] = at;
        else facefirst[c.suit][c.rank] = at;
        facelast[c.suit][c.rank] = at;
      }
    }
    bool has(int suit, int rank) const { return suit > 4 || rank >= 16 || (ranks[suit] >> rank & 1u) != 0; }
    uint16_t ranks[5] = {};
    int joker1 = 0, joker2 = 0;
    bool indexed = true;
    // The first place of a rank, of a face [suit][rank], and the next place after place i
    // with the same rank or face (0: none; only places with a card of the index are set).
    uint8_t rankfirst[16] = {}, facefirst[5][16] = {};
    uint8_t rankcount[16] = {};  // the cards of each rank
    uint8_t rankafter[typen::maxhand + 1], faceafter[typen::maxhand + 1];
  };

  // May the seed's group reach three cards: the seed, the other cards of its rank and a joker?
  static bool groupmay(TCard seed, const Held& held) {
    return !held.indexed || seed.rank >= 16 || held.rankcount[seed.rank] + (held.joker1 != 0 ? 1 : 0) >= 3;
  }

  // May the seed's run (upward or downward) reach three cards: the next two ranks of its suit,
  // or one of them and a joker? (The run ends at the first rank it cannot fill.)
  static bool runmay(TCard seed, const Held& held, bool up) {
    const int r1 = up ? above(seed.rank) : below(seed.rank);
    const int r2 = up ? above(r1) : below(r1);
    const bool h1 = held.has(seed.suit, r1), h2 = held.has(seed.suit, r2);
    return (h1 && h2) || (held.joker1 != 0 && (h1 || h2));
  }

  // The seed with every card of its rank in the other suits (in every suit with duplicate
  // suits) and a joker; the hand's card `skip` is the seed.
  TCand group(TCard seed, const THand& hand, const Held& held, int skip) const {
    TCand out;
    out.add(seed);
    const bool dup = dupsuits_;
    bool suit[5] = {};
    suit[seed.suit] = true;
    if (held.indexed && seed.rank < 16) {
      // The cards of the seed's rank in hand order, then the first joker.
      for (int i = held.rankfirst[seed.rank]; i != 0; i = held.rankafter[i]) {
        const TCard c = hand.k[i];
        if (i == skip || !(dup || !suit[c.suit])) continue;
        suit[c.suit] = true;
        out.add(c);
      }
      const int j = held.joker1 != skip ? held.joker1 : held.joker2;
      if (j != 0) out.add(hand.k[j]);
      return out;
    }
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
      const int nextrank = up ? above(rank) : below(rank);
      TCard found{};
      if (held.indexed && held.has(seed.suit, nextrank) && seed.suit <= 4 && nextrank < 16) {
        // The last card of the face not yet in the run.
        for (int i = held.facefirst[seed.suit][nextrank]; i != 0; i = held.faceafter[i])
          if (i != skip && !v.holds(hand.k[i])) found = hand.k[i];
      } else if (held.has(seed.suit, nextrank))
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

  // How the card fits onto snapshot meld m (layofffit). Past the seat's state, which stays
  // for the whole search, the answer depends on the meld's cards and the card's face alone:
  // it is kept in the meld's row of the store, which each version of a meld (a meld grown
  // below a step is a new one, and the old one again once the step is put back) looks up
  // once.
  int fit(size_t m, const THand& meld, TCard c) {
    if (c.rank > 14 || c.suit > 4) return fitof(s_, meld, c, store_.variant);
    if ((romme::isjoker(c) && jokerkept_) || nolayoff_) return 0;
    int8_t* a = answers(m, meld);
    if (a == nullptr) return fitkind(s_, meld, c, store_.variant);
    a += 2 * (c.rank * 5 + c.suit);
    if (a[0] < 0) a[0] = int8_t(fitkind(s_, meld, c, store_.variant));
    return a[0];
  }

  // The best way the card grows snapshot meld m (bestlayoffkind), asked as fit is: once per
  // version of the meld and face, when the card fits at all.
  int bestkind(size_t m, const THand& meld, TCard c) {
    if (c.rank > 14 || c.suit > 4) return bestlayoffkind(meld, c, store_.variant);
    int8_t* a = answers(m, meld);
    if (a == nullptr) return bestlayoffkind(meld, c, store_.variant);
    a += 2 * (c.rank * 5 + c.suit) + 1;
    if (*a < 0) *a = int8_t(bestlayoffkind(meld, c, store_.variant));
    return *a;
  }

  // The store's rows hold for the rules of this search: made on first use, and emptied when
  // the rules their answers depend on changed.
  void keeprows() {
    TSearchStore::TFits& f = store_.fits;
    const central::TRommeBlock& b = romme::block();
    uint64_t rules = 1469598103934665603ull;
    const auto mix = [&rules](int64_t v) { rules = (rules ^ uint64_t(v)) * 1099511628211ull; };
    mix(b.ginrummy);
    mix(b.dupsuits);
    mix(b.corner);
    mix(b.jokervalue);
    for (const auto& suit : b.runweight)
      for (const int32_t w : suit) mix(w);
    if (f.keys.empty()) {
      f.keys.assign(TSearchStore::TFits::rows, {});
      f.answers.assign(TSearchStore::TFits::rows * TSearchStore::TFits::width, -1);
    } else if (f.rules != rules) {
      for (auto& k : f.keys) k = {};
    }
    f.rules = rules;
  }

  // The row of the answers for snapshot meld m (each version of a meld looks its row up
  // once); none when the meld has no row (too long, a card of no face, the rows all taken).
  int8_t* answers(size_t m, const THand& meld) {
    const size_t v = size_t(version_[m]);
    if (v >= rowof_.size()) rowof_.resize(v + 64, -1);
    if (rowof_[v] == -1) rowof_[v] = findrow(meld);
    return rowof_[v] < 0 ? nullptr : store_.fits.answers.data() + size_t(rowof_[v]) * TSearchStore::TFits::width;
  }

  // The row of the meld's faces: the one that holds them, else a free one made anew for them
  // (one not used by this search); -2 when there is none.
  int32_t findrow(const THand& meld) {
    using TFits = TSearchStore::TFits;
    TFits& f = store_.fits;
    if (meld.anz < 1 || meld.anz > TFits::longest) return -2;
    uint8_t face[TFits::longest];
    uint64_t hash = 1469598103934665603ull;
    for (int i = 1; i <= meld.anz; ++i) {
      const TCard c = meld.k[i];
      if (c.rank > 14 || c.suit > 4) return -2;
      face[i - 1] = uint8_t(c.rank * 5 + c.suit);
      hash = (hash ^ face[i - 1]) * 1099511628211ull;
    }
    const size_t mask = TFits::rows - 1;
    int32_t free = -2;
    for (size_t k = 0; k < 8; ++k) {
      const size_t at = (size_t(hash) + k) & mask;
      TFits::TKey& key = f.keys[at];
      if (key.n == meld.anz && key.hash == hash && std::memcmp(key.face, face, size_t(meld.anz)) == 0) {
        key.search = f.search;
        return int32_t(at);
      }
      if (free < 0 && (key.n == 0 || key.search != f.search)) free = int32_t(at);
    }
    if (free < 0) return -2;
    TFits::TKey& key = f.keys[size_t(free)];
    key.hash = hash;
    key.search = f.search;
    key.n = uint8_t(meld.anz);
    std::memcpy(key.face, face, size_t(meld.anz));
    std::memset(f.answers.data() + size_t(free) * TFits::width, -1, TFits::width);
    return free;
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
  std::vector<TSnapMeld>& snap_;  // the store's copy of the table
  size_t melds_ = 0;              // its melds in use
  std::vector<int>& version_;    // of each snapshot meld (the store's)
  std::vector<int32_t>& rowof_;  // of each meld version: its row of answers (-1: not looked up, -2: none)
  bool jokerkept_ = false, nolayoff_ = false;  // fitof's answer 0 for a joker, for every card
  int nextversion_ = 0;
};

}  // namespace

bool planroom(const TSearch& s) { return int(s.plans.size()) < maxplans; }

int addplan(TSearch& s, const TPlanStep& step, int parent) {
  if (!planroom(s) || (parent >= 0 && !steproom(s.plans[size_t(parent)].count))) return -1;
  return appendplan(s, parent, step.kind, step.cards, step.meld, step.slot, step.points);
}

namespace {

// The search's settings for the active seat.
TSearch settings(int depth, int pressure) {
  TSearch s;
  s.depthlimit = depth;
  s.pressure = pressure;
  s.seat = central::cg().gs.akspieler;
  s.ownmeld = romme::hasmeld(s.seat);
  return s;
}

// Copies the table's melds into the store's snapshot, the others' melds first, then seat 1's
// side, with room for one more for each step of a plan after them; their count.
size_t takesnapshot(TSearchStore& store) {
  const central::Tk12Container& table = central::k12();
  size_t melds = 0;
  for (int m = 1; m <= central::maxmelds; ++m) melds += table.melds[m].anz != 0 ? 1 : 0;
  // Made once and kept (a snapshot meld is a large card set): none is copied or moved.
  if (store.snap.size() < melds + size_t(maxsteps) + 1) store.snap.resize(melds + size_t(maxsteps) + 1);
  size_t n = 0;
  for (const int m0 : {central::ownmelds + 1, 1}) {
    const int last = m0 == 1 ? central::ownmelds : central::maxmelds;
    for (int m = m0; m <= last; ++m) {
      if (table.melds[m].anz == 0) continue;
      TSnapMeld& meld = store.snap[n++];
      meld.owner = int(table.melds[m].owner);
      meld.id = m;
      // The meld's cards written over the slot's (a card set is large: not cleared first).
      TCard cards[typen::maxhand64];
      setcards(meld.cards, cards, table.meldcards(m, cards));
      meld.cards.owner = table.melds[m].owner;
    }
  }
  return n;
}

// One search of the hand over the snapshot's first `melds` melds.
void searchsnapshot(TSearch& s, const THand& hand, size_t melds, bool deep, TTally* tally) {
  TSearchStore& store = romme::block().kistore;
  Searcher(s, store, deep, tally).start(hand, melds);
}

TSearch run(const THand& hand, int depth, int pressure, bool deep) {
  TSearch s = settings(depth, pressure);
  s.plans.reserve(maxplans);
  searchsnapshot(s, hand, takesnapshot(romme::block().kistore), deep, nullptr);
  return s;
}

}  // namespace

TSearch startsearch(const THand& hand, int depth, int pressure) { return run(hand, depth, pressure, true); }

bool placesmore(const THand& hand, TCard extra, int depth, int pressure) {
  // A plan may place more cards than the hand holds (a joker it takes back is laid again):
  // the first search goes on to its end.
  // Both searches read one snapshot of the table (a search leaves it as it found it).
  TSearch s = settings(depth, pressure);
  const size_t melds = takesnapshot(romme::block().kistore);
  TTally without;
  without.enough = std::numeric_limits<int>::max();
  searchsnapshot(s, hand, melds, true, &without);
  // Only whether some plan with the card places more matters.
  THand with = hand;
  skat_1::handaddk(with, extra);
  TTally more;
  more.enough = without.most + 1;
  searchsnapshot(s, with, melds, true, &more);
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
