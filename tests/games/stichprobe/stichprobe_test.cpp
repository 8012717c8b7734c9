// Stichprobe, a game that lives only in this folder, reaches the program through its record:
// the record is complete, the controller deals it and runs its tricks, its block travels in
// the game state and in a saved game's image, and the self-play plays a match of it.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/gameblock.h"
#include "core/gsimage.h"
#include "core/setup.h"
#include "platform/sys/binio.h"
#include "shell/selfplay.h"
#include "tests/games/stichprobe/stichprobetest.h"

namespace {

using namespace stichprobe;
using stichprobetest::cg;
using typen::TCard;

int cardkey(TCard c) { return c.suit * 16 + c.rank; }

class Stichprobe : public stichprobetest::Game {
 protected:
  // Gives each seat the cards named by suit and rank, in place of the dealt ones.
  static void give(int seat, std::initializer_list<std::pair<int, int>> cards) {
    typen::TSpieler& hand = glu::stacks()[seat];
    int i = 0;
    for (const auto& [suit, rank] : cards) hand.slot[++i].card = skat_1::makecard(rank, suit);
    hand.anz = int16_t(i);
  }
  static int slotof(int seat, int suit, int rank) {
    const typen::TSpieler& hand = glu::stacks()[seat];
    for (int i = 1; i <= hand.anz; ++i)
      if (hand.slot[i].card.suit == suit && hand.slot[i].card.rank == rank) return i;
    return 0;
  }
};

TEST_F(Stichprobe, TheRecordIsCompleteAndTheGameTakesItsOwnEntries) {
  EXPECT_TRUE(central::missinghooks(central::gamehooks(gameid)).empty());
  ASSERT_TRUE(dealt());
  EXPECT_EQ(central::gametitle()[gameid], "Stichprobe");
  EXPECT_EQ(central::gametopic()[gameid], "stichprobe");
  EXPECT_EQ(central::gamecode()[gameid], "stp");
  EXPECT_EQ(&central::tablelook(), central::gamehooks(gameid).table.get());
}

TEST_F(Stichprobe, TheControllerDealsEverySeatFourCardsOfTheGamesDeck) {
  ASSERT_TRUE(dealt());
  std::set<int> cards;
  for (int seat = 1; seat <= seats; ++seat) {
    ASSERT_EQ(glu::stacks()[seat].anz, handsize) << seat;
    for (int i = 1; i <= handsize; ++i) cards.insert(cardkey(glu::stacks()[seat].slot[i].card));
  }
  EXPECT_EQ(glu::stacks()[talon].anz, 0);
  std::set<int> deck;
  const typen::THand d = deckcards();
  for (int i = 1; i <= d.anz; ++i) deck.insert(cardkey(d.k[i]));
  EXPECT_EQ(cards, deck);
  // The block is the game state's: a copy of the state carries it.
  block().tricks[3] = 2;
  central::TGameState copy = cg().gs;
  EXPECT_EQ(central::gameblock<TBlock>(copy).tricks[3], 2);
  EXPECT_EQ(central::gameblock<TBlock>(copy).tricknumber, 1);
}

TEST_F(Stichprobe, TheLedSuitMustBeFollowedAndItsHighestCardTakesTheTrick) {
  ASSERT_TRUE(dealt());
  // Clubs 1, spades 2, hearts 3, diamonds 4; seat 2 leads its spade ace.
  give(1, {{2, typen::rQueen}, {1, typen::rAce}, {3, typen::rKing}, {3, typen::r10}});
  give(2, {{2, typen::rAce}, {4, typen::rQueen}, {4, typen::rKing}, {1, typen::rQueen}});
  give(3, {{2, typen::rKing}, {1, typen::rKing}, {1, typen::r10}, {4, typen::r10}});
  give(4, {{2, typen::r10}, {3, typen::rQueen}, {3, typen::rAce}, {4, typen::rAce}});
  cg().gs.akspieler = 2;
  ASSERT_TRUE(drive([] { return asks(1); }));
  ASSERT_EQ(block().trick.anz, 3);
  EXPECT_EQ(cardkey(block().trick.k[1]), cardkey(skat_1::makecard(typen::rAce, 2)));

  // A heart while the human holds a spade: refused, the question stays.
  sys::clear_reports();
  cg().postmove(central::mtcard, 1, int16_t(slotof(1, 3, typen::rKing)), nullptr, false);
  frame();
  EXPECT_NE(lastreport().find("ACHTUNG! stichprobe.step"), std::string::npos) << lastreport();
  EXPECT_TRUE(asks(1));
  EXPECT_EQ(glu::stacks()[1].anz, handsize);

  cg().postmove(central::mtcard, 1, int16_t(slotof(1, 2, typen::rQueen)), nullptr, false);
  ASSERT_TRUE(drive([] { return block().tricks[2] == 1; }));
  EXPECT_EQ(glu::stacks()[wonpile(2)].anz, seats);
  EXPECT_EQ(glu::stacks()[1].anz, handsize - 1);
  ASSERT_TRUE(drive([] { return block().trick.anz == 1; }));
  EXPECT_EQ(block().trick.k[1].tag, 2);  // the winner leads

  // The human plays its first card the rules allow until the game ends: a point a trick.
  const bool over = drive([this] {
    if (asks(1)) {
      for (int i = 1; i <= glu::stacks()[1].anz; ++i)
        if (mayplay(glu::stacks()[1].slot[i].card)) {
          cg().postmove(central::mtcard, 1, int16_t(i), nullptr, false);
          break;
        }
    }
    return cg().gs.phase == central::kPhaseGameOver;
  });
  ASSERT_TRUE(over);
  int tricks = 0;
  for (int seat = 1; seat <= seats; ++seat) {
    tricks += cg().gs.score[seat];
    EXPECT_EQ(cg().gs.score[seat], block().tricks[size_t(seat)]) << seat;
    EXPECT_EQ(glu::stacks()[wonpile(seat)].anz, seats * block().tricks[size_t(seat)]) << seat;
  }
  EXPECT_EQ(tricks, handsize);
  EXPECT_EQ(cg().gs.gamecount, 1);
  EXPECT_EQ(cg().gs.matchover, 0);
}

TEST_F(Stichprobe, TheBlockTravelsInTheSavedImageAndABadOneChangesNothing) {
  ASSERT_TRUE(dealt());
  cg().seat[1].kind = 1;  // the computer plays the human's seat too
  ASSERT_TRUE(drive([] { return block().tricks[1] + block().tricks[2] + block().tricks[3] + block().tricks[4] == 1; }));
  ASSERT_TRUE(drive([] { return block().trick.anz == 2; }));
  const TBlock saved = block();
  sys::ByteWriter w(central::gsbytes);
  central::writegamestate(w, 0, cg().gs, gameid);
  const std::string image = w.data();

  central::TGameState loaded;
  ASSERT_TRUE(central::readgamestate(sys::ByteReader(image), 0, loaded, gameid));
  const TBlock& b = central::gameblock<TBlock>(loaded);
  EXPECT_EQ(b.tricks, saved.tricks);
  EXPECT_EQ(b.tricknumber, saved.tricknumber);
  ASSERT_EQ(b.trick.anz, 2);
  for (int i = 1; i <= 2; ++i) {
    EXPECT_EQ(cardkey(b.trick.k[i]), cardkey(saved.trick.k[i])) << i;
    EXPECT_EQ(b.trick.k[i].tag, saved.trick.k[i].tag) << i;
  }
  EXPECT_EQ(b.options.matchgames, saved.options.matchgames);

  // A count of tricks no hand can win: the image is refused, the state stays as it was.
  block().tricks[1] = handsize + 1;
  sys::ByteWriter bad(central::gsbytes);
  central::writegamestate(bad, 0, cg().gs, gameid);
  const std::string badimage = bad.data();
  central::gameblock<TBlock>(loaded).tricks[1] = 3;
  EXPECT_FALSE(central::readgamestate(sys::ByteReader(badimage), 0, loaded, gameid));
  EXPECT_EQ(central::gameblock<TBlock>(loaded).tricks[1], 3);
}

TEST_F(Stichprobe, TheSelfPlayPlaysAMatchByTheGamesName) {
  // The program's tables carry the game's own name once its entries are applied.
  central::applyvarianttables();
  selfplay::TOptions o;
  std::string error;
  ASSERT_TRUE(selfplay::parse({"--selfplay", "Stichprobe", "--games", "4", "--seed", "7"}, o, error)) << error;
  EXPECT_EQ(o.gameid, gameid);
  const selfplay::TResult first = selfplay::play(o);
  // The data folder has no situation help for the game: each deal reports that, and that
  // is all that goes wrong.
  for (const std::string& p : first.problems)
    EXPECT_NE(p.find("Hilfethema \"stichprobei\" nicht lesbar"), std::string::npos) << p;
  EXPECT_EQ(first.games, 4);
  // A point a trick, nobody pays: the points sum to the tricks of four games.
  EXPECT_EQ(first.unpaid, 4 * handsize);
  EXPECT_EQ(first.scores[1] + first.scores[2] + first.scores[3] + first.scores[4], 4 * handsize);
  // The self-play's table is a match of four games: the last one ends it.
  EXPECT_EQ(cg().gs.gamecount, 4);
  EXPECT_EQ(cg().gs.matchover, 1);
  EXPECT_EQ(selfplay::line(o, first).rfind("selfplay stichprobe games=4 ", 0), 0u) << selfplay::line(o, first);
  // The same seed plays the same match.
  const selfplay::TResult again = selfplay::play(o);
  EXPECT_EQ(selfplay::signature(selfplay::line(o, again)), selfplay::signature(selfplay::line(o, first)));
}

}  // namespace
