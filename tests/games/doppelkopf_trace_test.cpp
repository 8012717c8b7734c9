// The developer traces of the Doppelkopf parties: the party table as each seat sees it, the
// guesses of unknown parties checked against the true ones and against what each seat knows
// of itself. Kept only in developer mode; a game plays the same with them or without.
#include <array>
#include <memory>
#include <regex>

#include "framework/korvex.h"
#include "tests/games/doppelkopfflow.h"

namespace dokflow {
namespace {

class DoppelkopfTrace : public Flow {
 protected:
  void TearDown() override {
    central::links().app = saved_;
    dok::resettraces();
    Flow::TearDown();
  }
  // A program in developer mode (or not) around the game.
  void developer(bool on) {
    korvex::reset_for_test();
    app_ = std::make_unique<korvex::TKVXApplication>();
    app_->setdeveloperswitch(on);
    central::links().app = app_.get();
  }
  // One whole deal by dealer 2; the points of the four seats.
  std::array<int32_t, 4> playdeal() {
    asked.clear();
    newgame(2);
    dealthen();
    EXPECT_TRUE(finish());
    std::array<int32_t, 4> out{};
    for (int s = 1; s <= 4; ++s) out[size_t(s - 1)] = central::cg().lookup201(1, s);
    return out;
  }

  korvex::TKVXApplication* saved_ = central::links().app;
  std::unique_ptr<korvex::TKVXApplication> app_;
};

TEST_F(DoppelkopfTrace, ADealInDeveloperModeKeepsTracesAndPlaysAsWithout) {
  developer(false);
  const auto plain = playdeal();
  const auto plainasked = asked;
  EXPECT_TRUE(dok::developertraces().empty()) << "nothing is kept outside developer mode";

  developer(true);
  const auto traced = playdeal();
  EXPECT_EQ(traced, plain);
  EXPECT_EQ(asked.size(), plainasked.size());
  const std::vector<std::string> lines = dok::developertraces();
  ASSERT_EQ(lines.size(), 6u);
  // A line per viewer: four seats joined by ",", the viewer's own in brackets.
  for (int viewer = 1; viewer <= 4; ++viewer) {
    const std::string& l = lines[size_t(viewer - 1)];
    EXPECT_TRUE(std::regex_match(l, std::regex(R"(([ \[][ RK][ \]],){3}[ \[][ RK][ \]])"))) << l;
    EXPECT_EQ(l.substr(size_t(4 * (viewer - 1)), 1), "[") << l;
  }
  // Once the deal is played every party is public.
  EXPECT_EQ(lines[0], "[R], R , K , K ");
  const dok::TPartyTrace& t = dok::partytrace();
  EXPECT_GT(t.unknown + t.right + t.wrong, 0) << "the guesses are counted before every card question";
  EXPECT_EQ(lines[4].rfind("Unknown: ", 0), 0u) << lines[4];
  EXPECT_NE(lines[4].find("Richtig: "), std::string::npos);
  EXPECT_NE(lines[4].find("Falsch: "), std::string::npos);
  EXPECT_EQ(lines[5], "Richtig: " + std::to_string(t.estright) + " Falsch:" + std::to_string(t.estwrong));

  // A new match counts afresh.
  newgame(2);
  EXPECT_EQ(dok::partytrace().unknown + dok::partytrace().right + dok::partytrace().wrong, 0);
  EXPECT_TRUE(dok::partytrace().guesses.empty());
}

// The guesses against the true parties: seats 1 and 2 hold the queens of clubs (Re).
TEST_F(DoppelkopfTrace, GuessesAreCheckedAgainstTheTrueParties) {
  newgame(2);
  dealthen();
  dok::resettraces();
  dok::updateparties(1, 0);
  auto& views = block().parties;
  // Viewer 1 knows only itself; it guesses seat 2 Re (right), seat 3 Re (wrong), seat 4 none.
  views[1].assumed[2] = dok::pRe;
  views[1].assumed[3] = dok::pRe;
  views[1].assumed[4] = dok::pUnknown;
  for (int v = 2; v <= 4; ++v)
    for (int s = 1; s <= 4; ++s)
      if (views[v].known[s] == dok::pUnknown) views[v].assumed[s] = dok::pUnknown;
  dok::tracepartyguesses();
  const dok::TPartyTrace& t = dok::partytrace();
  EXPECT_EQ(t.right, 1);
  EXPECT_EQ(t.wrong, 1);
  EXPECT_EQ(t.unknown, 10) << "viewer 1's seat 4 and three seats each of viewers 2 to 4";
  EXPECT_EQ(t.guesses, "Unknown: 83.33% (10), Richtig: 8.33% (1), Falsch: 8.33% (1)");
  // Against the seats' own knowledge: seat 2 knows it is Re, seat 3 that it is Kontra.
  dok::traceestimates();
  EXPECT_EQ(t.estimates, "Richtig: 1 Falsch:1");
  dok::tracepartytable();
  EXPECT_EQ(t.table[1], "[R], R , R ,   ");
  EXPECT_EQ(t.table[2], "   ,[R],   ,   ");
}

}  // namespace
}  // namespace dokflow
