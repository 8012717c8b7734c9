// The shared core of the trick-game computer players on hand-made knowledge: the
// hypergeometric queries with their overrides, the probability weights, the knowledge
// build's inferences and the estimates that belief scores give.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "games/trickai/trickai_intent.h"
#include "games/trickai/trickai_knowledge.h"
#include "games/trickai/trickai_prob.h"
#include "tests/core/cardtest.h"

namespace {

using namespace cardtest;
using trickai::TKnowledge;

// A game whose diamonds are the trumps, ranked and counted by rank code.
class FakeRules final : public trickai::TRules {
 public:
  int cardclass(TCard c) const override { return c.suit == typen::sDiamonds ? trickai::trumpclass : c.suit; }
  int priority(TCard c) const override { return c.rank; }
  int points(TCard c) const override { return c.rank; }
  int handcount(int seat) const override { return hands[seat]; }
  bool overrides() const override { return guard; }
  int hands[5] = {0, 8, 8, 8, 8};
  bool guard = true;
};

class Queries : public ::testing::Test {
 protected:
  void SetUp() override {
    k.own = 1;
    // Seat 2 holds 3 cards, seat 3 holds 5; two clubs among the 8 free unseen cards.
    rules.hands[1] = 3;
    rules.hands[2] = 3;
    rules.hands[3] = 5;
    rules.hands[4] = 0;
    k.unseen = k.freeunseen = hand("Ac 7c Ks Qs Jh 9h 8s 7h");
    for (int s = 2; s <= 3; ++s) k.seat[s].possible = k.seat[s].open = k.unseen;
  }
  float none(int seat, int cls) { return trickai::probnone(rules, k, seat, cls); }
  float some(int seat, int cls) { return trickai::probatleastone(rules, k, seat, cls); }

  FakeRules rules;
  TKnowledge k;
};

TEST_F(Queries, AllMatchingCardsInTheOtherSeatsSlotsIsHypergeometric) {
  // Both clubs in seat 3's five of the eight open slots: 5/8 * 4/7.
  EXPECT_NEAR(none(2, 1), 20.0 / 56.0, 1e-6);
  EXPECT_NEAR(some(2, 1), 36.0 / 56.0, 1e-6);
  // Three spades, all of them in seat 2's three of the eight slots.
  EXPECT_NEAR(none(3, 2), (3.0 / 8) * (2.0 / 7) * (1.0 / 6), 1e-6);
  // A higher card: only the ace of clubs is above the seven.
  EXPECT_NEAR(trickai::probhigher(rules, k, 2, C("7c")), 1 - 5.0 / 8, 1e-6);
  EXPECT_NEAR(trickai::problower(rules, k, 2, C("Ac")), 1 - 5.0 / 8, 1e-6);
  // More points than the jack of hearts anywhere: Ac Ks Qs, three cards.
  EXPECT_NEAR(trickai::probmorepoints(rules, k, 2, 0, C("Jh")), 1 - (5.0 / 8) * (4.0 / 7) * (3.0 / 6), 1e-6);
  // Void in spades but holding a club: (none of the 3 spades) times (at least one club).
  EXPECT_NEAR(trickai::probvoidbuthas(rules, k, 2, 2, 1), (36.0 / 56.0) * (5.0 / 8) * (4.0 / 7) * (3.0 / 6),
              1e-6);
}

TEST_F(Queries, ASeatWithoutOpenSlotsAnswersFromItsOwnRecord) {
  // All three cards of seat 2 are known: a club among them.
  k.seat[2].known = hand("Ac Ks 9h");
  k.seat[2].open = hand("7c Qs Jh 8s 7h");
  k.freeunseen = hand("7c Qs Jh 8s 7h");
  EXPECT_FLOAT_EQ(some(2, 1), 1.0f);
  EXPECT_FLOAT_EQ(none(2, 1), 0.0f);
  // No trump among its known or open cards: none is certain.
  EXPECT_FLOAT_EQ(none(2, trickai::trumpclass), 1.0f);
  EXPECT_FLOAT_EQ(some(2, trickai::trumpclass), 0.0f);
  // Hearts among the open cards, none known: the raw value 0 stands in both modes.
  k.seat[2].known = hand("Ac Ks 7c");
  EXPECT_FLOAT_EQ(none(2, 3), 0.0f);
  EXPECT_FLOAT_EQ(some(2, 3), 0.0f);
  // A void class gives no open slot either.
  k.seat[2].known = THand{};
  k.seat[2].voids[3] = 1;
  EXPECT_FLOAT_EQ(some(2, 3), 0.0f);
}

TEST_F(Queries, NoMatchingUnseenCard) {
  rules.guard = false;
  k.seat[2].open = hand("Ks Qs");
  EXPECT_FLOAT_EQ(none(2, trickai::trumpclass), 1.0f);
  EXPECT_FLOAT_EQ(some(2, trickai::trumpclass), 0.0f);
}

TEST_F(Queries, TheOverrideGuardDecidesWhetherAKnownCardForcesNone) {
  k.seat[2].known = hand("Ac");
  rules.hands[2] = 4;  // one known card and three open slots
  k.freeunseen = hand("7c Ks Qs Jh 9h 8s 7h");
  // One club free, 3 of 8 slots with seat 2.
  rules.guard = false;
  EXPECT_NEAR(none(2, 1), 5.0 / 8, 1e-6);
  EXPECT_FLOAT_EQ(some(2, 1), 1.0f);
  rules.guard = true;
  EXPECT_FLOAT_EQ(none(2, 1), 0.0f);
  EXPECT_FLOAT_EQ(some(2, 1), 1.0f);
  // Without the guard nothing the record lacks makes "at least one" impossible.
  k.seat[2].known = THand{};
  k.seat[2].open = hand("Ks");
  rules.hands[2] = 3;
  rules.guard = false;
  EXPECT_NEAR(some(2, 1), 1 - 5.0 / 8, 1e-6);
  rules.guard = true;
  EXPECT_FLOAT_EQ(some(2, 1), 0.0f);
}

TEST_F(Queries, MoreMatchingCardsThanOpenSlotsStayWithinZeroAndOne) {
  // Damaged knowledge: six clubs free but only two open slots anywhere.
  rules.hands[2] = 1;
  rules.hands[3] = 1;
  k.freeunseen = hand("Ac Tc Kc Qc Jc 9c");
  k.seat[2].open = k.freeunseen;
  const float n = none(2, 1);
  const float s = some(2, 1);
  EXPECT_TRUE(std::isfinite(n));
  EXPECT_FLOAT_EQ(n, 0.0f);
  EXPECT_FLOAT_EQ(s, 1.0f);
  // And no seat with a card at all: nothing to divide.
  rules.hands[2] = rules.hands[3] = 0;
  EXPECT_FLOAT_EQ(some(2, 1), 0.0f);
  EXPECT_FLOAT_EQ(none(2, 1), 0.0f);
}

TEST(ProbWeight, ThresholdsAreStrictAndSinglePrecision) {
  const struct {
    float x;
    int weight;
  } cases[] = {
      {1.0f, 120},  {0.976f, 120}, {0.975f, 100}, {0.9501f, 100}, {0.95f, 90},  {0.9f, 72},
      {0.80001f, 52}, {0.8f, 45},  {0.6f, 3},     {0.55f, 1},     {0.5251f, 1}, {0.525f, 0},
      {0.0f, 0},    {-1.0f, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(trickai::probweight(c.x), c.weight) << c.x;
}

TEST(Rounding, HalvesGoToTheEvenNeighbour) {
  EXPECT_EQ(trickai::rnd(52.5), 52);
  EXPECT_EQ(trickai::rnd(53.5), 54);
  EXPECT_EQ(trickai::rnd(-2.5), -2);
  EXPECT_EQ(trickai::rnd(2.51), 3);
}

TEST(SharedKnowledge, LastSeatAndInferences) {
  EXPECT_EQ(trickai::lastseatof(2, 0, 4), 1);
  EXPECT_EQ(trickai::lastseatof(2, 3, 4), 2);
  EXPECT_EQ(trickai::lastseatof(4, 1, 4), 2);

  FakeRules rules;
  TKnowledge k;
  k.own = 1;
  k.ownhand = hand("Ac Kc 7d 8d 9s Ts Js Qs");
  const THand h2 = hand("Tc 9c Jh Qh Kh Ah 8s 7s");
  const THand h3 = hand("Qc Jc 8c 7c 7h 8h 9h Th");
  const THand h4 = hand("As Ks 9d Td Jd Qd Kd Ad");
  const THand* hands[] = {nullptr, &k.ownhand, &h2, &h3, &h4};
  trickai::TStoredKnowledge stored;
  stored.seat[3].voids[2] = 1;           // seat 3 showed it has no spades
  stored.seat[4].voids[6] = 1;           // seat 4 "has no trumps" (it says so)
  stored.seat[3].voids[trickai::trumpclass] = 1;
  trickai::copyrecords(k, stored);
  trickai::collectunseen(k, hands, 4);
  EXPECT_EQ(k.unseen.anz, 24);
  trickai::limitpossible(rules, k);
  // No trump is possible for seats 3 and 4.
  for (int s : {3, 4})
    for (int i = 1; i <= k.seat[s].possible.anz; ++i) EXPECT_NE(k.seat[s].possible.k[i].suit, typen::sDiamonds);
  trickai::inferknown(rules, k, true);
  // Seats 3 and 4 cannot hold a trump: every unseen trump lies with seat 2.
  EXPECT_EQ(show(k.seat[2].known), "9d Td Jd Qd Kd Ad");
  EXPECT_EQ(k.seat[1].voids[3], 1);  // the own hand holds no hearts
  EXPECT_EQ(k.seat[1].voids[1], 0);
  trickai::finishknowledge(rules, k);
  EXPECT_EQ(k.freeunseen.anz, 18);
  EXPECT_EQ(k.seat[2].open.anz, 18);
  EXPECT_FLOAT_EQ(k.seat[3].estimates[2], 1.0f);
  EXPECT_FLOAT_EQ(k.seat[3].estimates[1], 0.0f);
  int sum = 0;
  for (int i = 1; i <= k.unseen.anz; ++i) sum += k.unseen.k[i].rank;
  EXPECT_FLOAT_EQ(trickai::avgunseenpoints(rules, k), float(sum) / 24.0f);
  EXPECT_EQ(trickai::countlower(rules, C("Jd"), k.unseen, true), 1);
  EXPECT_EQ(trickai::counthigher(rules, C("Jd"), k.unseen, true), 4);
  EXPECT_EQ(trickai::counthigher(rules, C("Jd"), k.unseen, false), 2 + 4 + 2 + 4);
  TKnowledge empty;
  EXPECT_FLOAT_EQ(trickai::avgunseenpoints(rules, empty), 0.0f);
}

// A party table in memory: seats 1..4, viewers 0..4.
class Rows final : public trickai::TPartyRows {
 public:
  Rows() {
    for (int v = 0; v <= 4; ++v)
      for (int s = 1; s <= 4; ++s) known[v][s] = est[v][s] = trickai::partyunknown;
  }
  int entry(int v, int s) const override { return known[v][s]; }
  int evt(int s, int v) const override { return known[v][s] == trickai::partyunknown ? est[v][s] : known[v][s]; }
  int estimate(int v, int s) const override { return est[v][s]; }
  void setestimate(int v, int s, int code) override { est[v][s] = code; }
  int32_t& score(int v, int s) override { return sums[v][s]; }
  int32_t& cell(int v, int a, int w) override { return cells[v][a][w]; }
  void complete() override { ++completed; }
  int known[5][5], est[5][5];
  int32_t sums[5][5] = {}, cells[5][5][5] = {};
  int completed = 0;
};

TEST(Estimates, ASeatNeedsMoreThanFortyForAFirstEstimateThenFollowsTheSign) {
  Rows r;
  // Everyone knows only its own party: seats 1 and 3 are Re.
  for (int v = 1; v <= 4; ++v) r.known[v][v] = v == 1 || v == 3 ? trickai::partyre : trickai::partykontra;
  // Seat 1's belief that seat 2 plays on its side: 3.5 x 11 = 38.5 rounds to 38.
  r.cells[1][2][1] = 11;
  trickai::refreshestimates(r);
  trickai::updateestimates(r);
  EXPECT_EQ(r.sums[1][2], 38);
  EXPECT_EQ(r.est[1][2], trickai::partyunknown);
  // 12 gives 42: seat 2 is taken for a partner.
  r.cells[1][2][1] = 12;
  trickai::updateestimates(r);
  EXPECT_EQ(r.sums[1][2], 42);
  EXPECT_EQ(r.evt(2, 1), trickai::partyre);
  EXPECT_EQ(r.completed, 2);
  // With an estimate the threshold is 0: a small negative sum turns it round.
  r.cells[1][2][1] = -1;
  trickai::updateestimates(r);
  EXPECT_EQ(r.sums[1][2], -4);
  EXPECT_EQ(r.evt(2, 1), trickai::partykontra);
  // A seat the viewer knows takes the only partner place.
  r.known[1][3] = trickai::partyre;
  r.cells[1][2][1] = 30;
  trickai::updateestimates(r);
  EXPECT_NE(r.evt(2, 1), trickai::partyre);
  // A public party clears the beliefs that contradict it.
  r.cells[2][1][3] = -30;
  r.cells[2][3][1] = 25;
  r.known[0][1] = trickai::partyre;
  r.known[0][3] = trickai::partyre;
  trickai::clampbeliefs(r);
  EXPECT_EQ(r.cells[2][1][3], 0);
  EXPECT_EQ(r.cells[2][3][1], 25);
  r.cells[2][1][4] = 17;
  r.known[0][4] = trickai::partykontra;
  trickai::clampbeliefs(r);
  EXPECT_EQ(r.cells[2][1][4], 0);
}

TEST(Estimates, OnlyOnePartnerGuessStaysTheStrongest) {
  Rows r;
  for (int v = 1; v <= 4; ++v) r.known[v][v] = v <= 2 ? trickai::partyre : trickai::partykontra;
  // Seat 1 believes both 2 and 3 play with it; 3 more strongly.
  r.cells[1][2][1] = 20;  // 70
  r.cells[1][3][1] = 30;  // 105
  trickai::updateestimates(r);
  EXPECT_EQ(r.est[1][3], trickai::partyre);
  EXPECT_EQ(r.est[1][2], trickai::partyunknown);
}

}  // namespace
