#pragma once
// The network object TNetz: one for the whole run, made when the main form starts. It holds
// the session (hosting, client, own player number, the peer slots), the two record queues,
// the turn timer with its spoken-style warnings, the start countdown, the speech bubbles of
// the players and the deferred turn-timer starts, and runs the per-frame network step.
//
// Without a connection it is idle: no moves arrive, nothing is sent, the timers stay off
// unless the controller starts the turn timer, and the per-frame step only ages the bubbles.
// One program hosts (a listening TCP socket, one connection a client) and relays what its
// clients send; the others are clients with one connection to the host. The sockets are
// non-blocking and polled by the per-frame step (net/netz_conn.cpp, net/netz_handle.cpp).
// What it asks of the program around it (texts, message boxes, events, the frame counter, the
// clock) it asks through its links, central::net() (core/outside_net.h) unless a test or the
// headless run gives it links of its own, so that several objects can live in one process.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/netport.h"
#include "core/netrules.h"
#include "core/outside.h"
#include "net/netdiscovery.h"
#include "net/netmsg.h"

namespace NetzInterface {

// One peer slot (player number 1..8).
struct tNetPeerSlot {
  uint8_t state = 3;  // 0 computer, 1 client, 2 host, 3 free, 4 dropped out, 5 closed
  std::string name;
  std::string address;
  std::array<std::string, 6> chattext;
  std::array<int32_t, 6> chatlife{};
  int32_t chatcount = 0;
  int32_t strength = 0;
  uint8_t ready = 0;
  uint8_t substitute = 0;
  int32_t syncvalue = -1;
  uint64_t lastmessage = 0;
  int32_t socket = -1;      // the host's connection of this client
  std::string checksum;     // the last checksum record of this player (32 characters)
  std::string statetext;    // the state text of its last state record (32 characters)
  uint8_t statebyte = 0;    // the second state byte of its last state record (1: the talon went out)
  // The host's: the player's connection ended in a running game while moves it had sent still
  // waited in the in-queue (their old socket); the computer takes the seat once they are taken.
  int32_t leftsocket = -1;
};

// The limits of the connections, in ms (tests shorten them).
struct TNetLimits {
  int32_t keepalive = 5000;    // a client quiet this long sends a refresh
  int32_t silence = 30000;     // the host closes a client of a running game silent this long
  int32_t sendtimeout = 5000;  // a record not written within this closes its connection
  // A socket without a seat must ask to join within this (a program asks at once): shorter
  // than a client's keep-alive, so that idle connections cannot be kept up by renewing them.
  int32_t joinwait = 3000;
  int32_t stall = 10000;       // a record begun must be complete within this
  int32_t seatless = 8;        // at most this many sockets without a seat (a new one closes the oldest)
  int32_t refused = 32;        // a connection that sent more records that were refused is closed
  // What one connection may have waiting in the in-queue; while it has this many the host
  // reads nothing more from it (its records wait in the network, nothing is lost), so that
  // one sender cannot fill the queue the others' moves need.
  int32_t queueshare = 8;
  int32_t rejoinwait = 3000;   // a client that lost the host waits this long, then reconnects
  int32_t hostwait = 12000;    // the substitute host waits this long for the others to rejoin
};

// The time from `mark` to `t` in ms; 0 when `mark` is the later one (a time stamp taken after
// `t` was read), never a wrapped-around difference.
inline uint64_t since(uint64_t t, uint64_t mark) { return t > mark ? t - mark : 0; }

// One connection: the host has one a client, a client one to the host.
struct TNetConn {
  int fd = -1;
  int player = 0;           // the slot it holds; 0 before its join is accepted
  std::string buffer;       // the bytes of the record begun
  uint64_t opened = 0;      // when it was accepted
  uint64_t partsince = 0;   // when the record begun started to arrive
  bool broken = false;      // to be closed by the next step (its disconnect follows)
  int32_t refused = 0;      // records of it that were refused
  bool talonreported = false;  // a forged talon of it was reported (once)
};

class TNetz : public central::TNetPort {
 public:
  TNetz();
  ~TNetz() override;
  TNetz(const TNetz&) = delete;
  TNetz& operator=(const TNetz&) = delete;

  // What the object asks of the program: `links` (not owned) instead of central::net().
  void setlinks(central::INet* links) { links_ = links; }
  central::INet& outside() const;

  // --- settings of the connection ---------------------------------------------------------
  TNetLimits limits;
  int port = 1234;              // the game port the host listens on and clients connect to
  std::string bindaddress;      // the host's listening address ("" every interface)
  std::string gameidf;          // the game identifier a join request must carry
  std::string rulestext;        // the rule text sent in the game information
  int32_t language = 1;         // the text tables' language column sent with a join request
  int32_t ownvoice = 0;         // the own voice sent in the player information
  bool relayserver = false;     // an internet game over a relay server (set by the lobby code)
  int32_t sessiona = 0, sessionb = 0;  // the lobby's session values of a relay-server game
  std::string relayhost;        // the relay server of such a game and its game port
  int relayport = 0;
  int32_t relayvariant = 0;     // the lobby server's variant digit (3 and 7: without host pace)
  // A relay game whose server sets the pace: the refresh records carry the pace values.
  bool hostpace() const { return relayserver && relayvariant != 3 && relayvariant != 7; }
  // The UDP ports of the search for offered games and where a search sends its query. The
  // host's listener opens with its server on `discovery.hostport` at the bind address,
  // answers while the players gather and closes when the game starts.
  netdiscovery::TSettings discovery;
  // What the searches keep for the rest of the run: the UDP side failed (searches scan over
  // TCP from then on; the host's listener breaking counts too), the subnet lists built.
  netdiscovery::TSearchState searchstate;

  // --- the rules of the network game (net/netrules.cpp, net/netsetup.cpp) ------------------
  // The chosen value index of option rows 1..9 (index 0 unused; 0: the row has none).
  std::array<int32_t, 10> rows{};
  // The rule text read into its record (the host's own, or the last one it sent).
  central::tUniRegelStruktur rules;
  // The game's name (at most 32 characters).
  std::string gamename;
  // The game's own rule text beside the rows, as the host sent it (Doppelkopf's rules).
  std::string gamerules;
  // The game has started: the rows and the game's own rules stay as they are.
  bool rulesfixed = false;
  // The kick notice came (it is answered once).
  bool banned = false;

  // --- starting and stopping ----------------------------------------------------------------
  // Hosts a game as player `own` on `port`. False when the server cannot listen.
  bool starthost(int own, bool keepqueue);
  // The port the server listens on (0 when not hosting).
  int boundport() const { return boundport_; }
  // The UDP port the host answers searches on (0 when its listener is closed).
  int discoveryport() const { return answerer_.boundport(); }
  // Connects to a host (port 0: the setting; host "" "localhost"). False when already a
  // client or the connection cannot even start; a failure later comes as message 101.
  bool connectclient(int port, const std::string& host, bool keepqueue);
  void closeclient();
  void closeserver();
  void resetpeers();
  // A socket connected to the host (a client).
  bool connected() const { return connected_ != 0; }
  // The next client disconnect shows no message.
  bool quietclose = false;

  // --- sending ----------------------------------------------------------------------------------
  // Sends a record by its addressing (the host's fan-out); false when nothing went out.
  bool send(tNetMsgEnvelope& env, int socket);
  bool sendgameinfo();
  bool sendplayerinfo(bool toone, int target);
  bool sendhostinfo(int socket);
  bool sendjoinrequest(int number, bool rejoin);
  bool kickplayer(int n);
  bool senddisconnect(int n);
  bool sendrefresh();
  bool sendblockmsg();
  bool sendstack(int n, const std::string& text);
  bool sendgamestart(int value);
  // A chat line; a text beginning with "/" is never sent (false).
  bool sendchat(const std::string& text);
  // Sends every record of a queue in order and empties it.
  void flushqueue(tNetMsgQueue& q);
  // The chat lines received for the chat list (name: text), oldest first, at most 100.
  const std::vector<std::string>& chatlines() const { return chatlines_; }
  void addchatline(const std::string& line);
  // How many chat lines have come in all (the list keeps only the last 100).
  uint64_t chatlinesadded() const { return chatlinesadded_; }
  // The own ready flag sent in the player information; the state barrier passed.
  bool ownready = false;
  int32_t synccomplete = 0;

  // --- the start-of-game barrier (net/netsync.cpp) ------------------------------------------
  // The own sync state (1: ready for the next game); the barrier runs; the own state text.
  int32_t ownsync = 0;
  bool intransfer = false;
  std::string statetext;
  // The acting host's talon of this game arrived and was taken.
  bool talontaken = false;
  // A talon or state record was refused as forged during this barrier.
  int32_t refusedtalons = 0;
  // One pass of the barrier's wait: the network step without the rules (the window runs a
  // frame of its own; empty: the per-frame step, then a short sleep).
  std::function<void()> pump;
  // The lobby this game came from, asked to leave (kind 1 close, 2 one step back, 3 close as
  // the game starts); empty without a lobby.
  std::function<void(int)> leavelobby;
  // The host's game-start notice came: the per-frame step starts the game when it is done.
  bool startpending = false;
  // The network game has started (cleared when it cannot go on).
  bool netstarted = false;
  // The lines of the network log, newest last (at most 200), and how many were logged in all
  // (the lines since an earlier count are the last ones).
  const std::vector<std::string>& logged() const { return logged_; }
  uint64_t loggedcount() const { return loggedcount_; }

  // --- receiving ------------------------------------------------------------------------------
  // Handles one received record that passed the checks (socket: where it came from).
  void handlemsg(tNetMsgEnvelope& env, int socket);
  // Takes bytes that arrived on the connection of socket `fd`: whole records are checked and
  // handled, a damaged one breaks the connection. Used by the per-frame step (and the stream
  // fuzz target).
  void takebytes(int fd, const char* data, size_t size);
  // Takes a connected socket: the host as a new connection (greeted, seatless until its join
  // request is accepted; false, the socket not taken, when too many are seatless); a program
  // that neither hosts nor is a client as its connection to a host, connected.
  bool adoptconnection(int fd);
  // The slot for a join request: the wanted number when free, or when dropped and the request
  // is a rejoin under the slot's old name; without the rejoin flag the first free slot; else
  // 0. The chosen slot becomes a connected client's.
  int assignslot(int wanted, bool rejoin, const std::string& name);

  // --- queries --------------------------------------------------------------------------------
  bool isinternetrelay() const { return relayserver; }
  int hostplayer() const;
  bool isnetseat(int seat);
  bool allhumansready() const;
  int countfreeseats() const;
  std::string stripnametag(const std::string& text) const;
  // The private-game check box of the internet dialog (not in this build: false).
  bool netoptionflag() const { return false; }
  // Moves the substitute mark to the first connected client when none holds it.
  bool electsubstitute();

  // --- the substitute host and its waiting phases (net/netz_substitute.cpp) ----------------
  // Starts waiting phase `kind` (1 the new host waits for the others, 2 a client waits before
  // it reconnects) for `length` ms: the out-queue is emptied and every sync value unknown.
  // False while a phase runs.
  bool startwaitphase(int kind, int length);
  // The kind of the running phase, 0 none.
  int waitphase() const { return wait_.active ? wait_.kind : 0; }
  // Ends a phase: a client reconnects to the substitute; the new host lets the computer play
  // the seats still empty and sends what it held back. Always false (the new active flag).
  bool endwaitphase(int kind);
  // The new host of a running game has everyone back but the old host.
  bool allrejoined();
  // Every connected client's slot dropped, its mark gone.
  void dropallclients();
  // The connected client that holds the substitute mark: its number (0 none), its address as
  // the host saw it ("" none).
  int substitutenumber() const;
  std::string substituteaddress() const;
  // The connections of the host (tests read them).
  const std::vector<TNetConn>& connections() const { return conns_; }

  // --- the status panel -----------------------------------------------------------------------
  // Rebuilds the status panel; the text is not kept.
  void log(const std::string& text);
  void buildstatuspanel();
  const std::string& statuspanel() const { return statuspanel_; }
  void setdiagnostics(const std::string& line);
  const std::string& overlay() const { return overlay_; }
  // The join dialog's status label (network messages 2, 4, 101, 102, 103 go there).
  const std::string& statuslabel() const { return statuslabel_; }
  // A connecting notice was shown: message 102 may show again.
  void showconnecting() { labelmarked_ = false; }

  // --- the session ---------------------------------------------------------------------------
  bool hosting() const { return hosting_; }
  bool client() const { return client_; }
  int connstate() const { return connstate_; }
  // Nothing to poll: no connection hosted or joined, no search answered, no players
  // gathering, no turn timer and no event waiting (the program's object between games).
  bool idle() const {
    return !hosting_ && !client_ && !answerer_.isopen() && connstate_ == 0 && !timer_.running && eventcount_ == 0;
  }
  bool ended() override { return endedflag_; }
  bool isactinghost() override;
  bool iswaitphase() override { return wait_.active && (hosting_ || client_) && !endedflag_; }
  bool isseatdropped(int seat, bool notseat1, bool silentonly) override;
  bool isseattakenover(int seat) override;
  bool anynetplayer() override;
  int ownplayer() override { return ownnumber_; }
  central::TNetSlot playerslot(int player) override;
  // The start of a game and the seats of the network players (NetGameInterface).
  void sendstate(bool ready) override;
  int playertoseat(int player) override;
  int seattoplayer(int seat) override;
  int32_t rulevalue(int row) override { return row >= 1 && row <= 9 ? rules.rules[size_t(row)] : 0; }
  void setownplayer(int number, const std::string& name);
  const std::string& ownname() const { return ownname_; }
  // Peer slot 1..8 (throws sys::RangeError otherwise).
  tNetPeerSlot& slot(int player);
  int slotcount() const { return slotcount_; }
  // Every slot free, the slot count 8.
  void resetslots();
  // The end-of-game flag: a game of the match has ended and the next has not started.
  bool gameover() const { return gameover_; }
  void setgameover(bool on) { gameover_ = on; }
  // An internet game (lobby or relay server), set by the lobby code.
  bool internet = false;

  // --- records and queues ------------------------------------------------------------------
  // A record started with the own tag.
  void initmsg(tNetMsg& rec) const;
  void initmsg(tNetMsgEnvelope& env) const;
  // Appends to a queue; a full queue shows network message 10 and drops the record.
  bool queuemsg(tNetMsgQueue& q, const tNetMsgEnvelope& env, int32_t socket);
  // The oldest record of a queue (an initialised own record when it is empty).
  bool takemsg(tNetMsgQueue& q, tNetMsgEnvelope& out) const;
  tNetMsgQueue& inqueue() { return in_; }
  tNetMsgQueue& outqueue() { return out_; }
  void clearinput() { clearqueue(in_); }

  // --- what the controller asks -------------------------------------------------------------
  bool hasinput() override { return queuehasmsg(in_); }
  // The oldest received move, its player number mapped to its seat. False when none.
  bool popinput(central::TNetMove& out) override;
  // Without a connection nothing is sent.
  void sendmove(int type, int res_i, int res_ii, const typen::THand* hand) override;
  // The host's rules took the move of player `player`: it goes to everyone but that player.
  void relaymove(int player, int type, int res_i, int res_ii, const typen::THand* hand) override;
  // The moves of the running game (net/netz_movelog.cpp). Every program notes the moves its
  // rules take in the same order, so a move's number in the game is the same everywhere; the
  // record of a move carries it, and a record whose move was taken already is passed over.
  // After a lost host the programs send what the old host may have swallowed: a client its
  // own moves when the substitute takes it back, the substitute every move at its phase's end.
  void notemove(int player, int type, int res_i, int res_ii, const typen::THand* hand) override;
  // A new game: its moves count from 0.
  void newgamemoves();
  int gamemovecount() const { return movecount_; }
  bool texttohand(const std::string& text, typen::THand& out) override;
  void sortturnhand() override;
  int turncounter() override { return turncounter_; }
  int chatdialog() override { return 0; }
  void openchatinput() override {}
  void setownstate(int state) override { ownstate_ = state; }
  void sendstatus(int flag) override;
  bool autocontinue() override { return autocontinue_; }
  void setautocontinue(bool on) override { autocontinue_ = on; }
  // The program's result message panel (none headless).
  int messagedialog() override { return outside().messagedialog(); }
  int messagetext() override { return outside().messagetext(); }

  // --- network messages ----------------------------------------------------------------------
  // Shows network message `code` in a box titled with the network game's title.
  void showerror(int code);

  // --- the turn timer -------------------------------------------------------------------------
  bool turntimerrunning() override { return timer_.running; }
  // The running timer times this program's own turn (started from the option here, not from
  // another program's turn-time record).
  bool ownturntimed() const { return timer_.running && timer_.fromoption; }
  void stopturntimer() override { timer_.running = false; }
  bool turnintime() override;
  void renewturntime() override { timer_.start = now(); }
  int32_t actionallowance() override { return actionallowance_; }
  void setactionallowance(int32_t value) override { actionallowance_ = value; }
  // Starts the turn timer of the seat on turn: `length` ms, or (0 or less) the length of the
  // time-limit option. Nothing outside a network game, without that option, while one runs,
  // or at the end of a game with seat 1 on turn.
  void startturntimer(int length);
  void startturntimer(bool flag) override { (void)flag, startturntimer(0); }
  // The share of the turn time left, 0..1; 0 when no timer runs.
  double turntimeleft();
  // The warning mark crossed now: 60, 57, 20, 17, 10, the seconds 9..0 and the marks 5, 3, 2,
  // 1, 0, then 100 once the time is over; -1 for none. `active` walks the warning stages.
  int turnwarning(bool active);
  int turnwarning() override { return turnwarning(false); }
  // The seconds the state record reports: 0 while time is left, minus the overrun.
  int32_t turntimefield();
  // Sends the turn time of a player to the others (nothing without a connection).
  void sendturnlimit(int player, int tenths);
  // Deferred turn-timer starts (seat, tenths), at most 10.
  void pusheventqueue(int seat, int tenths);
  bool popeventqueue(int& seat, int& tenths);
  bool haseventqueue() const { return eventcount_ > 0; }
  void cleareventqueue() { eventcount_ = 0; }

  // --- the start countdown --------------------------------------------------------------------
  bool startcountdown(int kind, int length);
  void stopcountdown() { countdown_.armed = false; }
  bool countdownarmed() const { return countdown_.armed; }
  // The whole seconds the armed countdown still shows (0 once it ran out), -1 without one.
  int countdownseconds();
  // The length of the countdown the start button arms: 5000 ms in an internet game, else 3000.
  int countdownlength() const { return internet || relayserver ? 5000 : 3000; }

  // --- chat bubbles ---------------------------------------------------------------------------
  // A player's new bubble text (cleaned of codes, cut to 64 characters); the sixth pushes
  // out the oldest.
  void addchat(const std::string& text, int player);
  // The bubble texts of a player, newest first, joined by CR, character 5, CR.
  std::string getchattext(int player);
  // Ages the bubble texts by the time passed and `steps` game steps.
  void agechat(int steps) override;
  // The pop-up stage of a player's bubble (0 new, 2 popping up, 3 shown); 0..10.
  int32_t& bubblestage(int player);
  // The same for the table view (outside 0..10: null).
  std::string chattext(int player) override { return player >= 1 && player <= 8 ? getchattext(player) : std::string(); }
  int32_t* bubblestageof(int player) override { return player >= 0 && player <= 10 ? &bubblestage_[size_t(player)] : nullptr; }

  // --- the per-frame step ---------------------------------------------------------------------
  void perframe();

  // The network game's end flag set by the end-of-game event.
  void setended(bool on) { endedflag_ = on; }

 private:
  uint64_t now() const;
  // The title of the network boxes ("f_internetspiel" in an internet game).
  std::string title() const { return outside().text(internet ? "f_internetspiel" : "f_netzwerkspiel"); }
  void event(int code, const std::string& text);
  // The armed countdown while players gather: the acting host cancels it when the seats no
  // longer match and starts the game once it ran out; a client drops it long after.
  void stepcountdown();
  // Connections (net/netz_conn.cpp).
  void pollhost();
  void pollclient();
  void readconn(TNetConn& c);
  // How many more records may be read from a connection (0: it has as much waiting in the
  // in-queue as it may, nothing is read until the rules take some).
  int queueroom(const TNetConn& c) const;
  // A record of a connection refused: counted, reported once in a while, the connection
  // closed past the limit.
  void refuse(TNetConn& c, const tNetMsg& m, const std::string& why);
  bool writeto(TNetConn& c, const tNetMsg& m);
  TNetConn* connof(int fd);
  void reapconns();
  void hostclientdisconnect(int fd);
  // The seat of a player whose connection ended in a running game goes to the computer (and the
  // others are told), and the substitute mark moves on.
  void hostdropplayer(int n);
  // The players gone with moves still queued: dropped once those are taken, or once the game
  // is over (what is left of them is then stale and thrown away).
  void droppending();
  void clientdisconnect();
  void onclienterror(int err);
  // The host is lost in a local-network game: elect, then wait and reconnect or host.
  void losthost();
  void stepwaitphase();
  void keepalive();
  // Checks (net/netz_handle.cpp).
  bool admitfromclient(TNetConn& c, tNetMsg& m, std::string& why);
  bool admitfromhost(const tNetMsg& m, std::string& why) const;
  void admitfromrelay(const tNetMsg& m, std::string& why) const;
  void hostjoin(const tNetMsg& m, TNetConn& c);
  void clientreply(const tNetMsg& m);
  void localeffect(tNetMsgEnvelope& env, int socket);
  void notice(const std::string& bytes);
  bool sendrecord(tNetMsg& m, int socket);
  void takerecord(TNetConn& c, const std::string& bytes);
  tNetMsg newrecord(uint8_t kind, int8_t subkind, uint8_t origin, uint8_t addressing) const;
  // Move records (net/netz_movelog.cpp).
  struct NotedMove {
    int32_t index = 0;  // the move's number in the game (a selection: that of the move it precedes)
    int32_t player = 0;
    int32_t type = 0, res_i = 0, res_ii = 0;  // a card as it goes over the wire
    std::string hand;   // a selection's card set as hand text
  };
  // A move's record; moverecord takes a card as a hand place here, wirerecord as it goes
  // over the wire already.
  tNetMsgEnvelope moverecord(int sender, int type, int res_i, int res_ii, const std::string& hand);
  tNetMsgEnvelope wirerecord(int sender, int type, int res_i, int res_ii, const std::string& hand);
  void resendmoves(bool ashost);

  central::INet* links_ = nullptr;
  int listener_ = -1, boundport_ = 0;
  netdiscovery::TAnswerer answerer_;  // the host's UDP listener for searches
  std::vector<TNetConn> conns_;  // the host's connections, or the client's one
  int32_t connected_ = 0;
  std::vector<std::string> chatlines_;
  uint64_t chatlinesadded_ = 0;
  std::vector<std::string> logged_;
  uint64_t loggedcount_ = 0;
  std::string statuspanel_, statusline_ = "x", overlay_, statuslabel_;
  bool labelmarked_ = false;
  bool joinpending_ = false;  // a join request went out and its reply has not come

  // The actions the rules may still take while the turn timer runs (3 when made).
  int32_t actionallowance_ = 3;
  struct Timer {
    bool running = false;
    bool fromoption = false;
    int32_t stage = 0;
    uint64_t start = 0;
    int32_t length = 0;
  } timer_;
  struct WaitPhase {
    bool active = false;
    int32_t kind = 0;
    uint64_t start = 0;
    int32_t length = 0;
    uint32_t awaited = 0;  // bit p: player p was connected when the host was lost
  } wait_;
  struct Countdown {
    bool armed = false;
    int32_t kind = 0;
    uint64_t start = 0;
    int32_t length = 0;
  } countdown_;

  bool hosting_ = false, client_ = false, endedflag_ = false, gameover_ = false, autocontinue_ = false;
  int32_t connstate_ = 0;
  int32_t ownnumber_ = 0, ownstate_ = 0, turncounter_ = 0;
  std::string ownname_;
  int32_t slotcount_ = 0, connectedcount_ = 0;
  std::array<tNetPeerSlot, 9> slots_{};
  tNetMsgQueue in_, out_{tNetMsgQueue::heldcapacity};
  uint64_t chatmark_ = 0;
  std::array<std::array<int32_t, 2>, 10> events_{};
  int32_t eventcount_ = 0;
  std::array<int32_t, 11> bubblestage_{};
  std::vector<NotedMove> gamemoves_;
  int32_t movecount_ = 0;
  int32_t stamp_ = 0;  // the number + 1 of the move just noted, for its record; 0 none
};

// The number + 1 in its game of the move a move record carries; 0 when it carries none.
int32_t movestamp(const tNetMsg& m);

// The one network object of the run: the core's installed network object when it is one
// (null until the main form makes it).
TNetz* netz();
// Makes the network object and installs it as the core's network object; again, it leaves
// the one there. `dropnetz` ends it.
TNetz& makenetz();
void dropnetz();

}  // namespace NetzInterface
