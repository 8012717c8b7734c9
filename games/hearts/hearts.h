#pragma once
// The Hearts rules: the deal, the passing of three cards, the tricks, the score of a deal and
// the match, the options. Four seats, the 52-card pack; seat 1 is the local player.
#include <string>

#include "core/central.h"
#include "core/gameblock.h"
#include "core/gamestate.h"
#include "core/typen.h"
#include "games/hearts/heartsblock.h"

namespace hearts {

using typen::TCard;
using typen::THand;

constexpr int seats = 4;
constexpr int handsize = 13;
// The stacks: the pack, the table, the seats' trick piles (while passing: the cards passed),
// the display stacks of the penalty cards at the end of a deal.
constexpr int talon = 11;
constexpr int tablepile = 12;
constexpr int trickpile(int seat) { return seat + 6; }

// The phases of the step and the questions.
enum : int {
  phStart = central::kPhaseNewGame,
  phDeal = central::kPhaseDeal,
  phPlay = central::kPhasePlay,
  phOver = central::kPhaseGameOver,
};
constexpr int qPass = 116;  // pass three cards
constexpr int qCard = 117;  // play a card
// What the deal waits for next (block's stage).
enum TStage : int {
  stPassing = 0,   // the seats choose their cards, then the piles go over
  stCardDue = 4,   // the seat on turn is asked for a card
  stPlaying = 3,   // the chosen card goes onto the table
  stArrived = 8,   // the card lies on the table
  stComplete = 6,  // four cards lie on the table
  stCollect = 5,   // the trick goes to its winner
  stLastTrick = 7, // the hands are empty
  stShowEnd = 9,   // the penalty cards are shown with the seats' deal texts
  stScore = 10,    // the deal is scored
  stIdle = 11,
};

central::THeartsBlock& block();
central::TGameState& gs();

// --- the cards (hearts_rules.cpp) ---
// The two of clubs and the queen of spades.
TCard twoofclubs();
TCard queenofspades();
// Fills the card value tables: within a suit two < three < ... < ten < jack < queen < king <
// ace.
void sortkeys();
// The rank value of a card in its suit (2..14) and its penalty points (a heart 1, the queen
// of spades 13).
int rankvalue(TCard c);
int penalty(TCard c);
int penalty(const THand& h);
// Card a beats card b, the best of the trick so far: same suit, higher rank.
bool beats(TCard a, TCard b);
// The cards of `hand` (each tagged with its slot) that may be played onto `trick` (empty:
// the seat leads). `firsttrick`: the seat still holds all its cards.
THand legalset(const THand& hand, const THand& trick, bool heartsbroken, bool firsttrick);
// May a card a be played onto a trick led by b, for the hand copy in the block.
bool follows(TCard a, TCard b);
// The card of the open trick that wins it; its tag is the winning seat.
TCard trickwinnercard(const THand& trick);

// The passing of a deal by the deals played (0 at a new match): -1 left, 1 right, 2 across,
// 0 none; the seat that receives seat s's cards.
int passdirection(int dealsplayed);
bool passacross();
int seatahead(int seat, int n);
int passtarget(int seat, int direction);

// --- the game (hearts_step.cpp) ---
void newgame(bool newmatch);
void builddeck();
void step(central::TGameState& g, const central::TMove* move);
// The cards the seat may play now (every card while passing), each tagged with its slot;
// the hand is sorted first.
THand legalcards(int seat);
bool canplaycard(TCard c);
bool canfollow(TCard a, TCard b);
bool showhandopen(int stack);
// Orders a won pile for the end of a deal: the cards without penalty at the bottom, the
// hearts above them, the queen of spades on top; the count of penalty cards on top.
int penaltyontop(typen::TSpieler& pile);
// The cards seat 1 marked for passing, each tagged with its slot.
THand markedcards();
// The pass button's state: exactly three cards marked; the prompt otherwise.
bool passready();
// The card in this slot of seat 1's hand is marked for passing.
bool marked(int slot);
std::string passprompt();
void updatepassdialog();
// Whether the open menu's button that answers `answer` takes a click: the pass button only
// once seat 1, asked to pass, has three cards marked.
bool buttonenabled(int answer);
// The pass button of the open action menu: pressed only with three cards marked.
void passpanel();
void restoreview(int flag);
void updatehud();

// --- score, results and options (hearts_score.cpp) ---
int cardpoints(int stack);
int sunshooter();
int moonshooter();
int dealpoints(int seat);
std::string dealtext(int seat);
// The deal's result: each seat's deal points, the seat with the fewest the winner (the
// lower seat of equal ones), the points' sum as what nobody pays.
central::TGameResult dealresult();
void enddeal();
bool matchover();
void resultlist1(const central::TGameResult& r, std::string& text);
void resultlist2(std::string& text);
void highscoretext(std::string& text);
int parselimit(const std::string& text);
void readoptions();

}  // namespace hearts
