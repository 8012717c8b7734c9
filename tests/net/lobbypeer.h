#pragma once
// Our own lobby and relay server (tools/lobbyserver) as a process on 127.0.0.1 for the lobby
// tests: started with its switches, its ports read from its port file, ended (by its process
// id) when the test is done. The switches are written in the program's text (cp1252) and go
// to the server as a command line does, in UTF-8.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/sys/clock.h"
#include "platform/sys/text.h"
#include "tests/support/tempdir.h"

extern char** environ;

namespace lobbytest {

class LobbyServer {
 public:
  explicit LobbyServer(std::vector<std::string> switches) {
    const std::string portfile = dir_.file("ports");
    std::vector<std::string> args{ROVI_LOBBYSERVER, "--address=127.0.0.1", "--portfile=" + portfile};
    for (const std::string& s : switches) args.push_back(sys::cp1252_to_utf8(s));
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    if (posix_spawn(&pid_, args[0].c_str(), nullptr, nullptr, argv.data(), environ) != 0) pid_ = 0;
    for (const uint64_t until = sys::ticks() + 20000; pid_ && sys::ticks() < until && !readports(portfile);)
      sys::sleep_ms(10);
  }
  ~LobbyServer() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }
  LobbyServer(const LobbyServer&) = delete;
  LobbyServer& operator=(const LobbyServer&) = delete;

  bool up() const { return httpport > 0 && relayport > 0; }
  pid_t pid() const { return pid_; }
  std::string httpurl() const { return "http://127.0.0.1:" + std::to_string(httpport) + "/lobby"; }
  int httpport = 0, relayport = 0;

 private:
  bool readports(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
      if (line.rfind("http=", 0) == 0) httpport = std::stoi(line.substr(5));
      if (line.rfind("relay=", 0) == 0) relayport = std::stoi(line.substr(6));
    }
    return up();
  }
  testsupport::TempDir dir_;
  pid_t pid_ = 0;
};

}  // namespace lobbytest
