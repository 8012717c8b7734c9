// The dealt table drawn offscreen at 1280 x 720 (SDL_VIDEODRIVER=offscreen): the table top,
// its mirror image and the card shadows land where they belong, and every table style is
// written as screenshots/table_style<rund>.png for a person to look at.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/core/coretest.h"
#include "tests/support/glframe.h"
#include "tests/support/picture.h"
#include "tests/tableview/tablescene.h"

namespace {

constexpr int kW = 1280, kH = 720;

testsupport::Picture grab() { return testsupport::grabframe(kW, kH); }
// The stencil buffer, rows from the top.
std::vector<uint8_t> stencil() {
  std::vector<uint8_t> rows(size_t(kW) * kH), out(rows.size());
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, kW, kH, GL_STENCIL_INDEX, GL_UNSIGNED_BYTE, rows.data());
  for (int y = 0; y < kH; ++y) std::copy_n(&rows[size_t(kH - 1 - y) * kW], kW, &out[size_t(y) * kW]);
  return out;
}
int brightness(const testsupport::Picture& p, size_t i) { return p.rgba[i * 4] + p.rgba[i * 4 + 1] + p.rgba[i * 4 + 2]; }

using TablePixels = tabletest::SceneTest<coretest::Core, kW, kH>;

TEST_F(TablePixels, TableMirrorAndShadowsLieWhereTheyBelong) {
  // The table's own pixels: a frame with the table against one without.
  glu::tableenv().rund = 99;
  scene.draw(0);
  const auto bare = grab();
  std::string error;
  ASSERT_TRUE(scene.loadenv(3, error)) << error;  // the square table: the whole top mirrors
  ASSERT_GT(glu::tableenv().reflection, 0);
  scene.draw(4);
  const auto mark = stencil();  // the mirror's stencil mark: the table top
  const auto mirrored = grab();
  scene.draw(0);
  const auto plain = grab();
  scene.draw(2);
  const auto shadowed = grab();

  size_t table = 0, marked = 0, mirror = 0, mirroroutside = 0, shade = 0, shadeoutside = 0, brighter = 0;
  for (size_t i = 0; i < size_t(kW) * kH; ++i) {
    if (std::abs(brightness(plain, i) - brightness(bare, i)) > 12) ++table;
    if (mark[i]) ++marked;
    const int dm = std::abs(brightness(mirrored, i) - brightness(plain, i));
    if (dm > 6) {
      ++mirror;
      if (!mark[i]) ++mirroroutside;
    }
    const int ds = brightness(plain, i) - brightness(shadowed, i);
    if (ds > 6) {
      ++shade;
      if (!mark[i] && brightness(plain, i) < 600) ++shadeoutside;  // not on the ring and not on a card
    }
    if (ds < -6) ++brighter;
  }
  const size_t all = size_t(kW) * kH;
  // The table covers a good part of the screen, and so does the mark of its top.
  EXPECT_GT(table, all / 5);
  EXPECT_GT(marked, all / 5);
  EXPECT_LT(marked, all * 9 / 10);
  // The mirror image shows the cards in the marked ring only.
  EXPECT_GT(mirror, 2000u);
  EXPECT_EQ(mirroroutside, 0u);
  // The shadows darken, never brighten, and fall on the table and the cards.
  EXPECT_GT(shade, 2000u);
  EXPECT_EQ(brighter, 0u);
  EXPECT_LT(shadeoutside, shade / 3);
  EXPECT_TRUE(testsupport::write_png("screenshots/table_effects.png", shadowed));
  // The darkened pixels alone, white on black, for a person to look at.
  testsupport::Picture mask = shadowed;
  for (size_t i = 0; i < all; ++i) {
    const uint8_t v = brightness(plain, i) - brightness(shadowed, i) > 6 ? 255 : mark[i] ? 40 : 0;
    mask.rgba[i * 4] = mask.rgba[i * 4 + 1] = mask.rgba[i * 4 + 2] = v;
  }
  EXPECT_TRUE(testsupport::write_png("screenshots/table_shadowmask.png", mask));
}

TEST_F(TablePixels, EveryTableStyleAsAScreenshot) {
  // env3 square, env2 round, env5 rippled, env1 and env4 oval.
  struct Case {
    int env, rund;
  };
  for (const Case c : {Case{3, 0}, {2, 1}, {5, 2}, {1, 3}, {4, 5}}) {
    std::string error;
    ASSERT_TRUE(scene.loadenv(c.env, error)) << error;
    ASSERT_EQ(glu::tableenv().rund, c.rund);
    scene.draw(5);
    const auto pic = grab();
    // The middle of the screen, beside the trick, is table, not the room behind it.
    glu::tableenv().rund = 99;
    scene.draw(5);
    const auto bare = grab();
    size_t differ = 0;
    for (int y = kH / 2 - 40; y < kH / 2 + 40; ++y)
      for (int x = kW / 2 - 140; x < kW / 2 - 60; ++x)
        if (std::abs(brightness(pic, size_t(y) * kW + x) - brightness(bare, size_t(y) * kW + x)) > 12) ++differ;
    EXPECT_GT(differ, 80u * 80u / 2) << "style " << c.rund;
    EXPECT_TRUE(testsupport::write_png("screenshots/table_style" + std::to_string(c.rund) + ".png", pic));
  }
}

}  // namespace
