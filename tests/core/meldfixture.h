#pragma once
// A fixture for the meld table and lay-off tests: melds laid on the table stack by notation,
// hands on the seats' stacks, and small Rommé and Canasta meld tests standing in for the
// games' rules.
#include <gtest/gtest.h>

#include <string>

#include "core/k12container.h"
#include "tests/core/cardtest.h"
#include "tests/core/coretest.h"

namespace meldtest {

using cardtest::C;
using cardtest::hand;
using cardtest::show;
using central::cg;
using central::k12;
using typen::TCard;
using typen::THand;

// Face value for runs: 2..10, jack 11, queen 12, king 13, ace 14.
inline int facevalue(TCard c) {
  static constexpr int values[15] = {0, 7, 8, 9, 11, 12, 13, 10, 14, 2, 3, 4, 5, 6, 0};
  return values[c.rank];
}

// A Rommé meld: three or four cards of one rank in different suits, or a run of three or
// more of one suit; a joker stands for any card.
inline bool rummymeld(const THand& h) {
  if (h.anz < 3) return false;
  int rank = 0;
  bool sameRank = true;
  unsigned suits = 0;
  for (int i = 1; i <= h.anz; ++i) {
    if (h.k[i].rank == typen::rJoker) continue;
    if (rank != 0 && h.k[i].rank != rank) sameRank = false;
    if (suits & (1u << h.k[i].suit)) sameRank = false;
    suits |= 1u << h.k[i].suit;
    rank = h.k[i].rank;
  }
  if (sameRank && h.anz <= 4) return true;
  int suit = 0, start = 0;
  bool any = false;
  for (int i = 1; i <= h.anz; ++i) {
    const TCard c = h.k[i];
    if (c.rank == typen::rJoker) continue;
    if (any && (c.suit != suit || facevalue(c) - (i - 1) != start)) return false;
    suit = c.suit;
    start = facevalue(c) - (i - 1);
    any = true;
  }
  return any && start >= 2 && start + h.anz - 1 <= 14;
}

inline int rummypoints(const THand& h) {
  int sum = 0;
  for (int i = 1; i <= h.anz; ++i) sum += facevalue(h.k[i]);
  return sum;
}

// A Canasta meld: three or more cards with at least two natural cards of one rank and at
// most three wild cards.
inline bool canastameld(const THand& h) {
  int naturals = 0, wild = 0, rank = 0;
  for (int i = 1; i <= h.anz; ++i) {
    const TCard c = h.k[i];
    if (c.rank == typen::r2 || c.rank == typen::rJoker) {
      ++wild;
      continue;
    }
    if (rank != 0 && c.rank != rank) return false;
    rank = c.rank;
    ++naturals;
  }
  return h.anz >= 3 && naturals >= 2 && wild <= 3;
}

class Melds : public coretest::Core {
 protected:
  void SetUp() override {
    Core::SetUp();
    playrummy();
  }

  static void playrummy() {
    cg().gameid = central::gidromme;
    central::TGameHooks& r = central::gamerecord(central::gidromme);
    r.canmeld = rummymeld;
    r.meldpoints = rummypoints;
  }

  static void playcanasta() {
    cg().gameid = central::gidcanasta;
    central::gamerecord(central::gidcanasta).validmeld = canastameld;
  }

  // Lays meld `id`, owned by `owner`, on top of the table stack and takes it into the table.
  static void laymeld(int id, int owner, const std::string& cards) {
    const THand h = hand(cards);
    typen::TSpieler& t = glu::stacks()[12];
    for (int i = 1; i <= h.anz; ++i) {
      typen::TCardSlot& s = t.slot[++t.anz];
      s.card = h.k[i];
      s.pos.meldid = id;
      s.pos.meldplace = i;
    }
    if (id <= central::ownmelds && k12().count1 < id) k12().count1 = id;
    if (id > central::ownmelds && k12().count2 < id - central::ownmelds) k12().count2 = id - central::ownmelds;
    k12().melds[id].owner = uint8_t(owner);
    k12().readfromstack();
  }

  // Puts the cards on stack s, each tagged with its slot.
  static void sethand(int s, const std::string& cards) {
    const THand h = hand(cards);
    typen::TSpieler& st = glu::stacks()[s];
    st.anz = h.anz;
    for (int i = 1; i <= h.anz; ++i) {
      st.slot[i].card = h.k[i];
      st.slot[i].card.tag = uint16_t(i);
    }
  }

  // The cards of stack s.
  static std::string stackcards(int s) {
    THand h;
    const typen::TSpieler& st = glu::stacks()[s];
    for (int i = 1; i <= st.anz; ++i) h.k[++h.anz] = st.slot[i].card;
    return show(h);
  }

  // Meld m as read from the table stack.
  static std::string meld(int m) {
    THand h;
    k12().meldtohand(m, h);
    return show(h);
  }
};

}  // namespace meldtest
