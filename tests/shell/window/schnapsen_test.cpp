// Schnapsen in the edition with every game, in the real program on a real X display (run
// under xvfb-run), driven only by pointer clicks at the places the screen report gives: the
// main menu's button starts the game, the option dialog's "Starten" the match, and the human
// seat plays each card by pointing at it (the computer searches ahead from the pointed card)
// and clicking, until the first result list shows. Screenshots go to the build folder
// ("schnapsen_*.png").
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

TEST(SchnapsenWindow, TheMainMenuStartsSchnapsenAndTheHumanPlaysToTheResultList) {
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
    if (auto pic = grab(home.file("grab.bmp"))) testsupport::write_png(shots + "schnapsen_" + name + ".png", *pic);
  };
  windowtest::Pace pace;
  windowtest::HandPlayer hand;
  bool started = false, sixtysix = false, closed = false;
  int results = 0, turns = 0;
  std::string failure;
  const auto start = std::chrono::steady_clock::now();
  while (!program.ended() && results == 0) {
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
      if (s.shows(s.hauptmenu) && s.cur == s.hauptmenu && !started) {
        screenshot("mainmenu");
        // Both variants have their buttons enabled.
        sixtysix = s.find(s.hauptmenu, "Sechsundsechzig").has_value();
        if (auto b = s.find(s.hauptmenu, "Schnapsen")) act(*b);
        else failure = "no enabled button for Schnapsen";
        if (!failure.empty()) break;
        continue;
      }
      if (s.shows(s.gameoptions) && s.cur == s.gameoptions) {
        screenshot("options");
        if (auto go = s.find(s.gameoptions, "Starten")) {
          act(*go);
          started = true;
        }
        continue;
      }
      if (s.shows(s.neuesspiel) && s.cur == s.neuesspiel) {
        if (auto e = s.find(s.neuesspiel, "Einzelspiel")) act(*e);
        continue;
      }
      if (s.shows(s.gamemenu) && s.cur == s.gamemenu) {
        if (auto e = s.find(s.gamemenu, "Neues Spiel")) act(*e);
        continue;
      }
      continue;
    }
    if (s.shows(s.results) && s.cur == s.results) {
      screenshot("results");
      ++results;
      continue;
    }
    if (windowtest::HandPlayer::turn(s)) {
      ++turns;
      screenshot(turns < 3 ? "table" : "table_later");
      // The talon with the trump card across under it; after the first trick seat 1 closes
      // the talon by its button, and the trump card lies face up on it.
      screenshot(closed ? "talon_closed" : "talon");
      if (!closed && hand.played >= 1) {
        for (const Element& e : s.elements)
          if (e.dialog == s.ingame && e.caption.find("sperren") != std::string::npos) {
            act(e);
            closed = true;
            break;
          }
        if (closed) continue;
      }
      hand.step(s, pace);
    }
  }
  ASSERT_TRUE(failure.empty()) << failure;
  EXPECT_TRUE(sixtysix);
  EXPECT_GE(results, 1);
  EXPECT_GE(hand.played, 1) << "the human seat played by clicks";
  // Closing is offered only when seat 1 leads again before the deal ends.
  RecordProperty("closed", closed ? 1 : 0);
}

}  // namespace
