// Dialogs and elements: creation with the type defaults and generated children, the open
// chain, and the fades on the framework clock.
#include <cmath>

#include "platform/sys/errors.h"
#include "tests/framework/fwtest.h"

namespace {

using fwtest::Framework;
using namespace korvex;

using Dialogs = Framework;

// A title is kept as given in every case here, but the label appears just for "Optionen" and "hh".
// The empty title, a lone "h" and titles beginning with "#" produce no element, so the first
// element the caller adds to such a dialog gets number 1 instead of 2.
TEST_F(Dialogs, TitlesDecideTheTitleLabel) {
  const struct {
    const char* title;
    bool label;
  } cases[] = {{"Optionen", true}, {"", false}, {"h", false}, {"#ipanel", false}, {"#", false}, {"hh", true}};
  for (const auto& c : cases) {
    const int32_t d = app().createdialog(10, 20, 400, 300, 1, c.title, 0, 0, "", 1.0f);
    EXPECT_EQ(app().dialog(d).count, c.label ? 1 : 0) << c.title;
    EXPECT_EQ(app().dialog(d).title, c.title);
  }
  // The label spans the dialog (in text-line units) and is centred.
  const int32_t d = app().createdialog(10, 20, 400, 300, 1, "Grafik", 0, 0, "", 1.8f);
  // The label is generated inside createdialog, before the caller can add anything, which is why
  // it is found as element 1.
  const TKVXElement& t = app().element(d, 1);
  EXPECT_EQ(t.type, et_textline);
  EXPECT_EQ(t.caption, "Grafik");
  EXPECT_EQ(t.x, 2);
  EXPECT_EQ(t.y, 16 - 5);
  // Worked out: 400 / 0.88 is 454.5, rounded to 455; 455 / 1.14 x 1.22 is 486.9, so the label is
  // 487 units wide. The inner rounding has to come first, as in the expected expression.
  EXPECT_EQ(t.width, std::lround(std::nearbyint(400 / 0.88) / 1.14 * 1.22));
  EXPECT_EQ(t.height, 32);
  EXPECT_EQ(t.TopIndex, 1);
  EXPECT_FLOAT_EQ(t.scale, 1.8f * 0.95f);
  // Titles keep 100 characters.
  const int32_t l = app().createdialog(0, 0, 10, 10, 0, std::string(120, 't'), 0, 0, "", 1.0f);
  // The 120 characters are cut to 100 without an error.
  EXPECT_EQ(app().dialog(l).title.size(), 100u);
  // A parent of -1 means that the dialog is not in the open chain. A new dialog also starts
  // hidden, until showdialog or opendialog is called.
  EXPECT_EQ(app().dialog(l).parent, -1);
  EXPECT_EQ(app().dialog(l).visible, 0);
}

// Three rounds of 400 ms are well past the 350 ms a fade takes, so an ordinary dialog would be
// fully drawn by the end. The element is checked too, because addelementdefault creates elements
// already shown and it must not appear without its dialog.
TEST_F(Dialogs, ADialogTitledHashIsNeverDrawn) {
  const int32_t d = app().createdialog(0, 0, 100, 100, 0, "#", 0, 0, "", 1.0f);
  const int32_t e = app().addelementdefault(et_label, 0, 0, "x");
  app().showdialog(d);
  for (int i = 0; i < 3; ++i) {
    app().updatefades();
    clock::advance(400);
  }
  EXPECT_FALSE(TKVXApplication::isdrawn(app().dialog(d).fade));
  EXPECT_FALSE(TKVXApplication::isdrawn(app().element(d, e).fade));
}

// One row of expected defaults. children counts the elements generated along with the requested
// one; slotcount is what the element itself reserves, without its children.
struct Defaults {
  uint8_t type;
  int32_t width, height, slotcount, children;
  float step;
};

TEST_F(Dialogs, TypeDefaultsOfAddElementDefault) {
  // The caption "x" matters for two rows: a selector gets its full set of four children since "x"
  // is none of the HorList captions, and a check box stays at its bare 42 because the font has no
  // widths here.
  const Defaults cases[] = {
      {et_label, 140, 36, 1, 0, 0.05f},       {et_textline, 62, 17, 2, 0, 0.0f},
      {et_textholder, 62, 17, 4, 0, 0.0f},   {et_checkbox, 42, 28, 1, 0, 0.015f},
      {et_radiogroup, 0, 0, 1, 0, 0.05f},     {et_arrow, 25, 25, 1, 0, 0.01f},
      {et_vbar, 25, 0, 1, 0, 0.01f},          {et_hbar, 0, 0, 1, 0, 0.01f},
      {et_button, 0, 0, 1, 0, 0.05f},         {et_textfield, 200, 26, 1, 0, 0.015f},
      {et_listbox, 200, 98, 200, 3, 0.015f},  {et_scrolltext, 200, 128, 200, 0, 0.015f},
      {et_multilist, 200, 98, 2000, 3, 0.015f}, {et_largelist, 0, 0, 2000, 0, 0.05f},
      {et_selector, 200, 128, 200, 4, 0.015f}, {et_group, 100, 100, 1, 0, 0.0f},
      {et_tabs, 100, 100, 1, 0, 0.0f},
  };
  for (const auto& c : cases) {
    // A new dialog for each type keeps the element count at 1 plus the generated children.
    const int32_t d = plaindialog();
    // The total has to be read before the element is created. slotbase is the total after the
    // element's own slots were added: with 10 slots in use, a list box of 200 gets 210.
    const int32_t before = app().scon.slotcount;
    const int32_t e = app().addelementdefault(c.type, 50, 60, "x");
    const TKVXElement& el = app().element(d, e);
    EXPECT_EQ(el.width, c.width) << int(c.type);
    EXPECT_EQ(el.height, c.height) << int(c.type);
    EXPECT_EQ(el.slotcount, c.slotcount) << int(c.type);
    EXPECT_EQ(el.slotbase, before + c.slotcount) << int(c.type);
    EXPECT_EQ(el.childcount, c.children) << int(c.type);
    EXPECT_EQ(app().dialog(d).count, 1 + c.children) << int(c.type);
    EXPECT_FLOAT_EQ(el.step, c.step) << int(c.type);
    EXPECT_EQ(el.enabled, 1);
    EXPECT_EQ(el.visible, 1);
    EXPECT_FLOAT_EQ(el.offset, -100.0f);
    // Elements from addelementdefault are born fully shown, unlike those from addsizedelement,
    // which start with shown 0.
    EXPECT_EQ(el.fade.shown, 1);
    EXPECT_FLOAT_EQ(el.fade.level, 1.0f);
  }
}

TEST_F(Dialogs, TextFieldsListsAndFramesGetTheirTypeFields) {
  const int32_t d = plaindialog();
  // addelementdefault gives a text field input kind -1, which takes no character.
  const int32_t f = app().addelementdefault(et_textfield, 0, 0, "");
  // For a text field, texture holds the input kind and not a picture.
  EXPECT_EQ(app().element(d, f).texture, -1);
  EXPECT_EQ(app().element(d, f).rows, 20);
  // This is an integer division, giving 15.
  EXPECT_EQ(app().element(d, f).mark, 200 / 13);
  // A text field reads its arguments differently: the height argument, 3, ends up as the input
  // kind in texture, and the 8.0f ends up in rows.
  const int32_t g = app().addelement(et_textfield, 0, 0, "", 260, 3, 8.0f, 1.0f);
  EXPECT_EQ(app().element(d, g).texture, 3);
  EXPECT_EQ(app().element(d, g).rows, 8);
  EXPECT_EQ(app().element(d, g).visiblechars, 8);
  // Lists: row height 24 (19 for small text), shown rows from it; small list boxes get
  // the shorter row height afterwards.
  const int32_t l = app().addelementdefault(et_listbox, 0, 0, "");
  // For lists, hintslot holds the row height.
  EXPECT_EQ(app().element(d, l).hintslot, 21);
  EXPECT_EQ(app().element(d, l).rows, 5);
  const int32_t s = app().addelement(et_scrolltext, 0, 0, "", 400, 300, 2.0f, 0.8f);
  EXPECT_EQ(app().element(d, s).hintslot, 19);
  // 300 / 19 x 0.98 / 0.88 is 17.58, so 18 rows. The scale of 0.8 is what selects the row height
  // of 19, and the 2.0f passed becomes the column count.
  EXPECT_EQ(app().element(d, s).rows, std::lround(300 / 19.0 * 0.98 / 0.88));
  EXPECT_EQ(app().element(d, s).columns, 2);
  // Frames: centred with value 1, scale 1.4 whatever is given; tab controls keep a number.
  const int32_t t = app().addelement(et_tabs, 0, 0, "Seiten", 300, 200, 1.0f, 3.0f);
  EXPECT_EQ(app().element(d, t).TopIndex, 1);
  EXPECT_FLOAT_EQ(app().element(d, t).scale, 1.4f);
  EXPECT_EQ(app().element(d, t).rows, 2);
  EXPECT_EQ(app().element(d, t).texture, 1);
  // A caption "highlight" makes a two-column list.
  EXPECT_TRUE(app().element(d, app().addelementdefault(et_listbox, 0, 0, "highlight")).twocolumn);
}

// The character width is set first because the caption would otherwise measure nothing and the box
// would stay at 42. The width of 500 passed in is ignored in favour of the measured caption plus
// those 42 units.
TEST_F(Dialogs, ACheckBoxIsAsWideAsItsCaption) {
  ui::fonts().fontwidth[0]['A'] = 100;
  const int32_t d = plaindialog();
  const int32_t c = app().addelement(et_checkbox, 0, 0, "AA", 500, -1, 0.0f, 1.0f);
  EXPECT_EQ(app().element(d, c).width, std::lround(std::nearbyint(ui::textwidth("AA") * 11.5 + 42)));
  EXPECT_GT(app().element(d, c).width, 42);
  EXPECT_EQ(app().element(d, c).checked, 0);
}

// An expected generated child, listed in creation order. For arrows, checked tells the direction:
// 0 for left or up, 1 for right or down.
struct Child {
  uint8_t type;
  const char* caption;
  int x, y, width, height;
  uint8_t checked;
};

// Checks that the children directly follow their parent without gaps, so parent 1 has children 2,
// 3 and so on; code that reaches a child as parent + n relies on this. child() counts from 1.
void expectchildren(TKVXApplication& app, int32_t d, int32_t parent, const std::vector<Child>& want) {
  const TKVXElement& p = app.element(d, parent);
  // The count is asserted, not just expected, so that the loop does not ask for children that are
  // missing. A failure leaves this helper but not the calling test.
  ASSERT_EQ(p.childcount, static_cast<int16_t>(want.size()));
  for (size_t i = 0; i < want.size(); ++i) {
    const TKVXElement& c = app.element(d, p.child(static_cast<int>(i) + 1));
    EXPECT_EQ(p.child(static_cast<int>(i) + 1), parent + 1 + static_cast<int>(i));
    EXPECT_EQ(c.type, want[i].type) << want[i].caption;
    EXPECT_EQ(app.getcaptionraw(d, p.child(static_cast<int>(i) + 1)), want[i].caption);
    EXPECT_EQ(c.x, want[i].x) << want[i].caption;
    EXPECT_EQ(c.y, want[i].y) << want[i].caption;
    EXPECT_EQ(c.width, want[i].width) << want[i].caption;
    EXPECT_EQ(c.height, want[i].height) << want[i].caption;
    EXPECT_EQ(c.checked, want[i].checked) << want[i].caption;
    EXPECT_EQ(c.parent, parent) << want[i].caption;
  }
}

// The caption picks the set of children. "Level" puts arrows and a bar in a second row, 28 below
// the value. "HorList2" has a single row, its value running from 45 to 216 where the right arrow
// begins. "HorList3" has the value alone.
TEST_F(Dialogs, SelectorsGetArrowsBarAndValueByTheirCaption) {
  const int32_t d = plaindialog();
  const int32_t s = app().addelementdefault(et_selector, 10, 20, "Level");
  expectchildren(app(), d, s,
                 {{et_arrow, "Left", 16, 48, 25, 25, 0},
                  {et_arrow, "Right", 216, 48, 25, 25, 1},
                  {et_hbar, "LeftRight", 44, 48, 170, 132, 0},
                  {et_button, "ListText", 46, 20, 170, 132, 0}});
  // The value is the fourth child, after both arrows and the bar, and is marked by texture -1.
  EXPECT_EQ(app().element(d, s + 4).texture, -1);
  const int32_t s2 = app().addelementdefault(et_selector, 10, 20, "HorList2");
  expectchildren(app(), d, s2,
                 {{et_arrow, "Left", 16, 20, 25, 25, 0},
                  {et_arrow, "Right", 216, 20, 25, 25, 1},
                  {et_button, "ListText", 45, 20, 171, 25, 0}});
  const int32_t s3 = app().addelement(et_selector, 10, 20, "HorList3", 60, 30, 0.0f, 1.0f);
  expectchildren(app(), d, s3, {{et_button, "ListText", 45, 20, 31, 25, 0}});
  // The selector itself takes over the rectangle of its value: x 10 becomes 45 and width 60
  // becomes 31. That is the same loss of 29 as in HorList2, where 200 becomes 171.
  EXPECT_EQ(app().element(d, s3).x, 45);
  EXPECT_EQ(app().element(d, s3).width, 31);
  EXPECT_EQ(app().element(d, s3).height, 25);
}

// An ordinary list moves 2 to the right, and its arrows stand 2 inside its top and foot: the lower
// one ends at 91 + 25 = 116, the list at 20 + 98 = 118.
TEST_F(Dialogs, ListsGetUpDownArrowsAndABar) {
  const int32_t d = plaindialog();
  const int32_t l = app().addelementdefault(et_listbox, 10, 20, "");
  EXPECT_EQ(app().element(d, l).x, 12);
  EXPECT_EQ(app().element(d, l).height, 98);
  expectchildren(app(), d, l,
                 {{et_arrow, "Up", 212, 22, 25, 25, 0},
                  {et_arrow, "Down", 212, 91, 25, 25, 1},
                  {et_vbar, "UpDown", 214, 48, 25, 40, 0}});
  // The game list's multi-column list sets its arrows apart and keeps its size.
  for (const int gap : {10, 26}) {  // Rommé's narrow gap, and the others'
    const int32_t g = plaindialog();
    // The dialog number and the look must both be in place before the list is added, because the
    // children are placed during that call.
    app().gamelistdialog = g;
    // The gap is captured by value, since the callback stays installed after this round of the
    // loop has ended.
    app().currentlook = [gap] {
      korvex::TGameLook look;
      look.listgap = gap;
      return look;
    };
    const int32_t m = app().addelementdefault(et_multilist, 10, 20, "");
    EXPECT_EQ(app().element(g, m).x, 10);
    EXPECT_EQ(app().element(g, m).height, 128);
    expectchildren(app(), g, m,
                   {{et_arrow, "Up", 212 + gap, 22, 25, 25, 0},
                    {et_arrow, "Down", 213 + gap, 142, 25, 25, 1},
                    {et_vbar, "UpDown", 214 + gap, 45, 25, 98, 0}});
  }
}

// A dialog holds 180 elements, numbered from 1. Labels are used for filling because they generate
// no children, so each call takes exactly one place.
TEST_F(Dialogs, ElementLimitsAreRangeErrors) {
  const int32_t d = plaindialog();
  for (int i = 0; i < 180; ++i) app().addelementdefault(et_label, 0, 0, "");
  EXPECT_THROW(app().addelementdefault(et_label, 0, 0, ""), sys::RangeError);
  EXPECT_THROW(app().addsizedelement(et_button, 0, 0, 1, 1, 0, ""), sys::RangeError);
  // The two refused calls must not have changed the count.
  EXPECT_EQ(app().dialog(d).count, 180);
  EXPECT_THROW(app().element(d, 181), sys::RangeError);
  EXPECT_THROW(app().element(d, 0), sys::RangeError);
  EXPECT_THROW(app().dialog(d + 1), sys::RangeError);
  // A list whose children do not fit any more.
  plaindialog();
  for (int i = 0; i < 178; ++i) app().addelementdefault(et_label, 0, 0, "");
  // The list box needs four places, itself and three children, but after 178 labels two are free.
  EXPECT_THROW(app().addelementdefault(et_listbox, 0, 0, ""), sys::RangeError);
  // Positions must fit 16 bits, and elements need a selected dialog.
  plaindialog();
  // The dialog is a fresh one, so the error comes from the position, 40000 being above 32767, and
  // not from a full dialog.
  EXPECT_THROW(app().addelementdefault(et_label, 40000, 0, ""), sys::RangeError);
  EXPECT_THROW(app().createdialog(0, 0, 70000, 10, 0, "h", 0, 0, "", 1.0f), sys::RangeError);
  // Dialogs are numbered from 1, so selecting 0 leaves none selected.
  app().selectdialog(0);
  EXPECT_THROW(app().addelementdefault(et_label, 0, 0, ""), sys::RangeError);
}

TEST_F(Dialogs, The161stChildIsRefused) {
  const int32_t d = plaindialog();
  const int32_t p = app().addelementdefault(et_radiogroup, 0, 0, "");
  // attachchild accepts the element itself and repeated entries, which lets one radio group fill
  // its child list without creating 160 elements.
  for (int i = 0; i < 160; ++i) app().attachchild(p, p);
  EXPECT_THROW(app().attachchild(p, p), sys::RangeError);
  EXPECT_EQ(app().element(d, p).childcount, 160);
}

TEST_F(Dialogs, SizedAndStyledElements) {
  const int32_t d = plaindialog();
  // Style 12 replaces the requested width of 80 by 39 and raises the scale.
  const int32_t icon = app().addsizedelement(et_button, 5, 6, 80, 20, 12, "i");
  EXPECT_EQ(app().element(d, icon).width, 39);
  EXPECT_FLOAT_EQ(app().element(d, icon).scale, 1.35f);
  EXPECT_EQ(app().element(d, icon).slotcount, 0);
  // The caption "ListText" is an exception to the replaced width: it keeps its 80 and gets texture
  // -1, like the value child of a selector. "OK" with the same style 0 shrinks to 39.
  const int32_t value = app().addsizedelement(et_button, 5, 6, 80, 20, 0, "ListText");
  EXPECT_EQ(app().element(d, value).width, 80);
  EXPECT_EQ(app().element(d, value).texture, -1);
  const int32_t plain = app().addsizedelement(et_button, 5, 6, 80, 20, 0, "OK");
  EXPECT_EQ(app().element(d, plain).width, 39);
  EXPECT_FLOAT_EQ(app().element(d, plain).step, 0.005f);
  // A sized element fades in when it is first drawn.
  EXPECT_EQ(app().element(d, plain).fade.shown, 0);
  // ... and keeps a long caption.
  const std::string longcaption = "Eine Beschriftung mit mehr als 26 Zeichen";
  const int32_t big = app().addsizedelement(et_button, 0, 0, 10, 10, 2, longcaption);
  EXPECT_EQ(app().getcaptionraw(d, big), longcaption);

  // Style 8 through addstyledelement makes a label.
  const int32_t lab = app().addstyledelement(et_button, 100, 50, 120, 30, 8, "!OK", "", 0, 10, 0, 0, 1.3f);
  EXPECT_EQ(app().element(d, lab).type, et_label);
  EXPECT_EQ(app().element(d, lab).style, 0);
  EXPECT_EQ(app().element(d, lab).height, 40);
  EXPECT_FLOAT_EQ(app().element(d, lab).scale, 1.3f * 1.08f);
  // The left edge moves from 100 to 90 while the width grows from 120 to 130, so the right edge
  // stays at 220.
  EXPECT_EQ(app().element(d, lab).x, 90);
  EXPECT_EQ(app().element(d, lab).width, 130);
  EXPECT_EQ(app().element(d, lab).rows, 10);
  const int32_t pic = app().addstyledelement(et_label, 0, 0, 50, 50, 9, "", "", 40, 0, 2, 3, 1.0f);
  // The 40 passed is taken as hundredths, giving a step of 0.4.
  EXPECT_FLOAT_EQ(app().element(d, pic).step, 0.4f);
  EXPECT_EQ(app().element(d, pic).SelIndex, 2);
  EXPECT_EQ(app().element(d, pic).TopIndex, 3);
  EXPECT_EQ(app().element(d, pic).style, 9);
}

TEST_F(Dialogs, PresetDialogs) {
  const struct {
    int kind, x, y, w, h, shadow, bgstyle;
  } cases[] = {{0, 300, 80, 220, 410, 1, 0}, {1, 85, 38, 640, 530, 1, 0}, {2, 85, 38, 640, 530, 1, 0},
               {3, 260, 80, 300, 450, 0, 10}};
  for (const auto& c : cases) {
    const int32_t d = app().createstddialog(c.kind, "Schafkopf");
    const TKVXDialog& dlg = app().dialog(d);
    EXPECT_EQ(dlg.x, c.x);
    EXPECT_EQ(dlg.y, c.y);
    EXPECT_EQ(dlg.w, c.w);
    EXPECT_EQ(dlg.h, c.h);
    EXPECT_EQ(dlg.modal, 1);
    EXPECT_EQ(dlg.shadow, c.shadow);
    EXPECT_EQ(dlg.bgstyle, c.bgstyle);
  }
  // The last dialog created is the one of kind 3 from the end of the loop, 300 wide.
  const int32_t t = app().diags.count;
  EXPECT_EQ(app().element(t, 1).y, 0);
  EXPECT_EQ(app().element(t, 1).wrapwidth, 225);
  EXPECT_FLOAT_EQ(app().element(t, 1).scale, 2.2f);  // fits: the font has no widths here
  // Widths are set only now, so that the title above still fits at 2.2. Twenty wide characters
  // then force the scale down to about 1.7.
  ui::fonts().fontwidth[2]['W'] = 100;
  const int32_t wide = app().createstddialog(3, std::string(20, 'W'));
  EXPECT_NEAR(app().element(wide, 1).scale, 1.7f, 0.031f);
  // The kinds run from 0 to 3.
  EXPECT_THROW(app().createstddialog(4, "x"), sys::RangeError);
}

// --- the open chain -------------------------------------------------------------------

class Chain : public Framework {
 protected:
  // Builds the chain main_, a_, b_, c_, each the parent of the next, with c_ current. main_ is not
  // modal and is shown, not opened; the order of the calls decides the parents.
  void SetUp() override {
    Framework::SetUp();
    main_ = plaindialog(0);
    a_ = plaindialog();
    b_ = plaindialog();
    c_ = plaindialog();
    app().maindialog = main_;
    app().showdialog(main_);
    app().opendialog(a_);
    app().opendialog(b_);
    app().opendialog(c_);
  }
  // Reads the logical state, which changes at once on opening or closing. Drawing follows later
  // through updatefades, which the chain tests do not need.
  bool open(int32_t d) { return app().dialog(d).visible == 1; }
  int32_t main_ = 0, a_ = 0, b_ = 0, c_ = 0;
};

TEST_F(Chain, OpeningBuildsTheChain) {
  EXPECT_EQ(app().curdialog, c_);
  EXPECT_EQ(app().diags.activedialog, c_);
  EXPECT_EQ(app().dialog(c_).parent, b_);
  EXPECT_EQ(app().dialog(b_).parent, a_);
  EXPECT_EQ(app().dialog(a_).parent, main_);
}

TEST_F(Chain, OpeningAnOpenDialogClosesTheOnesAboveIt) {
  app().opendialog(a_);
  EXPECT_EQ(app().curdialog, a_);
  EXPECT_TRUE(open(a_));
  EXPECT_FALSE(open(b_));
  EXPECT_FALSE(open(c_));
  // A closed dialog leaves the chain and loses its parent, while a_ keeps main_ as its own.
  EXPECT_EQ(app().dialog(c_).parent, -1);
  EXPECT_EQ(app().dialog(a_).parent, main_);
  // Opening the top dialog again changes nothing.
  app().opendialog(a_);
  EXPECT_EQ(app().curdialog, a_);
  EXPECT_EQ(app().dialog(a_).parent, main_);
}

// Unwinding starts at c_, closes it and stops at b_. It therefore never gets down to a_, which is
// put on top of the chain with b_ as its new parent.
TEST_F(Chain, KeepOpenStopsTheUnwinding) {
  app().dialog(b_).keepopen = 1;
  app().opendialog(a_);
  EXPECT_FALSE(open(c_));
  EXPECT_TRUE(open(b_));
  EXPECT_TRUE(open(a_));
  EXPECT_EQ(app().curdialog, a_);
  EXPECT_EQ(app().dialog(a_).parent, b_);  // opened again on top
}

TEST_F(Chain, ClosingFallsBackToTheParentOrTheMainDialog) {
  app().closedialog(c_);
  EXPECT_EQ(app().curdialog, b_);
  app().closedialog(b_);
  app().closedialog(a_);
  EXPECT_EQ(app().curdialog, main_);
  EXPECT_EQ(app().diags.activedialog, main_);
  // A non-modal parent does not stay current: the main dialog takes over.
  const int32_t side = plaindialog(0);
  const int32_t top = plaindialog();
  app().opendialog(side);
  app().opendialog(top);
  app().closedialog(top);
  EXPECT_EQ(app().curdialog, main_);
}

TEST_F(Chain, KeyboardModeFocusesTheDefaultButton) {
  const int32_t d = plaindialog();
  app().addstyledelement(et_label, 0, 0, 50, 50, 9, "", "", 0, 0, 0, 0, 1.0f);  // never focused
  app().addelementdefault(et_label, 0, 0, "a");
  const int32_t ok = app().addsizedelement(et_button, 0, 0, 100, 30, 8, "OK");
  // The mode must be set before showdialog, which is where the focus is given. The style 8 button
  // wins although it is the third element.
  app().keyboardmode = 1;
  app().showdialog(d);
  EXPECT_EQ(app().kbfocus, 1);
  EXPECT_EQ(app().kbfocuselement, ok);
  EXPECT_EQ(app().kbfocusdialog, d);
  EXPECT_EQ(app().dialog(d).keyfocus, ok);
  // With the focus on, the first focusable element takes it; closing restores the parent's.
  const int32_t e = plaindialog();
  app().addstyledelement(et_label, 0, 0, 50, 50, 9, "", "", 0, 0, 0, 0, 1.0f);
  app().addelementdefault(et_textfield, 0, 0, "");
  app().opendialog(e);
  // Element 1 has style 9 and is passed over, so the text field, element 2, gets the focus.
  EXPECT_EQ(app().kbfocuselement, 2);
  app().closedialog(e);
  EXPECT_EQ(app().kbfocusdialog, d);
  EXPECT_EQ(app().kbfocuselement, ok);
}

// --- fades ------------------------------------------------------------------------------

TEST_F(Dialogs, DialogsFadeInAndOutOver350Milliseconds) {
  const int32_t d = plaindialog();
  const int32_t e = app().addelementdefault(et_label, 0, 0, "x");
  const TKVXFade& f = app().dialog(d).fade;
  app().showdialog(d);
  // The first update after showdialog just starts the fade at level 0. Time counts from here, so
  // 175 of 350 ms gives 0.5.
  app().updatefades();
  EXPECT_EQ(f.direction, 1);
  EXPECT_FLOAT_EQ(f.level, 0.0f);
  clock::advance(175);
  app().updatefades();
  EXPECT_FLOAT_EQ(f.level, 0.5f);
  clock::advance(175);
  app().updatefades();
  EXPECT_FLOAT_EQ(f.level, 1.0f);
  EXPECT_EQ(f.direction, 0);
  EXPECT_EQ(app().element(d, e).fade.shown, 1);  // born shown: no fade

  app().hidedialog(d);
  app().updatefades();
  EXPECT_EQ(f.direction, 2);
  EXPECT_TRUE(TKVXApplication::isdrawn(f));
  // The element has to stay drawn while its dialog fades out, or the dialog would empty before it
  // disappears.
  EXPECT_TRUE(TKVXApplication::isdrawn(app().element(d, e).fade));
  // One millisecond short of the end the dialog still counts as drawn; the next one finishes the
  // fade.
  clock::advance(349);
  app().updatefades();
  EXPECT_TRUE(TKVXApplication::isdrawn(f));
  clock::advance(1);
  app().updatefades();
  EXPECT_FALSE(TKVXApplication::isdrawn(f));
  EXPECT_FLOAT_EQ(f.level, 0.0f);
}

TEST_F(Dialogs, AModalDialogThatIsNotCurrentFadesOut) {
  const int32_t a = plaindialog();
  const int32_t b = plaindialog(0);
  const int32_t c = plaindialog();
  // Two updates are needed: the first notices the change and starts the fades, the second, 400 ms
  // later, finds them finished.
  const auto settle = [&] {
    app().updatefades();
    clock::advance(400);
    app().updatefades();
  };
  app().opendialog(a);
  settle();
  EXPECT_TRUE(TKVXApplication::isdrawn(app().dialog(a).fade));
  app().opendialog(b);
  settle();
  EXPECT_FALSE(TKVXApplication::isdrawn(app().dialog(a).fade));
  EXPECT_TRUE(TKVXApplication::isdrawn(app().dialog(b).fade));
  app().opendialog(c);
  settle();
  EXPECT_TRUE(TKVXApplication::isdrawn(app().dialog(b).fade));  // not modal: stays
  EXPECT_TRUE(TKVXApplication::isdrawn(app().dialog(c).fade));
  app().closedialog(c);
  app().closedialog(b);
  settle();
  // The first dialog returns without being opened again; closing those above it is enough.
  EXPECT_TRUE(TKVXApplication::isdrawn(app().dialog(a).fade));
}

TEST_F(Dialogs, HintSlotsFadeWithTheirElement) {
  const int32_t d = plaindialog();
  const int32_t e = app().addelementdefault(et_button, 0, 0, "x");
  app().showdialog(d);
  // A hint slot names its element as dialog x 1000 + element, so element 1 of dialog 2 is 2001.
  // With at most 180 elements per dialog the two parts cannot overlap.
  app().hintslots[3] = d * 1000 + e;
  app().hintshown[3] = 1;
  app().updatefades();
  clock::advance(350);
  app().updatefades();
  EXPECT_FLOAT_EQ(app().hintfades[3].level, 1.0f);
  // Hiding the element is enough: the next update clears hintshown and starts the hint's fade-out,
  // without a call for the slot itself.
  app().element(d, e).visible = 0;
  app().updatefades();
  EXPECT_EQ(app().hintshown[3], 0);
  EXPECT_EQ(app().hintfades[3].direction, 2);
  // A binding to an element that does not exist is passed over.
  app().hintslots[4] = (d + 5) * 1000 + 1;
  app().hintshown[4] = 1;
  EXPECT_NO_THROW(app().updatefades());
}

}  // namespace
