#pragma once
// "--help" (or "-h"): the program's command-line switches, printed to the terminal.
#include <string>
#include <vector>

namespace usage {

// Whether the arguments ask for the list of switches.
bool asked(const std::vector<std::string>& args);
// The list, as the terminal shows it (UTF-8).
std::string text();

}  // namespace usage
