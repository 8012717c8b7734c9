#pragma once
// The game side of network play: what the rules of the network games (Skat, Canasta,
// Doppelkopf, Schafkopf) ask of it at the start of every game, and the mapping between the
// network's player numbers and the local seats.
//
// Outside a network game the start of a game builds the deck here, so a local game and a
// network game deal from a talon made the same way.
#include <string>

namespace NetzInterface {
class TNetz;
}

namespace NetGameInterface {

// A network event of the network object `n`: its own part here (event 1, an accepted join:
// the own player information goes out), then the program's handler (central::INet::netevent
// through the object's links).
void onnetevent(NetzInterface::TNetz& n, int code, const std::string& text);

// A game's deck builder: lays the game's deck onto the talon (stack 11) and shuffles it.
using TDeckBuilder = void (*)();
// Sets the deck builder in the record of game id 0..17 (core/gamehooks.h: builddeck; nullptr
// removes it). A game's registration fills the record's slot itself.
void setdeckbuilder(int gameid, TDeckBuilder builder);

// The start of a game (ready: this program is ready for it), as the rules report it to the
// core (central::dealready) and the network object hands it on. Outside a network game it
// builds the running game's deck (builddeck) and nothing else; the hand-over of the game
// state to the other programs of a network game is network play's own.
void sendstate(bool ready);

// Builds the talon of the running game with its deck builder (central::builddeck). A game
// without one is reported and leaves the talon as it is.
void builddeck();

// A network player number 1..8 to the local seat, and back; the same number offline. In a
// network game they rotate by the own player number within the player count: with own number
// 3 and 4 players, players 3, 4, 1, 2 sit at seats 1..4.
int playertoseat(int player);
int seattoplayer(int seat);

// The sub-kind of a move record for a move type: 0..6 give 1..7, 7 gives 0, any other type
// gives `value` unchanged.
int actiontonetcode(int action, int value);
// The move type of a move record's sub-kind: 0 gives 7, 1..7 give 0..6, any other sub-kind
// gives `value` unchanged (central::netcodetoaction with a fallback).
int netcodetoaction(int code, int value);

// --- seats ---------------------------------------------------------------------------------
// The seat lies within 1..players and, in a network game, its player has not dropped out
// (central::isseatactive).
bool isseatactive(int seat);
// In a network game the seat's player has dropped out and the game is under way (the round
// has begun or it is not the first game of the match): the computer plays the seat.
bool isseattakenover(int seat);
// At least one seat within the player count is active, not taken over and held by a
// connected human of another program.
bool anynetplayer();
// The active seats; with `nodropped` in a network game the dropped players are not counted.
int countactiveseats(bool nodropped);

// --- texts ---------------------------------------------------------------------------------
// The title of network boxes: "f_netzwerkspiel", or "f_internetspiel" in an internet game.
std::string nettitle();
// The number before the first blank of an option text; when that is no number, the rest of
// the text after the first blank as a number; 0 otherwise ("4 Spieler" 4, "Ohne" 0).
int leadingnumber(const std::string& text);
// The state text of the running game: game counter, "_", the player on turn, the dealer's
// player where the game names one (its record's statedealer), "_", then the score of each
// player 1..players without separator ("3_21_204-50").
std::string statetext();

}  // namespace NetGameInterface
