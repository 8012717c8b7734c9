#pragma once
// The lobby server's option codes: a short text sent with the server data that hides, locks,
// forces or presets rows of the network dialog (and options of the Doppelkopf rules copy,
// whose option n is row n + 100 here).
//
// A code is a letter followed by a row number in decimal; the number ends where the digits
// end, so "b3" never matches inside "b31", and every place of the code in the text is looked
// at, not only the first. Values are one digit, taken from the character after the one that
// follows the number ("f4=2", also "f4:2"); a missing or non-digit value is no value.
//   s<c><digit>  the server's state digit
//   b<n>         row n is hidden
//   d<n>         row n is shown but cannot be changed
//   f<n>=<digit> row n is forced to the digit on every refresh
//   i<n>=<digit> row n starts at the digit when the dialog is built from scratch
//   x<n>=<digit> a value the lobby client reads
#include <string>

namespace NetGameInterface {

// The digit two places after the first "s"; 0 when absent, too short or not a digit.
int serverstatedigit(const std::string& codes);
bool serverblocksoption(const std::string& codes, int row);
bool serverdisablesoption(const std::string& codes, int row);
// The row's value, -1 when the text has none.
int serverfixedvalue(const std::string& codes, int row);
int serverinitialvalue(const std::string& codes, int row);
int serverxvalue(const std::string& codes, int row);

}  // namespace NetGameInterface
