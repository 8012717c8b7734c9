#pragma once
// A six-seat Poker chip table for the drawing tests and the table bench: the chip game's
// answers (the chips and labels the model gives, each of the three parts switchable), every
// seat with full stacks, a pot, and the game record that makes the table a chip table in
// chips or in coins.
#include <functional>
#include <vector>

#include "core/central.h"
#include "core/gamehooks.h"
#include "core/glu.h"
#include "core/outside.h"
#include "games/poker/poker_look.h"
#include "games/chips/pokerchips.h"
#include "tableview/tablelayout.h"
#include "tableview/viewstate.h"

namespace tabletest {

// The chips and labels of the model; without the labels, or without the chips' shadow
// volumes (the shadow pass draws its volumes at draw layer 2).
class SceneChips : public central::NoChips {
 public:
  void chipsights(std::vector<central::TChipSight>& out) override {
    const bool volumes = glu::tvs().drawlayer == 2;
    if (shown && (shadows || !volumes)) pokerchips::collectsights(out);
    else out.clear();
  }
  void chiplabels(std::vector<central::TChipLabel>& out) override {
    if (labels) pokerchips::collectlabels(out);
    else out.clear();
  }
  void pilehover(int name) override { pokerchips::animation.sethover(name, false); }
  central::TChipPictures chippictures() override { return pictures; }
  bool shown = true, labels = true, shadows = true;
  central::TChipPictures pictures;  // none until a test loads them
};

// Two hole cards for each of six seats and the five board cards, laid out by the table.
inline void dealpokercards() {
  central::cg().players = 6;
  glu::playercount() = 6;
  central::screenmode() = 1;
  int n = 0;
  for (int s = 1; s <= 6; ++s) {
    auto& st = glu::stacks()[s];
    st.place = s;
    st.anz = 2;
    for (int i = 1; i <= 2; ++i, ++n) {
      st.slot[i].card.suit = uint8_t(n % 4 + 1);
      st.slot[i].card.rank = uint8_t(n / 4 % 8 + 1);
    }
  }
  glu::layouttable(true);
  // The new layout empties the board and lays out its places: the cards come after it.
  auto& board = glu::stacks()[12];
  board.anz = 5;
  for (int i = 1; i <= 5; ++i) {
    board.slot[i].card.suit = uint8_t(i % 4 + 1);
    board.slot[i].card.rank = uint8_t(9 - i);
  }
}

// Poker at six seats with its table look (coins while `coins` answers true), its cards dealt;
// every seat with chips of every value, the pot with a few.
inline void fillchiptable(std::function<bool()> coins) {
  pokerchips::reset_for_test();
  central::TGameHooks h;
  h.traits.chipgame = true;
  h.centmode = std::move(coins);
  h.table = poker::tablelook();
  central::registergame(central::gidpoker, h);
  central::cg().gameid = central::gidpoker;
  dealpokercards();
  for (int s = 1; s <= pokerchips::stackcount; ++s) pokerchips::initstack(s, s != pokerchips::bankstack);
  pokerchips::relayoutstacks();
  for (int s = 1; s <= 6; ++s)
    for (int t = 0; t <= 4; ++t) pokerchips::addchips(s, t, 6 + 3 * t + s, -1, s % 2);
  for (int t = 0; t <= 3; ++t) pokerchips::addchips(pokerchips::potstack, t, 5 + 2 * t, -1, 0);
}

}  // namespace tabletest
