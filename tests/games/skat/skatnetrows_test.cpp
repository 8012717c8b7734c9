// Skat's rows of the network dialog in the running game: the host's rules go through the
// record's network set-up (as the program's network start hands them over) and a game is
// played on the real controller; what the rows chose shows in the questions the seats are
// asked, the game type and the tables the game values with.
#include <deque>
#include <string>

#include "core/gamehooks.h"
#include "core/netrules.h"
#include "tests/games/skat/skatflow.h"

namespace {

using namespace skatflow;

// The host's rules: the first value of every row, row `row` at `value`.
void hostrules(int row, int value) {
  central::tUniRegelStruktur rules;
  rules.matchlength = 1;
  for (int r = 1; r <= 9; ++r) rules.rules[size_t(r)] = 1;
  rules.rules[size_t(row)] = value;
  central::gamehooks(central::gidskat).applynetrules(rules);
}

// "Kontra erlauben": every doubling word offered is said; the rows end at Kontra, Re and
// Hirsch. Dealer 3, seat 1 declares, seat 2 is the first defender.
TEST_F(Flow, NetworkKontraRowGivesTheRunningGamesDoublingWords) {
  struct Case {
    int value;
    const char* asked;
    int level;
  } cases[] = {{1, "", 0}, {2, "44@2", 1}, {3, "44@2 63@1", 2}, {4, "44@2 63@1 64@2 65@1", 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    asked.clear();
    script.clear();
    hostrules(4, c.value);
    script[skat::qBid] = {skat::aPass, skat::aPass, skat::aBid};
    script[skat::qKontra] = {1};
    script[skat::qRe] = {2};
    script[skat::qSup] = {3};
    script[skat::qHirsch] = {4};
    ASSERT_TRUE(dealt(3));
    ASSERT_TRUE(until(skat::qCard));
    EXPECT_EQ(questions({skat::qKontra, skat::qRe, skat::qSup, skat::qHirsch}), c.asked);
    EXPECT_EQ(block().sk.kontra, c.level);
    ASSERT_TRUE(ended());
  }
}

// "Niemand reizt": when all three pass the game is passed in, or a Ramsch is played.
TEST_F(Flow, NetworkNobodyBidsRowPassesTheGameInOrPlaysRamsch) {
  struct Case {
    int value, type, tricks;
  } cases[] = {{1, skat::tPassedIn, 0}, {2, skat::tRamsch, 30}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    asked.clear();
    script.clear();
    hostrules(5, c.value);
    ASSERT_TRUE(dealt(1));
    ASSERT_TRUE(ended());
    EXPECT_EQ(block().sk.spielart, c.type);
    EXPECT_EQ(block().gespielt.anz, c.tricks);
  }
}

// "Sonderregeln": Rum asks the declarer Rum or the skat, Spitze asks for the Spitze in a
// suit game, "Grand zählt nur 20" values Grand at 20 in the game's table; otherwise the
// declarer is asked Hand or the skat, no Spitze, and Grand counts 24.
TEST_F(Flow, NetworkSpecialRulesRowReachesTheDeclarersQuestionsAndTheGrandValue) {
  struct Case {
    int value;
    int first;
    const char* spitze;
    int grand;
  } cases[] = {{1, skat::qHandOrSkat, "", 24},
               {2, skat::qRumOrSkat, "", 24},
               {3, skat::qHandOrSkat, "59@1", 24},
               {4, skat::qHandOrSkat, "", 20}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    asked.clear();
    script.clear();
    hostrules(8, c.value);
    script[skat::qBid] = {skat::aPass, skat::aPass, skat::aBid};
    ASSERT_TRUE(dealt(3));
    ASSERT_TRUE(until(skat::qCard));
    EXPECT_EQ(questions({skat::qHandOrSkat, skat::qRumOrSkat}), std::to_string(c.first) + "@1");
    EXPECT_EQ(questions({skat::qSpitze}), c.spitze);
    EXPECT_EQ(skat::tables().grundwert[skat::tGrand], c.grand);
    ASSERT_TRUE(ended());
  }
}

}  // namespace
