// The stack tools of the shared game tools: sorting stack places by value, finding and
// inserting cards, the Blackjack shoe and the shuffles, reproducible ones included.
#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "core/skat.h"
#include "tests/core/coretest.h"
#include "tests/support/outsidefakes.h"
#include "tests/support/world.h"

namespace {

using central::cg;
using glu::stacks;
using typen::TSpieler;

class StackTools : public coretest::Core {
 protected:
  // Stack 5 with the given ranks (suit clubs), each slot with its own tag, x and slot id.
  static TSpieler& make(std::initializer_list<int> ranks) {
    TSpieler& s = stacks()[5];
    s.anz = 0;
    for (int r : ranks) {
      typen::TCardSlot& slot = s.slot[++s.anz];
      slot.card = skat_1::makecard(r, typen::sClubs);
      slot.card.tag = uint16_t(10 + s.anz);
      slot.pos.x = float(s.anz);
      slot.pos.id = 100 + r;
    }
    return s;
  }
  static std::string ranks(const TSpieler& s) {
    std::string t;
    for (int i = 1; i <= s.anz; ++i) t += char('0' + s.slot[i].card.rank);
    return t;
  }
  // valuetab: a card's value is its rank code; valuetab0 the reverse.
  static void rate() {
    for (int r = 1; r <= 14; ++r) {
      gtool::valuetab()[typen::sClubs][r] = r;
      gtool::valuetab0()[typen::sClubs][r] = 20 - r;
    }
  }
};

TEST_F(StackTools, SortingMovesCardsAndSlotIdsButNotTagsOrPlacements) {
  rate();
  TSpieler& s = make({5, 3, 8, 1});
  gtool::sortstack(s, 1, 0, 1);
  EXPECT_EQ(ranks(s), "1358");
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(s.slot[i].card.tag, 10 + i);
    EXPECT_EQ(s.slot[i].pos.x, float(i));
    EXPECT_EQ(s.slot[i].pos.id, 100 + s.slot[i].card.rank);  // the id goes with its card
  }
  gtool::sortstack(s, 1, 0, 0);
  EXPECT_EQ(ranks(s), "8531");
  gtool::sortstack0(s, 1, 0, 1);  // the second table ranks the other way round
  EXPECT_EQ(ranks(s), "8531");
  gtool::sortstack0(s, 1, 0, 0);
  EXPECT_EQ(ranks(s), "1358");

  // A part of the stack only.
  make({5, 3, 8, 1});
  gtool::sortstack(s, 2, 2, 0);
  EXPECT_EQ(ranks(s), "5831");
  EXPECT_THROW(gtool::sortstack(s, 4, 2, 1), sys::RangeError);
}

// Cards of equal worth change places at every comparison of an ascending pass, so the order
// of equal cards and of their slot ids is the one the neighbour exchanges leave: the sort of
// the stack gives it for parts and whole stacks, both orders and both tables, with few worths
// among many cards (two suits of the same worth, and cards of two decks). A card outside the
// table compares as worth nothing more and is reported.
TEST_F(StackTools, SortingLeavesEqualCardsInTheOrderOfTheNeighbourExchanges) {
  struct Item {
    int rank, suit, id;
  };
  // The neighbour exchanges themselves: a pair stays when the later card is worth more than
  // the earlier one exactly when the order is ascending.
  const auto reference = [](std::vector<Item>& v, int order, const gtool::TValueTab& tab) {
    const auto worth = [&tab](const Item& a, const Item& b) {
      const auto in = [](const Item& c) { return c.suit >= 1 && c.suit <= 4 && c.rank >= 1 && c.rank <= 14; };
      return in(a) && in(b) && tab.v[a.suit - 1].v[a.rank - 1] > tab.v[b.suit - 1].v[b.rank - 1];
    };
    const int n = int(v.size());
    for (int pass = 1; pass < n; ++pass) {
      bool exchanged = false;
      for (int i = 1; i < n; ++i)
        if (worth(v[size_t(i)], v[size_t(i - 1)]) != (order == 1)) {
          std::swap(v[size_t(i - 1)], v[size_t(i)]);
          exchanged = true;
        }
      if (!exchanged) break;
    }
  };
  for (int r = 1; r <= 14; ++r)
    for (int suit = 1; suit <= 4; ++suit) {
      gtool::valuetab()[suit][r] = suit <= 2 ? r / 3 : 10 + r;  // clubs and spades tie in threes
      gtool::valuetab0()[suit][r] = (r * 7 + suit) % 5;
    }
  std::mt19937 random(7);
  TSpieler& s = stacks()[5];
  for (int round = 0; round < 400; ++round) {
    const int n = int(random() % 40);
    const bool outside = round % 20 == 19 && n > 0;
    s.anz = n;
    std::vector<Item> items;
    for (int i = 1; i <= n; ++i) {
      typen::TCardSlot& slot = s.slot[i];
      slot.card = skat_1::makecard(int(1 + random() % 6), int(1 + random() % 4));
      if (outside && i == 1 + int(random() % unsigned(n))) slot.card.rank = 0;
      slot.card.tag = uint16_t(i);
      slot.pos.x = float(i);
      slot.pos.id = 1000 + round * 50 + i;
      items.push_back({slot.card.rank, slot.card.suit, slot.pos.id});
    }
    const int start = n > 0 ? int(1 + random() % unsigned(n)) : 1;
    const int count = round % 3 == 0 ? 0 : int(random() % unsigned(n - start + 2));
    const int order = int(random() % 2);
    const bool zero = round % 2 == 1;
    std::vector<Item> part(items.begin() + (count == 0 ? 0 : start - 1),
                           items.begin() + (count == 0 ? n : start - 1 + count));
    reference(part, order, zero ? gtool::valuetab0() : gtool::valuetab());
    std::copy(part.begin(), part.end(), items.begin() + (count == 0 ? 0 : start - 1));
    sys::clear_reports();
    if (zero)
      gtool::sortstack0(s, start, count, order);
    else
      gtool::sortstack(s, start, count, order);
    const bool reported =
        part.size() > 1 && std::any_of(part.begin(), part.end(), [](const Item& c) { return c.rank == 0; });
    EXPECT_EQ(!sys::recent_reports().empty(), reported) << "round " << round;
    for (int i = 1; i <= n; ++i) {
      const typen::TCardSlot& slot = s.slot[i];
      const Item& want = items[size_t(i - 1)];
      ASSERT_EQ(slot.card.rank, want.rank) << "round " << round << ", place " << i;
      ASSERT_EQ(slot.card.suit, want.suit) << "round " << round << ", place " << i;
      ASSERT_EQ(slot.pos.id, want.id) << "round " << round << ", place " << i;
      ASSERT_EQ(slot.card.tag, i);  // tags and placements stay with the slots
      ASSERT_EQ(slot.pos.x, float(i));
    }
  }
}

// The wanted cards come to seat 1 by trades: from its own later places first, then from the
// stacks in the range; every card stays on the table once, its slot id with it; a card no
// place holds leaves its place alone, and a stack outside the range is not touched.
TEST_F(StackTools, GiveCardsTradesEachWantedCardIntoItsPlace) {
  const auto lay = [](int stack, std::initializer_list<int> ranks) {
    TSpieler& s = stacks()[stack];
    s.anz = 0;
    for (int r : ranks) {
      typen::TCardSlot& slot = s.slot[++s.anz];
      slot.card = skat_1::makecard(r, typen::sHearts);
      slot.card.tag = uint16_t(stack * 10 + s.anz);
      slot.pos.id = 100 * stack + r;
    }
  };
  lay(1, {1, 2, 3, 4});
  lay(2, {5, 6});
  lay(11, {7, 8});
  lay(13, {9});  // outside the range: an open pile
  const auto card = [](int rank) { return skat_1::makecard(rank, typen::sHearts); };
  const typen::TCard wanted[] = {card(3), card(8), card(9), card(5), card(1)};
  EXPECT_EQ(gtool::givecards(1, wanted, 5, 2, 11), 3);
  EXPECT_EQ(ranks(stacks()[1]), "3815");  // the 9 lies outside the range, the fifth has no place
  EXPECT_EQ(ranks(stacks()[2]), "46");
  EXPECT_EQ(ranks(stacks()[11]), "72");
  EXPECT_EQ(ranks(stacks()[13]), "9");
  for (int stack : {1, 2, 11, 13})
    for (int i = 1; i <= stacks()[stack].anz; ++i) {
      const typen::TCardSlot& slot = stacks()[stack].slot[i];
      EXPECT_EQ(slot.card.tag, stack * 10 + i) << stack << "/" << i;      // tags stay with the slots
      EXPECT_EQ(slot.pos.id % 100, slot.card.rank) << stack << "/" << i;  // ids go with the cards
    }
}

TEST_F(StackTools, SortPosFindSlotAndInsertCard) {
  rate();
  TSpieler& s = make({8, 6, 3});
  EXPECT_EQ(gtool::sortpos(s, skat_1::makecard(7, typen::sClubs)), 2);
  EXPECT_EQ(gtool::sortpos(s, skat_1::makecard(2, typen::sClubs)), 4);
  EXPECT_EQ(gtool::sortpos(s, skat_1::makecard(14, typen::sClubs)), 1);

  typen::TCardSlot probe = s.slot[2];
  EXPECT_EQ(gtool::findslot(probe, s), 2);
  probe.pos.id = 999;                       // same card, another slot id
  EXPECT_EQ(gtool::findslot(probe, s), 3);  // none: the count

  typen::TCardSlot extra;
  extra.card = skat_1::makecard(4, typen::sHearts);
  extra.card.tag = 77;
  extra.pos.id = 555;
  EXPECT_EQ(gtool::insertcard(s, extra, false), 4);
  EXPECT_EQ(s.slot[4].card.rank, 4);
  EXPECT_EQ(s.slot[4].card.tag, 0);
  EXPECT_EQ(s.slot[4].pos.id, 555);
  extra.pos.id = 556;
  EXPECT_EQ(gtool::insertcard(s, extra, true), 5);
  EXPECT_EQ(ranks(s), "48634");
  EXPECT_EQ(s.slot[1].pos.id, 556);
  EXPECT_EQ(s.slot[2].pos.id, 108);
  EXPECT_EQ(s.slot[5].pos.id, 555);

  stacks()[14].slot[1].card = skat_1::makecard(typen::rQueen, typen::sSpades);
  stacks()[14].slot[1].pos.turnz = 33;
  typen::TCardSlot copy;
  gtool::pilecard(copy);
  EXPECT_EQ(copy.card.rank, typen::rQueen);
  EXPECT_EQ(copy.pos.turnz, 33);
}

TEST_F(StackTools, ShoeHoldsEveryPackRankByRank) {
  // The packs in the shoe are the running game's (its record reads them from its block).
  cg().gameid = central::gidblackjack;
  central::cgblock<central::TBlackjackBlock>().packs = 2;
  EXPECT_EQ(gtool::fillshoe(), 104);
  EXPECT_EQ(stacks()[11].slot[1].card.rank, 1);
  EXPECT_EQ(stacks()[11].slot[4].card.suit, 4);
  EXPECT_EQ(stacks()[11].slot[5].card.rank, 2);
  EXPECT_EQ(stacks()[11].slot[52].card.rank, 13);
  EXPECT_EQ(stacks()[11].slot[53].card.rank, 1);  // the second pack
  central::cgblock<central::TBlackjackBlock>().packs = 3;
  EXPECT_EQ(gtool::fillshoe(), 156);
  central::cgblock<central::TBlackjackBlock>().packs = 1;
  EXPECT_EQ(gtool::fillshoe32(), 32);
  EXPECT_EQ(stacks()[11].slot[32].card.rank, 8);
  central::cgblock<central::TBlackjackBlock>().packs = 4;  // more than the talon holds
  EXPECT_THROW(gtool::fillshoe(), sys::RangeError);
}

TEST_F(StackTools, ShuffleMovesCardsNotPlacements) {
  TSpieler& s = make({1, 2, 3, 4, 5, 6, 7, 8});
  gtool::shufflestack(s);
  EXPECT_EQ(s.anz, 8);
  std::string sorted = ranks(s);
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, "12345678");
  for (int i = 1; i <= 8; ++i) EXPECT_EQ(s.slot[i].pos.x, float(i));
}

TEST_F(StackTools, PremixExchangesFixedPlaces) {
  EXPECT_EQ(gtool::premixpair(0, 1, 32), std::make_pair(5, 30));
  EXPECT_EQ(gtool::premixpair(0, 2, 32), std::make_pair(6, 1));
  // Both places coincide: the first and the last card change places instead.
  EXPECT_EQ(gtool::premixpair(0, 1, 3), std::make_pair(1, 3));
  EXPECT_EQ(gtool::premixpair(7, 5, 1), std::make_pair(1, 1));
}

TEST_F(StackTools, SeededShuffleIsReproducibleOnlyWithTheMarkerName) {
  testsupport::Switches switches;
  bool& developer = switches.developerswitch;
  developer = true;
  cg().name[1] = std::string(1, gtool::reproduciblemarker) + "udi";
  const auto deal = [](int gamecount) {
    testsupport::cleartable();
    TSpieler& s = stacks()[11];
    s.anz = 32;
    for (int n = 1; n <= 32; ++n) s.slot[n].card = skat_1::makecard((n - 1) % 8 + 1, (n - 1) / 8 + 1);
    cg().gs.gamecount = gamecount;
    gtool::seededshuffle(s);
    std::string t;
    for (int n = 1; n <= 32; ++n) t += char('A' + 8 * (s.slot[n].card.suit - 1) + s.slot[n].card.rank);
    return t;
  };
  const std::string first = deal(4);
  EXPECT_EQ(deal(4), first);
  EXPECT_NE(deal(5), first);
  std::string sorted = first;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted.size(), 32u);
  EXPECT_EQ(std::unique(sorted.begin(), sorted.end()), sorted.end());

  // The marker name without the developer switch, or another name: the clock decides.
  developer = false;
  EXPECT_NE(deal(4), deal(4));
  developer = true;
  cg().name[1] = "Rudi";
  EXPECT_NE(deal(4), deal(4));
}

TEST_F(StackTools, FiftyTwoCardsInOrderThenShuffledOntoTheTalon) {
  typen::THand64 deck;
  central::fill52(deck);
  ASSERT_EQ(deck.anz, 52);
  EXPECT_EQ(deck.k[1].rank, typen::r2);
  EXPECT_EQ(deck.k[9].rank, typen::r10);
  EXPECT_EQ(deck.k[13].rank, typen::rAce);
  EXPECT_EQ(deck.k[13].suit, 1);
  EXPECT_EQ(deck.k[14].rank, typen::r2);
  EXPECT_EQ(deck.k[14].suit, 2);
  EXPECT_EQ(deck.k[52].suit, 4);

  const auto shuffled = [] {
    gtool::gamerandom().seed(9);
    cg().new52deck();
    std::string t;
    std::set<int> tags;
    for (int i = 1; i <= stacks()[11].anz; ++i) {
      t += char('A' + 16 * (stacks()[11].slot[i].card.suit - 1) + stacks()[11].slot[i].card.rank);
      tags.insert(stacks()[11].slot[i].card.tag);
    }
    EXPECT_EQ(tags.size(), 52u);
    return t;
  };
  const std::string first = shuffled();
  EXPECT_EQ(stacks()[11].anz, 52);
  EXPECT_EQ(std::set<char>(first.begin(), first.end()).size(), 52u);
  EXPECT_EQ(shuffled(), first);  // the game generator decides the order
}

TEST_F(StackTools, CardImagesCarryCardsCountAndPlace) {
  TSpieler& s = make({4, 7, 2});
  s.place = 3;
  central::TSeatCards image;
  image.kind = 1;
  central::stacktoseat(image, s);
  EXPECT_EQ(image.anz, 3);
  EXPECT_EQ(image.place, 3);
  EXPECT_EQ(image.k[2].rank, 7);
  EXPECT_EQ(image.k[2].tag, 12);
  EXPECT_EQ(image.kind, 1);

  TSpieler& other = stacks()[6];
  other.slot[2].pos.x = 44;
  central::seattostack(image, other);
  EXPECT_EQ(other.anz, 3);
  EXPECT_EQ(other.place, 3);
  EXPECT_EQ(other.slot[2].card.rank, 7);
  EXPECT_EQ(other.slot[2].pos.x, 44);

  image.anz = 167;
  EXPECT_THROW(central::seattostack(image, other), sys::RangeError);
  image.anz = -1;
  EXPECT_THROW(central::seattostack(image, other), sys::RangeError);
  EXPECT_EQ(other.anz, 3);
}

}  // namespace
