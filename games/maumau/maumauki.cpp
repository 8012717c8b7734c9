// Mau Mau's computer player: one move a call, worked out afresh from the table each time.
#include <algorithm>

#include "core/central.h"
#include "core/controller.h"
#include "core/glu.h"
#include "core/gtool.h"
#include "games/maumau/maumau.h"

namespace maumau {

namespace {

using central::cg;

central::TGameState& gs() { return cg().gs; }
// A closed menu counts as having no buttons. The result also serves as the index of the last
// button, since btnvalue is read from 1.
int buttons() { return gs().menuopen ? std::min(8, int(gs().btncount)) : 0; }

void postbutton(int code) { cg().postmove(central::mtbutton, 0, code, nullptr, false); }
void postcard(int slot) { cg().postmove(central::mtcard, gs().akspieler, slot, nullptr, false); }

// The fraction of a group's cards that could follow the candidate; an empty group gives 0.
double fraction(int group, int candidate) {
  const int all = ki::countfollowers(group, candidate, true);
  return all == 0 ? 0.0 : double(ki::countfollowers(group, candidate, false)) / all;
}

// Plays the first hand card the table allows; false when there is none.
bool playfirstallowed() {
  const int seat = gs().akspieler;
  for (int i = 1; i <= cardcount(seat); ++i)
    if (glu::cardallowed(glu::stacks()[seat].slot[i])) {
      // The first card in hand order is taken, without any scoring.
      postcard(i);
      return true;
    }
  return false;
}

// The score of a lone playable card.
double lonescore(TCard c, int nx, int pv) {
  const int seat = gs().akspieler;
  // The last card ends the game, so its effect on other seats no longer matters.
  if (cardcount(seat) <= 1) return 100;
  const int role = cardrole(c);
  // Reversing would give the turn to a seat with at most one card. A score of 0 lets aiturn prefer
  // drawing or the first button.
  if (role == roleReverse && pv < 2 && pv < nx) return 0;
  if (role == roleSkip) {
    // The seat that moves after every skip this card leaves pending.
    const TMaumauBlock& b = block();
    const bool facing = gs().situation == roleSkip;
    // Facing a skip with stacking on, this card adds to the count: a penalty of 1 becomes 2, and
    // nextseat(3) is the next to move.
    const int skipped = facing && b.skipsstack ? b.penalty + 1 : 1;
    const int target = nextseat(1 + skipped);
    // With two players nextseat(2) is the seat itself, so the skip costs nothing.
    if (target != seat && cardcount(target) < 2) return 0;
  }
  return 100;
}

}  // namespace

namespace ki {

// Whether b could go on a. Unlike matches it takes no account of the wished suit.
bool follows(TCard a, TCard b) { return cardrole(b) == roleWish || b.rank == a.rank || b.suit == a.suit; }

// Group 1 is the rest of the own hand, 2 the pile, 3 the stock and the other hands together. With
// total set it counts the whole group, which fraction uses as divisor.
int countfollowers(int group, int candidate, bool total) {
  const int seat = gs().akspieler;
  const TCard c = glu::stacks()[seat].slot[candidate].card;
  int n = 0;
  const auto over = [&](int stack, int skip) {
    const typen::TSpieler& s = glu::stacks()[stack];
    for (int i = 1; i <= s.anz; ++i)
      if (i != skip && (total || follows(c, s.slot[i].card))) ++n;
  };
  if (group == 1) over(seat, candidate);
  if (group == 2) over(pile, 0);
  if (group == 3) {
    over(stock, 0);
    for (int s = 1; s <= players(); ++s)
      if (s != seat) over(s, 0);
  }
  return n;
}

int suitcount(int suit) {
  const typen::TSpieler& h = glu::stacks()[gs().akspieler];
  int n = 0;
  // Wish cards are left out because they can be played whatever suit is wished.
  for (int i = 1; i <= h.anz; ++i)
    if (int(h.slot[i].card.suit) == suit && cardrole(h.slot[i].card) != roleWish) ++n;
  return n;
}

int bestsuit() {
  int best = 1;
  // Ties go to the higher suit: counts of 2, 0, 2 and 1 give suit 3.
  for (int s = 2; s <= 4; ++s)
    if (suitcount(s) >= suitcount(best)) best = s;
  return best;
}

TScored scorecandidates() {
  TScored out;
  const int seat = gs().akspieler;
  for (int i = 1; i <= cardcount(seat) && out.cards.anz < int(out.score.size()) - 1; ++i)
    if (glu::cardallowed(glu::stacks()[seat].slot[i])) {
      TCard c = glu::stacks()[seat].slot[i].card;
      // The tag keeps the hand slot, which fraction and aiturn need once the candidates are
      // numbered afresh.
      c.tag = uint16_t(i);
      out.cards.k[++out.cards.anz] = c;
    }
  const int nx = cardcount(nextseat(1)), pv = cardcount(prevseat(1));
  const int n = out.cards.anz;
  if (n == 1) {
    out.score[1] = lonescore(out.cards.k[1], nx, pv);
    return out;
  }
  std::array<int, 5> suits{};
  std::array<int, 36> roles{};
  for (int k = 1; k <= n; ++k) {
    ++suits[std::min<size_t>(4, out.cards.k[k].suit)];
    ++roles[size_t(cardrole(out.cards.k[k]))];
  }
  const TCard top = piletop();
  for (int k = 1; k <= n; ++k) {
    const TCard c = out.cards.k[k];
    const int role = cardrole(c);
    double& s = out.score[size_t(k)];
    // An again card counts twice in t, by suit and by role. Alone in its suit it reaches 2 and
    // scores 10; one more card to follow it makes 3 and scores 97.
    const int t = suits[std::min<size_t>(4, c.suit)] + roles[roleAgain] + roles[roleWish];
    if (role == roleAgain && t >= 3) {
      s = 100 - t;
    } else if (nx < 3 && (role == roleDraw || role == roleSkip)) {
      s = 82;
    } else if (nx < 3 && role == roleReverse && nx < pv) {
      s = 81;
    } else if (nx >= 3 && pv < 3 && pv < nx && role == roleReverse) {
      s = 0;
    } else if (role == roleDraw || role == roleSkip || role == roleReverse) {
      s = 5;
    } else if (role == roleAgain) {
      s = 10;
    } else if (role == roleWish) {
      s = 0;
    } else {
      // Stays between 45 and 71, above idle role cards (0 to 10) and below the 81 and 82 used
      // against a next seat with few cards. Shares of 1/2, 1/4 and 1/5 give 50 + 5 + 2.5 - 1 =
      // 56.5.
      s = 50 + 10 * fraction(1, c.tag) + 10 * fraction(2, c.tag) - 5 * fraction(3, c.tag) + (c.rank == top.rank ? 1 : 0);
    }
  }
  return out;
}

}  // namespace ki

void aiturn() {
  central::TGameState& g = gs();
  const int seat = g.akspieler;
  if (g.pending != 2 || seat < 1 || seat > players()) return;
  const int count = buttons();
  // The announcement is looked for on the last button only.
  if (count > 0 && g.btnvalue[count] == ansAnnounce) {
    const int strength = g.seatopt[seat][central::optstrength];
    const double chance = strength >= 3 ? 1.0 : strength == 2 ? 0.9 : 0.65;
    // Weaker players sometimes miss it and go on below to play without announcing.
    if (strength >= 3 || gtool::gamerandom().real() < chance) {
      postbutton(ansAnnounce);
      return;
    }
  }
  if (count == 0 || g.situation == ansContinue) {
    const ki::TScored scored = ki::scorecandidates();
    const int n = scored.cards.anz;
    int best = 0;
    for (int k = 1; k <= n; ++k)
      if (best == 0 || scored.score[size_t(k)] >= scored.score[size_t(best)]) best = k;
    // A single card scored 0 is held back while a button or the stock offers another way; with two
    // or more the best is played whatever its score.
    if (n >= 2 || (n == 1 && (scored.score[1] > 0 || (count == 0 && !g.allowpick)))) {
      postcard(scored.cards.k[best].tag);
    } else if (count == 0) {
      if (g.allowpick) cg().postmove(central::mtpick, stock, cardcount(stock), nullptr, false);
    } else {
      postbutton(g.btnvalue[1]);
    }
    return;
  }
  if (g.situation == roleWish) {
    // The suit's number serves as the button's index.
    postbutton(g.btnvalue[ki::bestsuit()]);
    return;
  }
  // A draw or skip question: an allowed card answers it, otherwise the first button does.
  if (!playfirstallowed()) postbutton(g.btnvalue[1]);
}

}  // namespace maumau
