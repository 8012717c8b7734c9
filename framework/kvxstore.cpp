// The string store, the float slots and the small shared routines of the framework.
#include <cmath>
#include <utility>

#include "framework/korvex.h"
#include "framework/ui.h"
#include "platform/sys/errors.h"
#include "platform/sys/log.h"

namespace korvex {

namespace {

// Slot of string n of an element, or -1 when it lies outside the element's slots.
// `dialog` may carry + 1000 to address the second column.
int32_t stringslot(const TKVXApplication& app, const TKVXStringContainer& scon, int32_t n, int32_t element,
                   int32_t dialog) {
  int32_t column = 0;
  if (dialog > 1000) {
    dialog -= 1000;
    column = 1;
  }
  const TKVXElement& el = app.element(dialog, element);
  // An element's strings lie downwards from slotbase. With two columns, row 3 of the second column
  // has index 2 * 3 + 1 = 7, so a slotbase of 20 leads to slot 13.
  int64_t index = column;
  if (islisttype(el.type) || n != 0) index = el.twocolumn ? 2LL * n + column : static_cast<int64_t>(n) + column;
  if (el.slotbase < 0 || el.slotbase >= scon.slotcount || n < 0 || index < 0 || index > el.slotcount) return -1;
  const int64_t slot = el.slotbase - index;
  return slot < 0 ? -1 : static_cast<int32_t>(slot);
}

}  // namespace

// Takes n + 1 slots, for the indexes 0 to n, and returns the highest, since stringslot counts down
// from there. With 10 slots in use, n = 5 adds slots 10 to 15 and returns 15.
int32_t TKVXApplication::reserveslots(int32_t n) {
  sys::checkrange(n, 0, 1000000, "reserveslots");
  scon.slotcount += n + 1;
  scon.slots.resize(static_cast<size_t>(scon.slotcount), 0);
  return scon.slotcount - 1;
}

void TKVXApplication::storestring(const std::string& text, int32_t slot) {
  sys::checkrange(slot, 0, scon.slotcount - 1, "string-store slot");
  uint16_t& row = scon.slots[static_cast<size_t>(slot)];
  // Row 0 marks a slot not yet written. The first write gives it a row of its own, which later
  // writes reuse; row numbers are 16 bits wide, hence the limit of 65535.
  if (row == 0) {
    sys::checkrange(scon.rowcount + 1, 1, 65535, "string-store row");
    ++scon.rowcount;
    scon.rows.resize(static_cast<size_t>(scon.rowcount) + 1);
    row = static_cast<uint16_t>(scon.rowcount);
  }
  std::string cut = text.substr(0, kStoreRowLength);
  // Compared after the cut, so a change beyond kStoreRowLength counts as none. The revision goes
  // into dialogprint, and raising it for an equal text would redraw a resting screen for nothing.
  if (scon.rows[row] == cut) return;
  scon.rows[row] = std::move(cut);
  ++scon.revision;
}

std::string TKVXApplication::fetchstring(int32_t slot) const {
  // Slot 0 reads as empty without a look at the store, so it works before any slot is reserved.
  if (slot == 0) return {};
  sys::checkrange(slot, 0, scon.slotcount - 1, "string-store slot");
  return scon.rows[scon.slots[static_cast<size_t>(slot)]];
}

std::string TKVXApplication::readliststring(int32_t n, int32_t element, int32_t dialog) const {
  const int32_t slot = stringslot(*this, scon, n, element, dialog);
  // A position outside the element yields the kStoreError text instead of a failure; stringinrange
  // tells beforehand.
  return slot < 0 ? std::string(kStoreError) : fetchstring(slot);
}

bool TKVXApplication::stringinrange(int32_t n, int32_t element, int32_t dialog) const {
  return stringslot(*this, scon, n, element, dialog) >= 0;
}

void TKVXApplication::writeliststring(const std::string& text, int32_t dialog, int32_t n, int32_t element) {
  const int32_t slot = stringslot(*this, scon, n, element, dialog);
  if (slot >= 0) {
    storestring(text, slot);
    return;
  }
  // The column mark of 1000 comes off so that element() gets the real dialog number. The text is
  // dropped, and the number after ".i" is the element's slotbase, not n.
  const int32_t d = dialog > 1000 ? dialog - 1000 : dialog;
  sys::report("KVXStringContainer Error: Overflow at d" + std::to_string(d) + ".e" + std::to_string(element) + ".i" +
              std::to_string(this->element(d, element).slotbase));
}

void TKVXApplication::setslot(int32_t index, int32_t value) {
  sys::checkrange(index, 1, 11, "slot");
  // Indexes run from 1 to 11. The value is kept as a float, so whole numbers beyond 16777216 may
  // be rounded.
  slots[static_cast<size_t>(index - 1)] = static_cast<float>(value);
}

float TKVXApplication::getslot(int32_t index) const {
  sys::checkrange(index, 1, 11, "slot");
  return slots[static_cast<size_t>(index - 1)];
}

std::string TKVXApplication::suitsymbols(const std::string& text) const {
  std::string out = text;
  replaceword("s_kreuz", std::string(1, '\x14'), out);
  replaceword("s_pik", std::string(1, '\x15'), out);
  replaceword("s_herz", std::string(1, '\x16'), out);
  replaceword("s_karo", std::string(1, '\x17'), out);
  return out;
}

void TKVXApplication::fitcaption(int32_t dialog, int32_t element, int32_t mode, float start, float minimum) {
  if (mode != 0 && mode != 1) return;
  TKVXElement& el = this->element(dialog, element);
  // The width is measured in font 2 through the shared curfont, which must be put back or later
  // texts would be measured and drawn in the wrong font.
  const int32_t saved = ui::fonts().curfont;
  ui::fonts().curfont = 2;
  const float width = textwidth(getcaptionraw(dialog, element), false);
  ui::fonts().curfont = saved;
  const float u = uiscale();
  float scale = start;
  // The letters of a wide window are drawn narrower: they fit at a larger scale.
  const float letters = letterwidth();
  while (width * letters * scale * 17 / u > el.width / u * 0.88f * 0.97f && scale > minimum) scale -= 0.03f;
  // For a measured width of 10, letters of 1 and an element width of 160, the limit is about
  // 136.6: a start of 1.0 steps down to 0.79, where 10 * 0.79 * 17 = 134.3 fits. The last step may
  // end up to 0.03 below the minimum.
  el.scale = scale;
}

// 1 for a 4:3 projection, about 1.33 for 16:9, where letterwidth then gives 0.75 if a wide mode is
// set.
float TKVXApplication::uiscale() const { return static_cast<float>(kvx().projaspect * 3.0 / 4.0); }

float TKVXApplication::letterwidth() const {
  const bool stretched = appopt.mode169 || appopt.mode1610 || appopt.modefree;
  return stretched && kvx().projaspect > 0 ? 1.0f / uiscale() : 1.0f;
}

bool TKVXApplication::setinfotext(const std::string& text) {
  appinfo.texts[1] = text;
  return true;
}

int32_t TKVXApplication::setactivedialog(int32_t dialog, int32_t value) {
  diags.activedialog = dialog;
  return value;
}

bool TKVXApplication::effectson() const { return appopt.shadows && appopt.softshadows && !appopt.noauxbuffers; }

bool TKVXApplication::fetchflag() {
  // Reading clears the flag, so a second call answers false until it is set again.
  const bool flag = oneshotflag != 0;
  oneshotflag = 0;
  return flag;
}

void TKVXApplication::setreturnkeyhandler(std::function<void(int, int)> handler) {
  returnkeyhandler = std::move(handler);
}

void TKVXApplication::debuglog(const std::string&) const {}
void TKVXApplication::log(const std::string&) const {}
void TKVXApplication::tracelog(const std::string&) const {}

float TKVXApplication::textwidth(const std::string& text, bool aspect) const {
  float w = ui::textwidth(text, false);
  if (!aspect) return w;
  if (appopt.modefree && appopt.freesubmode) {
    w = w / 0.75f * 0.5859375f;
  } else if (viewwidth > 0) {
    // The factor is 1 for a 4:3 view; 1280 x 1024 gives 0.8 / 0.75, about 1.07. A view without
    // width is left out to avoid dividing by zero.
    w = w / 0.75f * static_cast<float>(viewheight) / static_cast<float>(viewwidth);
  }
  if (appopt.mode169) w = w / 0.75f * 0.5625f;
  if (appopt.mode1610) w = w / 0.75f * 0.625f;
  return w;
}

}  // namespace korvex
