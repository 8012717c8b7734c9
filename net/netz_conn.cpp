// The network object's connections: hosting and joining, the per-frame polling of the
// sockets, sending by addressing (the host's fan-out), the senders of the session records,
// disconnects, keep-alive and silence, the queries over the slots and the status panel.
#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

#include "net/httpserver.h"
#include "net/netgameinterface.h"
#include "net/netrules.h"
#include "net/netsetup.h"
#include "net/netsocket.h"
#include "net/netz.h"
#include "platform/sys/log.h"

namespace NetzInterface {

// --- starting and stopping ---------------------------------------------------------------------

bool TNetz::starthost(int own, bool keepqueue) {
  // Seats run from 1 to 8. A call while already hosting skips the whole opening block and only
  // renews the own seat: name, host state, and no substitute mark.
  if (own < 1 || own > 8) return false;
  if (!hosting_) {
    std::string error;
    // The port is opened before any member except boundport_ is touched, so a failure returns
    // false with the queues, seats and connection state as they were.
    const int fd = netsocket::listenon(bindaddress, port, boundport_, error);
    if (fd < 0) {
      sys::report("ACHTUNG! Spiel kann nicht eröffnet werden (Port " + std::to_string(port) + "): " + error);
      return false;
    }
    resetpeers();
    listener_ = fd;
    hosting_ = true;
    client_ = false;
    clearqueue(in_);
    if (!keepqueue) clearqueue(out_);
    // With keepqueue a running game is carried over to this host: the records held back in out_
    // and the state 2 both survive. Otherwise hosting begins in the lobby, state 1.
    if (!keepqueue) connstate_ = 1;
    // Seats already set up are kept, which a host taking over a game depends on; the reset is for
    // the first use.
    if (slotcount_ == 0) resetslots();
    // Searchers find the game through the UDP listener; without it the game is still open to
    // a join by address and to the TCP scan.
    if (!relayserver && !answerer_.open(bindaddress, discovery.hostport, error))
      log("UDP-Port " + std::to_string(discovery.hostport) + ": " + error);
  }
  ownnumber_ = own;
  tNetPeerSlot& s = slot(own);
  s.name = stripnametag(ownname_).substr(0, 20);
  s.state = 2;
  s.substitute = 0;
  log("starthost");
  return true;
}

// True means that the connection was begun, not that it stands. connected_ stays 0 until
// pollclient sees the socket ready, and only then does the join request go out.
bool TNetz::connectclient(int portnumber, const std::string& host, bool keepqueue) {
  if (client_) return false;
  std::string error;
  if (portnumber != 0) port = portnumber;  // a substitute host listens on the same port
  const int fd = netsocket::connectto(host, port, error);
  if (fd < 0) {
    sys::report("ACHTUNG! Verbindung zu " + host + " nicht möglich: " + error);
    return false;
  }
  resetpeers();
  if (slotcount_ == 0) resetslots();
  connected_ = 0;
  hosting_ = false;
  client_ = true;
  clearqueue(in_);
  if (!keepqueue) clearqueue(out_);
  for (TNetConn& c : conns_) netsocket::closesocket(c.fd);
  // A client has exactly one connection, at index 0, which pollclient, send and sendplayerinfo
  // rely on. The old sockets are closed just before, since assign drops their descriptors.
  conns_.assign(1, TNetConn{fd, 0, {}, now(), 0, false});
  if (!keepqueue) connstate_ = 1;
  log("connect");
  return true;
}

// Restarts the silence clock of each seat, so that time passed before this connection does not
// count in keepalive, and clears endedflag_, under which send refuses everything.
void TNetz::resetpeers() {
  const uint64_t t = now();
  for (int p = 1; p <= 8; ++p) slots_[size_t(p)].lastmessage = t;
  endedflag_ = false;
  joinpending_ = false;
}

void TNetz::closeclient() {
  connstate_ = 0;
  countdown_.armed = false;
  for (TNetConn& c : conns_) netsocket::closesocket(c.fd);
  conns_.clear();
  client_ = false;
  connected_ = 0;
  joinpending_ = false;
  log("closeclient");
  // Raised last, when the sockets are closed and the object is neither joined nor connected any
  // more.
  event(3, "");
}

void TNetz::closeserver() {
  connstate_ = 0;
  for (TNetConn& c : conns_) netsocket::closesocket(c.fd);
  conns_.clear();
  // The system hands out descriptor numbers again, so a number left in a seat could later match a
  // stranger's connection. The seat's state stays as it was.
  for (int p = 1; p <= 8; ++p) slots_[size_t(p)].socket = -1;
  netsocket::closesocket(listener_);
  listener_ = -1;
  boundport_ = 0;
  answerer_.close();
  hosting_ = false;
  log("closeserver");
  event(3, "");
}

// --- polling the sockets -------------------------------------------------------------------------

TNetConn* TNetz::connof(int fd) {
  // The pointer leads into conns_ and is void once a connection is added or erased; keep the
  // descriptor and look it up again after such calls. The -1 of a seat without a connection finds
  // nothing.
  for (TNetConn& c : conns_)
    if (c.fd == fd && fd >= 0) return &c;
  return nullptr;
}

// Takes in every waiting connection first, then reads each one. Connections that must go are
// merely marked broken here; reapconns closes and erases them, so the indexes hold during the
// loop.
void TNetz::pollhost() {
  for (int fd; (fd = netsocket::acceptone(listener_)) >= 0;)
    if (!adoptconnection(fd)) netsocket::closesocket(fd);
  // By index: handling a record may add or break connections.
  for (size_t i = 0; i < conns_.size(); ++i) {
    if (conns_[i].broken) continue;
    readconn(conns_[i]);
    if (i >= conns_.size()) break;  // the server closed while a record was handled
    TNetConn& c = conns_[i];
    if (c.broken) continue;
    // Read after the bytes: a record begun just now is stamped later than a time taken before.
    const uint64_t t = now();
    // Times are in milliseconds. A connection with no player number after joinwait is dropped, as
    // it would otherwise occupy a socket without ever asking for a seat.
    if (c.player == 0 && since(t, c.opened) > uint64_t(limits.joinwait)) {
      sys::report("Netz: Verbindung ohne Teilnahmeanfrage geschlossen");
      c.broken = true;
    } else if (!c.buffer.empty() && since(t, c.partsince) > uint64_t(limits.stall)) {
      sys::report("Netz: Verbindung mit unvollständigem Datensatz geschlossen");
      c.broken = true;
    }
  }
}

void TNetz::pollclient() {
  if (conns_.empty()) return;
  if (!connected_) {
    // 0 means still connecting, a negative value is the negated error number, anything else means
    // connected. Hence -st hands onclienterror a positive number.
    const int st = netsocket::connectstate(conns_[0].fd);
    if (st == 0) return;
    if (st < 0) {
      onclienterror(-st);
      return;
    }
    connected_ = 1;
    quietclose = false;
    log("clientconnect");
    // In state 2 this is a return to a running game at a substitute host, so the request carries
    // the rejoin mark along with the old seat number.
    if (!sendjoinrequest(ownnumber_, connstate_ == 2)) showerror(101);
    // Sending and the error display may have changed the list, and conns_[0] is used next.
    if (conns_.empty()) return;
  }
  readconn(conns_[0]);
  if (!conns_.empty() && !conns_[0].buffer.empty() && since(now(), conns_[0].partsince) > uint64_t(limits.stall)) {
    sys::report("Netz: Verbindung zum Spielleiter mit unvollständigem Datensatz geschlossen");
    conns_[0].broken = true;
  }
}

int TNetz::queueroom(const TNetConn& c) const {
  // Every record read may be a move for the in-queue: no more are read than it can take, and
  // on the host no more than the connection's share.
  int room = in_.limit - in_.count;
  // Example: limit 100 with 90 queued leaves 10; with a share of 20, of which this connection has
  // 15 queued, the result is min(10, 5) = 5. The share counts as at least 1, so a setting of 0
  // does not shut everyone out. The result may be 0 or less, which readconn takes as "hold back".
  if (hosting_) room = std::min(room, std::max(1, limits.queueshare) - queuedfrom(in_, c.fd));
  return room;
}

void TNetz::readconn(TNetConn& c) {
  char buf[msgbytes * 8];
  // The descriptor is copied because handling a record can move or remove the entry behind c; from
  // here on the connection is found through connof in each round.
  const int fd = c.fd;
  // The limit of 16 rounds keeps one busy connection from holding up the frame; what is left is
  // read at the next poll.
  for (int rounds = 0; rounds < 16; ++rounds) {
    TNetConn* cur = connof(fd);
    if (!cur || cur->broken) return;
    // Held back: the rest of a record begun waits in the network with it, not counted as
    // a stall.
    const int records = queueroom(*cur);
    if (records <= 0) {
      cur->partsince = now();
      // Its program is there (its records wait): the silence limit does not count this.
      if (hosting_ && cur->player >= 1 && cur->player <= 8) slots_[size_t(cur->player)].lastmessage = now();
      return;
    }
    const size_t room = size_t(records);
    // Asks for no more bytes than complete the allowed records. With room for 2 and 10 bytes of a
    // record already buffered, that is 2 * msgbytes - 10, capped by buf. The subtraction is
    // unsigned and relies on the buffer holding no more than room whole records.
    const size_t want = std::min(sizeof buf, room * msgbytes - cur->buffer.size());
    size_t got = 0;
    const netsocket::TReadState st = netsocket::readsome(fd, buf, want, got);
    if (st == netsocket::TReadState::nothing) return;
    TNetConn* now_c = connof(fd);
    if (!now_c || now_c->broken) return;
    if (st != netsocket::TReadState::data) {
      // A closed connection and a read error end the same way: marked here, removed by reapconns.
      now_c->broken = true;
      return;
    }
    takebytes(fd, buf, got);
  }
}

void TNetz::reapconns() {
  // The search starts afresh after each removal, because the disconnect handlers may send, and so
  // break further connections, or replace the list when a client looks for a new host.
  for (;;) {
    auto it = std::find_if(conns_.begin(), conns_.end(), [](const TNetConn& c) { return c.broken; });
    if (it == conns_.end()) return;
    const int fd = it->fd;
    // Socket and entry are gone before the handler runs, so nothing it sends can go to the lost
    // connection.
    netsocket::closesocket(fd);
    conns_.erase(it);
    if (hosting_)
      hostclientdisconnect(fd);
    else if (client_)
      clientdisconnect();
  }
}

void TNetz::hostclientdisconnect(int fd) {
  int n = 0;
  for (int p = 1; p <= 8 && n == 0; ++p)
    if (slots_[size_t(p)].socket == fd) n = p;
  log("hostclientdisconnect");
  if (n == 0) return;  // a socket that never had a seat
  tNetPeerSlot& s = slots_[size_t(n)];
  // Cleared at once, since the descriptor number may soon belong to a new connection.
  s.socket = -1;
  if (connstate_ == 2) {
    // A player lost during a game: the computer takes the seat over, play goes on; but the
    // moves it sent before it left are taken first, as its own program took them.
    if (s.state == 1 && queuedfrom(in_, fd) > 0) {
      // Queued moves are tagged with the descriptor they came from, so the old number is kept
      // here. droppending hands the seat over once no move with it remains.
      s.leftsocket = fd;
      log("hostclientdisconnect: Zuege in der Warteschlange");
    } else {
      hostdropplayer(n);
    }
  } else if (s.state == 1) {
    // In the lobby the seat simply becomes free again (state 3), and the changed slots go out to
    // the remaining players.
    s.state = 3;
    s.name.clear();
    s.substitute = 0;
    sendgameinfo();
  }
  event(2, "");
}

// The end of a lost player's seat in a running game, reached directly or through droppending. The
// substitute mark is cleared before the election, so if the lost player held it, another client
// can get it.
void TNetz::hostdropplayer(int n) {
  tNetPeerSlot& s = slots_[size_t(n)];
  s.leftsocket = -1;
  if (s.state == 1) NetGameInterface::takeoverseat(*this, n);
  s.substitute = 0;
  senddisconnect(n);
  electsubstitute();
}

void TNetz::droppending() {
  for (int n = 1; n <= 8; ++n) {
    const int fd = slots_[size_t(n)].leftsocket;
    if (fd < 0) continue;
    // As long as the game runs, the seat waits until its last queued move has been taken.
    if (queuedfrom(in_, fd) > 0 && !gameover_ && connstate_ == 2) continue;
    // Left over at the end of the game: no longer moves of this game.
    int kept = 0;
    // Closes the gaps in place and keeps the order, moving items and sockets together. Example:
    // sockets 5, 7, 5, 9 with fd 5 become 7, 9 and count 2.
    for (int i = 0; i < in_.count; ++i) {
      const size_t at = size_t(i);
      if (in_.sockets[at] == fd) continue;
      in_.items[size_t(kept)] = in_.items[at];
      in_.sockets[size_t(kept)] = in_.sockets[at];
      ++kept;
    }
    in_.count = kept;
    hostdropplayer(n);
  }
}

void TNetz::clientdisconnect() {
  countdown_.armed = false;
  const bool wasconnected = connected_ != 0;
  // An attempt that never connected counts as state 0, so a failed connection does not start the
  // search for a substitute host below.
  if (!wasconnected) connstate_ = 0;
  // Copied because connstate_ is cleared below, while the choice of message and event 7 still
  // depend on whether a game was running.
  const int state = connstate_;
  // On the local network a joined client looks for the substitute host.
  if (!relayserver && !internet && (state == 1 || state == 2) && ownnumber_ >= 1 && ownnumber_ <= 8 &&
      slots_[size_t(ownnumber_)].state == 1) {
    losthost();
    return;
  }
  client_ = false;
  connected_ = 0;
  connstate_ = 0;
  log("clientdisconnect");
  event(3, "");
  // 102 stands for a connection that never came about or had no state, 1 for one lost from the
  // lobby or a game. quietclose suppresses the message for this one disconnect.
  if (!quietclose) showerror(state <= 0 ? 102 : 1);
  if (state == 2) event(7, "");
  quietclose = false;
}

void TNetz::onclienterror(int err) {
  sys::report("Netz: Verbindung zum Spielleiter gescheitert (Fehler " + std::to_string(err) + ")");
  const bool refused = err == ECONNREFUSED;
  closeclient();
  if (refused)
    showerror(101);
  else
    event(14, "");
}

// --- keep-alive and silence ----------------------------------------------------------------------

void TNetz::keepalive() {
  // Client side: the own slot's lastmessage is the time of the last sending, so a refresh goes out
  // only after a quiet spell. Host side: lastmessage tells how long a player has been silent.
  const uint64_t t = now();
  if (client_ && connected_ && ownnumber_ >= 1 && ownnumber_ <= 8 &&
      since(t, slots_[size_t(ownnumber_)].lastmessage) >= uint64_t(limits.keepalive))
    sendrefresh();
  // Silence costs a seat only in a running game; in the lobby players may stay idle.
  if (!hosting_ || connstate_ != 2) return;
  for (int p = 1; p <= 8; ++p) {
    tNetPeerSlot& s = slots_[size_t(p)];
    // A seat with leftsocket set has already lost its connection and waits for droppending, so its
    // silence says nothing.
    if (s.state != 1 || s.leftsocket >= 0 || since(t, s.lastmessage) < uint64_t(limits.silence)) continue;
    sys::report("Verbindung mit " + s.name + " GEKICKT, seit " + std::to_string(since(t, s.lastmessage) / 1000) +
                " sec. keine Nachricht.");
    if (TNetConn* c = connof(s.socket)) {
      // Should the program still be there, it learns that its seat is the computer's now
      // (instead of going on alone as if the host were lost).
      tNetMsg m = newrecord(kStatusPush, 5, 5, tosocket);
      m.value1 = p;
      // Written before the mark, because writeto refuses a broken connection. The seat itself
      // changes later, when reapconns reports the disconnect.
      writeto(*c, m);
      c->broken = true;
    }
  }
}

// --- sending -------------------------------------------------------------------------------------

bool TNetz::writeto(TNetConn& c, const tNetMsg& m) {
  if (c.broken) return false;
  std::string error;
  if (netsocket::writeall(c.fd, encodemsg(m), limits.sendtimeout, error)) return true;
  sys::report("Netz: Senden gescheitert (" + error + "), Verbindung geschlossen: " + describemsg(m));
  // Part of the record may already be out, after which the stream cannot be continued. Only the
  // mark is set, so callers may go on looping over seats or connections.
  c.broken = true;
  return false;
}

// The order of the branches matters: direct answers pass even in the wait phase, then come the two
// cases of holding back, then the client's single connection, then the host's fan-out and single
// target. False also means "queued", not necessarily lost.
bool TNetz::send(tNetMsgEnvelope& env, int socket) {
  if ((!hosting_ && !client_) || endedflag_) return false;
  tNetMsg& m = env.msg;
  bool sent = false;
  if (m.addressing == tosocketdirect && socket >= 0) {
    TNetConn* c = connof(socket);
    sent = c && writeto(*c, m);
  } else if (iswaitphase() && m.kind != kJoinReq && m.kind != kJoinResp) {
    queuemsg(out_, env, socket);
    log("queued");
    return false;
  } else if (client_ && connstate_ == 2 && (!connected_ || joinpending_) && m.kind != kJoinReq) {
    // A client reconnecting to the substitute: held back until the new host takes it.
    queuemsg(out_, env, socket);
    log("queued");
    return false;
  } else if (client_) {
    sent = !conns_.empty() && connected_ && writeto(conns_[0], m);
    if (sent && ownnumber_ >= 1 && ownnumber_ <= 8) slots_[size_t(ownnumber_)].lastmessage = now();
  } else if (m.addressing == toall || m.addressing == toallbutsender) {
    // With no client seated the fan-out counts as sent. One failed write turns the result to
    // false, but writeto stands first in the expression, so the others still get their record.
    sent = true;
    for (int p = 1; p <= 8; ++p) {
      const tNetPeerSlot& s = slots_[size_t(p)];
      if (s.state != 1 || (m.addressing == toallbutsender && s.socket == socket)) continue;
      if (TNetConn* c = connof(s.socket)) sent = writeto(*c, m) && sent;
    }
  } else {
    TNetConn* c = connof(socket);
    sent = c && writeto(*c, m);
  }
  log("send");
  return sent;
}

bool TNetz::sendrecord(tNetMsg& m, int socket) {
  tNetMsgEnvelope env;
  env.msg = m;
  return send(env, socket);
}

void TNetz::flushqueue(tNetMsgQueue& q) {
  // Taken out first: a record held back again while they go lands in the emptied queue.
  const size_t count = size_t(std::max(0, q.count));
  std::vector<tNetMsgEnvelope> items(q.items.begin(), q.items.begin() + long(count));
  const std::vector<int32_t> sockets(q.sockets.begin(), q.sockets.begin() + long(count));
  q.count = 0;
  // A host needs the stored socket to find the target or the sender to leave out; a client has one
  // connection and passes -1.
  for (size_t i = 0; i < count; ++i) send(items[i], hosting_ ? sockets[i] : -1);
}


bool TNetz::sendgameinfo() {
  if (hosting_ || (relayserver && isactinghost())) {
    // The host's rules and slots as they stand; the game's own rules only until the start.
    if (!rulesfixed) gamerules = NetGameInterface::gamerulestext();
    rulestext = NetGameInterface::rulestext(*this);
  }
  tNetMsg m = newrecord(kInfoPush, 1, 4, toall);
  m.bytesA[1] = static_cast<int8_t>(ownnumber_);
  m.payload = rulestext.substr(0, payloadlength);
  m.tag = gamerules.substr(0, taglength);
  return sendrecord(m, -1);
}

// Two uses: without toone the program announces itself, a client to the host and a host to
// everyone; with toone the target is told of each other human seat, one record apiece.
bool TNetz::sendplayerinfo(bool toone, int target) {
  if (ownnumber_ >= 1 && ownnumber_ <= 8) {
    tNetPeerSlot& own = slots_[size_t(ownnumber_)];
    own.state = hosting_ ? 2 : 1;
    if (hosting_) own.substitute = 0;
    own.name = stripnametag(ownname_).substr(0, 20);
  }
  if (!toone) {
    tNetMsg m = newrecord(kInfoPush, 2, hosting_ ? 4 : 5, hosting_ ? toall : tohost);
    m.bytesA[0] = static_cast<int8_t>(ownnumber_);
    m.bytesA[1] = static_cast<int8_t>(ownvoice);
    m.bytesB[0] = ownready ? 1 : 0;
    // The record carries the name with any tag, while the slot above keeps the stripped one of at
    // most 20 characters.
    m.payload = ownname_.substr(0, payloadlength);
    const int fd = hosting_ ? listener_ : (conns_.empty() ? -1 : conns_[0].fd);
    m.tag = netsocket::localaddress(fd).substr(0, taglength);
    return sendrecord(m, -1);
  }
  if (target < 1 || target > 8) return false;
  bool ok = true;
  for (int p = 1; p <= slotcount_; ++p) {
    const tNetPeerSlot& s = slots_[size_t(p)];
    if (p == target || (s.state != 1 && s.state != 2)) continue;
    tNetMsg m = newrecord(kInfoPush, 2, 4, tosocket);
    m.bytesA[0] = static_cast<int8_t>(p);
    m.bytesA[1] = static_cast<int8_t>(ownvoice);
    m.bytesB[0] = static_cast<int8_t>(s.ready);
    m.payload = s.name;
    m.tag = s.address.substr(0, taglength);
    // The send stands before ok, so a failure does not keep the remaining seats from being sent.
    ok = sendrecord(m, slots_[size_t(target)].socket) && ok;
  }
  return ok;
}

bool TNetz::sendhostinfo(int socket) {
  // Addressed directly, so it reaches a connection that has no seat yet and is not held back in
  // the wait phase.
  tNetMsg m = newrecord(kInfoPush, 7, 4, tosocketdirect);
  m.bytesA[0] = static_cast<int8_t>(connstate_);
  m.value1 = countfreeseats();
  m.payload = rulestext.substr(0, payloadlength);
  if (ownnumber_ >= 1 && ownnumber_ <= 8) m.tag = slots_[size_t(ownnumber_)].name.substr(0, taglength);
  return sendrecord(m, socket);
}

bool TNetz::sendjoinrequest(int number, bool rejoin) {
  tNetMsg m = newrecord(kJoinReq, 0, 5, tohost);
  m.payload = ownname_.substr(0, payloadlength);
  m.tag = gameidf.substr(0, taglength);
  m.bytesA[0] = static_cast<int8_t>(number >= 0 && number <= 8 ? number : 0);
  m.bytesA[3] = static_cast<int8_t>(language);
  m.bytesB[0] = rejoin ? 1 : 0;
  if (relayserver) m.value1 = sessiona, m.value2 = sessionb;
  // While this is set in a running game, send queues the client's other records. It may be set
  // before sending because join requests are exempt from that.
  joinpending_ = true;
  return sendrecord(m, -1);
}

bool TNetz::kickplayer(int n) {
  // Over a relay the acting host's kick goes through the relay to everyone; only the player
  // it names takes it.
  const bool overrelay = relayserver && client_ && isactinghost();
  if ((!hosting_ && !overrelay) || n < 1 || n > 8 || n == ownnumber_) return false;
  tNetPeerSlot& s = slots_[size_t(n)];
  tNetMsg m = newrecord(kInfoPush, 6, 4, overrelay ? toall : tosocket);
  m.value1 = n;
  // Must come before the connection is marked broken, or writeto would refuse the notice.
  const bool sent = sendrecord(m, overrelay ? -1 : s.socket);
  // The kicked program is not trusted to leave: its connection closes and the seat is closed.
  if (TNetConn* c = connof(s.socket)) c->broken = true;
  if (s.state == 1) s.state = 5;
  // With the socket cleared, hostclientdisconnect finds no seat for the closing connection.
  // Otherwise it could treat the kick as an ordinary loss and act on the seat again; state 5 keeps
  // it out of countfreeseats.
  s.socket = -1;
  s.substitute = 0;
  return sent;
}

bool TNetz::senddisconnect(int n) {
  tNetMsg m = newrecord(kStatusPush, 5, 5, toall);
  m.value1 = n;
  return sendrecord(m, -1);
}

bool TNetz::sendrefresh() {
  tNetMsg m = newrecord(kRefresh, 1, 2, tohost);
  m.payload = "REFRESHMSG";
  if (hostpace()) NetGameInterface::putpace(m);
  const bool sent = sendrecord(m, -1);
  // Stamped even if the record was queued or failed, so that keepalive waits a full interval
  // instead of trying again every frame.
  if (ownnumber_ >= 1 && ownnumber_ <= 8) slots_[size_t(ownnumber_)].lastmessage = now();
  return sent;
}

bool TNetz::sendblockmsg() {
  tNetMsg m = newrecord(kInfoPush, 9, 5, hosting_ ? toall : tohost);
  m.payload = "BLOCKMSG";
  return sendrecord(m, -1);
}

bool TNetz::sendstack(int n, const std::string& text) {
  // sendrecord passes -1 as the sender, which matches no connected seat, so from the host this
  // reaches every connected client.
  tNetMsg m = newrecord(kInfoPush, 3, 5, toallbutsender);
  m.value1 = n;
  m.payload = text.substr(0, payloadlength);
  return sendrecord(m, -1);
}

bool TNetz::sendgamestart(int value) {
  tNetMsg m = newrecord(kStatusPush, 2, 5, toall);
  m.value1 = value;
  // Value 0 is the actual start: from here a lost player is replaced by the computer and silence
  // is watched. Other values are passed on without changing the state.
  if (value == 0) connstate_ = 2;
  // A running game is offered no more.
  if (value == 0) answerer_.close();
  return sendrecord(m, -1);
}

bool TNetz::sendchat(const std::string& text) {
  // A "/" text is the typing player's own (the developer's words among them): never sent.
  if (!text.empty() && text[0] == '/') return false;
  tNetMsg m = newrecord(kChat, static_cast<int8_t>(connstate_), 5, hosting_ ? toall : tohost);
  m.bytesA[0] = static_cast<int8_t>(connstate_ == 2 ? ownnumber_ : 0);
  m.payload = text.substr(0, payloadlength);
  m.tag = ownname_.substr(0, taglength);
  // The fan-out goes to client seats, so the host has to enter its own line itself: under its
  // player number in a game, with its name in the lobby.
  if (hosting_) {
    if (connstate_ == 2 && ownnumber_ >= 1 && ownnumber_ <= 8)
      addchat(text, ownnumber_);
    else
      addchatline(ownname_ + ": " + text);
  }
  return sendrecord(m, -1);
}

void TNetz::addchatline(const std::string& line) {
  // Counts on while the list stops at 100: after 130 lines the counter has risen by 130 and the
  // list holds the last 100.
  ++chatlinesadded_;
  chatlines_.push_back(line);
  if (chatlines_.size() > 100) chatlines_.erase(chatlines_.begin());
}

// --- queries -------------------------------------------------------------------------------------

bool TNetz::isactinghost() {
  if (hosting_) return true;
  if (!relayserver || !client_) return false;
  // Over a relay the client with the lowest number leads: number 3 leads when neither 1 nor 2 is a
  // client. hostplayer follows the same rule and must stay in step with it.
  for (int p = 1; p < ownnumber_ && p <= 7; ++p)
    if (slots_[size_t(p)].state == 1) return false;
  return true;
}

int TNetz::hostplayer() const {
  if (relayserver) {
    for (int p = 1; p <= 7; ++p)
      if (slots_[size_t(p)].state == 1) return p;
    // Seats 1 to 7 hold no client, so 8 is the one left. Without a relay, 0 means that no seat is
    // marked as host.
    return 8;
  }
  for (int p = 1; p <= 8; ++p)
    if (slots_[size_t(p)].state == 2) return p;
  return 0;
}

bool TNetz::isnetseat(int seat) {
  const int p = seattoplayer(seat);
  return p >= 1 && p <= 8 && (slots_[size_t(p)].state == 1 || slots_[size_t(p)].state == 2);
}

bool TNetz::allhumansready() const {
  // Computer, free and closed seats do not hold up the start; with no human seated the answer is
  // true.
  for (int p = 1; p <= slotcount_ && p <= 8; ++p) {
    const tNetPeerSlot& s = slots_[size_t(p)];
    if ((s.state == 1 || s.state == 2) && !s.ready) return false;
  }
  return true;
}

int TNetz::countfreeseats() const {
  int n = 0;
  for (int p = 1; p <= 8; ++p)
    if (slots_[size_t(p)].state == 3) ++n;
  return n;
}

std::string TNetz::stripnametag(const std::string& text) const {
  if (!netoptionflag()) return text;
  const size_t lt = text.find('<');
  if (lt == std::string::npos) return text;
  const size_t gt = text.find('>');
  // Cuts a tag of exactly ten characters between the brackets: in "Anna<0123456789>" the brackets
  // stand at 4 and 15, leaving "Anna".
  if (gt != std::string::npos && gt == lt + 11) return text.substr(0, lt) + text.substr(gt + 1);
  const size_t colon = text.find(':');
  // A tag cut short before a colon goes too: "Anna<01: hi" becomes "Anna: hi".
  if (colon != std::string::npos && lt < colon) return text.substr(0, lt) + text.substr(colon);
  return text;
}

bool TNetz::electsubstitute() {
  // A substitute still connected keeps the mark, so there is at most one new election per loss.
  // True is returned only when a new seat, the lowest client, was marked.
  for (int p = 1; p <= 8; ++p)
    if (slots_[size_t(p)].state == 1 && slots_[size_t(p)].substitute) return false;
  for (int p = 1; p <= std::max(slotcount_, 1) && p <= 8; ++p)
    if (slots_[size_t(p)].state == 1) {
      slots_[size_t(p)].substitute = 1;
      return true;
    }
  return false;
}

// --- the status panel -----------------------------------------------------------------------------

void TNetz::log(const std::string& text) {
  logged_.push_back(text);
  ++loggedcount_;
  if (logged_.size() > 200) logged_.erase(logged_.begin());
  // The panel is rebuilt from the current members at each entry, so callers log after changing the
  // state they want shown.
  buildstatuspanel();
}

void TNetz::buildstatuspanel() {
  if (!relayserver) {
    statuspanel_ = hosting_ ? "CHECKER:\rcachecount: 0\r" : "CHECKER:\rNO-Error\r..\r";
    return;
  }
  const bool mark = ownnumber_ >= 1 && ownnumber_ <= 8 && slots_[size_t(ownnumber_)].substitute;
  std::string t = std::string("[") + (hosting_ ? "Host" : "Client") + (mark ? "(E)" : "") + " ." +
                  std::to_string(ownnumber_) + "] syncs:" + std::to_string(synccomplete) + "\r\r";
  // Indexed by the slot state, 0 to 5; free (3) and closed (5) seats show no word. A new state
  // needs an entry here and a higher bound below.
  static const char* const states[] = {"computer", "client", "host", "", "disconnect", ""};
  for (int p = 1; p <= slotcount_ && p <= 8; ++p) {
    const tNetPeerSlot& s = slots_[size_t(p)];
    t += "\r." + std::to_string(p) + "(" + std::to_string(NetGameInterface::playertoseat(p)) + ") " +
         (s.state <= 5 ? states[s.state] : "") + (s.substitute ? " (E)" : "");
  }
  t += isactinghost() ? "\rCHEF!\r" : "\rnochef.\r";
  statuspanel_ = t;
}

void TNetz::setdiagnostics(const std::string& line) {
  statusline_ = line;
  const HTTPServer::THTTPServer* lobby = HTTPServer::httpserver();
  // An active lobby server replaces the whole overlay with its thread counts; otherwise the line,
  // the panel and the server's state name, if there is one, are shown.
  if (lobby && lobby->isactive())
    overlay_ = " - " + std::to_string(lobby->waiting()) + "," + std::to_string(lobby->running()) + "," +
               std::to_string(lobby->sum()) + "\rwaiting,running,sum Threads";
  else
    overlay_ = line + "\r\r" + statuspanel_ + "\r\r" + (lobby ? lobby->statename() : std::string());
}

}  // namespace NetzInterface
