// The element drawing's decisions without GL: which picture a label or button shows, the
// symbol labels, the wrapping of text lines, group frames, the arrows of lists, the cells of
// a score table (header, footer, the spill of a hovered cell) and the shown part of a text
// field.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "framework/korvex.h"
#include "framework/kvxelementlayout.h"
#include "framework/kvxlife.h"
#include "framework/ui.h"
#include "tests/framework/fwtest.h"

namespace {

using korvex::TGridText;
using korvex::TKVXElement;

class ElementLayout : public fwtest::Framework {
 protected:
  void SetUp() override {
    Framework::SetUp();
    // Every glyph a tenth of a cell wide, so that widths are easy to foresee.
    for (auto& w : ui::fonts().fontwidth[2]) w = 50;
    ui::fonts().curfont = 2;
  }
};

TEST_F(ElementLayout, PictureOfLabelsAndButtonsByTypeStyleAndCaption) {
  const struct {
    uint8_t type, style;
    const char* caption;
    int32_t picture;
  } cases[] = {
      {korvex::et_label, 0, "Text", 1},    {korvex::et_label, 5, "Text", 0},   {korvex::et_label, 21, "", 32},
      {korvex::et_button, 8, "Weiter", korvex::kMarkerOnly}, {korvex::et_button, 11, "", korvex::kMarkerOnly},
      {korvex::et_button, 2, "", 19},      {korvex::et_button, 4, "", 18},     {korvex::et_button, 13, "", 17},
      {korvex::et_button, 6, "", 16},      {korvex::et_button, 12, "?", 21},   {korvex::et_button, 12, " ", 21},
      {korvex::et_button, 12, "3", 0},     {korvex::et_button, 26, "", 5},     {korvex::et_button, 27, "", 34},
      {korvex::et_button, 29, "", 11},     {korvex::et_button, 0, "", 44},     {korvex::et_button, 30, "", 44},
  };
  // The slots as the framework's texture loading fills them.
  app().labelpic = 1;
  app().elementpic = 0;
  app().elempics = {6, 7, 26, 27, 24, 25, 8, 9, 5, 12, 13, 21, 32, 33, 35, 36, 34, 10, 11, 0, 5};
  app().stylecells = {19, 18, 17, 19, 16};
  for (const auto& c : cases) {
    TKVXElement el;
    el.type = c.type;
    el.style = c.style;
    el.texture = 44;
    EXPECT_EQ(korvex::elementpicture(app(), el, c.caption), c.picture)
        << int(c.type) << "/" << int(c.style) << " '" << c.caption << "'";
  }
  // The drawing reads the slots: an application that changes one changes the look.
  app().elempics[16] = 77;
  TKVXElement gear;
  gear.type = korvex::et_button;
  gear.style = 27;
  EXPECT_EQ(korvex::elementpicture(app(), gear, ""), 77);
}

TEST_F(ElementLayout, SymbolLabelsShowTheSymbolOfTheirNumber) {
  const float u = 1.0f;
  const struct {
    const char* caption;
    std::string text;
  } cases[] = {{"1", "\x14"}, {"3", "\x16"}, {"4", "\x17"}, {"?", ""}, {" ", ""}, {"G", "G"}, {"x", ""}, {"300", ""}};
  for (const auto& c : cases) EXPECT_EQ(korvex::symbollabel(c.caption, 100, 50, u, false).text, c.text) << c.caption;
  // The suits sit one unit lower than the anchor's general correction; in Skat four higher.
  const korvex::TSymbolLabel heart = korvex::symbollabel("3", 100, 50, u, false);
  EXPECT_FLOAT_EQ(heart.ty, 50 - 2 + 1);
  EXPECT_FLOAT_EQ(heart.tx, 100 - 3 + 5 - 5);
  EXPECT_FLOAT_EQ(korvex::symbollabel("3", 100, 50, u, true).ty, 50 - 2 - 4 + 1);
}

TEST_F(ElementLayout, LowLabelsAreCentredLowButtonsStartAtTheirAnchor) {
  const float u = app().uiscale();
  const auto centre = [&](const std::string& t) {
    return 100 + 2.5f / u - 5 / u + static_cast<float>(std::nearbyint(70 - ui::textwidth(t) * 6.23));
  };
  const struct {
    const char* name;
    uint8_t type;
    int32_t height;
    const char* caption;
    std::string text;
    float x, y;
    bool drawn;
  } cases[] = {
      {"low label", korvex::et_label, 30, "Punkte", "Punkte", centre("Punkte"), 50, true},
      {"low label with !", korvex::et_label, 30, "!Punkte", "Punkte", centre("Punkte"), 50, true},
      {"low button", korvex::et_button, 30, "Punkte", "Punkte", 100 - 2 / u, 55, true},
      {"low button with !", korvex::et_button, 30, "!Punkte", "Punkte", centre("Punkte"), 50, true},
      {"tall button", korvex::et_button, 40, "Punkte", "Punkte", centre("Punkte"), 50, true},
      {"question mark", korvex::et_button, 30, "?", "?", 100, 50, false},
  };
  for (const auto& c : cases) {
    TKVXElement el;
    el.type = c.type;
    el.height = c.height;
    el.width = 140;
    el.scale = 1.0f;
    const korvex::TCaptionPlace p = korvex::captionplace(app(), el, c.caption, 100, 50);
    EXPECT_EQ(p.drawn, c.drawn) << c.name;
    if (!c.drawn) continue;
    EXPECT_EQ(p.text, c.text) << c.name;
    EXPECT_FLOAT_EQ(p.x, c.x) << c.name;
    EXPECT_FLOAT_EQ(p.y, c.y) << c.name;
  }
}

TEST_F(ElementLayout, TextLinesWrapAtBlanksAndBreakAtCarriageReturns) {
  using korvex::wraplines;
  using V = std::vector<std::string>;
  const struct {
    const char* name;
    std::string text;
    int32_t wrapwidth;
    bool oneline;
    V lines;
  } cases[] = {
      {"fits", "Kurz", 122, false, {"Kurz"}},
      {"blank", "eins zwei drei", 11, false, {"eins ", "zwei ", "drei"}},  // 9 characters a line
      {"CR", "Erste\rZweite", 122, false, {"Erste\r", "Zweite"}},
      {"CR beyond the line", "abc def\rg", 6, false, {"abc ", "def\r", "g"}},
      {"no blank", "abcdefghij", 6, false, {"abcde", "fghij"}},
      {"not before $", "a $b c", 6, false, {"a $b ", "c"}},
      {"one line", "eins zwei drei", 11, true, {"eins zwei drei"}},
      {"empty", "", 100, false, {}},
      {"no width", "abc", 0, false, {"a", "b", "c"}},
  };
  for (const auto& c : cases) EXPECT_EQ(wraplines(c.text, c.wrapwidth, c.oneline), c.lines) << c.name;
}

TEST_F(ElementLayout, GroupFramesAndListArrows) {
  EXPECT_EQ(korvex::groupheight(0), 150);
  EXPECT_EQ(korvex::groupheight(1), 150);
  EXPECT_EQ(korvex::groupheight(2), 2);
  EXPECT_EQ(korvex::groupstyle(300, 10), 3);
  EXPECT_EQ(korvex::groupstyle(300, 16), 4);  // the caption would not fit
  EXPECT_EQ(korvex::groupstyle(240, 2), 4);
  TKVXElement list;
  list.rows = 4;
  list.rowcount = 4;
  EXPECT_FALSE(korvex::listscrolls(list));
  list.rowcount = 5;
  EXPECT_TRUE(korvex::listscrolls(list));
  list.height = 158;
  EXPECT_EQ(korvex::vbarthumb(list), 80);  // (158 - 58) x 4 / 5
}

TEST_F(ElementLayout, APictureSelectorCutsItsPictureFromTheStrip) {
  const struct {
    int32_t top, count;
    float s0, s1;
    int32_t row;
  } cases[] = {
      {6, 8, 0.25f, 0.5f, 1},  // the lower strip row holds pictures 5..8
      {2, 8, 0.25f, 0.5f, 2},  // the upper one 1..4
      {5, 8, 0.0f, 0.25f, 1},
      {3, 4, 0.5f, 0.75f, 0},  // fewer than six: one row
      {9, 4, 0.75f, 1.0f, 0},  // a value beyond the strip shows its last picture
  };
  for (const auto& c : cases) {
    const korvex::TStripCell cell = korvex::stripcell(c.top, c.count);
    EXPECT_FLOAT_EQ(cell.s0, c.s0) << c.top << "/" << c.count;
    EXPECT_FLOAT_EQ(cell.s1, c.s1) << c.top << "/" << c.count;
    EXPECT_EQ(cell.row, c.row) << c.top << "/" << c.count;
  }
}

TEST_F(ElementLayout, ATextFieldShowsWhatFitsFromItsFirstCharacter) {
  // Each character is 0.5 x 1.65 / 1.09 x 0.87 x 0.86 x 0.8096 x 1.03 x 1.22 units wide.
  const float one = ui::textwidth("a");
  const auto field = [&](int32_t chars) { return static_cast<int32_t>((chars * one * 11.5f + 18.5f) / 0.92f); };
  const struct {
    const char* name;
    std::string caption;
    int32_t top, visible, wrap;
    std::string part;
    bool cut;
    int32_t topafter;
  } cases[] = {
      {"fits", "Hans", 0, 20, field(10), "Hans", false, 0},
      {"too many characters", "Johann Sebastian", 0, 6, field(10), "Johann", true, 0},
      {"too wide", "Johann Sebastian", 0, 20, field(10), "Johann Seb", true, 0},
      {"scrolled", "Johann Sebastian", 7, 20, field(12), "Sebastian", false, 7},
      {"top beyond the end", "Hans", 9, 20, field(10), "", false, 4},
  };
  for (const auto& c : cases) {
    const korvex::TFieldPart f = korvex::fieldpart(c.caption, c.top, c.visible, c.wrap);
    EXPECT_EQ(f.part, c.part) << c.name;
    EXPECT_EQ(f.cut, c.cut) << c.name;
    EXPECT_EQ(f.topindex, c.topafter) << c.name;
  }
}

// --- score tables -------------------------------------------------------------------------------

class ScoreTable : public ElementLayout {
 protected:
  void SetUp() override {
    ElementLayout::SetUp();
    d_ = plaindialog();
    list_ = app().addelement(korvex::et_multilist, 20, 40, "", 300, 158, 3, 1.0f);
    app().element(d_, list_).wrapwidth = 623;
    app().element(d_, list_).rows = 4;
  }
  void fill(int rows) {
    for (const char* h : {"Name", "Spiele", "Punkte"}) app().addstring(list_, h, 0);
    for (int r = 1; r <= rows; ++r)
      for (int c = 1; c <= 3; ++c) app().addstring(list_, "r" + std::to_string(r) + "c" + std::to_string(c), 0);
    for (const char* f : {"Summe", "9", "42"}) app().addstring(list_, f, 0);
  }
  std::vector<TGridText> cells(korvex::TTextPointer p = {}) { return korvex::gridtexts(app(), d_, list_, 120, 140, p); }
  // The cells that show text of list string n.
  static std::vector<TGridText> of(const std::vector<TGridText>& all, int32_t n) {
    std::vector<TGridText> out;
    for (const auto& g : all)
      if (g.string == n) out.push_back(g);
    return out;
  }
  int32_t d_ = 0, list_ = 0;
};

TEST_F(ScoreTable, KeepsItsHeaderOnTopAndItsFooterOnTheBottomLine) {
  fill(10);
  const int32_t height = app().element(d_, list_).height;
  for (const int16_t top : {0, 3}) {
    app().element(d_, list_).TopIndex = top;
    const auto all = cells();
    // Header: strings 1..3 on the top row, drawn in font 0 through the inline switches.
    const auto name = of(all, 1);
    ASSERT_EQ(name.size(), 1u) << top;
    EXPECT_EQ(name[0].row, 0);
    EXPECT_EQ(name[0].text, ui::imagecode(0) + "Name" + ui::imagecode(2));
    // Footer: the last three strings on the list's bottom line.
    const int32_t count = app().element(d_, list_).Stringscount;
    for (int32_t n = count - 2; n <= count; ++n) {
      const auto f = of(all, n);
      ASSERT_EQ(f.size(), 1u) << n;
      EXPECT_EQ(f[0].row, -1);
      EXPECT_FLOAT_EQ(f[0].y, 140.0f + height);
    }
    // The body starts TopIndex rows down and stays above the footer.
    const auto first = of(all, 4 + 3 * top);
    ASSERT_EQ(first.size(), 1u) << top;
    EXPECT_EQ(first[0].row, 1);
    EXPECT_EQ(first[0].text, "r" + std::to_string(top + 1) + "c1");
    EXPECT_TRUE(of(all, 3 + 3 * top).empty() || top == 0);
    for (const auto& g : all) {
      if (g.row <= 0) continue;
      EXPECT_LT(g.y + 21, 140.0f + height) << g.text;
    }
  }
}

TEST_F(ScoreTable, AHoveredCutCellSpillsIntoTheRowsBelow) {
  fill(4);
  const std::string longname = "Bernhard Maximilian Obermaier-Huber von Tegernsee";
  app().writeliststring(longname, d_, 4, list_);  // row 1, column 1
  app().element(d_, list_).width = 140;           // narrow: the long name does not fit

  // The pointer elsewhere: the cell is cut (drawtext adds ".."), the rows below keep theirs.
  korvex::TTextPointer away;
  auto all = cells(away);
  ASSERT_EQ(of(all, 4).size(), 1u);
  EXPECT_EQ(of(all, 7).size(), 1u);
  EXPECT_EQ(of(all, 0).size(), 0u);

  // The pointer on the cell: its rest goes on below, and that column's cells there stay empty.
  const TGridText cell = of(all, 4)[0];
  korvex::TTextPointer on;
  on.x = static_cast<int32_t>(cell.x) + 5;
  on.y = static_cast<int32_t>(cell.y) + 5;
  all = cells(on);
  const auto spill = of(all, 0);
  ASSERT_GE(spill.size(), 2u);
  EXPECT_EQ(spill[0].kind, 5);  // the glow first, then the text
  EXPECT_EQ(spill[1].kind, 2);
  EXPECT_EQ(spill[1].row, 2);
  EXPECT_EQ(spill[1].column, 1);
  EXPECT_FLOAT_EQ(spill[1].x, cell.x);
  EXPECT_GT(spill[1].y, cell.y);
  EXPECT_TRUE(spill[1].reveal);
  EXPECT_NE(longname.find(spill[1].text), std::string::npos);
  EXPECT_NE(spill[1].text.substr(0, 1), ">");
  EXPECT_TRUE(of(all, 7).empty());       // row 2, column 1: under the spill
  EXPECT_EQ(of(all, 8).size(), 1u);      // row 2, column 2: as before
  for (const auto& g : spill) EXPECT_LE(g.row + 1, app().element(d_, list_).rows);
}

TEST_F(ScoreTable, AWideListDimsTheRowsFromTheOneItsDataTextNames) {
  fill(4);
  TKVXElement& l = app().element(d_, list_);
  l.texture = -7;
  l.wrapwidth = 0;
  app().setdatatext(d_, list_, "x3");
  for (const int16_t top : {0, 1}) {
    l.TopIndex = top;
    for (const auto& g : cells()) {
      if (g.row < 1) continue;
      EXPECT_FLOAT_EQ(g.alpha, g.row >= 3 - top ? 0.5f : 1.0f) << g.text << " top " << top;
    }
  }
}

TEST_F(ScoreTable, GameOffsetsFollowTheRunningGameButNotTheHelpDialog) {
  app().currentlook = [] {
    korvex::TGameLook look;  // Schafkopf's
    look.scaledpanelshift = true;
    look.panelnudge = korvex::TGameLook::Nudge::rowone;
    return look;
  };
  const int32_t expected = static_cast<int32_t>(std::nearbyint(app().uiscale() * 8));
  EXPECT_EQ(ui::panelshift(app()), expected);
  int32_t x = 100;
  ui::panelnudge(app(), x, 1);
  EXPECT_EQ(x, 112);
  const int32_t help = app().createdialog(0, 0, 300, 300, 1, "Hilfe", 0, 0, "", 1.0f);
  app().dialog(help).visible = 1;
  app().curdialog = help;
  EXPECT_EQ(ui::panelshift(app()), 0);
  x = 100;
  ui::panelnudge(app(), x, 1);
  EXPECT_EQ(x, 100);
}

// A game list's header: the even seats' names ("!^") stand in the row of the others and
// without the "|" under them while they do not run into their neighbours; raised half a row
// with the "|" where they would.
TEST_F(ElementLayout, AnEvenSeatsNameIsRaisedOnlyWhereTheNamesMeet) {
  const struct {
    const char* name;
    std::string left, raised;
    bool up;
  } cases[] = {
      {"short names", "!Anna", "!^Bert", false},
      {"long names", "!" + std::string(60, 'A'), "!^" + std::string(60, 'B'), true},
      {"a long name beside", "!" + std::string(110, 'A'), "!^Bert", true},
  };
  for (const auto& c : cases) {
    const int32_t d = plaindialog();
    const int32_t list = app().addelement(korvex::et_multilist, 20, 40, "", 500, 158, 5, 1.0f);
    app().element(d, list).rows = 4;
    for (const std::string& cell : {std::string("!"), c.left, c.raised, std::string("!Carl"), std::string("!")})
      app().addstring(list, cell, 0);
    const auto all = korvex::gridtexts(app(), d, list, 120, 140, {});
    float lefty = 0, raisedy = 0;
    int bars = 0;
    for (const auto& g : all) {
      if (g.string == 2) lefty = g.y;
      if (g.string == 3 && g.text != "|") raisedy = g.y;
      if (g.text == "|") ++bars;
    }
    EXPECT_EQ(raisedy < lefty, c.up) << c.name;
    EXPECT_EQ(bars, c.up ? 1 : 0) << c.name;
  }
}

}  // namespace
