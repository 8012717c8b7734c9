#include "core/netport.h"

#include "core/central.h"
#include "core/outside.h"

namespace central {

std::unique_ptr<TNetPort> netport;

bool isnetgame() { return netport && net().isnetgame(); }

bool isnetgameorended() { return isnetgame() || (netport && netport->ended()); }

bool isseatactive(int seat) {
  if (seat < 1 || seat > cg.players) return false;
  return !(isnetgame() && netport->isseatdropped(seat, false, false));
}

int netcodetoaction(int code) {
  if (code == 0) return 7;
  if (code >= 1 && code <= 7) return code - 1;
  return -1;
}

}  // namespace central
