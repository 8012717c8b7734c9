// Card points, hand values, the special hands and the shoe of Blackjack and 17 und 4.
#include <algorithm>

#include "core/glu.h"
#include "core/gtool.h"
#include "games/blackjack/blackjack.h"

namespace blackjack {

using typen::TCard;

// The picture cards count 2, 3 and 4 in 17 und 4 but 10 in Blackjack. acelow takes effect in
// Blackjack alone, since an ace stays 11 in 17 und 4.
int cardpoints(TCard c, bool acelow) {
  const bool small = smallgame();
  switch (c.rank) {
    case typen::rAce: return acelow && !small ? 1 : 11;
    case typen::r10: return 10;
    case typen::rJack: return small ? 2 : 10;
    case typen::rQueen: return small ? 3 : 10;
    case typen::rKing: return small ? 4 : 10;
    case typen::r7: return 7;
    case typen::r8: return 8;
    case typen::r9: return 9;
    case typen::r2: return 2;
    case typen::r3: return 3;
    case typen::r4: return 4;
    case typen::r5: return 5;
    case typen::r6: return 6;
    default: return 0;
  }
}

int handpoints(const typen::TSpieler& cards) {
  const bool small = smallgame();
  int aces = 0, others = 0;
  for (int i = 1; i <= cards.anz; ++i) {
    if (cards.slot[i].card.rank == typen::rAce)
      ++aces;
    else
      others += cardpoints(cards.slot[i].card);
  }
  if (small) {
    // Two aces would add up to 22 and lose as a bust, so this pair is set to 21.
    if (cards.anz == 2 && aces == 2) return 21;
    return others + 11 * aces;
  }
  // Each ace counts 1 or 11: the highest total up to 21, else the lowest.
  int best = -1, lowest = others + aces;
  // Ace, ace and 9 give 11, 21 and 31 in turn, so 21 is kept. King, queen, 5 and ace find no total
  // up to 21 and return their lowest, 26.
  for (int high = 0; high <= aces; ++high) {
    const int total = others + aces + 10 * high;
    if (total <= 21) best = std::max(best, total);
  }
  return best >= 0 ? best : lowest;
}

int seatpoints(int seat) { return handpoints(glu::stacks()[seat]); }

bool hasblackjack(int seat) {
  return !smallgame() && glu::stacks()[seat].anz == 2 && seatpoints(seat) == 21;
}

bool istwoaces(int seat) {
  const typen::TSpieler& s = glu::stacks()[seat];
  return smallgame() && s.anz == 2 && s.slot[1].card.rank == typen::rAce && s.slot[2].card.rank == typen::rAce;
}

// Exactly two cards count: ace, 2 and 4 also make 17 but give false here.
bool issoftseventeen(int seat) {
  const typen::TSpieler& s = glu::stacks()[seat];
  if (s.anz != 2) return false;
  const uint8_t a = s.slot[1].card.rank, b = s.slot[2].card.rank;
  return (a == typen::rAce && b == typen::r6) || (a == typen::r6 && b == typen::rAce);
}

// Only a second card can lie closed. The flag set by revealhand overrides the option, where 1
// opens all, 2 hides the bank's and 3 hides everyone's; 17 und 4 hides it whatever the option
// says.
bool cardfaceup(int seat, int i) {
  const central::TBlackjackBlock& b = block();
  if (seat < 1 || seat > players() || i < 1 || i > 15) return false;
  if (i != 2) return true;
  if (b.faceup[seat][2]) return true;
  if (smallgame()) return false;
  if (seat == b.dealer) return b.shown == 1;
  return b.shown == 1 || b.shown == 2;
}

int fillshoe() {
  typen::TSpieler& s = glu::stacks()[shoe];
  s.anz = smallgame() ? gtool::fillshoe32() : gtool::fillshoe();
  // Tags are given before the shuffle, so they number the cards in their unshuffled order.
  for (int i = 1; i <= s.anz; ++i) s.slot[i].card.tag = uint16_t(i);
  gtool::shufflestack(s);
  block().shoesize = s.anz;
  block().cardsused = 0;
  return s.anz;
}

}  // namespace blackjack
