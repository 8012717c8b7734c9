#pragma once
// The framework's options record (`appopt`): what its settings and graphics dialogs hold,
// kept where the renderer, the display code and the element code read it.
#include <array>
#include <cstdint>
#include <string>

#include "framework/kvxlife.h"

namespace korvex {

struct TKVXOptions {
  // Developer toggles (the developer keys flip them).
  uint8_t showfps = 0;
  uint8_t wireframe = 0;  // a second, wireframe drawing pass
  uint8_t wireonly = 0;   // the wireframe pass only
  uint8_t extra1 = 0, extra2 = 0, extra3 = 0;
  int32_t cycle = 0;  // 0..3
  uint8_t lightoff = 0;
  uint8_t extra4 = 0, extra5 = 0;
  uint8_t keeprunning = 0;   // an inactive window counts as active
  uint8_t keeprunning2 = 0;  // keeps drawing while inactive

  // Minimal drawing: only every 200th frame is drawn and text lookups answer empty.
  uint8_t minimaldrawing = 0;

  // Aspect state: the aspect class of the window (one of five) and its ratio.
  uint8_t mode169 = 0;
  uint8_t mode1610 = 0;
  uint8_t mode43 = 1;
  uint8_t mode54 = 0;
  uint8_t modefree = 0;
  uint8_t freesubmode = 0;  // sub-mode of the free aspect class
  float aspect = 4.0f / 3.0f;
  std::array<int32_t, 3> border{2, 1, 0};

  std::array<TKVXRamp, kRampCount> ramps{};

  // Display.
  uint8_t fullscreen = 0;
  int32_t windowsize = 9;  // entry of the window-size list, 1..27
  int32_t fullmode = 0;    // full-screen mode number, 1..count of the mode list (0 none)
  int32_t texturedetail = 2;
  int32_t detail3d = 2;  // 1..5; also the quality of the panels (blur behind, passes, surfaces)
  // GL choices of the settings dialog (1 = the first choice of each list).
  int32_t glcull = 1, gldepth = 1, glcolormaterial = 1, glmaterial = 1, glblend = 1, glstencil = 1,
          gl16 = 1;
  int32_t winwidth = 0, winheight = 0, winleft = 0, wintop = 0;
  std::string fontname = "DejaVu Sans";  // kDefaultFontName
  std::string kvxfolder;  // the framework's pictures and fonts
  int32_t glversion = 0;  // major x 10 + minor

  // Hover hints are shown.
  uint8_t hints = 1;

  // Looks of texts, chosen in the settings dialog: the highlight style of glowing texts
  // (1 "Shining", 2 "Shining+Turning", 3 "Spiegel": no glow, 4 "Schatten": a slanted
  // light), and the letter spacing of the framework font's symbols.
  int32_t highlightstyle = 1;
  float letterspacing = 1.1f;

  // Effect switches (shadows, soft shadows, reflections) and what the GL context offers.
  uint8_t shadows = 0;
  uint8_t softshadows = 0;
  uint8_t reflections = 0;
  uint8_t noauxbuffers = 0;  // the context has no auxiliary buffers

  // Colours, red, green, blue and alpha from 0.0 to 1.0, in the settings dialog's order.
  enum Colour { textnormal, textfocus, textdisabled, border1, border2, border3, border4, elementbg };
  std::array<std::array<float, 4>, 8> colours{{
      {1.0f, 1.0f, 1.0f, 1.0f},  // "99999999"
      {1.0f, 1.0f, 1.0f, 1.0f},
      {1.0f, 1.0f, 1.0f, 1.0f},
      {0.0f, 35 / 99.0f, 45 / 99.0f, 70 / 99.0f},  // "00354570"
      {0.0f, 0.0f, 33 / 99.0f, 80 / 99.0f},        // "00003380"
      {},
      {},
      {},
  }};

  // Numbers of the framework's own dialogs (0 while they are not built).
  int32_t di_kvxopt = 0;     // the settings dialog
  int32_t di_kvxgrafik = 0;  // the graphics and sound dialog; application dialogs follow it
  int32_t di_hint = 0;       // the hint box

  // Input: the developer switch (debug mode: developer keys; the application toggles it),
  // the keep-running flag of network play, and the three rotation speeds of the slots
  // (degrees per second, slot 1, slots 2 and 4..11, slot 3).
  uint8_t debugmode = 0;
  uint8_t netkeeprunning = 0;
  std::array<int32_t, 3> rotspeed{550, 200, 50};
  // Panel border style: 1 "Default", 2 "Rounded", 3 "Curved", 4 "Texture".
  int32_t borderstyle = 1;
  // The style number the message buttons carry as their data text.
  int32_t msgbuttonstyle = 0;
  // Display choices of the graphics dialog as the options last read them and as they were
  // last applied: the display signature (texture detail, window size and full-screen mode)
  // and the display code (texture detail, + 100 in full screen).
  int32_t displaysig = 0, applieddisplaysig = 0;
  int32_t displaycode = 0, applieddisplaycode = 0;

  // Elements of the framework dialogs the input handling acts on (0 while not built).
  int32_t di_overlay = 0;
  int32_t i_fpslabel = 0;  // the overlay's frame-rate label
  // Settings dialog: tab control, page buttons, back, GL information, graphics options,
  // update, and the two window-position labels.
  int32_t i_o_tabs = 0, i_o_fontpage = 0, i_o_borderpage = 0, i_o_back = 0, i_o_glinfo = 0,
          i_o_grafik = 0, i_o_update = 0, i_o_posleft = 0, i_o_postop = 0;
  // Graphics dialog: its back button is element 2; the apply button.
  int32_t i_g_apply = 0;

  // --- the framework dialogs and what applyoptions reads out of them ------------------
  // (framework/kvxfwdialogs.cpp builds the dialogs, framework/kvxfwoptions.cpp reads them.)
  int32_t di_firstpanel = 0;  // "#firstpanel", drawn above the other dialogs
  int32_t i_infolabel = 0;    // the overlay's information label
  // Settings dialog: font name, the three text colours, the two border colours, the
  // framework folder (the first-run marker), letter spacing; the window's width, height and
  // place as labels; the seven GL choices (cull face, depth test, colour material, material,
  // blend, stencil test, 16-bit test); border 3, border 4 and the element background;
  // highlight and window style; the three rotation speeds.
  int32_t i_o_fontname = 0;
  std::array<int32_t, 3> i_o_textcolour{};
  std::array<int32_t, 2> i_o_bordercolour{};
  int32_t i_o_folder = 0, i_o_spacing = 0;
  int32_t i_o_width = 0, i_o_height = 0;
  enum GlChoice { glc_cull, glc_depth, glc_colormaterial, glc_material, glc_blend, glc_stencil, glc_16bit };
  std::array<int32_t, 7> i_o_gl{};
  std::array<int32_t, 3> i_o_morecolour{};
  int32_t i_o_highlight = 0, i_o_winstyle = 0;
  std::array<int32_t, 3> i_o_rotspeed{};
  // Graphics and sound dialog: full-screen mode list, "Vollbild", the radio group, the tab
  // control, "Fenster", window-size list; the texture-detail, effects, 3-D detail and
  // effects-detail selectors; the shadow, reflection and soft-shadow boxes; the speech,
  // sound-effect, music and music-title selectors.
  int32_t i_g_lbfull = 0, i_g_full = 0, i_g_radio = 0, i_g_tabs = 0, i_g_window = 0, i_g_winsize = 0;
  int32_t i_g_texdetail = 0, i_g_effects = 0, i_g_detail3d = 0, i_g_effdetail = 0;
  int32_t i_g_shadow = 0, i_g_reflection = 0, i_g_softshadow = 0;
  int32_t i_g_speech = 0, i_g_sfx = 0, i_g_music = 0, i_g_musictitle = 0;

  // (The highlight style and the letter spacing are read from the settings dialog too.)
  // Graphics effects level (2, or 3 when the 3-D detail was clamped) and what it allows;
  // a further graphics value the display code reads (always 3); the effects cannot be had
  // on this desktop depth.
  int32_t effectslevel = 2;
  uint8_t higheffects = 0, mediumeffects = 1;
  int32_t graphicsvalue = 3;
  uint8_t noeffects = 0;
  // Sound levels 1 (loudest) .. 6 (off), 7 when nothing is chosen, and the music title
  // (0 "Gemischt" not chosen, 1 "Gemischt", 2.. the single titles); and the values the
  // sound code last applied.
  int32_t voicelevel = 1, soundlevel = 1, musiclevel = 3, musictitle = 1;
  int32_t appliedvoicelevel = 0, appliedsoundlevel = 0, appliedmusiclevel = 0, appliedmusictitle = 0;
};

// The font name the settings dialog starts with: a free font every installation has.
inline constexpr const char* kDefaultFontName = "DejaVu Sans";

}  // namespace korvex
