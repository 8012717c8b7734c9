// Schafkopf options read from the option dialog, the limits of a match with the result list
// line and the match-over test, the set-up of a new game, and a whole match played headless
// to its game limit.
#include <optional>
#include <memory>
#include <optional>
#include <set>

#include "core/results.h"
#include "framework/korvex.h"
#include "framework/ui.h"
#include "tests/core/turntest.h"
#include "tests/games/schafkopfflow.h"
#include "tests/support/outsidefakes.h"

namespace {

using namespace shktest;
using central::cg;

// The tests set the dialog's elements, call shk::readoptions() and then look at the options in the
// game's block. The element ids lie in the global shk::optionelements(), so SetUp fills them in
// and TearDown has to clear them.
class Options : public Table {
 protected:
  void SetUp() override {
    Table::SetUp();
    korvex::reset_for_test();
    app = std::make_unique<korvex::TKVXApplication>();
    app->loadfragments();
    // The link is a bare pointer while the fixture owns the application, so TearDown sets it back
    // to null.
    central::links().app = app.get();

    // The option dialog as the main window builds it: the game list hangs on the check box
    // that makes the number of games count.
    d = app->createdialog(10, 10, 600, 500, 0, "Schafkopf", 0, 0, "", 1.0f);
    // addelement() is given no dialog, so this one has to be selected before the first element is
    // added.
    app->selectdialog(d);
    shk::TOptionElements& e = shk::optionelements();
    limitbox = app->addelement(korvex::et_checkbox, 10, 10, "Anzahl Spiele", 20, 20, 0, 1.0f);
    e.games = list({"1 Spiel", "12 Spiele", "1000 Spiele", "Keine Grenze"});
    app->attachchild(limitbox, e.games);
    e.points = list({"3 Punkte", "20 Punkte", "Keine Grenze"});
    e.dealer = list({"Zufall", "Spieler 1", "Spieler 2", "Spieler 3", "Spieler 4"});
    e.money = list({"Ohne Geld", "1 Cent / Punkt", "2 Cent / Punkt", "5 Cent / Punkt", "10 Cent / Punkt",
                    "20 Cent / Punkt", "50 Cent / Punkt"});
    // The loop goes over the addresses of the id fields, so each new box's id lands straight in
    // the global element record. The labels can stay empty because the tests address the boxes by
    // id.
    for (int32_t* box : {&e.tout, &e.farbgeier, &e.farbwenz, &e.bettel, &e.sie, &e.kontra, &e.re, &e.ramsch,
                         &e.ownace, &e.laufende, &e.shortdeck})
      *box = app->addelement(korvex::et_checkbox, 10, 10, "", 20, 20, 0, 1.0f);
    e.gamevalue = list({"2 Punkte", "4 Punkte", "5 Punkte"});
    dialogs.emplace();
    dialogs->game = central::gidschafkopf;
    dialogs->gamedialog = d;
  }
  // The dialogs go first, then the global ids and the application link. The application itself
  // lives until the fixture is destroyed, after this method, so nothing global may point to it by
  // then.
  void TearDown() override {
    dialogs.reset();
    shk::optionelements() = {};
    central::links().app = nullptr;
    korvex::reset_for_test();
    Table::TearDown();
  }

  // Positions count from 1, and each list starts on its first entry. Position 0 stands for no
  // choice, which the money test uses.
  int list(std::initializer_list<const char*> items) {
    const int e = app->addelement(korvex::et_selector, 10, 10, "", 100, 20, 0, 1.0f);
    for (const char* item : items) app->addstring(e, item, 0);
    app->settopindex(d, e, 1);
    return e;
  }
  void choose(int element, int position) { app->settopindex(d, element, position); }
  void check(int element, bool on) { app->setchecked(d, element, on ? 1 : 0); }
  static const shk::TOptions& options() { return block().options; }

  // The result passed in is empty: the line is made from the games and scores in gs() and from the
  // limits in the options.
  std::string resultline() {
    std::string t;
    shk::resultlist2(central::TGameResult{}, t);
    return t;
  }

  std::unique_ptr<korvex::TKVXApplication> app;
  std::optional<testsupport::Dialogs> dialogs;
  int d = 0;
  int limitbox = 0;
};

// The player counts start at a wrong 6 to show that reading the options sets both to 4. The chosen
// entries differ from the first one, so an element that is not read shows up.
TEST_F(Options, EveryElementIsReadIntoItsOption) {
  const shk::TOptionElements& e = shk::optionelements();
  glu::playercount() = 6;
  cg().players = 6;
  check(limitbox, true);
  choose(e.games, 2);
  choose(e.dealer, 3);
  choose(e.money, 4);
  for (int box : {e.tout, e.sie, e.re, e.ownace, e.laufende, e.shortdeck}) check(box, true);
  choose(e.gamevalue, 3);

  shk::readoptions();
  EXPECT_EQ(glu::playercount(), 4);
  EXPECT_EQ(cg().players, 4);
  EXPECT_EQ(options().gamelimit, 12);
  // The points list still stands on "3 Punkte", but the checked limit box makes the games count,
  // so the point limit is stored as 0.
  EXPECT_EQ(options().pointlimit, 0);
  // The position is stored as it is: 3 is the entry "Spieler 2", because "Zufall" takes position
  // 1.
  EXPECT_EQ(options().firstdealer, 3);
  EXPECT_EQ(options().moneypos, 4);
  EXPECT_EQ(options().centsperpoint, 5);
  EXPECT_EQ(options().tout, 1);
  EXPECT_EQ(options().farbgeier, 0);
  EXPECT_EQ(options().farbwenz, 0);
  EXPECT_EQ(options().bettel, 0);
  EXPECT_EQ(options().sie, 1);
  EXPECT_EQ(options().kontra, 0);
  EXPECT_EQ(options().re, 1);
  EXPECT_EQ(options().ramsch, 0);
  EXPECT_EQ(options().ownace, 1);
  EXPECT_EQ(options().laufende, 1);
  // The entry "5 Punkte" gives 5 and the short deck adds 100 to the same field. Further down, with
  // the box cleared, "2 Punkte" gives a plain 2.
  EXPECT_EQ(options().gamevalue, 105);  // the short deck
  EXPECT_EQ(shk::decksize(), 24);

  // Everything the other way round.
  for (int box : {e.tout, e.sie, e.re, e.ownace, e.laufende, e.shortdeck}) check(box, false);
  for (int box : {e.farbgeier, e.farbwenz, e.bettel, e.kontra, e.ramsch}) check(box, true);
  choose(e.gamevalue, 1);
  shk::readoptions();
  // Both sums together cover the ten flags: the five that were on must now be 0 and the five that
  // were off must be 1.
  EXPECT_EQ(options().tout + options().sie + options().re + options().ownace + options().laufende, 0);
  EXPECT_EQ(options().farbgeier + options().farbwenz + options().bettel + options().kontra + options().ramsch, 5);
  EXPECT_EQ(options().gamevalue, 2);
}

// The check box decides which list is read, and the other limit is stored as none: 99999 for
// games, 0 for points. In the third case both lists stand on position 2, but only the 20 points
// count. "Keine Grenze" is stored as 99999 here, although parselimit() turns the same text into
// 10000.
TEST_F(Options, OnlyOneLimitCountsAndKeineGrenzeIsNoLimit) {
  struct Case {
    int games, points;
    bool gamescount;
    int32_t gamelimit, pointlimit;
    const char* line;  // the result list's line after 7 games, the best seat at 9 points
  } cases[] = {
      {2, 2, true, 12, 0, "Spiel 7 von 12"},
      {3, 1, true, 1000, 0, "Spiel 7 von 1000"},
      {2, 2, false, 99999, 20, "Bester Punktestand: 9 von 20 Punkten"},
      {4, 2, true, 99999, 0, "7 Spiele gespielt"},
      {4, 3, false, 99999, 0, "7 Spiele gespielt"},
  };
  gs().gamecount = 7;
  // The best score belongs to seat 3, so a line that only looked at seat 1 would not show 9.
  gs().score[3] = 9;
  gs().score[1] = -9;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    check(limitbox, c.gamescount);
    choose(shk::optionelements().games, c.games);
    choose(shk::optionelements().points, c.points);
    shk::readoptions();
    EXPECT_EQ(options().gamelimit, c.gamelimit);
    EXPECT_EQ(options().pointlimit, c.pointlimit);
    EXPECT_EQ(resultline(), c.line);
  }
}

TEST_F(Options, MoneyListGivesTheCentsPerPoint) {
  const int cents[] = {0, 1, 2, 5, 10, 20, 50};
  for (int position = 1; position <= 7; ++position) {
    choose(shk::optionelements().money, position);
    shk::readoptions();
    EXPECT_EQ(options().moneypos, position);
    EXPECT_EQ(options().centsperpoint, cents[position - 1]) << position;
  }
  // No choice leaves the cents as they were.
  choose(shk::optionelements().money, 0);
  shk::readoptions();
  EXPECT_EQ(options().moneypos, 0);
  // The 50 is left from position 7, the last round of the loop above, so this check depends on
  // running after it.
  EXPECT_EQ(options().centsperpoint, 50);
}

TEST_F(Options, NothingIsReadInANetworkGameOrWithoutTheDialog) {
  check(limitbox, true);
  choose(shk::optionelements().games, 2);
  // The 3 is a marker: reading the dialog would replace it with the 12 of the chosen entry.
  block().options.gamelimit = 3;

  central::netport() = std::make_unique<turntest::FakeNet>();
  std::optional<testsupport::Net> online;
  // Even the host of a network game must not take its options from the dialog here.
  online.emplace().host = true;
  glu::playercount() = 6;
  shk::readoptions();
  EXPECT_EQ(options().gamelimit, 3);
  EXPECT_EQ(glu::playercount(), 6);
  // Both network fakes have to go before the second half, which checks an offline game whose
  // dialog is missing.
  central::netport().reset();
  online.reset();

  dialogs->gamedialog = 0;
  shk::readoptions();
  EXPECT_EQ(options().gamelimit, 3);
  // Without a dialog the options stay as they are, but the player count is still set to 4, unlike
  // in the network game above.
  EXPECT_EQ(glu::playercount(), 4);
}

// There are two fallbacks: 99999 for a text without a blank, and 10000 when the part before the
// last blank is not wholly a number. A number too large for 32 bits, such as 99999999999, also
// gives 10000.
TEST_F(Options, LimitTextsParseToTheNumberBeforeTheLastBlank) {
  struct Case {
    const char* text;
    int32_t value;
  } cases[] = {
      {"12 Spiele", 12}, {"1 Spiel", 1},   {"1000 Spiele", 1000}, {"5 Punkte", 5},
      {"Keine Grenze", 10000},  // not a number
      {"Zufall", 99999}, {"", 99999},  // no blank
      {"12a Spiele", 10000}, {"99999999999 Spiele", 10000}, {" Spiele", 10000},
      {"1 Cent / Punkt", 10000},  // the part before the last blank is "1 Cent /"
  };
  for (const auto& c : cases) EXPECT_EQ(shk::parselimit(c.text), c.value) << c.text;
}

// Reaching a limit exactly ends the match: 12 games of 12, or 20 points of 20. A point limit of 0
// is switched off, so 50 points in the first case end nothing.
TEST_F(Options, MatchIsOverAtTheGameLimitOrWhenASeatReachesThePointLimit) {
  struct Case {
    int32_t gamelimit, pointlimit;
    int games, best;
    bool over;
  } cases[] = {
      {12, 0, 11, 50, false}, {12, 0, 12, 0, true},   {99999, 20, 40, 19, false}, {99999, 20, 3, 20, true},
      {99999, 0, 500, 900, false},
      {10000, 0, 10000, 0, false},  // an older saved "Keine Grenze"
      {0, 0, 1, 0, false},          // no limit read at all
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.gamelimit) + "/" + std::to_string(c.pointlimit) + " " + std::to_string(c.games));
    block().options.gamelimit = c.gamelimit;
    block().options.pointlimit = c.pointlimit;
    gs().gamecount = c.games;
    gs().score[1] = -c.best;
    // Seat 4 holds the best score and seat 1 the negative one, so the test must look at more than
    // the first seat.
    gs().score[4] = c.best;
    EXPECT_EQ(shk::matchover(central::TGameResult{}), c.over);
  }
  // The old "Keine Grenze" is shown as no limit in the result list as well.
  block().options.gamelimit = 10000;
  gs().gamecount = 1;
  EXPECT_EQ(resultline(), "1 Spiel gespielt");
}

// --- the set-up of a game ----------------------------------------------------------------------

class NewGame : public Table {
 protected:
  // The game value 4 also means the full deck of 32 cards; the short-deck test replaces it with
  // 105.
  void SetUp() override {
    Table::SetUp();
    shk::registergame();
    block().options.gamevalue = 4;
  }
  // A game left in the middle: the contract, the auction, the doubling, the marks, an
  // open question and cards everywhere.
  static void midgame() {
    // The contract has to be set first, because bestbid is copied from it below. The fields after
    // it get values that differ from a fresh game's, so one that newgame() forgets is noticed.
    play(shk::kSauspiel, typen::sSpades, 2);
    central::TSchafkopfBlock& b = block();
    b.biddercount = 2;
    b.firstbidder = 2;
    b.secondbidder = 3;
    b.auctiondeclarer = 2;
    b.bestbid = b.contract;
    b.choicecount = 1;
    b.nosauspiel = 7;
    b.doubling = 2;
    b.ownace = 1;
    b.calledacefallen = 1;
    b.calledsuitmark = 77;
    b.declarercalled = 7;
    b.question = shk::qCard;
    b.answerdue = 1;
    b.tricknumber = 3;
    trick("Ac#1 Tc#2");
    // Entry 0 is filled as well, since the checks after newgame() run over 0 to 4.
    for (int seat = 0; seat <= 4; ++seat) {
      b.bids[seat].answered = 1;
      b.bids[seat].estimate[1] = 40;
      b.bids[seat].aibytes[0] = 1;
    }
    // Event 5 makes seat 3 known as a Re player, so the party table has something to lose.
    shk::partyevent(5, 3);
    // Two cards go on every stack, the talon included. If newgame() added the deck without
    // emptying stack 11 first, it would hold 34 cards instead of 32.
    for (int s = 1; s <= 17; ++s) give(s, "7c 8c");
  }
};

TEST_F(NewGame, NewMatchClearsTheGameAndTheMatchAndDealsFromTheChosenSeat) {
  midgame();
  block().options.firstdealer = 4;  // "Spieler 3"
  gs().gamecount = 7;
  gs().matchstat[1] = 3;
  gs().seatstat[2] = 1;

  shk::newgame(true);
  const central::TSchafkopfBlock& b = block();
  // The dealer is the option's position less one: 4 gives seat 3.
  EXPECT_EQ(gs().dealer, 3);
  EXPECT_EQ(gs().akspieler, 3);
  // The game count and the statistics are cleared only because newgame() was called with true; the
  // next test shows that false keeps them.
  EXPECT_EQ(gs().gamecount, 0);
  EXPECT_EQ(gs().matchstat[1], 0);
  EXPECT_EQ(gs().seatstat[2], 0);
  EXPECT_EQ(b.contract.kind, shk::kNone);
  EXPECT_EQ(b.bestbid.kind, shk::kNone);
  EXPECT_EQ(b.biddercount + b.firstbidder + b.secondbidder + b.choicecount + b.nosauspiel, 0);
  EXPECT_EQ(b.doubling + b.ownace + b.calledacefallen + b.calledsuitmark + b.declarercalled + b.loneseat, 0);
  EXPECT_EQ(b.question + b.answerdue, 0);
  // Tricks are numbered from 1, so a fresh game does not start at 0.
  EXPECT_EQ(b.tricknumber, 1);
  EXPECT_EQ(b.trick.anz, 0);
  for (int seat = 0; seat <= 4; ++seat) {
    EXPECT_EQ(b.bids[seat].answered, 0);
    EXPECT_EQ(b.bids[seat].estimate[1], 0);
    EXPECT_EQ(b.bids[seat].aibytes[0], 0);
  }
  for (int v = 0; v <= 4; ++v)
    for (int p = 1; p <= 4; ++p) EXPECT_EQ(shk::partyentry(p, v), shk::pUnknown);
  // Empty hands and piles, a fresh deck on the talon, no last trick.
  for (int s = 1; s <= 10; ++s) EXPECT_EQ(glu::stacks()[s].anz, 0) << s;
  EXPECT_EQ(glu::stacks()[17].anz, 0);
  THand deck = stackcards(11);
  EXPECT_EQ(deck.anz, 32);
  // Taking the talon's cards out of a complete deck must leave nothing. Together with the count of
  // 32 this shows that each card is there exactly once.
  THand all;
  shk::deckcards(all);
  skat_1::removeeachof(all, deck);
  EXPECT_EQ(all.anz, 0);
  // No contract: Ober, Unter and hearts are trumps.
  EXPECT_TRUE(shk::istrump(C("7h")));
  EXPECT_FALSE(shk::istrump(C("Ac")));
}

TEST_F(NewGame, NextGameKeepsTheMatchAndMovesTheDealOn) {
  block().options.firstdealer = 2;
  shk::newgame(true);
  EXPECT_EQ(gs().dealer, 1);
  // These are set after newgame(true), which would have cleared them.
  gs().gamecount = 5;
  gs().matchstat[4] = 2;
  // The deal moves on by one seat and goes from 4 back to 1. The first-dealer option still says
  // seat 1 but has no say after the first game.
  for (int expected : {2, 3, 4, 1}) {
    midgame();
    shk::newgame(false);
    EXPECT_EQ(gs().dealer, expected);
    EXPECT_EQ(gs().akspieler, expected);
    EXPECT_EQ(block().contract.kind, shk::kNone);
    EXPECT_EQ(glu::stacks()[11].anz, 32);
  }
  EXPECT_EQ(gs().gamecount, 5);
  EXPECT_EQ(gs().matchstat[4], 2);
}

TEST_F(NewGame, RandomDealerComesFromEverySeat) {
  // "Zufall", and a first-dealer option never read, both deal from a random seat.
  for (const int option : {1, 0}) {
    SCOPED_TRACE(option);
    block().options.firstdealer = option;
    std::set<int> dealers;
    // With four equally likely seats, the chance that 60 deals miss one of them is about 4 *
    // 0.75^60, roughly one in eight million, so the size check below practically never fails by
    // luck.
    for (int i = 0; i < 60; ++i) {
      shk::newgame(true);
      ASSERT_GE(gs().dealer, 1);
      ASSERT_LE(gs().dealer, 4);
      dealers.insert(gs().dealer);
    }
    EXPECT_EQ(dealers.size(), 4u);
  }
}

TEST_F(NewGame, ShortDeckGoesOnTheTalon) {
  block().options.gamevalue = 105;
  shk::newgame(true);
  EXPECT_EQ(glu::stacks()[11].anz, 24);
}

// --- a whole match -----------------------------------------------------------------------------

class Match : public shkflow::Flow {};

TEST_F(Match, PlaysToItsGameLimitWithTheDealMovingOn) {
  block().options.gamelimit = 3;
  block().options.ramsch = 1;
  block().options.firstdealer = 3;  // seat 2 deals first
  script[shk::qBid] = {shk::aPlay};  // in the first game the seat after the dealer plays
  // The flag runs opposite to that of shk::newgame(): false begins the match here, and true goes
  // on to its next game.
  auto start = [](bool next) {
    // As the result dialog's "Weiter" does.
    cg().setmenubutton(1);
    cg().newgame(central::gidschafkopf, next);
    cg().seat[1].kind = 1;  // the script answers for seat 1 as well
  };
  start(false);
  std::vector<int> dealers;
  // Five rounds are more than the limit of 3, so a match that fails to end is caught by the checks
  // below instead of running on forever.
  for (int game = 1; game <= 5; ++game) {
    SCOPED_TRACE(game);
    dealers.push_back(gs().dealer);
    ASSERT_TRUE(finish());
    EXPECT_EQ(gs().gamecount, game);
    // What one side wins the other pays, so the four scores add up to 0 after every game.
    EXPECT_EQ(gs().score[1] + gs().score[2] + gs().score[3] + gs().score[4], 0);
    EXPECT_FALSE(cg().historytext(game).empty());
    // Leaving before start(true) keeps the finished match's state for the checks after the loop.
    if (gs().matchover) break;
    start(true);
  }
  EXPECT_EQ(gs().gamecount, 3);
  EXPECT_EQ(gs().matchover, 1);
  EXPECT_EQ(dealers, (std::vector<int>{2, 3, 4}));
  // The first game was played by seat 3, the others nobody wanted: Ramsch.
  EXPECT_EQ(questions({shk::qChoice}), "92@3");
  // The fourth counter takes games without a declarer, here the second and third. The first game
  // had one and is not counted in it.
  EXPECT_EQ(gs().matchstat[4], 2);
  // rfind() with position 0 can match only at the start, so this tests that the text begins with
  // "Ramsch ".
  EXPECT_EQ(cg().historytext(2).rfind("Ramsch ", 0), 0u) << cg().historytext(2);
  EXPECT_EQ(cg().historytext(3).rfind("Ramsch ", 0), 0u) << cg().historytext(3);
}

}  // namespace
