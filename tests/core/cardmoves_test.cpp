// Card motions: queuing with movecard, playing a card onto the table, giving cards, and a
// whole deal completed by the instant driver.
#include <array>
#include <cstdlib>
#include <map>
#include <set>
#include <vector>

#include "core/cardpositions.h"
#include "core/skat.h"
#include "tests/core/coretest.h"
#include "tests/core/instantdriver.h"
#include "tests/support/outsidefakes.h"
#include "games/schafkopf/schafkopf_table.h"
#include "tests/support/world.h"

namespace {

using central::cg;
using coretest::runmotions;
using glu::movecount;
using glu::movequeue;
using glu::stacks;
using glu::startstacks;
using typen::TCard;

// Base set-up is followed by a four-player Schafkopf game, so a test that says nothing else runs
// under those rules. Tests needing another game call play() again, and after cleartable() those
// here set the game once more before moving cards.
class Moves : public coretest::Core {
 protected:
  // Core's set-up runs first and the game is chosen on top of it.
  void SetUp() override {
    Core::SetUp();
    play(central::gidschafkopf, 4);
  }

  // The player count lives in two places, cg().players and glu::playercount(), and both are
  // written here so that they cannot disagree. The game id is narrowed to eight bits.
  static void play(int game, int players) {
    cg().gameid = uint8_t(game);
    cg().players = players;
    glu::playercount() = players;
  }

  // Every card of a 32-card deck worth its own value: suit by suit, rank by rank.
  static void ratecards() {
    // The factor 20 is larger than the highest rank, 14, so suits never overlap: suit 1 ends at 34
    // and suit 2 starts at 41. Both value tables get the same number.
    for (int suit = 1; suit <= 4; ++suit)
      for (int rank = 1; rank <= 14; ++rank) gtool::valuetab()[suit][rank] = gtool::valuetab0()[suit][rank] = 20 * suit + rank;
  }

  // The 32 cards in order on the talon.
  static void filltalon() {
    // Slots count from 1. Slot 8 gets rank 8 of suit 1, slot 9 rank 1 of suit 2, and slot 32 rank
    // 8 of suit 4. Just the card is written; placement and motion stay as they were.
    stacks()[11].anz = 32;
    for (int n = 1; n <= 32; ++n) stacks()[11].slot[n].card = skat_1::makecard((n - 1) % 8 + 1, (n - 1) / 8 + 1);
  }

  // The tag is left out on purpose, since a copy on stack 14 keeps that slot's own tag and would
  // otherwise never compare equal.
  static bool sameas(TCard a, TCard b) { return a.rank == b.rank && a.suit == b.suit; }
};

TEST_F(Moves, CardToTheTableLeavesItsCopyOnStack14) {
  fill(3, 5);
  stacks()[3].slot[2].card = skat_1::makecard(typen::rAce, typen::sHearts);
  // These two marks are set before the move so that a copy of the whole slot, instead of rank and
  // suit alone, would show up as a changed tag or position.
  stacks()[14].slot[1].card.tag = 7;
  stacks()[14].slot[1].pos.x = 12;

  glu::movecard(3, 2, 12, 1, true, glu::mkFlight, glu::arLay, 0, 0);
  EXPECT_EQ(stacks()[14].anz, 1);
  EXPECT_EQ(stacks()[14].slot[1].card.rank, typen::rAce);
  EXPECT_EQ(stacks()[14].slot[1].card.suit, typen::sHearts);
  EXPECT_EQ(stacks()[14].slot[1].card.tag, 7);  // tag and placement stay
  EXPECT_EQ(stacks()[14].slot[1].pos.x, 12);

  ASSERT_EQ(movecount(), 1);
  const typen::TMoveEntry& e = movequeue()[1];
  // The entry type tells the kind of trip: 2 for hand to table here, while later tests expect 0
  // for seat to seat, 1 for a slide within a hand and 3 for talon to hand.
  EXPECT_EQ(e.type, 2);
  EXPECT_EQ(e.src, 3);
  EXPECT_EQ(e.srcidx, 2);
  EXPECT_EQ(e.dst, 12);
  EXPECT_EQ(e.dstidx, 1);
  // The motion is kept in the source slot, where the card stays until it arrives. queuepos points
  // back to the queue entry, so the two records must agree on source and target.
  const typen::TCardMotion& m = stacks()[3].slot[2].motion;
  EXPECT_EQ(m.active, 1);
  EXPECT_EQ(m.queuepos, 1);
  EXPECT_EQ(m.tostack, 12);
  EXPECT_EQ(m.toindex, 1);
  EXPECT_EQ(m.fromstack, 3);
  EXPECT_EQ(m.fromindex, 2);
  EXPECT_EQ(m.mode, 3);
  EXPECT_EQ(glu::aStatus(), glu::asAnimation);

  // Another stack than 12 leaves stack 14 alone.
  glu::movecard(3, 3, 13, 1, true, glu::mkFlight, glu::arLay, 0, 0);
  // Slot 3 was filled with rank 3, so a wrong copy from this second move would have replaced the
  // ace.
  EXPECT_EQ(stacks()[14].slot[1].card.rank, typen::rAce);
}

TEST_F(Moves, DrawSoundOnlyFromTheTopTwoSlotsOfAPile) {
  std::vector<std::array<int, 3>> sounds;
  // Each row is source stack, source slot and target, then whether a sound is due. A negative
  // target names the start-stack mirror of that stack.
  const struct {
    int s, i, t;
    bool sound;
  } cases[] = {
      {11, 10, -1, true}, {11, 9, -1, true}, {11, 8, -1, false}, {11, 1, 2, false},
      {11, 10, 11, false},  // onto itself
      {11, 9, -11, false},  // into its own mirror
      {13, 4, 1, true},     {13, 3, 12, true}, {13, 2, 1, false},
      {1, 6, 12, false},    // a hand is no pile
  };
  testsupport::Sound sound;
  for (const auto& c : cases) {
    sounds.clear();
    testsupport::cleartable();
    sound.on.playevent = [&](int code, int stack, int slot) { sounds.push_back({code, stack, slot}); };
    // These counts decide which slots are the top two: 10 and 9 on stack 11, 4 and 3 on stack 13.
    // They are laid again for each row because cleartable() has just emptied the table.
    fill(11, 10);
    fill(13, 4);
    fill(1, 6);
    glu::movecard(c.s, c.i, c.t, 1, true, glu::mkFlight, glu::arDeal, 0, 0);
    if (c.sound) {
      // ASSERT leaves the test when no sound was recorded, so sounds[0] below is not read from an
      // empty vector.
      ASSERT_EQ(sounds.size(), 1u) << c.s << "." << c.i << " -> " << c.t;
      EXPECT_EQ(sounds[0], (std::array<int, 3>{12, c.s, c.i}));
    } else {
      EXPECT_TRUE(sounds.empty()) << c.s << "." << c.i << " -> " << c.t;
    }
  }
}

TEST_F(Moves, CardInMotionRestartsFromWhereItIs) {
  fill(2, 3);
  glu::movecard(2, 3, 12, 1, true, glu::mkFlight, glu::arLay, 0, 0);
  // A reference, so the checks below see what the second movecard does to this same slot.
  typen::TCardSlot& s = stacks()[2].slot[3];
  s.pos.x = 10;
  s.pos.y = 20;
  s.pos.z = -90;
  // The offset is how far the card has already flown from its placement; setting it by hand stands
  // in for a flight broken off at progress 0.6.
  s.motion.offset[0] = 5;
  s.motion.offset[1] = -4;
  s.motion.offset[2] = 30;
  s.motion.progress = 0.6f;

  glu::movecard(2, 3, 13, 1, true, glu::mkFlight, glu::arLay, 0.5f, 0);
  // The offset is folded into the placement: 10 + 5 = 15, 20 - 4 = 16 and -90 + 30 = -60. It must
  // then be cleared, or the card would be drawn displaced twice.
  EXPECT_EQ(s.pos.x, 15);
  EXPECT_EQ(s.pos.y, 16);
  EXPECT_EQ(s.pos.z, -60);
  EXPECT_EQ(s.motion.offset[2], 0);
  EXPECT_EQ(s.motion.progress, 0);
  EXPECT_EQ(s.motion.delay, 0.5f);
  EXPECT_EQ(s.motion.tostack, 13);
  // Its first move left the queue: only the new one will arrive.
  ASSERT_EQ(glu::movecount(), 1);
  // Position 1 is used again because the first entry was taken out. A stale queuepos would tie the
  // card to the wrong entry.
  EXPECT_EQ(s.motion.queuepos, 1);
  EXPECT_EQ(glu::movequeue()[1].dst, 13);

  // A card at rest starts from its placement.
  glu::movecard(2, 2, 13, 2, true, glu::mkFlight, glu::arLay, 0, 0);
  EXPECT_EQ(stacks()[2].slot[2].pos.x, 0);
}

// Bad input is turned away in two ways: a source slot of 0 or 167 is reported and ignored, while a
// stack number out of range or a target slot of 0 throws. Neither may leave an entry in the queue.
TEST_F(Moves, BadSourcesAndAFullQueueAreRefused) {
  fill(3, 4);
  glu::movecard(3, 0, 12, 1, true, glu::mkFlight, glu::arLay, 0, 0);
  EXPECT_EQ(lastreport(), "Fehler 0: movecard from zero index at spi3.0:spi12.1");
  glu::movecard(3, 167, 12, 1, true, glu::mkFlight, glu::arLay, 0, 0);
  EXPECT_EQ(lastreport(), "Fehler: Bereichsüberschreitung bei glu.movecard:3.167");
  EXPECT_EQ(movecount(), 0);
  // An accepted move sets asAnimation, so the status staying asNone shows that a refused one does
  // not start an animation.
  EXPECT_EQ(glu::aStatus(), glu::asNone);
  EXPECT_THROW(glu::movecard(21, 1, 12, 1, true, glu::mkFlight, glu::arLay, 0, 0), sys::RangeError);
  EXPECT_THROW(glu::movecard(3, 1, -21, 1, true, glu::mkFlight, glu::arLay, 0, 0), sys::RangeError);
  EXPECT_THROW(glu::movecard(3, 1, 12, 0, true, glu::mkFlight, glu::arLay, 0, 0), sys::RangeError);
  EXPECT_EQ(movecount(), 0);

  // 166 motions fit; the 167th is refused and changes nothing.
  fill(11, 166);
  for (int i = 1; i <= 166; ++i) glu::movecard(11, i, 13, i, true, glu::mkFlight, glu::arLay, 0, 0);
  EXPECT_EQ(movecount(), 166);
  fill(3, 4);
  // A move to stack 12 normally sets this count to 1, so clearing it first reveals whether the
  // refused move still made its copy on stack 14.
  stacks()[14].anz = 0;
  // Taken by value, because a reference would follow the slot and compare it with itself.
  const typen::TCardSlot before = stacks()[3].slot[1];
  glu::movecard(3, 1, 12, 1, true, glu::mkFlight, glu::arLay, 0, 0);
  EXPECT_EQ(movecount(), 166);
  // rfind with position 0 can match at the start alone, so this tests the prefix and leaves the
  // rest of the message free.
  EXPECT_EQ(lastreport().rfind("ACHTUNG! glu.movecard", 0), 0u) << lastreport();
  EXPECT_EQ(stacks()[3].slot[1].motion.active, before.motion.active);
  EXPECT_EQ(stacks()[14].anz, 0);
}

// The path code with the cosmetic variation taken out (it adds 0x80 and 1 at random).
bool pathis(int path, int base, bool varied) {
  // Without variation the code must match exactly. With it four values pass: for base 0x1471 these
  // are 0x1471, 0x14F1, 0x1472 and 0x14F2.
  if (!varied) return path == base;
  return path == base || path == base + 0x80 || path == base + 1 || path == base + 0x81;
}

TEST_F(Moves, PathCodesByMoveType) {
  testsupport::View view;
  // Bound to the view's own field, so assigning it in the loop changes what the next movecard
  // sees.
  bool& topview = view.topview;
  // The fields up to top are input, and path, varied and swing are the expected result.
  // Neighbouring rows often differ in one input: laying from stack 3 to 12 in Schafkopf gives base
  // 0x1471 normally and 0x9490 in top view, and path 0 when not animated.
  const struct {
    int game, s, t;
    glu::TArrival type;
    int curve;
    bool animate, top;
    int path;
    bool varied;
    int swing;
  } cases[] = {
      {central::gidschafkopf, 3, 13, glu::arFaceOnly, 0, true, false, 0x2020, false, 0},
      {central::gidschafkopf, 11, -2, glu::arDraw, 3, true, false, 0x12121, false, 0},
      {central::gidschnapsen, 1, 11, glu::arDraw, 3, true, false, 0x12141, false, 0},
      {central::gidschafkopf, 11, -1, glu::arDeal, 0, true, false, 0xD09, true, 0},
      {central::gidschafkopf, 11, -2, glu::arDeal, 0, true, false, 0x201, true, 0},
      {central::gidschafkopf, 11, -2, glu::arDeal, 4, true, false, 0x202, false, 0},
      {central::gidschafkopf, 7, -1, glu::arDeal, 0, true, false, 0xD08, true, 0},
      {central::gidschafkopf, 8, -1, glu::arDeal, 0, true, false, 0x60, true, 0},
      {central::gidblackjack, 11, -2, glu::arDeal, 0, true, false, 0x2021, false, 0},
      {central::gidwar, 11, -2, glu::arDeal, 0, true, false, 0x2020, false, 0},
      {central::gidschafkopf, 1, 12, glu::arLay, 0, true, false, 0x3091, false, 0},
      {central::gidcanasta, 1, 12, glu::arLay, 0, true, false, 0x50B1, false, 0},
      {central::gidschafkopf, 3, 12, glu::arLay, 0, true, false, 0x1471, true, 1},
      {central::gidschafkopf, 3, 12, glu::arLay, 0, true, true, 0x9490, true, 1},
      {central::gidschafkopf, 4, 12, glu::arLay, 0, true, true, 0xB4B0, true, 1},
      {central::gidskat, 4, 12, glu::arLay, 0, true, true, 0x1471, true, 1},
      {central::gidschafkopf, 1, 11, glu::arLay, 0, true, false, 0x161, false, 0},
      {central::gidskat, 2, 11, glu::arLay, 0, true, true, 0x8889, false, 0},
      {central::gidschafkopf, 3, 11, glu::arLay, 0, true, false, 0x8C89, false, 0},
      {central::gidschafkopf, 3, 12, glu::arLay, 0, false, false, 0, false, 0},
      {central::gidmaumau, 3, 12, glu::arLay, 0, true, false, 0x1471, true, 1},
  };
  for (const auto& c : cases) {
    // Stack 12 has to be empty for each row, because a card already lying there alters the path,
    // as the check after the loop shows.
    testsupport::cleartable();
    play(c.game, 4);
    topview = c.top;
    // Eight cards are laid because each row moves slot 8, the last card of the stack.
    fill(std::abs(c.s), 8);
    glu::movecard(c.s, 8, c.t, 1, c.animate, glu::mkFlight, c.type, 0, c.curve);
    const typen::TCardMotion& m = stacks()[c.s].slot[8].motion;
    EXPECT_TRUE(pathis(m.path, c.path, c.varied))
        << "game " << c.game << " type " << int(c.type) << " " << c.s << "->" << c.t << ": " << std::hex << m.path;
    EXPECT_EQ(m.swing, c.swing) << "game " << c.game << " type " << int(c.type) << " " << c.s << "->" << c.t;
  }

  // A card on the table already changes the Schafkopf flight.
  testsupport::cleartable();
  play(central::gidschafkopf, 4);
  topview = false;
  fill(3, 8);
  fill(12, 1);
  glu::movecard(3, 8, 12, 2, true, glu::mkFlight, glu::arLay, 0, 0);
  // With stack 12 empty the same move has base 0x1471 in the table above; one card there makes it
  // 0x94F1.
  EXPECT_TRUE(pathis(stacks()[3].slot[8].motion.path, 0x94F1, true));
}

TEST_F(Moves, SpeedFollowsTheOptionTheTargetAndPoker) {
  testsupport::View view;
  view.speed = 5;
  // The hook below captures this flag by reference, so setting it later changes the factor for the
  // next move without registering anything again.
  bool out = false;
  // The game's factor while the local player is out of the hand: 2, else 0.
  central::gamerecord(central::gidschafkopf).outspeed = [&] { return out ? 2.0f : 0.0f; };
  fill(3, 8);
  glu::movecard(3, 1, 12, 1, true, glu::mkFlight, glu::arLay, 0, 0);
  // The factor is 0 at this point, which has to mean "no change": the option's 5 comes through
  // instead of 5 * 0.
  EXPECT_FLOAT_EQ(stacks()[3].slot[1].motion.speed, 5.0f);
  glu::movecard(3, 2, 7, 1, true, glu::mkFlight, glu::arLay, 0, 0);
  // The same option gives a slower flight when the target is stack 7 and not the table.
  EXPECT_FLOAT_EQ(stacks()[3].slot[2].motion.speed, 4.0f);
  out = true;
  glu::movecard(3, 3, 12, 2, true, glu::mkFlight, glu::arLay, 0, 0);
  // The factor now counts: 5 * 2 = 10.
  EXPECT_FLOAT_EQ(stacks()[3].slot[3].motion.speed, 10.0f);
  glu::movecard(3, 4, 13, 1, true, glu::mkFlight, glu::arFaceOnly, 0, 0);  // the face only always flies at 1.0
  EXPECT_FLOAT_EQ(stacks()[3].slot[4].motion.speed, 1.0f);
}

TEST_F(Moves, ComputerCardLeavesAFaceDownFanFromARandomPlace) {
  play(central::gidhearts, 4);
  ratecards();
  std::set<int> played;
  testsupport::View view;
  // Thirty seeded runs are needed to observe the random choice; a single run could return slot 2
  // by chance and prove nothing.
  for (uint32_t seed = 1; seed <= 30; ++seed) {
    testsupport::cleartable();
    play(central::gidhearts, 4);
    // The trick number feeds the height of the played card, checked below as 2 - 97 = -95.
    central::cgblock<central::THeartsBlock>().tricknumber = 2;
    view.trickplace = [](int) { typen::TCardPlace p; p.x = 5; return p; };
    fill(3, 6);
    fill(1, 6);
    gtool::gamerandom().seed(seed);
    // Copied before the call, since playcard may exchange cards within the hand and slot 2 can
    // then hold another one.
    const TCard chosen = stacks()[3].slot[2].card;
    // The return value is the slot the card really leaves from, which callers must use in place of
    // the slot they asked for.
    const int r = glu::playcard(3, 2, 12, 0);
    played.insert(r);
    // The chosen card is the one that flies, from wherever it now lies.
    EXPECT_TRUE(sameas(stacks()[3].slot[r].card, chosen));
    EXPECT_EQ(movequeue()[1].srcidx, r);
    EXPECT_TRUE(sameas(stacks()[14].slot[1].card, chosen));
    EXPECT_FLOAT_EQ(stacks()[12].slot[1].pos.z, 2 - 97.0f);  // Hearts: one unit per trick card
    EXPECT_EQ(stacks()[12].slot[1].pos.x, 5);

    // The human's hand is never reordered.
    const TCard third = stacks()[1].slot[3].card;
    // Seat 1 is the human's, so the answer must be the slot that was asked for.
    EXPECT_EQ(glu::playcard(1, 3, 12, 0), 3);
    // No motion has run yet, so the flying card still lies in slot 3 and the hand reads 1 to 6 as
    // filled.
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(stacks()[1].slot[k].card.rank, k == 3 ? third.rank : k);
  }
  // The set holds distinct slots. A playcard that never moved the card would leave one entry, and
  // more than three of the six places are demanded.
  EXPECT_GT(played.size(), 3u);

  // An open hand plays the card where it lies.
  testsupport::cleartable();
  play(central::gidhearts, 4);
  view.trickplace = nullptr;
  // With the hand reported as open, a changed slot would be visible to the player, so slot 2 must
  // come back unchanged.
  view.openhand = [](int) { return true; };
  fill(3, 6);
  EXPECT_EQ(glu::playcard(3, 2, 12, 0), 2);
}

TEST_F(Moves, PlayedCardClosesTheGapInTheHand) {
  play(central::gidschafkopf, 4);
  testsupport::View view;
  view.openhand = [](int) { return true; };
  {
    // The registered hooks are copied, one is replaced and the set is registered again, which
    // keeps the game's other hooks in force.
    central::TGameHooks h = central::gamehooks(central::gidschafkopf);
    h.trickstep = [] { return 0.3f; };
    central::registergame(central::gidschafkopf, h);
  }
  schafkopf::table::block().tricknumber = 3;
  int laidout = 0;
  // The fan is laid out on the start stack, not the live one, and for the four cards that remain
  // after the play.
  view.onlayoutstack = [&](typen::TSpieler& s, int, float n) {
    EXPECT_EQ(&s, &startstacks()[2]);
    EXPECT_EQ(n, 4.0f);
    ++laidout;
  };
  fill(2, 5);
  EXPECT_EQ(glu::playcard(2, 3, 12, 0), 3);
  EXPECT_EQ(laidout, 1);
  // The start stack shrinks as soon as the card is played; the live stack still holds five until
  // the motions have run.
  EXPECT_EQ(startstacks()[2].anz, 4);
  // The height is step times trick number less 97: 0.3 * 3 - 97 = -96.1.
  EXPECT_NEAR(stacks()[12].slot[1].pos.z, 0.3f * 3 - 97, 1e-4);
  // The card, then the four others sliding into the closed fan.
  ASSERT_EQ(movecount(), 5);
  // Pairs of old and new slot. Slots 1 and 2 keep their numbers but still get a motion, because
  // their places in the narrower fan change; 4 and 5 move down by one.
  const int slides[][2] = {{1, 1}, {2, 2}, {4, 3}, {5, 4}};
  for (int n = 0; n < 4; ++n) {
    // Queue entry 1 is the played card, so the slides start at entry 2.
    EXPECT_EQ(movequeue()[n + 2].srcidx, slides[n][0]);
    EXPECT_EQ(movequeue()[n + 2].dst, -2);
    EXPECT_EQ(movequeue()[n + 2].dstidx, slides[n][1]);
    EXPECT_EQ(movequeue()[n + 2].type, 1);
  }

  runmotions();
  EXPECT_EQ(stacks()[2].anz, 4);
  // Slot 3 now holds the former fourth card, which shows that the gap was closed and not left
  // empty.
  EXPECT_EQ(stacks()[2].slot[3].card.rank, 4);
  EXPECT_EQ(stacks()[2].slot[4].card.rank, 5);
  EXPECT_EQ(stacks()[12].anz, 1);
  EXPECT_EQ(stacks()[12].slot[1].card.rank, 3);
}

TEST_F(Moves, SortIntoFindsTheInsertionPoint) {
  typen::TSpieler& s = stacks()[4];
  typen::TCardSlot card;
  card.card = skat_1::makecard(4, 1);
  EXPECT_EQ(glu::sortinto(s, card), 1);  // empty
  fill(4, 3);  // ranks 1, 2, 3
  // Rank 4 is above the three cards held, so the answer is one past the last, anz + 1.
  EXPECT_EQ(glu::sortinto(s, card), 4);
  card.card.rank = 2;
  EXPECT_EQ(glu::sortinto(s, card), 2);  // in front of the cards of equal rank
  card.card.rank = 1;
  EXPECT_EQ(glu::sortinto(s, card), 1);
}

// For seat 1 the target slots follow the card values. With these ratings the clubs are worth 22
// and 28 and the three diamonds 86, 87 and 88, so the new cards belong in slots 3, 4 and 5.
TEST_F(Moves, GivingThreeCardsSortsThemIntoTheHand) {
  ratecards();
  filltalon();
  // Seat 1 holds the 8 and the ace of clubs; the talon's top three are diamonds 10, K, A.
  stacks()[1].anz = 2;
  stacks()[1].slot[1].card = skat_1::makecard(typen::r8, typen::sClubs);
  stacks()[1].slot[2].card = skat_1::makecard(typen::rAce, typen::sClubs);
  int laidout = 0;
  testsupport::View view;
  view.onlayoutstack = [&](typen::TSpieler&, int, float n) {
    EXPECT_EQ(n, 5.0f);
    ++laidout;
  };

  glu::gethand(1, 3, 0, 0, 11, 0);
  EXPECT_EQ(laidout, 1);
  EXPECT_EQ(startstacks()[1].anz, 5);
  ASSERT_EQ(movecount(), 5);
  // The new cards fly to their sorted places (type 3: from the talon), the 8 and ace of
  // clubs slide aside where needed.
  std::map<int, int> target;  // talon slot -> hand slot
  // The order in which the three cards are queued is left open; the map checks just which talon
  // slot goes to which hand slot.
  for (int k = 1; k <= 3; ++k) {
    EXPECT_EQ(movequeue()[k].src, 11);
    EXPECT_EQ(movequeue()[k].dst, -1);
    EXPECT_EQ(movequeue()[k].type, 3);
    target[movequeue()[k].srcidx] = movequeue()[k].dstidx;
  }
  EXPECT_EQ(target, (std::map<int, int>{{30, 3}, {31, 4}, {32, 5}}));
  // The seat's own cards come after the new ones in the queue and here keep slots 1 and 2.
  EXPECT_EQ(movequeue()[4].src, 1);
  EXPECT_EQ(movequeue()[4].dstidx, 1);
  EXPECT_EQ(movequeue()[5].dstidx, 2);
  // A placement id is stack * 50 + slot, giving 580 for talon slot 30 and 52 for the second card
  // of seat 1.
  EXPECT_EQ(stacks()[11].slot[30].pos.id, 11 * 50 + 30);
  EXPECT_EQ(stacks()[1].slot[2].pos.id, 1 * 50 + 2);

  runmotions();
  ASSERT_EQ(stacks()[1].anz, 5);
  EXPECT_EQ(stacks()[11].anz, 29);
  for (int k = 1; k < 5; ++k)
    EXPECT_TRUE(gtool::mehrwertn(stacks()[1].slot[k + 1].card, stacks()[1].slot[k].card)) << k;
}

TEST_F(Moves, GivingToAnotherSeatFillsTheFirstSlots) {
  ratecards();
  filltalon();
  fill(2, 2);
  glu::gethand(2, 3, 0, 0, 11, 0.25f);
  ASSERT_EQ(movecount(), 5);
  for (int m = 1; m <= 3; ++m) {
    // Cards leave from the top downwards: slot 32 goes to hand slot 1, 31 to 2 and 30 to 3. Unlike
    // seat 1, the values play no part here.
    EXPECT_EQ(movequeue()[m].srcidx, 33 - m);
    EXPECT_EQ(movequeue()[m].dst, -2);
    EXPECT_EQ(movequeue()[m].dstidx, m);
    // The number runs against the queue order: the first card, from slot 32, gets 3 and the one
    // from slot 30 gets 1.
    EXPECT_EQ(stacks()[11].slot[33 - m].motion.curve, 4 - m);  // deal-order number
    EXPECT_EQ(stacks()[11].slot[33 - m].motion.delay, 0.25f);
  }
  // The cards already there move up by three.
  EXPECT_EQ(movequeue()[4].srcidx, 1);
  EXPECT_EQ(movequeue()[4].dstidx, 4);
  EXPECT_EQ(movequeue()[5].dstidx, 5);
  runmotions();
  EXPECT_EQ(stacks()[2].anz, 5);
  // Ranks 1 and 2 were in slots 1 and 2 before, so their order survives the move upwards.
  EXPECT_EQ(stacks()[2].slot[4].card.rank, 1);
  EXPECT_EQ(stacks()[2].slot[5].card.rank, 2);
}

TEST_F(Moves, GivingNoCardOnlyLaysTheTargetOut) {
  fill(3, 4);
  fill(11, 6);
  int laidout = 0;
  testsupport::View view;
  view.onlayoutstack = [&](typen::TSpieler&, int, float) { ++laidout; };
  // A count of zero still lays out the seat and queues a slide for each card held, from its slot
  // to the same slot, and leaves the talon alone.
  glu::gethand(3, 0, 0, 0, 11, 0);
  EXPECT_EQ(laidout, 1);
  EXPECT_EQ(startstacks()[3].anz, 4);
  ASSERT_EQ(movecount(), 4);
  for (int k = 1; k <= 4; ++k) {
    EXPECT_EQ(movequeue()[k].src, 3);
    EXPECT_EQ(movequeue()[k].srcidx, k);
    EXPECT_EQ(movequeue()[k].dstidx, k);
    EXPECT_EQ(movequeue()[k].type, 1);
  }
  runmotions();
  EXPECT_EQ(stacks()[3].anz, 4);
  EXPECT_EQ(stacks()[11].anz, 6);
}

TEST_F(Moves, GivingFromOutsideTheSourceStops) {
  fill(11, 2);
  // The gift is all or nothing: the two cards that do exist are not queued either.
  glu::gethand(2, 3, 0, 0, 11, 0);  // three cards from a talon of two
  EXPECT_EQ(movecount(), 0);
  EXPECT_EQ(lastreport(), "ACHTUNG! glu.gethand: Error in gethand.sortinto, spni:2 geti:2 sub:0");
  // Here the third argument, 5, exceeds the two cards of the talon, and the seat's start count
  // must stay 0 as well.
  glu::gethand(2, 1, 5, 0, 11, 0);
  EXPECT_EQ(movecount(), 0);
  EXPECT_EQ(startstacks()[2].anz, 0);
}

TEST_F(Moves, TakingFromASeatClosesItsFanAndIsWatched) {
  play(central::gidoldmaid, 4);
  fill(3, 4);
  // The set and the start stack are brought in line with the live stack first, since gethand
  // changes the start stack's count while the live cards are still in place.
  skat::stacktohand(stacks()[3]);
  startstacks()[3] = stacks()[3];
  // The fourth argument picks slot 2 of seat 3 as the card to take.
  glu::gethand(1, 1, 0, 2, 3, 0);
  EXPECT_EQ(startstacks()[3].anz, 3);
  EXPECT_EQ(cg().gs.animwait, 3);
  EXPECT_EQ(cg().gs.watchsrc, 3);
  EXPECT_EQ(cg().gs.watchidx, 4);  // the last card sliding
  EXPECT_EQ(movequeue()[1].type, 0);  // seat to seat

  const auto done = runmotions();
  // One card flies to seat 1, whose hand is empty, and the three left in seat 3 slide together.
  EXPECT_EQ(done.size(), 4u);
  EXPECT_EQ(cg().gs.animwait, 0);  // the watched slide ended
  EXPECT_EQ(cg().gs.watchsrc, 0);
  EXPECT_EQ(stacks()[3].anz, 3);
  EXPECT_EQ(stacks()[3].slot[2].card.rank, 3);
}

// The last card of a batch holds the step until it arrives; a motion the queue refuses
// holds nothing, or the game would wait for ever.
TEST_F(Moves, TheLastCardsMotionHoldsTheStepUntilItArrives) {
  fill(11, 10);
  // Besides queuing the motion, this call records its source as the watched one; runmotions()
  // clears the wait when that motion ends.
  glu::movecardlast(11, 10, 12, 1, true, glu::mkTalon, glu::arDraw, 0, 0);
  EXPECT_EQ(cg().gs.animwait, 3);
  EXPECT_EQ(cg().gs.watchsrc, 11);
  EXPECT_EQ(cg().gs.watchidx, 10);
  runmotions();
  EXPECT_EQ(cg().gs.animwait, 0);
  EXPECT_EQ(stacks()[12].anz, 1);

  glu::movecardlast(11, 0, 12, 2, true, glu::mkTalon, glu::arDraw, 0, 0);  // refused: no slot 0
  EXPECT_EQ(movecount(), 0);
  // The wait was 0 before the call and must remain so, because no arrival would ever reset it.
  EXPECT_EQ(cg().gs.animwait, 0);
}

TEST_F(Moves, WholeDealEndsWithEveryCardInItsSlot) {
  ratecards();
  filltalon();
  for (int seat = 1; seat <= 4; ++seat) {
    glu::gethand(seat, 8, 0, 0, 11, 0);
    // The game step waits for the last card of the deal.
    cg().gs.watchsrc = 11;
    // The live count drops only as cards arrive, so for seat 1 this is 32 - 7 = 25, the lowest of
    // the eight slots 25 to 32 and the last to be dealt.
    cg().gs.watchidx = int16_t(stacks()[11].anz - 7);
    cg().gs.animwait = 3;
    const auto done = runmotions();
    // Each seat starts empty, so there are eight flights and no slides.
    EXPECT_EQ(done.size(), 8u);
    EXPECT_EQ(cg().gs.animwait, 0) << "carddone was not told of seat " << seat << "'s last card";
    EXPECT_EQ(cg().gs.lastmotion.fromstack, 11);
  }
  EXPECT_EQ(stacks()[11].anz, 0);
  EXPECT_EQ(movecount(), 0);
  // Collects distinct pairs of rank and suit; reaching 32 proves that no card was lost or dealt
  // twice.
  std::set<std::pair<int, int>> seen;
  for (int seat = 1; seat <= 4; ++seat) {
    ASSERT_EQ(stacks()[seat].anz, 8);
    EXPECT_EQ(startstacks()[seat].anz, 8);
    for (int k = 1; k <= 8; ++k) {
      const typen::TCardSlot& s = stacks()[seat].slot[k];
      EXPECT_NE(s.card.rank, 0);
      EXPECT_EQ(s.motion.active, 0);
      seen.insert({s.card.rank, s.card.suit});
    }
  }
  EXPECT_EQ(seen.size(), 32u);
  // Order is checked for seat 1 alone, since the other hands are filled in dealing order.
  for (int k = 1; k < 8; ++k) EXPECT_TRUE(gtool::mehrwertn(stacks()[1].slot[k + 1].card, stacks()[1].slot[k].card));
  for (int k = 1; k <= 32; ++k) EXPECT_EQ(stacks()[11].slot[k].motion.active, 0);
}

TEST_F(Moves, WatchedMotionIsTheLastOneAskedFor) {
  fill(3, 4);
  glu::movecardlast(3, 4, 12, 1, true, glu::mkFlight, glu::arLay, 0, 0);
  EXPECT_EQ(cg().gs.watchsrc, 3);
  EXPECT_EQ(cg().gs.watchidx, 4);
  EXPECT_EQ(movecount(), 1);
}

TEST_F(Moves, PlacementCopiesLeaveSlotIdsAndMelds) {
  fill(5, 4);
  for (int k = 1; k <= 4; ++k) {
    stacks()[5].slot[k].pos.x = float(k);
    // One element of the draw array stands for the rest, to show that it travels with the
    // position.
    stacks()[5].slot[k].pos.draw[7] = float(10 * k);
    stacks()[5].slot[k].pos.id = 100 + k;
    stacks()[5].slot[k].pos.meldid = 200 + k;
  }
  glu::swapcardpos(5, 1, 4);
  EXPECT_EQ(stacks()[5].slot[1].pos.x, 4);
  EXPECT_EQ(stacks()[5].slot[1].pos.draw[7], 40);
  EXPECT_EQ(stacks()[5].slot[1].pos.id, 101);
  EXPECT_EQ(stacks()[5].slot[4].pos.meldid, 204);
  EXPECT_EQ(stacks()[5].slot[4].pos.x, 1);

  // Slot 4's placement travels to slot 2; 2 and 3 move one step towards 4.
  glu::shiftcardpos(5, 2, 4);
  EXPECT_EQ(stacks()[5].slot[2].pos.x, 1);
  EXPECT_EQ(stacks()[5].slot[3].pos.x, 2);
  EXPECT_EQ(stacks()[5].slot[4].pos.x, 3);
  EXPECT_EQ(stacks()[5].slot[1].pos.x, 4);

  fill(1, 3);
  stacks()[1].slot[3].pos.x = 9;
  // Seat 1 is exempt from the shift; otherwise slot 3 would have taken over slot 2's placement and
  // lost its 9.
  glu::shiftcardpos(1, 1, 3);
  EXPECT_EQ(stacks()[1].slot[3].pos.x, 9);
}

TEST_F(Moves, CardSpacingOfPiles) {
  EXPECT_FLOAT_EQ(cardpositions::cardspacing(10), 20.0f);
  play(central::gidblackjack, 3);
  const struct {
    int packs;
    bool s174;
    float at10;
  } cases[] = {{1, false, 20}, {2, false, 18}, {3, false, 14}, {1, true, 20}, {2, true, 20}, {3, true, 18}};
  // The spacing narrows with the number of packs, and later with the s174 flag set: three packs
  // give 14 without it but 18 with it.
  for (const auto& c : cases) {
    central::cgblock<central::TBlackjackBlock>().packs = c.packs;
    central::cgblock<central::TBlackjackBlock>().siebzehnundvier = c.s174;
    EXPECT_FLOAT_EQ(cardpositions::cardspacing(10), c.at10) << c.packs << " " << c.s174;
  }
}

TEST_F(Moves, CardOntoTheTalonLiesFaceDownOnThePile) {
  fill(1, 3);
  glu::movecard(1, 3, 11, 4, true, glu::mkFlight, glu::arLay, 0, 0);
  // The target slot is checked at once, with no motion run, because movecard itself prepares the
  // place where the card will land.
  const typen::TCardSlot& s = stacks()[11].slot[4];
  EXPECT_FLOAT_EQ(s.pos.z, 8.0f);
  EXPECT_FLOAT_EQ(s.pos.turnx, 180.0f);
  EXPECT_FLOAT_EQ(s.pos.turnz, 20.0f);
  EXPECT_EQ(s.motion.mode, 3);
}

TEST_F(Moves, BlackjackRowsAndHandsArePlacedLiveAndMirrored) {
  play(central::gidblackjack, 3);
  central::cgblock<central::TBlackjackBlock>().dealer = 3;
  cardpositions::placecards(2, 3, 1, 0, 2, 1);
  // Both records are checked, as a placement written to one alone would leave the live table and
  // its mirror apart.
  for (typen::TSpieler* st : {&stacks()[2], &startstacks()[2]}) {
    EXPECT_FLOAT_EQ(st->slot[3].pos.x, 40.0f);
    EXPECT_FLOAT_EQ(st->slot[3].pos.y, 150.0f);
    EXPECT_FLOAT_EQ(st->slot[3].pos.z, -97.0f);
  }
  // The dealer's face-down cards lie in a row; a stack beyond the seats is left alone.
  cardpositions::placecards(3, 2, 1, 0, 2, 2);
  EXPECT_FLOAT_EQ(stacks()[3].slot[2].pos.x, 70.0f);
  EXPECT_FLOAT_EQ(stacks()[3].slot[2].pos.y, 0.0f);
  EXPECT_FLOAT_EQ(stacks()[3].slot[2].pos.turny, -180.0f);
  // With three players stack 4 is no seat, so its y stays 0, where seat 2 received 150 for the
  // same kind of call.
  cardpositions::placecards(4, 1, 1, 0, 2, 1);
  EXPECT_FLOAT_EQ(stacks()[4].slot[1].pos.y, 0.0f);
}

}  // namespace
