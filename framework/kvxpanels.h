#pragma once
// The shapes of the panels behind dialogs and the card table's boxes, computed without GL:
// the rounded panel (a filled outline with rounded corners and bands of rim, edge line and
// shadow around it) and the curved page (strips that bend like a page). framework/gl draws
// them (TKVXApplication::drawpanel, drawcurvedpanel).
//
// Coordinates are GL units at the panel's origin, y upwards.
#include <array>
#include <cstdint>
#include <vector>

namespace korvex {

using TRgba = std::array<float, 4>;

struct TPanelPoint {
  float x = 0.0f, y = 0.0f;
  TRgba rgba{};
  float u = 0.0f, v = 0.0f;  // texture coordinates of a textured piece
};

enum class TPanelPrim : uint8_t { polygon, trianglestrip, quadstrip, quad };

struct TPanelPiece {
  TPanelPrim prim = TPanelPrim::polygon;
  int32_t texture = 0;  // GL texture name; 0 untextured
  float shiftx = 0.0f, shifty = 0.0f;  // drawn at the origin moved by this (and moved back)
  std::vector<TPanelPoint> points;
};

struct TPanelShape {
  // The origin moves by this before the pieces are drawn, and stays there.
  float shiftx = 0.0f, shifty = 0.0f;
  std::vector<TPanelPiece> pieces;
  int32_t segments = 0;  // rounded: points per corner - 1; curved: rows per strip - 1
  bool large = false;    // rounded: the large kind with its shadow band
  bool tall = false;     // curved: the page reaches down the whole screen and bends
};

// What a panel's look depends on.
struct TPanelLook {
  std::array<TRgba, 4> border{};  // border colours 1..4
  int32_t detail3d = 3;           // 1..5
  double aspect = 4.0 / 3.0;      // the screen's aspect ratio
  float cornerwide = 1.0f;        // the aspect values (0.86, 0.92, 1.0) and (0.78, 0.85, 1.0)
  float cornernarrow = 1.0f;
  int32_t logo = 0, logo2 = 0;    // the two logo textures, 0 when not loaded
};

// The rounded panel of width x height virtual units with corner value `corner`. `narrow`:
// the panel lies right of the screen's middle, and a tall wide one is drawn narrower and
// further right.
TPanelShape roundedpanel(const TPanelLook& look, int32_t width, int32_t height, int32_t corner, float alpha,
                         bool compact, bool narrow);
// The curved page; mode 1 is the short page drawn for a panel, otherwise a page shorter
// than 361 units stays short and a higher one reaches down from y to the screen's foot.
TPanelShape curvedpanel(const TPanelLook& look, int32_t mode, int32_t y, int32_t width, int32_t height, float alpha);

}  // namespace korvex
