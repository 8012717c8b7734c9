#pragma once
// The lobby's record transport for relay servers (lobby type 3): a lobby URL becomes one
// command record (kind 10), sent over a short TCP connection to the relay's lobby port + 1;
// the relay's line records up to its closing "END" record are joined into the same text an
// HTTP lobby reply has ("<check id>|line#line#..."), so the lobby cannot tell the two apart.
#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "net/netmsg.h"

namespace NetzInterface {

// The characters of `text` before the first `separator`; they and the separator are removed
// from `text` (the whole text, leaving it empty, when there is no separator).
std::string splitnext(char separator, std::string& text);
// The value of the first of the query pairs ("name=value") whose name equals `name` ignoring
// case; empty when none.
std::string findparam(const std::string& name, const std::vector<std::string>& pairs);
// The command code of an action word, compared ignoring case: "GET_SERVERLIST" 1 ..
// "GET_STATE2" 12, anything else 0.
int8_t commandcode(const std::string& action);
// The check id a relay server closes its answer to a command code with (the lobby's table:
// IPREFRESH, REBOOT, ADDSERVER and unknown commands are not checked, 0).
int32_t commandcheckid(int8_t code);

// A lobby URL as a command record. With `hostonly` the payload is the part before the first
// "?" (the relay's host); otherwise it is the "param1" value, then "!" and `extra` when
// `extra` is not empty. bytesA[3] is the "local" value when that is one digit. False (and
// `out` initialised) when the query has more than six pairs.
bool querytomsg(const std::string& url, bool hostonly, const std::string& extra, tNetMsg& out);

// The line records of a relay server's answer, collected up to the closing "END" record.
class TLineReply {
 public:
  static constexpr int maxlines = 101;
  // Takes one good record: a line (beyond the first 101 dropped) or the closing record.
  void take(const tNetMsg& rec);
  // Takes bytes of the answer stream: whole records are taken, the rest waits in `pending`.
  // False when a record is damaged (the stream cannot be trusted after it).
  bool takebytes(std::string& pending, const char* data, size_t size);
  bool ended() const { return ended_; }
  int32_t checkid() const { return checkid_; }
  int count() const { return static_cast<int>(lines_.size()); }
  // The check id in decimal, "|", then the lines joined by "#".
  std::string replytext() const;

 private:
  std::vector<std::string> lines_;
  int32_t checkid_ = 0;
  bool ended_ = false;
};

// One exchange with a relay server: connect, send one record, collect the answer. Runs on a
// lobby request thread and blocks it, never longer than the time-out.
class TSimpleCS {
 public:
  // True when the reply arrived complete (its "END" record) within `timeoutms` and nothing
  // failed; `cancel`, when given and set, ends the exchange early as failed.
  bool request(const tNetMsg& rec, const std::string& host, int timeoutms, int port,
               const std::atomic<bool>* cancel = nullptr);
  // The joined reply text (empty until an exchange succeeded).
  const std::string& replytext() const { return reply_; }
  bool done() const { return done_; }
  bool failed() const { return failed_; }
  const std::string& error() const { return error_; }

 private:
  bool exchange(int fd, const std::string& bytes, uint64_t deadline, const std::atomic<bool>* cancel);

  TLineReply lines_;
  std::string reply_, error_;
  bool done_ = false, failed_ = false;
};

// The record transport of one lobby channel.
class TPseudoNMHttp {
 public:
  int32_t port = 0;        // the relay's lobby port + 1, set by the lobby before each command
  int32_t timeoutms = 7050;
  // Runs one command for `url` in the name of the player `name` for the game `idf`; afterwards
  // replytext, done and failed hold the outcome.
  void get(const std::string& url, const std::string& name, const std::string& idf,
           const std::atomic<bool>* cancel = nullptr);
  std::string replytext;
  bool done = false, failed = false;
};

}  // namespace NetzInterface
