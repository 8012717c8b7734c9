#pragma once
// The poker computer player: the betting situation of a seat (its win chances blended by the
// pressure it is under), the decision before the flop by rules and after it by the nearest
// stored case or the rules, the safety rules every decision passes, and the move posted.
// Every draw comes from the game generator: a seed fixes every decision.
#include <cstdint>
#include <string>

#include "games/poker/clusterer.h"

namespace pokerki {

// A decision: kind 0 raise, 1 call or check, 2 call, 3 fold, 4 all-in; the raise amount in
// big blinds (unit 1) or chips (unit 3).
struct TPokerDecision {
  uint8_t kind = 3;
  uint8_t unit = 0;
  int32_t amount = 0;
};
enum : uint8_t { dkRaise = 0, dkCall = 1, dkCallOnly = 2, dkFold = 3, dkAllIn = 4 };
enum : uint8_t { unitBlinds = 1, unitChips = 3 };

// The `.aiturn` hook: decides for the seat on turn and posts its move.
void aiturn();
void decide(int seat, TPokerDecision& d);
// The situation of a seat; also writes the seat's expected value and win chance.
void buildsituation(int seat, TPokerSituation& out);
// The offset a strong seat adds to its chances, by the local player's aggression.
int aggressionoffset();
// The seat's chips reach the amount to call plus `extra`.
bool canafford(int seat, int32_t extra);
// 1 "Anfänger", 2 "Normal", 3 "Profi"; seat 1 always counts as 3.
int playerstrength(int seat);

// A beginner's case action: mostly an all-in (100) becomes a raise of 4 to 11 big blinds and
// a raise is halved; and a raise it then means mostly stays, else becomes a call (-1).
int beginnercase(int a);
int beginnerraise(int a);

// The rule deciders: before the flop, and after it when the case asks for the rules.
TPokerDecision preflopdecision(int seat);
TPokerDecision ruledecision(int seat);
// A level 0..6 as a decision; `bounded` takes a raise only while the minimum raise allows it
// (the pre-flop decider).
TPokerDecision leveldecision(int seat, int level, bool bounded);
// The pre-flop base level of a seat from its chances A and B (percent), their mean g and the
// style shift m of its strength.
int preflopbase(int seat, double a, double b, double g, double m);

// Appends to the decision trace the information overlay shows (its last 4,000 characters).
void tracedecision(const std::string& text);
// Rounding to the nearest integer, halves to even.
int32_t roundeven(double v);
// The big blind of the hand (at least 1), and a chance clamped to 0..100.
int32_t blindunit();
double clamppercent(double v);
// The two chances against the seats in the hand and at the table, in percent (0..100).
struct TPercent {
  double a = 0, b = 0;
};
TPercent seatchances(int seat, bool exact);
// The pressure on a seat (100 none) and its chance blended from A and B by it; `pos` the
// seat's position in the round in percent.
struct TPressure {
  double pressure = 100, chance = 0;
};
TPressure pressure(int seat, double a, double b, double pos);

}  // namespace pokerki
