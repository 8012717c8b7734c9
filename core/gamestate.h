#pragma once
// The game state `gs`: the record inside the game object that every game's rules step
// receives and that a saved game stores. It holds the match (history, scores), the round
// (phase, seat on turn, the pending action), the action menu, the speech bubbles, the region
// of game blocks, the meld table's image and the seats' options and records.
//
// Its byte image (core/gsimage.h) is written field by field at fixed offsets.
#include <array>
#include <cstdint>
#include <string>

#include "core/gameblock.h"
#include "core/typen.h"

namespace central {

using typen::Arr;

// Columns of the match history: game n lies in column historyslot(n).
constexpr int histcolumns = 201;
// Index of a seat's playing strength in its options (1 rookie, 2 normal, 3 pro).
constexpr int optstrength = 26;

// One speech-bubble slot (0 the table, 1..10 the seats).
struct TBubbleSlot {
  uint64_t start = 0;     // tick (ms) when shown
  int32_t duration = 0;   // milliseconds
  int16_t dialog = 0;     // the bubble element to hide when the slot expires; 0 none
  int16_t element = 0;
};

// Name and voice of a seat, kept with the game.
struct TSeatRecord {
  std::string name;     // at most 255 characters
  uint8_t female = 0;   // a woman's name: chooses the voice group
  int8_t voice = 0;     // 1..6
};

// The pending action.
struct TPendingAction {
  int16_t res_i = 0;
  int16_t res_ii = 0;
};

struct TSelection {
  typen::THand selhand;  // the cards the human selected
};

// The state of the action menu, from allowpick to situation; gs holds it once live and once
// as the copy `menucopy` (menustate/setmenustate move it between the two).
struct TMenuState {
  uint8_t allowpick = 0;
  uint8_t allowcard = 0;
  uint8_t allowthird = 0;
  uint8_t menuopen = 0;
  int32_t pickpile1 = 0;
  int32_t pickpile2 = 0;
  int32_t selectmode = 0;
  int32_t btncount = 0;
  TSelection bl;
  Arr<std::string, 0, 8> btntext;  // 0 the info line, 1..8 the button captions (80 characters)
  Arr<int16_t, 1, 8> btnvalue;
  int32_t situation = 0;
};

// The card motion that ended last.
struct TLastMotion {
  typen::TCard card;
  int32_t tostack = 0;
  int32_t toindex = 0;
  int32_t fromstack = 0;
  int32_t fromindex = 0;
};

// The saved part of the meld table: its fields from the melds through the work sets.
struct TMeldImage {
  Arr<typen::THand64, 1, 60> melds;
  int32_t reserved = 0;
  int32_t count1 = 0;
  int32_t count2 = 0;
  uint8_t layoffpending = 0;
  uint8_t jokerswap = 0;
  int32_t jokerplace = 0;
  int32_t jokerslot = 0;
  float layoffprogress = 0;
  int32_t jokercard = 0;
  int32_t pendmeld = 0;
  int32_t layoffsrc = 0;
  int32_t layoffslot = 0;
  int32_t layofftarget = 0;
  Arr<typen::THand, 1, 4> work;
};

// The phases of gs.phase that the core, the shell and the table view read. Every game runs
// through new game, deal, play and game over; the choices before the play share two numbers
// where a game has them; a game numbers its other phases around these (2, 3, 8, 10; Skat's
// Schieberamsch shares 9 with the lesson, which only the tutorial shows).
inline constexpr uint8_t kPhaseNewGame = 0;  // the step starts a new game
inline constexpr uint8_t kPhaseDeal = 1;
inline constexpr uint8_t kPhasePlay = 4;     // the tricks, turns or betting rounds
inline constexpr uint8_t kPhaseGameOver = 5; // the controller's, once the game is over
inline constexpr uint8_t kPhaseBidding = 6;  // Skat's bidding
inline constexpr uint8_t kPhaseChoice = 7;   // the game chosen or declared, the Armut's cards handed over
inline constexpr uint8_t kPhaseLesson = 9;   // the tutorial shows its lesson cards

struct TGameState {
  // --- the match ---------------------------------------------------------------------
  uint8_t matchover = 0;   // result of the match-over test of the last game
  float cardscale = 0;     // size factor of the cards
  uint8_t meldview = 0;    // re-read the meld table from the table stack before each step
  int32_t gamecount = 0;   // games played in the match; the seed of the seeded shuffle
  Arr<Arr<int32_t, 0, histcolumns - 1>, 0, 6> histval;  // rows 0..6
  Arr<std::string, 0, histcolumns - 1> histtext;        // 200 characters each
  Arr<int32_t, 1, 6> score;
  Arr<int32_t, 0, 6> hsvalue;  // per-seat highscore value; 0 unused
  // Match statistics: eight counters and one per seat that the rules clear at a new match
  // and count finished games in (Schafkopf: 1 won Sauspiele, 3 lost Sauspiele, 4 games
  // nobody played or Ramsch). Not part of the saved image.
  Arr<int32_t, 1, 8> matchstat;
  Arr<int32_t, 0, 6> seatstat;

  // --- the round ---------------------------------------------------------------------
  uint8_t phase = 0;       // the game's own; kPhaseGameOver marks a finished game
  int32_t substep = 0;
  Arr<int32_t, 1, 4> roundval;  // round values of the game's own meaning
  uint8_t inputkind = 0;   // kind of input the game waits for
  uint64_t laststep = 0;   // tick (ms) of the last game step
  int32_t elapsed = 0;     // ms since laststep
  int32_t akspieler = 0;   // the seat on turn
  int32_t dealer = 0;
  std::array<uint8_t, 283> tutorialdata{};  // the tutorial's current step
  uint8_t tutorial = 0;    // the tutorial runs
  uint8_t pending = 0;     // 0: the step may run; 2: a move is awaited
  // The answer the rules took last (TCG::takemove) with its type; the rules also keep values
  // of their own there between steps. The posted moves travel in the controller's queue.
  TPendingAction getBlender;
  uint8_t movetype = 0;

  // --- speech bubbles ----------------------------------------------------------------
  uint8_t bubbleactive = 0;
  Arr<uint8_t, 0, 10> bubblestate;  // 3 = showing
  Arr<TBubbleSlot, 0, 10> bubble;
  int32_t phrasecount = 0;

  // --- waits -------------------------------------------------------------------------
  uint8_t animwait = 0;    // the step waits for the watched card motion
  uint8_t soundbusy = 0;   // speech still playing
  int16_t watchsrc = 0;    // source stack and slot of the watched card motion
  int16_t watchidx = 0;
  uint8_t aiblock = 0;     // no computer player while set

  // --- the action menu (see TMenuState) ----------------------------------------------
  uint8_t allowpick = 0;   // the human may post a move of type 3
  uint8_t allowcard = 0;   // ... of type 0
  uint8_t allowthird = 0;  // a third permission, set by no game
  uint8_t menuopen = 0;
  int32_t pickpile1 = 0;   // stacks the human may pick from (0 none)
  int32_t pickpile2 = 0;
  int32_t selectmode = 0;  // 1: the human selects a set of hand cards
  int32_t btncount = 0;
  TSelection bl;
  Arr<std::string, 0, 8> btntext;
  Arr<int16_t, 1, 8> btnvalue;
  int32_t situation = 0;
  TMenuState menucopy;
  uint8_t maumauflag1 = 0;  // two bytes of the Mau Mau rules
  uint8_t maumauflag2 = 0;
  Arr<std::string, 1, 6> netname;  // seat names in a network game (100 characters)

  // --- the game blocks ---------------------------------------------------------------
  // Every game keeps the record of its running game in a block type of its own folder and
  // reaches it through gameblock<B>(gs) (core/gameblock.h).
  mutable TBlockRegion blocks;

  TMeldImage meld;

  // --- seats and options -------------------------------------------------------------
  int32_t menuseat = 0;    // the seat on turn when menucopy was taken
  uint8_t menugame = 0;    // id of the game last started
  Arr<Arr<int32_t, 0, 40>, 0, 6> seatopt;  // per-seat options; [optstrength] the strength
  Arr<Arr<typen::THand, 0, 6>, 1, 3> memohand;  // card sets kept for the computer players
  TLastMotion lastmotion;
  int16_t dealmode = 0;    // copy of the dealing option (1 = all cards at once)
  int16_t direction = 0;   // copy of the seat-order option (0 clockwise)
  int16_t optioncopy = 0;  // a third option copy of some games
  Arr<TSeatRecord, 1, 6> seatrec;
};

// The block of type B of the game state `g`, made on first access.
template <class B>
[[gnu::always_inline]] inline B& gameblock(TGameState& g) {
  return gameblock<B>(g.blocks);
}
template <class B>
[[gnu::always_inline]] inline const B& gameblock(const TGameState& g) {
  return gameblock<B>(g.blocks);
}

// The live menu fields of gs as one record, and back.
TMenuState menustate(const TGameState& g);
// The same into `m` (the copy of the state itself: its captions keep their storage).
void menustateinto(const TGameState& g, TMenuState& m);
void setmenustate(TGameState& g, const TMenuState& m);

}  // namespace central
