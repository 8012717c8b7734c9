// A lobby server's reply as the lobby checks it: the normalisation of a plain server list,
// the check id it must begin with, and the public address the lobby host reports. The first
// byte picks the check id and the lobby type; the rest is the reply.
#include <algorithm>

#include "fuzz/fuzzsupport.h"
#include "net/lobbyreply.h"

std::vector<fuzz::Seed> fuzz::seeds() {
  std::vector<Seed> out;
  out.emplace_back("serverlist.txt", std::string(1, '\x01') + "1|127.0.0.1:2345|3|9|2345|Relais/Z1|#lobby|0|30|0|Haupt|#");
  out.emplace_back("plainlist.txt", std::string(1, '\x01') + "lobby.invalid|0|30|0|Eins|\nzwei.invalid|0|30|0|Zwei|\n");
  out.emplace_back("state.txt", std::string(1, '\x05') + "5|OK");
  out.emplace_back("notice.txt", std::string(1, '\x0C') + "12|*Gesperrt bis morgen, bitte später wieder");
  out.emplace_back("ownip.txt", std::string(1, '\x04') + "4|192.168.178.20");
  out.emplace_back("lone.txt", std::string(1, '\x85') + "5");
  return out;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const int32_t checkid = data[0] & 0x7F;
  const bool plainlobby = (data[0] & 0x80) == 0;
  const std::string given = fuzz::bytes(data + 1, size - 1);
  std::string reply = plainlobby ? HTTPServer::normalisereply(given) : given;
  // Normalising adds "1|" and "#" at most.
  if (reply.size() > given.size() + 3) __builtin_trap();
  const std::string before = reply;
  std::string read;
  if (HTTPServer::takecheckid(reply, checkid, read)) {
    // What is left is the tail behind the id and its "|" (or nothing for a lone id).
    if (read.size() > 8 || before.compare(before.size() - reply.size(), reply.size(), reply) != 0) __builtin_trap();
    const std::string address = HTTPServer::ownipfrom(reply);
    if (!address.empty() && (address != reply || address.size() < 4 || address.size() > 32)) __builtin_trap();
  } else if (reply != before || read.size() > 9) {
    __builtin_trap();
  }
  return 0;
}
