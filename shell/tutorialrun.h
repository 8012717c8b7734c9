#pragma once
// The tutorial played without a window: every chapter of the running game's script from its
// label to its end, "Weiter" pressed at every wait, the game stepped between. The player
// gives no answer of his own: a wait for one stalls the chapter, as it would in the window,
// where neither the table nor the action menu takes his clicks while the tutorial runs. The
// build's state writer runs it to store the state of every text step ("tut<step>.<code>"),
// and the tests run it to see that every chapter reaches its end without a report.
#include <string>
#include <vector>

namespace tutorial {

struct TRunResult {
  int chapters = 0;  // chapters that reached their end
  int stops = 0;     // waits passed with "Weiter"
  std::vector<std::string> problems;
  bool ok() const { return problems.empty(); }
};

// Plays the script of game `gameid` from the folder in use (tutorial::folder()). With a
// `capture` folder the state at every text step is saved there.
TRunResult playthrough(int gameid, const std::string& capture);

// The build's state writer (tools/tutgen): "tutgen <states folder> <scripts folder>" plays
// the scripts of the edition's games and writes their states; 0 ok, 1 a problem (named on
// stderr), 2 a wrong call.
int writestates(int argc, char** argv);

}  // namespace tutorial
