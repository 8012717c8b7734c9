// The dealt Schafkopf table with its card pictures, drawn offscreen (SDL_VIDEODRIVER=offscreen)
// at two window sizes and written as screenshots/cardtable_<w>x<h>.png for a person to look
// at; and picking on that table, whose hits are those GL selection mode gives.
#include <GL/gl.h>
#include <GL/glu.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/central.h"
#include "core/gamehooks.h"
#include "core/outside.h"
#include "framework/korvex.h"
#include "tableview/carddraw.h"
#include "tableview/framepasses.h"
#include "tableview/cardtextures.h"
#include "tableview/picking.h"
#include "tableview/viewstate.h"
#include "tests/core/coretest.h"
#include "tests/tableview/cardtable.h"
#include "tests/tableview/tablescene.h"

namespace {

int brightness(const testsupport::Picture& p, int x, int y) {
  const uint8_t* q = p.at(x, y);
  return q[0] + q[1] + q[2];
}

// The names GL selection mode gives for the pick pass at window pixel (x, y), in the order of
// their hit records: what glu::pickhits must find without it.
std::vector<unsigned> selectionhits(int x, int y) {
  GLint viewport[4];
  glGetIntegerv(GL_VIEWPORT, viewport);
  const korvex::TKVXApplication* a = central::links().app;
  const int h = a && a->viewheight > 0 ? a->viewheight : viewport[3];
  viewport[1] = 0;
  std::vector<GLuint> buffer(8192);
  glSelectBuffer(GLsizei(buffer.size()), buffer.data());
  glRenderMode(GL_SELECT);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  gluPickMatrix(x, h - y, 1.0, 1.0, viewport);
  gluPerspective(korvex::kvx().fieldofview * 3.0f / 4.0f, korvex::kvx().projaspect, 1.0, 50.0);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glInitNames();
  glPushName(0);
  glu::drawframe(1, false);
  glLoadName(0);
  const int hits = glRenderMode(GL_RENDER);
  std::vector<unsigned> names;
  for (size_t at = 0, i = 0; int(i) < hits; ++i) {
    const GLuint n = buffer[at];
    if (n >= 1) names.push_back(buffer[at + 3]);
    at += 3 + n;
  }
  return names;
}

class CardTable : public coretest::Core {
 protected:
  // A window of w x h with the dealt table seen from above (the display options' first
  // perspective, "Von oben").
  void open(int w, int h) {
    glu::tableview_reset_for_test();
    central::install(&fromabove_);
    std::string error;
    ASSERT_TRUE(scene.open(w, h, 3, error)) << error;
    ASSERT_TRUE(tabletest::loadcardtextures(error)) << error;
    tabletest::addlasttrick();
  }
  void TearDown() override {
    glu::cardtextures() = glu::TCardTextures{};
    tabletest::lasttrick(0.0f);
    scene.close();
    glu::tableview_reset_for_test();
    Core::TearDown();
  }
  // The human is on turn and may play any card.
  static void humanturn() {
    using central::cg;
    cg().gs.akspieler = 1;
    cg().gs.allowcard = 1;
    cg().seat[1].kind = 0;
    for (int s = 2; s <= 4; ++s) cg().seat[s].kind = 1;
    glu::aStatus() = glu::asPick;
  }
  tabletest::TableScene scene;
  struct FromAbove : central::NoOptions {
    bool istopview() override { return top; }
    bool top = true;
  } fromabove_;
};

TEST_F(CardTable, DealtTableAsScreenshots) {
  struct Size {
    int w, h;
  };
  for (const Size sz : {Size{1280, 720}, Size{800, 600}}) {
    SCOPED_TRACE(std::to_string(sz.w) + "x" + std::to_string(sz.h));
    open(sz.w, sz.h);
    scene.draw(5);
    const auto pic = tabletest::grabframe(sz.w, sz.h);
    EXPECT_TRUE(testsupport::write_png(
        "screenshots/cardtable_" + std::to_string(sz.w) + "x" + std::to_string(sz.h) + ".png", pic));
    // Every hand card, trick card and last-trick card lies in the window, and the picture
    // there is not the bare table's.
    std::vector<std::pair<int, int>> cards;
    for (const int s : {1, 2, 3, 4, 12, 17})
      for (int i = 1; i <= glu::stacks()[s].anz; ++i) cards.emplace_back(s, i);
    std::vector<std::pair<float, float>> at;
    for (const auto& [s, i] : cards) {
      float x = 0, y = 0;
      ASSERT_TRUE(glu::cardscreenpos(s, i, x, y)) << s << "/" << i;
      EXPECT_GE(x, 0) << s << "/" << i;
      EXPECT_LT(x, sz.w) << s << "/" << i;
      EXPECT_GE(y, 0) << s << "/" << i;
      EXPECT_LT(y, sz.h) << s << "/" << i;
      at.emplace_back(std::clamp(x, 0.0f, sz.w - 1.0f), std::clamp(y, 0.0f, sz.h - 1.0f));
    }
    std::vector<typen::TSpieler> saved(21);
    for (int s = 1; s <= 20; ++s) saved[s] = glu::stacks()[s], glu::stacks()[s].anz = 0;
    scene.draw(5);
    const auto bare = tabletest::grabframe(sz.w, sz.h);
    for (int s = 1; s <= 20; ++s) glu::stacks()[s] = saved[s];
    for (size_t k = 0; k < cards.size(); ++k) {
      const int x = int(at[k].first), y = int(at[k].second);
      EXPECT_GT(tabletest::colourdistance(pic, bare, x, y), 40)
          << cards[k].first << "/" << cards[k].second << " at " << x << "," << y;
    }
    // The human's hand shows faces: light pixels at its cards' centres.
    for (size_t k = 0; k < cards.size(); ++k) {
      const int x = int(at[k].first), y = int(at[k].second);
      if (cards[k].first == 1) {
        EXPECT_GT(brightness(pic, x, y), 400) << "hand card " << cards[k].second;
      }
    }
    // Without the last-trick panel the open trick lies alone in the middle.
    tabletest::lasttrick(0.0f);
    scene.draw(5);
    EXPECT_TRUE(testsupport::write_png(
        "screenshots/cardtable_" + std::to_string(sz.w) + "x" + std::to_string(sz.h) + "_trick.png",
        tabletest::grabframe(sz.w, sz.h)));
    scene.close();
  }
}

TEST_F(CardTable, PickFindsTheHandCardsAndOnlyWhileTheHumanMayAct) {
  open(1024, 768);
  humanturn();
  scene.draw(0);
  // Every card of the hand can be pointed at, and the pick there names it.
  for (int i = 1; i <= glu::stacks()[1].anz; ++i) {
    int x = 0, y = 0;
    ASSERT_TRUE(glu::cardpickpoint(1, i, x, y)) << i;
    EXPECT_EQ(glu::picktable(x, y).hand, i);
    EXPECT_EQ(glu::pickedstack(), 0);
    EXPECT_EQ(glu::tvs().pick.hoverprev, i);
  }
  // One pick pass for the whole hand finds the same points, and leaves the pick state as it
  // was.
  {
    const int hover = glu::hovercard();
    glu::TPickPoints points;
    for (int i = 1; i <= glu::stacks()[1].anz; ++i) {
      int x = 0, y = 0, x1 = 0, y1 = 0;
      ASSERT_TRUE(glu::cardpickpoint(1, i, x, y));
      ASSERT_TRUE(points.find(1, i, x1, y1)) << i;
      EXPECT_EQ(std::pair(x1, y1), std::pair(x, y)) << i;
    }
    EXPECT_EQ(glu::hovercard(), hover);
  }
  // Beside the table nothing is hit.
  EXPECT_EQ(glu::picktable(2, 2).hand, 0);
  EXPECT_EQ(glu::tvs().pick.hoverprev, 0);

  // Not the human's turn: the previous values stay, and nothing is picked.
  int x = 0, y = 0;
  ASSERT_TRUE(glu::cardpickpoint(1, 3, x, y));
  glu::hovercard() = 5;
  glu::pickedstack() = 12;
  glu::pickedslot() = 2;
  central::cg().gs.akspieler = 2;
  EXPECT_EQ(glu::picktable(x, y).hand, 5);
  EXPECT_EQ(glu::pickedstack(), 12);
  EXPECT_EQ(glu::pickedslot(), 2);
  central::cg().gs.akspieler = 1;
  glu::aStatus() = glu::asAnimation;
  EXPECT_EQ(glu::picktable(x, y).hand, 5);
  glu::aStatus() = glu::asPick;
  central::cg().gs.allowcard = 0;
  EXPECT_EQ(glu::picktable(x, y).hand, 5);
  central::cg().gs.allowcard = 1;

  // A card the rules forbid is not drawn for the pick: pointing at it gives 0.
  EXPECT_EQ(glu::picktable(x, y).hand, 3);
  const typen::TCard forbidden = glu::stacks()[1].slot[3].card;
  central::gamerecord(central::gidschafkopf).canplaycard = [forbidden](const typen::TCardSlot& slot) {
    return !(slot.card.suit == forbidden.suit && slot.card.rank == forbidden.rank);
  };
  EXPECT_NE(glu::picktable(x, y).hand, 3);
  int x2 = 0, y2 = 0;
  EXPECT_FALSE(glu::cardpickpoint(1, 3, x2, y2));
  // The cards a stand-in that clicks for the player may click are those the pick finds.
  for (int i = 1; i <= glu::stacks()[1].anz; ++i) {
    int px = 0, py = 0;
    EXPECT_EQ(glu::clickablehandcard(1, i), glu::cardpickpoint(1, i, px, py)) << i;
  }
  EXPECT_FALSE(glu::clickablehandcard(1, 3));
  EXPECT_FALSE(glu::clickablehandcard(2, 1)) << "another seat's hand";
  central::gamerecord(central::gidschafkopf).canplaycard = nullptr;
  EXPECT_TRUE(glu::clickablehandcard(1, 3));
  central::cg().gs.akspieler = 2;
  EXPECT_FALSE(glu::clickablehandcard(1, 3)) << "not the human's turn";
  central::cg().gs.akspieler = 1;

  // A forced hover is taken once.
  glu::tvs().pick.hoverforced = 6;
  EXPECT_EQ(glu::picktable(2, 2).hand, 6);
  EXPECT_EQ(glu::tvs().pick.hoverforced, 0);
  EXPECT_EQ(glu::picktable(2, 2).hand, 0);
}

// The pick finds, over the whole window and along the cards' edges, the names GL selection
// mode finds for the same pass: the hand fanned, the trick, a pile the player may take from;
// seen from above and in perspective.
TEST_F(CardTable, PickHitsAreTheSelectionModesOnes) {
  for (const bool top : {true, false}) {
    SCOPED_TRACE(top ? "from above" : "in perspective");
    fromabove_.top = top;
    open(800, 600);
    humanturn();
    central::cg().gs.allowpick = 1;
    central::cg().gs.pickpile1 = 12;
    scene.draw(0);
    std::vector<std::pair<int, int>> points;
    for (int y = 0; y < 600; y += 20)
      for (int x = 0; x < 800; x += 20) points.emplace_back(x, y);
    for (const int s : {1, 12})
      for (int i = 1; i <= glu::stacks()[s].anz; ++i)
        for (const float u : {0.0f, 0.01f, 0.99f, 1.0f})
          for (const float v : {0.0f, 0.5f, 1.0f}) {
            float fx = 0, fy = 0;
            if (!glu::cardscreenpoint(s, i, u, v, fx, fy)) continue;
            for (const int d : {-1, 0, 1}) points.emplace_back(int(fx) + d, int(fy) + d);
          }
    int hitting = 0;
    glu::tvs().pick.active = true;
    for (const auto& [x, y] : points) {
      const std::vector<unsigned> expected = selectionhits(x, y);
      hitting += !expected.empty();
      EXPECT_EQ(glu::pickhits(x, y), expected) << x << "," << y;
    }
    glu::tvs().pick.active = false;
    EXPECT_GT(hitting, 100);
    scene.close();
  }
}

TEST_F(CardTable, PickOnAPileTheHumanMayTakeFrom) {
  open(1024, 768);
  humanturn();
  auto& gs = central::cg().gs;
  gs.allowpick = 1;
  gs.pickpile1 = 12;
  scene.draw(0);
  int x = 0, y = 0;
  ASSERT_TRUE(glu::cardpickpoint(12, 2, x, y));
  const glu::TPick pick = glu::picktable(x, y);
  EXPECT_EQ(pick.hand, 0);
  EXPECT_EQ(pick.stack, 12);
  EXPECT_EQ(pick.slot, 2);
  EXPECT_EQ(glu::pickedstack(), 12);
  EXPECT_EQ(glu::pickedslot(), 2);
  // The next pick elsewhere keeps the pile pick as the previous one.
  glu::picktable(2, 2);
  EXPECT_EQ(glu::tvs().pick.pileprev, 12);
  EXPECT_EQ(glu::tvs().pick.indexprev, 2);
  EXPECT_EQ(glu::pickedstack(), 0);
  // Without the take permission the pile is not drawn for the pick.
  gs.allowpick = 0;
  glu::picktable(x, y);
  EXPECT_EQ(glu::pickedstack(), 0);
}

TEST_F(CardTable, ChoiceAmongOverlappingNames) {
  open(640, 480);
  struct Case {
    int game;
    std::vector<unsigned> hits;
    unsigned best;
  };
  glu::stacks()[12].anz = 3;
  for (const Case& c : {Case{central::gidschafkopf, {105, 2402}, 2402}, {central::gidschafkopf, {2402, 105}, 2402},
                        {central::gidschafkopf, {103, 105, 104}, 105}, {central::gidschafkopf, {2120, 2201}, 2201},
                        {central::gidcanasta, {2402, 105}, 105}, {central::gidcanasta, {2402, 2403}, 2403},
                        {central::gidoldmaid, {305, 205, 2401}, 205}}) {
    central::cg().gameid = uint8_t(c.game);
    central::cg().players = 4;
    EXPECT_EQ(glu::choosename(c.hits.data(), int(c.hits.size())), c.best) << c.game << " " << c.hits.front();
  }
  central::cg().gameid = uint8_t(central::gidschafkopf);
}

}  // namespace
