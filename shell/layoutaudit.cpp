// The layout check's measuring: where each shown element of a dialog lies and how wide its
// texts are drawn, in the dialog's units for the window shape in use.
#include "shell/layoutaudit.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <sstream>

#include "core/central.h"
#include "core/ingamepanel.h"
#include "framework/kvxelementlayout.h"
#include "framework/kvxstate.h"
#include "framework/kvxtextlayout.h"
#include "framework/ui.h"
#include "framework/uigeometry.h"

namespace layoutcheck {

namespace {

using namespace korvex;

struct Box {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  int32_t element = 0;
  bool frame = false;      // a group frame or a tab page: the others lie inside it or beside it
  bool clickable = false;  // an enabled control
  bool inside(const Box& o) const { return x0 >= o.x0 - 0.5 && x1 <= o.x1 + 0.5 && y0 >= o.y0 - 0.5 && y1 <= o.y1 + 0.5; }
  bool overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

std::string num(double v) {
  std::ostringstream s;
  s << std::lround(v);
  return s.str();
}
std::string span(const Box& b) {
  return "x " + num(b.x0) + ".." + num(b.x1) + ", y " + num(b.y0) + ".." + num(b.y1);
}

class Measure {
 public:
  Measure(const TKVXApplication& app, int32_t d, const Unit1::Tglapp& form, const std::string& what)
      : app_(app), d_(d), form_(form), dlg_(app.dialog(d)) {
    u_ = app.uiscale() > 0 ? app.uiscale() : 1.0;
    name_ = "dialog " + std::to_string(d) + " '" + dlg_.title + "'" + (what.empty() ? "" : " " + what);
  }

  std::vector<Finding> run() {
    ui::fonts().curfont = 2;
    collect();
    screen();
    for (const Box& b : boxes_) {
      if (!exempt(b.element)) placed(b);
      for (const Box& o : boxes_)
        if (&o > &b && b.clickable && o.clickable && !related(b.element, o.element) && b.overlaps(o))
          add(b.element, "overlap", "lies on '" + caption(o.element) + "' (" + std::to_string(o.element) + "): " +
                                        span(b) + " on " + span(o));
    }
    return out_;
  }

 private:
  std::string caption(int32_t e) const { return app_.getcaption(d_, e, false); }
  const TKVXElement& el(int32_t e) const { return dlg_.element(e); }

  // The width a text takes on screen, as far as the text drawing advances its letters ("!"
  // first: 1.3 larger). The layouts' width measure (textwidth x 11.5) runs about a sixth
  // short of it. Wide windows draw the dialogs through a 4:3 view stretched over the window:
  // the layout narrows the dialogs' places and widths, and the letters by the same factor.
  double textwidth(std::string t, double scale) const {
    if (!t.empty() && t[0] == '!') {
      t.erase(0, 1);
      scale *= 1.3;
    }
    return ui::drawnwidth(t, float(scale), app_.letterwidth());
  }
  // Where a text's first letter begins, right of the place it is drawn at.
  double lead(std::string t, double scale) const {
    if (!t.empty() && t[0] == '!') {
      t.erase(0, 1);
      scale *= 1.3;
    }
    return ui::drawnlead(t, float(scale), app_.letterwidth());
  }

  void add(int32_t e, const std::string& kind, const std::string& text) {
    out_.push_back({dlg_.title, e, kind,
                    name_ + ", element " + std::to_string(e) + " '" + caption(e) + "': " + kind + ": " + text});
  }

  // The panel the elements keep to: a titled dialog's rim, a titleless panel's rectangle,
  // for a panel of no size (an overlay) the screen.
  Box panel() const {
    if (dlg_.w == 0 || dlg_.h == 0) return Box{-double(dlg_.x), -double(dlg_.y), 807.0 - dlg_.x, 607.0 - dlg_.y};
    if (!dlg_.title.empty() && dlg_.title[0] == '#') return Box{0, 0, double(dlg_.w), double(dlg_.h)};
    return Box{4, 4, dlg_.w - 4.0, dlg_.h - 4.0};
  }

  // Elements placed by something else than the dialog: the hand's hot spots follow the
  // cards, close buttons sit on their panel's corner, the title picture is the main menu's
  // backdrop.
  bool exempt(int32_t e) const {
    if (d_ == form_.di_ipanel && e >= form_.i_handspot[1] && e <= form_.i_handspot2[6]) return true;
    if (d_ == form_.di_helppanel && e == form_.i_helpclose) return true;
    if (d_ == form_.di_letzterstich && e == form_.i_lasttrickclose) return true;
    if (d_ == form_.di_hauptmenu && e == form_.i_hm_titlepic) return true;
    // The chip buttons and status pictures of the in-game panel are placed by the game, the
    // seats' name plates by the table beside each seat (the table's own check measures them).
    if (d_ == form_.di_ipanel && e >= 9 && e <= 18) return true;
    if (d_ == form_.di_ipanel)
      for (int seat = 1; seat <= 10; ++seat)
        if (central::panelids().seatplate[seat] == e) return true;
    return false;
  }
  // The page buttons of a tab control stand on its pages' upper edge: a button across the
  // upper edge of a tab page, and the help browser's page headings.
  bool ontop(const Box& b) const {
    if (d_ == form_.di_hilfe && (b.element == form_.i_hilfethemen || b.element == 4)) return true;
    const TKVXElement& x = el(b.element);
    if (x.type != et_button && x.type != et_label) return false;
    for (const Box& f : boxes_)
      if (f.frame && el(f.element).type == et_tabs && b.y0 < f.y0 && b.y1 > f.y0 && b.x0 >= f.x0 && b.x1 <= f.x1)
        return true;
    return false;
  }
  // The selector (or the element itself) an arrow or value text belongs to.
  int32_t owner(int32_t e) const {
    const TKVXElement& x = el(e);
    return x.parent > 0 && el(x.parent).type == et_selector ? x.parent : e;
  }

  bool related(int32_t a, int32_t b) const {
    const TKVXElement &ea = el(a), &eb = el(b);
    if (a == b || ea.parent == b || eb.parent == a) return true;
    const auto scroll = [](uint8_t t) { return t == et_arrow || t == et_vbar || t == et_hbar || t == et_button; };
    if (ea.parent != 0 && ea.parent == eb.parent && scroll(ea.type) && scroll(eb.type)) return true;
    // The chip buttons (Poker) and the status pictures (Doppelkopf, Schafkopf) of the
    // in-game panel share their places; a game shows its own.
    if (d_ == form_.di_ipanel && std::max(a, b) <= 18 && std::max(a, b) >= 9) return true;
    // The display options show one of their two card-face selectors, by the edition's games.
    const int32_t oa = owner(a), ob = owner(b);
    if (d_ == form_.di_anzeige && std::min(oa, ob) == std::min(form_.i_cardface1, form_.i_cardface2) &&
        std::max(oa, ob) == std::max(form_.i_cardface1, form_.i_cardface2))
      return true;
    return exempt(a) || exempt(b);
  }

  static bool control(uint8_t type) {
    switch (type) {
      case et_label: case et_checkbox: case et_arrow: case et_vbar: case et_hbar: case et_button: case et_textfield:
      case et_listbox: case et_multilist: case et_largelist: case et_selector:
        return true;
      default:
        return false;
    }
  }

  void collect() {
    for (int32_t e = 2; e <= dlg_.count; ++e) {
      const TKVXElement& x = el(e);
      if (!x.visible || x.type == et_textholder || x.type == et_radiogroup || x.type == 3 || x.type == 11) continue;
      if ((x.type == et_arrow || x.type == et_vbar) && x.parent > 0 && dlg_.has(x.parent) &&
          el(x.parent).type != et_selector && !listscrolls(el(x.parent)))
        continue;
      // Each element's texts are measured in the font they are drawn in.
      ui::fonts().curfont = elementfont(x, e);
      Box b{double(x.x), double(x.y), double(x.x + x.width), double(x.y + x.height), e};
      b.clickable = x.enabled && control(x.type) && !(x.type == et_button && x.style >= 9 && x.style <= 10);
      switch (x.type) {
        case et_group: case et_tabs: {
          const TFrameRect r = framerect(x);
          if (r.empty()) continue;
          boxes_.push_back({double(r.x), double(r.y), double(r.x + r.width), double(r.y + r.height), e, true});
          continue;
        }
        case et_textline: {
          if (!textline(e, b)) continue;
          break;
        }
        case et_checkbox: {
          b.x1 = checkboxtext(e).second;
          b.y1 = b.y0 + 23;
          break;
        }
        case et_label: case et_button:
          if (x.type == et_button && x.style == 8) captionsized(e, b);
          buttoncaption(e, b);
          // Such a button answers the pointer 24 units in from either end.
          if (x.type == et_button && x.style == 8 && b.x1 - b.x0 > 48) b.x0 += 24, b.x1 -= 24;
          break;
        case et_multilist:
          cells(e, b);
          break;
        default:
          break;
      }
      boxes_.push_back(b);
    }
  }

  // A text line's lines as drawn; false when it draws nothing. The title (element 1) is
  // checked by the screen pass.
  bool textline(int32_t e, Box& b) {
    const TKVXElement& x = el(e);
    std::string c = caption(e);
    if (x.parent > 0 && el(x.parent).type == et_selector) return false;
    if (c.empty() || x.TopIndex == 1 || x.texture == 123) return false;
    bool oneline = false;
    double left = x.x - 3 + 8 * u_;
    if (c[0] == '!') {
      c.erase(0, 1);
      left -= ui::textwidth(c) * app_.letterwidth() * 5.7 * x.scale;
      oneline = true;
    }
    const std::vector<std::string> lines = wraplines(c, x.wrapwidth > 0 ? x.wrapwidth : x.width, oneline);
    if (lines.empty()) return false;
    double widest = 0;
    for (const std::string& l : lines) widest = std::max(widest, textwidth(l, x.scale));
    b.x0 = left + lead(lines[0], x.scale);
    b.x1 = left + widest;
    b.y0 = x.y + 4;
    b.y1 = x.y + 4 + 18.4 * x.scale * double(lines.size());
    return true;
  }

  // A button sized by its caption (style 8) is as wide as the hit test measures it once the
  // fonts are there: the dialogs are built before, when every caption measures nothing.
  void captionsized(int32_t e, Box& b) const {
    const TKVXElement& x = el(e);
    const std::string c = app_.getcaptionraw(d_, e);
    b.x1 = b.x0 + std::nearbyint(ui::textwidth(c) * 11.5 * x.scale + 83) + (!c.empty() && c[0] == '!' ? 40 : 0);
  }

  // Where a check box's text runs: from beside its box on.
  std::pair<double, double> checkboxtext(int32_t e) const {
    const TKVXElement& x = el(e);
    const double from = x.x + std::nearbyint(u_ * 10 - 7) + 28 / u_ * 0.92;
    return {from + lead(caption(e), x.scale), from + textwidth(caption(e), x.scale)};
  }

 public:
  // Where the text of element e runs from left to right, as the check measures it; nothing
  // for an element that draws no text of its own.
  std::optional<std::pair<double, double>> textspan(int32_t e) {
    const TKVXElement& x = el(e);
    ui::fonts().curfont = elementfont(x, e);
    if (x.type == et_checkbox) return checkboxtext(e);
    if (x.type == et_textline) {
      Box b;
      if (!textline(e, b)) return std::nullopt;
      return std::pair{b.x0, b.x1};
    }
    if (x.type != et_label && x.type != et_button) return std::nullopt;
    Box b{double(x.x), double(x.y), double(x.x + x.width), double(x.y + x.height), e};
    if (x.type == et_button && x.style == 8) captionsized(e, b);
    std::string c;
    double from = 0, to = 0;
    Box room;
    if (!captionextent(e, b, c, from, to, room)) return std::nullopt;
    return std::pair{from, to};
  }

 private:
  // A label's or button's caption inside its element.
  // A selector's value is checked with each of its entries, the one shown and the others.
  void buttoncaption(int32_t e, const Box& b) {
    const int32_t s = el(e).parent;
    const bool value = s > 0 && el(s).type == et_selector;
    const int32_t entries = value ? std::max<int32_t>(1, el(s).Stringscount) : 1;
    for (int32_t n = 1; n <= entries; ++n) {
      std::string c;
      double from = 0, to = 0;
      Box room;
      if (!captionextent(e, b, c, from, to, room, value ? n : 0)) continue;
      // A low button's caption starts a little left of it by design; a selector's value
      // stays clear of its arrows.
      if (value ? from < room.x0 || to > room.x1 : from < room.x0 - 8 || to > room.x1 + 3) {
        add(e, "caption", "'" + c + "' runs over x " + num(from) + ".." + num(to) + ", the element " + span(room));
        return;
      }
    }
  }

  // The room of selector s's value text v: between its two arrows, or the value's own
  // element where it has none.
  Box between(int32_t s, int32_t v) const {
    const TKVXElement& x = el(v);
    Box room{double(x.x), double(x.y), double(x.x + x.width), double(x.y + x.height)};
    const TKVXElement& sel = el(s);
    for (int i = 1; i <= sel.childcount; ++i) {
      const TKVXElement& a = el(sel.child(i));
      if (a.type != et_arrow) continue;
      if (a.x < x.x + x.width / 2)
        room.x0 = a.x + a.width;
      else
        room.x1 = a.x;
    }
    return room;
  }

  // Where a label's or button's caption runs (from..to), the room it has and the caption
  // drawn; false when it draws none. A selector's value shows its entry `entry` (0: the
  // one shown).
  bool captionextent(int32_t e, const Box& b, std::string& c, double& from, double& to, Box& room,
                     int32_t entry = 0) const {
    const TKVXElement& x = el(e);
    if (x.style == 9 || x.style == 10 || x.width <= 0) return false;
    c = caption(e);
    const bool selchild = x.parent > 0 && el(x.parent).type == et_selector;
    if (selchild) {
      const TKVXElement& sel = el(x.parent);
      const int32_t n = entry > 0 ? entry : sel.TopIndex;
      c = n >= 1 && n <= sel.Stringscount ? app_.getstring(d_, x.parent, n) : "";
    }
    if (c.empty() || c == " " || c == "?" || static_cast<unsigned char>(c[0]) < 32) return false;
    room = b;
    if (selchild) {
      // The value text of a selector is drawn centred on its element's middle, by the
      // width measure (textwidth x 11.845 + 6.23, x scale): a little right of the middle.
      const float ty = float(x.y + x.height / 2 - 2 - std::nearbyint(x.scale * 6));
      const TCaptionPlace p = captionplace(app_, x, c, float(std::nearbyint(x.x + x.width / 2.0) - 2), ty);
      from = p.x - (ui::textwidth(c) * 11.845 + 6.23) * app_.letterwidth() * x.scale / 2;
      to = from + textwidth(c, x.scale);
      from += lead(c, x.scale);
      room = between(x.parent, e);
    } else if (x.style == 8 || x.style == 11) {
      if (c[0] == '!') c.erase(0, 1);
      from = x.x + (x.style == 8 ? x.rows : 0);
      to = from + textwidth(c, x.scale);
      from += lead(c, x.scale);
    } else {
      const float ty = float(x.y + x.height / 2 - 2 - std::nearbyint(x.scale * 6));
      const TCaptionPlace p = captionplace(app_, x, c, float(x.x - 2), ty);
      if (!p.drawn || p.text.empty()) return false;
      from = p.x;
      to = from + textwidth(p.text, x.scale);
      from += lead(p.text, x.scale);
    }
    return true;
  }

  // The cells of a multi-column list: none cut short, none past the list's right edge.
  void cells(int32_t e, const Box& b) {
    // The pointer far away, and the letters as the dialogs' drawing measures them (narrower
    // in a wide window, whose dialogs are drawn through the 4:3 view).
    TTextPointer away;
    away.u = app_.uiscale() > 0 ? app_.uiscale() : 1.0f;
    away.letters = app_.letterwidth();
    for (const TGridText& g : gridtexts(app_, d_, e, el(e).x, el(e).y, away)) {
      if (g.text.empty() || g.text == "!") continue;
      ui::fonts().curfont = g.font;
      // A cell cut short ends in ".." and shows its rest under the pointer: it must end
      // inside the list as drawn, "..", too.
      std::string cut = g.text;
      if (g.width > 0) cuttext(cut, g.scale, g.x, g.y, g.width, g.left, false, g.mask, away);
      const double w = textwidth(cut, g.scale);
      ui::fonts().curfont = 2;
      const std::string where = "row " + std::to_string(g.row) + " column " + std::to_string(g.column) + " '" + cut + "'";
      if (g.x + w > b.x1 + 3)
        add(e, "cell", where + " runs to x " + num(g.x + w) + " past the list's edge at " + num(b.x1));
      // A body cell's first letter stands right of the list's left frame line.
      const double from = g.x + lead(cut, g.scale);
      if (g.row >= 1 && from < b.x0 + 2)
        add(e, "cell", where + " begins at x " + num(from) + " on or left of the list's frame at " + num(b.x0));
    }
  }

  // The dialog on the screen and its title inside its frame.
  void screen() {
    if (dlg_.w > 0 && dlg_.h > 0 && (dlg_.x < -1 || dlg_.y < -1 || dlg_.x + dlg_.w > 808 || dlg_.y + dlg_.h > 608))
      out_.push_back({dlg_.title, 0, "offscreen",
                      name_ + ": offscreen: the dialog at " + std::to_string(dlg_.x) + "," + std::to_string(dlg_.y) +
                          " size " + std::to_string(dlg_.w) + " x " + std::to_string(dlg_.h) + " leaves the screen"});
    if (dlg_.count < 1 || dlg_.title.empty() || dlg_.title[0] == '#') return;
    const TKVXElement& t = el(1);
    const std::string c = caption(1);
    if (t.type != et_textline || !t.visible || c.empty() || c == " " || t.scale <= 1.5f || dlg_.h == 0) return;
    // The title's letters must begin below the dialog's rim.
    const double top = titletop(t);
    if (top < 4)
      add(1, "title", "the title's letters begin at y " + num(top) + ", on the dialog's rim (0..4)");
  }

  // Inside the panel, and inside or beside every frame.
  void placed(const Box& b) {
    const Box p = panel();
    if (!b.inside(p))
      add(b.element, "outside", span(b) + " leaves the dialog's " + span(p));
    if (b.frame || ontop(b)) return;
    for (const Box& f : boxes_) {
      if (!f.frame || f.element == b.element || !b.overlaps(f)) continue;
      // Three units of leeway for the measures of a caption's letters.
      const Box wide{f.x0 - 3, f.y0 - 3, f.x1 + 3, f.y1 + 3};
      if (!b.inside(wide)) add(b.element, "frame", span(b) + " runs across the frame " + std::to_string(f.element) + " " + span(f));
    }
  }

  const TKVXApplication& app_;
  int32_t d_;
  const Unit1::Tglapp& form_;
  const TKVXDialog& dlg_;
  double u_ = 1.0;
  std::string name_;
  std::vector<Box> boxes_;
  std::vector<Finding> out_;
};

}  // namespace

namespace {

// The measures choose the font of each element in turn: the font the drawing had chosen is
// back when they are done.
class KeepFont {
 public:
  KeepFont() : font_(ui::fonts().curfont) {}
  ~KeepFont() { ui::fonts().curfont = font_; }
  KeepFont(const KeepFont&) = delete;
  KeepFont& operator=(const KeepFont&) = delete;

 private:
  int32_t font_;
};

}  // namespace

std::vector<Finding> findings(const TKVXApplication& app, int32_t d, const Unit1::Tglapp& form,
                              const std::string& what) {
  const KeepFont keep;
  return Measure(app, d, form, what).run();
}

std::optional<std::pair<double, double>> textspan(const TKVXApplication& app, int32_t d, const Unit1::Tglapp& form,
                                                  int32_t e) {
  const KeepFont keep;
  return Measure(app, d, form, "").textspan(e);
}

double titletop(const TKVXElement& t) {
  // Measured on the drawn titles: the text's place lies 8 units below the line's and 10 more
  // for each step of scale; the letters reach up from it by a little less than their size
  // grows.
  return t.y + 17.7 - 5.5 * t.scale;
}

bool known(const Finding&, bool) {
  // No finding is known: each one fails the check. (The wide windows' findings went when the
  // dialogs' letters were narrowed with the dialogs.) A fault that cannot be mended at once
  // would go on a list here with the reason it waits.
  return false;
}

}  // namespace layoutcheck
