// The self-play of Old Maid: matches of two to six computer seats under every rule, each game
// checked as it ends, and the same seed playing the same match.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/central.h"
#include "core/glu.h"
#include "core/setup.h"
#include "games/oldmaid/oldmaid.h"
#include "games/oldmaid/oldmaid_hooks.h"
#include "shell/selfplay.h"
#include "tests/support/world.h"

namespace {

using central::cg;

class OldMaidSelfPlay : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::resetworld();
    selfplay::registergames();
  }
  void TearDown() override { testsupport::resetworld(); }
};

// The end of a game: every card of the deck once in the hands and the pair piles, the pair
// piles in pairs, only the odd card left in a hand, at the loser, who holds it with the turn,
// and each seat's points minus the cards it holds. Empty when all holds.
std::string endcheck() {
  const central::TOldmaidBlock& b = oldmaid::block();
  const int n = cg().players;
  const int g = cg().gs.gamecount;
  std::set<int> cards;
  int count = 0;
  auto note = [&](const typen::TSpieler& st) {
    for (int i = 1; i <= st.anz; ++i, ++count) cards.insert(st.slot[i].card.suit * 16 + st.slot[i].card.rank);
  };
  int held = 0, holder = 0;
  for (int s = 1; s <= n; ++s) {
    const typen::TSpieler& pile = glu::stacks()[oldmaid::pairpile(s)];
    if (pile.anz % 2 != 0) return "pair pile " + std::to_string(s) + " odd";
    for (int i = 1; i < pile.anz; i += 2)
      if (pile.slot[i].card.rank != pile.slot[i + 1].card.rank) return "a pile pair of two ranks";
    note(pile);
    note(glu::stacks()[s]);
    if (glu::stacks()[s].anz > 0) {
      held += glu::stacks()[s].anz;
      holder = s;
    }
    if (cg().lookup201(g, s) != -glu::stacks()[s].anz) return "seat " + std::to_string(s) + " scored otherwise";
  }
  for (int st : {oldmaid::stock, oldmaid::pairplace}) note(glu::stacks()[st]);
  if (count != b.decksize || int(cards.size()) != b.decksize) return "cards lost or doubled: " + std::to_string(count);
  if (held != 1) return std::to_string(held) + " cards left";
  const typen::TCard last = glu::stacks()[holder].slot[1].card;
  const bool oddcard = b.oldmaidcard == 1 ? last.rank == typen::rQueen && last.suit == 2 : last.rank == typen::rJoker;
  if (!oddcard) return "the last card is no Old Maid";
  if (holder != cg().gs.akspieler) return "the loser is not on turn";
  return {};
}

TEST_F(OldMaidSelfPlay, TwoHundredGamesOfEveryRuleAndSeatCountEndWithTheOldMaidAtTheLoser) {
  central::applyvarianttables();
  selfplay::TOptions o;
  std::string error;
  ASSERT_TRUE(selfplay::parse({"--selfplay", "oldmaid", "--games", "200", "--seed", "11"}, o, error)) << error;
  EXPECT_EQ(o.gameid, central::gidoldmaid);
  std::string line;
  std::set<int> seats, rules;
  {
    selfplay::TRun run(o);
    for (bool more = true; more;) {
      more = run.playgame();
      if (cg().gs.phase != central::kPhaseGameOver) break;
      const central::TOldmaidBlock& b = oldmaid::block();
      seats.insert(cg().players);
      rules.insert(b.colourpairs * 4 + b.oldmaidcard * 2 + b.seatchoice);
      const std::string problem = endcheck();
      EXPECT_TRUE(problem.empty()) << "game " << cg().gs.gamecount << ": " << problem;
    }
    const selfplay::TResult r = run.result();
    for (const std::string& p : r.problems) ADD_FAILURE() << p;
    EXPECT_EQ(r.games, 200);
    // One penalty point a game.
    EXPECT_EQ(r.unpaid, -200);
    line = selfplay::line(o, r);
  }
  EXPECT_EQ(seats, (std::set<int>{2, 3, 4, 5, 6}));
  EXPECT_EQ(rules.size(), 8u);
  EXPECT_EQ(line.rfind("selfplay oldmaid games=200 ", 0), 0u) << line;
  // The same seed plays the same match.
  testsupport::resetworld();
  selfplay::registergames();
  central::applyvarianttables();
  const selfplay::TResult again = selfplay::play(o);
  EXPECT_EQ(selfplay::signature(selfplay::line(o, again)), selfplay::signature(line));
}

}  // namespace
