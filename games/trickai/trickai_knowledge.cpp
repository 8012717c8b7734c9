// The shared steps of building a seat's working knowledge, and counts over card sets.
#include "games/trickai/trickai_knowledge.h"

#include <algorithm>
#include <array>

#include "core/central.h"
#include "core/glu.h"
#include "core/skat_1.h"

namespace trickai {

namespace {

// Removes every card of class `cls` from h.
// The classes of the hand's cards in one call, for a game that finds them faster all at once
// than card by card; false for the others (and a count out of range): the caller asks card by
// card, and only where it needs the answer.
bool classesof(const TRules& rules, const THand& h, int* out) {
  if (!rules.fastclasses() || h.anz < 0 || h.anz > typen::maxhand) return false;
  rules.cardclasses(h, out);
  return true;
}

void dropclass(const TRules& rules, THand& h, int cls) {
  int classes[typen::maxhand];
  const bool batch = classesof(rules, h, classes);
  int n = 0;
  for (int i = 1; i <= h.anz; ++i)
    if ((batch ? classes[i - 1] : rules.cardclass(h.k[i])) != cls) h.k[++n] = h.k[i];
  h.anz = int16_t(n);
}

bool hasclass(const TRules& rules, const THand& h, int cls) {
  if (rules.fastclasses()) return rules.holdsclass(h, cls);
  for (int i = 1; i <= h.anz; ++i)
    if (rules.cardclass(h.k[i]) == cls) return true;
  return false;
}

template <class HumanSide>
int strengthof(const central::TGameState& g, int trickphase, const HumanSide& humanside) {
  const int seat = g.akspieler;
  if (seat < 1 || seat > 4) return 3;
  // Seat 1 is the local human's only while a human sits there; a computer playing seat 1
  // (the autoplay, the self-play) plays at the strength it was given.
  if (central::cg().seat[1].kind == 0) {
    if (seat == 1) return 3;
    if (g.phase == trickphase && humanside(seat)) return 3;
  }
  const int s = g.seatopt[seat][central::optstrength];
  return s >= 1 && s <= 3 ? s : 2;
}

}  // namespace

int seatstrength(const central::TGameState& g, int trickphase, const std::function<bool(int seat)>& humanside) {
  return strengthof(g, trickphase, humanside);
}

int seatstrength(const central::TGameState& g, int trickphase, bool (*humanside)(int seat)) {
  return strengthof(g, trickphase, humanside);
}

int lastseatof(int own, int trickcount, int players) {
  int seat = own + players - 1 - trickcount;
  while (seat > players) seat -= players;
  return seat;
}

void findpartners(TKnowledge& k, int players, const std::function<bool(int seat)>& sameside,
                  const TPartyLookup* parties) {
  k.partnertable = k.partnerbelief = 0;
  k.partnertablelast = k.partnerbelieflast = false;
  if (k.lone) {
    if (sameside(k.lastseat)) {
      k.partnertablelast = k.partnerbelieflast = true;
      for (int i = 1; i <= players; ++i)
        if (i != k.own && sameside(i)) k.partnertable = k.partnerbelief = i;
    }
    return;
  }
  if (!parties) return;
  // A seat that does not know its own party yet has no partner by either row.
  const int mine = parties->known(k.own);
  const int believed = parties->guessed(k.own);
  for (int i = 1; i <= players; ++i) {
    if (i == k.own) continue;
    if (mine != partyunknown && parties->known(i) == mine) {
      k.partnertable = i;
      k.partnertablelast = i == k.lastseat;
    }
  }
  for (int i = 1; i <= players; ++i) {
    if (i == k.own) continue;
    if (believed != partyunknown && parties->guessed(i) == believed) {
      k.partnerbelief = i;
      k.partnerbelieflast = i == k.lastseat;
    }
  }
}

void copycards(THand& to, const THand& from) {
  const int n = std::clamp<int>(from.anz, 0, typen::maxhand);
  std::copy_n(from.k.v, n, to.k.v);
  to.anz = from.anz;
  std::copy_n(from.spare, 2, to.spare);
  to.skatinfo = from.skatinfo;
  to.owner = from.owner;
  std::copy_n(from.flaga, 6, to.flaga);
  std::copy_n(&from.flagb[0][0], 18, &to.flagb[0][0]);
}

void addcards(THand& to, const THand& from) {
  if (&to == &from) {
    const THand copy = from;
    addcards(to, copy);
    return;
  }
  for (int i = 1; i <= from.anz; ++i) skat_1::handaddk(to, from.k[i]);
}

void copyrecords(TKnowledge& k, const TStoredKnowledge& stored) {
  for (int j = 1; j <= 4; ++j) {
    TSeatKnowledge& to = k.seat[j];
    const TSeatKnowledge& from = stored.seat[j];
    to.voids = from.voids;
    to.estimates = from.estimates;
    copycards(to.possible, from.possible);
    copycards(to.open, from.open);
    copycards(to.known, from.known);
  }
}

void collectunseen(TKnowledge& k, const THand* const hands[], int players) {
  skat_1::clearhandcards(k.unseen);
  for (int j = 1; j <= players; ++j)
    if (j != k.own) addcards(k.unseen, *hands[j]);
}

void limitpossible(const TRules& rules, TKnowledge& k) {
  for (int j = 1; j <= rules.players(); ++j) {
    if (j == k.own) continue;
    THand& possible = k.seat[j].possible;
    copycards(possible, k.unseen);
    for (const int cls : classes)
      if (rules.isvoid(k, j, cls)) dropclass(rules, possible, cls);
  }
}

void readtable(const TRules& rules, TKnowledge& k, const TStoredKnowledge& stored, int (*trickpile)(int seat)) {
  const int players = rules.players();
  copyrecords(k, stored);
  skat_1::clearhandcards(k.played);
  for (int s = 1; s <= players; ++s) addcards(k.played, glu::stacks()[trickpile(s)].hand);
  const THand* hands[typen::maxstacks + 1] = {};
  for (int s = 1; s <= players; ++s) hands[s] = &glu::stacks()[s].hand;
  collectunseen(k, hands, players);
  limitpossible(rules, k);
}

void inferknown(const TRules& rules, TKnowledge& k, bool dedupe) {
  const int n = rules.players();
  sys::checkrange(n, 1, 4, "players of the trick-game knowledge");
  for (const int cls : classes) {
    // The other seats' voids of the class, asked once per seat: the loop below only adds
    // known cards, which the void test does not read.
    std::array<bool, 5> voidseat{};
    for (int j = 1; j <= n; ++j)
      if (j != k.own) voidseat[size_t(j)] = rules.isvoid(k, j, cls);
    for (int j = 1; j <= n; ++j) {
      TSeatKnowledge& r = k.seat[j];
      if (j == k.own) {
        copycards(r.known, k.ownhand);
        const bool none = !hasclass(rules, k.ownhand, cls);
        r.voids[cls] = none ? 1 : 0;
        r.estimates[cls] = none ? 1.0f : 0.0f;
        continue;
      }
      if (voidseat[size_t(j)]) continue;
      bool alone = true;
      for (int other = 1; other <= n && alone; ++other)
        if (other != j && other != k.own && !voidseat[size_t(other)]) alone = false;
      if (!alone) continue;
      // Nobody else can hold the class: all of it that is still out lies with j.
      for (int i = 1; i <= r.possible.anz; ++i) {
        const TCard c = r.possible.k[i];
        if (rules.cardclass(c) != cls) continue;
        if (dedupe && skat_1::contains(r.known, c)) continue;
        skat_1::handaddk(r.known, c);
      }
    }
  }
}

void finishknowledge(const TRules& rules, TKnowledge& k) {
  copycards(k.freeunseen, k.unseen);
  for (int j = 1; j <= rules.players(); ++j) {
    if (j == k.own) continue;
    TSeatKnowledge& r = k.seat[j];
    copycards(r.open, r.possible);
    for (int i = 1; i <= r.known.anz; ++i) {
      skat_1::removecard(r.open, r.known.k[i]);
      skat_1::removecard(k.freeunseen, r.known.k[i]);
    }
  }
  for (int j = 1; j <= rules.players(); ++j) {
    if (j == k.own) continue;
    for (const int cls : classes) k.seat[j].estimates[cls] = rules.isvoid(k, j, cls) ? 1.0f : 0.0f;
  }
}

int countlower(const TRules& rules, TCard c, const THand& h, bool sameclass) {
  const int p = rules.priority(c);
  const int cls = rules.cardclass(c);
  int classes[typen::maxhand];
  const bool batch = sameclass && classesof(rules, h, classes);
  int n = 0;
  // With the classes at hand the class is tested first: the priority is a call of the game.
  for (int i = 1; i <= h.anz; ++i)
    if (batch ? classes[i - 1] == cls && rules.priority(h.k[i]) < p
              : rules.priority(h.k[i]) < p && (!sameclass || rules.cardclass(h.k[i]) == cls))
      ++n;
  return n;
}

int counthigher(const TRules& rules, TCard c, const THand& h, bool sameclass) {
  const int p = rules.priority(c);
  const int cls = rules.cardclass(c);
  int classes[typen::maxhand];
  const bool batch = sameclass && classesof(rules, h, classes);
  int n = 0;
  // With the classes at hand the class is tested first: the priority is a call of the game.
  for (int i = 1; i <= h.anz; ++i)
    if (batch ? classes[i - 1] == cls && rules.priority(h.k[i]) > p
              : rules.priority(h.k[i]) > p && (!sameclass || rules.cardclass(h.k[i]) == cls))
      ++n;
  return n;
}

void higherinclass(const TRules& rules, TCard c, const THand& h, THand& out) {
  skat_1::clearhandcards(out);
  const int cls = rules.cardclass(c);
  const int p = rules.priority(c);
  for (int i = 1; i <= h.anz; ++i)
    if (rules.cardclass(h.k[i]) == cls && rules.priority(h.k[i]) > p) skat_1::handaddk(out, h.k[i]);
}

float avgunseenpoints(const TRules& rules, const TKnowledge& k) {
  if (k.unseen.anz <= 0) return 0.0f;
  int sum = 0;
  for (int i = 1; i <= k.unseen.anz; ++i) sum += rules.points(k.unseen.k[i]);
  return float(sum) / float(k.unseen.anz);
}

}  // namespace trickai
