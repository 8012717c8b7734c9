// The help screens: the hint panel of the running question, and the help browser with its
// topic index, its search and the word-wrapped chapter text.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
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
#include "framework/uigeometry.h"
#include "platform/window.h"
#include "shell/glapp.h"
#include "tableview/picking.h"

namespace Unit1 {

using korvex::TKVXApplication;
using korvex::TKVXDialog;

namespace {

using glu::kTableStack;

constexpr int kTallHintShift = 45;
// A panel taller than this gets its surface drawn from kTallHintShift below its top.
constexpr int kTallHint = 160;
// The hint panel's room above and below its text, and the height of one drawn line.
constexpr int kHintMargin = 16, kHintLine = 16;
// The room between the panel's top edge and its first line (the line is drawn from the
// text's place up), and the more a tall panel's rounder top corners ask.
constexpr int kHintTop = 8, kTallHintTop = 6;
// The room between the hand across the table and a hint moved below it, and between a hint
// moved into a corner of the table and the window's edge.
constexpr int kHintGap = 6, kHintEdge = 8;
// A hint is at least this wide, and keeps this much room right of its text for the close
// button.
constexpr int kHintMinWidth = 240, kHintCloseRoom = 64;
// The narrowest wrap width a hint's lines are given.
constexpr int kHintLeastWrap = 24;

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
  // Measured as it is drawn: in the font of the text lines (the framework draws a text line
  // under the title's size in font 2, whatever font its place would choose), glyph by glyph
  // at the size the text drawing gives them (1.08 of a quarter of the element's scale, 639
  // units to the drawing's unit).
  const int font = ui::fonts().curfont;
  ui::fonts().curfont = el.scale < 1.5f ? 2 : 0;
  const bool meld = app.gamelook().meldglyphs;
  double widest = 0;
  for (const std::string& l : lines) {
    double width = 0;
    for (const char c : l)
      if (const auto g = ui::glyphgeometry(static_cast<unsigned char>(c), 1.08f * el.scale / 4.1f, meld))
        width += g->advance * 639.0;
    widest = std::max(widest, width);
  }
  ui::fonts().curfont = font;
  // A wide window draws the letters as narrow as the dialogs.
  widest *= app.letterwidth();
  // The text's left margin, and room for the close button after it.
  return std::max<int>(el.x + static_cast<int>(std::lround(widest)) + kHintCloseRoom, kHintMinWidth);
}

void Tglapp::sizehint(const std::string& t, int wrap) {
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
                  close ? app.element(di_helppanel, i_helpclose).x : int16_t(0),
                  text ? app.element(di_helppanel, i_helptext).wrapwidth : 0};
  }
  if (text) app.element(di_helppanel, i_helptext).wrapwidth = wrap > 0 ? wrap : hintplace_.wrap;
  // As tall as its drawn lines need, within the height the estimate gives: a short hint
  // leaves the top hand and the trick in sight.
  const auto wrapped = [&] {
    return text ? korvex::wraplines(t, app.element(di_helppanel, i_helptext).wrapwidth, false)
                : std::vector<std::string>{};
  };
  std::vector<std::string> lines = wrapped();
  // Lines drawn wider than the panel may grow (the layout narrows it in a wide window) are
  // wrapped narrower.
  while (text && hintwidth(lines) > hintplace_.w && app.element(di_helppanel, i_helptext).wrapwidth > kHintLeastWrap) {
    int32_t& at = app.element(di_helppanel, i_helptext).wrapwidth;
    at = std::max(at * 9 / 10, kHintLeastWrap);
    lines = wrapped();
  }
  const int drawn = static_cast<int>(lines.size());
  int h = std::min(helppanelheight(lineestimate(t, 65)), hintfitheight(drawn));
  const int shift = h > kTallHint ? kTallHintShift : 0;
  const int top = kHintTop + (shift > 0 ? kTallHintTop : 0);
  h += top - kHintTop;
  dlg.h = static_cast<int16_t>(h);
  dlg.y = static_cast<int16_t>(hintplace_.y - shift);
  if (text) app.element(di_helppanel, i_helptext).y = static_cast<int16_t>(hintplace_.texty + shift + top);
  if (close) app.element(di_helppanel, i_helpclose).y = static_cast<int16_t>(hintplace_.closey + shift);
  // As wide as its widest line needs about the same middle: a short hint leaves the hands
  // beside the one across the table in sight. The close button keeps to the right end.
  const int w = std::min<int>(hintwidth(lines), hintplace_.w);
  dlg.w = static_cast<int16_t>(w);
  dlg.x = static_cast<int16_t>(hintplace_.x + (hintplace_.w - w) / 2);
  if (close) app.element(di_helppanel, i_helpclose).x = static_cast<int16_t>(hintplace_.closex - (hintplace_.w - w));
}

void Tglapp::showinnerhelp() {
  if (!app.diags.valid(di_helppanel)) return;
  const std::string t =
      central::situationhelpcontainer().getchapter(central::cg().gs.situation).text;
  sizehint(t);
  keephintclear(t);
  if (app.haselement(di_helppanel, i_helptext)) app.setcaption(di_helppanel, i_helptext, t);
  hintsight_ = hintsight();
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

Tglapp::THintSight Tglapp::hintsight() const {
  THintSight s;
  s.trick = glu::stacks()[kTableStack].anz;
  s.flying = s.hands = 0;
  for (int seat = 1; seat <= typen::maxstacks; ++seat) {
    const typen::TSpieler& st = glu::stacks()[seat];
    if (seat <= glu::playercount()) s.hands += st.anz;
    for (int i = 1; i <= std::min(st.anz, typen::maxslots); ++i)
      if (st.slot[i].motion.active != 0 && st.slot[i].motion.tostack == kTableStack) ++s.flying;
  }
  if (app.diags.valid(di_ingamedialog) && app.dialog(di_ingamedialog).visible) {
    const TKVXDialog& row = app.dialog(di_ingamedialog);
    s.answers = {row.x, row.y, row.w, row.h};
    for (int32_t e = 1; e <= row.count; ++e) {
      const korvex::TKVXElement& el = row.element(e);
      s.answers.insert(s.answers.end(), {el.x, el.y, el.width, el.height});
    }
  }
  s.width = app.viewwidth;
  s.height = app.viewheight;
  if (app.haselement(di_helppanel, i_helptext)) s.text = app.getcaptionraw(di_helppanel, i_helptext);
  return s;
}

void Tglapp::followhint() {
  if (!app.diags.valid(di_helppanel) || !app.dialog(di_helppanel).visible || !hintplace_.known) return;
  THintSight now = hintsight();
  if (now == hintsight_) return;
  hintsight_ = std::move(now);
  sizehint(hintsight_.text);
  keephintclear(hintsight_.text);
}

namespace {

// Where something is drawn, in window pixels; empty (x1 < x0) without anything.
struct TScreenRect {
  double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
  bool empty() const { return x1 < x0; }
  void add(const TScreenRect& r) {
    x0 = std::min(x0, r.x0), y0 = std::min(y0, r.y0), x1 = std::max(x1, r.x1), y1 = std::max(y1, r.y1);
  }
  // The area this and r share.
  double shared(const TScreenRect& r) const {
    if (empty() || r.empty()) return 0;
    const double w = std::min(x1, r.x1) - std::max(x0, r.x0), h = std::min(y1, r.y1) - std::max(y0, r.y0);
    return w > 0 && h > 0 ? w * h : 0;
  }
};

// Card `index` of `stack`; `landing`: the place a card flying to that slot will lie at.
TScreenRect cardrect(int stack, int index, bool landing) {
  TScreenRect r;
  for (const float u : {0.0f, 1.0f})
    for (const float v : {0.0f, 1.0f}) {
      float x = 0, y = 0;
      if (!(landing ? glu::landingscreenpoint(stack, index, u, v, x, y) : glu::cardscreenpoint(stack, index, u, v, x, y)))
        continue;
      r.x0 = std::min<double>(r.x0, x), r.x1 = std::max<double>(r.x1, x);
      r.y0 = std::min<double>(r.y0, y), r.y1 = std::max<double>(r.y1, y);
    }
  return r;
}

// The cards of a hand that lie in it: a card flying away counts where it will land.
TScreenRect handrect(int stack) {
  TScreenRect r;
  for (int i = 1; i <= std::min(glu::stacks()[stack].anz, typen::maxslots); ++i) {
    const typen::TCardMotion& m = glu::stacks()[stack].slot[i].motion;
    if (m.active == 0 || m.tostack == stack) r.add(cardrect(stack, i, false));
  }
  return r;
}

// What the hint keeps clear of, in window pixels, each with the weight of covering it.
struct THintCover {
  struct TPart {
    TScreenRect rect;
    double weight = 1;
  };
  TScreenRect across;               // another seat's hand across the table
  std::vector<TScreenRect> trick;   // the open trick's cards and the places of those flying to it
  std::vector<TPart> others;        // the other hands, the toolbar, the open last-trick panel
  std::vector<TScreenRect> plates;  // below each other seat's hand, where its plate's words may reach
  // How much of it the rectangle covers: the trick outweighs everything else, the hand
  // across weighs as much as the player's own. The close button `close` (empty: none) on
  // another seat's card, plate or badge weighs twice again (under the hand across): a
  // button over them is taken for theirs, and one under a badge is not reached.
  double covered(const TScreenRect& r, const TScreenRect& close, double& trickarea) const {
    trickarea = 0;
    for (const TScreenRect& t : trick) trickarea += r.shared(t);
    double rest = r.shared(across) * 4;
    for (const TPart& o : others) rest += r.shared(o.rect) * o.weight;
    return trickarea * 1e6 + buttoncovered(close) * 2 + rest;
  }
  // How much of the other hands with their plates and badges, and of the buttons, the close
  // button lies on.
  double buttoncovered(const TScreenRect& close) const {
    double button = close.shared(across);
    for (const TPart& o : others) button += close.shared(o.rect);
    return button;
  }
};

// The hand across the table is another seat's hand in the upper third of the window (`w`
// wide, `h` high) whose middle lies in the middle third across. The player's own hand
// weighs more than the others; below each other hand its plate and badges count too.
THintCover hintcover(double w, double h) {
  THintCover c;
  for (int seat = 1; seat <= glu::playercount() && seat <= typen::maxstacks; ++seat) {
    if (glu::stacks()[seat].anz <= 0) continue;
    const TScreenRect r = handrect(seat);
    if (r.empty()) continue;
    const double mx = (r.x0 + r.x1) / 2, my = (r.y0 + r.y1) / 2;
    const bool human = central::cg().ishumanseat(seat);
    if (!human && my <= h / 3 && mx >= w / 3 && mx <= w * 2 / 3)
      c.across.add(r);
    else
      c.others.push_back({r, human ? 4.0 : 1.0});
    // Another seat's plate and badges hang below its hand; a plate's words (a name and an
    // amount, in a chip game) may reach further down and wider.
    if (!human) {
      c.others.push_back({{r.x0, r.y1, r.x1, r.y1 + (r.y1 - r.y0) / 3}, 0.5});
      const double spill = (r.x1 - r.x0) / 4;
      c.plates.push_back({r.x0 - spill, r.y1, r.x1 + spill, r.y1 + (r.y1 - r.y0) * 2 / 3});
    }
  }
  const typen::TSpieler& table = glu::stacks()[kTableStack];
  for (int i = 1; i <= std::min(table.anz, typen::maxslots); ++i) c.trick.push_back(cardrect(kTableStack, i, false));
  for (int s = 1; s <= typen::maxstacks; ++s)
    for (int i = 1; i <= std::min(glu::stacks()[s].anz, typen::maxslots); ++i) {
      const typen::TCardMotion& m = glu::stacks()[s].slot[i].motion;
      if (m.active != 0 && m.tostack == kTableStack && m.toindex >= 1 && m.toindex <= typen::maxslots)
        c.trick.push_back(cardrect(kTableStack, m.toindex, true));
    }
  return c;
}

// One place of the hint, in the panel's units, with its wrap width, and what it covers.
struct THintTry {
  int x = 0, y = 0, wrap = 0;
  double cost = -1, trick = 0, moved = 0;
  // Covers less, or as much and lies nearer the hint's own place.
  bool better(const THintTry& o) const { return o.cost < 0 || cost < o.cost || (cost == o.cost && moved < o.moved); }
};

// The hint's size for a wrap width, and its own place at that size, in the panel's units;
// its close button's place in it (cw 0: none).
struct THintSize {
  int w = 0, h = 0, x = 0, y = 0;
  int cx = 0, cy = 0, cw = 0, ch = 0;
};

// The place that covers least, tried at the hint's own wrap width `wrap` and, while no place
// covers nothing, narrower (and so taller, up to the height from which a panel's surface
// starts lower). The places tried lie inside the window's shown width `shownw`: the hint's own
// place, the corners, and beside or below or above each thing it keeps clear of.
THintTry hintsearch(const THintCover& cover, double sx, double sy, double shownw, int wrap,
                    const std::function<THintSize(int)>& size) {
  THintTry best;
  for (const double narrow : {1.0, 0.85, 0.7, 0.6}) {
    const int tried = std::max(1, static_cast<int>(std::lround(wrap * narrow)));
    const THintSize z = size(tried);
    if (narrow < 1.0 && z.h > kTallHint) break;
    std::vector<int> xs = {z.x, kHintEdge, static_cast<int>(shownw / sx) - z.w - kHintEdge};
    std::vector<int> ys = {z.y, kHintEdge};
    const auto beside = [&](const TScreenRect& r) {
      if (r.empty()) return;
      xs.push_back(static_cast<int>(std::ceil(r.x1 / sx)) + kHintGap);
      xs.push_back(static_cast<int>(std::floor(r.x0 / sx)) - kHintGap - z.w);
      ys.push_back(static_cast<int>(std::ceil(r.y1 / sy)) + kHintGap);
      ys.push_back(static_cast<int>(std::floor(r.y0 / sy)) - kHintGap - z.h);
    };
    beside(cover.across);
    for (const TScreenRect& r : cover.trick) beside(r);
    for (const THintCover::TPart& o : cover.others) beside(o.rect);
    for (const int x : xs)
      for (const int y : ys) {
        if (x < 0 || y < 0 || (x + z.w) * sx > shownw || y + z.h > 607) continue;
        THintTry t{x, y, tried};
        const TScreenRect close = z.cw > 0 ? TScreenRect{(x + z.cx) * sx, (y + z.cy) * sy, (x + z.cx + z.cw) * sx,
                                                         (y + z.cy + z.ch) * sy}
                                           : TScreenRect{};
        t.cost = cover.covered({x * sx, y * sy, (x + z.w) * sx, (y + z.h) * sy}, close, t.trick);
        t.moved = std::hypot(x - z.x, y - z.y);
        if (t.better(best)) best = t;
      }
    if (best.cost == 0) break;
  }
  return best;
}

}  // namespace

void Tglapp::keephintclear(const std::string& t) {
  if (!app.diags.valid(di_helppanel) || app.viewwidth <= 0 || app.viewheight <= 0) return;
  TKVXDialog& dlg = app.dialog(di_helppanel);
  const double sx = app.viewwidth / 807.0, sy = app.viewheight / 607.0, h = app.viewheight;
  // The thirds are the window's, as the player sees it: the view may reach past its right
  // edge (a 1024 px window shows 1024 of a 1067 px view).
  const int shown = platform::window_open() ? platform::drawable_width() : 0;
  const double w = shown > 0 ? std::min<double>(shown, app.viewwidth) : app.viewwidth;
  THintCover cover = hintcover(w, h);
  const auto add = [&](double x, double y, double right, double bottom, double weight) {
    cover.others.push_back({{x * sx, y * sy, right * sx, bottom * sy}, weight});
  };
  if (app.diags.valid(di_letzterstich) && app.dialog(di_letzterstich).visible) {
    const TKVXDialog& p = app.dialog(di_letzterstich);
    // With its title, which stands above the panel's upper edge.
    const int title = app.haselement(di_letzterstich, 1) ? std::min<int>(0, app.element(di_letzterstich, 1).y) : 0;
    add(p.x, p.y + title, p.x + p.w, p.y + p.h, 1);
  }
  // The toolbar's buttons, and the answer row's buttons and lines.
  for (const int32_t d : {di_firstpanel, di_ingamedialog}) {
    if (!app.diags.valid(d) || !app.dialog(d).visible) continue;
    const TKVXDialog& p = app.dialog(d);
    for (int32_t e = 1; e <= p.count; ++e) {
      const korvex::TKVXElement& el = p.element(e);
      // Every element of the answer row (its info line, empty too: a refused click's reason
      // comes there).
      const bool answer = el.type == korvex::et_button || d == di_ingamedialog;
      if (el.visible && answer && el.width > 0 && el.height > 0)
        add(p.x + el.x, p.y + el.y, p.x + el.x + el.width, p.y + el.y + el.height, 4);
    }
  }
  // The close button's place on the screen with the hint at (x, y), in the panel's units.
  const auto closeat = [&](int x, int y) {
    if (!app.haselement(di_helppanel, i_helpclose)) return TScreenRect{};
    const korvex::TKVXElement& c = app.element(di_helppanel, i_helpclose);
    return TScreenRect{(x + c.x) * sx, (y + c.y) * sy, (x + c.x + c.width) * sx, (y + c.y + c.height) * sy};
  };
  // At its own place, clear of the hand across and of the trick, the hint stays.
  const TScreenRect own{dlg.x * sx, dlg.y * sy, (dlg.x + dlg.w) * sx, (dlg.y + dlg.h) * sy};
  double trick = 0;
  cover.covered(own, {}, trick);
  if (trick == 0 && cover.across.shared(own) == 0) return;
  // Without a trick on the table the hint stands just below the hand across (and below the
  // plates the game's far seats show under their cards), in the upper half of the window;
  // moved left as far as its close button would lie on another seat's hand or plate.
  if (cover.trick.empty()) {
    dlg.y = static_cast<int16_t>(std::lround(cover.across.y1 / sy) + kHintGap +
                                 central::currenthooks().traits.hintplateroom);
    std::vector<TScreenRect> apart = cover.plates;
    for (const THintCover::TPart& o : cover.others) apart.push_back(o.rect);
    for (bool moved = true; moved;) {
      moved = false;
      const TScreenRect close = closeat(dlg.x, dlg.y);
      for (const TScreenRect& r : apart)
        if (close.shared(r) > 0 && r.x0 / sx - kHintGap > 0) {
          const int x = static_cast<int>(std::floor((r.x0 - (close.x1 - dlg.x * sx)) / sx)) - kHintGap;
          if (x < 0 || x >= dlg.x) continue;
          dlg.x = static_cast<int16_t>(x);
          moved = true;
        }
    }
    return;
  }
  const THintTry best = hintsearch(cover, sx, sy, w, hintplace_.wrap, [&](int wrap) {
    sizehint(t, wrap);
    THintSize z{dlg.w, dlg.h, dlg.x, dlg.y};
    if (app.haselement(di_helppanel, i_helpclose)) {
      const korvex::TKVXElement& c = app.element(di_helppanel, i_helpclose);
      z.cx = c.x, z.cy = c.y, z.cw = c.width, z.ch = c.height;
    }
    return z;
  });
  sizehint(t, best.wrap);
  if (best.cost < 0) return;
  dlg.x = static_cast<int16_t>(best.x);
  dlg.y = static_cast<int16_t>(best.y);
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
