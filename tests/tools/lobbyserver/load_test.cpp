// The lobby server under a short load on loopback: 100 lobby clients at once and three relay
// games of four programs, every client answered, every game's programs hearing the same
// lines; afterwards the server holds no connection of them. The full load is a bench
// (bench/lobbyload.cpp).
#include <dirent.h>
#include <gtest/gtest.h>

#include "tests/net/lobbypeer.h"
#include "tests/tools/lobbyserver/loaddriver.h"

namespace {

// The server process's open files (its listeners, its log, its connections).
int openfiles(pid_t pid) {
  DIR* d = opendir(("/proc/" + std::to_string(pid) + "/fd").c_str());
  if (!d) return -1;
  int n = 0;
  while (const dirent* e = readdir(d)) n += e->d_name[0] != '.' ? 1 : 0;
  closedir(d);
  return n;
}

TEST(LobbyServerLoad, HundredLobbyClientsAndThreeRelayGamesAllServed) {
  lobbytest::LobbyServer s({"--room=1|Stammtisch|Gemütlich|", "--room=2|Turnier||"});
  ASSERT_TRUE(s.up());
  const int before = openfiles(s.pid());
  ASSERT_GT(before, 0);
  loaddriver::TLoad load;
  load.httpport = s.httpport;
  load.relayport = s.relayport;
  for (int round = 0; round < 2; ++round) {
    load.firstgame = 1 + round * load.games;
    const loaddriver::TLoadResult r = loaddriver::runload(load);
    EXPECT_EQ(r.lobbyanswered, load.clients) << round;
    EXPECT_EQ(r.gamesalike, load.games) << round;
    for (const std::string& f : r.faults) ADD_FAILURE() << round << ": " << f;
    // Every connection of the round is closed again on the server's side (a connection of
    // the start that was still open when counted may have closed since).
    int now = -1;
    for (const uint64_t until = sys::ticks() + 10000; sys::ticks() < until && (now = openfiles(s.pid())) > before;)
      sys::sleep_ms(20);
    EXPECT_LE(now, before) << round;
  }
}

}  // namespace
