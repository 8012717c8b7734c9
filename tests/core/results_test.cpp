// The end of a game with a result dialog the test builds as the main window does: counting
// a fresh and a restored result, the game list's window over the history, the Schafkopf
// totals with and without a tariff, and the match result's ranking.
#include <memory>
#include <vector>

#include "core/gamehooks.h"
#include "core/results.h"
#include "framework/korvex.h"
#include "framework/ui.h"
#include "tests/core/coretest.h"

namespace {

using central::cg;
using korvex::TKVXApplication;

class Results : public coretest::Core {
 protected:
  void SetUp() override {
    Core::SetUp();
    ui::reset_for_test();
    app = std::make_unique<TKVXApplication>();
    app->loadfragments();
    central::links().app = app.get();
    // The framework's message box waits for a button: the wait's first frame closes it.
    app->apphook = [this](int x, int y) {
      if (x == korvex::kHookFrame && y == 0 && app->dialog(app->msgdialog).visible) app->closedialog(app->msgdialog);
    };

    // The result dialog as the main window lays it out.
    d = app->createdialog(80, 50, 760, 500, 0, "Spielliste", 0, 0, "", 1.0f);
    app->selectdialog(d);
    while (app->dialog(d).count < 1) app->addelementdefault(korvex::et_label, 0, 0, "");
    const int cont = app->addelement(korvex::et_button, 245, 440, "Weiter", -1, -1, 0, 1);
    ASSERT_EQ(cont, 2);
    central::TResultDialog& r = central::resultdialog();
    r.dialog = d;
    r.gamelist = app->addelement(korvex::et_multilist, 20, 100, "", 650, 225, 0, 1);
    r.totals = app->addelement(korvex::et_multilist, 20, 325, "", 650, 60, 0, 1);
    r.resultline = app->addelement(korvex::et_textline, 16, 399, "", 600, 28, 0, 1);
    r.extraline = app->addelement(korvex::et_textline, 16, 419, "", 600, 28, 0, 1);
    r.nextgame = [this] { ++nextgames; };

    cg.gameid = central::gidschafkopf;
    cg.players = 4;
    const char* names[] = {"", "Anna", "Bert", "Cleo", "Dora"};
    for (int s = 1; s <= 4; ++s) cg.name[s] = names[s];
  }
  void TearDown() override {
    central::links().app = nullptr;
    ui::reset_for_test();
    Core::TearDown();
  }

  // Cell `col` (0-based) of row `row` (0-based) of a list.
  std::string cell(int element, int row, int col) const {
    const int cols = app->element(d, element).columns;
    return app->getstring(d, element, row * cols + col + 1);
  }
  int rowsof(int element) const {
    return app->element(d, element).Stringscount / app->element(d, element).columns;
  }

  static central::TGameResult result(int a, int b, int c, int e) {
    central::TGameResult r;
    r.winner = 1;
    r.points[1] = a, r.points[2] = b, r.points[3] = c, r.points[4] = e;
    r.text1 = "Sauspiel";
    return r;
  }

  std::unique_ptr<TKVXApplication> app;
  int d = 0;
  int nextgames = 0;
};

TEST_F(Results, AFreshResultCountsOnceARestoredOneOnlyStoresMatchOver) {
  bool over = false;
  central::TGameHooks hooks;
  hooks.matchover = [&](const central::TGameResult&) { return over; };
  hooks.resultlist2 = [](const central::TGameResult&, std::string& t) { t = "Spiel 1"; };
  central::registergame(central::gidschafkopf, hooks);

  cg.gameover(result(30, -10, -10, -10), false);
  EXPECT_EQ(cg.gs.gamecount, 1);
  EXPECT_EQ(cg.gs.phase, 5);
  EXPECT_EQ(cg.gs.score[1], 30);
  EXPECT_EQ(cg.gs.score[4], -10);
  EXPECT_EQ(cg.lookup201(1, 2), -10);
  EXPECT_EQ(cg.historytext(1), "Sauspiel");
  EXPECT_EQ(cg.gs.hsvalue[1], 120) << "the sum of the differences to the other seats";
  EXPECT_EQ(cg.gs.hsvalue[2], -40);
  EXPECT_EQ(cg.gs.matchover, 0);
  EXPECT_EQ(app->element(d, 2).caption, "Weiter");
  EXPECT_EQ(app->getcaption(d, central::resultdialog().resultline, false), "!Spiel 1");
  EXPECT_EQ(nextgames, 0);

  over = true;
  central::TGameResult again = result(30, -10, -10, -10);
  again.restored = 1;
  cg.gs.phase = 0;
  cg.gameover(again, true);
  EXPECT_EQ(cg.gs.gamecount, 1);
  EXPECT_EQ(cg.gs.score[1], 30);
  EXPECT_EQ(cg.gs.hsvalue[1], 120);
  EXPECT_EQ(cg.gs.matchover, 1) << "the match-over answer is stored all the same";
  EXPECT_EQ(cg.gs.phase, 5);
  EXPECT_EQ(app->element(d, 2).caption, "Ende");
  EXPECT_EQ(nextgames, 1) << "a restored result goes on with the next game";
}

TEST_F(Results, TheGameListShowsTheGamesSinceTheLastMultipleOf201) {
  struct Case {
    int gamecount, first, shown;
  } cases[] = {{250, 201, 50}, {201, 201, 1}, {5, 1, 5}, {402, 402, 1}};
  const int list = central::resultdialog().gamelist;
  for (const Case& c : cases) {
    cg.gs.gamecount = c.gamecount;
    for (int g = 1; g <= c.gamecount; ++g) cg.historystore(std::to_string(g), g, 1);
    cg.scoretable(0, nullptr);
    ASSERT_EQ(app->element(d, list).columns, 6);
    EXPECT_EQ(rowsof(list), c.shown + 2) << c.gamecount << ": header, the games and a blank row";
    EXPECT_EQ(cell(list, 1, 0), "!" + std::to_string(c.first) + ".") << c.gamecount;
    EXPECT_EQ(cell(list, 1, 1), "!+" + std::to_string(c.first)) << c.gamecount;
    EXPECT_EQ(cell(list, c.shown, 0), "!" + std::to_string(c.gamecount) + ".") << c.gamecount;
  }
}

TEST_F(Results, ScoreTableTwiceGivesTheSameLists) {
  cg.gs.schafkopf.options.centsperpoint = 10;
  cg.gameover(result(30, 10, 10, -50), false);
  cg.scoretable(0, nullptr);
  std::vector<std::string> first;
  for (int i = 1; i <= app->element(d, central::resultdialog().totals).Stringscount; ++i)
    first.push_back(app->getstring(d, central::resultdialog().totals, i));
  const int games = app->element(d, central::resultdialog().gamelist).Stringscount;
  cg.scoretable(1, nullptr);
  EXPECT_EQ(app->element(d, central::resultdialog().gamelist).Stringscount, games);
  EXPECT_EQ(cg.gs.gamecount, 1);
  EXPECT_EQ(cg.gs.score[1], 30);
  for (int i = 1; i <= int(first.size()); ++i)
    EXPECT_EQ(app->getstring(d, central::resultdialog().totals, i), first[size_t(i - 1)]);
}

TEST_F(Results, SchafkopfTotalsCarryAMoneyRowOnlyWithATariff) {
  const int totals = central::resultdialog().totals;
  cg.gs.schafkopf.options.centsperpoint = 5;
  cg.gameover(result(-37, 37, 0, 0), false);
  ASSERT_EQ(app->element(d, totals).columns, 7);
  EXPECT_EQ(rowsof(totals), 4) << "header, scores, money, blank";
  EXPECT_EQ(cell(totals, 1, 1), "!-37");
  EXPECT_EQ(cell(totals, 1, 6), app->gettext("f_dialog_summe"));
  EXPECT_EQ(cell(totals, 2, 1), "!-1.85 \x80");
  EXPECT_EQ(cell(totals, 2, 2), "!1.85 \x80");
  EXPECT_EQ(cell(totals, 2, 3), "!0.00 \x80");
  const std::string label = cell(totals, 2, 6);
  EXPECT_EQ(label, app->gettext("f_dialog_gewinn") + " [5 ct/Pkt]");
  EXPECT_EQ(cg.gs.hsvalue[1], -37) << "with a tariff the gain is the score";
  // The wide layout of Schafkopf with a tariff.
  EXPECT_EQ(app->element(d, totals).y, 357);
  EXPECT_EQ(app->element(d, totals).height, 58);
  EXPECT_EQ(app->element(d, central::resultdialog().resultline).y, 407);
  EXPECT_EQ(app->dialog(d).w, 760);
  EXPECT_EQ(app->element(d, 2).x, 245);

  cg.gs.schafkopf.options.centsperpoint = 0;
  cg.scoretable(0, nullptr);
  EXPECT_EQ(rowsof(totals), 3) << "header, scores, blank: no money row at tariff 0";
  EXPECT_EQ(app->element(d, totals).height, 40);
  EXPECT_EQ(app->element(d, central::resultdialog().resultline).y, 401);
}

TEST(MoneyCell, TwoDecimalsABlankAndTheEuroSign) {
  struct Case {
    int32_t score, cents;
    const char* text;
  } cases[] = {{-37, 5, "-1.85 \x80"}, {37, 5, "1.85 \x80"}, {0, 5, "0.00 \x80"}, {-1, 50, "-0.50 \x80"},
               {12345, 10, "1234.50 \x80"}};
  for (const Case& c : cases) EXPECT_EQ(central::moneycell(c.score, c.cents), c.text) << c.score;
}

TEST_F(Results, SchafkopfMatchResultRanksEqualScoresOnOnePlace) {
  cg.gs.score[1] = 30, cg.gs.score[2] = 10, cg.gs.score[3] = 10, cg.gs.score[4] = -50;
  for (int s = 1; s <= 4; ++s) cg.gs.hsvalue[s] = cg.gs.score[s];
  const std::string t = central::matchresulttext(cg);
  const std::string pts = app->gettext("f_dialog_punkte");
  EXPECT_EQ(t.rfind("Anna" + app->gettext("f_dialog_gewinnt") + ".\r", 0), 0u) << t;
  EXPECT_NE(t.find("\r1. Platz: Anna, +30" + pts), std::string::npos) << t;
  EXPECT_NE(t.find("\r2. Platz: Bert, +10" + pts + "\r2. Platz: Cleo, +10" + pts), std::string::npos) << t;
  EXPECT_NE(t.find("\r4. Platz: Dora, -50" + pts), std::string::npos) << t;
}

TEST_F(Results, MatchResultNamesTiedWinnersInSeatOrder) {
  cg.gameid = central::gidmaumau;
  cg.gs.hsvalue[1] = 5, cg.gs.hsvalue[2] = 9, cg.gs.hsvalue[3] = 9, cg.gs.hsvalue[4] = 9;
  const std::string t = central::matchresulttext(cg);
  EXPECT_EQ(t.rfind("Bert, Cleo" + app->gettext("f_dialog_und") + "Dora" + app->gettext("f_dialog_gewinnen"), 0), 0u)
      << t;
}

}  // namespace
