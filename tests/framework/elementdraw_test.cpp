// Elements drawn by the dialog renderer on a real GL context (offscreen): blank captions,
// focus markers, titles, broken lines, group frames and list arrows by their pixels, and a
// picture of a reference dialog with every element type written to the build folder
// (screenshots/elements_800x600.png) for a person to look at.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "framework/korvex.h"
#include "framework/kvxclock.h"
#include "framework/kvxelementlayout.h"
#include "framework/gl/uidraw.h"
#include "framework/ui.h"
#include "tests/framework/glscene.h"
#include "tests/support/picture.h"

namespace {

using korvex::TKVXElement;
using korvex::TKVXOptions;
using testsupport::Picture;

// Pixels that differ by more than `tolerance` in some channel, within a box of pixels.
int differences(const Picture& a, const Picture& b, int x0 = 0, int y0 = 0, int x1 = glscene::kWidth,
                int y1 = glscene::kHeight, int tolerance = 8) {
  // Counts a pixel once however many of its channels differ: the break leaves the channel loop at
  // the first one beyond the tolerance. A difference equal to the tolerance does not count.
  int n = 0;
  // The box is half open, x0 and y0 inside, x1 and y1 outside, and is clipped to the size of a.
  // Picture b is read at the same places, so it must be at least as large as a.
  for (int y = std::max(0, y0); y < std::min(y1, a.height); ++y)
    for (int x = std::max(0, x0); x < std::min(x1, a.width); ++x)
      for (int k = 0; k < 3; ++k)
        if (std::abs(int(a.at(x, y)[k]) - int(b.at(x, y)[k])) > tolerance) {
          ++n;
          break;
        }
  return n;
}

// The box of pixels that differ.
struct Box {
  // Starts inside out, so that the first differing pixel sets both ends. If nothing differs it
  // stays that way, and cx() gives 49999 and h() -100001; a test of h() against an upper limit
  // alone would then pass.
  int x0 = 100000, y0 = 100000, x1 = -1, y1 = -1;
  int cx() const { return (x0 + x1) / 2; }
  // The distance between the first and the last differing row, one less than the number of rows:
  // rows 10 to 20 give 10.
  int h() const { return y1 - y0; }
};
Box changed(const Picture& a, const Picture& b) {
  // The threshold of 30 is coarser than the 8 that differences() uses by default, so faint changes
  // do not stretch the box.
  Box box;
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x)
      for (int k = 0; k < 3; ++k)
        if (std::abs(int(a.at(x, y)[k]) - int(b.at(x, y)[k])) > 30) {
          box.x0 = std::min(box.x0, x), box.x1 = std::max(box.x1, x);
          box.y0 = std::min(box.y0, y), box.y1 = std::max(box.y1, y);
        }
  return box;
}

class ElementDraw : public glscene::GLScene {
 protected:
  // The dialog's corner at (100, 80) enters the coordinates worked out in the tests: an element at
  // (40, 60) is drawn at (140, 140).
  void SetUp() override {
    GLScene::SetUp();
    loadplaindialogs({0.2f, 0.2f, 0.25f, 1.0f});
    for (int s = 1; s <= 3; ++s) app().setslot(s, 0);
    d_ = app().createdialog(100, 80, 500, 400, 0, "h", 0, 0, "", 1.0f);
    shown(d_);
    app().curdialog = d_;
    // The add calls of the tests name no dialog, while el() looks in d_. The selected dialog
    // therefore has to be d_, or el() would reach a different element than the one just added.
    app().selectdialog(d_);
  }
  // Drawing also changes elements: it sets the height of frames and text lines, the width of check
  // boxes and the offset of scrolling texts. Several tests call this for that effect and drop the
  // picture.
  Picture frame() {
    glClearColor(0.3f, 0.3f, 0.3f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    app().drawdialogs(0);
    return glscene::grab();
  }
  // The frame without element e (a caption "_" is never drawn).
  Picture without(int32_t e) {
    // The caption field is swapped directly and put back after the drawing, so a test may take
    // frame() and without() in either order. That matters where both are arguments of one call,
    // whose order C++ leaves open.
    const std::string c = app().element(d_, e).caption;
    app().element(d_, e).caption = "_";
    const Picture pic = frame();
    app().element(d_, e).caption = c;
    return pic;
  }
  // Pixel box of a rectangle of the sprites' plane.
  void pixels(double vx, double vy, double vw, double vh, int& x0, int& y0, int& x1, int& y1) {
    double ax = 0, ay = 0, bx = 0, by = 0;
    glscene::topixel(vx, vy, ax, ay);
    glscene::topixel(vx + vw, vy + vh, bx, by);
    // The casts cut off the fraction and differences() leaves out the upper bound, hence the + 1:
    // a right edge at 300.4 becomes 301, and column 300 is still compared.
    x0 = static_cast<int>(ax), y0 = static_cast<int>(ay), x1 = static_cast<int>(bx) + 1, y1 = static_cast<int>(by) + 1;
  }
  TKVXElement& el(int32_t e) { return app().element(d_, e); }
  // A button of a style, fully faded in.
  int32_t styled(int32_t x, int32_t y, int32_t style, const std::string& caption) {
    // Sets the fade to its end by hand; without this the first frame could show the button only
    // partly faded in, and the pixel counts would depend on the clock.
    const int32_t e = app().addsizedelement(korvex::et_button, x, y, 39, 39, style, caption);
    el(e).fade.shown = 1;
    el(e).fade.level = 1.0f;
    return e;
  }
  int32_t d_ = 0;
};

TEST_F(ElementDraw, ABlankCaptionIsAddedToWhatLiesBehindAndGetsNoHighlight) {
  const int32_t e = styled(40, 60, 4, " ");
  el(e).width = 120;
  el(e).height = 40;
  el(e).mouse = 1;  // under the pointer
  const Picture drawn = frame();
  const Picture behind = without(e);
  // Adding light never darkens a pixel.
  int darker = 0;
  // A margin of 2 in each channel absorbs rounding in the blending.
  for (int y = 0; y < drawn.height; ++y)
    for (int x = 0; x < drawn.width; ++x)
      for (int k = 0; k < 3; ++k)
        if (drawn.at(x, y)[k] + 2 < behind.at(x, y)[k]) ++darker;
  EXPECT_EQ(darker, 0);
  // Guards the check above, which would also pass if the button had drawn nothing.
  EXPECT_GT(differences(drawn, behind), 200);
  // Exactly the additive picture, with no highlight over it.
  glClearColor(0.3f, 0.3f, 0.3f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // With this caption drawdialogs leaves the button out, so the sprite drawn next is the single
  // contribution in its place.
  el(e).caption = "_";
  app().drawdialogs(0);
  // x and y are the dialog's 100 and 80 plus the button's 40 and 60, and the size repeats what was
  // set on the button. The step is read from the element so that both drawings use the same value.
  app().drawsprite({.picture = app().stylecells[1], .x = 140, .y = 140, .width = 120, .height = 40, .state = 1,
                   .blend = -7.0f, .step = el(e).step});
  EXPECT_LE(differences(drawn, glscene::grab(), 0, 0, glscene::kWidth, glscene::kHeight, 2), 10);
}

TEST_F(ElementDraw, AStyle8ButtonShowsOnlyTheTurningMarkerWhileFocused) {
  const int32_t e = styled(60, 100, 8, "");
  el(e).rows = 40;
  el(e).SelIndex = 30;
  el(e).mouse = 1;
  // Taken before the focus is set, so it serves as the background for both the unfocused and the
  // focused frame.
  const Picture behind = without(e);
  EXPECT_EQ(differences(frame(), behind), 0);  // no picture, no highlight
  app().dialog(d_).keyfocus = static_cast<int16_t>(e);
  const Picture focused = frame();
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  // The button stands at 100 + 60 and 80 + 100. The box begins 7 units further left, and its 40 by
  // 30 units are the numbers given to rows and SelIndex above.
  pixels(160 - 7, 180, 40, 30, x0, y0, x1, y1);
  EXPECT_GT(differences(focused, behind, x0, y0, x1, y1), 300);
  // Changed pixels of the whole picture less those in the box are the ones outside it; zero means
  // the marker stays within the box.
  EXPECT_EQ(differences(focused, behind) - differences(focused, behind, x0, y0, x1, y1), 0);
  // A caption beginning with the mark character keeps the marker away.
  app().setcaption(d_, e, "\x18" "x");
  const Picture marked = frame();
  // The focus is still set, so the marker is missing because of the caption alone. Just the 12
  // leftmost pixel columns of the box are compared, leaving room for the caption's own text
  // further right.
  EXPECT_LT(differences(marked, without(e), x0, y0, x0 + 12, y1), 10);
}

TEST_F(ElementDraw, ATitleIsCentredOverItsDialogOnOneLine) {
  const int32_t e = app().addelement(korvex::et_textline, 30, 40, "Einstellungen des Spiels", 60, -1, 1.0f, 1.0f);
  // A precondition: TopIndex 1, set at creation, is what makes this text line a centred title.
  ASSERT_EQ(el(e).TopIndex, 1);
  el(e).wrapwidth = 12;  // would break after ten characters
  const Box box = changed(frame(), without(e));
  EXPECT_EQ(el(e).height, 1);
  double cx = 0, cy = 0;
  // The middle of the dialog is 100 + 500 / 2 = 350. Centring on the element's own 60 units would
  // give 100 + 30 + 30 = 160, far outside the tolerance of 20 pixels.
  glscene::topixel(100 + 250, 0, cx, cy);
  EXPECT_NEAR(box.cx(), cx, 20);
  EXPECT_LT(box.h(), 30);
}

TEST_F(ElementDraw, ACarriageReturnBreaksATextLine) {
  const int32_t e = app().addelement(korvex::et_textline, 30, 100, "Eins Zwei", 400, -1, 0.0f, 1.0f);
  el(e).wrapwidth = 400;
  // The same words on one line give the measure for the broken text: its box must be taller and
  // end further left.
  const Box one = changed(frame(), without(e));
  EXPECT_EQ(el(e).height, 1);
  app().setcaption(d_, e, "Eins\rZwei");
  const Box two = changed(frame(), without(e));
  EXPECT_EQ(el(e).height, 2);
  EXPECT_GT(two.h(), one.h() + 12);
  EXPECT_LT(two.x1, one.x1 - 20);  // "Zwei" went to the next line
}

TEST_F(ElementDraw, AGroupFrameCreatedWithoutHeightIsDrawn150High) {
  const int32_t e = app().addelement(korvex::et_group, 40, 40, "Optionen", 300, 0, 0.0f, 1.0f);
  // A stored height of 0 or 1 counts as no height; from 2 on korvex::groupheight keeps the value
  // it is given.
  ASSERT_LE(el(e).height, 1);
  const Picture drawn = frame();
  // The drawing writes the height it used back into the element.
  EXPECT_EQ(el(e).height, 150);
  const Picture behind = without(e);
  // The surface reaches from y + 20 down to y + 157.
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  // The frame's top is at 80 + 40 = 120, so its surface spans 140 to 277. This strip, 230 to 250,
  // lies inside it; the one checked next, 295 to 325, lies below.
  pixels(140, 120 + 110, 300, 20, x0, y0, x1, y1);
  EXPECT_GT(differences(drawn, behind, x0, y0, x1, y1), 100);
  pixels(140, 120 + 175, 300, 30, x0, y0, x1, y1);
  EXPECT_EQ(differences(drawn, behind, x0, y0, x1, y1), 0);
}

TEST_F(ElementDraw, AListWhoseRowsAllFitHasNoArrowsOrBar) {
  const int32_t list = app().addelement(korvex::et_listbox, 40, 40, "", 200, 128, 0.0f, 1.0f);
  for (const char* s : {"Eichel", "Gras"}) app().addstring(list, s, 0);
  // The three children are two arrows and the bar; hidechildren addresses them by their position
  // in the child list.
  ASSERT_EQ(el(list).childcount, 3);
  ASSERT_GE(el(list).rows, el(list).rowcount);
  const auto hidechildren = [&](bool hide) {
    // Puts back fixed strings, not saved ones: children 1 and 2 get "Arrow", child 3 gets
    // "UpDown". If a list names its children differently, this has to follow.
    for (int i = 1; i <= 3; ++i) el(el(list).child(i)).caption = hide ? "_" : (i == 3 ? "UpDown" : "Arrow");
  };
  const Picture all = frame();
  hidechildren(true);
  const Picture bare = frame();
  hidechildren(false);
  // Hiding the children changes nothing, so they were not drawn in the first place.
  EXPECT_EQ(differences(all, bare), 0);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(el(el(list).child(i)).enabled, 0);

  // Six more strings make eight, more than the rows that fit, and the same children must now be
  // drawn and enabled.
  for (const char* s : {"Herz", "Schellen", "Ober", "Unter", "König", "Ass"}) app().addstring(list, s, 0);
  ASSERT_LT(el(list).rows, el(list).rowcount);
  const Picture more = frame();
  hidechildren(true);
  EXPECT_GT(differences(more, frame()), 300);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(el(el(list).child(i)).enabled, 1);
}

TEST_F(ElementDraw, ACheckBoxIsAsWideAsItsCaptionAfterItsFirstDrawing) {
  const int32_t e = app().addelement(korvex::et_checkbox, 40, 60, "Ansagen sprechen", -1, -1, 0.0f, 1.0f);
  // Starts once far too wide and once far too narrow. Both drawings must end at the same width,
  // which shows that it comes from the caption and not from the old value.
  el(e).width = 500;
  frame();
  const int32_t wide = el(e).width;
  EXPECT_LT(wide, 300);
  el(e).width = 10;
  frame();
  EXPECT_EQ(el(e).width, wide);
  app().setcaption(d_, e, "Ja");
  frame();
  EXPECT_LT(el(e).width, wide / 2);
}

TEST_F(ElementDraw, TheCaretShowsOnlyInTheFieldBeingEdited) {
  const int32_t a = app().addelement(korvex::et_textfield, 40, 60, "Hans", 160, 0, 0.0f, 1.0f);
  const int32_t b = app().addelement(korvex::et_textfield, 40, 120, "Resi", 160, 0, 0.0f, 1.0f);
  // Both fields get the same SelIndex, so active is what decides which of them shows a caret.
  el(a).SelIndex = el(b).SelIndex = 2;
  el(a).active = 1;
  // The phase is set by hand, 1 for shown and 0 for hidden, so the blinking does not depend on the
  // time the test takes.
  app().caretphase = 1;
  const Picture on = frame();
  app().caretphase = 0;
  const Picture off = frame();
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  // Field a lies at 80 + 60 = 140 and field b at 80 + 120 = 200. Each box covers one field, so a
  // blink in the other is not counted.
  pixels(140, 140, 160, 26, x0, y0, x1, y1);
  EXPECT_GT(differences(on, off, x0, y0, x1, y1), 10);  // the edited field blinks
  pixels(140, 200, 160, 26, x0, y0, x1, y1);
  EXPECT_EQ(differences(on, off, x0, y0, x1, y1), 0);   // the other one does not
  el(b).active = 1;  // once it is edited, it blinks too
  // The phase is still 0 from above. Field a stays active as well, but the box now covers b alone.
  const Picture boff = frame();
  app().caretphase = 1;
  EXPECT_GT(differences(frame(), boff, x0, y0, x1, y1), 10);
}

TEST_F(ElementDraw, AScrollingTextRunsUpAtFiftyUnitsASecondUnlessHeld) {
  const int32_t e = app().addelement(korvex::et_scrolltext, 40, 40, "", 400, 300, 0.0f, 1.0f);
  for (const char* line : {"!Mitwirkende", "Programm", "Bilder", "Musik"}) app().addstring(e, line, 0);
  // At 50 frames a second, fifty units a second are one unit a frame: a single drawing takes the
  // offset from 10 to 11.
  app().appinfo.rate = 50.0f;
  el(e).offset = 10.0f;
  frame();
  EXPECT_FLOAT_EQ(el(e).offset, 11.0f);
  el(e).mouse = 2;
  frame();
  EXPECT_FLOAT_EQ(el(e).offset, 11.0f);
  el(e).mouse = 0;
  el(e).offset = 4 * 24.0f;  // the end of the run: back to the start
  frame();
  EXPECT_FLOAT_EQ(el(e).offset, 0.0f);
  // A step of 50 / rate would be infinite here.
  app().appinfo.rate = 0.0f;  // no rate measured yet: it stands still
  frame();
  EXPECT_FLOAT_EQ(el(e).offset, 0.0f);
}

// --- the reference dialog ---------------------------------------------------------------------

TEST_F(ElementDraw, PictureOfADialogWithEveryElementType) {
  app().appopt.borderstyle = 4;
  app().appopt.detail3d = 4;
  app().appopt.colours[TKVXOptions::textdisabled] = {0.75f, 0.7f, 0.55f, 0.8f};
  app().appopt.colours[TKVXOptions::textfocus] = {1.0f, 0.9f, 0.5f, 1.0f};
  app().setslot(2, 40);
  app().caretphase = 1;
  app().currentlook = [] {
    korvex::TGameLook look;  // Schafkopf's
    look.scaledpanelshift = true;
    look.panelnudge = korvex::TGameLook::Nudge::rowone;
    return look;
  };
  // A second dialog next to the fixture's d_. The elements below are added to it, so they are
  // reached through element(d, e) and not through el(), which looks in d_.
  const int32_t d = app().createdialog(30, 20, 745, 565, 0, "Alle Elemente", 1, 1, "", 1.6f);
  shown(d);
  app().curdialog = d;
  app().selectdialog(d);
  // Makes an element and its direct children, such as a list's arrows and bar, visible at the end
  // of their fade, so that one frame shows them at full strength. Returns the element for further
  // settings.
  const auto show = [&](int32_t e) -> TKVXElement& {
    TKVXElement& x = app().element(d, e);
    x.visible = 1;
    x.fade.shown = 1;
    x.fade.level = 1.0f;
    for (int i = 1; i <= x.childcount; ++i) {
      TKVXElement& c = app().element(d, x.child(i));
      c.fade.shown = 1;
      c.fade.level = 1.0f;
    }
    return x;
  };

  // Left: labels, text lines, check boxes, a group frame with a selector and text fields.
  show(1);  // the title the dialog made, centred over it
  show(app().addelement(korvex::et_label, 30, 70, "Beschriftung", 150, 30, 0.0f, 1.0f));
  show(app().addelement(korvex::et_label, 190, 66, "!Großes Schild", 170, 40, 0.0f, 1.0f));
  TKVXElement& wrapped = show(app().addelement(
      korvex::et_textline, 30, 120, "Ein Text, der umbricht, weil er länger ist als seine Zeile.\rNeue Zeile.", 300,
      -1, 0.0f, 1.0f));
  wrapped.wrapwidth = 44;
  show(app().addelement(korvex::et_textline, 40, 200, "Hinweis im Kasten", 200, -1, 0.0f, 1.0f)).texture = 123;
  TKVXElement& speak = show(app().addelement(korvex::et_checkbox, 30, 235, "Ansagen sprechen", -1, -1, 0.0f, 1.0f));
  speak.checked = 1;
  show(app().addelement(korvex::et_checkbox, 30, 263, "Schnell spielen", -1, -1, 0.0f, 1.0f)).mouse = 1;
  show(app().addelement(korvex::et_checkbox, 30, 291, "Nicht verfügbar", -1, -1, 0.0f, 1.0f)).enabled = 0;
  show(app().addelement(korvex::et_group, 20, 315, "Spielregeln", 340, 200, 0.0f, 1.0f));
  const int32_t sel = app().addelement(korvex::et_selector, 40, 360, "HorList2", 150, 20, 0.02f, 1.0f);
  for (const char* v : {"Kurz", "Normal", "Lang"}) app().addstring(sel, v, 0);
  // A selector's value is its string number TopIndex, counted from 1: here "Normal", and for the
  // bar below, with 3, "Laut".
  show(sel).TopIndex = 2;
  const int32_t bar = app().addelement(korvex::et_selector, 40, 400, "", 150, 20, 0.02f, 1.0f);
  for (const char* v : {"Leise", "Mittel", "Laut", "Sehr laut"}) app().addstring(bar, v, 0);
  show(bar).TopIndex = 3;
  app().element(d, app().element(d, bar).child(3)).TopIndex = 60;
  TKVXElement& name = show(app().addelement(korvex::et_textfield, 40, 460, "Hans Müller", 140, 0, 0.0f, 1.0f));
  name.active = 1;
  name.SelIndex = 4;
  // Elements are numbered from 1 to count, so count is the number of the field just added. This
  // has to stay ahead of the next addelement.
  app().dialog(d).editelement = static_cast<int16_t>(app().dialog(d).count);
  TKVXElement& scrolled =
      show(app().addelement(korvex::et_textfield, 200, 460, "Ein sehr langer Spielername", 140, 0, 0.0f, 1.0f));
  // Skips four characters, so the shown part begins at "sehr"; with at most 12 characters it is
  // "sehr langer ".
  scrolled.TopIndex = 4;
  scrolled.visiblechars = 12;

  // Right: a tab control with a list box, buttons, symbol labels and a score table.
  show(app().addelement(korvex::et_tabs, 390, 90, "", 340, 190, 0.0f, 1.0f));
  const int32_t list = app().addelement(korvex::et_listbox, 405, 100, "", 210, 140, 0.0f, 1.0f);
  for (const char* v : {"Sauspiel", "Wenz", "Farbsolo", "Geier", "Bettel", "Ramsch", "Hochzeit", "Tout"})
    app().addstring(list, v, 0);
  TKVXElement& l = show(list);
  l.SelIndex = 2;
  l.mouse = 1;
  l.dragpos = 5 + 2 * l.hintslot;
  const int32_t level = app().addelement(korvex::et_selector, 440, 250, "HorList2", 150, 20, 0.02f, 1.0f);
  for (const char* v : {"1", "2", "3", "4", "5", "6"}) app().addstring(level, v, 0);
  TKVXElement& lv = show(level);
  app().settexture(d, level, -app().detailtex);
  lv.thumb = 16;
  lv.step = 0.65f;
  lv.height = 25;
  lv.TopIndex = 4;
  const int32_t go = app().addsizedelement(korvex::et_button, 670, 105, 39, 39, 8, "Los");
  show(go).scale = 1.2f;
  // The focus gives this style 8 button its turning marker, as tested above.
  app().dialog(d).keyfocus = static_cast<int16_t>(go);
  show(app().addsizedelement(korvex::et_button, 650, 160, 39, 39, 21, ""));
  show(app().addsizedelement(korvex::et_button, 690, 160, 39, 39, 27, ""));
  show(app().addsizedelement(korvex::et_button, 650, 205, 39, 39, 16, "")).mouse = 1;
  show(app().addsizedelement(korvex::et_button, 690, 205, 39, 39, 17, ""));
  for (int s = 1; s <= 4; ++s) show(app().addsizedelement(korvex::et_button, 390 + 45 * (s - 1), 290, 39, 39, 12,
                                                         std::to_string(s)));
  show(app().addelement(korvex::et_button, 580, 292, "Weiter", 140, 36, 0.0f, 1.0f)).style = 25;
  // Four columns and twenty strings make five rows: the header, three players and the footer with
  // the sums.
  const int32_t table = app().addelement(korvex::et_multilist, 390, 385, "", 330, 158, 4, 1.0f);
  for (const char* v : {"Nr", "Pkt", "Sp", "Name", "1", "120", "4", "Hans", "2", "60", "5", "Bernhard Maximilian von Au",
                        "3", "-40", "3", "Resi", "", "140", "12", "Summe"})
    app().addstring(table, v, 0);
  TKVXElement& t = show(table);
  t.wrapwidth = 623;
  t.rows = 5;
  // The pointer rests on the long name: it spills into the row below.
  app().mousex = 640 * glscene::kWidth / 807;
  app().mousey = 444 * glscene::kHeight / 607;

  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  app().drawsprite({.picture = app().backtex, .x = 0, .y = 0, .width = 810, .height = 610});
  app().drawdialogs(0);
  // Grabbed before the captions are blanked below, since the second drawing overwrites this one.
  const Picture pic = glscene::grab();
  ASSERT_TRUE(testsupport::write_png("screenshots/elements_800x600.png", pic));
  // Every element left something on the panel: compare with the panel alone.
  for (int32_t e = 1; e <= app().dialog(d).count; ++e) app().element(d, e).caption = "_";
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // The same backdrop again, so that the backdrop cancels out in the comparison and what remains
  // comes from the elements.
  app().drawsprite({.picture = app().backtex, .x = 0, .y = 0, .width = 810, .height = 610});
  app().drawdialogs(0);
  EXPECT_GT(differences(pic, glscene::grab()), 20000);
}

}  // namespace
