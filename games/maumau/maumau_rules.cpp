// Mau Mau's cards: the deck, the roles and points of the cards, whether a card may be played,
// the order of the seats and the stock that is rebuilt from the pile.
#include "core/central.h"
#include "core/gameblock.h"
#include "core/glu.h"
#include "core/gtool.h"
#include "games/maumau/maumau.h"

namespace maumau {

namespace {

central::TGameState& gs() { return central::cg().gs; }

// A lateral nudge of every stock card: one riffle pass (the layout lays the stock straight
// again).
void rifflepass(int pass) {
  typen::TSpieler& s = glu::stacks()[stock];
  const float r = float(gtool::cosmeticrandom().real());
  const float offset = pass == 1 ? 0.2f * r + 1.47f : 0.2f * r - 0.1f;
  for (int i = 1; i <= s.anz; ++i) s.slot[i].pos.x += (i % 2 ? offset : -offset);
}

}  // namespace

int cardcount(int stack) { return stack >= 1 && stack <= lastplayed ? glu::stacks()[stack].anz : 0; }
TCard piletop() { return glu::stacks()[lastplayed].slot[1].card; }

TMaumauBlock& block() { return central::gameblock<TMaumauBlock>(gs()); }

int players() { return std::max(2, std::min(6, int(glu::playercount()))); }

int cardrole(TCard c) {
  int role = 0;
  const TMaumauBlock& b = block();
  for (int r = 0; r < 5; ++r)
    if (c.rank != 0 && b.roles[size_t(r)] == int(c.rank)) role = roleDraw + r;
  return role;
}

int cardpoints(TCard c) {
  switch (c.rank) {
    case typen::r8: return 50;
    case typen::rJack:
    case typen::rQueen:
    case typen::rKing:
    case typen::r10: return 10;
    case typen::rAce: return 1;
    case typen::r7: return 7;
    case typen::r9: return 9;
    default: return c.rank >= typen::r2 && c.rank <= typen::r6 ? c.rank - typen::r2 + 2 : 0;
  }
}

int handpoints(int stack) {
  int sum = 0;
  const typen::TSpieler& s = glu::stacks()[stack];
  for (int i = 1; i <= s.anz; ++i) sum += cardpoints(s.slot[i].card);
  return sum;
}

bool matches(TCard a, TCard b) {
  const TMaumauBlock& m = block();
  const bool bwish = cardrole(b) == roleWish, awish = cardrole(a) == roleWish;
  const int bsuit = bwish && m.wishsuit != 0 ? m.wishsuit : b.suit;
  if (bwish) return (a.suit == bsuit && !awish) || (awish && m.wildonwild);
  return a.rank == b.rank || a.suit == bsuit || awish;
}

bool canfollow(TCard a, TCard b, bool snapshot) {
  const central::TGameState& g = gs();
  bool ok = matches(a, b);
  const int situation = snapshot ? g.menucopy.situation : g.situation;
  const bool restricted = snapshot ? g.menucopy.menuopen != 0 : g.menuopen != 0;
  if (restricted && situation == roleDraw) ok = ok && cardrole(a) == roleDraw;
  if (restricted && situation == roleSkip) ok = ok && cardrole(a) == roleSkip;
  ok = ok && (snapshot ? g.menucopy.allowcard : g.allowcard) != 0;
  if (!snapshot && cardrole(b) == roleWish && block().wishsuit == 0) ok = false;
  return ok && !mustpaymau();
}

bool canplaycard(int slot) {
  const int seat = gs().akspieler;
  if (seat < 1 || seat > players() || slot < 1 || slot > cardcount(seat)) return false;
  return canfollow(glu::stacks()[seat].slot[slot].card, piletop(), false);
}

typen::THand playablecards() {
  typen::THand out;
  const int seat = gs().akspieler;
  if (seat < 1 || seat > players()) return out;
  for (int i = 1; i <= cardcount(seat); ++i)
    if (canplaycard(i)) {
      TCard c = glu::stacks()[seat].slot[i].card;
      c.tag = uint16_t(i);
      out.k[++out.anz] = c;
    }
  return out;
}

bool mustpaymau() {
  const int seat = gs().akspieler;
  return block().announce && seat >= 1 && seat <= 6 && cardcount(seat) == 1 && !block().saidmau[size_t(seat)];
}

namespace {
int wrapseat(int s) {
  const int n = players();
  while (s < 1) s += n;
  while (s > n) s -= n;
  return s;
}
}  // namespace

int nextseat(int n) { return wrapseat(gs().akspieler + (block().direction == 1 ? n : -n)); }
int prevseat(int n) { return wrapseat(gs().akspieler + (block().direction == 2 ? n : -n)); }
void passturn() { gs().akspieler = nextseat(1); }
void passturnback() { gs().akspieler = prevseat(1); }

bool showhandopen(int seat) { return seat != 1 && gs().substep == spOver; }

bool refillstock(int n) {
  TMaumauBlock& b = block();
  central::TGameState& g = gs();
  typen::TSpieler& st = glu::stacks()[stock];
  typen::TSpieler& pl = glu::stacks()[pile];
  if (!b.rebuild) return true;
  if (b.shuffles == 0) {
    // A pile of one card has nothing to give: the seat draws what the stock holds. Nor is a
    // pile of nothing but wish cards under its top turned over: with 8 on 8 allowed, seats
    // that cannot follow the wished suit would draw those 8s and play them back one after
    // another, each wishing a suit the next seat lacks, and the game would never end. The
    // seats pass instead, until one can follow or all have passed.
    if (st.anz + pl.anz <= 2 || pl.anz <= 1 || st.anz >= n) return g.animwait == 0;
    bool onlywish = true;
    for (int i = 1; i < pl.anz && onlywish; ++i) onlywish = cardrole(pl.slot[i].card) == roleWish;
    if (onlywish) return g.animwait == 0;
    // The pile's top card waits aside; the others go onto the stock, one after another.
    const int count = pl.anz;
    for (int i = 1; i < count; ++i)
      glu::movecard(pile, count - i, stock, st.anz + i, true, glu::mkFlight, glu::arUnderStock, 0.2f * float(i), 0);
    glu::movecardlast(pile, count, asidepile, glu::stacks()[asidepile].anz + 1, true, glu::mkFlight, glu::arShift,
                      0, 0);
    // The step waits until the top card lies aside: the table reports its arrival once no
    // card moves any more, so the others have reached the stock by then and the pile is
    // empty. Without the wait the riffle passes would shuffle a stock whose cards are still
    // on their way, and the next call would send them off a second time.
    b.shuffles = 2;
    return false;
  }
  if (g.animwait != 0) return false;
  // The card set aside goes back onto the empty pile, unless the table sent it already.
  typen::TSpieler& aside = glu::stacks()[asidepile];
  if (pl.anz == 0 && aside.anz > 0 && glu::movecount() == 0) {
    glu::movecardlast(asidepile, aside.anz, pile, 1, true, glu::mkTalon, glu::arShift, 0, 0);
    return false;
  }
  rifflepass(b.shuffles);
  if (--b.shuffles == 0) gtool::shufflestack(st);
  return false;
}

int packsize(int sets) { return sets * 32 + 20; }

int decksize() { return packsize(block().sets); }

void builddeck() {
  typen::TSpieler& st = glu::stacks()[stock];
  st.anz = 0;
  const auto add = [&st](int rank, int suit) {
    ++st.anz;
    st.slot[st.anz].card = TCard{uint8_t(rank), uint8_t(suit), uint16_t(st.anz)};
  };
  for (int set = 0; set < block().sets; ++set)
    for (int rank = typen::r7; rank <= typen::rAce; ++rank)
      for (int suit = 1; suit <= 4; ++suit) add(rank, suit);
  for (int rank = typen::r2; rank <= typen::r6; ++rank)
    for (int suit = 1; suit <= 4; ++suit) add(rank, suit);
  gtool::seededshuffle(st);
}

}  // namespace maumau
