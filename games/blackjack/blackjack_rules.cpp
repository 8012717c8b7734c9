// The rules of Blackjack and 17 und 4, step by step: start chips, bets, the deal, the
// seats' play, the bank's play, the comparison and the settlement.
#include <algorithm>
#include <cmath>
#include <string>

#include "core/central.h"
#include "core/controller.h"
#include "core/glu.h"
#include "core/gtool.h"
#include "core/gtool_speech.h"
#include "core/netport.h"
#include "core/soundcontainer.h"
#include "games/blackjack/blackjack.h"
#include "games/blackjack/blackjackki.h"
#include "games/trickrules/trickplay.h"

namespace blackjack {

namespace {

using central::cg;

central::TGameState& gs() { return cg().gs; }
trickrules::TQuestion question() { return trickrules::question(block()); }
central::TBlackjackSeat& active() { return block().seat[gs().akspieler]; }

// Maps any number onto a seat from 1 to n. At five seats 6 becomes 1, 0 becomes 5 and -1 becomes
// 4; n is added because % keeps the sign of a negative number.
int wrap(int seat) {
  const int n = players();
  return ((seat - 1) % n + n) % n + 1;
}

// Walks from the seat on turn and, during bets, deal and play, passes over seats of status 0.
// Before those phases every seat is visited. The last try is the starting seat itself; if that
// fails too, the plain neighbour is returned.
int stepseat(int dir) {
  const central::TGameState& g = gs();
  const bool playing = g.phase == phDeal || g.phase == phPlay || g.phase == phBets;
  int s = g.akspieler;
  for (int k = 0; k < players(); ++k) {
    s = wrap(s + dir);
    if (!playing || block().seat[s].status != 0) return s;
  }
  return wrap(g.akspieler + dir);
}

void say(const std::string& key, int seat, int voice, const std::string& more = {}) {
  gtool::speak(central::linktext(key) + more, seat, voice, false);
}

// Handed to takeanswer in step as the test of an answer. A button must be offered and also belong
// to the question asked, and doubling must still be allowed at this moment.
bool answerfits(int code, const central::TMove& m) {
  if (m.type != central::mtbutton || !central::buttonoffered(m.res_ii)) return false;
  if (code == qBet) return m.res_ii == 0;
  if (code != qPlay) return false;
  if (m.res_ii == mvDouble) return candouble();
  return m.res_ii == mvCard || m.res_ii == mvStand;
}

// One card from the top of the shoe onto the seat's hand; the step waits for it.
void dealcard(int seat, float delay) {
  typen::TSpieler& from = glu::stacks()[shoe];
  if (from.anz < 1) {
    fillshoe();
    blackjackki::initdeck(from.anz);
  }
  // Place and card are read before the move starts, so the report to blackjackki does not depend
  // on what the move leaves in the stacks.
  const int index = glu::stacks()[seat].anz + 1;
  const typen::TCard c = from.slot[from.anz].card;
  glu::movecardlast(shoe, from.anz, seat, index, true, glu::mkTalon, glu::arLay, delay, 0);
  blackjackki::observecard(0, cardfaceup(seat, index), c);
}

// The seat's hidden second card turns face up; false when none was hidden.
bool revealhand(int seat) {
  // The flag makes a second call return false, so callers can use true as "the card is turning, go
  // on at the next step". The card was reported as hidden when dealt and is now reported as seen.
  central::TBlackjackBlock& b = block();
  if (glu::stacks()[seat].anz < 2 || cardfaceup(seat, 2)) return false;
  b.faceup[seat][2] = 1;
  blackjackki::observecard(3, true, glu::stacks()[seat].slot[2].card);
  glu::gethand(seat, 0, 0, 0, shoe, 0);
  // The hand slides to its places face up: a place laid out for a closed hand is turned over
  // (the table draws a card's face only from its front).
  typen::TSpieler& places = glu::startstacks()[seat];
  for (int i = 1; i <= std::min(places.anz, typen::maxslots); ++i)
    if (cardfaceup(seat, i) && std::abs(std::abs(places.slot[i].pos.turny) - 180) < 1) places.slot[i].pos.turny = 0;
  return true;
}

// The cards gathered on the holding stack go under the shoe.
void returncards() {
  typen::TSpieler& from = glu::stacks()[holding];
  typen::TSpieler& to = glu::stacks()[shoe];
  if (from.anz == 0) return;
  // Cards are dealt from the highest slot, so under the shoe means slots 1 upwards. With 90 cards
  // in the shoe and 6 returning, slot 90 goes to 96 first and slot 1 to 7 last; counting upwards
  // would overwrite cards not yet moved.
  for (int i = to.anz; i >= 1; --i) to.slot[i + from.anz].card = to.slot[i].card;
  for (int i = 1; i <= from.anz; ++i) to.slot[i].card = from.slot[i].card;
  to.anz += from.anz;
  block().cardsused += from.anz;
  from.anz = 0;
  glu::gethand(shoe, 0, 0, 0, shoe, 0);
}

// The seat's cards onto the holding stack, on their way under the shoe.
void collect(int seat) {
  const int count = glu::stacks()[seat].anz;
  const int on = glu::stacks()[holding].anz;
  // The motions run in turn: the top card first, each onto the next place of the pile.
  for (int k = 0; k < count; ++k) {
    // The starts are staggered: 0.3, 0.65, 1.0 and so on. The last card goes through movecardlast.
    const float delay = 0.35f * float(k) + 0.3f;
    if (k + 1 == count)
      glu::movecardlast(seat, count - k, holding, on + k + 1, true, glu::mkFlight, glu::arCarry, delay, 0);
    else
      glu::movecard(seat, count - k, holding, on + k + 1, true, glu::mkFlight, glu::arCarry, delay, 0);
  }
  if (count > 0) gs().animwait = 3;
}

// --- the phases --------------------------------------------------------------------------

void startchips() {
  central::TGameState& g = gs();
  central::TBlackjackBlock& b = block();
  const int n = players();
  // One seat is served per step, or all of them in one call when dealmode is 1; substep counts the
  // seats visited.
  do {
    if (g.substep >= n) {
      // The phase has to change before nextseat is called, because stepseat skips seats of status
      // 0 only from the bets on. Starting at the bank makes the seat after it bet first.
      g.phase = phBets;
      b.stage = stDecide;
      g.akspieler = b.dealer;
      g.akspieler = nextseat();
      g.substep = 0;
      return;
    }
    g.akspieler = g.direction != 0 ? prevseat() : nextseat();
    central::TBlackjackSeat& s = b.seat[g.akspieler];
    if (g.akspieler != b.dealer && s.status != 0) {
      s.chips += b.startchips;
      // The bank pays out by going down: four players with 200 each lower it by 800, so chips and
      // bank together keep their sum.
      b.bank -= b.startchips;
      chipmove(bankstack, g.akspieler, b.startchips);
    }
    ++g.substep;
  } while (g.dealmode == 1);
}

void postbet() {
  central::TGameState& g = gs();
  central::TBlackjackBlock& b = block();
  const int32_t amount = clampbet(b.placing);
  // A negative result means the bet is refused. The stage stays stWait, so the next answer comes
  // back here.
  if (amount < 0) {
    gtool::warn("blackjack.step: Einsatz " + std::to_string(b.placing) + " abgelehnt");
    trickrules::ask(question(), qBet);
    return;
  }
  say("f_blackjack_setzt", g.akspieler, 1, central::linkmoney(amount));
  central::TBlackjackSeat& s = active();
  s.chips -= amount;
  s.betarea += amount;
  s.bet = amount;
  chipmove(g.akspieler, betstack(g.akspieler), amount);
  g.akspieler = nextseat();
  ++g.substep;
  b.stage = stDecide;
}

// Each seat takes two passes: the first asks and sets stWait, the second posts the answer. The
// bank places no bet, so reaching it ends the phase and leaves the turn there for the deal to
// start from.
void bets() {
  central::TGameState& g = gs();
  central::TBlackjackBlock& b = block();
  if (b.stage == stWait) {
    postbet();
    return;
  }
  if (g.akspieler == b.dealer) {
    g.phase = phDeal;
    g.substep = 0;
    return;
  }
  // The last bet is offered again, fitted to the present limits; a refusal becomes 0.
  b.placing = std::max<int32_t>(0, clampbet(b.lastbet));
  b.stage = stWait;
  trickrules::ask(question(), qBet);
}

void deal() {
  central::TGameState& g = gs();
  central::TBlackjackBlock& b = block();
  int seats = 0;
  for (int s = 1; s <= players(); ++s) seats += b.seat[s].status != 0 ? 1 : 0;
  // Two rounds with one card per step: three seats taking part make six turns, the bank's last in
  // each round.
  while (g.substep < 2 * seats) {
    ++g.substep;
    g.akspieler = nextseat();
    // In 17 und 4 the bank starts with one card. Its second turn is still counted in substep,
    // otherwise the other seats would be dealt too many.
    if (smallgame() && g.akspieler == b.dealer && glu::stacks()[b.dealer].anz > 0) continue;
    dealcard(g.akspieler, 0);
    return;
  }
  g.phase = phPlay;
  g.substep = 1;
  b.stage = stDecide;
  g.akspieler = b.dealer;
  g.akspieler = nextseat();
}

// --- the play ------------------------------------------------------------------------------

void settle() {
  // Serves two cases: from substep 10 on it pays by the outcome compare has set, before that the
  // seat has bust and loses its bet at once. Payment must come before collect, because winamount
  // reads the cards in the hand. The bank's own turn only clears its cards.
  central::TGameState& g = gs();
  central::TBlackjackBlock& b = block();
  const int seat = g.akspieler;
  central::TBlackjackSeat& s = b.seat[seat];
  if (seat != b.dealer && s.status == 1) {
    if (g.substep > 9) {
      if (s.outcome == 1) {
        // A natural on a bet of 10 brings 15 from the bank here and the 10 from the bet area
        // below, 25 in all.
        s.chips += winamount(seat);
        b.bank -= winamount(seat);
        chipmove(bankstack, seat, winamount(seat));
      }
      if (s.outcome >= 0) {
        s.chips += s.betarea;
        chipmove(betstack(seat), seat, s.betarea);
      } else {
        b.bank += s.betarea;
        chipmove(betstack(seat), bankstack, s.betarea);
      }
    } else {
      s.netwin = -s.bet;
      s.outcome = -1;
      b.bank += s.betarea;
      chipmove(betstack(seat), bankstack, s.betarea);
    }
    s.betarea = 0;
    // Status 2 marks the seat as settled: allplayersdone counts it as finished and the comparison
    // passes it over.
    s.status = 2;
  }
  collect(seat);
  // During the comparison the turn goes to the next seat still at status 1, or to the bank when
  // none is left.
  if (g.substep >= 11) {
    for (int k = 0; k < players(); ++k) {
      g.akspieler = nextseat();
      if (g.akspieler == b.dealer || b.seat[g.akspieler].status == 1) break;
    }
    b.stage = stDecide;
  } else {
    b.stage = stNext;
  }
}

void takeplay() {
  central::TGameState& g = gs();
  central::TBlackjackBlock& b = block();
  const int code = g.getBlender.res_ii;
  g.movetype = central::mtconsumed;
  const int seat = g.akspieler;
  central::TBlackjackSeat& s = b.seat[seat];
  // Doubling puts the same stake down again, so a bet of 10 becomes 20 and wins or loses as 20.
  // The card follows in a step of its own through stAfterDouble.
  if (code == mvDouble) {
    s.chips -= s.bet;
    s.betarea += s.bet;
    chipmove(seat, betstack(seat), s.bet);
    s.bet *= 2;
    s.doubled = 1;
    say("f_blackjack_verdoppelt", seat, 19);
    b.stage = stAfterDouble;
  } else if (code == mvCard) {
    say("f_blackjack_karte", seat, 17);
    dealcard(seat, 0);
    b.stage = stDecide;
  } else {
    say("f_blackjack_keinekarte", seat, 18);
    // When the bank of 17 und 4 stands, substep 10 opens the showdown; any other seat just passes
    // the turn on.
    if (smallgame() && seat == b.dealer) {
      g.substep = 10;
      b.stage = stDecide;
    } else {
      b.stage = stNext;
    }
  }
}

// The bank draws below 17, and on a soft 17 by that rule.
bool dealerdraws() {
  const int d = block().dealer;
  const int p = seatpoints(d);
  // With the rule on, ace and 6 draw another card while 10 and 7 stand. Without it every 17
  // stands.
  return p < 17 || (block().soft17 && issoftseventeen(d));
}

// Runs again after each card drawn. Blackjack's bank follows dealerdraws without a question, while
// the bank of 17 und 4 is asked like a player until it stands or passes 21.
void decide() {
  central::TGameState& g = gs();
  central::TBlackjackBlock& b = block();
  const int seat = g.akspieler;
  const int points = seatpoints(seat);
  if (seat == b.dealer) {
    if (!smallgame() || points > 21) {
      if (dealerdraws() && points <= 21) {
        say("f_blackjack_karte", seat, 17);
        dealcard(seat, 0);
      } else {
        g.substep = 10;
      }
      return;
    }
    // The bank's second card in 17 und 4 was drawn closed; it is turned over in a step of its own
    // before the question.
    if (revealhand(seat)) return;
    b.stage = stWait;
    trickrules::ask(question(), qPlay);
    return;
  }
  // Tested before the doubling rule, so that a doubled hand over 21 loses its bet at once instead
  // of passing the turn.
  if (points > 21) {
    say("f_blackjack_bust", seat, 1);
    b.stage = stSettle;
    return;
  }
  const central::TBlackjackSeat& s = b.seat[seat];
  // A doubled hand gets exactly one more card: once it holds three, it is not asked again.
  if (s.doubled && glu::stacks()[seat].anz >= 3) {
    b.stage = stNext;
    return;
  }
  b.stage = stWait;
  trickrules::ask(question(), qPlay);
}

void compare() {
  central::TGameState& g = gs();
  central::TBlackjackBlock& b = block();
  const int seat = g.akspieler;
  central::TBlackjackSeat& s = b.seat[seat];
  ++g.substep;
  if (revealhand(seat)) return;
  const int value = seatpoints(seat);
  // A bust counts 0 and a natural 22, so a natural beats a 21 of three cards. The bank's hand must
  // still lie on the table, as its natural is read from the cards.
  const int player = value > 21 ? 0 : value + (hasblackjack(seat) ? 1 : 0);
  const int dealer = b.dealerpoints > 21 ? 0 : b.dealerpoints + (hasblackjack(b.dealer) ? 1 : 0);
  if (dealer == 0 || dealer < player) {
    if (seat == 1) {
      if (const auto& sound = central::soundcontainer()) sound->playevent(17, 0, 0);
    }
    s.netwin = winamount(seat);
    s.outcome = 1;
  } else if (dealer == player && !smallgame()) {
    s.netwin = 0;
    s.outcome = 0;
  } else {
    s.netwin = -s.bet;
    s.outcome = -1;
  }
  b.pendingseat = seat;
  // Outcomes -1, 0 and 1 become 1, 2 and 3, leaving 0 to mean that nothing is waiting to be said.
  // play speaks the text one step before settle moves the chips.
  b.pendingtext = s.outcome + 2;
  blackjackki::resultcomment(seat);
  b.stage = stSettle;
}

void showdown() {
  central::TGameState& g = gs();
  central::TBlackjackBlock& b = block();
  if (g.akspieler != b.dealer) {
    compare();
    return;
  }
  // The bank takes two steps: at 10 it opens its hand and announces a natural, at 11 it fixes
  // dealerpoints for compare. Then 20 starts the comparison of the seats not yet settled.
  if (g.substep == 10) {
    revealhand(b.dealer);
    if (hasblackjack(b.dealer)) say("f_blackjack_blackjack", b.dealer, 16);
    g.substep = 11;
    return;
  }
  b.dealerpoints = seatpoints(b.dealer);
  if (b.dealerpoints <= 21)
    say("f_blackjack_dealerhat", b.dealer, 1, pointstext(b.dealer));
  else
    say("f_blackjack_bust", b.dealer, 1);
  g.substep = 20;
  for (int k = 0; k < players(); ++k) {
    g.akspieler = nextseat();
    if (g.akspieler == b.dealer || b.seat[g.akspieler].status == 1) break;
  }
}

// Does one piece of work per call, and the order of the tests matters: a passed turn, a waiting
// text and the card after doubling come before the end of the round and the stages.
void play() {
  central::TGameState& g = gs();
  central::TBlackjackBlock& b = block();
  if (b.stage == stNext) {
    g.akspieler = nextseat();
    b.stage = stDecide;
    return;
  }
  if (b.pendingtext != 0) {
    static const char* const keys[] = {"f_blackjack_lose", "f_blackjack_unentschieden", "f_blackjack_win"};
    say(keys[std::clamp(b.pendingtext - 1, 0, 2)], b.pendingseat, 1);
    b.pendingtext = 0;
    return;
  }
  if (b.stage == stAfterDouble) {
    dealcard(g.akspieler, 0);
    b.stage = stDecide;
    return;
  }
  const bool settling = b.stage == stSettle;
  // Reached once the bank's cards have been cleared, since settle has then moved the stage away
  // from stSettle.
  if (g.substep == ssOver && !settling) {
    cg().setmenubutton(2);
    roundresult();
    return;
  }
  if (!settling && g.substep >= 20 && g.akspieler == b.dealer) {
    b.stage = stSettle;
    g.substep = ssOver;
  } else if (!settling && allplayersdone()) {
    b.stage = stSettle;
    g.substep = ssOver;
    g.akspieler = b.dealer;
  }
  if (b.stage == stWait) {
    takeplay();
  } else if (b.stage == stSettle) {
    settle();
  } else if (g.substep >= 10) {
    showdown();
  } else {
    decide();
  }
}

}  // namespace

int nextseat() { return stepseat(1); }
int prevseat() { return stepseat(-1); }

// Only status 1 is still in play; seats of status 0 and settled ones count as done.
bool allplayersdone() {
  const central::TBlackjackBlock& b = block();
  for (int s = 1; s <= players(); ++s)
    if (s != b.dealer && b.seat[s].status == 1) return false;
  return true;
}

// The win without the stake. The bet is halved in whole numbers first, so a natural brings 15 on a
// bet of 10 and 6 on a bet of 5.
int32_t winamount(int seat) {
  const int32_t bet = block().seat[seat].bet;
  if (hasblackjack(seat)) return 3 * (bet / 2);
  if (istwoaces(seat) && block().twoaces) return 2 * bet;
  return bet;
}

void step(central::TGameState& g, const central::TMove* move) {
  if (!trickrules::takeanswer(question(), "blackjack.step", move, answerfits)) return;
  if (g.phase == phPlay || g.phase == phBets) {
    // Cards of a cleared hand go under the shoe before anything else happens, so the next card or
    // hand finds the holding stack empty.
    if (glu::stacks()[holding].anz > 0) {
      returncards();
      return;
    }
  }
  // A pile with an awkward mix of chips is changed with the bank before the game goes on (a
  // move being answered is taken first).
  if (!move && exchangefirst()) return;
  switch (g.phase) {
    case phStart:
      g.phase = phChips;
      g.akspieler = block().dealer;
      break;
    case phChips: startchips(); break;
    case phBets: bets(); break;
    case phDeal: deal(); break;
    case phPlay: play(); break;
    default: break;
  }
}

}  // namespace blackjack
