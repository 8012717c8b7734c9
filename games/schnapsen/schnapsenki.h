#pragma once
// The computer player of Schnapsen and Sechsundsechzig: a game-tree search over the rest of
// the deal, built breadth-first in a fixed pool of nodes a slice per frame, and the turn that
// starts it, feeds it slices and turns its best move into an answer. While the human points
// at a card the same search runs ahead for the reply (a search request in the game's block).
#include <bit>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace schnapsenki {

// A card in one byte: suit x 16 + rank code, 0 none.
using TCardByte = uint8_t;

// A compact hand: its cards in order, the talon's top card last.
template <int N>
struct TRow {
  uint8_t n = 0;
  TCardByte c[N] = {};
  void add(TCardByte k) {
    if (n < N) c[n++] = k;
  }
  // Takes out the card at 0-based `i`, keeping the order of the others.
  TCardByte take(int i) {
    const TCardByte k = c[i];
    if constexpr (sizeof(TRow) == 8 && std::endian::native == std::endian::little) {
      // The row as one word, its count the lowest byte: the cards above `i` move down a byte
      // at once (the place freed at the end reads 0).
      uint64_t w;
      std::memcpy(&w, this, 8);
      const uint64_t below = (uint64_t(1) << (8 * (i + 1))) - 1;  // the count and the cards under i
      w = (w & below) | ((w >> 8) & ~below);
      std::memcpy(this, &w, 8);
    } else {
      for (int j = i; j + 1 < n; ++j) c[j] = c[j + 1];
    }
    --n;
    return k;
  }
  TCardByte pop() { return n > 0 ? c[--n] : TCardByte(0); }
};
using THandRow = TRow<7>;
using TTalonRow = TRow<12>;

// The bit of a card in a hand's set of cards (`TPosition::held`): eight bits a suit, from the
// 7 up (suits 1 to 4, ranks 1 to 8); 0 for any other byte.
struct TCardBits {
  uint32_t bit[256] = {};
  constexpr TCardBits() {
    for (int suit = 1; suit <= 4; ++suit)
      for (int rank = 1; rank <= 8; ++rank) bit[suit * 16 + rank] = uint32_t(1) << ((suit - 1) * 8 + rank - 1);
  }
};
inline constexpr TCardBits cardbits{};
inline uint32_t cardbit(TCardByte c) { return cardbits.bit[c]; }

// A position of the deal: the hands, the talon, the trick and the points. The root of a
// search is given so; inside the search a position is a TSpot.
struct TPosition {
  // Each hand's cards as a set (see cardbit), so that the follow rule, the pruning and a
  // marriage read the hand without a pass over its row (tally makes them from the rows).
  uint32_t held[2] = {};
  THandRow hand[2];
  TTalonRow talon;
  TCardByte trick[2] = {};
  uint8_t points[2] = {}, marriages[2] = {};
  uint8_t trickcount = 0;
  int8_t trickwinner = 0;
  TCardByte trumpcard = 0;  // the turned-up card beside the talon, 0 once taken
  uint8_t closer = 0, strict = 0;
  uint8_t mover = 0, next = 0;
  int total(int seat) const { return points[seat - 1] + marriages[seat - 1]; }
  // The hands' sets made anew from their rows.
  void tally() {
    for (int seat = 0; seat < 2; ++seat) {
      held[seat] = 0;
      for (int i = 0; i < hand[seat].n; ++i) held[seat] |= cardbit(hand[seat].c[i]);
    }
  }
};

// A position inside the search, in 32 bytes. A hand is a set of the search's cards by their
// number of arrival (TArrivals): a hand holds its cards in the order they came to it (the
// root's order, then each card drawn after the ones before it), and the talon is drawn in the
// order of the numbers, so the order of a hand's bits is the order of its row, and its moves
// are its bits.
struct TSpot {
  uint32_t hand[2] = {};  // bit i: the search's card i (1 to 27)
  uint32_t held[2] = {};  // the same cards as a set by suit and rank (see cardbit)
  TCardByte trick[2] = {};
  uint8_t points[2] = {}, marriages[2] = {};
  uint8_t trickcount = 0;
  int8_t trickwinner = 0;
  uint8_t talon = 0;        // the cards left in the talon: its top is the card talonend - talon
  TCardByte trumpcard = 0;  // the turned-up card (the card talonend), 0 once taken
  uint8_t closer = 0, strict = 0;
  uint8_t mover = 0, next = 0;
  int total(int seat) const { return points[seat - 1] + marriages[seat - 1]; }
};

// The cards of one search numbered by their arrival from 1: seat 1's hand at the root in its
// order, seat 2's, the talon from its top, the turned-up card last. 0 is no card (the closing).
struct TArrivals {
  TCardByte card[32] = {};
  uint32_t bit[32] = {};  // each card's cardbit
  // A queen's or king's partner for the marriage, as a cardbit (0 for the other cards).
  uint32_t partner[32] = {};
  // The cards as sets of their numbers: of each suit (1 to 4), and of the ranks above each
  // rank (0 to 8: above[r] holds the cards of rank r + 1 and up).
  uint32_t suit[5] = {}, above[9] = {};
  uint8_t talonend = 0;  // the turned-up card's number, the one after the talon's last
  // A hand of the root as full as a row (THandRow): only then can a draw find a hand full, as a
  // hand never holds more cards when it draws than at the root.
  bool full = false;
  // Numbers the position's cards (anew) and answers it as a spot.
  TSpot lay(const TPosition& p);
  // The spot as a position with rows (its sets as the spot holds them).
  TPosition rows(const TSpot& s) const;
};

// One node of the tree: its move and values. A new node holds only its move and a copy of
// its parent's values, and is written when the queue reaches its family (TFamily); its
// position (the pool's position of the same number) is made when it is expanded, from its
// parent's position and its move, so that the position is copied once an expansion and never
// for the children that the search does not reach. The children of a node lie one after
// another in the pool.
struct TNode {
  int32_t parent = -1;
  int32_t best = -1;        // best child after the back-up, -1 none
  int32_t first = -1;       // the first child's number
  float win = 0, average = 0;
  uint8_t children = 0;
  uint8_t kind = 3;         // 1 the searching seat made this node's move, 0 the opponent, 3 not yet known
  uint8_t tomove = 1;       // 1 the searching seat moves next, 0 the opponent, 2 decided
  uint8_t depth = 0;
  uint8_t move = 100;       // 0 closing, i the search's card i (TArrivals), 100 the root
  TCardByte card = 0;       // the card played by the move (before the expansion the parent's)
};

// The children of one node that are not yet in the pool: the search counts them and gives them
// their numbers when their parent is expanded, but writes them only when the queue reaches the
// first of them (most of a search's leaves are never reached). Until then each is its parent's
// values with its move, the option of `options` in the order of the bits. The families follow
// one another in the pool as the queue does; the finishing phase passes over a family whose
// parent's talon is open without writing it.
struct TFamily {
  int32_t parent = 0, first = 0;
  uint32_t options = 0;  // bit 0 the closing, bit i the search's card i
  uint8_t depth = 0;
  uint8_t size = 0;     // the count of options
  uint8_t written = 0;  // 1 once its children are in the pool
};

// The root of a search: the position and who moves next.
struct TRoot {
  TPosition position;
  uint8_t tomove = 1;
  TCardByte card = 0;  // the card played on the root (a pointed card), else 0
};

// The search's clock and frame rate. The window uses the monotonic clock and its measured
// rate; the self-play a clock that moves a fixed cost per expansion and a fixed rate, so that
// its searches are the same on every machine.
struct TSearchClock {
  std::function<double()> now;   // milliseconds; empty: the monotonic clock
  double perexpansion = 0;       // milliseconds the clock moves per expansion (a virtual clock)
  std::function<float()> rate;   // frames per second; empty: the window's measured rate
};

// The rules the search needs of the running deal, fixed at the root.
struct TTreeRules {
  int trump = 0;
  bool sechsundsechzig = false;
  bool closing = true;
  int searchseat = 2;
};

enum TState : int32_t { idle = 0, breadth = 1, finishing = 2, done = 3 };

// The searcher: one a world, its pools of nodes and positions allocated with it and never
// during a search.
class TBaumBuilder {
 public:
  static constexpr int32_t poolsize = 200001;
  TBaumBuilder();

  // --- the tree (schnapsenki_tree.cpp) ---
  // Creates the children of node `n` (the options of its seat to move, pruned).
  void addchildren(int32_t n, int depth);
  // Makes the node's position, its parent's with the node's move played, and values it.
  void expand(int32_t n);
  // The card at place `index` (1-based) of the seat's hand played on the position: the trick,
  // its winner, the drawing and a marriage announced. Answers the trick's winner, 0 for a lead.
  int playcard(TPosition& position, int seat, int index) const;
  // The node's position valued: the seat decided, the win value and the average value.
  void evaluate(TNode& values, TSpot& position) const;

  // Expands the queue's nodes in turn (each given its children), at most `most` of them, while
  // the state allows (see slice) and `stop`, when given, does not answer true for the count
  // made so far. Answers the count made.
  int32_t expandqueue(int32_t most, const std::function<bool(int32_t)>* stop);

  // --- the search (schnapsenki_search.cpp) ---
  // The root set up as node 0 (its children created when the searching seat moves next).
  void setroot(const TRoot& root);
  void slice();
  void backup(int32_t n);
  // The chosen child of the root, -1 when there is none.
  int32_t bestmove() const;
  std::string stattext(bool commas) const;
  // The tree's first lines: the root's children with their values.
  std::string dumptree() const;

  TNode& node(int32_t n) { return pool_[size_t(n)]; }
  const TNode& node(int32_t n) const { return pool_[size_t(n)]; }
  // The position of an expanded node (and of the root), and the same with rows.
  TSpot& spot(int32_t n) { return positions_[size_t(n)]; }
  const TSpot& spot(int32_t n) const { return positions_[size_t(n)]; }
  TPosition position(int32_t n) const { return arrivals.rows(spot(n)); }
  size_t bytes() const { return size_t(poolsize) * (sizeof(TNode) + sizeof(TSpot) + sizeof(TFamily)); }
  // Writes the children not written (the families that the queue has not reached or passed
  // over, see TFamily) from their parents' values as they stand: before the back-up, every
  // node of the tree as the search made it.
  void settle();

  TTreeRules rules;
  TSearchClock clock;
  // The cards of the running search by their number (set by setroot).
  TArrivals arrivals;
  int32_t count = 0;
  // The families of children made, in the order they were made (their parents' numbers
  // ascending): `familycount` of them, `nextfamily` the next one the queue reaches, and
  // `familyend` the node after the last one it reached; `passed` families before the next one
  // were passed over unwritten.
  int32_t familycount = 0, nextfamily = 0, familyend = 1, passed = 0;
  // The queue holds the nodes in the order they are made (`queuelength` of them after the
  // last one taken, `readpos`): its head is the node after that one.
  int32_t queuelength = 0, readpos = 0;
  int32_t finishingpops = 0, openatfinishing = 0;
  int32_t deepest = 0, depthlimit = 10;
  // The counters shown: open, expanded, dropped, finishing pops, open at finishing, time.
  int32_t shownopen = 0, expanded = 0, dropped = 0, shownpops = 0, shownopenatfinishing = 0;
  // Milliseconds the search has used: on the virtual clock the slices' own time, on the real
  // clock the time since the root was set (`started`).
  double timeused = 0, started = 0;
  TState state = idle;
  int32_t timelimit = 200, expansionlimit = 199999;
  // A beginner's setting aside of the search's result, drawn as its own search starts: 1 set
  // aside, 0 kept, -1 not drawn yet (a search run ahead for the human's pointed card).
  int8_t aside = -1;

 private:
  double now() const;
  // The expansion's working set with its counters as locals (schnapsenki_tree.cpp).
  class TGrowth;
  // The nodes and positions in zeroed memory that the system maps on first touch: a search
  // touches only the nodes it makes and the positions it expands (every one is written before
  // it is read), and a world starts without writing the whole pool.
  struct TFree {
    void operator()(void* p) const;
  };
  std::unique_ptr<TNode[], TFree> pool_;
  std::unique_ptr<TSpot[], TFree> positions_;
  std::unique_ptr<TFamily[], TFree> families_;  // `familycount` families
};

// The one builder of the running world.
TBaumBuilder& builder();

// Forgets the running search (a new deal, seat 1's turn begins, a new request).
void reset();
// A search request is pending: both fields of the block are 1 or more.
bool requestpending();
// The seat the search plays for: 2 while a request is pending, else the seat on turn.
int searchseat();
// Starts a search of the real deal to `depth` (one more while a request is pending).
void startsearch(int depth);
// Builds the root from the table: the re-deal of the unseen cards by strength, a pending
// request's card applied.
void initroot();
bool searchdone();
// The computer seat's turn: starts the search, runs a slice, or answers with its result.
void aiturn();
// The table asks for a search from the card at `position` of `seat`'s hand (the card the
// human points at; position 0 with a menu code as `seat` ends the speculation).
void requestsearch(int seat, int position);
// Pondering: one slice a frame while a request is pending and the search runs.
void ponder();
// The self-play's clock: a fixed cost per expansion and a fixed frame rate.
void virtualclock();

// Card bytes.
inline TCardByte cardbyte(int rank, int suit) { return TCardByte(suit * 16 + rank); }
inline int rankof(TCardByte c) { return c & 15; }
inline int suitof(TCardByte c) { return c >> 4; }

}  // namespace schnapsenki
