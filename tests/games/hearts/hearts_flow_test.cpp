// A Hearts deal as the controller runs it: the two of clubs leads, every card played is one
// the rules allow, the local player passes three cards by clicks, posted moves that do not
// answer the question are refused.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/sys/log.h"
#include "core/ingamepanel.h"
#include "core/menukit.h"
#include "core/tablelook.h"
#include "framework/korvex.h"
#include "tests/games/hearts/heartstest.h"

namespace {

using namespace typen;
using heartstest::card;
using hearts::block;
using heartstest::cg;

class HeartsFlow : public heartstest::Game {};

// Every card that reaches the trick was in the legal set of its seat, and the first card of
// each deal is the two of clubs of the seat holding it after the passing.
TEST_F(HeartsFlow, TheTwoOfClubsLeadsAndEveryCardPlayedIsAllowed) {
  std::set<int> leaders;
  for (int deal = 0; deal < 8; ++deal) {
    newgame(deal > 0, true, 1 + deal % 3);
    ASSERT_TRUE(drive([] { return block().stage == hearts::stCardDue || cg().gs.phase == hearts::phOver; }));
    int holder = 0;
    for (int seat = 1; seat <= 4; ++seat)
      if (slotof(seat, hearts::twoofclubs())) holder = seat;
    ASSERT_NE(holder, 0);
    leaders.insert(holder);
    bool first = true;
    THand allowed;
    int seen = 0;
    int frames = 0;
    while (cg().gs.phase != hearts::phOver && ++frames < 20000) {
      if (block().answerdue && block().question == hearts::qCard) allowed = block().erlaubt;
      frame();
      const central::THeartsBlock& b = block();
      if (b.stich.anz > seen) {
        const TCard played = b.stich.k[b.stich.anz];
        EXPECT_TRUE(skat_1::contains(allowed, played)) << "deal " << deal;
        if (first) {
          EXPECT_TRUE(played.sameas(hearts::twoofclubs()));
          EXPECT_EQ(played.tag, holder);
          first = false;
        }
      }
      seen = b.stich.anz;
    }
    ASSERT_EQ(cg().gs.phase, hearts::phOver) << "deal " << deal << " stalls";
    EXPECT_EQ(cg().gs.gamecount, deal + 1);
  }
  // The pinned deals give the two of clubs to more than one seat.
  EXPECT_GT(leaders.size(), 1u);
}

TEST_F(HeartsFlow, TheLocalPlayerMarksThreeCardsByClicksAndPassesThemLeft) {
  // The action dialog as the main window builds it: the rows of buttons and the info line.
  korvex::reset_for_test();
  korvex::TKVXApplication app;
  app.loadfragments();
  central::links().app = &app;
  struct Unlink {
    ~Unlink() {
      central::links().app = nullptr;
      korvex::reset_for_test();
    }
  } unlink;
  const int ingame = app.createdialog(100, 500, 600, 60, 1, "#ingamedialog", 0, 0, "", 1.0f);
  for (int e = 1; e <= 34; ++e) app.addelement(korvex::et_button, 0, 0, "?", 120, 40, 0.02f, 1.0f);
  central::panelids().ingamedialog = ingame;
  // The pass button takes the cards only with three marked; until then the info line over it
  // asks for them.
  // The record tells a stand-in that clicks for the player what the panel shows.
  const auto passbutton = [&] {
    const int k = central::menukit::valueindex(hearts::qPass);
    if (k == 0) return -1;
    const int shown = app.isenabled(ingame, central::menubuttonelement(cg().gs.btncount, k));
    const auto& enabled = central::gamehooks(central::gidhearts).buttonenabled;
    EXPECT_TRUE(enabled && enabled(hearts::qPass) == (shown != 0)) << "the record's answer is the panel's";
    return shown;
  };
  const std::string prompt = "!" + central::linktext("f_hearts_3waehlen");
  newgame(false);
  ASSERT_TRUE(dealt());
  ASSERT_TRUE(drive([] { return asks(1, hearts::qPass); }));
  EXPECT_EQ(block().schieberichtung, -1);
  const typen::TSpieler& hand = glu::stacks()[1];
  const TCard a = hand.slot[1].card, b = hand.slot[5].card, c = hand.slot[9].card;
  const auto click = [this](int slot) {
    cg().postmove(central::mtcard, 1, slot, nullptr, false);
    ASSERT_TRUE(drive([] { return cg().queuedmoves().empty() && asks(1, hearts::qPass); }, 50));
  };
  const auto press = [this] {
    cg().postmove(central::mtbutton, 0, hearts::qPass, nullptr, false);
    ASSERT_TRUE(drive([] { return cg().queuedmoves().empty(); }, 50));
  };
  EXPECT_EQ(passbutton(), 0);
  EXPECT_EQ(cg().gs.btntext[0], prompt);
  click(1);
  click(5);
  EXPECT_EQ(hearts::markedcards().anz, 2);
  EXPECT_EQ(passbutton(), 0);
  EXPECT_EQ(cg().gs.btntext[0], prompt);
  // The marked cards stand out of the hand on the table.
  const auto& peek = central::gamehooks(central::gidhearts).table->cards.peek;
  ASSERT_TRUE(peek);
  central::TCardOnTable on;
  on.stack = 1;
  for (int slot = 1; slot <= 13; ++slot) {
    on.index = slot;
    EXPECT_EQ(peek(on).y < 0, slot == 1 || slot == 5) << slot;
  }
  EXPECT_FALSE(hearts::passready());
  // Two cards: the button does nothing.
  press();
  EXPECT_TRUE(asks(1, hearts::qPass));
  EXPECT_EQ(glu::stacks()[1].anz, 13);
  click(9);
  click(2);
  EXPECT_EQ(hearts::markedcards().anz, 4);
  EXPECT_FALSE(hearts::passready());
  EXPECT_EQ(passbutton(), 0);
  click(2);  // a second click unmarks
  ASSERT_TRUE(hearts::passready());
  EXPECT_EQ(passbutton(), 1);
  EXPECT_EQ(cg().gs.btntext[0], "");
  press();
  ASSERT_TRUE(drive([] { return block().stage == hearts::stCardDue; }));
  // Seat 2 holds the three cards; seat 1 holds three from seat 4.
  for (const TCard passed : {a, b, c}) {
    EXPECT_NE(slotof(2, passed), 0);
    EXPECT_EQ(slotof(1, passed), 0);
  }
  for (int seat = 1; seat <= 4; ++seat) {
    EXPECT_EQ(glu::stacks()[seat].anz, 13) << seat;
    EXPECT_EQ(glu::stacks()[hearts::trickpile(seat)].anz, 0) << seat;
  }
}

TEST_F(HeartsFlow, TheFourthDealHasNoPassingAndPlayStartsAtOnce) {
  newgame(false, true);
  for (int deal = 0; deal < 3; ++deal) {
    ASSERT_TRUE(drive([] { return cg().gs.phase == hearts::phOver; }));
    newgame(true, true);
  }
  ASSERT_TRUE(dealt());
  EXPECT_EQ(block().schieberichtung, 0);
  EXPECT_EQ(block().passed, 0);
  frame();
  EXPECT_EQ(block().stage, hearts::stCardDue);
  EXPECT_EQ(glu::stacks()[cg().gs.akspieler].slot[slotof(cg().gs.akspieler, hearts::twoofclubs())].card.rank, r2);
}

TEST_F(HeartsFlow, MovesThatDoNotAnswerTheQuestionAreRefusedAndTheQuestionStays) {
  newgame(false);
  ASSERT_TRUE(dealt());
  ASSERT_TRUE(drive([] { return asks(1, hearts::qPass); }));
  // A pass of cards that are not all the seat's own.
  THand foreign;
  skat_1::handaddk(foreign, glu::stacks()[1].slot[1].card);
  skat_1::handaddk(foreign, glu::stacks()[1].slot[2].card);
  skat_1::handaddk(foreign, glu::stacks()[2].slot[1].card);
  cg().postmove(central::mtselection, 1, 0, &foreign, false);
  cg().postmove(central::mtbutton, 0, hearts::qPass, nullptr, false);
  ASSERT_TRUE(drive([] { return cg().queuedmoves().empty(); }, 50));
  EXPECT_TRUE(asks(1, hearts::qPass));
  EXPECT_EQ(glu::stacks()[1].anz, 13);
  // The same card twice is no pass of three.
  THand twice = foreign;
  twice.k[3] = twice.k[1];
  cg().postmove(central::mtselection, 1, 0, &twice, false);
  cg().postmove(central::mtbutton, 0, hearts::qPass, nullptr, false);
  ASSERT_TRUE(drive([] { return cg().queuedmoves().empty(); }, 50));
  EXPECT_TRUE(asks(1, hearts::qPass));
  // Another button.
  cg().postmove(central::mtbutton, 0, hearts::qCard, nullptr, false);
  ASSERT_TRUE(drive([] { return cg().queuedmoves().empty(); }, 50));
  EXPECT_TRUE(asks(1, hearts::qPass));

  // Seat 1 passes three; the card question of the tricks.
  for (int slot : {1, 2, 3}) {
    cg().postmove(central::mtcard, 1, slot, nullptr, false);
    ASSERT_TRUE(drive([] { return cg().queuedmoves().empty() && asks(1, hearts::qPass); }, 50));
  }
  cg().postmove(central::mtbutton, 0, hearts::qPass, nullptr, false);
  ASSERT_TRUE(drive([] { return asks(1, hearts::qCard); }));
  const int held = glu::stacks()[1].anz;
  int illegal = 0;
  for (int i = 1; i <= held && illegal == 0; ++i)
    if (!skat_1::contains(block().erlaubt, glu::stacks()[1].slot[i].card)) illegal = i;
  for (int slot : {0, -1, held + 1, illegal}) {
    if (slot == illegal && illegal == 0) continue;
    sys::clear_reports();
    cg().postmove(central::mtcard, 1, slot, nullptr, false);
    ASSERT_TRUE(drive([] { return cg().queuedmoves().empty(); }, 50));
    EXPECT_TRUE(asks(1, hearts::qCard)) << slot;
    EXPECT_EQ(glu::stacks()[1].anz, held) << slot;
    EXPECT_FALSE(sys::recent_reports().empty()) << slot;
  }
  EXPECT_EQ(block().stich.anz, hearts::block().tricknumber - 1);
}

}  // namespace

// At the end of a deal each seat's hearts and the queen of spades leave its won pile and lie
// open where its hand was, queen last; they still count for the seat.
TEST_F(HeartsFlow, TheDealsEndLaysEachSeatsPenaltyCardsOpenAndTheyStillCount) {
  for (int deal = 0; deal < 3; ++deal) {
    newgame(deal > 0, true);
    ASSERT_TRUE(drive([] { return block().stage == hearts::stLastTrick; }));
    int points[5] = {}, penaltycards[5] = {}, taken[5] = {};
    for (int seat = 1; seat <= 4; ++seat) {
      points[seat] = hearts::dealpoints(seat);
      taken[seat] = glu::stacks()[hearts::trickpile(seat)].anz;
      const typen::TSpieler& pile = glu::stacks()[hearts::trickpile(seat)];
      for (int i = 1; i <= pile.anz; ++i) penaltycards[seat] += hearts::penalty(pile.slot[i].card) > 0;
      EXPECT_EQ(glu::stacks()[seat].anz, 0);
    }
    ASSERT_TRUE(drive([] { return cg().gs.phase == hearts::phOver; }));
    for (int seat = 1; seat <= 4; ++seat) {
      const typen::TSpieler& hand = glu::stacks()[seat];
      const typen::TSpieler& pile = glu::stacks()[hearts::trickpile(seat)];
      EXPECT_EQ(hand.anz, penaltycards[seat]) << "deal " << deal << " seat " << seat;
      EXPECT_EQ(hand.anz + pile.anz, taken[seat]) << "deal " << deal << " seat " << seat;
      for (int i = 1; i <= hand.anz; ++i) EXPECT_GT(hearts::penalty(hand.slot[i].card), 0) << seat;
      for (int i = 1; i <= pile.anz; ++i) EXPECT_EQ(hearts::penalty(pile.slot[i].card), 0) << seat;
      EXPECT_EQ(hearts::dealpoints(seat), points[seat]) << "deal " << deal << " seat " << seat;
      if (seat > 1 && hand.anz > 0) {
        EXPECT_TRUE(hearts::showhandopen(seat));
      }
    }
    EXPECT_EQ(cg().gs.gamecount, deal + 1);
  }
}

// Ordering a won pile puts the cards without penalty below, then the hearts, the queen of
// spades on top, and counts the penalty cards.
TEST(HeartsPile, PenaltyCardsGoOnTopWithTheQueenLast) {
  using heartstest::card;
  struct Case {
    std::vector<TCard> pile;
    int shown;
  };
  const Case cases[] = {
      {{card(r2, sClubs), card(rQueen, sSpades), card(r5, sHearts), card(rAce, sDiamonds), card(rKing, sHearts)}, 3},
      {{card(r2, sClubs), card(r3, sClubs), card(r4, sClubs), card(r5, sClubs)}, 0},
      {{card(rQueen, sSpades)}, 1},
      {{}, 0},
  };
  for (const Case& c : cases) {
    typen::TSpieler pile;
    for (const TCard k : c.pile) pile.slot[++pile.anz].card = k;
    EXPECT_EQ(hearts::penaltyontop(pile), c.shown);
    ASSERT_EQ(pile.anz, int(c.pile.size()));
    for (int i = 1; i <= pile.anz; ++i) {
      const bool top = i > pile.anz - c.shown;
      EXPECT_EQ(hearts::penalty(pile.slot[i].card) > 0, top) << i;
    }
    bool queen = false;
    for (const TCard k : c.pile) queen = queen || k.sameas(hearts::queenofspades());
    if (queen) {
      EXPECT_TRUE(pile.slot[pile.anz].card.sameas(hearts::queenofspades()));
    }
  }
}
