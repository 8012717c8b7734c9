// Pointer and keyboard on elements: pressing, dragging, entering and leaving, and the
// editing of text fields.
#include <cmath>
#include <tuple>

#include "platform/sys/binio.h"
#include "tests/framework/fwtest.h"

namespace {

using fwtest::Framework;
using namespace korvex;

class Input : public Framework {
 protected:
  void SetUp() override {
    Framework::SetUp();
    app().apphook = [this](int x, int y) { hooks_.push_back({x, y}); };
    d_ = plaindialog();
  }
  // A text field of the input kind, up to `length` characters.
  int32_t field(int16_t kind, int length = 20) {
    return app().addelement(et_textfield, 0, 0, "", 200, kind, static_cast<float>(length), 1.0f);
  }
  void type(int32_t e, const std::string& text, uint8_t shift = 0) {
    for (const char c : text) app().typechar(d_, e, shift, static_cast<uint8_t>(c));
  }
  std::string caption(int32_t e) { return app().getcaptionraw(d_, e); }
  TKVXElement& el(int32_t e) { return app().element(d_, e); }
  // Every glyph of font 2 as wide as an "A" of 50 hundredths.
  void evenfont() {
    sys::ByteWriter w(ui::kWidthFileSize);
    for (size_t i = 0; i < 6 * 256; ++i) w.i16(2 * i, 50);
    writeuser("f.cwi", w.data());
    ui::buildfonts();
  }
  // The framework's hint dialog with its text element, as it builds them; the test's own
  // dialog selected again.
  int32_t hintdialog() {
    const int32_t hint = app().createdialog(4, 6, 680, 160, 0, "", 0, 0, "", 1.0f);
    app().appopt.di_hint = hint;
    app().hinttextelement = app().addelement(et_textline, 4, 2, "Hilfetext", 80, 2, 0.0f, 1.0f);
    app().selectdialog(d_);
    return hint;
  }
  std::vector<std::pair<int, int>> hooks_;
  int32_t d_ = 0;
};

TEST_F(Input, InputKindsDecideWhichCharactersATextFieldTakes) {
  const struct {
    int16_t kind;
    std::string typed;
    std::string kept;
  } cases[] = {
      // Every printable character, also those whose codes are editing keys elsewhere.
      {0, "a\"$%'&(!", "a\"$%'&(!"},
      {0, "\xE4\xDF\x80", "\xE4\xDF\x80"},
      // Never the state-file delimiters or control characters.
      {0, "a|b<c>d#e\r\t\x7F", "abcde"},
      // Nothing the text drawing would read as markup: no "!" in front, no "_" alone.
      {0, "!_ab!", "ab!"},
      {1, "1a2.3-", "123"},
      {2, "x9", "9"},
      // A file name holds none of \ / : * ? " < > |.
      {3, "a?b:c*d/e\\f\"g", "abcdefg"},
      {3, "Spiel 1.sav-\xFC", "Spiel 1.sav-\xFC"},
      // addelementdefault gives kind -1: nothing.
      {-1, "abc1", ""},
      {4, "abc1", ""},
  };
  for (const auto& c : cases) {
    const int32_t e = field(c.kind);
    type(e, c.typed);
    EXPECT_EQ(caption(e), c.kept) << "kind " << c.kind << ": " << c.typed;
    EXPECT_EQ(el(e).SelIndex, static_cast<int16_t>(c.kept.size()));
  }
}

TEST_F(Input, TypingRespectsTheMaximumLengthAndShift) {
  const int32_t e = field(0, 3);
  type(e, "abcd");
  EXPECT_EQ(caption(e), "abc");
  const int32_t f = field(0);
  type(f, "a\xE4z", 1);
  EXPECT_EQ(caption(f), "A\xC4Z");
  // Longer than 26 characters: the text goes to the store and typing goes on.
  const int32_t g = field(0, 40);
  type(g, std::string(30, 'x'));
  EXPECT_EQ(el(g).caption, "@scon");
  EXPECT_EQ(caption(g), std::string(30, 'x'));
}

TEST_F(Input, EditingKeys) {
  const int32_t e = field(0);
  type(e, "abcd");
  const struct {
    int key;
    const char* text;
    int caret;
  } steps[] = {
      {37, "abcd", 3},  // Left
      {8, "abd", 2},    // Backspace
      {46, "ab", 2},    // Delete
      {46, "ab", 2},    // Delete at the end: nothing
      {36, "ab", 0},    // Home
      {8, "ab", 0},     // Backspace at the start: nothing
      {39, "ab", 1},    // Right
      {35, "ab", 2},    // End
      {39, "ab", 2},    // Right at the end
      {34, "ab", 2},    // other keys edit nothing
  };
  for (const auto& s : steps) {
    app().typeinto(d_, e, 0, s.key);
    EXPECT_EQ(caption(e), s.text) << s.key;
    EXPECT_EQ(el(e).SelIndex, s.caret) << s.key;
  }
  // Typing goes in at the caret; a caret outside the text is put back into it.
  app().typeinto(d_, e, 0, 36);
  type(e, "X");
  EXPECT_EQ(caption(e), "Xab");
  el(e).SelIndex = 99;
  type(e, "Y");
  EXPECT_EQ(caption(e), "XabY");
}

TEST_F(Input, EveryKeyAndCharacterReachesTheHook) {
  const int32_t e = field(0);
  const int32_t label = app().addelementdefault(et_label, 0, 0, "x");
  hooks_.clear();
  app().typechar(d_, e, 0, '$');
  app().typeinto(d_, e, 0, 36);
  app().typechar(d_, label, 0, 'q');  // not a text field: nothing edited, still reported
  EXPECT_EQ(hooks_, (std::vector<std::pair<int, int>>{{-88, '$'}, {-88, 36}, {-88, 'q'}}));
  EXPECT_EQ(caption(label), "x");
}

TEST_F(Input, TheViewFollowsTheCaret) {
  evenfont();
  const int32_t e = app().addelement(et_textfield, 0, 0, "", 52, 0, 40.0f, 1.0f);  // mark 4
  type(e, std::string(30, 'w'));
  const TKVXElement& f = el(e);
  EXPECT_GT(f.TopIndex, 0);
  EXPECT_LT(f.visiblechars, 30);
  EXPECT_GT(f.visiblechars, 0);
  const double limit = (f.mark - 0.6347826) * 0.92;
  EXPECT_LE(app().textwidth(std::string(static_cast<size_t>(f.visiblechars), 'w'), false), limit);
  EXPECT_GT(app().textwidth(std::string(static_cast<size_t>(f.visiblechars) + 1, 'w'), false), limit);
  app().typeinto(d_, e, 0, 36);
  EXPECT_EQ(f.TopIndex, 0);
}

TEST_F(Input, SettingATextFieldInModeOneMovesItsCaretHomeWhileRunning) {
  const int32_t e = field(0);
  type(e, "abc");
  app().setcaption(d_, e, "neuer Text", 1);
  EXPECT_EQ(el(e).visiblechars, 10);
  EXPECT_EQ(el(e).SelIndex, 3);  // not running yet: no key sent
  app().runstate = 2;
  hooks_.clear();
  app().setcaption(d_, e, "neuer Text", 1);
  EXPECT_EQ(el(e).SelIndex, 0);
  EXPECT_EQ(hooks_, (std::vector<std::pair<int, int>>{{-88, 36}}));
}

TEST_F(Input, AnEmptyNumberFieldBecomesOneWhenAnotherElementIsPressed) {
  const struct {
    const char* text;
    const char* after;
  } cases[] = {{"", "1"}, {"0", "1"}, {"000", "1"}, {"0000", "0000"}, {"7", "7"}};
  for (const auto& c : cases) {
    const int32_t number = field(1);
    const int32_t other = app().addelementdefault(et_button, 0, 0, "OK");
    app().presselement(d_, number);
    EXPECT_EQ(app().dialog(d_).focuselement, number);
    EXPECT_EQ(el(number).active, 1);
    EXPECT_EQ(app().dialog(d_).editelement, number);
    app().setcaption(d_, number, c.text);
    app().presselement(d_, other);
    EXPECT_EQ(caption(number), c.after) << c.text;
    EXPECT_EQ(el(number).active, 0);
    EXPECT_EQ(app().dialog(d_).focuselement, other);
  }
}

TEST_F(Input, PressingATextFieldPutsTheCaretUnderThePointer) {
  evenfont();
  const int32_t e = field(0);
  type(e, "abcdefgh");
  const float glyph = app().textwidth("a", false);
  for (const int chars : {0, 2, 5, 8}) {
    // The pointer in the middle between character chars - 1 and chars.
    const double target = (chars - 0.5) * glyph;
    el(e).dragpos = static_cast<int16_t>(std::lround((target + 0.8) * 12 * 1.01 * 4 / 3 / app().appopt.aspect));
    app().presselement(d_, e);
    EXPECT_EQ(el(e).SelIndex, chars) << chars;
  }
  el(e).dragpos = 30000;
  app().presselement(d_, e);
  EXPECT_EQ(el(e).SelIndex, 8);
}

TEST_F(Input, PressEnterAndLeaveReachTheHookAndTheCallbacks) {
  const int32_t b = app().addelementdefault(et_button, 0, 0, "OK");
  const int32_t s = app().addelementdefault(et_scrolltext, 0, 0, "");
  std::vector<std::string> calls;
  app().onpress = [&](int d, int e) { calls.push_back("press " + std::to_string(d) + "." + std::to_string(e)); };
  app().onmouseover = [&](int, int e) { calls.push_back("over " + std::to_string(e)); };
  app().onmouseout = [&](int, int e) { calls.push_back("out " + std::to_string(e)); };
  hooks_.clear();
  app().presselement(d_, b);
  app().presselement(d_, s);  // scrolling texts raise no press code
  app().enterelement(d_, s);
  EXPECT_EQ(el(s).active, 1);
  app().leaveelement(d_, s);
  EXPECT_EQ(el(s).active, 0);
  app().leaveelement(d_ + 7, 1);  // outside the dialogs: only the hook
  EXPECT_EQ(hooks_, (std::vector<std::pair<int, int>>{{-12, b}, {-13, d_ * 100 + s}, {-14, -14}, {-14, -14}}));
  const std::string dot = std::to_string(d_) + ".";
  EXPECT_EQ(calls, (std::vector<std::string>{"press " + dot + std::to_string(b), "press " + dot + std::to_string(s),
                                             "over " + std::to_string(s), "out " + std::to_string(s)}));
}

TEST_F(Input, KeyboardModeFocusFollowsThePointer) {
  const int32_t a = app().addelementdefault(et_button, 0, 0, "A");
  const int32_t ok = app().addsizedelement(et_button, 0, 0, 100, 30, 8, "OK");
  const int32_t pic = app().addstyledelement(et_label, 0, 0, 50, 50, 9, "", "", 0, 0, 0, 0, 1.0f);
  app().keyboardmode = 1;
  app().enterelement(d_, a);
  EXPECT_EQ(app().kbfocuselement, a);
  app().enterelement(d_, pic);
  EXPECT_EQ(app().kbfocuselement, a);
  app().enterelement(d_, ok);
  EXPECT_EQ(app().kbfocuselement, ok);
  EXPECT_EQ(app().dialog(d_).keyfocus, ok);
  // Not while a text field is being edited.
  app().dialog(d_).editelement = 1;
  app().enterelement(d_, a);
  EXPECT_EQ(app().kbfocuselement, ok);
}

TEST_F(Input, HintsShowOnEnterAndHideOnLeave) {
  const int32_t hint = hintdialog();
  const int32_t e = app().addelementdefault(et_button, 0, 0, "OK");
  const int32_t quiet = app().addelementdefault(et_button, 0, 0, "still");
  app().sethinttext(d_, quiet, "0");
  app().sethinttext(d_, e, "Beendet das Spiel und speichert den Stand.");
  app().showdialog(d_);
  app().enterelement(d_, quiet);
  EXPECT_EQ(app().dialog(hint).visible, 0);
  app().enterelement(d_, e);
  EXPECT_EQ(app().dialog(hint).visible, 1);
  EXPECT_EQ(app().getcaptionraw(hint, app().hinttextelement), "Beendet das Spiel und speichert den Stand.");
  app().leaveelement(d_, quiet);  // another element: the hint stays
  EXPECT_EQ(app().dialog(hint).visible, 1);
  app().leaveelement(d_, e);
  EXPECT_EQ(app().dialog(hint).visible, 0);
  EXPECT_EQ(app().hinton, 0);
  // Leaving another element hides a hint whose dialog has gone.
  app().enterelement(d_, e);
  app().hidedialog(d_);
  app().leaveelement(d_, quiet);
  EXPECT_EQ(app().dialog(hint).visible, 0);
  // Hints off: nothing shows.
  app().appopt.hints = 0;
  app().enterelement(d_, e);
  EXPECT_EQ(app().dialog(hint).visible, 0);
}

// A button bound to a hint slot (the toolbar's) draws its hint beside itself: the hint
// dialog stays closed over it, so that the hint shows once ("Letzten Stich zeigen" showed
// twice). A slot taken over by another element leaves the first one to the hint dialog.
TEST_F(Input, AButtonWithAHintSlotShowsItsHintOnlyOnce) {
  const int32_t hint = hintdialog();
  const int32_t slotted = app().addelementdefault(et_button, 0, 0, "");
  const int32_t other = app().addelementdefault(et_button, 0, 0, "");
  app().sethint(d_, slotted, "Letzten Stich zeigen", 24);
  app().sethinttext(d_, other, "Namen der Spieler zeigen");
  app().showdialog(d_);
  app().enterelement(d_, slotted);
  EXPECT_EQ(app().dialog(hint).visible, 0) << "the hint dialog repeats the slot's hint";
  app().leaveelement(d_, slotted);
  app().enterelement(d_, other);
  EXPECT_EQ(app().dialog(hint).visible, 1);
  app().leaveelement(d_, other);
  app().sethint(d_, other, "Namen der Spieler zeigen", 24);
  app().enterelement(d_, slotted);
  EXPECT_EQ(app().dialog(hint).visible, 1);
  EXPECT_EQ(app().getcaptionraw(hint, app().hinttextelement), "Letzten Stich zeigen");
}

// A hint whose dialog closes, or goes behind a modal one, goes at the next pointer step: no
// element of that dialog is left for the pointer to leave (the main menu's hint of a disabled
// game stayed over the game's menu).
TEST_F(Input, AHintGoesWithItsDialogAtTheNextPointerStep) {
  const int32_t hint = hintdialog();
  const int32_t e = app().addelementdefault(et_button, 0, 0, "OK");
  app().sethinttext(d_, e, "Gibt es noch nicht");
  for (const bool closed : {true, false}) {
    SCOPED_TRACE(closed ? "closed" : "behind a modal dialog");
    app().showdialog(d_);
    app().curdialog = d_;
    app().enterelement(d_, e);
    ASSERT_EQ(app().dialog(hint).visible, 1);
    if (closed) {
      app().hidedialog(d_);
    } else {
      app().dialog(d_).modal = 1;
      app().curdialog = hint;
    }
    app().hittest(0, 0, 1, 1, 1, 0);
    EXPECT_EQ(app().dialog(hint).visible, 0);
    EXPECT_EQ(app().hinton, 0);
  }
}

// The hint dialog takes the size of its text instead of its full 680 x 160.
TEST_F(Input, TheHintDialogFitsItsText) {
  evenfont();
  const int32_t hint = hintdialog();
  const int32_t shorter = app().addelementdefault(et_button, 0, 0, "a");
  const int32_t longer = app().addelementdefault(et_button, 0, 0, "b");
  const int32_t huge = app().addelementdefault(et_button, 0, 0, "c");
  app().sethinttext(d_, shorter, "Hilfe");
  app().sethinttext(d_, longer, "Letzten Stich zeigen");
  app().sethinttext(d_, huge, std::string(300, 'x'));
  app().showdialog(d_);
  const auto size = [&](int32_t e) {
    app().enterelement(d_, e);
    const TKVXDialog& h = app().dialog(hint);
    const float text = ui::textwidth(app().gethinttext(d_, e, false)) * 11.4f;
    app().leaveelement(d_, e);
    return std::tuple{int(h.w), int(h.h), text};
  };
  const auto [w1, h1, t1] = size(shorter);
  const auto [w2, h2, t2] = size(longer);
  const auto [w3, h3, t3] = size(huge);
  EXPECT_GE(w1, t1);
  EXPECT_LT(w1, t1 + 60);
  EXPECT_GE(w2, t2);
  EXPECT_LT(w2, t2 + 60);
  EXPECT_GT(w2, w1);
  EXPECT_LT(h1, 50) << "one line";
  EXPECT_EQ(h2, h1);
  // A text wider than the dialog can be takes its full width and more lines.
  EXPECT_GT(t3, 680);
  EXPECT_EQ(w3, 680);
  EXPECT_GT(h3, h1);
  EXPECT_LE(h3, 160);
}

TEST_F(Input, DraggingBarsAndWindows) {
  // The thumb of a selector picks its value.
  const int32_t s = app().addelement(et_selector, 0, 0, "", 130, 20, 0.0f, 1.0f);
  for (const char* v : {"eins", "zwei", "drei", "vier"}) app().addstring(s, v, 0);
  const int32_t bar = s + 3;
  ASSERT_EQ(el(bar).type, et_hbar);
  el(bar).thumb = 20;  // track 100 - 20 = 80
  el(bar).dragpos = 70;
  app().dragelement(d_, -bar);
  EXPECT_EQ(el(bar).TopIndex, 50);
  EXPECT_EQ(el(s).TopIndex, 3);  // round(50 / 80 x 4 + 0.5)
  EXPECT_EQ(el(s).caption, "drei");
  el(bar).dragpos = 500;
  app().dragelement(d_, bar);
  EXPECT_EQ(el(bar).TopIndex, 80);
  EXPECT_EQ(el(s).TopIndex, 4);

  // The bar of a list scrolls it.
  const int32_t l = app().addelement(et_listbox, 0, 0, "", 200, 160, 0.0f, 1.0f);
  for (int i = 0; i < 20; ++i) app().addstring(l, "x", 0);
  const int32_t v = l + 3;
  el(v).thumb = 30;
  el(v).dragpos = 40;
  app().presselement(d_, v);  // not on the thumb: no reference
  EXPECT_EQ(el(v).mark, 0);
  el(v).dragpos = 15;
  app().presselement(d_, v);
  EXPECT_EQ(el(v).mark, 15);
  el(v).dragpos = 35;
  app().dragelement(d_, v);
  const int track = el(v).height - 30;
  EXPECT_EQ(el(v).TopIndex, 20);
  EXPECT_EQ(el(v).rows, track);
  EXPECT_EQ(el(l).TopIndex, std::lround(std::nearbyint(20.0 / track * (20 - el(l).rows))));

  // A scrolling text moves by the pointer's way.
  const int32_t t = app().addelementdefault(et_scrolltext, 0, 0, "");
  el(t).dragpos = 100;
  app().presselement(d_, t);
  el(t).dragpos = 90;
  app().dragelement(d_, t);
  EXPECT_FLOAT_EQ(el(t).offset, -90.0f);

  // Window drag (style 4) and resize (style 5) go to the window code.
  std::vector<std::tuple<int, int, bool>> moves;
  app().onwindowdrag = [&](int dx, int dy, bool resize) { moves.emplace_back(dx, dy, resize); };
  const int32_t grip = app().addstyledelement(et_label, 0, 0, 20, 20, 4, "", "", 0, 0, 0, 0, 1.0f);
  const int32_t corner = app().addstyledelement(et_label, 0, 0, 20, 20, 5, "", "", 0, 0, 0, 0, 1.0f);
  app().mousex = 100;
  app().mousey = 100;
  app().presselement(d_, grip);
  app().mousex = 110;
  app().mousey = 95;
  app().dragelement(d_, grip);
  app().dragelement(d_, grip);  // the anchor stays: the window has moved under it
  app().presselement(d_, corner);
  app().mousex = 120;
  app().dragelement(d_, corner);
  app().dragelement(d_, corner);  // the anchor follows
  EXPECT_EQ(moves, (std::vector<std::tuple<int, int, bool>>{
                       {10, -5, false}, {10, -5, false}, {10, 0, true}, {0, 0, true}}));
}

}  // namespace
