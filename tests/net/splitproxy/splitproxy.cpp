// A loopback TCP proxy that delivers what passes through it as a real network may: every
// chunk it reads is cut at random places and the pieces go on one after the other with
// random small delays, in order. For the process tests of network play.
//   splitproxy TARGETPORT SEED [MAXDELAYMS] [MAXCUTS]
// Listens on 127.0.0.1 (a port the system gives), prints "Port: P" and forwards every
// connection it accepts to 127.0.0.1:TARGETPORT, both ways. A chunk is cut into at most
// MAXCUTS + 1 pieces (3 when not given), each piece waits at most MAXDELAYMS ms (8 when not
// given) after the one before; the same SEED cuts the same way. When one side closes, what it
// sent still goes out, then both are closed. Runs until it is ended (SIGTERM); on its end it
// prints "Stuecke: N" (the pieces it sent) to the error output.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <random>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

volatile sig_atomic_t stopped = 0;
void onstop(int) { stopped = 1; }

struct Piece {
  std::string bytes;
  Clock::time_point due;
};

// One direction of a connection: what was read from `from` and waits to be written to `to`.
struct Direction {
  int from = -1, to = -1;
  std::deque<Piece> pending;
  bool closed = false;  // `from` has closed: nothing more comes
};

struct Pair {
  Direction up, down;  // client to target, target to client
  bool done = false;
};

int connecttarget(int port) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in sa{};
  sa.sin_family = AF_INET;
  sa.sin_port = htons(uint16_t(port));
  sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (connect(fd, reinterpret_cast<sockaddr*>(&sa), sizeof sa) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

void nodelay(int fd) {
  int one = 1;
  setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
}

class Proxy {
 public:
  Proxy(int target, unsigned seed, int maxdelay, int maxcuts)
      : target_(target), random_(seed), maxdelay_(maxdelay), maxcuts_(maxcuts) {}

  // Cuts a chunk into pieces, each due a random while after the one before it.
  void cut(Direction& d, const std::string& chunk) {
    std::vector<size_t> cuts;
    const int count = int(random_() % unsigned(maxcuts_ + 1));
    for (int i = 0; i < count && chunk.size() > 1; ++i) cuts.push_back(1 + random_() % (chunk.size() - 1));
    cuts.push_back(0);
    cuts.push_back(chunk.size());
    std::sort(cuts.begin(), cuts.end());
    Clock::time_point due = d.pending.empty() ? Clock::now() : d.pending.back().due;
    for (size_t i = 0; i + 1 < cuts.size(); ++i) {
      if (cuts[i] == cuts[i + 1]) continue;
      due += std::chrono::milliseconds(random_() % unsigned(maxdelay_ + 1));
      d.pending.push_back({chunk.substr(cuts[i], cuts[i + 1] - cuts[i]), due});
    }
  }

  // Writes the pieces that are due; false when the other side is gone.
  bool flush(Direction& d) {
    const auto t = Clock::now();
    while (!d.pending.empty() && d.pending.front().due <= t) {
      const std::string& b = d.pending.front().bytes;
      size_t at = 0;
      while (at < b.size()) {
        const ssize_t n = ::send(d.to, b.data() + at, b.size() - at, MSG_NOSIGNAL);
        if (n <= 0) return false;
        at += size_t(n);
      }
      ++pieces;
      d.pending.pop_front();
    }
    return true;
  }

  // Reads what arrived on the direction's source; false when it closed or failed.
  bool readfrom(Direction& d) {
    char buf[4096];
    const ssize_t n = recv(d.from, buf, sizeof buf, 0);
    if (n <= 0) return false;
    cut(d, std::string(buf, size_t(n)));
    return true;
  }

  void accepted(int fd) {
    const int out = connecttarget(target_);
    if (out < 0) {
      close(fd);
      return;
    }
    nodelay(fd);
    nodelay(out);
    Pair p;
    p.up = {fd, out, {}, false};
    p.down = {out, fd, {}, false};
    pairs_.push_back(std::move(p));
  }

  void run(int listener) {
    while (!stopped) {
      std::vector<pollfd> fds{{listener, POLLIN, 0}};
      for (Pair& p : pairs_) {
        fds.push_back({p.up.closed ? -1 : p.up.from, POLLIN, 0});
        fds.push_back({p.down.closed ? -1 : p.down.from, POLLIN, 0});
      }
      // Wake for the next piece due, at the latest after 50 ms.
      int wait = 50;
      const auto t = Clock::now();
      for (const Pair& p : pairs_)
        for (const Direction* d : {&p.up, &p.down})
          if (!d->pending.empty())
            wait = std::min(wait, int(std::max<int64_t>(0, std::chrono::duration_cast<std::chrono::milliseconds>(
                                                                d->pending.front().due - t).count())));
      if (poll(fds.data(), fds.size(), wait) < 0) continue;
      if (fds[0].revents & POLLIN) {
        const int fd = accept(listener, nullptr, nullptr);
        if (fd >= 0) accepted(fd);
      }
      const size_t polled = (fds.size() - 1) / 2;  // a pair accepted just now was not polled
      for (size_t i = 0; i < pairs_.size(); ++i) {
        Pair& p = pairs_[i];
        if (p.done) continue;
        if (i < polled) {
          if (fds[1 + 2 * i].revents & (POLLIN | POLLHUP | POLLERR)) p.up.closed = p.up.closed || !readfrom(p.up);
          if (fds[2 + 2 * i].revents & (POLLIN | POLLHUP | POLLERR)) p.down.closed = p.down.closed || !readfrom(p.down);
        }
        const bool ok = flush(p.up) && flush(p.down);
        // One side closed and what it sent went out (or a write failed): both end.
        if (!ok || ((p.up.closed && p.up.pending.empty()) || (p.down.closed && p.down.pending.empty()))) {
          close(p.up.from);
          close(p.down.from);
          p.done = true;
        }
      }
      std::erase_if(pairs_, [](const Pair& p) { return p.done; });
    }
  }

  long pieces = 0;

 private:
  int target_;
  std::mt19937 random_;
  int maxdelay_, maxcuts_;
  std::vector<Pair> pairs_;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "splitproxy TARGETPORT SEED [MAXDELAYMS] [MAXCUTS]\n");
    return 2;
  }
  const int target = std::atoi(argv[1]);
  const unsigned seed = unsigned(std::strtoul(argv[2], nullptr, 10));
  const int maxdelay = argc > 3 ? std::max(0, std::min(200, std::atoi(argv[3]))) : 8;
  const int maxcuts = argc > 4 ? std::max(0, std::min(16, std::atoi(argv[4]))) : 3;
  signal(SIGTERM, onstop);
  signal(SIGINT, onstop);
  signal(SIGPIPE, SIG_IGN);
  const int listener = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in sa{};
  sa.sin_family = AF_INET;
  sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (bind(listener, reinterpret_cast<sockaddr*>(&sa), sizeof sa) != 0 || listen(listener, 16) != 0) {
    std::perror("splitproxy");
    return 1;
  }
  socklen_t len = sizeof sa;
  getsockname(listener, reinterpret_cast<sockaddr*>(&sa), &len);
  std::printf("Port: %d\n", ntohs(sa.sin_port));
  std::fflush(stdout);
  Proxy proxy(target, seed, maxdelay, maxcuts);
  proxy.run(listener);
  close(listener);
  std::fprintf(stderr, "Stuecke: %ld\n", proxy.pieces);
  return 0;
}
