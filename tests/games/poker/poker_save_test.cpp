// A Poker match saved mid-hand or between hands and loaded into a fresh program plays on to
// the same moves and chips; a damaged block is refused whole.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/controller.h"
#include "core/glu.h"
#include "core/gsimage.h"
#include "core/instantmotions.h"
#include "core/outside.h"
#include "core/savegame.h"
#include "core/setup.h"
#include "core/world.h"
#include "games/chips/pokerchips.h"
#include "games/poker/pokerflow.h"
#include "games/poker/pokerhand.h"
#include "games/poker/pokermatch.h"
#include "platform/sys/binio.h"
#include "platform/sys/files.h"
#include "shell/coreanswers.h"
#include "shell/selfplay.h"
#include "tests/games/gametest.h"
#include "tests/support/outsidefakes.h"
#include "tests/support/savedrun.h"
#include "tests/support/tempdir.h"

namespace {

using central::cg;

// The table view of the tests, noting the table's layouts and the hands laid open.
class OpenView : public testsupport::View {
 public:
  OpenView() {
    onlayouttable = [this](bool) { ++layouts; };
  }
  void openhandplace(int stack) override { opened.insert(stack); }
  int layouts = 0;
  std::set<int> opened;
};

class PokerSaved : public ::testing::Test, public gametest::Frames {
 protected:
  void SetUp() override { fresh(); }
  void TearDown() override {
    view.reset();
    central::install(static_cast<central::IChips*>(nullptr));
    central::install(static_cast<central::IRules*>(nullptr));
    central::install(static_cast<central::ISound*>(nullptr));
    central::resetworld();
  }
  // A program started afresh: the game's record, the chips that land at once, the clock.
  void fresh() {
    central::install(static_cast<central::IChips*>(nullptr));
    central::resetworld();
    selfplay::registergames();
    central::install(&chips);
    central::install(&sound);
    central::install(&central::corerules());
    view.reset();
    view = std::make_unique<OpenView>();
    sound.on.fastrun = [] { return true; };
    useclock();
    central::dealtime() = central::hudtime() = 0;
    pokerchips::animation.clock = nullptr;
    ASSERT_TRUE(pokerchips::loadpfp(sys::data_folder()));
    glu::playercount() = 4;
    // The saved games' names end in the code of the limit kind ("nlp").
    central::applyvarianttables();
  }
  void seed() {
    gtool::gamerandom().pin(86);
    gtool::cosmeticrandom().pin(8686);
  }
  // A match of four computer seats at Standard No Limit.
  void newmatch() {
    seed();
    clock = 1000000;
    central::TPokerBlock& b = poker::block();
    b.seats = 4;
    cg().newgame(central::gidpoker, false);
    computers();
  }
  void nexthand() {
    cg().newgame(central::gidpoker, true);
    computers();
  }
  static void computers() {
    cg().setmenubutton(1);
    for (int s = 1; s <= 6; ++s) {
      cg().seat[s].kind = 1;
      cg().gs.seatopt[s][central::optstrength] = 2;
    }
  }
  // Seat 1 is the player's, the others the computer's.
  static void player() {
    computers();
    cg().seat[1].kind = 0;
  }
  // Plays on, seat 1 calling or checking, to the first moment `moment` holds (a hand that
  // ends without it is followed by the next); false when 40 hands pass without it.
  bool reach(const std::function<bool()>& moment) {
    const auto turn = [] { return cg().gs.akspieler == 1 && cg().gs.pending == 2 && poker::block().answerdue; };
    for (int hand = 0; hand < 40; ++hand) {
      if (hand > 0) {
        nexthand();
        player();
      }
      while (true) {
        if (!drive([&] { return moment() || turn() || cg().gs.phase == central::kPhaseGameOver; })) return false;
        if (moment()) return true;
        if (cg().gs.phase == central::kPhaseGameOver) break;
        const int code = poker::tocall(1) > 0 ? poker::acCall : poker::acCheck;
        cg().postmove(central::mtbutton, 0, int16_t(code), nullptr, false);
        frame();
      }
    }
    return false;
  }
  // Plays to the end of hand `hands` of the match; the chips of every seat then.
  std::string playto(int hands) {
    while (true) {
      if (!drive([] { return cg().gs.phase == central::kPhaseGameOver; }))
        return "stalled: phase " + std::to_string(cg().gs.phase) + ", step " + std::to_string(cg().gs.substep) +
               ", pending " + std::to_string(cg().gs.pending) + ", seat " + std::to_string(cg().gs.akspieler);
      if (cg().gs.gamecount >= hands) break;
      nexthand();
    }
    std::string s;
    for (int seat = 1; seat <= 4; ++seat) s += std::to_string(poker::seatchips(seat)) + " ";
    return s + std::to_string(cg().gs.gamecount);
  }

  testsupport::Sound sound;
  std::unique_ptr<OpenView> view;
  corewiring::ChipAnswers chips;
  testsupport::TempDir dir;
};

std::string card(const typen::TCard& c) { return std::to_string(c.rank) + "/" + std::to_string(c.suit); }

// Where the block's currency lies in its image (the abbreviation follows): the first byte that
// differs between a block with and one without it.
size_t currencyoffset() {
  const auto image = [](int32_t currency) {
    auto g = std::make_unique<central::TGameState>();
    central::gameblock<central::TPokerBlock>(*g).currency = currency;
    sys::ByteWriter w(central::gsblockbytes);
    poker::writeblock(w, *g);
    return w.data();
  };
  const std::string a = image(0), b = image(3);
  size_t at = 0;
  while (at < a.size() && a[at] == b[at]) ++at;
  return at;
}

// What the table shows of a Poker hand: the pot panel, every seat's plate (name, chips and
// label) with its cards and whether they lie open and are named, the board, the chips of
// every stack (seats, bank, pot), the action menu (when `menu`) and the raise panel with its
// buttons.
std::string tableview(bool menu) {
  const central::TGameState& g = cg().gs;
  std::string v, pot, stake;
  if (poker::panellines(pot, stake)) v += pot + " | " + stake + "\n";
  for (int s = 1; s <= poker::players(); ++s) {
    v += poker::platetext(s) + (poker::showholecards(s) ? " open" : "") + (poker::showdownlabel(s) ? " named" : "");
    for (int i = 1; i <= glu::stacks()[s].anz; ++i) v += " " + card(glu::stacks()[s].slot[i].card);
    v += "\n";
  }
  v += "board";
  const typen::TSpieler& board = glu::stacks()[poker::boardstack];
  for (int i = 1; i <= board.anz; ++i) v += " " + card(board.slot[i].card);
  v += "\nchips";
  for (int st = 1; st <= 8; ++st) v += " " + std::to_string(pokerchips::stackvalue(st));
  if (menu) {
    v += "\nmenu " + std::to_string(g.menuopen) + " at " + std::to_string(g.situation) + ":";
    for (int b = 1; b <= g.btncount && b <= 8; ++b) v += " [" + g.btntext[b] + "]=" + std::to_string(g.btnvalue[b]);
  }
  v += "\nraise panel " + std::to_string(poker::raisepanel()) + " offer " + std::to_string(poker::block().raiseoffer);
  for (int b = 1; b <= 4; ++b) v += " " + std::to_string(poker::raisebutton(b));
  return v;
}

// A game loaded in a fresh program shows the table as it stood when it was saved: with seat
// 1 asked for its move after the flop (the menu, its amounts and the raise panel), and at the
// end of a hand (the result, and hands shown at a showdown lying open; the core closes the
// menu of a finished hand and shows its result again).
TEST_F(PokerSaved, ALoadedGameShowsTheTableAsItWasSaved) {
  const auto asked = [] {
    const central::TPokerBlock& b = poker::block();
    return cg().gs.akspieler == 1 && cg().gs.pending == 2 && b.answerdue && b.street >= 3;
  };
  const auto showdown = [] { return cg().gs.phase == central::kPhaseGameOver && poker::inhandcount() >= 2; };
  struct Case {
    const char* what;
    std::function<bool()> moment;
    bool menu;
  };
  const Case cases[] = {{"seat 1 asked after the flop", asked, true}, {"a hand over at its showdown", showdown, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fresh();
    newmatch();
    player();
    ASSERT_TRUE(reach(c.moment));
    const std::string before = tableview(c.menu);
    ASSERT_TRUE(testsupport::reloadfresh(central::gidpoker, dir.file("view"), clock, [this] { fresh(); }));
    EXPECT_EQ(tableview(c.menu), before);
    // The table was laid out for the loaded hand, the hands shown at a showdown open.
    EXPECT_GE(view->layouts, 1);
    std::set<int> open;
    for (int s = 1; s <= poker::players(); ++s)
      if (poker::showholecards(s)) open.insert(s);
    EXPECT_EQ(view->opened, open);
    EXPECT_EQ(open.empty(), c.menu) << "hands lie open at the showdown only";
    EXPECT_EQ(cg().seat[1].kind, 0) << "seat 1 stays the player's";
  }
}

// A loaded match shows its money in the currency it was played in and names its hands by its
// own abbreviation option, whatever the run's options were before the load.
TEST_F(PokerSaved, ALoadedMatchKeepsItsCurrencyAndHandNames) {
  struct Case {
    int32_t currency, abbreviation;
  };
  for (const Case c : {Case{1, 3}, Case{3, 2}, Case{2, 3}}) {
    SCOPED_TRACE("currency " + std::to_string(c.currency) + ", abbreviation " + std::to_string(c.abbreviation));
    fresh();
    pokerchips::chipoptions().pokercurrency = c.currency;
    pokerchips::chipoptions().abbreviation = c.abbreviation;
    newmatch();
    ASSERT_EQ(playto(2).find("stalled"), std::string::npos);
    EXPECT_EQ(poker::block().currency, c.currency);
    const std::string before = tableview(false), money = pokerchips::moneytext(57);
    const auto otherrun = [&] {
      fresh();
      pokerchips::chipoptions().pokercurrency = c.currency == 1 ? 3 : 1;
      pokerchips::chipoptions().abbreviation = c.abbreviation == 2 ? 3 : 2;
    };
    ASSERT_TRUE(testsupport::reloadfresh(central::gidpoker, dir.file("currency"), clock, otherrun));
    EXPECT_EQ(pokerchips::chipoptions().pokercurrency, c.currency);
    EXPECT_EQ(pokerchips::chipoptions().abbreviation, c.abbreviation);
    EXPECT_EQ(pokerchips::moneytext(57), money);
    EXPECT_EQ(tableview(false), before);
  }
}

// A game saved before the block held the currency (zero bytes where it lies now) loads and
// plays on in the run's currency, which the block takes for the next save; a value out of
// range there refuses the save whole.
TEST_F(PokerSaved, AGameSavedWithoutItsCurrencyLoadsWithTheRunsOptions) {
  pokerchips::chipoptions().pokercurrency = 3;
  newmatch();
  ASSERT_EQ(playto(2).find("stalled"), std::string::npos);
  std::vector<int32_t> chips;
  for (int s = 1; s <= 4; ++s) chips.push_back(poker::seatchips(s));
  const std::string path = dir.file("older");
  ASSERT_FALSE(cg().savegame(path, "test", true));
  const std::string main = central::savefilename(path, 0);
  const std::optional<std::string> saved = sys::read_file(main);
  ASSERT_TRUE(saved);
  const size_t at = central::saveoff::gs + central::gsoff::block + currencyoffset();
  ASSERT_EQ((*saved)[at], 3) << "the currency lies where the test looks";

  struct Case {
    const char* what;
    char value;
    bool loads;
  };
  for (const Case c : {Case{"older layout", 0, true}, Case{"currency 4", 4, false}}) {
    SCOPED_TRACE(c.what);
    std::string bytes = *saved;
    bytes.replace(at, 8, 8, '\0');
    bytes[at] = c.value;
    // A save of the older layout has no check either.
    bytes.replace(central::saveoff::check, 32, 32, '\0');
    ASSERT_TRUE(sys::write_file_atomic(main, bytes));
    fresh();
    pokerchips::chipoptions().pokercurrency = 1;
    pokerchips::chipoptions().abbreviation = 3;
    cg().gameid = central::gidpoker;
    const int32_t gamecount = cg().gs.gamecount;
    ASSERT_EQ(cg().loadgame(path), c.loads);
    if (!c.loads) {
      EXPECT_EQ(cg().gs.gamecount, gamecount) << "nothing taken";
      EXPECT_EQ(pokerchips::chipoptions().pokercurrency, 1);
      continue;
    }
    cg().restoreview();
    EXPECT_EQ(pokerchips::chipoptions().pokercurrency, 1);
    EXPECT_EQ(pokerchips::chipoptions().abbreviation, 3);
    EXPECT_EQ(poker::block().currency, 1);
    EXPECT_EQ(poker::block().abbreviation, 3);
    for (int s = 1; s <= 4; ++s) EXPECT_EQ(poker::seatchips(s), chips[size_t(s - 1)]) << "seat " << s;
    computers();
    nexthand();
    EXPECT_EQ(playto(4).find("stalled"), std::string::npos);
  }
}

TEST_F(PokerSaved, AMatchSavedMidHandOrBetweenHandsPlaysOnAlike) {
  newmatch();
  const std::string reference = playto(6);
  ASSERT_EQ(reference.find("stalled"), std::string::npos) << reference;

  // Saved on the flop of the fourth hand, a seat asked for its move.
  fresh();
  newmatch();
  ASSERT_EQ(playto(3).find("stalled"), std::string::npos);
  nexthand();
  ASSERT_TRUE(drive([] { return poker::block().street == 3 && cg().gs.pending == 2; }));
  const central::TPokerBlock saved = poker::block();
  std::vector<int32_t> stacks;
  for (int s = 1; s <= 4; ++s) stacks.push_back(poker::seatchips(s));
  ASSERT_TRUE(testsupport::reloadfresh(central::gidpoker, dir.file("midhand"), clock, [this] { fresh(); }));
  computers();
  EXPECT_EQ(poker::block().pot, saved.pot);
  EXPECT_EQ(poker::block().tomatch, saved.tomatch);
  for (int s = 1; s <= 4; ++s) {
    EXPECT_EQ(poker::seatchips(s), stacks[size_t(s - 1)]) << "seat " << s;
    EXPECT_EQ(poker::seat(s).stake, saved.seat[s].stake) << "seat " << s;
  }
  EXPECT_EQ(playto(6), reference);

  // Saved between the second and the third hand.
  fresh();
  newmatch();
  ASSERT_EQ(playto(2).find("stalled"), std::string::npos);
  ASSERT_TRUE(testsupport::reloadfresh(central::gidpoker, dir.file("between"), clock, [this] { fresh(); }));
  computers();
  nexthand();
  EXPECT_EQ(playto(6), reference);
}

// Every field out of its range refuses the whole block; a written block reads back alike.
TEST(PokerBlock, ADamagedBlockIsRefusedWhole) {
  auto g = std::make_unique<central::TGameState>();
  central::TPokerBlock& b = central::gameblock<central::TPokerBlock>(*g);
  b.bigblind = 4;
  b.pot = 30;
  b.aggressionhistory[3] = 100;
  b.seat[2].label = "Erh\xF6ht 4";
  b.seat[5].finalplace = 4;
  b.currency = 1;
  b.abbreviation = 3;
  sys::ByteWriter w(central::gsblockbytes);
  poker::writeblock(w, *g);
  const std::string good = w.data();
  auto back = std::make_unique<central::TGameState>();
  ASSERT_TRUE(poker::readblock(sys::ByteReader(good), *back));
  const central::TPokerBlock& r = central::gameblock<central::TPokerBlock>(*back);
  EXPECT_EQ(r.pot, 30);
  EXPECT_EQ(r.aggressionhistory[3], 100);
  EXPECT_EQ(r.seat[2].label, "Erh\xF6ht 4");
  EXPECT_EQ(r.seat[5].finalplace, 4);
  EXPECT_EQ(r.currency, 1);
  EXPECT_EQ(r.abbreviation, 3);
  struct Case {
    const char* what;
    size_t at;
    char value;
  };
  const Case cases[] = {
      {"fixed-limit flag 2", 0, 2},
      {"a negative big blind", 5, char(0x80)},
      {"seven seats", 2 + 4 * 4, 7},
      {"an aggression sample above 100", 2 + 4 * 5 + 1 + 4 + 2 + 4 + 4, 101},
      {"currency 4", currencyoffset(), 4},
      {"a negative abbreviation", currencyoffset() + 7, char(0x80)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string bytes = good;
    bytes[c.at] = c.value;
    auto into = std::make_unique<central::TGameState>();
    central::gameblock<central::TPokerBlock>(*into).pot = 77;
    EXPECT_FALSE(poker::readblock(sys::ByteReader(bytes), *into));
    EXPECT_EQ(central::gameblock<central::TPokerBlock>(*into).pot, 77) << "nothing taken";
  }
}

}  // namespace
