// Canasta's computer seats taking the discard pile before their side's first meld, in seeded
// deals: frozen piles and plain ones, a red three below in the pile, a short or empty stock.
// Every turn ends with the minimum met (or no pile taken) and no report of the rules' checks.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "core/controller.h"
#include "platform/sys/log.h"
#include "tests/games/canasta/canastaturn.h"

namespace canastatest {
namespace {

// Deals seat 2 a hand, a discard pile whose top card matches at least two cards of that hand, and
// a stock, all from one shuffled deck, then lets the computer play until the turn leaves seat 2.
// The verdict is the reports gathered during the turn, so they are cleared once the table has been
// started. The deal number picks the variation and the seeded generator picks the cards.
class ComputerTakesThePile : public CanastaTurn {};

TEST_F(ComputerTakesThePile, EveryTurnEndsWithTheMinimumMetAndNoReport) {
  // One generator runs through all the deals, so an added or dropped draw shifts every later deal
  // and can move the two totals checked at the end.
  std::mt19937 rng(20261216);
  int taken = 0, frozen = 0;
  for (int deal = 0; deal < 600; ++deal) {
    SCOPED_TRACE(deal);
    start(4);
    sys::clear_reports();
    std::vector<TCard> deck = shuffleddeck(rng);
    // Takes the card out of the deck, so hand, pile and stock never draw the same one. Without a
    // fit it returns an empty card of rank 0.
    const auto takefirst = [&deck](auto fits) {
      const auto at = std::find_if(deck.begin(), deck.end(), fits);
      if (at == deck.end()) return TCard{};
      const TCard c = *at;
      deck.erase(at);
      return c;
    };
    const auto redthree = [](TCard c) { return canasta::isredthree(c); };
    const auto natural = [](TCard c) { return !canasta::iswildcard(c) && c.rank != typen::r3; };
    std::string held;
    const int size = 3 + int(rng() % 12);
    for (int i = 0; i < size; ++i) held += cardtest::name(takefirst(natural)) + " ";
    const TCard top = takefirst([&held](TCard c) {
      return !canasta::iswildcard(c) && c.rank != typen::r3 &&
             std::count_if(held.begin(), held.end(), [&c](char r) { return r == cardtest::ranks[c.rank]; }) >= 2;
    });
    // A hand without a pair, such as K 9 5, finds no top card, and the deal is skipped.
    if (top.rank == 0) continue;
    std::string pile;
    if (deal % 3 == 0) pile += cardtest::name(takefirst(redthree)) + " ";
    // One to five cards: i starts at 0 to 4 and the loop still runs for 0.
    for (int i = int(rng() % 5); i >= 0; --i) pile += cardtest::name(takefirst(natural)) + " ";
    if (deal % 2 == 0) pile += cardtest::name(takefirst(canasta::iswildcard)) + " ";
    pile += cardtest::name(top);
    std::string stock;
    const int stocksize = deal % 5 == 0 ? 0 : deal % 5 == 1 ? 1 : deal % 5 == 2 ? 2 : 20;
    for (int i = 0; i < stocksize; ++i) stock += cardtest::name(deck[size_t(i)]) + " ";
    // The scores follow deal % 5 like the stock: 0 and 1 pair an empty and a one-card stock with
    // score 0, 2 pairs two cards with -40, 3 and 4 pair twenty cards with 1600 and 3200.
    const int scores[] = {0, 0, -40, 1600, 3200};
    cg().gs.score[2] = cg().gs.score[4] = scores[deal % 5];
    cg().seat[2].kind = 1;
    cg().gs.seatopt[2][central::optstrength] = 1 + deal % 3;
    sethand(2, held);
    sethand(1, "4c 5c 6c 7c 8c");
    sethand(3, "4d 5d 6d 7d 8d");
    sethand(4, "4h 5h 6h 7h 8h");
    turnof(2, stock, pile);
    const int before = count(canasta::pile);
    const bool ended = drive([] { return cg().gs.akspieler != 2 || cg().gs.phase == central::kPhaseGameOver; }, 20000);
    SCOPED_TRACE("hand " + held + "pile " + pile + " stock " + stock);
    ASSERT_TRUE(ended) << state();
    // A pile left alone keeps its old cards, at least two; a taken one holds at most the seat's
    // own discard.
    const bool took = count(canasta::pile) <= 1 && before > 1;
    taken += took;
    frozen += took && canasta::block().pilefrozen;
    for (const std::string& r : sys::recent_reports())
      EXPECT_TRUE(r.find("ATTENTION") == std::string::npos && r.find("ACHTUNG") == std::string::npos &&
                  r.find("ERROR") == std::string::npos)
          << r;
  }
  // Without these floors the test would pass even if the computer never took a pile.
  EXPECT_GE(taken, 50);
  EXPECT_GE(frozen, 20);
}

}  // namespace
}  // namespace canastatest
