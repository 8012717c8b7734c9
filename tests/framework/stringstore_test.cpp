// The string store: slot reservation, the slots of an element's strings, the error text
// and overflow report, the float slots and the suit words.
#include "platform/sys/errors.h"
#include "tests/framework/fwtest.h"

namespace {

using fwtest::Framework;
using korvex::kStoreError;

using StringStore = Framework;

// The framework's own dialogs hold the slots below `used`; a fresh store starts at 1.
TEST_F(StringStore, ReservingTwoSlotsAnswersTheHighestOfThreeNewOnes) {
  const int32_t used = app().scon.slotcount;
  // A reservation of n takes n + 1 slots and answers the last of them. With 10 slots in use, the
  // new ones are 10, 11 and 12, so the answer is 12 and the count becomes 13.
  EXPECT_EQ(app().reserveslots(2), used + 2);
  EXPECT_EQ(app().scon.slotcount, used + 3);
  // Even a reservation of 0 takes one slot, whose number is the count before the call.
  EXPECT_EQ(app().reserveslots(0), used + 3);
  EXPECT_THROW(app().reserveslots(-1), sys::RangeError);
}

TEST_F(StringStore, StringsOfAnElementCountDownFromItsSlotBase) {
  const int32_t d = plaindialog();
  // A text line reserves 2 + 1 slots: the next three of the store.
  const int32_t base = app().scon.slotcount + 2;
  // The count has to be read before this call, since adding the element reserves its slots and
  // moves the count on.
  const int32_t e = app().addelementdefault(korvex::et_textline, 0, 0, "");
  ASSERT_EQ(app().element(d, e).slotbase, base);
  app().writeliststring("null", d, 0, e);
  app().writeliststring("eins", d, 1, e);
  app().writeliststring("zwei", d, 2, e);
  EXPECT_EQ(app().fetchstring(base), "null");
  EXPECT_EQ(app().fetchstring(base - 1), "eins");
  EXPECT_EQ(app().fetchstring(base - 2), "zwei");
  EXPECT_EQ(app().readliststring(1, e, d), "eins");
  // String 0 of the second column is index 1, the same slot as string 1.
  EXPECT_EQ(app().readliststring(0, e, d + 1000), "eins");
  // String 3 would be slot base - 3, which was reserved before this element, so the read is
  // refused rather than answering a neighbour's string.
  EXPECT_EQ(app().readliststring(3, e, d), kStoreError);
}

TEST_F(StringStore, TwoColumnListsInterleaveTheirColumns) {
  const int32_t d = plaindialog();
  const int32_t l = app().addelementdefault(korvex::et_listbox, 10, 10, "highlight");
  ASSERT_TRUE(app().element(d, l).twocolumn);
  const int32_t base = app().element(d, l).slotbase;
  // Row n of the first column is index 2n and of the second 2n + 1, and d + 1000 picks the second.
  // Row 3 therefore lands at base - 6 and base - 7.
  app().writeliststring("Sepp", d, 3, l);
  app().writeliststring("61", d + 1000, 3, l);
  EXPECT_EQ(app().fetchstring(base - 6), "Sepp");
  EXPECT_EQ(app().fetchstring(base - 7), "61");
  // Past the 200 reserved slots: index 2 x 100 + 1.
  EXPECT_EQ(app().readliststring(100, l, d + 1000), kStoreError);
  // Index 200 is the one extra slot that a reservation of 200 brings, so it can be read and is
  // still empty.
  EXPECT_EQ(app().readliststring(100, l, d), "");
}

TEST_F(StringStore, ReadsOutsideTheSlotsAnswerTheErrorTextAndWritesAreReported) {
  const int32_t d = plaindialog();
  const int32_t e = app().addelementdefault(korvex::et_label, 0, 0, "");  // 1 + 1 slots
  auto& el = app().element(d, e);
  const int32_t base = el.slotbase;
  // One index below and one above the element's two slots, then a negative base and a base equal
  // to the count, one past the last slot.
  const struct {
    int32_t slotbase;
    int32_t n;
  } bad[] = {{base, -1}, {base, 2}, {-1, 0}, {app().scon.slotcount, 0}};
  for (const auto& b : bad) {
    el.slotbase = b.slotbase;
    EXPECT_EQ(app().readliststring(b.n, e, d), kStoreError) << b.slotbase << " " << b.n;
  }
  // The true base must be back before the write, because the overflow report names it.
  el.slotbase = base;
  const int32_t rows = app().scon.rowcount;
  app().writeliststring("zu viel", d, 2, e);
  // A refused write takes no row.
  EXPECT_EQ(app().scon.rowcount, rows);
  EXPECT_TRUE(reported("KVXStringContainer Error: Overflow at d" + std::to_string(d) + ".e" + std::to_string(e) +
                       ".i" + std::to_string(base)));
}

TEST_F(StringStore, SlotsKeepTheirRowsAndRowsHold255Characters) {
  const int32_t top = app().reserveslots(3);
  const int32_t rows = app().scon.rowcount;
  EXPECT_EQ(app().fetchstring(top), "");  // no row yet
  app().storestring(std::string(300, 'x'), top);
  EXPECT_EQ(app().fetchstring(top), std::string(255, 'x'));
  app().storestring("kurz", top);
  // The first write gave the slot its row and the second reused it, so two writes cost one row.
  EXPECT_EQ(app().scon.rowcount, rows + 1);
  EXPECT_EQ(app().fetchstring(top), "kurz");
  // Slot 0 swallows writes without throwing and stays empty.
  app().storestring("slot null", 0);
  EXPECT_EQ(app().fetchstring(0), "");
  EXPECT_THROW(app().storestring("x", top + 1), sys::RangeError);
  EXPECT_THROW(app().fetchstring(top + 1), sys::RangeError);
  EXPECT_THROW(app().fetchstring(-1), sys::RangeError);
}

TEST_F(StringStore, FloatSlotsOneToEleven) {
  app().setslot(1, 7);
  app().setslot(11, -3);
  EXPECT_FLOAT_EQ(app().getslot(1), 7.0f);
  EXPECT_FLOAT_EQ(app().getslot(11), -3.0f);
  EXPECT_THROW(app().setslot(0, 1), sys::RangeError);
  EXPECT_THROW(app().setslot(12, 1), sys::RangeError);
  EXPECT_THROW(app().getslot(12), sys::RangeError);
}

TEST_F(StringStore, SuitWordsBecomeTheFontsSuitCharacters) {
  // An n right after a suit word goes with it, while "s_herzen" keeps its "en" because an e
  // follows.
  const struct {
    const char* in;
    std::string out;
  } cases[] = {
      {"s_herzn", "\x16"},
      {"Herz: s_herz", "Herz: \x16"},
      {"s_kreuz s_pik s_herz s_karo", "\x14 \x15 \x16 \x17"},
      {"s_karon-Ass, s_pikn", "\x17-Ass, \x15"},
      {"s_herzen", "\x16" "en"},
      {"ohne", "ohne"},
  };
  for (const auto& c : cases) EXPECT_EQ(app().suitsymbols(c.in), c.out) << c.in;
}

TEST_F(StringStore, ReplaceWordReportsAndNeverLoops) {
  std::string text = "ab abn ab";
  // The replacement itself contains "ab", so the search must go on behind the inserted text or it
  // would never end.
  EXPECT_TRUE(korvex::replaceword("ab", "xaby", text));
  EXPECT_EQ(text, "xaby xaby xaby");
  EXPECT_FALSE(korvex::replaceword("zz", "y", text));
  EXPECT_FALSE(korvex::replaceword("", "y", text));
}

}  // namespace
