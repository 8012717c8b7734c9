// The search over the tree: breadth-first in time slices to the depth limit, then only the
// lines with the talon closed or used up to the end of the deal; the back-up of the values
// and the best move.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <new>
#include <string>

#include "core/outside.h"
#include "games/schnapsen/schnapsenki.h"

namespace schnapsenki {

namespace {

float key(const TNode& n) { return n.win * 1000 + n.average; }
// b's key is below a's.
bool betterkey(const TNode& a, const TNode& b) { return key(b) < key(a); }

// Expansions a slice may make at frame rate f (never below one frame a second), on the virtual
// clock of the self-play.
int budget(float rate) {
  const int f = std::max(1, int(std::lround(rate)));
  if (f > 250) return (std::max(20, (f - 250) / 4) + 100) * 1000 / f;
  if (f > 100) return (std::max(20, (f - 100) / 4) + 80) * 1000 / f;
  return 80000 / f;
}

// The count of expansions at which a slice on the virtual clock ends, `most` at the latest:
// the first count from 20 on whose time (the count times `perexpansion`) is past `share`. The
// time grows with the count, so the count is found near `share / perexpansion` and checked
// with the same product the clock reads.
int firststop(int most, double perexpansion, double share) {
  if (most <= 20) return most;
  const double guess = share / perexpansion;
  int m = guess >= double(most) ? most : std::max(20, int(guess) - 2);
  while (m > 20 && (m - 1) * perexpansion > share) --m;
  while (m < most && !(m * perexpansion > share)) ++m;
  return m;
}

// Milliseconds a slice may take on the real clock: a third of a frame at rate f, so that the
// frame rate holds while the search runs.
double slicetime(float rate) { return std::clamp(1000.0 / std::max(1.0f, rate) / 3.0, 1.0, 49.0); }

// The closing's weight by depth: a closing near the root counts more.
void weighclosing(TNode& n) {
  static constexpr float weights[4] = {1.0f, 1.6f, 1.4f, 1.2f};
  if (n.move == 0 && n.depth >= 1 && n.depth <= 3) n.win *= weights[n.depth];
}

// A child's values as the back-up reads them.
struct TValues {
  float win, average;
};

// One node's value from its children's (`child(i)`, already backed up). The running average
// takes part in the comparison of each child (the key of the node as it stands then); the
// values are kept in locals and written back once.
template <class Children>
[[gnu::always_inline]] inline void backupfamily(TNode& n, Children child) {
  const int children = n.children;
  if (children == 1) {
    // An only child (a forced or pruned move; about two families in five): its values as the
    // loop below makes them, the division by one left out. The sum starts at zero as the
    // loop's does, so that a child's negative zero comes out a positive one there too.
    const TValues only = child(0);
    float average = 0;
    average += only.average;
    n.average = average;
    n.win = only.win;
    n.best = n.first;
  } else if (children > 0) {
    const float share = float(children);
    const int32_t first = n.first;
    // The first child is taken whatever the keys; each later one by the side to move. The
    // chosen child's win is kept beside its thousandfold, the node's key short of the average,
    // which a child's key has made already: the comparisons wait for the running average only.
    const TValues head = child(0);
    float average = 0;
    average += head.average / share;
    float win = head.win, winpart = win * 1000;
    int32_t best = first;
    if (n.tomove == 1) {
      for (int i = 1; i < children; ++i) {
        const TValues c = child(i);
        average += c.average / share;
        const float part = c.win * 1000;
        if (winpart + average < part + c.average) {
          best = first + i;
          win = c.win;
          winpart = part;
        }
      }
    } else if (n.tomove == 0) {
      for (int i = 1; i < children; ++i) {
        const TValues c = child(i);
        average += c.average / share;
        const float part = c.win * 1000;
        if (part + c.average < winpart + average) {
          best = first + i;
          win = c.win;
          winpart = part;
        }
      }
    } else {
      for (int i = 1; i < children; ++i) average += child(i).average / share;
    }
    n.average = average;
    n.win = win;
    n.best = best;
  } else {
    n.best = -1;
  }
  weighclosing(n);
}

// A node's value from its children in the pool.
[[gnu::always_inline]] inline void backupnode(TNode* pool, int32_t k) {
  TNode& n = pool[k];
  const TNode* const children = pool + std::max(n.first, 0);
  backupfamily(n, [children](int i) { return TValues{children[i].win, children[i].average}; });
}

// A node's value from a family not written (TFamily): every child holds the node's values as
// they stood before its back-up, a closing near the root weighed as a closing leaf is.
[[gnu::always_inline]] inline void backupunwritten(TNode* pool, const TFamily& f) {
  TNode& n = pool[f.parent];
  const TValues each{n.win, n.average};
  TNode head;
  head.move = (f.options & 1u) != 0 ? 0 : 1;
  head.depth = uint8_t(f.depth);
  head.win = each.win;
  if (n.depth <= 2) weighclosing(head);
  const TValues first{head.win, each.average};
  backupfamily(n, [first, each](int i) { return i == 0 ? first : each; });
}

}  // namespace

void TBaumBuilder::TFree::operator()(void* p) const { std::free(p); }

// The nodes and positions are aggregates of plain values: zeroed memory holds them as it is.
TBaumBuilder::TBaumBuilder()
    : pool_(static_cast<TNode*>(std::calloc(size_t(poolsize), sizeof(TNode)))),
      positions_(static_cast<TSpot*>(std::calloc(size_t(poolsize), sizeof(TSpot)))),
      families_(static_cast<TFamily*>(std::calloc(size_t(poolsize), sizeof(TFamily)))) {
  if (!pool_ || !positions_ || !families_) throw std::bad_alloc();
}

double TBaumBuilder::now() const {
  if (clock.now) return clock.now();
  using namespace std::chrono;
  return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

void TBaumBuilder::setroot(const TRoot& root) {
  count = 1;
  familycount = nextfamily = passed = 0;
  familyend = 1;
  queuelength = readpos = finishingpops = openatfinishing = deepest = 0;
  TNode& r = node(0);
  r = TNode{};
  r.tomove = root.tomove;
  r.card = root.card;
  spot(0) = arrivals.lay(root.position);
  started = now();
  if (root.position.next == rules.searchseat && r.tomove != 2) addchildren(0, 1);
}

void TBaumBuilder::slice() {
  if (state != breadth && state != finishing) return;
  const double start = now();
  const float rate = clock.rate ? clock.rate() : central::form().framerate();
  // A virtual clock counts the slice's expansions, whatever the time before it, and its slices
  // are sized by the frame rate; on the real clock a slice takes its share of a frame and the
  // search its time limit from its start, the frames between the slices included. A slice
  // makes at least 20 expansions before its time can end it.
  const bool virtualtime = clock.perexpansion > 0;
  const int most = virtualtime ? budget(rate) : std::numeric_limits<int>::max();
  const double share = virtualtime ? 49 : slicetime(rate);
  int made = 0;
  if (virtualtime) {
    made = expandqueue(firststop(most, clock.perexpansion, share), nullptr);
  } else {
    const std::function<bool(int32_t)> stop = [&](int32_t sofar) { return now() - start > share && sofar > 19; };
    made = expandqueue(most, &stop);
  }
  const auto elapsed = [&] { return virtualtime ? made * clock.perexpansion : now() - start; };
  expanded += made;
  if (made > 0) {
    shownopen = queuelength;
    shownopenatfinishing = openatfinishing;
    shownpops = finishingpops;
  }
  timeused = virtualtime ? timeused + elapsed() : now() - started;
  if (deepest >= depthlimit || queuelength == 0) {
    openatfinishing = queuelength;
    state = finishing;
  }
  if ((state == finishing && queuelength == 0) || timeused > timelimit || expanded > expansionlimit) {
    state = done;
    backup(0);
  }
}

void TBaumBuilder::backup(int32_t k) {
  // A node's children lie after it, so the families, taken from the last to the first, each
  // find their children backed up, and their parents are backed up in turn. A leaf (most of the
  // pool) only has its closing weighed, as its parent reads it; the closing is always a node's
  // first child, so only that one is looked at, and only under a node above the closings'
  // weights' depth (a child is one deeper than its parent). Its best child stays none (as every
  // node of the search is made, by the root's set-up or as a child, with none). A family not
  // written is read from its parent (backupunwritten).
  if (k == 0 && count > 0) {
    TNode* const pool = pool_.get();
    const TFamily* const families = families_.get();
    for (int32_t i = familycount - 1; i >= 0; --i) {
      const TFamily& f = families[i];
      const TNode& n = pool[f.parent];
      if (f.first != n.first) continue;  // a node's later family (made outside a search): the first one backs it up
      if (!f.written) {
        backupunwritten(pool, f);
        continue;
      }
      if (n.depth <= 2) {
        TNode& head = pool[n.first];
        if (head.children == 0) weighclosing(head);
      }
      backupnode(pool, f.parent);
    }
    if (pool[0].children == 0) weighclosing(pool[0]);
    return;
  }
  settle();
  const TNode& n = node(k);
  for (int i = 0; i < n.children; ++i) backup(n.first + i);
  backupnode(pool_.get(), k);
}

int32_t TBaumBuilder::bestmove() const {
  const TNode& root = node(0);
  if (root.children == 0) return -1;
  int32_t chosen = root.first;
  for (int i = 1; i < root.children; ++i)
    if (betterkey(node(root.first + i), node(chosen))) chosen = root.first + i;
  return chosen;
}

std::string TBaumBuilder::stattext(bool commas) const {
  const std::string sep = commas ? ", " : "\r";
  return "Verarbeitet: " + std::to_string(expanded) + sep + "Offen: " + std::to_string(shownopen) + sep +
         "Offene1: " + std::to_string(shownopenatfinishing) + sep + "Pflicht: " + std::to_string(shownpops) + sep +
         "Gedroppt: " + std::to_string(dropped) + sep + "Zeit: " + std::to_string(int(timeused)) + sep +
         "Tiefe: " + std::to_string(deepest) + sep;
}

std::string TBaumBuilder::dumptree() const {
  static const char* const ranks[9] = {"", "7", "8", "9", "B", "D", "K", "10", "A"};
  static const char* const suits[5] = {"", "Kr", "Pi", "He", "Ka"};
  const TNode& root = node(0);
  std::string out = stattext(true) + "\r\r" + stattext(true) + "\r";
  for (int i = 0; i < root.children && i < 50; ++i) {
    const TNode& c = node(root.first + i);
    out += "\r";
    out += c.kind != 0 ? "S)" : "G)";
    out += c.move == 0 ? std::string("[0]") : std::string(suits[suitof(c.card)]) + ranks[rankof(c.card)];
    const bool best = root.first + i == root.best;
    out += (best ? "<" : " ") + std::to_string(std::lround(c.win * 100)) + "," +
           std::to_string(std::lround(c.average * 100)) + (best ? ">" : " ");
  }
  return out;
}

}  // namespace schnapsenki
