// Every game through the table as the program draws it (SDL_VIDEODRIVER=offscreen):
// - a whole deal, every seat played by the computer, the cards flying by the program's own
//   clock frame by frame: no card face the rules hide from seat 1 (the record's seatonesees)
//   is ever drawn, in flight, while a hand sorts or in the mirror image;
// - in the window shapes the program chooses, at the first question to the human and at the
//   result list: nothing of the table (plates, labels, chips, cards) lies on an enabled
//   button, nothing but the own cards lies on the human's hand, and no plate or label runs
//   out of the window. The plates and chips are found as the pixels that change when they
//   are left out; the buttons and cards as the rectangles the dialogs and the table's
//   projection give. Each look is written as screenshots/tablesight_*.png.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/central.h"
#include "core/controller.h"
#include "core/gamehooks.h"
#include "core/seatsight.h"
#include "core/gameplayable.h"
#include "core/glu.h"
#include "core/gtool.h"
#include "core/tablelook.h"
#include "framework/kvxelement.h"
#include "shell/glapp.h"
#include "tableview/picking.h"
#include "tableview/tableenv.h"
#include "tableview/viewstate.h"
#include "tests/shell/tablewindow.h"
#include "tests/support/picture.h"

namespace {

using central::cg;
using Rect = tablewindow::Rect;
using Quad = std::array<std::pair<float, float>, 4>;

constexpr int firstgame = central::gidmaumau, lastgame = central::gidoldmaid;

std::string gamename(int game) {
  const std::string& name = central::gamehooks(game).name;
  std::string out;
  for (const char c : name)
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) out += c;
  return out.empty() ? "game" + std::to_string(game) : out;
}

// --- the hidden-card check -----------------------------------------------------------------

class SeatOneSees : public ::testing::TestWithParam<int>, protected tablewindow::TableWindow {
 protected:
  void SetUp() override { open(1024, 600); }
  void TearDown() override {
    glu::tvs().faces = {};
    gtool::gamerandom().unpin();
    close();
  }
};

TEST_P(SeatOneSees, NoFaceTheRulesHideIsDrawnInAWholeDeal) {
  const int game = GetParam();
  ASSERT_TRUE(form_->built());
  if (!central::playable(game)) GTEST_SKIP() << "not played";
  uint64_t clock = 1000000;
  central::clocklink() = [&clock] { return clock; };
  app_->closedialog(form_->di_gamemenu);
  gtool::gamerandom().pin(23);
  cg().newgame(game, false);
  cg().setmenubutton(1);
  for (int s = 1; s <= 6; ++s) cg().seat[s].kind = 1;
  // Shadows cost the most and show no face; the mirror image shows faces and stays on.
  app_->appopt.shadows = 0;
  glu::TFaceLog& log = glu::tvs().faces;
  log.on = true;
  int drawn = 0, frames = 0;
  std::set<std::string> faults;
  // A frame in which nothing moves and nothing changed shows what the last drawn one showed:
  // it is stepped without drawing (the computer players' thinking time).
  std::string last;
  for (; frames < 12000 && cg().gs.phase != 5; ++frames) {
    clock += 80;
    korvex::clock::advance(80);
    log.faces.clear();
    std::string now = std::to_string(cg().gs.phase) + "/" + std::to_string(glu::movecount());
    bool moving = false;
    for (int s = 1; s <= typen::maxstacks; ++s) {
      now += "," + std::to_string(glu::stacks()[s].anz);
      for (int i = 1; i <= glu::stacks()[s].anz && !moving; ++i) moving = glu::stacks()[s].slot[i].motion.active != 0;
    }
    app_->resting = moving || now != last ? 0 : 1;
    last = now;
    app_->hook(korvex::kHookFrame, korvex::kHookFrame);
    for (const glu::TDrawnFace& f : log.faces) {
      ++drawn;
      if (central::seatoneseescard(f.stack, f.index)) continue;
      const auto& slot = glu::stacks()[f.stack].slot[f.index];
      std::ostringstream o;
      o << "stack " << f.stack << " card " << f.index << (f.tostack != 0 ? " moving " : " at rest ")
        << f.fromstack << "->" << f.tostack << " (phase " << int(cg().gs.phase) << ", card " << int(slot.card.suit)
        << "/" << int(slot.card.rank) << ")";
      if (faults.size() < 12) faults.insert(o.str());
    }
  }
  EXPECT_EQ(cg().gs.phase, 5) << "the deal did not end in " << frames << " frames";
  EXPECT_GT(drawn, 0) << "the table drew no face at all";
  for (const std::string& f : faults) ADD_FAILURE() << gamename(game) << ": hidden face drawn: " << f;
}

class SeatOneSeesWar : public ::testing::Test, protected tablewindow::TableWindow {
 protected:
  void SetUp() override { open(1024, 768); }
  void TearDown() override {
    gtool::gamerandom().unpin();
    close();
  }
};

INSTANTIATE_TEST_SUITE_P(Games, SeatOneSees, ::testing::Range(firstgame, lastgame + 1),
                         [](const auto& info) { return "game" + std::to_string(info.param); });

// War's draw piles are face-down piles: seat 1's lies on the table before it as a small pile,
// at the first refill as well, when its won cards have come back onto it.
TEST_F(SeatOneSeesWar, TheOwnDrawPileIsASmallFaceDownPileAtItsFirstRefill) {
  ASSERT_TRUE(form_->built());
  uint64_t clock = 1000000;
  central::clocklink() = [&clock] { return clock; };
  app_->closedialog(form_->di_gamemenu);
  gtool::gamerandom().pin(5);
  cg().newgame(central::gidwar, false);
  cg().setmenubutton(1);
  for (int s = 1; s <= 2; ++s) cg().seat[s].kind = 1;
  constexpr int drawpile = 1;
  // The refill: after the deal, seat 1's draw pile grows (its won pile came back onto it).
  bool refilled = false;
  int before = 0;
  for (int i = 0; i < 40000 && !refilled && cg().gs.phase != 5; ++i) {
    clock += 40;
    korvex::clock::advance(40);
    cg().step();
    glu::finishmotions();
    const int now = glu::stacks()[drawpile].anz;
    refilled = cg().gs.phase == 4 && before > 0 && now > before;
    before = cg().gs.phase == 4 ? now : 0;
  }
  ASSERT_TRUE(refilled) << "no refill of seat 1's draw pile";
  const testsupport::Picture pic = frame();
  EXPECT_TRUE(testsupport::write_png("screenshots/tablesight_War_refill.png", pic));
  EXPECT_FALSE(central::seatonesees(drawpile, 1));
  Rect pile;
  for (int i = 1; i <= glu::stacks()[drawpile].anz; ++i)
    for (const float u : {0.0f, 1.0f})
      for (const float v : {0.0f, 1.0f}) {
        float x = 0, y = 0;
        ASSERT_TRUE(glu::cardscreenpoint(drawpile, i, u, v, x, y));
        pile.add(x, y);
      }
  EXPECT_TRUE(pile.x0 >= 0 && pile.y0 >= 0 && pile.x1 <= width_ && pile.y1 <= height_) << pile.text();
  EXPECT_LT(pile.y1 - pile.y0, height_ / 3.0) << "the pile stands up the window: " << pile.text();
  EXPECT_LT(pile.x1 - pile.x0, width_ / 4.0) << "the pile is spread out: " << pile.text();
}

// --- the cover check -------------------------------------------------------------------------

struct Look {
  int game, width, height;
};

// The pixels where two pictures differ.
std::vector<uint8_t> differ(const testsupport::Picture& a, const testsupport::Picture& b) {
  std::vector<uint8_t> m(size_t(a.width) * size_t(a.height));
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x) {
      const uint8_t *p = a.at(x, y), *q = b.at(x, y);
      m[size_t(y) * size_t(a.width) + size_t(x)] =
          std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 24 ? 1 : 0;
    }
  return m;
}

// Where the screen point (x, y) lies inside a card's outline (its four corners in order).
bool inquad(const Quad& q, float x, float y) {
  int sign = 0;
  for (int k = 0; k < 4; ++k) {
    const auto [ax, ay] = q[size_t(k)];
    const auto [bx, by] = q[size_t((k + 1) % 4)];
    const float c = (bx - ax) * (y - ay) - (by - ay) * (x - ax);
    const int sc = c > 0 ? 1 : c < 0 ? -1 : 0;
    if (sc != 0 && sign != 0 && sc != sign) return false;
    if (sc != 0) sign = sc;
  }
  return true;
}

bool cardquad(int stack, int i, Quad& q, Rect& r) {
  const float corner[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (size_t k = 0; k < 4; ++k) {
    auto& [x, y] = q[k];
    if (!glu::cardscreenpoint(stack, i, corner[k][0], corner[k][1], x, y)) return false;
    r.add(x, y);
  }
  return true;
}

class TableCover : public ::testing::TestWithParam<Look>, protected tablewindow::TableWindow {
 protected:
  void SetUp() override { open(GetParam().width, GetParam().height); }
  void TearDown() override {
    gtool::gamerandom().unpin();
    close();
  }

  // The table alone, without the dialogs: with or without the plates and labels, with or
  // without the chips. Nothing steps or moves.
  testsupport::Picture scene(bool plates, bool chips) {
    // The running record (a variant runs under its base game's).
    int running = GetParam().game;
    for (int g = firstgame; g <= lastgame; ++g)
      if (&central::gamehooks(g) == &central::currenthooks()) running = g;
    central::TGameHooks& record = central::gamerecord(running);
    const auto look = record.table;
    if (!chips && look) {
      auto bare = std::make_shared<central::TTableLook>(*look);
      bare->plates.chips = false;
      record.table = bare;
    }
    glu::tableenv().text3d = plates;
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    form_->main(true);
    testsupport::Picture pic = grab();
    glu::tableenv().text3d = true;
    record.table = look;
    return pic;
  }

  std::string where(const std::string& moment) const {
    return gamename(GetParam().game) + " " + std::to_string(width_) + "x" + std::to_string(height_) + " " + moment;
  }

  // The enabled buttons on the screen and what they say.
  std::vector<std::pair<Rect, std::string>> buttons() const {
    std::vector<std::pair<Rect, std::string>> out;
    for (int32_t d = 1; d <= app_->diags.count; ++d) {
      const korvex::TKVXDialog& dlg = app_->dialog(d);
      if (!dlg.visible) continue;
      for (int32_t e = 1; e <= dlg.count; ++e) {
        const korvex::TKVXElement& el = dlg.element(e);
        if (!el.visible || !el.enabled || el.type != korvex::et_button || el.width <= 0 || el.height <= 0) continue;
        out.emplace_back(elementrect(d, e), app_->getcaptionraw(d, e));
      }
    }
    return out;
  }

  void look(const std::string& moment);
};

void TableCover::look(const std::string& moment) {
  const std::string at = where(moment);
  const testsupport::Picture shown = frame();
  std::string file = "screenshots/tablesight_" + gamename(GetParam().game) + "_" + std::to_string(width_) + "x" +
                     std::to_string(height_) + "_" + moment + ".png";
  EXPECT_TRUE(testsupport::write_png(file, shown));
  const testsupport::Picture all = scene(true, true);
  const std::vector<uint8_t> plates = differ(all, scene(false, true));
  const std::vector<uint8_t> chips = differ(all, scene(true, false));
  const auto mark = [this](const std::vector<uint8_t>& m, int x, int y) {
    return x >= 0 && y >= 0 && x < width_ && y < height_ && m[size_t(y) * size_t(width_) + size_t(x)] != 0;
  };
  // No plate or label reaches the window's edge (one that does is cut off by it).
  int edge = 0;
  for (int x = 0; x < width_; ++x) edge += mark(plates, x, 0) + mark(plates, x, height_ - 1);
  for (int y = 0; y < height_; ++y) edge += mark(plates, 0, y) + mark(plates, width_ - 1, y);
  EXPECT_LT(edge, 4) << at << ": a plate or label runs out of the window (" << edge << " edge pixels)";
  // The human's hand: where seat 1 sees its own stack as a hand.
  std::vector<Quad> hand;
  Rect handrect;
  if (central::seatonesees(1, 1))
    for (int i = 1; i <= glu::stacks()[1].anz; ++i) {
      Quad q;
      if (cardquad(1, i, q, handrect)) hand.push_back(q);
    }
  // The part of the hand whose faces show: the upper part (the lower ends fan out behind
  // each other and may reach under the answer row).
  Rect faces = handrect;
  faces.y1 = handrect.y0 + (handrect.y1 - handrect.y0) * 0.6;
  for (const auto& [b, caption] : buttons()) {
    int onplate = 0, onchip = 0;
    for (int y = int(b.y0) + 1; y < int(b.y1) - 1; ++y)
      for (int x = int(b.x0) + 1; x < int(b.x1) - 1; ++x) onplate += mark(plates, x, y), onchip += mark(chips, x, y);
    EXPECT_LT(onplate, 12) << at << ": a plate or label lies on the button \"" << caption << "\" at " << b.text();
    EXPECT_LT(onchip, 12) << at << ": chips lie on the button \"" << caption << "\" at " << b.text();
    if (!hand.empty())
      EXPECT_FALSE(b.meets(faces)) << at << ": the button \"" << caption << "\" at " << b.text()
                                   << " lies on the hand at " << faces.text();
    for (int s = 2; s <= typen::maxstacks; ++s)
      for (int i = 1; i <= glu::stacks()[s].anz; ++i) {
        Quad q;
        Rect r;
        if (!cardquad(s, i, q, r) || !r.meets(b)) continue;
        // A card reaching a little under a button's rim is no cover; its body is.
        Rect inner = b;
        inner.x0 += 4, inner.x1 -= 4, inner.y0 += 4, inner.y1 -= 4;
        EXPECT_FALSE(r.meets(inner)) << at << ": card " << i << " of stack " << s << " at " << r.text()
                                     << " lies on the button \"" << caption << "\" at " << b.text();
      }
  }
  // No plate, label or chip on the human's hand cards.
  int onhand = 0, chipsonhand = 0;
  for (const Quad& q : hand)
    for (int y = std::max(0, int(handrect.y0)); y < std::min(height_, int(handrect.y1)); y += 2)
      for (int x = std::max(0, int(handrect.x0)); x < std::min(width_, int(handrect.x1)); x += 2)
        if (inquad(q, float(x), float(y))) onhand += mark(plates, x, y), chipsonhand += mark(chips, x, y);
  EXPECT_LT(onhand, 8) << at << ": a plate or label lies on the hand at " << handrect.text();
  EXPECT_LT(chipsonhand, 8) << at << ": chips lie on the hand at " << handrect.text();
  // No dialog but the answer row and the toolbar lies on the hand's faces.
  if (!hand.empty())
    for (int32_t d = 1; d <= app_->diags.count; ++d) {
      const korvex::TKVXDialog& dlg = app_->dialog(d);
      if (!dlg.visible || d == form_->di_ingamedialog || d == form_->di_firstpanel) continue;
      for (int32_t e = 1; e <= dlg.count; ++e) {
        const korvex::TKVXElement& el = dlg.element(e);
        if (!el.visible || el.width <= 0 || el.height <= 0 || el.type == korvex::et_textholder) continue;
        const Rect r = elementrect(d, e);
        EXPECT_FALSE(r.meets(faces)) << at << ": element " << e << " (\"" << app_->getcaptionraw(d, e)
                                     << "\") of dialog " << d << " at " << r.text() << " lies on the hand at "
                                     << faces.text();
      }
    }
}

TEST_P(TableCover, NothingLiesOnTheButtonsOrTheHandAndNoPlateLeavesTheWindow) {
  const int game = GetParam().game;
  ASSERT_TRUE(form_->built());
  if (!central::playable(game)) GTEST_SKIP() << "not played";
  uint64_t clock = 1000000;
  if (untilasked(game, 1, clock)) look("question");
  // On to the result list, the computer playing seat 1.
  central::clocklink() = [&clock] { return clock; };
  cg().seat[1].kind = 1;
  for (int i = 0; i < 40000 && cg().gs.phase != 5; ++i) {
    clock += 40;
    korvex::clock::advance(40);
    cg().step();
    glu::finishmotions();
  }
  ASSERT_EQ(cg().gs.phase, 5);
  for (int i = 0; i < 20; ++i) {
    clock += 40;
    korvex::clock::advance(40);
    app_->hook(korvex::kHookFrame, korvex::kHookFrame);
    glu::finishmotions();
  }
  look("result");
}

std::vector<Look> looks() {
  std::vector<Look> out;
  for (const auto& [w, h] : {std::pair{1024, 600}, std::pair{1280, 720}})
    for (int g = firstgame; g <= lastgame; ++g) out.push_back({g, w, h});
  return out;
}

INSTANTIATE_TEST_SUITE_P(Games, TableCover, ::testing::ValuesIn(looks()), [](const auto& info) {
  return "game" + std::to_string(info.param.game) + "_" + std::to_string(info.param.width) + "x" +
         std::to_string(info.param.height);
});

}  // namespace
