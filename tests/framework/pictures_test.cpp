// Picture files read for textures (bitmaps with masks, Targa, JPEG), the names tried for
// masks and missing files, the element-sheet cells and the texture list. No GL needed.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "framework/glutil.h"
#include "framework/kvxpictures.h"
#include "platform/sys/files.h"
#include "platform/sys/log.h"
#include "tests/framework/picfiles.h"
#include "tests/support/tempdir.h"

namespace {

using GLutil::PictureError;
using GLutil::TTexture;
using picfiles::Paint;
using picfiles::Rgb;
using picfiles::solid;

class Pictures : public testing::Test {
 protected:
  void SetUp() override { sys::clear_reports(); }
  std::string put(const std::string& name, const std::string& bytes) {
    const std::string path = dir_.file(name);
    sys::make_dirs(path.substr(0, path.rfind('/')));
    EXPECT_TRUE(sys::write_file_atomic(path, bytes));
    return path;
  }
  static bool reported(const std::string& part) {
    for (const auto& r : sys::recent_reports())
      if (r.find(part) != std::string::npos) return true;
    return false;
  }
  // Pixel (x, y) counted from the picture's top row, in a block of `n` bytes per pixel.
  static const uint8_t* at(const std::vector<uint8_t>& px, const TTexture& t, int x, int y, int n) {
    return &px[(static_cast<size_t>(t.height - 1 - y) * static_cast<size_t>(t.width) + static_cast<size_t>(x)) * static_cast<size_t>(n)];
  }
  static Rgb rgb(const TTexture& t, int x, int y) {
    const uint8_t* p = at(t.rgb, t, x, y, 3);
    return {p[0], p[1], p[2]};
  }
  static int alphaat(const TTexture& t, int x, int y) { return at(t.rgba, t, x, y, 4)[3]; }
  // Why loading a file as a texture is refused: the data error's text, or "accepted as
  // W x H" when the picture loads.
  static std::string refusal(const std::string& file) {
    try {
      const TTexture t(41, file, 0, "");
      return "accepted as " + std::to_string(t.width) + " x " + std::to_string(t.height);
    } catch (const PictureError& e) {
      return e.what();
    }
  }

  testsupport::TempDir dir_;
};

// Three columns (red, green, blue) over a grey row: width 3 needs row padding.
Rgb colours(int x, int y) {
  if (y == 1) return {90, 90, 90};
  return x == 0 ? Rgb{200, 10, 20} : x == 1 ? Rgb{30, 210, 40} : Rgb{50, 60, 220};
}

TEST(PictureNames, FormatByExtensionAndTheMaskBeside) {
  using GLutil::PictureFormat;
  const struct {
    const char* file;
    PictureFormat format;
    const char* mask;
  } cases[] = {
      {"k/elem.bmp", PictureFormat::Bmp, "k/elema.bmp"},   {"k/ELEM.BmP", PictureFormat::Bmp, "k/ELEMa.BmP"},
      {"load0.jpg", PictureFormat::Jpeg, "load0a.bmp"},    {"x.TMP", PictureFormat::Jpeg, "xa.bmp"},
      {"room.dat", PictureFormat::Jpeg, "rooma.bmp"},      {"chips.tga", PictureFormat::Tga, "chipsa.tga"},
      {"title.png", PictureFormat::None, "titlea.png"},    {"a.jpg/readme", PictureFormat::None, "a.jpg/reaadme"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    EXPECT_EQ(GLutil::pictureformat(c.file), c.format);
    EXPECT_EQ(GLutil::maskname(c.file), c.mask);
  }
}

TEST(PictureNames, RetryTurnsTheLastFolderDigitOneUp) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"data/1/table.jpg", "data/2/table.jpg"},
      {"data/2/table.jpg", "data/3/table.jpg"},
      {"d/1/x/2/t.bmp", "d/1/x/3/t.bmp"},  // the last pair counts
      {"d\\1\\t.bmp", "d\\2\\t.bmp"},
      {"x/1y", "x/2y"},
      {"/1abc", "/1abc"},   // a pair at the very start is not looked at
      {"abc/1", "abc/1"},   // nor one at the very end
      {"d/3/t.bmp", "d/3/t.bmp"},
      {"d/10", "d/20"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(GLutil::retryname(c.in), c.out) << c.in;
}

TEST_F(Pictures, BitmapRowsArriveBottomFirstInRgb) {
  for (const bool topdown : {false, true}) {
    SCOPED_TRACE(topdown ? "top-down file" : "bottom-up file");
    const TTexture t(41, put("p.bmp", picfiles::bmp(3, 2, colours, topdown)), 0, "");
    ASSERT_EQ(t.width, 3);
    ASSERT_EQ(t.height, 2);
    EXPECT_EQ(t.alpha, 0);
    EXPECT_TRUE(t.rgba.empty());
    ASSERT_EQ(t.rgb.size(), 18u);
    EXPECT_EQ(rgb(t, 0, 0), (Rgb{200, 10, 20}));
    EXPECT_EQ(rgb(t, 2, 0), (Rgb{50, 60, 220}));
    EXPECT_EQ(rgb(t, 1, 1), (Rgb{90, 90, 90}));
    EXPECT_EQ(t.rgb[0], 90);  // the block starts with the bottom row
  }
}

TEST_F(Pictures, WithoutAMaskOnlyPureRedIsTransparent) {
  const Rgb reds[] = {{255, 0, 0}, {254, 0, 0}, {255, 0, 1}, {255, 1, 0}, {0, 0, 0}};
  const auto file = put("key.bmp", picfiles::bmp(5, 1, [&](int x, int) { return reds[x]; }));
  const TTexture t(41, file, 1, "");
  ASSERT_EQ(t.rgba.size(), 20u);
  EXPECT_TRUE(t.rgb.empty());
  EXPECT_EQ(alphaat(t, 0, 0), 0);
  for (int x = 1; x < 5; ++x) EXPECT_EQ(alphaat(t, x, 0), 255) << x;
  EXPECT_EQ(t.rgba[0], 255);  // the colour itself stays
}

TEST_F(Pictures, AMaskGivesTheAlphaByItsBlueByte) {
  const auto file = put("m.bmp", picfiles::bmp(3, 2, colours));
  put("ma.bmp", picfiles::bmp(3, 2, [](int x, int y) { return Rgb{7, 8, static_cast<uint8_t>(40 * x + 100 * y)}; }));
  // A named alpha file wins over the mask beside the picture and forces alpha on.
  const auto other = put("other.bmp", picfiles::bmp(3, 2, solid(Rgb{0, 0, 33})));
  const TTexture masked(41, file, 1, "");
  const TTexture named(41, file, 0, other);
  const TTexture plain(41, file, 0, "");
  EXPECT_EQ(alphaat(masked, 0, 0), 0);
  EXPECT_EQ(alphaat(masked, 2, 1), 180);
  EXPECT_EQ(named.alpha, 1);
  EXPECT_EQ(alphaat(named, 1, 1), 33);
  EXPECT_EQ(plain.alpha, 0);  // the mask alone does not switch alpha on here
}

TEST_F(Pictures, AMaskOfAnotherSizeIsIgnoredAndLogged) {
  const auto file = put("s.bmp", picfiles::bmp(2, 2, [](int x, int) { return x ? Rgb{255, 0, 0} : Rgb{1, 2, 3}; }));
  put("sa.bmp", picfiles::bmp(1, 1, solid(Rgb{0, 0, 77})));
  const TTexture t(41, file, 1, "");
  ASSERT_EQ(t.rgba.size(), 16u);
  EXPECT_EQ(alphaat(t, 0, 1), 255);  // keyed on red instead
  EXPECT_EQ(alphaat(t, 1, 1), 0);
  EXPECT_TRUE(reported("the mask " + dir_.file("sa.bmp") + " is 1 x 1"));
}

TEST_F(Pictures, AMaskHeaderWithTheOldSizeMarkIsRepairedOnDiskOnce) {
  const auto file = put("h.bmp", picfiles::bmp(2, 2, solid(Rgb{9, 9, 9})));
  std::string mask = picfiles::bmp(2, 2, solid(Rgb{0, 0, 120}));
  mask[2] = '8';
  mask[34] = 5;
  const auto maskfile = put("ha.bmp", mask);
  const TTexture first(41, file, 1, "");
  EXPECT_EQ(alphaat(first, 1, 1), 120);
  const std::string repaired = sys::read_file(maskfile).value_or("");
  EXPECT_EQ(repaired[2], '6');
  EXPECT_EQ(repaired[34], '\0');
  EXPECT_EQ(repaired.substr(54), mask.substr(54));
  const TTexture second(41, file, 1, "");
  EXPECT_EQ(sys::read_file(maskfile).value_or(""), repaired);
  EXPECT_EQ(alphaat(second, 0, 0), 120);
}

TEST_F(Pictures, ABrokenBitmapGivesAnEmptyPictureAndAMessage) {
  const std::string good = picfiles::bmp(4, 4, solid(Rgb{1, 1, 1}));
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"not a bitmap", "hello world"},
      {"cut short", good.substr(0, good.size() - 20)},
      {"8 bits", [&] { std::string b = good; b[28] = 8; return b; }()},
      {"compressed", [&] { std::string b = good; b[30] = 1; return b; }()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto file = put("broken.bmp", c.bytes);
    const TTexture t(41, file, 0, "");
    EXPECT_EQ(t.width, 0);
    EXPECT_EQ(t.height, 0);
    EXPECT_TRUE(t.rgb.empty());
    ASSERT_EQ(t.messages.size(), 1u);
    EXPECT_EQ(t.messages[0], "Error: cannot open/write " + file);
  }
}

TEST_F(Pictures, AMissingFileIsADataErrorNamingIt) {
  const std::string file = dir_.file("nowhere/elem.bmp");
  EXPECT_EQ(refusal(file), file + " not found");
}

TEST_F(Pictures, TargaPixelsFollowTheHeaderAndTheImageId) {
  // 24 bits, an image ID of 5 bytes, nothing after the pixels.
  const auto file = put("t.tga", picfiles::tga(3, 2, 24, colours, "hello"));
  const TTexture t(41, file, 0, "");
  ASSERT_EQ(t.width, 3);
  ASSERT_EQ(t.height, 2);
  EXPECT_EQ(rgb(t, 0, 0), (Rgb{200, 10, 20}));
  EXPECT_EQ(rgb(t, 2, 0), (Rgb{50, 60, 220}));
  EXPECT_EQ(rgb(t, 1, 1), (Rgb{90, 90, 90}));
}

TEST_F(Pictures, ThirtyTwoBitTargaKeepsItsAlphaAndItsRowOrder) {
  const auto file = put("a.tga", picfiles::tga(3, 2, 32, colours, "", true));
  const TTexture t(41, file, 1, "");
  ASSERT_EQ(t.rgba.size(), 24u);
  EXPECT_EQ(at(t.rgba, t, 0, 0, 4)[0], 200);  // the top row of a top-down file is still the top
  EXPECT_EQ(at(t.rgba, t, 1, 1, 4)[0], 90);
  EXPECT_EQ(alphaat(t, 2, 0), 2);
  const TTexture opaque(41, put("b.tga", picfiles::tga(1, 1, 24, colours)), 1, "");
  EXPECT_EQ(opaque.rgba, (std::vector<uint8_t>{200, 10, 20, 255}));
}

TEST_F(Pictures, BrokenTargaFilesEndWithTheirReason) {
  const std::string good = picfiles::tga(4, 3, 24, colours, "id");
  const auto with = [&](size_t at, char v) {
    std::string b = good;
    b[at] = v;
    return b;
  };
  const struct {
    const char* what;
    std::string bytes;
    const char* reason;
  } cases[] = {
      {"short header", good.substr(0, 17), " - unrecognized format"},
      {"colour map", with(1, 1), " - unrecognized format"},
      {"run-length coded", with(2, 10), " - unrecognized format"},
      {"16 bits", with(16, 16), " - unrecognized format"},
      {"one byte short", good.substr(0, good.size() - 1), " - read error"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto file = put("bad.tga", c.bytes);
    EXPECT_EQ(refusal(file), file + c.reason);
  }
}

TEST_F(Pictures, JpegPicturesDecodeAndTakeTheirMask) {
  const auto paint = [](int x, int) { return x < 8 ? Rgb{220, 40, 30} : Rgb{20, 60, 200}; };
  const auto file = put("load0.jpg", picfiles::jpeg(16, 8, paint));
  put("load0a.bmp", picfiles::bmp(16, 8, [](int x, int) { return Rgb{0, 0, static_cast<uint8_t>(x * 10)}; }));
  const TTexture plain(41, file, 0, "");
  ASSERT_EQ(plain.width, 16);
  ASSERT_EQ(plain.height, 8);
  const Rgb left = rgb(plain, 2, 3), right = rgb(plain, 13, 3);
  for (size_t k = 0; k < 3; ++k) {
    EXPECT_NEAR(left[k], paint(0, 0)[k], 12) << k;
    EXPECT_NEAR(right[k], paint(15, 0)[k], 12) << k;
  }
  const TTexture masked(41, file, 1, "");
  EXPECT_EQ(alphaat(masked, 15, 0), 150);
}

TEST_F(Pictures, ABrokenJpegIsADataError) {
  const std::string good = picfiles::jpeg(16, 16, solid(Rgb{1, 2, 3}));
  for (const std::string& bytes : {std::string("not a jpeg"), good.substr(0, 40)}) {
    const auto file = put("bad.jpg", bytes);
    const std::string why = refusal(file);
    EXPECT_EQ(why.rfind(file + " - JPEG error: ", 0), 0u) << why;
  }
}

// Sizes are checked from the header, before pixel memory is spent: a few bytes can claim any
// size. Sides above the texture limit, a progressive picture whose coefficients need more than
// libjpeg's working memory and data that ends early are all refused with their reason.
TEST_F(Pictures, OversizedOrCutShortPicturesAreRefusedFromTheirHeader) {
  const Paint grey = solid(Rgb{120, 120, 120});
  const std::string baseline = picfiles::jpeg(64, 64, grey);
  const std::string progressive = picfiles::jpeg(64, 64, grey, true);
  const struct {
    const char* what;
    std::string bytes;
    const char* reason;
  } cases[] = {
      {"wider than a texture", picfiles::jpegclaiming(baseline, GLutil::kMaxSide + 1, 8), " - picture too large"},
      {"taller than a texture", picfiles::jpegclaiming(baseline, 8, 65000), " - picture too large"},
      {"progressive, too much working memory", picfiles::jpegclaiming(progressive, 7000, 7000), " - JPEG error: "},
      {"baseline of a few bytes claiming a big picture", picfiles::jpegclaiming(baseline, 8000, 8000), " - JPEG error: "},
      {"data cut short", baseline.substr(0, baseline.size() - 60), " - JPEG error: "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto file = put("big.jpg", c.bytes);
    const std::string why = refusal(file);
    EXPECT_EQ(why.rfind(file + c.reason, 0), 0u) << why;
  }

  // The drawing lowers the limit to its GL's texture size; bitmaps and Targa files obey it too.
  GLutil::setmaxside(32);
  const std::string bmp = put("wide.bmp", picfiles::bmp(33, 2, grey));
  const TTexture wide(41, bmp, 0, "");
  EXPECT_EQ(wide.width, 0);
  EXPECT_EQ(wide.messages.size(), 1u);
  EXPECT_THROW(TTexture(41, put("tall.tga", picfiles::tga(2, 33, 24, grey)), 0, ""), PictureError);
  EXPECT_EQ(TTexture(41, put("fits.tga", picfiles::tga(32, 32, 24, grey)), 0, "").width, 32);
  EXPECT_THROW(TTexture(41, put("sixtyfour.jpg", baseline), 0, ""), PictureError);
  GLutil::setmaxside(1 << 20);  // never above the fixed cap
  EXPECT_EQ(GLutil::maxside(), GLutil::kMaxSide);
  GLutil::setmaxside(0);
  EXPECT_EQ(GLutil::maxside(), GLutil::kMaxSide);
  EXPECT_EQ(TTexture(41, put("back.jpg", baseline), 0, "").width, 64);
}

TEST_F(Pictures, OtherFormatsGiveNoPixels) {
  const TTexture t(41, put("x.png", "anything"), 1, "");
  EXPECT_EQ(t.width, 0);
  EXPECT_TRUE(t.rgb.empty());
  EXPECT_TRUE(t.rgba.empty());
}

TEST(SheetCells, BandsOfTheElementSheet) {
  using korvex::cellpoint;
  using korvex::sheetcell;
  // Picture 1 spans four columns: s from 0.127 to 0.127 + 0.99 x 0.99 x 0.5.
  const auto one = sheetcell(1);
  EXPECT_FLOAT_EQ(cellpoint(one, 0, 0, false, 100).s, 0.127f);
  EXPECT_NEAR(cellpoint(one, 1, 0, false, 100).s, 0.127 + 0.49005, 1e-6);
  // Picture 13 (column 5, row 1) shows the bottom fifth of the sheet.
  const auto thirteen = sheetcell(13);
  EXPECT_NEAR(cellpoint(thirteen, 0, 0, false, 50).s, 0.627, 1e-6);
  EXPECT_NEAR(cellpoint(thirteen, 1, 0, false, 50).s, 0.627 + 0.9801 * 0.125, 1e-6);
  EXPECT_NEAR(cellpoint(thirteen, 0, 0, false, 50).t, 0.005, 1e-6);
  EXPECT_NEAR(cellpoint(thirteen, 0, 1, false, 50).t, 0.20102, 1e-6);
  // Row 0 starts below the sheet: through the repeat it shows the top fifth.
  EXPECT_NEAR(cellpoint(sheetcell(5), 0, 0, false, 50).t, -0.195, 1e-6);
  EXPECT_NEAR(cellpoint(sheetcell(5), 0, 1, false, 50).t, 0.00102, 1e-6);
  // Row 4 (cells 32..39) is the top fifth but one.
  EXPECT_NEAR(cellpoint(sheetcell(35), 0, 0, false, 50).t, 0.605, 1e-6);
  // The label picture's right edge reaches in by 0.01 per 170 units of width.
  EXPECT_NEAR(cellpoint(one, 1, 0, true, 340).s, 0.127 + 0.99 * 0.98 * 0.5, 1e-6);
  EXPECT_FLOAT_EQ(cellpoint(one, 0, 0, true, 340).s, 0.127f);
}

TEST(TextureList, EntriesTieNamesToFiles) {
  korvex::TCustomTextureList list;
  EXPECT_EQ(list.find(0), 0);
  const int32_t a = list.add();
  EXPECT_EQ(a, 1);
  EXPECT_EQ(list.find(0), 1);  // a new entry has no name yet
  list.names[1] = 40;
  list.files[1] = "a.bmp";
  const int32_t b = list.add();
  list.names[2] = 40;
  EXPECT_EQ(b, 2);
  EXPECT_EQ(list.find(40), 1);  // the first entry with the name
  EXPECT_EQ(list.count, 2);
  EXPECT_EQ(list.files.size(), 3u);
  EXPECT_EQ(list.files[0], "");
}

}  // namespace
