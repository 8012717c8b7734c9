// Hearts, Go Fish ("Quartett") and Old Maid ("Schwarzer Peter") in the edition with every
// game, in the real program on a real X display (run on Xvfb with
// SDL_VIDEODRIVER=x11), driven only by pointer clicks of the X server's test extension at the
// places the screen report gives. Each game is started from its main-menu button in a
// program of its own and seat 1 is played by clicks to the first result list: in Hearts
// three cards are marked and passed and cards are played; in Go Fish a card is chosen and a seat asked for
// its rank, cards handed over and drawn; in Old Maid pairs are laid down and cards drawn from
// the seat before (on to a later game's result list when seat 1 had no turn to draw).
// Screenshots go to the build folder ("cardgames_*.png").
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "tests/shell/window/screen.h"

namespace {

using windowtest::Element;
using windowtest::Screen;
using windowtest::ingame;
using windowtest::click;
using windowtest::movepointer;
using windowtest::xdo;

enum class Game { hearts, gofish, oldmaid };

struct Case {
  Game game;
  const char* button;  // the main menu's button
  const char* shot;    // the screenshots' name part
};

// What seat 1 did by clicks in one game.
struct Played {
  int lists = 0;          // result lists seen
  int cards = 0;          // cards played from the hand
  int marks = 0;          // Hearts: cards marked for passing
  int passes = 0;         // Hearts: the pass button pressed
  int passoff = 0;        // Hearts: screens with fewer than three cards marked, the pass
                          // button shown disabled and the prompt to choose three cards over it
  int asks = 0;           // Go Fish: a seat asked for a rank
  int draws = 0;          // Old Maid: cards drawn from another seat; Go Fish: from the stock
  int gives = 0;          // Go Fish: cards handed over to the seat that asked
  int pairs = 0;          // Old Maid: pairs laid down
  int buttons = 0;        // other answers by button
};

bool has(const std::string& caption, const char* part) { return caption.find(part) != std::string::npos; }


// Moves the pointer onto the hand card `index` of the report, or clicks when the table input
// names it as hovered. True when it clicked.
bool pickcard(const Screen& s, const windowtest::HandCard& c, windowtest::Pace& pace) {
  if (s.hover == c.index) {
    xdo("click 1");
    pace.acted(s);
    return true;
  }
  const bool there = s.left + s.pointerx == c.px && s.top + s.pointery == c.py;
  movepointer(c.px + (there ? 2 : 0), c.py + (there ? 2 : 0));
  pace.acted(s);
  return false;
}

// The action dialog's element with `part` in its caption, shown but not to be pressed.
std::optional<Element> ingameoff(const Screen& s, const char* part) {
  for (const Element& e : s.disabled)
    if (e.dialog == s.ingame && has(e.caption, part)) return e;
  return std::nullopt;
}

std::vector<windowtest::HandCard> clickable(const Screen& s) {
  std::vector<windowtest::HandCard> out;
  for (const windowtest::HandCard& c : s.cards)
    if (c.allowed && c.px >= 0) out.push_back(c);
  return out;
}

class CardGames : public ::testing::TestWithParam<Case> {};

TEST_P(CardGames, SeatOnePlaysByClicksFromTheMainMenuToTheFirstResultList) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "needs an X display: ctest runs this test on an Xvfb server of its own";
  const Case& c = GetParam();
  windowtest::EditionRun run(std::string("cardgames_") + c.shot, std::chrono::minutes(25));
  run.display(windowtest::quickdisplay());
  ASSERT_TRUE(run.started()) << run.failure;
  const auto screenshot = [&](const std::string& name) { run.screenshot(name); };
  windowtest::Pace& pace = run.pace;
  windowtest::HandPlayer& hand = run.hand;

  bool choseask = false, passpending = false, inlist = false, more = true;
  size_t nextmark = 0;
  Played p;
  while (more && run.going()) {
    const std::optional<Screen> maybe = run.next();
    if (!maybe) continue;
    const Screen& s = *maybe;
    const auto act = [&](const Element& e) { run.act(s, e); };
    if (run.box(s) || run.menus(s, c.button)) continue;

    if (s.shows(s.results) && s.cur == s.results) {
      const std::optional<Element> button = windowtest::resultbutton(s);
      if (!button) continue;
      if (!inlist) {
        screenshot("results");
        ++p.lists;
        inlist = true;
      }
      // In Old Maid seat 1 may hold no card any more before its first turn to draw: the seat
      // after it, which draws from it, draws again after each pair it lays. The next game of
      // the match gives it its turn (three games, the match's button leading on).
      more = c.game == Game::oldmaid && p.draws == 0 && p.lists < 3 && button->caption == "Weiter";
      if (more) act(*button);
      continue;
    }
    inlist = false;
    if (passpending) {
      // The first screen after the pass: the cards on their way or arrived.
      screenshot("passed");
      passpending = false;
    }
    const bool mine = s.onturn == 1 && s.allowcard && s.astatus == 1;

    const std::optional<Element> pass = ingame(s, "geben");
    const std::optional<Element> passoff = ingameoff(s, "geben");
    if (c.game == Game::hearts && mine && (pass || passoff)) {
      // Passing: three cards marked one by one, the button pressed once it takes them.
      if (nextmark < 3 && passoff && !pass && has(s.body, "Bitte drei Karten")) ++p.passoff;
      if (nextmark >= 3) {
        if (!pass) continue;  // the last mark not shown yet
        screenshot("marked");
        act(*pass);
        ++p.passes;
        passpending = true;
        nextmark = 0;
        continue;
      }
      const std::vector<windowtest::HandCard> cards = clickable(s);
      if (cards.empty()) continue;
      if (pickcard(s, cards[nextmark % cards.size()], pace)) {
        ++nextmark;
        ++p.marks;
      }
      continue;
    }
    if (c.game == Game::gofish && mine) {
      if (auto ask = ingame(s, "Frage ")) {
        // A card of the rank first, then the seat asked.
        if (!choseask) {
          const std::vector<windowtest::HandCard> cards = clickable(s);
          if (!cards.empty() && pickcard(s, cards[size_t(p.asks) % cards.size()], pace)) choseask = true;
          continue;
        }
        screenshot("ask");
        act(*ask);
        choseask = false;
        ++p.asks;
        continue;
      }
    }
    if (c.game == Game::oldmaid && mine && !s.seatcards.empty()) {
      const windowtest::SeatCard& t = s.seatcards.front();
      if (s.hover == t.index) {
        screenshot("draw");
        xdo("click 1");
        ++p.draws;
      } else {
        // A pointer that already stands there is not picked again: it goes two pixels aside.
        const bool there = s.left + s.pointerx == t.px && s.top + s.pointery == t.py;
        movepointer(t.px + (there ? 2 : 0), t.py + (there ? 2 : 0));
      }
      pace.acted(s);
      continue;
    }
    if (c.game != Game::oldmaid && windowtest::HandPlayer::turn(s) && !clickable(s).empty() && !s.shows(s.ingame)) {
      screenshot("table");
      const int before = hand.played;
      hand.step(s, pace);
      p.cards += hand.played - before;
      continue;
    }
    if (s.shows(s.ingame)) {
      if (auto e = windowtest::answer(s)) {
        if (c.game == Game::oldmaid && has(e->caption, "ablegen")) {
          screenshot("pair");
          ++p.pairs;
        } else if (c.game == Game::gofish && has(e->caption, "ziehen")) {
          screenshot("draw");
          ++p.draws;
        } else if (c.game == Game::gofish && has(e->caption, "abgeben")) {
          screenshot("give");
          ++p.gives;
        } else {
          ++p.buttons;
        }
        act(*e);
        continue;
      }
    }
    if (windowtest::HandPlayer::turn(s) && c.game != Game::oldmaid) {
      const int before = hand.played;
      hand.step(s, pace);
      p.cards += hand.played - before;
    }
  }
  if (!run.failure.empty()) screenshot("timeout");
  ASSERT_TRUE(run.failure.empty()) << run.failure;
  if (c.game == Game::oldmaid) {
    EXPECT_GE(p.lists, 1);
  } else {
    EXPECT_EQ(p.lists, 1);
  }
  switch (c.game) {
    case Game::hearts:
      EXPECT_GE(p.passes, 1);
      EXPECT_GE(p.passoff, 1) << "the pass button was never seen disabled with the prompt before three marks";
      EXPECT_GE(p.marks, 3);
      EXPECT_GE(p.cards, 1);
      break;
    case Game::gofish:
      EXPECT_GE(p.asks, 1);
      EXPECT_GE(p.draws, 1);
      break;
    case Game::oldmaid:
      EXPECT_GE(p.draws, 1) << "seat 1 drew in none of " << p.lists << " games";
      EXPECT_GE(p.pairs, 1);
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(Window, CardGames,
                         ::testing::Values(Case{Game::hearts, "Hearts", "hearts"}, Case{Game::gofish, "Quartett", "gofish"},
                                           Case{Game::oldmaid, "Schwarzer Peter", "oldmaid"}),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.shot); });

}  // namespace
