// The Jass points: the crediting order with a points target reached in the middle of a
// round, the match's end by rounds or by points, and the highscore by the teams' difference.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/results.h"
#include "core/tablelook.h"

#include "games/jass/jass.h"
#include "tests/games/jass/jasstest.h"

namespace {

using jass::block;
using jasstest::card;
using jasstest::cg;
using namespace typen;

class JassScore : public jasstest::Game {};

// Team 1 at 495 takes a ten-point trick while team 2 at 490 has its Stöck pending: the order
// of crediting decides who reaches 500 first, and with what.
TEST_F(JassScore, TheCreditOrderDecidesWhoReachesTheTargetFirst) {
  struct Case {
    int order;
    int winner;     // the team that reaches the target
    int sources[3]; // its point sources
    int count;
  };
  const Case cases[] = {{3, 1, {3}, 1}, {2, 2, {1}, 1}, {1, 2, {1}, 1}};
  for (const Case& c : cases) {
    newgame(false, true);
    central::TJassBlock& b = block();
    b.targetpoints = 500;
    b.scoringorder = c.order;
    b.mode = sHearts;
    b.completed = 3;
    cg().gs.score[1] = cg().gs.score[3] = 495;
    cg().gs.score[2] = cg().gs.score[4] = 490;
    b.stoeckpending[2] = 20;
    b.stoeckstate[2][sSpades] = 2;
    b.trick = jasstest::trick(1, {card(r10, sClubs), card(r6, sClubs), card(r7, sClubs), card(r8, sClubs)});
    jass::buildorder(gtool::valuetab(), b.mode, b.completed);
    jass::credit();
    EXPECT_EQ(b.stage, jass::stRoundOver) << c.order;
    EXPECT_TRUE(jass::targetreached());
    const int w = c.winner, l = 3 - c.winner;
    EXPECT_GE(jass::matchpoints(w), 500) << c.order;
    EXPECT_LT(jass::matchpoints(l), 500) << c.order;
    ASSERT_EQ(b.sourcecount[w], c.count) << c.order;
    EXPECT_EQ(b.sources[w][0], c.sources[0]) << c.order;
    // The step skipped after the target was reached credits nothing.
    EXPECT_EQ(b.sourcecount[l], 0) << c.order;
  }
  // The result names the winners and their one source.
  newgame(false, true);
  block().targetpoints = 500;
  block().scoringorder = 3;
  block().mode = sHearts;
  cg().gs.score[1] = cg().gs.score[3] = 495;
  cg().gs.score[2] = cg().gs.score[4] = 0;
  block().stoeckpending[2] = 20;
  block().trick = jasstest::trick(1, {card(r10, sClubs), card(r6, sClubs), card(r7, sClubs), card(r8, sClubs)});
  jass::buildorder(gtool::valuetab(), sHearts, 0);
  jass::credit();
  jass::scoreround();
  EXPECT_EQ(cg().gs.score[1], 505);
  EXPECT_EQ(cg().gs.score[3], 505);
  EXPECT_EQ(cg().gs.score[2], 0);
  EXPECT_TRUE(jass::matchover());
}

TEST_F(JassScore, KeineGrenzeEndsTheMatchOnlyByItsRounds) {
  EXPECT_EQ(jass::leadingnumber("Keine Grenze"), 99999);
  EXPECT_EQ(jass::leadingnumber("36 Runden"), 36);
  EXPECT_EQ(jass::leadingnumber("1 Runde"), 1);
  newgame(false, true);
  block().targetpoints = 0;
  block().roundlimit = 99999;
  cg().gs.score[1] = 1000000;
  cg().gs.gamecount = 5000;
  EXPECT_FALSE(jass::matchover());
  block().roundlimit = 6;
  cg().gs.gamecount = 5;
  EXPECT_FALSE(jass::matchover());
  cg().gs.gamecount = 6;
  EXPECT_TRUE(jass::matchover());
  std::string text;
  jass::resultlist2(text);
  EXPECT_EQ(text, "6 Runden gespielt");
  block().targetpoints = 1000;
  jass::resultlist2(text);
  EXPECT_EQ(text, "6 Runden gespielt, 1000000 von 1000 Punkten erreicht");
}

// The match's end names what ended it: a team that reached the points limit, or else the
// rounds played, and then the score (or a tie).
TEST_F(JassScore, TheMatchResultSaysWhetherThePointsOrTheRoundsEndedTheMatch) {
  struct Case {
    int32_t target, team1, team2;
    const char* opening;
  };
  const Case cases[] = {
      {1000, 91, 90, " gewinnen die Partie nach 1 Runde mit 91 : 90 Punkten."},
      {1000, 90, 91, " gewinnen die Partie nach 1 Runde mit 91 : 90 Punkten."},
      {0, 95, 62, " gewinnen die Partie nach 1 Runde mit 95 : 62 Punkten."},
      {1000, 90, 90, "Die Partie endet nach 1 Runde unentschieden mit 90 : 90 Punkten."},
      {500, 510, 90, " haben zuerst 500 Punkte erreicht und gewinnen die Partie."},
  };
  for (const Case& c : cases) {
    newgame(false, true);
    block().targetpoints = c.target;
    block().roundlimit = 1;
    block().mode = sHearts;
    cg().gs.score[1] = cg().gs.score[3] = c.team1;
    cg().gs.score[2] = cg().gs.score[4] = c.team2;
    jass::scoreround();
    ASSERT_TRUE(jass::matchover()) << c.team1 << ":" << c.team2;
    // The score sheet of the finished match sets the values the result names.
    for (int s = 1; s <= 4; ++s) cg().gs.hsvalue[s] = cg().gs.score[s];
    const std::string text = central::matchresulttext(cg());
    const std::string first = text.substr(0, text.find('\r'));
    if (c.opening[0] == ' ') {
      // The winning team by its two names, then what ended the match.
      const int w = c.team1 >= c.team2 ? 1 : 2;
      EXPECT_EQ(first.rfind(cg().playername(w), 0), 0u) << first;
      EXPECT_NE(first.find(cg().playername(w + 2) + c.opening), std::string::npos) << first;
    } else {
      EXPECT_EQ(first, c.opening);
    }
    EXPECT_EQ(text.find("zuerst") != std::string::npos, c.team1 >= c.target && c.target > 0) << text;
  }
}

TEST_F(JassScore, OnlyAPositiveDifferenceEntersTheHighscore) {
  newgame(false, true);
  std::string text = "x";
  for (int32_t diff : {0, -40}) {
    cg().gs.score[1] = 1000;
    cg().gs.score[2] = 1000 - diff;
    jass::highscoretext(text);
    EXPECT_EQ(text, "") << diff;
  }
  cg().gs.score[1] = 100000;
  cg().gs.score[2] = 10;
  jass::highscoretext(text);
  EXPECT_EQ(text, "Sie haben den 1. Platz in der Highscoreliste erreicht.");
}

// Each trick pile carries its card points, by the round's mode, over its top card once it
// has landed; no other card and no card in flight carries one.
TEST_F(JassScore, ATrickPileIsLabelledWithItsCardPoints) {
  newgame(false, true);
  const auto& labels = central::tablelook().cards.labels;
  ASSERT_TRUE(labels);
  const auto label = [&](int stack, int index, bool moving = false) {
    std::vector<central::TCardLabel> out;
    central::TCardOnTable c;
    c.stack = stack;
    c.index = index;
    c.moving = moving;
    labels(c, out);
    return out.size() == 1 ? out[0].text : std::string(out.empty() ? "none" : "several");
  };
  const auto put = [](int stack, const THand& h) {
    for (int i = 1; i <= h.anz; ++i) glu::stacks()[stack].slot[i].card = h.k[i];
    glu::stacks()[stack].anz = int16_t(h.anz);
  };
  // Jack and nine of the trump suit, an ace: 45 in spades, 13 in Obenabe, 2 in Undenufe.
  put(jass::trickpile(3), jasstest::cards({card(rJack, sSpades), card(r9, sSpades), card(rAce, sHearts)}));
  const struct {
    int mode;
    const char* text;
  } cases[] = {{sSpades, "45"}, {jass::mObenabe, "13"}, {jass::mUndenufe, "2"}};
  for (const auto& c : cases) {
    block().mode = c.mode;
    EXPECT_EQ(label(jass::trickpile(3), 3), c.text) << c.mode;
  }
  EXPECT_EQ(label(jass::trickpile(3), 2), "none");
  EXPECT_EQ(label(jass::trickpile(3), 3, true), "none");
  EXPECT_EQ(label(jass::talon, glu::stacks()[jass::talon].anz), "none");
  put(jass::trickpile(4), jasstest::cards({card(r7, sClubs)}));
  EXPECT_EQ(label(jass::trickpile(4), 1), "0");
}

}  // namespace
