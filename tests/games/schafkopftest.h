#pragma once
// A Schafkopf table for the rules tests: the game object runs game 6 with four players,
// hands and tricks are written in the card notation of the card tests ("Qc" the Ober of
// Eichel, "Th#3" the ten of hearts played by seat 3).
#include <gtest/gtest.h>

#include "games/schafkopf/schafkopf.h"
#include "tests/core/cardtest.h"
#include "tests/core/coretest.h"

namespace shktest {

using namespace cardtest;
namespace shk = schafkopf;

class Table : public coretest::Core {
 protected:
  void SetUp() override {
    Core::SetUp();
    central::cg.gameid = central::gidschafkopf;
    central::cg.players = 4;
    glu::playercount = 4;
    block().tricknumber = 1;
    play(shk::kNone);
  }
  static central::TSchafkopfBlock& block() { return central::cg.gs.schafkopf; }
  static central::TGameState& gs() { return central::cg.gs; }

  // Makes a contract the current one, declared by `declarer`, and builds its trumps.
  static void play(int kind, int suit = 0, int declarer = 1, bool tout = false) {
    block().contract = shk::TContract{uint8_t(kind), uint8_t(suit), 0, uint8_t(tout), ""};
    block().declarer = declarer;
    block().loneseat = declarer;
    shk::settrumps();
  }

  // Lays cards onto a table stack.
  static void give(int stack, const std::string& cards) {
    const THand h = hand(cards);
    auto& s = glu::stacks[stack];
    for (int i = 1; i <= h.anz; ++i) s.slot[i].card = h.k[i];
    s.anz = h.anz;
  }
  static THand stackcards(int stack) {
    const auto& s = glu::stacks[stack];
    THand h;
    for (int i = 1; i <= s.anz; ++i) h.k[++h.anz] = s.slot[i].card;
    return h;
  }
  static void takeaway(int stack, const std::string& card) {
    THand h = stackcards(stack);
    skat_1::removecard(h, C(card));
    give(stack, show(h));
  }

  // The cards played to the current trick so far, each tagged with its seat.
  static void trick(const std::string& cards) {
    block().trick = hand(cards);
    block().tricknumber = block().trick.anz + 1;
  }
};

}  // namespace shktest
