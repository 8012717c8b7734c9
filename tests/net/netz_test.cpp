// The network object without a connection: the turn timer and its warnings, the queue's
// full message, the bubbles, the idle answers to the controller, and the session texts of the
// network side (state text, title, leading numbers, seat queries).
#include "net/netz.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/central.h"
#include "core/controller.h"
#include "core/gamehooks.h"
#include "net/netgameinterface.h"
#include "platform/sys/log.h"
#include "tests/support/outsidefakes.h"

namespace {

using NetzInterface::TNetz;

class Netz : public ::testing::Test {
 protected:
  void SetUp() override {
    reset();
    fake.clock = [this] { return now; };
    central::install(&fake);
  }
  void TearDown() override { reset(); }
  void reset() {
    central::resetworld();
    sys::clear_reports();
  }
  // The installed network object on the test's clock, its boxes recorded.
  TNetz& net() {
    TNetz& n = NetzInterface::makenetz();
    n.agechat(0);  // the bubbles' clock starts on the test's clock
    return n;
  }
  // A network game is on (the turn timer runs only in one).
  TNetz& online() {
    TNetz& n = net();
    fake.host = true;
    return n;
  }
  uint64_t now = 500000;
  testsupport::Net fake;
  std::vector<std::string>& boxes = fake.boxes;
};

// The warning marks of a turn, polled every `step` ms from its start to `until` ms after it,
// as runs of the same mark: "60*" a mark reported on several frames in a row, "57" once.
std::string marks(TNetz& n, uint64_t& now, int step, int until) {
  std::string out;
  int last = -2, run = 0;
  auto flush = [&] {
    if (last >= 0) out += (out.empty() ? "" : " ") + std::to_string(last) + (run > 1 ? "*" : "");
  };
  const uint64_t start = now;
  while (now <= start + uint64_t(until)) {
    const int m = n.turnwarning(true);
    if (m != last) {
      flush();
      last = m;
      run = 0;
    }
    ++run;
    now += uint64_t(step);
  }
  flush();
  return out;
}

TEST_F(Netz, SixtySecondTurnWarnsAtItsMarksThenTheSecondsThenTimeIsUp) {
  TNetz& n = online();
  central::cg().timelimit = 7;
  n.startturntimer(0);
  ASSERT_TRUE(n.turntimerrunning());
  EXPECT_EQ(marks(n, now, 50, 62000), "60* 57 20 17* 10 9* 8* 7* 6* 5* 4* 3* 2* 1* 0* 100*");
  EXPECT_EQ(n.turnwarning(false), 100);  // it stays up, also for the controller's poll
}

TEST_F(Netz, FiveSecondTurnWarnsTenAndFiveAtOnce) {
  TNetz& n = online();
  central::cg().timelimit = 2;
  n.startturntimer(0);
  EXPECT_EQ(n.turnwarning(true), 10);
  EXPECT_EQ(n.turnwarning(true), 5);
  now += 50;
  EXPECT_EQ(n.turnwarning(true), 4);
  EXPECT_EQ(marks(n, now, 100, 6000), "4* 3* 2* 1* 0* 100*");
}

TEST_F(Netz, PollingWithoutActiveShowsOnlyTheSecondsOnceWarningsBegan) {
  TNetz& n = online();
  central::cg().timelimit = 7;
  n.startturntimer(0);
  now += 45000;  // 15 s left, but the stages were never walked
  EXPECT_EQ(n.turnwarning(false), -1);
  EXPECT_EQ(n.turnwarning(true), 57);  // one stage at a time
  EXPECT_EQ(n.turnwarning(true), 20);
  EXPECT_EQ(n.turnwarning(true), 17);
  now += 6000;
  EXPECT_EQ(n.turnwarning(false), 9);
}

TEST_F(Netz, TimerStartsOnlyWithTheOptionAndNotTwice) {
  TNetz& n = online();
  for (const int option : {0, 1}) {
    central::cg().timelimit = option;
    n.startturntimer(0);
    EXPECT_FALSE(n.turntimerrunning()) << option;
    EXPECT_EQ(n.turnwarning(true), -1);
    EXPECT_EQ(n.turntimeleft(), 0.0);
  }
  central::cg().timelimit = 4;  // 15 s
  n.startturntimer(0);
  ASSERT_TRUE(n.turntimerrunning());
  now += 7500;
  EXPECT_DOUBLE_EQ(n.turntimeleft(), 0.5);
  n.startturntimer(2000);  // one runs: unchanged
  EXPECT_DOUBLE_EQ(n.turntimeleft(), 0.5);
  n.stopturntimer();
  n.startturntimer(2000);  // a given length
  now += 1000;
  EXPECT_DOUBLE_EQ(n.turntimeleft(), 0.5);

  // At the end of a game with seat 1 on turn nothing starts.
  n.stopturntimer();
  n.setgameover(true);
  central::cg().gs.akspieler = 1;
  n.startturntimer(0);
  EXPECT_FALSE(n.turntimerrunning());
  central::cg().gs.akspieler = 2;
  n.startturntimer(0);
  EXPECT_TRUE(n.turntimerrunning());
  EXPECT_EQ(n.turnwarning(true), -1);  // no warnings after the end of a game
}

TEST_F(Netz, StateRecordCarriesOnlyTheOverrun) {
  TNetz& n = online();
  EXPECT_EQ(n.turntimefield(), 0);  // no timer
  central::cg().timelimit = 5;  // 20 s
  n.startturntimer(0);
  now += 7600;  // 12.4 s left
  EXPECT_EQ(n.turntimefield(), 0);
  now += 12400 + 3600;  // 3.6 s over
  EXPECT_EQ(n.turntimefield(), -4);
}

TEST_F(Netz, FullInQueueShowsNetworkMessageTenAndKeepsForty) {
  TNetz& n = net();
  NetzInterface::tNetMsgEnvelope env;
  n.initmsg(env);
  for (int i = 1; i <= 40; ++i) {
    env.msg.value1 = i;
    ASSERT_TRUE(n.queuemsg(n.inqueue(), env, -1)) << i;
  }
  EXPECT_TRUE(boxes.empty());
  env.msg.value1 = 41;
  EXPECT_FALSE(n.queuemsg(n.inqueue(), env, -1));
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], "<f_netzwerkspiel>|<f_8>");  // titled as a network game's box
  EXPECT_EQ(n.inqueue().count, 40);
  NetzInterface::tNetMsgEnvelope first;
  ASSERT_TRUE(n.takemsg(n.inqueue(), first));
  EXPECT_EQ(first.msg.value1, 1);
}

TEST_F(Netz, ReceivedMovesAreCheckedBeforeTheControllerSeesThem) {
  TNetz& n = net();
  NetzInterface::tNetMsgEnvelope env;
  n.initmsg(env);
  env.msg.kind = NetzInterface::kInput;
  env.msg.subkind = 9;  // no move code
  n.queuemsg(n.inqueue(), env, -1);
  env.msg.subkind = 1;  // a card
  env.msg.bytesA[0] = 3;
  env.msg.value1 = 2;
  env.msg.value2 = 5;
  n.queuemsg(n.inqueue(), env, -1);
  ASSERT_TRUE(n.hasinput());
  central::TNetMove m;
  ASSERT_TRUE(n.popinput(m));
  EXPECT_EQ(central::netcodetoaction(m.subkind), central::mtcard);
  EXPECT_EQ(m.res_i, 2);
  EXPECT_EQ(m.res_ii, 5);
  EXPECT_EQ(m.senderseat, 3);  // offline the same number
  ASSERT_FALSE(sys::recent_reports().empty());
  EXPECT_NE(sys::recent_reports().back().find("move code 9"), std::string::npos);
  EXPECT_FALSE(n.hasinput());
  EXPECT_FALSE(n.popinput(m));
}

TEST_F(Netz, IdleObjectAnswersTheControllerWithoutEffect) {
  TNetz& n = net();
  const std::vector<int>& events = fake.events;
  central::cg().timelimit = 7;  // left over from a network game
  EXPECT_FALSE(central::isnetgame());
  for (int frame = 0; frame < 100; ++frame) {
    now += 20;
    EXPECT_FALSE(n.hasinput());
    n.startturntimer(false);
    EXPECT_EQ(n.turnwarning(), -1);
    n.perframe();
  }
  EXPECT_FALSE(n.turntimerrunning());
  EXPECT_FALSE(n.isactinghost());
  EXPECT_FALSE(n.iswaitphase());
  EXPECT_FALSE(n.ended());
  EXPECT_EQ(n.ownplayer(), 0);
  EXPECT_EQ(n.inqueue().count + n.outqueue().count, 0);
  EXPECT_TRUE(boxes.empty());
  for (int e : events) EXPECT_EQ(e, 25);  // only the per-frame event, which nothing handles yet
}

TEST_F(Netz, BubblesKeepFiveNewestAndAgeAway) {
  TNetz& n = net();
  n.resetslots();
  for (int i = 1; i <= 6; ++i) n.addchat("Text " + std::to_string(i), 2);
  EXPECT_EQ(n.slot(2).chatcount, 5);
  EXPECT_EQ(n.getchattext(2), "Text 6\r\x05\rText 5\r\x05\rText 4\r\x05\rText 3\r\x05\rText 2");
  EXPECT_EQ(n.bubblestage(2), 0);

  n.addchat(std::string(80, 'x'), 3);
  EXPECT_EQ(n.getchattext(3), std::string(64, 'x'));
  n.bubblestage(3) = 2;  // popping up: stays
  n.addchat("Servus", 3);
  EXPECT_EQ(n.bubblestage(3), 2);

  // Time alone, aged every frame, sinks a text to a life of 30 within seconds and keeps it.
  for (int frame = 0; frame < 50 * 10; ++frame) {
    now += 20;
    n.agechat(0);
    if (frame == 50 * 4) {
      EXPECT_EQ(n.slot(3).chatlife[0], 30);
    }
  }
  EXPECT_EQ(n.slot(3).chatlife[0], 30);
  EXPECT_EQ(n.slot(3).chatcount, 2);
  // Game steps use it up: a new game (20 steps) takes the 30, the next step removes it.
  n.agechat(20);
  EXPECT_EQ(n.slot(3).chatcount, 2);
  EXPECT_EQ(n.slot(3).chatlife[0], 0);
  n.agechat(1);
  EXPECT_EQ(n.slot(3).chatcount, 0);
  EXPECT_EQ(n.getchattext(3), "");
}

TEST_F(Netz, DeferredTurnStartsKeepTenInOrder) {
  TNetz& n = net();
  for (int i = 1; i <= 11; ++i) n.pusheventqueue(i, i * 10);
  int seat = 0, tenths = 0;
  for (int i = 1; i <= 10; ++i) {
    ASSERT_TRUE(n.popeventqueue(seat, tenths));
    EXPECT_EQ(seat, i);
    EXPECT_EQ(tenths, i * 10);
  }
  EXPECT_FALSE(n.haseventqueue());
  EXPECT_FALSE(n.popeventqueue(seat, tenths));
  EXPECT_TRUE(n.startcountdown(1, 3000));
  EXPECT_FALSE(n.startcountdown(1, 3000));
}

// --- the session texts ---------------------------------------------------------------------------

TEST_F(Netz, StateTextNamesGameTurnDealerAndScoresByPlayer) {
  central::TGameHooks h;
  h.statedealer = [] { return int(central::cg().gs.dealer); };
  central::registergame(central::giddoppelkopf, h);
  central::cg().gameid = central::giddoppelkopf;
  central::cg().players = 4;
  central::TGameState& g = central::cg().gs;
  g.gamecount = 3;
  g.akspieler = 2;
  g.dealer = 1;
  const int scores[] = {20, 4, -5, 0};
  for (int s = 1; s <= 4; ++s) g.score[s] = scores[s - 1];
  EXPECT_EQ(NetGameInterface::statetext(), "3_21_204-50");

  // A game without a dealer in its text.
  central::cg().gameid = central::gidcanasta;
  EXPECT_EQ(NetGameInterface::statetext(), "3_2_204-50");

  // In a network game as own player 3 every seat is named by its player number.
  central::cg().gameid = central::giddoppelkopf;
  TNetz& n = net();
  n.setownplayer(3, "Sepp");
  fake.host = true;
  g.akspieler = 1;  // player 3
  g.dealer = 4;     // player 2
  // players 1..4 sit at seats 3, 4, 1, 2
  EXPECT_EQ(NetGameInterface::statetext(), "3_32_-50204");
}

TEST_F(Netz, LeadingNumbers) {
  const struct {
    const char* text;
    int number;
  } cases[] = {{"4 Spieler", 4}, {"Ohne", 0}, {"Alle 8 Spiele", 0}, {"12", 12}, {"Runden 7", 7},
               {"", 0},          {"-3 x", -3}, {"99999999999 x", 0}, {"4a Spieler", 0}};
  for (const auto& c : cases) EXPECT_EQ(NetGameInterface::leadingnumber(c.text), c.number) << c.text;
}

TEST_F(Netz, TitleAndMoveCodes) {
  TNetz& n = net();
  EXPECT_EQ(NetGameInterface::nettitle(), "");  // no text table linked
  n.internet = true;
  EXPECT_EQ(NetGameInterface::nettitle(), "");
  EXPECT_EQ(NetGameInterface::netcodetoaction(0, 42), 7);
  EXPECT_EQ(NetGameInterface::netcodetoaction(3, 42), 2);
  EXPECT_EQ(NetGameInterface::netcodetoaction(8, 42), 42);
  EXPECT_EQ(NetGameInterface::netcodetoaction(-1, 42), 42);
}

TEST_F(Netz, SeatQueriesFollowDroppedPlayers) {
  TNetz& n = net();
  n.resetslots();
  central::cg().players = 4;
  // Offline every seat is active and none taken over.
  EXPECT_EQ(NetGameInterface::countactiveseats(true), 4);
  EXPECT_FALSE(NetGameInterface::isseattakenover(2));
  EXPECT_FALSE(NetGameInterface::anynetplayer());

  fake.host = true;
  n.setownplayer(3, "Sepp");
  n.slot(3).state = 2;
  n.slot(4).state = 1;  // seat 2
  n.slot(1).state = 4;  // seat 3, dropped out
  n.slot(2).state = 0;  // seat 4, computer
  EXPECT_TRUE(NetGameInterface::isseatactive(2));
  EXPECT_FALSE(NetGameInterface::isseatactive(3));
  EXPECT_FALSE(NetGameInterface::isseatactive(5));
  EXPECT_EQ(NetGameInterface::countactiveseats(true), 3);
  EXPECT_EQ(NetGameInterface::countactiveseats(false), 4);
  // Taken over only once the game is under way.
  central::cg().gs.phase = 0;
  central::cg().gs.gamecount = 0;
  EXPECT_FALSE(NetGameInterface::isseattakenover(3));
  central::cg().gs.phase = 2;
  EXPECT_TRUE(NetGameInterface::isseattakenover(3));
  EXPECT_TRUE(n.isseattakenover(3));
  EXPECT_TRUE(NetGameInterface::anynetplayer());  // player 4 on seat 2
  n.slot(4).state = 4;
  EXPECT_FALSE(NetGameInterface::anynetplayer());
}

}  // namespace
