#pragma once
// The Schafkopf block: the game's record in the game state's block region, reached through
// central::gameblock<TSchafkopfBlock>(gs). The Schafkopf rules fill it
// (games/schafkopf/schafkopf.h).
#include <cstdint>
#include <string>

#include "games/trickai/storedknowledge.h"
#include "core/typen.h"

namespace schafkopf {

// A contract: its kind (0 none, 1 Sie, 2 Solo, 3 Wenz, 4 Geier, 5 Farbwenz, 6 Farbgeier,
// 7 Bettel, 8 Sauspiel, 9 Ramsch), its suit and whether it is played tout.
struct TContract {
  uint8_t kind = 0;
  uint8_t suit = 0;    // trump suit of Solo, Farbwenz, Farbgeier; the called suit of a Sauspiel
  uint8_t spare = 0;
  uint8_t tout = 0;    // 1: every trick must be won
  std::string name;    // caption of the button that chose it, at most 20 characters
};

using TSeats = typen::Arr<int32_t, 1, 4>;

// What one viewer knows (and guesses) of the parties of players 1..4: 9 unknown, 10 Re,
// 11 Kontra, 0 no parties.
struct TPartyView {
  TSeats known;
  TSeats assumed;                      // known facts plus the computer player's guesses
  TSeats reserved;
  typen::Arr<TSeats, 1, 4> intention;  // the computer player's intention scores
  int32_t builtwith = 0;               // contract kind when built; inference only while 0
  int32_t spare[3] = {};
  uint8_t flag = 0;
};

// Viewer 0 is the public view, viewers 1..4 the seats.
using TPartyTable = typen::Arr<TPartyView, 0, 4>;

struct TOptions {
  int32_t gamelimit = 0;       // 99999: none
  int32_t pointlimit = 0;      // 0: none
  int32_t firstdealer = 0;     // 1 random, 2..5 seat 1..4
  int32_t centsperpoint = 0;
  int32_t moneypos = 0;
  uint8_t tout = 0;
  uint8_t farbgeier = 0;
  uint8_t farbwenz = 0;
  uint8_t bettel = 0;
  uint8_t sie = 0;
  uint8_t kontra = 0;
  uint8_t re = 0;
  uint8_t ramsch = 0;          // Ramsch when nobody plays
  uint8_t laufende = 0;        // count Laufende
  uint8_t ownace = 0;          // a player may call his own ace (silent solo)
  int32_t gamevalue = 0;       // 2, 4 or 5; plus 100 for the short deck
};

// What a computer seat's hand evaluation decided for the game: the contract it wants to play
// and how far it will double, per contract kind 1..9 and suit 0..4.
struct TBidPlan {
  TContract planned;           // kind 0: none
  typen::Arr<typen::Arr<uint8_t, 0, 4>, 1, 9> relevel;     // 0..3 doublings as the declarer's side
  typen::Arr<typen::Arr<uint8_t, 0, 4>, 1, 9> kontralevel; // 0..4 against another's contract
  int32_t sidescore = 0;       // aces that come home, voids and short aces
};

// One seat's record of the auction.
struct TBidRecord {
  int32_t estimate[3] = {};  // the computer player's bid estimates
  TContract chosen;          // the seat's game choice
  uint8_t aibytes[2] = {};   // the computer player's
  uint8_t answered = 0;      // the seat has answered its bidding question (or bidding stopped)
  int32_t laufende = 0;      // top trumps of the seat's side without a gap (or, when none,
                             // of the other side), set with the contract
  TBidPlan plan;             // the computer player's, cleared with every new game
};

}  // namespace schafkopf

namespace central {

struct TSchafkopfBlock {
  // The trick count: the number 1..4 of the card being played within the open trick (1
  // before its first card, 5 once it is full). The card moves read it for the trick height.
  int32_t tricknumber = 0;

  schafkopf::TContract contract;  // the contract being played
  schafkopf::TContract bestbid;   // the best bid of the auction
  typen::THand trumps;            // the trump set of the contract
  typen::THand trickbyseat;       // entry s: the card seat s played to this trick, tagged s
  typen::THand trick;             // the cards of this trick in play order, tagged with the seat
  typen::THand playable;          // the cards the active seat may play now

  schafkopf::TPartyTable parties;
  int32_t declarer = 0;        // declarer of the current contract
  int32_t loneseat = 0;        // the seat that plays alone (scores triple)
  uint8_t calledacefallen = 0;
  int32_t calledsuitmark = 0;  // 0 called suit not led, 7 during its first trick, 77 after
  int32_t declarercalled = 0;  // 7 once the declarer has played a card of the called suit
  uint8_t ownace = 0;          // the declarer played his own called ace: a silent solo
  int32_t doubling = 0;        // 0 none, 1 Kontra, 2 Re

  schafkopf::TOptions options;

  // The auction.
  int32_t biddercount = 0;     // 0 nobody bid; 1 one "Ich spiele"; 2 a first game choice is
                               // due or done; one more for each later "Auch spielen"
  int32_t firstbidder = 0;     // the seat that said "Ich spiele" (or took its place)
  int32_t secondbidder = 0;    // the seat that said "Ich spiele auch" last; 0 none
  int32_t auctiondeclarer = 0; // the seat of the best bid
  int32_t choicecount = 0;     // game choices settled in this auction
  int32_t nosauspiel = 0;      // 7 once a second player has bid: no Sauspiel from then on
  typen::Arr<schafkopf::TBidRecord, 0, 4> bids;  // seats 1..4; 0 only cleared

  // The question the rules asked last (0 none) and whether its answer is still due.
  int32_t question = 0;
  uint8_t answerdue = 0;

  // What the computer players learnt of every seat's hand in this game.
  trickai::TStoredKnowledge aiknow;
};

}  // namespace central
