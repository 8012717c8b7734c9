#pragma once
// The computer player of Canasta: one action of the seat on turn at a time (the draw, one meld
// step of a stored plan, or the discard), and the memory of the cards the seats are known to
// hold, have discarded or drew.
#include "core/typen.h"

namespace canastaki {

using typen::TCard;
using typen::THand;

// What a seat's hand looks like to its computer player.
struct TAnalysis {
  THand hand;           // tagged with the cards' places
  int twos = 0, jokers = 0, wild = 0;
  int bestrank = 0;     // the natural rank held most often of those the side has no meld of
  int bestcount = 0;
  int urgency = 0;      // above 9: lay out what can be laid out
};
TAnalysis analysehand();
int urgency(int seat);

// One action of the seat on turn, posted like a click.
void aiturn();
// The memory: every accepted move of the running hand (and the cards an undo brings back,
// type 5 with the hand's place in res_ii).
void observemove(int type, int res_i, int res_ii);
// A timed-out seat that took the pile below the minimum plays the minimal first meld.
void planfirstmeld();
// The hand place of the card the seat on turn discards.
int choosediscard();

// The card memory in the game state: the cards a seat is known to hold, the cards it
// discarded, and the cards it drew from the stock (tagged with the round).
THand& knowncards(int seat);
THand& discardedranks(int seat);
THand& stockdraws(int seat);
void rememberpile(int seat);
void forgetcard(int seat, TCard c);
void rememberdiscard(int seat, TCard c);

}  // namespace canastaki
