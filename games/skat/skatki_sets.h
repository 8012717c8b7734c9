#pragma once
// The small card-set helpers the Skat computer player's files share.
#include "core/glu.h"
#include "games/skat/skat_cards.h"
#include "games/skat/skatki.h"

namespace skatki {

// The hand record of seat 1..3.
inline const THand& handof(int seat) { return glu::stacks()[seat].hand; }

inline bool isnone(TCard c) { return c.rank == 0; }
// A card that is a trump (no card is none).
inline bool trump(TCard c) { return !isnone(c) && skat_1::istrump(c); }
inline int points(TCard c) { return skat::kartenwert(c.rank); }
// The suit a card follows: 6 for a trump.
inline int suitof(TCard c) { return skat_1::istrump(c) ? int(typen::sTrumps) : int(c.suit); }

// The cards of a set that follow suit s (6: the trumps).
inline THand cardsof(const THand& h, int s) {
  THand out;
  skat_1::suitcards(h, s, out);
  return out;
}

// Does a card of the set beat c?
inline bool anybeats(const THand& set, TCard c) {
  THand win;
  skat_1::winhand(set, c, win);
  return win.anz > 0;
}

inline bool isdeclarer(const TChoice& ch) { return ch.seat == ch.declarer; }

// The hands the seat plays against: for the declarer both others, for a defender the declarer.
inline THand opponents(const TChoice& ch) {
  THand out;
  if (isdeclarer(ch))
    skat_1::handunion(ch.n1, ch.n2, out);
  else if (ch.declarer >= 1 && ch.declarer <= 3)
    out = handof(ch.declarer);
  return out;
}

}  // namespace skatki
