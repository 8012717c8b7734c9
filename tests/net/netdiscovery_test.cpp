// Finding offered games on the local network: the datagrams and their reader, the list of
// games found, the host's UDP listener and the searcher on loopback, and the TCP scan's host
// list, ping and probe. Every datagram and connection here goes to 127.0.0.0/8.
#include "net/netdiscovery.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "core/central.h"
#include "core/gamehooks.h"
#include "net/netrules.h"
#include "net/netscan.h"
#include "net/netsearch.h"
#include "net/netz.h"
#include "platform/sys/log.h"
#include "tests/net/netpeers.h"

namespace {

using netdiscovery::TDatagramKind;
using netdiscovery::TFoundGames;
using NetzInterface::TNetz;

const std::string kRules = std::string("342120007") + "310220131200510520530500" + "Stammtisch";

// A game with rows of several widths, as a game's record gives them: the rule-text check
// reads the running game's rows.
std::vector<central::TNetOptionRow> rows() {
  return {{"Spielerzahl", {"2 Spieler", "3 Spieler", "4 Spieler"}, 3},
          {},
          {"Anzahl Spiele", {"1 Spiel", "6 Spiele", "12 Spiele"}, 2},
          {"Kontra", {"Ohne", "Mit"}, 1},
          {"Blatt", {"Kurz", "Lang"}, 2},
          {},
          {},
          {},
          {"Neun", {"1", "2", "3", "4", "5", "6", "7", "8", "9"}, 9}};
}

// A UDP socket of the test on loopback with a port of its own.
class Udp {
 public:
  Udp() {
    std::string error;
    fd = netdiscovery::openudp("127.0.0.1", 0, port, error);
  }
  ~Udp() {
    if (fd >= 0) close(fd);
  }
  Udp(const Udp&) = delete;
  Udp& operator=(const Udp&) = delete;
  void sendto(const std::string& bytes, int to) const {
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_port = htons(uint16_t(to));
    sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    (void)::sendto(fd, bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr*>(&sa), sizeof sa);
  }
  // The datagrams waiting now.
  std::vector<std::string> received() const {
    std::vector<std::string> out;
    char buf[512];
    for (ssize_t n; (n = recv(fd, buf, sizeof buf, MSG_DONTWAIT)) >= 0;) out.emplace_back(buf, size_t(n));
    return out;
  }
  int fd = -1, port = 0;
};

// A UDP port free a moment ago (the searcher's port must be known before it opens).
int freeudpport() {
  Udp u;
  return u.port;
}

class Discovery : public ::testing::Test {
 protected:
  void SetUp() override {
    central::resetworld();
    central::resetgamehooks();
    sys::clear_reports();
    central::gamerecord(central::gidschafkopf).netrows = rows();
    central::cg().gameid = central::gidschafkopf;
  }
  void TearDown() override {
    peers.clear();
    central::resetworld();
    central::resetgamehooks();
  }
  // A host gathering players, its UDP listener on a free loopback port.
  TNetz& host(const std::string& address = "127.0.0.1") {
    peers.push_back(std::make_unique<nettest::Peer>());
    TNetz& n = peers.back()->net;
    // As the program names them: the join's identifier, and the game's word for the search.
    n.gameidf = "schafschafkopf";
    n.discovery.gameidf = "schafkopf";
    n.bindaddress = address;
    n.port = 0;
    n.discovery.hostport = 0;
    n.setownplayer(1, "Anna");
    EXPECT_TRUE(n.starthost(1, false));
    EXPECT_GT(n.discoveryport(), 0);
    n.rulestext = kRules;
    return n;
  }
  void step() {
    for (auto& p : peers) p->net.perframe();
  }
  // A search from the port `searchport` (0: a free one) to the host's listener.
  TFoundGames search(const TNetz& h, int timeoutms, bool& ok, int searchport = 0,
                     const std::function<void()>& extra = nullptr) {
    netdiscovery::TSettings s;
    s.target = "127.0.0.1";
    s.hostport = h.discoveryport();
    s.searchport = searchport;
    TFoundGames found;
    std::string error;
    ok = netdiscovery::searchgames(s, searcher, "schafkopf", timeoutms, found, [&] {
      step();
      if (extra) extra();
      usleep(1000);
    }, nullptr, error);
    return found;
  }
  std::vector<std::unique_ptr<nettest::Peer>> peers;
  netdiscovery::TSearchState searcher;  // the searches' state of search()
};

// --- the datagrams ------------------------------------------------------------------------------

TEST_F(Discovery, DatagramTable) {
  const std::string answer = netdiscovery::answerdatagram(kRules);
  std::string digitsbroken = answer;
  digitsbroken[1 + 3] = 'x';
  struct Case {
    const char* name;
    std::string bytes;
    TDatagramKind kind;
    std::string text;
  };
  const std::vector<Case> cases = {
      {"query", netdiscovery::querydatagram("schaf"), TDatagramKind::query, "schaf"},
      {"short identifier padded", netdiscovery::querydatagram("sch"), TDatagramKind::refused, ""},
      {"answer", answer, TDatagramKind::answer, kRules},
      {"empty", "", TDatagramKind::refused, ""},
      {"too short for its length byte", answer.substr(0, answer.size() - 1), TDatagramKind::refused, ""},
      {"longer than its length byte", answer + "x", TDatagramKind::refused, ""},
      {"query cut short", netdiscovery::querydatagram("schaf").substr(0, 4), TDatagramKind::refused, ""},
      {"length byte neither 5 nor 21 or more", std::string(1, char(7)) + "schafaa", TDatagramKind::refused, ""},
      {"non-digits in the rule text", digitsbroken, TDatagramKind::refused, ""},
      {"another program's identifier is an answer", netdiscovery::querydatagram("schax"), TDatagramKind::refused, ""},
  };
  for (const Case& c : cases) {
    const netdiscovery::TDatagram d = netdiscovery::readdatagram(c.bytes, "schaf");
    EXPECT_EQ(int(d.kind), int(c.kind)) << c.name;
    EXPECT_EQ(d.text, c.text) << c.name;
    EXPECT_EQ(d.why.empty(), c.kind != TDatagramKind::refused) << c.name;
  }
  // "sch" pads to "schaa", no query of "schaf"; another identifier fails as a rule text.
  EXPECT_EQ(netdiscovery::querydatagram("sch"), std::string("\x05schaa", 6));
  EXPECT_NE(netdiscovery::readdatagram(netdiscovery::querydatagram("schax"), "schaf").why.find("Regeltext"),
            std::string::npos);
}

TEST_F(Discovery, ListKeepsAtMost64AndListsAHostAnsweringTwiceInARowOnce) {
  TFoundGames found;
  EXPECT_TRUE(found.add("Spiel A", "127.0.0.2"));
  EXPECT_FALSE(found.add("Spiel A", "127.0.0.2"));  // the same host again
  EXPECT_TRUE(found.add("Spiel A", "127.0.0.3"));   // another host, same game name
  EXPECT_TRUE(found.add("Spiel B", "127.0.0.3"));   // the same host with another game
  EXPECT_TRUE(found.add("Spiel A", "127.0.0.2"));   // not in a row
  ASSERT_EQ(found.size(), 4u);
  EXPECT_EQ(found.addresses, (std::vector<std::string>{"127.0.0.2", "127.0.0.3", "127.0.0.3", "127.0.0.2"}));
  for (int k = 4; k < 64; ++k) EXPECT_TRUE(found.add("Spiel " + std::to_string(k), "127.0.1." + std::to_string(k)));
  EXPECT_FALSE(found.add("Spiel 65", "127.0.2.1"));
  EXPECT_EQ(found.size(), netdiscovery::kMaxGames);
  EXPECT_EQ(found.descriptions.back(), "Spiel 63");
}

// --- the host's listener and the searcher on loopback -------------------------------------------

TEST_F(Discovery, GatheringHostIsFoundByAQueryToItsAddress) {
  TNetz& h = host();
  bool ok = false;
  const TFoundGames found = search(h, 5000, ok);
  ASSERT_TRUE(ok);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found.addresses[0], "127.0.0.1");
  EXPECT_EQ(found.descriptions[0], NetGameInterface::gamedescription(kRules));
}

TEST_F(Discovery, HostAnswersOnlyItsOwnIdentifierWhileGatheringOncePerQueryAndSender) {
  TNetz& h = host();
  Udp asker;
  const std::string query = netdiscovery::querydatagram("schaf");
  // Without a rule text yet there is nothing to answer with (the searcher would refuse it).
  h.rulestext.clear();
  asker.sendto(query, h.discoveryport());
  usleep(20000);
  step();
  usleep(20000);
  EXPECT_TRUE(asker.received().empty());
  h.rulestext = kRules;
  // Two queries of one sender in one pass: one answer.
  asker.sendto(query, h.discoveryport());
  asker.sendto(query, h.discoveryport());
  usleep(20000);
  step();
  usleep(20000);
  std::vector<std::string> got = asker.received();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0], netdiscovery::answerdatagram(kRules));
  // Another game's query gets nothing; a later query of the same sender its own answer.
  asker.sendto(netdiscovery::querydatagram("schax"), h.discoveryport());
  usleep(20000);
  step();
  usleep(20000);
  EXPECT_TRUE(asker.received().empty());
  asker.sendto(query, h.discoveryport());
  usleep(20000);
  step();
  usleep(20000);
  EXPECT_EQ(asker.received().size(), 1u);
  // Once the game runs the listener is closed and nothing is listed.
  const int udpport = h.discoveryport();
  h.sendgamestart(0);
  EXPECT_EQ(h.discoveryport(), 0);
  asker.sendto(query, udpport);
  usleep(20000);
  step();
  usleep(20000);
  EXPECT_TRUE(asker.received().empty());
}

TEST_F(Discovery, HostWhoseGameRunsIsNotListed) {
  bool ok = false;
  // The game started: the listener is closed.
  TNetz& running = host();
  const int udpport = running.discoveryport();
  running.sendgamestart(0);
  EXPECT_EQ(running.discoveryport(), 0);
  netdiscovery::TSettings s;
  s.target = "127.0.0.1";
  s.hostport = udpport;
  TFoundGames found;
  std::string error;
  EXPECT_TRUE(netdiscovery::searchgames(s, searcher, "schafkopf", 600, found, [&] { step(); }, nullptr, error));
  EXPECT_EQ(found.size(), 0u);
  // A substitute host takes over a running game: it listens, yet offers nothing.
  peers.push_back(std::make_unique<nettest::Peer>());
  TNetz& substitute = peers.back()->net;
  substitute.gameidf = "schafschafkopf";
  substitute.discovery.gameidf = "schafkopf";
  substitute.bindaddress = "127.0.0.1";
  substitute.port = 0;
  substitute.discovery.hostport = 0;
  substitute.setownplayer(2, "Bert");
  ASSERT_TRUE(substitute.starthost(2, true));
  substitute.rulestext = kRules;
  ASSERT_GT(substitute.discoveryport(), 0);
  EXPECT_EQ(search(substitute, 600, ok).size(), 0u);
  EXPECT_TRUE(ok);
  substitute.closeserver();
  EXPECT_EQ(substitute.discoveryport(), 0);
}

TEST_F(Discovery, MalformedDatagramsLeaveHostAndSearcherAbleToDiscover) {
  TNetz& h = host();
  const std::vector<std::string> junk = {
      "", std::string(1, char(5)), std::string(1, char(200)) + "x", std::string(300, char(255)),
      netdiscovery::answerdatagram("999999999999999999999999999999999"), netdiscovery::querydatagram("schax"),
      std::string("\x15", 1) + std::string(21, '\0')};
  // One machine sending from two ports.
  Udp hostile, hostile2;
  for (int round = 0; round < 3; ++round)
    for (const std::string& j : junk) hostile.sendto(j, h.discoveryport()), hostile2.sendto(j, h.discoveryport());
  step();
  // The searcher is flooded too, while it waits.
  const int searchport = freeudpport();
  bool ok = false;
  const TFoundGames found = search(h, 5000, ok, searchport, [&] {
    for (const std::string& j : junk) hostile.sendto(j, searchport);
  });
  ASSERT_TRUE(ok);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found.addresses[0], "127.0.0.1");
  // The host logged the stranger once, not once a datagram or a port.
  int lines = 0;
  for (const std::string& l : h.logged()) lines += l.find("UDP von") != std::string::npos;
  EXPECT_EQ(lines, 1);
  EXPECT_FALSE(searcher.udpfailed);
  EXPECT_FALSE(h.searchstate.udpfailed);
}

TEST_F(Discovery, SearcherSocketFailureSwitchesToTheScanForGood) {
  Udp taken;
  netdiscovery::TSettings s;
  s.target = "127.0.0.1";
  s.searchport = taken.port;  // bound already: the socket fails
  TFoundGames found;
  std::string error;
  netdiscovery::TSearchState state;
  EXPECT_FALSE(netdiscovery::searchgames(s, state, "schaf", 1000, found, nullptr, nullptr, error));
  EXPECT_FALSE(error.empty());
  EXPECT_TRUE(state.udpfailed);
  s.searchport = 0;
  EXPECT_FALSE(netdiscovery::searchgames(s, state, "schaf", 1000, found, nullptr, nullptr, error));
}

// The search as the join dialog runs it: the network object whose UDP socket failed scans
// from then on, also with a free port; another network object in the same process still
// asks by UDP. Both find the gathering host.
TEST_F(Discovery, SearchScansForGoodOnlyInTheNetworkObjectWhoseUdpFailed) {
  TNetz& h = host("127.0.0.2");
  Udp taken;
  const auto searchingnet = [&](int searchport) -> TNetz& {
    peers.push_back(std::make_unique<nettest::Peer>());
    TNetz& n = peers.back()->net;
    n.port = h.boundport();
    n.discovery.gameidf = "schafkopf";
    n.discovery.target = "127.0.0.2";
    n.discovery.hostport = h.discoveryport();
    n.discovery.searchport = searchport;
    n.discovery.scanhosts = "127.0.0.2";
    return n;
  };
  TNetz& broken = searchingnet(taken.port);
  TNetz& working = searchingnet(0);
  const auto pump = [&] {
    step();
    usleep(1000);
  };
  struct Run {
    TNetz* net;
    bool scanned;
  };
  for (const Run& r : {Run{&broken, true}, Run{&broken, true}, Run{&working, false}}) {
    const netsearch::TSearch s = netsearch::findgames(*r.net, pump, nullptr);
    EXPECT_EQ(s.scanned, r.scanned);
    EXPECT_EQ(r.net->searchstate.udpfailed, r.scanned);
    ASSERT_EQ(s.found.size(), 1u);
    EXPECT_EQ(s.found.addresses[0], "127.0.0.2");
    broken.discovery.searchport = 0;  // a free port now: the scan stays
  }
  EXPECT_FALSE(h.searchstate.udpfailed);
}

// --- the TCP scan -------------------------------------------------------------------------------

TEST(ScanHosts, SubnetNeighbourOrder) {
  struct Case {
    const char* own;
    std::vector<int> first;   // the first neighbours' last numbers
    std::vector<int> around;  // entries 18..21 (d = 10, 11)
    std::vector<int> last;    // the last two
  };
  const std::vector<Case> cases = {
      {"10.0.0.128", {127, 129, 126, 130}, {118, 138, 117, 139}, {96, 160}},
      {"10.0.0.10", {9, 11, 8, 12}, {255, 20, 254, 21}, {233, 42}},
      {"10.0.0.1", {255, 2, 254, 3}, {246, 11, 245, 12}, {224, 33}},
      {"10.0.0.250", {249, 251, 248, 252}, {240, 5, 239, 6}, {218, 27}},
      {"10.0.0.255", {254, 1, 253, 2}, {245, 10, 244, 11}, {223, 32}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> list{"keep"};
    netscan::addsubnethosts(list, c.own);
    ASSERT_EQ(list.size(), 65u) << c.own;
    EXPECT_EQ(list[0], "keep");
    auto last = [&](size_t i) { return std::stoi(list[i].substr(list[i].rfind('.') + 1)); };
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(last(1 + i), c.first[i]) << c.own << " at " << i;
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(last(19 + i), c.around[i]) << c.own << " at " << 18 + i;
    EXPECT_EQ(last(63), c.last[0]) << c.own;
    EXPECT_EQ(last(64), c.last[1]) << c.own;
    for (size_t i = 1; i < list.size(); ++i) {
      EXPECT_EQ(list[i].rfind("10.0.0.", 0), 0u);
      EXPECT_NE(list[i], c.own);
      EXPECT_NE(last(i), 0);
    }
  }
  // Entries already present stay where they are and come only once; no address, no list.
  std::vector<std::string> list{"10.0.0.12"};
  netscan::addsubnethosts(list, "10.0.0.10");
  EXPECT_EQ(list.size(), 64u);
  EXPECT_EQ(list[3], "10.0.0.8");
  std::vector<std::string> none;
  netscan::addsubnethosts(none, "");
  netscan::addsubnethosts(none, "keinhost");
  EXPECT_TRUE(none.empty());
}

TEST(ScanHosts, HostListSettingIsSplitResolvedAndLeavesTheOwnAddressOut) {
  // Only a subnet list counts for the waits' parity.
  netdiscovery::TSearchState state;
  EXPECT_EQ(netscan::hostlist(" 127.0.0.2, 127.0.0.3;127.0.0.2 \\\\localhost 127.0.0.9", "127.0.0.9", state),
            (std::vector<std::string>{"127.0.0.2", "127.0.0.3", "127.0.0.1"}));
  EXPECT_EQ(state.scans, 0);
  EXPECT_EQ(netscan::hostlist("", "10.1.2.3", state).size(), 64u);
  EXPECT_EQ(netscan::hostlist(" ; ", "10.1.2.3", state).size(), 64u);
  EXPECT_EQ(state.scans, 2);
}

TEST(ScanHosts, PingOfLoopbackAnswersWhereTheSystemAllowsIt) {
  // Where the system gives this user an ICMP datagram socket, loopback answers; where it
  // does not, the ping says so instead of claiming an answer or its absence.
  const int fd = socket(AF_INET, SOCK_DGRAM, IPPROTO_ICMP);
  const bool allowed = fd >= 0;
  if (fd >= 0) close(fd);
  const netscan::TPing p = netscan::ping("127.0.0.1", 1000);
  EXPECT_EQ(int(p), int(allowed ? netscan::TPing::reply : netscan::TPing::unavailable));
}

TEST_F(Discovery, ScanProbesGatheringHostsAndSkipsRunningOnesAndTheOwnName) {
  TNetz& h = host("127.0.0.2");
  int pumps = 0;
  const auto pump = [&] {
    ++pumps;
    step();
  };
  TFoundGames found;
  // Only the own name: nothing probed, no frame waited for.
  netscan::scanlan(found, {"ownname"}, h.boundport(), 6000, "ownname", searcher, pump, nullptr);
  EXPECT_EQ(found.size(), 0u);
  EXPECT_EQ(pumps, 0);
  // A refused port, then the gathering host.
  netscan::scanlan(found, {"", "127.0.0.3", "127.0.0.2"}, h.boundport(), 3000, "ownname", searcher, pump, nullptr);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found.addresses[0], "127.0.0.2");
  EXPECT_EQ(found.descriptions[0], NetGameInterface::gamedescription(h.rulestext));
  // A cancelled scan stops before its next host.
  netscan::scanlan(found, {"127.0.0.2"}, h.boundport(), 3000, "ownname", searcher, pump, [] { return true; });
  EXPECT_EQ(found.size(), 0u);
  // Once the game runs its greeting says so: not listed.
  h.sendgamestart(0);
  netscan::scanlan(found, {"127.0.0.2"}, h.boundport(), 3000, "ownname", searcher, pump, nullptr);
  EXPECT_EQ(found.size(), 0u);
}

TEST_F(Discovery, ProbeTakesOnlyAGatheringHostsGreeting) {
  struct Case {
    const char* name;
    std::function<NetzInterface::tNetMsg()> record;
    bool listed;
  };
  const auto greeting = [](int state) {
    NetzInterface::tNetMsg m;
    m.kind = NetzInterface::kInfoPush;
    m.subkind = 7;
    m.bytesA[0] = int8_t(state);
    m.payload = kRules;
    return m;
  };
  const std::vector<Case> cases = {
      {"gathering", [&] { return greeting(1); }, true},
      {"running", [&] { return greeting(2); }, false},
      {"broken rule text", [&] { auto m = greeting(1); m.payload = "12x"; return m; }, false},
      {"another record", [&] { auto m = greeting(1); m.subkind = 1; return m; }, false},
      {"damaged magic", [&] { auto m = greeting(1); m.magic2 = 1; return m; }, false},
  };
  for (const Case& c : cases) {
    nettest::RawHost raw;
    bool sent = false;
    const std::string d = netscan::probe("127.0.0.1", raw.port, 5000, [&] {
      if (!sent && raw.acceptone()) sent = raw.put(c.record());
      usleep(1000);
    });
    EXPECT_EQ(!d.empty(), c.listed) << c.name;
  }
  // A host that says nothing: empty after the time-out.
  nettest::RawHost silent;
  EXPECT_EQ(netscan::probe("127.0.0.1", silent.port, 200, [&] { silent.acceptone(); }), "");
}

}  // namespace
