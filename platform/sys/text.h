#pragma once
// Program text is Windows-1252 bytes; UTF-8 only at the operating-system boundary.
#include <string>

namespace sys {

// UTF-8 to cp1252; characters cp1252 cannot hold become '?'.
std::string utf8_to_cp1252(const std::string& utf8);
// cp1252 to UTF-8; the five undefined bytes (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to U+FFFD.
std::string cp1252_to_utf8(const std::string& cp);
// Upper case of ASCII letters only (as the path tests want).
std::string upper_ascii(std::string s);

}  // namespace sys
