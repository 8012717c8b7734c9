// Where the chips lie and how they move: base places, pile columns, chip offsets and their
// jitter; the move queue, its breaking into single chips, the start of the flights, and the
// exchanges with the bank.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/central.h"
#include "core/envparam.h"
#include "core/gamehooks.h"
#include "core/outside.h"
#include "core/world.h"
#include "games/chips/pokerchips.h"
#include "platform/sys/log.h"
#include "tests/support/outsidefakes.h"

#include "tests/games/chiptable.h"

namespace {

using namespace pokerchips;
using chiptest::ChipTable;

// --- places -----------------------------------------------------------------------------

TEST_F(ChipTable, ThePotLiesInOnePlaceWhateverTheSeatsAndTheWindow) {
  // Twelve combinations are laid out anew, so a pot place that depended on the game, the number of
  // players or the width would show in one of them. The fourth argument of chipplace picks between
  // working the place out (true) and reading what relayoutstacks stored (false), and both have to
  // agree.
  for (int game : {central::gidpoker, central::gidblackjack})
    for (int players : {2, 4, 6})
      for (bool wide : {false, true}) {
        chipgame(game);
        central::cg().players = players;
        window.wide = wide;
        relayoutstacks();
        tChipPlace p;
        chipplace(0, 0, potstack, true, 0, p);
        EXPECT_EQ(p.x, 40);
        EXPECT_EQ(p.y, 520);
        chipplace(0, 0, potstack, false, 0, p);
        EXPECT_EQ(p.y, 520) << "the stored place";
      }
}

TEST_F(ChipTable, TheSeatsAcrossTheTableSpreadWiderInAWideWindow) {
  // r points into the card table's own record for seat 2, from which initstack derives the chip
  // place. The values must therefore be written before each initstack call, which does not notice
  // later changes by itself.
  float* r = glu::stacks()[2].restplace;
  r[0] = 700;
  r[2] = -100;  // x0 118, y0 -300: x1 150.86, y1 -346.12
  struct Case {
    bool wide;
    float x;
  } const cases[] = {{false, 1.5f * 150.86f - 50}, {true, 1.7f * 150.86f - 50}};
  // The width changes the x factor alone: 1.5 * 150.86 - 50 is 176.29 in a narrow window and 1.7 *
  // 150.86 - 50 is 206.46 in a wide one, while y stays at 1.95 * -546.12, about -1064.9.
  for (const Case& c : cases) {
    window.wide = c.wide;
    initstack(2, true);
    EXPECT_NEAR(stacks()[2].base.x, c.x, 0.01f) << c.wide;
    EXPECT_NEAR(stacks()[2].base.y, 1.95f * (-346.12f - 200), 0.01f);
  }
  // The anchor is the card table's rest place, at Blackjack's table too.
  EXPECT_EQ(stacks()[2].anchor.x, 700);
  // Changing the game could have moved the anchor, so setanchor runs again here and has to find
  // the same rest place.
  chipgame(central::gidblackjack);
  setanchor(2);
  EXPECT_EQ(stacks()[2].anchor.x, 700);
  EXPECT_EQ(stacks()[2].anchor.z, -100);
}

TEST_F(ChipTable, BankPilesStandInALineAndTheirColumnsToTheLeft) {
  // Rank 1 starts at x -15, y 225 and rank 5 at x 5, y -135: each rank stands 90 nearer and 5
  // further right. A further column moves x by -90 and leaves y alone, so column 2 of rank 1 is at
  // x -195.
  for (int r = 1; r <= 5; ++r)
    for (int c = 0; c <= 2; ++c) {
      tChipPlace p;
      chipplace(3, r, bankstack, true, c, p);
      EXPECT_EQ(p.x, 5 * r - 20 - 90 * c) << r << ":" << c;
      EXPECT_EQ(p.y, (3.5f - r) * 90) << r << ":" << c;
      // The bank stack stores the same places as its piles' columns.
      EXPECT_EQ(stacks()[bankstack].pile[ranktype(r)].column[c].x, p.x);
    }
}

TEST_F(ChipTable, PileColumnsShiftByTypeAndTurnWithTheirSeat) {
  struct Case {
    int type, column;
    float x, y;  // at the human's seat, which is not turned
  } const cases[] = {{0, 1, -185, 21}, {0, 2, -148, 101}, {1, 1, 95, 21}, {2, 2, -102, -119},
                     {3, 2, -45, -45}, {4, 1, 45, -45},   {3, 1, -12, -119}};
  for (int ry : {0, -180}) {
    // Element 4 of the rest place is the seat's angle. It is set before initstack, which turns the
    // stored columns by it.
    glu::stacks()[3].restplace[4] = static_cast<float>(ry);
    initstack(3, true);
    // Turned by the seat's angle plus 180 degrees: a seat turned by 0 sees its piles
    // half-way round, one turned by -180 as the human does.
    const float sign = ry == 0 ? -1.0f : 1.0f;
    // Seat 1 is compared exactly because its columns are not turned. Seat 3 goes through a
    // rotation in floats and needs a tolerance: with angle 0, column 1 of type 0 lies at 185, -21
    // instead of -185, 21.
    for (const Case& c : cases) {
      EXPECT_EQ(stacks()[1].pile[c.type].column[c.column].x, c.x) << c.type << ":" << c.column;
      EXPECT_EQ(stacks()[1].pile[c.type].column[c.column].y, c.y) << c.type << ":" << c.column;
      EXPECT_NEAR(stacks()[3].pile[c.type].column[c.column].x, sign * c.x, 0.05f) << ry;
      EXPECT_NEAR(stacks()[3].pile[c.type].column[c.column].y, sign * c.y, 0.05f) << ry;
    }
  }
}

TEST_F(ChipTable, BetAreasTurnWithTheSeatAngleTheGameGives) {
  chipgame(central::gidblackjack);
  initstack(9, true);
  const tChipPlace plain = stacks()[9].base;
  // Stack 9 is the bet area of seat 1, so the hook answers 90 degrees for that seat and 0 for the
  // others. The stored columns change only when initstack runs again.
  game().seatangle = [](int seat) { return seat == 1 ? 90.0f : 0.0f; };
  initstack(9, true);
  // The bet area stays in front of the seat's cards; its piles turn.
  EXPECT_EQ(stacks()[9].base.x, plain.x);
  // The base is compared with the copy taken before the hook was set, which shows that the angle
  // reaches the piles and not the area itself.
  EXPECT_EQ(stacks()[9].base.y, plain.y);
  // The 200 pile lies 2L along the seat, pushed 0.2L across at seat 1.
  EXPECT_NEAR(stacks()[9].pile[4].column[0].x, 20, 0.01f);
  // With L at 100, the 2L along the seat become y -200 and the 0.2L across become x 20 once the
  // seat is turned by 90 degrees.
  EXPECT_NEAR(stacks()[9].pile[4].column[0].y, -200, 0.01f);
}

TEST_F(ChipTable, JitterIsFixedAndStaysWithinOne) {
  struct Case {
    int a, b, c, rest;
  } const cases[] = {{0, 0, 0, 0}, {0, 1, 0, 71}, {3, 2, 1, 21}, {-5, 0, 0, -14}, {1, 8, 0, 25}};
  // The results are multiples of 1/77 and may be negative: -5, 0, 0 gives -14/77. Code that scales
  // the jitter therefore has to expect values on both sides of zero, not just 0 to 1.
  for (const Case& c : cases) EXPECT_EQ(jitter(c.a, c.b, c.c), c.rest / 77.0f) << c.a << "," << c.b << "," << c.c;
  for (int a = -50; a <= 300; ++a)
    for (int b = 0; b <= 16; ++b) {
      // The first argument runs below zero and far beyond 77 so that the range is checked across
      // many wraps of the remainder.
      const float j = jitter(a, b, 0);
      ASSERT_GT(j, -1.0f);
      ASSERT_LT(j, 1.0f);
    }
}

TEST_F(ChipTable, ChipOffsetsRiseInTheirColumnWithJitterUnlessChipsAreSimple) {
  // 150 chips fill two columns of 66 and leave 18 in a third, so records 0, 66 and 132 are the
  // feet of the columns.
  addchips(2, 1, 150, -1, 0);
  const tChipPile& p = stacks()[2].pile[1];
  // T is the thickness of one chip at the current size. Heights count from the foot of the chip's
  // own column, so record 70 lies as high as record 4, since 70 - 66 = 4.
  const float T = 502 * 0.015f * sizefactor();
  for (int i : {0, 66, 132}) {
    EXPECT_EQ(p.chip[i].offset.x, 0) << i << ": the foot of a column is not shifted";
    EXPECT_EQ(p.chip[i].offset.y, 0) << i;
    EXPECT_EQ(p.chip[i].offset.z, 0) << i;
    EXPECT_NEAR(p.chip[i].offset.rz, 28 * jitter(0, 2, 0) - 14, 1e-4f) << i << ": but it is turned";
  }
  EXPECT_NE(p.chip[0].offset.rz, 0);
  EXPECT_NEAR(p.chip[4].offset.z, 4 * T, 1e-4f);
  EXPECT_NEAR(p.chip[70].offset.z, 4 * T, 1e-4f);
  EXPECT_NEAR(p.chip[4].offset.x, 5 * jitter(1, 2, 0) - 2.5f, 1e-5f);
  bool shifted = false;
  // The count starts at 1 because the foot of a column has no shift. One shifted chip is enough to
  // show that the jitter is applied.
  for (int i = 1; i < p.count; ++i) shifted = shifted || p.chip[i].offset.x != 0;
  EXPECT_TRUE(shifted);

  table.simple = true;
  // The offsets are stored in the chip records, so switching to simple chips takes effect only
  // after they are laid out again. The reference p still names the same pile afterwards.
  relayoutchips();
  for (int i = 0; i < p.count; ++i) {
    ASSERT_EQ(p.chip[i].offset.x, 0) << i;
    ASSERT_EQ(p.chip[i].offset.y, 0) << i;
    ASSERT_EQ(p.chip[i].offset.rz, 0) << i;
    ASSERT_NEAR(p.chip[i].offset.z, columnindex(i, 2) * T, 1e-3f) << i;
  }
}

TEST_F(ChipTable, AFullPileTakesItsLandingsAndTurnsABigBatchIntoLargerChips) {
  addchips(1, 0, 319, -1, 0);
  // The pile holds records 0 to 318. Landing at index 320 stretches the count to 321, past the 319
  // at which an ordinary batch stops, because a chip already in flight must still find its
  // reserved record.
  addchips(1, 0, 1, 320, 0);  // a chip landing at the record reserved for it
  EXPECT_EQ(stacks()[1].pile[0].count, 321);
  // 1264 chips of 1 do not fit a pile: their value comes as chips of 4 and more.
  addchips(bankstack, 0, 1264, -1, 0);
  // The value is the rule to keep here; how many chips of each kind make it up is left open, as
  // long as the pile of 1s stays below its limit.
  EXPECT_EQ(stackvalue(bankstack), 1264);
  EXPECT_LT(stacks()[bankstack].pile[0].count, pilelimit);
  addchips(3, 0, 310, -1, 0);
  addchips(3, 0, 13, -1, 0);  // 9 fit, 4 make one chip of 4
  EXPECT_EQ(counts(3), (std::array<int, 5>{319, 1, 0, 0, 0}));
}

// --- moves --------------------------------------------------------------------------------

TEST_F(ChipTable, NothingIsQueuedForNoAmountButAMarkerMoves) {
  addchips(1, 2, 5, -1, 0);
  EXPECT_FALSE(animation.movechips(1, potstack, 0, false, 1));
  // A negative amount is refused for a single chip just as zero is for a sum, and neither leaves
  // an entry in the queue.
  EXPECT_FALSE(animation.movechips(1, potstack, -4, true, 4));
  EXPECT_EQ(animation.queued(), 0);
  addchips(bankstack, markertype, 1, -1, 0);
  // markercode stands in the place of an amount but is not money, so the check for a positive sum
  // must not stop it.
  EXPECT_TRUE(animation.movechips(bankstack, 2, markercode, true, 4));
  ASSERT_EQ(animation.queued(), 1);
  EXPECT_EQ(restcount(bankstack, markertype), 0) << "the queued move takes the marker";
  EXPECT_FALSE(animation.update());
  ASSERT_EQ(animation.slotcount, 1);
  EXPECT_EQ(animation.slot[0].kind, flightmarker);
}

TEST_F(ChipTable, AMoveTheSourceCannotPayIsRefusedWhole) {
  addchips(1, 2, 2, -1, 0);  // 40
  // The refusal queues nothing, not even the 40 that could be paid, and reports the stack, what it
  // has and what was asked: 1:40<41.
  EXPECT_FALSE(animation.movechips(1, potstack, 41, false, 1));
  EXPECT_FALSE(animation.movechips(1, potstack, 4, true, 4)) << "no chip of 4";
  EXPECT_EQ(animation.queued(), 0);
  EXPECT_TRUE(reported("ChipMove Inkonsistenz at 1:40<41"));
  // Moves already queued count: after 30 of the 40, 20 is too much.
  EXPECT_TRUE(animation.movechips(1, potstack, 30, false, 1));
  // 40 less the 30 already promised leaves 10, which is less than 20, although both chips of 20
  // still lie on the stack.
  EXPECT_FALSE(animation.movechips(1, 2, 20, false, 1));
  // The bank pays anything and never reports.
  sys::clear_reports();
  // The reports of the refused moves were cleared just before, so the checks below see only what
  // the bank's moves cause. Stack 3 gets three chips of 200, hence 600.
  EXPECT_TRUE(animation.movechips(bankstack, 2, 5000, false, 1));
  for (int k = 0; k < 3; ++k) EXPECT_TRUE(animation.movechips(bankstack, 3, 200, true, 4));
  EXPECT_TRUE(sys::recent_reports().empty());
  settle();
  EXPECT_EQ(stackvalue(2), 5000);
  EXPECT_EQ(stackvalue(3), 600);
  EXPECT_EQ(stackvalue(potstack), 30);
  EXPECT_EQ(stackvalue(1), 10);
  EXPECT_TRUE(sys::recent_reports().empty());
}

TEST_F(ChipTable, LargestChipsFirstTakeOnlyWhatTheAmountNeeds) {
  // One chip of each value makes 265. 65 is exactly 40 + 20 + 4 + 1, so the 200 stays behind and
  // no change is needed.
  for (int t = 0; t <= 4; ++t) addchips(1, t, 1, -1, 0);
  ASSERT_TRUE(animation.movechips(1, potstack, 65, false, 1));
  EXPECT_FALSE(animation.update());
  EXPECT_EQ(flying(), (std::vector<int>{1, 4, 20, 40})) << "the last queued starts first";
  settle();
  EXPECT_EQ(counts(1), (std::array<int, 5>{0, 0, 0, 0, 1}));
  EXPECT_EQ(stackvalue(potstack), 65);
}

TEST_F(ChipTable, AnAmountTheChipsCannotMakeExactlyIsChangedWithTheBankFirst) {
  // The seat has 40 + 20 = 60. The 40 fits into 50, but the 20 is too big for the missing 10, so
  // it must be changed before the sum can be paid.
  addchips(1, 3, 1, -1, 0);
  addchips(1, 2, 1, -1, 0);
  ASSERT_TRUE(animation.movechips(1, potstack, 50, false, 1));
  animation.update();
  // First only the change: the 20 to the bank, its value back in small chips.
  ASSERT_GT(animation.slotcount, 0);
  // No flight may head for the pot yet: the payment has to wait until the small chips have come
  // back, or it would start with chips that cannot make 50.
  for (int k = 0; k < animation.slotcount; ++k) EXPECT_NE(animation.slot[k].target, potstack);
  settle();
  EXPECT_EQ(stackvalue(potstack), 50);
  EXPECT_EQ(stackvalue(1), 10);
  EXPECT_FALSE(reported("selMAX"));
}

TEST_F(ChipTable, AMoveWaitsForTheChipsAnEarlierMoveBrings) {
  // The queue takes the later move first: the payout from the bet area waits for the
  // bank's chips that were queued before it.
  ASSERT_TRUE(animation.movechips(bankstack, 9, 140, false, 1));
  ASSERT_TRUE(animation.movechips(bankstack, 9, 20, true, 4));
  // Stack 9 is still empty. The move is accepted against the 160 on its way from the bank, and 140
  // + 20 then use that up to the last chip, so the stack ends at 0.
  ASSERT_TRUE(animation.movechips(9, 1, 140, false, 1));
  ASSERT_TRUE(animation.movechips(9, 2, 20, true, 4)) << "a single chip, too";
  EXPECT_FALSE(animation.movechips(9, 2, 1, true, 4)) << "no chip of 1 comes";
  sys::clear_reports();
  settle();
  EXPECT_EQ(stackvalue(1), 140);
  EXPECT_EQ(stackvalue(2), 20);
  EXPECT_EQ(stackvalue(9), 0);
  EXPECT_TRUE(sys::recent_reports().empty());
}

TEST_F(ChipTable, StartChipsComeAsManySmallChips) {
  ASSERT_TRUE(animation.movechips(bankstack, 1, 100, false, 0));
  settle();
  // 16 * 1 + 16 * 4 + 1 * 20 = 100. The last argument of movechips, 0 here where other sums pass
  // 1, selects this handing out in small chips.
  EXPECT_EQ(counts(1), (std::array<int, 5>{16, 16, 1, 0, 0}));
  ASSERT_TRUE(animation.movechips(bankstack, 2, 2000, false, 0));
  settle();
  EXPECT_EQ(stackvalue(2), 2000);
  // 15 of each value make 975; five chips of 200 then, and one pass of 1, 4 and 20 for the
  // last 25.
  EXPECT_EQ(counts(2), (std::array<int, 5>{16, 16, 16, 15, 5}));
}

TEST_F(ChipTable, ChipsRattleOnlyWhenASumMovesBetweenTheSeatsAndThePot) {
  addchips(1, 2, 10, -1, 0);
  addchips(potstack, 2, 10, -1, 0);
  struct Case {
    int from, to;
    bool single;
    int phase;
    bool rattles;
  } const cases[] = {{1, potstack, false, 0, true},   {potstack, 2, false, 0, true}, {1, bankstack, false, 0, false},
                     {bankstack, 1, false, 0, false}, {bankstack, 1, false, 2, true}, {1, potstack, true, 0, false}};
  for (const Case& c : cases) {
    central::cg().gs.phase = static_cast<uint8_t>(c.phase);
    std::vector<int> played;
    sound->on.playevent = [&](int code, int stack, int) { played.push_back(code * 100 + stack); };
    ASSERT_TRUE(animation.movechips(c.from, c.to, 20, c.single, 1));
    // Code and stack are packed into one number: event 21 at the source stack, so 2101 for a sum
    // from seat 1. An empty list means that queuing the move made no sound.
    EXPECT_EQ(played, c.rattles ? std::vector<int>{2100 + c.from} : std::vector<int>{}) << c.from << "->" << c.to;
    // The move was only queued, not carried out. Dropping it keeps its claim on the chips out of
    // the next case.
    animation.reset();
  }
}

TEST_F(ChipTable, ChipsFadeToAndFromTheBankUnlessTheGameLetsThemFly) {
  addchips(1, 2, 3, -1, 0);
  struct Case {
    int from, to, phase;
    bool hook, due;
    uint8_t kind;
  } const cases[] = {{1, bankstack, 0, false, false, flightfade}, {bankstack, 1, 0, false, false, flightfade},
                     {bankstack, 1, 2, false, false, flightchip}, {1, potstack, 0, false, false, flightchip},
                     {bankstack, 1, 0, true, false, flightchip},  {bankstack, 1, 0, true, true, flightfade}};
  for (const Case& c : cases) {
    central::cg().gs.phase = static_cast<uint8_t>(c.phase);
    // An empty hook leaves the choice to the phase. When the hook is set and says that no exchange
    // is due, chips from the bank fly even in phase 0; when one is due they fade.
    game().exchangedue = c.hook ? std::function<bool()>([due = c.due] { return due; }) : nullptr;
    ASSERT_TRUE(animation.movechips(c.from, c.to, 20, true, 4));
    animation.update();
    ASSERT_EQ(animation.slotcount, 1);
    EXPECT_EQ(animation.slot[0].kind, c.kind) << c.from << "->" << c.to << " phase " << c.phase;
    landall();
  }
}

TEST_F(ChipTable, AnUpdateThatStartsChipsIsNotIdleAndStartsAtMostABatch) {
  // Even one chip keeps the table busy in the frame it starts.
  ASSERT_TRUE(animation.movechips(bankstack, 1, 1, true, 4));
  // update returns true only when nothing is left to do, so callers can wait on it. Starting a
  // chip and having one in the air both count as busy.
  EXPECT_FALSE(animation.update());
  EXPECT_FALSE(animation.update()) << "while it flies";
  landall();
  EXPECT_TRUE(animation.update());

  // Handing out start chips, moves start while others fly: to one stack up to 180 slots.
  central::cg().gs.phase = 2;
  // These moves share one target, so the larger batch limit applies: 180 of the 200 start and 20
  // stay queued. The reset below drops those 20.
  for (int k = 0; k < 200; ++k) animation.movechips(bankstack, 2, 1, true, 4);
  animation.update();
  EXPECT_EQ(animation.slotcount, batchcap);
  EXPECT_EQ(animation.queued(), 20);
  landall();
  animation.reset();

  // Beyond 120 slots a move to another stack waits for the next frames...
  for (int k = 0; k < 50; ++k) animation.movechips(bankstack, 3, 1, true, 4);
  // The order of the two loops matters. The moves queued last are taken first, so these 120 fill
  // the slots up to startcap and the 50 to stack 3 are the ones left waiting.
  for (int k = 0; k < 120; ++k) animation.movechips(bankstack, 2, 1, true, 4);
  animation.update();
  EXPECT_EQ(animation.slotcount, startcap);
  EXPECT_EQ(animation.queued(), 50);
  // ... and with 120 in use an update takes none.
  animation.update();
  EXPECT_EQ(animation.slotcount, startcap);
  EXPECT_EQ(animation.queued(), 50);
}

TEST_F(ChipTable, APileMovedChipByChipKeepsItsOrder) {
  for (bool single : {true, false}) {
    initstack(1, true);
    initstack(potstack, true);
    addchips(1, 0, 6, -1, 0);
    // The faces mark the chips from bottom to top as 10 to 15. Chips leave from the top, so simply
    // laying each on the one before would turn the pile round to 15 to 10.
    for (int i = 0; i < 6; ++i) stacks()[1].pile[0].chip[i].face = 10 + i;
    if (single)
      for (int k = 0; k < 6; ++k) animation.movechips(1, potstack, 1, true, 4);
    else
      animation.movechips(1, potstack, 6, false, 1);
    settle();
    ASSERT_EQ(stacks()[potstack].pile[0].count, 6);
    for (int i = 0; i < 6; ++i)
      EXPECT_EQ(stacks()[potstack].pile[0].chip[i].face, 10 + i) << i << (single ? " single" : " sum");
  }
}

TEST_F(ChipTable, TheQueueGrowsRatherThanLoseAMove) {
  for (int k = 0; k < 700; ++k) ASSERT_TRUE(animation.movechips(bankstack, 1 + k % 4, 4, true, 4));
  EXPECT_EQ(animation.queued(), 700);
  settle();
  // 700 moves spread over four seats are 175 for each, and 175 chips of 4 are worth 700. One lost
  // move would leave a seat at 696.
  for (int s = 1; s <= 4; ++s) EXPECT_EQ(stackvalue(s), 700);
}

TEST_F(ChipTable, TheBankMakesMissingChipsBelowThoseInFlight) {
  addchips(bankstack, 4, 2, -1, 0);
  stacks()[bankstack].pile[4].chip[1].face = 7;
  ASSERT_TRUE(animation.movechips(bankstack, 1, 200, true, 4));
  animation.update();  // the top chip (face 7) flies
  // One chip still rests at index 0 and three are asked for, so two must be made. Putting them at
  // the bottom shifts the flying record from index 1 to 3.
  for (int k = 0; k < 3; ++k) ASSERT_TRUE(animation.movechips(bankstack, 2, 200, true, 4));
  EXPECT_EQ(stacks()[bankstack].pile[4].count, 4) << "two more made at the bottom";
  // A slot finds its chip by index, so the index has to move along with the pile; otherwise the
  // flight would go on with a different chip.
  EXPECT_EQ(animation.slot[0].sourceindex, 3) << "the flying chip moved up with its pile";
  EXPECT_EQ(stacks()[bankstack].pile[4].chip[3].face, 7);
  landall();
  settle();
  EXPECT_EQ(stackvalue(1), 200);
  EXPECT_EQ(stackvalue(2), 600);
}

// --- exchanges ------------------------------------------------------------------------------

TEST_F(ChipTable, SeatsAndThePotChangeWithTheBank) {
  struct Case {
    const char* what;
    int stack;
    std::array<int, 5> before, after;
  } const cases[] = {
      {"too many chips of 1", 1, {30, 0, 0, 0, 0}, {26, 1, 0, 0, 0}},
      {"no change beside a 200", 2, {3, 0, 0, 0, 1}, {7, 9, 8, 0, 0}},
      {"too many chips of 1 in the pot", potstack, {90, 0, 0, 0, 0}, {82, 2, 0, 0, 0}},
      {"a pile given back above a missing value", 3, {5, 0, 3, 0, 0}, {5, 10, 1, 0, 0}},
  };
  for (const Case& c : cases) {
    // Every stack is emptied, the bank too, so that only the stack of this case can ask for an
    // exchange.
    for (int s = 1; s <= stackcount; ++s) initstack(s, true);
    for (int t = 0; t <= 4; ++t) addchips(c.stack, t, c.before[t], -1, 0);
    EXPECT_TRUE(animation.needsexchange()) << c.what;
    animation.exchange();
    settle();
    // An exchange keeps the value. 3 + 200 becomes 7 + 9 * 4 + 8 * 20 = 203, and in the last case
    // two of the three 20s come back as ten 4s, so the stack stays at 65.
    EXPECT_EQ(counts(c.stack), c.after) << c.what;
    // One exchange has to satisfy the check that asked for it; if it did not, the table would keep
    // changing chips with the bank.
    EXPECT_FALSE(animation.needsexchange()) << c.what;
  }
  EXPECT_TRUE(sys::recent_reports().empty());
}

TEST_F(ChipTable, TheLowCheckAsksOnlyAboutPilesOverTheirLimitAndSeatsInTheGame) {
  // The limits are inclusive: 84 chips of 1 in the pot and 28 at a seat are still accepted, while
  // 29 at seat 3 further down are one too many.
  addchips(potstack, 0, 84, -1, 0);
  addchips(1, 0, 28, -1, 0);
  for (int t = 0; t <= 2; ++t) addchips(2, t, 5, -1, 0);
  addchips(2, 3, 1, -1, 0);
  EXPECT_FALSE(animation.needsexchange()) << "at the limits, change enough";
  initstack(2, true);
  for (int t : {0, 1, 3}) addchips(2, t, 5, -1, 0);
  EXPECT_TRUE(animation.needsexchange()) << "no chip of 20 below the 40s";
  // Seat 2 is cleared so that seat 3 alone can cause the next answer; the same pile then stops
  // counting once the hook takes seat 3 out of the game.
  initstack(2, true);
  addchips(3, 0, 29, -1, 0);
  EXPECT_TRUE(animation.needsexchange());
  game().isingame = [](int seat) { return seat != 3; };
  EXPECT_FALSE(animation.needsexchange()) << "a seat out of the game keeps its chips";
}

TEST_F(ChipTable, ABrokenPotChipBecomesSmallerChipsOfTheSameValue) {
  addchips(potstack, 4, 1, -1, 0);
  addchips(potstack, 0, 2, -1, 0);
  animation.breakpotchip();
  settle();
  // The 200 turns into four 1s, four 4s, three 20s and three 40s: 4 + 16 + 60 + 120 = 200. The two
  // 1s that were there before make it six.
  EXPECT_EQ(counts(potstack), (std::array<int, 5>{6, 4, 3, 3, 0}));
  EXPECT_EQ(stackvalue(potstack), 202);
}

TEST_F(ChipTable, TheTableWaitsForSpeechByTheGameTempo) {
  struct Case {
    int tempo;
    bool fast, drawn;
    float age;
    int showdown;
    bool waits;
  } const cases[] = {
      {4, false, true, 0.84f, 0, true},   {4, false, true, 0.86f, 0, false}, {5, false, true, 0.69f, 0, true},
      {5, false, true, 0.71f, 0, false},  {6, false, true, 0.49f, 0, true},  {6, true, true, 0.49f, 0, false},
      {6, true, true, 0.04f, 0, true},    {1, false, false, 0.1f, 0, false}, {1, false, false, 0.95f, 2, true},
  };
  for (const Case& c : cases) {
    options->speed = c.tempo;
    table.fast = c.fast;
    table.drawn = c.drawn;
    table.showdownseat = c.showdown;
    animation.setspeech(2, "Ich gehe mit");
    // The age is set by hand so that each case sits just beside a limit: at tempo 4 the table
    // waits at 0.84 and no longer at 0.86. A text that is not drawn holds nothing up, unless its
    // speaker is the showdown seat.
    animation.speech[2].age = c.age;
    EXPECT_EQ(animation.update(), !c.waits) << c.tempo << " " << c.age;
  }
  // The last case was waiting, and its age and showdown seat are left as they were. Clearing the
  // text alone must end the wait.
  animation.speech[2].text.clear();
  EXPECT_TRUE(animation.update());
}

// Seeded random moves between the seats and the pot, several queued at a time, exchanges
// and broken pot chips keep the value off the bank and never overfill a pile.
TEST_F(ChipTable, RandomMovesKeepTheValueOffTheBank) {
  // The seed is fixed and the numbers are taken with % instead of a library distribution, so a
  // failing round comes again in the same way on another platform.
  std::mt19937 gen(20261214);
  for (int s = 1; s <= 4; ++s)
    for (int t = 0; t <= 4; ++t) addchips(s, t, static_cast<int>(gen() % 12), -1, 0);
  auto offbank = [] {
    int32_t v = 0;
    // The bank is left out because it makes chips as they are needed, so its own value is not
    // constant.
    for (int s = 1; s <= stackcount; ++s)
      if (s != bankstack) v += stackvalue(s);
    return v;
  };
  const int32_t total = offbank();
  const int places[] = {1, 2, 3, 4, potstack};
  for (int round = 0; round < 400; ++round) {
    const int op = static_cast<int>(gen() % 10);
    if (op < 6) {
      const int from = places[gen() % 5], to = places[gen() % 5];
      // What the stack holds less what it already gives: the rules bet only money a seat has.
      int32_t have = restcount(from, notype);
      // Only queued sums are subtracted. A queued single move has already taken its chip out of
      // restcount, and subtracting it too would count it twice.
      for (const tChipMove& m : animation.queue)
        if (m.from == from && !m.single) have -= m.amount;
      if (from != to && have > 0) {
        const bool single = op == 5;
        // have is above zero here, so the remainder is defined and a sum lies between 1 and have,
        // both included.
        const int amount = single ? chipvalue(static_cast<int>(gen() % 5)) : 1 + static_cast<int>(gen() % have);
        // A resting chip is not enough for a single move: sums queued earlier may need its value,
        // so the amount must also fit into what is left.
        if (!single || (restcount(from, valuetype(amount)) > 0 && amount <= have)) {
          EXPECT_TRUE(animation.movechips(from, to, amount, single, 1)) << round;
        }
      }
    } else if (op < 8) {
      // The rules ask for exchanges and break pot chips between their steps, on a still
      // table.
      settle();
      if (animation.needsexchange()) animation.exchange();
    } else if (op == 8) {
      settle();
      bool big = false;
      // The search starts at type 1 because a chip of 1 cannot be broken into anything smaller.
      for (int t = 1; t <= 4; ++t) big = big || restcount(potstack, t) > 0;
      if (big) animation.breakpotchip();
    } else {
      settle();
      // The value is compared after settle, once the queued and flying chips have arrived, since a
      // move under way has not yet put its value on the target.
      ASSERT_EQ(offbank(), total) << round;
    }
    // This runs after every step and with moves still under way, so a pile that overflows only for
    // a moment is caught too. The bank may fill its records to the last one, other stacks must
    // stay below pilelimit.
    for (int s = 1; s <= stackcount; ++s)
      for (int t = 0; t <= 6; ++t)
        ASSERT_LT(stacks()[s].pile[t].count, s == bankstack ? chipslots + 1 : pilelimit) << s << ":" << t;
  }
  settle();
  EXPECT_EQ(offbank(), total);
  const std::vector<std::string> reports = sys::recent_reports();
  // The message is evaluated only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(reports.empty()) << reports.front();
}

}  // namespace
