#include "tableview/tableview.h"

#include <memory>

#include "tableview/carddraw.h"
#include "tableview/picking.h"

#include "core/glu.h"
#include "core/gtool_seatnames.h"
#include "core/outside.h"
#include "platform/sys/clock.h"
#include "platform/sys/log.h"
#include "framework/gl/glneighbours.h"
#include "tableview/cardmotion.h"
#include "tableview/framepasses.h"
#include "tableview/hoverfade.h"
#include "tableview/plates.h"
#include "tableview/tablegeometry.h"
#include "tableview/tablelayout.h"
#include "tableview/viewstate.h"

namespace glu {

namespace {

TTableViewState tableviewstate;

}  // namespace

TTableViewState& tvs() { return tableviewstate; }

void reportonce(int which, const std::string& text) {
  if (which < 0 || which >= oncecount) return;
  bool& reported = tvs().reported[static_cast<size_t>(which)];
  if (reported) return;
  reported = true;
  sys::report(text);
}

TTablePlace placeof(const float p[6]) { return TTablePlace{p[0], p[1], p[2], p[3], p[4], p[5]}; }

void storeplace(const TTablePlace& t, float p[6]) {
  p[0] = t.x;
  p[1] = t.y;
  p[2] = t.z;
  p[3] = t.a;
  p[4] = t.b;
  p[5] = t.c;
}

bool istopview() { return central::options().istopview(); }
bool issideview() { return central::options().issideview(); }
int cardsizeoption() { return central::options().cardsize(); }
int cardspeed() { return central::options().cardspeed(); }
uint64_t nowticks() { return central::form().now(); }

void wiretableview() {
  // The framework's glow passes and sprites ask the table view's mode and draw its passes.
  korvex::glneighbours::settableview([] { return static_cast<int>(tvs().viewmode); },
                                     [](int pass, int layer, int mark, int bench) {
                                       drawscene(static_cast<uint8_t>(pass), static_cast<uint8_t>(layer), mark != 0,
                                                 bench != 0);
                                     });
}

void tableview_reset_for_test() {
  // A fresh state made on the heap and moved in: a temporary of this size on the stack made
  // the optimiser warn of its strings as uninitialised (it gives up following them).
  const auto fresh = std::make_unique<TTableViewState>();
  tvs() = std::move(*fresh);
}

}  // namespace glu
