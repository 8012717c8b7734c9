#pragma once
// The headless network run: the program started with
//   --netplay host [ADDRESS] [--port P] [--name N] [--peers K] [--seconds S]
//   --netplay join ADDRESS [--port P] [--name N] [--peers K] [--seconds S]
//   --netplay search ADDRESS ... (see below)
// and, to start a game of the network games, with
//   --game GAME (the word of the start-up table; host and clients alike)
//   --rules DIGITS (host: the value index of option rows 1..9, nine digits)
//   --seats KINDS (host: slots 1.. as host,client,computer,open,closed; the rest closed)
// runs the network object without a window: it hosts (listening on ADDRESS, every address
// when none is given; "Port: P" is printed once it listens, with the port it got for port 0)
// or joins the host at ADDRESS. With --peers K it sends one chat line once it knows K players
// and ends when it has K chat lines (the host once its clients have gone as well); without,
// it ends after S seconds (30 when not given). At the end it prints the players it knows
// ("Spieler N: name") and the chat lines it got ("Chat: name: text").
// With --game the host starts the game once every client slot is taken and the clients
// start on its game-start notice; before the first deal each program prints its own player
// number, the rule rows, the game's options as set up and its seats, "Sitz S: Spieler P:
// name" (seat 1 is its own), then plays the match the rules set: the computer plays every
// local seat (seat 1 by auto-play), and after each game the program prints "Spiel N: Karten
// P=hand ... Punkte P=score ... Zuege=checksum" by player number (netplay/netmatch.h). It ends
// with the match (the host once its clients have gone too), printing "Ausgestiegen: Spieler
// P" for each player whose seat the computer took over.
// --idle leaves the own seat to its player, who does nothing: with a time limit its turn time
// runs out and a random move plays it; after a game its result list stays until that time
// runs out, then it is ready for the next game. --shorttimers makes the time limits of 5, 10 and 15
// seconds last a fraction of a second (for tests).
// --player random has a stand-in click the own seat at random through the road of the
// window's clicks (shell/randomseat.h), refused clicks included, and press on after each game.
// Every report of the program is then a fault, printed at once as "Fehler: Spiel N: text"; a
// seat that is asked and can click nothing ends the match. At the end it prints "Klicks: C
// Zeitablauf: T" (the stand-in's clicks and the questions it left to the turn timer's road).
// --seed S pins the game's random generators to S (the host's talon, every random move) and
// seeds the stand-in with S and the own player number: a run follows from its seeds.
// A host answers searches for its game on the UDP port --udpport H (1234 when not given; 0
// any free one) while its players gather, and prints "UDP-Port: H" with the port it got (0
// when it could not listen); lines of the network log about that port go to the error
// output ("Netz: UDP ...").
//   --netplay search ADDRESS [--game GAME] [--udpport H] [--searchport S] [--port P]
//                    [--scanhosts HOSTS]
// searches once for offered games of GAME (schafkopf when not given) as "Verbinden" with an
// empty address does: a UDP query to ADDRESS on port H from port S (1235 when not given; 0
// any free one) or, when that UDP socket fails, the TCP scan of HOSTS (ADDRESS when not
// given) on the game port P. It prints "Gefunden: ADDRESS DESCRIPTION" for each game found,
// then "Suche per UDP: N Spiele" or "Suche per TCP: N Spiele", and the network log's lines
// to the error output; exit code 0 when it found a game, 1 when not.
// With --relay ROOM the game is an internet game over a relay server listening at ADDRESS on
// the game port --port: "host" offers a new game in room ROOM (session value A -1, the relay
// numbers its games from 1), "join" joins the relay's game --relaygame G (1 when not given) in
// that room. The relay numbers the players; the lowest connected one acts as host (the
// offering program, with --rules and --seats), and a lost connection to the relay ends the
// session on every program with the network message of a lost game server.
// Exit code: 0 done, 1 the time ran out, the connection failed or the stand-in met a fault,
// 2 bad arguments.
#include <cstdint>
#include <string>
#include <vector>

namespace netplay {

struct TOptions {
  bool host = false;
  std::string address;
  int port = 1234;
  std::string name;
  int peers = 0;
  int seconds = 30;
  std::string game;                 // "" plays no game
  std::string rules;                // nine digits, "" the starting values
  std::vector<std::string> seats;   // the host's slots from slot 1
  bool idle = false;                // the own seat is not the computer's: its turn time plays it
  bool shorttimers = false;         // turn times of a fraction of a second (the timer's test switch)
  bool randomseat = false;          // --player random: the own seat clicked at random
  bool seeded = false;              // --seed given
  uint32_t seed = 0;
  bool search = false;              // a search for offered games instead of a game
  int udpport = 1234;               // the hosts' UDP port of searches
  int searchport = 1235;            // the searcher's UDP port
  std::string scanhosts;            // the hosts a TCP scan tries ("" the address)
  bool relay = false;               // an internet game over a relay server
  int room = 0;                     // its room (session value B)
  int relaygame = 1;                // the relay's game a join asks for (session value A)
};

// Reads the arguments after "--netplay". False with `error` on a missing or bad value.
bool parse(const std::vector<std::string>& args, TOptions& out, std::string& error);

// The program's switch: -1 when the arguments do not ask for it, else the exit code.
int run(int argc, char** argv);

}  // namespace netplay
