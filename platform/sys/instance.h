#pragma once
// One copy of the program at a time. The first copy holds an exclusive lock on a file in the
// user folder for its whole run; a later start finds the lock taken, leaves a raise notice
// beside it for the first copy and stops. The first copy polls the notice once a frame and
// brings its window to the front.
#include <string>

namespace sys {

// Takes the lock in `folder` (created when missing). False: this is the only copy and now
// holds the lock. True: another copy holds it; the notice has been left for it.
bool alreadyrunning(const std::string& folder);
// Has a later start asked this copy to come to the front since the last call? Only the
// copy that holds the lock ever answers true; the notice is consumed.
bool raiserequested();
// Gives the lock up (at the end of the run, and in tests).
void releaseinstance();

// A forked child forgets the lock it inherited without giving it up (tests start a
// "second copy" that way).
void forgetinstance_for_test();

// The file names inside the folder.
inline constexpr const char* lockfilename = "schafkopf.lock";
inline constexpr const char* raisefilename = "schafkopf.raise";

}  // namespace sys
