#pragma once
// The Jass rules: the 36-card pack, the modes and their card orders, the follow rule, the
// tricks played towards lower seat numbers, the choice of the mode with pushing, the Weis and
// Stöck, the crediting of points after every trick, the round's result and the options. Four
// seats, seats 1 and 3 against 2 and 4; seat 1 is the local player.
#include <string>

#include "core/central.h"
#include "core/gameblock.h"
#include "core/gamestate.h"
#include "core/gtool.h"
#include "core/typen.h"
#include "games/jass/jassblock.h"

namespace jass {

using typen::TCard;
using typen::THand;
using TTable = gtool::TValueTab;

constexpr int seats = 4;
constexpr int handsize = 9;
constexpr int talon = 11;
constexpr int tablepile = 12;
// The last trick shown beside the table.
constexpr int laststack = 17;
constexpr int trickpile(int seat) { return seat + 6; }

// The phases of the step and the questions.
enum : int {
  phStart = central::kPhaseNewGame,
  phDeal = central::kPhaseDeal,
  phPlay = central::kPhasePlay,
  phOver = central::kPhaseGameOver,
  phChoice = central::kPhaseChoice,
};
enum : int {
  qChoose = 110,      // the first player chooses the mode (pushing offered)
  qChooseAfter = 111, // the partner chooses after a push
  qSlalom = 112,      // Slalom Obenabe or Slalom Undenufe
  qWeis = 113,        // first trick: a Weis may be declared, or a card played
  qShow = 114,        // the Weis winner shows further Weis
  qNoWeis = 115,      // first trick with an empty Weis menu
  qCard = 47,         // a card
};
// The answer codes of the mode questions.
enum : int { mObenabe = 15, mUndenufe = 16, mSlalom = 17, mSlalomObenabe = 18, mSlalomUndenufe = 19, cPush = 72 };

// What the round waits for next (block's stage).
enum TStage : int {
  stChoose = 1,     // the mode is asked
  stTurn = 4,       // a seat's turn starts
  stAnswer = 3,     // the seat's answer is due
  stArrived = 8,    // the played card lies on the table
  stComplete = 6,   // four cards lie on the table
  stCollect = 5,    // the trick goes to its winner
  stWeis = 77,      // the Weis are compared and shown
  stRoundOver = 99, // the round is scored
  stIdle = 100,
};

central::TJassBlock& block();
central::TGameState& gs();

// --- the cards (jass_rules.cpp) ----------------------------------------------------------
// The pack in the order it is built: rank codes 1..8 and 13, each in the suits 1..4.
THand deckcards();
// Fills a card-value table: the Obenabe or Undenufe order, each suit 100 apart, the trump
// bonus for the suit `mode` in the Obenabe order unless notrump.
void buildordertable(TTable& t, bool undenufe, bool notrump, int mode);
// The table for the mode after `completed` tricks (Slalom turns the order trick by trick).
void buildorder(TTable& t, int mode, int completed);
// Does the mode play in the Undenufe order in this trick?
bool undenufenow(int mode, int completed);
bool istrump(TCard c, int mode);
int cardpoints(TCard c, int mode);
int handpoints(const THand& h, int mode);
// May card c of hand go onto the trick, by the order t?
bool followrule(TCard c, const THand& hand, const THand& trick, int mode, const TTable& t);
// The cards of hand (each tagged with its place) that may go onto the trick; every card
// when leading or when none passes the rule.
THand legalset(const THand& hand, const THand& trick, int mode, const TTable& t);
// The card now winning the trick (its tag the seat); no card for an empty trick.
TCard trickwinner(const THand& trick, int mode, const TTable& t);
// The card c played onto the trick by seat would win it.
bool wouldwin(const THand& trick, TCard c, int seat, int mode, const TTable& t);
// The mode's name ("Obenabe", a suit's name, ...); empty for none.
std::string modename(int mode);

// --- the Weis (jass_weis.cpp) ------------------------------------------------------------
// The cards of a Weis worth `value` (20, 50, 100, 150, 200) in the hand; empty when none.
THand findweis(const THand& hand, int value, int mode);
// The name of a Weis at a tie-break level (1..5, 55); `place` is the seat's place in the
// order of announcement (level 4).
std::string weisname(const THand& weis, int level, int place);
// The tie-break value of a Weis at a level; `place` as above, `random` the level-5 draw.
int weisrank(const THand& weis, int level, int mode, const TTable& t, int place, int random);

// --- the round (jass_step.cpp) -----------------------------------------------------------
int seatbefore(int seat, int n);
int seatafter(int seat, int n);
int partner(int seat);
int team(int seat);
void newgame(bool newmatch);
void builddeck();
void step(central::TGameState& g, const central::TMove* move);
bool canplaycard(TCard c);
bool canfollow(TCard a, TCard b);
void restoreview();
// The in-game panel: the seat on turn marked, the trump suit's picture and both teams' points
// while a round is played.
void updatepanel();
// The seat's hand, each card tagged with its place.
THand handof(int seat);
// The legal cards of a seat for the open trick, by its own hand.
THand legalcardsof(int seat);
// The mode is chosen: stored (17 becomes 18), table 0 filled, seat 1's hand sorted.
void settrump(int mode);
// The seat declares a Weis of the value in the first trick.
void declareweis(int seat, int value);
// Fills the Weis menu of the seat; `showing` while the winner shows further Weis.
void buildweismenu(int seat);
// The Stöck test of a card the seat is about to play.
void stoecktest(int seat, TCard c);
// The Weis contest and showing, one step.
void weisstep();
// The points of a completed trick are credited.
void credit();

// --- the score (jass_score.cpp) ----------------------------------------------------------
int roundpoints(int seat, bool creditedonly);
int matchpoints(int team);
bool targetreached();
void addpointsource(int team, int word);
std::string scorepaneltext();
std::string stacklabel(int stack);
void scoreround();
bool matchover();
void resultlist2(std::string& text);
void highscoretext(std::string& text);
void scoretable(bool over);
int leadingnumber(const std::string& text);
void readoptions();
void optionschanged();

}  // namespace jass
