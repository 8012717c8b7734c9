#pragma once
// The rules of Schwimmen: 32 cards, three to a hand and three open in the middle; in turn each
// seat swaps one card or all three with the middle, passes or knocks. A hand is worth the
// best sum of card values in one suit; 31 ends the game at once. After a knock every other
// seat has one more turn; the worst hands lose a point (or the best win one).
#include <string>

#include "core/central.h"
#include "core/gameblock.h"
#include "core/optionpage.h"
#include "core/typen.h"
#include "games/schwimmen/schwimmenblock.h"
#include "platform/sys/binio.h"

namespace schwimmen {

// The stacks: the talon, the middle, the heap of used middle cards, the stack the middle's
// cards wait on while a seat swaps all three.
constexpr int talon = 11;
constexpr int middle = 12;
constexpr int heap = 15;
constexpr int holding = 16;
constexpr int decksize = 32;

// The phases of the step.
enum : int { phNew = central::kPhaseNewGame, phDeal = central::kPhaseDeal, phChoice = 3, phPlay = central::kPhasePlay };
// The sub-steps of play.
enum : int {
  ssTurn = 0, ssAction = 1, ssAskMiddle = 2, ssTakeMiddle = 3, ssSwapAll = 4, ssSwapAll2 = 5, ssSwapAll3 = 6,
  ssEndTurn = 10, ssRenew = 11, ssRenew2 = 12, ssRenew3 = 13, ssRenew4 = 14, ssKnack = 20, ssReveal = 30,
  ssOver = 31
};
// The questions (menus) and the answers.
enum : int { qDealer = 69, qTurn = 70, qMiddle = 75, qTurnAll = 76 };
enum : int { aKeep = 0, aNewCards = 69, aKnock = 71, aPass = 72, aSwapAll = 77 };

// Hand values are in tenths: 305 is "30,5", 310 is 31.
constexpr int knack = 310;

inline central::TSchwimmenBlock& block() { return central::gameblock<central::TSchwimmenBlock>(central::cg().gs); }
inline int players() { return central::cg().players; }

// --- cards and values (schwimmen_rules.cpp) ---
int cardvalue(typen::TCard c);
// The value of three cards (any number, in fact) in tenths, with or without three of a kind.
int handvalue(const typen::THand& h, bool threeofakind);
int handvalue(const typen::THand& h);  // by the running match's option
int stackvalue(int stack);
// "30,5" for 305, else the whole points: "31", "17".
std::string valuetext(int value);
typen::THand stackhand(int stack);
void builddeck();
void buildweights();
// The seat n places after (before) seat `seat`.
int nextseat(int seat);
int prevseat(int seat);
// The first number of a limit's list text ("10 Runden": 10); 99999 when it begins otherwise.
int32_t parselimit(const std::string& text);
void readoptions();
void newgame(bool newmatch);

// --- the step (schwimmen_step.cpp) ---
void step(central::TGameState& g, const central::TMove* move);
bool showhandopen(int seat);

// --- the status panel (schwimmen_panel.cpp) ---
// What the panel shows while a game is played: the knock mark, else the passes in a row (at
// most eight), and the seat on turn (0: none, nothing shows).
struct TPanelMarks {
  bool knocked = false;
  int passes = 0, seat = 0;
};
TPanelMarks panelmarks();
void updatepanel();

// --- the end of a game and the match (schwimmen_score.cpp) ---
central::TGameResult gameresult();
void scoreround();
bool matchover(const central::TGameResult& r);
void resultlist1(const central::TGameResult& r, std::string& text);
void resultlist2(const central::TGameResult& r, std::string& text);
void highscoretext(std::string& text);
void restoreview(int flag);
void optionschanged(int element, int flag);

// --- the option page (schwimmen_optionpage.cpp) ---
// The element ids of the option page, the current world's.
struct TOptionElements {
  int32_t dialog = 0, dealer = 0, scoring = 0, gamesbox = 0, games = 0, pointsbox = 0, points = 0;
  int32_t threeofakind = 0, swapall = 0, seats = 0;
};
TOptionElements& optionelements();
void optionpage(central::TOptionPage& page);
// The first dealer kept among the seats on the page after element `element` changed.
void pageoptionschanged(int element, int backwards);
// The page's rows into the options; false without the page (the block's options stand).
bool readpageoptions(central::TSchwimmenOptions& o);
// A computer seat's voice: kind 1 after its swap with its new value, kind 2 the others on a
// knock by `seat`.
void comment(int kind, int seat, int value);

// --- saved games (schwimmen_save.cpp) ---
// The block's image in a saved game, and reading it back: false, with `g` unchanged, when a
// value is out of its range.
void writeblock(sys::ByteWriter& w, const central::TGameState& g);
bool readblock(const sys::ByteReader& r, central::TGameState& g);
void registerblock();

}  // namespace schwimmen
