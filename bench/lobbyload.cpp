// The lobby server under its full load on loopback: 500 lobby clients at once and 20 relay
// games of four programs, each program sending its chat lines, for a few rounds. Prints per
// round the clients answered, the games whose programs heard the same lines, the time and the
// server's resident memory, which should stay flat from round to round. Ends with 1 on any
// fault. Switches: --clients N --games N --lines N --rounds N. In a build with the address
// sanitizer, run it with ASAN_OPTIONS=quarantine_size_mb=0: its quarantine of freed memory
// otherwise grows the server's memory by itself.
#include <cstdio>
#include <cstring>
#include <fstream>

#include "tests/net/lobbypeer.h"
#include "tests/tools/lobbyserver/loaddriver.h"

namespace {

// The server's resident memory in kB (VmRSS), 0 when it cannot be read.
long residentkb(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  loaddriver::TLoad load;
  load.clients = 500;
  load.games = 20;
  load.players = 4;
  load.lines = 100;
  load.deadlinems = 120000;
  int rounds = 3;
  for (int i = 1; i + 1 < argc; i += 2) {
    const int v = std::atoi(argv[i + 1]);
    if (!std::strcmp(argv[i], "--clients")) load.clients = v;
    else if (!std::strcmp(argv[i], "--games")) load.games = v;
    else if (!std::strcmp(argv[i], "--lines")) load.lines = v;
    else if (!std::strcmp(argv[i], "--rounds")) rounds = v;
  }
  lobbytest::LobbyServer s({"--room=1|Stammtisch||", "--maxconnections=" + std::to_string(load.clients + 8 * load.games * load.players),
                            "--maxgames=" + std::to_string(2 * load.games)});
  if (!s.up()) {
    std::fprintf(stderr, "the server did not start\n");
    return 1;
  }
  load.httpport = s.httpport;
  load.relayport = s.relayport;
  std::printf("server at start: %ld kB\n", residentkb(s.pid()));
  bool faults = false;
  for (int round = 0; round < rounds; ++round) {
    load.firstgame = 1 + round * load.games;
    const uint64_t start = sys::ticks();
    const loaddriver::TLoadResult r = loaddriver::runload(load);
    const uint64_t ms = sys::ticks() - start;
    sys::sleep_ms(500);  // the server closes its side
    std::printf("round %d: %d of %d lobby clients answered, %d of %d games alike, %llu ms, server %ld kB\n", round + 1,
                r.lobbyanswered, load.clients, r.gamesalike, load.games, static_cast<unsigned long long>(ms),
                residentkb(s.pid()));
    for (const std::string& f : r.faults) std::printf("  %s\n", f.c_str());
    faults = faults || !r.faults.empty();
  }
  return faults ? 1 : 0;
}
