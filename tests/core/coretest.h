#pragma once
// A fixture for the tests of the game object and the stacks: every test starts from the
// program's start state (cg zeroed, empty stacks and queue, fixed random seeds, no reports).
#include <gtest/gtest.h>

#include <string>

#include "core/central.h"
#include "core/glu.h"
#include "core/gtool.h"
#include "core/icardai.h"
#include "core/k12container.h"
#include "core/skat_1.h"
#include "core/statunit.h"
#include "platform/sys/log.h"
#include "tests/core/standins.h"
#include "tests/support/world.h"

namespace coretest {

class Core : public ::testing::Test {
 protected:
  void SetUp() override { resetall(); }
  void TearDown() override { resetall(); }

  // The start state, with the stand-in records of the games (standins.h).
  static void resetall() {
    testsupport::resetworld();
    registerstandins();
  }

  static std::string lastreport() {
    const auto r = sys::recent_reports();
    return r.empty() ? std::string() : r.back();
  }

  // Puts `n` cards (rank 1..8 in turn, suit 1) on stack s.
  static void fill(int s, int n) {
    glu::stacks()[s].anz = n;
    for (int i = 1; i <= n; ++i) glu::stacks()[s].slot[i].card = skat_1::makecard((i - 1) % 8 + 1, 1);
  }
};

}  // namespace coretest
