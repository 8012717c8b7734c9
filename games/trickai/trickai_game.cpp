// The shared questions of the trick-game computer players, asked of one game's rules object
// over its working knowledge.
#include "games/trickai/trickai_game.h"

#include "core/glu.h"
#include "core/gtool.h"
#include "core/skat.h"
#include "platform/sys/errors.h"

#include "games/trickai/trickai_lead.h"
#include "games/trickai/trickai_pick.h"

namespace trickai {

// Answers the shared player's questions for one trick game by joining the rules object with the
// snapshot of the seat at hand. Counts and chances mostly go to the free functions of trickai,
// with *this as the rules; the lead choices are worked out here from them. The selectors return
// positions, so the caller must index the same hand in the same order. A game's build calls
// startknowledge before the questions are asked, because it sets the own seat, hand, playable
// cards and partners in the snapshot.
void TTrickGame::candidates(THand& out) const {
  out = snapshot.playable;
  if (out.anz > 1) gtool::sorthand(out, 1, 0, 0);
}

int TTrickGame::counttrumps(const THand& h) const { return countclass(h, trumpclass); }

int TTrickGame::unseenlower(TCard c, bool sameclass) const {
  // The qualifier is needed here and below: inside a member the bare name finds the members of
  // that name and the search stops there.
  return trickai::countlower(*this, c, snapshot.unseen, sameclass);
}
int TTrickGame::unseenhigher(TCard c, bool sameclass) const {
  return trickai::counthigher(*this, c, snapshot.unseen, sameclass);
}
int TTrickGame::countlower(TCard c, const THand& h, bool sameclass) const {
  return trickai::countlower(*this, c, h, sameclass);
}
int TTrickGame::counthigher(TCard c, const THand& h, bool sameclass) const {
  return trickai::counthigher(*this, c, h, sameclass);
}
void TTrickGame::higherinclass(TCard c, const THand& h, THand& out) const { trickai::higherinclass(*this, c, h, out); }
float TTrickGame::avgunseenpoints() const { return trickai::avgunseenpoints(*this, snapshot); }

bool TTrickGame::cardmatches(TCard c, const TQuery& q) const { return trickai::cardmatches(*this, c, q); }
int TTrickGame::countmatches(const THand& h, const TQuery& q) const { return trickai::countmatches(*this, h, q); }
float TTrickGame::probquery(int seat, const TQuery& q, int mode) const {
  return trickai::probquery(*this, snapshot, seat, q, mode);
}
float TTrickGame::probnone(int seat, int cls) const { return trickai::probnone(*this, snapshot, seat, cls); }
float TTrickGame::probatleastone(int seat, int cls) const {
  return trickai::probatleastone(*this, snapshot, seat, cls);
}
float TTrickGame::probvoidbuthas(int seat, int v, int w) const {
  return trickai::probvoidbuthas(*this, snapshot, seat, v, w);
}
float TTrickGame::probhigher(int seat, TCard c) const { return trickai::probhigher(*this, snapshot, seat, c); }
float TTrickGame::problower(int seat, TCard c) const { return trickai::problower(*this, snapshot, seat, c); }
float TTrickGame::probmorepoints(int seat, int v, TCard c) const {
  return trickai::probmorepoints(*this, snapshot, seat, v, c);
}
float TTrickGame::probfewerpoints(int seat, int v, TCard c) const {
  return trickai::probfewerpoints(*this, snapshot, seat, v, c);
}
float TTrickGame::probmorepointsin(int seat, TCard c, int v) const {
  return trickai::probmorepointsin(*this, snapshot, seat, c, v);
}
float TTrickGame::probfewerpointsin(int seat, TCard c, int v) const {
  return trickai::probfewerpointsin(*this, snapshot, seat, c, v);
}
float TTrickGame::probleadwins(TCard c) const { return leadchance(c, trickai::probleadwins(*this, snapshot, c)); }
float TTrickGame::leadnotruffed(int cls) const { return trickai::leadnotruffed(*this, snapshot, cls); }
// Lets a caller work out leadnotruffed once per class and reuse it for each card of that class.
// The game's term is applied last, to the whole product, so notruffed must come in without it.
float TTrickGame::probleadwins(TCard c, float notruffed) const {
  return leadchance(c, notruffed * trickai::leadnothigher(*this, snapshot, c));
}

int TTrickGame::pickcheapest(const THand& cands, bool trumpsdear) const {
  return trickai::pickcheapest(*this, cands, trumpsdear, [this](TCard x) { return surcharge(x); });
}
// A result above 0 is a position; partnerlead and openlead take anything else as no card to give.
int TTrickGame::pickschmier(const THand& cands) const {
  return trickai::pickschmier(*this, snapshot, cands, players());
}
int TTrickGame::pickhighest(const THand& cands) const { return trickai::pickhighest(*this, cands); }
int TTrickGame::picklowest(const THand& cands) const { return trickai::picklowest(*this, cands); }
int TTrickGame::pickbyrank(const THand& cands) const { return trickai::pickbyrank(cands); }

int TTrickGame::countsurewinners(const THand& cands) const {
  int n = 0;
  for (int i = 1; i <= cands.anz; ++i) n += outranking(cands.k[i]) == 0;
  return n;
}

int TTrickGame::picktrump(const THand& cands) const {
  int sure = countsurewinners(cands);
  // The value 5 switches off both bonuses below, which need fewer than 3 sure winners. The half is
  // rounded down: with 3 unseen trumps one sure winner is enough, with 0 or 1 none is needed.
  if (sure >= unseentrumps() / 2) sure = 5;
  int pos = 1, best = 0;
  for (int i = 1; i <= cands.anz; ++i) {
    const TCard x = cands.k[i];
    const int h = outranking(x);
    int v = priority(x) + trumpleadterm(x, h);
    if (istrump(x) && (x.rank == typen::rQueen || x.rank == typen::rJack)) v += 1;
    if (sure < 3 && h == 1) v += 2;
    if (sure < 3 && h == 2) v += 1;
    // The first card sets the mark even with a negative value; on a tie the earlier position
    // stays.
    if (i == 1 || v > best) {
      best = v;
      pos = i;
    }
  }
  // The risk of the pick is fixed before the loops move pos, so they only swap it for a card that
  // equally many unseen cards outrank. cands must hold at least one card.
  const int h = outranking(cands.k[pos]);
  if (trumpleadcheapest()) {
    for (int i = 1; i <= cands.anz; ++i)
      if (outranking(cands.k[i]) == h && points(cands.k[i]) < points(cands.k[pos])) pos = i;
  } else {
    for (int i = pos + 1; i <= cands.anz; ++i)
      if (outranking(cands.k[i]) == h) pos = i;
  }
  return pos;
}

int TTrickGame::partnerlead(const THand& cands) const {
  const int schmier = pickschmier(cands);
  if (schmier > 0) return schmier;
  return countsurewinners(cands) >= 2 ? pickhighest(cands) : pickbyrank(cands);
}

int TTrickGame::openlead(const THand& cands) const {
  const int schmier = pickschmier(cands);
  return schmier > 0 ? schmier : pickcheapest(cands, false);
}

bool TTrickGame::trumpleadfits() const {
  const int o = owntrumps(), u = unseentrumps();
  // The half is rounded down: 3 own trumps carry a lead against 7 unseen (7 / 2 = 3) but not
  // against 8. With no trump unseen there is nothing to draw, so the answer is no.
  return ((o > 4 && rnd(0.2 * u) <= o) || (o >= 1 && o <= 4 && u / 2 <= o)) && u > 0;
}

float TTrickGame::lowerpoints(TCard c) const {
  const THand& u = snapshot.unseen;
  if (u.anz <= 0) return 0;
  int lower = 0;
  const int prio = priority(c);
  for (int j = 1; j <= u.anz; ++j)
    if (priority(u.k[j]) < prio) lower += points(u.k[j]);
  // Divides by all unseen cards, not just the lower ones: 14 points on two lower cards among 4
  // unseen give 3.5.
  return float(lower) / float(u.anz);
}

TKnowledge& TTrickGame::startknowledge(const TStart& s) {
  TKnowledge& k = snapshot;
  // Must come before the own hand is copied below, which reads the card sets rebuilt here.
  for (int i = 1; i <= typen::maxstacks; ++i) skat::stacktohand(glu::stacks()[i]);
  k.own = s.seat == 0 ? s.mover : s.seat;
  // Checked before k.own serves as an index into the stacks.
  sys::checkrange(k.own, 1, players(), "seat of the trick-game knowledge");
  k.lone = s.lone;
  copycards(k.ownhand, glu::stacks()[k.own].hand);
  copycards(k.playable, *s.playable);
  k.ownpartypublic = s.lone || s.entry(k.own, 0) != partyunknown;
  k.trickcount = s.trickcount;
  k.lastseat = lastseatof(k.own, k.trickcount, players());
  const int own = k.own;
  const auto entry = s.entry;
  const auto guess = s.guess;
  const TPartyLookup parties{[own, entry](int i) { return entry(i, own); },
                             [own, guess](int i) { return guess(i, own); }};
  // Needs k.own set. The lookup table is a local, so its address holds for this call only; without
  // named partners a null pointer goes in instead.
  findpartners(k, players(), [this, own](int i) { return arepartners(i, own, own); },
               s.partnersopen ? &parties : nullptr);
  return k;
}

}  // namespace trickai
