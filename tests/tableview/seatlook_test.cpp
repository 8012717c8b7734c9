// The table view lays the stacks out as the running game's record describes its seats
// (core/tablelook_seats.h), not by the game's id: a test record under the id of no game
// brings its own look.
#include <memory>

#include "core/gamehooks.h"
#include "core/tablelook.h"
#include "tests/tableview/tabletest.h"

namespace {

using namespace tabletest;
using glu::stacks;

class SeatLook : public Table {
 protected:
  // Runs a test record that brings this seat look, with four players.
  static void run(const central::TSeatLook& seats) {
    auto look = std::make_shared<central::TTableLook>();
    look->seats = seats;
    central::TGameHooks record;
    record.table = look;
    central::registergame(central::gidnone, record);
    game(central::gidnone, 4);
    for (int s = 1; s <= 4; ++s) stacks()[s].place = s;
  }
};

TEST_F(SeatLook, WonTrickPilesLieWhereTheRecordSays) {
  // Without won-trick piles stacks 15..18 keep their own places.
  run({});
  glu::layouttable(true);
  EXPECT_EQ(stacks()[15].place, 15);
  EXPECT_FLOAT_EQ(rest(15).x, -160);
  EXPECT_FALSE(glu::isclosedpile(7));

  // The record's first won-trick pile starts the row of four at the seat places 7..10.
  central::TSeatLook seats;
  seats.wonpiles = true;
  seats.firstwonpile = 15;
  seats.closedsidepiles = true;
  run(seats);
  glu::layouttable(true);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(stacks()[15 + k].place, 7 + k) << k;
  EXPECT_FLOAT_EQ(rest(15).x, 40);
  EXPECT_FLOAT_EQ(rest(16).z, -970);
  EXPECT_FLOAT_EQ(rest(18).x, 1000);
  EXPECT_EQ(stacks()[7].place, 7);  // the far stack stays the far stack
  EXPECT_TRUE(glu::isclosedpile(7));
}

TEST_F(SeatLook, RestPlacesAndTheTalonFollowTheRecord) {
  run({});
  glu::layouttable(true);
  const glu::TTablePlace talon = rest(11);

  central::TSeatLook seats;
  seats.asidefixed = true;
  seats.asidex = 360;
  seats.asidez = -360;
  seats.talon.z = 80;
  seats.talon.c = -30;
  run(seats);
  glu::layouttable(true);
  EXPECT_FLOAT_EQ(rest(15).x, 360);
  EXPECT_FLOAT_EQ(rest(15).z, -360);
  EXPECT_FLOAT_EQ(rest(15).a, -80);  // the fixed place's own turn, not the sliders'
  EXPECT_FLOAT_EQ(rest(11).x, talon.x);
  EXPECT_FLOAT_EQ(rest(11).z, talon.z + 80);
  EXPECT_FLOAT_EQ(rest(11).c, talon.c - 30);
}

TEST_F(SeatLook, TheTrickRisesByTheRecordsCount) {
  int cards = 0;
  central::TSeatLook seats;
  seats.trickkeepsheight = true;
  seats.trickspots = central::TTrickSpots::four;
  seats.trickcount = [&cards] { return cards; };
  run(seats);
  for (cards = 0; cards <= 3; ++cards) EXPECT_FLOAT_EQ(glu::placetrickcard(2, 1).z, 0.3f * float(cards) - 97) << cards;

  // Without spots the seat's card lies a step lower per seat, whatever the count.
  seats.trickspots = central::TTrickSpots::none;
  seats.trickkeepsheight = false;
  run(seats);
  cards = 3;
  EXPECT_FLOAT_EQ(glu::placetrickcard(2, 1).z, -140);
}

}  // namespace
