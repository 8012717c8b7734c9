#pragma once
// The search for offered games as the player starts it ("Verbinden" with an empty address)
// and as the headless search runs it: by UDP while the program's UDP side works
// (net/netdiscovery.h), else, for good once it has failed (also right after), by the TCP
// scan (net/netscan.h) over the hosts of the network object's settings or, without any, the
// own subnet's neighbours. The ports, the query's target and the scan's hosts are those of
// `TNetz::discovery`; refused datagrams and a failing UDP side go to the network log.
#include <functional>

#include "net/netdiscovery.h"

namespace NetzInterface {
class TNetz;
}

namespace netsearch {

constexpr int kUdpSearchMs = 3000;  // the UDP search's time-out
constexpr int kScanMs = 6000;       // the TCP scan's time-out a (it ends by 3 x a)

struct TSearch {
  netdiscovery::TFoundGames found;
  bool scanned = false;  // by the TCP scan (the UDP side has failed)
};

// One search for the game of `net.discovery.gameidf`. `pump` runs while it waits (the
// window's frames; a short sleep when empty); `cancel` ends a scan before its next host.
TSearch findgames(NetzInterface::TNetz& net, const std::function<void()>& pump, const std::function<bool()>& cancel);

}  // namespace netsearch
