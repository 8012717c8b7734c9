#pragma once
// The string store: texts too long for an element's inline fields and the rows of list
// elements. Slots are handed out in blocks; a slot gets a row of up to 255 characters the
// first time something is stored in it, and keeps it for good.
#include <cstdint>
#include <string>
#include <vector>

namespace korvex {

inline constexpr size_t kStoreRowLength = 255;
// What a read outside an element's slots answers; long texts end with it.
inline constexpr const char* kStoreError = "_kvx-stringcontainer error: invalid conpointer";

struct TKVXStringContainer {
  int32_t slotcount = 1;  // slots handed out; slot 0 means "no slot"
  int32_t rowcount = 0;   // rows allocated
  std::vector<uint16_t> slots = std::vector<uint16_t>(1, 0);  // row of each slot, 0 none
  std::vector<std::string> rows = std::vector<std::string>(1);  // rows 1..rowcount
  uint32_t revision = 0;  // counts the stores that changed a row's text
};

}  // namespace korvex
