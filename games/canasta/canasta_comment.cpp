// Canasta's voice comments: what a computer seat says when it takes a pile, draws a red
// three, is down to its last card or completes a canasta, and what another seat says of a
// large pile taken.
#include "core/central.h"
#include "core/gtool.h"
#include "core/netport.h"
#include "core/soundcontainer.h"
#include "games/canasta/canasta.h"

namespace canasta {

TRemark remarkfor(int event, int value, bool meldedbefore) {
  // A pile taken: the taker's joy grows with its size, the others' regret too.
  const auto taken = [value](bool taker) -> TRemark {
    if (taker) {
      if (value >= 13) return {0, 3, 0, 100};
      if (value >= 9) return {0, 3, 0, 95};
      if (value >= 6) return {0, 2, 0, 90};
      if (value >= 4) return {0, 1, 0, 80};
      return {};
    }
    if (value >= 16) return {0, -3, 0, 95};
    if (value >= 11) return {0, -3, 0, 90};
    if (value >= 7) return {0, -2, 0, 80};
    if (value >= 5) return {0, -1, 0, 60};
    return {};
  };
  switch (event) {
    case 1: return meldedbefore ? TRemark{0, 1, 3, 80} : TRemark{0, 3, 0, 90};
    case 2: return {0, 2, 3, 90};
    case 3: return {0, 1, 2, 60};
    case 4: return taken(true);
    case 5: return taken(false);
    case 10: return {1, 0, 0, 92};
    default: return {};
  }
}

void comment(int event, int seat, int value) {
  if (!central::soundcontainer() || seat < 1 || seat > playercount()) return;
  // In a network game only the computer seats speak: a player speaks for himself.
  if (central::isnetgame() && central::netport()->playerslot(central::seattoplayer(seat)).state != 0) return;
  if (event == 10 && gtool::cosmeticrandom().real() < 0.4) event = 2;
  const TRemark r = remarkfor(event, value, block().meldedbefore[seat] != 0);
  if (r.rating > 0) central::soundcontainer()->comment(seat, r.kind, r.low, r.high, r.rating);
}

int pilecommenter() {
  const int n = playercount();
  const int ak = central::cg().gs.akspieler;
  int seat = gtool::cosmeticrandom().below(n) + 1;
  if (sameteam(seat, ak)) seat = gtool::cosmeticrandom().below(2) == 0 ? nextplayer(seat) : prevplayer(seat);
  return seat;
}

}  // namespace canasta
