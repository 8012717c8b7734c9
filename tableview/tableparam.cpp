/*
 * Reads a table's settings in one forward pass: kKeys gives the search order, field maps the same
 * index to a member of TEnvParam, and readparam carries one position through the text. As that
 * position does not move back, a key standing before its predecessor counts as missing.
 */
#include "tableview/tableparam.h"

namespace glu {

namespace {

// Character rows rather than pointers: the table lies in read-only data.
constexpr char kKeys[kParamKeys][13] = {"rund=",   "reflection=", "tbreite=", "thoehe=",      "kbreite=",
                                        "bbreite=", "bhoehe=",    "blight=",  "wbreite=",     "whoehe=",
                                        "wlight=", "gray=",       "transparenz=", "ref_weg="};

// The order must match kKeys, because readparam stores the value of key i in field i.
int32_t* field(TEnvParam& e, int i) {
  int32_t* const fields[kParamKeys] = {&e.rund,    &e.reflection, &e.tbreite, &e.thoehe, &e.kbreite,
                                       &e.bbreite, &e.bhoehe,     &e.blight,  &e.wbreite, &e.whoehe,
                                       &e.wlight,  &e.gray,       &e.transparenz, &e.ref_weg};
  return fields[i];
}

bool isdigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

const char* paramkey(int i) { return i >= 0 && i < kParamKeys ? kKeys[i] : ""; }

void readparam(const std::string& text, TEnvParam& e, std::string& problems) {
  problems.clear();
  size_t pos = 0;
  for (int i = 0; i < kParamKeys; ++i) {
    const std::string key = kKeys[i];
    const size_t at = text.find(key, pos);
    if (at == std::string::npos) {
      // A missing key keeps its field, and the next key is looked for from the same place.
      problems += (problems.empty() ? "" : ", ") + key + " missing";
      continue;
    }
    size_t p = at + key.size();
    int32_t value = 0;
    int digits = 0;
    // Stops after two digits, so "gray=123" gives 12 and the next search starts at the 3.
    while (digits < 2 && p < text.size() && isdigit(text[p])) {
      value = value * 10 + (text[p] - '0');
      ++p;
      ++digits;
    }
    pos = p;
    if (digits == 0) {
      problems += (problems.empty() ? "" : ", ") + key + " no value";
      continue;
    }
    *field(e, i) = value;
  }
  // Set even when keys were missing; only problems tells the difference.
  e.paramloaded = true;
}

}  // namespace glu
