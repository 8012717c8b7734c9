// Message boxes: the modal message dialog with its three buttons, the error dialog that
// does not wait, and the fitting of a text dialog to its text.
#include <algorithm>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "framework/korvex.h"
#include "framework/kvxboxplace.h"
#include "framework/kvxelementlayout.h"
#include "framework/kvxround.h"
#include "framework/kvxstate.h"
#include "framework/ui.h"
#include "framework/uigeometry.h"
#include "platform/sys/log.h"
#include "platform/sys/text.h"

namespace korvex {

namespace {

// Line heights of the message dialog: 22 and 18.5 units of text, 1.22 for the line gap.
constexpr double kLine = 26.84, kHalfLine = 13.42, kSmallLine = 22.57;

// The system's own box, for texts that come before the framework's dialogs; headless the
// text goes to the error output.
void systembox(TKVXApplication& app, const std::string& title, const std::string& text) {
  if (app.side)
    app.side->errorbox(title, text);
  else
    std::fprintf(stderr, "%s: %s\n", sys::cp1252_to_utf8(title).c_str(), sys::cp1252_to_utf8(text).c_str());
}

}  // namespace

void sethandtop(std::function<double()> top) { kvx().handtop = std::move(top); }

int resultboxtop(int height, double viewheight, int foot) {
  // The room between the box and the hand, and the least room above the box.
  constexpr int kGap = 8, kTop = 10;
  const std::function<double()>& handtop = kvx().handtop;
  const double top = handtop && viewheight > 0 ? handtop() : -1;
  if (top < 0) return foot;
  const int above = rnd(top * 607.0 / viewheight) - kGap - height;
  return std::clamp(above, std::min(kTop, foot), foot);
}

int32_t countlines(const std::string& text, double limit, int tail) {
  int32_t lines = 0;
  int32_t column = 0;
  const auto n = static_cast<int32_t>(text.size());
  for (int32_t i = 0; i < n; ++i) {
    ++column;
    if (column > limit) {
      column = 0;
      ++lines;
    }
    if (text[static_cast<size_t>(i)] == '\r' && (tail < 0 || (i > 0 && i < n - tail))) {
      column = 0;
      ++lines;
    }
  }
  return lines;
}

std::string fillplaceholders(const std::string& text, const std::string* args, int count) {
  // Where each placeholder first stands in the text as given.
  struct Spot {
    size_t at;
    int index;
  };
  std::vector<Spot> spots;
  for (int k = 0; k < count; ++k) {
    const std::string mark = "%" + std::to_string(k + 1);
    const size_t at = text.find(mark);
    if (at != std::string::npos) spots.push_back({at, k});
  }
  std::sort(spots.begin(), spots.end(), [](const Spot& a, const Spot& b) { return a.at < b.at; });
  std::string out;
  size_t from = 0;
  for (const Spot& s : spots) {
    out.append(text, from, s.at - from);
    out += args[s.index];
    from = s.at + 2;
  }
  out.append(text, from, std::string::npos);
  return out;
}

// --- the message dialog ------------------------------------------------------------------------

void TKVXApplication::addmessagebuttons() {
  if (!diags.valid(msgdialog)) return;
  const int32_t saved = seldialog;
  seldialog = msgdialog;
  const auto button = [&](int32_t x, const char* caption) {
    const int32_t e = addstyledelement(et_button, x, 135, 120, 40, 8, caption, "", 0, 0, 0, 0, 1.3f);
    setdatatext(msgdialog, e, std::to_string(appopt.msgbuttonstyle));
    return e;
  };
  msgcentre = button(215, "!Center");
  msgleft = button(175, "!Left");
  msgright = button(355, "!Right");
  seldialog = saved;
}

void TKVXApplication::setmessagebuttons(int32_t type, const std::string& buttontext) {
  const TKVXDialog& dlg = dialog(msgdialog);
  if (!dlg.has(msgcentre) || !dlg.has(msgleft) || !dlg.has(msgright)) return;
  element(msgdialog, msgright).scale = element(msgdialog, msgleft).scale;
  if (type == 0 || type == 1 || type == mb_okeula) {
    setvisible(msgdialog, msgleft, 0);
    setvisible(msgdialog, msgright, 0);
    setvisible(msgdialog, msgcentre, 1);
    const bool own = !buttontext.empty() && type != mb_okeula;
    setcaption(msgdialog, msgcentre, own ? buttontext.substr(0, kInlineText) : "!" + gettext("f_dialog_ok"));
    msgcentrecode = 1;
  } else if (type == mb_yesno) {
    setvisible(msgdialog, msgleft, 1);
    setcaption(msgdialog, msgleft, "!" + gettext("f_dialog_ja"));
    msgleftcode = 6;
    setvisible(msgdialog, msgright, 1);
    setcaption(msgdialog, msgright, "!" + gettext("f_dialog_nein"));
    msgrightcode = 7;
    setvisible(msgdialog, msgcentre, 0);
  }
}

namespace {

// The widest of the lines a text line breaks `text` into at `wrapwidth`, as its letters are
// drawn in the current font.
double widestline(const std::string& text, int32_t wrapwidth, float scale, float letters) {
  double widest = 0;
  for (const std::string& l : wraplines(text, wrapwidth, false))
    widest = std::max<double>(widest, ui::drawnwidth(l.substr(0, l.find_last_not_of(' ') + 1), scale, letters));
  return widest;
}

}  // namespace

void TKVXApplication::fitwrap(const std::string& text) {
  // The text line breaks its rows by a count of characters: the count is raised as long as
  // the widest row, measured as drawn (the narrower letters of a wide window too), stays
  // inside the box with the text's left margin kept at its right. Without it the rows of
  // a long text end at two thirds of the box.
  TKVXElement& te = element(msgdialog, msgtext);
  const TKVXDialog& dlg = dialog(msgdialog);
  const double room = (layoutflag ? dlg.w : dlg.refw) - 2.0 * te.x;
  const int32_t saved = ui::fonts().curfont;
  ui::fonts().curfont = elementfont(te, msgtext);
  const float letters = letterwidth();
  const int32_t base = te.wrapwidth;
  // Unmeasurable (no font built): the count stays.
  if (widestline(text, base, te.scale, letters) > 0)
    while (te.wrapwidth < 2 * base && widestline(text, te.wrapwidth + 1, te.scale, letters) <= room) ++te.wrapwidth;
  ui::fonts().curfont = saved;
}

int32_t TKVXApplication::messagebox(const std::string& text, const std::string& title, int32_t type,
                                   const std::string& buttontext, int32_t kind, uint8_t showonly) {
  if (!haselement(msgdialog, msgtext)) {
    msgresult = 0;
    systembox(*this, title, text);  // before the framework's dialogs exist
    return 0;
  }
  // A box asked for while another waits for its answer (from a frame of that box's wait: the
  // network's answer, the first start's drawing test) comes after it: the one box dialog
  // would otherwise take the new text over the first, and the one button would end both
  // waits. The earlier box keeps its own answer.
  const bool waiting = modalflag && dialog(msgdialog).visible;
  while (waiting && dialog(msgdialog).visible && runstate != 3) framestep(1);
  const int32_t earlier = msgresult;
  // A box that ends without a button answers 0, never the answer to an earlier box.
  msgresult = 0;
  const bool narrow = kind >= 100;
  TKVXDialog& dlg = dialog(msgdialog);
  dlg.refx = narrow ? 370 : 100;
  dlg.refw = narrow ? 420 : 600;
  const int32_t count = dlg.count;
  if (dlg.has(msgcentre)) element(msgdialog, msgcentre).refx = narrow ? 125 : 225;

  TKVXElement& te = element(msgdialog, msgtext);
  if (narrow) {
    te.y = 23;
    te.refx = 10;
    te.wrapwidth = 48;
  } else {
    te.refx = 20;
    te.y = type == 1 ? 50 : 60;
    te.wrapwidth = rnd(92 / widthfactor);
  }

  setmessagebuttons(type, buttontext);
  // The box's width in this window, and the text's margins in it.
  layoutdialogs(0, msgdialog, 0);
  if (!narrow && kind != -77 && kind != -78) fitwrap(text);

  // The lines the text needs beyond the first.
  std::string shown = text;
  int32_t lines = 0;
  if (kind == -77 || kind == -78) {
    const int32_t savedfont = ui::fonts().curfont;
    ui::fonts().curfont = 2;
    const double limit = te.wrapwidth - 5;
    shown = wraptext(text, limit, [this](uint8_t ch) { return textwidth(std::string(1, static_cast<char>(ch)), false) * 2 / 0.88; },
                     lines);
    ui::fonts().curfont = savedfont;
    // The text line breaks its rows by its own count of characters too: the box is as tall
    // as the rows it draws, so that the last of them never runs under the buttons.
    const auto drawn = static_cast<int32_t>(wraplines(shown, te.wrapwidth, false).size());
    lines = std::max(lines, drawn - 1);
  } else {
    lines = countlines(text, (te.wrapwidth + 5) / 1.22, 2);
  }

  int32_t h = 0, y = 0, buttony = 0;
  if (narrow) {
    h = rnd(lines * kLine + 120);
    y = 600 - h;
    buttony = rnd(lines * kLine - 38) + 95;
    if (lines <= 1) te.y = 15;
  } else if (kind == -77) {
    h = rnd(lines * kSmallLine + 20) + 150;
    y = resultboxtop(h, viewheight, 600 - h);
    buttony = rnd(lines * kSmallLine + 105);
  } else if (type == 1) {
    h = rnd(lines * kLine + 150);
    y = 450 - rnd(lines * kHalfLine);
    buttony = rnd(lines * kLine + 95) + 2;
  } else {
    h = rnd(lines * kLine + 30) + 150;
    y = 210 - rnd(lines * kHalfLine);
    buttony = rnd(lines * kLine + 115);
  }
  dlg.h = to16(h, "message dialog height");
  dlg.y = to16(y, "message dialog y");
  if (msgcentre >= 1 && msgright <= count)
    for (int32_t e = msgcentre; e <= msgright; ++e) element(msgdialog, e).y = to16(buttony, "button y");

  layoutdialogs(0, msgdialog, 0);

  if (count >= 1) {
    if (!title.empty()) setcaption(msgdialog, 1, title);
    if (narrow) setcaption(msgdialog, 1, "");
  }
  setcaption(msgdialog, msgtext, shown);

  if (showonly)
    setdialogvisible(msgdialog, 1);
  else
    opendialog(msgdialog);

  modalflag = 1;
  while (modalflag && dialog(msgdialog).visible && runstate != 3) framestep(1);
  modalflag = 0;
  const int32_t answer = msgresult;
  // The earlier box's wait ends as this returns, with its own answer.
  if (waiting) msgresult = earlier;
  return answer;
}

int32_t TKVXApplication::showmessage(int32_t n, const std::string& a1, const std::string& a2, const std::string& a3,
                                    const std::string& a4) {
  TKVXMessage m;
  getmessage(n, m);
  const std::string args[4] = {a1, a2, a3.substr(0, 255), a4.substr(0, 255)};
  const std::string text = fillplaceholders(m.text, args, 4);
  const std::string title = fillplaceholders(m.title, args, 1);
  return messagebox(text, title, m.type, "", 0, 0);
}

// --- the error dialog --------------------------------------------------------------------------

void TKVXApplication::errorbox(const std::string& text, const std::string& title) {
  if (!haselement(errordialog, errortext)) {
    systembox(*this, title, text);
    return;
  }
  const auto lines = static_cast<int32_t>(text.size() / 47);
  TKVXDialog& dlg = dialog(errordialog);
  dlg.h = to16(lines * 22 + 140, "error dialog height");
  dlg.y = to16(230 - lines * 11, "error dialog y");
  if (dlg.has(errorok)) element(errordialog, errorok).y = to16(lines * 22 + 95, "button y");
  if (!title.empty() && dlg.count >= 1) setcaption(errordialog, 1, title);
  setcaption(errordialog, errortext, text);
  opendialog(errordialog);
}

void TKVXApplication::infobox(const std::string& text, const std::string& title) { errorbox(text, title); }

void TKVXApplication::exceptionbox(const std::exception& e, const std::string& title) { errorbox(e.what(), title); }

void TKVXApplication::showerror(const std::string& text) { exceptionbox(std::runtime_error(text), ""); }

// --- text dialogs ------------------------------------------------------------------------------

int32_t TKVXApplication::fitmessagedialog(int32_t d, int32_t e, const std::string& text, uint8_t noopen) {
  TKVXDialog& dlg = dialog(d);
  dlg.x = 370;
  dlg.w = 420;
  TKVXElement& te = element(d, e);
  te.visible = 1;
  te.width = 48;
  const int32_t lines = countlines(text, te.width - 6, -1);
  dlg.h = to16(rnd(lines * kLine + 115), "dialog height");
  dlg.y = to16(rnd(484 - lines * kLine), "dialog y");
  te.x = 10;
  te.y = lines <= 1 ? 15 : 23;
  if (e + 1 <= dlg.count) {
    TKVXElement& button = element(d, e + 1);
    button.y = to16(rnd(lines * kLine + 57), "button y");
    button.x = 125;
    if (d == resultdialog && e == 2) button.refx = 180;
  }
  setcaption(d, e, text);
  if (!noopen) opendialog(d);
  return 0;
}

// --- the player's files ----------------------------------------------------------------------

namespace {

// Message table: the notice of files kept aside and the files not saved at exit.
constexpr int32_t kKeptAsideMessage = 42;
constexpr int32_t kUnsavedMessage = 43;

std::string joined(const std::vector<std::string>& names) {
  std::string out;
  for (const std::string& n : names) out += (out.empty() ? "" : ", ") + n;
  return out;
}

}  // namespace

void TKVXApplication::showkeptaside() {
  if (keptaside.empty()) return;
  TKVXMessage m;
  getmessage(kKeptAsideMessage, m);
  const std::string args[1] = {joined(keptaside)};
  keptaside.clear();
  messagebox(fillplaceholders(m.text, args, 1), m.title, m.type, "", 0, 1);
}

void TKVXApplication::reportunsaved() {
  if (unsaved.empty()) return;
  TKVXMessage m;
  getmessage(kUnsavedMessage, m);
  const std::string args[1] = {joined(unsaved)};
  unsaved.clear();
  const std::string text = fillplaceholders(m.text, args, 1);
  sys::report("ACHTUNG! " + text);
  systembox(*this, m.title, text);
}

}  // namespace korvex
