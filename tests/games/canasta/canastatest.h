#pragma once
// A fixture for the Canasta tests: a fresh program with the Canasta record, hands on the
// seats' stacks and melds on the table by short notation ("Kc" the king of clubs, "Xc" a
// joker, "Th" the ten of hearts: tests/core/cardtest.h).
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "core/central.h"
#include "core/glu.h"
#include "core/gtool.h"
#include "core/k12container.h"
#include "core/skat_1.h"
#include "games/canasta/canasta.h"
#include "games/canasta/canasta_hooks.h"
#include "tests/core/cardtest.h"
#include "tests/support/world.h"

namespace canastatest {

using cardtest::hand;
using cardtest::show;
using central::cg;
using typen::TCard;
using typen::THand;

// The two packs of Canasta with their four jokers, shuffled by `rng`.
inline std::vector<TCard> shuffleddeck(std::mt19937& rng) {
  std::vector<TCard> deck;
  for (int pack = 0; pack < 2; ++pack) {
    for (int rank = 1; rank <= 13; ++rank)
      for (int suit = 1; suit <= 4; ++suit) deck.push_back(TCard{uint8_t(rank), uint8_t(suit), 0});
    deck.push_back(TCard{typen::rJoker, 1, 0});
    deck.push_back(TCard{typen::rJoker, 2, 0});
  }
  std::shuffle(deck.begin(), deck.end(), rng);
  return deck;
}

class Table : public ::testing::Test {
 protected:
  void SetUp() override { fresh(4); }
  void TearDown() override { testsupport::resetworld(); }

  // The cards of a plan's entry `e`.
  static typen::THand cards(const canasta::TPlan& p, int e) {
    typen::THand h;
    skat_1::hand64tohand(p.entry[e].cards, h);
    return h;
  }

  static void fresh(int players) {
    testsupport::resetworld();
    canasta::registergame();
    cg().gameid = central::gidcanasta;
    glu::playercount() = players;
    cg().players = players;
    cg().gs.akspieler = 2;
    canasta::block() = central::TCanastaBlock{};
  }

  // Partners opposite: 1 and 3 against 2 and 4 (with six seats 1+4, 2+5, 3+6).
  static void teams() {
    central::TCanastaBlock& b = canasta::block();
    b.teamplay = 1;
    for (int s = 1; s <= 6; ++s) b.team[s] = glu::playercount() == 6 ? (s - 1) % 3 + 1 : (s - 1) % 2 + 1;
  }

  // The seat's hand, each card tagged with its slot.
  static void sethand(int seat, const std::string& cards) {
    const THand h = hand(cards);
    typen::TSpieler& st = glu::stacks()[seat];
    st.anz = h.anz;
    for (int i = 1; i <= h.anz; ++i) {
      st.slot[i].card = h.k[i];
      st.slot[i].card.tag = uint16_t(i);
    }
  }

  // A new meld of the owner's side on top of the table stack; its id.
  static int laymeld(int owner, const std::string& cards) {
    const THand h = hand(cards);
    const int id = central::k12().newmeld(owner, h.anz);
    typen::TSpieler& t = glu::stacks()[canasta::table];
    for (int i = 1; i <= h.anz; ++i) {
      typen::TCardSlot& s = t.slot[++t.anz];
      s.card = h.k[i];
      s.pos.meldid = id;
      s.pos.meldplace = i;
      central::k12().melds[id].k[i].tag = uint16_t(t.anz);
    }
    return id;
  }

  // The discard pile, its top card last.
  static void setpile(const std::string& cards) {
    const THand h = hand(cards);
    typen::TSpieler& st = glu::stacks()[canasta::pile];
    st.anz = h.anz;
    for (int i = 1; i <= h.anz; ++i) st.slot[i].card = h.k[i];
  }
};

}  // namespace canastatest
