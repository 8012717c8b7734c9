// The table's geometry: window shape, camera, seat classes, hot spots, the seats' places and
// fans, and the whole-table layout.
#include <string>
#include <vector>

#include "core/gamehooks.h"
#include "core/ingamepanel.h"
#include "core/k12container.h"
#include "core/setup.h"
#include "platform/sys/errors.h"
#include "platform/sys/log.h"
#include "core/netport.h"
#include "tests/core/turntest.h"
#include "tests/tableview/tabletest.h"
#include "games/canasta/canasta.h"
#include "games/canasta/canasta_hooks.h"
#include "games/schafkopf/schafkopf_table.h"
#include "tests/support/outsidefakes.h"
#include "tableview/viewstate.h"

namespace {

using namespace tabletest;
using glu::stacks;

// --- window, camera, classes and small questions ------------------------------------------------

class Geometry : public Table {};

// The threshold lies between 1.3433 and 1.3434, which fits 4:3 plus a margin of 0.01 (1.34333), so
// a window a hair wider than 4:3 still counts as 4:3.
TEST_F(Geometry, ExactlyFourToThreeIsNotWide) {
  EXPECT_FALSE(glu::iswidescreen());  // no window: 4:3
  struct Case {
    float ratio;
    bool wide;
  } cases[] = {{1.25f, false}, {4.0f / 3, false}, {1.3433f, false}, {1.3434f, true}, {1.6f, true}, {16.0f / 9, true}};
  for (const auto& c : cases) {
    window(c.ratio);
    EXPECT_EQ(glu::iswidescreen(), c.wide) << c.ratio;
  }
}

// The classes do not simply grow with the ratio: 1.9 is wider than 16:9 but gets the values of
// 1.6. Everything up to 4:3 is left unshifted and unscaled.
TEST_F(Geometry, AspectShiftAndScaleFollowTheShapeClass) {
  struct Case {
    float ratio, shift, scale;
  } cases[] = {{16.0f / 9, -2, 1.16f}, {1.6f, -1, 1.08f}, {1.9f, -1, 1.08f}, {4.0f / 3, 0, 1}, {1.25f, 0, 1}};
  for (const auto& c : cases) {
    window(c.ratio);
    EXPECT_FLOAT_EQ(glu::aspectshift(), c.shift) << c.ratio;
    EXPECT_FLOAT_EQ(glu::aspectscale(), c.scale) << c.ratio;
  }
}

TEST_F(Geometry, TableScaleByGameViewAndTutorial) {
  game(central::gidschafkopf, 4);
  EXPECT_FLOAT_EQ(glu::tablescale(true), 1.0f);
  topview = true;
  EXPECT_FLOAT_EQ(glu::tablescale(false), 1.28f);
  topview = false;
  central::cg().gs.tutorial = 1;
  EXPECT_FLOAT_EQ(glu::tablescale(false), 0.945f);
  // The tutorial factor has to be off again, or it would still be set when the Blackjack scales
  // are measured.
  central::cg().gs.tutorial = 0;
  game(central::gidblackjack, 4);
  window(16.0f / 9);
  // In a 16:9 window the argument is worth a further 1.04 for Blackjack: 1.2544 x 1.04 is about
  // 1.3046. The Schafkopf table above is measured at exactly 1.
  EXPECT_NEAR(glu::tablescale(true), 1.12 * 1.12 * 1.04, 1e-5);
  EXPECT_NEAR(glu::tablescale(false), 1.2544, 1e-5);
}

// Records the camera's matrix operations.
class Recorder : public glu::TMatrixSink {
 public:
  // One string per operation, in the order of the calls. Matrix operations do not commute, so the
  // tests compare the whole sequence. The list only grows, so a test clears it before it records
  // the next camera.
  std::vector<std::string> ops;
  void identity() override { ops.push_back("I"); }
  void translate(float x, float y, float z) override { ops.push_back("T" + v(x) + v(y) + v(z)); }
  void rotate(float d, float x, float y, float z) override { ops.push_back("R" + v(d) + v(x) + v(y) + v(z)); }

 private:
  // Each number brings its own leading space, so the parts join to "T 0 0.15 -0.6". The %g format
  // keeps six significant digits, which hides float noise: 0.15f prints as 0.15.
  static std::string v(float f) {
    char b[32];
    std::snprintf(b, sizeof b, " %g", double(f));
    return b;
  }
};

TEST_F(Geometry, CameraOfTheViewsAndTheTutorial) {
  Recorder r;
  glu::setcamera(r);
  EXPECT_EQ(r.ops, (std::vector<std::string>{"I"}));  // no game shown: nothing else

  central::screenmode() = 1;
  topview = true;
  r.ops.clear();
  glu::setcamera(r);
  // The camera stands back for the whole table, then the view's own turn and shift.
  EXPECT_EQ(r.ops, (std::vector<std::string>{"I", "T 0 0.15 -0.6", "R 20 1 0 0", "T 0 -1.1 0"}));

  topview = false;
  sideview = true;
  // The side view swaps the tilt of 20 for -8 and the shift of -1.1 for 0.7. With the tutorial on
  // as well, the sequence ends in one more shift.
  central::cg().gs.tutorial = 1;
  r.ops.clear();
  glu::setcamera(r);
  EXPECT_EQ(r.ops,
            (std::vector<std::string>{"I", "T 0 0.15 -0.6", "R -8 1 0 0", "T 0 0.7 0", "T 0 0.234742 0"}));
}

TEST_F(Geometry, TurningCameraWithAngleZeroAddsOnlyTheViewShift) {
  window(4.0f / 3);
  app_->appopt.cycle = 1;
  central::screenmode() = 1;
  topview = true;
  Recorder r;
  glu::setcamera(r);
  // Stops the test on a wrong count, because the checks below read entries 6 and 13 by index.
  ASSERT_EQ(r.ops.size(), 15u);
  EXPECT_EQ(r.ops[6], "R 0 0 0 1");  // the turn about the pivot, by the angle slot
  EXPECT_EQ(r.ops[13], "R 20 1 0 0");
  // The narrowed 4:3 view drops the camera's fit and the view shift.
  app_->view43 = 1;
  r.ops.clear();
  glu::setcamera(r);
  // Three operations fewer than the 15 of the full camera.
  EXPECT_EQ(r.ops.size(), 12u);
}

// Seat 1 has class 4 at every table size listed. With two players the other seat has class 4 too,
// while from three players on seat 2 has class 2 and the last seat class 6.
TEST_F(Geometry, SeatClasses) {
  struct Case {
    int players;
    std::vector<int> classes;  // seats 1..players
  } cases[] = {
      {2, {4, 4}},
      {3, {4, 2, 6}},
      {4, {4, 2, 4, 6}},
      {6, {4, 2, 3, 4, 5, 6}},
  };
  for (const auto& c : cases) {
    glu::playercount() = c.players;
    for (int seat = 1; seat <= c.players; ++seat)
      EXPECT_EQ(glu::seatclass(seat), c.classes[size_t(seat - 1)]) << c.players << " players, seat " << seat;
  }
}

TEST_F(Geometry, HandSpotsAboveTheTableEndAt54) {
  auto& ids = central::panelids();
  // Spots 1 to 54 get the ids 101 to 154, so an id shows at once which spot was read: 80 answers
  // 154, which means it was held at spot 54.
  for (int k = 1; k <= 54; ++k) ids.hotspot[k] = 100 + k;
  EXPECT_EQ(glu::handspotid(1), 101);
  EXPECT_EQ(glu::handspotid(54), 154);
  EXPECT_EQ(glu::handspotid(80), 154);
  EXPECT_EQ(glu::handspotid(0), 0);
  EXPECT_THROW(glu::handspotid(-1), sys::RangeError);
}

// Clearing resets where and how a card lies, but not what it belongs to: its id, its meld and its
// view entries stay. The fields start out non-zero so that one left uncleared, or one cleared by
// mistake, shows up.
TEST_F(Geometry, ClearPlacementKeepsIdAndMeldFields) {
  typen::TCardPlace p;
  p.x = p.y = p.z = p.turnx = p.turny = p.turnz = 3;
  p.flip = 1;
  for (float& d : p.draw) d = 2;
  p.view[0] = 9;
  p.id = 101, p.meldid = 4, p.meldplace = 2;
  glu::clearplacement(p);
  EXPECT_EQ(p.x + p.y + p.z + p.turnx + p.turny + p.turnz, 0);
  EXPECT_EQ(p.flip, 0);
  for (float d : p.draw) EXPECT_EQ(d, 0);
  EXPECT_EQ(p.view[0], 9);
  EXPECT_EQ(p.id, 101);
  EXPECT_EQ(p.meldid, 4);
  EXPECT_EQ(p.meldplace, 2);
}

// Pile 7 is closed in Schafkopf but not in Mau Mau, so the answer depends on the running game.
// Pile 11 is closed in both.
TEST_F(Geometry, ClosedPilesTopCardsAndOpenHands) {
  game(central::gidschafkopf, 4);
  EXPECT_TRUE(glu::isclosedpile(7));
  EXPECT_TRUE(glu::isclosedpile(11));
  EXPECT_FALSE(glu::isclosedpile(12));
  game(central::gidmaumau, 4);
  EXPECT_FALSE(glu::isclosedpile(7));
  EXPECT_TRUE(glu::isclosedpile(11));

  // The top card at rest casts the shadow; a flying top card passes it down.
  fill(13, 3);
  EXPECT_TRUE(glu::istopresting(13, 3));
  EXPECT_FALSE(glu::istopresting(13, 2));
  EXPECT_TRUE(glu::istopresting(13, 1));
  EXPECT_FALSE(glu::istopresting(13, 4));
  // With card 3 in flight, card 2 is the highest one still lying on the pile and takes over as the
  // top.
  stacks()[13].slot[3].motion.active = 1;
  EXPECT_TRUE(glu::istopresting(13, 2));
  EXPECT_THROW(glu::istopresting(21, 1), sys::RangeError);

  // Schafkopf never shows a hand open; a game's hook does, never in the shadow pass.
  game(central::gidschafkopf, 4);
  EXPECT_FALSE(glu::showhandopen(2));
  // Only this one hook is set. It has to be registered before the game is started again, and it
  // answers for stack 2 alone.
  central::TGameHooks hooks;
  hooks.showhandopen = [](int stack) { return stack == 2; };
  central::registergame(central::gidmaumau, hooks);
  game(central::gidmaumau, 4);
  EXPECT_TRUE(glu::showhandopen(2));
  glu::tvs().drawlayer = 2;
  EXPECT_FALSE(glu::showhandopen(2));
}

// The setting decides in Mau Mau, where 1 leaves the cards bright and 2 dims them. Schafkopf dims
// at 1 as well, so there the setting cannot switch it off.
TEST_F(Geometry, DimmingIsForcedInTheTrickGames) {
  fade = 1;
  game(central::gidmaumau, 4);
  EXPECT_FALSE(glu::dimunplayable(1));
  fade = 2;
  EXPECT_TRUE(glu::dimunplayable(1));
  fade = 1;
  game(central::gidschafkopf, 4);
  EXPECT_TRUE(glu::dimunplayable(1));
}

TEST_F(Geometry, LastTrickPanelHidesThePlatesUnlessChatIsShown) {
  tabletest::lasttrick(0.0f);
  EXPECT_FALSE(glu::lasttrickshown());
  // A panel that is only half there already counts as shown; only 0 was answered with no.
  tabletest::lasttrick(0.5f);
  EXPECT_TRUE(glu::lasttrickshown());
}

// The function works out where a hand would lie if it were open and returns that place. The stack
// itself must keep its place, so the place is read before the call and compared after it.
TEST_F(Geometry, OpenHandPlaceLeavesTheStackAlone) {
  game(central::gidmaumau, 4);
  for (int s = 1; s <= 4; ++s) {
    stacks()[s].place = s;
    fill(s, 5);
    glu::layoutstack(stacks()[s], false, 5);
  }
  const glu::TTablePlace before = rest(3);
  const glu::TTablePlace open = glu::openhandpos(3);
  EXPECT_EQ(rest(3).x, before.x);
  // Straight across the table, narrowed by the open flag: 120 units to the left, turned by half.
  const float f = -0.13f;
  // With f = -0.13 the terms are -136.12 + 720 - 1.52 + 39 + 50 - 120, about 551.36. At f = 0,
  // without the 120, the same formula gives 770, the resting x of the opposite seat.
  EXPECT_NEAR(open.x, 1050 * std::sin(f) + 720 - 90 * f * f - 300 * f + 50 - 120, 0.01f);
  // The seat's turn is 0.91 x 189.1 + 16.65 = 188.73. Only its distance from 180 is halved, which
  // leaves about 4.37.
  EXPECT_NEAR(open.b, ((0.91f * (180 - 70 * f) + 16.65f) - 180) * 0.5f, 0.01f);
  // Skat in the view from above: seat 3 stays where it lies.
  game(central::gidskat, 3);
  topview = true;
  const glu::TTablePlace skat = glu::openhandpos(3);
  EXPECT_EQ(skat.x, rest(3).x);
  EXPECT_EQ(skat.b, rest(3).b);
  EXPECT_THROW(glu::openhandpos(0), sys::RangeError);
}

// --- seats and fans -----------------------------------------------------------------------------

class Seats : public Table {};

// The fan mirrors about its middle in x, turny and turnz: the first and last of eight cards lie at
// -120 and 120. The tilt turnx does not mirror, going from -5 at one end to 12 at the other.
TEST_F(Seats, MauMauHandOfEightFansFromLeftToRight) {
  game(central::gidmaumau, 4);
  stacks()[1].place = 1;
  fill(1, 8);
  glu::layoutstack(stacks()[1], false, 8);
  const typen::TCardPlace& first = stacks()[1].slot[1].pos;
  EXPECT_FLOAT_EQ(first.x, -120);
  EXPECT_FLOAT_EQ(first.turny, 29);
  EXPECT_FLOAT_EQ(first.turnz, 25);
  EXPECT_FLOAT_EQ(first.turnx, -5);
  const typen::TCardPlace& last = stacks()[1].slot[8].pos;
  EXPECT_FLOAT_EQ(last.x, 120);
  EXPECT_FLOAT_EQ(last.turny, -29);
  EXPECT_FLOAT_EQ(last.turnz, -25);
  EXPECT_FLOAT_EQ(last.turnx, 12);
  EXPECT_EQ(first.flip, 1);
  EXPECT_FLOAT_EQ(first.draw[glu::kfalloff], 0.4f);
  EXPECT_FLOAT_EQ(first.draw[glu::kbend], 6);
  // The human's hand sits 50 higher in Mau Mau, clear of the answer row.
  EXPECT_FLOAT_EQ(rest(1).y, 250 - 50);
  // An odd hand's middle card lies straight.
  glu::layoutstack(stacks()[1], false, 7);
  // The count handed to the layout shapes the fan, not the number of cards in the stack: eight
  // cards are still there, but laid out for seven, slot 4 is the middle.
  EXPECT_FLOAT_EQ(stacks()[1].slot[4].pos.x, 0);
  EXPECT_FLOAT_EQ(stacks()[1].slot[4].pos.turnx, 0);
  // A single card lies at spread 0.3.
  EXPECT_FLOAT_EQ(glu::fancard(stacks()[1], 1, 1).x, 120 * 0.3f);
}

TEST_F(Seats, OppositeSeatFacesTheHuman) {
  struct Case {
    int game;
    float turnb;
  } cases[] = {{central::gidgofish, 180}, {central::gidmaumau, 180.45f}};
  for (const auto& c : cases) {
    game(c.game, 4);
    stacks()[3].place = 3;
    // A count of 0 is allowed: the seat still gets its place when the hand is empty.
    glu::layoutstack(stacks()[3], false, 0);
    const glu::TTablePlace p = rest(3);
    EXPECT_FLOAT_EQ(p.x, 770) << c.game;
    EXPECT_FLOAT_EQ(p.y, 125);
    EXPECT_FLOAT_EQ(p.z, -1260);
    EXPECT_FLOAT_EQ(p.b, c.turnb);
  }
}

// With two players seat 2 takes the turn that the opposite seat has at a table of four: 0.91 x 180
// + 16.65 = 180.45. Schafkopf has its own factors and comes to 180.9.
TEST_F(Seats, TwoPlayersSitStraightAcross) {
  for (int g : {central::gidmaumau, central::gidromme, central::gidpoker, central::gidschafkopf}) {
    game(g, 2);
    stacks()[2].place = 2;
    glu::layoutstack(stacks()[2], false, 5);
    const glu::TTablePlace p = rest(2);
    EXPECT_TRUE(finite(p)) << g;
    EXPECT_NEAR(p.b, g == central::gidschafkopf ? 0.82f * 180 + 33.3f : 0.91f * 180 + 16.65f, 0.01f) << g;
  }
}

TEST_F(Seats, OpenFlagTurnsAMeldGameOpponent) {
  game(central::gidromme, 3);
  stacks()[2].place = 2;
  glu::layoutstack(stacks()[2], false, 5);
  // Kept as a copy, because the next layout writes the open place over this one in the same stack.
  const glu::TTablePlace closed = rest(2);
  glu::layoutstack(stacks()[2], true, 5);
  const glu::TTablePlace open = rest(2);
  // f moves by 0.1 x 0.8 (Rommé's own widening, before the seat count) - 0.13 = -0.05.
  EXPECT_NEAR(open.b - closed.b, 0.91f * 70 * 0.05f, 0.01f);
  // The turn grows by 0.91 x 70 x 0.05 = 3.185 degrees. For x it is enough that the seat moves.
  EXPECT_NE(open.x, closed.x);
}

// The last card of a hand lies at the outer end of the fan, so its x is the half width. It is 230
// for 29 cards and 230 x 1.11 = 255.3 for 40.
TEST_F(Seats, CanastaHandsWidenFromThirtyCards) {
  game(central::gidcanasta, 4);
  stacks()[1].place = 1;
  fill(1, 40);
  glu::layoutstack(stacks()[1], false, 40);
  const float wide = stacks()[1].slot[40].pos.x;
  glu::layoutstack(stacks()[1], false, 29);
  const float normal = stacks()[1].slot[29].pos.x;
  EXPECT_FLOAT_EQ(normal, 200 * 1.15f);
  EXPECT_FLOAT_EQ(wide, 200 * 1.15f * (1 + 0.022f * 5));
}

// Seen from above, every card of the three opponents has the same tilt and bend, wherever it lies
// in the fan. Only the width differs from seat to seat, and the x of slot 8 measures it.
TEST_F(Seats, SchafkopfOpponentsSeenFromAbove) {
  game(central::gidschafkopf, 4);
  topview = true;
  for (int s = 2; s <= 4; ++s) {
    stacks()[s].place = s;
    fill(s, 8);
    glu::layoutstack(stacks()[s], false, 8);
    for (int i = 1; i <= 8; ++i) {
      EXPECT_FLOAT_EQ(stacks()[s].slot[i].pos.turnx, 28);
      EXPECT_FLOAT_EQ(stacks()[s].slot[i].pos.draw[glu::kbend], 3);
    }
  }
  // Seat 4's fan is the widest, seat 2's the narrowest.
  EXPECT_GT(stacks()[4].slot[8].pos.x, stacks()[3].slot[8].pos.x);
  EXPECT_GT(stacks()[3].slot[8].pos.x, stacks()[2].slot[8].pos.x);
}

// --- the whole table ------------------------------------------------------------------------------

class Whole : public Table {
 protected:
  // Starts a game and puts the same number of cards in each hand. It does not lay anything out, so
  // a test calls layouttable itself afterwards. Each stack also gets its seat number as its place,
  // as in the tests of single seats.
  void deal(int g, int players, int cards) {
    game(g, players);
    for (int s = 1; s <= players; ++s) {
      stacks()[s].place = s;
      fill(s, cards);
    }
  }
};

// The start flag empties piles by game and by connection. Schafkopf over the net keeps its talon
// but loses piles 12 to 16, and Blackjack keeps them all. The hands keep their eight cards in
// every case.
TEST_F(Whole, NewGameEmptiesThePiles) {
  struct Case {
    int game;
    bool net;
    bool talon;  // the talon is emptied
    bool piles;  // 12..16 are emptied
  } cases[] = {
      {central::gidschafkopf, false, true, true},
      {central::gidschafkopf, true, false, true},
      {central::gidmaumau, false, true, true},
      {central::gidblackjack, false, false, false},
  };
  testsupport::Net online;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.game);
    deal(c.game, 4, 8);
    if (c.net)
      central::netport() = std::make_unique<turntest::FakeNet>();
    else
      central::netport().reset();
    // The port and the host flag outlive a case, so both are set anew each time round; otherwise
    // the net case would colour the ones after it.
    online.host = c.net;
    // Three cards in every pile before each layout, so that an emptied pile (0) can be told from
    // one left alone (3).
    for (int s = 11; s <= 16; ++s) fill(s, 3);
    glu::layouttable(true);
    EXPECT_EQ(stacks()[11].anz, c.talon ? 0 : 3);
    for (int s = 12; s <= 16; ++s) EXPECT_EQ(stacks()[s].anz, c.piles ? 0 : 3) << s;
    for (int s = 1; s <= 4; ++s) EXPECT_EQ(stacks()[s].anz, 8);
    // The seats' start copies are the seats.
    EXPECT_EQ(glu::startstacks()[2].anz, 8);
    EXPECT_EQ(glu::startstacks()[2].restplace[0], stacks()[2].restplace[0]);
  }
  // Without the start flag nothing is emptied.
  deal(central::gidschafkopf, 4, 8);
  central::netport().reset();
  online.host = false;
  for (int s = 11; s <= 16; ++s) fill(s, 3);
  glu::layouttable(false);
  for (int s = 11; s <= 16; ++s) EXPECT_EQ(stacks()[s].anz, 3) << s;
}

// The talon holds no card here, yet its slots have their places up to the last one, 166. A place
// depends on the slot number alone: slot 32 lies at z = 64.
TEST_F(Whole, TalonCardsLieFaceDownAlongThePile) {
  deal(central::gidschafkopf, 4, 0);
  glu::layouttable(true);
  for (int i : {1, 2, 32, 166}) {
    const typen::TCardPlace& p = stacks()[11].slot[i].pos;
    EXPECT_FLOAT_EQ(p.z, 2.0f * float(i));
    EXPECT_FLOAT_EQ(p.turnx, 180);
    EXPECT_FLOAT_EQ(p.turnz, 20);
    EXPECT_EQ(p.flip, 0);
  }
  EXPECT_EQ(glu::tvs().pilepasses, 6);
}

TEST_F(Whole, SchafkopfTrickCardsLandByTheirSeat) {
  game(central::gidschafkopf, 4);
  // Each call scatters the card a little at random, so one sample would prove little. The checks
  // allow about 4 units around the centre, and the seats are compared with margins far wider than
  // that.
  for (int k = 0; k < 20; ++k) {
    const typen::TCardPlace p1 = glu::placetrickcard(1, 1), p2 = glu::placetrickcard(2, 1);
    const typen::TCardPlace p3 = glu::placetrickcard(3, 1), p4 = glu::placetrickcard(4, 1);
    EXPECT_NEAR(p1.x, -45.75, 4.01);
    EXPECT_NEAR(p1.y, 208, 4.03);
    // Seat 2 at the left, seat 4 at the right, seat 3 across the table.
    EXPECT_LT(p2.x, p1.x - 100);
    EXPECT_GT(p4.x, p1.x + 100);
    EXPECT_LT(p3.y, p2.y - 50);
    EXPECT_LT(p2.y, p1.y - 50);
    for (const auto* p : {&p1, &p2, &p3, &p4}) {
      EXPECT_FLOAT_EQ(p->turnz, 0);
      EXPECT_FLOAT_EQ(p->z, -97);
    }
  }
  // The Doppelkopf seat-1 card, the size of the card scaling it across.
  game(central::giddoppelkopf, 4);
  for (int k = 0; k < 20; ++k) {
    const typen::TCardPlace p = glu::placetrickcard(1, 1);
    EXPECT_NEAR(p.x, -45.75, 4.01);
    EXPECT_NEAR(p.y, 208, 4.03);
  }
  cardsize = 2;
  // The card size scales the scatter along with the centre: at 0.91 the card lies around -41.63,
  // give or take 3.64.
  for (int k = 0; k < 20; ++k) EXPECT_NEAR(glu::placetrickcard(1, 1).x, -45.75 * 0.91, 4 * 0.91 + 0.01);
  cardsize = 1;
  for (int k = 0; k < 20; ++k) EXPECT_NEAR(glu::placetrickcard(1, 1).x, -45.75 * 0.72, 4 * 0.72 + 0.01);
  // The trick rises by 0.3 a card.
  game(central::gidschafkopf, 4);
  schafkopf::table::block().trick.anz = 2;
  // Two cards already in the trick lift the next one by 2 x 0.3, to -96.4.
  EXPECT_FLOAT_EQ(glu::placetrickcard(3, 1).z, 0.6f - 97);
}

TEST_F(Whole, OtherGamesSpinTrickCardsIn) {
  game(central::gidmaumau, 4);
  for (int k = 0; k < 20; ++k) {
    const float plain = glu::placetrickcard(2, 1).turnz;
    const float spun = glu::placetrickcard(2, 3).turnz;
    // 1080 degrees are three full turns. The 101 leaves room for the random tilt, which the two
    // calls draw separately.
    EXPECT_LT(spun, plain - 1080 + 101);
    EXPECT_FLOAT_EQ(glu::placetrickcard(2, 1).z, -140);
  }
}

TEST_F(Whole, DiscardPileOfOneCardLiesAtItsFirstSpread) {
  deal(central::gidmaumau, 4, 5);
  for (int count : {0, 1, 2, 7}) {
    fill(13, count);
    glu::layouttable(false);
    const typen::TCardPlace& p = stacks()[13].slot[1].pos;
    // The two bounds come to -23.6 and 16.4 degrees, and they hold for an empty pile as well as
    // for seven cards.
    EXPECT_GE(p.turnz, 160 - 180 * 1.02f) << count;
    EXPECT_LT(p.turnz, 200 - 180 * 1.02f) << count;
    // Slots beyond the count are checked too, since the layout writes places for them and a value
    // that is not finite would stay there until a card arrives.
    for (int i = 1; i <= 10; ++i) EXPECT_TRUE(std::isfinite(stacks()[13].slot[i].pos.turnz)) << count << " " << i;
  }
}

TEST_F(Whole, CanastaWildCardsLieAcrossThePileAndThreePacksCloseTheTalon) {
  deal(central::gidcanasta, 4, 5);
  canasta::recordrules(central::gamerecord(central::gidcanasta));
  const typen::TCard pile[] = {{typen::rKing, 1, 0}, {typen::r2, 2, 0}, {typen::rJoker, 1, 0}, {typen::r3, 1, 0}};
  // Laid out again, the pile keeps them crosswise (and no more).
  fill(13, 4);
  for (int i = 1; i <= 4; ++i) stacks()[13].slot[i].card = pile[i - 1];
  // The second round catches a quarter turn added to the old angle instead of set afresh: a wild
  // card would then lie at 185 to 195 instead of 95 to 105.
  for (int layout = 0; layout < 2; ++layout) {
    glu::layouttable(false);
    for (int i = 1; i <= 4; ++i) {
      const bool wild = i == 2 || i == 3;
      const float turn = stacks()[13].slot[i].pos.turnz;
      const float base = wild ? 95 : 5;
      EXPECT_GE(turn, base) << "card " << i;
      EXPECT_LE(turn, base + 10) << "card " << i;
    }
  }
  // Two packs lie as any talon, three closer.
  canasta::block().packs = 2;
  glu::layouttable(true);
  EXPECT_FLOAT_EQ(stacks()[11].slot[100].pos.z, 200);
  canasta::block().packs = 3;
  glu::layouttable(true);
  // With three packs a card takes 1.45 instead of 2, so slot 100 comes down from 200 to 145.
  EXPECT_FLOAT_EQ(stacks()[11].slot[100].pos.z, 145);
}

TEST_F(Whole, PokerCommunityCardsLieInARow) {
  deal(central::gidpoker, 4, 2);
  glu::layouttable(true);
  // The five places are 180 apart around a middle of 10. They are there before any community card
  // has been dealt.
  const float xs[5] = {-350, -170, 10, 190, 370};
  for (int i = 1; i <= 5; ++i) {
    EXPECT_FLOAT_EQ(stacks()[12].slot[i].pos.x, xs[i - 1]);
    EXPECT_FLOAT_EQ(stacks()[12].slot[i].pos.z, -97);
  }
}

TEST_F(Whole, ThousandLayoutsStayFiniteAndKeepThePileTurns) {
  deal(central::gidschafkopf, 4, 8);
  glu::layouttable(true);
  const glu::TTablePlace s14 = rest(14), s15 = rest(15);
  EXPECT_FLOAT_EQ(s14.a, -37);
  EXPECT_FLOAT_EQ(s15.a, -89);
  // Repeating the layout shows up any value that is added to instead of set, as it would drift
  // over a thousand rounds. The remainders by 3 and by 2 together run through each view with and
  // without the start flag.
  for (int k = 0; k < 1000; ++k) {
    topview = k % 3 == 1;
    sideview = k % 3 == 2;
    glu::layouttable(k % 2 == 0);
    // Only the plain view is compared with the first layout, because the other two views may move
    // the piles.
    if (k % 3 == 0) {
      EXPECT_EQ(rest(14).a, s14.a);
      EXPECT_EQ(rest(15).a, s15.a);
      EXPECT_EQ(rest(14).b, s14.b);
    }
  }
  for (int s = 1; s <= 20; ++s) {
    EXPECT_TRUE(finite(rest(s))) << s;
    for (int i = 1; i <= 166; ++i) {
      const typen::TCardPlace& p = stacks()[s].slot[i].pos;
      ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z) && std::isfinite(p.turnz))
          << s << "." << i;
    }
  }
}

TEST_F(Whole, EveryGameAndViewGivesFinitePlaces) {
  for (int g = 0; g <= 17; ++g) {
    if (g == central::gid66 || g == central::gid174 || g == central::gidginrummy) continue;
    for (int players : {2, 3, 4, 6}) {
      for (int view = 0; view < 3; ++view) {
        topview = view == 1;
        sideview = view == 2;
        deal(g, players, 10);
        // The tutorial rides along with the runs of three players, which covers it without another
        // loop.
        central::cg().gs.tutorial = uint8_t(players == 3);
        glu::layouttable(true);
        for (int s = 1; s <= 20; ++s) ASSERT_TRUE(finite(rest(s))) << g << " " << players << " " << view << " " << s;
        for (int s = 1; s <= players; ++s)
          for (int i = 1; i <= 10; ++i) {
            const typen::TCardPlace& p = stacks()[s].slot[i].pos;
            ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) << g << " " << s;
          }
        const glu::TTablePlace open = glu::openhandpos(players);
        ASSERT_TRUE(finite(open)) << g;
      }
    }
  }
}

// A game's own stacks are placed after the shared piles and before the view moves them; its
// own fan changes each hand after the shared fan.
TEST_F(Whole, TheGamePlacesItsOwnStacksAndFansItsHands) {
  const int id = central::gidmaumau;
  // The record is shared by the whole program and is changed in place below, so a copy is kept and
  // put back at the end.
  const central::TGameHooks saved = central::gamehooks(id);
  central::TGameHooks& record = central::gamerecord(id);
  float talonz = 0, tablez = -1000;
  int own = 0;
  // The hook captures by reference. It can thus report the talon's place as it finds it, and a
  // later change of tablez moves the table pile at the next layout.
  record.ownstacks = [&] {
    ++own;
    talonz = rest(11).z;
    stacks()[12].restplace[2] = tablez;
  };
  std::vector<std::pair<bool, float>> fans;
  // The shift of 1000 is far larger than the fan itself, so the hook's share of the first card's
  // place cannot be mistaken for the shared fan's.
  record.handfan = [&](typen::TSpieler& hand, bool open, float n) {
    fans.push_back({open, n});
    hand.slot[1].pos.x += 1000;
    hand.restplace[0] -= 50;
  };
  topview = true;
  deal(id, 4, 5);
  glu::layouttable(false);
  EXPECT_EQ(own, 1);
  // The hook saw the talon's shared place, before the view from above moved it.
  EXPECT_FLOAT_EQ(rest(11).z, talonz + 105);
  // What the hook placed is where the views go on from.
  const float table = rest(12).z;
  tablez = -900;
  glu::layouttable(false);
  // The hook's z went from -1000 to -900. Exactly that difference arrives, so the view adds to the
  // hook's place and does not replace it.
  EXPECT_FLOAT_EQ(rest(12).z - table, 100);
  EXPECT_EQ(own, 2);
  // Every seat's hand went through the game's fan once a layout, with its card count.
  ASSERT_EQ(fans.size(), 8u);
  for (const auto& [open, n] : fans) {
    EXPECT_FALSE(open);
    EXPECT_FLOAT_EQ(n, 5);
  }
  topview = false;
  fans.clear();
  glu::layoutstack(stacks()[1], true, 5);
  ASSERT_EQ(fans.size(), 1u);
  EXPECT_TRUE(fans[0].first);
  // fancard gives the shared place without the hook's share. A difference of exactly 1000 after
  // three layouts shows that each one starts from the shared fan again.
  EXPECT_FLOAT_EQ(stacks()[1].slot[1].pos.x, glu::fancard(stacks()[1], 1, 5).x + 1000);
  record = saved;
}

// The random scatter comes from the cosmetic generator alone. The same seed gives the same draws
// in the same order, so the places are compared for exact equality.
TEST_F(Whole, SameCosmeticSeedSameTable) {
  deal(central::gidschafkopf, 4, 8);
  gtool::cosmeticrandom().seed(99);
  glu::layouttable(true);
  const typen::TCardPlace a = stacks()[13].slot[4].pos, b = stacks()[12].slot[2].pos;
  const typen::TCardPlace c = stacks()[14].slot[1].pos;
  gtool::cosmeticrandom().seed(99);
  glu::layouttable(true);
  EXPECT_EQ(stacks()[13].slot[4].pos.x, a.x);
  EXPECT_EQ(stacks()[13].slot[4].pos.turnz, a.turnz);
  EXPECT_EQ(stacks()[12].slot[2].pos.y, b.y);
  EXPECT_EQ(stacks()[14].slot[1].pos.y, c.y);
  // The game's own generator is not touched.
  const double before = gtool::gamerandom().real();
  // Notes the first number after seed 5. After seeding again and laying out the table, the next
  // number must still be this one; had the layout drawn from this generator, a later number would
  // come.
  gtool::gamerandom().seed(5);
  const double first = gtool::gamerandom().real();
  gtool::gamerandom().seed(5);
  glu::layouttable(true);
  EXPECT_EQ(gtool::gamerandom().real(), first);
  (void)before;
}

TEST_F(Whole, SchafkopfSeatsSeenFromAbove) {
  deal(central::gidschafkopf, 4, 8);
  topview = true;
  glu::layouttable(true);
  // Seat 2 at the left, seat 3 opposite, seat 4 at the right, turned toward the middle.
  EXPECT_FLOAT_EQ(rest(2).b, 277);
  EXPECT_FLOAT_EQ(rest(3).b, 174);
  EXPECT_FLOAT_EQ(rest(4).b, 77);
  // Worked out, seat 2 lies at x = -94.5 + 240 = 145.5, and seat 3 below at z = -654 - 120 = -774.
  EXPECT_NEAR(rest(2).x, 0.7f * -135 + 180 + 60, 0.01f);
  EXPECT_NEAR(rest(3).z, 0.6f * (-1130 - 10 + 50) - 200 + 80, 0.01f);
  // The won-trick pile of seat 1 moves back with the view.
  EXPECT_FLOAT_EQ(rest(7).x, 40 - 100);
}

// A positive number reads the stack, a negative one its start copy. A stack in motion answers with
// its current place instead of its resting place.
TEST_F(Whole, ReadBackOfPlacesAndSlots) {
  deal(central::gidschafkopf, 4, 8);
  glu::layouttable(true);
  const glu::TTablePlace p = glu::kvx_getplayerpos(3, 1);
  EXPECT_EQ(p.x, rest(3).x);
  const glu::TTablePlace m = glu::kvx_getplayerpos(-3, 1);
  EXPECT_EQ(m.x, glu::startstacks()[3].restplace[0]);
  // While the stack moves, its current place.
  stacks()[3].stackmotion.active = 1;
  stacks()[3].curplace[0] = 12345;
  EXPECT_EQ(glu::kvx_getplayerpos(3, 1).x, 12345);
  // Stacks that do not exist: a zero place, reported once.
  sys::clear_reports();
  for (int n : {0, 21, -21, 99}) {
    const glu::TTablePlace z = glu::kvx_getplayerpos(n, 1);
    EXPECT_EQ(z.x, 0);
    EXPECT_EQ(z.b, 0);
  }
  // Four wrong numbers were asked for, yet at most one report may be left. A caller that asks
  // again every frame would otherwise flood the log.
  EXPECT_LE(sys::recent_reports().size(), 1u);

  const typen::TCardSlot s = glu::slotplace(2, 3, 0);
  EXPECT_EQ(s.card.rank, stacks()[2].slot[3].card.rank);
  EXPECT_EQ(s.pos.x, stacks()[2].slot[3].pos.x);
  // Slot 0 must answer with a blank slot. The flag set here on a real slot of the same stack must
  // not show up in it.
  stacks()[2].slot[3].motion.active = 1;
  const typen::TCardSlot none = glu::slotplace(2, 0, 0);
  EXPECT_EQ(none.motion.active, 0);
  EXPECT_EQ(none.card.rank, 0);
  EXPECT_EQ(none.pos.x, 0);
  // 166 is the last slot of a stack. Past it the call throws, unlike slot 0, which gets the blank
  // answer.
  EXPECT_THROW(glu::slotplace(2, 167, 0), sys::RangeError);
}

// The test never calls the layout itself. The talon's x of 40 shows that preparetable reached it,
// and the piles show which of the two calls starts a new deal.
TEST_F(Whole, SetUpLaysTheTableOutThroughTheLink) {
  deal(central::gidschafkopf, 4, 8);
  central::cg().players = 4;
  for (int s = 11; s <= 16; ++s) fill(s, 3);
  central::cg().preparetable();  // keeps the piles
  EXPECT_EQ(stacks()[12].anz, 3);
  EXPECT_FLOAT_EQ(rest(11).x, 40);
  central::cg().resetdeal();  // a new deal empties them
  EXPECT_EQ(stacks()[12].anz, 0);
  EXPECT_EQ(stacks()[11].anz, 0);
}

}  // namespace
