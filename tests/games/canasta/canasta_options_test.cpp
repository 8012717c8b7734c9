// Canasta's options: the numbers of the rows, the cards dealt, the dialog kept consistent,
// the page read at a new match, the deck and the sort order.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/helpcontainer.h"
#include "games/canasta/canasta_menu.h"
#include "games/canasta/canasta_optionpage.h"
#include "games/canasta/canasta_options.h"
#include "tests/games/canasta/canastatest.h"
#include "tests/support/optionpagehost.h"

namespace {

using canasta::block;
using canasta::TOptionRow;
using canasta::TOptionState;
using canastatest::Table;
using central::cg;

// A text gives the digits it starts with and the rest is ignored, so "2 Sätze (104+4)" yields 2.
// Without a digit at the very start the result is 99999: that covers the empty text, "x12" and
// "Keine Grenze" alike.
TEST(CanastaNumbers, LeadingNumber) {
  const std::vector<std::pair<std::string, int>> cases = {
      {"12 Runden", 12},  {"1 Runde", 1},     {"Keine Grenze", 99999}, {"5000 Punkte", 5000},
      {"800", 800},       {"", 99999},        {"x12", 99999},          {"2 Sätze (104+4)", 2},
      {"16 Karten", 16},  {"10 Punkte x", 10}};
  for (const auto& [text, value] : cases) EXPECT_EQ(canasta::leadingnumber(text), value) << text;
}

using Options = Table;

TEST_F(Options, DefaultDeal) {
  // A start of 0 leaves the number to the rules: with two packs 15, 13 and 11 cards for two, three
  // and four players, but 13 for four players with one or three packs or in the tutorial. Any
  // other start wins over all of this, so the last case deals 16 even in the tutorial.
  struct Case {
    int players, packs, start;
    bool tutorial;
    int cards;
  };
  const std::vector<Case> cases = {
      {2, 2, 0, false, 15}, {3, 2, 0, false, 13}, {4, 2, 0, false, 11}, {6, 2, 0, false, 11},
      {4, 3, 0, false, 13}, {4, 1, 0, false, 13}, {4, 2, 0, true, 13},  {2, 2, 9, false, 9},
      {4, 2, 16, true, 16},
  };
  for (const Case& c : cases) {
    fresh(c.players);
    block().packs = c.packs;
    block().startcards = c.start;
    cg().gs.tutorial = c.tutorial ? 1 : 0;
    EXPECT_EQ(canasta::defaultdeal(), c.cards) << c.players << " players, " << c.packs << " packs, start " << c.start;
  }
}

TEST(CanastaRows, PacksAndTheTeamBoxFollowThePlayers) {
  // Three packs stay for four, five and six players and drop to two for fewer; a single pack is
  // raised to two. A running match locks the team box without clearing the choice.
  struct Case {
    int players, packs;
    bool running;
    int packsafter;
    bool teamenabled;
  };
  const std::vector<Case> cases = {
      {3, 3, false, 2, false}, {4, 1, false, 2, true},  {4, 3, false, 3, true}, {6, 1, false, 2, true},
      {5, 3, false, 3, false}, {2, 3, false, 2, false}, {4, 2, true, 2, false}, {6, 3, true, 3, false},
  };
  for (const Case& c : cases) {
    TOptionState s;
    s.players = c.players;
    s.packs = c.packs;
    // The box starts ticked, so a player count without teams has to clear it and not merely
    // disable it.
    s.team = true;
    s.running = c.running;
    canasta::fitoptions(s, TOptionRow::seats, false);
    EXPECT_EQ(s.packs, c.packsafter) << c.players << " players";
    EXPECT_EQ(s.teamenabled, c.teamenabled) << c.players << " players";
    EXPECT_EQ(s.team, c.players == 4 || c.players == 6) << c.players << " players";
    EXPECT_TRUE(s.wildbonusfixed);
  }
  // A first dealer beyond the player count moves on, wrapping to "Zufall".
  TOptionState s;
  s.players = 3;
  s.firstdealer = 6;  // seat 5
  // With three players, row 1 is "Zufall" and rows 2 to 4 are seats 1 to 3. From the invalid 6 the
  // flag decides where the choice lands: true gives 4, the last seat; false gives 1.
  canasta::fitoptions(s, TOptionRow::dealer, true);
  EXPECT_EQ(s.firstdealer, 4);
  s.firstdealer = 6;
  canasta::fitoptions(s, TOptionRow::dealer, false);
  EXPECT_EQ(s.firstdealer, 1);
}

class OptionPage : public Table {
 protected:
  void SetUp() override {
    Table::SetUp();
    host = std::make_unique<testsupport::OptionPageHost>(central::gidcanasta, "Canasta", canasta::optionpage);
  }
  void TearDown() override {
    // The page goes before its element numbers are cleared. Those are shared state reached through
    // optionelements(), and would otherwise still name elements of a dialog that is gone.
    host.reset();
    canasta::optionelements() = {};
    Table::TearDown();
  }
  std::unique_ptr<testsupport::OptionPageHost> host;
};

TEST_F(OptionPage, ThePresetReadsAsTheDefaultRules) {
  const canasta::TOptionElements& e = canasta::optionelements();
  // The elements keep the dialog's numbering (the dealer list is element 6 of the program's
  // dialog): the page's layout puts 46..61, the scoring pairs, on the third page.
  EXPECT_EQ(e.packs - e.dealer, 16 - 6);
  // Only distances from the dealer list are compared, so the numbers the test host hands out may
  // start anywhere.
  EXPECT_EQ(e.team - e.dealer, 40 - 6);
  EXPECT_EQ(e.redpositive - e.dealer, 45 - 6);
  EXPECT_EQ(e.valuelabels[0] - e.dealer, 46 - 6);
  EXPECT_EQ(e.values[7] - e.dealer, 61 - 6);
  std::vector<std::string> texts;
  for (const int32_t v : e.values) texts.push_back(host->app->getcaptionraw(host->d, v));
  EXPECT_EQ(texts, canasta::scoringpresets());
  EXPECT_FALSE(host->app->element(host->d, e.values[7]).enabled) << "the wild canasta's bonus stays";

  glu::playercount() = 4;
  block() = central::TCanastaBlock{};
  // A zero here proves that readoptions() fetches the 50 from the page's field and does not just
  // leave the block's default standing.
  block().jokervalue = 0;
  canasta::readoptions();
  const central::TCanastaBlock& b = block();
  EXPECT_EQ(b.jokervalue, 50);
  EXPECT_EQ(b.wildbonus, 1000);
  EXPECT_EQ(b.fourredbonus, 800);
  EXPECT_EQ(b.packs, 2);
  EXPECT_EQ(b.firstdealer, 1);
  EXPECT_EQ(b.nextdealer, 5);
  EXPECT_EQ(b.pointlimit, 5000);
  EXPECT_EQ(b.drawcount, 1);
  EXPECT_EQ(b.startcards, 0);
  // The start cards stay 0 while the hand size is already worked out: four players with two packs
  // get 11. The player count must therefore be set before the page is read.
  EXPECT_EQ(b.cardsperhand, 11);
}

TEST_F(OptionPage, RowsReadBack) {
  const canasta::TOptionElements& e = canasta::optionelements();
  korvex::TKVXApplication& app = *host->app;
  const int d = host->d;
  app.settopindex(d, e.startcards, host->entry(e.startcards, "9 Karten"));
  app.settopindex(d, e.draws, 2);
  app.setchecked(d, e.wild, 1);
  app.setchecked(d, e.negative, 1);
  app.setcaption(d, e.values[0], "30");
  app.setcaption(d, e.values[1], "");
  app.settopindex(d, e.points, host->entry(e.points, "Keine Grenze"));
  canasta::readoptions();
  const central::TCanastaBlock& b = block();
  EXPECT_EQ(b.startcards, 9);
  EXPECT_EQ(b.cardsperhand, 9);
  EXPECT_EQ(b.drawcount, 2);
  EXPECT_EQ(b.wildcanastas, 1);
  EXPECT_EQ(b.negativewithout, 1);
  EXPECT_EQ(b.jokervalue, 30);
  EXPECT_EQ(b.outbonus, 100) << "an empty field keeps its preset";
  // No limit is stored as 0, although leadingnumber() turns the same text into 99999.
  EXPECT_EQ(b.pointlimit, 0);
  // "1 Satz (52+2)" is never kept.
  app.settopindex(d, e.packs, 1);
  canasta::optionschanged(e.packs, 0);
  EXPECT_EQ(app.gettopindex(d, e.packs), 2);
}

TEST_F(Options, TheDeckHoldsEveryPack) {
  for (int packs = 1; packs <= 3; ++packs) {
    block().packs = packs;
    canasta::builddeck();
    const typen::TSpieler& st = glu::stacks()[canasta::stock];
    ASSERT_EQ(st.anz, 54 * packs);
    std::map<std::pair<int, int>, int> counts;
    for (int i = 1; i <= st.anz; ++i) ++counts[{st.slot[i].card.rank, st.slot[i].card.suit}];
    // 52 suited cards and two jokers make 54 different pairs of rank and suit. Each must occur
    // once per pack, so three packs hold 162 cards and every joker three times, its suit field
    // staying at 1 or 2.
    EXPECT_EQ(counts.size(), 54u);
    for (const auto& [card, n] : counts) {
      EXPECT_EQ(n, packs) << card.first << "/" << card.second;
      if (card.first == typen::rJoker) {
        EXPECT_LE(card.second, 2);
      }
    }
  }
}

TEST_F(Options, SortWeightsRunFromTheTwoToTheJoker) {
  canasta::buildsortweights();
  // The table is indexed by suit first, the reverse of this helper's arguments.
  const auto w = [](int rank, int suit) { return gtool::valuetab()[suit][rank]; };
  const int order[] = {typen::r2, typen::r3, typen::r4,     typen::r5,     typen::r6,    typen::r7, typen::r8,
                       typen::r9, typen::r10, typen::rJack, typen::rQueen, typen::rKing, typen::rAce, typen::rJoker};
  // Every suit of a rank must weigh less than suit 1 of the next rank, so that rank decides before
  // suit.
  for (int suit = 1; suit <= 4; ++suit)
    for (size_t i = 1; i < std::size(order); ++i) EXPECT_LT(w(order[i - 1], suit), w(order[i], 1)) << i;
  // The weight is the suit plus five times a step of the rank: 1 + 45 = 46 for this two and 2 +
  // 110 = 112 for the second joker. Steps of five leave room for four suits.
  EXPECT_EQ(w(typen::r2, 1), 1 + 5 * 9);
  EXPECT_EQ(w(typen::rJoker, 2), 2 + 5 * 22);
}

TEST_F(Options, EveryQuestionOfTheMenusHasASituationChapter) {
  central::THelpContainer situations;
  ASSERT_NO_THROW(situations.load("canastai"));
  for (int kind = 1; kind <= 200; ++kind) {
    // Kinds without menu rows are skipped, except 37, which needs a chapter in either case.
    if (!central::menurows::canasta(kind) && kind != 37) continue;
    ASSERT_TRUE(situations.haschapter(kind)) << kind;
    EXPECT_GT(situations.getchapter(kind).text.size(), 40u) << kind;
  }
  central::THelpContainer rules;
  ASSERT_NO_THROW(rules.load("canasta"));
  EXPECT_GE(rules.count, 12);
}

}  // namespace
