#pragma once
// The end of a Skat game and its value: the early end after a trick, the Spitzen and the
// multiplier, overbidding, Ramsch, Bock and the doubling, the scoring modes, the queue of
// coming Bock and Ramsch games, and the result lists, the match end and the highscores.
#include <cstdint>
#include <string>

#include "core/central.h"
#include "core/typen.h"

namespace skat {

// The game is over before the seat leads the next trick (all cards played, a lost
// announcement, a trick to a Null declarer or a Jungfrau, a failed Spitze).
bool checkend(int seat);
// Values the game in the result, in place.
void score(central::TGameResult& result);
// The card points of a seat's tricks in Ramsch, with the skat when the last trick's winner
// gets it.
int ramschpoints(int seat);
// The name of the announced game: its type, Hand, the announcement, Spitze.
std::string gamename();

// The result hooks.
void resultlist1(const central::TGameResult& result, std::string& text);
void resultlist2(const central::TGameResult& result, std::string& text);
bool matchover(const central::TGameResult& result);
void highscoretext(std::string& text);

}  // namespace skat

namespace skat_1 {

struct TSpitzen {
  int count = 0;
  bool mit = false;  // counted "mit": the clubs jack is held
};
// The Spitzen of a hand (the declarer's dealt ten cards with the dealt skat) in a game type.
TSpitzen spitzen(const typen::THand& hand, int gametype);
// The multiplier of the running game's record for that hand: Spitzen, Hand and the
// announcement.
int multiplier(const typen::THand& hand);
// The value an overbid game is charged: the smallest multiple of the kept game type's base
// that reaches the bid.
int32_t overbidvalue(int32_t bid);
// The Bock and Ramsch triggers of the game just scored: queues the games they add and gives
// the reasons (empty: none).
std::string bocktriggers();
// Queues the Bock and Ramsch games one trigger adds, writing the reason to `text`.
void addspecial(const std::string& reason, int trigger, std::string& text);
// How many special games one trigger adds.
int specialcount();
// A trigger's rule holds: offline always, in a network game when the trigger is the value
// chosen in the rule row (6 the Bock row, 7 the Ramsch row).
bool netrule(int slot, int trigger);
// The game is neither Ramsch nor Null.
bool isnormalgame();
// The declarer's dealt hand with the dealt skat: what it played, what it still holds, the
// skat.
typen::THand declarercards();

}  // namespace skat_1
