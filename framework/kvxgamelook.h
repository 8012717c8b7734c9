#pragma once
// What the framework's layout and drawing ask of the running game: how its panels, lists and
// symbols sit. The game's record (core/gamehooks.h: look) holds it; the application asks it
// through TKVXApplication::gamelook. Without a game every value is as given here.
#include <cstdint>

namespace korvex {

struct TGameLook {
  // The score panel's shift to the right in units; scaledpanelshift: 8 units times the
  // interface scale instead.
  int32_t panelshift = 0;
  bool scaledpanelshift = false;
  // How the score panel's columns are nudged by row.
  enum class Nudge : uint8_t {
    none,     // as laid out
    rowone,   // row 1 twelve units right
    skat,     // row 1 fifteen, row 5 twenty units right
    ranking,  // every row at 85 units a row from -100, row 0 at -190 (the chip games' ranking)
  };
  Nudge panelnudge = Nudge::none;
  // The game list is the chip games' ranking, drawn without its grid.
  bool rankinglist = false;
  // The gap between the game list's multi-column list and its arrows.
  int32_t listgap = 26;
  // The table dialog keeps no saved state.
  bool tabledialogunsaved = false;
  // The font's glyphs for meld games (narrower card symbols).
  bool meldglyphs = false;
  // How far a panel label of texture 123 is lifted.
  float labellift = 3.0f;
  // The symbol labels sit as in Skat's panel (higher, the suits further right).
  bool skatsymbols = false;
  // The score grid's columns are narrower when five or more seats play.
  bool narrowgrid = false;
};

}  // namespace korvex
