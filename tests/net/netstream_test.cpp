// The host's connections as a real network delivers them and as a hostile peer uses them:
// records that arrive in pieces, connections that never join, a peer that floods the host or
// keeps sending records it may not send. Host and clients in one process on loopback; a
// raw socket plays the peer by hand.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/central.h"
#include "platform/sys/log.h"
#include "tests/net/netpeers.h"

namespace {

using namespace NetzInterface;
using nettest::Peer;
using nettest::RawSocket;

// A clock that moves on by 1 ms each time it is read (and by hand): every time stamp the
// host takes is later than the one before, as on a busy machine.
class TickingLinks : public nettest::Links {
 public:
  uint64_t clock = 1000000;
  bool ticking = true;  // false: the clock stands until the test moves it
  uint64_t now() override { return ticking ? ++clock : clock; }
};

struct TickingPeer {
  TickingLinks links;
  TNetz net;
  TickingPeer() { net.setlinks(&links); }
};

class NetStream : public ::testing::Test {
 protected:
  void SetUp() override {
    central::resetworld();
    sys::clear_reports();
    host.net.gameidf = "schaf";
    host.net.bindaddress = "127.0.0.1";
    host.net.port = 0;
    host.net.setownplayer(1, "Anna");
    ASSERT_TRUE(host.net.starthost(1, false));
  }
  void TearDown() override { central::resetworld(); }
  void step() {
    host.net.perframe();
    for (RawSocket* r : raws) r->pump();
    for (Peer* p : clients) p->net.perframe();
  }
  bool until(const std::function<bool()>& done, int ms = 20000) { return nettest::waitfor([this] { step(); }, done, ms); }
  static tNetMsg record(int player, uint8_t kind, int8_t subkind) {
    return nettest::hostrecord(player, kind, subkind);
  }
  static tNetMsg joinrequest(const std::string& name) {
    tNetMsg j = record(0, kJoinReq, 0);
    j.payload = name;
    j.tag = "schaf";
    return j;
  }
  // A raw program that joined; its player number.
  int joinraw(RawSocket& raw, const std::string& name) {
    raws.push_back(&raw);
    raw.sendmsg(joinrequest(name));
    int own = 0;
    until([&] {
      for (const tNetMsg& m : raw.received)
        if (m.kind == kJoinResp && m.subkind == 1) own = m.bytesA[0];
      return own != 0;
    });
    return own;
  }
  static bool reported(const std::string& part) {
    for (const std::string& r : sys::recent_reports())
      if (r.find(part) != std::string::npos) return true;
    return false;
  }

  TickingPeer host;
  std::vector<RawSocket*> raws;
  std::vector<Peer*> clients;
};

// Chat lines from a joined peer, each record cut at random places and the pieces sent one
// host step apart: all arrive, nothing is closed.
TEST_F(NetStream, RecordsArrivingInPiecesAreTakenWholeWithinTheLimit) {
  RawSocket raw(host.net.boundport());
  ASSERT_TRUE(raw.ok());
  ASSERT_EQ(joinraw(raw, "Xaver"), 2);
  sys::clear_reports();
  std::mt19937 random(123);
  const int lines = 30;
  for (int i = 0; i < lines; ++i) {
    tNetMsg chat = record(0, kChat, 1);
    chat.payload = "Zeile " + std::to_string(i);
    const std::string bytes = encodemsg(chat);
    size_t at = 0;
    while (at < bytes.size()) {
      const size_t piece = std::min(bytes.size() - at, size_t(1 + random() % 120));
      raw.sendbytes(bytes.substr(at, piece));
      at += piece;
      const uint64_t before = host.links.clock;
      // The host reads the piece before the next one is sent.
      until([&] { return host.links.clock > before + 20; }, 200);
    }
  }
  ASSERT_TRUE(until([&] { return host.net.chatlinesadded() >= uint64_t(lines); }));
  EXPECT_FALSE(raw.closed());
  EXPECT_FALSE(reported("unvollst"));
  EXPECT_EQ(host.net.slot(2).state, 1);
}

// A record begun and not finished is still given up after the stall limit.
TEST_F(NetStream, RecordLeftUnfinishedClosesTheConnectionAfterTheLimit) {
  host.net.limits.stall = 5000;
  RawSocket raw(host.net.boundport());
  ASSERT_EQ(joinraw(raw, "Xaver"), 2);
  raw.sendbytes(encodemsg(record(2, kChat, 1)).substr(0, 100));
  // Read, and still open well within the limit.
  ASSERT_TRUE(until([&] {
    for (const TNetConn& c : host.net.connections())
      if (c.player == 2 && !c.buffer.empty()) return true;
    return false;
  }));
  for (int i = 0; i < 20; ++i) step();
  EXPECT_FALSE(reported("unvollst"));
  host.links.clock += 6000;
  ASSERT_TRUE(until([&] { return raw.closed(); }));
  EXPECT_TRUE(reported("unvollst"));
}

// Eight connections that never ask to join keep no real player out: a new connection closes
// the oldest of them, and they are closed before a client's keep-alive could renew them.
TEST_F(NetStream, IdleConnectionsNeverKeepARealPlayerOut) {
  EXPECT_LT(host.net.limits.joinwait, host.net.limits.keepalive);
  host.links.ticking = false;
  std::vector<std::unique_ptr<RawSocket>> idle;
  for (int i = 0; i < host.net.limits.seatless; ++i) {
    idle.push_back(std::make_unique<RawSocket>(host.net.boundport()));
    raws.push_back(idle.back().get());
  }
  ASSERT_TRUE(until([&] { return host.net.connections().size() == size_t(host.net.limits.seatless); }));
  Peer bert;
  bert.net.gameidf = "schaf";
  bert.net.setownplayer(0, "Bert");
  clients.push_back(&bert);
  ASSERT_TRUE(bert.net.connectclient(host.net.boundport(), "127.0.0.1", false));
  ASSERT_TRUE(until([&] { return bert.net.ownplayer() == 2 && host.net.slot(2).state == 1; }));
  EXPECT_TRUE(bert.links.boxes.empty());
  EXPECT_TRUE(bert.net.statuslabel().empty()) << bert.net.statuslabel();
  // The idle ones go once their time to ask has passed.
  host.links.clock += uint64_t(host.net.limits.joinwait) + 1;
  ASSERT_TRUE(until([&] {
    for (auto& r : idle)
      if (!r->closed()) return false;
    return true;
  }));
  EXPECT_EQ(host.net.slot(2).state, 1);
  EXPECT_TRUE(bert.net.client());
}

// A joined peer floods the host with moves: it fills its own share of the in-queue and waits
// there, the others' moves still get in, the queue never overflows, and none of the
// flooder's records is lost either.
TEST_F(NetStream, FloodingPeerNeitherOverflowsTheQueueNorCrowdsOutAnotherPlayersMove) {
  RawSocket flood(host.net.boundport()), other(host.net.boundport());
  ASSERT_EQ(joinraw(flood, "Xaver"), 2);
  ASSERT_EQ(joinraw(other, "Yvonne"), 3);
  const int floods = 120;
  std::string burst;
  for (int i = 0; i < floods; ++i) {
    tNetMsg m = record(2, kInput, 1);
    m.value1 = 2;
    m.value2 = i;
    burst += encodemsg(m);
  }
  flood.sendbytes(burst);
  ASSERT_TRUE(until([&] { return host.net.inqueue().count >= host.net.limits.queueshare; }));
  for (int i = 0; i < 20; ++i) step();
  tNetMsg move = record(3, kInput, 1);
  move.value1 = 3;
  move.value2 = 7;
  other.sendmsg(move);
  const auto queued = [&](int player) {
    int n = 0;
    const tNetMsgQueue& q = host.net.inqueue();
    for (int i = 0; i < q.count; ++i) n += q.items[size_t(i)].msg.bytesA[0] == player;
    return n;
  };
  ASSERT_TRUE(until([&] { return queued(3) == 1; }));
  EXPECT_LE(queued(2), host.net.limits.queueshare);
  // The rules take the moves: the flooder's come in order, every one of them.
  std::vector<int> taken;
  ASSERT_TRUE(until([&] {
    tNetMsgEnvelope env;
    while (host.net.takemsg(host.net.inqueue(), env))
      if (env.msg.bytesA[0] == 2) taken.push_back(env.msg.value2);
    return int(taken.size()) == floods;
  }));
  for (int i = 0; i < floods; ++i) EXPECT_EQ(taken[size_t(i)], i);
  for (const std::string& b : host.links.boxes) EXPECT_EQ(b.find("f_8"), std::string::npos) << b;
  EXPECT_FALSE(flood.closed());
  EXPECT_FALSE(other.closed());
}

// A peer that keeps sending records it may not send is closed past the limit, so the log gets
// no more lines of it than that; a forged talon is reported once a connection, and not at all
// from one that never joined.
TEST_F(NetStream, PeerSendingRefusedRecordsIsClosedPastTheLimitAndLoggedSparingly) {
  tNetMsg talon = record(2, kInfoPush, 3);
  talon.value1 = 11;
  talon.payload = "032K1";
  RawSocket stranger(host.net.boundport());
  raws.push_back(&stranger);
  for (int i = 0; i < 5; ++i) stranger.sendmsg(talon);
  RawSocket raw(host.net.boundport());
  ASSERT_EQ(joinraw(raw, "Xaver"), 2);
  sys::clear_reports();
  for (int i = 0; i < host.net.limits.refused + 10; ++i) raw.sendmsg(talon);
  ASSERT_TRUE(until([&] { return raw.closed(); }));
  EXPECT_TRUE(reported("zu viele verworfene"));
  int lines = 0;
  for (const std::string& r : sys::recent_reports()) lines += r.find("Datensatz verworfen") != std::string::npos;
  EXPECT_LE(lines, host.net.limits.refused + 1);
  EXPECT_EQ(host.links.messages, std::vector<int>{30});
  EXPECT_EQ(host.net.slot(2).state, 3);
}

}  // namespace
