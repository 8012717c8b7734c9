#pragma once
// A Schafkopf table for the rules tests: the trick table running game 6 ("Qc" the Ober of
// Eichel), with the contract made current by play().
#include "games/schafkopf/schafkopf.h"
#include "tests/games/tricktable.h"

namespace shktest {

using namespace cardtest;
namespace shk = schafkopf;

class Table : public tricktest::Table<central::TSchafkopfBlock, central::gidschafkopf> {
 protected:
  using Base = tricktest::Table<central::TSchafkopfBlock, central::gidschafkopf>;

  void SetUp() override {
    Base::SetUp();
    play(shk::kNone);
  }

  // Makes a contract the current one, declared by `declarer`, and builds its trumps.
  static void play(int kind, int suit = 0, int declarer = 1, bool tout = false) {
    block().contract = shk::TContract{uint8_t(kind), uint8_t(suit), 0, uint8_t(tout), ""};
    block().declarer = declarer;
    block().loneseat = declarer;
    shk::settrumps();
  }

  static void takeaway(int stack, const std::string& card) {
    THand h = stackcards(stack);
    skat_1::removecard(h, C(card));
    give(stack, show(h));
  }
};

}  // namespace shktest
