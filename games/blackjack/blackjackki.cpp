// The computer players of Blackjack and 17 und 4.
#include "games/blackjack/blackjackki.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "core/central.h"
#include "core/controller.h"
#include "core/glu.h"
#include "core/gtool.h"
#include "core/soundcontainer.h"
#include "core/world.h"
#include "games/blackjack/blackjack.h"

namespace blackjackki {

namespace {

using central::cg;
using typen::TCard;

// Plays the computer seats. aiturn answers the open question, through choosebet for a bet and
// through wantsdouble and wantscard for a move, and posts the answer as a button move. The choices
// rest on the counting state in the game's block: initdeck resets it, observecard adds the cards
// seen, choosebet reads the running count and bustchance the list of cards. initdeck therefore has
// to run before the first card of a new shoe is observed, or the old shoe still weighs on the
// bets.
void log(const std::string& line) { cg().ailog(line, "Blackjack KI"); }

int strength(int seat) { return std::clamp(int(cg().gs.seatopt[seat][central::optstrength]), 1, 3); }

void comment(int seat, int kind, int low, int high, int rating) {
  if (const auto& sound = central::soundcontainer()) sound->comment(seat, kind, low, high, rating);
}

// Zero or less gives 0 without a draw, which choosebet needs when the maximum bet is not above the
// minimum.
int32_t random(int32_t n) { return n <= 0 ? 0 : int32_t(gtool::gamerandom().below(uint32_t(n))); }

// The hand on a seat and the bank's first card.
const typen::TSpieler& hand(int seat) { return glu::stacks()[seat]; }
// Counts as 10 while the bank has no card yet.
int dealercard() {
  const typen::TSpieler& d = hand(blackjack::block().dealer);
  return d.anz > 0 ? blackjack::cardpoints(d.slot[1].card) : 10;
}

// Indexed by the points of the bank's card less 2: against a 6 the seat draws below 12, against a
// 7 or more below 17.
constexpr int drawbelow[10] = {13, 13, 12, 12, 12, 17, 17, 17, 17, 17};

void post(int code) { cg().postmove(central::mtbutton, 0, code, nullptr, false); }

}  // namespace

central::TBlackjackCount& counting() { return blackjack::block().ki; }

int hilovalue(TCard c) {
  const int p = blackjack::cardpoints(c);
  if (c.rank == typen::r7 || c.rank == typen::r8 || c.rank == typen::r9) return 0;
  return p < 10 ? 1 : -1;
}

void initdeck(int size) {
  central::TBlackjackCount& k = counting();
  log("### bjKIInitDeck ###");
  // Setting seen to 0 is enough to empty the list, as the cards past it are not read.
  k.seen = 0;
  k.count = 0;
  k.shoesize = size;
  for (int s = 1; s <= blackjack::players(); ++s) {
    k.allowance[s] = random(4);
    const int r = random(100);
    // r runs from 0 to 99, so strictly has 51 chances in 100, increasingly 30 and randomly 19.
    k.style[s] = r > 80 ? randomly : r <= 50 ? strictly : increasingly;
  }
}

void observecard(int kind, bool faceup, TCard c) {
  if (kind == -1 || kind == 2 || !faceup || c.rank == 0) return;
  central::TBlackjackCount& k = counting();
  // A full list drops the card, but the running count still takes it in.
  if (k.seen < k.cards.hi) k.cards[++k.seen] = TCard{c.rank, c.suit, 0};
  k.count += hilovalue(c);
}

int32_t choosebet(int seat) {
  central::TBlackjackCount& k = counting();
  const central::TBlackjackBlock& b = blackjack::block();
  // At least 2, so that a good count raises the bet even when the minimum is 0.
  const int32_t unit = std::max<int32_t>(b.minbet, 2);
  int32_t bet = b.minbet;
  switch (k.style[seat]) {
    // With a minimum of 4 and a count of 3 the bet is 12; a count of 0 or less gives the minimum.
    case strictly: bet = k.count > 0 ? unit * k.count : b.minbet; break;
    case increasingly: {
      // Half the time the bet grows with the match: 8 more in game 4, and 12 more from game 6 on.
      const int32_t bonus = random(2) == 0 ? std::min(2 * cg().gs.gamecount, 12) : 0;
      bet = bonus + (k.count > 0 ? unit * k.count : b.minbet);
      break;
    }
    default: {
      const int32_t span = std::min<int32_t>(b.maxbet, 1000) - b.minbet;
      // Gives an even bet from 2 to 10. With a minimum of 4 and a maximum of 20, a draw of 13
      // makes 17, 17 / 8 is 2, and the bet is 4.
      bet = std::max(std::min(((random(span) + b.minbet) / 8) * 2, 10), 2);
      break;
    }
  }
  // Clamped before the test for 0, so that the allowance is charged for the bet as it will be
  // played.
  bet = blackjack::clampbet(bet);
  if (bet == 0) --k.allowance[seat];
  if (k.allowance[seat] < 1) {
    log("Player : " + std::to_string(seat) + " should not bet 0 again");
    k.allowance[seat] = random(4);
    bet = blackjack::clampbet(2);
  }
  log("Player : " + std::to_string(seat) + " bets " + std::to_string(bet) + ". DeckCount was: " +
      std::to_string(k.count));
  return bet;
}

bool wantsdouble(int seat) {
  if (strength(seat) == 1) return random(2) == 0;
  const int v = blackjack::seatpoints(seat);
  const int d = dealercard();
  return v == 11 || (v == 10 && d <= 9) || (v == 9 && d <= 6);
}

// Walks through the cards of the shoe's packs, counts those that would bust the hand, and takes
// out the ones seen or held. If 32 of 52 cards bust and the seat's own two are the only ones known
// and both among them, the answer is 30 / 50 = 0.6, at which wantscard no longer draws.
double bustchance(int seat) {
  const central::TBlackjackCount& k = counting();
  const bool small = blackjack::smallgame();
  // The points that take the hand past 21: a hand of 15 busts with 7 or more.
  const int need = 22 - blackjack::seatpoints(seat);
  const typen::TSpieler& own = hand(seat);
  int remaining = k.shoesize, busting = 0;
  const int packs = std::max(1, k.shoesize / (small ? 32 : 52));
  const int ranks = small ? 8 : 13;
  for (int p = 0; p < packs; ++p)
    for (int r = 1; r <= ranks; ++r)
      for (int suit = 1; suit <= 4; ++suit) {
        const TCard c{uint8_t(r), uint8_t(suit), 0};
        bool seen = false;
        for (int i = 1; i <= k.seen && !seen; ++i) seen = k.cards[i].sameas(c);
        for (int i = 1; i <= own.anz && !seen; ++i) seen = own.slot[i].card.sameas(c);
        const bool busts = blackjack::cardpoints(c, true) >= need;
        if (busts) ++busting;
        if (seen) {
          --remaining;
          if (busts) --busting;
        }
      }
  // With no card left the chance is 1.0, which also avoids a division by zero and makes the seat
  // stand.
  return remaining > 0 ? double(busting) / remaining : 1.0;
}

bool wantscard(int seat) {
  const int v = blackjack::seatpoints(seat);
  if (v >= 21) {
    if (v == 21) comment(seat, 0, 3, 3, 85);
    return false;
  }
  switch (strength(seat)) {
    case 1: return v < 16 && random(2) == 0;
    // The clamp keeps the index within the ten entries of drawbelow.
    case 2: return v < drawbelow[std::clamp(dealercard(), 2, 11) - 2];
    default: {
      const double p = bustchance(seat);
      log("Player " + std::to_string(seat) + " decides whether to draw ...");
      return p < 0.6;
    }
  }
}

void aiturn() {
  central::TGameState& g = cg().gs;
  central::TBlackjackBlock& b = blackjack::block();
  const int seat = g.akspieler;
  if (g.pending != 2 || seat < 1 || seat > blackjack::players() || !b.answerdue) return;
  if (b.question == blackjack::qBet) {
    // The amount travels in b.placing, since the posted code 0 does not carry it; it has to be set
    // before the post.
    b.placing = choosebet(seat);
    if (b.placing >= b.maxbet) comment(seat, 3, 11, 11, 82);
    post(0);
    return;
  }
  if (b.question != blackjack::qPlay) return;
  int code = blackjack::mvStand;
  // Doubling is asked first, and wantscard only if the seat does not double, as that call may
  // speak and draw random numbers.
  if (blackjack::candouble() && wantsdouble(seat))
    code = blackjack::mvDouble;
  else if (wantscard(seat))
    code = blackjack::mvCard;
  const int v = blackjack::seatpoints(seat);
  if (v >= 12 && v <= 14 && random(100) < 55)
    comment(seat, 3, 25, 25, 84);
  else if (code == blackjack::mvStand && v >= 12 && v <= 15)
    comment(seat, 3, 23, 23, 80);
  else if (code == blackjack::mvCard && v >= 12 && v <= 13)
    comment(seat, 3, 24, 24, 75);
  post(code);
}

void resultcomment(int seat) {
  const central::TBlackjackBlock& b = blackjack::block();
  if (seat == 1 || seat == b.dealer) return;
  const int v = blackjack::seatpoints(seat), d = b.dealerpoints, n = blackjack::players();
  const int outcome = b.seat[seat].outcome;
  int r = 84;
  // The rating follows the margin: a win with 20 against 17 gives 80, with 19 against 17 gives 82.
  // A loss is rated lower the more players there are: by one point among four, 84 - 8 = 76.
  if (outcome > 0)
    r = v == 21 ? 84 : v - d > 2 ? 80 : 82;
  else if (outcome < 0)
    r = v == 21 ? 86 - 2 * n : d - v > 1 ? 82 - 2 * n : 84 - 2 * n;
  comment(seat, 0, 0, 0, r);
}

}  // namespace blackjackki
