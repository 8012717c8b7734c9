#pragma once
// What the files of the Skat rules step share: the phases, the questions and their answer
// codes, asking a seat and reading its answer, the bid table and the hand copies.
#include <cstdint>

#include "core/controller.h"
#include "core/gamestate.h"
#include "games/skat/skatblock.h"

namespace skat {

// The phases of the step (the card questions' phases are in skat_cards.h).
enum : uint8_t { phStart = central::kPhaseNewGame, phDoubling = 8, phFinished = central::kPhaseGameOver };

// The questions.
enum : int32_t {
  qKontra = 44,
  qBid = 48,
  qHold = 49,
  qHandOrSkat = 50,
  qDiscardDone = 53,
  qDiscard = 54,
  qGame = 55,
  qAnnounce = 56,
  qNullForm = 57,
  qCard = 58,
  qSpitze = 59,
  qRumOrSkat = 60,
  qRe = 63,
  qSup = 64,
  qHirsch = 65,
  qGrandHand = 66,
  qPush = 67,
  qJungfrau = 68,
};

// The answer codes the buttons carry.
enum : int32_t {
  aNoDouble = -1,
  aBid = 41,
  aHold = 42,
  aPass = 43,
  aHand = 45,  // also: push the skat on unseen
  aRum = 46,
  aTake = 51,
  aDone = 53,
  aSpitze = 61,
  aNoSpitze = 62,
  aGesund = 66,
  aJungfrau = 68,
  aGrandHand = 84,
};

// The stacks: the seats' hand copies 4..6, their trick piles 7..9, the talon (the skat), the
// table, and the skat's place while dealing.
enum : int { talonstack = 11, tablestack = 12, dealskatstack = 15 };

namespace flow {

central::TGameState& gs();
// The taken answer: a button's code or the hand index of a card.
int16_t& answer();
// Asks the active seat question `code` and waits for its answer.
void ask(int code);
// The answer to question `code` has come and was not read yet.
bool answered(int code);
// The answer has been read.
void consume();
// The step's check of the move it was handed (see trickrules::takeanswer).
bool takeanswer(const central::TMove* move);

// The seat after (n = 1) or before (n = -1) a seat, 1..3.
int seatafter(int seat, int n);
// The seat that deals next after `seat` in the dealing direction (the counter-clockwise seat
// order deals the other way round).
int dealnext(int seat);

// Copies the stack of seat 1..3 (or the talon) into its hand record.
void handrecord(int stack);
// The bid table's next value above the current bid, 0 when the table has none.
int32_t nextbid();
// Moves the bid index to the first value above the current bid.
void advancebid();

// The phases.
void deal();
void bidding();
void declaring();
void ramsch();
void doubling();
void tricks();
// The bidding has found its declarer (the active seat).
void setdeclarer();
// Watches the card last moved to slot `index` of stack `stack`: the step waits for it.
void watch(int stack, int index);

// The discard of the declarer (phase 7) or of the seat taking the skat in Schieberamsch:
// one step of it. True once the seat has said "fertig".
bool discardstep(int gametype);

}  // namespace flow

// The Skat rules step.
void step(central::TGameState& g, const central::TMove* move);
// A new game (newmatch: a new match): the dealer moves on, the bid table is built afresh
// and the game record is cleared.
void newgame(bool newmatch);

// The bid table from the options' Grand base (every new game).
void makebidtable();

// Copies the hands of seats 1..3 into stacks 4..6; `clear` also clears the bids.
void snapshot(bool clear);
// A seat's voice comment: kind 1 won a trick, 2 lost one (rating: the trick's points),
// 3 said a doubling word (rating: its level).
void comment(int kind, int seat, int rating);
// The end of every game: the skat goes to the declarer's tricks, the game is valued and the
// result handed to the game object.
void endgame();

}  // namespace skat

namespace skat_1 {
// The bid table from a given Grand base (a new match); the base also becomes Grand's base
// value.
void makebidtable(int grandbase);
// The computer players' bidding evaluation after the deal (games/skat/skatki_bid.cpp): the
// hands and the skat into their hand records, then the evaluation of seats 3, 2 and 1.
void prepbidding();
}  // namespace skat_1
