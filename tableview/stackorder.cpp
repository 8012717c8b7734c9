// The stack draw order and the faces hidden in flight.
#include "core/central.h"
#include "core/gamehooks.h"
#include "core/seatsight.h"
#include "core/glu.h"
#include "core/tablelook.h"
#include "tableview/carddraw.h"
#include "tableview/cardtextures.h"
#include "tableview/tablegeometry.h"
#include "tableview/tableview.h"
#include "tableview/viewstate.h"

namespace glu {


bool reversedraworder(int s) {
  const int pc = playercount();
  const bool seat = s >= 1 && s <= pc;
  const bool mirror = tvs().drawlayer == 4;
  const central::TSeatLook& look = central::tablelook().seats;
  bool r;
  if (s >= 11)
    r = false;
  else if (look.draworder == central::TDrawOrder::sidepileslast)
    r = !(seat || (s >= 7 && s <= pc + 6));
  else if (look.draworder == central::TDrawOrder::seatslast)
    r = !seat;
  else
    r = s != 1;
  if (look.mirrorsidepiles && s >= 7 && s <= 10 && mirror) r = !r;
  if (look.handorder && seat) {
    if (mirror) r = !r;
    if (showhandopen(s) && !(look.topopenkeepsorder && istopview())) r = !r;
    return r;
  }
  if (tvs().innersweep == 1 && mirror) r = !r;
  return r;
}

void hiddenface(int s, int i, int& texture) {
  if (s < 1 || s > typen::maxstacks || i < 1 || i > typen::maxslots) return;
  const typen::TCardMotion& m = stacks()[s].slot[i].motion;
  const int pc = playercount();
  const auto computer = [pc](int n) { return n >= 2 && n <= pc; };
  const auto wonpile = [pc](int n) { return n >= 8 && n <= pc + 6; };
  const central::THiddenFaces faces = central::tablelook().seats.hiddenfaces;
  bool hidden = false;
  if (faces == central::THiddenFaces::passing) {
    if (m.active) {
      const int from = s, to = m.tostack;
      hidden = (computer(from) && (to == 11 || wonpile(to))) || ((from == 11 || wonpile(from)) && computer(to)) ||
               (wonpile(from) && to <= -2 && to >= -pc);
    }
  } else if (faces == central::THiddenFaces::exchange && central::cg().gs.phase == central::kPhaseChoice) {
    if (!m.active)
      hidden = s != 1;
    else
      hidden = !(m.tostack == 1 || s == 1 || m.fromstack == 1 || m.tostack == -1);
  }
  // Once the game is over every card may be seen.
  if (hidden && central::cg().gs.phase == central::kPhaseGameOver) hidden = false;
  // A card under way between places seat 1 does not see (a hand sorting, a card dealt into
  // another hand, the shoe or the talon turned over, after the game as well): what the
  // flight turns toward the eye, and the mirror image under it, must not show its face.
  if (!hidden && m.active) hidden = !central::seatoneseescard(s, i);
  if (hidden) texture = cardtextures().plainface;
}

}  // namespace glu
