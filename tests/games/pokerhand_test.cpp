// The poker hand evaluator, the fast rank of the enumerations and their agreement, the hand
// names on the seats' labels and the money texts of the chip games.
#include "games/poker/pokerhand.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <random>
#include <sstream>
#include <vector>

#include "core/central.h"
#include "core/gamehooks.h"
#include "core/gtool_cardnames.h"
#include "games/poker/poker.h"
#include "games/poker/pokerrank.h"
#include "tests/games/pokercards.h"

namespace {

using namespace pokerchips;
using typen::TCard;
using typen::THand64;

using pokertest::cards;

// The 52 poker cards by card number (rank index x 4 + suit - 1).
TCard cardofnumber(int n) {
  // The table lists the ranks in ascending order, so n / 4 picks the rank and n % 4 + 1 the suit.
  // Number 34 gives index 8, the ten, and suit 3. Nothing checks n, so it must lie between 0 and
  // 51.
  static constexpr uint8_t code[13] = {typen::r2, typen::r3, typen::r4,   typen::r5,     typen::r6,
                                       typen::r7, typen::r8, typen::r9,   typen::r10,    typen::rJack,
                                       typen::rQueen, typen::rKing, typen::rAce};
  return TCard{code[n / 4], static_cast<uint8_t>(n % 4 + 1), 0};
}

// Adds a shortcut to the table fixture that turns a hand written as text into the evaluator's
// record. The tests below compare such records with expected fields, with one another or with a
// name.
class PokerHand : public pokertest::PokerTable {
 protected:
  // With best left false the evaluator fills in category and values but leaves bestfive empty,
  // which the first test checks. Pass true when the five cards themselves are needed.
  static THandValue rate(const std::string& text, bool best = false) {
    THandValue v;
    evaluatehand(cards(text), best, v);
    return v;
  }
};

// One expected record. Its kicker array counts from 0, while the kickers of THandValue are read
// from 1, so the comparison shifts the index by one.
struct Rated {
  const char* hand;
  int category, first, second;
  std::array<int, 5> kicker;
};

TEST_F(PokerHand, RatesCategoryValuesAndKickers) {
  // Card values run from 9 for a two to 21 for an ace. The wheel is expected with the ace's 21 in
  // first and its five in second, so first alone does not order straights. Kicker 1 does: it is 10
  // for the wheel and 12 for a run up to the seven.
  const Rated table[] = {
      {"As Ks Qs Js 10s", hcroyalflush, 21, 20, {19, 18, 17, 0, 0}},
      {"Ks Qs Js 10s 9s", hcstraightflush, 20, 19, {18, 17, 16, 0, 0}},
      {"9c 9d 9h 9s Ac Kd 2c", hcfour, 16, 0, {21, 0, 0, 0, 0}},
      {"Kc Kd Kh 7c 7d 7h 2s", hcfullhouse, 20, 14, {0, 0, 0, 0, 0}},
      // Five hearts beside the straight K-Q-J-10-9: the flush is tried first.
      {"2h 5h 9h Jh Kh 10c Qd", hcflush, 20, 18, {16, 12, 9, 0, 0}},
      // The flush of spades begins at a card the first attempt (from the ace of hearts)
      // rejected, and that attempt ends on an accepted card, the 2 of hearts.
      {"Ah Ks Qs Js 9s 8s 2h", hcflush, 20, 19, {18, 16, 15, 0, 0}},
      {"Ah 2c 3d 4s 5h 6c 7d", hcstraight, 14, 13, {12, 11, 10, 0, 0}},
      {"5h 4c 3d 2s Ah", hcstraight, 21, 12, {10, 9, 21, 0, 0}},
      {"9c 8d 8h 7s 6c 5d", hcstraight, 16, 15, {14, 13, 12, 0, 0}},
      {"Qc Qd Qh Ac 3d 2h", hcthree, 19, 0, {21, 10, 0, 0, 0}},
      {"Ac Ad Kc Kd Qc Qd 2s", hctwopairs, 21, 20, {19, 0, 0, 0, 0}},
      {"Jc Jd 9c 7d 5h 3s 2c", hcpair, 18, 0, {16, 14, 12, 0, 0}},
      {"9c 4d", hchighcard, 16, 0, {11, 0, 0, 0, 0}},
      {"", hcnone, 0, 0, {0, 0, 0, 0, 0}},
  };
  for (const Rated& r : table) {
    SCOPED_TRACE(r.hand);
    const THandValue v = rate(r.hand);
    EXPECT_EQ(r.category, v.category);
    EXPECT_EQ(r.category, v.categorynumber);
    EXPECT_EQ(r.first, v.first);
    EXPECT_EQ(r.second, v.second);
    for (int j = 1; j <= 5; ++j) EXPECT_EQ(r.kicker[size_t(j - 1)], v.kicker[j]) << "kicker " << j;
    // rate was called without best, so the record must hold no cards here.
    EXPECT_EQ(0, v.bestfive.anz);
  }
}

TEST_F(PokerHand, BestFiveOfSevenCards) {
  // The order of the expected cards counts, because they are compared position by position: the
  // larger group comes first, then the kickers downwards, and the wheel's ace stands last. Of two
  // triples the lower one gives just two cards, and the wheel is preferred to a pair of kings.
  const std::pair<const char*, const char*> table[] = {
      {"2s Kc 7c Kd 7d Kh 7h", "Kc Kd Kh 7c 7d"},
      {"2c 9c Ac 3s Ad 5h 7d", "Ac Ad 9c 7d 5h"},
      {"Ah 2c 3d 4s 5h 6c 7d", "7d 6c 5h 4s 3d"},
      {"3h 4c 2s 5d Ah Kc Kd", "5d 4c 3h 2s Ah"},
  };
  for (const auto& [hand, best] : table) {
    SCOPED_TRACE(hand);
    const THandValue v = rate(hand, true);
    const THand64 want = cards(best);
    // A wrong count ends the test here, before the loop compares positions that the evaluator did
    // not fill.
    ASSERT_EQ(want.anz, v.bestfive.anz);
    for (int i = 1; i <= want.anz; ++i) EXPECT_TRUE(want.k[i].sameas(v.bestfive.k[i])) << "card " << i;
  }
}

// compareevals answers 1 when its first record is better, 2 when the second is, and 0 for a tie.
TEST_F(PokerHand, ComparesRecordsTheWayTheShowdownDoes) {
  struct Pair {
    const char *a, *b;
    int result;
  };
  const Pair table[] = {
      {"6c 5h 4c 3d 2s", "5h 4c 3d 2s Ah", 1},  // the 6-high run beats the wheel on kicker 1
      {"5h 4c 3d 2s Ah", "5d 4s 3h 2c Ac", 0},  // two wheels tie
      {"Ks Qs Js 10s 9s", "As Ks Qs Js 10s", 2},
      {"Ac Ad Kc Kd Qc", "Ah As Kh Ks Jc", 1},
      {"Ac Ad Kc Kd Qc 2s", "Ah As Kh Ks Qh 3s", 0},  // the fifth card never counts
      {"9c 4d", "9h 4s", 0},
      {"", "2c", 2},
  };
  for (const Pair& p : table) {
    SCOPED_TRACE(std::string(p.a) + " against " + p.b);
    EXPECT_EQ(p.result, compareevals(rate(p.a), rate(p.b)));
    // Swapping the arguments must swap the winner: 3 - 1 is 2 and 3 - 2 is 1, while a tie stays 0.
    EXPECT_EQ(p.result == 0 ? 0 : 3 - p.result, compareevals(rate(p.b), rate(p.a)));
  }
}

TEST_F(PokerHand, CardValueHelpers) {
  EXPECT_EQ(21, cardvalue(TCard{typen::rAce, 2, 0}));
  EXPECT_EQ(9, cardvalue(TCard{typen::r2, 4, 0}));
  // The way back from value to card: 17 is 9 + 8, and the ninth rank counted from the two is the
  // ten. A value outside the range gives a card of rank 0.
  const TCard ten = cardofvalue(17);
  EXPECT_EQ(typen::r10, ten.rank);
  EXPECT_EQ(1, ten.suit);  // suits are scanned from 1
  EXPECT_EQ(0, cardofvalue(99).rank);
  // Below the two comes the ace, which is the step a wheel needs. The joker and rank 0 have no
  // lower rank and give 0.
  EXPECT_EQ(typen::rAce, lowerrank(typen::r2));
  EXPECT_EQ(typen::r9, lowerrank(typen::r10));
  EXPECT_EQ(typen::r10, lowerrank(typen::rJack));
  EXPECT_EQ(0, lowerrank(typen::rJoker));
  EXPECT_EQ(0, lowerrank(0));
  const THand64 h = cards("Kc Kd 9h 9s 4c");
  // Different ranks are counted, not cards: the two kings are the first rank, the two nines the
  // second and the four the third. Asking for a rank the hand does not have gives 0.
  EXPECT_EQ(20, nthrankvalue(h, 1));
  EXPECT_EQ(16, nthrankvalue(h, 2));
  EXPECT_EQ(11, nthrankvalue(h, 3));
  EXPECT_EQ(0, nthrankvalue(h, 4));
  EXPECT_EQ(0, nthrankvalue(THand64{}, 1));
}

TEST_F(PokerHand, HandsOfManyCards) {
  // Two decks' worth of cards: the evaluator takes any set up to 64 cards.
  THand64 h;
  // Card slots are counted from 1, hence the increment before the index. The numbers 0 to 51 come
  // once and 0 to 11 again, so twos, threes and fours are doubled while the royal flush cards
  // appear once.
  for (int n = 0; n < 64; ++n) h.k[++h.anz] = cardofnumber(n % 52);
  THandValue v;
  evaluatehand(h, true, v);
  EXPECT_EQ(hcroyalflush, v.category);
  EXPECT_EQ(5, v.bestfive.anz);
}

// --- the fast rank ----------------------------------------------------------------------

TEST(PokerRank, CountsEverySevenCardHandByCategory) {
  const THandCensus c = handcensus(7);
  // Indexed by category, with 0 for no hand. The counts add up to 133784560, the number of ways to
  // choose 7 cards from 52, so a hand that is missed or counted twice shows up as a wrong entry.
  const std::array<uint64_t, 11> want = {0,       23294460, 58627800, 31433400, 6461620, 6180020,
                                         4047644, 3473184,  224848,   37260,    4324};
  EXPECT_EQ(want, c.category);
  // Royal flushes have their own category here, so the total of straight flushes is 37260 + 4324.
  EXPECT_EQ(41584u, c.category[hcstraightflush] + c.category[hcroyalflush]);
  EXPECT_EQ(4824, c.distinct);  // the best five of seven cards never make the others
}

TEST(PokerRank, CountsEveryFiveCardHandAndItsRanks) {
  const THandCensus c = handcensus(5);
  // These counts add up to 2598960, the number of five-card hands. With five cards every rank can
  // occur, so the distinct ranks must equal handranks.
  const std::array<uint64_t, 11> want = {0, 1302540, 1098240, 123552, 54912, 10200, 5108, 3744, 624, 36, 4};
  EXPECT_EQ(want, c.category);
  EXPECT_EQ(handranks, c.distinct);
}

TEST(PokerRank, CardNumbersAndSetsOutsideTheTables) {
  EXPECT_EQ(0, cardnumber(TCard{typen::r2, 1, 0}));
  EXPECT_EQ(51, cardnumber(TCard{typen::rAce, 4, 0}));
  // The ten has rank index 8, so suit 3 gives 8 x 4 + 3 - 1 = 34. A joker or an empty card has no
  // number and yields -1.
  EXPECT_EQ(34, cardnumber(TCard{typen::r10, 3, 0}));
  EXPECT_EQ(-1, cardnumber(TCard{typen::rJoker, 1, 0}));
  EXPECT_EQ(-1, cardnumber(TCard{}));
  // Ranks rise with strength, from 1 for the lowest high-card hand to handranks for the royal
  // flush. That leaves 0 free to mean that a set cannot be ranked.
  EXPECT_EQ(handranks, handrank(cards("As Ks Qs Js 10s")));
  EXPECT_EQ(1, handrank(cards("7c 5d 4h 3s 2c")));
  EXPECT_EQ(0, handrank(cards("As Ks Qs Js")));       // too few for the rank
  EXPECT_EQ(0, handrank(cards("As As Qs Js 10s")));   // a card twice
  EXPECT_EQ(10, rankcategory(handranks));
  EXPECT_EQ(0, rankcategory(0));
}

TEST_F(PokerHand, ComparesSetsByRankOrByTheEvaluator) {
  // The pair of nines beside the wheel and the kings beside the 6-high run must not matter; the
  // straights decide. In the next line the small cards beyond the queen are ignored likewise.
  EXPECT_EQ(2, comparehands64(cards("5h 4c 3d 2s Ah 9c 9d"), cards("6c 5h 4c 3d 2s Kd Kh")));
  EXPECT_EQ(0, comparehands64(cards("Ac Ad Kc Kd Qc 2s 3s"), cards("Ah As Kh Ks Qh 4d 5d")));
  // Four cards and a set with a card twice are rated by the evaluator.
  EXPECT_EQ(1, comparehands64(cards("Ac Ad 3c 4d"), cards("Kc Kd Qc Jd")));
  EXPECT_EQ(1, comparehands64(cards("Ac Ac Ad 4d 5h"), cards("Kc Kd Qc Jd 2h")));
}

// A seeded sample of `count` hands of n cards sorted by the fast rank and by the evaluator's
// records: each order must agree with the other and the categories must be the same.
void agreeonsample(size_t n, size_t count) {
  // The fixed seed makes a failing hand reproducible, and adding n gives each hand size its own
  // sequence.
  std::mt19937_64 random(20261214 + n);
  const TRankTables& t = ranktables();
  std::vector<uint8_t> hand(count * n);
  std::vector<int> rank(count);
  std::array<uint8_t, 52> deck;
  std::iota(deck.begin(), deck.end(), uint8_t{0});
  for (size_t h = 0; h < count; ++h) {
    for (size_t i = 0; i < n; ++i) {
      // A shuffle that stops after n cards: position i takes a card from positions i to 51, so no
      // card is drawn twice within a hand. The deck stays a permutation, so it need not be put
      // back in order for the next hand.
      std::swap(deck[i], deck[i + random() % (52 - i)]);
      hand[h * n + i] = deck[i];
    }
    // Seven cards go through rank7, other sizes through the general function with the card count.
    // Both read the card numbers from the flat array, where hand h starts at h * n.
    rank[h] = n == 7 ? t.rank7(&hand[h * n]) : t.rank(&hand[h * n], int(n));
  }
  // By rank: the records in that order, each a tie with the one before or better than it.
  std::vector<int> byrank(count);
  std::iota(byrank.begin(), byrank.end(), 0);
  std::stable_sort(byrank.begin(), byrank.end(), [&](int a, int b) { return rank[size_t(a)] < rank[size_t(b)]; });
  std::vector<THandValue> value(count);
  for (size_t i = 0; i < count; ++i) {
    const size_t h = size_t(byrank[i]);
    THand64 set;
    for (size_t k = 0; k < n; ++k) set.k[++set.anz] = cardofnumber(hand[h * n + k]);
    // The record is stored by position in the rank order, not by hand number. The second sort
    // depends on this.
    evaluatehand(set, false, value[i]);
    ASSERT_EQ(rankcategory(rank[h]), value[i].category) << "hand " << h;
    if (i > 0) {
      // The current record is passed first, so a higher rank than the previous hand must give 1
      // and an equal rank 0. An evaluator that finer or coarser separates hands than the rank
      // fails here.
      ASSERT_EQ(rank[size_t(byrank[i - 1])] == rank[h] ? 0 : 1, compareevals(value[i], value[i - 1]))
          << "ranks " << rank[size_t(byrank[i - 1])] << " and " << rank[h];
    }
  }
  // By the records: the ranks never fall.
  std::vector<int> byvalue(count);
  std::iota(byvalue.begin(), byvalue.end(), 0);
  // Result 2 means the second record is better, so this sorts from the weakest to the strongest.
  std::stable_sort(byvalue.begin(), byvalue.end(),
                   [&](int a, int b) { return compareevals(value[size_t(a)], value[size_t(b)]) == 2; });
  // Two lookups lead back to a rank: byvalue gives a position in the rank order, and byrank turns
  // that position into the hand number.
  for (size_t i = 1; i < count; ++i)
    ASSERT_LE(rank[size_t(byrank[size_t(byvalue[i - 1])])], rank[size_t(byrank[size_t(byvalue[i])])]);
}

TEST_F(PokerHand, FastRankAndEvaluatorAgreeOnASample) {
  // A failed assertion leaves only the helper, so the smaller samples still run after a failure
  // with seven cards.
  agreeonsample(7, 1000000);
  agreeonsample(6, 100000);
  agreeonsample(5, 100000);
}

// --- hand names -----------------------------------------------------------------------

class PokerHandName : public PokerHand {
 protected:
  void SetUp() override {
    PokerHand::SetUp();
    // The German words by text key. A key not listed here yields an empty string, so a new
    // expected name may need its word added.
    const std::map<std::string, std::string> words = {
        {"f_franz_bube", "Bube"},      {"f_franz_dame", "Dame"},      {"f_franz_könig", "König"},
        {"f_franz_as", "Ass"},         {"f_plural_bube", "Buben"},    {"f_plural_dame", "Damen"},
        {"f_plural_könig", "Könige"},  {"f_plural_as", "Asse"},       {"f_plural_10", "Zehner"},
        {"f_plural_2", "Zweier"},      {"f_plural_5", "Fünfer"},      {"f_plural_6", "Sechser"},
        {"f_plural_7", "Siebener"},    {"f_plural_8", "Achter"},      {"f_plural_9", "Neuner"}};
    // The lookup refers to the local map, so the tables have to be filled before SetUp returns.
    gtool::fillnametables([&](const std::string& key) {
      const auto it = words.find(key);
      return it == words.end() ? std::string() : it->second;
    });
  }
};

TEST_F(PokerHandName, NamesInBothLanguagesWithAndWithoutAbbreviation) {
  struct Named {
    const char* hand;
    bool german;
    int abbreviation;
    const char* name;
  };
  // The abbreviation level sets the part in brackets: 0 and 1 leave it out, 2 gives the short rank
  // and 3 the word. A straight is named after its top card, so the wheel is a five although its
  // record holds the ace in first. An empty hand has an empty name.
  const Named table[] = {
      {"Kc Kd 9h 4s 2c", true, 2, "Paar (K)"},
      {"Kc Kd 9h 4s 2c", true, 3, "Paar (Könige)"},
      {"Kc Kd 9h 4s 2c", false, 2, "Pair (K)"},
      {"Kc Kd 9h 4s 2c", false, 3, "Pair (Kings)"},
      {"10c 10d 9h 4s 2c", true, 2, "Paar (10)"},
      {"10c 10d 9h 4s 2c", false, 3, "Pair (10s)"},
      {"6c 6d 6h 2s 2c", false, 3, "Full House (6es,2s)"},
      {"6c 6d 6h 2s 2c", true, 2, "Full House (S,Z)"},
      {"Ac Ad Kc Kd Qc", true, 3, "Zwei Paare (Asse,Könige)"},
      {"Ac Ad Kc Kd Qc", false, 2, "Two Pairs (A,K)"},
      {"5h 4c 3d 2s Ah", true, 3, "Straße (5)"},
      {"Ah 2c 3d 4s 5h 6c 7d", false, 2, "Straight (7)"},
      {"As Ks Qs Js 10s", true, 3, "Royal Flush (Ass)"},
      {"10s 9s 8s 7s 6s", false, 2, "Straight Flush (10)"},
      {"9c 9d 9h 9s 2c", false, 3, "Four Of A Kind (9s)"},
      {"9c 9d 9h 9s 2c", true, 3, "Poker (Neuner)"},
      {"Qc 8d", true, 3, "Höchste Karte (Dame)"},
      {"Qc 8d", false, 1, "High Card"},
      {"Qc 8d", true, 0, "Höchste Karte"},
      {"", true, 3, ""},
  };
  for (const Named& n : table) {
    SCOPED_TRACE(n.hand);
    EXPECT_EQ(n.name, handname(rate(n.hand), n.german, n.abbreviation));
  }
}

TEST_F(PokerHandName, FollowsTheRunningGamesTermsAndTheOption) {
  central::TGameHooks h = central::gamehooks(central::gidpoker);
  bool german = false;
  // The hook reads the local variable by reference, so changing german below switches the language
  // without registering the game again. The other hooks are kept because h is a copy of the
  // registered set.
  h.germanterms = [&german] { return german; };
  central::registergame(central::gidpoker, h);
  chipoptions().abbreviation = 3;
  // Without explicit arguments, handname takes the language from the game's hook and the
  // abbreviation from the chip options.
  EXPECT_EQ("Pair (Kings)", handname(rate("Kc Kd")));
  german = true;
  chipoptions().abbreviation = 2;
  EXPECT_EQ("Paar (K)", handname(rate("Kc Kd")));
}

// --- money texts ------------------------------------------------------------------------

class MoneyText : public ::testing::Test {
 protected:
  void SetUp() override {
    central::resetworld();
    for (int id : {central::gidpoker, central::gidblackjack}) {
      central::TGameHooks h;
      // Both games are registered as chip games, and the flag given to moneyslots tells the
      // Blackjack registration from the Poker one.
      h.traits.chipgame = true;
      poker::moneyslots(h, id == central::gidblackjack);
      central::registergame(id, h);
    }
  }
  // The registrations and the game id are global state, so they are cleared for the tests that
  // follow.
  void TearDown() override { central::resetworld(); }
};

TEST_F(MoneyText, EveryCurrencyModeInEveryKindOfGame) {
  struct Case {
    int game, poker, blackjack;
    int32_t amount;
    const char* text;
  };
  // One unit is 2 cents in mode 1, 25 euros in mode 2 and 25 dollars in mode 3. So 49 units are
  // still 98 ct, while 50 reach 1,00 and change the format. The dollar texts are split into two
  // literals because a digit right after \x1A would be read as part of the escape.
  const Case table[] = {
      {central::gidpoker, 1, 2, 0, "0 ct"},
      {central::gidpoker, 1, 2, 3, "6 ct"},
      {central::gidpoker, 1, 2, 49, "98 ct"},
      {central::gidpoker, 1, 2, 50, "1,00 \x80"},
      {central::gidpoker, 1, 2, 60, "1,20 \x80"},
      {central::gidpoker, 1, 2, 1234, "24,68 \x80"},
      {central::gidpoker, 1, 2, -3, "- 6 ct"},
      {central::gidpoker, 2, 1, 0, "0 \x80"},
      {central::gidpoker, 2, 1, 3, "75 \x80"},
      {central::gidpoker, 2, 1, -3, "- 75 \x80"},
      {central::gidpoker, 3, 1, 0, "$\x1A" "0"},
      {central::gidpoker, 3, 1, -3, "- $\x1A" "75"},
      {central::gidpoker, 0, 1, 3, "75 \x80"},  // any other mode as chips in euros
      // Blackjack and 17 und 4 read their own setting.
      {central::gidblackjack, 3, 1, 3, "6 ct"},
      {central::gidblackjack, 1, 3, 3, "$\x1A" "75"},
      {central::gid174, 1, 2, 60, "1500 \x80"},
      // Another game reads the Poker currency, but counts no cents.
      {central::gidschafkopf, 3, 2, 3, "$\x1A" "75"},
      {central::gidschafkopf, 1, 3, 3, "75 \x80"},
      {central::gidschafkopf, 1, 3, -60, "- 1500 \x80"},
  };
  for (const Case& c : table) {
    SCOPED_TRACE(std::to_string(c.game) + ": " + std::to_string(c.amount) + " in " + std::to_string(c.poker) +
                 "/" + std::to_string(c.blackjack));
    // The running game decides which of the two currency settings counts. The table gives them
    // different values, so reading the wrong one changes the text.
    central::cg().gameid = static_cast<uint8_t>(c.game);
    chipoptions().pokercurrency = c.poker;
    chipoptions().blackjackcurrency = c.blackjack;
    EXPECT_EQ(c.text, moneytext(c.amount));
  }
}

TEST_F(MoneyText, TheControllersMoneyLinkUsesIt) {
  central::cg().gameid = central::gidpoker;
  chipoptions().pokercurrency = 1;
  EXPECT_EQ("1,20 \x80", central::linkmoney(60));
  central::cg().gameid = central::gidblackjack;
  chipoptions().blackjackcurrency = 3;
  // Blackjack in mode 3 counts 25 dollars a unit, so 2 units make 50. The Poker setting is still 1
  // and must have no influence.
  EXPECT_EQ("$\x1A" "50", central::linkmoney(2));
}

TEST(MoneyTextOfAMode, LargeAndSmallestAmounts) {
  // The product 2147483647 x 25 = 53687091175 does not fit into 32 bits, so the amount has to be
  // widened before it is multiplied.
  EXPECT_EQ("53687091175 \x80", moneytext(2147483647, 2, false));
  // The smallest value is written as a difference because 2147483648 does not fit a 32-bit int.
  // Its sign cannot be dropped in 32 bits either, so this also covers the negation.
  EXPECT_EQ("- $\x1A" "53687091200", moneytext(-2147483647 - 1, 3, false));
  EXPECT_EQ("42949672,94 \x80", moneytext(2147483647, 1, true));
}

}  // namespace
