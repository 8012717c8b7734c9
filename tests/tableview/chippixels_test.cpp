// The chips drawn offscreen at 1280 x 720: a six-seat chip table with full stacks, the bank
// and a pot, a chip on its arc, their mirror image in the table top, their shadows and the
// money and name labels, in chips and in coins, written as screenshots/chips_*.png for a
// person to look at; the mirror's and the colour's factors when the table's parameters are
// missing or zero, and the segments of a chip's circle. At low quality covered chips are left
// out and the mirror is drawn in thirds, and the piles look as before.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/central.h"
#include "core/gamehooks.h"
#include "core/outside.h"
#include "framework/gl/uidraw.h"
#include "games/poker/poker_look.h"
#include "games/chips/pokerchips.h"
#include "platform/sys/files.h"
#include "tableview/chippass.h"
#include "tableview/picking.h"
#include "tests/core/coretest.h"
#include "tests/support/glframe.h"
#include "tests/support/picture.h"
#include "tests/tableview/chipscene.h"
#include "tests/tableview/tablescene.h"

namespace {

constexpr int kW = 1280, kH = 720;

int brightness(const testsupport::Picture& p, size_t i) { return p.rgba[i * 4] + p.rgba[i * 4 + 1] + p.rgba[i * 4 + 2]; }

size_t differing(const testsupport::Picture& a, const testsupport::Picture& b) {
  size_t n = 0;
  for (size_t i = 0; i < size_t(kW) * kH; ++i)
    if (std::abs(brightness(a, i) - brightness(b, i)) > 12) ++n;
  return n;
}

using Chips = tabletest::SceneChips;

class ChipPixels : public tabletest::SceneTest<coretest::Core, kW, kH> {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    installed = std::make_unique<central::Installed<central::IChips>>(chips);
    tabletest::fillchiptable([this] { return coins; });
  }
  void TearDown() override {
    pokerchips::reset_for_test();
    installed.reset();
    SceneTest::TearDown();
  }
  // The chip set's pictures as the main form loads them: the chips' or the coins'.
  central::TChipPictures pictures(bool cents) {
    const std::string folder = sys::data_folder() + "bilder/3/";
    const auto load = [&](const char* file) {
      int32_t name = 0;
      return unsigned(scene.app().gettexture(name, folder + file, 0, 1));
    };
    central::TChipPictures p;
    p.face = load(cents ? "_echips.jpg" : "chips.jpg");
    p.reverse = load(cents ? "_echips.jpg" : "chips_.jpg");
    p.edge = load(cents ? "_echipk.jpg" : "chipk.jpg");
    p.markerface = load("chips2.jpg");
    p.markeredge = load("chipk2.jpg");
    return p;
  }
  Chips chips;
  bool coins = false;
  std::unique_ptr<central::Installed<central::IChips>> installed;
};

TEST_F(ChipPixels, TheChipsTheirFlightAndTheirMirrorShowOnTheTable) {
  chips.shown = false;
  scene.draw(0);
  const auto bare = testsupport::grabframe(kW, kH);
  chips.shown = true;
  scene.draw(0);
  const auto plain = testsupport::grabframe(kW, kH);
  EXPECT_GT(differing(bare, plain), 5000u) << "the piles cover a good part of the table";
  EXPECT_TRUE(testsupport::write_png("screenshots/chips_table.png", plain));

  // A chip of 200 on its way from seat 1 to the pot, half way up its arc.
  ASSERT_TRUE(pokerchips::animation.movechips(1, pokerchips::potstack, 200, true, 4));
  pokerchips::animation.update();
  ASSERT_EQ(pokerchips::animation.slotcount, 1);
  pokerchips::animation.slot[0].progress = 0.5f;
  scene.draw(0);
  const auto flying = testsupport::grabframe(kW, kH);
  EXPECT_GT(differing(plain, flying), 100u) << "the chip in the air";
  EXPECT_TRUE(testsupport::write_png("screenshots/chips_flight.png", flying));

  std::string error;
  ASSERT_TRUE(scene.loadenv(3, error)) << error;
  ASSERT_GT(glu::tableenv().reflection, 0);
  scene.draw(4);
  const auto mirrored = testsupport::grabframe(kW, kH);
  EXPECT_GT(differing(flying, mirrored), 500u) << "the mirror image of the piles";
  EXPECT_TRUE(testsupport::write_png("screenshots/chips_mirror.png", mirrored));
}

// Pixels darker in `a` than in `b` by more than a little.
size_t darker(const testsupport::Picture& a, const testsupport::Picture& b) {
  size_t n = 0;
  for (size_t i = 0; i < size_t(kW) * kH; ++i)
    if (brightness(b, i) - brightness(a, i) > 12) ++n;
  return n;
}

TEST_F(ChipPixels, AFullTableInChipsAndCoinsWithItsFlightMirrorShadowsAndLabels) {
  std::string error;
  ASSERT_TRUE(scene.loadenv(3, error)) << error;
  // The framework's fonts and panels for the labels.
  scene.app().loadkvxtextures(scene.app().appopt.kvxfolder);
  ui::loadfontsandsurfaces(scene.app());
  scene.app().appopt.shadows = 1;
  scene.app().appopt.reflections = 1;
  for (int s = 1; s <= 6; ++s) central::cg().name[s] = std::string("Spieler ") + char('A' + s - 1);
  pokerchips::addchips(3, pokerchips::markertype, 1, -1, 0);  // the dealer's button
  pokerchips::setfade(4, 1.0f, 0);  // the pointer rests on seat 4's chips
  ASSERT_TRUE(pokerchips::animation.movechips(2, pokerchips::potstack, 40, true, 4));
  pokerchips::animation.update();
  ASSERT_EQ(pokerchips::animation.slotcount, 1);
  pokerchips::animation.slot[0].progress = 0.45f;
  scene.draw(5);  // the first frame after loading settles the textures
  for (const bool cents : {false, true}) {
    coins = cents;
    const std::string name = cents ? "coins" : "chips";
    chips.labels = chips.shadows = true;
    chips.pictures = {};
    scene.draw(5);
    const auto plain = testsupport::grabframe(kW, kH);
    // The chip set's pictures on the faces and round the edges.
    chips.pictures = pictures(cents);
    ASSERT_NE(chips.pictures.face, 0u);
    ASSERT_NE(chips.pictures.markerface, 0u);
    scene.draw(5);
    const auto full = testsupport::grabframe(kW, kH);
    EXPECT_GT(differing(plain, full), 2000u) << name << ": the pictures show";
    EXPECT_TRUE(testsupport::write_png("screenshots/chips_full_" + name + ".png", full));
    EXPECT_TRUE(testsupport::write_png("screenshots/chips_plain_" + name + ".png", plain));
    chips.labels = false;
    scene.draw(5);
    const auto unlabelled = testsupport::grabframe(kW, kH);
    EXPECT_GT(differing(full, unlabelled), 1500u) << name << ": the money of seat 1 and the pot, seat 4's name";
    chips.labels = true;
    chips.shadows = false;
    scene.draw(5);
    const auto unshadowed = testsupport::grabframe(kW, kH);
    // The chips' shadows darken the table beside their piles and never lighten it.
    EXPECT_GT(darker(full, unshadowed), 3000u) << name;
    EXPECT_LT(darker(unshadowed, full), 50u) << name;
  }
}

// The pick finds the piles of the local player and of the bank: the pile under the pointer
// rises while the local player may act, the one it leaves sinks, and neither a pick out of
// turn nor the search for a card's pick point moves them. The pot's and the other seats'
// chips lift nothing.
TEST_F(ChipPixels, APileUnderThePointerRisesAndTheOneItLeavesSinks) {
  using pokerchips::animation;
  central::TGameState& g = central::cg().gs;
  g.akspieler = 1;
  g.allowcard = 1;
  central::cg().seat[1].kind = 0;
  glu::aStatus() = glu::asPick;
  scene.draw(0);
  // The state of the lift of the pile a pick name names (0: none).
  const auto lift = [](int name) -> uint8_t {
    const int stack = name > pokerchips::pickbank ? pokerchips::bankstack : 1;
    const int type = pokerchips::ranktype(name % 10);
    for (int k = 0; k < animation.slotcount; ++k)
      if (animation.slot[k].source == stack && animation.slot[k].sourcetype == type) return animation.slot[k].kind;
    return 0;
  };
  int before = 0;
  for (const int base : {pokerchips::pickseat, pokerchips::pickbank})
    for (int rank = 1; rank <= 5; ++rank) {
      const int name = base + rank;
      SCOPED_TRACE("pile " + std::to_string(name));
      int x = 0, y = 0;
      ASSERT_TRUE(glu::pilescreenpos(name, x, y));
      const std::vector<unsigned> hits = glu::pickhits(x, y);
      ASSERT_FALSE(hits.empty());
      EXPECT_EQ(*std::max_element(hits.begin(), hits.end()), unsigned(name));
      glu::picktable(x, y);
      EXPECT_EQ(animation.hovered, name);
      EXPECT_EQ(lift(name), pokerchips::liftrise);
      if (before != 0) {
        EXPECT_EQ(lift(before), pokerchips::liftsink);
      }
      before = name;
    }
  // A card's pick point is searched without touching the piles.
  int cx = 0, cy = 0;
  glu::cardpickpoint(1, 1, cx, cy);
  EXPECT_EQ(animation.hovered, before);
  // Out of turn the pick leaves the piles; beside the table it lets the last one sink.
  central::cg().seat[2].kind = 1;
  g.akspieler = 2;
  glu::picktable(2, 2);
  EXPECT_EQ(animation.hovered, before);
  g.akspieler = 1;
  glu::picktable(2, 2);
  EXPECT_EQ(animation.hovered, 0);
  EXPECT_EQ(lift(before), pokerchips::liftsink);
  // Other chips (the pot, the other seats) carry no name.
  int x = 0, y = 0;
  EXPECT_FALSE(glu::pilescreenpos(pokerchips::pickseat + 6, x, y));
}

// At quality 2 the covered chips are left out of the scene (each column's top chip reaching
// down to its foot) and the mirror shows each column in thirds; the piles and their mirror
// image look much as at quality 4, where every chip is drawn.
TEST_F(ChipPixels, AtLowQualityThePilesAreThinnedAndLookTheSame) {
  std::string error;
  ASSERT_TRUE(scene.loadenv(3, error)) << error;
  ASSERT_GT(glu::tableenv().reflection, 0);
  scene.app().appopt.reflections = 1;
  chips.labels = false;
  chips.pictures = pictures(false);
  scene.draw(4);  // the first frame after loading settles the textures
  const auto at = [&](int quality, bool shown) {
    scene.app().appopt.detail3d = quality;
    chips.shown = shown;
    scene.draw(4);
    return testsupport::grabframe(kW, kH);
  };
  // The bare table at each quality; the chips' pixels are those they change.
  const auto bare4 = at(4, false), full = at(4, true);
  const auto bare2 = at(2, false), thin = at(2, true);
  EXPECT_TRUE(testsupport::write_png("screenshots/chips_quality4.png", full));
  EXPECT_TRUE(testsupport::write_png("screenshots/chips_quality2.png", thin));
  size_t chippixels = 0, changed = 0, lost = 0;
  for (size_t i = 0; i < size_t(kW) * kH; ++i) {
    if (std::abs(brightness(full, i) - brightness(bare4, i)) <= 12) continue;
    ++chippixels;
    if (std::abs(brightness(thin, i) - brightness(full, i)) > 60) ++changed;
    if (std::abs(brightness(thin, i) - brightness(bare2, i)) <= 12) ++lost;
  }
  ASSERT_GT(chippixels, 5000u);
  // The columns' sides lose their chips' seams and jitter (about a tenth of the chips'
  // pixels change, a thirtieth show the table); without the column tops reaching down to
  // their feet more than half would change and two fifths show the table.
  EXPECT_LT(changed, chippixels / 5) << "of " << chippixels << " pixels of the chips";
  EXPECT_LT(lost, chippixels / 10) << "pixels of the chips showing the bare table, of " << chippixels;
}

// The mirror's thirds at low detail: every chip of a column at rest is mirrored exactly once
// (a chip three high standing for the two above it), for columns of any height; from level 26
// up nothing outside the bank; chips on their way singly; nothing thinned at other detail.
TEST(ChipMirror, AColumnIsMirroredInThirdsAtLowDetail) {
  for (const bool bank : {false, true})
    for (int count = 1; count <= 33; ++count) {
      int covered = 0, drawn = 0;
      for (int level = 0; level < count; ++level) {
        central::TChipSight c;
        c.bank = bank;
        c.level = level;
        c.toplevel = count - 1;
        const int high = glu::mirrorheight(c, true);
        EXPECT_TRUE(high == 0 || high == 1 || high == 3) << level;
        EXPECT_TRUE(high == 0 || drawn == level) << "level " << level << " overlaps the chip below, of " << count;
        if (high > 0) drawn = level + high;
        covered += high;
        EXPECT_EQ(glu::mirrorheight(c, false), 1);
        c.resting = false;
        EXPECT_EQ(glu::mirrorheight(c, true), 1) << "a chip on its way";
      }
      const int mirrored = bank ? count : std::min(count, 26);
      EXPECT_GE(covered, mirrored) << count << (bank ? " in the bank" : "");
      EXPECT_LE(covered, bank ? count : std::max(count, 27)) << count << (bank ? " in the bank" : "");
    }
}

// Which covered chips at rest the scene leaves out, by quality, the bank and the simple chips.
TEST(ChipMirror, CoveredChipsLeftOutAtLowQuality) {
  struct Case {
    int quality;
    bool bank, simple, covered, resting, marker, out;
  };
  for (const Case c : {Case{2, false, false, true, true, false, true}, Case{3, false, false, true, true, false, false},
                       Case{3, true, false, true, true, false, true}, Case{4, true, false, true, true, false, false},
                       Case{5, false, true, true, true, false, true}, Case{1, false, false, false, true, false, false},
                       Case{1, false, false, true, false, false, false}, Case{1, false, false, true, true, true, false}}) {
    central::TChipSight s;
    s.bank = c.bank;
    s.covered = c.covered;
    s.resting = c.resting;
    s.rank = c.marker ? 10 : 3;
    EXPECT_EQ(glu::leftoutcovered(s, c.quality, c.simple), c.out)
        << "quality " << c.quality << " bank " << c.bank << " simple " << c.simple << " covered " << c.covered
        << " resting " << c.resting << " marker " << c.marker;
  }
}

TEST(ChipSegments, ByDetailAndQuality) {
  struct Case {
    int detail, quality, segments;
  };
  for (const Case c : {Case{0, 1, 8}, Case{0, 5, 40}, Case{1, 3, 18}, Case{2, 4, 18}, Case{3, 5, 16}, Case{3, 1, 6},
                       Case{0, 0, 48}, Case{2, 6, 48}})
    EXPECT_EQ(glu::chipsegments(c.detail, c.quality), c.segments) << c.detail << " " << c.quality;
}

TEST(ChipFactors, MissingOrZeroTableValuesTakeTheirDefaults) {
  struct Case {
    int refweg, gray;
  };
  const float defaultmirror = glu::mirroralpha(36, 20, 30);
  const float defaultbright = glu::chipbrightness(12);
  for (const Case c : {Case{0, 0}, Case{-5, -3}}) {
    EXPECT_FLOAT_EQ(glu::mirroralpha(36, 20, c.refweg), defaultmirror) << c.refweg;
    EXPECT_FLOAT_EQ(glu::chipbrightness(c.gray), defaultbright) << c.gray;
  }
  // On the table the mirror shows the reflection's share; high up it fades out.
  EXPECT_NEAR(glu::mirroralpha(0, 99, 30), 1.0f, 1e-6f);
  EXPECT_FLOAT_EQ(glu::mirroralpha(72, 99, 30), 0.0f);
  EXPECT_FALSE(std::isnan(glu::mirroralpha(0, 20, 0)));
}

}  // namespace
