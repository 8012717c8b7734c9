#pragma once
// Fixtures of the Schafkopf computer player's tests: a deal of the whole deck, a table whose
// contract opens the parties as the auction would, and a headless game whose observer is
// the computer player's.
#include "games/schafkopf/schafkopfki_knowledge.h"
#include "tests/games/schafkopfflow.h"

namespace shkki {

using namespace shktest;
namespace ki = schafkopfki;

// The flow's deal of the whole deck.
using shkflow::H1;
using shkflow::H2;
using shkflow::H3;
using shkflow::H4;

class Seats : public Table {
 protected:
  void SetUp() override {
    Table::SetUp();
    deal(H1, H2, H3, H4);
  }
  static void deal(const char* h1, const char* h2, const char* h3, const char* h4) {
    give(1, h1);
    give(2, h2);
    give(3, h3);
    give(4, h4);
  }
  // The parties are set up at the auction, then the contract opens them.
  static void start(int kind, int suit, int declarer) {
    play(shk::kNone);
    shk::partyevent(1, 0);
    play(kind, suit, declarer);
    shk::openparties();
  }
  static void strength(int seat, int s) { gs().seatopt[seat][central::optstrength] = s; }
};

// A headless game whose moves the computer player's observer sees.
class ObservedFlow : public shkflow::Flow {
 protected:
  void SetUp() override {
    Flow::SetUp();
    central::TGameHooks hooks = central::gamehooks(central::gidschafkopf);
    hooks.observemove = ki::observemove;
    central::registergame(central::gidschafkopf, hooks);
  }
  // A new game dealt with H1..H4 in which seat 1 plays `kind` (on `suit`), the game
  // generator seeded with `seed` once the cards are given.
  void dealgame(int kind, int suit, uint32_t seed) {
    script.clear();
    script[shk::qBid] = {shk::aPlay};
    script[shk::qChoice] = {kind};
    if (suit) script[shk::qSuit] = {suit};
    asked.clear();
    newgame(4);
    dealthen(H1, H2, H3, H4);
    // The deal seeds the generator itself; the seed counts from here.
    gtool::gamerandom().seed(seed);
  }
};

}  // namespace shkki
