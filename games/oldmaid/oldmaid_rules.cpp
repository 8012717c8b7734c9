// The rules of Old Maid: the deck, the deal, the pairs and the drawing, turn by turn.
#include <string>

#include "core/central.h"
#include "core/controller.h"
#include "core/glu.h"
#include "core/ingamepanel.h"
#include "core/gtool.h"
#include "core/gtool_cardnames.h"
#include "core/gtool_speech.h"
#include "core/netport.h"
#include "core/outside.h"
#include "core/phasestep.h"
#include "core/skat_1.h"
#include "games/oldmaid/oldmaid.h"
#include "games/trickrules/trickplay.h"

namespace oldmaid {

namespace {

using central::cg;
using typen::TCard;

central::TGameState& gs() { return cg().gs; }
trickrules::TQuestion question() { return trickrules::question(block()); }

// Brings any seat number back into 1 to players(). C++ remainders keep the sign, so n is added
// before the second remainder: with four players seat 0 gives (-1 + 4) % 4 + 1 = 4, and seat 5
// gives 1.
int seatwrap(int seat) {
  const int n = players();
  return ((seat - 1) % n + n) % n + 1;
}

void passturn() { gs().akspieler = nextseat(1); }

int cardsinhands() {
  int total = 0;
  for (int s = 1; s <= players(); ++s) total += glu::stacks()[s].anz;
  return total;
}

bool othershold(int seat) {
  for (int s = 1; s <= players(); ++s)
    if (s != seat && glu::stacks()[s].anz > 0) return true;
  return false;
}

// The seat a card is drawn from: the chosen one when any seat may be drawn from.
int drawsource(const central::TMove& m) { return block().seatchoice ? m.res_i : nextwithcards(); }

// A draw must name a source within the seats other than the one on turn, and a place from 1 to
// that hand's count, so an empty hand accepts no draw. With the fixed source, the seat named in
// the move is ignored.
bool answerfits(int code, const central::TMove& m) {
  if (code == qPair) return trickrules::menuanswer(code, m);
  if (code != qDraw || m.type != central::mtcard) return false;
  const int src = drawsource(m);
  if (src < 1 || src > players() || src == gs().akspieler) return false;
  return m.res_ii >= 1 && m.res_ii <= glu::stacks()[src].anz;
}

bool blackcard(TCard c) { return c.suit == 1 || c.suit == 2; }

// --- the deal --------------------------------------------------------------------------------

void deal() {
  central::TGameState& g = gs();
  central::TOldmaidBlock& b = block();
  const int n = players();
  // Each call serves one seat and substep counts the seats served. After n calls the turn has gone
  // once round and is back where the deal began, and the next call opens the play.
  if (g.substep < n) {
    const int seat = g.akspieler;
    const int count = dealtcards(b.decksize, n, seat);
    typen::TSpieler& st = glu::stacks()[stock];
    // The seat's cards are the last ones of the stock: 14 cards from a stock of 53 start at place
    // 53 - 14 + 1 = 40.
    const int first = st.anz - count + 1;
    if (count > 0 && first >= 1) {
      glu::gethand(seat, count, 0, 0, stock, 0.25f * float(g.substep) * (g.dealmode == 1 ? 1.0f : 0.0f));
      g.watchsrc = int16_t(stock);
      g.watchidx = int16_t(first);
      g.animwait = 3;
    }
    ++g.substep;
    // The counter-clockwise seat order deals the other way round.
    if (g.direction != 0)
      g.akspieler = prevseat(1);
    else
      passturn();
    return;
  }
  g.phase = central::kPhasePlay;
  g.substep = 0;
  b.nopair = 0;
  b.pair = typen::THand{};
  b.turnstep = 1;
}

// --- the pairs -------------------------------------------------------------------------------

// The game ends with the only card left at the seat on turn: its hand is laid open.
void endgame() {
  central::TGameState& g = gs();
  g.substep = ssOver;
  block().turnstep = 6;
  if (g.akspieler != 1) central::view().openhandplace(g.akspieler);
}

// Called when the seat on turn has no pair left. Unless it may draw again, the turn passes on over
// empty hands, with the guard ending the search after one round. So when a single card is left,
// the turn lands on its holder and the game ends here.
void nopairfound() {
  central::TGameState& g = gs();
  central::TOldmaidBlock& b = block();
  ++b.nopair;
  if (!b.drawagain && cardsinhands() > 0) {
    passturn();
    for (int guard = 0; guard < players() && glu::stacks()[g.akspieler].anz == 0; ++guard) passturn();
  }
  b.drawagain = 0;
  if (lastcardseat() == g.akspieler && g.akspieler != 0) {
    endgame();
    return;
  }
  b.turnstep = b.firstdiscard ? 4 : 2;
}

// Substep 0 looks for a pair and waits at ssWaitPair, where further calls do nothing. The button's
// answer sets substep 1, then the pair is named, laid out and moved to the pile, and the search
// starts again at 0, since the hand may hold more pairs.
void pairs() {
  central::TGameState& g = gs();
  central::TOldmaidBlock& b = block();
  const int seat = g.akspieler;
  switch (g.substep) {
    case 0:
      if (b.nopair >= players()) {
        b.firstdiscard = 0;
        b.turnstep = 2;
        return;
      }
      // findpair writes the record only when it succeeds, so the old pair is cleared first.
      b.pair = typen::THand{};
      b.pairrank = findpair(seat);
      if (b.pairrank == 0) {
        nopairfound();
        return;
      }
      g.substep = ssWaitPair;
      trickrules::ask(question(), qPair);
      return;
    case 1:
      gtool::speak(gtool::ranknames[4][b.pairrank], seat, 1, false);
      g.substep = 2;
      return;
    case 2:
      g.bl.selhand = b.pair;
      glu::amove(seat, 0, pairplace, 0, glu::amtLayout, 2, 0);
      g.substep = 3;
      return;
    case 3: {
      const int pile = pairpile(seat);
      // The count is read once before either card moves: on a pile of four the cards go to places
      // 5 and 6.
      const int on = glu::stacks()[pile].anz;
      glu::movecard(pairplace, 2, pile, on + 1, true, glu::mkFlight, glu::arGather, 0, 0);
      glu::movecardlast(pairplace, 1, pile, on + 2, true, glu::mkFlight, glu::arGather, 0.3f, 0);
      // A pair made after the opening discard earns another draw if cards remain. nopairfound uses
      // the mark up once the next search finds nothing.
      if (!b.firstdiscard && glu::stacks()[seat].anz > 0) b.drawagain = 1;
      g.substep = 0;
      return;
    }
    default: return;
  }
}

// The move the seat on turn answered with.
void takemove() {
  central::TGameState& g = gs();
  central::TOldmaidBlock& b = block();
  const central::TMove m{g.movetype, g.getBlender.res_i, g.getBlender.res_ii};
  // The move is marked as consumed once it has been copied, before it is acted on.
  g.movetype = central::mtconsumed;
  if (m.type == central::mtcard) {
    const int src = drawsource(m);
    b.drawsource = src;
    glu::gethand(g.akspieler, 1, 0, m.res_ii, src, 0);
    g.substep = 2;
    b.turnstep = 8;
  } else if (m.type == central::mtbutton) {
    g.substep = 1;
    b.turnstep = 4;
  }
}

void play() {
  central::TGameState& g = gs();
  central::TOldmaidBlock& b = block();
  switch (b.turnstep) {
    case 3: takemove(); break;
    case 2:
      if (!othershold(g.akspieler)) {
        b.turnstep = 4;
        g.substep = 0;
        // One below the player count lets pairs() search once more. At the full count, where the
        // opening discard leaves it, pairs() would return to the drawing without looking at the
        // hand.
        b.nopair = players() - 1;
      } else {
        trickrules::ask(question(), qDraw);
      }
      break;
    case 8:
      if (g.substep == 2) {
        b.turnstep = 4;
        g.substep = 0;
        b.nopair = players() - 1;
      }
      break;
    case 6:
      cg().setmenubutton(2);
      // Step 7 has no case here, so later calls do not score the game again.
      b.turnstep = 7;
      scoregame();
      break;
    case 1:
    case 4: pairs(); break;
    default: break;
  }
}

}  // namespace

central::TOldmaidBlock& block() { return central::cgblock<central::TOldmaidBlock>(); }

// At least 1, because seatwrap divides by it.
int players() { return std::max(1, int(cg().players)); }

// Direction 1 counts the seats upwards, otherwise downwards, and prevseat mirrors it. From seat 4
// of four, nextseat(1) is 1 in direction 1 and 3 in direction 2.
int nextseat(int n) { return seatwrap(gs().akspieler + (block().direction == 1 ? n : -n)); }
int prevseat(int n) { return seatwrap(gs().akspieler + (block().direction == 2 ? n : -n)); }

// The seat on turn is not looked at. If all the others are empty, the answer is still the seat
// before, so a caller must not take it as proof of cards there.
int nextwithcards() {
  for (int k = 1; k < players(); ++k) {
    const int s = prevseat(k);
    if (glu::stacks()[s].anz > 0) return s;
  }
  return prevseat(1);
}

// Also 0 when no cards are held at all.
int lastcardseat() {
  int seat = 0;
  for (int s = 1; s <= players(); ++s) {
    const int held = glu::stacks()[s].anz;
    if (held > 1 || (held == 1 && seat != 0)) return 0;
    if (held == 1) seat = s;
  }
  return seat;
}

// The remainder goes to the lowest seat numbers, whoever is dealt first: 53 cards for six seats
// give seats 1 to 5 nine cards and seat 6 eight.
int dealtcards(int d, int n, int s) { return d / n + (d % n >= s ? 1 : 0); }

void builddeck() {
  central::TOldmaidBlock& b = block();
  cg().new52deck();
  typen::TSpieler& st = glu::stacks()[stock];
  if (b.oldmaidcard == 2) {
    TCard joker = skat_1::makecard(typen::rJoker, 1);
    joker.tag = uint16_t(st.anz + 1);
    st.slot[++st.anz].card = joker;
  } else {
    int kept = 0;
    for (int i = 1; i <= st.anz; ++i) {
      const TCard c = st.slot[i].card;
      if (c.rank == typen::rQueen && c.suit != 2) continue;
      st.slot[++kept].card = c;
    }
    st.anz = kept;
  }
  // Kept apart from the stock's count, which shrinks during the deal while the shares are still
  // worked out from the full deck.
  b.decksize = st.anz;
  gtool::shufflestack(st);
}

int findpair(int seat) {
  central::TOldmaidBlock& b = block();
  const typen::TSpieler& hand = glu::stacks()[seat];
  const bool joker = b.oldmaidcard == 2;
  for (int i = 1; i <= hand.anz; ++i) {
    const TCard c = hand.slot[i].card;
    if (joker && c.rank == typen::rJoker) continue;
    // With colour pairs the black cards of the rank are tried before the red ones, whatever the
    // colour of card i. A hand of red 7, 9, black 7, black 7 gives places 3 and 4.
    for (int colour = 0; colour < (b.colourpairs ? 2 : 1); ++colour) {
      int first = 0, second = 0;
      for (int j = 1; j <= hand.anz && second == 0; ++j) {
        const TCard d = hand.slot[j].card;
        if (d.rank != c.rank || (b.colourpairs && blackcard(d) != (colour == 0))) continue;
        (first == 0 ? first : second) = j;
      }
      if (second == 0) continue;
      b.pair = typen::THand{};
      for (int k : {first, second}) {
        TCard p = hand.slot[k].card;
        p.tag = uint16_t(k);
        skat_1::handaddk(b.pair, p);
      }
      return c.rank;
    }
  }
  return 0;
}

void newgame(bool newmatch) {
  central::TGameState& g = gs();
  central::TOldmaidBlock& b = block();
  if (newmatch) {
    b.direction = 1;
    for (int suit = 1; suit <= 4; ++suit)
      for (int rank = 1; rank <= 14; ++rank) gtool::valuetab()[suit][rank] = (5 - suit) * 100 + rank;
    // The options must be read before the seat count is copied, and the first dealer is found with
    // that count.
    readoptions();
    glu::playercount() = b.seats;
    cg().players = b.seats;
  }
  cg().resetdeal();
  // Covers the hands, the stock, the pair place and the pair piles, the last of which is stack 20.
  for (int s = 1; s <= 20; ++s) glu::stacks()[s].anz = 0;
  b.nopair = 0;
  b.pairrank = 0;
  b.pair = typen::THand{};
  b.drawagain = 0;
  b.question = 0;
  b.answerdue = 0;
  b.turnstep = 1;
  b.drawsource = 0;
  if (newmatch) g.gamecount = 0;
  central::dealready(newmatch);
  g.phase = central::kPhaseNewGame;
  g.substep = 0;
  b.firstdiscard = 1;
  central::firstdealer(newmatch, players(), passturn);
}

void step(central::TGameState& g, const central::TMove* move) {
  // Read before takeanswer, because an answer shows as the mark going from set to clear. Turn step
  // 3 then makes play() take the move in this same call.
  const bool due = block().answerdue != 0;
  if (!trickrules::takeanswer(question(), "oldmaid.step", move, answerfits)) return;
  if (due && !block().answerdue) block().turnstep = 3;
  central::phasestep(g, move, {{central::kPhaseDeal, deal}, {central::kPhasePlay, play}});
  // The turn marker on the seat on turn, on none once the game is over.
  central::turnmarker(g.phase == central::kPhaseGameOver || g.substep == ssOver ? 0 : g.akspieler, players());
}

}  // namespace oldmaid
