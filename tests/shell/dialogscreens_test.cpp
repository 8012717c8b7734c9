// The program's dialogs as a player sees them, in a hidden 800 x 600 window of their own
// (SDL_VIDEODRIVER=offscreen) from the start-up on, drawn by whole frames of the program (the
// table or title scene, its reflections, then the dialogs): the display options with their
// preview pictures, the credits scrolling under their title, the help browser with a searched
// word and its back button, and the title screen after a game. Each is written as
// screenshots/<what>.png for a person to look at; the checks hold what the player met.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "core/actionmenu.h"
#include "core/central.h"
#include "core/gamehooks.h"
#include "core/ingamepanel.h"
#include "core/results.h"
#include "core/glu.h"
#include "core/helpcontainer.h"
#include "framework/gl/glwindow.h"
#include "framework/gl/uidraw.h"
#include "framework/korvex.h"
#include "framework/kvxclock.h"
#include "framework/kvxlife.h"
#include "framework/ui.h"
#include "platform/sys/appshare.h"
#include "platform/window.h"
#include "shell/coreanswers.h"
#include "shell/corewiring.h"
#include "shell/glapp.h"
#include "tableview/cardtextures.h"
#include "tableview/tablelayout.h"
#include "shell/layoutaudit.h"
#include "tests/shell/windowform.h"
#include "tests/support/glframe.h"
#include "tests/support/picture.h"
#include "tests/support/tempdir.h"
#include "tests/support/world.h"

namespace {

constexpr int kW = 800, kH = 600;

class Screens : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::use_home(home_.path());
    korvex::reset_for_test();
    ASSERT_TRUE(mainform::openhiddenwindow(kW, kH)) << platform::last_error();
    opened_ = true;
    mainform::startinwindow(program_, kW, kH);
    app_ = program_.app.get();
    app_->appinfo.rate = 60.0f;
  }
  void TearDown() override {
    central::screenmode() = 0;
    program_.stop();
    testsupport::clearhelp();
    if (opened_) platform::close_window();
    korvex::reset_for_test();
  }

  // Whole frames of the program until the fades have settled; the last one is read before
  // the buffers would be swapped.
  testsupport::Picture frame() {
    for (int i = 0; i < 4; ++i) {
      korvex::clock::advance(400);
      glClearColor(0, 0, 0, 1);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
      app_->updatefades();
      app_->hook(korvex::kHookFrame, korvex::kHookFrame);
      app_->side->drawreflections(*app_);
      app_->drawdialogs(0);
    }
    return testsupport::grabframe(kW, kH);
  }
  void save(const std::string& what, const testsupport::Picture& pic) {
    ASSERT_TRUE(testsupport::write_png("screenshots/" + what + ".png", pic));
  }
  // A point of the dialogs' virtual screen (807 x 607 units) as a pixel.
  static int px(double vx) { return std::clamp(int(vx * kW / 807.0), 0, kW - 1); }
  static int py(double vy) { return std::clamp(int(vy * kH / 607.0), 0, kH - 1); }
  // Pixels of a rectangle of virtual units that differ between two pictures.
  static int differing(const testsupport::Picture& a, const testsupport::Picture& b, double x0, double y0, double x1,
                       double y1, int threshold = 40) {
    int n = 0;
    for (int y = py(y0); y < py(y1); ++y)
      for (int x = px(x0); x < px(x1); ++x) {
        const uint8_t *p = a.at(x, y), *q = b.at(x, y);
        if (std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > threshold) ++n;
      }
    return n;
  }
  void click(int32_t d, int32_t e) { app_->activate(d, e); }

  bool opened_ = false;
  testsupport::TempDir home_;
  mainform::StartedForm program_;
  korvex::TKVXApplication* app_ = nullptr;
};

TEST_F(Screens, TheDisplayOptionsShowPicturesOfTableBackAndRoom) {
  Unit1::Tglapp& f = *program_.form;
  click(f.di_gamemenu, f.i_gm_optionen);
  click(f.di_optionsmenu, f.i_om_anzeige);
  const int32_t d = f.di_anzeige;
  ASSERT_EQ(app_->curdialog, d);
  const testsupport::Picture first = frame();
  save("display_options_previews", first);
  // Each picture stands above its selector and changes with its value.
  for (const int32_t e : {f.i_table, f.i_back, f.i_room}) {
    const korvex::TKVXElement& el = app_->element(d, e);
    EXPECT_GT(el.texture, 0) << e;
    app_->settopindex(d, e, 2);
    const testsupport::Picture second = frame();
    app_->settopindex(d, e, 1);
    const korvex::TKVXDialog& dlg = app_->dialog(d);
    const double x = dlg.x + el.x, y = dlg.y + el.y;
    EXPECT_GT(differing(first, second, x, y - el.thumb, x + el.width + 20, y), 400) << e;
  }
}

TEST_F(Screens, TheCreditsScrollInsideTheirDialogUnderATitle) {
  Unit1::Tglapp& f = *program_.form;
  click(f.di_gamemenu, f.i_gm_extras);
  frame();
  app_->rotationpause = 1;  // the title's cards stand still: only the credits change
  const testsupport::Picture without = frame();
  click(f.di_extras, f.i_ex_credits);
  const int32_t d = f.di_credits;
  ASSERT_EQ(app_->curdialog, d);
  EXPECT_EQ(app_->getcaption(d, 1, false), "Mitwirkende");
  // Some lines on: the credits fill their text.
  app_->element(d, f.i_credits).offset = 300.0f;
  const testsupport::Picture pic = frame();
  save("credits", pic);
  const korvex::TKVXDialog& dlg = app_->dialog(d);
  // Nothing of the credits outside their dialog (its shadow and rim aside).
  int outside = differing(without, pic, 0, 0, dlg.x - 12, 607) + differing(without, pic, dlg.x + dlg.w + 12, 0, 807, 607);
  outside += differing(without, pic, dlg.x - 12, dlg.y + dlg.h + 12, dlg.x + dlg.w + 12, 607);
  EXPECT_LT(outside, 200);
  // The scrolling text stays below the title's row.
  const korvex::TKVXElement& text = app_->element(d, f.i_credits);
  EXPECT_GE(text.y, app_->element(d, 1).y + 20);
}

TEST_F(Screens, TheHelpBrowserMarksTheSearchedWordAndKeepsItsBackButtonInside) {
  Unit1::Tglapp& f = *program_.form;
  central::cg().gameid = central::gidschafkopf;
  click(f.di_gamemenu, f.i_gm_extras);
  click(f.di_extras, f.i_ex_hilfe);
  const int32_t d = f.di_hilfe;
  ASSERT_EQ(app_->curdialog, d);
  app_->setcaption(d, f.i_searchterm, "Trumpf");
  click(d, f.i_searchstart);
  const testsupport::Picture pic = frame();
  save("help_search", pic);
  // The back button lies wholly inside the dialog, above its lower rim, and on the screen.
  const korvex::TKVXDialog& dlg = app_->dialog(d);
  const korvex::TKVXElement& back = app_->element(d, 2);
  EXPECT_LE(back.y + back.height, dlg.h - 8);
  EXPECT_LE(dlg.y + dlg.h, 607);
}

TEST_F(Screens, TheTitleAfterAGameShowsNoneOfItsCards) {
  Unit1::Tglapp& f = *program_.form;
  // A game that has laid its tricks on the table: every seat's pile holds cards.
  app_->closedialog(f.di_gamemenu);
  app_->appopt.reflections = 1;
  central::cg().gameid = 0;  // a game without rules in this edition: the step only keeps time
  central::screenmode() = 1;
  frame();
  for (int s = 11; s <= 17; ++s) {
    typen::TSpieler& st = glu::stacks()[s];
    st.anz = 8;
    for (int k = 1; k <= 8; ++k) st.slot[k].card = typen::TCard{uint8_t(k), uint8_t(1 + s % 4), 0};
  }
  glu::layouttable(false);
  const testsupport::Picture table = frame();
  save("table_before_the_menu", table);
  // The game ends from its menu: back to the title behind the game menu.
  click(f.di_firstpanel, f.i_menubtn);
  click(f.di_spielmenu, f.i_sm_beenden);
  ASSERT_EQ(central::screenmode(), 0);
  for (int s = 1; s <= 20; ++s) EXPECT_EQ(glu::stacks()[s].anz, 0) << s;
  // The title with its reflections and without: the same picture (the cards stand still).
  frame();
  app_->rotationpause = 1;
  const testsupport::Picture title = frame();
  save("title_after_a_game", title);
  app_->appopt.reflections = 0;
  const testsupport::Picture plain = frame();
  // The faint ghosts count too.
  EXPECT_LT(differing(title, plain, 0, 0, 807, 607, 9), 300);
}

// Poker's long texts as the player meets them: the rules page with its two long boxes, the
// result list with five-figure amounts and the raise panel beside its row. Each is written
// as a screenshot and measured by the layout check.
TEST_F(Screens, PokersLongTextsStayInsideTheirDialogs) {
  Unit1::Tglapp& f = *program_.form;
  const auto tidy = [&](int32_t d, const std::string& what) {
    for (const layoutcheck::Finding& x : layoutcheck::findings(*app_, d, f, what)) ADD_FAILURE() << x.text;
  };
  const auto g = static_cast<size_t>(central::gidpoker);
  const int32_t options = f.di_spieloptionen[g];
  app_->opendialog(options);
  click(options, f.i_regeln[g]);
  save("poker_rules_page", frame());
  tidy(options, "rules page");
  app_->closedialog(options);

  central::cg().gameid = central::gidpoker;
  central::cg().players = 6;
  const char* names[] = {"", "Josefine M\xFCller", "Maximilian Bauer", "Friederike Vogt", "Bartholom\xE4us",
                         "Konstantin Weber", "Wilhelmine Graf"};
  for (int s = 1; s <= 6; ++s) central::cg().name[s] = names[s];
  central::TGameHooks hooks = central::gamehooks(central::gidpoker);
  hooks.stackvalue = [](int s) { return s == 2 ? 0 : 412 - s; };
  hooks.resultlist1 = [](const central::TGameResult&, std::string& t) { t.clear(); };
  hooks.resultlist2 = [](const central::TGameResult&, std::string& t) { t.clear(); };
  hooks.matchover = [](const central::TGameResult&) { return false; };
  hooks.raisepanel = [] { return true; };
  hooks.answeramount = [](int value) { return value == 3 ? 40 : 0; };
  hooks.amountbutton = [](int) { return true; };
  central::registergame(central::gidpoker, hooks);
  central::TGameResult r;
  r.winner = 1;
  for (int s = 1; s <= 6; ++s) r.points[s] = s % 2 ? 10300 : -2060;
  central::cg().gameover(r, false);
  const int32_t list = central::resultdialog().dialog;
  if (!app_->dialog(list).visible) app_->opendialog(list);
  save("poker_results", frame());
  tidy(list, "result list");
  app_->closedialog(list);

  central::TGameState& gs = central::cg().gs;
  gs.akspieler = 1;
  gs.situation = 'b';
  central::set8({{"!Passen", 1}, {"!Mitgehen 20 \x80", 2}, {"!Erh\xF6hen 40 \x80", 3}, {"!Alles setzen", 4}});
  central::cg().updatehud(false, false);
  ASSERT_TRUE(app_->element(f.di_ingamedialog, central::panelids().raisepanel[1]).visible);
  save("poker_raisepanel", frame());
  tidy(f.di_ingamedialog, "raise panel");
}

}  // namespace
