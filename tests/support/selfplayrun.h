#pragma once
// The self-play command in the games' tests: a fresh world with every game registered before
// and after each test, and the options the command line `--selfplay GAME --games N --seed S
// --strength X` gives. Only test programs that link the shell's self-play include it.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/world.h"
#include "shell/selfplay.h"

namespace testsupport {

class SelfPlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    central::resetworld();
    selfplay::registergames();
  }
  void TearDown() override { central::resetworld(); }

  static selfplay::TOptions options(const std::string& game, int games, uint32_t seed, const std::string& strength) {
    selfplay::TOptions o;
    std::string error;
    EXPECT_TRUE(selfplay::parse({"--selfplay", game, "--games", std::to_string(games), "--seed",
                                 std::to_string(seed), "--strength", strength},
                                o, error))
        << error;
    return o;
  }

  // Plays `o` twice: each run plays all its games without a problem, and both give the same
  // signature. The first run's result.
  static selfplay::TResult playtwice(const selfplay::TOptions& o) {
    const selfplay::TResult first = selfplay::play(o);
    for (const std::string& p : first.problems) ADD_FAILURE() << p;
    EXPECT_EQ(first.games, o.games);
    const selfplay::TResult second = selfplay::play(o);
    for (const std::string& p : second.problems) ADD_FAILURE() << p;
    EXPECT_EQ(selfplay::signature(selfplay::line(o, first)), selfplay::signature(selfplay::line(o, second)));
    return first;
  }
};

}  // namespace testsupport
