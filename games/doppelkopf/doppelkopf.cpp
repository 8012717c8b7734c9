// Doppelkopf card rules: deck, trumps and card order, points, seats, tricks and the cards a
// seat may play.
#include "games/doppelkopf/doppelkopf.h"

#include <algorithm>

#include "core/gtool.h"
#include "core/skat_1.h"
#include "games/doppelkopf/doppelkopf_table.h"
#include "games/trickai/trickrules.h"
#include "games/trickrules/trickplay.h"
#include "platform/sys/errors.h"

namespace doppelkopf {

using typen::r10;
using typen::r9;
using typen::rAce;
using typen::rJack;
using typen::rKing;
using typen::rQueen;

namespace {

using table::block;
using table::gs;
using table::seats;

constexpr TCard dulle{uint8_t(r10), uint8_t(typen::sHearts), 0};
constexpr TCard fox{uint8_t(rAce), uint8_t(typen::sDiamonds), 0};

using trickrules::keepif;

bool isdulle(TCard c) { return c.sameas(dulle); }

// The Armut player is handing cards over now.
bool armuthandover() {
  return gs().phase == phArmut && gs().substep == -1 && block().armutplayer != 0;
}

}  // namespace

// --- deck --------------------------------------------------------------------------------

int decksize() { return block().options.withoutnines ? 40 : 48; }

int handsize() { return decksize() / seats; }

void deckcards(THand& out) {
  skat_1::clearhandcards(out);
  const int lowest = block().options.withoutnines ? rJack : r9;
  for (int copy = 1; copy <= 2; ++copy)
    for (int rank = lowest; rank <= rAce; ++rank)
      for (int suit = 1; suit <= 4; ++suit) skat_1::handaddk(out, skat_1::makecard(rank, suit));
}

void builddeck() {
  typen::TSpieler& pile = glu::stacks()[table::dealpile];
  THand deck;
  deckcards(deck);
  pile.anz = 0;
  for (int i = 1; i <= deck.anz; ++i) {
    pile.slot[i] = typen::TCardSlot{};
    pile.slot[i].card = deck.k[i];
  }
  pile.anz = deck.anz;
  // The same game counter gives every program of a network game the same order.
  gtool::seededshuffle(pile);
}

// --- trumps and card order ---------------------------------------------------------------

void settrumps() {
  central::TDoppelkopfBlock& b = block();
  const int kind = b.solokind;
  const bool dulletrump = kind >= kNormal && kind <= kKarosolo;
  const bool queenstrump = dulletrump || kind == kDamensolo || kind == kBubenDamensolo;
  const bool jackstrump = dulletrump || kind == kBubensolo || kind == kBubenDamensolo;
  int trumpsuit = 0;
  if (kind == kNormal || kind == kKarosolo) trumpsuit = typen::sDiamonds;
  if (kind >= kKreuzsolo && kind <= kHerzsolo) trumpsuit = kind;

  for (int suit = 1; suit <= 4; ++suit)
    for (int rank = 1; rank <= 14; ++rank) gtool::valuetab()[suit][rank] = 0;
  THand trumps;
  bool trump[5][15] = {};  // by suit and rank: made a trump above
  int counter = 25;
  auto give = [&](int rank, int suit, bool trumpcard) {
    gtool::valuetab()[suit][rank] = --counter;
    if (!trumpcard) return;
    skat_1::handaddk(trumps, skat_1::makecard(rank, suit));
    trump[suit][rank] = true;
  };
  if (dulletrump) give(r10, typen::sHearts, true);
  if (queenstrump)
    for (int suit = 1; suit <= 4; ++suit) give(rQueen, suit, true);
  if (jackstrump)
    for (int suit = 1; suit <= 4; ++suit) give(rJack, suit, true);
  if (trumpsuit != 0)
    for (const int rank : {rAce, r10, rKing, r9}) {
      if (dulletrump && skat_1::makecard(rank, trumpsuit).sameas(dulle)) continue;
      give(rank, trumpsuit, true);
    }
  for (int suit = 1; suit <= 4; ++suit)
    for (const int rank : {rAce, r10, rKing, rQueen, rJack, r9})
      if (!trump[suit][rank]) give(rank, suit, false);
  if (b.schweine) {
    // Both foxes become the highest trumps.
    gtool::valuetab()[typen::sDiamonds][rAce] = 100;
    if (!trump[fox.suit][fox.rank]) skat_1::handaddk(trumps, fox);
  }
  b.trumps = trumps;
}

void rebuildtrumps() { settrumps(); }

namespace {

// The mask of the current trump set (the block's, doppelkopfblock.h); null when the set's
// count is out of range.
[[gnu::always_inline]] inline const TTrumpMask* trumpmask() {
  // The block straight from the state: the card tests ask this in every inner loop.
  central::TDoppelkopfBlock& b = central::cgblock<central::TDoppelkopfBlock>();
  const THand& t = b.trumps;
  if (t.anz < 0 || t.anz > typen::maxhand) [[unlikely]]
    return nullptr;
  TTrumpMask& mask = b.trumpmask;
  if (!mask.current(t)) [[unlikely]]
    mask.build(t);
  return &mask;
}

bool masked(const TTrumpMask& mask, TCard c) { return (mask.ranks[c.suit] >> c.rank) & 1u; }

// A card the mask covers: suit and rank below 16.
bool inmask(TCard c) { return c.suit < 16 && c.rank < 16; }

}  // namespace

bool istrump(TCard c) {
  if (inmask(c))
    if (const TTrumpMask* mask = trumpmask()) return masked(*mask, c);
  return skat_1::contains(block().trumps, c);
}

void suitclasses(const THand& h, int* out) {
  const TTrumpMask* mask = trumpmask();
  if (mask && h.anz >= 0 && h.anz <= typen::maxhand) {
    // One pass without a branch per card, as countsuitclass's; a card out of the mask's range
    // sends the whole hand the long way below.
    unsigned outside = 0;
    for (int i = 0; i < h.anz; ++i) {
      const TCard c = h.k.v[i];
      outside |= unsigned(c.suit | c.rank) & ~15u;
      const bool trump = (mask->ranks[c.suit & 15] >> (c.rank & 15)) & 1u;
      out[i] = trump ? int(typen::sTrumps) : int(c.suit);
    }
    if (outside == 0) return;
  }
  for (int i = 1; i <= h.anz; ++i) {
    const TCard c = h.k[i];
    const bool trump = mask && inmask(c) ? masked(*mask, c) : istrump(c);
    out[i - 1] = trump ? int(typen::sTrumps) : int(c.suit);
  }
}

int countsuitclass(const THand& h, int cls) {
  const TTrumpMask* mask = trumpmask();
  if (mask && h.anz >= 0 && h.anz <= typen::maxhand) {
    // One pass without a branch per card: a card counts when its rank is in the class's
    // ranks of its suit. A card out of the mask's range takes the long way below; no card in
    // the range is of a class outside 0..15.
    static constexpr uint16_t none[16] = {};
    const uint16_t* member = cls >= 0 && cls < 16 ? mask->inclass[cls] : none;
    int n = 0;
    unsigned outside = 0;
    for (int i = 0; i < h.anz; ++i) {
      const TCard c = h.k.v[i];
      outside |= unsigned(c.suit | c.rank) & ~15u;
      n += (member[c.suit & 15] >> (c.rank & 15)) & 1u;
    }
    if (outside == 0) return n;
  }
  int n = 0;
  for (int i = 1; i <= h.anz; ++i) {
    const TCard c = h.k[i];
    const bool trump = mask && inmask(c) ? masked(*mask, c) : istrump(c);
    n += (trump ? int(typen::sTrumps) : int(c.suit)) == cls;
  }
  return n;
}

int countsuitclass(const typen::TSpieler& stack, int cls) {
  const TTrumpMask* mask = trumpmask();
  int n = 0;
  for (int i = 1; i <= stack.anz; ++i) {
    const TCard c = stack.slot[i].card;
    const bool trump = mask && inmask(c) ? masked(*mask, c) : istrump(c);
    n += (trump ? int(typen::sTrumps) : int(c.suit)) == cls;
  }
  return n;
}

bool holdssuitclass(const THand& h, int cls) {
  const TTrumpMask* mask = trumpmask();
  if (mask && cls >= 0 && cls < 16 && h.anz >= 0 && h.anz <= typen::maxhand) {
    // As countsuitclass's pass, up to the first card of the class; a card out of the mask's
    // range before it sends the whole hand the long way.
    const uint16_t* member = mask->inclass[cls];
    for (int i = 0; i < h.anz; ++i) {
      const TCard c = h.k.v[i];
      if ((unsigned(c.suit | c.rank) & ~15u) != 0) return countsuitclass(h, cls) > 0;
      if ((member[c.suit] >> c.rank) & 1u) return true;
    }
    return false;
  }
  return countsuitclass(h, cls) > 0;
}

int trumpcount(const THand& h) {
  const TTrumpMask* mask = trumpmask();
  int n = 0;
  for (int i = 1; i <= h.anz; ++i) {
    const TCard c = h.k[i];
    n += mask && inmask(c) ? masked(*mask, c) : istrump(c);
  }
  return n;
}

int suitclass(TCard c) { return istrump(c) ? int(typen::sTrumps) : int(c.suit); }

// --- points ------------------------------------------------------------------------------

int cardpoints(TCard c) { return trickrules::cardpoints(c); }

int handpoints(const THand& h) { return trickrules::handpoints(h); }

// --- seats and tricks --------------------------------------------------------------------

int seatafter(int a, int n) {
  if (a == -1) a = gs().akspieler;
  return trickrules::seatafter(a, n, seats);
}

int seatbefore(int a, int n) { return seatafter(a, -n); }

void tonextseat() { gs().akspieler = seatafter(-1, 1); }

void toprevseat() { gs().akspieler = seatbefore(-1, 1); }

namespace {

// istrump for the cards of one trick or hand: the mask is found once, as nothing in between
// changes the trumps.
class TTrumpTest {
 public:
  TTrumpTest() : mask_(trumpmask()) {}
  bool operator()(TCard c) const { return mask_ && inmask(c) ? masked(*mask_, c) : istrump(c); }

 private:
  const TTrumpMask* mask_;
};

template <class Trump>
bool compare(TCard a, TCard b, bool seconddulle, const Trump& trump) {
  if (trump(b)) {
    if (!trump(a)) return false;
    if (seconddulle && isdulle(a) && isdulle(b)) return gtool::prlwert(a) >= gtool::prlwert(b);
    return gtool::prlwert(a) > gtool::prlwert(b);
  }
  if (trump(a)) return true;
  return a.suit == b.suit && gtool::prlwert(a) > gtool::prlwert(b);
}

}  // namespace

bool beats(TCard a, TCard b) { return compare(a, b, block().options.seconddulle != 0, istrump); }

bool beatsplain(TCard a, TCard b) { return compare(a, b, false, istrump); }

int trickwinner(const THand& trick) {
  const TTrumpTest trump;
  const bool seconddulle = block().options.seconddulle != 0;
  return trickrules::trickwinner(trick, [&](TCard a, TCard b) { return compare(a, b, seconddulle, trump); }, seats);
}

TCard winningcard(const THand& trick) {
  const TTrumpTest trump;
  const int best = trickrules::bestplace(trick, [&](TCard a, TCard b) { return compare(a, b, false, trump); });
  return best ? trick.k[best] : TCard{};
}

TCard leadcard() {
  if (block().tricknumber <= 1 || block().trick.anz < 1) return TCard{};
  return block().trick.k[1];
}

bool mayfollow(TCard a, TCard led) {
  if (led.rank < 1) return true;
  return trickrules::followssuit(a, led, istrump);
}

bool mayfollowlead(TCard a) { return mayfollow(a, leadcard()); }

void playablecards(THand& out) {
  const int seat = gs().akspieler;
  sys::checkrange(seat, 1, seats, "seat to move");
  typen::TSpieler& stack = glu::stacks()[seat];
  // The hand is sorted by the card order; each card's tag becomes its place in the hand.
  trickrules::sortseat(stack, true);
  const THand& hand = stack.hand;

  out = hand;
  if (armuthandover()) {
    if (block().armuttaker >= 1) return;
    settrumps();
    // The Armut player hands over trumps while he holds any.
    if (trumpcount(hand) > 0) keepif(out, istrump);
    return;
  }
  if (block().tricknumber <= 1) return;
  // mayfollowlead for every card, with the led card and the trump mask found once.
  const TCard led = leadcard();
  const TTrumpTest trump;
  keepif(out, [&](TCard a) { return led.rank < 1 || trickrules::followssuit(a, led, trump); });
  if (out.anz == 0) out = hand;
}

bool isplayable(TCard c) { return skat_1::contains(block().playable, c); }

void showplayable(bool) {
  const int seat = gs().akspieler;
  if (seat < 1 || seat > seats) return;
  playablecards(block().playable);
}

bool acceptscard(int slot) {
  const int seat = gs().akspieler;
  if (seat < 1 || seat > seats) return false;
  const typen::TSpieler& stack = glu::stacks()[seat];
  if (slot < 1 || slot > stack.anz) return false;
  // Against the set stored when the question was asked: computing it again would sort the
  // hand under the slot.
  return isplayable(stack.slot[slot].card);
}

bool canfollow(TCard a, TCard b) { return gs().phase == phTricks && mayfollow(a, b); }

bool canplaycard(TCard c) { return (gs().phase == phTricks || armuthandover()) && isplayable(c); }

}  // namespace doppelkopf
