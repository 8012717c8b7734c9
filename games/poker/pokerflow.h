#pragma once
// The hand of Texas Hold'em, step by step: the start chips of a match, the dealer button and
// the blinds, the deal of the hole cards, the four betting rounds with the flop, turn and
// river between them, and the showdown with the pot split and the result of the hand. The
// money lies on the chip stacks (stacks 1..6 the seats, 7 the bank, 8 the pot); the block's
// seat records keep the stakes, the labels and the flags of the hand.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "core/central.h"
#include "core/typen.h"
#include "games/poker/pokerblock.h"

namespace poker {

// Phases of the hand, stages of phase 4 and the sub-step of a finished hand.
constexpr int phStart = central::kPhaseNewGame, phChips = 2, phDeal = central::kPhaseDeal,
              phBetting = central::kPhasePlay;
constexpr int stStreet = 8, stNextActor = 4, stMove = 3, stFinished = 6;
constexpr int ssFinished = 99;
// The action menu of a betting turn and the action codes of its moves.
constexpr int qBetting = 98;
constexpr int acCheck = 42, acFold = 43, acCall = 99, acRaise = 100, acAllIn = 101;
// Seat label codes.
enum : uint8_t {
  lcBlind = 0, lcCalled = 1, lcAllIn = 2, lcChecked = 3, lcRaised = 4, lcBet = 5, lcFolded = 7,
  lcHand = 8, lcWins = 9, lcToShow = 10, lcNotActed = 11,
};
// The stacks of the cards: the talon and the board.
constexpr int talonstack = 11, boardstack = 12;

central::TPokerBlock& block();
central::TPokerSeat& seat(int s);
// Seats at the table (the controller's player count).
int players();
// A seat's chips: what its chip stack holds once the queued moves have landed.
int32_t seatchips(int s);

// --- the step (pokerflow.cpp) --------------------------------------------------------------
// One step of the hand; true when the low check only queued a chip exchange.
bool step(central::TGameState& g, const central::TMove* move);
// Appends "," and the text to the hand log; nullptr clears it.
void logline(const std::string* text);
// Drops a marker placeholder at the foot of a seat's marker pile.
void tidymarkers();

// --- the seats (pokerseats.cpp) -----------------------------------------------------------
// The n-th seat after (before) the seat on turn in the direction of play; see pokerseats.cpp.
int nextseat(int n, bool inhand, bool strict);
int prevseat(int n, bool inhand, bool strict);
void tonextseat(int n, bool inhand, bool strict);
void toprevseat(int n, bool inhand, bool strict);
int dealerseat();
bool isinhand(int s);
bool isingame(int s);
int inhandcount();
int ingamecount();
bool othersallin(int s);
int allincount();
int raiserscount(int s);
// strict: no seat that can still bet owes chips or has still to act; not strict: fewer than
// two seats can still bet.
bool bettingover(bool strict);
bool roundcomplete();
// Reports stakes above the stake to match and a minimum raise below 1.
void checkstakes();
// The betting turn: the next actor is set up (stage 4) and its move applied (stage 3).
void nextactor();
void applymove();
// The amount to call of seat s.
int32_t tocall(int s);

// --- the showdown (pokerpot.cpp) -----------------------------------------------------------
// The seven cards of seat s: its hole cards and the board.
typen::THand64 sevencards(int s);
// 1 when the first seven cards are better, 2 when the second are, 0 for equal hands.
int comparehands64(const typen::THand64& a, const typen::THand64& b);
// Among the flagged seats in the hand, the best hands get their winner bytes (winnings 0,
// the used-card bytes set for every seat evaluated).
void findwinners(const std::array<uint8_t, 7>& flags);
void markbesthands();

// The pot split on plain numbers: stakes and statuses of seats 1..n and a comparison of two
// seats' hands (1 the first better, 2 the second, 0 equal). The best hand among the seats
// that still claim (in the hand, with stake left) takes from every contributor at most the
// smallest remaining stake among its winners; equal hands share, a pass's odd chips go to
// its highest-numbered winner; folded seats pay in and never claim. Every chip of the stakes
// is paid out.
struct TPotSplit {
  std::array<int32_t, 7> winnings{};
  std::array<int32_t, 7> pass{};     // the first pass a seat won in, 0 never
  std::array<uint8_t, 7> winner{};
};
TPotSplit splitstakes(int n, const std::array<int32_t, 7>& stakes, const std::array<uint8_t, 7>& status,
                      const std::function<int(int a, int b)>& compare);
// The split of the hand's pot into the seat records; true.
bool splitpot(int mode);
// The result text of the finished hand; learn first teaches the case base.
std::string potresulttext(bool learn);
// The hand's result to the controller.
void handresult();
void resultlist1(const central::TGameResult& r, std::string& text);
// The table view's questions at showdown: seat s shows its hand's name, its hole cards.
bool showdownlabel(int s);
bool showholecards(int s);
// The winnings of seats 1..6 that the pot pays now.
std::array<int32_t, 7> potwinnings();

// --- the display (pokerdisplay.cpp) --------------------------------------------------------
// The pot and stake lines and the seat labels by their codes.
void updatedisplay();
// The phrase a seat says (its speech text, and its recording in the seat's voice).
void say(int s, const std::string& text);
// The rows of the action menu for question `kind` with the hand's answers.
bool menurows(int kind);
// The seats' plates at the table: name, chips and the seat's label in brackets (refreshed
// every frame), and the two lines of the money panel (false before the first hand's lines).
std::string platetext(int s);
void refreshplates();
bool panellines(std::string& pot, std::string& stake);
// Seat 1's raise panel: whether its amount buttons show (setting the seat's means to its
// chips), whether amount button 1..4 (small up, small down, large up, large down) may be
// pressed, its press (the offered raise by the step, clamped), and the amount the answer
// with action code `code` carries (the offered raise for a raise, else 0).
bool raisepanel();
bool raisebutton(int button);
void raiseclick(int button);
int32_t answeramount(int code);

}  // namespace poker
