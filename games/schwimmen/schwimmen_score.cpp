// Schwimmen's end of a game: the losers (or winners) and their points, the result texts, the
// end of a match, the highscores, the view of a loaded game, the option dialog's first
// dealer and the computer seats' remarks.
#include <algorithm>
#include <string>
#include <vector>

#include "core/central.h"
#include "core/glu.h"
#include "core/gtool.h"
#include "core/hsfile.h"
#include "core/netport.h"
#include "core/outside.h"
#include "core/soundcontainer.h"
#include "games/schwimmen/schwimmen.h"

namespace schwimmen {

namespace {

using central::cg;

// "A", "A und B", "A, B und C".
std::string namelist(const std::vector<int>& seats) {
  std::string out;
  for (size_t i = 0; i < seats.size(); ++i) {
    if (i > 0) out += i + 1 == seats.size() ? " und " : ", ";
    out += cg().playername(seats[i]);
  }
  return out;
}

// The highest total of the match, negated with negative scoring (the fewest points lost).
int32_t besttotal() {
  const bool positive = block().options.positive != 0;
  int32_t best = 0;
  for (int seat = 1; seat <= players(); ++seat) {
    const int32_t v = positive ? cg().gs.score[seat] : -cg().gs.score[seat];
    if (seat == 1 || v > best) best = v;
  }
  return best;
}

bool remotehuman(int seat) { return central::isnetgame() && cg().seat[seat].kind == 2; }

}  // namespace

central::TGameResult gameresult() {
  central::TGameResult r;
  const bool positive = block().options.positive != 0;
  int low = 500, high = 0;
  std::vector<int> values(size_t(players()) + 1);
  for (int seat = 1; seat <= players(); ++seat) {
    values[size_t(seat)] = stackvalue(seat);
    low = std::min(low, values[size_t(seat)]);
    high = std::max(high, values[size_t(seat)]);
  }
  std::vector<int> losers, winners;
  for (int seat = 1; seat <= players(); ++seat) {
    if (values[size_t(seat)] == low) losers.push_back(seat);
    if (values[size_t(seat)] == high) winners.push_back(seat);
  }
  const std::vector<int>& named = positive ? winners : losers;
  const int value = positive ? high : low;
  std::string verb;
  if (positive)
    verb = named.size() == 1 ? central::linktext("f_dialog_gewinntmit") : " gewinnen mit ";
  else
    verb = named.size() == 1 ? " verliert mit " : " verlieren mit ";
  for (int seat : named) r.points[seat] = positive ? 1 : -1;
  r.unpaid = positive ? int32_t(named.size()) : -int32_t(named.size());
  r.value = value;
  r.text2 = namelist(named) + verb + valuetext(value) + " Augen.";
  r.text1 = valuetext(value) + " Augen";
  r.winner = 1;
  return r;
}

void scoreround() { cg().gameover(gameresult(), false); }

bool matchover(const central::TGameResult&) {
  const central::TSchwimmenOptions& o = block().options;
  if (o.gamelimit > 0 && o.gamelimit < 99999 && cg().gs.gamecount >= o.gamelimit) return true;
  return o.pointlimit > 0 && besttotal() >= o.pointlimit;
}

void resultlist1(const central::TGameResult& r, std::string& text) { text = r.text2; }

void resultlist2(const central::TGameResult&, std::string& text) {
  const central::TSchwimmenOptions& o = block().options;
  // A limit the match does not have is not named.
  const int32_t games = cg().gs.gamecount;
  if (o.gamelimit > 0 && o.gamelimit < 99999)
    text = std::to_string(games) + " von " + std::to_string(o.gamelimit) + " Runden gespielt";
  else
    text = std::to_string(games) + (games == 1 ? " Runde gespielt" : " Runden gespielt");
  if (o.pointlimit > 0) text += ", " + std::to_string(besttotal()) + " von " + std::to_string(o.pointlimit) + " Punkten erreicht";
}

void highscoretext(std::string& text) {
  text.clear();
  const int32_t games = cg().gs.gamecount;
  const int32_t score = cg().gs.score[1];
  if (score <= 0) return;
  const int place = central::placehighscore(cg().hs, central::gidschwimmen, games > 10 ? 2 : 1, score, cg().playername(1), false);
  if (place == 0) return;
  text = "Sie haben den " + std::to_string(place) + ". Platz in der Highscoreliste erreicht.";
  cg().savehighscores();
}

void restoreview(int) {
  cg().preparetable();
  buildweights();
  updatepanel();
}

void optionschanged(int, int down) {
  // The first dealer is chosen among the seats of the match: a seat beyond them moves one
  // step at a time (down, or up round to "Zufall") until it names a seat that plays.
  central::TSchwimmenOptions& o = block().options;
  while (o.firstdealer != 1 && o.firstdealer - 1 > o.players) {
    o.firstdealer += down ? -1 : 1;
    if (o.firstdealer < 1 || o.firstdealer > 7) o.firstdealer = 1;
  }
}

void comment(int kind, int seat, int value) {
  if (!central::soundcontainer()) return;
  central::TSoundContainer& sound = *central::soundcontainer();
  if (kind == 1) {
    if (seat <= 1 || seat > players() || remotehuman(seat)) return;
    if (value >= 300)
      sound.comment(seat, 0, 3, 0, 90);
    else if (value >= 280)
      sound.comment(seat, 0, 2, 0, 80);
    else if (value >= 250)
      sound.comment(seat, 0, 1, 0, 50);
    else
      sound.comment(seat, 0, 1, 0, 60);
    return;
  }
  if (kind != 2) return;
  // The first seat that sees its hand lost after the knock (neither the knocker nor the
  // seat after him) groans.
  for (int other = 1; other <= players(); ++other) {
    if (other == seat || other == nextseat(seat) || remotehuman(other)) continue;
    const int v = stackvalue(other);
    if (v > 210) continue;
    if (v <= 120)
      sound.comment(other, 0, -3, -1, 90);
    else if (v <= 200)
      sound.comment(other, 0, -2, -1, 80);
    else
      sound.comment(other, 0, -1, -1, 60);
    return;
  }
}

}  // namespace schwimmen
