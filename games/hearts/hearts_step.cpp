// The Hearts step: the deal, the passing of three cards, the tricks from the two of clubs on,
// and the end of a deal with the penalty cards shown.
#include <algorithm>
#include <string>
#include <vector>

#include "core/central.h"
#include "core/controller.h"
#include "core/glu.h"
#include "core/gtool.h"
#include "core/gtool_speech.h"
#include "core/ingamepanel.h"
#include "core/menukit.h"
#include "core/netport.h"
#include "core/outside.h"
#include "core/phasestep.h"
#include "core/skat.h"
#include "core/skat_1.h"
#include "core/soundcontainer.h"
#include "framework/korvex.h"
#include "games/hearts/hearts.h"
#include "games/trickrules/trickplay.h"

namespace hearts {

namespace {

using central::THeartsBlock;

trickrules::TQuestion question() { return trickrules::question(block()); }
trickrules::TOpenTrick opentrick() { return {block().stich, block().stichbyseat, block().tricknumber}; }
int seatafter(int seat, int n) { return trickrules::seatafter(seat, n, seats); }

// The seat's hand, each card tagged with its slot.
THand handof(int seat) {
  typen::TSpieler& stack = glu::stacks()[seat];
  skat::stacktohand(stack);
  skat_1::tagbyindex(stack.hand);
  return stack.hand;
}

int slotof(const THand& hand, TCard c) {
  for (int i = 1; i <= hand.anz; ++i)
    if (hand.k[i].sameas(c)) return i;
  return 0;
}

// Three different cards, all of the seat's hand.
bool passset(int seat, const THand& cards) {
  if (cards.anz != 3) return false;
  const THand hand = handof(seat);
  for (int i = 1; i <= 3; ++i) {
    if (slotof(hand, cards.k[i]) == 0) return false;
    for (int j = 1; j < i; ++j)
      if (cards.k[j].sameas(cards.k[i])) return false;
  }
  return true;
}

// Does the move answer the open question: a card of the hand that may be played; while
// passing a card of the hand to mark, or the pass button with three of the hand's cards.
bool answerfits(int code, const central::TMove& move) {
  const int seat = gs().akspieler;
  if (seat < 1 || seat > seats) return false;
  const typen::TSpieler& hand = glu::stacks()[seat];
  const bool inhand = move.res_ii >= 1 && move.res_ii <= hand.anz;
  if (code == qCard)
    return move.type == central::mtcard && inhand && skat_1::contains(block().erlaubt, hand.slot[move.res_ii].card);
  if (code != qPass) return false;
  if (move.type == central::mtcard) return inhand;
  return move.type == central::mtbutton && move.res_ii == qPass && passset(seat, gs().bl.selhand);
}

void askpass(int seat) {
  THeartsBlock& b = block();
  gs().akspieler = seat;
  b.schiebekarten = THand{};
  gs().bl.selhand = THand{};
  b.erlaubt = legalcards(seat);
  trickrules::ask(question(), qPass);
  updatepassdialog();
}

// Seat 1 marks or unmarks a card to pass.
void togglemark(int slot) {
  THeartsBlock& b = block();
  // The mark names the card by its place in the hand, as the passed cards are named.
  TCard c = glu::stacks()[gs().akspieler].slot[slot].card;
  c.tag = uint16_t(slot);
  THand kept;
  bool was = false;
  for (int i = 1; i <= b.schiebekarten.anz; ++i) {
    if (b.schiebekarten.k[i].sameas(c))
      was = true;
    else
      skat_1::handaddk(kept, b.schiebekarten.k[i]);
  }
  if (!was) skat_1::handaddk(kept, c);
  b.schiebekarten = kept;
  gs().bl.selhand = kept;
  trickrules::ask(question(), qPass);
  updatepassdialog();
}

// The chosen three cards leave the hand for the seat's pile.
void laypass(int seat) {
  const THand hand = handof(seat);
  THand sel;
  for (int i = 1; i <= 3; ++i) {
    TCard c = gs().bl.selhand.k[i];
    c.tag = uint16_t(slotof(hand, c));
    skat_1::handaddk(sel, c);
  }
  gs().bl.selhand = sel;
  block().schiebekarten = sel;
  glu::amove(seat, 0, trickpile(seat), 0, glu::amtLayout, 0, 0);
}

void passing() {
  central::TGameState& g = gs();
  THeartsBlock& b = block();
  if (b.schieberichtung == 0 || b.passed >= 2 * seats) {
    // The two of clubs leads.
    for (int seat = 1; seat <= seats; ++seat)
      if (slotof(handof(seat), twoofclubs()) != 0) g.akspieler = seat;
    b.stage = stCardDue;
    g.substep = 0;
    return;
  }
  if (b.passed >= seats) {
    // The piles go over, one a step.
    const int from = b.passed - seats + 1;
    const int pile = trickpile(from);
    glu::gethand(passtarget(from, b.schieberichtung), glu::stacks()[pile].anz, 0, 0, pile, 0);
    g.watchsrc = int16_t(pile);
    g.watchidx = 1;
    g.animwait = 3;
    ++b.passed;
    return;
  }
  const int seat = b.passed + 1;
  if (g.substep == 0) {
    askpass(seat);
    g.substep = 1;
    return;
  }
  if (g.movetype == central::mtcard) {
    togglemark(g.getBlender.res_ii);
    return;
  }
  laypass(seat);
  ++b.passed;
  g.substep = 0;
}

void soundevent(int code, int slot) {
  if (central::soundcontainer()) central::sound().playevent(code, tablepile, slot);
}

// The chosen card goes onto the table.
void playchosen() {
  central::TGameState& g = gs();
  THeartsBlock& b = block();
  const int seat = g.akspieler;
  const TCard c = glu::stacks()[seat].slot[g.getBlender.res_ii].card;
  const int index = trickrules::playtotable(seat, g.getBlender.res_ii, tablepile);
  g.getBlender.res_ii = int16_t(index);
  g.movetype = central::mtconsumed;
  skat_1::handaddk(b.gespielt, c);
  if (c.sameas(queenofspades())) soundevent(32, index);
  if (c.suit == typen::sHearts) {
    if (!b.herzgebrochen) soundevent(2, index);
    b.herzgebrochen = 1;
  }
  b.stage = stArrived;
}

void cardarrived() {
  central::TGameState& g = gs();
  THeartsBlock& b = block();
  trickrules::takecard(opentrick(), tablepile, g.akspieler, seats);
  ++b.tricknumber;
  if (b.tricknumber > seats) {
    b.stage = stComplete;
  } else {
    g.akspieler = seatafter(g.akspieler, 1);
    b.stage = stCardDue;
  }
}

void trickcomplete() {
  central::TGameState& g = gs();
  THeartsBlock& b = block();
  const int winner = trickwinnercard(b.stich).tag;
  b.stichgewinner = winner;
  g.akspieler = winner;
  trickrules::cleartrick(opentrick());
  trickrules::tricktopile(tablepile, trickpile(winner));
  ++b.stiche;
  b.stage = stCollect;
}

// The end of the deal: the shooters; then seat by seat the penalty cards leave the won pile
// for the seat's empty hand, where they lie open (they still count for the seat); then each
// seat's deal text.
void showend() {
  central::TGameState& g = gs();
  THeartsBlock& b = block();
  if (b.stage == stLastTrick) {
    b.dealover = 1;
    b.sonnenschuetze = sunshooter();
    b.mondschuetze = moonshooter();
    b.stage = stShowEnd;
    g.substep = 0;
    return;
  }
  if (g.substep < seats) {
    ++g.substep;
    const int pile = trickpile(g.substep);
    const int shown = penaltyontop(glu::stacks()[pile]);
    // The pile's mirror holds its cards in the new order too (a single card taken closes the
    // mirror over it).
    typen::TSpieler& mirror = glu::startstacks()[pile];
    mirror.anz = glu::stacks()[pile].anz;
    for (int i = 1; i <= mirror.anz; ++i) mirror.slot[i].card = glu::stacks()[pile].slot[i].card;
    if (shown > 0) {
      // The step waits for the last card taken, the lowest of them.
      const int last = glu::stacks()[pile].anz - shown + 1;
      glu::gethand(g.substep, shown, 0, 0, pile, 0);
      g.watchsrc = int16_t(pile);
      g.watchidx = int16_t(last);
      g.animwait = 3;
    }
    return;
  }
  for (int seat = 1; seat <= seats; ++seat) gtool::speak(dealtext(seat), seat, 0, false);
  g.substep = 0;
  b.stage = stScore;
}

void play() {
  central::TGameState& g = gs();
  THeartsBlock& b = block();
  switch (b.stage) {
    case stPassing: passing(); break;
    case stCardDue:
      b.blatt = handof(g.akspieler);
      b.erlaubt = legalcards(g.akspieler);
      trickrules::ask(question(), qCard);
      b.stage = stPlaying;
      break;
    case stPlaying: playchosen(); break;
    case stArrived: cardarrived(); break;
    case stComplete: trickcomplete(); break;
    case stCollect: b.stage = b.stiche >= handsize ? stLastTrick : stCardDue; break;
    case stLastTrick:
    case stShowEnd: showend(); break;
    case stScore:
      central::cg().setmenubutton(2);
      b.stage = stIdle;
      enddeal();
      break;
    default: break;
  }
}

void deal() {
  central::TGameState& g = gs();
  THeartsBlock& b = block();
  if (g.substep < seats) {
    ++g.substep;
    // Seat 1 first; the counter-clockwise seat order starts with the last seat.
    g.akspieler = g.direction != 0 ? seats + 1 - g.substep : g.substep;
    glu::amove(talon, glu::stacks()[talon].anz, g.akspieler, 0, glu::amtMove, handsize, 0);
    return;
  }
  g.phase = phPlay;
  g.substep = 0;
  g.akspieler = 1;
  b.stage = stPassing;
  b.passed = 0;
  b.schieberichtung = passdirection(g.gamecount);
  trickrules::cleartrick(opentrick());
  b.gespielt = THand{};
}

}  // namespace

THand legalcards(int seat) {
  THeartsBlock& b = block();
  const THand hand = handof(seat);
  if (b.stage == stPassing) return hand;
  return legalset(hand, b.stich, b.herzgebrochen != 0, hand.anz == handsize);
}

void newgame(bool newmatch) {
  central::TGameState& g = gs();
  THeartsBlock& b = block();
  if (newmatch) {
    b.richtung = 1;
    g.gamecount = 0;
    readoptions();
  }
  glu::playercount() = seats;
  central::cg().players = seats;
  sortkeys();
  central::cg().resetdeal();
  for (int s = 1; s <= 13; ++s) glu::stacks()[s].anz = 0;
  b.schiebekarten = b.erlaubt = b.blatt = b.gespielt = THand{};
  trickrules::cleartrick(opentrick());
  b.stichgewinner = b.stiche = b.sonnenschuetze = b.mondschuetze = 0;
  b.herzgebrochen = b.dealover = 0;
  b.stage = stPassing;
  b.passed = 0;
  b.question = 0;
  b.answerdue = 0;
  central::dealready(newmatch);
  g.phase = phStart;
  g.substep = 0;
  g.akspieler = 1;
}

void builddeck() { central::cg().new52deck(); }

void step(central::TGameState& g, const central::TMove* move) {
  if (!trickrules::takeanswer(question(), "hearts.step", move, answerfits)) return;
  central::phasestep(g, move, {{phDeal, deal}, {phPlay, play}});
  updatehud();
}

bool canplaycard(TCard c) { return gs().phase == phPlay && skat_1::contains(block().erlaubt, c); }

bool canfollow(TCard a, TCard b) { return gs().phase == phPlay && follows(a, b); }

int penaltyontop(typen::TSpieler& pile) {
  const auto order = [](TCard c) { return c.sameas(queenofspades()) ? 2 : penalty(c) > 0 ? 1 : 0; };
  const int n = std::min(pile.anz, typen::maxslots);
  std::vector<TCard> sorted;
  for (int rank = 0; rank <= 2; ++rank)
    for (int i = 1; i <= n; ++i)
      if (order(pile.slot[i].card) == rank) sorted.push_back(pile.slot[i].card);
  int shown = 0;
  for (int i = 1; i <= n; ++i) {
    pile.slot[i].card = sorted[size_t(i - 1)];
    if (order(pile.slot[i].card) > 0) ++shown;
  }
  return shown;
}

bool showhandopen(int stack) { return stack >= 2 && stack <= seats && (block().dealover || gs().phase == phOver); }

THand markedcards() {
  const THand hand = handof(1);
  THand marked;
  const THand& chosen = block().schiebekarten;
  for (int i = 1; i <= chosen.anz; ++i) {
    TCard c = chosen.k[i];
    c.tag = uint16_t(slotof(hand, c));
    if (c.tag) skat_1::handaddk(marked, c);
  }
  return marked;
}

bool passready() { return markedcards().anz == 3; }

bool marked(int slot) {
  if (gs().phase != phPlay || block().stage != stPassing || slot < 1 || slot > glu::stacks()[1].anz) return false;
  return skat_1::contains(block().schiebekarten, glu::stacks()[1].slot[slot].card);
}

std::string passprompt() { return passready() ? std::string() : central::linktext("f_hearts_3waehlen"); }

void updatepassdialog() {
  if (gs().akspieler != 1 || block().stage != stPassing) return;
  gs().bl.selhand = markedcards();
}

bool buttonenabled(int answer) {
  const bool asking = gs().akspieler == 1 && block().stage == stPassing && block().answerdue;
  return answer != qPass || !asking || passready();
}

// The action menu asks seat 1 for three cards: its pass button answers only once three are
// marked (the info line over it, from the menu's row, asks for them until then).
void passpanel() {
  korvex::TKVXApplication* app = central::links().app;
  const int32_t d = central::panelids().ingamedialog;
  if (!app || d <= 0 || !app->diags.valid(d) || !gs().menuopen) return;
  const int k = central::menukit::valueindex(qPass);
  if (k == 0) return;
  const int e = central::menubuttonelement(gs().btncount, k);
  if (e > 0 && app->haselement(d, e)) app->setenabled(d, e, buttonenabled(qPass) ? 1 : 0);
}

void restoreview(int flag) {
  if (flag == 0) {
    // The table's screen first: it starts without status pictures.
    central::cg().preparetable();
    sortkeys();
    updatepassdialog();
    return;
  }
  // Once the seats are back: the turn marker, and the open trick where it was played.
  updatehud();
  trickrules::layoutopentrick(block().stich, tablepile, seats, 1.0f, 0);
}

// The turn marker on the seat on turn, on none at the end of a deal.
void updatehud() { central::turnmarker(block().dealover || gs().phase == phOver ? 0 : gs().akspieler, seats); }

}  // namespace hearts
