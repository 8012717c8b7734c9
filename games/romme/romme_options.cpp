// Rommé's options as the rules read them, the deck and the choice of the dealer.
#include <algorithm>
#include <cctype>

#include "core/central.h"
#include "core/gameblock.h"
#include "core/glu.h"
#include "core/gtool.h"
#include "core/k12container.h"
#include "core/skat.h"
#include "games/romme/romme.h"
#include "games/romme/romme_options.h"

namespace romme {

namespace {


// A random seat from 2 to the player count: seat 1 never deals first by chance.
int randomdealer() { return 2 + gtool::gamerandom().below(players() - 1); }

// The seat with the most (most) or fewest points in the last game; the first such seat.
int bypoints(bool most) {
  const int game = gs().gamecount;
  int best = 1;
  for (int s = 2; s <= players(); ++s) {
    const int v = central::cg().lookup201(game, s), w = central::cg().lookup201(game, best);
    if (most ? v > w : v < w) best = s;
  }
  return best;
}

}  // namespace

int parselimit(const std::string& text) {
  size_t n = 0;
  while (n < text.size() && std::isdigit(static_cast<unsigned char>(text[n]))) ++n;
  if (n == 0 || n > 9 || (n < text.size() && text[n] != ' ')) return 99999;
  return std::stoi(text.substr(0, n));
}

void applyoptions(const TRommeChoices& c) {
  TRommeBlock& b = block();
  b.gamelimit = parselimit(c.games);
  b.pointlimit = parselimit(c.points);
  if (b.pointlimit == 99999) b.pointlimit = 0;
  b.sortbyrank = c.sortbyrank ? 1 : 0;
  if (b.ginrummy) {
    glu::playercount() = 2;
    b.firstdealer = 1;
    b.nextdealer = 5;
    b.corner = 0;
    b.dupsuits = 0;
    b.layoffothers = 1;
    b.pluspoints = 0;
    b.minmeld = 0;
    b.jokervalue = 0;
    b.decks = 1;
    b.handsize = 10;
    b.oklahoma = c.oklahoma ? 1 : 0;
    b.layoffknock = c.layoffknock ? 1 : 0;
    b.layoffgin = c.layoffgin ? 1 : 0;
  } else {
    glu::playercount() = std::clamp(c.seats + 1, 2, 6);
    b.firstdealer = std::clamp(c.firstdealer, 1, 7);
    b.nextdealer = std::clamp(c.nextdealer, 1, 7);
    b.pluspoints = c.scoring == 1 ? 1 : 0;
    const int joker = parselimit(c.jokervalue), minimum = parselimit(c.minmeld);
    b.jokervalue = joker == 99999 ? 0 : joker;
    b.minmeld = minimum == 99999 ? 0 : minimum;
    // Four seats of thirteen cards need more than one deck.
    b.decks = std::clamp(c.decks, glu::playercount() >= 4 ? 2 : 1, 3);
    b.corner = c.corner ? 1 : 0;
    b.dupsuits = c.dupsuits ? 1 : 0;
    b.layoffothers = c.layoffothers ? 1 : 0;
    b.handsize = 13;
  }
  central::cg().players = glu::playercount();
}

void setsortorder(bool byrank) {
  block().sortbyrank = byrank ? 1 : 0;
  buildweights();
  typen::TSpieler& hand = glu::stacks()[1];
  if (hand.anz < 2) return;
  skat::stacktohand(hand);
  gtool::sorthand(hand.hand, 1, hand.hand.anz, 1);
  skat::handtostack(hand);
}

int decksize() { return block().decks * (gin() ? 52 : 55); }

void builddeck() {
  typen::TSpieler& t = glu::stacks()[talon];
  t.anz = 0;
  const int ranks = gin() ? 13 : 14;
  for (int d = 0; d < block().decks; ++d)
    for (int rank = 1; rank <= ranks; ++rank)
      for (int suit = 1; suit <= 4; ++suit) {
        if (rank == typen::rJoker && suit == 4) continue;
        // The slot keeps the place the table gave it: only its card is new.
        ++t.anz;
        t.slot[t.anz].card = TCard{uint8_t(rank), uint8_t(suit), uint16_t(t.anz)};
      }
  gtool::shufflestack(t);
  central::k12().clear();
}

int choosedealer(bool newmatch) {
  const TRommeBlock& b = block();
  if (newmatch || b.nextdealer == 7) {
    if (b.firstdealer <= 1) return gin() ? 1 + gtool::gamerandom().below(2) : randomdealer();
    return std::min(b.firstdealer - 1, players());
  }
  switch (b.nextdealer) {
    case 2: return std::clamp(int(gs().akspieler), 1, players());
    case 3: return bypoints(true);
    case 4: return bypoints(false);
    case 5: return gs().dealer % players() + 1;
    case 6: return gs().dealer <= 1 ? players() : gs().dealer - 1;
    default: return randomdealer();
  }
}

void selfplayoptions(int game) {
  // Every option flips with a period of its own, so that a run of a few dozen games meets
  // every seat count with both scorings and each pair of options.
  TRommeChoices c;
  c.seats = 1 + game % 5;
  c.scoring = 1 + (game / 5) % 2;
  c.decks = 1 + (game / 3) % 3;
  c.firstdealer = 1 + (game / 2) % 3;
  c.nextdealer = 1 + game % 7;
  static const char* const jokers[] = {"15 Punkte", "20 Punkte", "25 Punkte"};
  static const char* const minimums[] = {"0 Punkte", "30 Punkte", "40 Punkte"};
  c.jokervalue = jokers[(game / 4) % 3];
  c.minmeld = minimums[(game / 7) % 3];
  c.corner = (game / 2) % 2 != 0;
  c.dupsuits = (game / 6) % 2 != 0;
  c.layoffothers = game % 11 != 4;
  c.sortbyrank = (game / 3) % 2 != 0;
  c.oklahoma = game % 2 != 0;
  c.layoffknock = (game / 2) % 2 == 0;
  c.layoffgin = (game / 4) % 2 != 0;
  applyoptions(c);
}

}  // namespace romme
