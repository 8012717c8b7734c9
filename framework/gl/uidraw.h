#pragma once
// Drawing of the bitmap fonts' glyphs and of the panel surfaces (nine-piece frames over an
// optional blur of what lies behind them). The font tables and text widths are in
// framework/ui.h, the geometry in framework/uigeometry.h.
#include <cstdint>

namespace korvex {
class TKVXApplication;
}

namespace ui {

// Loads the fonts (their textures through the texture list) and the surfaces; the first
// paint calls it once the GL context exists.
void loadfontsandsurfaces(korvex::TKVXApplication& app);
// surface[n] := the texture of the data folder's "korvex/surface<n>.bmp" for every file
// that exists (n = 0..11).
void loadsurfaces(korvex::TKVXApplication& app);

// One glyph of the current font at the current origin, which then moves on. Effects: 0
// plain, -1 a little inset, -3 a fading mirror image, -4 upright and leaning with a glow,
// -5 a short fading mirror image.
void drawglyph(korvex::TKVXApplication& app, int c, float alpha, int32_t effect, float size);

// A framed panel of surface `style` (0 chooses it from the panel; `mode` then carries the
// dialog number) at (x, y), width x height virtual units; depth 1 or 2 lifts or sinks it.
bool drawsurface(korvex::TKVXApplication& app, int32_t style, float cornerw, float cornerh, float x, float y,
                 float width, float height, float alpha, int32_t depth, int32_t mode);
// A blurred copy of the screen behind a panel, centred on the current origin.
void blurbehind(korvex::TKVXApplication& app, float x, float y, float width, float height, float alpha);
// Copies the back buffer at (x, y) (pixels, from the top), 10 pixels more each way but
// within the window, into the lower-left corner of the blur texture.
void grabscreen(korvex::TKVXApplication& app, int x, int y, int width, int height);

}  // namespace ui
