// The pointer over the dialogs: one hit test for every press, release, wheel turn and
// frame, and what activating an element does.
#include <algorithm>
#include <cmath>
#include <string>

#include "framework/korvex.h"
#include "framework/kvxclock.h"
#include "framework/kvxround.h"
#include "platform/sys/errors.h"

namespace korvex {

namespace {

// The virtual screen the pointer is mapped to.
constexpr double kVirtualWidth = 807.0, kVirtualHeight = 607.0;

bool isbar(uint8_t type) { return type == et_vbar || type == et_hbar; }

// An element number taken from a child, parent or list field: 1..180.
int32_t checked(int32_t n, const char* what) {
  sys::checkrange(n, 1, kMaxElements, what);
  return n;
}

}  // namespace

// Each edge within 12 units of the screen's edge is moved onto it. On a screen 1280 wide, a window
// of width 1024 at left 250 ends at 1274 and moves to left 256. The right and lower edges are
// tested last, on the place already snapped, so they win when both sides are near.
TWindowPlace snaptoedges(int left, int top, int width, int height, int screenwidth, int screenheight) {
  const auto near = [](int v, int target) { return v >= target - 12 && v <= target + 12; };
  TWindowPlace p{left, top};
  if (near(p.left, 0)) p.left = 0;
  if (near(p.top, 0)) p.top = 0;
  if (near(p.left + width, screenwidth)) p.left = screenwidth - width;
  if (near(p.top + height, screenheight)) p.top = screenheight - height;
  return p;
}

// --- hit test ------------------------------------------------------------------------------

void TKVXApplication::turnslots() {
  // One step per call: the speed divided by the frame rate, so 550 at 50 frames gives 11. The
  // first and third slots have speeds of their own, the others share rotspeed[1]. With cycle set
  // the step is halved, and only then does rotationpause stop it.
  const float rate = appinfo.rate;
  if (rate <= 0.0f) return;  // no frame rate measured yet: nothing turns
  for (size_t i = 0; i < slots.size(); ++i) {
    const int32_t speed = i == 0 ? appopt.rotspeed[0] : i == 2 ? appopt.rotspeed[2] : appopt.rotspeed[1];
    float step = static_cast<float>(speed) / rate;
    if (appopt.cycle != 0) step = rotationpause ? 0.0f : step / 2.0f;
    float& s = slots[i];
    s += step;
    // The overshoot is dropped: 175 plus 11 continues at -180, not at -174.
    if (s > 180.0f || s < -180.0f) s = -180.0f;
  }
}

// mode is 2 for a press, 0 for a release and 1 for the pointer merely being there; with wheel set
// it carries the wheel's delta instead. An element's mouse field runs from 0 (not over it) through
// 1 (over it) to 2 (pressed), and a release activates only an element still at 2. The walk does
// not stop at the first hit, so overlapping elements such as a selector and its value button are
// both handled. Returns whether something took the pointer.
uint8_t TKVXApplication::hittest(int32_t x, int32_t y, int32_t mode, uint8_t drag, uint8_t unchanged, uint8_t wheel) {
  // Converts from a 5:4 to a 4:3 measure, for example 600 to 640. All later steps use the
  // converted x.
  if (appopt.mode54) x = rnd(x / 1.25 * 4.0 / 3.0);
  // Plain pointer calls are left out, as they would flood the text. The newest entry goes in front
  // and the cut at 256 characters takes from the end.
  if (mode != 1) {
    std::string info = std::to_string(mode) + "-" + std::to_string(x) + "," + std::to_string(y) + "\r\n" +
                       appinfo.texts[1];
    if (info.size() > 256) info.resize(256);
    setinfotext(info);
  }
  lasthitx = x;
  lasthity = y;
  lasthitmode = mode;
  turnslots();
  // The choices are read before this call's press or release is handled. With apply 0 the applied
  // values stay, so the apply button can show a difference.
  if (diags.valid(curdialog) && (curdialog == appopt.di_kvxopt || curdialog == appopt.di_kvxgrafik))
    applyoptions(0);

  // A hint whose element is no longer shown (its dialog closed or gone behind a modal one)
  // goes now: the loop below leaves only the elements of the dialogs it still visits.
  if (hinton) {
    const bool gone = !haselement(hintdialog, hintelement) || !isvisible(hintdialog, hintelement) ||
                      !dialog(hintdialog).visible || (hintdialog != curdialog && dialog(hintdialog).modal);
    if (gone) {
      if (diags.valid(appopt.di_hint)) dialog(appopt.di_hint).visible = 0;
      hinton = 0;
    }
  }

  uint8_t taken = 0;
  mousex = x;
  mousey = y;
  // Before the viewport is set the pointer counts in virtual units.
  const double vw = viewwidth > 0 ? viewwidth : kVirtualWidth;
  // The sizes are doubles, so the scaling below does not divide integers: in a viewport 1614 wide,
  // x 400 becomes 200 virtual units.
  const double vh = viewheight > 0 ? viewheight : kVirtualHeight;
  const int32_t vx = rnd(x / vw * kVirtualWidth);
  const int32_t vy = rnd(y / vh * kVirtualHeight);

  for (int32_t d = 1; d <= diags.count; ++d) {
    {
      const TKVXDialog& dlg = dialog(d);
      // A modal dialog is tested only while it is the current one; others are tested whenever they
      // are in use and visible.
      if (!dlg.inuse || !dlg.visible || (d != curdialog && dlg.modal)) continue;
    }
    // The hook and the callbacks may open dialogs or add elements: every step reads the
    // records afresh.
    for (int32_t e = 1; e <= dialog(d).count; ++e) {
      {
        const uint8_t type = element(d, e).type;
        if (type == et_radiogroup || type == et_group || type == et_tabs) continue;
      }
      if (measured) {
        TKVXElement& el = element(d, e);
        // Buttons of style 8 are as wide as their text. A text width of 10 at scale 1 gives 115 +
        // 83 = 198 units, and a leading '!' adds 40. This must precede the hit test, which uses
        // the width; measured is cleared only after the walk, so every such button in a visited
        // dialog is fitted.
        if (el.type == et_button && el.style == 8) {
          const std::string caption = getcaptionraw(d, e);
          el.width = rnd(textwidth(caption, false) * 11.5 * el.scale + 83) + (!caption.empty() && caption[0] == '!' ? 40 : 0);
        }
      }
      const TKVXElement& probe = element(d, e);
      if (probe.enabled && probe.visible && probe.style != 7 && probe.style != 9) {
        const TKVXDialog& dlg = dialog(d);
        int32_t ex = dlg.x + probe.x, ey = dlg.y + probe.y;
        int32_t mx = 0, my = 0;
        // A held bar keeps its drag while the pointer strays up to 26 units off it. Without the
        // margin the miss below would reset mouse to 0 and end the drag. Held buttons of style 4
        // and 5 get 400 units for the same reason.
        if (isbar(probe.type) && probe.mouse == 2 && mode == 1) mx = my = 26;
        // A negative margin narrows the live area: a button 198 wide reacts only on its middle 150
        // units.
        if (probe.type == et_button && probe.style == 8) mx = -24;
        if (probe.type == et_button && (probe.style == 4 || probe.style == 5) && probe.mouse == 2 && mode == 1)
          mx = my = 400;
        // With border style 3 the area follows a sine over the height: shifted 10 units right at
        // the top and 26 left at y 300.
        if (probe.type == et_button && probe.style == 8 && appopt.borderstyle == 3)
          ex = ex - rnd(36 * std::sin((probe.y + dlg.y) / 600.0 * 3.14159)) + 10;
        const bool hit = ex - mx <= vx && vx < ex + probe.width + mx && ey - my <= vy && vy < ey + probe.height + my;
        if (!hit) {
          // Forgets a press as soon as the pointer is found outside, so releasing elsewhere, or
          // coming back before the release, does not activate the element.
          element(d, e).mouse = 0;
        } else if (!wheel) {
          taken = 1;
          // A press ends keyboard focus; activateselectorvalue and activatelist then go by the
          // pointer's place instead of stepping.
          if (mode == 2) kbfocus = 0;
          if (mode == 1 && !unchanged) enterelement(d, e);
          if (mode == 1 && element(d, e).mouse == 2 && drag) dragelement(d, e);
          if (mode == 2) {
            presselement(d, e);
            TKVXElement& el = element(d, e);
            el.mouse = 2;
            // Keeps the place known at the press. On release activateselectorvalue compares it
            // with dragpos to recognise a click without movement.
            if (el.type == et_selector && el.texture < 0) el.columns = el.dragpos;
          }
          if (mode == 1 && element(d, e).mouse == 0) element(d, e).mouse = 1;
          if (mode == 0 && element(d, e).mouse == 2) {
            // The state is changed before activate runs, because the callbacks may alter dialogs
            // and elements. For the same reason the element is fetched anew afterwards.
            element(d, e).mouse = 1;
            activate(d, e);
          }
          // Where along the element the pointer is.
          TKVXElement& el = element(d, e);
          // This comes after the activation above, so a release works with the place stored by an
          // earlier call. Lists and vertical bars measure downwards, selectors and text fields to
          // the right.
          switch (el.type) {
            case et_scrolltext:
            case et_vbar:
            case et_listbox:
            case et_multilist:
              el.dragpos = to16(vy - ey, "dragpos");
              break;
            case et_hbar:
            case et_selector:
            case et_textfield:
              el.dragpos = to16(vx - ex, "dragpos");
              break;
            case et_button:
              if (dialog(d).has(el.parent)) {
                const TKVXElement& p = element(d, el.parent);
                // The comparison with dragpos makes the activation happen once per movement and
                // not in every frame while the button is held still.
                if (p.type == et_selector && p.texture < 0 && vx - ex != el.dragpos) {
                  // Dragging along a value scale picks values as the pointer goes.
                  el.dragpos = to16(vx - ex, "dragpos");
                  if (mode == 1 && el.mouse == 2 && drag) {
                    el.TopIndex = 0;
                    activate(d, e);
                  }
                }
              }
              break;
            default:
              break;
          }
        } else {
          if (wheelover(d, e, mode)) taken = 1;
        }
      } else if (mode == 1 && !wheel && !probe.enabled && probe.visible && probe.style != 7 && probe.style != 9) {
        // A disabled element takes no press, but the pointer over it shows its hint.
        const TKVXDialog& dlg = dialog(d);
        const int32_t ex = dlg.x + probe.x, ey = dlg.y + probe.y;
        const int32_t mx = probe.type == et_button && probe.style == 8 ? -24 : 0;
        if (ex - mx <= vx && vx < ex + probe.width + mx && ey <= vy && vy < ey + probe.height) {
          if (!unchanged) showhint(d, e);
          // Counts as taken only if the hint now showing belongs to this element. That skips
          // leaveelement below for it.
          if (hinton && hintdialog == d && hintelement == e) taken = 1;
        }
      }
      // Once something has taken the pointer, the elements after it are no longer told that it
      // left. Enabled ones that were missed have already had their mouse state reset above.
      if (!taken) leaveelement(d, e);
    }
  }
  measured = 0;
  overelement = taken;
  return taken;
}

// Finds the element that scrolls for the one under the pointer and moves it as if it were dragged.
// The return value tells hittest whether the wheel was taken.
bool TKVXApplication::wheelover(int32_t d, int32_t e, int32_t delta) {
  // Set before the hook, so that its handler can find the element under the wheel. The element is
  // looked up only afterwards, as the handler may add others.
  wheeldialog = d;
  wheelelement = e;
  hook(kHookWheel, delta);
  const TKVXElement& el = element(d, e);
  int32_t t = e;
  switch (el.type) {
    case et_listbox:
    case et_multilist:
    case et_largelist:
      // The list's bar is its third child; a list without one has nothing to scroll.
      if (el.childcount < 3) return false;
      t = checked(el.child(3), "child");
      break;
    case et_arrow:
      if (el.parent >= 1 && element(d, checked(el.parent, "parent")).type == et_selector)
        t = el.parent;
      else
        t = e + (el.checked ? 1 : 2);
      break;
    case et_vbar:
    case et_scrolltext:
      break;
    case et_button:
      if (getcaptionraw(d, e) != "ListText") return false;
      t = checked(el.parent, "parent");
      break;
    default:
      return false;
  }
  // The arrow rule above merely adds to the number and can point past the dialog's last element.
  if (t > dialog(d).count) return false;
  TKVXElement& target = element(d, t);
  switch (target.type) {
    case et_vbar:
      // mark is the starting point from which dragelement is made to move: a delta of 120 gives 10
      // units back. The division drops remainders, so deltas below 12 move nothing. A scroll text
      // takes 5 units for the same delta, with the opposite sign.
      target.dragpos = to16(target.mark - delta / 12, "dragpos");
      dragelement(d, t);
      return true;
    case et_selector:
      target.TopIndex = static_cast<int16_t>(
          std::clamp<int32_t>(target.TopIndex + (delta > 0 ? 1 : -1), 1, std::max<int32_t>(target.Stringscount, 1)));
      break;
    case et_scrolltext:
      target.dragpos = to16(delta / 24 + target.mark, "dragpos");
      dragelement(d, t);
      return true;
    default:
      break;
  }
  return false;
}

// --- activation ----------------------------------------------------------------------------

void TKVXApplication::activate(int32_t d, int32_t e) {
  // The framework updates its own state first, and onactivate and the hook come last, so both see
  // the new selection, check marks and applied options. Elements are looked up again at each step
  // because the calls between may change them.
  if (element(d, e).type == et_textline) return;
  activatewindowbutton(d, e);
  if (element(d, e).type == et_textfield) {
    element(d, e).active = 1;
    dialog(d).editelement = static_cast<int16_t>(e);
  }
  {
    const TKVXElement& el = element(d, e);
    if (el.type == et_button && el.parent >= 1 && element(d, checked(el.parent, "parent")).type == et_selector)
      activateselectorvalue(d, e);
  }
  if (element(d, e).type == et_checkbox) activatecheckbox(d, e);
  if (element(d, e).type == et_arrow && element(d, e).parent >= 1) activatearrow(d, e);
  if (element(d, e).type == et_listbox) activatelist(d, e);
  activateframeworkdialogs(d, e);
  if (onactivate) onactivate(d, e);
  hook(d, e);
}

void TKVXApplication::activatewindowbutton(int32_t d, int32_t e) {
  switch (element(d, e).style) {
    case 4:  // move handle: snap to the screen edges and show the place
      // Snapping comes before the labels are written, so that they show the final place.
      // loadoptions later reads the window's place from these labels.
      if (windowops.snap) windowops.snap();
      if (diags.valid(appopt.di_kvxopt)) {
        if (appopt.i_o_posleft >= 1) setcaption(appopt.di_kvxopt, appopt.i_o_posleft, std::to_string(appopt.winleft));
        if (appopt.i_o_postop >= 1) setcaption(appopt.di_kvxopt, appopt.i_o_postop, std::to_string(appopt.wintop));
      }
      break;
    case 6:  // minimise: keep the measured frame rate as an idle frame does
      // Saves only when frames are not throttled yet; a second minimise would otherwise overwrite
      // the saved measurement.
      if (throttledframes == 0) {
        const int64_t now = static_cast<int64_t>(clock::now());
        saverate(appinfo);
        savedframecounter = framecounter;
        // Elapsed times are kept and not the ticks themselves, so they do not depend on when the
        // measurement goes on.
        savedsampleelapsed = now - sampletick;
        savedsecondelapsed = now - secondtick;
        if (!appopt.debugmode && !appopt.netkeeprunning) rotationpause = 1;
        rotationdelay = 500;
        throttledframes = 1;
      }
      if (windowops.minimize) windowops.minimize();
      break;
    case 3:  // close
      requestquit();
      break;
    case 13:
      appopt.hints = appopt.hints ? 0 : 1;
      break;
    default:
      break;
  }
}

// The value text of a selector: the next value, or on a value scale the value under the
// pointer.
void TKVXApplication::activateselectorvalue(int32_t d, int32_t e) {
  const int32_t pn = element(d, e).parent;
  TKVXElement& p = element(d, pn);
  if (p.texture < 0 && !kbfocus) {
    int32_t n = 1;
    // Divides the width into one part more than there are values. With 6 values and width 200,
    // dragpos 100 gives 3.35 and so value 3; the right end gives 7 and is cut to 6. The lower
    // bound is applied last, so an empty list yields 1.
    if (p.width > 0) n = rnd(static_cast<double>(p.dragpos) / p.width * (p.Stringscount + 1) - 0.15);
    n = std::max<int32_t>(std::min<int32_t>(n, p.Stringscount), 1);
    if (n == p.TopIndex) {
      // A second click on the same place without moving steps one value down.
      if (p.columns == p.dragpos) p.TopIndex = static_cast<int16_t>(n - 1);
    } else {
      p.TopIndex = static_cast<int16_t>(n);
    }
    if (p.TopIndex < 1) p.TopIndex = 1;
  } else {
    // With keyboard focus or an ordinary selector each activation moves one on and returns from
    // the last value to the first.
    p.TopIndex = static_cast<int16_t>(p.TopIndex + 1 > p.Stringscount ? 1 : p.TopIndex + 1);
  }
  p.caption = readliststring(p.TopIndex, pn, d).substr(0, kInlineText);
}

void TKVXApplication::activatecheckbox(int32_t d, int32_t e) {
  TKVXElement& el = element(d, e);
  // For a radio button this flip is provisional: the loop below sets the checks of the whole group
  // again, so clicking the checked one leaves it checked.
  el.checked = el.checked ? 0 : 1;
  if (el.parent >= 1 && el.texture != -1) {
    // A radio button: exactly this one of its group is checked and enables its subtree.
    const int32_t pn = checked(el.parent, "parent");
    for (int i = 1; i <= element(d, pn).childcount; ++i) {
      const int32_t c = checked(element(d, pn).child(i), "child");
      TKVXElement& child = element(d, c);
      if (child.type == et_checkbox) child.checked = c == e ? 1 : 0;
      setenabledtree(d, c, c == e ? 1 : 0);
    }
  } else {
    // Texture -1 turns the meaning round: such a box enables its subtree while it is unchecked.
    const uint8_t on = el.texture == -1 ? !el.checked : el.checked;
    setenabledtree(d, e, on);
  }
}

void TKVXApplication::activatearrow(int32_t d, int32_t e) {
  const int32_t pn = checked(element(d, e).parent, "parent");
  const int32_t step = element(d, e).checked ? 1 : -1;
  TKVXElement& p = element(d, pn);
  if (p.type == et_selector) {
    // The arrows stop at the first and last value, unlike a click on the value text, which goes
    // round.
    p.TopIndex = static_cast<int16_t>(std::max<int32_t>(std::min<int32_t>(p.TopIndex + step, p.Stringscount), 1));
    p.caption = readliststring(p.TopIndex, pn, d).substr(0, kInlineText);
    if (p.childcount >= 3 && p.Stringscount > 1) {
      TKVXElement& b = element(d, checked(p.child(3), "child"));
      if (b.type == et_hbar) {
        // The last values would put the thumb past the end of its track: it stops there.
        const int32_t track = std::max(b.width - b.thumb, 0);
        // With 6 values and a track of 100, value 3 puts the thumb at 60; value 6 would give 120
        // and is held at 100. The test for more than one string above prevents a division by zero.
        const int32_t at = rnd(static_cast<double>(p.TopIndex) / (p.Stringscount - 1) * track);
        b.TopIndex = static_cast<int16_t>(std::clamp(at, 0, track));
      }
    }
    return;
  }
  // The arrows of a list: one row up or down, and its bar follows.
  p.TopIndex = to16(p.TopIndex + step, "TopIndex");
  if (p.childcount < 3) {
    p.TopIndex = static_cast<int16_t>(std::max(std::min<int32_t>(p.TopIndex, p.rowcount - p.rows), 0));
    return;
  }
  TKVXElement& b = element(d, checked(p.child(3), "child"));
  const int32_t scroll = p.rowcount - p.rows;
  // With 30 rows, 10 of them visible, and a track of 200, TopIndex 5 puts the thumb at 5 / 20 of
  // the track, which is 50. A scroll of 0 is caught because it is the divisor.
  int32_t top = scroll == 0 ? 0 : rnd(static_cast<double>(b.height - b.thumb) * p.TopIndex / scroll);
  if (top < 0) top = 0;
  if (p.rowcount != 0) b.thumb = rnd(static_cast<double>(p.height - 58) * p.rows / p.rowcount);
  // The thumb may just have been resized, so the place is limited again with its new size.
  top = std::min(top, b.height - b.thumb);
  b.TopIndex = to16(top, "TopIndex");
  p.TopIndex = static_cast<int16_t>(std::max(std::min<int32_t>(p.TopIndex, scroll), 0));
}

void TKVXApplication::activatelist(int32_t d, int32_t e) {
  TKVXElement& el = element(d, e);
  if (kbfocus) {
    // Return on a focused list steps to the next row, round to the first.
    el.SelIndex = static_cast<int16_t>(el.SelIndex + 1 > el.Stringscount ? 1 : el.SelIndex + 1);
    // SelIndex counts from 1 while TopIndex is the number of rows above the view: selecting row 12
    // with 10 visible gives TopIndex 2, so row 12 is the last one shown. After the step round to
    // row 1 the next line returns TopIndex to 0.
    if (el.SelIndex > el.rows) el.TopIndex = static_cast<int16_t>(el.SelIndex - el.rows);
    if (el.SelIndex < el.TopIndex) el.TopIndex = static_cast<int16_t>(el.SelIndex - 1);
    const int32_t scroll = el.rowcount - el.rows;
    if (el.childcount >= 3) {
      const int32_t bn = el.child(3);
      if (bn >= 1 && bn <= dialog(d).count - 1) {
        TKVXElement& b = element(d, bn);
        const int32_t track = std::max(b.height - b.thumb, 0);
        // A list whose rows all fit needs no scrolling: its thumb stays at the top.
        const int32_t top = scroll > 0 ? rnd(static_cast<double>(b.height - b.thumb) * el.TopIndex / scroll) : 0;
        b.TopIndex = static_cast<int16_t>(std::clamp(top, 0, track));
      }
    }
    el.TopIndex = static_cast<int16_t>(std::clamp<int32_t>(el.TopIndex, 0, std::max(scroll, 0)));
  } else if (el.hintslot > 0) {
    // hintslot serves as the row height here: with height 20, dragpos 50 and TopIndex 3 the click
    // falls on row 45 / 20 + 3 + 1 = 6. A click below the last entry leaves the selection as it
    // is.
    const int32_t row = (el.dragpos - 5) / el.hintslot + el.TopIndex + 1;
    if (row >= 1 && row <= el.Stringscount) el.SelIndex = static_cast<int16_t>(row);
  }
  element(d, e).caption = readliststring(element(d, e).SelIndex, e, d).substr(0, kInlineText);
}

void TKVXApplication::activateframeworkdialogs(int32_t d, int32_t e) {
  if (d == errordialog && e == errorok) closedialog(errordialog);

  if (d == appopt.di_kvxgrafik && e == 2) {
    closedialog(d);
    hook(kHookGraphicsLeft, kHookGraphicsLeft);
    if (!appopt.fullscreen && appopt.displaycode == appopt.applieddisplaycode && windowops.applywindowsize)
      windowops.applywindowsize();
  }
  if (d == appopt.di_kvxgrafik && appopt.i_g_apply >= 1 && e == appopt.i_g_apply) {
    displayrequest = 2;
    // Both comparisons are made before the applied values are overwritten, since the branches
    // below still need the results.
    const bool changed = appopt.displaysig != appopt.applieddisplaysig;
    const bool codechanged = appopt.displaycode != appopt.applieddisplaycode;
    appopt.applieddisplaysig = appopt.displaysig;
    appopt.applieddisplaycode = appopt.displaycode;
    if (changed && appopt.fullscreen) {
      applyoptions(1);
      // The music is paused only around the change of resolution, and the hook is called after it
      // has been resumed.
      if (pausemusic) pausemusic();
      if (windowops.setresolution) windowops.setresolution(-1);
      if (resumemusic) resumemusic();
      hook(kHookGlRecreated, kHookGlRecreated);
    } else if (changed) {
      applyoptions(0);
      if (windowops.applywindowsize) windowops.applywindowsize();
      // In a window the code differs only when the applied display was full screen, 102 against 2.
      // The textures are then reloaded before the hook reports it; a mere change of size skips
      // that.
      if (!codechanged) {
        hook(kHookGraphicsLeft, kHookGraphicsLeft);
      } else {
        if (windowops.reloadtextures) windowops.reloadtextures();
        hook(kHookGlRecreated, kHookGlRecreated);
      }
    } else {
      // The display is unchanged, so only the volumes and the music title have to be taken over as
      // applied.
      applyoptions(1);
      hook(kHookGraphicsLeft, kHookGraphicsLeft);
    }
  }

  if (d == msgdialog && msgdialog >= 1) {
    if (e == msgleft) msgresult = msgleftcode;
    if (e == msgright) msgresult = msgrightcode;
    if (e == msgcentre) msgresult = msgcentrecode;
    // Any activated element closes the message, but only the three known buttons set msgresult.
    closedialog(msgdialog);
  }

  if (d == appopt.di_kvxopt && appopt.di_kvxopt >= 1) {
    // Element numbers below 1 stand for elements that do not exist and match nothing.
    const auto is = [e](int32_t n) { return n >= 1 && n == e; };
    if (is(appopt.i_o_fontpage) && appopt.i_o_tabs >= 1) settabpage(d, appopt.i_o_tabs, 1);
    if (is(appopt.i_o_borderpage) && appopt.i_o_tabs >= 1) settabpage(d, appopt.i_o_tabs, 2);
    if (is(appopt.i_o_back)) closedialog(d);
    if (is(appopt.i_o_glinfo) && windowops.glinfo) windowops.glinfo();
    if (is(appopt.i_o_grafik) && diags.valid(appopt.di_kvxgrafik)) opendialog(appopt.di_kvxgrafik);
    if (is(appopt.i_o_update)) {
      // Saving has to come first, because loadoptions loads the dialogs again. It ends in
      // applyoptions(1), which makes the new signature the applied one.
      saveoptiondialogs();
      if (appopt.displaysig != appopt.applieddisplaysig) {
        if (windowops.reinitgl) windowops.reinitgl();
        if (windowops.reloadtextures) windowops.reloadtextures();
        loadoptions();
      }
    }
  }
}

}  // namespace korvex
