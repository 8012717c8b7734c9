#pragma once
// A Doppelkopf table for the rules tests: the trick table running Doppelkopf ("Qc" the queen
// of clubs), every announcement allowed, a normal game unless play() makes a solo current.
#include <string>

#include "core/skat_1.h"
#include "games/doppelkopf/doppelkopf.h"
#include "tests/games/tricktable.h"

namespace doktest {

using namespace cardtest;
namespace dok = doppelkopf;

class Table : public tricktest::Table<central::TDoppelkopfBlock, central::giddoppelkopf> {
 protected:
  using Base = tricktest::Table<central::TDoppelkopfBlock, central::giddoppelkopf>;

  void SetUp() override {
    Base::SetUp();
    for (int level = 1; level <= 5; ++level) block().options.announce[level] = 1;
    block().armuttaker = -1;
    gs().akspieler = 1;
    play(dok::kNormal);
  }

  // Makes a solo kind the current one (soloist 0: none) and builds its trumps.
  static void play(int kind, int soloist = 0) {
    block().solokind = kind;
    block().soloist = soloist;
    dok::settrumps();
  }

  // Lays cards onto a table stack in fresh slots.
  static void give(int stack, const std::string& cards) { Base::give(stack, cards, true); }

  // A hand of n cards for a seat: the given ones, filled up with plain nines of clubs.
  static void givecount(int seat, int n, const std::string& cards = "") {
    THand h = hand(cards);
    while (h.anz < n) h.k[++h.anz] = C("9c");
    give(seat, show(h));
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
