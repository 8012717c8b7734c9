// A real Schafkopf deal and its first trick, driven frame by frame by the table view's own
// motion driver and drawn offscreen: no card the human must not see ever shows its face,
// neither in a computer seat's hand, nor in flight from the talon, nor while a hand makes
// room for a dealt card. Every frame is drawn twice: with the faces of the hidden cards in
// red and with every face in the back's blue. A face that shows anywhere makes the two
// pictures differ.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

#include "tableview/cardmotion.h"
#include "tableview/cardtextures.h"
#include "tableview/tablelayout.h"
#include "tableview/tableview.h"
#include "platform/sys/files.h"
#include "tests/games/schafkopfflow.h"
#include "tests/support/glframe.h"
#include "tests/support/outsidefakes.h"
#include "tests/support/picture.h"
#include "tests/tableview/tablescene.h"

namespace {

using namespace shkflow;

constexpr int kW = 640, kH = 360;

// A 4 x 4 texture of one colour.
GLuint plaintexture(uint8_t r, uint8_t g, uint8_t b) {
  std::array<uint8_t, 4 * 4 * 4> px{};
  for (size_t i = 0; i < px.size(); i += 4) px[i] = r, px[i + 1] = g, px[i + 2] = b, px[i + 3] = 255;
  GLuint t = 0;
  glGenTextures(1, &t);
  glBindTexture(GL_TEXTURE_2D, t);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 4, 4, 0, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
  return t;
}

// The human may see a card in the own hand, on the table pile (and its copy of the card
// played last, and the last trick), and on its way into or out of the own hand or onto the
// table pile.
bool seenbyhuman(int s, const typen::TCardSlot& slot) {
  if (s == 1 || s == 12 || s == 14 || s == 17) return true;
  const auto& m = slot.motion;
  return m.active && (m.tostack == 1 || m.tostack == -1 || m.tostack == 12);
}

class HiddenFaces : public Flow {
 protected:
  void SetUp() override {
    Flow::SetUp();
    std::string error;
    ASSERT_TRUE(scene.open(kW, kH, 3, error)) << error;
    frameclock.emplace(clock, 50.0f);
    central::install(&*frameclock);
    red = plaintexture(220, 20, 20);
    blue = plaintexture(20, 40, 200);
    auto& t = glu::cardtextures();
    t.back = t.backs[1] = t.plainface = int32_t(blue);
  }
  void TearDown() override {
    glu::cardtextures() = glu::TCardTextures{};
    scene.close();
    glu::tableview_reset_for_test();
    Flow::TearDown();
  }

  // Every face in the colour the rule gives it: red for a card hidden from the human.
  void paintfaces(bool hiddenred) {
    auto& t = glu::cardtextures();
    for (auto& suit : t.face) suit.fill(int32_t(blue));
    if (!hiddenred) return;
    for (int s = 1; s <= 20; ++s)
      for (int i = 1; i <= glu::stacks()[s].anz; ++i) {
        const typen::TCardSlot& slot = glu::stacks()[s].slot[i];
        if (slot.card.rank == 0 || slot.card.rank > 14 || slot.card.suit > 4 || seenbyhuman(s, slot)) continue;
        t.face[slot.card.suit][slot.card.rank] = int32_t(red);
      }
  }

  // One frame of the program, then the table drawn both ways; false (with a screenshot) at
  // the first frame where a hidden face shows.
  bool frame() {
    clock += 20;
    central::cg().step();
    glu::animatetick();
    glu::reportfinishedmotions();
    ++frames;
    paintfaces(true);
    scene.draw(0);
    const auto marked = testsupport::grabframe(kW, kH);
    paintfaces(false);
    scene.draw(0);
    const auto plain = testsupport::grabframe(kW, kH);
    size_t shown = 0;
    for (size_t i = 0; i < marked.rgba.size(); ++i) shown += marked.rgba[i] != plain.rgba[i] ? 1 : 0;
    if (shown == 0) return true;
    testsupport::write_png("screenshots/hidden_face_shown.png", marked);
    ADD_FAILURE() << shown << " channel values show a hidden face at frame " << frames << " (phase "
                  << int(gs().phase) << ", " << glu::movecount() << " cards moving)";
    return false;
  }
  bool drive(const std::function<bool()>& done, int limit = 4000) {
    for (int i = 0; i < limit && !done(); ++i)
      if (!frame()) return false;
    return done();
  }

  tabletest::TableScene scene;
  std::optional<testsupport::FrameClock> frameclock;
  GLuint red = 0, blue = 0;
  int frames = 0;
};

TEST_F(HiddenFaces, NoHiddenFaceShowsWhileDealingSortingAndPlaying) {
  kontraregame();
  glu::layouttable(true);
  newgame(4);
  // The deal: every card flies from the talon, and the hands make room as they fill.
  int flown = 0;
  ASSERT_TRUE(drive([&] {
    flown = std::max(flown, glu::movecount());
    return gs().phase == shk::phAuction;
  }));
  EXPECT_GT(flown, 0) << "the deal moved no card";
  for (int s = 1; s <= 4; ++s) EXPECT_EQ(glu::stacks()[s].anz, 8) << s;
  // The first trick: the computer seats play their cards onto the table.
  ASSERT_TRUE(drive([] { return glu::stacks()[12].anz >= 3; }));
  EXPECT_GT(frames, 28);
  // The last frame as a screenshot of the table for a person to look at.
  paintfaces(true);
  scene.draw(0);
  EXPECT_TRUE(testsupport::write_png("screenshots/hidden_faces_trick.png", testsupport::grabframe(kW, kH)));
}

// A deal in progress with the generated "Bayerisch" faces, as a screenshot for a person to
// look at: the computer seats' hands fill with backs while the human's cards show their
// whole index corners.
TEST_F(HiddenFaces, ADealInProgressWithTheBayerischFaces) {
  const std::string folder = sys::data_folder() + "bilder/3/";
  glu::tableenv().facestyle = 2;
  glu::cutsheets(glu::cardplan(2, true, [&](const std::string& f) { return sys::file_exists(folder + f); }), folder);
  glu::loadfacetextures(scene.app(), folder, 1);
  const glu::TCardTextures real = glu::cardtextures();
  ASSERT_GT(real.face[1][1], 0);
  glu::layouttable(true);
  newgame(4);
  // Half the deck dealt.
  const auto dealt = [] { return glu::stacks()[1].anz + glu::stacks()[2].anz + glu::stacks()[3].anz + glu::stacks()[4].anz; };
  ASSERT_TRUE(drive([&] { return dealt() >= 16 && glu::movecount() > 0; }));
  glu::cardtextures() = real;
  scene.draw(5);
  const auto pic = testsupport::grabframe(kW, kH);
  EXPECT_TRUE(testsupport::write_png("screenshots/deal_in_progress.png", pic));
  glu::tableenv().facestyle = 1;
}

}  // namespace
