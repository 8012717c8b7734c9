// The Skat computer player following to a trick: whether it takes the trick, and with which
// card; the card that gives least away, and the winning card climbed as high as it is safe.
#include "core/glu.h"
#include "games/skat/skat_cards.h"
#include "games/skat/skatki.h"
#include "games/skat/skatki_sets.h"

namespace skatki {

namespace {

// Null and Ramsch: stay under the winning card with the highest card that does, else play
// the highest card; void, throw the weakest card of the whole hand.
void followlow(TChoice& ch) {
  THand l;
  seatfollow(ch.seat, l);
  ch.w = ch.second ? ch.k1 : skat_1::winsu(ch.k1, ch.k2) ? ch.k2 : ch.k1;
  if (l.anz > 0)
    ch.c = ch.second ? skat_1::bestcard(l) : skat_1::answercard(l, ch.w);
  else
    ch.c = skat_1::weakestcard(handof(ch.seat));
}

// Holding the ace and the ten or king of its suit outside: the ace is kept back.
void keepace(const TChoice& ch, THand& win, THand& l) {
  if (win.anz < 2 || !skat_1::containsrank(win, typen::rAce)) return;
  const int s = win.k[skat_1::lastofrank(win, typen::rAce)].suit;
  const TCard ace = skat_1::makecard(typen::rAce, s);
  const auto guards = [s](const THand& h) {
    return skat_1::contains(h, skat_1::makecard(typen::r10, s)) || skat_1::contains(h, skat_1::makecard(typen::rKing, s));
  };
  if (((guards(ch.n1) && ch.p1 != ch.partner) || (guards(ch.n2) && ch.p2 != ch.partner)) && !skat_1::istrump(ace)) {
    skat_1::removecard(win, ace);
    skat_1::removecard(l, ace);
  }
}

// Does the seat take the trick (given what wins it and what does not)?
bool wantstrick(const TChoice& ch, const THand& win, const THand& lose) {
  const central::TSkatBlock& b = skat::block();
  bool take = win.anz > 0 && !ch.partnerwins;
  // A trump is not spent on a poor trick while a cheap card can go.
  if (take && skat_1::istrump(skat_1::mostpoints(win))) {
    const int v = points(ch.k1) + (ch.second ? points(ch.m) : points(ch.k2));
    if (v < 7 && lose.anz > 0 && points(giveaway(ch, lose)) < 4) take = false;
  }
  if (!take && !ch.partnerwins) {
    take = true;
    const THand opp = opponents(ch);
    for (int i = 1; i <= lose.anz; ++i)
      if (anybeats(opp, lose.k[i])) take = false;
    if (lose.anz > 0 && win.anz >= lose.anz && points(giveaway(ch, lose)) >= 2) take = true;
  }
  const int ansage = b.sk.ansage;
  if (isdeclarer(ch) && (ansage == 2 || ansage == 4 || ansage == 5)) take = true;
  // The declarer void in a plain suit trumps in once the defenders are near their 60.
  if (isdeclarer(ch) && win.anz > 0 && skat_1::countsuit(handof(ch.seat), ch.k1.suit) == 0 &&
      !skat_1::istrump(ch.k1) && (ch.second || ch.k1.rank > typen::r9 || ch.k2.rank > typen::r9) &&
      skat_1::trickpoints(b.gegnerstiche) >= 45)
    take = true;
  if (skat_1::trickpoints(isdeclarer(ch) ? b.gegnerstiche : b.spielerstiche) + points(ch.k1) + points(ch.k2) >= 60)
    take = true;
  if (lose.anz == 0) take = true;
  if (win.anz == 0) take = false;
  return take;
}

// Not taking while the trick is the opponents': the card that gives least away, without
// leaving a ten or king alone when an opponent holds the ace or ten above it.
TCard letgo(const TChoice& ch, const THand& lose, const THand& l) {
  TCard c = giveaway(ch, lose);
  if (c.rank == typen::rJack) {
    const TCard d = skat_1::weakestcard(lose);
    if (d.rank != typen::r10 && d.rank != typen::rAce) c = d;
  }
  if (skat_1::istrump(c)) return c;
  const THand same = cardsof(lose, c.suit);
  const bool guard = skat_1::contains(same, skat_1::makecard(typen::r10, c.suit)) ||
                     skat_1::contains(same, skat_1::makecard(typen::rKing, c.suit));
  if (same.anz != 2 || !guard) return c;
  if (!skat_1::opponentholds(ch.seat, skat_1::makecard(typen::rAce, c.suit)) &&
      !skat_1::opponentholds(ch.seat, skat_1::makecard(typen::r10, c.suit)))
    return c;
  THand d = l;
  skat_1::dropsuit(d, c.suit);
  if (d.anz > 0 && points(giveaway(ch, d)) < 4) c = giveaway(ch, d);
  return c;
}

}  // namespace

void mithint(TChoice& ch) {
  if (skat_1::isnullorramsch()) {
    followlow(ch);
    return;
  }
  ch.partnerwins = false;
  if (!isdeclarer(ch) && ch.partner != 0) {
    ch.partnerwins = skat_1::contains(dealtcards(ch.partner), ch.w);
    if (ch.second && ch.partner == ch.p2 && !ch.w.sameas(ch.k1)) ch.partnerwins = false;
  }
  skat_1::checkcard(ch.w, "spielta.mithint.wink");
  THand l = ch.l, win, lose;
  skat_1::winhand(l, ch.w, win);
  skat_1::loosehand(l, ch.w, lose);
  keepace(ch, win, l);
  if (wantstrick(ch, win, lose)) {
    ch.c = skat_1::mostpoints(win);
    if (!anybeats(ch.x1, ch.c) && !anybeats(ch.x2, ch.c)) ch.c = climb(ch, win);
  } else if (ch.partnerwins) {
    ch.c = skat_1::mostpoints(lose);
    THand above;
    if (ch.declarer >= 1 && ch.declarer <= 3) skat_1::winhand(handof(ch.declarer), ch.c, above);
    if (skat_1::istrump(ch.c) && 1 + above.anz < skat_1::countsuit(handof(ch.seat), typen::sTrumps))
      ch.c = climb(ch, lose);
  } else {
    ch.c = letgo(ch, lose, l);
  }
}

TCard giveaway(const TChoice& ch, const THand& s) {
  if (s.anz < 1) return TCard{};
  const THand opp = opponents(ch);
  const auto beaten = [&opp](TCard c) {
    THand out;
    skat_1::beatenby(opp, c, out);
    return int(out.anz);
  };
  TCard kept = s.k[1];
  int e = beaten(kept);
  for (int i = 2; i <= s.anz; ++i) {
    const TCard c = s.k[i];
    const int n = beaten(c);
    const bool high = c.rank == typen::r10 || c.rank == typen::rAce;
    if (n < e || (n == e && c.rank < kept.rank) || (n == e + 1 && high && c.rank < kept.rank)) {
      kept = c;
      e = n;
    }
  }
  return kept;
}

TCard climb(const TChoice& ch, const THand& s) {
  const central::TSkatBlock& b = skat::block();
  TCard best = skat_1::mostpoints(s);
  if (s.anz < 1) return best;
  if (!skat_1::istrump(ch.w) && !skat_1::istrump(s.k[1])) {
    THand sa = cardsof(s, ch.w.suit);
    skat_1::removecard(sa, best);
    const THand sb = cardsof(ch.n1, ch.w.suit), sc = cardsof(ch.n2, ch.w.suit);
    if (sa.anz > 0 && sb.anz > 0 && sc.anz > 0 && skat_1::beats(skat_1::bestcard(sb), skat_1::bestcard(sa)) &&
        skat_1::beats(skat_1::bestcard(sc), skat_1::bestcard(sa)) && skat_1::trickpoints(s) <= 20)
      best = skat_1::weakestcard(s);
  }
  if (skat_1::istrump(s.k[1])) best = skat_1::weakestcard(s);
  // Cards already gone, in the trick the partner wins, or in the partner's hand do not
  // separate the seat's cards: the winner climbs past them.
  const auto gone = [&](TCard d) {
    return skat_1::contains(b.spielerstiche, d) || skat_1::contains(b.gegnerstiche, d) ||
           (ch.partnerwins && skat_1::contains(b.stich, d)) ||
           (!isdeclarer(ch) && ch.partner != 0 && skat_1::contains(handof(ch.partner), d));
  };
  TCard d = nexthigher(best);
  bool moved = false;
  while (true) {
    while (gone(d) && !nexthigher(d).sameas(d)) {
      d = nexthigher(d);
      moved = true;
    }
    if (skat_1::contains(s, d) && points(d) >= points(best)) {
      best = d;
      d = nexthigher(d);
      moved = true;
    }
    if (nexthigher(d).sameas(d) || !moved) break;
    moved = false;
  }
  return best;
}

}  // namespace skatki
