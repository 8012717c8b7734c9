// Schwimmen's step: the deal, the dealer's choice, the turns (swap one card, swap all, pass,
// knock), the middle renewed after a round of passes, the Knack and the reveal.
#include <algorithm>
#include <string>

#include "core/central.h"
#include "core/controller.h"
#include "core/glu.h"
#include "core/gtool.h"
#include "core/gtool_speech.h"
#include "core/outside.h"
#include "games/schwimmen/schwimmen.h"
#include "games/trickrules/trickplay.h"

namespace schwimmen {

namespace {

using central::cg;

trickrules::TQuestion question() { return trickrules::question(block()); }

int count(int stack) { return glu::stacks()[stack].anz; }

bool button(const central::TMove& m) { return m.type == central::mtbutton && central::buttonoffered(m.res_ii); }

// Does the move answer the open question?
bool answerfits(int code, const central::TMove& m) {
  const int seat = cg().gs.akspieler;
  switch (code) {
    case qDealer: return button(m);
    case qTurn:
    case qTurnAll:
      if (m.type == central::mtcard) return m.res_ii >= 1 && m.res_ii <= count(seat);
      return button(m) && (m.res_ii != aKnock || !block().knocked);
    case qMiddle: return m.type == central::mtpick && m.res_i == middle && m.res_ii >= 1 && m.res_ii <= count(middle);
    default: return false;
  }
}

void ask(int code) { trickrules::ask(question(), code); }

void say(const std::string& text, int seat, int code) { gtool::speak(text, seat, code, false); }

// The top three cards of the talon in the middle's order before they are turned up.
void sorttalontop() {
  typen::TSpieler& t = glu::stacks()[talon];
  if (t.anz >= 3) gtool::sortstack(t, t.anz - 2, 3, 1);
}

// --- the phases ----------------------------------------------------------------------------

void start(central::TGameState& g) {
  g.phase = phDeal;
  g.substep = 0;
  g.akspieler = g.dealer;
  central::dealtime() = central::ticks();
}

// Three cards a seat, one seat a step, the dealer last; with the deal-at-once setting every
// seat's three in one step (in falling seat order when the seats count the other way round).
void deal(central::TGameState& g) {
  if (g.substep == 0 && g.dealmode == 1) {
    const int n = players();
    // Seat i's cards lie below the earlier seats' (the talon's count changes only when the
    // motions end).
    for (int i = 1; i <= n; ++i)
      glu::gethand(g.direction != 0 ? n - i + 1 : i, 3, 3 * (i - 1), 0, talon, 0.25f * float(i - 1));
    g.substep = n;
    return;
  }
  if (g.substep < players()) {
    g.akspieler = g.direction != 0 ? prevseat(g.akspieler) : nextseat(g.akspieler);
    ++g.substep;
    glu::amove(talon, count(talon), g.akspieler, 0, glu::amtMove, 3, 0);
    return;
  }
  g.akspieler = g.dealer;
  g.phase = phChoice;
  g.substep = 0;
  ask(qDealer);
}

void choice(central::TGameState& g) {
  const int dealer = g.dealer;
  switch (g.substep) {
    case 0:
      if (g.getBlender.res_ii == aNewCards) {
        // His own three cards go face up to the middle, the talon gives him three new ones.
        block().newcards = 1;
        glu::amove(dealer, 1, middle, 0, glu::amtMove, 3, 0);
        g.substep = 1;
      } else {
        sorttalontop();
        glu::amove(talon, count(talon), middle, 0, glu::amtMove, 3, 1);
        g.substep = 2;
      }
      break;
    case 1:
      glu::amove(talon, count(talon), dealer, 0, glu::amtMove, 3, 0);
      g.substep = 2;
      break;
    default:
      g.akspieler = nextseat(dealer);
      g.phase = phPlay;
      g.substep = ssTurn;
      break;
  }
}

// The seat whose hand is worth 31, the last one found; 0 none.
int knackseat() {
  int found = 0;
  for (int seat = 1; seat <= players(); ++seat)
    if (stackvalue(seat) >= knack) found = seat;
  return found;
}

void turnstart(central::TGameState& g) {
  central::TSchwimmenBlock& b = block();
  if (const int seat = knackseat()) {
    g.akspieler = seat;
    g.substep = ssKnack;
    return;
  }
  if (b.knocked && b.knockcount >= players() - 1) {
    g.substep = ssReveal;  // everyone after the knocker had his turn
    return;
  }
  if (b.passcount >= players()) {
    // Everyone passed in a row: the middle goes to the heap and the talon gives a new one.
    glu::amove(middle, count(middle), heap, 0, glu::amtMove, count(middle), count(heap) + count(middle));
    b.passcount = 0;
    g.substep = ssRenew;
    return;
  }
  if (b.knocked) {
    ++b.knockcount;
    b.passcount = 0;
  }
  ++b.turns;
  ask(b.options.swapall ? qTurnAll : qTurn);
  g.substep = ssAction;
}

void action(central::TGameState& g) {
  central::TSchwimmenBlock& b = block();
  const int seat = g.akspieler;
  if (g.movetype == central::mtcard) {
    // The card given goes into the middle at its sorted place; the seat then takes one.
    b.passcount = 0;
    glu::amove(seat, g.getBlender.res_ii, middle, 0, glu::amtRow, 1, 0);
    g.substep = ssAskMiddle;
    return;
  }
  switch (g.getBlender.res_ii) {
    case aPass:
      ++b.passcount;
      say("Schiebt", seat, 12);
      g.akspieler = nextseat(seat);
      g.substep = ssTurn;
      break;
    case aKnock:
      b.knocked = 1;
      say("Klopft", seat, 11);
      comment(2, seat, 0);
      g.akspieler = nextseat(seat);
      b.passcount = 0;
      g.substep = ssTurn;
      break;
    default:  // swap all
      say("Alle", seat, 0);
      glu::amove(middle, count(middle), holding, 0, glu::amtMove, count(middle), count(middle));
      b.passcount = 0;
      g.substep = ssSwapAll;
      break;
  }
}

void reveal(central::TGameState& g) {
  for (int seat = 1; seat <= players(); ++seat) say(valuetext(stackvalue(seat)) + " Punkte", seat, 0);
  g.substep = ssOver;
}

void play(central::TGameState& g) {
  const int seat = g.akspieler;
  switch (g.substep) {
    case ssTurn: turnstart(g); break;
    case ssAction: action(g); break;
    case ssAskMiddle:
      ask(qMiddle);
      g.substep = ssTakeMiddle;
      break;
    case ssTakeMiddle:
      glu::amove(middle, g.getBlender.res_ii, seat, 0, glu::amtMove, 1, 0);
      g.movetype = central::mtconsumed;
      g.akspieler = nextseat(seat);
      g.substep = ssTurn;
      break;
    case ssSwapAll:
      glu::amove(seat, 1, middle, 0, glu::amtMove, count(seat), 0);
      g.substep = ssSwapAll2;
      break;
    case ssSwapAll2:
      glu::amove(holding, count(holding), seat, 0, glu::amtMove, count(holding), count(holding));
      g.akspieler = nextseat(seat);
      g.substep = ssTurn;
      break;
    case ssRenew:
      sorttalontop();
      glu::amove(talon, count(talon), middle, 0, glu::amtMove, 3, 1);
      g.substep = ssRenew2;
      break;
    case ssRenew2:
      if (count(talon) > 0) glu::amove(talon, count(talon), heap, 0, glu::amtMove, count(talon), count(heap) + count(talon));
      g.substep = ssRenew3;
      break;
    case ssRenew3:
      glu::amove(heap, count(heap), talon, 0, glu::amtMove, count(heap), count(heap));
      g.substep = ssTurn;
      break;
    case ssKnack:
      say("Knack", seat, 1);
      g.substep = ssReveal;
      break;
    case ssReveal: reveal(g); break;
    case ssOver:
      cg().setmenubutton(2);
      g.substep = ssOver + 1;
      scoreround();
      g.substep = ssOver;
      break;
    default: break;
  }
}

}  // namespace

void step(central::TGameState& g, const central::TMove* move) {
  if (g.phase == central::kPhaseGameOver || g.substep == ssOver + 1) return;
  if (!trickrules::takeanswer(question(), "schwimmen.step", move, answerfits)) return;
  switch (g.phase) {
    case phNew: start(g); break;
    case phDeal: deal(g); break;
    case phChoice: choice(g); break;
    case phPlay: play(g); break;
    default: break;
  }
  if (g.phase == phPlay) updatepanel();
}

bool showhandopen(int seat) {
  const central::TGameState& g = cg().gs;
  return seat != 1 && g.substep == ssOver && (g.phase == phPlay || g.phase == central::kPhaseGameOver);
}

}  // namespace schwimmen
