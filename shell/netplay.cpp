// The headless network run: one network object, no window, polled every 10 ms.
#include "shell/netplay.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <thread>

#include "core/central.h"
#include "core/gamehooks.h"
#include "core/outside_net.h"
#include "net/netdiscovery.h"
#include "net/netgameinterface.h"
#include "net/netrules.h"
#include "net/netsearch.h"
#include "net/netsetup.h"
#include "net/netz.h"
#include "core/gtool.h"
#include "platform/sys/clock.h"
#include "platform/sys/log.h"
#include "platform/sys/text.h"
#include "shell/corewiring.h"
#include "shell/glapp.h"
#include "shell/netmatch.h"

namespace netplay {

namespace {

constexpr int framems = 10;

bool number(const std::string& text, int lo, int hi, int& out) {
  const char* end = text.data() + text.size();
  const auto [at, err] = std::from_chars(text.data(), end, out);
  return err == std::errc() && at == end && !text.empty() && out >= lo && out <= hi;
}

// A seed: 0..4,294,967,295.
bool seedvalue(const std::string& text, uint32_t& out) {
  const char* end = text.data() + text.size();
  const auto [at, err] = std::from_chars(text.data(), end, out);
  return err == std::errc() && at == end && !text.empty();
}

// What the network object asks, answered without a window: boxes go to the error output;
// the session is the network object's.
class Links : public central::NoNet {
 public:
  int32_t frame = 0;
  NetzInterface::TNetz* net = nullptr;
  bool hosting() override { return net && net->hosting(); }
  bool connected() override { return net && net->client(); }
  int32_t showmessage(int32_t n, const std::string& a1) override {
    std::fprintf(stderr, "Meldung %d %s\n", n, sys::cp1252_to_utf8(a1).c_str());
    return 0;
  }
  std::string text(const std::string& key) override { return key; }
  void messagebox(const std::string& title, const std::string& text) override {
    std::fprintf(stderr, "%s: %s\n", sys::cp1252_to_utf8(title).c_str(), sys::cp1252_to_utf8(text).c_str());
  }
  int32_t framecounter() override { return frame; }
  bool shorttimers() override { return shortturns; }
  // The game runs in the "window" once the network game is set up.
  bool ingame() override { return net && net->rulesfixed; }
  bool shortturns = false;
};

// The players the object knows, one line each.
std::string peers(NetzInterface::TNetz& n) {
  std::string out;
  for (int p = 1; p <= 8; ++p)
    if (!n.slot(p).name.empty()) out += "Spieler " + std::to_string(p) + ": " + n.slot(p).name + "\n";
  return out;
}

int countpeers(NetzInterface::TNetz& n) {
  int k = 0;
  for (int p = 1; p <= 8; ++p) k += !n.slot(p).name.empty();
  return k;
}

// The network log's lines since `shown` (those starting with `only`, all when it is empty)
// to the error output as "Netz: ..." lines.
void shownetlog(const NetzInterface::TNetz& n, uint64_t& shown, const std::string& only = "") {
  const std::vector<std::string>& lines = n.logged();
  const uint64_t fresh = std::min<uint64_t>(n.loggedcount() - shown, lines.size());
  for (size_t i = lines.size() - size_t(fresh); i < lines.size(); ++i)
    if (lines[i].rfind(only, 0) == 0) std::fprintf(stderr, "Netz: %s\n", sys::cp1252_to_utf8(lines[i]).c_str());
  std::fflush(stderr);
  shown = n.loggedcount();
}

bool anyclient(NetzInterface::TNetz& n) {
  for (int p = 1; p <= 8; ++p)
    if (n.slot(p).state == 1 && p != n.ownplayer()) return true;
  return false;
}

// Slots from slot 1: host (slot 1 only), client, computer, open, closed; at most 8.
bool seatlist(const std::string& text, std::vector<std::string>& out) {
  out.clear();
  size_t at = 0;
  while (at <= text.size() && out.size() < 9) {
    const size_t comma = std::min(text.find(',', at), text.size());
    out.push_back(text.substr(at, comma - at));
    at = comma + 1;
  }
  if (out.empty() || out.size() > 8 || out[0] != "host") return false;
  for (size_t i = 1; i < out.size(); ++i)
    if (out[i] != "client" && out[i] != "computer" && out[i] != "open" && out[i] != "closed") return false;
  return true;
}

}  // namespace

bool parse(const std::vector<std::string>& args, TOptions& out, std::string& error) {
  out = TOptions{};
  size_t i = 0;
  if (i >= args.size() || (args[i] != "host" && args[i] != "join" && args[i] != "search")) {
    error = "--netplay host [ADRESSE], --netplay join ADRESSE oder --netplay search ADRESSE";
    return false;
  }
  out.host = args[i] == "host";
  out.search = args[i++] == "search";
  if (i < args.size() && args[i].rfind("--", 0) != 0) out.address = args[i++];
  if (!out.host && out.address.empty()) {
    error = out.search ? "search braucht die Adresse, an die die Anfrage geht" : "join braucht die Adresse des Spielleiters";
    return false;
  }
  for (; i < args.size(); i += 2) {
    const std::string& key = args[i];
    // Switches without a value.
    if (key == "--idle" || key == "--shorttimers") {
      (key == "--idle" ? out.idle : out.shorttimers) = true;
      --i;
      continue;
    }
    if (i + 1 >= args.size()) {
      error = key + " ohne Wert";
      return false;
    }
    const std::string& value = args[i + 1];
    bool ok = true;
    if (key == "--port") ok = number(value, out.host ? 0 : 1, 65535, out.port);
    else if (key == "--peers") ok = number(value, 0, 8, out.peers);
    else if (key == "--seconds") ok = number(value, 1, 86400, out.seconds);
    else if (key == "--name") out.name = sys::utf8_to_cp1252(value).substr(0, 18);
    else if (key == "--game") out.game = value;
    else if (key == "--player") ok = value == "random" || value == "computer", out.randomseat = value == "random";
    else if (key == "--seed") ok = seedvalue(value, out.seed), out.seeded = true;
    else if (key == "--rules") ok = value.size() == 9 && value.find_first_not_of("0123456789") == std::string::npos, out.rules = value;
    else if (key == "--seats") ok = seatlist(value, out.seats);
    else if (key == "--udpport") ok = number(value, out.host ? 0 : 1, 65535, out.udpport);
    else if (key == "--searchport") ok = number(value, 0, 65535, out.searchport);
    else if (key == "--scanhosts") out.scanhosts = value;
    else if (key == "--relay") ok = number(value, 0, 1000000, out.room), out.relay = true;
    else if (key == "--relaygame") ok = number(value, 1, 1000000, out.relaygame);
    else ok = false;
    if (!ok) {
      error = "unbekannter Schalter oder Wert: " + key + " " + value;
      return false;
    }
  }
  if (out.search && out.game.empty()) out.game = "schafkopf";
  if (out.randomseat && out.idle) {
    error = "--idle oder --player random, nicht beides";
    return false;
  }
  if (out.relay && (out.address.empty() || out.game.empty() || out.search)) {
    error = "--relay braucht die Adresse des Relais und --game";
    return false;
  }
  if (out.name.empty()) out.name = out.host ? "Spielleiter" : "Gast";
  return true;
}

namespace {

// The game of --game once the games are registered: the start-up table's word of a game that
// offers network rules; -1, reported, for none.
int networkgame(const TOptions& o) {
  corewiring::registergames();
  for (int g = 0; g < Unit1::kGames; ++g)
    if (!o.game.empty() && o.game == Unit1::startupword(g) && !central::gamehooks(g).netrows.empty()) return g;
  std::fprintf(stderr, "netplay: kein Netzwerkspiel: %s\n", o.game.c_str());
  return -1;
}

// The host's rows and slots from the switches. False with `error` when a row digit lies
// beyond the row's values.
bool hostsetup(NetzInterface::TNetz& net, const TOptions& o, int& clients, std::string& error) {
  for (size_t r = 1; r <= 9 && !o.rules.empty(); ++r) {
    const int v = o.rules[r - 1] - '0';
    if (v > NetGameInterface::optioncount(int(r))) {
      error = "Regel " + std::to_string(r) + " hat keinen Wert " + std::to_string(v);
      return false;
    }
    net.rows[r] = v;
  }
  clients = 0;
  for (int p = 2; p <= 8; ++p) {
    const std::string kind = size_t(p) <= o.seats.size() ? o.seats[size_t(p - 1)] : "closed";
    NetzInterface::tNetPeerSlot& s = net.slot(p);
    s.state = kind == "computer" ? 0 : kind == "closed" ? 5 : 3;
    s.strength = 2;
    clients += kind == "client";
  }
  net.slot(1).ready = 1;
  return true;
}

// What a program prints before the first deal: its number, the rows, the options and seats.
void printstart(NetzInterface::TNetz& net) {
  std::string rows;
  for (int r = 1; r <= 9; ++r) rows += char('0' + net.rows[size_t(r)]);
  const auto& line = central::currenthooks().netoptionline;
  std::printf("Eigene Nummer: %d\nRegeln: %s\nOptionen: %s\n", net.ownplayer(), rows.c_str(),
              line ? sys::cp1252_to_utf8(line()).c_str() : "");
  for (int seat = 1; seat <= central::cg().players; ++seat)
    std::printf("Sitz %d: Spieler %d: %s\n", seat, NetGameInterface::seattoplayer(seat),
                sys::cp1252_to_utf8(central::cg().name[seat]).c_str());
  std::fflush(stdout);
}

// Sets up and starts a game (the host once every client slot is taken and its player is
// ready, a client on the host's game-start notice) and plays the match.
int playgame(const TOptions& o) {
  const int game = networkgame(o);
  if (game < 0) return 2;
  Links links;
  links.shortturns = o.shorttimers;
  central::Installed<central::INet> installed(links);
  NetzInterface::TNetz& net = NetzInterface::makenetz();
  links.net = &net;
  net.setlinks(&links);
  central::cg().gameid = uint8_t(game);
  TMatch match(net, game, o.idle ? TSeatOne::idle : o.randomseat ? TSeatOne::random : TSeatOne::computer, o.seed);
  if (o.seeded) {
    gtool::gamerandom().pin(o.seed);
    gtool::cosmeticrandom().pin(o.seed ^ 0x5eedc0deu);
  }
  net.gameidf = "schaf" + o.game;
  net.port = o.port;
  net.bindaddress = o.address;
  // Searches for the game are answered on the UDP port of --udpport.
  net.discovery.gameidf = netdiscovery::identifier(o.game);
  net.discovery.hostport = o.udpport;
  int clients = 0;
  std::string error;
  if (o.relay) {
    net.relayserver = net.internet = true;
    net.relayhost = o.address;
    net.relayport = o.port;
    net.sessionb = o.room;
    net.sessiona = o.relaygame;
  }
  if (o.host) {
    net.setownplayer(o.relay ? 0 : 1, o.name);
    if (!NetGameInterface::joingame(net, "Tisch von " + o.name)) return 1;
    if (!hostsetup(net, o, clients, error)) {
      std::fprintf(stderr, "netplay: %s\n", error.c_str());
      return 2;
    }
    // A search is answered with the rules as set up.
    net.rulestext = NetGameInterface::rulestext(net);
    // Over a relay the others learn that the host is ready from its player information.
    net.ownready = o.relay;
    if (!o.relay) std::printf("Port: %d\nUDP-Port: %d\n", net.boundport(), net.discoveryport());
    std::fflush(stdout);
  } else if (o.relay) {
    net.setownplayer(0, o.name);
    if (!net.connectclient(net.relayport, net.relayhost, false)) return 1;
  } else {
    net.setownplayer(0, o.name);
    if (!net.connectclient(o.port, o.address, false)) return 1;
  }
  const uint64_t end = sys::ticks() + uint64_t(o.seconds) * 1000;
  bool started = false;
  uint64_t lingersince = 0, shown = net.loggedcount();
  while (sys::ticks() < end && (net.hosting() || net.client())) {
    ++links.frame;
    net.perframe();
    shownetlog(net, shown, "UDP");
    if (!o.host && !net.ownready && net.ownplayer() >= 1) {
      net.ownready = true;
      net.sendplayerinfo(false, 0);
    }
    int seated = 0;
    for (int p = 2; p <= 8; ++p) seated += net.slot(p).state == 1;
    // Over a relay the offering program starts once the relay has given it its number and
    // it still acts as host.
    if (o.host && !started && seated >= clients && net.allhumansready() && net.connstate() == 1 &&
        (!o.relay || (net.ownplayer() >= 1 && net.isactinghost())))
      NetGameInterface::startnetgame(net);
    if (!started && net.rulesfixed && net.connstate() == 2) {
      started = true;
      printstart(net);
    }
    if (started && !match.over()) {
      // A frame that got on is followed at once; one that waits (for another program's move,
      // the barrier) gives the network a millisecond.
      const bool goton = match.frame();
      if (match.over()) lingersince = sys::ticks();
      if (!goton) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      continue;  // the game runs on its own clock, 20 ms a frame
    }
    // The host stays until its clients have gone (at most 10 s); a client leaves at once. Over
    // a relay the acting host stays so: whoever is still in the last game takes the moves
    // that came before it as from the host they came from.
    const bool host = o.relay ? net.isactinghost() : o.host;
    if (match.over() && (!host || !anyclient(net) || sys::ticks() - lingersince > 10000)) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(framems));
  }
  const bool played = match.over() && match.games() > 0 && match.faults().empty();
  if (o.randomseat) std::printf("Klicks: %lld Zeitablauf: %lld\n", static_cast<long long>(match.clicks()),
                                static_cast<long long>(match.timeouts()));
  // The own number at the end (a client that rejoined a substitute host keeps it) and the
  // players whose seat the computer took over.
  std::printf("Nummer am Ende: %d\n", net.ownplayer());
  // What the run reported, for the error output (the last ones).
  for (const std::string& r : sys::recent_reports()) std::fprintf(stderr, "Bericht: %s\n", sys::cp1252_to_utf8(r).c_str());
  for (int p = 1; p <= 8; ++p)
    if (net.slot(p).state == 4) std::printf("Ausgestiegen: Spieler %d\n", p);
  std::fflush(stdout);
  if (net.client()) net.quietclose = true, net.closeclient();
  NetzInterface::dropnetz();
  return played ? 0 : 1;
}

// Searches once for offered games of the game of --game, as "Verbinden" with an empty
// address does, and prints each game found, then the way and the number.
int search(const TOptions& o) {
  const int game = networkgame(o);
  if (game < 0) return 2;
  Links links;
  central::Installed<central::INet> installed(links);
  NetzInterface::TNetz net;
  links.net = &net;
  net.setlinks(&links);
  central::cg().gameid = uint8_t(game);
  net.port = o.port;
  net.discovery.gameidf = netdiscovery::identifier(o.game);
  net.discovery.target = o.address;
  net.discovery.hostport = o.udpport;
  net.discovery.searchport = o.searchport;
  net.discovery.scanhosts = o.scanhosts.empty() ? o.address : o.scanhosts;
  uint64_t shown = 0;
  const netsearch::TSearch s = netsearch::findgames(net, [&] {
    shownetlog(net, shown);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }, nullptr);
  shownetlog(net, shown);
  for (size_t i = 0; i < s.found.size(); ++i)
    std::printf("Gefunden: %s %s\n", s.found.addresses[i].c_str(), sys::cp1252_to_utf8(s.found.descriptions[i]).c_str());
  std::printf("Suche per %s: %zu Spiele\n", s.scanned ? "TCP" : "UDP", s.found.size());
  std::fflush(stdout);
  return s.found.size() > 0 ? 0 : 1;
}

}  // namespace

int run(int argc, char** argv) {
  std::vector<std::string> args;
  bool asked = false;
  for (int i = 1; i < argc; ++i) {
    if (asked) args.emplace_back(argv[i]);
    asked = asked || std::string(argv[i]) == "--netplay";
  }
  if (!asked) return -1;
  TOptions o;
  std::string error;
  if (!parse(args, o, error)) {
    std::fprintf(stderr, "netplay: %s\n", sys::cp1252_to_utf8(error).c_str());
    return 2;
  }
  if (o.search) return search(o);
  if (!o.game.empty()) return playgame(o);
  Links links;
  NetzInterface::TNetz net;
  net.setlinks(&links);
  net.gameidf = "schaf";
  net.port = o.port;
  net.bindaddress = o.address;
  if (o.host) {
    net.setownplayer(1, o.name);
    if (!net.starthost(1, false)) return 1;
    std::printf("Port: %d\n", net.boundport());
    std::fflush(stdout);
  } else {
    net.setownplayer(0, o.name);
    if (!net.connectclient(o.port, o.address, false)) return 1;
  }
  const uint64_t end = sys::ticks() + uint64_t(o.seconds) * 1000;
  bool chatted = false, done = false;
  std::string seen;
  uint64_t lingersince = 0;
  while (sys::ticks() < end && (net.hosting() || net.client())) {
    ++links.frame;
    net.perframe();
    if (o.peers > 0 && !chatted && countpeers(net) >= o.peers && (o.host || net.ownplayer() >= 1)) {
      chatted = true;
      net.sendchat("Hallo von " + o.name);
    }
    if (o.peers > 0 && !done && chatted && int(net.chatlines().size()) >= o.peers) {
      done = true;
      seen = peers(net);
      lingersince = sys::ticks();
    }
    // The host stays until its clients have gone (at most 10 s), so that nothing it relays
    // is cut off; a client leaves at once.
    if (done && (!o.host || !anyclient(net) || sys::ticks() - lingersince > 10000)) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(framems));
  }
  if (seen.empty()) seen = peers(net);
  std::printf("%s", sys::cp1252_to_utf8(seen).c_str());
  for (const std::string& line : net.chatlines()) std::printf("Chat: %s\n", sys::cp1252_to_utf8(line).c_str());
  std::fflush(stdout);
  return o.peers == 0 || done ? 0 : 1;
}

}  // namespace netplay
