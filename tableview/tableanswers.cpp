/*
 * Connects the core's view interface to the table view: most calls go straight to the function of
 * the same name in namespace glu. The explicit glu:: matters, since inside a member the bare name
 * would find the member itself and recurse.
 */
#include "tableview/tableanswers.h"

#include "core/glu.h"
#include "tableview/plates.h"
#include "tableview/tablegeometry.h"
#include "tableview/tablelayout.h"
#include "tableview/tableview.h"
#include "tableview/viewstate.h"

namespace glu {

typen::TCardPlace TableAnswers::placetrickcard(int seat) { return glu::placetrickcard(seat, 1); }
void TableAnswers::layoutstack(TSpieler& mirror, int flag, float count) { glu::layoutstack(mirror, flag != 0, count); }
bool TableAnswers::showhandopen(int stack) { return glu::showhandopen(stack); }
int TableAnswers::cardspeed() { return glu::cardspeed(); }
bool TableAnswers::istopview() { return glu::istopview(); }
void TableAnswers::layouttable(bool start) { glu::layouttable(start); }

// An open hand rests at its open place, in the stack and in its mirror.
void TableAnswers::openhandplace(int stack) {
  // Computed once before either store, because openhandpos starts from the stack's current
  // restplace; asking again after the first store could shift an already shifted place.
  const TTablePlace p = openhandpos(stack);
  storeplace(p, stacks()[stack].restplace);
  storeplace(p, startstacks()[stack].restplace);
}

void TableAnswers::transformtoseat(int seat) { glu::transformtoseat(seat); }
void TableAnswers::draw3dtext(const std::string& text, int kind, bool seatstyle, float alpha) {
  glu::draw3dtext(text, kind, seatstyle, alpha);
}
void TableAnswers::scaleview(float factor) { platecalls().scale(factor, factor, factor); }

void TableAnswers::nameplatetimer() { tvs().hiddenplatesince = 0; }

}  // namespace glu
