// Blackjack, 17 und 4 and War ("Krieg") in the edition with every game, in the real program
// on a real X display (run under xvfb-run), driven only by pointer clicks at the places the
// screen report gives. Each game starts from its main-menu button in a program of its own,
// and seat 1 plays by clicks to the first result list: in Blackjack and 17 und 4 the bet is
// raised with the bet panel's amount button and placed, then cards are taken or refused; in
// War every prompt is answered. Screenshots go to the build folder ("chipgames_*.png").
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>

#include "platform/sys/files.h"
#include "tests/shell/window/screen.h"
#include "tests/support/picture.h"
#include "tests/support/tempdir.h"

namespace {

using windowtest::Element;
using windowtest::Screen;
using windowtest::click;
using windowtest::grab;

struct Case {
  const char* button;  // the main menu's button
  const char* shot;    // the screenshots' name part
  bool bets;           // the game asks for a bet
};

// The in-game dialog's amount buttons: elements 30..33 (small step up, down, large up, down).
constexpr int amountup = 30;

bool has(const std::string& caption, const char* part) { return caption.find(part) != std::string::npos; }

std::optional<Element> ingame(const Screen& s, const char* part) {
  for (const Element& e : s.elements)
    if (e.dialog == s.ingame && has(e.caption, part)) return e;
  return std::nullopt;
}

class ChipGames : public ::testing::TestWithParam<Case> {};

TEST_P(ChipGames, SeatOnePlaysByClicksFromTheMainMenuToTheFirstResultList) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "needs an X display: ctest runs this test under xvfb-run";
  const Case& c = GetParam();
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
    if (auto pic = grab(home.file("grab.bmp"))) testsupport::write_png(shots + "chipgames_" + c.shot + "_" + name + ".png", *pic);
  };

  bool started = false, raised = false;
  int lists = 0, bets = 0, raises = 0, answers = 0;
  std::string betcaption, raisedcaption;
  windowtest::Pace pace;
  std::string failure;
  const auto start = std::chrono::steady_clock::now();
  while (lists == 0) {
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
        if (auto b = s.find(s.hauptmenu, c.button)) {
          act(*b);
        } else {
          failure = std::string("no enabled button ") + c.button;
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
                         ::testing::Values(Case{"Blackjack", "blackjack", true}, Case{"17 und 4", "17und4", true},
                                           Case{"Krieg", "war", false}),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.shot); });

}  // namespace
