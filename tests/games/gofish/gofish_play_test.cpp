// Whole Go Fish games played by the computer seats: the self-play's line, every game's end
// with all cards in books, every seat count, strength and option; and a saved game that goes
// on as the unsaved one.
#include <gtest/gtest.h>

#include <string>

#include "core/gsimage.h"
#include "platform/sys/files.h"
#include "platform/sys/log.h"
#include "shell/selfplay.h"
#include "tests/games/gofish/gofishtest.h"
#include "tests/support/tempdir.h"

namespace {

using namespace gofish;
using gofishtest::cg;

// What must hold at the end of every game: every card in one place, the books whole, the
// points the books.
void checkend(int seats, int game) {
  SCOPED_TRACE("game " + std::to_string(game));
  // A book is two cards with the pairs option and four without, so a pile of 8 counts as four
  // books or as two.
  const int size = block().pairs ? 2 : 4;
  // The sum starts with the stock and the handover pile and then takes in each seat's hand and
  // book pile, so a card lost or doubled by a move shows as a total other than 52.
  int cards = glu::stacks()[stock].anz + glu::stacks()[handover].anz;
  for (int s = 1; s <= seats; ++s) {
    cards += glu::stacks()[s].anz + glu::stacks()[bookstack(s)].anz;
    EXPECT_EQ(glu::stacks()[bookstack(s)].anz % size, 0) << s;
    EXPECT_EQ(cg().lookup201(cg().gs.gamecount, s), bookcount(s)) << s;
  }
  EXPECT_EQ(cards, 52);
  // The total above includes the handover pile, so a card stuck there would still add up to 52;
  // this line catches it.
  EXPECT_EQ(glu::stacks()[handover].anz, 0);
  for (const std::string& r : sys::recent_reports()) {
    EXPECT_EQ(r.find("ACHTUNG"), std::string::npos) << r;
    EXPECT_EQ(r.find("Attention"), std::string::npos) << r;
  }
  // Cleared so that a report from this game is not counted against the next one.
  sys::clear_reports();
}

class GoFishPlay : public gofishtest::Game {};

TEST_F(GoFishPlay, TwoHundredSelfPlayedGamesGiveOneLineTwiceAndEndWithTheCardsInBooks) {
  selfplay::TOptions o;
  std::string error;
  ASSERT_TRUE(selfplay::parse({"--selfplay", "gofish", "--games", "200", "--seed", "11"}, o, error)) << error;
  std::string first;
  for (int run = 0; run < 2; ++run) {
    // A new TRun from the same options restarts from seed 11, which is why the second run has to
    // repeat the first.
    selfplay::TRun play(o);
    int game = 0;
    bool more = true;
    while (more) {
      // The return value tells whether another game follows, so the last game, which returns
      // false, is still checked before the loop ends.
      more = play.playgame();
      checkend(4, ++game);
    }
    const selfplay::TResult r = play.result();
    EXPECT_TRUE(r.ok()) << (r.problems.empty() ? "" : r.problems.front());
    EXPECT_EQ(r.games, 200);
    const std::string line = selfplay::signature(selfplay::line(o, r));
    EXPECT_EQ(line.rfind("selfplay gofish games=200 ", 0), 0u) << line;
    // The first run only sets the reference; the comparison below starts to matter in the second.
    if (run == 0) first = line;
    EXPECT_EQ(line, first);
  }
}

TEST_F(GoFishPlay, EverySeatCountStrengthAndOptionPlaysGamesToTheirEnd) {
  struct Case {
    int seats;
    int strength;
    int cards;
    bool pairs;
    int refill;
    bool ends;
  };
  // Seats times cards must stay within 52: six seats with 8 cards take 48 and leave 4 for the
  // stock, while 9 each would need 54.
  const Case cases[] = {
      {2, 1, 7, false, 0, false}, {3, 2, 5, true, 1, false}, {4, 3, 6, false, 6, false},
      {5, 1, 9, true, 0, true},   {6, 3, 8, false, 1, false}, {6, 2, 8, true, 8, false},
      {3, 3, 9, false, 0, true},  {2, 2, 5, true, 5, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.seats) + " seats, strength " + std::to_string(c.strength));
    for (int game = 1; game <= 6; ++game) {
      glu::playercount() = c.seats;
      cg().newgame(central::gidgofish, game > 1);
      cg().setmenubutton(1);
      // The options go into the block after newgame() and before drive(), because the deal happens
      // while driving and reads them there.
      central::TGofishBlock& b = block();
      b.cardsperseat = c.cards;
      b.pairs = c.pairs ? 1 : 0;
      b.refill = c.refill;
      b.endsonempty = c.ends ? 1 : 0;
      for (int s = 1; s <= c.seats; ++s) {
        // Seat 1 would otherwise be the local player, and the game would wait for an answer nobody
        // gives.
        cg().seat[s].kind = 1;
        cg().gs.seatopt[s][central::optstrength] = c.strength;
      }
      ASSERT_TRUE(drive([] { return cg().gs.phase == central::kPhaseGameOver; }, 40000))
          << "stalled in step " << cg().gs.substep;
      if (c.ends) {
        // The game ends as soon as the seat on turn holds no card.
        const int seat = cg().gs.akspieler;
        // Hands may still hold cards at this end. The second alternative covers a game that simply
        // ran out, with the stock empty too.
        EXPECT_TRUE(glu::stacks()[seat].anz == 0 || (glu::stacks()[stock].anz == 0 && !othershold(0)));
      } else {
        checkend(c.seats, game);
      }
      // The branch for c.ends does not go through checkend(), so its reports are cleared here.
      sys::clear_reports();
    }
  }
}

TEST_F(GoFishPlay, ASavedGameGoesOnAsTheUnsavedOne) {
  testsupport::TempDir dir;
  // Plays on to the end and sums the game up as text: four book counts, each with a comma, then
  // one letter per book card in pile order. Two games that lay the same books in a different order
  // therefore differ.
  const auto finish = [this] {
    EXPECT_TRUE(drive([] { return cg().gs.phase == central::kPhaseGameOver; }));
    std::string end;
    for (int s = 1; s <= 4; ++s) end += std::to_string(bookcount(s)) + ",";
    for (int s = 1; s <= 4; ++s)
      for (int i = 1; i <= glu::stacks()[bookstack(s)].anz; ++i) end += char('a' + glu::stacks()[bookstack(s)].slot[i].card.rank);
    return end;
  };
  ASSERT_TRUE(dealt(4, {}, true));
  ASSERT_TRUE(drive([] { return block().turnstep == tsAsk && cg().gs.substep == ssAnswer && cg().gs.gamecount == 0 &&
                                glu::stacks()[stock].anz < 20; }));
  const std::string path = dir.file("fish");
  // The two calls signal success in opposite ways: savegame() gives false, loadgame() below gives
  // true.
  ASSERT_FALSE(cg().savegame(path, "fish", true));
  const auto memory = sys::read_file(path + ".xgof");
  ASSERT_TRUE(memory);
  // Seven seats of thirteen ranks at four bytes each: 7 * 13 * 4 = 364.
  EXPECT_EQ(memory->size(), 364u);
  const gofishki::TMemory kept = ai().memory;
  // Both generators and the clock are copied before finish() moves them on; the replay needs the
  // same values to make the same choices.
  const gtool::TRandom game = gtool::gamerandom(), cosmetic = gtool::cosmeticrandom();
  const uint64_t at = clock;
  const std::string reference = finish();

  // Another game runs meanwhile; the save brings the first back.
  ASSERT_TRUE(dealt(4, {}, true));
  // A value the saved game does not have, so the comparison after loading shows that the memory
  // was really replaced.
  ai().memory.at(2, 3) = 77;
  gtool::gamerandom() = game;
  gtool::cosmeticrandom() = cosmetic;
  clock = at;
  ASSERT_TRUE(cg().loadgame(path));
  cg().restoreview();
  EXPECT_EQ(ai().memory.v, kept.v);
  // Set again after the load, since finish() needs a computer in seat 1 to reach the end.
  cg().seat[1].kind = 1;
  EXPECT_EQ(finish(), reference);
}

TEST_F(GoFishPlay, TheBlockReadsBackAsWrittenAndRefusesAForeignSeat) {
  ASSERT_TRUE(dealt(4, {}, true));
  ASSERT_TRUE(drive([] { return cg().gs.substep == ssAnswer; }));
  sys::ByteWriter w(central::gsblockbytes);
  writeblock(w, cg().gs);
  const std::string bytes = w.data();
  auto g = std::make_unique<central::TGameState>();
  ASSERT_TRUE(readblock(sys::ByteReader(bytes), *g));
  const central::TGofishBlock& b = central::gameblock<central::TGofishBlock>(*g);
  EXPECT_EQ(b.askedseat, block().askedseat);
  EXPECT_EQ(b.askedrank, block().askedrank);
  EXPECT_EQ(b.turnstep, block().turnstep);
  // The asked seat is the fourth field after the selection copy: a seat 7 is refused.
  block().askedseat = 7;
  sys::ByteWriter bad(central::gsblockbytes);
  writeblock(bad, cg().gs);
  auto h = std::make_unique<central::TGameState>();
  // Starts from a valid 3, so that finding 3 afterwards shows a refused read leaves this field as
  // it was.
  central::gameblock<central::TGofishBlock>(*h).askedseat = 3;
  EXPECT_FALSE(readblock(sys::ByteReader(bad.data()), *h));
  EXPECT_EQ(central::gameblock<central::TGofishBlock>(*h).askedseat, 3);
}

}  // namespace

namespace {

class GoFishSaved : public gofishtest::Game {};

TEST_F(GoFishSaved, AMissingShortOrLongMemoryFileLoadsTheGameWithAClearedMemory) {
  testsupport::TempDir dir;
  ASSERT_TRUE(dealt(4, {}, true));
  ASSERT_TRUE(drive([] { return cg().gs.substep == ssAnswer && gofish::block().askedseat != 0; }));
  const std::string path = dir.file("fish");
  // A nonzero entry makes the saved file differ from a cleared memory; it lies at byte 68, well
  // inside the shortened file, so a partial read would show.
  ai().memory.at(2, 5) = 3;
  ASSERT_FALSE(cg().savegame(path, "fish", true));
  const std::string good = *sys::read_file(path + ".xgof");
  // One byte less and one byte more than 364 are the nearest wrong sizes. The empty text of the
  // first case is not written; that file is removed instead.
  const std::pair<const char*, std::string> cases[] = {
      {"missing", ""}, {"short", good.substr(0, 363)}, {"long", good + '\0'}};
  for (const auto& [what, bytes] : cases) {
    SCOPED_TRACE(what);
    if (std::string(what) == "missing") {
      std::remove((path + ".xgof").c_str());
    } else {
      ASSERT_TRUE(sys::write_file_atomic(path + ".xgof", bytes));
    }
    // 9 is neither the 3 in the file nor the 0 of a cleared memory, so a load that leaves the old
    // memory standing is told apart from one that clears it.
    ai().memory.at(2, 5) = 9;
    EXPECT_TRUE(cg().loadgame(path));
    EXPECT_EQ(ai().memory.v, gofishki::TMemory{}.v);
    // While an answer is awaited the asked seat is the one on turn, so the two fields must agree
    // once the game is back.
    EXPECT_EQ(gofish::block().askedseat, cg().gs.akspieler) << "the game itself is loaded";
  }
}

}  // namespace
