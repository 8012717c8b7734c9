// The dialog renderer's decisions without GL: which dialogs a frame draws and in which
// order, which elements and with what state, the hint delay and the caret blink.
#include <vector>

#include "framework/kvxscene.h"
#include "tests/framework/fwtest.h"

namespace {

using fwtest::Framework;
using namespace korvex;

class Render : public Framework {
 protected:
  void SetUp() override {
    Framework::SetUp();
    // The framework's overlay shows from the start; the tests show what they need.
    app().setdialogvisible(app().appopt.di_overlay, 0);
  }
  // A shown dialog (in use, visible) with a fade that has settled on shown.
  int32_t shown(uint8_t modal, const std::string& title = "h") {
    const int32_t d = app().createdialog(10, 20, 300, 200, modal, title, 0, 0, "", 1.0f);
    app().dialog(d).visible = 1;
    app().dialog(d).fade.shown = 1;
    app().dialog(d).fade.level = 1.0f;
    return d;
  }
  // A dialog that is neither shown nor fading.
  int32_t hidden(uint8_t modal, const std::string& title = "h") {
    return app().createdialog(10, 20, 300, 200, modal, title, 0, 0, "", 1.0f);
  }
  std::vector<int32_t> order(int32_t d) {
    std::vector<int32_t> out;
    for (const auto& v : app().dialogvisits(d)) out.push_back(v.dialog);
    return out;
  }
  // A visible, enabled element, fully faded in.
  int32_t element(int32_t d, uint8_t type, const std::string& caption = "x") {
    app().selectdialog(d);
    const int32_t e = app().addelement(type, 5, 6, caption, 50, 20, 0.0f, 0.9f);
    TKVXElement& el = app().element(d, e);
    el.visible = 1;
    el.enabled = 1;
    el.fade.level = 1.0f;
    el.fade.shown = 1;
    return e;
  }
};

TEST_F(Render, AHashTitledDialogIsDrawnOnlyWhileItsFadeShowsIt) {
  const int32_t d = hidden(0, "#");
  app().dialog(d).visible = 1;  // in use and visible: not enough
  EXPECT_FALSE(app().dialogdrawn(d));
  app().dialog(d).fade.direction = 2;  // fading out
  EXPECT_TRUE(app().dialogdrawn(d));
  app().dialog(d).fade.direction = 0;
  app().dialog(d).fade.shown = 1;
  EXPECT_TRUE(app().dialogdrawn(d));
  // A title that merely begins with "#" follows the ordinary tests.
  const int32_t panel = hidden(0, "#firstpanel");
  app().dialog(panel).visible = 1;
  EXPECT_TRUE(app().dialogdrawn(panel));
  app().dialog(panel).visible = 0;
  EXPECT_FALSE(app().dialogdrawn(panel));
}

TEST_F(Render, AModalDialogThatIsNotCurrentShowsOnlyWhileItFades) {
  const int32_t d = hidden(1);
  app().dialog(d).visible = 1;
  const int32_t other = shown(1);
  app().curdialog = other;
  EXPECT_FALSE(app().dialogdrawn(d));
  app().dialog(d).fade.direction = 2;
  EXPECT_TRUE(app().dialogdrawn(d));
  app().dialog(d).fade.direction = 0;
  app().curdialog = d;  // the current dialog is drawn even while modal
  EXPECT_TRUE(app().dialogdrawn(d));
}

TEST_F(Render, PlainDialogsComeFirstThenModalOnesThenTheFirstPanelAndTheOverlay) {
  // The framework's first panel is dialog 3 and its overlay dialog 5.
  const int32_t first = app().appopt.di_firstpanel;
  const int32_t overlay = app().appopt.di_overlay;
  ASSERT_EQ(first, 3);
  for (const int32_t d : {first, overlay}) {
    app().dialog(d).visible = 1;
    app().dialog(d).fade.shown = 1;
    app().dialog(d).fade.level = 1.0f;
  }
  const int32_t modal = shown(1);
  const int32_t plain = shown(0);
  const int32_t later = shown(0);
  const int32_t closed = hidden(0);
  const int32_t modal2 = hidden(1);  // open but not current, its fade over: not drawn
  app().dialog(modal2).visible = 1;
  (void)closed;
  app().curdialog = modal;
  // The overlay is not modal: the first sweep visits it as well as the last.
  EXPECT_EQ(order(0), (std::vector<int32_t>{overlay, plain, later, modal, first, overlay}));
  for (const auto& v : app().dialogvisits(0)) {
    EXPECT_TRUE(v.background);
    EXPECT_TRUE(v.elements);
  }
}

// The scene's dialog (the last-trick panel) gets its background from the table view, which
// lays the last trick's cards on it; the frame's pass draws only its elements.
TEST_F(Render, TheScenesDialogGetsNoBackgroundFromTheFramesPass) {
  const int32_t a = shown(0);
  const int32_t panel = shown(0);
  korvex::scenedialog() = panel;
  const auto all = app().dialogvisits(0);
  korvex::scenedialog() = 0;
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].dialog, a);
  EXPECT_TRUE(all[0].background);
  EXPECT_EQ(all[1].dialog, panel);
  EXPECT_FALSE(all[1].background);
  EXPECT_TRUE(all[1].elements);
  korvex::scenedialog() = panel;
  const auto one = app().dialogvisits(panel);
  korvex::scenedialog() = 0;
  ASSERT_EQ(one.size(), 1u);
  EXPECT_TRUE(one[0].background);
  EXPECT_FALSE(one[0].elements);
}

TEST_F(Render, ADialogNumberDrawsOnlyThatBackgroundAndZeroSkipsTheTableBackground) {
  const int32_t a = shown(0);
  const int32_t table = shown(0);
  app().tabledialog = table;
  const auto one = app().dialogvisits(table);
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(one[0].dialog, table);
  EXPECT_TRUE(one[0].background);
  EXPECT_FALSE(one[0].elements);

  const auto all = app().dialogvisits(0);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].dialog, a);
  EXPECT_TRUE(all[0].background);
  EXPECT_EQ(all[1].dialog, table);
  EXPECT_FALSE(all[1].background);
  EXPECT_TRUE(all[1].elements);
  // A dialog that is not drawn gives nothing, even by number.
  app().dialog(a).visible = 0;
  app().dialog(a).fade.shown = 0;
  EXPECT_TRUE(app().dialogvisits(a).empty());
}

TEST_F(Render, FramesAndTabsLieBehindAndHiddenElementsAreSkipped) {
  const int32_t d = shown(0);
  const int32_t button = element(d, et_button);
  const int32_t group = element(d, et_group);
  const int32_t holder = element(d, et_textholder);
  const int32_t blank = element(d, et_label, "_");
  const int32_t gone = element(d, et_label);
  app().element(d, gone).visible = 0;
  app().element(d, gone).fade.shown = 0;
  const int32_t fading = element(d, et_label);
  app().element(d, fading).visible = 0;
  app().element(d, fading).fade.shown = 0;
  app().element(d, fading).fade.direction = 2;
  const int32_t tabs = element(d, et_tabs);
  (void)holder;
  (void)blank;
  EXPECT_EQ(app().elementorder(d), (std::vector<int32_t>{group, tabs, button, fading}));
}

TEST_F(Render, ElementsAreDrawnWithTheirFontStateAndAlpha) {
  const int32_t d = shown(0);
  const int32_t title = element(d, et_textline);  // first element, scale 0.9: not a title
  const int32_t label = element(d, et_label);
  const int32_t group = element(d, et_group);
  const int32_t button = element(d, et_button);
  EXPECT_EQ(app().elementstate(d, title, 0).font, 2);
  // A title's line below 1.5 is drawn in the text font, from 1.5 on in the title font.
  app().element(d, title).scale = 1.0f;
  EXPECT_EQ(app().elementstate(d, title, 0).font, 2);
  app().element(d, title).scale = 1.6f;
  EXPECT_EQ(app().elementstate(d, title, 0).font, 0);
  app().element(d, title).style = 31;
  app().element(d, title).scale = 1.0f;
  EXPECT_EQ(app().elementstate(d, title, 0).font, 0);
  app().element(d, title).style = 0;
  EXPECT_EQ(app().elementstate(d, label, 0).font, 3);
  EXPECT_EQ(app().elementstate(d, group, 0).font, 0);
  EXPECT_EQ(app().elementstate(d, button, 0).font, 2);

  // Place: dialog + element + slide.
  const TElementDraw at = app().elementstate(d, button, 7);
  EXPECT_EQ(at.x, 7 + 10 + 5);
  EXPECT_EQ(at.y, 20 + 6);

  struct Case {
    int16_t mouse;
    uint8_t enabled;
    int32_t text, picture;
    float alpha;
  };
  const std::vector<Case> cases = {
      {0, 1, 0, 0, 1.0f}, {1, 1, 1, 0, 1.0f}, {2, 1, 2, 2, 1.0f}, {1, 0, 3, 3, 0.5f}, {0, 0, 3, 3, 0.5f},
  };
  for (const auto& c : cases) {
    app().element(d, button).mouse = c.mouse;
    app().element(d, button).enabled = c.enabled;
    const TElementDraw st = app().elementstate(d, button, 0);
    EXPECT_EQ(st.textstate, c.text) << c.mouse << "/" << int(c.enabled);
    EXPECT_EQ(st.picstate, c.picture) << c.mouse << "/" << int(c.enabled);
    EXPECT_FLOAT_EQ(st.alpha, c.alpha) << c.mouse << "/" << int(c.enabled);
  }
}

TEST_F(Render, TheKeyboardFocusLooksLikeThePointerAndModalDialogsBehindAreDisabled) {
  const int32_t d = shown(1);
  const int32_t button = element(d, et_button);
  app().curdialog = d;
  app().kbfocus = 1;
  app().kbfocusdialog = d;
  app().kbfocuselement = button;
  EXPECT_EQ(app().elementstate(d, button, 0).textstate, 1);
  EXPECT_EQ(app().element(d, button).mouse, 1);

  app().kbfocus = 0;
  app().element(d, button).mouse = 2;
  app().curdialog = shown(1);
  EXPECT_EQ(app().elementstate(d, button, 0).textstate, 3);
}

TEST_F(Render, PageButtonsOfATallCurvedDialogFollowTheBend) {
  const int32_t d = app().createdialog(100, 0, 300, 400, 0, "h", 0, 0, "", 1.0f);
  const int32_t button = element(d, et_button);
  app().element(d, button).style = 8;
  app().element(d, button).y = 300;  // half way down: the bend is at its widest, 36
  app().appopt.borderstyle = 2;
  EXPECT_EQ(app().elementstate(d, button, 0).x, 105);
  app().appopt.borderstyle = 3;
  EXPECT_EQ(app().elementstate(d, button, 0).x, 105 - 36 + 10);
  app().dialog(d).h = 359;
  EXPECT_EQ(app().elementstate(d, button, 0).x, 105);
}

// --- hints and caret --------------------------------------------------------------------------

class Hints : public Render {
 protected:
  void SetUp() override {
    Render::SetUp();
    d_ = shown(0);
    a_ = element(d_, et_button);
    b_ = element(d_, et_button);
    app().sethint(d_, a_, "Hilfe A", 1);
    app().sethint(d_, b_, "Hilfe B", 2);
  }
  // One frame at `now` with the pointer on element `on` (0 none): the latch, then the
  // elements ask for their hints. Answers whether each slot is marked shown.
  std::pair<bool, bool> frame(int64_t now, int32_t on) {
    app().hintlatch(now);
    app().element(d_, a_).mouse = on == a_;
    app().element(d_, b_).mouse = on == b_;
    app().hintalpha(d_, a_, now);
    app().hintalpha(d_, b_, now);
    return {app().hintshown[1] != 0, app().hintshown[2] != 0};
  }
  int32_t d_ = 0, a_ = 0, b_ = 0;
};

TEST_F(Hints, AHintShowsOnceThePointerHasRestedOneAndAHalfSeconds) {
  EXPECT_EQ(frame(1000, 0), std::make_pair(false, false));
  EXPECT_EQ(frame(1020, a_), std::make_pair(false, false));  // arrives
  EXPECT_EQ(frame(1040, a_), std::make_pair(false, false));  // the latch starts counting here
  EXPECT_EQ(frame(2530, a_), std::make_pair(false, false));
  EXPECT_EQ(frame(2540, a_), std::make_pair(true, false));
  // Leaving clears it; coming back starts over.
  EXPECT_EQ(frame(2560, 0), std::make_pair(false, false));
  EXPECT_EQ(frame(2580, a_), std::make_pair(false, false));
  EXPECT_EQ(frame(2600, a_), std::make_pair(false, false));
  EXPECT_EQ(frame(4100, a_), std::make_pair(true, false));
}

TEST_F(Hints, MovingToAnotherHintedElementWithoutAGapKeepsTheTime) {
  frame(1000, a_);
  frame(1020, a_);
  EXPECT_EQ(frame(1500, b_), std::make_pair(false, false));
  EXPECT_EQ(frame(2520, b_), std::make_pair(false, true));
}

TEST_F(Hints, OnlyTheBoundElementIsHintedAndItsBubbleFollowsTheSlotFade) {
  const int32_t c = element(d_, et_button);
  app().element(d_, c).hintslot = 1;  // slot 1 is bound to element a
  app().element(d_, c).mouse = 1;
  EXPECT_FLOAT_EQ(app().hintalpha(d_, c, 5000), 0.0f);
  EXPECT_EQ(app().hintedelement, 0);
  app().hintfades[1].level = 0.6f;
  EXPECT_FLOAT_EQ(app().hintalpha(d_, a_, 5000), 0.6f);
}

TEST(Caret, IsVisibleFiveHundredAndHiddenThreeHundredMilliseconds) {
  TKVXApplication app;
  std::vector<int> phases;
  for (int64_t now = 10000; now <= 11700; now += 50) {
    app.caretstep(now);
    phases.push_back(app.caretphase);
  }
  // Hidden at first: it appears after just over 300 ms, stays for just over 500.
  std::vector<int> expected;
  for (int i = 0; i < 7; ++i) expected.push_back(0);   // 10000..10300
  for (int i = 0; i < 11; ++i) expected.push_back(1);  // 10350..10850
  for (int i = 0; i < 7; ++i) expected.push_back(0);   // 10900..11200
  for (int i = 0; i < 10; ++i) expected.push_back(1);  // 11250..11700
  EXPECT_EQ(phases, expected);
}

}  // namespace
