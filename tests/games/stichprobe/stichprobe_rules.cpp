// The rules of Stichprobe: the deal, the tricks, the score of a game and the computer player.
#include <string>

#include "core/central.h"
#include "core/controller.h"
#include "core/gameblock.h"
#include "core/glu.h"
#include "core/gtool.h"
#include "core/netport.h"
#include "core/outside.h"
#include "core/skat_1.h"
#include "framework/korvex.h"
#include "games/trickrules/trickplay.h"
#include "tests/games/stichprobe/stichprobe.h"

namespace stichprobe {

namespace {

using typen::TCard;
using typen::THand;

// Both lie above the trick substeps 1 to 4. ssIdle has no case in tricks(), so further steps do
// nothing and the game is scored once.
constexpr int ssScore = 10, ssIdle = 11;
constexpr uint8_t lowest = typen::rQueen;  // Ober, König, Zehn, As: codes 5..8, in that order

central::TGameState& gs() { return central::cg().gs; }
int seatafter(int seat, int n) { return trickrules::seatafter(seat, n, seats); }
trickrules::TQuestion question() { return trickrules::question(block()); }
trickrules::TOpenTrick opentrick() { return trickrules::opentrick(block()); }

// With no card on the table this is an empty card; callers test its rank for 0 to tell a lead from
// a follow.
TCard leadcard() { return block().trick.anz >= 1 ? block().trick.k[1] : TCard{}; }

int cardsinhands() {
  int n = 0;
  for (int seat = 1; seat <= seats; ++seat) n += glu::stacks()[seat].anz;
  return n;
}

// The cards the seat on turn may play, each tagged with its slot in the hand.
THand playablecards(int seat) {
  const typen::TSpieler& hand = glu::stacks()[seat];
  THand all, suit;
  const TCard led = leadcard();
  for (int i = 1; i <= hand.anz; ++i) {
    TCard c = hand.slot[i].card;
    // The tag is the slot in the hand, not the seat as in the block's trick. aiturn posts it as
    // the move, so it must be set before the card is copied into either list.
    c.tag = uint16_t(i);
    skat_1::handaddk(all, c);
    if (led.rank != 0 && c.suit == led.suit) skat_1::handaddk(suit, c);
  }
  // A seat with no card of the led suit may play its whole hand. When leading, suit stays empty
  // too, so the same line covers both cases.
  return suit.anz > 0 ? suit : all;
}

// Does the move answer the card question with a card the seat may play?
bool answerfits(int code, const central::TMove& move) {
  const int seat = gs().akspieler;
  // The seat is checked before it indexes the stacks, and the slot index below is checked before
  // the card is read. mayplay looks at the hand of akspieler, which is this same seat.
  if (code != qCard || move.type != central::mtcard || seat < 1 || seat > seats) return false;
  const typen::TSpieler& hand = glu::stacks()[seat];
  const int index = move.res_ii;
  return index >= 1 && index <= hand.anz && mayplay(hand.slot[index].card);
}

void readoptions() {
  korvex::TKVXApplication* app = central::links().app;
  const int d = central::form().optiondialog(gameid);
  if (!app || d <= 0 || !app->diags.valid(d) || optionelements().games <= 0) return;
  // "2 Spiele", "4 Spiele", "6 Spiele": top index 1..3.
  const int chosen = app->gettopindex(d, optionelements().games);
  // Index 3 gives 6 games. Another index keeps the length the block already holds.
  if (chosen >= 1 && chosen <= 3) block().options.matchgames = 2 * chosen;
}

// --- the phases ------------------------------------------------------------------------------

void start() {
  central::TGameState& g = gs();
  g.phase = phDeal;
  g.substep = 0;
  // deal() moves on one seat before each packet, so starting at the dealer gives the first packet
  // to the seat after it.
  g.akspieler = g.dealer;
}

// One packet of four cards a seat, starting after the dealer.
void deal() {
  central::TGameState& g = gs();
  // substep counts the packets dealt, one a call. With dealer 2 the seats 3, 4, 1 and 2 get their
  // cards in four calls, and the fifth call opens the tricks with seat 3 to lead.
  if (g.substep < seats) {
    g.akspieler = seatafter(g.akspieler, 1);
    ++g.substep;
    glu::amove(talon, glu::stacks()[talon].anz, g.akspieler, 0, glu::amtMove, handsize, 0);
    return;
  }
  g.phase = phTricks;
  g.substep = 1;
  g.akspieler = seatafter(g.dealer, 1);
  trickrules::cleartrick(opentrick());
}

void scoregame() {
  central::TGameResult r;
  const TBlock& b = block();
  int best = 0, winner = 0;
  for (int seat = 1; seat <= seats; ++seat) {
    r.points[seat] = b.tricks[size_t(seat)];
    // A new highest count takes the lead and an equal one cancels it. Counts 1, 1, 2, 0 give
    // winner 1, then 0, then 3; counts 2, 0, 2, 0 end at 0, a draw.
    if (b.tricks[size_t(seat)] > best) {
      best = b.tricks[size_t(seat)];
      winner = seat;
    } else if (b.tricks[size_t(seat)] == best) {
      winner = 0;  // a shared lead has no winner
    }
  }
  r.winner = winner;
  // A point a trick: nobody pays for them.
  r.unpaid = decksize / seats;
  r.text1 = winner ? central::cg().playername(winner) + " " + std::to_string(best) : "Gleichstand";
  r.text2 = winner ? central::cg().playername(winner) + " macht die meisten Stiche." : "Niemand macht die meisten Stiche.";
  central::cg().gameover(r, false);
}

void tricks() {
  central::TGameState& g = gs();
  TBlock& b = block();
  const int seat = g.akspieler;
  // Empty hands end the game only at substep 1. The last card leaves the hands at substep 2, while
  // its trick still has to be taken in, given to a winner and moved to a pile.
  if (g.substep == 1 && cardsinhands() == 0) g.substep = ssScore;
  switch (g.substep) {
    case 1:
      // The playable cards must be in the block before the question is asked, since aiturn chooses
      // from them.
      b.playable = playablecards(seat);
      trickrules::ask(question(), qCard);
      g.substep = 2;
      break;
    case 2:
      // On entry res_ii is the hand slot the answer named; playtotable's result then replaces it,
      // so the slot cannot be read from here on.
      g.getBlender.res_ii = int16_t(trickrules::playtotable(seat, g.getBlender.res_ii, tablepile));
      g.movetype = central::mtconsumed;
      g.substep = 3;
      break;
    case 3:
      trickrules::takecard(opentrick(), tablepile, seat, seats);
      g.akspieler = seatafter(seat, 1);
      ++b.tricknumber;
      // After the fourth card tricknumber is 5 and the trick is settled; before that the next seat
      // is asked.
      g.substep = b.tricknumber > seats ? 4 : 1;
      break;
    case 4: {
      // The winner has to be found before cleartrick empties the cards it is judged by. It also
      // becomes the seat on turn and leads the next trick.
      const int winner = trickrules::trickwinner(b.trick, beats, seats);
      ++b.tricks[size_t(winner)];
      g.akspieler = winner;
      trickrules::cleartrick(opentrick());
      trickrules::tricktopile(tablepile, wonpile(winner));
      g.substep = 1;
      break;
    }
    case ssScore:
      central::cg().setmenubutton(2);
      // The substep is moved on before scoregame, so nothing here writes to the state after
      // gameover has run.
      g.substep = ssIdle;
      scoregame();
      break;
    default: break;
  }
}

}  // namespace

TBlock& block() { return central::gameblock<TBlock>(central::cg().gs); }

THand deckcards() {
  THand deck;
  // Four suits with ranks 5 to 8 make the 16 cards of decksize, four for each seat.
  for (int suit = 1; suit <= 4; ++suit)
    for (int rank = lowest; rank <= typen::rAce; ++rank) skat_1::handaddk(deck, skat_1::makecard(rank, suit));
  return deck;
}

bool mayplay(TCard c) {
  // The answer holds for the seat in akspieler only, because the scan below reads that seat's
  // hand.
  const TCard led = leadcard();
  if (led.rank == 0 || c.suit == led.suit) return true;
  // Another suit only when the seat has none of the led suit.
  const typen::TSpieler& hand = glu::stacks()[gs().akspieler];
  for (int i = 1; i <= hand.anz; ++i)
    if (hand.slot[i].card.suit == led.suit) return false;
  return true;
}

// A card of another suit does not win whatever its rank: on a led Ober of spades the ace of hearts
// loses, the king of spades wins.
bool beats(TCard a, TCard b) { return a.suit == b.suit && a.rank > b.rank; }

void newgame(bool newmatch) {
  central::TGameState& g = gs();
  TBlock& b = block();
  if (newmatch) {
    g.gamecount = 0;
    glu::playercount() = seats;
    central::cg().players = seats;
    readoptions();
  }
  // A question left open by the game before must not wait for an answer in the new one.
  b.question = 0;
  b.answerdue = 0;
  b.tricks = {};
  b.playable = THand{};
  trickrules::cleartrick(opentrick());
  central::cg().resetdeal();
  // This covers the hands 1 to 4 and the won piles 7 to 10.
  for (int s = 1; s <= 10; ++s) glu::stacks()[s].anz = 0;
  glu::stacks()[laststack].anz = 0;
  // The hands sort by suit, then by rank.
  for (int suit = 1; suit <= 4; ++suit)
    for (int rank = 1; rank <= 14; ++rank) gtool::valuetab()[suit][rank] = suit * 20 + rank;
  // The deck onto the talon (a network game's host sends it).
  central::dealready(newmatch);
  // The first dealer of a match is drawn from seats 1 to 4; after that the deal passes on by one
  // seat a game.
  g.dealer = newmatch ? gtool::gamerandom().below(seats) + 1 : seatafter(g.dealer, 1);
  g.akspieler = g.dealer;
}

void builddeck() {
  typen::TSpieler& stack = glu::stacks()[talon];
  const THand deck = deckcards();
  for (int i = 1; i <= deck.anz; ++i) stack.slot[i].card = deck.k[i];
  // The count is set first, so the shuffle gets a stack that is already complete.
  stack.anz = deck.anz;
  gtool::seededshuffle(stack);
}

void step(central::TGameState& g, const central::TMove* move) {
  // When takeanswer returns false the phases are not run, so the substep after a question waits
  // for its answer.
  if (!trickrules::takeanswer(question(), "stichprobe.step", move, answerfits)) return;
  switch (g.phase) {
    case phStart: start(); break;
    case phDeal: deal(); break;
    case phTricks: tricks(); break;
    default: break;
  }
}

void aiturn() {
  const central::TGameState& g = gs();
  const int seat = g.akspieler;
  if (g.situation != qCard || seat < 1 || seat > seats) return;
  const THand& cards = block().playable;
  if (cards.anz < 1) return;
  // Leading: the highest card. Following: the lowest card that takes the trick, else the
  // lowest card.
  const TCard led = leadcard();
  const TCard best = led.rank ? block().trick.k[trickrules::bestplace(block().trick, beats)] : TCard{};
  int pick = 1;
  // With the king of spades led and Ober, Zehn and As of spades in hand, the Zehn replaces the
  // Ober because it wins. The As wins too but is not lower, so the Zehn is played.
  for (int i = 2; i <= cards.anz; ++i) {
    const TCard c = cards.k[i], p = cards.k[pick];
    if (led.rank == 0) {
      if (c.rank > p.rank) pick = i;
    } else if (beats(c, best) != beats(p, best)) {
      if (beats(c, best)) pick = i;
    } else if (c.rank < p.rank) {
      pick = i;
    }
  }
  // pick is a place in the playable list, which may be shorter than the hand, so the tag is
  // posted: it holds the slot answerfits expects.
  central::cg().postmove(central::mtcard, seat, cards.k[pick].tag, nullptr, false);
}

}  // namespace stichprobe
