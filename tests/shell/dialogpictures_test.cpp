// The main form's dialogs as the renderer draws them: the game menu of the first screen, the
// overlay panel and the action menu of a game, and the result list. Each picture is written
// beside the tests (screenshots/*.png) for a person to look at; the checks make sure each
// dialog put its panel and its texts on the screen.
#include <GL/gl.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/central.h"
#include "core/gtool_names.h"
#include "core/helpcontainer.h"
#include "framework/kvxelementlayout.h"
#include "framework/kvxkeys.h"
#include "framework/kvxlife.h"
#include "platform/sys/appshare.h"
#include "shell/coreanswers.h"
#include "shell/corewiring.h"
#include "shell/glapp.h"
#include "shell/mitspieler.h"
#include "shell/optionanswers.h"
#include "shell/tutorial.h"
#include "shell/unit1.h"
#include "tests/framework/glscene.h"
#include "shell/layoutaudit.h"
#include "tests/support/world.h"

namespace {

using namespace korvex;

class DialogPictures : public glscene::GLScene {
 protected:
  void SetUp() override {
    GLScene::SetUp();
    central::resetworld();
    saved_ = appshare::edition;
    loadframework();
    app().loadfragments();
    central::links().app = &app();
    // The games' records as the program fills them before it builds its dialogs.
    corewiring::registergames();
    form_ = std::make_unique<Unit1::Tglapp>(app());
    form_->diagcreate();
    // The main form's and its options' answers to the core, as the start installs them.
    answers_ = std::make_unique<corewiring::FormAnswers>(app());
    central::install(answers_.get());
    central::install(&options_);
    app().applyoptions(0);
    app().layoutdialogs(1, -1, 0);
    app().windowed = 0;
  }
  void TearDown() override {
    central::install(static_cast<central::IForm*>(nullptr));
    central::install(static_cast<central::IOptions*>(nullptr));
    answers_.reset();
    form_.reset();
    central::resetworld();
    gtool::clearnametables();
    appshare::edition = saved_;
    GLScene::TearDown();
  }
  Unit1::Tglapp& form() { return *form_; }

  // The screen with what is open, its fades settled.
  testsupport::Picture frame() { return glscene::dialogscreen(app()); }
  // How many pixels of a rectangle of virtual units differ from the table's green.
  static int marked(const testsupport::Picture& pic, double x0, double y0, double x1, double y1) {
    double px0 = 0, py0 = 0, px1 = 0, py1 = 0;
    glscene::topixel(x0, y0, px0, py0);
    glscene::topixel(x1, y1, px1, py1);
    int n = 0;
    for (int y = std::max(0, int(py0)); y < std::min(glscene::kHeight, int(py1)); ++y)
      for (int x = std::max(0, int(px0)); x < std::min(glscene::kWidth, int(px1)); ++x) {
        const uint8_t* p = pic.at(x, y);
        if (std::abs(p[0] - 13) + std::abs(p[1] - 64) + std::abs(p[2] - 31) > 60) ++n;
      }
    return n;
  }

  void menupicture(int32_t d, const std::string& file, int top, int bottom);

  uint8_t saved_ = 6;
  std::unique_ptr<Unit1::Tglapp> form_;
  std::unique_ptr<corewiring::FormAnswers> answers_;
  corewiring::OptionAnswers options_;
};

// Menu d shown, in the picture `file`: its buttons from `top` to `bottom` below its upper
// edge are drawn (marked pixels inside its frame).
void DialogPictures::menupicture(int32_t d, const std::string& file, int top, int bottom) {
  ASSERT_TRUE(app().dialog(d).visible);
  const testsupport::Picture pic = frame();
  ASSERT_TRUE(testsupport::write_png("screenshots/" + file, pic));
  const TKVXDialog& dlg = app().dialog(d);
  EXPECT_GT(marked(pic, dlg.x + 40, dlg.y + top, dlg.x + dlg.w - 40, dlg.y + bottom), 3000);
}

TEST_F(DialogPictures, TheGameMenuOfTheFirstScreen) { menupicture(form().di_gamemenu, "game_menu.png", 80, 420); }

TEST_F(DialogPictures, TheOverlayAndTheActionMenuOfAGame) {
  app().closedialog(form().di_gamemenu);
  const int32_t p = form().di_ipanel, d = form().di_ingamedialog;
  app().dialog(p).visible = 1;
  // The Schafkopf question "play or pass" with its information line.
  app().setcaption(d, 2, "Spielen");
  app().setcaption(d, 3, "Weiter");
  for (const int32_t e : {2, 3, 34}) app().setvisible(d, e, 1);
  app().setcaption(d, 34, "Möchtest du ein Spiel ansagen?");
  app().opendialog(d);
  app().dialog(form().di_textpanel).visible = 1;
  const testsupport::Picture pic = frame();
  ASSERT_TRUE(testsupport::write_png("screenshots/ingame_panel.png", pic));
  const TKVXDialog& dlg = app().dialog(d);
  EXPECT_GT(marked(pic, dlg.x + 20, dlg.y, dlg.x + 280, dlg.y + 40), 500);
}

TEST_F(DialogPictures, TheRulesPageOfTheDoppelkopfRulesCopy) {
  app().closedialog(form().di_gamemenu);
  central::cg().gameid = central::giddoppelkopf;
  form().doko_neuRegelCheck(3);
  const int32_t d = form().di_spieloptionen_dk2;
  ASSERT_TRUE(app().dialog(d).visible);
  const testsupport::Picture pic = frame();
  ASSERT_TRUE(testsupport::write_png("screenshots/rules_copy.png", pic));
  const TKVXDialog& dlg = app().dialog(d);
  // The title at the top, the options below it.
  EXPECT_GT(marked(pic, dlg.x + 40, dlg.y + 20, dlg.x + dlg.w - 40, dlg.y + 60), 300);
  EXPECT_GT(marked(pic, dlg.x + 40, dlg.y + 100, dlg.x + dlg.w - 40, dlg.y + 380), 3000);
}

TEST_F(DialogPictures, TheResultList) {
  const int32_t d = form().di_spielliste;
  // As a Schafkopf game shows it: the wide layout, a header, three games and the sums.
  central::cg().gameid = central::gidschafkopf;
  central::cg().widelayout();
  const int32_t list = form().i_resultlist, totals = form().i_resulttotals;
  app().clearlist(d, list, 1);
  app().clearlist(d, totals, 1);
  app().selectdialog(d);
  const std::vector<std::vector<std::string>> rows = {
      {"Nr.", "Spiel", "Du", "Anna", "Bernd", "Clara", "", ""},
      {"1", "Sauspiel", "20", "-20", "20", "-20", "", ""},
      {"2", "Wenz", "-150", "50", "50", "50", "", ""},
      {"3", "Solo", "-60", "-60", "180", "-60", "", ""},
      {"", "Stand", "-190", "-30", "250", "-30", "", ""},
  };
  for (const auto& row : rows)
    for (const std::string& cell : row) app().addstring(list, cell, 0);
  for (const char* cell : {"", "", "Du", "Anna", "Bernd", "Clara", "", "", "", "Punkte", "-190", "-30", "250", "-30",
                           "", "", "", "Geld", "-1,90 €", "-0,30 €", "2,50 €", "-0,30 €", "", ""})
    app().addstring(totals, cell, 0);
  app().opendialog(d);
  central::cg().showresultline("Bernd gewinnt das Solo mit 74 Augen.");
  const testsupport::Picture pic = frame();
  ASSERT_TRUE(testsupport::write_png("screenshots/result_list.png", pic));
  const TKVXDialog& dlg = app().dialog(d);
  EXPECT_GT(marked(pic, dlg.x + 40, dlg.y + 60, dlg.x + dlg.w - 40, dlg.y + 400), 3000);
}

TEST_F(DialogPictures, TheSchafkopfOptionsOnEachPage) {
  app().closedialog(form().di_gamemenu);
  const int32_t d = form().di_spieloptionen[6], tabs = form().i_tabs[6];
  app().opendialog(d);
  for (const int page : {1, 2, 4}) {
    app().settabpage(d, tabs, page);
    const testsupport::Picture pic = frame();
    ASSERT_TRUE(testsupport::write_png("screenshots/schafkopf_options_" + std::to_string(page) + ".png", pic));
    const TKVXDialog& dlg = app().dialog(d);
    EXPECT_GT(marked(pic, dlg.x + 60, dlg.y + 120, dlg.x + dlg.w - 60, dlg.y + 440), 3000) << page;
  }
}

// The option pages of the games with money: Blackjack's and 17 und 4's player and match
// length, packs, money and bet lists and rules' checks; Poker's general page and its rules.
TEST_F(DialogPictures, TheOptionsOfTheMoneyGames) {
  struct Shot {
    int game;
    const char* name;
    int inset, top, bottom;  // the box that must be drawn on, from the dialog's corner
    int marks;
  };
  app().closedialog(form().di_gamemenu);
  for (const Shot& c : {Shot{central::gidblackjack, "blackjack", 40, 100, 400, 3000},
                        Shot{central::gid174, "17und4", 40, 100, 400, 3000},
                        Shot{central::gidpoker, "poker", 60, 120, 300, 1500}}) {
    const int32_t d = form().di_spieloptionen[size_t(c.game)], tabs = form().i_tabs[size_t(c.game)];
    app().opendialog(d);
    for (const int page : {1, 2}) {
      app().settabpage(d, tabs, page);
      const testsupport::Picture pic = frame();
      ASSERT_TRUE(testsupport::write_png(std::string("screenshots/") + c.name + "_options_" + std::to_string(page) +
                                             ".png", pic));
      const TKVXDialog& dlg = app().dialog(d);
      EXPECT_GT(marked(pic, dlg.x + c.inset, dlg.y + c.top, dlg.x + dlg.w - c.inset, dlg.y + c.bottom), c.marks)
          << c.name << " " << page;
    }
    app().closedialog(d);
  }
}

// Mau Mau's rules page: the pack, the cards of the roles and, under them, the wish card.
TEST_F(DialogPictures, TheMauMauRulesPageNamesTheWishCard) {
  app().closedialog(form().di_gamemenu);
  const int32_t d = form().di_spieloptionen[central::gidmaumau], tabs = form().i_tabs[central::gidmaumau];
  app().opendialog(d);
  app().settabpage(d, tabs, 2);
  const testsupport::Picture pic = frame();
  ASSERT_TRUE(testsupport::write_png("screenshots/maumau_options_2.png", pic));
  const TKVXDialog& dlg = app().dialog(d);
  // The wish card's line under the role rows of the right column.
  EXPECT_GT(marked(pic, dlg.x + 380, dlg.y + 258, dlg.x + 590, dlg.y + 285), 150);
}

TEST_F(DialogPictures, TheDisplayOptions) {
  app().closedialog(form().di_gamemenu);
  const int32_t d = form().di_anzeige;
  app().opendialog(d);
  const testsupport::Picture pic = frame();
  ASSERT_TRUE(testsupport::write_png("screenshots/display_options.png", pic));
  const TKVXDialog& dlg = app().dialog(d);
  EXPECT_GT(marked(pic, dlg.x + 40, dlg.y + 60, dlg.x + dlg.w - 40, dlg.y + 440), 3000);
}

TEST_F(DialogPictures, F1ShowsTheHintOfTheBiddingQuestion) {
  app().closedialog(form().di_gamemenu);
  app().apphook = [this](int x, int y) { form().FormMouseWheelDown(x, y); };
  form().wirehelp();
  central::cg().gameid = central::gidschafkopf;
  central::cg().gs.akspieler = 1;
  central::cg().gs.situation = 93;
  ASSERT_TRUE(central::loadhelpsafely(central::situationhelpcontainer(), "schafkopfi"));
  app().showdialog(form().di_firstpanel);
  app().dialog(form().di_ipanel).visible = 1;
  app().setchecked(form().di_anzeige, form().i_hints, 0);  // the hint waits for F1
  central::cg().situationhelp();
  ASSERT_FALSE(app().dialog(form().di_helppanel).visible);
  TKVXWindowMessage f1;
  f1.msg = wm_keydown;
  f1.key = 112;
  app().appmessage(f1);
  ASSERT_TRUE(app().dialog(form().di_helppanel).visible);
  const testsupport::Picture pic = frame();
  app().apphook = nullptr;
  ASSERT_TRUE(testsupport::write_png("screenshots/situation_help.png", pic));
  const TKVXDialog& dlg = app().dialog(form().di_helppanel);
  EXPECT_GT(marked(pic, dlg.x + 20, dlg.y + 10, dlg.x + dlg.w - 60, dlg.y + dlg.h - 10), 3000);
  testsupport::clearhelp();
}

TEST_F(DialogPictures, TheHelpBrowserWithASearchedWord) {
  app().closedialog(form().di_gamemenu);
  app().apphook = [this](int x, int y) { form().FormMouseWheelDown(x, y); };
  form().wirehelp();
  central::cg().gameid = central::gidschafkopf;
  form().openhelp();
  const int32_t d = form().di_hilfe;
  app().setcaption(d, form().i_searchterm, "Trumpf");
  app().hook(d, form().i_searchstart);
  const testsupport::Picture pic = frame();
  app().apphook = nullptr;
  ASSERT_TRUE(testsupport::write_png("screenshots/help_browser.png", pic));
  const TKVXDialog& dlg = app().dialog(d);
  EXPECT_GT(marked(pic, dlg.x + 60, dlg.y + 240, dlg.x + dlg.w - 60, dlg.y + 480), 3000);
  testsupport::clearhelp();
}

}  // namespace

namespace {

// A toolbar button's hint: the button draws it beside itself, a panel just as large as its
// text, where the 680 x 160 hint dialog used to stand whole; the hint dialog stays away, or
// the text would show twice.
TEST_F(DialogPictures, AToolbarHintFitsItsText) {
  app().closedialog(form().di_gamemenu);
  const int32_t bar = form().di_firstpanel, button = form().i_lasttrickbtn;
  app().setvisibleinstant(bar, button, 1);
  app().enterelement(bar, button);
  const TKVXDialog& hint = app().dialog(app().appopt.di_hint);
  EXPECT_EQ(hint.visible, 0) << "the hint dialog shows the button's hint a second time";
  // The button's own hint, faded in as after the pointer's rest on it.
  const auto slot = static_cast<size_t>(app().element(bar, button).hintslot);
  ASSERT_GE(slot, 1u);
  app().element(bar, button).mouse = 1;
  app().hintfades[slot].level = 1.0f;
  const testsupport::Picture pic = frame();
  ASSERT_TRUE(testsupport::write_png("screenshots/toolbar_hint.png", pic));
  app().leaveelement(bar, button);
  app().element(bar, button).mouse = 0;
  app().hintfades[slot].level = 0.0f;
  const testsupport::Picture without = frame();
  // What the hint adds to the screen: a small box, no 680 x 160 panel.
  int x0 = pic.width, y0 = pic.height, x1 = -1, y1 = -1;
  for (int y = 0; y < pic.height; ++y)
    for (int x = 0; x < pic.width; ++x) {
      const uint8_t *a = pic.at(x, y), *b = without.at(x, y);
      if (std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > 30)
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    }
  ASSERT_GE(x1, 0) << "the hint shows";
  double ox = 0, oy = 0, w = 0, h = 0;
  glscene::topixel(0, 0, ox, oy);
  glscene::topixel(300, 50, w, h);
  EXPECT_LT(x1 - x0, int(w - ox)) << "300 units wide at most";
  EXPECT_LT(y1 - y0, int(h - oy)) << "50 units high at most";
}

// The tutorial's chapter menu: the chapters' long names on buttons that span the menu.
TEST_F(DialogPictures, TheTutorialsChapterMenu) {
  app().closedialog(form().di_gamemenu);
  tutorial::openmenu(form());
  menupicture(form().di_tutorial, "tutorial_menu.png", 60, 300);
}

// --- the layout check's measure against the drawn letters --------------------------------

// Where the letters of element e of dialog d lie on the screen from left to right, in
// virtual units from the dialog's left: the element alone (with the selector it belongs to)
// drawn once with its letters and once with the fonts taken away, compared in its rows.
// Nothing when the two screens do not differ.
std::optional<std::pair<double, double>> drawnletters(TKVXApplication& app, int32_t d, int32_t e) {
  TKVXDialog& dlg = app.dialog(d);
  const TKVXElement& el = app.element(d, e);
  std::vector<uint8_t> visible;
  for (int32_t i = 1; i <= dlg.count; ++i) {
    visible.push_back(dlg.element(i).visible);
    if (i != e && i != el.parent) dlg.element(i).visible = 0;
  }
  const testsupport::Picture letters = glscene::dialogscreen(app);
  const auto textures = ui::fonts().fonttex;
  ui::fonts().fonttex.fill(-1);
  const testsupport::Picture plain = glscene::dialogscreen(app);
  ui::fonts().fonttex = textures;
  for (int32_t i = 1; i <= dlg.count; ++i) dlg.element(i).visible = visible[size_t(i - 1)];
  // The dialogs' places on the screen as the dialogs are drawn: through the 4:3 view.
  double ax = 0, ay = 0, bx = 0, by = 0;
  app.begin43view();
  glscene::topixel(0, dlg.y + el.y - 6, ax, ay);
  glscene::topixel(800, dlg.y + el.y + std::max<int32_t>(el.height, 23) + 6, bx, by);
  app.end43view();
  const double perunit = (bx - ax) / 800.0;
  int left = glscene::kWidth, right = -1;
  for (int y = std::max(0, int(ay)); y < std::min(glscene::kHeight, int(by)); ++y)
    for (int x = 0; x < glscene::kWidth; ++x) {
      const uint8_t *p = letters.at(x, y), *q = plain.at(x, y);
      if (std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 60) {
        left = std::min(left, x);
        right = std::max(right, x + 1);
      }
    }
  if (right < 0) return std::nullopt;
  return std::pair{(left - ax) / perunit - dlg.x, (right - ax) / perunit - dlg.x};
}

// The layout check measures a text as wide as its letters are drawn, within a few units at
// either end, in each kind of element and in the font each is drawn in: Poker's rules page
// (text lines, check boxes, the selectors' values, the page buttons and the buttons below),
// the game menu's buttons and the action menu's.
class TextMeasure : public DialogPictures, public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(TextMeasure, TheLayoutCheckMeasuresTextsAsWideAsTheyAreDrawn) {
  // The window shape's layout; the picture stays 800 x 600, drawn through the same 4:3 view.
  const auto [w, h] = GetParam();
  setaspect(app().appopt, classifyaspect(w, h));
  kvx().projaspect = projectionaspect(app().appopt, w, h);
  app().layoutdialogs(1, -1, 0);
  frame();  // the backdrop of the window shape settles in its first frame
  app().closedialog(form().di_gamemenu);
  const int32_t d = form().di_spieloptionen[central::gidpoker];
  app().opendialog(d);
  app().settabpage(d, form().i_tabs[central::gidpoker], 2);
  std::set<uint8_t> kinds;
  std::set<int32_t> fonts;
  const auto compare = [&](int32_t dd, int32_t e) {
    const TKVXElement& el = app().element(dd, e);
    const std::optional<std::pair<double, double>> measured = layoutcheck::textspan(app(), dd, form(), e);
    if (!el.visible || !measured) return;
    const std::string c = app().getcaption(dd, e, false);
    const auto drawn = drawnletters(app(), dd, e);
    ASSERT_TRUE(drawn) << "element " << e << " '" << c << "' draws letters";
    EXPECT_NEAR(drawn->first, measured->first, 4.0) << "the left end of element " << e << " '" << c << "'";
    EXPECT_NEAR(drawn->second, measured->second, 4.0) << "the right end of element " << e << " '" << c << "'";
    kinds.insert(el.parent > 0 && app().element(dd, el.parent).type == et_selector ? uint8_t(et_selector) : el.type);
    fonts.insert(elementfont(el, e));
  };
  for (int32_t e = 2; e <= app().dialog(d).count; ++e) compare(d, e);
  app().closedialog(d);
  app().opendialog(form().di_gamemenu);
  for (int32_t e = 2; e <= app().dialog(form().di_gamemenu).count; ++e) compare(form().di_gamemenu, e);
  app().closedialog(form().di_gamemenu);
  // The action menu's buttons of a bidding question.
  const int32_t m = form().di_ingamedialog;
  app().setcaption(m, 2, "Spielen");
  app().setcaption(m, 3, "Weiter");
  for (const int32_t e : {2, 3}) app().setvisible(m, e, 1);
  app().opendialog(m);
  for (const int32_t e : {2, 3}) compare(m, e);
  // The buttons of the menus and the pages are labels (drawn in font 3); a selector's value is
  // a button of its own (font 2).
  for (const uint8_t kind : {et_textline, et_checkbox, et_label, et_selector})
    EXPECT_TRUE(kinds.count(kind)) << "elements of kind " << int(kind) << " compared";
  EXPECT_GE(fonts.size(), 2u) << "texts of more than one font compared";
}

INSTANTIATE_TEST_SUITE_P(Shapes, TextMeasure, testing::Values(std::pair{1024, 768}, std::pair{1280, 720}),
                         [](const testing::TestParamInfo<std::pair<int, int>>& i) {
                           return std::to_string(i.param.first) + "x" + std::to_string(i.param.second);
                         });

// The layout check finds a dialog's title on its rim by where its letters begin: on the
// drawn game menu, at the scales and places the dialogs give their titles, the letters begin
// within a unit and a half of that place.
TEST_F(DialogPictures, ATitlesLettersBeginWhereTheLayoutCheckPutsThem) {
  const int32_t d = form().di_gamemenu;
  for (const char* caption : {"Skat", "Hilfe"})
    for (const float scale : {1.7f, 2.0f, 2.2f, 2.5f})
      for (const int16_t y : {12, 20}) {
        app().setcaption(d, 1, caption);
        app().element(d, 1).scale = scale;
        app().element(d, 1).y = y;
        const testsupport::Picture pic = frame();
        const TKVXDialog& dlg = app().dialog(d);
        // The title's gold letters in the middle third of the dialog, below its rim.
        double x0 = 0, y0 = 0, x1 = 0, y1 = 0, top = 0, hundred = 0, unused = 0;
        glscene::topixel(dlg.x + dlg.w / 3.0, dlg.y + 6, x0, y0);
        glscene::topixel(dlg.x + 2 * dlg.w / 3.0, dlg.y + 60, x1, y1);
        glscene::topixel(0, dlg.y, unused, top);
        glscene::topixel(0, dlg.y + 100, unused, hundred);
        int ink = -1;
        for (int py = int(y0); py < int(y1) && ink < 0; ++py)
          for (int px = int(x0); px < int(x1) && ink < 0; ++px)
            if (pic.at(px, py)[0] > 170 && pic.at(px, py)[1] > 140) ink = py;
        ASSERT_GE(ink, 0) << caption << " at scale " << scale << ": no title drawn";
        const double drawn = (ink - top) * 100 / (hundred - top);
        EXPECT_NEAR(layoutcheck::titletop(app().element(d, 1)), drawn, 1.5) << caption << " at scale " << scale << ", y " << y;
      }
}

}  // namespace
