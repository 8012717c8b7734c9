#pragma once
// Poker cards written as text, and a world running Poker, for the poker tests.
#include <map>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "core/central.h"
#include "core/gamehooks.h"
#include "core/typen.h"
#include "games/poker/poker.h"
#include "games/poker/poker_hooks.h"

namespace pokertest {

using typen::THand64;
using typen::TCard;

// "As 10h 2c": rank 2..10, J, Q, K, A and suit c, s, h, d.
inline THand64 cards(const std::string& text) {
  static const std::map<std::string, uint8_t> rank = {
      {"2", typen::r2}, {"3", typen::r3}, {"4", typen::r4}, {"5", typen::r5}, {"6", typen::r6},
      {"7", typen::r7}, {"8", typen::r8}, {"9", typen::r9}, {"10", typen::r10}, {"J", typen::rJack},
      {"Q", typen::rQueen}, {"K", typen::rKing}, {"A", typen::rAce}};
  static const std::string suits = "cshd";
  THand64 h;
  std::istringstream in(text);
  for (std::string w; in >> w;) {
    const uint8_t suit = static_cast<uint8_t>(suits.find(w.back()) + 1);
    h.k[++h.anz] = TCard{rank.at(w.substr(0, w.size() - 1)), suit, 0};
  }
  return h;
}

// A fresh world running Poker with its card values set and its record's traits (its card
// rules rank the ace below the two too).
class PokerTable : public ::testing::Test {
 protected:
  void SetUp() override {
    central::resetworld();
    central::TGameHooks record;
    poker::recordtraits(record);
    central::registergame(central::gidpoker, record);
    central::cg().gameid = central::gidpoker;
    poker::setcardvalues();
  }
  void TearDown() override { central::resetworld(); }
};

}  // namespace pokertest
