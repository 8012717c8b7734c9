// A game of Old Maid saved in the middle of the drawing and loaded into a fresh program goes
// on as the game that was never saved; a damaged block is refused and changes nothing.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/controller.h"
#include "core/gamehooks.h"
#include "core/glu.h"
#include "core/gsimage.h"
#include "core/gtool.h"
#include "core/instantmotions.h"
#include "core/outside.h"
#include "core/savegame.h"
#include "games/oldmaid/oldmaid.h"
#include "games/oldmaid/oldmaid_hooks.h"
#include "platform/sys/binio.h"
#include "tests/games/gametest.h"
#include "tests/support/tempdir.h"
#include "tests/support/world.h"

namespace {

using central::cg;

// The random generators are pinned by each test.
class OldMaidSaved : public gametest::Game {
 protected:
  OldMaidSaved()
      : gametest::Game({.registergame = oldmaid::registergame,
                        .seed = 0,
                        .corerules = true,
                        .framelimit = 40000,
                        .stopatgameover = true}) {}
  // Sets the rules in the block before newgame starts the match. They are the values the loading
  // test later expects back from the file.
  void newmatch() {
    central::TOldmaidBlock& b = oldmaid::block();
    b.seats = 5;
    b.colourpairs = 1;
    b.oldmaidcard = 2;
    b.seatchoice = 1;
    cg().newgame(central::gidoldmaid, false);
    cg().setmenubutton(1);
    // Comes after newgame, because a new game makes seat 1 the human's again.
    for (int s = 1; s <= 6; ++s) cg().seat[s].kind = 1;
  }
  // The end of the game: the loser, its card, the scores and every pair pile's cards.
  static std::string end() {
    // At the end of a game the seat on turn is the loser.
    std::string s = std::to_string(cg().gs.akspieler);
    for (int seat = 1; seat <= 5; ++seat) {
      s += " " + std::to_string(cg().gs.score[seat]) + ":";
      const typen::TSpieler& pile = glu::stacks()[oldmaid::pairpile(seat)];
      // Slots count from 1. A card is written as one number, so suit 2 with rank 12 gives 2 * 16 +
      // 12 = 44. The order within a pile counts too, so two runs match only if the pairs were laid
      // in the same order.
      for (int i = 1; i <= pile.anz; ++i) s += std::to_string(pile.slot[i].card.suit * 16 + pile.slot[i].card.rank) + ",";
    }
    return s;
  }
  // The middle of the drawing: a seat has drawn eight times.
  static bool middle() {
    int laid = 0;
    for (int seat = 1; seat <= 5; ++seat) laid += glu::stacks()[oldmaid::pairpile(seat)].anz;
    // Thirty cards laid are fifteen pairs over the five piles. The pending value 2 means a
    // question is waiting for its answer, so the save falls inside a turn.
    return !oldmaid::block().firstdiscard && laid >= 30 && cg().gs.pending == 2;
  }

  testsupport::TempDir dir;
};

// Plays one match to its end twice from the same point: first straight on for the reference, then
// from the file after fresh().
TEST_F(OldMaidSaved, AGameLoadedInTheMiddleEndsAsTheUnsavedOne) {
  gtool::gamerandom().pin(4711);
  gtool::cosmeticrandom().pin(815);
  newmatch();
  ASSERT_TRUE(drive(middle));
  // A game already over would make the comparison below pass without any play after the load.
  ASSERT_NE(cg().gs.phase, 5);
  const std::string path = dir.file("match");
  ASSERT_FALSE(cg().savegame(path, "match", true));
  // Copied before finish() draws further numbers. The loaded game needs the generators and the
  // clock as they stood at the save, or its play could part from the reference.
  const gtool::TRandom game = gtool::gamerandom(), cosmetic = gtool::cosmeticrandom();
  const uint64_t at = clock;
  ASSERT_TRUE(finish());
  ASSERT_EQ(cg().gs.phase, 5);
  const std::string reference = end();

  fresh();
  gtool::gamerandom() = game;
  gtool::cosmeticrandom() = cosmetic;
  clock = at;
  cg().gameid = central::gidoldmaid;
  ASSERT_TRUE(cg().loadgame(path));
  cg().restoreview();
  // The same kind of seats as in the reference run, so finish() needs no human's answer.
  for (int s = 1; s <= 6; ++s) cg().seat[s].kind = 1;
  EXPECT_EQ(oldmaid::block().seats, 5);
  EXPECT_EQ(oldmaid::block().oldmaidcard, 2);
  EXPECT_EQ(oldmaid::block().seatchoice, 1);
  ASSERT_TRUE(finish());
  ASSERT_EQ(cg().gs.phase, 5);
  EXPECT_EQ(end(), reference);
}

TEST_F(OldMaidSaved, ABlockOutOfItsRangesIsRefusedAndChangesNothing) {
  gtool::gamerandom().pin(3);
  newmatch();
  ASSERT_TRUE(drive(middle));
  sys::ByteWriter w(central::gsbytes);
  central::writegamestate(w, 0, cg().gs, central::gidoldmaid);
  central::TGameState loaded;
  // The undamaged state must load first, so that each refusal below can be put down to its one
  // changed field.
  ASSERT_TRUE(central::readgamestate(sys::ByteReader(w.data()), 0, loaded, central::gidoldmaid));
  EXPECT_EQ(central::gameblock<central::TOldmaidBlock>(loaded).pair.anz, oldmaid::block().pair.anz);
  EXPECT_EQ(central::gameblock<central::TOldmaidBlock>(loaded).turnstep, oldmaid::block().turnstep);

  struct Case {
    const char* what;
    std::function<void(central::TOldmaidBlock&)> damage;
  };
  // Each case spoils a single field; the odd card, for example, is accepted as 2 above and refused
  // as 3.
  const Case cases[] = {
      {"seven seats", [](central::TOldmaidBlock& b) { b.seats = 7; }},
      {"a third odd card", [](central::TOldmaidBlock& b) { b.oldmaidcard = 3; }},
      {"a turn step past the end", [](central::TOldmaidBlock& b) { b.turnstep = 9; }},
      {"a larger deck", [](central::TOldmaidBlock& b) { b.decksize = 54; }},
  };
  for (const Case& c : cases) {
    central::TOldmaidBlock saved = oldmaid::block();
    c.damage(oldmaid::block());
    sys::ByteWriter bad(central::gsbytes);
    central::writegamestate(bad, 0, cg().gs, central::gidoldmaid);
    // The live block is put back once the damaged image is written, so the damage of one case does
    // not reach the next.
    oldmaid::block() = saved;
    // A mark in the target: a reader that stored fields before it met the bad one could overwrite
    // it.
    central::gameblock<central::TOldmaidBlock>(loaded).nopair = 3;
    EXPECT_FALSE(central::readgamestate(sys::ByteReader(bad.data()), 0, loaded, central::gidoldmaid)) << c.what;
    EXPECT_EQ(central::gameblock<central::TOldmaidBlock>(loaded).nopair, 3) << c.what;
  }
}

}  // namespace
