#pragma once
// The network object TNetz: one for the whole run, made when the main form starts. It holds
// the session (hosting, client, own player number, the peer slots), the two record queues,
// the turn timer with its spoken-style warnings, the start countdown, the speech bubbles of
// the players and the deferred turn-timer starts, and runs the per-frame network step.
//
// Without a connection it is idle: no moves arrive, nothing is sent, the timers stay off
// unless the controller starts the turn timer, and the per-frame step only ages the bubbles.
// Connecting, hosting and the handling of received records are added by the connection code.
// What it asks of the program around it (texts, message boxes, events, the frame counter, the
// clock) it asks through central::net() (core/outside_net.h).
#include <array>
#include <cstdint>
#include <string>

#include "core/netport.h"
#include "core/outside.h"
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
};

class TNetz : public central::TNetPort {
 public:
  TNetz();

  // --- the session ---------------------------------------------------------------------------
  bool hosting() const { return hosting_; }
  bool client() const { return client_; }
  int connstate() const { return connstate_; }
  bool ended() override { return endedflag_; }
  bool isactinghost() override { return hosting_; }
  bool iswaitphase() override { return false; }
  bool isseatdropped(int seat, bool notseat1, bool silentonly) override;
  bool isseattakenover(int seat) override;
  bool anynetplayer() override;
  int ownplayer() override { return ownnumber_; }
  central::TNetSlot playerslot(int player) override;
  // The start of a game and the seats of the network players (NetGameInterface).
  void sendstate(bool ready) override;
  int playertoseat(int player) override;
  int seattoplayer(int seat) override;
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
  // The actions the rules may still take while the turn timer runs (3 when made).
  int32_t actionallowance = 3;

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
  bool texttohand(const std::string& text, typen::THand& out) override;
  void sortturnhand() override;
  int turncounter() override { return turncounter_; }
  int chatdialog() override { return 0; }
  void openchatinput() override {}
  void setownstate(int state) override { ownstate_ = state; }
  void sendstatus(int flag) override;
  bool autocontinue() override { return autocontinue_; }
  void setautocontinue(bool on) override { autocontinue_ = on; }

  // --- network messages ----------------------------------------------------------------------
  // Shows network message `code` in a box titled with the network game's title.
  void showerror(int code);

  // --- the turn timer -------------------------------------------------------------------------
  bool turntimerrunning() override { return timer_.running; }
  void stopturntimer() override { timer_.running = false; }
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

  // --- chat bubbles ---------------------------------------------------------------------------
  // A player's new bubble text (cut to 64 characters); the sixth pushes out the oldest.
  void addchat(const std::string& text, int player);
  // The bubble texts of a player, newest first, joined by CR, character 5, CR.
  std::string getchattext(int player);
  // Ages the bubble texts by the time passed and `steps` game steps.
  void agechat(int steps);
  // The pop-up stage of a player's bubble (0 new, 2 popping up, 3 shown); 0..10.
  int32_t& bubblestage(int player);

  // --- the per-frame step ---------------------------------------------------------------------
  void perframe();

  // The network game's end flag set by the end-of-game event.
  void setended(bool on) { endedflag_ = on; }

 private:
  uint64_t now() const;
  void event(int code, const std::string& text);

  struct Timer {
    bool running = false;
    bool fromoption = false;
    int32_t stage = 0;
    uint64_t start = 0;
    int32_t length = 0;
  } timer_;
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
  tNetMsgQueue in_, out_;
  uint64_t chatmark_ = 0;
  std::array<std::array<int32_t, 2>, 10> events_{};
  int32_t eventcount_ = 0;
  std::array<int32_t, 11> bubblestage_{};
};

// The one network object of the run: the core's installed network object when it is one
// (null until the main form makes it).
TNetz* netz();
// Makes the network object and installs it as the core's network object; again, it leaves
// the one there. `dropnetz` ends it.
TNetz& makenetz();
void dropnetz();

}  // namespace NetzInterface
