#pragma once
// A Skat table of three seats for the card tests: the game object runs Skat with its real
// registration, hands and tricks are written in the card notation of the card tests ("Jc" the
// jack of clubs, "Th#3" the ten of hearts played by seat 3), and play() makes a game type the
// running one.
#include <gtest/gtest.h>

#include <string>

#include "core/central.h"
#include "core/glu.h"
#include "games/skat/skat_cards.h"
#include "games/skat/skat_hooks.h"
#include "tests/core/cardtest.h"
#include "tests/core/coretest.h"

namespace skattest {

using namespace cardtest;

class Skat : public coretest::Core {
 protected:
  void SetUp() override {
    Core::SetUp();
    skat::registergame();
    central::cg().gameid = central::gidskat;
    central::cg().players = 3;
    glu::playercount() = 3;
    central::cg().gs.phase = skat::phTricks;
    skat_1::inittexts();
    play(skat::tHearts);
    sys::clear_reports();
  }

  static central::TSkatBlock& block() { return skat::block(); }

  // Game type `type` declared by `declarer`, with its card order.
  static void play(int type, int declarer = 1) {
    block().skspiel.spielart = block().sk.spielart = type;
    block().skspiel.spieler = block().sk.spieler = declarer;
    skat_1::setcardorder(type);
  }

  // The hand record of a seat (what the rules and the computer player read).
  static void seat(int s, const std::string& cards) { glu::stacks()[s].hand = hand(cards); }

  // The open trick in playing order, each card tagged with its seat ("9s#2 Ac#3"); the same
  // cards by seat.
  static void trick(const std::string& cards) {
    block().stichfolge = hand(cards);
    THand& byseat = block().stich;
    byseat = THand{};
    byseat.anz = 3;
    for (int i = 1; i <= block().stichfolge.anz; ++i) byseat.k[block().stichfolge.k[i].tag] = block().stichfolge.k[i];
  }

  static std::string lastreport() {
    const auto r = sys::recent_reports();
    return r.empty() ? std::string() : r.back();
  }
};

}  // namespace skattest
