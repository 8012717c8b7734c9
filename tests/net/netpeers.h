#pragma once
// Network objects side by side in one test process over loopback: a host and its clients,
// each with links of its own (boxes, events, the real clock), stepped in turn; and a raw
// socket that plays a program by hand (a hostile client, or a host that answers wrongly).
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/outside_net.h"
#include "net/netmsg.h"
#include "net/netz.h"

namespace nettest {

// What one network object asks: its boxes and events are kept, texts are "<key>".
class Links : public central::NoNet {
 public:
  std::vector<std::string> boxes;
  std::vector<int> events;
  std::function<void(int event)> onevent;  // the program's handler, when a test gives one
  std::string text(const std::string& key) override { return "<" + key + ">"; }
  // A clock of the test's own (shared by several objects, moved on by hand); null: the real one.
  uint64_t* clock = nullptr;
  uint64_t now() override { return clock ? *clock : central::NoNet::now(); }
  void messagebox(const std::string& title, const std::string& text) override { boxes.push_back(title + "|" + text); }
  void netevent(int event, const std::string&) override {
    events.push_back(event);
    if (onevent) onevent(event);
  }
  // The boxes of the message table, by number.
  std::vector<int> messages;
  int32_t answer = 0;  // what every box answers (6: Yes)
  int32_t showmessage(int32_t n, const std::string&) override {
    messages.push_back(n);
    return answer;
  }
  // The help topics opened.
  std::vector<std::string> helps;
  void openhelp(const std::string& topic) override { helps.push_back(topic); }
};

struct Peer {
  Links links;
  NetzInterface::TNetz net;
  Peer() { net.setlinks(&links); }
};

// Calls `step` until `done` holds, at most `ms` (generous: the machine may be busy).
inline bool waitfor(const std::function<void()>& step, const std::function<bool()>& done, int ms = 20000) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  while (std::chrono::steady_clock::now() < end) {
    step();
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  step();
  return done();
}

// A blocking loopback socket used by hand.
class RawSocket {
 public:
  explicit RawSocket(int port) {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_port = htons(uint16_t(port));
    sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(fd_, reinterpret_cast<sockaddr*>(&sa), sizeof sa) != 0) {
      close(fd_);
      fd_ = -1;
    }
  }
  ~RawSocket() {
    if (fd_ >= 0) close(fd_);
  }
  RawSocket(const RawSocket&) = delete;
  RawSocket& operator=(const RawSocket&) = delete;
  bool ok() const { return fd_ >= 0; }
  void sendbytes(const std::string& b) const { (void)::send(fd_, b.data(), b.size(), MSG_NOSIGNAL); }
  void sendmsg(const NetzInterface::tNetMsg& m) const { sendbytes(NetzInterface::encodemsg(m)); }
  // Takes what has arrived (without waiting); false once the other side closed.
  bool pump() {
    char buf[4096];
    for (;;) {
      pollfd p{fd_, POLLIN, 0};
      if (poll(&p, 1, 0) <= 0) return !closed_;
      const ssize_t n = recv(fd_, buf, sizeof buf, 0);
      if (n <= 0) {
        closed_ = true;
        return false;
      }
      pending_.append(buf, size_t(n));
      while (pending_.size() >= NetzInterface::msgbytes) {
        NetzInterface::tNetMsg m;
        if (NetzInterface::decodemsg(pending_.substr(0, NetzInterface::msgbytes), m)) received.push_back(m);
        pending_.erase(0, NetzInterface::msgbytes);
      }
    }
  }
  bool closed() const { return closed_; }
  std::vector<NetzInterface::tNetMsg> received;

 private:
  int fd_ = -1;
  bool closed_ = false;
  std::string pending_;
};

// A listening loopback socket that accepts one connection (a host played by hand).
class RawHost {
 public:
  RawHost() {
    lfd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(lfd_, reinterpret_cast<sockaddr*>(&sa), sizeof sa);
    listen(lfd_, 4);
    socklen_t len = sizeof sa;
    getsockname(lfd_, reinterpret_cast<sockaddr*>(&sa), &len);
    port = ntohs(sa.sin_port);
  }
  ~RawHost() {
    if (fd >= 0) close(fd);
    close(lfd_);
  }
  RawHost(const RawHost&) = delete;
  RawHost& operator=(const RawHost&) = delete;
  // Connects a client object (stepped meanwhile) and accepts its connection.
  bool connect(NetzInterface::TNetz& client) {
    return client.connectclient(port, "127.0.0.1", false) &&
           waitfor([&] { client.perframe(); }, [&] { return acceptone(); });
  }
  // Sends a record on the accepted connection; false when it did not all go.
  bool put(const NetzInterface::tNetMsg& m) const {
    const std::string b = NetzInterface::encodemsg(m);
    return ::send(fd, b.data(), b.size(), MSG_NOSIGNAL) == ssize_t(b.size());
  }
  bool putbytes(const std::string& b) const { return ::send(fd, b.data(), b.size(), MSG_NOSIGNAL) == ssize_t(b.size()); }
  // Accepts the waiting connection, if any.
  bool acceptone() {
    pollfd p{lfd_, POLLIN, 0};
    if (fd < 0 && poll(&p, 1, 0) > 0) fd = accept(lfd_, nullptr, nullptr);
    return fd >= 0;
  }
  int port = 0;
  int fd = -1;

 private:
  int lfd_ = -1;
};

// A record of `player` to the host, of the given kind, its first byte the player's number.
inline NetzInterface::tNetMsg hostrecord(int player, uint8_t kind, int8_t subkind) {
  NetzInterface::tNetMsg m;
  NetzInterface::initmsg(m, player, "Xaver");
  m.kind = kind;
  m.subkind = subkind;
  m.addressing = NetzInterface::tohost;
  m.bytesA[0] = static_cast<int8_t>(player);
  return m;
}

}  // namespace nettest
