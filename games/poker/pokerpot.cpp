// The showdown of a Poker hand: the best hands, the split of the pot into main and side
// pots, the result text and the result of the hand.
#include <algorithm>
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "core/central.h"
#include "core/glu.h"
#include "core/gtool.h"
#include "core/outside.h"
#include "games/poker/clusterer.h"
#include "games/chips/pokerchips.h"
#include "games/poker/pokerflow.h"
#include "games/poker/pokermatch.h"
#include "games/poker/pokerhand.h"

namespace poker {

namespace {

using central::cg;

bool samecard(const typen::TCard& a, const typen::TCard& b) { return a.rank == b.rank && a.suit == b.suit; }

// Linear search over the 1-based `bestfive`; it holds a usable list only if the value came from an
// evaluation that asked for the best five.
bool inbestfive(const pokerchips::THandValue& v, const typen::TCard& c) {
  for (int k = 1; k <= v.bestfive.anz; ++k)
    if (samecard(v.bestfive.k[k], c)) return true;
  return false;
}

// findwinners passes `best` as true because it reads `bestfive` afterwards; splitpot only compares
// values and passes false.
pokerchips::THandValue evaluated(int s, bool best) {
  pokerchips::THandValue v;
  pokerchips::evaluatehand(sevencards(s), best, v);
  return v;
}

// The showdown questions are not asked of the local seat.
bool showdownseat(int s) {
  return s != 1 && isinhand(s) && cg().gs.substep > 8;
}

// A seat's chips once the hand is paid out.
int32_t chipsafter(int s) {
  const central::TPokerSeat& p = seat(s);
  // Until the stage is stFinished a winner's winnings are added on top of the seat's chips; from
  // then on the chips are taken as they stand, so the winnings are not counted twice.
  const bool unpaid = block().stage != stFinished && p.winner;
  return seatchips(s) + (unpaid ? p.winnings : 0);
}

// The winners of pot pass `first` (1: the main pot) or of the side pots (above 1).
std::string winnerlist(bool mainpot) {
  std::string text;
  for (int s = 1; s <= players(); ++s) {
    const central::TPokerSeat& p = seat(s);
    // A seat with potpass 0 won in no pass. It needs its own test, since `potpass == 1` being
    // false would otherwise put it among the side pots.
    if (!isinhand(s) || !p.winner || (p.potpass == 1) != mainpot || p.potpass < 1) continue;
    if (!text.empty()) text += ", ";
    text += cg().playername(s) + " (" + pokerchips::moneytext(p.winnings) + ")";
  }
  return text;
}

void learn() {
  pokerki::tClusterer* base = pokerki::clusterer.get();
  if (!base) return;
  for (int s = 1; s <= players(); ++s) {
    if (seat(s).winner)
      base->learnrecorded(s, false);
    else if (base->forgetting)
      base->forgetseatcases(s);
  }
  base->learnrecorded(0, true);
}

}  // namespace

// The seat's own cards come first and the board after them. findwinners relies on this order when
// it fills `used` by position. Before the board is complete the hand is simply shorter.
typen::THand64 sevencards(int s) {
  typen::THand64 h;
  for (int st : {s, int(boardstack)}) {
    const typen::TSpieler& from = glu::stacks()[st];
    for (int i = 1; i <= from.anz && h.anz < typen::maxhand64; ++i) h.k[++h.anz] = from.slot[i].card;
  }
  return h;
}

int comparehands64(const typen::THand64& a, const typen::THand64& b) {
  pokerchips::THandValue va, vb;
  pokerchips::evaluatehand(a, false, va);
  pokerchips::evaluatehand(b, false, vb);
  return pokerchips::compareevals(va, vb);
}

// Finds the best hand among the flagged seats in one pass, keeping a running best. `flags` is
// indexed by seat number, so entry 0 is unused. Winner and winnings are cleared for all seats
// first, flagged or not.
void findwinners(const std::array<uint8_t, 7>& flags) {
  const int n = players();
  for (int s = 1; s <= n; ++s) {
    seat(s).winner = 0;
    seat(s).winnings = 0;
  }
  pokerchips::THandValue best;
  bool any = false;
  for (int s = 1; s <= n; ++s) {
    if (!flags[size_t(s)] || seat(s).status != 1) continue;
    const pokerchips::THandValue v = evaluated(s, true);
    const typen::THand64 cards = sevencards(s);
    for (int k = 1; k <= 7 && k <= cards.anz; ++k) seat(s).used[size_t(k - 1)] = inbestfive(v, cards.k[k]) ? 1 : 0;
    // The first hand has nothing to be compared with, so it counts as better outright.
    const int c = any ? pokerchips::compareevals(v, best) : 1;
    if (c == 1) {
      best = v;
      any = true;
      // A better hand removes the winners found so far: if seats 2 and 3 are level and seat 5
      // beats them, only seat 5 stays marked.
      for (int k = 1; k <= n; ++k) seat(k).winner = 0;
      seat(s).winner = 1;
    } else if (c == 0) {
      seat(s).winner = 1;
    }
  }
}

void markbesthands() {
  std::array<uint8_t, 7> all{};
  all.fill(1);
  findwinners(all);
}

// Pays the stakes out in layers, a pass for each. The best claiming hands take from each seat up
// to the smallest stake left among those winners. With stakes 100, 300, 300 and seat 1 best, then
// seat 2, pass 1 gives seat 1 300 and pass 2 gives seat 2 the other 400. Seats whose status is
// neither 0 nor 1 pay in but cannot claim.
TPotSplit splitstakes(int n, const std::array<int32_t, 7>& stakes, const std::array<uint8_t, 7>& status,
                      const std::function<int(int a, int b)>& compare) {
  TPotSplit out;
  std::array<int32_t, 7> left{};
  for (int s = 1; s <= n; ++s)
    if (status[size_t(s)] != 0 && stakes[size_t(s)] > 0) left[size_t(s)] = stakes[size_t(s)];
  // Each ordinary pass uses up at least one winner's stake and a rest pass takes everything, so at
  // most n + 1 passes pay out and the bound is not reached.
  for (int pass = 1; pass <= 2 * n + 2; ++pass) {
    bool owed = false;
    for (int s = 1; s <= n; ++s) owed |= left[size_t(s)] > 0;
    if (!owed) break;
    // The seats that claim: in the hand with stake left. Should none be left while stakes
    // remain, the seats in the hand share what is left by their hands.
    std::vector<int> claim;
    for (int s = 1; s <= n; ++s)
      if (status[size_t(s)] == 1 && left[size_t(s)] > 0) claim.push_back(s);
    const bool rest = claim.empty();
    if (rest)
      for (int s = 1; s <= n; ++s)
        if (status[size_t(s)] == 1) claim.push_back(s);
    if (claim.empty()) break;
    std::vector<int> won{claim.front()};
    for (size_t k = 1; k < claim.size(); ++k) {
      const int c = compare(claim[k], won.front());
      if (c == 1) won = {claim[k]};
      else if (c == 0) won.push_back(claim[k]);
    }
    // In a rest pass the winners have no stake left to limit the cut, so it stays at the maximum
    // and takes all that remains.
    int32_t cut = INT32_MAX;
    if (!rest)
      for (int w : won) cut = std::min(cut, left[size_t(w)]);
    int32_t total = 0;
    for (int s = 1; s <= n; ++s) {
      const int32_t take = std::min(cut, left[size_t(s)]);
      left[size_t(s)] -= take;
      total += take;
    }
    const int32_t share = total / int32_t(won.size());
    for (int w : won) {
      out.winnings[size_t(w)] += share;
      out.winner[size_t(w)] = 1;
      // Only the first winning pass is kept, so a seat that wins the main pot and a later one is
      // listed under the main pot with its whole winnings.
      if (out.pass[size_t(w)] == 0) out.pass[size_t(w)] = pass;
    }
    // The remainder of the division goes to the last winner in seat order: 100 among three gives
    // 33, 33 and 34.
    out.winnings[size_t(won.back())] += total - share * int32_t(won.size());
  }
  return out;
}

// Evaluates each hand still in play once and lets all passes compare the stored values. A sum that
// differs from the pot is only warned about; the split stands.
bool splitpot(int /*mode*/) {
  const int n = players();
  std::array<int32_t, 7> stakes{};
  std::array<uint8_t, 7> status{};
  std::array<pokerchips::THandValue, 7> value{};
  for (int s = 1; s <= n; ++s) {
    stakes[size_t(s)] = seat(s).stake;
    status[size_t(s)] = seat(s).status;
    if (seat(s).status == 1) value[size_t(s)] = evaluated(s, false);
  }
  const TPotSplit split = splitstakes(n, stakes, status, [&value](int a, int b) {
    return pokerchips::compareevals(value[size_t(a)], value[size_t(b)]);
  });
  int32_t paid = 0;
  for (int s = 1; s <= n; ++s) {
    central::TPokerSeat& p = seat(s);
    p.winner = split.winner[size_t(s)];
    p.potpass = split.pass[size_t(s)];
    p.winnings = split.winnings[size_t(s)];
    paid += p.winnings;
  }
  if (paid != block().pot)
    gtool::warn("ACHTUNG! Fehler: Potaufteilung Inkonsistenz, Potsum:" + std::to_string(block().pot) +
                ", allwinsum:" + std::to_string(paid));
  return true;
}

// Reads the winner, potpass and winnings that splitpot writes, so the split has to come first.
std::string potresulttext(bool learning) {
  if (learning) learn();
  std::string text;
  const std::string mainpot = winnerlist(true);
  const std::string side = winnerlist(false);
  if (!mainpot.empty()) text = "Pot geht an: " + mainpot;
  if (!side.empty()) text += "\rSidepot: " + side;
  int out = 0;
  for (int s = 1; s <= players(); ++s) {
    // A seat counts as out when its chips after the payout are below the big blind; exactly one
    // big blind keeps it in.
    if (!isingame(s) || chipsafter(s) >= block().bigblind) continue;
    text += (out == 0 ? ". " : ", ") + cg().playername(s);
    ++out;
  }
  if (out == 1) text += " ist ausgeschieden.";
  if (out > 1) text += " sind ausgeschieden.";
  return text;
}

void handresult() {
  central::TGameResult r;
  for (int s = 1; s <= players(); ++s) {
    const central::TPokerSeat& p = seat(s);
    // Net result of the hand: a stake of 100 with winnings of 300 gives 200, a lost stake of 100
    // gives -100.
    r.points[s] = p.winnings - p.stake;
    if (p.winner) {
      r.winner = s;
      r.text1 = p.label;
    }
  }
  r.restored = 0;
  aggression();
  cg().gameover(r, false);
}

// Passes false so that building this list does not trigger the learning.
void resultlist1(const central::TGameResult& /*r*/, std::string& text) { text = potresulttext(false); }

bool showdownlabel(int s) { return showdownseat(s); }
bool showholecards(int s) { return showdownseat(s) && inhandcount() >= 2; }

std::array<int32_t, 7> potwinnings() {
  std::array<int32_t, 7> w{};
  // The array ends at index 6, hence the cap; entry 0 and seats without a win stay 0.
  for (int s = 1; s <= std::min(players(), 6); ++s)
    if (isinhand(s) && seat(s).winner) w[size_t(s)] = seat(s).winnings;
  return w;
}

}  // namespace poker
