// The start-of-game barrier of a network match on loopback: host and clients in one process,
// the host's barrier stepping all of them. The seat check, the state comparison and the talon
// hand-over, with the cases that tell programs out of step apart from programs in step.
#include "net/netsync.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/central.h"
#include "core/glu.h"
#include "core/gtool.h"
#include "net/netgameinterface.h"
#include "net/netrules.h"
#include "platform/sys/log.h"
#include "tests/core/turntest.h"
#include "tests/net/netpeers.h"
#include "tests/support/outsidefakes.h"

namespace {

using namespace NetzInterface;
using nettest::Peer;

// A 32-card deck on the talon, shuffled by the game's random numbers.
void deck32() {
  typen::TSpieler& talon = glu::stacks()[11];
  talon.anz = 32;
  for (int i = 1; i <= 32; ++i) talon.slot[i].card = typen::TCard{uint8_t((i - 1) % 8 + 1), uint8_t((i - 1) / 8 + 1), 0};
  gtool::shufflestack(talon);
}

bool logged(const TNetz& n, const std::string& line) {
  for (const std::string& l : n.logged())
    if (l == line) return true;
  return false;
}

class NetSync : public ::testing::Test {
 protected:
  void SetUp() override {
    central::resetworld();
    sys::clear_reports();
    NetGameInterface::setdeckbuilder(central::gidschafkopf, deck32);
    central::cg().gameid = central::gidschafkopf;
    central::cg().players = 3;
    for (const char* name : {"Anna", "Bert", "Cilli"}) {
      peers.push_back(std::make_unique<Peer>());
      TNetz& n = peers.back()->net;
      n.gameidf = "schaf";
      n.bindaddress = "127.0.0.1";
      n.port = 0;
      n.setownplayer(peers.size() == 1 ? 1 : 0, name);
      n.pump = [this] { step(); };
    }
    ASSERT_TRUE(net(0).starthost(1, false));
    for (int i = 1; i <= 2; ++i) {
      ASSERT_TRUE(net(i).connectclient(net(0).boundport(), "127.0.0.1", false));
      ASSERT_TRUE(until([&] { return net(i).ownplayer() == i + 1 && net(0).slot(i + 1).state == 1; }));
    }
    session = std::make_unique<testsupport::Net>();
    session->host = true;
    // The program's network port answers as one whose seats are the player numbers.
    central::netport() = std::make_unique<turntest::FakeNet>();
  }
  void TearDown() override {
    peers.clear();
    session.reset();
    NetGameInterface::setdeckbuilder(central::gidschafkopf, nullptr);
    central::resetworld();
  }
  TNetz& net(int i) { return peers[size_t(i)]->net; }
  Peer& peer(int i) { return *peers[size_t(i)]; }
  void step() {
    for (auto& p : peers) p->net.perframe();
  }
  bool until(const std::function<bool()>& done, int ms = 20000) { return nettest::waitfor([this] { step(); }, done, ms); }
  // A client that has entered its barrier for the running game and said it is ready.
  void clientready(int i, const std::string& text) {
    TNetz& c = net(i);
    c.ownsync = 1;
    c.statetext = text;
    c.slot(c.ownplayer()).statetext = text.substr(0, 32);
    c.intransfer = true;
    c.sendstatus(0);
  }

  std::unique_ptr<testsupport::Net> session;  // a network game runs
  std::vector<std::unique_ptr<Peer>> peers;
};

TEST_F(NetSync, ClientsReadyForTheSameGameGetTheHostsTalonBeforeItsReadyRecord) {
  const std::string text = NetGameInterface::statetext();
  clientready(1, text);
  clientready(2, text);
  // Each client's talon event shows whether the host's ready record had come before it.
  std::vector<int> readyattalon;
  for (int i = 1; i <= 2; ++i)
    peer(i).links.onevent = [this, i, &readyattalon](int e) {
      if (e == 11) readyattalon.push_back(net(i).synccomplete);
    };
  NetGameInterface::sendstate(net(0), true);
  const std::string hosttalon = NetGameInterface::stacktotext(11);
  EXPECT_EQ(net(0).ownsync, 0);
  EXPECT_EQ(net(0).synccomplete, 0);
  ASSERT_TRUE(until([&] { return net(1).synccomplete == 1 && net(2).synccomplete == 1; }));
  EXPECT_TRUE(net(1).talontaken);
  EXPECT_TRUE(net(2).talontaken);
  EXPECT_EQ(readyattalon, (std::vector<int>{0, 0}));
  // The clients built their own talon and replaced it with the host's order.
  EXPECT_EQ(NetGameInterface::stacktotext(11), hosttalon);
  EXPECT_EQ(net(0).refusedtalons + net(1).refusedtalons + net(2).refusedtalons, 0);
  // In the first game no mismatch is ever reported.
  EXPECT_TRUE(peer(0).links.messages.empty());
}

// A running game on a clock of the test's own, shared by all three programs.
class NetSyncClock : public NetSync {
 protected:
  void SetUp() override {
    NetSync::SetUp();
    clock = peer(0).links.now();
    begin = clock;
    for (int i = 0; i < 3; ++i) peer(i).links.clock = &clock;
    net(0).sendgamestart(0);
    ASSERT_TRUE(until([&] { return net(1).connstate() == 2 && net(2).connstate() == 2; }));
  }
  uint64_t clock = 0, begin = 0;
};

TEST_F(NetSyncClock, PlayerReadingTheResultListForMinutesIsWaitedFor) {
  const std::string text = NetGameInterface::statetext();
  clientready(1, text);
  // Player 3 stays on the result list for three minutes; its program is there all along and
  // keeps the connection alive.
  bool back = false;
  net(0).pump = [&] {
    clock += 100;
    step();
    if (!back && clock - begin >= 180000) {
      back = true;
      clientready(2, text);
    }
  };
  NetGameInterface::sendstate(net(0), true);
  EXPECT_TRUE(back);
  EXPECT_EQ(net(0).slot(2).state, 1);
  EXPECT_EQ(net(0).slot(3).state, 1);
  EXPECT_TRUE(until([&] { return net(2).synccomplete == 1 && net(2).talontaken; }));
  EXPECT_TRUE(net(2).client());
  EXPECT_TRUE(peer(2).links.boxes.empty());
}

TEST_F(NetSyncClock, HungProgramIsClosedByTheSilenceLimitItsSeatTakenOverAndItsPlayerTold) {
  clientready(1, NetGameInterface::statetext());
  // Player 3's program hangs: it reads and sends nothing.
  net(0).pump = [&] {
    clock += 100;
    net(0).perframe();
    net(1).perframe();
  };
  NetGameInterface::sendstate(net(0), true);
  EXPECT_GE(clock - begin, uint64_t(net(0).limits.silence));
  EXPECT_EQ(net(0).slot(3).state, 4);
  EXPECT_EQ(net(0).slot(2).state, 1);
  // The others learn it from the host's disconnect record.
  EXPECT_TRUE(until([&] { return net(1).slot(3).state == 4; }));
  EXPECT_TRUE(until([&] { return net(1).synccomplete == 1 && net(1).talontaken; }));
  // The hung program comes back to life: it is told that it dropped out and leaves the
  // network game, instead of going on alone as the substitute of a lost host.
  ASSERT_TRUE(until([&] { return !net(2).client(); }));
  EXPECT_FALSE(net(2).hosting());
  EXPECT_EQ(net(2).waitphase(), 0);
  EXPECT_EQ(peer(2).links.boxes, std::vector<std::string>{"<f_netzwerkspiel>|<f_ausgestiegen>"});
}

TEST_F(NetSync, ComputerOnSeatOneStillReportsReady) {
  testsupport::Switches autoplay;
  autoplay.computerplays = true;
  // What the host knows of player 2 while player 2 waits at its barrier (which ends with a
  // record that clears it again; the host never gets ready here, so the test lets the
  // barrier end once the host has seen it).
  int32_t seen = -1;
  net(1).pump = [&] {
    step();
    seen = std::max(seen, net(0).slot(2).syncvalue);
    if (seen == 1) net(1).synccomplete = 1;
  };
  NetGameInterface::sendstate(net(1), false);
  EXPECT_EQ(seen, 1);
}

// The host's seat check with one client (player 2) in every case.
struct SeatCase {
  const char* name;
  int32_t ownsync;
  const char* owntext;
  int32_t clientsync;
  const char* clienttext;
  int players;  // 1: the client's seat is not active
  bool insync;
  const char* logline;  // "" none
};

class NetSeatCheck : public NetSync, public ::testing::WithParamInterface<SeatCase> {};

TEST_P(NetSeatCheck, ComparesReadinessAndTheGameCounter) {
  const SeatCase& c = GetParam();
  TNetz& h = net(0);
  h.slot(3).state = 5;
  central::cg().players = c.players;
  h.ownsync = c.ownsync;
  h.slot(1).statetext = c.owntext;
  h.slot(2).syncvalue = c.clientsync;
  h.slot(2).statetext = c.clienttext;
  h.synccomplete = 0;
  EXPECT_EQ(NetGameInterface::checkseatsync(h), c.insync);
  EXPECT_EQ(h.synccomplete, c.insync ? 1 : 0);
  const std::string first = "\xdc" "berschneidung erster Art verhindert.";
  const std::string second = "\xdc" "berschneidung zweiter Art verhindert.";
  EXPECT_EQ(logged(h, first), std::string(c.logline) == "1");
  EXPECT_EQ(logged(h, second), std::string(c.logline) == "2");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NetSeatCheck,
    ::testing::Values(SeatCase{"Ready", 1, "3_21_204", 1, "3_21_204", 2, true, ""},
                      SeatCase{"ScoresMayDiffer", 1, "3_21_204", 1, "3_12_999", 2, true, ""},
                      SeatCase{"ClientNotReady", 1, "3_21_204", 0, "3_21_204", 2, false, ""},
                      SeatCase{"HostNotReady", 0, "3_21_204", 1, "3_21_204", 2, false, ""},
                      SeatCase{"ClientUnknown", 1, "3_21_204", -1, "", 2, false, ""},
                      SeatCase{"ClientReadyForAnotherGame", 1, "3_21_204", 1, "2_21_204", 2, false, "1"},
                      SeatCase{"TwoDigitCounterComparesThree", 1, "12_1_0", 1, "13_1_0", 2, false, "1"},
                      SeatCase{"TwoDigitCounterSame", 1, "12_1_0", 1, "12_2_5", 2, true, ""},
                      SeatCase{"InactiveSeatReadyForAnotherGame", 1, "3_21_204", 1, "4_21_204", 1, false, "2"},
                      SeatCase{"InactiveSeatReady", 1, "3_21_204", 1, "3_21_204", 1, true, ""},
                      SeatCase{"InactiveSeatNotReady", 1, "3_21_204", 0, "3_21_204", 1, false, ""}),
    [](const ::testing::TestParamInfo<SeatCase>& i) { return std::string(i.param.name); });

TEST_F(NetSync, HostReportsClientsWhoseStateDiffersFromTheSecondGameOn) {
  TNetz& h = net(0);
  const std::string own = "1_1_0-0-0_and_a_long_tail_beyond_32_characters";
  h.slot(1).statetext = own.substr(0, 32);
  auto peerstate = [&](int player, const std::string& text) {
    tNetMsg m;
    initmsg(m, player, "x");
    m.kind = kSynchronize;
    m.subkind = 1;
    m.value1 = player;
    m.bytesA[size_t(player)] = 1;
    m.payload = text;
    NetGameInterface::onstatus(h, m);
  };
  // Differing only after the 32nd character is no mismatch.
  peerstate(2, own.substr(0, 32) + "_something_else");
  peerstate(3, own);
  central::cg().gs.gamecount = 1;
  EXPECT_EQ(NetGameInterface::comparestates(h), 0);
  // A real difference in the first game is never reported.
  peerstate(3, "0_1_0-0-5");
  central::cg().gs.gamecount = 0;
  EXPECT_EQ(NetGameInterface::comparestates(h), 0);
  EXPECT_TRUE(peer(0).links.messages.empty());
  // From the second game on: message 30 and the block notice to every client.
  central::cg().gs.gamecount = 1;
  EXPECT_EQ(NetGameInterface::comparestates(h), 1);
  EXPECT_EQ(peer(0).links.messages, std::vector<int>{30});
  EXPECT_TRUE(logged(h, "CHECKSUM-ERROR!!!"));
  const auto blocknotice = [] {
    for (const std::string& r : sys::recent_reports())
      if (r.find("BLOCKMSG") != std::string::npos) return true;
    return false;
  };
  EXPECT_TRUE(until(blocknotice));
}

TEST_F(NetSync, StateRecordWithAnImpossibleSenderChangesNoSlot) {
  TNetz& h = net(0);
  for (int sender : {0, 9, -3, 1}) {
    tNetMsg m;
    initmsg(m, 2, "x");
    m.kind = kSynchronize;
    m.subkind = 1;
    m.value1 = sender;
    m.bytesA.fill(1);
    m.payload = "7_1_0";
    NetGameInterface::onstatus(h, m);
  }
  for (int p = 1; p <= 8; ++p) EXPECT_NE(h.slot(p).statetext, "7_1_0") << p;
}

// A talon text against the game's own deck: taken only while the barrier runs and only when
// it holds the same cards.
TEST_F(NetSync, TalonIsTakenOnlyDuringTheBarrierAndOnlyAsTheGamesOwnCards) {
  TNetz& c = net(1);
  deck32();
  const std::string good = NetGameInterface::stacktotext(11);
  std::string other = good;
  other[3] = other[4];  // one card twice, another missing
  std::string shortdeck = good;
  shortdeck.replace(0, 3, "031");
  shortdeck.pop_back();

  EXPECT_FALSE(NetGameInterface::taketalon(c, good));  // outside the barrier
  c.intransfer = true;
  EXPECT_FALSE(NetGameInterface::taketalon(c, other));
  EXPECT_FALSE(NetGameInterface::taketalon(c, shortdeck));
  EXPECT_FALSE(NetGameInterface::taketalon(c, "xyz"));
  EXPECT_FALSE(c.talontaken);
  EXPECT_EQ(c.refusedtalons, 4);
  EXPECT_EQ(peer(1).links.messages.size(), 4u);
  EXPECT_TRUE(NetGameInterface::taketalon(c, good));
  EXPECT_TRUE(c.talontaken);
  EXPECT_EQ(NetGameInterface::stacktotext(11), good);
}

}  // namespace
