// The seats of a Poker hand and the betting turn: who acts next, whether a round or the
// whole betting is over, what the seat on turn may do, and how its move changes the stakes.
#include <algorithm>
#include <string>

#include "core/central.h"
#include "core/gtool.h"
#include "games/poker/clusterer.h"
#include "games/chips/pokerchips.h"
#include "games/poker/pokerdecide.h"
#include "games/poker/pokerflow.h"
#include "games/poker/pokermatch.h"

namespace poker {

namespace {

using central::cg;

std::string seatnum(int32_t v) { return std::to_string(v); }

int wrap(int s) {
  const int n = players();
  return n <= 0 ? 0 : ((s - 1) % n + n) % n + 1;
}

// Does seat s qualify as a next or previous seat?
bool qualifies(int s, bool inhand, bool strict) {
  if (!strict && cg().gs.phase != phBetting) return true;
  const central::TPokerSeat& p = seat(s);
  if (p.status == 0) return false;
  if (inhand && p.status == 2) return false;
  if (p.allin && allincount() < inhandcount()) return false;
  return true;
}

int seatfrom(int n, int dir, bool inhand, bool strict) {
  int s = cg().gs.akspieler;
  const int count = players();
  for (int found = 0; found < n;) {
    bool any = false;
    for (int k = 0; k < count; ++k) {
      s = wrap(s + dir);
      if (qualifies(s, inhand, strict)) {
        any = true;
        break;
      }
    }
    if (!any) return cg().gs.akspieler;  // nobody qualifies: the seat on turn stays
    ++found;
  }
  return s;
}

// A seat that can still bet: in the hand and not all-in.
bool canbet(int s) { return isinhand(s) && seat(s).allin == 0; }

}  // namespace

central::TPokerBlock& block() { return central::cgblock<central::TPokerBlock>(); }
central::TPokerSeat& seat(int s) { return block().seat[s]; }
int players() { return std::min(cg().players, 6); }
int32_t seatchips(int s) { return pokerchips::pendingvalue(s); }

// Play goes round by rising seat numbers; the deal and the start chips follow the seat order
// of the options by asking for the previous seat instead.
int nextseat(int n, bool inhand, bool strict) { return seatfrom(n, 1, inhand, strict); }
int prevseat(int n, bool inhand, bool strict) { return seatfrom(n, -1, inhand, strict); }
void tonextseat(int n, bool inhand, bool strict) { cg().gs.akspieler = nextseat(n, inhand, strict); }
void toprevseat(int n, bool inhand, bool strict) { cg().gs.akspieler = prevseat(n, inhand, strict); }

int dealerseat() { return block().dealerseat; }
bool isinhand(int s) { return s >= 1 && s <= players() && seat(s).status == 1; }
bool isingame(int s) { return s >= 1 && s <= players() && seat(s).status != 0; }

int inhandcount() {
  int c = 0;
  for (int s = 1; s <= players(); ++s) c += isinhand(s) ? 1 : 0;
  return c;
}

int ingamecount() {
  int c = 0;
  for (int s = 1; s <= players(); ++s) c += isingame(s) ? 1 : 0;
  return c;
}

bool othersallin(int s) {
  for (int k = 1; k <= players(); ++k)
    if (k != s && canbet(k)) return false;
  return true;
}

int allincount() {
  int c = 0;
  for (int s = 1; s <= players(); ++s) c += isinhand(s) && seat(s).allin ? 1 : 0;
  return c;
}

int raiserscount(int s) {
  int c = 0;
  for (int k = 1; k <= players(); ++k) c += k != s && isinhand(k) && seat(k).raises > 0 ? 1 : 0;
  return c;
}

bool bettingover(bool strict) {
  if (!strict) {
    int free = 0;
    for (int s = 1; s <= players(); ++s) free += canbet(s) ? 1 : 0;
    return free < 2;
  }
  const central::TPokerBlock& b = block();
  for (int s = 1; s <= players(); ++s) {
    if (!isinhand(s)) continue;
    const central::TPokerSeat& p = seat(s);
    if (p.labelcode == lcBlind || p.labelcode == lcNotActed) return false;
    if (!p.allin && p.stake < b.tomatch) return false;
  }
  return true;
}

bool roundcomplete() {
  if (bettingover(true)) return true;
  if (block().bettingopen != 1) return true;
  for (int s = 1; s <= players(); ++s) {
    if (!canbet(s)) continue;
    const central::TPokerSeat& p = seat(s);
    if (p.stake < block().tomatch || p.labelcode == lcBlind || p.labelcode == lcNotActed) return false;
  }
  return true;
}

void checkstakes() {
  const central::TPokerBlock& b = block();
  for (int s = 1; s <= players(); ++s) {
    if (!isingame(s)) continue;
    const int32_t d = b.tomatch - seat(s).stake;
    if (d < 0 || d > 10000)
      gtool::warn("ACHTUNG! Inkonsistenz Spieler" + seatnum(s) + ": poteinsatz-setsum = " + seatnum(d));
  }
  if (b.minraise < 1)
    gtool::warn("ACHTUNG! Inkonsistenz Spieler" + seatnum(cg().gs.akspieler) + ":  rminimum = " + seatnum(b.minraise));
}

int32_t tocall(int s) { return std::max<int32_t>(0, block().tomatch - seat(s).stake); }

// Stage 4: the next actor and what it may do; the menu asks for its move.
void nextactor() {
  central::TGameState& g = cg().gs;
  central::TPokerBlock& b = block();
  b.stage = stMove;
  g.akspieler = nextseat(1, true, true);
  b.raisecap = b.splitlimit ? b.fixedbet : b.potlimit ? b.pot : 1000000;
  b.raiseoffer = b.minraise;
  central::TPokerSeat& p = seat(g.akspieler);
  const int32_t chips = seatchips(g.akspieler);
  p.means = chips + p.stake;
  p.maycall = p.means >= b.tomatch || p.stake == b.tomatch;
  p.mayraise = p.means >= b.tomatch + b.minraise;
  p.mayallin = !p.allin && b.raisecap + b.tomatch - p.stake >= chips;
  if (b.splitlimit && (b.raisesround >= 4 || (b.street == 1 && b.raisesround >= 3))) {
    p.mayraise = 0;
    if (b.raisecap < chips) p.mayallin = 0;
  }
  b.prevactor = g.akspieler;
  if (inhandcount() < 2) {
    // Nobody is left to bet against: the seat calls by itself.
    g.getBlender.res_i = 0;
    g.getBlender.res_ii = acCall;
    b.answerdue = 0;
    return;
  }
  b.question = qBetting;
  b.answerdue = 1;
  cg().awaitaction(qBetting);
}

namespace {

void goallin(central::TPokerSeat& p, int& recorded) {
  p.labelcode = lcAllIn;
  p.allin = 1;
  block().someallin = 1;
  recorded = 100;
}

// The computer seats may answer a raise of the local player by voice: the first strong seat
// in the hand that likes its chance says so.
void raisereaction(int32_t raise) {
  const int32_t bb = std::max<int32_t>(1, block().bigblind);
  auto& r = gtool::gamerandom();
  for (int s = 1; s <= players(); ++s) {
    if (s == cg().gs.akspieler || !isinhand(s)) continue;
    const bool speaks = (raise >= 2 * bb && r.real() < 0.1) || (raise >= 5 * bb && r.real() < 0.2) ||
                        (raise >= 10 * bb && r.real() < 0.3);
    if (!speaks) continue;
    pokerki::TPokerSituation sit;
    pokerki::buildsituation(s, sit);
    const double w = sit.chance / 2.55;
    if (!((w >= 60 && block().street > 1) || w >= 68)) continue;
    if (pokerki::playerstrength(s) != 3) continue;
    const int bonus = w >= 90 ? 10 : w >= 84 ? 5 : w >= 76 ? 0 : w >= 68 ? -4 : -8;
    voicecomment(36, s, std::min(100, 85 + bonus));
    return;
  }
}

// Hands the situation the controller built for the acting seat to the case base.
void recordaction(int recorded) {
  if (recorded > 100) recorded = 100;
  pokerki::TPokerSituation& now = pokerki::currentsituation;
  if (now.seat != 0 && pokerki::clusterer) {
    pokerki::recordedsituation = now;
    pokerki::recordedsituation.seat = static_cast<uint8_t>(cg().gs.akspieler);
    pokerki::recordedsituation.action = static_cast<int16_t>(recorded);
    pokerki::clusterer->recordsituation(pokerki::recordedsituation);
  }
  now.seat = 0;
}

// Call, raise or all-in: the amount the seat puts in, and its label and phrase.
int32_t payment(int code, int32_t amount, int& recorded) {
  central::TPokerBlock& b = block();
  const int s = cg().gs.akspieler;
  central::TPokerSeat& p = seat(s);
  const int32_t chips = seatchips(s);
  const int32_t owed = tocall(s);
  p.lastraise = amount;
  if (code == acCall) {
    if (owed < chips) {
      p.labelcode = lcCalled;
      say(s, "Ich gehe mit");
      recorded = -1;
      return owed;
    }
    goallin(p, recorded);
    say(s, "All In");
    return chips;
  }
  if (code == acAllIn) {
    b.raiseoffer = chips;
    if (p.stake + chips > b.tomatch) b.tomatch = p.stake + chips;
    checkstakes();
    goallin(p, recorded);
    say(s, "All In");
    return chips;
  }
  p.labelcode = b.betexists ? lcRaised : lcBet;
  b.betexists = 1;
  b.raiseoffer = amount;
  if (amount < b.minraise)
    gtool::warn("ACHTUNG! Regelverstoss Raise(" + seatnum(amount) + ") unter Minimum(" + seatnum(b.minraise) + ")");
  b.minraise = amount;
  int32_t pay = owed + amount;
  if (pay < chips) {
    b.tomatch += amount;
    checkstakes();
    say(s, "Ich erh\xF6he");
    ++b.raiseshand;
    ++b.raisesround;
    ++p.raises;
    recorded = pay / std::max<int32_t>(1, b.bigblind);
    if (s == 1) raisereaction(amount);
    return pay;
  }
  // A raise of all the seat's chips (or more than it holds) is its all-in.
  pay = chips;
  b.tomatch = std::max(b.tomatch, p.stake + pay);
  checkstakes();
  goallin(p, recorded);
  say(s, "All In");
  return pay;
}

}  // namespace

// Stage 3: the move in the pending action.
void applymove() {
  central::TGameState& g = cg().gs;
  central::TPokerBlock& b = block();
  const int s = g.akspieler;
  central::TPokerSeat& p = seat(s);
  ++b.streetstep;
  const int code = g.getBlender.res_ii;
  int recorded = -2;
  if (code == acFold) {
    p.labelcode = lcFolded;
    p.status = 2;
    say(s, "Ich passe");
  } else if (code == acCheck) {
    p.labelcode = lcChecked;
    say(s, "Ich halte");
  } else {
    const int32_t pay = payment(code, g.getBlender.res_i, recorded);
    if (pay > 0) pokerchips::animation.movechips(s, pokerchips::potstack, pay, false, 1);
    b.pot += pay;
    p.stake += pay;
    b.minraise = std::max(b.minraise, p.stake - b.tomatch);
    checkstakes();
  }
  recordaction(recorded);
  b.stage = stNextActor;
  if (roundcomplete()) b.stage = stStreet;
}

}  // namespace poker
