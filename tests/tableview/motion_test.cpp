// Card and stack motion: timing at any frame rate, delay and hold, the arrival of each move
// type on the stacks, the finished-motion records, the hover lift, stack moves, and the
// flight paths.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "platform/sys/log.h"
#include "tableview/flightpath.h"
#include "tableview/hoverfade.h"
#include "tests/tableview/tabletest.h"
#include "tests/support/outsidefakes.h"
#include "tableview/viewstate.h"

namespace {

using namespace tabletest;
using glu::movecount;
using glu::stacks;
using glu::startstacks;

class Motion : public Table {
 protected:
  void SetUp() override {
    Table::SetUp();
    central::install(&sound);
    game(central::gidschafkopf, 4);
    for (int s = 1; s <= 20; ++s) stacks()[s].place = startstacks()[s].place = s;
    sound.on.playevent = [this](int code, int stack, int slot) { sounds.push_back({code, stack, slot}); };
  }
  std::vector<std::array<int, 3>> sounds;
  testsupport::Sound sound;
};

TEST_F(Motion, DelayAndFlightTakeTheSameTimeAtAnyFrameRate) {
  speed = 20;
  const float delay = 2;  // 10 x 2 / 20 = 1 second, then 10 / 20 = 0.5 seconds of flight
  for (float rate : {20.0f, 60.0f, 240.0f}) {
    SCOPED_TRACE(rate);
    fps = rate;
    fill(1, 3);
    fill(12, 0);
    movecount() = 0;
    glu::movecard(1, 3, 12, 1, true, glu::mkFlight, glu::arDraw, delay, 0);
    const typen::TCardMotion& m = stacks()[1].slot[3].motion;
    const int waited = until([&] { return m.cleared[glu::started] != 0; });
    EXPECT_NEAR(waited / rate, 1.0, 2.5 / rate);
    EXPECT_GT(m.progress, 0);
    EXPECT_LE(m.progress, 2 * 20 / (10 * rate));
    const int flew = until([&] { return movecount() == 0; });
    EXPECT_NEAR((waited + flew) / rate, 1.5, 2.5 / rate);
    EXPECT_EQ(stacks()[12].anz, 1);
    EXPECT_EQ(stacks()[12].slot[1].card.rank, 3);
    EXPECT_EQ(stacks()[1].slot[3].card.rank, 0);
  }
}

TEST_F(Motion, AHoldKeepsTheCardJustShortOfItsEnd) {
  fps = 50;
  speed = 10;
  fill(1, 3);
  glu::movecard(1, 2, 12, 1, true, glu::mkFlight, glu::arDraw, 0, 0, 0.5f);  // hold 10 x 0.5 / 10 = 0.5 seconds
  const typen::TCardMotion& m = stacks()[1].slot[2].motion;
  const int flew = until([&] { return m.progress >= 0.99998f; });
  EXPECT_NEAR(flew / fps, 1.0, 0.05);
  int held = 0;
  while (movecount() == 1 && held < 1000) {
    EXPECT_FLOAT_EQ(m.progress, 0.99998f);
    EXPECT_EQ(stacks()[12].anz, 0);
    frame();
    ++held;
  }
  EXPECT_NEAR(held / fps, 0.5, 0.05);
  EXPECT_EQ(stacks()[12].anz, 1);
  // Recorded once, on arrival.
  EXPECT_EQ(glu::tvs().finishedcount, 1);
}

TEST_F(Motion, TypeOneToAStackKeepsTheCardInItsSlotAtTheTargetPlacement) {
  fill(1, 3);
  fill(13, 2);
  stacks()[13].slot[1].pos.x = 77;
  stacks()[13].slot[1].pos.turnz = 12;
  const typen::TCard card = stacks()[1].slot[2].card;
  glu::movecard(1, 2, 13, 1, true, glu::mkFlight, glu::arSlide, 0, 0);
  until([] { return movecount() == 0; });
  EXPECT_EQ(stacks()[1].slot[2].pos.x, 77);
  EXPECT_EQ(stacks()[1].slot[2].pos.turnz, 12);
  EXPECT_TRUE(stacks()[1].slot[2].card.exactly(card));
  EXPECT_EQ(stacks()[1].anz, 3);
  EXPECT_EQ(stacks()[13].anz, 2);
  EXPECT_EQ(stacks()[1].slot[2].motion.active, 0);
}

TEST_F(Motion, TypeOneIntoTheStartCopyTakesItsCardAndPlace) {
  fill(2, 4);
  startstacks()[2] = stacks()[2];
  startstacks()[2].slot[1].pos.x = 55;
  startstacks()[2].slot[1].card = stacks()[2].slot[3].card;
  startstacks()[2].anz = 3;
  glu::movecard(2, 3, -2, 1, false, glu::mkFlight, glu::arSlide, 0, -1);  // the batch keeps the start copy's count
  until([] { return movecount() == 0; });
  EXPECT_EQ(stacks()[2].slot[1].pos.x, 55);
  EXPECT_TRUE(stacks()[2].slot[1].card.sameas(startstacks()[2].slot[1].card));
  EXPECT_EQ(stacks()[2].anz, 3);
}

TEST_F(Motion, TypeSeventeenFliesOutAndBackAndChangesNothing) {
  fill(1, 3);
  fill(12, 1);
  stacks()[12].slot[1].pos.z = 100;
  const typen::TSpieler before = stacks()[1];
  glu::movecard(1, 1, 12, 1, true, glu::mkFlight, glu::arOutAndBack, 0, 0);
  float far = 0;
  until([&] {
    far = std::max(far, std::fabs(stacks()[1].slot[1].motion.offset[2] - stacks()[1].slot[1].pos.z));
    return movecount() == 0;
  });
  EXPECT_GT(far, 10);
  EXPECT_EQ(stacks()[1].anz, before.anz);
  EXPECT_EQ(stacks()[12].anz, 1);
  EXPECT_TRUE(stacks()[1].slot[1].card.exactly(before.slot[1].card));
  EXPECT_EQ(stacks()[1].slot[1].pos.x, before.slot[1].pos.x);

  // The path itself: on A at the start and the end, on B half way.
  glu::TFlight f;
  f.type = 17;
  f.a.x = 10, f.a.z = -5;
  f.b.x = 110, f.b.z = 95;
  typen::TCardMotion m;
  for (float t : {0.0f, 1.0f}) {
    f.t = t;
    glu::flightpath(m, f);
    EXPECT_NEAR(m.offset[0], 10, 1e-3) << t;
    EXPECT_NEAR(m.offset[2], -5, 1e-3) << t;
  }
  f.t = 0.15f + 0.85f / 2;
  glu::flightpath(m, f);
  EXPECT_NEAR(m.offset[0], 110, 1e-3);
}

TEST_F(Motion, TwoArrivalsInOneFramePushTwoRecordsTheLaterOnTop) {
  fill(1, 3);
  glu::movecard(1, 2, 12, 1, false, glu::mkFlight, glu::arOutAndBack, 0, 0);
  glu::movecard(1, 1, 12, 2, false, glu::mkFlight, glu::arOutAndBack, 0, 0);
  until([] { return movecount() == 0; });
  ASSERT_EQ(glu::tvs().finishedcount, 2);
  glu::TFinishedMotion f;
  ASSERT_TRUE(glu::popfinished(f));
  EXPECT_EQ(f.srcidx, 2);  // stepped after slot 1 in the same frame
  EXPECT_EQ(f.dst, 12);
  EXPECT_EQ(f.type, 17);
  ASSERT_TRUE(glu::popfinished(f));
  EXPECT_EQ(f.srcidx, 1);
  EXPECT_FALSE(glu::popfinished(f));
}

TEST_F(Motion, FinishedMotionsReachTheGameOnlyOnceTheQueueIsEmpty) {
  fill(1, 3);
  auto& gs = central::cg().gs;
  gs.watchsrc = 1;
  gs.watchidx = 1;
  gs.animwait = 3;
  glu::movecard(1, 1, 12, 1, false, glu::mkFlight, glu::arOutAndBack, 0, 0);
  glu::movecard(1, 2, 12, 2, false, glu::mkFlight, glu::arOutAndBack, 1, 0);  // starts later
  until([] { return glu::tvs().finishedcount == 1; });
  glu::reportfinishedmotions();
  EXPECT_EQ(gs.animwait, 3);  // a motion still runs
  EXPECT_EQ(glu::tvs().finishedcount, 1);
  until([] { return movecount() == 0; });
  glu::reportfinishedmotions();
  EXPECT_EQ(gs.animwait, 0);
  EXPECT_EQ(glu::tvs().finishedcount, 0);
  EXPECT_EQ(gs.watchsrc, 0);
}

TEST_F(Motion, StackMoveEndsExactlyAtItsTarget) {
  speed = 7;
  fps = 30;
  const float start[6] = {1, 2, 3, 4, 5, 6};
  for (int k = 0; k < 6; ++k) stacks()[3].restplace[k] = stacks()[3].curplace[k] = start[k];
  const glu::TTablePlace target{100.3f, -50.7f, 7.1f, 360, -9, 10.01f};
  glu::startstackmove(target, 3, 200);
  EXPECT_EQ(glu::kvx_getplayerpos(3, 1).x, 1);
  const int n = until([] { return stacks()[3].stackmotion.active == 0; });
  EXPECT_NEAR(n / fps, 10.0 / 7, 2.5 / fps);
  const float want[6] = {target.x, target.y, target.z, target.a, target.b, target.c};
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(stacks()[3].restplace[k], want[k]) << k;
    EXPECT_EQ(stacks()[3].curplace[k], want[k]) << k;
    EXPECT_EQ(startstacks()[3].restplace[k], want[k]) << k;
  }
}

TEST_F(Motion, StackMovePassesThroughTheMiddle) {
  fps = 10;
  speed = 10;  // one second: ten frames
  for (int k = 0; k < 6; ++k) stacks()[2].restplace[k] = stacks()[2].curplace[k] = 0;
  glu::startstackmove({100, 0, 0, 0, 0, 0}, 2, 200);
  for (int k = 0; k < 5; ++k) frame();
  EXPECT_NEAR(glu::kvx_getplayerpos(2, 1).x, 50, 0.01);
  EXPECT_EQ(stacks()[2].restplace[0], 0);
}

TEST_F(Motion, HoverLiftRisesHoldsAndSinks) {
  fill(1, 5);
  typen::TCardMotion& m = stacks()[1].slot[3].motion;
  glu::startcardmotion(m, 1, 1, 3);  // lowering a card that is not lifted does nothing
  EXPECT_EQ(m.active, 0);
  glu::startcardmotion(m, 0, 1, 3);
  EXPECT_EQ(m.kind, glu::mkLift);
  until([&] { return m.mode == 2; }, 200);
  EXPECT_LT(m.offset[1], -30);  // risen nearly to the top
  frame();
  EXPECT_FLOAT_EQ(m.offset[1], -40);  // held at the top
  EXPECT_NE(m.turna, 0);
  glu::startcardmotion(m, 1, 1, 3);
  EXPECT_EQ(m.mode, 1);
  const int n = until([&] { return m.active == 0; }, 200);
  EXPECT_LT(n, 200);
  EXPECT_EQ(m.offset[1], 0);
  // The top card of the talon rises along z.
  fill(11, 4);
  typen::TCardMotion& t = stacks()[11].slot[4].motion;
  glu::startcardmotion(t, 0, 11, 0);
  EXPECT_EQ(t.fromindex, 4);
  until([&] { return t.mode == 2; }, 200);
  frame();
  EXPECT_FLOAT_EQ(t.offset[2], 40);
  EXPECT_EQ(t.offset[1], 0);
}

TEST_F(Motion, ACardHeldUpSwaysSmoothlyAndHoldsItsTiltWhereTheFramesComeTooSlowly) {
  // At 60 frames a second the card held up under the pointer sways, a little each frame; at
  // two it stands still (a sway would turn it by over half a sway a frame: a trembling card).
  for (const float rate : {60.0f, 25.0f, 2.0f}) {
    SCOPED_TRACE(rate);
    fps = rate;
    fill(1, 5);
    typen::TCardMotion& m = stacks()[1].slot[3].motion;
    glu::startcardmotion(m, 0, 1, 3);
    until([&] { return m.mode == 2; }, 200);
    frame();  // held up: tilted back a little
    float lo = 1e9f, hi = -1e9f, step = 0, last = m.turna;
    for (int i = 0; i < 3 * int(rate) + 10; ++i) {
      frame();
      lo = std::min(lo, m.turna), hi = std::max(hi, m.turna);
      step = std::max(step, std::abs(m.turna - last));
      last = m.turna;
    }
    if (rate >= 12) {
      EXPECT_GT(hi - lo, 3.0f) << "the held card sways";
      EXPECT_LT(step, 1.0f) << "by a little each frame";
    } else {
      EXPECT_EQ(step, 0.0f) << "the held card holds its tilt";
    }
    glu::startcardmotion(m, 1, 1, 3);
    until([&] { return m.active == 0; }, 200);
  }
}

TEST_F(Motion, ArrivalsOfTheMoveTypes) {
  struct Case {
    glu::TArrival type;
    int s, t;
    int srccount, dstcount;  // after arrival
    bool cardmoved;          // the target slot holds the card
    bool cleared;            // the source slot is cleared
  } cases[] = {
      {glu::arLay, 1, 12, 2, 1, true, true},   // the source takes its start copy's count (2)
      {glu::arDraw, 1, 12, 2, 1, true, true},  // the Jass kind of move lands the card as well
      {glu::arGather, 1, 15, 2, 1, true, false},
      {glu::arFaceOnly, 1, 13, 3, 0, true, false},  // the face only, no count changes
      {glu::arOutAndBack, 1, 12, 3, 0, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.type));
    for (int s = 1; s <= 20; ++s) stacks()[s].anz = startstacks()[s].anz = 0;
    fill(1, 3);
    startstacks()[1].anz = 2;
    const typen::TCard card = stacks()[1].slot[3].card;
    glu::movecard(c.s, 3, c.t, 1, true, glu::mkFlight, c.type, 0, 0);
    until([] { return movecount() == 0; });
    EXPECT_EQ(stacks()[c.s].anz, c.srccount);
    EXPECT_EQ(stacks()[c.t].anz, c.dstcount);
    if (c.cardmoved) {
      EXPECT_TRUE(stacks()[c.t].slot[1].card.sameas(card));
    }
    EXPECT_EQ(stacks()[c.s].slot[3].card.rank, c.cleared ? 0 : card.rank);
    EXPECT_TRUE(central::cg().gs.lastmotion.card.sameas(card));
    EXPECT_EQ(central::cg().gs.lastmotion.tostack, c.t);
  }
}

TEST_F(Motion, ALoneDiscardGoesOnToAnEmptyTable) {
  fill(1, 3);
  const typen::TCard card = stacks()[1].slot[3].card;
  glu::movecard(1, 3, 13, 1, true, glu::mkFlight, glu::arUnderStock, 0, 0);
  until([] { return movecount() == 0; });
  EXPECT_EQ(stacks()[1].anz, 2);
  EXPECT_EQ(stacks()[13].anz, 0);
  ASSERT_EQ(stacks()[12].anz, 1);
  EXPECT_TRUE(stacks()[12].slot[1].card.sameas(card));
  EXPECT_EQ(glu::tvs().finishedcount, 2);
  // With a card on the table it stays on the discard pile.
  fill(12, 1);
  fill(13, 0);
  glu::movecard(1, 2, 13, 1, true, glu::mkFlight, glu::arUnderStock, 0, 0);
  until([] { return movecount() == 0; });
  EXPECT_EQ(stacks()[13].anz, 1);
}

TEST_F(Motion, DealtCardLandsInTheHandAndShowsItsHotSpot) {
  std::vector<std::pair<int, bool>> spots;
  handspot = [&](int index, bool show) { spots.push_back({index, show}); };
  fill(11, 6);
  fill(1, 1);
  startstacks()[1].anz = 2;
  startstacks()[1].slot[2].pos.x = 42;
  const typen::TCard top = stacks()[11].slot[6].card;
  glu::movecard(11, 6, -1, 2, true, glu::mkFlight, glu::arDeal, 0, 1);
  until([] { return movecount() == 0; });
  EXPECT_EQ(stacks()[11].anz, 5);
  EXPECT_EQ(stacks()[1].anz, 2);  // from the talon: one more
  EXPECT_TRUE(stacks()[1].slot[2].card.sameas(top));
  EXPECT_EQ(stacks()[1].slot[2].pos.x, 42);
  ASSERT_EQ(spots.size(), 1u);
  EXPECT_EQ(spots[0], (std::pair<int, bool>{2, true}));
}

TEST_F(Motion, TurnsInPlaceTakeTheStartCopysPlace) {
  fill(2, 2);
  startstacks()[2].slot[1].pos = {};
  startstacks()[2].slot[1].pos.x = 9, startstacks()[2].slot[1].pos.z = 200, startstacks()[2].slot[1].pos.turnx = 180;
  for (glu::TArrival type : {glu::arHomeTurn, glu::arHomeLow, glu::arHomeArc}) {
    stacks()[2].slot[1].pos = {};
    glu::movecard(2, 1, 2, 1, true, glu::mkFlight, type, 0, 0);
    until([] { return movecount() == 0; });
    const typen::TCardPlace& p = stacks()[2].slot[1].pos;
    EXPECT_EQ(p.turnx, 180) << int(type);
    EXPECT_EQ(p.x, type == glu::arHomeTurn ? 0 : 9) << int(type);
    EXPECT_EQ(p.z, type == glu::arHomeTurn ? 0 : type == glu::arHomeLow ? 80 : 200) << int(type);
  }
}

TEST_F(Motion, FinishMoveRenumbersTheLaterEntriesAndSoundsOnPiles) {
  fill(1, 4);
  glu::movecard(1, 1, 12, 1, false, glu::mkFlight, glu::arOutAndBack, 0, 0);
  glu::movecard(1, 2, 7, 1, false, glu::mkFlight, glu::arOutAndBack, 0, 0);
  glu::movecard(1, 3, 8, 1, false, glu::mkFlight, glu::arOutAndBack, 0, 0);
  sounds.clear();
  glu::finishmove(2);
  ASSERT_EQ(movecount(), 2);
  EXPECT_EQ(glu::movequeue()[2].srcidx, 3);
  EXPECT_EQ(stacks()[1].slot[3].motion.queuepos, 2);
  EXPECT_EQ(stacks()[1].slot[2].motion.active, 0);
  ASSERT_EQ(sounds.size(), 1u);
  EXPECT_EQ(sounds[0], (std::array<int, 3>{10, 7, 1}));
  glu::finishmove(1);  // onto the table (12): a sound as well
  EXPECT_EQ(sounds.size(), 2u);
  EXPECT_THROW(glu::finishmove(2), sys::RangeError);
}

TEST_F(Motion, NoMotionIsLeftBehind) {
  // A move out of a stack the frame does not visit (a won pile) still arrives.
  fill(8, 2);
  glu::movecard(8, 2, 12, 1, true, glu::mkFlight, glu::arUnderStock, 0, 0);
  // A card above its stack's count still flies.
  fill(2, 3);
  glu::movecard(2, 3, 12, 2, true, glu::mkFlight, glu::arOutAndBack, 0.5f, 0);
  stacks()[2].anz = 1;
  EXPECT_LT(until([] { return movecount() == 0; }, 5000), 5000);
  EXPECT_EQ(stacks()[12].anz, 1);
  // A motion whose queue entry is gone ends and is reported, once.
  sys::clear_reports();
  fill(3, 2);
  stacks()[3].slot[1].motion.active = 1;
  stacks()[3].slot[1].motion.kind = glu::mkFlight;
  stacks()[3].slot[1].motion.queuepos = 9;
  stacks()[3].slot[2].motion = stacks()[3].slot[1].motion;
  frame();
  EXPECT_EQ(stacks()[3].slot[1].motion.active, 0);
  EXPECT_EQ(stacks()[3].slot[2].motion.active, 0);
  EXPECT_EQ(sys::recent_reports().size(), 1u);
}

// A card still sliding into its place in the talon is dealt from it (a pile laid out anew
// and dealt from at once): it takes the deal's flight only, and the wait for it ends once it
// has landed. The slide's move stayed queued for ever before, so the wait never ended.
TEST_F(Motion, ACardSentOnWhileItSlidesTakesOnlyTheNewFlight) {
  auto& gs = central::cg().gs;
  fill(11, 5);
  fill(2, 0);
  startstacks()[11] = stacks()[11];  // the places the cards slide to
  const typen::TCard top = stacks()[11].slot[5].card;
  for (int i = 1; i <= 5; ++i) glu::movecard(11, i, -11, i, false, glu::mkFlight, glu::arSlide, 0, 0);
  frame();
  sys::clear_reports();
  glu::movecardlast(11, 5, 2, 1, true, glu::mkTalon, glu::arLay, 0, 0);
  EXPECT_EQ(movecount(), 5) << "the slide of slot 5 gave way to the deal";
  EXPECT_EQ(glu::queuedentry(11, 5), 5);
  int frames = 0;
  while ((movecount() > 0 || gs.animwait != 0) && frames < 5000) {
    frame();
    glu::reportfinishedmotions();
    ++frames;
  }
  EXPECT_LT(frames, 5000);
  EXPECT_EQ(gs.animwait, 0);
  EXPECT_EQ(stacks()[11].anz, 4);
  ASSERT_EQ(stacks()[2].anz, 1);
  EXPECT_TRUE(stacks()[2].slot[1].card.sameas(top));
  EXPECT_TRUE(sys::recent_reports().empty()) << sys::recent_reports().back();
}

// A move that no card motion carries any more never arrives: it leaves the queue, is
// reported once, and a step waiting for its card goes on.
TEST_F(Motion, AMoveWithoutACardMotionLeavesTheQueueAndEndsTheWait) {
  auto& gs = central::cg().gs;
  fill(11, 6);
  startstacks()[11] = stacks()[11];
  glu::movecardlast(11, 6, 2, 1, true, glu::mkTalon, glu::arLay, 0, 0);
  stacks()[11].slot[6].motion.active = 0;  // its motion ended, its card stays
  // Slot 3's card flies for a later entry that names it too.
  glu::movecard(11, 3, -11, 3, false, glu::mkFlight, glu::arSlide, 0, 0);
  glu::movequeue()[++movecount()] = glu::movequeue()[2];
  stacks()[11].slot[3].motion.queuepos = 3;
  sys::clear_reports();
  frame();
  ASSERT_EQ(movecount(), 1);
  EXPECT_EQ(glu::queuedentry(11, 3), 1);
  EXPECT_EQ(sys::recent_reports().size(), 1u);
  until([] { return movecount() == 0; });
  glu::reportfinishedmotions();
  EXPECT_EQ(gs.animwait, 0);
  EXPECT_EQ(gs.watchsrc, 0);
  EXPECT_EQ(stacks()[11].anz, 6);
  EXPECT_EQ(stacks()[2].anz, 0);
  EXPECT_EQ(sys::recent_reports().size(), 1u);
}

TEST_F(Motion, UnmeasuredFrameRateStillTimesTheFlight) {
  measured = 0.0f;
  speed = 10;
  fill(1, 2);
  glu::movecard(1, 2, 12, 1, true, glu::mkFlight, glu::arOutAndBack, 0, 0);
  frame();  // the first frame knows no time yet
  int n = 0;
  while (movecount() > 0 && n < 10000) {
    now += 20;
    glu::animatetick();
    ++n;
  }
  EXPECT_NEAR(n * 0.02, 1.0, 0.1);
}

TEST_F(Motion, ShuffleFlightSpreadsThreeGroupsAndCloses) {
  fill(11, 9);
  for (int i = 1; i <= 9; ++i) glu::movecard(11, i, 11, i, false, glu::mkShuffle, glu::arOutAndBack, 0, 0);
  for (int i = 1; i <= 9; ++i) stacks()[11].slot[i].motion.pathparam = 0;  // along x
  speed = 20;
  fps = 100;
  for (int k = 0; k < 24; ++k) frame();  // t about 0.48: the groups apart
  EXPECT_GT(stacks()[11].slot[3].motion.offset[0], 100);   // group 0 to one side
  EXPECT_LT(stacks()[11].slot[4].motion.offset[0], -100);  // group 1 to the other
  EXPECT_EQ(stacks()[11].slot[5].motion.offset[0], 0);     // group 2 stays
  until([] { return movecount() == 0; }, 1000);
  EXPECT_EQ(glu::tvs().finishedcount, 9);
  EXPECT_EQ(stacks()[11].anz, 9);
}

// --- flight paths ---------------------------------------------------------------------------

TEST(FlightPath, DecodesTheFlagsLargestFirst) {
  const glu::TPathFlags a = glu::decodepath(0x12241);
  EXPECT_TRUE(a.dive && a.arc && a.flick && a.drop && a.toback);
  EXPECT_FALSE(a.swoop || a.toss || a.lift || a.toface);
  const glu::TPathFlags b = glu::decodepath(0x8C89);  // 32896 + 2056 + 1024 + 1
  EXPECT_TRUE(b.swoop && b.quickturn && b.toback);
  EXPECT_FALSE(b.arc || b.spinb || b.toss);
  const glu::TPathFlags c = glu::decodepath(0x1471 + 0x80 + 1);  // a varied flight
  EXPECT_TRUE(c.quickturn && c.reverse && c.lift && c.drop && c.toface);
  EXPECT_FALSE(c.toback);
}

class Paths : public Table {};

TEST_F(Paths, EveryPathStartsOnAAndEndsOnB) {
  game(central::gidmaumau, 4);
  glu::TFlight f;
  f.type = 2;
  f.src = 2, f.srcidx = 1, f.dst = 12, f.dstidx = 1;
  f.a.x = -300, f.a.y = 40, f.a.z = -500, f.a.turnz = 10;
  f.b.x = 200, f.b.y = 100, f.b.z = -97, f.b.turnz = 90;
  f.spin = 0.7f;
  for (int32_t path : {0, 0x2020, 0x8080, 0x10100, 0x400, 0x1471, 0x94F1, 0x3091, 0x20}) {
    SCOPED_TRACE(path);
    f.path = path;
    typen::TCardMotion m;
    f.t = 0;
    glu::flightpath(m, f);
    EXPECT_NEAR(m.offset[0], f.a.x, 1e-3);
    EXPECT_NEAR(m.offset[1], f.a.y, 1e-3);
    EXPECT_NEAR(m.offset[2], f.a.z, 1e-3);
    EXPECT_NEAR(m.turnc, f.a.turnz, 1e-3);
    f.t = 1;
    glu::flightpath(m, f);
    EXPECT_NEAR(m.offset[0], f.b.x, 0.01);
    EXPECT_NEAR(m.offset[1], f.b.y, 0.01);
    EXPECT_NEAR(m.offset[2], f.b.z, 0.01);
    EXPECT_NEAR(m.turnc, f.b.turnz, 0.01);
    EXPECT_EQ(m.heightoff, 0);
  }
  // A spin adds exactly one turn.
  f.path = glu::pfSpinC;
  typen::TCardMotion m;
  f.t = 1;
  glu::flightpath(m, f);
  EXPECT_NEAR(m.turnc, f.b.turnz - 360, 1e-3);
}

TEST_F(Paths, HumansTrickCardRisesLateOthersArcLow) {
  game(central::gidschafkopf, 4);
  glu::TFlight f;
  f.type = 2;
  f.path = glu::pfArc;
  f.dst = 12;
  f.t = 0.5f;
  f.progress = 0.5f;
  typen::TCardMotion m;
  f.src = 1;
  glu::flightpath(m, f);
  EXPECT_NEAR(m.offset[2], 850 * 0.125, 1e-3);
  f.src = 3;
  glu::flightpath(m, f);
  EXPECT_NEAR(m.offset[2], 85, 1e-3);
  game(central::gidmaumau, 4);
  glu::flightpath(m, f);
  EXPECT_NEAR(m.offset[2], 500, 1e-3);
}

TEST_F(Paths, ACardSortedWithinItsHandLandsOnItsStartCopyPlace) {
  game(central::gidschafkopf, 4);
  fill(1, 4);
  startstacks()[1].slot[3].pos.x = 321;
  glu::movecard(1, 1, 1, 3, false, glu::mkFlight, glu::arOutAndBack, 0, 0);  // within the same stack
  typen::TCardMotion& m = stacks()[1].slot[1].motion;
  // Half way out and back the card stands on B.
  until([&] { return m.progress >= 0.15f + 0.85f / 2 - 0.01f; }, 1000);
  EXPECT_NEAR(m.offset[0], 321, 20);
}

}  // namespace

namespace {

// The hover level of a hot spot rises while the pointer rests on its card and falls once
// it has left, 350 ms either way; only the spot under the pointer rises. The seats' own
// levels (the seat whose cards lie under the pointer) follow the same pace.
TEST(HoverFade, RisesUnderThePointerAndFallsAfterIt) {
  glu::tvs().hoverlevels.fill(0.0f);
  glu::tvs().seathoverlevels.fill(0.0f);
  const struct {
    int hovered;
    uint64_t ms;
    float three, five;
  } steps[] = {{3, 175, 0.5f, 0.0f}, {3, 175, 1.0f, 0.0f}, {3, 500, 1.0f, 0.0f},
               {5, 70, 0.8f, 0.2f},  {0, 350, 0.0f, 0.0f}};
  for (const auto& s : steps) {
    glu::stephoverfades(s.hovered, s.ms);
    EXPECT_NEAR(glu::hoverfade(3), s.three, 1e-5) << s.hovered << " " << s.ms;
    EXPECT_NEAR(glu::hoverfade(5), s.five, 1e-5) << s.hovered << " " << s.ms;
    glu::stepseathovers(s.hovered, s.ms);
    EXPECT_NEAR(glu::seathoverfade(3), s.three, 1e-5) << "seat " << s.hovered << " " << s.ms;
    EXPECT_NEAR(glu::seathoverfade(5), s.five, 1e-5) << "seat " << s.hovered << " " << s.ms;
  }
  EXPECT_EQ(glu::seathoverfade(7), 0.0f);
  EXPECT_EQ(glu::hoverfade(0), 0.0f);
  EXPECT_EQ(glu::hoverfade(99), 0.0f);
  // The talon's spot is hovered while the pick points at the talon.
  glu::pickedstack() = 11;
  EXPECT_EQ(glu::hoveredspot(), glu::kTalonSpot);
  glu::pickedstack() = 0;
  glu::hovercard() = 4;
  EXPECT_EQ(glu::hoveredspot(), 4);
  glu::hovercard() = 0;
  glu::tvs().hoverlevels.fill(0.0f);
}

}  // namespace
