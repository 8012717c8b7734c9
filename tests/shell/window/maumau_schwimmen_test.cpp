// Mau Mau and Schwimmen in the edition with every game, in the real program on a real X
// display (run on Xvfb with SDL_VIDEODRIVER=x11), driven only by pointer clicks of the
// X server's test extension at the places the screen report gives. Each game is started from
// its main-menu button in a program of its own and seat 1 is played by clicks until a result
// list shows after seat 1 did all a player does there: in Mau Mau cards played, cards drawn
// from the stock, a suit wished after an 8 and the last card announced; in Schwimmen the
// dealer's choice, a card swapped with the middle, a pass and a knock. Screenshots go to the
// build folder ("maumau_*.png", "schwimmen_*.png").
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/shell/window/screen.h"

namespace {

using windowtest::Element;
using windowtest::Screen;
using windowtest::click;
using windowtest::movepointer;
using windowtest::xdo;

bool has(const std::string& caption, const char* part) { return caption.find(part) != std::string::npos; }

// An enabled button of the action dialog whose caption holds `part`.
std::optional<Element> ingame(const Screen& s, const char* part) { return windowtest::ingame(s, part, true); }

bool mine(const Screen& s) { return s.onturn == 1 && s.astatus == 1; }

// The first card of pile `stack` that a click takes now.
std::optional<windowtest::SeatCard> pilecard(const Screen& s, int stack) {
  for (const windowtest::SeatCard& c : s.pilecards)
    if (c.stack == stack) return c;
  return std::nullopt;
}

// Takes a pile card: the pointer goes onto it, and once the program saw it there, the click.
// The pointer then leaves the piles for the wall above the table: while it rests on a pile
// the card under it keeps its hover lift, and the rules' wait for the drawn card's arrival
// ends only once no card moves. True when it clicked.
bool takepile(const Screen& s, const windowtest::SeatCard& c, windowtest::Pace& pace) {
  const bool there = s.left + s.pointerx == c.px && s.top + s.pointery == c.py;
  if (there) {
    xdo("click 1");
    movepointer(s.left + s.width / 2, s.top + 30);
  } else {
    movepointer(c.px, c.py);
  }
  pace.acted(s);
  return there;
}

// One game's driver: what seat 1 does on a table screen (no menu, no box, no result list);
// true when it acted. `done` says whether seat 1 has done all the test asks for.
struct Driver {
  const char* button;  // the main menu's button
  const char* shot;    // the screenshots' name part
  std::function<bool(const Screen&, windowtest::Pace&, const std::function<void(const std::string&)>&)> table;
  std::function<bool()> done;
  std::vector<windowtest::Choice> choices;  // made on the option dialog
  bool quick = true;  // the quickest card motions (else the first speeds, as a player finds them)
};

// Starts the game of `d` from the main menu of the edition with every game and drives it
// until a result list shows once seat 1 has done everything (or `maxlists` lists showed).
// Returns the number of result lists seen; a failure text in `failure`.
int play(const Driver& d, int maxlists, std::string& failure) {
  windowtest::EditionRun run(d.shot, std::chrono::minutes(25));
  if (d.quick) run.display(windowtest::quickdisplay());
  run.choose(d.choices);
  const std::function<void(const std::string&)> screenshot = [&](const std::string& name) { run.screenshot(name); };
  bool inlist = false;
  int lists = 0;
  while (run.going()) {
    const std::optional<Screen> maybe = run.next();
    if (!maybe) continue;
    const Screen& s = *maybe;
    if (run.box(s) || run.menus(s, d.button)) continue;
    if (s.shows(s.results) && s.cur == s.results) {
      auto next = windowtest::resultbutton(s);
      if (!next) continue;
      if (!inlist) {
        ++lists;
        screenshot("results" + std::to_string(lists));
        inlist = true;
      }
      if (d.done() || lists >= maxlists) break;
      // Not all done yet: on to the next game of the match.
      run.act(s, *next);
      continue;
    }
    inlist = false;
    if (d.table(s, run.pace, screenshot)) continue;
  }
  failure = run.failure;
  if (failure.empty() && !run.started()) failure = "the program did not start";
  if (failure.empty() && lists == 0) failure = "the program ended";
  if (!failure.empty()) screenshot("timeout");
  return lists;
}

// --- Mau Mau ------------------------------------------------------------------------------

struct MauMauPlayed {
  int cards = 0, draws = 0, wishes = 0, announced = 0, buttons = 0;
};

Driver maumau(MauMauPlayed& p, windowtest::HandPlayer& hand) {
  Driver d;
  d.button = "Mau Mau";
  d.shot = "maumau";
  d.done = [&p] { return p.cards >= 1 && p.draws >= 1 && p.wishes >= 1 && p.announced >= 1; };
  // Two seats and three cards each: short games, in which seat 1 soon holds its last cards
  // (a game of four seats with five cards each ran on for many minutes now and then, while
  // seat 1's hand grew to sixteen cards).
  d.choices = {{"Spielerzahl", "2 Spieler"}, {"Startkarten", "3 Karten"}};
  d.table = [&p, &hand](const Screen& s, windowtest::Pace& pace, const auto& screenshot) {
    hand.look(pace);
    if (!mine(s)) return false;
    const auto press = [&](const Element& e, int& count, const std::string& name) {
      screenshot(name);
      click(e);
      pace.acted(s);
      ++count;
      return true;
    };
    // The last card first, while the button offers it; then a wished suit after an 8.
    if (auto e = ingame(s, "Letzte Karte")) return press(*e, p.announced, "announce");
    for (const char* suit : {"Kreuz", "Pik", "Herz", "Karo"})
      if (auto e = ingame(s, suit)) return press(*e, p.wishes, "wish");
    if (s.allowcard && windowtest::HandPlayer::turn(s)) {
      bool playable = false;
      for (const windowtest::HandCard& c : s.cards) playable = playable || (c.allowed && c.px >= 0);
      if (playable) {
        screenshot(p.cards < 3 ? "table" : "table_later");
        const int before = hand.played;
        hand.step(s, pace);
        p.cards += hand.played - before;
        return true;
      }
    }
    if (auto stock = pilecard(s, 11)) {
      if (takepile(s, *stock, pace)) {
        screenshot("draw");
        ++p.draws;
      }
      return true;
    }
    // A penalty to take (its marks on the panel), a pass, or going on.
    if (auto e = windowtest::answer(s))
      return press(*e, p.buttons, has(e->caption, "Strafe") || has(e->caption, "Aussetzen") ? "penalty" : "button");
    return false;
  };
  return d;
}

TEST(MauMauWindow, SeatOnePlaysDrawsWishesAndAnnouncesByClicksToAResultList) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "needs an X display: ctest runs this test on an Xvfb server of its own";
  MauMauPlayed p;
  windowtest::HandPlayer hand;
  std::string failure;
  const int lists = play(maumau(p, hand), 12, failure);
  ASSERT_TRUE(failure.empty()) << failure;
  EXPECT_GE(lists, 1);
  EXPECT_GE(p.cards, 1);
  EXPECT_GE(p.draws, 1);
  EXPECT_GE(p.wishes, 1) << "no 8 played by seat 1 in " << lists << " games";
  EXPECT_GE(p.announced, 1) << "no last card announced by seat 1 in " << lists << " games";
}

// --- Schwimmen ----------------------------------------------------------------------------

struct SchwimmenPlayed {
  int choices = 0, swaps = 0, taken = 0, passes = 0, knocks = 0;
  bool swapping = false;  // a card given, the middle's card still to take
};

Driver schwimmen(SchwimmenPlayed& p) {
  Driver d;
  d.button = "Schwimmen";
  d.shot = "schwimmen";
  d.quick = false;
  d.done = [&p] { return p.taken >= 1 && p.passes >= 1 && p.knocks >= 1; };
  d.table = [&p](const Screen& s, windowtest::Pace& pace, const auto& screenshot) {
    // The panel after seat 1's knock and its passes: the knock mark, the pass marks.
    if (p.knocks > 0) screenshot("knocked");
    if (p.passes > 0 && p.knocks == 0) screenshot("passed");
    if (!mine(s)) return false;
    const auto press = [&](const Element& e, int& count, const std::string& name) {
      screenshot(name);
      click(e);
      pace.acted(s);
      ++count;
      return true;
    };
    // The dealer's choice: new cards the first time, the own hand after.
    if (auto fresh = ingame(s, "Neue Karten")) {
      auto keep = ingame(s, "Behalten");
      return press(p.choices == 0 || !keep ? *fresh : *keep, p.choices, "choice");
    }
    // The middle's card for the one given.
    if (auto mid = pilecard(s, 12); mid && p.swapping) {
      if (takepile(s, *mid, pace)) {
        screenshot("take");
        ++p.taken;
        p.swapping = false;
      }
      return true;
    }
    const std::optional<Element> pass = ingame(s, "Schieben");
    if (!pass) return false;
    // A turn: swap a card first, then pass, then knock; once all is done, pass.
    if (p.taken == 0 && !p.swapping) {
      for (const windowtest::HandCard& c : s.cards) {
        if (c.px < 0) continue;
        if (s.hover == c.index) {
          screenshot("give");
          xdo("click 1");
          p.swapping = true;
          ++p.swaps;
        } else {
          movepointer(c.px, c.py);
        }
        pace.acted(s);
        return true;
      }
    }
    if (p.passes > 0 && p.knocks == 0)
      if (auto knock = ingame(s, "Klopfen")) return press(*knock, p.knocks, "knock");
    return press(*pass, p.passes, "pass");
  };
  return d;
}

TEST(SchwimmenWindow, SeatOneChoosesSwapsKnocksAndPassesByClicksToAResultList) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "needs an X display: ctest runs this test on an Xvfb server of its own";
  SchwimmenPlayed p;
  std::string failure;
  const int lists = play(schwimmen(p), 8, failure);
  ASSERT_TRUE(failure.empty()) << failure;
  EXPECT_GE(lists, 1);
  EXPECT_GE(p.swaps, 1);
  EXPECT_GE(p.taken, 1) << "a card given to the middle and one taken from it";
  EXPECT_GE(p.knocks, 1);
  EXPECT_GE(p.passes, 1);
}

}  // namespace
