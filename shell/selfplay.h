#pragma once
// The headless self-play: the program started with
//   --selfplay GAME --games N --seed S [--strength 1..3 | a,b,c,d] [--learn L] [--player random]
// plays N games of one match with four computer seats (a game that seats six plays seats 5
// and 6 at the strengths of seats 1 and 2), no window and no sound, and prints
// one line:
//   selfplay <game> games=<N> deals/s=<speed> checksum=<16 hex digits> scores=<a>,<b>,<c>,<d>
// The checksum folds every accepted move (with the card a card move plays) and every game's
// points; with the scores it is the behaviour signature of the computer players: the same
// seed gives the same signature on every machine and build type (deals/s is the one timing).
// A game whose computer player learns from its hands (Poker's case base) starts every run
// with the memory the program ships (the data folder's, as at a first start); --learn 0 starts
// it empty; --learn L first plays L games of a seed of their own with the players learning
// from an empty memory, and the run then plays with what they learnt.
// A game that stalls, a game whose points do not sum to zero (or that fails the game's own
// check) and an "ACHTUNG!", "FALSCHE KARTE GESPIELT!" or "ConstructError" report are written
// to the error output and make the run fail.
// With --player random seat 1 is no computer player: a stand-in clicks for it at random
// through the road of the window's clicks (shell/randomseat.h), refused clicks included. The
// run then also fails when seat 1 is asked and can click nothing, and it ends with the first
// game that fails; the error output names the seed and the game.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "shell/randomseat.h"

namespace selfplay {

constexpr int shippedmemory = -2;

struct TOptions {
  int gameid = -1;                // resolved from the GAME argument
  std::string gamename;
  int games = 0;                  // 1 or more
  uint32_t seed = 0;
  std::array<int, 5> strength{};  // seats 1..4: 1 "Anfänger", 2 "Normal", 3 "Profi"
  // Games of the learning pass before the run (the game's selfplaylearning); 0 none, the run
  // starts with an empty memory; -1 (not from the command line) keeps the memory as it is;
  // shippedmemory (without --learn) starts with the memory the program ships.
  int learn = shippedmemory;
  bool randomseat = false;        // --player random: seat 1 clicked at random
  // With the random seat: every `reloadevery`th game is saved and loaded again in the middle
  // of a turn of seat 1 and plays on from the loaded copy (0: never). The random streams go
  // on untouched, so a run plays as the same run without the reloads.
  int reloadevery = 10;
  // With the random seat: a game in which seat 1 has had this many turns is left to the
  // stand-in to its end (not from the command line).
  int gamepatience = randomseat::TRandomSeat::gamepatience;
};

struct TResult {
  int games = 0;                  // games finished
  double seconds = 0;             // wall-clock time of the games
  uint64_t checksum = 0;
  std::array<int32_t, 5> scores{};  // seats 1..4 at the end of the match (0: not played)
  int32_t unpaid = 0;             // what the scores sum to: the points of games nobody paid
  std::vector<std::string> problems;  // stalls, unbalanced games, reports
  int64_t clicks = 0;             // the random stand-in's clicks (--player random)
  int64_t timeouts = 0;           // its questions left to the turn timer's random move
  bool ok() const { return problems.empty(); }
};

// Reads the arguments after the program name. False with `error` set when a value is missing
// or out of range (games 1..10,000,000, seed 0..4,294,967,295, strength 1..3, a game the
// program plays, learn 0..10,000,000 for a game whose players learn).
bool parse(const std::vector<std::string>& args, TOptions& out, std::string& error);

// Plays the games in this process. The game's rules and computer player must be registered
// (registergames); the game generators are pinned to the seed for the run and released after.
TResult play(const TOptions& options);

// A run of play, one game at a time: the session (hooks, clock, pinned generators) is taken
// over from construction to destruction, in the world current at construction. Two runs may
// live side by side in two worlds (core/world.h): make a run's world current before each of
// its games and before its result.
class TRun {
 public:
  explicit TRun(const TOptions& options);
  ~TRun();
  TRun(const TRun&) = delete;
  TRun& operator=(const TRun&) = delete;
  // Plays the next game; false once the run is over (all games played, or one stalled).
  bool playgame();
  // The result so far (the scores of the current world's match).
  TResult result() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Registers the games of this edition with the game core (their hooks).
void registergames();

// The summary line (without a line end) and its signature part (everything but deals/s).
std::string line(const TOptions& options, const TResult& result);
std::string signature(const std::string& line);

// The program's switch: -1 when the arguments do not ask for a self-play. Otherwise it runs
// it with a temporary user folder (removed afterwards), prints the line and answers the
// exit code: 0 done, 1 the run failed, 2 bad arguments.
int run(int argc, char** argv);

}  // namespace selfplay
