// The stacks pass and the card drawing through a recording GL layer: which stacks and sides
// are drawn with which picture, the selection names, the last-card copy and the flights.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/gamehooks.h"
#include "tableview/carddraw.h"
#include "tableview/cardtextures.h"
#include "tableview/framepasses.h"
#include "tableview/picking.h"
#include "tableview/tableenv.h"
#include "tests/tableview/dealtable.h"
#include "tests/tableview/drawntable.h"
#include "tests/tableview/glrecorder.h"
#include "tests/tableview/tabletest.h"
#include "tableview/viewstate.h"

namespace {


using tabletest::faceid;
using tabletest::kBack;
using tabletest::kPlain;

class CardDraw : public tabletest::DrawnTable {
 protected:
  void TearDown() override {
    tabletest::lasttrick(0.0f);
    DrawnTable::TearDown();
  }
  // The pictures bound per selection name, in drawing order.
  std::vector<std::pair<int, int>> bound() const {
    std::vector<std::pair<int, int>> out;
    int name = 0;
    for (const auto& c : rec.calls) {
      if (c.rfind("loadname ", 0) == 0) name = std::stoi(c.substr(9));
      if (c.rfind("bindtexture ", 0) == 0) out.emplace_back(name, std::stoi(c.substr(12)));
    }
    return out;
  }
  std::vector<int> names() const {
    std::vector<int> out;
    for (const auto& c : rec.only("loadname ")) {
      const int n = std::stoi(c.substr(9));
      if (out.empty() || out.back() != n) out.push_back(n);
    }
    return out;
  }
  static bool has(const std::vector<int>& v, int n) { return std::find(v.begin(), v.end(), n) != v.end(); }
  // Puts a card of the given suit and rank on top of stack s.
  static void putcard(int s, int suit, int rank) {
    auto& st = glu::stacks()[s];
    ++st.anz;
    st.slot[st.anz].card.suit = uint8_t(suit);
    st.slot[st.anz].card.rank = uint8_t(rank);
  }

};

TEST_F(CardDraw, SeatCardsAtRestShowOneSideAndPilesFollowTheirPasses) {
  putcard(14, 2, 5);
  pass(0);
  const auto b = bound();
  std::map<int, std::vector<int>> byname;
  for (const auto& [n, t] : b) byname[n].push_back(t);
  // The human's hand: only the face; the computer seats: only the back.
  for (int i = 1; i <= 8; ++i) {
    const auto& c = glu::stacks()[1].slot[i].card;
    EXPECT_EQ(byname[100 + i], (std::vector<int>{faceid(c.suit, c.rank)})) << "hand card " << i;
  }
  for (int s = 2; s <= 4; ++s)
    for (int i = 1; i <= glu::stacks()[s].anz; ++i) EXPECT_EQ(byname[s * 100 + i], (std::vector<int>{kBack})) << s << "/" << i;
  // The trick in the middle shows its faces; with six pile passes the last-card copy (14) is
  // never drawn.
  EXPECT_EQ(byname[2401].size(), 1u);
  EXPECT_EQ(byname[2402].size(), 1u);
  EXPECT_TRUE(byname[2801].empty());
  EXPECT_EQ(glu::tvs().pilepasses, 6);
  EXPECT_EQ(glu::tvs().mirrorsign, 1.0f);

  // An open hand (the hook of the game) shows its faces.
  central::gamerecord(central::gidschafkopf).showhandopen = [](int s) { return s == 3; };
  pass(0);
  for (const auto& [n, t] : bound())
    if (n / 100 == 3) {
      EXPECT_NE(t, kBack);
    }
  central::gamerecord(central::gidschafkopf).showhandopen = nullptr;

  // While the last trick is shown, stack 15 is skipped and stack 17 comes after every hand.
  for (int i = 1; i <= 4; ++i) putcard(17, i, i);
  putcard(15, 1, 1);
  tabletest::lasttrick(1.0f);
  pass(0);
  const auto order = names();
  EXPECT_EQ(glu::tvs().pilepasses, 7);
  EXPECT_FALSE(has(order, 15 * 200 + 1));
  ASSERT_TRUE(has(order, 3401));
  const auto first17 = std::find(order.begin(), order.end(), 3401) - order.begin();
  const auto lasthand = std::find(order.begin(), order.end(), 407) - order.begin();
  EXPECT_GT(first17, lasthand);
  EXPECT_EQ(order.back(), 3404);
  // The panel comes between the hands and the last trick, without depth writes: the
  // trick's cards lie on it.
  const auto at = [&](const std::string& call) {
    return std::find_if(rec.calls.begin(), rec.calls.end(), [&](const std::string& c) { return c.rfind(call, 0) == 0; }) -
           rec.calls.begin();
  };
  const auto panel = at("# lasttrickpanel");
  ASSERT_LT(panel, static_cast<long>(rec.calls.size()));
  EXPECT_GT(panel, at("loadname 407"));
  EXPECT_LT(panel, at("loadname 3401"));
  EXPECT_EQ(rec.calls[static_cast<size_t>(panel + 1)].rfind("depthmask 0", 0), 0u) << rec.calls[static_cast<size_t>(panel + 1)];
}

TEST_F(CardDraw, MirrorImageWalksBacksThenFacesAndHidesTheComputersFaces) {
  glu::tableenv().reflection = 30;
  pass(4);
  EXPECT_EQ(glu::tvs().mirrorsign, -1.0f);
  const auto b = bound();
  // The resting hand of the human is not mirrored; the computer seats' cards show the plain
  // face instead of their own.
  for (const auto& [n, t] : b) {
    EXPECT_NE(n / 100, 1) << n;
    if (n / 100 >= 2 && n / 100 <= 4) {
      EXPECT_TRUE(t == kPlain || t == kBack) << n << " " << t;
    }
  }
  // Resting cards of the open trick pile are left out of the mirror image.
  EXPECT_EQ(std::count_if(b.begin(), b.end(), [](auto p) { return p.first / 200 == 12; }), 0);
}

TEST_F(CardDraw, PlainLayerDrawsOnlyWhatTheHumanMayPick) {
  auto& gs = central::cg().gs;
  // Not the human's turn and no take allowed: nothing at all.
  gs.akspieler = 2;
  pass(1);
  EXPECT_EQ(rec.count("begin"), 0u);
  EXPECT_EQ(rec.count("loadname"), 0u);
  // On turn with a card to play: the hand (by its names) and nothing of the other seats.
  gs.akspieler = 1;
  gs.allowcard = 1;
  pass(1);
  const auto n = names();
  EXPECT_TRUE(has(n, 101));
  EXPECT_TRUE(has(n, 108));
  for (int x : n) EXPECT_TRUE(x < 200 || x > 2200) << x;
  EXPECT_EQ(rec.count("texcoord"), 0u);
}

TEST_F(CardDraw, LastCardCopyIsSmallAndUnlit) {
  putcard(14, 3, 6);
  glu::tvs().pilepasses = 7;
  rec.calls.clear();
  glu::tvs().drawlayer = 0;
  glu::tvs().selectionname = 2801;
  const auto& p = glu::stacks()[14].slot[1].pos;
  glu::drawcard({.texture = faceid(3, 6), .x = p.x, .y = p.y, .z = p.z, .width = 178, .height = 290, .stack = 14,
                .index = 1});
  EXPECT_GT(rec.count("disable " + std::to_string(GL_LIGHTING)), 0u);
  EXPECT_EQ(rec.count("enable " + std::to_string(GL_LIGHTING)), 0u);
  // The sheet spans 0.36 of the picture: 178 x 0.36 by 290 x 0.36 picture units.
  float lox = 1e9f, hix = -1e9f, loy = 1e9f, hiy = -1e9f;
  for (const auto& v : rec.only("vertex ")) {
    float x, y, z;
    ASSERT_EQ(std::sscanf(v.c_str(), "vertex %f %f %f", &x, &y, &z), 3);
    lox = std::min(lox, x), hix = std::max(hix, x), loy = std::min(loy, y), hiy = std::max(hiy, y);
  }
  EXPECT_NEAR(hix - lox, 178 * 0.36f / 497, 0.002f);
  EXPECT_NEAR(hiy - loy, 290 * 0.36f / 497, 0.002f);
  // A card of another stack is lit.
  rec.calls.clear();
  glu::drawcard({.texture = faceid(3, 6), .width = 178, .height = 290, .stack = 12, .index = 1});
  EXPECT_GT(rec.count("enable " + std::to_string(GL_LIGHTING)), 0u);
}

// A free card (the title screen's, stack and index -5) has no stack place and is drawn plainly
// whatever layer was set before: no mirror transform, not turned over, a textured sheet.
TEST_F(CardDraw, FreeCardIsDrawnPlainlyWithoutAStackPlace) {
  for (const uint8_t layer : {0, 2, 4, 6}) {
    for (const bool back : {false, true}) {
      rec.calls.clear();
      glu::tvs().drawlayer = layer;
      glu::drawcard({.texture = back ? kBack : faceid(1, 6), .backside = back, .x = 380, .y = 600, .z = -500,
                    .width = 200, .height = 350, .corner = 7, .stack = -5, .index = -5});
      const std::string what = std::to_string(layer) + (back ? " back" : " face");
      EXPECT_EQ(glu::tvs().drawlayer, 0) << what;
      EXPECT_EQ(rec.count("loadmatrix"), 0u) << what;
      EXPECT_EQ(rec.count("rotate 180.0000 0.0000 1.0000 0.0000"), back ? 1u : 0u) << what;
      EXPECT_GT(rec.count("texcoord"), 0u) << what;
      const auto moves = rec.only("translate ");
      EXPECT_TRUE(std::find(moves.begin(), moves.end(), "translate 0.0000 -0.0000 0.0000") != moves.end()) << what;
    }
  }
}

TEST_F(CardDraw, FlightFractions) {
  struct Case {
    float p;
    int32_t path;
    float a, b;
  };
  for (const Case c : {Case{0.1f, 0, 0, 0}, {0.2f, 0, 0, 0}, {0.6f, 0, 0.5f, 0.5f}, {1.0f, 0, 1, 1},
                       {1.4f, 0, 1, 1}, {0.6f, 0x808, 0.75f, 0.75f}, {0.1f, 0x808, 0, 0}, {0.9f, 0x808, 1, 1},
                       {0.6f, 0x1010, 0.5f, 0.75f}}) {
    const auto f = glu::flightfractions(c.p, c.path);
    EXPECT_NEAR(f.a, c.a, 1e-5) << c.p << " " << c.path;
    EXPECT_NEAR(f.b, c.b, 1e-5) << c.p << " " << c.path;
  }
}

TEST_F(CardDraw, FlyingCardStandsAtItsSourceEarlyAndBetweenLater) {
  // Card 8 of seat 2 flies to the trick: at progress 0.1 it is drawn at seat 2's place.
  auto& m = glu::stacks()[2].slot[8].motion;
  const auto& pos = glu::stacks()[2].slot[8].pos;
  auto translations = [&](float progress) {
    m = typen::TCardMotion{};
    m.active = 1;
    m.kind = glu::mkFlight;
    m.progress = progress;
    m.fromstack = 2;
    m.fromindex = 8;
    m.tostack = 12;
    m.toindex = 3;
    m.offset[0] = pos.x;
    m.offset[1] = pos.y;
    m.offset[2] = pos.z;
    rec.calls.clear();
    glu::tvs().drawlayer = 0;
    glu::drawcard({.texture = kBack, .backside = true, .x = pos.x, .y = pos.y, .z = pos.z, .width = 178, .height = 290,
                  .stack = 2, .index = 8});
    return rec.only("translate ");
  };
  const glu::TTablePlace from = glu::kvx_getplayerpos(2, 8), to = glu::kvx_getplayerpos(12, 3);
  auto placeline = [](const glu::TTablePlace& p) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "translate %.4f %.4f %.4f", p.x / 502, -p.y / 502, p.z / 502);
    return std::string(buf);
  };
  auto has_line = [](const std::vector<std::string>& v, const std::string& l) { return std::find(v.begin(), v.end(), l) != v.end(); };
  EXPECT_TRUE(has_line(translations(0.1f), placeline(from)));
  glu::TTablePlace half;
  half.x = (from.x + to.x) / 2, half.y = (from.y + to.y) / 2, half.z = (from.z + to.z) / 2;
  EXPECT_TRUE(has_line(translations(0.6f), placeline(half)));
}

TEST_F(CardDraw, SelectionNamesAndTheirDecoding) {
  struct Name {
    int stack, index;
    unsigned name;
  };
  for (const Name n : {Name{2, 3, 203}, {1, 1, 101}, {1, 99, 199}, {1, 120, 2120}, {12, 3, 2403}, {11, 1, 2201},
                       {13, 7, 2607}, {17, 4, 3404}})
    EXPECT_EQ(glu::selectionnameof(n.stack, n.index), n.name) << n.stack << "/" << n.index;

  glu::stacks()[1].anz = 120;
  for (int i = 9; i <= 120; ++i) glu::stacks()[1].slot[i].card = {uint8_t(1), uint8_t(1)};
  glu::stacks()[13].anz = 2;
  struct Decode {
    unsigned name;
    bool ok;
    int stack, index;
  };
  for (const Decode d : {Decode{101, true, 1, 1}, {108, true, 1, 8}, {2120, true, 1, 120}, {2402, true, 12, 2},
                         {2601, true, 13, 1}, {2603, false, 0, 0},  // beyond the pile's cards
                         {2403, false, 0, 0}, {203, false, 0, 0},   // another seat's card
                         {2801, false, 0, 0}, {3401, false, 0, 0},  // piles a pick never returns
                         {99, false, 0, 0}, {100, false, 0, 0}, {2400, false, 0, 0}}) {
    glu::TPickedName p;
    EXPECT_EQ(glu::decodename(d.name, p), d.ok) << d.name;
    EXPECT_EQ(p.stack, d.stack) << d.name;
    EXPECT_EQ(p.index, d.index) << d.name;
  }
}

TEST_F(CardDraw, DrawOrderOfTheStacks) {
  // The human's hand bottom card first; other seats top first; piles default order outside
  // the mirror, reversed in the mirror's second sweep.
  glu::tvs().drawlayer = 0;
  EXPECT_FALSE(glu::reversedraworder(1));
  EXPECT_TRUE(glu::reversedraworder(2));
  EXPECT_FALSE(glu::reversedraworder(11));
  EXPECT_FALSE(glu::reversedraworder(12));
  glu::tvs().drawlayer = 4;
  glu::tvs().innersweep = 0;
  EXPECT_FALSE(glu::reversedraworder(11));
  EXPECT_TRUE(glu::reversedraworder(1));   // seats turn round in the mirror
  EXPECT_FALSE(glu::reversedraworder(2));
  EXPECT_FALSE(glu::reversedraworder(8));  // the trick piles 7..10 turn in the mirror
  glu::tvs().innersweep = 1;
  EXPECT_TRUE(glu::reversedraworder(11));
  glu::tvs().innersweep = 0;
  glu::tvs().drawlayer = 0;
}

}  // namespace
