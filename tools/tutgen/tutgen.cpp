// The tutorial's prepared states, written at build time: the scripts of the data folder are
// played without a window and the state at every text step is saved through the program's
// own save writer. A script that does not play to the end of every chapter (a missing label,
// a card that is none, a move the rules refuse, a report) fails the build.
#include "shell/tutorialrun.h"

int main(int argc, char** argv) { return tutorial::writestates(argc, argv); }
