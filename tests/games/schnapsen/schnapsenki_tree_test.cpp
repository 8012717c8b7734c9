// The search tree of the Schnapsen computer player on hand-made positions: the children of
// a position and their pruning, the values of decided and closed lines, the lines past the
// depth limit, and forced wins found.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <initializer_list>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "games/schnapsen/schnapsenki.h"

namespace {

using schnapsenki::TBaumBuilder;
using schnapsenki::TNode;
using schnapsenki::TPosition;
using schnapsenki::cardbyte;

enum : int { kreuz = 1, pik = 2, herz = 3, karo = 4 };
enum : int { nine = 3, jack = 4, queen = 5, king = 6, ten = 7, ace = 8 };
using Cards = std::initializer_list<std::pair<int, int>>;  // {suit, rank}
using TCardBytes = std::vector<schnapsenki::TCardByte>;

template <class Row>
Row row(Cards cards) {
  Row r;
  for (const auto& [suit, rank] : cards) r.add(cardbyte(rank, suit));
  return r;
}

class Tree : public ::testing::Test {
 protected:
  void SetUp() override {
    t = std::make_unique<TBaumBuilder>();
    t->rules.trump = kreuz;
    t->rules.searchseat = 2;
    t->rules.sechsundsechzig = true;
    t->clock.perexpansion = 0.001;
    t->clock.rate = [] { return 50.0f; };
  }
  // A root with seat 2 searching and on turn.
  static TPosition root(Cards one, Cards two, Cards talon = {}) {
    TPosition r;
    r.mover = r.next = 2;
    r.hand[0] = row<schnapsenki::THandRow>(one);
    r.hand[1] = row<schnapsenki::THandRow>(two);
    r.talon = row<schnapsenki::TTalonRow>(talon);
    r.strict = talon.size() == 0;
    return r;
  }
  static void lead(TPosition& r, int suit, int rank) {
    r.trick[0] = cardbyte(rank, suit);
    r.trickcount = 1;
  }
  void search(const TPosition& r, int depth = 10) {
    t->depthlimit = depth;
    t->timelimit = 1000000;
    t->expansionlimit = 199999;
    t->state = schnapsenki::breadth;
    t->setroot({r});
    for (int i = 0; i < 10000 && t->state != schnapsenki::done; ++i) t->slice();
  }
  // The cards of the root's children.
  std::vector<std::pair<int, int>> childcards() const {
    std::vector<std::pair<int, int>> out;
    const TNode& r = t->node(0);
    for (int i = 0; i < r.children; ++i) {
      const TNode& c = t->node(r.first + i);
      const auto k = t->arrivals.card[c.move];
      out.emplace_back(schnapsenki::suitof(k), schnapsenki::rankof(k));
    }
    return out;
  }
  std::unique_ptr<TBaumBuilder> t;
};

// A hand's card taken out at each place, of a full hand and a short one: the others keep
// their order, and what the row holds after them is never read as a card.
TEST(HandRow, TakingACardKeepsTheOrderOfTheOthers) {
  for (int size : {7, 4, 1}) {
    for (int at = 0; at < size; ++at) {
      schnapsenki::THandRow h;
      TCardBytes expected;
      for (int i = 0; i < size; ++i) {
        h.add(cardbyte(3 + i % 6, 1 + i % 4));
        if (i != at) expected.push_back(cardbyte(3 + i % 6, 1 + i % 4));
      }
      EXPECT_EQ(h.take(at), cardbyte(3 + at % 6, 1 + at % 4)) << size << " " << at;
      ASSERT_EQ(h.n, size - 1) << size << " " << at;
      EXPECT_EQ(TCardBytes(h.c, h.c + h.n), expected) << size << " " << at;
      h.add(cardbyte(8, 4));
      EXPECT_EQ(h.c[h.n - 1], cardbyte(8, 4)) << size << " " << at;
    }
  }
}

TEST_F(Tree, StrictFollowingLeavesOneChildWhenOneCardMayBePlayed) {
  TPosition r = root({{pik, nine}}, {{herz, ace}, {kreuz, jack}, {pik, queen}});
  lead(r, herz, king);
  t->setroot({r});
  EXPECT_EQ(childcards(), (std::vector<std::pair<int, int>>{{herz, ace}}));
}

// The forward pruning drops cards clearly no better than a sibling, never the last option.
TEST_F(Tree, PruningDropsClearlyWorseCardsAndKeepsOne) {
  struct Case {
    const char* name;
    Cards hand;
    std::pair<int, int> lead;  // {0, 0}: the seat leads
    std::vector<std::pair<int, int>> kept;
  };
  const Case cases[] = {
      {"a lead keeps the low card, drops aces and trumps", {{herz, ace}, {herz, jack}, {kreuz, queen}}, {0, 0},
       {{herz, jack}}},
      {"a lead of only trumps keeps them", {{kreuz, ace}, {kreuz, jack}}, {0, 0}, {{kreuz, ace}, {kreuz, jack}}},
      {"a lone card is kept", {{herz, ace}}, {0, 0}, {{herz, ace}}},
      {"a discard keeps the lowest", {{herz, king}, {pik, jack}}, {karo, ten}, {{pik, jack}}},
      {"a trump on another suit is kept", {{kreuz, king}, {pik, jack}}, {karo, ten}, {{kreuz, king}, {pik, jack}}},
      {"following low keeps the lowest under the lead", {{karo, jack}, {karo, nine}}, {karo, king}, {{karo, nine}}},
  };
  for (const Case& c : cases) {
    TPosition r = root({{pik, nine}}, c.hand, {{herz, nine}, {pik, ace}});
    r.strict = 0;
    t->rules.closing = false;
    if (c.lead.first != 0) lead(r, c.lead.first, c.lead.second);
    t->dropped = 0;
    t->setroot({r});
    EXPECT_EQ(childcards(), c.kept) << c.name;
  }
}

TEST_F(Tree, ClosingIsAnOptionOnlyOnAnOpenTalonWithTheTrickEmpty) {
  TPosition r = root({{pik, nine}, {pik, jack}}, {{herz, ace}, {herz, jack}}, {{karo, nine}, {karo, ace}});
  r.strict = 0;
  t->setroot({r});
  ASSERT_GE(t->node(0).children, 1);
  EXPECT_EQ(t->node(t->node(0).first).move, 0);
  lead(r, pik, ten);
  t->setroot({r});
  for (int i = 0; i < t->node(0).children; ++i) EXPECT_NE(t->node(t->node(0).first + i).move, 0);
  t->rules.closing = false;
  r.trickcount = 0;
  t->setroot({r});
  EXPECT_NE(t->node(t->node(0).first).move, 0);
}

// A child holds only its move until it is expanded; each sibling's position is its parent's
// with its own card played, whatever was expanded before it, and the parent's stays as it was.
TEST_F(Tree, SiblingsPlayTheirCardsOnTheParentsPosition) {
  TPosition r = root({{pik, nine}, {pik, jack}}, {{herz, jack}, {kreuz, jack}, {pik, queen}},
                     {{karo, nine}, {karo, ace}});
  r.strict = 0;
  lead(r, pik, ten);
  t->rules.closing = false;
  t->setroot({r});
  const TNode& top = t->node(0);
  ASSERT_EQ(top.children, 3);  // no card is pruned: a low discard, a trump, a low follow
  for (int i = 0; i < top.children; ++i) t->expand(top.first + i);
  const TCardBytes cards = {cardbyte(jack, herz), cardbyte(jack, kreuz), cardbyte(queen, pik)};
  for (int i = 0; i < top.children; ++i) {
    const TNode& n = t->node(top.first + i);
    const TPosition& at = t->position(top.first + i);
    EXPECT_EQ(n.card, cards[size_t(i)]) << i;
    EXPECT_EQ(at.trickcount, 0) << i;
    EXPECT_EQ(at.mover, 2) << i;
    // Both seats drew: seat 2 kept its two other cards and one of the talon.
    EXPECT_EQ(at.hand[1].n, 3) << i;
    EXPECT_EQ(at.talon.n, 0) << i;
    for (int j = 0; j < at.hand[1].n; ++j) EXPECT_NE(at.hand[1].c[j], cards[size_t(i)]) << i;
  }
  EXPECT_EQ(t->position(0).hand[1].n, 3);
  EXPECT_EQ(t->position(0).talon.n, 2);
  EXPECT_EQ(t->position(0).trickcount, 1);
}

TEST_F(Tree, AMarriageReachingSixtySixIsDecidedAtOnce) {
  TPosition r = root({{pik, nine}, {pik, jack}}, {{kreuz, queen}, {kreuz, king}}, {{karo, nine}, {karo, ace}});
  r.strict = 0;
  r.points[1] = 30;
  r.points[0] = 10;
  t->rules.closing = false;
  t->setroot({r});
  const int32_t queenchild = t->node(0).first;
  t->expand(queenchild);
  const TNode& n = t->node(queenchild);
  EXPECT_EQ(n.tomove, 2);
  EXPECT_EQ(n.card, cardbyte(queen, kreuz));
  EXPECT_EQ(t->position(queenchild).marriages[1], 40);
  EXPECT_NEAR(n.win, 1 - 0.01 + 0.01 * (70 - 10), 1e-4);
}

TEST_F(Tree, ClosingLinesAreValuedForTheCloser) {
  // Open after the closing: -0.5 for the searching seat as closer.
  TPosition r = root({{pik, nine}, {pik, jack}}, {{herz, ace}, {herz, jack}}, {{karo, nine}, {karo, ace}});
  r.strict = 0;
  t->setroot({r});
  const int32_t closing = t->node(0).first;
  ASSERT_EQ(t->node(closing).move, 0);
  t->expand(closing);
  EXPECT_FLOAT_EQ(t->node(closing).win, -0.5f);
  EXPECT_EQ(t->position(closing).closer, 2);
  EXPECT_EQ(t->position(closing).strict, 1);

  // The closer short of 66 at the last trick loses double.
  TPosition end = root({{pik, nine}}, {{herz, jack}});
  end.closer = 2;
  end.points[1] = 40;
  end.points[0] = 40;
  t->setroot({end});
  const int32_t card = t->node(0).first;
  t->expand(card);  // seat 2 leads
  t->addchildren(card, 2);
  const int32_t reply = t->node(card).first;
  t->expand(reply);
  const TNode& n = t->node(reply);
  EXPECT_EQ(n.tomove, 2);
  EXPECT_NEAR(n.win, 0.02 - 2 + 0.01 * (42 - 40), 1e-4);
}

TEST_F(Tree, TheClosingWeightsScaleShallowClosingsOnly) {
  for (const auto& [depth, factor] : {std::pair{1, 1.6f}, {2, 1.4f}, {3, 1.2f}, {4, 1.0f}}) {
    TNode& n = t->node(5);
    n = TNode{};
    n.move = 0;
    n.depth = uint8_t(depth);
    n.win = -1;
    t->backup(5);
    EXPECT_FLOAT_EQ(n.win, -factor) << depth;
  }
}

TEST_F(Tree, StrictLinesRunPastTheDepthLimitToTheEndOfTheDeal) {
  TPosition r = root({{pik, nine}, {pik, jack}, {herz, king}, {karo, ten}},
                 {{herz, ace}, {herz, jack}, {kreuz, nine}, {pik, ace}});
  r.points[0] = r.points[1] = 20;
  search(r, 2);
  EXPECT_EQ(t->state, schnapsenki::done);
  EXPECT_EQ(t->deepest, 8);
  // An open talon stops at the limit.
  TPosition open = root({{pik, nine}, {pik, jack}}, {{herz, ace}, {herz, jack}},
                    {{karo, nine}, {karo, ace}, {herz, nine}, {herz, ten}, {pik, king}, {pik, queen}});
  t->rules.closing = false;
  search(open, 2);
  EXPECT_EQ(t->deepest, 2);
}

TEST_F(Tree, AForcedWinIsFound) {
  // Leading the trump ace first lets seat 1 keep the last trick (and its ten points); the
  // jack first forces seat 1's ace under the strict rule and wins.
  TPosition r = root({{herz, ace}, {pik, nine}}, {{kreuz, ace}, {herz, jack}});
  r.points[0] = 50;
  r.points[1] = 50;
  search(r);
  ASSERT_EQ(t->state, schnapsenki::done);
  const int32_t chosen = t->bestmove();
  ASSERT_GE(chosen, 0);
  const TNode& best = t->node(chosen);
  EXPECT_EQ(best.card, cardbyte(jack, herz));
  EXPECT_GT(best.win, 0.5f);
}

TEST_F(Tree, NoChildGivesNoMove) {
  TPosition r = root({{herz, ace}}, {{kreuz, ace}});
  r.next = 1;
  search(r);
  EXPECT_EQ(t->node(0).children, 0);
  EXPECT_EQ(t->bestmove(), -1);
}

TEST_F(Tree, TheStatisticsNameEveryCounter) {
  TPosition r = root({{herz, ace}, {pik, nine}}, {{kreuz, ace}, {herz, jack}});
  search(r);
  const std::string text = t->stattext(true);
  for (const char* word : {"Verarbeitet: ", "Offen: ", "Offene1: ", "Pflicht: ", "Gedroppt: ", "Zeit: ", "Tiefe: "})
    EXPECT_NE(text.find(word), std::string::npos) << word;
  EXPECT_EQ(t->stattext(false).find(", "), std::string::npos);
}

// A whole deal of Sechsundsechzig at its start: a tree far larger than one slice.
TPosition fulldeal() {
  TPosition r;
  r.mover = r.next = 2;
  const Cards one = {{kreuz, ace}, {kreuz, nine}, {pik, king}, {pik, ten}, {herz, jack}, {karo, queen}};
  const Cards two = {{kreuz, ten}, {pik, ace}, {herz, king}, {herz, nine}, {karo, ace}, {karo, jack}};
  const Cards talon = {{kreuz, king}, {kreuz, queen}, {kreuz, jack}, {pik, queen}, {pik, jack}, {pik, nine},
                       {herz, ace}, {herz, ten}, {herz, queen}, {karo, ten}, {karo, king}};
  r.hand[0] = row<schnapsenki::THandRow>(one);
  r.hand[1] = row<schnapsenki::THandRow>(two);
  r.talon = row<schnapsenki::TTalonRow>(talon);
  r.trumpcard = cardbyte(nine, karo);
  return r;
}

// On the virtual clock (the self-play) a slice ends at the first count of expansions, 20 at
// least, whose time is past 49 ms, or at its budget (1,600 at 50 frames a second): the count
// is found once per slice, and it must be the one that looking at the clock after every
// expansion finds, on the edges of the floating-point products too.
TEST_F(Tree, OnTheVirtualClockASliceEndsWhereItsTimeFirstPassesItsShare) {
  for (const double perexpansion : {0.05, 0.049, 0.1, 0.07, 3.0, 0.3, 0.01}) {
    int expected = 0;
    while (expected < 1600 && !(expected * perexpansion > 49 && expected > 19)) ++expected;
    t->clock.perexpansion = perexpansion;
    t->rules.trump = karo;
    t->depthlimit = 20;
    t->timelimit = 1000000;
    t->expanded = 0;
    t->state = schnapsenki::breadth;
    t->setroot({fulldeal()});
    t->slice();
    EXPECT_EQ(t->expanded, expected) << perexpansion;
    EXPECT_EQ(t->timeused, 0 + expected * perexpansion) << perexpansion;
    t->timeused = 0;
  }
}

// The back-up reads only the nodes given children, from the last to the first, and of their
// leaves only the first child (the only place of a closing); a family of leaves that the queue
// has not reached, or that the finishing phase passed over, it takes from its parent,
// unwritten: every node must get the values of the back-up node by node from the leaves up over
// the tree written whole, the closings left as leaves near the root weighed as well.
TEST_F(Tree, TheBackUpOverTheNodesWithChildrenMatchesTheOneNodeByNode) {
  struct TCase {
    const char* what;
    int depthlimit;
    bool finishing;
    int32_t most;  // the finishing phase's expansions
    bool closing = true;
  };
  // Cut a few nodes into the tree's third row, where the winner of the first trick leads or
  // closes (the row's other closings stay leaves); or past the depth limit into the finishing
  // phase, which follows the closings only.
  const TCase cases[] = {{"breadth, into the third row", 10, false, 0},
                         {"finishing", 3, true, 300},
                         {"finishing to the end of the queue", 3, true, 1000000},
                         {"finishing without a closing: every family passed over but the last", 3, true, 1000000, false}};
  for (const TCase& c : cases) {
    const auto grow = [&c](TBaumBuilder& b) {
      b.rules.trump = karo;
      b.rules.searchseat = 2;
      b.rules.sechsundsechzig = true;
      b.rules.closing = c.closing;
      b.depthlimit = c.depthlimit;
      b.finishingpops = 0;
      b.state = schnapsenki::breadth;
      b.setroot({fulldeal()});
      if (c.finishing) {
        while (b.deepest < b.depthlimit) b.expandqueue(1, nullptr);
        b.state = schnapsenki::finishing;
        const int32_t start = b.readpos;
        b.expandqueue(c.most, nullptr);
        // Every node taken from the queue is popped once, passed over or expanded.
        EXPECT_EQ(b.finishingpops, b.readpos - start) << c.what;
      } else {
        while (b.node(b.readpos).depth < 3) b.expandqueue(1, nullptr);
        b.expandqueue(5, nullptr);
      }
    };
    grow(*t);
    const auto whole = std::make_unique<TBaumBuilder>();
    grow(*whole);
    if (c.finishing) {
      ASSERT_GT(t->passed, 3) << c.what;
    }
    if (c.most <= 300) {
      ASSERT_GT(t->familycount - t->nextfamily, 10) << c.what << ": every family reached";
      ASSERT_GT(t->queuelength, 0) << c.what << ": the queue ran out";
    } else {
      // Every node popped once, the queue's last one expanded even where its talon is open.
      ASSERT_EQ(t->queuelength, 0) << c.what;
      ASSERT_EQ(t->readpos, t->count - 1) << c.what;
    }
    whole->settle();
    const int32_t count = whole->count;
    ASSERT_EQ(t->count, count) << c.what;
    const std::vector<TNode> tree(&whole->node(0), &whole->node(0) + count);
    int closingleaves = 0;
    for (const TNode& n : tree) closingleaves += n.children == 0 && n.move == 0 && n.depth >= 1 && n.depth <= 3;
    if (c.closing) {
      ASSERT_GT(closingleaves, 0) << c.what << ": no closing left as a leaf near the root";
    }
    t->backup(0);
    whole->backup(0);
    const std::vector<TNode> fast(&whole->node(0), &whole->node(0) + count);
    for (int32_t i = 0; i < count; ++i) whole->node(i) = tree[size_t(i)];
    const TNode& root = whole->node(0);
    for (int i = 0; i < root.children; ++i) whole->backup(root.first + i);
    for (int32_t i = 1; i < count; ++i) {
      const TNode& n = whole->node(i);
      ASSERT_EQ(std::bit_cast<uint32_t>(fast[size_t(i)].win), std::bit_cast<uint32_t>(n.win)) << c.what << " " << i;
      ASSERT_EQ(std::bit_cast<uint32_t>(fast[size_t(i)].average), std::bit_cast<uint32_t>(n.average))
          << c.what << " " << i;
      ASSERT_EQ(fast[size_t(i)].best, n.best) << c.what << " " << i;
      // Of the leaves only the root's children are written for certain: the others' values are
      // their parents'.
      if (tree[size_t(i)].children == 0 && tree[size_t(i)].parent != 0) continue;
      ASSERT_EQ(std::bit_cast<uint32_t>(t->node(i).win), std::bit_cast<uint32_t>(n.win)) << c.what << " " << i;
      ASSERT_EQ(std::bit_cast<uint32_t>(t->node(i).average), std::bit_cast<uint32_t>(n.average))
          << c.what << " " << i;
      ASSERT_EQ(t->node(i).best, n.best) << c.what << " " << i;
    }
    EXPECT_GE(fast[0].best, root.first) << c.what;
    EXPECT_EQ(t->node(0).best, fast[0].best) << c.what;
    EXPECT_EQ(std::bit_cast<uint32_t>(t->node(0).win), std::bit_cast<uint32_t>(fast[0].win)) << c.what;
  }
}

// A node's values from its children's: the running average of the children's averages, and
// the best child by the side to move, each child's key compared with the node's as it stands
// then (its kept win's thousandfold and the running average), bit for bit. Families of leaves
// hold their parent's values in every child; others differ in one child's win or average.
TEST_F(Tree, TheBackUpOfAFamilyMatchesTheComparisonChildByChild) {
  struct TCase {
    const char* what;
    int tomove;
    std::vector<std::pair<float, float>> children;  // {win, average}
  };
  const TCase cases[] = {
      {"alike, the searching seat: the second child's key passes the running one", 1, {{0.37f, 0.37f}, {0.37f, 0.37f}, {0.37f, 0.37f}}},
      {"alike, the opponent", 0, {{-0.5f, -0.5f}, {-0.5f, -0.5f}, {-0.5f, -0.5f}, {-0.5f, -0.5f}}},
      {"alike, decided", 2, {{0.2f, 0.2f}, {0.2f, 0.2f}, {0.2f, 0.2f}}},
      {"alike, seven children", 1, std::vector<std::pair<float, float>>(7, {0.1f, 0.1f})},
      {"alike, seven children, the opponent", 0, std::vector<std::pair<float, float>>(7, {-1.93f, -0.07f})},
      {"one child", 1, {{0.6f, 0.4f}}},
      {"one child, a negative zero (the running average starts at a positive one)", 0, {{0.0f, -0.0f}}},
      {"the last average differs", 1, {{0.3f, 0.3f}, {0.3f, 0.3f}, {0.3f, 0.31f}}},
      {"the last win differs", 0, {{1.0f, 0.2f}, {1.0f, 0.2f}, {0.98f, 0.2f}}},
      {"the first win differs", 1, {{-1.0f, 0.2f}, {0.5f, 0.2f}, {0.5f, 0.2f}}},
      {"a zero's sign differs", 1, {{0.0f, 0.0f}, {0.0f, -0.0f}, {0.0f, 0.0f}}},
  };
  for (const TCase& c : cases) {
    const int count = int(c.children.size());
    TNode& n = t->node(5);
    n = TNode{};
    n.move = 3;
    n.depth = 5;
    n.tomove = uint8_t(c.tomove);
    n.first = 6;
    n.children = uint8_t(count);
    for (int i = 0; i < count; ++i) {
      TNode& child = t->node(6 + i);
      child = TNode{};
      child.move = 3;
      child.depth = 6;
      child.win = c.children[size_t(i)].first;
      child.average = c.children[size_t(i)].second;
    }
    const float share = float(count);
    float average = 0;
    average += c.children[0].second / share;
    float win = c.children[0].first;
    int best = 0;
    for (int i = 1; i < count; ++i) {
      const auto [childwin, childaverage] = c.children[size_t(i)];
      average += childaverage / share;
      const float now = win * 1000 + average, childkey = childwin * 1000 + childaverage;
      if ((c.tomove == 1 && now < childkey) || (c.tomove == 0 && childkey < now)) {
        best = i;
        win = childwin;
      }
    }
    t->backup(5);
    EXPECT_EQ(std::bit_cast<uint32_t>(n.win), std::bit_cast<uint32_t>(win)) << c.what;
    EXPECT_EQ(std::bit_cast<uint32_t>(n.average), std::bit_cast<uint32_t>(average)) << c.what;
    EXPECT_EQ(n.best, 6 + best) << c.what;
  }
}

// The pool's room (the expansion limit) cuts the children of the node at its end: the nodes
// end at the room, and the children written are the first of the options, as without a limit.
TEST_F(Tree, ThePoolsRoomCutsTheChildrenAtItsEnd) {
  const auto grow = [this](int32_t limit) {
    t->rules.trump = karo;
    t->depthlimit = 10;
    t->expansionlimit = limit;
    t->state = schnapsenki::breadth;
    t->setroot({fulldeal()});
    t->expandqueue(1, nullptr);
    t->settle();
    return std::vector<TNode>(&t->node(0), &t->node(0) + t->count);
  };
  const std::vector<TNode> whole = grow(199999);
  const int32_t first = whole[0].first;
  ASSERT_GE(whole[size_t(first)].children, 3);
  const int32_t edge = whole[size_t(first)].first + 2;  // room for two children of the first child
  const std::vector<TNode> cut = grow(edge);
  ASSERT_EQ(int32_t(cut.size()), edge);
  EXPECT_EQ(cut[size_t(first)].children, 2);
  EXPECT_EQ(cut[size_t(first)].first, whole[size_t(first)].first);
  for (int32_t k = 1; k < edge; ++k) {
    EXPECT_EQ(cut[size_t(k)].move, whole[size_t(k)].move) << k;
    EXPECT_EQ(cut[size_t(k)].parent, whole[size_t(k)].parent) << k;
  }
}

// On the real clock (the window) a slice runs for a third of a frame, however many expansions
// that is, and the search ends at its time limit counted from its start, the frames drawn
// between the slices included; a budget of expansions sized for a slow machine made a move
// take two and a half seconds.
TEST_F(Tree, OnTheRealClockSlicesTakeTimeAndTheSearchEndsAtItsLimit) {
  double clockms = 1000;
  t->clock.perexpansion = 0;
  t->clock.now = [&clockms] { return clockms += 0.001; };  // a microsecond a look at the clock
  t->clock.rate = [] { return 60.0f; };
  t->rules.trump = karo;
  t->depthlimit = 8;
  t->timelimit = 100;
  t->state = schnapsenki::breadth;
  t->setroot({fulldeal()});
  const double before = clockms;
  t->slice();
  EXPECT_GT(t->expanded, 80000 / 60) << "more than the old budget of expansions at 60 frames a second";
  EXPECT_LE(clockms - before, 1000.0 / 60 / 3 + 0.1) << "the slice kept to a third of the frame";
  EXPECT_NE(t->state, schnapsenki::done);
  int slices = 1;
  while (t->state != schnapsenki::done && slices < 100) {
    clockms += 1000.0 / 60;  // the frame drawn between two slices
    t->slice();
    ++slices;
  }
  EXPECT_EQ(t->state, schnapsenki::done);
  EXPECT_LE(slices, 6) << "100 ms at 60 frames a second";
  EXPECT_GE(t->timeused, 0.0);
  EXPECT_LE(t->timeused, 100 + 1000.0 / 60 + 6);
  EXPECT_GE(t->bestmove(), 0);
}

// The children a node must get by the follow rule and the pruning, read card by card off the
// hand's row: the options as their cards in the row's order (0 the closing).
TCardBytes expectedmoves(const TPosition& at, int trump, bool closing) {
  const schnapsenki::THandRow& hand = at.hand[at.next - 1];
  const bool leading = at.trickcount == 0;
  const int lead = leading ? 0 : schnapsenki::suitof(at.trick[0]);
  const int leadrank = leading ? 0 : schnapsenki::rankof(at.trick[0]);
  int lowest = 1000, lowestplain = 1000, leadlo = 1000, leadhi = 0;
  bool trumps = false;
  for (int i = 0; i < hand.n; ++i) {
    const int s = schnapsenki::suitof(hand.c[i]), r = schnapsenki::rankof(hand.c[i]);
    lowest = std::min(lowest, r);
    if (s != trump) lowestplain = std::min(lowestplain, r);
    trumps = trumps || s == trump;
    if (s == lead) leadlo = std::min(leadlo, r), leadhi = std::max(leadhi, r);
  }
  const bool higher = leadhi > leadrank;
  TCardBytes moves;
  if (!at.strict && leading && closing) moves.push_back(0);
  for (int i = 1; i <= hand.n; ++i) {
    const int s = schnapsenki::suitof(hand.c[i - 1]), r = schnapsenki::rankof(hand.c[i - 1]);
    if (at.strict && !leading) {
      const bool follows = higher        ? s == lead && r > leadrank
                           : leadhi > 0 ? s == lead
                                        : !trumps || s == trump;
      if (follows) moves.push_back(hand.c[i - 1]);
      continue;
    }
    bool pruned = false;
    if (!at.strict && leading)
      pruned = s != trump ? (r == ace || r == ten) && lowestplain < r : lowestplain < ace;
    else if (!at.strict && s != lead && s != trump)
      pruned = r > jack && lowest < r;
    else if (!at.strict && s == lead)
      pruned = (r > leadrank && r + 1 == leadhi) || (r < leadrank && leadlo < r);
    const int left = int(moves.size()) + hand.n - i + 1;  // this card and the ones after it
    if (!pruned || left <= 1) moves.push_back(hand.c[i - 1]);
  }
  return moves;
}

// The rows of a child's position as a hand's row plays the child's card on its parent's: the
// card taken out of the mover's row, the others in their order; after a trick on an open talon
// the winner draws the talon's top (the row's last card), then the other seat the next one or
// the turned-up card, each drawn card put after a hand's others.
TPosition rowsplayed(TPosition at, schnapsenki::TCardByte card, int winner) {
  schnapsenki::THandRow& hand = at.hand[at.next - 1];
  for (int i = 0; i < hand.n; ++i)
    if (hand.c[i] == card) {
      hand.take(i);
      break;
    }
  if (winner == 0 || at.strict) return at;
  const int loser = winner == 1 ? 2 : 1;
  if (at.talon.n > 0) at.hand[winner - 1].add(at.talon.pop());
  if (at.talon.n == 0) {
    if (at.trumpcard) at.hand[loser - 1].add(at.trumpcard);
    at.trumpcard = 0;
  } else {
    at.hand[loser - 1].add(at.talon.pop());
  }
  return at;
}

void expectsamerows(const TPosition& a, const TPosition& b, const std::string& where) {
  for (int seat = 0; seat < 2; ++seat)
    ASSERT_EQ(TCardBytes(a.hand[seat].c, a.hand[seat].c + a.hand[seat].n),
              TCardBytes(b.hand[seat].c, b.hand[seat].c + b.hand[seat].n))
        << where << " seat " << seat + 1;
  ASSERT_EQ(TCardBytes(a.talon.c, a.talon.c + a.talon.n), TCardBytes(b.talon.c, b.talon.c + b.talon.n)) << where;
  ASSERT_EQ(a.trumpcard, b.trumpcard) << where;
}

// A hand as full as a row takes no card drawn, whichever seat wins the trick: seat 1 has led
// from eight cards and keeps seven when it draws.
TEST_F(Tree, AHandAsFullAsARowTakesNoCardDrawn) {
  TPosition r = root({{kreuz, nine}, {kreuz, queen}, {kreuz, king}, {pik, nine}, {pik, jack}, {herz, nine}, {herz, jack}},
                     {{pik, queen}, {kreuz, jack}}, {{karo, nine}, {karo, ace}});
  r.strict = 0;
  r.trumpcard = cardbyte(ten, karo);
  lead(r, pik, ten);
  t->rules.closing = false;
  t->setroot({r});
  const TNode& top = t->node(0);
  ASSERT_EQ(top.children, 2);  // the low follow (seat 1 wins) and the trump (seat 2 wins)
  for (int i = 0; i < top.children; ++i) {
    const int32_t k = top.first + i;
    t->expand(k);
    const TPosition at = t->position(k);
    EXPECT_EQ(at.trickwinner, i == 0 ? 1 : 2) << i;
    EXPECT_EQ(std::popcount(t->spot(k).hand[0]), 7) << i;
    EXPECT_EQ(std::popcount(t->spot(k).held[0]), 7) << i;
    ASSERT_NO_FATAL_FAILURE(
        expectsamerows(at, rowsplayed(t->position(0), t->node(k).card, at.trickwinner), std::to_string(i)));
  }
}

// The hands' sets of cards that the follow rule, the pruning and a marriage read are kept
// beside the hands through every move the search plays: on random deals of both variants, open
// and closed, with and without a card led, every position expanded holds the cards of its
// hands, its hands and talon are its parent's rows with its card played and the cards drawn as
// rows draw them, and every node's children are the ones the rule and the pruning give card
// by card, in the order of the rows.
TEST_F(Tree, TheHandsSetsOfCardsFollowTheirRowsThroughTheSearch) {
  std::mt19937 random(7);
  int checked = 0;
  for (int deal = 0; deal < 40; ++deal) {
    const bool sixtysix = deal % 2 == 0;
    std::vector<schnapsenki::TCardByte> deck;
    for (int suit = 1; suit <= 4; ++suit)
      for (int rank = sixtysix ? nine : jack; rank <= ace; ++rank) deck.push_back(cardbyte(rank, suit));
    std::shuffle(deck.begin(), deck.end(), random);
    const int handsize = int(random() % (sixtysix ? 6 : 5)) + 1;
    TPosition r;
    r.mover = r.next = 2;
    for (int i = 0; i < handsize; ++i) r.hand[0].add(deck[size_t(2 * i)]), r.hand[1].add(deck[size_t(2 * i + 1)]);
    const int rest = int(deck.size()) - 2 * handsize;
    const int talon = deal % 4 < 2 ? std::max(0, std::min(rest - 1, int(random() % 8))) : 0;
    for (int i = 0; i < talon; ++i) r.talon.add(deck[size_t(2 * handsize + i)]);
    r.trumpcard = talon > 0 ? deck[size_t(2 * handsize + talon)] : schnapsenki::TCardByte(0);
    r.strict = talon == 0 || deal % 8 == 1;
    r.closer = deal % 8 == 1 ? 1 : 0;
    r.points[0] = uint8_t(random() % 50);
    r.points[1] = uint8_t(random() % 50);
    if (deal % 3 == 0) {  // seat 1 has led a card of its hand
      r.trick[0] = r.hand[0].take(0);
      r.trickcount = 1;
    }
    t->rules.trump = 1 + deal % 4;
    t->rules.sechsundsechzig = sixtysix;
    t->rules.closing = deal % 5 != 0;
    // The self-play's search: 100 ms on its virtual clock.
    t->clock.perexpansion = 0.05;
    t->expanded = 0;
    t->timeused = 0;
    t->depthlimit = 6;
    t->timelimit = 100;
    t->state = schnapsenki::breadth;
    t->setroot({r});
    // The search's cards by their arrival give back the root's rows.
    ASSERT_NO_FATAL_FAILURE(expectsamerows(t->position(0), r, std::to_string(deal) + " root"));
    for (int i = 0; i < 100 && t->state != schnapsenki::done; ++i) t->slice();
    ASSERT_EQ(t->state, schnapsenki::done) << deal;
    // The children that the queue never reached written as well (only their moves are read).
    t->settle();
    for (int32_t k = 0; k < t->count; ++k) {
      const TNode& n = t->node(k);
      if (n.children == 0) continue;
      if (k > 0 && n.move != 0) {
        ASSERT_NO_FATAL_FAILURE(expectsamerows(t->position(k),
                                               rowsplayed(t->position(n.parent), n.card, t->position(k).trickwinner),
                                               std::to_string(deal) + " " + std::to_string(k)));
      }
      TPosition rows = t->position(k);
      rows.tally();
      ASSERT_EQ(t->position(k).held[0], rows.held[0]) << deal << " " << k;
      ASSERT_EQ(t->position(k).held[1], rows.held[1]) << deal << " " << k;
      TCardBytes moves;
      for (int i = 0; i < n.children; ++i) moves.push_back(t->arrivals.card[t->node(n.first + i).move]);
      ASSERT_EQ(moves, expectedmoves(t->position(k), t->rules.trump, t->rules.closing)) << deal << " " << k;
      ++checked;
    }
  }
  EXPECT_GT(checked, 10000);
}

}  // namespace
