// The end of a game with a result dialog the test builds as the main window does: counting
// a fresh and a restored result, the game list's window over the history, the Schafkopf
// totals with and without a tariff, and the match result's ranking.
#include <memory>
#include <string>
#include <vector>

#include "core/gamehooks.h"
#include "core/chipseats.h"
#include "core/results.h"
#include "framework/korvex.h"
#include "framework/ui.h"
#include "tests/core/coretest.h"
#include "tests/core/turntest.h"
#include "games/schafkopf/schafkopf_table.h"
#include "games/jass/jass_hooks.h"
#include "games/schnapsen/schnapsen_hooks.h"
#include "games/schnapsen/schnapsenblock.h"
#include "tests/support/outsidefakes.h"

namespace {

using central::cg;
using korvex::TKVXApplication;

// Fixture for a full pass through the end of a game: SetUp builds a real application and result
// dialog, the tests call gameover or scoretable on the shared cg(), and the helpers below read the
// filled lists back as text. The element numbers reach the code under test through the shared
// central::resultdialog(), so a new element has to be entered there as well as added to the
// dialog.
class Results : public coretest::Core {
 protected:
  void SetUp() override {
    Core::SetUp();
    korvex::reset_for_test();
    app = std::make_unique<TKVXApplication>();
    app->loadfragments();
    // A plain pointer into the application this fixture owns; TearDown clears it again, so the
    // global link does not outlive the object.
    central::links().app = app.get();
    // The framework's message box waits for a button: the wait's first frame closes it.
    app->apphook = [this](int x, int y) {
      if (x == korvex::kHookFrame && y == 0 && app->dialog(app->msgdialog).visible) {
        app->closedialog(app->msgdialog);
        ++boxes;
      }
      // netdialog stays 0 in this fixture, so this branch rests until NetResults creates its
      // dialog. It ends the wait by closing the dialog without a button press, so netbuttons does
      // not count it.
      if (x == korvex::kHookFrame && y == 0 && netdialog > 0 && app->dialog(netdialog).visible)
        app->closedialog(netdialog);
      // For a press the hook gets the dialog number and the element number. Element 3 is the OK
      // button NetResults adds after two labels.
      if (x == netdialog && y == 3) ++netbuttons;
    };

    // The result dialog as the main window lays it out.
    d = app->createdialog(80, 50, 760, 500, 0, "Spielliste", 0, 0, "", 1.0f);
    // The add calls below name no dialog; they go to the selected one.
    app->selectdialog(d);
    while (app->dialog(d).count < 1) app->addelementdefault(korvex::et_label, 0, 0, "");
    // Padding the dialog to one element first makes this button element 2. Many tests address it
    // as element(d, 2), so an element inserted before it would break them; the assertion stops
    // SetUp in that case.
    const int cont = app->addelement(korvex::et_button, 245, 440, "Weiter", -1, -1, 0, 1);
    ASSERT_EQ(cont, 2);
    // A reference to the shared record, not a copy: the assignments below take effect at once for
    // gameover and scoretable.
    central::TResultDialog& r = central::resultdialog();
    r.dialog = d;
    r.gamelist = app->addelement(korvex::et_multilist, 20, 100, "", 650, 225, 0, 1);
    r.totals = app->addelement(korvex::et_multilist, 20, 325, "", 650, 60, 0, 1);
    r.resultline = app->addelement(korvex::et_textline, 16, 399, "", 600, 28, 0, 1);
    r.extraline = app->addelement(korvex::et_textline, 16, 419, "", 600, 28, 0, 1);
    // Counts the request for another game instead of dealing one, so the state gameover leaves
    // behind can still be checked.
    r.nextgame = [this] { ++nextgames; };

    // Schafkopf with four seats is the default; tests of other games overwrite the game id and,
    // where needed, the number of players before they call anything.
    cg().gameid = central::gidschafkopf;
    cg().players = 4;
    const char* names[] = {"", "Anna", "Bert", "Cleo", "Dora"};
    for (int s = 1; s <= 4; ++s) cg().name[s] = names[s];
  }
  // The link goes first, before the framework is reset, and the base fixture last, in the reverse
  // order of SetUp. The application itself is destroyed later, together with the fixture.
  void TearDown() override {
    central::links().app = nullptr;
    korvex::reset_for_test();
    Core::TearDown();
  }

  // Cell `col` (0-based) of row `row` (0-based) of a list.
  std::string cell(int element, int row, int col) const {
    // A list keeps its cells in one run of strings counted from 1, row after row. In a list of 7
    // columns, row 2 and column 1 give 2 * 7 + 1 + 1 = string 16.
    const int cols = app->element(d, element).columns;
    return app->getstring(d, element, row * cols + col + 1);
  }
  // Whole rows only: the division drops an incomplete last row, so a test that cares about one
  // must check Stringscount itself. The list needs its columns set before this is called, or the
  // division is by zero.
  int rowsof(int element) const {
    return app->element(d, element).Stringscount / app->element(d, element).columns;
  }

  // Points go to seats 1 to 4, index 0 stays unused. The winner is seat 1 whatever the points say,
  // so tests with another best seat must not rely on that field. text1 is what the history keeps
  // as the game's text.
  static central::TGameResult result(int a, int b, int c, int e) {
    central::TGameResult r;
    r.winner = 1;
    r.points[1] = a, r.points[2] = b, r.points[3] = c, r.points[4] = e;
    r.text1 = "Sauspiel";
    return r;
  }

  // The totals or game list as rows of cells.
  std::vector<std::vector<std::string>> rows(int element) const {
    // Sized by complete rows up front; each row then grows to the list's column count, so
    // comparing with a literal table checks the number of columns too.
    std::vector<std::vector<std::string>> out(size_t(rowsof(element)));
    for (int r = 0; r < rowsof(element); ++r)
      for (int c = 0; c < app->element(d, element).columns; ++c) out[size_t(r)].push_back(cell(element, r, c));
    return out;
  }
  std::string caption(int element) const { return app->getcaption(d, element, false); }

  std::unique_ptr<TKVXApplication> app;
  int d = 0;
  int nextgames = 0;
  int boxes = 0;       // message boxes shown (and closed by the first frame of their wait)
  int netdialog = 0;   // the network message dialog, closed by the first frame of a wait
  int netbuttons = 0;  // its button was pressed through the hook
};

// The same hand is counted twice, first as a fresh result and then as a restored one; unchanged
// totals after the second call show that the restored one was not added again.
TEST_F(Results, AFreshResultCountsOnceARestoredOneOnlyStoresMatchOver) {
  bool over = false;
  // The pattern used throughout: take the game's current hooks as a copy, replace a few, register
  // the copy. A change to the copy has no effect before registergame, and the hooks not named keep
  // their behaviour.
  central::TGameHooks hooks = central::gamehooks(central::gidschafkopf);
  // Captures the local by reference, so the answer can be switched between the two calls without
  // registering again.
  hooks.matchover = [&](const central::TGameResult&) { return over; };
  hooks.resultlist2 = [](const central::TGameResult&, std::string& t) { t = "Spiel 1"; };
  central::registergame(central::gidschafkopf, hooks);

  // Seat 1 leads each of three seats by 30 - (-10) = 40, which makes its highscore value 120. Seat
  // 2 is 40 behind seat 1 and level with the other two, which makes -40.
  cg().gameover(result(30, -10, -10, -10), false);
  EXPECT_EQ(cg().gs.gamecount, 1);
  EXPECT_EQ(cg().gs.phase, 5);
  EXPECT_EQ(cg().gs.score[1], 30);
  EXPECT_EQ(cg().gs.score[4], -10);
  EXPECT_EQ(cg().lookup201(1, 2), -10);
  EXPECT_EQ(cg().historytext(1), "Sauspiel");
  EXPECT_EQ(cg().gs.hsvalue[1], 120) << "the sum of the differences to the other seats";
  EXPECT_EQ(cg().gs.hsvalue[2], -40);
  EXPECT_EQ(cg().gs.matchover, 0);
  EXPECT_EQ(app->element(d, 2).caption, "Weiter");
  EXPECT_EQ(app->getcaption(d, central::resultdialog().resultline, false), "!Spiel 1");
  EXPECT_EQ(nextgames, 0);

  over = true;
  central::TGameResult again = result(30, -10, -10, -10);
  again.restored = 1;
  // Takes the phase away from 5, so the check for 5 below proves that the restored result sets it
  // too.
  cg().gs.phase = 0;
  cg().gameover(again, true);
  EXPECT_EQ(cg().gs.gamecount, 1);
  EXPECT_EQ(cg().gs.score[1], 30);
  EXPECT_EQ(cg().gs.hsvalue[1], 120);
  EXPECT_EQ(cg().gs.matchover, 1) << "the match-over answer is stored all the same";
  EXPECT_EQ(cg().gs.phase, 5);
  EXPECT_EQ(app->element(d, 2).caption, "Ende");
  EXPECT_EQ(nextgames, 1) << "a restored result goes on with the next game";
}

// The list starts at the highest multiple of 201 that does not exceed the game count, or at game 1
// when there is none. For 250 games that is 201, leaving 250 - 201 + 1 = 50 rows; at exactly 201
// or 402 a new list has just begun with one row.
TEST_F(Results, TheGameListShowsTheGamesSinceTheLastMultipleOf201) {
  struct Case {
    int gamecount, first, shown;
  } cases[] = {{250, 201, 50}, {201, 201, 1}, {5, 1, 5}, {402, 402, 1}};
  const int list = central::resultdialog().gamelist;
  // The cases share one list element. A short list after a long one, such as 1 row after 50,
  // therefore also shows that the older rows were removed.
  for (const Case& c : cases) {
    cg().gs.gamecount = c.gamecount;
    // Each game stores its own number as seat 1's points, so a cell tells which game its row came
    // from.
    for (int g = 1; g <= c.gamecount; ++g) cg().historystore(std::to_string(g), g, 1);
    cg().scoretable(0, nullptr);
    ASSERT_EQ(app->element(d, list).columns, 6);
    EXPECT_EQ(rowsof(list), c.shown + 2) << c.gamecount << ": header, the games and a blank row";
    EXPECT_EQ(cell(list, 1, 0), "!" + std::to_string(c.first) + ".") << c.gamecount;
    EXPECT_EQ(cell(list, 1, 1), "!+" + std::to_string(c.first)) << c.gamecount;
    // Row 0 is the header, so the last game stands in row `shown`: with 50 games shown, row 50
    // reads 250.
    EXPECT_EQ(cell(list, c.shown, 0), "!" + std::to_string(c.gamecount) + ".") << c.gamecount;
  }
}

TEST_F(Results, ScoreTableTwiceGivesTheSameLists) {
  // A tariff above 0 adds the money row to the totals, so the comparison below covers that row as
  // well.
  schafkopf::table::block().options.centsperpoint = 10;
  cg().gameover(result(30, 10, 10, -50), false);
  cg().scoretable(0, nullptr);
  std::vector<std::string> first;
  for (int i = 1; i <= app->element(d, central::resultdialog().totals).Stringscount; ++i)
    first.push_back(app->getstring(d, central::resultdialog().totals, i));
  const int games = app->element(d, central::resultdialog().gamelist).Stringscount;
  // The first argument differs from the call before, 1 instead of 0; the lists, the game count and
  // the score must come out the same either way.
  cg().scoretable(1, nullptr);
  EXPECT_EQ(app->element(d, central::resultdialog().gamelist).Stringscount, games);
  EXPECT_EQ(cg().gs.gamecount, 1);
  EXPECT_EQ(cg().gs.score[1], 30);
  for (int i = 1; i <= int(first.size()); ++i)
    EXPECT_EQ(app->getstring(d, central::resultdialog().totals, i), first[size_t(i - 1)]);
}

// Schnapsen's Bummerl table: every row of both lists fills the five columns (a blank, the
// two seats, a blank, the text), a new Bummerl starts a segment after a rule, and each list
// ends on an empty row, which the list draws on its bottom line.
TEST_F(Results, SchnapsenSheetRowsStayInTheirColumns) {
  // Puts Schnapsen's own hooks in place, so the sheet is filled by the game's real code rather
  // than by a stub.
  schnapsen::registergame();
  cg().gameid = central::gidschnapsen;
  cg().players = 2;
  central::gameblock<central::TSchnapsenBlock>(cg().gs).options.pointsperbummerl = 7;
  // Storing history rows counts no Bummerl, so the counter is set by hand. The totals row reads
  // it: index 0 appears in the first seat's column as 1, index 1 in the second as 0.
  central::gameblock<central::TSchnapsenBlock>(cg().gs).bummerl[0] = 1;
  // Deals: 7:4, 7:2, 5:2 ... a Bummerl for seat 2 at 7:0, then 4:7.
  const int remaining[][2] = {{7, 4}, {7, 2}, {7, 0}, {4, 7}};
  // The points each seat still needs are written straight into the history, without gameover. The
  // game count has to match the four deals stored below, since nothing else raises it.
  cg().gs.gamecount = 4;
  // Games count from 1 and the array from 0. The last argument of historystore picks the column: 1
  // and 2 for the seats, 0 for the text.
  for (int g = 1; g <= 4; ++g) {
    cg().historystore(std::to_string(remaining[g - 1][0]), g, 1);
    cg().historystore(std::to_string(remaining[g - 1][1]), g, 2);
    cg().historystore("Deal " + std::to_string(g), g, 0);
  }
  cg().scoretable(0, nullptr);
  const central::TResultDialog& r = central::resultdialog();
  for (const int list : {r.gamelist, r.totals}) {
    ASSERT_EQ(app->element(d, list).columns, 5) << list;
    // rows() drops an incomplete last row without notice, so the remainder is checked before the
    // rows are compared.
    EXPECT_EQ(app->element(d, list).Stringscount % 5, 0) << list;
    const std::vector<std::string> last = rows(list).back();
    for (const std::string& c : last) EXPECT_EQ(c, "") << list << ": the footer row is empty";
  }
  // Row 0 is the header, row 1 the start at 7:7, rows 2 to 4 the first three deals, row 5 the rule
  // after the 7:0, row 6 the next start, row 7 the fourth deal at 4:7 and row 8 the footer.
  const auto games = rows(r.gamelist);
  // Header, the first segment's start, three deals, the rule, the next start, one deal, the footer.
  ASSERT_EQ(games.size(), 9u);
  EXPECT_EQ(games[0], (std::vector<std::string>{"!", "!^Anna", "!^Bert", "!", "!"}));
  EXPECT_EQ(games[1], (std::vector<std::string>{"!", "!7", "!7", "!", "!"}));
  EXPECT_EQ(games[2][1], "!7");
  EXPECT_EQ(games[2][2], "!4");
  EXPECT_EQ(games[2][4], "Deal 1");
  // The rule is recognised by its dashes, which begin after five other characters in the row's
  // first cell.
  EXPECT_EQ(games[5][0].find("-----"), 5u);
  EXPECT_EQ(games[6][1], "!7");
  EXPECT_EQ(games[7][4], "Deal 4");
  const auto totals = rows(r.totals);
  ASSERT_EQ(totals.size(), 3u);
  EXPECT_EQ(totals[1], (std::vector<std::string>{"!", "!1", "!0", "!", "Bummerl"}));
}

// Jass's score sheet counts by teams: a column for seats 1 and 3 and one for 2 and 4, a row
// per round with its mode, the totals, and each list's empty footer row last.
TEST_F(Results, JassSheetListsTheTwoTeams) {
  // Jass uses its own registered sheet here as well, with six columns: the round, the two teams
  // with a blank column after each, and the text.
  jass::registergame();
  cg().gameid = central::gidjass;
  cg().gs.gamecount = 2;
  const int points[][2] = {{97, 60}, {40, 117}};
  // History columns 1 and 2 hold the two teams here, not seats 1 and 2.
  for (int g = 1; g <= 2; ++g) {
    cg().historystore(std::to_string(points[g - 1][0]), g, 1);
    cg().historystore(std::to_string(points[g - 1][1]), g, 2);
    cg().historystore("Obenabe gespielt", g, 0);
  }
  // Both partners carry the team's total: 97 + 40 = 137 for seats 1 and 3, 60 + 117 = 177 for
  // seats 2 and 4. The history rows alone do not change the score.
  cg().gs.score[1] = cg().gs.score[3] = 137;
  cg().gs.score[2] = cg().gs.score[4] = 177;
  cg().scoretable(0, nullptr);
  const central::TResultDialog& r = central::resultdialog();
  // The same header row opens both lists, and the row of six empty strings is the footer of both.
  const std::vector<std::string> teams = {"!", "!^Anna+Cleo", "!", "!^Bert+Dora", "!", "!"}, empty(6);
  const auto games = rows(r.gamelist);
  ASSERT_EQ(games.size(), 4u);
  EXPECT_EQ(games[0], teams);
  EXPECT_EQ(games[1], (std::vector<std::string>{"!1.", "!+97", "!", "!+60", "!", "Obenabe gespielt"}));
  EXPECT_EQ(games[2][3], "!+117");
  EXPECT_EQ(games[3], empty);
  const auto totals = rows(r.totals);
  ASSERT_EQ(totals.size(), 3u);
  EXPECT_EQ(totals[0], teams);
  EXPECT_EQ(totals[1], (std::vector<std::string>{"!", "!+137", "!", "!+177", "!", "Gesamtpunkte"}));
  EXPECT_EQ(totals[2], empty);
  // The progress line stands above the continue button, not on it.
  EXPECT_LT(app->element(d, r.resultline).y + 20, app->element(d, r.continuebutton).y);
}

// The same score is shown at 5 cents a point and then at 0, to cover the money row, the highscore
// value and the positions that depend on the tariff.
TEST_F(Results, SchafkopfTotalsCarryAMoneyRowOnlyWithATariff) {
  const int totals = central::resultdialog().totals;
  schafkopf::table::block().options.centsperpoint = 5;
  cg().gameover(result(-37, 37, 0, 0), false);
  ASSERT_EQ(app->element(d, totals).columns, 7);
  EXPECT_EQ(rowsof(totals), 4) << "header, scores, money, blank";
  EXPECT_EQ(cell(totals, 1, 1), "!-37");
  EXPECT_EQ(cell(totals, 1, 6), app->gettext("f_dialog_summe"));
  // -37 points at 5 cents are -185 cents, written as -1.85. Byte 0x80 is the euro sign in
  // Windows-1252, the encoding these captions use.
  EXPECT_EQ(cell(totals, 2, 1), "!-1.85 \x80");
  EXPECT_EQ(cell(totals, 2, 2), "!1.85 \x80");
  EXPECT_EQ(cell(totals, 2, 3), "!0.00 \x80");
  const std::string label = cell(totals, 2, 6);
  EXPECT_EQ(label, app->gettext("f_dialog_gewinn") + " [5 ct/Pkt]");
  // Without a tariff the sum of the differences would apply instead: -74 against seat 2 and -37
  // against each of the others, together -148.
  EXPECT_EQ(cg().gs.hsvalue[1], -37) << "with a tariff the gain is the score";
  // The wide layout of Schafkopf with a tariff.
  EXPECT_EQ(app->element(d, totals).y, 357);
  // The money row costs 18 in height, 58 against 40 without it, and moves the result line down by
  // 6, from 401 to 407. Whoever changes one layout has to keep the other in step.
  EXPECT_EQ(app->element(d, totals).height, 58);
  EXPECT_EQ(app->element(d, central::resultdialog().resultline).y, 407);
  EXPECT_EQ(app->dialog(d).w, 760);
  EXPECT_EQ(app->element(d, 2).x, 245);

  // The tariff changes with no new game in between: the score table reads it afresh and must take
  // back both the row and the larger layout.
  schafkopf::table::block().options.centsperpoint = 0;
  cg().scoretable(0, nullptr);
  EXPECT_EQ(rowsof(totals), 3) << "header, scores, blank: no money row at tariff 0";
  EXPECT_EQ(app->element(d, totals).height, 40);
  EXPECT_EQ(app->element(d, central::resultdialog().resultline).y, 401);
}

// Needs no fixture, as the cell depends on its two arguments alone. The case -1 at 50 cents
// matters most: the whole part of -50 cents is 0, so the minus sign would be lost if it came from
// the whole part. 12345 points at 10 cents show that thousands get no separator.
TEST(MoneyCell, TwoDecimalsABlankAndTheEuroSign) {
  struct Case {
    int32_t score, cents;
    const char* text;
  } cases[] = {{-37, 5, "-1.85 \x80"}, {37, 5, "1.85 \x80"}, {0, 5, "0.00 \x80"}, {-1, 50, "-0.50 \x80"},
               {12345, 10, "1234.50 \x80"}};
  for (const Case& c : cases) EXPECT_EQ(central::moneycell(c.score, c.cents), c.text) << c.score;
}

// A place is one more than the number of seats with a higher score. 30, 10, 10 and -50 give places
// 1, 2, 2 and 4, and place 3 is left out.
TEST_F(Results, SchafkopfMatchResultRanksEqualScoresOnOnePlace) {
  cg().gs.score[1] = 30, cg().gs.score[2] = 10, cg().gs.score[3] = 10, cg().gs.score[4] = -50;
  // gameover does not run in this test, so the highscore values have to be filled in by hand next
  // to the scores.
  for (int s = 1; s <= 4; ++s) cg().gs.hsvalue[s] = cg().gs.score[s];
  const std::string t = central::matchresulttext(cg());
  const std::string pts = app->gettext("f_dialog_punkte");
  // rfind with position 0 can match at the very start only, which makes it a test for the opening
  // words. Lines in these texts are separated by a carriage return.
  EXPECT_EQ(t.rfind("Anna" + app->gettext("f_dialog_gewinnt") + ".\r", 0), 0u) << t;
  EXPECT_NE(t.find("\r1. Platz: Anna, +30" + pts), std::string::npos) << t;
  EXPECT_NE(t.find("\r2. Platz: Bert, +10" + pts + "\r2. Platz: Cleo, +10" + pts), std::string::npos) << t;
  EXPECT_NE(t.find("\r4. Platz: Dora, -50" + pts), std::string::npos) << t;
}

// Seats 2, 3 and 4 share the highest value, 9. Names are joined by commas, the last one by the
// word for "and", and the verb changes to its plural.
TEST_F(Results, MatchResultNamesTiedWinnersInSeatOrder) {
  cg().gameid = central::gidmaumau;
  cg().gs.hsvalue[1] = 5, cg().gs.hsvalue[2] = 9, cg().gs.hsvalue[3] = 9, cg().gs.hsvalue[4] = 9;
  const std::string t = central::matchresulttext(cg());
  EXPECT_EQ(t.rfind("Bert, Cleo" + app->gettext("f_dialog_und") + "Dora" + app->gettext("f_dialog_gewinnen"), 0), 0u)
      << t;
}

// --- the Poker and Blackjack ranking ------------------------------------------------------------

using Rows = std::vector<std::vector<std::string>>;

TEST_F(Results, PokerRanksByChipsSharesPlacesAndNamesTheFirstSeatOut) {
  cg().gameid = central::gidpoker;
  // Left from an earlier Blackjack game: no seat is a dealer in Poker.
  central::cgblock<central::TBlackjackBlock>().dealer = 2;
  // The blind notice in the result line comes from this value: 20 for the big blind and half of
  // it, 10, for the small one.
  central::cgblock<central::TPokerBlock>().bigblind = 20;
  central::cgblock<central::TPokerBlock>().blindinterval = 1;
  central::gamerecord(central::gidpoker).moneytext = [](int32_t v, int) { return "$" + std::to_string(v); };
  // Indexed by seat, so index 0 is a filler. Seats 1 and 3 tie at 300 behind seat 2; seat 4 has
  // 10, less than the big blind, and is listed as out.
  const int32_t chips[] = {0, 300, 500, 300, 10};
  central::TGameHooks hooks = central::gamehooks(central::gidpoker);
  hooks.stackvalue = [&](int s) { return chips[s]; };
  hooks.playablecount = [] { return 3; };
  hooks.minaistrength = [] { return 2; };
  hooks.resultlist2 = [](const central::TGameResult&, std::string& t) { t = "not shown"; };
  central::registergame(central::gidpoker, hooks);

  // These points are the gains of the hand; the order of the list follows the chips instead. Seat
  // 2 gains 60 and seat 3 nothing, yet seat 3 shares second place with seat 1, which lost 40.
  cg().gameover(result(-40, 60, 0, -20), false);
  const central::TResultDialog& r = central::resultdialog();
  EXPECT_EQ(boxes, 1);
  EXPECT_EQ(app->element(d, r.gamelist).columns, 4);
  EXPECT_EQ(app->element(d, r.gamelist).width, 540);
  EXPECT_FALSE(app->element(d, r.totals).visible) << "the narrow layout hides the totals";
  EXPECT_EQ(app->dialog(d).refw, 620);
  const std::string out = "!" + app->gettext("f_ausgeschieden");
  // The gain column has three forms: a plus sign and a space before a gain, the bare money text
  // for a loss, and just the prefix for no change. The seat that is out shows the word for it in
  // place of its chips.
  const Rows expected = {
      {"!" + app->gettext("f_dialog_platz"), app->gettext("*Name"), "!" + app->gettext("f_spiel"),
       "!" + app->gettext("f_cash")},
      {"", "", "", ""},
      {"!1.", "Bert", "!+ $60", "!$500"},
      {"!2.", "Anna", "!$-40", "!$300"},
      {"!2.", "Cleo", "!", "!$300"},
      {"!4.", "Dora", "!$-20", out},
      {"", "", "", ""},
  };
  EXPECT_EQ(rows(r.gamelist), expected);
  EXPECT_EQ(app->getdatatextraw(d, r.gamelist), "35") << "seat 1 in row 3, the first seat out in row 5";
  EXPECT_EQ(central::cgblock<central::TChipSeats>().ownplace, 2);
  // The list hides the remaining 10 chips behind the word for being out, but the seat record still
  // keeps the number.
  EXPECT_EQ(central::cgblock<central::TChipSeats>().seat[4].chips, 10);
  EXPECT_EQ(caption(r.resultline), "!1" + app->gettext("f_dialog_spielgespielt") +
                                       "\rBlinds wurden erh\xF6ht auf $20 (B), $10 (S).");
  // Highscore values: place 3 of seat 1 (from the playable count), seats in play count as 60000.
  EXPECT_EQ(cg().gs.hsvalue[1], 40000 + 2000 + 500 + 1);
  EXPECT_EQ(cg().gs.hsvalue[2], 60000 + 2000 + 500 - 1);

  // The score table shows each seat's last gain and counts nothing.
  central::cgblock<central::TChipSeats>().seat[2].lastgain = 7;
  // With no result to read, the gain comes from lastgain: seat 2 now shows 7 instead of the hand's
  // 60, and seat 1, whose lastgain is not set here, shows no gain instead of -40.
  cg().scoretable(0, nullptr);
  EXPECT_EQ(cell(r.gamelist, 2, 2), "!+ $7");
  EXPECT_EQ(cell(r.gamelist, 3, 2), "!");
  EXPECT_EQ(cg().gs.gamecount, 1);
}

TEST_F(Results, BlackjackSkipsTheDealerShowsNoMessageAndTellsOfTheBrokeBank) {
  cg().gameid = central::gidblackjack;
  cg().players = 3;
  // Seat 2 holds the bank. It gets no row, so only seats 1 and 3 are ranked although three are
  // playing.
  central::cgblock<central::TBlackjackBlock>().dealer = 2;
  central::cgblock<central::TBlackjackBlock>().minbet = 10;
  central::cgblock<central::TChipSeats>().roundlimit = 10;
  central::gamerecord(central::gidblackjack).moneytext = [](int32_t v, int) { return "$" + std::to_string(v); };
  // Makes the label that SetUp used as padding, element 1, stand in for the panel; its y position
  // is checked at the end.
  central::resultdialog().bjpanel = 1;
  // The bank's 9999 would lead the ranking if the dealer were not skipped. Seat 3's 5 chips lie
  // below the minimum bet of 10, and the seat is listed as out.
  const int32_t chips[] = {0, 100, 9999, 5};
  central::TGameHooks hooks = central::gamehooks(central::gidblackjack);
  hooks.stackvalue = [&](int s) { return chips[s]; };
  hooks.dealerbroke = [] { return true; };
  hooks.resultlist1 = [](const central::TGameResult&, std::string& t) { t = "never asked"; };
  central::registergame(central::gidblackjack, hooks);

  // Seat 3 gains 25 and is still out: the gain comes from the result, being out from the chips.
  cg().gameover(result(0, 0, 25, 0), false);
  const central::TResultDialog& r = central::resultdialog();
  EXPECT_EQ(boxes, 0) << "Blackjack shows only the result dialog";
  const Rows expected = {
      {"!" + app->gettext("f_dialog_platz"), app->gettext("*Name"), "!" + app->gettext("f_spiel"),
       "!" + app->gettext("f_cash")},
      {"", "", "", ""},
      {"!1.", "Anna", "!", "!$100"},
      {"!2.", "Cleo", "!+ $25", "!" + app->gettext("f_ausgeschieden")},
      {"", "", "", ""},
  };
  EXPECT_EQ(rows(r.gamelist), expected);
  EXPECT_EQ(central::cgblock<central::TChipSeats>().seat[2].chips, -1) << "the dealer's seat";
  // The first digit is seat 1's row, the second the row of the first seat that is out. The
  // dealer's missing row makes them 2 and 3.
  EXPECT_EQ(app->getdatatextraw(d, r.gamelist), "23");
  // One game played of a round limit of 10, then the notice that the bank is broke, which appears
  // because dealerbroke answers true.
  EXPECT_EQ(caption(r.resultline),
            "!" + app->gettext("f_dialog_spiellisterunden1", "1", "10") + " " + app->gettext("f_dealerpleite") + "\r");
  EXPECT_EQ(app->element(d, 1).y, 315) << "the Blackjack panel element";
  EXPECT_EQ(app->element(d, 2).x, 140);
}

TEST_F(Results, ChipGamesWithoutARoundLimitCountTheirGamesAndMayHaveNoSeatOut) {
  // A round limit of 0 (never set) is no limit: the line counts games, never "of 0".
  cg().gameid = central::gidpoker;
  // Set directly, since scoretable counts nothing itself.
  cg().gs.gamecount = 4;
  central::cgblock<central::TChipSeats>().roundlimit = 0;
  cg().scoretable(0, nullptr);
  EXPECT_EQ(caption(central::resultdialog().resultline), "!4" + app->gettext("f_dialog_spielegespielt") + "\r");
  EXPECT_EQ(app->getdatatextraw(d, central::resultdialog().gamelist), "29") << "9: no seat is out";
  // A limit of 1 takes the singular text, where the limit of 10 in the Blackjack test takes the
  // plural one. Four games against a limit of 1 are shown as they are, not cut down to the limit.
  central::cgblock<central::TChipSeats>().roundlimit = 1;
  cg().scoretable(0, nullptr);
  EXPECT_EQ(caption(central::resultdialog().resultline), "!" + app->gettext("f_dialog_spiellisterunde1", "4", "1") + "\r");
}

// --- the gain rows of Skat and Gin Rummy ----------------------------------------------------------

TEST_F(Results, SkatMoneyRowIndentsTheLaterSeatsOnlyAtTheEndOfAGame) {
  // With three seats at 100, -40 and -60 the sums of the differences are 300, -120 and -180. At
  // this rate, a quarter of a cent a point, they become 75, -30 and -45 cents.
  cg().gameid = central::gidskat;
  cg().players = 3;
  central::cgblock<central::TSkatBlock>().money = 1;
  central::cgblock<central::TSkatBlock>().moneyrate = 2;
  central::TGameHooks hooks = central::gamehooks(central::gidskat);
  hooks.resultlist2 = [](const central::TGameResult&, std::string& t) { t = "1 Spiel"; };
  central::registergame(central::gidskat, hooks);
  central::TGameResult res = result(100, -40, -60, 0);
  cg().gameover(res, false);
  const int totals = central::resultdialog().totals;
  ASSERT_EQ(cg().gs.hsvalue[2], -120);
  const std::string label = app->gettext("f_dialog_gewinn") + " [1/4 ct pro Punkt]";
  // Right after a game the second seat's amount is preceded by one space and the third seat's by
  // two. The score table below writes the same amounts without them, so the two expectations must
  // not be merged.
  EXPECT_EQ(rows(totals)[2], (std::vector<std::string>{"", "!0.75 \x80", "! -0.30 \x80", "!  -0.45 \x80", "!", label}));
  cg().scoretable(0, nullptr);
  EXPECT_EQ(rows(totals)[2], (std::vector<std::string>{"", "!0.75 \x80", "!-0.30 \x80", "!-0.45 \x80", "!", label}));
  EXPECT_EQ(caption(central::resultdialog().resultline), "!1 Spiel") << "Skat's result line stays";

  // With money off the row stays, unlike Schafkopf's at tariff 0: it shows the bare point values
  // with their signs and a different label.
  central::cgblock<central::TSkatBlock>().money = 0;
  cg().scoretable(0, nullptr);
  EXPECT_EQ(rows(totals)[2], (std::vector<std::string>{"", "!+300", "!-120", "!-180", "!",
                                                        app->gettext("f_dialog_gewinnverlust")}));
}

// Rate 1 is a tenth of a cent a point, rate 2 a quarter and rate 4 a whole cent; rate 9 gives the
// same tenth as rate 1. Values of 15 and 25 at rate 1 are 1.5 and 2.5 cents, and both become 2:
// rounding half up would turn the second into 3.
TEST(SkatMoneyCell, RoundsTheCentsHalfToEvenByRate) {
  struct Case {
    int32_t value;
    int rate;
    const char* text;
  } cases[] = {{5, 2, "0.01 \x80"},  {7, 2, "0.02 \x80"},   {15, 1, "0.02 \x80"},
               {25, 1, "0.02 \x80"}, {-25, 4, "-0.25 \x80"}, {10, 9, "0.01 \x80"}};
  for (const Case& c : cases) EXPECT_EQ(central::skatmoneycell(c.value, c.rate), c.text) << c.value << "/" << c.rate;
}

TEST_F(Results, GinRummyBonusRowsOnceTheMatchIsOverAndTheyCountOnce) {
  cg().gameid = central::gidromme;
  central::cgblock<central::TRommeBlock>().ginrummy = 1;
  cg().players = 2;
  bool over = false;
  central::TGameHooks hooks = central::gamehooks(central::gidromme);
  hooks.matchover = [&](const central::TGameResult&) { return over; };
  // Kind 1 gives 50 and 25 points, kind 2 gives 100 to seat 1 alone, any other kind nothing. Kinds
  // that bring no seat anything get no row, hence two bonus rows.
  hooks.bonuspoints = [](int s, int k) { return k == 1 ? (s == 1 ? 50 : 25) : k == 2 && s == 1 ? 100 : 0; };
  // The text for 0 is used as well: it is appended to the label of the totals row.
  hooks.bonustext = [](int k) { return "Bonus" + std::to_string(k); };
  central::registergame(central::gidromme, hooks);
  const central::TResultDialog& r = central::resultdialog();

  cg().gameover(result(30, 0, 0, 0), false);
  EXPECT_EQ(rowsof(r.gamelist), 3) << "header, game 1, blank: no bonus while the match runs";
  EXPECT_EQ(cg().gs.hsvalue[1], 30);

  over = true;
  // The score is now 30 + 20 = 50. With the bonuses of 50 and 100, seat 1 reaches 200; seat 2 has
  // its bonus of 25 alone.
  cg().gameover(result(20, 0, 0, 0), false);
  const Rows games = rows(r.gamelist);
  ASSERT_EQ(games.size(), 6u);
  EXPECT_EQ(games[3], (std::vector<std::string>{"", "!+50", "!+25", "+ Bonus1"}));
  // A bonus of 0 leaves its cell empty instead of showing a zero.
  EXPECT_EQ(games[4], (std::vector<std::string>{"", "!+100", "", "+ Bonus2"}));
  EXPECT_EQ(cg().gs.hsvalue[1], 50 + 150);
  EXPECT_EQ(cg().gs.hsvalue[2], 25);
  EXPECT_EQ(rows(r.totals)[2],
            (std::vector<std::string>{"", "!200", "!25", "!", app->gettext("f_dialog_gewinnverlust") + "Bonus0"}));
  // If the bonus were added to the stored value, seat 1 would climb from 200 to 350 and then to
  // 500.
  cg().scoretable(0, nullptr);
  cg().scoretable(0, nullptr);
  EXPECT_EQ(cg().gs.hsvalue[1], 200) << "the score table adds the bonus to the score, not to itself";
  EXPECT_EQ(rows(r.gamelist), games);
}

// --- the extra line and the games that fill their own sheet -----------------------------------------

// Doppelkopf's third result list names the compulsory solos owed; a game without one (Schafkopf)
// shows no extra line.
TEST_F(Results, OnlyAGameWithAThirdResultListShowsTheExtraLine) {
  // The literal is split after \xE4 because a hex escape takes in every hex digit that follows,
  // and the c of the next letters is one.
  const auto extra = [](const central::TGameResult&, std::string& t) { t = "Pflichtsolo im n\xE4" "chsten Spiel: Anna"; };
  const central::TResultDialog& r = central::resultdialog();
  // Doppelkopf comes first on purpose of order: its line is still in the dialog when Schafkopf's
  // turn comes, so the empty caption there shows that it is cleared.
  for (uint8_t game : {central::giddoppelkopf, central::gidschafkopf}) {
    cg().gameid = game;
    central::TGameHooks hooks = central::gamehooks(game);
    if (game == central::giddoppelkopf) hooks.resultlist3 = extra;
    central::registergame(game, hooks);
    cg().gameover(result(3, -1, -1, -1), false);
    const bool shown = game == central::giddoppelkopf;
    EXPECT_EQ(caption(r.extraline), shown ? "Pflichtsolo im n\xE4" "chsten Spiel: Anna" : "") << int(game);
    // The extra line makes the dialog 50 taller and moves it up by 25, so its centre stays where
    // it was. The continue button moves down by 45.
    EXPECT_EQ(app->dialog(d).y, shown ? 25 : 50) << int(game);
    EXPECT_EQ(app->dialog(d).h, shown ? 550 : 500) << int(game);
    EXPECT_EQ(app->element(d, 2).y, shown ? 485 : 440) << int(game);
    // The score table needs no result record and shows the same line.
    app->setcaption(d, r.extraline, "x");
    // The caption was just overwritten, so the right text afterwards can only come from this call.
    cg().scoretable(0, nullptr);
    EXPECT_EQ(caption(r.extraline), shown ? "Pflichtsolo im n\xE4" "chsten Spiel: Anna" : "") << int(game);
  }
}

// The progress line ("1 Spiel von 36 gespielt") stands between the totals and the continue
// button in the wide layout of every game, with or without the extra line above it, after a
// game and in the score table.
TEST_F(Results, TheResultLineNeverLiesOverTheContinueButton) {
  const central::TResultDialog& r = central::resultdialog();
  const auto extra = [](const central::TGameResult&, std::string& t) { t = "Pflichtsolo: Anna"; };
  const struct {
    uint8_t game;
    bool extraline;
  } cases[] = {{central::gidskat, false},     {central::gidhearts, false},    {central::gidschafkopf, false},
               {central::giddoppelkopf, true}, {central::giddoppelkopf, false}, {central::gidgofish, false}};
  for (const auto& c : cases) {
    cg().gameid = c.game;
    // Skat is played by three, and the list's columns follow the number of seats.
    cg().players = c.game == central::gidskat ? 3 : 4;
    central::TGameHooks hooks = central::gamehooks(c.game);
    hooks.resultlist2 = [](const central::TGameResult&, std::string& t) { t = "1 Spiel von 36 gespielt"; };
    // The hooks stay registered between cases, so the second Doppelkopf case has to clear the
    // extra line set by the first. The explicit std::function gives both branches of the condition
    // a common type.
    hooks.resultlist3 = c.extraline ? std::function<void(const central::TGameResult&, std::string&)>(extra) : nullptr;
    central::registergame(c.game, hooks);
    const std::string what = std::to_string(c.game) + (c.extraline ? " with the extra line" : "");
    // The finished game comes first, then the score table on the same dialog, so a position
    // changed by the second call is caught too.
    for (const bool table : {false, true}) {
      if (table)
        cg().scoretable(0, nullptr);
      else
        cg().gameover(result(3, -1, -1, -1), false);
      const korvex::TKVXElement& line = app->element(d, r.resultline);
      const korvex::TKVXElement& button = app->element(d, r.continuebutton);
      if (!table) {
        EXPECT_EQ(caption(r.resultline), "!1 Spiel von 36 gespielt") << what;
      }
      // The check counts 20 for the height of the line, measured from its top edge. Equal values
      // pass: the button may start right where the line ends.
      EXPECT_LE(line.y + 20, button.y) << what << (table ? " in the score table" : " after a game");
      EXPECT_GE(line.y, app->element(d, r.totals).y + 20) << what << ": under the totals";
      if (c.extraline) {
        EXPECT_GE(line.y, app->element(d, r.extraline).y + 20) << what << ": under the extra line";
      }
    }
  }
}

TEST_F(Results, SchnapsenAndJassFillTheirOwnSheet) {
  const central::TResultDialog& r = central::resultdialog();
  for (uint8_t game : {central::gidschnapsen, central::gidjass}) {
    cg().gameid = game;
    std::vector<bool> sheets;
    std::string lineatsheet;
    central::TGameHooks hooks = central::gamehooks(game);
    hooks.matchover = [](const central::TGameResult&) { return true; };
    hooks.resultlist2 = [](const central::TGameResult&, std::string& t) { t = "3 Runden gespielt"; };
    // Takes the place of the game's own sheet and records each call with its flag, which says
    // whether the match is over.
    hooks.scoretable = [&](bool over) {
      sheets.push_back(over);
      // Reads the caption at the moment the sheet is filled. That reveals the order: Jass's
      // progress line is already written by then, Schnapsen's is not.
      lineatsheet = caption(r.resultline);
    };
    central::registergame(game, hooks);
    // Clears what the game before left behind, so an empty caption in the Schnapsen pass would not
    // be confused with old text.
    app->setcaption(d, r.resultline, "");
    cg().gameover(result(1, 0, 0, 0), false);
    ASSERT_EQ(sheets, std::vector<bool>{true}) << int(game);
    EXPECT_EQ(lineatsheet, game == central::gidjass ? "3 Runden gespielt" : "") << int(game);
    EXPECT_EQ(app->element(d, 2).caption, "Ende") << "the match ends through the continue button";
    EXPECT_EQ(app->dialog(d).w, 760) << int(game);
    // Outside the end of a game the sheet gets false, although the match-over hook would answer
    // true.
    cg().scoretable(0, nullptr);
    EXPECT_EQ(sheets, (std::vector<bool>{true, false})) << int(game);
    EXPECT_EQ(caption(r.resultline), "!") << int(game);
  }
}

// A Jass match leaves its progress line in the result dialog; the Schnapsen and
// Sechsundsechzig sheets after it have no such line and show none.
TEST_F(Results, ASheetWithoutAResultLineShowsNoneLeftFromAnEarlierMatch) {
  const central::TResultDialog& r = central::resultdialog();
  // Both forms count as no text: an empty caption, and the bare prefix the score table leaves when
  // it has nothing to show.
  const auto blank = [&](int element) {
    const std::string c = caption(element);
    return c.empty() || c == "!";
  };
  jass::registergame();
  schnapsen::registergame();
  cg().gameid = central::gidjass;
  cg().players = 4;
  cg().gameover(result(95, 62, 95, 62), false);
  ASSERT_EQ(caption(r.resultline).rfind("1 Runde gespielt", 0), 0u) << caption(r.resultline);
  // Puts text into the second line as well, so that the sheets have something to clear in each of
  // the two elements.
  app->setcaption(d, r.extraline, "Zusatzzeile");
  for (const bool sechsundsechzig : {false, true}) {
    // The new state brings the game count back to 0, but the captions live in the dialog and
    // survive it, which is the situation under test. The game id and the block are filled in after
    // the reset.
    cg().gs = central::TGameState{};
    cg().gameid = central::gidschnapsen;
    cg().players = 2;
    central::cgblock<central::TSchnapsenBlock>().sechsundsechzig = sechsundsechzig ? 1 : 0;
    cg().gameover(result(3, 0, 0, 0), false);
    EXPECT_TRUE(blank(r.resultline)) << caption(r.resultline) << sechsundsechzig;
    EXPECT_TRUE(blank(r.extraline)) << caption(r.extraline) << sechsundsechzig;
    cg().scoretable(0, nullptr);
    EXPECT_TRUE(blank(r.resultline)) << "the score table: " << caption(r.resultline);
    // The next Jass match shows its line again.
    cg().gs = central::TGameState{};
    cg().gameid = central::gidjass;
    cg().players = 4;
    cg().gameover(result(95, 62, 95, 62), false);
    EXPECT_EQ(caption(r.resultline).rfind("1 Runde gespielt", 0), 0u) << caption(r.resultline);
  }
}

// --- highscore values ------------------------------------------------------------------------------

TEST_F(Results, HighscoreValuesByGame) {
  // The points are the same in every case. Mau-Mau without plus points gives seat 1 a lead of 30 -
  // (-10) = 40; seat 2 would have -40 and is held at 0.
  struct Case {
    uint8_t game;
    bool plus;
    int32_t hs1, hs2;
  } cases[] = {{central::gidmaumau, true, 30, -10},  // the score with plus points
               {central::gidmaumau, false, 40, 0},   // the lead over the next seat, never below 0
               {central::gidhearts, false, 30, -10},
               {central::gidwar, false, 30, -10},
               {central::gidschafkopf, false, 120, -40}};  // the sum of the differences
  for (const Case& c : cases) {
    // gameover adds to the running score, so without a new state the second case would start from
    // 30 and end at 60.
    cg().gs = central::TGameState{};
    cg().gameid = c.game;
    central::cgblock<central::TMaumauBlock>().pluspoints = c.plus;
    cg().gameover(result(30, -10, -10, -10), false);
    EXPECT_EQ(cg().gs.hsvalue[1], c.hs1) << int(c.game) << c.plus;
    EXPECT_EQ(cg().gs.hsvalue[2], c.hs2) << int(c.game) << c.plus;
  }
}

// --- the match result by game ------------------------------------------------------------------

TEST_F(Results, MatchResultWordingByGame) {
  const std::string und = app->gettext("f_dialog_und"), pts = app->gettext("f_dialog_punkte");
  const std::string wins = app->gettext("f_dialog_gewinnt"), win = app->gettext("f_dialog_gewinnen");

  cg().gameid = central::gidschnapsen;
  cg().players = 2;
  // The winner follows these values: seat 2 wins with 3 against 1, although the counters set below
  // are higher for seat 1.
  cg().gs.hsvalue[1] = 1, cg().gs.hsvalue[2] = 3;
  auto& bummerl = central::cgblock<central::TSchnapsenBlock>().bummerl;
  bummerl[0] = 3, bummerl[1] = 1;
  // The text contains a real zero byte. It is built as a one-character string because a zero
  // inside a plain literal would end the text there when it is appended.
  EXPECT_EQ(central::matchresulttext(cg()),
            std::string("Bert") + wins + " die Partie mit 3 Bummerl.\r" + std::string(1, '\0') +
                "\rAnna: 3 Bummerl\rBert: 1 Bummerl");

  cg().gameid = central::gidjass;
  cg().players = 4;
  central::cgblock<central::TJassBlock>().targetpoints = 1000;
  // The partners' values differ, 1020 and 1000. The team's line shows 1020, and both names appear
  // among the winners.
  cg().gs.hsvalue[1] = 1020, cg().gs.hsvalue[2] = 800, cg().gs.hsvalue[3] = 1000, cg().gs.hsvalue[4] = 800;
  EXPECT_EQ(central::matchresulttext(cg()),
            "Anna" + und + "Cleo haben zuerst 1000 Punkte erreicht und gewinnen die Partie.\r\rGesamtpunkte: \rAnna" +
                und + "Cleo: 1020" + pts + "\rBert" + und + "Dora: 800" + pts)
      << "the winner's partner wins with him even when their values differ";

  cg().gameid = central::gidhearts;
  for (int s = 1; s <= 4; ++s) cg().gs.hsvalue[s] = 0;
  EXPECT_EQ(central::matchresulttext(cg()).rfind("Anna, Bert, Cleo" + und + "Dora" + win, 0), 0u)
      << "Hearts: all at 0, seat 1 wins and the others with it";

  // The highscore values are still 0 from the Hearts step, so the winner here must come from the
  // scores: -5 is the highest of the four.
  cg().gameid = central::gidromme;
  cg().gs.score[1] = -50, cg().gs.score[2] = -5, cg().gs.score[3] = -80, cg().gs.score[4] = -20;
  EXPECT_EQ(central::matchresulttext(cg()).rfind("Bert" + wins + app->gettext("f_dialog_spielpunkte", "-5"), 0), 0u)
      << "penalty points: the score nearest 0 wins";
}

TEST_F(Results, MatchResultOfPokerAndBlackjackNamesTheLevelOrTheMissingList) {
  int strength = 1;
  central::TGameHooks hooks = central::gamehooks(central::gidpoker);
  // Both games share this hook and the local it refers to, so one assignment changes the playing
  // strength for both.
  hooks.minaistrength = [&] { return strength; };
  central::registergame(central::gidpoker, hooks);
  central::TGameHooks bank = central::gamehooks(central::gidblackjack);
  bank.minaistrength = hooks.minaistrength;
  central::registergame(central::gidblackjack, bank);
  for (int game : {central::gidpoker, central::gidblackjack})
    central::gamerecord(game).moneytext = [](int32_t v, int) { return "$" + std::to_string(v); };
  cg().gameid = central::gidpoker;
  // With five seats the text ends on the note about the highscore list; with six, at the same
  // strength, it ends on the level instead.
  cg().players = 5;
  const std::string na = "\r\r" + app->gettext("f_dialog_highscoreliste_na");
  std::string t = central::matchresulttext(cg());
  // Compares the end of the text by cutting off as many characters as the expected ending has.
  EXPECT_EQ(t.substr(t.size() - na.size()), na);
  cg().players = 6;
  // SetUp names four seats, so the two further ones need names before the text lists them.
  cg().name[5] = "Emil", cg().name[6] = "Finn";
  const std::string level = "\r\r" + app->gettext("*Schwierigkeit") + ": " + app->gettext("*Anf\xE4nger");
  t = central::matchresulttext(cg());
  EXPECT_EQ(t.substr(t.size() - level.size()), level);

  cg().gameid = central::gidblackjack;
  cg().players = 3;
  // Strength 3 is named with the word for a professional, where strength 1 above gave the
  // beginner's.
  strength = 3;
  // The Blackjack text speaks of seat 1 alone: its chips, through the money hook as $420, and the
  // place stored in ownplace. No ranking is worked out here.
  central::cgblock<central::TChipSeats>().seat[1].chips = 420;
  central::cgblock<central::TChipSeats>().ownplace = 2;
  EXPECT_EQ(central::matchresulttext(cg()), app->gettext("f_blackjack_result", "$420", cg().placeword(2)) + "\r\r" +
                                              app->gettext("*Schwierigkeit") + ": " + app->gettext("*Profi"));
}

// --- a restored Poker hand and the network branch ---------------------------------------------------

TEST_F(Results, ARestoredPokerHandClearsTheLogCountsTheSeriesAndDealsOn) {
  cg().gameid = central::gidpoker;
  std::vector<std::string> log;
  int rounds = 0;
  central::TGameHooks hooks = central::gamehooks(central::gidpoker);
  // A null pointer is the request to clear the log; it is recorded under a name of its own to tell
  // it from an empty line.
  hooks.logline = [&](const std::string* t) { log.push_back(t ? *t : "<clear>"); };
  hooks.seriesround = [&] { ++rounds; };
  central::registergame(central::gidpoker, hooks);
  central::TGameResult again = result(1, 0, 0, 0);
  again.restored = 1;
  cg().gameover(again, true);
  EXPECT_EQ(log, std::vector<std::string>{"<clear>"});
  EXPECT_EQ(rounds, 1);
  EXPECT_EQ(nextgames, 1);
  // A fresh Poker hand shows one message box, as the ranking test checks; a restored one goes
  // straight on to the next game.
  EXPECT_EQ(boxes, 0);
  EXPECT_EQ(cg().gs.gamecount, 0);
}

// The result dialog of the base fixture plus a network message dialog, a fake network port and the
// online rules. It shows what gameover does differently in a network game: which dialog opens,
// when the turn timer runs, and when the next game is dealt.
class NetResults : public Results {
 protected:
  // The setters record what gameover reports, and the getters answer from fields a test may change
  // first. autocont works both ways, so a test can see gameover switch it on. The timer counts
  // come from the base class.
  class Net : public turntest::FakeNet {
   public:
    int ownstate = 0, statuses = 0;
    bool matchover = false, autocont = false, hasended = false, netplayers = false, seat1takenover = false;
    // Dialog numbers, 0 until they are set; md is filled in by SetUp, chat by the one test that
    // has a chat panel.
    int md = 0, chat = 0;
    void setownstate(int s) override { ownstate = s; }
    void sendstatus(int) override { ++statuses; }
    void setmatchover(bool o) override { matchover = o; }
    bool autocontinue() override { return autocont; }
    void setautocontinue(bool on) override { autocont = on; }
    bool ended() override { return hasended; }
    bool isseattakenover(int seat) override { return seat == 1 && seat1takenover; }
    bool anynetplayer() override { return netplayers; }
    int messagedialog() override { return md; }
    int messagetext() override { return 2; }
    int chatdialog() override { return chat; }
  };

  void SetUp() override {
    Results::SetUp();
    // Once this number is set, the application hook of the base fixture starts to close this
    // dialog and to count its button.
    netdialog = app->createdialog(370, 300, 420, 150, 0, "Netz", 0, 0, "", 1.0f);
    // The base SetUp left the result dialog selected. Without this line the labels and the button
    // would land there, and the message text would not be element 2 nor the button element 3.
    app->selectdialog(netdialog);
    while (app->dialog(netdialog).count < 2) app->addelementdefault(korvex::et_label, 0, 0, "");
    app->addelement(korvex::et_button, 125, 100, "OK", -1, -1, 0, 1);
    // The port belongs to the global from here on, which is why the tests reach it through net()
    // and keep no pointer of their own.
    central::netport() = std::make_unique<Net>();
    online.host = true;
    central::install(&online);
    net().md = netdialog;
    central::TGameHooks hooks = central::gamehooks(central::gidschafkopf);
    hooks.matchover = [this](const central::TGameResult&) { return over; };
    hooks.resultlist1 = [](const central::TGameResult&, std::string& t) { t = "Anna gewinnt das Spiel"; };
    central::registergame(central::gidschafkopf, hooks);
    // Replaces the base fixture's counter with one that also leaves the result phase, as a real
    // deal would. gameover looks at the phase afterwards to decide about the turn timer.
    central::resultdialog().nextgame = [this] {
      ++nextgames;
      cg().gs.phase = 0;
    };
  }
  // The cast holds because SetUp has put a Net into the port; a test that installs another kind of
  // port must not use it.
  Net& net() { return static_cast<Net&>(*central::netport()); }
  bool over = false;
  // A member and not a local of SetUp: install gets its address, so it has to live as long as the
  // test.
  testsupport::Net online;  // installed by SetUp
};

// The base case: no automatic continue and no other network player, so the message waits for the
// button and no further game is asked for.
TEST_F(NetResults, TheResultGoesToTheNetworkMessageNotToAMessageBox) {
  cg().gameover(result(3, -1, -1, -1), false);
  EXPECT_EQ(boxes, 0);
  EXPECT_EQ(net().ownstate, 3);
  EXPECT_EQ(net().statuses, 2);
  EXPECT_EQ(app->element(netdialog, 3).caption, app->gettext("f_weiter2"));
  EXPECT_EQ(app->getcaption(netdialog, 2, false), "Anna gewinnt das Spiel");
  EXPECT_TRUE(app->dialog(netdialog).visible);
  EXPECT_FALSE(app->dialog(d).visible) << "a network game opens no result dialog here";
  EXPECT_EQ(net().timerstarts, 2) << "the turn timer starts, and again for the next game";
  EXPECT_EQ(net().timerstops, 1);
  EXPECT_FALSE(net().autocont);
  EXPECT_EQ(nextgames, 0);
}

TEST_F(NetResults, AutoContinuePressesTheButtonAndATakenOverSeatKeepsItOn) {
  // With the automatic continue on, the button is pressed through the application hook, which
  // raises netbuttons, and the dialog keeps the text it had.
  net().autocont = true;
  cg().gameover(result(3, -1, -1, -1), false);
  EXPECT_EQ(netbuttons, 1);
  EXPECT_NE(app->getcaption(netdialog, 2, false), "Anna gewinnt das Spiel") << "the message is not shown";

  net().autocont = false;
  // This time the message appears as usual, so netbuttons stays at 1. The seat that was taken over
  // takes effect afterwards, by switching the automatic continue on for the results to come.
  net().seat1takenover = true;
  cg().gameover(result(3, -1, -1, -1), false);
  EXPECT_EQ(netbuttons, 1);
  EXPECT_TRUE(net().autocont) << "from now on the message passes at once";
}

TEST_F(NetResults, WithNetworkPlayersTheNextGameFollowsTheMessage) {
  net().netplayers = true;
  cg().gameover(result(3, -1, -1, -1), false);
  EXPECT_EQ(nextgames, 1);
  EXPECT_EQ(central::screenmode(), 1);
  // The timer starts once for the message. The second start seen in the base case is left out
  // because nextgame has already set the phase to 0.
  EXPECT_EQ(net().timerstarts, 1) << "the dealt game has left the result phase";

  // The same call once more with the match over: the counter of dealt games must stay at 1, and
  // the port has to be told.
  over = true;
  cg().gameover(result(3, -1, -1, -1), false);
  EXPECT_EQ(nextgames, 1) << "no game after the match";
  EXPECT_TRUE(net().matchover);
  EXPECT_EQ(app->element(d, 2).caption, "Ende");
}

TEST_F(NetResults, TheChatPanelReturnsToTheNetworkMessage) {
  const int chat = app->createdialog(0, 0, 200, 100, 0, "Chat", 0, 0, "", 1.0f);
  app->dialog(chat).visible = 1;
  // The open chat panel starts as a child of the result dialog, which a network game does not
  // show, so gameover has to attach it to the message dialog.
  app->dialog(chat).parent = int16_t(d);
  net().chat = chat;
  cg().gameover(result(3, -1, -1, -1), false);
  EXPECT_EQ(app->dialog(chat).parent, netdialog);
}

}  // namespace
