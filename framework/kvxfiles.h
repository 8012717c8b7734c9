#pragma once
// The per-user copies of the framework's files: a file is read from the user folder, and
// the program's shipped copy is copied there first when it is missing (never over a
// player's own copy).
#include <optional>
#include <string>

namespace korvex {

// The user folder (created when missing), or empty when there is none.
std::string userfolder();
// The file's path in the user folder, after copying `shipped` there when the file is
// missing; empty when there is no user folder.
std::string usercopy(const std::string& name, const std::string& shipped);
// The bytes of the user's copy (made from `shipped` when missing), or of `shipped` itself
// when the user folder cannot take the copy; no value when neither can be read.
std::optional<std::string> readusercopy(const std::string& name, const std::string& shipped);

}  // namespace korvex
