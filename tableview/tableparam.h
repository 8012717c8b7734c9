#pragma once
// The table folder's "param.txt": fourteen keys in a fixed order ("rund=", "reflection=",
// "tbreite=", "thoehe=", "kbreite=", "bbreite=", "bhoehe=", "blight=", "wbreite=", "whoehe=",
// "wlight=", "gray=", "transparenz=", "ref_weg="), each followed by its value of two decimal
// digits. The reader does not parse lines: it looks for each key from where the previous
// value ended.
#include <string>

#include "core/envparam.h"

namespace glu {

// Reads the keys of `text` into `e` and sets e.paramloaded. A key the file does not hold
// (from the place the previous one ended), or one followed by no digit, keeps the field's
// value; a value of one digit is taken. `problems` names the keys kept, empty when every
// key was read. Never throws; stops at the end of the text.
void readparam(const std::string& text, TEnvParam& e, std::string& problems);

// The fourteen keys in their order.
inline constexpr int kParamKeys = 14;
const char* paramkey(int i);

}  // namespace glu
