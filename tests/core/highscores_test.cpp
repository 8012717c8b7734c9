// The highscore file and tables: the byte layout of "hs.dat", the default tables of a
// reset, entering a result, and loading with the mends for missing and damaged files.
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "core/hsfile.h"
#include "framework/korvex.h"
#include "platform/sys/binio.h"
#include "platform/sys/errors.h"
#include "platform/sys/files.h"
#include "platform/sys/appshare.h"
#include "tests/core/coretest.h"
#include "tests/support/tempdir.h"

namespace {

using central::cg;
using central::THighscores;

// Tables large enough to be kept off the stack.
THighscores& scratch() {
  // There is one object for all callers: every call wipes it, and references from earlier calls
  // then see the wiped tables. A test that needs two sets of tables at once allocates the second
  // itself.
  static THighscores hs;
  hs = THighscores{};
  return hs;
}

TEST(HighscoreFile, SlotTableAndEntryOffsets) {
  // 19 games with 3 tables of 20 entries at 112 bytes make 127680. Games count from 0, tables and
  // places from 1, so a table takes 2240 bytes and a game 6720.
  EXPECT_EQ(central::hsfilebytes, 127680u);
  EXPECT_EQ(central::hsoffset(0, 1, 1), 0u);
  EXPECT_EQ(central::hsoffset(0, 1, 2), 112u);
  EXPECT_EQ(central::hsoffset(0, 2, 1), 2240u);
  EXPECT_EQ(central::hsoffset(1, 1, 1), 6720u);
  EXPECT_EQ(central::hsoffset(6, 3, 10), 6u * 6720 + 2 * 2240 + 9 * 112);
  EXPECT_EQ(central::hsoffset(18, 3, 20), 127680u - 112);
  EXPECT_THROW(central::hsoffset(19, 1, 1), sys::RangeError);
  EXPECT_THROW(central::hsoffset(0, 0, 1), sys::RangeError);
  EXPECT_THROW(central::hsoffset(0, 1, 21), sys::RangeError);
}

TEST(HighscoreFile, EntryFieldsLieAtTheirOffsets) {
  THighscores& hs = scratch();
  central::THSEntry& e = hs[6][3][4];
  e.hsplace = 4;
  e.hsscore = -123456;
  // The name is stored with one byte per character, so the umlaut counts once and the length byte
  // at offset 8 is 5.
  e.hsname = "Zenz\xE4";  // cp1252 a-umlaut
  e.hsempty = 1;
  const std::string img = central::encodehighscores(hs);
  ASSERT_EQ(img.size(), 127680u);
  const sys::ByteReader r(img);
  const size_t off = central::hsoffset(6, 3, 4);
  EXPECT_EQ(r.u8(off), 4);
  EXPECT_EQ(r.i32(off + 4), -123456);
  EXPECT_EQ(r.u8(off + 8), 5);
  EXPECT_EQ(r.bytes(off + 9, 5), "Zenz\xE4");
  // The name has room for 100 bytes from offset 9, which puts the empty flag at 109. Bytes 1 to 3
  // and 110 to 111 of an entry belong to no field.
  EXPECT_EQ(r.u8(off + 109), 1);

  // On the heap because scratch would hand back the very tables that were just encoded.
  THighscores& back = *new THighscores;
  std::unique_ptr<THighscores> owner(&back);
  ASSERT_TRUE(central::decodehighscores(img, back));
  EXPECT_EQ(back[6][3][4].hsscore, -123456);
  EXPECT_EQ(back[6][3][4].hsname, "Zenz\xE4");
  EXPECT_EQ(back[6][3][4].hsempty, 1);
}

TEST(HighscoreFile, DamagedImagesAreRefusedOrClamped) {
  THighscores& hs = scratch();
  hs[0][1][1].hsscore = 77;
  // One byte short, one byte long and empty: the size must match exactly before anything is read.
  EXPECT_FALSE(central::decodehighscores(std::string(127679, '\0'), hs));
  EXPECT_FALSE(central::decodehighscores(std::string(127681, '\0'), hs));
  EXPECT_FALSE(central::decodehighscores("", hs));
  EXPECT_EQ(hs[0][1][1].hsscore, 77) << "a refused image leaves the tables alone";

  // A checked image keeps its fields within their ranges.
  central::resetallhighscores(hs, "leer");
  // These values are encoded together with a matching check, so the image counts as whole and is
  // not refused. Its fields are pulled to the nearest allowed value instead: place 0 becomes 1,
  // place 200 becomes 20 and flag 7 becomes 1.
  hs[2][2][2].hsplace = 0;
  hs[2][2][3].hsplace = 200;
  hs[2][2][2].hsempty = 7;
  THighscores& back = *new THighscores;
  ASSERT_TRUE(central::decodehighscores(central::encodehighscores(hs), back));
  EXPECT_EQ(back[2][2][2].hsplace, 1);
  EXPECT_EQ(back[2][2][2].hsempty, 1);
  EXPECT_EQ(back[2][2][3].hsplace, 20);
  delete &back;
}

// The check: a written image reads back; one flipped byte anywhere, the check's own bytes
// included, is refused; an image without the check (an older file) is read when every entry
// is one the program writes, and a zero-filled or random one is refused.
TEST(HighscoreFile, TheCheckFindsDamageAndOlderFilesStillRead) {
  THighscores& hs = scratch();
  central::resetallhighscores(hs, "leer");
  const std::string good = central::encodehighscores(hs);
  ASSERT_EQ(good.size(), central::hsfilebytes);
  THighscores& out = *new THighscores;
  EXPECT_TRUE(central::decodehighscores(good, out));
  // The check lies in bytes that no entry field uses: a mark in bytes 1 to 3 of the last entry but
  // one, and the check itself in bytes 1 to 3 and 110 of the last entry.
  const size_t markat = central::hsoffset(18, 3, 19) + 1, crcat = central::hsoffset(18, 3, 20) + 1;
  for (const size_t at : {size_t(0), central::hsoffset(6, 3, 1) + 4, central::hsoffset(6, 3, 1) + 2, markat, crcat,
                          central::hsoffset(18, 3, 20) + 110, central::hsfilebytes - 1}) {
    std::string flipped = good;
    // Changes a single bit. The places tried include fields, the mark, the check and unused bytes
    // such as offset 2 of an entry, since the check covers those too.
    flipped[at] = static_cast<char>(flipped[at] ^ 0x10);
    EXPECT_FALSE(central::decodehighscores(flipped, out)) << "byte " << at;
  }
  // The same image as the program wrote it before the check: read as it is.
  std::string older = good;
  // Clearing the mark and the four bytes of the check gives the image its older form, with the
  // entries untouched.
  for (size_t i = 0; i < 3; ++i) older[markat + i] = older[crcat + i] = 0;
  older[crcat + 109] = 0;
  EXPECT_TRUE(central::decodehighscores(older, out));
  EXPECT_EQ(out[6][3][1].hsscore, hs[6][3][1].hsscore);
  std::string badplace = older;
  // Without a check there is no sign that the image is whole, so a place 0 makes it refused, where
  // a checked image would have had it raised to 1. A zero-filled image fails for the same reason.
  badplace[central::hsoffset(4, 2, 7)] = 0;
  std::string random(central::hsfilebytes, '\0');
  uint32_t x = 12345;
  // A fixed start value gives the same bytes in every run, and the unsigned arithmetic wraps as
  // intended. The top byte is taken because the low bits of such a generator repeat quickly.
  for (char& c : random) c = static_cast<char>((x = x * 1103515245u + 12345u) >> 24);
  for (const auto& [what, bytes] : {std::pair<const char*, std::string>{"zero-filled", std::string(central::hsfilebytes, '\0')},
                                    {"random", random},
                                    {"a place 0", badplace}})
    EXPECT_FALSE(central::decodehighscores(bytes, out)) << what;
  delete &out;
}

TEST(HighscoreDefaults, SchafkopfTablesAndOtherRanges) {
  // Listed from place 1 down to place 10, hence the index i - 1 below.
  const int table3[10] = {102, 89, 80, 67, 63, 48, 40, 26, 16, 5};
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(central::defaulthsscore(central::gidschafkopf, 3, i), table3[i - 1]) << i;
  EXPECT_EQ(central::defaulthsscore(central::gidschafkopf, 2, 1), 34);
  EXPECT_EQ(central::defaulthsscore(central::gidschafkopf, 1, 1), 20);
  // Every table falls (Hearts rises, low is good there) from place 1 to place 10.
  for (int q = 0; q <= 17; ++q)
    for (int t = 1; t <= 3; ++t)
      for (int i = 1; i < 10; ++i) {
        // Neighbouring places may be equal; only a step in the wrong direction fails.
        const int32_t a = central::defaulthsscore(q, t, i), b = central::defaulthsscore(q, t, i + 1);
        if (q == central::gidhearts) {
          EXPECT_LE(a, b) << q << "/" << t << "/" << i;
        } else {
          EXPECT_GE(a, b) << q << "/" << t << "/" << i;
        }
      }
}

TEST(HighscoreDefaults, ResetFillsTenNamedPlacesAndEmptiesTheRest) {
  THighscores& hs = scratch();
  central::resetallhighscores(hs, "- frei -");
  for (int i = 1; i <= 10; ++i) {
    const central::THSEntry& e = hs[6][3][i];
    EXPECT_EQ(e.hsempty, 0);
    EXPECT_EQ(e.hsplace, i);
    EXPECT_EQ(e.hsname, central::defaulthsname(i));
    EXPECT_FALSE(e.hsname.empty());
  }
  // The places after the tenth are there but marked empty: they carry their own number, score 0
  // and the text handed to the reset.
  for (int i = 11; i <= 20; ++i) {
    const central::THSEntry& e = hs[6][3][i];
    EXPECT_EQ(e.hsempty, 1);
    EXPECT_EQ(e.hsplace, i);
    EXPECT_EQ(e.hsscore, 0);
    EXPECT_EQ(e.hsname, "- frei -");
  }
}

TEST(HighscoreEntry, PlacesTiesAndRefusals) {
  // The table in use falls 102, 89, 80, 67, 63, 48, 40, 26, 16, 5. A value of 80 passes the first
  // two, meets its equal at place 3 and goes in there, pushing the old 80 to row 4; 79 stops one
  // row lower. The result 0 means that nothing was entered.
  struct Case {
    int32_t value;
    bool lowbetter;
    int place;
  } cases[] = {
      {200, false, 1},  // above everything
      {80, false, 3},   // equal to place 3: enters above it
      {79, false, 4},
      {5, false, 10},   // equal to place 10
      {4, false, 0},    // below place 10
      {0, false, 0},    // no entry for 0 ...
      {-3, false, 0},   // ... or less
  };
  for (const Case& c : cases) {
    // Filled anew for each case, or the entries of earlier cases would shift the places expected.
    THighscores& hs = scratch();
    central::resetallhighscores(hs, "");
    // Copies, not references: entering a value moves the rows, and a reference would then show the
    // new content.
    const central::THSEntry old3 = hs[6][3][3];
    const central::THSEntry old9 = hs[6][3][9];
    EXPECT_EQ(central::placehighscore(hs, 6, 3, c.value, "Vroni", c.lowbetter), c.place) << c.value;
    if (c.place == 0) {
      EXPECT_EQ(hs[6][3][3].hsscore, old3.hsscore);
      continue;
    }
    const central::THSEntry& e = hs[6][3][c.place];
    EXPECT_EQ(e.hsname, "Vroni");
    EXPECT_EQ(e.hsscore, c.value);
    EXPECT_EQ(e.hsplace, c.place);
    EXPECT_EQ(e.hsempty, 0);
    if (c.place <= 3) {
      EXPECT_EQ(hs[6][3][4].hsscore, old3.hsscore) << "the old entry moves down whole";
      // Only the row changes: the entry now in row 4 still has 3 in its hsplace, while the new
      // entry gets the number of its row.
      EXPECT_EQ(hs[6][3][4].hsplace, old3.hsplace) << "a moved entry keeps its place";
    }
    // Any entry above place 10 pushes the old ninth into the tenth row. At place 10 itself the old
    // tenth is replaced and nothing moves.
    if (c.place < 10) {
      EXPECT_EQ(hs[6][3][10].hsscore, old9.hsscore) << "the tenth is lost";
    }
  }
}

TEST(HighscoreEntry, HeartsCountsLowValuesAndZero) {
  THighscores& hs = scratch();
  central::resetallhighscores(hs, "");
  // Hearts' defaults rise from 40 to 100.
  EXPECT_EQ(central::placehighscore(hs, central::gidhearts, 1, 0, "Vroni", true), 1);
  EXPECT_EQ(central::placehighscore(hs, central::gidhearts, 1, 101, "Vroni", true), 0);
  EXPECT_EQ(central::placehighscore(hs, central::gidhearts, 1, -1, "Vroni", true), 0);
  // An empty place takes any value.
  hs[central::gidhearts][2][10].hsempty = 1;
  // 5000 is far worse than the nine filled places, but a row marked empty needs no comparison, so
  // the value lands there.
  EXPECT_EQ(central::placehighscore(hs, central::gidhearts, 2, 5000, "Vroni", true), 10);
}

// The game object's side: the user folder's file, with the program's own text table.
class Highscores : public coretest::Core {
 protected:
  void SetUp() override {
    Core::SetUp();
    // The home folder must be redirected first: the application folder is derived from it, and
    // these tests delete and damage files there.
    testsupport::use_home(home.path());
    sys::make_dirs(appshare::getappdatafolder());
    app = std::make_unique<korvex::TKVXApplication>();
    app->loadfragments();
    // The game object gets its texts through this link, so the fragments are loaded before it is
    // set.
    central::links().app = app.get();
    cg().name[1] = "Vroni";
  }
  void TearDown() override {
    // The link is a plain pointer to an object the fixture owns. It is cleared here, before the
    // members are destroyed, so it never points to a dead application.
    central::links().app = nullptr;
    Core::TearDown();
  }
  std::string userfile() const { return appshare::getappdatafolder() + "/hs.dat"; }

  // Declared before the application and so destroyed after it: the folder still exists while the
  // application is taken down.
  testsupport::TempDir home;
  std::unique_ptr<korvex::TKVXApplication> app;
};

TEST_F(Highscores, FirstStartCopiesTheBuiltDefaultFile) {
  // The copy needs this file as its source; without it the checks below would fail for another
  // reason.
  ASSERT_TRUE(sys::file_exists(sys::data_folder() + "settings/hs.dat"));
  cg().loadhighscores();
  const auto bytes = sys::read_file(userfile());
  ASSERT_TRUE(bytes);
  EXPECT_EQ(bytes->size(), 127680u);
  EXPECT_EQ(cg().hs[6][3][1].hsscore, 102);
  EXPECT_EQ(cg().hs[6][3][10].hsscore, 5);
  EXPECT_EQ(cg().hs[6][3][11].hsname, app->gettext("f_highscore_leer"));
  // Rules out that the check above passed merely because both texts were empty.
  EXPECT_FALSE(cg().hs[6][3][11].hsname.empty());
}

// Every kind of unreadable file: the defaults are used, the file is never written over but
// kept aside under a dated name with its bytes, and the player's notice names it.
TEST_F(Highscores, DamagedOrUnreadableFilesAreKeptAsideAndReported) {
  std::string random(127680, '\0');
  uint32_t x = 99;
  for (char& c : random) c = static_cast<char>((x = x * 1103515245u + 12345u) >> 24);
  // A complete image with a matching check. Flipping the lowest bit of one score leaves every
  // field plausible, so only the check can notice it.
  const std::string good = central::encodehighscores(cg().hs);
  std::string flipped = good;
  flipped[central::hsoffset(6, 3, 1) + 4] ^= 1;
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {{"empty", ""},           {"short", std::string(1000, '\x55')}, {"long", std::string(130000, '\x55')},
               {"zero-filled", std::string(127680, '\0')}, {"random", random},          {"one byte flipped", flipped},
               {"folder", ""},          {"unreadable", good}};
  for (const auto& c : cases) {
    const std::string what = c.what;
    if (what == "unreadable" && geteuid() == 0) continue;  // root reads every file
    sys::clear_reports();
    app->keptaside.clear();
    // Removes the copy kept by the case before, so the copy found further down can only come from
    // this one.
    for (const auto& e : std::filesystem::directory_iterator(appshare::getappdatafolder())) std::filesystem::remove_all(e);
    if (what == "folder") {
      sys::make_dirs(userfile());  // present but not readable as a file
    } else {
      ASSERT_TRUE(sys::write_file_atomic(userfile(), c.bytes));
      if (what == "unreadable") std::filesystem::permissions(userfile(), std::filesystem::perms::none);
    }
    // A value that is not in the defaults, so that finding 102 afterwards proves the tables were
    // filled again and not just left alone.
    cg().hs[6][3][1].hsscore = 999;
    cg().loadhighscores();
    EXPECT_EQ(cg().hs[6][3][1].hsscore, 102) << what;
    EXPECT_EQ(cg().hs[6][3][10].hsscore, 5) << what;
    EXPECT_NE(lastreport().find("hs.dat"), std::string::npos) << what;
    ASSERT_EQ(app->keptaside.size(), 1u) << what;
    // The notice must start with the file's own name followed by the dated one; the test fixes
    // only the first two digits of the year.
    EXPECT_EQ(app->keptaside[0].rfind("hs.dat (hs.dat.damaged-20", 0), 0u) << app->keptaside[0];
    // The damaged copy is kept whole, and the exit writes the defaults beside it.
    std::string kept;
    for (const auto& e : std::filesystem::directory_iterator(appshare::getappdatafolder()))
      if (e.path().filename().string().starts_with("hs.dat.damaged-")) kept = e.path().string();
    ASSERT_FALSE(kept.empty()) << what;
    if (what != "folder") {
      // The copy keeps the rights of the file it came from, so the unreadable one must be opened
      // up before its bytes can be compared.
      std::filesystem::permissions(kept, std::filesystem::perms::owner_read);
      EXPECT_EQ(sys::read_file(kept).value_or("?"), c.bytes) << what;
    }
    // Loading the defaults after damage must leave them marked for saving: although no result was
    // entered, a valid file has to be written.
    cg().savehighscores();
    THighscores& back = scratch();
    EXPECT_TRUE(central::decodehighscores(sys::read_file(userfile()).value_or(""), back)) << what;
  }
}

TEST_F(Highscores, AnExitWithoutAnEntryLeavesTheFileAlone) {
  cg().loadhighscores();
  // Two hours back is far more than the precision of any file time, so even a write within the
  // same second would show.
  const auto before = std::filesystem::last_write_time(userfile()) - std::chrono::hours(2);
  std::filesystem::last_write_time(userfile(), before);
  cg().savehighscores();
  EXPECT_EQ(std::filesystem::last_write_time(userfile()), before);
  // A single changed score is enough for the next save to write the file.
  cg().hs[6][3][1].hsscore += 1;
  cg().savehighscores();
  EXPECT_NE(std::filesystem::last_write_time(userfile()), before);
}

TEST_F(Highscores, AnEntryIsWrittenAtOnceWithItsPlaceSentence) {
  cg().loadhighscores();
  cg().gameid = central::gidschafkopf;
  // The 80 equals the default in third place and enters above it. No save is called afterwards:
  // the entry itself must have written the file.
  EXPECT_EQ(cg().enterhighscore(6, 3, 80, false), "Glückwunsch! Sie haben den 3. Platz der Highscoreliste erreicht.");
  const auto bytes = sys::read_file(userfile());
  ASSERT_TRUE(bytes);
  ASSERT_EQ(bytes->size(), 127680u);
  const sys::ByteReader r(*bytes);
  const size_t off = central::hsoffset(6, 3, 3);
  EXPECT_EQ(r.i32(off + 4), 80);
  EXPECT_EQ(r.shortstr(off + 8, 100), "Vroni");
  EXPECT_EQ(r.i32(central::hsoffset(6, 3, 4) + 4), 80) << "the old third place moved down";

  // A result of 0 earns no place, so the sentence is empty and the file keeps its bytes.
  EXPECT_EQ(cg().enterhighscore(6, 3, 0, false), "");
  EXPECT_EQ(*sys::read_file(userfile()), *bytes) << "no entry, no write";
}

TEST_F(Highscores, ResetWithoutAskingRestoresEveryTable) {
  cg().loadhighscores();
  // One change among the named places of another game and one among the empty places of this one,
  // so the reset has to reach both.
  cg().hs[0][1][1].hsscore = 1;
  cg().hs[6][3][12].hsname = "x";
  cg().showhighscores(false);
  EXPECT_EQ(cg().hs[0][1][1].hsscore, central::defaulthsscore(0, 1, 1));
  EXPECT_EQ(cg().hs[6][3][12].hsname, app->gettext("f_highscore_leer"));
}

TEST_F(Highscores, ResetAfterYesTouchesOnlyTheRunningGame) {
  // The boxes need their texts and buttons before they can be opened and answered.
  app->loadmessages();
  app->addmessagebuttons();
  int asked = 0;
  // The first frame of each box's wait answers Yes.
  app->apphook = [&](int x, int y) {
    // The hook is called for other events too, so it acts only on the frame call with y 0 while
    // the box is visible. The question has a left button, which is pressed; the notice shows only
    // the centre one.
    if (x == korvex::kHookFrame && y == 0 && app->dialog(app->msgdialog).visible) {
      ++asked;
      app->activate(app->msgdialog, app->dialog(app->msgdialog).element(app->msgleft).visible ? app->msgleft : app->msgcentre);
    }
  };
  cg().loadhighscores();
  cg().gameid = central::gidschafkopf;
  // The running game has number 6. Two of its tables are changed, and one of game 0 that must
  // survive the reset.
  cg().hs[6][3][1].hsscore = 500;
  cg().hs[6][1][10].hsname = "Vroni";
  cg().hs[0][1][1].hsscore = 1;
  cg().showhighscores(true);
  EXPECT_EQ(asked, 2) << "the question and the notice";
  EXPECT_EQ(cg().hs[6][3][1].hsscore, 102);
  EXPECT_EQ(cg().hs[6][1][10].hsname, central::defaulthsname(10));
  EXPECT_EQ(cg().hs[0][1][1].hsscore, 1) << "another game's table stays";

  // A game whose record names the table of its running mode resets that table only.
  central::gamerecord(central::gidschafkopf).hstable = [] { return 2; };
  // hstable now names table 2, so the same change in table 1 has to stay while table 2 goes back
  // to its defaults.
  cg().hs[6][1][1].hsscore = 7;
  cg().hs[6][2][1].hsscore = 7;
  cg().showhighscores(true);
  // The count runs on from the first reset: again one question and one notice.
  EXPECT_EQ(asked, 4);
  EXPECT_EQ(cg().hs[6][1][1].hsscore, 7) << "the other modes' tables stay";
  EXPECT_EQ(cg().hs[6][2][1].hsscore, central::defaulthsscore(6, 2, 1));
}

}  // namespace
