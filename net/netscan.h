#pragma once
// The TCP scan for offered games, used for good once the UDP side has failed
// (net/netdiscovery.h): a list of hosts is tried one after the other on the game port; each is
// pinged first where the system allows an unprivileged ICMP socket, then probed by reading
// the greeting record a host sends every new connection. Only an open game whose players are
// still gathering is listed.
//
// The host list comes from a setting (names and addresses) or, without one, from the own
// subnet's neighbours. Names are resolved; the own address and the own name are left out.
#include <functional>
#include <string>
#include <vector>

#include "net/netdiscovery.h"

namespace netscan {

// The own subnet's neighbours of `ownaddress` (dotted IPv4) added to `list` after what it
// holds, in the order x-1, x+1, x-2, x+2, ..., x-32, x+32 of the own last number x, each
// brought into 1..255 (a value below 1 gets 255 added, one above 255 loses 255); the own
// address and entries already present are left out. Nothing for an address that is none.
void addsubnethosts(std::vector<std::string>& list, const std::string& ownaddress);

// Replaces each entry that is a name (a leading "\" or "/" removed) by its address when it
// has one, then removes empty entries and those equal to `ownaddress`.
void resolvenames(std::vector<std::string>& list, const std::string& ownaddress);

// The host list of a scan: the entries of `setting` (split at blanks, commas and semicolons)
// or, when it is empty, the neighbours of `ownaddress` (counted in `state.scans`); resolved as
// above.
std::vector<std::string> hostlist(const std::string& setting, const std::string& ownaddress,
                                  netdiscovery::TSearchState& state);

// One echo to `host` within `timeoutms`. `unavailable` when the system gives no unprivileged
// ICMP socket (the scan then skips the ping); `noreply` when no echo came back.
enum class TPing { reply, noreply, unavailable };
TPing ping(const std::string& host, int timeoutms);

// Connects to `host`:`port` and reads one record within `timeoutms` while `pump` runs (a
// short sleep when empty). The description of the offered game when the record is the
// greeting of a host whose players are gathering and its rule text passes the check; "" for
// anything else (refused, dropped, silent, another record, a damaged one).
std::string probe(const std::string& host, int port, int timeoutms, const std::function<void()>& pump);

// The scan over `hosts` with the time-out a = `timeoutms`: stops when `cancel` says so, past
// 3 x a, and once a game was found at the ninth host or past a. Skips empty entries, the
// own name `ownname` and hosts that do not answer a ping. A name is probed with a, an
// address with 3000 ms on an even count of subnet lists (`state.scans`) and 1000 ms on an
// odd one; the ping waits 100 ms and 50 ms alike. The games found go into `found` (emptied
// first).
void scanlan(netdiscovery::TFoundGames& found, const std::vector<std::string>& hosts, int port, int timeoutms,
             const std::string& ownname, const netdiscovery::TSearchState& state, const std::function<void()>& pump,
             const std::function<bool()>& cancel);

}  // namespace netscan
