// The Skat computer player's card: the working values of a choice (the seats, the real hands
// and two estimated hands of the cards the seat cannot see), the lead in suit games and Grand
// and in Null and Ramsch, and the follow: taking the trick or not, and which card.
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "core/glu.h"
#include "core/gtool.h"
#include "games/skat/skat_cards.h"
#include "games/skat/skat_flow.h"
#include "games/skat/skatki.h"
#include "games/skat/skatki_sets.h"
#include "platform/sys/log.h"

namespace skatki {

namespace {

void addto(THand& h, TCard c) { skat_1::handaddk(h, c); }

// The estimated hands: a defender in a suit game or Grand gives the declarer a few of the
// unseen trumps first; the pairs of each plain suit are split, the rest goes to the shorter.
void estimate(TChoice& ch, THand u) {
  const central::TSkatBlock& b = skat::block();
  if (!skat_1::isnullorramsch() && ch.seat != ch.declarer && ch.partner != 0) {
    // Only a defender gets here, so the declarer is p1 or p2 and the drawn trumps go into that
    // seat's estimated hand.
    const int t = skat_1::countsuit(u, typen::sTrumps);
    if (t > 0) {
      // k is how many of the t unseen trumps the declarer gets. Bid above 24: none of one, one of
      // two to four, and lround(7 / 3.0) = 2 of seven. Otherwise: one of up to three, two of four,
      // and lround(7 / 2.5) = 3 of seven.
      int k = t <= 3 ? 1 : 0;
      if (b.sk.gereizt > 24) {
        if (t == 4) k = 1;
        if (t > 4) k = int(std::lround(t / 3.0));
        if (t == 1) k = 0;
      } else {
        if (t == 4) k = 2;
        if (t > 4) k = int(std::lround(t / 2.5));
      }
      // At least one unseen card stays for the split below: a single unseen trump is not drawn
      // even when k was 1.
      if (u.anz <= k) k = u.anz - 1;
      THand trumps = cardsof(u, typen::sTrumps);
      THand& est = ch.declarer == ch.p1 ? ch.x1 : ch.x2;
      for (int i = 0; i < k && trumps.anz > 0; ++i) {
        const TCard c = skat_1::drawrandom(trumps);
        addto(est, c);
        // A drawn trump must leave u, or the split below would deal it a second time.
        skat_1::removecard(u, c);
      }
    }
  }
  // The shuffle makes it random which card of a pair goes to which hand; u is a copy, so the
  // caller's set keeps its order.
  skat_1::shufflehand(u);
  for (int s = 1; s <= 4; ++s)
    while (skat_1::countsuit(u, s) >= 2) {
      const THand two = cardsof(u, s);
      addto(ch.x1, two.k[1]);
      addto(ch.x2, two.k[2]);
      skat_1::removecard(u, two.k[1]);
      skat_1::removecard(u, two.k[2]);
    }
  for (int i = 1; i <= u.anz; ++i) {
    // Leftover cards even out the hands: with three cards in x1 and two in x2 the next goes to x2,
    // and equal hands are decided at random. Trumps drawn for the declarer count in these lengths.
    const bool first = ch.x1.anz != ch.x2.anz ? ch.x1.anz < ch.x2.anz : gtool::gamerandom().real() < 0.5;
    addto(first ? ch.x1 : ch.x2, u.k[i]);
  }
  // An open game shows the declarer's cards to the defenders.
  if (b.sk.ansage == 5 && ch.seat != ch.declarer && ch.partner != 0) {
    // With rum set both real hands are taken over. Otherwise only the declarer's is exact, and the
    // partner's estimate also holds the skat.
    if (b.sk.rum) {
      ch.x1 = ch.n1;
      ch.x2 = ch.n2;
    } else {
      THand partnerskat;
      skat_1::handunion(handof(ch.partner), b.skat, partnerskat);
      (ch.declarer == ch.p1 ? ch.x1 : ch.x2) = handof(ch.declarer);
      (ch.partner == ch.p1 ? ch.x1 : ch.x2) = partnerskat;
    }
  }
}

// Playing second: the next seat's card is predicted from its real legal cards.
void predict(TChoice& ch) {
  const THand& trick = skat::block().stichfolge;
  THand f;
  seatlegal(ch.p1, f);
  // wantstrick adds the points of m to those of the led card to judge what the trick is worth.
  ch.m = skat_1::lowestrank(f);
  ch.k1 = trick.k[1];
  skat_1::checkcard(ch.k1, "spielta(noch=1).wink");
  TCard pred = f.anz > 0 ? f.k[1] : ch.k1;
  THand win1, lose1;
  skat_1::winhand(f, ch.k1, win1);
  skat_1::loosehand(f, ch.k1, lose1);
  if (skat_1::isnullorramsch()) {
    // In these games p1 is taken to win the trick whenever it can, with its weakest winning card.
    pred = win1.anz > 0 ? skat_1::weakestcard(win1) : lose1.anz > 0 ? skat_1::weakestcard(lose1) : pred;
    ch.w = win1.anz > 0 ? pred : ch.k1;
  } else if (win1.anz > 0) {
    pred = skat_1::bestcard(win1);
    if (ch.p1 == ch.partner) {
      // A partner is expected to take over a led card of ten points or more with its weakest
      // winner; on a cheaper lead it stays below if it can. An opponent is expected to play its
      // best winner.
      if (points(ch.k1) >= 10)
        pred = skat_1::weakestcard(win1);
      else
        pred = skat_1::weakestcard(lose1.anz > 0 ? lose1 : win1);
    }
    // A partner's predicted card may be a losing one, in which case the led card still wins.
    ch.w = skat_1::beats(ch.k1, pred) ? ch.k1 : pred;
  } else {
    ch.w = ch.k1;
  }
  ch.k2 = pred;
  ch.second = true;
}

// The defender's lead in Null and Ramsch when no rule chose: the lowest of its suits' lowest
// cards (suits it lacks are skipped).
TCard lowestofsuits(const THand& l) {
  TCard c{};
  for (int s = 1; s <= 4; ++s) {
    const THand cards = cardsof(l, s);
    if (cards.anz == 0) continue;
    const TCard b = skat_1::bestcard(cards);
    if (isnone(c) || skat::rangfolge(b) > skat::rangfolge(c)) c = b;
  }
  return c;
}

}  // namespace

// The played cards are matched by their tag, the seat that played them. mithint relies on them to
// see that the winning card on the table came from the partner, whose hand no longer holds it.
THand dealtcards(int seat) {
  const central::TSkatBlock& b = skat::block();
  THand h;
  const THand& held = handof(seat);
  for (int i = 1; i <= held.anz; ++i) addto(h, held.k[i]);
  for (const THand* played : {&b.gespielt, &b.stichfolge})
    for (int i = 1; i <= played->anz; ++i)
      if (played->k[i].tag == seat) addto(h, played->k[i]);
  return h;
}

TChoice prepare(int seat, int position) {
  const central::TSkatBlock& b = skat::block();
  for (int s = 1; s <= 3; ++s) skat::flow::handrecord(s);
  TChoice ch;
  ch.seat = seat;
  ch.position = position;
  seatlegal(seat, ch.l);
  ch.p1 = skat::flow::seatafter(seat, 1);
  ch.p2 = skat::flow::seatafter(seat, 2);
  ch.declarer = b.skspiel.spieler;
  // The partner stays 0 when the seat is itself the declarer or neither other seat is; later code
  // tests for 0 before it uses the partner.
  if (ch.declarer == ch.p1)
    ch.partner = ch.p2;
  else if (ch.declarer == ch.p2)
    ch.partner = ch.p1;
  ch.n1 = handof(ch.p1);
  ch.n2 = handof(ch.p2);
  THand u;
  skat_1::unseencards(seat, ch.n1, ch.n2, u);
  const bool empty = u.anz == 0;
  estimate(ch, u);
  // This is only a report; the choice goes on with the empty estimate.
  if (position == 2 && empty && (ch.x1.anz == 0 || ch.x2.anz == 0)) sys::report("Skat-Computerspieler: UBEKANZ1/2=0");
  return ch;
}

TCard spielta(int seat) {
  TChoice ch = prepare(seat, skat::block().skspiel.stichpos);
  if (ch.position == 2) {
    ch.l = handof(seat);
    if (!skat_1::isnullorramsch()) return vorhand(ch);
    // In Null and Ramsch the rules come first, then a defender's lowest card by suits, and last
    // the best card of the hand.
    TCard c = nulllead(ch.l, ch.n1, ch.n2, seat, ch.partner, ch.declarer);
    if (isnone(c) && seat != ch.declarer) c = lowestofsuits(ch.l);
    if (isnone(c)) c = skat_1::bestcard(ch.l);
    return c;
  }
  if (ch.position == 1) {
    // mithint needs k1, k2, w and second, so they must be set before it runs, here by prediction
    // and below from the two cards on the table.
    predict(ch);
  } else {
    const THand& trick = skat::block().stichfolge;
    ch.k1 = trick.k[1];
    ch.k2 = trick.k[2];
    ch.w = skat_1::beats(ch.k2, ch.k1) ? ch.k2 : ch.k1;
    ch.second = false;
  }
  mithint(ch);
  return ch.c;
}

TCard vorhand(const TChoice& ch) {
  const THand& l = handof(ch.seat);
  TCard best{};
  int priority = 0;
  const bool othertrumps = skat_1::countsuit(ch.n1, typen::sTrumps) > 0 || skat_1::countsuit(ch.n2, typen::sTrumps) > 0;
  // Each rule proposes a card with a priority, and at equal priority the earlier suit stays.
  // Trumps come last.
  for (int s : {1, 2, 3, 4, int(typen::sTrumps)}) {
    if (skat_1::countsuit(l, s) == 0) continue;
    const THand a = cardsof(l, s), b = cardsof(ch.n1, s), c = cardsof(ch.n2, s);
    const TCard ak1 = skat_1::bestcard(a), ak2 = skat_1::bestcard(b), ak3 = skat_1::bestcard(c);
    for (const auto& [set, card, tag] : {std::tuple{&a, ak1, "vorhand.ak1"}, std::tuple{&b, ak2, "vorhand.ak2"},
                                         std::tuple{&c, ak3, "vorhand.ak3"}})
      if (set->anz > 0) skat_1::checkcard(card, tag);
    if (a.anz > 0 && b.anz == 0 && c.anz == 0 && !trump(ak1) && priority < 20) {
      best = ak1;
      priority = 20;
    }
    // This rule does not test the priority, so leading the top trump replaces a plain card chosen
    // at 20. Three trumps against two and one qualify if the best of them beats both others' best.
    if (a.anz > 0 && trump(ak1) && a.anz >= b.anz && a.anz >= c.anz && (b.anz == 0 || skat_1::beats(ak1, ak2)) &&
        (c.anz == 0 || skat_1::beats(ak1, ak3)) && (b.anz > 0 || c.anz > 0 || l.anz == a.anz)) {
      best = ak1;
      priority = 20;
    }
    const bool top = (b.anz == 0 || skat_1::winsu2(ak1, ak2)) && (c.anz == 0 || skat_1::winsu2(ak1, ak3)) &&
                     !(ak1.rank == typen::rJack && !trump(ak2) && !trump(ak3));
    if (a.anz > 0 && top && priority < 10) {
      best = ak1;
      priority = 10;
    }
    // Once neither other seat has a trump, a top card cannot be trumped, so it outranks the other
    // rules.
    if (a.anz > 0 && top && priority < 30 && !othertrumps) {
      best = ak1;
      priority = 30;
    }
  }
  if (isnone(best)) {
    best = skat_1::lowestrank(l);
    if (best.rank == typen::rJack) {
      const TCard d = skat_1::weakestcard(l);
      if (d.rank != typen::r10 && d.rank != typen::rAce) best = d;
    }
  }
  // The declarer leads the lowest jack of its unbroken run from the top one chosen.
  if (ch.seat == ch.declarer && best.rank == typen::rJack) {
    const THand& gone = skat::block().gespielt;
    TCard cur = best;
    while (true) {
      // Jacks already played do not break the run: from the clubs jack, with spades gone and
      // hearts held, the walk reaches hearts and stops if diamonds is neither held nor gone.
      const TCard d = nextlower(cur);
      if (d.sameas(cur) || !(skat_1::contains(l, d) || skat_1::contains(gone, d))) break;
      cur = d;
    }
    // The walk may end on a played card; then the card chosen first stays.
    if (skat_1::contains(l, cur)) best = cur;
  }
  // Now and then an ace is underled when both others can follow twice.
  if (best.rank == typen::rAce && skat_1::countsuit(ch.n1, best.suit) >= 2 && skat_1::countsuit(ch.n2, best.suit) >= 2) {
    const TCard low = skat_1::lowestrank(cardsof(l, best.suit));
    // From ace, king and nine the nine is led about half the time; from ace and king the ace
    // stays.
    if (!isnone(low) && low.rank <= typen::r9 && gtool::gamerandom().real() < 0.5) best = low;
  }
  return best;
}

TCard nulllead(const THand& l, const THand& n1, const THand& n2, int seat, int partner, int declarer) {
  TCard r{};
  if (seat == declarer) {
    std::vector<TCard> w;
    for (int i = 1; i <= l.anz; ++i) {
      const TCard c = l.k[i];
      for (const THand* other : {&n1, &n2}) {
        const THand s = cardsof(*other, suitof(c));
        // winsu(a, b) means that b takes the trick over a, as followlow uses it. A card can enter
        // w twice, once for each other hand.
        if (s.anz > 0 && skat_1::winsu(c, skat_1::bestcard(s))) w.push_back(c);
      }
    }
    if (!w.empty()) r = w.back();
    const auto neighbour = [&l](TCard c) {
      // At the ace and the seven the neighbour functions return the card itself, so the rank must
      // differ or the card would count as its own neighbour.
      const TCard up = nexthigher(c), down = nextlower(c);
      return (skat_1::contains(l, up) && up.rank != c.rank) ||
             (skat_1::contains(l, down) && down.rank != c.rank && c.rank >= 1 && c.rank <= 3);
    };
    for (TCard c : w)
      if (neighbour(c)) r = c;
    // The later loops override the earlier ones, and within a loop the last match stays. A seven
    // or eight that is alone, or one of two with a neighbour, thus goes first.
    for (TCard c : w) {
      const int n = skat_1::countsuit(l, c.suit);
      if (c.rank <= typen::r8 && (n == 1 || (n == 2 && neighbour(c)))) r = c;
    }
    return r;
  }
  for (int i = 1; i <= l.anz; ++i) {
    const TCard c = l.k[i];
    TCard e = c;
    if (partner >= 1 && partner <= 3) {
      const THand p = cardsof(handof(partner), suitof(c));
      // If the partner's best card of the suit would take over c, that card is what the declarer
      // has to stay under.
      if (p.anz > 0 && skat_1::winsu(c, skat_1::bestcard(p))) e = skat_1::bestcard(p);
    }
    if (declarer >= 1 && declarer <= 3) {
      const THand d = cardsof(handof(declarer), suitof(e));
      // c is chosen when the declarer's best card of the suit does not stay under e. A suit the
      // declarer lacks yields no card, and the last match stays.
      if (d.anz > 0 && !skat_1::winsu(skat_1::bestcard(d), e)) r = c;
    }
  }
  return r;
}

}  // namespace skatki
