// The server's answers to the lobby commands. A room asked for or offered in must be one of
// its room list, and a room lists at most its share of offers.
#include <algorithm>

#include "net/lobbytransport.h"
#include "tools/lobbyserver/lobbyserver.h"

namespace lobbyserver {

namespace {

std::vector<std::string> fields(std::string text) {
  std::vector<std::string> out;
  while (!text.empty()) out.push_back(NetzInterface::splitnext('|', text));
  return out;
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

void withdrawoffer(TSettings& s, const std::string& peer) {
  s.games.erase(std::remove_if(s.games.begin(), s.games.end(), [&](const TGameOffer& g) { return g.address == peer; }),
                s.games.end());
}

TAnswer refused(const std::string& why) {
  TAnswer a;
  a.refusal = why;
  return a;
}

}  // namespace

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
      if (!isroom(s, room)) return refused("Spieleliste eines unbekannten Raums");
      for (const TGameOffer& g : s.games)
        if (g.room == room) a.text += g.address + "|0|0|0|" + g.description + "|#";
      break;
    case 4: a.text = s.ownip.empty() ? c.peer : s.ownip; break;
    case 5: a.text = banned ? "BANNED" : s.state; break;
    case 6: {
      if (!isroom(s, room)) return refused("Angebot in einem unbekannten Raum");
      // A program renews its offer while it waits: the room keeps listing it once, also when
      // the offer has become a relay game under its number.
      if (std::any_of(s.games.begin(), s.games.end(), [&](const TGameOffer& g) { return g.owner == c.peer && g.room == room; })) {
        a.text = "OK";
        break;
      }
      withdrawoffer(s, c.peer);
      const auto inroom = std::count_if(s.games.begin(), s.games.end(), [&](const TGameOffer& g) { return g.room == room; });
      if (inroom >= s.limits.maxoffers) return refused("Angebot in einem vollen Raum");
      s.games.push_back({room, c.peer, c.name.empty() ? "Spiel von " + c.peer : c.name, c.peer});
      a.text = "OK";
      break;
    }
    case 7:
      withdrawoffer(s, c.peer);
      a.text = "OK";
      break;
    case 8: case 9: case 11: a.text = "OK"; break;
    case 12: a.text = s.notice; break;
    default: return refused("unbekannter Befehl");
  }
  return a;
}

}  // namespace lobbyserver
