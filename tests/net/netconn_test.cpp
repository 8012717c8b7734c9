// Host and clients over loopback in one process: the join handshake and the players' names,
// refusals, the relay of chat and moves, keep-alive and the silence close, kicks, and the
// network messages and status panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/central.h"
#include "core/envparam.h"
#include "net/netgameinterface.h"
#include "platform/sys/clock.h"
#include "platform/sys/log.h"
#include "tests/net/netpeers.h"

namespace {

using NetzInterface::TNetz;
using NetzInterface::tNetMsg;
using nettest::Peer;

class NetConn : public ::testing::Test {
 protected:
  void SetUp() override {
    central::resetworld();
    sys::clear_reports();
  }
  void TearDown() override {
    peers.clear();
    central::resetworld();
  }
  Peer& make(const std::string& name) {
    peers.push_back(std::make_unique<Peer>());
    Peer& p = *peers.back();
    p.net.gameidf = "schaf";
    p.net.bindaddress = "127.0.0.1";
    p.net.port = 0;
    p.net.setownplayer(0, name);
    return p;
  }
  Peer& host(const std::string& name = "Anna") {
    Peer& h = make(name);
    h.net.setownplayer(1, name);
    EXPECT_TRUE(h.net.starthost(1, false));
    EXPECT_GT(h.net.boundport(), 0);
    return h;
  }
  Peer& join(Peer& h, const std::string& name) {
    Peer& c = make(name);
    EXPECT_TRUE(c.net.connectclient(h.net.boundport(), "127.0.0.1", false));
    return c;
  }
  // A client that has its number.
  Peer& joined(Peer& h, const std::string& name) {
    Peer& c = join(h, name);
    EXPECT_TRUE(until([&] { return c.net.ownplayer() >= 1; })) << name;
    return c;
  }
  void step() {
    for (auto& p : peers) p->net.perframe();
  }
  bool until(const std::function<bool()>& done, int ms = 20000) { return nettest::waitfor([this] { step(); }, done, ms); }
  static int named(TNetz& n) {
    int k = 0;
    for (int p = 1; p <= 8; ++p) k += !n.slot(p).name.empty();
    return k;
  }
  static bool reported(const std::string& part) {
    for (const std::string& r : sys::recent_reports())
      if (r.find(part) != std::string::npos) return true;
    return false;
  }
  std::vector<std::unique_ptr<Peer>> peers;
};

TEST_F(NetConn, JoinGivesNumbersInOrderAndEveryProgramKnowsEveryPlayer) {
  Peer& h = host("Anna");
  Peer& b = joined(h, "Bert");
  Peer& c = joined(h, "Cilli");
  EXPECT_EQ(b.net.ownplayer(), 2);
  EXPECT_EQ(c.net.ownplayer(), 3);
  ASSERT_TRUE(until([&] { return named(b.net) == 3 && named(c.net) == 3; }));
  for (TNetz* n : {&h.net, &b.net, &c.net}) {
    EXPECT_EQ(n->slot(1).name, "Anna");
    EXPECT_EQ(n->slot(2).name, "Bert");
    EXPECT_EQ(n->slot(3).name, "Cilli");
  }
  EXPECT_EQ(h.net.slot(1).state, 2);
  EXPECT_EQ(h.net.slot(2).state, 1);
  EXPECT_EQ(h.net.slot(3).state, 1);
  EXPECT_EQ(h.net.slot(4).state, 3);
  // The first client holds the substitute mark, the second does not.
  EXPECT_EQ(h.net.slot(2).substitute, 1);
  EXPECT_EQ(h.net.slot(3).substitute, 0);
  // The player information carries each program's own address.
  EXPECT_EQ(h.net.slot(2).address, "127.0.0.1");
  EXPECT_NE(std::find(b.links.events.begin(), b.links.events.end(), 1), b.links.events.end());
  EXPECT_EQ(h.net.countfreeseats(), 5);
}

TEST_F(NetConn, LeavingWhilePlayersGatherFreesTheSeatForTheNextJoin) {
  Peer& h = host();
  joined(h, "Bert").net.closeclient();
  ASSERT_TRUE(until([&] { return h.net.slot(2).state == 3; }));
  EXPECT_EQ(h.net.slot(2).name, "");
  Peer& c = joined(h, "Cilli");
  EXPECT_EQ(c.net.ownplayer(), 2);
}

// A join the host refuses: what the client shows, and the host's slots stay as they were.
struct Refusal {
  const char* name;
  std::function<void(TNetz& host, TNetz& client)> arrange;
  std::string label;  // in the join dialog's status label
  std::string box;    // in a box
};

class JoinRefusal : public NetConn, public ::testing::WithParamInterface<Refusal> {};

TEST_P(JoinRefusal, ClientIsToldAndClosesWhileTheHostKeepsItsSlots) {
  Peer& h = host();
  for (int p = 3; p <= 8; ++p) h.net.slot(p).state = 5;  // two seats in this game
  Peer& c = make("Cilli");
  GetParam().arrange(h.net, c.net);
  std::vector<uint8_t> before;
  for (int p = 1; p <= 8; ++p) before.push_back(h.net.slot(p).state);
  ASSERT_TRUE(c.net.connectclient(h.net.boundport(), "127.0.0.1", false));
  ASSERT_TRUE(until([&] { return !c.net.client(); }));
  EXPECT_EQ(c.net.ownplayer(), 0);
  EXPECT_EQ(c.net.statuslabel(), GetParam().label);
  if (GetParam().box.empty())
    EXPECT_TRUE(c.links.boxes.empty());
  else
    EXPECT_EQ(c.links.boxes, std::vector<std::string>{"<f_netzwerkspiel>|" + GetParam().box});
  ASSERT_TRUE(until([&] { return h.net.connections().empty(); }));
  for (int p = 1; p <= 8; ++p) EXPECT_EQ(h.net.slot(p).state, before[size_t(p - 1)]) << p;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JoinRefusal,
    ::testing::Values(
        Refusal{"Full", [](TNetz& h, TNetz&) { h.slot(2).state = 1; }, "<f_2>", ""},
        Refusal{"Running", [](TNetz& h, TNetz&) { h.sendgamestart(0); }, "<f_4>", ""},
        Refusal{"OtherGame", [](TNetz&, TNetz& c) { c.gameidf = "doppe"; }, "", "<f_3>"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NetConn, AssignSlotTakesFreeSeatsAndGivesDroppedOnesBackOnlyToTheirRejoiningPlayer) {
  Peer& h = make("Anna");
  h.net.resetslots();
  TNetz& n = h.net;
  struct Row {
    int wanted;
    bool rejoin;
    const char* name;
    int result;
  };
  const Row rows[] = {
      {5, false, "Bert", 5},   // the wanted seat is free
      {0, false, "Bert", 1},   // no wish: the first free seat
      {3, false, "Bert", 1},   // the wanted seat is dropped, no rejoin: the first free seat
      {3, true, "Bert", 0},    // a rejoin under another name gets nothing
      {3, true, "Xaver", 3},   // the dropped seat back to its player
      {9, true, "Xaver", 0},   // no seat beyond 8
      {-1, false, "Bert", 1},
  };
  for (const Row& r : rows) {
    for (int p = 1; p <= 8; ++p) n.slot(p).state = 3;
    n.slot(3).state = 4;
    n.slot(3).name = "Xaver";
    EXPECT_EQ(n.assignslot(r.wanted, r.rejoin, r.name), r.result) << r.wanted << r.rejoin << r.name;
    if (r.result) {
      EXPECT_EQ(n.slot(r.result).state, 1);
    }
  }
  for (int p = 1; p <= 8; ++p) n.slot(p).state = 5;
  EXPECT_EQ(n.assignslot(0, false, "Bert"), 0);
}

// A host that answers the join request with an accepting reply for another game.
TEST_F(NetConn, AcceptingReplyForAnotherGameClosesExceptInAnInternetGame) {
  for (const bool internet : {false, true}) {
    nettest::RawHost raw;
    Peer& c = make("Cilli");
    c.net.internet = internet;
    ASSERT_TRUE(raw.connect(c.net));
    tNetMsg r;
    NetzInterface::initmsg(r, 1, "Anna");
    r.kind = NetzInterface::kJoinResp;
    r.subkind = 1;
    r.addressing = NetzInterface::tosocket;
    r.bytesA[0] = 4;
    r.tag = "doppe";
    ASSERT_TRUE(raw.put(r));
    if (internet) {
      ASSERT_TRUE(until([&] { return c.net.ownplayer() == 4; }));
      EXPECT_TRUE(c.net.client());
      EXPECT_TRUE(c.links.boxes.empty());
      // A second reply answers no request: it cannot change the own number.
      sys::clear_reports();
      r.bytesA[0] = 6;
      ASSERT_TRUE(raw.put(r));
      ASSERT_TRUE(until([&] { return reported("Antwort ohne Teilnahmeanfrage"); }));
      EXPECT_EQ(c.net.ownplayer(), 4);
    } else {
      ASSERT_TRUE(until([&] { return !c.net.client(); }));
      EXPECT_EQ(c.net.ownplayer(), 0);
      EXPECT_EQ(c.links.boxes, std::vector<std::string>{"<f_netzwerkspiel>|<f_3>"});
    }
    peers.clear();
  }
}

TEST_F(NetConn, ChatLineComesBackToItsSenderThroughTheHost) {
  Peer& h = host("Anna");
  Peer& b = joined(h, "Bert");
  Peer& c = joined(h, "Cilli");
  ASSERT_TRUE(b.net.sendchat("Servus"));
  EXPECT_TRUE(b.net.chatlines().empty());  // shown only once the host relays it
  ASSERT_TRUE(until([&] { return !b.net.chatlines().empty() && !c.net.chatlines().empty(); }));
  EXPECT_EQ(b.net.chatlines(), std::vector<std::string>{"Bert: Servus"});
  EXPECT_EQ(c.net.chatlines(), std::vector<std::string>{"Bert: Servus"});
  EXPECT_EQ(h.net.chatlines(), std::vector<std::string>{"Bert: Servus"});
  // The host's own line shows at once and reaches everyone.
  h.net.sendchat("Grüß Gott");
  EXPECT_EQ(h.net.chatlines().back(), "Anna: Grüß Gott");
  ASSERT_TRUE(until([&] { return b.net.chatlines().size() == 2 && c.net.chatlines().size() == 2; }));
  // A "/" text is never sent and does nothing here (the developer's words are the chat
  // line's, net/netroom.h).
  EXPECT_FALSE(c.net.sendchat("/2"));
  EXPECT_FALSE(c.net.sendchat("/1"));
  EXPECT_TRUE(c.net.client());
  h.net.sendchat("Pfiat di");
  ASSERT_TRUE(until([&] { return c.net.chatlines().size() == 3; }));
  EXPECT_EQ(c.net.chatlines().back(), "Anna: Pfiat di");
}

TEST_F(NetConn, ClientMoveReachesTheHostsInQueueAndTheOtherClientsNotItsSender) {
  Peer& h = host("Anna");
  Peer& b = joined(h, "Bert");
  Peer& c = joined(h, "Cilli");
  b.net.sendmove(0, 1, 5, nullptr);
  ASSERT_TRUE(until([&] { return h.net.hasinput(); }));
  // The others get it once the host's rules have taken it: the host passes it on.
  central::TNetMove taken;
  ASSERT_TRUE(h.net.popinput(taken));
  h.net.relaymove(2, central::netcodetoaction(taken.subkind), taken.res_i, taken.res_ii, nullptr);
  ASSERT_TRUE(until([&] { return c.net.hasinput(); }));
  central::TNetMove relayed;
  ASSERT_TRUE(c.net.popinput(relayed));
  for (const central::TNetMove& m : {taken, relayed}) {
    EXPECT_EQ(m.subkind, 1);
    EXPECT_EQ(m.res_i, 1);
    EXPECT_EQ(m.res_ii, 5);
    EXPECT_EQ(m.senderseat, 2);
    EXPECT_FALSE(m.fromhost);
  }
  EXPECT_FALSE(h.net.hasinput());
  EXPECT_FALSE(c.net.hasinput());
  // The host's own move goes to every client.
  h.net.sendmove(2, 7, 0, nullptr);
  ASSERT_TRUE(until([&] { return b.net.hasinput() && c.net.hasinput(); }));
  central::TNetMove m;
  ASSERT_TRUE(b.net.popinput(m));
  EXPECT_EQ(m.senderseat, 1);
  EXPECT_EQ(m.res_i, 7);
  step();
  EXPECT_FALSE(h.net.hasinput());
}

TEST_F(NetConn, ClientKeepsAliveAndTheHostClosesASilentOneInARunningGame) {
  Peer& h = host("Anna");
  Peer& b = joined(h, "Bert");
  Peer& c = joined(h, "Cilli");
  for (TNetz* n : {&h.net, &b.net, &c.net}) {
    n->limits.keepalive = 50;
    n->limits.silence = 600;
  }
  h.net.sendgamestart(0);
  ASSERT_TRUE(until([&] { return b.net.connstate() == 2 && c.net.connstate() == 2; }));
  // Cilli's program stops (never stepped again): the host drops her seat, Bert's stays.
  auto stepping = [&] {
    h.net.perframe();
    b.net.perframe();
  };
  ASSERT_TRUE(nettest::waitfor(stepping, [&] { return h.net.slot(3).state == 4; }));
  EXPECT_EQ(h.net.slot(2).state, 1);
  EXPECT_TRUE(reported("Verbindung mit Cilli GEKICKT"));
  EXPECT_FALSE(reported("Verbindung mit Bert GEKICKT"));
  // Bert hears of it: the seat counts as dropped there too.
  ASSERT_TRUE(nettest::waitfor(stepping, [&] { return b.net.slot(3).state == 4; }));
  // Bert's refreshes keep him in over several silence limits.
  EXPECT_FALSE(nettest::waitfor(stepping, [&] { return h.net.slot(2).state != 1; }, 2000));
}

TEST_F(NetConn, KickedClientIsToldLeavesAndItsSeatIsClosed) {
  Peer& h = host("Anna");
  Peer& b = joined(h, "Bert");
  Peer& c = joined(h, "Cilli");
  ASSERT_TRUE(h.net.kickplayer(2));
  ASSERT_TRUE(until([&] { return !b.net.client(); }));
  EXPECT_EQ(b.links.boxes, std::vector<std::string>{"<f_netzwerkspiel>|<f_7>"});
  EXPECT_EQ(h.net.slot(2).state, 5);
  EXPECT_TRUE(c.net.client());
  EXPECT_TRUE(c.links.boxes.empty());
  // The host's own seat cannot be kicked.
  EXPECT_FALSE(h.net.kickplayer(1));
}

TEST_F(NetConn, LostHostIsTheClientsDisconnect) {
  // In a relay-server game the session ends with the connection.
  Peer& h = host("Anna");
  Peer& b = joined(h, "Bert");
  b.net.relayserver = true;
  h.net.closeserver();
  ASSERT_TRUE(until([&] { return !b.net.client(); }));
  EXPECT_FALSE(b.net.hosting());
  EXPECT_EQ(b.links.boxes, std::vector<std::string>{"<f_netzwerkspiel>|<f_1s>"});
  EXPECT_NE(std::find(b.links.events.begin(), b.links.events.end(), 3), b.links.events.end());
}

TEST_F(NetConn, LostHostOfALocalGameIsReplacedByTheMarkedClient) {
  Peer& h = host("Anna");
  Peer& b = joined(h, "Bert");
  h.net.closeserver();
  ASSERT_TRUE(until([&] { return b.net.hosting(); }));
  EXPECT_EQ(b.net.waitphase(), 1);
  EXPECT_EQ(b.net.ownplayer(), 2);
  EXPECT_TRUE(b.links.boxes.empty());
}

TEST_F(NetConn, RefusedConnectionIsMessage101InTheStatusLabel) {
  int port = 0;
  {
    nettest::RawHost closed;  // a port nobody listens on once this closes
    port = closed.port;
  }
  Peer& c = make("Cilli");
  ASSERT_TRUE(c.net.connectclient(port, "127.0.0.1", false));
  ASSERT_TRUE(until([&] { return !c.net.client(); }));
  EXPECT_EQ(c.net.statuslabel(), "<f_101>");
  EXPECT_TRUE(c.links.boxes.empty());
}

// --- network messages and the status panel -------------------------------------------------------

TEST_F(NetConn, NetworkMessagesGoToABoxTheStatusLabelOrNowhere) {
  struct Row {
    int code;
    bool relay;
    std::string box;
    std::string label;
  };
  const Row rows[] = {
      {1, false, "<f_1>", ""},        {1, true, "<f_1s>", ""},       {2, false, "", "<f_2>"},
      {2, true, "<f_2s>", ""},        {3, false, "<f_3>", ""},       {4, false, "", "<f_4>"},
      {4, true, "<f_4h>", ""},        {5, false, "<f_5>", ""},       {6, false, "<f_6>", ""},
      {7, false, "<f_7>", ""},        {8, false, "", ""},            {10, false, "<f_8>", ""},
      {11, false, "<f_99>", ""},      {101, false, "", "<f_101>"},   {103, false, "", "<f_103>"},
      {102, false, "", "<f_102>"},    {999, false, "", ""},
  };
  for (const Row& r : rows) {
    Peer& p = make("Anna");
    p.net.relayserver = r.relay;
    p.net.showerror(r.code);
    const std::string title = "<f_netzwerkspiel>|";
    EXPECT_EQ(p.links.boxes, r.box.empty() ? std::vector<std::string>{} : std::vector<std::string>{title + r.box})
        << r.code << " " << r.relay;
    EXPECT_EQ(p.net.statuslabel(), r.label) << r.code;
    peers.clear();
  }
}

TEST_F(NetConn, Message102ShowsOnlyWhenNoStatusWasPutAfterTheLastConnectingNotice) {
  Peer& p = make("Anna");
  p.net.showerror(2);
  p.net.showerror(102);
  EXPECT_EQ(p.net.statuslabel(), "<f_2>");
  p.net.showconnecting();
  p.net.showerror(102);
  EXPECT_EQ(p.net.statuslabel(), "<f_102>");
}

TEST_F(NetConn, StatusPanelShowsSlotsOnlyInARelayGame) {
  Peer& p = make("Vroni");
  TNetz& n = p.net;
  n.resetslots();
  n.setownplayer(3, "Vroni");
  n.slot(3).substitute = 1;
  n.slot(3).state = 1;
  n.slot(1).state = 2;
  n.synccomplete = 1;
  n.buildstatuspanel();
  EXPECT_EQ(n.statuspanel(), "CHECKER:\rNO-Error\r..\r");
  n.relayserver = true;
  n.buildstatuspanel();
  EXPECT_EQ(n.statuspanel().rfind("[Client(E) .3] syncs:1\r\r", 0), 0u) << n.statuspanel();
  EXPECT_NE(n.statuspanel().find("\r.1(1) host"), std::string::npos);
  EXPECT_NE(n.statuspanel().find("\r.3(3) client (E)"), std::string::npos);
  EXPECT_NE(n.statuspanel().find("\r.4(4) \r"), std::string::npos);
  // Without a connection this program does not act as host.
  EXPECT_NE(n.statuspanel().find("\rnochef.\r"), std::string::npos);
  n.setdiagnostics("x");
  EXPECT_EQ(n.overlay().rfind("x\r\r[Client(E)", 0), 0u);
}

}  // namespace

namespace {

TEST_F(NetConn, DroppedSeatQueriesSkipSeatOneAndCanAskForSilence) {
  Peer& h = host("Anna");
  TNetz& n = h.net;
  // A clock of the test's own: early in a run the real one may not have reached 6 s yet.
  uint64_t clock = 100000;
  h.links.clock = &clock;
  n.slot(2).state = 4;
  n.slot(2).lastmessage = clock;
  EXPECT_TRUE(n.isseatdropped(2, false, false));
  EXPECT_FALSE(n.isseatdropped(2, false, true));  // heard from within 5 s
  clock += 6000;
  EXPECT_TRUE(n.isseatdropped(2, false, true));
  EXPECT_TRUE(n.isseatdropped(9, false, false));  // beyond the slots
  n.slot(1).state = 4;
  EXPECT_TRUE(n.isseatdropped(1, false, false));
  EXPECT_FALSE(n.isseatdropped(1, true, false));
  EXPECT_FALSE(n.isseatdropped(3, false, false));
}

TEST_F(NetConn, QueriesOverTheSlots) {
  Peer& h = host("Anna");
  TNetz& n = h.net;
  n.slot(3).state = 1;
  n.slot(5).state = 5;
  EXPECT_EQ(n.countfreeseats(), 5);
  EXPECT_EQ(n.hostplayer(), 1);
  EXPECT_TRUE(n.isactinghost());
  EXPECT_TRUE(n.isnetseat(1));
  EXPECT_TRUE(n.isnetseat(3));
  EXPECT_FALSE(n.isnetseat(5));
  EXPECT_FALSE(n.allhumansready());
  n.slot(1).ready = n.slot(3).ready = 1;
  EXPECT_TRUE(n.allhumansready());
  // In a relay game the lowest connected client of 1..7 is the host.
  n.relayserver = true;
  EXPECT_EQ(n.hostplayer(), 3);
  n.slot(3).state = 3;
  EXPECT_EQ(n.hostplayer(), 8);
  // The first connected client holds the substitute mark, and keeps it.
  n.relayserver = false;
  n.slot(4).state = 1;
  n.slot(6).state = 1;
  EXPECT_TRUE(n.electsubstitute());
  EXPECT_EQ(n.slot(4).substitute, 1);
  EXPECT_FALSE(n.electsubstitute());
  EXPECT_EQ(n.slot(6).substitute, 0);
}

}  // namespace

namespace {

// The program's event handler may end the session while a record is being handled.
TEST_F(NetConn, HostClosingFromItsEventHandlerMidRecordEndsTheSessionCleanly) {
  Peer& h = host("Anna");
  h.links.onevent = [&](int event) {
    if (event == 2 && h.net.slot(2).name == "Bert") h.net.closeserver();
  };
  Peer& b = join(h, "Bert");
  ASSERT_TRUE(until([&] { return !h.net.hosting() && !b.net.client(); }));
  EXPECT_TRUE(h.net.connections().empty());
  // Bert had joined: he carries on as the substitute host, with nothing to report.
  EXPECT_TRUE(b.net.hosting());
  EXPECT_TRUE(b.links.boxes.empty());
}

}  // namespace

// The relay played by hand: it reads what the program sent it.
struct HandRelay {
  nettest::RawHost host;
  std::string pending;
  std::vector<tNetMsg> got;
  bool has(uint8_t kind, int8_t subkind) {
    char buf[4096];
    pollfd p{host.fd, POLLIN, 0};
    while (poll(&p, 1, 0) > 0) {
      const ssize_t n = recv(host.fd, buf, sizeof buf, 0);
      if (n <= 0) break;
      pending.append(buf, size_t(n));
    }
    for (; pending.size() >= NetzInterface::msgbytes; pending.erase(0, NetzInterface::msgbytes)) {
      tNetMsg m;
      if (NetzInterface::decodemsg(pending.substr(0, NetzInterface::msgbytes), m)) got.push_back(m);
    }
    return std::any_of(got.begin(), got.end(), [&](const tNetMsg& m) { return m.kind == kind && m.subkind == subkind; });
  }
};

// A program of a relay game with the relay played by hand: what it takes as the host's comes
// from the relay itself (origin 0) or from the lowest connected player; a player speaks only
// for itself; the relay's rules request is answered.
TEST_F(NetConn, RelayGameTakesTheHostsKindsOnlyFromTheActingHost) {
  HandRelay hand;
  nettest::RawHost& relay = hand.host;
  Peer& c = make("Cilli");
  c.net.relayserver = c.net.internet = true;
  c.net.sessiona = 1;
  c.net.sessionb = 7;
  ASSERT_TRUE(relay.connect(c.net));
  std::vector<tNetMsg>& got = hand.got;
  const auto sent = [&](uint8_t kind, int8_t subkind) { return until([&] { return hand.has(kind, subkind); }, 3000); };
  // The join request carries the session values.
  ASSERT_TRUE(sent(NetzInterface::kJoinReq, 0));
  EXPECT_EQ(got.front().value1, 1);
  EXPECT_EQ(got.front().value2, 7);
  const auto record = [](uint8_t kind, int8_t subkind, uint8_t origin) {
    tNetMsg m;
    NetzInterface::initmsg(m);
    m.kind = kind;
    m.subkind = subkind;
    m.origin = origin;
    m.addressing = NetzInterface::toall;
    m.tag.clear();
    return m;
  };
  tNetMsg r = record(NetzInterface::kJoinResp, 1, 4);
  r.bytesA[0] = 3;
  ASSERT_TRUE(relay.put(r));
  ASSERT_TRUE(until([&] { return c.net.ownplayer() == 3; }));
  // The rules request: players 1 and 3 are connected; player 3 answers with its information
  // and, not acting as host, without the rules.
  got.clear();
  tNetMsg ask = record(NetzInterface::kInfoPush, 1, 0);
  ask.bytesA[0] = 7;
  ask.payload = "000000000" "200" "400" "200" "100" "500" "500" "500" "500";
  ASSERT_TRUE(relay.put(ask));
  ASSERT_TRUE(sent(NetzInterface::kInfoPush, 2));
  EXPECT_EQ(c.net.slot(1).state, 1);
  EXPECT_EQ(c.net.hostplayer(), 1);
  EXPECT_FALSE(c.net.isactinghost());
  EXPECT_FALSE(std::any_of(got.begin(), got.end(), [](const tNetMsg& m) { return m.kind == NetzInterface::kInfoPush && m.subkind == 1; }));
  EXPECT_FALSE(c.net.kickplayer(1));  // only the acting host kicks
  // The game start from player 2, who is not the acting host, is refused; from player 1 it
  // is taken.
  sys::clear_reports();
  ASSERT_TRUE(relay.put(record(NetzInterface::kStatusPush, 2, 2)));
  ASSERT_TRUE(until([&] { return reported("nur vom Spielleiter"); }, 3000));
  EXPECT_EQ(c.net.connstate(), 1);
  ASSERT_TRUE(relay.put(record(NetzInterface::kStatusPush, 2, 1)));
  ASSERT_TRUE(until([&] { return c.net.connstate() == 2; }, 3000));
  // A move is its sender's own: one for another player is refused. The acting host's move is
  // marked as the host's when it arrives.
  sys::clear_reports();
  tNetMsg move = record(NetzInterface::kInput, 2, 4);
  move.bytesA[0] = 1;
  ASSERT_TRUE(relay.put(move));
  ASSERT_TRUE(until([&] { return reported("Spielernummer 1"); }, 3000));
  EXPECT_FALSE(c.net.hasinput());
  move.origin = 1;
  ASSERT_TRUE(relay.put(move));
  ASSERT_TRUE(until([&] { return c.net.hasinput(); }, 3000));
  central::TNetMove taken;
  ASSERT_TRUE(c.net.popinput(taken));
  EXPECT_TRUE(taken.fromhost);
  // The lost relay ends the session: no substitute, the message of a lost game server.
  close(relay.fd);
  relay.fd = -1;
  ASSERT_TRUE(until([&] { return !c.net.client(); }, 3000));
  EXPECT_FALSE(c.net.hosting());
  EXPECT_EQ(c.links.boxes.back(), "<f_internetspiel>|<f_1s>");
}

// The acting host of a relay game answers the rules request with its rules and kicks through
// the relay: the kick goes to everyone, and only the player it names takes it.
TEST_F(NetConn, RelayActingHostSendsTheRulesAndKicksThroughTheRelay) {
  HandRelay hand;
  nettest::RawHost& relay = hand.host;
  Peer& a = make("Anna");
  a.net.relayserver = a.net.internet = true;
  ASSERT_TRUE(relay.connect(a.net));
  std::vector<tNetMsg>& got = hand.got;
  const auto sent = [&](uint8_t kind, int8_t subkind) { return until([&] { return hand.has(kind, subkind); }, 3000); };
  tNetMsg r;
  NetzInterface::initmsg(r);
  r.kind = NetzInterface::kJoinResp;
  r.subkind = 1;
  r.origin = 4;
  r.bytesA[0] = 1;
  ASSERT_TRUE(relay.put(r));
  ASSERT_TRUE(until([&] { return a.net.ownplayer() == 1; }));
  tNetMsg ask;
  NetzInterface::initmsg(ask);
  ask.kind = NetzInterface::kInfoPush;
  ask.subkind = 1;
  ask.origin = 0;
  ask.addressing = NetzInterface::toall;
  ask.bytesA[0] = 7;
  ask.tag.clear();
  ask.payload = "000000000" "200" "200" "400" "400" "400" "400" "400" "400";
  ASSERT_TRUE(relay.put(ask));
  ASSERT_TRUE(sent(NetzInterface::kInfoPush, 1));
  EXPECT_TRUE(a.net.isactinghost());
  EXPECT_EQ(a.net.slot(2).state, 1);
  got.clear();
  ASSERT_TRUE(a.net.kickplayer(2));
  ASSERT_TRUE(sent(NetzInterface::kInfoPush, 6));
  EXPECT_EQ(got.back().value1, 2);
  EXPECT_EQ(got.back().addressing, NetzInterface::toall);
  EXPECT_EQ(a.net.slot(2).state, 5);
  EXPECT_TRUE(a.net.client());
}

// Sent away from the whole server by the relay: the player is asked once whether to read the
// terms of use; Yes opens them (the help topic "eula"), No opens nothing. The session ends.
TEST_F(NetConn, AKickFromTheServerAsksForTheTermsOfUseAndYesOpensThem) {
  for (const int answer : {6, 7}) {
    SCOPED_TRACE(answer);
    HandRelay hand;
    Peer& c = make("Cilli");
    c.net.relayserver = c.net.internet = true;
    c.links.answer = answer;
    ASSERT_TRUE(hand.host.connect(c.net));
    tNetMsg r;
    NetzInterface::initmsg(r);
    r.kind = NetzInterface::kJoinResp;
    r.subkind = 1;
    r.origin = 4;
    r.bytesA[0] = 2;
    ASSERT_TRUE(hand.host.put(r));
    ASSERT_TRUE(until([&] { return c.net.ownplayer() == 2; }));
    tNetMsg kick;
    NetzInterface::initmsg(kick);
    kick.kind = NetzInterface::kInfoPush;
    kick.subkind = 6;
    kick.origin = 0;
    kick.addressing = NetzInterface::toall;
    kick.value1 = 2;
    kick.payload = "You have been kicked from the server.";
    ASSERT_TRUE(hand.host.put(kick));
    ASSERT_TRUE(hand.host.put(kick));
    ASSERT_TRUE(until([&] { return !c.links.messages.empty() && !c.net.client(); }, 3000));
    EXPECT_EQ(c.links.messages, std::vector<int>{39});
    EXPECT_EQ(c.links.helps, answer == 6 ? std::vector<std::string>{"eula"} : std::vector<std::string>{});
    EXPECT_TRUE(c.net.banned);
  }
}

// The pace of a relay game comes from the relay itself or the acting host, in range, and only
// where the server's variant sets one.
TEST_F(NetConn, RelayPaceComesFromTheRelayOrTheActingHost) {
  struct Case {
    int variant, origin, speed;
    int8_t derive;
    int wantspeed;
    bool derived;
  };
  const Case cases[] = {
      {0, 0, 5, 1, 5, true},    // the relay: taken, speeds derived
      {0, 1, 2, 0, 2, false},   // the acting host: taken, nothing derived
      {0, 3, 5, 1, 3, false},   // another player: nothing
      {3, 0, 5, 1, 3, false},   // a server without host pace: nothing
      {0, 0, 9, 1, 3, true},    // out of range: the class stays, the speeds follow it
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.variant) + "/" + std::to_string(k.origin) + "/" + std::to_string(k.speed));
    envparam() = TEnvParam{};
    HandRelay hand;
    Peer& c = make("Cilli");
    c.net.relayserver = c.net.internet = true;
    c.net.relayvariant = k.variant;
    ASSERT_TRUE(hand.host.connect(c.net));
    tNetMsg r;
    NetzInterface::initmsg(r);
    r.kind = NetzInterface::kJoinResp;
    r.subkind = 1;
    r.bytesA[0] = 2;
    ASSERT_TRUE(hand.host.put(r));
    ASSERT_TRUE(until([&] { return c.net.ownplayer() == 2; }));
    c.net.slot(1).state = 1;  // player 1 acts as host
    tNetMsg pace;
    NetzInterface::initmsg(pace);
    pace.kind = NetzInterface::kRefresh;
    pace.subkind = 1;
    pace.origin = uint8_t(k.origin);
    pace.addressing = NetzInterface::toall;
    pace.payload = "REFRESHMSG";
    pace.bytesB[0] = 1;
    pace.bytesA[3] = int8_t(k.speed);
    pace.bytesA[7] = k.derive;
    ASSERT_TRUE(hand.host.put(pace));
    // Then a chat line from player 1: once it is there, the pace record was handled.
    tNetMsg chat;
    NetzInterface::initmsg(chat);
    chat.kind = NetzInterface::kChat;
    chat.origin = 1;
    chat.addressing = NetzInterface::toall;
    chat.payload = "weiter";
    ASSERT_TRUE(hand.host.put(chat));
    ASSERT_TRUE(until([&] { return !c.net.chatlines().empty(); }, 3000));
    EXPECT_EQ(envparam().speed, k.wantspeed);
    EXPECT_EQ(envparam().cardspeed != 0, k.derived);
    peers.clear();
  }
  envparam() = TEnvParam{};
}
