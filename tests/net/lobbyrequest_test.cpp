// Lobby requests against our own test lobby and relay server, a process on 127.0.0.1: the
// commands and their check ids over HTTP and over the relay's records, the channels and
// their waits, time-outs, a hostile lobby, and the relay's game side.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "net/httpserver.h"
#include "net/lobbytransport.h"
#include "net/netmsg.h"
#include "net/netsocket.h"
#include "platform/sys/clock.h"
#include "tests/net/lobbypeer.h"

namespace {

using HTTPServer::THTTPServer;
using lobbytest::LobbyServer;

// A lobby client in a lobby session, with short waits so that failures show quickly.
struct Lobby {
  THTTPServer http{3};
  std::vector<std::string> shown;
  explicit Lobby(int type = 0, int port = 0) {
    http.internetplay = true;
    http.setstate(4);
    http.lobbytype = type;
    http.lobbyport = port;
    http.ownname = "Anna";
    http.gameidf = "schaf";
    http.limits.relaytimeoutms = 3000;
    http.limits.httptimeoutms = 3000;
    http.limits.exchangems = 3000;
    http.limits.http.connecttimeoutms = 2000;
    http.limits.http.readtimeoutms = 2000;
    http.limits.http.totaltimeoutms = 3000;
    http.showmessage = [this](const std::string& m) { shown.push_back(m); };
  }
  std::string ask(const std::string& url, int32_t checkid, int channel = 1) {
    std::string reply;
    http.request(url, checkid, reply, channel);
    return reply;
  }
};

const std::vector<std::string> kLobbyData = {
    "--server=127.0.0.1:$RELAY|3|9|$RELAY|Relais|",
    "--server=$HTTP|0|30|0|Haupt|",
    "--server=Hinweis|10|60|0|Bitte neu laden|",
    "--server=update.invalid|20|60|0|Neue Version|",
    "--options=Z1",
    "--room=7|Stammtisch|Gemütlich|ST",
    "--room=8|Turnier|Schnell|",
    "--game=7|10.1.1.1|Schafkopf bei Xaver~Lang",
    "--notice=Willkommen im Test",
};

// Every command of the table over HTTP and over the relay's records, with its check id.
TEST(LobbyRequest, CommandsOverHttpAndRelay) {
  LobbyServer server(kLobbyData);
  ASSERT_TRUE(server.up());
  for (const int type : {0, 3}) {
    SCOPED_TRACE(type == 3 ? "relay" : "http");
    Lobby lobby(type, server.relayport);
    const std::string url = type == 3 ? "127.0.0.1" : server.httpurl();
    const std::string list = lobby.ask(url + "?ACTION=GET_SERVERLIST", 1);
    EXPECT_EQ(list.substr(0, list.find('#') + 1),
              "127.0.0.1:" + std::to_string(server.relayport) + "|3|9|" + std::to_string(server.relayport) +
                  "|Relais/Z1|#");
    EXPECT_NE(list.find("|10|60|0|Bitte neu laden/Z1|#"), std::string::npos);
    EXPECT_NE(list.find("|20|60|0|Neue Version/Z1|#"), std::string::npos);
    EXPECT_EQ(lobby.ask(url + "?ACTION=GET_STATE", 5), "OK");
    EXPECT_EQ(lobby.ask(url + "?ACTION=GET_STATE2" + lobby.http.stateparams(), 12), "Willkommen im Test");
    EXPECT_EQ(lobby.ask(url + "?ACTION=GET_ROOMLIST" + lobby.http.stateparams(), 2),
              "Stammtisch|7|0|0|Gemütlich|ST#Turnier|8|0|0|Schnell|#");
    EXPECT_EQ(lobby.ask(url + "?ACTION=GET_GAMELIST&PARAM1=7" + lobby.http.stateparams(), 3),
              "10.1.1.1|0|0|0|Schafkopf bei Xaver~Lang|#");
    // A private game's name travels padded to ten characters, its blanks escaped on the way.
    EXPECT_EQ(lobby.http.gamelistquery(7, true, "Xaver"), "?ACTION=GET_GAMELIST&PARAM1=7!Xaver     &LOCAL=1&IDF=schaf");
    EXPECT_EQ(lobby.ask(url + lobby.http.gamelistquery(7, true, "Xaver"), HTTPServer::checkid::games),
              "10.1.1.1|0|0|0|Schafkopf bei Xaver~Lang|#");
    lobby.ask(url + "?ACTION=CREATE&PARAM1=8", 6);
    EXPECT_TRUE(lobby.http.done);
    const std::string games = lobby.ask(url + "?ACTION=GET_GAMELIST&PARAM1=8" + lobby.http.stateparams(), 3);
    EXPECT_EQ(games.substr(0, 10), "127.0.0.1|");
    lobby.ask(url + "?ACTION=CLOSE&PARAM1=1", 7);
    EXPECT_TRUE(lobby.http.done);
    EXPECT_EQ(lobby.ask(url + "?ACTION=GET_GAMELIST&PARAM1=8", 3), "");
    EXPECT_TRUE(lobby.http.done);
    lobby.http.serverlisturl = url;
    EXPECT_EQ(lobby.http.getownip(), "127.0.0.1");
    EXPECT_TRUE(lobby.http.isidle());
  }
}

TEST(LobbyRequest, BanLowerCaseActionAndSettingsFile) {
  LobbyServer server({"--ban=Anna"});
  ASSERT_TRUE(server.up());
  Lobby relay(3, server.relayport);
  EXPECT_EQ(relay.ask("127.0.0.1?action=get_state", 5), "BANNED");
  relay.http.ownname = "Bert";
  EXPECT_EQ(relay.ask("127.0.0.1?action=get_state", 5), "OK");
  // The same from a settings file.
  testsupport::TempDir dir;
  {
    std::ofstream out(dir.file("lobby.txt"));
    out << "# gesperrt\nstate=BANNED\r\n\nnotice=*Heute geschlossen\n";
  }
  LobbyServer banned({"--config=" + dir.file("lobby.txt")});
  ASSERT_TRUE(banned.up());
  Lobby http;
  EXPECT_EQ(http.ask(banned.httpurl() + "?ACTION=GET_STATE", 5), "BANNED");
  EXPECT_EQ(http.ask(banned.httpurl() + "?ACTION=GET_STATE2", 12), "*Heute geschlossen");
}

// A plain text file of servers answers the server-list request of an HTTP lobby only.
TEST(LobbyRequest, PlainServerListNormalised) {
  LobbyServer server({"--plainlist=1", "--server=lobby.invalid|0|30|0|Eins|", "--server=zwei.invalid|0|30|0|Zwei|"});
  ASSERT_TRUE(server.up());
  Lobby lobby;
  EXPECT_EQ(lobby.ask(server.httpurl() + "?ACTION=GET_SERVERLIST", 1),
            "lobby.invalid|0|30|0|Eins|#zwei.invalid|0|30|0|Zwei|##");
  EXPECT_EQ(lobby.ask(server.httpurl() + "?ACTION=GET_SERVERLIST", 4), "");
  EXPECT_FALSE(lobby.http.done);
}

// A wrong check id fails the request in every state; outside the quiet states the player
// is told, and the message stays for the diagnostics.
TEST(LobbyRequest, WrongCheckIdFailsInEveryState) {
  LobbyServer server({"--misbehave=wrongid"});
  ASSERT_TRUE(server.up());
  const std::pair<int, bool> states[] = {{0, false}, {1, false}, {9, false}, {2, true}, {4, true}, {5, true}};
  for (const int type : {0, 3})
    for (const auto& [state, told] : states) {
      SCOPED_TRACE("type " + std::to_string(type) + " state " + std::to_string(state));
      Lobby lobby(type, server.relayport);
      lobby.http.setstate(state);
      const std::string url = type == 3 ? "127.0.0.1" : server.httpurl();
      // Channel 3 (closing) is the one a closing lobby still uses.
      EXPECT_EQ(lobby.ask(url + "?ACTION=GET_STATE", 5, state == 1 ? 3 : 1), "");
      EXPECT_FALSE(lobby.http.done);
      EXPECT_EQ(lobby.shown.size(), told ? 1u : 0u);
      EXPECT_EQ(lobby.http.checkmessage.substr(0, 48), "HttpRequest-CheckID Error: wanted=5, received=6\r");
    }
}

// Nothing is sent before the player starts internet play, and only http and https are spoken.
TEST(LobbyRequest, RefusedWithoutInternetPlayOrOtherSchemes) {
  LobbyServer server({});
  ASSERT_TRUE(server.up());
  Lobby lobby;
  lobby.http.internetplay = false;
  EXPECT_EQ(lobby.ask(server.httpurl() + "?ACTION=GET_STATE", 5), "");
  EXPECT_TRUE(lobby.http.failed);
  lobby.http.internetplay = true;
  EXPECT_EQ(lobby.ask(server.httpurl() + "?ACTION=GET_STATE", 5), "OK");
  for (const std::string& url : std::vector<std::string>{"file:///etc/hostname?ACTION=GET_STATE", "ftp://127.0.0.1/?ACTION=GET_STATE",
                                "dict://127.0.0.1:" + std::to_string(server.httpport) + "/?ACTION=GET_STATE"}) {
    EXPECT_EQ(lobby.ask(url, 0), "") << url;
    EXPECT_FALSE(lobby.http.done) << url;
  }
  LobbyServer redirecting({"--misbehave=redirect"});
  ASSERT_TRUE(redirecting.up());
  EXPECT_EQ(lobby.ask(redirecting.httpurl() + "?ACTION=GET_STATE", 5), "");
  EXPECT_FALSE(lobby.http.done);
}

// A hostile lobby: every request ends within its time-out, with nothing kept.
TEST(LobbyRequest, HostileLobbyEndsEachRequestInTime) {
  for (const std::string misbehave : {"oversized", "endless", "garbage", "slow"}) {
    LobbyServer server({"--misbehave=" + misbehave});
    ASSERT_TRUE(server.up());
    for (const int type : {0, 3}) {
      SCOPED_TRACE(misbehave + (type == 3 ? " relay" : " http"));
      Lobby lobby(type, server.relayport);
      const uint64_t start = sys::ticks();
      const std::string reply = lobby.ask((type == 3 ? "127.0.0.1" : server.httpurl()) + "?ACTION=GET_ROOMLIST", 2);
      EXPECT_LT(sys::ticks() - start, 3000u + 1500u);
      if (type == 3 && misbehave == "oversized") {
        // The relay's answer of 300 lines keeps its first 101 and then ends.
        EXPECT_TRUE(lobby.http.done);
        EXPECT_EQ(std::count(reply.begin(), reply.end(), '#'), 100);
      } else {
        EXPECT_EQ(reply, "");
        EXPECT_FALSE(lobby.http.done);
      }
    }
  }
}

// A request that timed out takes nothing of its late answer, and the next request on the
// channel gets its own.
TEST(LobbyRequest, LateAnswerAfterTimeOutIsDropped) {
  LobbyServer slow({"--delay=1500", "--notice=spät"});
  LobbyServer quick({"--notice=pünktlich"});
  ASSERT_TRUE(slow.up() && quick.up());
  for (const int type : {0, 3}) {
    SCOPED_TRACE(type == 3 ? "relay" : "http");
    Lobby lobby(type, slow.relayport);
    lobby.http.limits.relaytimeoutms = lobby.http.limits.httptimeoutms = 400;
    const std::string url = type == 3 ? "127.0.0.1" : slow.httpurl();
    EXPECT_EQ(lobby.ask(url + "?ACTION=GET_STATE2", 12), "");
    EXPECT_FALSE(lobby.http.done);
    sys::sleep_ms(1600);  // the late answer has come and gone
    lobby.http.lobbyport = quick.relayport;
    EXPECT_EQ(lobby.ask((type == 3 ? "127.0.0.1" : quick.httpurl()) + "?ACTION=GET_STATE2", 12), "pünktlich");
    EXPECT_TRUE(lobby.http.isidle());
  }
}

// Channels 1 and 2 serve one request at a time: a request started while another holds its
// channel waits for it (here at most the channel wait), channel 3 never waits.
TEST(LobbyRequest, SecondRequestWaitsForItsChannel) {
  LobbyServer server({"--delay=300"});
  ASSERT_TRUE(server.up());
  struct Case {
    int first, second;
    bool waits;
  };
  for (const Case c : {Case{1, 1, true}, Case{2, 2, true}, Case{1, 2, false}, Case{1, 3, false}, Case{3, 3, false}}) {
    SCOPED_TRACE(std::to_string(c.first) + " then " + std::to_string(c.second));
    Lobby lobby;
    lobby.http.limits.channelwaitms = 2000;
    bool started = false;
    uint64_t waited = 0;
    int32_t waitingseen = 0;
    std::string second;
    bool nested = false;
    lobby.http.framestep = [&] {
      if (nested) {
        waitingseen = std::max(waitingseen, lobby.http.waiting());
      } else if (!started) {
        started = nested = true;
        const uint64_t t0 = sys::ticks();
        lobby.http.request(server.httpurl() + "?ACTION=GET_STATE", 5, second, c.second);
        waited = sys::ticks() - t0;
        nested = false;
      }
      sys::sleep_ms(5);
    };
    EXPECT_EQ(lobby.ask(server.httpurl() + "?ACTION=GET_STATE", 5, c.first), "OK");
    EXPECT_EQ(second, "OK");
    EXPECT_EQ(waitingseen, c.waits ? 1 : 0);
    EXPECT_EQ(waited >= 2000u, c.waits) << waited;
    EXPECT_TRUE(lobby.http.isidle());
  }
}

// Leaving the lobby (state 1) fails the requests of channels 1 and 2 at once; the closing
// request on channel 3 goes on.
TEST(LobbyRequest, ClosingLobbyFailsWaitingRequests) {
  LobbyServer server({"--delay=800"});
  ASSERT_TRUE(server.up());
  for (const int channel : {1, 2, 3}) {
    Lobby lobby;
    int32_t running = 0;
    lobby.http.framestep = [&] {
      running = lobby.http.running();
      lobby.http.setstate(1);
      sys::sleep_ms(5);
    };
    const uint64_t start = sys::ticks();
    const std::string reply = lobby.ask(server.httpurl() + "?ACTION=GET_STATE", 5, channel);
    EXPECT_EQ(running, 1);
    if (channel == 3) {
      EXPECT_EQ(reply, "OK");
    } else {
      EXPECT_EQ(reply, "");
      EXPECT_TRUE(lobby.http.failed);
      EXPECT_LT(sys::ticks() - start, 700u);
    }
  }
}

// --- the relay's game side ------------------------------------------------------------------

using namespace NetzInterface;

// A program of an internet game as the relay sees it: one connection, records both ways.
struct RecordClient {
  int fd = -1;
  std::string pending;
  explicit RecordClient(int port) {
    std::string error;
    fd = netsocket::connectto("127.0.0.1", port, error);
    for (const uint64_t until = sys::ticks() + 3000; netsocket::connectstate(fd) == 0 && sys::ticks() < until;)
      sys::sleep_ms(5);
  }
  ~RecordClient() { netsocket::closesocket(fd); }
  void send(const tNetMsg& m) {
    std::string error;
    ASSERT_TRUE(netsocket::writeall(fd, encodemsg(m), 2000, error)) << error;
  }
  void sendraw(const std::string& bytes) {
    std::string error;
    netsocket::writeall(fd, bytes, 2000, error);
  }
  // The next record within `ms`; false when none came (or the connection closed).
  bool next(tNetMsg& out, int ms = 2000) {
    std::string bytes;
    return nextraw(bytes, ms) && decodemsg(bytes, out);
  }
  // The bytes of the next record as they came.
  bool nextraw(std::string& bytes, int ms = 2000) {
    for (const uint64_t until = sys::ticks() + uint64_t(ms);;) {
      if (pending.size() >= msgbytes) {
        bytes = pending.substr(0, msgbytes);
        pending.erase(0, msgbytes);
        return true;
      }
      char buf[1024];
      size_t got = 0;
      const auto rs = netsocket::readsome(fd, buf, sizeof buf, got);
      if (rs == netsocket::TReadState::closed || rs == netsocket::TReadState::failed) return false;
      pending.append(buf, got);
      if (got == 0 && sys::ticks() >= until) return false;
      if (got == 0) sys::sleep_ms(5);
    }
  }
  bool closed(int ms = 2000) {
    for (const uint64_t until = sys::ticks() + uint64_t(ms); sys::ticks() < until; sys::sleep_ms(5)) {
      char buf[1024];
      size_t got = 0;
      const auto rs = netsocket::readsome(fd, buf, sizeof buf, got);
      if (rs == netsocket::TReadState::closed || rs == netsocket::TReadState::failed) return true;
    }
    return false;
  }
  int join(const std::string& name, int32_t a, int32_t b) {
    tNetMsg m;
    initmsg(m);
    m.kind = kJoinReq;
    m.addressing = tohost;
    m.payload = name;
    m.tag = "schaf";
    m.value1 = a;
    m.value2 = b;
    send(m);
    tNetMsg r;
    if (!next(r) || r.kind != kJoinResp || r.subkind != 1) return 0;
    return r.bytesA[0];
  }
};

tNetMsg move(int player, int32_t value) {
  tNetMsg m;
  initmsg(m);
  m.kind = kInput;
  m.subkind = 1;
  m.addressing = tohost;
  m.bytesA[0] = static_cast<int8_t>(player);
  m.value1 = value;
  return m;
}

// The relay's rules request: who is connected (kind digit 2), the rest as the acting host last
// said (4, open, before it said anything), from the relay itself (origin 0).
std::string slotkinds(const tNetMsg& m) {
  std::string kinds;
  for (size_t p = 0; p < 8 && 9 + 3 * p < m.payload.size(); ++p) kinds += m.payload[9 + 3 * p];
  return kinds;
}
bool rulesrequest(RecordClient& c, const std::string& kinds, const std::string& rows = "000000000") {
  tNetMsg m;
  if (!c.next(m)) return false;
  EXPECT_EQ(m.kind, kInfoPush);
  EXPECT_EQ(m.subkind, 1);
  EXPECT_EQ(m.bytesA[0], 7);
  EXPECT_EQ(m.origin, 0);
  EXPECT_EQ(m.payload.substr(0, 9), rows);
  EXPECT_EQ(slotkinds(m), kinds);
  return m.kind == kInfoPush && m.bytesA[0] == 7 && slotkinds(m) == kinds;
}

TEST(LobbyRelay, PlayerNumbersAndRecordsWithinOneGame) {
  LobbyServer server({"--room=7|Stammtisch||", "--room=8|Turnier||"});
  ASSERT_TRUE(server.up());
  RecordClient anna(server.relayport), bert(server.relayport), cilli(server.relayport), stranger(server.relayport);
  // An offer (session value A -1) is the relay's game 1 in its room; the others join it by
  // that number.
  EXPECT_EQ(anna.join("Anna", -1, 7), 1);
  EXPECT_TRUE(rulesrequest(anna, "24444444"));
  EXPECT_EQ(bert.join("Bert", 1, 7), 2);
  EXPECT_EQ(cilli.join("Cilli", -1, 8), 1);  // another game numbers its own players
  EXPECT_TRUE(rulesrequest(cilli, "24444444"));
  // Bert's arrival goes to everyone of his game, himself too.
  EXPECT_TRUE(rulesrequest(anna, "22444444"));
  EXPECT_TRUE(rulesrequest(bert, "22444444"));
  // A record from a program that has not joined goes nowhere.
  tNetMsg m;
  stranger.send(move(3, 99));
  bert.send(move(2, 42));
  ASSERT_TRUE(anna.next(m));
  EXPECT_EQ(m.kind, kInput);
  EXPECT_EQ(m.value1, 42);
  EXPECT_EQ(m.origin, 2);  // stamped with its sender's number
  EXPECT_FALSE(cilli.next(m, 300));
  EXPECT_FALSE(bert.next(m, 100));  // not echoed to its sender
  // A chat line comes back to its sender too; the acting host's rules, whatever their
  // addressing, go to the others and are what the next rules request repeats.
  tNetMsg chat;
  initmsg(chat);
  chat.kind = kChat;
  chat.addressing = tohost;
  chat.payload = "Servus";
  bert.send(chat);
  for (RecordClient* c : {&anna, &bert}) {
    ASSERT_TRUE(c->next(m));
    EXPECT_EQ(m.kind, kChat);
    EXPECT_EQ(m.origin, 2);
  }
  tNetMsg rules;
  initmsg(rules);
  rules.kind = kInfoPush;
  rules.subkind = 1;
  rules.addressing = toall;
  rules.payload = "112221222" "200" "200" "410" "100" "500" "500" "500" "500" "Tisch";
  anna.send(rules);
  ASSERT_TRUE(bert.next(m));
  EXPECT_EQ(m.payload, rules.payload);
  EXPECT_EQ(m.origin, 1);
  // A damaged record closes its connection; the game hears from the relay that player 2 has
  // gone.
  bert.sendraw(std::string(msgbytes, 'x'));
  EXPECT_TRUE(bert.closed());
  ASSERT_TRUE(anna.next(m));
  EXPECT_EQ(m.kind, kStatusPush);
  EXPECT_EQ(m.subkind, 5);
  EXPECT_EQ(m.value1, 2);
  EXPECT_EQ(m.origin, 0);
  // The freed number goes to the next to join, and the request carries the host's rules.
  RecordClient dora(server.relayport);
  EXPECT_EQ(dora.join("Dora", 1, 7), 2);
  EXPECT_TRUE(rulesrequest(dora, "22415555", "112221222"));
}

// The room's list shows an offer under the relay's number of its game until the game begins
// (then nobody joins it) or its last player has gone; a relay notice and the relay's pace
// greet every program that joins.
TEST(LobbyRelay, OfferIsListedUnderItsNumberUntilTheGameBegins) {
  LobbyServer server({"--room=7|Stammtisch|Gemütlich|ST", "--gamenotice=Servus beisammen", "--pace=5,2,1"});
  ASSERT_TRUE(server.up());
  Lobby lobby(3, server.relayport);
  const auto games = [&] { return lobby.ask("127.0.0.1?ACTION=GET_GAMELIST&PARAM1=7" + lobby.http.stateparams(), 3); };
  lobby.ask("127.0.0.1?ACTION=CREATE&PARAM1=7", 6);
  EXPECT_EQ(games(), "127.0.0.1|0|0|0|Anna|#");
  {
    RecordClient anna(server.relayport);
    EXPECT_EQ(anna.join("Anna", -1, 7), 1);
    // The notice comes as its own record, the rule request after it.
    std::string bytes;
    ASSERT_TRUE(anna.nextraw(bytes));
    EXPECT_EQ(bytes.substr(0, 4), std::string("\x37\x30\x00\x00", 4));  // 12343
    EXPECT_NE(bytes.find("Servus beisammen"), std::string::npos);
    tNetMsg pace;
    ASSERT_TRUE(anna.next(pace));
    EXPECT_EQ(pace.kind, kRefresh);
    EXPECT_EQ(pace.origin, 0);
    EXPECT_EQ(pace.bytesB[0], 1);
    EXPECT_EQ(std::vector<int>(pace.bytesA.begin() + 3, pace.bytesA.begin() + 8), (std::vector<int>{5, 2, 1, 0, 1}));
    EXPECT_TRUE(rulesrequest(anna, "24444444"));
    EXPECT_EQ(games(), "1|0|0|0|Anna|#");
    RecordClient bert(server.relayport);
    EXPECT_EQ(bert.join("Bert", 1, 7), 2);
    // Once the game has begun it is offered no more, and nobody joins it.
    tNetMsg start;
    initmsg(start);
    start.kind = kStatusPush;
    start.subkind = 2;
    start.addressing = toall;
    anna.send(start);
    for (const uint64_t until = sys::ticks() + 2000; !games().empty() && sys::ticks() < until;) sys::sleep_ms(20);
    EXPECT_EQ(games(), "");
    RecordClient late(server.relayport);
    EXPECT_EQ(late.join("Cilli", 1, 7), 0);
    EXPECT_TRUE(late.closed());
  }
  for (const uint64_t until = sys::ticks() + 2000; !games().empty() && sys::ticks() < until;) sys::sleep_ms(20);
  EXPECT_EQ(games(), "");
}

TEST(LobbyRelay, FullGameRefusesTheNinth) {
  LobbyServer server({"--room=1|Stammtisch||"});
  ASSERT_TRUE(server.up());
  std::vector<std::unique_ptr<RecordClient>> players;
  for (int i = 1; i <= 8; ++i) {
    players.push_back(std::make_unique<RecordClient>(server.relayport));
    EXPECT_EQ(players.back()->join("P" + std::to_string(i), i == 1 ? -1 : 1, 1), i);
  }
  RecordClient ninth(server.relayport);
  EXPECT_EQ(ninth.join("Neun", 1, 1), 0);
  EXPECT_TRUE(ninth.closed());
}

}  // namespace
