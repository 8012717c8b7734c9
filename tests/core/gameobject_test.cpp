// The game object: match history, the human's seat, input codes, the computer players' log
// ring, the end of a watched card motion and the statistics table.
#include <climits>

#include "tests/core/coretest.h"
#include "tests/support/outsidefakes.h"
#include "games/oldmaid/oldmaidblock.h"
#include "games/skat/skatblock.h"

namespace {

using central::cg;
using coretest::Core;

TEST_F(Core, HistoryColumnsWrapAt201AndNeverGoNegative) {
  cg().gs.histval[3][0] = 77;
  cg().gs.histval[3][200] = 55;
  EXPECT_EQ(cg().lookup201(201, 3), cg().lookup201(0, 3));
  EXPECT_EQ(cg().lookup201(402, 3), 77);
  // A negative game number must not index before the array.
  EXPECT_EQ(central::historyslot(-1), 200);
  EXPECT_EQ(central::historyslot(-201), 0);
  const int lowest = central::historyslot(INT_MIN);
  EXPECT_TRUE(lowest >= 0 && lowest <= 200) << lowest;
  EXPECT_EQ(cg().lookup201(-1, 3), 55);
  EXPECT_THROW(cg().lookup201(0, 7), sys::RangeError);
  EXPECT_THROW(cg().lookup201(0, -1), sys::RangeError);
}

TEST_F(Core, HistoryStoresNumbersByRowAndTextsInRowZero) {
  EXPECT_TRUE(cg().historystore("-12", 205, 2));
  EXPECT_EQ(cg().gs.histval[2][4], -12);
  EXPECT_EQ(cg().lookup201(4, 2), -12);

  EXPECT_TRUE(cg().historystore(std::string(230, 'x'), 3, 0));
  EXPECT_EQ(cg().historytext(204), std::string(200, 'x'));
  EXPECT_EQ(cg().historylabel(204, 0), std::string(200, 'x'));
  EXPECT_EQ(cg().historylabel(204, -1), "204");

  // Not a number: reported, 0 stored, still true.
  cg().gs.histval[1][5] = 9;
  EXPECT_TRUE(cg().historystore("12a", 5, 1));
  EXPECT_EQ(cg().gs.histval[1][5], 0);
  EXPECT_EQ(lastreport().rfind("ACHTUNG! TCG.historystore", 0), 0u);
  EXPECT_THROW(cg().historystore("1", 0, 7), sys::RangeError);

  // The history's text is one line: a line break is reported and kept as a blank.
  sys::clear_reports();
  EXPECT_TRUE(cg().historystore("Anni: 5 Punkte\rKorbinian: 7 Punkte", 6, 0));
  EXPECT_EQ(cg().historytext(6), "Anni: 5 Punkte Korbinian: 7 Punkte");
  EXPECT_EQ(lastreport().rfind("ACHTUNG! TCG.historystore", 0), 0u);
}

TEST_F(Core, HumanSeatIsOneButInOldMaid) {
  cg().players = 4;
  cg().gameid = central::gidschafkopf;
  EXPECT_EQ(cg().humanseat(), 1);
  EXPECT_TRUE(cg().ishumanseat(1));
  EXPECT_FALSE(cg().ishumanseat(2));

  cg().gameid = central::gidoldmaid;
  fill(2, 3);
  EXPECT_EQ(cg().humanseat(), 2);  // stacks 4 and 3 empty
  fill(3, 1);
  EXPECT_EQ(cg().humanseat(), 3);
  fill(4, 5);
  EXPECT_EQ(cg().humanseat(), 4);
  // Every seat but 1 counts as the human's in Old Maid.
  EXPECT_FALSE(cg().ishumanseat(1));
  EXPECT_TRUE(cg().ishumanseat(2));
  EXPECT_TRUE(cg().ishumanseat(4));
  EXPECT_FALSE(cg().ishumanseat(5));

  // With the seat choice: the picked stack, or 1 without a pick.
  central::cgblock<central::TOldmaidBlock>().seatchoice = 1;
  EXPECT_EQ(cg().humanseat(), 1);
  glu::pickedstack() = 3;
  EXPECT_EQ(cg().humanseat(), 3);
}

TEST_F(Core, InputCodeUsesTheLowSevenBits) {
  const struct {
    int k, code;
  } cases[] = {{0, 1}, {3, 4}, {8, 9}, {9, 0}, {127, 0}, {128, 1}, {136, 9}, {137, 0}, {255, 0}};
  for (const auto& c : cases) EXPECT_EQ(central::inputcode(c.k), c.code) << c.k;
}

TEST_F(Core, LogRingWritesPlacesOneToThirtyOneThenZero) {
  for (int i = 1; i <= 33; ++i) cg().ailogentry(i % 6 + 1, "z" + std::to_string(i), i, "n");
  // The first line went to place 1, the 32nd to place 0, the 33rd overwrote place 1.
  EXPECT_EQ(cg().logpos, 1);
  EXPECT_EQ(cg().logtext[1], "z33");
  EXPECT_EQ(cg().logtext[0], "z32");
  EXPECT_EQ(cg().logtext[31], "z31");
  EXPECT_EQ(cg().lognum[1], 33);
  EXPECT_EQ(cg().logseat[1], 33 % 6 + 1);
  EXPECT_EQ(cg().logtext[32], "");  // never written

  cg().gs.akspieler = 3;
  cg().ailog(std::string(300, 'a'), std::string(260, 'b'));
  EXPECT_EQ(cg().logpos, 2);
  EXPECT_EQ(cg().logseat[2], 3);
  EXPECT_EQ(cg().lognum[2], 0);
  EXPECT_EQ(cg().logtext[2].size(), 255u);
  EXPECT_EQ(cg().lognote[2].size(), 255u);
}

TEST_F(Core, QuietModeNeedsAllFourConditions) {
  testsupport::Switches switches;
  bool& autoplay = switches.computerplays;
  bool& developer = switches.developerswitch;
  int& speed = switches.speed;
  autoplay = developer = true;
  speed = 6;
  cg().gs.gamecount = 3;
  EXPECT_TRUE(cg().quietmode());
  cg().ailog("a", "b");
  EXPECT_EQ(cg().logpos, 0);
  EXPECT_EQ(cg().logtext[1], "");

  cg().gs.gamecount = 2;
  EXPECT_FALSE(cg().quietmode());
  cg().gs.gamecount = 3;
  speed = 5;
  EXPECT_FALSE(cg().quietmode());
  speed = 6;
  developer = false;
  EXPECT_FALSE(cg().quietmode());
  developer = true;
  autoplay = false;
  EXPECT_FALSE(cg().quietmode());
  cg().ailog("a", "b");
  EXPECT_EQ(cg().logtext[1], "a");
}

TEST_F(Core, WatchedMotionEndRemovesMarkedCardsAndEndsTheWait) {
  fill(3, 5);
  glu::stacks()[3].slot[2].card.rank = 0;
  glu::stacks()[3].slot[3].card.rank = 0;
  glu::stacks()[3].slot[5].pos.x = 42;
  cg().gs.watchsrc = 3;
  cg().gs.watchidx = 4;
  cg().gs.animwait = 3;

  // Another motion's end changes nothing.
  cg().carddone(3, 12, 2, 1);
  EXPECT_EQ(glu::stacks()[3].anz, 5);
  EXPECT_EQ(cg().gs.animwait, 3);

  cg().carddone(3, 12, 4, 1);
  ASSERT_EQ(glu::stacks()[3].anz, 3);
  EXPECT_EQ(glu::stacks()[3].slot[1].card.rank, 1);
  EXPECT_EQ(glu::stacks()[3].slot[2].card.rank, 4);
  EXPECT_EQ(glu::stacks()[3].slot[3].card.rank, 5);
  EXPECT_EQ(glu::stacks()[3].slot[3].pos.x, 42);  // the card keeps its place on the table
  EXPECT_EQ(glu::stacks()[3].slot[4].card.rank, 0);
  EXPECT_EQ(cg().gs.watchsrc, 0);
  EXPECT_EQ(cg().gs.watchidx, 0);
  EXPECT_EQ(cg().gs.animwait, 0);
}

TEST_F(Core, GameObjectFeedsTheCardLibrary) {
  cg().gameid = central::gidskat;
  central::cgblock<central::TSkatBlock>().skspiel.spielart = 11;
  EXPECT_EQ(skat_1::gameid(), 1);
  EXPECT_EQ(skat_1::skatgametype(), 11);
  // A grand: the jacks are trumps.
  EXPECT_TRUE(skat_1::istrump(skat_1::makecard(typen::rJack, typen::sHearts)));
  EXPECT_FALSE(skat_1::istrump(skat_1::makecard(typen::rAce, typen::sHearts)));
}

TEST_F(Core, StatisticsAddUpAndCheckTheirBounds) {
  statunit::addstat(2, 1, 3);
  statunit::addstat(2, 1, 3);
  EXPECT_EQ(statunit::stat(2, 1), 6);
  EXPECT_EQ(statunit::stat(1, 2), 0);
  statunit::stattext();
  EXPECT_EQ(statunit::stat(2, 1), 6);

  EXPECT_THROW(statunit::addstat(11, 1, 1), sys::RangeError);
  EXPECT_THROW(statunit::addstat(0, -1, 1), sys::RangeError);
  statunit::addstat(10, 10, INT32_MAX);
  EXPECT_THROW(statunit::addstat(10, 10, 1), sys::RangeError);
  EXPECT_EQ(statunit::stat(10, 10), INT32_MAX);

  statunit::clear();
  EXPECT_EQ(statunit::stat(2, 1), 0);
  EXPECT_EQ(statunit::stat(10, 10), 0);
}

}  // namespace
