// The world holds the running game's state: a second world starts from the program's start
// while the first keeps its own, and resetworld puts the current one back. A unit that kept
// such state beside the world would show here as a value that follows the switch.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/bubbles.h"
#include "core/central.h"
#include "core/glu.h"
#include "core/helpcontainer.h"
#include "core/setup.h"
#include "core/speechlink.h"
#include "core/statunit.h"
#include "core/world.h"
#include "tests/core/coretest.h"

namespace {

struct TStateCase {
  const char* name;
  std::function<void()> set;   // changes the state in the current world
  std::function<bool()> isset;  // the change shows in the current world
};

const std::vector<TStateCase>& statecases() {
  static const std::vector<TStateCase> cases = {
      {"the table pick",
       [] { glu::reportpick(3, 12, 2); },
       [] { return glu::hovercard() == 3 && glu::pickedstack() == 12 && glu::pickedslot() == 2; }},
      {"the match counters", [] { statunit::addstat(1, 2, 5); }, [] { return statunit::stat(1, 2) == 5; }},
      {"the game tables",
       [] { central::gametitle()[central::gidschafkopf] = "Probe"; },
       [] { return central::gametitle()[central::gidschafkopf] == "Probe"; }},
      {"the unattended switch", [] { speech::setunattended(true); }, [] { return speech::fastrun(); }},
      {"the speech bubbles", [] { speech::board().phrasecount = 4; }, [] { return speech::board().phrasecount == 4; }},
      {"the loaded rules help",
       [] { central::rulehelp().topic = "probe"; },
       [] { return central::rulehelp().topic == "probe"; }},
      {"the situation help",
       [] { central::situationhelpcontainer().count = 7; },
       [] { return central::situationhelpcontainer().count == 7; }},
      {"the card scale",
       [] {
         central::cg().gs.cardscale = 0.8f;
         central::fullsizecards();
       },
       [] { return central::cg().gs.cardscale == 1.0f; }},
  };
  return cases;
}

class World : public coretest::Core {};

TEST_F(World, TheRunningGamesStateIsEachWorldsOwn) {
  for (const TStateCase& c : statecases()) {
    SCOPED_TRACE(c.name);
    resetall();
    central::TWorld& program = central::world();
    ASSERT_FALSE(c.isset()) << "the program's start already shows the change";
    c.set();
    ASSERT_TRUE(c.isset());
    {
      central::TWorld other;
      central::useworld(other);
      EXPECT_FALSE(c.isset()) << "a new world starts with the other world's state";
      c.set();
      central::useworld(program);
      EXPECT_TRUE(c.isset()) << "the program's world lost its state to the other world";
    }
    EXPECT_TRUE(c.isset()) << "the other world's end took the program's state";
    central::resetworld();
    EXPECT_FALSE(c.isset()) << "resetworld leaves the state as it was";
  }
}

// The table's stacks are the core's: a landing card lands through the core, which reports the
// hand spot the view shows and forgets the hovered hand card.
TEST_F(World, ACardLandsInItsStackThroughTheCore) {
  struct TCase {
    uint8_t type;
    int src, srcidx, dst, dstidx;
    int handspot;  // the hand spot the landing reports (0 none)
    int sourcecount, targetcount;
  };
  const TCase cases[] = {
      // A card moved into a stack: the target grows, the talon shrinks.
      {2, 11, 3, 7, 1, 0, 2, 1},
      // A card back to its place in the human's hand: the spot of its slot shows again.
      {3, 7, 1, 1, 2, 2, 0, 3},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(int(c.type));
    resetall();
    fill(11, 3);
    fill(1, 3);
    glu::startstacks()[1] = glu::stacks()[1];
    glu::stacks()[1].anz = 2;
    if (c.src == 7) fill(7, 1);
    glu::hovercard() = 2;
    const typen::TMoveEntry e{c.type, c.src, c.srcidx, c.dst, c.dstidx};
    const typen::TCardSlot moving = glu::stacks()[c.src].slot[c.srcidx];
    const glu::TLanding landed = glu::landcard(e, moving);
    EXPECT_EQ(landed.handspot, c.handspot);
    if (c.handspot != 0) {
      EXPECT_TRUE(landed.showspot);
    }
    EXPECT_EQ(glu::stacks()[c.src].anz, c.sourcecount);
    EXPECT_EQ(glu::stacks()[c.dst].anz, c.targetcount);
    EXPECT_TRUE(glu::stacks()[c.dst].slot[c.dstidx].card.sameas(moving.card));
    EXPECT_EQ(glu::hovercard(), 0);
  }
}

}  // namespace
