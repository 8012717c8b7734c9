#pragma once
// The texts the programs of a network game send besides single moves: the card set of a
// move, the talon's stack, the rule text of an offered or running game (rule rows, seat
// layout, game name) and its one-line description, and the game's own rule text that travels
// beside it. Every reader checks what arrives and refuses it with a reason, never by
// throwing; a refused text changes nothing.
//
// The option rows come from the running game's record (core/gamehooks.h: netrows); row 2, the
// time limit, is every game's.
#include <string>

#include "core/netrules.h"
#include "core/typen.h"

namespace NetzInterface {
class TNetz;
}

namespace NetGameInterface {

// --- card sets and stacks --------------------------------------------------------------------
// A card set: the count in three digits, then per card the code rank + 15 x suit and the low
// 8 bits of its tag. Cards past 166 are not written.
std::string handtotext(const typen::THand& hand);
// False with `why` when the count is no three digits, exceeds 166 or the characters present,
// or a card code is no rank 1..14 of suit 1..4; `out` is then empty.
bool texttohand(const std::string& text, typen::THand& out, std::string& why);
// A stack: the count in three digits, then one code a card.
std::string stacktotext(const typen::TSpieler& stack);
std::string stacktotext(int stack);
// Takes a stack text: the count and the rank and suit of slots 1..count; the rest of each slot
// stays. False with `why` (the stack unchanged) as texttohand refuses a card set.
bool texttostack(typen::TSpieler& stack, const std::string& text, std::string& why);
bool texttostack(int stack, const std::string& text, std::string& why);

// --- the option table ------------------------------------------------------------------------
// Row 1..9 of the running game: value index -1 the number of values as text, 0 the title,
// 1..n the values; anything else "0" or "".
std::string optiontext(int row, int index);
int optioncount(int row);
// The index a row starts at when the dialog is built from scratch (0 for a row without
// values).
int initialoption(int row);
// Every row at its starting value (index 0 unused).
void initialrows(std::array<int32_t, 10>& rows);
// `n` equals the player count chosen in row 1 (a row 1 at 0 counts as 1).
bool matchesplayercount(NetzInterface::TNetz& net, int n);
// The slots of computers, clients and the host.
int countseatedslots(NetzInterface::TNetz& net);

// --- the rule text ---------------------------------------------------------------------------
// Builds the rule text from the network object's rows, slots and game name and reads it into
// its rule record.
std::string rulestext(NetzInterface::TNetz& net);
// Reads a rule text of the running game: nine row digits within their rows, eight slot
// triples (kind 0..6, strength 0..3, mark 0..1), the game name (at most 32 characters).
// False with `why` when it is none; `out` is then untouched.
bool parserulestext(const std::string& text, central::tUniRegelStruktur& out, std::string& why);
// Takes the host's rule text (sender: the player who sent it) and, when it brings one, the
// game's own rule text: the rows, the slot states and marks, the game name. Once the game has
// started the rows and the game's rules stay as they were (a difference is logged). False,
// with the text logged as refused and nothing changed, when the rule text is none.
bool applyrulestext(NetzInterface::TNetz& net, const std::string& text, int sender, const std::string& gamerules);
// The line of the list of offered games: name (cut to 18 characters and ".." past 20),
// seated/maximum players, time limit and match length. "" when the text is none.
std::string gamedescription(const std::string& text);

// --- the game's own rule text ----------------------------------------------------------------
// The running game's rule text beside the rows ("" when the game has none).
std::string gamerulestext();
// Takes one into the running game's block; false with `why` when the game refuses it.
bool applygamerules(const std::string& text, std::string& why);

}  // namespace NetGameInterface
