// The Jass block in saved games: a round saved in Undenufe loads with that card order, a
// match saved in the middle of a trick ends as the one never saved, and a damaged block is
// refused whole.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/gsimage.h"
#include "core/savegame.h"
#include "games/jass/jass.h"
#include "platform/sys/binio.h"
#include "tests/games/jass/jasstest.h"
#include "tests/support/savedrun.h"
#include "tests/support/tempdir.h"

namespace {

using jass::block;
using jasstest::card;
using jasstest::cg;
using namespace typen;

// Writes the Jass block of a running match to bytes and reads it back, to show that a save keeps
// the round and that bad data is turned away. The tests drive a match to a point inside a trick,
// take its image and read that into a separate game state, so the running match can still be
// compared with it. One test instead goes through a saved match and a fresh start, then plays on
// and compares the final scores with those of an uninterrupted run.
class JassSaved : public jasstest::Game {
 protected:
  // With dealt set, round from is already on the table and is played to its end without a new
  // deal; the later rounds are dealt as usual. The third argument of newgame depends on the round
  // number alone (2, 3, 1 for rounds 1 to 3), so two runs over the same rounds get the same
  // settings.
  void playrounds(int from, int to, bool dealt) {
    for (int round = from; round <= to; ++round) {
      if (!dealt || round > from) newgame(round > 1, true, 1 + round % 3);
      ASSERT_TRUE(drive([] { return cg().gs.phase == jass::phOver; })) << "round " << round << " stalls";
    }
  }
  static std::string image() {
    sys::ByteWriter w(central::gsblockbytes);
    jass::writeblock(w, cg().gs);
    return w.data();
  }
  testsupport::TempDir dir;
};

TEST_F(JassSaved, ARoundSavedInUndenufeLoadsWithItsOrder) {
  newgame(false);
  // The test itself has to choose the mode, so no seat may be a computer until the choice is made;
  // the seats are handed over once play begins.
  for (int s = 1; s <= 4; ++s) cg().seat[s].kind = 0;
  ASSERT_TRUE(drive([] { return cg().gs.phase == jass::phChoice && block().answerdue; }));
  press(jass::mUndenufe);
  ASSERT_TRUE(drive([] { return cg().gs.phase == jass::phPlay; }));
  for (int s = 1; s <= 4; ++s) cg().seat[s].kind = 1;
  // Stops with two tricks done and one card lying, while an answer is due, so the image is taken
  // in the middle of a trick.
  ASSERT_TRUE(drive([] { return block().completed == 2 && block().trick.anz == 1 && block().answerdue; }));
  const std::string saved = image();
  auto loaded = std::make_unique<central::TGameState>();
  ASSERT_TRUE(jass::readblock(sys::ByteReader(saved), *loaded));
  EXPECT_EQ(central::gameblock<central::TJassBlock>(*loaded).mode, jass::mUndenufe);
  // The running table is in Obenabe order until the view is restored.
  jass::buildordertable(gtool::valuetab(), false, false, -1);
  // The mode comes from the running block, which is still in Undenufe, as the image was read into
  // another state.
  jass::restoreview();
  // The six beats the ace in Undenufe but not in Obenabe, so this fails if the table was not
  // rebuilt.
  EXPECT_TRUE(gtool::worthmore(gtool::valuetab(), card(r6, sClubs), card(rAce, sClubs), "test"));
}

TEST_F(JassSaved, AMatchSavedMidTrickEndsAsTheUnsavedOne) {
  playrounds(1, 3, false);
  const std::string reference = scores(4);

  // The second run starts over from a fresh state and a set clock, because its scores can match
  // the reference only if both runs deal and play alike.
  fresh();
  clock = 1000000;
  playrounds(1, 1, false);
  // The same call playrounds makes for round 2, where 1 + 2 % 3 is 3.
  newgame(true, true, 3);
  ASSERT_TRUE(drive([] { return block().completed == 4 && block().trick.anz == 2 && block().answerdue; }));
  const std::string path = dir.file("match");
  const std::string saved = image();
  ASSERT_TRUE(testsupport::reloadfresh(central::gidjass, path, clock, [this] { fresh(); }));
  // Equal bytes show that the reload restored the whole block, before any further play could hide
  // a difference.
  EXPECT_EQ(image(), saved);
  // Round 2 is finished from the loaded trick without a new deal, then round 3 is dealt normally.
  playrounds(2, 3, true);
  EXPECT_EQ(scores(4), reference);
}

// The self-play's table plays every second match to the lead plus 100: after some 940 games
// of a long run the target passed the option page's 99,998 and the save made in a turn was
// refused on loading as damaged.
TEST_F(JassSaved, TheSelfPlaysTargetPastTheOptionPagesRangeLoads) {
  // The first lead gives a target of 99,999, just one past the option page's limit; the other two
  // lie further beyond it.
  for (const int32_t lead : {99899, 100873, 1200000}) {
    SCOPED_TRACE(lead);
    fresh();
    newgame(false, true);
    cg().gs.score[2] = lead;
    cg().gs.gamecount = 939;
    central::gamehooks(central::gidjass).selfplaytable();
    // Stops here unless the table took the lead plus 100, as the load below would then prove
    // nothing about large targets.
    ASSERT_EQ(block().targetpoints, lead + 100);
    ASSERT_TRUE(drive([] { return block().completed == 2 && block().trick.anz == 1; }));
    const std::string saved = image();
    auto loaded = std::make_unique<central::TGameState>();
    ASSERT_TRUE(jass::readblock(sys::ByteReader(saved), *loaded));
    EXPECT_EQ(central::gameblock<central::TJassBlock>(*loaded).targetpoints, lead + 100);
  }
}

TEST_F(JassSaved, ADamagedBlockIsRefusedWholeAndLeavesTheRunningOneAsItWas) {
  newgame(false, true);
  ASSERT_TRUE(drive([] { return block().completed == 2 && block().trick.anz == 1; }));
  const std::string good = image();
  auto other = std::make_unique<central::TGameState>();
  // The undamaged image must load first, or the refusals below could have some other cause than
  // the damage.
  ASSERT_TRUE(jass::readblock(sys::ByteReader(good), *other));
  EXPECT_EQ(central::gameblock<central::TJassBlock>(*other).completed, 2);

  struct Damage {
    const char* what;
    void (*change)(central::TJassBlock& b);
  };
  // Each row spoils one field of an otherwise good block, for example ten completed tricks where
  // 36 cards among four seats make nine.
  const Damage damages[] = {
      {"mode 17, never stored", [](central::TJassBlock& b) { b.mode = jass::mSlalom; }},
      {"a two among the dealt cards", [](central::TJassBlock& b) { b.dealt[2].k[1].rank = typen::r2; }},
      {"a trick of five cards", [](central::TJassBlock& b) { b.trick.anz = 5; }},
      {"a trick that does not match its card number", [](central::TJassBlock& b) { b.tricknumber = 4; }},
      {"ten tricks", [](central::TJassBlock& b) { b.completed = 10; }},
      {"an unknown question", [](central::TJassBlock& b) { b.question = 50; }},
      {"a credit order of 4", [](central::TJassBlock& b) { b.scoringorder = 4; }},
      {"a Stöck state of 3", [](central::TJassBlock& b) { b.stoeckstate[1][2] = 3; }},
  };
  for (const Damage& d : damages) {
    auto damaged = std::make_unique<central::TGameState>();
    // The damage goes into a copy, so each case starts from the same good block.
    central::gameblock<central::TJassBlock>(*damaged) = block();
    d.change(central::gameblock<central::TJassBlock>(*damaged));
    sys::ByteWriter w(central::gsblockbytes);
    jass::writeblock(w, *damaged);
    auto target = std::make_unique<central::TGameState>();
    // Seven is neither the 2 of the good block nor the 10 of a damaged one, so even a partly
    // copied block would show in the check after the refusal.
    central::gameblock<central::TJassBlock>(*target).completed = 7;
    EXPECT_FALSE(jass::readblock(sys::ByteReader(w.data()), *target)) << d.what;
    EXPECT_EQ(central::gameblock<central::TJassBlock>(*target).completed, 7) << d.what;
  }
}

}  // namespace
