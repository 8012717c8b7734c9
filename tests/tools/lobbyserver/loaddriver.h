#pragma once
// A load on the lobby server on loopback, for its short test and its bench: lobby clients all
// at once (half over HTTP, half over the relay's command port, from addresses spread over
// 127.0.1.x), then relay games whose programs each send their chat lines; every program of a
// game must hear the same lines in the same order. Bounded by a deadline.
#include <fcntl.h>

#include <map>
#include <string>
#include <vector>

#include "tests/tools/lobbyserver/rawpeer.h"

namespace loaddriver {

struct TLoad {
  int httpport = 0, relayport = 0;
  int clients = 100;   // lobby clients at once
  int games = 3;       // relay games
  int players = 4;     // programs a game
  int lines = 20;      // chat lines each program sends
  int firstgame = 1;   // the number the relay gives the first game offered (1 on a fresh relay)
  int deadlinems = 60000;
};

struct TLoadResult {
  int lobbyanswered = 0;       // lobby clients that got the whole room list
  int gamesalike = 0;          // games whose programs all heard the same lines, all of them
  std::vector<std::string> faults;
};

namespace detail {

inline std::string source(int i) { return "127.0.1." + std::to_string(i % 250 + 1); }

struct Peer {
  int fd = -1;
  std::string in;
  bool closed = false;
};

// Reads what waits on every open peer for up to `ms`.
inline void pump(std::vector<Peer*>& peers, int ms) {
  std::vector<pollfd> fds;
  for (Peer* p : peers)
    if (!p->closed) fds.push_back({p->fd, POLLIN, 0});
  if (fds.empty()) return;
  poll(fds.data(), fds.size(), ms);
  for (Peer* p : peers)
    if (!p->closed && !rawpeer::readfor(p->fd, p->in, 0)) p->closed = true;
}

inline std::vector<std::string> chatlines(const std::string& bytes) {
  std::vector<std::string> out;
  for (const auto& m : rawpeer::records(bytes))
    if (m.kind == NetzInterface::kChat && m.origin >= 1 && m.origin <= 8) out.push_back(m.payload);
  return out;
}

}  // namespace detail

inline TLoadResult runload(const TLoad& load) {
  using detail::Peer;
  TLoadResult r;
  const uint64_t until = sys::ticks() + uint64_t(load.deadlinems);
  // The lobby clients: all connected, then all asking, then all read to their end.
  std::vector<Peer> lobby(size_t(load.clients));
  for (int i = 0; i < load.clients; ++i) {
    const bool http = i % 2 == 0;
    lobby[size_t(i)].fd = rawpeer::connectfrom(http ? load.httpport : load.relayport + 1, detail::source(i));
    if (lobby[size_t(i)].fd < 0) r.faults.push_back("lobby client " + std::to_string(i) + " not connected");
  }
  for (int i = 0; i < load.clients; ++i)
    if (lobby[size_t(i)].fd >= 0)
      rawpeer::sendall(lobby[size_t(i)].fd, i % 2 == 0 ? rawpeer::httpget("ACTION=GET_ROOMLIST") : rawpeer::commandrecord(2, ""));
  std::vector<Peer*> open;
  for (Peer& p : lobby)
    if (p.fd >= 0) open.push_back(&p);
  while (sys::ticks() < until && std::any_of(open.begin(), open.end(), [](const Peer* p) { return !p->closed; }))
    detail::pump(open, 20);
  for (int i = 0; i < load.clients; ++i) {
    const Peer& p = lobby[size_t(i)];
    const bool whole = i % 2 == 0 ? p.in.find("\r\n\r\n2|") != std::string::npos && p.in.find("|1|0|0|") != std::string::npos
                                  : !rawpeer::records(p.in).empty() && rawpeer::records(p.in).back().payload == "END";
    if (p.closed && whole) ++r.lobbyanswered;
    else r.faults.push_back("lobby client " + std::to_string(i) + " got no whole answer");
    if (p.fd >= 0) close(p.fd);
  }
  // The relay games: each offered by its first program (the relay numbers the games in the
  // order of their offers), then joined by the others.
  std::vector<std::vector<Peer>> games(size_t(load.games), std::vector<Peer>(size_t(load.players)));
  std::vector<Peer*> all;
  for (int g = 0; g < load.games; ++g) {
    for (int p = 0; p < load.players; ++p) {
      Peer& peer = games[size_t(g)][size_t(p)];
      peer.fd = rawpeer::connectfrom(load.relayport, detail::source(g * load.players + p));
      const std::string name = "S" + std::to_string(g) + "P" + std::to_string(p);
      rawpeer::sendall(peer.fd, rawpeer::joinrecord(p == 0 ? -1 : load.firstgame + g, 1, name));
      // Each join answered before the next: the numbers follow the order.
      for (std::vector<Peer*> one{&peer}; sys::ticks() < until && !peer.closed && peer.in.size() < NetzInterface::msgbytes;)
        detail::pump(one, 20);
      all.push_back(&peer);
    }
  }
  for (int n = 0; n < load.lines; ++n)
    for (int g = 0; g < load.games; ++g)
      for (int p = 0; p < load.players; ++p)
        rawpeer::sendall(games[size_t(g)][size_t(p)].fd,
                         rawpeer::chatrecord("Spiel " + std::to_string(g) + " Programm " + std::to_string(p) + " Zeile " + std::to_string(n)));
  const size_t want = size_t(load.lines * load.players);
  const auto heardall = [&] {
    return std::all_of(all.begin(), all.end(), [&](const Peer* p) { return p->closed || detail::chatlines(p->in).size() >= want; });
  };
  while (sys::ticks() < until && !heardall()) detail::pump(all, 20);
  for (int g = 0; g < load.games; ++g) {
    const std::vector<std::string> first = detail::chatlines(games[size_t(g)][0].in);
    bool alike = first.size() == want;
    for (const Peer& p : games[size_t(g)]) alike = alike && !p.closed && detail::chatlines(p.in) == first;
    if (alike) ++r.gamesalike;
    else r.faults.push_back("game " + std::to_string(g) + ": its programs heard other lines");
  }
  for (Peer* p : all) close(p->fd);
  if (sys::ticks() >= until) r.faults.push_back("deadline passed");
  return r;
}

}  // namespace loaddriver
