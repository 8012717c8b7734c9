// The Schafkopf computer seat's turn: the answer to the open question from the seat's bid
// plan, or a card, or a pick; always one of the moves the rules offer.
#include <string>

#include "core/central.h"
#include "core/controller.h"
#include "core/glu.h"
#include "core/gtool.h"
#include "core/skat.h"
#include "core/world.h"
#include "framework/korvex.h"
#include "games/schafkopf/schafkopf.h"
#include "games/schafkopf/schafkopf_table.h"
#include "games/schafkopf/schafkopfki.h"
#include "games/schafkopf/schafkopfki_play.h"

namespace schafkopfki {

namespace {

using schafkopf::table::block;
using schafkopf::table::gs;

// The turns that fell back to the random move, counted in the current world.
struct TFallbacks {
  int count = 0;
};
int& fallbackcount() { return central::world().part<TFallbacks>().count; }

void log(const std::string& text) {
  if (const korvex::TKVXApplication* app = central::links().app) app->log("Schafkopf KI: " + text);
}

// Presses button k (1..button count) of the open question.
void press(int k) { central::cg().postmove(central::mtbutton, k, gs().btnvalue[k], nullptr, false); }

// Presses the first button whose id is `id`; false when the menu offers none.
bool pressid(int id) {
  const central::TGameState& g = gs();
  for (int k = 1; k <= g.btncount && k <= 8; ++k)
    if (g.btnvalue[k] == id) {
      press(k);
      return true;
    }
  return false;
}

// The first button, when the planned answer is not on the menu: the turn never leaves a
// question open.
void fallback(int code, int wanted) {
  ++fallbackcount();
  log("Frage " + std::to_string(code) + " an Spieler " + std::to_string(gs().akspieler) + ": " +
      std::to_string(wanted) + " nicht angeboten, nehme " + std::to_string(gs().btnvalue[1]));
  press(1);
}

// Button 1 or button 2 of a two-button question.
void yesno(int code, bool first) {
  const int k = first ? 1 : 2;
  if (gs().btncount >= k)
    press(k);
  else
    fallback(code, k);
}

int rank(const schafkopf::TContract& c) { return schafkopf::contractrank(c); }

// Does the seat on turn say "Spielen" (question 93) or keep its bid (97)?
bool wantstoplay(int code, int seat) {
  const central::TSchafkopfBlock& b = block();
  const schafkopf::TContract& plan = b.bids[seat].plan.planned;
  bool play;
  if (code == schafkopf::qKeep)
    play = true;
  else if (b.auctiondeclarer != 0)
    play = rank(b.bestbid) < rank(plan);
  else
    play = plan.kind > 0;
  // A Sauspiel cannot stand against a second player.
  if (plan.kind == schafkopf::kSauspiel && (b.nosauspiel == 7 || (code == schafkopf::qBid && b.biddercount >= 1)))
    play = false;
  return play;
}

// The doubling the seat risks on the contract being played: as its declarer's side or
// against it.
int doublinglimit(int seat) {
  const central::TSchafkopfBlock& b = block();
  const int kind = b.contract.kind;
  const int suit = b.contract.suit;
  if (kind < 1 || kind > 9 || suit > 4) return 0;
  const schafkopf::TBidPlan& plan = b.bids[seat].plan;
  const bool re = schafkopf::partyentry(seat, seat) == schafkopf::pRe;
  return re ? plan.relevel[kind][suit] : plan.kontralevel[kind][suit];
}

void answer(int code, int seat) {
  central::TSchafkopfBlock& b = block();
  const schafkopf::TBidPlan& plan = b.bids[seat].plan;
  switch (code) {
    case schafkopf::qBid:
    case schafkopf::qKeep:
      yesno(code, wantstoplay(code, seat));
      return;
    case schafkopf::qSuit:
      if (!pressid(plan.planned.suit)) fallback(code, plan.planned.suit);
      return;
    case schafkopf::qChoice: {
      if (b.choicecount == 1) {
        const int first = b.firstbidder >= 1 && b.firstbidder <= 4 ? b.firstbidder : 0;
        if (rank(b.bids[first].chosen) >= rank(plan.planned)) {
          if (!pressid(schafkopf::aPass)) fallback(code, schafkopf::aPass);
          return;
        }
      }
      if (!pressid(plan.planned.kind)) fallback(code, plan.planned.kind);
      return;
    }
    case schafkopf::qTout:
      yesno(code, plan.planned.tout != 0);
      return;
    case schafkopf::qKontra:
    case schafkopf::qRe:
      yesno(code, b.doubling < doublinglimit(seat));
      return;
    default:
      fallback(code, 0);
      return;
  }
}

// The card the seat on turn plays: one of the playable cards (block().playable), tagged
// with its slot in the seat's stack.
TCard cardtoplay() { return choosecard(); }

}  // namespace

int fallbacks() { return fallbackcount(); }

void aiturn() {
  central::TGameState& g = gs();
  const int seat = g.akspieler;
  if (seat < 1 || seat > schafkopf::table::players()) return;

  if (g.btncount >= 1) {
    const int code = g.situation;
    if (code == schafkopf::qBid) {
      evaluatehand(seat);
      skat::stacktohand(glu::stacks()[seat]);
    }
    answer(code, seat);
    return;
  }
  if (g.allowcard) {
    if (block(g).playable.anz < 1) return;
    TCard c = cardtoplay();
    // Only a card the rules offer is ever played.
    if (c.rank == 0 || !schafkopf::isplayable(c) || c.tag < 1 || c.tag > glu::stacks()[seat].anz ||
        !glu::stacks()[seat].slot[c.tag].card.sameas(c)) {
      ++fallbackcount();
      log("Karte von Spieler " + std::to_string(seat) + " nicht spielbar, nehme die erste spielbare");
      c = block(g).playable.k[1];
    }
    central::cg().postmove(central::mtcard, seat, c.tag, nullptr, false);
    return;
  }
  if (g.allowpick && g.pickpile1 >= 1 && g.pickpile1 <= typen::maxstacks) {
    const int n = glu::stacks()[g.pickpile1].anz;
    if (n >= 1) central::cg().postmove(central::mtpick, g.pickpile1, gtool::gamerandom().below(n) + 1, nullptr, false);
  }
}

}  // namespace schafkopfki
