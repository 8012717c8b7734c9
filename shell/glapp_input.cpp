// The main form's table input: picking under the pointer, the keyboard's hot spots, the
// hover lift of hand, pile and table cards, and the action menu's hover preview.
#include <algorithm>
#include <vector>

#include "core/central.h"
#include "core/gamehooks.h"
#include "core/glu.h"
#include "core/outside.h"
#include "core/soundcontainer.h"
#include "core/tablelook.h"
#include "framework/korvex.h"
#include "shell/glapp.h"
#include "shell/unit1.h"
#include "tableview/cardmotion.h"
#include "tableview/hoverfade.h"
#include "tableview/picking.h"
#include "tableview/tableview.h"
#include "tableview/viewstate.h"

namespace Unit1 {

namespace {

bool dialogshown(const korvex::TKVXApplication& app, int32_t d) { return d > 0 && app.diags.valid(d) && app.dialog(d).visible; }

void eventsound(int code, int stack, int card) {
  central::sound().playevent(code, stack, card);
}

// Lifts (mode 0) or lowers (mode 1) card b of stack n when both are in range. A card on its
// way to another stack keeps its flight: only a resting or hover-lifted card is touched.
void liftcard(int n, int b, uint8_t mode) {
  if (n < 1 || n > typen::maxstacks || b < 1 || b > typen::maxslots || b > glu::stacks()[n].anz) return;
  typen::TCardMotion& m = glu::stacks()[n].slot[b].motion;
  if (m.active && m.kind != glu::mkLift) return;
  glu::startcardmotion(m, mode, n, b);
}

// The pointer rests on a card of another seat's hand (a game that draws from the others).
bool otherhand() {
  const int s = glu::pickedstack();
  return central::tablelook().plates.pickfromseats && s >= 1 && s <= glu::playercount() && s != central::cg().humanseat();
}

bool takesource(int n) {
  const auto& gs = central::cg().gs;
  return n != 0 && (n == gs.pickpile1 || n == gs.pickpile2);
}

}  // namespace

int32_t Tglapp::pointerkey(int x, int y) {
  return 1 + std::clamp(x, 0, 32767) / 2 + 16384 * (std::clamp(y, 0, 32767) / 2);
}

bool Tglapp::pickdue() const {
  return central::cg().lasthover == 0 && glu::humanmaypick();
}

glu::TPick Tglapp::performSelTests() {
  using central::cg;
  const auto& gs = cg().gs;
  // Below 40 frames a second the table is picked again only when the pointer moved, or
  // when the last pick no longer holds (the game object's last pick key is 0: the controller
  // left the human on turn, or the last pick found the table moving or not the human's).
  const int32_t key = pointerkey(app.mousex, app.mousey);
  cg().hover = key;
  if (app.appinfo.rate < 40 && key == cg().lasthover) return glu::currentpick();
  cg().lasthover = key;
  // No pick while the table is not what the player looks at.
  const uint8_t mode = central::screenmode();
  const float lasttrick = central::view().lasttrickalpha();
  const bool blocked = mode == 2 || (mode == 1 && app.curdialog == di_spielliste && dialogshown(app, di_spielliste)) ||
                       (mode == 1 && isnetgame() && dialogshown(app, di_spielmenu)) || lasttrick > 0 ||
                       (central::tablelook().cards.panelblockspick && app.overelement);
  // The seat whose cards lie under the pointer, for a game whose hidden cards peek at it or
  // whose melds fade by the hover of the seat on turn.
  const auto& cards = central::tablelook().cards;
  const bool seatpeek = (cards.seatpeek || cards.meldeffects) && !blocked && !app.overelement;
  glu::tvs().seatunderpointer = seatpeek ? glu::seatunderpoint(app.mousex, app.mousey) : 0;
  if (blocked) {
    glu::hovercard() = 0;
    cg().lasthover = 0;
    return glu::currentpick();
  }
  // The pick. It holds until the pointer moves only when it was the human's and the
  // table stood still: a hand laid out anew under a resting pointer is picked again.
  int d = 0;
  if (!gs.tutorial) d = glu::picktable(app.mousex, app.mousey).hand;
  if (!glu::humanmaypick() || !glu::tablestill()) cg().lasthover = 0;
  // No picked slot while the rules allow no pick.
  if (!gs.allowpick) glu::pickedslot() = 0;
  if (central::tablelook().cards.keyboardspots) {
    const bool focusinpanel = app.kbfocus != 0 && di_ipanel > 0 && app.kbfocusdialog == di_ipanel;
    // The keyboard on the talon's spare hot spot.
    if (glu::pickedslot() == 0 && focusinpanel && i_sparespot != 0 && app.kbfocuselement == i_sparespot)
      glu::pickedslot() = glu::stacks()[11].anz;
    // A hand card the rules do not allow now is not hovered (a card of another seat's hand
    // the player draws from is not the player's to play).
    if (d >= 1 && !otherhand() && d <= glu::stacks()[1].anz && !glu::cardallowed(glu::stacks()[1].slot[d])) d = 0;
    // The keyboard's hot spots over the hand, the talon and the table cards.
    if (focusinpanel) {
      for (int i = 1; i <= 48; ++i)
        if (i_handspot[i] != 0 && i_handspot[i] == app.kbfocuselement) d = i;
      const int32_t e = app.kbfocuselement;
      if (e != 0 && e == i_handspot[49] && glu::stacks()[11].anz > 0) {
        glu::pickedstack() = 11;
        glu::pickedslot() = glu::stacks()[11].anz;
        d = 0;
      }
      for (int i = 51; i <= 54; ++i)
        if (e != 0 && e == i_handspot[i] && glu::stacks()[glu::kTableStack].anz > 0) {
          glu::pickedstack() = glu::kTableStack;
          glu::pickedslot() = i - 50;
          d = 0;
        }
    }
  }
  // The hovered card.
  glu::hovercard() = d;
  return glu::currentpick();
}

void Tglapp::checkupdownmoves(bool /*nested*/) {
  using central::cg;
  const auto& gs = cg().gs;
  const int human = cg().humanseat();
  // Not the player's turn: every lifted hand card sinks.
  if (glu::aStatus() != glu::asPick) {
    // A card of another seat's hand lifted under the pointer sinks too.
    if (liftedholder != 0 && liftedholder != human && glu::tvs().liftedhand != 0)
      liftcard(liftedholder, glu::tvs().liftedhand, 1);
    liftedholder = 0;
    glu::hovercard() = 0;
    glu::tvs().liftedhand = 0;
    if (human >= 1 && human <= typen::maxstacks)
      for (int b = 1; b <= std::min(glu::stacks()[human].anz, typen::maxslots); ++b)
        if (glu::stacks()[human].slot[b].motion.active && glu::stacks()[human].slot[b].motion.kind == glu::mkLift)
          liftcard(human, b, 1);  // a card in flight (the deal) keeps its flight
    glu::tvs().liftedhand = glu::hovercard();
    return;
  }
  // The top cards of the piles the player may take from.
  if (glu::pickedstack() != glu::tvs().pick.pileprev) {
    const int p = glu::pickedstack(), q = glu::tvs().pick.pileprev;
    if ((p == 11 || p == 13) && takesource(p) && glu::pickedslot() >= 1 && glu::pickedslot() <= typen::maxslots) {
      const int n = glu::stacks()[p].anz;
      if (n >= 1 && n <= typen::maxslots) {
        if (!glu::stacks()[p].slot[n].motion.active) eventsound(15, p, n);
        liftcard(p, n, 0);
      }
    }
    if ((q == 11 || q == 13) && takesource(q)) {
      const int n = glu::stacks()[q].anz;
      if (n >= 1 && n <= typen::maxslots) liftcard(q, n, 1);
    }
  }
  // Single cards of the table stack.
  using glu::kTableStack;
  if ((gs.pickpile1 == kTableStack || central::tablelook().cards.tablecardslift) && !gs.meldview) {
    const int now = glu::pickedstack() == kTableStack ? glu::pickedslot() : 0;
    const int before = glu::tvs().pick.pileprev == kTableStack ? glu::tvs().pick.indexprev : 0;
    const auto idle = [](int i) {
      const typen::TSpieler& table = glu::stacks()[kTableStack];
      return i >= 1 && i <= table.anz && !table.slot[i].motion.active;
    };
    if (now != before) {
      if (now != 0 && idle(now)) eventsound(13, kTableStack, now);
      if (before != 0) liftcard(kTableStack, before, 1);
      if (now != 0) liftcard(kTableStack, now, 0);
    }
  }
  // Hand cards.
  const int hover = glu::hovercard(), lifted = glu::tvs().liftedhand;
  // The hand the hovered card belongs to: the human's, or the seat's it is drawn from.
  const int holder = otherhand() ? glu::pickedstack() : human;
  if (hover != lifted || holder != liftedholder) {
    if (lifted != 0) {
      const int pileprev = glu::tvs().pick.pileprev;
      const int stack = liftedholder != 0 && liftedholder != human ? liftedholder
                        : central::tablelook().cards.sinkonpickpile && pileprev != 0 ? pileprev
                                                                                     : human;
      liftcard(stack, lifted, 1);
    }
    // The card the game lifted with the last one sinks with it.
    if (liftedpartner != 0) liftcard(human, liftedpartner, 1);
    liftedpartner = 0;
    if (hover != 0 && holder != human && holder >= 1 && hover <= glu::stacks()[holder].anz) {
      liftcard(holder, hover, 0);
      eventsound(15, holder, hover);
    } else if (hover != 0 && human >= 1 && human <= typen::maxstacks && hover <= glu::stacks()[human].anz &&
        glu::cardallowed(glu::stacks()[human].slot[hover])) {
      liftcard(human, hover, 0);
      eventsound(15, human, hover);
      const auto& pointed = central::currenthooks().handpointed;
      const int partner = pointed ? pointed(hover) : 0;
      if (partner >= 1 && partner != hover && partner <= glu::stacks()[human].anz) {
        liftcard(human, partner, 0);
        liftedpartner = partner;
      }
    }
  }
  // The lifted hand and its holder remembered.
  glu::tvs().liftedhand = glu::hovercard();
  liftedholder = holder;
}

void Tglapp::mouseover(int32_t dialog, int32_t element) {
  if (dialog != di_ingamedialog || dialog <= 0) return;
  // The buttons standing at each of the eight places of the menu's rows (numbers of the
  // action menu's elements).
  static const std::vector<std::vector<int>> places = {
      {1, 2, 4, 7, 19, 24, 12}, {3, 5, 8, 20, 25, 13}, {6, 9, 21, 26, 14}, {10, 15, 22, 27},
      {16, 23, 28},             {17, 29},              {18},              {11}};
  const auto& hooks = central::currenthooks();
  if (!hooks.menuhover) return;
  for (size_t p = 0; p < places.size(); ++p)
    for (const int e : places[p])
      if (i_ingame[static_cast<size_t>(e)] != 0 && i_ingame[static_cast<size_t>(e)] == element) {
        const auto& gs = central::cg().gs;
        const int position = static_cast<int>(p) + 1;
        hooks.menuhover(gs.situation, gs.btnvalue[position]);
        return;
      }
}

void Tglapp::mouseout(int32_t /*dialog*/, int32_t /*element*/) {}

}  // namespace Unit1
