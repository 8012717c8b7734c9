// Schafkopf auction: what the action menu offers from the state of the auction, when the
// bidding is at its top, and how a contract is made the one played.
#include "tests/games/schafkopftest.h"

namespace {

using namespace shktest;

class Auction : public Table {
 protected:
  void SetUp() override {
    Table::SetUp();
    gs().phase = shk::phAuction;
    gs().dealer = 4;
    gs().akspieler = 2;
    shk::registergame();
    // Seat 2 lacks the aces of Eichel and Gras but holds other cards of them.
    give(1, "Ac As Ad Qh Jh Th 9h 8h");
    give(2, "Kc 9c Ks 8s Qc Jc Ah 7d");
    give(3, "Tc 8c 7c Ts 9s 7s Kh 7h");
    give(4, "Qs Qd Js Jd Kd Td 9d 8d");
  }

  static void options(bool all) {
    auto& o = block().options;
    o.tout = o.farbgeier = o.farbwenz = o.bettel = o.sie = o.ownace = all;
  }

  // The action menu of a question as "id:caption" items without the leading "!".
  static std::string menu(int code, bool captions = true) {
    central::cg().actionmenu(code);
    std::string s;
    for (int k = 1; k <= gs().btncount; ++k) {
      if (!s.empty()) s += ' ';
      s += std::to_string(gs().btnvalue[k]);
      if (captions) s += ":" + gs().btntext[k].substr(1);
    }
    return s;
  }
  static std::string ids(int code) { return menu(code, false); }
  static std::string title() {
    central::cg().actionmenu(shk::qBid);
    return gs().btntext[0];
  }

  static void bestbid(int kind, int suit, bool tout, int declarer) {
    block().bestbid = shk::TContract{uint8_t(kind), uint8_t(suit), 0, uint8_t(tout), ""};
    block().auctiondeclarer = declarer;
  }
};

TEST_F(Auction, FirstGameChoiceOffersWhatOptionsAndHandAllow) {
  options(false);
  EXPECT_EQ(menu(shk::qChoice), "2:Farbsolo 3:Wenz 4:Geier 8:Sauspiel");
  options(true);
  EXPECT_EQ(ids(shk::qChoice), "2 3 4 5 6 7 8");  // no Sie in this hand
  // Once a second player has bid, nobody may call an ace.
  block().nosauspiel = 7;
  EXPECT_EQ(ids(shk::qChoice), "2 3 4 5 6 7");
}

TEST_F(Auction, SieNeedsTheOptionAndAllOberAndUnter) {
  options(true);
  give(2, "Qc Qs Qh Qd Jc Js Jh Jd");
  EXPECT_EQ(ids(shk::qChoice), "1 2 3 4 5 6 7");  // and no plain card to call an ace with
  block().options.sie = 0;
  EXPECT_EQ(ids(shk::qChoice), "2 3 4 5 6 7");
  // The short deck deals six cards: the four Ober and the Unter of Eichel and Gras.
  block().options.sie = 1;
  block().options.gamevalue = 104;
  give(2, "Qc Qs Qh Qd Jc Js");
  EXPECT_EQ(ids(shk::qChoice), "1 2 3 4 5 6 7");
  give(2, "Qc Qs Qh Qd Jc Jh");
  EXPECT_EQ(ids(shk::qChoice), "2 3 4 5 6 7");
}

TEST_F(Auction, AcesThatMayBeCalled) {
  struct Case {
    const char* hand;
    bool ownace;
    const char* suits;  // the suit menu of a Sauspiel; empty: no Sauspiel button
  } cases[] = {
      {"Kc 9c Ks 8s Qc Jc Ah 7d", false, "1 2 4"},
      {"Kc Ac Ks 8s Qc Jc Ah 9h", false, "2"},      // holds the Eichel ace, no Schellen
      {"Ac As Ad 9c Ks 7d Qc Jc", false, ""},       // all three aces of its own
      {"Ac As Ad 9c Ks 7d Qc Jc", true, "1 2 4"},   // a silent solo on any of them
      {"Ac As Ad Qc Jc Ah 9h 7h", true, "1 2 4"},   // the aces are plain cards themselves
      {"Qc Qs Jc Js Ah Th 9h 8h", true, ""},        // nothing but trumps
      {"Qc Qs Jc Js Ah Th 9h 7c", false, "1"},
  };
  options(false);
  for (const auto& c : cases) {
    block().options.ownace = c.ownace;
    give(2, c.hand);
    const std::string choice = ids(shk::qChoice);
    EXPECT_EQ(choice.find('8') != std::string::npos, *c.suits != 0) << c.hand << " " << c.ownace;
    block().bids[2].chosen.kind = shk::kSauspiel;
    EXPECT_EQ(ids(shk::qSuit), c.suits) << c.hand << " " << c.ownace;
  }
  // Any other game may take any suit, hearts included.
  block().bids[2].chosen.kind = shk::kSolo;
  EXPECT_EQ(ids(shk::qSuit), "1 2 3 4");
}

TEST_F(Auction, LaterChooserGetsPassenAndOnlyHigherOrToutGames) {
  options(true);
  block().biddercount = 3;
  block().choicecount = 1;
  block().nosauspiel = 7;
  bestbid(shk::kWenz, 0, false, 3);
  EXPECT_EQ(menu(shk::qChoice), "43:Passen 2:Farbsolo 3:Wenz-Tout 4:Geier-Tout 5:Farbwenz-Tout 6:Farbgeier-Tout");
  block().options.tout = 0;
  EXPECT_EQ(menu(shk::qChoice), "43:Passen 2:Farbsolo");
  // Above a tout solo only a Sie is left, and only for a Sie hand.
  block().options.tout = 1;
  bestbid(shk::kSolo, 1, true, 3);
  EXPECT_EQ(menu(shk::qChoice), "43:Passen");
  // A Bettel is never offered tout: a tout Bettel ranks as a plain one.
  bestbid(shk::kFarbgeier, 2, false, 3);
  EXPECT_EQ(menu(shk::qChoice), "43:Passen 2:Farbsolo 3:Wenz 4:Geier 5:Farbwenz 6:Farbgeier-Tout");
  bestbid(shk::kSauspiel, 2, false, 3);
  EXPECT_EQ(ids(shk::qChoice), "43 2 3 4 5 6 7");
}

TEST_F(Auction, BidQuestionNamesTheBidSoFar) {
  central::cg().name[2] = "Anna";
  central::cg().name[3] = "Bert";
  gs().dealer = 1;  // seat 2 leads the first trick
  EXPECT_EQ(ids(shk::qBid), "93 37");
  EXPECT_EQ(menu(shk::qBid).substr(0, 11), "93:Spielen ");
  EXPECT_EQ(title(), "");

  block().biddercount = 1;
  block().firstbidder = 2;
  EXPECT_EQ(menu(shk::qBid).substr(0, 16), "93:Auch spielen ");
  EXPECT_EQ(title(), "!Anna will spielen");
  block().biddercount = 3;
  bestbid(shk::kSolo, 3, false, 3);
  EXPECT_EQ(title(), "!Bert: Herz-Solo");
  // Seat 1 sits after the dealer: it leads the first trick.
  gs().dealer = 4;
  gs().akspieler = 1;
  EXPECT_TRUE(shk::isforehandnow(1));
  EXPECT_EQ(title(), "!Sie spielen auf. Bert: Herz-Solo");
  gs().phase = shk::phTricks;
  EXPECT_FALSE(shk::isforehandnow(1));
}

TEST_F(Auction, BiddingIsAtItsTopWhenNothingAllowedRanksHigher) {
  struct Case {
    int kind;
    bool tout;
    bool sie, touts;  // options
    bool maxed;
  } cases[] = {
      {shk::kSie, false, true, true, true},
      {shk::kSolo, true, false, true, true},    // a tout solo with Sie off
      {shk::kSolo, true, true, true, false},    // ... with Sie on: seat 4 could hold one below
      {shk::kSolo, false, false, false, true},  // a solo without tout
      {shk::kSolo, false, false, true, false},  // a tout Wenz would outbid it
      {shk::kWenz, false, false, false, false}, // a solo would
      {shk::kNone, false, false, false, false},
  };
  give(4, "Qc Qs Qh Qd Jc Js Jh Jd");  // a Sie in seat 4
  for (const auto& c : cases) {
    options(false);
    block().options.sie = c.sie;
    block().options.tout = c.touts;
    bestbid(c.kind, 1, c.tout, 2);
    EXPECT_EQ(shk::bidmaxed(), c.maxed) << shk::kindname(c.kind) << c.tout << c.sie << c.touts;
  }
  // The Sie option alone does not count without a Sie hand.
  give(4, "Qs Qd Js Jd Kd Td 9d 8d");
  options(false);
  block().options.sie = 1;
  bestbid(shk::kSolo, 1, true, 2);
  block().options.tout = 1;
  EXPECT_TRUE(shk::bidmaxed());
}

class SetContract : public Auction {
 protected:
  static int laufende(int seat) { return block().bids[seat].laufende; }
};

TEST_F(SetContract, CountsTopTrumpsOfTheDeclarersSide) {
  give(1, "Ac As Ad Qs Jh Th 9h 8h");
  give(4, "Qh Qd Js Jd Kd Td 9d 8d");
  // Sauspiel of seat 2 on the Gras ace, which seat 1 holds: together they hold Qc and Qs,
  // seat 4 the Qh: two Laufende.
  block().auctiondeclarer = 2;
  shk::setcontract(shk::TContract{shk::kSauspiel, typen::sSpades, 0, 0, "Sauspiel"});
  EXPECT_EQ(block().declarer, 2);
  EXPECT_EQ(block().loneseat, 2);
  EXPECT_EQ(block().contract.kind, shk::kSauspiel);
  EXPECT_EQ(laufende(2), 2);

  // A Wenz of seat 4 (Js Jd) without the top Unter, which seat 2 holds: "without one".
  block().auctiondeclarer = 4;
  shk::setcontract(shk::TContract{shk::kWenz, 0, 0, 0, "Wenz"});
  EXPECT_EQ(block().declarer, 4);
  EXPECT_EQ(laufende(4), 1);
  EXPECT_EQ(laufende(2), 1);  // Jc alone is on top

  // A Bettel has no trumps, so nobody has Laufende.
  shk::setcontract(shk::TContract{shk::kBettel, 0, 0, 0, "Bettel"});
  for (int seat = 1; seat <= 4; ++seat) EXPECT_EQ(laufende(seat), 0) << seat;
}

TEST_F(SetContract, OwnAceCountsTheDeclarerAlone) {
  // Seat 1 calls its own Eichel ace: its side is itself, and Qc Qs lie elsewhere.
  block().auctiondeclarer = 1;
  shk::setcontract(shk::TContract{shk::kSauspiel, typen::sClubs, 0, 0, "Sauspiel"});
  EXPECT_EQ(laufende(1), 2);  // without the two top Ober (seat 2 Qc, seat 4 Qs)
}

TEST_F(SetContract, SortsTheHumansHandForTheNewTrumps) {
  block().auctiondeclarer = 1;
  shk::setcontract(shk::TContract{shk::kSolo, typen::sDiamonds, 0, 0, "Farbsolo"});
  EXPECT_EQ(show(stackcards(1)), "Qh Jh Ad Ac As Th 9h 8h");
  shk::setcontract(shk::TContract{shk::kSolo, typen::sHearts, 0, 0, "Farbsolo"});
  EXPECT_EQ(show(stackcards(1)), "Qh Jh Th 9h 8h Ac As Ad");
}

}  // namespace
