// The server's sockets: the HTTP lobby, the relay's command port (its port + 1) and the
// relay's game port, all in one poll loop. Every request and record is checked as the
// program checks them: a malformed one closes its connection. The limits of the settings
// hold each connection to its time and size, and the connections to their number.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <fstream>
#include <iterator>

#include "net/lobbytransport.h"
#include "net/netmsg.h"
#include "net/netsocket.h"
#include "platform/sys/clock.h"
#include "platform/sys/text.h"
#include "tools/lobbyserver/serverstate.h"

namespace lobbyserver {

namespace {

using namespace NetzInterface;

// In slow mode writesome sends one byte per interval, so an answer of 100 bytes takes about 20
// seconds.
constexpr int dripms = 200;
constexpr size_t readchunk = 4096;

std::string peerof(int fd) {
  sockaddr_in sa{};
  socklen_t len = sizeof sa;
  char text[INET_ADDRSTRLEN] = {};
  if (getpeername(fd, reinterpret_cast<sockaddr*>(&sa), &len) != 0) return "";
  return inet_ntop(AF_INET, &sa.sin_addr, text, sizeof text) ? text : "";
}

// The generator starts from a fixed seed in serve, so the same order of requests meets the same
// bytes in every run.
std::string garbage(Server& sv, size_t n) {
  std::string t(n, '\0');
  for (char& c : t) c = static_cast<char>(sv.noise() & 0xFF);
  return t;
}

// Sets the answer going: at once, after the delay, byte by byte, or without an end.
void startanswer(Server& sv, Conn& c, const std::string& bytes) {
  queue(sv, c, bytes);
  // Until this moment writesome sends nothing and timeup does not count the peer as stalled; a
  // delay of 0 lets the answer go in the same turn.
  c.sendat = sys::ticks() + uint64_t(sv.s.delayms);
  c.drip = sv.s.misbehave == TMisbehave::slow;
  c.endless = sv.s.misbehave == TMisbehave::endless;
  c.closeafter = true;
  c.answered = true;
}

// --- the HTTP lobby ------------------------------------------------------------------------

std::string httpreply(int status, const std::string& body, bool withlength) {
  std::string head = "HTTP/1.0 " + std::to_string(status) + (status == 200 ? " OK" : " Bad Request") +
                     "\r\nContent-Type: text/plain; charset=windows-1252\r\nConnection: close\r\n";
  // Without a length the client can only read until the connection closes, which is what the
  // endless answer needs.
  if (withlength) head += "Content-Length: " + std::to_string(body.size()) + "\r\n";
  return head + "\r\n" + body;
}

void takehttp(Server& sv, Conn& c) {
  TCommand cmd;
  std::string why;
  // Called again after every read with all bytes so far; an incomplete request simply waits for
  // more, and timeup ends the wait after requestms.
  const TRead read = readhttprequest(c.in, size_t(sv.s.limits.maxrequest), cmd, why);
  if (read == TRead::incomplete) return;
  if (read == TRead::bad) {
    refuse(sv, c.peer, why);
    return startanswer(sv, c, httpreply(400, "", true));
  }
  // Garbage and redirect replace the reply before answer is called, so the command itself is not
  // carried out in these modes.
  if (sv.s.misbehave == TMisbehave::garbage) return startanswer(sv, c, garbage(sv, 4096));
  if (sv.s.misbehave == TMisbehave::redirect)
    return startanswer(sv, c, "HTTP/1.0 302 Found\r\nLocation: " + cmd.target + "\r\nContent-Length: 0\r\n\r\n");
  cmd.peer = c.peer;
  TAnswer a = answer(sv.s, cmd);
  if (!a.known) {
    refuse(sv, c.peer, a.refusal);
    return startanswer(sv, c, httpreply(400, "", true));
  }
  if (sv.s.misbehave == TMisbehave::wrongid) ++a.checkid;
  // The body is the check number, a bar and the text, so 7 and "abc" give "7|abc". Only command 1
  // under plainlist goes without the number.
  std::string body = cmd.code == 1 && sv.s.plainlist ? a.text : std::to_string(a.checkid) + "|" + a.text;
  // Adds 2 MiB of filler behind the real text; queue lifts its backlog limit in this mode, or the
  // connection would be dropped instead.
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
  // The value tells the two forms apart: 65 when the line runs on into the tag, 64 when the
  // payload holds all of it.
  m.value1 = line.size() > payloadlength ? 65 : 64;
  return encodemsg(m);
}

std::string endrecord(int32_t checkid) {
  tNetMsg m;
  initmsg(m);
  m.kind = kLobby;
  // The check number travels in one signed byte, so only its low eight bits arrive: 300 is sent as
  // 44.
  m.subkind = static_cast<int8_t>(checkid);
  m.payload = "END";
  return encodemsg(m);
}

void takecommand(Server& sv, Conn& c) {
  if (c.answered) return;
  TCommand cmd;
  std::string why;
  const TRead read = readcommandrecord(c.in, cmd, why);
  if (read == TRead::incomplete) return;
  if (read == TRead::bad) {
    refuse(sv, c.peer, why);
    // Unlike the HTTP lobby, this port sends no error reply: the connection is marked dead and
    // turn removes it.
    c.dead = true;
    return;
  }
  if (sv.s.misbehave == TMisbehave::garbage) return startanswer(sv, c, garbage(sv, 2 * msgbytes));
  cmd.peer = c.peer;
  TAnswer a = answer(sv.s, cmd);
  if (!a.known) {
    refuse(sv, c.peer, a.refusal);
    c.dead = true;
    return;
  }
  std::string text = a.text, bytes;
  // The filler is 60,000 characters without a "#", which the loop below cuts into 300 line records
  // ahead of the real ones.
  if (sv.s.misbehave == TMisbehave::oversized) text = std::string(300 * 200, 'x') + "#" + text;
  // One line record a "#"-separated piece, so the joined lines give back the same text; an
  // overlong piece (only the oversized answer has one) goes as pieces of 200 characters.
  for (size_t from = 0;;) {
    const size_t bar = text.find('#', from);
    const std::string piece = text.substr(from, bar == std::string::npos ? std::string::npos : bar - from);
    // The test for at == 0 gives an empty piece its one record, so "a##b" yields three records and
    // keeps its gap. A piece of 450 characters goes as 200, 200 and 50.
    for (size_t at = 0; at == 0 || at < piece.size(); at += 200) bytes += linerecord(piece.substr(at, 200));
    if (bar == std::string::npos) break;
    from = bar + 1;
  }
  // An endless answer gets no END record; writesome keeps adding line records behind these.
  if (sv.s.misbehave != TMisbehave::endless)
    bytes += endrecord(a.checkid + (sv.s.misbehave == TMisbehave::wrongid ? 1 : 0));
  startanswer(sv, c, bytes);
}

// --- one connection ------------------------------------------------------------------------

void writesome(Server& sv, Conn& c, uint64_t now) {
  // Tops the buffer up whenever less than 4096 bytes wait, so it neither runs dry nor grows
  // without bound. Such a connection lasts until the peer goes or a send fails.
  if (c.endless && c.out.size() < 4096)
    c.out += c.kind == Kind::command ? linerecord(std::string(100, 'y')) : std::string(4096, 'z');
  if (c.out.empty() || now < c.sendat) return;
  const size_t n = c.drip ? 1 : c.out.size();
  // MSG_DONTWAIT keeps one slow peer from stopping the single loop that serves everybody. What the
  // socket does not take stays in c.out for a later turn.
  const ssize_t sent = send(c.fd, c.out.data(), n, MSG_NOSIGNAL | MSG_DONTWAIT);
  if (sent > 0) {
    c.out.erase(0, size_t(sent));
    c.moved = now;
  } else if (sent < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
    c.dead = true;
  }
  if (c.drip) c.sendat = now + dripms;
  (void)sv;
}

void readsome(Server& sv, Conn& c, uint64_t now) {
  char buf[readchunk];
  size_t got = 0;
  // Takes at most one chunk a turn, so a busy peer cannot hold up the others; poll reports the
  // rest again next time.
  const netsocket::TReadState rs = netsocket::readsome(c.fd, buf, sizeof buf, got);
  if (rs == netsocket::TReadState::closed || rs == netsocket::TReadState::failed) {
    c.dead = true;
    return;
  }
  if (got == 0) return;
  c.heard = now;
  // A connection being answered for the last time (a lobby request, a join turned away) has
  // said what it may: what follows is not kept.
  if (c.closeafter) return;
  c.in.append(buf, got);
  if (c.kind == Kind::http) takehttp(sv, c);
  else if (c.kind == Kind::command) takecommand(sv, c);
  else takegame(sv, c);
}

// Why a connection's time is up (empty while it is not).
std::string timeup(const Server& sv, const Conn& c, uint64_t now) {
  const TLimits& l = sv.s.limits;
  // The test now > mark comes first because queue stamps moved with its own clock reading, which
  // can be later than this turn's now; the unsigned difference would then wrap to a huge age.
  const auto past = [now](uint64_t mark, int ms) { return now > mark && now - mark > uint64_t(ms); };
  // Measures time without progress, not the length of the whole transfer: each successful send
  // moves the mark.
  if (!c.out.empty() && now >= c.sendat && !c.endless && past(c.moved, l.sendms)) return "nimmt nichts mehr an";
  if (c.kind != Kind::game) return !c.answered && past(c.opened, l.requestms) ? "Anfrage nicht rechtzeitig vollständig" : "";
  // A join that was turned away has no player either, but is left alone here so that its refusal
  // can still go out; sendms bounds that.
  if (!c.player && !c.closeafter && past(c.opened, l.joinms)) return "keine Teilnahmeanfrage";
  // Only what the player sends counts as a sign of life; records passed on to it do not.
  if (c.player && past(c.heard, l.idlems)) return "Spielverbindung verstummt";
  return "";
}

// --- accepting -----------------------------------------------------------------------------

void takeconnection(Server& sv, int fd, Kind kind, uint64_t now) {
  Conn c;
  c.fd = fd;
  c.kind = kind;
  c.peer = peerof(fd);
  c.opened = c.heard = c.moved = now;
  const TLimits& l = sv.s.limits;
  int same = 0;
  // Connections that ended were erased at the end of the last turn, so only current ones count.
  // With maxperaddress at 3, a fourth from the same address is closed.
  for (const Conn& o : sv.conns) same += o.peer == c.peer ? 1 : 0;
  std::string why;
  if (sv.conns.size() >= size_t(l.maxconnections)) why = "Höchstzahl der Verbindungen erreicht";
  else if (same >= l.maxperaddress) why = "Höchstzahl der Verbindungen dieser Adresse erreicht";
  if (!why.empty()) {
    refuse(sv, c.peer, why);
    netsocket::closesocket(fd);
    return;
  }
  // Game seats hold pointers to these elements. A list never moves them, so the pointers stay
  // valid while other connections come and go.
  sv.conns.push_back(std::move(c));
}

bool writeports(const TSettings& s, int http, int relay) {
  const std::string text = "http=" + std::to_string(http) + "\nrelay=" + std::to_string(relay) + "\n";
  if (s.portfile.empty()) {
    std::fputs(text.c_str(), stdout);
    std::fflush(stdout);
    return true;
  }
  // The text goes to a temporary file that is closed and then renamed, so a program waiting for
  // the port file never reads half of it.
  const std::string tmp = s.portfile + ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!(out << text)) return false;
  }
  return std::rename(tmp.c_str(), s.portfile.c_str()) == 0;
}

// The relay's game port and its command port right after it.
bool listenrelay(const TSettings& s, int& gamefd, int& commandfd, int& port, std::string& error) {
  // With relayport 0 the system picks the game port, and the port after it may be taken; then both
  // are tried anew, up to 50 times. A fixed port gets one attempt.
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

bool openlog(Server& sv, std::string& error) {
  if (sv.s.logfile.empty()) {
    sv.log.file = stderr;
    return true;
  }
  sv.log.file = std::fopen(sv.s.logfile.c_str(), "a");
  if (!sv.log.file) error = "Protokoll nicht schreibbar: " + sv.s.logfile;
  return sv.log.file != nullptr;
}

void logline(Server& sv, const std::string& text) {
  const std::time_t t = std::time(nullptr);
  char when[32] = {};
  std::tm local{};
  localtime_r(&t, &local);
  std::strftime(when, sizeof when, "%Y-%m-%d %H:%M:%S", &local);
  // The server's texts are in cp1252, the log is in UTF-8.
  std::fprintf(sv.log.file, "%s %s\n", when, sys::cp1252_to_utf8(text).c_str());
  std::fflush(sv.log.file);
}

// One turn of the loop over the connections that poll reported, then the deadlines.
void turn(Server& sv, const std::vector<pollfd>& fds, size_t first, uint64_t now) {
  // The entries from first on stand in the order of sv.conns. Connections accepted after poll were
  // appended behind them, so they run past the end of fds and are first read in the next turn.
  size_t i = first;
  for (Conn& c : sv.conns) {
    // A hang-up or error is read too, since it is the read that finds the connection closed and
    // marks it dead.
    if (i < fds.size() && fds[i].fd == c.fd && (fds[i].revents & (POLLIN | POLLHUP | POLLERR))) readsome(sv, c, now);
    ++i;
    // Writing comes before the deadlines, so an answer held back longer than sendms gets its first
    // try before timeup judges it.
    if (!c.dead) writesome(sv, c, now);
    if (c.closeafter && c.out.empty() && !c.endless) c.dead = true;
    if (c.dead) continue;
    if (const std::string why = timeup(sv, c, now); !why.empty()) {
      refuse(sv, c.peer, why);
      c.dead = true;
    }
  }
  // Removal waits for a second pass because handling one connection can mark others dead through
  // queue. leavegame must come before the erase, as it clears the seat pointing at this element.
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

}  // namespace

void refuse(Server& sv, const std::string& peer, const std::string& why) {
  if (!sv.log.file) return;
  const uint64_t second = sys::ticks() / 1000;
  if (second != sv.log.second) {
    if (sv.log.dropped > 0) logline(sv, "weitere " + std::to_string(sv.log.dropped) + " Abweisungen nicht einzeln");
    sv.log.second = second;
    sv.log.lines = sv.log.dropped = 0;
  }
  // Of 25 refusals within one second 20 are written and 5 counted; the first refusal in a later
  // second writes that count before its own line.
  if (++sv.log.lines > RefusalLog::burst) {
    ++sv.log.dropped;
    return;
  }
  logline(sv, (peer.empty() ? "?" : peer) + " abgewiesen: " + why);
}

void queue(Server& sv, Conn& c, const std::string& bytes) {
  if (c.dead) return;
  // The stall clock starts when bytes begin to wait, otherwise a long quiet connection would look
  // stalled at once.
  if (c.out.empty()) c.moved = sys::ticks();
  if (c.out.size() + bytes.size() > size_t(sv.s.limits.maxbacklog) && !c.endless &&
      sv.s.misbehave != TMisbehave::oversized) {
    refuse(sv, c.peer, "liest nicht mit, zu viel wartet");
    // The connection is only marked here, not erased, because callers may be walking the seats or
    // the connection list.
    c.dead = true;
    return;
  }
  c.out += bytes;
}

// Returns only when setting up fails; once the loop runs it has no way out.
bool serve(TSettings& s, std::string& error) {
  int httpport = 0, relayport = 0, gamefd = -1, commandfd = -1;
  const int httpfd = netsocket::listenon(s.address, s.httpport, httpport, error);
  if (httpfd < 0 || !listenrelay(s, gamefd, commandfd, relayport, error)) return false;
  // Many players may knock at once: the queue of connections not yet taken is the system's
  // largest (listening again only changes it).
  for (const int fd : {httpfd, commandfd, gamefd}) listen(fd, SOMAXCONN);
  // The marks can be filled in only now, since a port left to the system is known after listening.
  for (std::string& entry : s.servers) {
    for (const auto& [mark, port] : {std::pair<std::string, int>{"$HTTP", httpport}, {"$RELAY", relayport}})
      for (size_t at; (at = entry.find(mark)) != std::string::npos;) entry.replace(at, mark.size(), std::to_string(port));
  }
  // The settings are held by reference, so games the relay adds or withdraws change the same
  // offers that answer is given for the lobby.
  Server sv{s, {}, {}, {}, std::mt19937{12345}, {}};
  if (!openlog(sv, error)) return false;
  // The ports are announced after all three sockets listen, so whoever reads them can connect
  // right away.
  if (!writeports(s, httpport, relayport)) {
    error = "Portdatei nicht schreibbar";
    return false;
  }
  logline(sv, "bereit auf " + s.address + ": Lobby " + std::to_string(httpport) + ", Relais " + std::to_string(relayport) +
                  " und " + std::to_string(relayport + 1) + ", " + std::to_string(s.rooms.size()) + " Räume");
  const std::pair<int, Kind> listeners[] = {{httpfd, Kind::http}, {commandfd, Kind::command}, {gamefd, Kind::game}};
  std::vector<pollfd> fds;
  for (;;) {
    fds.clear();
    for (const auto& l : listeners) fds.push_back({l.first, POLLIN, 0});
    // POLLOUT is asked for only while bytes wait; an idle socket is nearly always writable and
    // would make poll return at once every time.
    for (const Conn& c : sv.conns) fds.push_back({c.fd, static_cast<short>(POLLIN | (c.out.empty() ? 0 : POLLOUT)), 0});
    // The timeout of 20 ms keeps delays, dripped bytes and deadlines going when no socket has
    // anything to report.
    poll(fds.data(), fds.size(), 20);
    const uint64_t now = sys::ticks();
    for (const auto& [fd, kind] : listeners)
      for (int nfd; (nfd = netsocket::acceptone(fd)) >= 0;) takeconnection(sv, nfd, kind, now);
    turn(sv, fds, std::size(listeners), now);
  }
}

}  // namespace lobbyserver
