// The end of a Go Fish game: the books counted, the result lists, the match limits, the
// highscores; and the options read at a new match.
#include <algorithm>
#include <string>

#include "core/central.h"
#include "core/glu.h"
#include "core/netport.h"
#include "core/outside.h"
#include "core/world.h"
#include "framework/korvex.h"
#include "games/gofish/gofish.h"
#include "games/gofish/gofish_options.h"

namespace gofish {

namespace {

using central::cg;

// Both 0 and 99999 stand for no limit: applyoptions stores an unlimited point limit as 0, while
// parselimit itself answers 99999.
bool limited(int32_t limit) { return limit != 0 && limit != 99999; }

}  // namespace

void scoregame() {
  central::TGameResult r;
  // Starting below zero lets seat 1 become the winner even when nobody has a book. With books 4,
  // 5, 5 the winner is seat 2 and the total 14.
  int best = -1;
  int32_t total = 0;
  for (int seat = 1; seat <= players(); ++seat) {
    const int books = bookcount(seat);
    r.points[seat] = books;
    total += books;
    // The first seat with the most books wins a tie.
    if (books > best) {
      best = books;
      r.winner = seat;
    }
  }
  // The books are points nobody pays for.
  r.unpaid = total;
  cg().gameover(r, true);
}

void resultlist1(const central::TGameResult& r, std::string& text) {
  text = cg().resultmessage(r) + ".\r\r" + central::linktext("f_dialog_abrechnung") + ": ";
  for (int seat = 1; seat <= players(); ++seat)
    text += "\r" + cg().playername(seat) + ": " + cg().pointtext(r.points[seat], true, false) +
            central::pointsword(r.points[seat]);
}

void resultlist2(const central::TGameResult&, std::string& text) {
  const central::TGofishBlock& b = block();
  int32_t best = 0;
  for (int seat = 1; seat <= players(); ++seat) best = std::max(best, cg().gs.score[seat]);
  const std::string none = central::linktext("f_dialog_spielliste_unbegrenzt");
  const std::string points = limited(b.pointlimit) ? std::to_string(b.pointlimit) : none;
  // Only 99999 means no game limit here. A 0 would be shown as a number, and matchover would end
  // the match on it at once.
  const std::string games = b.gamelimit != 99999 ? std::to_string(b.gamelimit) : none;
  const int played = cg().gs.gamecount;
  // A game limit takes precedence in the text: with both limits set only the games line appears,
  // although matchover still tests the points as well.
  if (b.gamelimit == 99999 && limited(b.pointlimit)) {
    text = central::linktext("f_dialog_spiellistepunkte", std::to_string(best), points);
  } else if (b.gamelimit != 99999) {
    text = central::linktext("f_dialog_spiellisterunden1", std::to_string(played), games);
  } else {
    text = std::to_string(played) +
           central::linktext(played == 1 ? "f_dialog_spielgespielt" : "f_dialog_spielegespielt");
  }
}

// Whichever limit is reached first ends the match. With no game limit and a point limit of 10,
// scores of 4 and 10 end it.
bool matchover(const central::TGameResult&) {
  const central::TGofishBlock& b = block();
  if (cg().gs.gamecount >= b.gamelimit) return true;
  if (!limited(b.pointlimit)) return false;
  for (int seat = 1; seat <= players(); ++seat)
    if (cg().gs.score[seat] >= b.pointlimit) return true;
  return false;
}

void highscoretext(std::string& text) {
  // Cleared first, so that a score of zero or less leaves an empty text and enters nothing in the
  // highscores.
  text.clear();
  const int32_t score = cg().gs.score[1];
  if (score <= 0) return;
  // Beginner, normal and pro tables by the strength of seat 2.
  const int table = std::max(1, std::min(3, int(cg().gs.seatopt[2][central::optstrength])));
  text = cg().enterhighscore(central::gidgofish, table, score);
}

// --- the options -----------------------------------------------------------------------------

TOptionElements& optionelements() { return central::world().part<TOptionElements>(); }

void applyoptions(int rounds, int points, int cards, bool pairs, int emptyhand, int count) {
  central::TGofishBlock& b = block();
  b.gamelimit = parselimit(entry(roundentries(), rounds));
  const int limit = parselimit(entry(pointentries(), points));
  b.pointlimit = limit == 99999 ? 0 : limit;
  const int dealt = parselimit(entry(cardentries(), cards));
  // A count outside 5 to 9, such as the 99999 of an unlimited entry, falls back to 7.
  b.cardsperseat = dealt >= 5 && dealt <= 9 ? dealt : 7;
  // Six hands of nine would take 54 cards, six of eight take 48. This has to precede the refill
  // below, which copies the final hand size.
  if (count >= 6 && b.cardsperseat > 8) b.cardsperseat = 8;
  b.pairs = pairs ? 1 : 0;
  // Choice 3 refills a whole hand, so 7 with seven cards per seat; choice 4 draws nothing and ends
  // the game instead.
  b.refill = emptyhand == 2 ? 1 : emptyhand == 3 ? b.cardsperseat : 0;
  b.endsonempty = emptyhand == 4 ? 1 : 0;
}

void readoptions() {
  korvex::TKVXApplication* app = central::links().app;
  const int d = central::form().optiondialog(central::gidgofish);
  const TOptionElements& e = optionelements();
  // Without the dialog or its controls the block keeps the values it already has.
  if (!app || d <= 0 || !app->diags.valid(d) || e.rounds <= 0) return;
  // The player count of a match of this program (a network game brings its own).
  if (e.seats > 0 && !central::isnetgame()) {
    // List indexes count from 0, so index 3 gives four players, and index 0 is raised to two.
    glu::playercount() = std::clamp(app->gettopindex(d, e.seats) + 1, 2, 6);
    central::cg().players = glu::playercount();
  }
  applyoptions(app->gettopindex(d, e.rounds), app->gettopindex(d, e.points), app->gettopindex(d, e.cards),
               app->ischecked(d, e.pairs) != 0, app->gettopindex(d, e.emptyhand), players());
}

void optionschanged(int, int) {
  korvex::TKVXApplication* app = central::links().app;
  const int d = central::form().optiondialog(central::gidgofish);
  const TOptionElements& e = optionelements();
  if (!app || d <= 0 || !app->diags.valid(d) || e.cards <= 0) return;
  // Six players deal at most eight cards each.
  const int count = e.seats > 0 ? app->gettopindex(d, e.seats) + 1 : glu::playercount();
  // Keeps the dialog in step with the cap in applyoptions. The indexes 5 and 4 are places in the
  // card list, so reordering that list means changing them too.
  if (count >= 6 && app->gettopindex(d, e.cards) == 5) app->settopindex(d, e.cards, 4);
}

}  // namespace gofish
