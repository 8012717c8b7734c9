// Keys pressed on a real X display (run on Xvfb with SDL_VIDEODRIVER=x11) reach the
// program the way a player's keys do: through the X server, SDL's key events and the
// window's key mapping. The program runs in developer mode; a Schafkopf game is started by
// clicks, then F1 opens the hint of the running question, a typed developer word answers in
// a message box, Escape opens the game's menu and the developer panel's test save is
// clicked. What the program shows is read from its screen report (ROVI_SCREEN_DUMP);
// screenshots go to the build folder ("windowkeys_*.png").
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/sys/files.h"
#include "tests/shell/window/screen.h"
#include "tests/support/tempdir.h"

namespace {

using windowtest::Element;
using windowtest::Screen;

TEST(WindowKeys, HelpKeyEscapeAndTypedWordsReachTheProgramThroughTheWindow) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "needs an X display: ctest runs this test on an Xvfb server of its own";
  windowtest::Session run({"--developer"});
  const testsupport::TempDir& home = run.home;
  const std::string& dump = run.dump;
  const std::string& shots = run.shots;
  windowtest::Program& program = run.program;
  ASSERT_TRUE(program.started());

  enum Stage { kMenu, kQuestion, kHelp, kMenuKey, kBack, kWord, kSave, kDone };
  Stage stage = kMenu, shownstage = kDone;
  std::string hint, box, savebox, failure;
  bool autohint = false, questionbesidehint = false, questionback = false, helpbuttonafter = true, panelshown = false;
  // The program's answer to each click or key shows before the next one (see Pace).
  windowtest::Pace pace;

  const auto screenshot = [&](const std::string& name) {
    if (auto pic = windowtest::grab(home.file("grab.bmp")))
      testsupport::write_png(shots + "windowkeys_" + name + ".png", *pic);
  };
  const auto start = std::chrono::steady_clock::now();
  while (stage != kDone && !program.ended()) {
    if (std::chrono::steady_clock::now() - start > std::chrono::minutes(12)) {
      failure = "timed out";
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const std::optional<Screen> maybe = windowtest::readscreen(dump);
    if (!maybe || !pace.ready(*maybe)) continue;
    const Screen& s = *maybe;
    const auto act = [&](const Element& e) {
      windowtest::click(e);
      pace.acted(s);
    };
    // Keys go to the window under the pointer (Xvfb has no window manager to give focus).
    const auto key = [&](const std::string& keys) {
      windowtest::movepointer(s.left + s.width / 2, s.top + s.height / 2);
      windowtest::xdo("key --delay 60 " + keys);
      pace.acted(s);
    };

    const auto answerbox = [&] {
      for (const Element& e : s.elements)
        if (e.dialog == s.msg && (e.type == 0 || e.type == 10) && e.caption.rfind("!", 0) == 0) {
          act(e);
          return;
        }
    };
    // A notice on the way to the first question (a slow machine's warning) is answered.
    if (s.box && stage <= kQuestion) {
      answerbox();
      continue;
    }

    if (stage != shownstage) {
      std::fprintf(stderr, "stage %d after %.1f s\n", int(stage),
                   std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
      shownstage = stage;
    }
    switch (stage) {
      case kMenu:
        panelshown = panelshown || s.shows(s.infopanel);
        if (s.mode == 1) {
          stage = kQuestion;
        } else if (s.shows(s.options)) {
          if (auto go = s.find(s.options, "Starten")) act(*go);
        } else if (s.shows(s.neuesspiel)) {
          if (auto e = s.find(s.neuesspiel, "Einzelspiel")) act(*e);
        } else if (s.shows(s.gamemenu)) {
          if (auto e = s.find(s.gamemenu, "Neues Spiel")) act(*e);
        }
        break;
      case kQuestion:
        // The first question of the game shows its hint at once (a display option the
        // settings start with); the hint's close button leaves the toolbar's help button.
        if (s.shows(s.ingame) && s.shows(s.helppanel)) {
          autohint = true;
          for (const Element& e : s.elements)
            if (e.dialog == s.helppanel && e.type == 10) act(e);
        } else if (s.shows(s.ingame) && s.find(s.firstpanel, s.helpbtn)) {
          screenshot("question");
          key("F1");
          stage = kHelp;
        }
        break;
      case kHelp:
        if (s.shows(s.helppanel)) {
          if (auto text = s.find(s.helppanel, s.helptext)) hint = text->caption;
          questionbesidehint = s.shows(s.ingame) && s.cur == s.ingame;
          helpbuttonafter = s.find(s.firstpanel, s.helpbtn).has_value();
          screenshot("help");
          // A developer word, typed in lower case as a player types it (Shift is a key of
          // its own and would stand between the letters).
          key("p r a w l 1 2");
          stage = kWord;
        }
        break;
      case kWord:
        if (s.box) {
          if (box.empty()) {
            box = s.boxtext;
            screenshot("word");
          }
          answerbox();
        } else if (!box.empty()) {
          key("Escape");
          stage = kMenuKey;
        }
        break;
      case kMenuKey:
        if (s.shows(s.spielmenu) && s.cur == s.spielmenu) {
          screenshot("menu");
          if (auto back = s.find(s.spielmenu, "Weiterspielen")) act(*back);
          stage = kBack;
        }
        break;
      case kBack:
        // Back at the table: the developer panel's test save.
        if (!s.shows(s.spielmenu)) {
          questionback = s.shows(s.ingame) && s.cur == s.ingame;
          if (auto save = s.find(s.infopanel, "Save")) act(*save);
          stage = kSave;
        }
        break;
      case kSave:
        if (s.box) {
          savebox = s.boxtext;
          screenshot("save");
          stage = kDone;
        }
        break;
      case kDone:
        break;
    }
  }
  if (!failure.empty()) {
    screenshot("timeout");
    if (auto last = sys::read_file(dump)) std::fprintf(stderr, "%s", last->c_str());
  }
  ASSERT_TRUE(failure.empty()) << failure << " at stage " << stage;
  EXPECT_TRUE(panelshown) << "developer mode shows its panel beside the game menu";
  EXPECT_TRUE(autohint) << "the question's hint shows by itself";
  // F1 opened the hint of the question and took the help button away while it shows.
  EXPECT_FALSE(hint.empty());
  EXPECT_NE(hint, "0");
  EXPECT_FALSE(helpbuttonafter);
  // The question stays the dialog a click answers: beside the hint, and after the menu.
  EXPECT_TRUE(questionbesidehint);
  EXPECT_TRUE(questionback);
  // "PRAWL" with seat 1 and card class 2: the chance that the seat holds none, as a number.
  char* end = nullptr;
  const double chance = std::strtod(box.c_str(), &end);
  EXPECT_TRUE(!box.empty() && end && *end == '\0') << box;
  EXPECT_GE(chance, 0.0);
  EXPECT_LE(chance, 1.0);
  EXPECT_NE(savebox.find("Spiel gespeichert in "), std::string::npos) << savebox;
}

}  // namespace
