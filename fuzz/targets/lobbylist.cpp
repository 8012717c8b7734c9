// A lobby list reply as the lobby session reads it (servers, rooms, games): records up to
// "#", fields up to "|", numbers checked, texts cut to their lengths, at most 201 records.
// The texts of what was read then go through the checks the session makes before it shows or
// opens them.
#include "fuzz/fuzzsupport.h"
#include "net/netlobby.h"

std::vector<fuzz::Seed> fuzz::seeds() {
  std::vector<Seed> out;
  out.emplace_back("servers.txt", "127.0.0.1:2345|3|9|0|Relais/Zx1=2|#http://127.0.0.1:8870/lobby|0|30|0|Haupt|#"
                                  "Hinweis|10|60|0|Bitte neu laden|#http://127.0.0.1/neu|20|60|0|Neue Version|#");
  out.emplace_back("rooms.txt", "Stammtisch|7|0|0|Gemütlich|ST#Turnier|8|0|0|Schnell|#");
  out.emplace_back("games.txt", "42|0|0|0|Xaver<geheim    >~Kurz~3 Spieler|#127.0.0.1|||| |#");
  out.emplace_back("short.txt", "a|1#b#|#||-7|+3|x|y|z|w#");
  out.emplace_back("badnumber.txt", "a|1|2|1234567890|n|#");
  std::string many;
  for (int i = 0; i < 202; ++i) many += "R" + std::to_string(i) + "|" + std::to_string(i) + "|0|0|d|#";
  out.emplace_back("toomany.txt", many);
  return out;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  HTTPServer::TLobbyList list;
  HTTPServer::parselist(list, fuzz::bytes(data, size), 1);
  if (list.count != int32_t(list.entries.size()) || list.count > HTTPServer::TLobbyList::maxentries) __builtin_trap();
  if (!list.valid && list.count != 0) __builtin_trap();
  for (const HTTPServer::TLobbyServer& e : list.entries) {
    if (e.text1.size() > 64 || e.text2.size() > 128 || e.text3.size() > 18 || e.d != e.c) __builtin_trap();
    if (e.text1.find_first_of("|#") != std::string::npos || e.text2.find_first_of("|#") != std::string::npos)
      __builtin_trap();
    if (HTTPServer::withoutbracket(e.text2).size() > e.text2.size()) __builtin_trap();
    if (HTTPServer::openableaddress(e.text1) && e.text1.find_first_of(" $`\"'\\<>(){}\r\n") != std::string::npos)
      __builtin_trap();
  }
  return 0;
}
