// The Schafkopf computer player's knowledge: strength and switches, the working knowledge
// of a seat, the party relation, the probability queries on real deals, the lead-win
// chance, and the observer with its void marks and intention scores.
#include <cstdio>
#include <sstream>

#include "tests/games/schafkopfkitest.h"

namespace {

using namespace shkki;

class Knowledge : public Seats {
 protected:
  // Seat `seat` is to move; the knowledge is built for it.
  static void tomove(int seat) {
    gs().akspieler = seat;
    ki::buildknowledge(0);
  }
  static trickai::TStoredKnowledge& stored() { return block().aiknow; }
  static const trickai::TKnowledge& k() { return ki::game().knowledge(); }

  // The hypergeometric chance that none of n cards falls into `slots` of `total` open slots.
  static double allelsewhere(int n, int others, int total) {
    double p = 1;
    for (int i = 0; i < n; ++i) p *= double(others - i) / double(total - i);
    return p;
  }
};

// --- strength and switches -----------------------------------------------------------------

TEST_F(Knowledge, StrengthOfTheSeatToMove) {
  start(shk::kSauspiel, typen::sSpades, 1);  // seat 2 holds the Gras ace
  for (int s = 1; s <= 4; ++s) strength(s, 1);
  central::cg().seat[1].kind = 0;  // the local human
  gs().phase = shk::phAuction;
  gs().akspieler = 1;
  EXPECT_EQ(ki::strength(), 3);
  gs().akspieler = 2;
  EXPECT_EQ(ki::strength(), 1);
  EXPECT_FALSE(ki::levelfeature(14));
  strength(2, 2);
  EXPECT_TRUE(ki::levelfeature(14));
  EXPECT_TRUE(ki::levelfeature(12));
  EXPECT_FALSE(ki::levelfeature(11));
  strength(2, 0);  // a value never set plays "Normal"
  EXPECT_EQ(ki::strength(), 2);
  strength(2, 1);
  // In the tricks the human's partner (as seat 2 knows it) plays at full strength; seat 3 not.
  gs().phase = shk::phTricks;
  EXPECT_EQ(ki::strength(), 3);
  gs().akspieler = 3;
  EXPECT_EQ(ki::strength(), 1);
  // A computer in seat 1 plays as it was set.
  central::cg().seat[1].kind = 1;
  gs().akspieler = 1;
  EXPECT_EQ(ki::strength(), 1);
  gs().akspieler = 2;
  EXPECT_EQ(ki::strength(), 1);
}

TEST_F(Knowledge, RuleSwitches) {
  for (int rule : {2, 3, 6, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}) EXPECT_TRUE(ki::feature(rule)) << rule;
  for (int rule : {0, 1, 4, 5, 7, 8, 9, 21, 23, 30, 31, 99}) EXPECT_FALSE(ki::feature(rule)) << rule;
  gs().akspieler = 3;
  central::cg().voice[3] = 3;
  EXPECT_FALSE(ki::feature(22));
  central::cg().voice[3] = 4;
  EXPECT_TRUE(ki::feature(22));
  EXPECT_TRUE(ki::ishighcard(C("Tc")));
  EXPECT_TRUE(ki::ishighcard(C("Ah")));
  EXPECT_FALSE(ki::ishighcard(C("Kh")));
  EXPECT_TRUE(ki::islowcard(C("Jh")));
  EXPECT_FALSE(ki::islowcard(C("Qh")));
}

// --- the working knowledge and the parties ---------------------------------------------------------

TEST_F(Knowledge, SnapshotOfASauspielSeat) {
  start(shk::kSauspiel, typen::sSpades, 1);
  // Seat 2 holds the called ace: it knows seat 1 is its partner, from the table and the guesses.
  for (const auto& [seat, card] : {std::pair{1, "Qc"}, {2, "Qh"}, {3, "Jh"}}) takeaway(seat, card);
  trick("Qc#1 Qh#2 Jh#3");
  tomove(4);
  EXPECT_EQ(k().own, 4);
  EXPECT_EQ(k().lastseat, 4);  // the fourth card: the own seat plays last
  EXPECT_EQ(k().trickcount, 3);
  EXPECT_FALSE(k().lone);
  EXPECT_EQ(show(k().ownhand), show(hand(H4)));
  EXPECT_EQ(k().unseen.anz, 21);  // the three cards on the table are seen
  deal(H1, H2, H3, H4);
  trick("");
  tomove(2);
  EXPECT_EQ(k().partnertable, 1);
  EXPECT_EQ(k().partnerbelief, 1);
  EXPECT_TRUE(k().partnertablelast);
  EXPECT_EQ(k().lastseat, 1);
  EXPECT_TRUE(k().partnerbelieflast);
  EXPECT_FALSE(k().ownpartypublic);
  // The declarer does not know its partner yet.
  tomove(1);
  EXPECT_EQ(k().partnertable, 0);
  EXPECT_EQ(k().partnerbelief, 0);
  EXPECT_FALSE(k().partnertablelast || k().partnerbelieflast);
  EXPECT_TRUE(k().ownpartypublic);
  EXPECT_EQ(k().unseen.anz, 24);
  EXPECT_EQ(show(k().seat[1].known), show(hand(H1)));
  EXPECT_EQ(k().seat[1].voids[typen::sHearts], 1);  // no plain heart: hearts are trumps
  EXPECT_EQ(k().seat[1].voids[typen::sDiamonds], 1);
  EXPECT_EQ(k().seat[1].voids[typen::sClubs], 0);
}

TEST_F(Knowledge, VoidsLimitThePossibleCardsAndPlaceTheRest) {
  start(shk::kSauspiel, typen::sSpades, 1);
  stored().seat[3].voids[trickai::trumpclass] = 1;
  // Seats 2 and 3 hold no plain diamonds: seat 4 must hold every one still out.
  stored().seat[2].voids[typen::sDiamonds] = 1;
  stored().seat[3].voids[typen::sDiamonds] = 1;
  tomove(1);
  for (int i = 1; i <= k().seat[3].possible.anz; ++i) EXPECT_NE(ki::cardclass(k().seat[3].possible.k[i]), 6);
  // 24 unseen less 9 trumps (5 of the 14 are seat 1's) and 6 plain diamonds.
  EXPECT_EQ(k().seat[3].possible.anz, 9);
  EXPECT_EQ(show(k().seat[4].known), "Ad Td Kd 7d 8d 9d");
  EXPECT_EQ(k().freeunseen.anz, 18);
  // The chance that seat 4 holds a diamond is then certain, that it holds none nil.
  EXPECT_FLOAT_EQ(ki::game().probatleastone(4, typen::sDiamonds), 1.0f);
  EXPECT_FLOAT_EQ(ki::game().probnone(4, typen::sDiamonds), 0.0f);
  EXPECT_FLOAT_EQ(ki::game().probatleastone(3, trickai::trumpclass), 0.0f);
}

TEST_F(Knowledge, LoneGamesAndRamsch) {
  // A Wenz of seat 4: in the first trick led by seat 1 the lone player plays last, so seat 2
  // has no partner seat although seat 3 is on its side.
  start(shk::kWenz, 0, 4);
  trick("7c#1");
  tomove(2);
  EXPECT_TRUE(k().lone);
  EXPECT_TRUE(k().ownpartypublic);
  EXPECT_EQ(k().lastseat, 4);
  EXPECT_EQ(k().partnertable, 0);
  EXPECT_EQ(k().partnerbelief, 0);
  EXPECT_FALSE(ki::arepartners(2, 4, 2));
  EXPECT_TRUE(ki::arepartners(2, 3, 2));
  EXPECT_TRUE(ki::arepartners(4, 4, -1));
  // The lone player holds trumps while only a few are out: the first unseen one is taken for
  // his (here the Unter of Gras, which seat 2 really holds: a guess).
  tomove(1);
  EXPECT_EQ(show(k().seat[4].known), "Js");
  // With seat 3 to play last in a trick led by seat 4, seat 2's partner is seat 3.
  trick("7c#4 Kc#1");
  tomove(2);
  EXPECT_EQ(k().lastseat, 3);
  EXPECT_EQ(k().partnertable, 3);
  EXPECT_TRUE(k().partnertablelast && k().partnerbelieflast);

  // Ramsch has no declarer: every seat is everyone's partner.
  start(shk::kRamsch, 0, 0);
  for (int v = -1; v <= 4; ++v)
    for (int a = 1; a <= 4; ++a)
      for (int b = 1; b <= 4; ++b) EXPECT_TRUE(ki::arepartners(a, b, v)) << a << b << v;
  EXPECT_EQ(ki::lonedeclarer(), 0);
}

// --- probabilities on a deal -------------------------------------------------------------------

TEST_F(Knowledge, HypergeometricQueriesOnADeal) {
  start(shk::kSauspiel, typen::sSpades, 1);
  central::cg().seat[1].kind = 0;
  tomove(1);
  // Six plain diamonds among the 24 unseen cards, 8 slots with seat 2 and 16 with the others.
  EXPECT_NEAR(ki::game().probnone(2, typen::sDiamonds), allelsewhere(6, 16, 24), 1e-6);
  EXPECT_NEAR(ki::game().probatleastone(2, typen::sDiamonds), 1 - allelsewhere(6, 16, 24), 1e-6);
  // The developer word asks the same query of the same knowledge.
  std::string said;
  EXPECT_TRUE(shk::developerword("PRAWL2" + std::to_string(typen::sDiamonds), [&](const std::string& m) { said = m; }));
  char want[32];
  std::snprintf(want, sizeof want, "%g", double(ki::game().probnone(2, typen::sDiamonds)));
  EXPECT_EQ(said, want);
  // A trump above the Ober of Eichel does not exist; above the ace of hearts there are ten.
  EXPECT_FLOAT_EQ(ki::game().probhigher(3, C("Qc")), 0.0f);
  // Eight Ober and Unter rank above the ace of hearts; Qc Qs Jc are seat 1's.
  EXPECT_NEAR(ki::game().probhigher(3, C("Ah")), 1 - allelsewhere(5, 16, 24), 1e-6);
  // More points than a ten in Eichel: only the ace, and seat 1 holds it.
  EXPECT_FLOAT_EQ(ki::game().probmorepointsin(2, C("Tc"), typen::sClubs), 0.0f);
  EXPECT_FLOAT_EQ(trickai::probweight(0.975f), 100);
}

TEST_F(Knowledge, StrengthOneLetsTheCountStandAgainstTheOwnRecord) {
  start(shk::kSauspiel, typen::sSpades, 1);
  stored().seat[4].known = hand("Tc");  // seat 4 is known to hold the ten of Eichel
  central::cg().seat[1].kind = 1;
  strength(3, 1);
  tomove(3);
  // Four more Eichel cards free (Ac Kc of seat 1, 8c of seat 2, 7c of seat 4); seat 4 has
  // seven open slots, seats 1 and 2 sixteen.
  EXPECT_NEAR(ki::game().probnone(4, typen::sClubs), allelsewhere(4, 16, 23), 1e-6);
  EXPECT_FLOAT_EQ(ki::game().probatleastone(4, typen::sClubs), 1.0f);
  strength(3, 2);
  EXPECT_FLOAT_EQ(ki::game().probnone(4, typen::sClubs), 0.0f);
  EXPECT_FLOAT_EQ(ki::game().probatleastone(4, typen::sClubs), 1.0f);
}

// --- the lead-win chance ----------------------------------------------------------------------------

TEST_F(Knowledge, LeadWinChance) {
  start(shk::kSauspiel, typen::sSpades, 1);
  central::cg().seat[1].kind = 0;
  tomove(1);
  // A trump nobody can beat wins; one that unseen trumps outrank, without a known partner, not.
  EXPECT_FLOAT_EQ(ki::game().probleadwins(C("Qc")), 1.0f);
  EXPECT_FLOAT_EQ(ki::game().probleadwins(C("Th")), 0.0f);
  // The ace of Eichel: nobody may hold a higher one, but the others may trump it.
  const float ace = ki::game().probleadwins(C("Ac"));
  EXPECT_GT(ace, 0.0f);
  EXPECT_LT(ace, 1.0f);
  // The king of Eichel without a partner: the ten is out.
  EXPECT_FLOAT_EQ(ki::game().probleadwins(C("Kc")), 0.0f);

  // Seat 2 knows its partner, seat 1, and is told seat 1 holds the ace of Eichel: its eight of
  // Eichel leads as well as that ace would.
  stored().seat[1].known = hand("Ac");
  tomove(2);
  EXPECT_EQ(k().partnertable, 1);
  EXPECT_FLOAT_EQ(ki::game().probleadwins(C("8c")), ki::game().probleadwins(C("Ac")));
  EXPECT_GT(ki::game().probleadwins(C("8c")), 0.0f);
}

TEST_F(Knowledge, DeclarerLeadingTheCalledSuit) {
  const struct {
    const char *h1, *h2, *h3, *h4;
    float chance;
  } cases[] = {
      {"7s Qc", "As Ts", "8s 9s", "Ks Kc", 1.0f},  // five Gras out, no trump: the ace must come
      {"7s Qc", "As Ts", "8s 9s", "Ks Jd", 0.9f},  // five Gras out, one trump
      {"7s Qc", "As Ts", "8s 7d", "Jd Kc", 0.8f},  // three Gras out, trumps out
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.h4);
    deal(c.h1, c.h2, c.h3, c.h4);
    start(shk::kSauspiel, typen::sSpades, 1);
    central::cg().seat[1].kind = 0;
    tomove(1);
    EXPECT_FLOAT_EQ(ki::game().probleadwins(C("7s")), c.chance);
    // Once the ace has fallen the plain chance counts.
    block().calledacefallen = 1;
    EXPECT_FLOAT_EQ(ki::game().probleadwins(C("7s")), 0.0f);
    block().calledacefallen = 0;
  }
}

// --- the observer ---------------------------------------------------------------------------------

class Observer : public Knowledge {
 protected:
  void SetUp() override {
    Knowledge::SetUp();
    gs().phase = shk::phTricks;
  }
  // Seat `seat` posts its card `card` to the trick `before`.
  static void post(int seat, const std::string& card, const std::string& before) {
    trick(before);
    gs().akspieler = seat;
    const int slot = skat_1::indexof(stackcards(seat), C(card));
    ASSERT_GT(slot, 0) << card;
    ki::observemove(central::mtcard, seat, slot);
  }
  static int cell(int viewer, int a, int w) { return block().parties[viewer].intention[a][w]; }
  static int cells() {
    int sum = 0;
    for (int v = 0; v <= 4; ++v)
      for (int a = 1; a <= 4; ++a)
        for (int w = 1; w <= 4; ++w) sum += std::abs(cell(v, a, w));
    return sum;
  }
};

TEST_F(Observer, VoidMarksComeFromTheCardsBeforeThePostedOne) {
  start(shk::kSauspiel, typen::sSpades, 1);
  // Seat 2 did not follow Eichel; the mark is set when the next card is posted.
  post(3, "9c", "Kc#1 Qh#2");
  EXPECT_EQ(stored().seat[2].voids[typen::sClubs], 1);
  EXPECT_EQ(stored().seat[3].voids[typen::sClubs], 0);
  // The fourth card of a trick is never looked at: seat 4 (holding Eichel) shows no void.
  post(4, "8s", "Kc#1 8c#2 9c#3");
  post(1, "Qc", "");
  EXPECT_EQ(stored().seat[4].voids[typen::sClubs], 0);
  EXPECT_EQ(stored().seat[1].voids[typen::sClubs], 0);
  // A trump that does not follow a plain lead marks the plain class.
  post(4, "7d", "Ad#3 Qs#1");
  EXPECT_EQ(stored().seat[1].voids[typen::sDiamonds], 1);
}

TEST_F(Observer, KnownCardsLeaveTheRecordWhenPlayedAndOtherMovesDoNothing) {
  start(shk::kSauspiel, typen::sSpades, 1);
  stored().seat[2].known = hand("8c Qh");
  post(3, "9c", "Kc#1 8c#2");
  EXPECT_EQ(show(stored().seat[2].known), "Qh");
  // A button, a move of the rules or a card outside the trick phase changes nothing.
  trick("Kc#1 Qh#2");
  gs().akspieler = 3;
  ki::observemove(central::mtbutton, 1, 1);
  ki::observemove(central::mtrules, 2, 0);
  gs().phase = shk::phDoubling;
  ki::observemove(central::mtcard, 3, 1);
  EXPECT_EQ(show(stored().seat[2].known), "Qh");
  EXPECT_EQ(stored().seat[2].voids[typen::sClubs], 0);
  // A slot outside the hand is refused.
  gs().phase = shk::phTricks;
  ki::observemove(central::mtcard, 3, 9);
  ki::observemove(central::mtcard, 2, 1);
  EXPECT_EQ(stored().seat[2].voids[typen::sClubs], 0);
}

TEST_F(Observer, ATenGivenToASureWinnerMarksItAsPartner) {
  // Seat 3 holds the ten and the seven of Eichel; seat 4 is known to hold the ace.
  deal("Qc Qs Jc Ah Th Kc 9c 7s", "Qh Qd Js Kh 9h As Ts 8c", "Jh Jd 8h 7h Tc 7c Kd Td",
       "Ac Ad 8s 9s Ks 7d 8d 9d");
  start(shk::kSauspiel, typen::sSpades, 1);
  stored().seat[4].known = hand("Ac");
  central::cg().seat[1].kind = 1;
  for (int s = 1; s <= 4; ++s) strength(s, 3);
  // A seven given there says nothing.
  post(3, "7c", "Kc#1 8c#2");
  EXPECT_EQ(cells(), 0);
  // The ten: seat 3 could have played the seven, and seat 4 takes the trick for sure.
  post(3, "Tc", "Kc#1 8c#2");
  EXPECT_EQ(cell(3, 3, 4), 120);
  EXPECT_EQ(cell(0, 3, 4), 120);
  for (int v = 0; v <= 4; ++v) {
    EXPECT_GE(cell(v, 3, 4), 0) << v;
    for (int a = 1; a <= 4; ++a)
      for (int w = 1; w <= 4; ++w)
        if (a != 3 || w != 4) {
          EXPECT_EQ(cell(v, a, w), 0) << v << a << w;
        }
  }
  // Seat 4 (viewer 4) adds its belief up: 3.5 times its cell gives seat 3 an estimate once
  // it is above 40.
  const int c4 = cell(4, 3, 4);
  EXPECT_EQ(block().parties[4].reserved[3], trickai::rnd(3.5 * c4));
  if (c4 * 3.5 > 40) {
    EXPECT_EQ(shk::parteievt(3, 4), shk::parteievt(4, 4));
  }
}

TEST_F(Observer, NoIntentionsOnceEveryPartyIsKnownOrInALoneGame) {
  start(shk::kWenz, 0, 1);
  stored().seat[4].known = hand("Ac");
  post(3, "Ad", "Kd#1 8d#2");
  EXPECT_EQ(cells(), 0);
}

// --- the same seed, the same knowledge ---------------------------------------------------------------

class ObservedGame : public ObservedFlow {
 protected:
  // Plays one Sauspiel of seat 1 with random legal cards from the game generator seeded
  // with `seed`; the party tables and the stored knowledge as text.
  std::string playgame(uint32_t seed) {
    pickcard = [](int) {
      const THand& p = block().playable;
      return int(p.k[gtool::gamerandom().below(p.anz) + 1].tag);
    };
    dealgame(shk::kSauspiel, typen::sSpades, seed);
    if (!finish()) return "unfinished";
    std::ostringstream out;
    for (int v = 0; v <= 4; ++v) {
      const shk::TPartyView& p = block().parties[v];
      for (int a = 1; a <= 4; ++a) {
        out << p.assumed[a] << '/' << p.reserved[a] << ':';
        for (int w = 1; w <= 4; ++w) out << p.intention[a][w] << ',';
      }
      out << '\n';
    }
    for (int s = 1; s <= 4; ++s)
      for (int c = 1; c <= 6; ++c) out << int(block().aiknow.seat[s].voids[c]);
    return out.str();
  }
};

TEST_F(ObservedGame, TheSameSeedGivesTheSameEstimates) {
  // A game in which some seat's card read as a sign of its party.
  uint32_t seed = 1;
  std::string first;
  for (; seed <= 40; ++seed) {
    first = playgame(seed);
    ASSERT_NE(first, "unfinished");
    bool beliefs = false;
    for (int v = 0; v <= 4; ++v)
      for (int a = 1; a <= 4; ++a)
        for (int w = 1; w <= 4; ++w) beliefs = beliefs || block().parties[v].intention[a][w] != 0;
    if (beliefs) break;
  }
  ASSERT_LE(seed, 40u) << "no game with beliefs";
  EXPECT_EQ(playgame(seed), first);
  // The knowledge is not empty: somebody failed to follow a suit.
  EXPECT_NE(first.find('1', first.rfind('\n')), std::string::npos);
  EXPECT_NE(playgame(seed + 1), first);
}

}  // namespace
