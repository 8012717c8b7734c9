// What the Poker match hears and says: the measure of the local player's aggression that the
// strong computer player reads, and the computer seats' remarks on raises and showdowns.
#include <algorithm>
#include <cmath>

#include "core/controller.h"
#include "core/gtool.h"
#include "core/soundcontainer.h"
#include "core/world.h"
#include "games/chips/pokerchips.h"
#include "games/poker/pokerflow.h"
#include "games/poker/pokermatch.h"

namespace poker {

namespace {

using central::cg;

// The hand's sample: 100 when seat 1 went all-in, or when it alone is left in the hand with
// a pot of 5 big blinds or more (or of the start chips); else 0.
int32_t aggressionsample() {
  const central::TPokerBlock& b = block();
  const int32_t allin = seat(1).allin ? 100 : 0;
  if (!(isinhand(1) && inhandcount() == 1)) return allin;
  const int32_t pot = b.pot + seat(1).winnings;
  // Reaching either bound is enough: with a big blind of 20 and 1000 start chips a pot of 100
  // gives 100, while 99 falls back to the all-in result.
  if (pot < 5 * b.bigblind && pot < b.startchips) return allin;
  return 100;
}

// The win chance of a seat's last decision in percent.
double chancepercent(int s) { return double(seat(s).winchance) / 2.55; }

}  // namespace

// The size of the win against the seat's own chips, the start chips and the big blind sets code 1
// to 3, and the win chance shifts the rating. An empty result means silence: showdowncomment skips
// code 0.
TRemark winnerremark() {
  const central::TPokerBlock& b = block();
  int count = 0, best = 0;
  for (int s = 1; s <= players(); ++s) {
    const central::TPokerSeat& p = seat(s);
    if (!isinhand(s) || p.winnings < 1 || p.potpass != 1) continue;
    ++count;
    if (best == 0 || p.winnings >= seat(best).winnings) best = s;
  }
  const int32_t bb = b.bigblind;
  // The count is tested first because best is still 0 when no seat qualified; two or more winners
  // get no remark either.
  if (count != 1 || seat(best).winnings < 3 * bb) return {};
  if (inhandcount() < 2 && gtool::gamerandom().real() <= 0.5) return {};
  const double p = chancepercent(best);
  // The less likely the win, the higher the rating: 40 percent or less adds 10, above 75 takes off
  // 6.
  int bonus = p <= 40 ? 10 : p <= 50 ? 5 : p <= 62 ? 0 : p <= 75 ? -3 : -6;
  if (inhandcount() == 1) bonus = -20;
  const int32_t w = seat(best).winnings;
  const int32_t m = seatchips(best) + seat(best).stake;  // the pot pays after the remarks
  const int32_t s = b.startchips;
  // The tiers run from the largest down and one bound suffices: with a big blind of 20, a win of
  // 600 is code 3 whatever the stacks. A chance of 40 percent would give 102, hence the cap.
  if (w >= 3 * m || w >= 2 * s || w >= 30 * bb) return {3, best, std::min(100, bonus + 92)};
  if (w >= 2 * m || w >= s) return {2, best, std::min(100, bonus + 88)};
  if (w >= m || 2 * w >= s || w >= 10 * bb) return {1, best, std::min(100, bonus + 85)};
  return {};
}

TRemark loserremark() {
  const central::TPokerBlock& b = block();
  int loser = 0;
  // Among the seats that won nothing the highest stake counts, and on equal stakes the later seat.
  for (int s = 1; s <= players(); ++s)
    if (isinhand(s) && seat(s).winnings == 0 && (loser == 0 || seat(s).stake >= seat(loser).stake)) loser = s;
  if (loser == 0) return {};
  const int32_t bb = b.bigblind;
  const int32_t a = seat(loser).stake;
  if (a < 2 * bb || seat(loser).expected < 2.0f * float(bb)) return {};
  const double p = chancepercent(loser);
  const int bonus = p >= 75 ? 10 : p >= 60 ? 5 : p >= 45 ? 0 : p >= 30 ? -4 : -8;
  const int32_t t = seatchips(loser) + a;
  const int32_t s = b.startchips;
  // As t is a plus the chips left, a >= t holds only for a seat with no chips left; the next tiers
  // ask for half and a quarter of t.
  if (a >= t || a >= s || a >= 20 * bb) return {13, loser, std::min(100, bonus + 95)};
  if (2 * a >= t || 2 * a >= s || a >= 12 * bb) return {12, loser, std::min(100, bonus + 92)};
  if (4 * a >= t || 4 * a >= s || a >= 6 * bb) return {11, loser, std::min(100, bonus + 88)};
  return {};
}

void aggression() {
  central::TPokerBlock& b = block();
  // Moves each sample one place back; the oldest wraps round to index 0, where the new one
  // overwrites it.
  std::rotate(b.aggressionhistory.rbegin(), b.aggressionhistory.rbegin() + 1, b.aggressionhistory.rend());
  b.aggressionhistory[0] = aggressionsample();
  const int n = players();
  // Only hands already played count, so the history must hold at least 30 entries.
  int c = std::min(30, cg().gs.gamecount + 1);
  const double d = c >= 24 ? 1.8 : c >= 18 ? 1.6 : c >= 12 ? 1.4 : c >= 7 ? 1.2 : 1.0;
  double sum = 0;
  for (int i = 0; i < c; ++i) {
    const double h = b.aggressionhistory[size_t(i)];
    if (i <= 3)
      sum += d * h / 50;
    else if (i <= 6)
      sum += d * h / 75;
    else if (i <= n + 5)
      sum += h / 100;
    else if (i <= 2 * n + 10)
      sum += h / 150;
    else
      sum += h / 300;
  }
  c = std::min(c, 20);
  // One hand alone gives the fixed 180. With two hands both at 100 and three players the sum is 2
  // + 2, so the result is 4 / 2 * 3 * 100 = 600.
  b.aggression = c < 2 ? 180 : int32_t(std::nearbyint(sum / c * n * 100));
}

bool voicecomment(int code, int s, int rating) {
  struct Kind {
    int code, kind, a, b;
  };
  static constexpr Kind kinds[] = {{1, 0, 2, 1},    {2, 0, 3, 2},    {3, 0, 3, 3},    {11, 0, -1, -2}, {12, 0, -2, -3},
                                   {13, 0, -3, -3}, {36, 3, 36, 36}, {37, 3, 38, 38}, {38, 3, 37, 37}};
  const Kind* k = std::find_if(std::begin(kinds), std::end(kinds), [code](const Kind& x) { return x.code == code; });
  if (k == std::end(kinds)) return false;
  central::TPokerBlock& b = block();
  // Codes from 36 up share one flag, which is set before the sound container is asked, so a call
  // without a container uses it up too.
  if (code >= 36) {
    if (b.voiceonce) return false;
    b.voiceonce = 1;
  }
  central::TSoundContainer* sound = central::soundcontainer().get();
  return sound && sound->comment(s, k->kind, k->a, k->b, rating);
}

bool showdowncomment() {
  const TRemark w = winnerremark();
  const bool won = w.code != 0 && voicecomment(w.code, w.seat, w.rating);
  const TRemark l = loserremark();
  // Held in its own variable so that a spoken winner's remark does not short-circuit the loser's.
  const bool lost = l.code != 0 && voicecomment(l.code, l.seat, l.rating);
  return won || lost;
}

}  // namespace poker
