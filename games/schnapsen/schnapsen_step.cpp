// The flow of a deal of Schnapsen: the deal with the trump card turned, the turns with the
// exchange, closing and marriages, the tricks and the drawing from the talon.
#include <string>

#include "core/controller.h"
#include "core/glu.h"
#include "core/gtool.h"
#include "core/gtool_speech.h"
#include "core/ingamepanel.h"
#include "core/netport.h"
#include "core/outside.h"
#include "core/statunit.h"
#include "games/schnapsen/schnapsen.h"
#include "games/schnapsen/schnapsen_look.h"
#include "games/schnapsen/schnapsenki.h"
#include "games/trickrules/trickplay.h"
#include "platform/sys/log.h"

namespace schnapsen {

namespace {

using typen::TSpieler;

TSpieler& stack(int n) { return glu::stacks()[n]; }
trickrules::TQuestion question() { return trickrules::question(block()); }

void watch(int s, int i) {
  gs().watchsrc = int16_t(s);
  gs().watchidx = int16_t(i);
  gs().animwait = 3;
}

// A seat takes the top card of `source` into its hand (the talon, or the trump card).
void takecard(int seat, int source) {
  const int top = stack(source).anz;
  glu::gethand(seat, 1, 0, top, source, 0);
  watch(source, top);
}

// The top talon card is turned face up under the talon as the trump card.
void turntrump() {
  const int top = stack(talon).anz;
  glu::movecardlast(talon, top, trumpstack, 1, true, glu::mkTalon, glu::arDraw, 0, -1);
  // The next packet is dealt once the trump card has left the talon.
  watch(talon, top);
}

// Does the move answer the seat's turn: a card the follow rule allows, or a button the menu
// offers now.
bool answerfits(int code, const central::TMove& move) {
  const int seat = gs().akspieler;
  if (code != qTurn || seat < 1 || seat > 2) return false;
  if (move.type == central::mtcard) {
    const int index = move.res_ii;
    return index >= 1 && index <= stack(seat).anz && canplaycard(stack(seat).slot[index].card);
  }
  if (move.type != central::mtbutton || !central::buttonoffered(move.res_ii)) return false;
  return (move.res_ii == aClose && mayclose()) || (move.res_ii == aExchange && mayexchange());
}

// --- the deal ------------------------------------------------------------------------------

void dealstep() {
  central::TGameState& g = gs();
  central::TSchnapsenBlock& b = block();
  const int cards = handsize();
  if (g.dealmode == 1 && b.counter < 6) {
    // The quick deal: each seat's whole hand in one packet, then the trump card.
    if (b.counter < 4) {
      const bool reverse = g.direction != 0;
      const int seat = (b.counter == 0) != reverse ? seatforward(g.dealer) : g.dealer;
      g.akspieler = seat;
      glu::amove(talon, stack(talon).anz, seat, 0, glu::amtMove, cards, 0);
      b.counter += 2;
    } else {
      turntrump();
      b.counter = 6;
    }
    return;
  }
  if (b.counter < 6) {
    g.akspieler = seatforward(g.akspieler);
    ++b.counter;
    const int round = (b.counter - 1) / 2 + 1;
    const int trumpround = sechsundsechzig() ? 3 : 2;
    if (round == trumpround) {
      turntrump();
      g.akspieler = seatback(g.akspieler);
      ++b.counter;
      return;
    }
    const int n = round == 3 ? 2 : 3;
    glu::amove(talon, stack(talon).anz, g.akspieler, 0, glu::amtMove, n, 0);
    return;
  }
  if (b.counter < cExchange) {
    b.counter = cExchange;
    return;
  }
  if (b.counter == cExchange) {
    // The talon moves to its playing place beside the trump card.
    TSpieler& t = stack(talon);
    for (int i = 1; i <= t.anz; ++i) {
      t.slot[i].pos.x += talonplayx;
      t.slot[i].pos.y += talonplayy;
    }
    stacktalon();
    b.counter = cStartPlay;
    return;
  }
  g.phase = phPlay;
  b.trump = stack(trumpstack).slot[1].card.suit;
  b.counter = 0;
  g.substep = ssTurn;
  g.akspieler = seatforward(g.dealer);
}

// --- the turn ------------------------------------------------------------------------------

void exchange() {
  const int seat = gs().akspieler;
  const int index = exchangecardindex(seat);
  if (index < 1) return;
  typen::TCard& own = stack(seat).slot[index].card;
  typen::TCard& trumpcard = stack(trumpstack).slot[1].card;
  std::swap(own, trumpcard);
  if (seat == 1) trickrules::sortseat(stack(1), false);
}

// The talon's place `index` holds the trump card laid face up across the closed talon.
void opentop(int index) {
  typen::TCardPlace& p = stack(talon).slot[index].pos;
  p.turnx = 0;
  p.turnz += 90;
}

void closetalon() {
  central::TSchnapsenBlock& b = block();
  const int seat = gs().akspieler;
  statunit::addstat(seat, 2, 1);
  b.strict = 1;
  b.closed = 1;
  b.closer = seat;
  updatepoints();
  b.pointsatclose[0] = b.points[0];
  b.pointsatclose[1] = b.points[1];
  central::sound().playevent(32, 0, 0);
  // The trump card is laid on the talon, where it stays.
  if (stack(trumpstack).anz > 0) {
    const int top = stack(talon).anz + 1;
    glu::movecardlast(trumpstack, 1, talon, top, true, glu::mkFlight, glu::arDraw, 0.18f, -1);
    // The move lays a card face down on the talon: this one lands face up.
    opentop(top);
    watch(trumpstack, 1);
  }
}

void answer() {
  central::TGameState& g = gs();
  if (g.movetype == central::mtbutton && g.getBlender.res_ii == aExchange) {
    exchange();
    g.substep = ssTurn;
    block().counter = cExchange;
  } else if (g.movetype == central::mtbutton && g.getBlender.res_ii == aClose) {
    closetalon();
    g.substep = ssTurn;
  } else {
    g.substep = ssCard;
    block().cardstep = 0;
  }
}

// The first look at a played card: a lead that is a queen or king of a marriage announces it.
void announce(int seat) {
  central::TSchnapsenBlock& b = block();
  if (stack(tablepile).anz != 0 || !marriagecheck(20, 0)) return;
  const int index = gs().getBlender.res_ii;
  const int suit = stack(seat).slot[index].card.suit;
  if (seat == 2) {
    b.shown[0] = index;
    b.shown[1] = marriagecheck(100 + index, suit) ? b.partner : 0;
  }
  const bool forty = suit == b.trump;
  b.marriagepoints[seat - 1] += forty ? 40 : 20;
  gtool::speak(forty ? "40" : "20", seat, 1, false);
}

void playcard() {
  central::TGameState& g = gs();
  central::TSchnapsenBlock& b = block();
  const int seat = g.akspieler;
  if (b.cardstep == 0) {
    b.cardstep = 1;
    announce(seat);
  }
  // Seat 2's shown marriage stays in view two more steps.
  if (b.shown[0] != 0 && b.cardstep < 3) {
    ++b.cardstep;
    return;
  }
  if (updatepoints()) {
    b.counter = cOver;
    return;
  }
  trickrules::playtotable(seat, g.getBlender.res_ii, tablepile);
  g.movetype = central::mtconsumed;
  ++b.counter;
  if (b.counter == 1) {
    g.akspieler = seatforward(seat);
    g.substep = ssTurn;
  } else {
    g.substep = ssPause;
  }
}

// After the trick, or after drawing: the next turn, or the end of the deal.
void nextturn() {
  central::TSchnapsenBlock& b = block();
  if (stack(gs().akspieler).anz > 0) {
    gs().substep = ssTurn;
    b.counter = 0;
  } else {
    b.counter = cOver;
  }
}

void trickdone() {
  central::TGameState& g = gs();
  central::TSchnapsenBlock& b = block();
  const int winner = trickwinner();
  g.akspieler = winner;
  if (stack(1).anz == 0) b.lasttrickwinner = winner;
  trickrules::tricktopile(tablepile, pile(winner));
  if (b.strict) {
    nextturn();
  } else {
    g.substep = ssDraw;
    b.counter = 0;
    b.cardstep = 0;
  }
}

// The winner of the trick draws first, then the other seat: the last talon card goes to the
// winner and the trump card to the other seat.
void drawing() {
  central::TGameState& g = gs();
  central::TSchnapsenBlock& b = block();
  const int winner = g.akspieler;
  if (b.cardstep == 0) {
    if (stack(talon).anz < 2) b.strict = 1;
    b.cardstep = 1;
    if (stack(talon).anz > 0) {
      takecard(winner, talon);
      return;
    }
  }
  if (b.cardstep == 1) {
    b.cardstep = 2;
    if (stack(talon).anz > 0) {
      takecard(seatforward(winner), talon);
      return;
    }
    if (stack(trumpstack).anz > 0 && stack(winner).anz > stack(seatforward(winner)).anz) {
      takecard(seatforward(winner), trumpstack);
      return;
    }
  }
  nextturn();
}

void turnstart() {
  central::TGameState& g = gs();
  central::TSchnapsenBlock& b = block();
  if (b.counter == cExchange) {
    b.counter = 0;
    return;
  }
  b.shown[0] = b.shown[1] = 0;
  if (g.akspieler == 1) schnapsenki::reset();
  g.substep = ssAnswer;
  trickrules::ask(question(), qTurn);
}

void playstep() {
  central::TGameState& g = gs();
  central::TSchnapsenBlock& b = block();
  if (b.counter == cOver || (g.substep == ssTurn && b.counter != cExchange && updatepoints())) {
    central::cg().setmenubutton(2);
    scoredeal();
    return;
  }
  switch (g.substep) {
    case ssTurn: turnstart(); break;
    case ssAnswer: answer(); break;
    case ssCard: playcard(); break;
    case ssPause: g.substep = ssTrick; break;
    case ssTrick: trickdone(); break;
    case ssDraw: drawing(); break;
    default: break;
  }
}

}  // namespace

bool mayexchange() {
  const central::TSchnapsenBlock& b = block();
  return gs().phase == phPlay && !b.strict && stack(tablepile).anz == 0 && b.options.exchange &&
         stack(trumpstack).anz > 0 &&
         exchangecardindex(gs().akspieler) > 0;
}

bool mayclose() {
  const central::TSchnapsenBlock& b = block();
  return gs().phase == phPlay && !b.strict && stack(tablepile).anz == 0 && b.options.closing;
}

void newgame(bool newmatch) {
  central::TGameState& g = gs();
  central::TSchnapsenBlock& b = block();
  schnapsenki::reset();
  g.allowcard = 0;
  g.situation = 1;
  // The round's fields start afresh; the options, the Bummerl and the variant stay.
  central::TSchnapsenBlock fresh;
  fresh.options = b.options;
  fresh.bummerl[0] = b.bummerl[0];
  fresh.bummerl[1] = b.bummerl[1];
  fresh.sechsundsechzig = b.sechsundsechzig;
  fresh.startpoints = b.startpoints;
  b = fresh;
  for (int s = 1; s <= 16; ++s) stack(s).anz = 0;
  if (newmatch) {
    g.gamecount = 0;
    readoptions();
  }
  central::cg().resetdeal();
  buildordertable();
  central::dealready(newmatch);
  b.seatorder = 1;
  if (newmatch) {
    g.dealer = gtool::gamerandom().below(2) + 1;
    b.bummerl[0] = b.bummerl[1] = 0;
  } else {
    g.dealer = g.dealer % 2 + 1;
  }
  g.akspieler = g.dealer;
  if (g.score[1] == 0 || g.score[2] == 0) g.score[1] = g.score[2] = b.options.pointsperbummerl;
}

void restoreview() {
  central::cg().preparetable();
  TSpieler& t = stack(talon);
  // The trump card laid on a closed talon lies across it.
  if (block().closed && t.anz > 0) opentop(t.anz);
  updatepanel();
  if (gs().phase != phPlay) return;
  for (int i = 1; i <= t.anz; ++i) {
    t.slot[i].pos.x += talonplayx;
    t.slot[i].pos.y += talonplayy;
    glu::startstacks()[talon].slot[i].pos = t.slot[i].pos;
  }
}

void updatepanel() {
  const central::TGameState& g = gs();
  const bool playing = g.phase == phPlay;
  central::turnmarker(playing ? g.akspieler : 0, 2);
  central::suitsymbol(playing ? block().trump : 0);
}

void step(central::TGameState& g, const central::TMove* move) {
  if (!trickrules::takeanswer(question(), "schnapsen.step", move, answerfits)) return;
  switch (g.phase) {
    case phStart:
      g.phase = phDeal;
      block().counter = 0;
      break;
    case phDeal: dealstep(); break;
    case phPlay: playstep(); break;
    default: break;
  }
  updatepanel();
}

}  // namespace schnapsen
