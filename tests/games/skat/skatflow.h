#pragma once
// A Skat game run headless on the real controller: three computer seats whose answers the
// test scripts, card motions that end at once, a log of every question asked. A new game
// starts as the rules start one; afterwards the seats may get hands of the test's own.
#include <deque>
#include <functional>
#include <map>
#include <string>

#include "core/netport.h"
#include "core/skat.h"
#include "games/skat/skat_flow.h"
#include "tests/games/skattest.h"
#include "tests/games/trickflow.h"

namespace skatflow {

using namespace skattest;
using tricktest::Asked;

// One deal of the whole deck and its skat.
inline constexpr const char* H1 = "Jc Js Ac Tc Kc Qc 9c 8c 7c As";
inline constexpr const char* H2 = "Jh Ah Th Kh Qh 9h 8h 7h Ts Ks";
inline constexpr const char* H3 = "Jd Ad Td Kd Qd 9d 8d 7d Qs 9s";
inline constexpr const char* SkatCards = "8s 7s";

class Table : public skattest::Skat {
 protected:
  static central::TGameState& gs() { return central::cg().gs; }
  // Lays cards onto a stack in place of its own.
  static void give(int stack, const std::string& cards) {
    const THand h = hand(cards);
    auto& s = glu::stacks()[stack];
    for (int i = 1; i <= h.anz; ++i) s.slot[i].card = h.k[i];
    s.anz = h.anz;
    skat::stacktohand(s);
  }
  static THand stackcards(int stack) {
    const auto& s = glu::stacks()[stack];
    THand h;
    for (int i = 1; i <= s.anz; ++i) h.k[++h.anz] = s.slot[i].card;
    return h;
  }
};

class Flow : public tricktest::Flow<Table> {
 protected:
  Flow() : tricktest::Flow<Table>({central::gidskat, skat::registergame, skat::phBidding, 20000, {}}) {}

  void SetUp() override {
    tricktest::Flow<Table>::SetUp();
    for (int s = 1; s <= 3; ++s) central::cg().seat[s].kind = 1;
    gtool::gamerandom().pin(5);
  }
  void TearDown() override {
    gtool::gamerandom().unpin();
    tricktest::Flow<Table>::TearDown();
  }

  static central::TSkatOptions& options() { return block().skopt; }

  // A new game dealt by `dealer` from a shuffled deck, the rules in phase 0.
  void newgame(int dealer) {
    for (int s = 1; s <= 20; ++s) glu::stacks()[s].anz = 0;
    skat::newgame(true);
    block().skreiz.geber = dealer;
    block().skopt.sonderspiel = special;
    skat::builddeck();
    gs().gamecount = 1;
    gs().phase = skat::phStart;
    gs().substep = 0;
    gs().pending = 0;
    gs().animwait = 0;
    gs().akspieler = dealer;
    central::cg().setmenubutton(1);  // the end of the game before paused the table
    central::dealready(true);
  }
  // A new game whose deal ends with the test's hands: seat 1 H1, seat 2 H2, seat 3 H3, the
  // skat in the talon. Runs until the deal is over.
  bool dealt(int dealer, int phase = skat::phBidding) {
    newgame(dealer);
    if (!drive([phase] { return gs().phase == phase; })) return false;
    give(1, H1);
    give(2, H2);
    give(3, H3);
    give(skat::talonstack, SkatCards);
    return true;
  }

  // Runs until question q waits for its answer (seat 0: any seat).
  bool until(int q, int seat = 0) {
    return drive([=] {
      return gs().pending == 2 && block().flow.question == q && (seat == 0 || gs().akspieler == seat);
    });
  }
  // Runs to the end of the game.
  bool ended() {
    return drive([] { return block().flow.ended != 0; });
  }
  // Stops the seats from answering: the test posts the moves itself.
  void silence() { quiet = true; }

  // The first card of the seat's hand it may play.
  static int firstplayable(int seat) {
    const typen::TSpieler& st = glu::stacks()[seat];
    for (int i = 1; i <= st.anz; ++i)
      if (skat::canplaycard(st.slot[i].card)) return i;
    return 0;
  }

  // Without a scripted id: a seat passes and holds nothing, keeps the skat off (Hand), plays
  // clubs, announces nothing, says no Spitze and no doubling, is "gesund", pushes the skat
  // and keeps quiet of Jungfrau. The discard lays the hand's first cards away. A card
  // question plays the first playable card unless `pickcard` chooses another.
  std::function<int(int seat)> pickcard;

  void answer() override {
    if (quiet) return;
    const int q = block().flow.question;
    const int seat = gs().akspieler;
    if (q == skat::qCard || q == skat::qDiscard) {
      asked.push_back({q, seat, ""});
      const int index = q == skat::qCard && pickcard ? pickcard(seat) : firstplayable(seat);
      central::cg().postmove(central::mtcard, seat, index, nullptr, false);
      return;
    }
    asked.push_back({q, seat, menuids()});
    int id = 0;
    if (!scripted(q, id)) {
      static const std::map<int, int> plain = {
          {skat::qBid, skat::aPass},     {skat::qHold, skat::aPass},      {skat::qHandOrSkat, skat::aHand},
          {skat::qRumOrSkat, skat::aHand}, {skat::qDiscardDone, skat::aDone}, {skat::qGame, skat::tClubs},
          {skat::qAnnounce, 1},          {skat::qNullForm, 1},            {skat::qSpitze, skat::aNoSpitze},
          {skat::qKontra, -1},           {skat::qRe, -1},                 {skat::qSup, -1},
          {skat::qHirsch, -1},           {skat::qGrandHand, skat::aGesund}, {skat::qPush, skat::aHand},
          {skat::qJungfrau, 0}};
      const auto it = plain.find(q);
      id = it != plain.end() ? it->second : gs().btnvalue[1];
    }
    press(id);
  }

  bool quiet = false;
  // The special game the next new game plays (a new match clears the queue): 'R' Ramsch.
  uint8_t special = 0;
};

}  // namespace skatflow
