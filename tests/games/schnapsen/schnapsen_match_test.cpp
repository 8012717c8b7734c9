// Whole deals of Schnapsen and Sechsundsechzig played by a script: every card point ends in
// the piles, a saved deal goes on as the unsaved one, and a damaged block is refused whole.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "core/gsimage.h"
#include "core/savegame.h"
#include "games/schnapsen/schnapsen_save.h"
#include "platform/sys/binio.h"
#include "platform/sys/files.h"
#include "tests/games/schnapsen/schnapsentest.h"
#include "tests/support/tempdir.h"

namespace {

using namespace schnapsentest;
using schnapsen::block;

class SchnapsenMatch : public Game {
 protected:
  // The script: in every third deal the seat on turn closes the talon once four talon cards
  // are left; otherwise it exchanges when it can, and plays its first card allowed.
  void answer() {
    const int seat = cg().gs.akspieler;
    const int deal = cg().gs.gamecount;
    if (schnapsen::mayclose() && deal % 3 == 2 && glu::stacks()[schnapsen::talon].anz <= 4) {
      cg().postmove(central::mtbutton, 0, schnapsen::aClose, nullptr, false);
      return;
    }
    if (schnapsen::mayexchange() && deal % 2 == 1) {
      cg().postmove(central::mtbutton, 0, schnapsen::aExchange, nullptr, false);
      return;
    }
    const typen::TSpieler& hand = glu::stacks()[seat];
    for (int i = 1; i <= hand.anz; ++i)
      if (schnapsen::canplaycard(hand.slot[i].card)) {
        cg().postmove(central::mtcard, seat, i, nullptr, false);
        return;
      }
    ADD_FAILURE() << "no card allowed for seat " << seat;
  }
  static int cardsout() {
    int n = 0;
    for (int s : {1, 2, schnapsen::talon, schnapsen::tablepile, schnapsen::trumpstack, schnapsen::pile(1),
                  schnapsen::pile(2)})
      n += glu::stacks()[s].anz;
    return n;
  }
  // Plays the running deal to its end, `limit` answers at most; false when it stalls.
  bool playdeal(int limit = 100) {
    for (int k = 0; k < limit; ++k) {
      if (!drive([] { return asking() || cg().gs.phase == schnapsen::phOver; })) {
        ADD_FAILURE() << "stalls: phase " << int(cg().gs.phase) << " sub " << cg().gs.substep << " counter "
                      << block().counter << " card " << block().cardstep << " pending " << int(cg().gs.pending)
                      << " anim " << int(cg().gs.animwait) << " seat " << cg().gs.akspieler << " "
                      << lastreport();
        return false;
      }
      if (cg().gs.phase == schnapsen::phOver) return true;
      EXPECT_EQ(cardsout(), schnapsen::decksize());
      answer();
      frame();
    }
    return false;
  }
  static std::string outcome() {
    std::string s = std::to_string(cg().gs.gamecount);
    for (int seat = 1; seat <= 2; ++seat)
      s += " " + std::to_string(cg().gs.score[seat]) + "/" + std::to_string(block().bummerl[seat - 1]) + "/" +
           std::to_string(schnapsen::pilepoints(schnapsen::pile(seat)));
    return s + " " + cg().historytext(cg().gs.gamecount);
  }
};

class SchnapsenMatchVariant : public SchnapsenMatch, public ::testing::WithParamInterface<int> {};

TEST_P(SchnapsenMatchVariant, EveryDealPlayedToItsLastTrickLeavesAllCardPointsInThePiles) {
  int lasttricks = 0, closings = 0;
  for (int deal = 0; deal < 24 && cg().gs.matchover == 0; ++deal) {
    cg().newgame(deal == 0 ? GetParam() : central::gidschnapsen, deal > 0);
    // The result of the deal before paused the table, as the result dialog does.
    cg().setmenubutton(1);
    ASSERT_TRUE(playdeal()) << "deal " << deal;
    closings += block().closed;
    if (block().lasttrickwinner != 0) {
      ++lasttricks;
      // A closed talon keeps its cards; an open one was drawn to the end.
      EXPECT_EQ(schnapsen::pilepoints(schnapsen::pile(1)) + schnapsen::pilepoints(schnapsen::pile(2)) +
                    schnapsen::pilepoints(schnapsen::talon),
                120)
          << "deal " << deal;
      if (!block().closed) {
        EXPECT_EQ(glu::stacks()[schnapsen::talon].anz, 0) << "deal " << deal;
      }
      EXPECT_EQ(glu::stacks()[1].anz + glu::stacks()[2].anz, 0);
    }
    EXPECT_EQ(cg().gs.gamecount, deal + 1);
    EXPECT_GE(cg().gs.score[1], 0);
    EXPECT_GE(cg().gs.score[2], 0);
  }
  EXPECT_GT(lasttricks, 0);
  EXPECT_GT(closings, 0);
  EXPECT_EQ(block().sechsundsechzig != 0, GetParam() == central::gid66);
}

INSTANTIATE_TEST_SUITE_P(Variants, SchnapsenMatchVariant, ::testing::Values(central::gidschnapsen, central::gid66));

TEST_F(SchnapsenMatch, ASavedDealGoesOnAsTheUnsavedOne) {
  testsupport::TempDir dir;
  const std::string path = dir.file("deal");
  cg().newgame(central::gid66, false);
  // Into the deal: three answers.
  for (int k = 0; k < 3; ++k) {
    ASSERT_TRUE(drive(asking));
    answer();
    frame();
  }
  ASSERT_TRUE(drive(asking));
  ASSERT_FALSE(cg().savegame(path, "deal", true));
  const gtool::TRandom random = gtool::gamerandom();
  const uint64_t at = clock;
  ASSERT_TRUE(playdeal());
  const std::string reference = outcome();

  // Another deal runs when the save is loaded.
  cg().newgame(central::gidschnapsen, true);
  cg().setmenubutton(1);
  ASSERT_TRUE(drive(asking));
  gtool::gamerandom() = random;
  clock = at;
  ASSERT_TRUE(cg().loadgame(path)) << lastreport();
  cg().restoreview();
  EXPECT_EQ(block().sechsundsechzig, 1);
  ASSERT_TRUE(playdeal());
  EXPECT_EQ(outcome(), reference);
}

TEST_F(SchnapsenMatch, ADamagedBlockIsRefusedWholeAndTheRunningDealStays) {
  testsupport::TempDir dir;
  const std::string path = dir.file("damaged");
  cg().newgame(central::gidschnapsen, false);
  ASSERT_TRUE(drive(asking));
  ASSERT_FALSE(cg().savegame(path, "damaged", true));
  const std::string good = *sys::read_file(path + ".snp");
  const size_t at = central::saveoff::gs + central::gsblockoffset;
  struct Case {
    const char* what;
    size_t offset;
    uint8_t value;
  };
  // The Bummerl target (1..200) opens the block; the trump suit (0..4) lies after the round's
  // first fields.
  const Case cases[] = {{"Bummerl target 0", 0, 0}, {"trump suit 9", 4 + 4 + 1 + 1 + 8 + 8 + 8 + 4 + 8 + 4 + 4 + 1, 9}};
  const int trump = block().trump;
  const int bummerl = block().options.bummerltarget;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string bytes = good;
    for (size_t i = 0; i < 4; ++i) bytes[at + c.offset + i] = char(i == 0 ? c.value : 0);
    ASSERT_TRUE(sys::write_file_atomic(path + ".snp", bytes));
    EXPECT_FALSE(cg().loadgame(path));
    EXPECT_EQ(block().trump, trump);
    EXPECT_EQ(block().options.bummerltarget, bummerl);
  }
  // The image of a fresh block reads back as written.
  sys::ByteWriter w(central::gsblockbytes);
  schnapsen::writeblock(w, cg().gs);
  central::TGameState copy;
  ASSERT_TRUE(schnapsen::readblock(sys::ByteReader(w.data()), copy));
  EXPECT_EQ(central::gameblock<central::TSchnapsenBlock>(copy).trump, trump);
}

}  // namespace
