#pragma once
// Where the elements of a dialog lie, for the tests that check a dialog is tidy: every shown
// element inside the dialog's panel, beside or inside every frame (never across its border),
// and no two shown elements on top of each other. Header only: it needs the framework model,
// which the tests that include it link.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/korvex.h"
#include "framework/kvxelementlayout.h"
#include "framework/ui.h"
#include "framework/uigeometry.h"

namespace dialogboxes {

// What an element covers in its dialog after the start-up layout (virtual units, from the
// dialog's top left): a frame's drawn surface, a caption's text, a field's rectangle.
struct Box {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  int32_t element = 0;
  bool frame = false;  // a group frame or a tab page: the others lie inside it or beside it
  bool inside(const Box& o) const { return x0 >= o.x0 && x1 <= o.x1 && y0 >= o.y0 && y1 <= o.y1; }
  bool overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

// How far right of its place element e's caption reaches as drawn, in its own font.
inline double textwidth(const korvex::TKVXApplication& app, int32_t d, int32_t e) {
  const korvex::TKVXElement& el = app.element(d, e);
  const int32_t saved = ui::fonts().curfont;
  ui::fonts().curfont = korvex::elementfont(el, e);
  const double w = ui::drawnwidth(app.getcaption(d, e, false), el.scale, app.letterwidth());
  ui::fonts().curfont = saved;
  return w;
}

// The boxes of the elements shown on the dialog's current page (the title aside). A text
// line without a caption draws nothing and has no box.
inline std::vector<Box> boxes(const korvex::TKVXApplication& app, int32_t d) {
  using namespace korvex;
  std::vector<Box> out;
  const TKVXDialog& dlg = app.dialog(d);
  for (int32_t e = 2; e <= dlg.count; ++e) {
    const TKVXElement& el = dlg.element(e);
    if (!el.visible || el.type == et_textholder || el.type == et_radiogroup || el.type == 3 || el.type == 11) continue;
    // The arrows and the bar of a list are drawn only while it has rows hidden.
    if ((el.type == et_arrow || el.type == et_vbar) && el.parent > 0 && dlg.has(el.parent) &&
        dlg.element(el.parent).type != et_selector && !listscrolls(dlg.element(el.parent)))
      continue;
    if (el.type == et_group || el.type == et_tabs) {
      const TFrameRect r = framerect(el);
      if (r.empty()) continue;
      out.push_back({double(r.x), double(r.y), double(r.x + r.width), double(r.y + r.height), e, true});
      if (el.type == et_group) {
        // The caption, about centred over the frame, above its surface: its capitals take
        // about 12 units a letter at the frame's caption scale 1.4.
        const double w = app.getcaption(d, e, false).size() * 8.6 * el.scale;
        const double cx = el.x + el.width / 2.0 - 6;
        out.push_back({cx - w / 2, double(el.y), cx + w / 2, double(el.y + 19), e, false});
      }
    } else if (el.type == et_textline) {
      if (app.getcaption(d, e, false).empty()) continue;
      out.push_back({double(el.x), double(el.y + 4), el.x + textwidth(app, d, e), double(el.y + 20), e, false});
    } else {
      out.push_back({double(el.x), double(el.y), double(el.x + el.width), double(el.y + el.height), e, false});
    }
  }
  return out;
}

// Every shown element inside `panel`, beside or inside every frame, and no two elements on
// top of each other (a list or selector holds its arrows and value text). `ontop` are
// elements meant to sit on a frame's edge (a tab's page buttons); `onrim` elements sit on
// the dialog's own rim (a corner's close button) and may reach past the panel; `apart` are
// pairs of elements (lower number first) that the program never shows together.
inline void expecttidy(const korvex::TKVXApplication& app, int32_t d, const Box& panel, const std::string& page,
                       const std::vector<int32_t>& ontop, const std::vector<int32_t>& onrim = {},
                       const std::vector<std::pair<int32_t, int32_t>>& apart = {}) {
  const korvex::TKVXDialog& dlg = app.dialog(d);
  const auto name = [&](const Box& b) {
    return page + " '" + app.getcaption(d, b.element, false) + "' (" + std::to_string(b.element) + ")";
  };
  const auto related = [&](int32_t a, int32_t b) {
    const korvex::TKVXElement &ea = app.element(d, a), &eb = app.element(d, b);
    if (a == b || ea.parent == b || eb.parent == a) return true;
    // A list's arrows reach onto the ends of its bar.
    const auto scroll = [](uint8_t t) { return t == korvex::et_arrow || t == korvex::et_vbar || t == korvex::et_hbar; };
    if (ea.parent != 0 && ea.parent == eb.parent && scroll(ea.type) && scroll(eb.type)) return true;
    return std::find(apart.begin(), apart.end(), std::make_pair(std::min(a, b), std::max(a, b))) != apart.end();
  };
  const std::vector<Box> all = boxes(app, d);
  for (const Box& b : all) {
    const bool edge = std::find(ontop.begin(), ontop.end(), b.element) != ontop.end();
    const bool rim = std::find(onrim.begin(), onrim.end(), b.element) != onrim.end();
    if (!rim) {
      EXPECT_TRUE(b.inside(panel)) << name(b) << " at " << b.x0 << "," << b.y0 << " - " << b.x1 << "," << b.y1
                                   << " in " << dlg.w << " x " << dlg.h;
    }
    if (edge || rim) continue;
    for (const Box& f : all) {
      if (!f.frame || f.element == b.element || !b.overlaps(f)) continue;
      // Frames nest: either lies inside the other.
      EXPECT_TRUE(b.inside(f) || (b.frame && f.inside(b))) << name(b) << " runs across the frame " << name(f) << ": " << b.y0 << ".." << b.y1
                               << " in " << f.y0 << ".." << f.y1;
    }
    for (const Box& o : all) {
      if (b.frame || o.frame || &o <= &b || related(b.element, o.element)) continue;
      EXPECT_FALSE(b.overlaps(o)) << name(b) << " lies on " << name(o) << ": x " << b.x0 << ".." << b.x1 << " on "
                                  << o.x0 << ".." << o.x1 << ", y " << b.y0 << ".." << b.y1 << " on " << o.y0 << ".."
                                  << o.y1;
    }
  }
  // A tab page that is drawn frames some of the elements of its pages.
  for (int32_t e = 2; e <= dlg.count; ++e) {
    const korvex::TKVXElement& tabs = dlg.element(e);
    if (tabs.type != korvex::et_tabs || korvex::framerect(tabs).empty() || !tabs.visible || tabs.childcount == 0)
      continue;
    const korvex::TFrameRect r = korvex::framerect(tabs);
    const Box frame{double(r.x), double(r.y), double(r.x + r.width), double(r.y + r.height)};
    EXPECT_TRUE(std::any_of(all.begin(), all.end(), [&](const Box& b) {
      return app.element(d, b.element).parent == e && b.inside(frame);
    })) << page << ": the tab page at " << r.x << "," << r.y << " frames none of its elements";
  }
}

}  // namespace dialogboxes
