// The text drawing's decisions without GL: the markup sweep, the split into head and tail,
// the cut at the width limit, colours, the framework font's symbol quads and the outside
// text that must never restyle a caption.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "framework/kvxoptions.h"
#include "framework/kvxtextlayout.h"
#include "framework/ui.h"

namespace korvex {
namespace {

// A font whose every character is 50 hundredths of a cell wide.
class TextLayout : public testing::Test {
 protected:
  void SetUp() override {
    korvex::reset_for_test();
    for (int f = 0; f < 4; ++f) ui::fonts().fontwidth[static_cast<size_t>(f)].fill(50);
    ui::fonts().curfont = 2;
    px_ = ui::textwidth("A") * 11.5f;
  }
  void TearDown() override { korvex::reset_for_test(); }

  // A width limit (x = 0, left = 0) in which `fit` characters of a text of `length` fit.
  int32_t widthfor(int fit, size_t length) const {
    const int extra = length >= 20 ? 30 : 10;
    return static_cast<int32_t>(std::ceil(static_cast<float>(fit) * px_ + 50.0f + 0.5f)) - extra;
  }

  struct Cut {
    std::string text, rest;
  };
  Cut cut(const std::string& text, int32_t width, bool hovered, bool reveal = false, const std::string& mask = {}) {
    Cut c{text, {}};
    TTextPointer p;
    if (hovered) p.x = p.y = 5;
    c.rest = cuttext(c.text, 1.0f, 0.0f, 0.0f, width, 0, reveal, mask, p);
    return c;
  }

  float px_ = 0.0f;
};

TEST_F(TextLayout, AFittingTextIsLeftWholeAndHandsBackOnlyAMarkUnderThePointer) {
  const auto away = cut("Hallo Welt", widthfor(12, 10), false);
  EXPECT_EQ(away.text, "Hallo Welt");
  EXPECT_EQ(away.rest, "");
  const auto under = cut("Hallo Welt", widthfor(12, 10), true);
  EXPECT_EQ(under.text, "Hallo Welt");
  EXPECT_EQ(under.rest, ">");
  // Reveal alone hands nothing back when nothing was cut.
  EXPECT_EQ(cut("Hallo Welt", widthfor(12, 10), false, true).rest, "");
}

TEST_F(TextLayout, ACutGoesBackToAWordBoundary) {
  const std::string text = "Eins zwei drei vier";  // 19 characters
  const int32_t w = widthfor(12, text.size());
  const auto away = cut(text, w, false);
  EXPECT_EQ(away.text, "Eins zwei ..");
  EXPECT_EQ(away.rest, "");
  const auto under = cut(text, w, true);
  EXPECT_EQ(under.text, "Eins zwei ");  // no "..": the caller shows the rest
  EXPECT_EQ(under.rest, ">drei vier");
  const auto revealed = cut(text, w, false, true);
  EXPECT_EQ(revealed.text, "Eins zwei ");
  EXPECT_EQ(revealed.rest, ">drei vier");
}

// Letters drawn narrower (a wide window's) are measured so: a text that a width holds only
// at that narrower width is cut at the full width and left whole at three quarters of it.
TEST_F(TextLayout, NarrowerLettersAreCutByTheWidthTheyAreDrawnAt) {
  const std::string text = "Eins zwei drei vier";  // 19 characters
  const int32_t w = widthfor(15, text.size());
  Cut wide{text, {}};
  cuttext(wide.text, 1.0f, 0.0f, 0.0f, w, 0, false, {}, TTextPointer{});
  EXPECT_EQ(wide.text, "Eins zwei drei ..");
  Cut narrow{text, {}};
  TTextPointer p;
  p.letters = 0.75f;
  EXPECT_EQ(cuttext(narrow.text, 1.0f, 0.0f, 0.0f, w, 0, false, {}, p), "");
  EXPECT_EQ(narrow.text, text);
}

TEST_F(TextLayout, TheTildeMaskCutsMidWordAndNeverReveals) {
  const std::string text = "Eins zwei drei vier";
  const int32_t w = widthfor(12, text.size());
  for (const bool hovered : {false, true}) {
    const auto c = cut(text, w, hovered, false, "~");
    EXPECT_EQ(c.text, "Eins zwei dr..") << hovered;
    EXPECT_EQ(c.rest, "") << hovered;
  }
}

TEST_F(TextLayout, AWordLosesAtMostFifteenCharacters) {
  const std::string word = "ABCDEFGHIJKLMNOPQRSTUVWXY";  // 25 characters, 5 would fit
  const int32_t w = widthfor(5, word.size());
  EXPECT_EQ(cut(word, w, false).text, "ABCDEFGHIJ..");
  const auto under = cut(word, w, true);
  EXPECT_EQ(under.text, "ABCDEFGHIJ");
  EXPECT_EQ(under.rest, ">KLMNOPQRSTUVWXY");
}

TEST_F(TextLayout, TightOrMissingSpaceCutsNothing) {
  const std::string text = "Eins zwei drei vier";
  EXPECT_EQ(cut(text, 0, true).text, text);  // no limit
  EXPECT_EQ(cut(text, 0, true).rest, "");
  EXPECT_EQ(cut(text, 5, true).text, text);  // a space of 20 units or less
  EXPECT_EQ(cut(text, 5, true).rest, "");
  EXPECT_EQ(cut("", 200, true).rest, "");
}

TEST_F(TextLayout, AnEmptiedTextEndsTheCut) {
  // A space narrower than the 50 units kept free: even an empty text is too wide.
  for (const char* mask : {"", "~"}) {
    const auto c = cut("ab cd ef", 15, false, false, mask);
    EXPECT_EQ(c.text, "..") << mask;
  }
}

TEST_F(TextLayout, TailsAreDrawnFirstBesideTheHead) {
  struct Case {
    std::string text;
    std::vector<TTextPiece> pieces;
  };
  const std::vector<Case> cases = {
      {"Kopf\x1eSchwanz", {{"Schwanz", 1.1f, 225.0f, 40.0f}, {"Kopf", 1.0f, 0.0f, 40.0f}}},
      {"Kopf\x1e\rZeile", {{"\rZeile", 1.3f, 225.0f, 64.0f}, {"Kopf", 1.0f, 0.0f, 40.0f}}},
      {"A\x1e" "B\x1e" "C",
       {{"C", 1.21f, 450.0f, 40.0f}, {"B", 1.1f, 225.0f, 40.0f}, {"A", 1.0f, 0.0f, 40.0f}}},
      {"!Titel", {{"Titel", 1.3f, 0.0f, 50.0f}}},
      {"!a\x1e" "b", {{"b", 1.1f, 225.0f, 40.0f}, {"!a", 1.0f, 0.0f, 40.0f}}},  // "!" only without a tail
      {">rest", {}},
      {"", {{"", 1.0f, 0.0f, 40.0f}}},
  };
  for (const auto& c : cases) {
    std::vector<TTextPiece> drawn;
    TTextRequest r;
    r.text = c.text;
    r.y = 40.0f;
    TTextPointer p;
    p.u = 0.8f;
    const std::string rest = layouttext(r, p, [&](const TTextPiece& piece) { drawn.push_back(piece); });
    EXPECT_EQ(rest, "") << c.text;
    ASSERT_EQ(drawn.size(), c.pieces.size()) << c.text;
    for (size_t i = 0; i < drawn.size(); ++i) {
      EXPECT_EQ(drawn[i].text, c.pieces[i].text) << c.text;
      EXPECT_FLOAT_EQ(drawn[i].scale, c.pieces[i].scale) << c.text;
      EXPECT_FLOAT_EQ(drawn[i].x, c.pieces[i].x) << c.text;
      EXPECT_FLOAT_EQ(drawn[i].y, c.pieces[i].y) << c.text;
    }
  }
}

TEST_F(TextLayout, MeasuringKindDrawsNothingButStillHandsTheRestBack) {
  TTextRequest r;
  r.text = "Eins zwei drei vier";
  r.width = widthfor(12, r.text.size());
  r.left = 0;
  r.kind = 11;
  TTextPointer p;
  p.x = p.y = 5;
  int calls = 0;
  EXPECT_EQ(layouttext(r, p, [&](const TTextPiece&) { ++calls; }), ">drei vier");
  EXPECT_EQ(calls, 0);
}

// --- the sweep ------------------------------------------------------------------------------

struct Recorder : TTextSink {
  std::string out;  // "c" plain glyph, "[c]" disc, "{w}" box, "/" dimmed from here
  std::vector<std::string> boxes;
  void glyph(uint8_t c, bool marked) override {
    if (marked)
      out += "[" + std::to_string(c) + "]";
    else
      out += static_cast<char>(c);
  }
  void maskbox(bool marked, const std::string& covered) override {
    out += marked ? "{m}" : "{}";
    boxes.push_back(covered);
  }
  void dim() override { out += "/"; }
};

std::string sweep(const std::string& text, const std::string& mask = {}) {
  Recorder r;
  sweeptext(text, mask, r);
  return r.out;
}

TEST_F(TextLayout, FontSwitchesActSilentlyAndOnlyForBuiltFonts) {
  struct Case {
    std::string text, drawn;
    int font;
  };
  const std::vector<Case> cases = {
      {"a\x19" "3b", "ab", 3},
      {"a\x19" "0b", "ab", 0},
      {"a\x19xb", "ab", 2},       // a letter: nothing drawn, the font stays
      {"a\x19" "4b", "ab", 2},    // fonts 4 and 5 are never built
      {"a\x19" "9b", "ab", 2},    // no such font
      {"ab\x19", "ab", 2},        // a switch cut off at the end
      {"a#b\x19" "1c", "a", 1},   // hidden text still switches
  };
  for (const auto& c : cases) {
    ui::fonts().curfont = 2;
    EXPECT_EQ(sweep(c.text), c.drawn) << c.text;
    EXPECT_EQ(ui::fonts().curfont, c.font) << c.text;
  }
}

TEST_F(TextLayout, MarkedCharactersBecomeDiscsAndDimTheRest) {
  EXPECT_EQ(sweep("x\x18\x96yz"), "x[150]/yz");
  EXPECT_FLOAT_EQ(discfill(150), 0.5f);
  EXPECT_FLOAT_EQ(discfill(100), 0.0f);
  EXPECT_FLOAT_EQ(discfill(200), 1.0f);
  // A hidden marked character still ends the mark.
  EXPECT_EQ(sweep("x\x18#y"), "x/");
}

TEST_F(TextLayout, AHashHidesTheRest) { EXPECT_EQ(sweep("Punkte#123"), "Punkte"); }

TEST_F(TextLayout, EachRunOfTheMaskGivesOneBoxOverTheFollowingCharacters) {
  Recorder r;
  sweeptext("abcdefg", "  ## #", r);
  EXPECT_EQ(r.out, "abc{}def{}g");
  ASSERT_EQ(r.boxes.size(), 2u);
  // A run of n "#" covers the n characters after its first position.
  EXPECT_EQ(r.boxes[0], "de");
  EXPECT_EQ(r.boxes[1], "g");
  // The mask "~" puts no box anywhere.
  EXPECT_EQ(sweep("abc", "~"), "abc");
}

// --- colour ---------------------------------------------------------------------------------

TEST_F(TextLayout, ColoursFollowKindAndState) {
  TKVXOptions opt;
  opt.colours[TKVXOptions::textnormal] = {0.1f, 0.1f, 0.1f, 1.0f};
  opt.colours[TKVXOptions::textfocus] = {0.2f, 0.2f, 0.2f, 1.0f};
  opt.colours[TKVXOptions::textdisabled] = {0.3f, 0.3f, 0.3f, 0.5f};
  struct Case {
    uint8_t kind;
    int32_t state;
    float red, alpha;
  };
  const std::vector<Case> cases = {
      {0, 0, 0.1f, 0.8f}, {0, 1, 0.1f, 0.8f}, {1, 1, 0.2f, 0.8f}, {2, 2, 0.2f, 0.8f},
      {2, 0, 0.1f, 0.8f}, {2, 3, 0.3f, 0.4f}, {0, 3, 0.3f, 0.4f},
      {8, 0, 0.3f, 0.5f * 0.8f * 0.8f},  // glows take the disabled colour
  };
  for (const auto& c : cases) {
    const TTextColour col = textcolour(opt, c.kind, c.state, 0.8f, 0.0f, 0.25f, 0.0f);
    EXPECT_TRUE(col.drawn);
    EXPECT_FLOAT_EQ(col.rgba[0], c.red) << int(c.kind) << "/" << c.state;
    EXPECT_FLOAT_EQ(col.rgba[3], c.alpha) << int(c.kind) << "/" << c.state;
  }
  // Colours beyond 1.0 (the options' fallback writes 99) are clamped.
  opt.colours[TKVXOptions::textnormal] = {99.0f, 99.0f, 99.0f, 99.0f};
  EXPECT_FLOAT_EQ(textcolour(opt, 0, 0, 1.0f, 0.0f, 0.25f, 0.0f).rgba[3], 1.0f);
}

TEST_F(TextLayout, GlowsFollowTheHighlightStyle) {
  TKVXOptions opt;
  for (const uint8_t kind : {5, 8}) {
    opt.highlightstyle = 3;
    EXPECT_FALSE(textcolour(opt, kind, 0, 1.0f, 0.0f, 0.25f, 0.0f).drawn);
    opt.highlightstyle = 4;
    const auto slanted = textcolour(opt, kind, 0, 1.0f, 0.0f, 0.25f, 80.0f);
    EXPECT_EQ(slanted.effect, -4);
    EXPECT_FALSE(slanted.additive);
    EXPECT_FLOAT_EQ(slanted.lift, (-12.0f - 2.0f) * 0.25f / 497.0f);
    opt.highlightstyle = 1;
    const auto glow = textcolour(opt, kind, 0, 1.0f, 45.0f, 0.25f, 0.0f);
    EXPECT_TRUE(glow.additive);
    EXPECT_FALSE(glow.fonttexture);
  }
  // The pulsing glow at 45 degrees: sin(90) = 1.
  opt.highlightstyle = 1;
  EXPECT_FLOAT_EQ(textcolour(opt, 5, 0, 1.0f, 45.0f, 0.25f, 0.0f).rgba[3], 1.1f * 1.0f);
  EXPECT_TRUE(textcolour(opt, 2, 0, 1.0f, 0.0f, 0.25f, 0.0f).fonttexture);
}

// --- symbols of the framework font ------------------------------------------------------------

TEST_F(TextLayout, SymbolsComeFromTheirCellsAndAdvanceByTheirWidth) {
  EXPECT_TRUE(issymbol(1, false));
  EXPECT_TRUE(issymbol(137, false));
  EXPECT_TRUE(issymbol('A', true));
  EXPECT_FALSE(issymbol('A', false));
  EXPECT_FALSE(issymbol(31, false));

  // Icon 1 is character 141, glyph 109: column 13, row 7 - 6 from the bottom.
  const TSymbolQuad q = symbolquad(1, 0.25f, 0, 1.1f, 1.14f);
  EXPECT_EQ(q.glyph, 109);
  EXPECT_FLOAT_EQ(q.s0, 13 * 0.062f + 0.003f);
  EXPECT_FLOAT_EQ(q.t0, 1 * 0.12f + 0.034f);
  const float half = ui::textwidth("\x01") / 2.0f * 1.1f;
  EXPECT_FLOAT_EQ(q.before + q.after, 2.0f * q.z * half / 15.0f);
  // A fixed-width box goes back to where it began.
  const TSymbolQuad box = symbolquad(8, 0.25f, 500, 1.1f, 1.14f);
  EXPECT_NEAR(box.before + box.after, 0.0f, 1e-7f);
  EXPECT_FLOAT_EQ(box.w, 0.1f * box.z * 0.5f * 0.95f);
  // The bar is wide and flat and does not move on.
  const TSymbolQuad bar = symbolquad(5, 0.25f, 0, 1.1f, 1.14f);
  EXPECT_TRUE(bar.bar);
  EXPECT_FLOAT_EQ(bar.w, 0.84f * bar.z);
  EXPECT_FLOAT_EQ(bar.before + bar.after, 0.0f);
}

TEST_F(TextLayout, TheDiscRimStartsAtTheTopAndTurnsLeft) {
  const auto top = discrim(0, 1.0f, 1.0f, 0.0f, 0.0f, 1.0f);
  const auto quarter = discrim(25, 1.0f, 1.0f, 0.0f, 0.0f, 1.0f);
  const auto half = discrim(50, 1.0f, 1.0f, 0.0f, 0.0f, 1.0f);
  EXPECT_NEAR(top[1], 0.58f + 0.5f, 1e-5f);
  EXPECT_LT(quarter[0], top[0]);  // a quarter turn lies to the left
  EXPECT_NEAR(half[1], 0.58f - 0.5f, 1e-4f);
}

// --- outside text ------------------------------------------------------------------------------

TEST(PlainCaption, OutsideTextLosesEveryMarkup) {
  struct Case {
    std::string in, out;
  };
  const std::vector<Case> cases = {
      {"Jörg", "Jörg"},
      {"Anna-Lena 2", "Anna-Lena 2"},
      {"x!", "x!"},
      {"!Boss", "Boss"},
      {"!!>Al", "Al"},
      {">versteckt", "versteckt"},
      {"A#B", "AB"},
      {"a|b", "ab"},
      {"Max\x19" "9", "Max9"},
      {"Max\x1eSchwanz", "MaxSchwanz"},
      {"\x18\x96Kreis", "\x96Kreis"},
      {"Zeile\r\nzwei\t\x05", "Zeilezwei"},
      {"_", ""},
      {"@scon", ""},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(plaincaption(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace korvex
