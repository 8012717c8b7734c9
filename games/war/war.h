#pragma once
// War for two seats: each plays the top card of its face-down pile, the higher card takes
// both, equal ranks (or a joker) start a war of three face-down cards and one more face up. A
// game ends when a seat has won the set number of wars or has no card left; each seat scores
// the wars it won.
#include <cstdint>
#include <string>

#include "core/central.h"
#include "core/gamestate.h"
#include "core/typen.h"
#include "games/war/warblock.h"
#include "platform/sys/binio.h"

namespace war {

// The stacks of seat s: its draw pile, its won pile, its battle pile; the deck.
constexpr int drawpile(int s) { return s; }
constexpr int wonpile(int s) { return s + 6; }
constexpr int battlepile(int s) { return s + 14; }
constexpr int deck = 11;
constexpr int qPlay = 124, qLook = 37;
constexpr int ssOver = 99;
// What the play step does next (the block's stage).
enum : int32_t {
  stPlay = 1,      // the seat on turn plays its top card
  stAnswered = 3,  // the seat's answer is in: play, or go on after looking at a war
  stAsk = 4,       // the seat on turn is asked to play
  stWar = 5,       // a war: each seat's face-down cards
  stSettle = 6,    // the wars counted; the game may be over
  stShow = 7,      // the battle shown, its winner takes the cards
  stNext = 8,      // a card played: the other seat's turn, or the battle decided
};

central::TWarBlock& block();
int decksize();
// A card's worth: 2 to ace 2..14, the joker 15.
int cardvalue(typen::TCard c);
// The battle's winner: seat 2 with the higher top card, or the same rank and the larger draw
// pile; else seat 1.
int battlewinner();
// The battle piles start a war: equal top ranks, or with jokers a joker on either top; not
// when a seat has neither draw nor won cards left.
bool iswar();
// A seat that has won: its number when it reached the wars to win, its negated number when
// all its piles are empty; the later seat counts; 0 while the game goes on.
int decidedseat();
// True when the seat's draw pile holds k cards and nothing moves; else its won pile is put
// under way onto the draw pile, which is shuffled when the cards have arrived.
bool refill(int seat, int k);
std::string warcounttext(int seat);

void newgame(bool newmatch);
void builddeck();
void step(central::TGameState& g, const central::TMove* move);
void resultlist1(const central::TGameResult& r, std::string& text);
void resultlist2(const central::TGameResult& r, std::string& text);
bool matchover(const central::TGameResult& r);
void highscoretext(std::string& text);

void readoptions();
void selfplaytable();
// After a self-played game: empty when it holds, else what is wrong. Every card of the deck
// (52, or 54 with jokers) is still there, the game is decided, and each seat scores the wars
// it won.
std::string selfplaycheck(const central::TGameResult& r);

void writeblock(sys::ByteWriter& w, const central::TGameState& g);
bool readblock(const sys::ByteReader& r, central::TGameState& g);

}  // namespace war
