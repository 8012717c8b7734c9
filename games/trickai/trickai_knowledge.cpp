// The shared steps of building a seat's working knowledge, and counts over card sets.
#include "games/trickai/trickai_knowledge.h"

#include "core/skat_1.h"

namespace trickai {

namespace {

// Removes every card of class `cls` from h.
void dropclass(const TRules& rules, THand& h, int cls) {
  int n = 0;
  for (int i = 1; i <= h.anz; ++i)
    if (rules.cardclass(h.k[i]) != cls) h.k[++n] = h.k[i];
  h.anz = int16_t(n);
}

bool hasclass(const TRules& rules, const THand& h, int cls) {
  for (int i = 1; i <= h.anz; ++i)
    if (rules.cardclass(h.k[i]) == cls) return true;
  return false;
}

}  // namespace

int lastseatof(int own, int trickcount, int players) {
  int seat = own + players - 1 - trickcount;
  while (seat > players) seat -= players;
  return seat;
}

void copyrecords(TKnowledge& k, const TStoredKnowledge& stored) {
  for (int j = 1; j <= 4; ++j) k.seat[j] = stored.seat[j];
}

void collectunseen(TKnowledge& k, const THand* const hands[], int players) {
  skat_1::clearhandcards(k.unseen);
  for (int j = 1; j <= players; ++j)
    if (j != k.own) skat_1::addall(k.unseen, *hands[j]);
}

void limitpossible(const TRules& rules, TKnowledge& k) {
  for (int j = 1; j <= rules.players(); ++j) {
    if (j == k.own) continue;
    THand& possible = k.seat[j].possible;
    possible = k.unseen;
    for (const int cls : classes)
      if (rules.isvoid(k, j, cls)) dropclass(rules, possible, cls);
  }
}

void inferknown(const TRules& rules, TKnowledge& k, bool dedupe) {
  const int n = rules.players();
  for (const int cls : classes) {
    for (int j = 1; j <= n; ++j) {
      TSeatKnowledge& r = k.seat[j];
      if (j == k.own) {
        r.known = k.ownhand;
        const bool none = !hasclass(rules, k.ownhand, cls);
        r.voids[cls] = none ? 1 : 0;
        r.estimates[cls] = none ? 1.0f : 0.0f;
        continue;
      }
      if (rules.isvoid(k, j, cls)) continue;
      bool alone = true;
      for (int other = 1; other <= n && alone; ++other)
        if (other != j && other != k.own && !rules.isvoid(k, other, cls)) alone = false;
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
  k.freeunseen = k.unseen;
  for (int j = 1; j <= rules.players(); ++j) {
    if (j == k.own) continue;
    TSeatKnowledge& r = k.seat[j];
    r.open = r.possible;
    skat_1::removeeachof(r.open, r.known);
    skat_1::removeeachof(k.freeunseen, r.known);
  }
  for (int j = 1; j <= rules.players(); ++j) {
    if (j == k.own) continue;
    for (const int cls : classes) k.seat[j].estimates[cls] = rules.isvoid(k, j, cls) ? 1.0f : 0.0f;
  }
}

int countlower(const TRules& rules, TCard c, const THand& h, bool sameclass) {
  const int p = rules.priority(c);
  const int cls = rules.cardclass(c);
  int n = 0;
  for (int i = 1; i <= h.anz; ++i)
    if (rules.priority(h.k[i]) < p && (!sameclass || rules.cardclass(h.k[i]) == cls)) ++n;
  return n;
}

int counthigher(const TRules& rules, TCard c, const THand& h, bool sameclass) {
  const int p = rules.priority(c);
  const int cls = rules.cardclass(c);
  int n = 0;
  for (int i = 1; i <= h.anz; ++i)
    if (rules.priority(h.k[i]) > p && (!sameclass || rules.cardclass(h.k[i]) == cls)) ++n;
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
