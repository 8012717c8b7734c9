#pragma once
// A model of one seat against the bank in Blackjack and 17 und 4, by this program's rules:
// no split, no surrender, the bank does not look at its hidden card (its natural beats a
// doubled hand too), a natural pays 3 for 2, a push only in Blackjack (17 und 4's bank wins
// a tie), two aces pay double in 17 und 4 by that rule, the bank's soft-17 rule holds only
// for its two-card ace and six, and 17 und 4's bank is the computer player at strength
// "Normal". Cards are counted by their value (Blackjack: 1 the ace .. 10; 17 und 4: 2, 3, 4
// the pictures, 7 .. 10, 11 the ace).
//
// The exact figures are those of a hand dealt from a full shoe: every way the cards can fall
// is enumerated, the bank's outcomes worked out from the cards left. The simulation deals
// the same hands at random (from a fresh shoe each hand, or from one shoe played on until 39
// cards went back, as the program does).
#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace bjmodel {

struct TRules {
  bool small = false;     // 17 und 4
  int packs = 1;          // 1 .. 3
  bool soft17 = false;    // the bank draws on its two-card ace and six
  bool doubling = true;   // Blackjack only
  bool twoaces = true;    // 17 und 4 only
};

// Cards left by value (index 1 .. 11).
using TShoe = std::array<int, 12>;
TShoe fullshoe(const TRules& r);
int cardcount(const TShoe& s);

// A hand: its cards' sum (Blackjack's aces as 1, 17 und 4's as 11), aces and cards.
struct THand {
  int sum = 0, aces = 0, cards = 0, first = 0;
  void add(int value) {
    if (cards == 0) first = value;
    sum += value;
    aces += value == 1 || value == 11;
    ++cards;
  }
};
int points(const TRules& r, const THand& h);
bool natural(const TRules& r, const THand& h);
bool soft(const TRules& r, const THand& h);
// A card's points as the program's computer players read them (the ace 11; with `low` 1 in
// Blackjack).
int cardpoints(const TRules& r, int value, bool low = false);

// What the seat does when asked: chances of doubling, taking a card, standing.
struct TChoice {
  double dbl = 0, hit = 0, stand = 0;
};
// The situation of a decision: the hand, the bank's open card, the cards the seat has not
// seen (the shoe and the bank's hidden card), whether doubling is offered.
struct TSituation {
  const TRules* rules = nullptr;
  THand hand;
  int up = 0;
  const TShoe* unseen = nullptr;
  bool candouble = false;
};
using TPolicy = std::function<TChoice(const TSituation&)>;

// The program's computer players at strength 1 .. 3 (the beginner's chances, the normal
// table, the pro's bust estimate), as games/blackjack/blackjackki.cpp plays them.
TChoice strengthchoice(int strength, const TSituation& s);

// The bank's final totals 0 .. 21, 22 a natural, 23 bust, from its open card and the cards left.
using TDealer = std::array<double, 24>;
TDealer dealer(const TRules& r, const TShoe& left, int up);
// What standing on the hand wins per unit bet (stake 1 or 2) against the bank's outcomes.
double settle(const TRules& r, const THand& h, const TDealer& d, int stake);

// The basic strategy: for each first decision (hard or soft total, the bank's open card)
// 'D', 'H' or 'S', and for hands of three cards or more 'H' or 'S'; from the bank's outcome
// chances for the shoe less its open card.
struct TStrategy {
  // [soft][total 2..21][open card value]
  std::array<std::array<std::array<char, 12>, 22>, 2> first{}, later{};
};
TStrategy basicstrategy(const TRules& r);
TChoice strategychoice(const TStrategy& t, const TSituation& s);

// The exact expected win per unit bet of a policy on a hand from a full shoe.
double exactvalue(const TRules& r, const TPolicy& p);

// A simulated run: mean win per unit bet and the half width of its 95 % interval.
struct TEstimate {
  double mean = 0, half = 0;
  int64_t hands = 0;
};
// `continued`: one shoe played on, filled again once 39 cards went back; else a fresh shoe
// every hand.
TEstimate simulate(const TRules& r, const TPolicy& p, int64_t hands, uint64_t seed, bool continued);

}  // namespace bjmodel
