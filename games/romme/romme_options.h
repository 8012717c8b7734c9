#pragma once
// What Rommé's and Gin Rummy's option dialogs hand the rules: the rows' positions (1 the
// first entry) and the limit rows' texts.
#include <string>

namespace romme {

struct TRommeChoices {
  int seats = 3;        // the player-count row: players - 1
  int firstdealer = 1;  // "Zufall", "Spieler 1" .. "Spieler 6"
  int nextdealer = 1;   // "Zufall" .. "wie 1. Geber"
  int decks = 1;        // "1 Satz (52+3)" .. "3 Sätze (156+9)"
  int scoring = 1;      // "Positiv", "Negativ"
  std::string games = "Keine Grenze";
  std::string points = "Keine Grenze";
  std::string jokervalue = "15 Punkte";
  std::string minmeld = "0 Punkte";
  bool corner = false;
  bool dupsuits = false;
  bool layoffothers = true;
  bool sortbyrank = false;
  // Gin Rummy's own boxes.
  bool oklahoma = false;
  bool layoffknock = true;
  bool layoffgin = false;
};

// Sets the block's options of the running variant from the dialog's choices (Gin Rummy keeps
// its fixed values and reads the limits, the sort order and its three boxes).
void applyoptions(const TRommeChoices& c);
// The self-play's options of its game number `game`: each option in turn.
void selfplayoptions(int game);

}  // namespace romme
