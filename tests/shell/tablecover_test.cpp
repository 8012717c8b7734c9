// What the table draws against the window and against what the player must reach
// (SDL_VIDEODRIVER=offscreen), in every game and in two window shapes the program chooses
// (1024x768, and the slow machine's 1024x600). A deal is played with seat 1 clicked at random
// through the window's own road and the cards flying by the program's clock; at seat 1's 1st,
// 2nd, 4th, 8th, ... question, whenever a button first becomes enabled while seat 1 is asked
// (a pass button once three cards are marked) and at the deal's end, once the cards lie
// still, the table is drawn and measured:
// - every plate, label and badge over the table lies inside the window, and no label is an
//   empty panel;
// - none of them lies on an enabled button of a dialog shown, nor on one of seat 1's hand cards;
// - no dialog shown over the table (a result box) lies on seat 1's hand cards;
// - no card of seat 1's hand lies under an enabled button;
// - every card the table draws of the other stacks lies inside the window (the stacks a game
//   only keeps, never drawn, are not measured).
// Each finding is printed with the game, the shape
// and the rectangles; one not on the list of known findings fails. Every measured table is
// written as screenshots/tablecover_<game>_<moment>_<w>x<h>.png for a person to look at.
#include <GL/gl.h>
#include <GL/glu.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/central.h"
#include "core/controller.h"
#include "core/gamehooks.h"
#include "core/gameplayable.h"
#include "core/glu.h"
#include "core/gtool.h"
#include "framework/kvxelement.h"
#include "framework/kvxrender.h"
#include "games/poker/pokerblock.h"
#include "games/chips/pokerchips.h"
#include "games/poker/pokerflow.h"
#include "shell/glapp.h"
#include "shell/randomseat.h"
#include "shell/tutorial.h"
#include "tableview/picking.h"
#include "tableview/plates.h"
#include "tableview/tableenv.h"
#include "tableview/viewstate.h"
#include "tests/shell/tablewindow.h"
#include "tests/support/picture.h"

namespace {

using central::cg;
using Rect = tablewindow::Rect;

// A four-cornered outline on the screen, in pixels (a card, a panel seen at a slant).
struct Outline {
  std::array<std::pair<double, double>, 4> p{};
  Rect box() const {
    Rect r;
    for (const auto& [x, y] : p) r.add(x, y);
    return r;
  }
};

double polyarea(const std::vector<std::pair<double, double>>& q) {
  double a = 0;
  for (size_t i = 0; i < q.size(); ++i) {
    const auto& [ax, ay] = q[i];
    const auto& [bx, by] = q[(i + 1) % q.size()];
    a += ax * by - bx * ay;
  }
  return std::abs(a) / 2;
}

// The area two convex outlines share: the one clipped by each edge of the other.
double sharedarea(const Outline& a, const Outline& b) {
  std::vector<std::pair<double, double>> out(a.p.begin(), a.p.end());
  const std::vector<std::pair<double, double>> clip(b.p.begin(), b.p.end());
  const double turn = [&] {
    double s = 0;
    for (size_t i = 0; i < 4; ++i) {
      const auto& [ax, ay] = clip[i];
      const auto& [bx, by] = clip[(i + 1) % 4];
      s += ax * by - bx * ay;
    }
    return s >= 0 ? 1.0 : -1.0;
  }();
  for (size_t i = 0; i < 4 && !out.empty(); ++i) {
    const auto [ax, ay] = clip[i];
    const auto [bx, by] = clip[(i + 1) % 4];
    const auto side = [&](const std::pair<double, double>& q) {
      return turn * ((bx - ax) * (q.second - ay) - (by - ay) * (q.first - ax));
    };
    std::vector<std::pair<double, double>> in;
    std::swap(in, out);
    for (size_t k = 0; k < in.size(); ++k) {
      const auto& c = in[k];
      const auto& d = in[(k + 1) % in.size()];
      const double sc = side(c), sd = side(d);
      if (sc >= 0) out.push_back(c);
      if ((sc >= 0) != (sd >= 0)) {
        const double t = sc / (sc - sd);
        out.push_back({c.first + t * (d.first - c.first), c.second + t * (d.second - c.second)});
      }
    }
  }
  return out.size() >= 3 ? polyarea(out) : 0;
}

// Whether the screen point lies inside the convex outline, a pixel's width inside its edges.
bool within(const Outline& o, double x, double y) {
  int sign = 0;
  for (size_t k = 0; k < 4; ++k) {
    const auto [ax, ay] = o.p[k];
    const auto [bx, by] = o.p[(k + 1) % 4];
    const double len = std::hypot(bx - ax, by - ay);
    if (len < 1e-9) continue;
    const double c = ((bx - ax) * (y - ay) - (by - ay) * (x - ax)) / len;
    if (std::abs(c) < 1.5) return false;
    const int sc = c > 0 ? 1 : -1;
    if (sign != 0 && sc != sign) return false;
    sign = sc;
  }
  return true;
}

// The point (x, y) of the current matrices on the screen.
std::pair<double, double> screenpoint(double x, double y) {
  GLdouble mv[16], pr[16];
  GLint vp[4];
  glGetDoublev(GL_MODELVIEW_MATRIX, mv);
  glGetDoublev(GL_PROJECTION_MATRIX, pr);
  glGetIntegerv(GL_VIEWPORT, vp);
  GLdouble wx = 0, wy = 0, wz = 0;
  gluProject(x, y, 0, mv, pr, vp, &wx, &wy, &wz);
  return {wx, vp[1] + vp[3] - wy};
}

// What the table draws over the seats and piles, as it falls on the screen: each panel (a
// plate or a label) with the words written on it, each line of words, each badge.
class CoverOverlays : public glu::TPlateCalls {
 public:
  struct Item {
    std::string kind;  // "panel", "words", "badge"
    Outline outline;
    std::string text;
  };
  std::vector<Item> items;

  void panel(int variant, float alpha, int height, int width) override {
    open_ = -1;
    if (alpha > 0.05f) {
      items.push_back({"panel", rectangle(width / 497.0, -height / 497.0), ""});
      open_ = int(items.size()) - 1;
    }
    TPlateCalls::panel(variant, alpha, height, width);
  }
  void text3d(const std::string& text, float size, float alpha) override {
    // The words begin at the matrix and the drawing moves it past each letter: their line is
    // between the matrix before and after, one letter high.
    const double low = -0.012 * size, high = 0.06 * size;
    const auto a = screenpoint(0, low), b = screenpoint(0, high);
    TPlateCalls::text3d(text, size, alpha);
    const auto c = screenpoint(0, high), d = screenpoint(0, low);
    if (open_ >= 0) items[size_t(open_)].text += text;
    if (alpha > 0.05f && text.find_first_not_of(' ') != std::string::npos) items.push_back({"words", {{a, b, c, d}}, text});
  }
  void quad(int32_t texture, int side, float alpha) override {
    // A badge without a picture is drawn as a plain white square.
    if (alpha > 0.05f)
      items.push_back({texture > 0 && glIsTexture(GLuint(texture)) ? "badge" : "blank badge",
                       rectangle(side / 639.0, -side / 639.0), ""});
    TPlateCalls::quad(texture, side, alpha);
  }

 private:
  static Outline rectangle(double w, double h) {
    return {{screenpoint(0, 0), screenpoint(w, 0), screenpoint(w, h), screenpoint(0, h)}};
  }
  int open_ = -1;
};

struct CoverCase {
  int game;
  int width, height;
};

class TableCover : public ::testing::TestWithParam<CoverCase>, protected tablewindow::TableWindow {
 protected:
  void SetUp() override { open(GetParam().width, GetParam().height); }
  void TearDown() override {
    glu::setplatecalls(nullptr);
    pokerchips::animation.setclock(nullptr);
    gtool::gamerandom().unpin();
    close();
  }

  // The table alone, without the dialogs over it: with or without what lies on it.
  testsupport::Picture table(bool overlays) {
    glu::tableenv().text3d = overlays;
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    app_->hook(korvex::kHookFrame, korvex::kHookFrame);
    glu::tableenv().text3d = true;
    return grab();
  }
  // Draws the table as it stands and measures it; `moment` names it in the findings.
  void measure(const std::string& moment);
  // The enabled buttons of the dialogs shown, and the dialogs shown over the table.
  struct Shown {
    std::string what;
    Rect rect;
  };
  void shown(std::vector<Shown>& buttons, std::vector<Shown>& dialogs, const std::string& moment) const;
  // Whether an enabled button shows that no measure has seen yet (its caption's digits aside:
  // a bid or an amount on it changes).
  bool newbutton();
  // A finding: printed, and a failure unless it is known.
  void report(const std::string& kind, const std::string& moment, const std::string& text);
  static bool known(int game, const std::string& kind);
  bool inside(const Rect& r) const { return r.x0 >= -1 && r.y0 >= -1 && r.x1 <= width_ + 1 && r.y1 <= height_ + 1; }
  std::string shape() const { return std::to_string(width_) + "x" + std::to_string(height_); }

  int findings_ = 0;
  std::set<std::string> seen_;
  std::set<std::string> buttonsseen_;
};

// Card `i` of `stack` on the screen; false when it is not on the table.
bool cardoutline(int stack, int i, Outline& o) {
  const float corner[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (int k = 0; k < 4; ++k) {
    float x = 0, y = 0;
    if (!glu::cardscreenpoint(stack, i, corner[k][0], corner[k][1], x, y)) return false;
    o.p[size_t(k)] = {x, y};
  }
  return true;
}

void TableCover::report(const std::string& kind, const std::string& moment, const std::string& text) {
  const int game = GetParam().game;
  // One line a fault and shape: the same plate met again at a later question is the same one.
  if (!seen_.insert(kind + ":" + text).second) return;
  const bool isknown = known(game, kind);
  std::printf("%s: %s, %s, %s: %s\n", isknown ? "known table cover finding" : "TABLE COVER FINDING",
              tablewindow::gamename(game).c_str(), shape().c_str(), moment.c_str(), text.c_str());
  if (!isknown) {
    ++findings_;
    ADD_FAILURE() << tablewindow::gamename(game) << ", " << shape() << ", " << moment << ": " << text;
  }
}

// Findings that are known and not mended yet, by game and kind ("window", "button", "hand",
// "empty", "dialog", "card", "card button"). Each is a fault a player can see; mend it and
// take it off.
bool TableCover::known(int game, const std::string& kind) {
  struct Known {
    int game;
    const char* kind;
  };
  static const std::vector<Known> list = {};
  for (const Known& k : list)
    if (k.game == game && kind == k.kind) return true;
  return false;
}

void TableCover::shown(std::vector<Shown>& buttons, std::vector<Shown>& dialogs, const std::string& moment) const {
  const double sx = app_->viewwidth / 807.0, sy = app_->viewheight / 607.0;
  for (const korvex::TDialogVisit& v : app_->dialogvisits(0)) {
    const korvex::TKVXDialog& dlg = app_->dialog(v.dialog);
    if (!dlg.visible) continue;
    if (!moment.empty() && std::getenv("ROVI_COVER_DEBUG"))
      std::printf("  %s: dialog %d \"%s\" at %d,%d %dx%d%s\n", moment.c_str(), int(v.dialog), dlg.element(1).caption.c_str(),
                  int(dlg.x), int(dlg.y), int(dlg.w), int(dlg.h), v.background ? "" : " (no background)");
    // The game list, shown at a deal's end over the whole table, waits for the player to close it.
    if (v.background && dlg.w > 0 && dlg.h > 0 && dlg.w < 700 && v.dialog != app_->gamelistdialog) {
      Rect r;
      r.add(dlg.x * sx, dlg.y * sy);
      r.add((dlg.x + dlg.w) * sx, (dlg.y + dlg.h) * sy);
      dialogs.push_back({"dialog " + std::to_string(v.dialog) + " \"" + dlg.element(1).caption + "\"", r});
    }
    for (int32_t e = 1; e <= dlg.count; ++e) {
      const korvex::TKVXElement& el = dlg.element(e);
      // The answer row's entries are pressed like buttons whatever their element type; only
      // its text lines are read.
      const bool answer = v.dialog == form_->di_ingamedialog && el.type != korvex::et_textline &&
                          el.type != korvex::et_textholder;
      if (!el.visible || !el.enabled || (el.type != korvex::et_button && !answer)) continue;
      buttons.push_back({"button \"" + el.caption + "\" of dialog " + std::to_string(v.dialog), elementrect(v.dialog, e)});
      if (!moment.empty() && std::getenv("ROVI_COVER_DEBUG"))
        std::printf("  %s: %s at %s (element at %d,%d %dx%d in a view %dx%d)\n", moment.c_str(), buttons.back().what.c_str(),
                    buttons.back().rect.text().c_str(), int(el.x), int(el.y), int(el.width), int(el.height),
                    int(app_->viewwidth), int(app_->viewheight));
    }
  }
}

bool TableCover::newbutton() {
  std::vector<Shown> buttons, dialogs;
  shown(buttons, dialogs, "");
  bool fresh = false;
  for (const Shown& b : buttons) {
    std::string key;
    for (const char c : b.what)
      if (c < '0' || c > '9') key += c;
    fresh = buttonsseen_.insert(key).second || fresh;
  }
  return fresh;
}

void TableCover::measure(const std::string& moment) {
  app_->resting = 0;
  newbutton();
  EXPECT_TRUE(testsupport::write_png(
      "screenshots/tablecover_" + tablewindow::gamename(GetParam().game) + "_" + moment + "_" + shape() + ".png", frame()));
  // The table alone, with and without what lies over it: where a panel is seen, the two differ.
  CoverOverlays drawn;
  glu::setplatecalls(&drawn);
  glu::TFaceLog& log = glu::tvs().faces;
  log.on = log.backs = true;
  log.faces.clear();
  const testsupport::Picture with = table(true);
  // The table cards the frame drew, face or back.
  std::set<std::pair<int, int>> drawncards;
  for (const glu::TDrawnFace& f : log.faces) drawncards.insert({f.stack, f.index});
  log = {};
  glu::setplatecalls(nullptr);
  const testsupport::Picture without = table(false);
  // ROVI_COVER_DEBUG: the table as measured, every plate and label at its own fade, too.
  if (std::getenv("ROVI_COVER_DEBUG"))
    testsupport::write_png("screenshots/tablecover_" + tablewindow::gamename(GetParam().game) + "_" + moment + "_" +
                               shape() + "_measured.png",
                           with);
  // Seat 1's hand cards.
  std::vector<Outline> hand;
  for (int i = 1; i <= glu::stacks()[1].anz; ++i)
    if (Outline o; cardoutline(1, i, o)) hand.push_back(o);
  std::vector<Shown> buttons, dialogs;
  shown(buttons, dialogs, moment);
  for (const CoverOverlays::Item& it : drawn.items) {
    const Rect r = it.outline.box();
    const std::string what = it.kind + (it.text.empty() ? "" : " \"" + it.text + "\"") + " at " + r.text();
    if (std::getenv("ROVI_COVER_DEBUG")) std::printf("  %s: %s\n", moment.c_str(), what.c_str());
    if (!inside(r)) report("window", moment, what + " leaves the window");
    if ((it.kind == "panel" && it.text.find_first_not_of(' ') == std::string::npos) || it.kind == "blank badge")
      report("empty", moment, "an empty " + what);
    if (it.kind == "panel") {
      int looked = 0, seen = 0;
      for (int y = std::max(0, int(r.y0)); y < std::min(height_, int(r.y1)); ++y)
        for (int x = std::max(0, int(r.x0)); x < std::min(width_, int(r.x1)); ++x) {
          if (!within(it.outline, x + 0.5, y + 0.5)) continue;
          ++looked;
          const uint8_t* p = with.at(x, y);
          const uint8_t* q = without.at(x, y);
          if (std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 30) ++seen;
        }
      if (looked > 0 && seen < looked * 3 / 4)
        report("hidden", moment, what + " is hidden by the table (" + std::to_string(seen) + " of " +
                                     std::to_string(looked) + " pixels seen)");
    }
    for (const Shown& b : buttons)
      if (r.meets(b.rect)) report("button", moment, what + " lies on the " + b.what + " at " + b.rect.text());
    for (size_t i = 0; i < hand.size(); ++i)
      if (const double a = sharedarea(it.outline, hand[i]); a > 40)
        report("hand", moment, what + " lies on seat 1's hand card " + std::to_string(i + 1) + " at " +
                                   hand[i].box().text() + " (" + std::to_string(int(a)) + " pixels)");
  }
  for (const Shown& d : dialogs)
    for (size_t i = 0; i < hand.size(); ++i) {
      Outline o;
      o.p = {{{d.rect.x0, d.rect.y0}, {d.rect.x1, d.rect.y0}, {d.rect.x1, d.rect.y1}, {d.rect.x0, d.rect.y1}}};
      if (const double a = sharedarea(o, hand[i]); a > 40)
        report("dialog", moment, d.what + " at " + d.rect.text() + " lies on seat 1's hand card " +
                                     std::to_string(i + 1) + " at " + hand[i].box().text());
    }
  // The cards drawn: none of seat 1's hand under an enabled button, and the piles' cards not
  // cut by the window's edge (one wholly outside is not drawn).
  Rect window;
  window.add(0, 0);
  window.add(width_, height_);
  for (const auto& [s, i] : drawncards) {
    Outline o;
    if (!cardoutline(s, i, o)) continue;
    const std::string card = "card " + std::to_string(i) + " of stack " + std::to_string(s) + " at " + o.box().text();
    for (const Shown& b : buttons) {
      Outline r;
      r.p = {{{b.rect.x0, b.rect.y0}, {b.rect.x1, b.rect.y0}, {b.rect.x1, b.rect.y1}, {b.rect.x0, b.rect.y1}}};
      if (const double a = s == 1 ? sharedarea(o, r) : 0; a > 10)
        report("card button", moment, card + " lies under the " + b.what + " at " + b.rect.text() + " (" +
                                          std::to_string(int(a)) + " pixels)");
    }
    if (s > cg().players && o.box().meets(window) && !inside(o.box()))
      report("card", moment, card + " is cut by the window's edge");
  }
}

TEST_P(TableCover, NoPlateOrLabelLeavesTheWindowOrLiesOnAButtonOrSeatOnesHand) {
  const int game = GetParam().game;
  ASSERT_TRUE(form_->built());
  ASSERT_TRUE(central::playable(game));
  uint64_t clock = 1000000;
  central::clocklink() = [&clock] { return clock; };
  pokerchips::animation.setclock([&clock] { return clock; });
  app_->closedialog(form_->di_gamemenu);
  app_->appopt.shadows = 0;
  gtool::gamerandom().pin(3);
  cg().newgame(game, false);
  cg().setmenubutton(1);
  cg().seat[1].kind = 0;
  for (int s = 2; s <= 6; ++s) cg().seat[s].kind = 1;
  randomseat::TRandomSeat clicker{3};
  const auto still = [] {
    for (int s = 1; s <= typen::maxstacks; ++s)
      for (int i = 1; i <= glu::stacks()[s].anz; ++i)
        if (glu::stacks()[s].slot[i].motion.active != 0) return false;
    return glu::movecount() == 0;
  };
  int questions = 0, next = 1, buttonmoments = 0;
  bool wasasked = false;
  for (int frames = 0; frames < 400000 && cg().gs.phase != 5 && clicker.stuck().empty(); ++frames) {
    const auto& g = cg().gs;
    // A button enabled by a click of the question (three cards marked) shows while the marked
    // cards still rise, and the next click may take it away: it is measured at once.
    const bool waiting = g.akspieler == 1 && g.pending == 2 && cg().queuedmoves().empty();
    const bool asked = waiting && still();
    if (asked && !wasasked && ++questions == next) {
      measure("question" + std::to_string(questions));
      next *= 2;
    } else if (waiting && newbutton()) {
      measure("button" + std::to_string(++buttonmoments));
    }
    wasasked = asked;
    clock += 100;
    korvex::clock::advance(100);
    clicker.frame();
    app_->resting = 1;
    app_->hook(korvex::kHookFrame, korvex::kHookFrame);
  }
  EXPECT_TRUE(clicker.stuck().empty()) << clicker.stuck();
  ASSERT_EQ(cg().gs.phase, 5) << "the deal did not end";
  EXPECT_GT(questions, 0) << "seat 1 was never asked";
  for (int i = 0; i < 2000 && !still(); ++i) {
    clock += 100;
    korvex::clock::advance(100);
    app_->hook(korvex::kHookFrame, korvex::kHookFrame);
  }
  measure("end");
  std::printf("%s, %s: %d questions, %d players, %d findings\n", tablewindow::gamename(game).c_str(), shape().c_str(),
              questions, int(cg().players), findings_);
}

// The games checked: ROVI_TABLECOVER_GAMES (a list of game numbers, "9,17", or all), else
// Blackjack. A deal takes minutes under the sanitizers; the test run gives every other game a
// test of its own (tests/CMakeLists.txt), so that they run side by side:
// ROVI_TABLECOVER_GAMES=all bin/test_shell --gtest_filter='*TableCover*'.
std::vector<CoverCase> covercases() {
  const char* env = std::getenv("ROVI_TABLECOVER_GAMES");
  const std::string list = env ? env : "";
  std::vector<int> games;
  if (list == "all") {
    for (int game = central::gidmaumau; game <= central::gidoldmaid; ++game) games.push_back(game);
  } else {
    std::istringstream in(list);
    for (std::string word; std::getline(in, word, ',');)
      if (const int g = std::atoi(word.c_str()); g >= central::gidmaumau && g <= central::gidoldmaid) games.push_back(g);
  }
  if (games.empty()) games.push_back(central::gidblackjack);
  std::vector<CoverCase> out;
  for (const int game : games)
    for (const auto& [w, h] : {std::pair{1024, 768}, std::pair{1024, 600}}) out.push_back({game, w, h});
  return out;
}

INSTANTIATE_TEST_SUITE_P(Games, TableCover, ::testing::ValuesIn(covercases()), [](const auto& info) {
  return "game" + std::to_string(info.param.game) + "_" + std::to_string(info.param.width) + "x" +
         std::to_string(info.param.height);
});

// Doppelkopf's lessons, chapter by chapter with "Weiter" at every stop, in the window shapes of
// the cover check: at each stop, once the cards lie still, the lesson's panel lies on no
// plate or label of the table and on no enabled button of another dialog (the status columns
// beside the hand), and a card of the illustration (a row of trumps) that lies on an earlier
// one lies right of it, as in a row read from the left. Written as
// screenshots/lessoncover_<chapter>_<stop>_<w>x<h>.png.
class LessonCover : public ::testing::TestWithParam<CoverCase>, protected tablewindow::TableWindow {
 protected:
  void SetUp() override { open(GetParam().width, GetParam().height); }
  void TearDown() override {
    glu::setplatecalls(nullptr);
    tutorial::setrunning(false);
    cg().settutorial(false);
    gtool::gamerandom().unpin();
    close();
  }
};

TEST_P(LessonCover, TheLessonsPanelLiesOnNoPlateOrButtonAndEachRowOfCardsReadsFromTheLeft) {
  ASSERT_TRUE(form_->built());
  uint64_t clock = 1000000;
  central::clocklink() = [&clock] { return clock; };
  app_->closedialog(form_->di_gamemenu);
  app_->appopt.shadows = 0;
  cg().choosegame(GetParam().game);
  std::string error;
  ASSERT_EQ(tutorial::readscriptfile(error), 0) << error;
  const std::string shape = std::to_string(width_) + "x" + std::to_string(height_);
  const double sx = app_->viewwidth / 807.0, sy = app_->viewheight / 607.0;
  std::set<std::string> seen;
  int stops = 0;
  for (int chapter = 1; chapter <= tutorial::state().chapters; ++chapter) {
    gtool::gamerandom().pin(1848);
    tutorial::begin(*form_);
    tutorial::openchapter(chapter);
    for (int frames = 0; frames < 40000 && tutorial::running(); ++frames) {
      clock += 20;
      korvex::clock::advance(20);
      app_->resting = 1;
      app_->hook(korvex::kHookFrame, korvex::kHookFrame);
      if (!tutorial::state().buttons || glu::movecount() != 0) continue;
      ++stops;
      app_->resting = 0;
      const std::string moment = std::to_string(chapter) + "_" + std::to_string(tutorial::state().index);
      EXPECT_TRUE(testsupport::write_png("screenshots/lessoncover_" + moment + "_" + shape + ".png", frame()));
      CoverOverlays drawn;
      glu::setplatecalls(&drawn);
      app_->hook(korvex::kHookFrame, korvex::kHookFrame);
      glu::setplatecalls(nullptr);
      const korvex::TKVXDialog& dlg = app_->dialog(form_->di_tutorialpanel);
      Rect panel;
      panel.add(dlg.x * sx, dlg.y * sy);
      panel.add((dlg.x + dlg.w) * sx, (dlg.y + dlg.h) * sy);
      const auto fault = [&](const std::string& key, const std::string& text) {
        if (seen.insert(key).second)
          ADD_FAILURE() << "Doppelkopf's lesson, " << shape << ", stop " << moment << ": " << text;
      };
      for (const CoverOverlays::Item& it : drawn.items)
        if (it.kind == "panel" && dlg.visible && it.outline.box().meets(panel))
          fault("plate " + it.text, "the lesson's panel at " + panel.text() + " lies on the plate \"" + it.text +
                                        "\" at " + it.outline.box().text());
      for (const korvex::TDialogVisit& v : app_->dialogvisits(0)) {
        const korvex::TKVXDialog& other = app_->dialog(v.dialog);
        if (v.dialog == form_->di_tutorialpanel || !other.visible || !dlg.visible) continue;
        for (int32_t e = 1; e <= other.count; ++e) {
          const korvex::TKVXElement& el = other.element(e);
          // The answer row's entries are pressed like buttons whatever their element type; only
      // its text lines are read.
      const bool answer = v.dialog == form_->di_ingamedialog && el.type != korvex::et_textline &&
                          el.type != korvex::et_textholder;
      if (!el.visible || !el.enabled || (el.type != korvex::et_button && !answer)) continue;
          if (const Rect b = elementrect(v.dialog, e); b.meets(panel))
            fault("button " + std::to_string(v.dialog) + "/" + std::to_string(e),
                  "the lesson's panel at " + panel.text() + " lies on the button \"" + el.caption + "\" of dialog " +
                      std::to_string(v.dialog) + " at " + b.text());
        }
      }
      {
        // The illustration's cards (and seat 1's hand while a deal is played) on stack 1.
        std::vector<Outline> row;
        for (int i = 1; i <= glu::stacks()[1].anz; ++i)
          if (Outline o; cardoutline(1, i, o)) row.push_back(o);
        for (size_t j = 1; j < row.size(); ++j)
          for (size_t i = 0; i < j; ++i)
            if (sharedarea(row[i], row[j]) > 40 && row[j].box().x0 <= row[i].box().x0 + 1)
              fault("row " + std::to_string(j),
                    "card " + std::to_string(j + 1) + " of the illustration at " + row[j].box().text() +
                        " stands in front of card " + std::to_string(i + 1) + " at " + row[i].box().text() +
                        ", left of it");
      }
      tutorial::pressweiter();
    }
    tutorial::setrunning(false);
  }
  EXPECT_GT(stops, 10);
}

INSTANTIATE_TEST_SUITE_P(Doppelkopf, LessonCover,
                         ::testing::Values(CoverCase{central::giddoppelkopf, 1024, 768},
                                           CoverCase{central::giddoppelkopf, 1024, 600}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

// Six seats of Poker at their showdown, every hand called down to it (the computer's decision
// replaced by a check or call, seat 1 calling too), in each window shape the program uses: the
// plates name the seats' hands. Each plate and label lies inside the window, on no card of the
// hands and the board, and clear of every other plate and label. Written as
// screenshots/pokershowdown_<w>x<h>.png for a person to look at.
struct ShowdownShape {
  int width, height;
};

class PokerShowdownPlates : public ::testing::TestWithParam<ShowdownShape>, protected tablewindow::TableWindow {
 protected:
  void SetUp() override { open(GetParam().width, GetParam().height); }
  void TearDown() override {
    glu::setplatecalls(nullptr);
    central::gamerecord(central::gidpoker).aiturn = keptturn_;
    pokerchips::animation.setclock(nullptr);
    gtool::gamerandom().unpin();
    close();
  }
  bool inside(const Rect& r) const { return r.x0 >= -1 && r.y0 >= -1 && r.x1 <= width_ + 1 && r.y1 <= height_ + 1; }

  std::function<void()> keptturn_;
};

// The seat on turn checks, or calls what it owes.
void callorcheck() {
  const int s = cg().gs.akspieler;
  const int code = poker::tocall(s) > 0 ? poker::acCall : poker::acCheck;
  cg().postmove(central::mtbutton, 0, int16_t(code), nullptr, false);
}

TEST_P(PokerShowdownPlates, TheShownHandsPlatesLieApartAndOffTheCards) {
  ASSERT_TRUE(form_->built());
  uint64_t clock = 1000000;
  central::clocklink() = [&clock] { return clock; };
  pokerchips::animation.setclock([&clock] { return clock; });
  app_->closedialog(form_->di_gamemenu);
  app_->appopt.shadows = 0;
  keptturn_ = central::gamerecord(central::gidpoker).aiturn;
  central::gamerecord(central::gidpoker).aiturn = [] {
    const central::TPokerBlock& b = poker::block();
    if (cg().gs.pending == 2 && b.answerdue && b.question == poker::qBetting) callorcheck();
  };
  gtool::gamerandom().pin(5);
  cg().settutorial(false);
  cg().newgame(central::gidpoker, false);
  cg().setmenubutton(1);
  cg().seat[1].kind = 0;
  for (int s = 2; s <= 6; ++s) cg().seat[s].kind = 1;
  const auto shown = [] {
    if (cg().gs.phase != poker::phBetting || cg().gs.substep < 10 || glu::movecount() != 0) return false;
    for (int s = 2; s <= poker::players(); ++s)
      if (!poker::showdownlabel(s)) return false;
    return true;
  };
  {
    // The hand up to its showdown is drawn without filling pixels: only the frames after it
    // are measured.
    const tablewindow::PixelFree pixelfree;
    for (int frames = 0; frames < 100000 && !shown(); ++frames) {
      const central::TPokerBlock& b = poker::block();
      if (cg().gs.akspieler == 1 && cg().gs.pending == 2 && b.answerdue && b.question == poker::qBetting &&
          cg().queuedmoves().empty())
        callorcheck();
      clock += 100;
      korvex::clock::advance(100);
      app_->hook(korvex::kHookFrame, korvex::kHookFrame);
    }
  }
  ASSERT_TRUE(shown()) << "no showdown of all seats: phase " << cg().gs.phase << ", step " << cg().gs.substep;
  ASSERT_EQ(poker::players(), 6);
  const std::string shape = std::to_string(width_) + "x" + std::to_string(height_);
  // The plates as the player sees them a moment later, their fades settled.
  frame();
  CoverOverlays drawn;
  glu::setplatecalls(&drawn);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  app_->hook(korvex::kHookFrame, korvex::kHookFrame);
  glu::setplatecalls(nullptr);
  EXPECT_TRUE(testsupport::write_png("screenshots/pokershowdown_" + shape + ".png", grab()));
  std::vector<std::pair<std::string, Outline>> cards;
  for (int s = 1; s <= 6; ++s)
    for (int i = 1; i <= glu::stacks()[s].anz; ++i)
      if (Outline o; cardoutline(s, i, o)) cards.push_back({"seat " + std::to_string(s) + "'s card " + std::to_string(i), o});
  for (int i = 1; i <= glu::stacks()[poker::boardstack].anz; ++i)
    if (Outline o; cardoutline(poker::boardstack, i, o)) cards.push_back({"board card " + std::to_string(i), o});
  EXPECT_EQ(cards.size(), 17u);
  std::vector<const CoverOverlays::Item*> panels;
  for (const CoverOverlays::Item& it : drawn.items)
    if (it.kind == "panel") panels.push_back(&it);
  int named = 0;
  for (const CoverOverlays::Item* p : panels) {
    const std::string what = "\"" + p->text + "\" at " + p->outline.box().text();
    if (p->text.find('(') != std::string::npos && p->text.find(':') != std::string::npos) ++named;
    EXPECT_TRUE(inside(p->outline.box())) << what << " leaves the " << shape << " window";
    for (const auto& [card, o] : cards)
      EXPECT_LT(sharedarea(p->outline, o), 40) << what << " lies on " << card << " at " << o.box().text();
    for (const CoverOverlays::Item* q : panels)
      if (q > p) {
        EXPECT_LT(sharedarea(p->outline, q->outline), 20) << what << " lies on \"" << q->text << "\" at "
                                                          << q->outline.box().text();
      }
  }
  // Every seat's plate names its hand: the plates measured are the showdown's.
  EXPECT_EQ(named, 6);
}

INSTANTIATE_TEST_SUITE_P(Shapes, PokerShowdownPlates,
                         ::testing::Values(ShowdownShape{1024, 600}, ShowdownShape{1024, 768}, ShowdownShape{1280, 720},
                                           ShowdownShape{1280, 1024}),
                         [](const ::testing::TestParamInfo<ShowdownShape>& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
