// Rommé's turn rules: the human's selection in meld order, the discard after taking from the
// pile, keeping a card to discard, the options, the deck and the dealer.
#include <gtest/gtest.h>

#include <set>

#include "core/gtool.h"
#include "core/k12container.h"
#include "tests/games/romme/rommetest.h"

namespace {

using rommetest::cards;
using rommetest::Rules;
using rommetest::show;

TEST_F(Rules, SelectionInMeldOrder) {
  struct Case {
    const char* selected;
    bool corner;
    const char* arranged;
  } const cases[] = {
      {"3c 2c Ac", false, "Ac 2c 3c"},             // an ace to the front with a two
      {"3c Ac *1", false, "Ac *1 3c"},             // with a three, the joker in the gap
      {"2c Kc Ac", true, "Kc Ac 2c"},              // around the corner the high cards lead
      {"3c 2c Ac Kc Qc", true, "Qc Kc Ac 2c 3c"},
      {"2c Kc Ac", false, "Ac 2c Kc"},             // not around the corner: the ace stays low
      {"9h 5h 7h *1", false, "5h *1 7h 9h"},       // the joker in the first gap
      {"6h 5h *1", false, "5h 6h *1"},             // no gap: the joker last
      {"7h *1 *2", false, "7h *1 *2"},             // two jokers: the sorted cards
      {"7d 7c 7h", false, "7d 7h 7c"},
  };
  for (const auto& c : cases) {
    block().corner = c.corner;
    EXPECT_EQ(show(romme::arrangeselection(cards(c.selected))), c.arranged) << c.selected;
  }
}

TEST_F(Rules, SelectionReadsOnlySlotsOfTheHand) {
  typen::TSpieler& hand = glu::stacks()[1];
  const typen::THand h = cards("3c 9d 2c Ac");
  hand.anz = h.anz;
  for (int i = 1; i <= h.anz; ++i) hand.slot[i].card = h.k[i];
  // Slots 1, 3 and 4, slot 3 twice, and two slots outside the hand.
  central::cg().gs.bl.selhand = cards("2c#4 2c#3 2c#1 2c#3 2c#0 2c#9");
  const typen::THand sel = romme::getselection();
  EXPECT_EQ(show(sel), "Ac 2c 3c");
  EXPECT_EQ(sel.k[1].tag, 4);
  EXPECT_EQ(sel.k[3].tag, 1);
}

TEST_F(Rules, TheCardTakenFromThePile) {
  block().taken = rommetest::card("5h");
  block().takenid = 40;
  EXPECT_FALSE(romme::candiscard(rommetest::card("5h#40")));
  // The second deck's copy, also when the taken copy went into a meld and it is the only one.
  EXPECT_TRUE(romme::candiscard(rommetest::card("5h#41")));
  EXPECT_TRUE(romme::candiscard(rommetest::card("6h#41")));
  block().anycard = 1;
  EXPECT_TRUE(romme::candiscard(rommetest::card("5h#40")));
}

TEST_F(Rules, LayingOutKeepsACardToDiscard) {
  struct Case {
    const char* name;
    bool gin;
    const char* taken;  // "" none
    const char* hand;
    const char* selection;
    bool leaves;
  } const cases[] = {
      {"every card in Rummy", false, "", "7c#1 8c#2 9c#3", "7c#1 8c#2 9c#3", false},
      {"every card in Gin", true, "", "7c#1 8c#2 9c#3", "7c#1 8c#2 9c#3", true},
      {"more than the hand", false, "", "7c#1 8c#2", "7c#1 8c#2 9c#3", false},
      {"one card left", false, "", "7c#1 8c#2 9c#3 Kd#4", "7c#1 8c#2 9c#3", true},
      {"only the taken card left", false, "5h#40", "5h#40 7c#1 8c#2 9c#3", "7c#1 8c#2 9c#3", false},
      // Gin Rummy lays out after the knocker's discard: the taken card may stay alone.
      {"only the taken card left in Gin", true, "5h#40", "5h#40 7c#1 8c#2 9c#3", "7c#1 8c#2 9c#3", true},
      {"the second copy left", false, "5h#40", "5h#40 5h#41 7c#1 8c#2 9c#3", "5h#40 7c#1 8c#2 9c#3", true},
      {"the taken card and another", false, "5h#40", "5h#40 Kd#4 7c#1 8c#2 9c#3", "7c#1 8c#2 9c#3", true},
  };
  for (const auto& c : cases) {
    setvariant(c.gin);
    if (*c.taken) {
      block().taken = rommetest::card(c.taken);
      block().takenid = block().taken.tag;
    }
    EXPECT_EQ(romme::leavesdiscard(cards(c.hand), cards(c.selection)), c.leaves) << c.name;
  }
}

TEST_F(Rules, ParseLimit) {
  struct Case {
    const char* text;
    int value;
  } const cases[] = {{"10 Runden", 10}, {"500 Punkte", 500}, {"Keine Grenze", 99999},
                     {"", 99999},       {"12x Punkte", 99999}, {"1234567890 Punkte", 99999}};
  for (const auto& c : cases) EXPECT_EQ(romme::parselimit(c.text), c.value) << c.text;
}

TEST_F(Rules, DecksOfBothVariants) {
  romme::TRommeChoices c;
  c.decks = 2;
  romme::applyoptions(c);
  romme::builddeck();
  const typen::TSpieler& talon = glu::stacks()[romme::talon];
  ASSERT_EQ(talon.anz, 110);
  int jokers = 0;
  for (int i = 1; i <= talon.anz; ++i) {
    jokers += romme::isjoker(talon.slot[i].card) ? 1 : 0;
    EXPECT_FALSE(romme::isjoker(talon.slot[i].card) && talon.slot[i].card.suit == 4);
  }
  EXPECT_EQ(jokers, 6);

  c.decks = 1;
  c.seats = 3;  // four players
  romme::applyoptions(c);
  EXPECT_EQ(block().decks, 2);
  EXPECT_EQ(romme::decksize(), 110);

  setvariant(true);
  c.decks = 3;
  romme::applyoptions(c);
  romme::builddeck();
  EXPECT_EQ(glu::stacks()[romme::talon].anz, 52);
  EXPECT_EQ(block().handsize, 10);
  EXPECT_EQ(glu::playercount(), 2);
}

TEST_F(Rules, OptionsReadFromTheDialog) {
  romme::TRommeChoices c;
  c.games = "10 Runden";
  c.points = "500 Punkte";
  c.jokervalue = "25 Punkte";
  c.minmeld = "40 Punkte";
  c.scoring = 2;
  romme::applyoptions(c);
  EXPECT_EQ(block().gamelimit, 10);
  EXPECT_EQ(block().pointlimit, 500);
  EXPECT_EQ(block().jokervalue, 25);
  EXPECT_EQ(block().minmeld, 40);
  EXPECT_EQ(block().pluspoints, 0);

  // Gin Rummy keeps its fixed values whatever the choices say.
  setvariant(true);
  c.corner = c.dupsuits = true;
  c.oklahoma = true;
  romme::applyoptions(c);
  EXPECT_EQ(block().minmeld, 0);
  EXPECT_EQ(block().jokervalue, 0);
  EXPECT_EQ(block().corner, 0);
  EXPECT_EQ(block().dupsuits, 0);
  EXPECT_EQ(block().oklahoma, 1);
  EXPECT_EQ(block().gamelimit, 10);
}

TEST_F(Rules, Dealers) {
  glu::playercount() = 4;
  block().firstdealer = 4;  // "Spieler 3"
  block().nextdealer = 7;   // "wie 1. Geber"
  for (int game = 0; game < 5; ++game) {
    const int dealer = romme::choosedealer(game == 0);
    central::cg().gs.dealer = dealer;
    EXPECT_EQ(dealer, 3);
  }
  block().nextdealer = 5;
  EXPECT_EQ(romme::choosedealer(false), 4);
  central::cg().gs.dealer = 4;
  EXPECT_EQ(romme::choosedealer(false), 1);
  block().nextdealer = 6;
  central::cg().gs.dealer = 1;
  EXPECT_EQ(romme::choosedealer(false), 4);

  // By chance Rummy's first dealer is never seat 1; Gin Rummy's is seat 1 or 2.
  block().firstdealer = 1;
  std::set<int> rummy, gin;
  for (int i = 0; i < 60; ++i) rummy.insert(romme::choosedealer(true));
  EXPECT_EQ(rummy, (std::set<int>{2, 3, 4}));
  setvariant(true);
  for (int i = 0; i < 60; ++i) gin.insert(romme::choosedealer(true));
  EXPECT_EQ(gin, (std::set<int>{1, 2}));
}

}  // namespace

namespace {

std::string handof(int stack) {
  const typen::TSpieler& s = glu::stacks()[stack];
  typen::THand h;
  for (int i = 1; i <= s.anz; ++i) skat_1::handaddk(h, s.slot[i].card);
  return show(h);
}

TEST_F(Rules, SortOrderOfTheHand) {
  typen::TSpieler& hand = glu::stacks()[1];
  const typen::THand h = cards("Ac 2c Kh 7d *1");
  hand.anz = h.anz;
  for (int i = 1; i <= h.anz; ++i) hand.slot[i].card = h.k[i];
  romme::setsortorder(false);
  EXPECT_EQ(handof(1), "7d Kh 2c Ac *1");
  romme::setsortorder(true);
  EXPECT_EQ(handof(1), "2c 7d Kh Ac *1");
  setvariant(true);
  romme::setsortorder(true);  // Gin Rummy's ace is the lowest card
  EXPECT_EQ(handof(1), "Ac 2c 7d Kh *1");
}

}  // namespace

namespace {

// The meld table asks with the selection's hand slots; the rules compare card ids. The seat
// held one five of hearts and took the second: the last copy carries the taken card's id.
TEST_F(Rules, MeldTableAsksWithHandSlots) {
  typen::TSpieler& hand = glu::stacks()[1];
  const typen::THand h = cards("5h 7c 8c 9c 5h");
  hand.anz = h.anz;
  for (int i = 1; i <= h.anz; ++i) hand.slot[i].card = h.k[i];
  block().taken = rommetest::card("5h");
  block().takenid = 651;
  block().takencopies = 1;
  EXPECT_EQ(romme::cardid(1, 5), 651);
  EXPECT_EQ(romme::cardid(1, 1), 51);
  const auto& leaves = central::gamerecord(central::gidromme).leavesdiscard;
  ASSERT_TRUE(leaves);
  const typen::THand none;
  EXPECT_FALSE(leaves(none, cards("5h#1 5h#2 5h#3 5h#4")));  // only the taken card is left
  EXPECT_TRUE(leaves(none, cards("5h#2 5h#3 5h#4 5h#5")));   // the other copy is left
  EXPECT_FALSE(leaves(none, cards("5h#2 5h#9")));             // a slot outside the hand
}

TEST_F(Rules, LayingOffOnTheOthersMelds) {
  block().layoffothers = 0;
  EXPECT_FALSE(romme::layoffonothers());
  block().layoffothers = 1;
  EXPECT_TRUE(romme::layoffonothers());

  setvariant(true);
  block().layoffknock = 1;
  block().layoffgin = 0;
  EXPECT_TRUE(romme::layoffonothers());
  block().knockanswered = 1;
  central::cg().gs.akspieler = 1;
  glu::stacks()[2].anz = 0;  // the knocker went gin
  EXPECT_FALSE(romme::layoffonothers());
  block().layoffgin = 1;
  EXPECT_TRUE(romme::layoffonothers());
  glu::stacks()[2].anz = 3;
  block().layoffknock = 0;
  EXPECT_FALSE(romme::layoffonothers());
}

}  // namespace
