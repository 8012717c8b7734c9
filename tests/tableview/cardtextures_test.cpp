// The card textures of a card-face style: which sheets and cells a style cuts (the style's
// own sheets, the suit pictures of style 2 for style 3, the short deck of the trick games),
// the back pictures by number, and the cutting itself: cell, orientation and the alpha of
// the mask, on a made-up sheet and on the generated sheets.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>

#include "core/central.h"
#include "framework/glutil.h"
#include "platform/sys/files.h"
#include "tableview/cardsheet.h"
#include "tableview/cardtextures.h"
#include "tableview/tableenv.h"

namespace {

const glu::TCardCut* find(const glu::TCardPlan& plan, int suit, int rank) {
  for (const auto& c : plan.cuts)
    if (c.suit == suit && c.rank == rank) return &c;
  return nullptr;
}

TEST(CardPlan, EachStyleCutsItsOwnSheetsAndShowsItsSuitPictures) {
  struct Case {
    int deck;
    const char* first;
    const char* second;
    const char* suit1;
  } const cases[] = {
      {0, "kb0.dat", "kbp.dat", "f11.jpg"},
      {1, "kb0.dat", "kbp.dat", "f11.jpg"},
      {2, "kb1.dat", "kbp1.dat", "f21.jpg"},  // the style's own second sheet exists
      {3, "kb2.dat", "kbp.dat", "f21.jpg"},   // "Deutsch": sheet 2, the suit pictures of style 2
  };
  for (const Case& c : cases) {
    const auto plan = glu::cardplan(c.deck, false, [](const std::string& f) { return f == "kbp1.dat"; });
    EXPECT_EQ(plan.firstsheet, c.first) << c.deck;
    EXPECT_EQ(plan.secondsheet, c.second) << c.deck;
    EXPECT_EQ(plan.jokersheet, "j0.dat");
    EXPECT_EQ(plan.suitpictures[0], c.suit1) << c.deck;
    EXPECT_EQ(plan.suitpictures[3].substr(2), "4.jpg");
  }
}

TEST(CardPlan, TheShortDeckCutsNoLowRanksAndNoJoker) {
  const auto shortplan = glu::cardplan(2, true, nullptr);
  EXPECT_EQ(shortplan.cuts.size(), 32u);
  for (const auto& c : shortplan.cuts) EXPECT_LE(c.rank, 8) << c.suit << " " << c.rank;
  const auto full = glu::cardplan(1, false, nullptr);
  EXPECT_EQ(full.cuts.size(), 32u + 20u + 1u);
  std::set<int> jokers;
  for (const auto& c : full.cuts)
    if (c.rank == 14) jokers.insert(c.suit);
  EXPECT_EQ(jokers, std::set<int>{1}) << "one joker, shared by the four suits";
}

TEST(CardPlan, CellsCountColumnsFromTheRightAndRowsFromTheTop) {
  const auto plan = glu::cardplan(1, false, nullptr);
  struct Case {
    int suit, rank, sheet, column, row;
  } const cases[] = {
      {1, 8, 0, 3, 0},   // the ace of clubs: right column, top row
      {4, 1, 0, 0, 7},   // the seven of diamonds: left column, bottom row
      {2, 4, 0, 2, 4},   // the jack of spades
      {3, 9, 1, 1, 4},   // the two of hearts on the second sheet
      {3, 13, 1, 1, 0},  // its six
      {1, 14, 2, 0, 0},  // the joker
  };
  for (const Case& c : cases) {
    const glu::TCardCut* cut = find(plan, c.suit, c.rank);
    ASSERT_NE(cut, nullptr) << c.suit << " " << c.rank;
    EXPECT_EQ(cut->sheet, c.sheet) << c.suit << " " << c.rank;
    EXPECT_EQ(cut->column, c.column) << c.suit << " " << c.rank;
    EXPECT_EQ(cut->row, c.row) << c.suit << " " << c.rank;
  }
}

TEST(CardPlan, BackNumberFiveUsesPictureFour) {
  EXPECT_EQ(glu::backpicture(5), "h4.jpg");
  EXPECT_EQ(glu::backreflection(5), "hr4.jpg");
  EXPECT_EQ(glu::backpicture(1), "h0.jpg");
}

// A sheet of 2 x 2 cells of 3 x 2 pixels, each cell one grey (10, 20, 30, 40 from the top
// left), its top row marked red in the first pixel. Rows are stored bottom first.
GLutil::Bitmap madesheet() {
  GLutil::Bitmap b;
  b.width = 6;
  b.height = 4;
  b.bgr.resize(6 * 4 * 3);
  for (int ytop = 0; ytop < 4; ++ytop)
    for (int x = 0; x < 6; ++x) {
      const int cell = (ytop / 2) * 2 + x / 3;
      uint8_t* p = &b.bgr[static_cast<size_t>(((3 - ytop) * 6 + x) * 3)];
      p[0] = p[1] = p[2] = static_cast<uint8_t>(10 * (cell + 1));
      if (ytop % 2 == 0 && x % 3 == 0) p[2] = 255;  // red in BGR order
    }
  return b;
}

TEST(CardCut, TheCellKeepsItsColoursItsOrientationAndTheMaskAlpha) {
  const GLutil::Bitmap sheet = madesheet();
  GLutil::Bitmap mask;
  mask.width = 3;
  mask.height = 2;
  mask.bgr.assign(3 * 2 * 3, 255);
  mask.bgr[0] = 0;  // the bottom left corner is clear
  const glu::TRgbaPicture p = glu::cutcell(sheet, 3, 2, 3, 2, &mask);  // the lower right cell
  ASSERT_EQ(p.width, 3);
  ASSERT_EQ(p.height, 2);
  auto px = [&](int x, int ybottom) { return &p.rgba[static_cast<size_t>((ybottom * 3 + x) * 4)]; };
  EXPECT_EQ(px(1, 0)[0], 40);
  EXPECT_EQ(px(1, 0)[3], 255);
  EXPECT_EQ(px(0, 0)[3], 0) << "the mask's clear corner";
  EXPECT_EQ(px(0, 1)[0], 255) << "the cell's top row is the picture's top";
  EXPECT_EQ(px(0, 1)[1], 40);
  EXPECT_EQ(px(0, 0)[0], 40);
  // Without a fitting mask the card is opaque; outside the sheet it is clear.
  const glu::TRgbaPicture q = glu::cutcell(sheet, 0, 0, 3, 2, nullptr);
  EXPECT_EQ(q.rgba[3], 255);
  EXPECT_EQ(q.rgba[0], 10);
  const glu::TRgbaPicture r = glu::cutcell(sheet, 5, 3, 3, 2, &mask);
  EXPECT_EQ(r.rgba[static_cast<size_t>((1 * 3 + 2) * 4 + 3)], 0);
}

TEST(CardCut, TheGeneratedSheetsOfAStyleAreCutForTheShortDeck) {
  const std::string folder = sys::data_folder() + "bilder/1/";
  ASSERT_TRUE(sys::file_exists(folder + "kb2.dat"));
  glu::TCutFaces& faces = glu::cutfaces();
  faces = {};
  glu::cutsheets(glu::cardplan(3, true, [&](const std::string& f) { return sys::file_exists(folder + f); }), folder);
  const auto sheet = GLutil::decodejpeg(*sys::read_file(folder + "kb2.dat"), "kb2.dat");
  const int cw = sheet.width / 4, ch = sheet.height / 8;
  for (int s = 1; s <= 4; ++s)
    for (int r = 1; r <= 14; ++r) {
      EXPECT_EQ(faces.cut[s][r], r <= 8) << s << " " << r;
      if (r > 8) {
        EXPECT_TRUE(faces.faces[s][r].rgba.empty()) << s << " " << r;
        continue;
      }
      const auto& f = faces.faces[s][r];
      ASSERT_EQ(f.width, cw);
      ASSERT_EQ(f.height, ch);
      // The middle pixel is the sheet's pixel of that cell; the corner is outside the outline.
      const int x = (4 - s) * cw + cw / 2, ytop = (8 - r) * ch + ch / 2;
      const uint8_t* want = &sheet.bgr[static_cast<size_t>(((sheet.height - 1 - ytop) * sheet.width + x) * 3)];
      const uint8_t* got = &f.rgba[static_cast<size_t>(((ch - 1 - ch / 2) * cw + cw / 2) * 4)];
      EXPECT_EQ(got[0], want[2]);
      EXPECT_EQ(got[2], want[0]);
      EXPECT_EQ(got[3], 255);
      EXPECT_LT(f.rgba[3], 128) << "the rounded corner is clear";
    }
}

// What the table shows of a face is the crop of its picture's width (the card sheet's
// texture coordinates). Every mark of every generated face must lie inside that crop, and
// the index in the top left corner must stand just inside it: a face cut at its edges reads
// "B" for the 8 and "<" for the King.
TEST(CardCut, EveryFaceShowsWholeInsideTheTablesCrop) {
  const std::string folder = sys::data_folder() + "bilder/3/";
  ASSERT_TRUE(sys::file_exists(folder + "kb1.dat"));
  struct Case {
    int game, deck;
  } const cases[] = {{central::gidschafkopf, 1}, {central::gidschafkopf, 2}, {central::gidschafkopf, 3},
                     {central::giddoppelkopf, 1}, {central::giddoppelkopf, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE("game " + std::to_string(c.game) + " deck " + std::to_string(c.deck));
    central::cg().gameid = uint8_t(c.game);
    glu::tableenv().facestyle = c.deck;
    glu::TSheetCard card;
    card.texture = glu::TSheetCard::face;
    float lo = 0, hi = 1;
    glu::texturecrop(card, lo, hi);
    glu::TCutFaces& faces = glu::cutfaces();
    faces = {};
    glu::cutsheets(glu::cardplan(c.deck, true, [&](const std::string& f) { return sys::file_exists(folder + f); }),
                   folder);
    for (int s = 1; s <= 4; ++s)
      for (int r = 1; r <= 8; ++r) {
        SCOPED_TRACE("suit " + std::to_string(s) + " rank " + std::to_string(r));
        const glu::TRgbaPicture& f = faces.faces[s][r];
        ASSERT_GT(f.width, 0);
        const auto px = [&](int x, int ytop) {
          return &f.rgba[static_cast<size_t>(((f.height - 1 - ytop) * f.width + x) * 4)];
        };
        // The face colour: taken at the top edge, in the middle of the crop.
        const uint8_t* ground = px(int((lo + hi) / 2 * f.width), f.height / 50);
        const uint8_t g0 = ground[0], g1 = ground[1], g2 = ground[2];
        const auto ink = [&](int x, int ytop) {
          const uint8_t* p = px(x, ytop);
          return p[3] == 255 && std::max({std::abs(p[0] - g0), std::abs(p[1] - g1), std::abs(p[2] - g2)}) > 60;
        };
        // Nothing outside the crop (two pixels of leeway for the picture's compression).
        const int left = int(lo * f.width) - 2, right = int(hi * f.width) + 2;
        int outside = 0;
        for (int y = 0; y < f.height; ++y)
          for (int x = 0; x < f.width; ++x)
            if ((x < left || x > right) && ink(x, y)) ++outside;
        EXPECT_EQ(outside, 0);
        // The index: ink in the top left corner of the crop.
        int index = 0;
        const int x0 = int(lo * f.width) + 6, x1 = x0 + int((hi - lo) * f.width * 0.3);
        for (int y = int(f.height * 0.07); y < int(f.height * 0.26); ++y)
          for (int x = x0; x < x1; ++x) index += ink(x, y) ? 1 : 0;
        EXPECT_GT(index, 60);
      }
  }
  central::cg().gameid = 0;
  glu::tableenv() = glu::TTableEnv{};
}

}  // namespace
