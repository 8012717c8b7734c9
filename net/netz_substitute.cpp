// The substitute host of a local-network game: when the host is lost, the connected client
// with the substitute mark (the same one on every program) opens a server of its own, the
// others reconnect to the address the old host saw for it and get their old numbers back;
// two waiting phases hold the records back meanwhile. A relay-server game has no substitute.
#include <algorithm>
#include <string>

#include "net/netgameinterface.h"
#include "core/central.h"
#include "net/netsetup.h"
#include "net/netsocket.h"
#include "net/netsync.h"
#include "net/netz.h"
#include "platform/sys/log.h"

namespace NetzInterface {

namespace {

bool issubslot(int v) { return v >= 1 && v <= 8; }

// An IPv4 literal and nothing else: where a client may reconnect to.
bool ipliteral(const std::string& a) {
  int dots = 0, digits = 0;
  for (char ch : a) {
    if (ch == '.') {
      if (digits == 0) return false;
      ++dots, digits = 0;
    } else if (ch >= '0' && ch <= '9' && digits < 3) {
      ++digits;
    } else {
      return false;
    }
  }
  return dots == 3 && digits > 0;
}

}  // namespace

bool TNetz::startwaitphase(int kind, int length) {
  clearqueue(out_);
  if (wait_.active) return false;
  wait_ = {true, kind, now(), length, wait_.awaited};
  NetGameInterface::resetsyncvalues(*this);
  log("Wartephase " + std::to_string(kind));
  return true;
}

bool TNetz::allrejoined() {
  if (!wait_.active || wait_.kind != 1) return false;
  if (connstate_ != 2) return true;  // gathering: a rejoin takes a new seat, nobody is waited for
  // Everyone who was still there when the host was lost is back (a player who had left
  // before is not waited for).
  for (int p = 1; p <= 8; ++p)
    if ((wait_.awaited >> p & 1) && slots_[size_t(p)].state != 1) return false;
  return true;
}

void TNetz::dropallclients() {
  wait_.awaited = 0;
  for (int p = 1; p <= 8; ++p) {
    tNetPeerSlot& s = slots_[size_t(p)];
    if (s.state != 1) continue;
    s.state = 4;
    s.substitute = 0;
    if (p != ownnumber_) wait_.awaited |= 1u << p;
  }
}

int TNetz::substitutenumber() const {
  for (int p = 1; p <= 8; ++p)
    if (slots_[size_t(p)].state == 1 && slots_[size_t(p)].substitute) return p;
  return 0;
}

std::string TNetz::substituteaddress() const {
  const int p = substitutenumber();
  return p ? slots_[size_t(p)].address : "";
}

void TNetz::losthost() {
  for (TNetConn& c : conns_) netsocket::closesocket(c.fd);
  conns_.clear();
  connected_ = 0;
  joinpending_ = false;
  log("clientdisconnect");
  const int old = hostplayer();
  if (issubslot(old)) {
    if (connstate_ == 2) NetGameInterface::takeoverseat(*this, old);
    slots_[size_t(old)].state = 4;
    slots_[size_t(old)].substitute = 0;
  }
  electsubstitute();
  tNetPeerSlot& own = slots_[size_t(ownnumber_)];
  if (!own.substitute) {
    // Another client hosts: wait until it listens, then reconnect to it.
    sys::report("Netz: Spielleiter verloren, Verbindung zum Ersatz folgt");
    startwaitphase(2, limits.rejoinwait);
    return;
  }
  sys::report("Netz: Spielleiter verloren, dieses Programm leitet das Spiel weiter");
  client_ = false;
  own.substitute = 0;
  NetGameInterface::resetsyncvalues(*this);
  dropallclients();
  // The server listens on the address the old host saw for this program (its own).
  const std::string seen = own.address;
  bindaddress = ipliteral(seen) ? seen : "";
  if (!starthost(ownnumber_, true)) {
    // Nobody can host: the session ends here, cleanly.
    sys::report("Netz: Ersatz-Spielleiter kann keinen Server öffnen, Netzwerkspiel beendet");
    showerror(6);
    const bool running = connstate_ == 2;
    connstate_ = 0;
    event(3, "");
    if (running) event(7, "");
    return;
  }
  event(2, "");
  startwaitphase(1, limits.hostwait);
}

bool TNetz::endwaitphase(int kind) {
  if (kind == 2) {
    const int sub = substitutenumber();
    const std::string address = substituteaddress();
    client_ = false;
    wait_.active = false;
    if (sub && ipliteral(address) && connectclient(0, address, true)) {
      slots_[size_t(sub)].state = 2;
      slots_[size_t(sub)].substitute = 0;
      electsubstitute();
      log("Verbindung zum Ersatz " + address);
    } else {
      showerror(6);
      const bool running = connstate_ == 2;
      connstate_ = 0;
      event(3, "");
      if (running) event(7, "");
    }
    return false;
  }
  wait_.active = false;
  for (int p = 1; p <= std::min(8, slotcount_); ++p) {
    if (p == ownnumber_ || slots_[size_t(p)].state != 4) continue;
    if (connstate_ == 2) {
      senddisconnect(p);
      NetGameInterface::takeoverseat(*this, p);
    }
    electsubstitute();
  }
  // The moves of the game so far, then what was held back: a program that missed one of
  // them (it went to the old host and died with it) takes it, the others pass it over.
  if (connstate_ == 2) resendmoves(true);
  flushqueue(out_);
  return false;
}

void TNetz::stepwaitphase() {
  if (!wait_.active) {
    setdiagnostics("x");
    return;
  }
  if (wait_.kind == 1 && allrejoined()) wait_.length = std::min(wait_.length, connstate_ == 2 ? 2000 : 1000);
  const int64_t left = int64_t(wait_.start) + wait_.length - int64_t(now());
  if (left <= 0) {
    wait_.active = endwaitphase(wait_.kind);
    setdiagnostics("x");
    return;
  }
  setdiagnostics((wait_.kind == 1 ? "Warten... " : "Verbinden... ") + std::to_string(left) + ")");
}

}  // namespace NetzInterface
