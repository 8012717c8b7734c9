#pragma once
// Picture numbers and the texture list, without GL.
//
// Wherever a drawing call takes a picture, the number means: 0..39 a cell of the element
// sheet ("elem.bmp", 8 columns x 5 rows), 40 and more a GL texture name, negative an
// untextured quad (-1 dark, -2 white highlight, -3 white, -4 caret bar, -5 white). Loaded
// pictures never get a name below 40, so names 1..39 stay free for the cell numbers.
#include <cstdint>
#include <string>
#include <vector>

namespace korvex {

inline constexpr int32_t kFirstTextureName = 40;
inline constexpr int32_t kSheetCells = 40;

// Untextured quads of drawsprite and drawthumb.
enum : int32_t {
  pic_dark = -1,       // shaded in the element-background colour (drawthumb: dark)
  pic_highlight = -2,  // white highlight (drawthumb: blue)
  pic_white = -3,
  pic_caret = -4,      // the caret: a bar a tenth of the box wide
  pic_white2 = -5,
};

// A cell of the element sheet: origin (cs, ct) and size (cw, ch) in texture coordinates.
struct TSheetCell {
  float cs = 0.0f, ct = 0.0f, cw = 1.0f, ch = 1.0f;
};
// Cell n: column n mod 8, row n div 8 (both truncated toward zero), 0.125 x 0.2; cell 1
// is four columns wide.
TSheetCell sheetcell(int32_t n);

// The texture point a cell quad shows at its corner (f, g), f 0 left / 1 right, g 0
// bottom / 1 top. The quad's band starts 0.195 below the cell's row origin: row 0 shows
// the top fifth of the sheet (through the texture's repeat), rows 1..4 the fifths from
// the bottom up. With `stretched` (the label picture) the right edge reaches further in
// for wide quads of width `w`.
struct TTexPoint {
  float s = 0.0f, t = 0.0f;
};
TTexPoint cellpoint(const TSheetCell& c, int f, int g, bool stretched, float w);

// The textures loaded by file name: entries 1..count tie a GL texture name to the file
// last loaded into it (element 0 of both arrays stays empty). Entries are never removed.
struct TCustomTextureList {
  std::vector<std::string> files = std::vector<std::string>(1);
  std::vector<int32_t> names = std::vector<int32_t>(1, 0);
  int32_t count = 0;

  // The first entry whose texture name is `name`, 0 when none.
  int32_t find(int32_t name) const;
  // A new last entry (no file, name 0); its number.
  int32_t add();
};

}  // namespace korvex
