// The lay-off move: selected hand cards join a meld on the table, a card that takes a
// joker's place sends the joker back to the hand.
#include <gtest/gtest.h>

#include "core/glu.h"
#include "tests/core/instantdriver.h"
#include "tests/core/meldfixture.h"

namespace {

using namespace meldtest;

using Layoff = Melds;

typen::TMoveEntry entry(int k) { return glu::movequeue()[k]; }

TEST_F(Layoff, RefusedLayoffsReportAndMoveNothing) {
  struct Case {
    int game;
    const char* sel;
    int slot;
    const char* report;
  };
  const Case cases[] = {
      {central::gidromme, "", 2, "ERROR at amtAnlegen(1->12.2): cg.gs.bl.selhand.anz=0"},
      {central::gidromme, "Kc#1", 2, "ERROR at amtAnlegen(1->12.2): isset(newh)=false"},
      {central::gidromme, "8h#2", 4, "ERROR at amtAnlegen(1->12.4): isset(newh)=false"},  // no meld there
      {central::gidcanasta, "Kc#1", 3, "ERROR at amtAnlegen(1->12.3): ismeldung(newh)=false"},
      {central::gidromme, "8h#4", 2, "ERROR at amtAnlegen(1->12.2): selhand slot 4"},
      {central::gidskat, "8h#2", 2, "ERROR at amtAnlegen(1->12.2): no meld game 1"},
  };
  for (const Case& c : cases) {
    coretest::Core::resetall();
    playrummy();
    if (c.game == central::gidcanasta) playcanasta();
    cg().gameid = uint8_t(c.game);
    laymeld(1, 1, "5h 6h 7h");
    glu::stacks()[12].slot[4].card = C("9c");
    glu::stacks()[12].anz = 4;
    sethand(1, "Kc 8h 9d");
    cg().gs.bl.selhand = hand(c.sel);

    glu::amove_layoff(1, 12, c.slot);
    EXPECT_EQ(lastreport(), c.report);
    EXPECT_EQ(glu::movecount(), 0) << c.report;
    EXPECT_EQ(k12().layoffpending, 0) << c.report;
    EXPECT_EQ(cg().gs.animwait, 0) << c.report;
    EXPECT_EQ(stackcards(1), "Kc 8h 9d");
    EXPECT_EQ(meld(1), "5h 6h 7h");
  }
}

TEST_F(Layoff, ACardThatTakesTheJokersPlaceSendsTheJokerToHandSlotOne) {
  laymeld(1, 1, "5h Xc 7h");
  sethand(1, "Ks 6h 9c");
  cg().gs.bl.selhand = hand("6h#2");

  glu::amove(1, 0, 12, 0, glu::amtAnlegen, 1, 2);

  // The 6 flies into the joker's slot, the joker to the front of the hand, the rest of the
  // hand moves up behind it.
  ASSERT_EQ(glu::movecount(), 4);
  const typen::TMoveEntry expected[] = {{2, 1, 2, 12, 2}, {3, 12, 2, -1, 1}, {1, 1, 1, -1, 2}, {1, 1, 3, -1, 3}};
  for (int k = 1; k <= 4; ++k) {
    const typen::TMoveEntry& e = expected[k - 1];
    EXPECT_EQ(entry(k).type, e.type) << k;
    EXPECT_EQ(entry(k).src, e.src) << k;
    EXPECT_EQ(entry(k).srcidx, e.srcidx) << k;
    EXPECT_EQ(entry(k).dst, e.dst) << k;
    EXPECT_EQ(entry(k).dstidx, e.dstidx) << k;
  }
  EXPECT_EQ(glu::startstacks()[1].anz, 3);
  EXPECT_EQ(cardtest::name(glu::startstacks()[1].slot[1].card), "Xc");
  EXPECT_EQ(cardtest::name(glu::startstacks()[1].slot[2].card), "Ks");
  EXPECT_EQ(cg().gs.watchsrc, 1);
  EXPECT_EQ(cg().gs.watchidx, 3);
  EXPECT_EQ(cg().gs.animwait, 3);

  EXPECT_EQ(k12().layoffpending, 1);
  EXPECT_EQ(k12().jokerswap, 1);
  EXPECT_EQ(k12().jokerplace, 2);
  EXPECT_EQ(k12().jokerslot, 2);
  EXPECT_EQ(show(k12().work[central::worknewmeld], true), "5h#0 6h#444 7h#0");
  EXPECT_EQ(typen::TCard::ofcell(uint32_t(k12().jokercard)).tag, central::layofftagjoker);

  // The table view: the 6 lies in the joker's slot, the joker in the hand; the lay-off ends.
  glu::stacks()[12].slot[2].card = C("6h");
  k12().commitlayoff();
  EXPECT_EQ(meld(1), "5h 6h 7h");
  EXPECT_EQ(k12().melds[1].anz, 3);
  EXPECT_EQ(glu::stacks()[12].slot[2].pos.meldplace, 2);
}

TEST_F(Layoff, AJokerExchangeWithAFurtherCardKeepsTheOthersOnTop) {
  laymeld(1, 1, "5h Xc 7h");
  sethand(1, "4h 6h Kc");
  cg().gs.bl.selhand = hand("4h#1 6h#2");

  glu::amove_layoff(1, 12, 3);
  EXPECT_EQ(show(k12().work[central::worknewmeld], true), "4h#1 5h#0 6h#444 7h#0");
  EXPECT_EQ(k12().jokerplace, 3);
  EXPECT_EQ(k12().jokerslot, 2);
  ASSERT_EQ(glu::movecount(), 4);
  EXPECT_EQ(entry(1).dstidx, 4);   // the 4 onto the top of the table
  EXPECT_EQ(entry(2).dstidx, 2);   // the 6 into the joker's slot
  EXPECT_EQ(entry(3).dst, -1);     // the joker to the front of the hand
  EXPECT_EQ(entry(4).srcidx, 3);   // the king behind it
  EXPECT_EQ(entry(4).dstidx, 2);
  EXPECT_EQ(glu::startstacks()[1].anz, 2);

  typen::TSpieler& t = glu::stacks()[12];
  t.slot[2].card = C("6h");
  t.slot[4].card = C("4h");
  t.anz = 4;
  k12().commitlayoff();
  EXPECT_EQ(meld(1), "4h 5h 6h 7h");
}

TEST_F(Layoff, SelectedCardsJoinTheMeldAndTheHandClosesUp) {
  struct Case {
    const char* what;
    int game;
    int meldid, seat;
    const char* meld;
    const char* hand;
    const char* sel;
    const char* meldafter;
    const char* handafter;
  };
  const Case cases[] = {
      {"Rommé, both ends", central::gidromme, 1, 1, "5h 6h 7h", "8h 4h Ks", "8h#1 4h#2", "4h 5h 6h 7h 8h", "Ks"},
      {"Rommé, one card from a computer's hand", central::gidromme, 21, 2, "5h 6h 7h", "Qc 8h Ks", "8h#2",
       "5h 6h 7h 8h", "Qc Ks"},
      {"Canasta, a wild card first", central::gidcanasta, 21, 2, "5h 5s 5d", "5c 2c Kd", "5c#1 2c#2",
       "2c 5h 5s 5d 5c", "Kd"},
  };
  for (const Case& c : cases) {
    coretest::Core::resetall();
    playrummy();
    if (c.game == central::gidcanasta) playcanasta();
    laymeld(c.meldid, c.seat, c.meld);
    sethand(c.seat, c.hand);
    cg().gs.bl.selhand = hand(c.sel);

    glu::amove_layoff(c.seat, 12, 1);
    // The first card's slot on the table shows it while it flies there.
    EXPECT_EQ(cardtest::name(glu::stacks()[12].slot[4].card), cardtest::name(hand(c.sel).k[1])) << c.what;
    EXPECT_EQ(glu::stacks()[12].slot[4].pos.meldid, c.meldid) << c.what;

    coretest::runmotions();
    EXPECT_EQ(cg().gs.animwait, 0) << c.what;
    k12().commitlayoff();
    EXPECT_EQ(meld(c.meldid), c.meldafter) << c.what;
    EXPECT_EQ(stackcards(c.seat), c.handafter) << c.what;
    EXPECT_EQ(k12().layoffpending, 0) << c.what;
  }
}

}  // namespace
