// Blackjack, 17 und 4 and War ("Krieg") in the edition with every game, in the real program
// on a real X display (run on Xvfb), driven only by pointer clicks at the places the
// screen report gives. Each game starts from its main-menu button in a program of its own,
// and seat 1 plays by clicks to the first result list: in Blackjack and 17 und 4 the bet is
// raised with the bet panel's amount button and placed, then cards are taken or refused; in
// War every prompt is answered. War is played with its jokers, each of which starts a war:
// the three wars that win a game come in about half the battles, and the joker's war is
// played through as well. Screenshots go to the build folder ("chipgames_*.png").
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>

#include "tests/shell/window/screen.h"

namespace {

using windowtest::Element;
using windowtest::Screen;
using windowtest::ingame;

struct Case {
  const char* button;  // the main menu's button
  const char* shot;    // the screenshots' name part
  bool bets;           // the game asks for a bet
  bool quick;          // the quickest card motions (else the first speeds, as a player finds them)
  const char* tick;    // a check box of the option dialog ticked before the start, or none
};

// The in-game dialog's amount buttons: elements 30..33 (small step up, down, large up, down).
constexpr int amountup = 30;



class ChipGames : public ::testing::TestWithParam<Case> {};

TEST_P(ChipGames, SeatOnePlaysByClicksFromTheMainMenuToTheFirstResultList) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "needs an X display: ctest runs this test on an Xvfb server of its own";
  const Case& c = GetParam();
  windowtest::EditionRun run(std::string("chipgames_") + c.shot, std::chrono::minutes(20));
  if (c.quick) run.display(windowtest::quickdisplay());
  if (c.tick) run.choose({windowtest::Choice{c.tick, "", false, true}});
  ASSERT_TRUE(run.started()) << run.failure;
  const auto screenshot = [&](const std::string& name) { run.screenshot(name); };
  bool raised = false;
  int lists = 0, bets = 0, raises = 0, answers = 0;
  std::string betcaption, raisedcaption;
  std::string& failure = run.failure;
  while (lists == 0 && run.going()) {
    const std::optional<Screen> maybe = run.next();
    if (!maybe) continue;
    const Screen& s = *maybe;
    const auto act = [&](const Element& e) { run.act(s, e); };
    if (run.box(s) || run.menus(s, c.button)) continue;
    if (s.shows(s.results) && s.cur == s.results) {
      if (!windowtest::resultbutton(s)) continue;
      screenshot("results");
      ++lists;
      continue;
    }
    if (!s.shows(s.ingame)) continue;
    if (c.bets) {
      if (auto bet = ingame(s, "Einsatz")) {
        // The bet: once raised by the amount button (its caption follows), then placed.
        if (!raised) {
          if (auto up = s.find(s.ingame, amountup)) {
            betcaption = bet->caption;
            screenshot("bet");
            act(*up);
            raised = true;
            ++raises;
            continue;
          }
        }
        if (raised && raisedcaption.empty()) raisedcaption = bet->caption;
        screenshot("betraised");
        act(*bet);
        ++bets;
        raised = false;
        continue;
      }
    }
    if (auto e = windowtest::answer(s)) {
      screenshot(answers < 3 ? "table" : "table_later");
      act(*e);
      ++answers;
    }
  }
  if (!failure.empty()) screenshot("timeout");
  ASSERT_TRUE(failure.empty()) << failure;
  EXPECT_EQ(lists, 1);
  EXPECT_GE(answers, 1);
  if (c.bets) {
    EXPECT_GE(bets, 1);
    EXPECT_GE(raises, 1) << "the amount button was offered";
    EXPECT_NE(betcaption, raisedcaption) << "the bet button carries the raised bet";
  }
}

INSTANTIATE_TEST_SUITE_P(Window, ChipGames,
                         ::testing::Values(Case{"Blackjack", "blackjack", true, false, nullptr},
                                           Case{"17 und 4", "17und4", true, true, nullptr},
                                           Case{"Krieg", "war", false, true, "Automatischer Krieg bei einer Jokerkarte"}),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.shot); });

}  // namespace
