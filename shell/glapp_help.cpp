// The help screens: the hint panel of the running question, and the help browser with its
// topic index, its search and the word-wrapped chapter text.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "core/central.h"
#include "core/gamehooks.h"
#include "core/glu.h"
#include "core/helpcontainer.h"
#include "core/setup.h"
#include "framework/korvex.h"
#include "framework/kvxelementlayout.h"
#include "framework/ui.h"
#include "platform/window.h"
#include "shell/glapp.h"
#include "tableview/picking.h"

namespace Unit1 {

using korvex::TKVXApplication;
using korvex::TKVXDialog;

namespace {

constexpr int kTallHintShift = 45;
// The hint panel's room above and below its text, and the height of one drawn line.
constexpr int kHintMargin = 16, kHintLine = 16;
// The room between the panel's top edge and its first line (the line is drawn from the
// text's place up), and the more a tall panel's rounder top corners ask.
constexpr int kHintTop = 8, kTallHintTop = 6;
// The room between the hand across the table and a hint moved below it.
constexpr int kHintGap = 6;
// A hint is at least this wide, and keeps this much room right of its text for the close
// button.
constexpr int kHintMinWidth = 240, kHintCloseRoom = 64;

std::string upper(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

}  // namespace

int lineestimate(const std::string& text, int width) {
  int lines = 0;
  std::string t = text;
  for (size_t p = t.find('\r'); p != std::string::npos; p = t.find('\r')) {
    // p + 1 is the CR's place counted from 1: a paragraph of 70 characters and its CR make
    // two lines.
    lines += static_cast<int>(p + 1) / 70 + 1;
    t.erase(0, p + 1);
  }
  const int rest = std::max(width - 3, 1);
  return lines + static_cast<int>(t.size()) / rest;
}

int helppanelheight(int lines) {
  static constexpr int kHeights[] = {77, 100, 130, 160, 190, 220, 250, 290, 330, 370};
  if (lines >= 10) return 410;
  return kHeights[std::max(lines, 0)];
}

int hintfitheight(int lines) { return std::clamp(kHintTop + kHintMargin + kHintLine * lines, 77, 410); }

int Tglapp::hintwidth(const std::vector<std::string>& lines) const {
  if (!app.haselement(di_helppanel, i_helptext) || lines.empty()) return hintplace_.w;
  const korvex::TKVXElement& el = app.element(di_helppanel, i_helptext);
  // The text is the panel's first element, drawn in the title font.
  const int font = ui::fonts().curfont;
  ui::fonts().curfont = 0;
  double widest = 0;
  for (const std::string& l : lines) widest = std::max(widest, double(app.textwidth(l, false)) * 11.5 * el.scale);
  ui::fonts().curfont = font;
  // The text's left margin, and room for the close button after it.
  const int need = el.x + static_cast<int>(std::lround(widest)) + kHintCloseRoom;
  return std::clamp(need, std::min<int>(kHintMinWidth, hintplace_.w), int(hintplace_.w));
}

void Tglapp::showinnerhelp() {
  if (!app.diags.valid(di_helppanel)) return;
  const std::string t =
      central::situationhelpcontainer().getchapter(central::cg().gs.situation).text;
  // A panel taller than 160 gets its surface drawn from 45 below its top (room for a title,
  // which the hint has none of): the panel moves up and its text and button down by as much,
  // so that every hint starts at the same place and grows downwards.
  TKVXDialog& dlg = app.dialog(di_helppanel);
  const bool text = app.haselement(di_helppanel, i_helptext), close = app.haselement(di_helppanel, i_helpclose);
  if (!hintplace_.known) {
    hintplace_ = {true,
                  dlg.y,
                  text ? app.element(di_helppanel, i_helptext).y : int16_t(0),
                  close ? app.element(di_helppanel, i_helpclose).y : int16_t(0),
                  dlg.x,
                  dlg.w,
                  close ? app.element(di_helppanel, i_helpclose).x : int16_t(0)};
  }
  // As tall as its drawn lines need, within the height the estimate gives: a short hint
  // leaves the top hand and the trick in sight.
  const std::vector<std::string> lines =
      text ? korvex::wraplines(t, app.element(di_helppanel, i_helptext).wrapwidth, false) : std::vector<std::string>{};
  const int drawn = static_cast<int>(lines.size());
  int h = std::min(helppanelheight(lineestimate(t, 65)), hintfitheight(drawn));
  const int shift = h > 160 ? kTallHintShift : 0;
  const int top = kHintTop + (shift > 0 ? kTallHintTop : 0);
  h += top - kHintTop;
  dlg.h = static_cast<int16_t>(h);
  dlg.y = static_cast<int16_t>(hintplace_.y - shift);
  if (text) app.element(di_helppanel, i_helptext).y = static_cast<int16_t>(hintplace_.texty + shift + top);
  if (close) app.element(di_helppanel, i_helpclose).y = static_cast<int16_t>(hintplace_.closey + shift);
  // As wide as its widest line needs about the same middle: a short hint leaves the hands
  // beside the one across the table in sight. The close button keeps to the right end.
  const int w = hintwidth(lines);
  dlg.w = static_cast<int16_t>(w);
  dlg.x = static_cast<int16_t>(hintplace_.x + (hintplace_.w - w) / 2);
  if (close) app.element(di_helppanel, i_helpclose).x = static_cast<int16_t>(hintplace_.closex - (hintplace_.w - w));
  keephintclear();
  if (app.haselement(di_helppanel, i_helptext)) app.setcaption(di_helppanel, i_helptext, t);
  if (t.empty() || t == "0") return;
  // The open last-trick panel lies over the table: the hint waits under it.
  if (app.diags.valid(di_letzterstich) && app.dialog(di_letzterstich).visible) {
    hintunderpanel_ = true;
    return;
  }
  // The hint stands beside the question without becoming the current dialog: the question's
  // buttons stay the ones a click or a key answers.
  app.setdialogvisible(di_helppanel, 1);
  if (app.haselement(di_firstpanel, i_helpbtn)) app.setvisible(di_firstpanel, i_helpbtn, 0);
}

namespace {

// Where the cards of `stack` are drawn, in window pixels; empty (x1 < x0) without any.
struct TScreenRect {
  double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
  bool empty() const { return x1 < x0; }
  bool meets(double ax, double ay, double bx, double by) const {
    return !empty() && ax < x1 && x0 < bx && ay < y1 && y0 < by;
  }
};

TScreenRect stackrect(int stack) {
  TScreenRect r;
  for (int i = 1; i <= std::min(glu::stacks()[stack].anz, typen::maxslots); ++i)
    for (const float u : {0.0f, 1.0f})
      for (const float v : {0.0f, 1.0f}) {
        float x = 0, y = 0;
        if (!glu::cardscreenpoint(stack, i, u, v, x, y)) continue;
        r.x0 = std::min<double>(r.x0, x), r.x1 = std::max<double>(r.x1, x);
        r.y0 = std::min<double>(r.y0, y), r.y1 = std::max<double>(r.y1, y);
      }
  return r;
}

}  // namespace

void Tglapp::keephintclear() {
  if (!app.diags.valid(di_helppanel) || app.viewwidth <= 0 || app.viewheight <= 0) return;
  TKVXDialog& dlg = app.dialog(di_helppanel);
  const double sx = app.viewwidth / 807.0, sy = app.viewheight / 607.0, h = app.viewheight;
  // The thirds are the window's, as the player sees it: the view may reach past its right
  // edge (a 1024 px window shows 1024 of a 1067 px view).
  const int shown = platform::window_open() ? platform::drawable_width() : 0;
  const double w = shown > 0 ? std::min<double>(shown, app.viewwidth) : app.viewwidth;
  // The hand across the table: another seat's hand in the upper third of the window whose
  // middle lies in the middle third across.
  TScreenRect top;
  for (int seat = 1; seat <= glu::playercount() && seat <= typen::maxstacks; ++seat) {
    if (central::cg().ishumanseat(seat) || glu::stacks()[seat].anz <= 0) continue;
    const TScreenRect r = stackrect(seat);
    const double mx = (r.x0 + r.x1) / 2, my = (r.y0 + r.y1) / 2;
    if (r.empty() || my > h / 3 || mx < w / 3 || mx > w * 2 / 3) continue;
    top.x0 = std::min(top.x0, r.x0), top.x1 = std::max(top.x1, r.x1);
    top.y0 = std::min(top.y0, r.y0), top.y1 = std::max(top.y1, r.y1);
  }
  if (!top.meets(dlg.x * sx, dlg.y * sy, (dlg.x + dlg.w) * sx, (dlg.y + dlg.h) * sy)) return;
  // Covering it, the hint stands just below it (and below the plates the game's far seats
  // show under their cards), over the free middle of the table, unless it would cover the
  // cards of the open trick there: the trick matters more.
  const int below =
      static_cast<int>(std::lround(top.y1 / sy)) + kHintGap + central::currenthooks().traits.hintplateroom;
  if (stackrect(12).meets(dlg.x * sx, below * sy, (dlg.x + dlg.w) * sx, (below + dlg.h) * sy)) return;
  dlg.y = static_cast<int16_t>(below);
}

void Tglapp::hintunderlasttrick(bool panelshown) {
  if (!app.diags.valid(di_helppanel)) return;
  if (panelshown) {
    if (app.dialog(di_helppanel).visible) hintunderpanel_ = true;
    app.setdialogvisible(di_helppanel, 0);
    return;
  }
  if (!hintunderpanel_) return;
  hintunderpanel_ = false;
  showinnerhelp();
}

void Tglapp::hidehint() {
  hintunderpanel_ = false;
  if (app.diags.valid(di_helppanel) && app.dialog(di_helppanel).visible) app.hidedialog(di_helppanel);
}

void Tglapp::buildhelp(const std::string& topic) {
  if (!app.diags.valid(di_hilfe)) return;
  const int32_t d = di_hilfe;
  const bool document = !topic.empty();
  app.setcaption(d, 1, app.gettext(document ? "f_eulacaption" : "f_helpcaption"));
  for (const int32_t e : {i_contentlist, i_searchlist, i_searchterm, i_searchstart, i_newsearch, i_helptabs1,
                          i_helptabs2, static_cast<int32_t>(i_hilfethemen), static_cast<int32_t>(i_hilfethemen) + 1})
    if (app.haselement(d, e)) showtree(app, d, e, document ? 0 : 1);
  const std::string word = document ? topic : central::gametopic()[std::clamp<int>(central::cg().gameid, 0, 18)];
  central::THelpContainer& help = central::rulehelp();
  if (!central::loadhelpsafely(help, word)) {
    writehelptext(i_helptext1, app.gettext("f_keinethemen"), "", "", "");
  } else {
    help.showindex(i_helptext1);
  }
  if (app.haselement(d, i_helptabs1)) app.settabpage(d, i_helptabs1, 1);
  if (app.haselement(d, i_helptabs2)) app.settabpage(d, i_helptabs2, 1);
}

void Tglapp::openhelp() {
  if (!app.diags.valid(di_hilfe)) return;
  buildhelp("");
  app.opendialog(di_hilfe);
}

void Tglapp::writehelptext(int32_t element, const std::string& title, const std::string& suffix,
                           const std::string& body, const std::string& term) {
  const int32_t d = di_hilfe;
  if (!app.haselement(d, element)) return;
  app.selectdialog(d);
  app.clearlist(d, element, 1);
  app.element(d, element).columns = 1;

  std::vector<std::string> rows;
  rows.push_back("^  " + title + (suffix.empty() ? std::string() : ": " + suffix));

  std::string text = body;
  if (!text.empty() && text[0] == '\r') text.erase(0, 1);
  const float limit = static_cast<float>(app.element(d, element).width - 40) - 42.0f / app.uiscale();
  const auto toowide = [&](const std::string& line) {
    return app.textwidth(line, false) * 11.5f / 0.92f + 10.0f >= limit;
  };
  std::string line, word;
  const auto breakline = [&] {
    // The word being typed moves to the next line.
    rows.push_back(" " + line.substr(0, line.size() - word.size()));
    line = word;
  };
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\n') continue;  // the LF of a CR LF pair: the CR ends the paragraph
    if (c != '\r') {
      line += c;
      word += c;
    }
    if (c != ' ' && c != '\r') continue;
    if (toowide(line) && line.size() > word.size()) {
      breakline();
      // The paragraph end is handled again on the new line.
      if (c == '\r') text.insert(i + 1, 1, '\r');
    } else if (c == '\r') {
      rows.push_back(" " + line);
      line.clear();
      word.clear();
    }
    if (c == ' ') word.clear();
  }
  if (!line.empty()) rows.push_back(" " + line);
  rows.push_back(" ");

  for (const std::string& r : rows) app.addstring(element, r, 0);

  // The search masks: the term may run over a line end, so each row is compared together
  // with its neighbours (each without its marker); its own part, with the term's letters
  // turned into "#", is its second string.
  const std::string uterm = upper(term);
  int top = -1;
  for (size_t i = 0; i < rows.size(); ++i) {
    const std::string prev = i > 0 ? rows[i - 1].substr(1) : std::string();
    const std::string own = rows[i].substr(1);
    const std::string next = i + 1 < rows.size() ? rows[i + 1].substr(1) : std::string();
    std::string joined = prev + own + next;
    if (!uterm.empty()) {
      const std::string ujoined = upper(joined);
      bool hit = false;
      for (size_t p = ujoined.find(uterm); p != std::string::npos; p = ujoined.find(uterm, p + uterm.size())) {
        std::fill(joined.begin() + static_cast<std::ptrdiff_t>(p),
                  joined.begin() + static_cast<std::ptrdiff_t>(p + uterm.size()), '#');
        hit = true;
      }
      if (hit && top < 0) top = std::max(static_cast<int>(i) - 1, 0);
    }
    // The list draws a body row with its leading blank and the title row without its "^",
    // and puts a box over the characters after each "#" of the mask: the mask is the drawn
    // text from its second character on.
    const size_t skip = rows[i][0] == '^' ? 1 : 0;
    const std::string part = own.size() <= skip ? std::string() : joined.substr(prev.size() + skip, own.size() - skip);
    app.addstring(element, part, static_cast<int32_t>(i + 1));
  }
  app.setdatatext(d, element, term);
  // Without a term, or with one that is not in the text, the list starts at its top.
  app.settopindex(d, element, top < 0 ? 0 : top);
}

bool Tglapp::helpclick(int32_t d, int32_t e) {
  if (d == di_firstpanel && e == i_helpbtn && i_helpbtn > 0) {
    showinnerhelp();
    return true;
  }
  if (d == di_helppanel && e == i_helpclose && i_helpclose > 0) {
    app.hidedialog(di_helppanel);
    if (app.haselement(di_firstpanel, i_helpbtn)) app.setvisible(di_firstpanel, i_helpbtn, 1);
    return true;
  }
  if ((d == di_spielmenu && e == i_sm_hilfe && i_sm_hilfe > 0) || (d == di_extras && e == i_ex_hilfe && i_ex_hilfe > 0)) {
    openhelp();
    return true;
  }
  if (d != di_hilfe || d <= 0) return false;
  central::THelpContainer& help = central::rulehelp();
  if (e == 2) {
    app.closedialog(di_hilfe);
  } else if (e == i_contentlist) {
    const int sel = app.getselindex(d, e);
    if (sel >= 1 && sel <= help.index.count) {
      const central::THelpChapter c = help.getchapter(help.index.items[sel].chapter);
      writehelptext(i_helptext1, c.section, c.title, c.text, "");
    }
  } else if (e == i_searchstart) {
    help.search(app.getcaption(d, i_searchterm, false));
    app.settabpage(d, i_helptabs2, 2);
  } else if (e == i_newsearch) {
    app.settabpage(d, i_helptabs2, 1);
  } else if (e == i_searchlist) {
    const int sel = app.getselindex(d, e);
    if (sel >= 1 && sel <= help.hits.count) {
      const central::THelpIndex& hit = help.hits.items[sel];
      if (hit.chapter >= 1 && hit.chapter <= help.count) {
        const central::THelpChapter& c = help.chapters[hit.chapter];
        writehelptext(i_helptext1, c.section, c.title, c.text, hit.word);
      }
    }
  }
  return true;
}

void Tglapp::wirehelp() {
  central::HelpView& v = central::helpview();
  v.clearindex = [this](int element) {
    if (!app.diags.valid(di_hilfe)) return;
    app.clearlist(di_hilfe, i_contentlist, 1);
    if (app.haselement(di_hilfe, element)) app.clearlist(di_hilfe, element, 1);
    app.selectdialog(di_hilfe);
  };
  v.addindex = [this](const std::string& line) {
    if (!app.diags.valid(di_hilfe)) return;
    app.selectdialog(di_hilfe);
    app.addstring(i_contentlist, line, 0);
  };
  v.clearhits = [this] {
    if (app.diags.valid(di_hilfe)) app.clearlist(di_hilfe, i_searchlist, 1);
  };
  v.addhit = [this](const std::string& line) {
    if (!app.diags.valid(di_hilfe)) return;
    app.selectdialog(di_hilfe);
    app.addstring(i_searchlist, line, 0);
  };
  v.activatehits = [this] {
    if (!app.diags.valid(di_hilfe)) return;
    app.setselindex(di_hilfe, i_searchlist, 1);
    helpclick(di_hilfe, i_searchlist);
  };
  v.write = [this](int element, const std::string& section, const std::string& title, const std::string& text,
                   const std::string& word) { writehelptext(element > 0 ? element : i_helptext1, section, title, text, word); };
  v.gettext = [this](const std::string& key) { return app.gettext(key); };
}

}  // namespace Unit1
