// Saved games: the main file's layout, Schafkopf matches saved at several points and loaded
// into a fresh program, damaged files refused without touching the running game, and the
// names a save may have.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>

#include "core/controller.h"
#include "core/gamehooks.h"
#include "core/glu.h"
#include "core/gsimage.h"
#include "core/gtool.h"
#include "core/instantmotions.h"
#include "core/outside.h"
#include "core/savegame.h"
#include "core/setup.h"
#include "core/speechlink.h"
#include "games/schafkopf/schafkopf.h"
#include "platform/sys/binio.h"
#include "platform/sys/files.h"
#include "tests/support/tempdir.h"
#include "tests/support/world.h"
#include "games/schafkopf/schafkopf_table.h"
#include "tests/support/outsidefakes.h"

namespace {

using central::cg;

constexpr int kGames = 3;

// A Schafkopf match of four computer seats on the real controller, every card motion ending
// at once, a clock that moves 20 ms a frame.
class SavedGame : public ::testing::Test {
 protected:
  void SetUp() override { fresh(); }
  void TearDown() override { testsupport::resetworld(); }
  testsupport::Sound sound;

  // A program just started: nothing of the earlier run is left but the files.
  void fresh() {
    testsupport::resetworld();
    schafkopf::registergame();
    central::install(&sound);
    sound.on.fastrun = [] { return true; };
    central::clocklink() = [this] { return clock; };
    central::dealtime() = central::hudtime() = 0;
    glu::playercount() = 4;
  }

  static void options() {
    schafkopf::TOptions& o = schafkopf::table::block().options;
    o = schafkopf::TOptions{};
    o.gamelimit = 99999;
    o.firstdealer = 1;
    o.tout = o.farbgeier = o.farbwenz = o.bettel = o.sie = 1;
    o.kontra = o.re = o.ramsch = o.laufende = 1;
    o.gamevalue = 4;
  }

  void newgame(bool next) {
    options();
    cg().newgame(central::gidschafkopf, next);
    cg().setmenubutton(1);
    for (int s = 1; s <= 4; ++s) {
      cg().seat[s].kind = 1;
      cg().gs.seatopt[s][central::optstrength] = 2;
    }
  }

  // Frames until `stop` holds or the game has ended; false when it stalls.
  bool run(const std::function<bool()>& stop) {
    for (int frame = 0; frame < 20000; ++frame) {
      if (stop() || cg().gs.phase == central::kPhaseGameOver) return true;
      clock += 20;
      cg().step();
      glu::finishmotions();
    }
    return false;
  }

  // Plays game `from`..kGames of the match (game `from` already dealt when `dealt`).
  void finish(int from, bool dealt) {
    for (int game = from; game <= kGames; ++game) {
      if (!dealt || game > from) newgame(game > 1);
      ASSERT_TRUE(run([] { return false; })) << "game " << game << " stalls";
    }
  }

  struct End {
    int32_t gamecount;
    int32_t score[5];
    bool operator==(const End&) const = default;
  };
  static End end() {
    End e{cg().gs.gamecount, {}};
    for (int s = 1; s <= 4; ++s) e.score[s] = cg().gs.score[s];
    return e;
  }

  void seed() {
    gtool::gamerandom().pin(4711);
    gtool::cosmeticrandom().pin(815);
  }

  uint64_t clock = 1000000;
  testsupport::TempDir dir;
};

TEST_F(SavedGame, MainFileHasItsSizeAndOffsets) {
  seed();
  newgame(false);
  cg().gs.gamecount = 0x01020304;
  cg().gs.score[1] = -77;
  cg().gs.score[4] = 1234;
  cg().players = 4;
  const std::string bytes = central::saveimage(cg());
  ASSERT_EQ(bytes.size(), 220812u);
  const sys::ByteReader r(bytes);
  EXPECT_EQ(r.u8(0), central::gidschafkopf);
  EXPECT_EQ(r.i32(17768), 4);             // players
  EXPECT_EQ(r.i32(17796), 0x01020304);    // gamecount
  EXPECT_EQ(r.i32(63836 + 4 * 1), -77);   // score[1]
  EXPECT_EQ(r.i32(63836 + 4 * 4), 1234);  // score[4]
  EXPECT_EQ(r.u8(63892), cg().gs.phase);    // phase
  // The seat images: the cards of stack i at 4 + 676 i.
  const int32_t anz = r.i32(4 + 676 * 1 + 664);
  EXPECT_EQ(anz, glu::stacks()[1].anz);
}

// The stacks' mirrors keep their own card counts through a save: a move's landing takes the
// count from the mirror, and a pile's mirror holds none while its stack holds cards
// (Schwimmen's middle row, loaded with its mirror counted as the row, took a card into a
// fourth, empty place). A save from before the counts gives each mirror its stack's count.
TEST_F(SavedGame, MirrorsKeepTheirCountsThroughASave) {
  seed();
  newgame(false);
  ASSERT_TRUE(run([] { return cg().gs.phase == schafkopf::phAuction && cg().gs.pending == 2; }));
  ASSERT_GT(glu::stacks()[1].anz, 2);
  glu::stackat(-12).anz = 0;
  glu::stackat(-11).anz = 0;
  glu::stackat(-1).anz = glu::stacks()[1].anz - 1;
  glu::stacks()[12].anz = 3;
  const std::string path = dir.file("mirrors");
  ASSERT_FALSE(cg().savegame(path, "mirrors", true));
  const int hand = glu::stacks()[1].anz;

  struct Case {
    const char* what;
    bool old;          // the counts' bytes cleared, as a save from before them
    int mirror1, mirror12;
  };
  for (const Case& c : {Case{"with the counts", false, hand - 1, 0}, Case{"from before", true, hand, 3}}) {
    SCOPED_TRACE(c.what);
    if (c.old) {
      auto bytes = sys::read_file(path + ".shk");
      ASSERT_TRUE(bytes);
      std::fill_n(bytes->begin() + central::saveoff::check, 32 + 4 * 21, '\0');
      ASSERT_TRUE(sys::write_file_atomic(path + ".shk", *bytes));
    }
    fresh();
    glu::stackat(-1).anz = glu::stackat(-12).anz = 7;
    cg().gameid = central::gidschafkopf;
    ASSERT_TRUE(cg().loadgame(path));
    EXPECT_EQ(glu::stacks()[1].anz, hand);
    EXPECT_EQ(glu::stacks()[12].anz, 3);
    EXPECT_EQ(glu::stackat(-1).anz, c.mirror1);
    EXPECT_EQ(glu::stackat(-12).anz, c.mirror12);
  }
}

// Saved in the auction, in the middle of a trick and after a game's result, then loaded into
// a fresh program, the match ends as the match that was never saved.
TEST_F(SavedGame, LoadedMatchEndsAsTheUnsavedOne) {
  seed();
  finish(1, false);
  const End reference = end();
  ASSERT_EQ(reference.gamecount, kGames);

  struct Case {
    const char* what;
    std::function<bool()> at;
  };
  const Case cases[] = {
      {"auction", [] { return cg().gs.phase == schafkopf::phAuction && cg().gs.pending == 2; }},
      {"mid-trick", [] { return cg().gs.phase == schafkopf::phTricks && schafkopf::table::block().trick.anz == 2; }},
      {"after the result", [] { return false; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fresh();
    seed();
    clock = 1000000;
    newgame(false);  // game 1 as before
    ASSERT_TRUE(run([] { return false; }));
    newgame(true);  // game 2 up to the point of saving
    ASSERT_TRUE(run(c.at));
    const bool ended = cg().gs.phase == central::kPhaseGameOver;
    ASSERT_EQ(ended, std::string(c.what) == "after the result");
    const std::string path = dir.file(std::string("match-") + c.what);
    ASSERT_FALSE(cg().savegame(path, "match", true));
    ASSERT_TRUE(sys::file_exists(path + ".shk"));
    const gtool::TRandom game = gtool::gamerandom(), cosmetic = gtool::cosmeticrandom();
    const uint64_t at = clock;

    fresh();
    gtool::gamerandom() = game;
    gtool::cosmeticrandom() = cosmetic;
    clock = at;
    cg().gameid = central::gidschafkopf;
    ASSERT_TRUE(cg().loadgame(path));
    cg().restoreview();
    EXPECT_EQ(cg().gameid, central::gidschafkopf);
    EXPECT_EQ(glu::playercount(), 4);
    EXPECT_EQ(cg().gs.gamecount, ended ? 2 : 1);
    finish(2, true);
    EXPECT_TRUE(end() == reference);
  }
}

// A damaged main file is refused and the running game stays as it was.
TEST_F(SavedGame, DamagedFileIsRefusedAndChangesNothing) {
  seed();
  newgame(false);
  ASSERT_TRUE(run([] { return cg().gs.phase == schafkopf::phTricks && cg().gs.pending == 2; }));
  const std::string path = dir.file("good");
  ASSERT_FALSE(cg().savegame(path, "good", true));
  const std::string good = *sys::read_file(path + ".shk");
  central::TSaveImage image;
  ASSERT_TRUE(central::parsesaveimage(good, image));

  const size_t gs = central::saveoff::gs;
  struct Case {
    const char* what;
    std::function<void(std::string&)> damage;
  };
  const Case cases[] = {
      {"cut short", [](std::string& b) { b.resize(b.size() - 1); }},
      {"one byte more", [](std::string& b) { b.push_back(0); }},
      {"200 cards in a stack", [](std::string& b) {
         sys::ByteWriter w(b.size());
         w.bytes(0, b);
         w.i32(4 + 676 * 1 + 664, 200);
         b = w.data();
       }},
      {"a negative card count", [](std::string& b) {
         sys::ByteWriter w(b.size());
         w.bytes(0, b);
         w.i32(4 + 676 * 3 + 664, -1);
         b = w.data();
       }},
      {"a game without rules here", [](std::string& b) { b[0] = char(central::gidskat); }},
      {"a game id past the games", [](std::string& b) { b[0] = char(40); }},
      {"a name longer than its room", [gs](std::string& b) { b[gs + central::gsoff::histtext] = char(201); }},
      {"a button caption past 80", [gs](std::string& b) { b[gs + central::gsoff::menu + 814] = char(81); }},
      {"a phase no game has", [gs](std::string& b) { b[gs + central::gsoff::phase] = char(99); }},
      {"a seat on turn past the players", [gs](std::string& b) { b[gs + central::gsoff::akspieler] = char(9); }},
      {"seven players", [](std::string& b) { b[17768] = char(7); }},
      {"a contract kind past 9", [gs](std::string& b) { b[gs + central::gsoff::block + 4] = char(12); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string bytes = good;
    c.damage(bytes);
    EXPECT_FALSE(central::parsesaveimage(bytes, image));
    ASSERT_TRUE(sys::write_file_atomic(dir.file("bad.shk"), bytes));

    const std::string before = central::saveimage(cg());
    const int anz = glu::stacks()[2].anz;
    EXPECT_FALSE(cg().loadgame(dir.file("bad")));
    EXPECT_TRUE(central::saveimage(cg()) == before);
    EXPECT_EQ(glu::stacks()[2].anz, anz);
  }
  EXPECT_FALSE(cg().loadgame(dir.file("missing")));
}

// Saving over a save puts every file in place only when all of them were written.
TEST_F(SavedGame, FailedSaveKeepsTheOldOne) {
  seed();
  newgame(false);
  ASSERT_TRUE(run([] { return cg().gs.phase == schafkopf::phAuction; }));
  const std::string path = dir.file("keep");
  ASSERT_FALSE(cg().savegame(path, "keep", true));
  const std::string old = *sys::read_file(path + ".shk");
  // A folder where the temporary file would go: the write fails.
  ASSERT_TRUE(sys::make_dirs(path + ".shk.tmpsave"));
  ASSERT_TRUE(sys::write_file_atomic(path + ".shk.tmpsave/x", "x"));
  cg().gs.score[1] = 999;
  EXPECT_TRUE(cg().savegame(path, "keep", true));
  EXPECT_TRUE(*sys::read_file(path + ".shk") == old);
}

// The main file carries the check of the whole save: a flipped byte in it is refused; a memory
// file that does not match (a flipped byte, another save's, none) costs only the computer
// players' memory: the game loads and they start afresh; a save from before the check loads.
TEST_F(SavedGame, TheCheckTiesTheMainFileToItsCompanions) {
  seed();
  newgame(false);
  ASSERT_TRUE(run([] { return cg().gs.phase == schafkopf::phTricks && cg().gs.pending == 2; }));
  central::gamerecord(central::gidschafkopf).writememory = [] { return std::string("Gedaechtnis"); };
  const std::string path = dir.file("tied");
  ASSERT_FALSE(cg().savegame(path, "tied", true));
  const std::string main = *sys::read_file(path + ".shk"), memory = *sys::read_file(path + ".xshk");
  ASSERT_EQ(main.size(), central::savebytes);
  ASSERT_EQ(memory, "Gedaechtnis");
  const struct {
    const char* what;
    std::function<void(std::string&, std::string&)> damage;
    bool missing, loads;
  } cases[] = {
      {"a byte of the unused seat image", [](std::string& m, std::string&) { m[100] ^= 1; }, false, false},
      {"a byte of the check", [](std::string& m, std::string&) { m[central::saveoff::check + 5] ^= 1; }, false, false},
      {"a byte of the memory", [](std::string&, std::string& x) { x[3] ^= 1; }, false, true},
      {"the memory of another save", [](std::string&, std::string& x) { x = "Gedaechtnis2"; }, false, true},
      {"no memory", [](std::string&, std::string&) {}, true, true},
  };
  std::optional<std::string> memoryread;
  central::gamerecord(central::gidschafkopf).readmemory = [&memoryread](const std::string* bytes) {
    memoryread = bytes ? std::optional<std::string>(*bytes) : std::nullopt;
    return true;
  };
  for (const auto& c : cases) {
    std::string m = main, x = memory;
    c.damage(m, x);
    ASSERT_TRUE(sys::write_file_atomic(path + ".shk", m));
    if (c.missing)
      std::remove((path + ".xshk").c_str());
    else
      ASSERT_TRUE(sys::write_file_atomic(path + ".xshk", x));
    memoryread = "not asked";
    EXPECT_EQ(cg().loadgame(path), c.loads) << c.what;
    if (c.loads) {
      EXPECT_EQ(memoryread, std::nullopt) << c.what << ": the players forget";
    }
  }
  // The whole save loads; one from before the check (its reserved bytes zero) loads as it is.
  ASSERT_TRUE(sys::write_file_atomic(path + ".shk", main));
  ASSERT_TRUE(sys::write_file_atomic(path + ".xshk", memory));
  EXPECT_TRUE(cg().loadgame(path));
  EXPECT_EQ(memoryread, std::optional<std::string>("Gedaechtnis"));
  std::string older = main;
  std::fill_n(older.begin() + central::saveoff::check, 32, '\0');
  ASSERT_TRUE(sys::write_file_atomic(path + ".shk", older));
  ASSERT_TRUE(sys::write_file_atomic(path + ".xshk", "anything"));
  EXPECT_TRUE(cg().loadgame(path));
  central::gamerecord(central::gidschafkopf).writememory = nullptr;
  central::gamerecord(central::gidschafkopf).readmemory = nullptr;
}

// A save is made current as one unit: the program killed before any rename of the save keeps
// the old save; killed between the renames, the next start completes the new one; the old
// main file beside a new companion is never loaded.
TEST_F(SavedGame, AKillBetweenTheRenamesIsCompletedAtTheNextStart) {
  seed();
  newgame(false);
  ASSERT_TRUE(run([] { return cg().gs.phase == schafkopf::phTricks && cg().gs.pending == 2; }));
  std::string note = "alt";
  central::gamerecord(central::gidschafkopf).writememory = [&note] { return note; };
  const std::string path = dir.file("kill");
  for (const char* killat : {".xshk", ".shk"}) {
    SCOPED_TRACE(killat);
    note = "alt";
    cg().gs.score[1] = 11;
    ASSERT_FALSE(cg().savegame(path, "kill", true));
    const std::string oldmain = *sys::read_file(path + ".shk");
    note = "neu";
    cg().gs.score[1] = 999;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      setenv("ROVI_KILL_BEFORE_RENAME", killat, 1);
      cg().savegame(path, "kill", true);
      _exit(3);  // not reached: the hook stops the save
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the hook did not stop the save";
    EXPECT_EQ(*sys::read_file(path + ".shk"), oldmain);
    EXPECT_TRUE(sys::file_exists(path + ".shk.tmpsave"));
    if (std::string(killat) == ".shk") {
      EXPECT_EQ(*sys::read_file(path + ".xshk"), "neu") << "the companion went first";
      // The old main file beside the new memory: the old game, its players forgetting.
      ASSERT_TRUE(cg().loadgame(path)) << "the old main file beside the new companion";
      EXPECT_EQ(cg().gs.score[1], 11);
    }
    // The next start: the cut-off save is completed and no temporary file stays.
    EXPECT_EQ(central::completesaves(dir.path()), 1);
    EXPECT_EQ(sys::remove_leftover_temps(dir.path()), 0);
    cg().gs.score[1] = 0;
    ASSERT_TRUE(cg().loadgame(path));
    EXPECT_EQ(cg().gs.score[1], 999);
    EXPECT_EQ(*sys::read_file(path + ".xshk"), "neu");
  }
  // A temporary main file whose companions do not match is no save to complete.
  ASSERT_TRUE(sys::write_file_atomic(path + ".shk.tmpsave", *sys::read_file(path + ".shk")));
  ASSERT_TRUE(sys::write_file_atomic(path + ".xshk", "fremd"));
  EXPECT_EQ(central::completesaves(dir.path()), 0);
  EXPECT_EQ(sys::remove_leftover_temps(dir.path()), 1);
  central::gamerecord(central::gidschafkopf).writememory = nullptr;
}

TEST(SaveName, OnlyPlainNamesBecomePaths) {
  struct Case {
    std::string name;
    bool ok;
  };
  const Case cases[] = {
      {"Max", true},        {"Spiel 3", true},      {"Runde_2.b", true}, {"", false},
      {"../x", false},      {"a/b", false},         {"a\\b", false},     {".versteckt", false},
      {"a..b", false},      {"zeile\nzwei", false}, {"tab\t", false},    {std::string("nul\0x", 5), false},
      {"Ä-Spiel", true},
  };
  for (const Case& c : cases) EXPECT_EQ(central::validsavename(c.name), c.ok) << c.name;
}

}  // namespace
