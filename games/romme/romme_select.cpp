// Rommé's turn rules: the human's selection in meld order, which card may be discarded, and
// whether laying out leaves a card to discard.
#include <algorithm>
#include <vector>

#include "core/central.h"
#include "core/gameblock.h"
#include "core/glu.h"
#include "core/skat_1.h"
#include "games/romme/romme.h"

namespace romme {

namespace {


std::vector<TCard> cardsof(const THand& h) {
  std::vector<TCard> v;
  for (int i = 1; i <= h.anz; ++i) v.push_back(h.k[i]);
  return v;
}

bool has(const TCard* v, int n, int rank) {
  return std::any_of(v, v + n, [rank](TCard c) { return c.rank == rank; });
}

// With around the corner the high cards lead: king, ace, two, three.
void rotatecorner(TCard* v, int n, int jokers) {
  const bool two = has(v, n, typen::r2), three = has(v, n, typen::r3);
  const bool king = has(v, n, typen::rKing), queen = has(v, n, typen::rQueen);
  int d = int(two) + int(king) + int(has(v, n, typen::rAce));
  if ((!two && !three) || (!king && !queen)) d = 0;
  if (d == 0 || d < 3 - jokers) return;
  for (int i = 1; i < n; ++i) {
    if (getdif(v[i - 1], v[i], i == 1) > jokers + 1) {
      std::rotate(v, v + i, v + n);
      return;
    }
  }
}

// A new set of the cards (nothing else of the set they came from).
THand fromcards(const TCard* v, int n) {
  THand h;
  for (int i = 0; i < n; ++i) skat_1::handaddk(h, v[i]);
  return h;
}

}  // namespace

// The cards are arranged in the selection's own array (a copy): the computer player's
// discard scores arrange thousands of small sets a turn.
void arrangecards(TCard* v, int n) {
  // Stable: equal weights keep their order.
  for (int i = 1; i < n; ++i) {
    const TCard x = v[i];
    const int w = sortweight(x);
    int j = i;
    for (; j > 0 && w < sortweight(v[j - 1]); --j) v[j] = v[j - 1];
    v[j] = x;
  }
  int jokers = 0;
  for (int i = 0; i < n; ++i) jokers += isjoker(v[i]) ? 1 : 0;
  if (jokers >= 2) return;
  // The plain cards in their order, the joker taken out.
  TCard joker{};
  int p = 0;
  for (int i = 0; i < n; ++i)
    if (isjoker(v[i])) joker = v[i];
    else v[p++] = v[i];
  const auto aces = std::count_if(v, v + p, [](TCard c) { return c.rank == typen::rAce; });
  if (aces == 1 && (has(v, p, typen::r2) || has(v, p, typen::r3))) {
    TCard* a = std::find_if(v, v + p, [](TCard c) { return c.rank == typen::rAce; });
    std::rotate(v, a, a + 1);
  }
  if (block().corner) rotatecorner(v, p, jokers);
  if (jokers == 0) return;
  int at = p;
  for (int i = 1; i < p; ++i) {
    if (getdif(v[i - 1], v[i], i == 1) == 2) {
      at = i;
      break;
    }
  }
  for (int i = p; i > at; --i) v[i] = v[i - 1];
  v[at] = joker;
}

THand arrangeselection(THand sel) {
  if (sel.anz > typen::maxhand) (void)sel.k[sel.anz];
  // (The cards stay as many: a joker taken out goes back in.)
  arrangecards(&sel.k[1], sel.anz);
  return fromcards(&sel.k[1], sel.anz);
}

THand getselection() { return selectionof(1); }

THand selectionof(int seat) {
  const typen::TSpieler& hand = glu::stacks()[seat];
  const THand& posted = gs().bl.selhand;
  std::vector<TCard> v;
  std::vector<bool> taken(size_t(hand.anz) + 1, false);
  for (int i = 1; i <= posted.anz; ++i) {
    const int slot = posted.k[i].tag;
    if (slot < 1 || slot > hand.anz || taken[size_t(slot)] || hand.slot[slot].card.rank == 0) continue;
    taken[size_t(slot)] = true;
    TCard c = hand.slot[slot].card;
    c.tag = uint16_t(slot);
    v.push_back(c);
  }
  // (Arranged in place: one card set made, not three.)
  arrangecards(v.data(), int(v.size()));
  return fromcards(v.data(), int(v.size()));
}

bool candiscard(TCard c) {
  const TRommeBlock& b = block();
  if (b.anycard || b.taken.rank == 0 || !c.sameas(b.taken)) return true;
  // Another copy (two or three decks) may go, also when the taken one went into a meld.
  return c.tag != b.takenid;
}

int cardid(int seat, int slot) {
  const typen::TSpieler& hand = glu::stacks()[seat];
  const TRommeBlock& b = block();
  if (slot < 1 || slot > hand.anz) return 0;
  if (b.taken.rank != 0 && b.takenid != 0 && hand.slot[slot].card.sameas(b.taken)) {
    int copies = 0, last = 0;
    for (int i = 1; i <= hand.anz; ++i)
      if (hand.slot[i].card.sameas(b.taken)) {
        ++copies;
        last = i;
      }
    if (copies > b.takencopies && slot == last) return b.takenid;
  }
  return seat * 50 + slot;
}

bool canplaycard(int slot) {
  const typen::TSpieler& hand = glu::stacks()[gs().akspieler];
  if (slot < 1 || slot > hand.anz || hand.slot[slot].card.rank == 0) return false;
  if (gin()) return gincanplaycard(slot);
  TCard c = hand.slot[slot].card;
  c.tag = uint16_t(cardid(gs().akspieler, slot));
  return candiscard(c);
}

THand discardablecards() {
  const typen::TSpieler& hand = glu::stacks()[gs().akspieler];
  THand out;
  for (int i = 1; i <= hand.anz; ++i) {
    if (!canplaycard(i)) continue;
    TCard c = hand.slot[i].card;
    c.tag = uint16_t(i);
    skat_1::handaddk(out, c);
  }
  return out;
}

bool leavesdiscard(const THand& hand, const THand& sel) {
  const TRommeBlock& b = block();
  const int r = hand.anz - sel.anz;
  if (r < 0) return false;
  if (r == 0) return gin();
  // Gin Rummy lays out only after the knocker's discard: no card is kept back for one.
  if (b.taken.rank == 0 || gin()) return true;
  // At least r cards stay whatever the selection holds: only one card left can be the taken one.
  if (r >= 2) return true;
  std::vector<TCard> left = cardsof(hand);
  for (int i = 1; i <= sel.anz; ++i) {
    const auto it = std::find_if(left.begin(), left.end(), [&](TCard c) { return c.exactly(sel.k[i]); });
    if (it != left.end()) left.erase(it);
  }
  if (left.size() != 1 || !left.front().sameas(b.taken)) return true;
  if (left.front().tag == b.takenid) {
    central::cg().ailog("forbidden", "");
    return false;
  }
  central::cg().ailog("forbidden2 h1k1x:" + std::to_string(left.front().tag) + " cfdiscardx:" + std::to_string(b.takenid),
                      "");
  return true;
}

bool layoffonothers() {
  const TRommeBlock& b = block();
  if (!gin()) return b.layoffothers != 0;
  if (!b.knockanswered) return b.layoffknock != 0;
  const int knocker = gs().akspieler % 2 + 1;
  return glu::stacks()[knocker].anz == 0 ? b.layoffgin != 0 : b.layoffknock != 0;
}

}  // namespace romme
