// The lobby server's readers of what a peer sends: an HTTP request and a command record of the
// relay's command port, then the answer to what they read. The first byte picks the reader and
// the size limit of a request head; the rest is what the peer sent.
#include "fuzz/fuzzsupport.h"
#include "net/netmsg.h"
#include "tools/lobbyserver/lobbyserver.h"

std::vector<fuzz::Seed> fuzz::seeds() {
  std::vector<Seed> out;
  out.emplace_back("roomlist.txt", std::string(1, '\x10') + "GET /lobby?ACTION=GET_ROOMLIST&LOCAL=1&IDF=schaf HTTP/1.1\r\nHost: x\r\n\r\n");
  out.emplace_back("gamelist.txt", std::string(1, '\x10') + "GET /lobby?ACTION=GET_GAMELIST&PARAM1=1!Geheim%20%20%20%20 HTTP/1.1\r\n\r\n");
  out.emplace_back("create.txt", std::string(1, '\x10') + "GET /lobby?ACTION=CREATE&PARAM1=1 HTTP/1.0\r\n\r\n");
  out.emplace_back("sevenpairs.txt", std::string(1, '\x10') + "GET /?a=1&b=2&c=3&d=4&e=5&f=6&g=7 HTTP/1.1\r\n\r\n");
  NetzInterface::tNetMsg m;
  NetzInterface::initmsg(m);
  m.kind = NetzInterface::kLobby;
  m.subkind = 3;
  m.payload = "schaf1!Geheim    ";
  m.tag = "Anna";
  out.emplace_back("command.bin", std::string(1, '\x81') + NetzInterface::encodemsg(m));
  return out;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const bool command = (data[0] & 0x80) != 0;
  const size_t maxhead = size_t(data[0] & 0x7F) * 64 + 64;
  const std::string in = fuzz::bytes(data + 1, size - 1);
  lobbyserver::TCommand cmd;
  std::string why;
  const lobbyserver::TRead read = command ? lobbyserver::readcommandrecord(in, cmd, why)
                                          : lobbyserver::readhttprequest(in, maxhead, cmd, why);
  if (read == lobbyserver::TRead::bad && why.empty()) __builtin_trap();
  if (read != lobbyserver::TRead::ok) return 0;
  // A request read whole fits its limit; its answer names a known command or a refusal.
  if (!command && in.find("\r\n\r\n") + 4 > maxhead) __builtin_trap();
  lobbyserver::TSettings s;
  s.rooms.push_back({"1", "Stammtisch", "", ""});
  cmd.peer = "127.0.0.1";
  const lobbyserver::TAnswer a = lobbyserver::answer(s, cmd);
  if (a.known == !a.refusal.empty()) __builtin_trap();
  if (s.games.size() > 1) __builtin_trap();
  return 0;
}
