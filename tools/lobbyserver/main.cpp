// lobbyserver: our lobby and relay server (docs/lobbyserver.md). Switches "--key=value"
// (see lobbyserver.h), "--config=FILE" for a settings file of them, taken in their order.
// The ports it listens on are written as "http=N" and "relay=N" lines to --portfile (or
// printed).
#include <csignal>
#include <cstdio>
#include <string>

#include "tools/lobbyserver/lobbyserver.h"

int main(int argc, char** argv) {
  std::signal(SIGPIPE, SIG_IGN);
  lobbyserver::TSettings s;
  std::string error;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg.rfind("--", 0) != 0) {
      error = "unbekannter Schalter: " + arg;
    } else if (arg.rfind("--config=", 0) == 0) {
      lobbyserver::takesettingsfile(s, arg.substr(9), error);
    } else {
      lobbyserver::takesetting(s, arg.substr(2), error);
    }
    if (!error.empty()) {
      std::fprintf(stderr, "lobbyserver: %s\n", error.c_str());
      return 2;
    }
  }
  if (!lobbyserver::serve(s, error)) {
    std::fprintf(stderr, "lobbyserver: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
