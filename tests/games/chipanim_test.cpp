// The chips in time: the tick on a test clock (flights, landings and their sound, lifts,
// speech texts), the upkeep that clears landed records, and where a chip is seen on its way.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tests/games/chiptable.h"

namespace {

using namespace pokerchips;

class ChipTime : public chiptest::ChipTable {
 protected:
  void SetUp() override {
    ChipTable::SetUp();
    relayoutstacks();
    animation.setclock([this] { return now; });
    sound->on.playevent = [this](int code, int stack, int) { sounds.push_back({code, stack, pilecount(potstack)}); };
  }
  // Ticks in frames of `ms` until `done` holds or `limit` ms have passed; the time taken.
  uint64_t tickuntil(const std::function<bool()>& done, uint64_t ms = 16, uint64_t limit = 10000) {
    const uint64_t start = now;
    while (!done() && now - start < limit) {
      now += ms;
      animation.tick();
      sweeplanded();
    }
    return now - start;
  }
  static int pilecount(int stack, int type = 0) { return stacks()[stack].pile[type].count; }
  struct Heard {
    int code, stack, potchips;
  };
  uint64_t now = 1000;
  std::vector<Heard> sounds;
};

TEST_F(ChipTime, APauseOfSecondsAdvancesTheSlotsByThreeHundredMilliseconds) {
  addchips(1, 0, 4, -1, 0);
  ASSERT_TRUE(animation.movechips(1, potstack, 1, true, 4));
  animation.update();
  ASSERT_EQ(animation.slotcount, 1);
  now += 300;
  animation.tick();
  const float step = animation.slot[0].progress;
  EXPECT_GT(step, 0.0f);
  animation.slot[0].progress = 0;
  now += 5000;  // a modal dialog stood over the table
  animation.tick();
  EXPECT_FLOAT_EQ(animation.slot[0].progress, step);
}

TEST_F(ChipTime, TenChipsToOnePileSoundOnceWithTheTenth) {
  addchips(1, 0, 12, -1, 0);
  for (int k = 0; k < 10; ++k) ASSERT_TRUE(animation.movechips(1, potstack, 1, true, 4));
  animation.update();
  ASSERT_EQ(animation.slotcount, 10);
  tickuntil([] { return animation.slotcount == 0; });
  ASSERT_EQ(sounds.size(), 1u);
  EXPECT_EQ(sounds[0].code, 20);
  EXPECT_EQ(sounds[0].stack, potstack);
  EXPECT_EQ(sounds[0].potchips, 10) << "the sound comes with the tenth chip";
  EXPECT_EQ(pilecount(1), 2) << "the landed records left the seat's pile";
  EXPECT_EQ(restcount(potstack, 0), 10);
}

TEST_F(ChipTime, ChipsFromTheBankFlyAndSoundOnlyWhileTheStartChipsAreHandedOut) {
  struct Case {
    int phase;
    uint8_t kind;
    size_t sounds;
  };
  for (const Case c : {Case{2, flightchip, 1}, Case{3, flightfade, 0}}) {
    sounds.clear();
    central::cg().gs.phase = c.phase;
    ASSERT_TRUE(animation.movechips(bankstack, 2, 4, true, 4));
    animation.update();
    ASSERT_EQ(animation.slotcount, 1);
    EXPECT_EQ(animation.slot[0].kind, c.kind) << "phase " << c.phase;
    tickuntil([] { return animation.slotcount == 0; });
    EXPECT_EQ(sounds.size(), c.sounds) << "phase " << c.phase;
  }
  EXPECT_EQ(restcount(2, 1), 2);
}

TEST_F(ChipTime, APileLeftWhileRisingSinksFromItsHeight) {
  addchips(1, 1, 3, -1, 0);
  const int top = 2;
  animation.sethover(pickseat + typerank(1), false);
  EXPECT_EQ(animation.hovered, pickseat + 2);
  now += 16;
  animation.tick();
  now += 16;
  animation.tick();
  const float risen = liftheight(1, 1, top);
  ASSERT_GT(risen, 0.0f);
  ASSERT_LT(risen, 60.0f) << "still rising";
  animation.sethover(0, false);
  EXPECT_NEAR(liftheight(1, 1, top), risen, 0.01f) << "it turns back where it is";
  now += 16;
  animation.tick();
  EXPECT_LT(liftheight(1, 1, top), risen);
  tickuntil([] { return animation.slotcount == 0; });
  EXPECT_EQ(stacks()[1].pile[1].chip[top].state, chiprest);
  EXPECT_EQ(restcount(1, 1), 3);
  // A hit on a name that is no pile lifts nothing; an empty pile refuses a lift.
  animation.sethover(5, false);
  EXPECT_EQ(animation.slotcount, 0);
  EXPECT_FALSE(animation.liftpile(1, 3, liftrise));
}

TEST_F(ChipTime, ASpeechTextAtTempoThreeEndsAfterAbout444Milliseconds) {
  options->speed = 3;
  animation.setspeech(2, "Ich gehe mit");
  const uint64_t took = tickuntil([] { return animation.speech[2].text.empty(); }, 4);
  EXPECT_GE(took, 440u);
  EXPECT_LE(took, 452u);
  // Without a clock (a headless run) the text ends with the next tick.
  animation.setclock(nullptr);
  animation.setspeech(2, "Ich passe");
  animation.tick();
  EXPECT_TRUE(animation.speech[2].text.empty());
}

// While the game says the local player is out of the hand, the speech texts age and the
// flights fly by its factor; a pile under the mouse rises at its own pace.
TEST_F(ChipTime, WhileTheLocalPlayerIsOutTextsAndFlightsHurryByTheGamesFactor) {
  options->speed = 3;
  const auto done = [] { return animation.slotcount == 0; };
  const auto speechtime = [&] {
    animation.setspeech(2, "Ich passe");
    return tickuntil([] { return animation.speech[2].text.empty(); }, 1);
  };
  const auto flighttime = [&] {
    addchips(1, 0, 1, -1, 0);
    EXPECT_TRUE(animation.movechips(1, potstack, 1, true, 4));
    animation.update();
    EXPECT_EQ(animation.slotcount, 1);
    return tickuntil(done, 1);
  };
  const auto risetime = [&] {
    addchips(1, 1, 1, -1, 0);
    animation.sethover(pickseat + typerank(1), false);
    const uint64_t took = tickuntil([] { return animation.slotcount == 1 && animation.slot[0].kind == lifthold; }, 1);
    animation.sethover(0, false);
    tickuntil(done, 1);
    return took;
  };
  const double speech0 = double(speechtime()), flight0 = double(flighttime()), rise0 = double(risetime());
  EXPECT_NEAR(speech0, 444.0, 2.0);
  struct Case {
    float out;     // the game's answer: 0 while the player is in the hand
    double hurry;  // the factor the texts and flights run by
  };
  for (const Case c : {Case{0.0f, 1.0}, Case{2.8f, 2.8}, Case{1.7f, 1.7}, Case{1.0f, 1.0}}) {
    SCOPED_TRACE("the game's factor " + std::to_string(c.out));
    game().outspeed = [out = c.out] { return out; };
    EXPECT_NEAR(double(speechtime()), speech0 / c.hurry, 2.0);
    EXPECT_NEAR(double(flighttime()), flight0 / c.hurry, 2.0 + 0.01 * flight0);
    EXPECT_EQ(double(risetime()), rise0);
  }
}

// The pick names only the piles the pointer lifts: the local player's (10 + rank) and the
// bank's (20 + rank); the markers, the pot and the other seats' chips carry none, so that
// pointing at them never lifts a pile of the bank.
TEST_F(ChipTime, OnlyTheLocalPlayersAndTheBanksPilesCarryPickNames) {
  for (int t = 0; t <= 4; ++t) {
    addchips(1, t, 2, -1, 0);
    addchips(2, t, 3, -1, 0);
    addchips(bankstack, t, 5, -1, 0);
  }
  addchips(1, markertype, 1, -1, 0);
  addchips(potstack, 2, 4, -1, 0);
  std::vector<central::TChipSight> sights;
  collectsights(sights);
  std::map<int, int> names;
  for (const central::TChipSight& c : sights) ++names[c.pickname];
  const std::map<int, int> want = {{0, 1 + 15 + 4}, {11, 2}, {12, 2}, {13, 2}, {14, 2}, {15, 2},
                                   {21, 5},         {22, 5}, {23, 5}, {24, 5}, {25, 5}};
  EXPECT_EQ(names, want);
}

TEST_F(ChipTime, TheUpkeepClearsLandedRecordsAndTheSlotsAboveFollow) {
  addchips(1, 0, 5, -1, 0);
  ASSERT_TRUE(animation.movechips(1, potstack, 1, true, 4));
  animation.update();
  ASSERT_EQ(animation.slot[0].sourceindex, 4);
  stacks()[1].pile[0].chip[1].state = chiplanded;  // a chip that arrived elsewhere before
  stacks()[1].landed = 1;
  sweeplanded();  // the maintenance pass while the table is hidden: nothing drawn
  EXPECT_EQ(stacks()[1].landed, 0);
  EXPECT_EQ(pilecount(1), 4);
  EXPECT_EQ(animation.slot[0].sourceindex, 3);
  EXPECT_EQ(stacks()[1].pile[0].chip[3].slot, 0);
  EXPECT_EQ(stacks()[1].pile[0].chip[3].state, chipflying);
  tickuntil([] { return animation.slotcount == 0; });
  EXPECT_EQ(pilecount(1), 3);
  EXPECT_EQ(restcount(potstack, 0), 1);
  for (int s = 1; s <= stackcount; ++s) EXPECT_EQ(stacks()[s].landed, 0) << "stack " << s;
}

TEST_F(ChipTime, AMarkerLeavesAPlaceholderAndTheNextOneLiesAtTheBottom) {
  addchips(bankstack, markertype, 3, -1, 0);
  ASSERT_TRUE(animation.movechips(bankstack, 2, markercode, true, 4));
  tickuntil([] {
    animation.update();
    return animation.slotcount == 0 && animation.queue.empty();
  });
  ASSERT_EQ(pilecount(2, markertype), 1);
  const tChipPlace bottom = restplace(2, markertype, 0);
  ASSERT_TRUE(animation.movechips(2, 3, markercode, true, 4));
  tickuntil([] {
    animation.update();
    return animation.slotcount == 0 && animation.queue.empty();
  });
  ASSERT_EQ(pilecount(2, markertype), 1);
  EXPECT_EQ(stacks()[2].pile[markertype].chip[0].state, chipplaceholder);
  Arr<tChipDraw, 0, 1> d;
  EXPECT_EQ(chipdraws(2, markertype, 0, d), 0) << "a placeholder is not drawn";
  ASSERT_TRUE(animation.movechips(bankstack, 2, markercode, true, 4));
  tickuntil([] {
    animation.update();
    return animation.slotcount == 0 && animation.queue.empty();
  });
  ASSERT_EQ(pilecount(2, markertype), 2);
  EXPECT_FLOAT_EQ(restplace(2, markertype, 1).z, bottom.z);
  EXPECT_FLOAT_EQ(restplace(2, markertype, 1).x, bottom.x);
}

TEST_F(ChipTime, AFlightIsTwoHundredFiftyUnitsUpHalfWay) {
  addchips(2, 0, 1, -1, 0);
  ASSERT_TRUE(animation.movechips(2, 3, 1, true, 4));
  animation.update();
  ASSERT_EQ(animation.slotcount, 1);
  Arr<tChipDraw, 0, 1> d;
  ASSERT_EQ(chipdraws(2, 0, 0, d), 1);
  const tChipPlace from = d[0].place;
  animation.slot[0].progress = 1;
  chipdraws(2, 0, 0, d);
  const tChipPlace to = d[0].place;
  animation.slot[0].progress = 0.5f;
  chipdraws(2, 0, 0, d);
  EXPECT_NEAR(d[0].place.x, (from.x + to.x) / 2, 0.01f);
  EXPECT_NEAR(d[0].place.z - (from.z + to.z) / 2, 250.0f, 0.01f);
  EXPECT_FLOAT_EQ(d[0].alpha, 1.0f);
}

TEST_F(ChipTime, AChipFadingOutLowInTheBankIsHalfSeenHalfWay) {
  central::cg().gs.phase = 3;
  ASSERT_TRUE(animation.movechips(bankstack, 2, 1, true, 4));
  animation.update();
  ASSERT_EQ(animation.slot[0].kind, flightfade);
  const tChipSlot s = animation.slot[0];
  animation.slot[0].progress = 0.5f;
  Arr<tChipDraw, 0, 1> d;
  ASSERT_EQ(chipdraws(bankstack, s.sourcetype, s.sourceindex, d), 2) << "out of the bank and into the seat";
  EXPECT_NEAR(d[0].alpha, 0.5f, 0.05f);
  EXPECT_GT(d[1].alpha, 0.5f);
  EXPECT_LE(d[1].alpha, 1.0f);
  animation.slot[0].progress = 0;
  chipdraws(bankstack, s.sourcetype, s.sourceindex, d);
  EXPECT_FLOAT_EQ(d[0].alpha, 1.0f);
  EXPECT_FLOAT_EQ(d[1].alpha, 0.0f);
  EXPECT_FALSE(std::isnan(d[1].alpha));
}

TEST_F(ChipTime, OnlyTheHumansChipsAndAFilledPotCarryALabel) {
  EXPECT_EQ(stacklabel(potstack), "") << "an empty pot";
  addchips(potstack, 2, 2, -1, 0);
  EXPECT_FALSE(stacklabel(potstack).empty());
  addchips(1, 1, 3, -1, 0);
  EXPECT_FALSE(stacklabel(1).empty());
  addchips(9, 1, 3, -1, 0);
  EXPECT_EQ(stacklabel(bankstack), "");
  EXPECT_EQ(stacklabel(9), "") << "a bet area";
  EXPECT_EQ(stacklabel(2), "") << "another seat shows its money on its name plate";
}

}  // namespace
