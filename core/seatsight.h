#pragma once
// What seat 1 may see of a card as the table shows it now (the record's answer is
// central::seatonesees, core/gamehooks.h).

namespace central {

// At rest by seatonesees; moving, also where it leaves or reaches a place seat 1 sees (a card
// it plays or is dealt, one it passes on), but not while it moves within a stack seat 1 does
// not see.
bool seatoneseescard(int stack, int index);

}  // namespace central
