// The Schafkopf computer player's card choice: trick chances and keep values, the strategy
// evaluator with its traces, the lead rules, and whole games played by it at every strength.
#include <map>
#include <set>

#include "games/schafkopf/schafkopfki_play.h"
#include "tests/games/schafkopfkitest.h"

namespace {

using namespace shkki;

class Play : public Seats {
 protected:
  void SetUp() override {
    Seats::SetUp();
    central::cg().seat[1].kind = 1;  // no human: every seat plays at the strength it is given
    for (int s = 1; s <= 4; ++s) strength(s, 3);
  }
  static void start(int kind, int suit, int declarer) {
    Seats::start(kind, suit, declarer);
    gs().phase = shk::phTricks;
  }
  // Seat `seat` is to move after the cards `before` (taken from their hands); its playable
  // cards come from the rules and its knowledge is built.
  static void tomove(int seat, const std::string& before = "") {
    const THand t = hand(before);
    for (int i = 1; i <= t.anz; ++i) takeaway(t.k[i].tag, name(t.k[i]));
    trick(before);
    gs().akspieler = seat;
    shk::playablecards(block().playable);
    ki::buildknowledge(0);
  }
  // The trick chances of the seat to move, per candidate name.
  static std::map<std::string, trickai::TTrickChance> chances() {
    THand cands;
    ki::game().candidates(cands);
    trickai::TChanceTable table;
    ki::trickchances(cands, table);
    std::map<std::string, trickai::TTrickChance> out;
    for (int i = 1; i <= cands.anz; ++i) out[name(cands.k[i])] = table[i];
    return out;
  }
  static trickai::TTrickChance record(float P, float T, float K, float Q) {
    trickai::TTrickChance r;
    r.chance = P;
    r.trickvalue = T;
    r.keep = K;
    r.lowerpoints = Q;
    return r;
  }
};

// --- the evaluator -----------------------------------------------------------------------------

TEST_F(Play, EvaluatorTraceOfTheWorkedExample) {
  start(shk::kSauspiel, typen::sSpades, 1);
  tomove(2, "Qc#1");
  const THand cands = hand("Qh");
  trickai::TChanceTable table;
  table[1] = record(0.8f, 15, 30, 1.0f);
  EXPECT_EQ(ki::ratecards(cands, table), 1);
  EXPECT_EQ(ki::traces().best, "2Sp2 #120_win(+)#-52_win(-)#-60_verlust#27 zock");
  EXPECT_EQ(ki::traces().summary[2], ">,35");
}

TEST_F(Play, LossMultiplierAndGambleAtTheirBoundaries) {
  start(shk::kSauspiel, typen::sSpades, 1);
  tomove(2, "Qc#1");
  const THand cands = hand("Qh");
  trickai::TChanceTable table;
  struct Case {
    float p;
    const char* best;
  } cases[] = {
      // P = 0.5: no gamble although the cards below are worthless, and the loss counts once.
      {0.5f, "2Sp2 #40_win(+)#-58_win(-)#-10_verlust"},
      // P = 0.7: the loss counts 1.6 times (2.0 only above 0.7), the gamble rung +90 scaled
      // by 0.2.
      {0.7f, "2Sp2 #56_win(+)#-38_win(-)#-16_verlust#18 zock"},
  };
  for (const Case& c : cases) {
    table[1] = record(c.p, 8, 10, 0);
    ki::ratecards(cands, table);
    EXPECT_EQ(ki::traces().best, c.best) << c.p;
  }
  // Gamble ladder worked values.
  struct Rung {
    float p, t, average;
    int amount;
  } rungs[] = {
      {0.75f, 4, 3, -250},
      {0.9f, 4, 0.3f, 36},
      {0.6f, 4, 0.5f, 5},
      {0.8f, 0, 0.1f, -240},  // T = 0: any positive average is rung 1
      {0.8f, 0, 0, 0},
      {0.8f, 4, 0.9f, 0},
  };
  for (const Rung& r : rungs)
    EXPECT_EQ(trickai::gambleamount(r.p, r.t, r.average), r.amount) << r.p << " " << r.t << " " << r.average;
}

TEST_F(Play, FatCardPenaltyComesAfterTheSummaryEntry) {
  start(shk::kSauspiel, typen::sSpades, 1);
  tomove(4, "Kc#1 8c#2 9c#3");
  const THand cands = hand("Ac 7c");
  trickai::TChanceTable table;
  table[1] = record(0.15f, 10, 0, 0);
  table[2] = record(0.15f, 10, 0, 0);
  // Both score 15 - 116; the ace then loses 220 and the seven is played.
  EXPECT_EQ(ki::ratecards(cands, table), 2);
  EXPECT_EQ(ki::traces().summary[4], ">,-101,-101");
  // With the same scores and no ten or ace the earlier candidate stays.
  EXPECT_EQ(ki::ratecards(hand("Kc 7c"), table), 1);
}

TEST(Frame, TiesKeepTheEarlierCandidateAndTheDefaultFollowsTheGameCount) {
  std::string best;
  auto equal = [](int, std::string& t) {
    t += "x";
    return 5.0;
  };
  EXPECT_EQ(trickai::bestcandidate(3, 1, 2, equal, best), 1);
  EXPECT_EQ(best, "Sp2 x");
  auto rising = [](int i, std::string&) { return double(i == 2 ? 7 : 5); };
  EXPECT_EQ(trickai::bestcandidate(3, 1, 2, rising, best), 2);
  auto hopeless = [](int, std::string&) { return -10000.0; };
  EXPECT_EQ(trickai::bestcandidate(4, 7, 1, hopeless, best), 1);
  EXPECT_EQ(trickai::bestcandidate(4, 8, 1, hopeless, best), 4);
  EXPECT_EQ(best, "");
  auto one = [](int, std::string&) { return -50000.0; };
  EXPECT_EQ(trickai::bestcandidate(1, 2, 1, one, best), 1);
}

TEST_F(Play, BettelDefenderLeadsByTheChanceAlone) {
  start(shk::kBettel, 0, 3);
  tomove(1);
  const THand cands = hand("Ac 7c 8s");
  trickai::TChanceTable table;
  table[1] = record(0.3f, 10, 0, 0);
  table[2] = record(0.3f, 10, 0, 0);
  table[3] = record(0.2999f, 10, 0, 0);
  // rnd(10000 (1 - P)): 7000, 7000, 7001.
  EXPECT_EQ(ki::ratecards(cands, table), 3);
  table[3] = record(0.3f, 10, 0, 0);
  EXPECT_EQ(ki::ratecards(cands, table), 1);
  // The Bettel player adds 110 per lower unseen card of the class and the priority.
  gs().akspieler = 3;
  ki::buildknowledge(0);
  const THand own = hand("7h 8h");
  table[1] = record(0, 10, 0, 0);
  table[2] = record(0, 10, 0, 0);
  EXPECT_EQ(ki::ratecards(own, table), 2);  // the eight: one lower heart (the seven) is not out
}

// --- trick chances and keep values -------------------------------------------------------------------

TEST_F(Play, FourthCardChances) {
  start(shk::kSauspiel, typen::sSpades, 1);
  // Seat 1 declared; seat 2 holds the called ace and knows seat 1 for its partner.
  tomove(2, "9c#3 7c#4 Ac#1");
  auto c = chances();
  ASSERT_EQ(c.size(), 1u);
  EXPECT_FLOAT_EQ(c["8c"].chance, 1.0f);  // seat 1 takes it: surely the own side
  EXPECT_EQ(c["8c"].reason, "den nehm ich / meine Partei");
  // Seat 3 only believes seat 4 is its partner: 0.9 when seat 4 wins.
  deal(H1, H2, H3, H4);
  block().parties[3].assumed[4] = shk::pKontra;
  tomove(3, "Tc#4 Kc#1 8c#2");
  c = chances();
  ASSERT_EQ(c.size(), 1u);
  EXPECT_FLOAT_EQ(c["9c"].chance, 0.9f);
  // Seat 2, whose party seat 3 does not know, takes the trick whatever seat 3 gives.
  deal(H1, H2, H3, H4);
  tomove(3, "8d#4 Jc#1 Qd#2");
  c = chances();
  ASSERT_EQ(c.size(), 3u);
  for (const auto& [card, r] : c) {
    EXPECT_FLOAT_EQ(r.chance, 0.0f) << card;
    EXPECT_EQ(r.reason, "den nehm nicht ich, evt. Gegenpartei");
  }
}

TEST_F(Play, LastTrickHasNothingUnseen) {
  deal("Qc", "7s", "9s", "Ks");
  start(shk::kSauspiel, typen::sSpades, 1);
  tomove(4, "Qc#1 7s#2 9s#3");
  auto c = chances();
  ASSERT_EQ(c.size(), 1u);
  EXPECT_FLOAT_EQ(c["Ks"].lowerpoints, 0.0f);
  EXPECT_FLOAT_EQ(c["Ks"].trickvalue, 3.0f + 4.0f);
}

TEST_F(Play, StrengthThreeIsExactWeakerSeatsAddNoise) {
  start(shk::kSauspiel, typen::sSpades, 1);
  tomove(3, "Kc#1 8c#2");
  const float exact = chances()["9c"].chance;
  EXPECT_FLOAT_EQ(chances()["9c"].chance, exact);
  strength(3, 1);
  float lo = 2, hi = -1;
  for (int i = 0; i < 40; ++i) {
    const float c = chances()["9c"].chance;
    lo = std::min(lo, c);
    hi = std::max(hi, c);
    EXPECT_LE(std::abs(c - exact), 0.15f + 1e-6f);
  }
  EXPECT_GT(hi - lo, 0.0f);
  EXPECT_LE(hi - lo, 0.3f + 1e-6f);
}

TEST_F(Play, KeepValueOfTrumps) {
  start(shk::kSauspiel, typen::sSpades, 1);
  tomove(1);
  auto c = chances();
  // The Ober of Eichel: no unseen card above it; nine trumps out.
  EXPECT_FLOAT_EQ(c["Qc"].keep, 120.32f);
  // The Ober of Gras: one above it (seat 1's own Ober of Eichel is seen): still 80 + 0.31.
  EXPECT_FLOAT_EQ(c["Qs"].keep, 120.31f);
  // The ten of hearts: Qh Qd Js Jh Jd are out above it.
  EXPECT_FLOAT_EQ(c["Th"].keep, 20.0f + 0.23f);
  EXPECT_FLOAT_EQ(c["Ac"].keep, 0.0f);
  strength(1, 1);
  c = chances();
  EXPECT_FLOAT_EQ(c["Qc"].keep, 120.0f);
  // No trump left out: worthless to keep at strength 2 and 3.
  deal("Qc Ac", "7s 8s", "9s Ks", "Ts As");
  strength(1, 2);
  tomove(1);
  c = chances();
  EXPECT_FLOAT_EQ(c["Qc"].keep, 0.0f);
  strength(1, 1);
  EXPECT_FLOAT_EQ(chances()["Qc"].keep, 120.0f);
}

TEST_F(Play, BettelDefenderWithTheBettelPlayerAlreadyBeaten) {
  start(shk::kBettel, 0, 4);
  strength(2, 1);  // no noise in a Bettel at any strength
  tomove(2, "7c#4 Kc#1");
  const auto c = chances();
  ASSERT_EQ(c.size(), 1u);
  for (const auto& [card, r] : c) EXPECT_FLOAT_EQ(r.chance, 1.0f) << card;
}

// --- the lead ----------------------------------------------------------------------------------------

TEST_F(Play, NoTrumpLeadAgainstALonePlayer) {
  start(shk::kWenz, 0, 4);
  for (int st = 1; st <= 3; ++st)
    for (int round = 0; round < 20; ++round) {
      strength(1, st);
      gs().akspieler = 1;
      trick("");
      shk::playablecards(block().playable);
      const TCard c = ki::choosecard();
      EXPECT_FALSE(shk::istrump(c)) << st << " " << name(c);
      EXPECT_NE(c.rank, 0);
    }
  EXPECT_EQ(ki::traces().summary[1], "#");
}

TEST_F(Play, BeginnersLeadAtRandomWhenNoLeadIsGoodEnough) {
  start(shk::kSauspiel, typen::sSpades, 1);
  // Seat 3 (Kontra, no partner known) leads: its best lead-win chance is below every threshold.
  auto leads = [](int st) {
    std::set<std::string> seen;
    strength(3, st);
    for (uint32_t seed = 1; seed <= 30; ++seed) {
      gtool::gamerandom().seed(seed);
      gs().akspieler = 3;
      trick("");
      shk::playablecards(block().playable);
      const TCard c = ki::choosecard();
      EXPECT_TRUE(skat_1::contains(block().playable, c)) << name(c);
      EXPECT_EQ(glu::stacks()[3].slot[c.tag].card.rank, c.rank);
      seen.insert(name(c));
    }
    return seen;
  };
  EXPECT_GT(leads(1).size(), 2u);
  EXPECT_EQ(leads(3).size(), 1u);
}

TEST_F(Play, SelectorsOnAHand) {
  start(shk::kSauspiel, typen::sSpades, 1);
  tomove(1);
  THand cands;
  ki::game().candidates(cands);
  EXPECT_EQ(show(cands), "Qc Qs Jc Ah Th Ac Kc 7s");
  EXPECT_EQ(ki::game().pickhighest(cands), 1);
  EXPECT_EQ(ki::game().picklowest(cands), 8);
  EXPECT_EQ(ki::game().pickbyrank(cands), 7);            // the king of Eichel
  EXPECT_EQ(ki::game().pickcheapest(cands, false), 8);   // the seven of Gras: 0 points, +1 for the called suit
  EXPECT_EQ(ki::game().pickcheapest(cands, true), 8);
  EXPECT_EQ(ki::game().picktrump(cands), 1);             // the top Ober; nothing as safe is cheaper
  EXPECT_EQ(ki::game().countsurewinners(cands), 3);      // Qc, Qs (the only Ober above is its own) and Ac
  EXPECT_EQ(ki::game().pickschmier(cands), 0);           // the declarer has no partner yet
}

// --- whole games ---------------------------------------------------------------------------------------

class ComputerGame : public ObservedFlow {
 protected:
  void SetUp() override {
    ObservedFlow::SetUp();
    pickcard = [](int) { return int(ki::choosecard().tag); };
  }
  // Plays the deal out with the computer choosing every card; the cards in play order.
  std::string playgame(int strength, uint32_t seed, int kind, int suit) {
    for (int s = 1; s <= 4; ++s) gs().seatopt[s][central::optstrength] = strength;
    dealgame(kind, suit, seed);
    std::string cards;
    const auto before = pickcard;
    pickcard = [&](int seat) {
      const int tag = before(seat);
      cards += name(glu::stacks()[seat].slot[tag].card) + " ";
      return tag;
    };
    const bool done = finish();
    pickcard = before;
    if (!done) return "unfinished";
    return cards;
  }
};

TEST_F(ComputerGame, PlaysEveryCardLegallyAtEveryStrength) {
  for (int kind : {int(shk::kSauspiel), int(shk::kWenz), int(shk::kBettel)})
    for (int st = 1; st <= 3; ++st) {
      SCOPED_TRACE(std::to_string(kind) + "/" + std::to_string(st));
      const std::string cards = playgame(st, 5, kind, kind == shk::kSauspiel ? typen::sSpades : 0);
      ASSERT_NE(cards, "unfinished");
      // Every card question was answered at once with a card the rules took.
      int questions = 0;
      for (const auto& a : asked) questions += a.question == shk::qCard;
      int played = 0;
      for (int seat = 1; seat <= 4; ++seat) played += pile(seat);
      EXPECT_EQ(questions, played) << cards;
      if (kind != shk::kBettel) {
        EXPECT_EQ(questions, 32);
      }
    }
}

TEST_F(ComputerGame, TheSameSeedPlaysTheSameCards) {
  for (int st = 1; st <= 3; ++st) {
    const std::string a = playgame(st, 21, shk::kSauspiel, typen::sSpades);
    EXPECT_EQ(playgame(st, 21, shk::kSauspiel, typen::sSpades), a) << st;
  }
}

}  // namespace
