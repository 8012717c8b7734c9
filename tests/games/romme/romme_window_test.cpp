// The local player's side of a Rommé or Gin Rummy turn: hand cards raised into the selection
// by clicks while the meld question is open (and only then), every card clickable there while
// the discard keeps its rule, the Gin Rummy discard cache after a knock, the sort buttons, and
// the option dialogs read at a new match.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/gamehooks.h"
#include "games/romme/romme_optionpage.h"
#include "games/romme/romme_view.h"
#include "tests/games/romme/rommeflow.h"
#include "tests/support/optionpagehost.h"

namespace {

using namespace rommetest;
using romme::pile;
using romme::table;
using romme::talon;

using RommeWindowFlow = Flow;

bool allowed(int slot) {
  const auto& h = central::gamehooks(central::gidromme);
  return h.canplaycard(glu::stacks()[1].slot[slot]);
}

// A click raises a card into the posted selection and a second click lowers it; the meld laid
// from the raised cards; outside the meld question a click is the card move it always was.
TEST_F(RommeWindowFlow, ClicksRaiseAndLowerTheSelectionOnlyWhileTheMeldQuestionIsOpen) {
  start(false, 3);
  fill(1, "7c 8c 9c Jd Jh 2d 5d");
  fill(2, "3c 3d 4h");
  fill(3, "Kh 6s 6h");
  turnof(1, "6d 2c 4c", "4s Qc");
  ASSERT_TRUE(waitfor(1, 78));
  EXPECT_FALSE(romme::selectclick(1)) << "the draw takes no selection";
  pick(talon, count(talon));
  ASSERT_TRUE(waitfor(1, 79));
  for (const char* c : {"7c", "8c", "9c", "Jd"}) ASSERT_TRUE(romme::selectclick(slotof(1, c))) << c;
  EXPECT_TRUE(romme::selected(slotof(1, "Jd")));
  ASSERT_TRUE(romme::selectclick(slotof(1, "Jd")));
  EXPECT_FALSE(romme::selected(slotof(1, "Jd")));
  EXPECT_EQ(show(romme::getselection()), "7c 8c 9c");
  // An index past the hand is swallowed and changes nothing.
  EXPECT_TRUE(romme::selectclick(40));
  EXPECT_EQ(gs().bl.selhand.anz, 3);
  press(79);
  ASSERT_TRUE(waitfor(1, 79));
  EXPECT_EQ(count(table), 3);
  EXPECT_EQ(gs().bl.selhand.anz, 0) << "the laid cards leave the selection";
  EXPECT_FALSE(romme::selected(1));
  // "Fertig" without a selection: the discard question takes no selection.
  press(0);
  ASSERT_TRUE(waitfor(1, 80));
  EXPECT_FALSE(romme::selectclick(1));
}

// While the meld question is open every hand card is clickable, the card just taken from the
// pile too; the discard question greys that card again.
TEST_F(RommeWindowFlow, TheMeldQuestionTakesEveryCardTheDiscardOnlyTheAllowedOnes) {
  start(false, 3);
  fill(1, "7c 8c 2d 5d");
  fill(2, "3c 3d 4h");
  fill(3, "Kh 6s 6h");
  turnof(1, "6d 2c 4c", "4s Qc");
  ASSERT_TRUE(waitfor(1, 78));
  pick(pile, count(pile));
  ASSERT_TRUE(waitfor(1, 79));
  const int taken = slotof(1, "Qc");
  ASSERT_GT(taken, 0);
  for (int i = 1; i <= count(1); ++i) EXPECT_TRUE(allowed(i)) << i;
  press(0);
  ASSERT_TRUE(waitfor(1, 80));
  EXPECT_FALSE(allowed(taken));
  EXPECT_TRUE(allowed(slotof(1, "5d")));
}

// After a knock the greying of the knocker's hand asks the search once a card, and answers
// as the rules' own test does; the next step clears what it learnt.
TEST_F(RommeWindowFlow, TheKnockersGreyedCardsComeFromTheCacheAndAgreeWithTheRules) {
  start(true, 2);
  fill(1, "Ac 2c 3c 4d 5d 6d 7h 8h 9h Kc");
  fill(2, "As 2s 3s 4h 5h 6h 7s 8s 9s Ks");
  turnof(1, "Qh Qd Qs Qc Jh Jd Js Jc Th Td Tc Ts", "5c");
  block().draws = 2;
  ASSERT_TRUE(waitfor(1, 78));
  pick(talon, count(talon));
  ASSERT_TRUE(waitfor(1, 71));
  EXPECT_FALSE(romme::selectclick(1)) << "before the knock a click is the discard";
  press(71);
  ASSERT_TRUE(drive([] { return waiting() && gs().substep == 9; }));
  for (int i = 1; i <= count(1); ++i) {
    const bool rule = romme::gincanplaycard(i);
    EXPECT_EQ(allowed(i), rule) << i;
    EXPECT_EQ(allowed(i), rule) << "asked again: " << i;
  }
  EXPECT_TRUE(allowed(slotof(1, "Kc")));
  EXPECT_FALSE(allowed(slotof(1, "2c"))) << "the run's card would leave 10 + 10 + 3 and more";
  EXPECT_EQ(block().gincachecount, count(1));
  romme::resetcardbuttons();
  EXPECT_EQ(block().gincachecount, 0);
}

// The sort panel's buttons order seat 1's hand by rank or by suit and drop the selection,
// whose hand slots the sort changed.
TEST_F(RommeWindowFlow, TheSortButtonsOrderTheHandAndDropTheSelection) {
  start(false, 3);
  fill(1, "Kc 2h Kh 7c");
  fill(2, "3c 3d 4h");
  fill(3, "Kd 6s 6h");
  turnof(1, "6d 2c 4c", "4s Qc");
  ASSERT_TRUE(waitfor(1, 78));
  select(1, "Kc Kh");
  romme::sortbutton(true);
  EXPECT_EQ(held(1), "2h 7c Kh Kc");
  EXPECT_EQ(block().sortbyrank, 1);
  EXPECT_EQ(gs().bl.selhand.anz, 0);
  romme::sortbutton(false);
  EXPECT_EQ(held(1), "2h Kh 7c Kc");
  EXPECT_EQ(block().sortbyrank, 0);
}

// --- the option dialogs ---------------------------------------------------------------------

class RommeOptionPage : public RommeWindowFlow {
 protected:
  void open(bool gin) {
    start(gin, gin ? 2 : 3);
    host.emplace(gin ? central::gidginrummy : central::gidromme, gin ? "Gin Rummy" : "Romm\xe9",
                 gin ? romme::ginoptionpage : romme::optionpage);
    app = host->app.get();
    d = host->d;
  }
  void TearDown() override {
    host.reset();
    romme::optionelements(false) = {};
    romme::optionelements(true) = {};
    RommeWindowFlow::TearDown();
  }
  const romme::TOptionElements& e(bool gin) const { return romme::optionelements(gin); }
  int entry(int32_t list, const std::string& text) { return host->entry(list, text); }

  std::optional<testsupport::OptionPageHost> host;
  korvex::TKVXApplication* app = nullptr;
  int32_t d = 0;
};

// Rommé's preset: a random first dealer, then clockwise; one deck, penalty points, ten
// games, the joker 15 and a first meld of 40; a new match takes the page, whatever the block
// held, and the player's changes after it.
TEST_F(RommeOptionPage, ANewMatchTakesTheRommePage) {
  open(false);
  block().minmeld = 0;
  block().pluspoints = 1;
  block().decks = 3;
  ASSERT_TRUE(romme::readoptions());
  EXPECT_EQ(block().firstdealer, 1);
  EXPECT_EQ(block().nextdealer, 5);
  EXPECT_EQ(block().decks, 1);
  EXPECT_EQ(block().pluspoints, 0);
  EXPECT_EQ(block().gamelimit, 10);
  EXPECT_EQ(block().pointlimit, 0);
  EXPECT_EQ(block().jokervalue, 15);
  EXPECT_EQ(block().minmeld, 40);
  EXPECT_EQ(block().layoffothers, 1);
  EXPECT_EQ(block().corner, 0);
  EXPECT_EQ(block().handsize, 13);

  app->setchecked(d, e(false).gamesbox, 0);
  app->setchecked(d, e(false).pointsbox, 1);
  ASSERT_GT(entry(e(false).points, "750 Punkte"), 0);
  ASSERT_GT(entry(e(false).minimum, "0 Punkte"), 0);
  ASSERT_GT(entry(e(false).joker, "25 Punkte"), 0);
  ASSERT_GT(entry(e(false).scoring, "Positiv"), 0);
  ASSERT_GT(entry(e(false).sortby, "Kartenwert"), 0);
  app->setchecked(d, e(false).corner, 1);
  app->setchecked(d, e(false).layoffothers, 0);
  ASSERT_TRUE(romme::readoptions());
  EXPECT_EQ(block().gamelimit, 99999);
  EXPECT_EQ(block().pointlimit, 750);
  EXPECT_EQ(block().minmeld, 0);
  EXPECT_EQ(block().jokervalue, 25);
  EXPECT_EQ(block().pluspoints, 1);
  EXPECT_EQ(block().sortbyrank, 1);
  EXPECT_EQ(block().corner, 1);
  EXPECT_EQ(block().layoffothers, 0);
}

// Gin Rummy's page gives the match length, the sort order and its three boxes; the rest of
// its rules stay fixed.
TEST_F(RommeOptionPage, GinRummyReadsItsBoxesAndKeepsItsFixedRules) {
  open(true);
  ASSERT_TRUE(romme::readoptions());
  EXPECT_EQ(block().pointlimit, 100);
  EXPECT_EQ(block().gamelimit, 99999);
  EXPECT_EQ(block().oklahoma, 0);
  EXPECT_EQ(block().layoffknock, 1);
  EXPECT_EQ(block().layoffgin, 0);
  app->setchecked(d, e(true).oklahoma, 1);
  app->setchecked(d, e(true).layoffknock, 0);
  app->setchecked(d, e(true).layoffgin, 1);
  ASSERT_TRUE(romme::readoptions());
  EXPECT_EQ(block().oklahoma, 1);
  EXPECT_EQ(block().layoffknock, 0);
  EXPECT_EQ(block().layoffgin, 1);
  EXPECT_EQ(glu::playercount(), 2);
  EXPECT_EQ(block().handsize, 10);
  EXPECT_EQ(block().decks, 1);
  EXPECT_EQ(block().minmeld, 0);
  EXPECT_EQ(block().pluspoints, 0);
}

// Four seats of thirteen cards take two decks; the first dealer moves onto a seat that plays.
TEST_F(RommeOptionPage, TheRowsStayConsistent) {
  open(false);
  glu::playercount() = 4;
  ASSERT_GT(entry(e(false).decks, "1 Satz (52+3)"), 0);
  romme::optionschanged(false, e(false).decks, 0);
  EXPECT_EQ(host->top(e(false).decks), 2);
  struct Case {
    int index, seats;
    bool down;
    int want;
  };
  for (const Case c : {Case{7, 4, true, 5}, Case{7, 4, false, 1}, Case{3, 2, false, 3}, Case{4, 2, true, 3},
                       Case{1, 2, false, 1}})
    EXPECT_EQ(romme::fitfirstdealer(c.index, c.seats, c.down), c.want) << c.index << " " << c.seats;
}

// Without an option dialog (the self-play, the tests) the block's options stand.
TEST_F(RommeWindowFlow, WithoutADialogTheBlocksOptionsStand) {
  start(false, 3);
  block().minmeld = 25;
  EXPECT_FALSE(romme::readoptions());
  EXPECT_EQ(block().minmeld, 25);
}

}  // namespace
