// The Doppelkopf trick chances: for every card the seat to move may play, the chance that
// the trick ends on its side, what the trick is worth, what spending the card costs, and
// what the special tricks (fox, Doppelkopf, Karlchen, Dulle) and the signal to the partner
// make of it.
#include <algorithm>
#include <array>
#include <cstring>

#include "core/central.h"
#include "core/glu.h"
#include "core/gtool.h"
#include "core/gtool_cardnames.h"
#include "core/skat_1.h"
#include "games/doppelkopf/doppelkopf.h"
#include "games/doppelkopf/doppelkopf_table.h"
#include "games/doppelkopf/doppelkopfki.h"

namespace doppelkopfki {

namespace {

using doppelkopf::table::block;
using doppelkopf::table::gs;
using trickai::rnd;
using trickai::trumpclass;

constexpr TCard kfox{uint8_t(typen::rAce), uint8_t(typen::sDiamonds), 0};
constexpr TCard kqueen{uint8_t(typen::rQueen), uint8_t(typen::sClubs), 0};
constexpr TCard kdulle{uint8_t(typen::r10), uint8_t(typen::sHearts), 0};
constexpr TCard kkarlchen{uint8_t(typen::rJack), uint8_t(typen::sClubs), 0};

bool trump(TCard c) { return cardclass(c) == trumpclass; }

std::string pct(float v) { return std::to_string(rnd(100.0 * v)) + "%"; }

// A card as one word, tag included: the key of the answers kept below.
uint32_t cardword(TCard c) {
  // The copy takes the card's whole object, so TCard has to stay exactly as wide as the word. If
  // the type grows, the build stops here instead of a part of the card silently dropping out of
  // the key.
  static_assert(sizeof(TCard) == sizeof(uint32_t));
  uint32_t b = 0;
  std::memcpy(&b, &c, sizeof b);
  return b;
}

// Chances kept while one decision rates its candidates, by two words and a seat: the
// knowledge and the trumps stay the same, and every candidate that does not take the trick
// asks again what the others would (whether a seat can beat the trick by its led and its
// winning card, whether it holds the other fox by the led class).
class TAnswerMemo {
 public:
  // Returns the kept answer for the key (a, b, seat), or runs find and keeps its result. Rows are
  // not replaced or aged, so one memo must not outlive the knowledge its answers were computed
  // from.
  template <class Find>
  float get(uint32_t a, uint32_t b, int seat, const Find& find) {
    for (int i = 0; i < count_; ++i)
      if (rows_[size_t(i)].a == a && rows_[size_t(i)].b == b && rows_[size_t(i)].seat == seat)
        return rows_[size_t(i)].p;
    const float p = find();
    // Once all 64 rows are taken, further answers are still computed and returned, just not kept.
    // A full table costs time but does not change a result.
    if (count_ < int(rows_.size())) rows_[size_t(count_++)] = {a, b, seat, p};
    return p;
  }

 private:
  struct Row {
    uint32_t a = 0, b = 0;
    int seat = 0;
    float p = 0;
  };
  std::array<Row, 64> rows_{};
  int count_ = 0;
};

struct TDecisionMemo {
  TAnswerMemo beat;  // cannotbeat by led card, winning card, seat
  TAnswerMemo twin;  // the fox's twin by led class, flag, seat
};

// Everything one candidate's rating needs.
struct TCase {
  TCard c;
  // s is the own seat, w the number of cards lying before the own one (0 leads, 3 plays last). A
  // and B are the next two seats in turn. With w == 2 A is the last to play and B has played
  // already, so A and B are both still to come only when w is 0 or 1.
  int s = 0, w = 0, A = 0, B = 0;
  THand after;     // the trick with c
  int v = 0;       // its winner
  TCard l;         // its winning card
  TCard m;         // the led card
  bool schweinefox = false;
  bool lone = false, havepartner = false;
  TDecisionMemo* memo = nullptr;  // the decision's kept answers
};

// The chance that seat a does not beat the card now winning. If a plain lead has been trumped, the
// seat must be void in the led class and also hold a higher trump. With chances 0.3 and 0.5 for
// these, the answer is 1 - 0.15 = 0.85.
float findcannotbeat(const TCase& x, int a) {
  const int mc = cardclass(x.m);
  const bool mt = trump(x.m), lt = trump(x.l);
  if (mt && lt) return 1 - game().probhigher(a, x.l);
  if (!mt && lt) return 1 - game().probnone(a, mc) * game().probhigher(a, x.l);
  if (mt && !lt) return 0;
  return (1 - game().probvoidbuthas(a, mc, trumpclass)) * (1 - game().probhigher(a, x.m));
}

float cannotbeat(const TCase& x, int a) {
  if (!x.memo) return findcannotbeat(x, a);
  return x.memo->beat.get(cardword(x.m), cardword(x.l), a, [&] { return findcannotbeat(x, a); });
}

// The strict test for the own side: the seat itself or the partner known from the table. When lone
// is set, the sides are fixed and arepartners answers, exactly as in likely, so the two tests can
// differ only in a game that is not lone.
bool surely(const TCase& x, int a) {
  const trickai::TKnowledge& k = game().knowledge();
  if (x.lone) return arepartners(a, x.s, x.s);
  return a == x.s || (x.havepartner && a == k.partnertable);
}

// The wider test, which also accepts a partner who is merely believed. Callers take this one to
// pick a branch and surely to decide whether the result deserves a discount.
bool likely(const TCase& x, int a) {
  const trickai::TKnowledge& k = game().knowledge();
  if (x.lone) return arepartners(a, x.s, x.s);
  return a == x.s || (x.havepartner && (a == k.partnertable || a == k.partnerbelief));
}

// Works out the chance by how many cards lie already, since that decides who can still change the
// winner. Branches that give the trick up leave p at 0. With nothing lying, no branch applies and
// p stays 0 until the Hochzeit rule and the noise.
float chanceof(const TCase& x, TChanceWhy& why) {
  const trickai::TKnowledge& k = game().knowledge();
  const central::TDoppelkopfBlock& b = block();
  const bool solotrump = x.lone && trump(x.m) && feature(28);
  float p = 0;
  if (x.w == 3) {
    // Nobody plays after this card, so the winner is settled and the only doubt is whose side he
    // is on: 1 for a certain partner, 0.8 for a believed one.
    p = surely(x, x.v) ? 1.0f : likely(x, x.v) ? 0.8f : 0.0f;
    if (p > 0)
      why.set("den nehm ich / meine Partei zu ", p);
    else
      why.set("den nehm nicht ich (", p, "), evt. Gegenpartei");
  } else if (x.w == 2) {
    const bool lv = likely(x, x.v), la = likely(x, x.A);
    if (lv && la) {
      p = surely(x, x.v) && surely(x, x.A) ? 1.0f : 0.9f;
      why.set(p >= 1 ? "winner und letzter sind partei" : "letzter ist partei und gewinnt");
    } else if (lv) {
      p = cannotbeat(x, x.A);
      why.set("letzter ist nicht partei, kanner er überbieten?");
    } else if (la) {
      // An opponent holds the trick and the last seat is the partner, so the side wins exactly
      // when he can beat it. The two cuts below do not stack: solotrump needs lone, and there
      // likely and surely agree.
      p = 1 - cannotbeat(x, x.A);
      if (!surely(x, x.A)) p *= 0.9f;
      if (solotrump && p < 0.999f) p *= b.forcedsolo ? 0.9f : 0.7f;
      why.set("Wkt, dass der Stich noch von Partei gewonnen wird ", p);
    } else {
      why.set("Gegenpartei bekommt sicher den Stich");
    }
  } else if (x.w == 1) {
    const int leader = b.trick.k[1].tag;
    const int soloist = b.soloist;
    if (likely(x, leader)) {
      if (x.lone) {
        const bool bpartner = arepartners(x.B, x.s, x.s);
        const int F = bpartner ? x.B : x.A, L = bpartner ? x.A : x.B;
        // If the partner plays last, the trick is lost only when L beats it and the partner cannot
        // answer: with 0.3 for L and 0.6 for F this gives 1 - 0.7 * 0.6 = 0.58. If the partner
        // plays first, L has the last word, and the result is L's chance of not beating, here 0.3.
        p = F == x.B ? 1 - (1 - cannotbeat(x, L)) * cannotbeat(x, F) : 1 - (1 - cannotbeat(x, L));
        why.set("wkt, dass von letzten beiden nicht der Solospieler kriegt ", p);
      } else {
        p = cannotbeat(x, x.A) * cannotbeat(x, x.B);
        why.set("wkt, dass letzte beiden gegner nicht überbieten und der Stich gewonnen wird ", p);
      }
    } else if ((x.v == x.s && !x.havepartner) || (x.lone && x.s == soloist && x.v == x.s)) {
      p = cannotbeat(x, x.A) * cannotbeat(x, x.B);
      why.set("wkt, dass letzte beiden gegner nicht überbieten (ohne Teampartner) ", p);
    } else if (!x.havepartner) {
      why.set("Kein Teampartner!");
    } else if (x.lone) {
      if (likely(x, x.v)) {
        p = 1;
        why.set("Nur noch Teampartner: Partei gewinnt sicher");
      } else {
        float na = cannotbeat(x, x.A), nb = cannotbeat(x, x.B);
        if (feature(1)) {
          // In the first three tricks both seats are taken to be a little less able to beat the
          // card, which lowers p. With na = 0.5 and nb = 0.4 in trick 1, p becomes 1 - 0.59 *
          // 0.49, about 0.71 instead of 0.80.
          const int trick = extra().handcomplement;
          const float raise = trick == 1 ? 0.09f : trick == 2 ? 0.06f : trick == 3 ? 0.03f : 0.0f;
          na = std::min(1.0f, na + raise);
          nb = std::min(1.0f, nb + raise);
        }
        p = 1 - na * nb;
        if (solotrump && p < 0.999f) p *= b.forcedsolo ? 0.92f : 0.75f;
        why.set("Wkt, dass Teampartner den Solosp. überbietet ", p);
      }
    } else {
      const bool la = likely(x, x.A), lb = likely(x, x.B);
      // P is the partner's seat and O the opponent's, with 0 for none, since seats count from 1.
      // If the known and the believed partner are the two seats behind, P takes B and no opponent
      // is weighed. If neither is a partner, only B is weighed, as an opponent.
      int P = 0, O = 0;
      if (la && !lb) {
        P = x.A;
        O = x.B;
      } else if (lb && !la) {
        P = x.B;
        O = x.A;
      } else if (la && lb) {
        P = x.B;
      } else {
        O = x.B;
      }
      const float pb = P ? 1 - cannotbeat(x, P) : 0.0f;
      const float ob = O ? 1 - cannotbeat(x, O) : 0.0f;
      const bool lastflag = k.partnertablelast || k.partnerbelieflast;
      // At least one of the two is fairly likely to beat the card, so the outcome depends on which
      // one. With pb = 0.9 and ob = 0.2 the product is 0.08, and the partner is expected to
      // prevail: 0.85 if he plays last, otherwise 0.6. Where none of the cases below fits, p stays
      // 0.
      if ((1 - pb) * (1 - ob) <= 0.6f) {
        if (pb > 0.8f && ob < 0.5f) {
          p = lastflag ? 0.85f : 0.6f;
          why.set("wkt, dass von beiden teampartner sicher durchbringt ", p);
        } else {
          if (ob > 0.8f && pb < 0.5f) {
            p = lastflag ? 0.3f : 0.15f;
          } else if (P && O && x.v == x.s && trump(x.c) && !doppelkopf::issolo() && feature(26)) {
            // The estimate is lower when the opponent plays next than when he plays last. For pb =
            // 0.6 and ob = 0.3 the first formula gives about 0.22 and the second about 0.30. A
            // high ob can push either below zero, hence the clamp.
            p = O == x.A ? float((pb + 1 - 1.1 * ob) * 0.25 - 0.1) : float((1 - 1.3 * ob + 0.3 * pb) * 0.5 - 0.1);
            p = std::clamp(p, 0.0f, 1.0f);
          }
          why.set("ich glaub, dass von beiden gegnern einer sicher durchbringt. ", p);
        }
      } else {
        // Probably neither beats the card, so the present winner decides. If he is on the own
        // side, pb = 0.1 and ob = 0.2 give 0.72, or about 0.50 when the partner does not play
        // last.
        p = !likely(x, x.v) ? 0.0f : (1 - pb) * (1 - ob) * (lastflag ? 1.0f : 0.7f);
        why.set("wkt, dass beide nicht überbieten ", p);
      }
    }
  }
  // The Hochzeit player takes every trick he can before the partner is found.
  if (doppelkopf::hochzeitpending() && x.s == b.hochzeitplayer) p = 1;
  // Noise by strength.
  const int st = strength();
  // The noise comes after all other rules, so it also shifts a chance that was set to 1. Each
  // candidate draws anew, so two copies of one card can end with different chances, and an added
  // or dropped draw changes the random sequence for everything after it.
  if (st == 1) p += float(-0.11 + 0.22 * gtool::gamerandom().real());
  if (st == 2) p += float(-0.06 + 0.12 * gtool::gamerandom().real());
  return std::clamp(p, 0.0f, 1.0f);
}

// The signal to the partner: a queen of clubs, or a full card for the partner.
int signalof(const TCase& x, std::string& comment) {
  const trickai::TKnowledge& k = game().knowledge();
  const TExtra& e = extra();
  if (doppelkopf::issolo()) return 0;
  if (doppelkopf::partyentry(x.s, 0) != doppelkopf::pUnknown) setownpartypublic();
  // No signal once the seat's party is marked or its own side is public, and none from a player
  // without iamre. choosecard sets the marker after playing a signalling card, which ends further
  // signals from that seat.
  if (block().parties[x.s].marker || !e.iamre || game().knowledge().ownpartypublic) return 0;
  if (iskreuzdame(x.c)) return rehidden() ? 2 : 1;
  const int partner = k.partnertable;
  if (partner < 1) return 0;
  bool takes = false;
  const TCard W = x.l;
  const int ledclass = cardclass(x.m);
  const bool ruffed = !trump(x.m) && trump(W);
  if (x.w == 3) {
    takes = x.v == partner;
  } else if (k.partnertablelast) {
    // The partner must be more than 0.8 likely to take the trick. After a ruff he needs both a
    // void and a higher trump: 0.9 * 0.9 = 0.81 is enough, 0.9 * 0.85 is not.
    float p = ruffed ? game().probnone(partner, ledclass) * game().probhigher(partner, W)
                     : game().probhigher(partner, W);
    if (x.w == 1) {
      const bool danger = ruffed ? game().probnone(x.A, ledclass) > 0.2f || game().probhigher(x.A, x.m) > 0.2f
                                 : game().probhigher(x.A, W) > 0.2f;
      if (danger) p = 0;
    }
    takes = p > 0.8f;
  } else if (e.leaderseat == partner) {
    if (ruffed) {
      float p = game().probatleastone(x.A, ledclass);
      if (x.w != 2) p *= game().probatleastone(x.B, ledclass);
      takes = p > 0.8f;
    }
    if (trump(W)) {
      THand higher;
      game().higherinclass(W, k.freeunseen, higher);
      takes = takes || higher.anz == 0;
    }
  }
  if (!takes || (x.c.rank != typen::r10 && x.c.rank != typen::rAce)) return 0;
  // A full card says something only if the seat could have played differently. More than two
  // playable cards are enough; with two or fewer, one must be a different card that is neither ten
  // nor ace. Holding just an ace and a ten gives no signal.
  bool other = k.playable.anz > 2;
  for (int i = 1; i <= k.playable.anz && !other; ++i) {
    const TCard y = k.playable.k[i];
    other = !y.sameas(x.c) && y.rank != typen::r10 && y.rank != typen::rAce;
  }
  if (!other) return 0;
  comment = "Hier, du mich auch!";
  return x.c.rank == typen::r10 ? 7 : 8;
}

// The last seat has nobody behind it, so w == 3 gives false. For a lead the answer is true in a
// solo and false otherwise, without looking at the seats.
bool opponentbehind(const TCase& x) {
  if (x.w == 2) return areopponents(x.A, x.s, x.s);
  if (x.w == 1) return areopponents(x.A, x.s, x.s) || areopponents(x.B, x.s, x.s);
  return x.w == 0 && doppelkopf::issolo();
}

}  // namespace

// This stands between the unnamed namespaces because doppelkopfki_choose.cpp declares it extern;
// inside one of them it would have internal linkage and the link would fail. choosecard clears it
// before the candidates are rated.
std::string thecomment;

namespace {

// What every candidate of one choice shares.
struct TChanceContext {
  bool solo = false;
  bool bothfoxes = false;
  int owntrumps = 0;
  int unseentrumps = 0;
  int handsize = 0;
  float avg = 0;
  bool otherdulleunseen = false;
  bool foxunseen = false;
  // The unseen cards' priorities and points, for lowerpoints of every candidate.
  int unseen = 0;
  std::array<int, typen::maxhand> unseenpriority{}, unseenpoints{};
};

TChanceContext chancecontext() {
  const trickai::TKnowledge& k = game().knowledge();
  TChanceContext ctx;
  ctx.solo = doppelkopf::issolo();
  ctx.bothfoxes = skat_1::countcard(k.playable, kfox) >= 2;
  ctx.owntrumps = game().counttrumps(k.ownhand);
  ctx.unseentrumps = game().counttrumps(k.unseen);
  ctx.handsize = k.ownhand.anz;
  // The last player has no further cards to expect, so the average is not asked for and stays 0.
  ctx.avg = k.trickcount < 3 ? game().avgunseenpoints() : 0.0f;
  ctx.otherdulleunseen = skat_1::contains(k.unseen, kdulle);
  ctx.foxunseen = skat_1::contains(k.unseen, kfox);
  // The count is held to the size of the two arrays, and later loops run over this count rather
  // than over the hand. Hands count from 1 and the arrays from 0, hence the j - 1 below.
  ctx.unseen = std::clamp<int>(k.unseen.anz, 0, typen::maxhand);
  for (int j = 1; j <= ctx.unseen; ++j) {
    ctx.unseenpriority[size_t(j - 1)] = game().priority(k.unseen.k[j]);
    ctx.unseenpoints[size_t(j - 1)] = game().points(k.unseen.k[j]);
  }
  return ctx;
}

// The points of the unseen cards below c by priority, per unseen card (the rules object's
// lowerpoints, over the priorities read once per choice).
float lowerpoints(TCard c, const TChanceContext& ctx) {
  // Guards the division for an empty set. The sum is spread over all unseen cards, not just the
  // lower ones: two lower cards worth 10 and 4 among four unseen give 14 / 4 = 3.5.
  if (ctx.unseen <= 0) return 0;
  const int prio = game().priority(c);
  int lower = 0;
  for (int j = 0; j < ctx.unseen; ++j)
    if (ctx.unseenpriority[size_t(j)] < prio) lower += ctx.unseenpoints[size_t(j)];
  return float(lower) / float(ctx.unseen);
}

// The unseen cards above c by priority, of any class (the rules object's unseenhigher with
// sameclass false).
int unseenhigher(TCard c, const TChanceContext& ctx) {
  const int prio = game().priority(c);
  int n = 0;
  for (int j = 0; j < ctx.unseen; ++j) n += ctx.unseenpriority[size_t(j)] > prio;
  return n;
}

// The trick as it would stand after the own seat plays candidate `card`.
TCase makecase(TCard card, const TChanceContext& ctx) {
  const trickai::TKnowledge& k = game().knowledge();
  const central::TDoppelkopfBlock& b = block();
  const bool bothfoxes = ctx.bothfoxes;
  TCase x;
  x.c = card;
  // The tag names the seat that played the card. The winner comes back as a seat and his card is
  // looked up by tag below, so without this the own card could not be found as the winning one.
  x.c.tag = uint16_t(k.own);
  x.s = k.own;
  x.w = k.trickcount;
  x.A = doppelkopf::seatafter(x.s, 1);
  x.B = doppelkopf::seatafter(x.A, 1);
  // The trial card goes into a copy, so the trick on the table stays as it is while several
  // candidates are tried.
  x.after = b.trick;
  skat_1::handaddk(x.after, x.c);
  x.v = doppelkopf::trickwinner(x.after);
  for (int j = 1; j <= x.after.anz; ++j)
    if (x.after.k[j].tag == x.v) x.l = x.after.k[j];
  x.m = x.after.k[1];
  x.schweinefox = feature(19) && doppelkopf::schweineactive() && bothfoxes && isfuchs(x.c);
  // With both foxes in hand and the Schweine in force, the fox is taken to win whatever
  // trickwinner returned, so winner and winning card are replaced together.
  if (x.schweinefox) {
    x.v = x.s;
    x.l = x.c;
  }
  x.lone = k.lone;
  // When lone is set, everyone but the soloist has a partner. Otherwise a believed partner is
  // enough, except while the Hochzeit partner is still being sought.
  x.havepartner = x.lone ? x.s != b.soloist : k.partnerbelief != 0 && !doppelkopf::hochzeitpending();
  return x;
}

// The special value of a normal game: Karlchen, the Dulle and the fox in the last trick. Sets
// keepcut when the own Dulle should be kept back less.
void specialvalue(const TCase& x, const TChanceContext& ctx, trickai::TTrickChance& r, bool& keepcut) {
  const trickai::TKnowledge& k = game().knowledge();
  const central::TDoppelkopfBlock& b = block();
  const doppelkopf::TRuleOptions& o = b.options;
  const int handsize = ctx.handsize, owntrumps = ctx.owntrumps, unseentrumps = ctx.unseentrumps;
  const bool otherdulleunseen = ctx.otherdulleunseen, foxunseen = ctx.foxunseen;
  // Karlchen.
  if (doppelkopf::karlchencaughtrule() && feature(8) && handsize >= 2 && handsize <= 4) {
    // handsize still includes the candidate, so at 2 one card remains for the last trick. The
    // Karlchen bonus applies only if some unseen card outranks it, and is largest at that point.
    const int h = unseenhigher(x.c, ctx);
    const bool foxok = !doppelkopf::foxrule() || skat_1::countcard(k.unseen, kfox) < 2;
    if (iskarlchen(x.c) && h > 0) {
      if (handsize == 2 && foxok) r.special += 70;
      else if (handsize == 3 && h > 2 && foxok) r.special += 15;
      else if (handsize == 4 && h > 4) r.special += 5;
    } else if (skat_1::contains(k.unseen, kkarlchen) && trump(x.c) && gtool::mehrwertn(x.c, kkarlchen)) {
      // The first matching line decides, so the order from strict to loose matters. One higher
      // unseen card with three cards in hand misses the second line and takes 20 off at the third;
      // with four cards in hand it falls through to 15.
      if (h == 0) r.special -= 80;
      else if (h <= 1 && handsize <= 2) r.special -= 30;
      else if (h <= 2 && handsize <= 3) r.special -= 20;
      else if (h <= 3) r.special -= 15;
      else if (h == 4 && handsize == 4) r.special -= 10;
    }
  }
  // The Dulle.
  if (doppelkopf::dullecaughtrule() && isdulle(x.c)) {
    // The candidate is not in b.trick yet, so both loops see just the cards played before it.
    // dullein counts those of opponents, anydulle those of any side.
    int dullein = 0;
    for (int j = 1; j <= b.trick.anz; ++j)
      dullein += isdulle(b.trick.k[j]) && areopponents(b.trick.k[j].tag, x.s, x.s);
    bool anydulle = false;
    for (int j = 1; j <= b.trick.anz; ++j) anydulle = anydulle || isdulle(b.trick.k[j]);
    if (o.seconddulle && feature(20)) {
      r.special += 100 * dullein;
      if (opponentbehind(x) && otherdulleunseen) {
        r.special -= 20;
      } else if (!opponentbehind(x) && otherdulleunseen) {
        r.special += 10;
        // Applies with few trumps against many: with 8 trumps unseen the own count may be at most
        // 3, and the hand must hold a plain card too. keepvalue then lowers the keep value.
        keepcut = owntrumps <= unseentrumps / 2.0 - 1 && owntrumps < handsize;
      }
    } else if (!o.seconddulle && !anydulle && otherdulleunseen && feature(9)) {
      r.special += 5;
      keepcut = true;
    }
  }
  // The fox in the last trick.
  if (doppelkopf::foxlastrule() && !x.schweinefox && feature(21) && owntrumps >= unseentrumps / 2.0) {
    if (x.w == 0 && foxunseen && opponentbehind(x) && trump(x.c) && (handsize == 2 || handsize == 3))
      r.special += 20;
    if (isfuchs(x.c)) r.special -= 10;
  }
}

// The fox value: a fox in this trick, or one still to fall into it (the fox rule, no fox of
// the Schweine).
void foxvalue(const TCase& x, float P, trickai::TTrickChance& r) {
  const trickai::TKnowledge& k = game().knowledge();
  if (doppelkopf::foxrule() && !x.schweinefox) {
    double t = 0, fv = 0;
    if (skat_1::contains(x.after, kfox)) {
      t = 1;
      fv = rnd((P - 0.5) * 200);
    }
    const int lc = cardclass(x.m);
    // The fox is the same in each call, so led class, flag and seat are enough as the key.
    auto twin = [&](int seat, bool flag) {
      if (!x.memo) return probtwin(seat, kfox, lc, flag);
      return x.memo->twin.get(uint32_t(lc), flag, seat, [&] { return probtwin(seat, kfox, lc, flag); });
    };
    const bool spublic = doppelkopf::partyentry(x.s, 0) != doppelkopf::pUnknown;
    if (x.w == 2) {
      const float x0 = twin(x.A, false), x1 = twin(x.A, true);
      if (surely(x, x.v))
        t = x.A == k.partnerbelief || isfuchs(x.l) ? x0 : x1;
      else
        t = x.A != k.partnerbelief || isfuchs(x.l) ? x0 : x1;
      if (!spublic) t /= 2;
    } else if (x.w == 1) {
      float p1, p2;
      if (surely(x, doppelkopf::seatbefore(x.s, 1))) {
        p1 = twin(x.A, true);
        p2 = twin(x.B, true);
      } else {
        const int F = surely(x, x.B) ? x.B : x.A;
        const int G = F == x.B ? x.A : x.B;
        if (surely(x, x.v)) {
          p1 = twin(F, false);
          p2 = twin(G, true);
        } else {
          p1 = twin(F, true);
          p2 = twin(G, false);
        }
      }
      // The chance that at least one of the two seats brings the fox: 0.2 and 0.1 give 1 - 0.8 *
      // 0.9 = 0.28. The line below drops it to 0 while the own party is not public.
      t = 1 - (1 - p1) * (1 - p2);
      if (!spublic) t = 0;
    } else if (x.w == 0) {
      const int C = doppelkopf::seatafter(x.s, 3);
      t = 1 - (1 - twin(x.A, true)) * (1 - twin(x.B, false)) * (1 - twin(C, false));
    }
    // P = 0.5 is neutral; above it a fox counts for the own side, below it against. For P = 0.8, a
    // fox in the trick gives 60 and a chance of 0.25 for the other adds 15, so 75.
    r.foxvalue = std::clamp(rnd((P - 0.5) * t * 200 + fv), -100, 100);
  }
}

// The Doppelkopf value: a trick of 40 points or more (the Doppelkopf rule).
void doppelkopfvalue(const TCase& x, float P, trickai::TTrickChance& r) {
  const trickai::TKnowledge& k = game().knowledge();
  const central::TDoppelkopfBlock& b = block();
  if (doppelkopf::doppelkopfrule()) {
    const bool ledtrump = trump(x.m);
    const TCard Z = ledtrump ? kqueen : skat_1::makecard(typen::rKing, x.m.suit);
    const TCard T = ledtrump ? kdulle : skat_1::makecard(typen::r10, x.m.suit);
    auto hi = [&](int a) { return game().probhigher(a, Z); };
    auto lo = [&](int a) { return game().problower(a, T); };
    const int pts = doppelkopf::handpoints(x.after);
    const int partner = k.partnerbelief;
    const bool lastflag = k.partnertablelast || k.partnerbelieflast;
    const int before = doppelkopf::seatbefore(x.s, 1);
    double q = 0;
    // q is the estimated chance that the remaining seats lift the trick to 40. One seat can do it
    // with a ten or an ace from 30 points, two such cards from 20, hence the limits 29 and 19.
    // Between P = 0.4 and 0.6 the side is too uncertain and these branches set nothing.
    if (P < 0.4f && pts < 40) {
      if (x.w == 2 && pts > 29) q = !lastflag ? hi(x.A) : (1 - lo(x.A)) * hi(x.A);
      else if (x.w == 1 && pts > 19)
        q = partner == before ? hi(x.A) * hi(x.B)
            : partner == x.A  ? hi(x.B) * hi(x.A) * (1 - lo(x.A))
            : partner == x.B  ? hi(x.A) * hi(x.B) * (1 - lo(x.B))
                              : 0;
      // Negative because the opponents would probably get the trick: q = 0.5 and P = 0.2 give -40.
      r.dkvalue = -rnd(100 * q * (1 - P));
    } else if (P < 0.4f) {
      r.dkvalue = -rnd(100 * (1 - P));
    } else if (P > 0.6f && pts < 40) {
      if (x.w == 2 && pts > 29) q = lastflag ? hi(x.A) : (1 - lo(x.A)) * hi(x.A);
      else if (x.w == 1 && pts > 19)
        q = partner == before ? (1 - lo(x.A)) * hi(x.A) * hi(x.B) * (1 - lo(x.B))
            : partner == x.B  ? hi(x.B) * hi(x.A) * (1 - lo(x.A))
            : partner == x.A  ? hi(x.A) * hi(x.B) * (1 - lo(x.B))
                              : 0;
      r.dkvalue = rnd(100 * q * P);
    } else if (P > 0.6f) {
      r.dkvalue = rnd(100 * P);
    }
    if (doppelkopf::hochzeitpending() && x.s != b.hochzeitplayer) r.dkvalue = rnd(100 * P);
  }
}

// The keep value of a trump (no keep value for another card).
void keepvalue(const TCase& x, float P, const TChanceContext& ctx, bool keepcut, trickai::TTrickChance& r) {
  const TExtra& e = extra();
  const central::TDoppelkopfBlock& b = block();
  const doppelkopf::TRuleOptions& o = b.options;
  const bool solo = ctx.solo, bothfoxes = ctx.bothfoxes;
  const int unseentrumps = ctx.unseentrumps, handsize = ctx.handsize;
  const bool otherdulleunseen = ctx.otherdulleunseen, foxunseen = ctx.foxunseen;
  if (trump(x.c)) {
    int h = unseenhigher(x.c, ctx);
    if (isfuchs(x.c) && doppelkopf::schweineactive() && bothfoxes) h = 0;
    double keep = trickai::keepbase(h);
    if (feature(12)) {
      if (unseentrumps == 0) {
        keep = 0;
      } else if ((x.w > 0 && trump(b.trick.k[1])) || (x.w == 0 && h == 0)) {
        // The seats still to play after this one. With fewer unseen trumps than that the card has
        // no keep value, and with exactly as many it has half: after one card lying, two seats
        // follow, so two unseen trumps halve it.
        const int still = 3 - x.w;
        if (unseentrumps < still) keep = 0;
        else if (unseentrumps == still) keep /= 2;
      }
      // Added after the cuts above, so trumps whose keep value fell to 0 still differ by rank.
      keep += gtool::prlwert(x.c) * 0.01;
    }
    // The special cards.
    if (keepcut) keep = std::max(0.0, keep * 0.8 - 3);
    if (isdulle(x.c)) keep += 40;
    if ((!solo || doppelkopf::hochzeitpending()) && !b.parties[x.s].marker) {
      if (isdulle(x.c)) keep += 20;
      if (iskreuzdame(x.c)) keep -= 20;
    }
    if (feature(27) && isdulle(x.c) && o.seconddulle &&
        (otherdulleunseen || (b.schweine && foxunseen))) {
      // The moments at which the own Dulle is let go more easily: as last player, before a partner
      // who plays last, or with two cards left in the cases named here.
      const bool moment = x.w == 3 || (x.w == 2 && (arepartners(x.A, x.s, x.s) || handsize == 2)) ||
                          (x.w == 1 && areopponents(doppelkopf::seatbefore(x.s, 1), x.s, x.s) && handsize == 2);
      if (moment) {
        if (handsize == 2) {
          // With two cards left the cut is largest: a keep value of 100 drops to 23. Otherwise it
          // grows with the trick number, so 80 in trick 8 becomes 58.4. Both can fall below zero,
          // hence the floor after them.
          keep = keep * 0.55 - 32;
          r.special += 8;
        } else {
          const int z = e.handcomplement;
          if (z >= 9) keep = keep * 0.86 - 14;
          else if (z == 8) keep = keep * 0.88 - 12;
          else if (z >= 6) keep = keep * 0.91 - 8;
          else if (z >= 4) keep = keep * 0.94 - 4;
          else if (z == 3) keep = keep * 0.97 - 2;
        }
        keep = std::max(0.0, keep);
      }
    }
    if (feature(25) && x.w > 0 && !trump(x.m) && P > 0.5f && keep >= 10) keep = (keep - 3) * 1.3;
    // A trick the own side holds already, and likely keeps.
    if (x.w > 0 && e.leaderseat >= 1 &&
        doppelkopf::parteievt(e.leaderseat, x.s) == doppelkopf::parteievt(x.s, x.s) && P > 0.85f)
      keep *= 3;
    // Written for trumps only; for a plain card the field keeps what the reset in trickchances
    // gave it.
    r.keep = float(keep);
  }
}

}  // namespace

std::string TChanceWhy::text() const {
  std::string s = head;
  if (percent) s += pct(p);
  s += tail;
  return s;
}

std::string chancereason(const TChanceReasons& reasons, int i) {
  // The same limit of 12 as in trickchances, with positions counted from 1. A position outside it
  // gives an empty text instead of reading past the reasons.
  if (i < 1 || i > 12) return {};
  const TChanceWhy& why = reasons[size_t(i)];
  // The card and why, its first 50 characters.
  std::string s = "\r";
  s += gtool::cardname(why.card);
  s += ": ";
  s += why.text();
  if (s.size() > 50) s.resize(50);
  return s;
}

void trickchances(const THand& cands, trickai::TChanceTable& table, TChanceReasons& reasons) {
  const trickai::TKnowledge& k = game().knowledge();
  const TChanceContext ctx = chancecontext();
  // Candidates beyond the twelfth are not rated, and their table entries are left untouched.
  const int n = std::min<int>(cands.anz, 12);
  // Made anew for each call, so no answer survives into a decision with other knowledge.
  TDecisionMemo memo;
  for (int i = 1; i <= n; ++i) {
    trickai::TTrickChance& r = table[i];
    // Must come first: the helpers add to special and skip fields that do not apply, so values
    // from an earlier rating would otherwise carry over.
    r = trickai::TTrickChance{};
    TCase x = makecase(cands.k[i], ctx);
    x.memo = &memo;

    TChanceWhy& why = reasons[size_t(i)];
    why = TChanceWhy{};
    r.chance = chanceof(x, why);
    // The reason in its pieces; the played card's is written out (chancereason).
    why.card = x.c;
    // The trick's value.
    r.trickvalue = float(doppelkopf::handpoints(x.after));
    // Cards still to come are valued at the average of the unseen ones, cut to 85 percent: two
    // seats to play and an average of 5 add 8.5 points.
    if (x.w < 3) r.trickvalue += float((3 - x.w) * ctx.avg * 0.85);
    const float P = r.chance;

    // The signal, the special value, the fox value and the Doppelkopf value (normal games only).
    bool keepcut = false;
    // specialvalue has to run before keepvalue, which reads the keepcut it sets. In a solo the
    // whole block is skipped and keepcut stays false.
    if (!ctx.solo) {
      r.signal = signalof(x, thecomment);
      specialvalue(x, ctx, r, keepcut);
      foxvalue(x, P, r);
      doppelkopfvalue(x, P, r);
    }

    // The keep value of a trump.
    keepvalue(x, P, ctx, keepcut, r);
    // The points of the unseen cards below it.
    if (k.unseen.anz > 0) r.lowerpoints = lowerpoints(x.c, ctx);
  }
}

}  // namespace doppelkopfki
