#pragma once
// A Doppelkopf table for the rules tests: the game object runs Doppelkopf with four seats,
// hands and tricks are written in the card notation of the card tests ("Qc" the queen of
// clubs, "Th#3" the ten of hearts played by seat 3).
#include <gtest/gtest.h>

#include <string>

#include "core/skat_1.h"
#include "games/doppelkopf/doppelkopf.h"
#include "tests/core/cardtest.h"
#include "tests/core/coretest.h"

namespace doktest {

using namespace cardtest;
namespace dok = doppelkopf;

class Table : public coretest::Core {
 protected:
  void SetUp() override {
    Core::SetUp();
    central::cg.gameid = central::giddoppelkopf;
    central::cg.players = 4;
    glu::playercount = 4;
    for (int level = 1; level <= 5; ++level) block().options.announce[level] = 1;
    block().tricknumber = 1;
    block().armuttaker = -1;
    gs().akspieler = 1;
    play(dok::kNormal);
  }
  static central::TDoppelkopfBlock& block() { return central::cg.gs.doppelkopf; }
  static central::TGameState& gs() { return central::cg.gs; }

  // Makes a solo kind the current one (soloist 0: none) and builds its trumps.
  static void play(int kind, int soloist = 0) {
    block().solokind = kind;
    block().soloist = soloist;
    dok::settrumps();
  }

  // Lays cards onto a table stack.
  static void give(int stack, const std::string& cards) {
    const THand h = hand(cards);
    auto& s = glu::stacks[stack];
    for (int i = 1; i <= h.anz; ++i) {
      s.slot[i] = typen::TCardSlot{};
      s.slot[i].card = h.k[i];
    }
    s.anz = h.anz;
  }

  static THand stackcards(int stack) {
    const auto& s = glu::stacks[stack];
    THand h;
    for (int i = 1; i <= s.anz; ++i) h.k[++h.anz] = s.slot[i].card;
    return h;
  }

  // A hand of n cards for a seat: the given ones, filled up with plain nines of clubs.
  static void givecount(int seat, int n, const std::string& cards = "") {
    THand h = hand(cards);
    while (h.anz < n) h.k[++h.anz] = C("9c");
    give(seat, show(h));
  }

  // The cards played to the current trick so far, each tagged with its seat.
  static void trick(const std::string& cards) {
    block().trick = hand(cards);
    block().tricknumber = block().trick.anz + 1;
  }

  // The trump set in the card order, highest first.
  static std::string trumporder() {
    THand t = block().trumps;
    gtool::sorthand(t, 1, 0, 0);
    return show(t);
  }
  // The cards of one suit that are no trumps, in the card order, highest first.
  static std::string plainorder(int suit) {
    THand h;
    for (const char r : std::string("9JQKTA")) {
      const TCard c = C(std::string(1, r) + suits[suit]);
      if (!dok::istrump(c)) h.k[++h.anz] = c;
    }
    gtool::sorthand(h, 1, 0, 0);
    return show(h);
  }
};

}  // namespace doktest
