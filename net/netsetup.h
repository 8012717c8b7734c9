#pragma once
// Setting up a network game: creating, starting and leaving it, turning its rules and peer
// slots into the options and seats of the chosen game, and what happens when players drop
// out or this program is sent away. Everything works on one network object; the game is the
// game object's running game (its record gives the option rows and the option block).
#include <string>

#include "net/netmsg.h"

namespace NetzInterface {
class TNetz;
}

namespace NetGameInterface {

// Creates a network game under `name` (the game's name, at most 32 characters) with the rows
// at their starting values and every other slot open: on the local network it hosts as player
// 1 (false, with message 38 shown, when the server cannot listen); over a relay server
// (`relayserver`) it connects to the relay at `relayhost`, `relayport` as the offer of a new
// game, session value A -1 (false, with message 27 shown, when it cannot connect).
bool joingame(NetzInterface::TNetz& net, const std::string& name);
// Starts the network game: the rules are fixed, rules and seats applied (setupnetgame), the
// game counter cleared and the game begun. On the acting host the rule text and the game's
// own rules go out first, then the game-start notice.
void startnetgame(NetzInterface::TNetz& net);
// Applies the rule record and the slots: the time limit, the game's option block (its record's
// applynetrules), the player count (the slots in front of the first closed one), each seat's
// kind, computer names "Computer n" in slot order with their strengths, and display names.
void setupnetgame(NetzInterface::TNetz& net);
// Ends the lobby connection (kind 1 close, 2 one step back, 3 close for the game's start):
// the start countdown is disarmed; this build has no lobby client.
void leavelobby(NetzInterface::TNetz& net, int kind);
// The pace of a relay game in a refresh record: the card speed class, the display-duration
// class and the deal mode of the display options, and the round's phase. `applyhostpace`
// takes the classes and the mode a record sets (bytesB[0]) where they are in range, and with
// bytesA[7] = 1 the speeds and pauses derived from them.
void putpace(NetzInterface::tNetMsg& m);
void applyhostpace(const NetzInterface::tNetMsg& m);
// The computer plays the seat of player `p`, who dropped out: the slot becomes dropped (its
// seat's name plate then carries the drop mark), the seat a computer seat with the slot's
// strength. Nothing for the own seat or a number outside 1..8. Returns 1.
int takeoverseat(NetzInterface::TNetz& net, int p);
// The own connection broke: every other human's slot becomes dropped.
void dropallpeers(NetzInterface::TNetz& net);
// The kick notice: once only (the banned flag); while players gather the program leaves the
// game, in a running game (`endgame`) the client connection closes and the game ends
// (event 7); then message 39 asks whether to read the terms.
void onkicked(NetzInterface::TNetz& net, const std::string& text, bool endgame);
// A notice that ends the network game: while players gather the text is shown and the game
// left; in a running internet game the text is shown and, with `endgame`, the game ends.
void noticeandleave(NetzInterface::TNetz& net, const std::string& text, bool endgame);
// Fills the result list again in a network game (a seat was taken over by the computer).
void refreshscoretable(NetzInterface::TNetz& net);
// The own voice at random from voice group `group` (1: voices 1..3, else 4..6; 1..2 and
// 4..5 in a game whose players have two voices each).
void chooseownvoice(NetzInterface::TNetz& net, int group);
// In a network game: sorts the hand of the seat on turn by card value, on its stack too
// unless `keep`. Always false.
bool sortturnhand(bool keep);
// A card move as it travels: the hand's stack (a seat 1..players) as its player number, the
// card's slot as its place in that hand sorted by card value (the receiving programs sort the
// hand on turn before they take it, so the place names the same card everywhere). Stack 0
// (the hand of the seat on turn) stays 0. Values that name no card of a seat's hand are left
// as they are.
void cardtowire(int& stack, int& slot);
// The player number of a card move's stack back to the local seat.
void cardfromwire(int& stack);

}  // namespace NetGameInterface
