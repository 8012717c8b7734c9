#pragma once
// A fixture for Schwimmen's tests: the games' fixture (gametest.h) with Schwimmen's record.
// Seats are the test's own (it answers for them) unless made computer seats.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <initializer_list>
#include <utility>

#include "core/central.h"
#include "core/controller.h"
#include "core/gamehooks.h"
#include "core/glu.h"
#include "core/gtool.h"
#include "core/instantmotions.h"
#include "core/outside.h"
#include "core/skat_1.h"
#include "games/schwimmen/schwimmen.h"
#include "games/schwimmen/schwimmen_hooks.h"
#include "games/schwimmen/schwimmenki.h"
#include "platform/sys/log.h"
#include "tests/games/gametest.h"
#include "tests/support/outsidefakes.h"
#include "tests/support/world.h"

namespace schwimmentest {

using central::cg;
using typen::TCard;
using typen::THand;
using typen::r10;
using typen::r7;
using typen::r8;
using typen::r9;
using typen::rAce;
using typen::rJack;
using typen::rKing;
using typen::rQueen;

// Suits: 1 clubs, 2 spades, 3 hearts, 4 diamonds.
enum : int { kreuz = 1, pik = 2, herz = 3, karo = 4 };

inline TCard card(int rank, int suit) { return skat_1::makecard(rank, suit); }
inline THand cards(std::initializer_list<std::pair<int, int>> list) {
  THand h;
  for (const auto& [rank, suit] : list) skat_1::handaddk(h, card(rank, suit));
  return h;
}

class Game : public gametest::Game {
 protected:
  Game() : gametest::Game({.registergame = schwimmen::registergame, .cosmeticseed = 18}) {}
  void SetUp() override {
    gametest::Game::SetUp();
    sys::clear_reports();
  }

  // A new match of `players` seats; `computers` lists the computer seats (the others are the
  // test's). The options as given.
  void newmatch(int players, std::initializer_list<int> computers = {}, central::TSchwimmenOptions o = {}) {
    o.players = players;
    schwimmen::block().options = o;
    cg().newgame(central::gidschwimmen, false);
    cg().setmenubutton(1);
    for (int s = 1; s <= 6; ++s) {
      cg().seat[s].kind = 0;
      cg().gs.seatopt[s][central::optstrength] = 2;
    }
    for (int s : computers) cg().seat[s].kind = 1;
  }

  static bool asks(int question) { return cg().gs.pending == 2 && schwimmen::block().question == question; }
  static bool asksturn() { return asks(schwimmen::qTurn) || asks(schwimmen::qTurnAll); }

  // Runs to the dealer's question, answers it, and runs to the first turn.
  bool tofirstturn(int answer = schwimmen::aKeep) {
    if (!drive([] { return asks(schwimmen::qDealer); })) return false;
    button(answer);
    return drive([] { return asksturn(); });
  }

  // Lays the cards as the stack, whatever lies elsewhere (for the scoring alone).
  static void lay(int stack, const THand& h) {
    typen::TSpieler& s = glu::stacks()[stack];
    for (int i = 1; i <= h.anz; ++i) s.slot[i].card = h.k[i];
    s.anz = h.anz;
  }
  // Puts the cards into places 1.. of a stack of as many cards, each exchanged with the card
  // that lay there: the deck stays whole.
  static void give(int stack, const THand& h) {
    typen::TSpieler& dst = glu::stacks()[stack];
    ASSERT_EQ(dst.anz, h.anz) << stack;
    for (int i = 1; i <= h.anz; ++i)
      for (int s = 1; s <= 16; ++s) {
        if (s == 14) continue;
        typen::TSpieler& src = glu::stacks()[s];
        for (int j = 1; j <= src.anz; ++j)
          if (src.slot[j].card.sameas(h.k[i]) && !(s == stack && j < i)) std::swap(src.slot[j].card, dst.slot[i].card);
      }
  }
  // Posts a move for the seat on turn and runs until the rules have taken (or refused) it.
  void post(int type, int res_i, int res_ii) {
    cg().postmove(type, res_i, res_ii, nullptr, false);
    drive([] { return cg().queuedmoves().empty(); });
  }
  void button(int value) { post(central::mtbutton, 0, value); }

  // Every card of the deck lies in exactly one place: the hands, the talon, the middle, the
  // heap or the holding stack (stack 14 only mirrors the middle's last card).
  static bool allcardsonce() {
    int seen[5][9] = {};
    int total = 0;
    for (int s = 1; s <= 16; ++s)
      if (s <= schwimmen::players() || s == schwimmen::talon || s == schwimmen::middle || s == schwimmen::heap ||
          s == schwimmen::holding)
      for (int i = 1; i <= glu::stacks()[s].anz; ++i) {
        const TCard c = glu::stacks()[s].slot[i].card;
        if (c.suit < 1 || c.suit > 4 || c.rank < 1 || c.rank > 8) return false;
        ++seen[c.suit][c.rank];
        ++total;
      }
    for (int suit = 1; suit <= 4; ++suit)
      for (int rank = 1; rank <= 8; ++rank)
        if (seen[suit][rank] != 1) return false;
    return total == schwimmen::decksize;
  }

  // The stacks that hold cards, for a failure's message: "4: 2/1 3/2 8/3 | 12: ...".
  static std::string stacks() {
    std::string out;
    for (int s = 1; s <= 16; ++s) {
      const typen::TSpieler& st = glu::stacks()[s];
      if (st.anz == 0) continue;
      out += (out.empty() ? "" : " | ") + std::to_string(s) + ":";
      for (int i = 1; i <= st.anz; ++i)
        out += " " + std::to_string(st.slot[i].card.rank) + "/" + std::to_string(st.slot[i].card.suit);
    }
    return out + " (animwait " + std::to_string(cg().gs.animwait) + ", watch " + std::to_string(cg().gs.watchsrc) +
           "/" + std::to_string(cg().gs.watchidx) + ", pending " + std::to_string(cg().gs.pending) + ", bubble " +
           std::to_string(cg().gs.bubbleactive) + ", sound " + std::to_string(cg().gs.soundbusy) + ", queue " +
           std::to_string(cg().queuedmoves().size()) + ")";
  }
};

}  // namespace schwimmentest
