/*
 * Answers questions about single dialog rows by searching the code text afresh on each call;
 * nothing is parsed ahead or kept. eachcode passes the position behind each matching row number to
 * a callback, whose answer ends the search or lets it go on. Hiding and locking accept the first
 * match, while the value lookups continue until a match carries a digit. The state digit is read
 * directly, without this search.
 */
#include "net/netlobbycodes.h"

#include <cctype>

namespace NetGameInterface {

namespace {

bool isdigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// Calls `found` with the place after the number of every code `letter` + `row` in the text
// until it answers true.
template <typename Found>
bool eachcode(const std::string& codes, char letter, int row, Found found) {
  if (row < 0) return false;
  const std::string code = std::string(1, letter) + std::to_string(row);
  for (size_t p = codes.find(code); p != std::string::npos; p = codes.find(code, p + 1)) {
    const size_t end = p + code.size();
    if (end < codes.size() && isdigit(codes[end])) continue;  // a longer number
    if (found(end)) return true;
  }
  return false;
}

int codevalue(const std::string& codes, char letter, int row) {
  int value = -1;
  eachcode(codes, letter, row, [&](size_t end) {
    // For "f4=2" and row 4, end is 2; the "=" there is skipped unread and index 3 gives 2.
    if (end + 1 >= codes.size() || !isdigit(codes[end + 1])) return false;
    value = codes[end + 1] - '0';
    return true;
  });
  return value;
}

}  // namespace

int serverstatedigit(const std::string& codes) {
  const size_t p = codes.find('s');
  if (p == std::string::npos || p + 2 >= codes.size() || !isdigit(codes[p + 2])) return 0;
  return codes[p + 2] - '0';
}

bool serverblocksoption(const std::string& codes, int row) {
  return eachcode(codes, 'b', row, [](size_t) { return true; });
}

bool serverdisablesoption(const std::string& codes, int row) {
  return eachcode(codes, 'd', row, [](size_t) { return true; });
}

int serverfixedvalue(const std::string& codes, int row) { return codevalue(codes, 'f', row); }
int serverinitialvalue(const std::string& codes, int row) { return codevalue(codes, 'i', row); }
int serverxvalue(const std::string& codes, int row) { return codevalue(codes, 'x', row); }

}  // namespace NetGameInterface
