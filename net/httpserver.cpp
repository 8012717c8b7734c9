#include "net/httpserver.h"

#include <mutex>
#include <thread>
#include <vector>

#include "net/lobbyreply.h"
#include "net/lobbytransport.h"
#include "net/netz.h"
#include "platform/sys/clock.h"
#include "platform/sys/log.h"

namespace HTTPServer {

namespace {

std::unique_ptr<THTTPServer> theserver;

// What one request's thread delivers. The request owns it together with its thread; the
// outcome moves once from running to done, failed or given up (a late answer then finds it
// given up and is dropped), and the reply is read only after a done outcome.
struct TRequestResult {
  enum : int { runs = 0, isdone = 1, isfailed = 2, givenup = 3 };
  std::atomic<int> outcome{runs};
  std::atomic<bool> cancel{false};
  std::atomic<bool> finished{false};
  std::string reply;
};

// What a request's thread is given: copies, never a reference into the lobby object.
struct TJob {
  std::string url, name, idf;
  bool relay = false;
  int32_t port = 0;
  int exchangems = 0;
  THttpLimits http;
};

}  // namespace

struct THTTPServer::Shared {
  std::atomic<int32_t> use[4]{};  // the use count of channels 1..3
  std::atomic<int32_t> waiting{0}, running{0}, sum{0};
  struct Worker {
    std::thread thread;
    std::shared_ptr<TRequestResult> result;
  };
  std::mutex lock;
  std::vector<Worker> workers;

  // Joins the threads that have ended.
  void reap() {
    std::lock_guard<std::mutex> hold(lock);
    for (auto it = workers.begin(); it != workers.end();) {
      if (it->result->finished.load()) {
        it->thread.join();
        it = workers.erase(it);
      } else {
        ++it;
      }
    }
  }
};

namespace {

void runrequest(std::shared_ptr<THTTPServer::Shared> shared, std::shared_ptr<TRequestResult> result, int channel,
                TJob job) {
  std::string body;
  bool ok = false;
  try {
    if (job.relay) {
      NetzInterface::TPseudoNMHttp transport;
      transport.port = job.port;
      transport.timeoutms = job.exchangems;
      transport.get(job.url, job.name, job.idf, &result->cancel);
      ok = transport.done && !transport.failed;
      body = transport.replytext;
    } else {
      std::string error;
      ok = httpget(job.url, job.http, &result->cancel, body, error);
      if (!ok) sys::report("Lobby: " + error);
    }
  } catch (...) {
    ok = false;
  }
  if (ok) result->reply = std::move(body);
  int expected = TRequestResult::runs;
  result->outcome.compare_exchange_strong(expected, ok ? TRequestResult::isdone : TRequestResult::isfailed);
  shared->use[channel] -= 1;  // the thread's half of the ticket
  result->finished = true;
}

}  // namespace

THTTPServer::THTTPServer(int channels) : channels_(channels), shared_(std::make_shared<Shared>()) {}

THTTPServer::~THTTPServer() {
  std::vector<Shared::Worker> workers;
  {
    std::lock_guard<std::mutex> hold(shared_->lock);
    workers.swap(shared_->workers);
  }
  for (Shared::Worker& w : workers) w.result->cancel = true;
  for (Shared::Worker& w : workers) w.thread.join();
}

std::string THTTPServer::statename() const {
  static const char* const names[] = {"isNotConnected", "isClosing",   "isConnecting",       "isWelcome", "isConnected",
                                      "isInRoom",       "isInGame",    "isDirectConnecting", "isListing", "isError"};
  return state_ >= 0 && state_ <= 9 ? names[state_] : "";
}

void THTTPServer::perframe() {
  if (!isactive()) return;
}

std::string THTTPServer::stateparams() const {
  return "&LOCAL=" + std::to_string(language) + "&IDF=" + gameidf;
}

std::string THTTPServer::gamelistquery(int32_t room, bool privategame, const std::string& privatename) const {
  std::string q = "?ACTION=GET_GAMELIST&PARAM1=" + std::to_string(room);
  if (privategame) q += "!" + privatename + std::string(privatename.size() < 10 ? 10 - privatename.size() : 0, ' ');
  return q + stateparams();
}

int32_t THTTPServer::waiting() const { return shared_->waiting.load(); }
int32_t THTTPServer::running() const { return shared_->running.load(); }
int32_t THTTPServer::sum() const { return shared_->sum.load(); }

bool THTTPServer::isidle() const {
  const Shared& s = *shared_;
  return s.use[2].load() == 0 && s.waiting.load() == 0 && s.running.load() == 0 && s.sum.load() == 0;
}

void THTTPServer::onewait() {
  if (framestep)
    framestep();
  else
    sys::sleep_ms(5);
}

// Channels 1 and 2 serve one request at a time: a request waits for the one holding its
// channel, at most the channel wait, and gives up when the lobby closes meanwhile.
bool THTTPServer::waitforchannel(int channel, uint64_t start) {
  if (channel == 3) return true;
  while (shared_->use[channel].load() > 0 && sys::ticks() - start < uint64_t(limits.channelwaitms)) {
    onewait();
    if (state_ == 1) return false;
  }
  return true;
}

bool THTTPServer::request(const std::string& url, int32_t checkid, std::string& reply, int channel,
                          const std::string& progresstext) {
  Shared& s = *shared_;
  s.reap();
  ++s.sum;
  if (channel < 1 || channel > 3 || channels_ == 1) channel = 1;
  if (NetzInterface::TNetz* net = NetzInterface::netz()) net->setdiagnostics("x");
  reply.clear();
  done = failed = false;
  const uint64_t start = sys::ticks();
  ++s.waiting;
  // Nothing is sent unless the player started internet play.
  const bool gaveup = !internetplay || !waitforchannel(channel, start);
  if (!gaveup) s.use[channel] += 2;
  --s.waiting;
  if (gaveup) {
    failed = true;
    --s.sum;
    return false;
  }
  ++s.running;
  TJob job{url, ownname, gameidf, lobbytype == 3, lobbyport + 1, limits.exchangems, limits.http};
  auto result = std::make_shared<TRequestResult>();
  {
    std::lock_guard<std::mutex> hold(s.lock);
    s.workers.push_back({std::thread(runrequest, shared_, result, channel, std::move(job)), result});
  }
  if (!progresstext.empty() && progress) progress(progresstext, true);
  // The time-out counts from the start of the transfer, not from the wait for the channel.
  const uint64_t sent = sys::ticks();
  const uint64_t timeout = uint64_t(lobbytype == 3 ? limits.relaytimeoutms : limits.httptimeoutms);
  bool closing = false;
  for (;;) {
    onewait();
    const uint64_t elapsed = sys::ticks() - sent;
    if (result->outcome.load() != TRequestResult::runs && elapsed >= uint64_t(limits.minwaitms)) break;
    if (elapsed >= timeout) break;
    if (channel != 3 && state_ == 1) {
      closing = true;
      break;
    }
  }
  int outcome = TRequestResult::runs;
  if (result->outcome.compare_exchange_strong(outcome, TRequestResult::givenup)) {
    result->cancel = true;  // too late: whatever it still brings is dropped
    outcome = TRequestResult::givenup;
  }
  done = outcome == TRequestResult::isdone && !closing;
  failed = !done && (outcome == TRequestResult::isfailed || closing);
  if (done) reply = result->reply;
  if (!progresstext.empty() && progress) progress(progresstext, false);
  if (done && checkid != 0) checkanswer(checkid, reply);
  if (!done) reply.clear();
  --s.sum;
  s.use[channel] -= 1;  // the request's half of the ticket
  --s.running;
  return done;
}

// A reply must begin with its check id; a wrong one fails the request in every state, and
// outside the quiet states (not connected, closing, error) the player is told.
void THTTPServer::checkanswer(int32_t checkid, std::string& reply) {
  if (lobbytype == 0) reply = normalisereply(reply);
  std::string read;
  if (takecheckid(reply, checkid, read)) return;
  done = false;
  checkmessage = "HttpRequest-CheckID Error: wanted=" + std::to_string(checkid) + ", received=" + read +
                 "\rThreads (waiting,running,sum): " + std::to_string(waiting()) + "," + std::to_string(running()) +
                 "," + std::to_string(sum());
  sys::report("Lobby: " + checkmessage);
  if (state_ != 0 && state_ != 1 && state_ != 9 && showmessage) showmessage(checkmessage);
}

std::string THTTPServer::getownip(const std::string& progresstext) {
  std::string answer;
  if (!request(serverlisturl + "?ACTION=GET_IP", checkid::ownip, answer, 1, progresstext)) return "";
  return ownipfrom(answer);
}

THTTPServer* httpserver() { return theserver.get(); }

THTTPServer& makehttpserver() {
  if (!theserver) theserver = std::make_unique<THTTPServer>(3);
  return *theserver;
}

void drophttpserver() { theserver.reset(); }

}  // namespace HTTPServer
