// Internet play in the main form, without a window, against our own test lobby (a process on
// 127.0.0.1 whose server list names itself): "Internetspiel" shows the server's welcome in the
// host dialog; its "OK" leads to the lobby dialog's rooms, a double click on a room to its
// games, "Zurück" back to the rooms and out of the lobby; a private room takes its password
// into the game's name and shows the room's games at once; a ban asks whether to read the
// terms of use, which are a help topic of their own.
#include <memory>
#include <string>
#include <vector>

#include "core/central.h"
#include "net/httpserver.h"
#include "net/netz.h"
#include "platform/sys/appshare.h"
#include "platform/sys/clock.h"
#include "platform/sys/files.h"
#include "platform/sys/keysys.h"
#include "shell/linkanswers.h"
#include "tests/net/lobbypeer.h"
#include "tests/shell/mainform.h"
#include "tests/support/freeport.h"

namespace {

using testsupport::freeport;

class LobbyDialogs : public mainform::MainForm {
 protected:
  void SetUp() override {
    MainForm::SetUp();
    // Boxes answer at once (No), as nobody is there to press a button.
    app().runstate = 3;
    app().loadmessages();
    netanswers = std::make_unique<corewiring::NetAnswers>(app());
    central::install(netanswers.get());
    net = &NetzInterface::makenetz();
    HTTPServer::THTTPServer& http = HTTPServer::makehttpserver();
    http.limits.relaytimeoutms = http.limits.httptimeoutms = http.limits.exchangems = 3000;
    central::cg().gs.menugame = uint8_t(central::gidschafkopf);
  }
  void TearDown() override {
    form().droplobby();
    HTTPServer::drophttpserver();
    NetzInterface::dropnetz();
    central::install(static_cast<central::INet*>(nullptr));
    MainForm::TearDown();
  }
  // Our test lobby with `switches`, named by its own server list, and the settings that lead
  // there.
  // `entry` names another server in the list instead.
  void startlobby(std::vector<std::string> switches, const std::string& settings = "", const std::string& entry = "") {
    const int port = freeport();
    const std::string url = "http://127.0.0.1:" + std::to_string(port) + "/lobby";
    switches.push_back("--httpport=" + std::to_string(port));
    switches.push_back("--server=" + (entry.empty() ? url + "|0|30|0|Testlobby|" : entry));
    lobby = std::make_unique<lobbytest::LobbyServer>(switches);
    const std::string folder = appshare::getappdatafolder();
    ASSERT_TRUE(sys::make_dirs(folder));
    ASSERT_TRUE(sys::write_file_atomic(folder + "/" + keysys::kRegistryFile, "lobbyserverlist=" + url + "\n" + settings));
    lobbyurl = url;
    ASSERT_TRUE(lobby->up());
  }
  // "Internetspiel" of the new-game menu, and the frames after it.
  void internet() {
    Unit1::Tglapp& f = form();
    app().opendialog(f.di_neuesspiel);
    f.netroomframe();
    ASSERT_EQ(app().element(f.di_neuesspiel, f.i_ns_internet).enabled, 1);
    f.netdialogevent(f.di_neuesspiel, f.i_ns_internet);
    frames();
  }
  void frames() {
    for (int i = 0; i < 3; ++i) form().netroomframe();
  }
  bool shown(int32_t d) { return app().dialog(d).visible != 0; }
  std::vector<std::string> rows() {
    std::vector<std::string> out;
    for (int i = 1; i <= app().element(form().di_internetspiel, form().i_lobbylist).Stringscount; ++i)
      out.push_back(app().getstring(form().di_internetspiel, form().i_lobbylist, i));
    return out;
  }
  void press(int32_t d, int32_t e) {
    form().netdialogevent(d, e);
    frames();
  }
  int32_t state() { return HTTPServer::httpserver()->state(); }

  std::unique_ptr<corewiring::NetAnswers> netanswers;
  NetzInterface::TNetz* net = nullptr;
  // The games the lobby lists in room `room`, as another program asks for them.
  std::string offered(int room) {
    HTTPServer::THTTPServer other(3);
    other.internetplay = true;
    other.setstate(4);
    std::string reply;
    other.request(lobbyurl + "?ACTION=GET_GAMELIST&PARAM1=" + std::to_string(room), 3, reply, 1);
    return reply;
  }

  std::unique_ptr<lobbytest::LobbyServer> lobby;
  std::string lobbyurl;
};

TEST_F(LobbyDialogs, WelcomeRoomsGamesAndBack) {
  startlobby({"--notice=Heute Turnier um acht", "--room=1|Stammtisch|Gemütlich|", "--room=2|Turnier|Schnell|ST",
              "--game=1|127.0.0.9|Spiel von Xaver"});
  internet();
  Unit1::Tglapp& f = form();
  // The welcome in the host dialog: the server's name and notice over the player's name.
  ASSERT_EQ(state(), 3);
  ASSERT_TRUE(shown(f.di_einleiten));
  EXPECT_EQ(caption(f.di_einleiten, 1), "Internetspiel");
  const std::string welcome = app().getcaptionraw(f.di_einleiten, f.i_einltext);
  EXPECT_NE(welcome.find("Testlobby"), std::string::npos) << welcome;
  EXPECT_NE(welcome.find("Heute Turnier um acht"), std::string::npos) << welcome;
  EXPECT_EQ(el(f.di_einleiten, f.i_einlprivat).visible, 1);
  EXPECT_EQ(el(f.di_einleiten, f.i_einlpasswort).enabled, 0);  // only with a private room
  EXPECT_FALSE(shown(f.di_internetinfo));
  EXPECT_EQ(HTTPServer::httpserver()->gameidf, "schaf");
  // "OK": the rooms, the first one chosen; "Spiel anbieten" is not for a room.
  press(f.di_einleiten, f.i_einlok);
  ASSERT_EQ(state(), 4);
  ASSERT_TRUE(shown(f.di_internetspiel));
  EXPECT_FALSE(shown(f.di_einleiten));
  EXPECT_EQ(rows(), (std::vector<std::string>{"Stammtisch   Gemütlich", "Turnier   ST   Schnell"}));
  EXPECT_EQ(el(f.di_internetspiel, f.i_lobbylist).SelIndex, 1);
  EXPECT_EQ(caption(f.di_internetspiel, f.i_lobbybutton[0]), "Raum betreten");
  EXPECT_EQ(el(f.di_internetspiel, f.i_lobbybutton[1]).visible, 0);
  EXPECT_EQ(caption(f.di_internetspiel, f.i_lobbytext), "Räume auf Testlobby:");
  // One click on a room only chooses it; a second soon after enters it.
  app().element(f.di_internetspiel, f.i_lobbylist).SelIndex = 1;
  press(f.di_internetspiel, f.i_lobbylist);
  EXPECT_EQ(state(), 4);
  press(f.di_internetspiel, f.i_lobbylist);
  ASSERT_EQ(state(), 5);
  EXPECT_EQ(rows(), std::vector<std::string>{"127.0.0.9 (SCHLECHTE/KEINE VERBINDUNG)"});
  EXPECT_EQ(caption(f.di_internetspiel, f.i_lobbytext), "Spiele im Raum Stammtisch:");
  for (size_t b = 0; b < 3; ++b) EXPECT_EQ(el(f.di_internetspiel, f.i_lobbybutton[b]).visible, 1) << b;
  EXPECT_EQ(caption(f.di_internetspiel, f.i_lobbybutton[1]), "Spiel anbieten");
  // "Zurück": the rooms again, then out of the lobby.
  press(f.di_internetspiel, f.i_lobbyback);
  EXPECT_EQ(state(), 4);
  EXPECT_EQ(rows().size(), 2u);
  press(f.di_internetspiel, f.i_lobbyback);
  EXPECT_EQ(state(), 0);
  EXPECT_FALSE(shown(f.di_internetspiel));
}

// The lobby dialog closed under the session (not by "Zurück"): the session keeps its state and
// the dialog opens again with its list, read afresh, the first row chosen: the rooms, and in
// a room its games.
TEST_F(LobbyDialogs, TheLobbyDialogClosedComesBackWithTheSessionsList) {
  startlobby({"--room=1|Stammtisch|Gemütlich|", "--room=2|Turnier|Schnell|ST", "--game=1|127.0.0.9|Spiel von Xaver"});
  internet();
  Unit1::Tglapp& f = form();
  press(f.di_einleiten, f.i_einlok);
  ASSERT_EQ(state(), 4);
  const std::vector<std::string> roomrows = rows();
  ASSERT_EQ(roomrows.size(), 2u);
  // The second room chosen by a click.
  app().element(f.di_internetspiel, f.i_lobbylist).SelIndex = 2;
  press(f.di_internetspiel, f.i_lobbylist);
  ASSERT_EQ(f.lobby->view.selected, 1);
  app().closedialog(f.di_internetspiel);
  ASSERT_FALSE(shown(f.di_internetspiel));
  frames();
  EXPECT_EQ(state(), 4);
  ASSERT_TRUE(shown(f.di_internetspiel));
  EXPECT_EQ(rows(), roomrows);
  EXPECT_EQ(el(f.di_internetspiel, f.i_lobbylist).SelIndex, 1);
  EXPECT_EQ(caption(f.di_internetspiel, f.i_lobbytext), "Räume auf Testlobby:");
  // In a room: its games again.
  press(f.di_internetspiel, f.i_lobbybutton[0]);
  ASSERT_EQ(state(), 5);
  const std::vector<std::string> gamerows = rows();
  ASSERT_EQ(gamerows.size(), 1u);
  app().closedialog(f.di_internetspiel);
  frames();
  EXPECT_EQ(state(), 5);
  ASSERT_TRUE(shown(f.di_internetspiel));
  EXPECT_EQ(rows(), gamerows);
  EXPECT_EQ(el(f.di_internetspiel, f.i_lobbylist).SelIndex, 1);
  EXPECT_EQ(caption(f.di_internetspiel, f.i_lobbytext), "Spiele im Raum Stammtisch:");
  // "Zurück" still leads the session's way: the rooms.
  press(f.di_internetspiel, f.i_lobbyback);
  EXPECT_EQ(state(), 4);
}

// A private room: the password's field works only with its check box; the password goes
// into the game's name behind the player's name, the room's games show at once under the
// password, and "Zurück" there ends the lobby session.
TEST_F(LobbyDialogs, PrivateRoomTakesItsPassword) {
  startlobby({"--room=1|Stammtisch|Gemütlich|"});
  internet();
  Unit1::Tglapp& f = form();
  ASSERT_EQ(state(), 3);
  app().setchecked(f.di_einleiten, f.i_einlprivat, 1);
  frames();
  EXPECT_EQ(el(f.di_einleiten, f.i_einlpasswort).enabled, 1);
  app().setcaption(f.di_einleiten, f.i_einlname, "Anna");
  app().setcaption(f.di_einleiten, f.i_einlpasswort, "geheim");
  press(f.di_einleiten, f.i_einlok);
  ASSERT_EQ(state(), 5);
  EXPECT_EQ(HTTPServer::httpserver()->ownname, "Anna<geheim    >");
  EXPECT_EQ(app().getcaptionraw(f.di_netzwerkspiel, f.i_netname), "Anna");
  EXPECT_EQ(caption(f.di_internetspiel, f.i_lobbytext), "Private Spiele von geheim:");
  press(f.di_internetspiel, f.i_lobbyback);
  EXPECT_EQ(state(), 0);
  EXPECT_FALSE(shown(f.di_internetspiel));
}

// "Spiel anbieten" offers the game in the room and hosts it: the game room opens where the
// lobby dialog stood, and the lobby lists the game at this program's address. Leaving the
// room withdraws the offer and shows the room's games again.
TEST_F(LobbyDialogs, OfferedGameHostsAndLeavingWithdrawsIt) {
  startlobby({"--room=3|Stammtisch|Gemütlich|"}, "netport=" + std::to_string(freeport()) + "\nnetbind=127.0.0.1\n");
  internet();
  Unit1::Tglapp& f = form();
  press(f.di_einleiten, f.i_einlok);
  press(f.di_internetspiel, f.i_lobbybutton[0]);
  ASSERT_EQ(state(), 5);
  EXPECT_EQ(offered(3), "");
  press(f.di_internetspiel, f.i_lobbybutton[1]);
  EXPECT_EQ(state(), 6);
  EXPECT_TRUE(net->hosting());
  EXPECT_TRUE(net->internet);
  EXPECT_TRUE(shown(f.di_netzwerkspiel));
  EXPECT_FALSE(shown(f.di_internetspiel));
  EXPECT_FALSE(shown(f.di_internetinfo));
  EXPECT_EQ(app().curdialog, f.di_netzwerkspiel);
  EXPECT_EQ(offered(3).rfind("127.0.0.1|", 0), 0u) << offered(3);
  press(f.di_netzwerkspiel, f.i_netabbruch);
  EXPECT_FALSE(net->hosting());
  EXPECT_EQ(state(), 5);
  EXPECT_EQ(offered(3), "");
  EXPECT_FALSE(shown(f.di_netzwerkspiel));
  EXPECT_TRUE(shown(f.di_internetspiel));
  EXPECT_EQ(caption(f.di_internetspiel, f.i_lobbytext), "Spiele im Raum Stammtisch:");
}

// Over a relay server the offer connects to the relay as its new game (session value A -1,
// the room as B) and the relay gives the number; leaving the room shows the room's games
// again, and a game of the list is joined through the relay by its number.
TEST_F(LobbyDialogs, RelayGamesAreOfferedAndJoinedThroughTheRelay) {
  lobbytest::LobbyServer relay({"--room=7|Stammtisch|d|", "--game=7|42|Xaver~Kurz"});
  ASSERT_TRUE(relay.up());
  const std::string port = std::to_string(relay.relayport);
  startlobby({}, "", "127.0.0.1:" + port + "|3|30|" + port + "|Relais|");
  internet();
  Unit1::Tglapp& f = form();
  press(f.di_einleiten, f.i_einlok);
  press(f.di_internetspiel, f.i_lobbybutton[0]);
  ASSERT_EQ(state(), 5);
  EXPECT_EQ(rows(), std::vector<std::string>{"Xaver   Kurz"});
  const auto numbered = [&] {
    for (int i = 0; i < 2000 && net->ownplayer() < 1 && net->client(); ++i) {
      net->perframe();
      frames();
      sys::sleep_ms(1);
    }
    return net->ownplayer();
  };
  press(f.di_internetspiel, f.i_lobbybutton[1]);
  EXPECT_FALSE(shown(app().msgdialog));
  EXPECT_TRUE(net->relayserver);
  EXPECT_FALSE(net->hosting());
  ASSERT_TRUE(net->client());
  EXPECT_EQ(net->sessiona, -1);
  EXPECT_EQ(net->sessionb, 7);
  EXPECT_EQ(numbered(), 1);
  EXPECT_TRUE(net->isactinghost());
  EXPECT_TRUE(shown(f.di_netzwerkspiel));
  press(f.di_netzwerkspiel, f.i_netabbruch);
  frames();
  EXPECT_FALSE(net->client());
  EXPECT_EQ(state(), 5);
  ASSERT_EQ(rows().size(), 1u);
  app().element(f.di_internetspiel, f.i_lobbylist).SelIndex = 1;
  press(f.di_internetspiel, f.i_lobbybutton[0]);
  ASSERT_TRUE(net->client());
  EXPECT_EQ(net->sessiona, 42);
  EXPECT_EQ(numbered(), 1);  // the relay's game 42 had nobody yet
  EXPECT_FALSE(shown(app().msgdialog));
}

// "Internetspiel" with no lobby answering at the server list of the settings: a box under
// "Internetspiel" says so and names the setting to change, the address it asked and the
// settings file; no lobby dialog opens and the session is over.
TEST_F(LobbyDialogs, NoServerNamesTheSettingToChange) {
  const std::string url = "http://127.0.0.1:" + std::to_string(freeport()) + "/lobby";
  const std::string folder = appshare::getappdatafolder();
  ASSERT_TRUE(sys::make_dirs(folder));
  ASSERT_TRUE(sys::write_file_atomic(folder + "/" + keysys::kRegistryFile, "lobbyserverlist=" + url + "\n"));
  internet();
  Unit1::Tglapp& f = form();
  EXPECT_EQ(state(), 0);
  ASSERT_TRUE(shown(app().msgdialog));
  EXPECT_EQ(caption(app().msgdialog, 1), "Internetspiel");
  const std::string box = app().getcaptionraw(app().msgdialog, app().msgtext);
  for (const std::string& part : {std::string("Kein Spielserver ist erreichbar"), url, std::string("lobbyserverlist="),
                                  folder + "/" + keysys::kRegistryFile})
    EXPECT_NE(box.find(part), std::string::npos) << part << "\n" << box;
  EXPECT_EQ(box.find('%'), std::string::npos) << box;
  EXPECT_FALSE(shown(f.di_einleiten));
  EXPECT_FALSE(shown(f.di_internetspiel));
}

// A banned player is asked whether to read the terms of use (message 39); answered No, no help
// opens and the session ends. The terms are the help topic "eula".
TEST_F(LobbyDialogs, BanAsksForTheTermsOfUse) {
  startlobby({"--state=BANNED"});
  internet();
  Unit1::Tglapp& f = form();
  EXPECT_EQ(state(), 0);
  ASSERT_TRUE(shown(app().msgdialog));
  const std::string box = app().getcaptionraw(app().msgdialog, app().msgtext);
  EXPECT_NE(box.find("Nutzungsbedingungen"), std::string::npos) << box;
  EXPECT_FALSE(shown(f.di_hilfe));
  EXPECT_FALSE(shown(f.di_einleiten));
  // What Yes opens: the terms in the help browser.
  f.lobby->outside.openhelp("eula");
  EXPECT_TRUE(shown(f.di_hilfe));
  EXPECT_EQ(caption(f.di_hilfe, 1), "Nutzungsbedingungen");
  EXPECT_EQ(central::rulehelp().title, "Nutzungsbedingungen für Internetspiele");
  EXPECT_GE(central::rulehelp().count, 5);
}

}  // namespace
