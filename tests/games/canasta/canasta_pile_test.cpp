// Taking Canasta's discard pile before the side's first meld, played as the window plays seat
// 1: the pile picked, hand cards raised by the record's clicks, "Melden", a click on a meld,
// restart, the end of the turn and the discard.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/controller.h"
#include "platform/sys/log.h"
#include "tests/games/canasta/canastaturn.h"

namespace canastatest {
namespace {

class FirstMeldFromThePile : public CanastaTurn {
 protected:
  // Raises exactly `want` in seat 1's hand by clicks on its cards (any copy of a card; with
  // `anysuit` a natural card of its rank for a natural card).
  static void raise(const THand& want, bool anysuit = false) {
    const auto& click = central::gamerecord(central::gidcanasta).selectclick;
    ASSERT_TRUE(click);
    for (THand up = canasta::getselection(); up.anz > 0; up = canasta::getselection()) ASSERT_TRUE(click(up.k[1].tag));
    for (int w = 1; w <= want.anz; ++w) {
      const THand up = canasta::getselection();
      const THand held = canasta::handof(1);
      int slot = 0;
      for (int i = 1; i <= held.anz && slot == 0; ++i) {
        bool taken = false;
        for (int u = 1; u <= up.anz; ++u) taken = taken || up.k[u].tag == i;
        const bool alike = anysuit && !canasta::iswildcard(want.k[w]) && held.k[i].rank == want.k[w].rank;
        if (!taken && (alike || held.k[i].sameas(want.k[w]))) slot = i;
      }
      ASSERT_NE(slot, 0) << cardtest::name(want.k[w]) << " not in " << show(held);
      ASSERT_TRUE(click(slot));
    }
    ASSERT_EQ(canasta::getselection().anz, want.anz);
  }
  static void raise(const std::string& cards) { raise(hand(cards)); }

  // Lays the cards out, or off onto the side's meld of rank `onto` when there is one. With
  // `anysuit` any natural of a card's rank will do (the rules chose which of them to lay out
  // at once with a frozen pile's top card).
  void meld(const THand& cards, int onto = 0, bool anysuit = false) {
    raise(cards, anysuit);
    const int target = onto != 0 ? canasta::sidemeldbyrank(1, onto) : 0;
    if (target != 0)
      pick(canasta::table, canasta::meldcards(target).k[1].tag);
    else
      press(canasta::ansmeld);
    ASSERT_TRUE(waitfor(1, 82));
  }

  // The report of a side below its minimum after taking the pile.
  static bool belowminimum() {
    for (const std::string& r : sys::recent_reports())
      if (r.find("ATTENTION! First melds") != std::string::npos) return true;
    return false;
  }

  // Ends the turn with nothing raised and discards the first hand card.
  void endturn() {
    raise(THand{});
    ASSERT_TRUE(central::buttonoffered(canasta::ansfinished));
    press(canasta::ansfinished);
    ASSERT_TRUE(waitfor(1, 80));
    cg().postmove(central::mtcard, 1, 1, nullptr, false);
    ASSERT_TRUE(waitfor(2, 81));
  }
};

// The frozen pile's top card is melded at once with the pair: 30 of 50. The turn cannot end
// there, the player melds the queens from the hand, a restart takes them back (the kings stay)
// and the turn ends once the minimum is met again.
TEST_F(FirstMeldFromThePile, AFrozenPileBelowTheMinimumIsMeldedUpFromTheHand) {
  sys::clear_reports();
  sethand(1, "Kc Ks Qc Qh Qs 5d 6h 7c 8s");
  turnof(1, "4c 4d 4h 4s 5c 5s", "Jh 2c Kd");
  ASSERT_TRUE(waitfor(1, 81));
  ASSERT_EQ(canasta::block().minpoints, 50);
  ASSERT_EQ(cg().gs.pickpile2, canasta::pile);
  pick(canasta::pile, count(canasta::pile));
  ASSERT_TRUE(waitfor(1, 82));
  ASSERT_EQ(canasta::sidemelds(1).anz, 1);
  EXPECT_EQ(canasta::block().turnpoints, 30);
  EXPECT_EQ(count(1), 9 - 2 + 2);
  EXPECT_FALSE(central::buttonoffered(canasta::ansfinished)) << "30 of 50";

  meld(hand("Qc Qh Qs"));
  EXPECT_EQ(canasta::block().turnpoints, 60);
  EXPECT_TRUE(central::buttonoffered(canasta::ansfinished));

  press(canasta::ansrestart);
  ASSERT_TRUE(waitfor(1, 82));
  EXPECT_EQ(canasta::block().turnpoints, 30);
  EXPECT_EQ(count(1), 9);
  ASSERT_EQ(canasta::sidemelds(1).anz, 1);
  EXPECT_EQ(canasta::meldrank(canasta::meldcards(canasta::sidemelds(1).k[1].tag)), typen::rKing);
  EXPECT_FALSE(central::buttonoffered(canasta::ansfinished));

  meld(hand("Qc Qh Qs"));
  endturn();
  EXPECT_FALSE(canasta::firstmelddue(1));
  EXPECT_FALSE(belowminimum());
}

// The planner alone would keep a natural back and meld the top card with a wild card; the rules
// lay the top card out with two naturals, so the pile is judged by what the turn can still do
// after that.
TEST_F(FirstMeldFromThePile, AFrozenPileIsJudgedByThePlanThatBeginsWithThePair) {
  struct Case {
    const char* what;
    const char* hand;
    const char* pile;
    int points;  // of the plan the pile is judged by; 0: not offered
  };
  const Case cases[] = {
      {"the joker laid off would leave one card", "Kc Xs Kd", "Xc Kc", 0},
      {"one joker laid off, two twos kept", "2h 8d Xc 8d", "2h 8c", 80},
      {"queens melded from the hand", "Kc Ks Qc Qh Qs 5d 6h 7c 8s", "Jh 2c Kd", 60},
      {"the pair alone, 30 of 50", "Kc Ks 5d 6h 7c 8s 9d", "Jh 2c Kd", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    start(4);
    sethand(1, c.hand);
    turnof(1, "4c 4d 4h 4s 5c 5s", c.pile);
    ASSERT_TRUE(waitfor(1, 81));
    ASSERT_TRUE(canasta::block().pilefrozen);
    EXPECT_EQ(cg().gs.pickpile2 == canasta::pile, c.points > 0);
    if (c.points > 0) {
      EXPECT_EQ(canasta::block().pairplanpoints, c.points);
    }
  }
}

// The naturals laid out with a frozen pile's top card are chosen by the cards, not by where
// they lie in the hand: another seat's hand lies in a different order on each program of a
// network game (a computer seat's player reorders it on the host only), and every program
// must lay out the same cards, or the next selection the host sends is not in the hand here.
TEST_F(FirstMeldFromThePile, TheNaturalsLaidOutWithTheTopCardDoNotDependOnTheHandsOrder) {
  std::vector<std::string> kept;
  for (const char* held : {"Kc Ks Kh Qc Qh Qs 5d 6h 7c", "Kh Ks Kc Qs Qh Qc 7c 6h 5d", "5d Ks Qc Kc 6h Qh Kh 7c Qs"}) {
    SCOPED_TRACE(held);
    start(4);
    sethand(2, held);
    turnof(2, "4c 4d 4h 4s 5c 5s", "Jh 2c Kd");
    ASSERT_TRUE(waitfor(2, 81));
    ASSERT_EQ(cg().gs.pickpile2, canasta::pile);
    pick(canasta::pile, count(canasta::pile));
    ASSERT_TRUE(waitfor(2, 82));
    ASSERT_EQ(canasta::sidemelds(2).anz, 1);
    std::string kings;
    const THand h = canasta::handof(2);
    for (int i = 1; i <= h.anz; ++i)
      if (h.k[i].rank == typen::rKing) kings += cardtest::name(h.k[i]) + " ";
    kept.push_back(kings);
  }
  ASSERT_EQ(kept.size(), 3u);
  EXPECT_EQ(kept[0].size(), 3u) << "one king stays in the hand";
  EXPECT_EQ(kept[1], kept[0]);
  EXPECT_EQ(kept[2], kept[0]);
}

// Seeded deals, frozen piles and plain ones: whenever the rules offer seat 1 the pile with its
// first meld due, the plan the rules judged it by can be laid out by clicks, a restart gives
// back every card the player laid, and the turn ends with the minimum met.
TEST_F(FirstMeldFromThePile, EveryPileOfferedLetsThePlayerMeetTheMinimumAndEndTheTurn) {
  std::mt19937 rng(20261215);
  int offered = 0, frozen = 0;
  for (int deal = 0; deal < 400; ++deal) {
    SCOPED_TRACE(deal);
    start(4);
    sys::clear_reports();
    std::vector<TCard> deck = shuffleddeck(rng);
    std::string held;
    for (int i = 0; i < 11; ++i) held += cardtest::name(deck[i]) + " ";
    deck.erase(deck.begin(), deck.begin() + 11);
    const auto takefirst = [&deck](const std::function<bool(TCard)>& fits) {
      const auto at = std::find_if(deck.begin(), deck.end(), fits);
      if (at == deck.end()) return TCard{};
      const TCard c = *at;
      deck.erase(at);
      return c;
    };
    // The top card: of a natural rank the hand holds twice or more, so that the pile is
    // often offered; below it a few cards, a wild card among them every other deal.
    const TCard top = takefirst([&held](TCard c) {
      return !canasta::iswildcard(c) && c.rank != typen::r3 &&
             std::count_if(held.begin(), held.end(), [&c](char r) { return r == cardtest::ranks[c.rank]; }) >= 2;
    });
    if (top.rank == 0) continue;
    std::string pile;
    for (int i = int(rng() % 4); i >= 0; --i) pile += cardtest::name(takefirst([](TCard) { return true; })) + " ";
    if (deal % 2 == 0) pile += cardtest::name(takefirst(canasta::iswildcard)) + " ";
    pile += cardtest::name(top);
    std::string stock;
    for (int i = 0; i < 30; ++i) stock += cardtest::name(deck[i]) + " ";
    const int scores[] = {0, 0, -40, 1600};
    cg().gs.score[1] = scores[deal % 4];
    sethand(1, held);
    turnof(1, stock, pile);
    ASSERT_TRUE(waitfor(1, 81));
    if (cg().gs.pickpile2 != canasta::pile) continue;
    ++offered;
    const central::TCanastaBlock& b = canasta::block();
    const bool wasfrozen = b.pileway == 1;
    frozen += wasfrozen;
    // The plan the rules judged the pile by: a frozen pile's begins with the meld the rules
    // lay out at once; its lay-offs go onto that meld.
    canasta::TPlan plan = b.maxplan;
    if (wasfrozen) {
      canasta::frozenplan(1, plan);
      canasta::plandelete(plan, 1);
    }
    SCOPED_TRACE("hand " + held + "pile " + pile + ", minimum " + std::to_string(b.minpoints));
    pick(canasta::pile, count(canasta::pile));
    ASSERT_TRUE(waitfor(1, 82));
    const int automatic = b.turnpoints;
    const int after = count(1);
    const int tablecards = count(canasta::table);
    std::vector<std::pair<THand, int>> steps;
    for (int e = 1; e <= plan.count; ++e) {
      const THand cards = Table::cards(plan, e);
      const bool onfirst = plan.entry[e].target == canasta::frozenfirstmeld;
      steps.push_back({cards, onfirst ? top.rank : canasta::firstnaturalrank(cards)});
    }
    for (int round = 0; round < 2; ++round) {
      for (const auto& [cards, onto] : steps) meld(cards, onto, wasfrozen && onto == top.rank);
      EXPECT_GE(b.turnpoints, b.minpoints) << show(canasta::handof(1));
      EXPECT_TRUE(central::buttonoffered(canasta::ansfinished)) << show(canasta::handof(1));
      if (round == 1 || b.historycount == 0) break;
      press(canasta::ansrestart);
      ASSERT_TRUE(waitfor(1, 82));
      EXPECT_EQ(b.turnpoints, automatic);
      EXPECT_EQ(count(1), after);
      EXPECT_EQ(count(canasta::table), tablecards);
    }
    endturn();
    EXPECT_FALSE(canasta::firstmelddue(1));
    EXPECT_FALSE(belowminimum());
  }
  // The deals must try both ways of taking the pile, many times.
  EXPECT_GE(frozen, 20);
  EXPECT_GE(offered - frozen, 20);
}

// The developer panel's "X": the human keeps his queens but the first, a joker lies on the
// discard pile, the pile is judged again (no pair of a joker) and the draw question is asked;
// other buttons are not Canasta's.
TEST(CanastaDeveloperButton, CutsTheHandToItsQueensAndFreezesThePileWithAJoker) {
  testsupport::resetworld();
  canasta::registergame();
  cg().gameid = central::gidcanasta;
  glu::playercount() = cg().players = 4;
  canasta::block() = central::TCanastaBlock{};
  typen::TSpieler& h = glu::stacks()[1];
  const THand dealt = hand("Qc 5h Qd Qs 7c Qh");
  h.anz = dealt.anz;
  for (int i = 1; i <= dealt.anz; ++i) h.slot[i].card = dealt.k[i], h.slot[i].card.tag = uint16_t(i);
  typen::TSpieler& p = glu::stacks()[canasta::pile];
  p.anz = 1;
  p.slot[1].card = hand("Qc").k[1];
  canasta::block().haspair = 1;
  const auto nothing = [](const std::string&) {};
  EXPECT_FALSE(canasta::developerbutton(9, nothing));
  EXPECT_EQ(h.anz, 6);
  ASSERT_TRUE(canasta::developerbutton(10, nothing));
  THand now;
  for (int i = 1; i <= h.anz; ++i) {
    now.k[++now.anz] = h.slot[i].card;
    EXPECT_EQ(h.slot[i].card.tag, i);
  }
  EXPECT_EQ(show(now), show(hand("Qd Qs Qh")));
  EXPECT_EQ(p.anz, 2);
  EXPECT_EQ(p.slot[2].card.rank, typen::rJoker);
  EXPECT_EQ(canasta::block().haspair, 0);
  EXPECT_EQ(cg().gs.situation, 81);
  testsupport::resetworld();
}

}  // namespace
}  // namespace canastatest
