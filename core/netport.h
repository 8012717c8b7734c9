#pragma once
// What the game core uses of network play: the network object's move queue, sending moves,
// the turn timer and the seats of a network game. The network unit derives its network
// object from TNetPort and installs it while a network game is set up; with none installed
// the core plays offline and never calls it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/typen.h"

namespace central {

// One move as it arrived from another program.
struct TNetMove {
  int32_t subkind = 0;   // the message's sub-kind; netcodetoaction gives the move type
  int32_t res_i = 0;
  int32_t res_ii = 0;
  std::string handtext;  // the card set of a type 1 move
  // Who it comes from: the local seat the sending program plays, and whether the host
  // relayed it (the host forwards the moves of the other programs and plays the computer
  // seats and the seats of dropped players).
  int32_t senderseat = 0;
  bool fromhost = false;
};

// A player slot of the network game as the rules may read it.
struct TNetSlot {
  uint8_t state = 3;  // 0 computer, 1 client, 2 host, 3 free, 4 dropped out, 5 closed
  std::string name;
};

class TNetPort {
 public:
  virtual ~TNetPort() = default;

  // --- the session -----------------------------------------------------------------------
  // This program acts as host (in a relay-server game the client with the lowest slot).
  virtual bool isactinghost() = 0;
  // A waiting phase is on.
  virtual bool iswaitphase() = 0;
  // The network player of the seat has dropped out.
  virtual bool isseatdropped(int seat, bool notseat1, bool silentonly) = 0;

  // --- moves -------------------------------------------------------------------------------
  virtual bool hasinput() = 0;
  // Takes the oldest message of the input queue; false when there is none.
  virtual bool popinput(TNetMove& out) = 0;
  // Sends a move to the other programs (the host to all, a client to the host); a type 1
  // move carries the card set as hand text.
  virtual void sendmove(int type, int res_i, int res_ii, const typen::THand* hand) = 0;
  // The host passes on a move of another program's seat (that of player `player`) once its
  // own rules have taken it, so that a move they refuse reaches nobody else.
  virtual void relaymove(int player, int type, int res_i, int res_ii, const typen::THand* hand) {
    (void)player, (void)type, (void)res_i, (void)res_ii, (void)hand;
  }
  // The rules took a move of player `player`'s seat (a selection is noted too, without counting
  // as a move); the move's record, when one goes out, carries its number in the game.
  virtual void notemove(int player, int type, int res_i, int res_ii, const typen::THand* hand) {
    (void)player, (void)type, (void)res_i, (void)res_ii, (void)hand;
  }
  // Decodes a hand text (three-digit count, two characters a card); false when it is not one.
  virtual bool texttohand(const std::string& text, typen::THand& out) = 0;
  // Sorts the hand of the seat on turn by card value.
  virtual void sortturnhand() = 0;

  // --- the turn timer ------------------------------------------------------------------------
  virtual bool turntimerrunning() = 0;
  virtual void stopturntimer() = 0;
  virtual void startturntimer(bool flag) = 0;
  // The warning mark crossed in this frame: 100 when the time is up, -1 otherwise.
  virtual int turnwarning() = 0;
  // Turns counted by the network object (the Skat skat question reads it).
  virtual int turncounter() = 0;
  // A game whose seat acts several times a turn keeps the turn alive: the timer runs and its
  // time is not over yet; its time counted anew from now; and the actions that may still
  // renew it (the network object starts with 3).
  virtual bool turnintime() { return false; }
  virtual void renewturntime() {}
  virtual int32_t actionallowance() { return 0; }
  virtual void setactionallowance(int32_t value) { (void)value; }

  // --- chat --------------------------------------------------------------------------------
  // The chat dialog (0 none) and opening its input.
  virtual int chatdialog() = 0;
  virtual void openchatinput() = 0;
  // The words of network player 1..8 for the bubble over its seat ("" none): its texts newest
  // first, joined by CR, character 5, CR.
  virtual std::string chattext(int player) {
    (void)player;
    return {};
  }
  // The pop-up stage of that player's bubble (0 new words, 2 popping up, 3 shown); null when
  // the port keeps none.
  virtual int32_t* bubblestageof(int player) {
    (void)player;
    return nullptr;
  }
  // Ages the bubble texts by the time passed and `steps` game steps.
  virtual void agechat(int steps) { (void)steps; }

  // --- the end of a game -----------------------------------------------------------------
  // The own state byte (3 after the end of a game) and sending it in a STATUS record.
  virtual void setownstate(int state) { (void)state; }
  virtual void sendstatus(int flag) { (void)flag; }
  // The match of the network game is over.
  virtual void setmatchover(bool over) { (void)over; }
  // The result message is passed at once (seat 1 taken over, or the network game ended).
  virtual bool autocontinue() { return false; }
  virtual void setautocontinue(bool on) { (void)on; }
  // The network game has ended while a game screen was shown.
  virtual bool ended() { return false; }
  // The computer plays the seat of a network player who dropped out.
  virtual bool isseattakenover(int seat) { return isseatdropped(seat, false, false); }
  // A seat is still held by a connected network player.
  virtual bool anynetplayer() { return false; }
  // The network message dialog and its text element (element 3 is its button); 0 none.
  virtual int messagedialog() { return 0; }
  virtual int messagetext() { return 0; }
  // This program's player number 1..8 in the network game (0 before it has one).
  virtual int ownplayer() { return 0; }
  // Player slot 1..8 (a free slot without a session).
  virtual TNetSlot playerslot(int player) {
    (void)player;
    return {};
  }

  // --- the start of a game -----------------------------------------------------------------
  // The rules have set up a new game (ready: this program is ready for it). In a network game
  // the network object hands the game state over to the other programs; outside one it builds
  // the running game's deck (builddeck), as the core does without a network object.
  virtual void sendstate(bool ready);
  // The value chosen in option row 1..9 of the network game's rules (0 without one); the
  // rules of a game read the rows their option block does not hold.
  virtual int32_t rulevalue(int row) {
    (void)row;
    return 0;
  }
  // A network player number 1..8 to the local seat, and back; the same number offline.
  virtual int playertoseat(int player) { return player; }
  virtual int seattoplayer(int seat) { return seat; }
};

// The installed network object (none offline).
// The network object is the world's netport() (core/world.h).

// A network game runs: the main window says so and a network object is installed.
bool isnetgame();
// A network game runs or has just ended.
bool isnetgameorended();
// The seat lies within 1..players and, in a network game, its player has not dropped out.
bool isseatactive(int seat);
// The rules report that a new game is set up and its deal may begin (newmatch: the game
// starts a match): the installed network object takes it (TNetPort::sendstate), and without
// one the running game's deck is built here.
void dealready(bool newmatch);
// The dealer of a new game, who is also the seat on turn: a random seat of 1..seats when the
// game starts a match, else the seat after the last dealer (the game's passturn moves the
// seat on turn on by one).
void firstdealer(bool newmatch, int seats, const std::function<void()>& passturn);
// The running game's deck onto the talon with its record's deck builder. A game without one
// is reported and leaves the talon as it is.
void builddeck();
// The local seat of a network player number, and back, as the installed network object maps
// them; the same number without one.
int playertoseat(int player);
int seattoplayer(int seat);
// The move type of a message's sub-kind: 0 gives 7, k gives k - 1 for 1..7, anything else -1.
int netcodetoaction(int code);

}  // namespace central

// The objects declared above live in the world.
#include "core/world.h"
