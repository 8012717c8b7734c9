// The Canasta block in saved games: a block in the middle of a turn reads back to the same
// image; a damaged one is refused whole and leaves the running block as it was.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/gsimage.h"
#include "platform/sys/binio.h"
#include "tests/games/canasta/canastatest.h"

namespace {

using canasta::block;
using canastatest::hand;
using canastatest::Table;
using central::cg;

class Saved : public Table {
 protected:
  static std::string image(const central::TGameState& g) {
    sys::ByteWriter w(central::gsblockbytes);
    canasta::writeblock(w, g);
    return w.data();
  }
  // A block in the middle of a turn: options off their presets, plans, a history.
  static void midturn() {
    central::TCanastaBlock& b = block();
    b.packs = 3;
    b.teamplay = 1;
    b.team[3] = 1;
    b.team[4] = 2;
    b.wildcanastas = 1;
    b.jokervalue = 30;
    b.startcards = 12;
    b.selhand = hand("Kc#3 Kh#5 2c#7");
    b.outseat = 3;
    b.firstmeld[2] = 1;
    sethand(2, "Kc Kh Ks Xc 7d 8d 9s Jd 4c 5h");
    setpile("7c 5s Kd");
    canasta::maxpointsplan(2, b.maxplan);
    b.aiplan = b.maxplan;
    canasta::planlayoff(b.aiplan, hand("Qc#4"), 22, 0);
    b.planactive = 1;
    b.planstep = 2;
    b.history[1] = {21, 3};
    b.historycount = 1;
    b.kartenzwang = cardtest::C("Kd#11");
    b.pileway = 3;
    b.drawsource = 13;
    b.pairplanpoints = -1;
  }
};

TEST_F(Saved, TheBlockRoundTrips) {
  midturn();
  ASSERT_EQ(block().maxplan.count, 1);
  const std::string once = image(cg().gs);
  auto g = std::make_unique<central::TGameState>();
  ASSERT_TRUE(canasta::readblock(sys::ByteReader(once), *g));
  EXPECT_EQ(image(*g), once);
  const central::TCanastaBlock& b = central::gameblock<central::TCanastaBlock>(*g);
  EXPECT_EQ(b.jokervalue, 30);
  EXPECT_EQ(b.aiplan.count, 2);
  EXPECT_EQ(b.aiplan.entry[1].cards.k[4].tag, canasta::plantagforced);
  EXPECT_EQ(b.aiplan.entry[2].target, 22);
  EXPECT_EQ(b.history[1].meld, 21);
  EXPECT_EQ(canastatest::show(b.selhand), "Kc Kh 2c");
}

TEST_F(Saved, ADamagedBlockIsRefusedWhole) {
  midturn();
  const std::string good = image(cg().gs);
  auto g = std::make_unique<central::TGameState>();
  central::gameblock<central::TCanastaBlock>(*g).jokervalue = 77;
  const std::string before = image(*g);
  const auto refused = [&](const std::string& bytes, const char* what) {
    EXPECT_FALSE(canasta::readblock(sys::ByteReader(bytes), *g)) << what;
    EXPECT_EQ(image(*g), before) << what;
  };
  std::string bad = good;
  bad[20] = 9;  // the packs
  refused(bad, "four packs");
  // A plan whose count says more than its entries hold, and a seat's team beyond it.
  central::TCanastaBlock copy = block();
  copy.maxplan.count = 0;
  {
    auto h = std::make_unique<central::TGameState>();
    central::gameblock<central::TCanastaBlock>(*h) = copy;
    refused(image(*h), "an entry past the plan's count");
  }
  copy = block();
  copy.team[2] = 5;
  {
    auto h = std::make_unique<central::TGameState>();
    central::gameblock<central::TCanastaBlock>(*h) = copy;
    refused(image(*h), "a side numbered above its seat");
  }
  copy = block();
  copy.kartenzwang.rank = 15;
  {
    auto h = std::make_unique<central::TGameState>();
    central::gameblock<central::TCanastaBlock>(*h) = copy;
    refused(image(*h), "a card beyond the joker");
  }
}

}  // namespace
