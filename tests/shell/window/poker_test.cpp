// No Limit Poker in the edition with every game, in the real program on a real X display (run
// on Xvfb), driven only by pointer clicks at the places the screen report gives. The match
// starts from its main-menu button, and seat 1 plays its betting turns by clicks: first a
// raise, set higher with the raise panel's amount button (the raise button's caption
// follows), then a fold, a check or call, and from then on all-in.
// A result list follows every hand; the test plays on through them, all-in from the fourth
// move on, until the match is over and its last list ("Ende") leads back to the main menu.
// Screenshots go to the build folder ("poker_*.png"): the table during a hand, the raise
// panel, a hand's end, the lists and the main menu after the match.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/shell/window/screen.h"

namespace {

using windowtest::Element;
using windowtest::Screen;
using windowtest::ingame;

// The in-game dialog's amount buttons: elements 30..33 (small step up, down, large up, down).
constexpr int smallup = 30, largeup = 32;

// The raise or bet button of the betting menu ("Erhöhen ..." or "Setzen ...").
std::optional<Element> raisebutton(const Screen& s) {
  if (auto e = ingame(s, "Erh", true)) return e;
  return ingame(s, "Setzen ", true);
}

// The call or check button ("Mitgehen ..." or "Weiter").
std::optional<Element> callbutton(const Screen& s) {
  if (auto e = ingame(s, "Mitgehen", true)) return e;
  return ingame(s, "Weiter", true);
}

TEST(PokerWindow, SeatOneFoldsCallsRaisesByTheAmountButtonsAndGoesAllInToTheEndOfTheMatch) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "needs an X display: ctest runs this test on an Xvfb server of its own";
  windowtest::EditionRun run("poker", std::chrono::minutes(25));
  run.display(windowtest::quickdisplay());
  ASSERT_TRUE(run.started()) << run.failure;
  // The smallest start chips, blinds rising every seven hands and three seats at the table,
  // chosen on the option dialog, keep the match short (the report's texts are UTF-8).
  run.choose({{"Startguthaben", "2500 \xE2\x82\xAC"},
              {"Blinds erh\xC3\xB6hen", "Alle 7 Spiele"},
              {"Spielerzahl", "3 Spieler"}});
  std::string& failure = run.failure;
  int lists = 0, folds = 0, calls = 0, raises = 0, allins = 0, steps = 0, others = 0;
  std::string offered, raised;  // the raise button's caption before and after the amount button
  bool stepped = false, showdown = false, over = false, backinmenu = false;
  while (run.going()) {
    const std::optional<Screen> maybe = run.next();
    if (!maybe) continue;
    const Screen& s = *maybe;
    const auto act = [&](const Element& e) { run.act(s, e); };
    if (over && s.mode == 0 && s.shows(s.hauptmenu)) {
      run.screenshot("mainmenu_after");
      backinmenu = true;
      break;
    }
    if (run.box(s) || run.menus(s, "No Limit Poker")) continue;
    if (s.shows(s.results) && s.cur == s.results) {
      // The list after every hand leads on ("Weiter"), the last one back ("Ende").
      const std::optional<Element> next = windowtest::resultbutton(s);
      if (!next) continue;
      run.screenshot(lists == 0 ? "results" : next->caption == "Ende" ? "matchover" : "results_later");
      ++lists;
      over = next->caption == "Ende";
      act(*next);
      continue;
    }
    if (!s.shows(s.ingame)) continue;
    const std::optional<Element> fold = ingame(s, "Passen", true);
    if (!fold) {
      // Between the hands: the result of the hand with "Weiter".
      if (auto e = windowtest::answer(s)) {
        if (!showdown) run.screenshot("showdown");
        showdown = true;
        act(*e);
        ++others;
      }
      continue;
    }
    run.screenshot(steps == 0 ? "table" : "table_later");
    ++steps;
    if (raises == 0) {
      if (const std::optional<Element> r = raisebutton(s)) {
        if (!stepped) {
          std::optional<Element> up = s.find(s.ingame, largeup);
          if (!up) up = s.find(s.ingame, smallup);
          if (up) {
            offered = r->caption;
            run.screenshot("raisepanel");
            act(*up);
            stepped = true;
            continue;
          }
        }
        raised = r->caption;
        act(*r);
        ++raises;
        continue;
      }
    }
    // The fold comes before the call: a fold costs nothing more, while a call of a computer
    // seat's all-in may take every chip and end the match for seat 1 before its other moves.
    if (folds == 0) {
      act(*fold);
      ++folds;
      continue;
    }
    if (calls == 0) {
      // A check where the betting allows one, else a call.
      std::optional<Element> c = ingame(s, "Weiter", true);
      if (!c) c = callbutton(s);
      if (c) {
        act(*c);
        ++calls;
        continue;
      }
    }
    if (const std::optional<Element> a = ingame(s, "Alles setzen", true)) {
      act(*a);
      ++allins;
    } else if (const std::optional<Element> c = callbutton(s)) {
      act(*c);
    }
  }
  if (run.program().ended()) failure += "the program ended (status " + std::to_string(run.program().status()) + ")";
  if (!failure.empty()) run.screenshot("timeout");
  ASSERT_TRUE(failure.empty()) << failure;
  EXPECT_GE(lists, 1);
  EXPECT_TRUE(backinmenu) << "the match ended and led back to the main menu";
  EXPECT_EQ(raises, 1);
  EXPECT_TRUE(stepped) << "the raise panel offered an amount button";
  EXPECT_NE(offered, raised) << "the raise button carries the raised amount";
  EXPECT_GE(calls, 1);
  EXPECT_EQ(folds, 1);
  EXPECT_GE(allins, 1);
}

// The plates the screen report names a hand on: "plate seat shown named text", for another
// seat whose plate shows while the game says it names the seat's hand (its showdownlabel),
// but for a seat that won a hand the others left ("Gewinnt").
std::vector<std::string> namedplates(const Screen& s) {
  std::vector<std::string> out;
  std::istringstream in(s.body);
  for (std::string l; std::getline(in, l);) {
    std::istringstream w(l);
    std::string head;
    int seat = 0, shown = 0, named = 0;
    if (!(w >> head >> seat >> shown >> named) || head != "plate" || seat < 2 || !shown || !named) continue;
    std::string text;
    std::getline(w, text);
    if (text.size() > 1 && text.find("Gewinnt") == std::string::npos) out.push_back(std::to_string(seat) + ":" + text);
  }
  return out;
}

// Seat 1 checks or calls every turn until a hand reaches its showdown with another seat
// still in it: that seat's plate then names its hand, and the game says so.
TEST(PokerWindow, AHandPlayedToItsShowdownNamesTheHandOnTheOtherSeatsPlate) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "needs an X display: ctest runs this test on an Xvfb server of its own";
  windowtest::EditionRun run("pokershowdown", std::chrono::minutes(10));
  run.display(windowtest::quickdisplay());
  ASSERT_TRUE(run.started()) << run.failure;
  std::string& failure = run.failure;
  std::vector<std::string> named;
  while (run.going() && named.empty()) {
    const std::optional<Screen> maybe = run.next();
    if (!maybe) continue;
    const Screen& s = *maybe;
    if (run.box(s) || run.menus(s, "No Limit Poker")) continue;
    // A showdown names the hands still in it, while the hand's result shows.
    named = namedplates(s);
    if (!named.empty()) {
      run.screenshot("label");
      break;
    }
    if (s.shows(s.results) && s.cur == s.results) {
      if (const std::optional<Element> next = windowtest::resultbutton(s)) run.act(s, *next);
      continue;
    }
    if (!s.shows(s.ingame)) continue;
    if (!ingame(s, "Passen", true)) {
      if (auto e = windowtest::answer(s)) run.act(s, *e);
      continue;
    }
    if (const std::optional<Element> c = callbutton(s)) run.act(s, *c);
  }
  ASSERT_TRUE(failure.empty()) << failure;
  ASSERT_FALSE(named.empty()) << "no hand reached its showdown";
  // The plate carries the hand's name in parentheses after the chips ("Beni: 5025 €
  // (Flush (A))"), not the seat's action.
  for (const std::string& p : named) {
    EXPECT_NE(p.find(" ("), std::string::npos) << p;
    EXPECT_EQ(p.find("Passt"), std::string::npos) << p;
    EXPECT_EQ(p.find("Geht mit"), std::string::npos) << p;
  }
}

}  // namespace
