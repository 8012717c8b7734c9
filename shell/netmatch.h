#pragma once
// The headless network run's match: once the network game has started, the program plays it
// to the end of the match the rules set. The computer plays every local seat (seat 1 by
// auto-play); the moves of the other programs' seats come over the network. For each game the
// program prints one line: the dealt hands and the scores by player number and a checksum of
// the moves, so that the lines of all programs can be compared.
#include <memory>
#include <string>

namespace NetzInterface {
class TNetz;
}

namespace netplay {

class TMatch {
 public:
  // Takes over the program's settings for the run (auto-play on seat 1, the core's rules, a
  // clock that runs ahead of the wall clock); given back when it ends. `gameid` the game.
  // Without `autoplay` seat 1 is left to its player (the turn timer plays it when it runs out,
  // and ends the result list between games).
  TMatch(NetzInterface::TNetz& net, int gameid, bool autoplay = true);
  ~TMatch();
  TMatch(const TMatch&) = delete;
  TMatch& operator=(const TMatch&) = delete;

  // One frame of the running game: the rules step, the card motions finished at once; at the
  // end of a game its line is printed and the next game begun (with seat 1 left to its player
  // once the result list's time ran out).
  void frame();
  // The last game of the match has ended (or the network game did).
  bool over() const;
  // The games played to their end.
  int games() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace netplay
