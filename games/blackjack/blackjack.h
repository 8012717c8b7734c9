#pragma once
// Blackjack and its 32-card variant 17 und 4: two to six seats against the bank, the middle
// seat. The seats bet, the cards come from a shoe of one to three packs, each seat draws
// until it stands or busts, the bank draws by its rule, and every seat is paid or pays the
// bank by the comparison. The money lies in the block's seat records as chip units.
#include <cstdint>
#include <string>

#include "core/central.h"
#include "core/gamestate.h"
#include "core/typen.h"
#include "games/blackjack/blackjackblock.h"
#include "platform/sys/binio.h"

namespace blackjack {

constexpr int shoe = 11;
constexpr int holding = 13;   // cards on their way under the shoe
constexpr int bankstack = 7;
// The questions: the bet, the play (take a card, none, double).
constexpr int qBet = 106;
constexpr int qPlay = 107;
constexpr int mvCard = 75, mvStand = 37, mvDouble = 109;
// The phases and the stages of the play.
constexpr int phStart = central::kPhaseNewGame, phChips = 2, phBets = 10, phDeal = central::kPhaseDeal,
              phPlay = central::kPhasePlay;
constexpr int stNext = 8, stDecide = 4, stWait = 3, stSettle = 6, stAfterDouble = 0;
constexpr int ssOver = 99;
constexpr int32_t unlimited = 2147483647;

central::TBlackjackBlock& block();
// Seats at the table: the option's count.
int players();
// The dealer's seat at a table of n seats: the middle one, n div 2 + 1.
int dealerseat(int n);
// The bank is broke: some seat other than the dealer holds 20,000 chip units or more. Only
// asks; emptying the bank is the match end's business.
bool dealerbroke();
bool smallgame();

// --- points (blackjack_points.cpp) ---
// A card's points: ace 11 (1 when low is asked, never in 17 und 4), pictures 10 in Blackjack,
// jack 2, queen 3, king 4 in 17 und 4.
int cardpoints(typen::TCard c, bool acelow = false);
// The best value of the cards up to 21, else the lowest; two aces alone are 21 in 17 und 4.
int handpoints(const typen::TSpieler& cards);
int seatpoints(int seat);
bool hasblackjack(int seat);
bool istwoaces(int seat);
bool issoftseventeen(int seat);
// Card `i` of the seat lies face up.
bool cardfaceup(int seat, int i);
// The shoe of the block's packs (52 or 32 cards each), shuffled; its size.
int fillshoe();

// --- the match frame (blackjack_match.cpp) ---
int32_t minbet(int choice, bool small);
int32_t maxbet(int choice, bool small);
// The amount as a bet of the seat on turn: at least the minimum, at most the maximum and its
// chips; -1 when that falls below the minimum.
int32_t clampbet(int32_t amount);
bool candouble();
void newgame(bool newmatch);
// A fresh shoe when the new game does not keep the old one (the deal's deck).
void builddeck();
bool matchover(const central::TGameResult& r);
// The seats that cannot pay the minimum share the next place; unless keep, they leave.
void eliminatebroke(bool keep);
int playablecount();
bool isingame(int seat);
int minaistrength();
// The game's result to the controller: each seat's net win, the dealer's their negated sum.
void roundresult();
void resultlist1(const central::TGameResult& r, std::string& text);
void resultlist2(const central::TGameResult& r, std::string& text);
void highscoretext(std::string& text);
std::string pointstext(int seat);
// Places round the table from seat 1 (0 for the shoe and the dealer), and the turn of a
// seat's place in degrees; `wide` the display's aspect ratio above 1.3433.
int seatoffset(int place);
float seatangle(int place, bool wide = false);
// The rest place of a seat (its stack record) on Blackjack's own arc round the dealer, or of
// the shoe (stack 11) behind the table at the dealer's right; the table view's layout hook.
// Other stacks keep their places.
void seatposition(typen::TSpieler& stack, bool wide);
// The shoe's place (seatposition) and the holding stack's right under it: the used cards
// slide under the shoe. The record's own-stacks hook after every table layout.
void shoeplaces(bool wide);
// A seat's name plate: its player's name, and the money before it while the seat plays (the
// bank shows its name alone). refreshplates writes them into the table's plate elements.
std::string platetext(int seat);
void refreshplates();
// The bet panel's amount buttons while seat 1 places its bet: 1 and 3 raise the bet in
// placement by 1 and 10 while it is below the maximum and the seat's chips, 2 and 4 lower it
// as long as it is above the minimum.
bool betbutton(int button);
void betclick(int button);

// --- the chips on the table (blackjack_chips.cpp) ---
// The seats' money lies in their records; the chip stacks show it: each seat's chips, its
// bet area (stack 8 + seat) and the bank (stack 7).
constexpr int betstack(int seat) { return 8 + seat; }
// A new match empties the stacks and gives the bank its stock; every game lays them out.
void chipsnewgame(bool newmatch);
// The chips of `amount` go from one stack to another (nothing for 0).
void chipmove(int from, int to, int32_t amount);
// The chips' low check, stored for the flights: when a pile needs an exchange with the bank
// it is queued and true returned (the step then waits for it).
bool exchangefirst();
// The broke bank's piles of the five values are emptied when the match ends by it.
void emptybank();

// --- the rules (blackjack_rules.cpp) ---
int nextseat();
int prevseat();
bool allplayersdone();
// The amount a win pays on `bet`: 3 x (bet div 2) for a natural, twice the bet for two
// aces under their rule, else the bet.
int32_t winamount(int seat);
void step(central::TGameState& g, const central::TMove* move);

// --- options (blackjack_options.cpp) ---
void readoptions();
void selfplaytable();
// After a self-played game: empty when it holds, else what is wrong. Every seat but the
// dealer is valued by its net win and its chips moved by it, no bet is left in an area, the
// values sum to 0, the bank and the seats together hold nothing beyond what was handed out,
// and every card of the shoe is still there.
std::string selfplaycheck(const central::TGameResult& r);

// --- the block in saved games (blackjack_save.cpp) ---
void writeblock(sys::ByteWriter& w, const central::TGameState& g);
bool readblock(const sys::ByteReader& r, central::TGameState& g);
void registerblock();
void restoreview(int flag);

}  // namespace blackjack
