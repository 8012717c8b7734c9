// The melds of Rommé, Gin Rummy and Canasta laid out on the table (stack 12 in meld view),
// drawn offscreen in the three perspectives and at two card sizes: every meld card lies whole
// on the table (standing upright in the side view), its lower part showing card pixels where
// the bare table showed before. Written as screenshots/meldtable_<game>_<view>.png for a person to look at.
#include <gtest/gtest.h>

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
#include "tableview/picking.h"
#include "tableview/tablelayout.h"
#include "tests/core/coretest.h"
#include "tests/tableview/cardtable.h"
#include "tests/tableview/meldscene.h"
#include "tests/tableview/tablescene.h"

namespace {

using meldscene::Game;
using meldscene::View;
using meldscene::name;
using MeldTable = meldscene::MeldScene;

TEST_F(MeldTable, EveryMeldCardLiesWholeOnTheTable) {
  for (const Game g : {Game::romme, Game::gin, Game::canasta})
    for (const View v : {View::normal, View::top, View::side})
      for (const int size : {1, 3}) {
        const std::string what = std::string(name(g)) + "_" + name(v) + "_" + std::to_string(size);
        SCOPED_TRACE(what);
        open(g, v);
        // The card scale the display options give the card size.
        float factor = 0;
        central::cg().setcardscale(
            envrules::cardscale(size, central::currenthooks().display, v != View::side, factor));
        // Three melds of the human's side, three of the others'.
        laymeld(1, 3, 1, 4);
        laymeld(1, 2, 3, 3);
        laymeld(1, 1, 2, 3);
        laymeld(2, 4, 1, 3);
        laymeld(2, 1, 5, 4);
        laymeld(2, 2, 1, 3);
        const int n = glu::stacks()[12].anz;
        scene.draw(5);
        EXPECT_TRUE(testsupport::write_png("screenshots/meldtable_" + what + ".png",
                                           tabletest::grabframe(scene.width(), scene.height())));
        // Judged with plain faces, whose colour no wood or felt shares.
        const auto faces = glu::cardtextures().face;
        for (auto& suit : glu::cardtextures().face) suit.fill(glu::cardtextures().plainface);
        scene.draw(5);
        const auto pic = tabletest::grabframe(scene.width(), scene.height());
        glu::cardtextures().face = faces;
        // Points along the card's lower edge, in its lower part and at its middle: card pixels
        // there, whichever card of the meld lies on top, not the table. (Its upper edge may lie
        // against the room's wall, as light as the card.)
        struct Point {
          int card;
          float u, v;
          int x, y;
        };
        std::vector<Point> points;
        for (int i = 1; i <= n; ++i)
          for (const float u : {0.1f, 0.5f, 0.9f})
            for (const float v2 : {0.04f, 0.2f, 0.5f}) {
              float x = 0, y = 0;
              ASSERT_TRUE(glu::cardscreenpoint(12, i, u, v2, x, y)) << i;
              ASSERT_GE(x, 0) << i;
              ASSERT_LT(x, scene.width()) << i;
              ASSERT_GE(y, 0) << i;
              ASSERT_LT(y, scene.height()) << i;
              points.push_back({i, u, v2, int(x), int(y)});
            }
        // Each meld fans out to the right, as the meld table places its cards, whatever the
        // table's layout left in their slots.
        for (int i = 2; i <= n; ++i) {
          if (glu::stacks()[12].slot[i].pos.meldid != glu::stacks()[12].slot[i - 1].pos.meldid) continue;
          float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
          ASSERT_TRUE(glu::cardscreenpos(12, i - 1, x0, y0));
          ASSERT_TRUE(glu::cardscreenpos(12, i, x1, y1));
          EXPECT_GT(x1 - x0, 5) << "card " << i;
        }
        glu::stacks()[12].anz = 0;
        scene.draw(5);
        const auto bare = tabletest::grabframe(scene.width(), scene.height());
        glu::stacks()[12].anz = n;
        for (const Point& p : points)
          EXPECT_GT(tabletest::colourdistance(pic, bare, p.x, p.y), 40)
              << "card " << p.card << " at (" << p.u << ", " << p.v << ") pixel " << p.x << "," << p.y;
        scene.close();
        opened = false;
      }
}

}  // namespace
