// The end of a game of Old Maid: the points, the result lists, the match limits and the
// highscores.
#include <algorithm>
#include <string>

#include "core/central.h"
#include "core/glu.h"
#include "core/results.h"
#include "games/oldmaid/oldmaid.h"

namespace oldmaid {

namespace {

using central::cg;
using central::linktext;

bool nolimit(int32_t limit) { return limit == 0 || limit == 99999; }

}  // namespace

void scoregame() {
  central::TGameResult r;
  int most = -1;
  for (int s = 1; s <= players(); ++s) {
    const int held = glu::stacks()[s].anz;
    r.points[s] = -held;
    r.unpaid += r.points[s];
    if (held > most) {
      most = held;
      r.winner = s;
    }
  }
  cg().gameover(r, false);
}

void resultlist1(const central::TGameResult& r, std::string& text) {
  text = cg().playername(r.winner) + linktext("f_dialog_verliertspiel");
  const int seat = cg().gs.akspieler;
  if (seat < 1 || seat > players()) return;
  const int32_t points = r.points[seat];
  text += "\r" + cg().playername(seat) + ": " + cg().pointtext(points, true, false) +
          central::pointsword(points);
}

void resultlist2(const central::TGameResult&, std::string& text) {
  const central::TGameState& g = cg().gs;
  const central::TOldmaidBlock& b = block();
  int32_t best = -g.score[1];
  for (int s = 2; s <= players(); ++s) best = std::max(best, -g.score[s]);
  if (b.gamelimit == 99999 && nolimit(b.pointlimit)) {
    text = linktext("f_dialog_spielliste_unbegrenzt");
  } else if (!nolimit(b.pointlimit)) {
    text = linktext("f_dialog_spiellistepunkte", std::to_string(best), std::to_string(b.pointlimit));
  } else {
    text = linktext("f_dialog_spiellisterunden1", std::to_string(g.gamecount), std::to_string(b.gamelimit));
  }
}

// The point limit counts penalty points: a seat's negated total reaching it ends the match.
bool matchover(const central::TGameResult&) {
  const central::TGameState& g = cg().gs;
  const central::TOldmaidBlock& b = block();
  if (b.gamelimit != 99999 && g.gamecount >= b.gamelimit) return true;
  if (nolimit(b.pointlimit)) return false;
  for (int s = 1; s <= players(); ++s)
    if (-g.score[s] >= b.pointlimit) return true;
  return false;
}

// The human's highscore value enters the table of seat 2's strength.
void highscoretext(std::string& text) {
  text.clear();
  const int32_t value = cg().gs.hsvalue[1];
  if (value <= 0) return;
  const int table = std::clamp(int(cg().gs.seatopt[2][central::optstrength]), 1, 3);
  text = cg().enterhighscore(central::gidoldmaid, table, value);
}

}  // namespace oldmaid
