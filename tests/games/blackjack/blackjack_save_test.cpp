// A game of Blackjack saved with no card hidden and loaded into a fresh program goes on as
// the game that was never saved; a hidden card is dealt anew on loading; a damaged block is
// refused and changes nothing.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/gsimage.h"
#include "core/savegame.h"
#include "platform/sys/binio.h"
#include "tests/games/blackjack/blackjacktest.h"
#include "tests/support/tempdir.h"

namespace {

using blackjacktest::Game;
using central::cg;

// Plays a match up to one fixed moment in mid-play, saves it there and checks what a load brings
// back. The two tests that use a file write it with savegame, start over with fresh() and return
// through loadgame and restoreview; the last one stays in memory with writegamestate and
// readgamestate. The random generators are global state, so the file tests set them by hand on
// both sides of the load.
class BlackjackSaved : public Game {
 protected:
  void computermatch() {
    newmatch(5, false, true);
  }
  // Every seat's chips and the shoe's order after the game.
  static std::string end() {
    std::string s;
    for (int seat = 1; seat <= 5; ++seat) s += std::to_string(blackjack::block().seat[seat].chips) + " ";
    const typen::TSpieler& shoe = glu::stacks()[blackjack::shoe];
    // Ranks end at 13, below 16, so each suit and rank gets its own number: suit 2 with rank 5
    // gives 37.
    for (int i = 1; i <= shoe.anz; ++i) s += std::to_string(shoe.slot[i].card.suit * 16 + shoe.slot[i].card.rank) + ",";
    return s;
  }
  // Handed to drive() as the place to stop: seat 4 holds its two cards and has not drawn a third,
  // so part of the game is still to be played after the save.
  static bool midplay() {
    const central::TGameState& g = cg().gs;
    return g.phase == blackjack::phPlay && g.pending == 2 && g.akspieler == 4 && glu::stacks()[4].anz == 2;
  }
  testsupport::TempDir dir;
};

TEST_F(BlackjackSaved, AGameLoadedWithEveryCardOpenEndsAsTheUnsavedOne) {
  // Must be set before the match is dealt. With a hidden card the load would deal it anew, and the
  // two endings could not be compared.
  blackjack::block().shown = 1;
  gtool::gamerandom().pin(4711);
  gtool::cosmeticrandom().pin(815);
  computermatch();
  ASSERT_TRUE(drive(midplay));
  const std::string path = dir.file("match");
  ASSERT_FALSE(cg().savegame(path, "match", true));
  // Copied after the save but before finish() plays on, so the loaded game can start from the same
  // generator states and the same clock.
  const gtool::TRandom game = gtool::gamerandom(), cosmetic = gtool::cosmeticrandom();
  const uint64_t at = clock;
  ASSERT_TRUE(finish());
  const std::string reference = end();

  fresh();
  gtool::gamerandom() = game;
  gtool::cosmeticrandom() = cosmetic;
  clock = at;
  cg().gameid = central::gidblackjack;
  ASSERT_TRUE(cg().loadgame(path));
  cg().restoreview();
  for (int s = 1; s <= 6; ++s) cg().seat[s].kind = 1;
  EXPECT_EQ(blackjack::block().seats, 5);
  EXPECT_EQ(blackjack::block().shown, 1);
  // Put back a second time, so that anything drawn during loadgame or restoreview cannot shift the
  // cards of the continued game.
  gtool::gamerandom() = game;
  ASSERT_TRUE(finish());
  EXPECT_EQ(end(), reference);
}

TEST_F(BlackjackSaved, ALoadedGameDealsTheHiddenCardAnew) {
  blackjack::block().shown = 3;
  int changed = 0;
  for (int seed = 1; seed <= 8; ++seed) {
    fresh();
    blackjack::block().shown = 3;
    gtool::gamerandom().pin(uint64_t(seed));
    computermatch();
    ASSERT_TRUE(drive(midplay));
    // Seat 3 is the bank at a table of five, and its second card is the one lying face down.
    const typen::TCard hidden = glu::stacks()[3].slot[2].card;
    const std::string path = dir.file("hidden" + std::to_string(seed));
    ASSERT_FALSE(cg().savegame(path, "match", true));
    fresh();
    // A seed unlike the saved run's, 101 against 1 in the first round, so the new deal does not
    // follow the same numbers.
    gtool::gamerandom().pin(uint64_t(seed) + 100);
    cg().gameid = central::gidblackjack;
    ASSERT_TRUE(cg().loadgame(path));
    cg().restoreview();
    ASSERT_EQ(glu::stacks()[3].anz, 2);
    EXPECT_FALSE(blackjack::cardfaceup(3, 2));
    changed += glu::stacks()[3].slot[2].card.sameas(hidden) ? 0 : 1;
    int cards = 0;
    for (int s = 1; s <= 20; ++s) cards += glu::stacks()[s].anz;
    EXPECT_EQ(cards, blackjack::block().shoesize) << "every card kept";
  }
  // The new deal may hit the same card by chance, so two of the eight rounds may leave it
  // unchanged.
  EXPECT_GE(changed, 6);
}

TEST_F(BlackjackSaved, ABlockOutOfItsRangesIsRefusedAndChangesNothing) {
  computermatch();
  ASSERT_TRUE(drive(midplay));
  sys::ByteWriter w(central::gsbytes);
  central::writegamestate(w, 0, cg().gs, central::gidblackjack);
  central::TGameState loaded;
  ASSERT_TRUE(central::readgamestate(sys::ByteReader(w.data()), 0, loaded, central::gidblackjack));
  // The undamaged block must be accepted first; otherwise the refusals below would prove nothing
  // about the damage.
  EXPECT_EQ(central::gameblock<central::TBlackjackBlock>(loaded).seat[4].bet, blackjack::block().seat[4].bet);

  struct Case {
    const char* what;
    std::function<void(central::TBlackjackBlock&)> damage;
  };
  const Case cases[] = {
      {"seven seats", [](central::TBlackjackBlock& b) { b.seats = 7; }},
      {"four packs", [](central::TBlackjackBlock& b) { b.packs = 4; }},
      {"a seat status of 3", [](central::TBlackjackBlock& b) { b.seat[5].status = 3; }},
      {"negative chips", [](central::TBlackjackBlock& b) { b.seat[2].chips = -1; }},
      {"an outcome of 2", [](central::TBlackjackBlock& b) { b.seat[1].outcome = 2; }},
  };
  for (const Case& c : cases) {
    // The live block is damaged only while it is written and then restored, so each case carries
    // exactly one fault.
    central::TBlackjackBlock saved = blackjack::block();
    c.damage(blackjack::block());
    sys::ByteWriter bad(central::gsbytes);
    central::writegamestate(bad, 0, cg().gs, central::gidblackjack);
    blackjack::block() = saved;
    // A marker in the target: a reader that copied the block before refusing it would overwrite
    // the 77.
    central::gameblock<central::TBlackjackBlock>(loaded).lastbet = 77;
    EXPECT_FALSE(central::readgamestate(sys::ByteReader(bad.data()), 0, loaded, central::gidblackjack)) << c.what;
    EXPECT_EQ(central::gameblock<central::TBlackjackBlock>(loaded).lastbet, 77) << c.what;
  }
}

}  // namespace
