#pragma once
// The action menu: TCG::actionmenu (core/central.h) turns the code of a question into what
// the seat on turn may do (play a card, pick from a pile, press one of up to eight buttons),
// the captions and values of the buttons and an info line, all in gs. A press posts a move of
// type 2 with the button's value; the computer players read the same buttons.
//
// Captions begin with "!": "!" and the text of a key, "! " and the text of a key, or "!" and
// a literal. The games' rows live in their folders, each with menu links of its own.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace central {

// What the menu asks outside the core (the suit names, the situation help, the network
// game's menu) it asks through core/outside.h.

// The rows of the action menu for a game's questions live in the game's folder
// (games/<game>/<game>_menu.h), built with the helpers of core/menukit.h: each answers
// whether it has a row for the question `kind` and, if so, builds it. A game's record points
// its `menurows` at its own (core/gamehooks.h).

// Button builder of the menu: texts 1..8 with their values. The count is the number of the
// first empty text among 2..8 less one (8 when none is empty); it clears the info line and
// opens the menu.
void set8(const std::vector<std::pair<std::string, int>>& buttons);
// Drops button k: the later ones move down with their values.
void removebutton(int k);

}  // namespace central
