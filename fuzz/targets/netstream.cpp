// The byte stream a network connection delivers, taken by the host from a client (seatless,
// or after an accepted join request) or by a client from its host, in pieces of varying
// size: reassembly, the checks of every record and the dispatch must hold whatever arrives.
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>

#include "core/central.h"
#include "core/outside_net.h"
#include "fuzz/fuzzsupport.h"
#include "net/netmsg.h"
#include "net/netz.h"

namespace {

using namespace NetzInterface;

// Nothing shown, a clock that stands still.
class Quiet : public central::NoNet {
 public:
  uint64_t now() override { return 1000000; }
};

std::string rec(int player, uint8_t kind, int8_t subkind, const std::string& payload, const std::string& tag) {
  tNetMsg m;
  initmsg(m, player, "Xaver");
  m.kind = kind;
  m.subkind = subkind;
  m.addressing = tohost;
  m.bytesA[0] = static_cast<int8_t>(player);
  m.payload = payload;
  m.tag = tag;
  return encodemsg(m);
}

}  // namespace

std::vector<fuzz::Seed> fuzz::seeds() {
  std::vector<Seed> out;
  out.emplace_back("join.bin", std::string(1, '\x00') + rec(0, kJoinReq, 0, "Xaver", "schaf"));
  out.emplace_back("seated-move-chat.bin",
                   std::string(1, '\x01') + rec(2, kInput, 1, "", "<Xaver>") + rec(0, kChat, 1, "Servus", "x"));
  out.emplace_back("client-reply.bin", std::string(1, '\x02') + rec(1, kJoinResp, 1, "ok", "schaf") +
                                           rec(1, kStatusPush, 5, "", "") + rec(3, kInfoPush, 2, "Vroni", "127.0.0.1"));
  out.emplace_back("split.bin", std::string(1, '\x05') + rec(2, kInput, 2, "", "") + rec(2, kSynchronize, 1, "c", ""));
  return out;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const uint8_t mode = data[0];
  ++data, --size;
  int pair[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0, pair) != 0) return 0;
  Quiet quiet;
  {
    TNetz net;
    net.setlinks(&quiet);
    net.gameidf = "schaf";
    net.relayserver = (mode & 4) != 0;
    net.limits.sendtimeout = 0;
    const bool host = (mode & 2) == 0;
    if (host) {
      net.bindaddress = "127.0.0.1";
      net.port = 0;
      net.setownplayer(1, "Anna");
      if (!net.starthost(1, false)) {
        close(pair[0]);
        close(pair[1]);
        return 0;
      }
    } else {
      net.setownplayer(0, "Anna");
    }
    net.adoptconnection(pair[0]);
    if (host && (mode & 1)) {
      const std::string join = rec(0, kJoinReq, 0, "Xaver", "schaf");
      net.takebytes(pair[0], join.data(), join.size());
    }
    // Pieces of 1 to 64 bytes, or all at once.
    const size_t piece = (mode >> 3) == 0 ? size : (mode >> 3) * 2;
    for (size_t at = 0; at < size; at += piece)
      net.takebytes(pair[0], reinterpret_cast<const char*>(data) + at, std::min(piece, size - at));
    if (net.inqueue().count > tNetMsgQueue::capacity) __builtin_trap();
    for (int p = 1; p <= 8; ++p)
      if (net.slot(p).state > 5) __builtin_trap();
    if (host && net.slot(1).state != 2) __builtin_trap();
    // Drain what was answered, so the next run starts empty.
    char sink[4096];
    while (read(pair[1], sink, sizeof sink) > 0) {
    }
  }
  close(pair[1]);
  central::resetworld();
  return 0;
}
