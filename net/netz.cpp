// The network object: session flags, queues, turn timer, start countdown, bubbles and the
// per-frame step.
#include "net/netz.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "core/central.h"
#include "core/controller.h"
#include "core/gtool.h"
#include "framework/kvxtextlayout.h"
#include "net/netgameinterface.h"
#include "net/netrules.h"
#include "net/netsetup.h"
#include "net/netsocket.h"
#include "platform/sys/errors.h"
#include "platform/sys/log.h"

namespace NetzInterface {

namespace {

// The turn time of the time-limit option 2..7, in ms.
int32_t optionlength(int option) {
  // Index 0 belongs to option 2, so option 4 reads index 2 and gives 15000 ms. An option outside
  // 2..7 gives 0.
  static const int32_t lengths[] = {5000, 10000, 15000, 20000, 30000, 60000};
  return option >= 2 && option <= 7 ? lengths[option - 2] : 0;
}

// Halves to the even number.
int32_t roundeven(double v) { return static_cast<int32_t>(std::nearbyint(v)); }

}  // namespace

// links_ is still null here, so the clock comes from central::net(). Starting the mark at the
// present time keeps the first agechat from taking the whole clock value as time passed.
TNetz::TNetz() { chatmark_ = now(); }

TNetz::~TNetz() {
  for (TNetConn& c : conns_) netsocket::closesocket(c.fd);
  netsocket::closesocket(listener_);
}

central::INet& TNetz::outside() const { return links_ ? *links_ : central::net(); }

uint64_t TNetz::now() const { return outside().now(); }

void TNetz::event(int code, const std::string& text) { NetGameInterface::onnetevent(*this, code, text); }

// --- the session -------------------------------------------------------------------------------

bool TNetz::isseatdropped(int seat, bool notseat1, bool silentonly) {
  // The callers ask only in a network game (central::isnetgame).
  if (notseat1 && seat == 1) return false;
  // A seat above 8 counts as dropped, while a seat whose player number lies outside 1..8 counts as
  // not dropped.
  if (seat > 8) return true;
  const int p = NetGameInterface::seattoplayer(seat);
  if (p < 1 || p > 8) return false;
  const tNetPeerSlot& s = slots_[size_t(p)];
  if (s.state != 4) return false;
  // With `silentonly` a dropped player must also have been silent for more than 5000 ms: a last
  // message at 10000 gives false at 15000 and true at 15001.
  return !silentonly || since(now(), s.lastmessage) > 5000;
}

bool TNetz::isseattakenover(int seat) { return NetGameInterface::isseattakenover(seat); }

bool TNetz::anynetplayer() { return NetGameInterface::anynetplayer(); }

central::TNetSlot TNetz::playerslot(int player) {
  const tNetPeerSlot& s = slot(player);
  return {s.state, s.name};
}

void TNetz::sendstate(bool ready) { NetGameInterface::sendstate(ready); }

int TNetz::playertoseat(int player) { return NetGameInterface::playertoseat(player); }

int TNetz::seattoplayer(int seat) { return NetGameInterface::seattoplayer(seat); }

void TNetz::setownplayer(int number, const std::string& name) {
  ownnumber_ = number;
  ownname_ = name.substr(0, 34);
}

tNetPeerSlot& TNetz::slot(int player) {
  sys::checkrange(player, 1, 8, "player number of TNetz.slot");
  return slots_[size_t(player)];
}

// Only the state and the bubble count are reset. Names, sockets and sync values stay, and old
// bubble texts remain stored but are no longer read, because getchattext stops at chatcount.
void TNetz::resetslots() {
  for (int p = 1; p <= 8; ++p) {
    slots_[size_t(p)].state = 3;
    slots_[size_t(p)].chatcount = 0;
  }
  slotcount_ = 8;
}

// --- records and queues --------------------------------------------------------------------------

void TNetz::initmsg(tNetMsg& rec) const { NetzInterface::initmsg(rec, ownnumber_, ownname_); }

void TNetz::initmsg(tNetMsgEnvelope& env) const {
  initmsg(env.msg);
  env.extra[0] = env.extra[1] = 0;
}

bool TNetz::queuemsg(tNetMsgQueue& q, const tNetMsgEnvelope& env, int32_t socket) {
  return NetzInterface::queuemsg(q, env, socket, [this] { showerror(10); });
}

bool TNetz::takemsg(tNetMsgQueue& q, tNetMsgEnvelope& out) const {
  initmsg(out);
  if (!queuehasmsg(q)) return false;
  return NetzInterface::takemsg(q, out);
}

bool TNetz::popinput(central::TNetMove& out) {
  tNetMsgEnvelope env;
  // A refused or repeated record is taken off the queue and the loop goes on, so it cannot hold up
  // a good move behind it.
  while (takemsg(in_, env)) {
    std::string why;
    // For a record of another kind checkmsg is not run and `why` stays empty; the report then says
    // "kein Zug".
    if (env.msg.kind != kInput || !checkmsg(env.msg, why)) {
      sys::report("ACHTUNG! TNetz.popinput: Datensatz verworfen (" + (why.empty() ? "kein Zug" : why) +
                  "): " + describemsg(env.msg));
      continue;
    }
    // The stamp is the move's number plus 1, which leaves 0 for a record without a number. With
    // movecount_ at 5, stamp 5 (move 4) is passed over and stamp 6 (move 5) is taken; a record
    // with stamp 0 skips this test.
    if (const int32_t stamp = movestamp(env.msg); stamp > 0 && stamp <= movecount_) {
      // Sent again after a lost host, and taken already.
      log("Zug " + std::to_string(stamp - 1) + " schon genommen");
      continue;
    }
    out = central::TNetMove{};
    out.subkind = env.msg.subkind;
    out.res_i = env.msg.value1;
    out.res_ii = env.msg.value2;
    out.handtext = env.msg.payload;
    if (central::netcodetoaction(out.subkind) == central::mtcard) NetGameInterface::cardfromwire(out.res_i);
    const int sender = env.msg.bytesA[0];
    // bytesA[0] comes from the wire, so it is mapped to a seat only within 1..8; otherwise the
    // sender's seat is 0.
    out.senderseat = sender >= 1 && sender <= 8 ? NetGameInterface::playertoseat(sender) : 0;
    // Origin 4 is the mark that sendmove puts on the host's moves; relayed moves carry 5 and so do
    // not count as the host's.
    out.fromhost = env.msg.origin == 4;
    return true;
  }
  return false;
}

void TNetz::relaymove(int player, int type, int res_i, int res_ii, const typen::THand* hand) {
  if (!hosting_ || player < 1 || player > 8 || player == ownnumber_) return;
  tNetMsgEnvelope env = moverecord(player, type, res_i, res_ii, hand ? NetGameInterface::handtotext(*hand) : "");
  // The tag names the player who moved, not the host that passes the move on. The cut comes after
  // the brackets are added, so a long name can lose its closing bracket.
  env.msg.tag = ("<" + slots_[size_t(player)].name + ">").substr(0, taglength);
  env.msg.origin = 5;  // the player's own move, passed on
  env.msg.addressing = toallbutsender;
  // The player's own socket goes along as the sender, which is the one that the addressing leaves
  // out.
  send(env, slots_[size_t(player)].socket);
}

void TNetz::sendmove(int type, int res_i, int res_ii, const typen::THand* hand) {
  if (!hosting_ && !client_) return;
  tNetMsgEnvelope env = moverecord(ownnumber_, type, res_i, res_ii, hand ? NetGameInterface::handtotext(*hand) : "");
  env.msg.addressing = hosting_ ? toallbutsender : tohost;
  // The host's moves carry its mark: it also moves for the computer and dropped seats.
  env.msg.origin = hosting_ ? 4 : 5;
  send(env, -1);
}

bool TNetz::texttohand(const std::string& text, typen::THand& out) {
  std::string why;
  if (NetGameInterface::texttohand(text, out, why)) return true;
  sys::report("Kartentext verworfen: " + why);
  return false;
}

void TNetz::sortturnhand() { NetGameInterface::sortturnhand(false); }

void TNetz::sendstatus(int flag) {
  // Nothing goes out during a waiting phase, without a connection, or before this program has a
  // player number; the number indexes the two byte arrays below.
  if (iswaitphase() || (!hosting_ && !client_) || ownnumber_ < 1 || ownnumber_ > 8) return;
  tNetMsg m = newrecord(kSynchronize, 1, 5, hosting_ ? toall : tohost);
  // All eight entries start as 9, then only the own entry gets the sync state and the flag, so the
  // record makes no statement about the other players.
  for (size_t i = 1; i <= 8; ++i) m.bytesA[i] = m.bytesB[i] = 9;
  m.bytesA[size_t(ownnumber_)] = static_cast<int8_t>(ownsync);
  m.bytesB[size_t(ownnumber_)] = static_cast<int8_t>(flag);
  m.value1 = ownnumber_;
  m.value2 = timer_.running && !gameover_ ? turntimefield() : 0;
  m.payload = statetext.substr(0, payloadlength);
  sendrecord(m, -1);
}

// --- network messages -----------------------------------------------------------------------------

void TNetz::showerror(int code) {
  std::string key;
  bool label = false;  // to the join dialog's status label, no box
  switch (code) {
    case 1: key = relayserver ? "f_1s" : "f_1"; break;
    case 2: key = relayserver ? "f_2s" : "f_2", label = !relayserver; break;
    case 3: key = "f_3"; break;
    case 4: key = relayserver ? "f_4h" : "f_4", label = !relayserver; break;
    case 5: case 6: case 7: key = "f_" + std::to_string(code); break;
    case 12: key = "f_ausgestiegen"; break;
    case 10: key = "f_8"; break;
    case 11: key = "f_99"; break;  // no option row carries a value the server forces
    case 101: case 103: key = "f_" + std::to_string(code), label = true; break;
    case 102:
      // Any label message sets the mark, so 102 does not overwrite one already shown;
      // showconnecting clears the mark and lets it through again.
      if (labelmarked_) return;
      key = "f_102", label = true;
      break;
    default: return;
  }
  const std::string text = outside().text(key);
  sys::report("Netzwerkmeldung " + std::to_string(code) + ": " + text);
  // A relay game that cannot go on leads back into the lobby.
  if (relayserver && (code == 2 || code == 4)) NetGameInterface::leavelobby(*this, 2);
  if (label) {
    statuslabel_ = text;
    labelmarked_ = true;
    return;
  }
  outside().messagebox(title(), text);
}

// --- the turn timer ---------------------------------------------------------------------------------

bool TNetz::turnintime() {
  // The last millisecond still counts: with a length of 5000, 5000 ms after the start is in time
  // and 5001 is not. The start is compared first because the unsigned difference would wrap if it
  // were later than the clock.
  return timer_.running && now() >= timer_.start && now() - timer_.start <= uint64_t(std::max(0, timer_.length));
}

void TNetz::startturntimer(int length) {
  // Offline a time-limit option left over from a network game starts nothing.
  if (!central::isnetgame()) return;
  const central::TGameState& g = central::cg().gs;
  if (gameover_ && g.akspieler == 1) return;
  const int option = central::cg().timelimit;
  // A running timer is left as it is; a new length takes effect only after stopturntimer.
  if (option < 2 || timer_.running) return;
  timer_.running = true;
  timer_.start = now();
  timer_.fromoption = false;
  if (length > 0) {
    timer_.length = length;
  } else {
    timer_.fromoption = true;
    timer_.length = optionlength(option);
    // Only options 2..4 have a short step, hence the bound on the index: option 3 multiplies 400
    // ms by a random number below 4.
    if (outside().shorttimers() && option <= 4) {
      static const int32_t step[] = {200, 400, 1000};
      timer_.length = step[option - 2] * int32_t(gtool::cosmeticrandom().below(4));
    }
  }
  // The stage decides which marks are still ahead in turnwarning: -1 begins with 60 and 57, 0 with
  // 20, and 1 is already past the 20 mark.
  timer_.stage = option == 2 ? 1 : (option >= 6 ? -1 : 0);
  // Only a timer started from the option is announced, in tenths of a second (15000 ms goes out as
  // 150). One started with a given length is not, so a turn time received from another program is
  // not sent round again.
  if (timer_.fromoption && g.phase != central::kPhaseGameOver)
    sendturnlimit(NetGameInterface::seattoplayer(g.akspieler), timer_.length / 100);
}

double TNetz::turntimeleft() {
  if (!timer_.running || timer_.length <= 0) return 0;
  if (gameover_ && central::cg().gs.akspieler == 1) return 0;
  // The sum is signed, so an overrun gives a negative share that is cut to 0 instead of wrapping.
  // With a length of 20000 and 5000 ms passed the result is 0.75.
  const double left = double(int64_t(timer_.start) + timer_.length - int64_t(now())) / timer_.length;
  return left < 0 ? 0 : (left > 1 ? 1 : left);
}

int TNetz::turnwarning(bool active) {
  if (!timer_.running || gameover_) return -1;
  int32_t& stage = timer_.stage;
  if (stage == 8) return 100;
  const int64_t remaining = int64_t(timer_.start) + timer_.length - int64_t(now());
  // Only an active call moves the stage on. The controller's turnwarning() passes false and so
  // uses up no marks.
  if (active) {
    struct Row {
      int32_t stage;
      int64_t below;
      int mark;
      int32_t next;
    };
    // The order of rows with the same stage matters. In stage 1 with 12000 ms left the 10 row
    // fails and the 17 row returns 17, keeping the stage; at 9900 the 10 row is met first and
    // leads to stage 2. With the 17 row in front, stage 1 would not be left.
    static const Row rows[] = {{0, 20000, 20, 1}, {1, 10000, 10, 2}, {1, 17000, 17, 1}, {-1, 57000, 57, 0},
                               {-1, 60000, 60, -1}, {2, 5000, 5, 3},   {3, 3000, 3, 4},   {4, 2000, 2, 5},
                               {5, 1000, 1, 6},     {6, 100, 0, 7},    {7, -100, 100, 8}};
    // At most one row is taken a call, so a timer that has skipped several marks passes them in
    // successive calls.
    for (const Row& r : rows)
      if (stage == r.stage && remaining <= r.below) {
        stage = r.next;
        return r.mark;
      }
  }
  if (stage > 0) {
    // Whole seconds, cut off: 9400 ms left gives 9, and 11000 ms or more gives -1.
    const int64_t seconds = remaining / 1000;
    return seconds <= 10 ? int(seconds) : -1;
  }
  return -1;
}

int32_t TNetz::turntimefield() {
  if (!timer_.running || gameover_) return 0;
  const double left = (double(int64_t(timer_.start) + timer_.length) - double(now())) / 1000.0;
  return NetzInterface::turntimefield(true, left);
}

void TNetz::sendturnlimit(int player, int tenths) {
  if (!hosting_ && !client_) return;
  tNetMsgEnvelope env;
  initmsg(env);
  env.msg.kind = kInfoPush;
  env.msg.subkind = 5;
  // A seat without a player number in 1..8 is sent as player 0.
  env.msg.bytesA[0] = static_cast<int8_t>(player >= 1 && player <= 8 ? player : 0);
  env.msg.value1 = tenths;
  env.msg.addressing = hosting_ ? toall : tohost;
  send(env, -1);
}

void TNetz::pusheventqueue(int seat, int tenths) {
  // When ten starts are waiting, a further one is dropped silently and the older ones stay.
  if (eventcount_ >= 10) return;
  events_[size_t(eventcount_)] = {seat, tenths};
  ++eventcount_;
}

bool TNetz::popeventqueue(int& seat, int& tenths) {
  if (eventcount_ <= 0) return false;
  seat = events_[0][0];
  tenths = events_[0][1];
  // Moving the rest down keeps the order of arrival; popeventqueue reads the oldest at index 0.
  for (int i = 1; i < eventcount_; ++i) events_[size_t(i - 1)] = events_[size_t(i)];
  --eventcount_;
  return true;
}

// --- the start countdown --------------------------------------------------------------------------

bool TNetz::startcountdown(int kind, int length) {
  // An armed countdown keeps its start and length; the caller must stop it before another can
  // begin.
  if (countdown_.armed) return false;
  countdown_ = {true, kind, now(), length};
  return true;
}

// --- chat bubbles -----------------------------------------------------------------------------------

int32_t& TNetz::bubblestage(int player) {
  sys::checkrange(player, 0, 10, "player number of TNetz.bubblestage");
  return bubblestage_[size_t(player)];
}

void TNetz::addchat(const std::string& text, int player) {
  tNetPeerSlot& s = slot(player);
  int32_t& stage = bubblestage(player);
  // A bubble in stage 1 or 2 goes on with its pop-up, while one in any other stage, such as 3
  // (shown), starts again from 0.
  if (stage != 1 && stage != 2) stage = 0;
  // Copying runs from the top down so that no text is overwritten before it has moved. Index 5
  // only takes what is pushed out, since chatcount stops at 5.
  for (int i = 5; i >= 1; --i) {
    s.chattext[size_t(i)] = s.chattext[size_t(i - 1)];
    s.chatlife[size_t(i)] = s.chatlife[size_t(i - 1)];
  }
  if (s.chatcount < 5) ++s.chatcount;
  // Another player's words: plain characters only, so that the bubble's own line breaks and
  // separators are the only codes it holds.
  s.chattext[0] = korvex::plaincaption(text).substr(0, 64);
  s.chatlife[0] = 100;
}

std::string TNetz::getchattext(int player) {
  const tNetPeerSlot& s = slot(player);
  std::string out;
  for (int i = 0; i < s.chatcount && i < 5; ++i) {
    if (i > 0) out += "\r\x05\r";
    out += s.chattext[size_t(i)];
  }
  return out;
}

void TNetz::agechat(int steps) {
  // A half goes to the even number: 1 step gives 1.5 and so 2, 3 steps give 4.5 and so 4. With 0
  // steps d is 0 and no text is removed below.
  const int32_t d = roundeven(1.5 * steps);
  const uint64_t t = now();
  if (t < chatmark_) chatmark_ = t;  // another clock: start counting from here
  const uint64_t elapsed = t - chatmark_;
  const int32_t e = roundeven(double(elapsed) / 1000.0);
  // The mark moves only once a full second has passed. Moved at every call, the short time between
  // two frames would round to 0 each time and the texts would not age by the clock.
  if (elapsed > 999) chatmark_ = t;
  const int count = slotcount_ < 1 ? 8 : (slotcount_ > 8 ? 8 : slotcount_);
  for (int p = 1; p <= count; ++p) {
    tNetPeerSlot& s = slots_[size_t(p)];
    int i = 0;
    while (i < s.chatcount && i < 6) {
      int32_t& life = s.chatlife[size_t(i)];
      // Time alone takes a life down to 30 and no further: 100 with e = 1 becomes 99, 31 with e =
      // 5 becomes 30, and 30 stays. Only game steps (d) bring it below that and finally remove the
      // text.
      if (life - e > 29)
        life -= e;
      else if (life > 30)
        life = 30;
      life -= d;
      if (d > 0 && life < 0) {
        for (int k = i; k < 5; ++k) {
          s.chattext[size_t(k)] = s.chattext[size_t(k + 1)];
          s.chatlife[size_t(k)] = s.chatlife[size_t(k + 1)];
        }
        --s.chatcount;
        // The next text has moved to index i and has not been aged yet, so i stays where it is.
        continue;
      }
      ++i;
    }
  }
}

int TNetz::countdownseconds() {
  if (!countdown_.armed) return -1;
  // The added second makes the display round up: with a length of 3000 it shows 3 after 1 ms,
  // still 1 after 3000 ms and 0 from 3001 ms on.
  const int64_t left = int64_t(countdown_.start) + countdown_.length + 1000 - int64_t(now());
  return left < 0 ? 0 : int(left / 1000);
}

void TNetz::stepcountdown() {
  if (!countdown_.armed) return;
  const int64_t passed = int64_t(now()) - int64_t(countdown_.start);
  if (!isactinghost()) {
    // A client whose countdown ran out long ago without the start record drops it.
    if (passed >= int64_t(countdown_.length) + 3500) countdown_.armed = false;
    return;
  }
  if (!NetGameInterface::matchesplayercount(*this, NetGameInterface::countseatedslots(*this))) {
    // A player left during the countdown: it is cancelled as by the cancel button.
    countdown_.armed = false;
    sendgamestart(1);
    return;
  }
  // The start comes half a second after the countdown's end, at 3500 ms for a length of 3000.
  if (passed < int64_t(countdown_.length) + 500) return;
  // The silence of the connected clients is counted afresh from the start, so that quiet time
  // while the players gathered does not count against them in the running game.
  for (int p = 1; p <= 8; ++p)
    if (slots_[size_t(p)].state == 1) slots_[size_t(p)].lastmessage = now();
  NetGameInterface::startnetgame(*this);
  countdown_.armed = false;
}

// --- the per-frame step --------------------------------------------------------------------------------

void TNetz::perframe() {
  const int32_t frame = outside().framecounter();
  // The sockets: new connections, records that arrived, connections that ended.
  if (hosting_) pollhost();
  if (client_) pollclient();
  // A search is answered while the players gather, with the game's rule text (none yet, no
  // answer: the searcher would refuse it).
  if (answerer_.isopen())
    answerer_.poll(netdiscovery::identifier(discovery.gameidf),
                   hosting_ && connstate_ == 1 && !netstarted && !discovery.gameidf.empty() && !rulestext.empty(),
                   rulestext, searchstate, [this](const std::string& line) { log(line); });
  // Connections are closed here, after the polling, and not while records are still being read
  // from them.
  reapconns();
  if (hosting_) droppending();
  // Players gathering: the start countdown; the dialog is refreshed.
  if (connstate_ == 1 && frame % 5 == 0) {
    stepcountdown();
    if (frame % 20 == 0) event(2, "");
  }
  // The turn warning of a running game.
  if (timer_.running && timer_.fromoption && !gameover_ && outside().ingame())
    event(26, std::to_string(turnwarning(true)));
  // Counted anew in each frame and before event 25, so that its handler finds the present number.
  connectedcount_ = 0;
  for (int p = 1; p <= 8; ++p)
    if (slots_[size_t(p)].state == 1) ++connectedcount_;
  event(25, "");
  if (timer_.running || outside().continuepressed()) event(27, "");
  // With 0 steps this ages the texts by the clock only; their removal waits for a call with game
  // steps.
  agechat(0);
  stepwaitphase();
  if (connstate_ >= 1 && frame % 3 == 0) keepalive();
  if (startpending && client_) {
    // Cleared before the call, so that a per-frame step run from within the start does not start
    // the game a second time.
    startpending = false;
    NetGameInterface::startnetgame(*this);
  }
}

// --- the one object -------------------------------------------------------------------------------------

TNetz* netz() { return dynamic_cast<TNetz*>(central::netport().get()); }

TNetz& makenetz() {
  // An existing object is returned unchanged, so its session and references to it stay valid. A
  // network object of another type is replaced and destroyed by the assignment below.
  if (TNetz* n = netz()) return *n;
  central::netport() = std::make_unique<TNetz>();
  return *netz();
}

void dropnetz() {
  // A network object of another type is left in place. Ending a TNetz closes its sockets, and
  // pointers obtained from netz() must not be used afterwards.
  if (netz()) central::netport().reset();
}

}  // namespace NetzInterface
