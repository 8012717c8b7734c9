// The frame passes, table styles and card sheet through a recording GL layer: pass order,
// stencil sequences, which pieces each style draws, and the card mesh's counts and bends.
#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "tableview/cardsheet.h"
#include "tableview/framepasses.h"
#include "tableview/tableenv.h"
#include "tests/tableview/dealtable.h"
#include "tests/tableview/glrecorder.h"
#include "tests/tableview/tabletest.h"
#include "tableview/viewstate.h"

namespace {

using tabletest::GLRecorder;

class Frame : public tabletest::Table {
 protected:
  void SetUp() override {
    Table::SetUp();
    window(4.0f / 3);
    glu::setglcalls(&rec);
    glu::tableenv().paramloaded = true;
    glu::tableenv().reflection = 22;
  }
  void TearDown() override {
    glu::setglcalls(nullptr);
    Table::TearDown();
  }
  std::vector<std::string> frame(uint8_t mode) {
    rec.calls.clear();
    glu::drawframe(mode, false);
    return rec.calls;
  }
  std::vector<std::string> scenes() const { return rec.only("# scene"); }

  GLRecorder rec;
};

std::string hex(unsigned v) { return std::to_string(v); }

TEST_F(Frame, MirrorModeWithoutReflectionDrawsTheModeZeroFrame) {
  tabletest::dealschafkopftable();
  const auto plain = frame(0);
  glu::tableenv().reflection = 0;
  EXPECT_EQ(frame(4), plain);
  // Not yet loaded parameters turn the mirror off as well; the effects-off switch too.
  glu::tableenv().reflection = 22;
  glu::tableenv().paramloaded = false;
  EXPECT_EQ(frame(4), plain);
  glu::tableenv().paramloaded = true;
  // Without effects the cards shade as without shadows: only their colours differ.
  const auto nocolour = [](std::vector<std::string> calls) {
    calls.erase(std::remove_if(calls.begin(), calls.end(), [](const std::string& c) { return c.rfind("color", 0) == 0; }),
                calls.end());
    return calls;
  };
  app_->appopt.noeffects = 1;
  EXPECT_EQ(nocolour(frame(5)), nocolour(plain));
  app_->appopt.noeffects = 0;
  EXPECT_NE(frame(4), plain);
}

TEST_F(Frame, PassOrderOfEveryMode) {
  tabletest::dealschafkopftable();
  using V = std::vector<std::string>;
  frame(0);
  EXPECT_EQ(scenes(), (V{"# scene 1 0", "# scene 1 1", "# scene 2 2", "# scene 3 2", "# scene 7 2"}));
  frame(2);
  EXPECT_EQ(scenes(), (V{"# scene 1 0", "# scene 1 1", "# scene 2 2", "# scene 3 2", "# scene 4 2", "# scene 4 2",
                         "# scene 5 2", "# scene 7 2"}));
  frame(4);
  EXPECT_EQ(scenes(), (V{"# scene 1 0", "# scene 1 1", "# scene 1 7", "# scene 3 4", "# scene 2 4", "# scene 1 6",
                         "# scene 2 2", "# scene 3 2", "# scene 7 2"}));
  frame(5);
  EXPECT_EQ(scenes(), (V{"# scene 1 0", "# scene 1 1", "# scene 1 7", "# scene 3 4", "# scene 2 4", "# scene 1 6",
                         "# scene 2 2", "# scene 3 2", "# scene 4 2", "# scene 4 2", "# scene 5 2", "# scene 7 2"}));
  // Without the 3-D texts no overlay pass.
  glu::tableenv().text3d = false;
  frame(0);
  EXPECT_EQ(scenes().back(), "# scene 3 2");
}

TEST_F(Frame, PickingRenderDrawsOnlyThePlainStacks) {
  tabletest::dealschafkopftable();
  // The human is on turn and may play a card.
  central::cg().gs.akspieler = 1;
  central::cg().gs.allowcard = 1;
  const auto calls = frame(1);
  EXPECT_EQ(scenes(), (std::vector<std::string>{"# scene 2 7"}));
  EXPECT_EQ(rec.count("# background"), 0u);
  EXPECT_EQ(rec.count("clear"), 0u);
  EXPECT_EQ(rec.count("texcoord"), 0u) << "picking draws no texture";
  EXPECT_EQ(glu::tvs().drawlayer, 1);
  EXPECT_TRUE(glu::tvs().simplecards);
  // Every card is named: seats by stack x 100 + index, the trick pile by stack x 200 + index.
  const auto names = rec.only("loadname");
  EXPECT_NE(std::find(names.begin(), names.end(), "loadname 108"), names.end());
  EXPECT_NE(std::find(names.begin(), names.end(), "loadname 2402"), names.end());
}

TEST_F(Frame, StencilAndShadowSequences) {
  tabletest::dealschafkopftable();
  const unsigned bits = GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_POLYGON_BIT;
  rec.calls.clear();
  glu::mirrorstencilon();
  glu::mirrorstenciltest();
  glu::mirrorstenciloff();
  using V = std::vector<std::string>;
  EXPECT_EQ(rec.calls, (V{"pushattrib " + hex(bits), "colormask 0 0 0 0", "depthmask 0", "clear " + hex(GL_STENCIL_BUFFER_BIT),
                          "enable " + hex(GL_STENCIL_TEST), "stencilfunc " + hex(GL_ALWAYS) + " 0 1",
                          "stencilop " + hex(GL_KEEP) + " " + hex(GL_KEEP) + " " + hex(GL_INCR), "popattrib",
                          "enable " + hex(GL_STENCIL_TEST), "stencilfunc " + hex(GL_NOTEQUAL) + " 0 255",
                          "stencilop " + hex(GL_KEEP) + " " + hex(GL_KEEP) + " " + hex(GL_KEEP),
                          "depthfunc " + hex(GL_LEQUAL), "depthfunc " + hex(GL_LEQUAL), "disable " + hex(GL_STENCIL_TEST)}));
  rec.calls.clear();
  glu::shadowpassincr();
  EXPECT_TRUE(glu::tvs().shadowfrontpass);
  glu::shadowpassdecr();
  EXPECT_FALSE(glu::tvs().shadowfrontpass);
  glu::shadowmaskon();
  glu::shadowmaskoff();
  EXPECT_EQ(rec.calls,
            (V{"pushattrib " + hex(bits), "depthmask 0", "colormask 0 0 0 0", "clear " + hex(GL_STENCIL_BUFFER_BIT),
               "frontface " + hex(GL_CW), "enable " + hex(GL_CULL_FACE), "enable " + hex(GL_STENCIL_TEST),
               "stencilfunc " + hex(GL_ALWAYS) + " 0 1", "stencilop " + hex(GL_KEEP) + " " + hex(GL_KEEP) + " " + hex(GL_INCR),
               "stencilfunc " + hex(GL_ALWAYS) + " 0 1", "stencilop " + hex(GL_KEEP) + " " + hex(GL_KEEP) + " " + hex(GL_DECR),
               "popattrib", "depthfunc " + hex(GL_EQUAL), "enable " + hex(GL_STENCIL_TEST),
               "stencilfunc " + hex(GL_NOTEQUAL) + " 0 255", "stencilop " + hex(GL_KEEP) + " " + hex(GL_KEEP) + " " + hex(GL_KEEP),
               "disable " + hex(GL_LIGHT0), "enable " + hex(GL_LIGHT0), "disable " + hex(GL_STENCIL_TEST)}));
}

TEST_F(Frame, ShadowDarkeningFollowsTheEffects) {
  tabletest::dealschafkopftable();
  glu::tableenv().gray = 33;
  frame(2);
  // Plain shadows: the table rectangle darkened by gray / 99.
  auto dark = rec.scene(5, 2);
  EXPECT_NE(std::find(dark.begin(), dark.end(), "color 0.0000 0.0000 0.0000 0.3333"), dark.end());
  EXPECT_EQ(rec.count("drawbuffer"), 0u);
  // With soft shadows the auxiliary buffer is darkened by 0.04 and the back buffer restored.
  app_->appopt.shadows = app_->appopt.softshadows = 1;
  frame(2);
  dark = rec.scene(5, 2);
  EXPECT_NE(std::find(dark.begin(), dark.end(), "color 0.0000 0.0000 0.0000 0.0400"), dark.end());
  EXPECT_EQ(rec.only("drawbuffer"), (std::vector<std::string>{"drawbuffer " + hex(GL_AUX0), "drawbuffer " + hex(GL_BACK)}));
}

TEST_F(Frame, ShadowLayerEmitsOnlyTheVolumes) {
  tabletest::dealschafkopftable();
  frame(2);
  const auto vol = rec.scene(4, 2);
  // Every begin of the shadow layer is a volume's quad strip; the sheets only record.
  const auto begins = [&] {
    std::vector<std::string> b;
    for (const auto& c : vol)
      if (c.rfind("begin", 0) == 0) b.push_back(c);
    return b;
  }();
  ASSERT_FALSE(begins.empty());
  for (const auto& b : begins) EXPECT_EQ(b, "begin " + hex(GL_QUAD_STRIP));
  for (const auto& c : vol) EXPECT_NE(c.rfind("texcoord", 0), 0u);
}

TEST_F(Frame, ShadowVolumesAreCutBelowTheTableButTheHeldHand) {
  tabletest::dealschafkopftable();
  const std::string on = "enable " + hex(GL_CLIP_PLANE0), off = "disable " + hex(GL_CLIP_PLANE0);
  for (const uint8_t mode : {0, 4}) {
    frame(mode);
    EXPECT_EQ(rec.count("clipplane"), 0u) << "mode " << int(mode);
  }
  frame(2);
  // The plane 0.3 below the table top, in the top's coordinates, for both volume passes.
  const auto& c = rec.calls;
  const auto at = [&](const std::string& what, size_t from = 0) {
    return size_t(std::find(c.begin() + long(from), c.end(), what) - c.begin());
  };
  const size_t plane = at("clipplane 12288.0000 0.0000 0.0000 1.0000 0.3000");
  const size_t first = at("# scene 4 2"), dark = at("# scene 5 2");
  ASSERT_LT(plane, first);
  EXPECT_LT(at(on), first);
  size_t cutoff = dark;
  while (cutoff > first && c[cutoff] != off) --cutoff;
  EXPECT_GT(cutoff, first);
  // Inside the volume passes the held hand alone goes uncut: a pair per pass.
  std::vector<std::string> toggles;
  for (size_t i = first; i < cutoff; ++i)
    if (c[i] == on || c[i] == off) toggles.push_back(c[i]);
  EXPECT_EQ(toggles, (std::vector<std::string>{off, on, off, on}));
  // After the frame the volumes are whole, and the held hand's switch touches nothing.
  const size_t offs = rec.count(off);
  glu::volumesuncut(true);
  glu::volumesuncut(false);
  EXPECT_EQ(rec.count(off), offs);
  EXPECT_EQ(rec.count(on), 3u);
}

// The hand held between the eye and the table is seat 1's, the player's own, also in Old Maid,
// where the player draws from the other seats' hands: their hands lie across the table and
// are drawn at their depth, or the table's rim cut dark wedges out of the player's own fan.
TEST_F(Frame, TheHeldHandIsSeatOnesAlsoWhereThePlayerActsForOtherSeats) {
  for (const int id : {int(central::gidschafkopf), int(central::gidoldmaid)}) {
    tabletest::dealschafkopftable();
    game(id, 4);
    const auto held = [&] {
      frame(0);
      const std::vector<std::string> cards = rec.scene(2, 2);
      return std::count(cards.begin(), cards.end(), "depthrange 0.0000 0.5000");
    };
    EXPECT_EQ(held(), 1) << "game " << id;
    glu::stacks()[1].anz = 0;
    EXPECT_EQ(held(), 0) << "game " << id << ": the held hand is not seat 1's";
  }
}

// The frame hands the room and the table top to the rasteriser before the mirror image, and
// the mirror image before the stacks, so that a software rasteriser's threads draw them while
// the next passes' triangles are worked out; the picking render hands over nothing.
TEST_F(Frame, TheRoomAndTheMirrorImageAreHandedOverBeforeTheNextPasses) {
  tabletest::dealschafkopftable();
  const auto order = [&] {
    std::vector<std::string> out;
    for (const auto& c : rec.calls)
      if (c == "flush" || c.rfind("# scene", 0) == 0) out.push_back(c);
    return out;
  };
  using V = std::vector<std::string>;
  frame(5);
  EXPECT_EQ(order(), (V{"# scene 1 0", "# scene 1 1", "flush", "# scene 1 7", "# scene 3 4", "# scene 2 4", "# scene 1 6",
                        "flush", "# scene 2 2", "# scene 3 2", "# scene 4 2", "# scene 4 2", "# scene 5 2", "# scene 7 2"}));
  frame(2);
  EXPECT_EQ(order(), (V{"# scene 1 0", "# scene 1 1", "flush", "# scene 2 2", "# scene 3 2", "# scene 4 2", "# scene 4 2",
                        "# scene 5 2", "# scene 7 2"}));
  frame(1);
  EXPECT_EQ(rec.count("flush"), 0u);
}

TEST_F(Frame, TheTableIsDrawnWithoutFogAndFogComesBack) {
  tabletest::dealschafkopftable();
  const std::string on = "enable " + hex(GL_FOG), off = "disable " + hex(GL_FOG);
  frame(5);
  EXPECT_EQ(rec.count(on) + rec.count(off), 0u) << "fog off stays off";
  rec.enabledcaps = {GL_FOG};
  for (const uint8_t mode : {0, 2, 4, 5}) {
    const auto calls = frame(mode);
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front(), off) << "mode " << int(mode);
    EXPECT_EQ(calls.back(), on) << "mode " << int(mode);
    EXPECT_EQ(rec.count(on) + rec.count(off), 2u) << "mode " << int(mode);
  }
  // The picking render draws no colour: fog is left alone.
  frame(1);
  EXPECT_EQ(rec.count(on) + rec.count(off), 0u);
}

TEST_F(Frame, AnOpaqueTopIsDrawnFirstAndTheRoomOnlyBesideIt) {
  tabletest::dealschafkopftable();
  const auto order = [&] {
    std::vector<std::string> out;
    for (const auto& c : rec.calls)
      if (c.rfind("# scene 1", 0) == 0 || c.rfind("# background", 0) == 0 || c.rfind("end", 0) == 0 ||
          c.rfind("stencilfunc", 0) == 0)
        out.push_back(c);
    // Up to the light map.
    out.resize(size_t(std::find(out.begin(), out.end(), "# scene 1 1") - out.begin()));
    return out;
  };
  using V = std::vector<std::string>;
  // Without a stencil buffer the room comes first, as it must with a transparent top.
  frame(0);
  const V roomfirst = order();
  ASSERT_FALSE(roomfirst.empty());
  EXPECT_EQ(roomfirst.front(), "# background 1 1");
  EXPECT_EQ(roomfirst[1], "end");
  rec.stencil = 8;
  glu::tableenv().transparenz = 20;
  frame(0);
  EXPECT_EQ(order(), roomfirst);
  // Opaque: the top marks its pixels, then the room is drawn where no mark is.
  glu::tableenv().transparenz = 0;
  for (const uint8_t mode : {0, 5}) {
    frame(mode);
    const V seq = order();
    ASSERT_GE(seq.size(), 4u);
    EXPECT_EQ(seq[0], "# background 1 1") << "only the state, no sprite";
    EXPECT_EQ(seq[1], "stencilfunc " + hex(GL_ALWAYS) + " 1 255");
    EXPECT_EQ(seq[2], "# scene 1 0");
    EXPECT_EQ(seq[seq.size() - 3], "stencilfunc " + hex(GL_EQUAL) + " 0 255");
    EXPECT_EQ(seq[seq.size() - 2], "# background 1 1");
    EXPECT_EQ(seq.back(), "end") << "the sprite";
  }
}

TEST_F(Frame, SingularMatrixCastsNoShadowVolume) {
  tabletest::dealschafkopftable();
  for (double& v : rec.matrix) v = 0;  // a card squashed to nothing
  rec.matrix[15] = 1;
  frame(2);
  const auto vol = rec.scene(4, 2);
  EXPECT_EQ(std::count(vol.begin(), vol.end(), "begin " + hex(GL_QUAD_STRIP)), 0);
  for (const auto& c : rec.only("vertex")) EXPECT_EQ(c.find("nan"), std::string::npos) << c;
  double inv[9] = {7, 7, 7, 7, 7, 7, 7, 7, 7};
  const double flat[16] = {1, 0, 0, 0, 0, 1e-12, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  EXPECT_FALSE(glu::invertmatrix3(flat, inv));
  EXPECT_EQ(inv[0], 7);
  const double turned[16] = {0, 1, 0, 0, -2, 0, 0, 0, 0, 0, 1, 0, 3, 4, 5, 1};
  ASSERT_TRUE(glu::invertmatrix3(turned, inv));
  // inverse x the matrix's rotation part = identity
  const double v[3] = {1, 2, 3};
  double w[3], back[3];
  const double rot[9] = {0, -2, 0, 1, 0, 0, 0, 0, 1};  // row-major
  glu::rotatevector(rot, v, w);
  glu::rotatevector(inv, w, back);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(back[i], v[i], 1e-12);
}

// ---- table styles --------------------------------------------------------------------------

// The vertices of the table top pass (pass 1, `layer`).
size_t topvertices(const GLRecorder& rec, int layer) {
  size_t n = 0;
  for (const auto& c : rec.scene(1, layer))
    if (c.rfind("vertex", 0) == 0) ++n;
  return n;
}

TEST_F(Frame, StyleSevenAndAboveDrawsNoTableButTheStacks) {
  tabletest::dealschafkopftable();
  for (int rund : {7, 12, 99}) {
    glu::tableenv().rund = rund;
    frame(5);
    EXPECT_EQ(topvertices(rec, 0), 0u) << rund;
    EXPECT_EQ(topvertices(rec, 1), 0u) << rund;
    EXPECT_EQ(topvertices(rec, 7), 0u) << rund;
    EXPECT_GT(rec.scene(2, 2).size(), 100u) << "the stacks still draw";
  }
}

TEST_F(Frame, StencilMarkOfEachStyle) {
  tabletest::dealschafkopftable();
  struct Case {
    int rund;
    bool marked;
  };
  for (const Case c : {Case{0, true}, {1, true}, {2, true}, {3, true}, {4, true}, {5, true}, {6, false}}) {
    glu::tableenv().rund = c.rund;
    frame(4);
    EXPECT_EQ(topvertices(rec, 7) > 0, c.marked) << "style " << c.rund;
    EXPECT_GT(topvertices(rec, 0), 0u) << "style " << c.rund;
    // The mark is plain: no texture coordinates.
    for (const auto& call : rec.scene(1, 7)) EXPECT_NE(call.rfind("texcoord", 0), 0u);
  }
}

TEST_F(Frame, OvalStylesDrawFeltRingAndRailByLayer) {
  // Count the triangle fans (felt) and strips (ring, rail) each oval style draws per layer.
  struct Case {
    int rund, layer;
    size_t fans, strips;
  };
  app_->appopt.detail3d = 3;  // 60 points, 6 rail rings
  for (const Case c : {Case{3, 0, 1, 7}, {3, 1, 1, 6}, {3, 7, 0, 1}, {4, 7, 1, 0}, {5, 7, 0, 1}, {6, 0, 1, 6},
                       {6, 7, 0, 0}}) {
    glu::tableenv().rund = c.rund;
    frame(4);
    const auto calls = rec.scene(1, c.layer);
    EXPECT_EQ(size_t(std::count(calls.begin(), calls.end(), "begin " + hex(GL_TRIANGLE_FAN))), c.fans)
        << c.rund << "/" << c.layer;
    EXPECT_EQ(size_t(std::count(calls.begin(), calls.end(), "begin " + hex(GL_TRIANGLE_STRIP))), c.strips)
        << c.rund << "/" << c.layer;
  }
}

TEST_F(Frame, TransparentTopBlendsOpaqueTopLeavesBlending) {
  glu::tableenv().rund = 0;
  glu::tableenv().transparenz = 0;
  frame(0);
  auto top = rec.scene(1, 0);
  EXPECT_EQ(std::count(top.begin(), top.end(), "enable " + hex(GL_BLEND)), 0);
  glu::tableenv().transparenz = 33;
  frame(0);
  top = rec.scene(1, 0);
  EXPECT_EQ(std::count(top.begin(), top.end(), "enable " + hex(GL_BLEND)), 1);
  EXPECT_NE(std::find(top.begin(), top.end(), "color 1.0000 1.0000 1.0000 0.6667"), top.end());
  // The light map is never made transparent.
  const auto lm = rec.scene(1, 1);
  EXPECT_EQ(std::count(lm.begin(), lm.end(), "color 1.0000 1.0000 1.0000 0.6667"), 0);
}

TEST_F(Frame, GraphicsOptionsSwitchCapabilitiesOff) {
  glu::tableenv().lightingoff = true;
  rec.calls.clear();
  glu::enablecap(GL_LIGHTING);
  glu::enablecap(GL_BLEND);
  EXPECT_EQ(rec.calls, (std::vector<std::string>{"disable " + hex(GL_LIGHTING), "enable " + hex(GL_BLEND)}));
}

TEST(TableShapes, WaveAndRailFormulas) {
  EXPECT_NEAR(glu::wave(0), 0.00625f, 1e-6f);
  EXPECT_FLOAT_EQ(glu::railshade(0.05f, 0.5f, 0.3f), 0.4f);
  EXPECT_NEAR(glu::railshade(0, 0.8f, 0.3f), 0.0625f * 0.2f * 30, 1e-5f);
  EXPECT_NEAR(glu::railshade(0, 0.2f, 0.7f), 0.2f * 0.0625f * 30, 1e-5f);
  float c, s;
  glu::ovalpoint(0, 48, c, s);
  EXPECT_NEAR(c, 0.8f * std::cos(-1.4f), 1e-6f);
  glu::ovalpoint(48, 48, c, s);  // j = n stands for 0
  EXPECT_NEAR(s, 0.8f * std::sin(-1.4f), 1e-6f);
}

// ---- card sheet ------------------------------------------------------------------------------

TEST_F(Frame, BendRaisesTheCornersByTheFallOff) {
  glu::TSheetCard c;
  c.bend = 6;
  c.falloff = 0.4f;
  EXPECT_NEAR(glu::bendat(c, 2, 0, 0), 0.06f, 1e-6f);
  EXPECT_NEAR(glu::bendat(c, 2, 1, 0), 0.036f, 1e-6f);
  EXPECT_NEAR(glu::bendat(c, 2, 0.5f, 0.5f), 0.0f, 1e-6f);
  EXPECT_EQ(glu::bendat(c, 0, 0, 0), 0.0f);
  EXPECT_NEAR(glu::bendat(c, 1, 0, 0), 36.0f / 6400, 1e-6f);
  // Both sides curve the same way in space.
  c.backside = true;
  EXPECT_NEAR(glu::bendat(c, 2, 1, 0), -0.06f, 1e-6f);
  // A flat card has no bend anywhere.
  c.bend = 0;
  for (float u : {0.0f, 0.3f, 1.0f})
    for (int k = 0; k < 3; ++k) EXPECT_EQ(glu::bendat(c, k, u, 1 - u), 0.0f);
}

TEST_F(Frame, SegmentsAndCornerPointsByDetail) {
  glu::TSheetCard c;
  c.stack = 1;
  c.index = 1;
  central::screenmode() = 0;  // the title screen
  app_->appopt.detail3d = 5;
  EXPECT_EQ(glu::stripsegments(c), 11);
  EXPECT_EQ(glu::cornerpoints(c), 7);
  central::screenmode() = 1;
  game(central::gidschafkopf, 4);
  app_->appopt.detail3d = 3;
  c.stack = 2;
  EXPECT_EQ(glu::stripsegments(c), 4);
  glu::tvs().simplecards = true;
  EXPECT_EQ(glu::stripsegments(c), 3);
  EXPECT_EQ(glu::cornerpoints(c), 2);
  glu::tvs().simplecards = false;
  c.stack = 12;  // a pile far out, resting: one segment
  EXPECT_EQ(glu::stripsegments(c), 1);
  game(central::gidskat, 3);
  app_->appopt.detail3d = 1;
  c.stack = 2;
  EXPECT_EQ(glu::stripsegments(c), 4);
}

TEST_F(Frame, SchafkopfFaceCropAndSheetTextureRange) {
  game(central::gidschafkopf, 4);
  glu::tableenv().facestyle = 2;
  glu::TSheetCard c;
  c.texture = glu::TSheetCard::face;
  c.stack = 2;
  float lo, hi;
  glu::texturecrop(c, lo, hi);
  EXPECT_FLOAT_EQ(lo, 0.105f);
  EXPECT_FLOAT_EQ(hi, 0.895f);
  rec.calls.clear();
  glu::tvs().drawlayer = 0;
  glu::drawsheet(c);
  float smin = 9, smax = -9;
  for (const auto& t : rec.only("texcoord")) {
    const float s = std::stof(t.substr(9));
    smin = std::min(smin, s);
    smax = std::max(smax, s);
  }
  EXPECT_NEAR(smin, 0.105f, 1e-4f);
  EXPECT_NEAR(smax, 0.895f, 1e-4f);
  c.texture = glu::TSheetCard::back;
  glu::texturecrop(c, lo, hi);
  EXPECT_EQ(lo, 0.0f);
  EXPECT_EQ(hi, 1.0f);
  glu::tableenv().facestyle = 1;
  c.texture = glu::TSheetCard::face;
  glu::texturecrop(c, lo, hi);
  EXPECT_FLOAT_EQ(lo, 0.05f);
  EXPECT_FLOAT_EQ(hi, 0.94f);
}

TEST_F(Frame, SheetPiecesAndOutline) {
  game(central::gidschafkopf, 4);
  central::screenmode() = 1;
  app_->appopt.detail3d = 3;
  glu::TSheetCard c;
  c.stack = 2;
  c.name = 205;
  rec.calls.clear();
  glu::tvs().drawlayer = 0;
  glu::drawsheet(c);
  // Bottom cap, band, top cap, each named.
  EXPECT_EQ(rec.only("begin"), (std::vector<std::string>{"begin " + hex(GL_POLYGON), "begin " + hex(GL_TRIANGLE_STRIP),
                                                         "begin " + hex(GL_POLYGON)}));
  EXPECT_EQ(rec.count("loadname 205"), 3u);
  // 4 segments: 10 band vertices; two corners of 3 + 1 points per cap.
  EXPECT_EQ(rec.count("vertex"), 10u + 2 * 8u);
  // In the shadow layer nothing is emitted; the outline is recorded.
  rec.calls.clear();
  glu::tvs().drawlayer = 2;
  glu::drawsheet(c);
  EXPECT_EQ(rec.count("vertex"), 0u);
  EXPECT_EQ(rec.count("begin"), 0u);
  EXPECT_EQ(glu::outlinecount(1), 5);       // list B: the left edge rows
  EXPECT_EQ(glu::outlinecount(0), 5 + 16);  // list A: the right edge and the cap corners
}

// ---- param.txt -----------------------------------------------------------------------------

TEST(TableParam, ReadsTheGeneratedFormatAndRejectsBadValues) {
  glu::TTableEnv e;
  std::string err;
  ASSERT_TRUE(glu::parseparam("rund=05\r\nreflection=18\r\ntbreite=02\r\ngray=08\r\ntransparenz=00\r\nfoo=12\r\n", e, err));
  EXPECT_EQ(e.rund, 5);
  EXPECT_EQ(e.reflection, 18);
  EXPECT_EQ(e.gray, 8);
  EXPECT_TRUE(e.paramloaded);
  glu::TTableEnv f;
  for (const char* bad : {"rund=-1\n", "rund=\n", "gray=1x\n", "reflection=100\n", "tbreite= 2\n"}) {
    EXPECT_FALSE(glu::parseparam(std::string("rund=02\n") + bad, f, err)) << bad;
    EXPECT_EQ(f.rund, glu::TTableEnv{}.rund) << "nothing is taken from a damaged file";
    EXPECT_FALSE(f.paramloaded);
  }
}

TEST(TableParam, MutatedFilesNeverLeaveTheRange) {
  const std::string good = "rund=03\r\nreflection=22\r\ntbreite=02\r\nthoehe=02\r\nkbreite=12\r\ngray=12\r\ntransparenz=00\r\n";
  std::mt19937 rng(37);
  for (int i = 0; i < 20000; ++i) {
    std::string t = good;
    const int edits = 1 + static_cast<int>(rng() % 6);
    for (int k = 0; k < edits; ++k) {
      const size_t at = rng() % (t.size() + 1);
      switch (rng() % 3) {
        case 0: if (at < t.size()) t[at] = static_cast<char>(rng()); break;
        case 1: t.insert(at, 1, static_cast<char>(rng())); break;
        default: if (at < t.size()) t.erase(at, 1); break;
      }
    }
    glu::TTableEnv e;
    std::string err;
    if (glu::parseparam(t, e, err)) {
      for (int v : {e.rund, e.reflection, e.tbreite, e.thoehe, e.kbreite, e.gray, e.transparenz}) {
        EXPECT_GE(v, 0);
        EXPECT_LE(v, 99);
      }
    } else {
      EXPECT_FALSE(err.empty());
    }
  }
}

}  // namespace
