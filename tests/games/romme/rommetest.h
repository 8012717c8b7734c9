#pragma once
// A fixture for Rommé's rule tests: the world reset with Rommé's registration, the options at
// their presets, and cards written as text ("Qc Kc Ac *1": rank 2..9, T, J, Q, K, A or * for
// the joker, then the suit c, s, h, d or the joker's 1..3; "#n" after a card sets its tag).
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "core/central.h"
#include "core/glu.h"
#include "core/skat_1.h"
#include "games/romme/romme.h"
#include "games/romme/romme_options.h"
#include "tests/support/world.h"

namespace rommetest {

inline typen::TCard card(const std::string& t) {
  static const std::string ranks = "789JQKTA23456*";
  typen::TCard c;
  const size_t r = ranks.find(t.at(0));
  c.rank = uint8_t(r == std::string::npos ? 0 : r + 1);
  const char s = t.at(1);
  c.suit = uint8_t(s == 'c' ? 1 : s == 's' ? 2 : s == 'h' ? 3 : s == 'd' ? 4 : s - '0');
  const size_t hash = t.find('#');
  if (hash != std::string::npos) c.tag = uint16_t(std::stoi(t.substr(hash + 1)));
  return c;
}

inline typen::THand cards(const std::string& text) {
  typen::THand h;
  std::istringstream in(text);
  std::string t;
  while (in >> t) skat_1::handaddk(h, card(t));
  return h;
}

inline std::string show(const typen::THand& h) {
  static const std::string ranks = "789JQKTA23456*";
  std::string s;
  for (int i = 1; i <= h.anz; ++i) {
    const typen::TCard c = h.k[i];
    if (!s.empty()) s += ' ';
    if (c.rank == 0 || c.rank > ranks.size()) {  // a slot that lost its face
      s += "--";
      continue;
    }
    s += ranks.at(size_t(c.rank - 1));
    s += c.rank == typen::rJoker ? char('0' + c.suit) : "cshd"[c.suit - 1];
  }
  return s;
}

class Rules : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::resetworld();
    romme::registergame();
    glu::playercount() = 3;
    central::cg().gs.akspieler = 1;
    setvariant(false);
  }
  void TearDown() override { testsupport::resetworld(); }

  static central::TRommeBlock& block() { return romme::block(); }
  static central::TGameState& gs() { return central::cg().gs; }
  // Rommé or Gin Rummy with the options' presets.
  static void setvariant(bool gin) {
    block() = central::TRommeBlock{};
    block().ginrummy = gin ? 1 : 0;
    romme::applyoptions(romme::TRommeChoices{});
    glu::playercount() = gin ? 2 : 3;
    romme::buildweights();
  }
};

}  // namespace rommetest
