#pragma once
// Old Maid for two to six seats: the deck without three queens (the queen of spades is the
// odd card) or with one joker added is dealt out, every seat discards its pairs, then the seats
// in turn draw a card from another seat's hand and discard the pair it makes. The seat left
// with the last card loses; each seat scores minus the cards it holds.
#include <cstdint>
#include <string>

#include "core/central.h"
#include "core/gamestate.h"
#include "core/typen.h"
#include "games/oldmaid/oldmaidblock.h"
#include "platform/sys/binio.h"

namespace oldmaid {

// The stacks: the stock (during the deal), the pair on its way, the seats' pair piles.
constexpr int stock = 11;
constexpr int pairplace = 12;
constexpr int pairpile(int seat) { return 14 + seat; }

// The questions: a card to draw (from any seat: the situation reads 121), the pair to lay.
constexpr int qDraw = 122;
constexpr int qPair = 123;
// The sub-phases of the play the step names: waiting for the pair's button, the game is over.
constexpr int ssWaitPair = 11, ssOver = 99;

central::TOldmaidBlock& block();
int players();

// --- seats (oldmaid_rules.cpp) ---
// The seat n places after (nextseat) or before (prevseat) the seat on turn in the order of
// play.
int nextseat(int n);
int prevseat(int n);
// The first seat that holds cards, going back from the seat on turn: the seat drawn from.
int nextwithcards();
// The seat that holds the only card left, 0 while more cards are in the hands.
int lastcardseat();

// --- rules (oldmaid_rules.cpp) ---
// The deck of the block's options onto the stock, shuffled.
void builddeck();
// Cards dealt to seat s of n from a deck of d cards.
int dealtcards(int d, int n, int s);
// The first pair in the seat's hand, in hand order: with colour pairs two black or two red
// cards of one rank. Its two cards (tagged with their places) go into the block's pair
// record; the answer is the rank, 0 without a pair.
int findpair(int seat);
void newgame(bool newmatch);
void step(central::TGameState& g, const central::TMove* move);

// --- the end (oldmaid_score.cpp) ---
void scoregame();
void resultlist1(const central::TGameResult& r, std::string& text);
void resultlist2(const central::TGameResult& r, std::string& text);
bool matchover(const central::TGameResult& r);
void highscoretext(std::string& text);

// --- options (oldmaid_options.cpp) ---
// The match's options from the option dialog (the self-play's and the tests' tables keep
// the block's).
void readoptions();
// The self-play's table: every rule in turn by the match's game count.
void selfplaytable();

// --- the block in saved games (oldmaid_save.cpp) ---
void writeblock(sys::ByteWriter& w, const central::TGameState& g);
bool readblock(const sys::ByteReader& r, central::TGameState& g);
void registerblock();

// --- the table (oldmaid_view.cpp) ---
bool showhandopen(int stack);
// Widens a hand's fan by the seat count (after the shared fan; n the card count it is for).
void handfan(typen::TSpieler& stack, bool open, float n);
void layouttable();

}  // namespace oldmaid
