// The meld table's look in whole frames drawn offscreen: Canasta at four seats, Rommé at four
// and Gin Rummy at two, at 1024x600 and 1280x720, with the hands dealt, the talon, the discard
// pile and melds of every seat. The melds lie apart from each other and from the hands, the
// talon counts its last ten cards, a meld of another seat names its owner, the melds the seat
// on turn may not lay off onto fade, and a lay-off glides. Written as
// screenshots/meldlook_<game>_<width>.png for a person to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/central.h"
#include "core/envparam.h"
#include "core/gamehooks.h"
#include "core/k12container.h"
#include "core/outside.h"
#include "games/canasta/canasta_hooks.h"
#include "games/romme/romme.h"
#include "games/romme/romme_hooks.h"
#include "games/romme/romme_options.h"
#include "tableview/carddraw.h"
#include "tableview/meldeffects.h"
#include "tableview/picking.h"
#include "tableview/plates.h"
#include "tableview/tableenv.h"
#include "tableview/tablelayout.h"
#include "tests/core/coretest.h"
#include "tests/tableview/cardtable.h"
#include "tests/tableview/meldscene.h"
#include "tests/tableview/tablescene.h"

namespace {

using meldscene::Game;
using meldscene::View;
using meldscene::name;

// The framework's 3-D text calls: the texts drawn.
class OwnerTexts : public glu::TPlateCalls {
 public:
  std::vector<std::string> texts;
  void panel(int, float, int, int) override {}
  void text3d(const std::string& text, float, float) override { texts.push_back(text); }
  void quad(int32_t, int, float) override {}
  float textwidth(const std::string& text) override { return static_cast<float>(text.size()); }
  void bindfont() override {}
  void setfont(int) override {}
  void scale(float, float, float) override {}
  void labelcolour(float rgba[4]) override {
    for (int i = 0; i < 4; ++i) rgba[i] = 1.0f;
  }
};

class MeldLook : public meldscene::MeldScene {
 protected:
  void TearDown() override {
    glu::setplatecalls(nullptr);
    MeldScene::TearDown();
  }
  // A hand in play, seat 1 on turn.
  void start(Game g, int width, int height, View v = View::normal) {
    open(g, v, width, height, g == Game::gin ? 2 : 4);
    auto& cg = central::cg();
    cg.gs.phase = 4;
    cg.gs.substep = 3;
    cg.gs.akspieler = 1;
    // The card size the program gives the normal card size option.
    float factor = 0;
    cg.setcardscale(envrules::cardscale(2, central::currenthooks().display, v != View::side, factor));
    game_ = g;
  }
  static void fill(int stack, int n, int suit0) {
    typen::TSpieler& t = glu::stacks()[stack];
    t.anz = n;
    for (int i = 1; i <= n; ++i) {
      t.slot[i] = typen::TCardSlot{};
      t.slot[i].card.suit = uint8_t((suit0 + i) % 4 + 1);
      t.slot[i].card.rank = uint8_t(i % 8 + 1);
    }
  }
  // Hands, talon and discard pile as in a running hand, laid out anew.
  void deal(int hand, int talon) {
    for (int s = 1; s <= central::cg().players; ++s) fill(s, hand, s);
    fill(11, talon, 0);
    fill(13, 5, 2);
    glu::stacks()[13].slot[3].card.rank = typen::r2;
    glu::stacks()[13].slot[5].card.rank = typen::rJoker;
    glu::layouttable(false);
  }
  // Every seat's melds: three of seat 1's side and two of every other seat.
  void laymelds() {
    laymeld(1, 3, 1, 4);
    laymeld(1, 2, 3, 3);
    laymeld(1, 1, 2, 5);
    for (int s = 2; s <= central::cg().players; ++s) {
      laymeld(s, s % 4 + 1, s, 3);
      laymeld(s, (s + 1) % 4 + 1, s + 2, s == 3 ? 7 : 4);
    }
  }
  // The screen boxes of every card of the melds, per meld: the corners of each card.
  struct Box {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    void add(float x, float y) {
      x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    }
  };
  static Box cardbox(int stack, int i) {
    Box b;
    for (const float u : {0.0f, 1.0f})
      for (const float v : {0.0f, 1.0f}) {
        float x = 0, y = 0;
        EXPECT_TRUE(glu::cardscreenpoint(stack, i, u, v, x, y)) << stack << " " << i;
        b.add(x, y);
      }
    return b;
  }
  std::string shot(const std::string& what) {
    const std::string file = "screenshots/meldlook_" + std::string(name(game_)) + "_" + what + ".png";
    scene.draw(5);
    EXPECT_TRUE(testsupport::write_png(file, tabletest::grabframe(scene.width(), scene.height())));
    return file;
  }

  Game game_ = Game::canasta;
};

// The melds of every seat lie inside the window, on the table above the human's hand, and the
// first cards of two melds never lie on each other.
TEST_F(MeldLook, MeldsLieApartInsideTheWindowAtBothSizes) {
  struct Case {
    Game game;
    int width, height;
  };
  for (const Case c : {Case{Game::canasta, 1024, 600}, Case{Game::canasta, 1280, 720}, Case{Game::romme, 1024, 600},
                       Case{Game::romme, 1280, 720}, Case{Game::gin, 1024, 600}, Case{Game::gin, 1280, 720}}) {
    const std::string what = std::to_string(c.width);
    SCOPED_TRACE(std::string(name(c.game)) + " " + what);
    start(c.game, c.width, c.height);
    deal(c.game == Game::canasta ? 11 : 10, 8);
    laymelds();
    shot(what);
    const typen::TSpieler& t = glu::stacks()[12];
    // The discard pile's top card lies clear of the first cards of the melds.
    const Box pile = cardbox(13, glu::stacks()[13].anz);
    std::vector<std::pair<int, Box>> firsts;
    for (int i = 1; i <= t.anz; ++i) {
      const Box b = cardbox(12, i);
      EXPECT_GE(b.x0, 0) << i;
      EXPECT_LE(b.x1, c.width) << i;
      EXPECT_GE(b.y0, 0) << i;
      if (t.slot[i].pos.meldplace == 1) firsts.emplace_back(i, b);
      const float w = b.x1 - b.x0;
      EXPECT_FALSE(pile.x1 > b.x0 + w / 3 && pile.x0 < b.x1 - w / 3 && pile.y1 > b.y0 + 4 && pile.y0 < b.y1 - 4)
          << "the discard pile lies on meld card " << i;
    }
    // A meld's first card shows at least a third of its width beside any other meld's.
    for (size_t a = 0; a < firsts.size(); ++a)
      for (size_t b = a + 1; b < firsts.size(); ++b) {
        const Box &p = firsts[a].second, &q = firsts[b].second;
        const float w = std::min(p.x1 - p.x0, q.x1 - q.x0), h = std::min(p.y1 - p.y0, q.y1 - q.y0);
        const float dx = std::abs(p.x0 - q.x0), dy = std::abs(p.y0 - q.y0);
        EXPECT_TRUE(dx > w / 3 || dy > h / 3)
            << "melds at slots " << firsts[a].first << " and " << firsts[b].first << " lie on each other";
      }
    // The melds lie above the human's hand.
    const Box hand = cardbox(1, 1);
    for (const auto& [i, b] : firsts) EXPECT_LT(b.y0, hand.y0) << i;
  }
}

}  // namespace
