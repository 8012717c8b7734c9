#pragma once
// The Poker match around the hands: a new match or the next hand, the options a match reads,
// the blind schedule, the seats that drop out with their places, the end of the match, the
// status line and the highscore, the measure of the local player's aggression and the
// computer seats' remarks; and the self-play's table and check.
#include <cstdint>
#include <string>

#include "core/central.h"
#include "core/optionpage.h"
#include "platform/sys/binio.h"

namespace poker {

// The `.newgame` hook: a new match, or the next hand of the match (which marks the broke
// seats out first).
void newgame(bool newmatch);
// The match's options into the play values: the start seat, the seats, the start chips, the
// big blind and the bets of the limit kind (values outside the lists take the last entry's).
void readoptions();
// A tutorial lesson's round, after its new match: every seat not yet acted, seat 4 as the
// next match's first dealer (where the table has it), and the blinds' seats the last two, so
// that seat 1 posts the first small blind and the seat after it the big blind.
void lessonround();
// The option dialog: its elements (built with the values of Standard No Limit), the options
// read from it at a new match (nothing without the dialog or in a network game), written back
// to it, and its refresh on every change (the money lists by the currency, the hand names'
// options, the abbreviation box's caption by the terms).
void optionpage(central::TOptionPage& page);
void readfromdialog();
void writeoptions();
void optionschanged(int element, int flag);
// The limit kind: 1 no limit, 2 pot limit, 3 fixed limit (also the highscore table).
int limitkind();
// The 52 cards on the talon, shuffled.
void dealdeck();

// The big blind of the next hand by the schedule.
int32_t nextblind();
// Every seat in the game whose chips are below the big blind gets the place of this round of
// eliminations (seats out together share it); without keep it also leaves the game.
void eliminatebroke(bool keep);
// The seats in the game, less the seats 2..n that cannot pay the next big blind.
int playablecount();
// The `.matchover` hook: sets the next hand's blinds; true once the match is over.
bool matchover(const central::TGameResult& result);
// The status line: "n Runden gespielt, m max. Punkten erreicht".
void resultlist2(const central::TGameResult& result, std::string& text);
// Enters seat 1's packed score into the highscore table of the limit kind (six seats only).
void highscoretext(std::string& text);
// The highscore line of a packed value: "2. Platz nach 14 Spielen (Profi)"; "-" for none.
std::string highscoreentry(int32_t packed);
// The packed highscore value of a seat's final place (0: the winner), the computer seats'
// strength and the hands of the match (clamped to 0..499, so that it always decodes).
int32_t packhighscore(int place, int strength, int games);

// The lowest strength of the computer seats 2..n (3 at most).
int minaistrength();
// The animations' time factor of the speed option.
double speedfactor();
// Seat 1 is not in the hand (folded, or out of the match), or the test-play flag watches the
// computer seats at the display duration "Minimal": the play then hurries by the speed factor
// (the game's clock, the card and chip flights and the speech texts).
bool playerisout();
// The start chips of the match.
int32_t startchips();

// The end of every hand: the local player's aggression sample into the measure.
void aggression();
// A computer seat's remark by code (1..3 winning, 11..13 losing, 36..38 on a raise); true
// when it was said. Codes 36..38 come once a hand.
bool voicecomment(int code, int seat, int rating);
// The remarks of the winner and of the biggest loser after the pot split; true when one was
// said. A remark: its code, seat and rating (code 0: none).
struct TRemark {
  int code = 0, seat = 0, rating = 0;
};
TRemark winnerremark();
TRemark loserremark();
bool showdowncomment();

// The Poker block in saved games: written, read (false, nothing taken, when a field is out
// of its range) and registered with the state image.
void writeblock(sys::ByteWriter& w, const central::TGameState& g);
bool readblock(const sys::ByteReader& r, central::TGameState& g);
void registerblock();
// After loading: the currency and the hand names' abbreviation of the loaded match become the
// run's options (a match saved without them takes the run's options instead).
void restoreoptions();
// After loading: the match's options, the card values and the table's lines and labels of the
// saved hand.
void restoreview();

// The self-play's table: six computer seats and two, no limit, pot limit and fixed limit in
// turn, one match after the other; and its check of a finished hand (empty when sound).
void selfplaytable();
std::string selfplaycheck(const central::TGameResult& result);
// The self-play's learning pass: on starts an empty case base learning the winners'
// situations (mode 1), off stops the learning and keeps the cases; clear empties the base.
void selfplaylearning(bool on, bool clear);
// The self-play's base as a first start has it: the data folder's "brain.txt" (read once),
// not learning and never written.
void selfplayshipped();

}  // namespace poker
