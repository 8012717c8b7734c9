#pragma once
// A meld table drawn offscreen: Rommé, Gin Rummy or Canasta registered, the meld view on,
// every stack empty and the table laid out for the chosen view and window size; melds laid
// onto stack 12 as the meld table keeps them.
#include <gtest/gtest.h>

#include <string>

#include "core/central.h"
#include "core/gamehooks.h"
#include "core/k12container.h"
#include "core/outside.h"
#include "games/canasta/canasta_hooks.h"
#include "games/romme/romme.h"
#include "games/romme/romme_hooks.h"
#include "games/romme/romme_options.h"
#include "tableview/tablelayout.h"
#include "tests/core/coretest.h"
#include "tests/tableview/cardtable.h"
#include "tests/tableview/tablescene.h"

namespace meldscene {

enum class Game { romme, gin, canasta };
enum class View { normal, top, side };

inline const char* name(Game g) { return g == Game::romme ? "romme" : g == Game::gin ? "ginrummy" : "canasta"; }
inline const char* name(View v) { return v == View::normal ? "normal" : v == View::top ? "top" : "side"; }

class MeldScene : public coretest::Core {
 protected:
  void TearDown() override {
    glu::cardtextures() = glu::TCardTextures{};
    if (opened) scene.close();
    opened = false;
    glu::tableview_reset_for_test();
    Core::TearDown();
  }
  // The game's table with `players` seats (0: Canasta 4, Rommé 3, Gin Rummy 2), the hands
  // and piles empty and the meld view on.
  void open(Game g, View v, int width = 1280, int height = 720, int players = 0) {
    if (opened) scene.close();
    glu::tableview_reset_for_test();
    options_.top = v == View::top;
    options_.side = v == View::side;
    central::install(&options_);
    std::string error;
    ASSERT_TRUE(scene.open(width, height, 3, error)) << error;
    opened = true;
    ASSERT_TRUE(tabletest::loadcardtextures(error)) << error;
    auto& cg = central::cg();
    if (g == Game::canasta) {
      canasta::registergame();
      cg.gameid = uint8_t(central::gidcanasta);
      cg.players = players > 0 ? players : 4;
    } else {
      romme::registergame();
      cg.gameid = uint8_t(central::gidromme);
      romme::block() = central::TRommeBlock{};
      romme::block().ginrummy = g == Game::gin ? 1 : 0;
      romme::applyoptions(romme::TRommeChoices{});
      cg.players = players > 0 ? players : g == Game::gin ? 2 : 3;
    }
    glu::playercount() = cg.players;
    for (int s = 1; s <= 20; ++s) glu::stacks()[s].anz = 0;
    central::k12().clear();
    cg.gs.meldview = 1;
    glu::layouttable(false);
  }
  // A meld of the owner's side on top of stack 12: n cards of one suit from rank `first` on.
  static int laymeld(int owner, int suit, int first, int n) {
    const int id = central::k12().newmeld(owner, n);
    EXPECT_GE(id, 1);
    typen::TSpieler& t = glu::stacks()[12];
    for (int i = 1; i <= n; ++i) {
      typen::TCardSlot& s = t.slot[++t.anz];
      s = typen::TCardSlot{};
      s.card.suit = uint8_t(suit);
      s.card.rank = uint8_t((first + i - 2) % 8 + 1);
      s.pos.meldid = id;
      s.pos.meldplace = i;
      central::k12().melds[id].k[i].tag = uint16_t(t.anz);
    }
    return id;
  }
  tabletest::TableScene scene;
  bool opened = false;
  struct Options : central::NoOptions {
    bool istopview() override { return top; }
    bool issideview() override { return side; }
    int fade() override { return fadeoption; }
    bool top = false, side = false;
    int fadeoption = 1;
  } options_;
};

}  // namespace meldscene
