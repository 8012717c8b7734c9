// Element operations: long texts in the string store, flags, lists, trees and tab pages.
#include "platform/sys/errors.h"
#include "tests/framework/fwtest.h"

namespace {

using fwtest::Framework;
using namespace korvex;

class ElementOps : public Framework {
 protected:
  void SetUp() override {
    Framework::SetUp();
    d_ = plaindialog();
  }
  // Elements land on the same spot, as these tests look at stored values and not at the layout.
  // The returned number is valid in the selected dialog.
  int32_t add(uint8_t type, const std::string& caption = "") { return app().addelementdefault(type, 10, 10, caption); }
  TKVXElement& el(int32_t e) { return app().element(d_, e); }
  // Runs through the alphabet so that lost or swapped pieces show. Long texts are stored in pieces
  // of 255 characters, and 255 is 9 x 26 + 21, so the second piece starts with 'v' and not with
  // 'a' again.
  static std::string text(size_t n) {
    std::string s;
    for (size_t i = 0; i < n; ++i) s += static_cast<char>('a' + i % 26);
    return s;
  }
  // Recognises an overflow by the wording of the report, so a changed message has to be changed
  // here too. The exact counts expected below need a report list without overflows from earlier
  // tests.
  int overflows() const {
    int n = 0;
    for (const auto& r : sys::recent_reports()) n += r.find("KVXStringContainer Error: Overflow") != std::string::npos;
    return n;
  }
  int32_t d_ = 0;
};

TEST_F(ElementOps, CaptionsOfTwentySixCharactersStayInline) {
  const int32_t e = add(et_label);
  app().setcaption(d_, e, text(26));
  EXPECT_EQ(el(e).caption, text(26));
  EXPECT_EQ(el(e).slotcount, 1);
  app().setcaption(d_, e, text(27));
  // The field itself now holds just a mark; the text lies in the string store, and getcaptionraw
  // puts its pieces together.
  EXPECT_EQ(el(e).caption, "@scon");
  EXPECT_EQ(el(e).slotcount, 4);  // 4 + 1 slots reserved for long captions
  EXPECT_EQ(app().getcaptionraw(d_, e), text(27));
  // A shorter long caption after a longer one reads back unchanged.
  app().setcaption(d_, e, text(600));
  app().setcaption(d_, e, text(300));
  // 600 characters fill three pieces, 300 only two. The old third piece must not be read as part
  // of the new text.
  EXPECT_EQ(app().getcaptionraw(d_, e), text(300));
  EXPECT_EQ(overflows(), 0);
}

TEST_F(ElementOps, LongCaptionsAreLimitedByTheElementsSlots) {
  const int32_t label = add(et_label);
  // 1600 characters are six full pieces and 70 more, seven in total, while a label has room for
  // five.
  app().setcaption(d_, label, text(1600));
  EXPECT_EQ(app().getcaptionraw(d_, label), text(1275));  // five pieces of 255
  EXPECT_EQ(overflows(), 3);                               // pieces 6 and 7 and the end mark
  const int32_t list = add(et_listbox);
  app().setcaption(d_, list, text(1600));
  // A list has more slots than a label, so here the limit is the reading: 6 x 255 = 1530.
  EXPECT_EQ(app().getcaptionraw(d_, list), text(1530));  // at most six pieces are read
}

TEST_F(ElementOps, ZeroFlagsAnswerZeroForEmptyTexts) {
  const int32_t e = add(et_label);
  EXPECT_EQ(app().getcaption(d_, e, true), "0");
  EXPECT_EQ(app().getcaption(d_, e, false), "");
  EXPECT_EQ(app().gethinttext(d_, e, true), "0");
  EXPECT_EQ(app().getdatatext(d_, e, true), "0");
  // The flag replaces nothing but an empty text; "x" comes back as it is.
  app().setcaption(d_, e, "x");
  EXPECT_EQ(app().getcaption(d_, e, true), "x");
  const int32_t s = add(et_selector);
  EXPECT_EQ(app().getitem(d_, s, true), "0");
}

TEST_F(ElementOps, LongHintAndDataTexts) {
  const int32_t list = add(et_listbox);
  app().sethinttext(d_, list, text(600));
  EXPECT_EQ(el(list).hint, "@scon");
  EXPECT_EQ(app().gethinttextraw(d_, list), text(600));
  app().sethinttext(d_, list, text(40));  // no tail of the longer text
  EXPECT_EQ(app().gethinttextraw(d_, list), text(40));
  app().setdatatext(d_, list, "kurz");
  EXPECT_EQ(app().getdatatextraw(d_, list), "kurz");
  // A label has one string slot for its long hint.
  const int32_t label = add(et_label);
  app().sethinttext(d_, label, text(200));
  // 200 characters fit into one piece of 255, so the single slot is enough and no overflow is
  // reported.
  EXPECT_EQ(app().gethinttextraw(d_, label), text(200));
  EXPECT_EQ(overflows(), 0);
}

TEST_F(ElementOps, HintSlots) {
  const int32_t e = add(et_button);
  app().sethint(d_, e, "Hilfe", 5);
  // Dialog and element share one number: element 7 of dialog 3 would be 3007.
  EXPECT_EQ(app().hintslots[5], d_ * 1000 + e);
  EXPECT_EQ(el(e).hintslot, 5);
  EXPECT_EQ(app().gethinttextraw(d_, e), "Hilfe");
  app().sethint(d_, e, "ohne", 0);
  // Slot 0 changes the text and leaves the slot assigned before.
  EXPECT_EQ(el(e).hintslot, 5);
  EXPECT_THROW(app().sethint(d_, e, "x", 29), sys::RangeError);
  // The refused call must not have touched the text: the slot is checked before anything is
  // stored.
  EXPECT_EQ(app().gethinttextraw(d_, e), "ohne");
}

TEST_F(ElementOps, FlagsAndNumbers) {
  const int32_t e = add(et_checkbox);
  app().setchecked(d_, e, 1);
  uint8_t out = 0;
  // The state comes back twice, as the result and through the last argument; both must agree.
  EXPECT_EQ(app().getchecked(d_, e, out), 1);
  EXPECT_EQ(out, 1);
  app().setenabled(d_, e, 0);
  EXPECT_EQ(app().isenabled(d_, e), 0);
  // Hidden with a fade: still visible until the fade has run.
  app().showdialog(d_);
  app().setvisible(d_, e, 0);
  // This update comes before the clock moves, so the fade has begun but not run, and the element
  // still counts as visible.
  app().updatefades();
  EXPECT_TRUE(app().isvisible(d_, e));
  // The test clock is moved by hand; after 350 the fade is over and the next update hides the
  // element.
  clock::advance(350);
  app().updatefades();
  EXPECT_FALSE(app().isvisible(d_, e));
  // Shown at once: fully drawn without a fade.
  app().setvisibleinstant(d_, e, 1);
  app().updatefades();
  EXPECT_FLOAT_EQ(el(e).fade.level, 1.0f);
  EXPECT_EQ(el(e).fade.direction, 0);
  app().setvisibleinstant(d_, e, 0);
  EXPECT_FALSE(app().isvisible(d_, e));
  app().settexture(d_, e, -1);
  EXPECT_EQ(el(e).texture, -1);
  // 40000 is beyond 32767, the largest signed 16-bit number, and is refused instead of being
  // wrapped to a negative index.
  EXPECT_THROW(app().setselindex(d_, e, 40000), sys::RangeError);
  EXPECT_THROW(app().setchecked(d_, 181, 1), sys::RangeError);
}

TEST_F(ElementOps, ASelectorsIndexesAreClampedToItsStrings) {
  const int32_t s = add(et_selector);
  // The escape \xE4 ends at the n, which is no hex digit. A letter from a to f after it would be
  // read as part of the number.
  for (const char* v : {"Anf\xE4nger", "Normal", "Profi"}) app().addstring(s, v, 0);
  app().settopindex(d_, s, 9);
  app().setselindex(d_, s, -4);
  EXPECT_EQ(app().gettopindex(d_, s), 3);
  // Read after gettopindex on purpose: the field must hold the clamped 3 by then and no longer the
  // 9.
  EXPECT_EQ(el(s).TopIndex, 3);  // stored back
  // The lower limit is 0, not 1, although strings are counted from 1.
  EXPECT_EQ(app().getselindex(d_, s), 0);
  EXPECT_EQ(app().getitemtext(d_, s), "Profi");
  app().settopindex(d_, s, 1);
  EXPECT_EQ(app().getitem(d_, s, true), "Anf\xE4nger");
  // Other lists keep what they are given.
  const int32_t l = add(et_listbox);
  app().settopindex(d_, l, 9);
  EXPECT_EQ(app().gettopindex(d_, l), 9);
  EXPECT_EQ(app().getitemtext(d_, l), "");
}

TEST_F(ElementOps, AddStringAppendsPrependsAndFillsTheSecondColumn) {
  const int32_t l = add(et_listbox, "highlight");
  for (const char* v : {"eins", "zwei", "drei"}) app().addstring(l, v, 0);
  // The last argument picks the place: 0 appends, -1 puts the string in front and moves the others
  // up by one.
  app().addstring(l, "null", -1);
  EXPECT_EQ(el(l).Stringscount, 4);
  EXPECT_EQ(el(l).rowcount, 4);
  const std::vector<std::string> want = {"null", "eins", "zwei", "drei"};
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(app().getstring(d_, l, i), want[static_cast<size_t>(i - 1)]);
  app().addstring(l, "2 Punkte", 2);  // second column of string 2
  // The second column is read under the dialog number plus 1000, with the same list and string
  // number; the first column keeps its text.
  EXPECT_EQ(app().getstring(d_ + 1000, l, 2), "2 Punkte");
  EXPECT_EQ(app().getstring(d_, l, 2), "eins");
  app().addstring(l, "letzte", -5);  // overwrites the last string
  // Overwriting leaves the count at 4, and "drei" is the string that is lost.
  EXPECT_EQ(el(l).Stringscount, 4);
  EXPECT_EQ(app().getstring(d_, l, 4), "letzte");
  EXPECT_EQ(app().getstring(d_, l, 9), "");

  // A multi-column list counts rows by its columns, and never divides by zero.
  const int32_t m = app().addelement(et_multilist, 0, 0, "", 400, 200, 3.0f, 1.0f);
  for (int i = 0; i < 12; ++i) app().addstring(m, "x", 0);
  // Twelve strings in three columns are four rows; the header and the footer do not count, which
  // leaves 2.
  EXPECT_EQ(el(m).rowcount, 12 / 3 - 2);
  const int32_t z = add(et_multilist);
  EXPECT_EQ(el(z).columns, 0);
  app().addstring(z, "x", 0);
  // With no columns set, the count comes out as for a single one: 1 / 1 - 2 = -1.
  EXPECT_EQ(el(z).rowcount, -1);
}

TEST_F(ElementOps, ClearListResetsTheListAndItsArrowsAndBar) {
  const int32_t l = add(et_listbox);
  for (int i = 0; i < 5; ++i) app().addstring(l, "x", 0);
  // A list's two arrows and its bar are created right behind it, so they carry the next three
  // numbers.
  for (int32_t e : {l, l + 1, l + 2, l + 3}) {
    el(e).TopIndex = 3;
    el(e).SelIndex = 2;
    el(e).mark = 1;
  }
  app().clearlist(d_, l, 0);
  EXPECT_EQ(el(l).Stringscount, 0);
  // With 0 as the last argument the strings go but the positions stay; the call with 1 also resets
  // the list and its three children.
  EXPECT_EQ(el(l).TopIndex, 3);
  app().clearlist(d_, l, 1);
  for (int32_t e : {l, l + 1, l + 2, l + 3}) {
    EXPECT_EQ(el(e).TopIndex, 0) << e;
    EXPECT_EQ(el(e).SelIndex, 0) << e;
    EXPECT_EQ(el(e).mark, 0) << e;
  }
}

// A group with a check box A that carries a label B and a check box C, which carries D.
class Trees : public ElementOps {
 protected:
  void SetUp() override {
    ElementOps::SetUp();
    root_ = add(et_radiogroup);
    a_ = add(et_checkbox, "A");
    b_ = add(et_label, "B");
    c_ = add(et_checkbox, "C");
    d4_ = add(et_label, "D");
    // The links are what the tree calls follow; the order of creation plays no part in them.
    app().attachchild(root_, a_);
    app().attachchild(a_, b_);
    app().attachchild(a_, c_);
    app().attachchild(c_, d4_);
  }
  std::vector<uint8_t> enabled() { return {el(a_).enabled, el(b_).enabled, el(c_).enabled, el(d4_).enabled}; }
  std::vector<uint8_t> visible() { return {el(a_).visible, el(b_).visible, el(c_).visible, el(d4_).visible}; }
  int32_t root_ = 0, a_ = 0, b_ = 0, c_ = 0, d4_ = 0;
};

TEST_F(Trees, AnUncheckedCheckBoxDisablesItsSubtree) {
  app().setchecked(d_, a_, 0);
  app().setenabledtree(d_, root_, 1);
  // A itself is enabled, since the check mark of a box governs what hangs below it and not the
  // box.
  EXPECT_EQ(enabled(), (std::vector<uint8_t>{1, 0, 0, 0}));
  app().setchecked(d_, a_, 1);
  app().setenabledtree(d_, root_, 1);
  EXPECT_EQ(enabled(), (std::vector<uint8_t>{1, 1, 1, 0}));  // C is unchecked: D stays off
  app().setchecked(d_, c_, 1);
  app().setenabledtree(d_, root_, 1);
  EXPECT_EQ(enabled(), (std::vector<uint8_t>{1, 1, 1, 1}));
  app().setenabledtree(d_, root_, 0);
  // Disabling goes through the whole tree, although both boxes are still checked.
  EXPECT_EQ(enabled(), (std::vector<uint8_t>{0, 0, 0, 0}));
}

TEST_F(Trees, SetVisibleTreeShowsChildrenAndHidesGrandchildren) {
  app().setvisibletree(d_, root_, 1);
  EXPECT_EQ(visible(), (std::vector<uint8_t>{1, 0, 0, 0}));
  app().setvisibletree(d_, a_, 1);
  // Called on A, the call shows its direct children B and C and hides D one level further down. A
  // keeps the 1 it got from the call on the root.
  EXPECT_EQ(visible(), (std::vector<uint8_t>{1, 1, 1, 0}));
  app().setvisibletree(d_, root_, 0);
  EXPECT_EQ(visible(), (std::vector<uint8_t>{0, 0, 0, 0}));
}

TEST_F(Trees, ACycleInAChildListIsARangeErrorNotACrash) {
  app().selectdialog(d_);
  // Closes the ring A, C, D, A. Following it without a limit would never end, so both tree calls
  // must give up with an error.
  app().addchild(d4_, a_);
  EXPECT_THROW(app().setenabledtree(d_, root_, 1), sys::RangeError);
  EXPECT_THROW(app().setvisibletree(d_, root_, 1), sys::RangeError);
}

TEST_F(ElementOps, TabPagesShowTheirChildren) {
  const int32_t tab = app().addelement(et_tabs, 0, 0, "Seiten", 300, 200, 0.0f, 1.0f);
  const int32_t p1 = add(et_label, "Seite 1");
  const int32_t p1child = add(et_label, "unter 1");
  const int32_t p2 = add(et_label, "Seite 2");
  const int32_t all = add(et_label, "immer");
  const int32_t box = add(et_checkbox, "Ton");
  const int32_t boxed = add(et_label, "Lautst\xE4rke");
  const int32_t boxedchild = add(et_label, "Regler");
  for (int32_t e : {p1, p2, all}) app().attachchild(tab, e);
  app().attachchild(p1, p1child);
  app().addchild(tab, boxed);  // on the tab's page list, hanging below the check box
  // The element is now in two child lists: the tab's list decides on which page it shows, the
  // check box whether what hangs below it is enabled.
  app().attachchild(box, boxed);
  app().attachchild(boxed, boxedchild);
  el(p1).page = 1;
  el(p2).page = 2;
  el(boxed).page = 1;
  // Hidden beforehand, so that a page change which wrongly showed elements of page 0 would be
  // noticed.
  el(all).visible = 0;

  app().settabpage(d_, tab, 2);
  EXPECT_EQ(el(tab).page, 2);
  EXPECT_EQ(el(p1).visible, 0);
  // The child has no page of its own; it follows the element it hangs from.
  EXPECT_EQ(el(p1child).visible, 0);
  EXPECT_EQ(el(p2).visible, 1);
  EXPECT_EQ(el(all).visible, 0);  // page 0: left alone
  app().settabpage(d_, tab, 1);
  EXPECT_EQ(el(p1).visible, 1);
  EXPECT_EQ(el(p1child).visible, 1);
  EXPECT_EQ(el(p2).visible, 0);
  EXPECT_EQ(el(boxedchild).enabled, 0);  // the check box is unchecked
  app().setchecked(d_, box, 1);
  // The page is set a second time, although it does not change, because this call carries the new
  // check mark down to the children.
  app().settabpage(d_, tab, 1);
  EXPECT_EQ(el(boxedchild).enabled, 1);
  // A paged child without a parent is a fault of the dialog's builder.
  const int32_t loose = add(et_label);
  // In contrast to attachchild, addchild enters the element in the list without giving it a
  // parent.
  app().addchild(tab, loose);
  el(loose).page = 1;
  EXPECT_THROW(app().settabpage(d_, tab, 1), sys::RangeError);
}

TEST(ElementTextRoutines, SplitField) {
  // Fields are counted from 1. A number past the end gives the last field, 0 or less the whole
  // text, and an empty field between two bars stays empty.
  const struct {
    const char* text;
    int n;
    const char* field;
  } cases[] = {{"a|bb|c", 1, "a"}, {"a|bb|c", 2, "bb"}, {"a|bb|c", 3, "c"}, {"a|bb|c", 7, "c"},
               {"a|bb|c", 0, "a|bb|c"}, {"a|bb|c", -1, "a|bb|c"}, {"a||", 2, ""}, {"ohne", 2, "ohne"},
               {"", 1, ""}};
  for (const auto& c : cases) EXPECT_EQ(TKVXApplication::splitfield(c.text, c.n), c.field) << c.text << " " << c.n;
}

TEST(ElementTextRoutines, GlyphIndex) {
  // The plain rule is code minus 32, as in 65 - 32 = 33 and 255 - 32 = 223, and codes below 32
  // give 0. The others are exceptions with a glyph of their own: '-' would be 13 by the rule but
  // is 108.
  const int cases[][2] = {{'A', 33}, {' ', 0}, {233, 101}, {162, 97}, {128, 99}, {'-', 108}, {196, 112},
                          {214, 113}, {220, 114}, {228, 115}, {246, 116}, {252, 117}, {223, 118}, {'_', 119},
                          {10, 0}, {0, 0}, {255, 223}};
  for (const auto& c : cases) EXPECT_EQ(TKVXApplication::glyphindex(static_cast<uint8_t>(c[0])), c[1]) << c[0];
}

}  // namespace
