// The poker case base: its file "brain.txt", the distance of two situations, the look-up
// of the nearest case, learning and forgetting.
#include "games/poker/clusterer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>

#include "core/central.h"
#include "games/poker/poker.h"
#include "games/poker/pokercounter.h"
#include "platform/sys/files.h"
#include "platform/sys/log.h"
#include "tests/support/tempdir.h"

namespace {

using namespace pokerki;

TPokerSituation situation(uint8_t chance, int16_t pot, int16_t action, uint8_t seat = 2) {
  TPokerSituation s;
  s.chance = s.chancea = s.chanceb = chance;
  s.pot = pot;
  s.stake = 3;
  s.tocall = 2;
  s.street = 13;
  s.pressure = 200;
  s.expected = 10;
  s.multiway = -5;
  s.seat = seat;
  s.action = action;
  return s;
}

class CaseBase : public ::testing::Test {
 protected:
  void SetUp() override {
    central::resetworld();
    central::cg().gs.akspieler = 2;
    central::cg().gs.seatopt[2][central::optstrength] = 2;  // no noise
  }
  void TearDown() override { central::resetworld(); }
  testsupport::TempDir dir;
  std::string brain() const { return dir.file("brain.txt"); }
};

TEST_F(CaseBase, TheNearestCaseWeighsCallsAboveRaisesAboveFolds) {
  tClusterer c(brain(), false);
  EXPECT_EQ(c.nearestaction(situation(100, 10, 0)), -10) << "an empty base decides by the rules";
  const TPokerSituation s = situation(120, 20, 0);
  EXPECT_EQ(c.rawdistance(s, s), -1000);
  EXPECT_EQ(c.distance(s, s), -1000);
  TPokerSituation fold = s, raise = s, call = s;
  fold.action = -2;
  raise.action = 5;
  call.action = -1;
  c.cases[0] = fold;
  c.cases[1] = raise;
  c.cases[2] = call;
  c.count = 3;
  EXPECT_EQ(c.nearestaction(s), -1);
  // Equal weighted distances: the lower index wins.
  TPokerSituation raise2 = s;
  raise2.action = 7;
  c.cases[0] = raise2;
  c.cases[2] = fold;
  EXPECT_EQ(c.nearestaction(s), 7);
  // A nearer case beats an equal one's weight only when its weighted distance is lower.
  c.cases[0] = situation(10, 150, -1);
  EXPECT_EQ(c.nearestaction(s), 5);
}

TEST_F(CaseBase, DistancesGrowWithTheDifferenceAndClampTheAmounts) {
  tClusterer c(brain(), false);
  const TPokerSituation a = situation(120, 20, 0);
  EXPECT_GT(c.rawdistance(a, situation(200, 20, 0)), c.rawdistance(a, situation(130, 20, 0)));
  EXPECT_GT(c.rawdistance(a, situation(130, 20, 0)), -1000);
  // Pots beyond 200 big blinds count as 200.
  EXPECT_EQ(c.rawdistance(a, situation(120, 200, 0)), c.rawdistance(a, situation(120, 9000, 0)));
  EXPECT_FLOAT_EQ(distanceterm(255, 0, 255), 5.0f);
}

TEST_F(CaseBase, NoiseFollowsTheStrengthOfTheSeatOnTurn) {
  tClusterer c(brain(), false);
  const TPokerSituation s = situation(120, 20, 0);
  central::cg().gs.seatopt[2][central::optstrength] = 1;
  bool added = false;
  for (int i = 0; i < 50; ++i) {
    const int d = c.distance(s, s);
    EXPECT_GE(d, -1000);
    EXPECT_LE(d, -1000 + 1395);
    added |= d > -1000;
  }
  EXPECT_TRUE(added);
  central::cg().gs.seatopt[2][central::optstrength] = 3;
  for (int i = 0; i < 50; ++i) {
    const int d = c.distance(s, s);
    EXPECT_LE(d, -800);
    EXPECT_GE(d, -1400);
  }
}

// The look-up as the plain scan over every case, each case's noise drawn anew: the index of
// the case it takes.
int scannedindex(const tClusterer& c, const TPokerSituation& s) {
  int64_t best = 99999999;
  int index = 0;
  for (int i = 0; i < c.count; ++i) {
    const int a = c.cases[i].action;
    const int64_t weighted = int64_t(c.distance(s, c.cases[i])) * (a == -2 ? 1 : a == -1 ? 3 : 2);
    if (weighted < best) {
      best = weighted;
      index = i;
    }
  }
  return index;
}

// The case the look-up took, as the forgetting mode notes it.
int lookedupindex(tClusterer& c, const TPokerSituation& s) {
  c.resetrecording();
  c.nearestaction(s);
  return c.usedcount == 1 ? c.used[0].index : -1;
}

// A seeded base of cases around a situation, some near enough to compete under the noise.
TPokerSituation nearby(std::mt19937& gen, int spread) {
  auto near = [&](int v, int lo, int hi) { return std::clamp(v + int(gen() % (2 * spread + 1)) - spread, lo, hi); };
  TPokerSituation s = situation(uint8_t(near(120, 0, 255)), int16_t(near(20, 0, 250)), int16_t(gen() % 5 - 2));
  if (s.action == 0) s.action = 100;
  s.chancea = uint8_t(near(s.chance, 0, 255));
  s.stake = int16_t(near(3, 0, 200));
  s.tocall = int16_t(near(2, -3, 200));
  s.street = uint8_t(gen() % 4 == 0 ? 16 : 13);
  s.pressure = uint8_t(near(200, 0, 255));
  s.expected = int16_t(near(10, -300, 300));
  s.multiway = int16_t(near(-5, -300, 300));
  return s;
}

// Without noise the look-up takes the very case the plain scan takes (cases unlike or alike,
// every action weight, ties to the lower index). With a beginner's or a professional's noise
// it draws only for the cases that can come nearest, so each case is taken as often as by the
// plain scan.
TEST_F(CaseBase, TheLookUpTakesTheCaseThePlainScanTakes) {
  tClusterer c(brain(), false);
  c.learning = 1;
  c.mode = 4;  // notes the case it takes
  c.keepfile = true;
  std::mt19937 gen(126);
  for (int spread : {0, 2, 30, 200}) {
    c.count = 400;
    for (int i = 0; i < c.count; ++i) c.cases[i] = nearby(gen, spread);
    for (int q = 0; q < 20; ++q) {
      const TPokerSituation s = nearby(gen, spread / 2);
      int plain = scannedindex(c, s);
      if (c.cases[plain].action == -2) continue;  // a fold case is not noted
      EXPECT_EQ(lookedupindex(c, s), plain) << "spread " << spread << " query " << q;
    }
  }
  c.count = 40;
  for (int i = 0; i < c.count; ++i) c.cases[i] = nearby(gen, 3);
  for (int i = 0; i < c.count; ++i)
    if (c.cases[i].action == -2) c.cases[i].action = -1;
  const TPokerSituation s = nearby(gen, 1);
  for (int strength : {1, 3}) {
    central::cg().gs.seatopt[2][central::optstrength] = strength;
    std::vector<int> scanned(size_t(c.count)), looked(size_t(c.count));
    constexpr int trials = 4000;
    for (int t = 0; t < trials; ++t) {
      ++scanned[size_t(scannedindex(c, s))];
      const int i = lookedupindex(c, s);
      ASSERT_GE(i, 0);
      ++looked[size_t(i)];
    }
    int taken = 0;
    for (int i = 0; i < c.count; ++i) {
      taken += scanned[size_t(i)] > 0;
      EXPECT_NEAR(looked[size_t(i)], scanned[size_t(i)], 0.035 * trials) << "strength " << strength << " case " << i;
    }
    EXPECT_GE(taken, 2) << "strength " << strength << ": the noise lets several cases win";
  }
}

TEST_F(CaseBase, LearningModesPickTheirSituations) {
  struct Case {
    int mode;
    bool seat1won;
    int learnt;
  } cases[] = {{1, true, 2}, {1, false, 1}, {2, true, 2}, {2, false, 2}, {3, true, 2}, {3, false, 0}};
  for (const Case& k : cases) {
    tClusterer c(brain(), false);
    c.learning = 1;
    c.mode = k.mode;
    for (uint8_t seat : {1, 2, 1, 3}) c.recordsituation(situation(50, 5, -1, seat));
    // Mode 1 records every seat, the others seat 1 only.
    EXPECT_EQ(c.recorded, k.mode == 1 ? 4 : 2);
    // The result text: each winner as key, then 0 with clear; in mode 3 key 1 means seat 1 won.
    const int winner = k.seat1won ? 1 : 3;
    c.learnrecorded(winner, false);
    c.learnrecorded(0, true);
    EXPECT_EQ(c.count, k.learnt) << "mode " << k.mode << " seat 1 won " << k.seat1won;
    EXPECT_EQ(c.recorded, 0);
  }
}

TEST_F(CaseBase, AFullBaseLearnsNothingAndKeepsTheRecording) {
  tClusterer c(brain(), false);
  c.learning = 1;
  c.mode = 2;
  c.count = 9999;
  c.recordsituation(situation(50, 5, -1, 1));
  c.learnrecorded(0, true);
  EXPECT_EQ(c.count, 9999);
  EXPECT_EQ(c.recorded, 1);
  for (int i = 0; i < 120; ++i) c.recordsituation(situation(50, 5, -1, 1));
  EXPECT_EQ(c.recorded, 100);
}

TEST_F(CaseBase, ForgettingDropsTheCasesThatLosingSeatsUsed) {
  tClusterer c(brain(), false);
  for (int i = 0; i < 4; ++i) c.cases[i] = situation(static_cast<uint8_t>(40 * i), 10, static_cast<int16_t>(i + 1));
  c.count = 4;
  c.learning = 1;
  c.mode = 4;
  c.noteusedcase(1, 2);
  c.noteusedcase(3, 2);  // the last case, moved away by the first drop
  c.noteusedcase(2, 5);
  c.forgetseatcases(2);
  EXPECT_EQ(c.count, 3);
  EXPECT_EQ(c.cases[1].action, 4) << "the last case took the dropped one's place";
  EXPECT_EQ(c.cases[2].action, 3);
  // The list keeps 51 pairs.
  c.resetrecording();
  for (int i = 0; i < 60; ++i) c.noteusedcase(0, 2);
  EXPECT_EQ(c.usedcount, 51);
  // Other modes note nothing.
  c.resetrecording();
  c.mode = 1;
  c.noteusedcase(0, 2);
  EXPECT_EQ(c.usedcount, 0);
}

TEST_F(CaseBase, TheFileRoundTripsAndAMissingOneGivesAnEmptyBase) {
  {
    tClusterer c(brain(), true);
    EXPECT_EQ(c.count, 0);
    c.cases[0] = situation(1, 2, -1);
    c.cases[1] = situation(250, -7, 100);
    c.cases[5000] = situation(3, 4, 5);  // a slot above the count is kept as it is
    c.count = 2;
  }  // written at shut-down
  const std::optional<std::string> bytes = sys::read_file(brain());
  ASSERT_TRUE(bytes);
  ASSERT_EQ(bytes->size(), brainbytes);
  EXPECT_EQ(static_cast<uint8_t>((*bytes)[20]), 250);
  EXPECT_EQ(static_cast<uint8_t>((*bytes)[200020]), 2);
  tClusterer c(brain(), true);
  EXPECT_EQ(c.count, 2);
  EXPECT_EQ(c.cases[1].pot, -7);
  EXPECT_EQ(c.cases[1].action, 100);
  EXPECT_EQ(c.cases[5000].action, 5);
  EXPECT_EQ(c.image(), *bytes);
  EXPECT_EQ(c.learning, 0);
  EXPECT_EQ(c.mode, 0);
}

// A damaged file gives an empty base; it is never written over but kept aside whole under a
// dated name, and the base written at the end is a new file beside it.
TEST_F(CaseBase, ADamagedFileGivesAnEmptyBaseAndIsKeptAside) {
  tClusterer good(brain(), false);
  good.cases[0] = situation(1, 2, 3);
  good.count = 1;
  good.keepfile = true;
  std::string flipped = good.image();
  flipped[5] = static_cast<char>(flipped[5] ^ 4);
  std::string random(brainbytes, '\0');
  std::mt19937 gen(77);
  for (char& ch : random) ch = static_cast<char>(gen());
  const std::string damaged[] = {std::string(brainbytes - 1, '\x01'), std::string(brainbytes + 1, '\x01'),
                                 std::string(brainbytes, '\xff'), flipped, random, ""};
  for (const std::string& bytes : damaged) {
    for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(brain()).parent_path()))
      std::filesystem::remove(e.path());
    ASSERT_TRUE(sys::write_file_atomic(brain(), bytes));
    sys::clear_reports();
    {
      tClusterer c(brain(), true);
      EXPECT_EQ(c.count, 0);
      EXPECT_FALSE(sys::recent_reports().empty());
      EXPECT_FALSE(sys::file_exists(brain())) << "kept aside at once";
      c.count = 1;
    }
    std::string kept;
    for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(brain()).parent_path()))
      if (e.path().filename().string().starts_with("brain.txt.damaged-")) kept = e.path().string();
    ASSERT_FALSE(kept.empty());
    EXPECT_EQ(sys::read_file(kept), bytes);
    tClusterer again(brain(), true);
    EXPECT_EQ(again.count, 1) << "the new file beside it reads back";
    again.keepfile = true;
  }
}

// An older file without the check (its last slot all zero) still reads.
TEST_F(CaseBase, AnOlderFileWithoutTheCheckStillReads) {
  tClusterer good(brain(), false);
  good.cases[0] = situation(1, 2, 3);
  good.count = 1;
  good.keepfile = true;
  std::string older = good.image();
  std::fill_n(older.begin() + (caseslots - 1) * situationbytes, situationbytes, '\0');
  tClusterer c(brain(), false);
  EXPECT_TRUE(c.parse(older));
  EXPECT_EQ(c.count, 1);
  c.keepfile = true;
}

TEST_F(CaseBase, SeededMutationsOfTheFileLoadOrLeaveTheBaseEmpty) {
  tClusterer good(brain(), false);
  for (int i = 0; i < 30; ++i) good.cases[i] = situation(static_cast<uint8_t>(i * 7), static_cast<int16_t>(i), -1);
  good.count = 30;
  const std::string base = good.image();
  std::mt19937 gen(1234);
  for (int round = 0; round < 300; ++round) {
    std::string bytes = base;
    switch (gen() % 3) {
      case 0: bytes.resize(gen() % (brainbytes + 40), '\x55'); break;
      case 1:
        for (int f = 0; f < 8; ++f) bytes[brainbytes - 1 - gen() % 6] = static_cast<char>(gen());
        break;
      default:
        for (int f = 0; f < 20; ++f) bytes[gen() % brainbytes] = static_cast<char>(gen());
    }
    tClusterer c(brain(), false);
    if (c.parse(bytes)) {
      EXPECT_GE(c.count, 0);
      EXPECT_LT(c.count, caseslots);
      EXPECT_EQ(c.image(), bytes);
      const int a = c.nearestaction(situation(99, 9, 0));
      (void)a;
    } else {
      EXPECT_EQ(c.count, 0);
    }
    c.keepfile = true;  // nothing to write
  }
}

TEST_F(CaseBase, TheDeveloperPanelCyclesTheModes) {
  tClusterer c(brain(), false);
  EXPECT_EQ(c.statustext(), ".in:0.brain:0");
  std::vector<int> modes;
  for (int i = 0; i < 5; ++i) {
    c.panelbutton("!on");
    modes.push_back(c.mode);
  }
  EXPECT_EQ(modes, (std::vector<int>{2, 3, 4, 1, 2}));
  c.panelbutton("!pon");
  EXPECT_EQ(c.statustext(), "learn.mensch.all, playing.in:0.brain:0");
  c.count = 3;
  c.panelbutton("!reset");
  EXPECT_EQ(c.count, 0);
  c.panelbutton("!off");
  EXPECT_EQ(c.mode, 0);
  EXPECT_EQ(c.learning, 0);
  c.keepfile = true;
}

TEST_F(CaseBase, StartUpAndShutDownLoadAndSaveTheChipObjects) {
  testsupport::TempDir data;
  std::string table(pokerchips::pfpbytes, '\0');
  table[2010] = static_cast<char>(171);
  ASSERT_TRUE(sys::write_file_atomic(data.file("pfp.txt"), table));
  poker::createchipobjects(dir.path(), data.path() + "/");
  ASSERT_TRUE(clusterer);
  ASSERT_TRUE(poker::pokercounter);
  EXPECT_EQ(sys::read_file(dir.file("pfp.txt")), table) << "copied into the user folder";
  EXPECT_EQ(pokerchips::PFPTable[2010], 171);
  clusterer->cases[0] = situation(1, 1, -1);
  clusterer->count = 1;
  poker::freechipobjects();
  EXPECT_FALSE(clusterer);
  ASSERT_TRUE(sys::file_exists(brain()));
  // The player's own table is not replaced at the next start.
  table[2010] = 5;
  ASSERT_TRUE(sys::write_file_atomic(dir.file("pfp.txt"), table));
  poker::createchipobjects(dir.path(), data.path() + "/");
  EXPECT_EQ(pokerchips::PFPTable[2010], 5);
  EXPECT_EQ(clusterer->count, 1);
  poker::freechipobjects();
  pokerchips::reset_for_test();
}

// The first start copies the shipped base into the user folder and learns on from it; a
// player's own file is never replaced; a damaged one is kept aside and the start goes on with
// an empty base, written at the end as the player's own.
TEST_F(CaseBase, TheFirstStartTakesTheShippedBaseAndTheNextKeepTheirOwn) {
  testsupport::TempDir data;
  ASSERT_TRUE(sys::write_file_atomic(data.file("pfp.txt"), std::string(pokerchips::pfpbytes, '\0')));
  tClusterer shipped(std::string(), false);
  for (int i = 0; i < 7; ++i) shipped.cases[i] = situation(uint8_t(30 * i), int16_t(i), -1);
  shipped.count = 7;
  ASSERT_TRUE(sys::write_file_atomic(data.file("brain.txt"), shipped.image()));
  tClusterer own(std::string(), false);
  own.cases[0] = situation(9, 9, 100);
  own.count = 1;
  struct Case {
    std::string before;  // the user folder's brain.txt ("-": none)
    int count;           // the cases the start loads
    bool keptaside;
  };
  const Case cases[] = {{"-", 7, false}, {own.image(), 1, false}, {std::string(brainbytes, '\x07'), 0, true}};
  for (const Case& k : cases) {
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) std::filesystem::remove(e.path());
    if (k.before != "-") {
      ASSERT_TRUE(sys::write_file_atomic(brain(), k.before));
    }
    sys::clear_reports();
    poker::createchipobjects(dir.path(), data.path() + "/");
    ASSERT_TRUE(clusterer);
    EXPECT_EQ(clusterer->count, k.count) << k.count;
    if (k.before == "-") {
      EXPECT_EQ(sys::read_file(brain()), shipped.image()) << "copied into the user folder";
      EXPECT_TRUE(sys::recent_reports().empty());
    }
    bool aside = false;
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
      aside |= e.path().filename().string().starts_with("brain.txt.damaged-");
    EXPECT_EQ(aside, k.keptaside);
    // The player's learning goes on in the user folder's file, the shipped one stays.
    clusterer->cases[size_t(clusterer->count)] = situation(77, 7, -1);
    ++clusterer->count;
    poker::freechipobjects();
    tClusterer after(brain(), true);
    EXPECT_EQ(after.count, k.count + 1);
    after.keepfile = true;
    EXPECT_EQ(sys::read_file(data.file("brain.txt")), shipped.image());
  }
  // The start after the damaged file reads the player's base written at that start's end.
  poker::createchipobjects(dir.path(), data.path() + "/");
  EXPECT_EQ(clusterer->count, 1);
  poker::freechipobjects();
  pokerchips::reset_for_test();
}

}  // namespace
