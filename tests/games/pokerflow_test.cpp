// The hand of Texas Hold'em on headless hands with scripted moves: blinds and the order of
// play, all-ins, the fixed-limit raise cap, a hand won by folds, the showdown with side pots,
// and the pot split against a brute-force reference.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/controller.h"
#include "core/gtool_speech.h"
#include "core/soundcontainer.h"
#include "core/gamehooks.h"
#include "core/glu.h"
#include "core/instantmotions.h"
#include "core/outside.h"
#include "games/poker/poker.h"
#include "games/poker/poker_hooks.h"
#include "games/chips/pokerchips.h"
#include "games/poker/pokerflow.h"
#include "platform/sys/files.h"
#include "platform/sys/log.h"
#include "tests/core/soundfixtures.h"
#include "tests/games/pokercards.h"
#include "tests/games/pokerflow.h"
#include "tests/support/outsidefakes.h"
#include "tests/support/world.h"

namespace {

using central::cg;
using pokerchips::animation;

// --- the pot split against a brute-force reference -------------------------------------------

// The reference: the stakes cut into levels at every distinct stake; each level's chips go to
// the best hands among the seats in the hand that put in at least that level (the best seats
// in the hand when none did). Neighbouring levels won by the same seats form one pot, whose
// odd chips go to its highest winner.
std::array<int32_t, 7> reference(int n, const std::array<int32_t, 7>& stake, const std::array<uint8_t, 7>& status,
                                 const std::array<int, 7>& rank) {
  std::vector<int32_t> levels;
  for (int s = 1; s <= n; ++s)
    if (status[s] != 0 && stake[s] > 0) levels.push_back(stake[s]);
  std::sort(levels.begin(), levels.end());
  levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
  std::array<int32_t, 7> out{};
  std::vector<int> group;
  int32_t chips = 0;
  auto payout = [&] {
    if (group.empty()) return;
    for (int w : group) out[w] += chips / int32_t(group.size());
    out[group.back()] += chips % int32_t(group.size());
  };
  int32_t below = 0;
  for (int32_t level : levels) {
    int32_t slice = 0;
    for (int s = 1; s <= n; ++s)
      if (status[s] != 0) slice += std::clamp(stake[s] - below, 0, level - below);
    std::vector<int> eligible;
    for (int s = 1; s <= n; ++s)
      if (status[s] == 1 && stake[s] >= level) eligible.push_back(s);
    if (eligible.empty())
      for (int s = 1; s <= n; ++s)
        if (status[s] == 1) eligible.push_back(s);
    int best = 0;
    for (int s : eligible) best = std::max(best, rank[s]);
    std::vector<int> winners;
    for (int s : eligible)
      if (rank[s] == best) winners.push_back(s);
    if (winners != group) {
      payout();
      group = winners;
      chips = 0;
    }
    chips += slice;
    below = level;
  }
  payout();
  return out;
}

TEST(PokerPotSplit, SplitsAsTheReferenceAndPaysOutExactlyThePot) {
  std::mt19937 gen(83);
  for (int round = 0; round < 4000; ++round) {
    const int n = 2 + int(gen() % 5);
    std::array<int32_t, 7> stake{};
    std::array<uint8_t, 7> status{};
    std::array<int, 7> rank{};
    int inhand = 0;
    for (int s = 1; s <= n; ++s) {
      // Few distinct stakes and ranks, so that ties and equal stakes are common.
      stake[s] = int32_t(gen() % 4 == 0 ? gen() % 7 : (gen() % 5) * 10 + gen() % 3);
      status[s] = uint8_t(gen() % 4 == 0 ? 2 : 1);
      rank[s] = int(gen() % 4);
      inhand += status[s] == 1;
    }
    if (inhand == 0) status[1 + int(gen() % unsigned(n))] = 1;
    int32_t pot = 0;
    for (int s = 1; s <= n; ++s) pot += stake[s];
    const poker::TPotSplit split = poker::splitstakes(n, stake, status, [&rank](int a, int b) {
      return rank[a] > rank[b] ? 1 : rank[a] < rank[b] ? 2 : 0;
    });
    const std::array<int32_t, 7> want = reference(n, stake, status, rank);
    int32_t paid = 0;
    for (int s = 1; s <= n; ++s) {
      SCOPED_TRACE("round " + std::to_string(round) + ", seat " + std::to_string(s));
      EXPECT_EQ(split.winnings[s], want[s]);
      if (status[s] == 2) {
        EXPECT_EQ(split.winnings[s], 0) << "a folded seat never wins";
      }
      EXPECT_EQ(split.winner[s] != 0, split.pass[s] != 0);
      paid += split.winnings[s];
    }
    ASSERT_EQ(paid, pot) << "round " << round;
  }
}

struct SplitCase {
  const char* what;
  std::vector<int32_t> stake;
  std::vector<int> status;
  std::vector<int> rank;
  std::vector<int32_t> winnings;
  std::vector<int> pass;
};

TEST(PokerPotSplit, ShortWinnersTiesAndFoldedSeats) {
  const SplitCase cases[] = {
      {"a short all-in winner takes its stake from each seat; the rest is the side pot",
       {30, 100, 100}, {1, 1, 1}, {3, 2, 1}, {90, 140, 0}, {1, 2, 0}},
      {"a tie of a short and a deep winner: both share the main part, the deep one the rest",
       {30, 100, 100}, {1, 1, 1}, {3, 3, 1}, {45, 185, 0}, {1, 1, 0}},
      {"equal hands share; the odd chip goes to the higher seat", {25, 25, 1}, {1, 1, 2}, {2, 2, 0},
       {25, 26, 0}, {1, 1, 0}},
      {"a folded contributor pays in and never wins", {50, 80, 80}, {1, 2, 1}, {1, 9, 2}, {0, 0, 210}, {0, 0, 1}},
      {"a hand won without showdown takes the whole pot", {2, 10, 4}, {2, 1, 2}, {0, 0, 0}, {0, 16, 0}, {0, 1, 0}},
  };
  for (const SplitCase& c : cases) {
    SCOPED_TRACE(c.what);
    const int n = int(c.stake.size());
    std::array<int32_t, 7> stake{};
    std::array<uint8_t, 7> status{};
    for (int s = 1; s <= n; ++s) {
      stake[s] = c.stake[s - 1];
      status[s] = uint8_t(c.status[s - 1]);
    }
    const poker::TPotSplit split = poker::splitstakes(n, stake, status, [&c](int a, int b) {
      return c.rank[a - 1] > c.rank[b - 1] ? 1 : c.rank[a - 1] < c.rank[b - 1] ? 2 : 0;
    });
    for (int s = 1; s <= n; ++s) {
      EXPECT_EQ(split.winnings[s], c.winnings[s - 1]) << "seat " << s;
      EXPECT_EQ(split.pass[s], c.pass[s - 1]) << "seat " << s;
    }
  }
}

// --- headless hands ---------------------------------------------------------------------------

using pokertest::Move;
using pokertest::PokerHandFlow;


TEST_F(PokerHandFlow, TwoSeatsTheBigBlindIsTheDealerAndTheSmallBlindActsFirst) {
  for (int16_t mode : {0, 1}) {
    SCOPED_TRACE("deal style " + std::to_string(mode));
    dealmode = mode;
    actors.clear();
    newhand({100, 100});
    cards({"As Ad", "2c 7d"}, "Kh 9s 4c 3d Jh");
    EXPECT_EQ(glu::stacks()[1].anz, 2);
    EXPECT_EQ(glu::stacks()[2].anz, 2);
    EXPECT_EQ(glu::stacks()[poker::talonstack].anz, 48);
    const central::TPokerBlock& b = poker::block();
    EXPECT_EQ(b.smallseat, 1);
    EXPECT_EQ(b.bigseat, 2);
    EXPECT_EQ(b.dealerseat, 2) << "two seats: the big blind holds the button";
    ASSERT_TRUE(drive([&] { return b.street == 3 && cg().gs.pending == 2; })) << where();
    EXPECT_EQ(actors, (std::vector<int>{1, 2})) << "pre-flop the small blind acts first";
    EXPECT_EQ(cg().gs.akspieler, 1) << "after the flop the small blind acts first";
    ASSERT_TRUE(finish()) << where();
    EXPECT_EQ(poker::seat(1).winner, 1);
    EXPECT_EQ(poker::seat(1).winnings, 4);
    EXPECT_EQ(poker::potresulttext(false).rfind("Pot geht an: ", 0), 0u);
    EXPECT_TRUE(poker::showholecards(2)) << "the other seat's hand lies open at the showdown";
    EXPECT_FALSE(poker::showholecards(1));
    expectbalanced();
  }
}

TEST_F(PokerHandFlow, ABigBlindOfTheLastChipsIsAllInAndTheBoardComesWithoutBetting) {
  newhand({100, 2});
  cards({"2c 7d", "As Ad"}, "Kh 9s 4c 3d Jh");
  ASSERT_TRUE(finish()) << where();
  EXPECT_EQ(poker::seat(2).allin, 1);
  EXPECT_EQ(actors, (std::vector<int>{1})) << "the all-in big blind is skipped; seat 1 only calls";
  EXPECT_EQ(glu::stacks()[poker::boardstack].anz, 5) << "flop, turn and river dealt without betting";
  EXPECT_EQ(poker::seat(2).winnings, 4);
  expectbalanced();
}

TEST_F(PokerHandFlow, AllInsByCallAndByRaise) {
  // Seat 3 (first to act) raises by 20; seat 1 calls with all its 21 chips: an all-in.
  // Seat 2 may raise, and raises by more than its chips: an all-in, not a raise.
  newhand({21, 50, 100});
  script[3] = {{poker::acRaise, 20}};
  script[2] = {{poker::acRaise, 60}};
  cards({"2c 7d", "Ks Kd", "As Ad"}, "Qh 9s 4c 3d Jh");
  ASSERT_TRUE(finish()) << where();
  const central::TPokerBlock& b = poker::block();
  EXPECT_EQ(poker::seat(1).allin, 1);
  EXPECT_EQ(poker::seat(2).allin, 1);
  EXPECT_EQ(poker::seat(2).raises, 0) << "a raise of all chips is no raise";
  EXPECT_EQ(poker::seat(3).raises, 1);
  EXPECT_EQ(b.raiseshand, 1);
  // Seat 3 holds aces: it takes the main pot and the side pot.
  EXPECT_EQ(poker::seat(3).winnings, 21 + 50 + 50);
  expectbalanced();
}

TEST_F(PokerHandFlow, FixedLimitOffersNoFourthRaisePreFlop) {
  newhand({200, 200}, 2, Limit::fixed);
  // Small blind raises, big blind raises twice: the small blind then has three raises to face.
  script[1] = {{poker::acRaise, 2}, {poker::acRaise, 2}};
  script[2] = {{poker::acRaise, 2}};
  cards({"2c 7d", "As Ad"}, "Kh 9s 4c 3d Jh");
  const central::TPokerBlock& b = poker::block();
  ASSERT_TRUE(drive([&] { return b.raisesround == 3 && cg().gs.pending == 2; })) << where();
  EXPECT_FALSE(central::buttonoffered(poker::acRaise));
  EXPECT_TRUE(central::buttonoffered(poker::acCall));
  // A raise posted anyway is refused and asked again.
  cg().postmove(central::mtbutton, 2, poker::acRaise, nullptr, false);
  cg().step();
  EXPECT_EQ(b.raisesround, 3);
  EXPECT_EQ(cg().gs.pending, 2);
  EXPECT_TRUE(refused());
  ASSERT_TRUE(finish()) << where();
  expectbalanced();
}

TEST_F(PokerHandFlow, ARaiseAboveTheCapIsRefusedAndAskedAgain) {
  struct Case {
    Limit limit;
    int32_t raise;
    bool taken;
  };
  // Pre-flop the first actor, seat 3, faces a pot of 3 (blinds 1 and 2).
  const Case cases[] = {
      {Limit::none, 150, true}, {Limit::pot, 4, false}, {Limit::pot, 3, true},
      {Limit::fixed, 4, false}, {Limit::fixed, 2, true}, {Limit::none, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(int(c.limit)) + " raise " + std::to_string(c.raise));
    script.clear();
    newhand({200, 200, 200}, 2, c.limit);
    cards({"2c 7d", "As Ad", "Ks Kd"}, "Kh 9s 4c 3d Jh");
    ASSERT_TRUE(drive([] { return cg().gs.pending == 2; })) << where();
    ASSERT_EQ(cg().gs.akspieler, 3);
    cg().postmove(central::mtbutton, int16_t(c.raise), poker::acRaise, nullptr, false);
    cg().step();
    settle();
    EXPECT_EQ(poker::block().raisesround, c.taken ? 1 : 0);
    EXPECT_EQ(poker::seat(3).stake, c.taken ? 2 + c.raise : 0);
    if (!c.taken) {
      EXPECT_EQ(cg().gs.pending, 2) << "the question stays open";
      EXPECT_TRUE(refused());
    }
    ASSERT_TRUE(finish()) << where();
    expectbalanced();
  }
}

TEST_F(PokerHandFlow, TheMarkersFollowTheBlindsFromHandToHand) {
  newhand({100, 100, 100, 100});
  cards({"As Ad", "Ks Kd", "2c 7d", "3c 8d"}, "Kh 9s 4c 3d Jh");
  using Markers = std::vector<std::vector<int>>;
  EXPECT_EQ(markers(4), (Markers{{}, {2}, {1}, {}, {0}})) << "button 4, small blind 1, big blind 2";
  EXPECT_EQ(actors.size(), 0u);
  ASSERT_TRUE(finish()) << where();
  EXPECT_EQ(actors, (std::vector<int>{3, 4, 1, 2, 1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4}));
  expectbalanced();
  nexthand();
  cards({"As Ad", "Ks Kd", "2c 7d", "3c 8d"}, "Kh 9s 4c 3d Jh");
  const central::TPokerBlock& b = poker::block();
  EXPECT_EQ(b.smallseat, 2);
  EXPECT_EQ(b.bigseat, 3);
  EXPECT_EQ(b.dealerseat, 1);
  EXPECT_EQ(markers(4), (Markers{{}, {0}, {2}, {1}, {}}));
  ASSERT_TRUE(finish()) << where();
  for (int s = 1; s <= 4; ++s)
    EXPECT_EQ(pokerchips::stacks()[s].pile[pokerchips::markertype].count, int(markers(4)[size_t(s)].size()))
        << "the place a marker left is tidied away, seat " << s;
  EXPECT_EQ(actors.front(), 4) << "the seat after the big blind opens";
  expectbalanced();
}

TEST_F(PokerHandFlow, AFoldByTheSecondLastSeatEndsTheHandAtOnce) {
  raiseandtwofolds();
  ASSERT_TRUE(finish()) << where();
  EXPECT_EQ(glu::stacks()[poker::boardstack].anz, 0) << "no board after the last fold";
  EXPECT_EQ(poker::seat(3).label, "Gewinnt");
  EXPECT_EQ(poker::seat(3).winnings, 1 + 2 + 12);
  for (int s = 1; s <= 3; ++s) EXPECT_FALSE(poker::showholecards(s)) << "no hands shown";
  EXPECT_EQ(poker::seat(3).winner, 1);
  expectbalanced();
}

// The seats say their moves in their own voices: each phrase's recording is queued for the
// seat that moved, in the order of the moves, and every phrase a seat can say has a recording
// in every voice the build speaks; "leer" only clears what a seat said and stays silent.
TEST_F(PokerHandFlow, SeatsSayTheirMovesInTheirOwnVoices) {
  const auto fake = soundtest::installfake();
  struct Silence {
    ~Silence() {
      central::soundcontainer().reset();
      soundout::setdevicefactory(nullptr);
    }
  } silence;
  sound.on.speechoption = [] { return 3; };
  fake->fail["coop"] = 1;  // a container without a device keeps what is queued
  central::soundcontainer() = std::make_unique<central::TSoundContainer>();
  const auto queued = [] {
    std::vector<std::string> files;
    for (int i = 1; i <= central::soundcontainer()->qcount; ++i) files.push_back(central::soundcontainer()->qfile[i]);
    return files;
  };
  raiseandtwofolds();
  ASSERT_TRUE(finish()) << where();
  EXPECT_EQ(queued(), (std::vector<std::string>{gtool::voicepath("Ich erh\xF6he", 3), gtool::voicepath("Ich passe", 1),
                                                gtool::voicepath("Ich passe", 2)}));
  central::soundcontainer()->qcount = 0;
  poker::say(2, "leer");
  EXPECT_TRUE(queued().empty());
  EXPECT_EQ(poker::seat(2).speech, "leer");

  for (const char* phrase : {"Ich passe", "Ich halte", "Ich gehe mit", "Ich erh\xF6he", "All In"})
    for (int voice = 1; voice <= 6; ++voice)
      EXPECT_TRUE(sys::file_exists(gtool::voicepathforvoice(phrase, voice))) << phrase << " voice " << voice;
}

TEST_F(PokerHandFlow, TheSidePotGoesToTheBestRemainingHandAndBrokeSeatsAreNamed) {
  struct Case {
    std::vector<int32_t> chips;
    std::vector<std::string> holes;
    bool sidepot;
    const char* out;
  };
  const Case cases[] = {
      // The short aces take the main pot, the kings the side pot, seat 3 its unmatched chips.
      {{10, 100, 200}, {"As Ad", "Ks Kd", "2c 7d"}, true, ""},
      {{10, 100, 200}, {"2h 3h", "Ks Kd", "2c 7d"}, true, " ist ausgeschieden."},
      {{10, 20, 100}, {"2h 3h", "2s 3s", "As Ad"}, false, " sind ausgeschieden."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.out);
    script.clear();
    actors.clear();
    newhand(c.chips);
    // Everybody goes all-in as soon as it acts.
    for (int s = 1; s <= 3; ++s) script[s] = {{poker::acAllIn, 0}};
    cards(c.holes, "Qh 9s 4c 8d Jc");
    ASSERT_TRUE(finish()) << where();
    const std::string text = poker::potresulttext(false);
    EXPECT_EQ(text.rfind("Pot geht an: ", 0), 0u) << text;
    EXPECT_EQ(text.find("\rSidepot: ") != std::string::npos, c.sidepot) << text;
    if (*c.out)
      EXPECT_NE(text.find(c.out), std::string::npos) << text;
    else
      EXPECT_EQ(text.find("ausgeschieden"), std::string::npos) << text;
    expectbalanced();
  }
  // The first case: the aces took three chips of each seat, the kings the rest they matched.
}

// In the window the chips fly on the clock while the hand goes on: the all-in's chips are
// still on their way when the hand ends, and the pot pays the winner once they have landed.
TEST_F(PokerHandFlow, ThePotPaysOutWhileTheChipsFlyOnTheClock) {
  newhand({200, 200, 200, 200, 200, 200});
  script[1] = {{poker::acAllIn, 0}};
  for (int s = 2; s <= 6; ++s) script[s] = {{poker::acFold, 0}};
  cards({"As Ad", "Ks Kd", "2c 7d", "2d 7c", "3c 8d", "3d 8c"}, "Kh 9s 4c 3s Jh");
  sound.on.fastrun = [] { return false; };
  animation.setclock([this] { return clock; });
  const auto live = [this] {
    clock += 20;
    animation.update();
    animation.tick();
    pokerchips::sweeplanded();
  };
  for (int i = 0; i < 20000 && cg().gs.phase != central::kPhaseGameOver; ++i) {
    answer();
    cg().step();
    glu::finishmotions();
    live();
  }
  ASSERT_EQ(cg().gs.phase, 5) << where();
  for (int i = 0; i < 20000 && !(animation.queue.empty() && animation.slotcount == 0); ++i) live();
  EXPECT_EQ(poker::seat(1).winnings, 202);
  expectbalanced();
}

}  // namespace
