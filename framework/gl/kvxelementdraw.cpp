// Labels, buttons, text lines and titles, check boxes, group frames and tab controls, and the
// dispatch of every element type to its drawing.
//
// Pictures lie in the sprites' plane (x / 637 from (-0.635, 0.476, -1.5)), texts in the text
// plane (x / 639 from (-0.635, 0.445, -1.5)); both in virtual units with y downwards.
#include "framework/gl/kvxelementdraw.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "framework/gl/glneighbours.h"
#include "framework/gl/kvxglstate.h"
#include "framework/gl/uidraw.h"
#include "framework/korvex.h"
#include "framework/kvxelementlayout.h"
#include "framework/ui.h"

namespace korvex::elementdraw {

namespace {

// nearbyint follows the current rounding mode, by default halves to the even neighbour: a marker
// of 15 rows gives 15 / 6.0 = 2.5 and so 2, not 3.
int roundi(double v) { return static_cast<int>(std::nearbyint(v)); }

// A projaspect of zero or less falls back to 4:3, so that the divisions by this value stay valid.
double aspect() { return kvx().projaspect > 0 ? kvx().projaspect : 4.0 / 3.0; }

// A picture element (style 9 or 10): a whole texture in the sprites' plane.
void drawpicture(TKVXApplication& app, const TKVXElement& el, int32_t p, float X, float Y, float a) {
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glTranslatef(-0.635f, 0.476f, -1.5f);
  // While mouse is 1 to 3 a style 10 picture shifts a little left and up; style 9 stays where it
  // is.
  if (el.style == 10 && el.mouse >= 1 && el.mouse <= 3) glTranslatef(-0.0025f, 0.0025f, 0.0f);
  glTranslatef(X / 637.0f, -Y / 637.0f, 0.0f);
  // With columns at 333, hintslot is an angle in degrees. GL rotates about the origin, which is
  // the picture's top left corner here, so the origin moves to the middle, turns and moves back.
  // The halves are divided by 639 because texquad sizes its quad that way; a 64 x 32 picture turns
  // about (32 / 639, -16 / 639).
  if (el.columns == 333) {
    const float cx = static_cast<float>(el.width) / 2.0f / 639.0f, cy = -static_cast<float>(el.height) / 2.0f / 639.0f;
    glTranslatef(cx, cy, 0.0f);
    glRotatef(static_cast<float>(el.hintslot), 0.0f, 0.0f, 1.0f);
    glTranslatef(-cx, -cy, 0.0f);
  }
  if (el.TopIndex == 77)
    app.drawquad(p, el.width, 0, 0, a, el.height);
  else
    app.drawscreenquad(p, el.width, 0, 0, a, el.height);
}

}  // namespace

// The result swings between 0.6 a and a, one full cycle for 180 steps of slot 2: at 45 the sine is
// 1 and gives a, at 135 it is -1 and gives 0.6 a.
float pulsing(const TKVXApplication& app, float a) {
  return a * (0.8f + 0.2f * std::sin(2.0f * app.getslot(2) * 3.14159265f / 180.0f));
}

void highlight(TKVXApplication& app, int32_t x, int32_t y, int32_t w, int32_t h, int32_t state, float a) {
  app.drawsprite({.picture = pic_highlight, .x = x, .y = y, .width = w, .height = h, .state = state, .step = 0.0f,
                 .mode = 1, .alpha = a});
}

void drawelement(TKVXApplication& app, const TElementDraw& st) {
  switch (app.element(st.dialog, st.element).type) {
    case et_label: case et_button: drawbutton(app, st); break;
    case et_textline: drawtextline(app, st); break;
    case et_checkbox: drawcheckbox(app, st); break;
    case et_group: drawgroup(app, st); break;
    case et_tabs: drawtabs(app, st); break;
    case et_listbox: case et_multilist: drawlistrows(app, st); break;
    case et_scrolltext: drawscrolltext(app, st); break;
    case et_selector: drawselector(app, st); break;
    case et_arrow: drawarrow(app, st); break;
    case et_vbar: drawvbar(app, st); break;
    case et_hbar: drawhbar(app, st); break;
    case et_textfield: drawtextfield(app, st); break;
    default: break;
  }
  glDepthFunc(GL_ALWAYS);  // surfaces leave less-or-equal behind; dialogs lie on top
}

// --- labels and buttons ---------------------------------------------------------------------------

void drawbutton(TKVXApplication& app, const TElementDraw& st) {
  TKVXElement& el = app.element(st.dialog, st.element);
  const TKVXDialog& dlg = app.dialog(st.dialog);
  const float a = st.alpha;
  float X = static_cast<float>(st.x), Y = static_cast<float>(st.y);
  std::string c = app.getcaption(st.dialog, st.element, false);
  // A button inside a selector shows the selector's caption instead of its own; drawselector keeps
  // the chosen row there.
  const bool selchild = el.parent > 0 && app.element(st.dialog, el.parent).type == et_selector;
  if (selchild) c = app.getcaption(st.dialog, el.parent, false);
  const int32_t p = elementpicture(app, el, c);
  const int32_t x = st.x, y = st.y;

  if (p >= 0) {
    // The order of the tests matters: styles 9 and 10 bypass the sprite path and so ignore state
    // and step. A caption of one blank takes its state from el.mouse rather than st.picstate, and
    // icons get a width worked out from the aspect with a fixed height of 32.
    if (el.style == 9 || el.style == 10)
      drawpicture(app, el, p, X, Y, a);
    else if (c == " ")
      app.drawsprite({.picture = p, .x = x, .y = y, .width = el.width, .height = el.height, .state = el.mouse,
                     .blend = -7.0f, .step = el.step, .alpha = a});
    else if (iconstyle(el))
      app.drawsprite({.picture = p, .x = x, .y = y, .width = iconwidth(aspect()), .height = 32, .state = st.picstate,
                     .step = el.step, .alpha = a});
    else
      app.drawsprite({.picture = p, .x = x, .y = y, .width = el.width, .height = el.height, .state = st.picstate,
                     .step = el.step, .alpha = a});
  }
  // The turning marker of the button with the keyboard focus.
  // A button that names no marker size (rows 0) gets a small one left of its caption, where
  // the hit test reaches too.
  if (p == kMarkerOnly && dlg.keyfocus == st.element && (c.empty() || c[0] != 24)) {
    // For this marker rows is the width and SelIndex the height. It moves left by a sixth of its
    // width, so 48 rows start 8 units before the element.
    if (el.rows > 0)
      app.drawsprite({.picture = app.markerpic, .x = dlg.x + el.x - roundi(el.rows / 6.0), .y = y, .width = el.rows,
                     .height = el.SelIndex, .state = el.mark, .step = el.step, .mode = 4, .alpha = a});
    else
      app.drawsprite({.picture = app.markerpic, .x = dlg.x + el.x - 26, .y = y + 8, .width = 24, .height = 24,
                     .state = el.mark, .step = el.step, .mode = 4, .alpha = a});
  }
  // Drawn after the picture and before the caption, so that the text goes on top of the pulsing
  // quad.
  if (el.enabled && el.style != 8 && el.style != 11 && (el.mouse == 1 || el.mouse == 2) && c != " ")
    app.drawsprite({.picture = pic_highlight, .x = x, .y = y, .width = el.width, .height = el.height,
                   .state = st.picstate, .step = el.step, .alpha = pulsing(app, a)});

  int32_t align = 0;
  // The selector's value is centred: X becomes the middle of the element, and align 1 goes with it
  // in the text calls below. An X of 100 and a width of 80 give 140.
  if (selchild) {
    X = static_cast<float>(roundi(X + el.width / 2.0));
    Y -= 5;
    align = 1;
  }

  // Styles 8 and 11 are plain text and return from here, without captionplace. Text states 1 and 2
  // first lay a pass of kind 5 under the normal one of kind 2, so these calls must keep their
  // order.
  if (el.style == 8 || el.style == 11) {
    std::string t = c;
    // A leading '!' is a layout mark, as in drawtextline, and must not reach the screen.
    if (!t.empty() && t[0] == '!') t.erase(0, 1);
    if (el.style == 8) X += static_cast<float>(el.rows);
    if (st.textstate == 1) app.drawtext({.text = t, .scale = el.scale, .x = X, .y = Y + 10, .step = el.step, .kind = 5,
                                        .align = align, .alpha = a});
    if (st.textstate == 2) app.drawtext({.text = t, .state = 2, .scale = el.scale, .x = X, .y = Y + 10, .step = el.step,
                                        .kind = 5, .align = align, .alpha = a});
    app.drawtext({.text = t, .state = st.textstate, .scale = el.scale, .x = X, .y = Y + 10, .step = el.step, .kind = 2,
                 .align = align, .alpha = a});
    app.drawhint(st, X - 2, Y, el.width);
    return;
  }

  float tx = X - 2;
  // The height is halved as an integer. Height 25 and scale 1 give Y + 12 - 2 - 6 = Y + 4.
  float ty = Y + static_cast<float>(el.height / 2) - 2 - static_cast<float>(roundi(el.scale * 6));
  const TCaptionPlace place = captionplace(app, el, c, tx, ty);
  if (place.drawn) app.drawtext({.text = place.text, .state = st.textstate, .scale = el.scale, .x = place.x,
                                .y = place.y, .step = el.step, .kind = 2, .align = selchild ? 1 : 0, .alpha = a});
  // The hint does not depend on place.drawn: a button whose caption is left out still gets it.
  app.drawhint(st, tx, ty, el.width);
}

// --- text lines and titles ------------------------------------------------------------------------

void drawtextline(TKVXApplication& app, const TElementDraw& st) {
  TKVXElement& el = app.element(st.dialog, st.element);
  const TKVXDialog& dlg = app.dialog(st.dialog);
  const float u = app.uiscale();
  const float a = st.alpha;
  // drawgroup also calls this for its caption. The group case has its own placing and must leave
  // el.height alone.
  const bool group = el.type == et_group;
  float X = static_cast<float>(st.x), Y = static_cast<float>(st.y);
  // How far the element is from its resting place dlg.x + el.x. It is added back where X is worked
  // out afresh from the dialog; otherwise such a line would not move with the rest.
  const int32_t slide = st.x - dlg.x - el.x;
  std::string c = app.getcaption(st.dialog, st.element, false);
  if (el.parent > 0 && app.element(st.dialog, el.parent).type == et_selector)
    c = app.getcaption(st.dialog, el.parent, false);
  // Centres the caption on the frame, then goes 20 left. With width 200, text width 10, letter
  // width 1 and scale 1 this is 100 - 60 - 20, so 20 to the right of the old X.
  if (group) X = X - 20 + static_cast<float>(roundi(el.width / 2.0 - app.textwidth(c, false) * app.letterwidth() * 6 * el.scale));
  if (el.style == 31 && (c.empty() || c[0] != '!')) c = "!" + c;
  // TopIndex 1 centres the line in the dialog, counting no more of it than reaches x = 808. A
  // dialog at 100 with width 600 gives 100 + 300 - 20 = 380; one at 400 with the same width counts
  // 408 units and gives 584.
  if (el.TopIndex == 1) {
    X = static_cast<float>(dlg.x + slide + roundi(std::min<int>(808 - dlg.x, dlg.w) / 2.0) - 20);
    c = "!" + c;
  }
  bool oneline = false;
  // The '!' makes X the middle of the text: the mark is removed before measuring, X goes back by
  // about half the text's width, and wraplines is told to keep to one line.
  if (!c.empty() && c[0] == '!') {
    c.erase(0, 1);
    X += static_cast<float>(roundi(app.textwidth(c, false) * app.letterwidth() * -5.7 * el.scale));
    oneline = true;
  }
  int32_t limit = dlg.x + dlg.w - 15;
  // The size is tested after the '!' is gone, so captions of up to three characters get no box.
  if (el.texture == 123 && c.size() > 3) {
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glDisable(GL_LIGHTING);
    X = static_cast<float>(roundi(X - 15 / u));
    Y -= app.gamelook().labellift;
    const float left = X + 12 * u - 12;
    app.setorigin(left, Y - 15);
    // The box reaches as far past the text's end as it starts before the text, so that the
    // whole line stands on it.
    const float lead = X - 3 + 8 * u - left;
    // At u = 1 the box starts at X and the text at X + 5, so lead is 5. A text width of 10 at
    // letter width 1 and scale 1 then gives 100 + 2 * 5 = 110.
    const int32_t w = roundi(app.textwidth(c, false) * app.letterwidth() * 10.0f * el.scale + 2 * lead);
    app.drawpanel(0, 0, w, 22, 20, el.enabled ? a : 1.2f * a, 0);
    limit += 1000;
    Y += 2;
    texturingon(app.appopt);
  }
  if (group) Y -= 8;
  // A positive wrapwidth takes precedence over the element's width.
  const int32_t wrap = el.wrapwidth > 0 ? el.wrapwidth : el.width;
  const std::vector<std::string> lines = wraplines(c, wrap, oneline);
  // A title is drawn twice at the same place, kind 6 first and kind 8 over it; other lines need
  // one pass.
  const bool title = st.element == 1 && el.type == et_textline && el.scale > 1.5f;
  for (size_t l = 0; l < lines.size(); ++l) {
    const float L = static_cast<float>(l);
    if (title) {
      const float ly = Y + 8 + L * 20.88f * 0.88f;
      app.drawtext({.text = lines[l], .state = st.picstate, .scale = el.scale, .x = X - 4 + 8 * u, .y = ly,
                   .step = el.step, .kind = 6, .alpha = a, .width = limit});
      app.drawtext({.text = lines[l], .state = st.picstate, .scale = el.scale, .x = X - 4 + 8 * u, .y = ly,
                   .step = el.step, .kind = 8, .alpha = a, .width = limit});
    } else {
      app.drawtext({.text = lines[l], .state = st.picstate, .scale = el.scale, .x = X - 3 + 8 * u,
                   .y = Y + 11 + L * 20.88f * 0.88f, .step = el.step, .alpha = a, .width = limit});
    }
  }
  // For text lines height holds the number of wrapped lines, not units, and is renewed at every
  // draw. A group is left out because framerect works from its element, and a line count would
  // replace the frame's height.
  if (!group) el.height = static_cast<int32_t>(lines.size());
}

// --- check boxes ----------------------------------------------------------------------------------

void drawcheckbox(TKVXApplication& app, const TElementDraw& st) {
  TKVXElement& el = app.element(st.dialog, st.element);
  const float u = app.uiscale();
  const float a = st.alpha;
  const TKVXOptions& o = app.appopt;
  // The test against 0 keeps a dialog id that is not set from matching.
  const bool effectbox = st.dialog == o.di_kvxgrafik && o.di_kvxgrafik != 0 &&
                         (st.element == o.i_g_shadow || st.element == o.i_g_reflection || st.element == o.i_g_softshadow);
  // A disabled effect box shows the empty picture while el.checked keeps its value, so the choice
  // reappears when the box is enabled again.
  const bool checked = el.checked && !(effectbox && !el.enabled);
  const int32_t p = app.elempics[checked ? 1 : 0];
  const int32_t X = st.x + roundi(u * 10 - 7), Y = st.y;
  // Corrects for the aspect so that the box looks square: 23 at 4:3, equal to its height, and 17
  // at 16:9.
  const int32_t bw = roundi(25 / aspect() * 4.0 / 3.0 * 0.92);
  app.drawsprite({.picture = p, .x = X, .y = Y, .width = bw, .height = 23, .state = st.picstate, .step = el.step,
                 .mode = 1, .alpha = a});
  if (el.mouse == 1 || el.mouse == 2) {
    highlight(app, X, Y, bw, 23, st.picstate, pulsing(app, a));
    // This uses the width stored by the previous draw, since el.width is worked out from the
    // caption further down.
    highlight(app, X + roundi(27 / u * 0.92), Y, roundi(el.width * 1.05 - 23.92), 23, st.picstate, pulsing(app, a));
  }
  const std::string c = app.getcaption(st.dialog, st.element, false);
  // The width follows the caption and overwrites what was set before: a text width of 10 at u = 1
  // gives 125 + 21 + 9 = 155.
  el.width = roundi(app.textwidth(c, false) * 12.5 + 21 + 9 / u);
  app.drawtext({.text = c, .state = st.textstate, .scale = el.scale, .x = static_cast<float>(X) + 28 / u * 0.92f,
               .y = static_cast<float>(Y) + 4 - 23 + 21.16f, .step = el.step, .kind = 2, .alpha = a});
}

// --- group frames and tab controls ------------------------------------------------------------------

void drawgroup(TKVXApplication& app, const TElementDraw& st) {
  TKVXElement& el = app.element(st.dialog, st.element);
  // The result is stored and fed in again at the next draw, so groupheight must leave an adjusted
  // height as it is, or the frame would change size from frame to frame. It has to come before
  // framerect, which reads the element.
  el.height = groupheight(el.height);
  const std::string c = app.getcaption(st.dialog, st.element, false);
  const TFrameRect r = framerect(el);
  ui::drawsurface(app, groupstyle(el.width, c.size()), 80.0f, 70.0f, static_cast<float>(st.x),
                  static_cast<float>(st.y + r.y - el.y), static_cast<float>(r.width), static_cast<float>(r.height),
                  st.alpha, 0, 0);
  // Needed before the caption, which could otherwise fail the depth test that the surface leaves
  // behind.
  glDepthFunc(GL_ALWAYS);
  drawtextline(app, st);
}

void drawtabs(TKVXApplication& app, const TElementDraw& st) {
  const TKVXElement& el = app.element(st.dialog, st.element);
  const TFrameRect r = framerect(el);
  // An empty frame draws nothing. After a drawn one the depth function is reset by drawelement,
  // not here.
  if (r.empty()) return;
  ui::drawsurface(app, 4, 80.0f, 70.0f, static_cast<float>(st.x), static_cast<float>(st.y + r.y - el.y),
                  static_cast<float>(r.width), static_cast<float>(r.height), st.alpha, 0, 0);
}

}  // namespace korvex::elementdraw

namespace korvex {

namespace {

// A textured quad from the current origin, texture window given corner by corner.
void texquad(const TKVXOptions& opt, int32_t texture, int32_t width, int32_t y, int32_t x, float alpha,
             int32_t height, const float (&s)[4], const float (&t)[4]) {
  // Sizes are divided by 639 but offsets by 497, so equal numbers mean different lengths. Note
  // also that y comes before x in the parameters.
  const float w = static_cast<float>(width) / 639.0f, h = static_cast<float>(height) / 639.0f;
  const float dx = static_cast<float>(x) / 497.0f, dy = static_cast<float>(y) / 497.0f;
  // The offset applies only with lightoff unset. The move back after glEnd has the same condition;
  // both must change together, or the origin would drift for later drawing.
  if (!opt.lightoff) glTranslatef(dx, -dy, 0.0f);
  glDisable(GL_LIGHTING);
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  // A negative number becomes 0, GL's default texture, instead of wrapping round to a huge
  // unsigned name.
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(std::max(texture, 0)));
  glColor4f(alpha, alpha, alpha, alpha);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // Corners run top left, bottom left, bottom right, top right, with y going negative downwards.
  // The s and t arrays must use the same order.
  const float px[4] = {0.0f, 0.0f, w, w}, py[4] = {0.0f, -h, -h, 0.0f};
  glBegin(GL_QUADS);
  for (int i = 0; i < 4; ++i) {
    glTexCoord2f(s[i], t[i]);
    glVertex3f(px[i], py[i], 0.0f);
  }
  glEnd();
  if (!opt.lightoff) glTranslatef(-dx, dy, 0.0f);
  restorelighting(opt);
}

}  // namespace

void TKVXApplication::drawscreenquad(int32_t texture, int32_t width, int32_t y, int32_t x, float alpha,
                                     int32_t height) {
  // t is 1 at the top edge, so the first uploaded row of the texture lies at the bottom.
  texquad(appopt, texture, width, y, x, alpha, height, {0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 0.0f, 0.0f, 1.0f});
}

// Unlike drawscreenquad, s falls from left to right and t grows downwards, so the cell appears
// turned round in both directions against that one.
void TKVXApplication::drawquad(int32_t texture, int32_t width, int32_t y, int32_t x, float alpha, int32_t height) {
  // One fixed cell of the element sheet's texture window.
  texquad(appopt, texture, width, y, x, alpha, height, {0.98f, 0.98f, 0.84f, 0.84f}, {0.03f, 0.21f, 0.21f, 0.03f});
}

}  // namespace korvex
