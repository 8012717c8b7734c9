// The chip model: values, columns, adding chips, the pot's payment check, the bank's
// stock, the 256-byte chip summary of a saved game, the chip-game services and the
// pre-flop table.
#include "games/chips/pokerchips.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <random>

#include "core/central.h"
#include "core/gamehooks.h"
#include "core/outside.h"
#include "core/setup.h"
#include "games/blackjack/blackjack.h"
#include "games/poker/poker.h"
#include "games/poker/poker_hooks.h"
#include "platform/sys/binio.h"
#include "platform/sys/files.h"
#include "tests/support/outsidefakes.h"
#include "tests/support/tempdir.h"

namespace {

using namespace pokerchips;

class Chips : public ::testing::Test {
 protected:
  void SetUp() override {
    central::resetworld();
    pokerchips::reset_for_test();
    installed = std::make_unique<central::Installed<central::IChips>>(table);
    central::cg().players = 4;
    for (int s = 1; s <= stackcount; ++s) initstack(s, true);
  }
  void TearDown() override {
    pokerchips::reset_for_test();
    central::resetworld();
  }
  // Registers a chip game under `id` with the given currency mode.
  void chipgame(int id, bool cents = false) {
    central::TGameHooks h;
    h.traits.chipgame = true;
    h.centmode = [cents] { return cents; };
    central::registergame(id, h);
    central::cg().gameid = static_cast<uint8_t>(id);
  }
  // A window of 800 x 600 whose mouse the hit tests read.
  tMouseView& window() {
    table.view.width = 800;
    table.view.height = 600;
    table.haswindow = true;
    return table.view;
  }
  // The window and options the chip table asks: a window once the test makes one, the grid
  // label it shows.
  class Table : public central::NoChips {
   public:
    tMouseView mouse() override { return haswindow ? view : tMouseView{}; }
    void gridlabel(const std::string& text) override { label = text; }
    tMouseView view;
    bool haswindow = false;
    std::string label;
  } table;
  std::unique_ptr<central::Installed<central::IChips>> installed;
  // The record of the running game, for the betting game's answers.
  static central::TGameHooks& game() { return central::gamerecord(central::cg().gameid); }
};

TEST_F(Chips, TypeTablesAndTheScanOrder) {
  const int values[] = {1, 4, 20, 40, 200, 0, 0};
  for (int t = 0; t <= 6; ++t) {
    EXPECT_EQ(chipvalue(t), values[t]) << t;
    EXPECT_EQ(ranktype(typerank(t)), t == 5 ? 5 : t) << t;
  }
  EXPECT_EQ(valuetype(200), 4);
  EXPECT_EQ(valuetype(markercode), 6);
  EXPECT_EQ(valuetype(5), 5);
  // From the largest value down, and both type 0 and the marker end the scan.
  std::vector<int> order;
  for (int t = 4; t != notype; t = nexttype(t)) order.push_back(t);
  EXPECT_EQ(order, (std::vector<int>{4, 3, 2, 1, 0}));
  EXPECT_EQ(nexttype(0), notype);
  EXPECT_EQ(nexttype(markertype), notype);
}

TEST_F(Chips, StackValueCountsEveryChipOfTheValueTypes) {
  addchips(1, 4, 3, -1, 0);
  addchips(1, 2, 2, -1, 0);
  addchips(1, 0, 1, -1, 0);
  addchips(1, markertype, 2, -1, 0);  // markers have no value
  EXPECT_EQ(stackvalue(1), 641);
  EXPECT_EQ(restcount(1, 4), 3);
  EXPECT_EQ(restcount(1, notype), 641);
  EXPECT_TRUE(higherchips(1, 2));
  EXPECT_FALSE(higherchips(1, 4));
}

TEST_F(Chips, ColumnsOfTheBankAndPotHoldThirtyThreeChipsElsewhereSixtySix) {
  struct Case {
    int stack, index, column, position;
  } cases[] = {{7, 0, 0, 0}, {7, 32, 0, 32}, {7, 33, 1, 0}, {8, 66, 2, 0}, {8, 70, 2, 4},
               {1, 65, 0, 65}, {1, 66, 1, 0}, {1, 132, 2, 0}, {1, 140, 2, 8}};
  for (const Case& c : cases) {
    EXPECT_EQ(chipcolumn(c.stack, 0, c.index), c.column) << c.stack << ":" << c.index;
    EXPECT_EQ(columnindex(c.index, c.stack), c.position) << c.stack << ":" << c.index;
  }
  addchips(7, 1, 40, -1, 0);
  EXPECT_EQ(chipcolumn(7, 1, -1), 1) << "the top record (index 39)";
}

// The developer's test position: the pot's three smallest piles become fifteen chips of 20,
// its larger chips stay; while a chip flies the pot is left alone.
TEST_F(Chips, TheTestPositionPutsFifteenChipsOfTwentyIntoThePot) {
  addchips(potstack, 0, 5, -1, 0);
  addchips(potstack, 1, 2, -1, 0);
  addchips(potstack, 3, 2, -1, 0);
  animation.slotcount = 1;
  poker::testposition();
  EXPECT_EQ(stackvalue(potstack), 5 + 8 + 80);
  animation.slotcount = 0;
  poker::testposition();
  EXPECT_EQ(stacks()[potstack].pile[0].count, 0);
  EXPECT_EQ(stacks()[potstack].pile[1].count, 0);
  EXPECT_EQ(stacks()[potstack].pile[2].count, 15);
  EXPECT_EQ(stacks()[potstack].pile[3].count, 2);
  EXPECT_EQ(stackvalue(potstack), 15 * 20 + 80);
}

TEST_F(Chips, AddingAtAReservedIndexAboveTheTopLeavesPlaceholders) {
  addchips(2, 1, 3, -1, 0);
  addchips(2, 1, 1, 4, 1);  // two above the top (index 2)
  const tChipPile& p = stacks()[2].pile[1];
  EXPECT_EQ(p.count, 5);
  EXPECT_EQ(p.chip[3].state, chipplaceholder);
  EXPECT_EQ(p.chip[4].state, chiprest);
  EXPECT_EQ(p.chip[4].face, 1);
  EXPECT_EQ(p.chip[4].index, 4);
  EXPECT_EQ(stackvalue(2), 20) << "the placeholder counts as the chip that flies in";
  EXPECT_EQ(restcount(2, 1), 4);
  // The placeholder is then filled by the landing chip.
  addchips(2, 1, 1, 3, 0);
  EXPECT_EQ(p.count, 5);
  EXPECT_EQ(p.chip[3].state, chiprest);
}

TEST_F(Chips, ABatchThatWouldReachThreeHundredTwentyComesAsLargerChips) {
  addchips(3, 0, 300, -1, 0);
  addchips(3, 0, 20, -1, 0);
  EXPECT_EQ(stacks()[3].pile[0].count, 316) << "16 fit, four make a chip of 4";
  EXPECT_EQ(stacks()[3].pile[1].count, 1);
  EXPECT_EQ(stackvalue(3), 320);
  EXPECT_THROW(addchips(17, 0, 1, -1, 0), sys::RangeError);
}

TEST_F(Chips, ThePotPaysItsWinnersOnlyWithTheChipsItHolds) {
  central::cg().players = 2;
  addchips(potstack, 4, 1, -1, 0);
  EXPECT_FALSE(potcanpay({0, 100, 100, 0, 0, 0, 0}));
  // The pot chip broken into smaller chips.
  initstack(potstack, true);
  addchips(potstack, 3, 4, -1, 0);
  addchips(potstack, 2, 2, -1, 0);
  EXPECT_TRUE(potcanpay({0, 100, 100, 0, 0, 0, 0}));

  // Five 40s for 199 and 1: the first takes four 40s and cannot cover its last 39.
  initstack(potstack, true);
  addchips(potstack, 3, 5, -1, 0);
  EXPECT_FALSE(potcanpay({0, 199, 1, 0, 0, 0, 0}));
  EXPECT_EQ(stacks()[potstack].pile[3].count, 5) << "the check only reads";

  // Through the betting game's record, and without its answer there is nothing to pay.
  game().potwinnings = [] { return std::array<int32_t, 7>{0, 199, 1, 0, 0, 0, 0}; };
  EXPECT_FALSE(potcanpay());
  game().potwinnings = nullptr;
  EXPECT_TRUE(potcanpay());
}

TEST_F(Chips, TheBankStockFollowsTheGameAndItsStartChips) {
  EXPECT_EQ(bankstock(false, 4, 100), (std::array<int32_t, 5>{123, 75, 89, 68, 53}));
  EXPECT_EQ(bankstock(true, 3, 100), (std::array<int32_t, 5>{72, 71, 21, 15, 5}));
  EXPECT_EQ(bankstock(true, 6, 800), (std::array<int32_t, 5>{1264, 1234, 1152, 332, 38}));
  // Other start chips: b = 300 div 50 = 6, [1.4 x 5] = 7.
  EXPECT_EQ(bankstock(true, 5, 300), (std::array<int32_t, 5>{83, 77, 77, 44, 6}));

  // The game's record names its start chips; a record without them stocks for 100.
  chipgame(central::gidpoker);
  central::cg().players = 3;
  const tChipStack& bank = stacks()[bankstack];
  for (const int32_t start : {500, 0}) {
    game().startchips = start ? std::function<int32_t()>([start] { return start; }) : nullptr;
    initstack(bankstack, false);
    const std::array<int32_t, 5> stock = bankstock(true, 3, start ? start : 100);
    for (int t = 0; t <= 4; ++t) EXPECT_EQ(bank.pile[t].count, stock[t]) << "start chips " << start << ", type " << t;
  }
  EXPECT_EQ(bank.kind, 0);
  EXPECT_EQ(bank.pile[4].count, 5);
  EXPECT_EQ(bank.pile[0].count, 72);
  ASSERT_EQ(bank.pile[markertype].count, 3);
  EXPECT_EQ(bank.pile[markertype].chip[0].value, 0);
  EXPECT_EQ(bank.pile[markertype].chip[1].value, 2);
  EXPECT_EQ(bank.pile[markertype].chip[2].value, 1);
  EXPECT_EQ(bank.pile[markertype].chip[0].tint, 1.0f);
  for (int i = 0; i < bank.pile[0].count; ++i) {
    EXPECT_GE(bank.pile[0].chip[i].tint, 0.8f);
    EXPECT_LE(bank.pile[0].chip[i].tint, 1.0f);
  }
  // A Blackjack bank has no markers; a kept stack is only emptied.
  chipgame(central::gidblackjack);
  initstack(bankstack, false);
  EXPECT_EQ(stacks()[bankstack].pile[markertype].count, 0);
  EXPECT_EQ(stacks()[bankstack].pile[4].count, 48);  // 5p + 33 at three seats
  initstack(bankstack, true);
  EXPECT_EQ(stackvalue(bankstack), 0);
}

TEST_F(Chips, TheSummaryCountsFlyingChipsAtTheirTargetAndKeepsTheMarkers) {
  addchips(1, 2, 3, -1, 0);
  addchips(1, 0, 1, 1, 0);  // one placeholder at 0, a chip at 1
  addchips(1, markertype, 2, -1, 0);
  stacks()[1].pile[markertype].chip[0].value = 2;
  stacks()[1].pile[markertype].chip[1].value = 1;
  // Two of the 20s fly to the pot, one has landed there already.
  animation.slot[5].target = potstack;
  stacks()[1].pile[2].chip[1].state = chipflying;
  stacks()[1].pile[2].chip[1].slot = 5;
  stacks()[1].pile[2].chip[2].state = chiplanded;
  addchips(potstack, 2, 1, -1, 0);

  tChipSummaries sum;
  savestacks(sum);
  EXPECT_EQ(sum[1].count[2], 1);
  EXPECT_EQ(sum[1].count[0], 1) << "the placeholder does not count";
  EXPECT_EQ(sum[potstack].count[2], 2);
  EXPECT_EQ(sum[1].count[markertype], 2);
  EXPECT_EQ(sum[1].marker1, 2);
  EXPECT_EQ(sum[1].marker2, 1);

  loadstacks(sum);
  EXPECT_EQ(stackvalue(1), 21);
  EXPECT_EQ(stackvalue(potstack), 40);
  EXPECT_EQ(stacks()[1].pile[markertype].chip[0].value, 2);
  EXPECT_EQ(stacks()[1].pile[markertype].chip[1].value, 1);
  EXPECT_EQ(stacks()[1].pile[2].chip[0].face, -1);
  EXPECT_EQ(stacks()[1].pile[2].chip[0].state, chiprest);
}

// A valid summary from a seeded generator.
tChipSummaries randomsummary(std::mt19937& gen) {
  tChipSummaries s;
  std::uniform_int_distribution<int> n(0, chipslots);
  for (int k = 1; k <= stackcount; ++k)
    for (int t = 0; t <= 4; ++t) s[k].count[t] = static_cast<int16_t>(n(gen));
  // Three markers: two on one stack, one on another.
  const int a = 1 + static_cast<int>(gen() % 8), b = 1 + (a % 8);
  s[a].count[markertype] = 2;
  s[a].marker1 = 1;
  s[a].marker2 = 2;
  s[b].count[markertype] = 1;
  s[b].marker1 = 0;
  return s;
}

TEST_F(Chips, TheChipTailRoundTripsByteForByte) {
  std::mt19937 gen(4711);
  for (int round = 0; round < 20; ++round) {
    const tChipSummaries s = randomsummary(gen);
    sys::ByteWriter w(summarybytes + 10);
    writesummary(w, 10, s);
    tChipSummaries back;
    ASSERT_TRUE(readsummary(sys::ByteReader(w.data()), 10, back));
    sys::ByteWriter again(summarybytes + 10);
    writesummary(again, 10, back);
    ASSERT_EQ(w.data(), again.data());

    // Through the stacks as well: restore, then save the tail again, gives the same bytes.
    poker::restorestacks(back);
    sys::ByteWriter third(summarybytes + 10);
    poker::savechiptail(third, 10);
    ASSERT_EQ(w.data(), third.data());
  }
}

TEST_F(Chips, ADamagedChipTailIsRefusedAsAWhole) {
  std::mt19937 gen(99);
  const tChipSummaries s = randomsummary(gen);
  sys::ByteWriter w(summarybytes);
  writesummary(w, 0, s);
  struct Damage {
    size_t off;
    int16_t v;
    bool word;
    const char* what;
  } damages[] = {
      {16 * 3 + 2, -1, true, "a negative count"},
      {16 * 4 + 8, chipslots + 1, true, "more chips than the pile has records"},
      {16 * 5 + 10, 1, true, "a chip of type 5"},
      {16 * 9 + 12, 1, true, "a fourth marker"},
      {16 * 10 + 14, 1, false, "a marker code without a marker"},
  };
  for (const Damage& d : damages) {
    std::string bytes = w.data();
    sys::ByteWriter patch(2);
    patch.i16(0, d.v);
    bytes[d.off] = patch.data()[0];
    if (d.word) bytes[d.off + 1] = patch.data()[1];
    tChipSummaries out = s;
    out[1].count[0] = 77;  // a marker the refusal must leave alone
    EXPECT_FALSE(readsummary(sys::ByteReader(bytes), 0, out)) << d.what;
    EXPECT_EQ(out[1].count[0], 77) << d.what;
  }
  // A marker code out of range.
  tChipSummaries bad = s;
  for (int k = 1; k <= stackcount; ++k)
    if (bad[k].count[markertype] > 0) bad[k].marker1 = 3;
  sys::ByteWriter wb(summarybytes);
  writesummary(wb, 0, bad);
  tChipSummaries out;
  EXPECT_FALSE(readsummary(sys::ByteReader(wb.data()), 0, out));
  // A short buffer is a range error of the reader, not a partial read.
  EXPECT_THROW(readsummary(sys::ByteReader(std::string(100, '\0')), 0, out), sys::RangeError);
}

TEST_F(Chips, SeededMutationsOfTheChipTailAreReadOrRefusedWhole) {
  std::mt19937 gen(20261212);
  for (int round = 0; round < 3000; ++round) {
    sys::ByteWriter w(summarybytes);
    writesummary(w, 0, randomsummary(gen));
    std::string bytes = w.data();
    const int flips = 1 + static_cast<int>(gen() % 6);
    for (int f = 0; f < flips; ++f) bytes[gen() % summarybytes] = static_cast<char>(gen());
    tChipSummaries out;
    if (!readsummary(sys::ByteReader(bytes), 0, out)) continue;
    // What is accepted loads, and saves back to the same bytes.
    loadstacks(out);
    tChipSummaries saved;
    savestacks(saved);
    sys::ByteWriter again(summarybytes);
    writesummary(again, 0, saved);
    ASSERT_EQ(again.data(), bytes) << "round " << round;
  }
}

TEST_F(Chips, ChipGamesAndCentModeComeFromTheGameRecord) {
  central::cg().gameid = central::gidschafkopf;
  EXPECT_FALSE(ischipgame());
  EXPECT_FALSE(centmode());
  EXPECT_TRUE(animation.update()) << "outside the chip games the table is always idle";
  chipgame(central::gidblackjack, true);
  EXPECT_TRUE(ischipgame());
  EXPECT_TRUE(centmode());
  chipgame(central::gidpoker, false);
  EXPECT_FALSE(centmode());

  // A chip that arrived and waits to be removed keeps the table busy.
  EXPECT_TRUE(animation.update());
  stacks()[potstack].landed = 1;
  EXPECT_FALSE(animation.update());
  stacks()[potstack].landed = 0;
  animation.slotcount = 2;
  EXPECT_FALSE(animation.update());
  animation.reset();
  EXPECT_TRUE(animation.update());
}

TEST_F(Chips, CentModeScalesTheCoinThicknessOnlyOfTheFourSmallCoins) {
  chipgame(central::gidpoker, true);
  addchips(1, 0, 2, -1, 0);
  addchips(1, 4, 2, -1, 0);
  const float coin = 502 * 0.0123f * sizefactor();
  EXPECT_NEAR(stacks()[1].pile[0].chip[1].offset.z, 0.759f * coin, 1e-4f);
  EXPECT_NEAR(stacks()[1].pile[4].chip[1].offset.z, coin, 1e-4f);
}

TEST_F(Chips, ActionLabelsInBothLanguages) {
  EXPECT_EQ(actiontext(0), "Setzen ");
  EXPECT_EQ(actiontext(1), "Weiter ");
  EXPECT_EQ(actiontext(3), "Passen");
  EXPECT_EQ(actiontext(9), "Alles gesetzt");
  EXPECT_EQ(actiontext(11), "");
  EXPECT_EQ(actiontext(-1), "");
  game().betmade = [] { return true; };
  game().mustpay = [] { return true; };
  EXPECT_EQ(actiontext(0), "Erhöhen ");
  EXPECT_EQ(actiontext(2), "Mitgehen ");
  game().germanterms = [] { return false; };
  EXPECT_EQ(actiontext(0), "Raise ");
  EXPECT_EQ(actiontext(1), "Call ");
  EXPECT_EQ(actiontext(7), "Checked");
  game().mustpay = [] { return false; };
  EXPECT_EQ(actiontext(1), "Check");
}

TEST_F(Chips, ThePreflopLookUpReadsTheTableAtItsOffset) {
  std::string bytes(pfpbytes, '\0');
  for (size_t i = 0; i < pfpbytes; ++i) bytes[i] = static_cast<char>(i % 251);
  ASSERT_TRUE(parsepfp(bytes));
  using typen::TCard;
  const TCard ace{typen::rAce, typen::sHearts}, king{typen::rKing, typen::sHearts};
  const TCard kingclubs{typen::rKing, typen::sClubs};
  EXPECT_EQ(pfpoffset(13, 12, 1, 1), 2010u);
  EXPECT_FLOAT_EQ(preflopchance(ace, king, 2), (2010 % 251) / 255.0f);
  const size_t ka = 156 * 11 + 12 * 12 + 6 + 0;
  EXPECT_FLOAT_EQ(preflopchance(king, ace, 2), (ka % 251) / 255.0f);
  EXPECT_FLOAT_EQ(preflopchance(ace, kingclubs, 4), (pfpoffset(13, 12, 0, 3) % 251) / 255.0f);
  // The player count is clamped to the table: 1 reads as 2, 9 as 7.
  EXPECT_FLOAT_EQ(preflopchance(ace, king, 1), preflopchance(ace, king, 2));
  EXPECT_FLOAT_EQ(preflopchance(ace, king, 9), preflopchance(ace, king, 7));
  EXPECT_FLOAT_EQ(preflopchance(TCard{typen::rJoker, 1}, king, 2), 0.0f);
  EXPECT_EQ(pfprankindex(typen::r2), 1);
  EXPECT_EQ(pfprankindex(typen::r10), 9);
  // A short table is refused and the old one kept.
  EXPECT_FALSE(parsepfp(std::string(pfpbytes - 1, '\x7f')));
  EXPECT_FLOAT_EQ(preflopchance(ace, king, 2), (2010 % 251) / 255.0f);
}

TEST_F(Chips, TheShippedPreflopTableHoldsPlausibleChances) {
  ASSERT_TRUE(loadpfp(sys::data_folder()));
  using typen::TCard;
  const TCard aceh{typen::rAce, typen::sHearts}, aces{typen::rAce, typen::sSpades};
  const TCard kingh{typen::rKing, typen::sHearts};
  const TCard seven{typen::r7, typen::sClubs}, two{typen::r2, typen::sHearts};
  EXPECT_NEAR(preflopchance(aceh, aces, 2), 0.85, 0.02);
  EXPECT_NEAR(preflopchance(aceh, kingh, 2), 0.67, 0.02);
  EXPECT_NEAR(preflopchance(seven, two, 2), 0.35, 0.02);
  for (int p = 2; p < 7; ++p)
    EXPECT_GT(preflopchance(aceh, aces, p), preflopchance(aceh, aces, p + 1)) << p;
  EXPECT_GT(preflopchance(aceh, kingh, 3), preflopchance(aceh, TCard{typen::rKing, typen::sClubs}, 3));
  EXPECT_FLOAT_EQ(preflopchance(kingh, aceh, 5), preflopchance(aceh, kingh, 5));
}

TEST_F(Chips, MissingOrShortPreflopFilesLeaveTheTable) {
  testsupport::TempDir dir;
  EXPECT_FALSE(loadpfp(dir.path()));
  ASSERT_TRUE(sys::write_file_atomic(dir.file("pfp.txt"), std::string(100, '\x10')));
  EXPECT_FALSE(loadpfp(dir.path()));
  EXPECT_EQ(PFPTable[0], 0);
  ASSERT_TRUE(sys::write_file_atomic(dir.file("pfp.txt"), std::string(pfpbytes + 5, '\x10')));
  EXPECT_TRUE(loadpfp(dir.path()));
  EXPECT_EQ(PFPTable[pfpbytes - 1], 0x10);
}

TEST_F(Chips, TheSeatUnderTheMouseOnTheChipTable) {
  chipgame(central::gidpoker);
  central::cg().players = 6;
  tMouseView& v = window();
  const std::string& label = table.label;
  // Grid (34, 4) is seat 4's plate at six seats (gx = 0.06 mx + 8, gy = my / 13.3 here).
  v.mx = 433;
  v.my = 53;
  EXPECT_EQ(seatatmouse(false), 4);
  EXPECT_EQ(label, "34 4");
  // Six cells below: squared distance 36 hits; seven (49) misses and keeps the stored seat.
  v.my = 133;
  EXPECT_EQ(seatatmouse(false), 4);
  v.my = 146;
  EXPECT_EQ(label, "34 10");
  EXPECT_EQ(seatatmouse(false), 0);
  EXPECT_EQ(label, "34 11");
  EXPECT_EQ(seatatmouse(true), 4);
  // A seat out of the hand is not hit.
  v.my = 53;
  game().inhand = [](int s) { return s != 4; };
  EXPECT_EQ(seatatmouse(false), 0);
  // Outside the chip games the plates lie three cells lower and the radius is larger: at four
  // seats seat 3's plate is (34, 8), and seven cells off (49) still hit.
  central::cg().gameid = central::gidschafkopf;
  central::cg().players = 4;
  v.mx = 550;
  v.my = 106;
  EXPECT_EQ(seatatmouse(false), 3);
  EXPECT_EQ(label, "41 8");
}

TEST_F(Chips, TheChipAreaUnderTheMouse) {
  chipgame(central::gidpoker);
  central::cg().players = 3;
  tMouseView& v = window();
  v.mx = 133;  // grid x 16
  v.my = 173;  // grid y 13
  EXPECT_EQ(stackatmouse(), 2);
  // Blackjack at five seats: the dealer is seat 3 at (35, 8); seat 4, two places from seat 1,
  // at (8, 17).
  chipgame(central::gidblackjack);
  central::cg().players = 5;
  EXPECT_EQ(blackjack::dealerseat(5), 3);
  v.mx = 450;
  v.my = 106;
  EXPECT_EQ(stackatmouse(), 3);
  v.mx = 0;
  v.my = 226;
  EXPECT_EQ(stackatmouse(), 4);
}

TEST_F(Chips, TheBankIsBrokeWhenAPlayerHoldsTwentyThousand) {
  // The seats' money is in their records; the chips on the table only show it.
  central::cg().players = 5;
  auto& seat = blackjack::block().seat;
  seat[3].chips = 30000;  // the dealer's seat does not count
  addchips(3, 4, 150, -1, 0);
  EXPECT_FALSE(blackjack::dealerbroke());
  seat[2].chips = 19999;
  addchips(2, 4, 99, -1, 0);
  EXPECT_FALSE(blackjack::dealerbroke()) << "the chips shown do not count twice";
  seat[2].chips = 20000;
  EXPECT_TRUE(blackjack::dealerbroke());
  EXPECT_EQ(stackvalue(3), 30000) << "only a question: nothing is emptied";
  EXPECT_EQ(seat[3].chips, 30000);
}

TEST_F(Chips, RestoringALoadedGameRebuildsTheStacks) {
  int laidout = 0;
  testsupport::View view;
  view.onlayouttable = [&](bool) { ++laidout; };
  tChipSummaries s;
  s[5].count[3] = 4;
  s[potstack].count[4] = 2;
  addchips(1, 0, 10, -1, 0);
  poker::restorestacks(s);
  EXPECT_EQ(laidout, 1);
  EXPECT_EQ(stackvalue(1), 0);
  EXPECT_EQ(stackvalue(5), 160);
  EXPECT_EQ(stackvalue(potstack), 400);
  EXPECT_EQ(stacks()[potstack].kind, 2);
}

}  // namespace
