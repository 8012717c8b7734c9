// The action-menu rows of Schnapsen.
#include "games/schnapsen/schnapsen_menu.h"

#include "core/central.h"
#include "core/glu.h"
#include "core/menukit.h"
#include "core/netport.h"
#include "games/schnapsen/schnapsen.h"

namespace schnapsen {
namespace {

using namespace central;
using namespace central::menukit;

bool schnapsenrow(int kind, const TSchnapsenMenu& m) {
  if (kind != 103) return false;
  inputs(0, 1, 0);
  const bool exchange = m.exchange, close = m.close;
  if (exchange && close) {
    menu(0, 1, {{lit(" Talon sperren"), 104}, {lit(" Trumpf tauschen"), 105}});
    gs().situation = 108;
  } else if (exchange) {
    menu(0, 1, {{lit(" Trumpf tauschen"), 105}});
    gs().situation = 106;
  } else if (close) {
    menu(0, 1, {{lit(" Talon sperren"), 104}});
    gs().situation = 107;
  }
  return true;
}

}  // namespace

bool menurow(int kind, const TSchnapsenMenu& m) { return schnapsenrow(kind, m); }

}  // namespace schnapsen

namespace central::menurows {
// The rows see what the rules offer the seat on turn now.
bool schnapsen(int kind) {
  return ::schnapsen::menurow(kind, {::schnapsen::mayexchange(), ::schnapsen::mayclose()});
}
}  // namespace central::menurows
