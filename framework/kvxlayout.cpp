// Dialog layout: the title style, the vertical pass that fits the dialogs to the height at
// start-up, the horizontal pass that follows the screen's aspect, the aspect values and the
// slide of side panels.
//
// Dialogs are built in a 4:3 design space. The first full layout remembers each dialog's x
// and width (refx, refw) and each element's x and width (refx, wrapwidth); every later
// horizontal pass places them from these, so repeated aspect changes never move them.

#include "framework/korvex.h"
#include "framework/kvxround.h"

namespace korvex {

namespace {

constexpr double kSqueeze = 0.92;  // the vertical pass's scale, also taken horizontally
constexpr float kDockMarker = 77.0f;  // a red colour of exactly 77.0: the dialog is only scaled

}  // namespace

void TKVXApplication::settitlestyle(int32_t d, int32_t bgstyle, const std::string& title, float titlescale,
                                   uint8_t shadow) {
  TKVXDialog& dlg = dialog(d);
  dlg.bgstyle = to16(bgstyle, "dialog bgstyle");
  if (title.empty()) return;
  dlg.bgtexture = 0;
  dlg.shadow = shadow;
  const int32_t c = rnd((titlescale - 1.0) * 12);
  if (dlg.count < 1) return;
  TKVXElement& label = dlg.element(1);
  label.scale = titlescale;
  label.y = to16(label.y + rnd(c * 1.5), "element y");
  for (int32_t e = 2; e <= dlg.count; ++e) dlg.element(e).y = to16(dlg.element(e).y + c, "element y");
}

float TKVXApplication::aspectvalue(float value169, float value1610, float value43) const {
  if (appopt.modefree) {
    if (appopt.freesubmode) return (value169 + value1610) / 2.0f;
    return static_cast<float>((value169 / (16.0 / 9.0) * kvx().projaspect * 2.0 - value169) / 2.0);
  }
  if (appopt.mode169) return value169;
  if (appopt.mode1610) return value1610;
  return value43;
}

void TKVXApplication::relayout() { layoutdialogs(0, -1, 0); }

void TKVXApplication::layoutdialogs(uint8_t full, int32_t which, uint8_t centred) {
  const double k = (4.0 / 3.0) / kvx().projaspect;
  const double q = kSqueeze;
  for (int32_t d = 1; d <= diags.count; ++d) {
    if (which != -1 && d != which) continue;
    TKVXDialog& dlg = dialog(d);
    const bool scaledonly = dlg.colour[0] == kDockMarker;

    if (full) {
      layoutflag = 1;
      dlg.refx = dlg.x;
      dlg.refw = dlg.w;
      const double y = dlg.y, h = dlg.h;
      const double centre = y + h / 2.0 - 305.0;
      const bool bottom = !scaledonly && y + h >= 590 && y >= 120;
      const bool middle = !scaledonly && centre * centre <= 50.0;
      if (bottom)
        dlg.y = to16(rnd(y * q + h - h * q), "dialog y");
      else if (middle)
        dlg.y = to16(rnd(290.0 - h * q * 0.55 * 0.9), "dialog y");
      else
        dlg.y = to16(rnd(y * q), "dialog y");
      dlg.h = to16(rnd(h * q), "dialog height");
      for (int32_t e = 1; e <= dlg.count; ++e) {
        TKVXElement& el = dlg.element(e);
        el.refx = el.x;
        el.wrapwidth = el.width;
        const bool low = el.y + el.height >= 575 && !scaledonly;
        if (low)
          el.y = to16(el.height >= 5 ? rnd(605.0 - el.height * q) : rnd(605.0 - (605.0 - el.y + el.height) * q),
                      "element y");
        else
          el.y = to16(rnd(el.y * q), "element y");
        el.height = rnd(el.height * q);
      }
    }
    if (!layoutflag) continue;

    const double refcentre = dlg.refx + dlg.refw / 2.0;
    const bool left = dlg.refx <= 20 && refcentre < 300 && !centred;
    const bool right = !left && dlg.refx >= 20 && refcentre > 500 && !centred;
    if (left) {
      dlg.w = to16(rnd(dlg.refw * k * 1.1 * q), "dialog width");
      // From the remembered x, so that repeated passes leave the dialog where it is.
      dlg.x = to16(rnd(dlg.refx * q), "dialog x");
    } else if (right && d == msgdialog) {
      dlg.w = to16(rnd(dlg.refw * k * q), "dialog width");
      dlg.x = to16(807 - dlg.w, "dialog x");
    } else if (right) {
      dlg.x = to16(dlg.w - rnd(dlg.refw * k * 1.1 * q) + dlg.refx, "dialog x");
    } else {
      dlg.w = to16(rnd(dlg.refw * k * q), "dialog width");
      dlg.x = to16(rnd(400.0 - dlg.w * 0.505), "dialog x");
    }

    // The framework's small dialogs before the settings dialog (the overlay's handles at the
    // screen's right edge) keep their elements' right edges; the message dialog, the
    // settings dialog and every dialog after it scale their elements' places, so that the
    // elements stay inside the narrower dialog.
    const bool scaleplaces = d == msgdialog || d >= appopt.di_kvxopt;
    for (int32_t e = 1; e <= dlg.count; ++e) {
      TKVXElement& el = dlg.element(e);
      if (scaleplaces)
        el.x = to16(left ? rnd(el.refx * k * 1.05 * q) : rnd(el.refx * k * q), "element x");
      else
        el.x = to16(el.refx + rnd(el.wrapwidth - el.wrapwidth * k * q), "element x");
      if (el.type == et_textline) continue;
      el.width = left && el.type != et_button ? rnd(el.wrapwidth * k * 1.05 * q) : rnd(el.wrapwidth * k * q);
    }
  }
  if (which == -1 && layoutflag) hook(kHookRelayout, 0);
}

float TKVXApplication::slideoffset(int32_t d, uint8_t left, float level) const {
  if (d == appopt.di_overlay || d == appopt.di_firstpanel || d == 43 || d <= 2) return 0.0f;
  const TKVXDialog& dlg = dialog(d);
  const bool rightdocked = dlg.refx + dlg.refw > 800 && dlg.refx > 400 && dlg.refx < 520;
  if (!rightdocked) return 0.0f;
  const float o = (1.0f - level) * 1.1f;
  return left ? -o : o;
}

}  // namespace korvex
