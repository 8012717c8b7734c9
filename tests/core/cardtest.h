#pragma once
#include <array>
// Helpers of the card tests: short card notation, sets from lists, and a fixture that
// plays a given game through the library's game readers.
#include <gtest/gtest.h>

#include <string>

#include "core/gtool.h"
#include "core/skat_1.h"
#include "platform/sys/log.h"
#include "tests/support/world.h"

namespace cardtest {

using typen::TCard;
using typen::THand;
using typen::THand64;

// Cards are written rank letter + suit letter, optionally "#tag": "Jc" the jack of clubs,
// "Th#3" the ten of hearts with tag 3. Ranks 7 8 9 J Q K T A 2 3 4 5 6 X (joker) are the
// rank codes 1..14 in order; suits c s h d are 1..4.
inline const std::string ranks = "?789JQKTA23456X";
inline const std::string suits = "?cshd";

inline TCard C(const std::string& t) {
  TCard c;
  c.rank = uint8_t(ranks.find(t.at(0)));
  c.suit = uint8_t(suits.find(t.at(1)));
  if (t.size() > 3 && t[2] == '#') c.tag = uint16_t(std::stoi(t.substr(3)));
  return c;
}

template <class H = THand>
H hand(const std::string& text) {
  H h;
  size_t p = 0;
  while (p < text.size()) {
    size_t e = text.find(' ', p);
    if (e == std::string::npos) e = text.size();
    if (e > p) h.k[++h.anz] = C(text.substr(p, e - p));
    p = e + 1;
  }
  return h;
}

inline std::string name(TCard c, bool tag = false) {
  std::string s;
  s += c.rank < ranks.size() ? ranks[c.rank] : '?';
  s += c.suit < suits.size() ? suits[c.suit] : '?';
  if (tag) s += "#" + std::to_string(c.tag);
  return s;
}

// The cards of a set in the notation above.
template <class H>
std::string show(const H& h, bool tags = false) {
  std::string s;
  for (int i = 1; i <= h.anz; ++i) {
    if (i > 1) s += ' ';
    s += name(h.k[i], tags);
  }
  return s;
}

// Every test starts with no game running, empty tables and no reports.
class Cards : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::clearcardtables();
    sys::clear_reports();
    rules = gamerules();
    play(18);
  }
  void TearDown() override {
    testsupport::clearcardtables();
  }

  // Runs game `id`, with Skat game type `type` and the open Skat trick `trick`.
  static void play(int id, int type = 0, const THand* trick = nullptr) {
    gid = id;
    gtype = type;
    gtrick = trick;
    skat_1::setcurrentgame({[] { return gid; }, [] { return gtype; }, []() { return gtrick; },
                            []() -> const skat_1::TCardRules* { return &rules[gid >= 0 && gid <= 18 ? gid : 18]; }});
  }

  // The card rules the games' records carry: Schnapsen keeps every card when following,
  // Canasta keeps a hand's flags, Doppelkopf and Schafkopf count suits by their own trumps,
  // and they, Poker and Hearts have no Skat trumps; Poker's ace also ranks below the two.
  static std::array<skat_1::TCardRules, 19> gamerules() {
    std::array<skat_1::TCardRules, 19> r{};
    r[7].keepsall = true;
    r[8].acebelowtwo = true;
    r[4].keepsflags = true;
    for (int g : {5, 6}) r[size_t(g)].suitbyrule = true;
    for (int g : {5, 6, 8, 13}) r[size_t(g)].notrumps = true;
    return r;
  }

  static std::string lastreport() {
    const auto r = sys::recent_reports();
    return r.empty() ? std::string() : r.back();
  }

  static inline std::array<skat_1::TCardRules, 19> rules = gamerules();
  static inline int gid = 18;
  static inline int gtype = 0;
  static inline const THand* gtrick = nullptr;
};

}  // namespace cardtest
