// The substitute host on loopback: host and clients in one process, the host's loss played by
// closing its server. Who hosts next, who gets which number back, what is held back meanwhile
// and how long the new host waits.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/central.h"
#include "core/glu.h"
#include "net/netgameinterface.h"
#include "net/netsetup.h"
#include "platform/sys/log.h"
#include "tests/core/turntest.h"
#include "tests/net/netpeers.h"
#include "tests/support/outsidefakes.h"

namespace {

using namespace NetzInterface;
using nettest::Peer;

// One case of the host's loss, with the clients 2, 3 and 4 of host 1.
struct LossCase {
  const char* name;
  bool running;         // the game has started (else players are still gathered)
  bool dropfirst;       // client 2 leaves before the host is lost
  int newhost;          // the client that hosts next
  int rejoined;         // the number the last client (Dora) has on the new host afterwards (0: a
                        // free seat, not her old one)
  int moves;            // the moves Dora makes while she waits to reconnect
};

// A host with the clients Bert, Cilli and Dora on loopback, everybody known to everybody.
class NetLoss : public ::testing::Test {
 protected:
  void SetUp() override {
    central::resetworld();
    sys::clear_reports();
    session = std::make_unique<testsupport::Net>();
    session->host = true;
    central::netport() = std::make_unique<turntest::FakeNet>();
    central::cg().players = 4;
    for (const char* name : {"Anna", "Bert", "Cilli", "Dora"}) {
      peers.push_back(std::make_unique<Peer>());
      TNetz& n = peers.back()->net;
      n.gameidf = "schaf";
      n.bindaddress = "127.0.0.1";
      n.port = 0;
      n.limits.rejoinwait = 200;
      n.setownplayer(peers.size() == 1 ? 1 : 0, name);
    }
    ASSERT_TRUE(net(0).starthost(1, false));
    for (size_t i = 1; i < peers.size(); ++i) {
      net(int(i)).port = net(0).boundport();
      ASSERT_TRUE(net(int(i)).connectclient(0, "127.0.0.1", false));
      ASSERT_TRUE(until([&] { return net(int(i)).ownplayer() == int(i) + 1 && net(0).slot(int(i) + 1).state == 1; }));
    }
    // Everybody knows everybody, with the address the host saw.
    ASSERT_TRUE(until([&] {
      for (int i = 1; i <= 3; ++i)
        for (int p = 2; p <= 4; ++p)
          if (net(i).slot(p).address != "127.0.0.1" || net(i).slot(p).state != 1) return false;
      return true;
    }));
  }
  void TearDown() override {
    peers.clear();
    session.reset();
    central::resetworld();
  }
  TNetz& net(int i) { return peers[size_t(i)]->net; }
  void step() {
    for (auto& p : peers) p->net.perframe();
  }
  bool until(const std::function<bool()>& done, int ms = 20000) { return nettest::waitfor([this] { step(); }, done, ms); }

  std::unique_ptr<testsupport::Net> session;
  std::vector<std::unique_ptr<Peer>> peers;
};

class NetSubstitute : public NetLoss, public ::testing::WithParamInterface<LossCase> {};

TEST_P(NetSubstitute, TheMarkedClientHostsAndTheOthersRejoin) {
  const LossCase& c = GetParam();
  // Every program agrees on the mark: the first client to join.
  for (int i = 0; i <= 3; ++i) EXPECT_EQ(net(i).substitutenumber(), 2) << i;
  if (c.running) {
    net(0).sendgamestart(0);
    ASSERT_TRUE(until([&] { return net(1).connstate() == 2 && net(2).connstate() == 2 && net(3).connstate() == 2; }));
  }
  if (c.dropfirst) {
    net(1).quietclose = true;
    net(1).closeclient();
    // The host's disconnect record (running) or game information (gathering) moves the mark.
    ASSERT_TRUE(until([&] { return net(2).substitutenumber() == 3 && net(3).substitutenumber() == 3; }));
  }
  // The new host: its port is the old one, free again once the old host is gone.
  const int port = net(0).boundport();
  TNetz& next = net(c.newhost - 1);
  TNetz& dora = net(3);
  for (int i = 1; i <= 3; ++i) net(i).port = port;
  net(0).closeserver();
  ASSERT_TRUE(until([&] { return next.hosting() && next.waitphase() == 1; }));
  EXPECT_EQ(dora.waitphase(), 2);
  const auto phasestart = std::chrono::steady_clock::now();
  for (int k = 0; k < c.moves; ++k) dora.sendmove(0, 4, 2 + k, nullptr);
  EXPECT_EQ(dora.outqueue().count, c.moves);
  ASSERT_TRUE(until([&] { return dora.client() && dora.ownplayer() >= 1 && next.slot(dora.ownplayer()).state == 1; }));
  if (c.rejoined)
    EXPECT_EQ(dora.ownplayer(), c.rejoined);
  else
    EXPECT_GE(dora.ownplayer(), 5);
  EXPECT_EQ(dora.slot(c.newhost).state, 2);
  // Held on Dora's side until the new host took her back, then sent with her number, every
  // one of them in order (more than the in-queue holds: the rest waits in the network).
  for (int k = 0; k < c.moves; ++k) {
    ASSERT_TRUE(until([&] { return next.hasinput(); })) << k;
    central::TNetMove m;
    ASSERT_TRUE(next.popinput(m));
    EXPECT_EQ(m.res_ii, 2 + k);
  }
  // The new host ends its phase once everyone is back, long before its full length.
  ASSERT_TRUE(until([&] { return next.waitphase() == 0; }, 11000));
  const auto waited = std::chrono::steady_clock::now() - phasestart;
  EXPECT_LT(waited, std::chrono::milliseconds(6000));  // its full length is 12 s
  EXPECT_FALSE(next.iswaitphase());
  EXPECT_EQ(next.slot(1).state, 4);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NetSubstitute,
    ::testing::Values(LossCase{"RunningGameKeepsNumbers", true, false, 2, 4, 0},
                      LossCase{"ElectionAfterAnEarlierDrop", true, true, 3, 4, 0},
                      LossCase{"MoveDuringTheWaitArrivesAfterTheRejoin", true, false, 2, 4, 1},
                      LossCase{"SixtyMovesDuringTheWaitAllArrive", true, false, 2, 4, 60},
                      LossCase{"GatheringRejoinWithoutFlagTakesAFreeSeat", false, false, 2, 0, 0}),
    [](const ::testing::TestParamInfo<LossCase>& i) { return std::string(i.param.name); });

// A player whose connection ends in a running game right after a move: the host takes that
// move first (the player's own program played it), and only then gives the seat to the
// computer and tells the others; a move still queued when the game is over is stale, thrown
// away, and the seat goes to the computer then.
TEST_F(NetLoss, ALeaversLastMoveIsTakenBeforeTheComputerTakesTheSeat) {
  TNetz& host = net(0);
  host.sendgamestart(0);
  ASSERT_TRUE(until([&] { return net(1).connstate() == 2 && net(2).connstate() == 2 && net(3).connstate() == 2; }));
  for (const bool gameover : {false, true}) {
    const int leaver = gameover ? 4 : 3;
    TNetz& gone = net(leaver - 1);
    gone.sendmove(0, 4, 7, nullptr);
    ASSERT_TRUE(until([&] { return host.hasinput(); }));
    gone.quietclose = true;
    gone.closeclient();
    ASSERT_TRUE(until([&] { return host.slot(leaver).socket == -1; }));
    for (int i = 0; i < 10; ++i) step();
    EXPECT_EQ(host.slot(leaver).state, 1) << gameover;
    EXPECT_EQ(net(1).slot(leaver).state, 1) << gameover;
    if (gameover) {
      host.setgameover(true);
      step();
      EXPECT_FALSE(host.hasinput());
    } else {
      central::TNetMove m;
      ASSERT_TRUE(host.popinput(m));
      EXPECT_EQ(m.res_ii, 7);
    }
    ASSERT_TRUE(until([&] { return host.slot(leaver).state == 4 && net(1).slot(leaver).state == 4; })) << gameover;
  }
}

// The substitute finds its port taken (here by the test, on loopback): it says so and leaves
// the network game cleanly, neither hosting nor joined, the running game ended.
TEST_F(NetLoss, SubstituteThatCannotOpenItsServerSaysSoAndLeaves) {
  net(0).sendgamestart(0);
  ASSERT_TRUE(until([&] { return net(1).connstate() == 2 && net(2).connstate() == 2 && net(3).connstate() == 2; }));
  const int port = net(0).boundport();
  for (int i = 1; i <= 3; ++i) net(i).port = port;
  net(0).closeserver();
  // The old host's port, taken before the substitute sees the loss.
  const int blocker = socket(AF_INET, SOCK_STREAM, 0);
  const int on = 1;
  setsockopt(blocker, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  sockaddr_in sa{};
  sa.sin_family = AF_INET;
  sa.sin_port = htons(uint16_t(port));
  sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(bind(blocker, reinterpret_cast<sockaddr*>(&sa), sizeof sa), 0);
  ASSERT_EQ(listen(blocker, 4), 0);
  TNetz& bert = net(1);
  Peer& bertpeer = *peers[1];
  ASSERT_TRUE(until([&] { return !bert.client() && !bert.iswaitphase() && bert.connstate() == 0; }));
  EXPECT_FALSE(bert.hosting());
  EXPECT_EQ(bertpeer.links.boxes, std::vector<std::string>{"<f_netzwerkspiel>|<f_6>"});
  EXPECT_NE(std::find(bertpeer.links.events.begin(), bertpeer.links.events.end(), 7), bertpeer.links.events.end());
  bool said = false;
  for (const std::string& r : sys::recent_reports()) said = said || r.find("keinen Server") != std::string::npos;
  EXPECT_TRUE(said);
  // Nothing is left running: further frames change nothing.
  for (int i = 0; i < 20; ++i) bert.perframe();
  EXPECT_FALSE(bert.hosting() || bert.client());
  close(blocker);
}

// A move that went to the old host and died with it: after the rejoin the program that
// missed it takes it, once; the moves everybody took already come back and are passed over.
// A card goes over the wire as its place in the sorted hand: sent again after it has left the
// hand, it must still name the card played, not the one now in its slot.
struct LostMoveCase {
  const char* name;
  int mover;  // the program whose last move the old host swallowed: 1 Bert, the substitute; 3 Dora
  int taker;  // the program that must get it
  bool card;  // the lost move is a card of the mover's hand (else a button)
};

class NetLostMove : public NetLoss, public ::testing::WithParamInterface<LostMoveCase> {};

TEST_P(NetLostMove, ReachesTheProgramThatMissedItOnce) {
  const LostMoveCase& c = GetParam();
  net(0).sendgamestart(0);
  ASSERT_TRUE(until([&] { return net(1).connstate() == 2 && net(2).connstate() == 2 && net(3).connstate() == 2; }));
  // Everybody took the game's first two moves (Cilli's button, then Dora's selection and
  // button), the mover one more that reached nobody.
  for (int i = 0; i <= 3; ++i) {
    net(i).newgamemoves();
    net(i).notemove(3, central::mtbutton, 0, 11, nullptr);
    typen::THand none{};
    net(i).notemove(4, central::mtselection, 0, 0, &none);
    net(i).notemove(4, central::mtbutton, 0, 12, nullptr);
  }
  const int moverplayer = c.mover + 1;
  int expected = 13;
  if (c.card) {
    // The seat on turn holds three cards; it plays the one in its last slot, which the trick
    // then takes out of the hand.
    central::cg().gs.akspieler = 2;
    typen::TSpieler& hand = glu::stacks()[2];
    hand.anz = 3;
    hand.slot[1].card = typen::TCard{8, 4, 0};
    hand.slot[2].card = typen::TCard{2, 1, 0};
    hand.slot[3].card = typen::TCard{1, 3, 0};
    int stack = 0;
    expected = 3;
    NetGameInterface::cardtowire(stack, expected);
    net(c.mover).notemove(moverplayer, central::mtcard, 0, 3, nullptr);
    hand.anz = 2;
    int now = 3;
    NetGameInterface::cardtowire(stack, now);
    ASSERT_NE(now, expected) << "the fixture's hand must change the card's place";
  } else {
    net(c.mover).notemove(moverplayer, central::mtbutton, 0, 13, nullptr);
  }
  EXPECT_EQ(net(c.mover).gamemovecount(), 3);
  const int port = net(0).boundport();
  for (int i = 1; i <= 3; ++i) net(i).port = port;
  net(0).closeserver();
  TNetz& bert = net(1);
  ASSERT_TRUE(until([&] { return bert.hosting() && bert.waitphase() == 1; }));
  ASSERT_TRUE(until([&] { return bert.waitphase() == 0 && net(2).client() && net(3).client(); }, 15000));
  TNetz& taker = net(c.taker);
  ASSERT_TRUE(until([&] { return taker.hasinput(); }));
  // Let whatever else is under way arrive.
  for (int i = 0; i < 50; ++i) step();
  std::vector<int> got;
  central::TNetMove m;
  while (taker.popinput(m)) got.push_back(m.res_ii);
  EXPECT_EQ(got, std::vector<int>{expected});
  // Nobody else hears of a move twice either.
  for (int i = 1; i <= 3; ++i) {
    if (i == c.taker) continue;
    while (net(i).popinput(m)) EXPECT_EQ(m.res_ii, expected) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, NetLostMove,
                         ::testing::Values(LostMoveCase{"TheSubstitutesOwnMove", 1, 3, false},
                                           LostMoveCase{"AClientsMoveReachesTheNewHost", 3, 1, false},
                                           LostMoveCase{"TheSubstitutesCardAfterItLeftTheHand", 1, 3, true},
                                           LostMoveCase{"AClientsCardAfterItLeftTheHand", 3, 1, true}),
                         [](const ::testing::TestParamInfo<LostMoveCase>& i) { return std::string(i.param.name); });

// The events of a running network game that this side acts on.
class NetEvents : public ::testing::Test {
 protected:
  void SetUp() override {
    central::resetworld();
    session = std::make_unique<testsupport::Net>();
    session->client = true;
    central::netport() = std::make_unique<turntest::FakeNet>();
    central::cg().players = 4;
    peer.net.setownplayer(2, "Bert");
    peer.net.slot(1).state = 2;
    peer.net.slot(3).state = 1;
  }
  void TearDown() override {
    session.reset();
    central::resetworld();
  }
  std::unique_ptr<testsupport::Net> session;
  Peer peer;
};

TEST_F(NetEvents, AbortedConnectionEndsOnlyAStartedGame) {
  TNetz& n = peer.net;
  NetGameInterface::onnetevent(n, 14, "");
  EXPECT_FALSE(n.ended());
  EXPECT_EQ(n.slot(1).state, 2);
  EXPECT_TRUE(peer.links.messages.empty());
  n.netstarted = true;
  NetGameInterface::onnetevent(n, 14, "");
  EXPECT_TRUE(n.ended());
  EXPECT_TRUE(n.gameover());
  EXPECT_EQ(n.slot(1).state, 4);
  EXPECT_EQ(n.slot(3).state, 4);
  EXPECT_EQ(peer.links.messages, std::vector<int>{32});
}

TEST_F(NetEvents, DeferredTurnTimerStartsOnlyForTheSeatOnTurn) {
  TNetz& n = peer.net;
  central::TGameState& g = central::cg().gs;
  central::cg().timelimit = 7;
  g.pending = 2;
  g.akspieler = 3;
  n.pusheventqueue(2, 42);
  NetGameInterface::onnetevent(n, 25, "");
  EXPECT_FALSE(n.turntimerrunning());
  EXPECT_TRUE(n.haseventqueue());  // kept for a later frame
  g.akspieler = 2;
  NetGameInterface::onnetevent(n, 25, "");
  EXPECT_TRUE(n.turntimerrunning());
  EXPECT_FALSE(n.haseventqueue());
  // 4.2 s, not the option's 60 s: the time counted where the turn began.
  EXPECT_NEAR(n.turntimeleft() * 4200, 4200, 300);
}

}  // namespace
