// A network game in the main form, without a window: the way from a deal's end through the
// result message and the result list, and what the turn warnings (network event 26) do to the
// dialogs and the continue button. The program hosts on a loopback port; nobody joins.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/central.h"
#include "core/gamehooks.h"
#include "net/netz.h"
#include "shell/linkanswers.h"
#include "tests/shell/mainform.h"

namespace {

class NetGame : public mainform::MainForm {
 protected:
  void SetUp() override {
    MainForm::SetUp();
    playschafkopf(countingschafkopf(starts));
    central::cg().players = 4;
    app().runstate = 3;
    // What the buttons' activations reach, as in the program.
    app().apphook = [this](int x, int y) { form().dialogevent(x, y); };
    netanswers = std::make_unique<corewiring::NetAnswers>(app());
    central::install(netanswers.get());
    net = &NetzInterface::makenetz();
    net->bindaddress = "127.0.0.1";
    net->port = 0;
    net->setownplayer(1, "Anna");
    ASSERT_TRUE(net->starthost(1, false));
    form().wirenetgame(*net);
    net->pump = nullptr;  // no frames without a window
  }
  void TearDown() override {
    app().apphook = nullptr;
    NetzInterface::dropnetz();
    central::install(static_cast<central::INet*>(nullptr));
    central::screenmode() = 0;
    MainForm::TearDown();
  }
  bool shown(int32_t d) { return app().dialog(d).visible != 0; }
  std::string continuetext(int32_t d, int32_t e) { return app().getcaptionraw(d, e); }

  std::unique_ptr<corewiring::NetAnswers> netanswers;
  NetzInterface::TNetz* net = nullptr;
  std::vector<bool> starts;
};

TEST_F(NetGame, TheResultMessageLeadsToTheListAndTheListTellsTheOthersThisProgramIsReady) {
  Unit1::Tglapp& f = form();
  central::cg().gs.phase = 5;
  app().opendialog(f.di_message);
  EXPECT_TRUE(f.dialogevent(f.di_message, f.i_messageweiter));
  EXPECT_FALSE(shown(f.di_message));
  EXPECT_TRUE(shown(f.di_spielliste));
  EXPECT_EQ(net->ownsync, 0);  // reading the list is not yet being ready

  central::screenmode() = 1;
  app().setcaption(f.di_spielliste, f.i_resultweiter, app().gettext("f_dialog_weiter"));
  EXPECT_TRUE(f.dialogevent(f.di_spielliste, f.i_resultweiter));
  EXPECT_FALSE(shown(f.di_spielliste));
  EXPECT_EQ(net->ownsync, 1);
  EXPECT_TRUE(f.netcontinuepressed);
  EXPECT_TRUE(netanswers->waitingforothers());
  // The next deal comes from the start's barrier, not from the button.
  EXPECT_TRUE(starts.empty());
}

// Marks 0..3 and 100 close what stands over the table's panels (unless a game runs with a
// dialog in front); 100 presses the continue button in front; between deals every mark shows
// the time left on that button.
TEST_F(NetGame, TurnWarningsCloseDialogsPressContinueAndShowTheTimeLeft) {
  Unit1::Tglapp& f = form();
  central::TGameState& g = central::cg().gs;
  // The continue button with the time left: none, as no turn timer runs.
  const std::string timed = std::string{char(24), char(100), ' '} + app().gettext("f_weiter3");

  // A running game with the game menu in front: 57 only counts down, 2 leaves it too.
  net->netstarted = true;
  g.phase = 4;
  app().opendialog(f.di_spielmenu);
  f.netevent(26, "57");
  f.netevent(26, "2");
  EXPECT_TRUE(shown(f.di_spielmenu));
  // Between deals a mark of the last seconds closes it; the message stays, showing the time.
  app().closedialog(f.di_spielmenu);
  g.phase = 5;
  app().opendialog(f.di_message);
  app().opendialog(f.di_spielmenu);
  f.netevent(26, "2");
  EXPECT_FALSE(shown(f.di_spielmenu));
  EXPECT_TRUE(shown(f.di_message));
  EXPECT_EQ(continuetext(f.di_message, f.i_messageweiter), timed);
  // The time is up: the message is passed, then the list.
  f.netevent(26, "100");
  EXPECT_FALSE(shown(f.di_message));
  EXPECT_TRUE(shown(f.di_spielliste));
  EXPECT_EQ(continuetext(f.di_spielliste, f.i_resultweiter), timed);
  central::screenmode() = 1;
  f.netevent(26, "100");
  EXPECT_FALSE(shown(f.di_spielliste));
  EXPECT_EQ(net->ownsync, 1);
  // The match's last list keeps its "Ende".
  app().setcaption(f.di_spielliste, f.i_resultweiter, app().gettext("f_dialog_ende"));
  app().opendialog(f.di_spielliste);
  f.netevent(26, "10");
  EXPECT_EQ(continuetext(f.di_spielliste, f.i_resultweiter), app().gettext("f_dialog_ende"));
}

// What the plates and a kick from the server ask of the program: seat 1's turn counts as its
// own only under a turn timer started here from the option (not one of another program's
// turn-time records); the ready value shows in figures while the frame rate does; the terms
// of use open in the help browser.
TEST_F(NetGame, ThePlatesAndTheKicksQuestionAreAnsweredByTheProgram) {
  Unit1::Tglapp& f = form();
  central::cg().timelimit = 3;
  central::cg().gs.akspieler = 1;
  central::cg().gs.phase = 4;
  EXPECT_FALSE(netanswers->seatnet(1).ownturn);
  net->startturntimer(0);
  ASSERT_TRUE(net->turntimerrunning());
  EXPECT_TRUE(netanswers->seatnet(1).ownturn);
  EXPECT_FALSE(netanswers->seatnet(2).ownturn);
  net->stopturntimer();
  net->startturntimer(5000);  // a length from another program's record
  ASSERT_TRUE(net->turntimerrunning());
  EXPECT_FALSE(netanswers->seatnet(1).ownturn);
  net->stopturntimer();
  // The own ready value as this program sends it.
  net->ownsync = 2;
  EXPECT_EQ(netanswers->seatnet(1).readystate, 2);
  EXPECT_FALSE(netanswers->seatnet(1).ready);

  app().appopt.showfps = 0;
  EXPECT_FALSE(netanswers->statusshown());
  app().appopt.showfps = 1;
  EXPECT_TRUE(netanswers->statusshown());
  app().appopt.showfps = 0;

  netanswers->openhelp("eula");
  ASSERT_TRUE(shown(f.di_hilfe));
  EXPECT_EQ(caption(f.di_hilfe, 1), "Nutzungsbedingungen");
}

// A lost host that no program replaces (event 7) leaves the network game for the menus: the
// room and the game menu closed, the connection closed, the game no longer counted as begun.
TEST_F(NetGame, AHostGoneForGoodLeadsBackToTheMenus) {
  Unit1::Tglapp& f = form();
  net->netstarted = true;
  central::cg().gs.phase = 4;
  app().opendialog(f.di_netzwerkspiel);
  app().opendialog(f.di_spielmenu);
  f.netevent(7, "");
  EXPECT_FALSE(shown(f.di_netzwerkspiel));
  EXPECT_FALSE(shown(f.di_spielmenu));
  EXPECT_FALSE(net->netstarted);
  EXPECT_FALSE(net->hosting());
  EXPECT_TRUE(shown(f.di_hauptmenu));
}

// A connection broken off in a running game (event 14) ends the match here: the message says
// so and the result list shows with "Ende", which leads on to the menus. Before the game began
// the event changes nothing (the room's own events handle that).
TEST_F(NetGame, AConnectionLostInARunningGameEndsTheMatchWithTheResultList) {
  Unit1::Tglapp& f = form();
  f.netevent(14, "");
  EXPECT_FALSE(net->ended());
  EXPECT_FALSE(shown(f.di_spielliste));
  EXPECT_FALSE(shown(app().msgdialog));

  net->netstarted = true;
  central::cg().gs.phase = 4;
  f.netevent(14, "");
  EXPECT_TRUE(net->ended());
  EXPECT_TRUE(net->gameover());
  // The message comes first; the list's "Ende" then ends the match, whose result box follows.
  EXPECT_TRUE(shown(app().msgdialog));
  EXPECT_NE(app().getcaption(app().msgdialog, app().msgtext, false).find("Gewinn/Verlust"), std::string::npos);
  EXPECT_EQ(app().getcaptionraw(f.di_spielliste, f.i_resultweiter), app().gettext("f_dialog_ende"));
  EXPECT_FALSE(net->hosting());
  EXPECT_FALSE(shown(f.di_spielliste));
  // The edition's own menu: the main menu, or the game menu of a one-game edition.
  EXPECT_TRUE(shown(f.di_hauptmenu) || shown(f.di_gamemenu));
}

// In a network game the info text after the frame rate is the connection's status, whose
// first line is the waiting line of a substitute host gathering the players.
TEST_F(NetGame, TheInfoTextShowsTheConnectionStatus) {
  net->setdiagnostics("Warten... 4000)");
  const std::optional<std::string> info = form().frameinfotext();
  ASSERT_TRUE(info.has_value());
  EXPECT_EQ(info->rfind("Warten... 4000)\r\r", 0), 0u) << *info;
  EXPECT_EQ(*info, net->overlay());
}

// The toolbar's chat button during a network game: it opens the chat line with the typing in
// its field, and closes it again; the in-game menu closes it too.
TEST_F(NetGame, TheChatButtonOpensAndClosesTheChatLine) {
  Unit1::Tglapp& f = form();
  central::screenmode() = 1;
  net->netstarted = true;
  ASSERT_TRUE(f.dialogevent(f.di_firstpanel, f.i_chatbtn));
  EXPECT_TRUE(shown(f.di_chatpanel));
  EXPECT_EQ(app().dialog(f.di_chatpanel).focuselement, f.i_chatpanelline);
  ASSERT_TRUE(f.dialogevent(f.di_firstpanel, f.i_chatbtn));
  EXPECT_FALSE(shown(f.di_chatpanel));
  f.dialogevent(f.di_firstpanel, f.i_chatbtn);
  ASSERT_TRUE(shown(f.di_chatpanel));
  f.dialogevent(f.di_firstpanel, f.i_menubtn);
  EXPECT_TRUE(shown(f.di_spielmenu));
  EXPECT_FALSE(shown(f.di_chatpanel));
}

}  // namespace
