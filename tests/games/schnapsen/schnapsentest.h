#pragma once
// A fixture for the tests of Schnapsen and Sechsundsechzig: the games' fixture (gametest.h)
// with the game's records. Both seats' moves are posted by the test.
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "core/controller.h"
#include "core/gamehooks.h"
#include "core/glu.h"
#include "core/instantmotions.h"
#include "core/outside.h"
#include "core/skat_1.h"
#include "games/schnapsen/schnapsen.h"
#include "games/schnapsen/schnapsen_hooks.h"
#include "tests/games/gametest.h"

namespace schnapsentest {

using central::cg;
using typen::TCard;

// Suits: Kreuz 1, Pik 2, Herz 3, Karo 4.
enum : int { kreuz = 1, pik = 2, herz = 3, karo = 4 };
constexpr int nine = typen::r9, jack = typen::rJack, queen = typen::rQueen, king = typen::rKing,
              ten = typen::r10, ace = typen::rAce;
using Cards = std::vector<std::pair<int, int>>;  // {suit, rank}

// No sound unit; the other games' stand-in records beside the game's.
class Game : public gametest::Game {
 protected:
  Game()
      : gametest::Game({.registergame = schnapsen::registergame,
                        .seed = 23,
                        .sound = false,
                        .standins = true,
                        .framelimit = 4000}) {}

  static bool asking() { return cg().gs.pending == 2 && cg().gs.phase == schnapsen::phPlay; }
  // A new match of the game (Schnapsen or Sechsundsechzig) dealt up to the first turn.
  bool dealt(int gameid) {
    cg().newgame(gameid, false);
    return drive(asking);
  }

  static void put(int stack, const Cards& cards) {
    typen::TSpieler& s = glu::stacks()[stack];
    int i = 0;
    for (const auto& [suit, rank] : cards) {
      s.slot[++i] = typen::TCardSlot{};
      s.slot[i].card = skat_1::makecard(rank, suit);
    }
    s.anz = int16_t(i);
  }
  // Replaces the deal: the hands, the talon (its top card last), the trump card and the seat
  // on turn; the turn's question is asked again.
  void position(const Cards& one, const Cards& two, const Cards& talon, std::pair<int, int> trumpcard, int seat) {
    put(1, one);
    put(2, two);
    put(schnapsen::talon, talon);
    put(schnapsen::trumpstack, {trumpcard});
    schnapsen::block().trump = trumpcard.first;
    cg().gs.akspieler = seat;
    cg().awaitaction(schnapsen::qTurn);
  }
  static int slotof(int seat, int suit, int rank) {
    const typen::TSpieler& hand = glu::stacks()[seat];
    for (int i = 1; i <= hand.anz; ++i)
      if (hand.slot[i].card.suit == suit && hand.slot[i].card.rank == rank) return i;
    return 0;
  }
  // The seat on turn plays a card and the game runs until it asks again or the deal ends.
  bool play(int suit, int rank) {
    const int seat = cg().gs.akspieler;
    const int slot = slotof(seat, suit, rank);
    if (slot == 0) return false;
    cg().postmove(central::mtcard, seat, slot, nullptr, false);
    return settle();
  }
  bool press(int code) {
    cg().postmove(central::mtbutton, 0, code, nullptr, false);
    return settle();
  }
  // Runs until the next question or the end of the deal.
  bool settle() {
    frame();
    return drive([] { return asking() || cg().gs.phase == schnapsen::phOver; });
  }
};

}  // namespace schnapsentest
