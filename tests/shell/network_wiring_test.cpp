// The network object and the lobby client as the program makes them: idle offline, asked
// every frame, and the network messages shown in the program's boxes with its texts.
#include <gtest/gtest.h>

#include "core/central.h"
#include "core/netport.h"
#include "framework/korvex.h"
#include "net/httpserver.h"
#include "net/netgameinterface.h"
#include "net/netz.h"
#include "shell/corewiring.h"
#include "shell/unit1.h"

namespace {

class NetWired : public ::testing::Test {
 protected:
  void SetUp() override {
    app.runstate = 3;  // boxes do not wait
    corewiring::createobjects(app);
    app.addmessagebuttons();
    corewiring::onstartup(app);
  }
  void TearDown() override {
    corewiring::onshutdown(app);
    corewiring::freeobjects();
  }
  std::string boxtitle() { return app.getcaption(app.msgdialog, 1, false); }
  std::string boxtext() { return app.getcaption(app.msgdialog, app.msgtext, false); }
  korvex::TKVXApplication app;
};

TEST_F(NetWired, ProgramMakesIdleNetworkObjectAndLobbyClient) {
  NetzInterface::TNetz* net = NetzInterface::netz();
  ASSERT_NE(net, nullptr);
  EXPECT_EQ(central::netport.get(), net);  // the one the controller asks
  ASSERT_NE(HTTPServer::httpserver(), nullptr);
  EXPECT_EQ(HTTPServer::httpserver()->channels(), 3);
  EXPECT_FALSE(HTTPServer::httpserver()->isactive());
  corewiring::createobjects(app);  // again: the same objects
  EXPECT_EQ(NetzInterface::netz(), net);

  EXPECT_FALSE(central::isnetgame());
  EXPECT_FALSE(central::isnetgameorended());
  EXPECT_FALSE(Unit1::isnetgame());
  for (int frame = 0; frame < 50; ++frame) corewiring::onframe(app);
  EXPECT_FALSE(net->hasinput());
  EXPECT_FALSE(net->turntimerrunning());
  EXPECT_EQ(NetGameInterface::nettitle(), "Netzwerkspiel");
}

TEST_F(NetWired, FullQueueShowsNetworkMessageTenInTheProgramsBox) {
  NetzInterface::TNetz& net = *NetzInterface::netz();
  NetzInterface::tNetMsgEnvelope env;
  net.initmsg(env);
  for (int i = 0; i < 40; ++i) net.queuemsg(net.inqueue(), env, -1);
  EXPECT_FALSE(net.queuemsg(net.inqueue(), env, -1));
  EXPECT_EQ(boxtitle(), "Netzwerkspiel");
  EXPECT_EQ(boxtext(), app.gettext("f_8"));
  EXPECT_NE(boxtext().find("Nachricht"), std::string::npos);
}

}  // namespace
