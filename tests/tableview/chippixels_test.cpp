// The chips drawn offscreen at 1280 x 720: a six-seat chip table with full stacks, the bank
// and a pot, a chip on its arc, and their mirror image in the table top, written as
// screenshots/chips_*.png for a person to look at; and the mirror's and the colour's factors
// when the table's parameters are missing or zero.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/central.h"
#include "core/gamehooks.h"
#include "core/outside.h"
#include "games/poker/poker_look.h"
#include "games/poker/pokerchips.h"
#include "tableview/chippass.h"
#include "tests/core/coretest.h"
#include "tests/support/glframe.h"
#include "tests/support/picture.h"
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

// The chip game's answers: the chips the model gives.
class Chips : public central::NoChips {
 public:
  void chipsights(std::vector<central::TChipSight>& out) override {
    if (shown) pokerchips::collectsights(out);
    else out.clear();
  }
  bool shown = true;
};

class ChipPixels : public tabletest::SceneTest<coretest::Core, kW, kH> {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    installed = std::make_unique<central::Installed<central::IChips>>(chips);
    pokerchips::reset_for_test();
    central::TGameHooks h;
    h.traits.chipgame = true;
    h.table = poker::tablelook();
    central::registergame(central::gidpoker, h);
    central::cg().gameid = central::gidpoker;
    central::cg().players = 6;
    for (int s = 1; s <= pokerchips::stackcount; ++s) pokerchips::initstack(s, s != pokerchips::bankstack);
    pokerchips::relayoutstacks();
    // Every seat with chips of every value, the pot with a few.
    for (int s = 1; s <= 6; ++s)
      for (int t = 0; t <= 4; ++t) pokerchips::addchips(s, t, 6 + 3 * t + s, -1, s % 2);
    for (int t = 0; t <= 3; ++t) pokerchips::addchips(pokerchips::potstack, t, 5 + 2 * t, -1, 0);
  }
  void TearDown() override {
    pokerchips::reset_for_test();
    installed.reset();
    SceneTest::TearDown();
  }
  Chips chips;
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
