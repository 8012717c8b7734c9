// The lobby server's rooms and texts: rooms, their games and relay games only from its room
// list, and every text of its settings file (UTF-8) on the wire in cp1252.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <fstream>

#include "net/lobbytransport.h"
#include "platform/sys/files.h"
#include "platform/sys/text.h"
#include "tests/net/lobbypeer.h"
#include "tests/support/tempdir.h"
#include "tests/tools/lobbyserver/rawpeer.h"

namespace {

using lobbytest::LobbyServer;
using namespace rawpeer;

// What the HTTP lobby answers to `query` (head and body).
std::string httpanswer(const LobbyServer& s, const std::string& query) {
  const int fd = connectfrom(s.httpport);
  sendall(fd, httpget(query));
  std::string got;
  closedwithin(fd, got, 3000);
  close(fd);
  return got;
}

// The text the relay's command port answers (its lines joined with "#"), or "closed".
std::string commandanswer(const LobbyServer& s, int8_t code, const std::string& param) {
  const int fd = connectfrom(s.relayport + 1);
  sendall(fd, commandrecord(code, param));
  std::string got;
  closedwithin(fd, got, 3000);
  close(fd);
  std::string text;
  bool ended = false;
  for (const auto& m : records(got)) {
    if (m.payload == "END") ended = true;
    else text += (text.empty() ? "" : "#") + m.payload;
  }
  return ended ? text : "closed";
}

// The join response the relay's game port gives a join of `game` in `room`.
NetzInterface::tNetMsg joinanswer(const LobbyServer& s, int32_t game, int32_t room, int& fd) {
  fd = connectfrom(s.relayport);
  sendall(fd, joinrecord(game, room, "Anna"));
  std::string got;
  readfor(fd, got, 500);
  const auto recs = records(got);
  return recs.empty() ? NetzInterface::tNetMsg{} : recs.front();
}

// The settings file as an operator writes it, in UTF-8: its rooms and notice reach the
// program in cp1252, over HTTP and over the relay's command port alike.
TEST(LobbyServerRooms, SettingsFileTextsGoOutInTheWiresCodePage) {
  testsupport::TempDir dir;
  const std::string conf = dir.file("lobbyserver.conf");
  {
    std::ofstream out(conf, std::ios::binary);
    out << "# Vereinsserver\n"
           "room=1|Stammtisch|Gem\xC3\xBCtlich|\n"
           "room=2|Gr\xC3\xBC\xC3\x9F Gott|Schnell \xE2\x82\xAC|T\n"
           "notice=Sch\xC3\xB6nen Abend\n";
  }
  LobbyServer s({"--config=" + conf});
  ASSERT_TRUE(s.up());
  const std::string rooms = "Stammtisch|1|0|0|Gemütlich|#Grüß Gott|2|0|0|Schnell €|T#";
  const std::string http = httpanswer(s, "ACTION=GET_ROOMLIST");
  EXPECT_NE(http.find("\r\n\r\n2|" + rooms), std::string::npos) << http;
  EXPECT_NE(http.find("charset=windows-1252"), std::string::npos) << http;
  EXPECT_EQ(http.find('\xC3'), std::string::npos) << "UTF-8 on the wire: " << http;
  EXPECT_EQ(commandanswer(s, 2, ""), rooms.substr(0, rooms.size() - 1) + "#");
  EXPECT_NE(httpanswer(s, "ACTION=GET_STATE2").find("\r\n\r\n12|Schönen Abend"), std::string::npos);
}

// A settings file with a fault stops the server before it listens, naming the line.
TEST(LobbyServerRooms, BadSettingsLineStopsTheStart) {
  testsupport::TempDir dir;
  struct Case {
    const char* line;
  };
  const Case cases[] = {{"room=Stammtisch|x||"}, {"room=0|Null||"}, {"raum=1|x||"}, {"idlems=0"}, {"httpport=70000"}};
  for (const Case& c : cases) {
    const std::string conf = dir.file("bad.conf");
    {
      std::ofstream out(conf, std::ios::binary);
      out << "# erste Zeile\n" << c.line << "\n";
    }
    const std::string err = dir.file("err");
    const std::string cmd = "timeout 20 " + std::string(ROVI_LOBBYSERVER) + " --config=" + conf + " 2>" + err;
    const int rc = std::system(cmd.c_str());
    EXPECT_TRUE(WIFEXITED(rc) && WEXITSTATUS(rc) == 2) << c.line;
    std::ifstream in(err);
    std::string message;
    std::getline(in, message);
    EXPECT_NE(message.find("Zeile 2"), std::string::npos) << message;
  }
}

// Game lists and offers only for rooms of the list; relay games only in those rooms, and a
// game joined by number only when the relay has it or a room lists it. Each refusal is logged.
TEST(LobbyServerRooms, RoomsAndRelayGamesOnlyFromTheRoomList) {
  testsupport::TempDir dir;
  LobbyServer s({"--room=7|Stammtisch||", "--game=7|42|Xaver", "--logfile=" + dir.file("log")});
  ASSERT_TRUE(s.up());
  struct Ask {
    std::string query;
    bool answered;
  };
  const Ask asks[] = {{"ACTION=GET_GAMELIST&PARAM1=7", true},    {"ACTION=GET_GAMELIST&PARAM1=7!Geheim%20%20%20%20", true},
                      {"ACTION=GET_GAMELIST&PARAM1=8", false},   {"ACTION=GET_GAMELIST&PARAM1=", false},
                      {"ACTION=GET_GAMELIST&PARAM1=-1", false},  {"ACTION=CREATE&PARAM1=7", true},
                      {"ACTION=CREATE&PARAM1=99", false},        {"ACTION=NOSUCH", false}};
  for (const Ask& a : asks) {
    const std::string got = httpanswer(s, a.query);
    EXPECT_EQ(got.find("200 OK") != std::string::npos, a.answered) << a.query << "\n" << got;
    EXPECT_EQ(got.find("400") != std::string::npos, !a.answered) << a.query;
  }
  EXPECT_EQ(commandanswer(s, 3, "8"), "closed");
  EXPECT_EQ(commandanswer(s, 3, "7"), "42|0|0|0|Xaver|#127.0.0.1|0|0|0|Spiel von 127.0.0.1|#");
  struct Join {
    int32_t game, room;
    int8_t subkind;  // of the join response: 1 joined, 2 turned away
    int number;
  };
  const Join joins[] = {{-1, 9, 2, 0}, {5, 7, 2, 0}, {42, 8, 2, 0}, {-1, 7, 1, 1}, {42, 7, 1, 1}, {1, 7, 1, 2}};
  std::vector<int> fds;
  for (const Join& j : joins) {
    int fd = -1;
    const NetzInterface::tNetMsg r = joinanswer(s, j.game, j.room, fd);
    fds.push_back(fd);
    EXPECT_EQ(r.kind, NetzInterface::kJoinResp) << j.game << "/" << j.room;
    EXPECT_EQ(r.subkind, j.subkind) << j.game << "/" << j.room;
    if (j.subkind == 1) {
      EXPECT_EQ(r.bytesA[0], j.number) << j.game << "/" << j.room;
    }
  }
  for (int fd : fds) close(fd);
  std::ifstream in(dir.file("log"));
  const std::string log = sys::utf8_to_cp1252({std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
  for (const char* why : {"Spieleliste eines unbekannten Raums", "Angebot in einem unbekannten Raum",
                          "neues Spiel in einem unbekannten Raum", "Teilnahme an einem unbekannten Spiel",
                          "unbekannter Befehl"})
    EXPECT_NE(log.find(why), std::string::npos) << why << "\n" << log;
}

// A program renews its offer while it waits; over a relay the offer becomes the relay's game
// under its number. Either way the room lists it once.
TEST(LobbyServerRooms, RenewedOfferIsListedOnce) {
  LobbyServer s({"--room=7|Stammtisch||"});
  ASSERT_TRUE(s.up());
  EXPECT_EQ(commandanswer(s, 6, "7"), "OK");
  EXPECT_EQ(commandanswer(s, 6, "7"), "OK");
  EXPECT_EQ(commandanswer(s, 3, "7"), "127.0.0.1|0|0|0|Anna|#");
  int fd = -1;
  EXPECT_EQ(joinanswer(s, -1, 7, fd).subkind, 1);
  EXPECT_EQ(commandanswer(s, 6, "7"), "OK");
  EXPECT_EQ(commandanswer(s, 3, "7"), "1|0|0|0|Anna|#");
  close(fd);
}

}  // namespace
