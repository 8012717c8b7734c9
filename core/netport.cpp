/*
 * Decides whether play is networked and routes the start of a deal accordingly. With a port
 * installed, dealready hands over to sendstate, whose base version builds the deck itself outside
 * a network game; without a port dealready calls builddeck directly.
 */
#include "core/netport.h"

#include <string>

#include "core/central.h"
#include "core/gamehooks.h"
#include "core/gtool.h"
#include "core/outside.h"
#include "platform/sys/log.h"

namespace central {


bool isnetgame() { return netport() && net().isnetgame(); }

bool isnetgameorended() { return isnetgame() || (netport() && netport()->ended()); }

bool isseatactive(int seat) {
  // The range test comes first, so the port is never asked about a seat outside 1..players.
  if (seat < 1 || seat > cg().players) return false;
  return !(isnetgame() && netport()->isseatdropped(seat, false, false));
}

void TNetPort::sendstate(bool ready) {
  (void)ready;
  if (!isnetgame()) builddeck();
}

void dealready(bool newmatch) {
  if (netport())
    netport()->sendstate(newmatch);
  else
    builddeck();
}

void firstdealer(bool newmatch, int seats, const std::function<void()>& passturn) {
  TGameState& g = cg().gs;
  if (newmatch) {
    g.dealer = gtool::gamerandom().below(seats) + 1;
    g.akspieler = g.dealer;
    return;
  }
  // passturn advances akspieler, so the last dealer is loaded there first and the result copied
  // back: dealer 2 gives 3 for both.
  g.akspieler = g.dealer;
  passturn();
  g.dealer = g.akspieler;
}

void builddeck() {
  const auto& builder = currenthooks().builddeck;
  if (!builder) {
    sys::report("ACHTUNG! builddeck: kein Kartenstapel für Spiel " + std::to_string(cg().gameid));
    return;
  }
  builder();
}

int playertoseat(int player) { return netport() ? netport()->playertoseat(player) : player; }

int seattoplayer(int seat) { return netport() ? netport()->seattoplayer(seat) : seat; }

int netcodetoaction(int code) {
  // Codes 0..7 map one to one onto types 0..7 (1 gives 0, 7 gives 6), leaving -1 free to mean
  // unknown.
  if (code == 0) return 7;
  if (code >= 1 && code <= 7) return code - 1;
  return -1;
}

}  // namespace central
