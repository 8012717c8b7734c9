// Schwimmen's computer player.
#include "games/schwimmen/schwimmenki.h"

#include <algorithm>

#include "core/central.h"
#include "core/controller.h"
#include "core/glu.h"
#include "core/gtool.h"
#include "core/skat_1.h"
#include "games/schwimmen/schwimmen.h"

namespace schwimmenki {

namespace {

using central::cg;
using schwimmen::block;
using schwimmen::handvalue;
using schwimmen::players;
using typen::TCard;
using typen::THand;

// Seats count from 1, so entry 0 of the seven stays idle. The reference points into the game
// block, so what a seat notes while answering qTurn is still there when qMiddle is asked.
central::TSchwimmenDecision& record(int seat) { return block().decisions[size_t(seat)]; }

int strength(int seat) { return cg().gs.seatopt[seat][central::optstrength]; }

THand hand(int stack) { return schwimmen::stackhand(stack); }

// The best value seat `seat` reaches with one card of `mid` in place of one of its own.
int bestswapfor(int seat, const THand& mid) {
  const THand own = hand(seat);
  int best = 0;
  for (int x = 1; x <= mid.anz; ++x) {
    // A hand without exactly three cards gets the middle card added; only a full hand gives one up
    // for it. With an empty middle the result stays 0.
    if (own.anz != 3) {
      THand h = own;
      skat_1::handaddk(h, mid.k[x]);
      best = std::max(best, handvalue(h));
      continue;
    }
    for (int y = 1; y <= own.anz; ++y) {
      THand h = own;
      h.k[y] = mid.k[x];
      best = std::max(best, handvalue(h));
    }
  }
  return best;
}

// What the seats after `seat` could make of the middle `mid`.
void lookahead(TCandidate& c, int seat, const THand& mid) {
  const int next = schwimmen::nextseat(seat);
  // The next seat starts from the middle's own value, as if it took all three cards; the others
  // start from 0 and count by single swaps alone.
  c.nextbest = handvalue(mid);
  c.othersbest = 0;
  for (int other = 1; other <= players(); ++other) {
    if (other == seat || !stilltoplay(other)) continue;
    const int v = bestswapfor(other, mid);
    if (other == next)
      c.nextbest = std::max(c.nextbest, v);
    else
      c.othersbest = std::max(c.othersbest, v);
  }
}

void post(int type, int res_i, int res_ii) { cg().postmove(type, res_i, res_ii, nullptr, false); }

// Sets every seat's `field` to the last value 1..upto (a card's suit or rank, by `of`) of which
// its hand holds two or more cards; a seat with none keeps its value.
void notetwice(int upto, int32_t central::TSchwimmenDecision::*field, int (*of)(TCard)) {
  for (int seat = 1; seat <= players(); ++seat) {
    // Indexed by suit or rank code; the range test in the loop keeps other codes from writing
    // outside the array.
    int counts[15] = {};
    const THand h = hand(seat);
    for (int i = 1; i <= h.anz; ++i)
      if (of(h.k[i]) >= 1 && of(h.k[i]) <= upto) ++counts[of(h.k[i])];
    for (int v = 1; v <= upto; ++v)
      if (counts[v] >= 2) record(seat).*field = v;
  }
}

void dealerchoice(int seat) {
  const typen::TSpieler& t = glu::stacks()[schwimmen::talon];
  THand fresh;
  // Reads the top three talon cards, the ones choice() gives the dealer on aNewCards or lays into
  // the middle otherwise. The i >= 1 bound covers a short talon.
  for (int i = t.anz; i >= 1 && i > t.anz - 3; --i) skat_1::handaddk(fresh, t.slot[i].card);
  // Only a strictly better hand is taken: 200 against 210 takes the new cards, 210 against 210
  // keeps the old ones.
  const bool take = schwimmen::stackvalue(seat) < handvalue(fresh);
  post(central::mtbutton, 0, take ? schwimmen::aNewCards : schwimmen::aKeep);
}

void takemiddle(int seat) {
  const typen::TSpieler& m = glu::stacks()[schwimmen::middle];
  // Looked up by card, not by the noted place: action() has already laid the given card into the
  // middle at its sorted place, which can shift the others.
  const TCard want = record(seat).taken;
  int slot = 0;
  for (int i = 1; i <= m.anz; ++i)
    if (m.slot[i].card.sameas(want)) slot = i;
  if (slot == 0) slot = 1;
  post(central::mtpick, schwimmen::middle, slot);
}

// Rounds of turns without a knock after which a seat knocks whatever it holds. The seats'
// swaps may come round in a circle (each swapping all three in turn) that no single seat's
// repeat guard sees; this bound only keeps such a game finite. It lies far beyond the
// games the seats play: they knock on a good hand long before.
constexpr int patience = 60;

void turn(int seat) {
  central::TSchwimmenDecision& r = record(seat);
  // turnstart() has already counted the current turn. With four players the bound is 240, so the
  // seat whose turn is the 241st knocks.
  if (!knocked() && block().turns > patience * players()) {
    post(central::mtbutton, 0, schwimmen::aKnock);
    return;
  }
  // A swap to 31 leaves before the repeat guard and does not enter the key history.
  if (findthirtyone(r)) {
    if (r.kind == 2)
      post(central::mtbutton, 0, schwimmen::aSwapAll);
    else
      post(central::mtcard, seat, r.give);
    return;
  }
  evaluate(r);
  // A move made twice in the last three turns is not made again: the seat passes.
  if (r.key != 0 && (r.key == r.keys[1] || r.key == r.keys[2])) r.kind = 0;
  // The right side is built before the assignment, so the old keys are still intact: {5, 7, 9}
  // with a new key 4 becomes {4, 5, 7}. A move turned into a pass by the guard enters its key as
  // well.
  r.keys = {r.key, r.keys[0], r.keys[1]};
  const int now = schwimmen::stackvalue(seat);
  if (r.kind == 2) {
    post(central::mtbutton, 0, schwimmen::aSwapAll);
  } else if (r.kind == 1) {
    // The remark needs a gain of at least 30 and a score of at least 260. From 250 to 280 it
    // passes on 250, which picks the third remark level in comment().
    if (schwimmen::cardvalue(r.given) >= 10 && r.score - now > 29 && r.score > 259)
      schwimmen::comment(1, seat, r.score - 30);
    post(central::mtcard, seat, r.give);
  } else if (!knocked() && now > 289) {
    // Reached when no swap is left to make, also after the repeat guard. A second knock would be
    // refused by answerfits(), hence the test for knocked().
    post(central::mtbutton, 0, schwimmen::aKnock);
  } else {
    post(central::mtbutton, 0, schwimmen::aPass);
  }
}

}  // namespace

void aiturn() {
  const int seat = cg().gs.akspieler;
  if (seat < 1 || seat > players() || !block().answerdue) return;
  switch (block().question) {
    case schwimmen::qDealer: dealerchoice(seat); break;
    case schwimmen::qMiddle: takemiddle(seat); break;
    case schwimmen::qTurn:
    case schwimmen::qTurnAll: turn(seat); break;
    default: break;
  }
}

bool findthirtyone(central::TSchwimmenDecision& r) {
  const int seat = cg().gs.akspieler;
  const THand own = hand(seat);
  const THand mid = hand(schwimmen::middle);
  // A middle already worth 31 is taken whole, so no card needs noting for takemiddle().
  if (block().options.swapall && mid.anz == 3 && handvalue(mid) >= schwimmen::knack) {
    r.kind = 2;
    r.give = 0;
    return true;
  }
  bool found = false;
  for (int p = 1; p <= own.anz; ++p)
    for (int q = 1; q <= mid.anz && q <= 3; ++q) {
      THand h = own;
      h.k[p] = mid.k[q];
      if (handvalue(h) < schwimmen::knack) continue;
      // The search goes on after a hit, so the last fitting pair of cards stays in the record.
      // Without a hit the record is left as it was.
      found = true;
      r.kind = 1;
      r.give = p;
      r.take = q;
      r.given = own.k[p];
      r.taken = mid.k[q];
    }
  return found;
}

int score(const TCandidate& c) {
  int s = c.value;
  if (!block().options.positive) return s;
  // The next seat's threat comes first; the others count only if the next seat cannot beat the
  // value. A value of 270 with nextbest 300 scores 115; 300 with nextbest 290 and othersbest 305
  // scores 275.
  if (c.value < c.nextbest) {
    if (c.nextbest >= 300)
      s -= 155;
    else if (c.nextbest >= 290)
      s -= 45;
    else if (c.nextbest >= 280)
      s -= 15;
  } else if (c.value < c.othersbest) {
    if (c.othersbest > 304)
      s -= 25;
    else if (c.othersbest >= 300)
      s -= 5;
  }
  return s;
}

bool better(const TCandidate& candidate, const TCandidate& best, int level) {
  if (level >= 3) return score(candidate) > score(best);
  // The weakest levels let a coin decide in about one case of five, whatever the values. Otherwise
  // they compare plain values like level 2, and a tie keeps the earlier move.
  if (level <= 1 && gtool::gamerandom().below(5) == 0) return gtool::gamerandom().below(2) == 0;
  return candidate.value > best.value;
}

void evaluate(central::TSchwimmenDecision& r) {
  const int seat = cg().gs.akspieler;
  const int level = strength(seat);
  const THand own = hand(seat);
  const THand mid = hand(schwimmen::middle);
  const int now = handvalue(own);
  const bool positive = block().options.positive != 0;
  const int passes = block().passcount;

  TCandidate best;
  // Standing pat is the mark to beat, so a swap must improve on the present hand.
  best.value = now;
  lookahead(best, seat, mid);
  auto keep = [&](const TCandidate& c) {
    best = c;
    r.kind = c.kind;
    r.give = c.give;
    r.take = c.take;
    r.given = c.given;
    r.taken = c.taken;
    r.key = c.key;
    r.score = score(c);
    // With positive scoring a hand of 290 or more is held. Only the kind goes back to 0; key and
    // score still describe the candidate, and turn() then knocks or passes.
    if (positive && c.value < 311 && now >= 290) r.kind = 0;
  };
  r.kind = 0;
  r.give = -1;
  r.key = 0;
  r.score = score(best);

  auto weigh = [&](TCandidate c, const THand& h, const THand& m) {
    c.value = handvalue(h);
    lookahead(c, seat, m);
    // The pass count is part of the key, so the same swap after another number of passes is a
    // different move to the repeat guard.
    c.key = c.kind * 10000 + 1000 * c.given.rank + 100 * c.taken.rank + c.given.suit + c.taken.rank + 33 * passes;
    if (better(c, best, level)) keep(c);
  };
  if (block().options.swapall && mid.anz >= 1) {
    TCandidate pass;
    pass.taken = mid.k[1];
    pass.take = 1;
    // Equal to the starting mark in value and outlook, so only the coin of the weakest levels can
    // pick it.
    weigh(pass, own, mid);
    TCandidate all;
    all.kind = 2;
    all.give = 0;
    all.take = 1;
    all.taken = mid.k[1];
    // Hand and middle change roles: the seat holds the middle, and its own cards are what the next
    // seats find.
    weigh(all, mid, own);
  }
  for (int k = 1; k <= own.anz; ++k)
    for (int j = 1; j <= mid.anz && j <= 3; ++j) {
      TCandidate c;
      c.kind = 1;
      c.give = k;
      c.take = j;
      c.given = own.k[k];
      c.taken = mid.k[j];
      // Fresh copies for each pair, so that one trial swap does not carry over into the next.
      THand h = own, m = mid;
      h.k[k] = mid.k[j];
      m.k[j] = own.k[k];
      weigh(c, h, m);
    }
}

bool knocked() { return block().knocked != 0; }

bool stilltoplay(int seat) {
  if (!knocked()) return true;
  const int active = cg().gs.akspieler;
  return seat < active - block().knockcount || seat > active;
}

bool suitfree(int suit) {
  // Brings the suit notes of all seats up to date from their real hands, so the question also
  // changes the records.
  notetwice(4, &central::TSchwimmenDecision::suit, [](TCard c) { return int(c.suit); });
  const int active = cg().gs.akspieler;
  for (int seat = 1; seat <= players(); ++seat)
    if (seat != active && stilltoplay(seat) && record(seat).suit == suit) return false;
  return true;
}

bool rankfree(int rank) {
  notetwice(8, &central::TSchwimmenDecision::pair, [](TCard c) { return int(c.rank); });
  const int active = cg().gs.akspieler;
  for (int seat = 1; seat <= players(); ++seat)
    if (seat != active && record(seat).pair == rank) return false;
  return true;
}

void observemove(int, int, int) {
  const central::TGameState& g = cg().gs;
  const int seat = g.akspieler;
  if (g.phase != schwimmen::phPlay || seat < 1 || seat > players()) return;
  central::TSchwimmenDecision& r = record(seat);
  r.suit = 0;
  r.pair = 0;
  const THand h = hand(seat);
  const bool threes = block().options.threeofakind != 0;
  for (int i = 1; i <= h.anz; ++i) {
    int insuit = 0, inrank = 0;
    for (int j = 1; j <= h.anz; ++j) {
      if (h.k[j].suit == h.k[i].suit) ++insuit;
      if (h.k[j].rank == h.k[i].rank) ++inrank;
    }
    // insuit counts the card itself. With threes off every card therefore qualifies and the last
    // card's suit is noted; with threes on it takes two of a suit.
    if (insuit >= 2 || (!threes && insuit == 1)) r.suit = h.k[i].suit;
    if (threes && inrank >= 2) r.pair = h.k[i].rank;
  }
}

}  // namespace schwimmenki
