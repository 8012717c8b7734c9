// Glyph widths from "f.cwi" and the widths of texts.
#include "platform/sys/binio.h"
#include "platform/sys/errors.h"
#include "tests/framework/fwtest.h"

namespace {

using fwtest::Framework;

// A width file whose block k holds 10 x (k + 1) for every character, and 50 for "A" in
// block 1.
std::string widthfile() {
  sys::ByteWriter w(ui::kWidthFileSize);
  // Blocks lie 512 bytes apart, two bytes a character, so "A" (65) of block 1 sits at 512 + 130 =
  // 642. Its 50 must be written after the loop, which puts 20 there.
  for (size_t k = 0; k < 6; ++k)
    for (size_t c = 0; c < 256; ++c) w.i16(512 * k + 2 * c, static_cast<int16_t>(10 * (k + 1)));
  w.i16(512 + 2 * 'A', 50);
  return w.data();
}

using Fonts = Framework;

TEST_F(Fonts, FontTwoSharesBlockOneOfTheWidthFile) {
  shipdata("korvex/f.cwi", widthfile());
  int loads = 0;
  ui::fonts().fonttextureloader = [&](const std::string& name) {
    ++loads;
    return name == "font2" ? 71 : 70;
  };
  ui::buildfonts();
  EXPECT_EQ(ui::fonts().fontwidth[1]['A'], 50);
  // 50, not the 30 of block 2: font 2 reads its widths from block 1.
  EXPECT_EQ(ui::fonts().fontwidth[2]['A'], 50);
  EXPECT_EQ(ui::fonts().fontwidth[1]['B'], 20);
  EXPECT_EQ(ui::fonts().fontwidth[0]['A'], 10);
  EXPECT_EQ(ui::fonts().fontwidth[3]['A'], 40);
  EXPECT_EQ(ui::fonts().fontwidth[4]['A'], 0);  // fonts 4 and 5 are never built
  EXPECT_EQ(ui::fonts().fonttex[2], 71);
  EXPECT_EQ(ui::fonts().fonttex[4], -1);
  EXPECT_EQ(loads, 3);
  EXPECT_EQ(ui::fonts().curfont, 3);
  // The shipped file was copied into the user folder.
  EXPECT_EQ(sys::read_file(userfile("f.cwi")).value_or(""), widthfile());
}

TEST_F(Fonts, AMissingOrDamagedWidthFileLeavesTheWidths) {
  ui::buildfont(1);
  EXPECT_EQ(ui::fonts().fontwidth[1]['A'], 0);
  EXPECT_TRUE(reported("\"f.cwi\" cannot be read"));
  // A good file is loaded first so that the short one meets widths other than 0; a reset would
  // show.
  writeuser("f.cwi", widthfile());
  ui::buildfont(1);
  // Six blocks take 6 x 512 = 3072 bytes. The cut falls in block 5, so the length is reported
  // although block 1 is whole.
  writeuser("f.cwi", widthfile().substr(0, 3000));
  ui::buildfont(1);
  EXPECT_EQ(ui::fonts().fontwidth[1]['A'], 50);
  EXPECT_TRUE(reported("has 3000 bytes"));
  EXPECT_THROW(ui::buildfont(6), sys::RangeError);
}

TEST_F(Fonts, TextWidthSumsTheGlyphsAndItsMarkup) {
  writeuser("f.cwi", widthfile());
  ui::buildfonts();
  // buildfonts leaves font 3 current, so the font to measure with is chosen after it.
  ui::fonts().curfont = 1;
  // Font 1: every glyph counts its width x 0.01 x 1.65 / 1.09, the sum is scaled once.
  const double k = 0.87 * 0.86 * 0.8096 * (1.0 + 0.03) * 1.22;
  // For "A" this makes 50 x 0.015138 = 0.757 units, and times k (about 0.761) a width of about
  // 0.576.
  const double glyph = 0.01 * 1.65 / 1.09;
  // Some literals are split because a hex escape swallows every hex digit that follows it. The "A"
  // after the switch to font 3 still counts 50, not the 40 of block 3.
  const struct {
    std::string text;
    double units;
  } cases[] = {
      {"", 0.0},
      {ui::imagecode(7), 0.0},
      {"A", 50 * glyph},
      {"AB", (50 + 20) * glyph},
      {std::string("\x19" "3A"), 50 * glyph},        // font switch: no width
      {std::string("\x18" "AB"), 20 * glyph},        // marked character: no width
      {std::string("\r\n\b\x05", 4), 0.0},           // no width
      {std::string("\x14\x17"), 2 * 1.95},           // suit symbols
      {std::string("\x1A"), 0.25},
      {std::string("\x02"), 20 * glyph * 2.3},
      {std::string("\x01\x1E"), 2 * 1.9},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(ui::textwidth(c.text), c.units * k, 1e-4) << ui::textwidth(c.text) << " for " << c.text.size();
  // Hidden: every character is "*", markup included.
  EXPECT_NEAR(ui::textwidth(ui::imagecode(7), true), 2 * 20 * glyph * k, 1e-4);
  ui::fonts().textscale = 2.0f;
  EXPECT_NEAR(ui::textwidth("A"), 2 * 50 * glyph * k, 1e-4);
}

TEST_F(Fonts, MarkupAndIcons) {
  EXPECT_EQ(ui::imagecode(7), std::string("\x19" "7"));
  EXPECT_EQ(ui::imagecode(12), std::string("\x19" "12"));
  // Pairs of code and expected glyph; 9, 0 and 30 come back unchanged.
  const int icons[][2] = {{1, 141}, {4, 132}, {8, 95}, {11, 156}, {16, 159}, {19, 137},
                          {20, 152}, {23, 155}, {29, 66}, {9, 9}, {0, 0}, {30, 30}};
  for (const auto& i : icons) EXPECT_EQ(ui::iconglyph(i[0]), i[1]) << i[0];
}

TEST_F(Fonts, ApplicationTextWidthCorrectsForTheScreen) {
  writeuser("f.cwi", widthfile());
  ui::buildfonts();
  ui::fonts().curfont = 1;
  const float w = ui::textwidth("AB");
  auto& o = app().appopt;
  EXPECT_FLOAT_EQ(app().textwidth("AB", false), w);
  app().viewwidth = 1000;
  app().viewheight = 600;
  // The view's ratio 0.6 over 0.75 (4:3) leaves 0.8 of w. The wide modes below multiply in a
  // second factor: 0.5625 / 0.75 brings it to 0.6 of w, 0.625 / 0.75 to about 0.667.
  EXPECT_FLOAT_EQ(app().textwidth("AB", true), w / 0.75f * 0.6f);
  o.mode169 = 1;
  EXPECT_FLOAT_EQ(app().textwidth("AB", true), w / 0.75f * 0.6f / 0.75f * 0.5625f);
  o.mode169 = 0;
  o.mode1610 = 1;
  EXPECT_FLOAT_EQ(app().textwidth("AB", true), w / 0.75f * 0.6f / 0.75f * 0.625f);
  o.mode1610 = 0;
  o.modefree = 1;
  o.freesubmode = 1;
  // A fixed ratio takes the place of the view's, so 1000 x 600 no longer enters.
  EXPECT_FLOAT_EQ(app().textwidth("AB", true), w / 0.75f * 0.5859375f);
}

TEST_F(Fonts, FitCaptionShrinksTheTextScaleInStepsDownToTheMinimum) {
  writeuser("f.cwi", widthfile());
  ui::buildfonts();
  ui::fonts().curfont = 0;
  const int32_t d = plaindialog();
  const int32_t e = app().addelement(korvex::et_button, 0, 0, "AAAAAAAAAA", 120, 30, 0.0f, 1.0f);
  app().fitcaption(d, e, 0, 1.22f, 0.7f);
  // The caption is fitted by the widths of font 2 ("A" is 50) even though font 0 ("A" is 10) is
  // current during the call.
  const float w = [] {
    ui::fonts().curfont = 2;
    const float v = ui::textwidth("AAAAAAAAAA");
    ui::fonts().curfont = 0;
    return v;
  }();
  const float scale = app().element(d, e).scale;
  EXPECT_LE(w * scale * 17, 120 * 0.88f * 0.97f + 1e-3f);
  // One step of 0.03 more would no longer fit, so the shrinking stopped at the first scale that
  // does.
  EXPECT_GT(w * (scale + 0.03f) * 17, 120 * 0.88f * 0.97f);
  EXPECT_EQ(ui::fonts().curfont, 0);  // restored
  app().fitcaption(d, e, 0, 1.22f, 1.1f);
  EXPECT_NEAR(app().element(d, e).scale, 1.1f, 0.031f);
  // 5.0 lies outside the range from 0.7 to 1.22, so a scale written by the call would be noticed.
  app().element(d, e).scale = 5.0f;
  app().fitcaption(d, e, 2, 1.22f, 0.7f);  // other modes do nothing
  EXPECT_FLOAT_EQ(app().element(d, e).scale, 5.0f);
}

}  // namespace
