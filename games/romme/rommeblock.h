#pragma once
// The Rommé block: the game's record in the game state's block region, reached through
// central::gameblock<TRommeBlock>(gs). The Rommé rules fill it; a saved game keeps it in this
// order.
#include <array>
#include <cstdint>

#include "core/typen.h"
#include "games/romme/rommekistore.h"

namespace central {

struct TRommeBlock {
  uint8_t ginrummy = 0;   // the game runs as Gin Rummy
  uint8_t jokerrule = 0;  // a spare joker may be added to a set as well as to a run
  uint8_t pluspoints = 0; // scores count upward; clear: penalty points kept negative
  typen::THand ginlaid;   // Gin Rummy: the cards laid down beside the melds

  // The options of the match.
  int32_t firstdealer = 1;  // 1 random, k: seat k-1
  int32_t nextdealer = 1;   // 1 random, 2 last seat, 3 winner, 4 loser, 5 clockwise, 6 against, 7 as the first
  int32_t gamelimit = 99999;
  int32_t pointlimit = 0;
  int32_t minmeld = 0;      // points the first meld of a seat must reach, 0 none
  int32_t decks = 1;        // 1..3
  int32_t jokervalue = 15;
  uint8_t corner = 0;       // runs may go on from king over ace to two
  uint8_t dupsuits = 0;     // a set may hold one suit twice and more than four cards
  uint8_t layoffothers = 1; // cards may be laid onto the others' melds
  uint8_t sortbyrank = 0;
  int32_t handsize = 13;
  uint8_t oklahoma = 0;     // Gin Rummy: the up card sets the knock limit
  uint8_t layoffknock = 1;  // Gin Rummy: the other seat may lay off on the knocker's melds
  uint8_t layoffgin = 0;    // ... also after a gin

  // The turn.
  typen::THand selection;   // seat 1's selected cards in meld order
  typen::TCard taken;       // the card taken from the discard pile this turn (rank 0: none)
  int32_t takenid = 0;      // the slot id it came from
  int32_t takencopies = 0;  // the copies of it the seat held before it took it
  int32_t lastdiscarder = 0;
  int32_t drawnsize = 0;    // the active seat's card count after its last draw
  int32_t turns = 0;
  int32_t offers = 0;       // meld questions asked in this turn
  int32_t acts = 0;         // answers acted on since the last question
  uint8_t anycard = 0;      // the meld menu accepts any hand card
  int32_t shufflepasses = 0;
  int32_t dealtick = 0;

  // Gin Rummy.
  int32_t draws = 0;        // passes on the up card; 2 and more: the offer is over
  int32_t knocklimit = 10;
  uint8_t knocked = 0;
  uint8_t knockdiscarded = 0;
  uint8_t knockanswered = 0;
  uint8_t stockout = 0;     // the hand ends for want of cards
  int32_t knocker = 0;      // the seat that knocked

  // The order weights [suit 1..4][rank code 1..14], rebuilt from the options (not saved).
  std::array<std::array<int32_t, 15>, 5> runweight{};
  std::array<std::array<int32_t, 15>, 5> sortweight{};

  // Gin Rummy: per hand slot whether the knocker may discard it (-1: not asked yet), and the
  // hand size the answers hold for; cleared after every rules step (not saved).
  std::array<int8_t, typen::maxslots + 1> gincache{};
  int32_t gincachecount = 0;

  // The self-play turns the options over from game to game (not saved).
  uint8_t rotateoptions = 0;

  // The computer player's memory between its calls (not saved).
  struct TKi {
    // Per seat and hand slot: 1 when the card belongs to a meld plan held back.
    std::array<std::array<uint16_t, typen::maxslots + 1>, 7> keep{};
    // The moves the rules took, and their count when a computer seat last posted one: asked
    // again with no move taken since, the rules refused that move.
    int32_t taken = 0;
    int32_t postedat = -1;
    int32_t refused = 0;
    // Per seat: the cards it discarded in this hand (a bit for each rank and suit; copies
    // alike), which it does not take back from the pile.
    std::array<uint64_t, 7> discarded{};
  } ki;

  // The computer player's search storage and answers (not saved; kept from hand to hand, a
  // copy of the block starts it empty).
  rommeki::TSearchStore kistore;
};

}  // namespace central
