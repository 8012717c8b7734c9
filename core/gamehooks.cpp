#include "core/gamehooks.h"

#include "core/central.h"
#include "platform/sys/errors.h"

namespace central {
namespace {

typen::Arr<TGameHooks, 0, gidnone> table;
const TGameHooks none;

}  // namespace

void registergame(int gameid, const TGameHooks& hooks) {
  sys::checkrange(gameid, 0, int(gidnone), "game id of registergame");
  table[gameid] = hooks;
}

const TGameHooks& gamehooks(int gameid) {
  sys::checkrange(gameid, 0, int(gidnone), "game id of gamehooks");
  return table[gameid];
}

const TGameHooks& currenthooks() { return cg.gameid <= gidnone ? table[cg.gameid] : none; }

void resetgamehooks() {
  for (int g = 0; g <= gidnone; ++g) table[g] = TGameHooks{};
}

}  // namespace central
