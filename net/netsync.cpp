// The start-of-game barrier of a network match, the state check and the host's talon.
#include "net/netsync.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "core/central.h"
#include "core/glu.h"
#include "core/netport.h"
#include "core/outside.h"
#include "net/netgameinterface.h"
#include "net/netrules.h"
#include "net/netsetup.h"
#include "net/netz.h"
#include "platform/sys/log.h"

namespace NetGameInterface {

namespace {

constexpr int talonstack = 11;

bool isplayernumber(int v) { return v >= 1 && v <= 8; }

bool netgameon(NetzInterface::TNetz& n) { return n.hosting() || n.client(); }

// One wait of the barrier: the network runs, the rules do not.
void pumponce(NetzInterface::TNetz& n) {
  if (n.pump) {
    n.pump();
    return;
  }
  n.perframe();
  std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

// The part of a state text the seat check compares: the game counter in front of "_".
std::string prefix(const std::string& own, const std::string& other) {
  const size_t len = own.size() > 1 && own[1] != '_' ? 3 : 2;
  (void)other;
  return own.substr(0, len);
}

std::string marks(NetzInterface::TNetz& n, bool (*test)(int)) {
  std::string t;
  for (int seat = 1; seat <= 8; ++seat) t += std::string(seat > 1 ? "," : "") + (test(seat) ? "1" : "0");
  (void)n;
  return t;
}

}  // namespace

bool seat1takenover() { return isseattakenover(1) || central::options().autoplay(); }

void resetsyncvalues(NetzInterface::TNetz& n) {
  for (int p = 1; p <= 8; ++p) n.slot(p).syncvalue = -1;
}

void sendstate(NetzInterface::TNetz& n, bool ready) {
  if (!central::isnetgame()) {
    builddeck();
    return;
  }
  const central::TGameState& g = central::cg().gs;
  if (ready || seat1takenover()) n.ownsync = 1;
  n.log("----------------to>" + std::to_string(g.phase) + "> akspi:" + std::to_string(g.akspieler));
  n.statetext = statetext().substr(0, 255);
  n.log(std::to_string(g.gamecount) + ". CHECKSUM:" + n.statetext);
  if (isplayernumber(n.ownplayer())) n.slot(n.ownplayer()).statetext = n.statetext.substr(0, 32);
  transfersync(n);
  n.ownsync = 0;
  comparestates(n);
}

void transfersync(NetzInterface::TNetz& n) {
  n.log(">in - TRANSFER.");
  n.newgamemoves();
  const uint64_t wait = n.internet ? 450 : 280;
  n.synccomplete = 0;
  resetsyncvalues(n);
  n.intransfer = true;
  n.talontaken = false;
  // No time limit: a player still reading the result list is waited for as long as its
  // program is connected (its keep-alives say so); one that goes silent is closed by the
  // host's silence limit and its seat taken over, and then nobody waits for it any more.
  for (int pass = 1;; ++pass) {
    if (seat1takenover() || !isseatactive(1)) n.ownsync = 1;
    if (pass == 1 || pass % 5 == 0) n.sendstatus(0);
    checkseatsync(n);
    const uint64_t passstart = n.outside().now();
    while (NetzInterface::since(n.outside().now(), passstart) < wait && !n.synccomplete && netgameon(n)) pumponce(n);
    if ((n.synccomplete && !n.iswaitphase()) || !netgameon(n)) break;
  }
  n.intransfer = false;
  std::string syncs;
  for (int p = 1; p <= 8; ++p) syncs += std::to_string(n.slot(p).syncvalue) + ".";
  n.log(">out - TRANSFER syncs:" + std::to_string(n.synccomplete) + ", recon:" + (n.iswaitphase() ? "T" : "F") +
        ", pknet:" + (netgameon(n) ? "T" : "F") + ", syncs:" + syncs);
  n.log(".pplives: " + marks(n, isseatactive));
  n.log(".spielerraus: " + marks(n, isseattakenover));
  if (netgameon(n)) {
    if (n.isactinghost()) {
      // The talon first, then the ready record: a client's barrier opens on the record, so
      // the talon is there when it deals.
      builddeck();
      n.sendstack(talonstack, stacktotext(talonstack));
      n.sendstatus(1);
    } else {
      if (!n.talontaken) {
        // The host's talon never came (its barrier gave up): the program deals from its own.
        n.log("kein Talon vom Spielleiter");
        sys::report("Netz: kein Talon vom Spielleiter, eigener Talon");
        builddeck();
      }
      n.ownsync = 0;
      n.synccomplete = 0;
      n.sendstatus(0);
    }
  }
  n.ownsync = 0;
  n.synccomplete = 0;
}

void onstatus(NetzInterface::TNetz& n, const NetzInterface::tNetMsg& m) {
  const int sender = m.value1;
  if (!isplayernumber(sender) || sender == n.ownplayer()) {
    sys::report("Netz: Statusmeldung mit falschem Absender " + std::to_string(sender) + " verworfen");
    return;
  }
  NetzInterface::tNetPeerSlot& s = n.slot(sender);
  s.syncvalue = m.bytesA[size_t(sender)];
  s.statebyte = uint8_t(m.bytesB[size_t(sender)]);
  s.statetext = m.payload.substr(0, 32);
  if (n.isactinghost()) {
    checkseatsync(n);
  } else if (sender == n.hostplayer() && n.ownsync == 1 && s.syncvalue == n.ownsync && s.statebyte != 0 &&
             n.intransfer) {
    n.synccomplete = 1;
  }
}

bool checkseatsync(NetzInterface::TNetz& n) {
  bool ok = true;
  const int own = n.ownplayer();
  std::string owntext;
  if (isplayernumber(own)) {
    n.slot(own).syncvalue = n.ownsync;
    owntext = n.slot(own).statetext;
  }
  if (n.ownsync != 1) ok = false;
  const std::string ownprefix = prefix(owntext, "");
  for (int p = 1; p <= std::min(8, n.slotcount()); ++p) {
    if (p == own) continue;
    const NetzInterface::tNetPeerSlot& s = n.slot(p);
    if (s.state != 1 && s.state != 2) continue;
    const bool sameprefix = s.statetext.substr(0, ownprefix.size()) == ownprefix;
    const int seat = playertoseat(p);
    if (!isseatactive(seat) || isseattakenover(seat)) {
      if (s.syncvalue != 1) {
        ok = false;
      } else if (!sameprefix) {
        ok = false;
        n.log("\xdc" "berschneidung zweiter Art verhindert.");
      }
    } else if (s.syncvalue != 1 || !sameprefix) {
      ok = false;
      if (s.syncvalue == 1) n.log("\xdc" "berschneidung erster Art verhindert.");
    }
  }
  if (ok && n.isactinghost() && !n.iswaitphase()) n.synccomplete = 1;
  return ok;
}

int comparestates(NetzInterface::TNetz& n) {
  const int own = n.ownplayer();
  const int32_t game = central::cg().gs.gamecount;
  if (!isplayernumber(own) || n.slot(own).state != 2 || game < 1) return 0;
  const std::string& owntext = n.slot(own).statetext;
  std::string report = "Eigene: " + owntext + "\r";
  int mismatches = 0;
  for (int p = 1; p <= 8; ++p) {
    const NetzInterface::tNetPeerSlot& s = n.slot(p);
    if (p == own || s.state != 1) continue;
    report += s.name + ": " + s.statetext + "\r";
    if (s.statetext != owntext) ++mismatches;
  }
  if (mismatches > 0 && netgameon(n)) {
    n.log("CHECKSUM-ERROR!!!");
    sys::report("Netz: Spielst\xe4" "nde weichen ab: " + report);
    n.sendblockmsg();
    n.outside().showreport(30, std::to_string(mismatches), report);
  }
  return mismatches;
}

bool samecards(const typen::TSpieler& a, const typen::TSpieler& b) {
  if (a.anz != b.anz || a.anz < 0 || a.anz > typen::maxslots) return false;
  std::vector<int> x, y;
  for (int i = 1; i <= a.anz; ++i) {
    x.push_back(a.slot[i].card.rank * 256 + a.slot[i].card.suit);
    y.push_back(b.slot[i].card.rank * 256 + b.slot[i].card.suit);
  }
  std::sort(x.begin(), x.end());
  std::sort(y.begin(), y.end());
  return x == y;
}

bool taketalon(NetzInterface::TNetz& n, const std::string& text) {
  std::string why;
  if (!n.intransfer) why = "au\xdf" "erhalb der Synchronisation";
  typen::TSpieler& talon = glu::stacks()[talonstack];
  if (why.empty()) {
    // The program's own talon of this game, then the host's order of the same cards.
    builddeck();
    typen::TSpieler taken = talon;
    if (!texttostack(taken, text, why)) {
    } else if (!samecards(taken, talon)) {
      why = "nicht die Karten dieses Spiels";
    } else {
      talon = taken;
      n.talontaken = true;
      n.log("Talon vom Spielleiter \xfc" "bernommen");
      return true;
    }
  }
  refusetalon(n, why);
  return false;
}

void refusetalon(NetzInterface::TNetz& n, const std::string& why) {
  ++n.refusedtalons;
  n.log("CHECKSUM-ERROR!!!");
  sys::report("Netz: Talon verworfen (" + why + ")");
  n.outside().showreport(30, "1", "Talon: " + why);
}

}  // namespace NetGameInterface
