// The computer seat's turn on the game's table: the root it searches by strength, the
// beginner's set-aside results, the exchange first, closing and the search run ahead from the
// card the human points at.
#include <gtest/gtest.h>

#include "games/schnapsen/schnapsenki.h"
#include "tests/games/schnapsen/schnapsentest.h"

namespace schnapsentest {
namespace {

using schnapsenki::builder;
using schnapsenki::cardbyte;

class Turn : public Game {
 protected:
  void SetUp() override {
    Game::SetUp();
    schnapsenki::virtualclock();
  }
  static void strength(int seat, int level) { cg().gs.seatopt[seat][central::optstrength] = level; }
  // Runs the seat's turn until it posts a move; the move is taken off the queue.
  static central::TMove think(int limit = 2000) {
    for (int i = 0; i < limit && cg().queuedmoves().empty(); ++i) schnapsenki::aiturn();
    if (cg().queuedmoves().empty()) return {};
    const central::TMove m = cg().queuedmoves().front();
    cg().clearmoves();
    return m;
  }
  static schnapsenki::TCardByte held(int seat, int index) {
    const typen::TCard c = glu::stacks()[seat].slot[index].card;
    return cardbyte(c.rank, c.suit);
  }
  // A deal of Sechsundsechzig with three talon cards left; seat 2 may exchange the trump
  // nine for the ace.
  void midgame(int seat) {
    ASSERT_TRUE(dealt(central::gid66));
    position({{pik, nine}, {pik, jack}, {herz, king}, {karo, ten}, {karo, nine}, {herz, nine}},
             {{kreuz, nine}, {herz, ace}, {herz, jack}, {pik, ace}, {karo, king}, {pik, queen}},
             {{herz, ten}, {karo, jack}, {pik, king}}, {kreuz, ace}, seat);
  }
  // Seat 2 to lead with the talon used up: leading the trump ace loses, the jack wins.
  void forcedwin() {
    ASSERT_TRUE(dealt(central::gid66));
    position({{herz, ace}, {pik, nine}}, {{kreuz, ace}, {herz, jack}}, {}, {kreuz, nine}, 2);
    glu::stacks()[schnapsen::trumpstack].anz = 0;
    schnapsen::block().strict = 1;
    put(schnapsen::pile(1), {{pik, ace}, {pik, ten}, {karo, ace}, {karo, ten}, {pik, queen}, {pik, king}});
    put(schnapsen::pile(2), {{herz, ten}, {herz, king}, {herz, queen}, {karo, king}, {karo, queen}, {karo, jack},
                             {kreuz, ten}, {kreuz, king}, {pik, jack}, {kreuz, queen}, {kreuz, jack}});
    cg().awaitaction(schnapsen::qTurn);
    schnapsenki::reset();
  }
};

TEST_F(Turn, StrengthThreeSearchesTheRealCardsAndABeginnerARedeal) {
  ASSERT_TRUE(dealt(central::gid66));
  cg().gs.akspieler = 2;
  const auto& root = [] { return builder().position(0); };
  const auto same = [&] {
    for (int i = 1; i <= glu::stacks()[1].anz; ++i)
      if (root().hand[0].c[i - 1] != held(1, i)) return false;
    return true;
  };
  strength(2, 3);
  for (int round = 0; round < 4; ++round) {
    schnapsenki::startsearch(8);
    EXPECT_TRUE(same());
  }
  strength(2, 1);
  bool redealt = false;
  for (int round = 0; round < 8; ++round) {
    schnapsenki::startsearch(8);
    redealt = redealt || !same();
    // The talon's bottom card keeps its place.
    EXPECT_EQ(root().talon.c[0], held(schnapsen::talon, 1));
    EXPECT_EQ(root().talon.n, glu::stacks()[schnapsen::talon].anz);
  }
  EXPECT_TRUE(redealt);
  schnapsenki::reset();
}

TEST_F(Turn, TheSearchFindsTheForcedWinOnTheTable) {
  forcedwin();
  strength(2, 3);
  const central::TMove m = think();
  ASSERT_EQ(m.type, central::mtcard);
  EXPECT_EQ(held(2, m.res_ii), cardbyte(jack, herz));
}

TEST_F(Turn, ABeginnerPlaysItsFirstAllowedCardInAboutAQuarterOfItsTurns) {
  forcedwin();
  strength(2, 1);
  int first = 0;
  const int turns = 200;
  for (int i = 0; i < turns; ++i) {
    const central::TMove m = think();
    ASSERT_EQ(m.type, central::mtcard);
    if (m.res_ii == 1) ++first;
  }
  // 50 expected; the bounds lie about five standard deviations out.
  EXPECT_GT(first, 20);
  EXPECT_LT(first, 80);
}

TEST_F(Turn, TheExchangeComesFirstWheneverOffered) {
  midgame(2);
  strength(2, 3);
  ASSERT_EQ(cg().gs.situation, 108);
  const central::TMove m = think();
  EXPECT_EQ(m.type, central::mtbutton);
  EXPECT_EQ(m.res_ii, schnapsen::aExchange);
  EXPECT_EQ(builder().state, schnapsenki::idle);
}

// A search whose result the turn would not use ends as it starts: the exchange offered, the
// only card the seat may play, or a beginner's result set aside (drawn at the start, about a
// quarter of its turns, which then play the first allowed card); every other turn searches.
TEST_F(Turn, ASearchWhoseResultGoesUnusedEndsAtOnce) {
  midgame(2);
  strength(2, 3);
  ASSERT_EQ(cg().gs.situation, 108);
  schnapsenki::aiturn();
  EXPECT_TRUE(schnapsenki::searchdone());
  EXPECT_EQ(builder().expanded, 0);
  EXPECT_EQ(think(1).res_ii, schnapsen::aExchange);

  // Seat 1 must take the Herz jack with its ace.
  forcedwin();
  strength(1, 3);
  ASSERT_TRUE(play(herz, jack));
  ASSERT_EQ(cg().gs.akspieler, 1);
  schnapsenki::aiturn();
  EXPECT_TRUE(schnapsenki::searchdone());
  EXPECT_EQ(builder().expanded, 0);
  const central::TMove only = think(1);
  ASSERT_EQ(only.type, central::mtcard);
  EXPECT_EQ(held(1, only.res_ii), cardbyte(ace, herz));

  forcedwin();
  strength(2, 1);
  int unsearched = 0;
  const int turns = 200;
  for (int i = 0; i < turns; ++i) {
    schnapsenki::aiturn();
    const bool atonce = schnapsenki::searchdone();
    const central::TMove m = think();
    EXPECT_EQ(atonce, builder().expanded == 0);
    ASSERT_EQ(m.type, central::mtcard);
    if (atonce) {
      ++unsearched;
      EXPECT_EQ(m.res_ii, 1);
    }
  }
  // 50 expected; the bounds lie about five standard deviations out.
  EXPECT_GT(unsearched, 20);
  EXPECT_LT(unsearched, 80);
}

TEST_F(Turn, AfterClosingTheNextTurnSearchesTheStrictPosition) {
  ASSERT_TRUE(dealt(central::gid66));
  // Seat 2 holds every trump but the nine: closing and running the trumps wins double.
  position({{pik, nine}, {pik, jack}, {herz, king}, {karo, ten}, {karo, nine}, {herz, nine}},
           {{kreuz, ace}, {kreuz, ten}, {kreuz, king}, {kreuz, queen}, {kreuz, jack}, {herz, ace}},
           {{herz, ten}, {karo, jack}, {pik, king}, {pik, queen}, {karo, ace}}, {kreuz, nine}, 2);
  put(schnapsen::pile(2), {{pik, ace}, {pik, ten}});
  strength(2, 3);
  const central::TMove m = think();
  ASSERT_EQ(m.type, central::mtbutton);
  ASSERT_EQ(m.res_ii, schnapsen::aClose);
  ASSERT_TRUE(press(schnapsen::aClose));
  ASSERT_EQ(cg().gs.akspieler, 2);
  schnapsenki::aiturn();
  EXPECT_EQ(builder().position(0).strict, 1);
  const schnapsenki::TNode& root = builder().node(0);
  for (int i = 0; i < root.children; ++i) EXPECT_NE(builder().node(root.first + i).move, 0);
  schnapsenki::reset();
}

TEST_F(Turn, PointingAtACardSearchesTheReplyAhead) {
  midgame(1);
  strength(2, 3);
  // Seat 1 points at its Herz king: the search starts from the position after it.
  schnapsenki::requestsearch(1, 3);
  EXPECT_TRUE(schnapsenki::requestpending());
  EXPECT_EQ(builder().rules.searchseat, 2);
  EXPECT_EQ(builder().position(0).trick[0], cardbyte(king, herz));
  const int32_t expanded = builder().expanded;
  schnapsenki::ponder();
  EXPECT_GT(builder().expanded, expanded);
  // The same card again changes nothing; another card starts over.
  schnapsenki::requestsearch(1, 3);
  EXPECT_GT(builder().expanded, 0);
  schnapsenki::requestsearch(1, 1);
  EXPECT_EQ(builder().expanded, 0);
  EXPECT_EQ(builder().position(0).trick[0], cardbyte(nine, pik));
  for (int i = 0; i < 2000 && schnapsenki::requestpending(); ++i) schnapsenki::ponder();
  EXPECT_TRUE(schnapsenki::searchdone());
  EXPECT_FALSE(schnapsenki::requestpending());
  // Seat 1 plays the pointed card: seat 2 answers from that search at its first call.
  ASSERT_TRUE(play(pik, nine));
  ASSERT_EQ(cg().gs.akspieler, 2);
  const int32_t before = builder().expanded;
  schnapsenki::aiturn();
  ASSERT_EQ(cg().queuedmoves().size(), 1u);
  EXPECT_EQ(builder().expanded, before);
  const central::TMove m = cg().queuedmoves().front();
  EXPECT_EQ(m.type, central::mtcard);
  EXPECT_TRUE(schnapsen::canplaycard(glu::stacks()[2].slot[m.res_ii].card));
  cg().clearmoves();
}

TEST_F(Turn, PointingAtAMenuItemEndsTheSpeculation) {
  midgame(1);
  schnapsenki::requestsearch(1, 2);
  ASSERT_TRUE(schnapsenki::requestpending());
  schnapsenki::requestsearch(107, 0);
  EXPECT_FALSE(schnapsenki::requestpending());
  EXPECT_EQ(builder().state, schnapsenki::idle);
}

}  // namespace
}  // namespace schnapsentest
