// A Jass round step by step: the mode chosen or pushed to the partner, the deal moving one
// seat back from round to round, the Weis contest after the first trick, and complete rounds
// whose card points and last-trick bonus make 157.
#include <gtest/gtest.h>

#include "games/jass/jass.h"
#include "tests/games/jass/jasstest.h"

namespace {

using jass::block;
using jasstest::card;
using jasstest::cards;
using jasstest::cg;
using namespace typen;

class JassFlow : public jasstest::Game {
 protected:
  // A new match with every seat answered by the test.
  void start() {
    newgame(false);
    for (int s = 1; s <= 4; ++s) cg().seat[s].kind = 0;
    ASSERT_TRUE(drive([] { return cg().gs.phase == jass::phChoice; }));
  }
};

TEST_F(JassFlow, AfterAPushThePartnerChoosesWithoutPushingAndTheFirstPlayerLeads) {
  start();
  const int first = block().firstplayer;
  EXPECT_EQ(first, jass::seatbefore(cg().gs.dealer, 1));
  ASSERT_TRUE(drive([first] { return asks(first, jass::qChoose); }));
  EXPECT_TRUE(offered(jass::cPush));
  press(jass::cPush);
  const int partner = jass::partner(first);
  ASSERT_TRUE(drive([partner] { return asks(partner, jass::qChooseAfter); }));
  EXPECT_FALSE(offered(jass::cPush));
  EXPECT_TRUE(offered(jass::mObenabe));
  press(sSpades);
  ASSERT_TRUE(drive([first] { return asked(jass::qWeis) || asked(jass::qNoWeis); }));
  EXPECT_EQ(cg().gs.akspieler, first);
  EXPECT_EQ(block().mode, sSpades);
}

TEST_F(JassFlow, AModeWhoseOptionIsOffIsNeitherOfferedNorTaken) {
  newgame(false);
  for (int s = 1; s <= 4; ++s) cg().seat[s].kind = 0;
  block().undenufe = 0;
  const int first = block().firstplayer == 0 ? jass::seatbefore(cg().gs.dealer, 1) : block().firstplayer;
  ASSERT_TRUE(drive([first] { return asks(first, jass::qChoose); }));
  EXPECT_FALSE(offered(jass::mUndenufe));
  cg().postmove(central::mtbutton, 6, jass::mUndenufe, nullptr, false);
  for (int i = 0; i < 50; ++i) frame();
  EXPECT_TRUE(asks(first, jass::qChoose));
  EXPECT_EQ(block().mode, -1);
  // Slalom asks which of the two.
  press(jass::mSlalom);
  ASSERT_TRUE(drive([first] { return asks(first, jass::qSlalom); }));
  press(jass::mSlalomUndenufe);
  ASSERT_TRUE(drive([] { return cg().gs.phase == jass::phPlay; }));
  EXPECT_EQ(block().mode, jass::mSlalomUndenufe);
}

TEST_F(JassFlow, AContinuedMatchDealsFromTheSeatBefore) {
  newgame(false, true);
  const int dealer = cg().gs.dealer;
  ASSERT_TRUE(drive([] { return cg().gs.phase == jass::phOver; }));
  newgame(true, true);
  EXPECT_EQ(cg().gs.dealer, jass::seatbefore(dealer, 1));
  ASSERT_TRUE(drive([] { return cg().gs.phase == jass::phChoice; }));
  EXPECT_EQ(block().firstplayer, jass::seatbefore(cg().gs.dealer, 1));
}

TEST_F(JassFlow, OnlyTheTwoEqualWeisAreComparedAndTheEarlierAnnouncementWins) {
  start();
  const int first = block().firstplayer;
  const int second = jass::seatbefore(first, 1), third = jass::seatbefore(first, 2), fourth = jass::seatbefore(first, 3);
  // The first player holds a Dreiblatt; the next two the same Vierblatt of two suits; no
  // trumps (Obenabe), so the earlier announcement decides.
  give(first, cards({card(r6, sClubs), card(r7, sClubs), card(r8, sClubs), card(rAce, sHearts), card(rKing, sSpades),
                     card(r10, sDiamonds), card(rAce, sDiamonds), card(r9, sDiamonds), card(rJack, sDiamonds)}));
  give(second, cards({card(r9, sSpades), card(r10, sSpades), card(rJack, sSpades), card(rQueen, sSpades), card(r6, sHearts),
                      card(r8, sHearts), card(r6, sDiamonds), card(r8, sDiamonds), card(rKing, sClubs)}));
  give(third, cards({card(r9, sHearts), card(r10, sHearts), card(rJack, sHearts), card(rQueen, sHearts), card(r6, sSpades),
                     card(r8, sSpades), card(r7, sDiamonds), card(rQueen, sDiamonds), card(rAce, sClubs)}));
  give(fourth, cards({card(r9, sClubs), card(r10, sClubs), card(rJack, sClubs), card(rQueen, sClubs), card(r7, sSpades),
                      card(rAce, sSpades), card(rKing, sHearts), card(r7, sHearts), card(rKing, sDiamonds)}));
  // The fourth seat holds a Vierblatt too but declares none in the first trick.
  ASSERT_TRUE(drive([first] { return asks(first, jass::qChoose); }));
  press(jass::mObenabe);
  const auto lead = [](int seat) { return asks(seat, jass::qWeis) || asks(seat, jass::qNoWeis); };
  ASSERT_TRUE(drive([&] { return lead(first); }));
  press(20);
  ASSERT_TRUE(drive([first] { return asks(first, jass::qCard); }));
  playcard(card(rAce, sHearts));
  ASSERT_TRUE(drive([&] { return lead(second); }));
  press(50);
  ASSERT_TRUE(drive([second] { return asks(second, jass::qCard); }));
  playcard(card(r6, sHearts));
  ASSERT_TRUE(drive([&] { return lead(third); }));
  EXPECT_FALSE(offered(20));  // lower than the declared 50
  press(50);
  ASSERT_TRUE(drive([third] { return asks(third, jass::qCard); }));
  playcard(card(r9, sHearts));
  ASSERT_TRUE(drive([&] { return lead(fourth); }));
  EXPECT_EQ(block().declared[first], 0);  // the Dreiblatt no longer counts
  EXPECT_EQ(block().tiedcount, 2);
  playcard(card(r7, sHearts));
  ASSERT_TRUE(drive([] { return block().weiswinner != 0; }));
  EXPECT_EQ(block().weiswinner, second);
  // The winner has nothing more to show; his partner then shows his own Vierblatt.
  ASSERT_TRUE(drive([fourth] { return asks(fourth, jass::qShow); }));
  EXPECT_TRUE(offered(0));
  // Only the buttons answer: the table offers no hand card to click.
  EXPECT_EQ(cg().gs.allowcard, 0);
  for (int i = 1; i <= glu::stacks()[fourth].anz; ++i) EXPECT_FALSE(glu::cardallowed(glu::stacks()[fourth].slot[i])) << i;
  press(50);
  ASSERT_TRUE(drive([] { return block().completed == 1; }));
  // Only the winner's team scores its Weis; the first trick went to the first player.
  EXPECT_EQ(block().weiscredited[second], 50);
  EXPECT_EQ(block().weiscredited[fourth], 50);
  EXPECT_EQ(block().weiscredited[third], 0);
  EXPECT_EQ(jass::roundpoints(second, true), 100);
}

TEST_F(JassFlow, EveryCompleteRoundCountsOneHundredFiftySevenCardPoints) {
  for (int round = 1; round <= 12; ++round) {
    newgame(round > 1, true, 1 + round % 3);
    ASSERT_TRUE(drive([] { return cg().gs.phase == jass::phOver; })) << "round " << round;
    int cardpoints = 0;
    for (int s = 1; s <= 4; ++s) cardpoints += block().trickpoints[s] + block().lastbonus[s];
    EXPECT_EQ(cardpoints, 157) << "round " << round;
    EXPECT_EQ(block().completed, 9);
    // The teams carry equal scores.
    EXPECT_EQ(cg().gs.score[1], cg().gs.score[3]);
    EXPECT_EQ(cg().gs.score[2], cg().gs.score[4]);
  }
}

struct DealCase {
  int dealmode, direction;
  int topseat;      // seats after the dealer (falling seat numbers: before) holding the pack's top card
  int tenthseat;    // and the tenth card from the top
  bool onepacket;   // the nine top cards go to one seat
};

class JassDeal : public jasstest::Game, public ::testing::WithParamInterface<DealCase> {
 protected:
  // Which seat holds a card of the pack after the deal.
  static int holder(TCard c) {
    for (int s = 1; s <= 4; ++s)
      if (slotof(s, c) > 0) return s;
    return 0;
  }
};

TEST_P(JassDeal, ThePacketsGoRoundTheSeatsAsTheDealAndDirectionSettingsSay) {
  const DealCase& d = GetParam();
  newgame(false, true);
  cg().gs.dealmode = int16_t(d.dealmode);
  cg().gs.direction = int16_t(d.direction);
  const typen::TSpieler pack = glu::stacks()[jass::talon];
  ASSERT_EQ(pack.anz, 36);
  const int dealer = cg().gs.dealer;
  int dealsteps = 0;
  ASSERT_TRUE(drive([&] {
    if (cg().gs.phase == jass::phDeal) ++dealsteps;
    return cg().gs.phase == jass::phChoice;
  }));
  for (int s = 1; s <= 4; ++s) EXPECT_EQ(glu::stacks()[s].anz, 9) << "seat " << s;
  const auto seat = [&](int n) { return d.direction != 0 ? jass::seatbefore(dealer, n) : jass::seatafter(dealer, n); };
  EXPECT_EQ(holder(pack.slot[36].card), seat(d.topseat));
  EXPECT_EQ(holder(pack.slot[27].card), seat(d.tenthseat));
  int withtop = 0;
  for (int i = 28; i <= 36; ++i) withtop += holder(pack.slot[i].card) == seat(d.topseat) ? 1 : 0;
  EXPECT_EQ(withtop, d.onepacket ? 9 : 3);
  // The quick deal gives every hand in one step; three at a time takes twelve.
  if (d.onepacket) {
    EXPECT_LE(dealsteps, 6);
  }
  else EXPECT_GE(dealsteps, 12);
  EXPECT_EQ(block().firstplayer, jass::seatbefore(dealer, 1));
}

INSTANTIATE_TEST_SUITE_P(Settings, JassDeal,
                         ::testing::Values(DealCase{0, 0, 1, 4, false}, DealCase{0, 1, 1, 4, false},
                                           DealCase{1, 0, 1, 2, true}, DealCase{1, 1, 1, 2, true}));

}  // namespace
