// Rommé's and Gin Rummy's turn played headless by posted moves: the deal and its dealer, the
// draw, melds, lay-offs, the discard and its limits, the talon refilled, going out, forged
// moves, Gin Rummy's up-card offer, the knock, taking a lay-out back and the end for want of
// cards.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/gamehooks.h"
#include "platform/sys/log.h"
#include "tests/games/romme/rommeflow.h"

namespace rommetest {
namespace {

using romme::pile;
using romme::table;
using romme::talon;

class RommeFlow : public Flow {
 public:
  // Plays plainly: every seat draws from the talon and discards its first allowed card, for
  // up to `turns` questions or until `stop`; false when a question is not answered.
  bool plain(int turns, const std::function<bool()>& stop = [] { return false; }) {
    for (int t = 0; t < turns; ++t) {
      if (!next()) return false;
      if (gs().phase == central::kPhaseGameOver || stop()) return true;
      const int seat = gs().akspieler;
      switch (gs().situation) {
        case 77: press(43); break;
        case 78: pick(talon, count(talon)); break;
        case 79:
          cg().postmove(central::mtselection, 0, 0, nullptr, false);
          press(0);
          break;
        case 70:
        case 71:
        case 80:
          play(seat, romme::discardablecards().k[1].tag);
          break;
        default: return false;
      }
    }
    return true;
  }
  // Seat 1 of three, holding `hand`, takes the pile's top card `top` and is asked for melds.
  void takefrompile(const std::string& hand, const std::string& top) {
    fill(1, hand);
    fill(2, "3c 3d 4h");
    fill(3, "Kh 6s 6h");
    turnof(1, "6d 2c 4c", "4s " + top);
    ASSERT_TRUE(waitfor(1, 78));
    pick(pile, count(pile));
    ASSERT_TRUE(waitfor(1, 79));
  }
};

TEST_F(RommeFlow, AHandIsDealtAndPlayedOnAsTheTalonRunsEmpty) {
  for (const int dealmode : {0, 1}) {
    SCOPED_TRACE(dealmode);
    start(false, 3);
    romme::newgame(true);
    gs().dealmode = int16_t(dealmode);
    const int dealer = gs().dealer;
    std::vector<int> order;
    ASSERT_TRUE(drive([&] {
      for (int s = 1; s <= 3; ++s)
        if (count(s) == 13 && std::find(order.begin(), order.end(), s) == order.end()) order.push_back(s);
      return waiting();
    })) << state();
    EXPECT_EQ(cardsontable(), 55);
    EXPECT_EQ(count(pile), 1);
    EXPECT_EQ(count(talon), 55 - 3 * 13 - 1);
    EXPECT_EQ(gs().akspieler, romme::nextseat(dealer));
    EXPECT_EQ(gs().situation, 78);
    // One by one the dealer's hand comes last; at once all in one step.
    if (dealmode == 0) {
      ASSERT_EQ(order.size(), 3u);
      EXPECT_EQ(order.back(), dealer);
      EXPECT_EQ(order.front(), romme::nextseat(dealer));
    }
    // The talon runs empty: the pile is turned over, shuffled, a new card turned up.
    bool empty = false;
    const auto refilled = [&] {
      empty = empty || count(talon) == 0;
      return empty && count(talon) > 0 && waiting();
    };
    ASSERT_TRUE(plain(200, refilled)) << state();
    ASSERT_TRUE(refilled()) << state();
    EXPECT_EQ(count(pile), 1);
    EXPECT_EQ(cardsontable(), 55);
    EXPECT_EQ(gs().phase, 4);
  }
}

TEST_F(RommeFlow, TheDealerFollowsTheRules) {
  struct Case {
    const char* what;
    bool gin;
    int first, next;
    std::set<int> dealers;  // every dealer seen over the games
  } const cases[] = {
      {"as the first dealer, seat 3", false, 4, 7, {3}},
      {"a random first dealer is never seat 1", false, 1, 7, {2, 3}},
      {"Gin Rummy: seat 1 or 2", true, 1, 5, {1, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    start(c.gin, c.gin ? 2 : 3);
    block().firstdealer = c.first;
    block().nextdealer = c.next;
    std::set<int> seen;
    for (int game = 0; game < 40; ++game) {
      romme::newgame(c.gin || game == 0);
      seen.insert(gs().dealer);
    }
    EXPECT_EQ(seen, c.dealers);
  }
}

TEST_F(RommeFlow, MeldsLayOffsAndTheDiscardOfATurn) {
  start(false, 3);
  block().minmeld = 40;
  fill(1, "7c 8c 9c Tc Jc Jd Jh Js Kc 2d 5d");
  fill(2, "3c 3d 4h");
  fill(3, "Kh 6s 6h");
  const int theirs = laymeld(2, "Qd Kd Ad");
  turnof(1, "6d 2c 4c", "4s Qc");
  ASSERT_TRUE(waitfor(1, 78));
  pick(pile, count(pile));
  ASSERT_TRUE(waitfor(1, 79));
  EXPECT_TRUE(block().taken.sameas(card("Qc")));
  // The first meld must reach 40: jacks of 30 and a run of 35 are refused, 45 is laid.
  for (const char* short_of_it : {"Jd Jh Js", "7c 8c 9c Tc Jc"}) {
    select(1, short_of_it);
    press(79);
    ASSERT_TRUE(waitfor(1, 79));
    EXPECT_EQ(count(table), 3) << short_of_it;
  }
  select(1, "7c 8c 9c Tc Jc Qc");
  press(79);
  ASSERT_TRUE(waitfor(1, 79));
  EXPECT_EQ(count(table), 9);
  // With a meld on the table any meld goes.
  select(1, "Jd Jh Js");
  press(79);
  ASSERT_TRUE(waitfor(1, 79));
  EXPECT_EQ(count(table), 12);
  EXPECT_EQ(held(1), "2d 5d Kc");
  // The king goes onto the own run; the two fits no meld without around the corner.
  select(1, "Kc");
  pick(table, meldslot(1));
  ASSERT_TRUE(waitfor(1, 79));
  EXPECT_EQ(count(table), 13);
  select(1, "2d");
  pick(table, meldslot(theirs));
  ASSERT_TRUE(waitfor(1, 79));
  EXPECT_EQ(count(table), 13);
  // One selected card that is not the taken card is the discard.
  select(1, "5d");
  press(0);
  ASSERT_TRUE(waitfor(2, 78));
  EXPECT_EQ(held(1), "2d");
  EXPECT_EQ(count(pile), 2);
  EXPECT_EQ(romme::meldpointsofseat(1), 45 + 10 + 30);
}

TEST_F(RommeFlow, ACardLaidIntoAJokersPlaceKeepsItsFaceAndTheJokerComesHome) {
  start(false, 3);
  fill(1, "6h 2c 9d Ks");
  fill(2, "3c 3d 4h");
  fill(3, "Kh 6s 8h");
  const int mine = laymeld(1, "5h *1 7h");
  turnof(1, "6d 2s 4c", "4s Qc");
  ASSERT_TRUE(waitfor(1, 78));
  pick(talon, count(talon));
  ASSERT_TRUE(waitfor(1, 79));
  select(1, "6h");
  pick(table, meldslot(mine));
  ASSERT_TRUE(waitfor(1, 79));
  typen::THand meld;
  central::k12().meldtohand(mine, meld);
  EXPECT_EQ(show(meld), "5h 6h 7h");
  EXPECT_EQ(held(1), "*1 9d Ks 2c 4c");
  EXPECT_EQ(count(table), 3);
  for (int i = 1; i <= count(table); ++i) EXPECT_NE(glu::stacks()[table].slot[i].card.rank, 0) << i;
  EXPECT_EQ(cardsontable(), 3 + 5 + 3 + 3 + 2 + 2);
}

TEST_F(RommeFlow, TheTakenCardAloneIsNoDiscard) {
  start(false, 3);
  ASSERT_NO_FATAL_FAILURE(takefrompile("7c 8c Kd", "9c"));
  select(1, "9c");
  press(0);
  ASSERT_TRUE(waitfor(1, 80));
  EXPECT_EQ(count(1), 4);
  discard(1, "9c");
  ASSERT_TRUE(waitfor(1, 80));
  EXPECT_EQ(count(1), 4);
  discard(1, "Kd");
  ASSERT_TRUE(waitfor(2, 78));
  EXPECT_EQ(held(1), "7c 8c 9c");
}

TEST_F(RommeFlow, ForgedMovesAreRefusedAndTheQuestionStays) {
  start(false, 3);
  fill(1, "7c 8c 9c Kd");
  fill(2, "3c 3d 4h");
  fill(3, "Kh Kd 6s");
  turnof(1, "6h 6d 2c", "4s");
  ASSERT_TRUE(waitfor(1, 78));
  pick(table, 1);          // no stack of the draw
  press(71);               // a knock as a draw
  pick(2, 1);              // another seat's hand
  ASSERT_TRUE(waitfor(1, 78));
  EXPECT_EQ(count(1), 4);
  pick(talon, count(talon));
  ASSERT_TRUE(waitfor(1, 79));
  press(83);               // no button of this question
  pick(table, 1);          // no meld there
  select(1, "7c 8c");
  press(79);               // no meld
  play(1, 9);              // a card in the meld phase of Rommé
  ASSERT_TRUE(waitfor(1, 79));
  EXPECT_EQ(count(table), 0);
  select(1, "");
  press(0);
  ASSERT_TRUE(waitfor(1, 80));
  play(1, 0);
  play(1, 6);
  ASSERT_TRUE(waitfor(1, 80));
  EXPECT_EQ(count(1), 5);
  play(1, 5);
  ASSERT_TRUE(waitfor(2, 78));
  EXPECT_EQ(count(1), 4);
}

// A click the rules refuse is no fault of the program: the local player reads why in the
// hint line, and the table and the buttons take clicks again (the panel is set up anew). The
// same move from a computer seat is a fault of its maker and is reported.
TEST_F(RommeFlow, ARefusedClickSaysWhyInTheHintLineAndTheQuestionStaysOpen) {
  start(false, 3);
  block().minmeld = 40;
  fill(1, "7c 8c 9c Tc Jc Jd Jh Js Kc 2d 5d");
  fill(2, "3c 3d 4h");
  fill(3, "Kh 6s 6h");
  const int theirs = laymeld(2, "Qd Kd Ad");
  turnof(1, "6d 2c 4c", "4s Qc");
  ASSERT_TRUE(waitfor(1, 78));
  sys::clear_reports();
  const auto hint = [] { return gs().btntext[0]; };
  const auto refused = [&](const char* key) {
    const uint32_t shown = cg().questionsshown();
    frame();
    EXPECT_EQ(hint(), "!" + central::linktext(key));
    EXPECT_GT(cg().questionsshown(), shown) << "the table takes clicks again";
  };
  // A table card clicked while the draw is asked.
  pick(table, meldslot(theirs));
  refused("f_romme_nicht_ziehen");
  EXPECT_TRUE(asks(1, 78));
  pick(pile, count(pile));
  ASSERT_TRUE(waitfor(1, 79));
  // A meld clicked with no card raised, a card raised that does not fit it, and "Auslegen"
  // with cards that make no meld.
  select(1, "");
  pick(table, meldslot(theirs));
  refused("f_romme_keine_auswahl");
  select(1, "2d");
  pick(table, meldslot(theirs));
  refused("f_romme_passt_nicht");
  select(1, "2d 5d");
  press(79);
  refused("f_romme_keine_meldung");
  EXPECT_TRUE(asks(1, 79));
  EXPECT_EQ(count(table), 3);
  for (const std::string& r : sys::recent_reports()) ADD_FAILURE() << r;
  // A computer seat's lay-off that does not fit is reported.
  cg().seat[1].kind = 1;
  select(1, "2d");
  pick(table, meldslot(theirs));
  frame();
  const std::vector<std::string> reports = sys::recent_reports();
  ASSERT_FALSE(reports.empty());
  EXPECT_NE(reports.back().find("ACHTUNG! romme.step: Zug verworfen"), std::string::npos) << reports.back();
  EXPECT_NE(reports.back().find("ungültiges Anlegen"), std::string::npos) << reports.back();
  sys::clear_reports();
}

// The record tells a stand-in that clicks for the player which buttons take a click, as the
// panel greys them: "Auslegen" with a selection that melds, "Fertig" without one.
TEST_F(RommeFlow, TheButtonsThatTakeAClickFollowTheSelection) {
  start(false, 3);
  block().minmeld = 40;
  fill(1, "7c 8c 9c Tc Jc Jd Jh Js Kc 2d 5d");
  fill(2, "3c 3d 4h");
  fill(3, "Kh 6s 6h");
  turnof(1, "6d 2c 4c", "4s Qc");
  ASSERT_TRUE(waitfor(1, 78));
  pick(pile, count(pile));
  ASSERT_TRUE(waitfor(1, 79));
  const auto& enabled = central::gamehooks(central::gidromme).buttonenabled;
  ASSERT_TRUE(enabled);
  struct Case {
    const char* selection;
    bool meld, finish;
  };
  for (const Case& c : {Case{"", false, true}, Case{"2d 5d", false, true}, Case{"Jd Jh Js", false, true},
                        Case{"7c 8c 9c Tc Jc Qc", true, false}}) {
    select(1, c.selection);
    frame();
    EXPECT_EQ(enabled(79), c.meld) << c.selection;
    EXPECT_EQ(enabled(0), c.finish) << c.selection;
  }
}

TEST_F(RommeFlow, LayingOutEveryCardOrKeepingOnlyTheTakenCardIsRefused) {
  struct Case {
    const char* what;
    int decks;
    const char* hand;
    const char* pile;
    const char* meld;
    bool takencopy;  // the meld holds the copy taken from the pile
    bool laid;
  } const cases[] = {
      {"every card laid out", 1, "7c 8c", "9c", "7c 8c 9c", true, false},
      {"only the taken card kept", 1, "7c 8c 9c", "Kd", "7c 8c 9c", false, false},
      {"the other copy of the taken card kept", 2, "Kc Ks Kd", "Kd", "Kc Ks Kd", true, true},
      {"the taken copy kept, the other laid out", 2, "Kc Ks Kd", "Kd", "Kc Ks Kd", false, false},
      {"another card kept", 1, "7c 8c Kd", "9c", "7c 8c 9c", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    start(false, 3);
    block().decks = c.decks;
    fill(1, c.hand);
    fill(2, "3c 3d 4h");
    fill(3, "Kh 6s 6h");
    turnof(1, "6h 6d 2c", c.pile);
    ASSERT_TRUE(waitfor(1, 78));
    pick(pile, 1);
    ASSERT_TRUE(waitfor(1, 79));
    // The selection by slots: the taken copy is the slot with the taken card's id.
    typen::THand sel = cards(c.meld);
    for (int k = 1; k <= sel.anz; ++k)
      for (int i = 1; i <= count(1); ++i) {
        const typen::TCardSlot& s = glu::stacks()[1].slot[i];
        const bool taken = romme::cardid(1, i) == block().takenid;
        if (s.card.sameas(sel.k[k]) && (!s.card.sameas(block().taken) || taken == c.takencopy)) sel.k[k].tag = uint16_t(i);
      }
    cg().postmove(central::mtselection, 0, 0, &sel, false);
    press(79);
    ASSERT_TRUE(waitfor(1, 79));
    EXPECT_EQ(count(table), c.laid ? 3 : 0);
    // The card kept may be discarded.
    if (c.laid) {
      EXPECT_TRUE(romme::canplaycard(1));
    }
  }
}

TEST_F(RommeFlow, GoingOutInTheTurnOfTheFirstMeldsIsAWholeHand) {
  start(false, 3);
  block().pluspoints = 0;
  fill(1, "7c 8c 9c Tc Jc Qc 2h 2d 2s 5h 5d 5s Kd");
  fill(2, "3c 3d 4h");
  fill(3, "Ah Kh 6s");
  turnof(1, "6h 6d Kc", "4s");
  ASSERT_TRUE(waitfor(1, 78));
  pick(talon, count(talon));
  ASSERT_TRUE(waitfor(1, 79));
  EXPECT_EQ(block().drawnsize, 14);
  for (const char* meld : {"7c 8c 9c Tc Jc Qc Kc", "2h 2d 2s", "5h 5d 5s"}) {
    select(1, meld);
    press(79);
    ASSERT_TRUE(waitfor(1, 79)) << meld;
  }
  EXPECT_EQ(count(1), 1);
  select(1, "Kd");
  press(0);
  ASSERT_TRUE(drive([] { return gs().phase == central::kPhaseGameOver; })) << state();
  EXPECT_EQ(gs().gamecount, 1);
  // Penalty points doubled: 5 + 5 + 5 and 15 + 10 + 5.
  EXPECT_EQ(cg().lookup201(1, 1), 0);
  EXPECT_EQ(cg().lookup201(1, 2), -30);
  EXPECT_EQ(cg().lookup201(1, 3), -60);
  EXPECT_TRUE(romme::showhandopen(2));
  EXPECT_FALSE(romme::showhandopen(1));
}

TEST_F(RommeFlow, GinRummyOfferPassesAndTheThirdTurnDraws) {
  start(true, 2);
  fill(1, "Ac 2c 3c 4d 5d 6d 7h 8h 9h Kc");
  fill(2, "As 2s 3s 4h 5h 6h 7s 8s 9s Ks");
  turnof(1, "Qh Qd Qs Qc Jh Jd Js Jc Th Td Tc Ts", "5c");
  ASSERT_TRUE(waitfor(1, 77));
  press(43);
  ASSERT_TRUE(waitfor(2, 77));
  press(43);
  ASSERT_TRUE(waitfor(1, 78));
  EXPECT_EQ(block().draws, 2);
  EXPECT_EQ(gs().pickpile1, talon);
  pick(talon, count(talon));
  ASSERT_TRUE(waitfor(1, 71));
  EXPECT_EQ(count(1), 11);

  // Taking the up card is no pass; the first discard ends the offer.
  start(true, 2);
  fill(1, "Ac 2c 3c 4d 5d 6d 7h 8h 9h Kc");
  fill(2, "As 2s 3s 4h 5h 6h 7s 8s 9s Ks");
  turnof(1, "Qh Qd Qs Qc Jh Jd Js Jc Th Td Tc Ts", "5c");
  ASSERT_TRUE(waitfor(1, 77));
  press(78);
  ASSERT_TRUE(waitfor(1, 70));
  EXPECT_EQ(block().draws, 0);
  discard(1, "Kc");
  ASSERT_TRUE(waitfor(2, 78));
  EXPECT_EQ(block().draws, 2);
}

TEST_F(RommeFlow, OklahomaUpCardSetsTheKnockLimit) {
  for (const auto& [up, limit] : {std::pair{"Ah", 1}, std::pair{"Kh", 10}, std::pair{"7d", 7}}) {
    SCOPED_TRACE(up);
    start(true, 2);
    block().oklahoma = 1;
    fill(romme::talon, std::string("Qh Qd ") + up);
    gs().phase = 3;
    gs().substep = 0;
    ASSERT_TRUE(drive([] { return gs().phase == central::kPhasePlay; }));
    EXPECT_EQ(block().knocklimit, limit);
  }
}

TEST_F(RommeFlow, GinRummyKnockLimitAndTheDiscardAfterAKnock) {
  start(true, 2);
  block().draws = 2;
  // Melds A-2-3 of clubs and 4-5-6 of diamonds; the rest 7h 8h 9d Kc Qs: 11 cards after the
  // draw of the queen. Discarding the king leaves 7 + 8 + 9 + 10 = 34: no knock.
  fill(1, "Ac 2c 3c 4d 5d 6d 7h 8h 9d Kc");
  fill(2, "As 2s 3s 4h 5h 6h 7s 8s 9s Ks");
  turnof(1, "Qh Qd Qs Jh Jd Js Th Td Tc Ts 2h", "5c");
  pick(talon, count(talon));
  ASSERT_TRUE(waitfor(1, 71));
  EXPECT_FALSE(romme::canknock());
  press(71);
  ASSERT_TRUE(waitfor(1, 71));
  EXPECT_EQ(block().knocked, 0);

  // 7h 8h 9h a run; the two of hearts is left once the king goes: 2, over a limit of 1.
  start(true, 2);
  block().draws = 2;
  fill(1, "Ac 2c 3c 4d 5d 6d 7h 8h 9h Kc");
  fill(2, "As 2s 3s 4h 5h 6h 7s 8s 9s Ks");
  turnof(1, "Qh Qd Jh Jd Js Th Td Tc Ts Qc 2h", "5c");
  pick(talon, count(talon));
  ASSERT_TRUE(waitfor(1, 71));
  block().knocklimit = 1;
  EXPECT_FALSE(romme::canknock());
  block().knocklimit = 2;
  EXPECT_TRUE(romme::canknock());
  press(71);
  ASSERT_TRUE(waitfor(1, 80));
  EXPECT_EQ(block().knocked, 1);
  EXPECT_EQ(block().knocker, 1);
  // Only the king may go: every other discard leaves more than 2.
  for (int i = 1; i <= count(1); ++i)
    EXPECT_EQ(romme::canplaycard(i), glu::stacks()[1].slot[i].card.sameas(card("Kc"))) << i;
  discard(1, "9h");
  ASSERT_TRUE(waitfor(1, 80));
  discard(1, "Kc");
  ASSERT_TRUE(waitfor(1, 125));
  EXPECT_EQ(count(1), 10);
}

// The knock played out: the knocker lays out and ends, the other seat lays out and lays off,
// and the hand is scored.
class GinKnock : public RommeFlow {
 protected:
  void knockwith(const std::string& knocker, const std::string& other, const std::string& draw) {
    start(true, 2);
    block().draws = 2;
    fill(1, knocker);
    fill(2, other);
    turnof(1, "Th Td Tc Ts 9s 8s " + draw, "5c");
    pick(talon, count(talon));
    ASSERT_TRUE(waitfor(1, 71));
    press(71);
    ASSERT_TRUE(waitfor(1, 80));
  }
  void layout(int seat, const std::string& meld) {
    select(seat, meld);
    press(79);
    ASSERT_TRUE(waitfor(seat, 125)) << meld;
  }
  bool over() { return drive([] { return gs().phase == central::kPhaseGameOver; }); }
};

TEST_F(GinKnock, EqualDeadwoodIsAnUndercut) {
  knockwith("Ac 2c 3c 4d 5d 6d 7h 8h 9h 4s", "As 2s 3s Jc Jd Js Kh Kd Ks 4c", "Qh");
  discard(1, "Qh");
  ASSERT_TRUE(waitfor(1, 125));
  layout(1, "Ac 2c 3c");
  layout(1, "4d 5d 6d");
  layout(1, "7h 8h 9h");
  press(0);
  ASSERT_TRUE(waitfor(2, 125));
  layout(2, "As 2s 3s");
  layout(2, "Jc Jd Js");
  layout(2, "Kh Kd Ks");
  press(0);
  ASSERT_TRUE(over()) << state();
  EXPECT_EQ(cg().lookup201(1, 1), 0);
  EXPECT_EQ(cg().lookup201(1, 2), 25);
}

TEST_F(GinKnock, AfterAGinTheOtherSeatLaysOffOnlyWhenTheOptionSaysSo) {
  for (const bool afterGin : {false, true}) {
    SCOPED_TRACE(afterGin);
    knockwith("Ac 2c 3c 4d 5d 6d 7h 8h 9h Th", "As 2s 3s Qc Qd Qs Kh Kd Ks Jh", "Kc");
    block().layoffgin = afterGin ? 1 : 0;
    discard(1, "Kc");
    ASSERT_TRUE(waitfor(1, 125));
    layout(1, "Ac 2c 3c");
    layout(1, "4d 5d 6d");
    layout(1, "7h 8h 9h Th");
    EXPECT_EQ(count(1), 0);
    press(0);
    ASSERT_TRUE(waitfor(2, 125));
    layout(2, "As 2s 3s");
    layout(2, "Qc Qd Qs");
    layout(2, "Kh Kd Ks");
    select(2, "Jh");
    pick(table, meldslot(3));
    ASSERT_TRUE(waitfor(2, 125));
    EXPECT_EQ(count(2), afterGin ? 0 : 1);
    press(0);
    ASSERT_TRUE(over()) << state();
    // The difference plus the gin bonus; with every card laid off the deadwood is equal and
    // the other seat wins the undercut bonus.
    EXPECT_EQ(cg().lookup201(1, 1), afterGin ? 0 : 10 + 25);
    EXPECT_EQ(cg().lookup201(1, 2), afterGin ? 25 : 0);
  }
}

// "Neu beginnen" after a knock: the seat's melds, and the cards it laid onto the knocker's
// melds, come back into its hand; the knocker's melds stay as laid and take lay-offs again.
TEST_F(GinKnock, TakingTheLayOutBackReturnsMeldsAndLayOffs) {
  const auto meld = [](int m) {
    typen::THand h;
    central::k12().meldtohand(m, h);
    return show(h);
  };
  const auto sorted = [](std::string text) {
    typen::THand h = cards(text);
    std::sort(&h.k[1], &h.k[h.anz + 1], [](typen::TCard a, typen::TCard b) { return a.cell() < b.cell(); });
    return show(h);
  };
  const auto hand = [&](int seat) {
    typen::THand h;
    for (int i = 1; i <= count(seat); ++i) skat_1::handaddk(h, glu::stacks()[seat].slot[i].card);
    return sorted(show(h));
  };
  knockwith("Ac 2c 3c 4d 5d 6d 7h 8h 9h 4s", "As 2s 3s Jc Jd Js Kh Kd 4c Th", "Qh");
  discard(1, "Qh");
  ASSERT_TRUE(waitfor(1, 125));
  EXPECT_FALSE(romme::cantakeback()) << "nothing laid out yet";
  press(83);
  ASSERT_TRUE(waitfor(1, 125));
  EXPECT_EQ(count(1), 10);

  // The knocker takes two melds back and lays out again.
  layout(1, "Ac 2c 3c");
  layout(1, "4d 5d 6d");
  EXPECT_TRUE(romme::cantakeback());
  press(83);
  ASSERT_TRUE(waitfor(1, 125));
  EXPECT_EQ(count(table), 0);
  EXPECT_EQ(central::k12().meldcount(1), 0);
  EXPECT_EQ(hand(1), sorted("Ac 2c 3c 4d 5d 6d 7h 8h 9h 4s"));
  layout(1, "Ac 2c 3c");
  layout(1, "4d 5d 6d");
  layout(1, "7h 8h 9h");
  press(0);

  // The other seat lays out, lays off onto two of the knocker's melds, and takes it all back.
  ASSERT_TRUE(waitfor(2, 125));
  layout(2, "As 2s 3s");
  select(2, "Th");
  pick(table, meldslot(3));
  ASSERT_TRUE(waitfor(2, 125));
  select(2, "4c");
  pick(table, meldslot(1));
  ASSERT_TRUE(waitfor(2, 125));
  ASSERT_EQ(count(2), 5);
  EXPECT_EQ(show(block().ginlaid), "Th 4c") << "only cards laid onto the knocker's melds";
  press(83);
  ASSERT_TRUE(waitfor(2, 125));
  EXPECT_EQ(hand(2), sorted("As 2s 3s Jc Jd Js Kh Kd 4c Th"));
  EXPECT_EQ(block().ginlaid.anz, 0);
  EXPECT_EQ(count(table), 9);
  EXPECT_EQ(meld(1), "Ac 2c 3c");
  EXPECT_EQ(meld(2), "4d 5d 6d");
  EXPECT_EQ(meld(3), "7h 8h 9h");
  for (int i = 1; i <= count(table); ++i) EXPECT_NE(glu::stacks()[table].slot[i].pos.meldid, 0) << i;

  // The table still takes a lay-off; the hand is scored from what is left.
  select(2, "Th");
  pick(table, meldslot(3));
  ASSERT_TRUE(waitfor(2, 125));
  EXPECT_EQ(meld(3), "7h 8h 9h Th");
  press(0);
  ASSERT_TRUE(over()) << state();
  // 4 against 1 + 2 + 3 + 10 + 10 + 10 + 10 + 10 + 4.
  EXPECT_EQ(cg().lookup201(1, 1), 60 - 4);
  EXPECT_EQ(cg().lookup201(1, 2), 0);
}

// A joker that comes back from a meld looks like the joker just taken from the pile: the seat
// lays the one the rules name as taken off and may discard the other, going out.
TEST_F(RommeFlow, AJokerBackFromAMeldBesideTheTakenJokerMayGo) {
  start(false, 3);
  laymeld(1, "7h 8h *1");
  laymeld(1, "Jc Qc Kc");
  laymeld(1, "2d 3d 4d");
  ASSERT_NO_FATAL_FAILURE(takefrompile("9h 5d", "*1"));
  select(1, "9h");
  pick(table, meldslot(1));
  ASSERT_TRUE(waitfor(1, 79));
  select(1, "5d");
  pick(table, meldslot(3));
  ASSERT_TRUE(waitfor(1, 79));
  ASSERT_EQ(held(1), "*1 *1");
  int taken = 0;
  for (int i = 1; i <= count(1); ++i) taken = romme::cardid(1, i) == block().takenid ? i : taken;
  ASSERT_GT(taken, 0);
  typen::THand sel;
  typen::TCard joker = card("*1");
  joker.tag = uint16_t(taken);
  skat_1::handaddk(sel, joker);
  cg().postmove(central::mtselection, 0, 0, &sel, false);
  pick(table, meldslot(2));
  ASSERT_TRUE(waitfor(1, 79));
  ASSERT_EQ(count(1), 1);
  EXPECT_TRUE(romme::canplaycard(1));
  press(0);
  ASSERT_TRUE(waitfor(1, 80));
  play(1, 1);
  ASSERT_TRUE(drive([] { return gs().phase == central::kPhaseGameOver; })) << state();
  EXPECT_EQ(count(1), 0);
}

// A Rommé hand that nobody can finish ends at the next turn and scores nobody: every seat
// holds one or two cards and no card off the table fits a meld.
TEST_F(RommeFlow, AHandNobodyCanFinishEndsWithNoScore) {
  struct Case {
    const char* name;
    const char* meld;   // seat 1's (seats 2 and 3 hold four sevens and four kings)
    const char* hand2;
    const char* talon;
    bool ends;
  };
  const Case cases[] = {
      {"closed groups", "Jc Js Jh Jd", "8d 2h", "3c 4d", true},
      {"a card fits a group", "Jc Js Jh", "8d 2h", "3c Jd", false},
      {"a joker fits a run", "9h Th Jh", "8d 2h", "3c *1", false},
      {"a seat holds three cards", "Jc Js Jh Jd", "8d 2h 5c", "3c 4d", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    start(false, 3);
    block().pluspoints = 0;
    laymeld(1, c.meld);
    laymeld(2, "7c 7s 7h 7d");
    laymeld(3, "Kc Ks Kh Kd");
    fill(1, "9c");
    fill(2, c.hand2);
    fill(3, "Qd 5s");
    turnof(1, c.talon, "6h");
    EXPECT_EQ(romme::deadhand(), c.ends);
    if (!c.ends) {
      EXPECT_TRUE(waitfor(1, 78));
      continue;
    }
    ASSERT_TRUE(drive([] { return gs().phase == central::kPhaseGameOver; })) << state();
    EXPECT_EQ(gs().gamecount, 1);
    for (int s = 1; s <= 3; ++s) EXPECT_EQ(cg().lookup201(1, s), 0) << s;
    EXPECT_EQ(count(talon), 2) << "nobody drew";
  }
}

TEST_F(RommeFlow, GinRummyEndsForWantOfCardsWithNoScore) {
  start(true, 2);
  block().draws = 2;
  fill(1, "Ac 3c 5c 7d 9d Jd Kh 2h 4h 6h");
  fill(2, "As 3s 5s 7c 9c Jc Kd 2d 4d 6d");
  turnof(1, "Qh Qd Qs Tc", "5h");
  ASSERT_TRUE(plain(20, [] { return gs().phase == central::kPhaseGameOver; })) << state();
  ASSERT_EQ(gs().phase, 5) << state();
  EXPECT_EQ(count(talon), 2);
  EXPECT_EQ(gs().gamecount, 1);
  EXPECT_EQ(cg().lookup201(1, 1), 0);
  EXPECT_EQ(cg().lookup201(1, 2), 0);
}

}  // namespace
}  // namespace rommetest
