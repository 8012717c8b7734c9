// The Hearts block in saved games: a match saved in the middle of a trick and loaded into a
// fresh program ends as the match that was never saved; a damaged block is refused whole.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/trickplaces.h"
#include "core/gsimage.h"
#include "core/savegame.h"
#include "platform/sys/binio.h"
#include "tests/games/hearts/heartstest.h"
#include "tests/support/outsidefakes.h"
#include "tests/support/savedrun.h"
#include "tests/support/tempdir.h"

namespace {

using hearts::block;
using heartstest::cg;

// Saves Hearts matches in the middle of a trick, loads them into a fresh program and checks that
// nothing is lost. playgames drives whole deals to their end, and image gives the block as bytes
// so that two states can be compared exactly. One test compares the final scores of a resumed
// match with those of an uninterrupted one, another the trick cards on the table. The last feeds
// readblock altered blocks and checks that its target stays untouched.
class HeartsSaved : public heartstest::Game {
 protected:
  // With dealt set, the first game of the range is already under way and is played on without a
  // new deal; the later ones are dealt as usual.
  void playgames(int from, int to, bool dealt) {
    for (int game = from; game <= to; ++game) {
      if (!dealt || game > from) newgame(game > 1, true, 1 + game % 3);
      ASSERT_TRUE(drive([] { return cg().gs.phase == hearts::phOver; }, 40000)) << "game " << game << " stalls";
    }
  }
  static std::string image() {
    sys::ByteWriter w(central::gsblockbytes);
    hearts::writeblock(w, cg().gs);
    return w.data();
  }
  testsupport::TempDir dir;
};

TEST_F(HeartsSaved, AMatchSavedMidTrickEndsAsTheUnsavedOne) {
  playgames(1, 3, false);
  const std::string reference = scores(4);

  fresh();
  clock = 1000000;
  playgames(1, 1, false);
  // This has to be the same call playgames makes for game 2, where 1 + 2 % 3 is 3; with another
  // value the match would not be dealt like the reference.
  newgame(true, true, 3);
  // Five tricks are complete and two cards of the sixth lie on the table while an answer is
  // awaited, so the save catches both finished and half-done play.
  ASSERT_TRUE(drive([] { return block().stiche == 5 && block().stich.anz == 2 && block().answerdue; }));
  const std::string path = dir.file("match");
  const std::string saved = image();
  ASSERT_TRUE(testsupport::reloadfresh(central::gidhearts, path, clock, [this] { fresh(); }));
  central::createai();
  // Compared after the computer players are created, so neither loading nor creating them may
  // change the block.
  EXPECT_EQ(image(), saved);
  playgames(2, 3, true);
  EXPECT_EQ(scores(4), reference);
}

using testsupport::seatplace;
std::vector<std::string> tablecards() { return testsupport::tablecards(hearts::tablepile); }

TEST_F(HeartsSaved, AGameLoadedMidTrickLaysTheTrickWhereItWasPlayed) {
  testsupport::View view;
  view.trickplace = seatplace;
  // Laying the table out puts every table card at seat 1's place, as the table view does.
  view.onlayouttable = [](bool) {
    // Putting all slots in one place makes the check strict: unless loading moves the trick's
    // cards back to where they were played, the lists differ.
    for (int i = 1; i <= typen::maxslots; ++i) glu::stacks()[hearts::tablepile].slot[i].pos = seatplace(1);
  };
  newgame(false, true);
  // Three cards of the fourth trick lie on the table.
  ASSERT_TRUE(drive([] { return block().stiche == 3 && block().stich.anz == 3 && block().answerdue; }));
  const std::vector<std::string> table = tablecards();
  ASSERT_EQ(table.size(), 3u);
  const std::string path = dir.file("trick");
  // The view goes in after fresh(), so the new program works with the one whose layout this test
  // controls.
  ASSERT_TRUE(testsupport::reloadfresh(central::gidhearts, path, clock, [this, &view] {
    fresh();
    central::install(static_cast<central::IView*>(&view));
  }));
  EXPECT_EQ(tablecards(), table);
}

TEST_F(HeartsSaved, ADamagedBlockIsRefusedWholeAndLeavesTheRunningOneAsItWas) {
  newgame(false, true);
  // One card must lie in the trick and some must have been played, since the damages below alter
  // the first card of both lists.
  ASSERT_TRUE(drive([] { return block().stiche == 2 && block().stich.anz == 1; }));
  const std::string good = image();
  auto other = std::make_unique<central::TGameState>();
  // The undamaged image has to be accepted first; otherwise the refusals below would prove
  // nothing.
  ASSERT_TRUE(hearts::readblock(sys::ByteReader(good), *other));
  central::THeartsBlock& copy = central::gameblock<central::THeartsBlock>(*other);
  EXPECT_EQ(copy.stiche, 2);
  EXPECT_TRUE(copy.stich.k[1].sameas(block().stich.k[1]));

  // Damages: each alone makes the whole block refused.
  struct Damage {
    const char* what;
    void (*change)(central::THeartsBlock& b);
  };
  const Damage damages[] = {
      {"a pass direction of 3", [](central::THeartsBlock& b) { b.schieberichtung = 3; }},
      {"a card of rank 0 in the trick", [](central::THeartsBlock& b) { b.stich.k[1].rank = 0; }},
      {"a trick of five cards", [](central::THeartsBlock& b) { b.stich.anz = 5; }},
      {"a trick that does not match its card number", [](central::THeartsBlock& b) { b.tricknumber = 4; }},
      {"fourteen tricks", [](central::THeartsBlock& b) { b.stiche = 14; }},
      {"an unknown question", [](central::THeartsBlock& b) { b.question = 50; }},
      {"a joker among the played cards", [](central::THeartsBlock& b) { b.gespielt.k[1].rank = typen::rJoker; }},
  };
  for (const Damage& d : damages) {
    auto damaged = std::make_unique<central::TGameState>();
    central::gameblock<central::THeartsBlock>(*damaged) = block();
    d.change(central::gameblock<central::THeartsBlock>(*damaged));
    sys::ByteWriter w(central::gsblockbytes);
    hearts::writeblock(w, *damaged);
    auto target = std::make_unique<central::TGameState>();
    // The 7 is a marker: the running block has 2 tricks and one damaged block has 14, so finding 7
    // afterwards shows that the refused data did not reach the target.
    central::gameblock<central::THeartsBlock>(*target).stiche = 7;
    EXPECT_FALSE(hearts::readblock(sys::ByteReader(w.data()), *target)) << d.what;
    EXPECT_EQ(central::gameblock<central::THeartsBlock>(*target).stiche, 7) << d.what;
  }
}

}  // namespace
