#pragma once
// The turn controller: one stream of moves from the local player, the computer players and
// the other programs of a network game, and the pacing of the running game's rules step.
// Its operations are TCG::postmove, TCG::takemove, TCG::step, TCG::awaitaction and
// TCG::highscoretext (core/central.h); the games plug in through their hooks
// (core/gamehooks.h).
#include <cstdint>
#include <string>
#include <functional>

#include "core/typen.h"

namespace central {

struct TNetMove;

// Move types of TCG::postmove.
enum : uint8_t {
  mtcard = 0,      // a card of a hand: res_i the stack, res_ii the slot
  mtselection = 1, // the selected cards are handed over (never pending)
  mtbutton = 2,    // an action button or a decision: res_ii the button's value
  mtpick = 3,      // a card of a pile: res_i the pile, res_ii its slot
  mtrules = 4,     // a move of the rules themselves (never sent)
  mtchips = 6,     // a click on a poker chip pile
  mtconsumed = 7,  // the rules mark a card move they have taken
};

// A move on its way from whoever made it (the local player, a computer seat, another
// program, a tool) to the rules. TCG::postmove queues it; the controller hands the oldest one
// to the rules' step while the rules await a move; the step checks it and, when it answers
// the open question, takes it with TCG::takemove. Only then is it the answer in the game
// state (`movetype`, `getBlender`), shown to the computer players and sent to the peers.
struct TMove {
  uint8_t type = 0;
  int16_t res_i = 0;
  int16_t res_ii = 0;
  bool fromnet = false;  // came from another program: not sent back
  // The number of moves the rules had taken when it was posted; once they take another one,
  // this move answers a question that is closed.
  uint32_t round = 0;
};

// How many posted moves wait for the rules at most (a click and a network move may meet).
constexpr size_t movequeuesize = 4;

// May the seat on turn post a move of this type now: a hand card while cards may be
// played, a pile card while piles may be picked; buttons and chips always.
bool movepermitted(const TMove& m);

// A posted move the rules refuse; the question stays open. The local player's click is
// answered in the hint line with the text of `hintkey` (no error: the player learns why) and
// the panel is set up for the question again, so that the table and the buttons take clicks;
// a move from anywhere else (a computer seat, another program), or one whose refusal tells of
// a fault of the table itself (`fault`), is reported as `report`.
void refusemove(const TMove& m, const std::string& report, const char* hintkey, bool fault = false);

// What the controller asks of units outside the core it asks through their interfaces
// (core/outside.h): the main form's pacing and pause, the chip stacks, the table view's name
// plates, the rules' random move, the clock (central::clocklink).

// In the world (core/world.h): dealtime(), the tick at which the running game started its
// deal (the games set it), and hudtime(), the tick of the last panel update (TCG::updatehud).

// The clock the controller and the panel read (central::clocklink, else sys::ticks).
uint64_t ticks();

// Checks a move from the network against the open question: it must be for the seat on
// turn, come from that seat's program or from the host, and carry values the question
// offers (a card index within the hand, a pile and slot that may be picked, a button value
// among the offered ones, a decodable card set from the seat's hand). The decoded card set
// of a type 1 move goes to `hand`. False, with the reason logged, when it does not fit.
bool netmoveok(const TNetMove& m, int type, typen::THand& hand);

// The open question offers a button with value v.
bool buttonoffered(int v);

// The fast-run switch is the one of the sound units (speech::fastrun).

}  // namespace central

// The objects declared above live in the world (core/central.h includes it after the game
// object).
#include "core/central.h"
