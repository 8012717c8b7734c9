#pragma once
// Game set-up: TCG::newgame, TCG::resetdeal, TCG::preparetable and TCG::situationhelp
// (core/central.h), setupscreen, and the main window's game tables they keep in step.
#include <functional>
#include <string>

#include "core/gamestate.h"
#include "core/typen.h"

namespace central {

// The game tables, one entry per game id 0..18: the display name, the topic word (the help
// topic's name) and the three-letter code (save games and dialog presets). While a variant
// or a poker betting kind runs, the entries of the game it runs as carry its own values.
// They are the current world's (a part, made with the base values on first use).
struct TGameTables {
  TGameTables();
  typen::Arr<std::string, 0, 18> title, topic, code;
};
TGameTables& gametables();
inline typen::Arr<std::string, 0, 18>& gametitle() { return gametables().title; }
inline typen::Arr<std::string, 0, 18>& gametopic() { return gametables().topic; }
inline typen::Arr<std::string, 0, 18>& gamecode() { return gametables().code; }
// Rebuilds the entries of the games that variants run as (3, 7, 8, 9) from their own values,
// then lays the running variant's values over them (by the flags in cg.gs).
void applyvarianttables();

// The cards at full size (the title screen's cards; the next game sets its own scale).
void fullsizecards();

// Per-game screen set-up: comment memories, the help arrow, the situation help topic (when
// loadhelp), the four menu buttons and the situation help.
void setupscreen(bool loadhelp);

// Does the first word of `earlier` (up to its first blank, any case) begin `name`? An empty
// first word begins nothing.
bool firstwordclash(const std::string& earlier, const std::string& name);


}  // namespace central
