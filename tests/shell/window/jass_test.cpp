// Jass in the edition with every game, in the real program on a real X display (run on
// Xvfb), driven only by pointer clicks at the places the screen report gives: the main
// menu's button starts the game, the option dialog's "Starten" the match; seat 1 chooses a
// mode when asked, declares a Weis when one is offered and plays its cards, round after
// round until it has chosen a mode (the seat before the dealer chooses, and the deal moves
// one seat a round, so at most four rounds), each round ending on its score sheet. Screenshots go to the build folder
// ("jass_*.png").
#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>

#include "tests/shell/window/screen.h"

namespace {

using windowtest::Element;
using windowtest::Screen;

// A Weis button's caption is its value ("!20", "!50", ...).
bool weiscaption(const std::string& caption) {
  const size_t first = caption.find_first_not_of("! ");
  return first != std::string::npos && std::isdigit(static_cast<unsigned char>(caption[first])) != 0;
}

// The first button the action menu offers for the question whose whole width lies in the
// window, leaving aside its "Weiter" (which would leave the rest of the round to the
// computer).
std::optional<Element> offered(const Screen& s) {
  for (const Element& e : s.elements)
    if (e.dialog == s.ingame && (e.type == 0 || e.type == 10) && !e.caption.empty() &&
        e.caption.find("Weiter") == std::string::npos && e.x0 >= s.left && e.x1 <= s.left + s.width)
      return e;
  return std::nullopt;
}

TEST(JassWindow, TheMainMenuStartsJassAndSeatOnePlaysByClicksToTheScoreSheet) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "needs an X display: ctest runs this test on an Xvfb server of its own";
  windowtest::EditionRun run("jass", std::chrono::minutes(25));
  run.display(windowtest::quickdisplay());
  ASSERT_TRUE(run.started()) << run.failure;
  const auto screenshot = [&](const std::string& name) { run.screenshot(name); };
  windowtest::Pace& pace = run.pace;
  windowtest::HandPlayer& hand = run.hand;
  int sheets = 0, modes = 0, weis = 0, buttons = 0;
  std::string& failure = run.failure;
  while ((sheets == 0 || (modes == 0 && sheets < 4)) && run.going()) {
    const std::optional<Screen> maybe = run.next();
    if (!maybe) continue;
    const Screen& s = *maybe;
    const auto act = [&](const Element& e) { run.act(s, e); };
    if (run.box(s) || run.menus(s, "Jass")) continue;
    if (s.shows(s.results) && s.cur == s.results) {
      const std::optional<Element> on = windowtest::resultbutton(s);
      if (!on) continue;
      screenshot("scoresheet");
      ++sheets;
      if (modes == 0 && sheets < 4) act(*on);
      continue;
    }
    // A question of seat 1 by buttons: the mode (the first offered), a Weis (the highest), or
    // the Weis winner's further Weis; a card is played by a click on the hand.
    if (s.onturn == 1 && s.shows(s.ingame)) {
      if (const std::optional<Element> e = offered(s)) {
        const bool mode = s.phase == 7, declare = weiscaption(e->caption);
        // The Weis winner shows further Weis by buttons only, ending with "Kein Weis mehr".
        bool showing = false;
        for (const Element& b : s.elements)
          showing = showing || (b.dialog == s.ingame && b.caption.find("Kein Weis mehr") != std::string::npos);
        if (mode || declare || showing || !windowtest::HandPlayer::turn(s)) {
          screenshot(mode ? "mode" : declare ? "weis" : "show");
          ++(mode ? modes : declare ? weis : buttons);
          if (buttons > 40) {
            failure = "the questions by buttons do not end";
            break;
          }
          act(*e);
          continue;
        }
      }
    }
    if (windowtest::HandPlayer::turn(s)) {
      screenshot(hand.played < 2 ? "table" : "table_later");
      hand.step(s, pace);
    }
  }
  if (!failure.empty()) screenshot("timeout");
  ASSERT_TRUE(failure.empty()) << failure;
  EXPECT_GE(sheets, 1);
  EXPECT_GE(modes, 1) << "seat 1 chose a mode by a click";
  // Seat 1's cards went by clicks: nothing else plays them, as the test never leaves the round
  // to the computer ("Weiter"). The count misses a card whose answer came after the pace's
  // patience (taken for a refused click), one or two a round on a loaded machine: the test
  // asks for more than half of each round's nine cards.
  EXPECT_GE(hand.played, 5 * sheets) << "seat 1 played its cards by clicks";
  // A Weis is offered only to some hands: what was offered was declared.
  RecordProperty("modes", modes);
  RecordProperty("weis", weis);
  RecordProperty("buttons", buttons);
}

}  // namespace
