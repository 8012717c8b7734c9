// The rules of War: the deal, the battles, the wars and the end of a game.
#include <algorithm>
#include <string>

#include "core/central.h"
#include "core/controller.h"
#include "core/glu.h"
#include "core/gtool.h"
#include "core/gtool_speech.h"
#include "core/netport.h"
#include "core/phasestep.h"
#include "core/skat_1.h"
#include "core/soundcontainer.h"
#include "games/trickrules/trickplay.h"
#include "games/war/war.h"

namespace war {

namespace {

using central::cg;
using typen::TCard;

central::TGameState& gs() { return cg().gs; }
trickrules::TQuestion question() { return trickrules::question(block()); }
typen::TSpieler& pile(int stack) { return glu::stacks()[stack]; }
int other(int seat) { return 3 - seat; }
int held(int seat) { return pile(drawpile(seat)).anz + pile(wonpile(seat)).anz; }

// The look question takes its button alone. The play question also takes a pick on the draw pile
// of the seat on turn; a pick elsewhere or an unknown code is refused, and takeanswer asks again.
bool answerfits(int code, const central::TMove& m) {
  if (code == qLook) return m.type == central::mtbutton && m.res_ii == qLook;
  if (code != qPlay) return false;
  return (m.type == central::mtbutton && m.res_ii == qPlay) ||
         (m.type == central::mtpick && m.res_i == drawpile(gs().akspieler));
}

void comment(int rating, int code) {
  if (const auto& sound = central::soundcontainer()) sound->comment(2, 5, code, code, rating);
}

// One seat is dealt per call: substeps 0 and 1 deal, 2 opens the play. With a direction set, seat
// 2 is dealt first. Each seat gets 26 cards, or 27 with jokers.
void deal() {
  central::TGameState& g = gs();
  if (g.substep >= 2) {
    g.phase = central::kPhasePlay;
    g.substep = 0;
    block().stage = stAsk;
    g.akspieler = block().startseat;
    return;
  }
  const int seat = g.direction != 0 ? 2 - g.substep : g.substep + 1;
  const int d = decksize();
  const int count = d / 2 + (d % 2 >= seat ? 1 : 0);
  glu::gethand(drawpile(seat), count, 0, 0, deck, 0);
  g.watchsrc = int16_t(deck);
  g.watchidx = int16_t(pile(deck).anz - count + 1);
  g.animwait = 3;
  ++g.substep;
}

// The k-th card from the top of the seat's draw pile onto its battle pile (the motions of one
// step run in turn, each taking the pile's top).
void playone(int seat, int k, float delay, bool last) {
  // Slots count from the bottom, so the pile's count is its top. With 10 cards to draw and 1 on
  // the battle pile, k 0, 1, 2 go from slots 10, 9, 8 to 2, 3, 4.
  const int from = pile(drawpile(seat)).anz - k;
  const int to = pile(battlepile(seat)).anz + 1 + k;
  if (last)
    glu::movecardlast(drawpile(seat), from, battlepile(seat), to, true, glu::mkFlight, glu::arDraw, delay, 0);
  else
    glu::movecard(drawpile(seat), from, battlepile(seat), to, true, glu::mkFlight, glu::arDraw, delay, 0);
  gs().animwait = 3;
}

void playcard() {
  central::TGameState& g = gs();
  central::TWarBlock& b = block();
  const int seat = g.akspieler;
  // A seat with nothing left to play passes: substep 2 makes nextbattle decide on the cards
  // already down.
  if (held(seat) == 0) {
    b.stage = stNext;
    g.substep = 2;
    return;
  }
  if (!refill(seat, 1)) return;
  playone(seat, 0, 0, true);
  ++g.substep;
  b.stage = stNext;
}

void nextbattle() {
  central::TGameState& g = gs();
  central::TWarBlock& b = block();
  // substep counts the cards played in this round. settle leaves it at 0, so the turn passes here
  // once more, and after a battle without a war the same seat opens again.
  if (g.substep < 2) {
    g.akspieler = other(g.akspieler);
    b.stage = stAsk;
    return;
  }
  b.winner = battlewinner();
  gtool::speak("", 2, 0, false);
  if (iswar()) {
    if (const auto& sound = central::soundcontainer()) sound->playevent(32, 0, 0);
    // War remarks keep a distance: one made with battles at 10 sets lastcomment to 11, so the next
    // can come at 12 at the earliest.
    if (b.lastcomment < b.battles) {
      const int p = pile(battlepile(1)).anz;
      comment(p < 2 ? 40 : p < 6 ? 90 : 95, 41);
      b.lastcomment = b.battles + 1;
    }
    b.stage = stWar;
    g.substep = 0;
    return;
  }
  if (pile(battlepile(1)).anz > 1 && pile(battlepile(2)).anz > 1)
    comment(3 * (pile(battlepile(1)).anz + pile(battlepile(2)).anz) + 40, b.winner == 2 ? 39 : 40);
  b.stage = stShow;
  g.substep = 1;
}

// A war: up to three cards face down from each draw pile, one always left to play face up.
void warcards() {
  central::TGameState& g = gs();
  central::TWarBlock& b = block();
  // Both seats have laid their cards, and two swaps have brought the turn back to the seat that
  // began the war.
  if (g.substep >= 2) {
    g.substep = 0;
    b.stage = stAsk;
    return;
  }
  const int seat = g.akspieler;
  // With 3 cards held, the refill wants all 3 and two go face down. iswar demands a card held on
  // both sides, so n does not fall below 0.
  if (!refill(seat, std::min(4, held(seat)))) return;
  const int n = std::min(3, pile(drawpile(seat)).anz - 1);
  for (int k = 0; k < n; ++k) playone(seat, k, 0.2f * float(k), k + 1 == n);
  ++g.substep;
  g.akspieler = other(seat);
}

void showandtake() {
  central::TGameState& g = gs();
  central::TWarBlock& b = block();
  const bool fought = pile(battlepile(1)).anz > 1 || pile(battlepile(2)).anz > 1;
  if (g.substep == 1) {
    g.substep = 2;
    return;
  }
  if (g.substep == 2) {
    if (fought) {
      // The look question goes to seat 1 whoever was on turn; play puts the turn back from warseat
      // and resumes at substep 3.
      b.warseat = g.akspieler;
      g.akspieler = 1;
      b.stage = stAnswered;
      trickrules::ask(question(), qLook);
    } else {
      g.substep = 3;
    }
    return;
  }
  ++b.battles;
  g.substep = 0;
  b.winner = battlewinner();
  const int target = wonpile(b.winner);
  int on = pile(target).anz;
  b.cardswon = 0;
  for (int seat = 1; seat <= 2; ++seat) {
    // Top card first from each pile, stacked onto the won pile in that order. cardswon counts the
    // cards for settle and staggers their start as well.
    const int count = pile(battlepile(seat)).anz;
    for (int k = 0; k < count; ++k) {
      glu::movecard(battlepile(seat), count - k, target, ++on, true, glu::mkFlight, glu::arSweep,
                    0.05f * float(b.cardswon), 0);
      ++b.cardswon;
    }
  }
  if (b.cardswon > 0) {
    g.watchsrc = int16_t(battlepile(2));
    g.watchidx = 1;
    g.animwait = 3;
  }
  b.stage = stSettle;
}

void settle() {
  central::TGameState& g = gs();
  central::TWarBlock& b = block();
  if (g.substep == ssOver) {
    central::TGameResult r;
    r.points[1] = b.wars[1];
    r.points[2] = b.wars[2];
    r.winner = b.wars[2] > b.wars[1] ? 2 : 1;
    r.unpaid = b.wars[1] + b.wars[2];
    g.hsvalue[1] = b.wars[1];
    cg().setmenubutton(2);
    cg().gameover(r, false);
    return;
  }
  // Each seat with cards must have one in its draw pile before play goes on. No war is counted
  // until both are ready, so repeated calls add none twice; a seat holding nothing asks for 0
  // cards.
  if (!refill(1, std::min(1, held(1))) || !refill(2, std::min(1, held(2)))) return;
  // Two cards were a plain battle. One war with full stakes wins 10: (12 / 4) / 2 = 1; two in a
  // row win 18: 20 / 4 = 5, halved 2. Short stakes still count 1.
  if (b.cardswon > 2) b.wars[b.winner] += std::max(1, ((b.cardswon + 2) / 4) / 2);
  b.cardswon = 0;
  b.stage = stNext;
  g.substep = 0;
}

void play() {
  central::TGameState& g = gs();
  central::TWarBlock& b = block();
  // The end is acted on only with both battle piles empty and outside the show and war stages.
  // When settle counts the deciding war and sets stNext, the next call turns to ssOver here
  // instead of starting a battle.
  if (decidedseat() != 0 && !(b.stage == stSettle && g.substep == ssOver) && b.stage != stShow && b.stage != stWar &&
      pile(battlepile(1)).anz == 0 && pile(battlepile(2)).anz == 0) {
    b.stage = stSettle;
    g.substep = ssOver;
  }
  switch (b.stage) {
    case stAsk:
      b.stage = stAnswered;
      trickrules::ask(question(), qPlay);
      break;
    case stAnswered:
      g.movetype = central::mtconsumed;
      // question still holds the code last asked, which tells a look from a play.
      if (b.question == qLook) {
        g.akspieler = b.warseat;
        b.stage = stShow;
        g.substep = 3;
      } else {
        b.stage = stPlay;
      }
      break;
    case stPlay: playcard(); break;
    case stNext: nextbattle(); break;
    case stWar: warcards(); break;
    case stShow: showandtake(); break;
    case stSettle: settle(); break;
    default: break;
  }
}

}  // namespace

central::TWarBlock& block() { return central::cgblock<central::TWarBlock>(); }

int decksize() { return block().jokers ? 54 : 52; }

int cardvalue(TCard c) {
  switch (c.rank) {
    case typen::r7: return 7;
    case typen::r8: return 8;
    case typen::r9: return 9;
    case typen::r10: return 10;
    case typen::rJack: return 11;
    case typen::rQueen: return 12;
    case typen::rKing: return 13;
    case typen::rAce: return 14;
    case typen::rJoker: return 15;
    case typen::r2: return 2;
    case typen::r3: return 3;
    case typen::r4: return 4;
    case typen::r5: return 5;
    case typen::r6: return 6;
    default: return 0;
  }
}

// A tie that starts no war is settled by the draw piles alone, won cards left out: equal kings
// with 10 cards to draw against 12 go to seat 2.
int battlewinner() {
  const typen::TSpieler& one = pile(battlepile(1));
  const typen::TSpieler& two = pile(battlepile(2));
  if (two.anz == 0) return 1;
  if (one.anz == 0) return 2;
  const TCard a = one.slot[one.anz].card, c = two.slot[two.anz].card;
  if (cardvalue(c) > cardvalue(a)) return 2;
  if (cardvalue(c) == cardvalue(a) && pile(drawpile(2)).anz > pile(drawpile(1)).anz) return 2;
  return 1;
}

bool iswar() {
  const typen::TSpieler& one = pile(battlepile(1));
  const typen::TSpieler& two = pile(battlepile(2));
  if (one.anz == 0 || two.anz == 0) return false;
  const TCard a = one.slot[one.anz].card, c = two.slot[two.anz].card;
  const bool due = a.rank == c.rank || (block().jokers && (a.rank == typen::rJoker || c.rank == typen::rJoker));
  return due && held(1) > 0 && held(2) > 0;
}

int decidedseat() {
  const central::TWarBlock& b = block();
  int seat = 0;
  for (int s = 1; s <= 2; ++s) {
    // Wars are tested after the empty piles, so a seat that meets both counts as the winner. With
    // warstowin 0 only empty piles decide.
    if (held(s) == 0 && pile(battlepile(s)).anz == 0) seat = -s;
    if (b.warstowin > 0 && b.wars[s] >= b.warstowin) seat = s;
  }
  return seat;
}

// Works over several calls: won cards are sent off, a later call with nothing moving shuffles the
// draw pile, then compares its size. With 2 to draw, 5 won and k 4, the cards go to places 3 to 7.
// k must not exceed what the seat holds, or with the won pile empty the answer stays false.
bool refill(int seat, int k) {
  central::TWarBlock& b = block();
  typen::TSpieler& draw = pile(drawpile(seat));
  if (gs().animwait) return false;
  if (b.shuffledue[seat]) {
    gtool::shufflestack(draw);
    b.shuffledue[seat] = 0;
  }
  if (draw.anz >= k) return true;
  typen::TSpieler& won = pile(wonpile(seat));
  const int count = won.anz;
  if (count == 0) return false;
  for (int i = 0; i < count; ++i) {
    if (i + 1 == count)
      glu::movecardlast(wonpile(seat), count - i, drawpile(seat), draw.anz + i + 1, true, glu::mkFlight, glu::arSweep,
                        0.002f * float(i), 0);
    else
      glu::movecard(wonpile(seat), count - i, drawpile(seat), draw.anz + i + 1, true, glu::mkFlight, glu::arSweep,
                    0.002f * float(i), 0);
  }
  gs().animwait = 3;
  b.shuffledue[seat] = 1;
  return false;
}

std::string warcounttext(int seat) {
  return central::linktext("f_war_wars") + " " + std::to_string(block().wars[std::clamp(seat, 1, 2)]);
}

void builddeck() {
  cg().new52deck();
  typen::TSpieler& st = pile(deck);
  if (block().jokers)
    for (int suit = 1; suit <= 2; ++suit) st.slot[++st.anz].card = skat_1::makecard(typen::rJoker, suit);
  gtool::shufflestack(st);
}

void newgame(bool newmatch) {
  central::TGameState& g = gs();
  central::TWarBlock& b = block();
  if (newmatch) {
    b.battles = 0;
    readoptions();
  }
  cg().players = 2;
  glu::playercount() = 2;
  cg().resetdeal();
  for (int s = 1; s <= 20; ++s) pile(s).anz = 0;
  b.wars[1] = b.wars[2] = 0;
  b.winner = b.cardswon = 0;
  b.stage = stAsk;
  b.question = 0;
  b.answerdue = 0;
  b.shuffledue[1] = b.shuffledue[2] = 0;
  // Below any count of battles, so the game's first war may be remarked on.
  b.lastcomment = -2;
  central::dealready(newmatch);
  if (newmatch) g.gamecount = 0;
  g.phase = central::kPhaseNewGame;
  g.substep = 0;
  // Drawn by lot for a new match; after that the seats take turns at opening a game.
  b.startseat = newmatch ? 1 + gtool::gamerandom().below(2) : other(b.startseat);
  g.akspieler = b.startseat;
}

void step(central::TGameState& g, const central::TMove* move) {
  // The answer check comes first, so a refused move advances no phase.
  if (!trickrules::takeanswer(question(), "war.step", move, answerfits)) return;
  central::phasestep(g, move, {{central::kPhaseDeal, deal}, {central::kPhasePlay, play}});
}

}  // namespace war
