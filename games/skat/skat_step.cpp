// The Skat rules step: the start, the deal and the bidding up to the declarer; the
// declarer's choices and Ramsch follow in skat_declare.cpp, the doubling and the tricks in
// skat_tricks.cpp.
#include <algorithm>
#include <string>
#include <vector>

#include "core/central.h"
#include "core/glu.h"
#include "core/gtool.h"
#include "core/gtool_speech.h"
#include "core/netport.h"
#include "core/skat.h"
#include "games/skat/skat_cards.h"
#include "games/skat/skat_flow.h"
#include "games/skat/skat_options.h"
#include "games/skat/skat_view.h"
#include "games/trickrules/trickplay.h"

namespace skat {

namespace flow {

central::TGameState& gs() { return central::cg().gs; }

int16_t& answer() { return gs().getBlender.res_ii; }

void ask(int code) { trickrules::ask({block().flow.question, block().flow.answerdue}, code); }

bool answered(int code) { return block().flow.question == code && !block().flow.answerdue; }

void consume() { block().flow.question = 0; }

int seatafter(int seat, int n) { return trickrules::seatafter(seat, n, 3); }

int dealnext(int seat) { return seatafter(seat, gs().direction != 0 ? -1 : 1); }

void handrecord(int stack) { skat::stacktohand(glu::stacks()[stack]); }

namespace {

// A click on the skat while the discard questions allow one: the talon holds a card to take
// back, and a network game has not taken back more than five.
bool skatclickfits(int code, const central::TMove& move) {
  if (move.type != central::mtpick || (code != qDiscard && code != qDiscardDone)) return false;
  if (central::isnetgame() && central::netport()->turncounter() > 5) return false;
  const typen::TSpieler& talon = glu::stacks()[talonstack];
  return move.res_i == talonstack && talon.anz >= 1 && move.res_ii >= 1 && move.res_ii <= talon.anz;
}

// A card of the active seat's hand that it may choose now.
bool cardfits(const central::TMove& move) {
  const int seat = gs().akspieler;
  if (move.type != central::mtcard || seat < 1 || seat > 3) return false;
  const typen::TSpieler& hand = glu::stacks()[seat];
  const int index = move.res_ii;
  return index >= 1 && index <= hand.anz && canplaycard(hand.slot[index].card);
}

// Does the move answer the open question: one of its buttons, a card where cards are
// asked for, a click on the skat where the discard allows one?
bool answerfits(int code, const central::TMove& move) {
  switch (code) {
    case qCard: return cardfits(move);
    case qDiscard: return cardfits(move) || skatclickfits(code, move);
    case qDiscardDone: return trickrules::menuanswer(code, move) || skatclickfits(code, move);
    default: return trickrules::menuanswer(code, move);
  }
}

}  // namespace

bool takeanswer(const central::TMove* move) {
  return trickrules::takeanswer({block().flow.question, block().flow.answerdue}, "skat.step", move, answerfits);
}

int32_t nextbid() {
  const central::TSkatBidding& r = block().skreiz;
  return r.reizindex >= 1 && r.reizindex <= r.reizanzahl ? r.reiztabelle[r.reizindex] : 0;
}

void advancebid() {
  central::TSkatBidding& r = block().skreiz;
  r.reizindex = 1;
  while (r.reizindex <= r.reizanzahl && r.reiztabelle[r.reizindex] <= r.reizstand) ++r.reizindex;
}

void watch(int stack, int index) {
  gs().watchsrc = int16_t(stack);
  gs().watchidx = int16_t(index);
  gs().animwait = 3;
}

// --- phase 1: the deal -------------------------------------------------------------------

namespace {

// The packets of the deal by sub-step 1..11: cards to the active seat (0: the skat's step).
constexpr int packet[] = {0, 3, 3, 3, 0, 4, 4, 4, 3, 3, 3, 0};

// `count` cards from the top of stack `from` to stack `to`; the step waits for the last.
void give(int to, int count, int from) {
  const int top = glu::stacks()[from].anz;
  glu::gethand(to, count, 0, 0, from, 0);
  watch(from, top - count + 1);
}

// Every hand at once, ten cards each; the skat stays in the talon.
void dealatonce() {
  central::TGameState& g = gs();
  const int talon = glu::stacks()[talonstack].anz;
  for (int i = 1; i <= 3; ++i) {
    const int seat = g.direction != 0 ? 4 - i : i;
    glu::gethand(seat, 10, 10 * (i - 1), 0, talonstack, 0.3f * float(i - 1));
  }
  watch(talonstack, talon - 29);
  g.substep = 12;
}

void startbidding() {
  central::TGameState& g = gs();
  central::TSkatBlock& b = block();
  b.sk.ramsch = 0;
  skat_1::prepbidding();
  g.phase = phBidding;
  snapshot(true);
  b.flow.stage = 2;
  g.substep = 0;
  central::TSkatBidding& r = b.skreiz;
  r.hinterhand = skat_1::dealer();
  r.hoerer = skat_1::vorhand();
  r.sager = skat_1::mittelhand();
  r.reizstand = 1;
  r.sagerdran = 1;
  g.akspieler = r.sager;
  advancebid();
  ask(qBid);
}

// The special game due is a Schieberamsch: it starts with the dealer.
void startschieberamsch() {
  central::TGameState& g = gs();
  central::TSkatBlock& b = block();
  b.sk.ramsch = b.sk.schieberamsch = 1;
  b.sk.spielart = b.skspiel.spielart = tRamsch;
  b.sk.geschoben = 0;
  g.substep = 0;
  b.flow.asked = 0;
  skat_1::prepbidding();
  g.akspieler = skat_1::dealer();
  g.phase = phSchieberamsch;
}

}  // namespace

void deal() {
  central::TGameState& g = gs();
  if (g.substep <= 10) {
    if (g.substep == 0 && g.dealmode == 1 && !central::isnetgame()) {
      dealatonce();
      return;
    }
    if (g.substep != 4) g.akspieler = dealnext(g.akspieler);
    ++g.substep;
    if (g.substep == 4)
      give(dealskatstack, 2, talonstack);
    else if (g.substep == 11)
      give(talonstack, 2, dealskatstack);
    else
      give(g.akspieler, packet[g.substep], talonstack);
    return;
  }
  if (block().skopt.sonderspiel == 'R')
    startschieberamsch();
  else
    startbidding();
}

// --- phase 6: the bidding ----------------------------------------------------------------

namespace {

// All three have passed: a plain Ramsch when the options ask for one, else the game is
// passed in.
void allpassed() {
  central::TGameState& g = gs();
  central::TSkatBlock& b = block();
  if (b.skopt.bockramsch && b.skopt.ramschkeiner) {
    b.sk.ramsch = 1;
    b.sk.schieberamsch = 0;
    b.sk.spielart = b.skspiel.spielart = tRamsch;
    skat_1::prepbidding();
    g.akspieler = skat_1::dealer();
    g.phase = phSchieberamsch;
    g.substep = 7;
    return;
  }
  if (g.akspieler >= 1 && g.akspieler <= 3) b.flow.planned[g.akspieler] = tPassedIn;
  b.sk.spielart = b.skspiel.spielart = tPassedIn;
  g.phase = phDeclaring;
  g.substep = 4;
}

// The active seat passed.
void passed() {
  central::TGameState& g = gs();
  central::TSkatBidding& r = block().skreiz;
  const int seat = g.akspieler;
  if (g.substep == 0) {
    // The first pair is done: Hinterhand bids to whichever of the two stays.
    g.substep = 1;
    const int old = r.hoerer;
    r.sager = r.hinterhand;
    for (int k = 1; k <= 3; ++k) {
      const int s = seatafter(old, k);
      if (s != seat && s != r.sager) {
        r.hoerer = s;
        break;
      }
    }
    advancebid();
  } else if (g.substep == 1) {
    if (r.reizstand < 2) {
      // Nobody has bid: the last seat is asked to open.
      g.substep = 2;
      r.sager = r.hoerer;
      g.akspieler = 0;
    } else {
      g.akspieler = seat == r.hoerer ? r.sager : r.hoerer;
      setdeclarer();
    }
  } else {
    allpassed();
  }
}

// Reads the answer to the bid or hold question.
void readbid(int question) {
  central::TGameState& g = gs();
  central::TSkatBlock& b = block();
  central::TSkatBidding& r = b.skreiz;
  const int seat = g.akspieler;
  const int a = answer();
  consume();
  if (a == aBid) {
    r.reizstand = nextbid();
    b.sk.reizwert[seat] = r.reizstand;
    const bool high = r.reizstand > 46 || g.substep == 2;
    gtool::speak(std::to_string(r.reizstand), seat, high ? 19 : 14, false);
    if (g.substep == 2) setdeclarer();
  } else if (a == aHold) {
    b.sk.reizwert[seat] = r.reizstand;
    gtool::speak(std::to_string(r.reizstand), seat, 15, false);
  } else {
    const int code = question == qHold ? 17 : r.reizstand < 2 ? 18 : 16;
    gtool::speak(central::linktext("f_skat_passe"), seat, code, false);
    passed();
  }
}

// The next question: the listener holds the value just bid, or the bidder bids the next.
void asknext() {
  central::TGameState& g = gs();
  central::TSkatBidding& r = block().skreiz;
  if (r.sager == g.akspieler) {
    r.sagerdran = 0;
    g.akspieler = r.hoerer;
    ask(qHold);
  } else {
    r.sagerdran = 1;
    g.akspieler = r.sager;
    advancebid();
    ask(qBid);
  }
}

}  // namespace

void bidding() {
  if (answered(qBid) || answered(qHold)) {
    readbid(block().flow.question);
    if (gs().phase != phBidding) return;
  }
  if (!block().flow.answerdue) asknext();
}

void setdeclarer() {
  central::TGameState& g = gs();
  central::TSkatBlock& b = block();
  b.sk.spitzefalsch = 0;
  b.sk.spitze = 0;
  // The Rum of an earlier game is not this one's: only the declarer's answer sets it.
  b.sk.rum = 0;
  b.flow.fruehverloren = 0;
  const int seat = g.akspieler;
  b.skspiel.spielart = b.flow.planned[seat];
  b.skspiel.spieler = b.sk.spieler = seat;
  g.phase = phDeclaring;
  g.substep = 0;
  ask(b.skopt.mitrum ? qRumOrSkat : qHandOrSkat);
}

}  // namespace flow

// --- the start and the step ----------------------------------------------------------------

namespace {

void start() {
  central::TGameState& g = flow::gs();
  central::TSkatBlock& b = block();
  g.phase = phDeal;
  g.akspieler = g.tutorial ? 3 : b.skreiz.geber;
  g.substep = 0;
  b.flow.stage = 0;
  b.flow.question = 0;
  b.flow.answerdue = 0;
  b.gespielt = THand{};
}

void runphase(central::TGameState& g) {
  switch (g.phase) {
    case phStart: start(); break;
    case phDeal: flow::deal(); break;
    case phBidding: flow::bidding(); break;
    case phDeclaring: flow::declaring(); break;
    case phSchieberamsch: flow::ramsch(); break;
    case phDoubling: flow::doubling(); break;
    case phTricks: flow::tricks(); break;
    default: break;
  }
}

// The step may go on in this call: no question open, no card on its way.
bool mayrunon(const central::TGameState& g) { return !block().flow.answerdue && g.animwait == 0 && g.pending == 0; }

}  // namespace

void step(central::TGameState& g, const central::TMove* move) {
  if (!flow::takeanswer(move)) return;
  const uint8_t before = g.phase;
  runphase(g);
  // The declarer's choices and the tricks start in the call that reached them.
  if (g.phase != before && g.phase == phDeclaring && mayrunon(g)) runphase(g);
  if (g.phase != before && g.phase == phTricks && mayrunon(g)) runphase(g);
  // The seats' markers follow the step: the seat on turn while bidding and declaring, the
  // declarer's game type during the tricks.
  updatehud();
}

void newgame(bool newmatch) {
  if (newmatch) readoptions(false);
  central::TSkatBlock& b = block();
  const central::TSkatOptions options = b.skopt;
  const int32_t dealer = b.skreiz.geber;
  const int32_t last = b.sk.spielart;
  const uint8_t money = b.money;
  const int32_t rate = b.moneyrate;
  std::string queue = newmatch ? std::string() : b.sonderliste;
  b = central::TSkatBlock{};
  b.skopt = options;
  b.money = money;
  b.moneyrate = rate;
  b.sk.altspielart = last;
  for (int s = 1; s <= 3; ++s) b.sk.jungfrau[s] = 1;
  // The next special game leaves the queue.
  b.skopt.sonderspiel = 0;
  if (!queue.empty()) {
    b.skopt.sonderspiel = uint8_t(queue.front());
    queue.erase(0, 1);
  }
  b.sonderliste = queue;
  int32_t next = 0;
  if (newmatch) {
    // The first dealer; in a network game the option names a player, who deals from the
    // seat that player has here.
    const int first = b.skopt.geber1;
    next = first >= 1 && first <= 3 ? first : 1 + gtool::gamerandom().below(3);
    if (central::isnetgame()) next = central::playertoseat(next);
  } else {
    next = dealer < 1 || dealer > 3 ? 1 : flow::seatafter(dealer, 1);
  }
  // Until the state has been handed over, the dealer is the one of the game just played: a
  // program whose player pressed on from the result list sent the state text with that
  // dealer already, and the host's barrier compares whichever of the two texts it has.
  b.skreiz.geber = newmatch ? next : dealer;
  if (newmatch)
    skat_1::makebidtable(b.skopt.grandwert);
  else
    makebidtable();
  // Three players at an emptied table; the deck is laid out for the deal.
  for (int s = 1; s <= typen::maxstacks; ++s) {
    glu::stacks()[s].anz = 0;
    glu::stacks()[s].hand = THand{};
  }
  central::cg().players = 3;
  glu::playercount() = 3;
  central::cg().resetdeal();
  if (central::isnetgame()) central::netport()->agechat(20);
  sortkeys();
  central::dealready(newmatch);
  b.skreiz.geber = next;
}

void makebidtable() { skat_1::makebidtable(block().skopt.grandwert); }

void snapshot(bool clear) {
  for (int s = 1; s <= 3; ++s) glu::stacks()[s + 3] = glu::stacks()[s];
  if (clear) block().sk.reizwert = {};
}

}  // namespace skat

namespace skat_1 {

void makebidtable(int grandbase) {
  std::vector<int32_t> values = {23, 35, 46, 59};
  for (int base = 9; base <= 12; ++base)
    for (int m = 2; m <= 18; ++m) values.push_back(base * m);
  for (int m = 1; m <= 8; ++m) values.push_back(grandbase * m);
  std::sort(values.begin(), values.end());
  values.erase(std::unique(values.begin(), values.end()), values.end());
  central::TSkatBidding& r = skat::block().skreiz;
  r.reiztabelle = {};
  r.reizanzahl = int32_t(std::min<size_t>(values.size(), 100));
  for (int i = 1; i <= r.reizanzahl; ++i) r.reiztabelle[i] = values[size_t(i - 1)];
  r.reizindex = 0;
  skat::tables().grundwert[skat::tGrand] = grandbase;
}

}  // namespace skat_1
