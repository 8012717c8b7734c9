#pragma once
// The Skat block: the game's record in the game state's block region, reached through
// central::gameblock<TSkatBlock>(gs). The Skat rules fill it.
#include <cstdint>
#include <string>

#include "core/typen.h"

namespace central {

// The game record: who declares what, and how the game is played.
struct TSkatGame {
  typen::Arr<int32_t, 1, 3> reizwert{};  // the last value each seat bid or held (72: Grand Hand)
  int32_t gereizt = 0;   // the bid the declarer is bound by
  int32_t spieler = 0;   // the declarer (Ramsch: the loser after scoring)
  int32_t faktor = 0;    // the game's multiplier
  int32_t spielart = 0;  // the game type scored and shown
  int32_t altspielart = 0;  // the type kept when overbid; at a new game the last game's type
  int32_t spitze = 0;    // 1: Spitze announced
  // 0 none, 1 Schneider reached, 2 Schneider announced, 3 Schwarz reached, 4 Schwarz
  // announced, 5 open.
  uint8_t ansage = 0;
  uint8_t hand = 0;      // a Hand game: the declarer did not take the skat
  int32_t spielwert = 0;
  uint8_t gewonnen = 0;
  int32_t augenspieler = 0;
  int32_t augengegner = 0;
  uint8_t ramsch = 0;
  uint8_t schieberamsch = 0;  // the Ramsch is a Schieberamsch
  uint8_t bockspiel = 0;
  typen::Arr<uint8_t, 1, 3> jungfrau{};        // the seat has won no trick yet
  typen::Arr<uint8_t, 1, 3> jungfrauansage{};  // the seat announced Jungfrau
  int32_t geschoben = 0;          // times the skat went on unseen in Schieberamsch
  int32_t jungfrauverlierer = 0;  // the seat that announced Jungfrau and then won a trick
  int32_t kontra = 0;             // 0 none, 1 Kontra, 2 Re, 3 Sup, 4 Hirsch
  uint8_t spitzefalsch = 0;
  uint8_t rum = 0;       // the declarer showed the skat to the table before taking it
};

// The play record: what the trump test, the card order and the tricks read.
struct TSkatPlay {
  int32_t spieler = 0;   // the declarer
  // 1..4 suit game with that trump suit, 10 Null, 11 Grand, 12 Ramsch, else no trumps; the
  // card-set library reads it.
  int32_t spielart = 0;
  int32_t amzug = 0;     // the seat that won the last trick and leads the current one
  int32_t stichpos = 0;  // 2 before a trick is led, one less for each card played to it
};

// The dealing and bidding record.
struct TSkatBidding {
  int32_t geber = 0;       // the dealer
  int32_t ausspieler = 0;  // the seat that led the open trick; after it, the trick's winner
  int32_t hinterhand = 0;
  int32_t hoerer = 0;      // the seat bid to
  int32_t sager = 0;       // the seat that bids
  int32_t reizstand = 0;   // the value last bid or held, 1 before any bid
  int32_t sagerdran = 0;   // 1 the bidder is asked, 0 the listener
  typen::Arr<int32_t, 1, 100> reiztabelle{};  // the bid values, ascending
  int32_t reizanzahl = 0;  // how many of them are used
  int32_t reizindex = 0;   // the place of the next value to bid
};

// The options of the rules.
struct TSkatOptions {
  int32_t grandwert = 24;     // the Grand base: 24, or 20 with "Grand zählt nur 20"
  uint8_t sonderspiel = 0;    // the special game now due: 'R' a Schieberamsch
  uint8_t mitrum = 0;         // "Mit Rum": the declarer may show the skat before taking it
  uint8_t mitspitze = 0;      // "Mit Spitze"
  uint8_t bockramsch = 0;     // "Bock/Ramsch"
  uint8_t ramschkeiner = 0;   // "Ramsch, wenn keiner reizt"
  uint8_t grandhand = 0;      // "Grand Hand erlaubt" in Schieberamsch
  uint8_t jungfrau = 0;       // "Jungfrau ansagen erlaubt"
  uint8_t bubenschieben = 0;  // "Buben schieben erlaubt": jacks may be pushed in Schieberamsch
  uint8_t kontrare = 0;       // "Kontra/Re"
  // 0 no doubling, 1 "Mit Kontra", 2 "Mit Kontra und Re", 3 "Mit Kontra, Re, Sup, Hirsch".
  uint8_t kontrastufen = 0;
  // 1 "Nach der Spielansage", 2 "Nach dem ersten Stich".
  uint8_t kontrawann = 1;
  int32_t kontragegner = 0;   // the defender asked to double
  uint8_t kontrazweiter = 0;  // the second defender has been asked
  // The scoring and the match.
  uint8_t isko = 0;           // the standard rules are in force
  int32_t wertung = 1;        // 1 "Standardwertung", 2 "Turnierwertung", 3 "Nur Minuspunkte", 4 "Nur Pluspunkte"
  uint8_t eigenedauer = 0;    // "Eigene:": the typed match length
  int32_t spiele = 36;        // the match length in games (0: every game ends the match)
  int32_t geber1 = 0;         // the first dealer, 0 a random seat
  uint8_t grand20 = 0;        // "Grand zählt nur 20"
  // The Bock and Ramsch lists: 1 "Keine", 2 "Ein Spiel", 3 "Eine Runde", 4 "Zwei Runden",
  // 5 "Drei Runden".
  int32_t bockrunden = 3;
  int32_t ramschrunden = 3;
  // The Bock triggers.
  uint8_t bockeingepasst = 0, bockkontra = 0, bockgrandgewonnen = 0, bockgrandverloren = 0;
  uint8_t bock6060 = 0, bockueber100 = 0, bockschneider = 0, bockabschluss = 0;
  uint8_t durchmarsch = 0;      // "Durchmarsch erlaubt"
  uint8_t skatmeisteaugen = 0;  // the Ramsch skat goes to the seat with the most points
  uint8_t umgeld = 0;           // "Um Geld"
  int32_t geldbetrag = 1;       // 1..4: 1/10, 1/4, 1/2 or 1 cent per point
};

// The step's own counters and the question it asked.
struct TSkatFlow {
  int32_t question = 0;   // the question asked last (0 none, or its answer was read)
  uint8_t answerdue = 0;  // its answer has not come yet
  int32_t stage = 0;      // 2 bidding, 3 first declarer answer given, 4 game chosen or Ramsch
  int32_t asked = 0;      // seats asked in Schieberamsch; calls since the skat was shown (Rum)
  // The game type each seat's hand evaluation plans (the computer player writes it).
  typen::Arr<int32_t, 1, 3> planned{};
  uint8_t fruehverloren = 0;  // the game was lost before the last trick
  uint8_t ended = 0;          // the game has reached its end
};

struct TSkatBlock {
  TSkatGame sk;
  TSkatPlay skspiel;
  TSkatBidding skreiz;
  TSkatOptions skopt;
  TSkatFlow flow;
  // The open trick by seat (1..3) and in playing order (its first card was led, each card
  // tagged with its seat), and the skat.
  typen::THand stich;
  typen::THand stichfolge;
  typen::THand skat;
  // The last trick by seat, every card played in this game, the tricks of the declarer and
  // of the defenders, and each seat's tricks.
  typen::THand letzterstich;
  typen::THand gespielt;
  typen::THand spielerstiche;
  typen::THand gegnerstiche;
  typen::Arr<typen::THand, 1, 3> sitzstiche;
  // The coming special games, one letter each: 'B' a Bock game, 'R' a Ramsch game.
  std::string sonderliste;
  uint8_t declarerwon = 0;  // set by the scoring when the declarer won
  uint8_t money = 0;        // the money option: the totals carry a money row
  int32_t moneyrate = 0;    // 1..4: 1/10, 1/4, 1/2 or 1 cent per point
};

}  // namespace central
