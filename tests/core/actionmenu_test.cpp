// The action menu: the button builder, the Schafkopf and Doppelkopf questions with their
// filters, and the permissions, pick piles and situation codes of the other games' rows.
#include <string>

#include "tests/core/menutest.h"
#include "core/gtool_cardnames.h"
#include "core/menukit.h"
#include "core/outside.h"
#include "games/canasta/canasta_menu.h"
#include "games/doppelkopf/doppelkopf_menu.h"
#include "games/gofish/gofish_menu.h"
#include "games/jass/jass_menu.h"
#include "games/maumau/maumau_menu.h"
#include "games/oldmaid/oldmaid_menu.h"
#include "games/poker/poker_menu.h"
#include "games/schnapsen/schnapsen_menu.h"
#include "games/schafkopf/schafkopf_menu.h"
#include "games/schafkopf/schafkopf_table.h"

namespace {

using menutest::Menu;

// The count runs from the first button and stops before the next empty text, so values play no
// part in it.
TEST_F(Menu, ButtonCountEndsAtTheFirstEmptyTextAfterTheFirst) {
  central::set8({{"!A", 1}, {"", 2}, {"!C", 3}});
  EXPECT_EQ(cg().gs.btncount, 1) << "an empty second text gives one button, whatever follows";
  EXPECT_EQ(cg().gs.menuopen, 1);
  central::set8({{"!A", 1}, {"!B", 0}, {"!C", -1}});
  EXPECT_EQ(buttons(), "A=1 B=0 C=-1") << "0 and -1 are ordinary values";
  central::set8({{"!1", 1}, {"!2", 2}, {"!3", 3}, {"!4", 4}, {"!5", 5}, {"!6", 6}, {"!7", 7}, {"!8", 8}});
  EXPECT_EQ(cg().gs.btncount, 8);
  cg().gs.btntext[0] = "!info";
  // The first button counts even with an empty text, so one call can't give a count of 0 this way.
  // Slot 0 of btntext is the info line and no button; buttons start at slot 1.
  central::set8({{"", 5}});
  EXPECT_EQ(cg().gs.btncount, 1);
  EXPECT_EQ(cg().gs.btntext[0], "") << "the info line is cleared";

  central::set8({{"!A", 1}, {"!B", 2}, {"!C", 3}});
  // The argument is a position, not a value. C moves up from slot 3 to slot 2, so the list stays
  // without a gap.
  central::removebutton(2);
  EXPECT_EQ(buttons(), "A=1 C=3");
  // A position past the last button changes nothing.
  central::removebutton(5);
  EXPECT_EQ(cg().gs.btncount, 2);
}

// The fields are first given values left by an earlier question. Kind 4711 then shows the bare
// starting state: piles and hand open, pile 11 as the first pick pile, everything else cleared,
// and the kind itself as the situation.
TEST_F(Menu, EveryQuestionStartsFromOpenPermissions) {
  cg().gs.pickpile2 = 13;
  cg().gs.selectmode = 1;
  cg().gs.allowthird = 1;
  central::set8({{"!Alt", 5}});
  cg().actionmenu(4711);
  EXPECT_EQ(inputs(), "1/1/0");
  EXPECT_EQ(cg().gs.pickpile1, 11);
  EXPECT_EQ(cg().gs.pickpile2, 0);
  EXPECT_EQ(cg().gs.selectmode, 0);
  EXPECT_EQ(cg().gs.allowthird, 0);
  EXPECT_EQ(cg().gs.situation, 4711);
  EXPECT_EQ(cg().gs.btncount, 0) << "the buttons of the question before are gone";
  EXPECT_EQ(cg().gs.btnvalue[1], 0);
}

// --- Schafkopf ---------------------------------------------------------------------------------

class Schafkopf : public Menu {
 protected:
  // The registered hooks are copied, two of them replaced and the whole registered again, so the
  // others stay as they were. The menu hook reads auction anew at each question, which lets a test
  // change it between two calls of actionmenu. A kind the Schafkopf rows don't answer goes on to
  // the doubling row.
  void SetUp() override {
    Menu::SetUp();
    // The rows ask the test's auction instead of the rules.
    central::TGameHooks h = central::gamehooks(central::gidschafkopf);
    h.menurows = [this](int kind) {
      return schafkopf::menurow(kind, [this] { return auction; }) || central::menukit::doublingrow(kind);
    };
    // The ranks of the Schafkopf rules: Sie 13; Solo to Farbgeier 9 - kind, tout 14 - kind;
    // Bettel and Sauspiel 9 - kind.
    h.contractrank = [](int kind, bool tout) {
      // With these ranks the lowest tout, Farbgeier at 8, beats the highest plain contract,
      // Farbsolo at 7, and Sie at 13 beats the Farbsolo tout at 12. For Bettel (2) and Sauspiel
      // (1) the tout flag makes no difference.
      if (kind == 1) return 13;
      if (kind >= 2 && kind <= 6) return tout ? 14 - kind : 9 - kind;
      if (kind == 7 || kind == 8) return 9 - kind;
      return 0;
    };
    central::registergame(central::gidschafkopf, h);
    // Hands over a pointer to a member of the fixture, so the names are good for as long as the
    // fixture lives.
    central::install(&suits);
    hold(1, "Ac Tc 7s Ad 8h Qc Jd 9d");
  }
  // A reference into the game's own table block, not into auction: what a test writes here is what
  // the rows read as rule options.
  schafkopf::TOptions& options() { return schafkopf::table::block().options; }
  // The German suit names.
  class Suits : public central::NoTexts {
   public:
    // Suits count from 1, so s must lie in 1..4.
    std::string suitname(int s) override {
      const char* n[] = {"Eichel", "Gras", "Herz", "Schellen"};
      return n[s - 1];
    }
  } suits;
  schafkopf::TShkMenu auction;
};

// The default hand and an untouched auction. Each pair is the button's text without its leading
// mark and the value it answers with.
TEST_F(Schafkopf, FirstQuestionOffersSauspielSoloOrPassing) {
  cg().actionmenu(90);
  EXPECT_EQ(buttons(), "Sauspiel=90 Solo=88 Passen=43");
  EXPECT_EQ(inputs(), "0/0/1");
  EXPECT_EQ(cg().gs.situation, 90);
}

// Sauspiel needs a suit among 1, 2 and 4 in which the hand has a plain card and, unless ownace is
// set, not the ace. Queens, jacks and hearts are trumps and don't count as plain, which is why the
// fourth hand fails even with ownace. The fifth has the 7 of clubs without the ace of clubs, and
// that is enough.
TEST_F(Schafkopf, GameChoiceWithNobodyBiddingAndNoRuleOptions) {
  struct Case {
    const char* hand;
    uint8_t ownace;
    const char* menu;
  };
  const Case cases[] = {
      {"Ac Tc 7s Ad 8h Qc Jd 9d", 0, "Farbsolo=2 Wenz=3 Geier=4 Sauspiel=8"},     // may call spades
      {"Ac Tc As 7s Ad 8d Qc Jh", 0, "Farbsolo=2 Wenz=3 Geier=4"},                // holds all three aces
      {"Ac Tc As 7s Ad 8d Qc Jh", 1, "Farbsolo=2 Wenz=3 Geier=4 Sauspiel=8"},     // own ace allowed
      {"Qc Qs Jd Jh Ah Th 9h 8h", 1, "Farbsolo=2 Wenz=3 Geier=4"},                // no plain card of 1, 2, 4
      {"Qc Qs Jd Jh Ah Th 9h 7c", 0, "Farbsolo=2 Wenz=3 Geier=4 Sauspiel=8"},     // a seven will do
  };
  for (const Case& c : cases) {
    hold(1, c.hand);
    options().ownace = c.ownace;
    cg().actionmenu(92);
    EXPECT_EQ(buttons(), c.menu) << c.hand << " own ace " << int(c.ownace);
    EXPECT_EQ(cg().gs.situation, 92);
  }
  // Once a second player has bid, Sauspiel is gone.
  hold(1, cases[0].hand);
  // The first hand did get Sauspiel above and ownace is 0 again after the last case, so its loss
  // here comes from nosauspiel alone.
  auction.nosauspiel = 7;
  cg().actionmenu(92);
  EXPECT_EQ(buttons(), "Farbsolo=2 Wenz=3 Geier=4");
}

// The three rule options add their contracts in the order of their kinds, with Sauspiel still at
// the end. Sie needs both the option and hassie; it then takes the first place and brings the
// seven buttons to eight.
TEST_F(Schafkopf, RuleOptionsAndASieHandOpenTheirContracts) {
  options().farbwenz = options().farbgeier = options().bettel = 1;
  cg().actionmenu(92);
  EXPECT_EQ(buttons(), "Farbsolo=2 Wenz=3 Geier=4 Farbwenz=5 Farbgeier=6 Bettel=7 Sauspiel=8");
  options().sie = 1;
  cg().actionmenu(92);
  EXPECT_EQ(cg().gs.btnvalue[1], 2) << "no Sie without the hand for it";
  auction.hassie = 1;
  cg().actionmenu(92);
  EXPECT_EQ(cg().gs.btntext[1], "!Sie");
  EXPECT_EQ(cg().gs.btncount, 8);
}

// A contract stays when its rank from the fixture's contractrank is strictly above that of the
// best bid. The Wenz ranks 9 - 3 = 6, so of the plain contracts Farbsolo with 7 is left.
TEST_F(Schafkopf, AfterABidOnlyHigherContractsOrTheirToutRemain) {
  options().farbwenz = options().farbgeier = options().bettel = 1;
  auction.raiseround = 1;
  auction.bidders = 3;
  schafkopf::table::block().bestbid.kind = 3;  // a Wenz
  cg().actionmenu(92);
  EXPECT_EQ(buttons(), "Passen=43 Farbsolo=2") << "without the tout rule the lower ones go";

  // Contracts that are too low return as tout when that rank is enough: Wenz 11, Geier 10,
  // Farbwenz 9 and Farbgeier 8 all beat 6. Farbsolo keeps its plain button because 7 already does.
  // The value is the kind in either form, so it doesn't tell tout from plain.
  options().tout = 1;
  cg().actionmenu(92);
  EXPECT_EQ(buttons(), "Passen=43 Farbsolo=2 Wenz-Tout=3 Geier-Tout=4 Farbwenz-Tout=5 Farbgeier-Tout=6");

  // A tout Solo outranks everything that can follow it but a Sie.
  schafkopf::table::block().bestbid = {2, 1, 0, 1, ""};
  // The best bid now ranks 14 - 2 = 12. The Farbsolo tout only equals it and so is gone as well,
  // and Sie is not switched on here.
  cg().actionmenu(92);
  EXPECT_EQ(buttons(), "Passen=43");
}

// Clubs and diamonds fall out because the hand has their aces, hearts because they are trumps; the
// 7 of spades leaves Gras. With ownace, Schellen comes back although its one plain card is the ace
// itself, the jack being a trump.
TEST_F(Schafkopf, SuitQuestionOfASauspielOffersOnlyAcesTheSeatMayCall) {
  hold(1, "Ac Tc 7s Ad 8h Th Qc Jd");
  auction.chosenkind = 8;
  cg().actionmenu(91);
  EXPECT_EQ(buttons(), "Gras=2") << "never hearts, never an own ace, never a suit without a plain card";
  options().ownace = 1;
  cg().actionmenu(91);
  EXPECT_EQ(buttons(), "Eichel=1 Gras=2 Schellen=4");
  auction.chosenkind = 2;  // a Farbsolo: every suit
  cg().actionmenu(91);
  EXPECT_EQ(buttons(), "Eichel=1 Gras=2 Herz=3 Schellen=4");
}

// With no bidder the info line stays empty. With one bidder the line names firstbidder, after the
// words for forehand, and the first button changes its text.
TEST_F(Schafkopf, BiddingQuestionNamesWhoWantsToPlay) {
  cg().actionmenu(93);
  EXPECT_EQ(cg().gs.btntext[1], "!Spielen");
  EXPECT_EQ(cg().gs.btnvalue[1], 93);
  EXPECT_EQ(cg().gs.btnvalue[2], 37);
  EXPECT_EQ(cg().gs.btntext[0], "");

  auction.bidders = 1;
  auction.firstbidder = 2;
  auction.forehand = 1;
  cg().actionmenu(93);
  EXPECT_EQ(cg().gs.btntext[1], "!Auch spielen");
  EXPECT_EQ(cg().gs.btntext[0], "!Sie spielen auf. Bert will spielen");

  // From the second bidder on, the line names the declarer and the contract bid. This bestbid is
  // the auction's text; the record of the same name in the table block is what the higher-contract
  // test sets.
  auction.bidders = 2;
  auction.declarer = 3;
  auction.bestbid = "Herz-Solo";
  auction.forehand = 0;
  cg().actionmenu(93);
  EXPECT_EQ(cg().gs.btntext[0], "!Cleo: Herz-Solo");
}

// The kinds are asked one after the other on the same state, so this also shows that a question
// leaves no buttons to the next: 47 opens the hand and has none, 37 opens the hand and adds one.
TEST_F(Schafkopf, CardQuestionAndTheOtherButtons) {
  cg().actionmenu(47);
  EXPECT_EQ(inputs(), "0/1/0");
  EXPECT_EQ(cg().gs.btncount, 0);
  cg().actionmenu(94);
  EXPECT_EQ(buttons(), "Tout=94 Normal=95");
  cg().actionmenu(44);
  EXPECT_EQ(cg().gs.btnvalue[1], 1);
  EXPECT_EQ(cg().gs.btnvalue[2], -1);
  // The text goes on with a blank after its mark.
  EXPECT_EQ(cg().gs.btntext[1].substr(0, 2), "! ");
  cg().actionmenu(63);
  EXPECT_EQ(cg().gs.btnvalue[1], 2);
  cg().actionmenu(37);
  EXPECT_EQ(inputs(), "0/1/1");
  EXPECT_EQ(cg().gs.btnvalue[1], 37);
}

// --- Doppelkopf --------------------------------------------------------------------------------

class Doppelkopf : public Menu {
 protected:
  // The row function is set directly in the game's record and reads dk at each call, so tests may
  // change dk between questions. plainrules starts at 1, under which no solo is offered; tests
  // that want one set it to 0.
  void SetUp() override {
    Menu::SetUp();
    cg().gameid = central::giddoppelkopf;
    central::gamerecord(central::giddoppelkopf).menurows = [this](int kind) { return doppelkopf::menurow(kind, dk); };
    dk.plainrules = 1;
  }
  doppelkopf::TDokMenu dk;
};

// The solo button aside, Armut comes first, then Schmeissen, then passing, and the third of them
// is dropped. In the first case passing is allowed but has no room left; without Armut it appears.
TEST_F(Doppelkopf, ReservationOffersAtMostTwoOfArmutSchmeissenAndPassen) {
  struct Case {
    const char* what;
    int plainrules, canarmut, namedseat, soloduty;  // soloduty: forced into the first solo now
    const char* buttons;
  } cases[] = {
      {"Armut, Schmeissen and passing possible", 0, 1, 0, 0, "Solo=86 Armut=118 Schmeissen=119"},
      {"no Armut", 0, 0, 0, 0, "Solo=86 Schmeissen=119 Passen=43"},
      {"the seat the block names may not pass", 0, 0, 1, 0, "Solo=86 Schmeissen=119"},
      {"without any solo kind neither a solo button nor passing", 1, 0, 0, 0, "Schmeissen=119"},
      {"a seat forced into its compulsory solo may not pass", 0, 0, 0, 1, "Pflichtsolo=85 Schmeissen=119"},
  };
  // Each case starts from this copy, so flags of the case before can't leak into it.
  const doppelkopf::TDokMenu start = dk;
  for (const Case& c : cases) {
    dk = start;
    dk.canschmeissen = 1;
    dk.passingrule = 2;
    dk.passing = 1;
    dk.plainrules = c.plainrules;
    dk.canarmut = c.canarmut;
    dk.namedseat = c.namedseat;
    // One column sets three fields together, as the compulsory solo in this table needs them; the
    // button then answers 85 instead of 86.
    dk.soloduty = dk.firstsolo = dk.secondflag = c.soloduty;
    cg().actionmenu(84);
    EXPECT_EQ(buttons(), c.buttons) << c.what;
  }
}

// The wedding button is there in all four cases and what changes is the button before it: none
// under plainrules, Solo without a duty, Lustsolo with a duty that is not for the first solo, and
// Pflichtsolo with its own value 85 when both are set.
TEST_F(Doppelkopf, ReservationFirstButtonFollowsWeddingAndSoloDuty) {
  struct Case {
    int plainrules, soloduty, firstsolo;
    const char* buttons;
  } cases[] = {
      {1, 0, 0, "Hochzeit=87"},
      {0, 0, 0, "Solo=86 Hochzeit=87"},
      {0, 1, 0, "Lustsolo=86 Hochzeit=87"},
      {0, 1, 1, "Pflichtsolo=85 Hochzeit=87"},
  };
  const doppelkopf::TDokMenu start = dk;
  for (const Case& c : cases) {
    dk = start;
    dk.wedding = 1;
    dk.plainrules = c.plainrules;
    dk.soloduty = c.soloduty;
    dk.firstsolo = c.firstsolo;
    cg().actionmenu(84);
    EXPECT_EQ(buttons(), c.buttons) << c.plainrules << c.soloduty << c.firstsolo;
  }
}

// With plainrules at 1 no solo can be the reservation, so the hand decides. One queen of spades
// and one of hearts give nothing; both queens of clubs add a second button whose value 84 is the
// kind of the reservation question.
TEST_F(Doppelkopf, HealthQuestionOffersAReservationOnlyWhenOneIsPossible) {
  hold(1, "Qs Qh Ac");
  cg().actionmenu(66);
  EXPECT_EQ(cg().gs.btncount, 1);
  hold(1, "Qc Qh Qc");  // both queens of clubs
  cg().actionmenu(66);
  EXPECT_EQ(cg().gs.btncount, 2);
  EXPECT_EQ(cg().gs.btnvalue[2], 84);
  // Schweine need no wedding hand: the second button then carries 126 instead of 84.
  dk.canschweine = 1;
  hold(1, "Qs");
  cg().actionmenu(66);
  EXPECT_EQ(cg().gs.btnvalue[2], 126);
  EXPECT_EQ(cg().gs.btntext[2], "!Schwein");
}

// The announcement answers with 0, which is an ordinary value and not a missing button. When it
// goes, the Schwein button moves up to the first place.
TEST_F(Doppelkopf, CardQuestionCarriesTheAnnouncementAndSchweine) {
  cg().actionmenu(47);
  EXPECT_EQ(inputs(), "0/1/0");
  dk.canannounce = 1;
  dk.announcement = "Re";
  dk.canschweine = 1;
  cg().actionmenu(47);
  EXPECT_EQ(buttons(), "Re=0 Schwein spielen=126");
  EXPECT_EQ(inputs(), "0/1/1");
  dk.canannounce = 0;
  cg().actionmenu(47);
  EXPECT_EQ(buttons(), "Schwein spielen=126");
}

// The solos keep a fixed order whatever their values: name8, name5, the suits, then Fleischlos. A
// change of deck style renames the suits but leaves their values 1 to 4 alone.
TEST_F(Doppelkopf, SoloMenuListsTheSolosTheRulesAllow) {
  dk.solo8 = dk.solo5 = dk.suitsolos = dk.fleischlos = 1;
  dk.name8 = "Damen";
  dk.name5 = "Buben";
  // The suits are named in the card-face style: French, then German.
  gtool::deckstylelink() = [] { return 1; };
  cg().actionmenu(88);
  EXPECT_EQ(buttons(), "Damen=8 Buben=5 Kreuz=1 Pik=2 Herz=3 Karo=4 Fleischlos=7");
  gtool::deckstylelink() = [] { return 2; };
  cg().actionmenu(88);
  EXPECT_EQ(buttons(), "Damen=8 Buben=5 Eichel=1 Gras=2 Herz=3 Schellen=4 Fleischlos=7");
}

// Stack 11 is the Armut pile. Empty, it can't be picked from; with two cards both hand and pile
// are open; with three the hand closes and a button with value 37 appears.
TEST_F(Doppelkopf, ArmutPileMayBePickedUntilThreeCardsLieThere) {
  glu::stacks()[11].anz = 0;
  cg().actionmenu(118);
  EXPECT_EQ(inputs(), "0/1/0");
  glu::stacks()[11].anz = 2;
  cg().actionmenu(118);
  EXPECT_EQ(inputs(), "1/1/0");
  glu::stacks()[11].anz = 3;
  cg().actionmenu(118);
  EXPECT_EQ(inputs(), "1/0/1");
  EXPECT_EQ(cg().gs.btnvalue[1], 37);
}

// --- the other games' rows ---------------------------------------------------------------------

TEST_F(Menu, RowsOfTheOtherGames) {
  // Expected state after one question, with nothing from the rules set by the test. The situation
  // is mostly the kind itself, but some rows report another one: Jass 111 gives 110, Hearts 116
  // gives 114, Go Fish 120 gives 123.
  struct Row {
    int game, kind;
    const char* inputs;
    int pile1, pile2, select, situation;
    const char* values;  // the buttons' values in order
  };
  // Gives the usual pick pile some cards, since a row may look at its height, as the Armut
  // question does.
  glu::stacks()[11].anz = 5;
  const Row rows[] = {
      {central::gidpoker, 100, "0/0/1", 11, 0, 0, 100, "37 77"},
      {central::gidpoker, 102, "0/0/1", 11, 0, 0, 102, "37"},
      {central::gidpoker, 98, "0/0/1", 11, 0, 0, 98, "43 42 100 101"},
      {central::gidblackjack, 106, "0/0/1", 11, 0, 0, 106, "0"},
      {central::gidblackjack, 107, "0/0/1", 11, 0, 0, 107, "75 37"},
      {central::gidskat, 66, "0/0/1", 11, 0, 0, 66, "66 84"},
      {central::gidskat, 53, "1/0/1", 11, 0, 0, 53, "53"},
      {central::gidskat, 54, "1/1/0", 11, 0, 0, 54, ""},
      {central::gidskat, 55, "0/0/1", 11, 0, 0, 55, "14 1 2 3 4 11 10"},
      {central::gidskat, 48, "0/0/1", 11, 0, 0, 48, "41 43"},
      {central::gidskat, 64, "0/0/1", 11, 0, 0, 64, "3 -1"},
      {central::gidjass, 110, "0/0/1", 11, 0, 0, 110, "1 2 3 4 15 16 17 72"},
      {central::gidjass, 111, "0/0/1", 11, 0, 0, 110, "1 2 3 4 15 16 17"},
      {central::gidjass, 113, "0/1/0", 11, 0, 0, 115, ""},
      {central::gidschnapsen, 103, "0/1/0", 11, 0, 0, 103, ""},
      {central::gidmaumau, 36, "0/1/0", 11, 0, 0, 36, ""},
      {central::gidmaumau, 33, "0/0/1", 11, 0, 0, 33, "1 2 3 4"},
      {central::gidmaumau, 32, "0/1/1", 11, 0, 0, 32, "32"},
      {central::gidmaumau, 37, "1/1/0", 11, 0, 0, 37, ""},
      {central::gidwar, 37, "0/0/1", 11, 0, 0, 37, "37"},
      {central::gidromme, 125, "1/1/1", 12, 0, 1, 125, "83 79 0"},
      {central::gidromme, 78, "1/0/0", 11, 13, 0, 78, ""},
      {central::gidromme, 71, "0/1/0", 13, 0, 0, 70, ""},
      {central::gidcanasta, 81, "1/0/0", 11, 0, 0, 81, ""},
      {central::gidcanasta, 82, "1/1/1", 12, 0, 1, 82, "82 83"},
      {central::gidschwimmen, 75, "1/0/0", 12, 0, 0, 75, ""},
      {central::gidschwimmen, 76, "0/1/1", 11, 0, 0, 70, "72 71 77"},
      {central::gidschwimmen, 69, "0/0/1", 11, 0, 0, 69, "69 0"},
      {central::gidhearts, 116, "0/1/1", 0, 0, 1, 114, "116"},
      {central::gidhearts, 117, "0/1/0", 11, 0, 0, 117, ""},
      {central::gidgofish, 119, "0/0/1", 11, 0, 0, 119, "119"},
      {central::gidgofish, 120, "0/0/1", 11, 0, 0, 123, "120"},
      {central::gidgofish, 121, "1/0/1", 11, 0, 0, 121, "121"},
      {central::gidgofish, 124, "1/1/1", 1, 0, 0, 124, "124"},
      {central::gidoldmaid, 122, "0/1/0", 11, 0, 0, 122, ""},
      {central::gidoldmaid, 123, "0/0/1", 11, 0, 0, 123, "123"},
      {central::giddoppelkopf, 120, "0/0/1", 11, 0, 0, 120, "120 0"},
  };
  for (const Row& r : rows) {
    // The game has to be set before the question, because the same kind means different things: 37
    // opens pile and hand without a button in Mau Mau, but shows one button in War.
    cg().gameid = uint8_t(r.game);
    cg().actionmenu(r.kind);
    const std::string what = std::to_string(r.game) + "/" + std::to_string(r.kind);
    EXPECT_EQ(inputs(), r.inputs) << what;
    EXPECT_EQ(cg().gs.pickpile1, r.pile1) << what;
    EXPECT_EQ(cg().gs.pickpile2, r.pile2) << what;
    EXPECT_EQ(cg().gs.selectmode, r.select) << what;
    EXPECT_EQ(cg().gs.situation, r.situation) << what;
    std::string values;
    // Builds the values with single blanks between them; a question without buttons gives the
    // empty text its row expects.
    for (int k = 1; k <= cg().gs.btncount; ++k) values += (k > 1 ? " " : "") + std::to_string(cg().gs.btnvalue[k]);
    EXPECT_EQ(values, r.values) << what;
    // An empty text fails here too, as its character 0 is the terminating zero.
    for (int k = 1; k <= cg().gs.btncount; ++k) EXPECT_EQ(cg().gs.btntext[k][0], '!') << what;
  }
}

// The game's rows with the rules' answers `info` (the test's, kept alive by it).
template <class Info>
void answering(int game, bool (*rows)(int, const Info&), const Info& info) {
  // The function pointer is copied but info is held by reference, so info must outlive the last
  // question of that game. In return, a field changed later reaches the next question without
  // another call.
  central::gamerecord(game).menurows = [rows, &info](int kind) { return rows(kind, info); };
}

// Each block switches to one game, hands its row function a filled record and checks what the row
// makes of it. The blocks share one fixture, so hands and stacks set in one are still there in the
// next.
TEST_F(Menu, RowsFollowWhatTheGamesTell) {
  cg().gameid = central::gidpoker;
  poker::TPokerMenu bets;
  bets.tocall = 20;
  bets.raise = 40;
  bets.labels = {"x", "x", "Mitgehen", "Erhöhen", "x", "x"};
  answering(central::gidpoker, poker::menurow, bets);
  central::gamerecord(central::gidpoker).moneytext = [](int32_t v, int) { return std::to_string(v) + " €"; };
  cg().actionmenu(98);
  // Labels 2 and 3, counted from 0, become buttons 2 and 3, each followed by its amount through
  // moneytext. With 20 to call the second button answers 99, where the table above has 42 for it.
  EXPECT_EQ(cg().gs.btntext[2], "!Mitgehen 20 €");
  EXPECT_EQ(cg().gs.btnvalue[2], 99);
  EXPECT_EQ(cg().gs.btntext[3], "!Erhöhen 40 €");

  cg().gameid = central::gidjass;
  jass::TJassMenu weis;
  weis.modes = {true, false, true};
  answering(central::gidjass, jass::menurow, weis);
  cg().actionmenu(110);
  // The table above has eight buttons for this kind; the mode switched off takes one away.
  EXPECT_EQ(cg().gs.btncount, 7) << "Undenufe is off";
  // Set after answering() and still seen, because the row reads the record itself. The entry
  // becomes a button with its points as value, and a closing button with 0 follows.
  weis.weis = {{"!Dreiblatt", 20}};
  cg().actionmenu(114);
  EXPECT_EQ(buttons(), "Dreiblatt=20 Kein Weis mehr=0");
  EXPECT_EQ(inputs(), "0/0/1") << "showing further Weis takes no card";

  cg().gameid = central::gidschnapsen;
  schnapsen::TSchnapsenMenu talon;
  talon.close = true;
  answering(central::gidschnapsen, schnapsen::menurow, talon);
  cg().actionmenu(103);
  EXPECT_EQ(buttons(), " Talon sperren=104");
  // One kind, several situations: 103 without either option in the table above, 107 when the talon
  // may be closed, 108 when exchanging is possible as well.
  EXPECT_EQ(cg().gs.situation, 107);
  talon.exchange = true;
  cg().actionmenu(103);
  EXPECT_EQ(cg().gs.situation, 108);

  cg().gameid = central::gidmaumau;
  std::vector<int> noted;
  {
    central::TGameHooks h = central::gamehooks(central::gidmaumau);
    // The hook writes into a local vector by reference, so no Mau Mau question may be asked once
    // this test is over.
    h.menunote = [&](int kind) { noted.push_back(kind); };
    central::registergame(central::gidmaumau, h);
  }
  maumau::TMaumauMenu penalty;
  penalty.penalty = 2;
  penalty.saylast = true;
  answering(central::gidmaumau, maumau::menurow, penalty);
  cg().actionmenu(31);
  // A penalty count of 2 is shown as 4 cards. The flag saylast adds the second button, with value
  // 56.
  EXPECT_EQ(cg().gs.btntext[1], "!Strafe: 4 Karten ziehen");
  EXPECT_EQ(cg().gs.btnvalue[2], 56);
  cg().actionmenu(900);
  EXPECT_EQ(noted, (std::vector<int>{31, 900})) << "every menu of Mau Mau reaches its bookkeeping";

  cg().gameid = central::gidcanasta;
  canasta::TCanastaMenu c;
  c.sideflag1 = 1;
  c.meldpoints = 30;
  c.minimum = 50;
  c.firstmelddue = 1;
  c.redthrees = 1;
  answering(central::gidcanasta, canasta::menurow, c);
  hold(1, "7c 8c 9c");
  cg().actionmenu(82);
  // The info line is put together from the record: 30 of the 50 points needed, and 1 red three
  // still to lay out.
  EXPECT_EQ(cg().gs.btncount, 2) << "red threes wait";
  EXPECT_EQ(cg().gs.btntext[0], "!30 von 50 Mindestpunkten - Bitte 1 rote Dreien auslegen");

  cg().gameid = central::gidgofish;
  gofish::TGofishMenu order;
  // The buttons follow this order of seats, and a button's value is the seat to ask. Seat 4 is
  // left out because its stack is empty and seat 1 because it is the one asking, so 3 and 2
  // remain.
  order.order = {3, 4, 1, 2};
  answering(central::gidgofish, gofish::menurow, order);
  hold(3, "7c");
  hold(2, "8c");
  glu::stacks()[4].anz = 0;
  cg().actionmenu(118);
  EXPECT_EQ(buttons(), "Frage Cleo=3 Frage Bert=2");
  EXPECT_EQ(cg().gs.selectmode, 1);

  cg().gameid = central::gidoldmaid;
  oldmaid::TOldmaidMenu pair;
  pair.pairrank = typen::rJack;
  pair.pairname = "Buben";
  answering(central::gidoldmaid, oldmaid::menurow, pair);
  cg().actionmenu(123);
  // The text takes pairname as it was given, so the rules supply the word for the rank.
  EXPECT_EQ(cg().gs.btntext[1], "!Paar Buben ablegen");
}

// The help count rises with each of the three questions. The view is cleared once: not before
// network() is called, and not when akspieler is seat 2.
TEST_F(Menu, SituationHelpFollowsEveryMenuAndANetworkGameClearsTheView) {
  form.menuvisible = true;
  cg().actionmenu(90);
  EXPECT_EQ(rules.helps, 1);
  EXPECT_EQ(form.clears, 0);
  network();
  cg().actionmenu(90);
  EXPECT_EQ(form.clears, 1);
  cg().gs.akspieler = 2;
  cg().actionmenu(90);
  EXPECT_EQ(form.clears, 1) << "only when the local player is asked";
  EXPECT_EQ(rules.helps, 3);
}

}  // namespace
