// The Go Fish computer players: the memory the object keeps of the cards that change hands,
// the seat and rank a strategy asks for, the pro's look at the hands, and the memory file.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/sys/files.h"
#include "tests/games/gofish/gofishtest.h"
#include "tests/support/tempdir.h"

namespace {

using namespace gofish;
using namespace gofishki;
using gofishtest::cg;
using namespace typen;

class GoFishMemory : public gofishtest::Game {
 protected:
  void SetUp() override {
    Game::SetUp();
    ASSERT_TRUE(dealt(3));
    for (int s = 1; s <= 20; ++s) glu::stacks()[s].anz = 0;
  }
  static TCard card(int rank, int suit = 1) { return skat_1::makecard(rank, suit); }
  // What seat asks now with the menu open as `code` (selection on: the seat is posted).
  static central::TMove decide(TFishPlayer& p, const TMemory& m, int code = qAsk, bool selecting = true) {
    cg().clearmoves();
    cg().gs.akspieler = p.seatno;
    cg().gs.situation = code;
    cg().gs.selectmode = selecting ? 1 : 0;
    p.turn(m);
    EXPECT_EQ(cg().queuedmoves().size(), 1u);
    return cg().queuedmoves().empty() ? central::TMove{} : cg().queuedmoves().back();
  }
};

TEST_F(GoFishMemory, CardsHandedOverAndGoFishAnswersChangeTheSeatsRanks) {
  TGoFishAI& a = ai();
  const int five = fishrank(r5);
  give(stock, {r2});
  a.karte_bewegt(handover, 2, card(r5));  // seat 2 hands a five over
  EXPECT_EQ(a.memory.at(2, five), -1);
  a.karte_bewegt(1, handover, card(r5));  // seat 1 receives it
  a.karte_bewegt(1, handover, card(r5));
  EXPECT_EQ(a.memory.at(1, five), 2);
  a.karte_bewegt(bookstack(1), 1, card(r5));  // a book leaves the memory as it was
  a.karte_bewegt(1, stock, card(r5));         // so does a drawn card
  EXPECT_EQ(a.memory.at(1, five), 2);
  // Go Fish: nothing known; with the stock empty, never again.
  a.karte_bewegt(1, 1, TCard{uint8_t(r5), 255, 0});
  EXPECT_EQ(a.memory.at(1, five), 0);
  glu::stacks()[stock].anz = 0;
  a.karte_bewegt(3, 3, TCard{uint8_t(r5), 255, 0});
  EXPECT_EQ(a.memory.at(3, five), never);
  // An ask is only logged; a new game forgets everything.
  a.karte_bewegt(2, 101, TCard{uint8_t(r5), 0, 0});
  EXPECT_EQ(a.memory.at(2, five), -1);
  a.karte_bewegt(-1, -1, TCard{});
  EXPECT_EQ(a.memory.at(3, five), 0);
  EXPECT_EQ(a.memory.at(2, five), 0);
}

TEST_F(GoFishMemory, ASeatThatSaidGoFishIsAskedAgainOnlyAfterItWasSeenReceivingTheRank) {
  TGoFishAI& a = ai();
  TFishPlayer p(1, true);
  give(1, {r5});
  give(2, {r9, r9});
  give(3, {rKing, rQueen, rJack});
  give(stock, {r2, r3});
  // Seat 2 was seen receiving a five: the ask goes to it, whatever the random order.
  a.karte_bewegt(2, handover, card(r5));
  for (int i = 0; i < 20; ++i) EXPECT_EQ(decide(p, a.memory).res_ii, 2);
  // It said Go Fish for fives: from now on the seat with the most cards is as good a guess;
  // once seat 3 is seen receiving one, seat 3 is asked.
  a.karte_bewegt(2, 2, TCard{uint8_t(r5), 255, 0});
  a.karte_bewegt(3, handover, card(r5));
  for (int i = 0; i < 20; ++i) EXPECT_EQ(decide(p, a.memory).res_ii, 3);
  // Seat 2 is seen receiving two fives: it is the better guess again.
  a.karte_bewegt(2, handover, card(r5));
  a.karte_bewegt(2, handover, card(r5));
  for (int i = 0; i < 20; ++i) EXPECT_EQ(decide(p, a.memory).res_ii, 2);
}

TEST_F(GoFishMemory, ASeatThatSaidGoFishWithTheStockEmptyIsNeverAskedForThatRank) {
  TGoFishAI& a = ai();
  give(1, {r5});
  give(2, {r9, r9, r8, r7});
  give(3, {rKing});
  a.karte_bewegt(2, 2, TCard{uint8_t(r5), 255, 0});
  ASSERT_EQ(a.memory.at(2, fishrank(r5)), never);
  for (bool normal : {false, true}) {
    TFishPlayer p(1, normal);
    for (int i = 0; i < 30; ++i) EXPECT_EQ(decide(p, a.memory).res_ii, 3) << "seat 2 holds the most cards";
  }
}

TEST_F(GoFishMemory, TheSecondCallNamesTheRankByACardOfTheHand) {
  TGoFishAI& a = ai();
  TFishPlayer p(1, true);
  give(1, {r9, r5, r5});
  give(2, {rKing});
  give(3, {rQueen});
  a.karte_bewegt(2, handover, card(r5));
  const central::TMove seat = decide(p, a.memory);
  EXPECT_EQ(seat.type, central::mtbutton);
  EXPECT_EQ(seat.res_ii, 2);
  const central::TMove named = decide(p, a.memory, qAsk, false);
  EXPECT_EQ(named.type, central::mtcard);
  EXPECT_EQ(named.res_i, 1);
  EXPECT_EQ(glu::stacks()[1].slot[named.res_ii].card.rank, r5);
  // Any other menu: its first button.
  cg().gs.btncount = 1;
  cg().gs.btnvalue[1] = qGoFish;
  EXPECT_EQ(decide(p, a.memory, qGoFish).res_ii, qGoFish);
}

TEST_F(GoFishMemory, AProSeesTheHandsOnEveryTenthTurn) {
  TGoFishAI& a = ai();
  TFishProPlayer p(2);
  give(2, {r5});
  give(1, {rKing, rQueen, rJack});
  give(3, {r5, r9});
  // The shared memory points to seat 1; the real hands show the five at seat 3.
  a.memory.at(1, fishrank(r5)) = 50;
  for (int turn = 1; turn <= 30; ++turn) EXPECT_EQ(decide(p, a.memory).res_ii, turn % 10 == 0 ? 3 : 1) << turn;
}

TEST_F(GoFishMemory, SeatOneIsAlwaysNormalAndTheOthersFollowTheirStrength) {
  for (int s = 1; s <= 3; ++s) cg().gs.seatopt[s][central::optstrength] = s == 1 ? 1 : s;
  cg().gs.seatopt[4][central::optstrength] = 1;
  central::freeai();
  central::createai();
  TGoFishAI& a = ai();
  ASSERT_EQ(a.players.size(), 6u);
  EXPECT_EQ(a.players[0]->classlabel(), "TFishPlayer (normal)");
  EXPECT_EQ(a.players[1]->classlabel(), "TFishPlayer (normal)");
  EXPECT_EQ(a.players[2]->classlabel(), "TFishProPlayer");
  EXPECT_EQ(a.players[3]->classlabel(), "TFishPlayer (beginner)");
}

TEST_F(GoFishMemory, TheFileHoldsSevenSeatsOfThirteenRanksAndRoundTrips) {
  TMemory m;
  m.at(2, 5) = 0x01020304;
  m.at(7, 13) = never;
  m.at(1, 1) = -1;
  const std::string bytes = memorybytes(m);
  ASSERT_EQ(bytes.size(), 364u);
  EXPECT_EQ(bytes.substr(68, 4), std::string("\x04\x03\x02\x01", 4));
  TMemory back;
  ASSERT_TRUE(parsememory(bytes, back));
  EXPECT_EQ(back.v, m.v);
  EXPECT_FALSE(parsememory(bytes.substr(0, 363), back));
  EXPECT_FALSE(parsememory(bytes + "x", back));
}

TEST_F(GoFishMemory, AMissingShortOrLongFileLeavesAClearedMemory) {
  testsupport::TempDir dir;
  TGoFishAI& a = ai();
  const std::string path = dir.file("game.xgof");
  a.memory.at(3, 4) = 9;
  ASSERT_TRUE(a.savestate(path));
  a.memory.at(3, 4) = 1;
  ASSERT_TRUE(a.loadstate(path));
  EXPECT_EQ(a.memory.at(3, 4), 9);
  const std::string good = *sys::read_file(path);
  for (const std::string& bytes : {good.substr(0, 100), good + good, std::string()}) {
    SCOPED_TRACE(bytes.size());
    ASSERT_TRUE(sys::write_file_atomic(path, bytes));
    a.memory.at(3, 4) = 9;
    EXPECT_TRUE(a.loadstate(path));
    EXPECT_EQ(a.memory.v, TMemory{}.v);
  }
  a.memory.at(3, 4) = 9;
  EXPECT_TRUE(a.loadstate(dir.file("none.xgof")));
  EXPECT_EQ(a.memory.at(3, 4), 0);
}

}  // namespace
