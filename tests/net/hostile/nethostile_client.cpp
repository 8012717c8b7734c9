// A hostile client for the process test: it joins a headless host on loopback, passes the
// start-of-game barrier by echoing the host's state text, and once the running game waits for
// its seat it sends records it may not send (moves for other seats and for cards it does not
// hold, a talon, a rules change, a kick, a block notice, state records for others). The game
// waits for this seat, so the host must send no move at all afterwards; any move, or any of
// the forged records coming back, is a fault. Then it leaves and the computer takes its seat.
//   nethostile_client PORT GAMETAG
// Prints "Eigene Nummer: N" and "Gefaelscht: K Datensaetze, nichts genommen"; exit 0 when the
// host took nothing.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "tests/net/netpeers.h"

namespace {

using namespace NetzInterface;
using Clock = std::chrono::steady_clock;

int msince(Clock::time_point t) {
  return int(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - t).count());
}

tNetMsg record(int player, uint8_t kind, int8_t subkind) {
  tNetMsg m;
  initmsg(m, player, "Xaver");
  m.kind = kind;
  m.subkind = subkind;
  m.addressing = tohost;
  m.origin = 5;
  m.bytesA[0] = static_cast<int8_t>(player);
  return m;
}

// A move record as a client sends it (card moves: the stack as a player number).
tNetMsg move(int player, int code, int res_i, int res_ii) {
  tNetMsg m = record(player, kInput, static_cast<int8_t>(code));
  m.value1 = res_i;
  m.value2 = res_ii;
  return m;
}

// The state record that answers the host's: ready, with the host's own state text.
tNetMsg state(int own, int of, const std::string& text) {
  tNetMsg m = record(own, kSynchronize, 1);
  for (size_t i = 1; i <= 8; ++i) m.bytesA[i] = m.bytesB[i] = 9;
  m.bytesA[size_t(of)] = 1;
  m.bytesB[size_t(of)] = 0;
  m.value1 = of;
  m.payload = text;
  return m;
}

// A record from the host that would show a forged one was taken or passed on.
bool forgedeffect(const tNetMsg& m) {
  if (m.kind == kInput) return true;
  if (m.kind == kInfoPush) return m.subkind == 1 || m.subkind == 3 || m.subkind == 6 || m.subkind == 9;
  return m.kind == kSynchronize && m.value1 != 1;
}

int fail(const char* why) {
  std::fprintf(stderr, "nethostile_client: %s\n", why);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return fail("PORT GAMETAG");
  nettest::RawSocket raw(std::atoi(argv[1]));
  if (!raw.ok()) return fail("no connection");
  tNetMsg join = record(0, kJoinReq, 0);
  join.payload = "Xaver";
  join.tag = std::string(argv[2]).substr(0, taglength);
  raw.sendmsg(join);
  const auto start = Clock::now();
  int own = 0, other = 0;
  size_t seen = 0;
  bool talon = false, forged = false;
  int sent = 0;
  auto lastrecord = Clock::now(), forgedat = Clock::now();
  int longestgap = 0;  // between the host's records in the game so far
  while (msince(start) < 60000) {
    if (!raw.pump()) return fail("the host closed the connection");
    for (; seen < raw.received.size(); ++seen) {
      const tNetMsg& m = raw.received[seen];
      if (talon) longestgap = std::max(longestgap, msince(lastrecord));
      lastrecord = Clock::now();
      if (forged && forgedeffect(m)) {
        std::fprintf(stderr, "nethostile_client: after the forged records: %s\n", describemsg(m).c_str());
        return fail("the host took or passed on a forged record");
      }
      if (m.kind == kJoinResp && m.subkind == 1 && own == 0) {
        own = m.bytesA[0];
        std::printf("Eigene Nummer: %d\n", own);
        std::fflush(stdout);
        // Ready to play.
        tNetMsg info = record(own, kInfoPush, 2);
        info.payload = "Xaver";
        info.bytesB[0] = 1;
        raw.sendmsg(info);
      } else if (m.kind == kJoinResp) {
        return fail("not taken in");
      } else if (m.kind == kInfoPush && m.subkind == 2 && m.bytesA[0] >= 2 && m.bytesA[0] <= 8 && m.bytesA[0] != own) {
        other = m.bytesA[0];  // another client's player number
      } else if (m.kind == kSynchronize && m.subkind == 1 && m.value1 == 1 && own > 0 && m.bytesB[1] == 0) {
        raw.sendmsg(state(own, own, m.payload));
      } else if (m.kind == kInfoPush && m.subkind == 3) {
        talon = true;
      }
    }
    // The host's talon came and then nothing for much longer than any pause of the game so
    // far (a busy machine stretches them all): the game waits for this seat.
    if (!forged && talon && other > 0 && msince(lastrecord) > std::max(2000, 4 * longestgap)) {
      const tNetMsg cases[] = {
          move(other, 1, 1, 1),   // a card for the other client's seat
          move(1, 1, 1, 1),       // and for the host's
          move(own, 1, other, 1), // its own move with a card of another hand
          move(own, 1, 0, 40),    // and with a place its hand does not have
          move(other, 3, 0, 1),   // a button for the other client's seat
          [&] { tNetMsg m = record(own, kInfoPush, 3); m.value1 = 11; m.payload = "032K1"; return m; }(),
          [&] { tNetMsg m = record(own, kInfoPush, 1); m.payload = "R999999999"; m.addressing = toall; return m; }(),
          [&] { tNetMsg m = record(own, kInfoPush, 6); m.value1 = other; m.addressing = toall; return m; }(),
          [&] { tNetMsg m = record(own, kInfoPush, 9); m.payload = "BLOCKMSG"; m.addressing = toall; return m; }(),
          state(own, other, "1_gefaelscht"),
          state(own, 1, "1_gefaelscht"),
      };
      for (const tNetMsg& m : cases) raw.sendmsg(m), ++sent;
      forged = true;
      forgedat = Clock::now();
    }
    if (forged && msince(forgedat) > 3000) {
      std::printf("Gefaelscht: %d Datensaetze, nichts genommen\n", sent);
      std::fflush(stdout);
      return 0;  // leaving: the host's computer takes the seat
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return fail(own == 0 ? "no seat" : !talon ? "no game started" : "the game never waited for this seat");
}
