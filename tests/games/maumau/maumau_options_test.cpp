// Mau Mau's match frame: role rows that never share a card, the limits, the end of a match,
// the highscore tables and the sort order.
#include <gtest/gtest.h>

#include "core/glu.h"
#include "core/gtool.h"
#include "tests/games/maumau/maumautest.h"

namespace maumautest {
namespace {

class MaumauOptions : public Game {};

// Changing a role row to a card another row holds moves it on to the next free card in the
// direction of the change; "*Keine" may stand in several rows.
TEST_F(MaumauOptions, TwoRoleRowsNeverShareACard) {
  struct Case {
    std::array<int, 5> before;
    int changed;
    bool backwards;
    int after;
  };
  const Case cases[] = {
      {{7, 1, 13, 8, 13}, 1, false, 1},   // no clash
      {{7, 7, 13, 8, 13}, 1, false, 9},   // 7 and 8 taken: on to 9
      {{7, 8, 13, 8, 13}, 1, true, 6},    // backwards past 8 and 7
      {{1, 2, 13, 8, 1}, 4, true, 3},     // below 1: forwards again from 1, 1 and 2 taken
      {{7, 1, 13, 8, 13}, 4, false, 13},  // several rows may say none
      {{12, 1, 13, 8, 12}, 4, false, 13},  // past the last card: none
  };
  for (const Case& c : cases) {
    std::array<int, 5> pos = c.before;
    maumau::uniqueroles(pos, c.changed, c.backwards);
    EXPECT_EQ(pos[size_t(c.changed)], c.after) << c.changed;
    for (int a = 0; a < 5; ++a)
      for (int b = a + 1; b < 5; ++b)
        if (pos[size_t(a)] != 13) {
          EXPECT_NE(pos[size_t(a)], pos[size_t(b)]) << a << " " << b;
        }
  }
  // Every start and every change keeps the rows apart.
  for (int start = 1; start <= 13; ++start)
    for (int changed = 0; changed < 5; ++changed) {
      std::array<int, 5> pos{1, 2, 3, 4, 5};
      pos[size_t(changed)] = start;
      maumau::uniqueroles(pos, changed, start % 2 == 0);
      for (int a = 0; a < 5; ++a)
        for (int b = a + 1; b < 5; ++b)
          if (pos[size_t(a)] != 13) {
            EXPECT_NE(pos[size_t(a)], pos[size_t(b)]);
          }
    }
}

TEST_F(MaumauOptions, ListPositionsAndLimitsReadAsTheRowsShowThem) {
  const int ranks[] = {0, cA, typen::r2, typen::r3, typen::r4, typen::r5, typen::r6, c7, c9, c10, cJ, cQ, cK, c8, 0};
  for (int p = 0; p <= 14; ++p) EXPECT_EQ(maumau::listtorank(p), ranks[p]) << p;
  EXPECT_EQ(maumau::parselimit("10 Runden"), 10);
  EXPECT_EQ(maumau::parselimit("1000 Punkte"), 1000);
  EXPECT_EQ(maumau::parselimit("Keine Grenze"), 99999);
  EXPECT_EQ(maumau::parselimit("12"), 99999);
  EXPECT_EQ(maumau::parselimit(""), 99999);
  // The dealer row within the player count: stepping on wraps to "Zufall".
  EXPECT_EQ(maumau::fitdealer(6, 3, true), 4);
  EXPECT_EQ(maumau::fitdealer(6, 3, false), 1);
  EXPECT_EQ(maumau::fitdealer(3, 3, false), 3);
}

// "10 Runden" ends the match after game ten; a point limit with negative points counts the
// penalty total.
TEST_F(MaumauOptions, TheMatchEndsAtItsLimits) {
  lay(3, {{card(cK, 1)}, {card(cJ, 3)}, {card(cA, 4)}}, card(c10, 1), {});
  block().gamelimit = maumau::parselimit("10 Runden");
  gs().gamecount = 9;
  EXPECT_FALSE(maumau::matchover({}));
  gs().gamecount = 10;
  EXPECT_TRUE(maumau::matchover({}));
  block().gamelimit = 99999;
  block().pluspoints = 0;
  block().pointlimit = 100;
  gs().score[2] = -99;
  EXPECT_FALSE(maumau::matchover({}));
  gs().score[2] = -100;
  EXPECT_TRUE(maumau::matchover({}));
  block().pointlimit = 0;
  EXPECT_FALSE(maumau::matchover({}));
}

// A match of 10 games goes into the first highscore table, one of 11 into the second.
TEST_F(MaumauOptions, TenGamesGoIntoTheFirstTableElevenIntoTheSecond) {
  lay(3, {{card(cK, 1)}, {card(cJ, 3)}, {card(cA, 4)}}, card(c10, 1), {});
  for (const int games : {10, 11}) {
    SCOPED_TRACE(games);
    for (int t = 1; t <= 3; ++t)
      for (int p = 1; p <= 20; ++p) cg().hs[0][t][p] = central::THSEntry{0, 0, "", 1};
    gs().gamecount = games;
    gs().hsvalue[1] = 500;
    std::string text;
    maumau::highscoretext(text);
    const int table = games <= 10 ? 1 : 2;
    EXPECT_EQ(cg().hs[0][table][1].hsscore, 500);
    EXPECT_NE(cg().hs[0][3 - table][1].hsscore, 500);
  }
}

// The sort weights: by suit first, or by rank first.
TEST_F(MaumauOptions, SortWeightsOrderBySuitOrByRank) {
  lay(2, {{card(c7, 1), card(cA, 2), card(c2, 1), card(cK, 1)}, {card(cJ, 3)}}, card(c10, 1), {});
  const auto weight = [](TCard c) { return gtool::valuetab().v[c.suit - 1].v[c.rank - 1]; };
  maumau::buildsortweights();
  EXPECT_GT(weight(card(c2, 1)), weight(card(cA, 2))) << "by suit: any card of suit 1 above suit 2";
  EXPECT_GT(weight(card(cA, 1)), weight(card(c7, 1)));
  EXPECT_GT(weight(card(c7, 1)), weight(card(c2, 1)));
  maumau::setsortorder(true);
  EXPECT_TRUE(block().sortbyrank);
  EXPECT_GT(weight(card(cA, 2)), weight(card(cK, 1))) << "by rank: the ace above every king";
  EXPECT_GT(weight(card(c7, 1)), weight(card(c7, 2)));
  // The human's hand is sorted again at once.
  for (int i = 2; i <= stack(1).anz; ++i) EXPECT_GE(weight(stack(1).slot[i - 1].card), weight(stack(1).slot[i].card));
}

}  // namespace
}  // namespace maumautest
