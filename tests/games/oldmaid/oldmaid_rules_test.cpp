// Old Maid's rules: the record, the deck and the deal, the pairs with and without colours,
// drawing again after a pair, the end with the last card and the match limits.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "core/gameplayable.h"
#include "core/results.h"
#include "games/oldmaid/oldmaidki.h"
#include "tests/games/oldmaid/oldmaidtest.h"

namespace {

using namespace oldmaid;
using oldmaidtest::cg;
using typen::TCard;

constexpr int clubs = 1, spades = 2, hearts = 3, diamonds = 4;

int cardkey(TCard c) { return c.suit * 16 + c.rank; }

class OldMaidRules : public oldmaidtest::Game {};

TEST_F(OldMaidRules, TheRecordIsCompleteAndTheGamePlays) {
  EXPECT_TRUE(central::missinghooks(central::gamehooks(central::gidoldmaid)).empty());
  EXPECT_TRUE(central::playable(central::gidoldmaid));
  const auto ai = central::gamehooks(central::gidoldmaid).cardai();
  ASSERT_NE(ai, nullptr);
  EXPECT_EQ(ai->getname(), "Old Maid KI");
  EXPECT_TRUE(ai->isgametype(central::gidoldmaid));
}

// The odd card: the queen of spades (the other queens leave the deck) or an added joker.
TEST_F(OldMaidRules, TheDeckHoldsOneOddCard) {
  struct Case {
    int oldmaidcard, size, queens, jokers;
  };
  for (const Case c : {Case{1, 49, 1, 0}, Case{2, 53, 4, 1}}) {
    block().oldmaidcard = c.oldmaidcard;
    builddeck();
    const typen::TSpieler& st = glu::stacks()[stock];
    ASSERT_EQ(st.anz, c.size) << c.oldmaidcard;
    EXPECT_EQ(block().decksize, c.size);
    std::set<int> distinct;
    int queens = 0, jokers = 0;
    for (int i = 1; i <= st.anz; ++i) {
      const TCard k = st.slot[i].card;
      distinct.insert(cardkey(k));
      queens += k.rank == typen::rQueen;
      jokers += k.rank == typen::rJoker;
      if (k.rank == typen::rQueen && c.oldmaidcard == 1) {
        EXPECT_EQ(k.suit, spades);
      }
    }
    EXPECT_EQ(int(distinct.size()), c.size) << "every card once";
    EXPECT_EQ(queens, c.queens);
    EXPECT_EQ(jokers, c.jokers);
  }
}

// The first seats get the cards left over: 49 cards to three seats are 17, 16, 16.
TEST_F(OldMaidRules, UnevenDealsGiveTheFirstSeatsOneMore) {
  struct Case {
    int deck, seats;
    std::vector<int> hands;
  };
  const Case cases[] = {{49, 3, {17, 16, 16}}, {49, 2, {25, 24}}, {53, 2, {27, 26}},
                        {53, 4, {14, 13, 13, 13}}, {49, 6, {9, 8, 8, 8, 8, 8}}, {53, 5, {11, 11, 11, 10, 10}}};
  for (const Case& c : cases)
    for (int s = 1; s <= c.seats; ++s)
      EXPECT_EQ(dealtcards(c.deck, c.seats, s), c.hands[size_t(s - 1)]) << c.deck << " to " << c.seats << ", seat " << s;

  // The controller's deal: every card of the deck goes to a hand, as many as the seat's share.
  computerseats();
  block().oldmaidcard = 1;
  block().seats = 3;
  cg().newgame(central::gidoldmaid, false);
  ASSERT_TRUE(drive([] { return cg().gs.phase == central::kPhasePlay; }));
  std::set<int> cards;
  for (int s = 1; s <= 3; ++s) {
    EXPECT_EQ(glu::stacks()[s].anz, dealtcards(49, 3, s)) << s;
    for (int i = 1; i <= glu::stacks()[s].anz; ++i) cards.insert(cardkey(glu::stacks()[s].slot[i].card));
  }
  EXPECT_EQ(cards.size(), 49u);
  EXPECT_EQ(glu::stacks()[stock].anz, 0);
}

// findpair over one hand: the places of the pair it finds, or none.
TEST_F(OldMaidRules, PairsAreOfOneRankAndWithColoursOfOneColour) {
  struct Case {
    const char* what;
    uint8_t colours;
    int oldmaidcard;
    std::vector<std::pair<int, int>> hand;
    int rank, first, second;
  };
  const int q = typen::rQueen, j = typen::rJoker, r7 = typen::r7, r9 = typen::r9;
  const Case cases[] = {
      {"club and heart, no colours", 0, 1, {{clubs, r7}, {hearts, r7}}, r7, 1, 2},
      {"club and heart, colours", 1, 1, {{clubs, r7}, {hearts, r7}}, 0, 0, 0},
      {"club and spade, colours", 1, 1, {{clubs, r7}, {hearts, r9}, {spades, r7}}, r7, 1, 3},
      {"heart and diamond after a club, colours", 1, 1, {{hearts, r7}, {clubs, r7}, {diamonds, r7}}, r7, 1, 3},
      {"the first rank in hand order", 0, 1, {{hearts, r9}, {clubs, r7}, {spades, r7}, {clubs, r9}}, r9, 1, 4},
      {"no pair", 0, 1, {{hearts, r9}, {clubs, r7}, {spades, q}}, 0, 0, 0},
      {"the joker pairs with nothing", 0, 2, {{clubs, j}, {hearts, j}}, 0, 0, 0},
      {"with the joker the queens pair", 0, 2, {{clubs, j}, {clubs, q}, {hearts, r7}, {diamonds, q}}, q, 2, 4},
  };
  for (const Case& c : cases) {
    block().colourpairs = c.colours;
    block().oldmaidcard = c.oldmaidcard;
    typen::TSpieler& hand = glu::stacks()[1];
    hand.anz = 0;
    for (const auto& [suit, rank] : c.hand) hand.slot[++hand.anz].card = skat_1::makecard(rank, suit);
    block().pair = typen::THand{};
    EXPECT_EQ(findpair(1), c.rank) << c.what;
    if (c.rank == 0) {
      EXPECT_EQ(block().pair.anz, 0) << c.what;
      continue;
    }
    ASSERT_EQ(block().pair.anz, 2) << c.what;
    EXPECT_EQ(block().pair.k[1].tag, c.first) << c.what;
    EXPECT_EQ(block().pair.k[2].tag, c.second) << c.what;
    EXPECT_EQ(cardkey(block().pair.k[1]), cardkey(hand.slot[c.first].card)) << c.what;
  }
}

TEST_F(OldMaidRules, TheFirstDiscardLeavesNoPairInAnyHand) {
  block().colourpairs = 1;
  ASSERT_TRUE(started(4));
  ASSERT_TRUE(drive([] { return block().firstdiscard == 0; }));
  int piles = 0;
  for (int s = 1; s <= 4; ++s) {
    EXPECT_EQ(findpair(s), 0) << s;
    EXPECT_EQ(glu::stacks()[pairpile(s)].anz % 2, 0) << s;
    piles += glu::stacks()[pairpile(s)].anz;
  }
  EXPECT_EQ(cardsheld() + piles, 49);
  // Then the seat on turn draws.
  ASSERT_TRUE(drive([] { return cg().gs.pending == 2; }));
  EXPECT_TRUE(asks(cg().gs.akspieler, qDraw));
}

// After a draw: a pair and cards left draw again; no pair passes the turn on.
TEST_F(OldMaidRules, APairFromTheDrawnCardDrawsAgain) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> seat4;
    int next;
    int laid;
  };
  const Case cases[] = {
      {"every card of seat 4 pairs", {{spades, typen::r8}, {spades, typen::r9}}, 1, 2},
      {"no card of seat 4 pairs", {{spades, typen::rKing}, {spades, typen::rAce}}, 2, 0},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(started(4)) << c.what;
    give(1, {{clubs, typen::r8}, {clubs, typen::r9}});
    give(2, {{spades, typen::rQueen}});
    give(3, {{hearts, typen::r10}});
    typen::TSpieler& four = glu::stacks()[4];
    four.anz = 0;
    for (const auto& [suit, rank] : c.seat4) four.slot[++four.anz].card = skat_1::makecard(rank, suit);
    drawingturn(1);
    ASSERT_TRUE(drive([] { return asks(1, qDraw); })) << c.what;
    // Seat 1 draws from the seat before it: seat 4.
    ASSERT_TRUE(drive([] { return glu::stacks()[4].anz == 1; })) << c.what;
    ASSERT_TRUE(drive([] { return cg().gs.pending == 2 && block().question == qDraw; })) << c.what;
    EXPECT_TRUE(asks(c.next, qDraw)) << c.what << ": seat " << cg().gs.akspieler;
    EXPECT_EQ(glu::stacks()[pairpile(1)].anz, c.laid) << c.what;
    EXPECT_EQ(glu::stacks()[1].anz, 3 - c.laid) << c.what;
  }
}

TEST_F(OldMaidRules, DrawingFromAnySeatTakesTheChosenSeatsCard) {
  ASSERT_TRUE(started(4));
  block().seatchoice = 1;
  give(1, {{clubs, typen::r8}});
  give(2, {{spades, typen::rQueen}, {hearts, typen::rKing}});
  give(3, {{hearts, typen::r10}, {spades, typen::r8}});
  give(4, {{diamonds, typen::rAce}});
  cg().seat[1].kind = 0;
  drawingturn(1);
  ASSERT_TRUE(drive([] { return asks(1, qDraw); }));
  EXPECT_EQ(cg().gs.situation, 121);
  // Its own hand is no source; seat 3's second card is.
  sys::clear_reports();
  cg().postmove(central::mtcard, 1, 1, nullptr, false);
  frame();
  EXPECT_NE(lastreport().find("ACHTUNG! oldmaid.step"), std::string::npos) << lastreport();
  ASSERT_TRUE(asks(1, qDraw));
  cg().postmove(central::mtcard, 3, 2, nullptr, false);
  // The eight of spades makes a pair with the eight of clubs: the human lays it by its button.
  ASSERT_TRUE(drive([] { return asks(1, qPair); }));
  EXPECT_EQ(glu::stacks()[3].anz, 1);
  EXPECT_EQ(cardkey(glu::stacks()[3].slot[1].card), cardkey(skat_1::makecard(typen::r10, hearts)));
  EXPECT_EQ(block().pairrank, typen::r8);
  cg().postmove(central::mtbutton, 0, qPair, nullptr, false);
  ASSERT_TRUE(drive([] { return glu::stacks()[pairpile(1)].anz == 2; }));
  EXPECT_EQ(glu::stacks()[1].anz, 0);
}

// The game ends once the only card left lies with the seat on turn: it loses.
TEST_F(OldMaidRules, TheGameEndsWithTheLastCardAtTheActiveSeat) {
  ASSERT_TRUE(started(4));
  give(1, {{clubs, typen::r7}});
  give(2, {});
  give(3, {});
  give(4, {{spades, typen::r7}, {spades, typen::rQueen}});
  drawingturn(1);
  ASSERT_TRUE(drive([] { return cg().gs.phase == central::kPhaseGameOver; }));
  const int loser = cg().gs.akspieler;
  ASSERT_EQ(cardsheld(), 1);
  ASSERT_EQ(glu::stacks()[loser].anz, 1);
  EXPECT_EQ(cardkey(glu::stacks()[loser].slot[1].card), cardkey(skat_1::makecard(typen::rQueen, spades)));
  for (int s = 1; s <= 4; ++s) EXPECT_EQ(cg().gs.score[s], s == loser ? -1 : 0) << s;
  EXPECT_EQ(cg().gs.gamecount, 1);
  // Its hand is shown open, the others' (empty) not.
  for (int s = 2; s <= 4; ++s) EXPECT_EQ(showhandopen(s), s == loser) << s;
}

// The limits: the games played, or the penalty points (the negated totals) of any seat.
TEST_F(OldMaidRules, APointLimitEndsTheMatch) {
  struct Case {
    int32_t gamelimit, pointlimit, games;
    std::vector<int32_t> scores;
    bool over;
  };
  const Case cases[] = {
      {99999, 10, 4, {0, -10, -3, 0}, true},   {99999, 10, 4, {-9, -9, -9, -9}, false},
      {99999, 0, 40, {-50, 0, 0, 0}, false},    {99999, 99999, 40, {-50, 0, 0, 0}, false},
      {3, 0, 3, {0, -1, -1, -1}, true},         {3, 0, 2, {0, -1, -1, 0}, false},
  };
  cg().players = 4;
  for (const Case& c : cases) {
    block().gamelimit = c.gamelimit;
    block().pointlimit = c.pointlimit;
    cg().gs.gamecount = c.games;
    for (int s = 1; s <= 4; ++s) cg().gs.score[s] = c.scores[size_t(s - 1)];
    EXPECT_EQ(matchover(central::TGameResult{}), c.over) << c.gamelimit << "/" << c.pointlimit;
  }

  // A whole match to 5 penalty points ends once a seat has lost five cards' worth.
  block().seats = 3;
  block().gamelimit = 99999;
  block().pointlimit = 5;
  for (int game = 0; game < 20 && !cg().gs.matchover; ++game) {
    cg().newgame(central::gidoldmaid, game > 0);
    cg().setmenubutton(1);  // the scoring of the game before paused the table
    computerseats();
    ASSERT_TRUE(drive([] { return cg().gs.phase == central::kPhaseGameOver; })) << game;
  }
  ASSERT_EQ(cg().gs.matchover, 1);
  int32_t worst = 0;
  for (int s = 1; s <= 3; ++s) worst = std::min(worst, cg().gs.score[s]);
  EXPECT_EQ(worst, -5);
}

TEST_F(OldMaidRules, SeatsBeforeAndAfterFollowTheDirection) {
  cg().players = 5;
  cg().gs.akspieler = 1;
  block().direction = 1;
  EXPECT_EQ(nextseat(1), 2);
  EXPECT_EQ(prevseat(1), 5);
  EXPECT_EQ(prevseat(6), 5);
  block().direction = 2;
  EXPECT_EQ(nextseat(1), 5);
  EXPECT_EQ(prevseat(1), 2);
  // The seat drawn from: the first one back that holds cards.
  block().direction = 1;
  give(5, {});
  give(4, {});
  give(3, {{clubs, typen::r7}});
  EXPECT_EQ(nextwithcards(), 3);
}

}  // namespace
