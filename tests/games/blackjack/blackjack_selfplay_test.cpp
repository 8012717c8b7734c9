// The self-play of Blackjack and 17 und 4: whole matches of computer seats, each game checked
// as it ends (the values sum to 0, the chips moved by the net wins, every card of the shoe
// kept), and the same seed playing the same match.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/central.h"
#include "core/gamehooks.h"
#include "core/glu.h"
#include "core/setup.h"
#include "games/blackjack/blackjack.h"
#include "games/chips/pokerchips.h"
#include "shell/selfplay.h"
#include "tests/support/world.h"

namespace {

using central::cg;

class BlackjackSelfPlay : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::resetworld();
    selfplay::registergames();
  }
  void TearDown() override { testsupport::resetworld(); }
};

// Empty when the game just ended holds; `before` the seats' chips when it began.
std::string endcheck(const std::array<int32_t, 7>& before) {
  const central::TBlackjackBlock& b = blackjack::block();
  const int n = cg().players;
  const int g = cg().gs.gamecount;
  int32_t sum = 0;
  for (int s = 1; s <= n; ++s) {
    const int32_t v = cg().lookup201(g, s);
    sum += v;
    if (s == b.dealer) continue;
    if (b.seat[s].netwin != v) return "seat " + std::to_string(s) + " valued otherwise than its net win";
    if (b.seat[s].chips - before[size_t(s)] != v)
      return "seat " + std::to_string(s) + "'s chips moved by " + std::to_string(b.seat[s].chips - before[size_t(s)]) +
             " for a net win of " + std::to_string(v);
    if (b.seat[s].betarea != 0) return "a bet left in seat " + std::to_string(s) + "'s area";
  }
  if (sum != 0) return "the values sum to " + std::to_string(sum);
  int cards = 0;
  for (int s = 1; s <= 20; ++s) cards += glu::stacks()[s].anz;
  if (cards != b.shoesize) return std::to_string(cards) + " cards of a shoe of " + std::to_string(b.shoesize);
  return {};
}

// The self-play plays matches of 100 games; the seats of its first match and of the next.
struct Word {
  const char* word;
  int seats;
  int nextseats;
};

class BlackjackSelfPlayWords : public BlackjackSelfPlay, public ::testing::WithParamInterface<Word> {};

TEST_P(BlackjackSelfPlayWords, TwoHundredGamesAtEveryStrengthKeepTheMoneyAndTheCards) {
  central::applyvarianttables();
  for (const char* strength : {"1", "2", "3"}) {
    testsupport::resetworld();
    selfplay::registergames();
    selfplay::TOptions o;
    std::string error;
    ASSERT_TRUE(selfplay::parse({"--selfplay", GetParam().word, "--games", "200", "--seed", "5", "--strength", strength},
                                o, error))
        << error;
    selfplay::TRun run(o);
    std::array<int32_t, 7> before{};
    for (int game = 0, more = 1; more; ++game) {
      for (int s = 1; s <= 6; ++s) before[size_t(s)] = blackjack::block().seat[s].chips;
      if (cg().gs.gamecount == 0 || cg().gs.matchover) before.fill(200);  // a match's start chips
      more = run.playgame();
      if (cg().gs.phase != central::kPhaseGameOver) break;
      ASSERT_EQ(cg().players, game < 100 ? GetParam().seats : GetParam().nextseats) << "game " << game + 1;
      ASSERT_EQ(cg().gs.gamecount, game % 100 + 1);
      ASSERT_EQ(cg().gs.matchover != 0, game % 100 == 99) << "game " << game + 1;
      const std::string problem = endcheck(before);
      ASSERT_TRUE(problem.empty()) << "game " << cg().gs.gamecount << ": " << problem;
    }
    const selfplay::TResult r = run.result();
    EXPECT_TRUE(r.ok()) << (r.problems.empty() ? "" : r.problems.front());
    EXPECT_EQ(r.games, 200);
  }
}

TEST_P(BlackjackSelfPlayWords, TheSameSeedPlaysTheSameMatch) {
  std::string lines[2];
  for (std::string& l : lines) {
    testsupport::resetworld();
    selfplay::registergames();
    selfplay::TOptions o;
    std::string error;
    ASSERT_TRUE(selfplay::parse({"--selfplay", GetParam().word, "--games", "200", "--seed", "77"}, o, error)) << error;
    const selfplay::TResult r = selfplay::play(o);
    ASSERT_TRUE(r.ok()) << r.problems.front();
    l = selfplay::signature(selfplay::line(o, r));
  }
  EXPECT_EQ(lines[0], lines[1]);
}

// Headless, the chips land as soon as they start, as the cards do: at each game's end no move
// waits in the chip queue, nothing flies, and the chips lying at each seat and in its bet area
// are the money the records give it. (A run that never took the queued moves kept a dozen
// more each game, and every look at a pile walked them all.)
TEST_P(BlackjackSelfPlayWords, TheChipsOnTheTableFollowTheMoneyAndNoMoveWaits) {
  selfplay::TOptions o;
  std::string error;
  ASSERT_TRUE(selfplay::parse({"--selfplay", GetParam().word, "--games", "200", "--seed", "3"}, o, error)) << error;
  selfplay::TRun run(o);
  int games = 0;
  for (bool more = true; more; ++games) {
    more = run.playgame();
    if (cg().gs.phase != central::kPhaseGameOver) break;
    ASSERT_EQ(pokerchips::animation.queued(), 0) << "game " << games + 1;
    ASSERT_EQ(pokerchips::animation.slotcount, 0) << "game " << games + 1;
    const central::TBlackjackBlock& b = blackjack::block();
    for (int s = 1; s <= cg().players; ++s) {
      if (s == b.dealer) continue;
      EXPECT_EQ(pokerchips::stackvalue(s), b.seat[s].chips) << "game " << games + 1 << ", seat " << s;
      EXPECT_EQ(pokerchips::stackvalue(blackjack::betstack(s)), b.seat[s].betarea) << "game " << games + 1;
    }
    if (HasFailure()) break;
  }
  EXPECT_EQ(games, 200);
  EXPECT_TRUE(run.result().ok());
}

// The record's check after a self-played game, at a match's first game (the start chips) and
// at a later one, asked where the run asks it (before the match's end takes the seats' chips
// for the next game): the game as played holds; each fault of the money or the cards is found.
TEST_P(BlackjackSelfPlayWords, TheSelfPlayCheckFindsEachFaultOfTheMoneyAndTheCards) {
  using Spoil = std::function<void(central::TBlackjackBlock&, central::TGameResult&)>;
  struct Case {
    const char* what;
    Spoil spoil;
    const char* finds;  // a word of the check's answer; empty: the game holds
  };
  const Case cases[] = {
      {"as played", [](central::TBlackjackBlock&, central::TGameResult&) {}, ""},
      {"a bet left", [](central::TBlackjackBlock& b, central::TGameResult&) { b.seat[1].betarea += 2; }, "Setzfeld"},
      {"a value beside the net win", [](central::TBlackjackBlock&, central::TGameResult& r) { ++r.points[1]; },
       "Gewinns"},
      {"chips moved otherwise", [](central::TBlackjackBlock& b, central::TGameResult&) { ++b.seat[1].chips; }, "bewegt"},
      {"values not summing to 0",
       [](central::TBlackjackBlock& b, central::TGameResult& r) { ++r.points[size_t(b.dealer)]; }, "Punkte ergeben"},
      {"money out of the bank", [](central::TBlackjackBlock& b, central::TGameResult&) { --b.bank; }, "Bank"},
      {"a card gone", [](central::TBlackjackBlock&, central::TGameResult&) { --glu::stacks()[blackjack::shoe].anz; },
       "Karten"},
  };
  for (int games : {1, 2})
    for (const Case& c : cases) {
      testsupport::resetworld();
      selfplay::registergames();
      std::string problem = "not asked";
      central::TGameHooks h = central::gamehooks(central::gidblackjack);
      h.selfplaycheck = [&](const central::TGameResult& result) {
        if (cg().gs.gamecount != games) return blackjack::selfplaycheck(result);
        central::TGameResult r = result;
        c.spoil(blackjack::block(), r);
        EXPECT_NE(blackjack::block().seat[1].status, 0) << "seat 1 plays";
        problem = blackjack::selfplaycheck(r);
        return std::string();
      };
      central::registergame(central::gidblackjack, h);
      selfplay::TOptions o;
      std::string error;
      ASSERT_TRUE(selfplay::parse({"--selfplay", GetParam().word, "--games", std::to_string(games), "--seed", "4"}, o,
                                  error))
          << error;
      EXPECT_TRUE(selfplay::play(o).ok());
      if (*c.finds == 0)
        EXPECT_EQ(problem, "") << c.what << ", game " << games;
      else
        EXPECT_NE(problem.find(c.finds), std::string::npos) << c.what << ", game " << games << ": " << problem;
    }
}

INSTANTIATE_TEST_SUITE_P(Games, BlackjackSelfPlayWords, ::testing::Values(Word{"blackjack", 5, 5}, Word{"17und4", 6, 2}),
                         [](const auto& info) { return std::string(info.param.seats == 5 ? "Blackjack" : "SiebzehnUndVier"); });

}  // namespace
