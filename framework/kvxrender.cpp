// The dialog renderer's decisions: which dialogs and elements a frame draws and in which
// order, the state each element is drawn with, the hint latch and the caret blink.
#include <cmath>

#include "framework/korvex.h"
#include "framework/kvxelementlayout.h"
#include "framework/kvxscene.h"

namespace korvex {

namespace {

// The framework's first panel: the third dialog the constructor makes.
constexpr int32_t kFirstPanel = 3;

bool isframetype(uint8_t type) { return type == et_group || type == et_tabs; }

}  // namespace

int32_t& scenedialog() {
  static int32_t dialog = 0;
  return dialog;
}

TDialogFrame dialogframe(const TKVXApplication& app, int32_t d) {
  const TKVXDialog& dlg = app.dialog(d);
  TDialogFrame f;
  f.drawn = dlg.shadow != 0 && dlg.w != 0 && dlg.h != 0;
  f.gloss = !dlg.title.empty() && dlg.title[0] != '#';
  f.x = dlg.x;
  f.y = dlg.y;
  if (app.appopt.borderstyle == 4) {
    // The texture surface lies exactly on the dialog's rectangle and has a rounded rim of
    // its own: straight strips round it would run outside that rim. The gloss keeps to the
    // surface.
    f.width = dlg.w;
    f.height = dlg.h;
    f.strips = false;
  } else {
    // Panels and quads drawn behind the dialog come out a little larger than the virtual
    // units of the strips (their plane and divisors differ): the frame grows with them.
    f.width = static_cast<float>(std::nearbyint(dlg.w * 1.008) + 6);
    f.height = static_cast<float>(std::nearbyint(dlg.h * 1.01));
  }
  return f;
}

bool TKVXApplication::dialogdrawn(int32_t d) const {
  const TKVXDialog& dlg = dialog(d);
  if (isdrawn(dlg.fade)) return true;
  return dlg.title != "#" && (d == curdialog || dlg.modal == 0) && dlg.inuse && dlg.visible;
}

std::vector<TDialogVisit> TKVXApplication::dialogvisits(int32_t d) const {
  std::vector<TDialogVisit> out;
  const int32_t overlay = appopt.di_overlay;
  for (int sweep = 1; sweep <= 3; ++sweep) {
    for (int32_t n = 1; n <= diags.count; ++n) {
      if (d != 0 && d != n) continue;
      const TKVXDialog& dlg = dialog(n);
      const bool top = n == kFirstPanel || n == overlay;
      const bool visited = sweep == 1   ? dlg.modal == 0 && n != kFirstPanel
                           : sweep == 2 ? dlg.modal == 1 && !top
                                        : top;
      if (!visited || !dialogdrawn(n)) continue;
      out.push_back({n, (d == 0 && n != tabledialog && n != scenedialog()) || n == d, d == 0});
    }
  }
  return out;
}

std::vector<int32_t> TKVXApplication::elementorder(int32_t d) const {
  std::vector<int32_t> out;
  const TKVXDialog& dlg = dialog(d);
  for (int pass = 1; pass <= 2; ++pass) {
    for (int32_t e = 1; e <= dlg.count; ++e) {
      const TKVXElement& el = dlg.element(e);
      if (isframetype(el.type) != (pass == 1)) continue;
      if (el.caption == "_" || el.type == et_textholder || (!el.visible && !isdrawn(el.fade))) continue;
      out.push_back(e);
    }
  }
  return out;
}

TElementDraw TKVXApplication::elementstate(int32_t d, int32_t e, int32_t slide) {
  const TKVXDialog& dlg = dialog(d);
  TKVXElement& el = element(d, e);
  TElementDraw st;
  st.dialog = d;
  st.element = e;
  st.x = slide + dlg.x + el.x;
  st.y = dlg.y + el.y;
  if (el.type == et_button && el.style == 8 && dlg.h >= 360 && appopt.borderstyle == 3) {
    // Buttons of a curved page follow its bend.
    const double bend = 36.0 * std::sin((el.y + dlg.y) / 600.0 * 3.14159265358979);
    st.x = slide + dlg.x + el.x - static_cast<int32_t>(std::nearbyint(bend)) + 10;
  }
  st.alpha = el.enabled ? el.fade.level : el.fade.level / 2.0f;
  st.font = elementfont(el, e);
  if (kbfocus && kbfocuselement == e && kbfocusdialog == d) el.mouse = 1;
  st.textstate = el.mouse;
  if (!el.enabled || (dlg.modal && d != curdialog)) st.textstate = 3;
  st.picstate = el.mouse == 1 && el.enabled ? 0 : st.textstate;
  return st;
}

void TKVXApplication::caretstep(int64_t now) {
  if (carettick == 0) carettick = now;
  carettime += static_cast<int32_t>(now - carettick);
  carettick = now;
  if ((caretphase && carettime > kCaretOn) || (!caretphase && carettime > kCaretOff)) {
    caretphase = !caretphase;
    carettime = 0;
  }
}

void TKVXApplication::hintlatch(int64_t now) {
  if (hintstart == 0) hintstart = now;
  if (hintedelement == 0) hintstart = 0;
  hintedelement = 0;
}

float TKVXApplication::hintalpha(int32_t d, int32_t e, int64_t now) {
  const TKVXElement& el = element(d, e);
  const int32_t s = el.hintslot;
  if (s < 1 || s > 28 || hintslots[static_cast<size_t>(s)] != d * 1000 + e) return 0.0f;
  const auto slot = static_cast<size_t>(s);
  if (el.mouse != 0) {
    hintedelement = e;
    hintshown[slot] = hintstart != 0 && now - hintstart >= kHintDelay;
  } else {
    hintshown[slot] = 0;
  }
  return hintfades[slot].level;
}

void TKVXApplication::setstandardtexturedetail() {
  quality.texturedetail = 2;
  appopt.texturedetail = 2;  // the filter level textures are loaded with
}

}  // namespace korvex
