// The relay's game port: programs join a game of a room (a new one, or one the room lists),
// get their player numbers, and every record one sends is passed on to the others of its
// game. A new game only in a room of the room list, at most the limit of games at once.
#include <algorithm>
#include <cstdlib>

#include "net/lobbytransport.h"
#include "net/netmsg.h"
#include "tools/lobbyserver/serverstate.h"

namespace lobbyserver {

namespace {

using namespace NetzInterface;

void sendrec(Server& sv, Conn& c, const tNetMsg& m) { queue(sv, c, encodemsg(m)); }

// The rule text's slot kinds: 2 a connected player; a slot nobody holds keeps what the acting
// host last said of it (4, open, before it said anything).
std::string rulesrequesttext(const Game& g) {
  constexpr size_t rows = 9, slots = 24;
  std::string t = g.rulestext.size() >= rows + slots ? g.rulestext : std::string(rows, '0') + std::string(slots, '0');
  for (size_t p = 1; p <= 8; ++p) {
    char& kind = t[rows + 3 * (p - 1)];
    if (g.seats[p]) kind = '2';
    else if (g.rulestext.empty() || kind == '2') kind = '4';
    t[rows + 3 * (p - 1) + 2] = '0';  // no substitute host over a relay
  }
  return t;
}

// The relay's own records carry origin 0; what it passes on carries its sender's number.
tNetMsg ownrecord(uint8_t kind, int8_t subkind, uint8_t addressing) {
  tNetMsg m;
  initmsg(m);
  m.kind = kind;
  m.subkind = subkind;
  m.origin = 0;
  m.addressing = addressing;
  m.tag.clear();
  return m;
}

bool listed(const TSettings& s, const GameKey& key) {
  const std::string room = std::to_string(key.second), number = std::to_string(key.first);
  return std::any_of(s.games.begin(), s.games.end(),
                     [&](const TGameOffer& g) { return g.room == room && g.address == number; });
}

// A join with session value A -1 offers a new game in room B: it gets the next number, and the
// room's list shows it under that number (the offer its program made, or a new one).
GameKey newgame(Server& sv, const Conn& c, const tNetMsg& m) {
  const GameKey key{++sv.lastgame, m.value2};
  const std::string room = std::to_string(m.value2), number = std::to_string(key.first);
  auto offer = std::find_if(sv.s.games.begin(), sv.s.games.end(),
                            [&](const TGameOffer& g) { return g.room == room && g.address == c.peer; });
  if (offer != sv.s.games.end()) offer->address = number;
  else sv.s.games.push_back({room, number, m.payload.substr(0, 20), c.peer});
  return key;
}

// The room's list no longer shows the game.
void withdraw(Server& sv, const GameKey& key) {
  const std::string room = std::to_string(key.second), number = std::to_string(key.first);
  auto& offers = sv.s.games;
  offers.erase(std::remove_if(offers.begin(), offers.end(),
                              [&](const TGameOffer& g) { return g.room == room && g.address == number; }),
               offers.end());
}

// Turns a join away with the reason the program shows, and closes the connection.
void turnaway(Server& sv, Conn& c, const tNetMsg& m, int8_t subkind, const std::string& text, const std::string& why) {
  tNetMsg r = ownrecord(kJoinResp, subkind, tosocket);
  r.origin = 4;
  r.tag = m.tag;
  r.payload = text;
  sendrec(sv, c, r);
  c.closeafter = true;
  if (!why.empty()) refuse(sv, c.peer, why);
}

// Why a join may not have the game it asks for (empty when it may).
std::string joinrefusal(const Server& sv, const tNetMsg& m) {
  if (m.value1 == -1) {
    if (!isroom(sv.s, std::to_string(m.value2))) return "neues Spiel in einem unbekannten Raum";
    if (sv.games.size() >= size_t(sv.s.limits.maxgames)) return "neues Spiel über der Höchstzahl";
    return "";
  }
  const GameKey key{m.value1, m.value2};
  if (!sv.games.count(key) && !listed(sv.s, key)) return "Teilnahme an einem unbekannten Spiel";
  return "";
}

void greet(Server& sv, Conn& c) {
  if (!sv.s.gamenotice.empty()) {
    tNetMsg notice = ownrecord(kChat, 0, tosocket);
    notice.magic1 = 12343;
    notice.payload = sv.s.gamenotice.substr(0, payloadlength);
    sendrec(sv, c, notice);
  }
  if (!sv.s.pace.empty()) {
    // The relay's pace: card speed and display-duration classes, deal mode, derived speeds.
    tNetMsg pace = ownrecord(kRefresh, 1, tosocket);
    pace.payload = "REFRESHMSG";
    pace.bytesB[0] = 1;
    pace.bytesA[7] = 1;
    std::string rest = sv.s.pace;
    for (size_t i = 3; i <= 5 && !rest.empty(); ++i) pace.bytesA[i] = static_cast<int8_t>(std::atoi(splitnext(',', rest).c_str()));
    sendrec(sv, c, pace);
  }
}

void joingame(Server& sv, Conn& c, const tNetMsg& m) {
  if (const std::string why = joinrefusal(sv, m); !why.empty())
    return turnaway(sv, c, m, 2, "Teilnahme nicht möglich. Spiel nicht gefunden.", why);
  const GameKey key = m.value1 == -1 ? newgame(sv, c, m) : GameKey{m.value1, m.value2};
  Game& game = sv.games.try_emplace(key).first->second;
  if (game.started) return turnaway(sv, c, m, 3, "Teilnahme nicht möglich. Spiel läuft schon.", "");
  int n = 0;
  for (int p = 1; p <= 8 && !n; ++p)
    if (!game.seats[size_t(p)]) n = p;
  if (!n) return turnaway(sv, c, m, 2, "Teilnahme nicht möglich. Kein Spielerplatz frei.", "");
  game.seats[size_t(n)] = &c;
  c.player = n;
  c.game = key;
  c.name = m.payload.substr(0, 20);
  tNetMsg r = ownrecord(kJoinResp, 1, tosocket);
  r.origin = 4;
  r.tag = m.tag;
  r.bytesA[0] = static_cast<int8_t>(n);
  r.payload = "Teilnahme erfolgreich, Spielernr.:" + std::to_string(n);
  sendrec(sv, c, r);
  greet(sv, c);
  // Everyone of the game, the newcomer too, hears who is connected; the acting host answers
  // with the rules, every program with its player information.
  tNetMsg ask = ownrecord(kInfoPush, 1, toall);
  ask.bytesA[0] = 7;
  ask.payload = rulesrequesttext(game);
  for (Conn* other : game.seats)
    if (other) sendrec(sv, *other, ask);
}

}  // namespace

void takegame(Server& sv, Conn& c) {
  while (c.in.size() >= msgbytes && !c.dead && !c.closeafter) {
    tNetMsg m;
    const bool good = decodemsg(c.in.substr(0, msgbytes), m);
    c.in.erase(0, msgbytes);
    std::string why;
    if (!good) {
      refuse(sv, c.peer, "beschädigter Datensatz im Spiel");
      c.dead = true;  // out of step: nothing after it can be trusted
      return;
    }
    if (!checkmsg(m, why)) continue;
    if (m.kind == kJoinReq) {
      if (!c.player) joingame(sv, c, m);
      continue;
    }
    if (!c.player || m.addressing == tosocketdirect) continue;
    // Passed on to the other programs of the same game only, stamped with the sender; a chat
    // line comes back to its sender as well, which shows it then.
    m.origin = static_cast<uint8_t>(c.player);
    Game& game = sv.games[c.game];
    if (m.kind == kInfoPush && m.subkind == 1) game.rulestext = m.payload;
    if (m.kind == kStatusPush && m.subkind == 2 && m.value1 == 0 && !game.started) {
      // The game has begun: it is offered no more.
      game.started = true;
      withdraw(sv, c.game);
    }
    const std::string bytes = encodemsg(m);
    for (Conn* other : game.seats)
      if (other && (other != &c || m.kind == kChat)) queue(sv, *other, bytes);
  }
}

void leavegame(Server& sv, Conn& c) {
  if (!c.player) return;
  auto& seats = sv.games[c.game].seats;
  seats[size_t(c.player)] = nullptr;
  tNetMsg gone = ownrecord(kStatusPush, 5, toall);
  gone.value1 = c.player;
  for (Conn* other : seats)
    if (other) sendrec(sv, *other, gone);
  c.player = 0;
  if (std::any_of(seats.begin(), seats.end(), [](const Conn* o) { return o != nullptr; })) return;
  // The last player has gone: the game is over and offered no more.
  withdraw(sv, c.game);
  sv.games.erase(c.game);
}

}  // namespace lobbyserver
