#pragma once
// The list of games. The build writes its source from the game folders: every folder
// games/<game>/ whose <game>_hooks.cpp defines <game>::registergame() is on the list, so a new
// game's folder is registered without an edit anywhere else.
#include <string>
#include <vector>

namespace gamelist {

// Calls the registration of every game folder on the list, in the folders' alphabetical order.
void registerall();
// The folders on the list, in that order.
std::vector<std::string> folders();

}  // namespace gamelist
