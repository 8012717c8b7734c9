// The Doppelkopf party table and announcements: who knows which side every seat plays on,
// the levels Re/Kontra to "Schwarz" with their deadlines, and the Schweine.
#include "tests/games/doppelkopftest.h"

namespace doktest {
namespace {

class DoppelkopfParties : public Table {
 protected:
  void SetUp() override {
    Table::SetUp();
    // Seats 1 and 3 hold the queens of clubs.
    givecount(1, 12, "Qc");
    givecount(2, 12);
    givecount(3, 12, "Qc");
    givecount(4, 12);
  }
  static std::string known(int viewer) {
    std::string s;
    for (int p = 1; p <= 4; ++p) s += std::to_string(dok::partyentry(p, viewer)) + (p < 4 ? " " : "");
    return s;
  }
  static std::string allviews() {
    std::string s;
    for (int v = 0; v <= 4; ++v) s += known(v) + (v < 4 ? " | " : "");
    return s;
  }
  // Seat plays a card to the trick: the trick-by-seat set holds it.
  static void plays(int seat, const std::string& card) {
    block().trickbyseat.anz = 4;
    block().trickbyseat.k[seat] = C(card);
    block().trickbyseat.k[seat].tag = uint16_t(seat);
    dok::updateparties(2, seat);
  }
};

TEST_F(DoppelkopfParties, EverySeatKnowsItsOwnSideFromItsQueensOfClubs) {
  dok::updateparties(0, 0);
  EXPECT_EQ(allviews(), "9 9 9 9 | 9 9 9 9 | 9 9 9 9 | 9 9 9 9 | 9 9 9 9");
  dok::updateparties(1, 0);
  EXPECT_EQ(allviews(), "9 9 9 9 | 10 9 9 9 | 9 11 9 9 | 9 9 10 9 | 9 9 9 11");
  EXPECT_FALSE(dok::iskontra(1));
  EXPECT_TRUE(dok::iskontra(2));
  EXPECT_TRUE(dok::partyunknowntohuman(2));
  EXPECT_FALSE(dok::partyunknowntohuman(1));
  EXPECT_TRUE(dok::anypartyunknown());
}

TEST_F(DoppelkopfParties, BothQueensInOneHandMakeTheOtherThreeKontra) {
  givecount(1, 12, "Qc Qc");
  givecount(3, 12);
  dok::updateparties(1, 0);
  EXPECT_FALSE(dok::iskontra(1));
  for (const int seat : {2, 3, 4}) EXPECT_TRUE(dok::iskontra(seat)) << seat;
}

TEST_F(DoppelkopfParties, PlayedQueensOfClubsMakeBothSidesPublic) {
  dok::updateparties(1, 0);
  plays(2, "Qs");
  EXPECT_EQ(known(0), "9 9 9 9") << "only the queen of clubs tells";
  plays(1, "Qc");
  EXPECT_EQ(known(0), "10 9 9 9");
  EXPECT_EQ(known(2), "10 11 9 9");
  plays(3, "Qc");
  // Two public Re: the other two are Kontra in every view.
  EXPECT_EQ(allviews(), "10 11 10 11 | 10 11 10 11 | 10 11 10 11 | 10 11 10 11 | 10 11 10 11");
  EXPECT_FALSE(dok::anypartyunknown());
  EXPECT_EQ(dok::parteievt(4, 1), dok::pKontra);
}

TEST_F(DoppelkopfParties, InASoloEveryViewKnowsTheSidesAndNothingIsCompleted) {
  play(dok::kDamensolo, 3);
  dok::updateparties(1, 0);
  EXPECT_EQ(allviews(), "11 11 10 11 | 11 11 10 11 | 11 11 10 11 | 11 11 10 11 | 11 11 10 11");
  EXPECT_FALSE(dok::iskontra(3));
  EXPECT_TRUE(dok::iskontra(1)) << "a queen of clubs makes no Re in a solo";
  // The completion rule leaves a solo's views alone.
  dok::TPartyView v = block().parties[0];
  v.known[1] = v.known[2] = dok::pUnknown;
  v.known[3] = v.known[4] = dok::pRe;
  dok::completeparties(v);
  EXPECT_EQ(v.known[1], dok::pUnknown);
}

TEST_F(DoppelkopfParties, ReAndKontraMayBeSaidUpToTheSecondCard) {
  dok::updateparties(1, 0);
  struct Case {
    bool withoutnines;
    int cards;
    bool can;
  };
  const Case cases[] = {{false, 12, true}, {false, 11, true}, {false, 10, false},
                        {true, 10, true},  {true, 9, true},   {true, 8, false}};
  for (const Case& c : cases) {
    block().options.withoutnines = c.withoutnines;
    givecount(1, c.cards, "Qc");
    givecount(2, c.cards);
    EXPECT_EQ(dok::canannounce(1), c.can) << c.withoutnines << " " << c.cards;
    EXPECT_EQ(dok::canannounce(2), c.can) << c.withoutnines << " " << c.cards;
  }
}

TEST_F(DoppelkopfParties, EveryLevelHasItsDeadlineAndSkipsTheDisabledOnes) {
  dok::updateparties(1, 0);
  EXPECT_EQ(dok::nextannouncement(1), 1);
  EXPECT_EQ(dok::seatannouncementname(1, true), "Re");
  EXPECT_EQ(dok::seatannouncementname(2, true), "Kontra");
  ASSERT_TRUE(dok::announce(1));
  EXPECT_EQ(block().relevel, 1);
  EXPECT_EQ(known(0), "10 9 9 9") << "the announcement makes the side public";
  EXPECT_EQ(dok::seatannouncementname(1, false), "Re");
  EXPECT_EQ(dok::seatannouncementname(1, true), "Keine 90");
  // "Keine 90" switched off: "Keine 60" is next, with its own deadline (9 cards held).
  block().options.announce[2] = 0;
  EXPECT_EQ(dok::nextannouncement(1), 3);
  EXPECT_EQ(dok::nextannouncement(3), 3) << "the partner shares the level";
  givecount(1, 9, "Qc");
  EXPECT_TRUE(dok::canannounce(1));
  givecount(1, 8, "Qc");
  EXPECT_FALSE(dok::canannounce(1));
  EXPECT_FALSE(dok::announce(1));
  EXPECT_EQ(block().relevel, 1) << "a refused announcement changes nothing";
  // The Kontra side is on its own level.
  EXPECT_EQ(dok::nextannouncement(2), 1);
  ASSERT_TRUE(dok::announce(2));
  EXPECT_EQ(block().kontralevel, 1);
  EXPECT_EQ(known(0), "10 11 9 9");
  // At "Schwarz" nothing is left to say.
  block().relevel = 5;
  EXPECT_EQ(dok::nextannouncement(1), 0);
  givecount(1, 12, "Qc");
  EXPECT_FALSE(dok::canannounce(1));
  EXPECT_EQ(dok::seatannouncementname(1, true), "");
  // Only disabled levels above: none.
  block().relevel = 3;
  block().options.announce[4] = block().options.announce[5] = 0;
  EXPECT_EQ(dok::nextlevel(false), 0);
}

TEST_F(DoppelkopfParties, AnnouncementNames) {
  const char* const names[] = {"", "Re", "Keine 90", "Keine 60", "Keine 30", "Schwarz", ""};
  for (int level = 0; level <= 6; ++level) EXPECT_EQ(dok::announcementname(false, level), names[level]);
  EXPECT_EQ(dok::announcementname(true, 1), "Kontra");
  EXPECT_EQ(dok::announcementname(true, 2), "Keine 90");
  EXPECT_EQ(dok::announcementname(true, -1), "");
}

TEST_F(DoppelkopfParties, AHochzeitBlocksAnnouncementsUntilItsPartnerIsFoundAndShiftsTheDeadlines) {
  givecount(1, 12, "Qc Qc");
  givecount(3, 12);
  block().hochzeitplayer = 1;
  dok::updateparties(1, 0);
  EXPECT_EQ(known(0), "10 9 9 9");
  EXPECT_EQ(known(2), "10 9 9 9") << "without the partner nobody knows his side";
  for (int seat = 1; seat <= 4; ++seat) EXPECT_FALSE(dok::canannounce(seat)) << seat;
  // The partner is found by the second trick: it holds 10 cards then.
  givecount(3, 10);
  dok::updateparties(6, 3);
  EXPECT_EQ(block().hochzeitpartner, 3);
  EXPECT_EQ(allviews(), "10 11 10 11 | 10 11 10 11 | 10 11 10 11 | 10 11 10 11 | 10 11 10 11");
  // Two cards later than usual: with 9 cards Re or Kontra, not with 8.
  for (const int seat : {1, 2}) {
    givecount(seat, 9, seat == 1 ? "Qc Qc" : "");
    EXPECT_TRUE(dok::canannounce(seat)) << seat;
    givecount(seat, 8, seat == 1 ? "Qc Qc" : "");
    EXPECT_FALSE(dok::canannounce(seat)) << seat;
  }
}

TEST_F(DoppelkopfParties, AHochzeitWithoutPartnerPlaysAKaroSoloAndNobodyAnnouncesAfterIt) {
  givecount(1, 9, "Qc Qc");
  block().hochzeitplayer = 1;
  dok::updateparties(1, 0);
  dok::updateparties(7, 1);
  EXPECT_EQ(block().solokind, dok::kKarosolo);
  EXPECT_EQ(block().soloist, 1);
  EXPECT_EQ(allviews(), "10 11 11 11 | 10 11 11 11 | 10 11 11 11 | 10 11 11 11 | 10 11 11 11");
  EXPECT_FALSE(dok::hochzeitpending());
  // The search took three tricks and settled nothing: the deadlines stay where they were,
  // and with nine cards left they are past for the soloist and the three against him.
  EXPECT_EQ(block().hochzeitclarified, 0);
  for (int seat = 2; seat <= 4; ++seat) givecount(seat, 9);
  for (int seat = 1; seat <= 4; ++seat) EXPECT_FALSE(dok::canannounce(seat)) << seat;
  // A side that has announced before gets no further level either ("Keine 60" would still
  // be in time with nine cards): the Hochzeit never found its partner.
  for (const int level : {1, 2, 3, 4}) {
    block().relevel = block().kontralevel = level;
    for (int seat = 1; seat <= 4; ++seat) {
      for (const int cards : {9, 11}) {
        givecount(seat, cards, seat == 1 ? "Qc Qc" : "");
        EXPECT_FALSE(dok::canannounce(seat)) << "level " << level << ", seat " << seat << ", " << cards << " cards";
        EXPECT_FALSE(dok::announce(seat));
      }
    }
  }
  EXPECT_EQ(block().relevel, 4);
  EXPECT_EQ(block().kontralevel, 4);
}

TEST_F(DoppelkopfParties, ASilentSoloBeforeTheFirstCardLeavesTheUsualDeadlines) {
  // Both queens of clubs without a Hochzeit: the seat plays alone from the start.
  givecount(1, 12, "Qc Qc");
  givecount(3, 12);
  dok::updateparties(1, 0);
  dok::updateparties(7, 1);
  for (int seat = 1; seat <= 4; ++seat) EXPECT_TRUE(dok::canannounce(seat)) << seat;
  EXPECT_TRUE(dok::iskontra(2));
  EXPECT_FALSE(dok::iskontra(1));
}

TEST_F(DoppelkopfParties, TheArmutMakesItsPlayerAndTakerReOnceTaken) {
  block().armutplayer = 2;
  dok::updateparties(1, 0);
  EXPECT_TRUE(dok::iskontra(1)) << "with an Armut a queen of clubs tells nothing";
  block().armuttaker = 4;
  dok::updateparties(11, 0);
  EXPECT_EQ(allviews(), "11 10 11 10 | 11 10 11 10 | 11 10 11 10 | 11 10 11 10 | 11 10 11 10");
  EXPECT_FALSE(dok::iskontra(2));
  EXPECT_TRUE(dok::iskontra(3));
  // Queens of clubs played in an Armut game tell nothing more.
  plays(3, "Qc");
  EXPECT_EQ(dok::partyentry(3, 0), dok::pKontra);
}

TEST_F(DoppelkopfParties, AnOutOfRangeQuestionIsReportedAndAnswersUnknown) {
  dok::updateparties(1, 0);
  for (const auto& [seat, viewer] : {std::pair{0, 1}, {5, 0}, {1, -1}, {1, 5}}) {
    EXPECT_EQ(dok::parteievt(seat, viewer), dok::pUnknown);
    EXPECT_NE(lastreport().find("ACHTUNG! doppelkopf.parteievt: Bereichsfehler spinr,viewnr: " +
                                std::to_string(seat) + "," + std::to_string(viewer)),
              std::string::npos);
  }
  // The assumed party answers while the known one is open.
  block().parties[2].assumed[3] = dok::pRe;
  EXPECT_EQ(dok::parteievt(3, 2), dok::pRe);
  EXPECT_EQ(dok::partyentry(3, 2), dok::pUnknown);
}

TEST_F(DoppelkopfParties, SchweineOnlyWithBothFoxesInOneHandAndTheOptionOn) {
  gs().phase = dok::phReservation;
  givecount(1, 12, "Ad Ad Qc");
  givecount(2, 12, "Ad");
  givecount(3, 12, "Ad Qc");
  struct Case {
    int rule;
    int seat;
    bool can;
  };
  const Case cases[] = {{dok::swNone, 1, false}, {dok::swBeforeGame, 1, true}, {dok::swBeforeGame, 2, false},
                        {dok::swBeforeGame, 3, false}, {dok::swBeforeLead, 1, false}};
  for (const Case& c : cases) {
    block().options.schweinerule = c.rule;
    gs().akspieler = c.seat;
    EXPECT_EQ(dok::canannounceschweine(), c.can) << c.rule << " " << c.seat;
  }
  // Before the lead: both foxes must be playable now, and only in the normal game.
  block().options.schweinerule = dok::swBeforeLead;
  gs().phase = dok::phTricks;
  gs().akspieler = 1;
  EXPECT_TRUE(dok::canannounceschweine());
  trick("9c#4");
  EXPECT_FALSE(dok::canannounceschweine()) << "the seat must follow clubs";
  trick("");
  play(dok::kKreuzsolo, 1);
  EXPECT_FALSE(dok::canannounceschweine());
  EXPECT_FALSE(dok::schweineactive());
  play(dok::kNormal);
  EXPECT_TRUE(dok::schweineactive());

  dok::announceschweine();
  EXPECT_TRUE(block().schweine);
  EXPECT_EQ(block().schweineseat, 1);
  EXPECT_EQ(gtool::prlwert(C("Ad")), 100);
  EXPECT_FALSE(dok::canannounceschweine()) << "once only";
  dok::cancelschweine();
  EXPECT_FALSE(block().schweine);
  EXPECT_EQ(gtool::prlwert(C("Ad")), 15);
  block().options.schweinerule = dok::swNone;
  EXPECT_FALSE(dok::schweineactive());
}

}  // namespace
}  // namespace doktest
