#pragma once
// Bitmap fonts: the glyph widths from "f.cwi" and the width of a text line; and the list
// offsets of the dialog drawing that depend on the running game.
//
// A font is a 16 x 16 grid of the 256 cp1252 characters; all fonts share one width file
// "f.cwi" of six blocks (fonts 0..5) of 256 little-endian 16-bit widths, in hundredths of
// a grid cell. Fonts 4 and 5 are never built. Drawing the glyphs belongs to the drawing
// library, which fills the font textures through `fonttextureloader`.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "framework/kvxstate.h"

namespace korvex {
class TKVXApplication;
}

namespace ui {

inline constexpr size_t kWidthFileSize = 3072;

// The fonts' tables, the surfaces, the text scale and the texture loader are ui::fonts()
// (framework/kvxstate.h).

// curfont := k; reads "f.cwi" (the user folder's copy, copied there from the data folder's
// "korvex/f.cwi" when missing) and takes block k as the widths of font k; loads its texture.
// A missing or damaged width file leaves the widths as they are and is logged.
void buildfont(int k);
// Fonts 0, 1 and 3; font 2 shares the widths and the texture of font 1.
void buildfonts();
// Width of a text line in the current font, in the dialog renderer's units; with hidden,
// every character counts as "*".
float textwidth(const std::string& text, bool hidden = false);
// The markup that switches the text drawing to font n: character 25 and n's digits.
std::string imagecode(int n);
// The character that shows icon `code`; codes without an icon are returned unchanged.
int iconglyph(int code);

// Offsets of the list drawing that depend on the running game, and the Blackjack game list
// (the help dialog "Hilfe", while it shows or fades, turns them off).
//
// The extra width of list cells: Skat, Doppelkopf and Schafkopf round(uiscale x 8), Poker
// 200, Blackjack 30, others 0.
int32_t panelshift(const korvex::TKVXApplication& app);
// A list column's x by game (`row` is the column number); answers `row`.
int32_t panelnudge(const korvex::TKVXApplication& app, int32_t& value, int32_t row);
// The game-list dialog is shown and current while Blackjack runs.
bool isbjgamelist(const korvex::TKVXApplication& app);

}  // namespace ui
