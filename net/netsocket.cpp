// The POSIX sockets of a network game.
#include "net/netsocket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

namespace netsocket {

namespace {

// Opens, accepts, connects, reads and writes IPv4 TCP sockets for a caller that polls; only name
// lookups and writeall can wait. listenon gives a listener from which acceptone takes one
// connection per call. connectto merely starts a connection, and connectstate has to report 1
// before data can flow. Descriptors handed out belong to the caller, who ends them with
// closesocket; an open that fails closes its own.
bool nonblocking(int fd) {
  const int flags = fcntl(fd, F_GETFL, 0);
  return flags >= 0 && fcntl(fd, F_SETFL, flags | O_NONBLOCK) == 0;
}

// Turns off Nagle's algorithm, so that small messages go out at once instead of waiting to be
// merged.
void nodelay(int fd) {
  int one = 1;
  setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
}

std::string errtext(int err) { return std::strerror(err); }

// The IPv4 address of a host name or dotted address; false when it has none.
bool resolve(const std::string& host, in_addr& out, std::string& error) {
  if (inet_pton(AF_INET, host.c_str(), &out) == 1) return true;
  addrinfo hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* res = nullptr;
  const int rc = getaddrinfo(host.c_str(), nullptr, &hints, &res);
  if (rc != 0 || !res) {
    error = "Adresse unbekannt: " + host;
    return false;
  }
  // The AF_INET hint makes this cast valid; the address is copied out before the list that holds
  // it is freed.
  out = reinterpret_cast<sockaddr_in*>(res->ai_addr)->sin_addr;
  freeaddrinfo(res);
  return true;
}

}  // namespace

int listenon(const std::string& address, int port, int& boundport, std::string& error) {
  sockaddr_in sa{};
  sa.sin_family = AF_INET;
  sa.sin_port = htons(static_cast<uint16_t>(port));
  sa.sin_addr.s_addr = htonl(INADDR_ANY);
  if (!address.empty() && !resolve(address, sa.sin_addr, error)) return -1;
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) {
    error = errtext(errno);
    return -1;
  }
  int one = 1;
  // Lets the port be bound again while connections of an earlier listener still linger in
  // TIME_WAIT.
  setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  if (bind(fd, reinterpret_cast<sockaddr*>(&sa), sizeof sa) != 0 || listen(fd, 16) != 0 || !nonblocking(fd)) {
    // The text is made before close, which may overwrite errno.
    error = errtext(errno);
    close(fd);
    return -1;
  }
  // With port 0 the system has chosen the port at bind, so the real one is read back.
  socklen_t len = sizeof sa;
  getsockname(fd, reinterpret_cast<sockaddr*>(&sa), &len);
  boundport = ntohs(sa.sin_port);
  return fd;
}

int acceptone(int listener) {
  if (listener < 0) return -1;
  // Accepted sockets don't inherit the listener's non-blocking mode on Linux, so the flags are
  // given here.
  const int fd = accept4(listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
  if (fd >= 0) nodelay(fd);
  return fd;
}

int connectto(const std::string& host, int port, std::string& error) {
  sockaddr_in sa{};
  sa.sin_family = AF_INET;
  sa.sin_port = htons(static_cast<uint16_t>(port));
  if (!resolve(host.empty() ? "localhost" : host, sa.sin_addr, error)) return -1;
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) {
    error = errtext(errno);
    return -1;
  }
  nodelay(fd);
  // EINPROGRESS is the usual result on a non-blocking socket and no failure; connectstate tells
  // later how it ended.
  if (connect(fd, reinterpret_cast<sockaddr*>(&sa), sizeof sa) != 0 && errno != EINPROGRESS) {
    error = errtext(errno);
    close(fd);
    return -1;
  }
  return fd;
}

int connectstate(int fd) {
  pollfd p{fd, POLLOUT, 0};
  const int rc = poll(&p, 1, 0);
  if (rc == 0) return 0;
  if (rc < 0) return -errno;
  int err = 0;
  socklen_t len = sizeof err;
  // Writable only means the attempt is over; SO_ERROR tells how. A refused connection gives
  // -ECONNREFUSED, none pending gives 1.
  if (getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len) != 0) return -errno;
  return err == 0 ? 1 : -err;
}

TReadState readsome(int fd, char* buf, size_t capacity, size_t& got) {
  got = 0;
  // A recv of zero bytes would return 0 and pass for a closed connection.
  if (capacity == 0) return TReadState::nothing;
  const ssize_t n = recv(fd, buf, capacity, 0);
  if (n > 0) {
    got = size_t(n);
    return TReadState::data;
  }
  if (n == 0) return TReadState::closed;
  if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) return TReadState::nothing;
  return errno == ECONNRESET || errno == EPIPE ? TReadState::closed : TReadState::failed;
}

bool writeall(int fd, const std::string& data, int timeoutms, std::string& error) {
  using clock = std::chrono::steady_clock;
  // One deadline covers all rounds: with 300 ms allowed and 120 gone, the next poll waits at most
  // 180. On failure part of the data may already be sent.
  const auto deadline = clock::now() + std::chrono::milliseconds(timeoutms);
  size_t done = 0;
  while (done < data.size()) {
    // MSG_NOSIGNAL turns a write to a closed connection into an EPIPE error instead of a SIGPIPE
    // that would end the program.
    const ssize_t n = send(fd, data.data() + done, data.size() - done, MSG_NOSIGNAL);
    if (n > 0) {
      done += size_t(n);
      continue;
    }
    if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
      error = errtext(errno);
      return false;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - clock::now()).count();
    if (left <= 0) {
      error = "socket sendbuf failed, socket buffer is full";
      return false;
    }
    pollfd p{fd, POLLOUT, 0};
    // The result isn't needed: the loop sends again and checks the deadline itself.
    poll(&p, 1, int(left));
  }
  return true;
}

std::string localaddress(int fd) {
  sockaddr_in sa{};
  socklen_t len = sizeof sa;
  if (fd < 0 || getsockname(fd, reinterpret_cast<sockaddr*>(&sa), &len) != 0) return "";
  char text[INET_ADDRSTRLEN] = {};
  return inet_ntop(AF_INET, &sa.sin_addr, text, sizeof text) ? text : "";
}

std::string peeraddress(int fd) {
  sockaddr_in sa{};
  socklen_t len = sizeof sa;
  if (fd < 0 || getpeername(fd, reinterpret_cast<sockaddr*>(&sa), &len) != 0 || sa.sin_family != AF_INET) return "";
  char text[INET_ADDRSTRLEN] = {};
  return inet_ntop(AF_INET, &sa.sin_addr, text, sizeof text) ? text : "";
}

std::vector<std::string> localaddresses() {
  std::vector<std::string> out, loopback;
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return out;
  for (const ifaddrs* a = list; a; a = a->ifa_next) {
    // Interfaces without an address have a null ifa_addr, so that is tested first.
    if (!a->ifa_addr || a->ifa_addr->sa_family != AF_INET || !(a->ifa_flags & IFF_UP)) continue;
    char text[INET_ADDRSTRLEN] = {};
    const auto* sa = reinterpret_cast<const sockaddr_in*>(a->ifa_addr);
    if (!inet_ntop(AF_INET, &sa->sin_addr, text, sizeof text)) continue;
    ((a->ifa_flags & IFF_LOOPBACK) ? loopback : out).push_back(text);
  }
  freeifaddrs(list);
  out.insert(out.end(), loopback.begin(), loopback.end());
  return out;
}

std::string hostname() {
  // One byte stays zero, since a truncated name may come back unterminated.
  char name[256] = {};
  if (gethostname(name, sizeof name - 1) != 0) return "";
  return name;
}

void closesocket(int fd) {
  if (fd >= 0) close(fd);
}

// Dotted addresses are parsed without a lookup; only names go to getaddrinfo, which can block.
bool resolveipv4(const std::string& host, in_addr& out) {
  if (inet_pton(AF_INET, host.c_str(), &out) == 1) return true;
  addrinfo hints{};
  hints.ai_family = AF_INET;
  addrinfo* res = nullptr;
  if (getaddrinfo(host.c_str(), nullptr, &hints, &res) != 0 || !res) return false;
  out = reinterpret_cast<sockaddr_in*>(res->ai_addr)->sin_addr;
  freeaddrinfo(res);
  return true;
}

}  // namespace netsocket
