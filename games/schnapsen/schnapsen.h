#pragma once
// The rules of Schnapsen and Sechsundsechzig: two seats, a talon with the trump card turned
// under it, marriages, closing the talon and game points counted down per Bummerl.
// Sechsundsechzig runs on these rules with the block's flag set: 24 cards with the nines, six
// to a hand, and the last trick worth ten points more.
#include <string>

#include "core/central.h"
#include "core/gamestate.h"
#include "core/optionpage.h"
#include "core/typen.h"
#include "games/schnapsen/schnapsenblock.h"

namespace schnapsen {

// The stacks: the hands 1 and 2, the talon, the open trick, the trump card, the piles.
constexpr int talon = 11;
constexpr int tablepile = 12;
constexpr int trumpstack = 13;
// How far the talon's cards slide from their dealing place when play starts: a little aside,
// staying on the cloth (further toward the player they would sink into the table's rim).
constexpr float talonplayx = 20, talonplayy = 0;
constexpr int pile(int seat) { return seat + 6; }

// The phases of the step and the sub-states of play.
enum : int {
  phStart = central::kPhaseNewGame,
  phDeal = central::kPhaseDeal,
  phPlay = central::kPhasePlay,
  phOver = central::kPhaseGameOver,
};
enum : int { ssDraw = 0, ssCard = 2, ssAnswer = 3, ssTurn = 4, ssTrick = 6, ssPause = 7 };
// The counter's marks: the exchange about to be written, the deal is over; in the deal the
// talon being laid out and play about to start.
constexpr int cExchange = 77, cStartPlay = 78, cOver = 99;
// The question of the seat on turn and its answers.
constexpr int qTurn = 103;
constexpr int aClose = 104, aExchange = 105;

central::TSchnapsenBlock& block();
central::TGameState& gs();
bool sechsundsechzig();

// --- cards (schnapsen_rules.cpp) ---
int cardpoints(typen::TCard c);
// The lowest rank of the deck: the nine in Sechsundsechzig, the jack in Schnapsen.
int lowestrank();
int decksize();
int handsize();
// Fills the sort table with 500 - 100 x suit + rank.
void buildordertable();
// The deck onto the talon, shuffled.
void builddeck();
// Does the hand allow `c` against the lead under the strict flag.
bool followrule(typen::TCard c, typen::TCard lead, const typen::TSpieler& hand, bool strict);
// The follow rule with the seat on turn's hand.
bool mayfollow(typen::TCard c, typen::TCard lead);
// May the card in the seat on turn's hand be played now.
bool canplaycard(typen::TCard c);
bool canfollow(typen::TCard c, typen::TCard lead);
// The winning seat of lead card `lead` and `second`, played by `secondseat`.
int trickwinnerof(typen::TCard lead, typen::TCard second, int secondseat);
// The seat that wins the two cards on the table, the second played by the seat on turn.
int trickwinner();
int pilepoints(int stack);
// Recomputes each seat's points: true when a seat has 66 or more.
bool updatepoints();
// The first position in the hand whose card passes test 1 (and test 2 as combined), -1 none.
int findcard(const typen::TSpieler& hand, int test1, int value1, int value2, int test2, int combination);
bool hascard(const typen::TSpieler& hand, int test1, int value1, int value2, int test2, int combination);
// The position of the exchange card (trump nine or jack) in the seat's hand, -1 none.
int exchangecardindex(int seat);
// The marriage test of the seat on turn: mode 1 the card under the pointer, 2 the card being
// lifted, 20 the card of the pending move, 100 + i position i of seat 2's hand.
bool marriagecheck(int mode, int suit);
// Whether seat 2's card at this position is a shown marriage card.
bool marriagecardshown(int stack, int position);
// The pile's label: its points with the marriages, or the marriages in brackets.
std::string stacklabel(int stack);
int seatforward(int seat);
int seatback(int seat);

// --- the flow (schnapsen_step.cpp) ---
void newgame(bool newmatch);
void step(central::TGameState& g, const central::TMove* move);
// The table of a loaded game: the talon at its playing place, a closed talon's trump card
// across it.
void restoreview();
// The in-game panel: the seat on turn marked and the trump suit's picture while the deal is played.
void updatepanel();
// What menu 103 offers the seat on turn now.
bool mayexchange();
bool mayclose();

// --- scoring (schnapsen_score.cpp) ---
void readoptions();
int leadingnumber(const std::string& text);
void scoredeal();
bool matchover(const central::TGameResult& r);
void resultlist1(const central::TGameResult& r, std::string& text);
void scoretable(bool over);
void highscoretext(std::string& text);
// The result texts of a finished deal: who won, how many game points, why.
struct TDealScore {
  int winner = 0;
  int gamepoints = 0;
  std::string first, second;
};
TDealScore dealscore();

// --- the record (schnapsen_hooks.cpp, schnapsen_save.cpp, schnapsen_options.cpp) ---
// The block's image in saved games.
void registerblock();
// The option pages of Schnapsen and of Sechsundsechzig.
void optionpage(central::TOptionPage& page);
void optionpage66(central::TOptionPage& page);
// The option dialog's elements of each variant: 0 until the page was built.
struct TOptionElements {
  int32_t dialog = 0;
  int32_t bummerl = 0, points = 0, closing = 0, exchange = 0;
};
TOptionElements& optionelements(bool sechsundsechzig);

}  // namespace schnapsen
