// The readers of what a peer sends the lobby: an HTTP request and a command record. Both read
// only the bytes given and say whether a request is complete, bad or still coming.
#include <cctype>

#include "net/lobbytransport.h"
#include "net/netmsg.h"
#include "tools/lobbyserver/lobbyserver.h"

namespace lobbyserver {

namespace {

using namespace NetzInterface;

int hexvalue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  return std::tolower(static_cast<unsigned char>(c)) - 'a' + 10;
}

// "%41" back to "A" in a query value.
std::string unescape(const std::string& v) {
  std::string t;
  for (size_t i = 0; i < v.size(); ++i) {
    if (v[i] == '%' && i + 2 < v.size() && std::isxdigit(static_cast<unsigned char>(v[i + 1])) &&
        std::isxdigit(static_cast<unsigned char>(v[i + 2]))) {
      t += static_cast<char>(hexvalue(v[i + 1]) * 16 + hexvalue(v[i + 2]));
      i += 2;
    } else {
      t += v[i];
    }
  }
  return t;
}

TRead bad(std::string& why, const char* what) {
  why = what;
  return TRead::bad;
}

}  // namespace

TRead readhttprequest(const std::string& in, size_t maxhead, TCommand& cmd, std::string& why) {
  const size_t end = in.find("\r\n\r\n");
  if (end == std::string::npos) return in.size() > maxhead ? bad(why, "Anfrage zu lang") : TRead::incomplete;
  if (end + 4 > maxhead) return bad(why, "Anfrage zu lang");
  std::string line = in.substr(0, in.find("\r\n"));
  const std::string method = splitnext(' ', line), target = splitnext(' ', line);
  if (method != "GET" || target.empty() || target[0] != '/' || line.rfind("HTTP/1.", 0) != 0 || line.size() != 8)
    return bad(why, "keine Anfrage GET");
  std::string query = target;
  splitnext('?', query);
  std::vector<std::string> pairs;
  while (!query.empty() && pairs.size() <= 6) pairs.push_back(splitnext('&', query));
  if (pairs.size() > 6) return bad(why, "mehr als sechs Parameter");
  cmd = TCommand{};
  cmd.code = commandcode(findparam("action", pairs));
  cmd.param1 = unescape(findparam("param1", pairs));
  cmd.idf = unescape(findparam("idf", pairs));
  cmd.target = target;
  return TRead::ok;
}

TRead readcommandrecord(const std::string& in, TCommand& cmd, std::string& why) {
  if (in.size() < msgbytes) return TRead::incomplete;
  tNetMsg m;
  if (!decodemsg(in.substr(0, msgbytes), m)) return bad(why, "beschädigter Befehlsdatensatz");
  if (m.kind != kLobby) return bad(why, "Datensatz ohne Befehl");
  cmd = TCommand{};
  cmd.code = m.subkind;
  // The payload is the game identifier followed by the command's parameter.
  const size_t digit = m.payload.find_first_of("0123456789!");
  cmd.idf = m.payload.substr(0, digit);
  cmd.param1 = digit == std::string::npos ? "" : m.payload.substr(digit);
  cmd.name = m.tag;
  return TRead::ok;
}

}  // namespace lobbyserver
