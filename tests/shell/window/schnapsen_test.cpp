// Schnapsen in the edition with every game, in the real program on a real X display (run
// on Xvfb), driven only by pointer clicks at the places the screen report gives: the
// main menu's button starts the game, the option dialog's "Starten" the match, and the human
// seat plays each card by pointing at it (the computer searches ahead from the pointed card)
// and clicking, until the first result list shows (or a later one, until a card was played
// from under a resting pointer). While the talon is open every card may be
// played: where the pointer still rests where the last card was clicked, the card laid there
// by the next deal is clicked without a move. Screenshots go to the build folder
// ("schnapsen_*.png").
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "tests/shell/window/screen.h"

namespace {

using windowtest::Screen;

TEST(SchnapsenWindow, TheMainMenuStartsSchnapsenAndTheHumanPlaysToTheResultList) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "needs an X display: ctest runs this test on an Xvfb server of its own";
  windowtest::EditionRun run("schnapsen", std::chrono::minutes(20));
  ASSERT_TRUE(run.started()) << run.failure;
  run.hand.aimrest = true;
  bool sixtysix = false, closed = false;
  int results = 0, turns = 0;
  // A deal whose talon the computer closes, or whose hand never lies under the pointer's
  // spot again, gives no chance of a resting click: the test then plays on into the next
  // deal, four result lists at the most.
  while ((results == 0 || (run.hand.resting == 0 && results < 4)) && run.going()) {
    const std::optional<Screen> maybe = run.next();
    if (!maybe) continue;
    const Screen& s = *maybe;
    // Both variants have their buttons enabled.
    if (s.mode == 0 && s.shows(s.hauptmenu)) sixtysix = s.find(s.hauptmenu, "Sechsundsechzig").has_value();
    if (run.box(s) || run.menus(s, "Schnapsen")) continue;
    if (s.shows(s.results) && s.cur == s.results) {
      const std::optional<windowtest::Element> button = windowtest::resultbutton(s);
      if (!button) continue;
      run.screenshot("results");
      ++results;
      if (run.hand.resting == 0 && results < 4) run.act(s, *button);
      continue;
    }
    if (windowtest::HandPlayer::turn(s)) {
      ++turns;
      run.screenshot(turns < 3 ? "table" : "table_later");
      // The talon with the trump card across under it; once a card was played from under a
      // resting pointer, seat 1 closes the talon by its button, and the trump card lies face
      // up on it.
      run.screenshot(closed ? "talon_closed" : "talon");
      if (!closed && run.hand.resting >= 1) {
        for (const windowtest::Element& e : s.elements)
          if (e.dialog == s.ingame && e.caption.find("sperren") != std::string::npos) {
            run.act(s, e);
            closed = true;
            break;
          }
        if (closed) continue;
      }
      run.hand.step(s, run.pace);
    }
  }
  ASSERT_TRUE(run.failure.empty()) << run.failure;
  EXPECT_TRUE(sixtysix);
  EXPECT_GE(results, 1);
  EXPECT_GE(run.hand.played, 1) << "the human seat played by clicks";
  // Two clicks in a row without a move of the pointer, the second playing the card that the
  // deal laid under it.
  EXPECT_GE(run.hand.resting, 1) << "no card was played from under a resting pointer";
  EXPECT_EQ(run.hand.missed, 0) << "a card under the resting pointer was not picked";
  // Closing is offered only when seat 1 leads again before the deal ends.
  RecordProperty("closed", closed ? 1 : 0);
}

}  // namespace
