// The Go Fish rules through the controller: asking by seat button and card, handing over,
// "Go Fish" and the draw, books, the empty-hand rule and the end of a game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/gameplayable.h"
#include "core/tablelook.h"
#include "games/gofish/gofish_options.h"
#include "tests/games/gofish/gofishtest.h"
#include "tests/support/optionpagehost.h"

namespace {

using namespace gofish;
using gofishtest::cg;
using namespace typen;

class GoFish : public gofishtest::Game {
 protected:
  // A dealt game of `seats` local seats (the test answers for each), seat 1 on turn, with
  // the hands and the stock the test gives.
  void table(int seats, const std::function<void(central::TGofishBlock&)>& options = {}) {
    ASSERT_TRUE(dealt(seats, options));
    for (int s = 1; s <= seats; ++s) cg().seat[s].kind = 0;
    cg().gs.akspieler = 1;
    for (int s = 1; s <= 20; ++s) glu::stacks()[s].anz = 0;
  }
  // Waits for the seat's menu and presses its button `value`.
  void press(int seat, int code, int value) {
    ASSERT_TRUE(drive([&] { return asks(seat, code); })) << "seat " << seat << " menu " << code;
    cg().postmove(central::mtbutton, 0, int16_t(value), nullptr, false);
    frame();
  }
  // Seat 1 asks `seat` for the rank of its card of `rank`: the seat button, then the card.
  void askfor(int seat, int rank) {
    press(1, qAsk, seat);
    ASSERT_TRUE(drive([] { return asks(1, qAsk); }));
    EXPECT_EQ(cg().gs.selectmode, 0) << "the seat is named: the card names the rank";
    cg().postmove(central::mtcard, 1, int16_t(slotof(1, rank)), nullptr, false);
    frame();
  }
  static int books(int seat) { return glu::stacks()[bookstack(seat)].anz; }
};

TEST_F(GoFish, TheRecordIsCompleteAndTheGameIsPlayable) {
  EXPECT_TRUE(central::missinghooks(central::gamehooks(central::gidgofish)).empty());
  EXPECT_TRUE(central::playable(central::gidgofish));
}

TEST_F(GoFish, EverySeatIsDealtTheCardsOfItsOptionFromOneDeck) {
  for (int seats : {2, 4, 6}) {
    SCOPED_TRACE(seats);
    ASSERT_TRUE(dealt(seats, [](central::TGofishBlock& b) { b.cardsperseat = 5; }));
    int cards = glu::stacks()[stock].anz;
    for (int s = 1; s <= seats; ++s) {
      EXPECT_EQ(glu::stacks()[s].anz, 5) << s;
      cards += glu::stacks()[s].anz;
    }
    EXPECT_EQ(cards, 52);
  }
}

TEST_F(GoFish, ThreeCardsAreHandedOverAtOnceAndFourInHandLayABookAndTheSeatAsksAgain) {
  table(3);
  give(1, {r5, r9});
  give(2, {r5, rKing, r5, r5});
  give(3, {r7, r8});
  give(stock, {r2, r3});
  askfor(2, r5);
  press(2, qGive, qGive);
  ASSERT_TRUE(drive([] { return asks(1, qAsk); }));
  EXPECT_EQ(count(2, r5), 0);
  EXPECT_EQ(glu::stacks()[2].anz, 1);
  ASSERT_EQ(books(1), 4);
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(glu::stacks()[bookstack(1)].slot[i].card.rank, r5) << i;
  EXPECT_EQ(glu::stacks()[1].anz, 1);
  EXPECT_EQ(count(1, r9), 1);
  EXPECT_EQ(glu::stacks()[stock].anz, 2) << "a seat that received cards does not draw";
  EXPECT_EQ(bookcount(1), 1);
}

TEST_F(GoFish, AfterGoFishTheSeatKeepsTheTurnOnlyWhenItsDrawnCardCompletesABook) {
  struct Case {
    int drawn;
    int next;  // the seat asked next
    int books;
  };
  for (const Case& c : {Case{r7, 1, 4}, Case{r2, 2, 0}}) {
    SCOPED_TRACE(c.drawn);
    table(3);
    give(1, {r7, r9, r7, r7});
    give(2, {rKing, rQueen});
    give(3, {r8});
    give(stock, {r3, c.drawn});
    askfor(2, r7);
    press(2, qGoFish, qGoFish);
    press(1, qDraw, qDraw);
    ASSERT_TRUE(drive([] { return cg().gs.pending == 2 && block().question == qAsk; }));
    EXPECT_EQ(cg().gs.akspieler, c.next);
    EXPECT_EQ(books(1), c.books);
    EXPECT_EQ(glu::stacks()[stock].anz, 1);
  }
}

TEST_F(GoFish, AnEmptyHandIsSkippedOrEndsTheGameByTheOption) {
  struct Case {
    const char* rule;
    int refill;
    bool ends;
    bool othersempty;
    bool over;
  };
  const Case cases[] = {
      {"Nicht nachziehen", 0, false, false, false},
      {"Spiel ist beendet", 0, true, false, true},
      {"Nicht nachziehen, no hand holds a card", 0, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    table(3, [&](central::TGofishBlock& b) {
      b.refill = c.refill;
      b.endsonempty = c.ends ? 1 : 0;
    });
    cg().gs.akspieler = 2;
    give(1, {r5});
    give(3, {r6});
    if (c.othersempty) glu::stacks()[1].anz = glu::stacks()[3].anz = 0;
    give(stock, {r2, r3, r4});
    ASSERT_TRUE(drive([] { return cg().gs.phase == central::kPhaseGameOver || cg().gs.pending == 2; }));
    EXPECT_EQ(cg().gs.phase == central::kPhaseGameOver, c.over);
    if (!c.over) {
      EXPECT_TRUE(asks(3, qAsk)) << "the empty seat 2 is skipped";
    }
    EXPECT_EQ(glu::stacks()[stock].anz, 3) << "nothing is drawn";
  }
}

TEST_F(GoFish, AnEmptyHandDrawsOneCardAndPassesOrAFullSetAndPlays) {
  for (int refill : {1, 5}) {
    SCOPED_TRACE(refill);
    table(3, [&](central::TGofishBlock& b) { b.refill = refill; });
    cg().gs.akspieler = 2;
    give(1, {r5});
    give(3, {r6});
    give(stock, {r2, r3, r4});
    ASSERT_TRUE(drive([] { return cg().gs.pending == 2; }));
    EXPECT_EQ(glu::stacks()[2].anz, std::min(refill, 3));
    EXPECT_EQ(cg().gs.akspieler, refill == 1 ? 3 : 2);
  }
}

TEST_F(GoFish, WithNoOtherSeatHoldingCardsTheSeatMayOnlyDrawByButtonOrStock) {
  for (int type : {central::mtbutton, central::mtpick}) {
    SCOPED_TRACE(type);
    table(3);
    give(1, {r5, r6});
    give(stock, {r2, r3});
    ASSERT_TRUE(drive([] { return asks(1, qDraw) || asks(1, qDrawOnly) || asks(1, qAsk); }));
    EXPECT_TRUE(asks(1, qDraw));
    EXPECT_EQ(cg().gs.btncount, 1);
    EXPECT_EQ(cg().gs.btnvalue[1], qDraw);
    if (type == central::mtbutton) {
      cg().postmove(type, 0, qDraw, nullptr, false);
    } else {
      cg().postmove(type, stock, 2, nullptr, false);
    }
    ASSERT_TRUE(drive([] { return glu::stacks()[1].anz == 3; }));
  }
}

TEST_F(GoFish, TheSeatWithTheMostBooksWinsAndATieGoesToTheLowestSeat) {
  struct Case {
    std::vector<int> books;
    int winner;
  };
  const Case cases[] = {{{0, 1, 1, 0}, 2}, {{2, 2, 2, 2}, 1}, {{0, 0, 1, 3}, 4}, {{1, 3, 3, 0}, 2}};
  for (const Case& c : cases) {
    table(4);
    int winner = -1;
    central::gamerecord(central::gidgofish).matchover = [&](const central::TGameResult& r) {
      winner = r.winner;
      return matchover(r);
    };
    for (int s = 1; s <= 4; ++s) {
      typen::TSpieler& pile = glu::stacks()[bookstack(s)];
      pile.anz = 4 * c.books[size_t(s - 1)];
      for (int i = 1; i <= pile.anz; ++i) pile.slot[i].card = skat_1::makecard(r2, 1);
    }
    ASSERT_TRUE(drive([] { return cg().gs.phase == central::kPhaseGameOver; }));
    EXPECT_EQ(winner, c.winner);
    for (int s = 1; s <= 4; ++s) EXPECT_EQ(cg().lookup201(cg().gs.gamecount, s), c.books[size_t(s - 1)]) << s;
  }
}

TEST_F(GoFish, PairsMakeBooksOfTwo) {
  table(2, [](central::TGofishBlock& b) { b.pairs = 1; });
  give(1, {r5, r9, r9});
  give(2, {r5, rKing});
  give(stock, {r2});
  askfor(2, r5);
  press(2, qGive, qGive);
  // Both pairs go down; the empty hand passes the turn, and seat 2, alone with cards, may
  // only draw.
  ASSERT_TRUE(drive([] { return cg().gs.pending == 2; }));
  EXPECT_EQ(books(1), 4);
  EXPECT_EQ(bookcount(1), 2);
  EXPECT_TRUE(asks(2, qDraw));
}

TEST_F(GoFish, OptionTextsGiveTheirNumbersAndSixPlayersDealAtMostEightCards) {
  const std::pair<const char*, int> limits[] = {
      {"10 Runden", 10}, {"1 Runde", 1}, {"100 Punkte", 100}, {"Keine Grenze", 99999}, {"7", 99999}, {"", 99999}};
  for (const auto& [text, value] : limits) EXPECT_EQ(parselimit(text), value) << text;
  struct Case {
    int emptyhand, players, cards, refill;
    bool ends;
  };
  for (const Case& c : {Case{1, 4, 9, 0, false}, Case{2, 4, 9, 1, false}, Case{3, 5, 9, 9, false},
                        Case{3, 6, 8, 8, false}, Case{4, 3, 9, 0, true}}) {
    applyoptions(16, 10, 5, false, c.emptyhand, c.players);
    EXPECT_EQ(block().cardsperseat, c.cards) << c.players;
    EXPECT_EQ(block().refill, c.refill) << c.emptyhand;
    EXPECT_EQ(block().endsonempty != 0, c.ends) << c.emptyhand;
    EXPECT_EQ(block().gamelimit, 99999);
    EXPECT_EQ(block().pointlimit, 0);
  }
}

// The option dialog's player count sets the seats of a new match; with six players nine
// cards a seat become eight.
TEST_F(GoFish, TheOptionDialogsPlayerCountSetsTheSeatsOfANewMatch) {
  testsupport::OptionPageHost host(central::gidgofish, "Quartett", central::gamehooks(central::gidgofish).optionpage);
  const TOptionElements& e = optionelements();
  ASSERT_GT(e.seats, 0);
  EXPECT_EQ(host.app->getitemtext(host.d, e.seats), "4 Spieler") << "the first value";
  for (const int seats : {2, 3, 6}) {
    SCOPED_TRACE(seats);
    ASSERT_GT(host.entry(e.seats, std::to_string(seats) + " Spieler"), 0);
    ASSERT_TRUE(dealt(4));  // the count the fixture sets gives way to the dialog's
    EXPECT_EQ(glu::playercount(), seats);
    EXPECT_EQ(cg().players, seats);
    int cards = glu::stacks()[stock].anz;
    for (int s = 1; s <= seats; ++s) cards += glu::stacks()[s].anz;
    EXPECT_EQ(cards, 52);
    EXPECT_EQ(glu::stacks()[seats].anz, block().cardsperseat);
  }
  ASSERT_GT(host.entry(e.cards, "9 Karten"), 0);
  central::gamehooks(central::gidgofish).optionschanged(0, 0);
  EXPECT_EQ(host.app->getitemtext(host.d, e.cards), "8 Karten");
}

}  // namespace

namespace {

// The local player's hand cards that stand out of the hand on the table, by slot: "1 3".
std::string lifted() {
  const auto& peek = central::gamehooks(central::gidgofish).table->cards.peek;
  std::string out;
  if (!peek) return "no peek";
  central::TCardOnTable on;
  on.stack = 1;
  for (int slot = 1; slot <= glu::stacks()[1].anz; ++slot) {
    on.index = slot;
    if (peek(on).y < 0) out += (out.empty() ? "" : " ") + std::to_string(slot);
  }
  return out;
}

// The cards of the rank in question stand out of the local player's hand: the rank it chose
// to ask for, and the rank another seat asks it to hand over; none once the ask has gone.
TEST_F(GoFish, TheLocalPlayersCardsOfTheAskedRankStandOut) {
  table(3);
  give(1, {r5, r9, r5, rKing});
  give(2, {r9, rQueen});
  give(3, {r8});
  give(stock, {r2, r3});
  ASSERT_TRUE(drive([] { return asks(1, qAsk); }));
  EXPECT_EQ(lifted(), "");
  cg().postmove(central::mtcard, 1, int16_t(slotof(1, r5)), nullptr, false);
  ASSERT_TRUE(drive([] { return cg().queuedmoves().empty() && asks(1, qAsk); }, 50));
  EXPECT_EQ(lifted(), "1 3");
  // Seat 2 is asked: seat 1's hand lies flat again.
  press(1, qAsk, 2);
  ASSERT_TRUE(drive([] { return asks(2, qGoFish); }));
  EXPECT_EQ(lifted(), "");
  // Seat 2 asks seat 1 for nines: seat 1's nine stands out until it is handed over.
  press(2, qGoFish, qGoFish);
  press(1, qDraw, qDraw);
  ASSERT_TRUE(drive([] { return asks(2, qAsk); }));
  press(2, qAsk, 1);
  ASSERT_TRUE(drive([] { return asks(2, qAsk); }));
  cg().postmove(central::mtcard, 2, int16_t(slotof(2, r9)), nullptr, false);
  ASSERT_TRUE(drive([] { return asks(1, qGive); }));
  EXPECT_EQ(lifted(), std::to_string(slotof(1, r9)));
  press(1, qGive, qGive);
  ASSERT_TRUE(drive([] { return asks(2, qAsk) || asks(2, qDraw); }));
  EXPECT_EQ(lifted(), "");
}

}  // namespace
