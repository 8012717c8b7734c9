// List boxes, multi-column lists and score tables, the scrolling text, one-row selectors,
// arrow buttons, the two scroll bars and text fields.
#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "framework/gl/kvxelementdraw.h"
#include "framework/gl/uidraw.h"
#include "framework/korvex.h"
#include "framework/kvxelementlayout.h"
#include "framework/ui.h"

namespace korvex::elementdraw {

namespace {

int roundi(double v) { return static_cast<int>(std::nearbyint(v)); }

// At the fallback of 4:3 the width corrections below come to 1, so sizes stay as written; at 16:9
// they shrink widths to three quarters.
double aspect() { return kvx().projaspect > 0 ? kvx().projaspect : 4.0 / 3.0; }

// The background of lists and text fields: a sunken surface a little larger than the element.
void well(TKVXApplication& app, int32_t x, int32_t y, int32_t w, int32_t h, float a, int32_t depth) {
  // The surface starts 1 unit above the element and ends 4 below it. The extra width is 4 at 4:3
  // and 3 at 16:9.
  ui::drawsurface(app, 7, 12.0f, 12.0f, static_cast<float>(x), static_cast<float>(y - 1),
                  static_cast<float>(w + 4.0 / (aspect() * 3.0 / 4.0)), static_cast<float>(h + 5), a, depth, 0);
  // The surface changes the depth function; without this the rows and texts drawn on the well
  // could be rejected.
  glDepthFunc(GL_ALWAYS);
}

// Elements count from 1, so a parent of 0, a negative one or one past the dialog's count gives
// null, which callers have to test for.
const TKVXElement* parentof(const TKVXApplication& app, int32_t d, const TKVXElement& el) {
  if (el.parent < 1 || el.parent > app.dialog(d).count) return nullptr;
  return &app.element(d, el.parent);
}

// Arrows and vertical bars follow their list: enabled while it has rows hidden, not drawn
// while it shows them all. A selector's are always enabled. True when the element is drawn.
bool followlist(TKVXApplication& app, int32_t d, TKVXElement& el) {
  const TKVXElement* p = parentof(app, d, el);
  if (!p) return true;
  if (p->type == et_selector) {
    el.enabled = 1;
    return true;
  }
  // A disabled list leaves the element's own enabled as it was. Otherwise the value is rewritten
  // at each draw, so setting it elsewhere does not last.
  if (p->enabled) el.enabled = listscrolls(*p);
  return listscrolls(*p);
}

// Column c (1-based) of a list box with several columns: its start and its width.
int32_t boxcolumnwidth(int32_t c) { return c <= 2 ? 195 : 133; }
// Columns 1 to 4 start at 0, 195, 390 and 523; for column 1 the loop does not run.
int32_t boxcolumnstart(int32_t c) {
  int32_t x = 0;
  for (int32_t k = 1; k < c; ++k) x += boxcolumnwidth(k);
  return x;
}

}  // namespace

// --- lists ------------------------------------------------------------------------------------------

void drawlistrows(TKVXApplication& app, const TElementDraw& st) {
  TKVXElement& el = app.element(st.dialog, st.element);
  const int32_t X = st.x, Y = st.y;
  const float a = st.alpha;
  well(app, X, Y, el.width, el.height, a, 0);
  // curfont is shared by all text drawing, so it is set before anything is measured or drawn here.
  ui::fonts().curfont = 2;

  if (el.type == et_multilist) {
    TTextPointer p;
    // gridtexts gets the pointer in virtual units together with the scale, as the texts it returns
    // may depend on both.
    app.pointervirtual(p.x, p.y);
    p.u = app.uiscale();
    p.letters = app.view43 != 0 ? app.letterwidth() : 1.0f;
    for (const TGridText& g : gridtexts(app, st.dialog, st.element, X, Y, p)) {
      // Each text brings its own font, which must be current before drawtext. Font 2 is put back
      // after the loop so that the last text's font does not leak into later elements.
      ui::fonts().curfont = g.font;
      app.drawtext({.text = g.text, .state = st.textstate, .scale = g.scale, .x = g.x, .y = g.y, .step = el.step,
                   .kind = g.kind, .alpha = a * g.alpha, .width = g.width, .reveal = g.reveal, .mask = g.mask,
                   .left = g.left});
    }
    ui::fonts().curfont = 2;
    return;
  }

  const float u = app.uiscale();
  // hintslot is the row height here, 24 when it is not set.
  const int32_t rowh = el.hintslot > 0 ? el.hintslot : 24;
  // The row under the pointer, counted from 1 below a margin of 5. With rows of 24, dragpos 5 to
  // 28 gives row 1 and 29 gives row 2; less than 5 gives 0, which matches no row.
  const int32_t under = el.dragpos >= 5 ? (el.dragpos - 5) / rowh + 1 : 0;
  const std::string data = app.getdatatext(st.dialog, st.element, false);
  // With a negative TopIndex the numbering below would start before row 1, so just the background
  // is shown.
  if (el.TopIndex < 0) return;
  // A row is drawn when its lower end lies strictly inside the height: with rows of 24, a height
  // of 100 shows four and a height of 96 shows three.
  for (int32_t i = 1; i <= el.rowcount - el.TopIndex && i * rowh < el.height; ++i) {
    int32_t state = i == under ? el.mouse : 0;
    if (!el.enabled) state = 3;
    const int32_t ry = Y + (i - 1) * rowh + 2;
    // SelIndex counts from the start of the list, so TopIndex is taken off to compare it with the
    // visible row. Lists with rows of 19 show no bar.
    if (el.SelIndex - el.TopIndex == i && rowh != 19)
      app.drawsprite({.picture = pic_white, .x = X + 2, .y = ry, .width = el.width - 8, .height = rowh, .state = state,
                     .step = el.step, .mode = 1, .alpha = a});
    const int32_t n = el.TopIndex + i;
    const std::string s = app.getstring(st.dialog, st.element, n);
    if (el.columns <= 1) {
      // Masks are read from the same row under the dialog number plus 1000, and only when the list
      // has data text.
      const std::string mask = data.empty() ? std::string() : app.getstring(st.dialog + 1000, st.element, n);
      app.drawtext({.text = TKVXApplication::splitfield(s, 0), .state = state, .scale = el.scale,
                   .x = static_cast<float>(X + 4), .y = static_cast<float>(ry), .step = el.step, .kind = 2, .alpha = a,
                   .mask = mask});
      continue;
    }
    for (int32_t c = 1; c <= el.columns; ++c) {
      std::string field = TKVXApplication::splitfield(s, c);
      // Each pass drops three characters and adds two dots, so the field gets one shorter: eight
      // characters become "abcde..", then "abcd..". Dropping fewer would never end; the size test
      // stops very short fields.
      if (c <= 2)
        while (field.size() > 3 && app.textwidth(field, false) > 15 / u) field = field.substr(0, field.size() - 3) + "..";
      const int32_t start = boxcolumnstart(c);
      // The limit is a position counted from the same zero as X, not a length. At 4:3 with X = 20,
      // column 2 gives 20 + 4 + 195 + 150 = 369.
      const int32_t limit = roundi((X + 4 + start) / aspect() * 4.0 / 3.0) + (c <= 2 ? 150 : 185);
      app.drawtext({.text = field, .state = state, .scale = el.scale,
                   .x = static_cast<float>(X + 4 + roundi(start / aspect() * 4.0 / 3.0)), .y = static_cast<float>(ry),
                   .step = el.step, .kind = 2, .alpha = a, .width = limit, .mask = "~"});
    }
  }
}

void drawscrolltext(TKVXApplication& app, const TElementDraw& st) {
  TKVXElement& el = app.element(st.dialog, st.element);
  const float T = static_cast<float>(el.rowcount) * 24.0f;
  const float rate = app.appinfo.rate;
  // The step is divided by the rate to keep the speed steady: 1 unit a draw at rate 50, half a
  // unit at 100. The text stands still while mouse is 2, and a rate of 0 is kept out of the
  // division.
  if (el.mouse != 2 && rate > 0.0f) el.offset += 50.0f / rate;
  if (el.offset > T) el.offset = 0.0f;
  // Brings an offset that was moved below zero back into the cycle, so the text can also run
  // backwards past its start.
  if (el.offset < 0.0f) el.offset += T;
  for (int32_t i = 1; i <= el.rowcount - el.TopIndex; ++i) {
    std::string line = app.getstring(st.dialog, st.element, el.TopIndex + i);
    // At offset 0 the first line stands 220 below the element's top, and lines rise as the offset
    // grows. At scale 1 they are about 32.2 apart.
    float y = static_cast<float>(st.y) + 220.0f + static_cast<float>(i - 1) * 24.0f * el.scale * 1.1f * 1.22f - el.offset;
    // A line that has left at the top comes back one cycle length lower, which makes the text
    // endless.
    if (y - static_cast<float>(st.y) < 0.0f) y += T;
    const float inside = y - static_cast<float>(st.y);
    if (inside <= 0.0f) continue;
    float a = st.alpha;
    // Lines fade over the outer 100 units: 25 below the top gives a quarter of the alpha, and in a
    // height of 300 a line at 250 gives half.
    if (inside < 100.0f)
      a = inside / 50.0f / 2.0f * st.alpha;
    else if (inside >= static_cast<float>(el.height) - 100.0f)
      a = (static_cast<float>(el.height) - inside) / 50.0f / 2.0f * st.alpha;
    // In elements at least 100 high, a line past the lower edge has a negative alpha by now; this
    // test does the clipping there.
    if (a <= 0.0f) continue;
    a = std::min(a, st.alpha);
    // Upright lines, each centred in the element and made smaller where it would be wider.
    if (!line.empty() && line[0] == '!') line.erase(0, 1);
    const float width = app.textwidth(line, false) * 11.5f * el.scale;
    // Blank lines end here, which also keeps a zero width out of the division below.
    if (width <= 0.0f) continue;
    // The first line is a heading at 1.5 times the size, as far as it fits. In a width of 400 a
    // text of 300 may grow by 390 / 300 = 1.3, so it is drawn 390 wide and starts 5 from the left.
    float f = i == 1 ? 1.5f : 1.0f;
    f = std::min(f, static_cast<float>(el.width - 10) / width);
    const float x = static_cast<float>(st.x) + (static_cast<float>(el.width) - width * f) / 2.0f;
    app.drawtext({.text = line, .state = st.picstate, .scale = f * el.scale, .x = x, .y = y, .kind = 2, .alpha = a});
  }
}

// --- selectors --------------------------------------------------------------------------------------

void drawselector(TKVXApplication& app, const TElementDraw& st) {
  TKVXElement& el = app.element(st.dialog, st.element);
  const TKVXDialog& dlg = app.dialog(st.dialog);
  const float u = app.uiscale();
  const float a = st.alpha;
  const int32_t X = st.x, Y = st.y;
  const int32_t n = el.Stringscount;

  // The sign of texture selects the layout: a negative one puts the picture in the selector's own
  // row and ends there, a positive one puts it above the row and goes on to the value's
  // background.
  if (el.texture != 0 && n >= 1) {
    const int32_t tex = std::abs(static_cast<int32_t>(el.texture));
    if (el.texture < 0 && el.caption != "#HL_Image") app.setcaption(st.dialog, st.element, "#HL_Image");
    const int32_t h = roundi(el.thumb * 0.92);
    const int32_t w = roundi((el.width + 20) * el.step);
    // step scales the width about the middle: with width 100 and step 0.5 the strip is 60 wide and
    // moves 25 to the right. The height does not change.
    int32_t x = X + 10 + roundi((1 - el.step) * el.width / 2);
    if (el.texture < 0 && n >= 6) x = X + 17 - roundi(7 * u) + roundi((1 - el.step) * el.width / 2);
    const int32_t y = el.texture < 0 ? Y + 2 : Y - h - 3;
    const TStripCell cell = stripcell(el.TopIndex, n);
    const int32_t value = st.element + 3;
    const int32_t state = el.texture < 0 && value <= dlg.count ? app.element(st.dialog, value).mouse : 0;
    app.drawstripcell(tex, x, y, w, h, state, cell.s0, cell.s1, a, cell.row);
    if (el.texture < 0) return;
  }

  // The row is cut before both the comparison and the store. Comparing the full text would find a
  // long row different at every draw and set the caption again each time.
  const std::string item = app.getstring(st.dialog, st.element, el.TopIndex).substr(0, kInlineText);
  if (app.getcaption(st.dialog, st.element, false) != item) app.setcaption(st.dialog, st.element, item);
  // The value's element is the third child, or the first when there are one or two; with no
  // children it is taken to be three places after the selector. The result is checked against the
  // dialog's count before use.
  int32_t v = st.element + 3;
  if (el.childcount >= 3)
    v = el.child(3);
  else if (el.childcount >= 1)
    v = el.child(1);
  if (v < 1 || v > dlg.count) return;
  // Just the value's background is drawn here. Its text comes from the child's own drawing, which
  // takes this selector's caption.
  const TKVXElement& ve = app.element(st.dialog, v);
  const int32_t x = st.x - el.x + ve.x;  // the value text's place, with the dialog's slide
  const double wide = 1.0 / (aspect() * 3.0 / 4.0);
  // Rows that start with character 6 or 7 get the label picture instead of a surface, and state 1
  // is drawn as state 0.
  if (!item.empty() && (item[0] == 6 || item[0] == 7)) {
    app.drawsprite({.picture = app.labelpic, .x = x, .y = Y - 1, .width = roundi(ve.width + wide), .height = 25,
                   .state = st.picstate == 1 ? 0 : st.picstate, .step = el.step, .alpha = a});
  } else {
    // The surface looks pressed only while both the selector and its value element have mouse at
    // 2.
    const int32_t depth = el.mouse == 2 && ve.mouse == 2 ? 2 : 0;
    ui::drawsurface(app, el.style == 30 ? 6 : 5, 12.0f, 12.0f, static_cast<float>(x), static_cast<float>(Y - 1),
                    static_cast<float>(ve.width + 4 * wide), 28.0f, a, depth, 0);
    glDepthFunc(GL_ALWAYS);
  }
}

// --- arrows and bars --------------------------------------------------------------------------------

void drawarrow(TKVXApplication& app, const TElementDraw& st) {
  TKVXElement& el = app.element(st.dialog, st.element);
  if (!followlist(app, st.dialog, el)) return;
  const TKVXElement* p = parentof(app, st.dialog, el);
  const bool selector = p && p->type == et_selector;
  // A selector with its picture in the row gets characters 28 and 29 of the font as arrows,
  // without the pulsing highlight.
  if (selector && p->texture < 0 && p->Stringscount >= 1) {
    const std::string glyph(1, static_cast<char>(el.checked ? 28 : 29));
    app.drawtext({.text = glyph, .state = st.picstate, .scale = 1.4f,
                 .x = static_cast<float>(st.x) - 8 + 4 * app.uiscale(), .y = static_cast<float>(st.y), .step = el.step,
                 .kind = 2, .alpha = st.alpha});
    return;
  }
  // checked chooses between the two directions, and selectors use a different pair of pictures
  // from lists.
  const int32_t pic = selector ? app.elempics[el.checked ? 5 : 4] : app.elempics[el.checked ? 3 : 2];
  app.drawsprite({.picture = pic, .x = st.x + 2, .y = st.y, .width = el.width, .height = el.height,
                 .state = st.picstate, .step = el.step, .mode = 1, .alpha = st.alpha});
  if (el.mouse == 1 || el.mouse == 2)
    highlight(app, st.x + 2, st.y, el.width, el.height, st.picstate, pulsing(app, st.alpha));
}

void drawhbar(TKVXApplication& app, const TElementDraw& st) {
  TKVXElement& el = app.element(st.dialog, st.element);
  const TKVXElement* p = parentof(app, st.dialog, el);
  if (p && p->type == et_selector) el.enabled = 1;
  // The thumb takes one item's share of the bar: width 120 with 5 items gives 24. Without items
  // the old size stays, which avoids dividing by zero.
  if (p && p->Stringscount > 0) el.thumb = roundi(static_cast<double>(el.width) / p->Stringscount);
  // For bars TopIndex is the thumb's offset in units, not a row number as in lists.
  const int32_t x = st.x + 2 + el.TopIndex;
  app.drawthumb(app.elempics[TKVXApplication::kThumbPicture], x, st.y, el.thumb, el.height - 2, st.picstate, 0,
                st.alpha);
  if (el.mouse == 1 || el.mouse == 2) highlight(app, x, st.y, el.thumb, el.height - 2, st.picstate, pulsing(app, st.alpha));
}

void drawvbar(TKVXApplication& app, const TElementDraw& st) {
  TKVXElement& el = app.element(st.dialog, st.element);
  if (!followlist(app, st.dialog, el)) return;
  const TKVXElement* p = parentof(app, st.dialog, el);
  // An empty list keeps the last thumb size. A bar without a parent passes followlist too and uses
  // its own thumb.
  if (p && p->rowcount > 0) el.thumb = vbarthumb(*p);
  const float u = app.uiscale();
  // The thumb is drawn wider than the element: at u = 1 it starts 4 to the left and ends 2 past
  // the right edge.
  app.drawthumb(app.elempics[TKVXApplication::kThumbPicture], roundi(st.x - 6 / u + 2), st.y + el.TopIndex,
                roundi(el.width + 6 / u), el.thumb, st.picstate, 0, st.alpha);
  if (el.mouse == 1 || el.mouse == 2)
    app.drawsprite({.picture = pic_white2, .x = roundi(st.x + 5), .y = st.y + el.TopIndex - 1,
                   .width = roundi(el.width - 5 / u - 5), .height = el.thumb + 2, .state = st.picstate, .step = 0.0f,
                   .mode = 1, .alpha = pulsing(app, st.alpha)});
}

// --- text fields ------------------------------------------------------------------------------------

void drawtextfield(TKVXApplication& app, const TElementDraw& st) {
  TKVXElement& el = app.element(st.dialog, st.element);
  ui::fonts().curfont = 2;
  const float u = app.uiscale();
  const float a = st.alpha;
  // The well does not show state 1; the pulsing highlight marks that state instead.
  const int32_t s = st.picstate == 1 ? 0 : st.picstate;
  well(app, st.x, st.y, el.width, el.height, a, s);
  // An active field stays highlighted after the pointer has left it.
  const bool hot = el.mouse == 1 || el.mouse == 2 || el.active;
  if (hot) highlight(app, st.x, st.y, el.width, el.height, st.picstate, pulsing(app, a));
  float X = static_cast<float>(st.x);
  const float Y = static_cast<float>(st.y - 2);
  const bool scrolled = el.TopIndex > 0;
  // Makes room for the two dots that stand for the text hidden on the left.
  if (scrolled) X += 4;

  const std::string c = app.getcaption(st.dialog, st.element, false);
  if (hot && el.active && app.caretphase) {
    // substr throws when its start lies past the end, so TopIndex is held within the caption,
    // which may have become shorter. The count cannot go negative when the cursor is left of the
    // visible part. TopIndex 2 and SelIndex 5 measure characters 2 to 4.
    const auto from = static_cast<size_t>(std::clamp<int32_t>(el.TopIndex, 0, static_cast<int32_t>(c.size())));
    const auto count = static_cast<size_t>(std::max<int32_t>(0, el.SelIndex - el.TopIndex));
    const float w = app.textwidth(c.substr(from, count), false);
    app.drawsprite({.picture = pic_caret, .x = roundi(X + w * 11.45f * app.appopt.letterspacing + 5 / u + 5 - 4.6f),
                   .y = roundi(Y - 5 + 11.04f + 5 - 4.4f), .width = roundi(18.4f / u), .height = 15,
                   .state = st.picstate, .step = el.step, .mode = 1, .alpha = a});
  }
  const TFieldPart f = fieldpart(c, el.TopIndex, el.visiblechars, el.wrapwidth > 0 ? el.wrapwidth : el.width);
  // Stored for the next draw: the caret and the left shift above have already used the old value.
  el.TopIndex = static_cast<int16_t>(f.topindex);
  app.drawtext({.text = f.part, .state = st.picstate, .scale = el.scale, .x = X + 2 / u, .y = Y + 4.6f, .step = el.step,
               .kind = 2, .alpha = a});
  // The dots are smaller than the text, so they are set lower, by 2 units at scale 1.
  const float my = Y + 4.6f + static_cast<float>(roundi(el.scale * 2.5));
  if (f.cut)
    app.drawtext({.text = "..", .state = st.picstate, .scale = 0.6f * el.scale,
                 .x = X + app.textwidth(f.part, false) * 11.5f + 10 / u, .y = my, .step = el.step, .kind = 2,
                 .alpha = a});
  if (scrolled) app.drawtext({.text = "..", .state = st.picstate, .scale = 0.6f * el.scale, .x = X - 2 / u, .y = my,
                             .step = el.step, .kind = 2, .alpha = a});
}

}  // namespace korvex::elementdraw
