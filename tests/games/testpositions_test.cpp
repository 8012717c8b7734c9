// The developer panel's fixed test positions of the meld games and Skat: the human gets the
// cards the position names, every card stays on the table once, and the other stacks keep
// what the position does not touch.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/central.h"
#include "core/gamehooks.h"
#include "core/glu.h"
#include "core/skat_1.h"
#include "games/canasta/canasta.h"
#include "games/canasta/canasta_hooks.h"
#include "games/romme/romme_hooks.h"
#include "games/skat/skat_cards.h"
#include "games/skat/skat_hooks.h"
#include "tests/core/coretest.h"

namespace {

using typen::TCard;

class TestPositions : public coretest::Core {
 protected:
  void SetUp() override {
    Core::SetUp();
    canasta::registergame();
    romme::registergame();
    skat::registergame();
  }
  // The cards of stacks 1..20 as sorted rank/suit codes.
  static std::vector<int> table() {
    std::vector<int> cards;
    for (int s = 1; s <= typen::maxstacks; ++s)
      for (int i = 1; i <= glu::stacks()[s].anz; ++i) cards.push_back(code(glu::stacks()[s].slot[i].card));
    std::sort(cards.begin(), cards.end());
    return cards;
  }
  static int code(TCard c) { return c.suit * 100 + c.rank; }
  static std::vector<int> hand(int stack) {
    std::vector<int> cards;
    for (int i = 1; i <= glu::stacks()[stack].anz; ++i) cards.push_back(code(glu::stacks()[stack].slot[i].card));
    return cards;
  }
  // Two packs of 52 and four jokers dealt in turn to seats 1..4, `perseat` each, the rest on
  // stack 11, the last card dealt onto stack 13.
  static void dealtwopacks(int perseat) {
    std::vector<TCard> deck;
    for (int pack = 0; pack < 2; ++pack)
      for (int suit = 1; suit <= 4; ++suit)
        for (int rank = typen::r7; rank <= typen::r6; ++rank) deck.push_back(skat_1::makecard(rank, suit));
    for (int j = 0; j < 4; ++j) deck.push_back(skat_1::makecard(typen::rJoker, 1 + j % 2));
    // The aces and kings of the first pack stay on the talon: the trades must reach it.
    std::stable_partition(deck.begin(), deck.end(), [](TCard c) { return c.rank != typen::rAce && c.rank != typen::rKing; });
    lay(deck, perseat, 4);
  }
  static void lay(const std::vector<TCard>& deck, int perseat, int seats) {
    for (int s = 1; s <= typen::maxstacks; ++s) glu::stacks()[s].anz = 0;
    size_t next = 0;
    for (int round = 0; round < perseat; ++round)
      for (int s = 1; s <= seats; ++s) put(s, deck[next++]);
    put(13, deck[next++]);
    while (next < deck.size()) put(11, deck[next++]);
  }
  static void put(int stack, TCard c) {
    typen::TSpieler& s = glu::stacks()[stack];
    typen::TCardSlot& slot = s.slot[++s.anz];
    slot.card = c;
    slot.card.tag = uint16_t(s.anz);
    slot.pos.id = stack * 50 + s.anz;
  }
};

TEST_F(TestPositions, TheMeldGamesGiveTheHumanTheElevenNamedCards) {
  const std::vector<int> wanted = {212, 205, 312, 308, 209, 109, 206, 206, 406, 306, 106};
  for (const int game : {central::gidcanasta, central::gidromme}) {
    SCOPED_TRACE(game);
    SetUp();
    central::cg().gameid = uint8_t(game);
    central::cg().players = 4;
    glu::playercount() = 4;
    dealtwopacks(game == central::gidcanasta ? 11 : 13);
    const std::vector<int> before = table(), pile = hand(13);
    ASSERT_TRUE(central::currenthooks().testposition);
    central::currenthooks().testposition();
    std::vector<int> first = hand(1);
    first.resize(11);
    EXPECT_EQ(first, wanted);
    EXPECT_EQ(table(), before);
    EXPECT_EQ(hand(13), pile);
    for (int s = 1; s <= 4; ++s) EXPECT_EQ(glu::stacks()[s].anz, game == central::gidcanasta ? 11 : 13);
    if (game == central::gidcanasta) {
      EXPECT_EQ(canasta::block().turncount, 120);
    }
  }
}

TEST_F(TestPositions, SkatGivesTheHumanTheTenLowestCardsOfTheThreeHands) {
  central::cg().gameid = central::gidskat;
  central::cg().players = 3;
  glu::playercount() = 3;
  skat::sortkeys();
  std::vector<TCard> deck;
  for (int suit = 1; suit <= 4; ++suit)
    for (int rank = typen::r7; rank <= typen::rAce; ++rank) deck.push_back(skat_1::makecard(rank, suit));
  // The jacks of clubs and spades lie in the skat (stack 13 and the talon here).
  std::stable_partition(deck.begin(), deck.end(), [](TCard c) { return !(c.rank == typen::rJack && c.suit <= 2); });
  lay(deck, 10, 3);
  const std::vector<int> before = table(), skat = hand(11);
  central::currenthooks().testposition();
  std::vector<int> human = hand(1);
  std::sort(human.begin(), human.end());
  // Skat's order from the lowest: the diamonds without their jack, then hearts 7, 8 and 9.
  EXPECT_EQ(human, (std::vector<int>{301, 302, 303, 401, 402, 403, 405, 406, 407, 408}));
  EXPECT_EQ(table(), before);
  EXPECT_EQ(hand(11), skat);
  for (int s = 1; s <= 3; ++s) EXPECT_EQ(glu::stacks()[s].anz, 10);

  // Once a trick has been played the hands are no longer ten each: nothing changes.
  --glu::stacks()[2].anz;
  const std::vector<int> played = hand(1);
  central::currenthooks().testposition();
  EXPECT_EQ(hand(1), played);
}

}  // namespace
