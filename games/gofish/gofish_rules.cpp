// The Go Fish rules: the deal, the turn with its ask, hand-over, "Go Fish" and draw, the books
// and the empty-hand rule.
#include <string>

#include "core/central.h"
#include "core/controller.h"
#include "core/glu.h"
#include "core/ingamepanel.h"
#include "core/gtool.h"
#include "core/gtool_cardnames.h"
#include "core/gtool_speech.h"
#include "core/icardai.h"
#include "core/netport.h"
#include "core/phasestep.h"
#include "core/skat_1.h"
#include "games/gofish/gofish.h"
#include "games/gofish/gofish_menu.h"
#include "games/trickrules/trickplay.h"
#include "platform/sys/log.h"

namespace gofish {

namespace {

using central::cg;
using typen::TCard;

central::TGameState& gs() { return cg().gs; }
typen::TSpieler& stack(int n) { return glu::stacks()[n]; }
trickrules::TQuestion question() { return {block().question, block().answerdue}; }

bool computerseat(int seat) { return cg().seat[seat].kind != 0; }

// Tells the computer-player object of a turn's events the table view does not see.
void notify(int tostack, int fromstack, int rank, int suit) {
  // The stack numbers also carry events that are no card moves. Seat 2 asking seat 4 arrives as to
  // 4, from 102; seat 4 saying "Go Fish" as 4 to 4 with suit 255; a new game as -1 to -1.
  if (auto* ai = central::getCardAIByType(central::gidgofish)) {
    TCard c;
    c.rank = uint8_t(rank);
    c.suit = uint8_t(suit);
    ai->karte_bewegt(tostack, fromstack, c);
  }
}

// The rank's phrase: its name in the plural words of the fourth deck style.
std::string rankphrase(int rank) {
  if (rank < 1 || rank > 14) return {};
  return gtool::ranknames[4][rank];
}

void endgame() {
  // Both values are needed: play scores in step tsScore only while the sub-phase is ssOver.
  gs().substep = ssOver;
  block().turnstep = tsScore;
}

void ask(int code) {
  // The step after the answer must land in takemove, so the turn step changes together with the
  // question.
  block().turnstep = tsMove;
  trickrules::ask(question(), code);
}

// Draws n cards of the stock onto the seat; the step waits for them.
void draw(int seat, int n) {
  // An empty stock is no error: nothing moves and the caller's sequence goes on.
  if (n < 1 || stack(stock).anz < 1) return;
  glu::amove(stock, stack(stock).anz, seat, 0, glu::amtMove, n, 0);
}

bool handsempty() {
  for (int s = 1; s <= players(); ++s)
    if (stack(s).anz > 0) return false;
  return true;
}

// --- the deal --------------------------------------------------------------------------------

void deal() {
  // The sub-phase counts the seats served. With dealmode 1 the loop serves them all in one step,
  // otherwise each step serves one seat, so four players take four steps. The turn has then gone
  // once round the table.
  central::TGameState& g = gs();
  const int n = block().cardsperseat;
  do {
    draw(g.akspieler, n);
    // The counter-clockwise seat order deals the other way round.
    if (g.direction != 0)
      passturnback();
    else
      passturn();
    ++g.substep;
  } while (g.dealmode == 1 && g.substep < players());
  if (g.substep >= players()) {
    g.phase = central::kPhasePlay;
    block().turnstep = tsStart;
  }
}

// --- the turn ---------------------------------------------------------------------------------

void turnstart() {
  // A seat with cards starts a fresh ask. For a seat without cards the turn step stays tsStart, so
  // the next step comes back here, either for the next seat or for the same one with its new
  // cards.
  central::TGameState& g = gs();
  central::TGofishBlock& b = block();
  const int seat = g.akspieler;
  if (stack(seat).anz > 0) {
    g.substep = 0;
    b.askedrank = 0;
    b.askedseat = 0;
    b.selcopy = typen::THand{};
    g.bl.selhand = typen::THand{};
    b.turnstep = tsMenu;
    return;
  }
  // With endsonempty the first seat that comes to its turn without cards ends the game. Without
  // refill the game ends only when every hand is empty, even if the stock still has cards.
  if (b.endsonempty || (b.refill == 0 && handsempty())) return endgame();
  if (b.refill == 0 || stack(stock).anz == 0) {
    passturn();
  } else if (b.refill == 1) {
    // A refill of one card costs the seat its turn; the larger refill below does not.
    draw(seat, 1);
    passturn();
  } else {
    // With a refill of 7 and 3 cards in the stock, the seat gets 3 and then plays on.
    draw(seat, std::min(stack(stock).anz, b.refill));
  }
}

void menustep() {
  central::TGameState& g = gs();
  // When no other seat has a card there is nobody to ask, so the seat goes straight to the draw.
  if (!othershold(g.akspieler)) return ask(qDraw);
  ++g.substep;
  // The turn moves to the asked seat for its answer; this field is how saygofish and take find the
  // way back.
  block().askingseat = g.akspieler;
  ask(qAsk);
}

// The asked rank from the local player's selection: the rank of the first selected card.
void takeselection() {
  central::TGofishBlock& b = block();
  const typen::THand& sel = gs().bl.selhand;
  b.selcopy = sel;
  if (sel.anz < 1) return;
  const int place = sel.k[1].tag;
  const typen::TSpieler& hand = stack(gs().akspieler);
  // The tag is the card's place in the hand. A place outside the hand leaves the asked rank as it
  // was.
  if (place >= 1 && place <= hand.anz && hand.slot[place].card.rank != 0) b.askedrank = hand.slot[place].card.rank;
}

void saygofish() {
  central::TGofishBlock& b = block();
  // The asked seat and rank are reported while the turn still lies with the asked seat; the turn
  // goes back to the asking seat further down.
  notify(b.askedseat, b.askedseat, b.askedrank, 255);
  const int seat = b.askedseat;
  if (gtool::cosmeticrandom().real() < 0.08) {
    gtool::speak("Excuse", seat, 24, false);
    gtool::speak(central::linktext("f_say_gofish"), seat, 26, false);
  } else {
    gtool::speak(central::linktext("f_say_gofish"), seat, 25, false);
  }
  gs().akspieler = b.askingseat;
  ask(qDraw);
}

// The move the seat posted: a seat button, a card that names the rank, or an answer.
void takemove() {
  central::TGameState& g = gs();
  central::TGofishBlock& b = block();
  const int code = g.situation;
  // This comes before the look at the move type, because a draw can be answered by a button or by
  // a click on the stock.
  if (code == qDraw || code == qDrawOnly) {
    g.substep = ssDrawn;
    b.turnstep = tsAsk;
    return;
  }
  if (g.movetype == central::mtcard) {
    const typen::TSpieler& hand = stack(g.akspieler);
    const int place = g.getBlender.res_ii;
    if (place >= 1 && place <= hand.anz) b.askedrank = hand.slot[place].card.rank;
  } else if (g.movetype == central::mtbutton) {
    switch (code) {
      case qAsk:
        // The selection is read together with the seat button, so a single press can supply both
        // the rank and the seat.
        takeselection();
        b.askedseat = g.getBlender.res_ii;
        break;
      case qGoFish: return saygofish();
      case qGive:
      case qGiveMany:
        g.substep = ssHandOver;
        b.turnstep = tsAsk;
        return;
      default: break;
    }
  }
  if (code != qAsk) return;
  // An ask needs a rank and a seat. If only one is known, the menu step asks again, and the known
  // half survives because only turnstart clears it.
  if (b.askedrank != 0 && b.askedseat != 0) {
    gtool::speak(rankphrase(b.askedrank), g.akspieler, 23, false);
    notify(b.askedseat, b.askingseat + 100, b.askedrank, 0);
    g.akspieler = b.askedseat;
    b.turnstep = tsAsk;
    g.substep = ssAnswer;
  } else {
    b.turnstep = tsMenu;
  }
}

// A computer seat's cards of the rank go last, the others keep their order.
void ranklast(int seat, int rank) {
  // For rank 5 the hand 5 K 5 7 becomes K 7 5 5. The number of cards does not change, so every
  // slot up to anz is written again.
  typen::TSpieler& hand = stack(seat);
  typen::THand others, ofrank;
  for (int i = 1; i <= hand.anz; ++i)
    skat_1::handaddk(hand.slot[i].card.rank == rank ? ofrank : others, hand.slot[i].card);
  int k = 0;
  for (int i = 1; i <= others.anz; ++i) hand.slot[++k].card = others.k[i];
  for (int i = 1; i <= ofrank.anz; ++i) hand.slot[++k].card = ofrank.k[i];
}

void giveover() {
  central::TGofishBlock& b = block();
  const int seat = b.askedseat;
  // Sorting must come before the selection is built, because the tags below record places in the
  // hand and the sorting moves the cards.
  if (computerseat(seat)) ranklast(seat, b.askedrank);
  typen::THand sel;
  const typen::TSpieler& hand = stack(seat);
  for (int i = 1; i <= hand.anz; ++i) {
    if (hand.slot[i].card.rank != b.askedrank) continue;
    TCard c = hand.slot[i].card;
    c.tag = uint16_t(i);
    skat_1::handaddk(sel, c);
  }
  // The layout move itself names no card and no count, so the selection has to be in place before
  // the call.
  gs().bl.selhand = sel;
  glu::amove(seat, 0, handover, 0, glu::amtLayout, 0, 0);
}

void take() {
  central::TGameState& g = gs();
  const int seat = block().askingseat;
  glu::gethand(seat, stack(handover).anz, 0, 0, handover, 0);
  g.watchsrc = handover;
  g.watchidx = 1;
  g.animwait = 3;
  // The search for a book works on the seat on turn, so the turn must be back with the asking seat
  // by then.
  g.akspieler = seat;
}

void asking() {
  // Each step runs one state. Hand-over and take, or a draw, lead to ssFindBook; from there saying
  // and laying a book loops back until no book is left, and ssTurnEnd follows.
  central::TGameState& g = gs();
  central::TGofishBlock& b = block();
  switch (g.substep) {
    case ssAnswer:
      // The hand decides which answer is offered, so the asked seat cannot deny a rank it holds.
      if (countrank(b.askedseat, b.askedrank) > 0) {
        ask(qGive);
      } else {
        ask(qGoFish);
      }
      break;
    case ssHandOver:
      giveover();
      g.substep = ssTake;
      break;
    case ssTake:
      take();
      g.substep = ssFindBook;
      b.drawresult = 2;
      break;
    case ssDrawn:
      draw(g.akspieler, 1);
      g.substep = ssFindBook;
      b.drawresult = 1;
      break;
    case ssFindBook:
      b.bookrank = findbook(g.akspieler);
      if (b.bookrank != 0) {
        // A book found after a draw turns the result from 1 to 2, so the seat keeps its turn just
        // as if it had been given cards.
        b.drawresult = 2;
        g.substep = ssSayBook;
      } else {
        g.substep = ssTurnEnd;
      }
      break;
    case ssSayBook:
      gtool::speak(rankphrase(b.bookrank), g.akspieler, 1, false);
      g.substep = ssLayBook;
      break;
    case ssLayBook:
      g.bl.selhand = b.bookrec;
      glu::amove(g.akspieler, 0, bookstack(g.akspieler), 0, glu::amtLayout, 0, 0);
      g.substep = ssFindBook;
      break;
    case ssTurnEnd:
      b.turnstep = tsStart;
      // Only a draw that led to no book passes the turn; otherwise the same seat starts again.
      if (b.drawresult == 1) passturn();
      break;
    default: break;
  }
}

void play() {
  central::TGameState& g = gs();
  central::TGofishBlock& b = block();
  if (g.substep != ssOver && stack(stock).anz == 0 && handsempty()) endgame();
  // Whatever turn step was open gives way to the scoring, and tsScored keeps further steps from
  // scoring the game twice.
  if (g.substep == ssOver && b.turnstep != tsScore) {
    // The game is over: only the scoring is left.
    if (b.turnstep == tsScored) return;
    b.turnstep = tsScore;
  }
  switch (b.turnstep) {
    case tsStart: turnstart(); break;
    case tsMenu: menustep(); break;
    case tsMove: takemove(); break;
    case tsAsk: asking(); break;
    case tsScore:
      if (g.substep != ssOver) break;
      b.turnstep = tsScored;
      cg().setmenubutton(2);
      scoregame();
      break;
    default: break;
  }
}

// Does the move answer the open question: a seat button or a card of the hand while the seat
// asks, a button of the menu otherwise.
bool answerfits(int code, const central::TMove& m) {
  if (m.type == central::mtbutton) return central::buttonoffered(m.res_ii);
  // The draw may also be a click on the stock.
  if (code == qDraw || code == qDrawOnly) return m.type == central::mtpick && m.res_i == stock;
  // A card counts as an answer only while the seat is asking, and its place must lie within the
  // hand.
  if (code != qAsk || m.type != central::mtcard) return false;
  const typen::TSpieler& hand = stack(gs().akspieler);
  return m.res_ii >= 1 && m.res_ii <= hand.anz;
}

}  // namespace

central::TGofishBlock& block() { return central::gameblock<central::TGofishBlock>(cg().gs); }

// The limit of 1 to 6 keeps seat loops on the hand stacks and bookstack within 15 to 20.
int players() { return std::max(1, std::min(6, glu::playercount())); }

int nextplayer(int n) {
  // Direction 2 turns the count round: one place on from seat 3 is then seat 2.
  const int step = block().direction == 2 ? -n : n;
  return trickrules::seatafter(gs().akspieler, step, players());
}

int prevplayer(int n) { return nextplayer(-n); }
void passturn() { gs().akspieler = nextplayer(1); }
void passturnback() { gs().akspieler = prevplayer(1); }

int bookcount(int seat) {
  const int size = block().pairs ? 2 : 4;
  // Eight cards are two quartets, or four books with the pairs option.
  return stack(bookstack(seat)).anz / size;
}

int rankcode(int fr) {
  static constexpr int codes[13] = {typen::r2, typen::r3, typen::r4, typen::r5,    typen::r6,     typen::r7,    typen::r8,
                                    typen::r9, typen::r10, typen::rJack, typen::rQueen, typen::rKing, typen::rAce};
  return fr >= 1 && fr <= 13 ? codes[fr - 1] : 0;
}

int fishrank(int rank) {
  for (int fr = 1; fr <= 13; ++fr)
    if (rankcode(fr) == rank) return fr;
  return 0;
}

int countrank(int seat, int rank) {
  const typen::TSpieler& hand = stack(seat);
  int n = 0;
  for (int i = 1; i <= hand.anz; ++i) n += hand.slot[i].card.rank == rank ? 1 : 0;
  return n;
}

bool othershold(int seat) {
  for (int s = 1; s <= players(); ++s)
    if (s != seat && stack(s).anz > 0) return true;
  return false;
}

int findbook(int seat) {
  central::TGofishBlock& b = block();
  b.booksize = b.pairs ? 2 : 4;
  // The record is emptied first, so a search without success leaves no old book behind.
  b.bookrec = typen::THand{};
  const typen::TSpieler& hand = stack(seat);
  for (int i = 1; i <= hand.anz; ++i) {
    const int rank = hand.slot[i].card.rank;
    if (countrank(seat, rank) < b.booksize) continue;
    // Place i holds the hand's first card of this rank, so nothing before it is missed. With
    // pairs, the hand 7 K 7 7 gives places 1 and 3, and the third 7 stays.
    for (int k = i; k <= hand.anz && b.bookrec.anz < b.booksize; ++k) {
      if (hand.slot[k].card.rank != rank) continue;
      TCard c = hand.slot[k].card;
      c.tag = uint16_t(k);
      skat_1::handaddk(b.bookrec, c);
    }
    return rank;
  }
  return 0;
}

void buildsortweights() {
  static constexpr int suitweight[5] = {0, 4, 1, 2, 3};  // clubs, spades, hearts, diamonds
  for (int suit = 1; suit <= 4; ++suit)
    for (int rank = 1; rank <= 14; ++rank) {
      const int v = rank == typen::rJoker ? 22 : fishrank(rank) + 8;
      // Higher ranks get smaller weights: an ace has 36 plus the suit weight, a king 40 plus it.
      // Ranks lie 4 apart and suit weights run from 1 to 4, so no two cards share a weight.
      const int w = (30 - v) * 4 + suitweight[suit];
      gtool::valuetab()[suit][rank] = w;
      gtool::valuetab0()[suit][rank] = w;
    }
}

int parselimit(const std::string& text) {
  if (text.empty() || text[0] < '0' || text[0] > '9') return 99999;
  int result = 99999;
  // Each blank tries the whole text before it as a number and the last blank decides, so a second
  // blank gives 99999 again.
  for (size_t i = 0; i < text.size(); ++i)
    if (text[i] == ' ') {
      int v = 0;
      bool digits = i > 0;
      for (size_t k = 0; k < i; ++k) {
        // The bound stops the number before the next multiplication could overflow an int.
        if (text[k] < '0' || text[k] > '9' || v > 9999999) {
          digits = false;
          break;
        }
        v = v * 10 + (text[k] - '0');
      }
      result = digits ? v : 99999;
    }
  return result;
}

void newgame(bool newmatch) {
  central::TGameState& g = gs();
  central::TGofishBlock& b = block();
  if (newmatch) {
    b.direction = 1;
    buildsortweights();
    // The options are read before the deal is prepared, since the player count and the hand size
    // come from them.
    readoptions();
  }
  cg().resetdeal();
  for (int s = 1; s <= 20; ++s) stack(s).anz = 0;
  b.bookrank = 0;
  b.drawresult = 0;
  b.question = 0;
  b.answerdue = 0;
  // Zero matches no turn step; deal sets tsStart once all seats are served.
  b.turnstep = 0;
  b.askedseat = b.askedrank = b.askingseat = 0;
  central::dealready(newmatch);
  if (newmatch) g.gamecount = 0;
  g.substep = 0;
  central::firstdealer(newmatch, players(), passturn);
  notify(-1, -1, 0, 0);
}

TGofishMenu menuanswers() {
  TGofishMenu m;
  const central::TGofishBlock& b = block();
  for (int n = 1; n < players(); ++n) m.order.push_back(nextplayer(n));
  // Once a seat has been chosen without a rank, the repeated question no longer switches on the
  // selection mode.
  m.noselect = b.askedseat != 0;
  m.onecard = b.askedseat >= 1 && b.askedseat <= players() && countrank(b.askedseat, b.askedrank) == 1;
  return m;
}

void builddeck() { cg().new52deck(); }

void step(central::TGameState& g, const central::TMove* move) {
  // When the answer is not accepted the step ends here, before any phase code can change the game.
  if (!trickrules::takeanswer(question(), "gofish.step", move, answerfits)) return;
  central::phasestep(g, move, {{central::kPhaseDeal, deal}, {central::kPhasePlay, play}});
  // The turn marker on the seat on turn, on none once the game is over.
  central::turnmarker(g.phase == central::kPhaseGameOver || g.substep == ssOver ? 0 : g.akspieler, players());
}

void restoreview(int flag) {
  // The sort weights are not among the block's saved fields, so they are built anew here.
  if (!flag) buildsortweights();
}

}  // namespace gofish
