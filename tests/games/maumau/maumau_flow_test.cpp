// Mau Mau's turns: stacked draw and skip cards, the card turned up at the deal, the wish
// card, the last-card announcement and its penalty, and a game that nobody can finish.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <set>
#include <utility>

#include "core/glu.h"
#include "tests/games/maumau/maumautest.h"

namespace maumautest {
namespace {

using maumau::ansAnnounce;
using maumau::ansContinue;
using maumau::ansPass;
using maumau::roleDraw;
using maumau::roleSkip;
using maumau::roleWish;

class MaumauFlow : public Game {};

// Two draw cards in a row: the third seat draws 4 when they add up, else 2.
TEST_F(MaumauFlow, StackedDrawCardsAddUpOnlyWithTheOption) {
  for (const bool stacks : {true, false}) {
    SCOPED_TRACE(stacks ? "4,6 usw." : "Nur 2");
    lay(3, {{card(c7, 1), card(cK, 2), card(cQ, 3)}, {card(c7, 2), card(cK, 3), card(c10, 4)}, {card(cJ, 4), card(c9, 3)}},
        card(c10, 1), filler(20));
    block().drawsstack = stacks;
    ASSERT_TRUE(waitfor(1, ansContinue));
    play(card(c7, 1));
    ASSERT_TRUE(waitfor(2, roleDraw));
    EXPECT_EQ(block().penalty, 1);
    play(card(c7, 2));
    ASSERT_TRUE(waitfor(3, roleDraw));
    EXPECT_EQ(block().penalty, stacks ? 2 : 1);
    press(roleDraw);
    // Seat 3 keeps its turn after paying.
    ASSERT_TRUE(waitfor(3, ansContinue));
    EXPECT_EQ(stack(3).anz, stacks ? 6 : 4);
    EXPECT_EQ(block().penalty, 0);
  }
}

// A skip answered by a skip: with "Mehrere setzen aus" two seats miss their turns.
TEST_F(MaumauFlow, StackedSkipsSkipOneSeatEachOnlyWithTheOption) {
  for (const bool stacks : {true, false}) {
    SCOPED_TRACE(stacks ? "Mehrere setzen aus" : "Nur einer setzt aus");
    lay(5, {{card(cA, 1), card(cK, 2)}, {card(cA, 2), card(cK, 3), card(c10, 4)}, {card(cJ, 4), card(c9, 3)},
            {card(cJ, 3), card(c9, 4)}, {card(cQ, 3), card(c3, 4)}},
        card(c10, 1), filler(20));
    block().skipsstack = stacks;
    block().announce = 0;
    ASSERT_TRUE(waitfor(1));
    play(card(cA, 1));
    ASSERT_TRUE(waitfor(2, roleSkip));
    play(card(cA, 2));
    ASSERT_TRUE(waitfor(3, roleSkip));
    press(roleSkip);
    if (stacks) {
      ASSERT_TRUE(waitfor(4, roleSkip));
      press(roleSkip);
      ASSERT_TRUE(waitfor(5, ansContinue));
    } else {
      ASSERT_TRUE(waitfor(4, ansContinue));
    }
    EXPECT_EQ(block().penalty, 0);
  }
}

// One seat a step or every seat at once (also in falling seat order): each seat gets its own
// cards, and every card of the deck lies in one place.
TEST_F(MaumauFlow, TheDealGivesEachSeatItsOwnCards) {
  struct Setting {
    int16_t dealmode, direction;
  };
  for (const Setting set : {Setting{2, 0}, Setting{1, 0}, Setting{1, 1}}) {
    SCOPED_TRACE("deal setting " + std::to_string(set.dealmode) + ", order " + std::to_string(set.direction));
    SetUp();
    glu::playercount() = 5;
    block().handsize = 6;
    cg().newgame(central::gidmaumau, false);
    cg().setmenubutton(1);
    for (int s = 1; s <= 5; ++s) cg().seat[s].kind = 0;
    gs().dealmode = set.dealmode;
    gs().direction = set.direction;
    ASSERT_TRUE(drive([] { return gs().pending == 2; }));
    std::set<std::pair<int, int>> seen;
    int cards = 0;
    for (int s : {1, 2, 3, 4, 5, maumau::stock, maumau::pile, maumau::asidepile}) {
      if (s <= 5) {
        EXPECT_EQ(stack(s).anz, 6) << "seat " << s;
      }
      for (int i = 1; i <= stack(s).anz; ++i) {
        ++cards;
        seen.insert({stack(s).slot[i].card.rank, stack(s).slot[i].card.suit});
      }
    }
    EXPECT_EQ(cards, maumau::decksize());
    EXPECT_EQ(int(seen.size()), maumau::decksize()) << "a card dealt twice";
  }
}

// The first turn waits for the card turned up at the deal to reach the pile: a seat asked
// at once could draw that very card, the stock's top while it flies, and the game stood
// still with the card in a hand and its flight to the pile never ending.
TEST_F(MaumauFlow, TheFirstTurnWaitsUntilTheCardTurnedUpLiesOnThePile) {
  glu::playercount() = 2;
  block().handsize = 3;
  cg().newgame(central::gidmaumau, false);
  cg().setmenubutton(1);
  for (int s = 1; s <= 2; ++s) cg().seat[s].kind = 0;
  // The deal, its cards landing each frame, up to the step that turns the card up.
  for (int i = 0; i < 20000 && gs().phase != central::kPhasePlay; ++i) {
    glu::finishmotions();
    clock += 20;
    cg().step();
  }
  ASSERT_EQ(gs().phase, 4);
  ASSERT_EQ(stack(maumau::pile).anz, 0) << "the card turned up is still on its way";
  const int stock = stack(maumau::stock).anz;
  for (int i = 0; i < 50; ++i) {
    clock += 20;
    cg().step();
  }
  EXPECT_NE(gs().pending, 2) << "a seat was asked while the card turned up was flying: " << state();
  EXPECT_EQ(stack(maumau::stock).anz, stock);
  ASSERT_TRUE(drive([] { return gs().pending == 2; })) << state();
  EXPECT_EQ(stack(maumau::pile).anz, 1);
  EXPECT_EQ(glu::movecount(), 0);
}

// The card turned up at the deal: a wish card lets the dealer wish and play starts after
// him; a reverse card turns the direction first; a draw card makes the first seat draw or
// counter.
TEST_F(MaumauFlow, TheCardTurnedUpAtTheDealActsBeforeTheFirstTurn) {
  struct Case {
    const char* what;
    TCard up;
    int firstseat, question, direction;
  };
  const Case cases[] = {
      {"wish card", card(c8, 3), 2, roleWish, 1},
      {"reverse card", card(c9, 3), 1, 0, 2},
      {"draw card", card(c7, 3), 3, roleDraw, 1},
      {"play-again card", card(cQ, 3), 2, ansContinue, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    central::TGameHooks h = central::gamehooks(central::gidmaumau);
    // The stock's card under the four hands of five is the one turned up.
    const TCard up = c.up;
    h.builddeck = [up] {
      maumau::builddeck();
      typen::TSpieler& s = glu::stacks()[maumau::stock];
      const int at = s.anz - 4 * 5;
      for (int i = 1; i <= s.anz; ++i)
        if (s.slot[i].card.rank == up.rank && s.slot[i].card.suit == up.suit) std::swap(s.slot[i].card, s.slot[at].card);
    };
    central::registergame(central::gidmaumau, h);
    glu::playercount() = 4;
    block().dealerchoice = 3;  // seat 2 deals
    block().roles = {c7, cA, c8, c9, cQ};
    block().handsize = 5;
    cg().newgame(central::gidmaumau, false);
    cg().setmenubutton(1);
    for (int s = 1; s <= 4; ++s) cg().seat[s].kind = 0;
    ASSERT_EQ(gs().dealer, 2);
    ASSERT_TRUE(drive([] { return gs().pending == 2; }));
    const TCard top = stack(maumau::lastplayed).slot[1].card;
    ASSERT_EQ(top.rank, c.up.rank);
    ASSERT_EQ(top.suit, c.up.suit);
    EXPECT_EQ(block().direction, c.direction);
    if (c.question == roleWish) {
      ASSERT_TRUE(asks(2, roleWish)) << "the dealer wishes";
      press(4);
      ASSERT_TRUE(waitfor(3));
      EXPECT_EQ(block().wishsuit, 4);
    } else if (c.question == 0) {
      EXPECT_TRUE(asks(c.firstseat)) << gs().akspieler;
    } else {
      EXPECT_TRUE(asks(c.firstseat, c.question)) << gs().akspieler << " " << gs().situation;
      if (c.question == roleDraw) {
        EXPECT_EQ(block().penalty, 1);
      }
    }
  }
}

// The wish card on the wish card only with the box; on a wished 8 the wished suit.
TEST_F(MaumauFlow, AWishCardFollowsAWishCardOnlyWithTheBox) {
  struct Case {
    TCard a, b;
    int wish;
    bool box, allowed;
  };
  const Case cases[] = {
      {card(c8, 1), card(c8, 2), 0, false, false}, {card(c8, 1), card(c8, 2), 0, true, true},
      {card(c8, 1), card(c8, 2), 3, false, false}, {card(c8, 1), card(c8, 2), 3, true, true},
      {card(cK, 3), card(c8, 2), 3, false, true},  {card(cK, 2), card(c8, 2), 3, true, false},
      {card(c8, 1), card(cK, 2), 0, false, true},  {card(cK, 2), card(c10, 3), 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.a.rank) + "/" + std::to_string(c.a.suit) + " on " + std::to_string(c.b.rank) + "/" +
                 std::to_string(c.b.suit) + " wish " + std::to_string(c.wish) + (c.box ? " box" : ""));
    lay(2, {{c.a, card(c3, 4)}, {card(c3, 1)}}, c.b, filler(5));
    block().wildonwild = c.box;
    block().wishsuit = c.wish;
    gs().allowcard = 1;
    gs().situation = ansContinue;
    gs().menuopen = 0;
    EXPECT_EQ(maumau::matches(c.a, c.b), c.allowed);
  }
}

// A seat that plays its second-to-last card without announcing draws 2; the next seat still
// faces the draw or skip card it played, counted with what it answered.
TEST_F(MaumauFlow, AForgottenAnnouncementCostsTwoCardsAndTheNextSeatStillFacesThePenalty) {
  struct Case {
    const char* what;
    TCard played;
    TCard facing;  // the pile's top seat 1 answers (rank 0: a plain card)
    int question, penalty, drawn;
  };
  const Case cases[] = {
      {"draw card", card(c7, 1), card(c10, 1), roleDraw, 1, 2},
      {"skip card", card(cA, 1), card(c10, 1), roleSkip, 1, 0},
      {"draw card on a draw card", card(c7, 1), card(c7, 2), roleDraw, 2, 4},
      {"plain card", card(cK, 1), card(c10, 1), ansContinue, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    lay(3, {{c.played, card(c3, 4)}, {card(cJ, 3), card(c9, 3), card(c2, 3)}, {card(cJ, 4), card(c9, 4)}}, c.facing,
        filler(20));
    block().drawsstack = 1;
    if (maumau::cardrole(c.facing) == roleDraw) {
      block().pendingrank = c.facing.rank;
      block().pendingsuit = c.facing.suit;
    }
    ASSERT_TRUE(waitfor(1));
    play(c.played);
    ASSERT_TRUE(waitfor(1, roleDraw)) << "the forgotten announcement is paid first";
    press(roleDraw);
    ASSERT_TRUE(waitfor(2)) << state();
    EXPECT_EQ(stack(1).anz, 3);
    EXPECT_EQ(gs().situation, c.question);
    EXPECT_EQ(block().penalty, c.penalty);
    if (c.question == roleDraw) {
      press(roleDraw);
      ASSERT_TRUE(waitfor(2, ansContinue));
      EXPECT_EQ(stack(2).anz, 3 + c.drawn);
    }
  }
}

// An announced last card and a penalty to draw: the turn ends with the cards drawn.
TEST_F(MaumauFlow, OneAnnouncedCardAndAPenaltyDrawnEndsTheTurn) {
  lay(3, {{card(cK, 4)}, {card(cJ, 3), card(c9, 3)}, {card(cJ, 4), card(c9, 4)}}, card(c7, 1), filler(20));
  block().saidmau[1] = 1;
  block().pendingrank = c7;
  block().pendingsuit = 1;
  ASSERT_TRUE(waitfor(1, roleDraw));
  press(roleDraw);
  ASSERT_TRUE(waitfor(2, ansContinue));
  EXPECT_EQ(stack(1).anz, 3);
  EXPECT_EQ(block().penalty, 0);
}

// Announcing: the button comes with two cards and a playable one; the seat then plays its
// second-to-last card and pays nothing.
TEST_F(MaumauFlow, AnAnnouncedSecondToLastCardCostsNothing) {
  lay(2, {{card(cK, 1), card(c3, 4)}, {card(cJ, 3), card(c9, 3)}}, card(c10, 1), filler(20));
  ASSERT_TRUE(waitfor(1, ansContinue));
  ASSERT_EQ(gs().btncount, 1);
  EXPECT_EQ(gs().btnvalue[1], ansAnnounce);
  press(ansAnnounce);
  ASSERT_TRUE(waitfor(1, ansContinue));
  EXPECT_EQ(gs().menuopen, 0) << "the same menu without the button: " << state();
  play(card(cK, 1));
  ASSERT_TRUE(waitfor(2));
  EXPECT_EQ(stack(1).anz, 1);
}

// Nobody can play and the stock is empty: every seat passes and the game ends without a
// winner and without points.
TEST_F(MaumauFlow, AllPassWithAnEmptyStockEndsTheGameWithoutPoints) {
  lay(3, {{card(cK, 2), card(c3, 4)}, {card(cJ, 3), card(c9, 3)}, {card(cJ, 4), card(c9, 4)}}, card(c10, 1), {});
  block().rebuild = 0;
  for (int seat = 1; seat <= 3; ++seat) {
    ASSERT_TRUE(waitfor(seat, ansPass)) << seat;
    press(ansPass);
  }
  ASSERT_TRUE(drive([] { return gs().phase == central::kPhaseGameOver; }));
  EXPECT_EQ(cg().gs.gamecount, 1);
  for (int seat = 1; seat <= 3; ++seat) EXPECT_EQ(cg().lookup201(1, seat), 0) << seat;
  std::string text;
  maumau::resultlist1(central::TGameResult{}, text);
  EXPECT_EQ(text, central::linktext("f_crazyeights_nowingame"));
}

// Going out: the winner gets every hand's points, or each seat loses its own.
TEST_F(MaumauFlow, TheWinnerGetsTheHandsPointsOrEachSeatLosesItsOwn) {
  for (const bool plus : {true, false}) {
    SCOPED_TRACE(plus ? "positiv" : "negativ");
    SetUp();
    lay(3, {{card(cK, 1)}, {card(cJ, 3), card(c8, 3)}, {card(cA, 4), card(c3, 4)}}, card(c10, 1), filler(10));
    block().pluspoints = plus;
    block().saidmau[1] = 1;
    ASSERT_TRUE(waitfor(1));
    play(card(cK, 1));
    ASSERT_TRUE(drive([] { return gs().phase == central::kPhaseGameOver; }));
    EXPECT_EQ(cg().lookup201(1, 1), plus ? 10 + 50 + 1 + 3 : 0);
    EXPECT_EQ(cg().lookup201(1, 2), plus ? 0 : -60);
    EXPECT_EQ(cg().lookup201(1, 3), plus ? 0 : -4);
  }
}

// The stock runs out: the pile but its top card becomes the stock again.
TEST_F(MaumauFlow, AnEmptyStockIsRebuiltFromThePile) {
  lay(2, {{card(cK, 2), card(c3, 4)}, {card(cJ, 3), card(c9, 3)}}, card(c10, 1), {});
  put(maumau::pile, {card(c2, 1), card(c3, 1), card(typen::r4, 1), card(c10, 1)});
  ASSERT_TRUE(waitfor(1, ansContinue));
  EXPECT_EQ(stack(maumau::stock).anz, 3);
  EXPECT_EQ(stack(maumau::pile).anz, 1) << stack(maumau::asidepile).anz << " aside, " << state();
  EXPECT_EQ(stack(maumau::pile).slot[1].card.rank, c10);
  EXPECT_EQ(gs().allowpick, 1);
}

// The table a self-play game (seed 1, strength 3, game 1568) reached and never left: the four
// 8s went round through a stock of one or two cards, each seat drawing one it could lay on
// the 8 and wishing a suit the next seat lacked. A pile of nothing but 8s under its top is not
// turned over: the seats pass or follow, and the game ends.
TEST_F(MaumauFlow, FourEightsGoingRoundThroughATinyStockDoNotKeepTheGameGoing) {
  // The hands as rank code/suit pairs (7 8 9 J Q K 10 A are 1..8, 2 to 6 are 9..13).
  const auto hand = [](const char* text) {
    std::vector<TCard> out;
    int rank = 0, suit = 0;
    for (const char* p = text; std::sscanf(p, "%d/%d", &rank, &suit) == 2; p = std::strchr(p, ',') + 1) {
      out.push_back(card(rank, suit));
      if (!std::strchr(p, ',')) break;
    }
    return out;
  };
  lay(4,
      {hand("9/3,9/2,10/3,11/2,11/1,13/3,13/2,13/1,7/2,7/1,4/2,5/2,6/3,8/3,8/2"),
       hand("12/3,11/4,12/4,5/4,8/4,5/3,4/3,3/3"), hand("1/3,7/3,10/2,11/3,1/1,6/1,4/1"),
       hand("3/4,12/2,3/2,13/4,3/1,5/1,10/4,7/4,8/1,10/1,12/1,1/4,1/2,9/4,6/2,9/1,6/4,4/4")},
      card(c8, 2), {card(c8, 1), card(c8, 4)});
  put(maumau::pile, {card(c8, 3), card(c8, 2)});
  central::TMaumauBlock& b = block();
  b.roles = {c2, cJ, c8, -1, -1};
  b.wildonwild = 1;
  b.announce = 0;
  b.wishsuit = 4;
  for (int seat = 1; seat <= 4; ++seat) computer(seat, 3);
  // A game takes a few hundred frames; the cycle ran past twenty thousand.
  ASSERT_TRUE(drive([] { return gs().phase == central::kPhaseGameOver; }, 20000)) << state();
  EXPECT_EQ(cg().gs.gamecount, 1);
}

// A seat with nothing to play draws from the stock until a card fits, then plays it; the
// panel's suit mark follows the pile all the while.
TEST_F(MaumauFlow, ASeatDrawsUntilACardFitsAndPlaysIt) {
  std::vector<TCard> stockcards = filler(10);
  stockcards.push_back(card(c9, 1));  // the second card drawn fits the 10 of clubs
  stockcards.push_back(card(cQ, 3));
  lay(2, {{card(c3, 3), card(cK, 4), card(cJ, 3)}, {card(c3, 2), card(cK, 2), card(cJ, 2)}}, card(c10, 1), stockcards);
  ASSERT_TRUE(waitfor(1, ansContinue)) << state();
  EXPECT_FALSE(maumau::canplaycard(1));
  EXPECT_EQ(maumau::statusmarks().suit, 1);
  for (const int held : {4, 5}) {
    ASSERT_TRUE(gs().allowpick) << "seat 1 may draw";
    drawone();
    ASSERT_TRUE(drive([&] { return asks(1) && stack(1).anz == held; })) << state();
    EXPECT_EQ(maumau::statusmarks().suit, 1);
  }
  int fits = 0;
  for (int i = 1; i <= stack(1).anz; ++i)
    if (maumau::canplaycard(i)) fits = stack(1).slot[i].card.rank * 10 + stack(1).slot[i].card.suit;
  ASSERT_EQ(fits, c9 * 10 + 1) << "the drawn 9 of clubs fits, nothing else: " << state();
  play(card(c9, 1));
  ASSERT_TRUE(waitfor(2)) << state();
  EXPECT_EQ(stack(1).anz, 4);
}

}  // namespace
}  // namespace maumautest
