/*
 * Turns an edit field's text into a number within bounds and writes it back, so field and caller
 * hold the same value.
 */
#include "shell/optionfields.h"

#include <algorithm>
#include <cstdlib>

#include "framework/korvex.h"

namespace Unit1 {

int32_t parsefieldnumber(const std::string& text, int32_t previous, int32_t lo, int32_t hi) {
  if (lo > hi) std::swap(lo, hi);
  const auto clamp = [&](int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, lo, hi)); };
  size_t i = 0, end = text.size();
  while (i < end && (text[i] == ' ' || text[i] == '\t')) ++i;
  while (end > i && (text[end - 1] == ' ' || text[end - 1] == '\t')) --end;
  bool negative = false;
  if (i < end && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  // A blank field or a lone sign ends here, before the digit loop could make it 0.
  if (i >= end) return clamp(previous);
  int64_t v = 0;
  for (; i < end; ++i) {
    if (text[i] < '0' || text[i] > '9') return clamp(previous);
    // The cap of 2^40 keeps v * 10 inside int64_t yet exceeds every int32_t bound, so the clamp
    // still picks hi or lo.
    v = std::min<int64_t>(v * 10 + (text[i] - '0'), int64_t{1} << 40);  // huge numbers saturate
  }
  return clamp(negative ? -v : v);
}

int32_t readfieldnumber(korvex::TKVXApplication& app, int32_t dialog, int32_t element, int32_t previous, int32_t lo,
                        int32_t hi) {
  const int32_t v = parsefieldnumber(app.getcaptionraw(dialog, element), previous, lo, hi);
  // With bounds 1..50, "007" becomes "7" and "99" becomes "50".
  app.setcaption(dialog, element, std::to_string(v));
  return v;
}

}  // namespace Unit1
