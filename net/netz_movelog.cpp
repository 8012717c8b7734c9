// The moves of the running game, numbered alike on every program. A record of a move carries
// its number (bytes 1 to 3 of its second byte row, the number + 1, 0 for none), so that a
// move sent twice is taken once. That lets the programs send again, after the host is lost,
// the moves the old host took in but never passed on.
#include <string>

#include "core/central.h"
#include "net/netgameinterface.h"
#include "net/netrules.h"
#include "net/netsetup.h"
#include "net/netz.h"

namespace NetzInterface {

namespace {

constexpr size_t maxnoted = 4096;  // far above the moves of any game

void putstamp(tNetMsg& m, int32_t stamp) {
  for (size_t i = 0; i < 3; ++i) m.bytesB[1 + i] = static_cast<int8_t>(uint8_t(uint32_t(stamp) >> (8 * i)));
}

}  // namespace

int32_t movestamp(const tNetMsg& m) {
  int32_t v = 0;
  for (size_t i = 0; i < 3; ++i) v |= int32_t(uint8_t(m.bytesB[1 + i])) << (8 * i);
  return v;
}

void TNetz::notemove(int player, int type, int res_i, int res_ii, const typen::THand* hand) {
  const bool selection = type == central::mtselection;
  stamp_ = movecount_ + 1;
  // A card is noted as it goes over the wire (its place in the sorted hand), taken while the
  // hand still holds it: by the time the moves are sent again the hand has changed.
  if (type == central::mtcard) NetGameInterface::cardtowire(res_i, res_ii);
  if (gamemoves_.size() < maxnoted)
    gamemoves_.push_back({movecount_, player, type, res_i, res_ii,
                          selection && hand ? NetGameInterface::handtotext(*hand) : std::string()});
  if (!selection) ++movecount_;
}

void TNetz::newgamemoves() {
  gamemoves_.clear();
  movecount_ = 0;
  stamp_ = 0;
}

tNetMsgEnvelope TNetz::moverecord(int sender, int type, int res_i, int res_ii, const std::string& hand) {
  if (type == central::mtcard) NetGameInterface::cardtowire(res_i, res_ii);
  return wirerecord(sender, type, res_i, res_ii, hand);
}

tNetMsgEnvelope TNetz::wirerecord(int sender, int type, int res_i, int res_ii, const std::string& hand) {
  tNetMsgEnvelope env;
  initmsg(env);
  env.msg.kind = kInput;
  env.msg.subkind = static_cast<int8_t>(NetGameInterface::actiontonetcode(type, type));
  env.msg.bytesA[0] = static_cast<int8_t>(sender);
  env.msg.value1 = res_i;
  env.msg.value2 = res_ii;
  env.msg.payload = hand.substr(0, payloadlength);
  // The number of the move just noted; a record sent without noting its move has none.
  putstamp(env.msg, stamp_);
  stamp_ = 0;
  return env;
}

void TNetz::resendmoves(bool ashost) {
  int sent = 0;
  for (const NotedMove& e : gamemoves_) {
    const bool own = e.player == ownnumber_;
    if (!ashost && !own) continue;
    // The host stands for its own seat, the computer's and those of players who left; a
    // connected player's move goes out as that player's, to everyone but that player.
    const bool byhost = own || e.player < 1 || e.player > 8 || slots_[size_t(e.player)].state != 1;
    stamp_ = e.index + 1;
    tNetMsgEnvelope env = wirerecord(byhost ? ownnumber_ : e.player, e.type, e.res_i, e.res_ii, e.hand);
    if (!byhost) env.msg.tag = ("<" + slots_[size_t(e.player)].name + ">").substr(0, taglength);
    env.msg.origin = ashost && byhost ? 4 : 5;
    env.msg.addressing = ashost ? toallbutsender : tohost;
    send(env, ashost && !byhost ? slots_[size_t(e.player)].socket : -1);
    ++sent;
  }
  if (sent) log("Zuege erneut gesendet: " + std::to_string(sent));
}

}  // namespace NetzInterface
