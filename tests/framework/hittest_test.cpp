// The pointer over dialogs: which element a press, release or wheel turn reaches, and what
// activating each kind of element does.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tests/framework/fwtest.h"

namespace {

using fwtest::Framework;
using namespace korvex;

// Sends presses, releases and wheel turns at computed screen positions to an application object
// and checks which elements react. The fixture opens one modal dialog and records each pair passed
// to the application hook, so a test can count activations by dialog and element number. The small
// builders add elements to the dialog created last, so a test with several dialogs has to finish
// one before creating the next. The derived fixture at the end adds the settings and graphics
// dialogs and logs the window and music calls as text, which makes their order testable.
class Pointer : public Framework {
 protected:
  void SetUp() override {
    Framework::SetUp();
    // The hook stays in place until TearDown destroys the application, whose shut-down still calls
    // it. hooks_ belongs to the fixture and is still alive then.
    app().apphook = [this](int x, int y) { hooks_.push_back({x, y}); };
    d_ = plaindialog();
    app().opendialog(d_);
  }
  TKVXElement& el(int32_t e) { return app().element(d_, e); }
  // The centre of an element in virtual units (the viewport is not set: pixels are units).
  std::pair<int, int> centre(int32_t d, int32_t e) {
    // Element positions count from the dialog's corner, so the dialog's own position is added to
    // get a point on the screen.
    const TKVXDialog& dlg = app().dialog(d);
    const TKVXElement& x = dlg.element(e);
    return {dlg.x + x.x + x.width / 2, dlg.y + x.y + x.height / 2};
  }
  void click(int32_t d, int32_t e) {
    clickat(d, e, app().element(d, e).width / 2, app().element(d, e).height / 2);
  }
  // A click at (dx, dy) from the element's corner.
  void clickat(int32_t d, int32_t e, int dx, int dy) {
    const int x = app().dialog(d).x + app().element(d, e).x + dx;
    const int y = app().dialog(d).y + app().element(d, e).y + dy;
    // Both halves go to the same point, because a release activates an element only after a press
    // on it.
    app().formmousedown(1, 0, x, y);
    app().formmouseup(1, 0, x, y);
  }
  void wheel(int32_t e, int delta) {
    const auto [x, y] = centre(d_, e);
    app().formmousewheel(0, delta, x, y);
  }
  int activations(int32_t d, int32_t e) const {
    return static_cast<int>(std::count(hooks_.begin(), hooks_.end(), std::pair<int, int>{d, e}));
  }
  // Callers pass other styles to get the window handles: 3 closes, 4 moves and 6 minimises.
  int32_t button(int x, int y, int w = 80, int h = 30, int style = 2) {
    return app().addsizedelement(et_button, x, y, w, h, style, "Knopf");
  }
  int32_t checkbox(int x, int y) { return app().addelementdefault(et_checkbox, x, y, "Box"); }
  int32_t label(int x, int y) { return app().addelement(et_label, x, y, "L", 40, 20, 0.0f, 1.0f); }
  // A selector with the values "1".."n"; caption "" gives arrows, bar and value text.
  int32_t selector(int n, const std::string& caption = "HorList2", int width = 100) {
    // The caption decides the parts: with "" the third child is the bar, with "HorList2" it is the
    // value text. The tests rely on these child numbers.
    const int32_t s = app().addelement(et_selector, 40, 100, caption, width, 20, 0.02f, 1.0f);
    for (int i = 1; i <= n; ++i) app().addstring(s, std::to_string(i), 0);
    return s;
  }
  int32_t list(int n) {
    const int32_t l = app().addelement(et_listbox, 20, 20, "", 200, 128, 0.0f, 1.0f);
    for (int i = 1; i <= n; ++i) app().addstring(l, "Zeile " + std::to_string(i), 0);
    return l;
  }

  std::vector<std::pair<int, int>> hooks_;
  int32_t d_ = 0;
};

// The mouse field follows the pointer: 2 while pressed, 1 while the pointer rests on the element,
// 0 when it is elsewhere. A click needs both the press and the release on the element.
TEST_F(Pointer, PressAndReleaseOnTheSameElementActivateItOnce) {
  const int32_t b = button(50, 50);
  int callbacks = 0;
  app().onactivate = [&](int d, int e) {
    ++callbacks;
    EXPECT_EQ(std::make_pair(d, e), std::make_pair(d_, b));
  };
  click(d_, b);
  EXPECT_EQ(activations(d_, b), 1);
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(el(b).mouse, 1);
  EXPECT_EQ(app().overelement, 1);

  // Pressed on the button, released beside it: nothing, and the button is no longer pressed.
  const auto [x, y] = centre(d_, b);
  app().formmousedown(1, 0, x, y);
  EXPECT_EQ(el(b).mouse, 2);
  // 200 units to the right is off the 80 wide button but still inside the dialog, so leaving the
  // element is enough to cancel the click.
  app().formmouseup(1, 0, x + 200, y);
  EXPECT_EQ(activations(d_, b), 1);
  EXPECT_EQ(el(b).mouse, 0);
  EXPECT_EQ(app().overelement, 0);
  // A release over the button without a press on it is no click either.
  app().formmouseup(1, 0, x, y);
  EXPECT_EQ(activations(d_, b), 1);
}

TEST_F(Pointer, APressOutsideEveryElementIsATableClick) {
  button(50, 50);
  // The point (5, 5) lies outside the dialog, which starts at (100, 100). The press alone is
  // reported, with no release needed.
  app().formmousedown(1, 0, 5, 5);
  EXPECT_EQ(std::count(hooks_.begin(), hooks_.end(), std::pair<int, int>{kHookTableClick, kHookTableClick}), 1);
  const auto [x, y] = centre(d_, 1);
  app().formmousedown(1, 0, x, y);
  // The count is still 1: a press that reaches an element sends no table click.
  EXPECT_EQ(std::count(hooks_.begin(), hooks_.end(), std::pair<int, int>{kHookTableClick, kHookTableClick}), 1);
}

TEST_F(Pointer, OnlyTheCurrentDialogOfTheModalOnesTakesThePointer) {
  const int32_t under = button(50, 50);
  const int32_t top = app().createdialog(100, 100, 400, 300, 1, "h", 0, 0, "", 1.0f);
  // This button fills the new dialog, which lies exactly over the first one, so the click aimed at
  // the lower button falls on it.
  const int32_t over = app().addsizedelement(et_button, 0, 0, 400, 300, 2, "Knopf");
  app().opendialog(top);
  click(d_, under);
  EXPECT_EQ(activations(d_, under), 0);
  EXPECT_EQ(activations(top, over), 1);
  // A dialog that is not modal takes clicks beside the modal one; a hidden one none.
  const int32_t free = app().createdialog(600, 400, 100, 100, 0, "h", 0, 0, "", 1.0f);
  const int32_t side = app().addsizedelement(et_button, 0, 0, 100, 100, 2, "Knopf");
  // Made visible without opendialog, so the modal dialog stays the current one while this one is
  // tested beside it.
  app().setdialogvisible(free, 1);
  click(free, side);
  EXPECT_EQ(activations(free, side), 1);
  app().setdialogvisible(free, 0);
  click(free, side);
  EXPECT_EQ(activations(free, side), 1);
}

TEST_F(Pointer, DisabledHiddenAndTextElementsNeverActivate) {
  const int32_t off = button(10, 10);
  app().setenabled(d_, off, 0);
  const int32_t gone = button(10, 60);
  app().setvisible(d_, gone, 0);
  const int32_t line = app().addelement(et_textline, 10, 120, "Text", 80, 30, 0.0f, 1.0f);
  // The three elements lie at different heights without overlapping, so no click can land on a
  // neighbour.
  for (const int32_t e : {off, gone, line}) click(d_, e);
  app().activate(d_, line);  // not even when asked directly
  for (const int32_t e : {off, gone, line}) EXPECT_EQ(activations(d_, e), 0) << e;
}

TEST_F(Pointer, PixelsAreMappedToTheVirtualScreen) {
  const int32_t b = button(100, 100, 40, 40);
  // A viewport twice as large as the virtual screen: pixel (2x, 2y) is unit (x, y).
  app().viewwidth = 2 * 807;
  app().viewheight = 2 * 607;
  // The centre is unit (220, 220), so at twice the size it is pixel (440, 440).
  const auto [x, y] = centre(d_, b);
  app().formmousedown(1, 0, 2 * x, 2 * y);
  app().formmouseup(1, 0, 2 * x, 2 * y);
  EXPECT_EQ(activations(d_, b), 1);
  // The undoubled pixel (220, 220) now means unit (110, 110), which is left of and above the
  // button starting at (200, 200). The count therefore stays at 1.
  app().formmousedown(1, 0, x, y);
  app().formmouseup(1, 0, x, y);
  EXPECT_EQ(activations(d_, b), 1);
}

TEST_F(Pointer, RadioButtonsKeepExactlyOneCheckedAndEnableOnlyItsSubtree) {
  // The tree has three levels: the group holds the boxes, and each box holds one label. Being
  // children of one group makes the boxes exclude each other, and each box passes its state on to
  // its own label.
  const int32_t group = app().addelementdefault(et_radiogroup, 0, 0, "Gruppe");
  std::vector<int32_t> boxes, children;
  for (int i = 0; i < 3; ++i) {
    boxes.push_back(checkbox(20, 20 + 40 * i));
    app().attachchild(group, boxes.back());
    children.push_back(label(200, 20 + 40 * i));
    app().attachchild(boxes.back(), children.back());
  }
  for (int round = 0; round < 2; ++round) {  // the second click keeps it checked
    click(d_, boxes[1]);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(el(boxes[static_cast<size_t>(i)]).checked, i == 1 ? 1 : 0) << "round " << round << " box " << i;
      EXPECT_EQ(el(children[static_cast<size_t>(i)]).enabled, i == 1 ? 1 : 0) << "round " << round << " box " << i;
    }
  }
  click(d_, boxes[2]);
  EXPECT_EQ(el(boxes[1]).checked, 0);
  EXPECT_EQ(el(boxes[2]).checked, 1);
  EXPECT_EQ(el(children[1]).enabled, 0);
  EXPECT_EQ(el(children[2]).enabled, 1);
}

TEST_F(Pointer, ACheckBoxEnablesItsChildrenWhileCheckedOrInvertedWhileUnchecked) {
  // Texture -1 turns the rule round: the child is then enabled while the box is unchecked. Both
  // kinds are built in the same dialog, 100 units apart, so they do not share a click position.
  for (const int16_t texture : {int16_t{0}, int16_t{-1}}) {
    const int32_t box = checkbox(20, 20 + 100 * (texture == 0 ? 0 : 1));
    const int32_t child = label(200, 20 + 100 * (texture == 0 ? 0 : 1));
    app().attachchild(box, child);
    app().settexture(d_, box, texture);
    const uint8_t whenchecked = texture == -1 ? 0 : 1;
    click(d_, box);
    EXPECT_EQ(el(box).checked, 1);
    EXPECT_EQ(el(child).enabled, whenchecked) << "texture " << texture;
    click(d_, box);
    EXPECT_EQ(el(box).checked, 0);
    EXPECT_EQ(el(child).enabled, 1 - whenchecked) << "texture " << texture;
  }
}

TEST_F(Pointer, SelectorArrowsStopAtTheEndsAndMoveTheBar) {
  const int32_t s = selector(5, "");
  const int32_t left = el(s).child(1), right = el(s).child(2), bar = el(s).child(3);
  ASSERT_EQ(el(bar).type, et_hbar);
  app().settopindex(d_, s, 1);
  // Four steps lead from 1 to 5; the two extra ones must leave the value at the end.
  for (int i = 0; i < 6; ++i) app().activate(d_, right);
  EXPECT_EQ(el(s).TopIndex, 5);
  EXPECT_EQ(el(s).caption, "5");
  // By the rule given below, value 5 would lie at 5 / 4 of the track, so it is held at the end,
  // where value 4 already puts the thumb.
  EXPECT_EQ(el(bar).TopIndex, el(bar).width - el(bar).thumb);
  for (int i = 0; i < 6; ++i) click(d_, left);
  EXPECT_EQ(el(s).TopIndex, 1);
  EXPECT_EQ(el(s).caption, "1");
  // Value v puts the thumb at v / (values - 1) of the track, never past its end.
  EXPECT_EQ(el(bar).TopIndex, static_cast<int>(std::nearbyint((el(bar).width - el(bar).thumb) / 4.0)));
}

// With one value the divisor values - 1 is 0, so no thumb position can be worked out. The bar must
// keep what it had, and 7 is set beforehand to make a change visible.
TEST_F(Pointer, ASelectorWithOneValueKeepsItsBar) {
  const int32_t s = selector(1, "");
  const int32_t right = el(s).child(2), bar = el(s).child(3);
  el(bar).TopIndex = 7;
  app().activate(d_, right);
  EXPECT_EQ(el(s).TopIndex, 1);
  EXPECT_EQ(el(bar).TopIndex, 7);
}

TEST_F(Pointer, ClickingTheValueTextStepsRoundTheValues) {
  const int32_t s = selector(5);
  // With this caption the third child is the text between the arrows, and the next line makes sure
  // of it before it is activated.
  const int32_t text = el(s).child(3);
  ASSERT_EQ(app().getcaptionraw(d_, text), "ListText");
  std::string seen;
  for (int i = 0; i < 6; ++i) {
    app().activate(d_, text);
    seen += el(s).caption;
  }
  // The first activation shows value 1, the fifth shows 5, and the sixth wraps round to 1. The
  // arrows, in contrast, stop at the ends.
  EXPECT_EQ(seen, "123451");
}

TEST_F(Pointer, AValueScalePicksTheValueUnderThePointer) {
  const int32_t s = selector(5, "HorList2", 100);
  // Texture -1 makes the selector a scale: the place of the click along its width picks the value.
  app().settexture(d_, s, -1);
  // round(50 / 100 x 6 - 0.15) = 3; the same place again without moving steps down to 2.
  clickat(d_, s, 50, 5);
  EXPECT_EQ(el(s).TopIndex, 3);
  EXPECT_EQ(el(s).caption, "3");
  clickat(d_, s, 50, 5);
  EXPECT_EQ(el(s).TopIndex, 2);
  // Further right and at the far end: the value under the pointer, at most the last one.
  clickat(d_, s, 80, 5);
  // 80 / 100 x 6 - 0.15 is 4.65, which rounds to 5.
  EXPECT_EQ(el(s).TopIndex, 5);
  clickat(d_, s, 99, 5);
  // 99 / 100 x 6 - 0.15 is 5.79 and would round to 6, so it is cut to the last value. The pointer
  // has moved since the last click, so the step down does not apply.
  EXPECT_EQ(el(s).TopIndex, 5);
  clickat(d_, s, 36, 5);
  // 36 / 100 x 6 - 0.15 is 2.01, which rounds to 2.
  EXPECT_EQ(el(s).TopIndex, 2);
}

TEST_F(Pointer, TheWheelScrollsListsAndStepsSelectors) {
  const int32_t l = list(30);
  const int32_t bar = el(l).child(3);
  ASSERT_EQ(el(bar).type, et_vbar);
  el(bar).TopIndex = 40;
  // The mark is set along with the position because the wheel's step is counted from it.
  el(bar).mark = 40;
  wheel(l, 120);
  EXPECT_EQ(el(bar).dragpos, 30);  // the mark less 10
  EXPECT_EQ(el(bar).TopIndex, 30);
  EXPECT_EQ(app().wheeldialog, d_);
  EXPECT_EQ(app().wheelelement, l);
  EXPECT_NE(std::find(hooks_.begin(), hooks_.end(), std::pair<int, int>{kHookWheel, 120}), hooks_.end());
  wheel(l, -240);
  EXPECT_EQ(el(bar).dragpos, 50);

  const int32_t s = selector(3);
  app().settopindex(d_, s, 2);
  wheel(s, 120);
  // The directions differ: a positive turn moves a list towards its top but raises a selector's
  // value, which then stops at the last one.
  EXPECT_EQ(el(s).TopIndex, 3);
  wheel(s, 120);
  EXPECT_EQ(el(s).TopIndex, 3);
  wheel(s, -120);
  EXPECT_EQ(el(s).TopIndex, 2);
}

TEST_F(Pointer, TheWheelOverAListWithoutBarDoesNothing) {
  const int32_t big = app().addelement(et_largelist, 20, 300, "", 200, 100, 1.0f, 1.0f);
  // This list type gets no children, so there is no third child to use as a bar. The wheel must
  // still note the list as its target and leave its position alone.
  ASSERT_EQ(el(big).childcount, 0);
  // Without a size the computed centre would not lie inside the list, and the wheel would miss it.
  el(big).width = 200;  // the type has no default size
  el(big).height = 100;
  wheel(big, 120);
  EXPECT_EQ(app().wheelelement, big);
  EXPECT_EQ(el(big).TopIndex, 0);
}

TEST_F(Pointer, ClickingAListRowSelectsIt) {
  const int32_t l = list(3);
  // For a list this field holds the height of a row. Rows start 5 units below the top edge, so row
  // n begins at 5 + (n - 1) x row.
  const int row = el(l).hintslot;
  ASSERT_GT(row, 0);
  clickat(d_, l, 10, 5 + 2 * row + 1);  // the third row
  EXPECT_EQ(el(l).SelIndex, 3);
  EXPECT_EQ(el(l).caption, "Zeile 3");
  clickat(d_, l, 10, 5);
  EXPECT_EQ(el(l).SelIndex, 1);
  // Makes sure that the next click still falls inside the list, so that it tests an empty row and
  // not a miss.
  ASSERT_LT(5 + 4 * row, el(l).height);
  clickat(d_, l, 10, 5 + 4 * row);  // the fifth row holds no string: the selection stays
  EXPECT_EQ(el(l).SelIndex, 1);
  EXPECT_EQ(el(l).caption, "Zeile 1");
}

TEST_F(Pointer, ListArrowsMoveTheListAndItsBar) {
  const int32_t l = list(20);
  const int32_t up = el(l).child(1), down = el(l).child(2), bar = el(l).child(3);
  // The number of rows that do not fit is also the highest first row: TopIndex runs from 0 to this
  // value. Three clicks more than needed go each way to test both stops.
  const int32_t scroll = el(l).rowcount - el(l).rows;
  ASSERT_GT(scroll, 0);
  for (int i = 0; i < scroll + 3; ++i) click(d_, down);
  EXPECT_EQ(el(l).TopIndex, scroll);
  EXPECT_EQ(el(bar).TopIndex, el(bar).height - el(bar).thumb);
  // The thumb takes the same share of the list's height less 58 as the visible rows take of all
  // rows.
  EXPECT_EQ(el(bar).thumb, static_cast<int>(std::nearbyint((el(l).height - 58.0) * el(l).rows / el(l).rowcount)));
  for (int i = 0; i < scroll + 3; ++i) click(d_, up);
  EXPECT_EQ(el(l).TopIndex, 0);
  EXPECT_EQ(el(bar).TopIndex, 0);
}

// A list that fits has a scroll range of 0, so no thumb position may be derived by dividing by it.
// The selection still moves and wraps: with three strings, four steps give 1, 2, 3, 1.
TEST_F(Pointer, KeyboardStepsInAListThatNeedsNoScrollingKeepTheThumbAtTheTop) {
  for (const int strings : {1, 2, 3}) {
    const int32_t l = list(strings);
    ASSERT_LE(el(l).rowcount, el(l).rows);
    const int32_t bar = el(l).child(3);
    // With the keyboard focus set, activating the list moves the selection on by one; no pointer
    // position is used.
    app().kbfocus = 1;  // as after a Tab
    for (int i = 1; i <= 4; ++i) {
      app().activate(d_, l);
      EXPECT_EQ(el(l).SelIndex, (i - 1) % strings + 1);
      EXPECT_EQ(el(l).TopIndex, 0);
      EXPECT_EQ(el(bar).TopIndex, 0);
    }
  }
}

TEST_F(Pointer, WindowHandlesActOnTheWindow) {
  int minimised = 0, snapped = 0;
  app().windowops.minimize = [&] { ++minimised; };
  // The function leaves the new place in the options, and the click is expected to copy it from
  // there into the two text lines of the settings dialog.
  app().windowops.snap = [&] {
    ++snapped;
    app().appopt.winleft = 0;
    app().appopt.wintop = 33;
  };
  // The handles are added before the settings dialog is created, because new elements go to the
  // dialog created last.
  const int32_t close = button(10, 10, 30, 30, 3);
  const int32_t mini = button(50, 10, 30, 30, 6);
  const int32_t move = button(90, 10, 30, 30, 4);
  const int32_t hints = app().addelementdefault(et_checkbox, 130, 10, "Hinweise");
  // Set by hand, since addelementdefault takes no style. Style 13 makes the box switch the hints
  // as well as its own tick.
  el(hints).style = 13;
  // The settings dialog shows where the window went.
  const int32_t settings = app().createdialog(0, 0, 100, 100, 1, "h", 0, 0, "", 1.0f);
  app().appopt.di_kvxopt = settings;
  app().appopt.i_o_posleft = app().addelementdefault(et_textline, 0, 0, "");
  app().appopt.i_o_postop = app().addelementdefault(et_textline, 0, 30, "");

  click(d_, mini);
  EXPECT_EQ(minimised, 1);
  EXPECT_EQ(app().rotationpause, 1);
  EXPECT_EQ(app().throttledframes, 1);
  click(d_, move);
  EXPECT_EQ(snapped, 1);
  EXPECT_EQ(app().getcaptionraw(settings, app().appopt.i_o_posleft), "0");
  EXPECT_EQ(app().getcaptionraw(settings, app().appopt.i_o_postop), "33");
  const uint8_t before = app().appopt.hints;
  click(d_, hints);
  EXPECT_NE(app().appopt.hints, before);
  EXPECT_EQ(el(hints).checked, 1);  // and it is a check box all the same
  // Checked before the close button is clicked, so it shows that none of the other handles asks
  // the program to quit.
  EXPECT_FALSE(app().quitting());
  click(d_, close);
  EXPECT_TRUE(app().quitting());
}

// The limit of 12 is inclusive and holds on both sides of an edge. The right edge is met at left =
// 1024 - 640 = 384 and the bottom at top = 768 - 480 = 288: 396 moves to 384, while 371 is 13 away
// and stays.
TEST(SnapToEdges, AWindowWithin12PixelsOfAnEdgeMovesOntoIt) {
  const struct {
    int left, top;
    int wantleft, wanttop;
  } cases[] = {
      {12, -12, 0, 0}, {13, 40, 13, 40},  // 640 x 480 on 1024 x 768
      {384 + 12, 288 - 12, 384, 288}, {384 - 13, 288 + 13, 371, 301},
  };
  for (const auto& c : cases) {
    const TWindowPlace p = snaptoedges(c.left, c.top, 640, 480, 1024, 768);
    EXPECT_EQ(p.left, c.wantleft) << c.left;
    EXPECT_EQ(p.top, c.wanttop) << c.top;
  }
}

TEST_F(Pointer, TheSlotsTurnByTheRotationSpeedsPerFrame) {
  // The step is speed divided by frame rate, so a rate of 0 has to be caught before the division.
  app().appinfo.rate = 0.0f;  // no frame rate yet: nothing turns
  app().hittest(0, 0, 1, 1, 1, 0);
  EXPECT_EQ(app().getslot(1), 0.0f);
  app().appinfo.rate = 10.0f;
  // At 10 frames a second these speeds give steps of 550 / 10 = 55, 200 / 10 = 20 and 50 / 10 = 5
  // degrees. Slot 11 turns with the second speed.
  app().appopt.rotspeed = {550, 200, 50};
  app().hittest(0, 0, 1, 1, 1, 0);
  EXPECT_FLOAT_EQ(app().getslot(1), 55.0f);
  EXPECT_FLOAT_EQ(app().getslot(2), 20.0f);
  EXPECT_FLOAT_EQ(app().getslot(3), 5.0f);
  EXPECT_FLOAT_EQ(app().getslot(11), 20.0f);
  for (int i = 0; i < 3; ++i) app().hittest(0, 0, 1, 1, 1, 0);
  // Four frames add up to 4 x 55 = 220, which is past 180. The slot is set to -180 itself; the
  // excess of 40 is not carried over.
  EXPECT_FLOAT_EQ(app().getslot(1), -180.0f);  // past 180 it starts again at -180
  // In the slow cycles half as fast, and not at all while paused.
  app().appopt.cycle = 1;
  app().hittest(0, 0, 1, 1, 1, 0);
  // After four full steps the slot stood at 80, and half a step of 20 adds 10.
  EXPECT_FLOAT_EQ(app().getslot(2), 90.0f);
  app().rotationpause = 1;
  app().hittest(0, 0, 1, 1, 1, 0);
  EXPECT_FLOAT_EQ(app().getslot(2), 90.0f);
}

// The framework's settings and graphics dialogs: page buttons, back, and the apply button's
// three ways.
class FrameworkDialogs : public Pointer {
 protected:
  // The order of creation fixes the element numbers: the tabs are 1, the font row 2 and the border
  // row 3, and the tests use 2 and 3 directly.
  void SetUp() override {
    Pointer::SetUp();
    settings_ = app().createdialog(50, 50, 700, 500, 1, "h", 0, 0, "", 1.0f);
    TKVXOptions& o = app().appopt;
    o.di_kvxopt = settings_;
    o.i_o_tabs = app().addelement(et_tabs, 10, 80, "Schrift/Border", 290, 250, 220.0f, 1.0f);
    const int32_t page1 = app().addelementdefault(et_textline, 10, 90, "Font");
    const int32_t page2 = app().addelementdefault(et_textline, 10, 120, "Border");
    app().attachchild(o.i_o_tabs, page1);
    app().attachchild(o.i_o_tabs, page2);
    // Being a child of the tabs is not enough; the page number decides with which page a row is
    // shown.
    app().settabpage(settings_, page1, 1);
    app().settabpage(settings_, page2, 2);
    // The buttons have the ordinary style 2. What a click does depends on their numbers being
    // stored in the options.
    o.i_o_fontpage = button(37, 44, 140, 40);
    o.i_o_borderpage = button(147, 44, 140, 40);
    o.i_o_back = button(540, 355, 140, 36);
    o.i_o_grafik = button(540, 265, 140, 36);
    graphics_ = app().createstddialog(1, "Grafik/Sound");
    o.di_kvxgrafik = graphics_;
    app().addsizedelement(et_button, 260, 430, 140, 40, 2, "Zurück");  // element 2
    o.i_g_apply = app().addsizedelement(et_button, 160, 380, 325, 40, 2, "Übernehmen");
    // Each operation appends its name and a blank, so the final text shows which calls were made
    // and in what order.
    app().windowops.applywindowsize = [this] { ops_ += "size "; };
    app().windowops.setresolution = [this](int mode) { ops_ += "full" + std::to_string(mode) + " "; };
    app().windowops.reloadtextures = [this] { ops_ += "textures "; };
    app().pausemusic = [this] { ops_ += "pause "; };
    app().resumemusic = [this] { ops_ += "resume "; };
  }
  // Keeps just the two hooks about leaving the graphics dialog and a recreated context;
  // activations and other events would clutter the comparison.
  std::string graphicshooks() const {
    std::string s;
    for (const auto& [x, y] : hooks_)
      if (x == kHookGraphicsLeft || x == kHookGlRecreated) s += std::to_string(x) + " ";
    return s;
  }
  int32_t settings_ = 0, graphics_ = 0;
  std::string ops_;
};

TEST_F(FrameworkDialogs, SettingsButtonsTurnPagesOpenTheGraphicsDialogAndClose) {
  TKVXOptions& o = app().appopt;
  app().opendialog(settings_);
  click(settings_, o.i_o_borderpage);
  EXPECT_EQ(app().element(settings_, o.i_o_tabs).page, 2);
  EXPECT_EQ(app().element(settings_, 3).visible, 1);  // the border row
  EXPECT_EQ(app().element(settings_, 2).visible, 0);  // the font row
  click(settings_, o.i_o_fontpage);
  EXPECT_EQ(app().element(settings_, 2).visible, 1);
  EXPECT_EQ(app().element(settings_, 3).visible, 0);
  click(settings_, o.i_o_grafik);
  // The opened graphics dialog becomes the current one, so the next click goes to it and not to
  // the settings dialog still open behind it.
  EXPECT_EQ(app().curdialog, graphics_);
  click(graphics_, 2);
  EXPECT_FALSE(app().dialog(graphics_).visible);
  EXPECT_EQ(graphicshooks(), "-9 ");
  EXPECT_EQ(ops_, "size ");  // windowed, display code unchanged: the window size again
  // The settings dialog takes clicks again once the graphics dialog is closed.
  click(settings_, o.i_o_back);
  EXPECT_FALSE(app().dialog(settings_).visible);
}

TEST_F(FrameworkDialogs, TheApplyButtonChangesTheDisplayOnlyWhenAChoiceChanged) {
  // The signature decides whether anything is done, and the code whether the textures are loaded
  // again: the last two cases differ in the code alone. Around a full-screen switch the music is
  // paused and resumed.
  const struct {
    int sig, code, fullscreen;
    const char* hooks;
    const char* ops;
  } cases[] = {
      {0, 0, 0, "-9 ", ""},                       // nothing changed
      {5, 0, 1, "-10 ", "pause full-1 resume "},  // another full-screen mode
      {5, 0, 0, "-9 ", "size "},                  // another window size
      {5, 100, 0, "-10 ", "size textures "},      // from full screen to a window
  };
  for (const auto& c : cases) {
    TKVXOptions& o = app().appopt;
    // Each click stores its signature as the applied one, so without this the later cases with
    // signature 5 would count as unchanged.
    o.applieddisplaysig = o.applieddisplaycode = 0;
    o.displaysig = c.sig;
    o.displaycode = c.code;
    o.fullscreen = static_cast<uint8_t>(c.fullscreen);
    hooks_.clear();
    ops_.clear();
    app().opendialog(graphics_);
    click(graphics_, o.i_g_apply);
    EXPECT_EQ(graphicshooks(), c.hooks) << c.sig << "/" << c.code << "/" << c.fullscreen;
    EXPECT_EQ(ops_, c.ops) << c.sig << "/" << c.code << "/" << c.fullscreen;
    // The request is set in all four cases, even when no choice changed.
    EXPECT_EQ(app().displayrequest, 2);
    EXPECT_EQ(o.applieddisplaysig, c.sig);
  }
}

}  // namespace
