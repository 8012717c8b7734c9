// The main form's table input without a window: which card the pointer or the keyboard
// hovers, the hover lift and its sound, and the action menu's preview of a game type.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

#include "core/gamehooks.h"
#include "core/glu.h"
#include "games/schafkopf/schafkopf.h"
#include "tableview/cardmotion.h"
#include "tableview/picking.h"
#include "tableview/tableview.h"
#include "tests/shell/mainform.h"
#include "tests/support/outsidefakes.h"
#include "tableview/viewstate.h"

namespace {

class TableInput : public mainform::MainForm {
 protected:
  void SetUp() override {
    MainForm::SetUp();
    central::install(&sound);
    // Every card may be played unless a test forbids one.
    central::gamerecord(central::gidschafkopf).canplaycard = nullptr;
    using central::cg;
    cg().gameid = uint8_t(central::gidschafkopf);
    cg().players = 4;
    glu::playercount() = 4;
    central::screenmode() = 1;
    cg().gs.akspieler = 1;
    cg().gs.allowcard = 1;
    for (int s = 2; s <= 4; ++s) cg().seat[s].kind = 1;
    auto& hand = glu::stacks()[1];
    hand.anz = 8;
    for (int i = 1; i <= 8; ++i) hand.slot[i].card = {uint8_t(i), uint8_t(i % 4 + 1)};
    glu::aStatus() = glu::asPick;
    sound.on.playevent = [this](int code, int stack, int slot) { sounds.emplace_back(code, stack, slot); };
    app().appinfo.rate = 60;
  }
  void TearDown() override {
    central::gamerecord(central::gidschafkopf).canplaycard = nullptr;
    glu::tableview_reset_for_test();
    MainForm::TearDown();
  }
  // Card `index` of the hand is one the rules do not allow now.
  static void forbid(int index) {
    const typen::TCard no = glu::stacks()[1].slot[index].card;
    central::gamerecord(central::gidschafkopf).canplaycard = [no](const typen::TCardSlot& slot) {
      return !(slot.card.suit == no.suit && slot.card.rank == no.rank);
    };
  }
  static const typen::TCardMotion& motion(int i) { return glu::stacks()[1].slot[i].motion; }
  static bool rising(int i) { return motion(i).active && motion(i).kind == glu::mkLift && motion(i).mode == 0; }
  static bool sinking(int i) { return motion(i).active && motion(i).kind == glu::mkLift && motion(i).mode == 1; }

  std::vector<std::tuple<int, int, int>> sounds;
  testsupport::Sound sound;
};

TEST_F(TableInput, MovingFromOneHandCardToAnotherLowersTheOneAndRaisesTheOther) {
  glu::hovercard() = 3;
  form().checkupdownmoves(false);
  EXPECT_TRUE(rising(3));
  EXPECT_EQ(glu::tvs().liftedhand, 3);
  EXPECT_EQ(sounds, (std::vector<std::tuple<int, int, int>>{{15, 1, 3}}));

  // From card 3 to card 5 in one frame: 3 sinks, 5 rises, one more selection sound.
  glu::hovercard() = 5;
  form().checkupdownmoves(false);
  EXPECT_TRUE(sinking(3));
  EXPECT_TRUE(rising(5));
  EXPECT_EQ(glu::tvs().liftedhand, 5);
  EXPECT_EQ(sounds.size(), 2u);
  EXPECT_EQ(sounds.back(), std::make_tuple(15, 1, 5));

  // The same card again: nothing new.
  form().checkupdownmoves(false);
  EXPECT_EQ(sounds.size(), 2u);

  // Onto a card the rules forbid: 5 sinks, nothing rises, no sound.
  forbid(6);
  glu::hovercard() = 6;
  form().checkupdownmoves(false);
  EXPECT_TRUE(sinking(5));
  EXPECT_FALSE(motion(6).active);
  EXPECT_EQ(sounds.size(), 2u);
}

TEST_F(TableInput, EveryLiftedCardSinksWhenTheTurnPassesAndFlightsAreLeftAlone) {
  glu::hovercard() = 2;
  form().checkupdownmoves(false);
  glu::hovercard() = 4;
  form().checkupdownmoves(false);
  // Card 7 is on its way to the table.
  auto& flying = glu::stacks()[1].slot[7].motion;
  flying.active = 1;
  flying.kind = glu::mkFlight;
  flying.tostack = 12;
  glu::aStatus() = glu::asAnimation;
  form().checkupdownmoves(false);
  EXPECT_TRUE(sinking(2));
  EXPECT_TRUE(sinking(4));
  EXPECT_EQ(glu::hovercard(), 0);
  EXPECT_EQ(glu::tvs().liftedhand, 0);
  EXPECT_EQ(flying.kind, glu::mkFlight);
  EXPECT_EQ(flying.tostack, 12);
}

TEST_F(TableInput, HoveredCardIsDroppedWhenTheRulesForbidIt) {
  // Without a window the pick keeps the hovered card it had; the rules then decide.
  forbid(3);
  glu::hovercard() = 3;
  form().performSelTests();
  EXPECT_EQ(glu::hovercard(), 0);
  glu::hovercard() = 4;
  app().mousex += 10;
  form().performSelTests();
  EXPECT_EQ(glu::hovercard(), 4);
}

TEST_F(TableInput, SlowFramesPickOnlyWhenThePointerMoved) {
  forbid(4);
  app().mousex = 100;
  app().mousey = 100;
  form().performSelTests();
  // Below 40 frames a second and the pointer on the same two-pixel spot: no pick at all, so
  // even a forbidden card stays hovered.
  app().appinfo.rate = 30;
  glu::hovercard() = 4;
  app().mousex = 101;
  form().performSelTests();
  EXPECT_EQ(glu::hovercard(), 4);
  // Moved by two pixels: the pick runs.
  app().mousex = 102;
  form().performSelTests();
  EXPECT_EQ(glu::hovercard(), 0);
  // At 60 frames a second it runs every time.
  app().appinfo.rate = 60;
  glu::hovercard() = 4;
  form().performSelTests();
  EXPECT_EQ(glu::hovercard(), 0);
}

TEST_F(TableInput, KeyboardHotSpotsPointAtHandTalonAndTableCards) {
  auto& a = app();
  a.kbfocus = 1;
  a.kbfocusdialog = form().di_ipanel;
  a.kbfocuselement = form().i_handspot[7];
  ASSERT_NE(a.kbfocuselement, 0);
  form().performSelTests();
  EXPECT_EQ(glu::hovercard(), 7);

  glu::stacks()[11].anz = 5;
  a.kbfocuselement = form().i_handspot[49];
  form().performSelTests();
  EXPECT_EQ(glu::hovercard(), 0);
  EXPECT_EQ(glu::pickedstack(), 11);
  EXPECT_EQ(glu::pickedslot(), 5);

  glu::stacks()[12].anz = 3;
  a.kbfocuselement = form().i_handspot[52];
  form().performSelTests();
  EXPECT_EQ(glu::pickedstack(), 12);
  EXPECT_EQ(glu::pickedslot(), 2);

  // The focus in another dialog points at nothing of the table.
  glu::pickedstack() = glu::pickedslot() = 0;
  a.kbfocusdialog = form().di_ipanel + 1;
  a.kbfocuselement = form().i_handspot[7];
  glu::hovercard() = 0;
  form().performSelTests();
  EXPECT_EQ(glu::hovercard(), 0);
  EXPECT_EQ(glu::pickedstack(), 0);
}

TEST_F(TableInput, NoCardIsHoveredWhileTheResultListOrTheLastTrickIsShown) {
  auto& a = app();
  glu::hovercard() = 3;
  a.curdialog = form().di_spielliste;
  a.dialog(form().di_spielliste).visible = 1;
  form().performSelTests();
  EXPECT_EQ(glu::hovercard(), 0);
  a.dialog(form().di_spielliste).visible = 0;

  testsupport::View view;
  view.alpha = 0.5f;
  glu::hovercard() = 3;
  a.mousex += 4;
  form().performSelTests();
  EXPECT_EQ(glu::hovercard(), 0);
}

TEST_F(TableInput, HoveringAGameTypeSortsTheHandForItsTrumps) {
  schafkopf::registergame();
  auto& gs = central::cg().gs;
  // A hand with Ober and Unter of two suits and plain cards.
  auto& hand = glu::stacks()[1];
  const std::vector<typen::TCard> cards = {{typen::rAce, 1},  {typen::rJack, 2}, {typen::rQueen, 3}, {typen::r9, 4},
                                           {typen::rJack, 1}, {typen::r10, 3},   {typen::rQueen, 2}, {typen::rKing, 4}};
  hand.anz = int32_t(cards.size());
  for (int i = 1; i <= hand.anz; ++i) hand.slot[i].card = cards[size_t(i - 1)];
  // The game choice: "Wenz" (3) at place 3.
  gs.situation = '\\';
  gs.btnvalue[3] = 3;
  const auto jacks = [&] {
    std::vector<int> at;
    for (int i = 1; i <= hand.anz; ++i)
      if (hand.slot[i].card.rank == typen::rJack) at.push_back(i);
    return at;
  };
  // Place 3 of the rows: element 6 ("3") of the action menu.
  form().mouseover(form().di_ingamedialog, form().i_ingame[6]);
  EXPECT_EQ(central::gameblock<central::TSchafkopfBlock>(gs).contract.kind, 3);
  // In a Wenz only the Unter are trumps: they lie together at one end of the hand.
  const auto wenz = jacks();
  ASSERT_EQ(wenz.size(), 2u);
  EXPECT_EQ(wenz[1] - wenz[0], 1);
  EXPECT_TRUE(wenz[0] == 1 || wenz[1] == hand.anz);
  // "Passen" (43, here at place 7) previews the Sauspiel, whose trumps are Ober, Unter and hearts.
  gs.btnvalue[7] = 43;
  form().mouseover(form().di_ingamedialog, form().i_ingame[18]);
  EXPECT_EQ(central::gameblock<central::TSchafkopfBlock>(gs).contract.kind, 8);
  EXPECT_EQ(central::gameblock<central::TSchafkopfBlock>(gs).contract.suit, 3);
  // Still the same eight cards.
  std::vector<std::pair<int, int>> before, after;
  for (const typen::TCard& c : cards) before.emplace_back(c.suit, c.rank);
  for (int i = 1; i <= hand.anz; ++i) after.emplace_back(hand.slot[i].card.suit, hand.slot[i].card.rank);
  std::sort(before.begin(), before.end());
  std::sort(after.begin(), after.end());
  EXPECT_EQ(before, after);
  // Another dialog, or a menu without a preview, changes nothing.
  form().mouseover(form().di_ipanel, form().i_ingame[6]);
  gs.situation = 47;
  form().mouseover(form().di_ingamedialog, form().i_ingame[6]);
  EXPECT_EQ(central::gameblock<central::TSchafkopfBlock>(gs).contract.kind, 8);
}

}  // namespace
