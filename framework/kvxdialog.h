#pragma once
// One dialog: a rectangle of the virtual screen (about 807 x 607 units, x right, y down)
// holding up to 180 elements. Dialogs are created once and never deleted.
#include <array>
#include <cstdint>
#include <string>

#include "framework/kvxelement.h"
#include "framework/kvxfade.h"
#include "platform/sys/errors.h"

namespace korvex {

inline constexpr int kMaxTitle = 100;

struct TKVXDialog {
  uint8_t inuse = 0;
  uint8_t visible = 0;
  int16_t x = 0, y = 0, w = 0, h = 0;
  std::array<float, 4> colour{};  // background red, green, blue, alpha
  std::array<TKVXElement, kMaxElements> elements{};  // elements 1..180, see element()
  int16_t count = 0;         // elements created
  int16_t editelement = 0;   // text field whose caret is shown
  int16_t focuselement = 0;  // element last pressed; typed characters go to it
  int16_t keyfocus = 0;      // keyboard focus, restored when the dialog is current again
  uint8_t modal = 0;
  int16_t parent = 0;  // the dialog that was current when this one opened; -1 none
  std::string title;   // at most 100 characters; "#" alone: never drawn
  int16_t bgtexture = 0;
  uint8_t shadow = 0;
  uint8_t keepopen = 0;  // opendialog does not close it when it unwinds the chain
  int16_t bgstyle = 0;
  TKVXFade fade;
  int32_t refx = 0, refw = 0;  // x and width as the first layout found them

  // Whether element n has been created.
  bool has(int n) const { return n >= 1 && n <= count; }
  // Element n, 1..180.
  TKVXElement& element(int n) {
    sys::checkrange(n, 1, kMaxElements, "element");
    return elements[static_cast<size_t>(n - 1)];
  }
  const TKVXElement& element(int n) const {
    sys::checkrange(n, 1, kMaxElements, "element");
    return elements[static_cast<size_t>(n - 1)];
  }
};

}  // namespace korvex
