// The TCP scan for offered games: the host list (subnet neighbours, resolved names), the ping
// over an unprivileged ICMP socket, the probe that reads a host's greeting record, the scan.
#include "net/netscan.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/ip_icmp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "core/netrules.h"
#include "net/netmsg.h"
#include "net/netrules.h"
#include "net/netsocket.h"

namespace netscan {

namespace {

using Clock = std::chrono::steady_clock;

int64_t msince(Clock::time_point start) {
  // Measured on the steady clock, so setting the system time does not stretch or cut a time-out.
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

bool contains(const std::vector<std::string>& list, const std::string& text) {
  return std::find(list.begin(), list.end(), text) != list.end();
}

// The pump's step, or a short sleep without one.
void step(const std::function<void()>& pump) {
  // With a pump there is no sleep here, so the pump sets the pace of the waiting loops.
  if (pump)
    pump();
  else
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

}  // namespace

void addsubnethosts(std::vector<std::string>& list, const std::string& ownaddress) {
  in_addr a{};
  const size_t dot = ownaddress.rfind('.');
  // inet_pton accepts only four numbers of 0..255, so the number after the last dot can be
  // converted without std::stoi throwing.
  if (dot == std::string::npos || inet_pton(AF_INET, ownaddress.c_str(), &a) != 1) return;
  const std::string prefix = ownaddress.substr(0, dot + 1);
  const int x = std::stoi(ownaddress.substr(dot + 1));
  for (int d = 1; d <= 32; ++d)
    for (const int raw : {x - d, x + d}) {
      // Wraps around within 1..255: for x = 3 and d = 5, -2 becomes 253; for x = 250 and d = 10,
      // 260 becomes 5. A raw 0 becomes 255.
      const int v = raw < 1 ? raw + 255 : raw > 255 ? raw - 255 : raw;
      const std::string host = prefix + std::to_string(v);
      if (host != ownaddress && !contains(list, host)) list.push_back(host);
    }
}

void resolvenames(std::vector<std::string>& list, const std::string& ownaddress) {
  for (std::string& entry : list) {
    while (!entry.empty() && (entry[0] == '\\' || entry[0] == '/')) entry.erase(0, 1);
    // A leading digit marks an entry as an address, which stays unresolved and unchecked here.
    if (entry.empty() || (entry[0] >= '0' && entry[0] <= '9')) continue;
    in_addr a{};
    char text[INET_ADDRSTRLEN] = {};
    // A name that cannot be resolved stays in the list as it is.
    if (netsocket::resolveipv4(entry, a) && inet_ntop(AF_INET, &a, text, sizeof text)) entry = text;
  }
  // Must follow the resolving, so that a name leading to the own address is removed too. Two names
  // with the same address both stay.
  list.erase(std::remove_if(list.begin(), list.end(),
                            [&](const std::string& e) { return e.empty() || e == ownaddress; }),
             list.end());
}

std::vector<std::string> hostlist(const std::string& setting, const std::string& ownaddress,
                                  netdiscovery::TSearchState& state) {
  std::vector<std::string> list;
  std::string word;
  // The added blank closes the last word, which would otherwise be lost.
  for (const char ch : setting + " ") {
    if (ch == ' ' || ch == ',' || ch == ';' || ch == '\t') {
      if (!word.empty() && !contains(list, word)) list.push_back(word);
      word.clear();
    } else {
      word += ch;
    }
  }
  // A setting made only of separators counts as empty. Only this branch raises the counter, so the
  // even and odd time-outs in scanlan alternate with subnet lists, not with configured ones.
  if (setting.find_first_not_of(" ,;\t") == std::string::npos) {
    ++state.scans;
    addsubnethosts(list, ownaddress);
  }
  resolvenames(list, ownaddress);
  return list;
}

TPing ping(const std::string& host, int timeoutms) {
  in_addr a{};
  // An unresolvable host counts as silent, so scanlan skips it without trying to connect.
  if (!netsocket::resolveipv4(host, a)) return TPing::noreply;
  const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_ICMP);
  // Kept apart from noreply: a system without such sockets must not make every host look dead.
  if (fd < 0) return TPing::unavailable;
  sockaddr_in sa{};
  sa.sin_family = AF_INET;
  sa.sin_addr = a;
  // The system fills in the identifier and the checksum of an echo on such a socket.
  icmphdr echo{};
  echo.type = ICMP_ECHO;
  echo.un.echo.sequence = htons(1);
  TPing result = TPing::noreply;
  if (sendto(fd, &echo, sizeof echo, 0, reinterpret_cast<const sockaddr*>(&sa), sizeof sa) == sizeof echo) {
    const Clock::time_point start = Clock::now();
    // Another packet does not end the wait; the loop goes on with what is left of the time. A
    // time-out of 0 still polls once.
    for (int64_t left = timeoutms; left >= 0 && result == TPing::noreply; left = timeoutms - msince(start)) {
      pollfd p{fd, POLLIN, 0};
      if (::poll(&p, 1, int(left)) <= 0) break;
      unsigned char reply[128];
      const ssize_t n = recv(fd, reply, sizeof reply, 0);
      if (n >= ssize_t(sizeof(icmphdr)) && reply[0] == ICMP_ECHOREPLY) result = TPing::reply;
    }
  }
  close(fd);
  return result;
}

namespace {

// The description of the game a greeting record offers; "" when it is none.
std::string greetingdescription(const std::string& bytes) {
  NetzInterface::tNetMsg m;
  std::string why;
  // The record is decoded and checked before its fields are used. The payload is then read as a
  // rule text, and a refused one also gives "".
  if (!NetzInterface::decodemsg(bytes, m) || !NetzInterface::checkmsg(m, why)) return "";
  if (m.kind != NetzInterface::kInfoPush || m.subkind != 7 || m.bytesA[0] != 1) return "";
  return NetGameInterface::gamedescription(m.payload);
}

}  // namespace

std::string probe(const std::string& host, int port, int timeoutms, const std::function<void()>& pump) {
  std::string error;
  const int fd = netsocket::connectto(host, port, error);
  if (fd < 0) return "";
  const Clock::time_point start = Clock::now();
  std::string bytes, description;
  while (msince(start) < timeoutms) {
    // The connection may still be in progress after connectto. A negative state ends the probe, 1
    // allows reading, anything else waits for the next round.
    const int state = netsocket::connectstate(fd);
    if (state < 0) break;
    if (state == 1) {
      char buf[NetzInterface::msgbytes];
      size_t got = 0;
      // Asks only for what the record still lacks, so partial reads add up to exactly msgbytes and
      // later data stays unread.
      const netsocket::TReadState r = netsocket::readsome(fd, buf, NetzInterface::msgbytes - bytes.size(), got);
      // A connection that ends in the middle of a record yields no description.
      if (r == netsocket::TReadState::closed || r == netsocket::TReadState::failed) break;
      if (r == netsocket::TReadState::data) bytes.append(buf, got);
      if (bytes.size() == NetzInterface::msgbytes) {
        description = greetingdescription(bytes);
        break;
      }
    }
    step(pump);
  }
  netsocket::closesocket(fd);
  return description;
}

void scanlan(netdiscovery::TFoundGames& found, const std::vector<std::string>& hosts, int port, int timeoutms,
             const std::string& ownname, const netdiscovery::TSearchState& state, const std::function<void()>& pump,
             const std::function<bool()>& cancel) {
  found.clear();
  const Clock::time_point start = Clock::now();
  const bool odd = state.scans % 2 != 0;
  size_t tried = 0;
  for (const std::string& host : hosts) {
    if (cancel && cancel()) break;
    const int64_t passed = msince(start);
    // The limits are checked only between hosts, so a ping and probe already running can take the
    // scan past them.
    if (passed > 3 * int64_t(timeoutms)) break;
    // `tried` also counts skipped entries, so with a game found the ninth list entry is not tried
    // even if some before it were empty.
    if (found.size() > 0 && (tried >= 8 || passed > timeoutms)) break;
    ++tried;
    if (host.empty() || host == ownname) continue;
    step(pump);
    // Only noreply rules a host out; with unavailable the probe alone decides.
    if (ping(host, odd ? 50 : 100) == TPing::noreply) continue;
    const bool name = !(host[0] >= '0' && host[0] <= '9');
    // With a time-out of 2000 ms a name gets 2000, an address 3000 on an even count and 1000 on an
    // odd one.
    const std::string description = probe(host, port, name ? timeoutms : odd ? 1000 : 3000, pump);
    if (!description.empty()) found.add(description, host);
  }
}

}  // namespace netscan
