#pragma once
// Numbers typed into the edit fields of the option dialogs (Skat's own number of games,
// Doppelkopf's compulsory-solo interval). Whatever the player typed, the rules get a number
// in the field's range: text that is no number keeps the previous value, a number outside
// the range is clamped, and the field shows the value that counts.
#include <cstdint>
#include <string>

namespace korvex {
class TKVXApplication;
}

namespace Unit1 {

// The value of text: digits with optional surrounding blanks and an optional sign; anything
// else (empty, letters) gives `previous`. The result is clamped to lo..hi.
int32_t parsefieldnumber(const std::string& text, int32_t previous, int32_t lo, int32_t hi);
// Reads the field's caption that way and writes the value back into the field.
int32_t readfieldnumber(korvex::TKVXApplication& app, int32_t dialog, int32_t element, int32_t previous, int32_t lo,
                        int32_t hi);

}  // namespace Unit1
