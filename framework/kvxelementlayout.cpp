// The element drawing's decisions without GL: pictures, symbol labels, wrapped lines, group
// frames, the cells of multi-column lists and score tables, and text fields.
#include "framework/kvxelementlayout.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "framework/korvex.h"
#include "framework/kvxlife.h"
#include "framework/kvxround.h"
#include "framework/ui.h"
#include "framework/uigeometry.h"

namespace korvex {

namespace {

bool oneof(uint8_t c, std::initializer_list<uint8_t> set) { return std::find(set.begin(), set.end(), c) != set.end(); }

}  // namespace

// --- labels and buttons ----------------------------------------------------------------------

bool iconstyle(const TKVXElement& el) { return (el.style >= 21 && el.style <= 24) || el.style == 27; }

int32_t elementpicture(const TKVXApplication& app, const TKVXElement& el, const std::string& c) {
  const auto& pics = app.elempics;
  if (el.type == et_label && el.style == 0) return app.labelpic;
  if (el.type != et_button && !iconstyle(el)) return app.elementpic;
  switch (el.style) {
    case 8: case 11: return kMarkerOnly;
    case 1: case 2: case 3: return app.stylecells[0];
    case 4: return app.stylecells[1];
    case 5: case 13: return app.stylecells[2];
    case 6: return app.stylecells[4];
    case 12: return (c == "?" || c.empty() || c == " ") ? pics[11] : app.elementpic;
    case 14: return pics[2];
    case 15: return pics[3];
    case 16: return pics[6];
    case 17: return pics[7];
    case 18: return pics[9];
    case 19: return pics[10];
    case 20: return pics[11];
    case 21: return pics[12];
    case 22: return pics[13];
    case 23: return pics[14];
    case 24: return pics[15];
    case 25: return app.elementpic;
    case 26: return pics[20];
    case 27: return pics[16];
    case 28: return pics[17];
    case 29: return pics[18];
    default: return el.texture;
  }
}

int32_t iconwidth(double aspect) { return rnd(32.0 / aspect * 4.0 / 3.0); }

TSymbolLabel symbollabel(const std::string& caption, float tx, float ty, float u, bool skat) {
  TSymbolLabel out{caption, tx, ty};
  const auto first = [&]() -> uint8_t { return out.text.empty() ? 0 : static_cast<uint8_t>(out.text[0]); };
  const uint8_t c0 = caption.empty() ? 0 : static_cast<uint8_t>(caption[0]);
  if (!caption.empty() && !oneof(c0, {' ', '?', 'G', 'N', 137, 138})) {
    // A number n names the symbol n + 19 (1..4 the suits); anything else shows nothing.
    int n = 0;
    const auto [end, ec] = std::from_chars(caption.data(), caption.data() + caption.size(), n);
    const bool number = ec == std::errc() && end == caption.data() + caption.size();
    out.text = number && n + 19 >= 1 && n + 19 <= 255 ? std::string(1, static_cast<char>(n + 19)) : std::string();
  }
  const uint8_t f = first();
  const bool special = oneof(f, {' ', '?', 'G', 'N', 137, 138}) && !out.text.empty();
  const bool letter = f == 'G' || f == 'N';
  const bool suit = f >= 20 && f <= 23;
  if (special && !skat) out.ty += 2;
  if (f == 137 || f == 138) {
    out.ty -= 2;
    out.tx += 5;
  }
  if (f == ' ' || f == '?') out.text.clear();
  if (letter) {
    out.ty += 2;
    out.tx = static_cast<float>(rnd(out.tx - 2.8 + 10.5 / u));
  }
  if (f == 137) out.tx += static_cast<float>(rnd(5 / u));
  if (f == 138) out.tx += 1.0f + static_cast<float>(rnd(7 / u));
  out.tx -= static_cast<float>(rnd(3 / u));
  out.ty -= 2;
  if (skat) out.ty -= 4;
  if (suit) {
    out.ty += 1;
    if (skat) out.tx += static_cast<float>(rnd((f == 20 ? 6 : f == 21 ? 4 : 5) / u));
  }
  if (f == 20) out.tx = static_cast<float>(rnd(out.tx - 5 / u));
  if (f == 21) out.tx = static_cast<float>(rnd(out.tx + 0.5 / u));
  if (letter) out.tx = static_cast<float>(rnd(out.tx + 1.5 / u));
  if (suit || letter) out.tx = static_cast<float>(rnd(out.tx + 5 - 5 / u));
  return out;
}

int32_t elementfont(const TKVXElement& el, int32_t e) {
  if (el.type == et_label) return 3;
  if (el.type == et_textline && el.style == 31) return 0;
  if (el.type == et_textline && el.scale < 1.5f) return 2;
  if ((e == 1 && el.scale >= 1.0f) || el.type == et_group) return 0;
  return 2;
}

TCaptionPlace captionplace(const TKVXApplication& app, const TKVXElement& el, const std::string& c, float tx,
                           float ty) {
  const float u = app.uiscale();
  TCaptionPlace out{c, tx, ty, true};
  if (el.style == 12) {
    const TSymbolLabel s = symbollabel(c, tx, ty, u, app.gamelook().skatsymbols);
    out.text = s.text;
    tx = s.tx;
    ty = s.ty;
  }
  const auto centred = [&](const std::string& t) {
    return tx + 2.5f / u - 5 * el.scale / u +
           static_cast<float>(rnd(el.width / 2.0 - app.textwidth(t, false) * app.letterwidth() * 6.23 * el.scale));
  };
  out.x = tx;
  out.y = ty;
  if (el.height <= 35 && (c.empty() || c[0] != '!')) {
    if (el.type == et_label) {
      out.x = centred(c);
    } else if (c == "?") {
      out.drawn = false;
    } else {
      const bool arrowglyph = !out.text.empty() && (out.text[0] == 6 || out.text[0] == 7);
      out.x = tx + (arrowglyph ? 2 : -2) / u;
      out.y = ty + 5;
    }
  } else {
    if (!out.text.empty() && out.text[0] == '!') out.text.erase(0, 1);
    out.x = iconstyle(el) ? tx + static_cast<float>(iconwidth(kvx().projaspect > 0 ? kvx().projaspect : 4.0 / 3.0))
                          : centred(out.text);
  }
  return out;
}

// --- text lines --------------------------------------------------------------------------------

std::vector<std::string> wraplines(const std::string& caption, int32_t wrapwidth, bool oneline) {
  std::vector<std::string> lines;
  if (caption.empty()) return lines;
  if (oneline) {
    lines.push_back(caption);
    return lines;
  }
  // A line holds at least one character, whatever the width says.
  const double chars = wrapwidth / 1.22;
  const auto m = static_cast<size_t>(std::max(1, rnd(chars)));
  std::string text = caption;
  while (!text.empty()) {
    const size_t len = text.size();
    // Positions are 1-based: character n is text[n - 1]; beyond the end counts as none.
    const auto at = [&](size_t n) -> uint8_t { return n >= 1 && n <= len ? static_cast<uint8_t>(text[n - 1]) : 0; };
    size_t n = chars > static_cast<double>(len) ? len : m;
    while (n > 1 && !(at(n) == ' ' && at(n + 1) != 128 && at(n + 1) != '$')) --n;
    if (n <= 1) n = m;
    if (m > len) n = len;
    const size_t cr = text.find('\r');
    if (cr != std::string::npos && cr + 1 < m) n = cr + 1;
    n = std::min(n, len);
    lines.push_back(text.substr(0, n));
    text.erase(0, n);
  }
  return lines;
}

int32_t groupheight(int32_t height) { return height <= 1 ? 150 : height; }

int32_t groupstyle(int32_t width, size_t captionlength) {
  return width > 240 && static_cast<int64_t>(captionlength) * 20 <= width ? 3 : 4;
}

TFrameRect framerect(const TKVXElement& el) {
  if (el.type == et_tabs) {
    if (el.width <= 0 || el.height <= 0) return {el.x, el.y, 0, 0};
    // The frame begins below the page buttons above the control, so its line never runs
    // through their captions; its bottom stays where it was.
    return {el.x, el.y, el.width, el.height + 12};
  }
  return {el.x, el.y + 20, el.width, groupheight(el.height) - 13};
}

// --- lists ----------------------------------------------------------------------------------------

bool listscrolls(const TKVXElement& list) { return list.rows < list.rowcount; }

int32_t vbarthumb(const TKVXElement& list) {
  if (list.rowcount <= 0) return 0;
  return rnd(static_cast<double>(list.height - 58) * list.rows / list.rowcount);
}

int32_t gridcolumnwidth(const TKVXApplication& app, const TKVXElement& list) {
  int32_t cw = list.texture == -7 ? 112 : 68;
  const int players = app.playercount ? app.playercount() : 0;
  if (app.gamelook().narrowgrid && players >= 5) cw = rnd(cw * 0.88);
  return cw;
}

std::vector<TGridText> gridtexts(const TKVXApplication& app, int32_t d, int32_t e, int32_t X, int32_t Y,
                                 const TTextPointer& pointer) {
  std::vector<TGridText> out;
  const TKVXElement& el = app.element(d, e);
  const int32_t cols = std::max<int32_t>(1, el.columns);
  const int32_t count = el.Stringscount;
  const int32_t cw = gridcolumnwidth(app, el);
  const bool score = el.wrapwidth == 623;
  const std::string data = app.getdatatext(d, e, false);
  const float u = app.uiscale();
  const double aspect = kvx().projaspect > 0 ? kvx().projaspect : 4.0 / 3.0;
  const int32_t shift = ui::panelshift(app);
  const float scale = el.scale;
  const int32_t rowh = el.hintslot > 0 ? el.hintslot : 24;
  const int32_t top = std::max<int32_t>(0, el.TopIndex);
  // The last full row is the footer, drawn on the list's bottom line, once there is a body.
  const int32_t footer = count >= 2 * cols ? count - cols + 1 : count + 1;
  // Body rows from this one on are dimmed (texture -7 with a row number in the data text).
  const bool dimming = el.texture == -7 && data.size() >= 2 && data[1] >= '0' && data[1] <= '9';
  const int32_t marked = dimming ? data[1] - '0' - top : 0;
  std::vector<int32_t> freeafter(static_cast<size_t>(cols) + 1, 0);  // rows a spill has taken

  // The drawn width of a cell's text, its leading "!", "^" and ">" left out.
  const auto drawnwidth = [&](int32_t n) {
    if (n < 1 || n > count) return 0.0f;
    std::string t = app.getstring(d, e, n);
    while (!t.empty() && (t[0] == '!' || t[0] == '^' || t[0] == '>')) t.erase(0, 1);
    return ui::textwidth(t) * 11.5f * scale;
  };
  // A centred cell `n` of text `t` meets the cell before or after it in its row: a name
  // raised half a row ("^") only then, so that names of a wide list stay in one line.
  const auto crowded = [&](int32_t n, const std::string& t) {
    if (cols <= 1) return true;
    const float own = ui::textwidth(t.substr(1)) * 11.5f * scale;
    const int32_t c = (n - 1) % cols;
    const float room = float(cw) - 6.0f;
    return (c >= 1 && (drawnwidth(n - 1) + own) / 2 > room) || (c + 1 < cols && (drawnwidth(n + 1) + own) / 2 > room);
  };
  // The room a cell's text is cut to, from the list's left end: at most `width`, and so
  // little that the cut text with its ".." ends inside the list's frame as drawn. The cut
  // measures by the width measure, which runs short of the drawn letters by a share of its
  // own, and lets the text run 10 units past the room (30 for a text of 20 characters or
  // more) less 50 at the display's scale.
  const float letters = app.letterwidth();
  const auto room = [&](const std::string& t, float x, int32_t width) {
    const float measured = ui::textwidth(t) * 11.5f * scale * letters;
    const float drawn = ui::drawnwidth(t, scale, letters);
    if (measured <= 0.0f || drawn <= 0.0f) return width;
    const float edge = float(X + el.width) - 4.0f - ui::drawnwidth("..", scale, letters);
    const float beyond = 10.0f + (t.size() >= 20 ? 20.0f : 0.0f) - 50.0f / u;
    const float ends = x + (edge - x) * std::min(1.0f, measured / drawn);
    return std::min(width, int32_t(std::floor(ends - float(X) - beyond)));
  };
  const auto cell = [&](int32_t n, int32_t row, int32_t c) {
    std::string t = app.getstring(d, e, n);
    int32_t colx = (c - 1) * cw + (cols > 1 ? -30 : -6) + rnd(5 / u);
    if (app.gamelistdialog != 0 && d == app.gamelistdialog) colx += 10 - rnd(25 * u);
    ui::panelnudge(app, colx, c);
    int32_t rowy = row < 0 ? el.height : rnd(((row - 1) * 24 + 5) * 0.88) + (row >= 1 ? 7 : 0);
    // The header row stands above the list's top line, not on it.
    if (row == 0) rowy -= 6;
    int32_t rowoff = row < 0 ? 1 : row;
    float dx = 0.0f;
    bool bar = false;
    // "!" centres the cell; it may stand before "^" (a name raised half a row).
    const bool centred = !t.empty() && t[0] == '!';
    if (centred) t.erase(0, 1);
    if (!t.empty() && t[0] == '^' && !crowded(n, t)) {
      // A name that does not run into its neighbours stays in its row.
      t.erase(0, 1);
    } else if (!t.empty() && t[0] == '^') {
      t.erase(0, 1);
      rowy -= 17;
      rowoff -= 1;
      if (cols == 1) dx = -7.0f;
      bar = !score && cols > 1;
      if (n == 1 && count >= 2 && ui::textwidth(app.getstring(d, e, 2)) > 90.0f / 11.5f &&
          app.getcaption(d, e, false) != "highlight")
        bar = false;
    } else if (!t.empty() && t[0] == '>') {
      t.erase(0, 1);
    }
    if (centred) colx += rnd((cw - ui::textwidth(t) * 11.5 * scale) / 2);
    const float x = static_cast<float>(X + 8 + rnd(colx / aspect * 4.0 / 3.0)) + dx;
    const float y = static_cast<float>(Y + rowy);
    const bool body = row >= 1;
    if (row >= 1 && freeafter[static_cast<size_t>(c)] >= row) return;  // a spill runs through here

    TGridText g;
    g.text = t;
    g.x = x;
    g.y = y;
    g.scale = scale;
    g.left = X;
    g.string = n;
    g.row = row;
    g.column = c;
    g.width = room(t, x, el.width - 15 + shift);
    std::string probe = t;
    const std::string rest = cuttext(probe, scale, x, y, g.width, X, false, {}, pointer);

    if (el.texture == -7 && !data.empty()) {
      g.width = room(t, x, el.width - 20 + shift);
      if (dimming && body && row >= marked) g.alpha = 0.5f;
      out.push_back(g);
    } else if (!data.empty() && body) {
      if (score && rowoff <= 0) {
        g.text = ui::imagecode(0) + t + ui::imagecode(2);
        g.scale = scale * 1.2f;
        g.x -= 10;
        g.y += 10;
        g.width = el.width - 20;
      } else {
        g.mask = app.getstring(d + 1000, e, n);
        if (ui::isbjgamelist(app)) g.width = 0;
      }
      out.push_back(g);
    } else if (data.empty() && rowoff <= 0 && score) {
      g.text = ui::imagecode(0) + t + ui::imagecode(2);
      g.scale = scale * 1.2f;
      g.x -= 10;
      g.y += 10;
      g.width = el.width - 20;
      out.push_back(g);
    } else {
      out.push_back(g);
    }
    if (bar) {
      TGridText b = g;
      b.text = "|";
      b.x = x + ui::textwidth(t) * 11.5f * scale / 2.0f;
      b.y = y + 17.0f;  // the tick stays in the row the raised name left
      b.width = 0;
      b.mask.clear();
      out.push_back(b);
    }

    // A hovered cell's rest continues in the rows below, one line a row.
    if (rest.empty() || row < 1) return;
    std::string line = rest.substr(1);
    int32_t extra = 0;
    while (!line.empty() && row + (extra + 1) + 1 <= el.rows) {
      ++extra;
      const float ly = static_cast<float>(Y) + static_cast<float>((row - 1 + extra) * rowh) * 0.88f + 11.0f;
      TGridText glow;
      glow.x = x;
      glow.y = ly;
      glow.scale = scale;
      glow.kind = 5;
      glow.width = el.width + 20;
      glow.left = X;
      glow.reveal = true;
      glow.row = row + extra;
      glow.column = c;
      glow.text = line;
      out.push_back(glow);
      TGridText plain = glow;
      plain.kind = 2;
      plain.width = el.width - 20;
      out.push_back(plain);
      std::string shown = line;
      const std::string next = cuttext(shown, scale, x, ly, plain.width, X, true, {}, pointer);
      line = next.empty() ? std::string() : next.substr(1);
    }
    freeafter[static_cast<size_t>(c)] = row + extra;
  };

  // The header row, then the body from TopIndex rows further down, then the footer.
  for (int32_t c = 1; c <= cols && c <= count; ++c) cell(c, 0, c);
  const float bodylimit = static_cast<float>(el.height) - 21.0f;
  for (int32_t row = 1; row <= el.rows; ++row) {
    const int32_t first = cols + top * cols + (row - 1) * cols + 1;
    if (first >= footer) break;
    if (footer <= count && rnd(((row - 1) * 24 + 5) * 0.88) + 7 > bodylimit) break;  // the footer's line
    for (int32_t c = 1; c <= cols && first + c - 1 < footer; ++c) cell(first + c - 1, row, c);
  }
  for (int32_t n = footer; n <= count; ++n) cell(n, -1, n - footer + 1);
  return out;
}

TStripCell stripcell(int32_t top, int32_t count) {
  TStripCell c;
  if (count < 1) return c;
  top = std::clamp(top, 1, count);
  const auto n = static_cast<float>(count), t = static_cast<float>(top);
  if (count < 6) {
    c.s0 = (t - 1) / n;
    c.s1 = t / n;
    return c;
  }
  c.s0 = (t - 1) * 2 / n;
  c.s1 = t * 2 / n;
  c.row = 2;
  if (top > count / 2) {
    c.s0 -= 1;
    c.s1 -= 1;
    c.row = 1;
  }
  return c;
}

// --- text fields ------------------------------------------------------------------------------

TFieldPart fieldpart(const std::string& caption, int32_t topindex, int32_t visiblechars, int32_t wrapwidth) {
  TFieldPart f;
  const auto len = static_cast<int32_t>(caption.size());
  topindex = std::max<int32_t>(0, topindex);
  visiblechars = std::max<int32_t>(0, visiblechars);
  const bool scrolled = topindex > 0;
  f.cut = len >= topindex + 1 + visiblechars;
  f.topindex = std::min(topindex, len);
  f.part = caption.substr(static_cast<size_t>(f.topindex), static_cast<size_t>(visiblechars));
  const float limit = static_cast<float>(wrapwidth) * 0.92f;
  while (!f.part.empty() && ui::textwidth(f.part) * 11.5f + 18.0f + (scrolled ? 4.0f : 0.0f) > limit) {
    f.part.pop_back();
    f.cut = true;
  }
  return f;
}

}  // namespace korvex
