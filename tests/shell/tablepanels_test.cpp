// The layout check of the table (SDL_VIDEODRIVER=offscreen): the panels the table shows
// beside the cards against the hands, in every trick game and in the looks of the window
// (1024x768, the slow machine's 1024x600, and the wide 1280x720). At the human's first question with the hint
// shown by itself: the hint keeps clear of the hand across the table and of the answer row's
// buttons, its lines end left of its close button and its first line stands below its
// panel's top edge; the answer buttons, and a row of seven in their place,
// keep clear of seat 1's hand cards and of the other buttons beside them (Skat's sort
// column), and seat 1's badges (the turn marker) off the buttons; seat 1's badges (a
// full row of them too) and forehand note keep clear of seat 1's hand, no badge is drawn
// without its picture, and the info line over the answer row keeps clear of seat 1's hand and
// stands whole on its box. Each finding is printed; one not on the list of
// known findings fails. The last-trick panel and the save dialog, opened over the table, are
// not covered by the hint; during the tricks, at every frame of seat 1's questions, the hint
// covers neither the hand across the table nor a card of the open trick. Each table is written as
// screenshots/tablepanels_<game>_<what>_<w>x<h>.png for a person to look at.
#include <GL/gl.h>
#include <GL/glu.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "core/central.h"
#include "core/controller.h"
#include "core/gamehooks.h"
#include "core/glu.h"
#include "core/gtool.h"
#include "core/ingamepanel.h"
#include "core/instantmotions.h"
#include "core/outside.h"
#include "framework/korvex.h"
#include "framework/kvxclock.h"
#include "framework/kvxelement.h"
#include "framework/kvxrender.h"
#include "framework/kvxscene.h"
#include "tableview/picking.h"
#include "tableview/plates.h"
#include "shell/corewiring.h"
#include "shell/randomseat.h"
#include "tests/shell/mainform.h"
#include "tests/shell/tablewindow.h"
#include "tests/support/picture.h"

namespace {

using Rect = tablewindow::Rect;

struct Case {
  int game;
  const char* name;
  int width, height;
};

// Where the table's overlays of seat 1 (drawn while its depth range is the held hand's, the
// near half) fall on the screen: each badge picture, and the panel under the forehand note.
class SeatOneOverlays : public glu::TPlateCalls {
 public:
  std::vector<Rect> badges, notes;
  // The badges drawn without a picture (a blank square).
  int blank = 0;
  void quad(int32_t texture, int side, float alpha) override {
    if (texture <= 0) ++blank;
    if (seatone()) badges.push_back(project(side / 639.0, side / 639.0));
    TPlateCalls::quad(texture, side, alpha);
  }
  void panel(int variant, float alpha, int height, int width) override {
    panel_ = seatone() ? project(width / 497.0, height / 497.0) : Rect{};
    TPlateCalls::panel(variant, alpha, height, width);
  }
  void text3d(const std::string& text, float size, float alpha) override {
    if (seatone() && text == "Sie spielen auf" && panel_.x1 >= panel_.x0) notes.push_back(panel_);
    TPlateCalls::text3d(text, size, alpha);
  }

 private:
  static bool seatone() {
    GLdouble range[2] = {0, 1};
    glGetDoublev(GL_DEPTH_RANGE, range);
    return range[1] < 0.75;
  }
  // The rectangle (0, 0)..(w, -h) of the current matrices on the screen (a negative width
  // is a mirrored picture).
  static Rect project(double w, double h) {
    GLdouble mv[16], pr[16];
    GLint vp[4];
    glGetDoublev(GL_MODELVIEW_MATRIX, mv);
    glGetDoublev(GL_PROJECTION_MATRIX, pr);
    glGetIntegerv(GL_VIEWPORT, vp);
    Rect r;
    for (const double x : {0.0, w})
      for (const double y : {0.0, -h}) {
        GLdouble wx = 0, wy = 0, wz = 0;
        if (gluProject(x, y, 0, mv, pr, vp, &wx, &wy, &wz) == GL_TRUE) r.add(wx, vp[1] + vp[3] - wy);
      }
    return r;
  }
  Rect panel_;
};

class TableLayoutCheck : public ::testing::TestWithParam<Case>, protected tablewindow::TableWindow {
 protected:
  void SetUp() override { open(GetParam().width, GetParam().height); }
  void TearDown() override {
    glu::setplatecalls(nullptr);
    gtool::gamerandom().unpin();
    close();
  }

  std::string name(const std::string& what) const {
    return "screenshots/tablepanels_" + std::string(GetParam().name) + "_" + what + "_" + std::to_string(width_) +
           "x" + std::to_string(height_) + ".png";
  }

  // One step of the game at the program's pace.
  void step() {
    clock_ += 40;
    korvex::clock::advance(40);
    central::cg().step();
    glu::finishmotions();
  }
  // Deals the game with the computer at seats 2 and up and plays until the human is to act
  // with the hint of the question shown, and, when `tricktaken`, a trick has gone to the
  // last-trick pile.
  bool untilhint(bool tricktaken) {
    if (tricktaken) untiltricktaken();
    else deal(false);
    for (int i = 0; i < 40000 && !asked(); ++i) step();
    return asked();
  }
  // Deals the game with the computer at seats 2 and up, and at seat 1 too when `computer`.
  void deal(bool computer) {
    using central::cg;
    central::clocklink() = [this] { return clock_; };
    app_->closedialog(form_->di_gamemenu);
    gtool::gamerandom().pin(7);
    cg().newgame(GetParam().game, false);
    cg().setmenubutton(1);
    cg().seat[1].kind = computer ? 1 : 0;
    for (int s = 2; s <= cg().players; ++s) cg().seat[s].kind = 1;
  }
  // Deals and plays with the computer at seat 1 too until a trick has gone to the last-trick
  // pile; then seat 1 is the human's again.
  void untiltricktaken() {
    deal(true);
    for (int i = 0; i < 40000 && glu::stacks()[17].anz == 0; ++i) step();
    central::cg().seat[1].kind = 0;
  }
  // The human is asked with the hint shown.
  bool asked() const {
    return app_->dialog(form_->di_helppanel).visible != 0 && central::cg().gs.akspieler == 1;
  }
  // A card flies to the open trick.
  static bool flyingtotrick() {
    for (int s = 1; s <= typen::maxstacks; ++s)
      for (int i = 1; i <= glu::stacks()[s].anz; ++i) {
        const typen::TCardMotion& m = glu::stacks()[s].slot[i].motion;
        if (m.active != 0 && m.tostack == 12) return true;
      }
    return false;
  }

  Rect dialogrect(int32_t d) const {
    const korvex::TKVXDialog& dlg = app_->dialog(d);
    const double sx = app_->viewwidth / 807.0, sy = app_->viewheight / 607.0;
    Rect r;
    r.add(dlg.x * sx, dlg.y * sy);
    r.add((dlg.x + dlg.w) * sx, (dlg.y + dlg.h) * sy);
    return r;
  }
  // Whether the hint is drawn over dialog d where the two meet: shown, meeting it, and drawn
  // after it.
  bool hintover(int32_t d, const Rect& area) const {
    const int32_t hint = form_->di_helppanel;
    if (!app_->dialog(hint).visible || !dialogrect(hint).meets(area)) return false;
    bool seen = false;
    for (const korvex::TDialogVisit& v : app_->dialogvisits(0)) {
      if (v.dialog == d) seen = true;
      if (v.dialog == hint) return seen || d == korvex::scenedialog();
    }
    return false;
  }

  // A finding: printed, and a failure unless it is on the list of known ones.
  void report(const std::string& kind, const std::string& text) const {
    const bool isknown = known(GetParam().game, kind);
    std::printf("%s: %s, %dx%d: %s\n", isknown ? "known table layout finding" : "TABLE LAYOUT FINDING",
                GetParam().name, width_, height_, text.c_str());
    if (!isknown) ADD_FAILURE() << GetParam().name << ": " << text;
  }
  // Findings that are known and not mended yet, by game and kind ("hint", "trickhint",
  // "trick", "hintbutton", "hinttext", "hinttop", "badge", "note", "info", "button", "marker").
  // Each is a fault a player can see; mend it and take it off the list.
  static bool known(int game, const std::string& kind) {
    struct Known {
      int game;
      const char* kind;
    };
    static const std::vector<Known> list = {};
    for (const Known& k : list)
      if (k.game == game && kind == k.kind) return true;
    return false;
  }

  // The hint keeps clear of the hand across the table: a hand whose middle lies in the upper
  // half of the window and in its middle third across.
  void hintclearofacross(const std::string& kind) const {
    const Rect hint = dialogrect(form_->di_helppanel);
    for (int seat = 2; seat <= central::cg().players; ++seat) {
      if (glu::stacks()[seat].anz == 0) continue;
      const Rect hand = tablewindow::stackrect(seat);
      const double mx = (hand.x0 + hand.x1) / 2, my = (hand.y0 + hand.y1) / 2;
      if (my > height_ / 2.0 || mx < width_ / 3.0 || mx > width_ * 2 / 3.0) continue;
      if (hint.meets(hand))
        report(kind, "the hint at " + hint.text() + " covers seat " + std::to_string(seat) +
                           "'s hand across the table at " + hand.text());
    }
  }

  // The hint's lines stand whole left of its close button: the panel is as wide as its text
  // is drawn.
  void hinttextwhole() {
    const Rect text = drawnrect(form_->di_helppanel, form_->i_helptext);
    const Rect close = drawnrect(form_->di_helppanel, form_->i_helpclose);
    std::printf("hint text drawn at %s, its close button at %s\n", text.text().c_str(), close.text().c_str());
    if (text.x0 < text.x1 && close.x0 < close.x1 && text.x1 > close.x0)
      report("hinttext", "the hint's text at " + text.text() + " runs under its close button at " + close.text());
  }
  // The hint keeps clear of the answer row's buttons.
  void hintclearofanswers(const std::string& kind) const {
    const Rect hint = dialogrect(form_->di_helppanel);
    const int32_t row = form_->di_ingamedialog;
    const korvex::TKVXDialog& dlg = app_->dialog(row);
    for (int32_t e = 1; e <= dlg.count && dlg.visible; ++e) {
      const korvex::TKVXElement& el = dlg.element(e);
      if (!el.visible || el.type != korvex::et_button) continue;
      const Rect b = elementrect(row, e);
      if (b.x0 < b.x1 && hint.meets(b))
        report(kind, "the hint at " + hint.text() + " covers the answer button \"" + el.caption + "\" at " + b.text());
    }
  }
  // The hint keeps clear of every card of the open trick.
  void hintcleartrick(const std::string& kind) const {
    const Rect hint = dialogrect(form_->di_helppanel);
    const std::vector<Rect> cards = cardrects(12);
    for (size_t i = 0; i < cards.size(); ++i)
      if (hint.meets(cards[i]))
        report(kind, "the hint at " + hint.text() + " covers card " + std::to_string(i + 1) + " of the open trick at " +
                         cards[i].text());
  }

  // Where dialog d is drawn: the pixels that change when it is hidden.
  Rect drawndialog(int32_t d) {
    const testsupport::Picture with = frame();
    app_->setdialogvisible(d, 0);
    const testsupport::Picture without = frame();
    app_->setdialogvisible(d, 1);
    frame();
    Rect r;
    for (int y = 0; y < height_; ++y)
      for (int x = 0; x < width_; ++x) {
        const uint8_t* p = with.at(x, y);
        const uint8_t* q = without.at(x, y);
        if (std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 60) r.add(x, y), r.add(x + 1, y + 1);
      }
    return r;
  }
  // Each card of `stack` on the screen, as the table draws it.
  static std::vector<Rect> cardrects(int stack) {
    std::vector<Rect> out;
    for (int i = 1; i <= glu::stacks()[stack].anz; ++i) {
      Rect r;
      for (const float u : {0.0f, 1.0f})
        for (const float v : {0.0f, 1.0f}) {
          float x = 0, y = 0;
          if (glu::cardscreenpoint(stack, i, u, v, x, y)) r.add(x, y);
        }
      if (r.x0 < r.x1) out.push_back(r);
    }
    return out;
  }

  uint64_t clock_ = 1000000;
};

// Every game of the trick family is in the list of cases.
std::vector<int> trickgames() {
  return {central::gidschafkopf, central::giddoppelkopf, central::gidskat, central::gidhearts,
          central::gidjass,      central::gidschnapsen,  central::gid66};
}

TEST(TableLayoutCheckGames, EveryTrickGameIsChecked) {
  testsupport::TempDir home;
  testsupport::use_home(home.path());
  mainform::resetall();
  corewiring::registergames();
  const std::vector<int> listed = trickgames();
  int tricks = 0;
  for (int g = 0; g < central::gidnone; ++g) {
    if (central::gamehooks(g).lasttrickbutton) {
      EXPECT_TRUE(g == central::gidschafkopf || g == central::giddoppelkopf)
          << "game " << g << " has a last-trick panel the check does not open";
    }
    if (!central::gamehooks(g).traits.trickgame) continue;
    ++tricks;
    EXPECT_NE(std::find(listed.begin(), listed.end(), g), listed.end()) << "trick game " << g << " is not checked";
  }
  EXPECT_GE(tricks, 6);
}

TEST_P(TableLayoutCheck, TheHintAndSeatOnesOverlaysKeepClearOfTheHandsAndUnderTheSaveDialog) {
  ASSERT_TRUE(form_->built());
  ASSERT_TRUE(untilhint(false)) << "the human was never asked with the hint shown";
  SeatOneOverlays drawn;
  glu::setplatecalls(&drawn);
  const testsupport::Picture pic = frame();
  glu::setplatecalls(nullptr);
  ASSERT_TRUE(testsupport::write_png(name("hint"), pic));
  hintclearofacross("hint");
  hintclearofanswers("hintbutton");
  hinttextwhole();
  const Rect own = tablewindow::stackrect(1);
  ASSERT_GT(glu::stacks()[1].anz, 0);
  // The hint's first line stands inside its panel, a few pixels below the panel's top edge.
  {
    const Rect text = drawnrect(form_->di_helppanel, form_->i_helptext);
    ASSERT_LT(text.y0, text.y1) << "the hint's text is not drawn";
    // The panel's dark green body under its bright border (its shadow lies around it): the
    // rows of a column through the first line's first letters, above them.
    testsupport::Picture shown;
    drawnrect(form_->di_helppanel, form_->i_helptext, &shown);
    const Rect panel = drawndialog(form_->di_helppanel);
    const int x = int(text.x0) + 12;
    const auto green = [&](int y) {
      const uint8_t* p = shown.at(x, y);
      return p[1] > p[0] + 10 && p[1] >= p[2] && std::max({p[0], p[1], p[2]}) < 110;
    };
    int top = -1;
    for (int y = std::max(0, int(panel.y0)); y < std::min(height_, int(panel.y1)) && top < 0; ++y)
      if (green(y)) top = y;
    std::printf("hint panel drawn at %s, its body from row %d, its text at %s\n", panel.text().c_str(), top,
                text.text().c_str());
    ASSERT_GE(top, 0) << "no dark body of the hint panel at column " << x;
    if (text.y0 - top < 4)
      report("hinttop", "the hint's first line at " + text.text() + " sits on its panel's top edge at row " +
                            std::to_string(top));
  }
  // The answer buttons (also one not yet to be pressed, Hearts' pass before three cards are
  // chosen) keep clear of seat 1's hand cards and of the other buttons shown beside the row
  // (Skat's sort column, the toolbar), and seat 1's badges (the turn marker) keep clear of the
  // buttons. The game's widest row (Skat's seven games) keeps clear of the cards and the other
  // buttons too.
  {
    const int32_t row = form_->di_ingamedialog;
    const std::vector<Rect> cards = cardrects(1);
    // The other buttons as drawn: the table's own hot spots and pictures (the panel over the
    // table) are measured as the plates above.
    std::vector<std::pair<std::string, Rect>> others;
    for (const korvex::TDialogVisit& v : app_->dialogvisits(0)) {
      const int32_t od = v.dialog;
      if (od == row || od == form_->di_helppanel || od == form_->di_ipanel || !app_->dialog(od).visible) continue;
      for (int32_t e = 1; e <= app_->dialog(od).count; ++e) {
        const korvex::TKVXElement& el = app_->dialog(od).element(e);
        if (!el.visible || !el.enabled || el.type != korvex::et_button) continue;
        const Rect o = drawnrect(od, e);
        if (o.x0 < o.x1) others.emplace_back("\"" + el.caption + "\" of dialog " + std::to_string(od), o);
      }
    }
    const auto clear = [&](const std::string& what, const Rect& b) {
      for (size_t i = 0; i < cards.size(); ++i)
        if (b.meets(cards[i]))
          report("button", what + " at " + b.text() + " lies on seat 1's hand card " + std::to_string(i + 1) + " at " +
                               cards[i].text());
      for (const auto& [name, o] : others)
        if (b.meets(o)) report("button", what + " at " + b.text() + " lies on the button " + name + " at " + o.text());
      EXPECT_TRUE(b.y0 >= 0 && b.y1 <= height_) << what << " at " << b.text() << " leaves the window";
    };
    const korvex::TKVXDialog& dlg = app_->dialog(row);
    int buttons = 0;
    for (int32_t e = 1; e <= dlg.count; ++e) {
      const korvex::TKVXElement& el = dlg.element(e);
      if (!dlg.visible || !el.visible || el.type == korvex::et_textline) continue;
      const Rect b = drawnrect(row, e);
      if (b.x0 >= b.x1) continue;
      ++buttons;
      std::printf("answer button \"%s\" drawn at %s, seat 1's hand at %s\n", el.caption.c_str(), b.text().c_str(),
                  own.text().c_str());
      clear("the answer button \"" + el.caption + "\"", b);
      for (const Rect& m : drawn.badges)
        if (m.meets(b))
          report("marker", "a badge of seat 1 at " + m.text() + " lies on the answer button \"" + el.caption +
                               "\" at " + b.text());
    }
    auto& g = central::cg().gs;
    if (g.menuopen && g.btncount > 0) {
      EXPECT_GT(buttons, 0) << "no answer button at the question";
      const auto saved = g.btntext;
      const int count = g.btncount;
      g.btncount = 7;
      for (int k = 1; k <= 7; ++k) g.btntext[k] = k == 1 ? "Kein Spiel" : "Karte " + std::to_string(k);
      central::cg().updatehud(false, false);
      ASSERT_TRUE(testsupport::write_png(name("seven"), frame()));
      for (int k = 1; k <= 7; ++k) {
        const Rect b = drawnrect(row, central::menubuttonelement(7, k));
        ASSERT_LT(b.x0, b.x1) << "button " << k << " of seven is not drawn";
        clear("answer button " + std::to_string(k) + " of seven", b);
      }
      g.btntext = saved;
      g.btncount = count;
      central::cg().updatehud(false, false);
    }
  }
  for (const Rect& b : drawn.badges)
    if (b.meets(own)) report("badge", "a badge of seat 1 at " + b.text() + " lies on its hand at " + own.text());
  for (const Rect& n : drawn.notes)
    if (n.meets(own)) report("note", "the forehand note at " + n.text() + " lies on seat 1's hand at " + own.text());
  EXPECT_EQ(drawn.blank, 0) << "badges drawn without a picture";
  // The info line over the answer row (Hearts' "Bitte drei Karten wählen", Schafkopf's "Leni
  // will spielen"; a note of that length where the question has none) keeps clear of seat 1's
  // hand and stands whole on its box: the box, found by its dark green, reaches past the
  // text's last light letter.
  const int32_t menu = form_->di_ingamedialog, info = central::panelids().info;
  if (!app_->isvisible(menu, info) || app_->getcaptionraw(menu, info).empty()) {
    // As a refused click's reason shows: with the question's buttons, or alone.
    central::cg().gs.btntext[0] = "Bitte drei Karten w\xe4hlen";
    if (central::cg().gs.menuopen)
      central::cg().updatehud(false, false);
    else
      central::infolinealone();
  }
  ASSERT_TRUE(app_->isvisible(menu, info)) << "no info line at the question";
  {
    testsupport::Picture infopic;
    const Rect drawnline = drawnrect(menu, info, &infopic);
    ASSERT_TRUE(testsupport::write_png(name("info"), infopic));
    ASSERT_LT(drawnline.x0, drawnline.x1) << "the info line is not drawn";
    if (drawnline.meets(own))
      report("info", "the info line \"" + app_->getcaptionraw(menu, info) + "\" at " + drawnline.text() +
                         " lies on seat 1's hand at " + own.text());
    const Rect line = elementrect(menu, info);
    const double sy = app_->viewheight / 607.0;
    const auto dark = [&](int x, int y) {
      const uint8_t* p = infopic.at(x, y);
      return p[1] > p[0] + 10 && p[1] >= p[2] && std::max({p[0], p[1], p[2]}) < 110;
    };
    // Each row's longest dark run (gaps of a letter's stroke bridged); the box is the widest,
    // its rows those whose run reaches most of that width.
    const int ytop = std::max(0, int(line.y0 - 10)), ybottom = std::min(height_, int(line.y0 + 34 * sy));
    std::vector<std::pair<int, int>> runs;
    for (int y = ytop; y < ybottom; ++y) {
      std::pair<int, int> best{0, -1};
      int start = -1, end = -1;
      for (int x = std::max(0, int(own.x0)); x < std::min(width_, int(own.x1)); ++x) {
        if (!dark(x, y)) continue;
        if (start < 0 || x - end > 3) start = x;
        end = x;
        if (end - start > best.second - best.first) best = {start, end};
      }
      runs.push_back(best);
    }
    int widest = 0;
    for (const auto& r : runs) widest = std::max(widest, r.second - r.first);
    ASSERT_GT(widest, 20) << "no box under the info line near " << line.text();
    Rect box;
    for (size_t i = 0; i < runs.size(); ++i)
      if (runs[i].second - runs[i].first >= widest * 4 / 5) {
        box.add(runs[i].first, ytop + int(i));
        box.add(runs[i].second, ytop + int(i));
      }
    // The last light letter within the box, clear of its rounded corners.
    int last = -1;
    for (int y = int(box.y0) + 3; y <= int(box.y1) - 3; ++y)
      for (int x = int(box.x0); x <= int(box.x1); ++x) {
        const uint8_t* p = infopic.at(x, y);
        if (std::min({p[0], p[1], p[2]}) > 120) last = std::max(last, x);
      }
    std::printf("info line box %s, last letter at %d, drawn at %s\n", box.text().c_str(), last,
                drawnline.text().c_str());
    EXPECT_GE(box.x1 - last, 4) << "the info line \"" << app_->getcaptionraw(menu, info) << "\" runs past its box at "
                                << box.text();
  }
  const int game = GetParam().game;
  if (game != central::gidschnapsen && game != central::gid66) {
    EXPECT_FALSE(drawn.badges.empty()) << "seat 1 shows no badge at the question";
  }
  // The games with a row of badges: seat 1 holding a full row (a Doppelkopf declarer's main
  // picture and eight badges) keeps every one clear of its hand and on the screen.
  if (auto& badges = central::gamerecord(game).platebadges) {
    const auto saved = badges;
    const int32_t texture = form_->picture("f_fox.jpg");
    badges = [saved, texture](int seat, central::TPlateBadgeRow& row) {
      if (seat != 1) {
        saved(seat, row);
        return;
      }
      row.count = 8;
      row.items.assign(8, central::TPlateBadge{texture, false, false});
    };
    SeatOneOverlays full;
    glu::setplatecalls(&full);
    const testsupport::Picture fullpic = frame();
    glu::setplatecalls(nullptr);
    badges = saved;
    ASSERT_TRUE(testsupport::write_png(name("badges"), fullpic));
    EXPECT_EQ(full.badges.size(), 9u);
    for (const Rect& b : full.badges) {
      EXPECT_FALSE(b.meets(own)) << "a badge of seat 1's full row at " << b.text() << " lies on its hand at "
                                 << own.text();
      EXPECT_TRUE(b.x0 >= 0 && b.y0 >= 0 && b.x1 <= width_ && b.y1 <= height_)
          << "a badge of seat 1's full row at " << b.text() << " leaves the window";
    }
  }
  // The save dialog, opened at the question, lies above the hint.
  form_->showspeichern(false);
  ASSERT_TRUE(app_->dialog(form_->di_speichern).visible);
  ASSERT_TRUE(testsupport::write_png(name("save"), frame()));
  EXPECT_FALSE(hintover(form_->di_speichern, dialogrect(form_->di_speichern)))
      << "the hint at " << dialogrect(form_->di_helppanel).text() << " lies over the save dialog";
}

// The games with the last-trick panel.
class TableLastTrickCheck : public TableLayoutCheck {};

TEST_P(TableLastTrickCheck, TheLastTrickPanelAndItsTitleLieAboveTheHint) {
  ASSERT_TRUE(form_->built());
  ASSERT_TRUE(central::gamehooks(GetParam().game).lasttrickbutton) << "the game has no last-trick panel";
  ASSERT_TRUE(untilhint(true)) << "no trick taken before the human was asked with the hint shown";
  // During the tricks the hint keeps clear of the hand across the table too.
  ASSERT_TRUE(testsupport::write_png(name("trick"), frame()));
  hintclearofacross("trickhint");
  hintcleartrick("trick");
  hintclearofanswers("hintbutton");
  hinttextwhole();
  central::view().showlasttrick(true);
  const int32_t d = form_->di_letzterstich;
  ASSERT_TRUE(app_->dialog(d).visible);
  // The panel and its cards fade in over a few frames.
  for (int i = 0; i < 4; ++i) frame();
  ASSERT_TRUE(testsupport::write_png(name("lasttrick"), frame()));
  // The panel with its title, which may stand above its upper edge.
  Rect panel = dialogrect(d);
  const double sy = app_->viewheight / 607.0;
  panel.add(panel.x0, (app_->dialog(d).y + app_->element(d, 1).y) * sy);
  EXPECT_FALSE(hintover(d, panel)) << "the hint at " << dialogrect(form_->di_helppanel).text()
                                   << " lies over the last trick's panel at " << panel.text();
  // Closed again, the question's hint is back.
  central::view().showlasttrick(false);
  EXPECT_TRUE(app_->dialog(form_->di_helppanel).visible) << "the hint stays away after the last trick closed";
}

// Frame by frame as the program runs, the cards flying by its clock (the trick's last cards
// may land after the question opened), the hint of each question of seat 1 during the tricks
// covers neither the hand across the table nor a card of the open trick. Seat 1 answers at
// random once no card flies to the trick any more; three of its tricks are watched.
TEST_P(TableLastTrickCheck, TheHintKeepsClearOfTheTrickAtEveryFrameOfAQuestion) {
  ASSERT_TRUE(form_->built());
  untiltricktaken();
  ASSERT_GT(glu::stacks()[17].anz, 0) << "no trick taken";
  const int start = glu::stacks()[1].anz;
  randomseat::TRandomSeat clicker{5};
  int measured = 0, landing = 0, questions = 0;
  bool wasasked = false, shot = false;
  const auto& g = central::cg().gs;
  for (int i = 0; i < 40000 && glu::stacks()[1].anz > start - 3 && g.phase != 5 && clicker.stuck().empty() &&
                  !HasFailure();
       ++i) {
    const bool flying = flyingtotrick();
    if (!(asked() && flying)) clicker.frame();
    clock_ += 40;
    korvex::clock::advance(40);
    app_->hook(korvex::kHookFrame, korvex::kHookFrame);
    const bool now = asked();
    if (now && !wasasked) ++questions, shot = false;
    wasasked = now;
    if (!now) continue;
    ++measured;
    if (flyingtotrick()) {
      ++landing;
    } else if (!shot && questions <= 3) {
      // The question's table once its trick lies still, as the player sees it then.
      shot = true;
      ASSERT_TRUE(testsupport::write_png(name("question" + std::to_string(questions)), frame()));
    }
    hintclearofacross("trickhint");
    hintcleartrick("trick");
    hintclearofanswers("hintbutton");
  }
  std::printf("%d questions, %d frames measured, %d of them with a card flying to the trick\n", questions, measured,
              landing);
  EXPECT_TRUE(clicker.stuck().empty()) << clicker.stuck();
  EXPECT_GT(questions, 1);
}

std::vector<Case> cases() {
  struct Named {
    int game;
    const char* name;
  };
  const Named games[] = {{central::gidschafkopf, "schafkopf"}, {central::giddoppelkopf, "doppelkopf"},
                         {central::gidskat, "skat"},           {central::gidhearts, "hearts"},
                         {central::gidjass, "jass"},           {central::gidschnapsen, "schnapsen"},
                         {central::gid66, "sechsundsechzig"}};
  std::vector<Case> out;
  for (const Named& g : games)
    for (const auto& [w, h] : {std::pair{1024, 768}, std::pair{1024, 600}, std::pair{1280, 720}})
      out.push_back({g.game, g.name, w, h});
  return out;
}

std::string casename(const testing::TestParamInfo<Case>& info) {
  return std::string(info.param.name) + "_" + std::to_string(info.param.width) + "x" +
         std::to_string(info.param.height);
}

INSTANTIATE_TEST_SUITE_P(Table, TableLayoutCheck, ::testing::ValuesIn(cases()), casename);

std::vector<Case> lasttrickcases() {
  std::vector<Case> out;
  for (const Case& c : cases())
    if (c.game == central::gidschafkopf || c.game == central::giddoppelkopf) out.push_back(c);
  return out;
}

INSTANTIATE_TEST_SUITE_P(Table, TableLastTrickCheck, ::testing::ValuesIn(lasttrickcases()), casename);

}  // namespace
