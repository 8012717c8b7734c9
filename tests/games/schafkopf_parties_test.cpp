// Schafkopf parties: what each viewer knows of who plays with whom, and Kontra/Re.
#include "tests/games/schafkopftest.h"

namespace {

using namespace shktest;

class Parties : public Table {
 protected:
  // A viewer's known parties of players 1..4: R Re, K Kontra, ? unknown, 0 none.
  static std::string known(int viewer) {
    std::string s;
    for (int p = 1; p <= 4; ++p) {
      const int code = shk::partyentry(p, viewer);
      s += code == shk::pRe ? 'R' : code == shk::pKontra ? 'K' : code == shk::pUnknown ? '?' : code == 0 ? '0' : 'x';
    }
    return s;
  }
  static std::string allviews() {
    std::string s;
    for (int v = 0; v <= 4; ++v) {
      if (v > 0) s += ' ';
      s += known(v);
    }
    return s;
  }

  // The table is built at the start of the auction, then the contract opens the parties.
  static void start(int kind, int suit, int declarer) {
    play(shk::kNone);
    shk::partyevent(1, 0);
    play(kind, suit, declarer);
    shk::openparties();
  }

  // A Sauspiel on the ace of Eichel declared by seat 2. Eichel cards: seat 1 Tc 8c, seat 2
  // 7c, seat 3 9c Kc, seat 4 Ac; the rest is filler of other suits.
  static void sauspiel() {
    give(1, "Tc 8c Qc Ah 7s 8s 9d Kd");
    give(2, "7c Qs Qh Th 9s Ks Td Ad");
    give(3, "9c Kc Qd Jc Kh 9h Ts 7d");
    give(4, "Ac Js Jh Jd 8h As 8d 7h");
    start(shk::kSauspiel, typen::sClubs, 2);
  }

  // Seat `seat` puts its card `card` into the trick `before` (cards already played).
  static void playcard(int seat, const std::string& card, const std::string& before = "") {
    takeaway(seat, card);
    block().trick = hand(before + (before.empty() ? "" : " ") + card + "#" + std::to_string(seat));
    block().tricknumber = block().trick.anz;  // it moves on after the event
    if (block().tricknumber == 1 && shk::suitclass(C(card)) == typen::sClubs && block().calledsuitmark == 0)
      block().calledsuitmark = 7;
    shk::cardplayedevent(seat);
  }
};

TEST_F(Parties, EveryoneKnowsTheSidesOfAGameWithoutPartner) {
  for (int kind : {shk::kSie, shk::kSolo, shk::kWenz, shk::kGeier, shk::kFarbwenz, shk::kFarbgeier, shk::kBettel}) {
    start(kind, typen::sSpades, 3);
    EXPECT_EQ(allviews(), "KKRK KKRK KKRK KKRK KKRK") << shk::kindname(kind);
    EXPECT_FALSE(shk::anypartyunknown());
    EXPECT_TRUE(shk::playsalone());
  }
}

TEST_F(Parties, RamschHasNoParties) {
  start(shk::kRamsch, 0, 0);
  EXPECT_EQ(allviews(), "0000 0000 0000 0000 0000");
  // A table rebuilt during the Ramsch knows no parties either.
  shk::partyevent(0, 0);
  EXPECT_EQ(allviews(), "0000 0000 0000 0000 0000");
}

TEST_F(Parties, SauspielStartsWithTheDeclarerAndEachOwnSide) {
  sauspiel();
  // The partner knows both Re players, so the rest are Kontra in its view.
  EXPECT_EQ(allviews(), "?R?? KR?? ?R?? ?RK? KRKR");
  EXPECT_TRUE(shk::anypartyunknown());
  EXPECT_TRUE(shk::haspartner());
}

TEST_F(Parties, TwoOfOneSideKnownMakesTheRestTheOtherSide) {
  sauspiel();
  shk::partyevent(4, 1);  // Kontra
  EXPECT_EQ(known(0), "KR??");
  shk::partyevent(4, 3);
  EXPECT_EQ(allviews(), "KRKR KRKR KRKR KRKR KRKR");

  sauspiel();
  playcard(4, "Ac", "8c#2 Kc#3 Tc#1");  // the partner shows itself
  EXPECT_EQ(allviews(), "KRKR KRKR KRKR KRKR KRKR");
  EXPECT_EQ(block().ownace, 0);
}

TEST_F(Parties, InferenceRunsOnBothLayersOnlyForTablesBuiltBeforeTheContract) {
  sauspiel();
  auto& v3 = block().parties[3];
  v3.assumed[4] = shk::pRe;  // seat 3 guesses seat 4 is the partner
  shk::partyevent(8, 0);
  EXPECT_EQ(shk::parteievt(1, 3), shk::pKontra);  // unknown, assumed Kontra
  EXPECT_EQ(shk::parteievt(4, 3), shk::pRe);
  EXPECT_EQ(known(3), "?RK?");

  // A table built for a running Sauspiel keeps its unknowns.
  shk::partyevent(0, 0);
  shk::partyevent(5, 4);
  EXPECT_EQ(known(0), "???R");
  EXPECT_EQ(block().parties[0].builtwith, shk::kSauspiel);
}

TEST_F(Parties, ASmallCalledCardLedWithFewOfTheSuitTellsAKontraPlayer) {
  sauspiel();
  playcard(3, "9c");
  // Seat 1 counts at most two more Eichel for seat 3: not the ace holder. Seat 1, Kontra
  // itself, now knows both Kontra players; seat 4 knew it already.
  EXPECT_EQ(allviews(), "?R?? KRKR ?R?? ?RK? KRKR");
}

TEST_F(Parties, ASmallCalledCardTellsNothingInOtherSituations) {
  const std::string untouched = "?R?? KR?? ?R?? ?RK? KRKR";
  struct Case {
    const char* what;
    void (*act)();
  } cases[] = {
      {"not the lead", [] { playcard(3, "9c", "Td#2"); }},
      {"ace fallen", [] { block().calledacefallen = 1; playcard(3, "9c"); }},
      {"suit led before", [] { block().calledsuitmark = 77; playcard(3, "9c"); }},
      {"ace out of the hands", [] {
         takeaway(4, "Ac");
         playcard(3, "9c");
       }},
      {"led by the declarer", [] { playcard(2, "7c"); }},
      {"a trump", [] { playcard(3, "Jc"); }},
  };
  for (const auto& c : cases) {
    sauspiel();
    c.act();
    EXPECT_EQ(allviews(), untouched) << c.what;
  }
}

TEST_F(Parties, TheDeclarersOwnCardIsCountedOnce) {
  // Seat 1 declares on Eichel holding 7c 8c; seat 3 runs away with Ac Tc Kc 9c. Seat 1 must
  // not take seat 3 for Kontra: seat 3 may still hold three Eichel.
  give(1, "7c 8c Qc Ah 7s 8s 9d Kd");
  give(2, "Qs Qh Th 9s Ks Td Ad 7h");
  give(3, "Ac Tc Kc 9c Qd Jc Kh 9h");
  give(4, "Js Jh Jd 8h As 8d Ts 7d");
  start(shk::kSauspiel, typen::sClubs, 1);
  EXPECT_EQ(shk::calledsuitleft(3, 1), 4);
  playcard(3, "9c");
  EXPECT_EQ(shk::calledsuitleft(3, 1), 3);
  EXPECT_EQ(shk::parteievt(3, 1), shk::pUnknown);
  EXPECT_EQ(known(1), "R???");
  // Another viewer still counts the card the declarer must hold.
  EXPECT_EQ(shk::calledsuitleft(3, 4), 4);
  block().declarercalled = 7;
  EXPECT_EQ(shk::calledsuitleft(3, 4), 5);
  // Never more than the seat holds.
  glu::stacks()[3].anz = 2;
  EXPECT_EQ(shk::calledsuitleft(3, 4), 2);
}

TEST_F(Parties, CalledSuitCountIsOnlyForASauspiel) {
  start(shk::kSolo, typen::sClubs, 2);
  EXPECT_EQ(shk::calledsuitleft(3, 1), 999);
  sauspiel();
  give(7, "Kc 9c 7c Qd");  // seat 1's tricks: three Eichel
  EXPECT_EQ(shk::calledsuitleft(4, 0), 6);
  EXPECT_EQ(shk::calledsuitleft(4, 1), 6 - 3 - 2 - 1);
}

TEST_F(Parties, TheDeclarersOwnAceMakesASilentSolo) {
  give(2, "Ac 7c Qs Qh Th 9s Ks Td");
  start(shk::kSauspiel, typen::sClubs, 2);
  block().loneseat = 0;
  playcard(2, "Ac");
  EXPECT_EQ(allviews(), "KRKK KRKK KRKK KRKK KRKK");
  EXPECT_EQ(block().ownace, 1);
  EXPECT_TRUE(shk::playsalone());
  EXPECT_EQ(block().loneseat, 2);
  EXPECT_FALSE(shk::haspartner());
}

TEST_F(Parties, ParteievtRefusesBadSeatsAndViewers) {
  sauspiel();
  for (auto [seat, viewer] : {std::pair{0, 1}, {5, 1}, {1, -1}, {1, 5}}) {
    sys::clear_reports();
    EXPECT_EQ(shk::parteievt(seat, viewer), shk::pUnknown);
    const auto r = sys::recent_reports();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0], "ACHTUNG! schafkopf.parteievt: Bereichsfehler spinr,viewnr: " + std::to_string(seat) + "," +
                        std::to_string(viewer));
  }
  EXPECT_EQ(shk::parteievt(2, 0), shk::pRe);
}

TEST_F(Parties, WhoMayDouble) {
  sauspiel();
  struct Case {
    int substep, own;
    bool kontra, re;
    int doubling;
    bool may;
  } cases[] = {
      {1, shk::pKontra, true, true, 0, true},
      {8, shk::pKontra, true, true, 0, true},   // the last sub-step of the first pass
      {9, shk::pKontra, true, true, 0, false},  // no Kontra in the second pass
      {3, shk::pKontra, false, true, 0, false},
      {3, shk::pKontra, true, true, 1, false},
      {3, shk::pRe, true, true, 0, false},
      {3, shk::pUnknown, true, true, 0, false},
      {4, shk::pRe, true, true, 1, false},      // no Re in the first pass
      {9, shk::pRe, true, true, 1, true},
      {16, shk::pRe, true, true, 1, true},
      {9, shk::pRe, true, true, 0, false},      // Re only after Kontra
      {9, shk::pRe, true, false, 1, false},
      {9, shk::pRe, true, true, 2, false},
      {9, shk::pKontra, true, true, 1, false},
  };
  for (const auto& c : cases) {
    gs().substep = c.substep;
    block().parties[3].known[3] = c.own;
    block().options.kontra = c.kontra;
    block().options.re = c.re;
    block().doubling = c.doubling;
    EXPECT_EQ(shk::maydouble(3), c.may) << c.substep << " " << c.own << " " << c.kontra << c.re << " " << c.doubling;
  }
  const char* words[] = {"", "Kontra", "Re", ""};
  for (int d = 0; d <= 3; ++d) {
    block().doubling = d;
    EXPECT_EQ(shk::kontrareword(), words[d]);
  }
}

}  // namespace
