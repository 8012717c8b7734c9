// The lobby's record transport for relay servers: URL to command record, one exchange over
// a short TCP connection, and the answer's line records joined into a lobby reply text.
#include "net/lobbytransport.h"

#include <poll.h>

#include <algorithm>
#include <cctype>

#include "net/netsocket.h"
#include "platform/sys/clock.h"

namespace NetzInterface {

namespace {

// Turns a lobby URL into one command record, exchanges it over a short connection and joins the
// answer's records into a reply text. TPseudoNMHttp::get runs querytomsg twice, for the host and
// for the command, and hands both to TSimpleCS::request. That opens the socket, and exchange sends
// the record and feeds received bytes to TLineReply until an "END" record arrives. The reply text
// is built only after that record, so a partial answer is not passed on.
bool sameignoringcase(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
         });
}

// The relay's host from the base of a lobby URL: a scheme, a path and a port are dropped
// (the port of the record transport comes from the lobby).
std::string hostofbase(std::string base) {
  if (const size_t scheme = base.find("://"); scheme != std::string::npos) base.erase(0, scheme + 3);
  base = base.substr(0, base.find('/'));
  return base.substr(0, base.find(':'));
}

}  // namespace

// Cuts the text up to the first separator off its front and drops the separator. Without one the
// whole text is the head and `text` becomes empty, which ends querytomsg's loop.
std::string splitnext(char separator, std::string& text) {
  const size_t at = text.find(separator);
  std::string head = text.substr(0, at);
  text.erase(0, at == std::string::npos ? text.size() : at + 1);
  return head;
}

// The name is compared without case and the first match wins; the value keeps its case and any
// further "=". A missing parameter and an empty one both give "".
std::string findparam(const std::string& name, const std::vector<std::string>& pairs) {
  for (size_t i = 0; i < pairs.size() && i < 6; ++i) {
    const size_t eq = pairs[i].find('=');
    if (eq != std::string::npos && sameignoringcase(pairs[i].substr(0, eq), name)) return pairs[i].substr(eq + 1);
  }
  return "";
}

// The code is the word's place in the table plus one, so the order must stay: the null entry keeps
// code 10 free and ADDSERVER at 11. An unknown word gives 0.
int8_t commandcode(const std::string& action) {
  static const char* const words[] = {"GET_SERVERLIST", "GET_ROOMLIST", "GET_GAMELIST", "GET_IP",
                                      "GET_STATE",      "CREATE",       "CLOSE",        "IPREFRESH",
                                      "REBOOT",         nullptr,        "ADDSERVER",    "GET_STATE2"};
  for (int i = 0; i < 12; ++i)
    if (words[i] && sameignoringcase(action, words[i])) return static_cast<int8_t>(i + 1);
  return 0;
}

// Codes 8 to 11 and unknown commands give 0, the value for which THTTPServer::request skips the
// check.
int32_t commandcheckid(int8_t code) { return (code >= 1 && code <= 7) || code == 12 ? code : 0; }

bool querytomsg(const std::string& url, bool hostonly, const std::string& extra, tNetMsg& out) {
  initmsg(out);
  std::string rest = url;
  const std::string base = splitnext('?', rest);
  std::vector<std::string> pairs;
  while (!rest.empty()) {
    if (pairs.size() == 6) return false;  // a seventh pair
    pairs.push_back(splitnext('&', rest));
  }
  // An unknown action does not fail the call, it leaves subkind 0.
  // "?ACTION=GET_GAMELIST&PARAM1=7&LOCAL=1" gives subkind 3, payload "7" and 1 in bytesA[3].
  out.subkind = commandcode(findparam("action", pairs));
  if (hostonly) {
    out.payload = hostofbase(base);
  } else {
    out.payload = findparam("param1", pairs);
    if (!extra.empty()) out.payload += "!" + extra;
  }
  const std::string local = findparam("local", pairs);
  if (local.size() == 1 && local[0] >= '0' && local[0] <= '9') out.bytesA[3] = static_cast<int8_t>(local[0] - '0');
  out.magic1 = msgmagic1;
  out.magic2 = msgmagic2;
  return true;
}

// --- the answer --------------------------------------------------------------------------------

void TLineReply::take(const tNetMsg& rec) {
  if (ended_) return;
  if (rec.payload == "END") {
    // The closing record's subkind becomes the number before the "|" in replytext, which the lobby
    // client compares with the check id it wants.
    checkid_ = rec.subkind;
    ended_ = true;
    return;
  }
  // Stands after the "END" test, so an answer with too many lines still finishes.
  if (static_cast<int>(lines_.size()) >= maxlines) return;  // the first 101 lines are kept
  lines_.push_back(rec.value1 > 64 ? rec.payload + rec.tag : rec.payload);
}

bool TLineReply::takebytes(std::string& pending, const char* data, size_t size) {
  pending.append(data, size);
  size_t at = 0;
  // TCP keeps no record borders: of two and a half records received, two are taken and the half
  // stays in `pending` for the next call. `at` grows only when a full record remains, so the
  // subtraction cannot wrap.
  for (; pending.size() - at >= msgbytes && !ended_; at += msgbytes) {
    tNetMsg m;
    if (!decodemsg(pending.substr(at, msgbytes), m)) return false;
    take(m);
  }
  pending.erase(0, at);
  return true;
}

// Check id 3 with the lines "a" and "b" gives "3|a#b"; without lines it is "3|".
std::string TLineReply::replytext() const {
  std::string t = std::to_string(checkid_) + "|";
  for (size_t i = 0; i < lines_.size(); ++i) t += (i ? "#" : "") + lines_[i];
  return t;
}

// --- one exchange ------------------------------------------------------------------------------

bool TSimpleCS::request(const tNetMsg& rec, const std::string& host, int timeoutms, int port,
                        const std::atomic<bool>* cancel) {
  lines_ = TLineReply();
  reply_.clear();
  error_.clear();
  done_ = failed_ = false;
  // Taken before connecting, so the connection's time counts too. A negative time-out becomes 0;
  // cast to unsigned it would be a huge wait.
  const uint64_t deadline = sys::ticks() + static_cast<uint64_t>(std::max(timeoutms, 0));
  const int fd = netsocket::connectto(host, port, error_);
  if (fd < 0) {
    failed_ = true;
    return false;
  }
  done_ = exchange(fd, encodemsg(rec), deadline, cancel);
  netsocket::closesocket(fd);
  if (done_ && !failed_) reply_ = lines_.replytext();
  return done_ && !failed_;
}

// Connects, sends the record once connected, reads records until the closing one, the
// deadline or a failure.
bool TSimpleCS::exchange(int fd, const std::string& bytes, uint64_t deadline, const std::atomic<bool>* cancel) {
  // A time-out or a connection closed early returns false with failed_ still unset; the other
  // false returns set it. The caller closes the socket in each case.
  bool sent = false;
  std::string pending;
  char buf[4096];
  for (;;) {
    const uint64_t now = sys::ticks();
    if (now >= deadline) {
      error_ = "Zeitüberschreitung";
      return false;
    }
    if (cancel && cancel->load()) {
      failed_ = true;
      error_ = "abgebrochen";
      return false;
    }
    const int state = netsocket::connectstate(fd);
    if (state < 0) {
      failed_ = true;
      error_ = "keine Verbindung";
      return false;
    }
    if (state == 1 && !sent) {
      // Bounded by the time left: with 7050 ms remaining the write gets 5000, with 1200 it gets
      // 1200.
      const int left = static_cast<int>(std::min<uint64_t>(deadline - now, 5000));
      if (!netsocket::writeall(fd, bytes, left, error_)) {
        failed_ = true;
        return false;
      }
      sent = true;
    }
    // Until the record is sent the wait is for writability, which signals the end of connecting;
    // afterwards it is for data.
    pollfd p{fd, static_cast<short>(sent ? POLLIN : POLLOUT), 0};
    // At most 50 ms a round, so that the cancel flag and the deadline are looked at again soon
    // even when the relay is silent.
    poll(&p, 1, static_cast<int>(std::min<uint64_t>(deadline - now, 50)));
    if (!sent) continue;
    size_t got = 0;
    const netsocket::TReadState rs = netsocket::readsome(fd, buf, sizeof buf, got);
    if (rs == netsocket::TReadState::failed || rs == netsocket::TReadState::closed) {
      failed_ = rs == netsocket::TReadState::failed;
      error_ = "Verbindung beendet vor dem Ende der Antwort";
      return false;
    }
    if (!lines_.takebytes(pending, buf, got)) {
      failed_ = true;
      error_ = "fehlerhafter Datensatz";
      return false;
    }
    if (lines_.ended()) return true;
  }
}

// --- one command -------------------------------------------------------------------------------

void TPseudoNMHttp::get(const std::string& url, const std::string& name, const std::string& idf,
                        const std::atomic<bool>* cancel) {
  done = failed = false;
  replytext.clear();
  tNetMsg host, cmd;
  if (!querytomsg(url, true, "", host) || !querytomsg(url, false, "", cmd)) {
    failed = true;
    return;
  }
  // The identifier goes in front before the cut, so an overlong payload loses the end of its
  // parameter first.
  cmd.payload = (idf + cmd.payload).substr(0, payloadlength);
  cmd.kind = kLobby;
  cmd.tag = name.substr(0, taglength);
  TSimpleCS cs;
  const bool ok = cs.request(cmd, host.payload, timeoutms, port, cancel);
  replytext = cs.replytext();
  done = ok;
  // A time-out leaves cs.failed() false, so !ok is needed to report it as a failure too.
  failed = cs.failed() || !ok;
}

}  // namespace NetzInterface
