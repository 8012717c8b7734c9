// The tutorial without a window: the Schafkopf and Doppelkopf scripts played chapter by
// chapter, going back restoring the state stored for each stop, the scripted moves checked
// as a player's, the card illustration's layout, and a missing script or state.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/central.h"
#include "core/controller.h"
#include "core/gamehooks.h"
#include "core/glu.h"
#include "core/instantmotions.h"
#include "core/lessontable.h"
#include "core/mpthread.h"
#include "core/outside.h"
#include "core/savegame.h"
#include "core/setup.h"
#include "core/soundcontainer.h"
#include "games/poker/pokerblock.h"
#include "platform/sys/files.h"
#include "platform/sys/log.h"
#include "shell/corewiring.h"
#include "shell/tutorial.h"
#include "shell/tutorialmoves.h"
#include "shell/tutorialrun.h"
#include "tests/support/tempdir.h"
#include "tests/support/world.h"

namespace {

using central::cg;

class Tutorial : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::use_home(home_.path());
    central::resetworld();
    testsupport::cleartable();
    corewiring::registergames();
    glu::playercount() = 4;
    cg().players = 4;
    tutorial::folder().clear();
    tutorial::messagehook() = [this](const std::string& text) { messages.push_back(text); };
    sys::clear_reports();
  }
  void TearDown() override {
    tutorial::folder().clear();
    tutorial::messagehook() = nullptr;
    tutorial::capturehook() = nullptr;
    tutorial::setrunning(false);
    central::resetworld();
    testsupport::cleartable();
  }
  void write(const std::string& name, const std::string& text) {
    ASSERT_TRUE(sys::write_file_atomic(home_.path() + "/" + name, text));
  }

  testsupport::TempDir home_;
  std::vector<std::string> messages;
};

// Every chapter of the program's own scripts plays to its end with "Weiter" alone, and
// nothing on the way is reported as inconsistent.
TEST_F(Tutorial, TheScriptsPlayThroughEveryChapter) {
  for (const int game : {central::gidschafkopf, central::giddoppelkopf}) {
    SCOPED_TRACE(game);
    const tutorial::TRunResult r = tutorial::playthrough(game, "");
    for (const std::string& p : r.problems) ADD_FAILURE() << p;
    EXPECT_EQ(r.chapters, 5);
    EXPECT_GT(r.stops, 5 * 5);
  }
}

// Chapters III to V begin from the state the build stored at their first text, whatever
// the game looked like before: a deal the lesson plays runs with the dealer and the rules
// it was written for. Without that state the tutorial ends.
TEST_F(Tutorial, LaterChaptersBeginFromTheirStoredState) {
  tutorial::folder() = home_.path() + "/";
  write("schafkopft.txt",
        "32##2#I. Eins#6##36##"
        "32##2#II. Zwei#6##36##"
        "32##2#III. Drei#6##99#105#2#Mehr#6##36##");
  const tutorial::TRunResult written = tutorial::playthrough(central::gidschafkopf, home_.path());
  ASSERT_TRUE(written.ok()) << written.problems.front();
  const int label = 9;  // "III. Drei"
  const std::string state = home_.path() + "/tut" + std::to_string(label);
  ASSERT_TRUE(sys::file_exists(state + ".shk"));

  std::string error;
  ASSERT_EQ(tutorial::readscriptfile(error), 0) << error;
  tutorial::startlesson();
  ASSERT_TRUE(cg().loadgame(state));
  const int stored = cg().gs.dealer;
  cg().gs.dealer = uint8_t(stored % 4 + 1);
  tutorial::openchapter(3);
  ASSERT_TRUE(tutorial::running());
  EXPECT_EQ(tutorial::state().index, label) << "at the chapter's first text";
  EXPECT_EQ(cg().gs.dealer, stored) << "the stored state is loaded";
  EXPECT_TRUE(messages.empty());

  // Chapters I and II begin from the step before their label, without a state.
  tutorial::openchapter(2);
  EXPECT_EQ(tutorial::state().index, 4);

  ASSERT_TRUE(std::filesystem::remove(state + ".shk"));
  tutorial::startlesson();
  tutorial::openchapter(3);
  EXPECT_FALSE(tutorial::running()) << "a missing state ends the tutorial";
}

std::vector<int> handcodes() {
  std::vector<int> out;
  for (int i = 1; i <= glu::stacks()[1].anz; ++i) out.push_back(glu::stacks()[1].slot[i].card.suit * 100 + glu::stacks()[1].slot[i].card.rank);
  return out;
}

// The state stored at every text step is what going back brings: from the last stop back
// to the first, each "Zurück" shows the cards the player saw at the stop before.
TEST_F(Tutorial, GoingBackRestoresTheStateOfEachStop) {
  tutorial::folder() = home_.path() + "/";
  write("schafkopft.txt",
        "32##2#I. Eins#6##"
        "99#105205#2#Zwei#6##"
        "99#104204304#2#Drei#6##"
        "2#Vier ohne neue Karten#6##"
        "99#308#2#Fuenf#6##36##");
  // Forward once with the states written, as the build does.
  const tutorial::TRunResult written = tutorial::playthrough(central::gidschafkopf, home_.path());
  ASSERT_TRUE(written.ok()) << written.problems.front();
  for (const int i : {1, 4, 7, 9, 12})
    EXPECT_TRUE(sys::file_exists(home_.path() + "/tut" + std::to_string(i) + ".shk")) << i;

  // Forward again, remembering what each stop showed; the controller asks the tutorial.
  tutorial::TutorialRules rules;
  central::install(&rules);
  std::string error;
  ASSERT_EQ(tutorial::readscriptfile(error), 0) << error;
  tutorial::startlesson();
  tutorial::state().index = tutorial::chapterstart(1);
  std::map<int, std::vector<int>> seen;  // the stop's text step -> the hand
  std::vector<int> stops;
  uint64_t now = 1000;
  central::clocklink() = [&now] { return now; };
  for (int frame = 0; frame < 2000 && tutorial::running() && stops.size() < 5; ++frame) {
    now += 20;
    cg().step();
    glu::finishmotions();
    if (tutorial::state().buttons) {
      const int text = tutorial::state().index - 1;
      seen[text] = handcodes();
      stops.push_back(text);
      if (stops.size() < 5) tutorial::pressweiter();
    }
  }
  ASSERT_EQ(stops, (std::vector<int>{1, 4, 7, 9, 12}));
  EXPECT_EQ(seen[7], (std::vector<int>{104, 204, 304}));
  EXPECT_EQ(seen[9], seen[7]) << "a text without cards keeps the cards before it";

  // Back from the last stop to the first.
  for (int k = 3; k >= 0; --k) {
    ASSERT_TRUE(tutorial::canstepback()) << k;
    tutorial::stepback();
    for (int frame = 0; frame < 200 && !tutorial::state().buttons; ++frame) {
      now += 20;
      cg().step();
      glu::finishmotions();
    }
    ASSERT_TRUE(tutorial::running());
    EXPECT_EQ(tutorial::state().index - 1, stops[size_t(k)]) << k;
    EXPECT_EQ(handcodes(), seen[stops[size_t(k)]]) << k;
    EXPECT_EQ(cg().gs.tutorial, 1);
  }
  EXPECT_FALSE(tutorial::canstepback()) << "the first stop of a chapter has nothing before it";
  EXPECT_TRUE(messages.empty());
  central::clocklink() = nullptr;
  central::install(static_cast<central::IRules*>(nullptr));
}

// A narrated lesson asks the music thread for each text's stretch of the game's track: the
// sound-track step opens the track at its range (second slot), the text plays on in it
// (first slot). Going back plays the earlier text's stretch again.
TEST_F(Tutorial, EachTextPlaysItsStretchOfTheNarration) {
  tutorial::folder() = home_.path() + "/";
  write("schafkopft.txt", "32##37#0010 0200#2#I. Eins#6##37#0300 0500#2#Zwei#6##36##");
  const tutorial::TRunResult written = tutorial::playthrough(central::gidschafkopf, home_.path());
  ASSERT_TRUE(written.ok()) << written.problems.front();

  central::soundcontainer() = std::make_unique<central::TSoundContainer>();
  central::mpthread() = std::make_unique<central::TMPThread>(*central::soundcontainer(), false);
  central::TMPThread& music = *central::mpthread();
  tutorial::TutorialRules rules;
  central::install(&rules);
  std::string error;
  ASSERT_EQ(tutorial::readscriptfile(error), 0) << error;
  tutorial::startlesson();
  ASSERT_TRUE(tutorial::state().narration) << "the build writes music/schafkopf.ogg into the data folder";
  tutorial::state().index = tutorial::chapterstart(1);
  uint64_t now = 1000;
  central::clocklink() = [&now] { return now; };
  const auto tobuttons = [&] {
    for (int frame = 0; frame < 400 && !tutorial::state().buttons; ++frame) {
      now += 20;
      cg().step();
      glu::finishmotions();
    }
  };
  const auto expectplays = [&](int from, int to) {
    EXPECT_EQ(music.reqsecond.exchange(0), 1) << "the track opened at the range";
    EXPECT_EQ(music.reqfirst.exchange(0), 1) << "the text plays on";
    const central::TMPThread::Slot second = music.slot(1), first = music.slot(0);
    EXPECT_EQ(second.name, "schafkopf");
    EXPECT_TRUE(second.reopen);
    EXPECT_FALSE(first.reopen);
    EXPECT_EQ(std::make_pair(second.from, second.to), std::make_pair(from, to));
    EXPECT_EQ(std::make_pair(first.from, first.to), std::make_pair(from, to));
  };
  tobuttons();
  expectplays(10, 200);
  EXPECT_TRUE(tutorial::narrating()) << "the music counts as level 2 meanwhile";

  tutorial::pressweiter();
  tobuttons();
  expectplays(300, 500);

  ASSERT_TRUE(tutorial::canstepback());
  tutorial::stepback();
  tobuttons();
  EXPECT_EQ(music.slot(0).from, 10) << "back at the first text, its own stretch again";
  EXPECT_EQ(music.slot(0).to, 200);

  tutorial::setrunning(false);
  EXPECT_FALSE(tutorial::narrating());
  central::clocklink() = nullptr;
  central::install(static_cast<central::IRules*>(nullptr));
  central::mpthread().reset();
  central::soundcontainer().reset();
}

// A script's poker rounds: kind 7 starts a new match at the seat count its text names (none:
// the lessons' five), kind 9 without a parameter starts one at the count set before. Each round begins at the lessons' start values: seat 5 on
// turn, the blinds' seats the last two, so that seat 1 posts the first small blind.
TEST_F(Tutorial, PokerRoundsPlayAtTheScriptsSeatCount) {
  tutorial::folder() = home_.path() + "/";
  cg().gameid = central::gidpoker;
  const std::string script = tutorial::scriptfile();
  write(script.substr(script.rfind('/') + 1),
        "32##2#I. Eins#6##7#3#2#Drei#6##9##2#Wieder drei#6##7##2#Fuenf#6##7#6#2#Sechs#6##36##");
  tutorial::TutorialRules rules;
  central::install(&rules);
  std::string error;
  ASSERT_EQ(tutorial::readscriptfile(error), 0) << error;
  tutorial::startlesson();
  ASSERT_TRUE(tutorial::running());
  tutorial::state().index = tutorial::chapterstart(1);
  uint64_t now = 1000;
  central::clocklink() = [&now] { return now; };
  const auto tobuttons = [&] {
    for (int frame = 0; frame < 400 && !tutorial::state().buttons; ++frame) {
      now += 20;
      cg().step();
      glu::finishmotions();
    }
    return tutorial::state().buttons;
  };
  const central::TPokerBlock& b = central::gameblock<central::TPokerBlock>(cg().gs);
  struct Stop {
    int override, seats, onturn;
  };
  // The first text is before any round: the lesson's own five seats.
  const std::vector<Stop> stops = {{0, 5, 1}, {3, 3, 3}, {3, 3, 3}, {0, 5, 5}, {6, 6, 5}};
  for (size_t k = 0; k < stops.size(); ++k) {
    SCOPED_TRACE(k);
    ASSERT_TRUE(tobuttons());
    EXPECT_EQ(tutorial::state().override, stops[k].override);
    EXPECT_EQ(central::lessontable().seats, stops[k].override);
    EXPECT_EQ(cg().players, stops[k].seats);
    EXPECT_EQ(b.seats, stops[k].seats);
    if (k > 0) {
      EXPECT_EQ(cg().gs.akspieler, stops[k].onturn);
      EXPECT_EQ(b.smallseat, stops[k].seats);
      EXPECT_EQ(b.bigseat, stops[k].seats - 1);
      EXPECT_EQ(cg().gs.gamecount, 0);
    }
    if (k + 1 < stops.size()) tutorial::pressweiter();
  }
  // The six seats' round played on: seat 1 posts the small blind, seat 2 the big one.
  tutorial::setrunning(false);
  for (int frame = 0; frame < 2000 && cg().gs.phase != central::kPhasePlay; ++frame) {
    now += 20;
    cg().step();
    glu::finishmotions();
  }
  ASSERT_EQ(cg().gs.phase, 4);
  EXPECT_EQ(b.smallseat, 1);
  EXPECT_EQ(b.bigseat, 2);
  EXPECT_EQ(b.dealerseat, 6);
  EXPECT_TRUE(messages.empty());
  central::clocklink() = nullptr;
  central::install(static_cast<central::IRules*>(nullptr));
}

TEST_F(Tutorial, AMissingStateEndsTheTutorialWithAMessage) {
  tutorial::folder() = home_.path() + "/";
  write("schafkopft.txt", "32##2#I. Eins#6##2#Zwei#6##2#Drei#6##36##");
  cg().gameid = central::gidschafkopf;
  std::string error;
  ASSERT_EQ(tutorial::readscriptfile(error), 0) << error;
  tutorial::startlesson();
  tutorial::state().index = 6;  // the wait after "Drei": back to "Zwei" (step 3)
  ASSERT_TRUE(tutorial::canstepback());
  tutorial::stepback();
  EXPECT_FALSE(tutorial::running());
  EXPECT_EQ(cg().gs.tutorial, 0);
  bool named = false;
  for (const std::string& r : sys::recent_reports()) named = named || r.find("tut3.shk") != std::string::npos;
  EXPECT_TRUE(named) << "the report names the missing state";
}

TEST_F(Tutorial, AMissingOrDamagedScriptIsRefused) {
  tutorial::folder() = home_.path() + "/";
  cg().gameid = central::gidschafkopf;
  std::string error;
  EXPECT_EQ(tutorial::readscriptfile(error), 1);
  EXPECT_NE(error.find("schafkopft.txt"), std::string::npos);
  std::string big;
  for (int i = 0; i <= tutorial::kMaxSteps; ++i) big += "6##";
  write("schafkopft.txt", big);
  EXPECT_EQ(tutorial::readscriptfile(error), 2);
  EXPECT_EQ(tutorial::state().script.count(), 0);
}

// A scripted move is posted only when the table would take it from the player: a card the
// rules allow, a button the open menu offers, a pile the rules let the seat take from.
TEST_F(Tutorial, ScriptedMovesPassThePlayersChecks) {
  // A game whose rules let any card be played: the checks are the table's own.
  cg().gameid = central::gidmaumau;
  central::TGameState& g = cg().gs;
  glu::stacks()[1].anz = 3;
  for (int i = 1; i <= 3; ++i) glu::stacks()[1].slot[i].card = typen::TCard{uint8_t(i), 1, 0};
  struct Case {
    const char* text;
    bool valid;
    int pending, allowcard, allowpick, buttons;
    bool allowed;
  };
  const Case cases[] = {
      {"k02", true, 2, 1, 0, 0, true},
      {"k04", true, 2, 1, 0, 0, false},  // no fourth card
      {"k02", true, 0, 1, 0, 0, false},  // the game awaits nothing
      {"k02", true, 2, 0, 0, 0, false},  // no card may be played
      {"b2", true, 2, 0, 0, 2, true},
      {"b3", true, 2, 0, 0, 2, false},   // the menu offers two buttons
      {"3", true, 2, 0, 0, 3, true},
      {"6", true, 2, 0, 0, 3, false},
      {"s11", true, 2, 0, 1, 0, true},
      {"s12", true, 2, 0, 1, 0, false},  // not the pile to take from
      {"s11", true, 2, 0, 0, 0, false},
      {"m0103", true, 2, 0, 0, 1, true},
      {"m0109", true, 2, 0, 0, 1, false},
      {"x010211", true, 2, 0, 1, 0, true},
      {"k", false, 2, 1, 0, 0, false},
      {"q1", false, 2, 1, 0, 0, false},
      {"m013", false, 2, 1, 0, 0, false},
      {"", false, 2, 1, 0, 0, false},
  };
  for (const Case& c : cases) {
    g.akspieler = 1;
    g.pending = uint8_t(c.pending);
    g.allowcard = uint8_t(c.allowcard);
    g.allowpick = uint8_t(c.allowpick);
    g.pickpile1 = 11;
    g.pickpile2 = 0;
    g.btncount = c.buttons;
    const tutorial::TScriptedMove m = tutorial::scriptedmove(c.text);
    EXPECT_EQ(m.valid, c.valid) << c.text;
    std::string why;
    EXPECT_EQ(m.valid && tutorial::moveallowed(m, why), c.allowed) << c.text << ": " << why;
  }
  // "3" answers with the value 10 at the third button.
  const tutorial::TScriptedMove three = tutorial::scriptedmove("3");
  EXPECT_EQ(three.type, 2);
  EXPECT_EQ(three.value, 10);
  EXPECT_EQ(three.id, 3);
}

// The illustration's places: the spacing and rest place by the number of cards and the game.
TEST_F(Tutorial, TheCardIllustrationLaysOutByCountAndGame) {
  struct Case {
    int game;
    std::string codes;
    int n;
    float restx, restz, dx, rowdy;  // rowdy: y from the first card to the ninth (0: one row)
  };
  auto cards = [](int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += std::to_string(1 + i % 4) + "0" + std::to_string(1 + i % 8);
    return s;
  };
  const Case cases[] = {
      {central::gidmaumau, "305112", 2, 220, -600, 180, 0},
      {central::gidmaumau, "30511", 1, 320, -600, 180, 0},  // the trailing group is ignored
      {central::gidschafkopf, cards(8), 8, -155, 0 - 70, 166, 0},
      {central::gidschafkopf, cards(4), 4, 55, -270, 196, 0},
      {central::gidschafkopf, cards(13), 13, 75, -270, 132, 80},
      {central::gidschafkopf, cards(11), 11, -145, -70, 102, 0},
      {central::giddoppelkopf, cards(24), 24, 0, -600, 80, 80},
  };
  for (const Case& c : cases) {
    cg().gameid = uint8_t(c.game);
    EXPECT_TRUE(tutorial::showcards(c.codes));
    const typen::TSpieler& s = glu::stacks()[1];
    ASSERT_EQ(s.anz, c.n) << c.codes;
    EXPECT_FLOAT_EQ(s.restplace[0], c.restx) << c.game << " " << c.n;
    EXPECT_FLOAT_EQ(s.restplace[2], c.restz) << c.game << " " << c.n;
    EXPECT_FLOAT_EQ(s.slot[2].pos.x - s.slot[1].pos.x, c.dx) << c.game << " " << c.n;
    if (c.rowdy != 0) {
      const int next = c.game == central::giddoppelkopf ? 13 : 9;
      EXPECT_FLOAT_EQ(s.slot[next].pos.y - s.slot[1].pos.y, c.rowdy) << c.game << " " << c.n;
    }
  }
  // An empty text keeps the cards and lays them out again.
  cg().gameid = central::gidmaumau;
  ASSERT_TRUE(tutorial::showcards(cards(11)));
  glu::stacks()[1].slot[2].pos.x = 9999;
  EXPECT_TRUE(tutorial::showcards(""));
  EXPECT_EQ(glu::stacks()[1].anz, 11);
  EXPECT_FLOAT_EQ(glu::stacks()[1].slot[2].pos.x - glu::stacks()[1].slot[1].pos.x, 120);
  EXPECT_EQ(glu::stacks()[1].slot[1].card.suit, 1);
}

}  // namespace
