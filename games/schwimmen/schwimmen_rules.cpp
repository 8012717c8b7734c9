// Schwimmen's cards and hand values, the deck, and the set-up of a new game or match.
#include <algorithm>
#include <charconv>
#include <string>

#include "core/central.h"
#include "core/glu.h"
#include "core/gtool.h"
#include "core/netport.h"
#include "core/outside.h"
#include "core/skat_1.h"
#include "games/schwimmen/schwimmen.h"

namespace schwimmen {

// In whole points; handvalue multiplies the sums by ten.
int cardvalue(typen::TCard c) {
  switch (c.rank) {
    case typen::r7: return 7;
    case typen::r8: return 8;
    case typen::r9: return 9;
    case typen::rAce: return 11;
    default: return 10;  // jack, queen, king, 10
  }
}

// Adds up each suit and keeps the best sum: ace and king of one suit with a 7 of another give 21
// against 7, so 210. Cards sit at 1 to anz, a suit outside 1 to 4 adds nothing, and an empty hand
// is worth 0.
int handvalue(const typen::THand& h, bool threeofakind) {
  int suits[5] = {};
  for (int i = 1; i <= h.anz; ++i)
    if (h.k[i].suit >= 1 && h.k[i].suit <= 4) suits[h.k[i].suit] += cardvalue(h.k[i]);
  int best = 10 * *std::max_element(suits + 1, suits + 5);
  // Three of a kind counts only with exactly three cards: aces give 310, other ranks 305, which
  // lies between 30 and 31 points. The max keeps a better suit sum.
  if (threeofakind && h.anz == 3 && h.k[1].rank == h.k[2].rank && h.k[2].rank == h.k[3].rank)
    best = std::max(best, h.k[1].rank == typen::rAce ? knack : 305);
  return best;
}

int handvalue(const typen::THand& h) { return handvalue(h, block().options.threeofakind != 0); }

typen::THand stackhand(int stack) {
  typen::THand h;
  const typen::TSpieler& s = glu::stacks()[stack];
  for (int i = 1; i <= s.anz; ++i) {
    // The card is a copy, so clearing its tag leaves the one on the table as it was.
    typen::TCard c = s.slot[i].card;
    c.tag = 0;
    skat_1::handaddk(h, c);
  }
  return h;
}

int stackvalue(int stack) { return handvalue(stackhand(stack)); }

std::string valuetext(int value) {
  if (value % 10 == 5 && value / 10 == 30) return "30,5";
  // Tenths are rounded to whole points: 310 becomes 315 / 10, so "31".
  return std::to_string((value + 5) / 10);
}

// Slots fill from 1, since n is raised before use, and anz is set before the shuffle receives the
// stack.
void builddeck() {
  typen::TSpieler& stack = glu::stacks()[talon];
  int n = 0;
  for (int suit = 1; suit <= 4; ++suit)
    for (int rank = typen::r7; rank <= typen::rAce; ++rank) stack.slot[++n].card = skat_1::makecard(rank, suit);
  stack.anz = n;
  gtool::seededshuffle(stack);
}

// Suits lie 100 apart and ranks add at most 14, so the bands never overlap: suit 1 gets 401 to
// 414, suit 4 gets 101 to 114.
void buildweights() {
  for (int suit = 1; suit <= 4; ++suit)
    for (int rank = 1; rank <= 14; ++rank) gtool::valuetab()[suit][rank] = 500 - 100 * suit + rank;
}

// Seats count from 1. With four players, seat 4 is followed by 4 % 4 + 1 = 1, and seat 1 is
// preceded by (1 + 4 - 2) % 4 + 1 = 4.
int nextseat(int seat) { return seat % players() + 1; }
int prevseat(int seat) { return (seat + players() - 2) % players() + 1; }

// Only the part before the first blank is parsed, so "Keine Grenze" fails on its first letter and
// gives 99999.
int32_t parselimit(const std::string& text) {
  const size_t blank = text.find(' ');
  const char* first = text.data();
  const char* last = first + (blank == std::string::npos ? text.size() : blank);
  int32_t value = 0;
  const auto [end, err] = std::from_chars(first, last, value);
  if (err != std::errc() || end == first) return 99999;
  return value;
}

void readoptions() {
  // Without the option dialog (the self-play, the tests) the block's options stand.
  central::TSchwimmenOptions& o = block().options;
  readpageoptions(o);
  // The clamped count goes to both places that hold it; players() reads the one in cg().
  o.players = std::clamp(o.players, 2, 6);
  glu::playercount() = o.players;
  central::cg().players = o.players;
}

void newgame(bool newmatch) {
  central::TGameState& g = central::cg().gs;
  central::TSchwimmenBlock& b = block();
  const bool net = central::isnetgame();
  if (newmatch) {
    g.gamecount = 0;
    g.matchstat = {};
    // This has to come before players() is read below, as it may change the number of seats. In a
    // net game the page is not read.
    if (!net) readoptions();
  }
  b.question = 0;
  b.answerdue = 0;
  b.knockcount = 0;
  b.passcount = 0;
  b.turns = 0;
  b.knocked = 0;
  b.newcards = 0;
  b.rowplace = 0;
  central::cg().resetdeal();
  for (int s = 1; s <= 16; ++s) glu::stacks()[s].anz = 0;
  for (size_t s = 0; s < b.decisions.size(); ++s) b.decisions[s] = central::TSchwimmenDecision{};
  buildweights();
  central::dealready(newmatch);
  const int n = players();
  if (newmatch) {
    // "Zufall" deals from a seat 2..n; an option beyond the seats deals at random too.
    const int option = b.options.firstdealer;
    // Options 2 to n + 1 name seats 1 to n: with four players, 5 means seat 4, while 1, 6 and 7
    // draw at random.
    int dealer = option >= 2 && option <= n + 1 ? option - 1 : gtool::gamerandom().below(n - 1) + 2;
    if (net) dealer = central::playertoseat(dealer);
    g.dealer = dealer;
  } else {
    g.dealer = nextseat(g.dealer);
  }
  g.akspieler = g.dealer;
}

}  // namespace schwimmen
