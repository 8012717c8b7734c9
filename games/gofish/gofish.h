#pragma once
// The Go Fish rules: the seat on turn asks another seat for a rank it holds itself; the asked
// seat hands over all its cards of that rank or says "Go Fish", and the asking seat then draws
// from the stock. Four cards of a rank (two with the pairs option) are a book, laid onto the
// seat's book stack. When the cards run out the seat with the most books wins.
//
// Stacks: seats 1..6 the hands, 11 the stock, 12 the cards on their way to the asking seat,
// 15..20 the book stacks of seats 1..6.
#include <string>

#include "core/central.h"
#include "core/gameblock.h"
#include "core/gamehooks.h"
#include "core/gamestate.h"
#include "core/typen.h"
#include "games/gofish/gofish_menu.h"
#include "games/gofish/gofishblock.h"
#include "platform/sys/binio.h"

namespace gofish {

constexpr int stock = 11;
constexpr int handover = 12;
constexpr int bookstack(int seat) { return 14 + seat; }

// The action-menu questions of the game: ask a seat, say "Go Fish", hand over, draw; the
// menu turns 120 and 121 into 123 and 124 for the local player.
enum : int { qAsk = 118, qGoFish = 119, qGive = 120, qDraw = 121, qGiveMany = 123, qDrawOnly = 124 };
// The states of an ask (sub-phase while the turn step is 8), and the game's end.
enum : int {
  ssAnswer = 10, ssHandOver = 11, ssDrawn = 12, ssTake = 13, ssSayBook = 14, ssLayBook = 15, ssFindBook = 16,
  ssTurnEnd = 17, ssOver = 99,
};
// The turn steps.
enum : int { tsStart = 2, tsMove = 3, tsMenu = 4, tsScore = 6, tsScored = 7, tsAsk = 8 };

central::TGofishBlock& block();

// --- seats and ranks (gofish_rules.cpp) ---
int players();
// The seat n places after / before the seat on turn in the direction of play.
int nextplayer(int n);
int prevplayer(int n);
void passturn();
void passturnback();
// Books on the seat's book stack.
int bookcount(int seat);
// The rank's place 1..13 (2 to ace) of a card rank code; 0 for another code.
int fishrank(int rank);
// The card rank code of place 1..13.
int rankcode(int fishrank);
// The cards of rank code `rank` in the seat's hand.
int countrank(int seat, int rank);
// Does any seat but `seat` hold a card?
bool othershold(int seat);
// The first book in the seat's hand (in hand order) into the book record; its rank code, or 0.
int findbook(int seat);
// The sort weights of the hands.
void buildsortweights();
// The game's record, and the traits every record of it has (the core tests' stand-in too).
void registergame();
void recordtraits(central::TGameHooks& hooks);
// "10 Runden" gives 10; text without a leading digit or a blank gives 99999.
int parselimit(const std::string& text);

// --- the game's hooks ---
void newgame(bool newmatch);
void builddeck();
void step(central::TGameState& g, const central::TMove* move);
void restoreview(int flag);
void scoregame();
void resultlist1(const central::TGameResult& r, std::string& text);
void resultlist2(const central::TGameResult& r, std::string& text);
bool matchover(const central::TGameResult& r);
void highscoretext(std::string& text);
// Reads the option dialog into the block (a new match); six players deal at most 8 cards.
void readoptions();
void optionschanged(int element, int flag);
// The block in a saved game's image, and back (false, nothing changed, on a bad field).
void writeblock(sys::ByteWriter& w, const central::TGameState& g);
bool readblock(const sys::ByteReader& r, central::TGameState& g);
// The book stacks' places beside the stock.
void layouttable();

// What the action menu's rows ask of the rules now.
TGofishMenu menuanswers();

}  // namespace gofish
