// The network object's receiving side: reassembly of the records of a connection, the checks
// every received record passes (a damaged stream closes its connection, a bad record is
// dropped and logged), the host's relay, the local effects, the join handshake and the
// client's reactions to the host's replies.
#include <algorithm>
#include <string>

#include "net/netgameinterface.h"
#include "net/netrules.h"
#include "net/netsetup.h"
#include "net/netsocket.h"
#include "net/netsync.h"
#include "net/netz.h"
#include "platform/sys/binio.h"
#include "platform/sys/log.h"

namespace NetzInterface {

namespace {

constexpr int32_t noticebox = 12342, noticeline = 12343, noticedescribed = 12344;
const char* const kickedall = "You have been kicked from the server.";

bool isplayernumber(int v) { return v >= 1 && v <= 8; }

// The fields of 244 bytes as they are, for the description of a damaged record.
tNetMsg rawmsg(const std::string& bytes) {
  const sys::ByteReader r(bytes);
  tNetMsg m;
  m.magic1 = r.i32(0);
  m.kind = r.u8(4);
  m.subkind = static_cast<int8_t>(r.u8(7));
  m.bytesA[0] = static_cast<int8_t>(r.u8(8));
  m.value1 = r.i32(28);
  m.value2 = r.i32(32);
  m.payload = r.shortstr(36, payloadlength);
  m.tag = r.shortstr(221, taglength);
  m.magic2 = r.i32(240);
  return m;
}

// Kinds only the host sends: join replies, game start and disconnect notices, the rules, the
// table stack (the talon), kicks, the host's greeting and the block notice.
bool hostonly(const tNetMsg& m) {
  if (m.kind == kJoinResp || m.kind == kStatusPush) return true;
  return m.kind == kInfoPush && m.subkind != 2 && m.subkind != 5 && m.subkind != 8;
}

void dropped(const tNetMsg& m, const std::string& why) {
  sys::report("Netz: Datensatz verworfen (" + why + "): " + describemsg(m));
}

}  // namespace

tNetMsg TNetz::newrecord(uint8_t kind, int8_t subkind, uint8_t origin, uint8_t addressing) const {
  tNetMsg m;
  initmsg(m);
  m.kind = kind;
  m.subkind = subkind;
  m.origin = origin;
  m.addressing = addressing;
  return m;
}

bool TNetz::adoptconnection(int fd) {
  if (fd < 0 || client_) return false;
  if (!hosting_) {
    resetpeers();
    if (slotcount_ == 0) resetslots();
    client_ = true;
    connected_ = 1;
    connstate_ = 1;
    conns_.assign(1, TNetConn{fd, 0, {}, now(), 0, false});
    sendjoinrequest(ownnumber_, false);
    return true;
  }
  // Too many connections without a seat: the oldest goes, so that idle ones never keep a
  // real player out (a program asks to join as soon as it is connected).
  for (;;) {
    TNetConn* oldest = nullptr;
    int seatless = 0;
    for (TNetConn& c : conns_)
      if (c.player == 0 && !c.broken) {
        ++seatless;
        if (!oldest || c.opened < oldest->opened) oldest = &c;
      }
    if (seatless < std::max(1, limits.seatless) || !oldest) break;
    sys::report("Netz: zu viele Verbindungen ohne Platz, die \xe4lteste geschlossen");
    oldest->broken = true;
  }
  conns_.push_back(TNetConn{fd, 0, {}, now(), 0, false});
  log("hostclientconnect");
  sendhostinfo(fd);
  return true;
}

// --- reassembly and checks ----------------------------------------------------------------------

void TNetz::takebytes(int fd, const char* data, size_t size) {
  size_t at = 0;
  while (at < size) {
    TNetConn* c = connof(fd);
    if (!c || c->broken) return;
    if (c->buffer.empty()) c->partsince = now();
    const size_t take = std::min(msgbytes - c->buffer.size(), size - at);
    c->buffer.append(data + at, take);
    at += take;
    if (c->buffer.size() < msgbytes) return;
    std::string bytes;
    bytes.swap(c->buffer);
    takerecord(*c, bytes);
  }
}

void TNetz::takerecord(TNetConn& c, const std::string& bytes) {
  const int32_t magic1 = sys::ByteReader(bytes).i32(0);
  if (relayserver && magic1 >= noticebox && magic1 <= noticedescribed) {
    notice(bytes);
    return;
  }
  tNetMsg m;
  if (!decodemsg(bytes, m)) {
    // The stream is out of step or damaged: nothing after it can be trusted.
    sys::report("Fehlerhafte Msg empfangen: " + describemsg(rawmsg(bytes)) + "; Verbindung geschlossen");
    c.broken = true;
    return;
  }
  std::string why;
  const bool good = checkmsg(m, why) && (hosting_ ? admitfromclient(c, m, why) : admitfromhost(m, why));
  if (!good) {
    refuse(c, m, why);
    return;
  }
  if (hosting_ && isplayernumber(c.player)) slots_[size_t(c.player)].lastmessage = now();
  tNetMsgEnvelope env;
  env.msg = m;
  handlemsg(env, c.fd);
}

void TNetz::refuse(TNetConn& c, const tNetMsg& m, const std::string& why) {
  ++c.refused;
  // Each is logged: the connection is closed past the limit, so one peer fills no log.
  dropped(m, why);
  // A talon from anyone but the acting host is a forgery: reported like a mismatch, once a
  // connection and, on the host, only from a player that joined.
  if (m.kind == kInfoPush && m.subkind == 3 && m.value1 == 11 && (!hosting_ || c.player != 0) && !c.talonreported) {
    c.talonreported = true;
    NetGameInterface::refusetalon(*this, why);
  }
  if (hosting_ && c.refused > limits.refused && !c.broken) {
    sys::report("Netz: zu viele verworfene Datens\xe4tze (" + std::to_string(c.refused) + "), Verbindung geschlossen");
    c.broken = true;
  }
}

bool TNetz::admitfromclient(TNetConn& c, tNetMsg& m, std::string& why) {
  const int n = c.player;
  if (n == 0) {
    if (m.kind != kJoinReq) why = "vor der Teilnahme";
    return why.empty();
  }
  if (m.origin == 4) {
    why = "Kennung des Spielleiters";
    return false;
  }
  const tNetPeerSlot& s = slots_[size_t(n)];
  switch (m.kind) {
    case kChat:
      if (m.subkind < 0 || m.subkind > 2) why = "Unterart " + std::to_string(m.subkind);
      else if (m.bytesA[0] != (m.subkind > 1 ? n : 0)) why = "Spielernummer " + std::to_string(m.bytesA[0]);
      m.tag = s.name.substr(0, taglength);
      break;
    case kInput:
    case kJoinReq:
      if (m.kind == kJoinReq) why = "schon Teilnehmer";
      else if (m.bytesA[0] != n) why = "Spielernummer " + std::to_string(m.bytesA[0]);
      break;
    case kInfoPush:
      if (hostonly(m)) why = "nur vom Spielleiter";
      else if (m.subkind == 5 ? !isplayernumber(m.bytesA[0]) : m.bytesA[0] != n)
        why = "Spielernummer " + std::to_string(m.bytesA[0]);
      else if (m.subkind == 2 && (m.bytesA[1] < 0 || m.bytesA[1] > 6)) why = "Stimme " + std::to_string(m.bytesA[1]);
      // The address the others reconnect to should this client become the substitute host:
      // the one this host sees, never what the client says of itself.
      if (m.subkind == 2) m.tag = netsocket::peeraddress(c.fd).substr(0, taglength);
      break;
    case kSynchronize:
      if (m.subkind != 0 && m.subkind != 1) why = "Unterart " + std::to_string(m.subkind);
      else if (m.subkind == 1 && m.value1 != n) why = "Spielernummer " + std::to_string(m.value1);
      break;
    case kRefresh:
      break;
    default:
      why = "nur vom Spielleiter";
  }
  // What is relayed carries the client's marks and goes through the host.
  m.origin = m.kind == kRefresh ? 2 : 5;
  m.addressing = tohost;
  return why.empty();
}

bool TNetz::admitfromhost(const tNetMsg& m, std::string& why) const {
  if (m.kind == kJoinReq) why = "Teilnahmeanfrage an einen Teilnehmer";
  else if (m.kind == kJoinResp && !joinpending_) why = "Antwort ohne Teilnahmeanfrage";
  else if (m.kind == kChat && m.subkind > 1 && !isplayernumber(m.bytesA[0])) why = "Spielernummer";
  else if (m.kind == kJoinResp && m.subkind == 1 && !isplayernumber(m.bytesA[0])) why = "Spielernummer";
  else if (m.kind == kInfoPush && (m.subkind == 2 || m.subkind == 5 || m.subkind == 8) && !isplayernumber(m.bytesA[0]))
    why = "Spielernummer " + std::to_string(m.bytesA[0]);
  else if (m.kind == kInfoPush && m.subkind == 2 && (m.bytesA[1] < 0 || m.bytesA[1] > 6)) why = "Stimme";
  else if (relayserver) admitfromrelay(m, why);
  return why.empty();
}

void TNetz::admitfromrelay(const tNetMsg& m, std::string& why) const {
  // The relay stamps what it passes on with its sender's number and its own records with 0:
  // host-only kinds count from the relay or the acting host (a join reply only answers the
  // open request, checked before), and a player speaks only for itself.
  const int from = m.origin;
  if (hostonly(m) && m.kind != kJoinResp && from != 0 && from != hostplayer()) why = "nur vom Spielleiter";
  else if (from == 0 && (m.kind == kInput || m.kind == kSynchronize || m.kind == kChat)) why = "nur von Spielern";
  else if (m.kind == kInput && m.bytesA[0] != from) why = "Spielernummer " + std::to_string(m.bytesA[0]);
  else if (m.kind == kChat && m.subkind > 1 && m.bytesA[0] != from) why = "Spielernummer " + std::to_string(m.bytesA[0]);
  else if (m.kind == kInfoPush && m.subkind == 2 && m.bytesA[0] != from) why = "Spielernummer " + std::to_string(m.bytesA[0]);
  else if (m.kind == kSynchronize && m.subkind == 1 && m.value1 != from) why = "Spielernummer " + std::to_string(m.value1);
}

void TNetz::notice(const std::string& bytes) {
  const tNetMsg m = rawmsg(bytes);
  log("notice");
  if (m.magic1 == noticebox)
    outside().messagebox(m.tag, m.payload);
  else if (m.magic1 == noticeline)
    outside().messagebox(title(), (m.payload + m.tag).substr(0, 202));
  else
    outside().messagebox(title(), describemsg(m));
}

// --- handling ---------------------------------------------------------------------------------------

void TNetz::handlemsg(tNetMsgEnvelope& env, int socket) {
  tNetMsg& m = env.msg;
  log("read");
  if (m.addressing == tohost && hosting_) {
    // A client's move goes on only once the host's rules have taken it (relaymove).
    if (m.kind == kSynchronize || (m.kind == kInfoPush && m.subkind == 5)) {
      m.addressing = toallbutsender;
      send(env, socket);
    } else if (m.kind == kChat || m.kind == kInfoPush) {
      m.addressing = toall;
      send(env, socket);
    }
  }
  if (m.addressing <= tosocket || m.addressing == tohost) localeffect(env, socket);
  if (hosting_ && m.kind == kJoinReq) {
    if (TNetConn* c = connof(socket); c && c->player == 0) hostjoin(m, *c);
  }
  if (client_) clientreply(m);
}

void TNetz::localeffect(tNetMsgEnvelope& env, int socket) {
  const tNetMsg& m = env.msg;
  const int a0 = m.bytesA[0];
  if (m.kind == kInput) {
    agechat(10);
    if (relayserver) {
      // The relay's stamp becomes the host's mark while it is known who acts as host; a
      // move is taken later, when that may have changed.
      tNetMsgEnvelope marked = env;
      marked.msg.origin = m.origin == hostplayer() ? 4 : 5;
      queuemsg(in_, marked, socket);
      return;
    }
    queuemsg(in_, env, socket);
  } else if (m.kind == kRefresh) {
    // The pace the relay server (or the acting host) sets for every program of the game.
    if (hostpace() && m.bytesB[0] && (m.origin == 0 || m.origin == hostplayer())) NetGameInterface::applyhostpace(m);
  } else if (m.kind == kChat) {
    if (m.subkind > 1 && isplayernumber(a0))
      addchat(m.payload, a0);
    else if (m.subkind <= 1)
      addchatline(m.tag + ": " + m.payload);
  } else if (m.kind == kSynchronize && m.subkind == 1) {
    NetGameInterface::onstatus(*this, m);
  } else if (m.kind == kInfoPush) {
    switch (m.subkind) {
      case 9: sys::report("Netz: " + describemsg(m)); break;
      case 8:
        if (isplayernumber(a0)) slots_[size_t(a0)].checksum = m.payload.substr(0, 32);
        break;
      case 6:
        if (client_ && m.value1 == ownnumber_ && m.payload == kickedall) {
          // Sent away from the whole server: asked once, whatever the phase.
          NetGameInterface::onkicked(*this, m.payload, true);
        } else if (client_ && m.value1 == ownnumber_) {
          // Sent away by the host; leaving shows no loss.
          showerror(7);
          sys::report("Netz: vom Spielleiter aus dem Spiel genommen");
          quietclose = true;
          closeclient();
        }
        break;
      case 5:
        if (isplayernumber(a0)) pusheventqueue(playertoseat(a0), m.value1);
        event(27, "");
        break;
      case 2:
        if (isplayernumber(a0)) {
          tNetPeerSlot& s = slots_[size_t(a0)];
          s.name = stripnametag(m.payload).substr(0, 20);
          s.ready = m.bytesB[0] != 0;
          s.address = m.tag.substr(0, 20);
        }
        event(2, "");
        break;
      case 3:
        // Only the talon, only from the host (a client's is refused before it gets here).
        if (m.value1 == 11 && NetGameInterface::taketalon(*this, m.payload)) event(11, m.payload);
        break;
      default: break;
    }
  }
}

int TNetz::assignslot(int wanted, bool rejoin, const std::string& name) {
  int n = 0;
  if (isplayernumber(wanted)) {
    const tNetPeerSlot& s = slots_[size_t(wanted)];
    if (s.state == 3 || (s.state == 4 && rejoin && s.name == name)) n = wanted;
  }
  for (int p = 1; n == 0 && !rejoin && p <= slotcount_ && p <= 8; ++p)
    if (slots_[size_t(p)].state == 3) n = p;
  if (n) slots_[size_t(n)].state = 1;
  return n;
}

void TNetz::hostjoin(const tNetMsg& m, TNetConn& c) {
  const std::string name = stripnametag(m.payload).substr(0, 20);
  const bool rejoin = m.bytesB[0] != 0;
  const bool samegame = internet || relayserver || m.tag == gameidf.substr(0, taglength);
  // A running game takes nobody outside a waiting phase; the slot is not touched then.
  const bool running = connstate_ == 2 && !iswaitphase();
  const int n = samegame && !running ? assignslot(m.bytesA[0], rejoin, name) : 0;
  tNetMsg r = newrecord(kJoinResp, 1, 4, tosocket);
  const int fd = c.fd;
  if (n >= 1) {
    r.bytesA[0] = static_cast<int8_t>(n);
    r.payload = "Teilnahme erfolgreich, Spielernr.:" + std::to_string(n);
    r.tag = gameidf.substr(0, taglength);
    tNetPeerSlot& s = slots_[size_t(n)];
    s.name = name;
    s.socket = fd;
    s.lastmessage = now();
    s.substitute = 1;
    for (int p = 1; p <= 8; ++p)
      if (p != n && slots_[size_t(p)].state == 1 && slots_[size_t(p)].substitute) s.substitute = 0;
    c.player = n;
  } else if (!samegame) {
    r.subkind = 0;
    r.payload = "Teilnahme nicht möglich. Anderes Spiel.";
  } else if (rejoin) {
    r.subkind = 4;
    r.payload = "Verbindung verloren.";
  } else if (running) {
    r.subkind = 3;
    r.payload = "Teilnahme nicht möglich. Spiel läuft schon.";
  } else {
    r.subkind = 2;
    r.payload = "Teilnahme nicht möglich. Kein Spielerplatz frei.";
  }
  sendrecord(r, fd);
  if (n >= 1) {
    sendgameinfo();
    sendplayerinfo(true, n);
  } else if (TNetConn* refused = connof(fd)) {
    refused->broken = true;  // it has its answer; the socket is not kept
  }
}

void TNetz::clientreply(const tNetMsg& m) {
  if (m.kind == kStatusPush && m.subkind == 5 && isplayernumber(m.value1)) {
    // The seat's player has gone; the computer plays it (the states of the other slots come
    // with the game information, so a client may not know it as connected yet).
    if (m.value1 == ownnumber_) {
      // This program is the one that dropped out (the host heard nothing from it in time):
      // the player is told and the network game left, not played on alone.
      sys::report("Netz: vom Spielleiter als ausgestiegen gez\xe4hlt");
      showerror(12);
      quietclose = true;
      closeclient();
      event(7, "");
      return;
    }
    tNetPeerSlot& s = slots_[size_t(m.value1)];
    if (s.state != 2) NetGameInterface::takeoverseat(*this, m.value1);
    s.substitute = 0;
    electsubstitute();
  } else if (m.kind == kStatusPush && m.subkind == 2) {
    if (m.value1 == 0) {
      connstate_ = 2;
      event(4, "");
    } else {
      event(5, std::to_string(m.value1));
    }
  } else if (m.kind == kInfoPush && m.subkind == 1) {
    NetGameInterface::applyrulestext(*this, m.payload, m.bytesA[1], m.tag);
    if (relayserver && m.bytesA[0] == 7) {
      // The relay asks for the rules: the acting host sends them, every program its own
      // player information.
      if (isactinghost()) sendgameinfo();
      sendplayerinfo(false, 0);
    }
  } else if (m.kind == kJoinResp) {
    joinpending_ = false;
    if (m.subkind == 1 && (internet || relayserver || m.tag == gameidf.substr(0, taglength))) {
      ownnumber_ = m.bytesA[0];
      tNetPeerSlot& own = slots_[size_t(ownnumber_)];
      own.name = stripnametag(ownname_).substr(0, 20);
      own.state = 1;
      own.lastmessage = now();
      event(1, "");
      // Back with a substitute host in a running game: what the old one may have lost first.
      if (connstate_ == 2) resendmoves(false);
      flushqueue(out_);
      return;
    }
    const int code = m.subkind == 4 ? 5 : m.subkind == 3 ? 4 : m.subkind == 2 ? 2 : 3;
    showerror(code);
    closeclient();
  }
}

}  // namespace NetzInterface
