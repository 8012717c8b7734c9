#pragma once
// The Canasta block: the game's record in the game state's block region, reached through
// central::gameblock<TCanastaBlock>(gs). The options come first, in the order the option
// dialog and the network rules fill them, then the state of the turn.
#include <array>
#include <cstdint>
#include <string>

#include "core/typen.h"

namespace central {

// One entry of a meld plan: cards to lay out as a new meld (target 0) or off onto meld
// `target`. The cards' tags are their places in the planned hand; plantagforced marks the
// card the turn must use.
struct TCanastaPlanEntry {
  typen::THand64 cards;
  int16_t target = 0;
  int16_t points = 0;  // the cards' points
  int16_t value = 0;   // the points with the bonuses of the entry as a meld
};

constexpr int canastaplanentries = 60;

// The melds and lay-offs one seat could make in one turn.
struct TCanastaPlan {
  int32_t count = 0;
  typen::Arr<TCanastaPlanEntry, 1, canastaplanentries> entry;
  int32_t total = 0;  // the entries' points
};

// A card laid out or off in this turn: its meld and its place there.
struct TCanastaLaid {
  uint8_t meld = 0;
  uint8_t place = 0;
};

struct TCanastaBlock {
  // --- the options ---
  int32_t firstdealer = 1;       // 1 random, 2..7 seat 1..6
  int32_t nextdealer = 5;        // the next-dealer rule 1..7
  int32_t gamelimit = 99999;     // games of a match; 99999 none
  int32_t pointlimit = 5000;     // the score that ends the match; 0 none
  int32_t reserved = 0;
  int32_t packs = 2;             // 1..3
  uint8_t teamplay = 0;          // partners sit opposite (4 or 6 players)
  uint8_t negativewithout = 0;   // melds count negative for a side without a canasta
  uint8_t wildcanastas = 0;      // melds of wild cards only are allowed
  int32_t cardsperhand = 11;
  uint8_t redalwayspositive = 0;
  int32_t outbonus = 100;
  int32_t concealedbonus = 200;
  int32_t mixedbonus = 300;
  int32_t naturalbonus = 500;
  int32_t wildbonus = 1000;
  int32_t redthreebonus = 100;
  int32_t fourredbonus = 800;
  int32_t jokervalue = 50;
  int32_t drawcount = 1;         // cards drawn from the stock, 1 or 2
  int32_t startcards = 0;        // 0 the usual count, else 8..16
  uint8_t alwaysfrozen = 0;

  // --- the turn ---
  typen::THand selhand;          // the cards to lay out or off
  int32_t outseat = 0;           // the seat that went out, 0 none
  uint8_t outconcealed = 0;      // it had never laid out before
  uint8_t pilefrozen = 0;
  typen::Arr<int32_t, 1, 6> team;            // the side of each seat: its lowest seat
  typen::Arr<uint8_t, 1, 6> laidthisturn;
  typen::Arr<uint8_t, 1, 6> sidecanasta;     // per side
  typen::Arr<uint8_t, 1, 6> meldedbefore;
  typen::Arr<uint8_t, 1, 6> firstmeld;       // per side
  uint8_t planactive = 0;        // the computer player plays `aiplan`
  TCanastaPlan aiplan;
  int32_t planstep = 0;
  typen::Arr<TCanastaLaid, 1, typen::maxslots> history;
  int32_t historycount = 0;
  int32_t minpoints = 0;         // the first meld's minimum in this turn
  typen::TCard kartenzwang;      // the top card of a taken pile, to meld in this turn
  typen::TCard forcedcopy;       // restored by taking the turn back
  typen::TCard spielmit2zwang;   // the top card of a frozen pile, melded with two naturals
  typen::TCard pilecard;         // the top card when the pile was judged
  int32_t pileway = 0;           // 0 not takeable, 1 frozen, 2 first meld due, 3 normal
  uint8_t autolegen = 0;         // the selection comes from an automatic sequence
  uint8_t tookpile = 0;
  int32_t turnpoints = 0;
  int32_t maxplanpoints = 0;
  TCanastaPlan maxplan;          // the plan of the turn's start
  uint8_t haspair = 0;
  int32_t pairplanpoints = -1;
  uint8_t red3pending = 0;
  int32_t red3count = 0;
  int32_t plankind = 0;
  int32_t drawsource = 0;        // 11 the stock, 13 the pile

  // --- the round ---
  int32_t lastseat = 1;          // the seat whose turn ended last
  int32_t turncount = 0;         // raised by each draw
  int32_t drawnhand = 0;         // the hand's count after the draw
  int32_t menucount = 0;         // the meld question asked in this turn
  int32_t partnernotice = 0;     // the team notice was shown in this match
  // The self-play changes the seats, the sides and the rules from game to game (not saved).
  uint8_t selfplay = 0;
  // The last five automatic moves of the rules, newest last, for the first-meld check's
  // report (not saved).
  std::array<std::string, 5> autonotes{};

  TCanastaBlock() {
    for (int s = 1; s <= 6; ++s) team[s] = s;
  }
};

}  // namespace central
