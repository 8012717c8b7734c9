// The chips of Blackjack and 17 und 4 on the table: the start chips come from the bank, a
// bet goes to the seat's bet area, a win comes from the bank and the bet goes back, a lost
// bet goes to the bank. The records keep the money; the chips follow it.
#include "games/blackjack/blackjack.h"
#include "games/chips/pokerchips.h"

static_assert(blackjack::phChips == pokerchips::chipphase, "the chip model knows the phase of the first chips");

namespace blackjack {

void chipsnewgame(bool newmatch) {
  if (newmatch) {
    pokerchips::animation.reset();
    for (int s = 1; s <= pokerchips::stackcount; ++s) pokerchips::initstack(s, s != pokerchips::bankstack);
  }
  pokerchips::relayoutstacks();
}

void chipmove(int from, int to, int32_t amount) {
  if (amount > 0) pokerchips::animation.movechips(from, to, amount, false, from == pokerchips::bankstack ? 0 : 1);
}

bool exchangefirst() {
  central::TBlackjackBlock& b = block();
  b.exchangedue = pokerchips::animation.needsexchange() ? 1 : 0;
  if (b.exchangedue) pokerchips::animation.exchange();
  return b.exchangedue != 0;
}

void emptybank() {
  // A chip still flying to the bank keeps its reserved place: that pile stays.
  for (int t = 0; t <= 4; ++t) {
    pokerchips::tChipPile& p = pokerchips::stacks()[pokerchips::bankstack].pile[t];
    if (p.arriving == 0) p.count = 0;
  }
}

}  // namespace blackjack
