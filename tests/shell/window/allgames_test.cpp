// The edition with every game, chosen by the settings file ("edition=18"), in the real
// program on a real X display (run on Xvfb with SDL_VIDEODRIVER=x11), driven only by
// pointer clicks of the X server's test extension at the places the screen report gives.
// The main menu shows a button per game (Poker one per limit kind), enabled only for the
// games the build plays; a match of one game of Doppelkopf and one of Schafkopf is each
// started from its button and played through every question and card of the human seat to
// the result list, and each ends back on the main menu, whose "Ende" ends the program.
// Screenshots go to the build folder ("allgames_*.png").
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/sys/files.h"
#include "tests/shell/window/screen.h"

namespace {

using windowtest::Element;
using windowtest::Screen;
using windowtest::xdo;

// The selector beside the label "Anzahl Spiele" (the match's length), on the page shown.
std::optional<Element> gamesselector(const Screen& s, int d) { return windowtest::listbeside(s, d, "Anzahl Spiele"); }

// The answer a player who leaves the game to the others gives: on, healthy, no announcement,
// not taking a poor hand; else the first button offered.
std::optional<Element> leaveanswer(const Screen& s) {
  for (const char* preferred : {"Weiter", "!Weiter", "Gesund", "Keine Ansage", "Nicht mitnehmen"})
    if (auto e = s.find(s.ingame, preferred)) return e;
  for (const Element& e : s.elements)
    if (e.dialog == s.ingame && (e.type == 0 || e.type == 10) && !e.caption.empty()) return e;
  return std::nullopt;
}

TEST(AllGames, TheMainMenuStartsEachPlayableGameAndEndeEndsTheProgram) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "needs an X display: ctest runs this test on an Xvfb server of its own";
  windowtest::EditionRun run("allgames", std::chrono::minutes(25));
  ASSERT_TRUE(run.started()) << run.failure;

  const std::vector<std::string> games = {"Doppelkopf", "Schafkopf"};
  size_t next = 0;  // the game the player starts next
  enum Stage { kMain, kGameMenu, kOptions, kPlaying, kQuit };
  Stage stage = kMain;
  bool lengthset = false, ramschset = false, nothrowset = false;
  int pagetries = 0, nothrowtries = 0;
  std::vector<std::string> enabled, disabled;
  std::vector<int> lists(games.size(), 0), cards(games.size(), 0), backatmain(games.size(), 0);
  windowtest::Pace& pace = run.pace;
  windowtest::HandPlayer& hand = run.hand;
  const auto screenshot = [&](const std::string& name) { run.screenshot(name); };

  while (run.going()) {
    const std::optional<Screen> maybe = run.next();
    if (!maybe) continue;
    const Screen& s = *maybe;
    const auto act = [&](const Element& e) { run.act(s, e); };
    if (run.box(s)) continue;
    if (s.mode == 0) {
      if (stage == kQuit) {
        // The closing screen: one more click ends the program.
        xdo("click 1");
        pace.acted(s);
        continue;
      }
      if (s.shows(s.hauptmenu) && s.cur == s.hauptmenu) {
        if (stage == kPlaying) {
          ++backatmain[next];
          ++next;
          stage = kMain;
        }
        if (enabled.empty() && disabled.empty()) {
          for (const Element& e : s.elements)
            if (e.dialog == s.hauptmenu && e.type == 0 && e.caption != "Ende" && !e.caption.empty())
              enabled.push_back(e.caption);
          for (const Element& e : s.disabled)
            if (e.dialog == s.hauptmenu && e.type == 0) disabled.push_back(e.caption);
          screenshot("mainmenu");
        }
        if (next >= games.size()) {
          screenshot("mainmenu_after");
          if (auto ende = s.find(s.hauptmenu, "Ende")) act(*ende);
          stage = kQuit;
          continue;
        }
        if (auto b = s.find(s.hauptmenu, games[next])) {
          act(*b);
          stage = kGameMenu;
          lengthset = ramschset = nothrowset = false;
          nothrowtries = 0;
        } else {
          run.failure = "no enabled button for " + games[next];
          break;
        }
        continue;
      }
      if (s.shows(s.gameoptions) && s.cur == s.gameoptions) {
        const int d = s.gameoptions;
        const std::optional<Element> length = gamesselector(s, d);
        if (!lengthset && !length) {
          // The match's length lies on another page of the dialog: the pages in turn.
          const char* pages[] = {"Regeln", "Allgemein", "Extra"};
          if (auto page = s.find(d, pages[pagetries++ % 3])) act(*page);
          stage = kOptions;
          continue;
        }
        if (!lengthset && length->caption == "1 Spiel") lengthset = true;
        if (!lengthset) {
          for (const Element& e : s.elements)
            if (e.dialog == d && e.parent == length->element && e.type == 7 && e.x1 <= length->cx()) {
              act(e);
              break;
            }
          continue;
        }
        // Schafkopf: "Ramsch" when nobody plays, so that the game is played out card by card.
        if (games[next] == "Schafkopf" && !ramschset) {
          auto ramsch = s.find(d, "Ramsch, wenn keiner spielen will");
          if (!ramsch) {
            if (auto page = s.find(d, "Regeln")) act(*page);
            continue;
          }
          if (!ramsch->checked) {
            act(*ramsch);
            continue;
          }
          ramschset = true;
        }
        // Doppelkopf: no throwing in, so that the one game is played out card by card.
        if (games[next] == "Doppelkopf" && !nothrowset) {
          std::optional<Element> box;
          for (const Element& e : s.elements)
            if (e.dialog == d && e.caption.rfind("Schmei", 0) == 0) box = e;
          if (!box && nothrowtries < 6) {
            // The box lies on one of the dialog's pages: the pages in turn.
            const char* pages[] = {"Regeln", "Allgemein", "Extra"};
            if (auto page = s.find(d, pages[nothrowtries++ % 3])) act(*page);
            continue;
          }
          if (box && box->checked && nothrowtries < 12) {
            ++nothrowtries;
            act(*box);
            continue;
          }
          nothrowset = true;
        }
        screenshot("options_" + games[next]);
        if (auto go = s.find(d, "Starten")) {
          act(*go);
          stage = kPlaying;
        }
        continue;
      }
      if (s.shows(s.neuesspiel) && s.cur == s.neuesspiel) {
        if (auto e = s.find(s.neuesspiel, "Einzelspiel")) act(*e);
        continue;
      }
      if (s.shows(s.gamemenu) && s.cur == s.gamemenu && stage == kGameMenu) {
        screenshot("gamemenu_" + games[next]);
        if (auto e = s.find(s.gamemenu, "Neues Spiel")) act(*e);
        continue;
      }
      continue;
    }

    // A game runs.
    if (next >= games.size()) continue;
    if (s.shows(s.results) && s.cur == s.results) {
      const std::optional<Element> button = windowtest::resultbutton(s);
      if (!button) continue;
      ++lists[next];
      screenshot("results_" + games[next]);
      act(*button);
      continue;
    }
    if (windowtest::HandPlayer::turn(s)) {
      screenshot("table_" + games[next]);
      const int before = hand.played;
      hand.step(s, pace);
      cards[next] += hand.played - before;
      continue;
    }
    if (s.shows(s.ingame)) {
      if (auto e = leaveanswer(s)) {
        screenshot("question_" + games[next]);
        act(*e);
      }
      continue;
    }
  }
  if (!run.failure.empty()) screenshot("timeout");
  ASSERT_TRUE(run.failure.empty()) << run.failure << " (stage " << stage << ", game " << next << ")";
  EXPECT_TRUE(WIFEXITED(run.program().status()) && WEXITSTATUS(run.program().status()) == 0) << run.program().status();

  // Twenty game buttons, Poker's three limit kinds among them, every one enabled (Go Fish as
  // "Quartett", Old Maid as "Schwarzer Peter", the menu's captions in UTF-8 in the report).
  const std::set<std::string> built = {"Doppelkopf", "Schafkopf", "Quartett", "Schwimmen",
                                       "Mau Mau",    "Hearts",    "Schwarzer Peter", "Jass",
                                       "Blackjack",  "17 und 4",  "Krieg", "Schnapsen",
                                       "Sechsundsechzig", "Skat", "No Limit Poker", "Pot Limit Poker",
                                       "Split Limit Poker", "Canasta", "Romm\xC3\xA9", "Gin Romm\xC3\xA9"};
  EXPECT_EQ(enabled.size() + disabled.size(), 20u);
  EXPECT_EQ(std::set<std::string>(enabled.begin(), enabled.end()), built);
  EXPECT_EQ(disabled.size(), 20u - built.size());
  for (size_t g = 0; g < games.size(); ++g) {
    EXPECT_GE(lists[g], 1) << games[g];
    EXPECT_GE(cards[g], 1) << games[g] << ": the human seat played by clicks";
    EXPECT_EQ(backatmain[g], 1) << games[g];
  }
  EXPECT_EQ(hand.missed, 0) << "a card under the resting pointer was not picked";
  // The edition's own user folder.
  EXPECT_TRUE(sys::dir_exists(run.home().path() + "/.local/share/ROVIVUD273"));
}

}  // namespace
