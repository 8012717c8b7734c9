// The search for offered games: UDP while it works, else the TCP scan.
#include "net/netsearch.h"

#include <string>
#include <vector>

#include "net/netscan.h"
#include "net/netsocket.h"
#include "net/netz.h"

namespace netsearch {

// Tries the UDP search first and returns its games if it succeeds. A UDP side already marked as
// failed, or failing in this call, leads on to the TCP scan, which gets the same list.
TSearch findgames(NetzInterface::TNetz& net, const std::function<void()>& pump, const std::function<bool()>& cancel) {
  TSearch s;
  const auto log = [&net](const std::string& line) { net.log(line); };
  if (!net.searchstate.udpfailed) {
    std::string error;
    if (netdiscovery::searchgames(net.discovery, net.searchstate, net.discovery.gameidf, kUdpSearchMs, s.found, pump,
                                  log, error))
      return s;
    net.log("UDP-Suche: " + error + "; von nun an die Suche über TCP");
  }
  s.scanned = true;
  const std::vector<std::string> own = netsocket::localaddresses();
  // localaddresses puts loopback last, so own[0] is an outside address if the machine has one.
  const std::vector<std::string> hosts =
      netscan::hostlist(net.discovery.scanhosts, own.empty() ? "" : own[0], net.searchstate);
  netscan::scanlan(s.found, hosts, net.port, kScanMs, netsocket::hostname(), net.searchstate, pump, cancel);
  return s;
}

}  // namespace netsearch
