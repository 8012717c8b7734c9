// Scoring of Schnapsen and Sechsundsechzig: the winner of a deal and its game points with their
// texts, the Bummerl countdown, the end of a match and the highscore.
#include <gtest/gtest.h>

#include <string>

#include "core/statunit.h"
#include "tests/games/schnapsen/schnapsentest.h"

namespace {

using namespace schnapsentest;
using schnapsen::block;

// A finished deal as the block holds it: the piles' points are made of aces, tens and kings.
struct DealCase {
  const char* what;
  // Picks the variant, which decides how the last trick counts.
  bool sixtysix;
  int pile1, pile2;  // card points in the piles
  // Added to the pile points: 46 in the pile and a marriage of 40 are scored, and named in the
  // text, as 86.
  int marriage1, marriage2;
  int closer;        // 0 not closed
  // What each seat had when the talon was closed. For a closed deal these, not the final points,
  // decide whether the loser counts as under 33 or as without points.
  int atclose1, atclose2;
  int lasttrick;     // 0: the deal ended early
  int winner, gamepoints;
  const char* first;
  // Stays empty where the loser's points add no sentence, which can happen with two game points
  // too, as in "closer fails".
  const char* second;
};

class SchnapsenDealScore : public Game, public ::testing::WithParamInterface<DealCase> {
 protected:
  // Cards worth exactly `points` (a multiple of nothing in particular: aces, tens, queens, jacks).
  static void pileof(int seat, int points) {
    typen::TSpieler& s = glu::stacks()[schnapsen::pile(seat)];
    s.anz = 0;
    const int values[] = {11, 10, 4, 3, 2};
    const int ranks[] = {ace, ten, king, queen, jack};
    // Takes the dearest cards first, up to four of each rank. 66 becomes four aces (44), two tens
    // (20) and a jack (2); 30 becomes two aces (22) and two kings (8). Each pile is built by
    // itself, so both may hold the same ace, and 66 against 66 is possible though a deck has only
    // 120 points.
    for (int v = 0; v < 5 && points > 0; ++v)
      for (int suit = 1; suit <= 4 && points >= values[v]; ++suit) {
        points -= values[v];
        s.slot[++s.anz].card = skat_1::makecard(ranks[v], suit);
      }
    // Some sums cannot be made: 12 takes an ace and leaves 1. The assertion then returns from this
    // helper only, and the test itself runs on.
    ASSERT_EQ(points, 0);
  }
};

TEST_P(SchnapsenDealScore, TheDealGoesToItsWinnerForOneToThreeGamePoints) {
  const DealCase& c = GetParam();
  cg().gs.seatrec[1].name = "Anna";
  cg().gs.seatrec[2].name = "Bert";
  cg().name[1] = "Anna";
  cg().name[2] = "Bert";
  block().sechsundsechzig = c.sixtysix;
  pileof(1, c.pile1);
  pileof(2, c.pile2);
  block().marriagepoints[0] = c.marriage1;
  block().marriagepoints[1] = c.marriage2;
  block().closed = c.closer != 0;
  block().closer = c.closer;
  block().pointsatclose[0] = c.atclose1;
  block().pointsatclose[1] = c.atclose2;
  block().lasttrickwinner = c.lasttrick;
  const schnapsen::TDealScore d = schnapsen::dealscore();
  // The expected texts use the labels the game itself builds, so they hold whatever form
  // playerlabel gives a name.
  const std::string n1 = cg().playerlabel(1, false), n2 = cg().playerlabel(2, false);
  auto named = [&](std::string t) {
    for (const auto& [from, to] : {std::pair{std::string("<1>"), n1}, std::pair{std::string("<2>"), n2}})
      for (size_t p; (p = t.find(from)) != std::string::npos;) t.replace(p, 3, to);
    return t;
  };
  EXPECT_EQ(d.winner, c.winner) << c.what;
  EXPECT_EQ(d.gamepoints, c.gamepoints) << c.what;
  EXPECT_EQ(d.first, named(c.first)) << c.what;
  EXPECT_EQ(d.second, named(c.second)) << c.what;
}

// In Sechsundsechzig 56 and the last trick's 10 make 66 and beat 64, while in Schnapsen the last
// trick wins outright. A closer with 70 gets two game points if the other had 20 at closing, but
// one if it had 45, although the final 40 is the same. A closer who fails gives the other seat
// two, or three if that seat had 0 at closing.
INSTANTIATE_TEST_SUITE_P(
    Cases, SchnapsenDealScore,
    ::testing::Values(
        DealCase{"early end, loser over 32", false, 66, 40, 0, 0, 0, 0, 0, 0, 1, 1, "<1> hat 66 Augen erzielt.", ""},
        DealCase{"early end, loser under 33", false, 46, 30, 40, 0, 0, 0, 0, 0, 1, 2, "<1> hat 86 Augen erzielt.",
                 "<2> hat weniger als 33 Augen."},
        DealCase{"early end, loser without points", false, 0, 68, 20, 0, 0, 0, 0, 0, 2, 3,
                 "<2> hat 68 Augen erzielt.", "<1> hat 0 Augen."},
        DealCase{"a tie goes to seat 2", false, 66, 66, 0, 0, 0, 0, 0, 0, 2, 1, "<2> hat 66 Augen erzielt.", ""},
        DealCase{"Schnapsen: the last trick wins against more points", false, 64, 56, 0, 0, 0, 0, 0, 2, 2, 1,
                 "<2> hat den letzten Stich erzielt.", ""},
        DealCase{"Sechsundsechzig: the last trick's 10 decide against more points", true, 56, 64, 0, 0, 0, 0, 0, 1,
                 1, 1, "<1> erh\xe4lt zus\xe4tzlich 10 Augen f\xfcr den letzten Stich.", ""},
        DealCase{"closer wins, loser under 33 at closing", false, 70, 40, 0, 0, 1, 50, 20, 0, 1, 2,
                 "<1> hat mit 70 Augen gewonnen.", "<2> hatte beim Sperren des Talons weniger als 33 Augen."},
        DealCase{"closer wins, loser over 32 at closing", false, 70, 40, 0, 0, 1, 50, 45, 0, 1, 1,
                 "<1> hat mit 70 Augen gewonnen.", ""},
        DealCase{"closer fails against a seat without points at closing", false, 40, 50, 0, 0, 1, 40, 0, 0, 2, 3,
                 "<1> hat mit 40 Augen verloren.", "<2> hatte beim Sperren des Talons 0 Augen."},
        DealCase{"closer fails", false, 50, 54, 0, 0, 1, 40, 20, 1, 2, 2, "<1> hat mit 50 Augen verloren.", ""},
        DealCase{"Sechsundsechzig: the closer fails, the other had 0 at closing", true, 66, 54, 0, 0, 2, 0, 30, 2, 1,
                 3, "<2> hat mit 54 Augen verloren.", "<1> hatte beim Sperren des Talons 0 Augen."}));

TEST_F(SchnapsenDealScore, SevenPointsPerBummerlWonByThreeTwoAndTwoGivesTheBummerlAfterTheThirdDeal) {
  // Three deals for seat 1 won by 3, 2 and 2 game points.
  block().options.pointsperbummerl = 7;
  block().options.bummerltarget = 3;
  cg().players = 2;
  glu::playercount() = 2;
  cg().gameid = central::gidschnapsen;
  // Scores count down from the points per Bummerl, and the seat reaching 0 gets one.
  cg().gs.score[1] = cg().gs.score[2] = 7;
  // Against 66 points a loser with 0 costs three game points and one with 22, under 33, costs two.
  const int seconds[] = {0, 22, 22};
  std::string label;
  for (int deal = 0; deal < 3; ++deal) {
    // Comes before the piles are filled and must keep the scores of the running Bummerl, or the
    // countdown would never get below 4.
    schnapsen::newgame(false);
    pileof(1, 66);
    pileof(2, seconds[deal]);
    block().lasttrickwinner = 0;
    schnapsen::scoredeal();
    // Overwritten by each deal, so the text of the third, which ends the Bummerl, is the one
    // examined below.
    label = cg().historytext(cg().gs.gamecount);
    EXPECT_EQ(cg().gs.phase, schnapsen::phOver);
  }
  EXPECT_EQ(cg().gs.score[1], 0);
  // The loser's count stays where it was until the next deal resets both.
  EXPECT_EQ(cg().gs.score[2], 7);
  EXPECT_EQ(block().bummerl[0], 1);
  EXPECT_EQ(block().bummerl[1], 0);
  EXPECT_EQ(statunit::stat(1, 1), 7);
  const std::string ending = " und erh\xe4lt ein Bummerl.";
  // Without this check a shorter label would make the unsigned subtraction below wrap around and
  // substr throw.
  ASSERT_GE(label.size(), ending.size());
  EXPECT_EQ(label.substr(label.size() - ending.size()), ending);
  EXPECT_EQ(label.find("Punkte."), std::string::npos);
  // The history keeps the count after each deal: 7 - 3 = 4, 4 - 2 = 2, 2 - 2 = 0.
  EXPECT_EQ(cg().lookup201(1, 1), 4);
  EXPECT_EQ(cg().lookup201(2, 1), 2);
  EXPECT_EQ(cg().lookup201(3, 1), 0);
  central::TGameResult r;
  r.winner = 1;
  // One Bummerl of the three needed: the match goes on.
  EXPECT_FALSE(schnapsen::matchover(r));
  block().bummerl[0] = 3;
  EXPECT_TRUE(schnapsen::matchover(r));
  // The next deal starts both seats at seven again.
  schnapsen::newgame(false);
  EXPECT_EQ(cg().gs.score[1], 7);
  EXPECT_EQ(cg().gs.score[2], 7);
}

TEST_F(SchnapsenDealScore, OnlyAPositiveBummerlDifferenceEntersTheVariantsOwnHighscoreTable) {
  // The strength of seat 2 selects the table, hence the index 3 in the lookups below.
  cg().gs.seatopt[2][central::optstrength] = 3;
  for (const auto& [one, two] : {std::pair{2, 2}, std::pair{1, 3}}) {
    block().bummerl[0] = one;
    block().bummerl[1] = two;
    // Starts filled, so that the test sees the text being cleared for a level result and for a
    // lost one.
    std::string text = "x";
    schnapsen::highscoretext(text);
    EXPECT_EQ(text, "") << one << " : " << two;
  }
  // A copy, not a reference, so it still holds the old entry when the tables are compared at the
  // end.
  const auto before7 = cg().hs[central::gidschnapsen][3][1];
  block().sechsundsechzig = 1;
  block().bummerl[0] = 5;
  block().bummerl[1] = 1;
  std::string text;
  schnapsen::highscoretext(text);
  EXPECT_EQ(text, "Sie haben den 1. Platz in der Highscoreliste erreicht.");
  const central::THSEntry& e = cg().hs[central::gid66][3][1];
  // The score entered is the difference, 5 - 1 = 4; the final standing itself is appended to the
  // name.
  EXPECT_EQ(e.hsscore, 4);
  EXPECT_NE(e.hsname.find(" (Endstand 5 : 1 Bummerl)"), std::string::npos);
  EXPECT_EQ(cg().hs[central::gidschnapsen][3][1].hsscore, before7.hsscore) << "Schnapsen's table untouched";
}

TEST_F(SchnapsenDealScore, TheOptionNumbersAreTheTextsLeadingDigits) {
  EXPECT_EQ(schnapsen::leadingnumber("11 Punkte"), 11);
  EXPECT_EQ(schnapsen::leadingnumber("100 Bummerl"), 100);
  // A text that does not begin with a digit gives 0.
  EXPECT_EQ(schnapsen::leadingnumber("Keine Grenze"), 0);
  EXPECT_EQ(schnapsen::leadingnumber(""), 0);
}

}  // namespace
