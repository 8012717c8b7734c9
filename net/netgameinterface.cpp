// The start of a game on the network side: outside a network game, the deck.
#include "net/netgameinterface.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/central.h"
#include "core/gamehooks.h"
#include "core/netport.h"
#include "net/netsetup.h"
#include "net/netsync.h"
#include "net/netz.h"
#include "platform/sys/errors.h"

namespace NetGameInterface {

void setdeckbuilder(int gameid, TDeckBuilder builder) {
  sys::checkrange(gameid, 0, central::gidnone - 1, "game id of NetGameInterface.setdeckbuilder");
  central::gamerecord(gameid).builddeck = builder;
}

void sendstate(bool ready) {
  NetzInterface::TNetz* n = NetzInterface::netz();
  if (!central::isnetgame())
    builddeck();
  else if (n)
    sendstate(*n, ready);
}

void builddeck() { central::builddeck(); }

namespace {

// Rotates a number by `shift` within 1..players; the number itself offline, without an own
// player number or without players.
int rotate(int n, int shift) {
  const int players = central::cg().players;
  if (!central::isnetgameorended() || players < 1) return n;
  const int own = central::netport()->ownplayer();
  if (own < 1 || own > 8) return n;
  const int64_t r = int64_t{n} + shift * (own - 1) - 1;
  return static_cast<int>((r % players + players) % players) + 1;
}

}  // namespace

int playertoseat(int player) { return rotate(player, -1); }

int seattoplayer(int seat) { return rotate(seat, 1); }

int actiontonetcode(int action, int value) {
  if (action >= 0 && action <= 6) return action + 1;
  if (action == 7) return 0;
  return value;
}

int netcodetoaction(int code, int value) {
  const int action = central::netcodetoaction(code);
  return action < 0 ? value : action;
}

// --- seats -------------------------------------------------------------------------------------

bool isseatactive(int seat) { return central::isseatactive(seat); }

bool isseattakenover(int seat) {
  if (!central::isnetgame() || !central::netport()->isseatdropped(seat, false, false)) return false;
  const central::TGameState& g = central::cg().gs;
  return g.phase != central::kPhaseNewGame || g.gamecount > 0;
}

bool anynetplayer() {
  if (!central::isnetgame()) return false;
  NetzInterface::TNetz* n = NetzInterface::netz();
  if (!n) return false;
  for (int seat = 1; seat <= central::cg().players; ++seat) {
    if (!isseatactive(seat) || isseattakenover(seat)) continue;
    const int p = seattoplayer(seat);
    if (p < 1 || p > 8 || p == n->ownplayer()) continue;
    const uint8_t state = n->slot(p).state;
    if (state == 1 || state == 2) return true;
  }
  return false;
}

int countactiveseats(bool nodropped) {
  int count = 0;
  for (int seat = 1; seat <= central::cg().players; ++seat) {
    const bool dropped = central::isnetgame() && central::netport()->isseatdropped(seat, false, false);
    if (!nodropped || !dropped) ++count;
  }
  return count;
}

// --- texts -------------------------------------------------------------------------------------

std::string nettitle() {
  const NetzInterface::TNetz* n = NetzInterface::netz();
  return central::linktext(n && n->internet ? "f_internetspiel" : "f_netzwerkspiel");
}

namespace {

// A whole decimal number with an optional sign and nothing else, within 32 bits.
bool wholenumber(const std::string& s, int& out) {
  size_t i = s.size() > 0 && (s[0] == '-' || s[0] == '+') ? 1 : 0;
  if (i >= s.size() || s.size() - i > 10) return false;
  int64_t v = 0;
  for (size_t k = i; k < s.size(); ++k) {
    if (s[k] < '0' || s[k] > '9') return false;
    v = v * 10 + (s[k] - '0');
  }
  if (s[0] == '-') v = -v;
  if (v < INT32_MIN || v > INT32_MAX) return false;
  out = static_cast<int>(v);
  return true;
}

}  // namespace

int leadingnumber(const std::string& text) {
  const size_t blank = text.find(' ');
  int n = 0;
  if (blank != std::string::npos && wholenumber(text.substr(0, blank), n)) return n;
  if (wholenumber(blank == std::string::npos ? text : text.substr(blank + 1), n)) return n;
  return 0;
}

std::string statetext() {
  const central::TGameState& g = central::cg().gs;
  std::string t = std::to_string(g.gamecount) + "_" + std::to_string(seattoplayer(g.akspieler));
  const auto& dealer = central::currenthooks().statedealer;
  if (dealer) t += std::to_string(seattoplayer(dealer()));
  t += "_";
  for (int p = 1; p <= central::cg().players; ++p) {
    const int seat = playertoseat(p);
    t += std::to_string(seat >= 1 && seat <= 6 ? g.score[seat] : 0);
  }
  return t;
}

namespace {

// The deferred turn-timer starts: the oldest one starts the timer when its seat is on turn and
// awaits a move, else it waits for a later frame. So every program counts the same time.
void deferredturntimer(NetzInterface::TNetz& n) {
  const central::TGameState& g = central::cg().gs;
  if (!n.haseventqueue() || g.akspieler == 1 || g.pending != 2) return;
  int seat = 0, tenths = 0;
  n.popeventqueue(seat, tenths);
  if (seat == g.akspieler)
    n.startturntimer(tenths * 100);
  else
    n.pusheventqueue(seat, tenths);
}

// The connection broke during a game: the match ends here for this program (nobody plays on
// for the others). Before the start it means nothing.
void connectionaborted(NetzInterface::TNetz& n) {
  if (!n.netstarted) return;
  n.setended(true);
  dropallpeers(n);
  n.setgameover(true);
  n.outside().showmessage(32, "");
}

}  // namespace

void onnetevent(NetzInterface::TNetz& n, int code, const std::string& text) {
  if (code == 1) n.sendplayerinfo(false, 0);
  if (code == 7) n.netstarted = false;
  if (code == 14) connectionaborted(n);
  if (code == 25) deferredturntimer(n);
  // A client starts on the host's game-start notice, once the record that brought it has
  // been handled: the start's barrier runs the network step itself.
  if (code == 4 && !n.hosting()) n.startpending = true;
  // The host's start notice with a countdown length, or 1: its countdown was cancelled.
  if (code == 5) {
    const int value = std::atoi(text.c_str());
    if (value == 1) n.stopcountdown();
    else if (value > 1) n.startcountdown(1, value);
  }
  n.outside().netevent(code, text);
}

}  // namespace NetGameInterface
