// Schwimmen's block in saved games: a match saved in the middle of a game and loaded into a
// fresh program ends as the match that was never saved; a block with one value out of range
// is refused whole and changes nothing.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/gsimage.h"
#include "core/savegame.h"
#include "platform/sys/binio.h"
#include "tests/games/schwimmen/schwimmentest.h"
#include "tests/support/savedrun.h"
#include "tests/support/tempdir.h"

namespace {

using namespace schwimmentest;

// Runs a four-game match of five computer seats twice, once straight through and once broken off
// in game 2, reloaded and finished, then compares the scores as one string. The second test works
// on the game state directly: it writes the block with one field spoiled at a time and expects the
// read to fail without touching its target. Both go through the live block that schwimmen::block()
// returns, so copies are taken before it is reset or altered.
constexpr int kGames = 4;

class SchwimmenSaved : public Game {
 protected:
  void newgame(bool next) {
    // Options are written only for the first game; later games run on what the block already
    // holds, after a reload too.
    if (!next) {
      central::TSchwimmenOptions o;
      o.players = 5;
      o.firstdealer = 3;
      schwimmen::block().options = o;
    }
    cg().newgame(central::gidschwimmen, next);
    cg().setmenubutton(1);
    for (int s = 1; s <= 5; ++s) {
      cg().seat[s].kind = 1;
      // Seats 1 to 5 get strengths 2, 3, 1, 2, 3, so the match mixes all three levels.
      cg().gs.seatopt[s][central::optstrength] = 1 + s % 3;
    }
  }
  // With dealt set, game `from` is already under way and is only played to its end; the games
  // after it are dealt here.
  void playgames(int from, bool dealt) {
    for (int game = from; game <= kGames; ++game) {
      if (!dealt || game > from) newgame(game > 1);
      ASSERT_TRUE(drive([] { return over(); })) << "game " << game;
    }
  }
  static std::string end() {
    std::string s = scores(5);
    for (int game = 1; game <= kGames; ++game)
      for (int seat = 1; seat <= 5; ++seat) s += " " + std::to_string(cg().lookup201(game, seat));
    return s;
  }
  // The fixture object itself lives on, so dir and the file saved in it outlast the reset.
  void fresh() {
    TearDown();
    SetUp();
  }
  testsupport::TempDir dir;
};

TEST_F(SchwimmenSaved, AMatchSavedMidGameEndsAsTheUnsavedOne) {
  playgames(1, false);
  const std::string reference = end();

  fresh();
  newgame(false);
  ASSERT_TRUE(drive([] { return over(); }));
  newgame(true);
  // The middle of game 2: a few turns played, a question open.
  int turns = 0;
  // Question holds one value at a time, so the run stops at a turn question that follows the third
  // sighting of qMiddle.
  ASSERT_TRUE(drive([&turns] {
    if (asks(schwimmen::qMiddle)) ++turns;
    return turns >= 3 && asksturn();
  }));
  // A copy, not a reference: fresh() resets the world before the comparison.
  const central::TSchwimmenBlock saved = schwimmen::block();
  ASSERT_TRUE(testsupport::reloadfresh(central::gidschwimmen, dir.file("match"), clock, [this] { fresh(); }));
  EXPECT_EQ(schwimmen::block().passcount, saved.passcount);
  EXPECT_EQ(schwimmen::block().question, saved.question);
  EXPECT_EQ(schwimmen::block().options.players, 5);
  for (int seat = 1; seat <= 5; ++seat) EXPECT_EQ(schwimmen::block().decisions[size_t(seat)].keys, saved.decisions[size_t(seat)].keys);
  // playgames(2, true) skips newgame for game 2, so the seats are set here, with the same formula
  // as there.
  for (int s = 1; s <= 5; ++s) {
    cg().seat[s].kind = 1;
    cg().gs.seatopt[s][central::optstrength] = 1 + s % 3;
  }
  playgames(2, true);
  EXPECT_EQ(end(), reference);
}

TEST_F(SchwimmenSaved, ABlockWithOneValueOutOfRangeIsRefusedWhole) {
  newgame(false);
  ASSERT_TRUE(drive([] { return asksturn(); }));
  struct Damage {
    const char* name;
    std::function<void(central::TSchwimmenBlock&)> apply;
  };
  const Damage damages[] = {
      {"seven players", [](central::TSchwimmenBlock& b) { b.options.players = 7; }},
      {"passes beyond the seats", [](central::TSchwimmenBlock& b) { b.passcount = 7; }},
      {"a knock count past the round", [](central::TSchwimmenBlock& b) { b.knockcount = 6; }},
      {"a question of another game", [](central::TSchwimmenBlock& b) { b.question = 99; }},
      {"a decision of a fourth kind", [](central::TSchwimmenBlock& b) { b.decisions[4].kind = 3; }},
      {"a card of rank 9", [](central::TSchwimmenBlock& b) { b.decisions[2].given = typen::TCard{9, 1, 0}; }},
  };
  const central::TSchwimmenBlock good = schwimmen::block();
  for (const Damage& d : damages) {
    // Starting from the good block each time keeps the damages from adding up.
    schwimmen::block() = good;
    d.apply(schwimmen::block());
    sys::ByteWriter bad(central::gsbytes);
    central::writegamestate(bad, 0, cg().gs, central::gidschwimmen);
    central::TGameState loaded;
    // The 3 is a marker: it must still stand after the refused read.
    central::gameblock<central::TSchwimmenBlock>(loaded).passcount = 3;
    EXPECT_FALSE(central::readgamestate(sys::ByteReader(bad.data()), 0, loaded, central::gidschwimmen)) << d.name;
    EXPECT_EQ(central::gameblock<central::TSchwimmenBlock>(loaded).passcount, 3) << d.name;
  }
  // The undamaged block reads back.
  schwimmen::block() = good;
  // The same write and read must succeed here, which ties the refusals above to the damaged
  // values.
  sys::ByteWriter w(central::gsbytes);
  central::writegamestate(w, 0, cg().gs, central::gidschwimmen);
  central::TGameState loaded;
  ASSERT_TRUE(central::readgamestate(sys::ByteReader(w.data()), 0, loaded, central::gidschwimmen));
  const central::TSchwimmenBlock& b = central::gameblock<central::TSchwimmenBlock>(loaded);
  EXPECT_EQ(b.options.players, good.options.players);
  EXPECT_EQ(b.question, good.question);
  EXPECT_EQ(b.answerdue, good.answerdue);
}

}  // namespace
