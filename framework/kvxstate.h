#pragma once
// What the framework keeps beside its application object, in one record: the bitmap fonts
// and panel surfaces the text measuring and drawing read, the projection and lights the
// window sets up, the clock the tests stop, and the table view's hand-ins (it sits above
// the framework). The free functions that measure texts and lay out dialogs have no
// application at hand, so kvx() reaches the record; reset_for_test() (kvxlife.h) gives it
// back as the program starts.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace ui {

inline constexpr int kFonts = 6;
// Texture names of the twelve panel surfaces ("surface0.bmp".."surface11.bmp"), 0 none.
inline constexpr int kSurfaces = 12;

// The bitmap fonts 0..5 (4 and 5 are never built) as the program starts: widths 0, no
// textures, no surfaces.
struct TFonts {
  int32_t curfont = 0;  // the font textwidth and the glyph drawing use, 0..5
  std::array<std::array<int16_t, 256>, kFonts> fontwidth{};
  std::array<int32_t, kFonts> fonttex{-1, -1, -1, -1, -1, -1};  // texture of each font, -1 none
  std::array<std::string, kFonts> fontname{"font1", "font2", "font2", "font3", "", ""};
  std::array<uint8_t, kFonts> smallcaps{1, 0, 0, 1, 0, 0};
  std::array<float, kFonts> fontscale{0.96f, 1.0f, 1.0f, 0.89f, 0.0f, 0.0f};
  std::array<float, kFonts> fontsize{0.93104f, 0.8096f, 0.8096f, 0.89056f, 0.0f, 0.0f};
  std::array<float, kFonts> fontspacing{0.15f, 0.03f, 0.03f, 0.06f, 0.0f, 0.0f};
  std::array<int32_t, kFonts> fontcolour{65535, 255, 0, 0, 0, 0};  // 255 red, anything else white
  std::array<float, kFonts> fontlift{-1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
  std::array<int32_t, kSurfaces> surface{};
  // The text drawing's overall scale, which every measured width is multiplied by.
  float textscale = 1.0f;
  // Loads the texture of a font by its file name (e.g. "font2"); the drawing library sets
  // it. While it is empty, building a font reads only its widths.
  std::function<int32_t(const std::string& fontname)> fonttextureloader;
};

}  // namespace ui

namespace korvex {

// A light as the window sets it up.
struct TKVXLight {
  std::array<float, 4> position{}, diffuse{}, specular{}, ambient{};
  std::array<float, 3> spotdirection{};
  float spotcutoff = 180.0f;  // 180: no spot
  float spotexponent = 0.0f;
};

struct TKVXState {
  ui::TFonts fonts;
  // Projection and lights.
  double projaspect = 4.0 / 3.0;                // the projection's aspect ratio
  std::array<int32_t, 4> viewportrect{};        // x, y, width, height
  float fieldofview = 47.0f;                    // degrees; the projection uses three quarters of it
  uint8_t blendingoff = 0;                      // the GL blend choice is not the first
  TKVXLight light0, light1;
  // The clock: stopped at `clocktime` while `clockfaked` (kvxclock.h).
  bool clockfaked = false;
  uint64_t clocktime = 0;
  // The table view's mode and scene passes, handed in when it is wired (glneighbours.h).
  std::function<int()> tablemode;
  std::function<void(int, int, int, int)> tablescene;
  // The top of the player's hand in window pixels (negative: no cards), which a meld game's
  // result box keeps above (kvxboxplace.h); handed in by the program.
  std::function<double()> handtop;
};

TKVXState& kvx();

}  // namespace korvex

namespace ui {
inline TFonts& fonts() { return korvex::kvx().fonts; }
}  // namespace ui
