#pragma once
// The Doppelkopf block: the game's record in the game state's block region, reached through
// central::gameblock<TDoppelkopfBlock>(gs). The Doppelkopf rules fill it
// (games/doppelkopf/doppelkopf.h).
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>

#include "games/trickai/storedknowledge.h"
#include "core/typen.h"

namespace doppelkopf {

using TSeats = typen::Arr<int32_t, 1, 4>;

// What one viewer knows (and guesses) of the parties of seats 1..4: 9 unknown, 10 Re,
// 11 Kontra.
struct TPartyView {
  TSeats known;
  TSeats assumed;                       // known facts plus the computer player's guesses
  TSeats counters;                      // the computer player's working fields
  typen::Arr<TSeats, 1, 4> belief;      // the computer player's belief scores
  int32_t solokind = 0;                 // solo kind when built; completion only while 0
  uint8_t marker = 0;                   // the computer player's
  typen::Arr<typen::Arr<uint8_t, 1, 6>, 1, 4> voids;  // seat, suit class (1..4, 6 trumps)
};

// Viewer 0 is the public view, viewers 1..4 the seats.
using TPartyTable = typen::Arr<TPartyView, 0, 4>;

// The options the card rules and the announcements read.
struct TRuleOptions {
  uint8_t seconddulle = 0;   // "2. Dulle (Herz Zehn) zählt höher"
  uint8_t withoutnines = 0;  // "Ohne Neunen spielen"
  typen::Arr<uint8_t, 1, 5> announce;  // Re/Kontra, Keine 90, Keine 60, Keine 30, Schwarz
  int32_t schweinerule = 1;  // 1 "Ohne Schweine", 2 before the game, 3 before the lead

  // The rest of the option dialog: limits, special points, solos and reservations.
  int32_t gamelimit = 12;    // games per match, 99999 none
  int32_t pointlimit = 0;    // points that end the match, 0 none
  int32_t dealeroption = 1;  // 1 random, 2..5 seat 1..4
  uint8_t fox = 1;           // "Fuchs fangen"
  uint8_t doppelkopf = 1;    // "Doppelkopf (Stich mit 40 oder mehr Augen)"
  uint8_t karlchen = 1;      // "Karlchen Müller ..."
  uint8_t foxlast = 0;       // "Letzten Stich mit dem Fuchs machen"
  uint8_t karlchencaught = 0;  // "Karlchen fangen (im letzten Stich)"
  uint8_t dullecaught = 0;   // "Dulle fangen"
  int32_t sololead = 2;      // 1 "Solospieler", 2 "normal", 3 "nicht Solospieler"
  uint8_t bubendamencopy = 0;  // the dialog's "Buben-Damensolo"
  uint8_t pflichtsolo = 0;   // "Pflichtsolo"
  int32_t pflichtn = 4;      // its "(alle N Spiele)"; read through doppelkopf::pflichtgames
  uint8_t fleischlos = 0;
  uint8_t bubensolo = 1;
  uint8_t damensolo = 1;
  uint8_t bubendamensolo = 0;
  uint8_t farbsolo = 1;
  uint8_t schmeissen = 1;    // "Schmeißen..."
  uint8_t armut = 1;         // "Armut erlaubt (bei 3 oder weniger Trümpfen)"
};

// The computer player's rating of a seat's hand, made once per deal before the first
// reservation answer (games/doppelkopf/doppelkopfki.h).
struct TReservation {
  int32_t announcelimit = 0;              // 0..5: the highest announcement in a normal game
  typen::Arr<uint8_t, 1, 8> kontralimit;  // per solo kind: how far it announces against it
  typen::Arr<uint8_t, 1, 8> sololimit;    // per solo kind: how far it announces playing it
  int32_t plannedsolo = 0;                // 0 none, else the solo kind it wants to play
  int32_t bestsolo = 0;                   // the best-rated solo kind, acceptable or not
  int32_t queens = 0, aces = 0, voids = 0, shorts = 0, trumps = 0;  // the rating's parts
  int32_t rating = 0;                     // V, higher is stronger
  int32_t trumppart = 0, sidepart = 0;    // T and S
  int32_t weakness = 0;                   // K of the last weakness stage
  uint8_t rated = 0;                      // filled in this deal (a loaded game rates again)
};

// One seat's record of a game (entries 1..4); entry 0 holds the game's own fields.
struct TSpecials {
  // The seat's answer to the question which reservation it has.
  uint8_t saidlustsolo = 0, saidpflichtsolo = 0, saidarmut = 0, saidschmeissen = 0, saidhochzeit = 0;
  uint8_t hasreservation = 0;  // answered "Vorbehalt" (or was forced)
  uint8_t playedsolo = 0;      // has played its solo in this round of compulsory solos
  uint8_t evaluated = 0;       // the computer player has rated this hand in this deal
  // Won specials.
  uint8_t doppelkopfmade = 0;
  int32_t doppelkopfcount = 0;
  uint8_t karlchen = 0;
  uint8_t fox1 = 0, fox2 = 0;  // caught the first / second fox
  int32_t fox1seat = 0, fox2seat = 0;
  uint8_t foxlast = 0;
  uint8_t karlchencaught = 0;
  uint8_t dullecaught = 0;
  int32_t dulleseat = 0;       // 0 confirmed, else the seat the Dulle came from (pending)
  // Entry 0: the asked seat owes its solo, holds both queens of clubs; the solo is a
  // Lustsolo, a Pflichtsolo.
  uint8_t owessolo = 0, bothqueens = 0, islustsolo = 0, ispflichtsolo = 0;
  TReservation plan;           // the computer player's rating of this seat's hand
};

// The computer players ask istrump millions of times a match: it reads a mask of ranks per
// suit, rebuilt whenever the trump set differs from the one the mask was made from. The block
// keeps the mask beside its trump set (a copy of the block carries it along, and it checks
// the set on every use). The check and the look-up are inlined into every question; only the
// rebuild is a call.
static_assert(sizeof(typen::TCard) == sizeof(uint32_t));

struct TTrumpMask {
  int16_t anz = -1;
  uint32_t cells[typen::maxhand] = {};
  uint16_t ranks[16] = {};  // by suit: bit r for rank r
  // By card class 0..15 (a suit, or sTrumps), then by suit: the ranks of that suit whose
  // cards are of the class.
  uint16_t inclass[16][16] = {};

  bool current(const typen::THand& t) const {
    if (t.anz != anz) return false;
    // Up to 16 trumps: the first 16 cells in one go (cells past the count only ever cost a
    // needless rebuild).
    if (anz <= 16) {
      const auto* now = reinterpret_cast<const unsigned char*>(t.k.v);
      const auto* was = reinterpret_cast<const unsigned char*>(cells);
      uint64_t differ = 0;
      for (int i = 0; i < 64; i += 8) {
        uint64_t a, b;
        std::memcpy(&a, now + i, sizeof a);
        std::memcpy(&b, was + i, sizeof b);
        differ |= a ^ b;
      }
      return differ == 0;
    }
    // Without a branch per cell, so that the compiler compares many cells at once: a library
    // compare or an early exit per call would cost more than the mask saves.
    uint32_t differ = 0;
    for (int i = 0; i < anz; ++i) {
      uint32_t cell;
      std::memcpy(&cell, &t.k.v[i], sizeof cell);
      differ |= cell ^ cells[i];
    }
    return differ == 0;
  }
  [[gnu::noinline]] void build(const typen::THand& t) {
    anz = t.anz;
    std::memcpy(cells, t.k.v, sizeof(uint32_t) * 16);
    std::fill(std::begin(ranks), std::end(ranks), uint16_t{0});
    for (int i = 1; i <= t.anz; ++i) {
      const typen::TCard c = t.k[i];
      std::memcpy(&cells[i - 1], &c, sizeof c);
      if (c.suit < 16 && c.rank < 16) ranks[c.suit] = uint16_t(ranks[c.suit] | (1u << c.rank));
    }
    // A trump is of the class sTrumps, any other card of its suit's class.
    for (int cls = 0; cls < 16; ++cls)
      for (int suit = 0; suit < 16; ++suit)
        inclass[cls][suit] = uint16_t((cls == typen::sTrumps ? ranks[suit] : 0) | (cls == suit ? ~ranks[suit] : 0));
  }
};

}  // namespace doppelkopf

namespace central {

struct TDoppelkopfBlock {
  int32_t armutplayer = 0;  // the seat that plays Armut, 0 none
  int32_t armuttaker = -1;  // the seat that took the Armut, -1 none
  int32_t tricknumber = 0;  // number 1..4 of the card being played within the open trick

  int32_t solokind = 0;     // 0 normal game, 1..4 suit solos, 5 jacks, 6 queens,
                            // 7 Fleischlos, 8 queens and jacks
  int32_t soloist = 0;      // 0 none

  uint8_t schweine = 0;     // the Schweine are announced
  int32_t schweineseat = 0;

  typen::THand trumps;       // every card that is a trump now, each once
  doppelkopf::TTrumpMask trumpmask;  // istrump's look-up of `trumps` (not saved)
  typen::THand playable;     // the cards the seat to move may choose now
  typen::THand trick;        // the cards of this trick in play order, tagged with the seat
  typen::THand trickbyseat;  // entry s: the card seat s played to this trick, tagged s

  doppelkopf::TPartyTable parties;
  int32_t relevel = 0;       // 0 none, 1 Re, 2 Keine 90, 3 Keine 60, 4 Keine 30, 5 Schwarz
  int32_t kontralevel = 0;

  int32_t hochzeitplayer = 0;   // 0 none
  int32_t hochzeitpartner = 0;  // 0 none
  uint8_t hochzeitclarified = 0;
  int32_t partnercards = 0;     // the partner's hand count when the partner was found
  doppelkopf::TSeats queensplayed;  // queens of clubs played per seat
  int32_t queenstotal = 0;

  doppelkopf::TRuleOptions options;

  // The round flow.
  int32_t reservationlevel = 0;  // 0 none, 1 Hochzeit, 2 Armut, 3 Schmeissen, 4 Lustsolo, 5 Pflichtsolo
  int32_t subcounter = 0;        // phase 7: the step of the Armut handover; phase 4: the trick (1..)
  int32_t announcequestions = 0; // announcement questions asked before the first card
  int32_t cardtopile = 0;        // the Armut player has put a card onto the pile
  uint8_t forcedsolo = 0;        // the solo is a compulsory solo forced on its seat
  uint8_t keepdealer = 0;        // the next game keeps the dealer
  int32_t thrower = 0;           // the seat that threw in, 0 none
  int32_t question = 0;          // the question asked last, 0 none
  uint8_t answerdue = 0;         // its answer has not been taken yet
  typen::Arr<doppelkopf::TSpecials, 0, 4> specials;
  std::string specialtext;       // what the last trick's specials said
  // What the computer players remember of every seat's hand in this game.
  trickai::TStoredKnowledge aiknow;
};

}  // namespace central
