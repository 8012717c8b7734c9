// The score of a Hearts deal: penalty points, shooting the moon and the sun, the deal's
// result, the end of a match by deals or points, the result texts, the highscore entry and
// the options.
#include <algorithm>
#include <string>

#include "core/central.h"
#include "core/glu.h"
#include "core/hsfile.h"
#include "core/outside.h"
#include "framework/korvex.h"
#include "games/hearts/hearts.h"
#include "games/hearts/hearts_optionpage.h"

namespace hearts {

namespace {

// Hand and won pile are counted together because showend moves penalty cards from the pile to the
// hand; the sum is the same before and after that move.
int takencards(int seat) { return glu::stacks()[seat].anz + glu::stacks()[trickpile(seat)].anz; }
int takenpoints(int seat) { return cardpoints(seat) + cardpoints(trickpile(seat)); }

}  // namespace

// Slots count from 1. All thirteen hearts and the queen of spades together make 26.
int cardpoints(int stack) {
  const typen::TSpieler& s = glu::stacks()[stack];
  int n = 0;
  for (int i = 1; i <= s.anz; ++i) n += penalty(s.slot[i].card);
  return n;
}

// Without the sun rule the result is 0, and a seat that took everything counts as moonshooter
// instead.
int sunshooter() {
  if (!block().sonne) return 0;
  for (int seat = 1; seat <= seats; ++seat)
    if (takencards(seat) == 52) return seat;
  return 0;
}

int moonshooter() {
  // The sun goes first: a seat with all 52 cards also has 26 points and would otherwise pass for a
  // moonshooter too.
  if (sunshooter()) return 0;
  for (int seat = 1; seat <= seats; ++seat)
    if (takenpoints(seat) == 26) return seat;
  return 0;
}

// A shooter gets 0 and the others pay the full amount whatever they took. If seat 2 shoots the
// moon, the four seats get 26, 0, 26, 26; with the sun it is 52 in place of 26. No shooter is 0,
// which matches no seat.
int dealpoints(int seat) {
  const int sun = sunshooter(), moon = moonshooter();
  if (seat == sun || seat == moon) return 0;
  if (sun) return 52;
  if (moon) return 26;
  return takenpoints(seat);
}

std::string dealtext(int seat) {
  if (seat == moonshooter()) return central::linktext("f_hearts_durchmarsch");
  if (seat == sunshooter()) return central::linktext("f_hearts_sonne");
  return std::to_string(dealpoints(seat)) + central::pointsword(dealpoints(seat));
}

central::TGameResult dealresult() {
  central::TGameResult r;
  int fewest = 10000;
  for (int seat = 1; seat <= seats; ++seat) {
    r.points[seat] = dealpoints(seat);
    r.unpaid += r.points[seat];
    // The strict comparison gives a tie to the lowest seat: points 5, 0, 21, 0 make seat 2 the
    // winner.
    if (r.points[seat] < fewest) {
      fewest = r.points[seat];
      r.winner = seat;
    }
  }
  return r;
}

void enddeal() { central::cg().gameover(dealresult(), false); }

bool matchover() {
  const central::TGameState& g = gs();
  const central::THeartsBlock& b = block();
  // 99999 is no limit, however many deals are played.
  if (b.spielgrenze < 99999 && g.gamecount >= b.spielgrenze) return true;
  // Both values mean no points limit: readoptions turns 99999 into 0, but a saved game may hold
  // either.
  if (b.punktgrenze == 0 || b.punktgrenze == 99999) return false;
  for (int seat = 1; seat <= seats; ++seat)
    if (g.score[seat] >= b.punktgrenze) return true;
  return false;
}

void resultlist1(const central::TGameResult& r, std::string& text) {
  using central::cg;
  text.clear();
  // A restored result leaves the text empty.
  if (r.restored) return;
  text = cg().resultmessage(r) + ".\r\r" + central::linktext("f_dialog_abrechnung") + ": ";
  for (int seat = 1; seat <= seats; ++seat)
    text += "\r" + cg().playername(seat) + ": " + cg().pointtext(r.points[seat], true, false) +
            central::pointsword(r.points[seat]);
}

void resultlist2(std::string& text) {
  const central::TGameState& g = gs();
  const central::THeartsBlock& b = block();
  int32_t highest = 0;
  // The search starts at 0, so scores that are all negative show as 0.
  for (int seat = 1; seat <= seats; ++seat) highest = std::max(highest, g.score[seat]);
  const auto limit = [](int32_t v, bool set) {
    return set ? std::to_string(v) : central::linktext("f_dialog_spielliste_unbegrenzt");
  };
  const bool points = b.punktgrenze != 0 && b.punktgrenze != 99999;
  // The points line appears only when deals are unlimited; with both limits set, the deal limit is
  // the one shown. With neither, the text is just the number of deals played.
  if (b.spielgrenze >= 99999 && points)
    text = central::linktext("f_dialog_spiellistepunkte", std::to_string(highest), limit(b.punktgrenze, true));
  else if (b.spielgrenze < 99999)
    text = central::linktext("f_dialog_spiellisterunden1", std::to_string(g.gamecount), limit(b.spielgrenze, true));
  else
    text = std::to_string(g.gamecount) +
           central::linktext(g.gamecount == 1 ? "f_dialog_spielgespielt" : "f_dialog_spielegespielt");
}

void highscoretext(std::string& text) {
  using central::cg;
  text.clear();
  const int32_t score = gs().score[1];
  // Only seat 1 is entered, and a negative score not at all; the text then stays empty.
  if (score < 0) return;
  const int place = central::placehighscore(cg().hs, central::gidhearts, 1, score, cg().playername(1).substr(0, 100), true);
  // Place 0 means no entry, so the highscores are not saved.
  if (place == 0) return;
  cg().savehighscores();
  text = central::linktext("f_dialog_hs_habenplatz") + cg().placeword(place) + central::linktext("f_dialog_hs_platz");
}

// Reads the number before a space: for "10 Runden" the space is at index 2 and "10" gives 10. A
// text without a space stays at 99999, even if it is all digits.
int parselimit(const std::string& text) {
  if (text.empty() || text[0] < '0' || text[0] > '9') return 99999;
  int value = 99999;
  for (size_t i = 0; i < text.size(); ++i)
    if (text[i] == ' ') {
      try {
        // The text starts with a digit, so stoi can fail only on a number too large for int, which
        // then counts as no limit.
        value = std::stoi(text.substr(0, i));
      } catch (const std::exception&) {
        value = 99999;
      }
    }
  return value;
}

void readoptions() {
  central::THeartsBlock& b = block();
  korvex::TKVXApplication* app = central::links().app;
  const int d = central::form().optiondialog(central::gidhearts);
  const TOptionElements& e = optionelements();
  // Without a valid dialog or its lists, the limits and the sun rule already in the block stay as
  // they are.
  if (!app || d <= 0 || !app->diags.valid(d) || e.games <= 0 || e.points <= 0) return;
  b.spielgrenze = parselimit(app->getitemtext(d, e.games));
  b.punktgrenze = parselimit(app->getitemtext(d, e.points));
  if (b.punktgrenze == 99999) b.punktgrenze = 0;
  central::cg().readlimitoption(b.spielgrenze, b.punktgrenze, e.games, central::gidhearts);
  // The sun box is not part of the check above; if it was not built, the rule is off.
  b.sonne = e.sun > 0 && app->ischecked(d, e.sun) ? 1 : 0;
}

}  // namespace hearts
