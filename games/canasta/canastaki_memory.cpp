// What the Canasta computer player knows and weighs: the cards a seat is known to hold, has
// discarded or drew, how urgent it is to lay out, and which card to discard.
#include <algorithm>
#include <cmath>

#include "core/central.h"
#include "core/controller.h"
#include "core/glu.h"
#include "core/gtool.h"
#include "core/skat_1.h"
#include "games/canasta/canasta.h"
#include "games/canasta/canastaki.h"

namespace canastaki {

namespace {

using central::cg;
namespace cn = canasta;

// Reads the count from the table as it stands, so urgency, wildterm and choosediscard see the
// cards before the current move is carried out.
int cardsin(int stack) { return glu::stacks()[stack].anz; }
bool validseat(int seat) { return seat >= 1 && seat <= 6; }

// A full memory forgets its oldest card.
void keep(THand& h, TCard c) {
  // Hands count from 1, so slot 1 goes first; without this the full hand would have no room for
  // the new card.
  if (h.anz >= typen::maxhand) skat_1::removeat(h, 1);
  skat_1::handaddk(h, c);
}

// Twos, threes and jokers say nothing about a seat's wishes.
bool telling(TCard c) { return c.rank != typen::r2 && c.rank != typen::r3 && c.rank != typen::rJoker; }

int rankcount(const THand& h, int rank) { return skat_1::countrank(h, rank); }

// The steps of a score table: `points` for each threshold that n reaches.
int steps(int n, std::initializer_list<int> thresholds, int points) {
  // Points add up over the thresholds: with n = 5, thresholds 2 to 9 and 50 points, four are
  // reached and the sum is 200.
  int sum = 0;
  for (int t : thresholds) sum += n >= t ? points : 0;
  return sum;
}

// A single wild card anywhere in the pile is enough, not just one on top; the alwaysfrozen setting
// makes even an empty pile count as frozen.
bool pilefrozen() {
  const typen::TSpieler& p = glu::stacks()[cn::pile];
  bool wild = cn::block().alwaysfrozen != 0;
  for (int i = 1; i <= p.anz; ++i) wild = wild || cn::iswildcard(p.slot[i].card);
  return wild;
}

// The pile, and a meld of the next side of the card's rank: what would the next seat gain.
int meldterms(const THand& meld, int rank) {
  // d counts natural cards of the rank and w wild cards, first in the pile, then in the meld. The
  // two tests below stack, as whatever passes the first passes the second. A natural meld of five
  // with one more in the pile gives d = 6 and 400 + 600 = 1000; a meld of six gives d = 7 and
  // 2800.
  const typen::TSpieler& p = glu::stacks()[cn::pile];
  int d = 0, w = 0;
  for (int i = 1; i <= p.anz; ++i) {
    d += p.slot[i].card.rank == rank ? 1 : 0;
    w += cn::iswildcard(p.slot[i].card) ? 1 : 0;
  }
  int mw = 0;
  for (int i = 1; i <= meld.anz; ++i) mw += cn::iswildcard(meld.k[i]) ? 1 : 0;
  d += meld.anz - mw;
  w += mw;
  const bool natural = mw == 0;
  int score = 0;
  if (d + w >= 7 && d >= 4) score += 800 + (d >= 7 && natural ? 1000 : 0);
  if (d + w >= 6 && d >= 3) score += 400 + (d >= 6 && natural ? 600 : 0);
  return score;
}

// The melds of the next seat's side as choosediscard weighs them: each meld's rank, read from
// the table once a discard (every card of the hand asks for them), and what the pile and the
// meld would give the next side, worked out when a card of its rank first asks.
class NextMelds {
 public:
  explicit NextMelds(int next) : ids_(cn::sidemeldids(next)) {
    for (int m = 0; m < ids_.anz; ++m) rank_[m] = cn::tablemeldrank(ids_.id[m]);
  }
  int count() const { return ids_.anz; }
  int rank(int m) const { return rank_[m]; }
  int terms(int m) {
    // The result stays valid because neither the pile nor the melds change while one discard is
    // chosen; a new NextMelds is needed for the next discard.
    if (!known_[m]) {
      terms_[m] = meldterms(cn::meldcards(ids_.id[m]), rank_[m]);
      known_[m] = true;
    }
    return terms_[m];
  }

 private:
  central::TMeldIds ids_;
  int rank_[central::maxmelds] = {};
  int terms_[central::maxmelds] = {};
  bool known_[central::maxmelds] = {};
};

// A wild card is kept the more, the fewer cards the own side holds against the others.
int wildterm(int seat, bool frozen) {
  int c = 0, u = 0, d = 0, t = 0;
  for (int s = 1; s <= cn::playercount(); ++s) {
    if (cn::sameteam(s, seat)) {
      c += cardsin(s);
      ++u;
    } else {
      d += cardsin(s);
      ++t;
    }
  }
  // max keeps the division defined when the other side holds no cards. The base of 50 or -50 is
  // taken from the plain ratio, before the short hands and a frozen pile shift f.
  double f = double(c) / double(std::max(d, 1));
  int score = f > 1 ? -50 : 50;
  if (t > 0 && double(d) / t <= 3) f += 1;
  if (u > 0 && double(c) / u <= 3) f -= 1;
  if (frozen) f -= 0.5;
  static constexpr struct {
    double at;
    bool orequal;
    int points;
  } table[] = {{2.5, true, -450}, {2.3, true, -400}, {2.1, true, -350}, {1.9, true, -300}, {1.7, false, -250},
               {1.55, false, -200}, {1.4, false, -150}, {1.25, false, -100}, {1.1, false, -50}};
  // The first row that fits wins, so the rows must stay in falling order. Own 20 cards against 8
  // give f = 2.5 and, with no shift, -50 - 450 = -500.
  for (const auto& row : table)
    if (row.orequal ? f >= row.at : f > row.at) return score + row.points;
  return score;
}

// Rates one card of the strongest player; the lowest score is discarded. Added points mean the
// card is worth keeping or would help the next seat, subtracted points make it a good card to
// throw.
int proscore(int seat, const THand& hand, const cn::TRankCount& held, NextMelds& melds, int i, int next, int piled,
             bool frozen) {
  const TCard c = hand.k[i];
  const int r = c.rank;
  const bool natural = !cn::iswildcard(c) && !cn::isblackthree(c);
  int score = 0;
  if (cn::isblackthree(c)) {
    // A black three gets cheaper to throw as the pile grows, 50 for each card up to seven, and
    // further for each spare one in the hand: two threes and a pile of three give -150 - 50.
    score -= steps(piled, {1, 2, 3, 4, 5, 6, 7}, 50);
    int threes = 0;
    for (int j = 1; j <= hand.anz; ++j) threes += cn::isblackthree(hand.k[j]) ? 1 : 0;
    score -= threes >= 4 ? 150 : threes == 3 ? 100 : threes == 2 ? 50 : 0;
  }
  if (natural) {
    for (int m = 0; m < melds.count(); ++m) {
      if (melds.rank(m) != r) continue;
      // On a frozen pile a matching meld of the next side lowers the score by 200 instead of
      // raising it, and the worth of that meld is not asked for.
      if (frozen) {
        score -= 200;
        continue;
      }
      // With a pile of four this adds 200 + 100 + 150 = 450, before what meldterms says the meld
      // would gain.
      score += 200 + (piled >= 1 ? 100 : 0) + steps(piled, {2, 3, 4, 5, 6, 7, 8, 9}, 50) + steps(piled, {10, 15}, 100);
      score += melds.terms(m);
    }
  }
  // Cards the next seat is known to hold make their rank dangerous. One known card and a pile of
  // five on an open pile add 100 + 100 + 200 = 400, two known cards 500.
  const int known = rankcount(knowncards(next), r);
  if (known == 1)
    score += 100 + (frozen ? 100 : 0) + (piled >= 1 ? 100 : 0) + steps(piled, {2, 3, 4, 5, 7, 10, 15}, 50);
  else if (known >= 2)
    score += 200 + (frozen ? 200 : 0) + (piled >= 1 ? 100 : 0) + steps(piled, {2, 3, 4, 5, 6, 7, 8, 9}, 50) +
             steps(piled, {10, 15}, 100);
  if (natural) {
    const THand& drawn = stockdraws(next);
    bool recent = false;
    // The tag is the round of the draw, set by observemove; in round 9 draws from round 3 on count
    // as recent.
    for (int j = 1; j <= drawn.anz; ++j) recent = recent || (drawn.k[j].rank == r && drawn.k[j].tag >= cn::roundno() - 6);
    if (recent) score -= 200;
  }
  if (natural && held.of(r) >= 2) score += 400;
  score += cn::cardpoints(c);
  if (cn::iswildcard(c)) score += 250 - (r == typen::r2 ? 10 : 0) + wildterm(seat, frozen);
  // This comes on top of the 400 for a pair, so natural sets are held more firmly the larger they
  // are: three cards make 510 together, four 620, five 820.
  score += steps(held.of(r), {3, 4}, 110) + (held.of(r) >= 5 ? 200 : 0);
  const int discarded = rankcount(discardedranks(next), r);
  score -= discarded >= 2 ? 150 : discarded == 1 ? 100 : 0;
  return score;
}

// The simpler rating for the weaker players, also with the lowest score discarded. It leaves out
// what is known of the next seat's hand, and without `normal` its melds too.
int plainscore(const THand& hand, const cn::TRankCount& held, NextMelds& melds, int i, bool normal) {
  const TCard c = hand.k[i];
  const int r = c.rank;
  const bool natural = !cn::iswildcard(c) && !cn::isblackthree(c);
  int score = cn::isblackthree(c) ? -100 : 0;
  if (normal && natural)
    for (int m = 0; m < melds.count(); ++m)
      if (melds.rank(m) == r) score += 200 + melds.terms(m);
  if (natural && held.of(r) >= 2) score += 400;
  score += cn::cardpoints(c);
  // The spread is 100 points with `normal` and 300 without, so chance alone does not outweigh the
  // 400 that protect a pair. Each call draws a new number, and rating a card twice can give two
  // results.
  const double noise = (gtool::gamerandom().real() - 0.5) * (normal ? 100.0 : 300.0);
  return score + int(std::nearbyint(noise));
}

}  // namespace

// The clamp keeps a wrong seat number inside the array: it lands on entry 0 or 6 instead of
// reading past the end.
THand& knowncards(int seat) { return cg().gs.memohand[1][std::clamp(seat, 0, 6)]; }
THand& discardedranks(int seat) { return cg().gs.memohand[2][std::clamp(seat, 0, 6)]; }
THand& stockdraws(int seat) { return cg().gs.memohand[3][std::clamp(seat, 0, 6)]; }

// Must run while the cards still lie in the pile, since it copies them from the table into the
// seat's known hand.
void rememberpile(int seat) {
  const typen::TSpieler& p = glu::stacks()[cn::pile];
  for (int i = 1; i <= p.anz; ++i) keep(knowncards(seat), p.slot[i].card);
}

void forgetcard(int seat, TCard c) {
  THand& known = knowncards(seat);
  for (int i = 1; i <= known.anz; ++i)
    if (known.k[i].sameas(c)) {
      // Several packs hold equal cards, so just one copy is forgotten per call. The loop ends here
      // because the removal shifts the places behind it.
      skat_1::removeat(known, i);
      return;
    }
}

void rememberdiscard(int seat, TCard c) {
  THand& ranks = discardedranks(seat);
  if (telling(c)) keep(ranks, c);
  // What the seat still holds, or its side has melded, it did not throw away for good.
  const THand& known = knowncards(seat);
  // Relies on forgetcard having run first for the same card. Otherwise the discarded card's own
  // entry would wipe its rank here; as it is, the rank goes only if another card of it is still
  // known.
  for (int i = 1; i <= known.anz; ++i) skat_1::droprank(ranks, known.k[i].rank);
  const central::TMeldIds ids = cn::sidemeldids(seat);
  for (int m = 0; m < ids.anz; ++m) skat_1::droprank(ranks, cn::tablemeldrank(ids.id[m]));
}

int urgency(int seat) {
  const int strength = cn::seatstrength(seat);
  const int n = cn::playercount();
  int u = 0;
  for (int s = 1; s <= n; ++s) {
    // Other seats without a canasta add nothing, however few cards they hold.
    if (s == seat || !cn::hascanasta(s)) continue;
    const int c = cardsin(s);
    // One card gives 25, three give 15 and five give 5. For strength 3 these double, plus 5 up to
    // eight cards, so a single seat with five cards already makes 15 and passes the limit of 9.
    const int once = (c <= 3 ? 10 : 0) + (c <= 1 ? 10 : 0) + (c <= 5 ? 5 : 0);
    u += strength == 3 ? 2 * once + (c <= 8 ? 5 : 0) : once;
  }
  const int stock = cardsin(cn::stock);
  // A stock about to run out overrides the sum. With four seats that means under four cards, and
  // for strength 3 under six.
  if (stock < n || (strength == 3 && stock < int(std::nearbyint(1.5 * n)))) u = 100;
  if (strength == 2) {
    // The two draws are separate and the second has the last word: a fifth of the time the result
    // is 0, even with a nearly empty stock.
    if (gtool::gamerandom().real() < 0.05) u = 100;
    if (gtool::gamerandom().real() < 0.2) u = 0;
  } else if (strength == 1) {
    if (gtool::gamerandom().real() < 0.1) u = 100;
    if (gtool::gamerandom().real() < 0.4) u = 0;
  }
  return u;
}

TAnalysis analysehand() {
  const int seat = cg().gs.akspieler;
  TAnalysis a;
  // The hand as handof reads it, into the analysis' own new set.
  if (validseat(seat)) {
    const typen::TSpieler& s = glu::stacks()[seat];
    for (int i = 1; i <= s.anz; ++i) {
      TCard c = s.slot[i].card;
      // The tag keeps the slot in the hand, so a card picked from the analysis can still be found
      // on the table.
      c.tag = uint16_t(i);
      skat_1::handaddk(a.hand, c);
    }
  }
  for (int i = 1; i <= a.hand.anz; ++i) {
    a.twos += a.hand.k[i].rank == typen::r2 ? 1 : 0;
    a.jokers += a.hand.k[i].rank == typen::rJoker ? 1 : 0;
  }
  a.wild = a.twos + a.jokers;
  // The ranks the side has melded, read once from the table.
  bool melded[16] = {};
  const central::TMeldIds ids = cn::sidemeldids(seat);
  for (int m = 0; m < ids.anz; ++m) {
    const int rank = cn::tablemeldrank(ids.id[m]);
    if (rank >= 0 && rank < 16) melded[rank] = true;
  }
  const cn::TRankCount held(a.hand);
  for (int rank = typen::r7; rank <= typen::r6; ++rank) {
    if (rank == typen::r2 || rank == typen::r3 || melded[rank]) continue;
    const int n = held.of(rank);
    // Ties go to the rank that comes later in the enum order. Without n > 0 an unheld rank would
    // match the starting count of 0 and be named as best.
    if (n > 0 && n >= a.bestcount) {
      a.bestrank = rank;
      a.bestcount = n;
    }
  }
  // Weaker players roll dice in urgency, so a second analysis of the same hand can differ here.
  a.urgency = urgency(seat);
  return a;
}

int choosediscard() {
  const int seat = cg().gs.akspieler;
  const THand hand = cn::handof(seat);
  const int strength = cn::seatstrength(seat);
  const int next = cn::nextplayer(seat);
  const int piled = cardsin(cn::pile);
  // Only proscore takes this value, so the pile is not searched for the other strengths.
  const bool frozen = strength == 3 && pilefrozen();
  const cn::TRankCount held(hand);
  NextMelds melds(next);
  // An empty hand skips the loop and returns place 1, so the caller has to make sure there is a
  // card to discard.
  int best = 1, lowest = 0;
  for (int i = 1; i <= hand.anz; ++i) {
    const int score = strength == 3 ? proscore(seat, hand, held, melds, i, next, piled, frozen)
                                    : plainscore(hand, held, melds, i, strength == 2);
    // The first card sets the mark, whatever its sign; the strict comparison then keeps the
    // earliest of equal scores.
    if (i == 1 || score < lowest) {
      best = i;
      lowest = score;
    }
  }
  return best;
}

namespace {

// The seat on turn remarks on a pile it takes, on its last card and on a canasta it completes.
void remark(int type, int res_i, int res_ii) {
  if (!central::soundcontainer()) return;
  const central::TGameState& g = cg().gs;
  const int seat = g.akspieler;
  const int held = glu::stacks()[seat].anz;
  const THand& sel = g.bl.selhand;
  const int piled = glu::stacks()[cn::pile].anz;
  if (type == central::mtpick && res_i == cn::pile) {
    if (piled > 2) cn::comment(4, seat, piled);
    return;
  }
  const bool layoff = type == central::mtpick && res_i == cn::table;
  const bool newmeld = type == central::mtbutton && res_ii == cn::ansmeld;
  // The selected cards still count in `held` here: five held and four selected leave one card.
  if ((layoff || (newmeld && sel.anz > 1)) && held - sel.anz == 1) cn::comment(1, seat, 0);
  if (g.substep != 3) return;
  bool canasta = newmeld && sel.anz > 6;
  const int meld = layoff && res_ii >= 1 && res_ii <= glu::stacks()[cn::table].anz
                       ? glu::stacks()[cn::table].slot[res_ii].pos.meldid
                       : 0;
  if (meld != 0) {
    const int cards = cn::meldsize(meld);
    // A meld that already has seven cards brings no second remark. Five on the table and two
    // selected reach seven; six count as complete without a look at the selection.
    canasta = cards < 7 && (cards == 6 || cards + sel.anz >= 7);
  }
  if (canasta) cn::comment(10, seat, 0);
}

}  // namespace

// Has to be called before the move changes the table: it reads the card to be discarded from its
// hand slot, the drawn card from the top of the stock and the pile while it still lies there.
void observemove(int type, int res_i, int res_ii) {
  const central::TGameState& g = cg().gs;
  if (g.phase != central::kPhasePlay || (central::screenmode() != 1 && central::screenmode() != 2)) return;
  const int seat = g.akspieler;
  if (!validseat(seat)) return;
  const typen::TSpieler& hand = glu::stacks()[seat];
  const THand& sel = g.bl.selhand;
  remark(type, res_i, res_ii);
  if (type == central::mtpick && res_i == cn::pile) {
    rememberpile(seat);
  } else if (type == central::mtpick && res_i == cn::stock) {
    const typen::TSpieler& st = glu::stacks()[cn::stock];
    if (st.anz > 0) {
      TCard c = st.slot[st.anz].card;
      if (!cn::iswildcard(c) && !cn::isblackthree(c)) {
        // The lower bound matters because a negative round would wrap to a huge tag and pass as a
        // recent draw in proscore.
        c.tag = uint16_t(std::max(0, cn::roundno()));
        keep(stockdraws(seat), c);
      }
    }
  } else if (type == 5 && res_i == cn::table) {
    // A card taken back from the table was seen by all, so it counts as known again.
    if (res_ii >= 1 && res_ii <= hand.anz) keep(knowncards(seat), hand.slot[res_ii].card);
  } else if (type == central::mtcard) {
    if (res_ii >= 1 && res_ii <= hand.anz) {
      // Forgetting comes first, because rememberdiscard drops the ranks the seat is still known to
      // hold.
      forgetcard(seat, hand.slot[res_ii].card);
      rememberdiscard(seat, hand.slot[res_ii].card);
    }
  } else if (type == central::mtpick && res_i == cn::table) {
    for (int i = 1; i <= sel.anz; ++i) forgetcard(seat, sel.k[i]);
  } else if (type == central::mtbutton && res_ii == cn::ansmeld) {
    for (int i = 1; i <= sel.anz; ++i) forgetcard(seat, sel.k[i]);
  } else if (type == central::mtbutton && res_ii != cn::ansrestart && sel.anz == 1) {
    // Finishing with one card selected discards it.
    forgetcard(seat, sel.k[1]);
    rememberdiscard(seat, sel.k[1]);
  }
}

}  // namespace canastaki
