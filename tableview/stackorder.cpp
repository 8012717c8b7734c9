// The stack draw order and the faces hidden in flight.
#include "core/central.h"
#include "core/glu.h"
#include "tableview/carddraw.h"
#include "tableview/cardtextures.h"
#include "tableview/tablegames.h"
#include "tableview/tablegeometry.h"
#include "tableview/tableview.h"

namespace glu {

namespace tg = tablegame;

int innersweep = 0;

bool reversedraworder(int s) {
  const int pc = playercount;
  const bool seat = s >= 1 && s <= pc;
  const bool mirror = drawlayer == 4;
  bool r;
  if (s >= 11)
    r = false;
  else if (tg::war())
    r = !(seat || (s >= 7 && s <= pc + 6));
  else if (tg::blackjack())
    r = !seat;
  else
    r = s != 1;
  if ((tg::dokoschafkopf() || tg::hearts()) && s >= 7 && s <= 10 && mirror) r = !r;
  const bool handgames = tg::maumau() || tg::skat() || tg::romme() || tg::canasta() || tg::dokoschafkopf() ||
                         tg::hearts() || tg::gofish() || tg::oldmaid();
  if (handgames && seat) {
    if (mirror) r = !r;
    if (showhandopen(s) && !(tg::skat() && istopview())) r = !r;
    return r;
  }
  if (innersweep == 1 && mirror) r = !r;
  return r;
}

void hiddenface(int s, int i, int& texture) {
  if (s < 1 || s > typen::maxstacks || i < 1 || i > typen::maxslots) return;
  const typen::TCardMotion& m = stacks[s].slot[i].motion;
  const int pc = playercount;
  const auto computer = [pc](int n) { return n >= 2 && n <= pc; };
  const auto wonpile = [pc](int n) { return n >= 8 && n <= pc + 6; };
  bool hidden = false;
  if (tg::hearts()) {
    if (m.active) {
      const int from = s, to = m.tostack;
      hidden = (computer(from) && (to == 11 || wonpile(to))) || ((from == 11 || wonpile(from)) && computer(to)) ||
               (wonpile(from) && to <= -2 && to >= -pc);
    }
  } else if (tg::doppelkopf() && central::cg.gs.phase == 7) {
    if (!m.active)
      hidden = s != 1;
    else
      hidden = !(m.tostack == 1 || s == 1 || m.fromstack == 1 || m.tostack == -1);
  }
  // Once the game is over every card may be seen.
  if (hidden && central::cg.gs.phase == 5) hidden = false;
  if (hidden) texture = cardtextures().plainface;
}

}  // namespace glu
