#pragma once
// The framework's pictures: the element sheet, the panel surfaces, the backgrounds,
// logos and title pictures, all in one look: green baize, brass and warm ivory.
#include <memory>
#include <string>

#include "tools/artgen/canvas.h"

namespace artgen {

// Palette shared by every picture.
namespace palette {
inline const Rgb felt_dark = hex("#0b2f1c");
inline const Rgb felt = hex("#17502f");
inline const Rgb felt_light = hex("#2a7148");
inline const Rgb brass_dark = hex("#6d4f1a");
inline const Rgb brass = hex("#c7a24a");
inline const Rgb brass_light = hex("#f3dc93");
inline const Rgb ivory = hex("#f5efd9");
inline const Rgb ink = hex("#07130c");
inline const Rgb wood_dark = hex("#3a1d0f");
inline const Rgb wood = hex("#6b3a1f");
}  // namespace palette

// "elem.bmp": 8 x 5 cells of buttons, boxes, arrows, scroll and frame parts.
std::unique_ptr<Canvas> element_sheet();
// "surface<n>.bmp", n = 0..11: nine-piece panel frames.
std::unique_ptr<Canvas> surface(int n);
// "back.bmp": the backdrop behind the table and the loading screen.
std::unique_ptr<Canvas> backdrop();
// "logo.bmp": the emblem on panel tops and the loading screen.
std::unique_ptr<Canvas> emblem();
// "logo2.bmp": the colour band along the top of curved panels.
std::unique_ptr<Canvas> panel_band();
// "cm1.bmp": soft light that the reflection passes lay over the table.
std::unique_ptr<Canvas> reflection();
// "load0.jpg", "load1.jpg": the loading screen's picture and its bottom strip.
std::unique_ptr<Canvas> loading_picture();
std::unique_ptr<Canvas> loading_strip();
// "titel.bmp", "titel2.bmp": the title picture of the menu and a wide title banner.
std::unique_ptr<Canvas> title_picture();
std::unique_ptr<Canvas> title_banner();
// "detail.bmp": the level pictures of the picture selectors (6 levels in 3 x 2).
std::unique_ptr<Canvas> detail_strip();
// "border.bmp": marks the folder as the framework's picture folder.
std::unique_ptr<Canvas> folder_mark();

// The status badges of the in-game panel (square JPEGs for the picture folder): a
// medallion tinted `tint` with letters on it, the neutral one and the turn marker.
std::unique_ptr<Canvas> badge_letters(Rgb tint, const std::string& text);
std::unique_ptr<Canvas> badge_neutral();
std::unique_ptr<Canvas> badge_turn();

}  // namespace artgen
