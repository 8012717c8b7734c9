// Schafkopf trick play: the doubling phase, the tricks from the card question to the
// winner's pile, the last-trick stack and the early end of a lost Bettel or tout.
#include "core/glu.h"
#include "core/skat_1.h"
#include "games/schafkopf/schafkopf.h"
#include "games/schafkopf/schafkopf_table.h"

namespace schafkopf {

namespace {

using table::block;
using table::players;

constexpr int tablepile = 12;
constexpr int lasttrickstack = 17;

// The trick pile of a seat.
int pileof(int seat) { return seat + 6; }

}  // namespace

void filllasttrick() {
  const typen::TSpieler& table = glu::stacks[tablepile];
  typen::TSpieler& last = glu::stacks[lasttrickstack];
  const int n = players();
  for (int i = 1; i <= n; ++i) {
    typen::TCardSlot& slot = last.slot[i];
    slot = typen::TCardSlot{};
    slot.card = table.slot[i].card;
    slot.pos = table.slot[i].pos;
    // Behind the cards, the seat that played each of them.
    last.slot[n + i] = typen::TCardSlot{};
    last.slot[n + i].card.suit = uint8_t(i <= block().trick.anz ? block().trick.k[i].tag : 0);
  }
  last.anz = 2 * n;
  for (int k = 0; k < 6; ++k) {
    last.restplace[k] = table.restplace[k];
    last.curplace[k] = table.curplace[k];
  }
}

bool contractlost() {
  const central::TSchafkopfBlock& b = block();
  if (b.declarer < 1 || b.declarer > players()) return false;
  if (b.contract.kind == kBettel) return glu::stacks[pileof(b.declarer)].anz > 0;
  if (b.contract.tout)
    for (int seat = 1; seat <= players(); ++seat)
      if (seat != b.declarer && glu::stacks[pileof(seat)].anz > 0) return true;
  return false;
}

}  // namespace schafkopf
