// What the pointer and the keyboard do to elements: press, drag, enter, leave, and the
// editing of text fields.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "framework/korvex.h"
#include "framework/kvxround.h"
#include "framework/kvxtextlayout.h"
#include "framework/ui.h"
#include "platform/sys/errors.h"

namespace korvex {

namespace {

// Input kinds of text fields (their `texture`).
enum : int16_t { kind_any = 0, kind_number = 1, kind_digits = 2, kind_filename = 3 };

// The n characters of a text from the 1-based position `from` (below 1 counts as 1).
std::string copyfrom(const std::string& text, int32_t from, int32_t n) {
  // A start of 0 and a start of 1 both give the first character: copyfrom("hello", 0, 2) and
  // copyfrom("hello", 1, 2) are both "he". Text fields need this, as Home sets their TopIndex to
  // 0.
  const size_t start = static_cast<size_t>(std::max(from, 1) - 1);
  // The test must come before substr, which throws when the start lies beyond the end. A count
  // that is too large needs no test, as substr stops at the end.
  if (n <= 0 || start >= text.size()) return {};
  return text.substr(start, static_cast<size_t>(n));
}

// Judges the character as it came in, before typechar changes its case. Number and digit fields
// take the same characters; they differ in presselement, which puts "1" only into an empty number
// field. A kind outside the enum takes nothing.
bool accepts(int16_t kind, uint8_t ch) {
  // Control characters never; "|", "<", ">" and "#" would break a dialog-state file.
  if (ch < 32 || ch == 127 || ch == '|' || ch == '<' || ch == '>' || ch == '#') return false;
  switch (kind) {
    case kind_any:
      return true;
    case kind_number:
    case kind_digits:
      return ch >= '0' && ch <= '9';
    case kind_filename:
      return ch != '"' && ch != '*' && ch != '/' && ch != ':' && ch != '?' && ch != '\\';
    default:
      return false;
  }
}

// Upper case of a cp1252 letter.
uint8_t upper(uint8_t ch) {
  if (ch >= 'a' && ch <= 'z') return static_cast<uint8_t>(ch - 32);
  // 0xF7 is the division sign, which stands among the small letters of cp1252 but is not one.
  if (ch >= 0xE0 && ch <= 0xFE && ch != 0xF7) return static_cast<uint8_t>(ch - 32);
  if (ch == 0x9A || ch == 0x9C || ch == 0x9E) return static_cast<uint8_t>(ch - 16);
  if (ch == 0xFF) return 0x9F;
  return ch;
}

// The hint dialog takes the size of its text: one line just as wide as the text with the
// text element's margins, a longer text the dialog's full width and as many lines as it
// needs (at most the full height).
void fithint(TKVXDialog& dlg, const TKVXElement& text, const std::string& hint) {
  constexpr int32_t kFullWidth = 680, kFullHeight = 160, kRight = 15, kLine = 24;
  // The current font is shared state that the measuring depends on, so it is put back afterwards.
  const int32_t font = ui::fonts().curfont;
  ui::fonts().curfont = 2;  // the font of a one-line text element
  const float line = ui::textwidth(hint) * 11.4f * std::max(text.scale, 0.1f);
  ui::fonts().curfont = font;
  const int32_t room = kFullWidth - text.x - kRight;
  // The line count comes from the total width alone, without regard to word breaks. With text.x 10
  // the room is 655, so a width of 1000 gives two lines; the dialog is then 680 wide and, with
  // text.y 8, 8 + 48 + 8 = 64 high.
  const int32_t lines = std::max(1, static_cast<int32_t>(std::ceil(line / static_cast<float>(room))));
  dlg.w = static_cast<int16_t>(lines == 1 ? std::min(kFullWidth, text.x + rnd(line) + kRight + 20) : kFullWidth);
  dlg.h = static_cast<int16_t>(std::min(kFullHeight, text.y + kLine * lines + 8));
}

}  // namespace

void TKVXApplication::presselement(int32_t dialog, int32_t element) {
  TKVXElement& el = this->element(dialog, element);
  switch (el.type) {
    case et_label: case et_checkbox: case et_arrow: case et_vbar: case et_hbar:
    case et_button: case et_textfield: case et_listbox:
      hook(-12, element);
      break;
    default:
      break;
  }
  if (el.style == 4 || el.style == 5) {
    // dragelement measures the movement of the window from this point.
    anchorx = mousex;
    anchory = mousey;
  }
  // Only a press strictly inside the thumb sets the grip. For a vertical bar dragelement adds the
  // distance from it to TopIndex: gripped at 30 and dragged to 35, the thumb moves by 5.
  if ((el.type == et_vbar || el.type == et_hbar) && el.dragpos > el.TopIndex && el.dragpos < el.TopIndex + el.thumb)
    el.mark = el.dragpos;
  if (el.type == et_scrolltext) el.mark = el.dragpos;
  if (el.type == et_textfield) {
    // The caret goes under the pointer.
    ui::fonts().curfont = 2;
    const std::string text = getcaptionraw(dialog, element);
    const auto len = static_cast<int32_t>(text.size());
    const double target = el.dragpos / 12.0 * appopt.aspect / 4 * 3 / 1.01 - 0.8;
    // Adds characters from TopIndex on until their width reaches the pointer. If the pointer is
    // beyond the text, the loop ends with i at len + 1, and the clamp below brings the caret back
    // to the end.
    int32_t i = 0;
    while (i <= len && textwidth(copyfrom(text, el.TopIndex, i), false) < target) ++i;
    el.SelIndex = static_cast<int16_t>(std::clamp(el.TopIndex + i, 0, len));
  }
  // The field that had the focus loses its caret; an empty number field becomes "1".
  if (diags.valid(diags.activedialog)) {
    // The old focus must be dealt with before activedialog and focuselement are overwritten
    // further down. Pressing the same field again passes through here too; its active flag is then
    // set again below.
    const int32_t ad = diags.activedialog;
    const int32_t fe = this->dialog(ad).focuselement;
    if (this->dialog(ad).has(fe)) {
      this->dialog(dialog).editelement = 0;
      TKVXElement& focused = this->element(ad, fe);
      focused.active = 0;
      if (focused.type == et_textfield && focused.texture == kind_number) {
        const std::string text = getcaptionraw(ad, fe);
        if (text.empty() || text == "0" || text == "00" || text == "000") setcaption(ad, fe, "1");
      }
    }
  }
  if (kbfocus && (el.type == et_label || el.type == et_button) && onpress) onpress(dialog, element);
  if (!kbfocus || keyboardmode || el.type == et_textfield) {
    // These two fields decide where formkeydown sends editing keys and appmessage sends typed
    // characters.
    diags.activedialog = dialog;
    this->dialog(dialog).focuselement = static_cast<int16_t>(element);
    if (el.type == et_textfield) {
      el.active = 1;
      this->dialog(dialog).editelement = static_cast<int16_t>(element);
      // The keyboard focus follows into the field, so that a later Tab steps on from here while
      // kbfocus is set.
      kbfocuselement = element;
      kbfocusdialog = dialog;
    }
    if (onpress) onpress(dialog, element);
  }
}

void TKVXApplication::dragelement(int32_t dialog, int32_t element) {
  // The sign of the number is dropped, so -7 drags element 7.
  element = std::abs(element);
  TKVXElement& el = this->element(dialog, element);
  // Style 4 keeps the anchor of the press and reports the whole distance from it; style 5 moves
  // the anchor along and reports single steps. If mousex goes from 100 to 110 and then 115, the
  // first reports 10 and 15, the second 10 and 5.
  if (el.style == 4) {
    if (onwindowdrag) onwindowdrag(mousex - anchorx, mousey - anchory, false);
  } else if (el.style == 5) {
    if (onwindowdrag) onwindowdrag(mousex - anchorx, mousey - anchory, true);
    anchorx = mousex;
    anchory = mousey;
  }
  if (el.type == et_hbar) {
    // The thumb of a selector: its place picks the selector's value.
    const int32_t track = el.width - el.thumb;
    // The far end of the thumb follows the pointer: width 100, thumb 20 and dragpos 70 give a
    // TopIndex of 50 on a track of 80.
    el.TopIndex = to16(std::clamp(el.dragpos - el.thumb, 0, std::max(track, 0)), "TopIndex");
    if (el.parent >= 1 && track > 0) {
      TKVXElement& p = this->element(dialog, el.parent);
      if (p.Stringscount >= 1) {
        // Each string gets an equal share of the track. With TopIndex 50, track 80 and 4 strings
        // this is 2.5 + 0.5 = 3. At the ends the sum is 0.5 or 4.5, and the clamp keeps the value
        // within 1 to 4.
        p.TopIndex = static_cast<int16_t>(
            std::clamp(rnd(static_cast<double>(el.TopIndex) / track * p.Stringscount + 0.5), 1, int32_t{p.Stringscount}));
        p.caption = getstring(dialog, el.parent, p.TopIndex).substr(0, kInlineText);
      }
    }
  } else if (el.type == et_scrolltext) {
    if (el.dragpos != el.mark) {
      el.offset -= static_cast<float>(el.dragpos - el.mark);
      // The mark moves along, so that the next call counts only the new movement.
      el.mark = el.dragpos;
    }
  } else if (el.type == et_vbar) {
    if (el.dragpos != el.mark) {
      el.TopIndex = to16(el.TopIndex + el.dragpos - el.mark, "TopIndex");
      el.mark = el.dragpos;
    }
    const int32_t track = std::max(el.height - el.thumb, 0);
    el.TopIndex = static_cast<int16_t>(std::clamp<int32_t>(el.TopIndex, 0, track));
    el.rows = to16(track, "track length");
    if (el.parent >= 1 && track > 0) {
      TKVXElement& p = this->element(dialog, el.parent);
      // The thumb's share of its track becomes the parent's share of its scroll range: 50 of 100,
      // with 30 rows of which 10 are subtracted, gives row 10. A parent without a surplus of rows
      // keeps its TopIndex.
      if (p.rowcount - p.rows > 0)
        p.TopIndex = to16(rnd(static_cast<double>(el.TopIndex) / track * (p.rowcount - p.rows)), "TopIndex");
    }
  }
  // Called last, so the handler already finds the new positions and the parent's new value.
  if (ondrag) ondrag(dialog, element);
}

void TKVXApplication::enterelement(int32_t dialog, int32_t element) {
  // Dialog and element travel in one number: element 7 of dialog 3 is 307.
  hook(-13, dialog * 100 + element);
  TKVXElement& el = this->element(dialog, element);
  // In keyboard mode the pointer takes the focus with it, but not while a text field of this
  // dialog is being edited. movefocus calls this method as well, so an element reached by key gets
  // its hint and callback too.
  if (keyboardmode && isfocusable(el.type) && el.style != 9 && this->dialog(dialog).editelement == 0) {
    kbfocuselement = element;
    kbfocusdialog = dialog;
  }
  if (el.type == et_scrolltext) el.active = 1;
  if (el.type == et_button && el.style == 8) this->dialog(dialog).keyfocus = static_cast<int16_t>(element);
  showhint(dialog, element);
  if (onmouseover) onmouseover(dialog, element);
}

void TKVXApplication::showhint(int32_t dialog, int32_t element) {
  if (!appopt.hints || !haselement(appopt.di_hint, hinttextelement)) return;
  // An element bound to a hint slot draws its hint beside itself (drawhint): the hint dialog
  // would show the same text a second time.
  const int32_t slot = this->element(dialog, element).hintslot;
  // A slot names its owner as dialog * 1000 + element, unlike the factor of 100 in the hook above.
  // Slot 0 means that the element has none.
  if (slot >= 1 && slot < static_cast<int32_t>(hintslots.size()) && hintslots[static_cast<size_t>(slot)] == dialog * 1000 + element)
    return;
  const std::string hint = gethinttext(dialog, element, false);
  if (hint.empty() || hint == "0") return;
  setcaption(appopt.di_hint, hinttextelement, hint);
  fithint(this->dialog(appopt.di_hint), this->element(appopt.di_hint, hinttextelement), hint);
  this->dialog(appopt.di_hint).visible = 1;
  // leaveelement compares against this owner before it takes the hint down.
  hintdialog = dialog;
  hintelement = element;
  hinton = 1;
}

void TKVXApplication::leaveelement(int32_t dialog, int32_t element) {
  hook(-14, -14);
  if (!haselement(dialog, element)) return;
  TKVXElement& el = this->element(dialog, element);
  if (el.type == et_scrolltext) el.active = 0;
  if (hinton) {
    const bool owner = hintdialog == dialog && hintelement == element;
    // An owner that was removed or hidden no longer keeps the hint up: leaving some other element
    // then clears it. While the owner is still visible, leaving another element leaves the hint
    // alone.
    const bool gone = !haselement(hintdialog, hintelement) ||
                      !isvisible(hintdialog, hintelement) || !this->dialog(hintdialog).visible;
    if (owner || gone) {
      if (diags.valid(appopt.di_hint)) this->dialog(appopt.di_hint).visible = 0;
      hinton = 0;
    }
  }
  if (onmouseout) onmouseout(dialog, element);
}

void TKVXApplication::typeinto(int32_t dialog, int32_t element, uint8_t /*shift*/, int32_t key) {
  ui::fonts().curfont = 2;
  TKVXElement& el = this->element(dialog, element);
  if (el.type == et_textfield) {
    std::string text = getcaptionraw(dialog, element);
    const auto len = static_cast<int32_t>(text.size());
    // The caption can become shorter while SelIndex stays, so the caret is brought into the text
    // before it is used as an index.
    int32_t caret = std::clamp<int32_t>(el.SelIndex, 0, len);
    switch (key) {
      case vk_back:
        if (caret > 0) {
          text.erase(static_cast<size_t>(caret - 1), 1);
          --caret;
          // A scrolled field moves back with the deletion, so the caret keeps its distance from
          // TopIndex.
          if (el.TopIndex > 0) --el.TopIndex;
          setcaption(dialog, element, text);
        }
        break;
      case vk_delete:
        if (caret < len) {
          text.erase(static_cast<size_t>(caret), 1);
          setcaption(dialog, element, text);
        }
        break;
      case vk_end:
        caret = len;
        break;
      case vk_home:
        caret = 0;
        el.TopIndex = 0;
        break;
      case vk_left:
        if (caret > 0) --caret;
        break;
      case vk_right:
        if (caret < len) ++caret;
        break;
      default:
        break;
    }
    // Must be stored before caretintoview, which reads the caret from the element.
    el.SelIndex = static_cast<int16_t>(caret);
    caretintoview(dialog, element);
  }
  hook(-88, key);
}

void TKVXApplication::typechar(int32_t dialog, int32_t element, uint8_t shift, uint8_t ch) {
  ui::fonts().curfont = 2;
  TKVXElement& el = this->element(dialog, element);
  if (el.type == et_textfield) {
    std::string text = getcaptionraw(dialog, element);
    const auto len = static_cast<int32_t>(text.size());
    const int32_t caret = std::clamp<int32_t>(el.SelIndex, 0, len);
    // The character is tried on a copy, because the markup test needs the whole resulting text.
    // For a text field `rows` is the greatest length: with rows 3, a fourth character is refused.
    std::string typed = text;
    typed.insert(static_cast<size_t>(caret), 1, static_cast<char>(shift ? upper(ch) : ch));
    // What is typed is shown as it stands: a character that would read as markup is refused.
    if (accepts(el.texture, ch) && len < el.rows && plaincaption(typed) == typed) {
      setcaption(dialog, element, typed);
      el.SelIndex = static_cast<int16_t>(caret + 1);
    } else {
      el.SelIndex = static_cast<int16_t>(caret);
    }
    caretintoview(dialog, element);
  }
  hook(-88, ch);
}

// Scrolls a text field so that its caret is shown, and counts the characters that fit.
void TKVXApplication::caretintoview(int32_t dialog, int32_t element) {
  // Measures in the current font, which typeinto and typechar have set to 2 before the call.
  TKVXElement& el = this->element(dialog, element);
  const std::string text = getcaptionraw(dialog, element);
  const double limit = (el.mark - 0.6347826) * 0.92;
  const auto width = [&](int32_t from, int32_t n) { return textwidth(copyfrom(text, from, n), false); };
  const int32_t caret = el.SelIndex;
  int32_t top = el.TopIndex;
  // One step back is enough for Left, which moves the caret by one place; Home sets TopIndex to 0
  // itself.
  if (caret < top) --top;
  if (width(top, caret - top) > limit) {
    // Takes the smallest start from which the text up to the caret still fits, so as much as
    // possible stays shown before the caret.
    for (int32_t t = 0; t <= caret; ++t) {
      if (width(t, caret - t) <= limit) {
        top = t;
        break;
      }
    }
  }
  // Begins with the length of the whole text, and copyfrom cuts at its end. In a scrolled field
  // the result can therefore be greater than the number of characters left after TopIndex.
  auto visible = static_cast<int32_t>(text.size());
  while (visible > 0 && width(top, visible) > limit) --visible;
  el.TopIndex = static_cast<int16_t>(top);
  el.visiblechars = to16(visible, "visiblechars");
}

}  // namespace korvex
