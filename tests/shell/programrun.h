#pragma once
// Starting the program itself from a test: its own home folder, offscreen video, dummy
// audio, and the output and exit status it leaves.
#include <string>

namespace programrun {

struct Result {
  int status = -1;  // the exit code, or -1 when it did not end normally
  std::string out;  // standard output and error together
};

// The program file beside the test.
std::string program();
// Runs the program with `args` and the environment assignments `env` ("A=1 B=2") in the
// working folder `cwd` (empty: the build folder), with HOME and XDG_DATA_HOME below `home`.
Result run(const std::string& home, const std::string& args, const std::string& env = {},
           const std::string& cwd = {});
// The user folder of the Schafkopf edition below `home`.
std::string userfolder(const std::string& home);

}  // namespace programrun
