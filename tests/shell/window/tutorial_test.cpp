// The tutorial in the real program on a real X display (run on Xvfb), the way a
// newcomer takes it: from the game menu through "Extras" and "Einführung" into chapter I,
// "Weiter" clicked at every stop to the chapter's last one, then "Zurück" once, which brings
// back the text and the cards of the stop before. Schafkopf in its own edition, Doppelkopf
// in the edition of all games, chosen from its main menu. Screenshots of a stop with cards,
// the last stop and the stop brought back go to the build folder ("tutorial_*.png",
// "tutorial_dk_*.png").
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/shell/window/screen.h"
#include "tests/support/picture.h"

namespace {

using windowtest::Element;
using windowtest::Screen;
using windowtest::click;
using windowtest::grab;

constexpr int kTextLine = 1, kMenuButton = 0;

enum Stage { kMenu, kLesson, kBack, kDone };

// A stop of the lesson as the player saw it: the panel's text and the cards shown.
struct Stop {
  std::string text;
  int cards = 0;
};

// The first element whose caption begins with `prefix` (of that type, in that dialog). The
// report is UTF-8 and the test's literals are not: prefixes stay ASCII.
std::optional<Element> startingwith(const Screen& s, const std::string& prefix, int type = -1, int dialog = 0) {
  for (const Element& e : s.elements)
    if (e.caption.rfind(prefix, 0) == 0 && (type < 0 || e.type == type) && (dialog == 0 || e.dialog == dialog)) return e;
  return std::nullopt;
}

// What a lesson's test looks for: the program's parameters, the game's button in the main
// menu of all games (empty: the edition opens on the game's own menu), the beginnings of
// chapter I's first text and of its last, and the screenshots' prefix.
struct Lesson {
  std::vector<std::string> args;
  std::string game, first, last, shots;
};

struct TutorialRun {
  explicit TutorialRun(const Lesson& l) : lesson(l), run(l.args) {}
  Lesson lesson;
  windowtest::Session run;
  windowtest::Pace pace;
  Stage stage = kMenu;
  int panel = 0;
  std::vector<Stop> seen;
  Stop backat;
  bool cardshot = false;
  std::string failure;

  bool screenshot(const std::string& name) {
    auto pic = grab(run.home.file("grab.bmp"));
    if (pic) testsupport::write_png(run.shots + lesson.shots + name + ".png", *pic);
    return pic.has_value();
  }
  void act(const Screen& s, const Element& e) {
    click(e);
    pace.acted(s);
  }

  // The panel's text and its "Weiter", when the panel waits for the player.
  std::optional<Element> weiter(const Screen& s) const { return panel > 0 ? s.find(panel, "Weiter") : std::nullopt; }
  std::string text(const Screen& s) const {
    for (const Element& e : s.elements)
      if (e.dialog == panel && e.type == kTextLine) return e.caption;
    return {};
  }

  // The dialog that shows the lesson's first text; 0 while none does. The lesson counts as
  // begun once it shows, not when the chapter's button was clicked: a message that opens just
  // then takes the click, and the menu stays; offered again after the pace's patience, the
  // button is clicked once more.
  int firsttext(const Screen& s) const {
    for (const Element& e : s.elements)
      if (e.type == kTextLine && e.caption.rfind(lesson.first, 0) == 0) return e.dialog;
    return 0;
  }

  void menus(const Screen& s) {
    if (firsttext(s) != 0) {
      stage = kLesson;
      stops(s);
    } else if (auto chapter = startingwith(s, "I. ", kMenuButton)) {
      act(s, *chapter);
    } else if (auto intro = startingwith(s, "Einf", kMenuButton)) {
      act(s, *intro);
    } else if (s.shows(s.gamemenu)) {
      if (auto e = s.find(s.gamemenu, "Extras")) act(s, *e);
    } else if (!lesson.game.empty() && s.shows(s.hauptmenu)) {
      if (auto e = s.find(s.hauptmenu, lesson.game)) act(s, *e);
    }
  }

  void stops(const Screen& s) {
    if (panel == 0) panel = firsttext(s);
    const std::optional<Element> next = weiter(s);
    if (!next) return;
    const Stop now{text(s), s.handcount};
    if (stage == kBack) {
      if (now.text == seen.back().text) return;  // not yet gone back
      backat = now;
      screenshot("back");
      stage = kDone;
      return;
    }
    if (seen.empty() || seen.back().text != now.text) seen.push_back(now);
    if (!cardshot && now.cards >= 8) cardshot = screenshot("cards");
    if (now.text.rfind(lesson.last, 0) == 0) {
      screenshot("end");
      if (auto back = startingwith(s, "Zur", -1, panel)) {
        act(s, *back);
        stage = kBack;
      } else {
        failure = "the last stop of chapter I offers no \"Zurück\"";
      }
      return;
    }
    act(s, *next);
  }

  // The program rests while nothing on its screen changes, and its report then stays as it
  // was: a pointer moved by a pixel has it draw again.
  long lastframe = -1;
  std::chrono::steady_clock::time_point framesince = std::chrono::steady_clock::now();
  void wake(const Screen& s) {
    const auto now = std::chrono::steady_clock::now();
    if (s.frame != lastframe) {
      lastframe = s.frame;
      framesince = now;
    } else if (now - framesince > std::chrono::seconds(2)) {
      windowtest::xdo(std::string("mousemove_relative -- ") + ((s.frame & 1) ? "1 0" : "-1 0"));
      framesince = now;
    }
  }

  void go() {
    const auto start = std::chrono::steady_clock::now();
    while (stage != kDone && failure.empty()) {
      if (run.program.ended()) failure = "the program ended";
      else if (std::chrono::steady_clock::now() - start > std::chrono::minutes(8)) failure = "chapter I was not taken to its end and back in time";
      if (!failure.empty()) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(150));
      const std::optional<Screen> maybe = windowtest::readscreen(run.dump);
      if (maybe) wake(*maybe);
      if (!maybe || !pace.ready(*maybe)) continue;
      const Screen& s = *maybe;
      // The start's notices are answered, the graphics check's too, which on a slow machine
      // comes two seconds into the run, in the menus or already in the lesson; in the lesson
      // no other message may come.
      const bool startnotice = s.box && s.boxtext.find("GRAFIKBESCHLEUNIGUNG") != std::string::npos;
      if (s.box && (stage == kMenu || startnotice)) {
        std::fprintf(stderr, "box: %s: %s\n", s.boxtitle.c_str(), s.boxtext.c_str());
        if (auto button = windowtest::boxbutton(s)) act(s, *button);
      } else if (s.box) {
        failure = "a message: " + s.boxtitle + ": " + s.boxtext;
      } else if (stage == kMenu) {
        menus(s);
      } else {
        stops(s);
      }
    }
    if (!failure.empty()) screenshot("timeout");
  }
};

void chapteroneandback(const Lesson& lesson) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "needs an X display: ctest runs this test on an Xvfb server of its own";
  TutorialRun r(lesson);
  ASSERT_TRUE(r.run.program.started());
  r.go();
  ASSERT_TRUE(r.failure.empty()) << r.failure << " (stage " << r.stage << ", " << r.seen.size() << " stops)";
  ASSERT_GE(r.seen.size(), 3u);
  for (const Stop& s : r.seen) std::fprintf(stderr, "stop: %d cards: %s\n", s.cards, s.text.substr(0, 60).c_str());
  EXPECT_TRUE(r.cardshot) << "a stop showed a row of cards";
  // "Zurück" from the last stop shows the stop before it, its text and its cards.
  const Stop& before = r.seen[r.seen.size() - 2];
  EXPECT_EQ(r.backat.text, before.text);
  EXPECT_EQ(r.backat.cards, before.cards);
}

TEST(Tutorial, ChapterOneToItsEndAndOneStepBack) {
  chapteroneandback({{}, "", "I. Die Karten", "Das war Kapitel I.", "tutorial_"});
}

// Doppelkopf's lesson in the edition of all games, its game chosen in the main menu.
TEST(Tutorial, DoppelkopfChapterOneInTheEditionOfAllGames) {
  chapteroneandback({{"--edition", "18"}, "Doppelkopf", "I. Tr", "Das war Kapitel I.", "tutorial_dk_"});
}

}  // namespace
