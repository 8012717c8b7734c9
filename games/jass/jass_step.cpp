// The Jass step: the deal three cards at a time, the choice of the mode with pushing to the
// partner, and the tricks played towards lower seat numbers.
#include <string>

#include "core/central.h"
#include "core/controller.h"
#include "core/glu.h"
#include "core/gtool.h"
#include "core/gtool_speech.h"
#include "core/ingamepanel.h"
#include "core/netport.h"
#include "core/outside.h"
#include "core/phasestep.h"
#include "core/skat.h"
#include "core/skat_1.h"
#include "games/jass/jass.h"
#include "games/trickrules/trickplay.h"

namespace jass {

namespace {

using central::TJassBlock;


// Both helpers pass the current block on each call, so no caller here keeps a reference of its own
// between steps.
trickrules::TQuestion question() { return trickrules::question(block()); }
trickrules::TOpenTrick opentrick() { return trickrules::opentrick(block()); }

bool modequestion(int code) { return code == qChoose || code == qChooseAfter || code == qSlalom; }

// Does the move answer the open question: a button the menu offers, or a legal card of the
// hand when a card may be played.
bool answerfits(int code, const central::TMove& move) {
  // The seat is checked first because it indexes the stacks below; outside a seat's turn no move
  // fits.
  const int seat = gs().akspieler;
  if (seat < 1 || seat > seats) return false;
  // The mode menus and the show question take nothing but one of their own buttons; a card is
  // refused here.
  if (modequestion(code) || code == qShow) return trickrules::menuanswer(gs().situation, move);
  if (code != qWeis && code != qNoWeis && code != qCard) return false;
  // During the Weis questions a button must be on the menu and its value must also stand in the
  // block's Weis list. turn() asks qNoWeis when that list is empty, so no button passes then, and
  // once the question is qCard every button is refused.
  if (move.type == central::mtbutton) {
    if (code == qCard || !trickrules::menuanswer(gs().situation, move)) return false;
    for (int i = 0; i < block().weismenucount; ++i)
      if (block().weismenu[i] == move.res_ii && move.res_ii > 0) return true;
    return false;
  }
  // A card also answers qWeis, which means playing without declaring. The place is tested against
  // 1..anz before it indexes the slots, and the card must be in the legal set that turn() stored.
  const typen::TSpieler& hand = glu::stacks()[seat];
  return move.type == central::mtcard && move.res_ii >= 1 && move.res_ii <= hand.anz &&
         skat_1::contains(block().legal, hand.slot[move.res_ii].card);
}

void speak(const std::string& text, int seat) { gtool::speak(text, seat, 0, false); }

// --- the deal and the mode ------------------------------------------------------------------

// The game step waits for the motion of slot i of stack s.
void watch(int s, int i) {
  gs().watchsrc = int16_t(s);
  gs().watchidx = int16_t(i);
  gs().animwait = 3;
}

// The seat the deal goes to after `seat`: towards rising seat numbers, or falling ones when
// the seats count the other way round.
int dealnext(int seat, int n) { return gs().direction != 0 ? seatbefore(seat, n) : seatafter(seat, n); }

// Three cards a seat, one seat a step, three rounds; with the deal-at-once setting every
// seat's nine in one step, packet after packet.
void deal() {
  central::TGameState& g = gs();
  TJassBlock& b = block();
  // This branch has no return: it runs on into the phase change below in the same call. With nine
  // cards a seat the packets start at depths 0, 9, 18 and 27, each a quarter later than the one
  // before.
  if (g.substep == 0 && g.dealmode == 1) {
    const int count = glu::stacks()[talon].anz;
    // Packet i lies below the earlier ones (the pack's count changes only when the motions end).
    for (int i = 1; i <= seats; ++i)
      glu::gethand(dealnext(g.dealer, i), handsize, handsize * (i - 1), 0, talon, 0.25f * float(i - 1));
    // The deepest card dealt is the one watched: with a pack of 36 that is 36 - 36 + 1 = 1.
    watch(talon, count - handsize * seats + 1);
    g.akspieler = dealnext(g.dealer, seats);
    g.substep = 3 * seats;
  } else if (g.substep < 3 * seats) {
    // The seat advances before its packet leaves, which is why newgame() puts the dealer on turn.
    // Substeps 0 to 11 deal twelve packets, and the thirteenth call finds 12 and goes on to the
    // choice.
    g.akspieler = dealnext(g.akspieler, 1);
    ++g.substep;
    glu::amove(talon, glu::stacks()[talon].anz, g.akspieler, 0, glu::amtMove, 3, 0);
    return;
  }
  g.substep = 0;
  g.phase = phChoice;
  b.stage = stChoose;
  b.counter = 0;
  // The first choice belongs to the seat below the dealer, whichever way the deal ran. It is kept
  // in firstplayer because a push moves akspieler away.
  g.akspieler = seatbefore(g.dealer, 1);
  b.firstplayer = g.akspieler;
}

void startplay() {
  central::TGameState& g = gs();
  TJassBlock& b = block();
  g.phase = phPlay;
  b.stage = stTurn;
  b.completed = 0;
  b.played = THand{};
  trickrules::cleartrick(opentrick());
  // After a push the first player still leads.
  g.akspieler = b.firstplayer;
}

// The choice alternates between two stages: stChoose puts the question, stAnswer handles the reply
// in a later call.
void choose() {
  central::TGameState& g = gs();
  TJassBlock& b = block();
  if (b.stage == stChoose) {
    if (b.counter == 0) {
      // The hands are recorded before the first question and not again after a push. Cards leave
      // the stacks during the first trick, so a later copy would lack those already played.
      for (int seat = 1; seat <= seats; ++seat) b.dealt[seat] = handof(seat);
      trickrules::ask(question(), qChoose);
    } else {
      trickrules::ask(question(), qChooseAfter);
    }
    b.stage = stAnswer;
    return;
  }
  const int code = g.getBlender.res_ii;
  g.movetype = central::mtconsumed;
  // The stage stays stAnswer, so the reply to the second menu comes through this same code, now
  // with the code of one Slalom direction.
  if (code == mSlalom) {
    trickrules::ask(question(), qSlalom);
    return;
  }
  if (code == cPush) {
    speak("Schiebt", g.akspieler);
    // Two seats down is the partner, for example seat 1 from seat 3. The raised counter makes the
    // next call ask qChooseAfter and skip the recording of the hands.
    g.akspieler = seatbefore(g.akspieler, 2);
    ++b.counter;
    b.stage = stChoose;
    return;
  }
  speak(modename(code), g.akspieler);
  settrump(code);
  startplay();
}

// --- the tricks -----------------------------------------------------------------------------

void turn() {
  central::TGameState& g = gs();
  TJassBlock& b = block();
  // The order table comes first because the legal cards are worked out from it. It is rebuilt each
  // turn, since it depends on the number of completed tricks as well as on the mode.
  buildorder(gtool::valuetab(), b.mode, b.completed);
  b.legal = legalcardsof(g.akspieler);
  b.activehand = handof(g.akspieler);
  // Weis can be declared in the first trick alone. buildweismenu() has to run before the question,
  // as its count decides which one is put.
  if (b.completed == 0) {
    buildweismenu(g.akspieler);
    trickrules::ask(question(), b.weismenucount > 0 ? qWeis : qNoWeis);
  } else {
    trickrules::ask(question(), qCard);
  }
  b.stage = stAnswer;
}

void answer() {
  central::TGameState& g = gs();
  TJassBlock& b = block();
  const int seat = g.akspieler;
  // A declaration does not end the turn: the stage stays stAnswer and the same seat is asked for a
  // card next.
  if (g.movetype == central::mtbutton) {
    declareweis(seat, g.getBlender.res_ii);
    g.movetype = central::mtconsumed;
    trickrules::ask(question(), qCard);
    return;
  }
  // The card is copied out before playtotable() takes it from the hand, and the king and queen
  // test runs while the hand is still whole.
  const TCard c = glu::stacks()[seat].slot[g.getBlender.res_ii].card;
  stoecktest(seat, c);
  buildorder(gtool::valuetab0(), b.mode, b.completed);
  g.getBlender.res_ii = int16_t(trickrules::playtotable(seat, g.getBlender.res_ii, tablepile));
  g.movetype = central::mtconsumed;
  b.stage = stArrived;
}

// Runs once the played card lies on the table. takecard() must come first: the next line reads the
// newest card of the trick to add it to the cards played.
void arrived() {
  central::TGameState& g = gs();
  TJassBlock& b = block();
  trickrules::takecard(opentrick(), tablepile, g.akspieler, seats);
  skat_1::handaddk(b.played, b.trick.k[b.trick.anz]);
  ++b.tricknumber;
  if (b.trick.anz >= seats) {
    b.stage = stComplete;
    return;
  }
  // An open trick passes to the next lower seat, and from seat 1 to seat 4.
  g.akspieler = seatbefore(g.akspieler, 1);
  b.stage = stTurn;
}

void complete() {
  TJassBlock& b = block();
  bool declared = false;
  for (int seat = 1; seat <= seats; ++seat) declared = declared || b.declared[seat] > 0;
  // The Weis contest starts after the first trick if some seat declared. weisstate leaves -1 here,
  // so coming back to this stage goes on to credit() and does not start it again.
  if (b.completed == 0 && declared && b.weisstate == -1) {
    b.weisstate = 0;
    b.weiscounter = 0;
    b.stage = stWeis;
    return;
  }
  credit();
}

void collect() {
  central::TGameState& g = gs();
  TJassBlock& b = block();
  // The last trick is filled from the block's trick before cleartrick() empties that, and the
  // winner then leads the next one.
  const int winner = b.trickwinner;
  trickrules::filllasttrick(b.trick, tablepile, laststack, seats);
  trickrules::tricktopile(tablepile, trickpile(winner));
  ++b.completed;
  trickrules::cleartrick(opentrick());
  g.akspieler = winner;
  b.stage = stTurn;
  // A completed trick takes one card from every hand, so seat 1 being empty stands for all four.
  // The winner of this trick gets 5 bonus points.
  if (glu::stacks()[1].anz == 0) {
    b.lasttrickwinner = winner;
    b.lastbonus[winner] += 5;
    b.stage = stRoundOver;
  }
}

// Runs one stage a call. A card goes through stTurn, stAnswer and stArrived; the fourth leads to
// stComplete, perhaps by way of stWeis, and stCollect returns to stTurn or ends the round.
void play() {
  TJassBlock& b = block();
  switch (b.stage) {
    case stTurn: turn(); break;
    case stAnswer: answer(); break;
    case stArrived: arrived(); break;
    case stComplete: complete(); break;
    case stWeis: weisstep(); break;
    case stCollect: collect(); break;
    case stRoundOver:
      central::cg().setmenubutton(2);
      // The stage is set to idle before the scoring; it has no case here, so another step in that
      // stage does nothing.
      b.stage = stIdle;
      scoreround();
      break;
    default: break;
  }
}

}  // namespace

central::TJassBlock& block() { return central::gameblock<central::TJassBlock>(central::cg().gs); }
central::TGameState& gs() { return central::cg().gs; }

int seatbefore(int seat, int n) { return trickrules::seatafter(seat, -n, seats); }
int seatafter(int seat, int n) { return trickrules::seatafter(seat, n, seats); }
int partner(int seat) { return seatafter(seat, 2); }
// Partners sit two apart, so seats 1 and 3 form team 1, seats 2 and 4 team 2.
int team(int seat) { return seat == 1 || seat == 3 ? 1 : 2; }

THand handof(int seat) {
  // This rewrites the hand kept in the stack and returns a copy whose tags are the places in the
  // stack. The tags go stale as soon as the stack is sorted or loses a card.
  typen::TSpieler& stack = glu::stacks()[seat];
  skat::stacktohand(stack);
  skat_1::tagbyindex(stack.hand);
  return stack.hand;
}

THand legalcardsof(int seat) {
  // Sorting comes before the tagging, so the tags match the places a move will name. The trick,
  // the mode and the order table must be up to date before the call.
  trickrules::sortseat(glu::stacks()[seat], true);
  return legalset(handof(seat), block().trick, block().mode, gtool::valuetab());
}

void settrump(int mode) {
  TJassBlock& b = block();
  // A bare Slalom starts as Slalom Obenabe. The table is built from the stored mode, not the
  // argument, so both agree.
  b.mode = mode == mSlalom ? mSlalomObenabe : mode;
  buildordertable(gtool::valuetab(), b.mode == mUndenufe || b.mode == mSlalomUndenufe, false, b.mode);
  trickrules::sortseat(glu::stacks()[1], false);
}

void newgame(bool newmatch) {
  central::TGameState& g = gs();
  TJassBlock& b = block();
  // The options are read into the old block first, because the copy below takes them from there.
  if (newmatch) {
    g.gamecount = 0;
    readoptions();
  }
  glu::playercount() = seats;
  central::cg().players = seats;
  // A fresh round: the options stay.
  TJassBlock fresh;
  fresh.targetpoints = b.targetpoints;
  fresh.roundlimit = b.roundlimit;
  fresh.firstdealer = b.firstdealer;
  fresh.withweis = b.withweis;
  fresh.withstoeck = b.withstoeck;
  fresh.obenabe = b.obenabe;
  fresh.undenufe = b.undenufe;
  fresh.slalom = b.slalom;
  fresh.scoringorder = b.scoringorder;
  b = fresh;
  trickrules::cleartrick(opentrick());
  central::cg().resetdeal();
  for (int s = 1; s <= 13; ++s) glu::stacks()[s].anz = 0;
  glu::stacks()[laststack].anz = 0;
  buildordertable(gtool::valuetab(), false, false, -1);
  buildordertable(gtool::valuetab0(), false, false, -1);
  central::dealready(newmatch);
  if (newmatch)
    g.dealer = b.firstdealer >= 1 && b.firstdealer <= seats ? seatbefore(b.firstdealer, 1)
                                                            : gtool::gamerandom().below(seats) + 1;
  else
    g.dealer = seatbefore(g.dealer, 1);
  // deal() steps on from this seat before it gives the first packet.
  g.akspieler = g.dealer;
  g.phase = phStart;
  g.substep = 0;
}

void builddeck() {
  typen::TSpieler& stack = glu::stacks()[talon];
  const THand deck = deckcards();
  for (int i = 1; i <= deck.anz; ++i) stack.slot[i].card = deck.k[i];
  // The count is set before the shuffle, which works on the stack as it stands.
  stack.anz = deck.anz;
  gtool::seededshuffle(stack);
}

void step(central::TGameState& g, const central::TMove* move) {
  // While takeanswer() refuses, no phase function runs and the panel stays as it is.
  if (!trickrules::takeanswer(question(), "jass.step", move, answerfits)) return;
  central::phasestep(g, move, {{phDeal, deal}, {phChoice, choose}, {phPlay, play}});
  updatepanel();
}

void updatepanel() {
  const central::TGameState& g = gs();
  // Outside the play the turn marker and the suit symbol get 0; the score line also shows during
  // the deal and the choice.
  const bool playing = g.phase == phPlay;
  central::turnmarker(playing ? g.akspieler : 0, seats);
  central::suitsymbol(playing ? block().mode : 0);
  central::scoreline(g.phase != phOver && g.phase != phStart ? scorepaneltext() : "");
}

bool canplaycard(TCard c) { return gs().phase == phPlay && skat_1::contains(block().legal, c); }

bool canfollow(TCard a, TCard) {
  const TJassBlock& b = block();
  // The test uses the hand as the turn began, so it does not shift while the player handles the
  // cards.
  return gs().phase == phPlay && followrule(a, b.activehand, b.trick, b.mode, gtool::valuetab());
}

void restoreview() {
  TJassBlock& b = block();
  // The table is rebuilt before the legal cards, which depend on it. Those are computed anew
  // because sorting the hand can change the places in their tags.
  buildorder(gtool::valuetab(), b.mode, b.completed);
  central::cg().preparetable();
  trickrules::layouttricks(b.trick, tablepile, laststack, seats, 1.0f);
  if (gs().phase == phPlay && gs().akspieler >= 1 && gs().akspieler <= seats) b.legal = legalcardsof(gs().akspieler);
  updatepanel();
}

}  // namespace jass
