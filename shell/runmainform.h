#pragma once
// The last step of the program's main block: create the main form and run it until it
// closes. Answers the process's exit code (non-zero after a fatal error).
namespace Unit1 {

int runmainform();

}  // namespace Unit1
