// Creating, starting and leaving a network game; its rules and slots as the game's options and
// seats; dropped players and notices that end the game.
#include "net/netsetup.h"

#include <algorithm>

#include "core/central.h"
#include "core/envparam.h"
#include "core/gamehooks.h"
#include "core/gamestate.h"
#include "core/glu.h"
#include "core/gtool.h"
#include "core/outside_net.h"
#include "framework/kvxtextlayout.h"
#include "net/netgameinterface.h"
#include "net/netrules.h"
#include "net/netz.h"
#include "platform/sys/log.h"

namespace NetGameInterface {

namespace {

constexpr size_t namelength = 32, displaylength = 100, slotnamelength = 20;

// While players gather (no game has started yet).
bool gathering(const NetzInterface::TNetz& net) { return net.connstate() <= 1; }

// Leaves the network game: the server closes, or the client's connection.
void leave(NetzInterface::TNetz& net) {
  net.stopcountdown();
  if (net.hosting()) net.closeserver();
  else if (net.client()) net.closeclient();
}

}  // namespace

bool joingame(NetzInterface::TNetz& net, const std::string& name) {
  net.gamename = name.substr(0, namelength);
  net.ownready = false;
  if (net.relayserver) {
    // Over a relay server the program offering the game joins it like everyone else; the
    // relay makes a new game of it and numbers its players.
    net.sessiona = -1;
    if (!net.connectclient(net.relayport, net.relayhost, false)) {
      net.outside().showmessage(27, "");
      return false;
    }
  } else if (!net.starthost(1, false)) {
    net.outside().showmessage(38, "");
    return false;
  }
  // The dialog starts afresh: rows at their starting values, every other slot open.
  initialrows(net.rows);
  net.resetslots();
  for (int p = 2; p <= 8; ++p) net.slot(p).strength = 2;
  net.rulesfixed = false;
  net.gamerules.clear();
  net.stopturntimer();
  net.stopcountdown();
  chooseownvoice(net, 1);
  // A relay's player sends its information once the relay has given it a number.
  if (net.hosting()) net.sendplayerinfo(false, 0);
  net.rulestext = rulestext(net);
  return true;
}

void startnetgame(NetzInterface::TNetz& net) {
  net.stopcountdown();
  leavelobby(net, 3);
  central::cg().gs.gamecount = 0;
  // The acting host: the program hosting, or over a relay the lowest connected player.
  const bool host = net.isactinghost();
  if (host) {
    // The rules and seats as they stand now go out before the start, so that every program
    // sets up the same game.
    net.gamerules = gamerulestext();
    net.rulestext = rulestext(net);
    net.sendgameinfo();
  }
  net.rulesfixed = true;
  net.netstarted = true;
  setupnetgame(net);
  net.setgameover(false);
  net.synccomplete = 0;
  net.cleareventqueue();
  for (int p = 1; p <= 8; ++p) net.slot(p).syncvalue = -1;
  if (host) net.sendgamestart(0);
  if (central::currenthooks().newgame) central::cg().newgame(central::cg().gameid, false);
}

namespace {

// The player count: the slots in front of the first closed one, or 8.
int slotplayers(NetzInterface::TNetz& net) {
  for (int p = 1; p <= 8; ++p)
    if (net.slot(p).state == 5) return p - 1;
  return 8;
}

void seatcomputer(int seat, int strength) {
  central::cg().seat[seat].kind = 1;
  if (seat >= 1 && seat <= 6) central::cg().gs.seatopt[seat][central::optstrength] = std::clamp(strength, 1, 3);
}

}  // namespace

void setupnetgame(NetzInterface::TNetz& net) {
  central::TCG& cg = central::cg();
  cg.timelimit = net.rows[2];
  if (const auto& apply = central::currenthooks().applynetrules) apply(net.rules);
  const int players = slotplayers(net);
  cg.players = players;
  glu::playercount() = players;
  int computers = 0;
  for (int p = 1; p <= players; ++p) {
    NetzInterface::tNetPeerSlot& s = net.slot(p);
    const int seat = playertoseat(p);
    if (seat < 1 || seat > players) continue;
    switch (s.state) {
      case 1: case 2:
        // The own seat is the computer's with the auto-play switch.
        cg.seat[seat].kind = p == net.ownplayer() ? (central::options().autoplay() ? 1 : 0) : 2;
        break;
      case 3: case 5:
        seatcomputer(seat, 2);
        break;
      case 0:
        s.name = "Computer " + std::to_string(++computers);
        seatcomputer(seat, s.strength < 1 ? 2 : s.strength);
        break;
      default:
        break;  // a dropped player's seat stays as it is
    }
  }
  for (int seat = 1; seat <= std::min(players, 6); ++seat) {
    const int p = seattoplayer(seat);
    if (p < 1 || p > 8) continue;
    cg.name[seat] = net.slot(p).name.substr(0, displaylength);
    // The result list heads its columns with these: a peer's name, so only plain characters.
    cg.gs.netname[seat] = korvex::plaincaption(net.slot(p).name).substr(0, 100);
  }
  // Every other seat speaks with a voice of its own (the voices are this program's choice;
  // a seat without one would name no voice folder when it speaks).
  const bool two = central::currenthooks().traits.twovoices;
  for (int seat = 2; seat <= std::min(players, 8); ++seat) {
    int32_t& voice = cg.voice[seat];
    if (voice >= 1 && voice <= 6) continue;
    const int first = seat % 2 == 0 ? 4 : 1;
    voice = first + gtool::cosmeticrandom().below(two ? 2 : 3);
  }
}

void putpace(NetzInterface::tNetMsg& m) {
  const TEnvParam& e = envparam();
  m.bytesA[3] = static_cast<int8_t>(e.speed);
  m.bytesA[4] = static_cast<int8_t>(e.showtime);
  m.bytesA[5] = static_cast<int8_t>(e.dealmode);
  m.bytesA[6] = static_cast<int8_t>(central::cg().gs.phase);
}

void applyhostpace(const NetzInterface::tNetMsg& m) {
  TEnvParam& e = envparam();
  if (m.bytesA[3] >= 1 && m.bytesA[3] <= 6) e.speed = m.bytesA[3];
  if (m.bytesA[4] >= 1 && m.bytesA[4] <= 6) e.showtime = m.bytesA[4];
  if (m.bytesA[5] == 1 || m.bytesA[5] == 2) e.dealmode = m.bytesA[5];
  if (m.bytesA[7] == 1) envrules::derivespeeds(e, central::currenthooks().display, false);
}

void leavelobby(NetzInterface::TNetz& net, int kind) {
  net.stopcountdown();
  if (net.leavelobby) net.leavelobby(kind);
}

int takeoverseat(NetzInterface::TNetz& net, int p) {
  if (p < 1 || p > 8) return 1;
  const int seat = playertoseat(p);
  if (seat == 1 || p == net.ownplayer()) return 1;
  NetzInterface::tNetPeerSlot& s = net.slot(p);
  sys::report("DISCONNECTED: " + s.name + "(" + std::to_string(p) + ")");
  net.log("DISCONNECTED: " + s.name + "(" + std::to_string(p) + ")");
  s.state = 4;
  s.substitute = 0;
  if (seat >= 1 && seat <= central::cg().players) seatcomputer(seat, s.strength < 1 ? 2 : s.strength);
  refreshscoretable(net);
  return 1;
}

void dropallpeers(NetzInterface::TNetz& net) {
  for (int p = 1; p <= 8; ++p) {
    NetzInterface::tNetPeerSlot& s = net.slot(p);
    if (p != net.ownplayer() && (s.state == 1 || s.state == 2)) s.state = 4;
  }
}

void onkicked(NetzInterface::TNetz& net, const std::string& text, bool endgame) {
  (void)text;
  if (net.banned) return;
  net.banned = true;
  net.quietclose = true;
  if (gathering(net)) {
    leave(net);
  } else if (endgame && (net.hosting() || net.client())) {
    net.closeclient();
    net.outside().netevent(7, "");
  }
  // Asked whether to read the terms of use; Yes opens them in the help browser.
  if (net.outside().showmessage(39, "") == 6) net.outside().openhelp("eula");
}

void noticeandleave(NetzInterface::TNetz& net, const std::string& text, bool endgame) {
  if (gathering(net)) {
    if (!text.empty()) net.outside().messagebox(nettitle(), text);
    leave(net);
    return;
  }
  if (!net.internet && !net.relayserver) return;
  if (!text.empty()) net.outside().messagebox(nettitle(), text);
  if (endgame && net.client()) {
    net.quietclose = true;
    net.closeclient();
    net.outside().netevent(7, "");
  }
}

void refreshscoretable(NetzInterface::TNetz& net) {
  // The result list follows the seats (a taken-over seat's name); headless there is none.
  if (net.hosting() || net.client()) central::cg().scoretable(1, nullptr);
}

void chooseownvoice(NetzInterface::TNetz& net, int group) {
  const bool two = central::currenthooks().traits.twovoices;
  const int first = group == 1 ? 1 : 4;
  const int voice = first + gtool::cosmeticrandom().below(two ? 2 : 3);
  net.ownvoice = voice;
  central::cg().voice[1] = voice;
}

void cardtowire(int& stack, int& slot) {
  const int players = central::cg().players;
  // Stack 0 is the hand of the seat on turn (the random move names it so).
  const int seat = stack == 0 ? central::cg().gs.akspieler : stack;
  if (seat < 1 || seat > players || seat > typen::maxstacks) return;
  const typen::TSpieler& s = glu::stacks()[seat];
  const int n = std::clamp(s.anz, 0, typen::maxhand);
  if (slot >= 1 && slot <= n) {
    typen::THand h;
    h.anz = static_cast<int16_t>(n);
    for (int i = 1; i <= n; ++i) h.k[i] = s.slot[i].card;
    if (n > 1) gtool::sorthand(h, 1, n, 1);
    const typen::TCard card = s.slot[slot].card;
    for (int i = 1; i <= n; ++i)
      if (h.k[i].sameas(card)) {
        slot = i;
        break;
      }
  }
  if (stack != 0) stack = seattoplayer(stack);
}

void cardfromwire(int& stack) {
  if (stack >= 1 && stack <= central::cg().players) stack = playertoseat(stack);
}

bool sortturnhand(bool keep) {
  if (!central::isnetgame()) return false;
  const int seat = central::cg().gs.akspieler;
  if (seat < 1 || seat > typen::maxstacks) return false;
  typen::TSpieler& stack = glu::stacks()[seat];
  typen::THand& h = stack.hand;
  h.anz = static_cast<int16_t>(std::clamp(stack.anz, 0, typen::maxhand));
  for (int i = 1; i <= h.anz; ++i) h.k[i] = stack.slot[i].card;
  if (h.anz > 1) gtool::sorthand(h, 1, h.anz, 1);
  if (!keep && stack.anz > 1) gtool::sortstack(stack, 1, stack.anz, 1);
  return false;
}

}  // namespace NetGameInterface
