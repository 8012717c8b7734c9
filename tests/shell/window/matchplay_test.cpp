// A whole Schafkopf match of two games played in the real program on a real X display (run
// on Xvfb with SDL_VIDEODRIVER=x11), the way a player plays it: only pointer clicks
// and key presses of the X server's test extension (xdotool), at the places the program's
// screen report (ROVI_SCREEN_DUMP) gives for its dialogs' elements and the hand's cards.
// From the game menu through "Neues Spiel", "Einzelspiel", the options and "Starten", every
// question answered and every card played, the result list read and continued, to the end
// of the match with its highscore box, back to the game menu and out of the program.
// Screenshots of each stage go to the build folder ("matchplay_*.png").
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/sys/files.h"
#include "tests/shell/window/screen.h"
#include "tests/support/picture.h"
#include "tests/support/tempdir.h"

namespace {

// The highscore box's title as the screen report spells it: the report is UTF-8, while this
// file's literals are compiled to cp1252.
const std::string kCongratulations = "Gl\xc3\xbc" "ckwunsch";

using windowtest::Element;
using windowtest::Screen;
using windowtest::click;
using windowtest::grab;
using windowtest::readscreen;
using windowtest::xdo;

TEST(MatchPlay, APlayerPlaysATwoGameMatchFromTheGameMenuToTheEnd) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "needs an X display: ctest runs this test on an Xvfb server of its own";
  windowtest::Session run;
  const testsupport::TempDir& home = run.home;
  const std::string& dump = run.dump;
  const std::string& shots = run.shots;
  windowtest::Program& program = run.program;
  ASSERT_TRUE(program.started());

  enum Stage { kMenu, kNewGame, kOptions, kPlaying, kOver, kQuit };
  Stage stage = kMenu;
  std::map<std::string, bool> shot;
  std::vector<std::vector<std::string>> lists;  // the rows of each result list seen
  std::vector<std::vector<int>> scoresatlist;
  std::vector<std::string> boxes;
  bool sawgame = false, sawcardplayed = false, highscorebox = false, backatmenu = false;
  int handatstart = 0, answers = 0;
  // The program's answer to each click shows before the next one; screenshots wait for a
  // screen drawn after it changed, with no dialog fading.
  windowtest::Pace pace;
  windowtest::HandPlayer hand;
  bool gamesset = false;
  std::string failure;

  const auto screenshot = [&](const std::string& name) -> std::optional<testsupport::Picture> {
    auto pic = grab(home.file("grab.bmp"));
    if (pic) testsupport::write_png(shots + "matchplay_" + name + ".png", *pic);
    return pic;
  };
  std::optional<testsupport::Picture> tablepic, resultpic;
  std::array<int, 4> tablewin{}, resultwin{};  // where the window lay on the screen: left, top, width, height
  // The hint over the table in its picture, as the screen rectangle of its elements with a
  // margin for its frame (left, top, right, bottom); none without a hint.
  std::vector<std::array<int, 4>> tablecovers;
  bool tablefull = false;  // every card of the pictured hand could be played

  const auto start = std::chrono::steady_clock::now();
  while (!program.ended()) {
    if (std::chrono::steady_clock::now() - start > std::chrono::minutes(25)) {
      failure = "the match did not end in time";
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
      boxes.push_back(s.boxtitle + ": " + s.boxtext);
      std::fprintf(stderr, "box: %s\n", boxes.back().c_str());
      // The program's own error reports are never a player's box.
      if (windowtest::errorbox(s)) {
        screenshot("errorbox");
        failure = "an error box was shown: " + boxes.back();
        break;
      }
      if (s.boxtitle.find(kCongratulations) != std::string::npos) {
        highscorebox = true;
        screenshot("highscore");
      }
      // The box's own button ("!OK", "!Weiter", ...).
      for (const Element& e : s.elements)
        if (e.dialog == s.msg && (e.type == 0 || e.type == 10) && e.caption.rfind("!", 0) == 0) {
          act(e);
          break;
        }
      continue;
    }
    if (s.mode == 0) {
      if (stage == kPlaying && sawgame) stage = kOver;
      if (stage == kOver && s.shows(s.gamemenu)) {
        backatmenu = true;
        screenshot("menu_after");
        std::fprintf(stderr, "back at the game menu, leaving\n");
        if (auto back = s.find(s.gamemenu, 2)) act(*back);
        stage = kQuit;
        continue;
      }
      if (stage == kQuit) {
        // The closing screen: one more click ends the program.
        xdo("click 1");
        pace.acted(s);
        continue;
      }
      if (s.shows(s.options)) {
        // The rules page, where the match length is chosen.
        std::optional<Element> selector;
        for (const Element& e : s.elements)
          if (e.dialog == s.options && e.type == 17 && e.caption.find("Spiel") != std::string::npos &&
              e.caption.find("Punkte") == std::string::npos)
            selector = e;
        if (!gamesset && !selector) {
          if (auto general = s.find(s.options, "Allgemein")) act(*general);
          continue;
        }
        if (!gamesset && selector->caption == "2 Spiele") gamesset = true;
        if (!gamesset) {
          // The selector's arrows step towards "2 Spiele": left from more games, right from
          // fewer.
          const bool fewer = std::atoi(selector->caption.c_str()) == 1;
          for (const Element& e : s.elements)
            if (e.dialog == s.options && e.parent == selector->element && e.type == 7 &&
                (fewer ? e.x0 >= selector->cx() : e.x1 <= selector->cx())) {
              act(e);
              break;
            }
          continue;
        }
        // "Ramsch" when nobody plays, so that every game is played out card by card.
        auto ramsch = s.find(s.options, "Ramsch, wenn keiner spielen will");
        if (!ramsch) {
          if (auto rules = s.find(s.options, "Regeln")) act(*rules);
          continue;
        }
        if (!ramsch->checked) {
          act(*ramsch);
          continue;
        }
        if (!shot["options"]) shot["options"] = screenshot("options").has_value();
        if (auto go = s.find(s.options, "Starten")) {
          act(*go);
          stage = kPlaying;
        }
        continue;
      }
      if (s.shows(s.neuesspiel)) {
        if (auto e = s.find(s.neuesspiel, "Einzelspiel")) act(*e);
        stage = kNewGame;
        continue;
      }
      if (s.shows(s.gamemenu) && stage < kPlaying) {
        if (!shot["menu"]) shot["menu"] = screenshot("menu").has_value();
        if (auto e = s.find(s.gamemenu, "Neues Spiel")) act(*e);
        continue;
      }
      continue;
    }

    // A game runs.
    sawgame = true;
    if (s.shows(s.results) && s.cur == s.results) {
      const std::optional<Element> button = windowtest::resultbutton(s);
      if (!button) continue;
      // A click the list did not answer in time is made again.
      if (!lists.empty() && lists.back() == s.rows) {
        act(*button);
        continue;
      }
      lists.push_back(s.rows);
      scoresatlist.push_back(s.scores);
      auto pic = screenshot("results" + std::to_string(lists.size()));
      if (pic && !resultpic) {
        resultpic = pic;
        resultwin = {s.left, s.top, s.width, s.height};
      }
      act(*button);
      continue;
    }
    if (s.shows(s.ingame)) {
      // An answer: "Weiter" (the player leaves the game to the others and defends, so that
      // every trick is played out), else the first button the question offers.
      std::optional<Element> answer;
      for (const Element& e : s.elements)
        if (e.dialog == s.ingame && (e.type == 0 || e.type == 10) && !e.caption.empty() &&
            (!answer || e.caption == "Weiter" || e.caption == "!Weiter"))
          if (!answer || answer->caption.find("Weiter") == std::string::npos) answer = e;
      if (answer) {
        if (!shot["question"]) shot["question"] = screenshot("question").has_value();
        std::fprintf(stderr, "answer: %s\n", answer->caption.c_str());
        act(*answer);
        ++answers;
      }
      continue;
    }
    if (windowtest::HandPlayer::turn(s)) {
      if (handatstart == 0) handatstart = s.handcount;
      // The picture of the table: the first turn, replaced by the first one with a wide hand
      // whose cards may all be played (the dimmed ones show the wood through them).
      const bool allplayable =
          !s.cards.empty() && std::all_of(s.cards.begin(), s.cards.end(), [](const auto& c) { return c.allowed != 0; });
      if (!tablepic || (!tablefull && allplayable && s.handcount >= 6)) {
        tablepic = screenshot("table");
        tablewin = {s.left, s.top, s.width, s.height};
        tablefull = allplayable;
        std::map<int, std::array<int, 4>> bydialog;
        for (const std::vector<windowtest::Element>* list : {&s.elements, &s.disabled})
          for (const windowtest::Element& e : *list) {
            if (s.helppanel == 0 || e.dialog != s.helppanel) continue;
            const auto [at, fresh] = bydialog.try_emplace(e.dialog, std::array<int, 4>{e.x0, e.y0, e.x1, e.y1});
            std::array<int, 4>& r = at->second;
            if (!fresh) r = {std::min(r[0], e.x0), std::min(r[1], e.y0), std::max(r[2], e.x1), std::max(r[3], e.y1)};
          }
        tablecovers.clear();
        for (const auto& [dialog, r] : bydialog) tablecovers.push_back({r[0] - 30, r[1] - 30, r[2] + 30, r[3] + 30});
      }
      // A card the rules refuse leaves the turn open and the next card is tried.
      hand.step(s, pace);
      sawcardplayed = sawcardplayed || hand.played > 0;
      continue;
    }
  }
  if (!failure.empty()) screenshot("timeout");

  ASSERT_TRUE(failure.empty()) << failure << " (stage " << stage << ", lists " << lists.size() << ")";
  EXPECT_TRUE(WIFEXITED(program.status()) && WEXITSTATUS(program.status()) == 0) << program.status();
  EXPECT_TRUE(shot["menu"] && shot["options"]);
  EXPECT_TRUE(sawcardplayed);
  EXPECT_GE(handatstart, 8);
  // Every card the player was asked for was played (a lost Tout or a Bettel can end a game
  // before the eighth trick): at least one in each game.
  EXPECT_GE(hand.played, 2);
  EXPECT_GE(answers, 2);
  EXPECT_TRUE(backatmenu);

  // Two result lists, one after each game; the second names both games.
  ASSERT_EQ(lists.size(), 2u);
  for (size_t n = 0; n < 2; ++n) {
    const std::vector<int>& sc = scoresatlist[n];
    ASSERT_EQ(sc.size(), 4u);
    EXPECT_EQ(sc[0] + sc[1] + sc[2] + sc[3], 0) << "Schafkopf is played for points between the seats";
    // The totals row shows every seat's score.
    std::string all;
    for (const std::string& r : lists[n]) all += r + "\n";
    for (int seat = 0; seat < 4; ++seat)
      EXPECT_NE(all.find(std::to_string(sc[size_t(seat)])), std::string::npos) << all;
  }
  EXPECT_GT(lists[1].size(), lists[0].size());

  // The highscores: the file is there in the user folder at its size, and a place the
  // player earned was announced in the box.
  const std::string hs = home.path() + "/.local/share/ROVIVUD274/hs.dat";
  std::string bytes;
  const std::optional<std::string> file = sys::read_file(hs);
  ASSERT_TRUE(file.has_value()) << hs;
  bytes = *file;
  EXPECT_EQ(bytes.size(), 127680u);
  if (highscorebox) {
    bool found = false;
    for (const std::string& b : boxes) found = found || b.find(kCongratulations) != std::string::npos;
    EXPECT_TRUE(found);
  }

  // Pixels: the table under the fanned hand is not the black of an empty window, and the
  // result list paints its panel.
  ASSERT_TRUE(tablepic.has_value());
  ASSERT_TRUE(resultpic.has_value());
  // Pixels, as shares of the window (the screenshot is the whole screen, and the window's
  // size follows the screen and the settings): the green cloth of the table, the light faces
  // of the fanned hand along the lower edge, and the result list's dark green panel over the
  // table.
  const auto rgb = [](const testsupport::Picture& p, const std::array<int, 4>& win, double fx, double fy) {
    const int x = std::clamp(win[0] + int(fx * (win[2] - 1)), 0, p.width - 1);
    const int y = std::clamp(win[1] + int(fy * (win[3] - 1)), 0, p.height - 1);
    const uint8_t* px = p.at(x, y);
    return std::array<int, 3>{px[0], px[1], px[2]};
  };
  ASSERT_GT(tablewin[2], 0);
  ASSERT_GT(resultwin[2], 0);
  // The cloth fills the middle of the table; the trick and the seats' hands lie on it, so
  // count it over the middle band rather than at single places a card may cover. A dialog
  // over the table's middle (the hint runs to five lines in some turns) is left out of the count.
  int green = 0, sampled = 0;
  for (double fy = 0.30; fy <= 0.62; fy += 0.02)
    for (double fx = 0.25; fx <= 0.75; fx += 0.02) {
      const int sx = tablewin[0] + int(fx * (tablewin[2] - 1)), sy = tablewin[1] + int(fy * (tablewin[3] - 1));
      if (std::any_of(tablecovers.begin(), tablecovers.end(),
                      [&](const auto& r) { return sx >= r[0] && sx <= r[2] && sy >= r[1] && sy <= r[3]; }))
        continue;
      const auto c = rgb(*tablepic, tablewin, fx, fy);
      green += c[1] > 120 && c[1] > c[0] + 40 ? 1 : 0;
      ++sampled;
    }
  EXPECT_GE(sampled, 150) << "the hint covered most of the table's middle";
  EXPECT_GE(green * 100, sampled * 30) << "the green cloth of the table: " << green << " of " << sampled;
  // The fanned hand along the lower edge: its faces are light, the ones that may not be played
  // now are dimmed but still lighter than the wood and the dark rim below them.
  int light = 0, band = 0;
  for (double fy = 0.80; fy <= 0.99; fy += 0.01)
    for (double fx = 0.25; fx <= 0.75; fx += 0.01) {
      const auto c = rgb(*tablepic, tablewin, fx, fy);
      light += c[0] + c[1] + c[2] > 450 ? 1 : 0;
      ++band;
    }
  // With some cards dimmed a smaller share is light.
  EXPECT_GE(light * 100, band * (tablefull ? 20 : 10))
      << "the hand's faces along the lower edge: " << light << " of " << band << (tablefull ? "" : " (some dimmed)");
  const auto panel = rgb(*resultpic, resultwin, 0.5, 0.5);
  EXPECT_LT(panel[0] + panel[1] + panel[2], 150);
  EXPECT_GT(panel[1], panel[0]);
}

}  // namespace
