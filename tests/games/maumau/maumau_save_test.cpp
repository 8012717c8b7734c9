// A Mau Mau game saved mid-way and loaded into a fresh program plays on to the same end; a
// damaged block is refused whole.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/gsimage.h"
#include "core/savegame.h"
#include "games/maumau/maumau_save.h"
#include "platform/sys/binio.h"
#include "tests/games/maumau/maumautest.h"
#include "tests/support/savedrun.h"
#include "tests/support/tempdir.h"

namespace maumautest {
namespace {

// Plays a two-game match twice from the same seeds, once straight through and once cut by a save
// and reload during the second game, and expects the same game count and scores. The fixture holds
// the steps both runs share: a fresh world, then the seeds, then the options, then the games. The
// block test needs no table and works on the written bytes alone.
class MaumauSaved : public Game {
 protected:
  void newgame(bool next) {
    cg().newgame(central::gidmaumau, next);
    cg().setmenubutton(1);
    for (int s = 1; s <= 4; ++s) computer(s, 2);
  }
  static std::string end() {
    std::string s = std::to_string(gs().gamecount);
    for (int seat = 1; seat <= 4; ++seat) s += " " + std::to_string(gs().score[seat]);
    return s;
  }
  void seed() {
    gtool::gamerandom().pin(4711);
    gtool::cosmeticrandom().pin(815);
  }
  void fresh() {
    Game::SetUp();
    glu::playercount() = 4;
  }
  testsupport::TempDir dir;
};

TEST_F(MaumauSaved, ALoadedGameEndsAsTheUnsavedOne) {
  fresh();
  seed();
  glu::playercount() = 4;
  block().rebuild = 1;
  block().handsize = 7;
  newgame(false);
  ASSERT_TRUE(drive([] { return gs().phase == central::kPhaseGameOver; }));
  newgame(true);
  ASSERT_TRUE(drive([] { return gs().phase == central::kPhaseGameOver; }));
  // Taken as a string before fresh() resets the world for the second run.
  const std::string reference = end();

  fresh();
  seed();
  clock = 1000000;
  block().rebuild = 1;
  block().handsize = 7;
  newgame(false);
  ASSERT_TRUE(drive([] { return gs().phase == central::kPhaseGameOver; }));
  newgame(true);
  // Stops in the second game, at least six turns in, while a seat is being asked a question.
  ASSERT_TRUE(drive([] { return block().turns >= 6 && gs().pending == 2; }));
  // A copy, not a reference: the reload runs fresh() and refills the live block.
  const central::TMaumauBlock saved = block();
  ASSERT_TRUE(testsupport::reloadfresh(central::gidmaumau, dir.file("maumau"), clock, [this] { fresh(); }));
  cg().setmenubutton(1);
  EXPECT_EQ(block().turns, saved.turns);
  EXPECT_EQ(block().roles, saved.roles);
  // Only the seat kind is set again; the strength is not.
  for (int s = 1; s <= 4; ++s) cg().seat[s].kind = 1;
  ASSERT_TRUE(drive([] { return gs().phase == central::kPhaseGameOver; }));
  EXPECT_EQ(end(), reference);
}

// Every field out of its range refuses the whole block; a written block reads back alike.
TEST(MaumauBlock, ADamagedBlockIsRefusedWhole) {
  auto g = std::make_unique<central::TGameState>();
  central::TMaumauBlock& b = central::gameblock<central::TMaumauBlock>(*g);
  b.roles = {3, 8, 2, 1, 5};
  b.penalty = 3;
  // A negative value shows that the sign survives writing and reading.
  b.heldpenalty = -31;
  b.saidmau[4] = 1;
  sys::ByteWriter w(central::gsblockbytes);
  maumau::writeblock(w, *g);
  const std::string good = w.data();
  auto back = std::make_unique<central::TGameState>();
  ASSERT_TRUE(maumau::readblock(sys::ByteReader(good), *back));
  EXPECT_EQ(central::gameblock<central::TMaumauBlock>(*back).roles, b.roles);
  EXPECT_EQ(central::gameblock<central::TMaumauBlock>(*back).heldpenalty, -31);
  struct Case {
    const char* what;
    size_t at;
    char value;
  };
  // Each row holds a byte offset and a value outside that field's range, such as suit 5 where
  // suits run from 1 to 4. The offsets follow writeblock's layout, so moving or widening a field
  // shifts them.
  const Case cases[] = {
      {"pending rank 14", 0, 14}, {"wish suit 5", 2, 5}, {"direction 3", 6, 3}, {"role rank 14", 22, 14},
      {"three sets", 42, 3},      {"said flag 2", 72, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string bytes = good;
    bytes[c.at] = c.value;
    auto into = std::make_unique<central::TGameState>();
    // The good bytes carry penalty 3, so 77 survives only if readblock stores nothing before
    // refusing.
    central::gameblock<central::TMaumauBlock>(*into).penalty = 77;
    EXPECT_FALSE(maumau::readblock(sys::ByteReader(bytes), *into));
    EXPECT_EQ(central::gameblock<central::TMaumauBlock>(*into).penalty, 77) << "nothing taken";
  }
}

}  // namespace
}  // namespace maumautest
