// What the Doppelkopf computer players remember goes beside a saved game: each seat's
// reservation record and its knowledge of the hands. A match saved mid-game and loaded into
// a fresh program ends as the match that was never saved; a damaged memory file costs only
// the memory.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "core/controller.h"
#include "core/gamehooks.h"
#include "core/glu.h"
#include "core/gtool.h"
#include "core/instantmotions.h"
#include "core/outside.h"
#include "core/savegame.h"
#include "core/speechlink.h"
#include "games/doppelkopf/doppelkopf.h"
#include "platform/sys/files.h"
#include "platform/sys/log.h"
#include "tests/support/tempdir.h"
#include "tests/support/world.h"
#include "games/doppelkopf/doppelkopf_table.h"
#include "tests/games/gametest.h"

namespace {

using central::cg;
namespace dok = doppelkopf;

constexpr int kGames = 3;

// The random generators are pinned by the tests that replay a match.
class DoppelkopfSaved : public gametest::Game {
 protected:
  DoppelkopfSaved()
      : gametest::Game(
            {.registergame = dok::registergame, .seed = 0, .players = 4, .framelimit = 40000, .stopatgameover = true}) {}

  static void options() {
    dok::TRuleOptions& o = doppelkopf::table::block().options;
    o = dok::TRuleOptions{};
    for (int level = 1; level <= 5; ++level) o.announce[level] = 1;
    o.gamelimit = 99999;
    o.dealeroption = 2;
    o.fox = o.doppelkopf = o.karlchen = 1;
  }

  void newgame(bool next) {
    options();
    cg().newgame(central::giddoppelkopf, next);
    cg().setmenubutton(1);
    for (int s = 1; s <= 4; ++s) {
      cg().seat[s].kind = 1;
      cg().gs.seatopt[s][central::optstrength] = 3;
    }
  }

  void playgames(int from, bool dealt) {
    for (int game = from; game <= kGames; ++game) {
      if (!dealt || game > from) newgame(game > 1);
      ASSERT_TRUE(finish()) << "game " << game << " stalls";
    }
  }

  void seed() {
    gtool::gamerandom().pin(4711);
    gtool::cosmeticrandom().pin(815);
  }

  // Plays game 1, deals game 2 and runs it to the middle of its fifth trick.
  void tomidgame() {
    newgame(false);
    ASSERT_TRUE(finish());
    newgame(true);
    ASSERT_TRUE(drive([] {
      const central::TDoppelkopfBlock& b = doppelkopf::table::block();
      return cg().gs.phase == dok::phTricks && b.subcounter == 5 && b.trick.anz == 2;
    }));
    ASSERT_EQ(cg().gs.phase, dok::phTricks);
  }

  testsupport::TempDir dir;
};

TEST_F(DoppelkopfSaved, TheMemoryTravelsBesideTheSaveAndTheMatchEndsAsTheUnsavedOne) {
  seed();
  playgames(1, false);
  const std::string reference = scores(4);

  fresh();
  seed();
  clock = 1000000;
  tomidgame();
  const std::string path = dir.file("match");
  ASSERT_FALSE(cg().savegame(path, "match", true));
  const auto memory = sys::read_file(path + ".xdok");
  ASSERT_TRUE(memory);
  EXPECT_EQ(memory->size(), dok::memorybytes);
  const auto plans = doppelkopf::table::block().specials;
  const auto known = doppelkopf::table::block().aiknow;
  const gtool::TRandom game = gtool::gamerandom(), cosmetic = gtool::cosmeticrandom();
  const uint64_t at = clock;

  fresh();
  gtool::gamerandom() = game;
  gtool::cosmeticrandom() = cosmetic;
  clock = at;
  cg().gameid = central::giddoppelkopf;
  ASSERT_TRUE(cg().loadgame(path));
  cg().restoreview();
  for (int seat = 1; seat <= 4; ++seat) {
    EXPECT_EQ(doppelkopf::table::block().specials[seat].plan.rating, plans[seat].plan.rating) << seat;
    EXPECT_EQ(doppelkopf::table::block().specials[seat].plan.rated, 1) << seat;
    EXPECT_EQ(doppelkopf::table::block().aiknow.seat[seat].known.anz, known.seat[seat].known.anz) << seat;
    EXPECT_EQ(doppelkopf::table::block().aiknow.seat[seat].possible.anz, known.seat[seat].possible.anz) << seat;
  }
  playgames(2, true);
  EXPECT_EQ(scores(4), reference);
}

TEST_F(DoppelkopfSaved, ADamagedMemoryFileLoadsTheGameAndTheComputerPlayersStartAfresh) {
  seed();
  tomidgame();
  const std::string path = dir.file("damaged");
  ASSERT_FALSE(cg().savegame(path, "damaged", true));
  const std::string good = *sys::read_file(path + ".xdok");
  struct Case {
    const char* what;
    std::function<void(std::string&)> damage;
    bool reported;
  };
  const Case cases[] = {
      {"missing", [](std::string&) {}, false},
      {"cut short", [](std::string& b) { b.resize(b.size() - 1); }, true},
      {"another mark", [](std::string& b) { b[0] = 'X'; }, true},
      // The first seat's highest announcement (after the mark) may be 5 at most.
      {"announcement level 6", [](std::string& b) { b[4] = 6; }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string bytes = good;
    c.damage(bytes);
    if (std::string(c.what) == "missing")
      std::remove((path + ".xdok").c_str());
    else
      ASSERT_TRUE(sys::write_file_atomic(path + ".xdok", bytes));
    // The running game's memory must not survive into the loaded one.
    for (int seat = 1; seat <= 4; ++seat) doppelkopf::table::block().specials[seat].plan.rated = 1;
    doppelkopf::table::block().aiknow.seat[2].known.anz = 3;
    sys::clear_reports();
    ASSERT_TRUE(cg().loadgame(path));
    EXPECT_EQ(!sys::recent_reports().empty(), c.reported);
    for (int seat = 1; seat <= 4; ++seat) EXPECT_EQ(doppelkopf::table::block().specials[seat].plan.rated, 0) << seat;
    EXPECT_EQ(doppelkopf::table::block().aiknow.seat[2].known.anz, 0);
    EXPECT_EQ(cg().gs.phase, dok::phTricks);
    // The game plays on: every seat is rated again when its turn comes.
    cg().restoreview();
    cg().setmenubutton(1);  // the game played out before had paused the table
    ASSERT_TRUE(finish());
    EXPECT_EQ(cg().gs.phase, 5);
  }
}

TEST(DoppelkopfMemory, ReadsBackWhatWasWrittenAndRefusesValuesOutOfRange) {
  auto g = std::make_unique<central::TGameState>();
  dok::TReservation& plan = central::gameblock<central::TDoppelkopfBlock>(*g).specials[3].plan;
  plan.plannedsolo = dok::kDamensolo;
  plan.sololimit[dok::kDamensolo] = 4;
  plan.announcelimit = 2;
  plan.rating = -17;
  plan.rated = 1;
  central::gameblock<central::TDoppelkopfBlock>(*g).aiknow.seat[4].voids[6] = 1;
  central::gameblock<central::TDoppelkopfBlock>(*g).aiknow.seat[4].estimates[6] = 1.0f;
  const std::string bytes = dok::writememory(*g);
  ASSERT_EQ(bytes.size(), dok::memorybytes);
  EXPECT_EQ(bytes.substr(0, 4), "DKKI");
  auto back = std::make_unique<central::TGameState>();
  ASSERT_TRUE(dok::readmemory(bytes, *back));
  EXPECT_EQ(central::gameblock<central::TDoppelkopfBlock>(*back).specials[3].plan.plannedsolo, dok::kDamensolo);
  EXPECT_EQ(central::gameblock<central::TDoppelkopfBlock>(*back).specials[3].plan.sololimit[dok::kDamensolo], 4);
  EXPECT_EQ(central::gameblock<central::TDoppelkopfBlock>(*back).specials[3].plan.rating, -17);
  EXPECT_EQ(central::gameblock<central::TDoppelkopfBlock>(*back).aiknow.seat[4].voids[6], 1);
  EXPECT_EQ(dok::writememory(*back), bytes);
  // A planned solo kind past 8 (seat 3's record: after the mark and two records of 65 bytes,
  // the announcement level (4) and the two limit rows (16)) is refused; nothing changes.
  std::string bad = bytes;
  bad[4 + 2 * 65 + 4 + 16] = 9;
  central::gameblock<central::TDoppelkopfBlock>(*back).specials[3].plan.rating = 99;
  EXPECT_FALSE(dok::readmemory(bad, *back));
  EXPECT_EQ(central::gameblock<central::TDoppelkopfBlock>(*back).specials[3].plan.rating, 99);
  // A not-a-number estimate is refused as well.
  bad = bytes;
  const size_t estimate = 4 + 4 * 65 + 6;  // seat 1's first estimate
  bad.replace(estimate, 4, std::string("\x00\x00\xc0\x7f", 4));
  EXPECT_FALSE(dok::readmemory(bad, *back));
}

}  // namespace
