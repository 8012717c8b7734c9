// The network record byte by byte, its checks, its description, the queues, and the mapping
// of player numbers to seats.
#include "net/netmsg.h"

#include <gtest/gtest.h>

#include "core/central.h"
#include "net/netgameinterface.h"
#include "platform/sys/binio.h"
#include "tests/core/turntest.h"
#include "tests/support/outsidefakes.h"

namespace {

using namespace NetzInterface;

// The shared record for the tests below. Its two byte arrays run in opposite directions, 1 to 9
// and -1 to -9, so an element that lands at a wrong offset or loses its sign shows up.
tNetMsg sample() {
  tNetMsg m;
  m.kind = kInput;
  m.origin = 5;
  m.addressing = tohost;
  m.subkind = 2;
  for (int i = 0; i < 9; ++i) {
    m.bytesA[size_t(i)] = int8_t(i + 1);
    m.bytesB[size_t(i)] = int8_t(-i - 1);
  }
  // The first element must be a player number that checkmsg accepts for this kind. The last
  // element stays at 9 and still passes, so here the range holds for the first element only.
  m.bytesA[0] = 2;
  m.value1 = -123456;
  m.value2 = 7;
  m.payload = "008K1K2";
  m.tag = "<Sepp>";
  return m;
}

// The offsets are literals, so a layout changed alike in encoder and decoder still fails here. The
// payload has a length byte at 36 and room for 184 bytes up to 220. The tag has its length at 221
// and 18 bytes up to 239, then the closing number fills 240 to 243.
TEST(NetRecord, BytesAtTheirOffsetsAndBack) {
  const std::string b = encodemsg(sample());
  ASSERT_EQ(b.size(), 244u);
  const sys::ByteReader r(b);
  EXPECT_EQ(r.i32(0), 12345);
  EXPECT_EQ(r.u8(4), 3);
  EXPECT_EQ(r.u8(5), 5);
  EXPECT_EQ(r.u8(6), 4);
  EXPECT_EQ(r.u8(7), 2);
  EXPECT_EQ(r.u8(8), 2);
  EXPECT_EQ(r.u8(16), 9);
  EXPECT_EQ(int8_t(r.u8(17)), -1);
  EXPECT_EQ(int8_t(r.u8(25)), -9);
  EXPECT_EQ(r.u16(26), 0);
  EXPECT_EQ(r.i32(28), -123456);
  EXPECT_EQ(r.i32(32), 7);
  EXPECT_EQ(r.u8(36), 7);
  EXPECT_EQ(b.substr(37, 7), "008K1K2");
  EXPECT_EQ(r.u8(221), 6);
  EXPECT_EQ(b.substr(222, 6), "<Sepp>");
  EXPECT_EQ(r.i32(240), 54321);

  tNetMsg back;
  ASSERT_TRUE(decodemsg(b, back));
  // Encoding the decoded record again compares every byte, including those of fields not checked
  // singly below.
  EXPECT_EQ(encodemsg(back), b);
  EXPECT_EQ(back.subkind, 2);
  EXPECT_EQ(back.bytesB[8], -9);
  EXPECT_EQ(back.payload, "008K1K2");
  EXPECT_EQ(back.tag, "<Sepp>");
}

TEST(NetRecord, TextsAreCutToTheirFields) {
  tNetMsg m = sample();
  m.payload = std::string(184, 'p');
  std::string b = encodemsg(m);
  EXPECT_EQ(uint8_t(b[36]), 184);
  EXPECT_EQ(b.substr(37, 184), std::string(184, 'p'));
  EXPECT_EQ(uint8_t(b[221]), 6);  // the tag's length byte stays the tag's
  // 16 characters more than the field holds: the length byte must say 184, not 200, and the excess
  // must not run into the tag at 221.
  m.payload = std::string(200, 'q');
  b = encodemsg(m);
  EXPECT_EQ(uint8_t(b[36]), 184);
  EXPECT_EQ(uint8_t(b[221]), 6);

  tNetMsg own;
  initmsg(own, 2, "Maximilian Huber-Schmid");
  // The brackets count towards the 18 characters: "<" and 17 characters of the name fill the
  // field, so the closing ">" is lost.
  EXPECT_EQ(own.tag, "<Maximilian Huber-");
  EXPECT_EQ(own.tag.size(), 18u);
  initmsg(own, 2, "Vroni");
  EXPECT_EQ(own.tag, "<Vroni>");
  initmsg(own, 0, "Vroni");
  EXPECT_EQ(own.tag, "<empty>");
  EXPECT_EQ(own.kind, kEmpty);
  EXPECT_EQ(own.addressing, unaddressed);
  EXPECT_TRUE(own.good());
}

// A received record is taken only whole and consistent: every length, player number and
// move code is checked before anything uses it.
TEST(NetRecord, DamagedRecordsAreRefused) {
  const std::string good = encodemsg(sample());
  const auto patched = [&](size_t at, uint8_t v) {
    std::string b = good;
    b[at] = char(v);
    return b;
  };
  tNetMsg out;
  out.value1 = 99;
  // Each of these breaks the frame itself: one byte short, one byte long, a changed opening or
  // closing number, and text lengths one above their limits of 184 and 18.
  for (const std::string& b : {good.substr(0, 243), good + "x", patched(0, 0x3A), patched(240, 0x32), patched(36, 185),
                               patched(221, 19)}) {
    EXPECT_FALSE(decodemsg(b, out));
    EXPECT_EQ(out.value1, 99);  // untouched
  }

  // These records are framed correctly, so decodemsg takes them and only checkmsg refuses them. A
  // caller needs both steps. 0xFF in a signed byte reads as -1.
  const struct {
    const char* what;
    size_t at;
    uint8_t value;
  } faults[] = {
      {"lobby kind", 4, 10}, {"unknown kind", 4, 12}, {"addressing", 6, 6}, {"player 9", 8, 9},
      {"player -1", 8, 0xFF}, {"move code 8", 7, 8}, {"move code -1", 7, 0xFF},
  };
  std::string why;
  ASSERT_TRUE(decodemsg(good, out));
  EXPECT_TRUE(checkmsg(out, why)) << why;
  for (const auto& f : faults) {
    ASSERT_TRUE(decodemsg(patched(f.at, f.value), out)) << f.what;
    EXPECT_FALSE(checkmsg(out, why)) << f.what;
    EXPECT_FALSE(why.empty()) << f.what;
  }
  tNetMsg drop;
  // For this sub kind the player number is in value1, where 0 is refused and 4 accepted.
  drop.kind = kStatusPush;
  drop.subkind = 5;
  drop.value1 = 0;
  EXPECT_FALSE(checkmsg(drop, why));
  drop.value1 = 4;
  EXPECT_TRUE(checkmsg(drop, why)) << why;
}

TEST(NetRecord, Descriptions) {
  tNetMsg m = sample();
  m.subkind = 1;
  EXPECT_EQ(describemsg(m), "CGINPUT[],  z°:2,  i°:-123456,  i^:7,  s:008K1K2,  sht:<Sepp>");
  m.kind = kLobby;
  EXPECT_EQ(describemsg(m).rfind("TRANSFERERROR", 0), 0u);
  m.kind = 12;
  EXPECT_EQ(describemsg(m).rfind("TRANSFERERROR", 0), 0u);

  tNetMsg s;
  s.kind = kSynchronize;
  s.subkind = 1;
  // value1 picks the array element: with 3, bytesA[3] gives the 4 and bytesB[3] the TRUE.
  s.value1 = 3;
  s.bytesA[3] = 4;
  s.bytesB[3] = 1;
  s.payload = "cs";
  EXPECT_EQ(describemsg(s), "_STATE(3): 4 alls:TRUE cs:cs");
  s.value1 = 40;  // no such player: nothing is read past the fields
  EXPECT_EQ(describemsg(s), "_STATE(40):  alls:FALSE cs:cs");
  tNetMsg g;
  g.kind = kStatusPush;
  g.subkind = 2;
  // Only the first 12 characters are shown, "Schafkopf, l", followed by two dots.
  g.payload = "Schafkopf, lange Karte";
  EXPECT_EQ(describemsg(g), "_GAMESTART: Schafkopf, l..");
  tNetMsg c;
  c.kind = kChat;
  // Longer than the 184 bytes that fit a record, because the limit applies on encoding and not in
  // the struct. The description has its own limit of 255.
  c.payload = std::string(300, 'x');
  EXPECT_EQ(describemsg(c).size(), 255u);
}

TEST(NetQueue, FortyFitTheFortyFirstIsRefusedAndOrderIsKept) {
  tNetMsgQueue q;
  // Counts calls of the callback, which must come only with the refused record and not when the
  // fortieth fills the queue.
  int full = 0;
  for (int i = 1; i <= 40; ++i) {
    tNetMsgEnvelope e;
    e.msg.value1 = i;
    EXPECT_TRUE(queuemsg(q, e, i, [&] { ++full; })) << i;
  }
  tNetMsgEnvelope extra;
  extra.msg.value1 = 41;
  EXPECT_FALSE(queuemsg(q, extra, 41, [&] { ++full; }));
  EXPECT_EQ(full, 1);
  EXPECT_EQ(q.count, 40);

  tNetMsgEnvelope out;
  for (int i = 1; i <= 40; ++i) {
    ASSERT_TRUE(takemsg(q, out));
    EXPECT_EQ(out.msg.value1, i);
  }
  EXPECT_FALSE(queuehasmsg(q));
  out.msg.value1 = 5;
  EXPECT_FALSE(takemsg(q, out));
  EXPECT_EQ(out.msg.kind, kEmpty);  // an empty queue gives an initialised record
  EXPECT_EQ(out.msg.value1, 0);
}

TEST(NetRecord, TurnTimeOfAStateRecordShowsOnlyAnOverrun) {
  EXPECT_EQ(turntimefield(true, 12.4), 0);
  EXPECT_EQ(turntimefield(true, -3.6), -4);
  EXPECT_EQ(turntimefield(true, -2.5), -2);  // halves to the even number
  EXPECT_EQ(turntimefield(true, -0.4), 0);
  EXPECT_EQ(turntimefield(false, -30.0), 0);
}

// The second argument is what comes back for an action without a code. An action from 0 to 7
// lacking one would yield -9 and fail the round trip.
TEST(NetSeats, MoveTypesAndSubKindsMapBothWays) {
  for (int action = 0; action <= 7; ++action)
    EXPECT_EQ(central::netcodetoaction(NetGameInterface::actiontonetcode(action, -9)), action) << action;
  EXPECT_EQ(NetGameInterface::actiontonetcode(7, -9), 0);
  EXPECT_EQ(NetGameInterface::actiontonetcode(8, 42), 42);
}

// Lets a test choose the own player number, on which the rotation of the seats depends.
class OwnNumberNet : public turntest::FakeNet {
 public:
  int own = 0;
  int ownplayer() override { return own; }
};

TEST(NetSeats, PlayersRotateByTheOwnNumber) {
  central::resetworld();
  central::cg().players = 4;
  EXPECT_EQ(NetGameInterface::playertoseat(3), 3);  // offline: the same number
  auto net = std::make_unique<OwnNumberNet>();
  net->own = 3;
  central::netport() = std::move(net);
  testsupport::Net online;
  online.host = true;
  // The own player sits at seat 1 and the others follow in order, wrapping at four: with own
  // number 3, player 4 gets seat 2, player 1 seat 3 and player 2 seat 4. Index 0 is unused.
  const int seatofplayer[] = {0, 3, 4, 1, 2};
  for (int p = 1; p <= 4; ++p) {
    EXPECT_EQ(NetGameInterface::playertoseat(p), seatofplayer[p]) << p;
    EXPECT_EQ(NetGameInterface::seattoplayer(seatofplayer[p]), p) << p;
  }
  // The port and the world are global, so they are put back for the tests that follow in the same
  // process.
  central::netport().reset();
  central::resetworld();
}

}  // namespace
