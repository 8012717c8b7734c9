// Element operations by (dialog, element): texts, flags, lists and trees.
#include <algorithm>
#include <cmath>

#include "framework/korvex.h"
#include "platform/sys/errors.h"

namespace korvex {

namespace {

int32_t rnd(double v) { return static_cast<int32_t>(std::nearbyint(v)); }

bool isstoreerror(const std::string& piece) { return piece.compare(0, 20, kStoreError, 20) == 0; }

}  // namespace

// --- captions ---------------------------------------------------------------------------

void TKVXApplication::setcaption(int32_t dialog, int32_t element, const std::string& text, int32_t /*mode*/) {
  TKVXElement& el = this->element(dialog, element);
  if (text.size() <= static_cast<size_t>(kInlineText)) {
    el.caption = text;
  } else {
    if (el.slotcount < 4) {
      el.slotbase = reserveslots(4);
      el.slotcount = 4;
    }
    el.caption = kLongTextMarker;
    const size_t pieces = (text.size() + kStoreRowLength - 1) / kStoreRowLength;
    for (size_t k = 0; k < pieces; ++k)
      writeliststring(text.substr(k * kStoreRowLength, kStoreRowLength), dialog, static_cast<int32_t>(k), element);
    writeliststring(kStoreError, dialog, static_cast<int32_t>(pieces), element);
  }
  if (el.type == et_button && el.style == 8)
    el.width = std::max(140, rnd(textwidth(text, false) * 11.5 * el.scale + 83));
}

std::string TKVXApplication::getcaptionraw(int32_t dialog, int32_t element) const {
  const TKVXElement& el = this->element(dialog, element);
  if (el.caption != kLongTextMarker) return el.caption;
  std::string text;
  for (int32_t k = 0; k < 6; ++k) {
    const std::string piece = readliststring(k, element, dialog);
    if (isstoreerror(piece)) break;
    text += piece;
  }
  return text;
}

// --- trees ------------------------------------------------------------------------------

void TKVXApplication::addchild(int32_t parent, int32_t child) {
  TKVXElement& p = element(seldialog, parent);
  sys::checkrange(p.childcount + 1, 1, kMaxChildren, "child count");
  const int16_t c = to16(child, "child");
  sys::checkrange(c, 1, kMaxElements, "child");
  ++p.childcount;
  p.child(p.childcount) = c;
}

void TKVXApplication::attachchild(int32_t parent, int32_t child) {
  addchild(parent, child);
  element(seldialog, child).parent = static_cast<int16_t>(parent);
}

}  // namespace korvex
