#pragma once
// The saved-game round trip of the games' tests: the running game is saved, a fresh program
// is started (the fixture's own start), the random streams and the clock are set as they
// stood at the save, and the file is loaded and its table rebuilt. Playing on from there must
// end as the game that was never saved. Only test programs that link the core include it.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "core/central.h"
#include "core/controller.h"
#include "core/gtool.h"

namespace testsupport {

// Saves the running game of `gameid` to `path`, runs `fresh` (the fixture's start of a new
// program, which may reset the clock), then loads the file with the random streams and the
// clock of the moment of saving.
inline ::testing::AssertionResult reloadfresh(int gameid, const std::string& path, uint64_t& clock,
                                              const std::function<void()>& fresh) {
  if (central::cg().savegame(path, "test", true)) return ::testing::AssertionFailure() << "saving " << path;
  const gtool::TRandom game = gtool::gamerandom(), cosmetic = gtool::cosmeticrandom();
  const uint64_t at = clock;
  fresh();
  gtool::gamerandom() = game;
  gtool::cosmeticrandom() = cosmetic;
  clock = at;
  central::cg().gameid = gameid;
  if (!central::cg().loadgame(path)) return ::testing::AssertionFailure() << "loading " << path;
  central::cg().restoreview();
  return ::testing::AssertionSuccess();
}

}  // namespace testsupport
