// The option dialog of Poker: built with the values of Standard No Limit, read at a new match,
// kept through its ".dco" file and reset by the preset saved from a fresh dialog, written back
// from a loaded match, and its money lists and captions refreshed on every change.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/central.h"
#include "core/gamehooks.h"
#include "core/world.h"
#include "games/poker/poker_hooks.h"
#include "games/poker/pokerflow.h"
#include "games/poker/pokerhand.h"
#include "games/poker/pokermatch.h"
#include "tests/support/optionpagehost.h"
#include "tests/support/tempdir.h"
#include "tests/support/world.h"

namespace {

// What the dialog gives a match.
struct Read {
  int32_t startchips, bigblind, interval, seats, currency, abbreviation, speed;
  uint8_t germanterms;
  bool operator==(const Read&) const = default;
};

Read readback() {
  poker::readfromdialog();
  const central::TPokerBlock& b = poker::block();
  const pokerchips::TChipOptions& o = pokerchips::chipoptions();
  return {b.startchips, b.bigblindstart, b.blindinterval, b.seats, o.pokercurrency, o.abbreviation, b.speed,
          b.germanterms};
}

std::ostream& operator<<(std::ostream& out, const Read& r) {
  return out << r.startchips << " chips, blind " << r.bigblind << " every " << r.interval << ", " << r.seats
             << " seats, currency " << r.currency << ", abbreviation " << r.abbreviation << ", speed " << r.speed
             << ", German " << int(r.germanterms);
}

const Read standard{200, 2, 10, 6, 2, 2, 1, 1};

class PokerOptions : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::resetworld();
    poker::registergame();
    host.emplace(central::gidpoker, "No Limit Poker", poker::optionpage);
    app = host->app.get();
    d = host->d;
  }
  void TearDown() override {
    host.reset();
    testsupport::resetworld();
  }
  // The list beside a label, and the check box whose caption starts so.
  int32_t list(const std::string& label) {
    for (int32_t e = 1; e < app->dialog(d).count; ++e)
      if (app->getcaptionraw(d, e) == label) return e + 1;
    return 0;
  }
  int32_t box(const std::string& start) {
    for (int32_t e = 1; e <= app->dialog(d).count; ++e)
      if (app->getcaptionraw(d, e).rfind(start, 0) == 0) return e;
    return 0;
  }

  std::optional<testsupport::OptionPageHost> host;
  korvex::TKVXApplication* app = nullptr;
  int32_t d = 0;
};

TEST_F(PokerOptions, ChangesKeptInTheDcoFileAndTheResetBringsStandardNoLimitBack) {
  EXPECT_EQ(readback(), standard) << "the dialog is built with Standard No Limit";
  testsupport::TempDir dir;
  const std::string preset = dir.file("di_def.dco"), kept = dir.file("di.dco");
  app->savedco(d, preset);
  app->settopindex(d, list("Startguthaben"), 3);
  app->settopindex(d, list("Blinds"), 2);
  app->settopindex(d, list("Blinds erh\xF6hen"), 1);
  app->settopindex(d, list("Spielw\xE4hrung"), 3);
  app->settopindex(d, list("Spielerzahl"), 2);
  app->settopindex(d, list("Geschwindigkeit, wenn man gepasst hat"), 3);
  app->setchecked(d, box("Offizielle"), 1);
  app->setchecked(d, box("Abk\xFCrzungen"), 0);
  const Read changed{500, 4, 100000, 3, 3, 3, 3, 0};
  EXPECT_EQ(readback(), changed);
  app->savedco(d, kept);
  app->loaddco(d, preset, 0);
  EXPECT_EQ(readback(), standard) << "the reset";
  app->loaddco(d, kept, 0);
  EXPECT_EQ(readback(), changed) << "the saved dialog";
}

// While a match runs, what it read at its start is locked; the rest stays free.
TEST_F(PokerOptions, TheMatchOptionsAreLockedWhileAMatchRuns) {
  const int32_t locked[] = {list("Startguthaben"), list("Blinds"), list("Blinds erh\xF6hen"),
                            list("Spielw\xE4hrung"), list("Spielerzahl")};
  const int32_t free[] = {box("Offizielle"), box("Abk\xFCrzungen"), list("Geschwindigkeit, wenn man gepasst hat")};
  for (const uint8_t mode : {1, 0}) {
    central::screenmode() = mode;
    poker::optionschanged(0, 0);
    for (const int32_t e : locked) EXPECT_EQ(app->isenabled(d, e), mode == 0 ? 1 : 0) << e << " in mode " << int(mode);
    for (const int32_t e : free) EXPECT_EQ(app->isenabled(d, e), 1) << e << " in mode " << int(mode);
  }
}

// A loaded match puts its options back on the dialog; values outside the lists show the
// last entry, which reads back as that entry's value.
TEST_F(PokerOptions, WrittenBackFromTheMatch) {
  central::TPokerBlock& b = poker::block();
  struct Case {
    int32_t startchips, bigblind, interval;
    Read want;
  };
  for (const Case& c : {Case{100, 10, 25, {100, 10, 25, 4, 1, 3, 2, 0}}, Case{300, 3, 11, {500, 10, 30, 4, 1, 3, 2, 0}}}) {
    b.startchips = c.startchips;
    b.bigblindstart = c.bigblind;
    b.blindinterval = c.interval;
    b.seats = 4;
    b.speed = 2;
    b.germanterms = 0;
    pokerchips::chipoptions().pokercurrency = 1;
    pokerchips::chipoptions().abbreviation = 3;
    poker::writeoptions();
    EXPECT_EQ(readback(), c.want) << c.startchips;
  }
}

// The money lists follow the currency; the abbreviation box names the hand by the terms.
TEST_F(PokerOptions, TheListsFollowTheCurrencyAndTheCaptionTheTerms) {
  const int32_t start = list("Startguthaben"), blinds = list("Blinds"), currency = list("Spielw\xE4hrung");
  const int32_t english = box("Offizielle"), abbreviation = box("Abk\xFCrzungen");
  EXPECT_EQ(app->getstring(d, start, 1), "2500 \x80");
  EXPECT_EQ(app->getstring(d, blinds, 3), "250 \x80 (B), 125 \x80 (S)");
  app->settopindex(d, currency, 1);
  poker::optionschanged(currency, 0);
  EXPECT_EQ(app->getstring(d, start, 1), "2,00 \x80");
  EXPECT_EQ(app->getstring(d, blinds, 1), "4 ct (B), 2 ct (S)");
  EXPECT_NE(app->getcaptionraw(d, abbreviation).find("Paar K\xF6nig"), std::string::npos);
  app->setchecked(d, english, 1);
  poker::optionschanged(english, 0);
  EXPECT_NE(app->getcaptionraw(d, abbreviation).find("Pair King"), std::string::npos);
  EXPECT_EQ(poker::block().germanterms, 0);
}

}  // namespace

namespace {

// The main menu's three Poker buttons: each sets its limit kind and names the game after it.
TEST(PokerMenuEntries, EachButtonSetsItsLimitKindAndName) {
  testsupport::resetworld();
  poker::registergame();
  const central::TGameHooks& h = central::gamehooks(central::gidpoker);
  ASSERT_TRUE(h.menuentry && h.chooseentry && h.entries);
  struct Case {
    const char *title, *topic, *code;
    uint8_t potlimit, splitlimit;
    int kind;
  };
  const Case cases[] = {{"No Limit Poker", "nlpoker", "nlp", 0, 0, 1},
                        {"Pot Limit Poker", "plpoker", "plp", 1, 0, 2},
                        {"Split Limit Poker", "slpoker", "slp", 0, 1, 3}};
  for (int k = 0; k < 3; ++k) {
    const Case& c = cases[k];
    EXPECT_EQ(h.menuentry(k), c.title);
    h.chooseentry(k);
    EXPECT_EQ(poker::block().potlimit, c.potlimit) << k;
    EXPECT_EQ(poker::block().splitlimit, c.splitlimit) << k;
    EXPECT_EQ(poker::limitkind(), c.kind) << k;
    std::string title, topic, code;
    h.entries(title, topic, code);
    EXPECT_EQ(title, c.title);
    EXPECT_EQ(topic, c.topic);
    EXPECT_EQ(code, c.code);
  }
  EXPECT_EQ(h.menuentry(3), "") << "three buttons, no more";
  testsupport::resetworld();
}

}  // namespace
