// Mau Mau's match frame: the role rows kept apart, the dealer row within the player count,
// the hand's sort order, the result texts, the end of a match, the highscores and the
// self-play's changing table.
#include <algorithm>
#include <cctype>
#include <string>

#include "core/central.h"
#include "core/glu.h"
#include "core/gtool.h"
#include "core/skat.h"
#include "games/maumau/maumau.h"

namespace maumau {

namespace {

using central::cg;

// The sort value of a rank code: 7 8 9 10 J Q K A above the 2 to 6.
int rankvalue(int rank) {
  // The values stay below 100, so buildsortweights can join them with a suit in one number. The 2
  // to 6 keep their rank codes, which are at most 13 and so sort below the 7.
  switch (rank) {
    case typen::r7: return 31;
    case typen::r8: return 32;
    case typen::r9: return 33;
    case typen::r10: return 37;
    case typen::rJack: return 44;
    case typen::rQueen: return 45;
    case typen::rKing: return 46;
    case typen::rAce: return 48;
    default: return rank;
  }
}

// Without plus points the sign is turned: a score of -120 counts as 120, so matchover and
// resultlist2 can hold both scorings against the same positive limit.
int32_t matchscore(int seat) {
  const int32_t s = cg().gs.score[seat];
  return block().pluspoints ? s : -s;
}

std::string limittext(int32_t limit) {
  return limit == 0 || limit == 99999 ? central::linktext("f_dialog_spielliste_unbegrenzt") : std::to_string(limit);
}

}  // namespace

// Positions 1..12 leave out the 8, which stands at 13. Callers that use 13 for "none" must test
// for it before they call, or they get the 8. A position outside 1..13 gives 0.
int listtorank(int position) {
  static constexpr int ranks[] = {0, typen::rAce, typen::r2, typen::r3, typen::r4, typen::r5, typen::r6, typen::r7,
                                  typen::r9, typen::r10, typen::rJack, typen::rQueen, typen::rKing, typen::r8};
  return position >= 1 && position <= 13 ? ranks[position] : 0;
}

// Reads the number before the first space: "10 Runden" gives 10. Text without a leading digit,
// such as "Keine Grenze", or without a space gives 99999, no limit.
int parselimit(const std::string& text) {
  if (text.empty() || !std::isdigit(static_cast<unsigned char>(text[0]))) return 99999;
  int result = 99999;
  for (size_t i = 0; i < text.size(); ++i)
    if (text[i] == ' ') {
      // The prefix starts at 0 for every space, so a second space brings in a non-digit and yields
      // 99999. At most nine digits keep stoi within int.
      const std::string digits = text.substr(0, i);
      if (digits.size() > 9 || !std::all_of(digits.begin(), digits.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
        return 99999;
      result = std::stoi(digits);
    }
  return result;
}

// Only the changed row moves, in place. With {7, 7, 13, 8, 13} and row 1 changed forwards, 7 and 8
// are taken, so it ends at 9. Several rows may share 13, since the search stops there without a
// clash test.
void uniqueroles(std::array<int, 5>& pos, int changed, bool backwards) {
  if (changed < 0 || changed > 4) return;
  int& v = pos[size_t(changed)];
  if (v < 1 || v > 13) v = 13;
  // Thirteen places at most: then every card has been tried and "none" ends the search.
  for (int guard = 0; guard < 14 && v < 13; ++guard) {
    bool clash = false;
    for (int r = 0; r < 5; ++r)
      if (r != changed && pos[size_t(r)] == v) clash = true;
    if (!clash) return;
    v += backwards ? -1 : 1;
    // Stepping back past the first card turns the search round; it goes on upwards from 1 and can
    // still reach 13.
    if (v < 1) {
      backwards = false;
      v = 1;
    }
    if (v > 13) v = 1;
  }
}

// Index k stands for seat k-1, so playercount + 1 is the highest that fits. With four players, 6
// goes back to 5 (seat 4), but forwards it passes 7 and wraps to 1, the random dealer.
int fitdealer(int index, int playercount, bool backwards) {
  for (int guard = 0; guard < 8 && index > 1 && index > playercount + 1; ++guard) {
    index += backwards ? -1 : 1;
    if (index < 1 || index > 7) index = 1;
  }
  return index;
}

void buildsortweights() {
  const bool byrank = block().sortbyrank;
  for (int suit = 1; suit <= 4; ++suit)
    for (int rank = 1; rank <= 13; ++rank) {
      const int v = rankvalue(rank);
      // The leading key is multiplied by 100 and the other breaks ties. The ace of suit 1 weighs
      // 48 * 100 + 4 = 4804 by rank and 4 * 100 + 48 = 448 by suit.
      gtool::valuetab().v[suit - 1].v[rank - 1] = byrank ? v * 100 + (5 - suit) : (5 - suit) * 100 + v;
    }
}

void setsortorder(bool byrank) {
  TMaumauBlock& b = block();
  // optionschanged calls this after any edit of the page, so an unchanged order returns before the
  // hand is touched.
  if (bool(b.sortbyrank) == byrank) return;
  b.sortbyrank = byrank ? 1 : 0;
  // The weights are built from sortbyrank, so the flag has to be set first, and both must precede
  // the sorting of the hand.
  buildsortweights();
  typen::TSpieler& hand = glu::stacks()[1];
  skat::stacktohand(hand);
  gtool::sorthand(hand.hand, 1, hand.hand.anz, 0);
  skat::handtostack(hand);
}

void resultlist1(const central::TGameResult& r, std::string& text) {
  text.clear();
  if (r.restored != 0) return;
  if (r.winner == 0) {
    text = central::linktext("f_crazyeights_nowingame");
    return;
  }
  text = cg().playername(r.winner) + central::linktext("f_dialog_gewinntspiel") + "\r\r" +
         central::linktext("f_dialog_abrechnung") + ": ";
  for (int seat = 1; seat <= players(); ++seat) {
    // With plus points, seats that gained nothing are left out; otherwise every seat is listed.
    if (block().pluspoints && r.points[seat] < 1) continue;
    text += "\r" + cg().playername(seat) + ": " + cg().pointtext(r.points[seat], true, false) +
            central::pointsword(r.points[seat]);
  }
}

bool matchover(const central::TGameResult&) {
  const TMaumauBlock& b = block();
  if (cg().gs.gamecount >= b.gamelimit) return true;
  // A point limit of 0 has to be caught here, as any score of 0 or more would reach it. The game
  // limit needs no such test: 99999 is just a very high count.
  if (b.pointlimit == 0 || b.pointlimit == 99999) return false;
  for (int seat = 1; seat <= players(); ++seat)
    if (matchscore(seat) >= b.pointlimit) return true;
  return false;
}

void resultlist2(const central::TGameResult&, std::string& text) {
  const TMaumauBlock& b = block();
  int32_t best = matchscore(1);
  for (int seat = 2; seat <= players(); ++seat) best = std::max(best, matchscore(seat));
  const int32_t games = cg().gs.gamecount;
  // The point text appears only without a game limit; if both are set, the game count is shown.
  if (b.gamelimit == 99999 && b.pointlimit != 0 && b.pointlimit != 99999)
    text = central::linktext("f_dialog_spiellistepunkte", std::to_string(best), limittext(b.pointlimit));
  else if (b.gamelimit != 99999)
    text = central::linktext("f_dialog_spiellisterunden1", std::to_string(games), limittext(b.gamelimit));
  else
    text = std::to_string(games) + central::linktext(games == 1 ? "f_dialog_spielgespielt" : "f_dialog_spielegespielt");
}

void highscoretext(std::string& text) {
  text.clear();
  const int32_t value = cg().gs.hsvalue[1];
  if (value <= 0) return;
  // Matches of up to ten games go to list 1, longer ones to list 2.
  text = cg().enterhighscore(central::gidmaumau, cg().gs.gamecount <= 10 ? 1 : 2, value);
}

void selfplayoptions(int game) {
  TMaumauBlock& b = block();
  // Every role in turn on every card, the others on their usual cards; every option flips
  // with its own period, so that a run of a few dozen games meets every combination of two.
  static constexpr int positions[] = {7, 1, 8, 9, 10, 11, 12, 2, 3, 4, 5, 6, 13};
  // Game 0 gives {7, 1, 13, 11, 4}: the 7 draws, the ace skips, the queen reverses and the 4 plays
  // again.
  std::array<int, 5> pos{positions[size_t(game % 13)], positions[size_t((game / 13 + 1) % 13)], 13,
                         positions[size_t((game + 5) % 13)], positions[size_t((game / 2 + 9) % 13)]};
  // Rows can still collide: game 8 starts with 7 in rows 3 and 4, and row 3 moves on to 8. Row 2
  // is skipped because the wish card is fixed below.
  for (int r = 0; r < 5; ++r)
    if (r != 2) uniqueroles(pos, r, false);
  // 13 is turned into -1 before listtorank, which would return the 8 for it.
  for (int r = 0; r < 5; ++r) b.roles[size_t(r)] = pos[size_t(r)] == 13 ? -1 : listtorank(pos[size_t(r)]);
  b.roles[2] = typen::r8;
  for (int r = 0; r < 5; ++r)
    if (r != 2 && b.roles[size_t(r)] == typen::r8) b.roles[size_t(r)] = -1;
  b.sets = 1 + (game / 3) % 2;
  b.handsize = 3 + game % 5;
  b.pluspoints = uint8_t((game / 2) % 2 == 0);
  b.wildonwild = uint8_t(game % 2);
  b.drawsstack = uint8_t((game / 4) % 2);
  b.skipsstack = uint8_t((game / 5) % 2);
  b.rebuild = uint8_t(game % 7 != 3);
  b.announce = uint8_t(game % 11 != 5);
  b.sortbyrank = uint8_t((game / 6) % 2);
  // With these limits matchover does not end the run before game 99999.
  b.gamelimit = 99999;
  b.pointlimit = 0;
  b.dealerchoice = 1;
}

}  // namespace maumau
