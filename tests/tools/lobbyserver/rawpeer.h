#pragma once
// Plain loopback peers of the lobby server for its tests and its load bench: a connection
// from a chosen 127.x address, its bytes sent as given (all at once or one at a time), what
// comes back, and whether the server closed it.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

#include "net/netmsg.h"
#include "platform/sys/clock.h"

namespace rawpeer {

// A connection to 127.0.0.1:`port` from `from` (a loopback address); -1 when it failed.
// `rcvbuf` > 0 makes the receive buffer that small (set before connecting).
inline int connectfrom(int port, const std::string& from = "127.0.0.1", int rcvbuf = 0) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) return -1;
  if (rcvbuf > 0) setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &rcvbuf, sizeof rcvbuf);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  inet_pton(AF_INET, from.c_str(), &a.sin_addr);
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = htons(uint16_t(port));
  inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
  if (bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
      connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

// Reads what is there within `ms` into `got`; false once the server closed the connection.
inline bool readfor(int fd, std::string& got, int ms) {
  const uint64_t until = sys::ticks() + uint64_t(ms);
  for (;;) {
    const uint64_t now = sys::ticks();
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, now >= until ? 0 : int(until - now)) <= 0) return true;
    char buf[8192];
    const ssize_t n = recv(fd, buf, sizeof buf, MSG_DONTWAIT);
    if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) return false;
    if (n > 0) got.append(buf, size_t(n));
    if (now >= until) return true;
  }
}

// Reads until the server closes, at most `ms`: true when it closed.
inline bool closedwithin(int fd, std::string& got, int ms) {
  const uint64_t until = sys::ticks() + uint64_t(ms);
  while (sys::ticks() < until)
    if (!readfor(fd, got, 50)) return true;
  return false;
}

inline bool sendall(int fd, const std::string& bytes) {
  for (size_t at = 0; at < bytes.size();) {
    const ssize_t n = send(fd, bytes.data() + at, bytes.size() - at, MSG_NOSIGNAL);
    if (n <= 0) return false;
    at += size_t(n);
  }
  return true;
}

// A lobby command over HTTP as the program asks it.
inline std::string httpget(const std::string& query) {
  return "GET /lobby?" + query + " HTTP/1.1\r\nHost: 127.0.0.1\r\nAccept: */*\r\n\r\n";
}

// A command record of the relay's command port: the game identifier and the parameter in the
// payload, the name in the tag.
inline std::string commandrecord(int8_t code, const std::string& param, const std::string& name = "Anna") {
  NetzInterface::tNetMsg m;
  NetzInterface::initmsg(m);
  m.kind = NetzInterface::kLobby;
  m.subkind = code;
  m.payload = "schaf" + param;
  m.tag = name;
  m.origin = m.addressing = 5;
  return NetzInterface::encodemsg(m);
}

// A join of the relay's game `game` in room `room` (-1: a new game there).
inline std::string joinrecord(int32_t game, int32_t room, const std::string& name) {
  NetzInterface::tNetMsg m;
  NetzInterface::initmsg(m);
  m.kind = NetzInterface::kJoinReq;
  m.value1 = game;
  m.value2 = room;
  m.payload = name;
  m.tag = name;
  return NetzInterface::encodemsg(m);
}

// A chat line to every program of the game.
inline std::string chatrecord(const std::string& line) {
  NetzInterface::tNetMsg m;
  NetzInterface::initmsg(m);
  m.kind = NetzInterface::kChat;
  m.addressing = NetzInterface::toall;
  m.payload = line;
  return NetzInterface::encodemsg(m);
}

// The records in `bytes` (whole ones only).
inline std::vector<NetzInterface::tNetMsg> records(const std::string& bytes) {
  std::vector<NetzInterface::tNetMsg> out;
  for (size_t at = 0; at + NetzInterface::msgbytes <= bytes.size(); at += NetzInterface::msgbytes) {
    NetzInterface::tNetMsg m;
    if (NetzInterface::decodemsg(bytes.substr(at, NetzInterface::msgbytes), m)) out.push_back(m);
  }
  return out;
}

}  // namespace rawpeer
