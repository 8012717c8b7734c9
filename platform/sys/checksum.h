#pragma once
// The check the program's files carry: CRC-32 (the polynomial of zip and PNG).
#include <cstdint>
#include <string>
#include <string_view>

namespace sys {

uint32_t crc32(std::string_view bytes, uint32_t crc = 0);
// Eight upper-case hexadecimal digits.
std::string hex32(uint32_t v);
// The value of eight hexadecimal digits; false for anything else.
bool parsehex32(std::string_view text, uint32_t& out);

}  // namespace sys
