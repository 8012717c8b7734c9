// The lobby server holds an open network: each of its limits on loopback, with a short time
// or size, against a peer that overdraws it; what it turned away stands in its log.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/sys/files.h"
#include "platform/sys/text.h"
#include "tests/net/lobbypeer.h"
#include "tests/support/tempdir.h"
#include "tests/tools/lobbyserver/rawpeer.h"

namespace {

using lobbytest::LobbyServer;
using namespace rawpeer;

// The server with its refusals logged to a file of the test's own.
struct Logged {
  explicit Logged(std::vector<std::string> switches) : server(withlog(std::move(switches), dir.file("log"))) {}
  static std::vector<std::string> withlog(std::vector<std::string> s, const std::string& log) {
    s.push_back("--logfile=" + log);
    s.push_back("--room=1|Stammtisch||");
    return s;
  }
  std::string log() const {
    std::ifstream in(dir.file("log"));
    std::stringstream t;
    t << in.rdbuf();
    return sys::utf8_to_cp1252(t.str());  // the log is written in UTF-8
  }
  // The log names `why` within a moment (the server writes it as it turns the peer away).
  bool logged(const std::string& why) const {
    for (const uint64_t until = sys::ticks() + 3000; sys::ticks() < until; sys::sleep_ms(20))
      if (log().find(why) != std::string::npos) return true;
    return false;
  }
  testsupport::TempDir dir;
  LobbyServer server;
};

// A request dripped a byte at a time, a connection that says nothing and a game connection
// that never asks to join: each is closed once its time is up, although bytes keep coming.
TEST(LobbyServerLimits, SlowAndSilentConnectionsAreClosedInTime) {
  Logged l({"--requestms=400", "--joinms=400"});
  ASSERT_TRUE(l.server.up());
  struct Case {
    const char* what;
    int port;
    std::string bytes;  // dripped one a time, 40 ms apart
    const char* why;
  };
  const Case cases[] = {
      {"HTTP dripped", l.server.httpport, httpget("ACTION=GET_STATE"), "Anfrage nicht rechtzeitig"},
      {"HTTP silent", l.server.httpport, "", "Anfrage nicht rechtzeitig"},
      {"command dripped", l.server.relayport + 1, commandrecord(5, ""), "Anfrage nicht rechtzeitig"},
      {"game without join", l.server.relayport, "", "keine Teilnahmeanfrage"},
  };
  for (const Case& c : cases) {
    const int fd = connectfrom(c.port);
    ASSERT_GE(fd, 0) << c.what;
    bool closed = false;
    std::string got;
    const uint64_t start = sys::ticks();
    for (size_t i = 0; i < c.bytes.size() && !closed; ++i) {
      send(fd, &c.bytes[i], 1, MSG_NOSIGNAL);
      closed = !readfor(fd, got, 40);
    }
    if (!closed) closed = closedwithin(fd, got, 5000);
    EXPECT_TRUE(closed) << c.what;
    EXPECT_LT(sys::ticks() - start, 5000u) << c.what;
    EXPECT_EQ(got.find("200 OK"), std::string::npos) << c.what;
    close(fd);
    EXPECT_TRUE(l.logged(c.why)) << c.what << "\n" << l.log();
  }
  // A whole request in time is answered.
  const int fd = connectfrom(l.server.httpport);
  ASSERT_TRUE(sendall(fd, httpget("ACTION=GET_STATE")));
  std::string got;
  EXPECT_TRUE(closedwithin(fd, got, 3000));
  EXPECT_NE(got.find("\r\n\r\n5|OK"), std::string::npos) << got;
  close(fd);
}

// A joined program that falls silent is closed; one that keeps talking stays, and hears that
// the other left.
TEST(LobbyServerLimits, SilentPlayerIsClosedTalkingOneStays) {
  Logged l({"--idlems=600"});
  ASSERT_TRUE(l.server.up());
  const int talker = connectfrom(l.server.relayport), silent = connectfrom(l.server.relayport);
  ASSERT_TRUE(sendall(talker, joinrecord(-1, 1, "Anna")));
  std::string tgot, sgot;
  readfor(talker, tgot, 300);
  ASSERT_FALSE(records(tgot).empty());
  ASSERT_TRUE(sendall(silent, joinrecord(1, 1, "Bert")));
  bool silentclosed = false, talkerclosed = false;
  for (const uint64_t until = sys::ticks() + 3000; sys::ticks() < until && !silentclosed;) {
    talkerclosed = talkerclosed || !sendall(talker, chatrecord("hallo")) || !readfor(talker, tgot, 100);
    silentclosed = !readfor(silent, sgot, 0);
  }
  EXPECT_TRUE(silentclosed);
  EXPECT_FALSE(talkerclosed);
  readfor(talker, tgot, 200);
  bool heardleave = false;
  for (const auto& m : records(tgot)) heardleave = heardleave || (m.kind == NetzInterface::kStatusPush && m.subkind == 5 && m.value1 == 2);
  EXPECT_TRUE(heardleave);
  EXPECT_TRUE(l.logged("Spielverbindung verstummt")) << l.log();
  close(talker);
  close(silent);
}

// At most so many connections from one address, and in all: the next is closed at once,
// while another loopback address still gets in (until the total is reached).
TEST(LobbyServerLimits, ConnectionsAreCappedPerAddressAndInAll) {
  Logged l({"--maxperaddress=3", "--maxconnections=5", "--requestms=20000"});
  ASSERT_TRUE(l.server.up());
  std::vector<int> open;
  const auto staysopen = [](int fd) {
    std::string got;
    return fd >= 0 && readfor(fd, got, 300);
  };
  for (int i = 0; i < 3; ++i) {
    open.push_back(connectfrom(l.server.httpport, "127.0.0.1"));
    EXPECT_TRUE(staysopen(open.back())) << i;
  }
  const int fourth = connectfrom(l.server.httpport, "127.0.0.1");
  EXPECT_FALSE(staysopen(fourth));
  EXPECT_TRUE(l.logged("Höchstzahl der Verbindungen dieser Adresse")) << l.log();
  for (int i = 0; i < 2; ++i) {
    open.push_back(connectfrom(l.server.relayport + 1, "127.0.0.2"));
    EXPECT_TRUE(staysopen(open.back())) << i;
  }
  const int sixth = connectfrom(l.server.httpport, "127.0.0.3");
  EXPECT_FALSE(staysopen(sixth));
  EXPECT_TRUE(l.logged("Höchstzahl der Verbindungen erreicht")) << l.log();
  // The ones let in are served.
  ASSERT_TRUE(sendall(open[0], httpget("ACTION=GET_STATE")));
  std::string got;
  EXPECT_TRUE(closedwithin(open[0], got, 3000));
  EXPECT_NE(got.find("5|OK"), std::string::npos);
  for (int fd : open) close(fd);
  close(fourth);
  close(sixth);
}

// A request head past its size is refused (400) and logged; one within it is answered. A
// record on the command port that is not a command closes it.
TEST(LobbyServerLimits, OversizedRequestsAndWrongRecordsAreRefused) {
  Logged l({"--maxrequest=512"});
  ASSERT_TRUE(l.server.up());
  const auto ask = [&](const std::string& bytes) {
    const int fd = connectfrom(l.server.httpport);
    sendall(fd, bytes);
    std::string got;
    closedwithin(fd, got, 3000);
    close(fd);
    return got;
  };
  const std::string small = "GET /lobby?ACTION=GET_STATE HTTP/1.1\r\nX-Pad: " + std::string(300, 'a') + "\r\n\r\n";
  const std::string big = "GET /lobby?ACTION=GET_STATE HTTP/1.1\r\nX-Pad: " + std::string(600, 'a') + "\r\n\r\n";
  EXPECT_NE(ask(small).find("5|OK"), std::string::npos);
  EXPECT_NE(ask(big).find("400"), std::string::npos);
  // A head without an end: closed once it passes the size (what it sent beyond is not read).
  const int endless = connectfrom(l.server.httpport);
  sendall(endless, std::string(100000, 'x'));
  std::string dropped;
  EXPECT_TRUE(closedwithin(endless, dropped, 3000));
  close(endless);
  EXPECT_TRUE(l.logged("Anfrage zu lang")) << l.log();
  const int fd = connectfrom(l.server.relayport + 1);
  sendall(fd, joinrecord(-1, 1, "Anna"));
  std::string got;
  EXPECT_TRUE(closedwithin(fd, got, 3000));
  EXPECT_TRUE(got.empty());
  close(fd);
  EXPECT_TRUE(l.logged("Datensatz ohne Befehl")) << l.log();
}

// A program of a game that reads nothing while another floods the game: what waits for it
// passes its backlog, and it is closed; the sender stays.
TEST(LobbyServerLimits, PlayerThatReadsNothingIsClosedPastItsBacklog) {
  Logged l({"--maxbacklog=65536"});
  ASSERT_TRUE(l.server.up());
  const int sender = connectfrom(l.server.relayport), deaf = connectfrom(l.server.relayport, "127.0.0.1", 2048);
  ASSERT_TRUE(sendall(sender, joinrecord(-1, 1, "Anna")));
  std::string got;
  readfor(sender, got, 300);
  ASSERT_TRUE(sendall(deaf, joinrecord(1, 1, "Bert")));
  bool closed = false;
  std::string chat;
  for (int i = 0; i < 200 && !closed; ++i) {
    std::string burst;
    for (int k = 0; k < 100; ++k) burst += chatrecord("Flut " + std::to_string(i * 100 + k));
    ASSERT_TRUE(sendall(sender, burst));
    ASSERT_TRUE(readfor(sender, chat, 5));  // the sender reads its echo
    chat.clear();
    closed = l.log().find("liest nicht mit") != std::string::npos;
  }
  EXPECT_TRUE(closed) << l.log();
  std::string rest;
  EXPECT_TRUE(readfor(sender, rest, 200));
  close(sender);
  close(deaf);
}

}  // namespace
