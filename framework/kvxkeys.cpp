// The keyboard: focus in reading order, the framework's own keys, the window's key-down
// handler with its developer keys, and the application-wide message filter.
#include <algorithm>
#include <cctype>

#include "framework/korvex.h"
#include "platform/sys/appshare.h"
#include "platform/sys/keysys.h"

namespace korvex {

namespace {

// a comes before b in reading order: higher up, or as high and further left, or the lower
// number.
bool readsbefore(const TKVXDialog& dlg, int32_t a, int32_t b) {
  // The coordinates are compared exactly: y 10, x 50 comes before y 11, x 0. The number as last
  // resort gives elements at the same place an order too, without which findinorder could not step
  // from one to the other.
  const TKVXElement& ea = dlg.element(a);
  const TKVXElement& eb = dlg.element(b);
  if (ea.y != eb.y) return ea.y < eb.y;
  if (ea.x != eb.x) return ea.x < eb.x;
  return a < b;
}

std::string uppercase(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  return s;
}

// The range relies on the four arrow codes being consecutive, 37 to 40.
bool isnavigationkey(int32_t key) { return key == vk_tab || key == vk_return || key == vk_space || (key >= vk_left && key <= vk_down); }

}  // namespace

// --- keyboard focus ----------------------------------------------------------------------------

int32_t TKVXApplication::findinorder(uint8_t backward, uint8_t extreme) const {
  // Answers 0 when there is nothing to step to, which makes searchfocus go on to another dialog.
  if (!diags.valid(kbfocusdialog)) return 0;
  const TKVXDialog& dlg = dialog(kbfocusdialog);
  if (dlg.count < 1) return 0;
  int32_t first = 1, last = 1;
  for (int32_t e = 2; e <= dlg.count; ++e) {
    if (readsbefore(dlg, e, first)) first = e;
    if (readsbefore(dlg, last, e)) last = e;
  }
  const int32_t f = kbfocuselement;
  // Without a current element in this dialog there is no neighbour to look for, so the search
  // starts at the end that the direction calls for.
  if (extreme || !dlg.has(f)) return backward ? last : first;
  // Looks for the nearest neighbour without sorting. With element 1 at y 40 and elements 2 and 3
  // at y 10, x 5 and x 90, the order is 2, 3, 1: forward from 2 gives 3.
  int32_t best = 0;
  for (int32_t e = 1; e <= dlg.count; ++e) {
    if (e == f) continue;
    if (backward) {
      if (readsbefore(dlg, e, f) && (best == 0 || readsbefore(dlg, best, e))) best = e;
    } else {
      if (readsbefore(dlg, f, e) && (best == 0 || readsbefore(dlg, e, best))) best = e;
    }
  }
  if (best != 0) return best;
  // Having no neighbour means that f is itself the first or last element, so the fallback equals f
  // and the answer is 0.
  const int32_t fallback = backward ? first : last;
  return fallback == f ? 0 : fallback;
}

uint8_t TKVXApplication::canfocusdialog() const {
  if (!diags.valid(kbfocusdialog)) return 0;
  const TKVXDialog& dlg = dialog(kbfocusdialog);
  // A modal dialog can hold the focus only while it is the current one; others need only be
  // visible.
  return dlg.visible && (kbfocusdialog == curdialog || !dlg.modal) ? 1 : 0;
}

uint8_t TKVXApplication::canfocuselement() const {
  if (!haselement(kbfocusdialog, kbfocuselement)) return 0;
  const TKVXDialog& dlg = dialog(kbfocusdialog);
  const TKVXElement& el = dlg.element(kbfocuselement);
  if (!el.visible || !el.enabled) return 0;
  // The ranges depend on the order of the element type enum: a type inserted between et_button and
  // et_scrolltext, or after et_tabs, becomes focusable.
  const bool type = el.type == et_label || el.type == et_checkbox || (el.type >= et_button && el.type <= et_scrolltext) ||
                    el.type >= et_tabs;
  if (!type) return 0;
  if ((el.type == et_label || el.type == et_button) && el.style == 9) return 0;
  // Styles 4 and 5 are the elements that dragelement uses to drag the window; the keyboard passes
  // over them.
  return el.style != 4 && el.style != 5 ? 1 : 0;
}

void TKVXApplication::clearediting() {
  // Works on the current dialog, which need not be the one with the keyboard focus.
  if (!diags.valid(curdialog)) return;
  TKVXDialog& dlg = dialog(curdialog);
  if (dlg.has(dlg.editelement)) dlg.element(dlg.editelement).active = 0;
  dlg.editelement = 0;
}

// Steps the focus to the previous (or next) element, through the dialogs, until one can
// hold it. When nothing anywhere can, the search ends after one round with the focus off.
void TKVXApplication::searchfocus(uint8_t backward) {
  // Bounds the search. Two dialogs with 3 and 5 elements give 4 + 4 + 6 = 14, and the search gives
  // up once it has made more than 28 steps.
  int32_t total = diags.count + 2;
  for (int32_t d = 1; d <= diags.count; ++d) total += dialog(d).count + 1;
  int32_t steps = 0;
  do {
    // The step comes before the test, so the focus leaves its element even if that could hold it.
    // setfocus tests first for this reason.
    kbfocuselement = findinorder(backward, 0);
    if (kbfocuselement == 0) {
      int32_t turns = 0;
      do {
        // Backward passes through 0 before it wraps to the last dialog; forward wraps straight to
        // 1.
        if (backward) {
          kbfocusdialog -= 1;
          if (kbfocusdialog < 0) kbfocusdialog = diags.count;
        } else {
          kbfocusdialog += 1;
          if (kbfocusdialog > diags.count) kbfocusdialog = 1;
        }
        // A newly reached dialog is entered at its last element when going backward, at its first
        // when going forward.
        kbfocuselement = findinorder(backward, 1);
      } while (!canfocusdialog() && ++turns <= diags.count + 1);
    }
    if (++steps > 2 * total) {
      kbfocus = 0;
      kbfocuselement = 0;
      return;
    }
  } while (!(canfocuselement() && canfocusdialog()));
}

void TKVXApplication::movefocus(uint8_t direction) {
  clearediting();
  // Direction 2 goes backward, any other value forward.
  searchfocus(direction == 2);
  if (canfocuselement() && canfocusdialog()) enterelement(kbfocusdialog, kbfocuselement);
}

void TKVXApplication::setfocus(int32_t d, int32_t e) {
  clearediting();
  kbfocusdialog = d;
  kbfocuselement = e;
  if (canfocusdialog() && canfocuselement()) return;
  // An element that cannot hold the focus passes it to the nearest one before it. Unlike
  // movefocus, this does not call enterelement, so no hint appears.
  searchfocus(1);
}

// --- keys ------------------------------------------------------------------------------------

void TKVXApplication::keynavigate(int32_t key, uint8_t /*shift*/) {
  if (!kbfocus) kbfocus = keyboardmode;
  if (diags.valid(diags.activedialog)) {
    TKVXDialog& ad = dialog(diags.activedialog);
    if (ad.has(ad.focuselement) && ad.element(ad.focuselement).active) {
      // A text field being edited keeps Return, Space, Left and Right; Tab, Up and Down end
      // the editing.
      if (key == vk_return || key == vk_space || key == vk_left || key == vk_right) return;
      if (key == vk_tab || key == vk_up || key == vk_down) {
        ad.element(ad.focuselement).active = 0;
        ad.editelement = 0;
      }
    }
  }
  if (!isnavigationkey(key)) return;
  const bool backward = key == vk_left || key == vk_up;
  // The first navigation key only switches the focus on, at the first element of the current
  // dialog or, for Left and Up, at the last. Return pressed at this point does not activate
  // anything yet.
  if (!kbfocus) {
    kbfocus = 1;
    kbfocusdialog = curdialog;
    kbfocuselement = findinorder(backward, 1);
    if (!canfocuselement()) movefocus(backward ? 2 : 4);
    return;
  }
  switch (key) {
    case vk_tab:
    case vk_right:
    case vk_down:
      movefocus(4);
      break;
    case vk_up:
    case vk_left:
      movefocus(2);
      break;
    case vk_return: {
      const bool inrange = haselement(kbfocusdialog, kbfocuselement);
      // Return goes to the handler when no dialog has the focus or a list box has it. This path
      // leaves before the latch is set, so a held Return calls the handler repeatedly.
      if (returnkeyhandler &&
          (kbfocusdialog <= 0 || (inrange && element(kbfocusdialog, kbfocuselement).type == et_listbox))) {
        returnkeyhandler(kbfocusdialog, kbfocuselement);
        return;
      }
      if (!inrange) return;
      // A held key sends wm_keydown again and again; the latch lets only the first one press the
      // element, until wm_keyup clears it.
      if (!returnlatch) {
        // Copies, because onpress may move the focus, and activate must still act on the element
        // that was pressed.
        const int32_t d = kbfocusdialog, e = kbfocuselement;
        if (element(d, e).enabled && dialog(d).visible && element(d, e).visible) {
          presselement(d, e);
          activate(d, e);
        }
      }
      returnlatch = 1;
      break;
    }
    default:
      break;
  }
}

std::string TKVXApplication::fpsword() {
  // The value is read once and then kept. It is stored in upper case because formkeydown compares
  // it with typed keys in upper case.
  if (!fpswordread_) {
    fpsword_ = uppercase(keysys::readregvalue("fpsword", appshare::productnumber()));
    if (fpsword_.empty()) fpsword_ = "ZEQ";
    fpswordread_ = true;
  }
  return fpsword_;
}

void TKVXApplication::formkeydown(int32_t key, int32_t shift) {
  const bool shiftdown = (shift & 1) != 0;
  pressflag = 1;
  minimisedbyframework = 0;

  const std::string word = fpsword();
  if (key >= 1 && key <= 255) typedword += static_cast<char>(key);
  // Keeps only the last keys, as many as the word has letters, so the word is also found in the
  // middle of other typing: X, Z, E, Q leaves "ZEQ".
  if (typedword.size() > word.size()) typedword.erase(0, typedword.size() - word.size());
  if (uppercase(typedword) == word) appopt.showfps = appopt.showfps ? 0 : 1;

  if (appopt.debugmode && shiftdown) {
    if (key == vk_settings && diags.valid(appopt.di_kvxopt)) {
      if (dialog(appopt.di_kvxopt).visible) {
        closedialog(appopt.di_kvxopt);
      } else {
        // The first page is selected before the dialog opens.
        if (appopt.i_o_tabs >= 1) settabpage(appopt.di_kvxopt, appopt.i_o_tabs, 1);
        opendialog(appopt.di_kvxopt);
      }
    }
    const auto flip = [](uint8_t& v) { v = v ? 0 : 1; };
    TKVXOptions& o = appopt;
    switch (key) {
      case '1': flip(o.showfps); break;
      case '2': flip(o.wireframe); break;
      case '3': flip(o.wireonly); o.wireframe = o.wireonly; break;
      case '4': flip(o.extra1); break;
      case '5': flip(o.extra2); break;
      case '7': flip(o.extra3); break;
      // Runs through 0, 1, 2, 3 and back to 0.
      case '6': o.cycle = o.cycle + 1 > 3 ? 0 : o.cycle + 1; break;
      case '8': flip(o.lightoff); break;
      case '9': flip(o.extra4); break;
      case '0': flip(o.extra5); break;
      case 'Q': flip(o.keeprunning); break;
      case 'W': flip(o.keeprunning2); o.keeprunning = o.keeprunning2; break;
      case 'S': flip(o.minimaldrawing); o.keeprunning = o.minimaldrawing; break;
      // The other two options take the new value instead of flipping, so all three agree
      // afterwards whatever they were before.
      case 'D': flip(o.minimaldrawing); o.keeprunning = o.extra3 = o.minimaldrawing; break;
      default: break;
    }
  }
  if (appopt.debugmode && key == vk_space) rotationpause = rotationpause ? 0 : 1;

  // Comes after both the typed word and the developer key, as either may have changed showfps.
  if (haselement(appopt.di_overlay, appopt.i_fpslabel))
    setvisible(appopt.di_overlay, appopt.i_fpslabel, appopt.showfps);

  // Editing keys go to the text field pressed last. Backspace arrives as a key here: the
  // typed-character messages carry no control characters.
  if (diags.valid(diags.activedialog)) {
    const int32_t ad = diags.activedialog;
    const int32_t fe = dialog(ad).focuselement;
    const bool editing = key == vk_back || key == vk_end || key == vk_home || key == vk_left || key == vk_right ||
                         key == vk_delete;
    // Only a text field is edited by typeinto, but its hook is called for any element type.
    if (editing && dialog(ad).has(fe)) typeinto(ad, fe, shiftdown ? 1 : 0, key);
  }
}

void TKVXApplication::appmessage(const TKVXWindowMessage& m) {
  switch (m.msg) {
    case wm_mousemove:
      if (oninput) oninput();
      break;
    case wm_activation:
      // Leaving a full-screen display: the window gets out of the way.
      if (!isactive() && switched && !minimisedbyframework) {
        if (windowops.minimize) windowops.minimize();
        minimisedbyframework = 1;
      }
      break;
    case wm_char:
      if (diags.valid(diags.activedialog)) {
        const int32_t ad = diags.activedialog;
        const int32_t fe = dialog(ad).focuselement;
        // Shift is passed as 0 because the character already has its case.
        if (dialog(ad).has(fe)) typechar(ad, fe, 0, static_cast<uint8_t>(m.key));
      }
      break;
    case wm_keydown:
      // Cleared before each hook call, so that a value left by an earlier key cannot block this
      // one; a hook that sets it keeps the key from keynavigate.
      keyhandled = 0;
      hook(kHookKey, m.key);
      if (!keyhandled) keynavigate(m.key, m.shift);
      break;
    case wm_keyup:
      // Every key-up frees Return again, also when the focus went off meanwhile (Return
      // closed a dialog): otherwise the next dialog's first Return would be lost.
      returnlatch = 0;
      break;
    default:
      break;
  }
}

void TKVXApplication::appminimize() {
  if (pausemusic) pausemusic();
}

void TKVXApplication::apprestore() {
  if (forceresume) forceresume();
  // Lets the next loss of activity minimize a full-screen window again.
  minimisedbyframework = 0;
}

void TKVXApplication::appactivate() {
  // Full speed at once, not only after the next key or click.
  resetstarttime();
  if (resumemusic) resumemusic();
}

void TKVXApplication::appdeactivate() {}

}  // namespace korvex
