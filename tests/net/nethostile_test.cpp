// A hostile program on a raw socket: records it may not send, numbers not its own, forged
// host records and broken streams. The host's slots, its in-queue and the other clients'
// input stay as they were; each record is logged; a broken stream closes its connection.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/central.h"
#include "platform/sys/log.h"
#include "tests/net/netpeers.h"

namespace {

using namespace NetzInterface;
using nettest::Peer;
using nettest::RawSocket;

class NetHostile : public ::testing::Test {
 protected:
  void SetUp() override {
    central::resetworld();
    sys::clear_reports();
    for (const char* name : {"Anna", "Bert"}) {
      peers.push_back(std::make_unique<Peer>());
      TNetz& n = peers.back()->net;
      n.gameidf = "schaf";
      n.bindaddress = "127.0.0.1";
      n.port = 0;
      n.limits.stall = 300;
      n.limits.joinwait = 600;
      n.setownplayer(peers.size() == 1 ? 1 : 0, name);
    }
    ASSERT_TRUE(host().starthost(1, false));
    ASSERT_TRUE(bert().connectclient(host().boundport(), "127.0.0.1", false));
    ASSERT_TRUE(until([&] { return bert().ownplayer() == 2; }));
  }
  void TearDown() override {
    peers.clear();
    central::resetworld();
  }
  TNetz& host() { return peers[0]->net; }
  TNetz& bert() { return peers[1]->net; }
  void step() {
    for (auto& p : peers) p->net.perframe();
    for (RawSocket* r : raws) r->pump();
  }
  bool until(const std::function<bool()>& done, int ms = 20000) { return nettest::waitfor([this] { step(); }, done, ms); }
  // A raw program that joined as player 3.
  std::unique_ptr<RawSocket> joinraw() {
    auto raw = std::make_unique<RawSocket>(host().boundport());
    EXPECT_TRUE(raw->ok());
    raws.push_back(raw.get());
    tNetMsg j = record(0, kJoinReq, 0);
    j.payload = "Xaver";
    j.tag = "schaf";
    raw->sendmsg(j);
    EXPECT_TRUE(until([&] { return host().slot(3).state == 1; }));
    EXPECT_TRUE(until([&] {
      for (const tNetMsg& m : raw->received)
        if (m.kind == kJoinResp && m.subkind == 1 && m.bytesA[0] == 3) return true;
      return false;
    }));
    return raw;
  }
  static tNetMsg record(int player, uint8_t kind, int8_t subkind) {
    return nettest::hostrecord(player, kind, subkind);
  }
  static bool reported(const std::string& part) {
    for (const std::string& r : sys::recent_reports())
      if (r.find(part) != std::string::npos) return true;
    return false;
  }
  struct Snapshot {
    std::vector<std::string> slots;
    bool operator==(const Snapshot&) const = default;
  };
  Snapshot snapshot(TNetz& n) {
    Snapshot s;
    for (int p = 1; p <= 8; ++p)
      s.slots.push_back(std::to_string(n.slot(p).state) + n.slot(p).name + n.slot(p).checksum);
    return s;
  }
  std::vector<std::unique_ptr<Peer>> peers;
  std::vector<RawSocket*> raws;
};

struct Forged {
  const char* name;
  std::function<tNetMsg()> make;
};

TEST_F(NetHostile, RecordsAClientMayNotSendAreDroppedAndLogged) {
  auto raw = joinraw();
  const auto move = [](int player) {
    tNetMsg m = record(player, kInput, 1);
    m.value1 = 1;
    return m;
  };
  const Forged cases[] = {
      {"move of player 0", [&] { return move(0); }},
      {"move of player 9", [&] { return move(9); }},
      {"move of player -1", [&] { return move(-1); }},
      {"move of another player", [&] { return move(2); }},
      {"move with the host's mark", [&] { tNetMsg m = move(3); m.origin = 4; return m; }},
      {"kick", [] { tNetMsg m = record(3, kInfoPush, 6); m.value1 = 2; m.addressing = toall; return m; }},
      {"rules", [] { tNetMsg m = record(3, kInfoPush, 1); m.payload = "R"; return m; }},
      {"talon", [] { tNetMsg m = record(3, kInfoPush, 3); m.value1 = 11; m.payload = "032K1"; return m; }},
      {"block", [] { tNetMsg m = record(3, kInfoPush, 9); m.payload = "BLOCKMSG"; return m; }},
      {"host greeting", [] { return record(3, kInfoPush, 7); }},
      {"disconnect of another", [] { tNetMsg m = record(3, kStatusPush, 5); m.value1 = 2; return m; }},
      {"game start", [] { return record(3, kStatusPush, 2); }},
      {"join reply", [] { tNetMsg m = record(3, kJoinResp, 1); m.bytesA[0] = 2; return m; }},
      {"second join request", [] { tNetMsg m = record(3, kJoinReq, 0); m.bytesA[0] = 2; m.tag = "schaf"; return m; }},
      {"player information of another", [] { tNetMsg m = record(2, kInfoPush, 2); m.payload = "Dieb"; return m; }},
      {"player information with voice 9", [] { tNetMsg m = record(3, kInfoPush, 2); m.bytesA[1] = 9; return m; }},
      {"checksum of another", [] { tNetMsg m = record(2, kInfoPush, 8); m.payload = "X"; return m; }},
      {"state of another", [] { tNetMsg m = record(3, kSynchronize, 1); m.value1 = 2; return m; }},
      {"unknown kind 12", [] { return record(3, 12, 0); }},
      {"lobby kind 10", [] { return record(3, kLobby, 0); }},
      {"chat under player 1", [] { tNetMsg m = record(1, kChat, 2); m.payload = "Ich bin Anna"; return m; }},
  };
  const Snapshot hostslots = snapshot(host()), bertslots = snapshot(bert());
  const std::string rulesbefore = bert().rulestext;
  int marker = 0;
  for (const Forged& f : cases) {
    sys::clear_reports();
    raw->sendmsg(f.make());
    // A good chat line after it: once Bert has it, the host has handled the forged record.
    tNetMsg ok = record(0, kChat, 1);
    ok.payload = "Marke " + std::to_string(++marker);
    raw->sendmsg(ok);
    ASSERT_TRUE(until([&] { return !bert().chatlines().empty() && bert().chatlines().back() == "Xaver: " + ok.payload; }))
        << f.name;
    EXPECT_TRUE(reported("verworfen")) << f.name;
    EXPECT_FALSE(host().hasinput()) << f.name;
    EXPECT_FALSE(bert().hasinput()) << f.name;
    EXPECT_TRUE(snapshot(host()) == hostslots) << f.name;
    EXPECT_TRUE(snapshot(bert()) == bertslots) << f.name;
    EXPECT_TRUE(bert().client()) << f.name;
    EXPECT_EQ(bert().connstate(), 1) << f.name;
    EXPECT_EQ(bert().rulestext, rulesbefore) << f.name;
    EXPECT_FALSE(raw->closed()) << f.name;
  }
  EXPECT_TRUE(peers[1]->links.boxes.empty());
  // Of all these only the talon is reported like a mismatch of the state texts, on the host
  // alone; the game keeps its own talon.
  EXPECT_EQ(host().refusedtalons, 1);
  EXPECT_EQ(peers[0]->links.messages, std::vector<int>{30});
  EXPECT_EQ(bert().refusedtalons, 0);
  EXPECT_TRUE(peers[1]->links.messages.empty());
  // Chat lines carry the name of the seat they came from, whatever their tag says.
  for (const std::string& line : bert().chatlines()) EXPECT_EQ(line.rfind("Xaver: ", 0), 0u) << line;
}

TEST_F(NetHostile, MoveOfTheRawClientGoesOnOnlyWhenTheHostsRulesTakeIt) {
  auto raw = joinraw();
  tNetMsg m = record(3, kInput, 1);
  m.value1 = 4;
  m.addressing = toall;  // whatever it asks, the host routes it
  m.origin = 7;
  raw->sendmsg(m);
  ASSERT_TRUE(until([&] { return host().hasinput(); }));
  // Nothing reaches Bert before the host's rules have taken the move (a forged one never).
  EXPECT_FALSE(nettest::waitfor([&] { step(); }, [&] { return bert().hasinput(); }, 300));
  central::TNetMove taken;
  ASSERT_TRUE(host().popinput(taken));
  host().relaymove(3, central::netcodetoaction(taken.subkind), taken.res_i, taken.res_ii, nullptr);
  ASSERT_TRUE(until([&] { return bert().hasinput(); }));
  central::TNetMove got;
  ASSERT_TRUE(bert().popinput(got));
  EXPECT_EQ(got.res_i, 4);
  EXPECT_FALSE(got.fromhost);
  // Not sent back to its sender.
  step();
  for (const tNetMsg& r : raw->received) EXPECT_NE(r.kind, kInput);
}

// A stream that cannot go on: the host closes that connection and nothing else changes.
struct Broken {
  const char* name;
  bool join;  // sent by a seated program (else before any join request)
  std::function<std::string()> bytes;
  const char* logged;
};

class NetHostileStream : public NetHostile, public ::testing::WithParamInterface<Broken> {};

TEST_P(NetHostileStream, ClosesTheConnection) {
  std::unique_ptr<RawSocket> raw;
  if (GetParam().join) {
    raw = joinraw();
  } else {
    raw = std::make_unique<RawSocket>(host().boundport());
    raws.push_back(raw.get());
  }
  const Snapshot bertslots = snapshot(bert());
  sys::clear_reports();
  raw->sendbytes(GetParam().bytes());
  ASSERT_TRUE(until([&] { return raw->closed(); })) << GetParam().name;
  EXPECT_TRUE(reported(GetParam().logged)) << GetParam().name;
  ASSERT_TRUE(until([&] { return host().connections().size() == 1; }));
  EXPECT_FALSE(host().hasinput());
  EXPECT_FALSE(bert().hasinput());
  EXPECT_TRUE(bert().client());
  EXPECT_EQ(host().slot(2).state, 1);
  EXPECT_EQ(host().slot(3).state, 3);  // a seat given up while players gather is free again
  ASSERT_TRUE(until([&] { return snapshot(bert()).slots[0] == bertslots.slots[0]; }));
}

std::string goodmove() {
  tNetMsg m;
  initmsg(m, 3, "Xaver");
  m.kind = kInput;
  m.subkind = 1;
  m.addressing = tohost;
  m.bytesA[0] = 3;
  return encodemsg(m);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NetHostileStream,
    ::testing::Values(
        Broken{"ShortRecordStalls", true, [] { return goodmove().substr(0, 100); }, "unvollständigem"},
        Broken{"WrongMagic", true, [] { std::string b = goodmove(); b[0] = 1; return b; }, "Fehlerhafte Msg"},
        Broken{"WrongEndMagic", true, [] { std::string b = goodmove(); b[240] = 0; return b; }, "Fehlerhafte Msg"},
        Broken{"OversizedPayloadLength", true, [] { std::string b = goodmove(); b[36] = char(200); return b; },
               "Fehlerhafte Msg"},
        Broken{"OversizedTagLength", true, [] { std::string b = goodmove(); b[221] = char(19); return b; },
               "Fehlerhafte Msg"},
        Broken{"OutOfStep", true, [] { return goodmove().substr(0, 10) + goodmove(); }, "Fehlerhafte Msg"},
        Broken{"ServerNoticeOutsideARelayGame", true,
               [] { std::string b = goodmove(); b[0] = char(12342 & 0xff); b[1] = char(12342 >> 8); return b; },
               "Fehlerhafte Msg"},
        Broken{"SilentWithoutJoinRequest", false, [] { return std::string(); }, "ohne Teilnahmeanfrage"},
        Broken{"DamagedBeforeJoining", false, [] { std::string b = goodmove(); b[2] = 7; return b; },
               "Fehlerhafte Msg"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NetHostile, RecordBeforeTheJoinRequestIsDroppedAndSeatlessSocketsAreLimited) {
  host().limits.seatless = 2;
  host().limits.joinwait = 60000;
  RawSocket a(host().boundport()), b(host().boundport()), c(host().boundport());
  raws = {&a, &b, &c};
  // Two wait for a seat; the third is closed at once.
  ASSERT_TRUE(until([&] { return a.closed() + b.closed() + c.closed() == 1; }));
  EXPECT_TRUE(reported("zu viele Verbindungen"));
  RawSocket& open = a.closed() ? b : a;
  sys::clear_reports();
  open.sendbytes(goodmove());
  ASSERT_TRUE(until([&] { return reported("vor der Teilnahme"); }));
  EXPECT_FALSE(host().hasinput());
  EXPECT_FALSE(bert().hasinput());
}

}  // namespace

namespace {

using namespace NetzInterface;
using nettest::Peer;

// Server notices travel only on a relay server's connection: there they are shown and never
// handled as game records; from a host of the local network they are damaged records.
TEST(NetNotice, RelayNoticeIsShownNotHandledAndElsewhereClosesTheConnection) {
  central::resetworld();
  for (const bool relay : {true, false}) {
    sys::clear_reports();
    nettest::RawHost raw;
    Peer c;
    c.net.relayserver = relay;
    c.net.setownplayer(0, "Cilli");
    ASSERT_TRUE(raw.connect(c.net));
    tNetMsg n;
    initmsg(n);
    n.kind = kInput;  // a move, were it handled
    n.subkind = 1;
    n.payload = "Server startet neu, ";
    n.tag = "bitte warten";
    std::string bytes = encodemsg(n);
    bytes[0] = char(12343 & 0xff);
    bytes[1] = char(12343 >> 8);
    ASSERT_TRUE(raw.putbytes(bytes));
    if (relay) {
      ASSERT_TRUE(nettest::waitfor([&] { c.net.perframe(); }, [&] { return !c.links.boxes.empty(); }));
      EXPECT_EQ(c.links.boxes[0], "<f_netzwerkspiel>|Server startet neu, bitte warten");
      EXPECT_TRUE(c.net.client());
    } else {
      ASSERT_TRUE(nettest::waitfor([&] { c.net.perframe(); }, [&] { return !c.net.client(); }));
      bool logged = false;
      for (const std::string& r : sys::recent_reports()) logged = logged || r.find("Fehlerhafte Msg") != std::string::npos;
      EXPECT_TRUE(logged);
    }
    EXPECT_FALSE(c.net.hasinput());
  }
  central::resetworld();
}

// A client that takes nothing in: the host's writes run out of room, the record is not
// written within the time-out and that connection closes with a report; the others go on.
TEST(NetSend, RecordNotWrittenInTimeClosesThatConnection) {
  central::resetworld();
  sys::clear_reports();
  Peer h, b;
  h.net.gameidf = b.net.gameidf = "schaf";
  h.net.bindaddress = "127.0.0.1";
  h.net.port = 0;
  h.net.limits.sendtimeout = 50;
  h.net.setownplayer(1, "Anna");
  ASSERT_TRUE(h.net.starthost(1, false));
  b.net.setownplayer(0, "Bert");
  ASSERT_TRUE(b.net.connectclient(h.net.boundport(), "127.0.0.1", false));
  auto both = [&] {
    h.net.perframe();
    b.net.perframe();
  };
  ASSERT_TRUE(nettest::waitfor(both, [&] { return b.net.ownplayer() == 2; }));
  // Bert's program stops reading; the host writes until the connection is given up.
  const std::string line(180, 'x');
  for (int i = 0; i < 200000 && h.net.slot(2).state == 1; ++i) {
    h.net.sendchat(line);
    if (i % 64 == 0) h.net.perframe();
  }
  EXPECT_EQ(h.net.slot(2).state, 3);
  bool logged = false;
  for (const std::string& r : sys::recent_reports()) logged = logged || r.find("Senden gescheitert") != std::string::npos;
  EXPECT_TRUE(logged);
  EXPECT_TRUE(h.net.hosting());
  central::resetworld();
}

}  // namespace

namespace {

// Over a relay server all programs share one connection: a client takes a host-only record
// (here a kick) only when the relay stamped it as the acting host's, whatever tag it carries.
TEST(NetRelay, HostOnlyRecordCountsOnlyFromTheActingHost) {
  central::resetworld();
  sys::clear_reports();
  nettest::RawHost relay;
  Peer c;
  c.net.relayserver = true;
  c.net.setownplayer(0, "Cilli");
  ASSERT_TRUE(relay.connect(c.net));
  auto step = [&] { c.net.perframe(); };
  auto put = [&](const tNetMsg& m) { ASSERT_TRUE(relay.put(m)); };
  tNetMsg accept;
  initmsg(accept, 1, "Anna");
  accept.kind = kJoinResp;
  accept.subkind = 1;
  accept.bytesA[0] = 2;
  put(accept);
  ASSERT_TRUE(nettest::waitfor(step, [&] { return c.net.ownplayer() == 2; }));
  c.net.slot(1).state = 1;  // Anna, the lowest connected player, acts as host
  c.net.slot(1).name = "Anna";
  tNetMsg kick;
  initmsg(kick, 3, "Anna");
  kick.origin = 3;  // the relay's stamp: player 3 sent it
  kick.kind = kInfoPush;
  kick.subkind = 6;
  kick.addressing = toall;
  kick.value1 = 2;
  put(kick);
  ASSERT_TRUE(nettest::waitfor(step, [&] {
    for (const std::string& r : sys::recent_reports())
      if (r.find("nur vom Spielleiter") != std::string::npos) return true;
    return false;
  }));
  EXPECT_TRUE(c.net.client());
  // A talon of another player than the acting host: refused and reported like a mismatch.
  tNetMsg talon;
  initmsg(talon, 3, "Xaver");
  talon.origin = 3;
  talon.kind = kInfoPush;
  talon.subkind = 3;
  talon.addressing = toall;
  talon.value1 = 11;
  talon.payload = "032K1";
  put(talon);
  ASSERT_TRUE(nettest::waitfor(step, [&] { return c.net.refusedtalons == 1; }));
  EXPECT_EQ(c.links.messages, std::vector<int>{30});
  EXPECT_FALSE(c.net.talontaken);
  initmsg(kick, 1, "Anna");
  kick.origin = 1;
  kick.kind = kInfoPush;
  kick.subkind = 6;
  kick.addressing = toall;
  kick.value1 = 2;
  put(kick);
  ASSERT_TRUE(nettest::waitfor(step, [&] { return !c.net.client(); }));
  EXPECT_EQ(c.links.boxes, std::vector<std::string>{"<f_netzwerkspiel>|<f_7>"});
  central::resetworld();
}

// Over a relay a player's table chat counts only under the number the relay stamped on it: a
// player cannot speak in another's bubble.
TEST(NetRelay, TableChatCountsOnlyUnderTheRelaysSenderStamp) {
  central::resetworld();
  sys::clear_reports();
  nettest::RawHost relay;
  Peer c;
  c.net.relayserver = true;
  c.net.setownplayer(0, "Cilli");
  ASSERT_TRUE(relay.connect(c.net));
  auto step = [&] { c.net.perframe(); };
  tNetMsg accept;
  initmsg(accept, 1, "Anna");
  accept.kind = kJoinResp;
  accept.subkind = 1;
  accept.bytesA[0] = 2;
  ASSERT_TRUE(relay.put(accept));
  ASSERT_TRUE(nettest::waitfor(step, [&] { return c.net.ownplayer() == 2; }));
  const auto chat = [](int stamp, int speaker, const std::string& text) {
    tNetMsg m;
    initmsg(m, speaker, "Xaver");
    m.origin = uint8_t(stamp);
    m.kind = kChat;
    m.subkind = 2;
    m.addressing = toall;
    m.bytesA[0] = static_cast<int8_t>(speaker);
    m.payload = text;
    return m;
  };
  ASSERT_TRUE(relay.put(chat(3, 1, "Ich bin Anna")));
  ASSERT_TRUE(relay.put(chat(3, 3, "Ich bin Xaver")));
  ASSERT_TRUE(nettest::waitfor(step, [&] { return !c.net.getchattext(3).empty(); }));
  EXPECT_EQ(c.net.getchattext(3), "Ich bin Xaver");
  EXPECT_EQ(c.net.getchattext(1), "");
  bool refused = false;
  for (const std::string& r : sys::recent_reports()) refused = refused || r.find("verworfen (Spielernummer 1)") != std::string::npos;
  EXPECT_TRUE(refused);
  central::resetworld();
}

}  // namespace
