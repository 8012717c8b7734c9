// The random stand-in for the local player: the clicks it may make, one of them drawn.
#include "shell/randomseat.h"

#include <algorithm>
#include <vector>

#include "core/central.h"
#include "core/controller.h"
#include "core/gamehooks.h"
#include "core/glu.h"
#include "core/outside.h"
#include "core/tablelook.h"
#include "shell/tableclicks.h"
#include "tableview/picking.h"

namespace randomseat {

namespace {

using central::cg;

// One click: a table pick or a button of the menu.
struct TChoice {
  glu::TPick pick;
  int slot = 0;  // a menu button (1..8), 0 a table click
};

// The table takes clicks of the seat on turn (the window's picking: the local human may act).
bool tableopen() {
  const central::TGameState& g = cg().gs;
  return glu::aStatus() == glu::asPick && (g.allowpick || g.allowcard || g.allowthird);
}

// The pile stacks the question lets the table pick (the window's pick pass draws only them).
bool pickable(int stack) {
  const central::TGameState& g = cg().gs;
  return g.allowpick && stack >= 11 && stack <= 13 && (stack == g.pickpile1 || stack == g.pickpile2);
}

}  // namespace

TRandomSeat::TRandomSeat(uint32_t seed, int gameturns)
    : state_(0x9e3779b97f4a7c15ull ^ (uint64_t(seed) << 17 | seed)), patiencegame_(gameturns) {}

uint32_t TRandomSeat::below(uint32_t n) {
  // splitmix64: the stand-in's own stream, apart from the game's generators.
  uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  z ^= z >> 31;
  return n == 0 ? 0 : uint32_t(z % n);
}

void TRandomSeat::newgame() {
  onturn_ = gamespent_ = false;
  gameturns_ = 0;
}

void TRandomSeat::frame() {
  const central::TGameState& g = cg().gs;
  constexpr int seat = 1;  // the local player's seat and hand
  if (g.phase == central::kPhaseGameOver) newgame();  // the next game counts afresh
  if (g.akspieler != seat) {
    turnclicks_ = 0;
    onturn_ = false;
  }
  if (g.akspieler != seat || (spentonmeld_ && g.situation != 'R')) spent_ = spentonmeld_ = false;
  if (g.akspieler != seat || cg().seat[seat].kind != 0 || g.pending != 2 || !cg().queuedmoves().empty() ||
      g.animwait != 0)
    return;
  if (!onturn_) {
    // A turn of the seat: its first question since another seat was on turn.
    onturn_ = true;
    ++gameturns_;
  }
  if (cg().questionsshown() != shown_) {
    // The panel was set up for the question: the table picks and the menu shows its buttons.
    shown_ = cg().questionsshown();
    glu::aStatus() = glu::asPick;
    menushown_ = true;
  }
  if (cg().movestaken() != taken_) {
    taken_ = cg().movestaken();
    tries_ = 0;
  }
  // A game whose timer keeps running through the meld question (Canasta) leaves the rest of
  // the turn to the stand-in once the seat's time ran out there, as the network game's timer
  // does: the seat's clicks would else take back the stand-in's melds without end.
  // A turn whose clicks the rules keep taking without an end (raised and lowered cards, a
  // lay-out taken back) is left to the stand-in too once it has had `turnpatience` clicks.
  if (spent_ || gamespent_) {
    central::rules().randommove(true);
    return;
  }
  if (gameturns_ > patiencegame_) {
    ++timeouts_;
    gamespent_ = true;
    central::rules().randommove(true);
    return;
  }
  if (++turnclicks_ > turnpatience) {
    ++timeouts_;
    spent_ = true;
    central::rules().randommove(true);
    return;
  }
  if (++tries_ > patience) {
    // The seat's time runs out, as a network game's turn timer ends it.
    ++timeouts_;
    tries_ = 0;
    spent_ = spentonmeld_ = central::currenthooks().traits.keepstimeronR && g.situation == 'R';
    central::rules().randommove(true);
    return;
  }
  std::vector<TChoice> hand, piles, buttons;
  if (tableopen()) {
    // The hand cards the pointer can find (the pick pass draws no card the rules refuse), named
    // as the pick names them: the index alone, with its seat where the player draws from the
    // other seats' hands.
    const bool fromseats = central::tablelook().plates.pickfromseats;
    for (int s = 1; s <= std::min(glu::playercount(), typen::maxstacks); ++s)
      for (int i = 1; i <= glu::stacks()[s].anz; ++i)
        if (glu::clickablehandcard(s, i)) hand.push_back({{i, fromseats ? s : 0, 0}, 0});
    for (int s = 11; s <= 13; ++s) {
      if (!pickable(s)) continue;
      for (int i = 1; i <= glu::stacks()[s].anz; ++i)
        if (glu::stacks()[s].slot[i].card.rank != 0) piles.push_back({{0, s, i}, 0});
    }
  }
  if (menushown_ && g.menuopen) {
    const auto& enabled = central::currenthooks().buttonenabled;
    for (int k = 1; k <= g.btncount && k <= 8; ++k)
      if (!enabled || enabled(g.btnvalue[k])) buttons.push_back({{}, k});
  }
  if (hand.empty() && piles.empty() && buttons.empty()) {
    stuck_ = "Platz " + std::to_string(seat) + " ist gefragt (Frage " + std::to_string(g.situation) + ", Schritt " +
             std::to_string(g.substep) + "), kann aber nichts anklicken";
    return;
  }
  // A kind of click first, so that a hand of many cards does not drown the buttons.
  const std::vector<TChoice>* kinds[] = {&hand, &piles, &buttons};
  const int weights[] = {5, 3, 3};
  int total = 0;
  for (int k = 0; k < 3; ++k) total += kinds[k]->empty() ? 0 : weights[k];
  int draw = int(below(uint32_t(total)));
  const std::vector<TChoice>* from = nullptr;
  for (int k = 0; k < 3 && !from; ++k) {
    if (kinds[k]->empty()) continue;
    if (draw < weights[k]) from = kinds[k];
    draw -= weights[k];
  }
  const TChoice c = (*from)[below(uint32_t(from->size()))];
  ++clicks_;
  if (c.slot > 0) {
    menushown_ = false;  // the pressed menu closes
    tableclicks::answer(c.slot);
  } else {
    tableclicks::click(c.pick);
  }
}

}  // namespace randomseat
