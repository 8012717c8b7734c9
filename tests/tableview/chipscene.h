#pragma once
// A six-seat Poker chip table for the drawing tests and the table bench: the chip game's
// answers (the chips and labels the model gives, each of the three parts switchable), every
// seat with full stacks, a pot, and the game record that makes the table a chip table in
// chips or in coins.
#include <functional>
#include <vector>

#include "core/central.h"
#include "core/gamehooks.h"
#include "core/outside.h"
#include "games/poker/poker_look.h"
#include "games/poker/pokerchips.h"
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
  bool shown = true, labels = true, shadows = true;
};

// Poker at six seats with its table look (coins while `coins` answers true); every seat with
// chips of every value, the pot with a few.
inline void fillchiptable(std::function<bool()> coins) {
  pokerchips::reset_for_test();
  central::TGameHooks h;
  h.traits.chipgame = true;
  h.centmode = std::move(coins);
  h.table = poker::tablelook();
  central::registergame(central::gidpoker, h);
  central::cg().gameid = central::gidpoker;
  central::cg().players = 6;
  for (int s = 1; s <= pokerchips::stackcount; ++s) pokerchips::initstack(s, s != pokerchips::bankstack);
  pokerchips::relayoutstacks();
  for (int s = 1; s <= 6; ++s)
    for (int t = 0; t <= 4; ++t) pokerchips::addchips(s, t, 6 + 3 * t + s, -1, s % 2);
  for (int t = 0; t <= 3; ++t) pokerchips::addchips(pokerchips::potstack, t, 5 + 2 * t, -1, 0);
}

}  // namespace tabletest
