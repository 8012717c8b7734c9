// What the table view asks of Old Maid: the pair piles between the seats and the stock.
#include <gtest/gtest.h>

#include <string>

#include "core/gamehooks.h"
#include "core/glu.h"
#include "core/tablelook.h"
#include "games/oldmaid/oldmaid.h"
#include "tests/games/oldmaid/oldmaidtest.h"

namespace {

using glu::stacks;

class OldMaidView : public oldmaidtest::Game {
 protected:
  static void seats(int n) {
    glu::playercount() = n;
    central::cg().players = n;
    for (int s = 1; s <= 6; ++s) {
      float* r = stacks()[s].restplace;
      r[0] = 100.0f * s, r[1] = 250, r[2] = -50.0f * s, r[3] = 0, r[4] = 40, r[5] = 0;
    }
    float* t = stacks()[oldmaid::stock].restplace;
    t[0] = 500, t[1] = 274, t[2] = -600, t[3] = -80, t[4] = -6, t[5] = 20;
    for (int i = 1; i <= 52; ++i) stacks()[oldmaid::stock].slot[i].pos.turnz = float(i);
  }
};

TEST_F(OldMaidView, PairPilesLieBetweenEachSeatAndTheStock) {
  seats(4);
  oldmaid::layouttable();
  const float* t = stacks()[oldmaid::stock].restplace;
  const float* one = stacks()[oldmaid::pairpile(1)].restplace;
  EXPECT_FLOAT_EQ(one[0], 100 - 380);
  EXPECT_FLOAT_EQ(one[2], -50 - 150);
  for (int seat = 2; seat <= 4; ++seat) {
    const float* p = stacks()[oldmaid::pairpile(seat)].restplace;
    EXPECT_FLOAT_EQ(p[0], 100.0f * seat + (t[0] - 100.0f * seat) * 0.06f) << seat;
    EXPECT_FLOAT_EQ(p[2], -50.0f * seat + (t[2] + 50.0f * seat) * 0.10f) << seat;
  }
  for (int seat = 1; seat <= 4; ++seat) {
    const typen::TSpieler& pile = stacks()[oldmaid::pairpile(seat)];
    // The stock's turn, 70 above it; the cards as the stock's, lower seat by seat.
    EXPECT_FLOAT_EQ(pile.restplace[1], t[1] + 70);
    for (int k = 3; k < 6; ++k) EXPECT_FLOAT_EQ(pile.restplace[k], t[k]);
    EXPECT_FLOAT_EQ(pile.slot[7].pos.turnz, 7);
    EXPECT_FLOAT_EQ(pile.slot[52].pos.z, 130 - 70.0f * float(seat - 1) / 4) << seat;
  }
  // A seat past the player count keeps its pile where it was.
  stacks()[oldmaid::pairpile(5)].restplace[0] = 1234;
  oldmaid::layouttable();
  EXPECT_FLOAT_EQ(stacks()[oldmaid::pairpile(5)].restplace[0], 1234);
}

// The record hands the pair piles' places to the table view.
TEST_F(OldMaidView, TheRecordCarriesThePilePlaces) { EXPECT_TRUE(central::gamehooks(central::gidoldmaid).ownstacks); }

// Every hand fans wider the fewer the seats (2.0 for two seats, 1.5 for three, 0.8 for four,
// none for more): across by f x 0.7 + 1, in height and its two turns by f x 0.5 + 1. The
// hand moves 50 to the left and with three or more seats turns toward the middle.
TEST_F(OldMaidView, HandsFanWiderTheFewerTheSeats) {
  const auto& fan = central::gamehooks(central::gidoldmaid).handfan;
  ASSERT_TRUE(fan);
  struct Case {
    int seats;
    float f;
    float turn;  // the hand's turn from 40
  } cases[] = {{2, 2.0f, 40}, {3, 1.5f, 40 * 0.8f + 46}, {4, 0.8f, 40 * 0.8f + 46}, {5, 0, 40 * 0.9f + 23}, {6, 0, 40 * 0.9f + 23}};
  for (const Case& c : cases)
    for (const int place : {1, 2})
      for (const int cards : {5, 1}) {
        seats(c.seats);
        typen::TSpieler hand;
        hand.place = place;
        hand.anz = cards;
        hand.restplace[0] = 100;
        hand.restplace[4] = 40;
        for (int i = 1; i <= cards; ++i) {
          typen::TCardPlace& p = hand.slot[i].pos;
          p.x = 10.0f * i, p.y = 7, p.z = 2.0f * i, p.turnx = 5, p.turny = 3, p.turnz = float(i);
        }
        fan(hand, false, float(cards));
        const bool fanned = cards > 1;
        const float wide = fanned ? c.f * 0.7f + 1 : 1, deep = fanned ? c.f * 0.5f + 1 : 1;
        SCOPED_TRACE(std::to_string(c.seats) + " seats, place " + std::to_string(place) + ", " + std::to_string(cards) + " cards");
        for (int i = 1; i <= cards; ++i) {
          const typen::TCardPlace& p = hand.slot[i].pos;
          EXPECT_FLOAT_EQ(p.x, 10.0f * i * wide) << "card " << i;
          EXPECT_FLOAT_EQ(p.y, 7);
          EXPECT_FLOAT_EQ(p.z, 2.0f * i * deep);
          EXPECT_FLOAT_EQ(p.turnx, 5);
          EXPECT_FLOAT_EQ(p.turny, 3 * deep);
          EXPECT_FLOAT_EQ(p.turnz, float(i) * deep);
        }
        EXPECT_FLOAT_EQ(hand.restplace[0], 50);
        EXPECT_FLOAT_EQ(hand.restplace[4], fanned && c.seats > 2 ? c.turn : 40);
      }
}

// While the local player draws, the hands it may draw from are offered to the pointer: the
// seat before that holds cards, or with the free choice every other seat.
TEST_F(OldMaidView, ThePointerIsOfferedTheHandsTheLocalPlayerMayDrawFrom) {
  const central::TCardLook& look = central::gamehooks(central::gidoldmaid).table->cards;
  ASSERT_TRUE(look.pickotherhands);
  ASSERT_TRUE(look.pickablehand);
  seats(4);
  for (int s = 1; s <= 4; ++s) stacks()[s].anz = 3;
  stacks()[4].anz = 0;  // the seat before holds no cards: the one before it
  central::TOldmaidBlock& b = oldmaid::block();
  b.direction = 1;
  central::cg().gs.akspieler = 1;
  b.question = oldmaid::qDraw;
  b.answerdue = 0;
  EXPECT_FALSE(look.pickotherhands()) << "no draw asked";
  b.answerdue = 1;
  EXPECT_TRUE(look.pickotherhands());
  const int before = oldmaid::nextwithcards();
  EXPECT_EQ(before, 3);
  for (const int choice : {0, 1}) {
    b.seatchoice = uint8_t(choice);
    for (int s = 1; s <= 4; ++s) EXPECT_EQ(look.pickablehand(s), s != 1 && (choice == 1 || s == before)) << choice << " seat " << s;
  }
  central::cg().gs.akspieler = 2;
  EXPECT_FALSE(look.pickotherhands()) << "another seat draws";
}

}  // namespace
