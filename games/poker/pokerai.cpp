// The poker computer player: a seat's situation, its decision and the move it posts.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "core/controller.h"
#include "core/gtool.h"
#include "games/poker/pokercounter.h"
#include "games/poker/pokerdecide.h"
#include "games/poker/pokerflow.h"
#include "games/poker/pokermatch.h"
#include "games/poker/pokerwin.h"

namespace pokerki {

namespace {

using central::cg;
using poker::block;
using poker::seat;

// Each draw advances the shared generator, so adding, dropping or reordering draws changes the
// results that follow.
gtool::TRandom& rnd() { return gtool::gamerandom(); }
int random(int n) { return rnd().below(n); }
// What the seat still owes to match the current bet; negative if its stake is above it, which
// buildsituation warns about.
int32_t bring(int s) { return block().tomatch - seat(s).stake; }
// Rounding comes before the clamp, so 40000 becomes 32767, but the value itself must already fit
// 32 bits.
int16_t small(double v) { return int16_t(std::clamp<int32_t>(roundeven(v), -32768, 32767)); }
uint8_t byte(double v) { return uint8_t(std::clamp<int32_t>(roundeven(v), 0, 255)); }

// Cards count from 1 on both sides; what exceeds the hand's capacity is dropped.
typen::THand64 cardsof(int stack) {
  typen::THand64 h;
  const typen::TSpieler& from = glu::stacks()[stack];
  for (int i = 1; i <= from.anz && h.anz < typen::maxhand64; ++i) h.k[++h.anz] = from.slot[i].card;
  return h;
}

// The noise of a seat's strength on its two chances.
void noise(int s, double& a, double& b) {
  // Both chances get the same offset, so their distance survives except where the clamp to 0..100
  // cuts in. Strength 2 shifts by -15 to 12.
  const int strength = playerstrength(s);
  if (strength == 2) {
    const int o = random(28) - 15;
    a = clamppercent(roundeven(a + o));
    b = clamppercent(roundeven(b + o));
  } else if (strength == 1) {
    // The tests read the chance before the shift, and the last two add up: at a = 80 the fixed
    // part is -16 - 5 - 10 = -31, at a = 15 it is 11 - 10 = 1. A further random -35 to 26 comes in
    // six of ten cases.
    int o = 0;
    if (rnd().real() < 0.6) o = random(62) - 35;
    if (a < 21) o += 11;
    if (a > 69) o -= 16;
    if (a > 50) o -= 5;
    o -= 10;
    a = clamppercent(roundeven(a + o));
    b = clamppercent(roundeven(b + o));
  } else if (strength == 3) {
    // Strength 3 draws nothing at random. Substep 4 with three seats in the hand gives q = 2 + 1 +
    // 3 = 6, which adds 2. A chance of 95 or more stays untouched, and b is held at or below the
    // already shifted a.
    int o = -7 + aggressionoffset();
    const int q = cg().gs.substep / 2 + 1 + poker::inhandcount();
    o += q >= 8 ? -2 : q == 7 ? 0 : q == 6 ? 2 : 4;
    if (a < 95) {
      a = clamppercent(roundeven(a + o));
      b = std::max(0.0, std::min(a, double(roundeven(b + o))));
    }
  }
}

// The chances of the seat's memo while it was counted from the same cards, opponents and
// weights; else counted (without weights when `round` is 0) and remembered.
TChances rememberedchances(central::TChanceMemo& m, const typen::THand64& hole, const typen::THand64& board, int k,
                           int T, int round, const TWeighting& w) {
  // The memo holds two hole cards and five board cards. A larger hand is neither looked up nor
  // stored, and the index writes below depend on this test.
  const bool fits = hole.anz <= 2 && board.anz <= 5;
  central::TChanceMemo key;
  key.valid = true;
  key.hole = uint8_t(hole.anz);
  key.board = uint8_t(board.anz);
  // Hole cards come first, then the board, in stack order; the same cards in another order miss
  // the memo and are counted again.
  for (int i = 1; fits && i <= hole.anz; ++i) key.cards[size_t(i - 1)] = uint16_t(hole.k[i].rank | hole.k[i].suit << 8);
  for (int i = 1; fits && i <= board.anz; ++i)
    key.cards[size_t(hole.anz + i - 1)] = uint16_t(board.k[i].rank | board.k[i].suit << 8);
  key.k = k;
  key.T = T;
  key.round = round;
  if (fits && m.valid && m.hole == key.hole && m.board == key.board && m.cards == key.cards && m.k == k && m.T == T &&
      m.round == round)
    return {m.a, m.b};
  const TChances c = winchances(hole, board, k, T, round == 0 ? nullptr : &w, nullptr);
  if (fits) {
    m = key;
    m.a = c.a;
    m.b = c.b;
  }
  return c;
}

std::string fixed2(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", v);
  return buf;
}

// After the flop: the case's action `a` shaped by the raise appetite, random
// raises and the boost, then taken as a decision.
TPokerDecision caseaction(int s, int a, const TPokerSituation& sit) {
  // Here `a` is a raise in big blinds, with 100 for all-in and -1 for a call. The situation's
  // chances run from 0 to 255, hence the division by 2.55 to get percent.
  const central::TPokerBlock& b = block();
  const int32_t bb = blindunit();
  const double ev = sit.expected;
  const int street = b.street;
  // Scales the odds of the random raises below. On street 3 with a blind of 10 and an expectation
  // of -5: 0.6 * 0.5 * 0.85 = 0.255, and after four raises without split limit 0.135. Zero or less
  // rules random raises out.
  double appetite = ev < -bb ? 0 : street == 3 ? 0.6 : street == 5 ? 0.75 : 1.0;
  const int32_t half = bb / 2;
  if (ev <= -bb)
    appetite *= 0.35;
  else if (ev <= -half)
    appetite *= 0.5;
  else if (ev < 0)
    appetite *= 0.6;
  else if (ev >= bb)
    appetite *= 1.15;
  if (ev < half) appetite *= 0.85;
  if (!b.splitlimit) {
    const int r = b.raiseshand;
    appetite -= r >= 7 ? 0.44 : r == 6 ? 0.32 : r == 5 ? 0.2 : r == 4 ? 0.12 : r == 3 ? 0.06 : 0;
  }
  // Random raises by the first band that applies.
  const double p0 = sit.chance / 2.55, p1 = sit.chancea / 2.55;
  struct Band {
    double p0, p0b, p1, chance;
    int spread, base;
  };
  static constexpr Band bands[] = {{68, 62, 76, 0.7, 21, 8},  {63, 56, 72, 0.6, 21, 4}, {58, 50, 65, 0.52, 21, 2},
                                   {40, 32, 58, 0.46, 13, 1}, {28, 22, 50, 0.36, 9, 1}};
  // The first fitting band ends the search even if its draw fails. Chances of 60 and 73 percent
  // miss the first band and fit the second through its lower pair 56 and 72, so a successful draw
  // adds 4 to 24 blinds.
  for (const Band& band : bands) {
    if (!(p0 >= band.p0 || (p0 >= band.p0b && p1 >= band.p1))) continue;
    if (rnd().real() < band.chance * appetite) a += random(band.spread) + band.base;
    break;
  }
  // The boost of a strong hand.
  const double t = street == 3 ? 0.75 : street == 7 ? 1.25 : 1.0;
  if (sit.chance > 42 && sit.chancea > 52 && a > 0) {
    // Each branch draws anew, so later ones are rarer: with p = 0.3 the doubling has 30 percent,
    // the second branch 21 and the third about 15.
    const double p = (b.bigblind > 200 ? 0.2 : 0.3) * t;
    if (rnd().real() < p) {
      if (a < 16384) a *= 2;
    } else if (rnd().real() < p) {
      a += random(6) + 1;
    } else if (rnd().real() < p) {
      a += random(5);
    }
  }
  // The minimum raise rounded up to whole blinds: 25 at a blind of 10 gives 3.
  const int mr = (b.minraise - 1) / bb + 1;
  // A seat that can't pay the call goes all-in if it wanted at least to call or expects no loss.
  if (!canafford(s, 0) && (a >= -1 || ev >= 0)) a = 100;
  if (playerstrength(s) == 1) a = beginnerraise(a);
  TPokerDecision d;
  if (a == 100) {
    d.kind = dkAllIn;
    return d;
  }
  // An `a` of 0 thus becomes the minimum raise. The raise needs chips for the call and the raise
  // together.
  const int v = std::max(mr, a);
  if (a >= 0 && canafford(s, int32_t(v) * bb) && roundeven(1.15 * v) + 1 >= mr) {
    d = {dkRaise, unitBlinds, v};
  } else if ((a == -1 || a >= 0) && canafford(s, 0)) {
    // A seat that wanted to raise more than it can calls.
    d.kind = dkCall;
  } else if (seat(s).stake == b.tomatch) {
    // Nothing is owed here, so staying in costs nothing.
    d.kind = dkCall;
  }
  return d;
}

// Last: a decision that leaves less than a big blind goes all-in.
void shortstack(int s, TPokerDecision& d) {
  const int32_t chips = poker::seatchips(s);
  // Despite its name, `owed` is what remains after the call. With 50 chips, a stake of 10, 30 to
  // match and a blind of 10, it is 30: a raise of two blinds leaves 10 and stands, one of three
  // leaves 0 and becomes all-in.
  const int32_t owed = chips + seat(s).stake - block().tomatch;
  int32_t left = 0;
  if (d.kind == dkRaise)
    left = owed - (d.unit == unitBlinds ? d.amount * blindunit() : d.amount);
  else if (d.kind == dkCall || d.kind == dkCallOnly)
    left = owed;
  else if (d.kind == dkFold)
    left = chips;
  else
    return;
  if (left < blindunit()) d = {dkAllIn, 0, 0};
}

// The fold that the chances after the flop turn into a call.
bool keepsin(int s, const TPokerSituation& sit) {
  const int32_t bb = blindunit();
  const double p0 = sit.chance / 2.55, ev = sit.expected;
  const int b1 = sit.chancea;
  // More raisers and raises lift every threshold: one raiser and two raises give r = 3 - 4 + 2 =
  // 1. The rules below ask for less chance as the expectation improves, from 45 percent at any
  // expectation down to 12 when it is not negative.
  const int r = 3 * poker::raiserscount(s) - 4 + block().raiseshand;
  if (p0 >= r + 44 || (p0 >= r + 36 && b1 >= 49)) return true;
  if (ev >= -10.0 * bb && (p0 >= r + 40 || (p0 >= r + 32 && b1 >= 46))) return true;
  if (ev >= -4.0 * bb && (p0 >= r + 36 || (p0 >= r + 30 && b1 >= 43))) return true;
  if (ev >= -2.0 * bb && (p0 >= r + 22 || (p0 >= r + 18 && b1 >= 36))) return true;
  if (ev >= -bb && (p0 >= r + 18 || (p0 >= r + 15 && b1 >= 28))) return true;
  return ev >= 0 && (p0 >= r + 11 || (p0 >= r + 8 && b1 >= 25));
}

// The rules every decision passes.
void commonrules(int s, const TPokerSituation& sit, bool preflop, TPokerDecision& d) {
  // The order counts, since each rule works on the result of those before it: a fold turned into a
  // call here can still be folded again by the cost rule, and the last rule can send any of them
  // all-in.
  central::TPokerBlock& b = block();
  const central::TPokerSeat& p = seat(s);
  const int32_t bb = blindunit();
  const double p0 = sit.chance / 2.55;
  if (poker::othersallin(s) && d.kind == dkRaise) d = {dkCall, 0, 0};
  if (!preflop && d.kind == dkFold && canafford(s, 0) &&
      (keepsin(s, sit) || p0 >= 70 || sit.chanceb / 2.55 >= 60))
    d = {dkCall, 0, 0};
  // From here on a raise is in chips, as the cap and the sums below need it.
  if (d.kind == dkRaise && d.unit == unitBlinds) d = {dkRaise, unitChips, d.amount * bb};
  if (d.kind == dkAllIn && !p.mayallin) d = p.mayraise ? TPokerDecision{dkRaise, unitChips, b.raisecap} : TPokerDecision{dkCall, 0, 0};
  if (d.kind == dkRaise) d.amount = std::min(d.amount, b.raisecap);
  if (d.kind == dkRaise && b.splitlimit && !p.mayraise) d = {dkCall, 0, 0};
  // Folds a costly call or raise with little to gain. With 200 start chips the limit is 50: ten
  // blinds of 4 owed on a stake of 10 reach it. Only chances above 48 and 68 percent together
  // escape.
  if (sit.expected <= bb && sit.tocall > 2 && int32_t(sit.tocall) * bb + p.stake >= b.startchips / 4 &&
      (d.kind == dkRaise || d.kind == dkCall || d.kind == dkCallOnly) && !(p0 > 48 && sit.chancea / 2.55 > 68))
    d = {dkFold, 0, 0};
  if (p.mayallin) {
    const int32_t chips = poker::seatchips(s);
    const int32_t owed = chips + p.stake - b.tomatch;
    // `v` is what the seat would keep after the decision. At a blind of 10, keeping 15 leads to
    // all-in only when the next game count is a multiple of the blind interval; keeping 5 does so
    // at once. Exactly 0 is left alone.
    const int32_t v = d.kind == dkCall || d.kind == dkCallOnly ? owed : d.kind == dkRaise ? owed - d.amount : chips;
    const bool rising = b.blindinterval > 0 && (cg().gs.gamecount + 1) % b.blindinterval == 0;
    if ((v > 0 && v < bb) || (v > 0 && v < 2 * bb && rising)) d = {dkAllIn, 0, 0};
  }
}

// What the hand flow takes: a raise the seat may make, of at least the minimum raise and at
// most the cap and what it holds; an all-in it may go; otherwise a call.
void fit(int s, TPokerDecision& d) {
  // Expects a raise in chips, so it must run after commonrules.
  const central::TPokerBlock& b = block();
  const central::TPokerSeat& p = seat(s);
  if (d.kind == dkAllIn && !p.mayallin) d = {dkCall, 0, 0};
  if (d.kind != dkRaise) return;
  // The raise comes on top of the call: with 100 chips and 30 to call, a wish of 90 shrinks to 70,
  // and if the minimum raise is 80 it ends as a call. The bound 32767 keeps the amount within the
  // 16 bits of the posted move.
  const int32_t room = poker::seatchips(s) - poker::tocall(s);
  d.amount = std::min({d.amount, b.raisecap, std::max(room, 0), int32_t(32767)});
  if (!p.mayraise || d.amount < 1 || d.amount < b.minraise) d = {dkCall, 0, 0};
}

// A remark on the seat's own raise or all-in (sometimes a call).
void raisecomment(int s, const TPokerDecision& d) {
  if (rnd().real() >= 0.2 || poker::inhandcount() < 2) return;
  const bool raising = d.kind == dkRaise || d.kind == dkAllIn;
  if (!raising && !((d.kind == dkCall || d.kind == dkCallOnly) && rnd().real() < 0.15)) return;
  const int32_t bb = blindunit();
  const int32_t r = d.kind == dkRaise ? d.amount : 0;
  if (r < 2 * bb) return;
  // A raise of 12 blinds passes 87 on, one of 5 blinds 75 and one of 3 blinds 85.
  const int bonus = r >= 30 * bb ? 10 : r >= 25 * bb ? 8 : r >= 20 * bb ? 5 : r >= 10 * bb ? 2 : r >= 8 * bb ? 0
                    : r >= 6 * bb ? -5 : r >= 4 * bb ? -10 : 0;
  poker::voicecomment(poker::inhandcount() < 3 ? 37 : 38, s, std::min(100, 85 + bonus));
}

}  // namespace

// Values up to 1, which include call, fold and the -10 for no case, pass without a draw.
// Otherwise, in four of five cases an all-in shrinks to 4 to 11 blinds and a raise is halved, 5
// becoming 2.
int beginnercase(int a) {
  if (a <= 1 || rnd().real() >= 0.8) return a;
  return a == 100 ? 4 + random(8) : roundeven(a * 0.5);
}

// Four in ten raises become a call, coded -1.
int beginnerraise(int a) { return a > 0 && rnd().real() < 0.4 ? -1 : a; }

void tracedecision(const std::string& text) {
  std::string& t = block().aitrace;
  t += text;
  // Only the newest 4000 characters are kept.
  if (t.size() > 4000) t.erase(0, t.size() - 4000);
}

// In the default rounding mode halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4.
int32_t roundeven(double v) { return int32_t(std::nearbyint(v)); }
// At least 1, because callers divide by it.
int32_t blindunit() { return std::max<int32_t>(1, block().bigblind); }
double clamppercent(double v) { return std::clamp(v, 0.0, 100.0); }

// Seat 1 counts as strength 3; a setting outside 1 to 3, or an unknown seat, counts as 2.
int playerstrength(int s) {
  if (s == 1) return 3;
  const int v = s >= 2 && s <= 6 ? cg().gs.seatopt[s][central::optstrength] : 2;
  return v >= 1 && v <= 3 ? v : 2;
}

// `extra` comes on top of the call; 0 asks for the call alone.
bool canafford(int s, int32_t extra) { return poker::seatchips(s) >= poker::tocall(s) + extra; }

int aggressionoffset() {
  const int32_t m = block().aggression;
  static constexpr struct {
    int32_t upto;
    int offset;
  } table[] = {{20, -2}, {60, -1}, {90, 0}, {150, 2}, {200, 4}, {250, 6}, {300, 8}, {400, 10}, {500, 12}, {600, 14}, {700, 15}, {800, 17}};
  // Kept when the aggression is above the table's last limit of 800.
  int o = 18;
  for (const auto& t : table)
    if (m <= t.upto) {
      o = t.offset;
      break;
    }
  // The reductions multiply, with rounding after each. An aggression of 350 gives 10; two of the
  // seats from 2 up in the hand make it 9, and a table of three makes that 7.
  int c = 0;
  for (int s = 2; s <= poker::players(); ++s) c += poker::isinhand(s) ? 1 : 0;
  if (c >= 4)
    o = roundeven(o * 0.6);
  else if (c == 3)
    o = roundeven(o * 0.8);
  else if (c == 2)
    o = roundeven(o * 0.9);
  if (!poker::isinhand(1)) o = roundeven(o * 0.3);
  const int T = poker::players();
  if (T == 2)
    o = roundeven(o * 0.6);
  else if (T == 3)
    o = roundeven(o * 0.8);
  return o;
}

TPercent seatchances(int s, bool exact) {
  const typen::THand64 hole = cardsof(s), board = cardsof(poker::boardstack);
  // `k` counts the opponents still in the hand, `T` those at the table; both are at least 1 so
  // that the count has an opponent.
  const int k = std::max(1, poker::inhandcount() - 1), T = std::max(1, poker::players() - 1);
  TWeighting w;
  w.substep = cg().gs.substep;
  w.strength = playerstrength(s);
  w.counter = poker::pokercounter.get();
  // The exact chances are those with weights that are all 1: one count serves both, and
  // the two counts of opponents come from one walk.
  const int round = exact ? 0 : weightround(w);
  // Unweighted and weighted chances have separate memos, so asking for one doesn't displace the
  // other.
  const TChances c = rememberedchances(seat(s).chances[round == 0 ? 0 : 1], hole, board, k, T, round, w);
  return {100.0 * c.a, 100.0 * c.b};
}

// The value starts at 100 and falls as pressure grows, so a low number means a hard spot. It
// decides how far the result moves from chance `a` towards `b`.
TPressure pressure(int s, double a, double b, double pos) {
  const central::TPokerBlock& blk = block();
  const int32_t bb = blindunit();
  int raisers = 0, raises = 0;
  for (int k = 1; k <= poker::players(); ++k) {
    if (!poker::isinhand(k)) continue;
    raisers += seat(k).raises > 0 ? 1 : 0;
    if (k != s) raises += seat(k).raises;
  }
  const int32_t owe = bring(s);
  double pr = 100;
  // The seat's own raises count it among the raisers but don't add to the number of raises. Two
  // raisers and three raises by others take off 10 + 9 = 19.
  pr -= std::min(30, 5 * raisers + 3 * raises);
  pr -= std::min<int32_t>(20, blk.pot / bb);
  pr -= std::min<int32_t>(20, std::max<int32_t>(0, 2 * (owe - seat(s).stake)) + 2 * (owe / bb));
  // The 0.01 avoids a division by zero for a seat without chips.
  pr -= std::min<int32_t>(20, roundeven(owe / (poker::seatchips(s) + 0.01) * 20));
  pr -= std::min<int32_t>(10, roundeven(10 - pos / 10));
  TPressure out;
  out.pressure = pr;
  if (pr < 11)
    out.chance = b - 0.05;
  else if (pr < 21)
    out.chance = b;
  else if (pr < 80) {
    // At 42, f is 22/60, so chances of 60 and 40 mix to about 47.3.
    const double f = (pr - 20) / 60;
    out.chance = a * f + (1 - f) * b;
  } else
    out.chance = a;
  return out;
}

void buildsituation(int s, TPokerSituation& out) {
  const central::TPokerBlock& b = block();
  const int32_t bb = blindunit();
  const int n = std::max(1, poker::players());
  const int32_t owe = bring(s);
  if (owe < 0) gtool::warn("ACHTUNG! Fehler: Negative A_BRING.b bei Spieler " + std::to_string(cg().gs.akspieler));
  // The seat's place in the betting order in percent: step 3 of 5 players gives 40.
  const double pos = roundeven((b.streetstep - 1) * 100.0 / n);
  TPercent c = seatchances(s, false);
  // The noise must come before the pressure, which mixes the two altered chances.
  noise(s, c.a, c.b);
  const TPressure pr = pressure(s, c.a, c.b, pos);
  const double p = pr.chance / 100;
  out.chance = byte(pr.chance * 255 / 100);
  out.chancea = byte(c.a * 2.55);
  out.chanceb = byte(c.b * 2.55);
  // Amounts are stored in whole blinds, fractions dropped, and capped at 200.
  out.pot = int16_t(std::min<int32_t>(200, b.pot / bb));
  out.stake = int16_t(std::min<int32_t>(200, seat(s).stake / bb));
  out.tocall = int16_t(std::min<int32_t>(200, owe / bb));
  const int street = b.street;
  out.street = uint8_t((street == 3 ? 3 : street == 5 ? 4 : street == 7 ? 6 : 0) + (owe >= 0 ? 10 : 0));
  out.pressure = byte(pr.pressure / 100 * 255);
  // Chance times pot minus the risk of the amount owed: 0.4 with a pot of 100 and 20 owed gives 40
  // - 12 = 28.
  out.expected = small(p * b.pot - (1 - p) * owe);
  out.multiway = small(bb * ((poker::inhandcount() - 1) * p * 0.5 - (1 - p)));
  out.seat = uint8_t(s);
  seat(s).expected = out.expected;
  seat(s).winchance = out.chance;
}

void decide(int s, TPokerDecision& d) {
  central::TPokerBlock& b = block();
  TPokerSituation sit;
  const bool preflop = b.street <= 1;
  if (preflop) {
    // Before the flop the decision comes first and the situation only corrects it: once someone
    // has raised, an affordable fold becomes a call if chance and expectation suffice. With a
    // blind of 10, an expectation of 10 needs 38 percent.
    d = preflopdecision(s);
    buildsituation(s, sit);
    const double p0 = sit.chance / 2.55, ev = sit.expected;
    const int32_t bb = blindunit();
    if (b.raiseshand > 0 && ((ev >= 1 && p0 >= 48) || (ev >= bb && p0 >= 38) || (ev >= 2 * bb && p0 >= 28)) &&
        d.kind == dkFold && canafford(s, 0))
      d = {dkCall, 0, 0};
  } else {
    buildsituation(s, sit);
    tracedecision("\n\rNr" + std::to_string(s) + " - E:" + fixed2(sit.expected) + ", Win:" + fixed2(sit.chance * 10.0));
    // -10 stands for no usable case, also when there is no case base, and leads to the fixed
    // rules. beginnercase lets it through unchanged.
    int a = clusterer ? clusterer->nearestaction(sit) : -10;
    if (playerstrength(s) == 1) a = beginnercase(a);
    d = a == -10 ? ruledecision(s) : caseaction(s, a, sit);
    shortstack(s, d);
  }
  commonrules(s, sit, preflop, d);
  // Kept only while the case base is learning.
  if (clusterer && clusterer->learning) currentsituation = sit;
}

void aiturn() {
  central::TGameState& g = cg().gs;
  const central::TPokerBlock& b = block();
  const int s = g.akspieler;
  // Acts only on an open betting question for a seat in play; otherwise nothing is drawn or
  // posted.
  if (g.pending != 2 || s < 1 || s > poker::players() || !b.answerdue || b.question != poker::qBetting) return;
  TPokerDecision d;
  decide(s, d);
  // Must follow decide, whose result may still exceed what the seat can raise; the remark then
  // refers to the fitted amount.
  fit(s, d);
  raisecomment(s, d);
  // A call with nothing owed is posted as a check, and this also covers the decisions that none of
  // the branches below handles.
  int code = poker::tocall(s) > 0 ? poker::acCall : poker::acCheck;
  int32_t amount = 0;
  if (d.kind == dkRaise) {
    code = poker::acRaise;
    amount = d.amount;
  } else if (d.kind == dkFold) {
    code = poker::acFold;
  } else if (d.kind == dkAllIn) {
    code = poker::acAllIn;
    amount = 1;
  }
  // A choice the menu doesn't offer falls back to call or check.
  if (!central::buttonoffered(code)) code = poker::tocall(s) > 0 ? poker::acCall : poker::acCheck;
  cg().postmove(central::mtbutton, int16_t(amount), int16_t(code), nullptr, false);
}

}  // namespace pokerki
