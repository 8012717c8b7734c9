#pragma once
// The record every exchange of a network game (and every command of the lobby's binary
// transport) travels in: tNetMsg, 244 bytes, little-endian, written and read field by field.
// Also the two queues of the network object (moves received, records held back during a
// waiting phase) and the one-line description of a record for diagnostics.
//
//   0 magic1 (int32 12345)   4 kind   5 origin   6 addressing   7 subkind (int8)
//   8 bytesA[0..8] (int8)   17 bytesB[0..8] (int8)   26 padding (2)
//  28 value1 (int32)   32 value2 (int32)
//  36 payload: length byte and up to 184 characters
// 221 tag: length byte and up to 18 characters
// 240 magic2 (int32 54321)
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace NetzInterface {

constexpr size_t msgbytes = 244;
constexpr int32_t msgmagic1 = 12345, msgmagic2 = 54321;
constexpr size_t payloadlength = 184, taglength = 18;

// Kinds of a record.
enum : uint8_t {
  kChat = 0, kJoinReq = 1, kJoinResp = 2, kInput = 3, kStatusReq = 4, kStatusResp = 5, kStatusPush = 6,
  kInfoPush = 7, kSynchronize = 8, kRefresh = 9, kLobby = 10, kEmpty = 11,
};
// How the host routes a record.
enum : uint8_t {
  toall = 0, toallbutsender = 1, tosocket = 2, tosocketdirect = 3, tohost = 4, unaddressed = 5,
};

struct tNetMsg {
  int32_t magic1 = msgmagic1;
  uint8_t kind = kEmpty;
  uint8_t origin = 5;
  uint8_t addressing = unaddressed;
  int8_t subkind = 0;
  std::array<int8_t, 9> bytesA{};
  std::array<int8_t, 9> bytesB{};
  int32_t value1 = 0;
  int32_t value2 = 0;
  std::string payload;  // at most 184 characters on the wire
  std::string tag = "<empty>";
  int32_t magic2 = msgmagic2;

  // Both magic numbers are right.
  bool good() const { return magic1 == msgmagic1 && magic2 == msgmagic2; }
};

// A record as it is copied, handled and queued (two words that stay zero follow it).
struct tNetMsgEnvelope {
  tNetMsg msg;
  int32_t extra[2] = {};
};

// An initialised record: kind 11, origin 5, addressing 5, tag "<empty>", the rest zero.
void initmsg(tNetMsg& rec);
void initmsg(tNetMsgEnvelope& env);
// The network object's initialised record: the tag is "<" + its player's name + ">", cut to
// 18 characters (so a long name loses the ">"), or "<empty>" without a player number 1..8.
void initmsg(tNetMsg& rec, int ownplayer, const std::string& ownname);

// The 244 bytes of a record; texts longer than their field are cut.
std::string encodemsg(const tNetMsg& rec);
// A record from its 244 bytes. False (and `out` untouched) unless there are exactly 244
// bytes, both magic numbers are right and the length bytes fit their fields.
bool decodemsg(const std::string& bytes, tNetMsg& out);
// Whether a decoded game record may be handled: a known kind, player numbers within 0..8
// where a field holds one, a known move code in a move. `why` names the first fault.
bool checkmsg(const tNetMsg& rec, std::string& why);

// The turn-time field (value2) of a state record: the seconds left on the running turn timer,
// rounded half to even, never above 0, so only an overrun shows (as negative seconds); 0
// when no turn timer runs.
int32_t turntimefield(bool running, double secondsleft);

// The one-line description of a record, at most 255 characters.
std::string describemsg(const tNetMsg& rec);

// A queue of records with the socket each came from or goes to (-1 none). The in-queue of
// moves read and not yet taken holds 40 (the reader leaves the rest in the network); the
// out-queue of records held back while the programs wait or a client rejoins a substitute
// holds every record a program sends in that time (`heldcapacity`), as nothing can wait in
// the network for it.
struct tNetMsgQueue {
  static constexpr int capacity = 40;
  static constexpr int heldcapacity = 4096;
  tNetMsgQueue() = default;
  explicit tNetMsgQueue(int32_t most) : limit(most) {}
  int32_t limit = capacity;
  std::vector<tNetMsgEnvelope> items;
  std::vector<int32_t> sockets;
  int32_t count = 0;
};

// Appends at the end; a full queue drops the record, calls `full` (the network object shows
// its message 10 there) and answers false.
bool queuemsg(tNetMsgQueue& q, const tNetMsgEnvelope& env, int32_t socket, const std::function<void()>& full);
// Takes the oldest record into `out` (an initialised record when the queue is empty).
bool takemsg(tNetMsgQueue& q, tNetMsgEnvelope& out);
inline bool queuehasmsg(const tNetMsgQueue& q) { return q.count > 0; }
// How many records of the queue came from (or go to) `socket`.
int queuedfrom(const tNetMsgQueue& q, int32_t socket);
inline void clearqueue(tNetMsgQueue& q) { q.count = 0; }

}  // namespace NetzInterface
