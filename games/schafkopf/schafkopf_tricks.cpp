// Schafkopf trick play: the doubling phase, the tricks from the card question to the
// winner's pile, the last-trick stack and the early end of a lost Bettel or tout.
#include "core/central.h"
#include "core/controller.h"
#include "core/glu.h"
#include "core/gtool.h"
#include "core/gtool_speech.h"
#include "core/skat_1.h"
#include "games/schafkopf/schafkopf.h"
#include "games/schafkopf/schafkopf_flow.h"
#include "games/schafkopf/schafkopf_table.h"
#include "games/trickrules/trickplay.h"
#include "games/trickrules/trickround.h"

namespace schafkopf {

namespace {

using flow::answer;
using flow::ask;
using table::block;
using table::calledace;
using table::gs;
using table::lasttrickstack;
using table::phasecounter;
using table::placelasttrick;
using table::players;
using table::scratchpile;
using table::tablepile;
using table::trickpile;

// Sub-step 1: the active seat is asked for a card.
void askcard() {
  playablecards(block().playable);
  ask(qCard);
  gs().substep = 2;
}

// Sub-step 2: the chosen card goes onto the table.
void playchosen() {
  central::TGameState& g = gs();
  central::TSchafkopfBlock& b = block();
  if (g.movetype != central::mtcard) {
    ask(qCard);
    return;
  }
  const int seat = g.akspieler;
  const TCard c = glu::stacks()[seat].slot[answer()].card;
  answer() = int16_t(trickrules::playtotable(seat, answer(), tablepile));
  g.movetype = central::mtconsumed;

  if (b.contract.kind == kSauspiel) {
    const bool calledsuit = suitclass(c) == b.contract.suit;
    if (c.sameas(calledace())) b.calledacefallen = 1;
    if (calledsuit && b.tricknumber == 1 && b.calledsuitmark == 0) b.calledsuitmark = 7;
    if (calledsuit && seat == b.declarer && b.declarercalled == 0) b.declarercalled = 7;
  }
  g.substep = 3;
}

// Sub-step 3: the card lies on the table.
void cardarrived() {
  central::TGameState& g = gs();
  central::TSchafkopfBlock& b = block();
  const int seat = g.akspieler;
  trickrules::takecard(trickrules::opentrick(b), tablepile, seat, players());
  cardplayedevent(seat);
  g.akspieler = seatafter(seat, 1);
  ++b.tricknumber;
  g.substep = b.tricknumber > players() ? ssClearBubble : 1;
}

// One seat that saw the trick won remarks on it: the winner, or an opponent sitting near it.
void remarkontrick(int winner, int points) {
  if (gtool::cosmeticrandom().real() >= 0.5) {
    comment(1, winner, points);
    return;
  }
  const int wp = partyentry(winner, 0);
  for (int k = 1; k <= 2; ++k)
    for (const int seat : {seatafter(winner, k), seatbefore(winner, k)}) {
      const int sp = partyentry(seat, 0);
      if (sp != wp && sp != pUnknown && wp != pUnknown) {
        comment(2, seat, points);
        return;
      }
    }
}

// Sub-step 4: the trick is complete and goes to its winner.
void trickdone() {
  central::TGameState& g = gs();
  central::TSchafkopfBlock& b = block();
  filllasttrick();
  glu::stacks()[scratchpile].anz = 0;

  if (b.calledsuitmark == 7) {
    b.calledsuitmark = 77;
    // The leader ran away with the called suit: the ace holder did not have to play it.
    if (!skat_1::contains(b.trick, calledace())) partyevent(5, g.akspieler);
  }
  const int winner = trickwinner(b.trick);
  g.akspieler = winner;
  if (!isbettelorramsch()) remarkontrick(winner, handpoints(b.trick));
  central::cg().postmove(central::mtrules, winner, 0, nullptr, true, false);
  partyevent(8, 0);
  flow::cleartrick();

  trickrules::tricktopile(tablepile, trickpile(winner));
  g.substep = 5;
}

}  // namespace

namespace flow {

void cleartrick() { trickrules::cleartrick(trickrules::opentrick(block())); }

void doubling() {
  central::TGameState& g = gs();
  central::TSchafkopfBlock& b = block();
  const int n = players();
  const int seat = g.akspieler;
  if (g.substep % 2 == 0) {
    // Two passes round the table: Kontra in the first, Re only after it in the second.
    ++g.substep;
    if (g.substep <= 4 * n && maydouble(seat)) {
      ask(b.doubling == 0 ? qKontra : qRe);
    } else if (g.substep <= 4 * n) {
      ++g.substep;
      g.akspieler = seatafter(seat, 1);
    } else {
      g.akspieler = seatafter(g.dealer, 1);
      g.phase = phTricks;
      g.substep = 1;
    }
    return;
  }
  if (answer() > 0) {
    answer() = 0;
    if (b.doubling == 0) {
      b.doubling = 1;
      partyevent(4, seat);
    } else {
      b.doubling = 2;
      partyevent(5, seat);
    }
    if (playsalone()) {
      if (seat == b.loneseat)
        comment(6, seat, 2);
      else
        comment(5, seat, 1);
    }
    gtool::speak(kontrareword(), seat, b.doubling == 1 ? 15 : 16, false);
  }
  g.akspieler = seatafter(seat, 1);
  ++g.substep;
}

void tricks() {
  static constexpr trickrules::TTrickRound round = {
      ssIdle, [] { return cardsinhands() == 0; }, askcard, playchosen, cardarrived, trickdone,
      // The next trick, unless a lost Bettel or tout has decided the game.
      [] {
        ++phasecounter();
        return contractlost();
      },
      scoregame};
  trickrules::trickround(gs(), round);
}

}  // namespace flow

void filllasttrick() {
  trickrules::filllasttrick(block().trick, tablepile, lasttrickstack, players());
  placelasttrick();
}

bool contractlost() {
  const central::TSchafkopfBlock& b = block();
  if (b.declarer < 1 || b.declarer > players()) return false;
  if (b.contract.kind == kBettel) return glu::stacks()[trickpile(b.declarer)].anz > 0;
  if (b.contract.tout)
    for (int seat = 1; seat <= players(); ++seat)
      if (seat != b.declarer && glu::stacks()[trickpile(seat)].anz > 0) return true;
  return false;
}

}  // namespace schafkopf
