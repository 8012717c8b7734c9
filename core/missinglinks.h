#pragma once
// The interfaces of core/outside.h that nobody installed: the counterpart of missinghooks
// (core/gamehooks.h) for the wiring. The program's start installs them
// (shell/corewiring.cpp); a start-up test fails on one it leaves out.
#include <string>
#include <vector>

namespace central {

// Every interface of core/outside.h that is not installed, by name ("central::IForm").
std::vector<std::string> missinglinks();

}  // namespace central
