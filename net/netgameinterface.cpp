// The start of a game on the network side: outside a network game, the deck.
#include "net/netgameinterface.h"

#include <string>

#include "core/central.h"
#include "core/gamehooks.h"
#include "core/netport.h"
#include "platform/sys/errors.h"
#include "platform/sys/log.h"

namespace NetGameInterface {

void setdeckbuilder(int gameid, TDeckBuilder builder) {
  sys::checkrange(gameid, 0, central::gidnone - 1, "game id of NetGameInterface.setdeckbuilder");
  central::gamerecord(gameid).builddeck = builder;
}

void sendstate(bool ready) {
  (void)ready;  // only a network game reports its readiness
  if (!central::isnetgame()) builddeck();
}

void builddeck() {
  const int game = central::cg.gameid;
  const auto& builder = central::currenthooks().builddeck;
  if (!builder) {
    sys::report("ACHTUNG! NetGameInterface.builddeck: kein Kartenstapel für Spiel " + std::to_string(game));
    return;
  }
  builder();
}

int playertoseat(int player) { return player; }

int seattoplayer(int seat) { return seat; }

void reset_for_test() {
  for (int g = 0; g < central::gidnone; ++g) central::gamerecord(g).builddeck = nullptr;
}

}  // namespace NetGameInterface
