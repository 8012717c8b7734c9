// The Schafkopf rules step: the phase machine from the deal through the auction and the
// game choices; the doubling and the tricks follow in schafkopf_tricks.cpp.
#include <string>

#include "core/central.h"
#include "core/controller.h"
#include "core/gamehooks.h"
#include "core/glu.h"
#include "core/gtool.h"
#include "core/gtool_speech.h"
#include "core/ingamepanel.h"
#include "core/netport.h"
#include "games/schafkopf/schafkopf.h"
#include "games/schafkopf/schafkopf_flow.h"
#include "games/schafkopf/schafkopf_table.h"
#include "games/trickrules/trickplay.h"

namespace schafkopf {

namespace flow {

using table::block;
using table::gs;
using table::players;

int16_t& answer() { return gs().getBlender.res_ii; }

void ask(int code) { trickrules::ask(trickrules::question(block()), code); }

namespace {

// Does the move answer the open question: a button of its menu, or a card of the active
// seat's hand that it may play?
bool answerfits(int code, const central::TMove& move) {
  if (code == qCard) {
    const int seat = gs().akspieler;
    if (move.type != central::mtcard || seat < 1 || seat > players()) return false;
    const typen::TSpieler& hand = glu::stacks()[seat];
    const int index = move.res_ii;
    return index >= 1 && index <= hand.anz && isplayable(hand.slot[index].card);
  }
  // One of the buttons of the menu that asked it.
  return trickrules::menuanswer(code, move);
}

}  // namespace

bool takeanswer(const central::TMove* move) {
  return trickrules::takeanswer(trickrules::question(block()), "schafkopf.step", move, answerfits);
}

}  // namespace flow

namespace {

using flow::answer;
using flow::ask;
using table::block;
using table::gs;
using table::phasecounter;
using table::players;
using table::text;

// The deal goes the other way round the table (the seat-order option set to
// counter-clockwise); the auction and the tricks do not.
bool dealsbackwards() { return gs().direction != 0; }

// --- phase 0: a new game ---------------------------------------------------------------------

void start() {
  central::TGameState& g = gs();
  g.phase = phDeal;
  g.substep = 0;
  phasecounter() = 0;
  g.roundval[3] = 0;
  g.akspieler = g.dealer;  // the deal starts after the dealer
  central::TSchafkopfBlock& b = block(g);
  b.contract.kind = kNone;
  b.nosauspiel = 0;
  b.loneseat = 0;
  // In the first game of a match the controller gives the table a moment from here.
  central::dealtime() = central::ticks();
}

// --- phase 1: the deal -----------------------------------------------------------------------

void deal() {
  central::TGameState& g = gs();
  const int n = players();
  const int perhand = decksize() / n;

  if (g.substep == 0 && g.dealmode == 1 && !central::isnetgame()) {
    // Every hand at once, one after another.
    const int talon = glu::stacks()[11].anz;
    for (int i = 1; i <= n; ++i) {
      const int seat = dealsbackwards() ? n + 1 - i : i;
      glu::gethand(seat, perhand, (i - 1) * perhand, 0, 11, 0.25f * float(i - 1));
    }
    g.watchsrc = 11;
    g.watchidx = int16_t(talon - n * perhand + 1);
    g.animwait = 3;
    g.substep = 4 * n;
    return;
  }
  if (g.substep < 2 * n) {
    // Two packets a seat, the first to the seat after the dealer.
    g.akspieler = dealsbackwards() ? seatbefore(g.akspieler, 1) : seatafter(g.akspieler, 1);
    ++g.substep;
    glu::amove(11, glu::stacks()[11].anz, g.akspieler, 0, glu::amtMove, perhand / 2, 0);
    return;
  }
  phasecounter() = 0;
  g.substep = 0;
  g.phase = phAuction;
  g.akspieler = g.dealer;
}

// --- phase 3: the auction --------------------------------------------------------------------

// A game choice has ended: the first bidder's choice is the best bid, a later one only when
// it ranks higher.
void settlechoice() {
  central::TSchafkopfBlock& b = block();
  phasecounter() = 0;
  if (b.biddercount == 1 || b.biddercount == 2) {
    b.bestbid = b.bids[b.firstbidder].chosen;
    b.auctiondeclarer = b.firstbidder;
    gtool::speak(contractname(b.bestbid), b.auctiondeclarer, 101, false);
    // Read on the next call as the bid of the seat that said "Ich spiele auch", so that it
    // gets its own game choice.
    answer() = aAnnounce;
    ++b.choicecount;
  } else if (b.biddercount >= 3 && contractrank(b.bids[b.secondbidder].chosen) > contractrank(b.bestbid)) {
    b.bestbid = b.bids[b.secondbidder].chosen;
    b.auctiondeclarer = b.secondbidder;
    gtool::speak(contractname(b.bestbid), b.auctiondeclarer, 101, false);
    ++b.choicecount;
  }
  if (bidmaxed()) {
    for (int seat = 1; seat <= players(); ++seat) b.bids[seat].answered = 1;
    gs().substep = 2 * players();
  }
}

void starttricks() {
  central::TGameState& g = gs();
  central::TSchafkopfBlock& b = block();
  g.substep = 1;
  g.phase = phTricks;
  g.akspieler = seatafter(g.dealer, 1);
  b.tricknumber = 1;
  flow::cleartrick();
  setcontract(b.bestbid);
  openparties();
  phasecounter() = 1;
  if (b.options.kontra && b.contract.kind != kNone && b.contract.kind != kRamsch) {
    // The seats may double, starting after the declarer; the lead stays after the dealer.
    g.akspieler = seatafter(b.auctiondeclarer, 1);
    g.substep = 0;
    phasecounter() = 0;
    g.phase = phDoubling;
  }
}

// Every seat has answered.
void endauction() {
  central::TGameState& g = gs();
  central::TSchafkopfBlock& b = block();
  if (b.biddercount == 0) {
    if (b.options.ramsch) {
      gtool::speak("7Ramsch", 1, 1, false);
      clearcontract(b.bestbid);
      b.bestbid.kind = kRamsch;
      setcontract(b.bestbid);
      b.biddercount = 3;  // the next call starts the tricks
    } else {
      gtool::speak("Kein Spiel", 1, 0, false);
      g.phase = phTricks;
      g.substep = ssScore;
    }
  } else if (b.biddercount == 1) {
    b.biddercount = 2;
    g.phase = phChoice;
    phasecounter() = 0;
    g.akspieler = b.firstbidder;
  } else {
    starttricks();
  }
}

// The active seat has answered question 93 (or the first bidder's choice stands for the
// bid of the seat after it).
void readbid() {
  central::TGameState& g = gs();
  central::TSchafkopfBlock& b = block();
  const int seat = g.akspieler;
  const int a = answer();
  b.bids[seat].answered = 1;
  if ((a == aPlay || a == aAnnounce) && b.biddercount == 0) {
    gtool::speak("Ich spiele", seat, 24, false);
    b.firstbidder = seat;
    b.biddercount = 1;
  } else if (a == aPlay || a == aAnnounce) {
    if (a == aPlay) gtool::speak("Ich spiele auch", seat, 25, false);
    b.secondbidder = seat;
    ++b.biddercount;
    if (seat >= 1 && seat <= players()) b.nosauspiel = 7;
    if (b.biddercount == 2) {
      // The first bidder is asked at once whether it keeps its bid; the auction stays on
      // this seat's turn.
      g.akspieler = b.firstbidder;
      --g.substep;
      ask(qKeep);
    }
    g.phase = phChoice;
    phasecounter() = 0;
  } else if (a == aWeiter) {
    gtool::speak("Weiter", seat, 1, false);
  }
  ++g.substep;
}

void auction() {
  central::TGameState& g = gs();
  const int n = players();
  if (g.substep == 0) partyevent(1, 0);
  if (phasecounter() > 0) {
    settlechoice();
  } else if (g.substep >= 2 * n) {
    endauction();
  } else if (g.substep % 2 == 1) {
    readbid();
  } else {
    g.akspieler = seatafter(g.akspieler, 1);
    ask(qBid);
    ++g.substep;
  }
}

// --- phase 7: the game choice of the active seat ---------------------------------------------

// The caption of the game button pressed, without its mark.
std::string choicecaption(int id) {
  const central::TGameState& g = gs();
  for (int k = 1; k <= g.btncount && k <= 8; ++k)
    if (g.btnvalue[k] == id) {
      const std::string& caption = g.btntext[k];
      return caption.substr(!caption.empty() && caption[0] == '!' ? 1 : 0, 20);
    }
  return "";
}

void choice() {
  central::TGameState& g = gs();
  central::TSchafkopfBlock& b = block();
  int32_t& c = phasecounter();
  const int seat = g.akspieler;

  if (c == 0 && b.question == qKeep) {
    if (answer() == aPass) {
      // The first bidder gives way: the other seat bids alone, the rest are still asked.
      b.firstbidder = b.secondbidder;
      b.auctiondeclarer = b.secondbidder;
      b.secondbidder = 0;
      gtool::speak(text("f_skat_passe"), seat, 26, false);
      --b.biddercount;
      g.phase = phAuction;
      g.akspieler = b.firstbidder;
      answer() = 0;
      b.question = 0;
      ++g.substep;
    } else {
      b.question = 0;  // it announces its own game
    }
    return;
  }

  TContract& chosen = b.bids[seat].chosen;
  switch (c) {
    case 0:
      ask(qChoice);
      c = 1;
      break;
    case 1:
      if (answer() == aPass) {
        gtool::speak(text("f_skat_passe"), seat, 26, false);
        chosen.kind = kNone;
        g.akspieler = b.secondbidder;
        g.phase = phAuction;  // the auction settles the choice
        break;
      }
      clearcontract(chosen);
      chosen.kind = uint8_t(answer());
      chosen.name = choicecaption(answer());
      if (chosen.kind == kSolo || chosen.kind == kFarbwenz || chosen.kind == kFarbgeier || chosen.kind == kSauspiel) {
        c = 2;
      } else {
        answer() = 0;
        c = 3;
      }
      break;
    case 2:
      ask(qSuit);
      c = 3;
      break;
    case 3:
      chosen.suit = uint8_t(answer() >= 1 && answer() <= 4 ? answer() : 0);
      if (chosen.kind >= kSolo && chosen.kind <= kFarbgeier) {
        c = 4;
      } else {
        answer() = aNormal;
        c = 5;
      }
      break;
    case 4:
      // A "-Tout" button has chosen tout already.
      if (chosen.name.ends_with("out"))
        answer() = aTout;
      else if (!b.options.tout)
        answer() = 0;
      else
        ask(qTout);
      c = 5;
      break;
    case 5:
      chosen.tout = answer() == aTout;
      c = 6;
      break;
    default:
      g.akspieler = b.secondbidder;
      g.phase = phAuction;  // the auction settles the choice
      break;
  }
}

}  // namespace

void stephook() {}

void step(central::TGameState& g, const central::TMove* move) {
  // The step counters.
  ++g.roundval[2];
  ++g.roundval[3];
  stephook();
  if (!flow::takeanswer(move)) return;
  switch (g.phase) {
    case phStart: start(); break;
    case phDeal: deal(); break;
    case phAuction: auction(); break;
    case phChoice: choice(); break;
    case phDoubling: flow::doubling(); break;
    case phTricks: flow::tricks(); break;
    default: break;
  }
  // The status pictures follow every step.
  if (central::currenthooks().statuspictures) central::currenthooks().statuspictures();
}

}  // namespace schafkopf
