#pragma once
// A four-seat trick game's table for the rules tests: the game object runs the game whose
// block of the game state is of type `Block` (such as central::TSchafkopfBlock),
// hands and tricks are written in the card notation of the card tests ("Qc" the queen of
// clubs, "Th#3" the ten of hearts played by seat 3). The games' tables add their contracts.
#include <gtest/gtest.h>

#include <string>

#include "core/central.h"
#include "core/glu.h"
#include "tests/core/cardtest.h"
#include "tests/core/coretest.h"

namespace tricktest {

using namespace cardtest;

template <class Block, int Gameid>
class Table : public coretest::Core {
 protected:
  void SetUp() override {
    Core::SetUp();
    central::cg().gameid = Gameid;
    central::cg().players = 4;
    glu::playercount() = 4;
    block().tricknumber = 1;
  }
  static Block& block() { return central::cgblock<Block>(); }
  static central::TGameState& gs() { return central::cg().gs; }

  // Lays cards onto a table stack; `freshslots` also clears the places and motions the
  // slots had, otherwise the cards take the places of the ones they replace.
  static void give(int stack, const std::string& cards, bool freshslots = false) {
    const THand h = hand(cards);
    auto& s = glu::stacks()[stack];
    for (int i = 1; i <= h.anz; ++i) {
      if (freshslots) s.slot[i] = typen::TCardSlot{};
      s.slot[i].card = h.k[i];
    }
    s.anz = h.anz;
  }
  static THand stackcards(int stack) {
    const auto& s = glu::stacks()[stack];
    THand h;
    for (int i = 1; i <= s.anz; ++i) h.k[++h.anz] = s.slot[i].card;
    return h;
  }

  // The cards played to the current trick so far, each tagged with its seat.
  static void trick(const std::string& cards) {
    block().trick = hand(cards);
    block().tricknumber = block().trick.anz + 1;
  }
};

}  // namespace tricktest
