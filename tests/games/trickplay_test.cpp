// The trick bookkeeping Schafkopf and Doppelkopf share: the seat ring, the winner of a
// trick, following the led card, the open trick, the last-trick stack and the cards' way to
// the winner's pile.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "core/central.h"
#include "core/controller.h"
#include "core/glu.h"
#include "games/trickrules/trickplay.h"
#include "platform/sys/log.h"
#include "tests/core/cardtest.h"
#include "tests/support/outsidefakes.h"
#include "tests/support/world.h"

namespace {

using namespace cardtest;

constexpr int tablepile = 12;
constexpr int laststack = 14;
constexpr int pile = 15;

class TrickPlay : public ::testing::Test {
 protected:
  void SetUp() override { testsupport::resetworld(); }
  void TearDown() override { testsupport::resetworld(); }

  // The table pile holds the cards of text in their order.
  static void lay(const std::string& text) {
    const THand h = hand(text);
    typen::TSpieler& table = glu::stacks()[tablepile];
    table.anz = h.anz;
    for (int i = 1; i <= h.anz; ++i) {
      table.slot[i] = typen::TCardSlot{};
      table.slot[i].card = h.k[i];
      table.slot[i].pos.id = int16_t(100 + i);
    }
  }

  struct Block {
    THand trick, trickbyseat;
    int32_t tricknumber = 0;
  } b;
};

TEST_F(TrickPlay, SeatsWrapRoundTheTableBothWays) {
  struct Case {
    int a, n, count, seat;
  } cases[] = {
      {1, 1, 4, 2}, {4, 1, 4, 1}, {2, 7, 4, 1}, {1, -1, 4, 4}, {2, -6, 4, 4}, {3, 0, 4, 3}, {3, 1, 3, 1}, {1, -4, 3, 3},
  };
  for (const auto& c : cases)
    EXPECT_EQ(trickrules::seatafter(c.a, c.n, c.count), c.seat) << c.a << "+" << c.n << " of " << c.count;
}

// Clubs are the trumps; otherwise the higher rank of the led suit wins.
bool clubs(TCard c) { return c.suit == typen::sClubs; }
bool beats(TCard a, TCard b) {
  if (clubs(b)) return clubs(a) && a.rank > b.rank;
  return clubs(a) || (a.suit == b.suit && a.rank > b.rank);
}

TEST_F(TrickPlay, TheWinnerCountsSeatsFromTheLeader) {
  struct Case {
    const char* trick;
    int count, winner;
    const char* best;
  } cases[] = {
      {"", 4, 0, "??"},
      {"Ts#3", 4, 3, "Ts"},
      {"Ts#3 As#4 7s#1 Ks#2", 4, 4, "As"},
      {"Ts#3 Ah#4 7c#1 Ks#2", 4, 1, "7c"},  // a small trump over the led suit's ace
      {"7h#4 8h#1 9c#2 Jc#3", 4, 3, "Jc"},
      {"7h#4 8h#1 9h#2 Kh#3", 4, 3, "Kh"},
      {"Kd#2 Ad#3 Td#1", 3, 3, "Ad"},  // three seats: seat 1 follows seat 3
      {"Ad#2 Kd#3 Td#1", 3, 2, "Ad"},  // the led ace stands
  };
  for (const auto& c : cases) {
    const THand t = hand(c.trick);
    EXPECT_EQ(trickrules::trickwinner(t, beats, c.count), c.winner) << c.trick;
    const int best = trickrules::bestplace(t, beats);
    EXPECT_EQ(best ? name(t.k[best]) : "??", c.best) << c.trick;
  }
}

TEST_F(TrickPlay, FollowingTheLedCard) {
  // The card, then the led card: does the card follow?
  const std::pair<const char*, bool> cases[] = {
      {"8c Ac", true},   // a trump to a trump
      {"Ah 7c", false},  // no other suit to a trump
      {"9h Ah", true},   // the led suit
      {"9c Ah", false},  // a trump is no heart
      {"9s Ah", false},
  };
  for (const auto& [cards, follows] : cases) {
    const THand h = hand(cards);
    EXPECT_EQ(trickrules::followssuit(h.k[1], h.k[2], clubs), follows) << cards;
  }
}

TEST_F(TrickPlay, PointsOfASet) {
  EXPECT_EQ(trickrules::handpoints(hand("")), 0);
  EXPECT_EQ(trickrules::handpoints(hand("Jc Qs Kh Td Ac 9c 8s 7h")), 2 + 3 + 4 + 10 + 11);
}

// The cards reach the trick from the table pile as they arrive there, each tagged with its
// seat; the last-trick stack then shows them with the seats behind.
TEST_F(TrickPlay, AnOpenTrickFromTheTableToTheLastTrickStack) {
  b.trick = hand("Ah#2");
  b.trickbyseat.anz = 4;
  b.tricknumber = 3;
  trickrules::cleartrick(trickrules::opentrick(b));
  EXPECT_EQ(b.trick.anz, 0);
  EXPECT_EQ(b.trickbyseat.anz, 0);
  EXPECT_EQ(b.tricknumber, 1);

  const char* played[] = {"Th", "7h", "Qc", "Kh"};
  const int seats[] = {3, 4, 1, 2};
  std::string ontable;
  for (int i = 0; i < 4; ++i) {
    ontable += (i ? " " : "") + std::string(played[i]);
    lay(ontable);
    trickrules::takecard(trickrules::opentrick(b), tablepile, seats[i], 4);
  }
  EXPECT_EQ(show(b.trick, true), "Th#3 7h#4 Qc#1 Kh#2");
  EXPECT_EQ(show(b.trickbyseat, true), "Qc#1 Kh#2 Th#3 7h#4");

  typen::TSpieler& last = glu::stacks()[laststack];
  last.anz = 3;
  last.slot[7].card = C("Ac");  // what an earlier trick left behind
  trickrules::filllasttrick(b.trick, tablepile, laststack, 4);
  ASSERT_EQ(last.anz, 8);
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(name(last.slot[i].card), played[i - 1]);
    EXPECT_EQ(last.slot[i].pos.id, 100 + i);
    EXPECT_EQ(last.slot[4 + i].card.rank, 0);
    EXPECT_EQ(last.slot[4 + i].card.suit, seats[i - 1]) << "the seat behind card " << i;
  }
}

TEST_F(TrickPlay, AShortTrickLeavesNoSeatsBehindTheMissingCards) {
  b.trick = hand("Th#3 7h#4");
  lay("Th 7h");
  trickrules::filllasttrick(b.trick, tablepile, laststack, 4);
  const typen::TSpieler& last = glu::stacks()[laststack];
  EXPECT_EQ(last.slot[5].card.suit, 3);
  EXPECT_EQ(last.slot[6].card.suit, 4);
  EXPECT_EQ(last.slot[7].card.suit, 0);
  EXPECT_EQ(last.slot[8].card.suit, 0);
}

// The last card played goes first, each onto the top of the pile; the step waits for the
// motion of the table's first card.
TEST_F(TrickPlay, TheTrickGoesToThePileLastCardFirst) {
  lay("Th 7h Qc Kh");
  glu::stacks()[pile].anz = 2;
  trickrules::tricktopile(tablepile, pile);
  ASSERT_EQ(glu::movecount(), 4);
  for (int k = 1; k <= 4; ++k) {
    const typen::TMoveEntry& m = glu::movequeue()[k];
    EXPECT_EQ(m.src, tablepile);
    EXPECT_EQ(m.srcidx, 5 - k);
    EXPECT_EQ(m.dst, pile);
    EXPECT_EQ(m.dstidx, 2 + k);
  }
  const central::TGameState& g = central::cg().gs;
  EXPECT_EQ(g.watchsrc, tablepile);
  EXPECT_EQ(g.watchidx, 1);
  EXPECT_EQ(g.animwait, 3);
}

// Each card of the open trick and of the last trick lies at the place of the seat that
// played it, card i at i height steps over the table; a slot no seat is known for stays.
TEST_F(TrickPlay, TheTricksAreLaidAtTheSeatsThatPlayedThem) {
  testsupport::View view;
  view.trickplace = [](int seat) {
    typen::TCardPlace p;
    p.x = float(10 * seat);
    return p;
  };
  const auto x = [](int stack, int i) { return glu::stacks()[stack].slot[i].pos.x; };
  const auto z = [](int stack, int i) { return glu::stacks()[stack].slot[i].pos.z; };
  const THand trick = hand("Th#3 7h#4 Qc#1");
  lay("Th 7h");  // the third card is still on its way
  typen::TSpieler& last = glu::stacks()[laststack];
  last.anz = 8;
  const int behind[] = {2, 0, 4, 1};  // no seat behind the second card
  for (int i = 1; i <= 4; ++i) {
    last.slot[i].pos.x = -1;
    last.slot[4 + i].card.suit = uint8_t(behind[i - 1]);
  }
  glu::stacks()[tablepile].slot[3].pos.x = -1;

  trickrules::layouttricks(trick, tablepile, laststack, 4, 0.5f);
  EXPECT_EQ(x(tablepile, 1), 30);
  EXPECT_EQ(x(tablepile, 2), 40);
  EXPECT_EQ(x(tablepile, 3), -1) << "a slot past the table's cards";
  EXPECT_FLOAT_EQ(z(tablepile, 1), -96.5f);
  EXPECT_FLOAT_EQ(z(tablepile, 2), -96.0f);
  EXPECT_EQ(x(laststack, 1), 20);
  EXPECT_EQ(x(laststack, 2), -1);
  EXPECT_EQ(x(laststack, 3), 40);
  EXPECT_EQ(x(laststack, 4), 10);
  EXPECT_FLOAT_EQ(z(laststack, 4), -95.0f);

  // An emptied last-trick stack: its old seat marks place nothing.
  last.anz = 0;
  last.slot[1].pos.x = -1;
  trickrules::layouttricks(THand{}, tablepile, laststack, 4, 0.5f);
  EXPECT_EQ(x(laststack, 1), -1);
}

// A due answer is taken only from a move that fits the question; any other move is reported
// with the step's name and leaves the question open. Here the question's menu offers the
// buttons 11 and 21.
TEST_F(TrickPlay, AnAnswerIsTakenOnlyWhenItFitsTheOpenQuestion) {
  struct Block {
    int32_t question = 0;
    uint8_t answerdue = 0;
  } q;
  const int code = 'X';
  trickrules::ask(trickrules::question(q), code);
  ASSERT_EQ(q.question, code);
  ASSERT_EQ(q.answerdue, 1);
  const struct {
    uint8_t movetype;
    int situation, value;
    bool taken;
  } cases[] = {
      {central::mtbutton, code, 21, true},
      {central::mtbutton, code, 31, false},  // no button of the menu
      {central::mtbutton, 'Y', 11, false},   // another menu's button
      {central::mtcard, code, 1, false},
  };
  central::TGameState& g = central::cg().gs;
  g.btncount = 2;
  g.btnvalue[1] = 11;
  g.btnvalue[2] = 21;
  g.akspieler = 2;
  g.allowcard = 1;
  const auto fits = [](int c, const central::TMove& m) { return trickrules::menuanswer(c, m); };
  for (const auto& c : cases) {
    sys::clear_reports();
    q.answerdue = 1;
    g.pending = 2;
    g.movetype = 99;
    g.situation = c.situation;
    const central::TMove move{c.movetype, 0, int16_t(c.value)};
    EXPECT_EQ(trickrules::takeanswer(trickrules::question(q), "spiel.step", &move, fits), c.taken) << c.value;
    EXPECT_EQ(q.answerdue, c.taken ? 0 : 1) << c.value;
    EXPECT_EQ(q.question, code);
    // Only a taken move is the answer in the state.
    EXPECT_EQ(g.movetype, c.taken ? c.movetype : 99) << c.value;
    EXPECT_EQ(g.pending, c.taken ? 0 : 2) << c.value;
    const auto reports = sys::recent_reports();
    if (c.taken) {
      EXPECT_TRUE(reports.empty()) << c.value;
      EXPECT_EQ(g.getBlender.res_ii, c.value);
    } else {
      ASSERT_EQ(reports.size(), 1u) << c.value;
      EXPECT_EQ(reports[0], "ACHTUNG! spiel.step: Antwort (Art " + std::to_string(c.movetype) + ", 0, " +
                                std::to_string(c.value) + ") passt nicht zu Frage 88 an Spieler 2");
    }
  }
  // A game saved between the move and the step: the answer in the state is checked.
  q.answerdue = 1;
  g.pending = 0;
  g.movetype = central::mtbutton;
  g.situation = code;
  g.btncount = 2;
  g.btnvalue[1] = 11;
  g.getBlender = {0, 11};
  EXPECT_TRUE(trickrules::takeanswer(trickrules::question(q), "spiel.step", nullptr, fits));
  EXPECT_EQ(q.answerdue, 0);
  // The rules await a move and none came: nothing is taken.
  q.answerdue = 1;
  g.pending = 2;
  EXPECT_FALSE(trickrules::takeanswer(trickrules::question(q), "spiel.step", nullptr, fits));
  EXPECT_EQ(q.answerdue, 1);

  // Nothing due: the rules go on; a move that comes anyway is refused with a report.
  sys::clear_reports();
  q.answerdue = 0;
  EXPECT_TRUE(trickrules::takeanswer(trickrules::question(q), "spiel.step", nullptr, fits));
  EXPECT_TRUE(sys::recent_reports().empty());
  g.movetype = 99;
  const central::TMove stray{central::mtbutton, 0, 21};
  EXPECT_TRUE(trickrules::takeanswer(trickrules::question(q), "spiel.step", &stray, fits));
  EXPECT_EQ(g.movetype, 99) << "not taken";
  ASSERT_EQ(sys::recent_reports().size(), 1u);
  EXPECT_NE(sys::recent_reports()[0].find("ohne offene Frage"), std::string::npos);
}

}  // namespace
