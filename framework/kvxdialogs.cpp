// Dialogs and elements: creation with the type defaults, the open chain and the fades.
#include <vector>

#include "framework/korvex.h"
#include "framework/kvxclock.h"
#include "framework/kvxround.h"
#include "platform/sys/errors.h"

namespace korvex {

namespace {

// The given size, or the type's default for -1.
int32_t given(int32_t v, int32_t def) { return v == -1 ? def : v; }

// String-store slots an element of the type reserves.
int32_t slotsfor(int32_t type) {
  // The counts must fit the int16_t slotcount that addelement fills from them.
  switch (type) {
    case et_textline: return 2;
    case et_textholder: return 4;
    case et_listbox: case et_scrolltext: case et_selector: return 200;
    case et_multilist: case et_largelist: return 2000;
    default: return 1;
  }
}

// Labels and buttons take the value as their step, except 0 (keep) and -1 (no step).
void valuestep(TKVXElement& el, float value) {
  // A value of -1 gives step 0, 0 keeps the 0.05 set by addelement, and 0.04 becomes the step
  // itself.
  if (value == -1.0f) {
    el.step = 0.0f;
  } else if (value != 0.0f) {
    el.step = value;
  }
}

}  // namespace

// The check comes before the increment, so a full dialog keeps its count at 180. The entry is not
// reset here; that is left to the caller.
int32_t TKVXApplication::newelement(TKVXDialog& dlg) {
  sys::checkrange(dlg.count + 1, 1, kMaxElements, "element");
  return ++dlg.count;
}

// --- creation ------------------------------------------------------------------------

int32_t TKVXApplication::createdialog(int32_t x, int32_t y, int32_t width, int32_t height, uint8_t modal,
                                      const std::string& title, uint8_t shadow, int32_t bgstyle,
                                      const std::string& picture, float titlescale) {
  // All five numbers are narrowed before the list grows, so one that does not fit 16 bits fails
  // before a dialog is appended.
  const int16_t x16 = to16(x, "dialog x"), y16 = to16(y, "dialog y");
  const int16_t w16 = to16(width, "dialog width"), h16 = to16(height, "dialog height");
  const int16_t style16 = to16(bgstyle, "dialog bgstyle");
  // The list starts with the unused entry 0, so the new entry's index equals the raised count.
  diags.items.emplace_back();
  const int32_t d = ++diags.count;
  // addelement works on seldialog, so this must be set before the title label is created below.
  seldialog = d;
  TKVXDialog& dlg = dialog(d);
  dlg.inuse = 1;
  dlg.visible = 0;
  dlg.count = 0;
  dlg.x = x16;
  dlg.y = y16;
  dlg.w = w16;
  dlg.h = h16;
  dlg.colour = appopt.colours[TKVXOptions::border2];
  dlg.editelement = dlg.focuselement = dlg.keyfocus = 0;
  dlg.modal = modal;
  dlg.parent = -1;
  dlg.title = title.substr(0, kMaxTitle);
  dlg.shadow = shadow;
  dlg.bgstyle = style16;
  dlg.keepopen = 0;
  if (!picture.empty()) dlg.bgtexture = 0;
  // An empty title, "h" or one starting with '#' gets no label; any other becomes element 1. With
  // titlescale 2.0 the label is requested at y 20, which addelement turns into 15, with text scale
  // 1.9.
  if (!title.empty() && title != "h" && title[0] != '#')
    addelement(et_textline, 0, rnd((titlescale - 1.0) * 20), title, width, 32, 1.0f, titlescale * 0.95f);
  return d;
}

int32_t TKVXApplication::createstddialog(int32_t kind, const std::string& title) {
  sys::checkrange(kind, 0, 3, "preset dialog kind");
  if (kind == 0) return createdialog(300, 80, 220, 410, 1, title, 1, 0, "", 1.0f);
  if (kind <= 2) return createdialog(85, 38, 640, 530, 1, title, 1, 0, "", 1.0f);
  const int32_t d = createdialog(260, 80, 300, 450, 1, title, 0, 10, "", 2.0f);
  const TKVXDialog& dlg = dialog(d);
  // createdialog makes no label for some titles, so element 1 must be tested before it is changed.
  if (dlg.count >= 1 && dlg.element(1).type == et_textline) {
    TKVXElement& label = element(d, 1);
    label.y = 0;
    label.wrapwidth = 225;
    fitcaption(d, 1, 0, 2.2f, 1.7f);
  }
  return d;
}

// The number is stored unchecked; a bad one only shows when the next element is added and
// dialog(d) looks it up.
void TKVXApplication::selectdialog(int32_t d) { seldialog = d; }

// Works on the dialog in seldialog. Common fields are reset first, then the switch applies the
// type's own rules, where -1 asks for a default size and height or value may carry something else.
// Lists re-enter this method through addlistchildren; el stays valid because elements live in a
// fixed array.
int32_t TKVXApplication::addelement(int32_t type, int32_t x, int32_t y, const std::string& caption, int32_t width,
                                    int32_t height, float value, float scale) {
  sys::checkrange(type, 0, 255, "element type");
  const int32_t d = seldialog;
  TKVXDialog& dlg = dialog(d);
  const int32_t n = newelement(dlg);
  TKVXElement& el = dlg.element(n);

  el.ondraw = nullptr;
  el.type = static_cast<uint8_t>(type);
  const int32_t nslots = slotsfor(type);
  el.slotbase = reserveslots(nslots);
  el.slotcount = static_cast<int16_t>(nslots);
  // A width of -1 becomes about -1.14 and rounds back to -1, so the request for the default still
  // reaches the switch.
  if (type == et_textline) {
    x += 2;
    y -= 5;
    width = rnd(width / 0.88);
  }
  el.twocolumn = caption == "highlight";
  el.x = to16(x, "element x");
  el.y = to16(y, "element y");
  el.enabled = 1;
  el.visible = 1;
  el.hint.clear();
  el.data.clear();
  el.style = 0;
  setcaption(d, n, caption, 0);

  // slotcount is left out of this reset because the slots reserved above still belong to the
  // element.
  el.page = el.mouse = el.Stringscount = el.rowcount = el.childcount = el.parent = 0;
  el.SelIndex = el.TopIndex = el.rows = el.mark = 0;
  el.step = 0.05f;
  el.thumb = 0;
  el.active = 0;
  el.texture = 0;
  el.scale = scale;
  el.offset = -100.0f;
  el.fade = TKVXFade{};
  // Starting as shown means that a first fadestep with target 1 begins no fade-in, while target 0
  // begins a fade-out.
  el.fade.shown = el.fade.target = 1;
  el.fade.level = 1.0f;

  switch (type) {
    case et_group:
    case et_tabs:
      el.width = given(width, 100);
      el.height = given(height, 100);
      if (value == 1.0f) el.TopIndex = 1;
      el.step = 0.0f;
      el.scale = 1.4f;
      if (type == et_tabs) {
        el.rows = 2;
        el.texture = to16(rnd(value), "tab control number");
      }
      break;
    case et_textline:
    case et_textholder:
      // A text line requested 220 wide was widened to 250 above and becomes 305 here when
      // widthfactor is 1.
      el.width = width == -1 ? rnd(58 / widthfactor * 1.22) : rnd(width / widthfactor * 1.22);
      el.height = given(height, 17);
      if (value == 1.0f) el.TopIndex = 1;
      el.step = 0.0f;
      break;
    case et_textfield:
      // The height argument carries the input kind, so the field's own height is fixed. The
      // default width of 200 gives a mark of 200 / 13 = 15.
      el.width = given(width, 200);
      el.height = 26;
      el.SelIndex = 0;
      el.mark = to16(el.width / 13, "text field width");
      el.rows = value == 0.0f ? 20 : to16(rnd(value), "text field length");
      el.visiblechars = el.rows;
      el.texture = to16(height, "text field input kind");
      el.step = 0.015f;
      break;
    case et_button:
      // The height argument is also the texture number. A height of 0, or -1 on a fresh entry,
      // makes the button as high as it is wide.
      if (width != -1) el.width = width;
      if (height != -1) el.height = height;
      if (el.height == 0) el.height = el.width;
      el.texture = to16(height, "button texture");
      valuestep(el, value);
      break;
    case et_label:
      el.width = given(width, 140);
      el.height = given(height, 36);
      valuestep(el, value);
      break;
    case et_checkbox:
      // The width argument is ignored: a caption measuring 10 gives 10 * 11.5 + 42 = 157.
      el.width = rnd(textwidth(caption, false) * 11.5 + 42);
      el.height = given(height, 28);
      el.checked = 0;
      el.step = 0.015f;
      break;
    case et_radiogroup:
      el.width = el.height = 0;
      break;
    case et_listbox:
    case et_scrolltext:
    case et_multilist:
    case et_selector: {
      el.width = given(width, 200);
      el.height = given(height, 128);
      const int32_t r = scale > 0.9f ? 24 : 19;
      el.hintslot = static_cast<int16_t>(r);
      const double shown = el.height / static_cast<double>(r) * 0.98 / 0.88;
      // Must run before addlistchildren shortens the list. For 200 x 128 at scale 1, 128 / 24 *
      // 0.98 / 0.88 is 5.94; a list under 380 wide divides that by 1.3, giving 4.57 and so 5 rows.
      el.rows = type == et_selector ? 1 : to16(rnd(el.width < 380 ? shown / 1.3 : shown), "list rows");
      el.columns = (type == et_listbox || type == et_selector) ? 1 : to16(rnd(value), "list columns");
      if (type == et_listbox && el.width + el.height < 700) el.hintslot = static_cast<int16_t>(rnd(r * 0.88));
      el.step = 0.015f;
      addlistchildren(d, n, type, caption);
      break;
    }
    case et_arrow:
      el.width = el.height = 25;
      el.step = 0.01f;
      break;
    case et_vbar:
      el.width = 25;
      if (height != -1) el.height = height;
      el.step = 0.01f;
      break;
    case et_hbar:
      if (width != -1) el.width = width;
      if (height != -1) el.height = height;
      el.step = 0.01f;
      break;
    default:
      break;
  }
  return n;
}

// The parts are created in seldialog but the list is looked up in d, so both must be the same
// dialog. No part is itself a list, so the recursion through addelement ends after one level.
void TKVXApplication::addlistchildren(int32_t d, int32_t list, int32_t type, const std::string& caption) {
  TKVXElement& l = element(d, list);
  const auto arrow = [&](int32_t x, int32_t y, const char* caption, bool second) {
    const int32_t a = addelementdefault(et_arrow, x, y, caption);
    if (second) element(d, a).checked = 1;
    attachchild(list, a);
  };
  const auto listtext = [&](int32_t x, int32_t y, int32_t w, int32_t h) {
    attachchild(list, addsizedelement(et_button, x, y, w, h, 0, "ListText"));
  };
  if (type == et_selector) {
    if (caption == "HorList3") {
      listtext(l.x + 35, l.y, l.width - 29, 25);
      // The text is created first because it reads the list's original x and width. A narrow list
      // then takes over the text's rectangle: at width 60 both start 35 further right and measure
      // 31 x 25.
      if (l.width <= 60) {
        l.x = to16(l.x + 35, "element x");
        l.width -= 29;
        l.height = 25;
      }
    } else if (caption == "HorList2") {
      // Measured from l.x with width 200, the left arrow covers 6 to 31, the text 35 to 206, and
      // the right arrow starts at 206.
      arrow(l.x + 6, l.y, "Left", false);
      arrow(l.x + l.width + 6, l.y, "Right", true);
      listtext(l.x + 35, l.y, l.width - 29, 25);
    } else {
      arrow(l.x + 6, l.y + 28, "Left", false);
      arrow(l.x + l.width + 6, l.y + 28, "Right", true);
      attachchild(list, addelement(et_hbar, l.x + 34, l.y + 28, "LeftRight", l.width - 30, l.height + 4, 0.0f, 1.0f));
      listtext(l.x + 36, l.y, l.width - 30, l.height + 4);
    }
    return;
  }
  // A scrolling text leaves here without parts and with its full height.
  if (type != et_listbox && type != et_multilist) return;
  l.height -= 30;
  l.x = to16(l.x + 2, "element x");
  // In this dialog the shortened height only serves to place the bar and arrows; height and x are
  // put back afterwards.
  if (type == et_multilist && gamelistdialog != 0 && d == gamelistdialog) {
    const int32_t gap = gamelook().listgap;
    arrow(l.x + l.width + gap, l.y + 2, "Up", false);
    arrow(l.x + l.width + gap + 1, l.y + l.height + 24, "Down", true);
    attachchild(list, addelement(et_vbar, l.x + l.width + gap + 2, l.y + 25, "UpDown", 26, l.height, 0.0f, 1.0f));
    l.height += 30;
    l.x = to16(l.x - 2, "element x");
    return;
  }
  // A list created 128 high is 98 high by now: from l.y, Up covers 2 to 27, the bar 28 to 68 and
  // Down 71 to 96.
  arrow(l.x + l.width, l.y + 2, "Up", false);
  arrow(l.x + l.width, l.y + l.height - 27, "Down", true);
  attachchild(list, addelement(et_vbar, l.x + l.width + 2, l.y + 28, "UpDown", 26, l.height - 58, 0.0f, 1.0f));
}

int32_t TKVXApplication::addelementdefault(int32_t type, int32_t x, int32_t y, const std::string& caption) {
  return addelement(type, x, y, caption, -1, -1, 0.0f, 1.0f);
}

// Unlike addelement, this reserves no slots itself, adds no list parts, and uses width and height
// for buttons only.
int32_t TKVXApplication::addsizedelement(int32_t type, int32_t x, int32_t y, int32_t width, int32_t height,
                                         int32_t style, const std::string& caption) {
  sys::checkrange(type, 0, 255, "element type");
  sys::checkrange(style, 0, 255, "element style");
  const int32_t d = seldialog;
  TKVXDialog& dlg = dialog(d);
  const int32_t n = newelement(dlg);
  TKVXElement& el = dlg.element(n);
  el.type = static_cast<uint8_t>(type);
  el.x = to16(x, "element x");
  el.y = to16(y, "element y");
  el.enabled = 1;
  el.visible = 1;
  el.mouse = el.Stringscount = el.slotcount = el.rowcount = el.childcount = el.parent = 0;
  el.twocolumn = 0;
  el.SelIndex = el.TopIndex = el.rows = el.mark = 0;
  el.step = 0.05f;
  el.thumb = 0;
  el.active = 0;
  el.texture = 0;
  el.style = 0;
  el.scale = 1.0f;
  // The caption after the reset, so that a long one keeps the slots it reserves.
  setcaption(d, n, caption, 0);
  el.style = static_cast<uint8_t>(style);
  if (type == et_button) {
    if (style == 12) {
      el.width = el.height = 39;
      el.scale *= 1.35f;
      el.texture = 0;  // cell 0 of the element sheet
      el.step = 0.01f;
    } else if (style == 7) {
      el.width = width;
      el.height = height;
      el.step = 0.0001f;
    } else if (caption != "ListText" && style != 2) {
      el.width = el.height = 39;
      el.step = 0.005f;
    } else {
      el.width = width;
      el.height = height;
      el.step = 0.01f;
      el.texture = -1;
    }
  }
  return n;
}

int32_t TKVXApplication::addstyledelement(int32_t type, int32_t x, int32_t y, int32_t width, int32_t height,
                                          int32_t style, const std::string& caption, const std::string& /*text2*/,
                                          int32_t mark, int32_t margin, int32_t selindex, int32_t topindex,
                                          float scale) {
  if (style == 8) {
    // Only addsizedelement makes a caption-sized button; here style 8 gives a label.
    type = et_label;
    style = 0;
    height = 40;
    scale *= 1.08f;
  }
  sys::checkrange(style, 0, 255, "element style");
  // The margin extends the element to the left and keeps its right edge: x 50, width 100, margin
  // 10 gives x 40, width 110. A width of -1 therefore selects the default only with margin 0.
  const int32_t n = addelement(type, x - margin, y, caption, width + margin, height, 0.04f, 1.0f);
  TKVXElement& el = element(seldialog, n);
  // These assignments must follow addelement, whose reset and type rules write the same fields.
  el.mark = to16(mark, "element mark");
  el.rows = to16(margin, "element margin");
  el.SelIndex = to16(selindex, "element SelIndex");
  el.TopIndex = to16(topindex, "element TopIndex");
  el.scale = scale;
  el.style = static_cast<uint8_t>(style);
  if (style == 9) el.step = static_cast<float>(mark) / 100.0f;
  return n;
}

// --- the open chain -----------------------------------------------------------------------

void TKVXApplication::showdialog(int32_t d) {
  TKVXDialog& dlg = dialog(d);
  dlg.visible = 1;
  curdialog = d;
  diags.activedialog = d;
  // With kbfocus already set, the first focusable element takes the focus; otherwise only a button
  // of style 8 does. Style 9 is skipped in both cases.
  if (!keyboardmode) return;
  for (int32_t e = 1; e <= dlg.count; ++e) {
    const TKVXElement& el = dlg.element(e);
    if (!isfocusable(el.type) || el.style == 9) continue;
    if ((el.type == et_button && el.style == 8) || kbfocus) {
      kbfocus = 1;
      kbfocuselement = e;
      kbfocusdialog = d;
      // Kept per dialog so that closedialog can give the focus back when a dialog above this one
      // closes.
      dlg.keyfocus = static_cast<int16_t>(e);
      return;
    }
  }
}

void TKVXApplication::opendialog(int32_t d) {
  dialog(d);  // range check
  // Walk down the chain from the top, remembering the dialogs above d.
  std::vector<int32_t> above;
  int32_t w = curdialog;
  // The walk ends at a hidden dialog or a parent of -1; the limit of 100 ends it even if the
  // parent links form a ring.
  for (int steps = 0; steps < 100 && diags.valid(w) && dialog(w).visible && w != d; ++steps) {
    above.push_back(w);
    w = dialog(w).parent;
  }
  if (w == d && dialog(d).visible) {
    // d is open already: close what lies above it, unless one of those must stay.
    bool stopped = false;
    for (const int32_t a : above) {
      if (dialog(a).keepopen) {
        stopped = true;
        break;
      }
      closedialog(a);
    }
    if (!stopped) {
      // Set explicitly because closedialog falls back to maindialog when d is not modal.
      curdialog = d;
      diags.activedialog = d;
      return;
    }
  }
  // The parent must be recorded before showdialog overwrites curdialog: opening 5 over 3 stores 3,
  // then makes 5 current.
  dialog(d).parent = static_cast<int16_t>(curdialog);
  showdialog(d);
}

// Only the flag changes; curdialog and the parent links stay as they were, unlike in closedialog.
void TKVXApplication::hidedialog(int32_t d) { dialog(d).visible = 0; }

void TKVXApplication::setdialogvisible(int32_t d, uint8_t value) { dialog(d).visible = value == 1 ? 1 : 0; }

void TKVXApplication::closedialog(int32_t d) {
  TKVXDialog& dlg = dialog(d);
  dlg.visible = 0;
  if (diags.valid(dlg.parent)) {
    const int32_t p = dlg.parent;
    curdialog = p;
    diags.activedialog = p;
    dlg.parent = -1;
    kbfocus = 0;
    if (keyboardmode) {
      kbfocus = 1;
      kbfocuselement = dialog(p).keyfocus;
      kbfocusdialog = p;
    }
  }
  // Only a visible modal dialog may stay current. Closing a dialog over a non-modal parent, or one
  // without a parent, therefore ends at maindialog.
  if (!(diags.valid(curdialog) && dialog(curdialog).visible && dialog(curdialog).modal)) {
    curdialog = maindialog;
    diags.activedialog = maindialog;
  }
}

// --- fades -------------------------------------------------------------------------------

uint8_t TKVXApplication::fadestep(TKVXFade& fade, uint8_t target) const {
  const uint64_t now = clock::now();
  fade.target = target;
  // Only a change against the last call starts a fade. Reversing a running fade restarts the
  // clock, with the level running from 0 for in or from 1 for out.
  if (target == 1 && fade.shown == 0) {
    fade.start = now;
    fade.duration = kFadeDuration;
    fade.direction = 1;
  } else if (target == 0 && fade.shown == 1) {
    fade.start = now;
    fade.duration = kFadeDuration;
    fade.direction = 2;
  }
  if (fade.direction != 0) {
    // A zero duration completes at once, and a clock before the start counts as 0 instead of
    // wrapping the unsigned difference. A quarter of the way through, the level is 0.25 fading in
    // and 0.75 fading out.
    double t = 1.0;
    if (fade.duration > 0)
      t = now < fade.start ? 0.0 : static_cast<double>(now - fade.start) / fade.duration;
    if (t > 1.0) t = 1.0;
    fade.level = static_cast<float>(fade.direction == 1 ? t : 1.0 - t);
    if (t > 0.99999) fade.direction = 0;
  }
  // Stored last, since the tests above compare the new target with the previous one.
  fade.shown = fade.target;
  return fade.shown;
}

// A fade-out has shown at 0 already, so its direction keeps it drawn until the fade ends.
bool TKVXApplication::isdrawn(const TKVXFade& fade) { return fade.shown == 1 || fade.direction == 2; }

void TKVXApplication::updatefades() {
  for (int32_t d = 1; d <= diags.count; ++d) {
    TKVXDialog& dlg = dialog(d);
    // A modal dialog counts as shown only while it is current, so opening another over it fades it
    // and its elements out.
    const uint8_t shown =
        dlg.title != "#" && (d == curdialog || !dlg.modal) && dlg.inuse && dlg.visible ? 1 : 0;
    fadestep(dlg.fade, shown);
    for (int32_t e = 1; e <= dlg.count; ++e) {
      TKVXElement& el = dlg.element(e);
      fadestep(el.fade, shown && el.visible ? 1 : 0);
    }
  }
  for (size_t s = 0; s < hintslots.size(); ++s) {
    const int32_t binding = hintslots[s];
    if (binding <= 0) continue;
    // A binding packs both numbers: 5012 is dialog 5, element 12. Element numbers stop at 180, so
    // three digits are enough.
    const int32_t d = binding / 1000, e = binding % 1000;
    if (!haselement(d, e)) continue;
    hintshown[s] = hintshown[s] && element(d, e).visible ? 1 : 0;
    fadestep(hintfades[s], hintshown[s]);
  }
}

}  // namespace korvex
