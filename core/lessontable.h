#pragma once
// The table a tutorial lesson of a chip game plays at: the seat count a script may set for
// its rounds (0: none set, the lessons' own five seats). The tutorial writes it, the chip
// games' options read it at a new match while the tutorial runs.
#include <algorithm>

#include "core/world.h"

namespace central {

struct TLessonTable {
  int seats = 0;  // the script's seat count, 0 none
};

inline TLessonTable& lessontable() { return world().part<TLessonTable>(); }

// The seats of a lesson's chip table: the script's count when it set one, else five; kept
// within the game's `least` .. `most`.
inline int lessonseats(int least, int most) {
  const int n = lessontable().seats;
  return std::clamp(n > 0 ? n : 5, least, most);
}

}  // namespace central
