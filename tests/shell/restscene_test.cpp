// The table scene's side of the resting frame: what counts as moving by itself (then every
// frame is drawn) and what the scene's fingerprint sees (a change draws the next frame).
#include <gtest/gtest.h>

#include <functional>

#include "core/central.h"
#include "core/controller.h"
#include "core/glu.h"
#include "core/k12container.h"
#include "core/outside.h"
#include "framework/korvex.h"
#include "framework/kvxrest.h"
#include "shell/glapp.h"
#include "tableview/cardmotion.h"
#include "tableview/tableview.h"
#include "tests/support/world.h"
#include "tableview/viewstate.h"

namespace {

// Checks four questions the program asks about the table scene between frames: whether it moves by
// itself, whether its fingerprint changed, which frame rate it wants and how long a resting frame
// may sleep. The fixture builds a small still table in global state, with two fakes standing in
// for the chip stacks and the last-trick panel. The table-driven tests call SetUp and TearDown
// themselves around each row, so a row changes one thing on a fresh table and cannot affect the
// next. The framework calls both once more around the whole test, which is why those tests end
// with an extra SetUp.
class RestScene : public testing::Test {
 protected:
  // Runs many times on one fixture object, so the fakes' fields are put back here by hand: their
  // initializers apply only when the fixture is constructed.
  void SetUp() override {
    testsupport::resetworld();
    glu::tableview_reset_for_test();
    chips.moving = false;
    central::install(&chips);
    trick.alpha = 0.0f;
    central::install(&trick);
    central::screenmode() = 1;  // a game runs
    glu::stacks()[1].anz = 3;
    for (int b = 1; b <= 3; ++b) {
      // Three different cards at x 100, 200 and 300, with first fields 2, 3 and 4.
      glu::stacks()[1].slot[b].card = typen::TCard{uint8_t(b + 1), 1, 0};
      glu::stacks()[1].slot[b].pos.x = float(100 * b);
    }
    glu::stacks()[12].anz = 1;
    glu::stacks()[12].slot[1].card = typen::TCard{7, 2, 0};
  }
  void TearDown() override {
    testsupport::resetworld();
    glu::tableview_reset_for_test();
    // The fakes are members of the fixture and end with it, so the pointers given in SetUp are
    // replaced here. The cast selects the overload, since a bare nullptr would fit both
    // interfaces.
    central::install(static_cast<central::IChips*>(nullptr));
    central::install(static_cast<central::IView*>(nullptr));
  }
  // The chip stacks: a chip in motion or not.
  class Chips : public central::NoChips {
   public:
    bool moving = false;
    bool chipsmoving() override { return moving; }
  } chips;
  // The last-trick panel at the fade level of the case.
  class LastTrick : public central::NoView {
   public:
    float alpha = 0.0f;
    float lasttrickalpha() override { return alpha; }
  } trick;
  // Lives for a whole test and is not renewed by SetUp; a switch a row sets on it has to be turned
  // off in the loop.
  korvex::TKVXApplication app;
};

TEST_F(RestScene, MotionQueryAnswersForEverythingThatMovesByItself) {
  // The baseline: if the untouched table already counted as moving, the rows below would prove
  // nothing.
  ASSERT_FALSE(Unit1::scenemoving(app)) << "a table waiting for the player";
  struct Case {
    const char* what;
    std::function<void(korvex::TKVXApplication&)> change;
  };
  const Case moving[] = {
      {"the title screen's tumbling cards", [](korvex::TKVXApplication&) { central::screenmode() = 0; }},
      {"a queued card move", [](korvex::TKVXApplication&) { glu::movecount() = 1; }},
      {"a finished move not yet reported", [](korvex::TKVXApplication&) { glu::tvs().finishedcount = 1; }},
      {"a card in flight", [](korvex::TKVXApplication&) { glu::stacks()[12].slot[1].motion.active = 1; }},
      {"a hand card lifted under the pointer",
       [](korvex::TKVXApplication&) {
         // A lift has its own motion kind, so this row makes sure that kind counts as movement
         // like a flight does.
         glu::stacks()[1].slot[2].motion.active = 1;
         glu::stacks()[1].slot[2].motion.kind = glu::mkLift;
       }},
      {"a stack gliding", [](korvex::TKVXApplication&) { glu::stacks()[11].stackmotion.active = 1; }},
      {"a meld opening", [](korvex::TKVXApplication&) { central::k12().layoffpending = 1; }},
      {"the last trick fading", [this](korvex::TKVXApplication&) { trick.alpha = 0.5f; }},
      {"chips moving", [this](korvex::TKVXApplication&) { chips.moving = true; }},
      {"the fast run", [](korvex::TKVXApplication& a) { a.setfastrunswitch(true); }},
  };
  for (const Case& c : moving) {
    SetUp();
    c.change(app);
    EXPECT_TRUE(Unit1::scenemoving(app)) << c.what;
    // The fast run is the last row; left on, it would reach the still-table check after the loop.
    app.setfastrunswitch(false);
    TearDown();
  }
  SetUp();
  // A card beyond the stack's count is no card of the table; the last trick fully shown
  // stands still.
  glu::stacks()[1].slot[4].motion.active = 1;
  // The counterpart of the 0.5 row above: only a level between hidden (0) and full (1) is a fade.
  trick.alpha = 1.0f;
  EXPECT_FALSE(Unit1::scenemoving(app));
}

TEST_F(RestScene, FingerprintSeesTheCardsAndTheGameButNotTheClock) {
  struct Case {
    const char* what;
    std::function<void()> change;
    // False marks changes the fingerprint must ignore; if it followed the clock, no two frames
    // would match and resting would never happen.
    bool changes;
  };
  const Case cases[] = {
      {"a card played to the table",
       [] {
         // The hand drops from 3 cards to 2 and stack 12 grows from 1 to 2. Slot 3 of the hand
         // keeps its old card, but now lies beyond the count.
         glu::stacks()[1].anz = 2;
         glu::stacks()[12].anz = 2;
         glu::stacks()[12].slot[2].card = typen::TCard{4, 1, 0};
       },
       true},
      {"a card turned over", [] { glu::stacks()[12].slot[1].pos.turny = 180; }, true},
      {"a card moved", [] { glu::stacks()[1].slot[1].pos.y += 3; }, true},
      {"another card in a slot", [] { glu::stacks()[1].slot[3].card = typen::TCard{9, 3, 0}; }, true},
      {"the hovered hand card", [] { glu::hovercard() = 2; }, true},
      {"the seat on turn", [] { central::cg().gs.akspieler = 2; }, true},
      {"cards allowed", [] { central::cg().gs.allowcard = 1; }, true},
      {"the phase", [] { central::cg().gs.phase = 5; }, true},
      {"a score", [] { central::cg().gs.score[2] = 60; }, true},
      {"the game closed", [] { central::screenmode() = 0; }, true},
      {"the controller's clock", [] { central::cg().gs.elapsed += 500, central::cg().gs.laststep += 500; }, false},
      {"the controller's frame count", [] { ++central::cg().framecount; }, false},
      {"a slot beyond the stack's count", [] { glu::stacks()[1].slot[5].card = typen::TCard{9, 3, 0}; }, false},
  };
  for (const Case& c : cases) {
    SetUp();
    // Taken after SetUp, so both prints come from the same table and differ only by the row's
    // change.
    const uint64_t before = Unit1::sceneprint();
    c.change();
    EXPECT_EQ(Unit1::sceneprint() != before, c.changes) << c.what;
    TearDown();
  }
  SetUp();
}

// The title screen's cards ask for the lower rate; a game's table and the fast runs for the
// display's.
TEST_F(RestScene, OnlyTheTitleScreenAsksForItsOwnFrameRate) {
  EXPECT_EQ(Unit1::scenerate(app), 0) << "a game runs";
  central::screenmode() = 0;
  EXPECT_EQ(Unit1::scenerate(app), Unit1::kTitleFrameRate) << "the title screen";
  // The title screen is still on here, so the 0 shows that the fast run overrides the title's own
  // rate.
  app.setfastrunswitch(true);
  EXPECT_EQ(Unit1::scenerate(app), 0) << "the fast run";
  app.setfastrunswitch(false);
}

// A table that waits for the local player lets the resting frame sleep long; whatever goes on
// by itself keeps the framework's short step.
TEST_F(RestScene, OnlyATableWaitingForThePlayerRestsLong) {
  // Sets what the long rest needs from the game state: seat 1 on turn, a nonzero pending and seat
  // 1 played by a human (kind 0). Several rows below undo just one of these.
  const auto waiting = [] {
    central::TGameState& g = central::cg().gs;
    g.akspieler = 1;
    g.pending = 2;
    central::cg().seat[1].kind = 0;
  };
  waiting();
  EXPECT_EQ(Unit1::restwait(app), Unit1::kIdleStepMs) << "the table waits for the player";
  // The waiting state stays in place, so only the screen mode differs from the check before.
  central::screenmode() = 2;
  EXPECT_EQ(Unit1::restwait(app), Unit1::kIdleStepMs) << "the game paused behind the menu";
  struct Case {
    const char* what;
    std::function<void(korvex::TKVXApplication&)> change;
  };
  const Case busy[] = {
      {"the title screen", [](korvex::TKVXApplication&) { central::screenmode() = 0; }},
      {"a computer seat on turn", [](korvex::TKVXApplication&) { central::cg().gs.akspieler = 2; }},
      {"seat 1 played by the computer", [](korvex::TKVXApplication&) { central::cg().seat[1].kind = 1; }},
      {"the rules' step may run", [](korvex::TKVXApplication&) { central::cg().gs.pending = 0; }},
      {"a move queued",
       [](korvex::TKVXApplication&) { central::cg().postmove(central::mtbutton, 0, 10, nullptr, false); }},
      {"a speech bubble", [](korvex::TKVXApplication&) { central::cg().gs.bubbleactive = 1; }},
      {"speech playing", [](korvex::TKVXApplication&) { central::cg().gs.soundbusy = 1; }},
      {"a card motion watched", [](korvex::TKVXApplication&) { central::cg().gs.animwait = 1; }},
      {"the tutorial", [](korvex::TKVXApplication&) { central::cg().gs.tutorial = 1; }},
      {"the fast run", [](korvex::TKVXApplication& a) { a.setfastrunswitch(true); }},
  };
  for (const Case& c : busy) {
    SetUp();
    // Must come between SetUp and the row's change: rows such as seat 2 on turn overwrite a value
    // set here, and in the other order they would be undone.
    waiting();
    c.change(app);
    EXPECT_EQ(Unit1::restwait(app), korvex::kRestStepMs) << c.what;
    app.setfastrunswitch(false);
    TearDown();
  }
  SetUp();
}

}  // namespace
