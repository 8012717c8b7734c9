#pragma once
// One element of a dialog: label, button, check box, text field, list, selector, bar,
// tab control. Several fields mean different things for different types; the comments
// give the common meaning and the per-type ones that the model code relies on.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "framework/kvxfade.h"
#include "platform/sys/errors.h"

namespace korvex {

// Element types, as stored in `TKVXElement::type`.
enum : uint8_t {
  et_label = 0,
  et_textline = 1,    // also the dialog's title label
  et_textholder = 2,  // hidden text holder, never drawn
  et_checkbox = 4,    // a radio button when it has a parent
  et_radiogroup = 5,  // invisible holder of check boxes
  et_custom = 6,      // drawn by its `ondraw` callback
  et_arrow = 7,       // "Left", "Right", "Up", "Down"
  et_vbar = 8,        // "UpDown"
  et_hbar = 9,        // "LeftRight"
  et_button = 10,     // also the value text of a selector ("ListText")
  et_textfield = 12,
  et_listbox = 13,
  et_scrolltext = 14,
  et_multilist = 15,
  et_largelist = 16,
  et_selector = 17,  // one-row selector
  et_group = 18,     // group frame with a caption
  et_tabs = 19,      // tab control
};

inline constexpr int kMaxElements = 180;
inline constexpr int kMaxChildren = 160;
inline constexpr int kInlineText = 26;  // caption, hint and data characters kept inline
inline constexpr const char* kLongTextMarker = "@scon";

struct TKVXElement {
  uint8_t type = 0;
  int16_t x = 0, y = 0;  // relative to the dialog's corner
  uint8_t enabled = 0;
  uint8_t visible = 0;
  std::string caption;  // at most 26 characters; "@scon" marks a long caption in the store
  std::string hint;     // likewise
  std::string data;     // likewise
  int16_t mouse = 0;     // 0 none, 1 under the pointer, 2 pressed
  int16_t page = 0;      // tab control: page shown; others: page they belong to (0 all)
  int16_t hintslot = 0;  // hint slot 1..28; lists: row height
  int32_t width = 0, height = 0;
  int32_t thumb = 0;   // length of a scroll bar's thumb
  float step = 0.0f;   // scroll or animation step
  uint8_t checked = 0;  // check box state; arrows: 1 = Right/Down
  uint8_t active = 0;   // text field: being edited; scrolling text: pointer over it
  int16_t SelIndex = 0;      // highlighted row; text field: caret
  int16_t TopIndex = 0;      // first row shown; selector: chosen string; text field: first char shown
  int16_t rows = 0;          // rows shown; text field: maximum length
  int16_t mark = 0;          // drag reference; text field: visible width in units of 13
  int16_t visiblechars = 0;  // text field: characters that fit from TopIndex on
  int16_t dragpos = 0;       // pointer coordinate of a drag
  int16_t columns = 0;
  float offset = 0.0f;  // scroll offset of a scrolling text
  float scale = 0.0f;   // text scale, 1.0 normal
  int16_t parent = 0;   // parent element, 0 none
  std::array<int16_t, kMaxChildren> children{};  // children 1..childcount, see child()
  int16_t childcount = 0;
  int32_t slotbase = 0;   // highest string-store slot reserved for the element
  int16_t slotcount = 0;  // slots reserved below and including slotbase, minus one
  uint8_t twocolumn = 0;  // list strings have a second column
  int16_t Stringscount = 0;
  int16_t rowcount = 0;  // scrollable rows
  int16_t texture = 0;   // picture; check box: -1 inverted; text field: input kind
  uint8_t style = 0;
  std::function<void(int dialog, int element, int x, int y)> ondraw;  // type 6 only
  TKVXFade fade;
  int32_t refx = 0, wrapwidth = 0;  // x and width as the first layout found them

  // Child number i (1..childcount's capacity of 160).
  int16_t& child(int i) {
    sys::checkrange(i, 1, kMaxChildren, "child");
    return children[static_cast<size_t>(i - 1)];
  }
  int16_t child(int i) const {
    sys::checkrange(i, 1, kMaxChildren, "child");
    return children[static_cast<size_t>(i - 1)];
  }
};

// A value for a signed 16-bit field; a range error when it does not fit.
inline int16_t to16(long long v, const char* what) {
  sys::checkrange(v, -32768, 32767, what);
  return static_cast<int16_t>(v);
}

// True for the list types whose strings are numbered from 1 (13, 15, 16 and 17).
inline bool islisttype(uint8_t type) {
  return type == et_listbox || (type >= et_multilist && type <= et_selector);
}

// Types that can hold the keyboard focus.
inline bool isfocusable(uint8_t type) {
  switch (type) {
    case et_label: case et_checkbox: case et_arrow: case et_vbar: case et_hbar:
    case et_button: case et_textfield: case et_listbox: case et_multilist: case et_selector:
      return true;
    default:
      return false;
  }
}

}  // namespace korvex
