// Mau Mau's turn machine: the deal, the turn steps, the penalties, the last-card
// announcement, the end of a game and its points.
#include <string>

#include "core/central.h"
#include "core/controller.h"
#include "core/gameblock.h"
#include "core/glu.h"
#include "core/gtool.h"
#include "core/gtool_speech.h"
#include "core/netport.h"
#include "core/outside.h"
#include "core/phasestep.h"
#include "core/soundcontainer.h"
#include "core/menukit.h"
#include "platform/sys/log.h"
#include "games/maumau/maumau.h"
#include "games/maumau/maumau_menu.h"

namespace maumau {

namespace {

using central::cg;

central::TGameState& gs() { return cg().gs; }
void say(const std::string& key, int seat, int kind, const std::string& arg = {}) {
  gtool::speak(central::linktext(key, arg), seat, kind, false);
}

// The cards of the active seat that answer question `kind` on the pile top.
bool canplayfor(int kind) {
  // A seat that owes for a missing announcement may not play, and the wish question is answered
  // with a suit, not a card.
  if (mustpaymau() || kind == roleWish) return false;
  const int seat = gs().akspieler;
  const TCard top = piletop();
  // Until a suit is wished nothing may follow a wish card; matches would fall back on the card's
  // own suit.
  if (cardrole(top) == roleWish && block().wishsuit == 0) return false;
  for (int i = 1; i <= cardcount(seat); ++i) {
    const TCard c = glu::stacks()[seat].slot[i].card;
    if (!matches(c, top)) continue;
    // Under a draw or skip penalty a card of the right suit is no answer: it must carry the same
    // role. Other kinds accept whatever matches the pile top.
    if ((kind == roleDraw || kind == roleSkip) && cardrole(c) != kind) continue;
    return true;
  }
  return false;
}

// The announcement belongs before the last but one card is played: two cards in hand, one of them
// playable under this question, and nothing announced yet.
bool mayannounce(int kind) {
  const int seat = gs().akspieler;
  return block().announce && cardcount(seat) == 2 && !block().saidmau[size_t(seat)] && canplayfor(kind);
}

// --- the deal -------------------------------------------------------------------------------

void deal() {
  central::TGameState& g = gs();
  TMaumauBlock& b = block();
  const int n = players();
  if (g.substep < n) {
    if (g.dealmode == 1) {
      // Seat i's cards lie below the earlier seats' (the stock's count changes only when the
      // motions end).
      for (int i = 1; i <= n; ++i) {
        const int seat = g.direction != 0 ? n - i + 1 : i;
        // Each hand comes from its own stretch of the stock: with 5 cards a hand, the third seat
        // served starts 5 * 2 = 10 cards in.
        glu::gethand(seat, b.handsize, b.handsize * (i - 1), 0, stock, 0.25f * float(i - 1));
      }
      // Counts as n single deals, so the next call goes on to turn up the first card.
      g.substep = n;
    } else {
      // The turn moves before the cards do: the seat active at the start is served last and is
      // active again once n seats have been served.
      if (g.direction != 0)
        passturnback();
      else
        passturn();
      ++g.substep;
      glu::amove(stock, cardcount(stock), g.akspieler, 0, glu::amtMove, b.handsize, 0);
    }
    return;
  }
  g.phase = central::kPhasePlay;
  g.substep = 0;
  b.phaseticks = 0;
  // Turn step 1 treats the card turned up as if the active seat had just played it: its effect
  // becomes pending and, unless it is a wish or again card, the turn passes on.
  b.turnstep = 1;
  // The card turned up lies on the pile before anybody moves (the step waits for the last
  // card's motion): a seat asked while it flies could draw the stock's top, that very card.
  glu::movecardlast(stock, cardcount(stock), pile, cardcount(pile) + 1, true, glu::mkTalon, glu::arDraw, 0.1f, 0);
  b.wishsuit = 0;
  // 3 - direction swaps 1 and 2. It happens before turn step 1 passes the turn, so a reverse card
  // turned up already decides who begins.
  if (cardrole(piletop()) == roleReverse) b.direction = 3 - b.direction;
}

// --- the end of a game ------------------------------------------------------------------------

void endgame() {
  central::TGameState& g = gs();
  for (int seat = 1; seat <= players(); ++seat) {
    // The active seat is the one that went out, because play looks at its hand before the turn
    // passes on. After a full round of passes it still holds cards and states its points like the
    // others.
    if (seat == g.akspieler && cardcount(seat) == 0)
      say("f_dialog_gewinner", seat, 0);
    else
      gtool::speak(std::to_string(handpoints(seat)) + central::pointsword(handpoints(seat)), seat, 0, false);
  }
  // Set ahead of the two redraws, since statusmarks and showhandopen read it. It also makes the
  // next call of play score the game.
  g.substep = spOver;
  drawstatus();
  central::view().layouttable(false);
}

// Builds the result from the cards left in the hands. If seat 1 is out and the others hold 12 and
// 20 points, pluspoints gives 32, 0 and 0; without it the seats get 0, -12 and -20.
void scoregame() {
  central::TGameState& g = gs();
  const TMaumauBlock& b = block();
  central::TGameResult r;
  const int n = players();
  // playcard resets the passes, so a count that reached the number of seats means that nobody went
  // out.
  const bool wentout = b.passes < n;
  r.winner = wentout ? g.akspieler : 0;
  int sum = 0;
  for (int seat = 1; seat <= n; ++seat) sum += handpoints(seat);
  int32_t total = 0;
  for (int seat = 1; seat <= n; ++seat) {
    if (!wentout)
      r.points[seat] = 0;
    else if (b.pluspoints)
      r.points[seat] = seat == r.winner ? sum : 0;
    else
      r.points[seat] = -handpoints(seat);
    total += r.points[seat];
  }
  // Mau Mau's points are paid by nobody: they sum to what the hands held.
  r.unpaid = total;
  r.text1 = r.winner ? cg().playername(r.winner) + central::linktext("f_dialog_gewinntspiel")
                     : central::linktext("f_crazyeights_nowingame");
  r.text2 = r.text1;
  std::string problem;
  // A failed check is only reported; the result is handed on all the same.
  if (!checkgame(r, problem)) sys::report("ACHTUNG! maumau.scoregame: " + problem);
  cg().gameover(r, false);
}

// --- the voices -----------------------------------------------------------------------------

void voicecomment(int menu) {
  central::TGameState& g = gs();
  const int seat = g.akspieler;
  if (seat == 1 || g.substep > 1 || menu == roleWish || (menu >= 35 && menu <= 38)) return;
  const auto& sound = central::soundcontainer();
  if (!sound) return;
  const TMaumauBlock& b = block();
  const bool canplay = canplayfor(menu);
  // The rating stays 0 where no case below applies, and then nothing is said.
  int rating = 0, e = 0, c = 0;
  if (menu == roleSkip) {
    rating = canplay ? 40 : 80;
    e = canplay ? 0 : -1;
    c = canplay ? 1 : -2;
  } else if (menu == roleDraw) {
    const int p = b.penalty;
    // A higher penalty raises the rating with or without an answer in hand: at 3 it is 60 with a
    // fitting card and 95 without. c takes its sign from the same question and stops at 3 either
    // way, so a penalty of 5 gives 3 or -3.
    rating = canplay ? (p < 2 ? 40 : p == 2 ? 50 : 60) : (p < 2 ? 80 : p == 2 ? 90 : p == 3 ? 95 : 100);
    c = canplay ? std::min(3, std::max(1, p)) : -std::min(3, std::max(1, p));
  } else if (cardrole(piletop()) == roleWish) {
    if (!canplay) {
      rating = 80;
      c = -1;
    } else {
      int aces = 0, wished = 0;
      bool wishace = false;
      for (int i = 1; i <= cardcount(seat); ++i) {
        const TCard k = glu::stacks()[seat].slot[i].card;
        aces += k.rank == typen::rAce;
        wished += int(k.suit) == b.wishsuit;
        wishace = wishace || (k.rank == typen::rAce && int(k.suit) == b.wishsuit);
      }
      // The ace of the wished suit is itself counted in wished, so wished > 1 asks for a second
      // card of that suit beside it.
      const bool strong = (wishace && wished > 1) || aces >= 2;
      rating = strong ? 100 : 90;
      e = strong ? 0 : 2;
      c = strong ? 3 : 1;
    }
  } else if (cardrole(piletop()) == roleReverse && canplay) {
    rating = 80;
    e = 2;
    c = 1;
  }
  if (rating > 0) sound->comment(seat, 0, e, c, rating);
}

// --- a turn -----------------------------------------------------------------------------------

void turnstart() {
  central::TGameState& g = gs();
  TMaumauBlock& b = block();
  // From here on play waits for an answer instead of starting the turn again.
  b.turnstep = 3;
  int menu = ansContinue;
  // Substep 2 means that the seat has just drawn a card of its own accord: the pile card's effect
  // is settled, and the plain question remains.
  if (g.substep < 2) {
    if (b.heldpenalty < 0) {
      // The question that was open when the seat announced comes back: -31 gives menu 31.
      menu = -b.heldpenalty;
      b.heldpenalty = 0;
    } else {
      const int role = b.pendingrank ? cardrole(TCard{b.pendingrank, b.pendingsuit, 0}) : 0;
      if (role == roleWish) {
        menu = roleWish;
      } else if (role == roleDraw || mustpaymau()) {
        menu = roleDraw;
      } else if (role == roleAgain && b.phaseticks > 2) {
        // phaseticks restarts when the deal ends, so within the first two ticks an again card
        // turned up by the deal counts as a plain card.
        menu = roleAgain;
      } else if (role == roleSkip || (b.penalty > 0 && b.penaltykind == roleSkip)) {
        // Reached without a pending skip card when skips are left over: of 2 skips the first
        // seat's answer leaves 1, and the next seat has to sit out too.
        menu = roleSkip;
        // The menu counts the skip again: a carried count is not counted twice.
        if (role != roleSkip) --b.penalty;
      }
      // Used up once it has been asked about; otherwise the same card would strike the following
      // seat again.
      b.pendingrank = 0;
    }
  }
  g.substep = 1;
  cg().awaitaction(menu);
  g.menucopy = central::menustate(g);
  g.menuseat = g.akspieler;
  drawstatus();
  voicecomment(menu);
}

// Draws n cards from the stock to the active seat; the step waits for them.
void draw(int n) {
  const int seat = gs().akspieler;
  glu::amove(stock, cardcount(stock), seat, 0, glu::amtMove, n, 0);
  // The hand grows, so an earlier announcement lapses and has to be made again.
  block().saidmau[size_t(seat)] = 0;
}

// The seat answers a draw penalty; false while the stock is still being rebuilt.
bool paypenalty() {
  TMaumauBlock& b = block();
  // Each stacked draw card costs two cards, so a penalty of 2 needs 4. Nothing has changed yet
  // when this returns false, so the same answer can simply be tried again.
  if (!refillstock(2 * b.penalty)) return false;
  const int seat = gs().akspieler;
  // A stock that stays short gives what it has, for example 3 cards for a penalty of 4.
  const int n = std::min(2 * b.penalty, cardcount(stock));
  say(n == 0 ? "f_maumau_zerokarte" : n == 1 ? "f_maumau_ziehtkarte" : "f_maumau_ziehtkarten", seat, 0,
      std::to_string(n));
  if (n == 0) {
    b.turnstep = 4;
    gs().substep = 0;
    // With nothing to draw the debt counts as paid; otherwise turnstart would find mustpaymau true
    // and ask for the draw again and again.
    if (mustpaymau()) b.saidmau[size_t(seat)] = 1;
  } else {
    draw(n);
    b.turnstep = 5;
    // One card left and a penalty to draw: the turn ends once the cards arrive.
    if (mustpaymau()) {
      // draw has just cleared saidmau, so this branch also takes a seat that had announced, as
      // long as its hand still counts one card.
      const TCard top = piletop();
      if (cardrole(top) == roleWish && b.wishsuit == 0) {
        // The suit is still to be wished: with the wish card pending again, the same seat is asked
        // once its cards have arrived, so the turn is not passed here.
        b.pendingrank = top.rank;
        b.pendingsuit = top.suit;
      } else {
        passturn();
      }
    }
  }
  b.penalty = 0;
  if (b.heldpenalty > 0) {
    // The next seat faces the card the penalised seat played, with its count.
    b.penalty = b.heldpenalty - 1;
    b.heldpenalty = 0;
    // Pending again, the card gets its menu, where menunote adds the one taken off above: a held
    // count of 1 becomes 0 and then 1.
    b.pendingrank = piletop().rank;
    b.pendingsuit = piletop().suit;
  }
  return true;
}

// Goes straight to turn step 4. Step 1 would make the pile card's effect pending a second time.
void endturn() {
  passturn();
  ++block().turns;
  block().turnstep = 4;
}

// Carries out a menu answer; false while it waits for the stock to be rebuilt.
bool answer(int code) {
  central::TGameState& g = gs();
  TMaumauBlock& b = block();
  const int seat = g.akspieler;
  if (code == ansAnnounce) {
    b.saidmau[size_t(seat)] = 1;
    // The turn is not over: turnstart shows the same question once more, and menunote sees the
    // announcement and does not count the penalty twice.
    b.heldpenalty = -g.situation;
    b.turnstep = 4;
  } else if (g.situation == roleWish) {
    // Here the code is the suit itself, which is why this question is tested before the other
    // codes. The turn stayed with the seat when it played the wish card; endturn passes it now.
    b.wishsuit = code;
    gtool::speak(central::menukit::suit(code), seat, 10, false);
    endturn();
  } else if (code == ansPass) {
    say("f_ginrummy_passe", seat, 0);
    ++b.passes;
    endturn();
  } else if (code == ansContinue || code == 38) {
    endturn();
  } else if (code == roleDraw) {
    return paypenalty();
  } else if (code == roleSkip) {
    say("f_maumau_setztaus", seat, 1);
    endturn();
    // This seat has sat out its skip; what remains above 0 falls to the next one.
    --b.penalty;
  }
  return true;
}

void playcard(int slot) {
  central::TGameState& g = gs();
  TMaumauBlock& b = block();
  const int seat = g.akspieler;
  // The hand is counted before the card leaves it: 2 means that one card will remain, 1 that this
  // card ends the game.
  if (cardcount(seat) == 2 && b.saidmau[size_t(seat)]) say("f_maumau_mausagen", seat, 1);
  if (cardcount(seat) == 1) say("f_maumau_maumausagen", seat, 1);
  b.passes = 0;
  // Read before the move, after which the slot may hold another card.
  const TCard c = glu::stacks()[seat].slot[slot].card;
  glu::amove(seat, slot, pile, 0, glu::amtPlay, 1, 0);
  b.turnstep = 1;
  // A new card ends the old wish. After a wish card the 0 also keeps cards from being played until
  // a suit is chosen.
  b.wishsuit = 0;
  // Turned now, so that the pass in turn step 1 already runs the new way.
  if (cardrole(c) == roleReverse) b.direction = 3 - b.direction;
}

// Does the posted move answer the open question?
bool fits(const central::TMove& m) {
  const central::TGameState& g = gs();
  if (!central::movepermitted(m)) return false;
  switch (m.type) {
    case central::mtbutton: return central::buttonoffered(m.res_ii);
    case central::mtpick: return g.allowpick && cardcount(stock) > 0;
    // This also checks that the slot lies within the hand, so playcard can index it directly.
    case central::mtcard: return canplaycard(m.res_ii);
    default: return false;
  }
}

// Turn step 3: the answer taken (kept in the game state) is carried out.
void takeanswer() {
  central::TGameState& g = gs();
  switch (g.movetype) {
    case central::mtbutton:
      // A penalty waits, the answer kept, while the stock is rebuilt.
      if (!answer(g.getBlender.res_ii)) return;
      break;
    case central::mtpick:
      if (cardcount(stock) > 0) draw(1);
      // Turn step 0 leads to a second question for the same seat instead of ending its turn.
      block().turnstep = 0;
      break;
    case central::mtcard: playcard(g.getBlender.res_ii); break;
    default: break;
  }
  // Marked only once the answer is carried out: after the early return above movetype still holds
  // it, and play comes back here on its next call.
  g.movetype = central::mtconsumed;
}

// Takes the turn one stage further a call. In turn step 3 only an answer moves it on. Otherwise
// the stock comes first, then a forgotten announcement or the end of the game, and only then the
// turn step itself.
void play(const central::TMove* move) {
  central::TGameState& g = gs();
  TMaumauBlock& b = block();
  if (b.turnstep == 3) {
    if (move) {
      if (!fits(*move)) {
        sys::report("ACHTUNG! maumau.step: Antwort (Art " + std::to_string(move->type) + ", " +
                    std::to_string(move->res_ii) + ") passt nicht zu Frage " + std::to_string(g.situation));
        // The question stays open, so a later move can still answer it.
        return;
      }
      cg().takemove(*move);
    } else if (g.pending != 0 || g.movetype == central::mtconsumed) {
      // No answer yet, or the last one is used up. Anything else is an answer kept from an earlier
      // call, such as a penalty waiting for the stock.
      return;
    }
    takeanswer();
    return;
  }
  if (!refillstock(1)) return;
  if (g.substep == spForgotten) {
    say("f_maumau_maumauvergessen", g.akspieler, 0);
    b.turnstep = 4;
    g.substep = 0;
    const int role = cardrole(piletop());
    // No menu has counted the card just played, so it is added before the count is parked. The
    // seat first pays for its own lapse, then paypenalty hands the parked count on.
    if (role == roleDraw || role == roleSkip) ++b.penalty;
    b.heldpenalty = b.penalty;
    b.penalty = 0;
  } else if (g.substep == spOver) {
    cg().setmenubutton(2);
    scoregame();
    return;
  } else if (mustpaymau() && b.turnstep != 4) {
    // Turn step 4 is exempt because the spForgotten branch leads there: without the exemption this
    // test would set spForgotten again before turnstart could ask for the draw.
    g.substep = spForgotten;
    return;
  } else if (b.passes >= players() || cardcount(g.akspieler) == 0) {
    endgame();
    return;
  }
  switch (b.turnstep) {
    case 5:
      // The penalty cards have arrived. Substep 0 gives the active seat an ordinary turn, so a
      // penalised seat that kept the turn may still play a card.
      b.turnstep = 4;
      g.substep = 0;
      break;
    case 0:
      b.turnstep = 4;
      g.substep = 2;
      break;
    case 1: {
      const TCard top = piletop();
      // Stored for turnstart, which runs after the turn has moved and so puts the effect to the
      // next seat.
      b.pendingrank = top.rank;
      b.pendingsuit = top.suit;
      const int role = cardrole(top);
      if (role == roleWish || role == roleAgain) {
        g.substep = 1;
      } else {
        passturn();
        ++b.turns;
        g.substep = 0;
      }
      b.turnstep = 4;
      break;
    }
    case 4: turnstart(); break;
    default: break;
  }
}

}  // namespace

void newgame(bool newmatch) {
  central::TGameState& g = gs();
  TMaumauBlock& b = block();
  g.allowpick = 0;
  b.penalty = 0;
  b.heldpenalty = 0;
  b.passes = 0;
  b.turns = 0;
  b.shuffles = 0;
  b.pendingrank = b.pendingsuit = 0;
  b.wishsuit = 0;
  // Cleared before selfplayoptions uses it to choose the first game's options.
  if (newmatch) g.gamecount = 0;
  // The self-play's table sets the options itself; a network game has the host's.
  if (newmatch && !b.rotateoptions && !central::isnetgame()) readoptions();
  if (b.rotateoptions) selfplayoptions(g.gamecount);
  if (newmatch) {
    cg().players = glu::playercount() = std::max(2, std::min(6, int(glu::playercount())));
  }
  cg().resetdeal();
  for (int s = 1; s <= lastplayed; ++s) glu::stacks()[s].anz = 0;
  buildsortweights();
  central::dealready(newmatch);
  b.direction = 1;
  b.saidmau = {};
  if (newmatch) {
    const int n = players();
    // A choice of 3 makes seat 2 the dealer. Choice 1, or one naming a seat the table lacks (7
    // means seat 6, at a table of 4), draws a seat at random from 2 upwards.
    g.dealer = b.dealerchoice <= 1 || b.dealerchoice - 1 > n ? 2 + gtool::gamerandom().below(n - 1) : b.dealerchoice - 1;
    g.akspieler = g.dealer;
  } else {
    // The seat still active from the last game deals: its winner, if somebody went out.
    g.dealer = g.akspieler;
  }
  g.phase = central::kPhaseNewGame;
  g.substep = 0;
  b.turnstep = 0;
}

void step(central::TGameState& g, const central::TMove* move) {
  // Counted before the phase runs, so the first call after the deal sees 1.
  ++block().phaseticks;
  central::phasestep(g, move,
                     {{central::kPhaseNewGame, [] { block().phaseticks = 0; }},
                      {central::kPhaseDeal, deal},
                      {central::kPhasePlay, play}});
}

void menunote(int kind) {
  TMaumauBlock& b = block();
  if (kind != roleDraw && kind != roleSkip) return;
  const int seat = gs().akspieler;
  // The menu is back after an announcement; counting now would charge the same card twice.
  const bool again = b.saidmau[size_t(seat)] && cardcount(seat) == 2 && canplayfor(kind);
  const bool stacks = kind == roleDraw ? b.drawsstack : b.skipsstack;
  // With stacking a penalty of 1 becomes 2; without it an existing count stays as it is.
  if (!again && (b.penalty == 0 || stacks)) ++b.penalty;
  b.penaltykind = kind;
}

bool menurows(int kind) {
  TMaumauMenu m;
  m.penalty = block().penalty;
  m.saylast = mayannounce(kind);
  m.canplay = canplayfor(kind);
  return menurow(kind, m);
}

bool checkgame(const central::TGameResult& r, std::string& problem) {
  const int n = players();
  int cards = cardcount(stock) + cardcount(pile) + cardcount(asidepile);
  for (int seat = 1; seat <= n; ++seat) cards += cardcount(seat);
  // A card lost or doubled on the way shows up here: one set makes 32 + 20 = 52 cards, two make
  // 84. The aside pile counts because a rebuild parks the pile's top card there.
  if (cards != decksize()) {
    problem = std::to_string(cards) + " Karten statt " + std::to_string(decksize());
    return false;
  }
  int sum = 0;
  for (int seat = 1; seat <= n; ++seat) sum += handpoints(seat);
  for (int seat = 1; seat <= n; ++seat) {
    int want = 0;
    if (r.winner != 0) want = block().pluspoints ? (seat == r.winner ? sum : 0) : -handpoints(seat);
    if (r.points[seat] != want) {
      problem = "Platz " + std::to_string(seat) + " bekommt " + std::to_string(r.points[seat]) + " statt " +
                std::to_string(want);
      return false;
    }
  }
  if (r.winner != 0 && cardcount(r.winner) != 0) {
    problem = "der Gewinner hält noch Karten";
    return false;
  }
  return true;
}

}  // namespace maumau
