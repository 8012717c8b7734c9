// The Canasta computer player: its plans for going out and for the first meld, the draw by
// strength, the discard, the urgency to lay out and the memory of the cards.
#include <string>

#include "core/controller.h"
#include "games/canasta/canastaki.h"
#include "tests/games/canasta/canastatest.h"

namespace {

using canasta::block;
using canasta::TPlan;
using canastatest::hand;
using canastatest::show;
using canastatest::Table;
using central::cg;
using typen::TCard;
using typen::THand;

class Computer : public Table {
 protected:
  static void strength(int seat, int level) { cg().gs.seatopt[seat][central::optstrength] = level; }
  // The stock holds n cards.
  static void stock(int n) {
    typen::TSpieler& st = glu::stacks()[canasta::stock];
    st.anz = n;
    for (int i = 1; i <= n; ++i) st.slot[i].card = TCard{typen::r9, typen::sHearts, 0};
  }
  // The seat on turn answers question `kind`; the move it posted.
  static central::TMove answer(int seat, int kind) {
    cg().clearmoves();
    cg().gs.akspieler = seat;
    cg().gs.situation = kind;
    canastaki::aiturn();
    return cg().queuedmoves().empty() ? central::TMove{} : cg().queuedmoves().back();
  }
};

TEST_F(Computer, TheMinimalFirstMeldTakesTheForcedKingsAndTheJokerAndKeepsTheQueens) {
  sethand(2, "Kc Kh Ks Kd Qc Qh Xc");
  block().minpoints = 50;
  block().drawsource = canasta::pile;
  TPlan p;
  canasta::minzug2(2, canasta::handof(2), hand("Kd").k[1], p);
  ASSERT_EQ(p.count, 1);
  EXPECT_EQ(show(cards(p, 1)), "Kd Kc Kh Ks Xc");
  EXPECT_EQ(p.entry[1].target, 0);
  EXPECT_EQ(p.total, 90);
}

// The going-out plan: a canasta first when the side has none, every card but one placed, and
// the black threes last.
// A seat whose time ran out after it took the pile below the minimum gets the minimal first
// meld as its plan; one that drew from the stock, or reached the minimum, gets none.
TEST_F(Computer, ATimedOutSeatThatTookThePilePlansItsFirstMeld) {
  for (const bool frompile : {true, false}) {
    for (const int laid : {0, 50}) {
      SCOPED_TRACE(std::string(frompile ? "pile" : "stock") + " " + std::to_string(laid));
      fresh(4);
      sethand(2, "Kc Kh Ks Kd Qc Qh Xc");
      block().minpoints = 50;
      block().turnpoints = laid;
      block().drawsource = frompile ? canasta::pile : canasta::stock;
      block().kartenzwang = hand("Kd").k[1];
      canastaki::planfirstmeld();
      const bool planned = frompile && laid == 0;
      EXPECT_EQ(block().planactive != 0, planned);
      if (planned) {
        EXPECT_EQ(block().plankind, 2);
        EXPECT_EQ(block().aiplan.count, 1);
      }
    }
  }
}

TEST_F(Computer, TheGoingOutPlanNeedsACanastaAndLeavesAtMostOneCard) {
  struct Case {
    const char* name;
    const char* table;  // a meld of seat 2's side, or none
    const char* cards;
    int entries;        // 0: the plan is empty
    const char* last;   // the last entry's cards
  };
  const Case cases[] = {
      {"kings with three wild cards make the canasta", "", "Kc Kh Ks Kd Xc 2c 2h 7d 7h 7s 9c", 2, "7d 7h 7s"},
      {"one wild card short of seven", "", "Kc Kh Ks Kd Xc 2c 7d 7h 7s 9c", 0, ""},
      {"two cards would stay", "7c 7h 7s 7d 7c 7h 7s", "Kc Kh Ks 9c 8d", 0, ""},
      {"one card stays", "7c 7h 7s 7d 7c 7h 7s", "Kc Kh Ks 9c", 1, "Kc Kh Ks"},
      {"black threes come last", "7c 7h 7s 7d 7c 7h 7s", "3c 3s 3c Qc Qh Xc Kc Kh Ks 9c", 3, "3c 3s 3c"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fresh(4);
    if (*c.table) laymeld(2, c.table);
    sethand(2, c.cards);
    TPlan p;
    canasta::fertigzug(2, canasta::handof(2), TCard{}, p, false);
    ASSERT_EQ(p.count, c.entries);
    if (c.entries == 0) continue;
    EXPECT_EQ(show(cards(p, p.count)), c.last);
    int placed = 0;
    for (int e = 1; e <= p.count; ++e) placed += p.entry[e].cards.anz;
    EXPECT_LE(canasta::handof(2).anz - placed, 1);
  }
}

TEST_F(Computer, TheDrawTakesThePileByStrengthAndTheFirstMeld) {
  struct Case {
    int strength, drawcount, piled;
    bool due;
    int from;
  };
  const Case cases[] = {
      {3, 1, 1, true, canasta::stock},  {3, 1, 2, true, canasta::pile},   {3, 1, 1, false, canasta::pile},
      {3, 2, 3, true, canasta::stock},  {3, 2, 4, true, canasta::pile},   {2, 2, 2, true, canasta::stock},
      {2, 2, 3, true, canasta::pile},   {2, 2, 1, false, canasta::stock}, {2, 1, 1, true, canasta::pile},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.strength) + "/" + std::to_string(c.drawcount) + "/" + std::to_string(c.piled) +
                 (c.due ? " due" : ""));
    fresh(4);
    strength(2, c.strength);
    block().drawcount = c.drawcount;
    block().firstmeld[2] = c.due ? 0 : 1;
    // A pair of every top card and wild cards: the pile is worth taking.
    sethand(2, "7d 7h 8d 8h 9d 9h 4d 4h Xc Xs 2d");
    stock(20);
    setpile(std::string("7c 8c 9c 4c 5c 6c").substr(0, size_t(3 * c.piled - 1)));
    cg().gs.pickpile2 = canasta::pile;
    const central::TMove m = answer(2, 81);
    EXPECT_EQ(m.type, central::mtpick);
    EXPECT_EQ(m.res_i, c.from);
  }
}

// The pile is left when taking it would bind the turn to what the hand cannot do: a first meld
// below the minimum, or a frozen pile's meld that leaves a last card without a canasta.
TEST_F(Computer, ThePileIsLeftWhenTheTurnCouldNotEndAfterTakingIt) {
  struct Case {
    const char* name;
    const char* cards;
    const char* pile;
    bool due, frozen;
    int from;
    int minimum = 50;
  };
  const Case cases[] = {
      {"three kings are 30 of 50", "Kc Kh 4d 5d", "7c Kd", true, false, canasta::stock},
      {"with the joker 80 of 50", "Kc Kh Xc 5d", "7c Kd", true, false, canasta::pile},
      {"the frozen queens leave the three alone", "Qs Qh", "3c Qc", false, true, canasta::stock},
      {"the frozen queens leave three cards", "Qs Qh 7d 8d", "3c Qc", false, true, canasta::pile},
      // The frozen eights are melded without a two (30): kings and queens with the twos reach
      // 120 only by leaving the black three alone, without a canasta.
      {"the frozen first meld would leave one card", "3s Kc Kd Qc Qd 8c 8d", "2c 2d 2h 8h", true, true,
       canasta::stock, 120},
      {"the frozen first meld leaves two cards", "3s 4d Kc Kd Qc Qd 8c 8d", "2c 2d 2h 8h", true, true,
       canasta::pile, 120},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fresh(4);
    strength(2, 2);
    if (!c.due) laymeld(2, "Qc Qd Qh");
    block().firstmeld[2] = c.due ? 0 : 1;
    block().minpoints = c.due ? c.minimum : 0;
    block().pileway = c.frozen ? 1 : c.due ? 2 : 3;
    sethand(2, c.cards);
    stock(20);
    setpile(c.pile);
    cg().gs.pickpile2 = canasta::pile;
    EXPECT_EQ(answer(2, 81).res_i, c.from);
  }
}

// A rookie sometimes draws from the stock though the pile is offered, and sometimes throws a
// card at random; a normal seat does neither.
TEST_F(Computer, ARookieSometimesDrawsAndDiscardsAgainstItsOwnJudgement) {
  gtool::gamerandom().pin(17);
  for (const int level : {1, 2}) {
    SCOPED_TRACE(level);
    strength(2, level);
    int stockdraws = 0, offcards = 0;
    for (int i = 0; i < 200; ++i) {
      stock(20);
      setpile("7c 8c 9c");
      block().firstmeld[2] = 1;
      cg().gs.pickpile2 = canasta::pile;
      stockdraws += answer(2, 81).res_i == canasta::stock ? 1 : 0;
      // The four is the cheapest card by far: the kings are a pair and more.
      sethand(2, "4c Kc Kh Ks Kd");
      offcards += answer(2, 80).res_ii != 1 ? 1 : 0;
    }
    if (level == 1) {
      EXPECT_GT(stockdraws, 15);
      EXPECT_LT(stockdraws, 70);
      EXPECT_GT(offcards, 10);
      EXPECT_LT(offcards, 60);
    } else {
      EXPECT_EQ(stockdraws, 0);
      EXPECT_EQ(offcards, 0);
    }
  }
  gtool::gamerandom().unpin();
}

// With the pile frozen a pro throws a rank the next side has melded (it cannot take the pile
// with one card), but not one the next seat is known to hold twice.
TEST_F(Computer, AProDiscardsIntoTheNextSidesMeldOnlyWhileThePileIsFrozen) {
  strength(2, 3);
  laymeld(3, "Qc Qh Qs");
  sethand(2, "Qd 9c 8h 4d");
  setpile("Xc 7d 8d");
  cg().gs.akspieler = 2;
  EXPECT_EQ(canastaki::choosediscard(), 1) << "the queen, on the frozen pile";
  setpile("7d 8d");
  EXPECT_NE(canastaki::choosediscard(), 1) << "an open pile: the next side would take it";
  setpile("Xc 7d 8d");
  canastaki::knowncards(3) = hand("Qc Qs");
  EXPECT_NE(canastaki::choosediscard(), 1) << "the next seat holds two queens";
}

TEST_F(Computer, AProHurriesWhenTheStockHoldsFewerCardsThanThereArePlayers) {
  strength(2, 3);
  stock(3);
  EXPECT_EQ(canastaki::urgency(2), 100);
  stock(6);
  EXPECT_EQ(canastaki::urgency(2), 0);
  // A pro counts the other sides' canastas and short hands twice.
  laymeld(3, "7c 7h 7s 7d 7c 7h 7s");
  sethand(3, "4c 5c");
  EXPECT_EQ(canastaki::urgency(2), 2 * (10 + 5) + 5);
}

// A taken pile joins the taker's known cards; a discard or a meld takes them out; an undo
// brings them back.
TEST_F(Computer, TheMemoryFollowsThePileTheDiscardAndTheUndo) {
  cg().setmenubutton(1);
  cg().gs.phase = 4;
  cg().gs.akspieler = 2;
  setpile("Kc Qd 7h");
  canastaki::observemove(central::mtpick, canasta::pile, 3);
  EXPECT_EQ(show(canastaki::knowncards(2)), "Kc Qd 7h");
  sethand(2, "Qd 9c Kc 7h");
  canastaki::observemove(central::mtcard, 2, 1);
  EXPECT_EQ(show(canastaki::knowncards(2)), "Kc 7h");
  EXPECT_EQ(show(canastaki::discardedranks(2)), "Qd");
  cg().gs.bl.selhand = hand("Kc 7h");
  canastaki::observemove(central::mtbutton, 0, canasta::ansmeld);
  EXPECT_EQ(canastaki::knowncards(2).anz, 0);
  canastaki::observemove(5, canasta::table, 3);
  EXPECT_EQ(show(canastaki::knowncards(2)), "Kc");
  // A card drawn from the stock is noted with its round; wild cards are not.
  stock(0);
  glu::stacks()[canasta::stock].anz = 2;
  glu::stacks()[canasta::stock].slot[1].card = hand("2c").k[1];
  glu::stacks()[canasta::stock].slot[2].card = hand("Jh").k[1];
  canastaki::observemove(central::mtpick, canasta::stock, 2);
  EXPECT_EQ(show(canastaki::stockdraws(2)), "Jh");
  // Nothing is noted outside the play.
  cg().gs.phase = 3;
  canastaki::observemove(central::mtpick, canasta::pile, 3);
  EXPECT_EQ(show(canastaki::knowncards(2)), "Kc");
}

}  // namespace
