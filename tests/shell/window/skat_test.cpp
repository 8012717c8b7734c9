// Skat in the edition with every game, in the real program on a real X display (run on
// Xvfb), driven only by pointer clicks at the places the screen report gives: the main
// menu's button starts the game, the option dialog's "Starten" the match; the human seat bids
// and holds, takes the skat, lays two cards away by clicking them, declares Grand and plays
// its cards by clicks until the first result list shows (outbid by a computer seat, it
// defends and plays its cards). Screenshots go to the build folder
// ("skat_*.png").
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "tests/shell/window/screen.h"

namespace {

using windowtest::Element;
using windowtest::Screen;

bool has(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// The action menu's button whose caption holds `part`.
std::optional<Element> ingame(const Screen& s, const char* part) { return windowtest::ingame(s, part, true); }

bool clickable(const Screen& s) {
  for (const windowtest::HandCard& c : s.cards)
    if (c.allowed && c.px >= 0) return true;
  return false;
}

TEST(SkatWindow, TheMainMenuStartsSkatAndTheHumanDeclaresAndPlaysToTheResultList) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "needs an X display: ctest runs this test on an Xvfb server of its own";
  windowtest::EditionRun run("skat", std::chrono::minutes(20));
  ASSERT_TRUE(run.started()) << run.failure;
  const auto screenshot = [&](const std::string& name) { run.screenshot(name); };
  windowtest::Pace& pace = run.pace;
  windowtest::HandPlayer& hand = run.hand;
  int results = 0, bids = 0, grand = 0, discards = 0, buttons = 0;
  std::string& failure = run.failure;
  while (results == 0 && run.going()) {
    const std::optional<Screen> maybe = run.next();
    if (!maybe) continue;
    const Screen& s = *maybe;
    const auto act = [&](const Element& e) { run.act(s, e); };
    if (run.box(s) || run.menus(s, "Skat")) continue;
    if (s.shows(s.results) && s.cur == s.results) {
      if (!windowtest::resultbutton(s)) continue;
      screenshot("results");
      ++results;
      continue;
    }
    if (s.shows(s.ingame)) {
      // The game: Grand. Every other question: its first button (bid, hold, take the skat,
      // done, nothing announced).
      std::optional<Element> e = ingame(s, "Grand");
      if (e) {
        screenshot("declare");
        discards = hand.played;
        ++grand;
      } else {
        e = windowtest::answer(s);
        if (e && (has(e->caption, "Reizen") || has(e->caption, "Halten"))) {
          screenshot("bid");
          ++bids;
        }
      }
      if (e) {
        ++buttons;
        act(*e);
        continue;
      }
    }
    if (windowtest::HandPlayer::turn(s) && clickable(s)) {
      screenshot(grand == 0 ? "discard" : hand.played - discards < 3 ? "table" : "table_later");
      hand.step(s, pace);
    }
  }
  if (!failure.empty()) screenshot("timeout");
  ASSERT_TRUE(failure.empty()) << failure;
  EXPECT_EQ(results, 1);
  EXPECT_GE(bids, 1) << "the human bid or held";
  EXPECT_EQ(hand.missed, 0) << "a card under the resting pointer was not picked";
  if (grand == 0) {
    // A computer seat won the bidding (the first button may not always bid on): the
    // human defended and played its cards by clicks.
    EXPECT_GE(hand.played, 1) << "cards played to tricks by clicks";
    return;
  }
  EXPECT_EQ(grand, 1) << "the human declared Grand";
  EXPECT_EQ(discards, 2) << "two cards laid into the skat by clicks";
  EXPECT_GE(hand.played - discards, 1) << "cards played to tricks by clicks";
}

}  // namespace
