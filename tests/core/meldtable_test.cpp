// The meld table: its two sides of meld ids, reading and writing the table stack, lay-off
// computation with the joker exchange, and the prepared lay-off.
#include <gtest/gtest.h>

#include "tests/core/meldfixture.h"
#include "games/canasta/canastablock.h"
#include "games/romme/rommeblock.h"
#include "platform/sys/errors.h"
#include "tests/support/world.h"

namespace {

using namespace meldtest;

using MeldTable = Melds;

// An empty side answers meldcount with the id just before its first meld: 0 for ids from 1, 20 for
// ids from 21. The cards stay on the stack; their slots lose id and place.
TEST_F(MeldTable, ClearLeavesBothSidesEmptyAndTheStackWithoutMeldFields) {
  laymeld(1, 1, "5h 6h 7h");
  laymeld(21, 2, "Jc Js Jd");
  k12().layoffpending = 1;
  k12().clear();
  EXPECT_EQ(k12().meldcount(1), 0);
  EXPECT_EQ(k12().meldcount(2), 20);
  EXPECT_EQ(k12().layoffpending, 0);
  EXPECT_EQ(k12().melds[1].anz, 0);
  for (int i = 1; i <= 6; ++i) {
    EXPECT_EQ(glu::stacks()[12].slot[i].pos.meldid, 0);
    EXPECT_EQ(glu::stacks()[12].slot[i].pos.meldplace, 0);
  }
}

TEST_F(MeldTable, NewMeldGoesToTheSideOfTheSeatsTeam) {
  // Seats 1 and 3 play together.
  central::gamerecord(cg().gameid).sameteam = [](int a, int b) { return a % 2 == b % 2; };
  // Seat 3 lands on the low side because the hook pairs it with seat 1, while seats 2 and 4 share
  // the ids from 21. Each side numbers its melds on its own, so the calls can alternate without
  // leaving gaps.
  EXPECT_EQ(k12().newmeld(3, 4), 1);
  EXPECT_EQ(k12().newmeld(2, 3), 21);
  EXPECT_EQ(k12().newmeld(1, 3), 2);
  EXPECT_EQ(k12().newmeld(4, 5), 22);
  EXPECT_EQ(k12().melds[1].owner, 3);
  EXPECT_EQ(k12().melds[1].anz, 4);
  EXPECT_EQ(k12().melds[22].owner, 4);
  // The answer is the last id used on the seat's side, not a number of melds: two melds on the far
  // side give 22.
  EXPECT_EQ(k12().meldcount(3), 2);
  EXPECT_EQ(k12().meldcount(4), 22);
}

TEST_F(MeldTable, NewMeldRefusesWhenASideIsFull) {
  for (int i = 1; i <= 20; ++i) ASSERT_EQ(k12().newmeld(1, 3), i);
  // A full side answers 0, which is no meld id, files a report and leaves the count at 20.
  EXPECT_EQ(k12().newmeld(1, 3), 0);
  EXPECT_NE(lastreport().find("k12.newmeld"), std::string::npos);
  EXPECT_EQ(k12().count1, 20);

  // The far side holds 40 melds, ids 21 to 60. With both sides full, seat 3 is refused whichever
  // side it would belong to.
  for (int i = 1; i <= 40; ++i) ASSERT_EQ(k12().newmeld(2, 3), 20 + i);
  EXPECT_EQ(k12().newmeld(3, 3), 0);
  EXPECT_EQ(k12().count2, 40);
}

TEST_F(MeldTable, RemovingTheOnlyCardOfAMeldRenumbersTheLaterMelds) {
  laymeld(1, 1, "5h 6h 7h");
  laymeld(2, 1, "Qc");
  laymeld(3, 1, "Kc Ks Kd");
  laymeld(21, 2, "Jc Js Jd");

  // Taking its last card dissolves meld 2, so the kings move down from id 3 to id 2 and count1
  // falls from 3 to 2. The far side keeps its numbering.
  k12().removemeldcard(2, 1);
  EXPECT_EQ(k12().count1, 2);
  EXPECT_EQ(k12().melds[2].anz, 3);
  EXPECT_EQ(k12().melds[3].anz, 0);
  EXPECT_EQ(k12().count2, 1);

  // Only the table has been renumbered so far; writetostack carries the new ids into the slots.
  // The cards have not moved: Qc still lies in slot 4, so the kings in slots 5 to 7 become places
  // 1 to 3.
  k12().writetostack();
  for (int slot = 5; slot <= 7; ++slot) {
    EXPECT_EQ(glu::stacks()[12].slot[slot].pos.meldid, 2) << slot;
    EXPECT_EQ(glu::stacks()[12].slot[slot].pos.meldplace, slot - 4) << slot;
  }
  EXPECT_EQ(meld(2), "Kc Ks Kd");
}

TEST_F(MeldTable, RemovingACardFromALongerMeldMovesThePlacesBehindIt) {
  laymeld(21, 3, "5h 6h 7h 8h");
  k12().removemeldcard(21, 1);
  // 5h still lies in slot 1 but belongs to no meld, so slots 2 to 4 now carry places 1 to 3.
  k12().writetostack();
  EXPECT_EQ(k12().count2, 1);
  EXPECT_EQ(meld(21), "6h 7h 8h");
  EXPECT_EQ(glu::stacks()[12].slot[2].pos.meldplace, 1);
  EXPECT_EQ(glu::stacks()[12].slot[4].pos.meldplace, 3);
}

// A card taken back from a meld in the middle of the table: the table closes up behind it,
// the cards of the later meld keep their own cards, the card lands on top of the hand as it
// lay; a slot off the table is a range error.
TEST_F(MeldTable, ACardTakenBackClosesTheTableAndTheLaterMeldsFollow) {
  laymeld(1, 1, "5h 6h 7h");
  laymeld(21, 2, "Jc Js Jd");
  sethand(1, "2c 3c");
  // The tag 9 differs from what a fresh card or the hand would give, which shows that the card
  // moves over with its tag intact.
  glu::stacks()[12].slot[2].card.tag = 9;
  // The card leaves the meld first and the stack second. tabletohand then shifts the slots behind
  // it and the table's references to them, so both melds read correctly even before writetostack.
  k12().removemeldcard(1, 2);
  typen::TCardSlot& back = k12().tabletohand(2, glu::stacks()[1]);
  EXPECT_EQ(&back, &glu::stacks()[1].slot[3]);
  EXPECT_TRUE(back.card.exactly(TCard{C("6h").rank, C("6h").suit, 9}));
  EXPECT_EQ(glu::stacks()[1].anz, 3);
  EXPECT_EQ(glu::stacks()[12].anz, 5);
  // The jacks move from slots 4 to 6 down to 3 to 5, and the vacated top slot is blanked.
  EXPECT_EQ(glu::stacks()[12].slot[6].card.rank, 0);
  EXPECT_EQ(meld(1), "5h 7h");
  EXPECT_EQ(meld(21), "Jc Js Jd");
  k12().writetostack();
  EXPECT_EQ(glu::stacks()[12].slot[3].pos.meldid, 21);
  EXPECT_EQ(glu::stacks()[12].slot[3].pos.meldplace, 1);

  // Valid slots run from 1 to the stack's count, now 5, so 0 and 6 are the nearest misses. A
  // refused call leaves the table as it was.
  EXPECT_THROW(k12().tabletohand(0, glu::stacks()[1]), sys::RangeError);
  EXPECT_THROW(k12().tabletohand(6, glu::stacks()[1]), sys::RangeError);
  EXPECT_EQ(glu::stacks()[12].anz, 5);
}

TEST_F(MeldTable, ReadFromStackSkipsFieldsOutOfRangeAndKeepsWhatItHad) {
  laymeld(1, 1, "5h 6h 7h");
  typen::TSpieler& t = glu::stacks()[12];
  t.slot[4].card = C("Kc");
  // The highest meld id is 60, so this slot fails on its id and the next one, with a valid id, on
  // its place. Both are passed over and meld 1 is still read whole.
  t.slot[4].pos.meldid = 61;
  t.slot[4].pos.meldplace = 1;
  t.slot[5].card = C("Ks");
  t.slot[5].pos.meldid = 2;
  t.slot[5].pos.meldplace = 61;
  t.anz = 5;
  k12().readfromstack();
  EXPECT_EQ(k12().melds[2].anz, 0);
  EXPECT_EQ(meld(1), "5h 6h 7h");
}

TEST_F(MeldTable, MeldsOfSeatAndTeam) {
  laymeld(1, 1, "5h 6h 7h");
  laymeld(2, 3, "8c 8s 8d");
  laymeld(21, 2, "Jc Js Jd");
  laymeld(22, 4, "Qc Qs Qd");
  laymeld(23, 2, "Kc Ks Kd");
  // These calls answer with a hand in which each card's tag is a meld id, so the tags are what is
  // compared.
  const auto ids = [](const THand& h) {
    std::string s;
    for (int i = 1; i <= h.anz; ++i) s += std::to_string(h.k[i].tag) + " ";
    return s;
  };
  THand h;
  k12().meldsofseat(1, h);
  // Seat 1 gets meld 2 although seat 3 owns it, whereas seat 2 gets just the far-side melds it
  // owns, without seat 4's 22.
  EXPECT_EQ(ids(h), "1 2 ");
  k12().meldsofseat(2, h);
  EXPECT_EQ(ids(h), "21 23 ");

  // In a team game the team table of the game's block decides: seats 1 and 3 against 2 and 4.
  cg().gameid = central::gidcanasta;
  central::gamerecord(central::gidcanasta).teammode = [] { return true; };
  auto& team = central::cgblock<central::TCanastaBlock>().team;
  team[1] = team[3] = 1;
  team[2] = team[4] = 2;
  k12().meldsofteam(4, h);
  EXPECT_EQ(ids(h), "21 22 23 ");
  k12().meldsofteam(3, h);
  EXPECT_EQ(ids(h), "1 2 ");
}

TEST_F(MeldTable, MeldCardsOfSeatInGinRummyAddTheLaidCards) {
  laymeld(1, 1, "5h 6h 7h");
  laymeld(2, 1, "8c 8s 8d");
  // The laid card is present from the start, so the first result shows that it counts only once
  // ginrummy is set.
  central::cgblock<central::TRommeBlock>().ginlaid = hand("9h");
  THand h;
  k12().meldcardsofseat(1, h);
  EXPECT_EQ(show(h), "5h 6h 7h 8c 8s 8d");
  central::cgblock<central::TRommeBlock>().ginrummy = 1;
  k12().meldcardsofseat(1, h);
  EXPECT_EQ(show(h), "5h 6h 7h 8c 8s 8d 9h");
}

// --- lay-off computation --------------------------------------------------------------------

TEST_F(MeldTable, TwoSelectedJokersGiveAnEmptyLayoff) {
  laymeld(1, 1, "5h 6h 7h");
  THand out = hand("Kc");
  // The output starts with a king to show that a refusal empties it instead of leaving old cards
  // behind.
  k12().legenanhand(hand("X1#1 X2#2"), 1, out, 0);
  EXPECT_EQ(out.anz, 0);
}

TEST_F(MeldTable, ACardTakesTheJokersPlaceWithTag444) {
  laymeld(1, 1, "5h Xc 7h");
  THand out;
  k12().legenanhand(hand("6h#4"), 1, out, 2);
  // Cards already in the meld come out with tag 0. The new card loses its hand tag 4 for 444, the
  // mark of an exchange, and jokerslotof answers the place where the joker lay.
  EXPECT_EQ(show(out, true), "5h#0 6h#444 7h#0");
  EXPECT_EQ(k12().jokerslotof(1, out), 2);
}

TEST_F(MeldTable, LayoffCasesOfRummy) {
  struct Case {
    const char* meld;
    const char* sel;
    int clicked;
    const char* result;  // "" = not possible
  };
  // Tags in the results tell the selected cards from the meld's own, and one card that does not
  // fit voids the whole selection. The closed end follows from rummymeld: a joker behind Q K A
  // would make a run from 12 to 15, past the ace's 14, while one in front gives 11 to 14.
  const Case cases[] = {
      // Equal points at both ends: at the back.
      {"7c 7s 7h", "7d#1", 0, "7c#0 7s#0 7h#0 7d#1"},
      {"5h 6h 7h", "4h#2", 0, "4h#2 5h#0 6h#0 7h#0"},
      {"5h 6h 7h", "9h#1 8h#2", 0, "5h#0 6h#0 7h#0 8h#2 9h#1"},
      // A joker bridges the gap to a card that fits nowhere alone.
      {"5h 6h 7h", "9h#1 Xc#2", 0, "5h#0 6h#0 7h#0 Xc#2 9h#1"},
      {"5h 6h 7h", "3h#1 Xc#2", 0, "3h#1 Xc#2 5h#0 6h#0 7h#0"},
      // A lone joker goes to the end nearer the click.
      {"4h 5h 6h", "Xc#3", 3, "4h#0 5h#0 6h#0 Xc#3"},
      {"4h 5h 6h", "Xc#3", 1, "Xc#3 4h#0 5h#0 6h#0"},
      // ... and to the other end when that one is closed.
      {"Qh Kh Ah", "Xc#3", 3, "Xc#3 Qh#0 Kh#0 Ah#0"},
      // A set of four takes no further joker.
      {"7c 7s 7h 7d", "Xc#1", 0, ""},
      {"5h 6h 7h", "Kc#1", 0, ""},
      {"5h 6h 7h", "8h#1 Kc#2", 0, ""},
      // With a joker in the meld a selected joker is laid like any other card.
      {"5h Xc 7h", "Xd#1", 0, "5h#0 Xc#0 7h#0 Xd#1"},
  };
  for (const Case& c : cases) {
    testsupport::clearmeldtable();
    // laymeld adds on top of the stack, so cards left from the previous case would be read into
    // this one's meld.
    glu::stacks()[12] = typen::TSpieler{};
    playrummy();
    laymeld(1, 1, c.meld);
    THand out;
    k12().legenanhand(hand(c.sel), 1, out, c.clicked);
    EXPECT_EQ(show(out, true), c.result) << c.meld << " + " << c.sel;
  }
}

TEST_F(MeldTable, SpareJokerOnALargeSetOnlyWithTheJokerRule) {
  laymeld(1, 1, "7c 7s 7h 7d");
  // The replaced rule accepts any three or more cards, so the first refusal comes from the lay-off
  // itself and not from the rules' test.
  central::gamerecord(central::gidromme).canmeld = [](const THand& h) { return h.anz >= 3; };
  THand out;
  k12().legenanhand(hand("Xc#1"), 1, out, 0);
  EXPECT_EQ(out.anz, 0);
  central::cgblock<central::TRommeBlock>().jokerrule = 1;
  k12().legenanhand(hand("Xc#1"), 1, out, 0);
  EXPECT_EQ(show(out), "Xc 7c 7s 7h 7d");
}

TEST_F(MeldTable, CanastaLayoffPutsWildCardsFirst) {
  playcanasta();
  laymeld(1, 1, "8c 8s 8d");
  THand out;
  k12().calegenanhand(hand("8h#1 2c#2"), 1, out);
  // The wild 2c goes to the front and the natural 8h to the back, each keeping its hand tag. A
  // card of another rank or meld id 0 gives an empty result.
  EXPECT_EQ(show(out, true), "2c#2 8c#0 8s#0 8d#0 8h#1");
  k12().calegenanhand(hand("9h#1"), 1, out);
  EXPECT_EQ(out.anz, 0);
  k12().calegenanhand(hand("8h#1"), 0, out);
  EXPECT_EQ(out.anz, 0);
}

TEST_F(MeldTable, WhoMayLayOffWhere) {
  struct Case {
    const char* what;
    int game;
    bool gin, others, leaves;
    int seat, meld;
    bool allowed;
  };
  // Meld 1 belongs to seat 1, melds 21 and 23 to seat 2, meld 22 to seat 4 (seat 2's
  // partner in Canasta).
  const Case cases[] = {
      {"own meld", central::gidromme, false, false, true, 2, 21, true},
      {"another's meld", central::gidromme, false, false, true, 2, 1, false},
      {"another's meld, allowed by the rules", central::gidromme, false, true, true, 2, 1, true},
      {"no card left to discard", central::gidromme, false, false, false, 2, 21, false},
      {"no card left to discard, Gin Rummy", central::gidromme, true, false, false, 2, 21, true},
      {"seat without melds", central::gidromme, false, true, true, 3, 1, false},
      {"seat without melds, Gin Rummy", central::gidromme, true, true, true, 3, 1, true},
      {"partner's meld", central::gidcanasta, false, false, true, 2, 22, true},
      {"opponent's meld", central::gidcanasta, false, false, true, 2, 1, false},
      {"the cards do not fit", central::gidromme, false, false, true, 2, 23, false},
  };
  for (const Case& c : cases) {
    testsupport::clearmeldtable();
    glu::stacks()[12] = typen::TSpieler{};
    playrummy();
    if (c.game == central::gidcanasta) playcanasta();
    central::TGameHooks& l = central::gamerecord(c.game);
    if (c.game == central::gidcanasta) l.sameteam = [](int a, int b) { return a % 2 == b % 2; };
    // Both hooks refer to the case itself, an element of cases, which lives until the test ends.
    l.layoffonothers = [&c] { return c.others; };
    l.leavesdiscard = [&c](const THand&, const THand&) { return c.leaves; };
    central::cgblock<central::TRommeBlock>().ginrummy = c.gin;
    // canlayoff takes no seat and judges the one on turn, so this must be set before the call.
    cg().gs.akspieler = c.seat;
    // The 8d is the second card of the hand and so gets tag 2, matching the selection below. It
    // completes the sets of eights but not the jacks of meld 23.
    sethand(c.seat, "Qh 8d 9c");
    laymeld(1, 1, "8c 8s 8h");
    laymeld(21, 2, "8c 8s 8h");
    laymeld(22, 4, "8c 8s 8h");
    laymeld(23, 2, "Jc Js Jh");
    EXPECT_EQ(k12().canlayoff(hand("8d#2"), c.meld), c.allowed) << c.what;
  }
  EXPECT_FALSE(k12().canlayoff(THand{}, 21));
}

// --- prepared lay-off ---------------------------------------------------------------------

TEST_F(MeldTable, CommitGivesTheCardsOnTopTheirPlacesAndMovesTheOldCards) {
  laymeld(21, 2, "5h 6h 7h");
  laymeld(22, 3, "Jc Js Jd");
  // 4h goes to the front, 8h to the back; both already lie on top of the stack.
  const THand sel = hand("4h#1 8h#2");
  // Three hands describe the lay-off: the selection with its hand tags, the finished meld, and the
  // placed cards, whose tags are their places in that meld, here 1 and 5.
  THand newh;
  k12().legenanhand(sel, 21, newh, 0);
  ASSERT_EQ(show(newh, true), "4h#1 5h#0 6h#0 7h#0 8h#2");
  const THand placed = hand("4h#1 8h#5");
  k12().preparelayoff(sel, placed, 8, false, 1, 2, 21, newh);
  EXPECT_EQ(k12().layoffpending, 1);
  EXPECT_EQ(k12().pendmeld, 21);
  // The old cards are kept with their new places as tags: 4h in front pushes them from 1, 2, 3 to
  // 2, 3, 4.
  EXPECT_EQ(show(k12().work[central::workoldmeld], true), "5h#2 6h#3 7h#4");

  // The commit expects the laid cards as the topmost slots in selection order, so they are put
  // there between preparing and committing.
  typen::TSpieler& t = glu::stacks()[12];
  t.slot[7].card = C("4h");
  t.slot[8].card = C("8h");
  t.anz = 8;
  // A leftover offset on an old card shows that the commit also resets its motion.
  t.slot[3].motion.offset[2] = 12;
  k12().commitlayoff();
  EXPECT_EQ(k12().layoffpending, 0);
  EXPECT_EQ(k12().melds[21].anz, 5);
  EXPECT_EQ(t.slot[3].motion.offset[2], 0);
  EXPECT_EQ(meld(21), "4h 5h 6h 7h 8h");
  EXPECT_EQ(meld(22), "Jc Js Jd");
  // The stack alone gives the same table.
  testsupport::clearmeldtable();
  // The count is set before reading, as laymeld does. Slots 7 and 8 must now carry places 1 and 5,
  // or the order would come out differently.
  k12().count2 = 2;
  k12().readfromstack();
  EXPECT_EQ(meld(21), "4h 5h 6h 7h 8h");
}

TEST_F(MeldTable, ASavedTableComesBackFromTheGameStateImage) {
  laymeld(1, 1, "5h 6h 7h");
  laymeld(21, 2, "Jc Js Jd");
  cg().gs.meld = k12();
  k12().clear();
  // The cast restricts the assignment to the saved image part of the table. clear has also wiped
  // the slots' meld fields, so writetostack must follow to put ids and places back on the cards.
  static_cast<central::TMeldImage&>(k12()) = cg().gs.meld;
  k12().writetostack();
  EXPECT_EQ(k12().meldcount(2), 21);
  EXPECT_EQ(glu::stacks()[12].slot[5].pos.meldid, 21);
  EXPECT_EQ(meld(21), "Jc Js Jd");
}

}  // namespace
