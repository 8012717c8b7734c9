// The shared game tools: value tables, comparisons, sorts, card helpers and generators.
#include <cmath>
#include <vector>

#include "core/central.h"
#include "tests/core/cardtest.h"

namespace {

using namespace cardtest;
using namespace gtool;

// Gives every card of the set its value in the table, in set order: k[i] is worth values[i].
void rate(TValueTab& tab, const THand& h, const std::vector<int>& values) {
  // Sets count their cards from 1, so i runs one ahead of the vector's own index. Two cards of the
  // same suit and rank share one table cell, and the later value wins; lists that repeat a card
  // must therefore repeat its value.
  int i = 1;
  for (int v : values) {
    tab[h.k[i].suit][h.k[i].rank] = v;
    ++i;
  }
}

TEST_F(Cards, PrlwertReadsTheTableAndRefusesOutsideIt) {
  // The table is indexed by suit first and rank second, so [4][14] belongs to Xd and [1][1] to 7c.
  valuetab()[4][14] = 99;
  valuetab()[1][1] = -3;
  EXPECT_EQ(prlwert(C("Xd")), 99);
  EXPECT_EQ(prlwert(C("7c")), -3);
  EXPECT_TRUE(sys::recent_reports().empty());
  // The cases lie just outside suits 1 to 4 and ranks 1 to 14, or far beyond them. makecard takes
  // the rank first, while the report names the suit first: rank 15 of suit 4 is shown as "4,15".
  struct Case {
    int rank, suit;
    const char* shown;
  } cases[] = {{1, 0, "0,1"}, {1, 5, "5,1"}, {0, 1, "1,0"}, {15, 4, "4,15"}, {99, 255, "255,99"}};
  for (const auto& c : cases) {
    EXPECT_EQ(prlwert(skat_1::makecard(c.rank, c.suit)), 0);
    EXPECT_EQ(lastreport(), std::string("ACHTUNG! gtool.prlwert: Bereichsfehler beim Lesen des "
                                        "Prioritätswerts von f,t: ") + c.shown);
  }
}

// The least that mehrwert needs: a type with a card member, whose value it compares.
struct Slot {
  TCard card;
};

TEST_F(Cards, ComparisonsUseTheirTableAndCheckBothBounds) {
  valuetab()[3][8] = 20;   // Ah
  valuetab()[1][4] = 30;   // Jc
  // The second table ranks the same two cards the other way round, so a comparison that read the
  // wrong table would give the opposite answer.
  valuetab0()[3][8] = 5;
  valuetab0()[1][4] = 1;
  EXPECT_TRUE(mehrwertn(C("Jc"), C("Ah")));
  EXPECT_FALSE(mehrwertn(C("Ah"), C("Jc")));
  // A card is not worth more than itself: the comparison is strict, and equal values give false.
  EXPECT_FALSE(mehrwertn(C("Ah"), C("Ah")));
  EXPECT_TRUE(mehrwertn0(C("Ah"), C("Jc")));
  EXPECT_TRUE(mehrwert(Slot{C("Jc")}, Slot{C("Ah")}));
  EXPECT_TRUE(sys::recent_reports().empty());

  // Bad cards on either side, below and above the table: reported, false.
  const TCard bad[] = {skat_1::makecard(0, 1), skat_1::makecard(8, 0), skat_1::makecard(15, 1),
                       skat_1::makecard(8, 5), skat_1::makecard(99, 6)};
  for (TCard b : bad) {
    // Cleared for each bad card, so that a report left by the card before cannot satisfy the first
    // check below.
    sys::clear_reports();
    EXPECT_FALSE(mehrwertn(b, C("7c")));
    EXPECT_FALSE(mehrwertn(C("Jc"), b));
    EXPECT_EQ(lastreport(), "ATTENTION! gtool.mehrwertn: range error while comparing card values");
    EXPECT_FALSE(mehrwertn0(b, C("7c")));
    EXPECT_EQ(lastreport(), "ATTENTION! gtool.mehrwertn0: range error while comparing card values");
    EXPECT_FALSE(mehrwert(Slot{b}, Slot{C("7c")}));
    EXPECT_EQ(lastreport(), "ATTENTION! gtool.mehrwert: range error while comparing card values");
  }
}

TEST_F(Cards, WarningsReachTheInstalledBox) {
  // A static can be written by a lambda that captures nothing, and it stays alive after the test
  // should the box still be called.
  static std::string shown;
  setwarnbox([](const std::string& t) { shown = t; });
  prlwert(C("??"));
  EXPECT_EQ(shown, lastreport());
  // rfind with start 0 can match only at the front, so this asks whether the text begins with the
  // function's name.
  EXPECT_EQ(shown.rfind("ACHTUNG! gtool.prlwert", 0), 0u);
}

TEST_F(Cards, SortByValue) {
  const THand h = hand("Ac Kc Qc");
  rate(valuetab(), h, {5, 3, 9});
  // Order 1 sorts upwards and 0 downwards; start is a place counted from 1. With the values 5 3 9,
  // places 2 and 3 already rise and stay, whereas sorting places 1 and 2 exchanges Ac and Kc.
  struct Case {
    int start, count, order;
    const char* sorted;
  } cases[] = {
      {1, 0, 1, "Kc Ac Qc"},  // 3 5 9
      {1, 0, 0, "Qc Ac Kc"},  // 9 5 3
      {5, 0, 0, "Qc Ac Kc"},  // count 0: the whole set, whatever the start
      {2, 2, 1, "Ac Kc Qc"},  // only places 2..3
      {1, 2, 1, "Kc Ac Qc"},
      {2, 1, 0, "Ac Kc Qc"},
  };
  for (const auto& c : cases) {
    THand s = h;
    sorthand(s, c.start, c.count, c.order);
    EXPECT_EQ(show(s), c.sorted) << c.start << "," << c.count << "," << c.order;
  }
  THand s = h;
  // Three cards from place 2 would reach place 4 of a three-card set, and place 0 lies before the
  // first: both ranges are refused by an exception.
  EXPECT_THROW(sorthand(s, 2, 3, 1), sys::RangeError);
  EXPECT_THROW(sorthand(s, 0, 2, 1), sys::RangeError);

  // The other table and the 64-card set.
  rate(valuetab0(), h, {1, 2, 3});
  sorthand0(s, 1, 0, 0);
  EXPECT_EQ(show(s), "Qc Kc Ac");
  // The main table still holds 5 3 9, so Kc comes first. Had the 64-card sort read the second
  // table with 1 2 3, the set would have stayed Ac Kc Qc.
  THand64 s64 = hand<THand64>("Ac Kc Qc");
  sorthand64(s64, 1, 0, 1);
  EXPECT_EQ(show(s64), "Kc Ac Qc");
}

TEST_F(Cards, DescendingSortKeepsEqualCardsInOrderAndMovesTags) {
  // The tags tell the two Ah apart, which suit and rank cannot. Both aces are worth 7 and the
  // three others 1, so each group must come out in its first order: #2 #4, then #1 #3 #5.
  THand h = hand("7c#1 Ah#2 8c#3 Ah#4 9c#5");
  rate(valuetab(), h, {1, 7, 1, 7, 1});
  sorthand(h, 1, 0, 0);
  EXPECT_EQ(show(h, true), "Ah#2 Ah#4 7c#1 8c#3 9c#5");
}

// The ascending sort exchanges equal neighbours too, so where equal cards end up depends on
// every pass being run over the whole range; a set already in order is left as it is.
TEST_F(Cards, AscendingSortRunsEveryPassOverEqualCards) {
  // Two full left-to-right passes over Ah#1 Ah#2 Kc#3 show the effect: the first gives Ah#2 Kc#3
  // Ah#1, the second Kc#3 Ah#2 Ah#1 and, exchanging the equal pair at the end, Kc#3 Ah#1 Ah#2. A
  // second pass shortened by one place would leave the aces reversed.
  struct Case {
    const char* cards;
    std::vector<int> values;
    const char* sorted;
  } cases[] = {
      {"Ah#1 Ah#2 Kc#3", {7, 7, 3}, "Kc#3 Ah#1 Ah#2"},
      {"Kc#1 Ah#2 Ah#3 Ah#4", {3, 7, 7, 7}, "Kc#1 Ah#2 Ah#3 Ah#4"},
      {"7c#1 8c#2 9c#3 Tc#4", {1, 2, 3, 4}, "7c#1 8c#2 9c#3 Tc#4"},
      {"Tc#1 9c#2 8c#3 7c#4", {4, 3, 2, 1}, "7c#4 8c#3 9c#2 Tc#1"},
  };
  for (const Case& c : cases) {
    THand h = hand(c.cards);
    rate(valuetab(), h, c.values);
    sorthand(h, 1, 0, 1);
    EXPECT_EQ(show(h, true), c.sorted) << c.cards;
  }
}

TEST_F(Cards, AceslowInPoker) {
  // Aces at the front move behind the rest in their own order, as Ah As do here. An ace in second
  // place does not move, nor does one at the front of a set without the low cards, and an empty
  // set is accepted.
  struct Case {
    const char* cards;
    const char* after;
  } cases[] = {
      {"Ah 2c 3d 4s 5h", "2c 3d 4s 5h Ah"},
      {"Ah As 2c 3d 4s 5h", "2c 3d 4s 5h Ah As"},
      {"Ah Kc 2d", "Ah Kc 2d"},
      {"Ah 2c 3d 4s", "Ah 2c 3d 4s"},  // no 5: the ace stays high
      {"2c Ah 3d 4s 5h", "2c Ah 3d 4s 5h"},
      {"", ""},
  };
  play(8);
  for (const auto& c : cases) {
    THand64 h = hand<THand64>(c.cards);
    aceslow(h);
    EXPECT_EQ(show(h), c.after) << c.cards;
  }
  play(15);  // War: aces stay
  THand64 h = hand<THand64>("Ah 2c 3d 4s 5h");
  aceslow(h);
  EXPECT_EQ(show(h), "Ah 2c 3d 4s 5h");
}

TEST_F(Cards, SmallCardHelpers) {
  // The high byte is the suit and the low byte the rank. Rank 15 still counts as valid here,
  // although the value table ends at 14; rank 16, suit 5 and a zero in either byte do not.
  struct Case {
    typen::TCard16 card;
    bool valid;
  } cases[] = {{0x0101, true}, {0x040F, true}, {0x0100, false}, {0x0110, false},
               {0x0001, false}, {0x0501, false}, {0xFFFF, false}};
  for (const auto& c : cases) EXPECT_EQ(validcard(c.card), c.valid) << std::hex << c.card;
  // The top bit of the 16-bit card is set here: widening must fill the upper half with zeros and
  // not extend the sign.
  EXPECT_EQ(cardcell(0xFF04), 0x0000FF04u);
  EXPECT_EQ(TCard::ofcell(cardcell(0x0308)).sameas(C("Ah")), true);
  for (int code : {'b', 'j'}) EXPECT_TRUE(isbetcode(code));
  // 98 + 256 has the low byte of 'b', so a test that cut the code down to one byte would wrongly
  // accept it.
  for (int code : {int('B'), int('a'), 0, 98 + 256}) EXPECT_FALSE(isbetcode(code));
}

TEST_F(Cards, LiftcurveRisesToItsTopAndFalls) {
  // The top of 420 lies at 0.2. Half of it is reached at 0.1 on the way up and again at 0.6 on the
  // way down, where the squared sine of 0.75 pi is 0.5 and the height 210.
  EXPECT_NEAR(central::liftcurve(0), 0, 1e-3);
  EXPECT_NEAR(central::liftcurve(0.1f), 210, 0.01);
  EXPECT_NEAR(central::liftcurve(0.2f), 420, 1e-3);
  EXPECT_NEAR(central::liftcurve(0.6f), 420 * std::pow(std::sin(3.14159 * 0.75), 2), 1e-3);
  EXPECT_NEAR(central::liftcurve(1), 0, 1e-3);
  EXPECT_GT(central::liftcurve(0.19f), central::liftcurve(0.1f));
  EXPECT_GT(central::liftcurve(0.3f), central::liftcurve(0.8f));
}

TEST_F(Cards, APinnedGeneratorIgnoresRandomizeUntilUnpinned) {
  gamerandom().pin(7);
  const double a = gamerandom().real();
  gamerandom().pin(7);
  gamerandom().randomize();  // the seeded shuffle and a new game call this
  EXPECT_EQ(gamerandom().real(), a);
  // Once unpinned, an ordinary seed with the same number gives the pinned sequence again, and
  // randomize takes effect once more.
  gamerandom().unpin();
  gamerandom().seed(7);
  EXPECT_EQ(gamerandom().real(), a);
  gamerandom().randomize();
  EXPECT_NE(gamerandom().real(), a);
}

TEST_F(Cards, APinnedGeneratorWithPerDealStartsEachDealFromThePinAlone) {
  // Two runs that draw differently between the deals still get the same deals.
  std::vector<double> deals[2];
  gamerandom().perdeal(true);
  for (int run = 0; run < 2; ++run) {
    gamerandom().pin(7);
    for (int deal = 0; deal < 3; ++deal) {
      gamerandom().randomize();
      deals[run].push_back(gamerandom().real());
      // The first run draws 0, 1 and 2 extra numbers after its deals, the second 1, 3 and 5. A
      // deal that simply carried on from the last draw would differ between the runs.
      for (int i = 0; i < deal * (run + 1) + run; ++i) gamerandom().real();
    }
  }
  // Both modes outlast the loop, so they are switched off before the checks.
  gamerandom().perdeal(false);
  gamerandom().unpin();
  EXPECT_EQ(deals[0], deals[1]);
  // The deals must still differ from one another: restarting from the bare pin every time would
  // repeat the first deal.
  EXPECT_NE(deals[0][0], deals[0][1]);
  EXPECT_NE(deals[0][1], deals[0][2]);
}

TEST_F(Cards, GeneratorsAreSeededAndIndependent) {
  gamerandom().seed(42);
  const double first = gamerandom().real();
  const int second = gamerandom().below(1000);
  gamerandom().seed(42);
  // Both generators get the same seed on purpose. If they shared their state, the ten cosmetic
  // draws would move the game's sequence on and the next two checks would fail.
  cosmeticrandom().seed(42);
  for (int i = 0; i < 10; ++i) cosmeticrandom().real();
  EXPECT_EQ(gamerandom().real(), first);
  EXPECT_EQ(gamerandom().below(1000), second);

  // About 1000 of the 5000 draws should fall on each value, so 800 leaves a wide margin; the fixed
  // seed makes the counts repeat. The range is asserted first because b indexes the array.
  int hits[5] = {};
  for (int i = 0; i < 5000; ++i) {
    const double r = gamerandom().real();
    ASSERT_GE(r, 0.0);
    ASSERT_LT(r, 1.0);
    const int b = gamerandom().below(5);
    ASSERT_GE(b, 0);
    ASSERT_LT(b, 5);
    ++hits[b];
  }
  for (int h : hits) EXPECT_GT(h, 800);
  // An empty or negative range gives 0 and does not divide by it or throw.
  EXPECT_EQ(gamerandom().below(0), 0);
  EXPECT_EQ(gamerandom().below(-3), 0);
}

}  // namespace
