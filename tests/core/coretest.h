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

namespace coretest {

class Core : public ::testing::Test {
 protected:
  void SetUp() override { resetall(); }
  void TearDown() override { resetall(); }

  static void resetall() {
    skat_1::reset_for_test();
    gtool::reset_for_test();
    central::reset_for_test();
    glu::reset_for_test();
    central::k12_reset_for_test();
    icardai::reset_for_test();
    statunit::reset_for_test();
    sys::clear_reports();
  }

  static std::string lastreport() {
    const auto r = sys::recent_reports();
    return r.empty() ? std::string() : r.back();
  }

  // Puts `n` cards (rank 1..8 in turn, suit 1) on stack s.
  static void fill(int s, int n) {
    glu::stacks[s].anz = n;
    for (int i = 1; i <= n; ++i) glu::stacks[s].slot[i].card = skat_1::makecard((i - 1) % 8 + 1, 1);
  }
};

}  // namespace coretest
