// Rommé's and Gin Rummy's hand and match: the score of a hand and its texts, Gin Rummy's
// deadwood, knock and discard after a knock, the end of the match, the progress line, Gin
// Rummy's bonuses and the highscore.
#include <algorithm>
#include <array>
#include <string>

#include "core/central.h"
#include "core/glu.h"
#include "core/k12container.h"
#include "games/romme/romme.h"
#include "games/romme/rommeki.h"

namespace romme {

namespace {

using central::cg;

// Paid for an undercut, for going out with an empty hand and, at the end of the match, for each
// hand won.
constexpr int32_t ginbonus = 25;
constexpr int32_t matchbonus = 100;

// Both 0 and 99999 stand for no limit, as in haspointlimit.
std::string limittext(int32_t limit) {
  return limit == 0 || limit == 99999 ? central::linktext("f_dialog_spielliste_unbegrenzt") : std::to_string(limit);
}

bool haspointlimit() { return block().pointlimit != 0 && block().pointlimit != 99999; }

// A seat's match total as the limits count it: penalty points positive.
int32_t counted(int seat) {
  const int32_t t = gs().score[seat];
  // Penalty points are booked as negative scores, so a total of -120 counts as 120 and reaches a
  // limit of 100. Gin Rummy and plus points count as they stand.
  return !gin() && !block().pluspoints ? -t : t;
}

std::string pointword(int32_t v) { return central::pointsword(v); }

// Gin Rummy with a knock: the lower deadwood wins the difference, the knocker only when it
// is strictly lower.
void scoregin(central::TGameResult& r) {
  const TRommeBlock& b = block();
  // The clamp keeps the seat a valid index, and 3 minus a seat gives the opponent, as only seats 1
  // and 2 play Gin Rummy.
  const int knocker = std::clamp(int(b.knocker), 1, 2), other = 3 - knocker;
  const int32_t dk = stackpoints(knocker), dother = stackpoints(other);
  r.winner = dk < dother ? knocker : other;
  const int loser = 3 - r.winner;
  // Never negative, because the winner holds the lower or an equal deadwood; on a tie it is 0 and
  // the knocker's opponent scores the bonus alone.
  const int32_t diff = stackpoints(loser) - stackpoints(r.winner);
  std::string text = central::linktext("f_ginrummy_difference") + ": " + cg().pointtext(diff, true, false);
  int32_t bonus = 0;
  // At most one bonus is paid. A knocker with 4 against 19 scores 15; with 8 against 5 the
  // opponent scores 3 + 25 = 28; a knocker with an empty hand against 19 scores 19 + 25 = 44.
  if (r.winner != knocker) {
    bonus = ginbonus;
    text += ", " + central::linktext("f_ginrummy_undercutbonus") + ": " + std::to_string(bonus);
  } else if (glu::stacks()[knocker].anz == 0) {
    bonus = ginbonus;
    text += ", " + central::linktext("f_ginrummy_ginbonus") + ": " + std::to_string(bonus);
  }
  const int32_t score = diff + bonus;
  r.points[r.winner] = score;
  r.points[loser] = 0;
  r.text1 = text;
  r.text2 = cg().playername(r.winner) + central::linktext("f_dialog_gewinnt") + " " +
            central::linktext("f_dialog_underhält") + " " + cg().pointtext(score, true, false) + pointword(score) +
            " (" + text + ")." + "\r";
  for (int s = 1; s <= 2; ++s)
    r.text2 += "\r" + cg().playername(s) + " " + central::linktext("f_ginrummy_restpunkte") + ": " +
               std::to_string(stackpoints(s));
}

// With plus points each seat scores its own melds and the highest score wins. Otherwise the last
// discarder wins with 0 and the others lose the points left in their hands: 35 points give -35, or
// -70 when doubled. selfplaycheck works out the same points again, so a change here must be made
// there too.
void scorerummy(central::TGameResult& r) {
  const TRommeBlock& b = block();
  const bool wholehand = b.drawnsize >= 13;
  const int mult = wholehand ? 2 : 1;
  const int n = players();
  if (b.pluspoints) {
    r.winner = 0;
    for (int s = 1; s <= n; ++s) {
      r.points[s] = meldpointsofseat(s) * mult;
      // The strict comparison leaves a tie to the lower seat.
      if (r.points[s] > 0 && (r.winner == 0 || r.points[s] > r.points[r.winner])) r.winner = s;
    }
    // Nobody has scored from melds, so the last discarder is named. The clamp turns an unset 0
    // into seat 1, which keeps the name lookup valid.
    if (r.winner == 0) r.winner = std::clamp(int(b.lastdiscarder), 1, n);
  } else {
    r.winner = std::clamp(int(b.lastdiscarder), 1, n);
    for (int s = 1; s <= n; ++s) r.points[s] = s == r.winner ? 0 : -stackpoints(s) * mult;
  }
  const std::string name = cg().playername(r.winner);
  r.text1 = wholehand ? name + central::linktext("f_romme_gewinnthand") : name + central::linktext("f_dialog_gewinnt") + ".";
  r.text2 = r.text1 + "\r";
  for (int s = 1; s <= n; ++s) r.text2 += "\r" + cg().playername(s) + ": " + cg().pointtext(r.points[s], true, false);
}

}  // namespace

// One pass finds the sum and the highest card. Cards worth 10, 4 and 3 give 17 when full and 7
// otherwise; an empty set gives 0. Once the knocker has discarded, nothing more comes off, since
// that card has already left the hand.
int deadwood(const THand& h, bool full) {
  int sum = 0, high = 0;
  for (int i = 1; i <= h.anz; ++i) {
    sum += cardpoints(h.k[i]);
    high = std::max(high, cardpoints(h.k[i]));
  }
  return full || block().knockdiscarded ? sum : sum - high;
}

bool canknock() {
  const TRommeBlock& b = block();
  if (!gin() || b.knocked || b.draws < 2) return false;
  // The knocker still has to discard, so its highest leftover card is not counted: leftovers of 9,
  // 6 and 3 make 9 and pass a limit of 10.
  return deadwood(rommeki::mindeadwood(gs().akspieler, 0), false) <= b.knocklimit;
}

bool gincanplaycard(int slot) {
  const TRommeBlock& b = block();
  // The limit binds only between the knock and the knocker's discard; at other times this check
  // lets every slot pass.
  if (!b.knocked || b.knockdiscarded) return true;
  // The slot itself is the discard here, so the rest counts in full and no highest card is taken
  // off as in canknock.
  return deadwood(rommeki::mindeadwood(gs().akspieler, slot), true) <= b.knocklimit;
}

// The order of the cases matters: a Gin Rummy hand without a knock and a dead hand are caught
// before any scoring. Both name seat 1 as winner without giving points, and the winsound hook
// tests the same two conditions to stay silent. selfplaycheck expects 0 for every seat in these
// cases.
void scorehand() {
  central::TGameResult r;
  if (gin() && !block().knocked) {
    r.winner = 1;
    r.text1 = r.text2 = central::linktext("f_ginrummy_nogame") + ".";
  } else if (deadhand()) {
    r.winner = 1;
    r.text1 = r.text2 = central::linktext("f_romme_keinspiel") + ".";
  } else if (gin()) {
    scoregin(r);
  } else {
    scorerummy(r);
  }
  int32_t sum = 0;
  for (int s = 1; s <= players(); ++s) sum += r.points[s];
  r.unpaid = sum;
  cg().gameover(r, false);
}

void resultlist1(const central::TGameResult& r, std::string& text) { text = r.restored ? std::string() : r.text2; }

// Decides from the totals and the game count in the state, not from the result passed in. The game
// limit is tested first; after that, one seat reaching the point limit is enough, and with penalty
// points that is the seat doing worst.
bool matchover(const central::TGameResult&) {
  const TRommeBlock& b = block();
  if (gs().gamecount >= b.gamelimit) return true;
  if (!haspointlimit()) return false;
  for (int s = 1; s <= players(); ++s)
    if (counted(s) >= b.pointlimit) return true;
  return false;
}

void resultlist2(const central::TGameResult&, std::string& text) {
  const TRommeBlock& b = block();
  // Starts from seat 1's total instead of 0, so the maximum is right even when all totals are
  // negative.
  int32_t top = counted(1);
  for (int s = 2; s <= players(); ++s) top = std::max(top, counted(s));
  const int32_t games = gs().gamecount;
  // The point limit is shown only when the number of games is unlimited; with both limits set, the
  // line counts games.
  if (b.gamelimit == 99999 && haspointlimit())
    text = central::linktext("f_dialog_spiellistepunkte", std::to_string(top), limittext(b.pointlimit));
  else if (b.gamelimit != 99999)
    text = central::linktext("f_dialog_spiellisterunden1", std::to_string(games), limittext(b.gamelimit));
  else
    text = std::to_string(games) + central::linktext(games == 1 ? "f_dialog_spielgespielt" : "f_dialog_spielegespielt");
}

// Kind 0 is the plain total; kinds 1 to 3 are the extras highscoretext adds to it. Other seats are
// refused because the opponent is found as 3 minus the seat.
int32_t bonuspoints(int seat, int kind) {
  if (seat < 1 || seat > 2) return 0;
  const int other = 3 - seat;
  const int32_t total = gs().score[seat];
  switch (kind) {
    case 0: return total;
    case 1: {
      int32_t sum = 0;
      // Each game with a positive entry for the seat counts as won, so three such games give 75.
      for (int g = 1; g <= gs().gamecount; ++g) sum += cg().lookup201(g, seat) > 0 ? ginbonus : 0;
      return sum;
    }
    case 2:
      if (haspointlimit()) return total >= block().pointlimit ? matchbonus : 0;
      // Without a point limit the higher total earns the bonus, and equal totals earn it for both
      // seats.
      return total >= gs().score[other] ? matchbonus : 0;
    case 3: return gs().score[other] == 0 ? matchbonus : 0;
    default: return 0;
  }
}

// The kinds are those of bonuspoints and must stay in step with it; before the match is over there
// is no text.
std::string bonustext(int kind) {
  if (!gs().matchover) return {};
  switch (kind) {
    case 0: return " " + central::linktext("f_ginrummy_inclbonus");
    case 1: return central::linktext("f_ginrummy_boxbonus");
    case 2: return central::linktext("f_ginrummy_gamebonus");
    case 3: return central::linktext("f_ginrummy_shutoutbonus");
    default: return {};
  }
}

void highscoretext(std::string& text) {
  // Cleared first, so each early return leaves an empty text.
  text.clear();
  if (!gin() && !block().pluspoints) return;
  // Rommé picks the list by the length of the match, up to ten games or more; Gin Rummy replaces
  // this below with a list by seat 2's strength.
  int table = gs().gamecount <= 10 ? 1 : 2;
  int32_t score = gs().score[1];
  if (gin()) {
    const int strength = gs().seatopt[2][central::optstrength];
    table = strength == 2 ? 2 : strength == 3 ? 3 : 1;
    // Starts at kind 1, as kind 0 is the total already in the score. A total of 110 with three
    // hands won, a limit of 100 and an opponent at 0 gives 110 + 75 + 100 + 100 = 385.
    for (int kind = 1; kind <= 3; ++kind) score += bonuspoints(1, kind);
  }
  if (score <= 0) return;
  text = cg().enterhighscore(central::gidromme, table, score);
}

// Returns the first problem found. The cards are checked before the melds and points, which are
// worked out from them.
std::string selfplaycheck(const central::TGameResult& r) {
  const TRommeBlock& b = block();
  const int n = players();
  // Every card of the deck lies in one place: the hands, the talon, the table and the pile.
  std::array<std::array<int, 5>, 15> seen{};
  int cards = 0;
  for (int s = 1; s <= table + 1; ++s)
    for (int i = 1; i <= glu::stacks()[s].anz; ++i) {
      const TCard c = glu::stacks()[s].slot[i].card;
      // Must come before the count, because rank and suit index the table.
      if (c.rank < 1 || c.rank > typen::rJoker || c.suit < 1 || c.suit > 4)
        return "Karte ohne Gesicht in Stapel " + std::to_string(s) + "." + std::to_string(i);
      ++seen[c.rank][c.suit];
      ++cards;
    }
  if (cards != decksize()) return std::to_string(cards) + " Karten statt " + std::to_string(decksize());
  for (int rank = 1; rank <= typen::rJoker; ++rank)
    for (int suit = 1; suit <= 4; ++suit) {
      // Jokers exist only in Rommé and only in suits 1 to 3, so two decks must show every plain
      // card twice and six jokers in all.
      const bool indeck = rank != typen::rJoker ? true : !gin() && suit != 4;
      if (seen[rank][suit] != (indeck ? b.decks : 0))
        return "Karte " + std::to_string(rank) + "/" + std::to_string(suit) + " " + std::to_string(seen[rank][suit]) +
               " mal";
    }
  for (int m = 1; m <= central::maxmelds; ++m) {
    THand meld;
    central::k12().meldtohand(m, meld);
    // The first-meld minimum is skipped, as only the form of the melds matters once they lie on
    // the table.
    if (meld.anz > 0 && !canmeld(meld, central::k12().melds[m].owner, false, true))
      return "Meldung " + std::to_string(m) + " ist keine";
  }
  const auto points = [&](int s) { return std::to_string(r.points[s]); };
  if (!gin() && deadhand()) {
    for (int s = 1; s <= n; ++s)
      if (r.points[s] != 0) return "ohne Ende zählt Platz " + std::to_string(s) + " " + points(s);
    return {};
  }
  if (!gin()) {
    const int mult = b.drawnsize >= 13 ? 2 : 1;
    for (int s = 1; s <= n; ++s) {
      const int32_t want = b.pluspoints ? meldpointsofseat(s) * mult : s == r.winner ? 0 : -stackpoints(s) * mult;
      if (r.points[s] != want)
        return "Platz " + std::to_string(s) + ": " + points(s) + " statt " + std::to_string(want);
    }
    return {};
  }
  if (!b.knocked) {
    for (int s = 1; s <= 2; ++s)
      if (r.points[s] != 0) return "ohne Klopfen zählt Platz " + std::to_string(s) + " " + points(s);
    return {};
  }
  const int w = std::clamp(int(r.winner), 1, 2), l = 3 - w;
  const int32_t diff = stackpoints(l) - stackpoints(w);
  // True for an undercut or an empty winning hand, the two cases in which scoregin pays its single
  // bonus.
  const bool bonus = w != b.knocker || glu::stacks()[w].anz == 0;
  const int32_t want = diff + (bonus ? ginbonus : 0);
  // A negative difference means the seat with the higher deadwood was named winner, which the
  // points alone would not show.
  if (r.points[l] != 0 || r.points[w] != want || diff < 0)
    return "Gin: " + points(1) + "/" + points(2) + " statt " + std::to_string(want) + " für Platz " +
           std::to_string(w);
  return {};
}

}  // namespace romme
