// The computer seat's turn: a search started with the limits of its strength, a slice a call,
// its best move answered as the exchange, closing or a card of the real hand; and the search
// run ahead on the human's time from the card he points at.
#include "games/schnapsen/schnapsenki.h"

#include <algorithm>
#include <string>

#include "core/central.h"
#include "core/controller.h"
#include "core/glu.h"
#include "core/gtool.h"
#include "core/outside.h"
#include "core/world.h"
#include "framework/korvex.h"
#include "games/schnapsen/schnapsen.h"
#include "platform/sys/log.h"

namespace schnapsenki {

namespace {

using central::cg;

void log(const std::string& text) {
  if (const korvex::TKVXApplication* app = central::links().app) app->log("Schnapsen KI: " + text);
}

int otherseat(int seat) { return seat == 1 ? 2 : 1; }

int strength(int seat) {
  const int s = cg().gs.seatopt[seat][central::optstrength];
  return s >= 1 && s <= 3 ? s : 2;
}

TCardByte byteof(typen::TCard c) { return cardbyte(c.rank, c.suit); }

THandRow handof(int stack) {
  THandRow h;
  const typen::TSpieler& s = glu::stacks()[stack];
  for (int i = 1; i <= s.anz; ++i) h.add(byteof(s.slot[i].card));
  return h;
}

int find(const THandRow& h, TCardByte c) {
  for (int i = 0; i < h.n; ++i)
    if (h.c[i] == c) return i + 1;
  return 0;
}

// The unseen cards dealt anew: the talon's bottom card and a pointed card keep their places.
void redeal(TPosition& root, int opponent) {
  const central::TSchnapsenBlock& b = schnapsen::block();
  TRow<24> pool;
  for (int i = 0; i < root.talon.n; ++i) pool.add(root.talon.c[i]);
  for (int i = 0; i < root.hand[opponent - 1].n; ++i) pool.add(root.hand[opponent - 1].c[i]);
  THandRow hand;
  TTalonRow talon;
  if (requestpending() && b.searchcard > 0 && b.searchseat == opponent &&
      b.searchcard <= glu::stacks()[opponent].anz) {
    const TCardByte pointed = byteof(glu::stacks()[opponent].slot[b.searchcard].card);
    for (int i = 0; i < pool.n; ++i)
      if (pool.c[i] == pointed) {
        hand.add(pool.take(i));
        break;
      }
  }
  if (root.talon.n > 0 && pool.n > 0) talon.add(pool.take(0));
  gtool::TRandom& random = gtool::gamerandom();
  while (talon.n < root.talon.n && pool.n > 0) talon.add(pool.take(random.below(pool.n)));
  while (hand.n < root.hand[opponent - 1].n && pool.n > 0) hand.add(pool.take(random.below(pool.n)));
  const int level = strength(searchseat());
  if (level == 1 || (level == 2 && random.real() < 0.5)) {
    root.hand[opponent - 1] = hand;
    root.talon = talon;
  }
}

// The human's pointed card played on the root: the search answers the position after it.
void applyrequest(TRoot& root) {
  const central::TSchnapsenBlock& b = schnapsen::block();
  TPosition& at = root.position;
  if (at.mover != b.searchseat) log("Fehler bei precalc");
  const int seat = at.mover;
  if (b.searchcard < 1 || b.searchcard > glu::stacks()[seat].anz) return;
  const TCardByte card = byteof(glu::stacks()[seat].slot[b.searchcard].card);
  const int index = find(at.hand[seat - 1], card);
  if (index < 1) return;
  root.card = card;
  const int winner = builder().playcard(at, seat, index);
  if (winner > 0) {
    at.next = uint8_t(winner);
    root.tomove = winner == builder().rules.searchseat ? 1 : 0;
  }
}

// Does the finished search still answer the table: the searching seat is on turn with the
// hand and the trick the root was built from.
bool rootfits() {
  const TPosition& root = builder().position(0);
  const int seat = cg().gs.akspieler;
  const typen::TSpieler& table = glu::stacks()[schnapsen::tablepile];
  if (builder().rules.searchseat != seat || root.trickcount != table.anz) return false;
  if (table.anz > 0 && root.trick[0] != byteof(table.slot[1].card)) return false;
  return root.hand[seat - 1].n == glu::stacks()[seat].anz;
}

void post(int type, int value) {
  cg().postmove(type, type == central::mtcard ? cg().gs.akspieler : 0, value, nullptr, false);
}

// No move from the search: now and then the first menu item, else the first allowed card.
void fallback() {
  central::TGameState& g = cg().gs;
  schnapsen::block().searchcard = 0;
  reset();
  if (g.btncount >= 1 && gtool::gamerandom().real() > 0.9) {
    post(central::mtbutton, g.btnvalue[1]);
    return;
  }
  const typen::TSpieler& hand = glu::stacks()[g.akspieler];
  for (int i = 1; i <= hand.anz; ++i)
    if (glu::cardallowed(hand.slot[i])) {
      post(central::mtcard, i);
      return;
    }
}

// The search's move answered on the real table.
void answer(const TNode& move) {
  central::TGameState& g = cg().gs;
  const bool exchange = g.situation == 106 || g.situation == 108;
  if (exchange) {
    post(central::mtbutton, schnapsen::aExchange);
    return;
  }
  if (move.move == 0) {
    post(central::mtbutton, schnapsen::aClose);
    return;
  }
  const typen::TSpieler& hand = glu::stacks()[g.akspieler];
  for (int i = 1; i <= hand.anz; ++i)
    if (byteof(hand.slot[i].card) == move.card && glu::cardallowed(hand.slot[i])) {
      post(central::mtcard, i);
      return;
    }
  schnapsen::block().searchcard = 0;
  reset();
}

// The seat on turn's own search: a beginner's setting aside of the result is drawn as the
// search starts (the next draw of the game's random numbers either way), and a search whose
// move cannot matter ends at once: the result set aside, the trump exchange, which the turn
// takes whatever the search finds once the root has a move, or the root's only move (played
// on its node for its card).
void settleearly() {
  TBaumBuilder& t = builder();
  central::TGameState& g = cg().gs;
  t.aside = -1;
  if (requestpending() || t.rules.searchseat != g.akspieler) return;
  t.aside = strength(g.akspieler) == 1 && gtool::gamerandom().real() < 0.25 ? 1 : 0;
  const bool exchange = g.situation == 106 || g.situation == 108;
  const int children = t.node(0).children;
  if (t.aside == 1 || (exchange && children > 0) || children == 1) {
    if (t.aside == 0 && !exchange && children == 1) t.expand(t.node(0).first);
    t.state = done;
    schnapsen::block().searchseat = schnapsen::block().searchcard = 0;
  }
}

}  // namespace

TBaumBuilder& builder() { return central::world().part<TBaumBuilder>(); }

void reset() {
  builder().state = idle;
  builder().aside = -1;
}

bool requestpending() {
  const central::TSchnapsenBlock& b = schnapsen::block();
  return b.searchseat >= 1 && b.searchcard >= 1;
}

int searchseat() { return requestpending() ? 2 : cg().gs.akspieler; }

bool searchdone() { return builder().state == done; }

void initroot() {
  const central::TSchnapsenBlock& b = schnapsen::block();
  TBaumBuilder& t = builder();
  t.rules.trump = b.trump;
  t.rules.sechsundsechzig = b.sechsundsechzig != 0;
  t.rules.closing = b.options.closing != 0;
  t.rules.searchseat = searchseat();
  TRoot top;
  TPosition& root = top.position;
  root.mover = root.next = uint8_t(t.rules.searchseat);
  root.strict = b.strict;
  root.closer = b.closed ? uint8_t(b.closer) : 0;
  for (int seat = 1; seat <= 2; ++seat) {
    root.hand[seat - 1] = handof(seat);
    root.points[seat - 1] = uint8_t(schnapsen::pilepoints(schnapsen::pile(seat)));
    root.marriages[seat - 1] = uint8_t(b.marriagepoints[seat - 1]);
  }
  root.talon = [] {
    TTalonRow r;
    const typen::TSpieler& s = glu::stacks()[schnapsen::talon];
    for (int i = 1; i <= s.anz; ++i) r.add(byteof(s.slot[i].card));
    return r;
  }();
  const typen::TSpieler& table = glu::stacks()[schnapsen::tablepile];
  root.trickcount = uint8_t(std::min<int>(table.anz, 2));
  for (int i = 0; i < root.trickcount; ++i) root.trick[i] = byteof(table.slot[i + 1].card);
  const typen::TSpieler& trumpcard = glu::stacks()[schnapsen::trumpstack];
  root.trumpcard = trumpcard.anz > 0 ? byteof(trumpcard.slot[1].card) : 0;
  redeal(root, otherseat(t.rules.searchseat));
  if (requestpending()) {
    root.mover = uint8_t(cg().gs.akspieler);
    applyrequest(top);
  }
  t.setroot(top);
}

void startsearch(int depth) {
  TBaumBuilder& t = builder();
  t.shownopen = t.expanded = t.dropped = t.shownpops = t.shownopenatfinishing = 0;
  t.timeused = 0;
  t.state = breadth;
  t.depthlimit = depth + (requestpending() ? 1 : 0);
  initroot();
}

void aiturn() {
  TBaumBuilder& t = builder();
  central::TGameState& g = cg().gs;
  if (g.akspieler < 1 || g.akspieler > 2) return;
  if (t.state == idle) {
    const int level = strength(searchseat());
    t.timelimit = level == 1 ? 100 : level == 2 ? 150 : 200;
    t.expansionlimit = 199999;
    startsearch(schnapsen::sechsundsechzig() ? 8 : 10);
    settleearly();
    return;
  }
  if (t.state != done) {
    t.slice();
    if (t.state == done) {
      schnapsen::block().searchseat = schnapsen::block().searchcard = 0;
      if (central::links().app && central::links().app->developerswitch()) log(t.dumptree());
    }
    return;
  }
  t.state = idle;
  // A search for another seat or another trick (the human played another card than the one
  // he pointed at) starts over.
  if (!rootfits()) return;
  const bool aside = t.aside >= 0 ? t.aside == 1 : strength(g.akspieler) == 1 && gtool::gamerandom().real() < 0.25;
  t.aside = -1;
  const int32_t move = t.bestmove();
  if (aside || move < 0) {
    fallback();
    return;
  }
  answer(t.node(move));
}

void requestsearch(int seat, int position) {
  central::TSchnapsenBlock& b = schnapsen::block();
  if (position == b.searchcard && seat == b.searchseat && builder().state != idle) return;
  b.searchseat = seat;
  b.searchcard = position;
  reset();
  // Pointing at a menu item ends the speculation: no search is started for it.
  if (position > 0) aiturn();
}

void ponder() {
  const int state = builder().state;
  if (requestpending() && (state == breadth || state == finishing)) aiturn();
}

void virtualclock() {
  TSearchClock c;
  c.perexpansion = 0.05;
  c.rate = [] { return 50.0f; };
  builder().clock = c;
}

}  // namespace schnapsenki
