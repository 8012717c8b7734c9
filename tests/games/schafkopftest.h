#pragma once
// A Schafkopf table for the rules tests: game 6 running, a fresh Schafkopf state, hands and
// tricks written in the card notation of the card tests ("Qc" the Ober of Eichel, "Th#3" the
// ten of hearts played by seat 3).
#include <gtest/gtest.h>

#include "games/schafkopf/schafkopf.h"
#include "tests/core/cardtest.h"

namespace shktest {

using namespace cardtest;
namespace shk = schafkopf;

class Table : public ::testing::Test {
 protected:
  void SetUp() override {
    skat_1::reset_for_test();
    gtool::reset_for_test();
    shk::reset_for_test();
    sys::clear_reports();
    skat_1::setcurrentgame({[] { return shk::gameid; }, nullptr, nullptr});
    play(shk::kNone);
  }
  void TearDown() override {
    skat_1::reset_for_test();
    gtool::reset_for_test();
    shk::reset_for_test();
  }

  static shk::TSchafkopf& block() { return shk::state().shk; }
  static shk::TRound& round() { return shk::state().round; }

  // Makes a contract the current one, declared by `declarer`, and builds its trumps.
  static void play(int kind, int suit = 0, int declarer = 1, bool tout = false) {
    block().contract = shk::TContract{uint8_t(kind), uint8_t(suit), 0, uint8_t(tout), ""};
    block().declarer = declarer;
    block().loneseat = declarer;
    shk::settrumps();
  }

  static void give(int stack, const std::string& cards) { round().stacks[stack] = hand(cards); }

  // The cards played to the current trick so far, each tagged with its seat.
  static void trick(const std::string& cards) {
    block().trick = hand(cards);
    block().trickcount = block().trick.anz + 1;
  }
};

}  // namespace shktest
