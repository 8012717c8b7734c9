// The test lobby's settings and its answers to the lobby commands.
#include <algorithm>
#include <fstream>

#include "net/lobbytransport.h"
#include "tools/lobbyserver/lobbyserver.h"

namespace lobbyserver {

namespace {

std::vector<std::string> fields(std::string text) {
  std::vector<std::string> out;
  while (!text.empty()) out.push_back(NetzInterface::splitnext('|', text));
  return out;
}

bool number(const std::string& v, int& out) {
  if (v.empty() || v.size() > 9 || !std::all_of(v.begin(), v.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return false;
  out = std::stoi(v);
  return true;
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

std::string servername(const TSettings& s, const std::string& name) {
  return s.options.empty() || name.find('/') != std::string::npos ? name : name + "/" + s.options;
}

// The server list: every entry "address|type|interval|port|name|text3", the name with the
// option codes.
std::string serverlist(const TSettings& s, const std::string& end) {
  std::string t;
  for (const std::string& entry : s.servers) {
    std::vector<std::string> f = fields(entry);
    f.resize(std::max<size_t>(f.size(), 6));
    f[4] = servername(s, f[4]);
    t += f[0] + "|" + f[1] + "|" + f[2] + "|" + f[3] + "|" + f[4] + "|" + f[5] + end;
  }
  return t;
}

}  // namespace

bool takesetting(TSettings& s, const std::string& line, std::string& error) {
  const size_t eq = line.find('=');
  const std::string key = line.substr(0, eq), value = eq == std::string::npos ? "" : line.substr(eq + 1);
  bool ok = true;
  if (key == "address") s.address = value;
  else if (key == "httpport") ok = number(value, s.httpport);
  else if (key == "relayport") ok = number(value, s.relayport);
  else if (key == "portfile") s.portfile = value;
  else if (key == "server") s.servers.push_back(value);
  else if (key == "plainlist") s.plainlist = value == "1";
  else if (key == "options") s.options = value;
  else if (key == "state") s.state = value;
  else if (key == "ban") s.banned.push_back(value);
  else if (key == "notice") s.notice = value;
  else if (key == "ip") s.ownip = value;
  else if (key == "gamenotice") s.gamenotice = value;
  else if (key == "pace") s.pace = value;
  else if (key == "misbehave") ok = misbehaviour(value, s.misbehave);
  else if (key == "delay") ok = number(value, s.delayms);
  else if (key == "room") {
    std::vector<std::string> f = fields(value);
    f.resize(std::max<size_t>(f.size(), 4));
    s.rooms.push_back({f[0], f[1], f[2], f[3]});
  } else if (key == "game") {
    std::vector<std::string> f = fields(value);
    f.resize(std::max<size_t>(f.size(), 3));
    s.games.push_back({f[0], f[1], f[2]});
  } else {
    error = "unbekannte Einstellung: " + key;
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
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    if (!takesetting(s, line, error)) return false;
  }
  return true;
}

TAnswer answer(TSettings& s, const TCommand& c) {
  TAnswer a;
  a.known = true;
  a.checkid = NetzInterface::commandcheckid(c.code);
  const bool banned = std::find(s.banned.begin(), s.banned.end(), c.name) != s.banned.end();
  std::string room = c.param1;
  room = NetzInterface::splitnext('!', room);  // the private part is not kept apart here
  switch (c.code) {
    case 1: a.text = s.plainlist ? serverlist(s, "\n") : serverlist(s, "#"); break;
    case 2:
      for (const TRoom& r : s.rooms) a.text += r.name + "|" + r.id + "|0|0|" + r.description + "|" + r.shorttext + "#";
      break;
    case 3:
      for (const TGameOffer& g : s.games)
        if (g.room == room) a.text += g.address + "|0|0|0|" + g.description + "|#";
      break;
    case 4: a.text = s.ownip.empty() ? c.peer : s.ownip; break;
    case 5: a.text = banned ? "BANNED" : s.state; break;
    case 6:
      s.games.erase(std::remove_if(s.games.begin(), s.games.end(), [&](const TGameOffer& g) { return g.address == c.peer; }),
                    s.games.end());
      s.games.push_back({room, c.peer, c.name.empty() ? "Spiel von " + c.peer : c.name});
      a.text = "OK";
      break;
    case 7:
      s.games.erase(std::remove_if(s.games.begin(), s.games.end(), [&](const TGameOffer& g) { return g.address == c.peer; }),
                    s.games.end());
      a.text = "OK";
      break;
    case 8: case 9: case 11: a.text = "OK"; break;
    case 12: a.text = s.notice; break;
    default: a.known = false;
  }
  return a;
}

}  // namespace lobbyserver
