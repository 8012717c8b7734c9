// Finding offered games on the local network by UDP: the datagrams, their reader, the list of
// games found, the host's answering listener and the searcher.
#include "net/netdiscovery.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

#include "core/netrules.h"
#include "net/netrules.h"
#include "net/netsocket.h"

namespace netdiscovery {

// --- the datagrams -------------------------------------------------------------------------------

std::string identifier(const std::string& word) {
  std::string idf = word.substr(0, 5);
  idf.resize(5, 'a');
  return idf;
}

std::string querydatagram(const std::string& gameidf) { return std::string(1, char(5)) + identifier(gameidf); }

std::string answerdatagram(const std::string& rulestext) {
  const std::string text = rulestext.substr(0, 255);
  return std::string(1, char(uint8_t(text.size()))) + text;
}

TDatagram readdatagram(const std::string& bytes, const std::string& ownidf) {
  TDatagram d;
  if (bytes.empty()) {
    d.why = "leer";
    return d;
  }
  const size_t length = uint8_t(bytes[0]);
  if (length != 5 && length < 21) {
    d.why = "Längenbyte " + std::to_string(length);
    return d;
  }
  if (bytes.size() != length + 1) {
    d.why = "Längenbyte " + std::to_string(length) + " bei " + std::to_string(bytes.size()) + " Bytes";
    return d;
  }
  d.text = bytes.substr(1);
  if (d.text == ownidf) {
    d.kind = TDatagramKind::query;
    return d;
  }
  central::tUniRegelStruktur rules;
  std::string why;
  if (!NetGameInterface::parserulestext(d.text, rules, why)) {
    d.why = "Regeltext: " + why;
    d.text.clear();
    return d;
  }
  d.kind = TDatagramKind::answer;
  return d;
}

// --- the list of offered games -------------------------------------------------------------------

bool TFoundGames::add(const std::string& description, const std::string& address) {
  if (descriptions.size() >= kMaxGames) return false;
  if (!addresses.empty() && addresses.back() == address && descriptions.back() == description) return false;
  descriptions.push_back(description);
  addresses.push_back(address);
  return true;
}

// --- the UDP side --------------------------------------------------------------------------------

namespace {

// The dotted form of an address.
std::string addresstext(const sockaddr_in& sa) {
  char text[INET_ADDRSTRLEN] = {};
  return inet_ntop(AF_INET, &sa.sin_addr, text, sizeof text) ? text : "";
}

// Sends `bytes` to `address`:`port`. False on a failure of the socket.
bool sendto(int fd, const std::string& bytes, const in_addr& address, int port) {
  sockaddr_in sa{};
  sa.sin_family = AF_INET;
  sa.sin_port = htons(static_cast<uint16_t>(port));
  sa.sin_addr = address;
  const ssize_t n = ::sendto(fd, bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr*>(&sa), sizeof sa);
  return n == static_cast<ssize_t>(bytes.size());
}

// One waiting datagram into `bytes` with its sender; false when none waits. `failed` is set
// on a failure of the socket (not for a refused send reported back, which a later read finds).
bool receive(int fd, std::string& bytes, sockaddr_in& from, bool& failed) {
  char buf[kDatagramBytes];
  socklen_t len = sizeof from;
  const ssize_t n = recvfrom(fd, buf, sizeof buf, MSG_TRUNC, reinterpret_cast<sockaddr*>(&from), &len);
  if (n < 0) {
    failed = errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR && errno != ECONNREFUSED;
    return false;
  }
  // A datagram longer than the buffer is read as it was sent, so its length byte cannot fit.
  bytes.assign(buf, size_t(n) < sizeof buf ? size_t(n) : sizeof buf);
  if (size_t(n) > sizeof buf) bytes.push_back('\0');
  return true;
}

// Logs a refused datagram once per sender.
void logrefused(std::set<std::string>& logged, const std::string& sender, const std::string& why,
                const std::function<void(const std::string&)>& log) {
  if (logged.size() < 256 && logged.insert(sender).second && log) log("UDP von " + sender + " verworfen: " + why);
}

}  // namespace

int openudp(const std::string& address, int port, int& boundport, std::string& error) {
  sockaddr_in sa{};
  sa.sin_family = AF_INET;
  sa.sin_port = htons(static_cast<uint16_t>(port));
  sa.sin_addr.s_addr = htonl(INADDR_ANY);
  if (!address.empty() && !netsocket::resolveipv4(address, sa.sin_addr)) {
    error = "Adresse unbekannt: " + address;
    return -1;
  }
  const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) {
    error = std::strerror(errno);
    return -1;
  }
  int one = 1;
  setsockopt(fd, SOL_SOCKET, SO_BROADCAST, &one, sizeof one);
  if (bind(fd, reinterpret_cast<const sockaddr*>(&sa), sizeof sa) != 0) {
    error = std::strerror(errno);
    close(fd);
    return -1;
  }
  sockaddr_in got{};
  socklen_t len = sizeof got;
  getsockname(fd, reinterpret_cast<sockaddr*>(&got), &len);
  boundport = ntohs(got.sin_port);
  return fd;
}

std::vector<std::string> broadcastaddresses() {
  std::vector<std::string> out;
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return out;
  for (const ifaddrs* a = list; a; a = a->ifa_next) {
    if (!a->ifa_addr || a->ifa_addr->sa_family != AF_INET || !(a->ifa_flags & IFF_UP)) continue;
    if (!(a->ifa_flags & IFF_BROADCAST) || !a->ifa_broadaddr) continue;
    const std::string text = addresstext(*reinterpret_cast<const sockaddr_in*>(a->ifa_broadaddr));
    if (!text.empty() && std::find(out.begin(), out.end(), text) == out.end()) out.push_back(text);
  }
  freeifaddrs(list);
  return out;
}

bool TAnswerer::open(const std::string& address, int port, std::string& error) {
  close();
  fd_ = openudp(address, port, boundport_, error);
  return fd_ >= 0;
}

void TAnswerer::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  boundport_ = 0;
  logged_.clear();
}

int TAnswerer::poll(const std::string& ownidf, bool gathering, const std::string& rulestext, TSearchState& state,
                    const std::function<void(const std::string&)>& log) {
  if (fd_ < 0) return 0;
  int answered = 0;
  std::set<std::string> askers;  // the senders answered in this pass
  std::string bytes;
  sockaddr_in from{};
  bool failed = false;
  // A pass reads what waits now, never more than a bounded number, so a flood cannot hold
  // the frame.
  for (int k = 0; k < 64 && receive(fd_, bytes, from, failed); ++k) {
    // A stranger is logged by its address (a flood from one machine may change its port each
    // time); a searcher is answered by address and port.
    const std::string address = addresstext(from);
    const std::string sender = address + ":" + std::to_string(ntohs(from.sin_port));
    const TDatagram d = readdatagram(bytes, ownidf);
    if (d.kind == TDatagramKind::refused) {
      logrefused(logged_, address, d.why, log);
      continue;
    }
    if (d.kind != TDatagramKind::query || !gathering || !askers.insert(sender).second) continue;
    if (sendto(fd_, answerdatagram(rulestext), from.sin_addr, ntohs(from.sin_port))) ++answered;
  }
  if (failed) {
    // A broken socket answers no more: it is closed, and this program's own searches scan
    // over TCP from now on.
    const int err = errno;
    close();
    state.udpfailed = true;
    if (log) log("UDP-Empfang gestört: " + std::string(std::strerror(err)));
  }
  return answered;
}

bool searchgames(const TSettings& settings, TSearchState& state, const std::string& gameidf, int timeoutms,
                 TFoundGames& found, const std::function<void()>& pump,
                 const std::function<void(const std::string&)>& log, std::string& error) {
  found.clear();
  if (state.udpfailed) {
    error = "UDP gestört";
    return false;
  }
  int boundport = 0;
  const int fd = openudp("", settings.searchport, boundport, error);
  if (fd < 0) {
    state.udpfailed = true;
    return false;
  }
  std::vector<std::string> targets;
  if (settings.target.empty())
    targets = broadcastaddresses();
  else
    targets.push_back(settings.target);
  const std::string query = querydatagram(gameidf);
  bool sent = false;
  int senderror = 0;
  for (const std::string& t : targets) {
    in_addr a{};
    if (!netsocket::resolveipv4(t, a)) {
      if (log) log("UDP-Suche: Adresse unbekannt: " + t);
    } else if (sendto(fd, query, a, settings.hostport)) {
      sent = true;
    } else {
      senderror = errno;
    }
  }
  if (!sent) {
    close(fd);
    // Only the socket refusing to send is the UDP side failing; a name without an address,
    // or no interface with a broadcast address, leaves nobody to ask this time.
    if (senderror == 0) return true;
    error = "Anfrage nicht gesendet: " + std::string(std::strerror(senderror));
    state.udpfailed = true;
    return false;
  }
  const auto start = std::chrono::steady_clock::now();
  std::set<std::string> logged;
  bool failed = false;
  for (;;) {
    std::string bytes;
    sockaddr_in from{};
    while (found.size() <= kMaxGames && receive(fd, bytes, from, failed)) {
      const std::string sender = addresstext(from);
      const TDatagram d = readdatagram(bytes, identifier(gameidf));
      if (d.kind == TDatagramKind::answer)
        found.add(NetGameInterface::gamedescription(d.text), sender);
      else if (d.kind == TDatagramKind::refused)
        logrefused(logged, sender, d.why, log);
    }
    if (failed) break;
    const auto passed = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    if (passed >= timeoutms || found.size() >= kMaxGames || (passed * 2 > timeoutms && found.size() > 0)) break;
    if (pump)
      pump();
    else
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  close(fd);
  if (failed) {
    error = std::strerror(errno);
    state.udpfailed = true;
    return false;
  }
  return true;
}

}  // namespace netdiscovery
