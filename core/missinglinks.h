#pragma once
// The slots of the core's link structs that nobody filled: the counterpart of missinghooks
// (core/gamehooks.h) for the wiring. The program's start fills the links (shell/corewiring.cpp,
// the main form, the table view); a start-up test names what it leaves empty.
#include <string>
#include <vector>

namespace central {

// Every interface of core/outside.h that is not installed ("central::IForm"), then every
// empty slot of the core's links by its full name ("speech::links().spokenkey"), in the order of
// the structs: central::links(), glu::links(), speech::links(), gtool::seatnamelinks(),
// setuplinks(), gtool::randomlinks(), meldlinks(). The application pointer of central::links()
// is no slot.
std::vector<std::string> missinglinks();

}  // namespace central
