// The Doppelkopf round flow on the real controller: the deal, the reservations with their
// precedence, the compulsory solo, Armut, Hochzeit, Schmeissen and the solos, each played
// through to the scoring.
#include "core/gtool_cardnames.h"
#include "tests/games/doppelkopfflow.h"

namespace {

using namespace dokflow;

class DoppelkopfFlow : public Flow {};

int cardsin(int stack) { return glu::stacks()[stack].anz; }

TEST_F(DoppelkopfFlow, WithoutNinesEachSeatGetsThreeFourThree) {
  block().options.withoutnines = 1;
  newgame(4);
  // The packets seat 1 (after the dealer) receives, and the deal's end.
  std::vector<int> counts;
  ASSERT_TRUE(drive([&] {
    if (counts.empty() || counts.back() != cardsin(1)) counts.push_back(cardsin(1));
    return gs().phase == dok::phReservation;
  }));
  EXPECT_EQ(counts, (std::vector<int>{0, 3, 7, 10}));
  for (int s = 1; s <= 4; ++s) EXPECT_EQ(cardsin(s), 10) << s;
  EXPECT_EQ(cardsin(11), 0);
  for (int s = 1; s <= 4; ++s)
    for (int i = 1; i <= 10; ++i) EXPECT_NE(glu::stacks()[s].slot[i].card.rank, typen::r9);
}

TEST_F(DoppelkopfFlow, HealthyTableStartsWithTheSeatAfterTheDealerAndPlaysToTheScore) {
  newgame(2);
  dealthen();
  ASSERT_TRUE(finish());
  EXPECT_EQ(questions({dok::qHealth}), "66@3 66@4 66@1 66@2");
  // The first card question goes to the seat after the dealer; twelve tricks of four.
  EXPECT_EQ(firstasked(dok::qCard), 3);
  int cards = 0, total = 0, sum = 0;
  for (int s = 1; s <= 4; ++s) cards += pile(s), total += points(s), sum += central::cg().lookup201(1, s);
  EXPECT_EQ(cards, 48);
  EXPECT_EQ(total, 240);
  EXPECT_EQ(sum, 0);
  EXPECT_EQ(gs().gamecount, 1);
}

TEST_F(DoppelkopfFlow, TheFirstSeatThatMayNotAnnounceEndsTheRoundBeforeTheFirstCard) {
  // Dealer 1: seat 2 (Re) leads, then 3 and 4 (Kontra) and 1 (Re). Kontra has said
  // everything already, so seat 3 may not announce: the round ends there, seat 1 is never
  // asked, and the leader plays the first card.
  newgame(1);
  dealthen();
  block().kontralevel = 5;
  ASSERT_TRUE(finish());
  EXPECT_EQ(questions({dok::qAnnounce}), "89@2");
  EXPECT_EQ(firstasked(dok::qCard), 2);
}

TEST_F(DoppelkopfFlow, EverySeatMayAnnounceInTurnAndIsAskedAgainAfterAnAnnouncement) {
  newgame(1);
  dealthen();
  script[dok::qAnnounce] = {dok::aAnnounce};
  ASSERT_TRUE(finish());
  // Seat 2 says Re and is asked again; then the other three once each.
  EXPECT_EQ(questions({dok::qAnnounce}), "89@2 89@2 89@3 89@4 89@1");
  EXPECT_EQ(block().relevel, 1);
}

TEST_F(DoppelkopfFlow, SchweineAnnouncedInTheFirstRoundAskTheSeatAgain) {
  block().options.schweinerule = dok::swBeforeGame;
  newgame(4);
  dealthen(H1, H2, H3, H4);
  // Seat 1 holds both foxes.
  give(1, "Qc Qs Qh Jc Js Ad Ad Kd Ac Tc Kc 9c");
  give(2, "Qc Qd Jh Jd Th Td 9d As Ts Ks 9s Kc");
  script[dok::qHealth] = {dok::aSchwein, dok::aGesund};
  ASSERT_TRUE(drive([] { return gs().phase == dok::phTricks || gs().phase == dok::phAnnounce; }));
  EXPECT_EQ(questions({dok::qHealth}), "66@1 66@1 66@2 66@3 66@4");
  EXPECT_EQ(offered(dok::qHealth, 1), "66 84 126");
  EXPECT_EQ(offered(dok::qHealth, 2), "66 84");
  EXPECT_EQ(block().schweine, 1);
  EXPECT_EQ(block().schweineseat, 1);
}

TEST_F(DoppelkopfFlow, ASeatOwingItsSoloIsAskedBeforeOneThatHasPlayedIt) {
  block().options.pflichtsolo = 1;
  block().options.pflichtn = 99;  // nobody is forced yet
  newgame(1);
  // Seat 3 holds both queens of clubs.
  dealthen("Qd Qs Qh Jc Js Ad Td Kd Ac Tc Kc 9c", "Qh Qd Jh Jd Th Ad 9d As Ts Ks 9s Kc",
           "Th Qs Qc Qc Jc Js Td Kd Ac Tc 9c Ah", H4);
  block().specials[2].playedsolo = 1;
  script[dok::qHealth] = {dok::aVorbehalt, dok::aVorbehalt, dok::aGesund, dok::aGesund};
  script[dok::qReservation] = {dok::aHochzeit, dok::aLustsolo};
  script[dok::qSoloKind] = {dok::kDamensolo};
  ASSERT_TRUE(finish());
  EXPECT_EQ(questions({dok::qReservation, dok::qSoloKind}), "84@3 84@2 88@2");
  EXPECT_EQ(offered(dok::qReservation, 1).substr(0, 5), "85 87");
  EXPECT_EQ(offered(dok::qReservation, 2).substr(0, 2), "86");
  // The Lustsolo goes before the Hochzeit.
  EXPECT_EQ(block().solokind, dok::kDamensolo);
  EXPECT_EQ(block().soloist, 2);
  EXPECT_EQ(block().hochzeitplayer, 0);
  int sum = 0;
  for (int s = 1; s <= 4; ++s) sum += central::cg().lookup201(1, s);
  EXPECT_EQ(sum, 0);
  EXPECT_EQ(std::abs(central::cg().lookup201(1, 2)), 3 * std::abs(central::cg().lookup201(1, 1)));
}

TEST_F(DoppelkopfFlow, AForcedSeatIsAskedAtOnceAndGetsNoArmutOrSchmeissen) {
  block().options.pflichtsolo = 1;
  block().options.pflichtn = 2;  // read as four
  newgame(2);
  dealthen(H1, H2, H3, H4);
  // Seat 3, the first after the dealer, is forced.
  ASSERT_TRUE(drive([this] { return !asked.empty(); }));
  EXPECT_EQ(questions(), "84@3");
  EXPECT_EQ(offered(dok::qReservation), "85");
  EXPECT_EQ(block().forcedsolo, 1);
  EXPECT_EQ(dok::pflichtgames(), 4);
  script[dok::qSoloKind] = {dok::kKreuzsolo};
  ASSERT_TRUE(finish());
  EXPECT_EQ(block().soloist, 3);
  EXPECT_EQ(block().solokind, dok::kKreuzsolo);
  EXPECT_EQ(block().specials[3].playedsolo, 1);
  EXPECT_NE(central::cg().historytext(1).find("(vorgef"), std::string::npos) << central::cg().historytext(1);
}

TEST_F(DoppelkopfFlow, ArmutIsHandedOverTakenAndGivenBack) {
  block().options.armut = 1;
  newgame(3);
  dealthen();
  // Seat 4 has three trumps; seat 1 refuses, seat 2 takes.
  script[dok::qHealth] = {dok::aVorbehalt};
  script[dok::qReservation] = {dok::aArmut};
  script[dok::qArmutTake] = {0, dok::aTake};
  ASSERT_TRUE(drive([] { return gs().phase == dok::phTricks || gs().phase == dok::phAnnounce; }));
  EXPECT_EQ(offered(dok::qReservation), "86 118");
  EXPECT_EQ(block().armutplayer, 4);
  EXPECT_EQ(block().armuttaker, 2);
  EXPECT_EQ(questions({dok::qArmutTake}), "120@1 120@2");
  for (int s = 1; s <= 4; ++s) EXPECT_EQ(cardsin(s), 12) << s;
  EXPECT_EQ(cardsin(11), 0);
  // The Armut player gave all three of its trumps and got three back.
  const THand armut = stackcards(4);
  for (const char* c : {"Jh", "Jd", "9d"}) EXPECT_FALSE(skat_1::contains(armut, C(c))) << c;
  EXPECT_EQ(dok::trumpcount(armut), 3);
  EXPECT_EQ(dok::partyentry(4, 0), dok::pRe);
  EXPECT_EQ(dok::partyentry(2, 0), dok::pRe);
  EXPECT_EQ(dok::partyentry(1, 0), dok::pKontra);
  ASSERT_TRUE(finish());
  int sum = 0;
  for (int s = 1; s <= 4; ++s) sum += central::cg().lookup201(1, s);
  EXPECT_EQ(sum, 0);
  EXPECT_EQ(central::cg().lookup201(1, 2), central::cg().lookup201(1, 4));
}

TEST_F(DoppelkopfFlow, ArmutNobodyTakesEndsUnplayed) {
  newgame(3);
  dealthen();
  script[dok::qHealth] = {dok::aVorbehalt};
  script[dok::qReservation] = {dok::aArmut};
  // The Armut player takes a card back once before it confirms.
  script[dok::qArmutGive] = {0, 0, -1, 0, 0, dok::aDone};
  ASSERT_TRUE(finish());
  EXPECT_EQ(questions({dok::qArmutTake}), "120@1 120@2 120@3");
  EXPECT_EQ(block().armuttaker, -1);
  for (int s = 1; s <= 4; ++s) EXPECT_EQ(pile(s), 0);
  EXPECT_EQ(central::cg().historytext(1), "Nicht mitgenommen 0");
  for (int s = 1; s <= 4; ++s) EXPECT_EQ(central::cg().lookup201(1, s), 0);
}

TEST_F(DoppelkopfFlow, HochzeitFindsItsPartnerInTheFirstForeignTrick) {
  newgame(4);
  dealthen("Qc Qc Qh Jc Js Ad Td Kd Ac Tc Kc 9c", "Qs Qd Jh Jd Th Ad 9d As Ts Ks 9s Kc", H3, H4);
  script[dok::qHealth] = {dok::aVorbehalt};
  script[dok::qReservation] = {dok::aHochzeit};
  // Seat 1 leads its queen of clubs, seat 2 takes it with the Dulle.
  ASSERT_TRUE(drive([] { return gs().phase == dok::phTricks && block().subcounter == 2; }));
  EXPECT_EQ(block().hochzeitplayer, 1);
  EXPECT_EQ(block().hochzeitpartner, 2);
  EXPECT_EQ(block().hochzeitclarified, 1);
  // Nobody was asked to announce while the Hochzeit was open.
  EXPECT_EQ(questions({dok::qAnnounce}), "");
  for (int s = 1; s <= 4; ++s) EXPECT_EQ(dok::partyentry(s, 0), s <= 2 ? dok::pRe : dok::pKontra) << s;
  ASSERT_TRUE(finish());
  EXPECT_EQ(block().solokind, dok::kNormal);
  EXPECT_EQ(central::cg().lookup201(1, 1), central::cg().lookup201(1, 2));
  EXPECT_EQ(central::cg().lookup201(1, 1), -central::cg().lookup201(1, 3));
}

TEST_F(DoppelkopfFlow, BothQueensOfClubsWithoutAHochzeitPlayASilentKaroSolo) {
  newgame(4);
  dealthen("Qc Qc Qh Jc Js Ad Td Kd Ac Tc Kc 9c", "Qs Qd Jh Jd Th Ad 9d As Ts Ks 9s Kc", H3, H4);
  ASSERT_TRUE(finish());
  EXPECT_EQ(block().solokind, dok::kKarosolo);
  EXPECT_EQ(block().soloist, 1);
  EXPECT_EQ(block().queensplayed[1], 2);
  int sum = 0;
  for (int s = 1; s <= 4; ++s) sum += central::cg().lookup201(1, s);
  EXPECT_EQ(sum, 0);
  EXPECT_EQ(central::cg().lookup201(1, 1), -3 * central::cg().lookup201(1, 2));
}

TEST_F(DoppelkopfFlow, FiveKingsWithoutNinesMayThrowIn) {
  block().options.withoutnines = 1;
  newgame(4);
  dealthen("Kc Kc Ks Ks Kh Qc Jc Ad Td Ac", "Kh Kd Kd Qc Qs Qh Jd Ah Ah Ts", "Qs Qh Qd Qd Jc Js Js Jh Jh Jd",
           "Th Th Tc Tc Ts Ac As As Ad Td");
  gs().akspieler = 1;
  EXPECT_TRUE(dok::canschmeissen());
  // Seat 4 has trumps and no king.
  gs().akspieler = 4;
  EXPECT_FALSE(dok::canschmeissen());
  script[dok::qHealth] = {dok::aVorbehalt};
  script[dok::qReservation] = {dok::aSchmeissen};
  ASSERT_TRUE(finish());
  EXPECT_EQ(block().thrower, 1);
  EXPECT_EQ(central::cg().historytext(1), "Geschmissen 0");
  for (int s = 1; s <= 4; ++s) EXPECT_EQ(pile(s), 0);
}

TEST_F(DoppelkopfFlow, AForgedAnswerIdChangesNothing) {
  newgame(4);
  dealthen();
  forged = 1;
  ASSERT_TRUE(drive([this] { return asked.size() >= 2; }));
  // The question was asked again of the same seat; nothing moved on.
  EXPECT_EQ(questions(), "66@1 66@1");
  EXPECT_EQ(gs().phase, dok::phReservation);
  EXPECT_EQ(block().specials[1].hasreservation, 0);
  ASSERT_TRUE(finish());
}

}  // namespace

// The seat rules of the reservations, without the flow.
namespace {

using namespace doktest;

class DoppelkopfReservations : public Table {};

TEST_F(DoppelkopfReservations, ArmutNeedsAtMostThreeTrumps) {
  block().options.armut = 1;
  gs().akspieler = 2;
  const struct {
    const char* hand;
    bool armut;
  } cases[] = {{"Qc Jd 9d Ac Ac Tc Kc As Ts Ks Ah Kh", true},
               {"Qc Jd 9d Ad Ac Tc Kc As Ts Ks Ah Kh", false},
               {"Ac Ac Tc Kc As Ts Ks Ah Kh Kh 9c 9s", true}};
  for (const auto& c : cases) {
    give(2, c.hand);
    EXPECT_EQ(dok::canarmut(), c.armut) << c.hand;
  }
  block().options.armut = 0;
  EXPECT_FALSE(dok::canarmut());
}

TEST_F(DoppelkopfReservations, ForcedSoloSeatCountsTheGamesLeftInTheRound) {
  block().options.pflichtsolo = 1;
  block().options.pflichtn = 4;
  gs().dealer = 1;
  // After the second game of a round two seats still owe: the first after the dealer is
  // forced in the third game.
  gs().gamecount = 2;
  block().specials[2].playedsolo = 1;
  block().specials[4].playedsolo = 1;
  EXPECT_EQ(dok::forcedsoloseat(0), 3);
  // Three owing seats and three games left: forced as well; with one more game left, not.
  block().specials[4].playedsolo = 0;
  gs().gamecount = 1;
  EXPECT_EQ(dok::forcedsoloseat(0), 3);
  gs().gamecount = 0;
  block().specials[1].playedsolo = 1;
  EXPECT_EQ(dok::forcedsoloseat(0), 0);
  // The rule off, or a round length of 0, 2 or text read as nothing: never fewer than four.
  for (const int n : {0, 2, 3, -5}) {
    block().options.pflichtn = n;
    EXPECT_EQ(dok::pflichtgames(), 4) << n;
  }
  block().options.pflichtsolo = 0;
  EXPECT_EQ(dok::forcedsoloseat(0), 0);
}

TEST_F(DoppelkopfReservations, CompulsorySoloNoticeNamesTheOwingSeats) {
  block().options.pflichtsolo = 1;
  block().options.pflichtn = 4;
  for (int s = 1; s <= 4; ++s) central::cg().name[s] = std::string(1, char('A' + s - 1));
  gs().dealer = 2;
  gs().gamecount = 3;
  block().specials[1].playedsolo = block().specials[3].playedsolo = block().specials[4].playedsolo = 1;
  std::string text;
  dok::resultlist3(central::TGameResult{}, text);
  EXPECT_EQ(text, "!Pflichtsolo im n\xE4" "chsten Spiel: B");
  gs().gamecount = 2;
  block().specials[1].playedsolo = 0;
  dok::resultlist3(central::TGameResult{}, text);
  EXPECT_EQ(text, "!Pflichtsolo in den n\xE4" "chsten 2 Spielen: A, B");
  block().options.pflichtsolo = 0;
  dok::resultlist3(central::TGameResult{}, text);
  EXPECT_EQ(text, "");
}

TEST_F(DoppelkopfReservations, SoloNamesFollowTheDeckStyle) {
  gtool::deckstylelink() = [] { return 1; };
  EXPECT_EQ(dok::soloname(dok::kBubensolo), "Bubensolo");
  EXPECT_EQ(dok::soloname(dok::kDamensolo), "Damensolo");
  EXPECT_EQ(dok::soloname(dok::kBubenDamensolo), "Buben-Damensolo");
  EXPECT_EQ(dok::solokindname(dok::kBubenDamensolo, true), "Bu.-Damen");
  EXPECT_EQ(dok::soloname(dok::kKreuzsolo), "Kreuzsolo");
  EXPECT_EQ(dok::soloname(dok::kFleischlos), "Fleischloses Solo");
  EXPECT_EQ(dok::soloname(dok::kNormal), "");
  gtool::deckstylelink() = nullptr;
}

}  // namespace
