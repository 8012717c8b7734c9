#pragma once
// The log files ("errors.txt" in the user folder): what goes in is printable text only, and a
// file never grows past its cap, so that no peer or loop can fill the disk with it.
#include <cstdint>
#include <string>

namespace sys {

// Every byte of `text` that is not a printable cp1252 character (a control character, a byte
// cp1252 leaves undefined) becomes "?"; with `keepbreaks` a CR LF pair stays (a report of
// several lines), otherwise line breaks and tabs become blanks.
std::string printable(const std::string& text, bool keepbreaks);
// The size at which a log file is renamed to its ".old.txt" copy (the one before is dropped)
// and started afresh.
constexpr uint64_t logfilecap = 512 * 1024;
// Appends `bytes` (printable already) to the log file at `path`, rotating it first when it
// would grow past `cap`. False when it cannot be written.
bool appendlog(const std::string& path, const std::string& bytes, uint64_t cap = logfilecap);

}  // namespace sys
