// The lobby session against our own test lobby and relay server, processes on 127.0.0.1: the
// server list and the choice of a server, notices, bans and update offers, the rooms, a room's
// games with the host probe, offering, joining, going back and the background refresh; and
// the list reader on its own.
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "net/netlobby.h"
#include "net/netsetup.h"
#include "net/netz.h"
#include "platform/sys/appshare.h"
#include "platform/sys/clock.h"
#include "platform/sys/files.h"
#include "platform/sys/keysys.h"
#include "tests/net/lobbypeer.h"
#include "tests/support/freeport.h"

namespace {

using HTTPServer::TLobbyList;
using HTTPServer::TLobbySession;
using HTTPServer::THTTPServer;
using lobbytest::LobbyServer;

// A lobby session with short waits whose every call to the program is written down: text
// keys stand for their texts, and the player's answers to questions are given beforehand.
struct Session {
  THTTPServer http{3};
  TLobbySession lobby{http};
  std::vector<std::string> boxes, joined, help, opened;
  std::vector<int> messages, neterrors;
  std::vector<std::string> messageargs;  // the placeholder text of each message
  std::vector<int> budgets;
  std::vector<std::string> probed;
  bool answer = false, quit = false, hosting = false;
  // The games whose hosts answer the probe (address, description).
  std::vector<std::pair<std::string, std::string>> answering;

  explicit Session(const std::string& serverlist = "") {
    http.internetplay = true;
    http.ownname = "Anna";
    http.gameidf = "schaf";
    http.serverlisturl = serverlist;
    http.limits.relaytimeoutms = http.limits.httptimeoutms = http.limits.exchangems = 3000;
    http.limits.http.connecttimeoutms = http.limits.http.readtimeoutms = 2000;
    http.limits.http.totaltimeoutms = 3000;
    auto& o = lobby.outside;
    o.messagebox = [this](const std::string& title, const std::string& t) { boxes.push_back(title + ":" + t); };
    o.askyesno = [this](const std::string& title, const std::string& t) {
      boxes.push_back(title + "?" + t);
      return answer;
    };
    o.message = [this](int n, const std::string& arg) {
      messages.push_back(n);
      messageargs.push_back(arg);
    };
    o.askmessage = [this](int n) {
      messages.push_back(n);
      return answer;
    };
    o.neterror = [this](int n) { neterrors.push_back(n); };
    o.openhelp = [this](const std::string& topic) { help.push_back(topic); };
    o.openurl = [this](const std::string& url) {
      opened.push_back(url);
      return true;
    };
    o.quit = [this] { quit = true; };
    o.join = [this](const std::string& a) { joined.push_back(a); };
    o.hosting = [this] { hosting = true; };
    o.probehosts = [this](netdiscovery::TFoundGames& found, const std::vector<std::string>& hosts, int budget) {
      budgets.push_back(budget);
      probed = hosts;
      for (const auto& [address, description] : answering) found.add(description, address);
    };
  }
  // Connects and confirms the welcome: the rooms show.
  void torooms() {
    lobby.startconnect();
    ASSERT_EQ(http.state(), 3) << (boxes.empty() ? "" : boxes[0]);
    lobby.welcomeok(false);
    ASSERT_EQ(http.state(), 4);
  }
};

std::string entryfor(const std::string& url) { return "--server=" + url + "|0|30|0|Haupt|"; }

// A game server started with its switches, and a lobby host whose server list names it.
struct Lobbies {
  LobbyServer game, main;
  explicit Lobbies(const std::vector<std::string>& switches) : game(switches), main({entryfor(game.httpurl())}) {}
  bool up() const { return game.up() && main.up(); }
};

// --- the list reader --------------------------------------------------------------------------

TEST(LobbyList, ReadsRecordsDefensively) {
  struct Case {
    const char* reply;
    bool valid;
    int count;
    const char* first;  // text1 / A / B / C / D / text2 / text3 of the first record
  };
  const Case cases[] = {
      {"lobby|0|30|8080|Haupt/Z1|kurz#zwei|3|9|2345|Zwei|#", true, 2, "lobby/0/30/8080/8080/Haupt/Z1/kurz"},
      {"a||| -7 ||#", true, 1, "a/0/0/-7/-7//"},                         // empty numbers read 0, blanks around
      {"a|1#", true, 1, "a/1/0/0/0//"},                                  // a short record: the rest empty
      {"a|1|2|3|t2|t3|x|y|z#", true, 1, "a/1/2/3/3/t2/t3"},              // further fields ignored
      {"##a|1|2|3|n|#\r\n#", true, 1, "a/1/2/3/3/n/"},                   // blank records passed over
      {"a|x|2|3|n|#", false, 0, ""},                                     // a word where a number is due
      {"a|1|2|1234567890|n|#", false, 0, ""},                            // ten digits
      {"a|1|2|3|n|#b|1|--2|3|n|#", false, 0, ""},                        // a bad number in a later record
      {"", true, 0, ""},                                                 // an answered empty list
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply);
    TLobbyList l;
    l.valid = !c.valid;
    HTTPServer::parselist(l, c.reply, 77);
    EXPECT_EQ(l.valid, c.valid);
    EXPECT_EQ(l.count, c.count);
    EXPECT_EQ(l.entries.size(), size_t(c.count));
    if (c.count > 0) {
      const auto& e = l.entries[0];
      EXPECT_EQ(e.text1 + "/" + std::to_string(e.a) + "/" + std::to_string(e.b) + "/" + std::to_string(e.c) + "/" +
                    std::to_string(e.d) + "/" + e.text2 + "/" + e.text3,
                c.first);
      EXPECT_EQ(l.updated, 77u);
    }
  }
}

TEST(LobbyList, RecordCountAndTextLengthsAreBounded) {
  std::string records;
  for (int i = 0; i < 201; ++i) records += std::string(100, 'a') + "|1|2|3|" + std::string(200, 'b') + "|" + std::string(40, 'c') + "#";
  TLobbyList l;
  HTTPServer::parselist(l, records, 1);
  ASSERT_TRUE(l.valid);
  EXPECT_EQ(l.count, 201);
  EXPECT_EQ(l.entries[200].text1.size(), 64u);
  EXPECT_EQ(l.entries[200].text2.size(), 128u);
  EXPECT_EQ(l.entries[200].text3.size(), 18u);
  HTTPServer::parselist(l, records + "x|1|2|3|y|#", 2);
  EXPECT_FALSE(l.valid);
  EXPECT_EQ(l.count, 0);
  EXPECT_TRUE(l.entries.empty());
}

TEST(LobbyList, ProbeBudgetByGameCount) {
  const std::pair<int, int> cases[] = {{0, 1800}, {3, 1800}, {4, 1600}, {6, 1600}, {7, 1400}, {10, 1400},
                                       {11, 1200}, {12, 1200}, {15, 1200}, {16, 1000}, {201, 1000}};
  for (const auto& [games, budget] : cases) EXPECT_EQ(HTTPServer::probebudget(games), budget) << games;
}

TEST(LobbyList, OpenableAddressesAndPrivateNames) {
  const std::pair<const char*, bool> addresses[] = {
      {"http://127.0.0.1/neu", true},       {"HTTPS://example.invalid/a?b=1&c=%20", true},
      {"file:///etc/passwd", false},        {"update.invalid", false},
      {"javascript:alert(1)", false},       {"http://", false},
      {"http:///etc", false},               {"http://-x", false},
      {"http://x/$(touch y)", false},       {"http://x/`id`", false},
      {"http://x/a b", false},              {"http://x/a\nb", false},
      {"http://x/\"a", false},              {"http://x/ä", false},
  };
  for (const auto& [url, ok] : addresses) EXPECT_EQ(HTTPServer::openableaddress(url), ok) << url;
  // The password stays whole in its bracket, however long the name.
  EXPECT_EQ(HTTPServer::privategamename("Xaver", "geheim"), "Xaver<geheim    >");
  const std::string longname = HTTPServer::privategamename(std::string(40, 'n'), "0123456789ABC");
  EXPECT_EQ(longname.size(), 32u);
  EXPECT_EQ(longname.substr(20), "<0123456789>");
  EXPECT_EQ(HTTPServer::withoutbracket("Xaver<geheim    >~Lang"), "Xaver~Lang");
  EXPECT_EQ(HTTPServer::withoutbracket("Xaver<offen"), "Xaver");
}

// --- the connect procedure --------------------------------------------------------------------

TEST(LobbyConnect, WelcomeOnTheFirstUsableServer) {
  LobbyServer game({"--notice=Heute\rTurnier"});
  ASSERT_TRUE(game.up());
  // The first entry does not answer (nothing listens there), the second is taken; its name
  // "Word/XYZ" gives the name and the option text.
  const int closed = game.httpport + 7;
  LobbyServer main({"--server=http://127.0.0.1:" + std::to_string(closed) + "/x|0|30|0|Tot|",
                    "--server=" + game.httpurl() + "|0|30|5|Haupt/XYZ|"});
  ASSERT_TRUE(main.up());
  Session s(main.httpurl());
  s.lobby.startconnect();
  EXPECT_EQ(s.http.state(), 3);
  EXPECT_EQ(s.lobby.serverurl, game.httpurl());
  EXPECT_EQ(s.lobby.servername, "Haupt");
  EXPECT_EQ(s.lobby.optiontext, "XYZ");
  EXPECT_EQ(s.lobby.refreshinterval, 30);
  EXPECT_EQ(s.lobby.variant, 5);
  EXPECT_TRUE(s.lobby.view.welcomeopen);
  // The notice's line break is cleaned away before it is shown.
  EXPECT_EQ(s.lobby.view.welcome, "f_willkommenHaupt\". \rHeuteTurnier\rf_spielernamen");
  EXPECT_FALSE(s.lobby.view.progressopen);
  EXPECT_TRUE(s.boxes.empty());
  EXPECT_TRUE(s.messages.empty());
}

// "host:2345" without "http" is probed at that host with that lobby port, the relay's
// commands going to the port after it; "server:" on the command line is one relay server.
TEST(LobbyConnect, HostAndPortGiveBothPorts) {
  LobbyServer relay({"--notice="});
  ASSERT_TRUE(relay.up());
  const std::string hostport = "127.0.0.1:" + std::to_string(relay.relayport);
  LobbyServer main({"--server=" + hostport + "|3|9|0|Relais|"});
  ASSERT_TRUE(main.up());
  for (const bool single : {false, true}) {
    SCOPED_TRACE(single ? "server:" : "serverlist:");
    Session s;
    s.lobby.takecommandline(single ? "-server:" + hostport : "serverlist:" + main.httpurl());
    EXPECT_EQ(s.lobby.singleserver, single);
    s.lobby.startconnect();
    EXPECT_EQ(s.http.state(), 3);
    EXPECT_EQ(s.lobby.serverurl, "127.0.0.1");
    EXPECT_EQ(s.http.lobbyport, relay.relayport);
    EXPECT_EQ(s.http.lobbytype, 3);
    EXPECT_EQ(s.lobby.view.welcome, "f_willkommen" + std::string(single ? "127.0.0.1:" + std::to_string(relay.relayport) : "Relais") +
                                        "\".\rf_spielernamen");
  }
}

// A notice or an update offer is taken when its interval is above 10 and connects to nothing.
TEST(LobbyConnect, NoticeAndUpdateOfferEntries) {
  LobbyServer game({});
  ASSERT_TRUE(game.up());
  struct Case {
    std::string entry;
    bool yes;
    std::vector<std::string> boxes, opened;
    int state;
  };
  const Case cases[] = {
      {"Hinweis|10|60|0|Bitte neu laden|", false, {"f_internetspiel:Bitte neu laden"}, {}, 0},
      {"Hinweis|10|10|0|Kurz|", false, {}, {}, 3},  // interval 10: passed over
      {"http://127.0.0.1/neu|20|60|0|Neue Version|", false, {"f_internetspiel?Neue Version"}, {}, 0},
      {"http://127.0.0.1/neu|20|60|0|Neue Version|", true, {"f_internetspiel?Neue Version"}, {"http://127.0.0.1/neu"}, 0},
      {"file:///etc/passwd|20|60|0|Neu|", true, {"f_internetspiel?Neu"}, {}, 0},
      {"http://127.0.0.1/$(touch x)|20|60|0|Neu|", true, {"f_internetspiel?Neu"}, {}, 0},
      {"update.invalid|20|60|0|Neu|", true, {"f_internetspiel?Neu"}, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry + (c.yes ? " yes" : " no"));
    LobbyServer main({"--server=" + c.entry, entryfor(game.httpurl())});
    ASSERT_TRUE(main.up());
    Session s(main.httpurl());
    s.answer = c.yes;
    s.lobby.startconnect();
    EXPECT_EQ(s.http.state(), c.state);
    EXPECT_EQ(s.boxes, c.boxes);
    EXPECT_EQ(s.opened, c.opened);
    EXPECT_EQ(s.quit, !c.opened.empty());
    EXPECT_TRUE(s.messages.empty());
  }
}

// A "*" notice turns the player away even after "OK": the next server is tried; without one,
// message 28, or the text of a "!" notice.
TEST(LobbyConnect, StarAndBangNotices) {
  LobbyServer closed({"--notice=*Heute geschlossen"});
  LobbyServer bang({"--state=WARTUNG", "--notice=!Wartung bis 18 Uhr"});
  LobbyServer open({"--notice=Offen"});
  ASSERT_TRUE(closed.up() && bang.up() && open.up());
  LobbyServer both({entryfor(closed.httpurl()), entryfor(open.httpurl())});
  LobbyServer onlyclosed({entryfor(closed.httpurl())});
  LobbyServer onlybang({entryfor(bang.httpurl())});
  LobbyServer empty({});
  ASSERT_TRUE(both.up() && onlyclosed.up() && onlybang.up() && empty.up());
  struct Case {
    const LobbyServer* main;
    int state;
    std::vector<std::string> boxes;
    std::vector<int> messages;
  };
  const Case cases[] = {{&both, 3, {}, {}},
                        {&onlyclosed, 0, {}, {28}},
                        {&onlybang, 0, {"f_internetspiel:Wartung bis 18 Uhr"}, {}},
                        {&empty, 0, {}, {28}}};
  for (const Case& c : cases) {
    Session s(c.main->httpurl());
    s.lobby.startconnect();
    EXPECT_EQ(s.http.state(), c.state);
    EXPECT_EQ(s.boxes, c.boxes);
    EXPECT_EQ(s.messages, c.messages);
    if (c.state == 3) {
      EXPECT_EQ(s.lobby.serverurl, open.httpurl());
    }
    EXPECT_FALSE(s.lobby.view.progressopen);
  }
}

// No lobby answers at all (nothing listens at the server list's address, or in single-server
// mode at the server's): message 28, whose placeholder names the address asked, so that the
// box can tell the player which setting to change.
TEST(LobbyConnect, NoAnswerNamesTheServerListAsked) {
  const std::string nobody = "http://127.0.0.1:" + std::to_string(testsupport::freeport()) + "/lobby";
  struct Case {
    std::string param, asked;
  };
  const Case cases[] = {{"", nobody}, {"server:127.0.0.1:" + std::to_string(testsupport::freeport()), ""}};
  for (const Case& c : cases) {
    Session s(nobody);
    s.lobby.takecommandline(c.param);
    s.lobby.startconnect();
    EXPECT_EQ(s.http.state(), 0) << c.param;
    EXPECT_EQ(s.messages, std::vector<int>{28}) << c.param;
    ASSERT_EQ(s.messageargs.size(), 1u);
    EXPECT_EQ(s.messageargs[0], c.asked.empty() ? c.param.substr(7) : c.asked);
    EXPECT_TRUE(s.boxes.empty());
    EXPECT_FALSE(s.lobby.view.progressopen);
  }
}

// A banned player is asked whether to read the terms (message 39): Yes opens the help topic.
TEST(LobbyConnect, BanAsksForTheTerms) {
  LobbyServer banned({"--state=BANNED"});
  ASSERT_TRUE(banned.up());
  LobbyServer relay({"--ban=Anna"});
  ASSERT_TRUE(relay.up());
  LobbyServer main({entryfor(banned.httpurl()), "--server=127.0.0.1:" + std::to_string(relay.relayport) + "|3|9|0|R|"});
  ASSERT_TRUE(main.up());
  for (const bool yes : {false, true}) {
    Session s(main.httpurl());
    s.answer = yes;
    s.lobby.startconnect();
    EXPECT_EQ(s.http.state(), 0);
    EXPECT_TRUE(s.lobby.banned);
    EXPECT_EQ(s.messages, std::vector<int>{39});
    EXPECT_EQ(s.help, yes ? std::vector<std::string>{"eula"} : std::vector<std::string>{});
    EXPECT_FALSE(s.lobby.view.progressopen);
  }
}

// The counter request goes out only when a counter address is set.
TEST(LobbyConnect, CounterOnlyWhenSet) {
  LobbyServer counter({"--delay=2000"});
  LobbyServer game({});
  ASSERT_TRUE(counter.up() && game.up());
  LobbyServer main({entryfor(game.httpurl())});
  ASSERT_TRUE(main.up());
  for (const bool set : {false, true}) {
    Session s(main.httpurl());
    if (set) s.lobby.counterurl = counter.httpurl() + "?ACTION=IPREFRESH";
    const uint64_t start = sys::ticks();
    s.lobby.startconnect();
    EXPECT_EQ(s.http.state(), 3);
    // The counter's slow answer is waited for only when it was asked.
    EXPECT_EQ(sys::ticks() - start >= 2000, set);
  }
}

// The server list is one setting whose default is the test lobby on this computer; the
// command line overrides it; the counter address exists only when its host is set.
TEST(LobbyConnect, AddressesFromSettingsAndCommandLine) {
  // The test process's own user folder (fresh for every test process).
  const int product = appshare::productnumber();
  const std::string folder = appshare::getappdatafolder();
  ASSERT_TRUE(sys::make_dirs(folder));
  struct Case {
    std::string settings, param, list, counter;
    bool single;
  };
  const std::string counter = "http://127.0.0.1:9/partner/index.php?ACTION=count&id=" + std::to_string(product + 50000);
  const Case cases[] = {
      {"", "", HTTPServer::kTestLobbyList, "", false},
      {"lobbyserverlist=http://127.0.0.1:9000/liste\n", "", "http://127.0.0.1:9000/liste", "", false},
      {"", "serverlist:http://127.0.0.1:9001/l", "http://127.0.0.1:9001/l", "", false},
      {"lobbyserverlist=http://127.0.0.1:9000/liste\n", "server:127.0.0.1:2345", "127.0.0.1:2345", "", true},
      {"counterhost=http://127.0.0.1:9\n", "-spiel", HTTPServer::kTestLobbyList, counter, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.settings + c.param);
    ASSERT_TRUE(sys::write_file_atomic(folder + "/" + keysys::kRegistryFile, c.settings));
    Session s;
    HTTPServer::takesettings(s.lobby, product, c.param);
    EXPECT_EQ(s.http.serverlisturl, c.list);
    EXPECT_EQ(s.lobby.singleserver, c.single);
    EXPECT_EQ(s.lobby.counterurl.substr(0, c.counter.size()), c.counter);
    EXPECT_EQ(s.lobby.counterurl.empty(), c.counter.empty());
  }
  ASSERT_TRUE(sys::write_file_atomic(folder + "/" + keysys::kRegistryFile, ""));
}

// --- rooms and games --------------------------------------------------------------------------

const std::vector<std::string> kRooms = {"--room=7|!Stammtisch\x07|Gemütlich|ST", "--room=8|Turnier|Schnell|"};

TEST(LobbyRooms, RowsHeaderButtonsAndCleanTexts) {
  std::vector<std::string> sw = kRooms;
  sw.push_back("--game=7|127.0.0.1|Schafkopf bei Xaver");
  const Lobbies lobbies(sw);
  ASSERT_TRUE(lobbies.up());
  const LobbyServer& main = lobbies.main;
  Session s(main.httpurl());
  s.torooms();
  const auto& v = s.lobby.view;
  EXPECT_TRUE(v.open);
  EXPECT_EQ(v.header, "f_raeumeHaupt:");
  EXPECT_EQ(v.rows, (std::vector<std::string>{"Stammtisch|ST|Gemütlich|", "Turnier|Schnell||"}));
  EXPECT_EQ(v.selected, 0);
  EXPECT_EQ(v.button[0], "f_raumbetreten");
  EXPECT_FALSE(v.buttonshown[1]);
  EXPECT_EQ(v.button[2], "f_aktualisieren");
  // Entering the selected room: its games, the room id as the session value.
  s.lobby.onlobbybutton(1);
  EXPECT_EQ(s.http.state(), 5);
  EXPECT_EQ(s.lobby.sessionb, 7);
  EXPECT_EQ(v.header, "f_spielevonStammtisch:");
  EXPECT_EQ(v.rows, std::vector<std::string>{"127.0.0.1 (SCHLECHTE/KEINE VERBINDUNG)"});
  EXPECT_TRUE(v.buttonenabled[0]);
  // Going back: the rooms, then the session closes.
  s.lobby.goback();
  EXPECT_EQ(s.http.state(), 4);
  EXPECT_EQ(v.rows.size(), 2u);
  s.lobby.goback();
  EXPECT_EQ(s.http.state(), 0);
  EXPECT_FALSE(v.open);
  EXPECT_TRUE(s.http.isidle());
}

// A room list of 202 records is invalid and leaves the dialog's rows as they were; an empty
// room shows no games (not the games of the room before).
TEST(LobbyRooms, TooManyRecordsLeaveTheRows) {
  std::vector<std::string> many;
  for (int i = 1; i <= 202; ++i) many.push_back("--room=" + std::to_string(i) + "|R" + std::to_string(i) + "|d|");
  LobbyServer crowded(many);
  std::vector<std::string> sw = kRooms;
  sw.push_back("--game=7|127.0.0.1|Schafkopf bei Xaver");
  LobbyServer game(sw);
  ASSERT_TRUE(crowded.up() && game.up());
  LobbyServer main({entryfor(game.httpurl())});
  ASSERT_TRUE(main.up());
  Session s(main.httpurl());
  s.torooms();
  const std::vector<std::string> before = s.lobby.view.rows;
  s.lobby.serverurl = crowded.httpurl();
  s.lobby.onlobbybutton(3);
  EXPECT_FALSE(s.lobby.rooms.valid);
  EXPECT_EQ(s.lobby.rooms.count, 0);
  EXPECT_EQ(s.lobby.view.rows, before);
  s.lobby.serverurl = game.httpurl();
  s.lobby.onlobbybutton(3);
  ASSERT_TRUE(s.lobby.rooms.valid);
  s.lobby.enterroom(0);
  EXPECT_EQ(s.lobby.view.rows.size(), 1u);
  s.lobby.goback();
  s.lobby.enterroom(1);
  EXPECT_TRUE(s.lobby.games.valid);
  EXPECT_TRUE(s.lobby.view.rows.empty());
  EXPECT_FALSE(s.lobby.view.buttonenabled[0]);
}

// The hosts of a room's twelve games are probed within 1200 ms; those that answered show
// their answer, the others are marked.
TEST(LobbyGames, TwelveGamesProbedWithinTheirBudget) {
  std::vector<std::string> sw = {"--room=7|Stammtisch|d|"};
  for (int i = 1; i <= 12; ++i) sw.push_back("--game=7|127.0.0." + std::to_string(i + 10) + "|Spiel " + std::to_string(i));
  const Lobbies lobbies(sw);
  ASSERT_TRUE(lobbies.up());
  const LobbyServer& main = lobbies.main;
  Session s(main.httpurl());
  s.answering = {{"127.0.0.12", "Schafkopf, 4 Spieler"}, {"127.0.0.20", "Doppelkopf<pw        >"}};
  s.torooms();
  s.lobby.enterroom(0);
  EXPECT_EQ(s.budgets, std::vector<int>{1200});
  ASSERT_EQ(s.probed.size(), 12u);
  EXPECT_EQ(s.probed[0], "127.0.0.11");
  const auto& rows = s.lobby.view.rows;
  ASSERT_EQ(rows.size(), 12u);
  EXPECT_EQ(rows[0], "127.0.0.11 (SCHLECHTE/KEINE VERBINDUNG)");
  EXPECT_EQ(rows[1], "127.0.0.12 Schafkopf, 4 Spieler");
  EXPECT_EQ(rows[9], "127.0.0.20 Doppelkopf");
  EXPECT_EQ(s.http.state(), 5);
  EXPECT_FALSE(s.lobby.view.progressopen);
}

// The real probe (the TCP scan) over twelve loopback hosts where nothing listens ends within
// its limit of three budgets.
TEST(LobbyGames, RealProbeEndsWithinItsLimit) {
  const int sock = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in sa{};
  sa.sin_family = AF_INET;
  sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof sa;
  ASSERT_EQ(bind(sock, reinterpret_cast<sockaddr*>(&sa), sizeof sa), 0);
  getsockname(sock, reinterpret_cast<sockaddr*>(&sa), &len);
  const int freeport = ntohs(sa.sin_port);
  close(sock);
  std::vector<std::string> sw = {"--room=7|Stammtisch|d|"};
  for (int i = 1; i <= 12; ++i) sw.push_back("--game=7|127.0.0." + std::to_string(i + 10) + "|Spiel");
  const Lobbies lobbies(sw);
  ASSERT_TRUE(lobbies.up());
  const LobbyServer& main = lobbies.main;
  Session s(main.httpurl());
  s.lobby.outside.probehosts = nullptr;
  s.lobby.gameport = freeport;
  s.torooms();
  const uint64_t start = sys::ticks();
  s.lobby.enterroom(0);
  EXPECT_LT(sys::ticks() - start, 3u * 1200u + 1000u);
  ASSERT_EQ(s.lobby.view.rows.size(), 12u);
  for (const std::string& row : s.lobby.view.rows) EXPECT_NE(row.find("(SCHLECHTE/KEINE VERBINDUNG)"), std::string::npos);
}

// Offering a game, its renewal in the background, and taking it back.
TEST(LobbyGames, OfferRenewAndWithdraw) {
  const Lobbies lobbies({"--room=8|Turnier|d|"});
  ASSERT_TRUE(lobbies.up());
  const LobbyServer &game = lobbies.game, &main = lobbies.main;
  Session s(main.httpurl());
  s.torooms();
  s.lobby.enterroom(0);
  EXPECT_TRUE(s.lobby.view.rows.empty());
  s.lobby.onlobbybutton(2);
  EXPECT_EQ(s.http.state(), 6);
  EXPECT_TRUE(s.lobby.owngame);
  EXPECT_TRUE(s.hosting);
  EXPECT_FALSE(s.lobby.view.buttonenabled[1]);
  auto offered = [&] {
    THTTPServer probe(3);
    probe.internetplay = true;
    probe.setstate(4);
    std::string reply;
    probe.request(game.httpurl() + "?ACTION=GET_GAMELIST&PARAM1=8", 3, reply, 1);
    return reply.rfind("127.0.0.1|", 0) == 0;
  };
  EXPECT_TRUE(offered());
  // Another program withdraws it for us; the background refresh offers it again.
  THTTPServer other(3);
  other.internetplay = true;
  std::string ignored;
  other.request(game.httpurl() + "?ACTION=CLOSE&PARAM1=1", 7, ignored, 1);
  EXPECT_FALSE(offered());
  s.lobby.perframe();
  EXPECT_FALSE(offered());  // not before the interval has passed
  s.lobby.refreshinterval = -1;
  s.lobby.perframe();
  EXPECT_TRUE(offered());
  s.lobby.goback();
  EXPECT_EQ(s.http.state(), 5);
  EXPECT_FALSE(s.lobby.owngame);
  EXPECT_FALSE(offered());
}

// The network game leaves the lobby: a game offered on the lobby is withdrawn as it starts,
// and a relay game that cannot go on leads back to the server's list of games.
TEST(LobbyGames, GameStartWithdrawsTheOfferAndALostRelayGameGoesBack) {
  const Lobbies lobbies({"--room=8|Turnier|d|"});
  ASSERT_TRUE(lobbies.up());
  Session s(lobbies.main.httpurl());
  s.torooms();
  s.lobby.enterroom(0);
  s.lobby.onlobbybutton(2);
  ASSERT_EQ(s.http.state(), 6);
  auto offered = [&] {
    THTTPServer probe(3);
    probe.internetplay = true;
    probe.setstate(4);
    std::string reply;
    probe.request(lobbies.game.httpurl() + "?ACTION=GET_GAMELIST&PARAM1=8", 3, reply, 1);
    return reply.rfind("127.0.0.1|", 0) == 0;
  };
  ASSERT_TRUE(offered());
  NetzInterface::TNetz net;
  net.leavelobby = [&](int kind) { s.lobby.leavesoon(kind, net.relayserver); };
  NetGameInterface::leavelobby(net, 3);
  EXPECT_TRUE(offered());  // left by the lobby's own step, not within the network's
  s.lobby.perframe();
  EXPECT_EQ(s.http.state(), 0);
  EXPECT_FALSE(s.lobby.view.open);
  EXPECT_FALSE(offered());
  // The refresh offers nothing while the game runs.
  s.lobby.refreshinterval = -1;
  s.lobby.perframe();
  EXPECT_FALSE(offered());
  // Outside a relay game an idle lobby stays closed; in one it shows the games again.
  NetGameInterface::leavelobby(net, 2);
  s.lobby.perframe();
  EXPECT_EQ(s.http.state(), 0);
  net.relayserver = true;
  NetGameInterface::leavelobby(net, 2);
  s.lobby.perframe();
  EXPECT_EQ(s.http.state(), 5);
}

// Joining: directly to a host (a failed connection goes back with message 27), or through a
// relay server, which closes the lobby first; a server forcing an option refuses a game
// without it.
TEST(LobbyGames, JoinDirectRelayAndForcedOption) {
  LobbyServer game({"--room=7|Stammtisch|d|", "--game=7|127.0.0.1|Schafkopf bei Xaver~Kurz",
                    "--game=7|127.0.0.2|Schafkopf bei Sepp~Lang"});
  ASSERT_TRUE(game.up());
  LobbyServer main({entryfor(game.httpurl())});
  ASSERT_TRUE(main.up());
  {
    Session s(main.httpurl());
    s.torooms();
    s.lobby.enterroom(0);
    s.lobby.select(1);
    s.lobby.onlobbybutton(1);
    EXPECT_EQ(s.http.state(), 7);
    EXPECT_EQ(s.joined, std::vector<std::string>{"127.0.0.2"});
    EXPECT_EQ(s.lobby.view.progress, "f_verbindenmit127.0.0.2...");
    s.lobby.directconnectfailed();
    EXPECT_EQ(s.messages, std::vector<int>{27});
    EXPECT_EQ(s.http.state(), 5);
    EXPECT_FALSE(s.lobby.view.progressopen);
  }
  {
    Session s(main.httpurl());
    s.torooms();
    s.lobby.enterroom(0);
    s.lobby.optiontext = "Zx1=2";
    s.lobby.outside.optiontext = [](int row, int value) { return row == 1 && value == 2 ? "Lang" : "?"; };
    s.lobby.select(0);
    s.lobby.onlobbybutton(1);
    EXPECT_EQ(s.neterrors, std::vector<int>{11});
    EXPECT_TRUE(s.joined.empty());
    EXPECT_EQ(s.http.state(), 5);
    s.lobby.select(1);
    s.lobby.onlobbybutton(1);
    EXPECT_EQ(s.joined, std::vector<std::string>{"127.0.0.2"});
  }
  LobbyServer relay({"--room=7|Stammtisch|d|", "--game=7|42|Xaver<geheim    >~Kurz~3 Spieler"});
  ASSERT_TRUE(relay.up());
  {
    Session s;
    s.lobby.takecommandline("server:127.0.0.1:" + std::to_string(relay.relayport));
    s.torooms();
    s.lobby.enterroom(0);
    EXPECT_TRUE(s.budgets.empty());  // a relay's games are not probed
    EXPECT_EQ(s.lobby.view.rows, std::vector<std::string>{"Xaver|Kurz|3 Spieler"});
    s.lobby.onlobbybutton(1);
    EXPECT_EQ(s.joined, std::vector<std::string>{"42"});
    EXPECT_EQ(s.lobby.joingamename, "Xaver");
    EXPECT_EQ(s.http.state(), 0);
    EXPECT_FALSE(s.lobby.view.open);
    EXPECT_EQ(s.lobby.view.progress, "f_teilnehmenanXaver...");
  }
}

// The background refresh of the rooms keeps to the server's interval and to an idle lobby.
TEST(LobbyRooms, BackgroundRefreshKeepsItsInterval) {
  const Lobbies lobbies(kRooms);
  ASSERT_TRUE(lobbies.up());
  const LobbyServer& main = lobbies.main;
  Session s(main.httpurl());
  s.torooms();
  s.lobby.rooms.updated = 0;
  s.lobby.perframe();
  EXPECT_EQ(s.lobby.rooms.updated, 0u);
  s.lobby.lastrefresh = sys::ticks() - 31000;
  s.lobby.perframe();
  EXPECT_NE(s.lobby.rooms.updated, 0u);
  EXPECT_EQ(s.lobby.view.rows.size(), 2u);
  EXPECT_EQ(s.http.state(), 4);
  EXPECT_EQ(s.lobby.view.header, "f_raeumeHaupt:");
}

}  // namespace

namespace {

// On a relay server the games of a room refresh in the background; a private game's list is
// headed by its name, and going back from it ends the session.
TEST(LobbyGames, RelayRefreshAndPrivateGames) {
  LobbyServer relay({"--room=7|Stammtisch|d|", "--game=7|42|Xaver~Kurz"});
  ASSERT_TRUE(relay.up());
  Session s;
  s.lobby.takecommandline("server:127.0.0.1:" + std::to_string(relay.relayport));
  s.lobby.privategame = true;
  s.lobby.privatename = "Xaver";
  s.torooms();
  s.lobby.perframe();
  EXPECT_TRUE(s.lobby.view.privateenabled);
  s.lobby.enterroom(0);
  EXPECT_EQ(s.lobby.view.header, "f_spieleprivatXaver:");
  EXPECT_EQ(s.lobby.view.rows, std::vector<std::string>{"Xaver|Kurz"});
  // Another program offers a game meanwhile; the refresh shows it once the interval passed.
  THTTPServer other(3);
  other.internetplay = true;
  other.lobbytype = 3;
  other.lobbyport = relay.relayport;
  other.ownname = "Sepp";
  std::string ignored;
  other.request("127.0.0.1?ACTION=CREATE&PARAM1=7", 6, ignored, 1);
  s.lobby.perframe();
  EXPECT_EQ(s.lobby.view.rows.size(), 1u);
  s.lobby.refreshinterval = -1;
  s.lobby.perframe();
  EXPECT_EQ(s.lobby.view.rows, (std::vector<std::string>{"Xaver|Kurz", "Sepp"}));
  EXPECT_EQ(s.http.state(), 5);
  s.lobby.goback();
  EXPECT_EQ(s.http.state(), 0);
  EXPECT_FALSE(s.lobby.view.open);
}

}  // namespace
