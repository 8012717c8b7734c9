// The server's settings: "key=value" lines from its settings file or its switches, their
// texts in UTF-8 and kept in the wire's code page (cp1252), its numbers checked.
#include <algorithm>
#include <fstream>

#include "net/lobbytransport.h"
#include "platform/sys/text.h"
#include "tools/lobbyserver/lobbyserver.h"

namespace lobbyserver {

namespace {

// Splits at "|" and pads with empty texts up to count, so callers may index that many fields
// unchecked: "5|Halle" with count 4 gives "5", "Halle" and two empty ones.
std::vector<std::string> fields(std::string text, size_t count) {
  std::vector<std::string> out;
  while (!text.empty()) out.push_back(NetzInterface::splitnext('|', text));
  out.resize(std::max(out.size(), count));
  return out;
}

// A whole number from `least` to 999,999,999.
bool number(const std::string& v, int& out, int least = 0) {
  // Digits only, so no sign or blank passes, and nine of them at most, so std::stoi cannot
  // overflow an int.
  if (v.empty() || v.size() > 9 || !std::all_of(v.begin(), v.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return false;
  out = std::stoi(v);
  return out >= least;
}

bool misbehaviour(const std::string& v, TMisbehave& out) {
  static const std::pair<const char*, TMisbehave> names[] = {
      {"none", TMisbehave::none},         {"wrongid", TMisbehave::wrongid}, {"oversized", TMisbehave::oversized},
      {"endless", TMisbehave::endless},   {"slow", TMisbehave::slow},       {"garbage", TMisbehave::garbage},
      {"redirect", TMisbehave::redirect}};
  for (const auto& [name, m] : names)
    if (v == name) {
      out = m;
      return true;
    }
  return false;
}

// The limits by their keys.
int* limitof(TLimits& l, const std::string& key) {
  // The pointers lead into the caller's limits, so takesetting stores the number straight through
  // them; a null result means the key is no limit.
  const std::pair<const char*, int*> keys[] = {
      {"maxconnections", &l.maxconnections}, {"maxperaddress", &l.maxperaddress}, {"requestms", &l.requestms},
      {"joinms", &l.joinms},                 {"idlems", &l.idlems},               {"sendms", &l.sendms},
      {"maxrequest", &l.maxrequest},         {"maxbacklog", &l.maxbacklog},       {"maxgames", &l.maxgames},
      {"maxoffers", &l.maxoffers}};
  for (const auto& [name, value] : keys)
    if (key == name) return value;
  return nullptr;
}

bool takeroom(TSettings& s, const std::string& text) {
  const std::vector<std::string> f = fields(text, 4);
  int id = 0;
  if (!number(f[0], id, 1) || f[1].empty()) return false;
  // The number is written anew, so "007" is kept as "7". isroom compares texts, and the relay
  // builds its side with std::to_string from the room number of a join.
  s.rooms.push_back({std::to_string(id), f[1], f[2], f[3]});
  return true;
}

}  // namespace

bool takesetting(TSettings& s, const std::string& line, std::string& error) {
  // Only the first "=" separates, so a value may contain more of them; a line without one is a key
  // with an empty value.
  const size_t eq = line.find('=');
  const std::string key = line.substr(0, eq), value = eq == std::string::npos ? "" : line.substr(eq + 1);
  // What goes out on the wire is cp1252, whatever the settings were written in.
  const std::string text = sys::utf8_to_cp1252(value);
  // Numbers, misbehaviour names and rooms can fail; other texts are taken as they come. relayport
  // ends at 65534 because the command port is the one after it. Repeated server, ban, room and
  // game lines add up, other keys keep the last value.
  bool ok = true;
  if (key == "address") s.address = value;
  else if (key == "httpport") ok = number(value, s.httpport) && s.httpport <= 65535;
  else if (key == "relayport") ok = number(value, s.relayport) && s.relayport < 65535;
  else if (key == "portfile") s.portfile = value;
  else if (key == "logfile") s.logfile = value;
  else if (key == "server") s.servers.push_back(text);
  else if (key == "plainlist") s.plainlist = value == "1";
  else if (key == "options") s.options = text;
  else if (key == "state") s.state = text;
  else if (key == "ban") s.banned.push_back(text);
  else if (key == "notice") s.notice = text;
  else if (key == "ip") s.ownip = text;
  else if (key == "gamenotice") s.gamenotice = text;
  else if (key == "pace") s.pace = value;
  else if (key == "misbehave") ok = misbehaviour(value, s.misbehave);
  else if (key == "delay") ok = number(value, s.delayms);
  else if (int* limit = limitof(s.limits, key)) ok = number(value, *limit, 1);
  else if (key == "room") ok = takeroom(s, text);
  else if (key == "game") {
    const std::vector<std::string> f = fields(text, 3);
    // The last field is where the relay's newgame puts the peer of a game it adds itself; an offer
    // from the settings has none.
    s.games.push_back({f[0], f[1], f[2], ""});
  } else {
    error = "unbekannte Einstellung: " + key;
    // Returns at once, so that the message for a wrong value below does not replace this one.
    return false;
  }
  if (!ok) error = "falscher Wert: " + line;
  return ok;
}

bool takesettingsfile(TSettings& s, const std::string& path, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = "nicht lesbar: " + path;
    return false;
  }
  std::string line;
  // Blank and comment lines are counted too, so the number in an error matches the line in the
  // file.
  for (int number = 1; std::getline(in, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Left in place, the mark would become part of the first key, or hide a "#" at the start of
    // the line.
    if (number == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);  // a byte-order mark
    if (line.empty() || line[0] == '#') continue;
    // Reading stops at the first bad line; the settings before it have already been taken.
    if (!takesetting(s, line, error)) {
      error = path + ", Zeile " + std::to_string(number) + ": " + error;
      return false;
    }
  }
  return true;
}

bool isroom(const TSettings& s, const std::string& id) {
  return std::any_of(s.rooms.begin(), s.rooms.end(), [&](const TRoom& r) { return r.id == id; });
}

}  // namespace lobbyserver
