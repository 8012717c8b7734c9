#pragma once
// The framework's options record (`appopt`): what its settings and graphics dialogs hold,
// kept where the renderer, the display code and the element code read it.
#include <array>
#include <cstdint>

namespace korvex {

struct TKVXOptions {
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

  // Hover hints are shown.
  uint8_t hints = 1;

  // Effect switches and what the GL context offers.
  uint8_t shadows = 0;
  uint8_t softshadows = 0;
  uint8_t reflections = 0;
  uint8_t noauxbuffers = 1;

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
};

}  // namespace korvex
