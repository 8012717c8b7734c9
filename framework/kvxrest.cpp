/*
 * Decides whether the frame loop may leave the screen as it is, and how long it waits before
 * looking again. dialogprint hashes what the dialogs show and dialogsmoving looks for what changes
 * by itself; their answers feed the TRestState that restframe judges. The remaining functions
 * compute times from their arguments alone. Nothing here keeps state between calls, so the caller
 * has to hold the last drawn frame's fingerprint.
 */
#include "framework/kvxrest.h"

#include <algorithm>

#include "framework/korvex.h"
#include "framework/kvxelementlayout.h"

namespace korvex {

namespace {

// The dialog is drawn (the same test the fades make).
bool drawn(const TKVXApplication& app, int32_t d) {
  const TKVXDialog& dlg = app.dialog(d);
  return dlg.title != "#" && (d == app.curdialog || !dlg.modal) && dlg.inuse && dlg.visible;
}

bool fading(const TKVXFade& f) { return f.direction != 0; }

// Fades are left to dialogsmoving. Another field that alters the picture but is missing here may
// not show until the kRestRefreshMs refresh.
void addelement(TKVXPrint& p, const TKVXElement& el) {
  p.add(el.type), p.add(el.x), p.add(el.y), p.add(el.enabled), p.add(el.visible);
  p.add(el.caption), p.add(el.hint), p.add(el.mouse), p.add(el.page);
  p.add(el.width), p.add(el.height), p.add(el.thumb), p.add(el.step), p.add(el.checked), p.add(el.active);
  p.add(el.SelIndex), p.add(el.TopIndex), p.add(el.rows), p.add(el.mark), p.add(el.visiblechars);
  p.add(el.dragpos), p.add(el.columns), p.add(el.offset), p.add(el.scale), p.add(el.parent);
  p.add(el.Stringscount), p.add(el.rowcount), p.add(el.texture), p.add(el.style), p.add(el.hintslot);
}

}  // namespace

bool restframe(const TRestState& s) {
  if (!s.window || s.keepdrawing || s.firstruncheck || !s.drawnonce) return false;
  if (s.input || s.changed || s.moving) return false;
  return s.sincedrawn < kRestRefreshMs;
}

int64_t frameinterval(int refreshrate, int scenerate, bool busy) {
  const int display = std::max(refreshrate, 1);
  // A display at 60 and a scene at 25 give 40000 microseconds, or 16666 while busy; the scene
  // never outruns the display.
  const int rate = busy || scenerate <= 0 ? display : std::min(display, scenerate);
  return 1000000 / rate;
}

int64_t scenedelayms(int64_t framecpuus, double share) {
  if (framecpuus <= 0 || share <= 0) return 0;
  // 2000 microseconds at a share of 0.05 give 40 ms.
  const double ms = static_cast<double>(framecpuus) / share / 1000.0;
  return std::clamp<int64_t>(static_cast<int64_t>(ms), 0, kRestRefreshMs);
}

int restwaitms(int64_t sincedrawn, int stepwait) {
  const int64_t step = stepwait < 0 ? kRestStepMs : stepwait;
  // At 4980 ms with no step given, min(20, 50) waits 20 ms; an overdue refresh goes negative and
  // is clamped to 0.
  return static_cast<int>(std::clamp<int64_t>(std::min(kRestRefreshMs - sincedrawn, step), 0, kRestRefreshMs));
}

uint64_t dialogprint(const TKVXApplication& app) {
  TKVXPrint p;
  p.add(app.curdialog), p.add(app.kbfocus), p.add(app.kbfocusdialog), p.add(app.kbfocuselement);
  p.add(app.viewwidth), p.add(app.viewheight), p.add(app.scon.revision);
  p.add(app.hintshown);
  for (int32_t d = 1; d <= app.diags.count; ++d) {
    const TKVXDialog& dlg = app.dialog(d);
    const bool shown = drawn(app, d);
    // Added for hidden dialogs too, so that opening or closing one changes the hash.
    p.add(shown);
    if (!shown) continue;
    p.add(dlg.x), p.add(dlg.y), p.add(dlg.w), p.add(dlg.h), p.add(dlg.colour), p.add(dlg.count);
    p.add(dlg.editelement), p.add(dlg.focuselement), p.add(dlg.keyfocus), p.add(dlg.title);
    p.add(dlg.bgtexture), p.add(dlg.bgstyle), p.add(dlg.shadow);
    for (int32_t e = 1; e <= dlg.count; ++e) addelement(p, dlg.element(e));
  }
  return p.value();
}

bool dialogsmoving(const TKVXApplication& app) {
  for (const TKVXRamp& r : app.appopt.ramps)
    if (r.mode != 0) return true;
  for (const TKVXFade& f : app.hintfades)
    if (fading(f)) return true;
  for (int32_t d = 1; d <= app.diags.count; ++d) {
    const TKVXDialog& dlg = app.dialog(d);
    // Asked before drawn(), because a dialog that is fading out can fail that test and still be on
    // the screen.
    if (fading(dlg.fade)) return true;
    if (!drawn(app, d)) continue;
    for (int32_t e = 1; e <= dlg.count; ++e) {
      const TKVXElement& el = dlg.element(e);
      if (fading(el.fade)) return true;
      if (!el.visible) continue;
      if (el.type == et_textfield && el.active) return true;  // the caret blinks
      // The highlight under the pointer pulses; the hint waits there for its delay.
      if (el.enabled && (el.mouse == 1 || el.mouse == 2)) return true;
      // elementstate gives the focused element the pointer's highlight, which pulses.
      const bool focused = app.kbfocus && app.kbfocusdialog == d && app.kbfocuselement == e;
      if (focused) return true;
      // The turning marker of the button with the dialog's keyboard focus.
      if (dlg.keyfocus == e && (el.type == et_button || el.type == et_label) &&
          elementpicture(app, el, el.caption) == kMarkerOnly)
        return true;
    }
  }
  return false;
}

}  // namespace korvex
