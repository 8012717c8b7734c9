#pragma once
// The checks of a lobby reply: the check id it must begin with, the normalisation of a plain
// server list, and the public address the lobby host reports.
#include <cstdint>
#include <string>

namespace HTTPServer {

// A reply of an HTTP lobby (type 0) longer than 20 characters whose last character is not
// "#" and whose second is not "|" becomes "1|" + reply + "#" with every line feed a "#": a
// plain text file with one server per line answers the server-list request. A reply that
// already begins with a check id ("12|" and a long notice) is left as it is.
std::string normalisereply(const std::string& reply);

// Checks that `reply` begins with `checkid`: the characters up to the first "|" (which must
// stand within the first nine characters; without one, the whole reply of at most eight)
// form a whole number equal to the check id. Then they and the "|" are removed and the
// answer is true. `read` gets the characters read, for the message of a wrong id.
bool takecheckid(std::string& reply, int32_t checkid, std::string& read);

// The player's public address from the lobby host's answer: taken when it is 4 to 32
// characters long, holds no letter (ASCII or a lower-case letter of the 8-bit code page),
// 3 to 16 dots and 3 to 20 digits; otherwise empty.
std::string ownipfrom(const std::string& answer);

}  // namespace HTTPServer
