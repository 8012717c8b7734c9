// Element operations by (dialog, element): texts, flags, lists, trees and pages.
#include <algorithm>

#include "framework/korvex.h"
#include "framework/kvxround.h"
#include "platform/sys/errors.h"

namespace korvex {

namespace {

// Tells the end of a stored text from a piece of it. Only the first 20 characters are compared, so
// a row that goes on after them still counts as the end, while an empty or shorter piece does not.
bool isstoreerror(const std::string& piece) { return piece.compare(0, 20, kStoreError, 20) == 0; }

std::string orzero(std::string text, bool zero) { return zero && text.empty() ? std::string("0") : text; }

// Trees are built by the program; a child list that leads back to itself is a fault.
void checkdepth(int depth) {
  // A chain of distinct elements can't be longer than the dialog has elements, so only a child
  // list that loops gets past this limit. Without it the tree walks below would recurse until the
  // stack is used up.
  if (depth > kMaxElements) throw sys::RangeError("Range check error: element tree deeper than 180");
}

// Sets everything below `element`, but not `element` itself. An unchecked checkbox takes `value`
// while its whole subtree gets 0: enabling a group with such a box leaves the box usable and what
// hangs under it disabled.
void enabletree(TKVXApplication& app, int32_t dialog, int32_t element, uint8_t value, int depth) {
  checkdepth(depth);
  const TKVXElement& el = app.element(dialog, element);
  for (int i = 1; i <= el.childcount; ++i) {
    const int32_t c = el.child(i);
    TKVXElement& child = app.element(dialog, c);
    child.enabled = value;
    const uint8_t below = child.type == et_checkbox && !child.checked ? 0 : value;
    if (child.childcount > 0) enabletree(app, dialog, c, below, depth + 1);
  }
}

// Hides all descendants and leaves `element` itself as it is; an element without children ends the
// recursion.
void hidetree(TKVXApplication& app, int32_t dialog, int32_t element, int depth) {
  checkdepth(depth);
  const TKVXElement& el = app.element(dialog, element);
  for (int i = 1; i <= el.childcount; ++i) {
    app.element(dialog, el.child(i)).visible = 0;
    hidetree(app, dialog, el.child(i), depth + 1);
  }
}

}  // namespace

// --- texts ---------------------------------------------------------------------------

void TKVXApplication::setcaption(int32_t dialog, int32_t element, const std::string& text, int32_t mode) {
  // A short text lives in the caption field. A longer one leaves only the marker there and goes in
  // pieces to the element's string rows from index 0 on, with the error text in the row after the
  // last piece, where getcaptionraw stops reading.
  TKVXElement& el = this->element(dialog, element);
  if (text.size() <= static_cast<size_t>(kInlineText)) {
    el.caption = text;
  } else {
    // Rows are reserved only while the element has fewer than four, so setting a long caption
    // again reuses them.
    if (el.slotcount < 4) {
      el.slotbase = reserveslots(4);
      el.slotcount = 4;
    }
    el.caption = kLongTextMarker;
    // Rounds up: a text of exactly one row length gives one piece, one character more gives two.
    const size_t pieces = (text.size() + kStoreRowLength - 1) / kStoreRowLength;
    for (size_t k = 0; k < pieces; ++k)
      writeliststring(text.substr(k * kStoreRowLength, kStoreRowLength), dialog, static_cast<int32_t>(k), element);
    writeliststring(kStoreError, dialog, static_cast<int32_t>(pieces), element);
  }
  // The width follows the full text, not the marker kept in the caption. At scale 1 a text width
  // of 10 gives 115 + 83 = 198; a width of 4 gives 129 and is raised to 140.
  if (el.type == et_button && el.style == 8)
    el.width = std::max(140, rnd(textwidth(text, false) * 11.5 * el.scale + 83));
  if (mode == 1 && el.type == et_textfield) {
    // With the count equal to the text's length and the view at the start, fieldpart has nothing
    // to cut by count and shortens the text only where it is too wide.
    el.visiblechars = to16(static_cast<long long>(text.size()), "text length");
    if (runstate == 2) typeinto(dialog, element, 0, 36);  // caret and view to the start
  }
}

std::string TKVXApplication::getcaptionraw(int32_t dialog, int32_t element) const {
  const TKVXElement& el = this->element(dialog, element);
  // The marker alone decides where the text is read from. Rows left over from an earlier long
  // caption do no harm once a short one has replaced the marker.
  if (el.caption != kLongTextMarker) return el.caption;
  std::string text;
  for (int32_t k = 0; k < 6; ++k) {
    const std::string piece = readliststring(k, element, dialog);
    if (isstoreerror(piece)) break;
    text += piece;
  }
  return text;
}

std::string TKVXApplication::getcaption(int32_t dialog, int32_t element, bool zero) const {
  return orzero(getcaptionraw(dialog, element), zero);
}

// Hint and data texts of more than 26 characters go to string indices 1, 2, ... and end
// with the store's error text where the element has a slot left for it, so that a shorter
// text never shows the tail of a longer one written before.
void TKVXApplication::setlongtext(int32_t dialog, int32_t element, const std::string& text, std::string& field) {
  // `field` is the element's own hint or data member, changed in place. Both kinds of text use the
  // same rows from index 1 on, so only one of the two can be long on an element at a time.
  if (text.size() <= static_cast<size_t>(kInlineText)) {
    field = text;
    return;
  }
  field = kLongTextMarker;
  const size_t pieces = (text.size() + kStoreRowLength - 1) / kStoreRowLength;
  for (size_t k = 0; k < pieces; ++k)
    writeliststring(text.substr(k * kStoreRowLength, kStoreRowLength), dialog, static_cast<int32_t>(k + 1), element);
  const auto end = static_cast<int32_t>(pieces + 1);
  if (stringinrange(end, element, dialog)) writeliststring(kStoreError, dialog, end, element);
}

std::string TKVXApplication::getlongtext(int32_t dialog, int32_t element, const std::string& field) const {
  if (field != kLongTextMarker) return field;
  std::string text;
  // The slot count ends the read when the text fills its last slot and no end row could be written
  // after it.
  for (int32_t k = 1; k <= this->element(dialog, element).slotcount; ++k) {
    const std::string piece = readliststring(k, element, dialog);
    if (isstoreerror(piece)) break;
    text += piece;
  }
  return text;
}

std::string TKVXApplication::gethinttextraw(int32_t dialog, int32_t element) const {
  return getlongtext(dialog, element, this->element(dialog, element).hint);
}

std::string TKVXApplication::gethinttext(int32_t dialog, int32_t element, bool zero) const {
  return orzero(gethinttextraw(dialog, element), zero);
}

std::string TKVXApplication::getdatatextraw(int32_t dialog, int32_t element) const {
  return getlongtext(dialog, element, this->element(dialog, element).data);
}

std::string TKVXApplication::getdatatext(int32_t dialog, int32_t element, bool zero) const {
  return orzero(getdatatextraw(dialog, element), zero);
}

void TKVXApplication::sethinttext(int32_t dialog, int32_t element, const std::string& text) {
  setlongtext(dialog, element, text, this->element(dialog, element).hint);
}

void TKVXApplication::setdatatext(int32_t dialog, int32_t element, const std::string& text) {
  setlongtext(dialog, element, text, this->element(dialog, element).data);
}

// The slot has only an upper limit: below 1 just the text is set, and a slot given earlier stays.
void TKVXApplication::sethint(int32_t dialog, int32_t element, const std::string& text, int32_t slot) {
  sys::checkrange(slot, INT32_MIN, 28, "hint slot");
  sethinttext(dialog, element, text);
  if (slot < 1) return;
  // Dialog and element are packed into one number, which works because element numbers stay below
  // 1000: dialog 2, element 15 becomes 2015.
  hintslots[static_cast<size_t>(slot)] = dialog * 1000 + element;
  // For a multi-column list, gridtexts reads this same field as the row height of spilled lines,
  // with 24 when it is not positive.
  this->element(dialog, element).hintslot = static_cast<int16_t>(slot);
}

// --- flags and numbers --------------------------------------------------------------------

uint8_t TKVXApplication::ischecked(int32_t dialog, int32_t element) const { return this->element(dialog, element).checked; }

uint8_t TKVXApplication::getchecked(int32_t dialog, int32_t element, uint8_t& out) const {
  out = ischecked(dialog, element);
  return out;
}

uint8_t TKVXApplication::isenabled(int32_t dialog, int32_t element) const { return this->element(dialog, element).enabled; }

bool TKVXApplication::isvisible(int32_t dialog, int32_t element) const {
  const TKVXElement& el = this->element(dialog, element);
  // An element whose flag is already 0 still counts as visible for as long as its fade is drawn.
  return el.visible == 1 || isdrawn(el.fade);
}

void TKVXApplication::setchecked(int32_t dialog, int32_t element, uint8_t value) {
  this->element(dialog, element).checked = value;
}

void TKVXApplication::setenabled(int32_t dialog, int32_t element, uint8_t value) {
  this->element(dialog, element).enabled = value;
}

void TKVXApplication::setvisible(int32_t dialog, int32_t element, uint8_t value) {
  this->element(dialog, element).visible = value;
}

// Unlike setvisible, this also puts the fade in its end state, so isvisible and the drawing don't
// go through a transition.
void TKVXApplication::setvisibleinstant(int32_t dialog, int32_t element, uint8_t value) {
  TKVXElement& el = this->element(dialog, element);
  el.visible = value;
  el.fade.shown = el.fade.target = value;
  el.fade.direction = 0;
  el.fade.level = value ? 1.0f : 0.0f;
}

// The value is not held against the list's length here; for selectors getselindex does that when
// it is read.
void TKVXApplication::setselindex(int32_t dialog, int32_t element, int32_t value) {
  this->element(dialog, element).SelIndex = to16(value, "SelIndex");
}

void TKVXApplication::settopindex(int32_t dialog, int32_t element, int32_t value) {
  this->element(dialog, element).TopIndex = to16(value, "TopIndex");
}

void TKVXApplication::settexture(int32_t dialog, int32_t element, int32_t value) {
  this->element(dialog, element).texture = to16(value, "texture");
}

int32_t TKVXApplication::getselindex(int32_t dialog, int32_t element) {
  TKVXElement& el = this->element(dialog, element);
  // The corrected index is written back, which is why this getter isn't const. With 4 strings a
  // stored 7 becomes 4; an empty list gives 0.
  if (el.type == et_selector) el.SelIndex = std::clamp<int16_t>(el.SelIndex, 0, std::max<int16_t>(el.Stringscount, 0));
  return el.SelIndex;
}

int32_t TKVXApplication::gettopindex(int32_t dialog, int32_t element) {
  TKVXElement& el = this->element(dialog, element);
  if (el.type == et_selector) el.TopIndex = std::clamp<int16_t>(el.TopIndex, 0, std::max<int16_t>(el.Stringscount, 0));
  return el.TopIndex;
}

// --- lists -------------------------------------------------------------------------------

std::string TKVXApplication::getstring(int32_t dialog, int32_t element, int32_t index) const {
  // A row that reads as the error text comes back empty, so callers can't tell a missing string
  // from an empty one.
  const std::string s = readliststring(index, element, dialog);
  return isstoreerror(s) ? std::string() : s;
}

// The item is the string at TopIndex, not at SelIndex, and reading it may correct TopIndex through
// gettopindex.
std::string TKVXApplication::getitem(int32_t dialog, int32_t element, bool zero) {
  return orzero(getstring(dialog, element, gettopindex(dialog, element)), zero);
}

std::string TKVXApplication::getitemtext(int32_t dialog, int32_t element) { return getitem(dialog, element, false); }

// Works on the selected dialog. Position -1 inserts at the front, 0 appends, and a positive
// position leaves the list's strings alone and writes to the second set kept under dialog + 1000,
// from which gridtexts takes its masks.
void TKVXApplication::addstring(int32_t element, const std::string& text, int32_t position) {
  const int32_t d = seldialog;
  TKVXElement& el = this->element(d, element);
  if (position == -1) {
    el.Stringscount = to16(el.Stringscount + 1, "Stringscount");
    // Moves from the end down, so that each string is copied before its row is overwritten: with
    // three strings, 3 goes to 4, 2 to 3 and 1 to 2, then the new one takes row 1.
    for (int32_t k = el.Stringscount; k >= 2; --k) writeliststring(readliststring(k - 1, element, d), d, k, element);
    writeliststring(text, d, 1, element);
    el.rowcount = el.Stringscount;
    return;
  }
  if (position == 0) el.Stringscount = to16(el.Stringscount + 1, "Stringscount");
  if (position <= 0) {
    writeliststring(text, d, el.Stringscount, element);
  } else {
    writeliststring(text, d + 1000, position, element);
  }
  // A multi-column list doesn't count its header and footer as rows: 20 strings in 4 columns make
  // 5 - 2 = 3. A column count of 0 is taken as 1 to keep the division valid.
  el.rowcount = el.type == et_multilist ? to16(el.Stringscount / std::max<int16_t>(el.columns, 1) - 2, "rowcount")
                                        : el.Stringscount;
}

// Only the counts are cleared; the strings stay in the store until new ones overwrite them.
// Without `reset` the list keeps its scroll position and selection for the next filling.
void TKVXApplication::clearlist(int32_t dialog, int32_t element, uint8_t reset) {
  TKVXElement& el = this->element(dialog, element);
  el.rowcount = 0;
  el.Stringscount = 0;
  if (!reset) return;
  el.TopIndex = el.SelIndex = el.mark = 0;
  if (el.type != et_listbox) return;
  // The children of a list box follow its positions, so they go back to the start with it; their
  // own counts stay.
  for (int i = 1; i <= el.childcount; ++i) {
    TKVXElement& c = this->element(dialog, el.child(i));
    c.TopIndex = c.SelIndex = c.mark = 0;
  }
}

// --- trees and pages ------------------------------------------------------------------------

void TKVXApplication::addchild(int32_t parent, int32_t child) {
  // Both checks come before the count is raised, so a refused child leaves the list as it was. The
  // child's `parent` is not set here; attachchild does that as well.
  TKVXElement& p = element(seldialog, parent);
  sys::checkrange(p.childcount + 1, 1, kMaxChildren, "child count");
  sys::checkrange(child, 1, kMaxElements, "child");
  ++p.childcount;
  p.child(p.childcount) = static_cast<int16_t>(child);
}

void TKVXApplication::attachchild(int32_t parent, int32_t child) {
  addchild(parent, child);
  element(seldialog, child).parent = static_cast<int16_t>(parent);
}

void TKVXApplication::setenabledtree(int32_t dialog, int32_t element, uint8_t value) {
  enabletree(*this, dialog, element, value, 0);
}

// Only the direct children take `value`. Everything deeper is hidden even when showing, so nested
// levels have to be opened one by one.
void TKVXApplication::setvisibletree(int32_t dialog, int32_t element, uint8_t value) {
  const TKVXElement& el = this->element(dialog, element);
  for (int i = 1; i <= el.childcount; ++i) {
    this->element(dialog, el.child(i)).visible = value;
    hidetree(*this, dialog, el.child(i), 1);
  }
}

void TKVXApplication::settabpage(int32_t dialog, int32_t element, int32_t page) {
  TKVXElement& el = this->element(dialog, element);
  // The page is stored for an element of any type, but only a tab control switches its children.
  el.page = to16(page, "page");
  if (el.type != et_tabs) return;
  for (int i = 1; i <= el.childcount; ++i) {
    const int32_t c = el.child(i);
    TKVXElement& child = this->element(dialog, c);
    // Page 0 marks a child that belongs to no single page; its visibility is left alone.
    if (child.page == 0) continue;
    const uint8_t shown = child.page == page ? 1 : 0;
    child.visible = shown;
    setvisibletree(dialog, c, shown);
    // The parent can be another element than this tab control, since addchild lists a child
    // without touching its parent. If it is a checkbox, what lies below the child is enabled or
    // disabled again by the box's state.
    const TKVXElement& parent = this->element(dialog, child.parent);
    if (parent.type == et_checkbox) setenabledtree(dialog, c, parent.checked);
  }
}

// --- text routines -------------------------------------------------------------------------

std::string TKVXApplication::splitfield(const std::string& text, int32_t n) {
  // Fields count from 1, and 0 or less gives the whole text. A number past the end gives the last
  // field: in "a|b|c", 2 gives "b" and 5 gives "c".
  if (n <= 0) return text;
  size_t from = 0;
  for (int32_t i = 1;; ++i) {
    const size_t bar = text.find('|', from);
    if (i == n || bar == std::string::npos) return text.substr(from, bar == std::string::npos ? bar : bar - from);
    from = bar + 1;
  }
}

int TKVXApplication::glyphindex(uint8_t ch) {
  // Most codes map to their distance from the blank, so 65 gives 33, and control codes share index
  // 0 with the blank. The listed codes sit elsewhere in the font: 196 gives 112, not 164.
  switch (ch) {
    case 233: return 101;
    case 162: return 97;
    case 128: return 99;
    case 45: return 108;
    case 196: return 112;
    case 214: return 113;
    case 220: return 114;
    case 228: return 115;
    case 246: return 116;
    case 252: return 117;
    case 223: return 118;
    case 95: return 119;
    default: return ch < 32 ? 0 : ch - 32;
  }
}

}  // namespace korvex
