#pragma once
// The rules of Mau Mau: the deck, the card roles, the legality of a card, the turn machine,
// the end of a game and its points, the options and the result texts, and the computer
// player.
#include <array>
#include <cstdint>
#include <string>

#include "core/central.h"
#include "core/typen.h"
#include "games/maumau/maumau_hooks.h"
#include "games/maumau/maumaublock.h"

namespace maumau {

using central::TMaumauBlock;
using typen::TCard;

// The stacks: the seats' hands 1..6, the stock, the discard pile, the pile's top while the
// stock is rebuilt, and the mirror of the card played last.
constexpr int stock = 11, pile = 12, asidepile = 13, lastplayed = 14;
// The roles of the special cards.
enum : int { roleDraw = 31, roleSkip = 32, roleWish = 33, roleReverse = 34, roleAgain = 35 };
// The menu answers besides the roles' menus and the suits 1..4.
enum : int { ansContinue = 37, ansPass = 43, ansAnnounce = 56 };
// The sub-phases of play: a forgotten announcement is paid; the game is over.
constexpr int spForgotten = 98, spOver = 99;

TMaumauBlock& block();
int players();
// The cards a stack holds (0 for a stack the game does not use), and the pile's top card.
int cardcount(int stack);
TCard piletop();

// --- cards and legality (maumau_rules.cpp) ---
int cardrole(TCard c);
int cardpoints(TCard c);
int handpoints(int stack);
// Steps 1..3 of the legality: rank, suit (the wish on a wish card) and the wish card.
bool matches(TCard a, TCard b);
// May card a go on card b now: with the flags of the turn start (snapshot) or the live ones.
bool canfollow(TCard a, TCard b, bool snapshot);
bool canplaycard(int slot);
// The active seat's playable cards, each tagged with its hand slot.
typen::THand playablecards();
// The active seat holds one card it has not announced (with the announcement rule on).
bool mustpaymau();
int nextseat(int n);
int prevseat(int n);
void passturn();
void passturnback();
bool showhandopen(int seat);
// The stock is ready for n cards; otherwise it is being rebuilt from the pile.
bool refillstock(int n);
void builddeck();
// The size of a pack of one or two sets: each set has 7 to ace in four suits, the pack
// once more 2 to 6, so 52 or 84 cards. The option page names the packs by it.
int packsize(int sets);
// The deck's size by the options.
int decksize();

// --- the turn machine (maumau_step.cpp) ---
void newgame(bool newmatch);
void step(central::TGameState& g, const central::TMove* move);
// The action menu's bookkeeping of a question and its rows.
void menunote(int kind);
bool menurows(int kind);
// Whether the cards are all in one place and the points follow the rules; the problem found.
bool checkgame(const central::TGameResult& r, std::string& problem);

// --- the status panel (maumau_status.cpp) ---
// What the panel shows: the pending penalty's marks (draw 31 or skip 32, at most eight), else
// the suit to follow; the direction of play (1 rising seats, 2 falling) and the seat on turn
// (0: no game runs, nothing shows).
struct TStatusMarks {
  int penalties = 0, kind = 0, suit = 0, direction = 0, seat = 0;
};
// Clears a wish that no wish card on the pile stands for any more.
TStatusMarks statusmarks();
void drawstatus();

// --- options, sort order and results (maumau_options.cpp) ---
int listtorank(int position);
int parselimit(const std::string& text);
// Keeps the five role rows' positions (1..13, 13 none) apart after row `changed` (0..4)
// changed, stepping that row on in the direction of the change.
void uniqueroles(std::array<int, 5>& positions, int changed, bool backwards);
// The dealer row's index (1 random, k: seat k-1) moved within the player count.
int fitdealer(int index, int playercount, bool backwards);
void buildsortweights();
void setsortorder(bool byrank);
void resultlist1(const central::TGameResult& r, std::string& text);
bool matchover(const central::TGameResult& r);
void resultlist2(const central::TGameResult& r, std::string& text);
void highscoretext(std::string& text);
// The options of the self-play: every role and option in turn by the game count.
void selfplayoptions(int game);

// --- the option page (maumau_optionpage.cpp) ---
// The element ids of the option page, the current world's. The role rows in the block's
// order: draw, skip, wish, reverse, play again.
struct TOptionElements {
  int32_t dialog = 0, dealer = 0, sets = 0, handsize = 0, scoring = 0;
  int32_t gamesbox = 0, games = 0, pointsbox = 0, points = 0;
  std::array<int32_t, 5> roles{};
  int32_t drawslabel = 0, drawsstack = 0, skipslabel = 0, skipsstack = 0;
  int32_t wildonwild = 0, sortby = 0, rebuild = 0, announce = 0, seats = 0;
  int32_t wishcard = 0;  // the rules page's line that names the fixed wish card
};
TOptionElements& optionelements();
void optionpage(central::TOptionPage& page);
// Keeps the page's rows consistent after element `element` changed (0: the dialog opens).
void optionschanged(int element, int backwards);
// A sort button of the table: the hand sorts at once, and the page's sort row follows.
void sortbutton(bool byrank);
// The page's rows into the block at a new match (nothing without the page).
void readoptions();

// --- the computer player (maumauki.cpp) ---
namespace ki {
bool follows(TCard a, TCard b);
int countfollowers(int group, int candidate, bool total);
int suitcount(int suit);
int bestsuit();
// The scores of the playable candidates in hand order.
struct TScored {
  typen::THand cards;  // tagged with their hand slots
  std::array<double, 50> score{};
};
TScored scorecandidates();
}  // namespace ki
void aiturn();

}  // namespace maumau
