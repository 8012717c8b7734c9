/*
 * Advances a trick by one substep per call: g.substep picks the game's callback, and after ask,
 * play, arrived and taken it stays as the callback left it.
 */
#include "games/trickrules/trickround.h"

#include "core/central.h"
#include "core/gtool_speech.h"

namespace trickrules {

void trickround(central::TGameState& g, const TTrickRound& r) {
  if (g.substep == tsAsk && r.handsempty()) g.substep = tsScore;
  switch (g.substep) {
    case tsScore:
      central::cg().setmenubutton(2);
      // Scored once: the step idles until the next game is set up.
      g.substep = r.idle;
      r.score();
      break;
    case tsAsk: r.ask(); break;
    case tsPlay: r.play(); break;
    case tsArrived: r.arrived(); break;
    case tsClearBubble:
      gtool::speak("", g.akspieler, 0, false);
      g.substep = tsTaken;
      break;
    case tsTaken: r.taken(); break;
    case tsNext:
      // Set before nexttrick runs, which counts the trick; only its true overrides the next
      // question.
      g.substep = tsAsk;
      if (r.nexttrick()) g.substep = tsScore;
      break;
    default: break;
  }
}

}  // namespace trickrules
