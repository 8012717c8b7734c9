#pragma once
// The headless network run's match: once the network game has started, the program plays it
// to the end of the match the rules set. The computer plays every local seat (seat 1 by
// auto-play); the moves of the other programs' seats come over the network. For each game the
// program prints one line: the dealt hands and the scores by player number and a checksum of
// the moves, so that the lines of all programs can be compared.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace NetzInterface {
class TNetz;
}

namespace netplay {

// Who plays the program's own seat (seat 1).
enum class TSeatOne {
  computer,  // the computer, by auto-play
  idle,      // its player, who does nothing: the turn timer plays it when it runs out, and
             // ends the result list between games
  random,    // a stand-in that clicks at random through the window's road (shell/randomseat.h),
             // refused clicks included; it presses on at once after each game
};

class TMatch {
 public:
  // Takes over the program's settings for the run (auto-play on seat 1, the core's rules, a
  // clock that runs ahead of the wall clock); given back when it ends. `gameid` the game.
  // `seed` seeds the random stand-in (mixed with the program's own player number, so that
  // the programs of one run click apart).
  TMatch(NetzInterface::TNetz& net, int gameid, TSeatOne seatone = TSeatOne::computer, uint32_t seed = 0);
  ~TMatch();
  TMatch(const TMatch&) = delete;
  TMatch& operator=(const TMatch&) = delete;

  // One frame of the running game: the rules step, the card motions finished at once; at the
  // end of a game its line is printed and the next game begun (with seat 1 left to its player
  // once the result list's time ran out). True when the frame got on (a move taken, a click
  // made, the rules a step further): the next frame need not wait for the network.
  bool frame();
  // The last game of the match has ended (or the network game did).
  bool over() const;
  // The games played to their end.
  int games() const;
  // With the random stand-in: what went wrong on this program (a report of the rules or the
  // network, seat 1 asked with nothing to click), one line each; the match ends at a seat
  // that cannot click.
  const std::vector<std::string>& faults() const;
  // The random stand-in's clicks and the questions it left to the turn timer's road.
  int64_t clicks() const;
  int64_t timeouts() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace netplay
