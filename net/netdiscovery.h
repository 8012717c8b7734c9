#pragma once
// Finding offered games on the local network by UDP: a searcher sends a query carrying the
// game identifier, every program that hosts a gathering game of that game answers with its
// rule text, and the searcher lists each answer's one-line description with the sender's
// address. The hosts listen on one port, the searchers on another (both settings, so tests
// can use free ports on loopback).
//
// Datagrams (at most 256 bytes):
//   query   byte 5, then the five characters of the game identifier
//   answer  one length byte L (21..255), then the rule text (L bytes)
// Whatever else arrives is ignored and logged once per sender; only a failure of the socket
// itself counts as the UDP side failing, and then searches use the TCP scan (net/netscan.h).
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace netdiscovery {

constexpr int kHostPort = 1234;     // hosts listen here, searchers send here
constexpr int kSearchPort = 1235;   // searchers listen here, hosts answer here
constexpr size_t kDatagramBytes = 256;
constexpr size_t kMaxGames = 64;    // the list of offered games holds at most this many

// Where the search goes. The target "" is the broadcast address of every IPv4 interface
// that has one; any other text is one host (a name or a dotted address) the query goes to.
// The TCP scan tries the hosts of `scanhosts` (names and addresses split at blanks, commas
// and semicolons), the own subnet's neighbours when it is empty (net/netscan.h).
struct TSettings {
  std::string gameidf;  // the game's identifier in queries (see identifier())
  std::string target;
  int hostport = kHostPort;
  int searchport = kSearchPort;
  std::string scanhosts;
};

// --- the datagrams -----------------------------------------------------------------------------
// A game's identifier in queries: its word's first five characters, padded with "a".
std::string identifier(const std::string& word);
// The query for game identifier `gameidf` (cut or padded with "a" to five characters).
std::string querydatagram(const std::string& gameidf);
// The answer carrying a rule text (cut to 255 characters).
std::string answerdatagram(const std::string& rulestext);

enum class TDatagramKind { query, answer, refused };
struct TDatagram {
  TDatagramKind kind = TDatagramKind::refused;
  std::string text;  // the query's identifier or the answer's rule text
  std::string why;   // why it was refused
};
// Reads one received datagram: its length byte must be 5 or 21..255 and the bytes after it
// exactly that many; a text equal to `ownidf` is a query, any other an answer, which is taken
// only when it passes the rule-text check of the running game (net/netrules.h).
TDatagram readdatagram(const std::string& bytes, const std::string& ownidf);

// --- the list of offered games -----------------------------------------------------------------
struct TFoundGames {
  std::vector<std::string> descriptions;
  std::vector<std::string> addresses;
  // Adds a game (its description and the address it answered from): not when the list is
  // full, nor when it repeats the last entry (the same host answering twice in a row).
  bool add(const std::string& description, const std::string& address);
  void clear() { descriptions.clear(), addresses.clear(); }
  size_t size() const { return descriptions.size(); }
};

// --- the UDP side ------------------------------------------------------------------------------
// What the program's searches keep from one to the next for the rest of the run; the network
// object owns it (TNetz::searchstate).
struct TSearchState {
  // The UDP side broke (a socket could not be made, bound or written): from then on searches
  // use the TCP scan.
  bool udpfailed = false;
  // The subnet host lists built (net/netscan.h): the parity picks the ping and probe waits.
  int scans = 0;
};

// A non-blocking UDP socket bound to `address` ("" every interface) and `port` (0 any), able
// to broadcast; `boundport` the port it got. -1 and `error` on failure.
int openudp(const std::string& address, int port, int& boundport, std::string& error);
// The broadcast addresses of the machine's IPv4 interfaces that have one.
std::vector<std::string> broadcastaddresses();

// The host's listener: opened with its server, answering while the game gathers.
class TAnswerer {
 public:
  ~TAnswerer() { close(); }
  // Opens on `port` at `address`; false (logged by the caller) when the socket fails.
  bool open(const std::string& address, int port, std::string& error);
  void close();
  bool isopen() const { return fd_ >= 0; }
  int boundport() const { return boundport_; }
  // Reads what arrived: a query for `ownidf` is answered with `rulestext` when `gathering`,
  // to the address and port it came from (a searcher sends from its own port), once per query
  // and sender. Returns the answers sent. Refused datagrams are logged once per sender; a
  // failure of the socket closes it and sets `state.udpfailed`.
  int poll(const std::string& ownidf, bool gathering, const std::string& rulestext, TSearchState& state,
           const std::function<void(const std::string&)>& log);

 private:
  int fd_ = -1, boundport_ = 0;
  std::set<std::string> logged_;
};

// One search for the game `gameidf` (its word, see identifier()): opens the searcher's
// socket, sends the query, and reads the answers into
// `found` while `pump` runs the window (or sleeps a little headless). It ends after
// `timeoutms`, when the list is full, or past half the time with at least one game. Refused
// datagrams go to `log` once per sender. With nobody to ask (a target name without an
// address, logged; no interface with a broadcast address) it ends at once with nothing found.
// False when the socket failed (`state.udpfailed` is then set, and at once when it was set
// before); `error` says how.
bool searchgames(const TSettings& settings, TSearchState& state, const std::string& gameidf, int timeoutms,
                 TFoundGames& found, const std::function<void()>& pump,
                 const std::function<void(const std::string&)>& log, std::string& error);

}  // namespace netdiscovery
