#pragma once
// The geometry of glyphs, panels (the nine-piece surfaces) and the blur behind panels,
// worked out without GL; the drawing code (framework/gl/uidraw.cpp) puts it on screen.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ui {

// GL units per virtual-screen unit in the panel plane (1 / 637).
inline constexpr float kUnit = 0.0015698588f;

// One glyph of the current font.
struct TGlyph {
  int32_t c = 0;          // the character drawn (a small capital is its upper-case form)
  bool smallcap = false;
  float s = 0.0f;         // the glyph's size factor
  float s0 = 0.0f, t0 = 0.0f, tw = 0.0f, th = 0.0f;  // texture window, its bottom row the glyph's foot
  float qw = 0.0f, qh = 0.0f;  // the quad (GL units)
  float dx = 0.0f, dy = 0.0f;  // the origin's shift before the quad, undone after it
  float advance = 0.0f;        // the origin's move to the next glyph
};
// The glyph of character c at `size` in the current font (`curfont`). Nothing for the
// line breaks 10 and 13 and for a font that was never built. In Rummy (and Gin Rummy) the
// cells are 0.062383033 high instead of 0.0625.
std::optional<TGlyph> glyphgeometry(int c, float size, bool rummy);
// How far right of the place a line of text at `scale` is drawn at its letters reach in the
// current font, in the dialogs' units (text space: 639 to a GL unit): the first letter's
// shift from the origin and every letter's advance, as the text drawing lays them side by
// side. The width measure (textwidth x 11.5 x scale) that the layouts use runs about a sixth
// shorter; this is what a reader sees. Markup pairs take no room; the framework font's
// symbols count as the width measure has them. `letterwidth` is the horizontal factor the
// letters are drawn with (narrower than 1 in wide windows).
float drawnwidth(const std::string& text, float scale, float letterwidth = 1.0f);
// Where the first of those letters begins, right of the place the text is drawn at: its
// glyph's shift less the larger text's move left (0 when a symbol or nothing comes first).
float drawnlead(const std::string& text, float scale, float letterwidth = 1.0f);

// What a panel's drawing needs to know about its dialog and the screen.
struct TSurfaceScene {
  float uiscale = 1.0f;   // the display scale
  double aspect = 4.0 / 3.0;  // the display aspect ratio
  int32_t quality = 3;    // the panels' quality: the 3-D detail option, 1..5
  int32_t glversion = 0;  // major x 10 + minor
  // The dialog of a style-0 panel: a side panel docked at the right edge (not dialog 43,
  // above 2, refx + refw > 800 and 400 < refx < 520), the framework's message dialog, and
  // the panels that reach 7 units higher (the game list and three further dialogs).
  bool sidepanel = false;
  bool messagedialog = false;
  bool tallpanel = false;
};

// How drawsurface draws one panel.
struct TSurfacePlan {
  int32_t style = 0;    // the surface style after the choice
  int32_t texture = 0;  // the surface picture drawn (0..11)
  float cornerw = 0.0f, cornerh = 0.0f;
  float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;  // the panel, virtual units
  float u = kUnit;
  float shiftx = 0.0f, shifty = 0.0f;  // a move of the drawing (GL units), undone at the end
  bool fontswitch = false;             // curfont := 2
  float slide = 0.0f;                  // the side panel's slide offset (virtual units)
  bool stretchmiddle = false;          // the middle takes a third of the texture
  bool blur = false;                   // the screen behind is blurred first
  float bx = 0.0f, by = 0.0f, bw = 0.0f, bh = 0.0f;  // the blur rectangle, cut to the screen
  bool centred = false;     // the origin is set to the panel's centre
  float depthshift = 0.0f;  // the drawing moves by (-d, d)
  int32_t passes = 1;
  float secondalpha = 1.0f;  // alpha factor of the second pass
};
// Style 0 chooses the style from the panel (mode then carries the dialog number).
TSurfacePlan plansurface(int32_t style, float cornerw, float cornerh, float x, float y, float width, float height,
                         float alpha, int32_t depth, int32_t mode, const TSurfaceScene& scene);

// The nine pieces as a 4 x 4 grid: x and y in GL units around the panel's centre (y up),
// with their texture coordinates. Corners keep their size; edges and middle stretch.
struct TNinePiece {
  std::array<float, 4> x{}, y{}, s{}, t{};
};
TNinePiece ninepiece(const TSurfacePlan& plan, double aspect);

// One step of the blur behind a panel: whether the screen is grabbed again first, the
// step's alpha and the texture window's spiral offset.
struct TBlurStep {
  bool grab = false;
  float alpha = 0.0f;
  float ds = 0.0f, dt = 0.0f;
};
std::vector<TBlurStep> blursteps(int32_t quality, float alpha);

}  // namespace ui
