// The Doppelkopf computer player: its rule switches and queries, the rating of a hand with
// the reservation record, the evaluator's rules, the trick chances in a solo and the turn's
// answers.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/controller.h"
#include "core/gtool.h"
#include "core/gtool_cardnames.h"
#include "games/doppelkopf/doppelkopfki.h"
#include "tests/games/doppelkopftest.h"
#include "tests/support/postedmove.h"

namespace doktest {
namespace {

namespace ki = doppelkopfki;

class DoppelkopfKi : public Table {
 protected:
  void SetUp() override {
    Table::SetUp();
    // No human: every seat plays at the strength it is given.
    for (int s = 1; s <= 4; ++s) central::cg().seat[s].kind = 1;
    for (int s = 1; s <= 4; ++s) strength(s, 3);
    gs().dealer = 4;
    for (int s = 1; s <= 4; ++s) givecount(s, 12);
  }
  static void strength(int seat, int level) { gs().seatopt[seat][central::optstrength] = uint8_t(level); }

  // Every view knows the parties (Re, Kontra, ...) of seats 1..4.
  static void parties(const std::string& codes) {
    for (int v = 0; v <= 4; ++v)
      for (int s = 1; s <= 4; ++s) block().parties[v].known[s] = block().parties[v].assumed[s] = codes[s - 1] == 'R' ? 10 : 11;
  }
  // Seat `seat` follows the trick `cards` in the trick phase; its knowledge is built.
  static void tomove(int seat, const std::string& cards) {
    gs().phase = dok::phTricks;
    trick(cards);
    gs().akspieler = seat;
    dok::playablecards(block().playable);
    ki::buildknowledge(0);
  }
  static trickai::TTrickChance record(float P, int signal = 0, int fox = 0) {
    trickai::TTrickChance r;
    r.chance = P;
    r.signal = signal;
    r.foxvalue = fox;
    return r;
  }
  // The evaluator's score (before the noise) and trace for one candidate.
  static float rate(const std::string& card, const trickai::TTrickChance& r, std::string* trace = nullptr) {
    const THand cands = hand(card);
    trickai::TChanceTable table;
    table[1] = r;
    ki::ratecards(cands, table);
    if (trace) *trace = ki::lasttrace();
    return ki::lastscores().at(0);
  }
  static std::string recordtext(int seat) {
    const dok::TReservation& r = ki::reservation(seat);
    std::string s = std::to_string(r.rating) + "/" + std::to_string(r.announcelimit) + "/" +
                    std::to_string(r.plannedsolo) + "/" + std::to_string(r.bestsolo);
    for (int k = 1; k <= 8; ++k) s += "," + std::to_string(r.kontralimit[k]) + std::to_string(r.sololimit[k]);
    return s;
  }
};

// --- switches and queries ---------------------------------------------------------------------

TEST_F(DoppelkopfKi, RuleSwitchesFollowTheStrengthOfTheSeatToMove) {
  struct Case {
    int rule;
    bool at1, at2, at3;
  };
  // Rules 20 and 21 (Dulle and fox in the last trick) count from strength 2.
  const Case cases[] = {{1, false, true, true},  {9, true, true, true},   {12, false, false, true},
                        {14, true, true, true},  {20, false, true, true}, {21, false, true, true},
                        {22, false, false, false}, {27, true, true, true}, {31, false, false, true}};
  gs().akspieler = 2;
  for (const Case& c : cases) {
    for (int level = 1; level <= 3; ++level) {
      strength(2, level);
      const bool want = level == 1 ? c.at1 : level == 2 ? c.at2 : c.at3;
      EXPECT_EQ(ki::feature(c.rule), want) << "rule " << c.rule << " strength " << level;
    }
  }
  strength(2, 2);
  EXPECT_EQ(ki::strengthfor(1), 1);
  EXPECT_EQ(ki::strengthfor(3), 3);
  strength(2, 1);
  EXPECT_EQ(ki::strengthfor(3), 1);
}

TEST_F(DoppelkopfKi, TrumpQueriesInASoloLeanTowardsTheSoloist) {
  play(dok::kDamensolo, 2);
  tomove(1, "");
  trickai::TQuery q;
  q.kind = trickai::qkClass;
  q.cls = trickai::trumpclass;
  const trickai::TKnowledge& k = ki::game().knowledge();
  EXPECT_TRUE(k.lone);
  EXPECT_FLOAT_EQ(ki::game().adjust(k, 2, q, 0.5f), 0.6f);
  EXPECT_FLOAT_EQ(ki::game().adjust(k, 3, q, 0.5f), 0.4f);
  EXPECT_FLOAT_EQ(ki::game().adjust(k, 3, q, 0.95f), 0.95f);
  q.cls = 1;
  EXPECT_FLOAT_EQ(ki::game().adjust(k, 3, q, 0.5f), 0.5f);
}

TEST_F(DoppelkopfKi, RecordedVoidsCountFromStrengthTwoAndOnlyForTheSeatToMove) {
  tomove(1, "");
  block().parties[0].voids[3][2] = 1;
  strength(1, 2);
  EXPECT_TRUE(ki::isvoid(3, 2, -1));
  EXPECT_FALSE(ki::isvoid(3, 2, 0));
  EXPECT_FALSE(ki::isvoid(3, 1, -1));
  strength(1, 1);
  EXPECT_FALSE(ki::isvoid(3, 2, -1));
}

TEST_F(DoppelkopfKi, TheQueriesSeeTheRecordedVoidsOfTheirBuildAsTheSeatToMoveDoes) {
  // The rules object reads the records once per knowledge build: after each build its void
  // answers are those of isvoid for the seat to move, for every seat and class.
  struct Case {
    int level;
    int viewer;   // whose record holds the voids: 0 the public, 1 the seat to move, 2 another
    bool void32;  // seat 3 void in class 2 by the queries
  };
  const Case cases[] = {{1, 0, false}, {2, 0, true}, {3, 0, true}, {1, 1, false}, {2, 1, true}, {3, 2, false}};
  for (const Case& c : cases) {
    for (int v = 0; v <= 4; ++v)
      for (int s = 1; s <= 4; ++s)
        for (int cls = 1; cls <= 6; ++cls) block().parties[v].voids[s][cls] = 0;
    block().parties[c.viewer].voids[3][2] = 1;
    block().parties[c.viewer].voids[4][trickai::trumpclass] = 1;
    strength(1, c.level);
    tomove(1, "");
    const trickai::TKnowledge& k = ki::game().knowledge();
    EXPECT_EQ(ki::game().isvoid(k, 3, 2), c.void32) << c.level << " " << c.viewer;
    for (int s = 1; s <= 4; ++s)
      for (const int cls : trickai::classes)
        EXPECT_EQ(ki::game().isvoid(k, s, cls), ki::isvoid(s, cls, -1)) << c.level << " " << c.viewer << " " << s << cls;
  }
}

TEST_F(DoppelkopfKi, SnapshotKnowsTheQueensOfKnownReSeatsAndTheTrickNumber) {
  give(1, "Qc 9c Kc Tc 9s Ks Ts As 9h Kh Ah 9d");
  give(2, "Qc Qs Js Ts 9s Ks Ts As 9h Kh Ah Kd");
  // Seat 1 knows seat 2 as its partner (both Re): seat 2's queen of clubs is a known card.
  block().parties[1].known[1] = block().parties[1].known[2] = dok::pRe;
  tomove(1, "");
  EXPECT_EQ(show(ki::game().knowledge().seat[2].known), "Qc");
  EXPECT_EQ(ki::game().knowledge().partnertable, 2);
  EXPECT_TRUE(ki::extra().iamre);
  EXPECT_EQ(ki::extra().handcomplement, 1);
  // In a solo no such card is added.
  play(dok::kDamensolo, 3);
  tomove(1, "");
  EXPECT_EQ(ki::game().knowledge().seat[2].known.anz, 0);
  EXPECT_FALSE(ki::extra().iamre);
  // Without the nines the trick number counts from 11 cards.
  block().options.withoutnines = 1;
  givecount(1, 9);
  tomove(1, "");
  EXPECT_EQ(ki::extra().handcomplement, 2);
}

TEST_F(DoppelkopfKi, ObserverMarksVoidsAndClearsGuessesWhenTheClassShows) {
  give(3, "9d 9h Kh Th Ah 9s Ks Ts As Jd Qd Td");
  gs().phase = dok::phTricks;
  trick("Ac#1 Kc#2");
  gs().akspieler = 3;
  // Every view guessed that seat 3 holds no trumps; it plays one.
  for (int v = 0; v <= 4; ++v) block().parties[v].voids[3][trickai::trumpclass] = 1;
  ki::observemove(central::mtcard, 3, 1);
  EXPECT_EQ(block().aiknow.seat[3].voids[1], 1);  // did not follow clubs
  for (int v = 0; v <= 4; ++v) EXPECT_EQ(block().parties[v].voids[3][trickai::trumpclass], 0) << v;
  // A card of the led class marks nothing.
  trick("9s#1");
  gs().akspieler = 3;
  ki::observemove(central::mtcard, 3, 6);
  EXPECT_EQ(block().aiknow.seat[3].voids[2], 0);
}

TEST_F(DoppelkopfKi, AdjustBeliefMovesEveryOtherSeatsBeliefByItsOwnParty) {
  parties("RKRK");
  ki::adjustbelief(1, dok::pKontra, 60);
  EXPECT_EQ(block().parties[2].belief[1][2], 60);   // Kontra: a plays on its side
  EXPECT_EQ(block().parties[4].belief[1][4], 60);
  EXPECT_EQ(block().parties[3].belief[1][3], -60);  // Re: the other side
  EXPECT_EQ(block().parties[1].belief[1][1], 0);
}

// --- the hand rating ------------------------------------------------------------------------

TEST_F(DoppelkopfKi, TrumpScoreIsNeverNegative) {
  struct Case {
    const char* cards;
    int trumps;
  };
  const Case cases[] = {
      {"9d 9d Kd Kd Td Td 9c 9c Kc Kc 9s 9s", 0},  // six plain trumps: 12 - 12
      {"9c 9c Kc Kc Tc Tc 9s 9s Ks Ks As As", 0},  // no trump at all
      {"Qc Qc Qs Qs Jc Jc Th Th Ad Ad 9d 9d", 13},  // -12 + 16 + 6 + 8 + 8, halved
  };
  for (const Case& c : cases) {
    give(2, c.cards);
    ki::evaluatehand(2);
    EXPECT_EQ(ki::reservation(2).trumps, c.trumps) << c.cards;
    EXPECT_GE(ki::reservation(2).trumps, 0);
  }
}

TEST_F(DoppelkopfKi, WeaknessStagesNeverBringAStrongRatingBelow26) {
  struct Case {
    int T, S, V;
  };
  const Case cases[] = {
      {16, 12, 26},  // 28 after the first stage, 18 after the second: held at 26
      {20, 10, 26},  // 28, then 24: held at 26
      {30, 30, 60},  // no weakness
      {14, 12, 24},  // 24 after the first stage: the second does not run
      {5, 5, 4},     // every weakness of the first stage
  };
  for (const Case& c : cases) {
    int K = -1;
    EXPECT_EQ(ki::handrating(c.T, c.S, K), c.V) << c.T << "," << c.S;
  }
}

TEST_F(DoppelkopfKi, CompulsorySoloShiftsTheSoloThresholds) {
  struct Case {
    int level, gamecount, dw, dD, dE;
  };
  // A seat forced in this game (g = 0) gets them raised by 1; one game away (g = 1) lowered
  // by 18, 13, 13, and at strength 3 (rule 31) by one more.
  const Case cases[] = {{2, 7, 1, 1, 1}, {2, 6, -18, -13, -13}, {3, 6, -19, -14, -14}};
  for (const Case& c : cases) {
    gs().akspieler = 1;
    strength(1, c.level);
    block().options.pflichtsolo = 0;
    int w0, D0, E0;
    ki::solothresholds(1, true, w0, D0, E0);
    block().options.pflichtsolo = 1;
    block().options.pflichtn = 8;
    gs().gamecount = c.gamecount;
    for (int s = 2; s <= 4; ++s) block().specials[s].playedsolo = 1;
    int w, D, E;
    ki::solothresholds(1, true, w, D, E);
    EXPECT_EQ(w - w0, c.dw) << c.level << " " << c.gamecount;
    EXPECT_EQ(D - D0, c.dD) << c.level << " " << c.gamecount;
    EXPECT_EQ(E - E0, c.dE) << c.level << " " << c.gamecount;
  }
}

TEST_F(DoppelkopfKi, FleischlosIsNotRatedWhileSchweineAreAnnounced) {
  doppelkopf::TRuleOptions& o = block().options;
  o.bubensolo = o.damensolo = o.bubendamensolo = o.farbsolo = 0;
  o.fleischlos = 1;
  give(1, "Ac Ac Tc Tc As As Ts Ts Ah Ah Th Th");
  ki::evaluatehand(1);
  EXPECT_EQ(ki::reservation(1).plannedsolo, dok::kFleischlos);
  EXPECT_EQ(ki::reservation(1).announcelimit, 0);
  EXPECT_GT(ki::reservation(1).kontralimit[dok::kFleischlos], 0);
  EXPECT_EQ(block().solokind, dok::kNormal);

  block().schweine = 1;
  block().schweineseat = 3;
  ki::evaluatehand(1);
  EXPECT_EQ(ki::reservation(1).plannedsolo, 0);
  EXPECT_EQ(ki::reservation(1).bestsolo, 0);
  EXPECT_EQ(ki::reservation(1).kontralimit[dok::kFleischlos], 0);
}

TEST_F(DoppelkopfKi, NoNoiseForTheHumanAndTheHumansPartnerAndTheSameSeedGivesTheSameRecord) {
  central::cg().seat[1].kind = 0;
  give(1, "Qc Qs Jc Ad Ac 9c Ks 9s Ah 9h Kd 9d");
  give(2, "Qc Qh Js Td Tc 9c As 9s Kh Kh Jd 9d");  // as many queens of clubs as the human
  give(3, "Qd Qh Jh Ad Ac Kc Ts Ks Ah 9h Kd Jd");
  for (int s = 1; s <= 3; ++s) strength(s, 1);
  std::set<std::string> human, partner, other;
  std::string first, again;
  for (uint32_t seed = 1; seed <= 12; ++seed) {
    gtool::gamerandom().pin(seed);
    for (int s = 1; s <= 3; ++s) ki::evaluatehand(s);
    human.insert(recordtext(1));
    partner.insert(recordtext(2));
    other.insert(recordtext(3));
    if (seed == 5) first = recordtext(3);
  }
  EXPECT_EQ(human.size(), 1u);
  EXPECT_EQ(partner.size(), 1u);
  EXPECT_GT(other.size(), 1u);
  gtool::gamerandom().pin(5);
  for (int s = 1; s <= 3; ++s) ki::evaluatehand(s);
  again = recordtext(3);
  EXPECT_EQ(first, again);
  gtool::gamerandom().unpin();
}

// --- the evaluator ----------------------------------------------------------------------------

TEST_F(DoppelkopfKi, RevealRulesByStrengthAndTrickState) {
  struct Case {
    int level;
    const char* trick;
    int signal;
    float P;
    const char* item;  // expected in the trace, empty: no reveal item
  };
  const Case cases[] = {
      {1, "9c#3 9c#4 9c#1", 8, 0.9f, "/+318 offenbar>1"},  // strength 1: 220 P + 120
      {3, "9c#3 9c#4 9c#1", 8, 0.9f, "/+108 offenbar>1"},  // settled: 70 P + 45
      {3, "9c#1", 7, 0.9f, "/+279 offenbar>1"},            // 210 P + 90
      {1, "9c#1", 1, 0.5f, "/+130 ofennbar=1"},            // 100 P + 80
      {1, "9c#1", 1, 0.3f, ""},                            // P must exceed 0.3
  };
  for (const Case& c : cases) {
    strength(2, c.level);
    const THand t = hand(c.trick);
    tomove(t.anz == 3 ? 2 : 2, c.trick);
    std::string trace;
    rate("Kc", record(c.P, c.signal), &trace);
    if (*c.item)
      EXPECT_NE(trace.find(c.item), std::string::npos) << trace;
    else
      EXPECT_EQ(trace.find("ofennbar"), std::string::npos) << trace;
  }
}

TEST_F(DoppelkopfKi, TheTraceOfAChoiceIsThatOfTheCandidateItPicks) {
  // The choice writes the trace of the picked candidate only: it must read as that card's
  // trace rated alone, whichever place the card has among the candidates.
  struct Case {
    float P1;
    int signal1;
    float P2;
    int signal2;
    int picked;
  };
  const Case cases[] = {{0.2f, 0, 0.9f, 8, 2}, {0.9f, 8, 0.2f, 0, 1}, {0.6f, 0, 0.3f, 0, 1}};
  for (const Case& c : cases) {
    tomove(2, "9c#1");
    const THand cands = hand("Kc Ac");
    trickai::TChanceTable table;
    table[1] = record(c.P1, c.signal1);
    table[2] = record(c.P2, c.signal2);
    table[1].trickvalue = table[2].trickvalue = 20;
    EXPECT_EQ(ki::ratecards(cands, table), c.picked);
    const std::string trace = ki::lasttrace();
    const std::vector<float> scores = ki::lastscores();
    std::string alone;
    const float score = rate(c.picked == 1 ? "Kc" : "Ac", table[c.picked], &alone);
    EXPECT_EQ(trace, alone);
    EXPECT_EQ(scores.at(size_t(c.picked - 1)), score);
    EXPECT_NE(trace.find("_win+"), std::string::npos) << trace;
  }
}

TEST_F(DoppelkopfKi, FoxRuleRewardsOverTrumpingWhileFoxesAreOut) {
  struct Case {
    const char* parties;
    const char* trick;
    int foxesout;
    float score;
  };
  const Case cases[] = {
      // Both foxes in other hands, one known opponent behind: 220 P v + 40 v with v 0.64.
      {"RKRK", "Kc#4", 2, 96.0f},
      // One fox out: 120 P v + 25 v.
      {"RKRK", "Kc#4", 1, 54.4f},
      // The partner before already trumped above the fox: nothing.
      {"RKKR", "Kc#3 Jd#4", 2, 0.0f},
  };
  for (const Case& c : cases) {
    parties(c.parties);
    give(1, c.foxesout == 2 ? "Qc 9h 9h Kh Kh 9s 9s Ks Ks Js 9d 9d" : "Qc Ad 9h Kh Kh 9s 9s Ks Ks Js 9d 9d");
    give(2, "Ad 9h Ah Ah Th 9s As As Ts Kd Kd Jh");
    give(3, c.foxesout == 2 ? "Ad 9d Qh Qh Js Qs Qs Jh Jd Td Td Th" : "9d Qh Qh Js Qs Qs Jh Jd Td Td Th 9d");
    give(4, "Qd Qd Jc Jc Ts Ah Th Kd Ac Ac Tc Tc");
    give(7, "9c 9c Kc Kc Tc Ac Ac Tc");  // the clubs are played out
    tomove(1, c.trick);
    EXPECT_NEAR(rate("Qc", record(0.5f)), c.score, 0.01f) << c.parties << " " << c.trick;
  }
}

TEST_F(DoppelkopfKi, DulleIsHeldBackEarlyWhileThePartyIsSecret) {
  struct Case {
    int handcards;
    const char* card;
    int figure;
    float score;
  };
  const Case cases[] = {
      {12, "Th", 0, -150.0f}, {11, "Th", 20, -150.0f}, {10, "Th", 0, -80.0f}, {9, "Th", 0, -80.0f},
      {8, "Th", 20, 100.0f},   // trick 5: 5 F
      {11, "Th", 60, 1200.0f},  // a big figure: 20 F
      {11, "Qs", 20, 100.0f},   // no Dulle
  };
  for (const Case& c : cases) {
    for (int v = 0; v <= 4; ++v) block().parties[v].known[1] = dok::pUnknown;
    givecount(1, c.handcards, "Th");
    tomove(1, "9d#4");
    EXPECT_NEAR(rate(c.card, record(0.5f, 0, c.figure)), c.score, 0.01f) << c.handcards << " " << c.card;
  }
  // A public party: the Dulle is not held back.
  parties("RKKR");
  givecount(1, 11, "Th");
  tomove(1, "9d#4");
  EXPECT_NEAR(rate("Th", record(0.5f, 0, 20)), 100.0f, 0.01f);
}

// The trick chances keep each candidate's reason in pieces, and only the played card's is
// written out: the chance in per cent after the text or between it and a tail, the card
// before it, at most 50 characters; the log reads it after the played card's chance.
TEST_F(DoppelkopfKi, TheReasonOfATrickChanceIsWrittenFromItsPieces) {
  ki::TChanceReasons reasons;
  reasons[1].set("Kein Teampartner!");
  reasons[2].set("den nehm nicht ich (", 0.456f, "), evt. Gegenpartei");
  reasons[3].set("Wkt, dass der Stich noch von Partei gewonnen wird ", 0.125f);
  EXPECT_EQ(reasons[1].text(), "Kein Teampartner!");
  EXPECT_EQ(reasons[2].text(), "den nehm nicht ich (46%), evt. Gegenpartei");
  EXPECT_EQ(reasons[3].text(), "Wkt, dass der Stich noch von Partei gewonnen wird 12%");
  // A text without the chance forgets the one before.
  reasons[2].set("Kein Teampartner!");
  EXPECT_EQ(reasons[2].text(), "Kein Teampartner!");
  reasons[3].card = C("Th");
  const std::string full = "\r" + gtool::cardname(C("Th")) + ": " + reasons[3].text();
  ASSERT_GT(full.size(), 50u);
  EXPECT_EQ(ki::chancereason(reasons, 3), full.substr(0, 50));
  EXPECT_EQ(ki::chancereason(reasons, 13), "");
  // The last card of a trick: the played card's reason says whose the trick is.
  parties("RKKR");
  tomove(4, "Ac#1 9c#2 Kc#3");
  const TCard played = ki::choosecard();
  const std::string why = ki::lastreason();
  const size_t at = why.find("% - \r" + gtool::cardname(played) + ": den nehm ");
  ASSERT_NE(at, std::string::npos) << why;
  EXPECT_LE(why.size() - (at + 4), 50u) << why;
}

TEST_F(DoppelkopfKi, InASoloNoCandidateCarriesSpecialValues) {
  give(1, "Qc Ad Th Jc Kh Ac 9c Ks 9s Kd 9d Jd");
  give(2, "Qc Ad Th Jc Ah Ac Tc As 9s Kd Td Jd");
  give(3, "Qs Qs Qh Qh Qd Qd Js Js Jh Jh Ts Ts");
  give(4, "Kc Kc Tc 9c Ks As 9h 9h Ah Kh Td 9d");
  auto fields = [] {
    THand cands;
    ki::game().candidates(cands);
    trickai::TChanceTable table;
    ki::TChanceReasons reasons;
    ki::trickchances(cands, table, reasons);
    int nonzero = 0;
    for (int i = 1; i <= cands.anz; ++i)
      nonzero += table[i].signal != 0 || table[i].foxvalue != 0 || table[i].dkvalue != 0 || table[i].special != 0;
    return nonzero;
  };
  strength(1, 3);
  tomove(1, "Ac#3 Tc#4");
  EXPECT_GT(fields(), 0);
  play(dok::kBubensolo, 2);
  tomove(1, "Ac#3 Tc#4");
  EXPECT_EQ(fields(), 0);
}

// --- the turn -------------------------------------------------------------------------------

// A beginner's lead that no rule decides is a card at random: it follows the generator and
// not the game's number in the match (the first card in odd games, the last in even ones
// handed the beginner's side a fixed lead in every second game).
TEST_F(DoppelkopfKi, ABeginnersUndecidedLeadIsRandomAndNotTheGameNumbers) {
  strength(1, 1);
  // Trumps only: no plain card may win the lead, so no rule decides.
  give(1, "Qs Qh Qd Jc Js Jh Jd Ad Td Kd 9d 9d");
  std::map<int, std::vector<std::string>> leads;
  for (const int count : {2, 3}) {
    gs().gamecount = count;
    for (uint32_t seed = 1; seed <= 16; ++seed) {
      gtool::gamerandom().seed(seed);
      tomove(1, "");
      THand lead;
      skat_1::handaddk(lead, ki::choosecard());
      leads[count].push_back(show(lead));
    }
  }
  EXPECT_EQ(leads[2], leads[3]);
  EXPECT_GE(std::set<std::string>(leads[2].begin(), leads[2].end()).size(), 4u);
}

class DoppelkopfKiTurn : public DoppelkopfKi {
 protected:
  static void question(int code, std::initializer_list<int> ids) {
    gs().situation = code;
    gs().btncount = 0;
    for (const int id : ids) gs().btnvalue[++gs().btncount] = int16_t(id);
  }
  static void clearmove() {
    gs().movetype = 0;
    gs().getBlender.res_i = gs().getBlender.res_ii = -99;
  }
};

TEST_F(DoppelkopfKiTurn, AnnouncementsBeforeTheFirstCard) {
  struct Case {
    int limit;
    int place, id;
  };
  // No announcement presses button 2 ("Keine Ansage"); a strong hand announces.
  const Case cases[] = {{0, 2, 0}, {5, 1, dok::aAnnounce}};
  for (const Case& c : cases) {
    gs().phase = dok::phAnnounce;
    gs().allowcard = 0;
    gs().akspieler = 2;
    question(dok::qAnnounce, {dok::aAnnounce, 0});
    ki::reservation(2).announcelimit = c.limit;
    ki::reservation(2).rated = 1;
    clearmove();
    ki::aiturn();
    testsupport::takeposted();
    EXPECT_EQ(gs().movetype, central::mtbutton);
    EXPECT_EQ(gs().getBlender.res_i, c.place);
    EXPECT_EQ(gs().getBlender.res_ii, c.id);
  }
}

TEST_F(DoppelkopfKiTurn, AHandWithoutRatingIsRatedBeforeTheAnswer) {
  // As after loading a saved game: the deal's ratings are gone, the marks say done.
  give(2, "Qc Qc Th Th Qs Qs Jc Jc Ad Ad Ac As");
  for (int s = 1; s <= 4; ++s) block().specials[s].evaluated = 1;
  ki::reservation(2) = dok::TReservation{};
  gs().phase = dok::phAnnounce;
  gs().allowcard = 0;
  gs().akspieler = 2;
  question(dok::qAnnounce, {dok::aAnnounce, 0});
  clearmove();
  ki::aiturn();
  testsupport::takeposted();
  EXPECT_TRUE(ki::reservation(2).rated);
  EXPECT_GT(ki::reservation(2).announcelimit, 0);
  EXPECT_EQ(gs().getBlender.res_ii, dok::aAnnounce);
}

TEST_F(DoppelkopfKiTurn, AnnouncesOnlyOnAButtonThatIsThereAndWhenTheRulesAllow) {
  struct Case {
    int handcards;
    bool button;
    int movetype;
  };
  const Case cases[] = {
      {12, true, central::mtbutton},  // allowed and offered: the announcement
      {12, false, central::mtcard},   // not offered: a card
      {3, true, central::mtcard},     // a stale button the rules no longer allow: a card
  };
  for (const Case& c : cases) {
    for (int s = 1; s <= 4; ++s) givecount(s, c.handcards);
    gs().phase = dok::phTricks;
    gs().allowcard = 1;
    gs().akspieler = 2;
    trick("");
    dok::playablecards(block().playable);
    question(dok::qCard, {});
    if (c.button) question(dok::qCard, {0});
    ki::reservation(2).announcelimit = 5;
    ki::reservation(2).rated = 1;
    clearmove();
    ki::aiturn();
    testsupport::takeposted();
    EXPECT_EQ(gs().movetype, c.movetype) << c.handcards << " " << c.button;
  }
}

TEST_F(DoppelkopfKiTurn, ArmutCardsGoSingletonsFirstThenTwoCardSuits) {
  gs().phase = dok::phArmut;
  gs().allowcard = 1;
  gs().akspieler = 2;
  block().armutplayer = 1;
  block().armuttaker = 2;
  give(2, "Qc Qs Jc Ad 9s 9s Ah Kc Kc Kc Qh Jh Td Kd Jd");
  question(dok::qArmutGive, {});
  dok::playablecards(block().playable);
  clearmove();
  ki::aiturn();
  testsupport::takeposted();
  ASSERT_EQ(gs().movetype, central::mtcard);
  EXPECT_EQ(name(glu::stacks()[2].slot[gs().getBlender.res_ii].card), "Ah");

  give(2, "Qc Qs Jc Ad 9s 9s Kc Kc Kc Qh Jh Td Kd Jd");
  dok::playablecards(block().playable);
  clearmove();
  ki::aiturn();
  testsupport::takeposted();
  ASSERT_EQ(gs().movetype, central::mtcard);
  EXPECT_EQ(name(glu::stacks()[2].slot[gs().getBlender.res_ii].card), "9s");

  // The pile is complete: the seat says it is done.
  question(dok::qArmutGive, {dok::aDone});
  clearmove();
  ki::aiturn();
  testsupport::takeposted();
  EXPECT_EQ(gs().movetype, central::mtbutton);
  EXPECT_EQ(gs().getBlender.res_ii, dok::aDone);
}

}  // namespace
}  // namespace doktest
