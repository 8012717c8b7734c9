// The meld planner: which melds and lay-offs a seat could make in one turn.
#include <string>

#include "tests/games/canasta/canastatest.h"

namespace {

using canasta::block;
using canasta::TPlan;
using canastatest::hand;
using canastatest::show;
using canastatest::Table;
using typen::THand;

class Plans : public Table {
 protected:
  // Plans the seat's hand without the pile.
  static TPlan plan(int seat) {
    TPlan p;
    canasta::maxplan(seat, canasta::handof(seat), typen::TCard{}, p, false);
    return p;
  }
};

TEST_F(Plans, TheTopKingJoinsThreeKingsAndTheJokerSpreads) {
  sethand(2, "Kc Kh Ks Xc 7d 8d 9s Jd 4c 5h");
  setpile("7c 5s Kd");
  TPlan p;
  canasta::maxpointsplan(2, p);
  ASSERT_EQ(p.count, 1);
  EXPECT_EQ(show(cards(p, 1)), "Kc Kh Ks Kd Xc");
  EXPECT_EQ(p.entry[1].cards.k[4].tag, canasta::plantagforced) << "the top king is pinned";
  EXPECT_EQ(p.entry[1].target, 0);
  EXPECT_EQ(p.total, 90);
}

TEST_F(Plans, ATopCardThatCannotBeUsedEmptiesThePlan) {
  // The king once in hand and no wild card: the forced card stays in hand.
  sethand(2, "Kc Ac Ah As 7d 9s");
  setpile("Kd");
  TPlan p;
  canasta::maxpointsplan(2, p);
  EXPECT_EQ(p.count, 0);
  // With a two the pair takes it, and the aces stay planned too.
  sethand(2, "Kc 2s Ac Ah As 7d 9s");
  canasta::maxpointsplan(2, p);
  ASSERT_EQ(p.count, 2);
  EXPECT_EQ(show(cards(p, 1)), "Ac Ah As");
  EXPECT_EQ(show(cards(p, 2)), "2s Kc Kd");
}

TEST_F(Plans, AMeldOfTheSideGetsLayOffsNeverASecondMeld) {
  const int queens = laymeld(2, "Qc Qh Qs");
  sethand(2, "Qd Qc Qh 7d 8d 9s Jd");
  const TPlan p = plan(2);
  ASSERT_EQ(p.count, 3);
  for (int e = 1; e <= 3; ++e) {
    EXPECT_EQ(p.entry[e].target, queens) << e;
    EXPECT_EQ(p.entry[e].cards.anz, 1) << e;
    EXPECT_EQ(p.entry[e].cards.k[1].rank, typen::rQueen) << e;
  }
  // Planning with the pile taken lays nothing off.
  TPlan taken;
  canasta::maxplan(2, canasta::handof(2), typen::TCard{}, taken, true);
  EXPECT_EQ(taken.count, 0);
}

TEST_F(Plans, BlackThreesOnlyWhenOneCardRemains) {
  laymeld(2, "Ac Ah As Ad Ac Ah 2c");  // a canasta: the seat may go down to one card
  sethand(2, "3c 3s 3c 7d");
  TPlan p = plan(2);
  ASSERT_EQ(p.count, 1);
  EXPECT_EQ(show(cards(p, 1)), "3c 3s 3c");
  sethand(2, "3c 3s 3c 7d 8d");
  p = plan(2);
  EXPECT_EQ(p.count, 0);
}

TEST_F(Plans, AStuckPlanGivesACardBack) {
  // Four kings would leave one card and the side has no canasta: one king stays in hand.
  sethand(2, "Kc Kh Ks Kd 7c");
  const TPlan p = plan(2);
  ASSERT_EQ(p.count, 1);
  EXPECT_EQ(show(cards(p, 1)), "Kh Ks Kd");
  // Three kings and a card: nothing can be laid.
  sethand(2, "Kc Kh Ks 7c");
  EXPECT_EQ(plan(2).count, 0);
}

// Hand and top card make 125 points with a canasta of sixes, just above the minimum of 120,
// but only by laying out every card. From a one-card pile nothing would be left to discard:
// the sixes give cards back, the plan falls below the minimum and the pile is not offered
// (taken, it left the seat a first meld it could not lay out). A second card under the top
// card is the card to discard, and the whole plan stands.
TEST_F(Plans, AFirstMeldOfEveryCardNeedsACardUnderTheTopCard) {
  struct Case {
    const char* pile;
    int total;    // the plan's points, 0 no plan
    int planned;  // its cards, of hand and top card
    bool offered;
  };
  const Case cases[] = {
      {"6c", 0, 0, false},
      {"9h 6c", 125, 16, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pile);
    fresh(4);
    sethand(2, "4h 4d 4d 6c 6s 6s 6h 6d 6d 7c 7c 7s Ac As Ad");
    setpile(c.pile);
    block().minpoints = 120;
    TPlan p;
    canasta::maxpointsplan(2, p);
    int planned = 0;
    for (int e = 1; e <= p.count; ++e) planned += p.entry[e].cards.anz;
    EXPECT_EQ(p.total, c.total);
    EXPECT_EQ(planned, c.planned);
    block().maxplan = p;
    block().maxplanpoints = p.total;
    EXPECT_EQ(canasta::cantakediscard(), c.offered);
  }
  // Without the minimum the one-card pile's plan keeps two sixes back: five are no canasta,
  // and a single card left needs one.
  fresh(4);
  sethand(2, "4h 4d 4d 6c 6s 6s 6h 6d 6d 7c 7c 7s Ac As Ad");
  setpile("6c");
  TPlan p;
  canasta::maxpointsplan(2, p);
  int planned = 0;
  for (int e = 1; e <= p.count; ++e) planned += p.entry[e].cards.anz;
  EXPECT_EQ(planned, 14);
  EXPECT_FALSE(canasta::planhascanasta(p));
}

TEST_F(Plans, TheFirstMeldsMinimum) {
  block().minpoints = 50;
  sethand(2, "Kc Kh Ks 7d 7h 7s 9d 4c");  // 30 + 15
  EXPECT_EQ(plan(2).count, 0);
  sethand(2, "Kc Kh Ks Ad Ah As 9d 4c");  // 30 + 60
  TPlan p = plan(2);
  EXPECT_EQ(p.count, 2);
  EXPECT_EQ(p.total, 90);
  // Once the side has melded the minimum no longer applies.
  block().firstmeld[2] = 1;
  sethand(2, "Kc Kh Ks 7d 7h 7s 9d 4c");
  EXPECT_EQ(plan(2).total, 45);
}

TEST_F(Plans, NaturalLayOffsComeBeforeWildOnes) {
  const int kings = laymeld(2, "Kc Kh Ks");
  const int aces = laymeld(2, "Ac Ah As");
  TPlan p;
  canasta::planlayoff(p, hand("2c"), kings, 0);
  canasta::planlayoff(p, hand("Ad"), aces, 0);
  canasta::planlayoff(p, hand("Kd"), kings, 0);
  canasta::planlayoff(p, hand("Xs"), kings, 0);
  canasta::planlayoff(p, hand("Kc"), kings, 0);
  canasta::planorderlayoffs(p);
  std::string order;
  for (int e = 1; e <= p.count; ++e) order += show(cards(p, e)) + " ";
  EXPECT_EQ(order, "Kc Ad Kd Xs 2c ");
  // The planner itself lays the naturals first.
  sethand(2, "2c Kd 7d 8d 9s");
  p = plan(2);
  ASSERT_EQ(p.count, 2);
  EXPECT_EQ(show(cards(p, 1)), "Kd");
  EXPECT_EQ(show(cards(p, 2)), "2c");
}

TEST_F(Plans, AHugeHandKeepsAFullValidPlan) {
  static const char* const ranks = "789JQKTA456";
  for (const char* r = ranks; *r; ++r) {
    const std::string c(1, *r);
    laymeld(2, c + "c " + c + "h " + c + "s");
  }
  std::string cards;
  for (int copy = 0; copy < 8; ++copy)
    for (const char* r = ranks; *r; ++r) cards += std::string(1, *r) + "cshd"[copy % 4] + " ";
  cards += "2c 2s Xc Xh";
  sethand(2, cards);
  const TPlan p = plan(2);
  ASSERT_EQ(p.count, central::canastaplanentries);
  // Every entry, laid in order onto its meld, leaves that meld valid.
  THand melds[central::maxmelds + 1];
  for (int m = 1; m <= central::maxmelds; ++m) melds[m] = canasta::meldcards(m);
  for (int e = 1; e <= p.count; ++e) {
    const int m = p.entry[e].target;
    ASSERT_GE(m, 1);
    skat_1::addall(melds[m], Plans::cards(p, e));
    EXPECT_TRUE(canasta::isvalidmeld(melds[m])) << "entry " << e << ": " << show(melds[m]);
  }
  // The plan's edits add no 61st entry.
  TPlan full = p;
  canasta::plannewmeld(full, hand("Kc Kh Ks"), 0);
  EXPECT_EQ(full.count, central::canastaplanentries);
}

TEST_F(Plans, CanastasInAPlan) {
  const int kings = laymeld(2, "Kc Kh Ks Kd Kc");
  TPlan p;
  canasta::planlayoff(p, hand("Ks"), kings, 0);
  EXPECT_FALSE(canasta::planhascanasta(p));
  canasta::planlayoff(p, hand("2h"), kings, 0);
  EXPECT_TRUE(canasta::planhascanasta(p)) << "two lay-offs bring the kings to seven";
  TPlan fresh;
  canasta::plannewmeld(fresh, hand("Qc Qh Qs Qd Qc Qh Qs"), 0);
  EXPECT_TRUE(canasta::planhascanasta(fresh));
  EXPECT_EQ(fresh.entry[1].value, 70 + 500);
  canasta::plandelete(fresh, 1);
  EXPECT_EQ(fresh.count, 0);
}

// The groups of a hand by rank, most points first and on equal points fewer cards first (in
// their order otherwise): sorted in place, along the order's cycles, as into a second set.
TEST_F(Plans, RankGroupsSortByPointsInPlaceAsIntoAnotherSet) {
  canasta::TRankGroups groups;
  canasta::rankgroups(hand("4c 4h Kc Kh Ks 5c 5d 5h 5s Ac Ad 8c 8d 7c 7d 7h 9s 9d"), groups);
  ASSERT_EQ(groups.count, 7);
  const auto listing = [](const canasta::TRankGroups& g) {
    std::string t;
    for (int i = 1; i <= g.count; ++i)
      t += (i > 1 ? " | " : "") + show(g.cards[i]) + " = " + std::to_string(g.points[i]);
    return t;
  };
  const std::string expected =
      "Ac Ad = 40 | Kc Kh Ks = 30 | 8c 8d = 20 | 9s 9d = 20 | 5c 5d 5h 5s = 20 | 7c 7d 7h = 15 | 4c 4h = 10";
  canasta::TRankGroups other;
  canasta::sortgroups(groups, other);
  EXPECT_EQ(listing(other), expected);
  canasta::sortgroups(groups, groups);
  EXPECT_EQ(listing(groups), expected);
  // Made again from a hand of fewer ranks, the groups are those of that hand only.
  canasta::rankgroups(hand("Qc Qd 6h 6s 6d"), groups);
  canasta::sortgroups(groups, groups);
  EXPECT_EQ(listing(groups), "Qc Qd = 20 | 6h 6s 6d = 15");
}

}  // namespace
