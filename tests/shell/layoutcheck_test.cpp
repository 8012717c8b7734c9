// The layout check: every dialog, panel, menu and message box the program can show, in each
// window shape the program chooses and in both editions, measured as it is laid out: no two
// enabled controls on top of each other, no caption or list cell wider than its element (in
// the program's own font widths), no element outside its dialog and no dialog outside the
// screen. Each finding is printed with its dialog, element and sizes; scripts/layoutcheck.sh
// runs this program alone. The pages and panels that only a game fills (the option pages,
// the raise panel, the result list, the tutorial's chapters, the message box) are filled as
// the game fills them, with the longest texts it can produce.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "core/actionmenu.h"
#include "core/central.h"
#include "core/gamehooks.h"
#include "core/ingamepanel.h"
#include "core/results.h"
#include "framework/kvxelementlayout.h"
#include "framework/ui.h"
#include "framework/uigeometry.h"
#include "shell/coreanswers.h"
#include "net/netroom.h"
#include "shell/tutorial.h"
#include "shell/layoutaudit.h"
#include "tests/shell/mainform.h"

namespace layoutchecktest {

using namespace korvex;
using layoutcheck::Finding;

struct Shape {
  int width, height;
};
struct Case {
  uint8_t edition;
  Shape shape;
};

std::string casename(const testing::TestParamInfo<Case>& info) {
  return "Edition" + std::to_string(info.param.edition) + "_" + std::to_string(info.param.shape.width) + "x" +
         std::to_string(info.param.shape.height);
}

class LayoutCheck : public mainform::MainForm, public testing::WithParamInterface<Case> {
 protected:
  uint8_t startedition() override { return GetParam().edition; }
  void SetUp() override {
    mainform::MainForm::SetUp();
    const Shape s = GetParam().shape;
    app().viewwidth = s.width;
    app().viewheight = s.height;
    setaspect(app().appopt, classifyaspect(s.width, s.height));
    kvx().projaspect = projectionaspect(app().appopt, s.width, s.height);
    app().addmessagebuttons();
    // The start-up's layout in this window: the vertical pass and the horizontal one.
    app().layoutdialogs(1, -1, 0);
    where_ = "edition " + std::to_string(GetParam().edition) + ", " + std::to_string(s.width) + "x" +
             std::to_string(s.height);
  }

  // Checks dialog d as it stands; `what` names the state it was brought to.
  void check(int32_t d, const std::string& what) {
    for (const Finding& f : layoutcheck::findings(app(), d, form(), what)) report(f);
  }
  // Every page of every tab control of dialog d, and the dialog once as it stands.
  void checkpages(int32_t d, const std::string& what) {
    std::set<std::pair<int32_t, int>> pages;
    for (int32_t e = 2; e <= app().dialog(d).count; ++e) {
      const TKVXElement& tabs = el(d, e);
      if (tabs.type != et_tabs || tabs.childcount == 0) continue;
      for (int i = 1; i <= tabs.childcount; ++i) pages.insert({e, std::max<int>(1, el(d, tabs.child(i)).page)});
    }
    if (pages.empty()) return check(d, what);
    for (const auto& [tabs, page] : pages) {
      app().settabpage(d, tabs, page);
      check(d, what + " page " + std::to_string(page));
    }
    for (const auto& [tabs, page] : pages) app().settabpage(d, tabs, 1);
  }
  void report(const Finding& f) {
    const TKVXOptions& o = app().appopt;
    const bool known = layoutcheck::known(f, o.mode169 || o.mode1610 || o.modefree);
    std::printf("%s: %s, %s\n", known ? "known layout finding" : "LAYOUT FINDING", where_.c_str(), f.text.c_str());
    if (!known) ADD_FAILURE() << where_ << ": " << f.text;
  }

  std::string where_;
};

TEST_P(LayoutCheck, EveryDialogAsBuilt) {
  for (int32_t d = 3; d <= app().diags.count; ++d) {
    if (d == 4 || d == 6 || d == 7) continue;  // the framework's hint box and its own option pages
    if (d == form().di_spielliste) continue;    // checked as the games fill it
    checkpages(d, "");
  }
}

// The check sees a tab page's frame: a check box whose text is moved across the right edge
// of Poker's rules page is found running across the tab control, in every window shape.
TEST_P(LayoutCheck, FindsATextAcrossATabPagesFrame) {
  const int32_t d = form().di_spieloptionen[central::gidpoker], tabs = form().i_tabs[central::gidpoker];
  app().settabpage(d, tabs, 2);
  int32_t box = 0;
  for (int32_t e = 2; e <= app().dialog(d).count && box == 0; ++e)
    if (el(d, e).type == et_checkbox && el(d, e).visible) box = e;
  ASSERT_GT(box, 0) << "the rules page shows a check box";
  const TFrameRect frame = framerect(el(d, tabs));
  ASSERT_FALSE(frame.empty()) << "the tab control draws its page's frame";
  app().element(d, box).x = int16_t(frame.x + frame.width - 60);
  const std::vector<Finding> found = layoutcheck::findings(app(), d, form(), "moved");
  EXPECT_TRUE(std::any_of(found.begin(), found.end(), [&](const Finding& f) {
    return f.element == box && f.kind == "frame" && f.text.find("frame " + std::to_string(tabs)) != std::string::npos;
  })) << "the text across the tab page's frame " << tabs << " is found";
}

TEST_P(LayoutCheck, TheFrameworksOptionPages) {
  for (const int32_t d : {6, 7}) checkpages(d, "");
}

TEST_P(LayoutCheck, TheTutorialsChapterMenu) {
  form();
  tutorial::openmenu(form());
  checkpages(form().di_tutorial, "with the chapters of the script");
}

TEST_P(LayoutCheck, TheMessageBoxWithATitle) {
  app().runstate = 3;  // the box does not wait
  app().messagebox("Die Grafik wird langsam gezeichnet. Ein kleineres Fenster hilft.", "Achtung!", mb_ok);
  check(app().msgdialog, "\"Achtung!\"");
  app().messagebox("Soll das Spiel beendet werden?", "Spiel beenden", mb_yesno);
  check(app().msgdialog, "yes/no");
}

// A message box's long text wraps against the box as its letters are drawn (the narrower
// letters of a wide window too): in every window shape its full lines (each but the last)
// reach across at least 85 % of the room between the text's left margin and the same margin
// at the box's right, and none runs past it. Wrapped by a fixed count of characters, they
// ended at about two thirds of it in every shape.
TEST_P(LayoutCheck, AMessageBoxsLongTextFillsTheBoxsWidth) {
  app().runstate = 3;  // the box does not wait
  const std::string text =
      "Das Spiel konnte nicht gespeichert werden, weil der Ordner der Spielst\xE4nde nicht beschrieben werden "
      "darf. Bitte pr\xFC" "fen Sie, ob auf dem Laufwerk noch genug Platz frei ist und ob Sie in diesem Ordner "
      "Dateien anlegen d\xFCrfen, und versuchen Sie es dann noch einmal. Ihre bisherigen Spielst\xE4nde bleiben "
      "erhalten.";
  app().messagebox(text, "Achtung!", mb_ok);
  const int32_t d = app().msgdialog;
  check(d, "with a long text");
  const TKVXDialog& box = app().dialog(d);
  const TKVXElement& te = el(d, app().msgtext);
  const std::vector<std::string> lines = wraplines(app().getcaption(d, app().msgtext, false), te.wrapwidth, false);
  ASSERT_GE(lines.size(), 3u) << "the text takes several lines";
  const double room = box.w - 2.0 * te.x;
  const int32_t font = ui::fonts().curfont;
  ui::fonts().curfont = elementfont(te, app().msgtext);
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string line = lines[i].substr(0, lines[i].find_last_not_of(' ') + 1);
    const double w = ui::drawnwidth(line, te.scale, app().letterwidth());
    std::printf("%s: line %zu reaches %.0f of %.0f (%.0f %%)\n", where_.c_str(), i + 1, w, room, 100 * w / room);
    EXPECT_LE(w, room) << where_ << ": line " << i + 1 << " \"" << line << "\" runs past the box's right margin";
    if (i + 1 < lines.size()) {
      EXPECT_GE(w, 0.85 * room) << where_ << ": line " << i + 1 << " \"" << line << "\" ends at "
                                << int(100 * w / room) << " % of the box's width";
    }
  }
  ui::fonts().curfont = font;
}

// The result list of the chip games with six seats of long names and the largest amounts a
// match reaches (six seats' start chips of 2000 € in one stack, five figures of gain).
TEST_P(LayoutCheck, TheChipGamesResultListsWithLongNamesAndAmounts) {
  app().runstate = 3;  // no message box waits
  for (const int game : {central::gidpoker, central::gidblackjack}) {
    central::cg().gameid = game;
    central::cg().players = 6;
    const char* names[] = {"", "Josefine M\xFCller", "Maximilian Bauer", "Friederike Vogt", "Bartholom\xE4us",
                           "Konstantin Weber", "Wilhelmine Graf"};
    for (int s = 1; s <= 6; ++s) central::cg().name[s] = names[s];
    central::TGameHooks hooks = central::gamehooks(game);
    hooks.stackvalue = [](int s) { return s == 2 ? 0 : 412 - s; };
    hooks.resultlist1 = [](const central::TGameResult&, std::string& t) { t.clear(); };
    hooks.resultlist2 = [](const central::TGameResult&, std::string& t) { t.clear(); };
    hooks.matchover = [](const central::TGameResult&) { return false; };
    central::registergame(game, hooks);
    central::TGameResult r;
    r.winner = 1;
    for (int s = 1; s <= 6; ++s) r.points[s] = s % 2 ? 10300 : -2060;
    central::cg().gameover(r, false);
    check(central::resultdialog().dialog, "of game " + std::to_string(game));
  }
}

// The action menu of a betting question with its raise panel: the four amount arrows beside
// the raise button, the buttons after it still clear of them.
TEST_P(LayoutCheck, TheRaisePanelBesideItsRow) {
  corewiring::ChipAnswers chips;
  central::install(&chips);
  central::TGameHooks hooks = central::gamehooks(central::gidpoker);
  hooks.raisepanel = [] { return true; };
  hooks.answeramount = [](int value) { return value == 3 ? 40 : 0; };
  hooks.amountbutton = [](int) { return true; };
  central::registergame(central::gidpoker, hooks);
  central::cg().gameid = central::gidpoker;
  central::TGameState& g = central::cg().gs;
  g.akspieler = 1;
  g.situation = 'b';
  const std::vector<std::vector<std::pair<std::string, int>>> rows = {
      {{"!Passen", 1}, {"!Mitgehen 20 \x80", 2}, {"!Erh\xF6hen 40 \x80", 3}, {"!Alles setzen", 4}},
      {{"!Passen", 1}, {"!Erh\xF6hen 40 \x80", 3}, {"!Alles setzen", 4}},
      {{"!Passen", 1}, {"!Weiter", 2}, {"!Erh\xF6hen 40 \x80", 3}, {"!Alles setzen", 4}, {"!Mitgehen", 5}},
  };
  for (const auto& row : rows) {
    central::set8(row);
    central::cg().updatehud(false, false);
    const int32_t d = form().di_ingamedialog;
    ASSERT_TRUE(el(d, central::panelids().raisepanel[1]).visible) << "the raise panel shows";
    check(d, "with " + std::to_string(row.size()) + " buttons");
  }
  central::install(static_cast<central::IChips*>(nullptr));
}

// The game room's seat rows as the room fills them: a player's name (the longest a name field
// takes) with the kick button beside it, a computer seat's two selectors at each of their
// entries, a free seat's one; all inside the players' frame and clear of each other.
TEST_P(LayoutCheck, TheGameRoomsSeatRows) {
  const int32_t d = form().di_netzwerkspiel;
  const auto& f = form();
  Unit1::showtree(app(), d, f.i_seatname[1], 1);
  app().setcaption(d, f.i_seatname[1], NetGameInterface::seatcaption("Client: Maximilian Bauernfe \x11"));
  Unit1::showtree(app(), d, f.i_removeplayer[1], 1);
  Unit1::showtree(app(), d, f.i_seattype[2], 1);
  Unit1::showtree(app(), d, f.i_seatlevel[2], 1);
  Unit1::showtree(app(), d, f.i_seattype[3], 1);
  Unit1::showtree(app(), d, f.i_seatname[4], 1);
  Unit1::showtree(app(), d, f.i_removeplayer[4], 1);
  for (int kind = 1; kind <= 2; ++kind) {
    app().settopindex(d, f.i_seattype[2], kind);
    check(d, "with the seat rows, kind " + std::to_string(kind));
  }
}

// The toolbar down the right edge, in a window and on the whole screen, with and without the
// last-trick button's row: the menu, help, last-trick, chat and name buttons one under the
// other.
TEST_P(LayoutCheck, TheToolbarsRows) {
  const int32_t d = form().di_firstpanel;
  for (const int32_t e : {form().i_menubtn, form().i_helpbtn, form().i_chatbtn, form().i_namebtn})
    app().setvisibleinstant(d, e, 1);
  for (const uint8_t windowed : {0, 1})
    for (const bool lasttrick : {false, true}) {
      app().setvisibleinstant(d, form().i_lasttrickbtn, lasttrick ? 1 : 0);
      app().windowed = windowed;
      form().placetoolbar(lasttrick);
      check(d, std::string(windowed ? "in a window" : "on the whole screen") + (lasttrick ? ", last trick" : ""));
    }
}

// Game `game` of `seats` seats running with its own record and look, its game list filled
// by the core alone (no result lines of its own, no score sheet, never a match's end).
void listgame(int game, int seats) {
  central::cg().gameid = game;
  central::cg().players = seats;
  for (int s = 1; s <= seats; ++s) central::cg().name[s] = "Maximilian";
  central::TGameHooks hooks = central::gamehooks(game);
  hooks.resultlist1 = [](const central::TGameResult&, std::string& t) { t.clear(); };
  hooks.resultlist2 = [](const central::TGameResult&, std::string& t) { t.clear(); };
  hooks.matchover = [](const central::TGameResult&) { return false; };
  hooks.scoretable = nullptr;
  central::registergame(game, hooks);
}

// The game list of the trick and meld games with their longest explanations (the Canasta
// line names every seat's points): a cell cut short ends inside the list, its "..", too, and
// the games' numbers begin right of the list's frame.
TEST_P(LayoutCheck, TheResultListsLongExplanationsEndInsideTheList) {
  app().runstate = 3;  // no message box waits
  const std::string longest =
      "Sauspiel-Eichel (gewonnen) 1 - Schneider 2 - Schwarz 3 - Laufende 6 - Kontra 12 - Re 24 - Tout 48 - "
      "Spieler: 25 Punkte (Handkarten -110, Ausgelegt 135) Beni: 615 Punkte (Handkarten -80, Ausgelegt 195)";
  const std::pair<int, int> games[] = {{central::gidschafkopf, 4}, {central::gidskat, 3}, {central::giddoppelkopf, 4},
                                       {central::gidcanasta, 6},    {central::gidcanasta, 4}, {central::gidschnapsen, 2}};
  for (const auto& [game, seats] : games) {
    listgame(game, seats);
    central::TGameResult r;
    r.winner = 1;
    r.text1 = longest;
    for (int s = 1; s <= seats; ++s) r.points[s] = s % 2 ? 120 : -120;
    central::cg().gameover(r, false);
    check(central::resultdialog().dialog, "of game " + std::to_string(game));
  }
}

// A long match: the game list holds more rows than it shows, and its arrows and bar stand
// beside it inside the dialog.
TEST_P(LayoutCheck, ALongMatchsGameListScrollsInsideTheDialog) {
  app().runstate = 3;  // no message box waits
  for (const auto& [game, seats] : {std::pair{central::gidschafkopf, 4}, std::pair{central::gidcanasta, 6}}) {
    listgame(game, seats);
    central::cg().gs.gamecount = 0;
    for (int n = 1; n <= 24; ++n) {
      central::TGameResult r;
      r.winner = 1;
      r.text1 = "Sauspiel-Eichel (gewonnen) 1 - Schneider 2";
      for (int s = 1; s <= seats; ++s) r.points[s] = s % 2 ? 120 : -120;
      central::cg().gameover(r, false);
    }
    ASSERT_TRUE(listscrolls(el(central::resultdialog().dialog, form().i_resultlist)));
    check(central::resultdialog().dialog, "of game " + std::to_string(game) + " after 24 games");
  }
}

const Case kCases[] = {
    {6, {1024, 600}},  {6, {1024, 768}},  {6, {1280, 720}},  {6, {1280, 1024}},
    {18, {1024, 600}}, {18, {1024, 768}}, {18, {1280, 720}}, {18, {1280, 1024}},
};
INSTANTIATE_TEST_SUITE_P(Shapes, LayoutCheck, testing::ValuesIn(kCases), casename);

}  // namespace layoutchecktest
