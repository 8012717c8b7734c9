// The window tests' pace, without a display: when two screen reports count as the same
// screen (settled) and when an action counts as answered. A card held up under the pointer
// sways there by design; its few pixels from frame to frame must not keep the screen from
// settling, and nothing else may pass for it.
#include <gtest/gtest.h>

#include <string>

#include "tests/shell/window/screen.h"

namespace {

using windowtest::alike;

// A report of seat 1's meld question with three cards, the pointer on card 2: `two` is card
// 2's line after its index.
std::string report(long frame, const std::string& two, int hover = 2) {
  return "frame " + std::to_string(frame) +
         "\n"
         "window 0 0 1280 720 1\n"
         "state 1 4 1 7 1 3\n"
         "hand 3 1 1 " + std::to_string(hover) +
         "\n"
         "pointer 640 640\n"
         "fading 0\n"
         "card 1 1 560 650 520 560 620 720 3 1 0 0\n"
         "card 2 " + two +
         "\n"
         "card 3 1 720 650 680 560 780 720 5 2 0 0\n"
         "pilecard 11 20 300 300 0 0 0 0 0\n"
         "el 7 3 10 0 0 500 100 600 130 Auslegen\n";
}

// Reads the report as the test does and offers it to the pace.
bool ready(windowtest::Pace& pace, const std::string& text) {
  windowtest::Screen s;
  s.frame = std::stol(text.substr(6));
  s.body = text.substr(text.find('\n') + 1);
  return pace.ready(s);
}

TEST(WindowPace, AScreenWhoseHeldCardSwaysSettles) {
  // Card 2 held up under the pointer (sway 1): its corners and pick point move by a few
  // pixels from frame to frame, at every frame.
  windowtest::Pace pace;
  EXPECT_FALSE(ready(pace, report(10, "1 640 600 600 520 700 680 4 3 0 1")));
  EXPECT_TRUE(ready(pace, report(11, "1 643 601 604 521 703 682 4 3 0 1")));
  EXPECT_TRUE(ready(pace, report(12, "1 637 599 597 519 698 679 4 3 0 1")));
  // The same report without a new frame is not yet a settled screen.
  EXPECT_FALSE(ready(pace, report(12, "1 637 599 597 519 698 679 4 3 0 1")));
}

TEST(WindowPace, WhatAPlayerWouldSeeStillKeepsTheScreenUnsettled) {
  const std::string held = "1 640 600 600 520 700 680 4 3 0 1";
  struct Case {
    const char* what;
    std::string two;
    int hover;
  };
  const Case cases[] = {
      {"a card that is not held up moves a pixel", "1 640 600 600 520 700 681 4 3 0 0", 2},
      {"the held card lifted out of its sway", "1 640 600 600 520 700 680 4 3 0 0", 2},
      {"the held card moved by a fifth of its height", "1 640 568 600 488 700 648 4 3 0 1", 2},
      {"the held card selected", "1 640 600 600 520 700 680 4 3 1 1", 2},
      {"the held card no longer allowed", "0 -1 -1 600 520 700 680 4 3 0 1", 2},
      {"another card under the same place", "1 640 600 600 520 700 680 5 3 0 1", 2},
      {"the pointer's card no longer hovered", held, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(alike(report(1, held), report(2, c.two, c.hover)));
    windowtest::Pace pace;
    ready(pace, report(1, held));
    EXPECT_FALSE(ready(pace, report(2, c.two, c.hover)));
  }
  // A swaying pile card's point moves a little, not far.
  const std::string base = report(1, held);
  std::string pile = base;
  pile.replace(pile.find("pilecard 11 20 300 300 0 0 0 0 0"), 32, "pilecard 11 20 304 302 0 0 0 0 1");
  std::string swaying = base;
  swaying.replace(swaying.find("pilecard 11 20 300 300 0 0 0 0 0"), 32, "pilecard 11 20 300 300 0 0 0 0 1");
  EXPECT_TRUE(alike(swaying, pile));
  EXPECT_FALSE(alike(base, pile));
  std::string far = base;
  far.replace(far.find("pilecard 11 20 300 300 0 0 0 0 0"), 32, "pilecard 11 20 340 300 0 0 0 0 1");
  EXPECT_FALSE(alike(swaying, far));
}

TEST(WindowPace, AnActionIsAnsweredOnlyByAChangeBeyondTheSway) {
  windowtest::Pace pace(std::chrono::milliseconds(0));
  const std::string held = "1 640 600 600 520 700 680 4 3 0 1";
  ready(pace, report(1, held));
  ASSERT_TRUE(ready(pace, report(2, held)));
  windowtest::Screen acted;
  acted.body = report(2, held).substr(report(2, held).find('\n') + 1);
  pace.acted(acted);
  // Only the sway moved: no answer (with no patience left, offered as unanswered).
  ready(pace, report(3, "1 642 601 602 521 702 681 4 3 0 1"));
  EXPECT_TRUE(ready(pace, report(4, "1 642 601 602 521 702 681 4 3 0 1")));
  EXPECT_TRUE(pace.unanswered());
  // The card selected: answered.
  pace.acted(acted);
  ready(pace, report(5, "1 642 601 602 521 702 681 4 3 1 0"));
  EXPECT_TRUE(ready(pace, report(6, "1 642 601 602 521 702 681 4 3 1 0")));
  EXPECT_FALSE(pace.unanswered());
}

}  // namespace
