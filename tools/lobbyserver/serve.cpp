// The test lobby's sockets: the HTTP lobby, the relay's command port (its port + 1) and the
// relay's game port, all in one poll loop. Every request and record is checked as the
// program checks them: a malformed one closes its connection.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <list>
#include <map>
#include <random>

#include "net/lobbytransport.h"
#include "net/netmsg.h"
#include "net/netsocket.h"
#include "platform/sys/clock.h"
#include "tools/lobbyserver/lobbyserver.h"

namespace lobbyserver {

namespace {

using namespace NetzInterface;

constexpr size_t maxhead = 8192;
constexpr int dripms = 200;

enum class Kind { http, command, game };
using GameKey = std::pair<int32_t, int32_t>;

struct Conn {
  int fd = -1;
  Kind kind = Kind::http;
  std::string in, out, peer, name;
  uint64_t sendat = 0;
  bool drip = false, endless = false, closeafter = false, dead = false, answered = false;
  int player = 0;  // a game connection's player number, 0 before its join
  GameKey game{0, 0};
};

// The programs of one relay game by player number, and the last rule text its acting host
// sent (the rules request repeats it with the connected players marked).
struct Game {
  std::array<Conn*, 9> seats{};
  std::string rulestext;
  bool started = false;  // the game-start notice went through: nobody joins any more
};

struct Server {
  TSettings& s;
  std::list<Conn> conns;
  std::map<GameKey, Game> games;
  int32_t lastgame = 0;  // the relay's games are numbered from 1
  std::mt19937 noise{12345};
};

std::string peerof(int fd) {
  sockaddr_in sa{};
  socklen_t len = sizeof sa;
  char text[INET_ADDRSTRLEN] = {};
  if (getpeername(fd, reinterpret_cast<sockaddr*>(&sa), &len) != 0) return "";
  return inet_ntop(AF_INET, &sa.sin_addr, text, sizeof text) ? text : "";
}

std::string garbage(Server& sv, size_t n) {
  std::string t(n, '\0');
  for (char& c : t) c = static_cast<char>(sv.noise() & 0xFF);
  return t;
}

// "%41" back to "A" in a query value.
std::string unescape(const std::string& v) {
  std::string t;
  for (size_t i = 0; i < v.size(); ++i) {
    if (v[i] == '%' && i + 2 < v.size() && isxdigit(static_cast<unsigned char>(v[i + 1])) &&
        isxdigit(static_cast<unsigned char>(v[i + 2]))) {
      t += static_cast<char>(std::stoi(v.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      t += v[i];
    }
  }
  return t;
}

// Sets the answer going: at once, after the delay, byte by byte, or without an end.
void startanswer(Server& sv, Conn& c, std::string bytes) {
  c.out = std::move(bytes);
  c.sendat = sys::ticks() + uint64_t(sv.s.delayms);
  c.drip = sv.s.misbehave == TMisbehave::slow;
  c.endless = sv.s.misbehave == TMisbehave::endless;
  c.closeafter = true;
  c.answered = true;
}

// --- the HTTP lobby ------------------------------------------------------------------------

std::string httpreply(int status, const std::string& body, bool withlength) {
  std::string head = "HTTP/1.0 " + std::to_string(status) + (status == 200 ? " OK" : " Bad Request") +
                     "\r\nContent-Type: text/plain\r\nConnection: close\r\n";
  if (withlength) head += "Content-Length: " + std::to_string(body.size()) + "\r\n";
  return head + "\r\n" + body;
}

void takehttp(Server& sv, Conn& c) {
  const size_t end = c.in.find("\r\n\r\n");
  if (end == std::string::npos) {
    if (c.in.size() > maxhead) c.dead = true;
    return;
  }
  if (sv.s.misbehave == TMisbehave::garbage) return startanswer(sv, c, garbage(sv, 4096));
  if (sv.s.misbehave == TMisbehave::redirect) {
    const std::string target = c.in.substr(4, c.in.find(' ', 4) - 4);
    return startanswer(sv, c, "HTTP/1.0 302 Found\r\nLocation: " + target + "\r\nContent-Length: 0\r\n\r\n");
  }
  std::string line = c.in.substr(0, c.in.find("\r\n"));
  const std::string method = splitnext(' ', line), target = splitnext(' ', line);
  std::string query = target;
  splitnext('?', query);
  std::vector<std::string> pairs;
  while (!query.empty() && pairs.size() <= 6) pairs.push_back(splitnext('&', query));
  if (method != "GET" || pairs.size() > 6 || line.rfind("HTTP/1.", 0) != 0)
    return startanswer(sv, c, httpreply(400, "", true));
  TCommand cmd;
  cmd.code = commandcode(findparam("action", pairs));
  cmd.param1 = unescape(findparam("param1", pairs));
  cmd.idf = unescape(findparam("idf", pairs));
  cmd.peer = c.peer;
  TAnswer a = answer(sv.s, cmd);
  if (!a.known) return startanswer(sv, c, httpreply(400, "", true));
  if (sv.s.misbehave == TMisbehave::wrongid) ++a.checkid;
  std::string body = cmd.code == 1 && sv.s.plainlist ? a.text : std::to_string(a.checkid) + "|" + a.text;
  if (sv.s.misbehave == TMisbehave::oversized) body += std::string(2u << 20, 'x');
  startanswer(sv, c, httpreply(200, body, sv.s.misbehave != TMisbehave::endless));
}

// --- the relay's command port --------------------------------------------------------------

std::string linerecord(const std::string& line) {
  tNetMsg m;
  initmsg(m);
  m.kind = kLobby;
  m.payload = line.substr(0, payloadlength);
  m.tag = line.size() > payloadlength ? line.substr(payloadlength, taglength) : "";
  m.value1 = line.size() > payloadlength ? 65 : 64;
  return encodemsg(m);
}

std::string endrecord(int32_t checkid) {
  tNetMsg m;
  initmsg(m);
  m.kind = kLobby;
  m.subkind = static_cast<int8_t>(checkid);
  m.payload = "END";
  return encodemsg(m);
}

void takecommand(Server& sv, Conn& c) {
  if (c.answered || c.in.size() < msgbytes) return;
  tNetMsg m;
  if (!decodemsg(c.in.substr(0, msgbytes), m) || m.kind != kLobby) {
    c.dead = true;
    return;
  }
  if (sv.s.misbehave == TMisbehave::garbage) return startanswer(sv, c, garbage(sv, 2 * msgbytes));
  TCommand cmd;
  cmd.code = m.subkind;
  // The payload is the game identifier followed by the command's parameter.
  const size_t digit = m.payload.find_first_of("0123456789!");
  cmd.idf = m.payload.substr(0, digit);
  cmd.param1 = digit == std::string::npos ? "" : m.payload.substr(digit);
  cmd.name = m.tag;
  cmd.peer = c.peer;
  TAnswer a = answer(sv.s, cmd);
  if (!a.known) {
    c.dead = true;
    return;
  }
  std::string text = a.text, bytes;
  if (sv.s.misbehave == TMisbehave::oversized) text = std::string(300 * 200, 'x') + "#" + text;
  // One line record a "#"-separated piece, so the joined lines give back the same text; an
  // overlong piece (only the oversized answer has one) goes as pieces of 200 characters.
  for (size_t from = 0;;) {
    const size_t bar = text.find('#', from);
    const std::string piece = text.substr(from, bar == std::string::npos ? std::string::npos : bar - from);
    for (size_t at = 0; at == 0 || at < piece.size(); at += 200) bytes += linerecord(piece.substr(at, 200));
    if (bar == std::string::npos) break;
    from = bar + 1;
  }
  if (sv.s.misbehave != TMisbehave::endless)
    bytes += endrecord(a.checkid + (sv.s.misbehave == TMisbehave::wrongid ? 1 : 0));
  startanswer(sv, c, bytes);
}

// --- the relay's game port ----------------------------------------------------------------

void sendrec(Conn& c, const tNetMsg& m) { c.out += encodemsg(m); }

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

// A join with session value A -1 offers a new game in room B: it gets the next number, and the
// room's list shows it under that number (the offer its program made, or a new one).
GameKey newgame(Server& sv, const Conn& c, const tNetMsg& m) {
  const GameKey key{++sv.lastgame, m.value2};
  const std::string room = std::to_string(m.value2), number = std::to_string(key.first);
  auto offer = std::find_if(sv.s.games.begin(), sv.s.games.end(),
                            [&](const TGameOffer& g) { return g.room == room && g.address == c.peer; });
  if (offer != sv.s.games.end()) offer->address = number;
  else sv.s.games.push_back({room, number, m.payload.substr(0, 20)});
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

void joingame(Server& sv, Conn& c, const tNetMsg& m) {
  const GameKey key = m.value1 == -1 ? newgame(sv, c, m) : GameKey{m.value1, m.value2};
  Game& game = sv.games.try_emplace(key).first->second;
  int n = 0;
  for (int p = 1; p <= 8 && !n; ++p)
    if (!game.seats[size_t(p)]) n = p;
  tNetMsg r = ownrecord(kJoinResp, 1, tosocket);
  r.origin = 4;
  r.tag = m.tag;
  if (game.started) {
    r.subkind = 3;
    r.payload = "Teilnahme nicht möglich. Spiel läuft schon.";
    sendrec(c, r);
    c.closeafter = true;
    return;
  }
  if (!n) {
    r.subkind = 2;
    r.payload = "Teilnahme nicht möglich. Kein Spielerplatz frei.";
    sendrec(c, r);
    c.closeafter = true;
    return;
  }
  game.seats[size_t(n)] = &c;
  c.player = n;
  c.game = key;
  c.name = m.payload.substr(0, 20);
  r.bytesA[0] = static_cast<int8_t>(n);
  r.payload = "Teilnahme erfolgreich, Spielernr.:" + std::to_string(n);
  sendrec(c, r);
  if (!sv.s.gamenotice.empty()) {
    tNetMsg notice = ownrecord(kChat, 0, tosocket);
    notice.magic1 = 12343;
    notice.payload = sv.s.gamenotice.substr(0, payloadlength);
    sendrec(c, notice);
  }
  if (!sv.s.pace.empty()) {
    // The relay's pace: card speed and display-duration classes, deal mode, derived speeds.
    tNetMsg pace = ownrecord(kRefresh, 1, tosocket);
    pace.payload = "REFRESHMSG";
    pace.bytesB[0] = 1;
    pace.bytesA[7] = 1;
    std::string rest = sv.s.pace;
    for (size_t i = 3; i <= 5 && !rest.empty(); ++i) pace.bytesA[i] = static_cast<int8_t>(std::atoi(splitnext(',', rest).c_str()));
    sendrec(c, pace);
  }
  // Everyone of the game, the newcomer too, hears who is connected; the acting host answers
  // with the rules, every program with its player information.
  tNetMsg ask = ownrecord(kInfoPush, 1, toall);
  ask.bytesA[0] = 7;
  ask.payload = rulesrequesttext(game);
  for (Conn* other : game.seats)
    if (other) sendrec(*other, ask);
}

void takegame(Server& sv, Conn& c) {
  while (c.in.size() >= msgbytes && !c.dead) {
    tNetMsg m;
    const bool good = decodemsg(c.in.substr(0, msgbytes), m);
    c.in.erase(0, msgbytes);
    std::string why;
    if (!good) {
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
    for (Conn* other : game.seats)
      if (other && (other != &c || m.kind == kChat)) sendrec(*other, m);
  }
}

void leavegame(Server& sv, Conn& c) {
  if (!c.player) return;
  auto& seats = sv.games[c.game].seats;
  seats[size_t(c.player)] = nullptr;
  tNetMsg gone = ownrecord(kStatusPush, 5, toall);
  gone.value1 = c.player;
  for (Conn* other : seats)
    if (other) sendrec(*other, gone);
  c.player = 0;
  if (std::any_of(seats.begin(), seats.end(), [](const Conn* o) { return o != nullptr; })) return;
  // The last player has gone: the game is over and offered no more.
  withdraw(sv, c.game);
  sv.games.erase(c.game);
}

// --- the loop -----------------------------------------------------------------------------

void writesome(Server& sv, Conn& c, uint64_t now) {
  if (c.endless && c.out.size() < 4096)
    c.out += c.kind == Kind::command ? linerecord(std::string(100, 'y')) : std::string(4096, 'z');
  if (c.out.empty() || now < c.sendat) return;
  const size_t n = c.drip ? 1 : c.out.size();
  const ssize_t sent = send(c.fd, c.out.data(), n, MSG_NOSIGNAL | MSG_DONTWAIT);
  if (sent > 0) c.out.erase(0, size_t(sent));
  else if (sent < 0 && errno != EAGAIN && errno != EWOULDBLOCK) c.dead = true;
  if (c.drip) c.sendat = now + dripms;
  (void)sv;
}

void readsome(Server& sv, Conn& c) {
  char buf[4096];
  size_t got = 0;
  const netsocket::TReadState rs = netsocket::readsome(c.fd, buf, sizeof buf, got);
  if (rs == netsocket::TReadState::closed || rs == netsocket::TReadState::failed) {
    c.dead = true;
    return;
  }
  c.in.append(buf, got);
  if (c.kind == Kind::http && !c.answered) takehttp(sv, c);
  else if (c.kind == Kind::command) takecommand(sv, c);
  else if (c.kind == Kind::game) takegame(sv, c);
  if (c.in.size() > 1u << 16) c.dead = true;  // nobody has that much to say
}

bool writeports(const TSettings& s, int http, int relay) {
  const std::string text = "http=" + std::to_string(http) + "\nrelay=" + std::to_string(relay) + "\n";
  if (s.portfile.empty()) {
    std::fputs(text.c_str(), stdout);
    std::fflush(stdout);
    return true;
  }
  const std::string tmp = s.portfile + ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!(out << text)) return false;
  }
  return std::rename(tmp.c_str(), s.portfile.c_str()) == 0;
}

// The relay's game port and its command port right after it.
bool listenrelay(const TSettings& s, int& gamefd, int& commandfd, int& port, std::string& error) {
  for (int attempt = 0; attempt < 50; ++attempt) {
    gamefd = netsocket::listenon(s.address, s.relayport, port, error);
    if (gamefd < 0) return false;
    int commandport = 0;
    commandfd = netsocket::listenon(s.address, port + 1, commandport, error);
    if (commandfd >= 0) return true;
    netsocket::closesocket(gamefd);
    if (s.relayport) return false;
  }
  return false;
}

}  // namespace

bool serve(TSettings& s, std::string& error) {
  int httpport = 0, relayport = 0, gamefd = -1, commandfd = -1;
  const int httpfd = netsocket::listenon(s.address, s.httpport, httpport, error);
  if (httpfd < 0 || !listenrelay(s, gamefd, commandfd, relayport, error)) return false;
  for (std::string& entry : s.servers) {
    for (const auto& [mark, port] : {std::pair<std::string, int>{"$HTTP", httpport}, {"$RELAY", relayport}})
      for (size_t at; (at = entry.find(mark)) != std::string::npos;) entry.replace(at, mark.size(), std::to_string(port));
  }
  if (!writeports(s, httpport, relayport)) {
    error = "Portdatei nicht schreibbar";
    return false;
  }
  Server sv{s, {}, {}, {}};
  const std::pair<int, Kind> listeners[] = {{httpfd, Kind::http}, {commandfd, Kind::command}, {gamefd, Kind::game}};
  for (;;) {
    std::vector<pollfd> fds;
    for (const auto& l : listeners) fds.push_back({l.first, POLLIN, 0});
    for (const Conn& c : sv.conns) fds.push_back({c.fd, static_cast<short>(POLLIN | (c.out.empty() ? 0 : POLLOUT)), 0});
    poll(fds.data(), fds.size(), 20);
    for (const auto& [fd, kind] : listeners)
      for (int nfd; (nfd = netsocket::acceptone(fd)) >= 0;) {
        Conn c;
        c.fd = nfd;
        c.kind = kind;
        c.peer = peerof(nfd);
        sv.conns.push_back(std::move(c));
      }
    const uint64_t now = sys::ticks();
    for (Conn& c : sv.conns) {
      readsome(sv, c);
      if (!c.dead) writesome(sv, c, now);
      if (c.closeafter && c.out.empty() && !c.endless) c.dead = true;
    }
    for (auto it = sv.conns.begin(); it != sv.conns.end();) {
      if (!it->dead) {
        ++it;
        continue;
      }
      leavegame(sv, *it);
      netsocket::closesocket(it->fd);
      it = sv.conns.erase(it);
    }
  }
}

}  // namespace lobbyserver
