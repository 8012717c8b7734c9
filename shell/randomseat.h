#pragma once
// A stand-in for the local player that clicks at random: while seat 1 is asked, each frame it
// clicks one thing the window would let a player click (a hand card the pointer can find, so
// none the rules refuse, a card of a pile the question lets the table pick, a meld, a button
// of the action menu that takes clicks)
// through the road of the window's clicks (tableclicks), whether the rules take it or not.
// It sees the table and the menu as the window shows them: after a hand card was played or a
// button pressed, the table or the menu takes no click until the panel is set up for a
// question again. A seat that is asked and can click nothing is stuck. A question that
// `patience` clicks have not answered is left to the turn timer's road of a network game:
// the seat's time runs out and its random move (or the game's stand-in for it) answers; where
// the game's timer runs on through the meld question (Canasta), the stand-in ends the meld
// question, and a turn of more than `turnpatience` clicks is left to the stand-in to its end.
// A game in which the seat has had its game patience of turns (`gamepatience` unless the
// constructor is given another) is left to the stand-in to its end:
// a seat that never melds can keep a Rommé hand going for ever beside a computer that is down
// to cards it cannot go out with.
#include <cstdint>
#include <string>

namespace randomseat {

class TRandomSeat {
 public:
  explicit TRandomSeat(uint32_t seed, int gameturns = gamepatience);
  static constexpr int patience = 60;
  static constexpr int turnpatience = 600;
  static constexpr int gamepatience = 1000;
  // A new game begins: its turns are counted afresh (as after a frame of a game over).
  void newgame();
  // One frame, before the controller's step: one click at most.
  void frame();
  // Why seat 1 cannot go on (empty while it can).
  const std::string& stuck() const { return stuck_; }
  // The clicks made so far.
  int64_t clicks() const { return clicks_; }
  // The questions left to the turn timer so far.
  int64_t timeouts() const { return timeouts_; }

 private:
  uint32_t below(uint32_t n);
  uint64_t state_;
  uint32_t shown_ = ~0u;   // the question the table and the menu were last set up for
  bool menushown_ = false;  // the action menu shows (no button pressed since)
  uint32_t taken_ = ~0u;    // the rules' move count when this question's clicks began
  int tries_ = 0;           // clicks on the question since
  bool spent_ = false;      // the rest of the turn is left to the stand-in
  bool spentonmeld_ = false;  // ... until the meld question ends (its timer ran out there)
  int turnclicks_ = 0;      // clicks in this turn of the seat
  bool onturn_ = false;     // the seat is on turn (a turn counted at its first question)
  int patiencegame_;        // the seat's turns in a game before the stand-in takes over
  int gameturns_ = 0;       // the seat's turns in this game
  bool gamespent_ = false;  // the rest of the game is left to the stand-in
  int64_t clicks_ = 0, timeouts_ = 0;
  std::string stuck_;
};

}  // namespace randomseat
