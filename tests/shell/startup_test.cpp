// What the program's start-up and its events wire together: the text tables before any
// box, the highscores read and written, the sound links and levels, the music thread's
// notices, the game tools' warning box, the profiling report; and the program itself showing
// the first-run warning with a captioned button.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/central.h"
#include "core/envparam.h"
#include "core/gtool.h"
#include "core/gtool_cardnames.h"
#include "core/mpthread.h"
#include "core/netport.h"
#include "core/soundcontainer.h"
#include "core/speechlink.h"
#include "framework/korvex.h"
#include "platform/sys/files.h"
#include "platform/sys/log.h"
#include "platform/sys/appshare.h"
#include "net/httpserver.h"
#include "net/netgameinterface.h"
#include "net/netz.h"
#include "shell/corewiring.h"
#include "shell/unit1.h"
#include "tests/shell/programrun.h"
#include "tests/support/tempdir.h"
#include "core/outside.h"

namespace {

// The application as the main form makes it, with its start-up event run. Its boxes do not
// wait (no one is there to close them): the run state is "quitting".
class Wired : public ::testing::Test {
 protected:
  void SetUp() override {
    app.runstate = 3;
    corewiring::createobjects(app);
    app.addmessagebuttons();
    corewiring::onstartup(app);
  }
  void TearDown() override {
    corewiring::onshutdown(app);
    corewiring::freeobjects();
  }
  std::string boxtext() { return app.getcaption(app.msgdialog, app.msgtext, false); }
  std::string boxbutton() { return app.getcaption(app.msgdialog, app.msgcentre, false); }
  korvex::TKVXApplication app;
};

TEST_F(Wired, StartUpLoadsBothTextTablesBeforeAnyBox) {
  EXPECT_EQ(app.language, corewiring::kLanguage);
  EXPECT_GT(app.fragmentcount, 0);
  EXPECT_GT(app.messagecount, 0);
  app.messagebox("Text", "Titel", korvex::mb_ok);
  EXPECT_EQ(boxbutton(), "!OK");
}

TEST_F(Wired, HighscoresAreReadAtStartAndANewEntrySurvivesARestart) {
  const std::string user = appshare::getappdatafolder() + "/hs.dat";
  ASSERT_TRUE(sys::file_exists(user));
  const std::string before = central::cg().hs[6][1][1].hsname;
  EXPECT_FALSE(before.empty());  // the shipped tables were read
  central::cg().hs[6][1][1].hsname = "Neuer Rekord";
  central::cg().hs[6][1][1].hsscore = 123456;
  corewiring::onshutdown(app);
  central::cg().hs = central::THighscores{};
  corewiring::onstartup(app);
  EXPECT_EQ(central::cg().hs[6][1][1].hsname, "Neuer Rekord");
  EXPECT_EQ(central::cg().hs[6][1][1].hsscore, 123456);
}

TEST_F(Wired, SoundLinksFollowTheOptionsAndTheMusicLevelAppliesAtOnce) {
  ASSERT_TRUE(central::soundcontainer());
  auto& o = app.appopt;
  o.voicelevel = 2;
  o.soundlevel = 5;
  o.musiclevel = 1;
  o.musictitle = 3;
  central::ISound& l = central::sound();
  EXPECT_EQ(l.voicelevel(), 2);
  EXPECT_EQ(l.effectslevel(), 5);
  EXPECT_EQ(l.musiclevel(), 1);
  EXPECT_EQ(l.musicchoice(), 3);
  corewiring::onframe(app);
  EXPECT_EQ(central::soundcontainer()->musicvol.load(), 48);  // (100 - 12) x 0.54
  EXPECT_EQ(central::soundcontainer()->voicevol.load(), 80);
  EXPECT_EQ(central::soundcontainer()->effectvol.load(), 24);
  o.musiclevel = 4;  // the sound dialog's music selector
  corewiring::onframe(app);
  EXPECT_EQ(central::soundcontainer()->musicvol.load(), 15);  // (40 - 12) x 0.54
  // The window's state and the music around minimising and activating.
  app.appactive = 1;
  EXPECT_TRUE(l.windowactive());
  app.appactive = 0;
  EXPECT_FALSE(l.windowactive());
  EXPECT_TRUE(app.pausemusic && app.resumemusic && app.forceresume);
  EXPECT_TRUE(l.quitting());
}

TEST_F(Wired, MissingMusicFileNoticeShowsMessageFortyWithThePath) {
  ASSERT_TRUE(central::mpthread());
  central::mpthread()->postnotice(40, "/daten/musik/12.ogg");
  corewiring::onframe(app);
  EXPECT_EQ(boxtext(), "Die Musikdatei \"/daten/musik/12.ogg\" wurde nicht gefunden.");
  EXPECT_EQ(app.getcaption(app.msgdialog, 1, false), "Musik");
}

TEST_F(Wired, GameToolWarningsReachTheBoxAndTheLog) {
  gtool::warn("ACHTUNG! gtool.prlwert: Bereichsfehler beim Lesen des Prioritätswerts von f,t: 0,0");
  EXPECT_EQ(boxtext(), "ACHTUNG! gtool.prlwert: Bereichsfehler beim Lesen des Prioritätswerts von f,t: 0,0");
  const auto log = sys::read_file(appshare::getappdatafolder() + "/errors.txt");
  ASSERT_TRUE(log);
  EXPECT_NE(log->find("ACHTUNG! gtool.prlwert"), std::string::npos);
}

TEST_F(Wired, ElementSeventeenOfAnApplicationDialogShowsTheProfilingReportInDeveloperMode) {
  app.timerreset(3);
  corewiring::onelement(app, app.appopt.di_kvxgrafik + 1, corewiring::kTimerReportElement);
  EXPECT_NE(boxtext().rfind("Zeit gesamt: ", 0), 0u) << "a player's click shows no report";
  app.setdeveloperswitch(true);
  corewiring::onelement(app, app.appopt.di_kvxgrafik, corewiring::kTimerReportElement);
  EXPECT_NE(boxtext().rfind("Zeit gesamt: ", 0), 0u) << "the framework's own dialogs do not report";
  corewiring::onelement(app, app.appopt.di_kvxgrafik + 1, corewiring::kTimerReportElement);
  EXPECT_EQ(boxtext().rfind("Zeit gesamt: ", 0), 0u) << boxtext();
  EXPECT_EQ(app.getcaption(app.msgdialog, 1, false), "Spielergebnis");
  EXPECT_EQ(boxbutton(), "!Weiter");
}

TEST_F(Wired, CardNamesComeFromTheTextTablesInTheDeckStyle) {
  const typen::TCard ober{5, typen::sSpades, 0}, ten{7, typen::sHearts, 0}, ace{8, typen::sClubs, 0};
  // The wired program names cards in the style of the display options: "Bayerisch", the
  // dialog's first choice in Schafkopf, then "Französisch".
  envparam().deck = 2;
  EXPECT_EQ(gtool::cardname(ober), "Gras Ober");
  EXPECT_EQ(gtool::shortcardname(ten), std::string(1, char(158)) + " 10");
  EXPECT_EQ(gtool::rankglyphname(ace), std::string("A") + char(152));
  envparam().deck = 1;
  EXPECT_EQ(gtool::cardname(ober), "Pik Dame");
  struct Case {
    int style;
    typen::TCard card;
    const char* rank;
    const char* card_name;
  } cases[] = {
      {1, ober, "Dame", "Pik Dame"},     {2, ace, "Sau", "Eichel Sau"},  {3, {14, 1, 0}, "Joker", "Eichel Joker"},
      {4, ten, "Zehner", "Herz Zehner"}, {5, ace, "Ace", "Eichel Ace"}, {1, {9, 4, 0}, "2", "Karo 2"},
  };
  for (const Case& c : cases) {
    gtool::deckstylelink() = [&c] { return c.style; };
    EXPECT_EQ(gtool::rankname(c.card), c.rank) << c.style;
    EXPECT_EQ(gtool::cardname(c.card), c.card_name) << c.style;
  }
  gtool::deckstylelink() = [] { return 1; };
  EXPECT_EQ(gtool::shortcardname(ober), std::string(1, char(153)) + " D");
  EXPECT_EQ(gtool::cardname({0, 1, 0}), "");
  gtool::deckstylelink() = nullptr;
}

// --- the program itself ---------------------------------------------------------------------

TEST(ProgramStart, FirstStartOnASlowMachineShowsTheWarningWithACaptionedButton) {
  testsupport::TempDir home;
  // Fewer than 21 frames in the first two seconds.
  const programrun::Result r =
      programrun::run(home.path(), "", "ROVI_EXIT_AFTER_FRAMES=40 ROVI_FRAME_DELAY_MS=150");
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_NE(r.out.find("box: title=Achtung! text=HARDWARE-GRAFIKBESCHLEUNIGUNG"), std::string::npos) << r.out;
  // It names what helps here: the driver, or the program's own "Grafik" options; no menu
  // this system does not have.
  EXPECT_NE(r.out.find("\"Optionen\","), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\"Grafik\" ein kleineres Fenster"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("Technische Probleme"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find(" button=[!OK]"), std::string::npos) << r.out;
  // The first-run test ran (-17, -15, -18) before the start-up (-7, -1) and the end (-5).
  EXPECT_NE(r.out.find(" -18 -7 -4 -1 -22"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find(" -5\n"), std::string::npos) << r.out;
  // The next start is no first start: no warning.
  const programrun::Result again = programrun::run(home.path(), "", "ROVI_EXIT_AFTER_FRAMES=30 ROVI_FRAME_DELAY_MS=150");
  EXPECT_EQ(again.status, 0) << again.out;
  EXPECT_EQ(again.out.find("box:"), std::string::npos) << again.out;
}

TEST(ProgramStart, FastFirstStartShowsNoWarning) {
  // The drawing speed is set, not measured: a test machine busy with other tests would
  // otherwise choose the slow machine's look now and then. The first-run test ends after two
  // seconds: 40 frames of at least a tenth of a second each pass it by half (the frames'
  // pace would make a measured speed a slow one, so the set speed is what spares the box).
  testsupport::TempDir home;
  const programrun::Result r = programrun::run(home.path(), "", "ROVI_EXIT_AFTER_FRAMES=40 ROVI_FRAME_DELAY_MS=100 ROVI_DRAWING_SPEED=600");
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(r.out.find("box:"), std::string::npos) << r.out;
}

TEST(ProgramStart, ASetSlowDrawingSpeedWarnsWithoutASlowFrame) {
  // Frames of 20 ms: 120 of them outlast the first-run test's two seconds.
  testsupport::TempDir home;
  const programrun::Result r = programrun::run(home.path(), "", "ROVI_EXIT_AFTER_FRAMES=120 ROVI_FRAME_DELAY_MS=20 ROVI_DRAWING_SPEED=8");
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_NE(r.out.find("box: title=Achtung! text=HARDWARE-GRAFIKBESCHLEUNIGUNG"), std::string::npos) << r.out;
}

// The network object and the lobby client: idle offline, asked every frame, and the network
// messages shown in the program's boxes with its texts.
TEST_F(Wired, ProgramMakesIdleNetworkObjectAndLobbyClient) {
  NetzInterface::TNetz* net = NetzInterface::netz();
  ASSERT_NE(net, nullptr);
  EXPECT_EQ(central::netport().get(), net);  // the one the controller asks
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

TEST_F(Wired, FullQueueShowsNetworkMessageTenInTheProgramsBox) {
  NetzInterface::TNetz& net = *NetzInterface::netz();
  NetzInterface::tNetMsgEnvelope env;
  net.initmsg(env);
  for (int i = 0; i < 40; ++i) net.queuemsg(net.inqueue(), env, -1);
  EXPECT_FALSE(net.queuemsg(net.inqueue(), env, -1));
  EXPECT_EQ(app.getcaption(app.msgdialog, 1, false), "Netzwerkspiel");
  EXPECT_EQ(boxtext(), app.gettext("f_8"));
  EXPECT_NE(boxtext().find("Nachricht"), std::string::npos);
}

}  // namespace
