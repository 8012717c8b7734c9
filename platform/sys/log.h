#pragma once
// Reports of inconsistencies ("ACHTUNG! ..." naming the routine) and damaged input.
// Each goes to "errors.txt" in the user folder and to a short in-memory ring; play goes on.
#include <string>
#include <vector>

namespace sys {

void report(const std::string& text);
// The latest reports, oldest first (at most 64).
std::vector<std::string> recent_reports();
void clear_reports();

}  // namespace sys
