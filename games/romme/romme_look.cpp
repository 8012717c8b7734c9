#include "games/romme/romme_look.h"

#include <utility>

#include "core/central.h"
#include "games/romme/romme.h"
#include "games/romme/rommeblock.h"
#include "games/romme/romme_view.h"

namespace romme {

namespace {

// The rules' own dimming: none while cards may go onto the others' melds; the hand always
// while a card is to be discarded, and the knocker's hand while it chooses its discard.
bool dimanswer(int n, bool dim) {
  if (layoffonothers()) return false;
  const central::TGameState& g = central::cg().gs;
  const central::TRommeBlock& b = central::cgblock<central::TRommeBlock>();
  if (n == 1 && g.substep == 6) return true;
  if (b.ginrummy && b.knocked && !b.knockdiscarded) return true;
  return dim;
}

// The hand is being played: neither dealt nor over.
bool inplay() {
  const central::TGameState& g = central::cg().gs;
  return g.phase == central::kPhasePlay && g.substep != 9 && g.substep != 10;
}

void seats(central::TSeatLook& s) {
  s.meldpiles = true;
  s.meldarc = true;
  s.meldarcscale = 0.85f;
  s.meldarcshift = -0.06f;
  s.meldopenshift = 0.1f;
  s.seatturnk = 0.91f;
  s.seatturnadd = 16.65f;
  s.topfan = central::TOtherFan::flat;
  s.sidefan = central::TOtherFan::flat;
  s.dimanswer = dimanswer;
  s.handorder = true;
  // The hand's lower edge stays above the answer row, however many cards it fans.
  s.handlift = 0;
}

void cards(central::TCardLook& c) {
  c.shade = central::TCardShade::soft;
  // Gin Rummy lays its melds on the table stack.
  c.meldtable = [] { return central::cgblock<central::TRommeBlock>().ginrummy != 0; };
  c.layoffpace = true;
  c.meldeffects = true;
  c.meldsinplay = inplay;
  // The selected cards of seat 1 stand out of the hand.
  c.peek = [](const central::TCardOnTable& card) {
    central::TCardNudge n;
    if (card.stack == 1 && !card.moving && !card.backside && selected(card.index)) n.y = -30;
    return n;
  };
  c.keyboardspots = false;
}

void plates(central::TPlateLook& p) {
  // The pointer finds the plates a row above the common points.
  p.grid.rowshift = -1;
  // The plates lie lower and toward the player; the badges climb by the seat's place.
  p.ownplate = {0.08f, 0.65f, 0.15f};
  p.otherplate = {0.08f, 0.55f, 0.12f};
  p.openplatelift = 0.4f;
  p.badgelift = [](int seat, int players) {
    const float n = players > 0 ? static_cast<float>(players) : 1.0f;
    return std::pair{0.0f, seat == 1 ? 32.0f : 10 + 30 * static_cast<float>(seat) / n};
  };
  p.ovalgrow = 1.05f;
}

}  // namespace

std::shared_ptr<const central::TTableLook> tablelook() { return central::maketablelook(seats, cards, plates); }

}  // namespace romme
