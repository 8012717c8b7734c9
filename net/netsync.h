#pragma once
// The start of every game of a network match: each program announces that it is ready and
// where it stands (its state text) and waits at a barrier; the acting host waits until every
// seat is ready for the same game, shuffles the talon and sends it before its own ready
// record, the others take that talon, so every program deals the same cards. From the second
// game on the host compares the state texts and reports programs that are out of step.
#include <string>

#include "net/netmsg.h"

namespace typen {
struct TSpieler;
}

namespace NetzInterface {
class TNetz;
}

namespace NetGameInterface {

// The network side of a game's start (`ready`: this program is ready for it): state text,
// barrier, state comparison. Outside a network game the talon is built here and nothing else.
void sendstate(NetzInterface::TNetz& n, bool ready);
// The barrier: runs the network (never the rules) until every seat is ready for the same game
// (a seat whose player the host closed for silence no longer counts) or the network game
// ends. Then the acting host shuffles and sends the talon and its ready record.
void transfersync(NetzInterface::TNetz& n);
// A received state record from player `sender` (the socket's player on the host). A sender
// outside 1..8 is refused.
void onstatus(NetzInterface::TNetz& n, const NetzInterface::tNetMsg& m);
// Every seat in step for the next game; on the acting host outside a waiting phase this also
// completes the barrier. Peers ready for another game are logged as an "Überschneidung".
bool checkseatsync(NetzInterface::TNetz& n);
// Every peer's sync value unknown (-1).
void resetsyncvalues(NetzInterface::TNetz& n);
// On the host from the second game on: the clients whose state text differs from its own are
// reported (message 30, the block notice to all). Returns how many differ.
int comparestates(NetzInterface::TNetz& n);
// The talon text of the acting host: taken when the barrier runs and it is a reordering of
// the game's own deck; otherwise refused and reported like a mismatch. True when taken.
bool taketalon(NetzInterface::TNetz& n, const std::string& text);
// A talon refused (`why`: from whom or what was wrong with it): counted, logged and reported
// like a mismatch of the state texts (message 30); the game keeps its own talon.
void refusetalon(NetzInterface::TNetz& n, const std::string& why);
// The cards of `a` and `b` are the same, counted with their multiplicity.
bool samecards(const typen::TSpieler& a, const typen::TSpieler& b);
// Seat 1 is played by the computer on this program (taken over, or the auto-play switch).
bool seat1takenover();

}  // namespace NetGameInterface
