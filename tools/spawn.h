#pragma once
// Runs another program for the asset generators (espeak-ng, oggenc) and waits for it: no
// shell between, so no text the tools pass is ever read as a command.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

extern char** environ;

namespace toolspawn {

// args[0] is the program (searched on PATH); true when it ran and exited with 0.
inline bool run(std::vector<std::string> args) {
  if (args.empty()) return false;
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, args[0].c_str(), nullptr, nullptr, argv.data(), environ) != 0) return false;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace toolspawn
