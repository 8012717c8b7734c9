#pragma once
// What the Canasta option dialog shows of the rows that depend on each other, so that the
// rules that keep them consistent need no dialog.

namespace canasta {

// The rows: which one changed.
enum class TOptionRow { none, dealer, seats, packs, team };

struct TOptionState {
  int players = 4;
  int firstdealer = 1;  // 1 random, 2..7 seat 1..6
  int packs = 2;        // 1..3
  bool team = false;
  bool teamenabled = false;
  bool running = false;  // a game runs: the team setting stays
  bool wildbonusfixed = false;
};

// Makes the rows consistent after `changed` changed; `down` moves a dealer beyond the player
// count down the list instead of up.
void fitoptions(TOptionState& s, TOptionRow changed, bool down);

}  // namespace canasta
