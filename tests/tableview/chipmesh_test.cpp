// The chips' geometry as the chip pass hands it to GL, recorded without a GL context: a
// chip's place agrees with GL's own translate and rotate; a solid chip's edge shows every
// segment turned to the eye, an open (covered) one keeps its far side, a fading one its whole
// edge; the chips of a pass share their strips without a triangle reaching from one chip to
// another; and the shadow volumes end where the shadow pass would cut them, a column's as one
// volume round its outline.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/central.h"
#include "core/gamehooks.h"
#include "core/outside.h"
#include "games/poker/poker_look.h"
#include "tableview/cardsheet.h"
#include "tableview/chipmesh.h"
#include "tableview/chippass.h"
#include "tableview/framepasses.h"
#include "tableview/glcalls.h"
#include "tableview/tableenv.h"
#include "tests/tableview/glrecorder.h"
#include "tests/tableview/tabletest.h"

namespace {

struct Vec {
  double x, y, z;
};
Vec operator-(const Vec& a, const Vec& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
double dot(const Vec& a, const Vec& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec cross(const Vec& a, const Vec& b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
double length(const Vec& a) { return std::sqrt(dot(a, a)); }

// The recorder, keeping the triangles with area of every strip drawn, in the order and turn
// GL gives them (every other triangle of a strip with its first two corners swapped).
class Triangles : public tabletest::GLRecorder {
 public:
  struct Tri {
    Vec a, b, c;
  };
  std::vector<Tri> tris;
  int strips = 0;
  std::vector<std::vector<Vec>> stripcorners;  // every strip's corners, joins included
  void begin(GLenum mode) override {
    GLRecorder::begin(mode);
    mode_ = mode;
    corners_.clear();
  }
  void vertex(float x, float y, float z) override {
    GLRecorder::vertex(x, y, z);
    corners_.push_back({x, y, z});
  }
  void end() override {
    GLRecorder::end();
    ASSERT_EQ(mode_, unsigned(GL_TRIANGLE_STRIP)) << "the chips are drawn as strips";
    ++strips;
    stripcorners.push_back(corners_);
    for (size_t i = 0; i + 2 < corners_.size(); ++i) {
      const Tri t = i % 2 ? Tri{corners_[i + 1], corners_[i], corners_[i + 2]}
                          : Tri{corners_[i], corners_[i + 1], corners_[i + 2]};
      if (length(cross(t.b - t.a, t.c - t.a)) > 1e-12) tris.push_back(t);
    }
  }
  std::vector<Vec> corners() const { return corners_; }

 private:
  unsigned mode_ = 0;
  std::vector<Vec> corners_;
};

// Whether p lies on the triangle (within a hair of its plane and inside its corners).
bool ontriangle(const Triangles::Tri& t, const Vec& p) {
  const Vec u = t.b - t.a, v = t.c - t.a, w = p - t.a, n = cross(u, v);
  if (std::fabs(dot(w, n)) / length(n) > 2e-5) return false;
  const double uu = dot(u, u), uv = dot(u, v), vv = dot(v, v), wu = dot(w, u), wv = dot(w, v);
  const double d = uv * uv - uu * vv;
  const double s = (uv * wv - vv * wu) / d, r = (uv * wu - uu * wv) / d;
  return s >= -1e-4 && r >= -1e-4 && s + r <= 1 + 1e-4;
}

bool drawn(const std::vector<Triangles::Tri>& tris, const Vec& p) {
  for (const auto& t : tris)
    if (ontriangle(t, p)) return true;
  return false;
}

// GL's rotation about a unit axis, column-major, as the OpenGL reference gives it.
void glrotation(double degrees, double x, double y, double z, double m[16]) {
  const double a = degrees * M_PI / 180, c = std::cos(a), s = std::sin(a), k = 1 - c;
  const double r[3][3] = {{x * x * k + c, x * y * k - z * s, x * z * k + y * s},
                          {y * x * k + z * s, y * y * k + c, y * z * k - x * s},
                          {x * z * k - y * s, y * z * k + x * s, z * z * k + c}};
  for (int i = 0; i < 16; ++i) m[i] = i % 5 == 0 ? 1 : 0;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) m[j * 4 + i] = r[i][j];
}

void multiply(double m[16], const double by[16]) {
  double out[16];
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      out[j * 4 + i] = 0;
      for (int k = 0; k < 4; ++k) out[j * 4 + i] += m[k * 4 + i] * by[j * 4 + k];
    }
  for (int i = 0; i < 16; ++i) m[i] = out[i];
}

TEST(ChipPlace, AgreesWithGLsTranslateAndRotateAndGoesBack) {
  struct Step {
    bool turn;
    float a, b, c;  // a shift, or the degrees and the axis (b) of a turn
  };
  const std::vector<std::vector<Step>> cases = {
      {{false, 0.3f, -0.2f, 0.05f}, {true, 37, 2, 0}, {true, -12, 0, 0}, {true, 250, 1, 0}},
      {{true, -180, 0, 0}, {false, 0.1f, -0.4f, 0.03f}, {true, -90, 2, 0}, {true, -5, 0, 0}, {true, 17, 1, 0}},
      {{false, 0, 0, 0.0001f}, {true, 360, 1, 0}, {false, -1, 2, 3}},
  };
  for (size_t n = 0; n < cases.size(); ++n) {
    SCOPED_TRACE("case " + std::to_string(n));
    glu::TChipPlace place;
    double ref[16];
    glrotation(0, 0, 0, 1, ref);
    for (const Step& s : cases[n]) {
      double m[16];
      if (s.turn) {
        place.rotate(s.a, int(s.b));
        glrotation(s.a, s.b == 0, s.b == 1, s.b == 2, m);
      } else {
        place.translate(s.a, s.b, s.c);
        glrotation(0, 0, 0, 1, m);
        m[12] = s.a, m[13] = s.b, m[14] = s.c;
      }
      multiply(ref, m);
    }
    for (const Vec p : {Vec{0, 0, 0}, Vec{0.08, 0, 0.015}, Vec{-0.03, 0.07, -0.2}}) {
      float out[3];
      place.apply(float(p.x), float(p.y), float(p.z), out);
      for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(out[i], ref[i] * p.x + ref[4 + i] * p.y + ref[8 + i] * p.z + ref[12 + i], 1e-5) << i;
      const double q[3] = {out[0], out[1], out[2]};
      double back[3];
      place.back(q, back);
      EXPECT_NEAR(back[0], p.x, 1e-5);
      EXPECT_NEAR(back[1], p.y, 1e-5);
      EXPECT_NEAR(back[2], p.z, 1e-5);
    }
  }
}

// Pieces of strip joined into one keep their triangles and their turn; a new picture draws
// what came before as a strip of its own.
TEST(ChipMesh, JoinedPiecesKeepTheirTrianglesAndTurnAndAPictureChangeDraws) {
  Triangles rec;
  const std::vector<std::vector<Vec>> pieces = {
      {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}},             // two triangles, turned up
      {{5, 0, 0}, {5, 1, 0}, {6, 0, 0}},                        // one, turned down
      {{9, 0, 0}, {10, 0, 0}, {9, 1, 0}, {10, 1, 0}, {9, 2, 0}},  // three, up
  };
  std::vector<Triangles::Tri> want;
  for (const auto& p : pieces)
    for (size_t i = 0; i + 2 < p.size(); ++i)
      want.push_back(i % 2 ? Triangles::Tri{p[i + 1], p[i], p[i + 2]} : Triangles::Tri{p[i], p[i + 1], p[i + 2]});
  std::vector<glu::TStripCorner> buffer{{1, 2, 3, 0, 0, 1, 1, 1, 1}};  // what a pass before left
  {
    glu::TChipMesh mesh(rec, buffer);
    for (size_t k = 0; k < pieces.size(); ++k) {
      mesh.strip(k == 2 ? 7 : 0);
      for (const Vec& v : pieces[k]) mesh.vertex(float(v.x), float(v.y), float(v.z));
    }
  }
  EXPECT_EQ(rec.strips, 2) << "the third piece has a picture of its own";
  EXPECT_EQ(rec.only("bindtexture"), std::vector<std::string>{"bindtexture 7"});
  ASSERT_EQ(rec.tris.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    const Vec n = cross(rec.tris[i].b - rec.tris[i].a, rec.tris[i].c - rec.tris[i].a);
    const Vec m = cross(want[i].b - want[i].a, want[i].c - want[i].a);
    EXPECT_GT(dot(n, m), 0) << "triangle " << i << " keeps its turn";
    EXPECT_TRUE(ontriangle(want[i], rec.tris[i].a) && ontriangle(want[i], rec.tris[i].b) &&
                ontriangle(want[i], rec.tris[i].c))
        << "triangle " << i;
  }
}

class SightChips : public central::NoChips {
 public:
  std::vector<central::TChipSight> sights;
  void chipsights(std::vector<central::TChipSight>& out) override { out = sights; }
};

class ChipGeometry : public tabletest::Table {
 protected:
  void SetUp() override {
    Table::SetUp();
    central::TGameHooks h;
    h.traits.chipgame = true;
    h.table = poker::tablelook();
    central::registergame(central::gidpoker, h);
    central::cg().gameid = central::gidpoker;
    installed = std::make_unique<central::Installed<central::IChips>>(chips);
    glu::setglcalls(&rec);
  }
  void TearDown() override {
    glu::setglcalls(nullptr);
    installed.reset();
    Table::TearDown();
  }
  // The eye `distance` away from the chip table's origin, `azimuth` degrees round the table's
  // z axis from its x axis and `elevation` degrees above the table: the recorder's model-view.
  void look(double azimuth, double elevation, double distance) {
    const double a = azimuth * M_PI / 180, e = elevation * M_PI / 180;
    // The eye's frame: x to the right, y up, z back towards the eye.
    const Vec back{std::cos(e) * std::cos(a), std::cos(e) * std::sin(a), std::sin(e)};
    const Vec right{-std::sin(a), std::cos(a), 0};
    const Vec up = cross(back, right);
    const double rows[3][3] = {{right.x, right.y, right.z}, {up.x, up.y, up.z}, {back.x, back.y, back.z}};
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) rec.matrix[j * 4 + i] = rows[i][j];
    rec.matrix[12] = rec.matrix[13] = 0;
    rec.matrix[14] = -distance;
    eye = {back.x * distance, back.y * distance, back.z * distance};
  }
  SightChips chips;
  std::unique_ptr<central::Installed<central::IChips>> installed;
  Triangles rec;
  Vec eye{0, 0, 0};
};

central::TChipSight chipat(float x, float y, float z, bool covered, float alpha) {
  central::TChipSight c;
  c.x = x, c.y = y, c.z = z;
  c.radius = 0.08f;
  c.height = 0.015f;
  c.rank = 3;
  c.covered = covered;
  c.alpha = alpha;
  return c;
}

TEST_F(ChipGeometry, FromEverySideTheEdgeTurnedToTheEyeAndAnUncoveredTopAreDrawn) {
  struct Case {
    double azimuth, elevation;
    bool covered;
    float alpha;
  };
  const int n = glu::chipsegments(0, 0);
  for (const Case& k : {Case{0, 35, false, 1}, Case{90, 35, false, 1}, Case{180, 20, false, 1}, Case{270, 35, false, 1},
                        Case{3, 35, true, 1}, Case{-50, 60, true, 1}, Case{135, 5, true, 1}, Case{0, 35, false, 0.5f},
                        Case{200, 35, true, 0.5f}, Case{30, 89, false, 1}}) {
    SCOPED_TRACE("azimuth " + std::to_string(k.azimuth) + " elevation " + std::to_string(k.elevation) +
                 (k.covered ? " covered" : "") + " alpha " + std::to_string(k.alpha));
    const central::TChipSight c = chipat(0, 0, 0, k.covered, k.alpha);
    chips.sights = {c};
    look(k.azimuth, k.elevation, 3);
    rec.tris.clear();
    glu::drawchips(0);
    ASSERT_FALSE(rec.tris.empty());
    // The middle of every segment of the edge at three heights: those turned to the eye (all
    // of them for a translucent chip) lie on a drawn triangle; of a solid closed chip the far
    // side is left out, an open one keeps something of it to look down onto.
    int seen = 0, far = 0, fardrawn = 0;
    for (int i = 0; i < n; ++i) {
      const double t0 = 2 * M_PI * i / n, t1 = 2 * M_PI * (i + 1) / n, tm = (t0 + t1) / 2;
      const Vec normal{std::cos(tm), std::sin(tm), 0};
      for (const double z : {0.2, 0.5, 0.8}) {
        const Vec p{c.radius * (std::cos(t0) + std::cos(t1)) / 2, c.radius * (std::sin(t0) + std::sin(t1)) / 2,
                    z * c.height};
        const Vec toeye = eye - p;
        if (k.alpha >= 1 && dot(normal, toeye) < 0.05 * length(toeye)) {
          // The far side, turned away from the eye: a closed chip's is left out, an open
          // one's may be drawn in coarser segments, through every other corner at least.
          if (dot(normal, toeye) < -0.05 * length(toeye)) {
            const Vec a{c.radius * std::cos(t0), c.radius * std::sin(t0), z * c.height};
            const Vec b{c.radius * std::cos(t1), c.radius * std::sin(t1), z * c.height};
            ++far;
            fardrawn += k.covered ? drawn(rec.tris, a) || drawn(rec.tris, b) : drawn(rec.tris, p);
          }
          continue;
        }
        ++seen;
        EXPECT_TRUE(drawn(rec.tris, p)) << "segment " << i << " of " << n << " at height " << z;
      }
    }
    if (k.elevation < 60) {
      EXPECT_GT(seen, 3 * n / 4) << "a good part of the edge is turned to the eye";
    }
    if (far > 0 && k.elevation < 89) {
      if (k.covered) EXPECT_EQ(fardrawn, far) << "the open chip's far side";
      else EXPECT_EQ(fardrawn, 0) << "the closed chip's far side";
    }
    // The top of an uncovered chip: a ring of points inside its rim.
    if (!k.covered)
      for (int i = 0; i < 12; ++i) {
        const double t = 2 * M_PI * i / 12;
        EXPECT_TRUE(drawn(rec.tris, {0.8 * c.radius * std::cos(t), 0.8 * c.radius * std::sin(t), c.height}))
            << "the top at " << i * 30 << " degrees";
      }
  }
}

// A closed chip drawn opaque leaves out the face it turns away from the eye, which its other
// face and its edge hide; a fading chip, seen through, keeps both.
TEST_F(ChipGeometry, AnOpaqueChipLeavesOutTheFaceTurnedAway) {
  struct Case {
    double elevation;
    float alpha;
    bool top, bottom;
  };
  for (const Case& k : {Case{35, 1, true, false}, Case{-30, 1, false, true}, Case{35, 0.5f, true, true},
                        Case{-30, 0.5f, true, true}}) {
    SCOPED_TRACE("elevation " + std::to_string(k.elevation) + " alpha " + std::to_string(k.alpha));
    const central::TChipSight c = chipat(0, 0, 0, false, k.alpha);
    chips.sights = {c};
    look(40, k.elevation, 3);
    rec.tris.clear();
    glu::drawchips(0);
    for (int i = 0; i < 6; ++i) {
      const double t = 2 * M_PI * i / 6, x = 0.5 * c.radius * std::cos(t), y = 0.5 * c.radius * std::sin(t);
      EXPECT_EQ(drawn(rec.tris, {x, y, c.height}), k.top) << "the top at " << i * 60 << " degrees";
      EXPECT_EQ(drawn(rec.tris, {x, y, 0}), k.bottom) << "the bottom at " << i * 60 << " degrees";
    }
  }
}

// A column, a chip beside it, one lifted and fading and one in the mirror pass: every triangle
// drawn lies within one chip, so no join between two chips draws anything.
TEST_F(ChipGeometry, NoTriangleReachesFromOneChipToAnother) {
  std::vector<central::TChipSight> sights;
  for (int level = 0; level < 5; ++level) {
    central::TChipSight c = chipat(0, 0, 7.5f * float(level), level < 4, 1);
    c.level = level;
    c.rz = float(level * 17);
    sights.push_back(c);
  }
  sights.push_back(chipat(120, -40, 0, false, 1));
  central::TChipSight lifted = chipat(-90, 60, 30, false, 0.4f);
  lifted.rx = 30;
  lifted.resting = false;
  sights.push_back(lifted);
  chips.sights = sights;
  glu::tableenv().reflection = 50;
  look(60, 40, 3);
  for (const int mode : {0, 4}) {
    SCOPED_TRACE("mode " + std::to_string(mode));
    rec.tris.clear();
    rec.strips = 0;
    glu::drawchips(mode);
    ASSERT_FALSE(rec.tris.empty());
    // One picture: one strip for the solid chips and, in the scene, one for the fading chip,
    // which alone is blended; in the mirror every chip is.
    EXPECT_EQ(rec.strips, mode == 0 ? 2 : 1) << "a strip for each run of blending";
    for (const auto& t : rec.tris) {
      bool within = false;
      for (const central::TChipSight& c : sights) {
        // The chip's foot in the pass's frame: the mirror turns the table upside down.
        const Vec foot{c.x / 502.0, c.y / 502.0, mode == 4 ? -(c.z / 502.0 + c.height) : c.z / 502.0};
        const double reach = std::hypot(c.radius, c.height) * 1.01;
        within = within || (length(t.a - foot) <= reach && length(t.b - foot) <= reach && length(t.c - foot) <= reach);
      }
      EXPECT_TRUE(within) << "a triangle from (" << t.a.x << ", " << t.a.y << ", " << t.a.z << ") to (" << t.c.x
                          << ", " << t.c.y << ", " << t.c.z << ")";
      if (!within) break;
    }
  }
}

// A solid chip in the scene is drawn with blending switched off (the same picture for less
// work), a fading one and every chip of the mirror blended; the pass's blending is on again
// after each opaque strip.
TEST_F(ChipGeometry, OnlyFadingAndMirroredChipsAreBlended) {
  chips.sights = {chipat(0, 0, 0, false, 1), chipat(120, -40, 0, false, 0.5f), chipat(-120, 40, 0, false, 1)};
  glu::tableenv().reflection = 50;
  look(60, 40, 3);
  const std::string on = "enable " + std::to_string(GL_BLEND), off = "disable " + std::to_string(GL_BLEND);
  for (const int mode : {0, 4}) {
    SCOPED_TRACE("mode " + std::to_string(mode));
    rec.calls.clear();
    glu::drawchips(mode);
    // The blending each strip is drawn with, by the switches before its begin.
    bool blend = false;
    std::vector<bool> strips;
    for (const std::string& c : rec.calls) {
      if (c == on) blend = true;
      else if (c == off) blend = false;
      else if (c.rfind("begin", 0) == 0) strips.push_back(blend);
    }
    const std::vector<bool> want = mode == 0 ? std::vector<bool>{false, true, false} : std::vector<bool>{true};
    EXPECT_EQ(strips, want);
    EXPECT_TRUE(blend) << "the pass's blending is on at its end";
  }
}

// The pass keeps its buffers from one pass to the next: the scene drawn again after the shadow
// volumes and the mirror filled them draws the very triangles it drew at first.
TEST_F(ChipGeometry, TheSceneDrawsTheSameAfterOtherPassesUsedItsBuffers) {
  std::vector<central::TChipSight> sights;
  for (int level = 0; level < 8; ++level) {
    central::TChipSight c = chipat(0, 0, 7.5f * float(level), level < 7, 1);
    c.level = level;
    sights.push_back(c);
  }
  sights.push_back(chipat(150, 40, 0, false, 0.5f));
  chips.sights = sights;
  glu::tableenv().reflection = 50;
  look(30, 45, 3);
  rec.tris.clear();
  glu::drawchips(0);
  const std::vector<Triangles::Tri> first = rec.tris;
  ASSERT_FALSE(first.empty());
  for (const int other : {2, 4, 1}) glu::drawchips(other);
  rec.tris.clear();
  glu::drawchips(0);
  ASSERT_EQ(rec.tris.size(), first.size());
  for (size_t i = 0; i < first.size(); ++i)
    EXPECT_TRUE(length(rec.tris[i].a - first[i].a) + length(rec.tris[i].b - first[i].b) +
                    length(rec.tris[i].c - first[i].c) == 0)
        << "triangle " << i;
}

// The shadow volumes: a chip on the table, one lifted high, one tipped over; each volume starts
// at its chip's upper rim and reaches down to the lowest part of the table that takes a shadow
// but not beyond it, where the pass would cut it.
TEST_F(ChipGeometry, ShadowVolumesEndWhereTheShadowPassCutsThem) {
  central::TChipSight tipped = chipat(-80, 30, 40, false, 1);
  tipped.rx = 80;
  chips.sights = {chipat(0, 0, 0, false, 1), chipat(150, 40, 300, false, 1), tipped};
  look(-90, 40, 8);
  rec.tris.clear();
  glu::drawchips(2);
  ASSERT_FALSE(rec.tris.empty());
  const double cut = glu::lowestshadowreceiver();
  double lowest = 1e9;
  for (const auto& t : rec.tris)
    for (const Vec& v : {t.a, t.b, t.c}) {
      EXPECT_GE(v.z, cut) << "a corner beyond the cut";
      lowest = std::min(lowest, v.z);
    }
  EXPECT_NEAR(lowest, cut, 0.01) << "the volumes reach the lowest part that takes a shadow";
  // Each volume's rim is its chip's top: the chip on the table at its height, the lifted one at
  // its own.
  for (const central::TChipSight& c : {chips.sights[0], chips.sights[1]}) {
    const Vec top{c.x / 502.0 + c.radius, c.y / 502.0, c.z / 502.0 + c.height};
    bool found = false;
    for (const auto& t : rec.tris)
      for (const Vec& v : {t.a, t.b, t.c}) found = found || length(v - top) < 1e-4;
    EXPECT_TRUE(found) << "the rim of the chip at height " << c.z;
  }
}

// A column at rest casts one volume round its outline: a leaning column of thirteen chips seen
// and lit from several sides. The volume's walls go out from the light through the rims of
// the column's chips, and where they end they enclose the shadow of every chip of it,
// including those between the chips that cast.
TEST_F(ChipGeometry, AColumnCastsOneVolumeRoundItsOutline) {
  std::vector<central::TChipSight> column;
  for (int level = 0; level <= 12; ++level) {
    central::TChipSight c = chipat(3.0f * float(level), -1.5f * float(level), 7.5f * float(level), level < 12, 1);
    c.level = level;
    c.toplevel = 12;
    c.columntop = level == 12;
    column.push_back(c);
  }
  chips.sights = column;
  const double cut = glu::lowestshadowreceiver();
  for (const double azimuth : {-90.0, 20.0, 135.0}) {
    SCOPED_TRACE("azimuth " + std::to_string(azimuth));
    look(azimuth, 40, 6);
    double light[3];
    ASSERT_TRUE(glu::shadowlightin(rec.matrix, light));
    const Vec l{light[0], light[1], light[2]};
    rec.stripcorners.clear();
    glu::drawchips(2);
    ASSERT_EQ(rec.stripcorners.size(), 1u) << "one strip for the one side the column's volume counts";
    // The walls: pairs of a rim corner and its end (the strip's joins pair an end with a rim).
    const std::vector<Vec>& v = rec.stripcorners[0];
    std::vector<std::pair<Vec, Vec>> walls;
    for (size_t i = 0; i + 1 < v.size(); i += 2)
      if (v[i].z > cut + 1e-4) walls.push_back({v[i], v[i + 1]});
    ASSERT_GE(walls.size(), 4u);
    // Three chips cast (levels 0, 6 and 12): their own volumes would have n + 1 walls each.
    EXPECT_LT(walls.size(), 2 * size_t(glu::chipsegments(2, 0))) << "fewer walls than two chips' own volumes";
    for (const auto& [rim, end] : walls) {
      EXPECT_NEAR(end.z, cut, 2e-3) << "a wall ends on the lowest part that takes a shadow";
      EXPECT_LT(length(cross(rim - l, end - l)) / length(end - l), 1e-4) << "a wall goes out from the light";
      bool onrim = false;
      for (const central::TChipSight& c : column) {
        const Vec axis{c.x / 502.0, c.y / 502.0, c.z / 502.0 + c.height};
        const Vec d = rim - axis;
        onrim = onrim || (std::fabs(d.z) < 1e-5 && std::fabs(std::hypot(d.x, d.y) - c.radius) < 1e-5);
      }
      EXPECT_TRUE(onrim) << "a wall starts on a chip's rim";
    }
    // The ends go once round the outline (closed), every chip's shadow inside it: a point of a
    // rim, carried on from the light to the cut, lies on the inner side of every edge, within
    // the bulge of the circle beyond its corners.
    EXPECT_LT(length(walls.front().second - walls.back().second), 1e-6) << "the wall closes";
    double area = 0;
    for (size_t i = 0; i + 1 < walls.size(); ++i) {
      const Vec& a = walls[i].second;
      const Vec& b = walls[i + 1].second;
      area += a.x * b.y - b.x * a.y;
    }
    const double side = area > 0 ? 1 : -1;
    for (const central::TChipSight& c : column)
      for (int k = 0; k < 24; ++k) {
        const double t = 2 * M_PI * k / 24;
        const Vec p{c.x / 502.0 + c.radius * std::cos(t), c.y / 502.0 + c.radius * std::sin(t), c.z / 502.0 + c.height};
        const double f = (cut - p.z) / (p.z - l.z);
        const Vec e{p.x + f * (p.x - l.x), p.y + f * (p.y - l.y), cut};
        double worst = 1;
        for (size_t i = 0; i + 1 < walls.size(); ++i) {
          const Vec& a = walls[i].second;
          const Vec& b = walls[i + 1].second;
          const Vec ab = b - a, ae = e - a;
          if (length(ab) < 1e-9) continue;
          worst = std::min(worst, side * (ab.x * ae.y - ab.y * ae.x) / length(ab));
        }
        EXPECT_GT(worst, -2e-3) << "the shadow of the chip at level " << c.level << " at " << k * 15 << " degrees";
      }
  }
}

}  // namespace
