// The keyboard: focus in reading order across dialogs, Return, the key hook, the
// frame-rate word, the developer keys and typing into text fields. Keys go in as the
// window delivers them (platform events through the message filter).
#include <algorithm>
#include <string>
#include <vector>

#include "framework/gl/glneighbours.h"
#include "platform/window.h"
#include "tests/framework/fwtest.h"

namespace {

using fwtest::Framework;
using namespace korvex;

// Drives the keyboard code with hand-built platform events passed to appmessage, and checks the
// result in the application's focus, options and captions. SetUp opens one dialog whose elements
// are created out of reading order, so a search by creation number would give the wrong focus. The
// hook records its calls as (x, y) pairs in hooks_, which grows through a test and is not cleared
// in between. Tests therefore count or search pairs and do not compare the whole list.
class Keys : public Framework {
 protected:
  void SetUp() override {
    Framework::SetUp();
    // Recording comes before the swallow check, so a swallowed key still shows up in hooks_.
    // Setting keyhandled to 1 is how the hook tells the framework to leave the key alone.
    app().apphook = [this](int x, int y) {
      hooks_.push_back({x, y});
      if (x == kHookKey && y == swallow_) app().keyhandled = 1;
    };
    // Created out of reading order: a title line, then buttons right, left, and below.
    d_ = plaindialog();
    line_ = app().addelementdefault(et_textline, 10, 10, "Titel");
    // Reading order goes by rows, then from left to right: left_ (10, 50), right_ (200, 50),
    // below_ (10, 100). The focus tests depend on these positions.
    right_ = button(200, 50);
    left_ = button(10, 50);
    below_ = app().addelementdefault(et_checkbox, 10, 100, "Box");
    app().opendialog(d_);
  }
  // Takes no dialog: the element goes into the dialog created last, so call it straight after the
  // createdialog it belongs to.
  int32_t button(int x, int y) { return app().addsizedelement(et_button, x, y, 80, 30, 2, "Knopf"); }
  void down(int key, int shift = 0) {
    platform::Event ev;
    ev.kind = platform::EventKind::KeyDown;
    ev.key = key;
    ev.shift = shift;
    glneighbours::appmessage(app(), ev);
  }
  void up(int key) {
    platform::Event ev;
    ev.kind = platform::EventKind::KeyUp;
    ev.key = key;
    glneighbours::appmessage(app(), ev);
  }
  // The release matters: Return does not activate again until its key has gone up. Use down alone
  // to imitate a held key.
  void press(int key, int shift = 0) {
    down(key, shift);
    up(key);
  }
  void type(const std::string& text) {
    platform::Event ev;
    ev.kind = platform::EventKind::Text;
    ev.text = text;
    glneighbours::appmessage(app(), ev);
  }
  std::pair<int32_t, int32_t> focus() { return {app().kbfocusdialog, app().kbfocuselement}; }
  // An activation reaches the hook as the pair (dialog, element), so counting equal pairs gives
  // the number of activations since SetUp.
  int activations(int32_t d, int32_t e) const {
    return static_cast<int>(std::count(hooks_.begin(), hooks_.end(), std::pair<int, int>{d, e}));
  }

  std::vector<std::pair<int, int>> hooks_;
  // -1 matches no key the tests send, so nothing is swallowed until a test sets a key here.
  int swallow_ = -1;
  int32_t d_ = 0, line_ = 0, right_ = 0, left_ = 0, below_ = 0;
};

TEST_F(Keys, TheFirstKeyFocusesTheFirstOrLastFocusableElementInReadingOrder) {
  EXPECT_EQ(app().kbfocus, 0);
  press(vk_tab);  // the title line cannot hold the focus: the left button can
  EXPECT_EQ(app().kbfocus, 1);
  EXPECT_EQ(focus(), std::make_pair(d_, left_));
  press(vk_tab);
  EXPECT_EQ(focus(), std::make_pair(d_, right_));
  press(vk_down);
  EXPECT_EQ(focus(), std::make_pair(d_, below_));
  press(vk_left);
  EXPECT_EQ(focus(), std::make_pair(d_, right_));
  // A press of the mouse on an element ends the keyboard focus; Up then starts at the last
  // element.
  const TKVXDialog& dlg = app().dialog(d_);
  // Element positions are relative to their dialog, so the dialog's origin is added. The extra 5
  // lands inside the 80 x 30 button.
  app().formmousedown(1, 0, dlg.x + dlg.element(left_).x + 5, dlg.y + dlg.element(left_).y + 5);
  EXPECT_EQ(app().kbfocus, 0);
  press(vk_up);
  EXPECT_EQ(focus(), std::make_pair(d_, below_));
}

TEST_F(Keys, TabPastTheLastElementGoesOnInTheNextDialogThatMayTakeTheFocus) {
  const int32_t modal = app().createdialog(0, 0, 100, 100, 1, "h", 0, 0, "", 1.0f);
  button(0, 0);
  app().setdialogvisible(modal, 1);  // visible but modal and not current: skipped
  const int32_t hidden = app().createdialog(0, 0, 100, 100, 0, "h", 0, 0, "", 1.0f);
  // Gives the hidden dialog an element that could hold the focus, so it is passed over for being
  // hidden and not for being empty.
  button(0, 0);
  const int32_t next = app().createdialog(0, 0, 100, 100, 0, "h", 0, 0, "", 1.0f);
  const int32_t other = button(30, 30);
  app().setdialogvisible(next, 1);
  ASSERT_FALSE(app().dialog(hidden).visible);
  // With no focus yet, Up lands on the last element of d_, so the very next Tab has to leave the
  // dialog.
  press(vk_up);
  EXPECT_EQ(focus(), std::make_pair(d_, below_));
  press(vk_tab);
  EXPECT_EQ(focus(), std::make_pair(next, other));
  press(vk_tab);  // round to the first dialog again
  EXPECT_EQ(focus(), std::make_pair(d_, left_));
  press(vk_up);  // and backward over the start
  EXPECT_EQ(focus(), std::make_pair(next, other));
}

TEST_F(Keys, TheFocusSearchEndsWhenNothingCanHoldTheFocus) {
  // Only the title line stays enabled, and it cannot hold the focus. A search without an end
  // condition would hang here instead of failing an expectation.
  for (const int32_t e : {right_, left_, below_}) app().setenabled(d_, e, 0);
  press(vk_tab);
  EXPECT_EQ(app().kbfocus, 0);
  press(vk_up);
  EXPECT_EQ(app().kbfocus, 0);
  // setfocus on an element that cannot hold it looks backward for one.
  app().setenabled(d_, left_, 1);
  // below_ and right_ are still disabled, so the backward search passes both and stops at left_.
  app().setfocus(d_, below_);
  EXPECT_EQ(focus(), std::make_pair(d_, left_));
}

TEST_F(Keys, HoldingReturnActivatesTheFocusedElementOnce) {
  press(vk_tab);
  ASSERT_EQ(focus(), std::make_pair(d_, left_));
  EXPECT_EQ(activations(d_, left_), 0);  // the first key only brings the focus
  for (int i = 0; i < 5; ++i) down(vk_return);  // the key repeats while held
  EXPECT_EQ(activations(d_, left_), 1);
  // Ends the hold. Without it the next Return would count as another repeat and the total would
  // stay at 1.
  up(vk_return);
  press(vk_return);
  EXPECT_EQ(activations(d_, left_), 2);
  // Space does not activate.
  press(vk_space);
  EXPECT_EQ(activations(d_, left_), 2);
}

TEST_F(Keys, ReturnOnAFocusedListGoesToTheReturnHandler) {
  const int32_t list = app().addelement(et_listbox, 300, 150, "", 200, 128, 0.0f, 1.0f);
  std::vector<std::pair<int, int>> handled;
  app().setreturnkeyhandler([&](int d, int e) { handled.emplace_back(d, e); });
  app().setfocus(d_, list);
  // Set by hand so that Return acts on the list at once; the first key without keyboard focus
  // would only bring the focus.
  app().kbfocus = 1;
  press(vk_return);
  EXPECT_EQ(handled, (std::vector<std::pair<int, int>>{{d_, list}}));
  // For a list the handler takes the place of the activation, so the hook must not see the pair as
  // well.
  EXPECT_EQ(activations(d_, list), 0);
  // Any other element is pressed and activated as usual.
  app().setfocus(d_, right_);
  press(vk_return);
  EXPECT_EQ(handled.size(), 1u);
  EXPECT_EQ(activations(d_, right_), 1);
}

TEST_F(Keys, TheHookSeesEveryKeyFirstAndMaySwallowIt) {
  swallow_ = vk_tab;
  press(vk_tab);
  EXPECT_NE(std::find(hooks_.begin(), hooks_.end(), std::pair<int, int>{kHookKey, vk_tab}), hooks_.end());
  // The hook saw Tab, but keyhandled kept the framework from moving the focus.
  EXPECT_EQ(app().kbfocus, 0);
  swallow_ = -1;
  press(vk_tab);
  EXPECT_EQ(app().kbfocus, 1);
}

TEST_F(Keys, TypingTheFrameRateWordTogglesTheFrameRateLabel) {
  const int32_t overlay = app().createdialog(0, 0, 0, 0, 0, "", 0, 0, "", 0.0f);
  // The toggle finds its label through these two numbers, so both must be set before the word is
  // typed.
  app().appopt.di_overlay = overlay;
  app().appopt.i_fpslabel = app().addelementdefault(et_textline, 692, 29, "FPS:0");
  // Starts hidden, so the first word must really change the label and not just leave it visible.
  app().setvisible(overlay, app().appopt.i_fpslabel, 0);
  const auto shown = [&] { return app().element(overlay, app().appopt.i_fpslabel).visible; };
  for (const char c : std::string("ZEQ")) press(c);
  EXPECT_EQ(app().appopt.showfps, 1);
  EXPECT_EQ(shown(), 1);
  // Z and E match, then X breaks the run, so the final Q completes nothing.
  for (const char c : std::string("XZEXQ")) press(c);  // not in a row
  EXPECT_EQ(app().appopt.showfps, 1);
  // A stray key in front does no harm: the last three keys are what count.
  for (const char c : std::string("AZEQ")) press(c);
  EXPECT_EQ(app().appopt.showfps, 0);
  EXPECT_EQ(shown(), 0);
}

TEST_F(Keys, TheFrameRateWordIsASettingOfTheUserFolder) {
  // The word is written in small letters but compared in capitals, as the keys arrive, so fps1
  // becomes FPS1. It replaces the default word, which is why ZEQ has no effect below.
  writeuser("registry.txt", "tempdir=/tmp\nfpsword=fps1\n");
  EXPECT_EQ(app().fpsword(), "FPS1");
  for (const char c : std::string("ZEQ")) press(c);
  EXPECT_EQ(app().appopt.showfps, 0);
  for (const char c : std::string("FPS1")) press(c);
  EXPECT_EQ(app().appopt.showfps, 1);
}

TEST_F(Keys, DeveloperKeysActOnlyInDebugModeWithShift) {
  TKVXOptions& o = app().appopt;
  // Shift without debug mode changes nothing; further down, Q in debug mode but without Shift
  // changes nothing either. Both conditions are needed.
  press('1', platform::kShift);
  press('Q', platform::kShift);
  EXPECT_EQ(o.showfps, 0);
  EXPECT_FALSE(app().autoplayswitch());
  app().setdeveloperswitch(true);
  press('Q');
  EXPECT_FALSE(app().autoplayswitch());

  // Pairs each key with the option byte it flips, through a member pointer. The loop presses every
  // key twice, so each field is back at 0 for the checks that follow.
  const struct {
    int key;
    uint8_t TKVXOptions::*field;
  } toggles[] = {
      {'1', &TKVXOptions::showfps}, {'2', &TKVXOptions::wireframe}, {'4', &TKVXOptions::extra1},
      {'5', &TKVXOptions::extra2},  {'7', &TKVXOptions::extra3},    {'8', &TKVXOptions::lightoff},
      {'9', &TKVXOptions::extra4},  {'0', &TKVXOptions::extra5},    {'Q', &TKVXOptions::keeprunning},
  };
  for (const auto& t : toggles) {
    press(t.key, platform::kShift);
    EXPECT_EQ(o.*t.field, 1) << static_cast<char>(t.key);
    press(t.key, platform::kShift);
    EXPECT_EQ(o.*t.field, 0) << static_cast<char>(t.key);
  }
  // "3" takes the wireframe pass along; "6" cycles 0..3.
  press('3', platform::kShift);
  EXPECT_EQ(o.wireonly, 1);
  EXPECT_EQ(o.wireframe, 1);
  press('3', platform::kShift);
  EXPECT_EQ(o.wireframe, 0);
  std::string cycle;
  for (int i = 0; i < 5; ++i) {
    press('6', platform::kShift);
    cycle += std::to_string(o.cycle);
  }
  // Counting from 0, five presses give 1, 2, 3, then 0 after the wrap, then 1.
  EXPECT_EQ(cycle, "12301");
  // The autoplay and fast-run switches.
  press('Q', platform::kShift);
  EXPECT_TRUE(app().autoplayswitch());
  EXPECT_FALSE(app().fastrunswitch());
  // Q has now been pressed an even number of times with Shift in debug mode (twice in the table,
  // twice here). As a toggle it is back at off, so the autoplay seen after S comes from S.
  press('Q', platform::kShift);
  press('S', platform::kShift);
  EXPECT_TRUE(app().fastrunswitch());
  EXPECT_TRUE(app().autoplayswitch());
  press('S', platform::kShift);
  EXPECT_FALSE(app().fastrunswitch());
  EXPECT_FALSE(app().autoplayswitch());
  press('D', platform::kShift);
  EXPECT_TRUE(app().fastrunswitch());
  // D also turns on extra3, the same field that key 7 toggles in the table.
  EXPECT_EQ(o.extra3, 1);
  press('W', platform::kShift);
  EXPECT_EQ(o.keeprunning2, 1);
  EXPECT_TRUE(app().autoplayswitch());
  // Space pauses the slots, with or without Shift.
  press(vk_space);
  EXPECT_EQ(app().rotationpause, 1);
  press(vk_space, platform::kShift);
  EXPECT_EQ(app().rotationpause, 0);
}

TEST_F(Keys, TheSettingsKeyOpensAndClosesTheSettingsDialogInDebugMode) {
  const int32_t settings = app().createdialog(50, 50, 700, 500, 1, "h", 0, 0, "", 1.0f);
  // The settings key finds its dialog through this number.
  app().appopt.di_kvxopt = settings;
  press(vk_settings, platform::kShift);
  EXPECT_FALSE(app().dialog(settings).visible);
  app().setdeveloperswitch(true);
  press(vk_settings, platform::kShift);
  EXPECT_TRUE(app().dialog(settings).visible);
  EXPECT_EQ(app().curdialog, settings);
  press(vk_settings, platform::kShift);
  EXPECT_FALSE(app().dialog(settings).visible);
  // Closing hands the current dialog back to d_, which SetUp opened before it.
  EXPECT_EQ(app().curdialog, d_);
}

TEST_F(Keys, ATextFieldTakesTypedTextAndEditingKeysAndKeepsLeftAndRight) {
  const int32_t field = app().addelement(et_textfield, 10, 150, "", 200, 0, 20.0f, 1.0f);
  const TKVXDialog& dlg = app().dialog(d_);
  // A reference, so f.active below reads the element's present state after each event.
  const TKVXElement& f = app().element(d_, field);
  app().formmousedown(1, 0, dlg.x + f.x + 5, dlg.y + f.y + 5);
  app().formmouseup(1, 0, dlg.x + f.x + 5, dlg.y + f.y + 5);
  ASSERT_EQ(f.active, 1);
  // The text goes to the field that the click made active. Back leaves "Spiele"; Home and Delete
  // leave "piele"; Right puts the caret behind the p, where the next byte goes in.
  type("Spieler");
  press(vk_back);
  EXPECT_EQ(app().getcaptionraw(d_, field), "Spiele");
  press(vk_home);
  press(vk_delete);
  press(vk_right);
  type("\xE4");
  // The i ends the hex escape. A following letter from a to f would be read as part of it.
  EXPECT_EQ(app().getcaptionraw(d_, field), "p\xE4iele");
  // Left and Right stayed in the field; Tab ends the editing and moves the focus.
  EXPECT_EQ(app().kbfocus, 0);
  press(vk_tab);
  EXPECT_EQ(f.active, 0);
  EXPECT_EQ(app().kbfocus, 1);
}

TEST_F(Keys, APointerMoveTellsTheApplicationOfInput) {
  int inputs = 0;
  app().oninput = [&] { ++inputs; };
  platform::Event ev;
  ev.kind = platform::EventKind::MouseMove;
  // The event carries no position; the move alone must report input, exactly once.
  glneighbours::appmessage(app(), ev);
  EXPECT_EQ(inputs, 1);
}

TEST_F(Keys, LeavingAFullScreenDisplayMinimisesTheWindow) {
  int minimised = 0, paused = 0, resumed = 0, forced = 0;
  app().windowops.minimize = [&] { ++minimised; };
  app().pausemusic = [&] { ++paused; };
  app().resumemusic = [&] { ++resumed; };
  app().forceresume = [&] { ++forced; };
  app().appactive = 0;
  glneighbours::appdeactivate(app());
  EXPECT_EQ(minimised, 0);  // a window stays where it is
  // Marks the display as switched to full screen, the one difference from the first deactivation.
  app().switched = 1;
  glneighbours::appdeactivate(app());
  EXPECT_EQ(minimised, 1);
  EXPECT_EQ(app().minimisedbyframework, 1);
  // The minimize callback here only counts, so the minimise and restore calls that would follow
  // are made by hand, in that order.
  glneighbours::appminimize(app());
  EXPECT_EQ(paused, 1);
  glneighbours::apprestore(app());
  EXPECT_EQ(forced, 1);
  // Restoring must clear the flag, or the framework would still treat the window as minimised by
  // itself.
  EXPECT_EQ(app().minimisedbyframework, 0);
  app().appactive = 1;
  glneighbours::appactivate(app());
  EXPECT_EQ(resumed, 1);
  EXPECT_EQ(minimised, 1);
}

}  // namespace
