// Schafkopf's rows of the network dialog in the running game: the host's rules go through the
// record's network set-up (as the program's network start hands them over) and a game is
// played on the real controller; what the rows chose shows in the doubling asked, the deck
// dealt, the games the declarer is offered and the game when nobody plays.
#include <initializer_list>
#include <sstream>
#include <string>
#include <utility>

#include "core/gamehooks.h"
#include "core/netrules.h"
#include "tests/games/schafkopfflow.h"

namespace {

using namespace shkflow;

// The host's rules: the first value of every row but those given as (row, value).
void schafkopfhostrules(std::initializer_list<std::pair<int, int>> rows) {
  central::tUniRegelStruktur rules;
  rules.matchlength = 1;
  for (int r = 1; r <= 9; ++r) rules.rules[size_t(r)] = 1;
  for (const auto& [row, value] : rows) rules.rules[size_t(row)] = value;
  central::gamehooks(central::gidschafkopf).applynetrules(rules);
}

// Whether the ids "93 37" hold `id`.
bool holds(const std::string& ids, int id) {
  std::istringstream in(ids);
  for (int v = 0; in >> v;)
    if (v == id) return true;
  return false;
}

// "Kontra und Re": seat 1 plays a Sauspiel, every doubling word offered is said (seat 2
// doubles first, the declarer answers).
TEST_F(Flow, NetworkKontraRowGivesTheRunningGamesDoublingWords) {
  struct Case {
    int value;
    const char* asked;
    int doubling;
  } cases[] = {{1, "", 0}, {2, "44@2", 1}, {3, "44@2 63@1", 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    asked.clear();
    script.clear();
    schafkopfhostrules({{4, c.value}});
    script[shk::qBid] = {shk::aPlay};
    script[shk::qChoice] = {shk::kSauspiel};
    script[shk::qKontra] = {shk::aKontra};
    script[shk::qRe] = {shk::aRe};
    newgame(4);
    dealthen(H1, H2, H3, H4);
    ASSERT_TRUE(finish());
    EXPECT_EQ(questions({shk::qKontra, shk::qRe}), c.asked);
    EXPECT_EQ(block().doubling, c.doubling);
  }
}

// "Kartenblatt" and "Wenn keiner will": when all four pass, a Ramsch of the short or long
// deck is played, or nobody plays.
TEST_F(Flow, NetworkDeckAndNobodyPlaysRowsGiveTheRunningGamesDealAndRamsch) {
  struct Case {
    int deck, nobody;
    int kind, cards;
  } cases[] = {{1, 2, shk::kRamsch, 24}, {2, 2, shk::kRamsch, 32}, {2, 1, shk::kNone, 0}, {1, 1, shk::kNone, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.deck) + "/" + std::to_string(c.nobody));
    asked.clear();
    script.clear();
    schafkopfhostrules({{5, c.deck}, {9, c.nobody}});
    newgame(1);
    ASSERT_TRUE(finish());
    EXPECT_EQ(block().contract.kind, c.kind);
    EXPECT_EQ(pile(1) + pile(2) + pile(3) + pile(4), c.cards);
    if (c.kind == shk::kNone) {
      EXPECT_EQ(shk::cardsinhands(), c.deck == 1 ? 24 : 32);
    }
  }
}

// "Farbgeier/-wenz" and "Bettel und Sie": the games the declarer is offered.
TEST_F(Flow, NetworkGameRowsGiveTheDeclarersOffers) {
  struct Case {
    int row, value;
    bool farbwenz, farbgeier, bettel;
  } cases[] = {{6, 1, false, false, false}, {6, 2, false, true, false}, {6, 3, true, false, false},
               {6, 4, true, true, false},   {7, 2, false, false, true}, {7, 3, false, false, false},
               {7, 4, false, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.row) + "=" + std::to_string(c.value));
    asked.clear();
    script.clear();
    schafkopfhostrules({{c.row, c.value}});
    script[shk::qBid] = {shk::aPlay};
    script[shk::qChoice] = {shk::kSauspiel};
    newgame(4);
    dealthen(H1, H2, H3, H4);
    ASSERT_TRUE(until(shk::qCard));
    const std::string offers = offered(shk::qChoice);
    ASSERT_NE(offers, "-");
    EXPECT_EQ(holds(offers, shk::kFarbwenz), c.farbwenz) << offers;
    EXPECT_EQ(holds(offers, shk::kFarbgeier), c.farbgeier) << offers;
    EXPECT_EQ(holds(offers, shk::kBettel), c.bettel) << offers;
    EXPECT_TRUE(holds(offers, shk::kWenz)) << offers;
  }
}

}  // namespace
