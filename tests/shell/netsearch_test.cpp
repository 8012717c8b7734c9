// The list of games found on the local network in the main form, without a window: a row is
// joined by "!Teilnehmen" or by a second click on the same row soon after the first, its
// address going to the join dialog's field; one click, clicks on two rows and "!Abbruch" join
// nothing. The listed game is a listening loopback socket. While a search runs, the join
// dialog's status line says so; a host on loopback answers it, or nobody does.
#include <memory>
#include <string>
#include <vector>

#include "core/central.h"
#include "core/gamehooks.h"
#include "net/netrules.h"
#include "net/netz.h"
#include "shell/linkanswers.h"
#include "tests/net/netpeers.h"
#include "tests/shell/mainform.h"

namespace {

class NetSearchList : public mainform::MainForm {
 protected:
  void SetUp() override {
    MainForm::SetUp();
    playschafkopf(countingschafkopf(starts));
    netanswers = std::make_unique<corewiring::NetAnswers>(app());
    central::install(netanswers.get());
    net = &NetzInterface::makenetz();
  }
  void TearDown() override {
    NetzInterface::dropnetz();
    central::install(static_cast<central::INet*>(nullptr));
    MainForm::TearDown();
  }
  // Two games listed: the second is the raw host's.
  void list(int port) {
    Unit1::Tglapp& f = form();
    f.gameaddresses = {"127.0.0.1:1", "127.0.0.1:" + std::to_string(port)};
    app().clearlist(f.di_netzspiele, f.i_gamelist, 1);
    const int32_t saved = app().seldialog;
    app().selectdialog(f.di_netzspiele);
    for (const char* row : {"Erstes Spiel", "Zweites Spiel"}) app().addstring(f.i_gamelist, row, 0);
    app().selectdialog(saved);
    app().opendialog(f.di_teilnehmen);
    app().opendialog(f.di_netzspiele);
  }
  void clickrow(int row) {
    app().element(form().di_netzspiele, form().i_gamelist).SelIndex = int16_t(row);
    form().netgamelistevent(form().i_gamelist);
  }
  std::unique_ptr<corewiring::NetAnswers> netanswers;
  NetzInterface::TNetz* net = nullptr;
  std::vector<bool> starts;
};

TEST_F(NetSearchList, RowIsJoinedByItsButtonOrADoubleClickOnly) {
  struct Case {
    const char* name;
    std::vector<int> clicks;  // rows clicked in turn; 0: "!Teilnehmen", -1: "!Abbruch"
    bool joins;
  };
  const std::vector<Case> cases = {
      {"one click", {2}, false},
      {"double click", {2, 2}, true},
      {"clicks on two rows", {1, 2}, false},
      {"button on the chosen row", {2, 0}, true},
      {"cancel", {2, -1}, false},
  };
  for (const Case& c : cases) {
    nettest::RawHost host;
    list(host.port);
    for (const int click : c.clicks) {
      if (click > 0) clickrow(click);
      else form().netgamelistevent(click == 0 ? form().i_gamejoin : form().i_gamecancel);
    }
    EXPECT_EQ(net->client(), c.joins) << c.name;
    EXPECT_EQ(app().dialog(form().di_netzspiele).visible != 0, !c.joins && c.name != std::string("cancel")) << c.name;
    if (c.joins) {
      EXPECT_TRUE(nettest::waitfor([&] { net->perframe(); }, [&] { return host.acceptone(); })) << c.name;
      // The address went through the field behind a blank, which the join takes out again.
      EXPECT_EQ(app().getcaptionraw(form().di_teilnehmen, form().i_hostip), "") << c.name;
    }
    net->quietclose = true;
    net->closeclient();
    form().lastgamerow = 0;
  }
}

TEST_F(NetSearchList, JoinDialogSaysThatItSearchesWhileTheWindowRuns) {
  central::gamerecord(central::gidschafkopf).netrows = {
      {"Spielerzahl", {"4 Spieler"}, 1}, {}, {"Anzahl Spiele", {"1 Spiel", "3 Spiele"}, 1}};
  const std::string searching = app().gettext("f_netsuche");
  ASSERT_FALSE(searching.empty());
  ASSERT_NE(searching, "f_netsuche");
  Unit1::Tglapp& f = form();
  for (const bool answers : {true, false}) {
    const char* name = answers ? "a host answers" : "nobody answers";
    // A gathering host on loopback; without a rule text it answers nothing.
    nettest::Peer peer;
    NetzInterface::TNetz& host = peer.net;
    host.discovery.gameidf = "schaf";
    host.bindaddress = "127.0.0.1";
    host.port = 0;
    host.discovery.hostport = 0;
    host.setownplayer(1, "Anna");
    ASSERT_TRUE(host.starthost(1, false)) << name;
    NetGameInterface::initialrows(host.rows);
    if (answers) host.rulestext = NetGameInterface::rulestext(host);
    net->discovery.gameidf = "schaf";
    net->discovery.target = "127.0.0.1";
    net->discovery.hostport = host.discoveryport();
    net->discovery.searchport = 0;
    // Every frame the search runs reaches the application's frame hook: what the status line
    // says then, and the host's network step.
    std::vector<std::string> seen;
    const auto before = app().apphook;
    app().apphook = [&](int x, int y) {
      if (x == korvex::kHookFrame) seen.push_back(app().getcaptionraw(f.di_teilnehmen, f.i_joinstatus));
      host.perframe();
      if (before) before(x, y);
    };
    app().setcaption(f.di_teilnehmen, f.i_joinstatus, "");
    app().opendialog(f.di_teilnehmen);
    f.searchnetgames();
    app().apphook = before;
    ASSERT_FALSE(seen.empty()) << name;
    for (const std::string& line : seen) EXPECT_EQ(line, searching) << name;
    const std::string after = app().getcaptionraw(f.di_teilnehmen, f.i_joinstatus);
    EXPECT_EQ(app().dialog(f.di_netzspiele).visible != 0, answers) << name;
    if (answers) {
      EXPECT_EQ(after, "") << name;
      EXPECT_EQ(f.gameaddresses, std::vector<std::string>{"127.0.0.1"}) << name;
    } else {
      // Network message 103 in the status line.
      EXPECT_EQ(after, net->statuslabel()) << name;
      EXPECT_NE(after, "") << name;
      EXPECT_NE(after, searching) << name;
    }
    app().closedialog(f.di_netzspiele);
  }
}

}  // namespace
