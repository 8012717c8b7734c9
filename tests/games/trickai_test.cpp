// The shared core of the trick-game computer players on hand-made knowledge: the
// hypergeometric queries with their overrides, the probability weights, the knowledge
// build's inferences and partners, the estimates that belief scores give, the seat
// strength, the look-ahead of a card in the open trick, the small card selectors and the
// rules object a game hands the shared player (its own terms reaching the shared answers).
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>

#include "core/central.h"
#include "games/trickai/trickai_game.h"
#include "games/trickai/trickai_intent.h"
#include "games/trickai/trickai_lead.h"
#include "games/trickai/trickai_knowledge.h"
#include "games/trickai/trickai_pick.h"
#include "games/trickai/trickai_prob.h"
#include "tests/core/cardtest.h"
#include "tests/support/world.h"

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
  bool fastclasses() const override { return fast; }
  int hands[5] = {0, 8, 8, 8, 8};
  bool guard = true;
  bool fast = false;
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

// The facts of a class found once for several seats (the lead chance) give exactly the
// chances of the queries, whatever the records, voids, guard and class test.
TEST_F(Queries, TheClassFactsAnswerExactlyAsTheQueries) {
  auto agree = [&](const char* when) {
    for (const int w : {1, 2, 3, int(trickai::trumpclass)}) {
      const trickai::TClassFacts fw = trickai::classfacts(rules, k, w);
      for (int seat = 2; seat <= 4; ++seat) {
        EXPECT_EQ(trickai::probatleastone(rules, k, seat, fw), some(seat, w))
            << when << " seat " << seat << " class " << w;
        for (const int v : {1, 2, 3}) {
          const trickai::TClassFacts fv = trickai::classfacts(rules, k, v);
          EXPECT_EQ(trickai::probvoidbuthas(rules, k, seat, fv, fw), trickai::probvoidbuthas(rules, k, seat, v, w))
              << when << " seat " << seat << " classes " << v << ", " << w;
        }
      }
    }
  };
  agree("fixture");
  k.freeunseen = hand("Ac 7c Ks Qs Jh 9h 8s 7h 9d Kd");
  rules.hands[4] = 2;
  k.seat[4].possible = k.seat[4].open = hand("9d Kd 7h");
  agree("trumps out");
  k.seat[3].voids[2] = 1;
  k.seat[2].known = hand("7c");
  k.seat[2].open = hand("Ks Qs 9d");
  agree("a void and a known card");
  rules.guard = false;
  rules.fast = true;
  agree("without the guard, classes at once");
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

// The builds' card-set copies: the counted cards and the set's fields, the slots past the
// count untouched; a set added to itself doubles once.
TEST(SharedKnowledge, CardSetCopiesAndAdditions) {
  THand from = cardtest::hand("Ac Th#3 Qs");
  from.owner = 2;
  from.flaga[1] = 7;
  from.skatinfo.kispiel = 11;
  THand to = cardtest::hand("7d 8d 9d Jd Kd");
  trickai::copycards(to, from);
  EXPECT_EQ(cardtest::show(to, true), "Ac#0 Th#3 Qs#0");
  EXPECT_EQ(to.owner, 2);
  EXPECT_EQ(to.flaga[1], 7);
  EXPECT_EQ(to.skatinfo.kispiel, 11);
  EXPECT_EQ(cardtest::name(to.k[4]), "Jd");  // past the count: as it was
  trickai::addcards(to, cardtest::hand("9c"));
  EXPECT_EQ(cardtest::show(to), "Ac Th Qs 9c");
  trickai::addcards(to, to);
  EXPECT_EQ(cardtest::show(to), "Ac Th Qs 9c Ac Th Qs 9c");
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

// A game that finds a hand's classes at once gets the answers of the card-by-card loops: the
// counts above and below a card, the class test, the dropping of a class and the possible
// cards of every seat.
TEST(SharedKnowledge, ClassesOfAWholeHandAnswerAsCardByCard) {
  const THand h = hand("Ac 7c Kd 9d Td Ks Qs Jh 9h 8s 7h Ad");
  const THand empty;
  const THand trumps = hand("7d 8d 9d");
  struct Row {
    const THand* cards;
    const char* card;
  };
  const Row rows[] = {{&h, "Jd"}, {&h, "9s"}, {&h, "Ac"}, {&h, "7h"}, {&empty, "Jd"}, {&trumps, "8d"}, {&trumps, "Ah"}};
  for (const Row& r : rows)
    for (const bool sameclass : {true, false}) {
      FakeRules slow, fast;
      fast.fast = true;
      const TCard c = C(r.card);
      EXPECT_EQ(trickai::counthigher(fast, c, *r.cards, sameclass), trickai::counthigher(slow, c, *r.cards, sameclass))
          << r.card << " " << show(*r.cards) << " " << sameclass;
      EXPECT_EQ(trickai::countlower(fast, c, *r.cards, sameclass), trickai::countlower(slow, c, *r.cards, sameclass))
          << r.card << " " << show(*r.cards) << " " << sameclass;
    }
  for (const THand* cards : {&h, &empty, &trumps})
    for (const int cls : trickai::classes) {
      FakeRules slow, fast;
      fast.fast = true;
      TKnowledge a, b;
      a.own = b.own = 1;
      a.ownhand = b.ownhand = *cards;
      a.unseen = b.unseen = h;
      for (const int s : {2, 3, 4}) a.seat[s].voids[cls] = b.seat[s].voids[cls] = s != 3 ? 1 : 0;
      trickai::limitpossible(slow, a);
      trickai::limitpossible(fast, b);
      trickai::inferknown(slow, a, true);
      trickai::inferknown(fast, b, true);
      for (const int s : {1, 2, 3, 4}) {
        EXPECT_EQ(show(b.seat[s].possible), show(a.seat[s].possible)) << s << " " << cls;
        EXPECT_EQ(show(b.seat[s].known), show(a.seat[s].known)) << s << " " << cls;
        EXPECT_EQ(b.seat[s].voids[cls], a.seat[s].voids[cls]) << s << " " << cls;
      }
    }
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

// --- the partners, the strength, the trick look-ahead and the card selectors -------------

TEST(SharedKnowledge, PartnersByTheKnownRowTheGuessesAndTheLoneSide) {
  constexpr int U = trickai::partyunknown, R = trickai::partyre, K = trickai::partykontra;
  struct Case {
    const char* what;
    bool lone;      // seat 1 plays alone against the rest
    bool parties;   // the party rows name partners at all
    int own, last;
    std::array<int, 5> known, guessed;  // seats 1..4 as the own seat sees them
    int table, belief;
    bool tablelast, belieflast;
  };
  const Case cases[] = {
      {"rows: the known partner plays last; the guesses add seat 4 and the last one counts", false, true, 1, 3,
       {0, R, U, R, U}, {0, R, K, R, R}, 3, 4, true, false},
      {"rows: an unknown own party has no partner by the known row", false, true, 2, 4,
       {0, R, U, U, R}, {0, R, K, K, R}, 0, 3, false, false},
      {"rows: nobody guessed on the own side", false, true, 2, 1,
       {0, U, U, U, U}, {0, U, K, U, U}, 0, 0, false, false},
      {"no rows yet: no partner even with the rows filled", false, false, 1, 3,
       {0, R, U, R, U}, {0, R, K, R, R}, 0, 0, false, false},
      {"lone: an opponent sees the last of its fellow opponents", true, true, 2, 3,
       {}, {}, 4, 4, true, true},
      {"lone: the last seat on the other side gives no partner", true, true, 3, 1,
       {}, {}, 0, 0, false, false},
      {"lone: the lone player playing last has no partner but both flags", true, true, 1, 1,
       {}, {}, 0, 0, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TKnowledge k;
    k.own = c.own;
    k.lone = c.lone;
    k.lastseat = c.last;
    // Stale values of an earlier build are cleared.
    k.partnertable = k.partnerbelief = 2;
    k.partnertablelast = k.partnerbelieflast = true;
    const trickai::TPartyLookup rows{[&](int s) { return c.known.at(s); }, [&](int s) { return c.guessed.at(s); }};
    const auto sameside = [&](int s) { return (s == 1) == (c.own == 1); };
    trickai::findpartners(k, 4, sameside, c.parties ? &rows : nullptr);
    EXPECT_EQ(k.partnertable, c.table);
    EXPECT_EQ(k.partnerbelief, c.belief);
    EXPECT_EQ(k.partnertablelast, c.tablelast);
    EXPECT_EQ(k.partnerbelieflast, c.belieflast);
  }
}

TEST(SeatStrength, TheHumansSideAndTheGivenStrength) {
  constexpr int tricks = 3;
  struct Case {
    const char* what;
    bool human;  // a human sits at seat 1
    int mover, phase;
    bool humanside;
    int given, expected;
  };
  const Case cases[] = {
      {"the human's own seat", true, 1, tricks, false, 1, 3},
      {"a seat on the human's side in the tricks", true, 2, tricks, true, 1, 3},
      {"the same seat before the tricks", true, 2, 1, true, 1, 1},
      {"a seat against the human", true, 2, tricks, false, 1, 1},
      {"a computer at seat 1 plays at its given strength", false, 1, tricks, true, 1, 1},
      {"a given strength outside 1..3 is Normal", false, 3, tricks, true, 7, 2},
      {"no seat on turn", true, 0, tricks, false, 1, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testsupport::resetworld();
    central::TGameState& g = central::cg().gs;
    central::cg().seat[1].kind = c.human ? 0 : 1;
    g.akspieler = c.mover;
    g.phase = uint8_t(c.phase);
    for (int s = 1; s <= 4; ++s) g.seatopt[s][central::optstrength] = c.given;
    EXPECT_EQ(trickai::seatstrength(g, tricks, [&](int) { return c.humanside; }), c.expected);
  }
  testsupport::resetworld();
}

// Wins a trick by the highest priority of the led class, as the fake game ranks cards.
int fakewinner(const THand& trick, TCard& best) {
  FakeRules rules;
  best = trick.k[1];
  for (int i = 2; i <= trick.anz; ++i)
    if (rules.cardclass(trick.k[i]) == rules.cardclass(best) && rules.priority(trick.k[i]) > rules.priority(best))
      best = trick.k[i];
  return best.tag;
}

TEST(Lookahead, TheCardJoinsTheTrickAndTheNextSeatsWrapAround) {
  FakeRules rules;
  rules.hands[1] = 3;
  TKnowledge k;
  k.own = 4;
  k.seat[1].known = hand("Ac");  // the seat after seat 4 surely holds a higher club
  // Seat 4 plays the second card of seat 3's club trick: seat 1 is expected to take it.
  trickai::TLookahead t = trickai::lookahead(rules, k, hand("7c#3"), C("9c"), 4, 4, fakewinner);
  EXPECT_EQ(show(t.after), "7c 9c");
  EXPECT_EQ(t.after.k[2].tag, 4);
  EXPECT_EQ(name(t.led), "7c");
  EXPECT_EQ(t.winner, 4);
  EXPECT_EQ(t.expected.seat, 1);
  EXPECT_FLOAT_EQ(t.expected.chance, 1.0f);
  // The last card of a trick: its winner by the rules, for sure.
  t = trickai::lookahead(rules, k, hand("7c#1 Tc#2 8c#3"), C("9c"), 4, 4, fakewinner);
  EXPECT_EQ(t.winner, 2);
  EXPECT_EQ(t.expected.seat, 2);
  EXPECT_FLOAT_EQ(t.expected.chance, 1.0f);
}

TEST(Selectors, CheapestHighestLowestAndByRank) {
  FakeRules rules;
  const auto none = [](TCard) { return 0; };
  // Points are rank codes here; diamonds are the trumps.
  EXPECT_EQ(trickai::pickcheapest(rules, hand("Ac 8d Kh"), false, none), 2);
  EXPECT_EQ(trickai::pickcheapest(rules, hand("Ac 8d Kh"), true, none), 3);
  EXPECT_EQ(trickai::pickcheapest(rules, hand("Ac 8d Kh"), false, [](TCard c) { return c.suit == 4 ? 10 : 0; }), 3);
  EXPECT_EQ(trickai::pickcheapest(rules, hand("Kc Kh 9s"), false, [](TCard c) { return c.rank == 3 ? 4 : 0; }), 1);
  EXPECT_EQ(trickai::pickhighest(rules, hand("9c Ah As 7d")), 2);
  EXPECT_EQ(trickai::picklowest(rules, hand("9c 7h 7s Ad")), 2);
  EXPECT_EQ(trickai::pickbyrank(hand("Ac Jh Ks")), 3);
  EXPECT_EQ(trickai::pickbyrank(hand("Ac Jh Qs")), 2);
  EXPECT_EQ(trickai::pickbyrank(hand("Ac Th")), 1);
}

class Schmier : public ::testing::Test {
 protected:
  void SetUp() override {
    k.own = 1;
    k.partnerbelief = 3;
    // The partner has no clubs; seat 2 surely holds one.
    k.seat[3].voids[1] = 1;
    k.seat[3].possible = k.seat[3].open = hand("7h 8s");
    k.seat[2].known = hand("Qc");
    k.seat[4].possible = k.seat[4].open = hand("Jc 7h 8s");
    k.unseen = k.freeunseen = hand("Jc 7h 8s");
  }
  int pick() { return trickai::pickschmier(rules, k, hand("Ac Tc 8h"), 4); }

  FakeRules rules;
  TKnowledge k;
};

TEST_F(Schmier, TheRichestCardOfTheClassThePartnerTakes) { EXPECT_EQ(pick(), 1); }

TEST_F(Schmier, NoPartnerNoCard) {
  k.partnerbelief = 0;
  EXPECT_EQ(pick(), 0);
  k.partnerbelief = 5;
  EXPECT_EQ(pick(), 0);
}

TEST_F(Schmier, TheSeatAfterThePartnerCanTrumpOverUnlessThePartnerPlaysLast) {
  // Seat 4, right after the partner, has no clubs either.
  k.seat[4].voids[1] = 1;
  k.seat[4].possible = k.seat[4].open = hand("7h 8s");
  EXPECT_EQ(pick(), 0);
  // With the partner last, the cheaper club is given.
  k.partnerbelieflast = true;
  EXPECT_EQ(pick(), 2);
}

namespace {

// A trick game with the fake card order, the game's own terms switchable.
class FakeGame final : public trickai::TTrickGame {
 public:
  int cardclass(TCard c) const override { return c.suit == typen::sDiamonds ? trickai::trumpclass : c.suit; }
  int priority(TCard c) const override { return c.rank; }
  int points(TCard c) const override { return c.rank; }
  int handcount(int) const override { return 8; }
  bool overrides() const override { return true; }
  bool arepartners(int a, int b, int) const override { return a == b; }
  bool outrankwithinclass() const override { return withinclass; }
  // The highest rank takes the trick.
  int trickwinner(const THand& trick, TCard& card) const override {
    card = trick.k[1];
    for (int i = 2; i <= trick.anz; ++i)
      if (trick.k[i].rank > card.rank) card = trick.k[i];
    return card.tag;
  }
  int surcharge(TCard c) const override { return c.suit == typen::sClubs ? clubcost : 0; }
  float leadchance(TCard c, float r) const override {
    return c.suit == typen::sClubs && clubchance >= 0 ? clubchance : r;
  }
  bool withinclass = true;
  int clubcost = 0;
  float clubchance = -1;
};

TEST(TrickGame, TheGamesOwnTermsReachTheSharedAnswers) {
  FakeGame g;
  TKnowledge& k = g.editknowledge();
  k.own = 1;
  k.unseen = k.freeunseen = hand("Ac 7d");
  for (int s = 2; s <= 4; ++s) k.seat[s].possible = k.seat[s].open = k.unseen;
  // The cheapest card, and the same with the game's cost on clubs.
  EXPECT_EQ(g.pickcheapest(hand("7c 8s"), false), 1);
  g.clubcost = 5;
  EXPECT_EQ(g.pickcheapest(hand("7c 8s"), false), 2);
  // The lead-win chance takes the game's term for clubs only.
  const float shared = trickai::probleadwins(g, k, C("Kc"));
  EXPECT_FLOAT_EQ(g.probleadwins(C("Kc")), shared);
  g.clubchance = 0.25f;
  EXPECT_FLOAT_EQ(g.probleadwins(C("Kc")), 0.25f);
  EXPECT_FLOAT_EQ(g.probleadwins(C("Qs")), trickai::probleadwins(g, k, C("Qs")));
  // A sure winner: within its class the queen of spades is one (no spade is out); counted
  // over every unseen card the ace of clubs outranks it.
  EXPECT_EQ(g.countsurewinners(hand("Kc Qs")), 1);
  g.withinclass = false;
  EXPECT_EQ(g.countsurewinners(hand("Kc Qs")), 0);
}

// The lead-win chance from its two factors, the first found once per class, is the whole
// chance to the bit: with a partner whose known king of spades stands in for a low spade, a
// seat void in spades that may trump them, a trump, and the game's own term on clubs.
TEST(TrickGame, TheLeadChanceFromItsFactorsIsTheWholeChance) {
  FakeGame g;
  TKnowledge& k = g.editknowledge();
  k.own = 1;
  k.partnertable = 3;
  k.unseen = hand("Ac 7c Ks Qs Jh 9h 8s 7h Ad Kd 9d 8d");
  k.freeunseen = hand("Ac 7c Qs Jh 9h 8s 7h Ad Kd 9d 8d");
  for (int s = 2; s <= 4; ++s) k.seat[s].possible = k.seat[s].open = k.unseen;
  k.seat[3].known = hand("Ks");
  k.seat[3].open = k.freeunseen;
  const int spades = g.cardclass(C("7s"));
  k.seat[2].voids[spades] = 1;
  for (const float clubchance : {-1.0f, 0.25f}) {
    g.clubchance = clubchance;
    for (const char* card : {"7s", "Qs", "Tc", "7c", "Ah", "8h", "Kd"}) {
      SCOPED_TRACE(card);
      const TCard c = C(card);
      const float notruffed = g.leadnotruffed(g.cardclass(c));
      EXPECT_EQ(notruffed, trickai::leadnotruffed(g, k, g.cardclass(c)));
      EXPECT_EQ(g.probleadwins(c, notruffed), g.probleadwins(c));
      EXPECT_EQ(notruffed * trickai::leadnothigher(g, k, c), trickai::probleadwins(g, k, c));
    }
  }
  // Neither factor is trivial here: spades may be trumped; the partner's king stands in for
  // the seven of spades, and without it the queen of spades outside beats the seven.
  EXPECT_GT(g.leadnotruffed(spades), 0.0f);
  EXPECT_LT(g.leadnotruffed(spades), 1.0f);
  EXPECT_EQ(g.leadnotruffed(trickai::trumpclass), 1.0f);
  EXPECT_EQ(trickai::leadnothigher(g, k, C("7s")), 1.0f);
  k.seat[3].known = hand("");
  EXPECT_LT(trickai::leadnothigher(g, k, C("7s")), 1.0f);
  EXPECT_EQ(g.probleadwins(C("7s"), g.leadnotruffed(spades)), g.probleadwins(C("7s")));
}

TEST(TrickGame, LowerPointsAndTheTrumpLead) {
  FakeGame g;
  TKnowledge& k = g.editknowledge();
  // Below the king: the seven of clubs and the queen of spades, over four unseen cards.
  k.unseen = hand("Ac 7c Ks Qs");
  EXPECT_FLOAT_EQ(g.lowerpoints(C("Kh")), float(typen::r7 + typen::rQueen) / 4.0f);
  EXPECT_FLOAT_EQ(g.lowerpoints(C("7h")), 0.0f);
  k.unseen = THand{};
  EXPECT_FLOAT_EQ(g.lowerpoints(C("Kh")), 0.0f);
  // Own trumps against unseen ones: more than four need a fifth of the unseen (rounded to
  // even) at most, one to four half of them (rounded down), and some trump must be out.
  const auto trumps = [](int n) {
    THand h;
    for (int i = 1; i <= n; ++i) h.k[i] = C("7d");
    h.anz = int16_t(n);
    return h;
  };
  const struct {
    int own, unseen;
    bool fits;
  } cases[] = {{5, 10, true}, {5, 26, true}, {5, 28, false}, {0, 5, false}, {2, 4, true},
               {2, 5, true},  {2, 6, false}, {3, 0, false},  {1, 3, true}};
  for (const auto& c : cases) {
    k.ownhand = trumps(c.own);
    k.unseen = trumps(c.unseen);
    EXPECT_EQ(g.trumpleadfits(), c.fits) << c.own << " own, " << c.unseen << " unseen";
  }
}

}  // namespace
