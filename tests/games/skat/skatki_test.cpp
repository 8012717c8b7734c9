// The Skat computer player on fixed hands: the bidding evaluation and its bid limit, the
// answers to the declarer's, the Ramsch and the doubling questions, the discard, the lead and
// the follow.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/controller.h"
#include "games/skat/skat_flow.h"
#include "games/skat/skatki.h"
#include "tests/games/skat/skatflow.h"
#include "tests/support/postedmove.h"

namespace {

using namespace cardtest;

class SkatAi : public skatflow::Table {
 protected:
  void SetUp() override {
    Table::SetUp();
    skat_1::makebidtable(24);
    gtool::gamerandom().pin(3);
  }
  void TearDown() override {
    gtool::gamerandom().unpin();
    Table::TearDown();
  }

  // The three hands and the skat, on the stacks and in their hand records.
  static void deal(const std::string& h1, const std::string& h2, const std::string& h3, const std::string& skat) {
    give(1, h1);
    give(2, h2);
    give(3, h3);
    give(skat::talonstack, skat);
    block().skat = hand(skat);
  }
  static typen::TSkatInfo& info(int seat) { return skat_1::kiinfo(seat); }

  // Asks the seat question q with buttons carrying `codes`; the answer the computer posts:
  // the button's code, or for a card question the card.
  static int answer(int seat, int q, const std::vector<int>& codes) {
    central::TGameState& g = gs();
    g.akspieler = int16_t(seat);
    g.situation = q;
    g.btncount = int16_t(codes.size());
    for (size_t i = 0; i < codes.size(); ++i) g.btnvalue[int(i) + 1] = int16_t(codes[i]);
    block().flow.question = q;
    block().flow.answerdue = 1;
    central::cg().clearmoves();
    skatki::decide();
    if (!testsupport::takeposted()) return -999;
    return g.getBlender.res_ii;
  }
  static std::string cardanswer(int seat, int q) {
    const int index = answer(seat, q, {});
    if (index < 1 || index > glu::stacks()[seat].anz) return "none";
    return name(glu::stacks()[seat].slot[index].card);
  }
};

// --- the evaluation ------------------------------------------------------------------------

TEST_F(SkatAi, TheBidLimitFollowsTheStrengthAndNeverPassesTheGameValue) {
  struct Case {
    int strength, gamevalue, limit;
  } cases[] = {{102, 48, 0}, {103, 48, 19}, {117, 48, 19}, {103, 18, 18}, {118, 48, 48}, {140, 30, 30}, {60, 23, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(skat_1::bidlimit(c.strength, c.gamevalue), c.limit) << c.strength << " " << c.gamevalue;
}

TEST_F(SkatAi, GrandWinsFromFourteenAndEqualSuitsKeepTheLowerSuit) {
  struct Case {
    int clubs, spades, hearts, diamonds, grand, game;
  } cases[] = {
      {5, 5, 0, 0, 0, skat::tClubs},     {0, 7, 7, 0, 0, skat::tSpades},  {-14, -14, -14, -14, -20, skat::tClubs},
      {20, 0, 0, 0, 14, skat::tGrand},   {20, 0, 0, 0, 13, skat::tClubs}, {3, 0, 0, 0, 4, skat::tGrand},
      {0, 0, 0, 9, 9, skat::tDiamonds},
  };
  for (const auto& c : cases) {
    typen::Arr<int16_t, 1, 16> v{};
    v[1] = int16_t(c.clubs), v[2] = int16_t(c.spades), v[3] = int16_t(c.hearts), v[4] = int16_t(c.diamonds);
    v[skat::tGrand] = int16_t(c.grand);
    EXPECT_EQ(skat_1::choosegame(v), c.game) << c.clubs << " " << c.spades << " " << c.grand;
  }
}

TEST_F(SkatAi, TheNullRiskCountsTheCardsAnOpponentStaysUnder) {
  play(skat::tNull);
  struct Case {
    const char *own, *a, *b;
    int risk;
    const char *first, *second;
  } cases[] = {
      {"7d 8d Ad", "9d Td Qd Kd", "Jd", 1, "Ad", "??"},
      {"7d 8d Ad", "9d Td Qd", "Jd", 0, "??", "??"},    // three cards of A: the ace is the last left
      {"9c Kc Ac", "7c 8c", "", 3, "9c", "Kc"},          // A goes under everything
      {"7s 8s", "", "", 0, "??", "??"},                   // nobody else holds the suit
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.own);
    const skat_1::TNullRisk r = skat_1::nullrisk(hand(c.own), hand(c.a), hand(c.b));
    EXPECT_EQ(r.risk, c.risk);
    EXPECT_EQ(name(r.first), c.first);
    EXPECT_EQ(name(r.second), c.second);
  }
}

// A weak hand with one risky card in hand and skat plans Null Hand and lays the ace away;
// flags a strong Grand left from an earlier deal are cleared.
TEST_F(SkatAi, AWeakHandPlansNullAndLaysItsRiskyCardAway) {
  deal("7c 8c 9c 7s 8s 7h 8h 7d 8d Ad", "9d Td Qd Kd Tc Jc Qc Ts Js Qs", "Jd Kc Ac Ks As Th Jh Qh Kh Ah", "9s 9h");
  info(1).kigrand = info(1).kischneider = info(1).kischwarz = info(1).kiouvert = 1;
  skat_1::bidevaluation(1);
  const typen::TSkatInfo& ki = info(1);
  EXPECT_LT(ki.kistaerke, 110);
  EXPECT_EQ(ki.kispiel, skat::tNull);
  EXPECT_EQ(ki.kinull, 1);
  EXPECT_EQ(ki.kireizgrenze, 35);
  EXPECT_EQ(ki.kinullrisiko, 1);
  EXPECT_EQ(name(ki.kidrueck1), "Ad");
  EXPECT_EQ(ki.kigrand + ki.kischneider + ki.kischwarz + ki.kiouvert, 0);
  EXPECT_EQ(block().flow.planned[1], skat::tNull);
  EXPECT_EQ(ki.kiaugen, 11);

  // Declaring Null with the skat taken, the risky ace goes first.
  give(1, "7c 8c 9c 7s 8s 7h 8h 7d 8d Ad 9s 9h");
  play(skat::tNull);
  EXPECT_EQ(cardanswer(1, skat::qDiscard), "Ad");
  EXPECT_TRUE(sys::recent_reports().empty()) << lastreport();
}

// Each seat holds one long suit the others lack. The value of a suit game is its count (the
// length against the others', the jacks, the trump duel) plus the hand's trump table: its
// jacks 3 each, its plain trumps (ace 5, ten and king 4, the others 3) and 4 for every other
// suit it lacks. Every seat plays its long suit and bids it up to its game value, so none plans
// Null.
TEST_F(SkatAi, TheEvaluationOfEverySeatSetsItsPlannedGame) {
  deal(skatflow::H1, skatflow::H2, skatflow::H3, skatflow::SkatCards);
  skat_1::prepbidding();
  // Eight clubs with both black jacks: 3 x 6 = 18, less 12 for the duel the red jacks win;
  // the table: jacks 6, A T K Q 9 8 7 25, no heart and no diamond 8.
  EXPECT_EQ(info(1).kiwert[skat::tClubs], 6 + 39);
  // Two spades (jack and ace) against two each: 0 - 3 - 5 = -8; the duel is the seat's; the
  // table: jacks 6, the ace 5, no heart and no diamond 8.
  EXPECT_EQ(info(1).kiwert[skat::tSpades], -8 + 19);
  // No heart: 3 x (0 - 2) - 3 - 5 - 10 = -24; the table: jacks 6, no diamond 4.
  EXPECT_EQ(info(1).kiwert[skat::tHearts], -24 + 10);
  struct Expect {
    int game, limit;
  } expect[] = {{0, 0}, {skat::tClubs, 36}, {skat::tHearts, 30}, {skat::tDiamonds, 36}};
  for (int s = 1; s <= 3; ++s) {
    SCOPED_TRACE(s);
    EXPECT_EQ(info(s).kispiel, expect[s].game);
    EXPECT_GE(info(s).kistaerke, 118);
    EXPECT_EQ(info(s).kireizgrenze, expect[s].limit);
    EXPECT_EQ(info(s).kireizgrenze, info(s).kispielwert);
    EXPECT_EQ(info(s).kinullrisiko, 10);  // a strong hand never looks at Null
    EXPECT_EQ(block().flow.planned[s], info(s).kispiel);
  }
  EXPECT_TRUE(sys::recent_reports().empty()) << lastreport();
}

// Hands a sound player values alike: the seat's hand against a fixed rest of the deck (the
// skat, the next seat and the other seat take the remaining cards in deck order, so the skat
// holds low clubs). The game
// planned and the range of the bid limit; limit 0 passes, the game value bids to the end.
TEST_F(SkatAi, TheHandTablesLetSoundHandsBidTheirGame) {
  struct Case {
    const char* hand;
    int game, lowest, highest;
    bool schneider;  // a strong Grand that announces
    const char* why;
  } cases[] = {
      {"Jc Js Ah Th Kh 9h Ac 7c 8s 7d", skat::tHearts, 30, 30, false, "two top jacks, five trumps, a side ace"},
      {"Jh Jd As Ts Ks 8s 7s Ac Tc 9h", skat::tSpades, 18, 40, false, "two jacks, five trumps, ace and ten aside"},
      {"Jc Js Jh Jd 7c 8c 9s 8h 9h 7d", skat::tGrand, 48, 120, false, "four jacks and nothing else"},
      {"Jc Js Jh Ac Tc As Ah 7d 8s 9h", skat::tGrand, 72, 120, false, "three jacks with three aces"},
      {"Jc Js Jh Jd Ac Tc Kc As Ts Ah", skat::tGrand, 120, 264, true, "four jacks and the high cards"},
      {"Tc Kc Qs Ks Th Qh Kh Td Qd Kd", 0, 0, 0, false, "no jack, no ace, nothing low"},
      {"Jd 9c Qc 8s Ks 9h Qh Kh 8d Kd", 0, 0, 0, false, "one low jack and scattered cards"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    const THand own = hand(c.hand);
    std::string rest[3];
    int dealt = 0;
    for (int suit = 1; suit <= 4; ++suit)
      for (int rank = 1; rank <= 8; ++rank) {
        const TCard card = skat_1::makecard(rank, suit);
        if (skat_1::contains(own, card)) continue;
        rest[dealt < 2 ? 2 : dealt < 12 ? 0 : 1] += name(card) + " ";
        ++dealt;
      }
    deal(c.hand, rest[0], rest[1], rest[2]);
    skat_1::bidevaluation(1);
    const typen::TSkatInfo& ki = info(1);
    if (c.game != 0) {
      EXPECT_EQ(ki.kispiel, c.game);
    }
    EXPECT_GE(ki.kireizgrenze, c.lowest);
    EXPECT_LE(ki.kireizgrenze, c.highest);
    EXPECT_EQ(bool(ki.kischneider), c.schneider);
  }
}

// --- the answers ---------------------------------------------------------------------------

TEST_F(SkatAi, ASeatBidsAndHoldsUpToItsLimit) {
  struct Case {
    int limit, question, index, answer;
  } cases[] = {
      {19, skat::qBid, 1, skat::aBid},   {19, skat::qHold, 1, skat::aHold}, {19, skat::qBid, 2, skat::aPass},
      {19, skat::qHold, 2, skat::aPass}, {0, skat::qBid, 1, skat::aPass},   {23, skat::qBid, 3, skat::aBid},
  };
  for (const auto& c : cases) {
    info(2).kireizgrenze = int16_t(c.limit);
    block().skreiz.reizindex = c.index;
    const int first = c.question == skat::qBid ? skat::aBid : skat::aHold;
    EXPECT_EQ(answer(2, c.question, {first, skat::aPass}), c.answer)
        << c.limit << " at " << block().skreiz.reiztabelle[c.index];
  }
}

// The declarer's first answer follows its plan, and only the answer leaves the decision: the
// rules set Hand and the Rum from it on every program of a network game, and an announcement
// comes by its own question. A Grand plan's announcement kept while the seat takes the Rum
// was counted on the deciding program alone.
TEST_F(SkatAi, TheDeclarersFirstAnswerFollowsItsPlanAndChangesNothingButTheAnswer) {
  struct Case {
    const char* what;
    int question;
    int kispiel, kistaerke, kinull, kireizgrenze;
    bool ramsch, grandplan;
    int answer;
  } cases[] = {
      {"Rum from 124", skat::qRumOrSkat, 1, 124, 0, 60, false, false, skat::aRum},
      {"no Rum below", skat::qRumOrSkat, 1, 123, 0, 60, false, false, skat::aTake},
      {"Rum with a Grand plan", skat::qRumOrSkat, 11, 150, 0, 96, false, true, skat::aRum},
      {"Grand Hand with its plan", skat::qHandOrSkat, 11, 150, 0, 96, false, true, skat::aHand},
      {"Null Hand", skat::qHandOrSkat, 10, 80, 1, 35, false, false, skat::aHand},
      {"open Null with the skat", skat::qHandOrSkat, 10, 80, 2, 46, false, false, skat::aTake},
      {"open Null Hand", skat::qHandOrSkat, 10, 80, 2, 59, false, false, skat::aHand},
      {"push with a Null plan", skat::qPush, 10, 95, 0, 0, true, false, skat::aHand},
      {"take from 91", skat::qPush, 1, 91, 0, 0, true, false, skat::aTake},
      {"push below 91", skat::qPush, 1, 90, 0, 0, true, false, skat::aHand},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    block().sk.ramsch = c.ramsch;
    block().sk.ansage = 0;
    block().sk.hand = 0;
    block().sk.rum = 0;
    info(3) = {};
    info(3).kispiel = int16_t(c.kispiel);
    info(3).kistaerke = int16_t(c.kistaerke);
    info(3).kinull = int16_t(c.kinull);
    info(3).kireizgrenze = int16_t(c.kireizgrenze);
    info(3).kigrand = info(3).kischneider = info(3).kischwarz = c.grandplan;
    const std::vector<int> codes = c.question == skat::qRumOrSkat ? std::vector<int>{skat::aTake, skat::aRum, skat::aHand}
                                                                  : std::vector<int>{skat::aTake, skat::aHand};
    EXPECT_EQ(answer(3, c.question, codes), c.answer);
    EXPECT_EQ(block().sk.hand, 0);
    EXPECT_EQ(block().sk.ansage, 0);
    EXPECT_EQ(block().sk.rum, 0);
  }
}

// The Null form is answered like the announcement: a Null declarer without Grand flags says
// plain "Null", which takes an open plan's announcement back.
TEST_F(SkatAi, TheGameAndTheNullFormComeFromThePlan) {
  info(1).kispiel = skat::tNull;
  EXPECT_EQ(answer(1, skat::qGame, {14, 1, 2, 3, 4, 11, 10}), 10);
  EXPECT_EQ(answer(1, skat::qNullForm, {1, 4}), 1);
  info(1).kischneider = 1;
  EXPECT_EQ(answer(1, skat::qAnnounce, {1, 2, 3, 4}), 2);
  info(1).kiouvert = 1;
  EXPECT_EQ(answer(1, skat::qAnnounce, {1, 2, 3, 4}), 4);
  // A button the menu lacks: the first one, noted in the log.
  EXPECT_EQ(answer(1, skat::qNullForm, {1, 4}), 1);
  EXPECT_NE(lastreport().find("keinen Knopf 4"), std::string::npos) << lastreport();
  EXPECT_EQ(answer(1, skat::qSpitze, {skat::aSpitze, skat::aNoSpitze}), skat::aNoSpitze);
}

TEST_F(SkatAi, DoublingNeedsAStrongEnoughSeatAgainstTheDeclarer) {
  struct Case {
    const char* what;
    int kontra, declarerstrength, hand, ansage;
    bool says;
  } cases[] = {
      {"Kontra against 94", 0, 94, 0, 0, true},  {"no Kontra against 95", 0, 95, 0, 0, false},
      {"Kontra in Hand", 0, 104, 1, 0, true},    {"Re above 115", 1, 116, 0, 0, true},
      {"no Re at 115", 1, 115, 0, 0, false},     {"no Re in Hand at 126", 1, 126, 1, 0, false},
      {"Re in Hand at 127", 1, 127, 1, 0, true}, {"Sup against 74", 2, 74, 0, 0, true},
      {"no Sup against 75", 2, 75, 0, 0, false},
  };
  play(skat::tHearts, 2);
  info(1).kispiel = skat::tNull;  // the seat's own plan adds nothing
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    block().sk.kontra = c.kontra;
    block().sk.hand = uint8_t(c.hand);
    block().sk.ansage = uint8_t(c.ansage);
    info(2).kistaerke = int16_t(c.declarerstrength);
    const int seat = c.kontra == 1 ? 2 : 1;
    EXPECT_EQ(skatki::doubling(seat), c.says);
  }
  // Never in Null.
  play(skat::tNull, 2);
  block().sk.kontra = 0;
  info(2).kistaerke = 10;
  EXPECT_FALSE(skatki::doubling(1));
}

// --- the discard ----------------------------------------------------------------------------

// No short suit to clear: the weakest card of the first plain suit in hand order, here a blank
// ace; the second card is chosen afresh from the eleven cards left.
TEST_F(SkatAi, WithoutAShortSuitTheFirstPlainCardsSuitGoesFirstEvenABlankAce) {
  play(skat::tHearts, 1);
  give(1, "Ac 7s 8s 9s Ks 7d 8d Qd Kd Jh Ah Th");
  EXPECT_EQ(cardanswer(1, skat::qDiscard), "Ac");
  give(1, "7s 8s 9s Ks 7d 8d Qd Kd Jh Ah Th");
  EXPECT_EQ(cardanswer(1, skat::qDiscard), "7s");
}

// Short suits without an ace are cleared, the shorter first and a suit with a ten last.
TEST_F(SkatAi, ShortSuitsAreClearedTheShorterFirstAndTheTenLast) {
  struct Case {
    const char *cards, *first, *second;
  } cases[] = {
      {"Ts 9s Kd Ac Kc Qc 9c Jh Ah Th 8h 7h", "Kd", "Ts"},
      {"Ts Kd Ac Kc Qc 9c Jh Ah Th 8h 7h 9h", "Kd", "Ts"},
      {"Kd Qd 9s Ac Kc Qc 9c Jh Ah Th 8h 7h", "9s", "Kd"},
  };
  play(skat::tHearts, 1);
  for (const auto& c : cases) {
    give(1, c.cards);
    const skatki::TDiscard d = skatki::discard(1);
    EXPECT_EQ(name(d.first), c.first) << c.cards;
    EXPECT_EQ(name(d.second), c.second) << c.cards;
  }
}

// --- the lead -------------------------------------------------------------------------------

class SkatAiLead : public SkatAi {
 protected:
  static constexpr const char* H1 = "Jc Js Jh Ah Th Ac Kc 7s 8s 9d";
  static constexpr const char* H2 = "Jd Kh 9h Qc 9c Ts Qs Ad Kd 7d";
  static constexpr const char* H3 = "Qh 8h 7h Tc 8c As Ks Td Qd 8d";
  static std::string lead(int seat) {
    block().skspiel.stichpos = 2;
    block().stichfolge = THand{};
    return cardanswer(seat, skat::qCard);
  }
};

TEST_F(SkatAiLead, TheDeclarerWalksDownItsRunOfJacks) {
  play(skat::tHearts, 1);
  deal(H1, H2, H3, "7c 9s");
  EXPECT_EQ(lead(1), "Jh") << "clubs, spades and hearts jacks held, the diamonds jack out";
  // The hearts jack is gone: the walk ends on a card the seat cannot lead.
  deal("Jc Js 7c Ah Th Ac Kc 7s 8s 9d", H2, H3, "Jh 9s");
  block().gespielt = hand("Jh#3");
  EXPECT_EQ(lead(1), "Jc");
}

TEST_F(SkatAiLead, ADefenderLeadsItsTopJackWithoutWalking) {
  play(skat::tHearts, 2);
  deal(H1, H2, H3, "7c 9s");
  EXPECT_EQ(lead(1), "Jc");
}

TEST_F(SkatAiLead, InGrandTheWalkStopsAtTheDiamondsJack) {
  play(skat::tGrand, 1);
  deal("Jc Jh Jd", "7c Ts 9d", "8c Ks 7d", "");
  block().gespielt = hand("Js#2");
  EXPECT_EQ(lead(1), "Jd");
}

// --- the follow -----------------------------------------------------------------------------

// The declarer holds ace and ten of the led suit: with the king outside it takes with the ten,
// with the king in its own hand with the ace.
TEST_F(SkatAi, TheAceIsKeptBackWhileAnOpponentHoldsTheKing) {
  struct Case {
    const char *h1, *h2, *answer;
  } cases[] = {
      {"Ac Tc 9s Jh 7h", "Kc 8s 9h Qs 7s", "Tc"},
      {"Ac Tc Kc Jh 7h", "9c 8s 9h Qs 7s", "Ac"},
  };
  for (const auto& c : cases) {
    play(skat::tHearts, 1);
    deal(c.h1, c.h2, "8c Qd Kd Td Ad", "");
    block().skspiel.stichpos = 0;
    trick("7c#2 8c#3");
    EXPECT_EQ(cardanswer(1, skat::qCard), c.answer) << c.h1;
  }
}

TEST_F(SkatAi, ADefenderGivesAwayTheCardBeatingFewestOfTheDeclarersCards) {
  struct Case {
    const char *set, *declarer, *card;
  } cases[] = {
      {"As 8d Qd", "7s 8s 9s Ks 7d", "8d"},  // 8d and Qd beat one card each: the lower rank
      {"Ad Td", "7d 8d 9c", "Td"},           // the same count: the ten's lower rank code
      {"Ad 9d", "7d 8d Kd", "9d"},           // the nine beats fewer
      {"Ac Td", "7c 7d 8d", "Td"},           // one more, but a ten replaces an ace
  };
  play(skat::tHearts, 2);
  for (const auto& c : cases) {
    deal("7c", c.declarer, "8c", "");
    skatki::TChoice ch;
    ch.seat = 1;
    ch.declarer = 2;
    ch.partner = 3;
    EXPECT_EQ(name(skatki::giveaway(ch, hand(c.set))), c.card) << c.set;
  }
}

// Void in the led plain suit, playing second to a trick worth nothing, the declarer trumps in
// once the defenders hold 45 points.
TEST_F(SkatAi, AVoidDeclarerTrumpsInOnceTheDefendersHold45) {
  struct Case {
    const char* defenders;
    const char* card;
  } cases[] = {{"As Ts Ad Td Js", "8s"}, {"As Ts Ad Td Qs", "7h"}};
  for (const auto& c : cases) {
    play(skat::tHearts, 1);
    deal("7h 8s 9s", "8c Ks Kd", "Kc Qc", "");
    block().gegnerstiche = hand(c.defenders);
    block().skspiel.stichpos = 1;
    trick("7c#3");
    EXPECT_EQ(cardanswer(1, skat::qCard), c.card) << skat_1::trickpoints(block().gegnerstiche);
  }
}

}  // namespace
