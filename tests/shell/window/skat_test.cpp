// Skat in the edition with every game, in the real program on a real X display (run under
// xvfb-run), driven only by pointer clicks at the places the screen report gives: the main
// menu's button starts the game, the option dialog's "Starten" the match; the human seat bids
// and holds, takes the skat, lays two cards away by clicking them, declares Grand and plays
// its cards by clicks until the first result list shows (outbid by a computer seat, it
// defends and plays its cards). Screenshots go to the build folder
// ("skat_*.png").
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <set>
#include <string>

#include "platform/sys/files.h"
#include "tests/shell/window/screen.h"
#include "tests/support/picture.h"

namespace {

using windowtest::Element;
using windowtest::Screen;
using windowtest::click;
using windowtest::grab;

bool has(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// The action menu's button whose caption holds `part`.
std::optional<Element> ingame(const Screen& s, const char* part) {
  for (const Element& e : s.elements)
    if (e.dialog == s.ingame && (e.type == 0 || e.type == 10) && has(e.caption, part)) return e;
  return std::nullopt;
}

bool clickable(const Screen& s) {
  for (const windowtest::HandCard& c : s.cards)
    if (c.allowed && c.px >= 0) return true;
  return false;
}

TEST(SkatWindow, TheMainMenuStartsSkatAndTheHumanDeclaresAndPlaysToTheResultList) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "needs an X display: ctest runs this test under xvfb-run";
  testsupport::TempDir home;
  const std::string settings = home.path() + "/.local/share/ROVIVUD274";
  ASSERT_TRUE(sys::make_dirs(settings));
  ASSERT_TRUE(sys::write_file_atomic(settings + "/registry.txt", "edition=18\n"));
  const std::string dump = home.file("screen.txt"), shots = sys::program_folder() + "../";
  windowtest::Program program(home.path(), dump);
  ASSERT_TRUE(program.started());

  std::set<std::string> shot;
  const auto screenshot = [&](const std::string& name) {
    if (shot.count(name)) return;
    shot.insert(name);
    if (auto pic = grab(home.file("grab.bmp"))) testsupport::write_png(shots + "skat_" + name + ".png", *pic);
  };
  windowtest::Pace pace;
  windowtest::HandPlayer hand;
  bool started = false;
  int results = 0, bids = 0, grand = 0, discards = 0, buttons = 0;
  std::string failure;
  const auto start = std::chrono::steady_clock::now();
  while (results == 0) {
    if (program.ended()) {
      failure = "the program ended";
      break;
    }
    if (std::chrono::steady_clock::now() - start > std::chrono::minutes(20)) {
      failure = "no result list in time";
      break;
    }
    const std::optional<Screen> maybe = windowtest::nextscreen(dump, pace);
    if (!maybe) continue;
    const Screen& s = *maybe;
    hand.look(pace);
    const auto act = [&](const Element& e) {
      click(e);
      pace.acted(s);
    };
    if (s.box) {
      if (auto b = windowtest::boxbutton(s)) act(*b);
      continue;
    }
    if (s.mode == 0) {
      if (started) continue;
      if (s.shows(s.hauptmenu) && s.cur == s.hauptmenu) {
        screenshot("mainmenu");
        if (auto b = s.find(s.hauptmenu, "Skat")) {
          act(*b);
        } else {
          failure = "no enabled button for Skat";
          break;
        }
      } else if (s.shows(s.gamemenu) && s.cur == s.gamemenu) {
        if (auto e = s.find(s.gamemenu, "Neues Spiel")) act(*e);
      } else if (s.shows(s.neuesspiel) && s.cur == s.neuesspiel) {
        if (auto e = s.find(s.neuesspiel, "Einzelspiel")) act(*e);
      } else if (s.shows(s.gameoptions) && s.cur == s.gameoptions) {
        screenshot("options");
        if (auto go = s.find(s.gameoptions, "Starten")) {
          act(*go);
          started = true;
        }
      }
      continue;
    }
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
