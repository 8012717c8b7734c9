#include "tests/shell/programrun.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>

#include "platform/sys/files.h"

namespace programrun {

std::string program() { return sys::program_folder() + "schafkopf"; }

std::string userfolder(const std::string& home) { return home + "/.local/share/ROVIVUD274"; }

Result run(const std::string& home, const std::string& args, const std::string& env, const std::string& cwd) {
  std::string command = cwd.empty() ? std::string() : "cd '" + cwd + "' && ";
  command += "HOME='" + home + "' XDG_DATA_HOME='" + home + "/.local/share' ASAN_OPTIONS=detect_leaks=0 " + env +
             " '" + program() + "' " + args + " 2>&1";
  Result r;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return r;
  std::array<char, 512> buf{};
  while (fgets(buf.data(), buf.size(), pipe)) r.out += buf.data();
  const int status = pclose(pipe);
  if (WIFEXITED(status)) r.status = WEXITSTATUS(status);
  return r;
}

}  // namespace programrun
