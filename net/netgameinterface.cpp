// The start of a game on the network side: outside a network game, the deck.
#include "net/netgameinterface.h"

#include <array>
#include <cstdint>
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

namespace {

// Rotates a number by `shift` within 1..players; the number itself offline, without an own
// player number or without players.
int rotate(int n, int shift) {
  const int players = central::cg.players;
  if (!central::isnetgameorended() || players < 1) return n;
  const int own = central::netport->ownplayer();
  if (own < 1 || own > 8) return n;
  const int64_t r = int64_t{n} + shift * (own - 1) - 1;
  return static_cast<int>((r % players + players) % players) + 1;
}

}  // namespace

int playertoseat(int player) { return rotate(player, -1); }

int seattoplayer(int seat) { return rotate(seat, 1); }

int actiontonetcode(int action, int value) {
  if (action >= 0 && action <= 6) return action + 1;
  if (action == 7) return 0;
  return value;
}

void reset_for_test() {
  for (int g = 0; g < central::gidnone; ++g) central::gamerecord(g).builddeck = nullptr;
}

}  // namespace NetGameInterface
