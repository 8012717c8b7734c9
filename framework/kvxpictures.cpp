/*
 * Turns cell numbers of the element sheet into texture coordinates, sheetcell's result feeding
 * cellpoint, and keeps the list that ties texture names to files.
 */
#include "framework/kvxpictures.h"

namespace korvex {

TSheetCell sheetcell(int32_t n) {
  const int32_t column = n % 8, row = n / 8;
  TSheetCell c;
  c.cs = static_cast<float>(column) * 0.125f;
  c.ct = static_cast<float>(row) * 0.2f;
  c.cw = n == 1 ? 0.5f : 0.125f;
  c.ch = 0.2f;
  return c;
}

TTexPoint cellpoint(const TSheetCell& c, int f, int g, bool stretched, float w) {
  const float S = stretched ? (f ? 1.0f - 0.01f * w / 170.0f : 0.0f) : 0.99f * static_cast<float>(f);
  return {c.cs + 0.002f + 0.99f * S * c.cw, c.ct - 0.195f + 0.99f * 0.99f * static_cast<float>(g) * c.ch};
}

int32_t TCustomTextureList::find(int32_t name) const {
  for (int32_t i = 1; i <= count; ++i)
    if (names[static_cast<size_t>(i)] == name) return i;
  return 0;
}

int32_t TCustomTextureList::add() {
  count += 1;
  // Both arrays get count + 1 elements so that index count is valid: the first call leaves two and
  // returns 1.
  files.resize(static_cast<size_t>(count) + 1);
  names.resize(static_cast<size_t>(count) + 1, 0);
  return count;
}

}  // namespace korvex
