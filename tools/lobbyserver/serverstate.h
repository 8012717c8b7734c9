#pragma once
// The running server's connections and relay games, shared by its loop (serve.cpp) and its
// relay (relay.cpp).
#include <array>
#include <cstdint>
#include <cstdio>
#include <list>
#include <map>
#include <random>
#include <string>

#include "tools/lobbyserver/lobbyserver.h"

namespace lobbyserver {

enum class Kind { http, command, game };
using GameKey = std::pair<int32_t, int32_t>;  // the relay's game number and its room

struct Conn {
  int fd = -1;
  Kind kind = Kind::http;
  std::string in, out, peer, name;
  uint64_t opened = 0;    // when it was accepted
  uint64_t heard = 0;     // when it last sent something
  uint64_t moved = 0;     // when the bytes waiting for it last moved (or began to wait)
  uint64_t sendat = 0;    // an answer's first byte not before this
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

// The log of what the server turned away: at most `burst` lines a second, the rest counted.
struct RefusalLog {
  std::FILE* file = nullptr;  // the log file, or the error output
  uint64_t second = 0;
  int lines = 0, dropped = 0;
  static constexpr int burst = 20;
};

struct Server {
  TSettings& s;
  std::list<Conn> conns;
  std::map<GameKey, Game> games;
  int32_t lastgame = 0;  // the relay's games are numbered from 1
  std::mt19937 noise;  // the garbage of a misbehaving server
  RefusalLog log;
};

// Writes one line to the log: when, who, what was turned away (`why` in cp1252).
void refuse(Server& sv, const std::string& peer, const std::string& why);
// Queues bytes for a connection; past its backlog the connection is closed.
void queue(Server& sv, Conn& c, const std::string& bytes);

// The relay's game port: the records a game connection sent so far, and its leaving.
void takegame(Server& sv, Conn& c);
void leavegame(Server& sv, Conn& c);

}  // namespace lobbyserver
