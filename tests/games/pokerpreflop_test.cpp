// The pre-flop table's chances (pokerpreflop.h) and the table the data folder ships.
#include "games/poker/pokerpreflop.h"

#include <gtest/gtest.h>

#include <cmath>

#include "games/chips/pokerchips.h"
#include "platform/sys/files.h"

namespace {

using pokerki::kindindex;
using pokerki::TEquity;
using pokerki::THoleKind;

constexpr uint64_t outcomesperholding = 2097572400;  // C(50,5) boards x C(45,2) opponents

class PokerPreflop : public ::testing::Test {
 protected:
  // The exact one-opponent outcomes of every kind, computed once for the suite (a few seconds).
  static const std::array<TEquity, 338>& exact() {
    static const std::array<TEquity, 338> kinds = pokerki::headsupkinds(2);
    return kinds;
  }
  static uint8_t card(int rank, int suit) { return static_cast<uint8_t>(rank * 4 + suit); }
};

TEST_F(PokerPreflop, OneOpponentKindsMatchTheWalkOverEveryOpponentHolding) {
  // The board-by-board count of every kind at once against the plain walk of one holding
  // over every opponent holding and every board: the same wins, ties and losses.
  struct Case {
    THoleKind kind;
    uint8_t a, b;
    double about;
  };
  const Case cases[] = {
      {{12, 12, false}, card(12, 0), card(12, 1), 0.852},  // two aces
      {{12, 11, true}, card(12, 3), card(11, 3), 0.670},   // ace-king suited
      {{5, 0, false}, card(5, 2), card(0, 1), 0.346},      // seven-two off-suit
  };
  for (const Case& c : cases) {
    const uint8_t hole[2] = {c.a, c.b};
    const TEquity walk = pokerki::againstrandom(hole);
    const TEquity& kind = exact()[size_t(kindindex(c.kind))];
    EXPECT_EQ(walk.wins, kind.wins) << kindindex(c.kind);
    EXPECT_EQ(walk.ties, kind.ties) << kindindex(c.kind);
    EXPECT_EQ(walk.losses, kind.losses) << kindindex(c.kind);
    EXPECT_NEAR(c.about, kind.value(), 0.001) << kindindex(c.kind);
  }
}

TEST_F(PokerPreflop, EveryKindCountsEveryOutcomeAndNoOtherKindAny) {
  int kinds = 0;
  for (int high = 0; high < 13; ++high)
    for (int low = 0; low < 13; ++low)
      for (bool suited : {false, true}) {
        const TEquity& e = exact()[size_t(kindindex({high, low, suited}))];
        const bool exists = low < high || (low == high && !suited);
        EXPECT_EQ(exists ? outcomesperholding : 0u, e.total()) << high << ' ' << low << ' ' << suited;
        kinds += exists;
      }
  EXPECT_EQ(169, kinds);
  // Over all kinds, weighted by their holdings, every win of one holding is a loss of another.
  uint64_t wins = 0, losses = 0;
  for (int high = 0; high < 13; ++high)
    for (int low = 0; low <= high; ++low)
      for (bool suited : {false, true}) {
        if (low == high && suited) continue;
        const uint64_t holdings = low == high ? 6 : suited ? 4 : 12;
        wins += holdings * exact()[size_t(kindindex({high, low, suited}))].wins;
        losses += holdings * exact()[size_t(kindindex({high, low, suited}))].losses;
      }
  EXPECT_EQ(wins, losses);
}

TEST_F(PokerPreflop, DealtChancesAreSeededAndAgreeWithTheExactOne) {
  // Against one opponent the dealt chance lies within a few standard errors of the exact one.
  for (const THoleKind& k : {THoleKind{12, 12, false}, THoleKind{8, 7, true}, THoleKind{3, 0, false}}) {
    const pokerki::TSampled s = pokerki::sampledequity(k, 1, 7, 0.002);
    EXPECT_LT(s.error, 0.002);
    EXPECT_NEAR(exact()[size_t(kindindex(k))].value(), s.value, 4 * s.error) << kindindex(k);
  }
  // The same seed deals the same; another seed others.
  const THoleKind kings{11, 11, false};
  const pokerki::TSampled a = pokerki::sampledequity(kings, 4, 99, 0.002);
  const pokerki::TSampled b = pokerki::sampledequity(kings, 4, 99, 0.002);
  const pokerki::TSampled other = pokerki::sampledequity(kings, 4, 100, 0.002);
  EXPECT_EQ(a.deals, b.deals);
  EXPECT_EQ(a.value, b.value);
  EXPECT_NE(a.value, other.value);
  EXPECT_NEAR(0.557 - 0.06, a.value, 0.02);  // two kings below two aces' 0.557 at four opponents
}

TEST_F(PokerPreflop, TheShippedTableHoldsTheExactHeadsUpChancesAndItsOrders) {
  const auto bytes = sys::read_file(sys::data_folder() + "/pfp.txt");
  ASSERT_TRUE(bytes.has_value());
  ASSERT_EQ(pokerchips::pfpbytes, bytes->size());
  const auto at = [&](int i1, int i2, int s, int j) {
    return static_cast<uint8_t>((*bytes)[pokerchips::pfpoffset(i1, i2, s, j)]);
  };
  for (int i1 = 1; i1 <= 13; ++i1)
    for (int i2 = 1; i2 <= i1; ++i2)
      for (int s = 0; s <= 1; ++s) {
        const bool suited = s == 1 && i1 != i2;
        const TEquity& e = exact()[size_t(kindindex({i1 - 1, i2 - 1, suited}))];
        EXPECT_EQ(std::lround(e.value() * 255), at(i1, i2, s, 1)) << i1 << ' ' << i2 << ' ' << s;
        for (int j = 1; j <= 6; ++j) {
          EXPECT_EQ(at(i1, i2, s, j), at(i2, i1, s, j)) << i1 << ' ' << i2 << ' ' << s << ' ' << j;
          if (i1 != i2) {
            EXPECT_GE(at(i1, i2, 1, j), at(i1, i2, 0, j)) << i1 << ' ' << i2 << ' ' << j;
          }
          if (j < 6) {
            EXPECT_GT(at(i1, i2, s, j), at(i1, i2, s, j + 1)) << i1 << ' ' << i2 << ' ' << s << ' ' << j;
          }
        }
      }
}

}  // namespace
