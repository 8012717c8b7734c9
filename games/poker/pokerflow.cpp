// The step of a Poker hand: start chips, markers, blinds, the deal and the street machine
// that runs the betting rounds, deals the board, shows the hands and pays the pot.
#include "games/poker/pokerflow.h"

#include <algorithm>
#include <string>

#include "core/central.h"
#include "core/controller.h"
#include "core/glu.h"
#include "core/gtool.h"
#include "core/outside.h"
#include "games/chips/pokerchips.h"
#include "games/poker/pokermatch.h"
#include "games/trickrules/trickplay.h"

static_assert(poker::phChips == pokerchips::chipphase, "the chip model knows the phase of the first chips");

namespace poker {

namespace {

using central::cg;
using pokerchips::animation;

std::string numtext(int32_t v) { return std::to_string(v); }

// --- phase 0 and 2: a new hand, the start chips -------------------------------------------

void starthand(central::TGameState& g) {
  central::TPokerBlock& b = block();
  g.phase = phDeal;
  g.substep = -1;
  if (g.gamecount == 0) {
    g.phase = phChips;
    g.substep = 0;
  }
  b.streetstep = 0;
  b.handcalls = 0;
  b.raiseshand = b.raisesround = 0;
  b.someallin = 0;
  b.learned = 0;
  b.commented = 0;
  for (int s = 1; s <= players(); ++s) {
    central::TPokerSeat& p = seat(s);
    p.stake = 0;
    p.allin = 0;
    p.labelcode = lcNotActed;
    p.speech.clear();
    p.winner = 0;
    p.winnings = 0;
    p.potpass = 0;
    p.smallblind = p.bigblind = 0;
    p.raises = 0;
    p.used.fill(0);
  }
}

// The start chips and the hole cards go round by the table's seat order, counter-clockwise
// the other way round; the match's own direction of play stays rising.
bool backwards() { return central::options().seatorder() != 0; }

void startchips(central::TGameState& g) {
  central::TPokerBlock& b = block();
  do {
    if (g.substep >= players()) break;
    g.akspieler = backwards() ? prevseat(1, false, false) : nextseat(1, false, false);
    ++g.substep;
    animation.movechips(pokerchips::bankstack, g.akspieler, b.startchips, false, 0);
  } while (g.dealmode == 1);
  if (g.substep >= players()) {
    b.bettingopen = 2;
    g.phase = phDeal;
    g.substep = -1;
    b.streetstep = 0;
  }
}

// --- phase 1: markers, blinds, the deal ---------------------------------------------------

// The stack whose marker pile holds the marker `code` (0 dealer, 1 big blind, 2 small blind).
int markerstack(int code) {
  for (int s : {1, 2, 3, 4, 5, 6, pokerchips::bankstack}) {
    if (s != pokerchips::bankstack && s > players()) continue;
    const pokerchips::tChipPile& m = pokerchips::stacks()[s].pile[pokerchips::markertype];
    for (int i = 0; i < m.count; ++i)
      if (m.chip[i].state == pokerchips::chiprest && m.chip[i].value == code) return s;
  }
  return 0;
}

// The marker `code` flies to `to`: the chip handler moves the top marker at rest of its
// pile, so that one takes the code first.
void movemarker(int code, int to) {
  const int from = markerstack(code);
  if (from == 0 || from == to) return;
  pokerchips::tChipPile& m = pokerchips::stacks()[from].pile[pokerchips::markertype];
  int top = m.count - 1;
  while (top >= 0 && m.chip[top].state != pokerchips::chiprest) --top;
  for (int i = 0; i < top; ++i)
    if (m.chip[i].state == pokerchips::chiprest && m.chip[i].value == code) std::swap(m.chip[i].value, m.chip[top].value);
  animation.movechips(from, to, pokerchips::markercode, true, 1);
}

void markers(central::TGameState& g) {
  central::TPokerBlock& b = block();
  b.tomatch = b.bigblind;
  // A new hand's minimum raise is the big blind (the first hand of a match has none before).
  b.minraise = b.bigblind;
  checkstakes();
  g.akspieler = b.smallseat >= 1 && b.smallseat <= players() ? b.smallseat : players();
  b.smallseat = nextseat(1, false, true);
  g.akspieler = b.smallseat;
  b.dealerseat = prevseat(1, false, true);
  b.bigseat = nextseat(1, false, true);
  g.akspieler = b.bigseat;
  b.firstseat = nextseat(1, false, true);
  if (ingamecount() == 2) b.dealerseat = b.bigseat;
  movemarker(0, b.dealerseat);
  movemarker(1, b.bigseat);
  movemarker(2, b.smallseat);
  g.substep = -2;
}

void postblind(int s, int32_t amount) {
  // A blind the seat cannot pay in full takes its last chips.
  amount = std::min(amount, seatchips(s));
  central::TPokerSeat& p = seat(s);
  p.stake = amount;
  if (amount > 0) animation.movechips(s, pokerchips::potstack, amount, false, 1);
  block().pot += amount;
}

void blinds(central::TGameState& g) {
  central::TPokerBlock& b = block();
  b.pot = 0;
  postblind(b.bigseat, b.bigblind);
  postblind(b.smallseat, b.bigblind / 2);
  g.substep = 0;
}

// The step waits until the card dealt from this slot of the talon has arrived.
void watchtalon(int slot) {
  central::TGameState& g = cg().gs;
  g.watchsrc = talonstack;
  g.watchidx = static_cast<int16_t>(slot);
  g.animwait = 3;
}

// Two hole cards for each seat in the game; the step waits for the last card.
void deal(central::TGameState& g) {
  central::TPokerBlock& b = block();
  const int n = players();
  if (g.dealmode == 1 && g.substep < n) {
    int k = 0;
    const int top = glu::stacks()[talonstack].anz;
    for (; g.substep < n; ++g.substep) {
      g.akspieler = backwards() ? prevseat(1, false, false) : nextseat(1, false, false);
      if (!isingame(g.akspieler)) continue;
      glu::gethand(g.akspieler, 2, 2 * k, 0, talonstack, 0.25f * float(k));
      ++k;
    }
    if (k > 0) watchtalon(top - 2 * k + 1);
  } else if (g.substep < n) {
    g.akspieler = backwards() ? prevseat(1, false, false) : nextseat(1, false, false);
    ++g.substep;
    if (isingame(g.akspieler)) {
      const int top = glu::stacks()[talonstack].anz;
      glu::gethand(g.akspieler, 2, 0, 0, talonstack, 0);
      watchtalon(top - 1);
    }
  }
  if (g.substep < n) return;
  g.phase = phBetting;
  b.stage = stStreet;
  g.substep = 0;
  b.streetstep = 0;
  b.handcalls = 0;
  b.prevactor = g.akspieler;
  g.akspieler = b.bigseat;
}

// --- phase 4: the street machine ------------------------------------------------------------

void setupround(uint8_t street, int32_t fixedbet, int32_t minraise) {
  central::TPokerBlock& b = block();
  b.street = street;
  b.bettingopen = 1;
  b.betexists = 0;
  b.raisesround = 0;
  cg().gs.akspieler = b.dealerseat;
  b.fixedbet = fixedbet;
  b.minraise = minraise;
  for (int s = 1; s <= players(); ++s)
    if (isinhand(s) && seat(s).labelcode != lcAllIn) seat(s).labelcode = lcNotActed;
  b.stage = stNextActor;
  b.streetstep = 1;
}

void preflop() {
  central::TGameState& g = cg().gs;
  central::TPokerBlock& b = block();
  if (b.streetstep == 0) {
    b.street = 1;
    b.bettingopen = 1;
    b.betexists = 1;
    b.raisesround = 0;
    b.fixedbet = b.smallbet;
    b.raisecap = 1000000;
    b.minraise = b.bigblind;
    b.streetstep = 1;
    g.substep = 0;
    return;
  }
  for (int s = 1; s <= players(); ++s) {
    central::TPokerSeat& p = seat(s);
    if (s != b.smallseat && s != b.bigseat) p.stake = 0;
    p.allin = 0;
    p.labelcode = lcNotActed;
    p.speech.clear();
    p.winner = 0;
    p.winnings = 0;
    p.smallblind = p.bigblind = 0;
    p.raises = 0;
    std::string trace = "<" + numtext(s) + ">setsum=0";
    logline(&trace);
  }
  // A blind that took a seat's last chips makes it all-in.
  for (int s : {b.bigseat, b.smallseat})
    if (isinhand(s) && seatchips(s) == 0) {
      seat(s).allin = 1;
      b.someallin = 1;
    }
  seat(b.smallseat).smallblind = 1;
  seat(b.bigseat).bigblind = 1;
  seat(b.smallseat).labelcode = lcBlind;
  seat(b.bigseat).labelcode = lcBlind;
  if (animation.needsexchange()) gtool::warn("ACHTUNG! LowCheck-Fehler bei Ante setzen.");
  b.stage = stNextActor;
  b.streetstep = 1;
}

void board(int count, int at) {
  const int top = glu::stacks()[talonstack].anz;
  if (top < count) {
    gtool::warn("ACHTUNG! Fehler: zu wenige Karten im Talon");
    return;
  }
  glu::amove(talonstack, top, boardstack, 0, glu::amtMove, count, at);
}

// Street step n: the betting closes and `count` board cards are dealt from board slot `at`.
void street(int n, int count, int at) {
  central::TPokerBlock& b = block();
  b.street = uint8_t(n);
  b.bettingopen = 0;
  board(count, at);
}

void showhands() {
  central::TPokerBlock& b = block();
  for (int s = 2; s <= players(); ++s) {
    if (!isinhand(s)) continue;
    seat(s).labelcode = lcToShow;
    if (inhandcount() >= 2) central::view().openhandplace(s);
  }
  b.prevactor = 0;
  cg().gs.substep = 9;
  b.streetstep = 0;
}

// The cards of the hands shown lie still: no card motion is under way.
bool cardsresting() { return glu::movecount() == 0; }

void payout() {
  central::TGameState& g = cg().gs;
  central::TPokerBlock& b = block();
  const bool learn = b.learned == 0;
  b.learned = 1;
  potresulttext(learn);
  if (!pokerchips::potcanpay(potwinnings())) {
    animation.breakpotchip();
    return;
  }
  for (int s = 1; s <= players(); ++s) {
    const central::TPokerSeat& p = seat(s);
    if (isinhand(s) && p.winner && p.winnings >= 1) {
      animation.movechips(pokerchips::potstack, s, p.winnings, false, 1);
      b.pot -= p.winnings;
    }
  }
  g.substep = ssFinished;
  b.stage = stFinished;
}

void showdown() {
  central::TGameState& g = cg().gs;
  central::TPokerBlock& b = block();
  switch (g.substep) {
    case 8: showhands(); break;
    case 9:
      if (!cardsresting()) return;
      markbesthands();
      for (int s = 1; s <= players(); ++s)
        if (isinhand(s)) seat(s).labelcode = lcHand;
      g.substep = 10;
      splitpot(1);
      b.commented = showdowncomment() ? 1 : 0;
      break;
    case 10:
    case 11:
      if (inhandcount() >= 2 && !b.commented) say(1, "leer");
      ++g.substep;
      break;
    case 12: ++g.substep; break;
    case 13: payout(); break;
    default: break;
  }
}

void streets() {
  central::TGameState& g = cg().gs;
  central::TPokerBlock& b = block();
  if (g.substep < 9) {
    if (g.substep != 0) b.streetstep = 0;
    ++g.substep;
    if ((g.substep == 3 || g.substep == 5 || g.substep == 7) && bettingover(false)) ++g.substep;
    if (inhandcount() <= 1) {
      g.substep = 9;
      b.streetstep = 0;
    }
  }
  switch (g.substep) {
    case 1: preflop(); break;
    case 2: street(2, 3, 1); break;
    case 3: setupround(3, b.smallbet, b.bigblind); break;
    case 4: street(4, 1, 4); break;
    case 5: setupround(5, b.bigbet, b.bigbet); break;
    case 6: street(6, 1, 5); break;
    case 7: setupround(7, b.bigbet, b.bigbet); break;
    default: showdown(); break;
  }
}

bool answerfits(int code, const central::TMove& m) {
  if (code != qBetting || m.type != central::mtbutton || !central::buttonoffered(m.res_ii)) return false;
  const central::TPokerSeat& p = seat(cg().gs.akspieler);
  if (m.res_ii == acRaise) return p.mayraise && m.res_i >= 1 && m.res_i <= block().raisecap;
  if (m.res_ii == acAllIn) return p.mayallin != 0;
  return true;
}

// A betting step; true when it only queued a chip exchange.
bool betting(central::TGameState& g) {
  central::TPokerBlock& b = block();
  tidymarkers();
  if (g.akspieler >= 1 && g.akspieler <= 6 && seat(g.akspieler).stake < 0)
    gtool::warn("ACHTUNG! Fehler: Negative SetSum.a bei Spieler " + numtext(g.akspieler));
  const bool low = animation.needsexchange();
  b.lowtrace += low ? ",low" : ",no";
  if (b.lowtrace.size() > 100) b.lowtrace.erase(0, b.lowtrace.size() - 100);
  if (low) {
    animation.exchange();
    return true;
  }
  switch (b.stage) {
    case stFinished:
      if (g.substep == ssFinished) handresult();
      break;
    case stStreet: streets(); break;
    case stNextActor: nextactor(); break;
    case stMove: applymove(); break;
    default: break;
  }
  return false;
}

}  // namespace

void logline(const std::string* text) {
  std::string& t = block().trace;
  if (!text) {
    t.clear();
    return;
  }
  t += ',';
  t += *text;
  // The log keeps the hand's last lines: at least the last 20,000 characters. It is cut back
  // to them only once it has grown 8,000 past them, so that a long match does not move the
  // whole log at every line.
  if (t.size() > 28000) t.erase(0, t.size() - 20000);
}

void tidymarkers() {
  for (int s = 1; s <= players(); ++s) {
    pokerchips::tChipPile& m = pokerchips::stacks()[s].pile[pokerchips::markertype];
    if (m.count < 1 || m.chip[0].state != pokerchips::chipplaceholder) continue;
    bool flying = false;
    for (int k = 0; k < animation.slotcount; ++k) {
      const pokerchips::tChipSlot& sl = animation.slot[k];
      flying |= (sl.source == s || sl.target == s) && (sl.sourcetype == pokerchips::markertype || sl.targettype == pokerchips::markertype);
    }
    if (flying) continue;
    for (int i = 1; i < m.count; ++i) {
      m.chip[i - 1] = m.chip[i];
      m.chip[i - 1].index = i - 1;
      m.chip[i - 1].offset = pokerchips::chipoffset(s, pokerchips::markertype, i - 1, false);
    }
    --m.count;
  }
}

bool step(central::TGameState& g, const central::TMove* move) {
  central::TPokerBlock& b = block();
  if (!trickrules::takeanswer(trickrules::question(b), "poker.step", move, answerfits)) {
    if (move) ++b.refused;
    return false;
  }
  ++b.calls;
  ++b.handcalls;
  const std::string trace = "abc[" + numtext(g.substep) + "]";
  logline(&trace);
  bool exchanged = false;
  switch (g.phase) {
    case phStart: starthand(g); break;
    case phChips: startchips(g); break;
    case phDeal:
      if (g.substep == -1)
        markers(g);
      else if (g.substep == -2)
        blinds(g);
      else
        deal(g);
      break;
    case phBetting: exchanged = betting(g); break;
    default: break;
  }
  updatedisplay();
  return exchanged;
}

}  // namespace poker
