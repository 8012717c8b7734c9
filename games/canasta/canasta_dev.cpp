// Canasta's developer aids: the test button's position for taking the discard pile, and the
// panel's fixed test position.
#include <functional>
#include <iterator>
#include <string>

#include "core/central.h"
#include "core/glu.h"
#include "core/gtool.h"
#include "games/canasta/canasta.h"
#include "games/canasta/canasta_hooks.h"

namespace canasta {

bool developerbutton(int button, const std::function<void(const std::string&)>&) {
  if (button != 10) return false;
  // The human keeps his queens but the first, each card tagged with its new slot.
  typen::TSpieler& hand = glu::stacks()[1];
  int kept = 0;
  bool first = true;
  for (int i = 1; i <= hand.anz; ++i) {
    if (hand.slot[i].card.rank != typen::rQueen) continue;
    if (first) {
      first = false;
      continue;
    }
    hand.slot[++kept] = hand.slot[i];
    hand.slot[kept].card.tag = uint16_t(kept);
  }
  hand.anz = kept;
  typen::TSpieler& discard = glu::stacks()[pile];
  if (discard.anz < typen::maxslots) discard.slot[++discard.anz].card = typen::TCard{typen::rJoker, 1, 0};
  // The pile judged again as at the start of a turn, and the draw question asked.
  central::TCanastaBlock& b = block();
  b.haspair = haspair(1, topdiscard().rank);
  maxpointsplan(1, b.maxplan);
  b.maxplanpoints = b.maxplan.total;
  central::cg().actionmenu(81);
  return true;
}

void testposition() {
  // The human's first eleven cards become the meld games' test hand, traded with the other
  // hands and the stock. The draws counted so far are set to 120, a late round.
  gtool::givecards(1, gtool::meldtesthand, int(std::size(gtool::meldtesthand)), 2, stock);
  block().turncount = 120;
}

}  // namespace canasta
