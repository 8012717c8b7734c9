// A Schafkopf game saved and loaded in the real program on a real X display (run under
// Xvfb), the way a player does it: only pointer clicks and typed keys of the X server's
// test extension (xdotool) at the places the program's screen report gives. The player
// starts a game, plays a few cards, saves it from the in-game menu under a typed name, ends
// it, loads it again from the game menu's "Spiel laden", and plays it on to the result list.
// Screenshots of the save screen and of the loaded game go to the build folder
// ("savegame_*.png").
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "tests/shell/window/screen.h"
#include "tests/support/picture.h"
#include "tests/support/tempdir.h"

namespace {

using windowtest::Element;
using windowtest::Screen;
using windowtest::click;
using windowtest::grab;
using windowtest::xdo;

constexpr int kTextField = 12, kListBox = 13;
const std::string kName = "Wirtshaus";

// The number of the visible dialog titled `title` in the report at `path` (0: none shown).
int dialogtitled(const std::string& path, const std::string& title) {
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream is(line);
    std::string key, rest;
    int d = 0;
    if (!(is >> key >> d) || key != "dialog") continue;
    std::getline(is, rest);
    if (rest == " " + title) return d;
  }
  return 0;
}

std::optional<Element> oftype(const Screen& s, int d, int type) {
  for (const Element& e : s.elements)
    if (e.dialog == d && e.type == type) return e;
  return std::nullopt;
}

// The files of the save named kName anywhere in the user folder.
int savefiles(const std::string& home) {
  int n = 0;
  std::error_code ec;
  for (std::filesystem::recursive_directory_iterator it(home, ec), end; !ec && it != end; it.increment(ec))
    if (it->is_regular_file(ec) && it->path().filename().string().rfind(kName + ".", 0) == 0) ++n;
  return n;
}

enum Stage { kMenu, kPlayBefore, kSaving, kTyped, kSaved, kEnding, kLoading, kPlayAfter, kDone };

// One run of the program through the stages of the test, a report at a time.
struct SaveRun {
  windowtest::Session run;
  windowtest::Pace pace;
  Stage stage = kMenu;
  int savedialog = 0, loaddialog = 0;
  int menuwithoutsave = 0;
  int handatsave = 0, handatload = -1, cardsafter = 0, nextslot = 0;
  bool saveshot = false, loadshot = false, resultshot = false, savebuttonon = false;
  std::string failure;
  std::string errorboxes;  // boxes of the program's error reports the player was shown

  bool screenshot(const std::string& name) {
    auto pic = grab(run.home.file("grab.bmp"));
    if (pic) testsupport::write_png(run.shots + "savegame_" + name + ".png", *pic);
    return pic.has_value();
  }
  void act(const Screen& s, const Element& e) {
    click(e);
    pace.acted(s);
  }

  // The save screen: the name typed into its field, then "OK"; it closes once its files are
  // written (should it stay, "Zurück" leads to the in-game menu).
  void savescreen(const Screen& s) {
    const std::optional<Element> field = oftype(s, savedialog, kTextField);
    if (!field) return;
    if (stage == kSaving) {
      act(s, *field);
      xdo("key --delay 30 End");
      xdo("key --repeat 30 --delay 20 BackSpace");
      xdo("type --delay 60 " + kName);
      stage = kTyped;
    } else if (stage == kTyped) {
      if (field->caption != kName) {
        stage = kSaving;  // the typing did not arrive whole: again
        return;
      }
      if (!saveshot) saveshot = screenshot("savescreen");
      if (auto ok = s.find(savedialog, "OK")) act(s, *ok);
      stage = kSaved;
    } else if (savefiles(run.home.path()) >= 2) {
      if (auto back = s.find(savedialog, 2)) act(s, *back);
      stage = kEnding;
    }
  }

  // No game: from the game menu into a new game, or, once the game was saved and ended,
  // through "Spiel laden" back into it.
  void menus(const Screen& s) {
    if (stage == kEnding && s.shows(s.gamemenu) && (loaddialog == 0 || !s.shows(loaddialog))) {
      if (auto e = s.find(s.gamemenu, "Spiel laden")) act(s, *e);
      return;
    }
    if (stage == kEnding && loaddialog > 0 && s.shows(loaddialog)) {
      const std::optional<Element> list = oftype(s, loaddialog, kListBox);
      if (!list) return;
      // The first row of the list, then "OK" (enabled, so reported, once a save is chosen).
      if (list->caption != kName) {
        click(list->cx(), list->y0 + (list->y1 - list->y0) / 16);
        pace.acted(s);
      } else if (auto ok = s.find(loaddialog, "OK")) {
        act(s, *ok);
        stage = kLoading;
      }
      return;
    }
    if (stage != kMenu) return;
    if (s.shows(s.options)) {
      if (auto go = s.find(s.options, "Starten")) act(s, *go);
    } else if (s.shows(s.neuesspiel)) {
      if (auto e = s.find(s.neuesspiel, "Einzelspiel")) act(s, *e);
    } else if (s.shows(s.gamemenu)) {
      if (auto e = s.find(s.gamemenu, "Neues Spiel")) act(s, *e);
    }
  }

  // The in-game menu: "Speichern" before the save, "Spiel beenden" after it.
  void ingamemenu(const Screen& s) {
    if (stage == kSaving) {
      // "Speichern" is reported only while it is enabled.
      if (auto save = s.find(s.spielmenu, "Speichern")) {
        savebuttonon = true;
        act(s, *save);
      } else if (++menuwithoutsave > 40) {
        failure = "the in-game menu offers no \"Speichern\"";
      }
    } else if (stage == kSaved && savefiles(run.home.path()) >= 2) {
      stage = kEnding;  // the save screen closed once the game was saved
    } else if (stage == kEnding) {
      if (auto end = s.find(s.spielmenu, "Spiel beenden")) act(s, *end);
    }
  }

  // A game runs: questions answered, cards played; the save once two cards are played; the
  // result list after the load ends the test.
  void playing(const Screen& s) {
    if (stage == kMenu) stage = kPlayBefore;
    if (stage == kLoading) {
      stage = kPlayAfter;
      handatload = s.handcount;
    }
    if (s.shows(s.spielmenu)) {
      ingamemenu(s);
    } else if (stage == kEnding) {
      // Back from the save screen the in-game menu shows again; should it not, the toolbar.
      if (auto menu = s.find(s.firstpanel, 1)) act(s, *menu);
    } else if (s.shows(s.results) && s.cur == s.results) {
      if (stage == kPlayAfter) {
        resultshot = screenshot("results");
        stage = kDone;
      } else if (auto next = s.find(s.results, "Weiter")) {
        act(s, *next);  // a game before the save ended: the next one is saved
      }
    } else if (s.shows(s.ingame)) {
      if (auto button = windowtest::answer(s)) act(s, *button);
    } else if (s.allowcard && s.onturn == 1 && s.handcount > 0 && s.astatus == 1) {
      playcard(s);
    }
  }

  void playcard(const Screen& s) {
    // Two cards played, the player's turn again: the game is saved here.
    if (stage == kPlayBefore && s.handcount <= 6) {
      handatsave = s.handcount;
      if (auto menu = s.find(s.firstpanel, 1)) {
        act(s, *menu);
        stage = kSaving;
      }
      return;
    }
    if (stage == kPlayAfter && !loadshot) loadshot = screenshot("loaded");
    // The pointer goes onto a card the rules allow; once it is hovered, the click plays it.
    if (s.hover == 0) {
      windowtest::pointathand(s, nextslot);
      pace.acted(s);
      return;
    }
    xdo("click 1");
    pace.acted(s);
    if (stage == kPlayAfter) ++cardsafter;
  }

  void go() {
    const auto start = std::chrono::steady_clock::now();
    while (stage != kDone && failure.empty()) {
      if (run.program.ended()) {
        failure = "the program ended";
      } else if (std::chrono::steady_clock::now() - start > std::chrono::minutes(12)) {
        failure = "the game was not saved, loaded and played out in time";
      }
      if (!failure.empty()) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(150));
      const std::optional<Screen> maybe = windowtest::readscreen(run.dump);
      if (!maybe || !pace.ready(*maybe)) continue;
      const Screen& s = *maybe;
      if (savedialog == 0) savedialog = dialogtitled(run.dump, "Speichern");
      if (loaddialog == 0) loaddialog = dialogtitled(run.dump, "Spiel laden");
      if (s.box) {
        std::fprintf(stderr, "box: %s: %s\n", s.boxtitle.c_str(), s.boxtext.c_str());
        if ((s.boxtitle + s.boxtext).find("ACHTUNG") != std::string::npos) errorboxes += s.boxtext + "\n";
        if (auto button = windowtest::boxbutton(s)) act(s, *button);
      } else if (stage >= kSaving && stage <= kSaved && savedialog > 0 && s.shows(savedialog)) {
        savescreen(s);
      } else if (s.mode == 0) {
        menus(s);
      } else {
        playing(s);
      }
    }
    if (!failure.empty()) screenshot("timeout");
  }
};

TEST(SaveGame, APlayerSavesAGameLoadsItAgainAndPlaysItToTheResultList) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "needs an X display: ctest runs this test on an Xvfb server of its own";
  SaveRun r;
  ASSERT_TRUE(r.run.program.started());
  r.go();
  ASSERT_TRUE(r.failure.empty()) << r.failure << " (stage " << r.stage << ")";
  EXPECT_EQ(r.errorboxes, "") << "error boxes on the way through saving and loading";
  EXPECT_TRUE(r.savebuttonon);
  EXPECT_TRUE(r.saveshot && r.loadshot && r.resultshot);
  EXPECT_GE(savefiles(r.run.home.path()), 2) << "the game and the table at least";
  std::fprintf(stderr, "hand at the save %d, after the load %d; %d cards played after it\n", r.handatsave,
               r.handatload, r.cardsafter);
  // The loaded game goes on where it was saved.
  EXPECT_EQ(r.handatload, r.handatsave);
  EXPECT_GE(r.cardsafter, 1);
}

}  // namespace
