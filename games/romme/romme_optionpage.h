#pragma once
// The option dialogs of Rommé and Gin Rummy: their rows, their consistency while the player
// edits them, and reading them at a new match.
#include <cstdint>

#include "core/optionpage.h"

namespace romme {

// The element numbers of one variant's option dialog (0: not built).
struct TOptionElements {
  int32_t dialog = 0;
  int32_t firstdealer = 0, nextdealer = 0, decks = 0, scoring = 0;
  int32_t gamesbox = 0, games = 0, pointsbox = 0, points = 0;
  int32_t joker = 0, minimum = 0, sortby = 0;
  int32_t corner = 0, dupsuits = 0, layoffothers = 0;
  int32_t oklahoma = 0, layoffknock = 0, layoffgin = 0;
};
TOptionElements& optionelements(bool gin);

// The record's option-page hooks of Rommé and of Gin Rummy, and Rommé's page layout.
void optionpage(central::TOptionPage& page);
void ginoptionpage(central::TOptionPage& page);
void optionlayout(central::TOptionLayout& l);
// The rows kept consistent after element `element` changed (0: the dialog is shown);
// `direction` set: the list went backwards.
void optionschanged(bool gin, int element, int direction);
// The first-dealer row's index ("Zufall" 1, "Spieler k" k + 1) moved onto a seat that plays.
int fitfirstdealer(int index, int seats, bool down);
// Reads the running variant's dialog into the block's options; false without a dialog (the
// self-play, the tests: the block's options stand).
bool readoptions();

}  // namespace romme
