// The framework's picture files: every file the framework loads is there, in the format
// the texture loader reads, with a matching alpha mask where it has one.
#include <cstddef>
#include <string>
#include <vector>

#include "tests/framework/artwork.h"

namespace {

using artwork::korvex;

struct Expect {
  const char* name;
  bool mask;
};

// Every picture the framework loads from its folder (fonts, element sheet, surfaces,
// backgrounds, logos, titles, level strip, folder mark).
const Expect kPictures[] = {
    {"font1", true},     {"font2", true},     {"font3", true},      {"font", true},       {"elem", true},
    {"surface0", true},  {"surface1", true},  {"surface2", true},   {"surface3", true},   {"surface4", true},
    {"surface5", true},  {"surface6", true},  {"surface7", true},   {"surface8", true},   {"surface9", true},
    {"surface10", true}, {"surface11", true}, {"logo", true},       {"titel", true},      {"titel2", true},
    {"detail", true},    {"back", false},     {"logo2", false},     {"cm1", false},       {"border", false},
};

TEST(ArtworkFiles, EveryPictureIsA24BitBitmapWithAMatchingMask) {
  for (const Expect& e : kPictures) {
    SCOPED_TRACE(e.name);
    const std::string path = korvex() + e.name + ".bmp";
    const auto bytes = sys::read_file(path);
    ASSERT_TRUE(bytes) << "missing";
    const sys::ByteReader in(*bytes);
    ASSERT_GE(bytes->size(), 54u);
    EXPECT_EQ(in.u8(0), 'B');
    EXPECT_EQ(in.u8(1), 'M');
    EXPECT_EQ(in.u32(2), bytes->size()) << "file size field";
    EXPECT_EQ(in.u16(28), 24) << "bits per pixel";
    EXPECT_EQ(in.u32(30), 0u) << "compression";
    const int w = in.i32(18), h = in.i32(22);
    EXPECT_GT(w, 0);
    EXPECT_GT(h, 0);
    EXPECT_LE(w, 2048);
    EXPECT_LE(h, 2048);
    const auto pic = testsupport::read_bmp(path);
    ASSERT_TRUE(pic);
    const std::string mask_path = korvex() + e.name + "a.bmp";
    if (!e.mask) {
      // A mask beside it would switch the loader's alpha on.
      EXPECT_FALSE(sys::file_exists(mask_path));
      continue;
    }
    const auto mask_bytes = sys::read_file(mask_path);
    ASSERT_TRUE(mask_bytes) << "mask missing";
    // The loader rewrites a mask whose byte 2 is "8" (a header repair); ours never qualify.
    EXPECT_NE(static_cast<uint8_t>((*mask_bytes)[2]), 0x38);
    const auto mask = testsupport::read_bmp(mask_path);
    ASSERT_TRUE(mask);
    EXPECT_EQ(mask->width, pic->width);
    EXPECT_EQ(mask->height, pic->height);
    // A grey mask with both see-through and solid parts.
    bool grey = true, clear = false, solid = false;
    for (size_t i = 0; i < mask->rgba.size(); i += 4) {
      grey &= mask->rgba[i] == mask->rgba[i + 1] && mask->rgba[i] == mask->rgba[i + 2];
      clear |= mask->rgba[i] == 0;
      solid |= mask->rgba[i] > 200;
    }
    EXPECT_TRUE(grey);
    EXPECT_TRUE(clear);
    EXPECT_TRUE(solid);
  }
}

TEST(ArtworkFiles, GridsHaveTheCellCountsTheFontsUse) {
  for (const char* name : {"font1", "font2", "font3"}) {
    SCOPED_TRACE(name);
    const auto pic = testsupport::read_bmp(korvex() + name + ".bmp");
    ASSERT_TRUE(pic);
    EXPECT_EQ(pic->width, pic->height);
    EXPECT_EQ(pic->width % 16, 0);
  }
  // The framework font: 16 x 8 cells sampled 0.048 wide and 0.111 high, twice as wide as high.
  const auto sym = testsupport::read_bmp(korvex() + "font.bmp");
  ASSERT_TRUE(sym);
  EXPECT_EQ(sym->width, 2 * sym->height);
  const auto sheet = testsupport::read_bmp(korvex() + "elem.bmp");
  ASSERT_TRUE(sheet);
  EXPECT_EQ(sheet->width % 8, 0);
}

TEST(ArtworkFiles, LoadingPicturesAreJpegs) {
  for (const char* name : {"load0.jpg", "load1.jpg"}) {
    SCOPED_TRACE(name);
    const auto jpeg = artwork::readjpeg(korvex() + name);
    ASSERT_TRUE(jpeg) << "missing";
    EXPECT_EQ(jpeg->components, 3);
    EXPECT_GE(jpeg->width, 512u);
  }
}

// The status badges of the in-game panel, in the game's picture folder.
TEST(ArtworkFiles, StatusBadgesAreSquareJpegsEachOfItsOwn) {
  std::vector<std::string> seen;
  for (const char* name : {"f_x", "f_k", "f111", "f112", "f_w", "f_sie", "f_b", "dran"}) {
    SCOPED_TRACE(name);
    const std::string path = sys::data_folder() + "bilder/" + name + ".jpg";
    const auto jpeg = artwork::readjpeg(path);
    ASSERT_TRUE(jpeg) << "missing";
    EXPECT_EQ(jpeg->components, 3);
    EXPECT_EQ(jpeg->width, jpeg->height);
    EXPECT_GE(jpeg->width, 64u);
    const auto bytes = sys::read_file(path);
    ASSERT_TRUE(bytes);
    for (const std::string& other : seen) EXPECT_NE(*bytes, other) << "the same picture twice";
    seen.push_back(*bytes);
  }
}

TEST(ArtworkFiles, WidthFileHoldsOneBlockPerFont) {
  const auto w = artwork::widths();
  // Fonts 1 and 2 share one picture and one block; fonts 4 and 5 are never built.
  EXPECT_EQ(w[1], w[2]);
  for (int k : {4, 5})
    for (int c = 0; c < 256; ++c) EXPECT_EQ(w[k][c], 0) << k << " " << c;
  for (int k : {0, 1, 3}) {
    SCOPED_TRACE(k);
    for (int c = 0; c < 256; ++c) {
      EXPECT_GE(w[k][c], 0) << c;
      EXPECT_LE(w[k][c], 100) << c;
    }
    // Control characters take no room, but for the two wide framework symbols.
    for (int c = 0; c < 32; ++c) {
      if (c == 2 || c == 3)
        EXPECT_GT(w[k][c], 0) << c;
      else
        EXPECT_EQ(w[k][c], 0) << c;
    }
    for (int c : {127, 129, 141, 143, 144}) EXPECT_EQ(w[k][c], 0) << "undefined byte " << c;
    EXPECT_GT(w[k][' '], 0);
    EXPECT_GT(w[k]['W'], w[k]['n']);
    EXPECT_GT(w[k]['M'], w[k]['I']);
    EXPECT_GT(w[k]['n'], w[k]['i']);
    EXPECT_GT(w[k]['0'], w[k]['.']);
  }
}

}  // namespace
