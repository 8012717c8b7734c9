// Schafkopf voice comments of the computer seats on tricks and doublings.
#include "core/netport.h"
#include "core/soundcontainer.h"
#include "games/schafkopf/schafkopf.h"
#include "games/schafkopf/schafkopf_table.h"

namespace schafkopf {

namespace {

struct TRemark {
  int low, high, rating;  // emotion range and the chance (0..100) to say it
};

// What a seat may say about a trick of `points` points: the winner cheers, an opponent
// grumbles; below 30 points nobody remarks.
TRemark trickremark(int kind, int points) {
  const bool winner = kind == 1;
  if (points >= 40) return winner ? TRemark{2, 3, 95} : TRemark{-3, -2, 95};
  if (points >= 36) return winner ? TRemark{2, 3, 90} : TRemark{-3, -2, 90};
  if (points >= 33) return winner ? TRemark{2, 3, 80} : TRemark{-2, -1, 80};
  if (points >= 30) return winner ? TRemark{1, 2, 60} : TRemark{-2, -1, 60};
  return TRemark{0, 0, 0};
}

int doublingrating(int value) {
  if (value >= 4) return 95;
  if (value == 3) return 90;
  if (value == 2) return 80;
  return 60;
}

}  // namespace

void comment(int kind, int seat, int value) {
  if (seat < 1 || seat > table::players() || !central::soundcontainer) return;
  // A human at another program speaks for himself.
  if (central::isnetgame() && central::cg.seat[seat].kind == 2) return;
  central::TSoundContainer& sound = *central::soundcontainer;
  switch (kind) {
    case 1:
    case 2: {
      const TRemark r = trickremark(kind, value);
      if (r.rating > 0) sound.comment(seat, 0, r.low, r.high, r.rating);
      break;
    }
    case 5: sound.comment(seat, 2, 1, 0, doublingrating(value)); break;
    case 6: sound.comment(seat, 2, 2, 0, doublingrating(value)); break;
    default: break;
  }
}

}  // namespace schafkopf
