// The Jass Weis and Stöck in a round: declaring in the first trick, the contest of equal
// Weis by tie-break levels, the winner's team showing its Weis, the Stöck, and the crediting
// of a trick's points in the order the options choose.
#include <algorithm>
#include <string>

#include "core/central.h"
#include "core/controller.h"
#include "core/glu.h"
#include "core/gtool.h"
#include "core/gtool_speech.h"
#include "core/skat_1.h"
#include "games/jass/jass.h"
#include "games/trickrules/trickplay.h"

namespace jass {

namespace {

using central::TJassBlock;

// Resolution states after the tie-break levels.
enum : int { wsName = 10, wsPoints = 20, wsMenu = 30, wsAsked = 31, wsPartner = 98, wsDone = 99, wsOver = -2 };

// Runs the Weis and Stöck of a Jass round and credits each trick's points. Declarations fill
// declared, highestweis and tiedcount; weisstep() then advances by one small step per call, with
// weisstate telling where it stands: tie-break levels first, then naming, scoring and asking for
// more. Points won here only become pending, and credit() books them once the trick is complete.
void speak(const std::string& text, int seat) { gtool::speak(text, seat, 0, false); }

void removecards(THand& from, const THand& cards) {
  THand kept;
  for (int i = 1; i <= from.anz; ++i)
    if (!skat_1::contains(cards, from.k[i])) skat_1::handaddk(kept, from.k[i]);
  from = kept;
}

// The seat's place in the order of announcement: the seats holding Weis cards counted in
// play order from the first player.
int announceplace(int seat) {
  // Walks from the first player towards lower seats. With first player 3, holding Weis cards, and
  // seat 2 without any, seat 1 gets place 2. It counts weiscards, which stay set after a higher
  // declaration has cleared declared.
  const TJassBlock& b = block();
  int place = 1;
  for (int s = b.firstplayer; s != seat; s = seatbefore(s, 1))
    if (b.weiscards[s].anz > 0) ++place;
  return place;
}

// One tie-break level: the tied seats name their Weis in play order, then the lower ones drop.
void tiebreak() {
  central::TGameState& g = gs();
  TJassBlock& b = block();
  // Above level 5 the draw is repeated until it parts the seats.
  const int level = std::min(b.weisstate + 1, 5);
  // One seat speaks per call, and weiscounter counts those heard at this level. The search below
  // ends only because a tied seat with a declaration exists.
  if (b.weiscounter < b.tiedcount) {
    int seat = g.akspieler;
    do seat = seatbefore(seat, 1);
    while (b.declared[seat] == 0);
    g.akspieler = seat;
    const int place = announceplace(seat);
    speak(weisname(b.weiscards[seat], level, place), seat);
    b.tiebreak[seat] = weisrank(b.weiscards[seat], level, b.mode, gtool::valuetab(), place,
                                gtool::gamerandom().below(100));
    ++b.weiscounter;
    return;
  }
  // All tied seats have spoken. With values 3, 5 and 5 the first seat drops out, tiedcount falls
  // from 3 to 2 and the next level begins.
  int best = 0;
  for (int seat = 1; seat <= seats; ++seat)
    if (b.declared[seat] > 0) best = std::max(best, b.tiebreak[seat]);
  for (int seat = 1; seat <= seats; ++seat)
    if (b.declared[seat] > 0 && b.tiebreak[seat] < best) {
      b.declared[seat] = 0;
      b.tiebreak[seat] = 0;
      --b.tiedcount;
    }
  if (b.tiedcount == 1) {
    for (int seat = 1; seat <= seats; ++seat)
      if (b.declared[seat] > 0) g.akspieler = seat;
    speak("Hat Vorrang", g.akspieler);
    // weisstate stays as it is: with tiedcount at 1 the next weisstep() skips the contest and
    // settles the winner.
    return;
  }
  ++b.weisstate;
  b.weiscounter = 0;
}

}  // namespace

void buildweismenu(int seat) {
  TJassBlock& b = block();
  b.weismenucount = 0;
  if (!b.withweis) return;
  for (int value : {200, 150, 100, 50, 20})
    if (value >= b.highestweis && findweis(b.dealt[seat], value, b.mode).anz > 0 && b.weismenucount < 8)
      b.weismenu[b.weismenucount++] = value;
}

void declareweis(int seat, int value) {
  TJassBlock& b = block();
  b.declared[seat] = value;
  // Compared before highestweis is raised below. If 20 is followed by 50, the 20 is cleared and
  // tiedcount is 1; another 50 makes it 2, which starts the contest.
  if (value > b.highestweis) {
    b.tiedcount = 1;
    // The earlier, lower declarations no longer count.
    for (int s = 1; s <= seats; ++s)
      if (s != seat) b.declared[s] = 0;
  } else if (value == b.highestweis) {
    ++b.tiedcount;
  }
  b.highestweis = std::max(b.highestweis, value);
  b.announced[seat] = ++b.announcements;
  speak(std::to_string(value), seat);
  b.weiscards[seat] = findweis(b.dealt[seat], value, b.mode);
}

// Must run while the card is still in the hand. Playing the king or queen with its partner still
// held sets state 1; playing the partner later finds state 1, puts 20 points in waiting and moves
// to state 2, so they are given once.
void stoecktest(int seat, TCard c) {
  TJassBlock& b = block();
  if (!b.withstoeck || (c.rank != typen::rQueen && c.rank != typen::rKing)) return;
  const TCard other = skat_1::makecard(c.rank == typen::rQueen ? typen::rKing : typen::rQueen, c.suit);
  bool held = false;
  const typen::TSpieler& hand = glu::stacks()[seat];
  for (int i = 1; i <= hand.anz; ++i) held = held || hand.slot[i].card.sameas(other);
  int& state = b.stoeckstate[seat][c.suit];
  if (held) {
    state = 1;
  } else if (state == 1) {
    b.stoeckpending[seat] = 20;
    state = 2;
    speak("Stöck", seat);
  }
}

void weisstep() {
  central::TGameState& g = gs();
  TJassBlock& b = block();
  const int seat = g.akspieler;
  if (b.weisstate >= 0 && b.weisstate < wsName && b.tiedcount >= 2) {
    tiebreak();
    return;
  }
  if (b.weisstate < wsName && b.weiswinner == 0) {
    // Any tie is settled by now, so the one remaining declaration of the highest value marks the
    // winner.
    for (int s = 1; s <= seats; ++s)
      if (b.declared[s] > 0 && b.declared[s] == b.highestweis) b.weiswinner = s;
    g.akspieler = b.weiswinner;
    b.weisstate = wsName;
    return;
  }
  switch (b.weisstate) {
    case wsName:
      speak(weisname(b.weiscards[seat], 5, 0), seat);
      // Shown cards leave the dealt hand, so the next menu cannot offer them a second time.
      removecards(b.dealt[seat], b.weiscards[seat]);
      b.weisstate = wsPoints;
      break;
    case wsPoints:
      speak("+" + std::to_string(b.declared[seat]) + " Punkte", seat);
      b.weispending[seat] += b.declared[seat];
      b.weisstate = wsMenu;
      break;
    case wsMenu:
      // Lifts the lower limit in buildweismenu: after winning, the team may show Weis of any
      // value.
      b.highestweis = 0;
      buildweismenu(seat);
      if (b.weismenucount == 0) {
        b.weisstate = wsPartner;
      } else {
        trickrules::ask(trickrules::question(b), qShow);
        b.weisstate = wsAsked;
      }
      break;
    case wsAsked: {
      const int value = g.movetype == central::mtbutton ? g.getBlender.res_ii : 0;
      // Marked as used so that the same answer is not read again. Any move other than a button
      // counts as 0, which ends this seat's showing.
      g.movetype = central::mtconsumed;
      if (value == 0) {
        b.weisstate = wsPartner;
      } else {
        b.weiscards[seat] = findweis(b.dealt[seat], value, b.mode);
        b.declared[seat] = value;
        b.weisstate = wsName;
      }
      break;
    }
    case wsPartner:
      // The winner's turn passes to the partner, who goes through the same menu; when the partner
      // is finished too, the showing ends.
      if (seat == b.weiswinner) {
        g.akspieler = partner(seat);
        b.weisstate = wsMenu;
      } else {
        b.weisstate = wsDone;
      }
      break;
    default:
      b.tiedcount = 0;
      b.weisstate = wsOver;
      b.stage = stComplete;
      break;
  }
}

void credit() {
  central::TGameState& g = gs();
  TJassBlock& b = block();
  const int winner = trickwinner(b.trick, b.mode, gtool::valuetab()).tag;
  b.trickwinner = winner;
  g.akspieler = winner;
  // Cleared for each trick, so the sources list only what this trick credits.
  b.sourcecount[1] = b.sourcecount[2] = 0;
  const auto stoeck = [&b] {
    for (int seat = 1; seat <= seats; ++seat)
      if (b.stoeckpending[seat] > 0) {
        speak("+20 Punkte", seat);
        b.stoeckcredited[seat] += b.stoeckpending[seat];
        b.stoeckpending[seat] = 0;
        addpointsource(team(seat), 1);
      }
  };
  const auto weis = [&b] {
    for (int seat = 1; seat <= seats; ++seat)
      if (b.weispending[seat] > 0) {
        b.weiscredited[seat] += b.weispending[seat];
        b.weispending[seat] = 0;
        addpointsource(team(seat), 2);
      }
  };
  const auto trick = [&b, winner] {
    const int points = handpoints(b.trick, b.mode);
    b.trickpoints[winner] += points;
    if (points > 0) addpointsource(team(winner), 3);
  };
  const int order = b.scoringorder;
  // The target is tested before each source, so the order can decide which team gets there first.
  // Once it is reached the later sources are left out, and pending points stay pending.
  const auto run = [](const auto& f) {
    if (!targetreached()) f();
  };
  if (order == 3) {
    run(trick);
    run(stoeck);
    run(weis);
  } else if (order == 2) {
    run(stoeck);
    run(trick);
    run(weis);
  } else {
    run(stoeck);
    run(weis);
    run(trick);
  }
  b.stage = targetreached() ? stRoundOver : stCollect;
}

}  // namespace jass
