// The Skat computer player's evaluation of the dealt hands: the value of each suit game and
// of Grand, the planned game, the strength and the bid limit, the Grand announcements and
// the Null plan with the cards it lays away.
#include <algorithm>
#include <cmath>

#include "core/glu.h"
#include "games/skat/skat_cards.h"
#include "games/skat/skat_flow.h"
#include "games/skat/skat_score.h"
#include "games/skat/skatki.h"
#include "games/skat/skatki_sets.h"

namespace skat_1 {

namespace {

using typen::TSkatInfo;

// The cards of a set bearing suit s (the jack of s included).
int bearingsuit(const THand& h, int s) {
  int n = 0;
  for (int i = 1; i <= h.anz; ++i) n += h.k[i].suit == s;
  return n;
}

bool holdscard(const THand& h, int rank, int suit) { return contains(h, makecard(rank, suit)); }

// The plain cards of suit s in a set: its cards of s without the jack.
THand plaincards(const THand& h, int s) {
  THand out;
  for (int i = 1; i <= h.anz; ++i)
    if (h.k[i].suit == s && h.k[i].rank != typen::rJack) handaddk(out, h.k[i]);
  return out;
}

// The trump duel: the own trumps the others' cards beat (y, z) against the others' trumps
// the own cards beat (x). True when the others win it.
bool duellost(const THand& own, const THand& next, const THand& other) {
  int x = 0, y = 0, z = 0;
  THand beaten;
  for (int i = 1; i <= 10; ++i) {
    if (i <= own.anz && istrump(own.k[i])) {
      winhand(next, own.k[i], beaten);
      y += beaten.anz;
      winhand(other, own.k[i], beaten);
      z += beaten.anz;
    }
    for (const THand* h : {&next, &other})
      if (i <= h->anz && istrump(h->k[i])) {
        winhand(own, h->k[i], beaten);
        x += beaten.anz;
      }
  }
  return y > x || z > x;
}

// The hand tables, made from the seat's own ten cards (the skat is not known when a player
// values a hand); their weights are set so that the strength thresholds of the bidding (103
// bids, 118 bids to the game value) meet the hands a sound player bids. The jack table: clubs
// 5, spades 4, hearts 3, diamonds 2; two jacks add 3, three 5, four 8; an unbroken run from
// the clubs jack down adds its length from two on. Grand reads it as it stands (with three or
// four jacks it carries a Grand); a suit game values its jacks once more as trumps.
int jacktable(const THand& own) {
  static constexpr int weight[] = {0, 5, 4, 3, 2}, bycount[] = {0, 0, 3, 5, 8};
  int score = 0, count = 0;
  for (int s = 1; s <= 4; ++s)
    if (holdscard(own, typen::rJack, s)) score += weight[s], ++count;
  int run = 0;
  while (run < 4 && holdscard(own, typen::rJack, run + 1)) ++run;
  return score + bycount[count] + (run >= 2 ? run : 0);
}

// The card table: an ace 3, a ten 2 beside its ace and 1 without it, and every plain card of
// a suit past the third 1.
int cardtable(const THand& own) {
  int score = 0;
  for (int s = 1; s <= 4; ++s) {
    const THand cards = plaincards(own, s);
    const bool ace = holdscard(cards, typen::rAce, s);
    score += 3 * ace;
    if (holdscard(cards, typen::r10, s)) score += ace ? 2 : 1;
    score += std::max(0, cards.anz - 3);
  }
  return score;
}

// The card table of trump suit s: its trumps (a jack 3, the ace 5, ten and king 4, every
// other plain trump 3) and every other suit the hand lacks 4 (those tricks are trumped).
int trumptable(const THand& own, int s) {
  int score = 3 * countrank(own, typen::rJack);
  for (int t = 1; t <= 4; ++t) {
    const THand cards = plaincards(own, t);
    if (t != s) {
      score += cards.anz == 0 ? 4 : 0;
      continue;
    }
    for (int i = 1; i <= cards.anz; ++i) {
      const int r = cards.k[i].rank;
      score += r == typen::rAce ? 5 : r == typen::r10 || r == typen::rKing ? 4 : 3;
    }
  }
  return score;
}

int suitvalue(int s, const THand& own, const THand& next, const THand& other) {
  skat::block().skspiel.spielart = s;
  setcardorder(s);
  const int n = bearingsuit(own, s), d = bearingsuit(next, s), e = bearingsuit(other, s);
  int v = 3 * (n - 2);
  if (n < std::max(d, e) + 2) v -= 3;
  if (!(n > d && n > e)) v -= 5;
  if (n < d || n < e) v -= 10;
  const int jacks = countrank(own, typen::rJack);
  if (jacks <= 1) v -= 3;
  if (jacks == 0) v -= 5;
  if (duellost(own, next, other)) v -= 12;
  return v + trumptable(own, s);
}

int grandvalue(const TSkatInfo& info, const THand& u12, const THand& own, const THand& next, const THand& other) {
  skat::block().skspiel.spielart = skat::tGrand;
  setcardorder(skat::tGrand);
  int g = int(std::lround(0.6 * 1.1 * info.kibuben + 0.2 * 1.1 * info.kikarten));
  const int aces = countrank(u12, typen::rAce);
  if (aces >= 3) g += 6;
  if (aces + countrank(own, typen::r10) >= 5) g += 10;
  const int j = countrank(own, typen::rJack), dj = countrank(next, typen::rJack), ej = countrank(other, typen::rJack);
  if (!(j > dj && j > ej)) g -= 3;
  if (j < dj || j < ej) g -= 4;
  if (dj > j + 1 || ej > j + 1) g -= 5;
  if (j <= 1) g -= 3;
  if (j == 0) g -= 5;
  if (duellost(own, next, other)) g -= 7;
  return g;
}

// The losers of a strong Grand: per suit the top cards missing where the others can follow,
// and the missing top jacks.
int grandlosers(const TSkatInfo& info, const THand& u12, const THand& own, const THand& next, const THand& other) {
  int lo = 0;
  const bool alljacks = countrank(u12, typen::rJack) == 4;
  for (int s = 1; s <= 4; ++s) {
    THand cards = plaincards(own, s);
    const int o = std::max(plaincards(next, s).anz, plaincards(other, s).anz);
    const int m = std::min(int(cards.anz), o);
    if (alljacks && s == info.kispiel) continue;
    static constexpr struct {
      int rank, cost;
    } tops[] = {{typen::rAce, 2}, {typen::r10, 2}, {typen::rKing, 1}};
    for (int j = 1; j <= m && j <= 3; ++j) {
      if (bestcard(cards).rank != tops[j - 1].rank)
        lo += tops[j - 1].cost;
      else
        removecard(cards, makecard(tops[j - 1].rank, s));
    }
  }
  if (!holdscard(u12, typen::rJack, typen::sClubs)) ++lo;
  if (!holdscard(u12, typen::rJack, typen::sSpades)) ++lo;
  const int jacks = countrank(own, typen::rJack);
  if (jacks < 4) ++lo;
  if (jacks < 3) ++lo;
  return lo;
}

// The second count of a strong Grand: the plain cards the others' plain cards beat, beyond
// the unbroken run from the ace down.
int grandgaps(const THand& own, const THand& next, const THand& other) {
  THand o;
  handunion(next, other, o);
  for (int i = o.anz; i >= 1; --i)
    if (istrump(o.k[i])) removeat(o, i);
  static constexpr int run[] = {typen::rAce, typen::r10, typen::rKing, typen::rQueen};
  int w = 0;
  THand beat;
  for (int i = 1; i <= own.anz; ++i) {
    const TCard c = own.k[i];
    if (istrump(c)) continue;
    int t = 0;
    while (t < 4 && holdscard(own, run[t], c.suit)) ++t;
    winhand(o, c, beat);
    if (beat.anz > t) {
      if (t < 3) w += beat.anz - t;
      if (t == 0) w += 5;
      if (t == 1) w += 3;
    }
  }
  return w;
}

void grandannouncements(TSkatInfo& info, const THand& u12, const THand& own, const THand& next, const THand& other) {
  info.kigrand = info.kischneider = info.kischwarz = info.kiouvert = 0;
  int a4 = 0, b4 = 0;
  for (int s = 1; s <= 4; ++s) {
    const int n = plaincards(own, s).anz;
    a4 += n >= 1;
    b4 += n >= 2;
  }
  info.kigrand = countrank(u12, typen::rJack) >= 3 && countrank(own, typen::rAce) >= a4 - 2 && countrank(own, typen::r10) >= b4 - 2;
  if (!info.kigrand) return;
  int lo = grandlosers(info, u12, own, next, other);
  info.kischneider = lo <= 3;
  if (!holdscard(u12, typen::rJack, typen::sSpades)) --lo;
  if (lo <= 1) info.kischwarz = info.kiouvert = 1;
  const int w = grandgaps(own, next, other);
  if (w <= 3) info.kischwarz = 1;
  if (w <= 0) info.kiouvert = 1;
  if (!info.kischneider) info.kischwarz = info.kiouvert = 0;
}

// The Null plan (only a weak hand): with the skat when hand and skat hold at most two risky
// cards, Hand when the hand alone holds at most one, open when none.
void nullplan(TSkatInfo& info, const THand& u12, const THand& own, const THand& next, const THand& other) {
  bool n1 = false, n2 = false, n3 = false;
  setcardorder(skat::tNull);
  skat::block().skspiel.spielart = skat::tNull;
  TNullRisk r = nullrisk(u12, next, other);
  if (r.risk < 3) {
    n1 = true;
    n3 = r.risk < 2;
    info.kinullrisiko = int16_t(r.risk);
    info.kidrueck1 = r.first;
    info.kidrueck2 = r.second;
  }
  THand otherskat;
  handunion(other, skat::block().skat, otherskat);
  r = nullrisk(own, next, otherskat);
  if (r.risk == 1 && info.kinullrisiko < 2) {
    info.kinullrisiko = 1;
    info.kidrueck1 = r.first;
    info.kidrueck2 = r.second;
    n1 = n2 = true;
    n3 = false;
  } else if (r.risk == 0) {
    info.kinullrisiko = 0;
    info.kidrueck1 = r.first;
    info.kidrueck2 = r.second;
    n1 = n2 = n3 = true;
  }
  if (n2 || n3)
    for (int s = 1; s <= 4; ++s) {
      THand cards;
      for (int i = 1; i <= own.anz; ++i)
        if (own.k[i].suit == s) handaddk(cards, own.k[i]);
      // A suit the hand lacks has no high lowest card.
      if (cards.anz > 0 && lowestrank(cards).rank >= typen::rJack) n2 = n3 = false;
    }
  if (!n1) return;
  info.kireizgrenze = 23;
  if (n2 && !n3) {
    info.kinull = 1;
    info.kireizgrenze = 35;
  }
  if (n3) {
    info.kinull = 2;
    info.kireizgrenze = n2 ? 59 : 46;
  }
  info.kispiel = skat::tNull;
}

}  // namespace

TSkatInfo& kiinfo(int seat) { return glu::stacks()[seat].hand.skatinfo; }

int choosegame(const typen::Arr<int16_t, 1, 16>& kiwert) {
  int best = -1000, game = skat::tClubs;
  for (int s = 1; s <= 4; ++s)
    if (kiwert[s] > best) {
      best = kiwert[s];
      game = s;
    }
  if (kiwert[skat::tGrand] > best || kiwert[skat::tGrand] >= 14) game = skat::tGrand;
  return game;
}

int bidlimit(int strength, int gamevalue) {
  const int limit = strength < 103 ? 0 : strength < 118 ? 19 : gamevalue + strength - 115;
  return std::min(limit, gamevalue);
}

TNullRisk nullrisk(const THand& own, const THand& a, const THand& b) {
  TNullRisk out;
  for (int s = 1; s <= 4; ++s) {
    THand cards, as, bs;
    for (int i = 1; i <= own.anz; ++i)
      if (own.k[i].suit == s) handaddk(cards, own.k[i]);
    for (int i = 1; i <= a.anz; ++i)
      if (a.k[i].suit == s) handaddk(as, a.k[i]);
    for (int i = 1; i <= b.anz; ++i)
      if (b.k[i].suit == s) handaddk(bs, b.k[i]);
    // From the lowest card upwards: the larger order value is the lower card in Null.
    std::stable_sort(&cards.k[1], &cards.k[1] + cards.anz,
                     [](TCard x, TCard y) { return skat::rangfolge(x) > skat::rangfolge(y); });
    const TCard la = lowestrank(as), lb = lowestrank(bs);
    int t = 0;
    for (int i = 1; i <= cards.anz; ++i) {
      const TCard c = cards.k[i];
      const bool safea = as.anz <= t + 1 || winsu(c, la);
      const bool safeb = bs.anz <= t + 1 || winsu(c, lb);
      if (safea && safeb) {
        ++t;
        continue;
      }
      ++out.risk;
      if (out.risk == 1) out.first = c;
      if (out.risk == 2) out.second = c;
    }
  }
  return out;
}

void bidevaluation(int seat) {
  central::TSkatBlock& blk = skat::block();
  TSkatInfo& info = kiinfo(seat);
  const THand& own = skatki::handof(seat);
  const THand& next = skatki::handof(skat::flow::seatafter(seat, 1));
  const THand& other = skatki::handof(skat::flow::seatafter(seat, 2));
  THand u12;
  handunion(own, blk.skat, u12);
  info.kiaugen = int16_t(trickpoints(u12));
  info.kibuben = int16_t(jacktable(own));
  info.kikarten = int16_t(cardtable(own));
  info.kibasis = int16_t(6 * info.kibuben + 2 * info.kikarten + info.kiaugen);
  info.kiwert = {};
  for (int s = 1; s <= 4; ++s) info.kiwert[s] = int16_t(suitvalue(s, own, next, other));
  info.kiwert[skat::tGrand] = int16_t(grandvalue(info, u12, own, next, other));
  info.kispiel = int16_t(choosegame(info.kiwert));
  grandannouncements(info, u12, own, next, other);
  blk.sk.hand = 0;
  blk.sk.ansage = 0;
  blk.sk.spielart = info.kispiel;
  if (info.kigrand)
    info.kifaktor = int16_t(multiplier(own) + 1 + 2 * info.kischneider + 2 * info.kischwarz + info.kiouvert);
  else
    info.kifaktor = int16_t(multiplier(u12));
  info.kispielwert = int16_t(info.kifaktor * skat::tables().grundwert[info.kispiel]);
  info.kistaerke = int16_t(std::lround(0.6 * info.kibasis + 2.4 * info.kiwert[info.kispiel]));
  info.kireizgrenze = int16_t(bidlimit(info.kistaerke, info.kispielwert));
  if (info.kistaerke <= 140) info.kischneider = 0;
  info.kinullrisiko = 10;
  info.kidrueck1 = info.kidrueck2 = TCard{};
  info.kinull = 0;
  if (info.kistaerke < 110) nullplan(info, u12, own, next, other);
  blk.flow.planned[seat] = info.kispiel;
}

void prepbidding() {
  central::TSkatBlock& blk = skat::block();
  // A Ramsch started before the evaluation keeps its game type and card order.
  const int32_t spielart = blk.sk.spielart, played = blk.skspiel.spielart;
  const uint8_t ramsch = blk.sk.ramsch;
  inittexts();
  skat::tables().grundwert[skat::tGrand] = blk.skopt.grandwert;
  for (int s = 3; s >= 1; --s) skat::flow::handrecord(s);
  skat::flow::handrecord(skat::talonstack);
  blk.skat = glu::stacks()[skat::talonstack].hand;
  for (int s = 3; s >= 1; --s) bidevaluation(s);
  if (ramsch) {
    blk.sk.spielart = spielart;
    blk.skspiel.spielart = played;
    blk.sk.hand = 0;
    setcardorder(played);
  }
}

}  // namespace skat_1
